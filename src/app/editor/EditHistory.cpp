#include "editor/EditHistory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "QtText.h"
#include "widgets/GridEditors.h"
#include "widgets/StringGrid.h"

namespace travo {
namespace {

QToolButton* HistoryButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture,
                           const char* tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(parent->style()->standardIcon(picture));
    b->setToolTip(QFromUtf8(tip));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus); // the focus stays where the edit is
    return b;
}

} // namespace

EditHistory::EditHistory(EditHistoryHost& host, GridEditors& grids, QWidget* window,
                         QTabWidget* pages)
    : QObject(window), host_(host), grids_(grids), pages_(pages) {
    auto* corner = new QWidget(pages);
    corner->setObjectName("HistoryButtons");
    auto* row = new QHBoxLayout(corner);
    row->setContentsMargins(0, 0, 2, 0);
    row->setSpacing(0);
    B_Undo = HistoryButton(corner, "B_Undo", QStyle::SP_ArrowBack, "Отменить (Ctrl+Z)");
    B_Redo =
        HistoryButton(corner, "B_Redo", QStyle::SP_ArrowForward, "Вернуть (Ctrl+Y, Ctrl+Shift+Z)");
    row->addWidget(B_Undo);
    row->addWidget(B_Redo);
    pages->setCornerWidget(corner, Qt::TopRightCorner);
    connect(B_Undo, &QToolButton::clicked, this, [this] { Undo(); });
    connect(B_Redo, &QToolButton::clicked, this, [this] { Redo(); });

    const auto shortcut = [&](QKeySequence keys, void (EditHistory::*step)()) {
        connect(new QShortcut(keys, window), &QShortcut::activated, this,
                [this, step] { (this->*step)(); });
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &EditHistory::Undo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &EditHistory::Redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &EditHistory::Redo);

    // A control left is a checkpoint: what was typed into it is a step now.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (old && pages_->isAncestorOf(old)) Checkpoint(old);
    });
    WatchControls();
    ShowState();
}

void EditHistory::WatchControls() {
    // Controls that change the configuration without losing the focus: each change
    // is a step of its own. Grid editors say so as they close.
    const auto later = [this](QWidget* w) {
        QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(w)] { Checkpoint(w); });
    };
    for (QCheckBox* box : pages_->findChildren<QCheckBox*>())
        connect(box, &QCheckBox::clicked, this, [later, box] { later(box); });
    for (QComboBox* combo : pages_->findChildren<QComboBox*>()) {
        if (grids_.GridOf(combo)) continue;
        connect(combo, &QComboBox::activated, this, [later, combo] { later(combo); });
    }
    for (QSlider* slider : pages_->findChildren<QSlider*>()) {
        connect(slider, &QSlider::actionTriggered, this, [later, slider](int action) {
            if (action != QAbstractSlider::SliderMove) later(slider);
        });
        connect(slider, &QSlider::sliderReleased, this, [later, slider] { later(slider); });
    }
    // The pages' fields pass Ctrl+Z on to the configuration.
    for (QLineEdit* edit : pages_->findChildren<QLineEdit*>()) edit->installEventFilter(this);
}

bool EditHistory::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !qobject_cast<QLineEdit*>(watched))
        return false;
    // The page fields drop control keys as they are typed, and the users' search holds
    // no configuration: in either, an undo of its own text would only hide the
    // configuration's undo from the installer.
    const auto* key = static_cast<QKeyEvent*>(event);
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
           key->keyCombination() == (Qt::CTRL | Qt::Key_Y);
}

EditSnapshot EditHistory::Now() const {
    return {host_.Working(), host_.StoredText(), host_.Origin()};
}

void EditHistory::Reset() {
    history_.Reset(Now());
    Rebase();
    ShowState();
}

void EditHistory::Rebase() {
    // The pages' fields may read a value back otherwise than the configuration holds
    // it (one out of a list's range, say): that reading is no edit of the installer's.
    T_Command_DEVICE& working = host_.Working();
    const T_Command_DEVICE shown = working;
    host_.StoreFields();
    history_.Rebase(Now());
    working = shown;
}

void EditHistory::Checkpoint(QWidget* where) {
    if (restoring_) return;
    host_.StoreFields();
    EditPlace place{where, 0, 0};
    StringGrid* grid = qobject_cast<StringGrid*>(where);
    if (!grid) grid = grids_.GridOf(where);
    if (grid) place = {grid, grid->Col(), grid->Row()};
    history_.Changed(Now(), place);
    ShowState();
}

void EditHistory::Undo() {
    QWidget* focus = QApplication::focusWidget();
    // An editor open over a cell keeps its value, as Esc would: then that is undone.
    if (StringGrid* grid = grids_.GridOf(focus)) grids_.CloseOpenEditor(grid);
    Checkpoint(QApplication::focusWidget());
    Restore(history_.Undo());
}

void EditHistory::Redo() {
    QWidget* focus = QApplication::focusWidget();
    if (StringGrid* grid = grids_.GridOf(focus)) grids_.CloseOpenEditor(grid);
    Checkpoint(QApplication::focusWidget());
    Restore(history_.Redo());
}

void EditHistory::Restore(
    const std::optional<SnapshotHistory<EditSnapshot, EditPlace>::Restore>& r) {
    if (!r) return;
    restoring_ = true;
    host_.Working() = r->state.device;
    host_.ShowOrigin(r->state.origin);
    host_.Redraw_All();
    Rebase();
    if (QWidget* control = r->place.control) {
        host_.ShowControl(control);
        if (auto* grid = qobject_cast<StringGrid*>(control); grid && r->place.row > 0)
            grid->SetCurrent(r->place.col, r->place.row);
    }
    restoring_ = false;
    ShowState();
}

void EditHistory::ShowState() {
    B_Undo->setEnabled(history_.CanUndo());
    B_Redo->setEnabled(history_.CanRedo());
}

} // namespace travo
