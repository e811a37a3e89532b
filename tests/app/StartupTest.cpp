// Start-up of the main window: the file of the command line, of the folder, or the
// defaults; protected files with the real key prompt; the armed panel; "По-умолчанию".
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>

#include "CryptoWriter.h"
#include "GuiTest.h"
#include "QtText.h"
#include "dialogs/FormError.h"
#include "dialogs/FormOk.h"
#include "dialogs/FormSetKeyFile.h"
#include "editor/StatusLine.h"
#include "pages/PageCommon.h"
#include "text/Cp1251.h"
#include "widgets/Editors.h"
#include "widgets/Look.h"

#if !defined(Q_OS_WIN)
#include <sys/stat.h>
#endif

using namespace travo;
using namespace travo::test;

namespace {

// The window title starts with kPrefix. With no file loaded the title is exactly the prefix;
// otherwise the file's path follows it (see the title checks after a plain file and after
// `config.ini`).
const QString kPrefix = QFromUtf8("Конфигуратор ТРАВО \"Варнот 18кГц 4\" v.4.0.4.6   =>   ");
// This is the status text the tests expect whenever the configuration is the defaults: a start
// without a file, a cancelled key prompt, a refused start-up name, or a confirmed reset.
const QString kDefaults = QFromUtf8("Конфигурация \"по-умолчанию\"");

// Produces the bytes of a protected file that opens only with `key`. Tests pass the result to
// `EditorHarness::Write`, so the start-up path goes through the key prompt.
std::string Protected(const std::string& key, const std::string& payload) {
    CryptoFileRecipe spec;
    spec.keyText = key;
    spec.payload = payload;
    return MakeCryptoFile(spec);
}

// The tests check both the status text and its color: green for the defaults, red for a read-only
// panel.
QString Status(TForm2& w) {
    return w.StaticTextStatus->text();
}
QColor StatusColor(TForm2& w) {
    return w.StaticTextStatus->palette().color(QPalette::WindowText);
}

// Answers a key prompt as a user would: clear the field, focus it, type the key, press OK. The
// `static_cast` assumes the modal dialog is the key prompt, so call this only from `WhenModal`
// handlers where that holds.
void TypeKeyAndApply(QDialog* dialog, const QString& key) {
    auto* prompt = static_cast<TFormDialogSetKeyConfig*>(dialog);
    prompt->EditKEYConfig->clear();
    prompt->EditKEYConfig->setFocus();
    Type(prompt->EditKEYConfig, key);
    prompt->BtnOK->click();
}

} // namespace

