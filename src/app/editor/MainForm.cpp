/*
 * Holds the editor's main window: the tab pages built from the page table, the command buttons,
 * the file-list view that can take the pages' place, and the dialogs. The constructor creates them
 * in that order. Once the window is placed on screen, FormShow reads the start-up file, plain or
 * protected, into memo_ and parses it into the working configuration. Pages are reached through
 * loops over pages_ in table order, or in the rules' unload and validation orders. Unsaved edits
 * are found by comparing StoredText with storedText_, which is taken after each load.
 */
#include "editor/MainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include "QtText.h"
#include "WindowFrame.h"
#include "crypto/CryptoAttempt.h"
#include "dialogs/FormBackupQuestion.h"
#include "dialogs/FormBackups.h"
#include "dialogs/FormChanges.h"
#include "dialogs/FormConfig.h"
#include "dialogs/FormError.h"
#include "dialogs/FormLogicalDisks.h"
#include "dialogs/FormOk.h"
#include "dialogs/FormPathTree.h"
#include "dialogs/FormSaveQuestion.h"
#include "dialogs/FormSetKeyFile.h"
#include "editor/ValidationRun.h"
#include "files/BackupsCommand.h"
#include "files/ConfigLoad.h"
#include "files/FileBytes.h"
#include "files/FileMessages.h"
#include "files/UsersCsvCommand.h"
#include "pages/PageCommon.h"
#include "pages/PageIndic.h"
#include "pages/PageKeys.h"
#include "pages/PageMode.h"
#include "pages/PageParts.h"
#include "pages/PageRele.h"
#include "pages/PageShleifs.h"
#include "pages/UserSearch.h"
#include "rules/TypeRules.h"
#include "text/ConfigWriter.h"
#include "text/TextLines.h"
#include "widgets/ButtonPictures.h"
#include "widgets/GridEditors.h"
#include "widgets/Help.h"
#include "widgets/HintHook.h"
#include "widgets/RowList.h"
#include "widgets/StringGrid.h"

namespace travo {
namespace {

constexpr int kPasswordRowEnd = 140;

// The error dialog for the attempt loop's codes 1 and 2.
class CryptoErrors : public CryptoErrorReport {
public:
    // Turns a code from the attempt loop into its message pair, read as Windows-1251, and shows it
    // in the shared error dialog.
    explicit CryptoErrors(const Dialogs& d) : dialogs_(d) {}
    void ShowCryptoError(int code) override {
        const CryptoMessage m = CryptoErrorMessage(code);
        dialogs_.error->SetMessages(QFromCp1251(m.message), QFromCp1251(m.recommendation), false,
                                    true);
        dialogs_.Show(*dialogs_.error);
    }

private:
    const Dialogs& dialogs_;
};

// lock.txt beside the file: the panel it came from is armed.
bool PanelArmedAt(const QString& fileName) {
    // An empty name is never armed. Otherwise only the presence of lock.txt in the file's folder
    // counts, not what it holds.
    return !fileName.isEmpty() &&
           QFileInfo::exists(QFileInfo(fileName).dir().filePath(QStringLiteral("lock.txt")));
}

// The file's last-modified date, formatted by StatusDate in the default locale for the status
// line.
QString ShortDate(const QString& fileName) {
    return StatusDate(QFileInfo(fileName).lastModified().date(), QLocale());
}

// The class of each page; the tabs, their captions and the pages' orders come from
// the page table of the rules. A member names the tab where older code reaches it.
using PageFactory = std::unique_ptr<EditorPage> (*)(EditorFrame&, QWidget*);
template <typename P> std::unique_ptr<EditorPage> Make(EditorFrame& frame, QWidget* tab) {
    return std::make_unique<P>(frame, tab);
}
// One row of kPageClasses: the page's id, its factory, and the TForm2 member that receives its tab
// widget.
struct PageClass {
    Page page;
    PageFactory make;
    QWidget* TForm2::*tab = nullptr;
};
const PageClass kPageClasses[] = {
    {Page::Common, Make<PageCommon>, &TForm2::Tab_Common},
    {Page::Mode, Make<PageMode>, &TForm2::Tab_Mode},
    {Page::Indic, Make<PageIndic>, &TForm2::Tab_Indic},
    {Page::Parts, Make<PageParts>, &TForm2::Tab_Parts},
    {Page::Shleifs, Make<PageShleifs>, &TForm2::Tab_Shleifs},
    {Page::Rele, Make<PageRele>, &TForm2::Tab_Rele},
    {Page::Keys, Make<PageKeys>, &TForm2::Tab_Keys},
};
static_assert(std::size(kPageClasses) == kPageCount, "every page has its class");

// Runs then once the window is exposed (the window manager has placed it), or after
// a second at the latest, so that start-up never waits for a window kept hidden.
class PlacedWatcher : public QObject {
public:
    // The watcher is a child of the window, so it is deleted with the window if neither trigger
    // fires. The one-second timer is the fallback, and an already exposed window is handled on the
    // next turn of the event loop.
    PlacedWatcher(QWindow* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { Fire(); });
        if (window->isExposed()) QTimer::singleShot(0, this, [this] { Fire(); });
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Only an Expose that leaves the window exposed counts, and the event is never consumed.
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QTimer::singleShot(0, this, [this] { Fire(); });
        return false;
    }

private:
    // then_ is cleared before it runs, so whichever of the two triggers comes second finds nothing
    // to do. The watcher is deleted later, after then has returned.
    void Fire() {
        if (!then_) return;
        auto then = std::move(then_);
        then_ = nullptr;
        deleteLater();
        then();
    }
    std::function<void()> then_;
};

void WhenPlaced(QWindow* window, std::function<void()> then) {
    // Ownership passes to the window through the QObject parent.
    new PlacedWatcher(window, std::move(then));
}

} // namespace

