/*
 * Lets the user pick one of the removable disks, rebuilding the list at every showing with each
 * item's root and the volume read at that moment stored under two item roles. OK and a
 * double-click end the dialog with mrOk; Cancel first clears the selection and the current row, so
 * SelectedDiskLetter and SelectedDisk both answer nothing afterwards. With no removable disk the
 * list is empty and OK is disabled.
 */
#include "dialogs/FormLogicalDisks.h"

#include <QListWidget>

#include "Drives.h"
#include "FileWriter.h"
#include "QtText.h"
#include "SystemPanelIo.h"
#include "widgets/ButtonPictures.h"

namespace travo {
namespace {

// Item data roles: the disk's root path, and the volume value read while listing.
constexpr int kRootRole = Qt::UserRole;
constexpr int kVolumeRole = Qt::UserRole + 1;

} // namespace

TFormLogicalDisks::TFormLogicalDisks(QWidget* parent, DriveList& drives)
    : ModalDialog(parent), drives_(drives),
      faces_(MakeFaces(KeyPromptPictures(), {QFromUtf8("Выбрать"), QFromUtf8("Отказаться")})) {
    setObjectName("TFormLogicalDisks");
    setWindowTitle(QFromUtf8("Выбор диска устройства:"));
    setFixedSize(420, 300);
    ListBoxDisks = new QListWidget(this);
    ListBoxDisks->setObjectName("ListBoxDisks");
    ListBoxDisks->setGeometry(8, 8, 404, 218);
    QFont big = ListBoxDisks->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    ListBoxDisks->setFont(big);
    TrackFocus(ListBoxDisks);
    BtnOK = MakeDialogButton(this, "BtnOK", kTagChoose, faces_);
    BtnOK->setGeometry(20, 240, 180, 44);
    BtnCancel = MakeDialogButton(this, "BtnCancel", kTagCancel, faces_);
    BtnCancel->setGeometry(220, 240, 180, 44);
    connect(BtnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] {
        ListBoxDisks->clearSelection(); // so that nothing is chosen
        ListBoxDisks->setCurrentRow(-1);
        done(mrCancel);
    });
    // A double-click goes through BtnOK, so it ends the dialog the same way as the OK button.
    connect(ListBoxDisks, &QListWidget::itemDoubleClicked, this, [this] { BtnOK->click(); });
}

void TFormLogicalDisks::showEvent(QShowEvent* e) {
    // Cleared first, so repeated showings do not stack duplicate items.
    ListBoxDisks->clear();
    for (const Drive& disk : drives_.RemovableDisks()) {
        auto* item = new QListWidgetItem(
            QStringLiteral("Disk ") + disk.name + QFromUtf8(" [сменный диск]"), ListBoxDisks);
        item->setData(kRootRole, disk.root);
        // The volume is captured here; SelectedDisk returns this stored value, not a fresh read.
        item->setData(kVolumeRole, QVariant::fromValue(SystemPanelIo::DiskAt(disk).volume));
        item->setSizeHint(QSize(0, 32));
    }
    const bool any = ListBoxDisks->count() > 0;
    // The first disk is preselected; an empty list leaves nothing current and OK disabled.
    if (any) ListBoxDisks->setCurrentRow(0);
    BtnOK->setEnabled(any);
    ModalDialog::showEvent(e);
    BtnCancel->setFocus();
    PaintFormButtons(this);
}

QString TFormLogicalDisks::SelectedDiskLetter() const {
    const QListWidgetItem* item = ListBoxDisks->currentItem();
    // An item must be both current and selected, because Cancel clears the selection; nothing
    // chosen yields an empty string.
    return item && item->isSelected() ? item->data(kRootRole).toString() : QString();
}

std::optional<PanelDisk> TFormLogicalDisks::SelectedDisk() const {
    const QListWidgetItem* item = ListBoxDisks->currentItem();
    if (!item || !item->isSelected()) return std::nullopt;
    return PanelDisk{PathFromQ(item->data(kRootRole).toString()),
                     item->data(kVolumeRole).value<std::uint64_t>()};
}

} // namespace travo
