#pragma once
// A list of changes to confirm, grouped by page: what writing to the panel will change
// there ("Записать"), or what a users' table will change ("Применить"), with
// "Отказаться" beside.
#include <vector>

#include "dialogs/ModalDialog.h"
#include "files/UsersCsv.h"
#include "rules/ConfigDiff.h"
#include "widgets/Look.h"

class QLabel;
class QTreeWidget;

namespace travo {

class PictureButton;

class TFormChanges : public ModalDialog {
    Q_OBJECT
public:
    enum Tag : int { kTagCancel = 1, kTagWrite = 2 };

    // name: the dialog's object name; go: the caption of the button that goes on.
    TFormChanges(QWidget* parent, const char* name, const char* go);

    // The differences between the panel's configuration and the one to be written.
    void ShowDifferences(const std::vector<Difference>& differences);
    // The panel holds a config.ini that is no configuration (or not with this key).
    void ShowUnreadable();
    // How a backup differs from the configuration in the editor; or that it does not
    // read as one.
    void ShowBackupDifferences(const std::vector<Difference>& differences);
    void ShowBackupUnreadable();
    // What a users' table changes, and the rows of it that were refused.
    void ShowImport(const std::vector<Difference>& differences,
                    const std::vector<RowRefusal>& refused);

    QLabel* StaticTextMessage;
    QTreeWidget* TV_Changes;
    PictureButton* BitBtnWrite;
    PictureButton* BitBtnCancel;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void List(const std::vector<Difference>& differences, const QString& before,
              const QString& after);

    FaceSource faces_;
};

} // namespace travo