// The title flags include minimise and close but no maximise box.
TForm2::TForm2(AppState& state, QStringList arguments, QString folder)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      state_(state), arguments_(std::move(arguments)), folder_(std::move(folder)) {
    setObjectName("TForm2");
    setFixedSize(792, 556);
    AskFixedFrame(winId(), true);    // a window of fixed size has nothing to maximise
    setWindowTitle(CaptionPrefix()); // and no program name while a dialog stands over it at start
    // The frame and tabs come first, then the pages and the history, then the dialogs and
    // commands. CreateDialogs reaches PageKeys and history_, so it must follow FormCreate.
    CreateFrame();
    FormCreate();
    CreateDialogs();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres the window on the primary screen's available area. With 1920 by 1040 available
        // from the origin, that area's centre (959, 519) minus the window's centre (395, 277)
        // gives (564, 242).
        move(screen->availableGeometry().center() - rect().center());
    }
    // Faces at once: a key prompt at start stands over the window for a while.
    PaintFormButtons(this);
}

TForm2::~TForm2() {
    // The focus leaving the window as it closes is no edit; the pages are gone by then.
    grids_->SetAfterExit({});
    delete history_;
}

void TForm2::CreateDialogs() {
    // Services already set in state_ are kept. Only missing ones get the defaults, and the clock
    // defaults to the current time.
    if (!state_.drives) state_.drives = SystemDrives();
    if (!state_.files) state_.files = std::make_unique<QtFileChooser>(this);
    if (!state_.print) state_.print = std::make_unique<QtPrintDialogs>(this);
    if (state_.backupFolder.isEmpty())
        state_.backupFolder = QFromPath(ProgramDataFolder() / "backups");
    if (!state_.clock) state_.clock = [] { return QDateTime::currentDateTime(); };
    // Created once, after the window, so that they stand over it; in the order of start-up.
    dialogs_.disks = new TFormLogicalDisks(this, *state_.drives);
    dialogs_.error = new TFormErrorMessage(this);
    dialogs_.ok = new TFormOkMessage(this);
    dialogs_.config =
        new TDialogConfig(this, [this](bool shown) { hintHook_->SetHintsShown(shown); });
    dialogs_.keyPrompt = new TFormDialogSetKeyConfig(this);
    dialogs_.pathTree = new TFormSelectPathTree(this, *state_.drives);
    dialogs_.changes = new TFormChanges(this, "TFormChanges", "Записать");
    dialogs_.usersImport = new TFormChanges(this, "TFormUsersImport", "Применить");
    dialogs_.saveQuestion = new TFormSaveQuestion(this);
    dialogs_.backupQuestion = new TFormBackupQuestion(this);
    dialogs_.backups = new TFormBackups(this);
    dialogs_.backupChanges = new TFormChanges(this, "TFormBackupChanges", "Открыть");
    // The folder chooser starts the tree at the current path and returns nothing unless the tree
    // dialog ends with mrOk.
    dialogs_.config->SetFolderChooser([this](const QString& current) -> std::optional<QString> {
        dialogs_.pathTree->SelectedPath = current;
        if (dialogs_.Show(*dialogs_.pathTree) != mrOk) return std::nullopt;
        return dialogs_.pathTree->SelectedPath;
    });
    files_ = std::make_unique<FileCommands>(*this, *state_.files, *dialogs_.disks, *state_.drives,
                                            state_.backupFolder, state_.clock);
    backups_ = std::make_unique<BackupsCommand>(*this, *files_, state_.backupFolder,
                                                [this] { return MayDiscardEdits(); });
    usersCsv_ = std::make_unique<UsersCsvCommand>(
        *state_.files, dialogs_, state_.working, [this] { return CodesShown(); },
        [this] {
            Redraw_All();
            history_->Checkpoint(PageOf<PageKeys>().SG_Keys); // the whole table, one step
        });
    PageKeys& keys = PageOf<PageKeys>();
    connect(keys.B_Keys_Export, &QPushButton::clicked, this, [this] { usersCsv_->Export(); });
    connect(keys.B_Keys_Import, &QPushButton::clicked, this, [this] { usersCsv_->Import(); });
    // Finding a user, from any page.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        PageKeys& page = PageOf<PageKeys>();
        if (!PagesParam->isVisible()) return; // the file list stands in the pages' place
        GotoItem(page.Tab(), page.Search->E_Keys_Find);
        page.Search->E_Keys_Find->selectAll();
    });
    print_ = std::make_unique<PrintCommand>(
        state_.working, [this] { UnLoad_All(); }, [this] { return CodesShown(); }, dialogs_,
        *state_.print, *state_.files, state_.clock);
    fileList_ =
        new ConfigFileList(*this, ListFileConfig, LabelPozList, B_OpenLIst, TimerTestListConfig);
    connect(B_CancelOpenList, &QPushButton::clicked, this,
            [this] { fileList_->B_CancelOpenListClick(); });
    connect(B_OpenLIst, &QPushButton::clicked, this, [this] { fileList_->OpenSelected(); });
    connect(B_OpenDirectly, &QPushButton::clicked, this,
            [this] { fileList_->B_OpenDirectlyClick(); });
}

