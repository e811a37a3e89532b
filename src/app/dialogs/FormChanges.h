#pragma once
// What writing to the panel will change there: the settings that differ from the
// panel's config.ini, grouped by page, with "Записать" and "Отказаться".
#include <vector>

#include "dialogs/ModalDialog.h"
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

    explicit TFormChanges(QWidget* parent);

    // The differences between the panel's configuration and the one to be written.
    void ShowDifferences(const std::vector<Difference>& differences);
    // The panel holds a config.ini that is no configuration (or not with this key).
    void ShowUnreadable();

    QLabel* StaticTextMessage;
    QTreeWidget* TV_Changes;
    PictureButton* BitBtnWrite;
    PictureButton* BitBtnCancel;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    FaceSource faces_;
};

} // namespace travo
