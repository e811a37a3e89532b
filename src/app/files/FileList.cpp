/*
 * Lists the configuration files of the save folder taken from the settings, with plain *.ini files
 * added before protected *.cry files, and opens the chosen one through the host. When the list is
 * built, only the first nine files of each kind are examined; the rest get placeholder texts and
 * wait in untested_. The timer handler then examines them within tickBudget_ per tick and changes
 * the position label's colour from red once all are done. Column clicks flip the sort direction
 * and header pictures. Enter or a double click loads the selected row and hides the list; Escape
 * hides it.
 */
#include "files/FileList.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "QtText.h"
#include "crypto/CryptoFile.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FormError.h"
#include "files/FileBytes.h"
#include "files/FileMessages.h"
#include "files/FormatGroups.h"
#include "files/ListOrder.h"
#include "files/Settings.h"
#include "widgets/ButtonPictures.h"
#include "widgets/Look.h"

namespace travo {
namespace {

// Column order in the tree; sorting and the texts set by the tests use these indices.
enum Column { kKindCol = 0, kAliasCol = 1, kIdentCol = 2, kNameCol = 3 };

const QString kAliasPlaceholder = QStringLiteral("??????????");
// Shown in place of an identifier not yet read: three groups of four question marks joined by
// hyphens.
const QString kIdentPlaceholder =
    QString(4, u'?') + u'-' + QString(4, u'?') + u'-' + QString(4, u'?');
// A protected file's header is read from its first bytes only.
constexpr std::size_t kHeaderBytes = 100;
// The position label's text as it is designed; a long count takes less.
constexpr int kPositionPixels = 27;

} // namespace

// The row adds itself to the list; only the name shows until a test fills the other columns.
FileRow::FileRow(QTreeWidget* list, const QString& fileName, bool protectedFile)
    : QTreeWidgetItem(list), name(fileName), isProtected(protectedFile) {
    setText(kNameCol, fileName);
    setTextAlignment(kIdentCol, Qt::AlignCenter);
}

bool FileRow::operator<(const QTreeWidgetItem& item) const {
    // Rows are created as FileRow in FindFileList, which this cast relies on.
    const auto& other = static_cast<const FileRow&>(item);
    switch (treeWidget() ? treeWidget()->sortColumn() : kNameCol) {
    // false sorts before true.
    case kKindCol: return isProtected < other.isProtected; // plain before protected
    case kAliasCol: return CompareListTexts(alias, other.alias) < 0;
    case kIdentCol: return CompareListTexts(ident, other.ident) < 0;
    default: break;
    }
    // The file name as the folder gives it, in the code page's order where it has one.
    return CompareListTexts(ToCp1251Lossy(name), ToCp1251Lossy(other.name)) < 0;
}

ConfigFileList::ConfigFileList(FileListHost& host, QTreeWidget* list, QLabel* position,
                               QPushButton* openButton, QTimer* timer)
    : QObject(list), host_(host), list_(list), position_(position), openButton_(openButton),
      timer_(timer), pictures_(FileListPictures()) {
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setAllColumnsShowFocus(true);
    list_->setIconSize(QSize(16, 16));
    list_->header()->setSectionsClickable(true);
    list_->header()->setSortIndicatorShown(false); // the column pictures say it
    // A bold Courier New font; the TypeWriter hint lets Qt fall back to another fixed-pitch face.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(true);
    list_->setFont(font);
    QPalette p = list_->palette();
    // Row text is drawn in the highlight colour.
    p.setColor(QPalette::Text, p.color(QPalette::Highlight));
    // The selection stays marked while the list has not the focus.
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    list_->setPalette(p);
    TrackFocus(list_);
    // The filter sees Enter and Escape before the tree's own key handling.
    list_->installEventFilter(this);
    connect(list_->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { ListFileConfigColumnClick(column); });
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { ShowPosition(); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { OpenSelected(); });
    // Nothing here starts timer_; each timeout examines one batch of queued rows.
    connect(timer_, &QTimer::timeout, this, [this] { TimerTestListConfigTimer(); });
}

QString ConfigFileList::Folder() const {
    // Read from the settings on each call, so the timer's batch and the open use the folder set at
    // that moment.
    return QFromPath(host_.CurrentSettings().ListPathSave);
}

void ConfigFileList::Enter() {
    OpenFileList();
    host_.ButtonVisible(false);
    list_->show();
    list_->setFocus();
    // The first row is selected on entry, so Enter opens it without a click; an empty list leaves
    // no selection and the open button disabled.
    if (list_->topLevelItemCount() > 0) {
        list_->setCurrentItem(list_->topLevelItem(0));
        list_->topLevelItem(0)->setSelected(true);
    }
    ShowPosition();
}

void ConfigFileList::OpenFileList() {
    // untested_ holds pointers to rows, so it is emptied before list_->clear deletes them.
    untested_.clear();
    list_->clear();
    for (int c = 0; c < list_->columnCount(); ++c)
        list_->headerItem()->setIcon(c, QIcon(pictures_[kUnsorted]));
    // Only the save folder itself: an empty or missing one lists nothing (an empty
    // path would be the current folder).
    const QString folder = Folder();
    if (!folder.isEmpty() && QDir(folder).exists()) {
        // Plain files are searched first, so an unsorted list shows .ini rows ahead of .cry rows.
        FindFileList(folder, false);
        FindFileList(folder, true);
    }
    ShowPosition();
    QPalette p = position_->palette();
    p.setColor(QPalette::WindowText, colors::Red);
    position_->setPalette(p);
}

void ConfigFileList::FindFileList(const QString& folder, bool protectedFiles) {
    // Name filters match in any letter case, as the folder search of Windows does.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        {protectedFiles ? QStringLiteral("*.cry") : QStringLiteral("*.ini")},
        QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    int count = 0;
    for (const QFileInfo& entry : entries) {
        // A pipe or a device of that name would stop the window when it is read.
        if (!entry.isFile()) continue;
        const QString name = entry.fileName();
        // count grows only for real files and restarts on each call, so each kind gets its own
        // nine.
        ++count;
        auto* row = new FileRow(list_, name, protectedFiles);
        // count starts at 1 here, so files 1 to 9 are tested now and the 10th onward are queued.
        const bool now = count < 10; // the first nine of each kind at once
        if (protectedFiles)
            TestCryptoFile(folder, row, now);
        else
            TestNormalFile(folder, row, now);
        if (!now) untested_.push_back(row);
    }
}

void ConfigFileList::TestCryptoFile(const QString& folder, FileRow* row, bool now) {
    row->setIcon(kKindCol, QIcon(pictures_[kKeyPicture]));
    // tested 0 marks an examined row and -1 one queued for the timer.
    row->tested = 0;
    if (!now) {
        row->tested = -1;
        row->setText(kAliasCol, kAliasPlaceholder);
        row->setText(kIdentCol, kIdentPlaceholder);
        return;
    }
    const auto bytes = ReadFileBytes(PathFromQ(QDir(folder).filePath(row->name)), kHeaderBytes);
    if (!bytes) {
        // Gone or locked since the folder was searched: said once, never tried again.
        row->alias.clear();
        row->ident.clear();
        row->setText(kAliasCol, QFromUtf8("<нет доступа>"));
        row->setText(kIdentCol, QString());
        return;
    }
    // The header comes from up to kHeaderBytes bytes; alias and ident are kept unconverted for
    // sorting and shown through QFromCp1251.
    const CryptoHeader header = ReadCryptoHeader(*bytes);
    row->alias = header.alias;
    row->ident = FormatIdentifier(header.ident);
    row->setText(kAliasCol, QFromCp1251(row->alias));
    row->setText(kIdentCol, QFromCp1251(row->ident));
}

void ConfigFileList::TestNormalFile(const QString& folder, FileRow* row, bool now) {
    row->setIcon(kKindCol, QIcon(pictures_[kPlainPicture]));
    row->tested = 0;
    if (!now) {
        row->tested = -1;
        row->setText(kAliasCol, kAliasPlaceholder);
        row->setText(kIdentCol, kIdentPlaceholder);
        return;
    }
    // A plain file is only checked by the host; its alias and ident stay empty.
    const bool readable = host_.TestPlainFile(QDir(folder).filePath(row->name));
    row->setText(kAliasCol, readable ? QString() : QFromUtf8("<нет доступа>"));
    row->setText(kIdentCol, QString());
}

void ConfigFileList::TimerTestListConfigTimer() {
    const QString folder = Folder();
    QElapsedTimer clock;
    clock.start();
    // The loop runs at least one row per tick even if the budget is already spent, then more while
    // the elapsed time stays under tickBudget_. With a 20 ms budget and 8 ms per row, three rows
    // are tested (8, 16, 24 ms).
    do {
        if (untested_.empty()) break;
        FileRow* row = untested_.front();
        untested_.pop_front();
        if (row->isProtected)
            TestCryptoFile(folder, row, true);
        else
            TestNormalFile(folder, row, true);
    } while (std::chrono::nanoseconds(clock.nsecsElapsed()) < tickBudget_);
    // Once the queue is empty, the timer stops and the label takes the palette's link colour.
    if (untested_.empty()) {
        timer_->stop();
        QPalette p = position_->palette();
        p.setColor(QPalette::WindowText, p.color(QPalette::Link));
        position_->setPalette(p);
    }
}

void ConfigFileList::ListFileConfigColumnClick(int column) {
    sortDirection_ = -sortDirection_; // so the program's first click sorts downwards
    list_->sortItems(column, sortDirection_ > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    for (int c = 0; c < list_->columnCount(); ++c) {
        const int picture =
            c != column ? kUnsorted : (sortDirection_ > 0 ? kSortedUp : kSortedDown);
        list_->headerItem()->setIcon(c, QIcon(pictures_[static_cast<size_t>(picture)]));
    }
    ShowPosition();
}

void ConfigFileList::ShowPosition() {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    // The 1-based place of the selected row in the current order, 0 with none; an empty list reads
    // "0 из 0".
    const int at = selected.isEmpty() ? 0 : list_->indexOfTopLevelItem(selected.front()) + 1;
    const QString text =
        QString::number(at) + QFromUtf8(" из ") + QString::number(list_->topLevelItemCount());
    // Smaller for long counts, so that "1004 из 1004" stays between its buttons.
    QFont font = position_->font();
    // Starts at 27 pixels and shrinks one pixel at a time until the text fits the label; if
    // nothing fits, the font stays at 11.
    for (int size = kPositionPixels; size > 10; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= position_->width()) break;
    }
    position_->setFont(font);
    position_->setText(text);
    openButton_->setEnabled(!selected.isEmpty());
}

void ConfigFileList::OpenSelected() {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) return;
    const auto* row = static_cast<FileRow*>(selected.front());
    const QString path = QDir(Folder()).filePath(row->name);
    if (row->isProtected) {
        // The key starts as the last one typed at the file prompt; the loader may replace it.
        std::string key = host_.LastFileKey();
        SetFocusColor(list_, false); // the list steps back while the prompt stands over it
        const bool read = host_.LoadProtectedFile(path, key);
        SetFocusColor(list_, true);
        if (!read) return; // the list stays as it is
        // A protected file opened from the list gets the Device status, a plain one Saved.
        host_.ShowOpened(path, StatusKind::Device);
    } else {
        if (!host_.LoadPlainFile(path)) return; // said by the open; the list stays open
        host_.ShowOpened(path, StatusKind::Saved);
    }
    // The list hides only after a file loaded; a failure leaves it open for another choice.
    Leave();
}

void ConfigFileList::Leave() {
    list_->hide();
    host_.ButtonVisible(true);
}

void ConfigFileList::B_CancelOpenListClick() {
    Leave();
}

void ConfigFileList::B_OpenDirectlyClick() {
    Leave();
    // The list is hidden before the file dialog opens and stays hidden whether or not a file is
    // chosen.
    host_.OpenFileDirectly();
}

bool ConfigFileList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            OpenSelected(); // ListFileConfigKeyPress
            // Consumed, so the tree does not handle the key as well.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            B_CancelOpenListClick();
            return true;
        }
    }
    // Other events and other keys go on to the tree.
    return false;
}

} // namespace travo
