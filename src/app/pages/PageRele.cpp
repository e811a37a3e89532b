/*
 * Edits the relays in a grid with columns for type, run time and partitions, plus two activation
 * check boxes. The type drives the rest of the row. Reles_SaveType applies the new type, and
 * ShowDelay and ShowParts then decide each dependent cell's text and which editor, if any, it
 * gets. Redraw_Rele does the same for every row from the working device. UnLoad_Rele re-applies
 * each row's current type and then stores the check boxes. The grid colours each row by its relay
 * type.
 */
#include "pages/PageRele.h"

#include <QCheckBox>
#include <QPainter>

#include "QtText.h"
#include "model/Device.h"
#include "model/Rele.h"
#include "pages/EditorFrame.h"
#include "pages/TypedGrid.h"
#include "rules/TypeRules.h"
#include "widgets/Editors.h"
#include "widgets/GridEditors.h"
#include "widgets/Help.h"
#include "widgets/Look.h"
#include "widgets/Widgets.h"

namespace travo {
namespace {

// Grid column indices; column 0 holds the row number.
enum Column { kTypeCol = 1, kDelayCol = 2, kPartsCol = 3 };

} // namespace

PageRele::PageRele(EditorFrame& frame, QWidget* tab) : EditorPage(frame, tab, Page::Rele) {}

void PageRele::Create_Rele() {
    SetHelpHint(tab_, help::RelePage);
    SG_Reles = CreatePageGrid(tab_, "SG_Reles", {37, 196, 174, 344}, 5, 22,
                              {QFromUtf8("№"), QFromUtf8("Тип реле"),
                               QFromUtf8("Время работы (сек.)"), QFromUtf8("Разделы")});
    SetHelpHint(SG_Reles, help::ReleGrid);
    // SG_Reles_DrawCell
    SG_Reles->SetDrawCell([this](QPainter& p, int col, int row, const QRect& r, CellState s) {
        // The colour depends only on the row's type, so every cell in the row shares it.
        const QColor rowColour =
            TypeColor(ReleClass(frame_.Working().GetReleType(row))); // RELE_GetColorType
        DrawTypedCell(p, *SG_Reles, col, row, r, s, rowColour, col == kTypeCol, col == kTypeCol);
    });
    frame_.Track(SG_Reles, *this);
    CreateEditors();

    // The check boxes start 16 px below the grid and sit 28 px apart.
    const int top = SG_Reles->geometry().bottom() + 16;
    CB_Rele_ActiveKTS = MakeCheckBox(tab_, "CB_Rele_ActiveKTS",
                                     QFromUtf8("Активация реле при нарушении шлейфа КТС"),
                                     QRect(12, top, 500, 22), help::ActiveKTS);
    CB_Rele_ActiveTamper = MakeCheckBox(tab_, "CB_Rele_ActiveTamper",
                                        QFromUtf8("Активация реле при нарушении тампера"),
                                        QRect(12, top + 28, 500, 22), help::ActiveTamper);
    frame_.Track(CB_Rele_ActiveKTS, *this);
    frame_.Track(CB_Rele_ActiveTamper, *this);
}

void PageRele::CreateEditors() {
    GridEditors& grids = frame_.Grids();
    TypeEditor = grids.SG_Create_ComboBox(SG_Reles, nullptr, kTypeCol);
    TypeEditor->setObjectName("RELE_SG_CB_Type");
    QStringList types;
    // List entry i is type position i + 1. The exit handler relies on this when it maps a chosen
    // index back with ReleTypeCode(index + 1).
    for (int position = 1; position <= static_cast<int>(ReleTypes().size()); ++position)
        types << QFromCp1251(ReleTypeName(ReleTypeCode(position)));
    TypeEditor->SetItems(types);
    SetHelpHint(TypeEditor, help::ReleType);
    grids.SetExitHandler(TypeEditor, [this] { // RELE_SG_CB_Type_Exit
        // Nothing chosen keeps the type: the table's not-found code would reach the panel.
        const int index = TypeEditor->currentIndex();
        const int row = SG_Reles->Row();
        Reles_SaveType(row,
                       index >= 0 ? ReleTypeCode(index + 1) : frame_.Working().GetReleType(row));
    });

    DelayEditor = grids.SG_Create_DigitEdit(SG_Reles, kDelayCol);
    DelayEditor->setObjectName("RELE_SG_ME_Delay");
    DelayEditor->SetMaxLength(3);
    SetHelpHint(DelayEditor, help::ReleTime);
    grids.SetExitHandler(DelayEditor, [this] {                         // RELE_SG_ME_Delay_Exit
        Reles_SaveDelay(SG_Reles->Row(), DelayEditor->text().toInt()); // empty counts as 0
    });

    // Two editors for one column: the row's type picks one of them, or none.
    EditorList* partEditors = grids.SG_Create_ObjectList(SG_Reles, kPartsCol);
    PartsEditor = grids.SG_Create_CheckListBox(SG_Reles, partEditors, kPartsCol);
    PartsEditor->setObjectName("RELE_SG_CLB_Part");
    PartsEditor->SetItems(PartitionItems());
    SetHelpHint(PartsEditor, help::ReleParts);
    grids.SetExitHandler(PartsEditor, [this] { // RELE_SG_CLB_Part_Exit
        Reles_SaveParts(SG_Reles->Row(), TickedParts(*PartsEditor));
    });
    PartEditor = grids.SG_Create_ComboBox(SG_Reles, partEditors, kPartsCol);
    PartEditor->setObjectName("RELE_SG_CB_Part");
    PartEditor->SetItems(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    SetHelpHint(PartEditor, help::ReleParts);
    grids.SetExitHandler(PartEditor, [this] { // RELE_SG_CB_Part_Exit
        const int index = PartEditor->currentIndex();
        // A combo index of 0 to 3 stands for partition index + 1, so index 2 gives partition 3. No
        // selection stores an empty set.
        Reles_SaveParts(SG_Reles->Row(), index >= 0 ? PartSet{index + 1} : PartSet{});
    });
}

// A type without a run time gets a blank delay cell and no editor.
void PageRele::ShowDelay(int row) {
    const T_Command_DEVICE& d = frame_.Working();
    const bool timed = HasReleTime(d.GetReleType(row));
    SG_Reles->SetCell(kDelayCol, row, timed ? QString::number(d.GetReleDelay(row)) : QString());
    frame_.Grids().SG_Edit_Enable(timed ? std::optional(EditorKind::Digit) : std::nullopt, SG_Reles,
                                  row, kDelayCol);
}

// NotUsed gets no editor and a blank cell. Lock gets the single-choice combo. Any other type gets
// the multi-choice check-list.
void PageRele::ShowParts(int row) {
    const T_Command_DEVICE& d = frame_.Working();
    const std::int32_t type = d.GetReleType(row);
    std::optional<EditorKind> editor = EditorKind::CheckList;
    if (type == rele_type::NotUsed)
        editor = std::nullopt;
    else if (type == rele_type::Lock)
        editor = EditorKind::Combo;
    SG_Reles->SetCell(kPartsCol, row,
                      editor ? QFromCp1251(FormatPartSet(d.GetReleParts(row))) : QString());
    frame_.Grids().SG_Edit_Enable(editor, SG_Reles, row, kPartsCol);
}

void PageRele::Redraw_Rele() {
    const T_Command_DEVICE& d = frame_.Working();
    for (int r = 1; r <= kReles; ++r) {
        SG_Reles->SetCell(kTypeCol, r, QFromCp1251(d.GetReleTypeName(r)));
        // The type column always stays editable through its combo.
        frame_.Grids().SG_Edit_Enable(EditorKind::Combo, SG_Reles, r, kTypeCol);
        ShowDelay(r);
        ShowParts(r);
    }
    CB_Rele_ActiveKTS->setChecked(d.GetActiveKTS());
    CB_Rele_ActiveTamper->setChecked(d.GetActiveTamper());
}

void PageRele::UnLoad_Rele() {
    T_Command_DEVICE& d = frame_.Working();
    // Each row's unchanged code is passed through Reles_SaveType, so ApplyReleType and the
    // dependent cells run again before the check boxes are stored.
    for (int r = 1; r <= kReles; ++r) Reles_SaveType(r, d.GetReleType(r));
    StoreFields();
}

void PageRele::StoreFields() {
    T_Command_DEVICE& d = frame_.Working();
    d.SetActiveKTS(CB_Rele_ActiveKTS->isChecked());
    d.SetActiveTamper(CB_Rele_ActiveTamper->isChecked());
}

void PageRele::Reles_SaveType(int row, std::int32_t code) {
    T_Command_DEVICE& d = frame_.Working();
    ApplyReleType(d, row, code);
    SG_Reles->SetCell(kTypeCol, row, QFromCp1251(d.GetReleTypeName(row)));
    ShowDelay(row);
    ShowParts(row);
    SG_Reles->Repaint(); // the whole row takes the new type's colour
}

void PageRele::Reles_SaveDelay(int row, int seconds) {
    T_Command_DEVICE& d = frame_.Working();
    const bool timed = HasReleTime(d.GetReleType(row));
    // A type without a run time stores 0 and blanks the cell, whatever was typed.
    d.SetReleDelay(row, timed ? seconds : 0);
    SG_Reles->SetCell(kDelayCol, row, timed ? QString::number(seconds) : QString());
}

void PageRele::Reles_SaveParts(int row, PartSet parts) {
    T_Command_DEVICE& d = frame_.Working();
    d.SetReleParts(row, parts);
    // The cell shows the set as read back from the device, not the set that was passed in.
    SG_Reles->SetCell(kPartsCol, row, QFromCp1251(FormatPartSet(d.GetReleParts(row))));
}

// The flag is ignored. Rows set back by the checks are redrawn through the callback.
bool PageRele::Check_Rele(bool) {
    return frame_.RunChecks(Page::Rele, [this] { Redraw_Rele(); });
}

QWidget* PageRele::FieldControl(Field field) const {
    return field == Field::SG_Reles ? SG_Reles : nullptr;
}

} // namespace travo
