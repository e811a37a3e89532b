#pragma once
// What the Zones, Relays and Keys grids share: rows painted in the colour of their
// type, the current cell light yellow while the grid has the focus, and the short
// name of a "name|description" cell.
#include <QColor>
#include <QStringList>
#include <vector>

#include "model/CodeTable.h"
#include "widgets/StringGrid.h"

class QPainter;

namespace travo {

// Light green for guard, light red for fire, light blue for patrol, the window
// colour for the rest.
QColor TypeColor(TypeClass type);

// The background of a cell: light yellow for the current cell of a focused grid,
// the grid's fixed colour for the header, the row's colour for every other row,
// the number column included.
QColor TypedCellBackground(int row, CellState state, QColor rowColour);

// Fills the cell and writes its text 2 pixels below its top: left-aligned at half
// the width of "8", or centred. A type's cell holds "name|description" and shows the
// name; any other (an alias may hold a bar) shows its text whole.
void DrawTypedCell(QPainter& p, const StringGrid& grid, int col, int row, const QRect& rect,
                   CellState state, QColor rowColour, bool leftAligned, bool typeName);

// A page's grid: its columns' widths, its row height, the header texts and the row
// numbers, sized so that every row shows unless a height is given.
StringGrid* CreatePageGrid(QWidget* parent, const char* name, const std::vector<int>& widths,
                           int rows, int rowHeight, const QStringList& headers, int height = 0);

} // namespace travo