// Each slot builds its own `EditorHarness`. `WhenModal` queues a handler for the next modal
// dialog, so handlers must be queued before the call that opens the dialog.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpGuiTests(); }
    // Every queued `WhenModal` handler must have been used by the end of a slot. A count above
    // zero means an expected dialog never appeared.
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    // Runs the real editor binary as a child process with no usable display and expects it to quit
    // with a message instead of hanging.
    void withoutADisplayItSaysSo() {
#if !defined(Q_OS_LINUX)
        QSKIP("only an X11 or Wayland desktop can be missing; Windows always has its own");
#endif
        // None at all, and one that is named but cannot be opened.
        for (const char* display : {"", ":987"}) {
            QProcess editor;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // All three variables are removed, so neither X11, Wayland nor a forced platform
            // plugin remains. The second case then sets `DISPLAY` alone to a name that cannot be
            // opened.
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                env.remove(name);
            if (*display) env.insert("DISPLAY", display);
            editor.setProcessEnvironment(env);
            editor.start(QStringLiteral(TRAVO_EDITOR_EXE), {});
            // The 30-second bound makes a start-up that waits for a display fail here rather than
            // block the run.
            QVERIFY(editor.waitForFinished(30000));
            QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
            QCOMPARE(editor.exitCode(), 2);
            // The display name is the failure message, so a failure shows which of the two cases
            // broke.
            QVERIFY2(editor.readAllStandardError().contains("no display"), display);
        }
    }

    void withoutAFileShowsTheDefaults() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        QCOMPARE(Status(w), kDefaults);
        QCOMPARE(StatusColor(w), colors::Green);
        QCOMPARE(w.windowTitle(), kPrefix);
        QVERIFY(!w.PagesParam->isTabVisible(w.PagesParam->indexOf(w.TabDebug)));
        QVERIFY(!w.PagesParam->isTabVisible(w.PagesParam->indexOf(w.Tab_Mode)));
        QVERIFY(w.PagesParam->isVisible());
        // "90" here, and `GetSirena() == 90` in later slots, is how the tests recognise the
        // default configuration.
        QCOMPARE(Find<QLineEdit>(&w, "E_Indic_ExtIndic")->text(), QString("90"));
        QCOMPARE(w.size(), QSize(792, 556));
        QStringList captions;
        // `count()` and `tabText()` include tabs hidden by `isTabVisible`, so the list also names
        // the debug and mode tabs.
        for (int i = 0; i < w.PagesParam->count(); ++i) captions << w.PagesParam->tabText(i);
        QCOMPARE(captions,
                 (QStringList{QFromUtf8("Общие"), QFromUtf8("Режимы"), QFromUtf8("Индикация"),
                              QFromUtf8("Разделы"), QFromUtf8("Шлейфы"), QFromUtf8("Реле"),
                              QFromUtf8("Ключи"), QFromUtf8("Текст")}));
    }

    void aPlainFileFromTheCommandLine() {
        EditorHarness h;
        // The file's lines drive three checks. "Varnoth-Site A" gives the name in the status
        // parentheses, "st-30" gives 30 in `E_Indic_Sirena`, and "ks1-K1" gives the key field
        // "K1".
        const QString file = h.Write("site.gsm", "Varnoth-Site A\r\nst-30\r\nks1-K1\r\n");
        QVERIFY(h.Start({file}));
        TForm2& w = h.Window();
        // The expected date comes from the file's own modification time, so the check does not
        // depend on the day the test runs.
        const QString date =
            QLocale().toString(QFileInfo(file).lastModified().date(), QLocale::ShortFormat);
        QCOMPARE(Status(w),
                 QFromUtf8("Конфигурация сохраненная (Site A) от ") + date + QFromUtf8(" года "));
        QCOMPARE(w.windowTitle(), kPrefix + file);
        QCOMPARE(Find<QLineEdit>(&w, "E_Indic_Sirena")->text(), QString("30"));
        QCOMPARE(w.PageOf<PageCommon>().E_Common_KEY->text(), QString("K1"));
    }

    // What the command line names must be a file: a folder or a pipe is refused in
    // words (a pipe would stop the window until something wrote to it), and the
    // defaults are shown.
    void aStartupFileThatIsNoFileIsRefused() {
        EditorHarness h;
        // This creates a directory whose name ends in `.ini`, so the extension alone looks like a
        // configuration file.
        QDir().mkpath(h.Path("folder.ini"));
        QStringList names = {h.Path("folder.ini")};
#if !defined(Q_OS_WIN)
        // The named pipe exists only off Windows. Opening it for reading would block until a
        // writer appeared; the start returning at all shows it is refused first.
        QVERIFY(mkfifo(QFile::encodeName(h.Path("pipe.ini")).constData(), 0644) == 0);
        names << h.Path("pipe.ini");
#endif
        for (const QString& name : names) {
            // Each name gets its own harness, so one refused start leaves nothing behind for the
            // next. `h` only supplies the folder that holds the names.
            EditorHarness run;
            QString said;
            // The handler records the error text and closes the dialog with `mrRetry`. The title
            // and the value 90 then show the window fell back to the defaults.
            WhenModal([&](QDialog* d) {
                said = static_cast<TFormErrorMessage*>(d)->ST_Message->text();
                d->done(mrRetry);
            });
            QVERIFY(run.Start({name}));
            QCOMPARE(said, QFromUtf8("Ошибка открытия файла"));
            QCOMPARE(run.Window().windowTitle(), kPrefix);
            QCOMPARE(run.State().working.GetSirena(), 90);
        }
    }

    // Once a file is open at start (after the key prompt, too), the focus is on the
    // page in front: a stray Enter opens no file dialog.
    void theFocusIsOnThePageAfterStart() {
        // The same focus check runs for a plain file and for a protected one; the protected file
        // first needs the right key typed into the prompt.
        for (const bool isProtected : {false, true}) {
            EditorHarness h;
            const QString file = isProtected ? h.Write("site.cry", Protected("K1", "st-30\r\n"))
                                             : h.Write("site.ini", "st-30\r\n");
            if (isProtected) {
                // The handler is queued before `Start` because the prompt appears during start-up
                // itself.
                WhenModal([](QDialog* d) { TypeKeyAndApply(d, QStringLiteral("K1")); });
            }
            QVERIFY(h.Start({file}));
            TForm2& w = h.Window();
            QWidget* focus = w.focusWidget();
            QVERIFY(focus);
            // The focused widget's name is printed on failure, so a wrong focus is visible in the
            // log.
            QVERIFY2(w.Tab_Common->isAncestorOf(focus), qPrintable(focus->objectName()));
            QCOMPARE(focus->objectName(), QString("E_Common_KEY"));
        }
    }

    void theFolderConfigIniComesBeforeConfigCry() {
        EditorHarness h;
        h.Write("config.ini", "st-31\r\n");
        // No handler is queued here. The value 31 rather than 32 shows `config.ini` was read and
        // `config.cry` was not.
        h.Write("config.cry", Protected("k", "st-32\r\n"));
        QVERIFY(h.Start());
        QCOMPARE(h.State().working.GetSirena(), 31);
        // A file found in the folder is named in the title by a relative path with the platform's
        // separators.
        QCOMPARE(h.Window().windowTitle(), kPrefix + QDir::toNativeSeparators("./config.ini"));
    }

    void aProtectedFileAsksForTheKey() {
        EditorHarness h;
        // The key is stored as cp1251 bytes, the same form `LastFileKey` returns at the end of the
        // slot.
        h.Write("config.cry", Protected(Cp1251FromUtf8("Ключ"), "Varnoth-P\r\nst-33\r\n"));
        QStringList shownWrongKey;
        // The inner handler is queued only while the first prompt is being answered, so it serves
        // the second prompt that follows the wrong key.
        WhenModal([&](QDialog* d) {
            auto* prompt = static_cast<TFormDialogSetKeyConfig*>(d);
            shownWrongKey << QString::number(prompt->StaticTextErrorKey->isVisible());
            TypeKeyAndApply(d, "wrong");
            WhenModal([&](QDialog* again) {
                auto* p2 = static_cast<TFormDialogSetKeyConfig*>(again);
                shownWrongKey << QString::number(p2->StaticTextErrorKey->isVisible());
                TypeKeyAndApply(again, QFromUtf8("Ключ"));
            });
        });
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        // Traced: the first prompt hides the error label ("0"), and the prompt after "wrong" shows
        // it ("1").
        QCOMPARE(shownWrongKey, (QStringList{"0", "1"}));
        QCOMPARE(h.State().working.GetSirena(), 33);
        QVERIFY(Status(w).startsWith(QFromUtf8("Конфигурация сохраненная (P) от ")));
        // The file named no key: the key that opened it is key and old key.
        QCOMPARE(w.PageOf<PageCommon>().E_Common_KEY->text(), QFromUtf8("Ключ"));
        QCOMPARE(w.PageOf<PageCommon>().E_Common_KEYOld->text(), QFromUtf8("Ключ"));
        QCOMPARE(w.GetDialogs().keyPrompt->LastFileKey(), Cp1251FromUtf8("Ключ"));
    }

    void cancellingTheKeyPromptShowsTheDefaults() {
        EditorHarness h;
        // The upper-case `.CRY` extension still triggers the key prompt.
        const QString file = h.Write("a.CRY", Protected("k", "st-34\r\n"));
        WhenModal([](QDialog* d) { static_cast<TFormDialogSetKeyConfig*>(d)->BtnCancel->click(); });
        QVERIFY(h.Start({file}));
        TForm2& w = h.Window();
        QCOMPARE(Status(w), kDefaults);
        QCOMPARE(w.windowTitle(), kPrefix);
        QCOMPARE(h.State().working.GetSirena(), 90);
        // The text page is empty, so nothing of the cancelled file was loaded.
        QVERIFY(w.Memo1->toPlainText().isEmpty());
    }

    void aForeignProtectedFileIsToldApart() {
        EditorHarness h;
        // Unprotected contents under a `.cry` name: a key is asked for, then the signature check
        // fails.
        const QString file = h.Write("f.cry", "Varnoth-X\r\n");
        QString message;
        QStringList buttons;
        WhenModal([&](QDialog* d) {
            // The key prompt first (no key at hand), then the error dialog.
            auto* prompt = qobject_cast<TFormDialogSetKeyConfig*>(d);
            QVERIFY(prompt);
            TypeKeyAndApply(d, "k");
            WhenModal([&](QDialog* e) {
                auto* error = qobject_cast<TFormErrorMessage*>(e);
                message = error->ST_Message->text();
                // Each button that is not hidden is recorded. Only Cancel ("fix") is expected, and
                // pressing it leaves the defaults.
                if (!error->B_Cancel->isHidden()) buttons << "fix";
                if (!error->B_Continue->isHidden()) buttons << "continue";
                if (!error->B_Default->isHidden()) buttons << "default";
                error->B_Cancel->click();
            });
        });
        QVERIFY(h.Start({file}));
        QVERIFY(message.startsWith(QFromUtf8("Ошибка контрольной сигнатуры файла конфигурации")));
        QVERIFY(message.endsWith(QFromUtf8("\"ТРАВО ВАРНОТ 18кГц 4\"")));
        QCOMPARE(buttons, QStringList{"fix"});
        QCOMPARE(Status(h.Window()), kDefaults);
    }

    void debugShowsTheTextPage() {
        // Three spellings of the switch are tried (`-debug`, `-DEBUG`, `-Debug`), so it is matched
        // regardless of case.
        for (const QString& sw : {QString("-debug"), QString("-DEBUG")}) {
            EditorHarness h;
            const QString file = h.Write("x.ini", "st-35\r\n");
            QVERIFY(h.Start({sw, file}));
            TForm2& w = h.Window();
            QVERIFY(w.PagesParam->isTabVisible(w.PagesParam->indexOf(w.TabDebug)));
            w.PagesParam->setCurrentWidget(w.TabDebug); // the text shows with its page
            // The page shows the file's text with `\r\n` turned into `\n`.
            QCOMPARE(w.Memo1->toPlainText(), QString("st-35\n"));
            QCOMPARE(h.State().working.GetSirena(), 35);
        }
        // With the switch alone and no file name, the folder's `config.ini` still loads.
        EditorHarness alone;
        alone.Write("config.ini", "st-36\r\n");
        QVERIFY(alone.Start({"-Debug"}));
        QCOMPARE(alone.State().working.GetSirena(), 36);
    }

    // An unknown extension such as `.txt` is read as plain text, the same as `.ini`.
    void anyOtherExtensionIsPlainText() {
        EditorHarness h;
        const QString file = h.Write("notes.txt", "st-37\r\n");
        QVERIFY(h.Start({file}));
        QCOMPARE(h.State().working.GetSirena(), 37);
    }

    void anArmedPanelIsReadOnly() {
        EditorHarness h;
        const QString file = h.Write("config.ini", "st-38\r\n");
        // An empty `lock.txt` beside the file makes the start show the armed-panel notice checked
        // below.
        h.Write("lock.txt", "");
        QStringList seen;
        WhenModal([&](QDialog* d) {
            auto* error = qobject_cast<TFormErrorMessage*>(d);
            seen << error->ST_Message->text();
            // Two digits record whether Continue and Cancel are shown; "10" means Continue only.
            seen << QString::number(!error->B_Continue->isHidden()) +
                        QString::number(!error->B_Cancel->isHidden());
            // Escape is sent while the notice is open; the following "1" shows it stayed open.
            Key(error, Qt::Key_Escape); // does nothing in the notice
            seen << QString::number(error->isVisible());
            error->B_Continue->click();
        });
        QVERIFY(h.Start({file}));
        TForm2& w = h.Window();
        QCOMPARE(seen,
                 (QStringList{QFromUtf8("Прибор находится во взятом состоянии, редактирование "
                                        "параметров невозможно"),
                              "10", "1"}));
        QVERIFY(Status(w).endsWith(QFromUtf8(" года (только чтение)")));
        QCOMPARE(StatusColor(w), colors::Red);
        QVERIFY(w.B_SaveToDevice->isHidden());
        QVERIFY(!w.B_SaveToDevice->isEnabled());
        // Hiding and showing the buttons again must not bring back the device button while the
        // panel is read-only, although Save returns.
        w.ButtonVisible(false);
        w.ButtonVisible(true);
        QVERIFY(w.B_SaveToDevice->isHidden());
        QVERIFY(w.B_Save->isVisible());
    }

    // The face painted while the button was disabled must not outlive that state.
    void theDeviceButtonLooksEnabledAgainAfterTheArmedState() {
        // A fresh start without `lock.txt` gives the reference image of the enabled device button.
        EditorHarness fresh;
        QVERIFY(fresh.Start());
        const QImage enabled = fresh.Window().B_SaveToDevice->Glyph().toImage();

        EditorHarness h;
        const QString file = h.Write("config.ini", "st-38\r\n");
        h.Write("lock.txt", "");
        WhenModal([](QDialog* d) { qobject_cast<TFormErrorMessage*>(d)->B_Continue->click(); });
        QVERIFY(h.Start({file}));
        TForm2& w = h.Window();
        QVERIFY(!w.B_SaveToDevice->isEnabled());
        // Confirming the reset leaves the armed state, which must re-enable the device button.
        WhenModal([](QDialog* d) { static_cast<TFormOkMessage*>(d)->BitBtnContinue->click(); });
        w.B_Default->click();
        QVERIFY(w.B_SaveToDevice->isEnabled());
        QVERIFY(w.B_SaveToDevice->isVisible());
        // The glyph must match the enabled reference pixel for pixel, so no face painted while
        // disabled remains.
        QCOMPARE(w.B_SaveToDevice->Glyph().toImage(), enabled);
    }

    // The date is the file's, in the Russian short form whatever the system's locale.
    void theStatusDateIsRussianInAnyLocale() {
        const QDate day(2026, 12, 11);
        // The Russian, C, US English and German locales all expect the same dd.MM.yyyy text.
        const std::pair<QLocale, const char*> cases[] = {
            {QLocale(QLocale::Russian, QLocale::Russia), "11.12.2026"},
            {QLocale::c(), "11.12.2026"},
            {QLocale(QLocale::English, QLocale::UnitedStates), "11.12.2026"},
            {QLocale(QLocale::German, QLocale::Germany), "11.12.2026"},
        };
        for (const auto& [locale, text] : cases) QCOMPARE(StatusDate(day, locale), QString(text));

        // The status line of a window started under the C locale.
        const QLocale before;
        // The default locale is switched before `Start` so the window is built under C. It is
        // restored before `QVERIFY`, because a failing `QVERIFY` returns from the slot and would
        // otherwise leave C set for later slots.
        QLocale::setDefault(QLocale::c());
        EditorHarness h;
        const QString file = h.Write("x.ini", "st-38\r\n");
        const bool started = h.Start({file});
        QLocale::setDefault(before);
        QVERIFY(started);
        // The expected date is formatted explicitly as dd.MM.yyyy, independent of any locale.
        const QString date = QFileInfo(file).lastModified().date().toString("dd.MM.yyyy");
        QVERIFY2(Status(h.Window()).contains(QFromUtf8(") от ") + date + QFromUtf8(" года ")),
                 qPrintable(Status(h.Window())));
    }

    void resetToDefaultsAsksFirst() {
        EditorHarness h;
        const QString file = h.Write("x.ini", "st-39\r\n");
        QVERIFY(h.Start({file}));
        TForm2& w = h.Window();
        // The prompt's field is filled so the reset can be shown to clear it.
        w.GetDialogs().keyPrompt->EditKEYConfig->setText("old");

        // Cancelling the question first must change nothing, so the value stays 39.
        WhenModal([](QDialog* d) { static_cast<TFormOkMessage*>(d)->BitBtnCancel->click(); });
        w.B_Default->click();
        QCOMPARE(h.State().working.GetSirena(), 39);

        QString question;
        WhenModal([&](QDialog* d) {
            auto* ok = static_cast<TFormOkMessage*>(d);
            question = ok->StaticTextMessage->text();
            QVERIFY(ok->BitBtnCancel->isVisible());
            // The Continue button's position is fixed at x = 328.
            QCOMPARE(ok->BitBtnContinue->x(), 328);
            ok->BitBtnContinue->click();
        });
        w.B_Default->click();
        QCOMPARE(question,
                 QFromUtf8("Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?"));
        QCOMPARE(h.State().working.GetSirena(), 90);
        QCOMPARE(Find<QLineEdit>(&w, "E_Indic_Sirena")->text(), QString("90"));
        QCOMPARE(Status(w), kDefaults);
        QCOMPARE(StatusColor(w), colors::Green);
        QCOMPARE(w.windowTitle(), kPrefix);
        QVERIFY(w.GetDialogs().keyPrompt->EditKEYConfig->text().isEmpty());
        // The reset does not clear the text page: `MemoBytes` still holds the file's raw bytes,
        // CRLF included.
        QCOMPARE(w.MemoBytes(), std::string("st-39\r\n")); // the text page keeps its text
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
