#pragma once
// A list of rows wider than its window: going to a row scrolls up and down only, so
// that clicking a wide column does not push the columns left of it out of sight.
#include <QTreeWidget>

namespace travo {

class RowList : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
};

} // namespace travo
