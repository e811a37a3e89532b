// "Открыть", "Сохранить" and "В устройство..." through the buttons, with the file
// dialogs and the drives answered by the test; faults injected into the writes
// leave the old files whole.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <optional>

#if !defined(Q_OS_WIN)
#include <sys/stat.h>
#endif

#include "CryptoWriter.h"
#include "FileWriter.h"
#include "GuiTest.h"
#include "QtText.h"
#include "crypto/CryptoFile.h"
#include "crypto/FileCipher.h"
#include "dialogs/FormBackupQuestion.h"
#include "dialogs/FormBackups.h"
#include "dialogs/FormChanges.h"
#include "dialogs/FormConfig.h"
#include "dialogs/FormError.h"
#include "dialogs/FormLogicalDisks.h"
#include "dialogs/FormOk.h"
#include "dialogs/FormSaveQuestion.h"
#include "dialogs/FormSetKeyFile.h"
#include "files/ConfigLoad.h"
#include "pages/PageCommon.h"
#include "pages/PageIndic.h"
#include "pages/PageKeys.h"
#include "text/ConfigWriter.h"
#include "text/Cp1251.h"
#include "text/TextLines.h"
#include "widgets/Editors.h"

using namespace travo;
using namespace travo::test;

namespace {

// Serialises a configuration exactly as the window writes it: WriteConfig fills the lines,
// JoinLines joins them, and the bytes are copied with their explicit size into a QByteArray. Tests
// compare files read back from disk against this, byte for byte, so any change in how lines are
// joined shows up here at once.
QByteArray Text(const T_Command_DEVICE& d) {
    TextLines lines;
    WriteConfig(d, lines);
    const std::string text = JoinLines(lines);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Collects what the dialogs of one action showed; Answer fills it in, and a Said reused for a
// second action has its message and recommendation overwritten by the next dialog answered.
struct Said {
    QString message, recommendation;
    // Empty when no list of changes came, as when the panel holds no config.ini at all.
    QString changes;          // what the list of changes said, when it came
    QStringList changedRows;  // its rows: "setting | before | after"
    // True presses the list's write button and answers what follows; false presses cancel and
    // leaves nothing armed.
    bool writeChanges = true; // the answer to the list of changes
};

// Answers the next error or success dialog and says what it said. A list of the
// changes on the panel is answered as said.writeChanges tells, and what follows it too.
void Answer(Said& said) {
    // The handler keeps a reference to said, so the Said must outlive the dialog it answers; every
    // caller keeps it in the scope where the button is clicked.
    WhenModal([&said](QDialog* d) {
        if (auto* c = qobject_cast<TFormChanges*>(d)) {
            said.changes = c->StaticTextMessage->text();
            // Cleared so that a second list of changes replaces the rows rather than adding to
            // them.
            said.changedRows.clear();
            for (QTreeWidgetItemIterator it(c->TV_Changes); *it; ++it) {
                // Rows with children are the page headings of the tree; only their leaves are
                // settings, so changedRows holds nothing but "setting | before | after" lines.
                if ((*it)->childCount() > 0) continue; // a page's heading
                said.changedRows << (*it)->text(0).trimmed() + " | " + (*it)->text(1) + " | " +
                                        (*it)->text(2);
            }
            // Answer is armed again before the write button is clicked, because the write and its
            // result dialog follow from closing this one and would otherwise find no answer
            // waiting.
            if (said.writeChanges) {
                Answer(said);
                c->BitBtnWrite->click();
            } else {
                // Nothing follows a cancelled list, so nothing is armed; an answer left pending
                // would fail the cleanup check that counts them.
                c->BitBtnCancel->click();
            }
        } else if (auto* e = qobject_cast<TFormErrorMessage*>(d)) {
            // Each error or success dialog overwrites both texts, so after a chain of dialogs said
            // holds the last one shown.
            said.message = e->ST_Message->text();
            said.recommendation = e->ST_Recomendation->text();
            // Cancel is pressed whenever the dialog shows it; Continue only when Cancel is hidden
            // and it is the only way out.
            e->B_Cancel->isHidden() ? e->B_Continue->click() : e->B_Cancel->click();
        } else if (auto* ok = qobject_cast<TFormOkMessage*>(d)) {
            said.message = ok->StaticTextMessage->text();
            said.recommendation = ok->StaticTextRecomendation->text();
            // Continue is always pressed here; a test that needs the other answer to an OK
            // question installs its own handler.
            ok->BitBtnContinue->click();
        } else {
            // Any other dialog, such as a save question or a key prompt, is closed with mrCancel
            // so that the test does not block on it.
            d->done(mrCancel);
        }
    });
}

// Starts the window and gives its configuration a key, so that the validation passes.
bool StartClean(EditorHarness& h) {
    // Without a crypto key the validation fails, as aFaultyConfigurationIsNeitherSavedNorWritten
    // shows; Redraw_All afterwards brings the pages in line with the state that now holds the key.
    if (!h.Start()) return false;
    h.State().working.SetCryptoKey("key");
    h.Window().Redraw_All();
    return true;
}

// The disk chooser: the first disk chosen.
void ChooseFirstDisk() {
    // Presses OK without touching the selection, so the chooser's default row is taken; with the
    // drives Panel sets up only the removable panel disk is listed, the fixed one being left out.
    WhenModal([](QDialog* d) { static_cast<TFormLogicalDisks*>(d)->BtnOK->click(); });
}

// "В устройство..." onto the first disk, what follows the disk chooser answered as
// said tells, and what it said kept there.
void WriteToTheFirstDisk(TForm2& w, Said& said) {
    // The chooser's answer is armed first; Answer is armed only when the chooser finishes, so it
    // is left for whatever dialog follows the disk choice and is not used up by the chooser
    // itself.
    ChooseFirstDisk();
    // The connection is single-shot and tied to the chooser, so a later write in the same test
    // does not arm a second Answer.
    QObject::connect(
        w.GetDialogs().disks, &QDialog::finished, w.GetDialogs().disks, [&said] { Answer(said); },
        Qt::SingleShotConnection);
    w.B_SaveToDevice->click();
}

// A harness started clean (a key, so the validation passes), with one removable
// disk standing in a folder of its own.
struct Panel {
    // Creates the folder that stands in for the removable disk; root ends in a slash so file names
    // can be appended directly, as panel.root + "config.ini".
    explicit Panel(EditorHarness& h) : h(h) {
        QDir().mkpath(h.Path("panel"));
        root = h.Path("panel") + "/";
        // A fixed disk and a removable one; the removable entry carries a label and the serial
        // that later appears in the names of the copies kept on the workstation.
        h.Drives().drives = {{h.Path("hdd") + "/", "/hdd", DriveKind::Fixed},
                             {root, "/media/panel", DriveKind::Removable, "PANEL", "1A2B-3C4D"}};
    }
    // Starting through StartClean gives the configuration a key, so writes to the panel are not
    // stopped by the validation.
    bool Start() { return StartClean(h); }
    EditorHarness& h;
    // The panel disk's folder with its trailing slash, as given to the drive list.
    QString root;
};

} // namespace

// Every test builds its own EditorHarness, so no window, state or file carries from one test to
// the next; modal dialogs are answered ahead of time through WhenModal.
class FileOpsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpGuiTests(); }
    // Any answer armed but never used by a dialog fails the test that left it behind.
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    void openingAPlainFile() {
        // The three extensions all open as plain text: the lines give siren time 41 and external
        // indication 12.
        for (const char* name : {"site.ini", "site.gsm", "notes.txt"}) {
            EditorHarness h;
            QVERIFY(h.Start());
            TForm2& w = h.Window();
            const QString file = h.Write(name, "st-41\r\nel-12\r\n");
            // The file dialog is answered from this list; an empty list counts as a cancelled
            // dialog.
            h.Files().answers = {file};
            w.B_Open->click();
            QCOMPARE(h.State().working.GetSirena(), 41);
            QCOMPARE(w.PageOf<PageIndic>().E_Indic_ExtIndic->text(), QString("12"));
            QVERIFY(w.StaticTextStatus->text().startsWith(QFromUtf8("Конфигурация сохраненная (")));
            QVERIFY(w.windowTitle().endsWith(QDir::toNativeSeparators(file)));
            // After an open the editor leaves list or start mode and shows its pages.
            QVERIFY(w.PagesParam->isVisible());
        }
        EditorHarness h;
        QVERIFY(h.Start());
        // With no answer queued the dialog is cancelled, yet its request is still recorded, which
        // is what the checks below read.
        h.Window().B_Open->click(); // cancelled: no answer
        const FileRequest& r = h.Files().requests.at(0);
        // Four filters: plain, another plain kind, protected (index 2) and all supported together
        // (index 3), which is the one preselected for opening, while ini is added to a name typed
        // without an extension.
        QCOMPARE(r.filters.size(), size_t(4));
        QCOMPARE(r.filters[3].description,
                 QFromUtf8("Все поддерживаемые форматы (*.ini, *.gsm, *.cry)"));
        QCOMPARE(r.filters[3].patterns, (QStringList{"*.ini", "*.gsm", "*.cry"}));
        QCOMPARE(r.filters[2].description, QFromUtf8("Шифрованная конфигурация (*.cry)"));
        QCOMPARE(r.selectedFilter, 3);
        QCOMPARE(r.defaultSuffix, QString("ini"));
    }

    void cancellingOrAMissingFileChangesNothing() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        // Kept so that each refused file can be shown to leave status and caption as they were.
        const QString status = w.StaticTextStatus->text(), caption = w.windowTitle();
        h.State().working.SetSirena(5);
        w.Redraw_All();
        // Marks the current configuration as stored, so no question about unsaved edits comes
        // before the file dialog.
        w.ConfigurationStored(); // as if saved: no question comes before the open
        w.B_Open->click();       // cancelled
        QCOMPARE(h.State().working.GetSirena(), 5);
        // Missing, a folder, or larger than any configuration (a device, a stream
        // without end would never finish): refused in words.
        QDir().mkpath(h.Path("folder.ini"));
        // A missing path and a folder named like a configuration, both refused with the same
        // words.
        QStringList refused = {h.Path("gone.ini"), h.Path("folder.ini")};
