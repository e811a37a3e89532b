/*
 * Lists a backup folder's copies in a two-level tree and lets the user compare, open or delete the
 * selected copy. Each panel has one bold row, with its copies beneath it. Copy rows carry their
 * full native path and their first-copy flag in item data roles. Panel rows carry neither, so an
 * empty path marks them. Fill rebuilds the tree from the folder's file names through ListBackups,
 * then ShowSelection enables the buttons. The compare, confirmDelete and deleteFailed callbacks
 * are set by the owner, and each one is checked before use.
 */
#include "dialogs/FormBackups.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "QtText.h"
#include "files/PanelBackups.h"
#include "widgets/Look.h"

namespace travo {
namespace {

// Column indices of the tree; kFirstCol holds the "первая копия" mark.
enum Column { kWhenCol = 0, kIdentCol = 1, kFirstCol = 2 };
// Both roles are stored on column 0 of copy rows only; panel rows return an empty path and false.
constexpr int kPathRole = Qt::UserRole;
constexpr int kFirstRole = Qt::UserRole + 1;

// A plain text push button at a fixed rectangle, with focus tracking; Tab follows the order of
// creation.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, QRect place) {
    auto* b = new QPushButton(QFromUtf8(caption), parent);
    b->setObjectName(name);
    b->setGeometry(place);
    TrackFocus(b);
    return b;
}

} // namespace