void TForm2::B_OpenClick() {
    // Unsaved edits are settled first. A cancelled question or a failed save opens nothing.
    if (!MayDiscardEdits()) return;
    if (state_.settings.ListModeOpenSave)
        fileList_->Enter();
    else
        files_->OpenFileDirectly();
}

bool TForm2::TestPlainFile(const QString& path) {
    // Fails when the file cannot be read whole within kConfigReadLimit. On success, memo_ is
    // replaced by the file's text.
    if (!LoadLinesToMemo(path)) return false;
    // Into the spare configuration only: the working one and the pages, with what
    // the installer typed and has not yet stored, stay as they are.
    LoadConfigText(state_.spare, memo_);
    return true;
}

std::string TForm2::LastFileKey() const {
    return dialogs_.keyPrompt->LastFileKey();
}

void TForm2::B_ConfigClick() {
    dialogs_.config->SetSettings(state_.settings);
    const int result = dialogs_.Show(*dialogs_.config);
    // The settings dialog ends with kShowBackups when the backups view is asked for. Any other
    // result but mrOk discards the edited settings.
    if (result == TDialogConfig::kShowBackups) return backups_->Show();
    if (result != mrOk) return;
    state_.settings = dialogs_.config->Settings();
    // The hints follow the new settings even when they cannot be saved. The error appears when
    // there is no store or when saving fails.
    hintHook_->SetHintsShown(!state_.settings.HideHint);
    if (state_.store && SaveSettings(*state_.store, state_.settings)) return;
    dialogs_.error->SetMessages(
        QFromUtf8("Ошибка записи параметров работы - параметры не сохранены"),
        QFromUtf8("Проверьте права на запись параметров программы"), false, true);
    dialogs_.Show(*dialogs_.error);
}

bool TForm2::CodesShown() const {
    return PageOf<PageKeys>().ShowCodes();
}

std::string TForm2::StoredText() const {
    // What the unload would store, worked out on a copy: the pages keep showing the
    // configuration as it was read.
    T_Command_DEVICE stored = state_.working;
    ApplyUnloadRules(stored);
    return WriteConfigText(stored);
}

void TForm2::ConfigurationStored() {
    storedText_ = StoredText();
}

bool TForm2::MayDiscardEdits() {
    // The pages' typed values are unloaded first, so they take part in the comparison. Equal text
    // needs no question. mrOk saves and returns the save's outcome, mrNo drops the edits, and
    // mrCancel or any other result keeps them.
    UnLoad_All();
    if (StoredText() == storedText_) return true;
    switch (dialogs_.Show(*dialogs_.saveQuestion)) {
    case mrOk: return files_->B_SaveClick(); // a cancelled or refused save keeps the edits
    case mrNo: return true;
    default: return false;
    }
}

void TForm2::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps the window open, with its edits, when the question is cancelled or
    // the save fails.
    if (MayDiscardEdits())
        e->accept();
    else
        e->ignore();
}

bool TForm2::LoadPlainFile(const QString& path) {
    if (!OpenPlainFile(path)) return false;
    // The key is empty because a plain file has none to carry over.
    LoadFormFromFile(state_.working, {});
    return true;
}

bool TForm2::OpenPlainFile(const QString& path) {
    WholeRead read = ReadWholeFile(PathFromQ(path), kConfigReadLimit);
    // Three outcomes: a file too large gets its own message, any other read failure gets the
    // generic open error, and text that HoldsConfiguration rejects is opened only if the installer
    // confirms.
    if (read.status == ReadStatus::TooLarge) {
        ShowFileError(dialogs_, "Файл слишком велик для конфигурации прибора",
                      "Конфигурация прибора занимает меньше 1 МБ: проверьте, тот ли это файл");
        return false;
    }
    if (read.status != ReadStatus::Read) {
        ShowOpenError(dialogs_);
        return false;
    }
    std::string text = JoinLines(SplitLines(read.bytes));
    // Any bytes read as a configuration (the defaults where nothing matches): what
    // sets nothing a configuration sets is asked about, not shown as one.
    if (!HoldsConfiguration(text)) {
        dialogs_.ok->SetMessages(
            QFromUtf8("Файл не похож на конфигурацию прибора"),
            QFromUtf8("Открыть его всё равно? Параметры, которых в нём нет, получат значения "
                      "по умолчанию"),
            true);
        if (dialogs_.Show(*dialogs_.ok) != mrOk) return false;
    }
    SetMemo(std::move(text));
    // A plain file clears the protected flag that Origin records.
    openedProtected_ = false;
    return true;
}

