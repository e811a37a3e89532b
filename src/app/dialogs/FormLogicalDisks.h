#pragma once
// The panel-disk chooser: the removable disks present now, one of which is the
// panel connected by USB.
#include <optional>

#include "dialogs/ModalDialog.h"
#include "files/PanelWrite.h"
#include "widgets/Look.h"

class QListWidget;

namespace travo {

class DriveList;
class PictureButton;

class TFormLogicalDisks : public ModalDialog {
    Q_OBJECT
public:
    TFormLogicalDisks(QWidget* parent, DriveList& drives);

    enum Tag : int { kTagChoose = 1, kTagCancel = 2 };

    // The root of the chosen disk ("E:\", "/media/stick/"), or nothing when none is.
    QString SelectedDiskLetter() const;
    // The chosen disk with the volume that was there when the list was made.
    std::optional<PanelDisk> SelectedDisk() const;

    QListWidget* ListBoxDisks;
    PictureButton* BtnOK;
    PictureButton* BtnCancel;

protected:
    // The list is made again at every showing: a disk plugged in since shows up.
    void showEvent(QShowEvent* e) override;

private:
    DriveList& drives_;
    FaceSource faces_;
};

} // namespace travo
