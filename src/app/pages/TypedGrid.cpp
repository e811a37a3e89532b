/*
 * Paints and builds the typed grids of the pages. TypeColor turns a type class into a row colour.
 * TypedCellBackground chooses a cell's background from that colour, the row and the cell's state.
 * DrawTypedCell fills the cell with that background and writes its text. CreatePageGrid makes a
 * grid, fills in its headers and row numbers, and places it at (8, 8).
 */
#include "pages/TypedGrid.h"

#include <QPainter>
#include <QStyle>

#include "model/CodeTable.h"
#include "widgets/Look.h"

namespace travo {

QColor TypeColor(TypeClass type) {
    switch (type) {
    case TypeClass::Guard: return colors::GuardType;
    case TypeClass::Fire: return colors::FireType;
    case TypeClass::Patrol: return colors::PatrolType;
    case TypeClass::Plain: break;
    }
    // Plain, and any value outside the listed cases, falls through to the window colour.
    return colors::Window();
}

QColor TypedCellBackground(int row, CellState state, QColor rowColour) {
    // The focus highlight takes priority, even on the header row.
    if (state.selected && state.focused) return colors::LightYellow;
    if (row == 0) return colors::ButtonFace();
    return rowColour;
}

void DrawTypedCell(QPainter& p, const StringGrid& grid, int col, int row, const QRect& rect,
                   CellState state, QColor rowColour, bool leftAligned, bool typeName) {
    p.fillRect(rect, TypedCellBackground(row, state, rowColour));
    p.setPen(colors::WindowText());
    const QString text = grid.Cell(col, row);
    // Header cells are never cut. With no bar, indexOf gives -1 and left(-1) returns the whole
    // string; "A|b" shows as "A".
    const QString shortName = typeName && row > 0 ? text.left(text.indexOf(u'|')) : text;
    if (leftAligned) {
        const int indent = p.fontMetrics().horizontalAdvance(u'8') / 2;
        p.drawText(rect.adjusted(indent, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, shortName);
    } else {
        p.drawText(rect.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, shortName);
    }
}

StringGrid* CreatePageGrid(QWidget* parent, const char* name, const std::vector<int>& widths,
                           int rows, int rowHeight, const QStringList& headers, int height) {
    auto* grid = new StringGrid(parent);
    grid->setObjectName(name);
    grid->SetSize(static_cast<int>(widths.size()), rows);
    for (size_t c = 0; c < widths.size(); ++c) grid->SetColWidth(static_cast<int>(c), widths[c]);
    grid->SetRowHeight(rowHeight);
    for (int c = 0; c < headers.size() && c < grid->ColCount(); ++c)
        grid->SetCell(c, 0, headers[c]);
    // Column 0 numbers the rows from 1, so row r reads r.
    for (int r = 1; r < rows; ++r) grid->SetCell(0, r, QString::number(r));
    const int fullHeight = grid->HeightForAllRows();
    // A height smaller than all the rows need adds a permanent scroll bar and widens the grid by
    // its extent, so no column is covered. A height of 0, or one that fits, sizes the grid to
    // every row.
    if (height > 0 && height < fullHeight) {
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        grid->setGeometry(8, 8, grid->WidthForAllCols() + scrollBar, height);
    } else {
        grid->setGeometry(8, 8, grid->WidthForAllCols(), fullHeight);
    }
    return grid;
}

} // namespace travo
