// Renders every page and dialog of the editor to PNG files, to look at them:
// screenshots DIR [FILE [FOLDER]]
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

#include "QtText.h"
#include "dialogs/FormChanges.h"
#include "dialogs/FormConfig.h"
#include "dialogs/FormError.h"
#include "dialogs/FormLogicalDisks.h"
#include "dialogs/FormOk.h"
#include "dialogs/FormPathTree.h"
#include "dialogs/FormSaveQuestion.h"
#include "dialogs/FormSetKeyFile.h"
#include "editor/MainForm.h"
#include "pages/PageKeys.h"
#include "rules/ConfigDiff.h"
#include "widgets/HintHook.h"

using namespace travo;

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
            if (!window.PagesParam->isTabVisible(i)) continue;
            window.PagesParam->setCurrentIndex(i);
            QCoreApplication::processEvents(); // scroll bars show or hide by a queued call
            window.grab().save(
                QDir(out).filePath(window.PagesParam->widget(i)->objectName() + ".png"));
        }
        // The Keys page once more, its codes shown.
        window.PagesParam->setCurrentWidget(window.Tab_Keys);
        window.PageOf<PageKeys>().CB_HideKeyCodes->click();
        window.grab().save(QDir(out).filePath("Tab_Keys_codes.png"));
        window.PageOf<PageKeys>().CB_HideKeyCodes->click();
        const Dialogs& d = window.GetDialogs();
        d.error->SetErrorContinue(
            QFromUtf8("Недопустимая величина времени работы сирены"),
            QFromUtf8("Время работы сирены должно находится в диапазоне 0..999сек."), true);
        d.error->show();
        d.error->grab().save(QDir(out).filePath("error.png"));
        d.error->hide();
        d.ok->SetMessages(
            QFromUtf8("Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?"),
            QFromUtf8("(все введённые значения параметров будут потеряны)"), true);
        d.ok->show();
        d.ok->grab().save(QDir(out).filePath("ok.png"));
        d.ok->hide();
        {
            T_Command_DEVICE before = state.working, after = state.working;
            after.SetSirena(30);
            after.SetShleifType(2, 8);
            after.SetShleifPart(2, 1);
            after.SetKeyCode(17, "1A2B");
            after.SetKeyName(17, "Petrov");
            d.changes->ShowDifferences(CompareConfigurations(before, after, false));
            d.changes->show();
            d.changes->grab().save(QDir(out).filePath("changes.png"));
            d.changes->hide();
        }
        d.saveQuestion->show();
        d.saveQuestion->grab().save(QDir(out).filePath("save-question.png"));
        d.saveQuestion->hide();
        d.keyPrompt->show();
        d.keyPrompt->grab().save(QDir(out).filePath("key.png"));
        d.keyPrompt->hide();
        d.config->SetSettings(state.settings);
        d.config->show();
        d.config->grab().save(QDir(out).filePath("settings.png"));
        d.config->hide();
        d.pathTree->show();
        d.pathTree->grab().save(QDir(out).filePath("folders.png"));
        d.pathTree->hide();
        d.disks->show();
        d.disks->grab().save(QDir(out).filePath("disks.png"));
        d.disks->hide();
        if (argc > 3) { // the list of a folder
            state.settings.ListModeOpenSave = true;
            state.settings.ListPathSave = PathFromQ(QString::fromLocal8Bit(argv[3]) + "/");
            window.B_Open->click();
            QCoreApplication::processEvents();
            window.grab().save(QDir(out).filePath("list.png"));
        }
        app.quit();
    });
    window.show();
    return app.exec();
}