bool TForm2::LoadProtectedFile(const QString& path, std::string& key) {
    // The key, as CryptoLoadFromFile leaves it, is passed on to the load of the form.
    if (!CryptoLoadFromFile(path, key)) return false;
    LoadFormFromFile(state_.working, key);
    return true;
}

void TForm2::ShowOpened(const QString& path, StatusKind kind) {
    // The caption shows the path with native separators. The status line and the armed check use
    // the path as given.
    ShowLoaded(path, QDir::toNativeSeparators(path), kind);
}

void TForm2::ShowLoaded(const QString& path, const QString& name, StatusKind kind) {
    // The status line reads the version from the working configuration, so the file must already
    // be parsed. The unsaved-edits baseline and the history reset come after the redraw, so both
    // start from what the pages now show.
    FormatStaticTextStatus(path, kind, QFromCp1251(state_.working.GetVersion()), ShortDate(path));
    ShowArmedState(PanelArmedAt(path));
    setWindowTitle(CaptionPrefix() + name);
    Redraw_All();
    ConfigurationStored();
    history_->Reset(); // a file opened: nothing before it is undone
    PagesParam->hide();
    PagesParam->show();
}

void TForm2::ShowDefaults() {
    // Returns to the no-file state: the defaults' green status, the write button enabled, and the
    // caption with no name.
    openedProtected_ = false;
    FormatStaticTextStatus({}, StatusKind::Defaults, {}, {});
    ShowArmedState(false);
    setWindowTitle(CaptionPrefix());
}

PictureButton* TForm2::Button(const char* name, int tag, QRect geometry) {
    auto* b = new PictureButton(this, tag, true);
    b->setObjectName(name);
    b->setGeometry(geometry);
    // Every main button draws its face from IL_Buttons.
    b->SetFaceSource(IL_Buttons);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    return b;
}

