/*
 * Shows every drive as a top node whose root path is stored under kRootRole, and fills a node's
 * folders only when it is expanded, throwing away the old children and reading the disk again each
 * time. The path of the current node, built by NodePath from the stored root and the node names up
 * the tree, is echoed in StaticText_TempPath. OK copies that label into SelectedPath only when
 * some node is current, so the caller's value survives when the user picked nothing.
 */
#include "dialogs/FormPathTree.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>

#include "Drives.h"
#include "QtText.h"
#include "widgets/ButtonPictures.h"

namespace travo {
namespace {

constexpr int kRootRole = Qt::UserRole; // a top node's folder: its drive's root

// The tree's pictures by drive kind; folders closed and open.
QIcon DriveIcon(const QStyle* style, DriveKind kind) {
    switch (kind) {
    case DriveKind::Removable: return style->standardIcon(QStyle::SP_DriveFDIcon);
    case DriveKind::Fixed: return style->standardIcon(QStyle::SP_DriveHDIcon);
    case DriveKind::Remote: return style->standardIcon(QStyle::SP_DriveNetIcon);
    case DriveKind::CdRom: return style->standardIcon(QStyle::SP_DriveCDIcon);
    case DriveKind::Other: break; // RAM disks and the unknown
    }
    return style->standardIcon(QStyle::SP_ComputerIcon);
}

// Hidden folders count and "." and ".." do not; a path that cannot be read gives an empty list and
// so false.
bool HasSubFolders(const QString& path) {
    return !QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
}

} // namespace

TFormSelectPathTree::TFormSelectPathTree(QWidget* parent, DriveList& drives)
    : ModalDialog(parent),
      faces_(MakeFaces(KeyPromptPictures(), {QFromUtf8("Применить"), QFromUtf8("Отказаться")})) {
    setObjectName("TFormSelectPathTree");
    setWindowTitle(QFromUtf8("Выбор папки для размещения файлов конфигурации"));
    setFixedSize(460, 480);
    TV_Path = new QTreeWidget(this);
    TV_Path->setObjectName("TV_Path");
    TV_Path->setGeometry(8, 8, 444, 360);
    TV_Path->setHeaderHidden(true);
    TV_Path->setIndentation(19);
    TV_Path->setIconSize(QSize(16, 16));
    TV_Path->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorted by name in ascending order, so the drives appear in that order whatever order
    // DriveList gives them.
    TV_Path->setSortingEnabled(true);
    TV_Path->sortByColumn(0, Qt::AscendingOrder);
    StaticText_TempPath = new QLabel(QFromUtf8("<none>"), this);
    StaticText_TempPath->setObjectName("StaticText_TempPath");
    StaticText_TempPath->setGeometry(8, 376, 444, 22);
    StaticText_TempPath->setFrameShape(QFrame::Panel);
    StaticText_TempPath->setFrameShadow(QFrame::Sunken);
    BtnOK = MakeDialogButton(this, "BtnOK", kTagApply, faces_);
    BtnOK->setGeometry(40, 414, 180, 44);
    BtnCancel = MakeDialogButton(this, "BtnCancel", kTagCancel, faces_);
    BtnCancel->setGeometry(240, 414, 180, 44);
    TrackFocus(TV_Path);
    // A folder shows open while it is the chosen one.
    folderIcon_.addPixmap(style()->standardPixmap(QStyle::SP_DirClosedIcon), QIcon::Normal);
    folderIcon_.addPixmap(style()->standardPixmap(QStyle::SP_DirOpenIcon), QIcon::Selected);
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        // Nothing chosen yet keeps the caller's folder: "<none>" is no folder.
        if (TV_Path->currentItem()) SelectedPath = StaticText_TempPath->text();
        done(mrOk);
    });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(TV_Path, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        // Read afresh at every expansion.
        qDeleteAll(node->takeChildren());
        FillSubFolders(node);
    });
    connect(TV_Path, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        // node is null when no item is current, and then the label keeps its last text.
        if (node) StaticText_TempPath->setText(NodePath(node));
    });
    AddDrives(drives);
}

void TFormSelectPathTree::AddDrives(DriveList& drives) {
    for (const Drive& drive : drives.Drives()) {
        auto* node = new QTreeWidgetItem(TV_Path, QStringList{drive.name});
        // NodePath starts every path from this stored root, not from the node's displayed name.
        node->setData(0, kRootRole, drive.root);
        node->setIcon(0, DriveIcon(style(), drive.kind));
        // An expand button without looking at the drive: it may not be ready.
        node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
}

// Walks up to the top node collecting names, then appends each name with a separator to its root:
// with root "C:\" and nodes Users and Docs, the result is "C:\Users\Docs\"; a top node alone gives
// just its root.
QString TFormSelectPathTree::NodePath(const QTreeWidgetItem* node) const {
    QStringList names;
    for (; node->parent(); node = node->parent()) names.prepend(node->text(0));
    QString path = node->data(0, kRootRole).toString();
    for (const QString& name : names) path += name + QDir::separator();
    return path;
}

void TFormSelectPathTree::FillSubFolders(QTreeWidgetItem* node) {
    // The path already ends with a separator, so path + name below names each child folder.
    const QString path = NodePath(node);
    const QStringList folders =
        QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    // No folders, or a folder that cannot be read, removes the expand indicator, so the node stops
    // offering expansion.
    if (folders.isEmpty()) {
        node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
        return;
    }
    for (const QString& name : folders) {
        auto* child = new QTreeWidgetItem(node, QStringList{name});
        child->setIcon(0, folderIcon_);
        // Each child costs one more directory read, to decide whether it gets an expand indicator.
        child->setChildIndicatorPolicy(HasSubFolders(path + name)
                                           ? QTreeWidgetItem::ShowIndicator
                                           : QTreeWidgetItem::DontShowIndicator);
    }
}

void TFormSelectPathTree::showEvent(QShowEvent* e) {
    ModalDialog::showEvent(e);
    // Focus starts on "Отказаться".
    BtnCancel->setFocus();
    PaintFormButtons(this);
}

} // namespace travo
