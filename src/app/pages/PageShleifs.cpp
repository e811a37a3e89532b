/*
 * Runs the zones page: a five-column grid with a header row and one row per zone, plus a combo for
 * the number of alarm repeats. The grid's cell editors write each change into the working device
 * through the Shleifs_Save methods. Create_Shleifs must run first, because every other method uses
 * the grid, editors and combo it makes. Redraw_Shleifs fills the grid and combo from the working
 * device. UnLoad_Shleifs reapplies each zone's type and then stores the combo. A zone's type
 * decides whether its delay and partition cells show a value and accept an editor.
 */
#include "pages/PageShleifs.h"

#include <QComboBox>
#include <QPainter>

#include "QtText.h"
#include "model/Device.h"
#include "model/Shleif.h"
#include "pages/EditorFrame.h"
#include "pages/TypedGrid.h"
#include "rules/TypeRules.h"
#include "text/Cp1251.h"
#include "widgets/Editors.h"
#include "widgets/GridEditors.h"
#include "widgets/Help.h"
#include "widgets/Look.h"
#include "widgets/Widgets.h"

namespace travo {
namespace {

// Column 0 holds the row numbers written by CreatePageGrid and row 0 the headers, so zone z sits
// in row z.
enum Column { kTypeCol = 1, kDelayCol = 2, kNameCol = 3, kPartCol = 4 };

// Partition 0 shows as an empty cell and any other partition as its digits, e.g. 3 gives "3".
QString PartText(int part) {
    return part == 0 ? QString() : QString::number(part);
}

} // namespace

PageShleifs::PageShleifs(EditorFrame& frame, QWidget* tab)
    : EditorPage(frame, tab, Page::Shleifs) {}

// The column widths add up to 754 pixels and the five rows are 22 pixels high. CreateAlarmRepeat
// comes after the grid because it places the combo 16 pixels below the grid's bottom edge.
void PageShleifs::Create_Shleifs() {
    SetHelpHint(tab_, help::ShleifsPage);
    SG_Shleifs =
        CreatePageGrid(tab_, "SG_Shleifs", {37, 404, 134, 112, 67}, 5, 22,
                       {QFromUtf8("№"), QFromUtf8("Тип шлейфа"), QFromUtf8("Задержка (сек.)"),
                        QFromUtf8("Псевдоним"), QFromUtf8("Раздел")});
    SetHelpHint(SG_Shleifs, help::ShleifsGrid);
    // SG_Shleifs_DrawCell
    SG_Shleifs->SetDrawCell([this](QPainter& p, int col, int row, const QRect& r, CellState s) {
        // Each row is tinted by the class of its zone's type, read from the working device at
        // paint time, so a new type shows once the grid repaints.
        const QColor rowColour =
            TypeColor(ShleifClass(frame_.Working().GetShleifType(row))); // SHL_GetColorType
        // Only the type column is left-aligned and cut to the part before the bar; the other
        // columns are centred and shown whole.
        DrawTypedCell(p, *SG_Shleifs, col, row, r, s, rowColour, col == kTypeCol, col == kTypeCol);
    });
    frame_.Track(SG_Shleifs, *this);
    CreateEditors();
    CreateAlarmRepeat();
}

// Makes one editor per editable column and ties each exit handler to the matching Save method for
// the grid's current row.
void PageShleifs::CreateEditors() {
    GridEditors& grids = frame_.Grids();
    TypeEditor = grids.SG_Create_ComboBox(SG_Shleifs, nullptr, kTypeCol);
    TypeEditor->setObjectName("SHL_SG_CB_Type");
    // Items are listed by table position starting at 1, so item index i stands for
    // ShleifTypeCode(i + 1). The exit handler below relies on that same offset.
    QStringList types;
    for (int position = 1; position <= static_cast<int>(ShleifTypes().size()); ++position)
        types << QFromCp1251(ShleifTypeName(ShleifTypeCode(position)));
    TypeEditor->SetItems(types);
    SetHelpHint(TypeEditor, help::ShleifType);
    grids.SetExitHandler(TypeEditor, [this] { // SHL_SG_CB_Type_Exit
        // Nothing chosen keeps the type: a code outside the table would reach the panel.
        const int index = TypeEditor->currentIndex();
        const int row = SG_Shleifs->Row();
        // Index 0 maps to ShleifTypeCode(1), matching the fill order above; index -1 re-applies
        // the type already stored.
        Shleifs_SaveType(row, index >= 0 ? ShleifTypeCode(index + 1)
                                         : frame_.Working().GetShleifType(row));
    });

    DelayEditor = grids.SG_Create_DigitEdit(SG_Shleifs, kDelayCol);
    DelayEditor->setObjectName("SHL_SG_ME_Delay");
    // At most three characters, so a typed delay of all digits is at most 999 seconds.
    DelayEditor->SetMaxLength(3);
    SetHelpHint(DelayEditor, help::ShleifDelay);
    grids.SetExitHandler(DelayEditor, [this] {                             // SHL_SG_ME_Delay_Exit
        Shleifs_SaveDelay(SG_Shleifs->Row(), DelayEditor->text().toInt()); // empty counts as 0
    });

    NameEditor = grids.SG_Create_TextEdit(SG_Shleifs, kNameCol);
    NameEditor->setObjectName("SHL_SG_ME_Name");
    // Up to eight characters; on save the text is stored in its ToCp1251Lossy form.
    NameEditor->SetMaxLength(8);
    SetHelpHint(NameEditor, help::ShleifName);
    grids.SetExitHandler(NameEditor, [this] { // SHL_SG_ME_Name_Exit
        Shleifs_SaveName(SG_Shleifs->Row(), NameEditor->text());
    });

    PartEditor = grids.SG_Create_ComboBox(SG_Shleifs, nullptr, kPartCol);
    PartEditor->setObjectName("SHL_SG_CB_Part");
    // Partitions 1 to 4 sit at indices 0 to 3, so the exit handler stores index + 1. With nothing
    // chosen (index -1) that gives 0.
    PartEditor->SetItems(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    SetHelpHint(PartEditor, help::ShleifPart);
    grids.SetExitHandler(PartEditor, [this] { // SHL_SG_CB_Part_Exit
        Shleifs_SavePart(SG_Shleifs->Row(), PartEditor->currentIndex() + 1);
    });
}

// The combo and both labels share one help hint, and the labels are highlighted while the combo
// has the focus.
void PageShleifs::CreateAlarmRepeat() {
    const int top = SG_Shleifs->geometry().bottom() + 16;
    CB_Shleif_AlarmRepeat = new QComboBox(tab_);
    CB_Shleif_AlarmRepeat->setObjectName("CB_Shleif_AlarmRepeat");
    CB_Shleif_AlarmRepeat->addItem(QFromUtf8("Все"));
    // Index 0 is "Все" and index n is the number n, so the combo index is the stored repeat count
    // itself, with 0 meaning all.
    for (int n = 1; n <= 9; ++n) CB_Shleif_AlarmRepeat->addItem(QString::number(n));
    CB_Shleif_AlarmRepeat->setGeometry(330, top, 80, 24);
    SetHelpHint(CB_Shleif_AlarmRepeat, help::AlarmRepeat);
    // The second label stands over the first, as a raised caption over its plate.
    L_Shleif_AlarmRepeat1 = new FocusLabel(QString(), tab_, CB_Shleif_AlarmRepeat);
    L_Shleif_AlarmRepeat1->setObjectName("L_Shleif_AlarmRepeat1");
    L_Shleif_AlarmRepeat1->setGeometry(8, top, 318, 24);
    L_Shleif_AlarmRepeat1->setFrameShape(QFrame::Panel);
    L_Shleif_AlarmRepeat1->setFrameShadow(QFrame::Raised);
    L_Shleif_AlarmRepeat2 = new FocusLabel(QFromUtf8("  Число повторов тревог по каждому шлейфу:"),
                                           tab_, CB_Shleif_AlarmRepeat);
    L_Shleif_AlarmRepeat2->setObjectName("L_Shleif_AlarmRepeat2");
    L_Shleif_AlarmRepeat2->setGeometry(10, top + 2, 314, 20);
    SetHelpHint(L_Shleif_AlarmRepeat1, help::AlarmRepeat);
    SetHelpHint(L_Shleif_AlarmRepeat2, help::AlarmRepeat);
    frame_.Track(CB_Shleif_AlarmRepeat, *this);
    // CB_Shleif_AlarmRepeatEnter, CB_Shleif_AlarmRepeatExit
    HighlightLabelsWithFocus(CB_Shleif_AlarmRepeat, {L_Shleif_AlarmRepeat1, L_Shleif_AlarmRepeat2});
}

// Only a delay type shows and can edit its seconds. For any other type the cell is emptied and its
// editor disabled, while the stored delay is left as it is.
void PageShleifs::ShowDelay(int row) {
    const T_Command_DEVICE& d = frame_.Working();
    const bool timed = IsDelayShleif(d.GetShleifType(row));
    SG_Shleifs->SetCell(kDelayCol, row, timed ? QString::number(d.GetShleifDelay(row)) : QString());
    frame_.Grids().SG_Edit_Enable(timed ? std::optional(EditorKind::Digit) : std::nullopt,
                                  SG_Shleifs, row, kDelayCol);
}

// The caller decides editability. When it is false, the cell is blank and the stored partition is
// not touched.
void PageShleifs::ShowPart(int row, bool editable) {
    SG_Shleifs->SetCell(kPartCol, row,
                        editable ? PartText(frame_.Working().GetShleifPart(row)) : QString());
    frame_.Grids().SG_Edit_Enable(editable ? std::optional(EditorKind::Combo) : std::nullopt,
                                  SG_Shleifs, row, kPartCol);
}

// Only shows values and changes nothing stored, which is why Check_Shleifs can run it after checks
// reset values.
void PageShleifs::Redraw_Shleifs() {
    const T_Command_DEVICE& d = frame_.Working();
    GridEditors& grids = frame_.Grids();
    for (int z = 1; z <= kZones; ++z) {
        SG_Shleifs->SetCell(kTypeCol, z, QFromCp1251(d.GetShleifTypeName(z)));
        grids.SG_Edit_Enable(EditorKind::Combo, SG_Shleifs, z, kTypeCol);
        ShowDelay(z);
        SG_Shleifs->SetCell(kNameCol, z, QFromCp1251(d.GetShleifName(z)));
        grids.SG_Edit_Enable(EditorKind::Text, SG_Shleifs, z, kNameCol);
        // Only a patrol zone shows no partition here: a zone not used keeps the one
        // its file gave it until its type is applied again.
        ShowPart(z, d.GetShleifType(z) != shleif_type::Patrol);
    }
    const std::int32_t repeats = d.GetAlarmRepeat();
    // A count above 9 has no item and shows as "Все". For example, 12 selects index 0, and
    // StoreFields later writes 0.
    CB_Shleif_AlarmRepeat->setCurrentIndex(repeats > 9 ? 0 : repeats);
}

// Reapplies each zone's stored type, so its delay and partition follow that type's rules before
// the repeat count is stored.
void PageShleifs::UnLoad_Shleifs() {
    for (int z = 1; z <= kZones; ++z) Shleifs_SaveType(z, frame_.Working().GetShleifType(z));
    StoreFields();
}

void PageShleifs::StoreFields() {
    frame_.Working().SetAlarmRepeat(CB_Shleif_AlarmRepeat->currentIndex());
}

// The type is applied first, so the name, delay and partition shown next read what ApplyShleifType
// left. Here the partition's editability follows IsNoPartShleif of the new code, whereas
// Redraw_Shleifs hides the partition only for patrol zones.
void PageShleifs::Shleifs_SaveType(int row, std::int32_t code) {
    T_Command_DEVICE& d = frame_.Working();
    ApplyShleifType(d, row, code);
    SG_Shleifs->SetCell(kTypeCol, row, QFromCp1251(d.GetShleifTypeName(row)));
    ShowDelay(row);
    ShowPart(row, !IsNoPartShleif(code));
    SG_Shleifs->Repaint(); // the whole row takes the new type's colour
}

// A delay typed for a type without one is stored as 0 and shown blank. For a delay type, 30 is
// stored and shown as "30".
void PageShleifs::Shleifs_SaveDelay(int row, int seconds) {
    T_Command_DEVICE& d = frame_.Working();
    const bool timed = IsDelayShleif(d.GetShleifType(row));
    d.SetShleifDelay(row, timed ? seconds : 0);
    SG_Shleifs->SetCell(kDelayCol, row, timed ? QString::number(seconds) : QString());
}

// A type without a partition forces 0 and a blank cell whatever was chosen. Otherwise the number
// is stored and shown, so 0 shows as "0" rather than the blank PartText would give.
void PageShleifs::Shleifs_SavePart(int row, int part) {
    T_Command_DEVICE& d = frame_.Working();
    if (IsNoPartShleif(d.GetShleifType(row))) {
        d.SetShleifPart(row, 0);
        SG_Shleifs->SetCell(kPartCol, row, QString());
        return;
    }
    d.SetShleifPart(row, part); // 0, when nothing was chosen, leaves every partition
    SG_Shleifs->SetCell(kPartCol, row, QString::number(part));
}

// The cell shows the text as typed, while the device stores its ToCp1251Lossy form. The next
// Redraw_Shleifs shows the stored form.
void PageShleifs::Shleifs_SaveName(int row, const QString& name) {
    SG_Shleifs->SetCell(kNameCol, row, name);
    frame_.Working().SetShleifName(row, ToCp1251Lossy(name));
}

// The flag is not used; the result is whatever RunChecks returns for this page.
bool PageShleifs::Check_Shleifs(bool) {
    // A value set to its default is shown at once, whatever page is in front.
    return frame_.RunChecks(Page::Shleifs, [this] { Redraw_Shleifs(); });
}

// Only the grid stands for a field here; any other field gives null.
QWidget* PageShleifs::FieldControl(Field field) const {
    return field == Field::SG_Shleifs ? SG_Shleifs : nullptr;
}

} // namespace travo