void TForm2::CreateFrame() {
    IL_Buttons = MakeFaces(MainButtonPictures(),
                           {QFromUtf8("Открыть"), QFromUtf8("Печать"), QFromUtf8("В устройство..."),
                            QFromUtf8("Сохранить"), QString(), QFromUtf8("По-умолчанию"),
                            QFromUtf8("Настройки"), QFromUtf8("Отменить"),
                            QFromUtf8("Открыть файл"), QFromUtf8("Выбрать файл \"в ручную\"")});

    PagesParam = new QTabWidget(this);
    PagesParam->setObjectName("PagesParam");
    PagesParam->setGeometry(5, 0, 785, 473);
    // Hidden until FormShow has loaded a file or the defaults.
    PagesParam->hide();
    auto page = [this](const char* name, const char* caption) {
        auto* w = new QWidget;
        w->setObjectName(name);
        PagesParam->addTab(w, QFromUtf8(caption));
        return w;
    };
    // Tabs are added in the page table's order, and each kPageClasses member pointer receives its
    // page's tab. CreatePages later relies on a tab's index equalling its page id.
    for (const PageFacts& facts : PageTable()) {
        QWidget* tab = page(facts.objectName, facts.caption);
        for (const PageClass& c : kPageClasses) {
            if (c.page == facts.page && c.tab) this->*c.tab = tab;
        }
    }
    // The text tab comes after every page tab and stays hidden unless the program is started with
    // -debug.
    TabDebug = page("TabDebug", "Текст");
    PagesParam->setTabVisible(PagesParam->indexOf(TabDebug), false);

    auto* memoLabel = new QLabel(QFromUtf8("Текстовый файл конфигурации:"), TabDebug);
    memoLabel->setGeometry(8, 4, 400, 20);
    Memo1 = new QPlainTextEdit(TabDebug);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(8, 26, 761, 414);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(13);
    Memo1->setFont(mono);

    // Placed on Tab_Common, which the loop above has just assigned.
    StaticTextStatus = new QLabel(Tab_Common);
    StaticTextStatus->setObjectName("StaticTextStatus");
    StaticTextStatus->setGeometry(8, 3, 761, 25);
    StaticTextStatus->setFrameShape(QFrame::Panel);
    StaticTextStatus->setFrameShadow(QFrame::Sunken);
    StaticTextStatus->setAlignment(Qt::AlignCenter);
    QFont statusFont = StaticTextStatus->font();
    statusFont.setBold(true);
    statusFont.setPointSize(statusFont.pointSize() + 1);
    StaticTextStatus->setFont(statusFont);

    B_Open = Button("B_Open", kTagOpen, QRect(10, 486, 100, 67));
    B_Print = Button("B_Print", kTagPrint, QRect(115, 486, 100, 67));
    B_SaveToDevice = Button("B_SaveToDevice", kTagToDevice, QRect(220, 486, 130, 67));
    B_Save = Button("B_Save", kTagSave, QRect(355, 486, 100, 67));
    B_Default = Button("B_Default", kTagDefault, QRect(565, 486, 120, 67));
    B_Config = Button("B_Config", kTagConfig, QRect(690, 486, 100, 67));

    // The file list covers the pages' area, a little taller. It starts hidden, like the file-list
    // buttons below.
    ListFileConfig = new RowList(this);
    ListFileConfig->setObjectName("ListFileConfig");
    ListFileConfig->setGeometry(5, 0, 785, 481);
    ListFileConfig->setColumnCount(4);
    ListFileConfig->setHeaderLabels(
        {QString(), QFromUtf8("Псевдоним"), QFromUtf8("Идентификатор"), QFromUtf8("Файл")});
    ListFileConfig->setRootIsDecorated(false);
    ListFileConfig->hide();
    B_CancelOpenList = Button("B_CancelOpenList", kTagCancelList, QRect(16, 486, 137, 67));
    B_OpenLIst = Button("B_OpenLIst", kTagOpenList, QRect(167, 486, 170, 67));
    LabelPozList = new QLabel(QFromUtf8("0 из 0"), this);
    LabelPozList->setObjectName("LabelPozList");
    // Between "Открыть файл" and "Выбрать файл \"в ручную\"", never under them.
    LabelPozList->setGeometry(343, 517, 163, 33);
    LabelPozList->setAlignment(Qt::AlignCenter);
    QFont pozFont = LabelPozList->font();
    pozFont.setBold(true);
    pozFont.setPixelSize(27);
    LabelPozList->setFont(pozFont);
    B_OpenDirectly = Button("B_OpenDirectly", kTagOpenDirectly, QRect(512, 486, 275, 67));
    for (QWidget* w : std::initializer_list<QWidget*>{B_CancelOpenList, B_OpenLIst, LabelPozList,
                                                      B_OpenDirectly}) {
        w->hide();
    }

    TimerTestListConfig = new QTimer(this);
    TimerTestListConfig->setObjectName("TimerTestListConfig");
    // Back to back: each tick reads for a few milliseconds and then lets the window
    // breathe, so a folder of a thousand files is listed whole within a second.
    TimerTestListConfig->setInterval(0);
    T_HideToolTip = new QTimer(this);
    T_HideToolTip->setObjectName("T_HideToolTip");
    T_HideToolTip->setInterval(1800);

    connect(B_Default, &QPushButton::clicked, this, [this] { B_DefaultClick(); });
    connect(B_Open, &QPushButton::clicked, this, [this] { B_OpenClick(); });
    connect(B_Save, &QPushButton::clicked, this, [this] { files_->B_SaveClick(); });
    connect(B_SaveToDevice, &QPushButton::clicked, this, [this] { files_->B_SaveToDeviceClick(); });
    connect(B_Config, &QPushButton::clicked, this, [this] { B_ConfigClick(); });
    connect(B_Print, &QPushButton::clicked, this, [this] { print_->B_PrintClick(B_Print); });
    connect(T_HideToolTip, &QTimer::timeout, this, [this] { T_HideToolTipTimer(); });
    // The text tab is laid out only when it is chosen. Each page tab gets back the control last
    // focused on it.
    connect(PagesParam, &QTabWidget::currentChanged, this, [this](int index) {
        if (PagesParam->widget(index) == TabDebug) ShowMemo();
        PageShown(PagesParam->widget(index));
    });
}

void TForm2::FormCreate() {
    // Settings are read before the hint hook takes HideHint from them.
    if (state_.store) LoadSettings(*state_.store, state_.settings);
    grids_ = std::make_unique<GridEditors>(this);
    grids_->SetWarningTipHider([this] { T_HideToolTipTimer(); });
    hintHook_ = new HintHook(this, PagesParam);
    hintHook_->SetHintsShown(!state_.settings.HideHint);

    // The list's columns keep their widths: the installer cannot drag the borders.
    const int widths[] = {25, 140, 185, 780};
    for (int c = 0; c < 4; ++c) {
        ListFileConfig->header()->setSectionResizeMode(c, QHeaderView::Fixed);
        ListFileConfig->setColumnWidth(c, widths[c]);
    }
    ListFileConfig->header()->setSectionsMovable(false);

    SetHelpHint(B_Open, help::OpenButton);
    SetHelpHint(B_Print, help::PrintButton);
    SetHelpHint(B_SaveToDevice, help::ToDeviceButton);
    SetHelpHint(B_Save, help::SaveButton);
    SetHelpHint(B_Default, help::DefaultButton);
    SetHelpHint(B_Config, help::ConfigButton);
    SetHelpHint(ListFileConfig, help::FileList);

    CreatePages();
    // The mode tab is never shown. PageMode's MoveOnto is given the common tab instead.
    PagesParam->setTabVisible(PagesParam->indexOf(Tab_Mode), false);
    PageOf<PageMode>().MoveOnto(Tab_Common, kPasswordRowEnd);
    // The history is created after the pages, because it connects to the controls it finds on
    // them.
    history_ = new EditHistory(*this, *grids_, this, PagesParam);
    // Each time a grid's cell editor closes, a step is made at that grid.
    grids_->SetAfterExit([this](StringGrid* grid) { history_->Checkpoint(grid); });
}

