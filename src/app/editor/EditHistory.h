#pragma once
// Undo and redo of the installer's edits, across all pages. Every change that reaches
// the working configuration (a cell editor closing, a field left, a check box, a
// table imported, the defaults) becomes one step at the next checkpoint; undoing one
// restores the configuration, every page's view of it, and the focus on the control
// where the change was made.
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "model/Device.h"
#include "model/SnapshotHistory.h"

class QTabWidget;
class QToolButton;
class QWidget;

namespace travo {

class GridEditors;

// The configuration as it stood, and the text it would be stored as: two snapshots
// are the same edit when their texts are, whatever the type rules would still make
// of the configuration.
// Where the configuration came from, as the window tells it: the status line, the
// caption, whether the panel it was read from is armed, the key it was opened with,
// whether it was a protected file.
// Only opening a file and "По-умолчанию" change it; undoing the defaults brings it back.
struct EditOrigin {
    QString status;
    QPalette statusPalette;
    QString title;
    bool armed = false;
    QString key;
    bool protectedFile = false;
};

struct EditSnapshot {
    T_Command_DEVICE device;
    std::string stored;
    EditOrigin origin;
    bool operator==(const EditSnapshot& other) const { return stored == other.stored; }
};

// Where a change was made: the control, and the cell when it is a grid's.
struct EditPlace {
    QPointer<QWidget> control;
    int col = 0, row = 0;
};

// What the history needs of the main window.
class EditHistoryHost {
public:
    virtual ~EditHistoryHost() = default;
    virtual T_Command_DEVICE& Working() = 0;
    // Every page's plain controls into the working configuration.
    virtual void StoreFields() = 0;
    // The text the working configuration would be stored as.
    virtual std::string StoredText() const = 0;
    // The working configuration was replaced: every page shows it again.
    virtual void Redraw_All() = 0;
    // Brings the page holding control to the front and focuses control.
    virtual void ShowControl(QWidget* control) = 0;
    virtual EditOrigin Origin() const = 0;
    virtual void ShowOrigin(const EditOrigin& origin) = 0;
};

class EditHistory : public QObject {
public:
    static constexpr std::size_t kSteps = 100;

    // The buttons go into the corner of the page control's tab strip; the shortcuts
    // work anywhere in window.
    EditHistory(EditHistoryHost& host, GridEditors& grids, QWidget* window, QTabWidget* pages);

    // A file was opened: nothing before it can be undone.
    void Reset();
    // Whatever changed since the last checkpoint becomes one step, made at where.
    void Checkpoint(QWidget* where);
    void Undo();
    void Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

    QToolButton* B_Undo;
    QToolButton* B_Redo;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Restore(const std::optional<SnapshotHistory<EditSnapshot, EditPlace>::Restore>& r);
    void WatchControls();
    void Rebase();
    EditSnapshot Now() const;
    void ShowState();

    EditHistoryHost& host_;
    GridEditors& grids_;
    QTabWidget* pages_;
    SnapshotHistory<EditSnapshot, EditPlace> history_{kSteps};
    bool restoring_ = false;
};

} // namespace travo
