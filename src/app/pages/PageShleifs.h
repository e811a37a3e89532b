#pragma once
// The "Шлейфы" page: type, alarm delay, alias and partition of the four zones, and
// the number of alarm repeats per zone.
#include <QWidget>

#include "pages/EditorPage.h"

class QComboBox;

namespace travo {

class FocusLabel;
class GridCombo;
class MaskEdit;
class StringGrid;

class PageShleifs : public EditorPage {
public:
    PageShleifs(EditorFrame& frame, QWidget* tab);

    void Create_Shleifs();
    void Redraw_Shleifs();
    void UnLoad_Shleifs();
    bool Check_Shleifs(bool flag);

    // Each shows the value in its cell and stores it, with the type's rules.
    void Shleifs_SaveType(int row, std::int32_t code);
    void Shleifs_SaveDelay(int row, int seconds);
    void Shleifs_SavePart(int row, int part);
    void Shleifs_SaveName(int row, const QString& name);

    void Create() override { Create_Shleifs(); }
    void Redraw() override { Redraw_Shleifs(); }
    void UnLoad() override { UnLoad_Shleifs(); }
    void StoreFields() override;
    bool Check(bool flag) override { return Check_Shleifs(flag); }
    QWidget* FieldControl(Field field) const override;

    StringGrid* SG_Shleifs = nullptr;
    GridCombo* TypeEditor = nullptr;
    MaskEdit* DelayEditor = nullptr;
    MaskEdit* NameEditor = nullptr;
    GridCombo* PartEditor = nullptr;
    FocusLabel* L_Shleif_AlarmRepeat1 = nullptr;
    FocusLabel* L_Shleif_AlarmRepeat2 = nullptr;
    QComboBox* CB_Shleif_AlarmRepeat = nullptr;

private:
    void CreateEditors();
    void CreateAlarmRepeat();
    // The delay and partition cells of a zone, shown and made editable as its type allows.
    void ShowDelay(int row);
    void ShowPart(int row, bool editable);
};

} // namespace travo