void TForm2::CreatePages() {
    // The page id is used as the tab index, which holds because CreateFrame added the tabs in the
    // table's order. Every page object exists before any Create runs.
    for (const PageClass& c : kPageClasses) {
        QWidget* tab =
            PagesParam->widget(static_cast<int>(c.page)); // the tabs' order is the table's
        pages_.push_back(c.make(*this, tab));
    }
    for (const auto& page : pages_) page->Create();
}

EditorPage& TForm2::PageById(Page id) const {
    for (const auto& page : pages_) {
        if (page->Id() == id) return *page;
    }
    // Aborts instead of returning a dangling reference when an id has no page.
    std::abort(); // every page has its entry in the table
}

void TForm2::Track(QWidget* control, const EditorPage& page) {
    const Page id = page.Id();
    // Each control, when it takes the focus, becomes its page's remembered control, which
    // PageShown restores.
    TrackFocus(control, [this, control, id] { focusSlots_[id] = control; });
}

void TForm2::PageShown(QWidget* tab) {
    for (const auto& page : pages_) {
        if (page->Tab() != tab) continue;
        QPointer<QWidget>& slot = focusSlots_[page->Id()];
        if (!slot) return;
        // A remembered control that is now disabled or hidden is forgotten instead of focused. The
        // text tab matches no page and is left alone.
        if (slot->isEnabled() && slot->isVisibleTo(tab))
            slot->setFocus(Qt::OtherFocusReason);
        else
            slot = nullptr;
        return;
    }
}

