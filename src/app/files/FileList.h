#pragma once
// The list of the save folder's configurations: plain and protected files with the
// alias and identifier of the protected ones, filled in the background, sortable,
// and opened by a double click, Enter or "Открыть файл".
#include <QObject>
#include <QPixmap>
#include <QTreeWidgetItem>
#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "files/FileCommands.h"

class QLabel;
class QPushButton;
class QTimer;

namespace travo {

// One file of the list: its name, whether it is protected, whether it was looked at,
// and what was read of it, as the Windows-1251 bytes the sorting compares.
class FileRow : public QTreeWidgetItem {
public:
    FileRow(QTreeWidget* list, const QString& name, bool isProtected);
    QString name;
    bool isProtected;
    int tested = -1; // -1 while the cells hold placeholders, 0 once the file was looked at
    std::string alias, ident;
    // The order of the column the list is sorted by, in ascending terms.
    bool operator<(const QTreeWidgetItem& other) const override;
};

// What the list needs of the main window beside the file operations'.
class FileListHost : public FileHost {
public:
    // Between the editor (true) and the list's buttons (false).
    virtual void ButtonVisible(bool show) = 0;
    // Reads a plain file for the list, into the spare configuration only; false when
    // it cannot be read.
    virtual bool TestPlainFile(const QString& path) = 0;
    // The key last confirmed in the key prompt.
    virtual std::string LastFileKey() const = 0;
    virtual void OpenFileDirectly() = 0;
};

class ConfigFileList : public QObject {
    Q_OBJECT
public:
    ConfigFileList(FileListHost& host, QTreeWidget* list, QLabel* position, QPushButton* openButton,
                   QTimer* timer);

    // B_OpenClick in list mode: the list of the save folder in place of the pages.
    void Enter();

    void OpenFileList();
    void FindFileList(const QString& folder, bool protectedFiles);
    // Fill one row; with now false only its placeholders and its untested mark.
    void TestCryptoFile(const QString& folder, FileRow* row, bool now);
    void TestNormalFile(const QString& folder, FileRow* row, bool now);
    void TimerTestListConfigTimer();
    void ListFileConfigColumnClick(int column);
    // The selected row into the editor (ListFileConfigDblClick, Enter, "Открыть файл").
    void OpenSelected();
    void B_CancelOpenListClick();
    void B_OpenDirectlyClick();

    int SortDirection() const { return sortDirection_; }
    // How long one tick may read files before it gives the window back; it reads
    // one at least.
    void SetTickBudget(std::chrono::nanoseconds budget) { tickBudget_ = budget; }
    // The rows' pictures and the columns': see FileListPictures.
    static constexpr int kPlainPicture = 0, kKeyPicture = 1, kUnsorted = 2, kSortedUp = 3,
                         kSortedDown = 4;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPosition();
    void Leave();
    QString Folder() const;

    FileListHost& host_;
    QTreeWidget* list_;
    QLabel* position_;
    QPushButton* openButton_;
    QTimer* timer_;
    std::vector<QPixmap> pictures_;
    int sortDirection_ = +1; // one for every column, kept for the run
    // Rows still showing placeholders, in the order they were listed: sorting the
    // list does not change which is read next.
    std::deque<FileRow*> untested_;
    std::chrono::nanoseconds tickBudget_ = std::chrono::milliseconds(4);
};

} // namespace travo
