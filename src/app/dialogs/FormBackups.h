#pragma once
// "Резервные копии": what each panel held before a write replaced it, newest first;
// a copy compared with the editor's configuration, opened, or deleted (never a
// panel's first copy).
#include <QString>
#include <functional>

#include "dialogs/ModalDialog.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace travo {

class TFormBackups : public ModalDialog {
    Q_OBJECT
public:
    explicit TFormBackups(QWidget* parent);

    // Lists the copies in folder; the selection goes to the newest.
    void SetFolder(const QString& folder);
    // The copy chosen; empty when none is.
    QString SelectedPath() const;

    // What the buttons ask of the window: the differences of a copy, shown (mrOk when
    // the installer would open it from there); whether a copy may go.
    std::function<int(const QString& path)> compare;
    std::function<bool(const QString& path, const QString& shown)> confirmDelete;
    std::function<void()> deleteFailed;

    QLabel* ST_Folder;
    QTreeWidget* TV_Backups;
    QPushButton* B_Compare;
    QPushButton* B_OpenBackup;
    QPushButton* B_Delete;
    QPushButton* B_Close;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Selects the copy at select, or else the newest.
    void Fill(const QString& select = {});
    void ShowSelection();
    void Delete();

    QString folder_;
};

} // namespace travo