void TForm2::FocusPage() {
    QWidget* tab = PagesParam->currentWidget();
    // The page's first control in the focus chain: a stray Enter then opens nothing.
    for (QWidget* w = tab->nextInFocusChain(); w && w != tab && w != this;
         w = w->nextInFocusChain()) {
        if (tab->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(tab) &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TForm2::GotoItem(QWidget* page, QWidget* control) {
    const int count = PagesParam->count();
    // Steps forward through the visible tabs, wrapping around, at most count times, so a target
    // that is hidden or absent ends the loop. Example: with 8 tabs, tab 1 hidden, the current tab
    // 0 and the target at 3, the steps go 0 to 2 to 3.
    for (int guard = 0; guard < count && PagesParam->currentWidget() != page; ++guard) {
        int next = PagesParam->currentIndex();
        do next = (next + 1) % count;
        while (!PagesParam->isTabVisible(next));
        PagesParam->setCurrentIndex(next);
    }
    // A null control only switches the page.
    if (control) control->setFocus(Qt::OtherFocusReason);
}

void TForm2::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only the first showing starts the start-up, so showing the window again after a minimise
    // loads nothing.
    if (shownOnce_) return;
    AskFixedFrame(winId(), true); // a window of fixed size has nothing to maximise
    shownOnce_ = true;
    // Once the window is on screen where the window manager put it, so that a dialog
    // at start (the key prompt, the armed notice) stands centred over it.
    WhenPlaced(windowHandle(), [this] { FormShow(); });
}

QString TForm2::CaptionPrefix() {
    return QFromUtf8("Конфигуратор ТРАВО \"Варнот 18кГц 4\" v.4.0.4.6   =>   ");
}

void TForm2::SetMemo(std::string bytes) {
    memo_ = std::move(bytes);
    // Setting memoShown_ to false marks Memo1 as out of date until ShowMemo lays it out.
    memoShown_ = false;
    // The text page shows the text read last; it is laid out when it can be seen,
    // so that the file list reading file after file pays nothing for it.
    if (PagesParam->currentWidget() == TabDebug) ShowMemo();
}

void TForm2::ShowMemo() {
    if (memoShown_) return;
    // memo_ holds Windows-1251 bytes, and its line ends become single newlines for the editor.
    QString view = QFromCp1251(memo_);
    view.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Memo1->setPlainText(view);
    memoShown_ = true;
}

bool TForm2::LoadLinesToMemo(const QString& fileName) {
    // A file over the limit (a device, an endless stream) is no configuration.
    const WholeRead read = ReadWholeFile(PathFromQ(fileName), kConfigReadLimit);
    // Any status but Read, including the size limit, fails with no message and leaves memo_
    // unchanged.
    if (read.status != ReadStatus::Read) return false;
    SetMemo(JoinLines(SplitLines(read.bytes)));
    return true;
}

void TForm2::FormShow() {
    // The working configuration starts from the defaults before anything is read.
    state_.working.Reset();
    ShowDefaults();
    QString file;
    // A first argument of -debug, in any letter case, shows the text tab and moves the file name
    // to the second argument: -DEBUG a.cry opens a.cry.
    if (!arguments_.isEmpty() && arguments_[0].compare(u"-debug", Qt::CaseInsensitive) == 0) {
        PagesParam->setTabVisible(PagesParam->indexOf(TabDebug), true);
        if (arguments_.size() > 1) file = arguments_[1];
    } else if (!arguments_.isEmpty()) {
        file = arguments_[0];
    }
    // Without a name, config.ini in the program folder is chosen if it exists; otherwise
    // config.cry is chosen, whether or not it exists.
    if (file.isEmpty()) {
        const QString ini = QDir(folder_).filePath(QStringLiteral("config.ini"));
        file = QDir::toNativeSeparators(QFileInfo::exists(ini) ? QStringLiteral("./config.ini")
                                                               : QStringLiteral("./config.cry"));
    }
    // Relative names are resolved against the program folder, not the current directory.
    const QString path = QDir::isAbsolutePath(file) ? file : QDir(folder_).filePath(file);
    // Anything of that name is tried, so that a folder or a pipe is refused in words.
    const bool exists = QFileInfo::exists(path);
    // Plain or protected is decided from the name as given.
    const bool isProtected = IsProtectedName(file);

    bool loaded = false;
    if (exists && !isProtected) {
        loaded = OpenPlainFile(path);
        if (loaded) LoadFormFromFile(state_.working, {});
    } else if (exists) {
        std::string key;
        loaded = CryptoLoadFromFile(path, key);
        if (loaded) LoadFormFromFile(state_.working, key);
    }
    if (loaded) {
        ShowLoaded(path, file, StatusKind::Saved);
    } else {
        // When the file is missing, unreadable, refused or cancelled, an empty text is parsed,
        // giving the defaults. That result becomes both the unsaved-edits baseline and the
        // history's starting point.
        SetMemo({});
        LoadFormFromFile(state_.working, {});
        ShowDefaults();
        ConfigurationStored();
        history_->Reset();
        PagesParam->show();
    }
    // The hint hook starts watching the whole application only here, after the start-up dialogs.
    qApp->installEventFilter(hintHook_);
    PaintFormButtons(this);
    FocusPage();
    Q_EMIT startupDone();
}

void TForm2::FormatStaticTextStatus(const QString& fileName, StatusKind kind, const QString& ident,
                                    const QString& date) {
    QString text = StatusText(kind, ident, date);
    QPalette p = StaticTextStatus->palette();
    // The status is red with the read-only suffix when lock.txt sits beside the file, and green
    // otherwise.
    if (PanelArmedAt(fileName)) {
        p.setColor(QPalette::WindowText, colors::Red);
        text += ReadOnlySuffix();
    } else {
        p.setColor(QPalette::WindowText, colors::Green);
    }
    StaticTextStatus->setPalette(p);
    StaticTextStatus->setText(text);
}

void TForm2::ShowArmedState(bool armed) {
    // An armed panel is reported in the error dialog before the write button is hidden.
    if (armed) {
        dialogs_.error->SetMessages(
            QFromUtf8("Прибор находится во взятом состоянии, редактирование параметров невозможно"),
            QFromUtf8("Для изменения параметров работы прибора необходимо снять его с охраны"),
            true, false);
        dialogs_.Show(*dialogs_.error);
    }
    ShowWriteButton(armed);
}

void TForm2::ShowWriteButton(bool armed) {
    B_SaveToDevice->setEnabled(!armed);
    // The write button is visible only while the pages' buttons are shown; B_Open is hidden in
    // file-list mode.
    B_SaveToDevice->setVisible(!armed && !B_Open->isHidden());
}

void TForm2::ShowFileKey() {
    ShowControl(PageOf<PageCommon>().E_Common_KEY);
}

EditOrigin TForm2::Origin() const {
    // The armed flag is read back from the write button being disabled, and the key from the key
    // prompt's field.
    return {StaticTextStatus->text(),
            StaticTextStatus->palette(),
            windowTitle(),
            !B_SaveToDevice->isEnabled(),
            dialogs_.keyPrompt->EditKEYConfig->text(),
            openedProtected_};
}

void TForm2::ShowOrigin(const EditOrigin& origin) {
    // Puts back each part that Origin recorded, including the write button's state.
    StaticTextStatus->setText(origin.status);
    StaticTextStatus->setPalette(origin.statusPalette);
    setWindowTitle(origin.title);
    ShowWriteButton(origin.armed);
    dialogs_.keyPrompt->EditKEYConfig->setText(origin.key);
    openedProtected_ = origin.protectedFile;
}

void TForm2::LoadFormFromFile(T_Command_DEVICE& device, const std::string& key) {
    // Parses memo_, the text read last, then applies ApplyKeyCarryOver with the given key (empty
    // for plain files and the defaults) before every page redraws.
    LoadConfigText(device, memo_);
    ApplyKeyCarryOver(device, key);
    Redraw_All();
}

void TForm2::Redraw_All() {
    for (const auto& page : pages_) page->Redraw();
}

void TForm2::StoreFields() {
    for (const auto& page : pages_) page->StoreFields();
}

void TForm2::ShowControl(QWidget* control) {
    for (const auto& page : pages_) {
        if (page->Tab()->isAncestorOf(control)) return GotoItem(page->Tab(), control);
    }
}

void TForm2::UnLoad_All() {
    // Pages unload in the rules' UnloadOrder, not in tab order.
    for (Page id : UnloadOrder()) PageById(id).UnLoad();
}

bool TForm2::Check_All(bool flag) {
    for (Page id : ValidationOrder()) {
        // Stops at the first page whose check fails.
        if (!PageById(id).Check(flag)) return false;
    }
    return true;
}

bool TForm2::RunChecks(Page page, const std::function<void()>& redraw) {
    // Field errors move the focus through GotoField. Each redraw requested from the error dialog
    // is followed by a checkpoint at the focused control.
    const ValidationContext context{dialogs_, state_.working,
                                    [this](const FocusTarget& t) { GotoField(t); }};
    // A default set from the error dialog is a step of its own.
    const auto redrawn = [this, &redraw] {
        if (redraw) redraw();
        history_->Checkpoint(QApplication::focusWidget());
    };
    return CheckPage(page, context, redrawn);
}

void TForm2::ShowWarningTip(QWidget* tip) {
    // One tip at a time: the timer hides whichever tip was shown last, two seconds after it
    // appeared.
    warningTip_ = tip;
    tip->show();
    tip->raise();
    T_HideToolTip->setInterval(2000);
    T_HideToolTip->start();
}

void TForm2::T_HideToolTipTimer() {
    // Also reached through the grid editors' tip hider, so it can run before the timer fires.
    T_HideToolTip->stop();
    if (warningTip_) warningTip_->hide();
}

QWidget* TForm2::FieldControl(Field field) const {
    for (const auto& page : pages_) {
        // The first page that owns the field answers; the result is nullptr when no page does.
        if (QWidget* control = page->FieldControl(field)) return control;
    }
    return nullptr;
}

void TForm2::GotoField(const FocusTarget& target) {
    QWidget* control = FieldControl(target.field);
    GotoItem(PageById(FieldPage(target.field)).Tab(), control);
    // Only a grid cell with a row above 0 is selected. A row of 0 leaves the grid's current cell
    // as it is.
    if (auto* grid = qobject_cast<StringGrid*>(control); grid && target.row > 0)
        grid->SetCurrent(target.column, target.row);
}

void TForm2::B_DefaultClick() {
    dialogs_.ok->SetMessages(
        QFromUtf8("Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?"),
        QFromUtf8("(все введённые значения параметров будут потеряны)"), true);
    // A refusal changes nothing.
    if (dialogs_.Show(*dialogs_.ok) != mrOk) return;
    PagesParam->hide();
    state_.working.Reset();
    // The key field is cleared, so the origin recorded at the checkpoint below holds no key.
    dialogs_.keyPrompt->EditKEYConfig->clear();
    Redraw_All();
    ShowDefaults();
    PagesParam->show();
    history_->Checkpoint(nullptr); // one step, undone as one
}

bool TForm2::CryptoLoadFromFile(const QString& fileName, std::string& key) {
    // The prompt and the error report exist only for this attempt and both work over the shared
    // key dialog.
    KeyPromptWindow prompt(*dialogs_.keyPrompt, dialogs_);
    CryptoErrors errors(dialogs_);
    std::string payload;
    if (!travo::CryptoLoadFromFile(PathFromQ(fileName), key, prompt, errors, payload)) {
        return false;
    }
    // The decrypted payload is normalised and kept as the text read last, and the file is marked
    // as protected.
    SetMemo(JoinLines(SplitLines(payload)));
    openedProtected_ = true;
    return true;
}

void TForm2::ButtonVisible(bool show) {
    // true shows the pages and their buttons and hides the file list's buttons. false does the
    // reverse and starts the listing timer. The write button follows only while it is enabled, so
    // an armed panel keeps it hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{B_Open, B_Print, B_Save, B_Default, B_Config,
                                                      PagesParam}) {
        w->setVisible(show);
    }
    if (B_SaveToDevice->isEnabled()) B_SaveToDevice->setVisible(show);
    for (QWidget* w : std::initializer_list<QWidget*>{B_CancelOpenList, B_OpenLIst, B_OpenDirectly,
                                                      LabelPozList}) {
        w->setVisible(!show);
    }
    if (show)
        TimerTestListConfig->stop();
    else
        TimerTestListConfig->start();
}

} // namespace travo
