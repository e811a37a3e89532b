#include "widgets/RowList.h"

#include <QScrollBar>

namespace travo {

void RowList::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QScrollBar* across = horizontalScrollBar();
    const int left = across->value();
    QTreeWidget::scrollTo(index, hint);
    across->setValue(left); // the installer scrolls across himself
}

} // namespace travo
