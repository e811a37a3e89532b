#pragma once
// The "Реле" page: type, working time and partitions of the four relays, and the
// two events every relay reacts to.
#include <QWidget>

#include "model/PartSet.h"
#include "pages/EditorPage.h"

class QCheckBox;

namespace travo {

class CheckListBox;
class GridCombo;
class MaskEdit;
class StringGrid;

class PageRele : public EditorPage {
public:
    PageRele(EditorFrame& frame, QWidget* tab);

    void Create_Rele();
    void Redraw_Rele();
    void UnLoad_Rele();
    bool Check_Rele(bool flag);

    // Each shows the value in its cells and stores it, with the type's rules.
    void Reles_SaveType(int row, std::int32_t code);
    void Reles_SaveDelay(int row, int seconds);
    void Reles_SaveParts(int row, PartSet parts);

    void Create() override { Create_Rele(); }
    void Redraw() override { Redraw_Rele(); }
    void UnLoad() override { UnLoad_Rele(); }
    void StoreFields() override;
    bool Check(bool flag) override { return Check_Rele(flag); }
    QWidget* FieldControl(Field field) const override;

    StringGrid* SG_Reles = nullptr;
    GridCombo* TypeEditor = nullptr;
    MaskEdit* DelayEditor = nullptr;
    CheckListBox* PartsEditor = nullptr; // a set of partitions
    GridCombo* PartEditor = nullptr;     // the one partition of a lock
    QCheckBox* CB_Rele_ActiveKTS = nullptr;
    QCheckBox* CB_Rele_ActiveTamper = nullptr;

private:
    void CreateEditors();
    // The time and partitions cells of a relay, shown and bound as its type allows.
    void ShowDelay(int row);
    void ShowParts(int row);
};

} // namespace travo
