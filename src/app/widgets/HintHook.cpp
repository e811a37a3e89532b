/*
 * Replaces Qt's own tooltip handling with one event filter. On a tooltip event it first lets an
 * item view show an item's own tip, swallows the event while hints are switched off, and otherwise
 * looks up a hint and the area over which it stays valid. The hint comes from the page of the tab
 * under the mouse, or from the editor stored in row 0 of a grid column, or from the nearest widget
 * up to the window that has a tooltip. TravoStyle supplies the wake-up delay.
 */
#include "widgets/HintHook.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

#include "widgets/GridEditors.h"
#include "widgets/StringGrid.h"

namespace travo {
namespace {

constexpr int kHintDelay = 1000;
constexpr int kForever = 24 * 60 * 60 * 1000; // hidden by the mouse leaving, not by a timer

// Walks up the parent chain from w itself and returns the first widget of type T, or null when
// none is found.
template <typename T> T* Enclosing(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (auto* t = qobject_cast<T*>(w)) return t;
    }
    return nullptr;
}

// An item of a list or tree that carries a tip of its own (a text cut short): the
// view shows it, whatever the hints.
bool ItemHasTip(QWidget* widget, QPoint pos) {
    auto* view = qobject_cast<QAbstractItemView*>(widget ? widget->parentWidget() : nullptr);
    // Item views receive mouse events on their viewport, whose parent is the view. pos is then in
    // viewport coordinates, which is what indexAt expects.
    if (!view || view->viewport() != widget) return false;
    return !view->indexAt(pos).data(Qt::ToolTipRole).toString().isEmpty();
}

} // namespace

TravoStyle::TravoStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int TravoStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintDelay;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

HintHook::HintHook(QObject* parent, QTabWidget* pages) : QObject(parent), pages_(pages) {}

QString HintHook::HintAt(QWidget* widget, QPoint pos, QRect* area) const {
    // Only the tab bar of pages_ counts. Any other tab bar, or a point between tabs (tabAt gives
    // -1), falls through to the later searches.
    if (auto* bar = Enclosing<QTabBar>(widget); bar && bar->parentWidget() == pages_) {
        const QPoint at = widget->mapTo(bar, pos);
        const int tab = bar->tabAt(at);
        if (tab >= 0) {
            *area =
                QRect(widget->mapFrom(bar, bar->tabRect(tab).topLeft()), bar->tabRect(tab).size());
            return pages_->widget(tab)->toolTip();
        }
    }
    if (auto* grid = Enclosing<StringGrid>(widget)) {
        const QPoint at = widget->mapTo(grid, pos);
        const int col = grid->ColumnAt(at);
        // Row 0 of a column holds its editor, or an EditorList whose first editor stands for the
        // column. A column with no object, or with an empty list, falls through to the grid's own
        // hint.
        QObject* header = col >= 0 ? grid->Object(col, 0) : nullptr;
        if (auto* list = qobject_cast<EditorList*>(header))
            header = list->editors.empty() ? nullptr : list->editors.front();
        if (auto* editor = qobject_cast<QWidget*>(header); editor && !editor->toolTip().isEmpty()) {
            // The area spans the whole grid height over the column, so moving along the column
            // keeps the tip open and crossing into another column replaces it.
            const QRect cell = grid->CellRect(col, 0);
            *area = QRect(widget->mapFrom(grid, QPoint(cell.left(), 0)),
                          QSize(cell.width(), grid->height()));
            return editor->toolTip();
        }
        if (!grid->toolTip().isEmpty()) {
            *area = QRect(widget->mapFrom(grid, QPoint(0, 0)), grid->size());
            return grid->toolTip();
        }
    }
    // A control without a hint of its own shows the nearest enclosing one's.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (!w->toolTip().isEmpty()) {
            *area = QRect(widget->mapFrom(w, QPoint(0, 0)), w->size());
            return w->toolTip();
        }
        // The search stops at a window, so a dialog never shows a hint taken from the window that
        // owns it.
        if (w->isWindow()) break;
    }
    return {};
}

bool HintHook::eventFilter(QObject* watched, QEvent* event) {
    // Every other event goes on to the widget unchanged.
    if (event->type() != QEvent::ToolTip) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (ItemHasTip(widget, static_cast<QHelpEvent*>(event)->pos())) return false;
    // With hints off the event is consumed, so the widget's default handling shows no tooltip
    // either.
    if (!shown_) {
        event->ignore();
        return true;
    }
    auto* help = static_cast<QHelpEvent*>(event);
    QRect area;
    const QString text = HintAt(widget, help->pos(), &area);
    if (text.isEmpty()) {
        // Hiding here removes a tip still showing from the previous point when the new point has
        // none.
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), text, widget, area, kForever);
    }
    // The event is consumed in both cases so the widget does not show its own tooltip as a second
    // tip.
    return true;
}

} // namespace travo
