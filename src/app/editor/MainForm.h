#pragma once
// The main window: the page control with the editor's pages, the button bar, the
// status line, and the frame operations every page relies on.
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "Drives.h"
#include "dialogs/Dialogs.h"
#include "editor/EditHistory.h"
#include "editor/StatusLine.h"
#include "files/FileChooser.h"
#include "files/FileCommands.h"
#include "files/FileList.h"
#include "files/Settings.h"
#include "model/Device.h"
#include "pages/EditorFrame.h"
#include "pages/EditorPage.h"
#include "print/PrintCommand.h"
#include "widgets/Look.h"

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace travo {

class GridEditors;
class UsersCsvCommand;
class BackupsCommand;
class HintHook;
class PictureButton;

// What lives as long as the program: settings, the two configurations, and the
// program's ways to the outside, which tests replace (the window makes the real
// ones for those left empty).
struct AppState {
    TParamWork settings;
    std::unique_ptr<SettingsStore> store;
    T_Command_DEVICE working;
    T_Command_DEVICE spare;
    std::unique_ptr<DriveList> drives;
    std::unique_ptr<FileChooser> files;
    std::unique_ptr<PrintDialogs> print;
    QString backupFolder; // the panel's replaced config.ini files
    FileCommands::Clock clock;
};

// The main window's buttons by Tag: the Tag picks the caption and the picture.
enum MainButtonTag : int {
    kTagOpen = 1,
    kTagPrint = 2,
    kTagToDevice = 3,
    kTagSave = 4,
    kTagDefault = 6,
    kTagConfig = 7,
    kTagCancelList = 8,
    kTagOpenList = 9,
    kTagOpenDirectly = 10,
};

class TForm2 : public QWidget, public EditorFrame, public FileListHost, public EditHistoryHost {
    Q_OBJECT
public:
    // arguments: the command line without the program; folder: where ".\config.ini" is looked for.
    TForm2(AppState& state, QStringList arguments, QString folder);
    ~TForm2() override;

    // EditorFrame
    T_Command_DEVICE& Working() override { return state_.working; }
    GridEditors& Grids() override { return *grids_; }
    const Dialogs& GetDialogs() const override { return dialogs_; }
    HintHook& Hints() { return *hintHook_; }
    // The text page's text: the file read last, as its bytes.
    const std::string& MemoBytes() const { return memo_; }
    void Track(QWidget* control, const EditorPage& page) override;
    void GotoItem(QWidget* page, QWidget* control) override;
    bool RunChecks(Page page, const std::function<void()>& redraw) override;
    void ShowWarningTip(QWidget* tip) override;

    // FileHost
    const TParamWork& CurrentSettings() const override { return state_.settings; }
    bool LoadPlainFile(const QString& path) override;
    bool LoadProtectedFile(const QString& path, std::string& key) override;
    void ShowOpened(const QString& path, StatusKind kind) override;
    bool CodesShown() const override;
    void ConfigurationStored() override;
    // FileListHost
    void ButtonVisible(bool show) override;
    bool TestPlainFile(const QString& path) override;
    std::string LastFileKey() const override;
    void OpenFileDirectly() override { files_->OpenFileDirectly(); }

    // The button bar.
    void B_OpenClick();
    void B_ConfigClick();
    FileCommands& Files() { return *files_; }
    ConfigFileList& FileList() { return *fileList_; }
    PrintCommand& Printing() { return *print_; }

    // Frame operations.
    void FormShow();
    // The status line: what is loaded, red with "(только чтение)" for an armed panel's file.
    void FormatStaticTextStatus(const QString& fileName, StatusKind kind, const QString& ident,
                                const QString& date);
    void LoadFormFromFile(T_Command_DEVICE& device, const std::string& key);
    void Redraw_All() override;
    // EditHistoryHost
    void StoreFields() override;
    std::string StoredText() const override;
    void ShowControl(QWidget* control) override;
    EditOrigin Origin() const override;
    void ShowFileKey() override;
    bool OpenedProtected() const override { return openedProtected_; }
    void ShowOrigin(const EditOrigin& origin) override;
    EditHistory& History() { return *history_; }
    void UnLoad_All() override;
    bool Check_All(bool flag) override;
    void B_DefaultClick();
    bool CryptoLoadFromFile(const QString& fileName, std::string& key);
    // Reads a plain file's lines into the text page; false when it cannot be read.
    bool LoadLinesToMemo(const QString& fileName);
    // The same for a file the installer opens: says why it is not taken (too large,
    // unreadable) and asks before taking one that holds no configuration.
    bool OpenPlainFile(const QString& path);

    // A page by its class, for whoever needs its controls.
    template <typename P> P& PageOf() const {
        for (const auto& page : pages_) {
            if (auto* p = dynamic_cast<P*>(page.get())) return *p;
        }
        std::abort(); // every page class has its entry in the table
    }
    EditorPage& PageById(Page id) const;
    // The widget a fault's field names; null for a field of no page.
    QWidget* FieldControl(Field field) const;

    QTabWidget* PagesParam;
    QWidget* Tab_Common;
    QWidget* Tab_Mode;
    QWidget* Tab_Indic;
    QWidget* Tab_Parts;
    QWidget* Tab_Shleifs;
    QWidget* Tab_Rele;
    QWidget* Tab_Keys;
    QWidget* TabDebug;
    QPlainTextEdit* Memo1;
    QLabel* StaticTextStatus;
    PictureButton* B_Open;
    PictureButton* B_Print;
    PictureButton* B_SaveToDevice;
    PictureButton* B_Save;
    PictureButton* B_Default;
    PictureButton* B_Config;
    QTreeWidget* ListFileConfig;
    PictureButton* B_CancelOpenList;
    PictureButton* B_OpenLIst;
    QLabel* LabelPozList;
    PictureButton* B_OpenDirectly;
    QTimer* TimerTestListConfig;
    QTimer* T_HideToolTip;

Q_SIGNALS:
    // FormShow has opened the start-up file (or the defaults).
    void startupDone();

protected:
    void showEvent(QShowEvent* e) override;
    // Closing with unsaved edits asks first.
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    void CreateFrame();
    void CreatePages();
    void CreateDialogs();
    PictureButton* Button(const char* name, int tag, QRect geometry);
    void PageShown(QWidget* page);
    // The focus on the page in front, not on a button of the bar.
    void FocusPage();
    void GotoField(const FocusTarget& target);
    void T_HideToolTipTimer();
    void SetMemo(std::string bytes);
    // The status line, the caption (with name) and the pages after a file at path was read.
    void ShowLoaded(const QString& path, const QString& name, StatusKind kind);
    // The status line and the caption of the default configuration.
    void ShowDefaults();
    // An armed panel's file: the notice, and no "В устройство...".
    void ShowArmedState(bool armed);
    // "Записать" hidden and disabled for an armed panel's file.
    void ShowWriteButton(bool armed);
    void ShowMemo();
    static QString CaptionPrefix();

    AppState& state_;
    QStringList arguments_;
    QString folder_;
    Dialogs dialogs_;
    std::unique_ptr<GridEditors> grids_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<UsersCsvCommand> usersCsv_;
    std::unique_ptr<BackupsCommand> backups_;
    ConfigFileList* fileList_ = nullptr;
    std::unique_ptr<PrintCommand> print_;
    HintHook* hintHook_ = nullptr;
    EditHistory* history_ = nullptr;
    std::vector<std::unique_ptr<EditorPage>> pages_;
    FaceSource IL_Buttons; // pictures and captions of the main window's buttons
    std::map<Page, QPointer<QWidget>> focusSlots_;
    std::string memo_;
    // The configuration's text as last loaded, saved or written, to tell unsaved edits.
    std::string storedText_;
    bool openedProtected_ = false; // the configuration came from a protected file
    // Asks what to do with unsaved edits; true when the caller may let them go.
    bool MayDiscardEdits();
    bool memoShown_ = true;
    QPointer<QWidget> warningTip_;
    bool shownOnce_ = false;
};

} // namespace travo
