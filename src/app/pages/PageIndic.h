/*
 * Declares the page that edits the external indicator's time and partition, the buzzer volume, and
 * the siren's time and partition set. Create_Indic makes every control below, and until it runs
 * they are all null.
 */
#pragma once
// The "Индикация" page: the external indicator, the buzzer and the siren.
#include <QWidget>

#include "pages/EditorPage.h"

class QComboBox;
class QGroupBox;
class QSlider;

namespace travo {

class EditorFrame;
class MaskEdit;
class CheckListBox;
class FocusLabel;
class StringGrid;
class UpDown;

class PageIndic : public EditorPage {
public:
    PageIndic(EditorFrame& frame, QWidget* tab);

    void Create_Indic();
    void Redraw_Indic();
    void UnLoad_Indic();
    bool Check_Indic(bool flag);

    void Create() override { Create_Indic(); }
    void Redraw() override { Redraw_Indic(); }
    void UnLoad() override { UnLoad_Indic(); }
    void StoreFields() override { UnLoad_Indic(); } // fields are all it stores
    bool Check(bool flag) override { return Check_Indic(flag); }
    QWidget* FieldControl(Field field) const override;

    QGroupBox* GB_Indic_SignalAndInd = nullptr;
    MaskEdit* E_Indic_ExtIndic = nullptr;
    UpDown* UD_Indic_ExtIndic = nullptr;
    QComboBox* CB_Indic_Zone = nullptr;
    QSlider* TB_Indic_IntZummer = nullptr;
    FocusLabel* L_Indic_IntZummer_3 = nullptr;
    MaskEdit* E_Indic_Sirena = nullptr;
    UpDown* UD_Indic_Sirena = nullptr;
    StringGrid* SG_Indic_Sirena_Parts = nullptr;
    CheckListBox* SirenaPartsList = nullptr; // the grid's own chooser

    // Opens the chooser over the siren grid; the grid's clicks and Enter call it.
    void SG_Indic_Sirena_Parts_Edit();

private:
    // Builds one seconds row and hands its spinner back through spinner.
    MaskEdit* TimeRow(const char* name, const QString& caption, int top, int hint, UpDown*& spinner,
                      int min, int max);
    // Runs when the chooser exits and stores its ticks.
    void PARTS_CLB_Exit();
};

} // namespace travo