#if !defined(Q_OS_WIN)
        // A pipe would stop the window until something wrote to it.
        QVERIFY(mkfifo(QFile::encodeName(h.Path("pipe.ini")).constData(), 0644) == 0);
        // The pipe joins the refused list only where pipes can be made.
        refused << h.Path("pipe.ini");
#endif
        // Each file gets its own Said and Answer, so a dialog that does not come leaves the
        // message empty and the comparison fails.
        for (const QString& file : refused) {
            h.Files().answers = {file};
            Said said;
            Answer(said);
            w.B_Open->click();
            QCOMPARE(said.message, QFromUtf8("Ошибка открытия файла"));
            QCOMPARE(said.recommendation, QFromUtf8("Проверьте наличие файла"));
            QCOMPARE(h.State().working.GetSirena(), 5);
            QCOMPARE(w.StaticTextStatus->text(), status);
            QCOMPARE(w.windowTitle(), caption);
        }
        // A file larger than any configuration says so: it exists.
        h.Files().answers = {h.Write("huge.ini", std::string((1 << 20) + 1, '\n'))};
        // The file holds (1 << 20) + 1 newlines, 1048577 bytes; it exists, so the words differ
        // from those for a missing file.
        Said said;
        Answer(said);
        w.B_Open->click();
        QCOMPARE(said.message, QFromUtf8("Файл слишком велик для конфигурации прибора"));
        QCOMPARE(h.State().working.GetSirena(), 5);
        QCOMPARE(w.windowTitle(), caption);
    }

    // A file that sets nothing a configuration sets (a picture, a letter) is asked
    // about before it is shown as the defaults; "Отказаться" changes nothing.
    void aFileThatIsNoConfigurationIsAskedAbout() {
        // Run twice: once refusing the question and once opening anyway.
        for (const bool openAnyway : {false, true}) {
            EditorHarness h;
            QVERIFY(h.Start());
            TForm2& w = h.Window();
            h.State().working.SetSirena(5);
            w.Redraw_All();
            w.ConfigurationStored();
            const QString caption = w.windowTitle();
            // The bytes set none of the settings a configuration sets, which is what brings up the
            // question.
            h.Files().answers = {h.Write("photo.ini", "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00")};
            QString asked;
            WhenModal([&](QDialog* d) {
                auto* ok = qobject_cast<TFormOkMessage*>(d);
                // Any other dialog is cancelled and leaves asked empty, which then fails the
                // comparison.
                if (!ok) return d->done(mrCancel);
                asked = ok->StaticTextMessage->text();
                (openAnyway ? ok->BitBtnContinue : ok->BitBtnCancel)->click();
            });
            w.B_Open->click();
            QCOMPARE(asked, QFromUtf8("Файл не похож на конфигурацию прибора"));
            // Opened anyway, the file gives the defaults, whose siren time is 90 as in the other
            // checks here; refused, the 5 set above stays and so does the caption.
            QCOMPARE(h.State().working.GetSirena(), openAnyway ? 90 : 5);
            QCOMPARE(w.windowTitle() == caption, !openAnyway);
        }
        // A real configuration opens without a question.
        EditorHarness h;
        // A harness of its own, with no edits, so no save question comes either.
        QVERIFY(h.Start());
        h.Files().answers = {h.Write("site.ini", "st-44\r\n")};
        h.Window().B_Open->click();
        QCOMPARE(h.State().working.GetSirena(), 44);
    }

    // A protected file, its extension in any letter case, opens with the key in
    // the prompt's field; a wrong one asks; a cancelled prompt changes nothing.
    void openingAProtectedFile() {
        // The extension is upper case on purpose: it must still be taken as a protected file.
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        CryptoFileRecipe recipe;
        recipe.keyText = "Key 1";
        recipe.payload = "st-42\r\n";
        const QString file = h.Write("site.CRY", MakeCryptoFile(recipe));
        TFormDialogSetKeyConfig& prompt = *w.GetDialogs().keyPrompt;
        // The prompt's field already holds the right key, so the file opens without the prompt
        // being shown.
        prompt.EditKEYConfig->setText("Key 1");
        h.Files().answers = {file};
        w.B_Open->click(); // no prompt: the key at hand opens it
        QCOMPARE(h.State().working.GetSirena(), 42);
        // The key that opened the file becomes the configuration's key.
        QCOMPARE(h.State().working.GetCryptoKey(), std::string("Key 1"));

        // Set and marked as stored so that the wrong key can be shown to leave this value in
        // place.
        h.State().working.SetSirena(7);
        w.Redraw_All();
        w.ConfigurationStored();
        prompt.EditKEYConfig->setText("wrong");
        bool wrongShown = false;
        WhenModal([&](QDialog* d) {
            auto* p = static_cast<TFormDialogSetKeyConfig*>(d);
            // The prompt appears because the key in its field fails, and its error line is visible
            // when it does.
            wrongShown = !p->StaticTextErrorKey->isHidden();
            p->BtnCancel->click();
        });
        const QString caption = w.windowTitle();
        h.Files().answers = {file};
        w.B_Open->click();
        QVERIFY(wrongShown);
        QCOMPARE(h.State().working.GetSirena(), 7);
        // A cancelled prompt changes neither the configuration nor the caption.
        QCOMPARE(w.windowTitle(), caption);
    }

    void savingProposesTheMasksName() {
        // The name offered for saving: config.ini normally and GSM4.ini in mask mode.
        struct Case {
            bool mask;
            const char* name;
        } const cases[] = {{false, "config.ini"}, {true, "GSM4.ini"}};
        for (const Case& c : cases) {
            EditorHarness h;
            QVERIFY(h.Start());
            h.State().settings.MaskMode = c.mask;
            // The key lets the validation pass; siren 43 is then looked for in the file written.
            h.State().working.SetCryptoKey("key");
            h.State().working.SetSirena(43);
            h.Window().Redraw_All();
            const QString target = h.Path("saved.ini");
            // The save dialog is answered with a plain .ini path whatever name it offers.
            h.Files().answers = {target};
            Said said;
            Answer(said);
            h.Window().B_Save->click();
            const FileRequest& r = h.Files().requests.at(0);
            QCOMPARE(r.name, QString(c.name));
            // Normal mode sets no folder; list mode sets the save folder, as
            // listModeOffersTheSaveFolderOnce checks.
            QCOMPARE(r.folder, QString()); // normal mode sets no folder
            QCOMPARE(r.filters.size(), size_t(4));
            QCOMPARE(r.filters[2].patterns, (QStringList{"*.cry"}));
            QCOMPARE(r.filters[3].patterns, (QStringList{"*.ini", "*.gsm", "*.cry"}));
            // A plain configuration is offered with the first, plain filter selected.
            QCOMPARE(r.selectedFilter, 0);
            QCOMPARE(said.message, QFromUtf8("Операция выполнена"));
            QCOMPARE(said.recommendation, QFromUtf8("Конфигурация сохранена"));
            // The file on disk is exactly what WriteConfig makes of the working configuration.
            QCOMPARE(ReadBytes(target), Text(h.State().working));
            QVERIFY(ReadBytes(target).contains("st-43"));
        }
    }

    // A name ending in .cry is saved enciphered under the Common page's key, laid out
    // as a protected file; it opens again with that key and gives what was saved.
    void savingProtected() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        // The key is held in the code page, so Cyrillic letters reach the cipher as single bytes.
        const std::string key = Cp1251FromUtf8("Ключ 7");
        h.State().working.SetCryptoKey(key);
        h.State().working.SetSirena(43);
        // The device name becomes the protected file's alias, padded with blanks to ten
        // characters: the five letters of "Склад" and five blanks.
        h.State().working.Commands(kind::DeviceName)[0].SetText(1, Cp1251FromUtf8("Склад"));
        w.Redraw_All();
        const QString target = h.Path("site.CRY");
        h.Files().answers = {target};
        Said said;
        Answer(said);
        w.B_Save->click();
        QCOMPARE(said.recommendation, QFromUtf8("Конфигурация сохранена"));
        const QByteArray plain = Text(h.State().working); // as the pages stored it
        const QByteArray saved = ReadBytes(target);
        // The saved bytes start with the protected file's signature.
        QVERIFY(AfterSignature(saved.toStdString()));
        QCOMPARE(QFromCp1251(ReadCryptoHeader(saved.toStdString()).alias), QFromUtf8("Склад     "));
        // Deciphered with the same key expanded by ExpandKeyText, the payload must be the plain
        // text byte for byte and the result code CryptoRead.
        const CryptoResult read = DecodeCryptoBytes(saved.toStdString(), ExpandKeyText(key));
        QCOMPARE(read.code, int(CryptoRead));
        QCOMPARE(QByteArray::fromStdString(read.payload), plain);

        // Back into the editor through the key prompt, the key typed there.
        h.State().working.SetSirena(9);
        // Marked as stored with siren 9, so opening the file again brings no save question and the
        // 43 read must come from the file.
        w.Redraw_All();
        w.ConfigurationStored();
        // Cleared so the key at hand fails and the prompt must appear; the key is then typed
        // there.
        w.GetDialogs().keyPrompt->EditKEYConfig->clear();
        h.Files().answers = {target};
        WhenModal([&](QDialog* d) {
            auto* prompt = qobject_cast<TFormDialogSetKeyConfig*>(d);
            // A failed QVERIFY inside the handler only returns from the handler, and the later
            // siren check then fails.
            QVERIFY(prompt);
            prompt->EditKEYConfig->setText(QFromUtf8("Ключ 7"));
            prompt->BtnOK->click();
        });
        w.B_Open->click();
        // The configuration read back is the one saved, siren 43.
        QCOMPARE(h.State().working.GetSirena(), 43);
        // As for any protected file, the key that opened it becomes the old key too.
        T_Command_DEVICE expected;
        // The expected state is the plain text loaded and then the key carried over, as opening
        // any protected file does.
        LoadConfigText(expected, plain.toStdString());
        ApplyKeyCarryOver(expected, key);
        QCOMPARE(h.State().working.GetCryptoKeyOld(), key);
        QCOMPARE(Text(h.State().working), Text(expected));
        // Saved again, it is offered protected: no single Enter writes its codes in clear.
        h.Files().answers = {};
        w.B_Save->click();
        // A configuration opened from a protected file is offered with the protected filter, index
        // 2, and the cry suffix.
        QCOMPARE(h.Files().requests.back().selectedFilter, 2);
        QVERIFY(h.Files().requests.back().name.endsWith(QStringLiteral(".cry")));
        // The first save request, before the protected open, had the plain default.
        QCOMPARE(h.Files().requests.front().selectedFilter, 0); // before: a plain default
        QCOMPARE(h.Files().requests.back().defaultSuffix, QStringLiteral("cry"));
    }

    // A key of blanks only enciphers nothing: said, and no file is written.
    void aBlankKeySavesNothingProtected() {
        EditorHarness h;
        QVERIFY(h.Start());
        // A key of three blanks only, which counts as no key for enciphering.
        h.State().working.SetCryptoKey("   ");
        h.Window().Redraw_All();
        // The window is active and the Keys page current, so the error's way back can be seen to
        // change the page and the focus.
        QApplication::setActiveWindow(&h.Window());
        h.Window().PagesParam->setCurrentWidget(h.Window().Tab_Keys);
        h.Files().answers = {h.Path("site.cry")};
        Said said;
        Answer(said);
        // The answer names a .cry file, so the save asks for enciphering.
        h.Window().B_Save->click();
        QCOMPARE(said.message, QFromUtf8("Не задан ключ шифрования файла конфигурации"));
        QVERIFY(said.recommendation.contains(QFromUtf8("без шифрования")));
        // Refused before anything is written: the file does not exist at all.
        QVERIFY(!QFileInfo::exists(h.Path("site.cry")));
        // "Исправить" leads to the key, on its page.
        QApplication::setActiveWindow(&h.Window()); // as the window manager does
        // Answer pressed the error's B_Cancel; afterwards the Common page is current. The window
        // is made active again because focusWidget reports the focus of the active window only.
        QCOMPARE(h.Window().PagesParam->currentWidget(), h.Window().Tab_Common);
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(h.Window().PageOf<PageCommon>().E_Common_KEY));
        // Plain, the same configuration saves.
        h.Files().answers = {h.Path("site.ini")};
        // The same Said is reused; the success dialog overwrites both texts.
        Answer(said);
        h.Window().B_Save->click();
        QCOMPARE(said.recommendation, QFromUtf8("Конфигурация сохранена"));
    }

    // In list mode the save folder is offered the first time, and stays.
    void listModeOffersTheSaveFolderOnce() {
        EditorHarness h;
        QVERIFY(StartClean(h));
        // In list mode the save dialog is offered the folder from ListPathSave.
        h.State().settings.ListModeOpenSave = true;
        h.State().settings.ListPathSave = PathFromQ(h.Path("objects") + "/");
        // No answer queued, so this and the next save are both cancelled after their requests are
        // recorded.
        h.Window().B_Save->click(); // cancelled
        h.State().settings.ListPathSave = PathFromQ(h.Path("elsewhere") + "/");
        h.Window().B_Save->click();
        // Both requests offer the first folder: changing ListPathSave later does not change what
        // is offered.
        QCOMPARE(h.Files().requests.at(0).folder, h.Path("objects") + "/");
        QCOMPARE(h.Files().requests.at(1).folder, h.Path("objects") + "/");
    }

    void aReadOnlyFileIsNotReplaced() {
        EditorHarness h;
        QVERIFY(StartClean(h));
        const QString target = h.Write("locked.ini", "old\r\n");
        // Read-only for the owner, so replacing the file must fail.
        QFile::setPermissions(target, QFileDevice::ReadOwner);
        h.Files().answers = {target};
        Said said;
        Answer(said);
        h.Window().B_Save->click();
        QCOMPARE(said.message, QFromUtf8("Ошибка записи в файл - файл не может быть записан"));
        QCOMPARE(said.recommendation, QFromUtf8("Проверьте отсутствие запрета записи"));
        // The old file is untouched, byte for byte.
        QCOMPARE(ReadBytes(target), QByteArray("old\r\n"));
        // Write permission is given back at the end; a failed comparison above returns early and
        // leaves the file read-only.
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A faulty configuration shows its fault and nothing else: no file dialog, no disk.
    void aFaultyConfigurationIsNeitherSavedNorWritten() {
        EditorHarness h;
        Panel panel(h);
        // Started without StartClean, so the configuration has no key.
        QVERIFY(h.Start()); // no key: the key rule fails
        // Both the save button and the write to the panel are stopped by the same key rule.
        for (PictureButton* button : {h.Window().B_Save, h.Window().B_SaveToDevice}) {
            Said said;
            Answer(said);
            button->click();
            QCOMPARE(said.message, QFromUtf8("Не задан ключ шифрования файла конфигурации"));
        }
        // No file dialog was asked for, and the panel folder that Panel created empty is still
        // empty.
        QVERIFY(h.Files().requests.empty());
        QVERIFY(QDir(panel.root).isEmpty());
    }

    void writingToThePanel() {
        EditorHarness h;
        Panel panel(h);
        QVERIFY(panel.Start());
        TForm2& w = h.Window();
        // Whatever was there is removed, and the panel's own file written in its place.
        QFile::remove(panel.root + "config.ini");
        h.Write("panel/config.ini", "the panel's own\r\n");
        Said said;
        WriteToTheFirstDisk(w, said);
        QCOMPARE(said.message, QFromUtf8("Операция выполнена"));
        QCOMPARE(said.recommendation, QFromUtf8("Файлы успешно записаны в устройство"));
        QCOMPARE(ReadBytes(panel.root + "config.ini"), Text(h.State().working));
        // The clock file holds exactly these 21 characters, with no line end after them, as the
        // size check confirms.
        QCOMPARE(ReadBytes(panel.root + "clock.txt"), QByteArray("TRAVO 4GSM clock file"));
        QCOMPARE(QFileInfo(panel.root + "clock.txt").size(), 21);
        // What the panel had is kept on the workstation, named by the panel (its
        // file names no device, its disk a serial) and the time.
        QCOMPARE(QDir(h.BackupFolder()).entryList(QDir::Files),
                 QStringList{QFromUtf8("без-имени_1A2B-3C4D_2026-12-11_190542_первая.ini")});
        QCOMPARE(ReadBytes(h.BackupFolder() +
                           QFromUtf8("/без-имени_1A2B-3C4D_2026-12-11_190542_первая.ini")),
                 QByteArray("the panel's own\r\n"));

        // The same configuration saved is the same bytes.
        h.Files().answers = {h.Path("saved.ini")};
        // The same Said is rearmed for the save's success dialog.
        Answer(said);
        w.B_Save->click();
        // Saving and writing to the panel produce identical bytes for the same configuration.
        QCOMPARE(ReadBytes(h.Path("saved.ini")), ReadBytes(panel.root + "config.ini"));
    }

    // Before the panel's config.ini is replaced, the installer sees what will change
    // there; "Отказаться" writes nothing at all.
    void whatWillChangeOnThePanel() {
        // What the panel holds, made from what the window would write itself.
        using PanelFile = std::function<std::optional<QByteArray>(const T_Command_DEVICE&)>;
        // Takes the configuration by value and changes two settings, so a panel file made from it
        // differs from what the window writes in exactly two rows.
        const auto changed = [](T_Command_DEVICE d) {
            d.SetSirena(30);
            d.SetKeyCode(5, "1A2B");
            return d;
        };
        // The panel's file enciphered under the given key; "key" is the one StartClean gives, so
        // only that panel file can be read and compared.
        const auto protectedWith = [changed](const char* key) -> PanelFile {
            return [changed, key](const T_Command_DEVICE& same) {
                test::CryptoFileRecipe recipe;
                recipe.payload = Text(changed(same)).toStdString();
                recipe.keyText = key;
                return QByteArray::fromStdString(test::MakeCryptoFile(recipe));
            };
        };
        // The changed configuration written as plain text.
        const PanelFile plainChanged = [changed](auto& same) { return Text(changed(same)); };
        // Two differences reported; the rows show the panel's value first and the window's after
        // it.
        const QString two = QFromUtf8("В устройстве будут изменены настройки (2)");
        const QStringList rows = {QFromUtf8("Время работы сирены | 30 сек. | 90 сек."),
                                  QFromUtf8("Пользователь 5: код | ************ | (пусто)")};
        const QString none = QFromUtf8("Изменений нет: в устройстве та же конфигурация");
        const QString unreadable = QFromUtf8(
            "Файл config.ini в устройстве не читается как конфигурация: сравнить с ним нельзя");
        struct Case {
            const char* name;
            PanelFile panelFile;
            bool write;
            bool showCodes;
            QString message;
            QStringList rows;
        };
        // The last case has no config.ini at all: no list of changes comes, so its message and
        // rows stay empty while the write goes ahead.
        const Case cases[] = {
            {"changes written", plainChanged, true, false, two, rows},
            {"changes refused", plainChanged, false, false, two, rows},
            {"codes shown",
             plainChanged,
             true,
             true,
             two,
             {rows[0], QFromUtf8("Пользователь 5: код | 1A2B00000000 | (пусто)")}},
            {"protected with the key", protectedWith("key"), true, false, two, rows},
            {"protected with another key", protectedWith("other key"), true, false, unreadable, {}},
            {"the same configuration",
             [](auto& same) { return Text(same); },
             true,
             false,
             none,
             {}},
            {"no configuration",
             [](auto&) { return QByteArray("the panel's own\r\n"); },
             false,
             false,
             unreadable,
             {}},
            {"no config.ini at all", [](auto&) { return std::nullopt; }, true, false, {}, {}},
        };
        // A fresh harness and panel for each case, so files, copies and dialogs of one case cannot
        // reach the next.
        for (const Case& c : cases) {
            EditorHarness h;
            Panel panel(h);
            QVERIFY(panel.Start());
            TForm2& w = h.Window();
            // Reads the pages into the state first, so the panel file is built from exactly what
            // the window will write.
            w.UnLoad_All();
            const std::optional<QByteArray> panelFile = c.panelFile(h.State().working);
            QFile::remove(panel.root + "config.ini");
            // Cases with no file leave config.ini absent after the removal above.
            if (panelFile) h.Write("panel/config.ini", panelFile->toStdString());
            if (c.showCodes) { // ticked as the installer ticks it
                w.PagesParam->setCurrentWidget(w.Tab_Keys);
                // Clicks the box itself, so the change comes through its signals as a real tick
                // would.
                Click(w.PageOf<PageKeys>().CB_HideKeyCodes, QPoint(8, 11));
            }
            Said said;
            said.writeChanges = c.write;
            WriteToTheFirstDisk(w, said);
            // On failure the case name, the message and the rows are printed together.
            QVERIFY2(said.changes == c.message, qPrintable(QString(c.name) + ": " + said.changes +
                                                           said.changedRows.join("; ")));
            QVERIFY2(said.changedRows == c.rows, qPrintable(said.changedRows.join("; ")));
            if (c.write) {
                QVERIFY2(said.message == QFromUtf8("Операция выполнена"), c.name);
                QVERIFY2(ReadBytes(panel.root + "config.ini") == Text(h.State().working), c.name);
            } else {
                QVERIFY2(said.message.isEmpty(), c.name); // no other dialog
                // Every case that refuses the write has a panel file, so the dereference holds;
                // the file stays as it was.
                QVERIFY2(ReadBytes(panel.root + "config.ini") == *panelFile, c.name);
                QVERIFY2(!QFileInfo::exists(panel.root + "clock.txt"), c.name);
                // A refused write keeps no copy on the workstation and writes no clock file.
                QVERIFY2(QDir(h.BackupFolder()).isEmpty(), c.name);
            }
        }
    }

    // Closing the window, or opening another file, with edits that were neither saved
    // nor written asks first; with none it does not.
    void unsavedEditsAreAskedAbout() {
        // How the save question is answered; NotAsked is for the case where no question should
        // come.
        enum class Reply { NotAsked, Save, SaveCancelled, Discard, Cancel };
        struct Case {
            const char* name;
            bool edited;
            Reply reply;
            bool closed;
            bool saved;
        };
        const Case cases[] = {
            {"nothing changed", false, Reply::NotAsked, true, false},
            {"saved", true, Reply::Save, true, true},
            {"the save dialog cancelled", true, Reply::SaveCancelled, false, false},
            {"not saved", true, Reply::Discard, true, false},
            {"cancelled", true, Reply::Cancel, false, false},
        };
        for (const Case& c : cases) {
            EditorHarness h;
            QVERIFY(StartClean(h));
            TForm2& w = h.Window();
            // Marks the start as stored, so any later question comes from the edit below alone.
            w.ConfigurationStored();
            if (c.edited) { // a siren time typed as the installer types it
                PageIndic& indic = w.PageOf<PageIndic>();
                w.PagesParam->setCurrentWidget(w.Tab_Indic);
                indic.E_Indic_Sirena->setFocus();
                indic.E_Indic_Sirena->selectAll();
                // The new value is typed into the focused, selected field, replacing what it held.
                Type(indic.E_Indic_Sirena, "30");
            }
            bool asked = false;
            Said said;
            WhenModal([&](QDialog* d) {
                auto* q = qobject_cast<TFormSaveQuestion*>(d);
                asked = q != nullptr;
                if (!q) return d->done(mrCancel);
                switch (c.reply) {
                case Reply::Save:
                case Reply::SaveCancelled:
                    // Only Save gets a path; SaveCancelled leaves the file dialog unanswered, so
                    // the save is cancelled and so is the close.
                    if (c.reply == Reply::Save) h.Files().answers = {h.Path("kept.ini")};
                    // Armed before the save button is clicked, so the success dialog after saving
                    // finds its answer.
                    Answer(said); // the saved dialog
                    q->BitBtnSave->click();
                    break;
                case Reply::Discard: q->BitBtnDiscard->click(); break;
                default: q->BitBtnCancel->click(); break;
                }
            });
            // close() returns whether the window closed, which depends on the reply.
            QVERIFY2(w.close() == c.closed, c.name);
            QVERIFY2(asked == (c.reply != Reply::NotAsked), c.name);
            QVERIFY2(QFileInfo::exists(h.Path("kept.ini")) == c.saved, c.name);
            if (c.saved) {
                QVERIFY2(said.recommendation == QFromUtf8("Конфигурация сохранена"), c.name);
                QVERIFY2(ReadBytes(h.Path("kept.ini")) == Text(h.State().working), c.name);
            }
            // Cases where no dialog came leave Answer or the handler pending; dropping them keeps
            // the next case and the cleanup count clean.
            DropPendingAnswers();
        }

        // Opening another file asks too, and after a save nothing is asked.
        EditorHarness h;
        QVERIFY(StartClean(h));
        TForm2& w = h.Window();
        w.ConfigurationStored();
        PageIndic& indic = w.PageOf<PageIndic>();
        indic.E_Indic_Sirena->selectAll();
        Type(indic.E_Indic_Sirena, "31");
        bool asked = false;
        WhenModal([&](QDialog* d) {
            // Records whether a save question came; it is then cancelled.
            asked = qobject_cast<TFormSaveQuestion*>(d) != nullptr;
            static_cast<TFormSaveQuestion*>(d)->BitBtnCancel->click();
        });
        const QString other = h.Write("other.ini", "st-44\r\n");
        h.Files().answers = {other};
        w.B_Open->click();
        QVERIFY(asked);
        // A cancelled question stops the open before its file dialog, and the typed value stays.
        QCOMPARE(h.Files().requests.size(), size_t(0)); // no open dialog: the edits stay
        QCOMPARE(indic.E_Indic_Sirena->text(), QString("31"));
        h.Files().answers = {h.Path("saved.ini")};
        Said said;
        Answer(said);
        // Saving marks the configuration as stored, so the next open asks nothing.
        w.B_Save->click();
        h.Files().answers = {other};
        w.B_Open->click(); // no question now
        // The other file opened, siren 44.
        QCOMPARE(h.State().working.GetSirena(), 44);
    }

    void thePanelDiskChooser() {
        EditorHarness h;
        Panel panel(h);
        // A second removable disk without label or serial, and a CD drive that must not be listed.
        h.Drives().drives.push_back(
            {h.Path("stick2") + "/", "/media/stick2", DriveKind::Removable});
        h.Drives().drives.push_back({h.Path("cd") + "/", "/media/cd", DriveKind::CdRom});
        QVERIFY(panel.Start());
        TFormLogicalDisks& disks = *h.Window().GetDialogs().disks;
        QStringList items;
        QString chosen;
        WhenModal([&](QDialog*) {
            for (int i = 0; i < disks.ListBoxDisks->count(); ++i)
                items << disks.ListBoxDisks->item(i)->text();
            disks.ListBoxDisks->setCurrentRow(1);
            disks.BtnOK->click();
        });
        // The chooser is run directly with exec(), the handler reading its list and picking the
        // second row.
        QCOMPARE(disks.exec(), int(mrOk));
        // Only removable disks are listed, in the drives' order; the fixed disk and the CD drive
        // are left out.
        QCOMPARE(items, (QStringList{QFromUtf8("Disk /media/panel [сменный диск]"),
                                     QFromUtf8("Disk /media/stick2 [сменный диск]")}));
        // The chosen disk is given as its root path with the trailing slash.
        QCOMPARE(disks.SelectedDiskLetter(), h.Path("stick2") + "/");
        WhenModal([&](QDialog*) { disks.BtnCancel->click(); });
        QCOMPARE(disks.exec(), int(mrCancel));
        // After a cancel nothing is selected.
        QCOMPARE(disks.SelectedDiskLetter(), QString());

        // No removable disk: nothing to choose, and nothing is written.
        h.Drives().drives = {{h.Path("hdd") + "/", "/hdd", DriveKind::Fixed}};
        bool chooseEnabled = true;
        int count = -1;
        WhenModal([&](QDialog*) {
            chooseEnabled = disks.BtnOK->isEnabled();
            count = disks.ListBoxDisks->count();
            disks.BtnCancel->click();
        });
        h.Window().B_SaveToDevice->click();
        QVERIFY(!chooseEnabled);
        QCOMPARE(count, 0);
        // A cancelled chooser writes nothing to the panel.
        QVERIFY(QDir(panel.root).isEmpty());
    }

    // Whatever step of the write fails, the panel keeps its configuration byte for
    // byte, and the installer is told.
    void aFailedWriteLeavesThePanelsFileWhole() {
        struct Case {
            const char* name;
            std::function<FileWrites()> writes;
            const char* message;
            const char* recommendation;
        };
        // Builds a factory of real writes whose replace goes through ReplaceFile with a hook that
        // fails at the one given step.
        auto failingAt = [](WriteStep step) {
            return [step] {
                FileWrites w = FileWrites::Real();
                w.replace = [step](const QString& path, const QByteArray& bytes,
                                   std::optional<std::uint64_t> volume) {
                    return ReplaceFile(path, bytes,
                                       {volume, [step](WriteStep s) { return s == step; }});
                };
                return w;
            };
        };
        const char* created = "Ошибка записи в файл - файл не может быть создан";
        const char* space = "Проверьте отсутствие запрета записи и наличие свободного места";
        // Each of the three steps gives the same words to the installer.
        const std::vector<Case> cases = {
            {"no temporary file", failingAt(WriteStep::Create), created, space},
            {"the write", failingAt(WriteStep::Write), created, space},
            {"flush and rename", failingAt(WriteStep::Commit), created, space},
        };
        for (const Case& c : cases) {
            EditorHarness h;
            Panel panel(h);
            QVERIFY(panel.Start());
            h.Write("panel/config.ini", "the panel's own\r\n");
            // The faulty writes are installed before the write starts, so every file of this write
            // uses them.
            h.Window().Files().SetWrites(c.writes());
            Said said;
            WriteToTheFirstDisk(h.Window(), said);
            QVERIFY2(said.message == QFromUtf8(c.message), c.name);
            QVERIFY2(said.recommendation == QFromUtf8(c.recommendation), c.name);
            QVERIFY2(ReadBytes(panel.root + "config.ini") == "the panel's own\r\n", c.name);
            QVERIFY2(!QFileInfo::exists(panel.root + "clock.txt"), c.name);
            // Hidden files are listed too, so a temporary file left behind by any failed step
            // would show up here.
            QCOMPARE(QDir(panel.root).entryList(QDir::Files | QDir::Hidden),
                     QStringList{"config.ini"});
        }
    }

    void aReadOnlyPanelFileAndAReadBackThatDiffers() {
        {
            EditorHarness h;
            Panel panel(h);
            QVERIFY(panel.Start());
            const QString config = h.Write("panel/config.ini", "the panel's own\r\n");
            // Read-only, so replacing it fails and the message says the file cannot be written.
            QFile::setPermissions(config, QFileDevice::ReadOwner);
            Said said;
            WriteToTheFirstDisk(h.Window(), said);
            QCOMPARE(said.message, QFromUtf8("Ошибка записи в файл - файл не может быть записан"));
            QCOMPARE(ReadBytes(config), QByteArray("the panel's own\r\n"));
            QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        {
            EditorHarness h;
            Panel panel(h);
            QVERIFY(panel.Start());
            FileWrites writes = FileWrites::Real();
            // The read-back check always reports a difference, whatever the disk holds.
            writes.check = [](const QString&, const QByteArray&) { return ReadBack::Differs; };
            h.Window().Files().SetWrites(writes);
            Said said;
            WriteToTheFirstDisk(h.Window(), said);
            QCOMPARE(
                said.message,
                QFromUtf8("Ошибка проверки записи - файл в устройстве отличается от записанного"));
            // A read-back that differs stops before the clock file is written.
            QVERIFY(!QFileInfo::exists(panel.root + "clock.txt"));
        }
    }

    void aClockFileThatCannotBeWrittenIsSaid() {
        EditorHarness h;
        Panel panel(h);
        QVERIFY(panel.Start());
        FileWrites writes = FileWrites::Real();
        writes.replace = [](const QString& path, const QByteArray& bytes,
                            std::optional<std::uint64_t> volume) {
            // Only the clock file fails to be created; the configuration goes through ReplaceFile
            // with no fault hook.
            return path.endsWith("clock.txt") ? WriteFault::CannotCreate
                                              : ReplaceFile(path, bytes, {volume, {}});
        };
        h.Window().Files().SetWrites(writes);
        Said said;
        WriteToTheFirstDisk(h.Window(), said);
        // Still a success, with the recommendation saying which file was not written.
        QCOMPARE(said.message, QFromUtf8("Операция выполнена"));
        QCOMPARE(said.recommendation,
                 QFromUtf8("Конфигурация записана в устройство, файл clock.txt не записан"));
        QCOMPARE(ReadBytes(panel.root + "config.ini"), Text(h.State().working));
    }

    // The guards before anything on the panel changes: an armed panel, a disk that
    // went while the list of changes stood on screen, a copy that cannot be kept.
    // Each leaves the panel's files byte for byte and says why.
    void whatIsNotWrittenToThePanel() {
        struct Case {
            const char* name;
            // Runs before the panel is chosen; empty when the case needs nothing there.
            std::function<void(EditorHarness&, Panel&)> arrange;
            std::function<void(EditorHarness&)> whileListed; // as the list of changes stands
            const char* message;
        };
        const std::vector<Case> cases = {
            {"armed",
             [](EditorHarness& h, Panel&) { h.Write("panel/lock.txt", ""); },
             {},
             "Прибор находится во взятом состоянии, запись конфигурации невозможна"},
            {"disk gone",
             {},
             [](EditorHarness& h) { h.Drives().drives.pop_back(); },
             "Диск устройства недоступен - запись не выполнена"},
            {"disk no longer removable",
             {},
             [](EditorHarness& h) { h.Drives().drives.back().kind = DriveKind::Fixed; },
             "Диск устройства недоступен - запись не выполнена"},
        };
        for (const Case& c : cases) {
            EditorHarness h;
            Panel panel(h);
            QVERIFY(panel.Start());
            h.Write("panel/config.ini", "the panel's own\r\n");
            if (c.arrange) c.arrange(h, panel);
            // The panel's file list before the write, hidden files included, to show that nothing
            // was added or removed.
            const QStringList before = QDir(panel.root).entryList(QDir::Files | QDir::Hidden);
            ChooseFirstDisk();
            Said said;
            connect(
                h.Window().GetDialogs().disks, &QDialog::finished, this,
                [&] {
                    // The answers are armed only once the chooser finishes, so that what follows
                    // it gets them and the chooser does not.
                    WhenModal([&](QDialog* d) {
                        if (auto* changes = qobject_cast<TFormChanges*>(d)) {
                            // The change happens just before Write is pressed, so the guard must
                            // check the disk again after the list.
                            if (c.whileListed) c.whileListed(h);
                            // Armed before Write, so the refusal that follows finds its answer.
                            Answer(said);
                            changes->BitBtnWrite->click();
                        } else if (auto* e = qobject_cast<TFormErrorMessage*>(d)) {
                            said.message = e->ST_Message->text(); // refused before the list
                            e->B_Continue->click();
                        } else {
                            d->done(mrCancel);
                        }
                    });
                },
                Qt::SingleShotConnection);
            // Each guard makes the write return false.
            QVERIFY2(!h.Window().Files().B_SaveToDeviceClick(), c.name);
            QVERIFY2(said.message == QFromUtf8(c.message), c.name);
            QVERIFY2(ReadBytes(panel.root + "config.ini") == "the panel's own\r\n", c.name);
            QVERIFY2(QDir(panel.root).entryList(QDir::Files | QDir::Hidden) == before, c.name);
            // Not even the backup folder exists: the copy is only kept once the write may go on.
            QVERIFY2(!QFileInfo::exists(h.BackupFolder()), c.name); // no copy of a refused write
            QCOMPARE(DropPendingAnswers(), 0);
        }
    }

    // No copy can be kept: the installer is asked, "Отказаться" by default; only an
    // explicit "Записать без копии" writes.
    void aCopyThatCannotBeKeptIsAskedAbout() {
        for (const bool writeAnyway : {false, true}) {
            EditorHarness h;
            Panel panel(h);
            // A file stands where the backup folder should be, so no copy can be kept.
            h.Write("backups", "a file where the folder should be");
            QVERIFY(panel.Start());
            h.Write("panel/config.ini", "the panel's own\r\n");
            ChooseFirstDisk();
            Said said;
            QString asked;
            bool cancelIsFocused = false;
            connect(
                h.Window().GetDialogs().disks, &QDialog::finished, this,
                [&] {
                    // The list of changes is answered with Write, which leads on to the question.
                    WhenModal(
                        [](QDialog* d) { static_cast<TFormChanges*>(d)->BitBtnWrite->click(); });
                },
                Qt::SingleShotConnection);
            // The question comes after the list of changes.
            connect(
                h.Window().GetDialogs().changes, &QDialog::finished, this,
                [&] {
                    // Armed only when the list of changes finishes, so it meets the question that
                    // comes after it.
                    WhenModal([&](QDialog* d) {
                        auto* q = qobject_cast<TFormBackupQuestion*>(d);
                        if (!q) return d->done(mrCancel); // fails below: no question came
                        asked =
                            q->StaticTextMessage->text() + " " + q->StaticTextRecomendation->text();
                        // Cancel has the focus, so a single Enter refuses.
                        cancelIsFocused = q->BitBtnCancel->hasFocus();
                        Answer(said);
                        (writeAnyway ? q->BitBtnWrite : q->BitBtnCancel)->click();
                    });
                },
                Qt::SingleShotConnection);
            // The write goes ahead only when "Записать без копии" is pressed.
            QCOMPARE(h.Window().Files().B_SaveToDeviceClick(), writeAnyway);
            QVERIFY(asked.startsWith(QFromUtf8("Копия конфигурации прибора не сохранена")));
            // The question names where the copy should have been kept.
            QVERIFY(asked.contains(QDir::toNativeSeparators(h.BackupFolder())));
            QVERIFY(cancelIsFocused);
            if (writeAnyway) {
                QCOMPARE(said.recommendation, QFromUtf8("Файлы успешно записаны в устройство"));
                QCOMPARE(ReadBytes(panel.root + "config.ini"), Text(h.State().working));
            } else {
                QCOMPARE(
                    said.message,
                    QFromUtf8("Копия конфигурации прибора не сохранена - запись не выполнена"));
                QCOMPARE(ReadBytes(panel.root + "config.ini"), QByteArray("the panel's own\r\n"));
                QVERIFY(!QFileInfo::exists(panel.root + "clock.txt"));
            }
        }
    }

    // A read-back that differs names where the panel's previous configuration is.
    void aReadBackThatDiffersNamesTheCopy() {
        EditorHarness h;
        Panel panel(h);
        QVERIFY(panel.Start());
        // The device name in the panel's file gives the copy its name, Sklad.
        h.Write("panel/config.ini", "oa-Sklad\r\n");
        FileWrites writes = FileWrites::Real();
        writes.check = [](const QString&, const QByteArray&) { return ReadBack::Differs; };
        h.Window().Files().SetWrites(writes);
        Said said;
        WriteToTheFirstDisk(h.Window(), said);
        const QString copy =
            h.BackupFolder() + QFromUtf8("/Sklad_1A2B-3C4D_2026-12-11_190542_первая.ini");
        QCOMPARE(ReadBytes(copy), QByteArray("oa-Sklad\r\n"));
        // The recommendation ends with the full path of the copy of what the panel had.
        QVERIFY2(said.recommendation.endsWith(QDir::toNativeSeparators(copy)),
                 qPrintable(said.recommendation));
        QVERIFY(!QFileInfo::exists(panel.root + "clock.txt"));
    }

    // A copy a panel write kept is in the history: listed under its panel with the
    // first copy marked and undeletable, compared with the editor's configuration,
    // deleted after a question, and opened into the editor.
    void thePanelsHistory() {
        EditorHarness h;
        Panel panel(h);
        QVERIFY(panel.Start());
        TForm2& w = h.Window();
        h.Write("panel/config.ini", "oa-Sklad\r\nst-77\r\nks1-key\r\n");
        // An older copy of the same panel, and one of another panel.
        QVERIFY(QDir().mkpath(h.BackupFolder()));
        // An older copy of the same panel and a copy of another one, already there before the
        // write.
        h.Write("backups/Sklad_1A2B-3C4D_2026-11-01_080000.ini", "oa-Sklad\r\nst-11\r\n");
        h.Write("backups/Ofis_9999-0000_2026-12-01_080000.ini", "oa-Ofis\r\n");
        Said said;
        WriteToTheFirstDisk(w, said);
        QCOMPARE(said.recommendation, QFromUtf8("Файлы успешно записаны в устройство"));
        const auto copyPath = [&](const char* name) {
            return QDir::toNativeSeparators(QDir(h.BackupFolder()).filePath(name));
        };
        // With an older copy present, the new one gets no first-copy mark in its name.
        const QString written = copyPath("Sklad_1A2B-3C4D_2026-12-11_190542.ini");
        QVERIFY(QFileInfo::exists(written));

        TFormBackups& backups = *w.GetDialogs().backups;
        // One line per tree row, children indented by two spaces.
        const auto rows = [&] {
            QStringList all;
            for (QTreeWidgetItemIterator it(backups.TV_Backups); *it; ++it)
                all << ((*it)->parent() ? "  " : "") + (*it)->text(0) + " | " + (*it)->text(1) +
                           " | " + (*it)->text(2);
            return all;
        };
        // Through the settings dialog's button.
        const auto showHistory = [&](std::function<void()> inHistory) {
            // The settings dialog's answer arms the history's answer and then opens the history
            // from its button.
            WhenModal([&, inHistory](QDialog* d) {
                QCOMPARE(d, static_cast<QDialog*>(w.GetDialogs().config));
                WhenModal([inHistory](QDialog*) { inHistory(); });
                w.GetDialogs().config->B_Backups->click();
            });
            w.B_Config->click();
        };
        showHistory([&] {
            // Panels with their copies under them, newest first; the oldest copy of each panel is
            // listed as the first copy, even though its file name has no mark.
            QCOMPARE(rows(),
                     (QStringList{"Sklad | 1A2B-3C4D | ", "  2026-12-11 19:05:42 | 1A2B-3C4D | ",
                                  QFromUtf8("  2026-11-01 08:00:00 | 1A2B-3C4D | первая копия"),
                                  "Ofis | 9999-0000 | ",
                                  QFromUtf8("  2026-12-01 08:00:00 | 9999-0000 | первая копия")}));
            // The newest copy is selected when the history opens.
            QCOMPARE(backups.SelectedPath(), written); // the newest
            QVERIFY(backups.B_Delete->isEnabled());
            // The first copy stays: its Удалить is off.
            backups.TV_Backups->setCurrentItem(backups.TV_Backups->topLevelItem(0)->child(1));
            // The first copy of a panel cannot be deleted.
            QVERIFY(!backups.B_Delete->isEnabled());
            backups.TV_Backups->setCurrentItem(backups.TV_Backups->topLevelItem(0)); // a panel
            // A panel row is no copy, so there is nothing to open.
            QVERIFY(!backups.B_OpenBackup->isEnabled());
            // The newest copy again, for the comparison.
            backups.TV_Backups->setCurrentItem(backups.TV_Backups->topLevelItem(0)->child(0));
            // What the copy differs in from the editor's configuration.
            QString message;
            QStringList changed;
            WhenModal([&](QDialog* d) {
                auto* c = qobject_cast<TFormChanges*>(d);
                QVERIFY(c);
                message = c->StaticTextMessage->text();
                // Only leaf rows are settings; page headings are skipped.
                for (QTreeWidgetItemIterator it(c->TV_Changes); *it; ++it)
                    if ((*it)->childCount() == 0)
                        changed << (*it)->text(0).trimmed() + " | " + (*it)->text(1) + " | " +
                                       (*it)->text(2);
                c->BitBtnCancel->click();
            });
            backups.B_Compare->click();
            QVERIFY2(message.startsWith(QFromUtf8("Копия отличается от конфигурации в редакторе")),
                     qPrintable(message));
            // The copy holds the panel's previous siren time 77, so exactly one row mentions it.
            QVERIFY2(changed.filter("77").size() == 1, qPrintable(changed.join('\n')));
            backups.B_Close->click();
        });

        // Deleting asks; "Отказаться" keeps the copy, "Продолжить" removes it.
        showHistory([&] {
            // Another panel is selected first, so the check below shows where the selection goes
            // after the deletion.
            backups.TV_Backups->setCurrentItem(backups.TV_Backups->topLevelItem(1)); // Ofis
            const QString older = copyPath("Sklad_1A2B-3C4D_2026-11-01_080000.ini");
            for (const bool yes : {false, true}) {
                backups.TV_Backups->setCurrentItem(
                    backups.TV_Backups->topLevelItem(0)->child(0)); // the newest Sklad
                QString asked;
                WhenModal([&](QDialog* d) {
                    auto* ok = qobject_cast<TFormOkMessage*>(d);
                    asked = ok->StaticTextMessage->text();
                    // "Продолжить" on the second pass, "Отказаться" on the first.
                    yes ? ok->BitBtnContinue->click() : ok->BitBtnCancel->click();
                });
                backups.B_Delete->click();
                QCOMPARE(asked, QFromUtf8("Удалить резервную копию?"));
                // Kept when refused, removed when confirmed; the older copy stays in both cases.
                QCOMPARE(QFileInfo::exists(written), !yes);
                QVERIFY(QFileInfo::exists(older));
            }
            QCOMPARE(backups.TV_Backups->topLevelItem(0)->childCount(), 1);
            // The one left opens, without a question: nothing is changed in the editor.
            QCOMPARE(backups.SelectedPath(), older); // the selection stayed with Sklad
            // Opening a copy asks no question; it loads the copy and names it in the caption.
            backups.B_OpenBackup->click();
        });
        // The older copy's siren time, 11.
        QCOMPARE(h.State().working.GetSirena(), 11);
        QVERIFY(w.windowTitle().endsWith(copyPath("Sklad_1A2B-3C4D_2026-11-01_080000.ini")));
    }

    // A protected file whose text names no key keeps the key that opened it, as key
    // and as old key, in what is saved.
    void theKeyOfAProtectedFileIsCarriedIntoTheSavedFile() {
        EditorHarness h;
        QVERIFY(h.Start());
        CryptoFileRecipe recipe;
        // The payload names no key, so the key typed in the prompt is all the file has.
        recipe.keyText = "K 9";
        recipe.payload = "st-44\r\n";
        const QString file = h.Write("site.cry", MakeCryptoFile(recipe));
        h.Window().GetDialogs().keyPrompt->EditKEYConfig->setText("K 9");
        // Two answers taken in order: the open dialog gets the protected file, the save dialog the
        // plain one.
        h.Files().answers = {file, h.Path("out.ini")};
        h.Window().B_Open->click();
        Said said;
        Answer(said);
        h.Window().B_Save->click();
        const QByteArray saved = ReadBytes(h.Path("out.ini"));
        // Both key lines carry the opening key, each followed by a blank.
        QVERIFY(saved.contains("\r\nks2-K 9 "));
        QVERIFY(saved.contains("\r\nks1-K 9 "));
        QVERIFY(saved.contains("st-44"));
    }
};

// Creates the application and runs each private slot in turn; the moc include is needed because
// Q_OBJECT is declared in this file.
QTEST_MAIN(FileOpsTest)
#include "FileOpsTest.moc"
