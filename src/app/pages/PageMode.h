#pragma once
// The "Режимы" page, never shown: its two groups of mode settings are edited on the
// "Общие" page, where the window moves them.
#include <QWidget>

#include "pages/EditorPage.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QSlider;

namespace travo {

class EditorFrame;
class FocusLabel;

class PageMode : public EditorPage {
public:
    PageMode(EditorFrame& frame, QWidget* tab);

    void Create_Mode();
    void Redraw_Mode();
    void UnLoad_Mode();
    bool Check_Mode(bool) const { return true; } // the modes have no rules

    void Create() override { Create_Mode(); }
    void Redraw() override { Redraw_Mode(); }
    void UnLoad() override { UnLoad_Mode(); }
    void StoreFields() override { UnLoad_Mode(); } // fields are all it stores
    bool Check(bool flag) override { return Check_Mode(flag); }
    QWidget* FieldControl(Field) const override { return nullptr; }

    // Onto the Common page, directly below the password row that ends at top.
    void MoveOnto(QWidget* commonTab, int top);

    QGroupBox* GB_Mode_GuardDevice = nullptr;
    QGroupBox* GB_Mode_Common = nullptr;
    QCheckBox* CB_Mode_UnlockMode = nullptr;
    QCheckBox* CB_Mode_EnterEnable = nullptr;
    QCheckBox* CB_Mode_LockNoIP = nullptr;
    QCheckBox* CB_Mode_LogEnable = nullptr;
    FocusLabel* L_Mode_Accel = nullptr;
    QSlider* TB_Mode_Accel = nullptr;
    FocusLabel* L_Mode_Accel2 = nullptr;
    FocusLabel* L_Mode_PowerOffMode1 = nullptr;
    QComboBox* CB_Mode_PowerOffMode = nullptr;
    FocusLabel* L_Mode_PowerOffMode2 = nullptr;

private:
    void TB_Mode_AccelChange();
};

} // namespace travo
