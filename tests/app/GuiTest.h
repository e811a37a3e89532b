#pragma once
// What the editor's GUI tests share: a fixed environment, a window started in a
// folder of its own, and a way to answer the modal dialogs it shows.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "QtSettingsStore.h"
#include "TempDir.h"
#include "editor/MainForm.h"
#include "widgets/StringGrid.h"

class QComboBox;
class QLineEdit;

namespace travo::test {

// Style, font, locale and settings isolation, once per test program.
void SetUpGuiTests();

// A file's bytes, or "<missing>" when it cannot be read.
QByteArray ReadBytes(const QString& path);

// Runs answer on the next modal dialog as soon as it is shown.
void WhenModal(std::function<void(QDialog*)> answer);
// Answers still waiting for their dialog; a test's cleanup drops them, so that a
// dialog that never came fails that test and not the next one.
int DropPendingAnswers();

// Mouse input as the window system delivers it: to the top-level window, which
// hands it to the widget under the pointer. pos is in target's coordinates.
void Click(QWidget* target, QPoint pos);
void DoubleClick(QWidget* target, QPoint pos);
// Turns the wheel by notches (positive: away from the user, which scrolls up).
void Wheel(QWidget* target, QPoint pos, int notches);

// Clicks a cell of a grid on show, then presses Enter on it: the cell's editor
// opens, and gets the focus, as when the installer does it.
QWidget* OpenCell(StringGrid* grid, int col, int row);
// In a drop-down list that is open, clicks the item at index.
void ChooseItem(QComboBox* combo, int index);
// The pixels of a grid's cell as they are on screen.
QImage CellImage(StringGrid* grid, int col, int row);
// Pixels of a colour class in an image: red ink, dark ink.
int RedPixels(const QImage& image);
int DarkPixels(const QImage& image);

// Pastes text into an edit box from the clipboard, as its context menu does.
void Paste(QLineEdit* edit, const QString& text);

// Types text into the focused widget key by key; Cyrillic included.
void Type(QWidget* target, const QString& text);
void Key(QWidget* target, Qt::Key key, const QString& text = {});

template <typename T> T* Find(QWidget* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
}

// The open and save dialogs as a test answers them: each request is kept, each
// answer taken from the queue (an empty one, or none left: cancelled).
class ScriptedFiles : public FileChooser {
public:
    std::optional<QString> Open(const FileRequest& request) override;
    std::optional<QString> Save(const FileRequest& request) override;
    QStringList answers;
    std::vector<FileRequest> requests;

private:
    std::optional<QString> Next(const FileRequest& request);
};

// The drives a test gives.
class FakeDrives : public DriveList {
public:
    std::vector<Drive> Drives() override { return drives; }
    std::vector<Drive> drives;
};

// A main window over a temporary folder, with its settings in an INI file there,
// its file dialogs and drives answered by the test, the panel's backups in a folder
// of the temporary folder and a clock that stands still.
class EditorHarness {
public:
    EditorHarness();
    ScriptedFiles& Files() { return *files_; }
    FakeDrives& Drives() { return *drives_; }
    QString BackupFolder() const { return Path("backups"); }
    static QDateTime Now() { return QDateTime(QDate(2026, 12, 11), QTime(19, 5, 42)); }
    // Starts the window with a command line and waits until its start-up is done.
    bool Start(QStringList arguments = {});
    TForm2& Window() { return *window_; }
    AppState& State() { return state_; }
    const TempDir& Dir() const { return dir_; }
    QString Path(const QString& name) const;
    QString Write(const QString& name, const std::string& bytes) const;

private:
    TempDir dir_;
    AppState state_;
    ScriptedFiles* files_;
    FakeDrives* drives_;
    std::unique_ptr<TForm2> window_;
};

} // namespace travo::test
