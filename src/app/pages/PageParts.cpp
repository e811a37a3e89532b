/*
 * Shows and edits the exit delay of partitions 1 to 4 in a two-column grid whose row 0 is the
 * header and whose rows 1 to 4 are the partitions. A digit editor for column 1 comes from the
 * frame's GridEditors. Its exit handler calls Parts_SaveDelay, which updates both the grid cell
 * and the working device. Redraw_Parts refills column 1 from the device, and Check_Parts passes
 * validation to the frame and redraws through its callback.
 */
#include "pages/PageParts.h"

#include <QPainter>

#include "QtText.h"
#include "model/Device.h"
#include "pages/EditorFrame.h"
#include "widgets/Editors.h"
#include "widgets/GridEditors.h"
#include "widgets/Help.h"
#include "widgets/Look.h"
#include "widgets/StringGrid.h"

namespace travo {

PageParts::PageParts(EditorFrame& frame, QWidget* tab) : EditorPage(frame, tab, Page::Parts) {}

void PageParts::Create_Parts() {
    SetHelpHint(tab_, help::PartsPage);
    SG_Parts = new StringGrid(tab_);
    SG_Parts->setObjectName("SG_Parts");
    // Two columns and five rows, given as (col, row) like every SetCell call: one header row plus
    // four partitions.
    SG_Parts->SetSize(2, 5);
    SG_Parts->SetColWidth(0, 37);
    SG_Parts->SetColWidth(1, 698);
    SG_Parts->SetRowHeight(22);
    // The grid is sized to hold every column and row, 37 + 698 px wide.
    SG_Parts->setGeometry(8, 8, SG_Parts->WidthForAllCols(), SG_Parts->HeightForAllRows());
    SG_Parts->SetCell(0, 0, QFromUtf8("№"));
    SG_Parts->SetCell(1, 0, QFromUtf8("Задержка на выход (секунды)"));
    for (int n = 1; n <= 4; ++n) SG_Parts->SetCell(0, n, QString::number(n));
    SG_Parts->SetDrawCell([this](QPainter& p, int col, int row, const QRect& r, CellState s) {
        // Only the cell on the current row of a focused, selected grid is painted yellow; every
        // other cell gets the window colour.
        const bool current = s.selected && s.focused && row == SG_Parts->Row();
        p.fillRect(r, current ? colors::LightYellow : colors::Window());
        p.setPen(colors::WindowText());
        // Text is indented by half the width of the digit '8'.
        const int indent = p.fontMetrics().horizontalAdvance(u'8') / 2;
        p.drawText(r.adjusted(indent, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   SG_Parts->Cell(col, row));
    });

    GridEditors& grids = frame_.Grids();
    DelayEditor = grids.SG_Create_DigitEdit(SG_Parts, 1);
    DelayEditor->setObjectName("PARTS_SG_ME_Delay");
    // At most three digits, so the typed delay stays within 0..999.
    DelayEditor->SetMaxLength(3);
    SetHelpHint(DelayEditor, help::PartDelay);
    grids.SetExitHandler(DelayEditor, [this] {
        // PARTS_SG_ME_Delay_Exit: an empty box counts as 0; the check catches the range.
        const QString text =
            DelayEditor->text().isEmpty() ? QStringLiteral("0") : DelayEditor->text();
        Parts_SaveDelay(SG_Parts->Row(), text.toInt());
    });
    // The editor is enabled for rows 1 to 4 only, so the header row cannot be edited.
    for (int n = 1; n <= 4; ++n) grids.SG_Edit_Enable(EditorKind::Digit, SG_Parts, n, 1);
}

void PageParts::Redraw_Parts() {
    for (int n = 1; n <= 4; ++n)
        SG_Parts->SetCell(1, n, QString::number(frame_.Working().GetPartDelay(n)));
}

// The row number is the partition number, because partition n sits on row n.
void PageParts::Parts_SaveDelay(int row, int seconds) {
    SG_Parts->SetCell(1, row, QString::number(seconds));
    frame_.Working().SetPartDelay(row, seconds);
}

bool PageParts::Check_Parts(bool) {
    // A value set to its default is shown at once, whatever page is in front.
    return frame_.RunChecks(Page::Parts, [this] { Redraw_Parts(); });
}

QWidget* PageParts::FieldControl(Field field) const {
    return field == Field::SG_Parts ? SG_Parts : nullptr;
}

} // namespace travo