TFormBackups::TFormBackups(QWidget* parent) : ModalDialog(parent, Qt::Tool) {
    setObjectName("TFormBackups");
    setFixedSize(700, 470);

    auto* caption = new QLabel(QFromUtf8("<b>Резервные копии</b> - что было в приборе до "
                                         "каждой записи в него; по приборам, новые сверху"),
                               this);
    caption->setObjectName("L_Backups");
    caption->setGeometry(12, 8, 676, 20);
    ST_Folder = new QLabel(this);
    ST_Folder->setObjectName("ST_Folder");
    ST_Folder->setGeometry(12, 28, 676, 20);
    ST_Folder->setTextInteractionFlags(Qt::TextSelectableByMouse);

    TV_Backups = new QTreeWidget(this);
    TV_Backups->setObjectName("TV_Backups");
    TV_Backups->setGeometry(12, 52, 676, 352);
    TV_Backups->setColumnCount(3);
    TV_Backups->setHeaderLabels(
        {QFromUtf8("Прибор / дата копии"), QFromUtf8("Идентификатор"), QString()});
    TV_Backups->setColumnWidth(kWhenCol, 300);
    TV_Backups->setColumnWidth(kIdentCol, 160);
    TV_Backups->header()->setSectionsMovable(false);
    TV_Backups->setSelectionMode(QAbstractItemView::SingleSelection);
    TV_Backups->setAllColumnsShowFocus(true);
    TrackFocus(TV_Backups);
    connect(TV_Backups, &QTreeWidget::currentItemChanged, this, [this] { ShowSelection(); });
    connect(TV_Backups, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // A double-click on a panel row does nothing, because its path is empty; on a copy row it
        // ends the dialog just as Открыть does.
        if (!item->data(0, kPathRole).toString().isEmpty()) done(mrOk);
    });

    // Left to right as Tab goes.
    B_Compare = Button(this, "B_Compare", "Сравнить...", QRect(12, 420, 150, 36));
    B_OpenBackup = Button(this, "B_OpenBackup", "Открыть", QRect(172, 420, 150, 36));
    B_Delete = Button(this, "B_Delete", "Удалить...", QRect(332, 420, 150, 36));
    B_Close = Button(this, "B_Close", "Закрыть", QRect(538, 420, 150, 36));
    B_Compare->setToolTip(QFromUtf8("Чем копия отличается от конфигурации в редакторе"));
    B_OpenBackup->setToolTip(
        QFromUtf8("Копию - в редактор; в прибор она запишется как обычно, со всеми проверками"));
    connect(B_Compare, &QPushButton::clicked, this, [this] {
        // Compare ends the dialog only when the callback answers mrOk. Without a callback, or with
        // any other answer, the dialog stays open.
        if (compare && compare(SelectedPath()) == mrOk) done(mrOk);
    });
    connect(B_OpenBackup, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(B_Delete, &QPushButton::clicked, this, [this] { Delete(); });
    connect(B_Close, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TFormBackups::SetFolder(const QString& folder) {
    folder_ = folder;
    ST_Folder->setText(QFromUtf8("Папка: ") + QDir::toNativeSeparators(folder));
    Fill();
}

void TFormBackups::Fill(const QString& select) {
    TV_Backups->clear();
    std::vector<std::string> names;
    // Hidden files are listed too; which names count as copies is left to ListBackups, which sees
    // only the names.
    for (const QString& name : QDir(folder_).entryList(QDir::Files | QDir::Hidden))
        names.push_back(name.toStdString());
    QTreeWidgetItem* newest = nullptr;
    QTreeWidgetItem* chosen = nullptr;
    for (const PanelCopies& panel : ListBackups(names)) {
        auto* top = new QTreeWidgetItem(TV_Backups, {QString::fromStdString(panel.alias),
                                                     QString::fromStdString(panel.identifier)});
        QFont bold = top->font(kWhenCol);
        bold.setBold(true);
        top->setFont(kWhenCol, bold);
        for (const PanelCopies::Copy& copy : panel.copies) {
            // A copy number above 1 is appended to the stamp, so copy 2 of the same stamp reads
            // "stamp (2)".
            auto* row = new QTreeWidgetItem(
                top, {QString::fromStdString(StampText(copy.parsed.stamp)) +
                          (copy.parsed.copy > 1 ? QStringLiteral(" (%1)").arg(copy.parsed.copy)
                                                : QString()),
                      QString::fromStdString(panel.identifier),
                      copy.first ? QFromUtf8("первая копия") : QString()});
            // Named as the system names files, like the file dialogs' answers.
            row->setData(0, kPathRole,
                         QDir::toNativeSeparators(
                             QDir(folder_).filePath(QString::fromStdString(copy.name))));
            row->setData(0, kFirstRole, copy.first);
            if (copy.first)
                row->setToolTip(kFirstCol,
                                QFromUtf8("Первая копия прибора хранится всегда и не удаляется"));
            // The first copy row added is taken as the newest, which relies on ListBackups giving
            // copies newest first.
            if (!newest) newest = row;
            // select is compared with the same native-separator path that SelectedPath returns, so
            // a path taken from there matches exactly.
            if (row->data(0, kPathRole).toString() == select) chosen = row;
        }
    }
    TV_Backups->expandAll();
    // With no copies at all, nothing is selected and ShowSelection disables every copy button.
    if (chosen || newest) TV_Backups->setCurrentItem(chosen ? chosen : newest);
    ShowSelection();
}

QString TFormBackups::SelectedPath() const {
    const QTreeWidgetItem* item = TV_Backups->currentItem();
    return item ? item->data(0, kPathRole).toString() : QString();
}

void TFormBackups::ShowSelection() {
    const QTreeWidgetItem* item = TV_Backups->currentItem();
    const bool copy = !SelectedPath().isEmpty();
    B_Compare->setEnabled(copy);
    B_OpenBackup->setEnabled(copy);
    // item is non-null whenever copy is true, because a non-empty path needs a current item.
    B_Delete->setEnabled(copy && !item->data(0, kFirstRole).toBool());
    B_Delete->setToolTip(copy && item->data(0, kFirstRole).toBool()
                             ? QFromUtf8("Первая копия прибора не удаляется")
                             : QString());
}

void TFormBackups::Delete() {
    const QTreeWidgetItem* item = TV_Backups->currentItem();
    if (!item || item->data(0, kFirstRole).toBool()) return;
    const QString path = SelectedPath();
    // Delete is reached from the Delete button, which ShowSelection enables only for a copy row,
    // so item has a panel row as parent. The confirmation shows the panel's caption and the copy's
    // date.
    const QString shown = item->parent()->text(kWhenCol) + u", " + item->text(kWhenCol);
    if (!confirmDelete || !confirmDelete(path, shown)) return;
    // The selection stays with the panel: on the copy that followed, or the one before.
    const QTreeWidgetItem* panel = item->parent();
    const int at = panel->indexOfChild(const_cast<QTreeWidgetItem*>(item));
    // Takes the following sibling, or the previous one when item is last. With a single child, at
    // is 0, so child(-1) gives null, select stays empty and Fill falls back to the newest.
    const QTreeWidgetItem* next = panel->child(at + 1 < panel->childCount() ? at + 1 : at - 1);
    const QString select = next ? next->data(0, kPathRole).toString() : QString();
    // The next selection is found before removal because Fill discards every item. A failed
    // removal still refills the list after deleteFailed.
    if (!QFile::remove(path) && deleteFailed) deleteFailed();
    Fill(select);
}

void TFormBackups::showEvent(QShowEvent* e) {
    ModalDialog::showEvent(e);
    TV_Backups->setFocus();
}

} // namespace travo
