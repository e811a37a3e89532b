#pragma once
// The folder chooser: a tree of the drives and their folders, read afresh at every
// expansion; the chosen folder ends with its separator.
#include <QIcon>

#include "dialogs/ModalDialog.h"
#include "widgets/Look.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace travo {

class DriveList;
class PictureButton;

class TFormSelectPathTree : public ModalDialog {
    Q_OBJECT
public:
    TFormSelectPathTree(QWidget* parent, DriveList& drives);

    enum Tag : int { kTagApply = 1, kTagCancel = 2 };

    // In: the caller's current folder (the tree does not move to it). Out, on the OK
    // result: the folder chosen in the tree, or the caller's when none was chosen.
    QString SelectedPath;

    // The folder a node stands for, with its trailing separator.
    QString NodePath(const QTreeWidgetItem* node) const;
    // Fills a node with its sub-folders, each marked as having children when it has any.
    void FillSubFolders(QTreeWidgetItem* node);

    QTreeWidget* TV_Path;
    QLabel* StaticText_TempPath;
    PictureButton* BtnOK;
    PictureButton* BtnCancel;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void AddDrives(DriveList& drives);
    FaceSource faces_;
    QIcon folderIcon_;
};

} // namespace travo
