// Renders every page and dialog of the editor to PNG files, to look at them:
// screenshots DIR [FILE [FOLDER]]
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "QtText.h"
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
#include "editor/MainForm.h"
#include "files/FileMessages.h"
#include "files/PanelWrite.h"
#include "pages/PageKeys.h"
#include "pages/UserSearch.h"
#include "rules/ConfigDiff.h"
#include "text/Cp1251.h"
#include "widgets/HintHook.h"

using namespace travo;

// Writes PNG images of each visible tab and of the editor's dialogs, filled with sample content,
// into the folder given first on the command line (the current folder if none is given). A second
// argument is passed to the window, and a third names a folder whose list is shot last. All the
// work waits for the window's startupDone signal. The handler steps through the tabs, then fills
// each dialog, shows it, grabs it and hides it, and finally quits the event loop so that exec
// returns.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(new TravoStyle);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    QApplication::setFont(font);
    const QString out = argc > 1 ? argv[1] : ".";
    QStringList args;
    if (argc > 2) args << argv[2];
    AppState state;
    TForm2 window(state, args, QDir::currentPath());
    QObject::connect(&window, &TForm2::startupDone, [&] {
        for (int i = 0; i < window.PagesParam->count(); ++i) {
            // Hidden tabs are skipped, and each image is named after its tab widget's objectName.
            if (!window.PagesParam->isTabVisible(i)) continue;
            window.PagesParam->setCurrentIndex(i);
            QCoreApplication::processEvents(); // scroll bars show or hide by a queued call
            window.grab().save(
                QDir(out).filePath(window.PagesParam->widget(i)->objectName() + ".png"));
        }
        // The Keys page once more, its codes shown.
        window.PagesParam->setCurrentWidget(window.Tab_Keys);
        // The key codes are shown for one shot, then clicked off again so later shots see the page
        // as before.
        window.PageOf<PageKeys>().CB_HideKeyCodes->click();
        window.grab().save(QDir(out).filePath("Tab_Keys_codes.png"));
        window.PageOf<PageKeys>().CB_HideKeyCodes->click();
        const Dialogs& d = window.GetDialogs();
        // The file name is relative to the output folder. The dialog is hidden again so the next
        // shot starts from a clean screen.
        const auto shot = [&out](QWidget* dialog, const char* file) {
            dialog->show();
            dialog->grab().save(QDir(out).filePath(file));
            dialog->hide();
        };
        d.error->SetErrorContinue(
            QFromUtf8("Недопустимая величина времени работы сирены"),
            QFromUtf8("Время работы сирены должно находится в диапазоне 0..999сек."), true);
        shot(d.error, "error.png");
        d.ok->SetMessages(
            QFromUtf8("Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?"),
            QFromUtf8("(все введённые значения параметров будут потеряны)"), true);
        shot(d.ok, "ok.png");
        // A changed copy of the working model, compared with the original, feeds the difference
        // lists of several dialogs.
        T_Command_DEVICE changed = state.working;
        changed.SetSirena(30);
        changed.SetShleifType(2, 8);
        changed.SetShleifPart(2, 1);
        changed.SetKeyCode(17, "1A2B");
        changed.SetKeyName(17, "Petrov");
        changed.SetVersion(Cp1251FromUtf8("Config GSM4 soft v.3.0 сборка для объекта «Склад №3»"));
        changed.Commands(kind::User)[2].SetText(1, "*Petrov12345");
        d.changes->ShowDifferences(CompareConfigurations(state.working, changed, false));
        shot(d.changes, "changes.png");
        // Two rows are given import faults, so the import dialog shows fault rows next to the
        // differences.
        d.usersImport->ShowImport(CompareConfigurations(state.working, changed, false),
                                  {{4, RowFault::CodeLostZeros, "1234"},
                                   {9, RowFault::PartsAsDate, Cp1251FromUtf8("01.апр")}});
        shot(d.usersImport, "users-import.png");
        shot(d.saveQuestion, "save-question.png");
        d.backupQuestion->SetFolder(
            QStringLiteral("/home/installer/.local/share/travo4gsm/backups"));
        shot(d.backupQuestion, "backup-question.png");
        // The panels' history over a folder of copies, and one copy compared.
        QTemporaryDir copies;
        // Empty files are enough here, because only the file names are passed to the backups
        // dialog.
        for (const char* name :
             {"Склад 3_1A2B-3C4D_2026-11-02_091500.ini", "Склад 3_1A2B-3C4D_2026-12-05_163012.ini",
              "Склад 3_1A2B-3C4D_2026-12-11_190542.ini",
              "Офис_0123-4567-89AB_2026-12-09_120000.ini",
              "Офис_0123-4567-89AB_2026-12-09_120000-2.ini"}) {
            QFile file(QDir(copies.path()).filePath(QFromUtf8(name)));
            // Opening a file for writing creates it. The temporary folder is removed when the
            // handler returns.
            file.open(QIODevice::WriteOnly);
        }
        d.backups->SetFolder(copies.path());
        shot(d.backups, "backups.png");
        d.backupChanges->ShowBackupDifferences(
            CompareConfigurations(changed, state.working, false));
        shot(d.backupChanges, "backup-changes.png");
        // The Keys page finding "Склад", the undo arrows lit by an edit.
        window.PagesParam->setCurrentWidget(window.Tab_Keys);
        window.PageOf<PageKeys>().Search->E_Keys_Find->setText(QFromUtf8("склад"));
        // A history checkpoint with a pending edit lights the undo arrows before the grab.
        window.History().Checkpoint(nullptr);
        window.grab().save(QDir(out).filePath("Tab_Keys_find.png"));
        // How a panel write that read back wrong is said: where the previous one is.
        Dialogs shooting = d;
        shooting.run = [&](QDialog& dialog) {
            shot(&dialog, "panel-read-back.png");
            return int(mrCancel);
        };
        ReportPanelWrite(shooting, {PanelWriteResult::ReadBackDiffers,
                                    PathFromQ(QFromUtf8("/home/installer/.local/share/travo4gsm/"
                                                        "backups/Склад 3_1A2B-3C4D_2026-12-11_"
                                                        "190542.ini"))});
        shot(d.keyPrompt, "key.png");
        d.config->SetSettings(state.settings);
        shot(d.config, "settings.png");
        shot(d.pathTree, "folders.png");
        shot(d.disks, "disks.png");
        // List mode with a save folder makes the open button show that folder's list in place of a
        // file dialog.
        if (argc > 3) { // the list of a folder
            state.settings.ListModeOpenSave = true;
            state.settings.ListPathSave = PathFromQ(QString::fromLocal8Bit(argv[3]) + "/");
            window.B_Open->click();
            QCoreApplication::processEvents();
            window.grab().save(QDir(out).filePath("list.png"));
        }
        // Quitting here makes app.exec return once every image is saved.
        app.quit();
    });
    window.show();
    return app.exec();
}
