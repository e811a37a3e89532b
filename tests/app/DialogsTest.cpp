// The two message dialogs and the key prompt driven as an installer does: which
// buttons each variant shows, where the focus lands, and what Enter, Tab, Esc and
// the close box give.
#include <QLabel>

#include "GuiTest.h"
#include "QtText.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FormError.h"
#include "dialogs/FormOk.h"
#include "dialogs/FormSaveQuestion.h"
#include "dialogs/FormSetKeyFile.h"
#include "text/Cp1251.h"
#include "widgets/ButtonPictures.h"
#include "widgets/Editors.h"
#include "widgets/Look.h"

using namespace travo;
using namespace travo::test;

namespace {

// The inputs Run can give a dialog: Return on the focus, Tab then Return, Space, Esc, or closing
// the window as the close box does.
enum class Press { Enter, TabEnter, Space, Escape, Close };

// Shows the dialog modally, presses keys once it is up, and gives its result; what
// had the focus when it came up goes to firstFocus.
int Run(QDialog& dialog, Press press, QString* firstFocus = nullptr) {
    WhenModal([press, firstFocus](QDialog* d) {
        // The dialog's own focus child: the window may not be active yet offscreen.
        QWidget* focus = d->focusWidget();
        if (firstFocus) *firstFocus = focus ? focus->objectName() : QString();
        // With no focus child, the keys go to the dialog itself.
        if (!focus) focus = d;
        switch (press) {
        case Press::Enter: Key(focus, Qt::Key_Return, "\r"); break;
        case Press::TabEnter:
            Key(focus, Qt::Key_Tab, "\t");
            // Tab has moved the focus, so Return goes to the widget that has it now, not the one
            // captured before.
            Key(d->focusWidget(), Qt::Key_Return, "\r");
            break;
        case Press::Space: Key(focus, Qt::Key_Space, " "); break;
        case Press::Escape: Key(focus, Qt::Key_Escape, "\x1b"); break;
        case Press::Close: d->close(); break;
        }
        // A key that closes nothing leaves the dialog up: end it with a result no
        // button gives, so that the test sees it.
        if (d->isVisible()) d->done(99);
    });
    return dialog.exec();
}

// Gives the object names of the buttons not hidden, in the order given and joined by spaces, for
// example "B_Default B_Cancel" when B_Continue is hidden. isHidden is used because the dialog is
// not shown when this is asked.
QString Shown(const std::initializer_list<PictureButton*> buttons) {
    QStringList names;
    for (PictureButton* b : buttons)
        if (!b->isHidden()) names << b->objectName();
    return names.join(' ');
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpGuiTests(); }
    // Every answer queued with WhenModal must have been used. Any left pending fail the test here
    // and are dropped, so they cannot answer a later test's dialog.
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    void errorDialogVariants() {
        struct Case {
            const char* name;
            std::function<void(TFormErrorMessage&)> setUp;
            const char* shown;
            const char* focus;
            int enter, tabEnter, escape;
        };
        // A notice's escape of 99 means Esc closes nothing there, and Run ends the dialog with 99.
        // For the range error, Tab moves the focus from B_Cancel to the other shown button, so Tab
        // then Enter gives mrOk while plain Enter gives mrRetry.
        const std::vector<Case> cases = {
            {"blocking error", [](auto& e) { e.SetMessages("m", "r", false, true); }, "B_Cancel",
             "B_Cancel", mrRetry, mrRetry, mrRetry},
            {"notice", [](auto& e) { e.SetMessages("m", "r", true, false); }, "B_Continue",
             "B_Continue", mrOk, mrOk, 99},
            {"range error", [](auto& e) { e.SetErrorContinue("m", "r", true); },
             "B_Default B_Cancel", "B_Cancel", mrRetry, mrOk, mrRetry},
            {"logic error", [](auto& e) { e.SetErrorContinue("m", "r", false); }, "B_Cancel",
             "B_Cancel", mrRetry, mrRetry, mrRetry},
        };
        QWidget owner;
        owner.show();
        // One dialog serves all four cases, so each case's button and focus checks also show that
        // the setter undoes what the previous variant set.
        TFormErrorMessage dialog(&owner);
        for (const Case& c : cases) {
            c.setUp(dialog);
            QCOMPARE(Shown({dialog.B_Default, dialog.B_Continue, dialog.B_Cancel}),
                     QString(c.shown));
            QString focus;
            QVERIFY2(Run(dialog, Press::Enter, &focus) == c.enter, c.name);
            QCOMPARE(focus, QString(c.focus));
            QVERIFY2(Run(dialog, Press::TabEnter) == c.tabEnter, c.name);
            QVERIFY2(Run(dialog, Press::Escape) == c.escape, c.name);
            // The close box gives mrCancel in every variant, whatever Esc gives.
            QVERIFY2(Run(dialog, Press::Close) == mrCancel, c.name);
            // Space presses the focused button, so it must give the same result as Enter.
            QVERIFY2(Run(dialog, Press::Space) == c.enter, c.name);
        }
    }

    void errorDialogLook() {
        QWidget owner;
        TFormErrorMessage dialog(&owner);
        dialog.SetErrorContinue(QFromUtf8("Сообщение"), QFromUtf8("Совет"), true);
        // Pins the designed size and the yellow window colour; the labels below are checked for
        // place, colour and font.
        QCOMPARE(dialog.size(), QSize(615, 282));
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(255, 255, 150));
        struct Text {
            const char* name;
            QColor color;
            int pixels;
            bool italic, underline;
            QPoint at;
        };
        // The headings are 21 pixels, underlined and not italic, and the texts under them are 19
        // pixels and italic. Each text sits 32 pixels below its heading: 8 to 40, and 112 to 144.
        const Text texts[] = {
            {"L_Error", Qt::red, 21, false, true, {8, 8}},
            {"ST_Message", colors::WindowText(), 19, true, false, {8, 40}},
            {"L_Recom", QColor(0, 128, 0), 21, false, true, {8, 112}},
            {"ST_Recomendation", QColor(128, 0, 0), 19, true, false, {8, 144}},
        };
        for (const Text& t : texts) {
            auto* label = Find<QLabel>(&dialog, t.name);
            QVERIFY2(label, t.name);
            QCOMPARE(label->pos(), t.at);
            QCOMPARE(label->palette().color(QPalette::WindowText), t.color);
            QCOMPARE(label->font().pixelSize(), t.pixels);
            // Every one of the four labels is bold.
            QVERIFY(label->font().bold());
            QCOMPARE(label->font().italic(), t.italic);
            QCOMPARE(label->font().underline(), t.underline);
        }
        QCOMPARE(Find<QLabel>(&dialog, "L_Error")->text(), QFromUtf8("Ошибка:"));
        QCOMPARE(Find<QLabel>(&dialog, "L_Recom")->text(), QFromUtf8("Рекомендация:"));
        QCOMPARE(dialog.ST_Message->text(), QFromUtf8("Сообщение"));
        QVERIFY(dialog.ST_Message->wordWrap());
        // B_Default and B_Continue share one corner at 16,224. No variant above shows both at
        // once.
        QCOMPARE(dialog.B_Default->geometry(), QRect(16, 224, 369, 49));
        QCOMPARE(dialog.B_Continue->geometry(), QRect(16, 224, 250, 49));
        QCOMPARE(dialog.B_Cancel->geometry(), QRect(408, 224, 194, 49));
        QCOMPARE(dialog.B_Default->Caption(), QFromUtf8("Установить \"по-умолчанию\""));
        QCOMPARE(dialog.B_Continue->Caption(), QFromUtf8("Продолжить"));
        QCOMPARE(dialog.B_Cancel->Caption(), QFromUtf8("Исправить"));
    }

    // A text longer than its box (a path to a kept copy) is set smaller until it fits
    // whole; a short one keeps the designed size.
    void aLongTextFitsItsBox() {
        QWidget owner;
        TFormErrorMessage dialog(&owner);
        const QString path = QStringLiteral("C:\\Users\\Installer\\AppData\\Roaming\\travo4gsm\\"
                                            "backups\\Sklad_0123-4567-89AB_2026-12-11_190542.ini");
        dialog.SetMessages(QFromUtf8("Ошибка проверки записи"),
                           QFromUtf8("Повторите запись; если ошибка повторится, проверьте "
                                     "устройство\rПрежняя конфигурация: ") +
                               path,
                           false, true);
        QLabel* label = dialog.ST_Recomendation;
        // The font is shrunk below the designed 19 pixels, and the wrapped height at the label's
        // width fits within its height, so the whole path shows.
        QVERIFY(label->font().pixelSize() < 19);
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        // The message label keeps 19 pixels, so only the text that overflows is shrunk.
        QCOMPARE(dialog.ST_Message->font().pixelSize(), 19);
        dialog.SetMessages(QFromUtf8("Коротко"), QFromUtf8("Совет"), false, true);
        // A short text set afterwards brings the same label back to 19, so a shrink does not carry
        // over to the next message.
        QCOMPARE(label->font().pixelSize(), 19);
    }

    // "Не сохранять" has a picture of its own: it once wore the reset arrow of
    // "По-умолчанию", which does something else.
    void eachAnswerOfTheSaveQuestionHasItsOwnPicture() {
        QWidget owner;
        TFormSaveQuestion question(&owner);
        const auto picture = [&](PictureButton* b) {
            // Tag counts from 1, so the picture a button shows is Pictures()[Tag - 1].
            return b->Pictures().at(static_cast<size_t>(b->Tag() - 1)).toImage();
        };
        const QImage discard = picture(question.BitBtnDiscard);
        QVERIFY(discard != picture(question.BitBtnSave));
        QVERIFY(discard != picture(question.BitBtnCancel));
        // It is also compared with the reset glyph, drawn at 24 by 22.
        QVERIFY(discard != DrawPicture(Glyph::Reset, 24, 22).toImage());
        QCOMPARE(question.BitBtnDiscard->Caption(), QFromUtf8("Не сохранять"));
    }

    void confirmationDialogVariants() {
        QWidget owner;
        owner.show();
        TFormOkMessage dialog(&owner);
        QCOMPARE(dialog.size(), QSize(617, 282));
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0, 255, 0));
        QCOMPARE(dialog.StaticTextMessage->font().pixelSize(), 27);
        QCOMPARE(dialog.StaticTextRecomendation->font().pixelSize(), 24);
        QCOMPARE(dialog.StaticTextRecomendation->palette().color(QPalette::WindowText),
                 QColor(128, 0, 0));
        QCOMPARE(dialog.BitBtnCancel->Caption(), QFromUtf8("Отказаться"));
        QCOMPARE(dialog.BitBtnContinue->Caption(), QFromUtf8("Продолжить"));

        dialog.SetMessages(QFromUtf8("Сбросить?"), QFromUtf8("всё пропадёт"), true);
        QCOMPARE(dialog.StaticTextMessage->text(), QFromUtf8("Сбросить?"));
        // With a cancel button the two share the row: cancel at x 48 and continue at x 328, each
        // 200 wide.
        QCOMPARE(dialog.BitBtnContinue->geometry(), QRect(328, 224, 200, 49));
        QCOMPARE(dialog.BitBtnCancel->geometry(), QRect(48, 224, 200, 49));
        QVERIFY(!dialog.BitBtnCancel->isHidden());
        QString focus;
        QCOMPARE(Run(dialog, Press::Enter, &focus), int(mrOk));
        QCOMPARE(focus, QString("BitBtnContinue"));
        // Tab from BitBtnContinue reaches BitBtnCancel, so Return there cancels.
        QCOMPARE(Run(dialog, Press::TabEnter), int(mrCancel));
        QCOMPARE(Run(dialog, Press::Escape), int(mrCancel));
        QCOMPARE(Run(dialog, Press::Close), int(mrCancel));

        dialog.SetMessages(QFromUtf8("Сохранено"), QString(), false);
        QCOMPARE(dialog.BitBtnContinue->geometry(), QRect(184, 224, 200, 49));
        QVERIFY(dialog.BitBtnCancel->isHidden());
        QCOMPARE(Run(dialog, Press::Enter), int(mrOk));
        QCOMPARE(Run(dialog, Press::Escape), 99); // no cancel button: Esc does nothing
        // The close box still gives mrCancel although no cancel button shows.
        QCOMPARE(Run(dialog, Press::Close), int(mrCancel));
    }

    void keyPromptLayoutAndTheLastKey() {
        QWidget owner;
        owner.show();
        TFormDialogSetKeyConfig prompt(&owner);
        // With false, the error line shows in place of the new-key text, and that layout gives the
        // height and button rows checked below.
        prompt.SetKeyMode(false);
        QVERIFY(!prompt.StaticTextErrorKey->isHidden());
        QVERIFY(prompt.StaticTextNew->isHidden());
        QCOMPARE(prompt.height(), 179 - 27); // the outer 179 less the caption bar
        QCOMPARE(prompt.BtnOK->y(), 96);
        QCOMPARE(prompt.BtnCancel->y(), 96);
        QCOMPARE(prompt.BtnOK->Caption(), QFromUtf8("Применить"));
        QCOMPARE(prompt.BtnCancel->Caption(), QFromUtf8("Отказаться"));

        // Clears the field and types the text, then presses Return in the field or Esc on the
        // dialog. It runs the prompt and gives its result.
        auto typeThen = [&](const QString& text, Press press) {
            WhenModal([text, press](QDialog* d) {
                auto* field = static_cast<TFormDialogSetKeyConfig*>(d)->EditKEYConfig;
                field->clear();
                Type(field, text);
                Key(press == Press::Enter ? static_cast<QWidget*>(field) : d,
                    press == Press::Enter ? Qt::Key_Return : Qt::Key_Escape,
                    press == Press::Enter ? "\r" : "\x1b");
            });
            return prompt.exec();
        };
        QCOMPARE(typeThen(QFromUtf8("Ключ 1"), Press::Enter), int(mrOk));
        // FieldText and LastFileKey give CP1251 bytes, so the expected text is converted the same
        // way.
        QCOMPARE(prompt.FieldText(), Cp1251FromUtf8("Ключ 1"));
        QCOMPARE(prompt.LastFileKey(), Cp1251FromUtf8("Ключ 1"));
        // Cancelling keeps the last confirmed key; the field keeps what was typed.
        QCOMPARE(typeThen("other", Press::Escape), int(mrCancel));
        QCOMPARE(prompt.LastFileKey(), Cp1251FromUtf8("Ключ 1"));
        QCOMPARE(prompt.FieldText(), std::string("other"));
        // At most 32 characters.
        QCOMPARE(typeThen(QString(40, 'k'), Press::Enter), int(mrOk));
        // Of the 40 characters typed, only the first 32 become the key.
        QCOMPARE(prompt.LastFileKey(), std::string(32, 'k'));
    }

    void keyPromptKeys() {
        QWidget owner;
        owner.show();
        TFormDialogSetKeyConfig prompt(&owner);
        QString focus;
        // Enter accepts even an empty field: the focus starts in EditKEYConfig, and Return there
        // gives mrOk.
        QCOMPARE(Run(prompt, Press::Enter, &focus), int(mrOk));
        QCOMPARE(focus, QString("EditKEYConfig"));
        // Tab leaves the field for "Применить", then "Отказаться".
        WhenModal([](QDialog* d) {
            Key(d->focusWidget(), Qt::Key_Tab, "\t");
            Key(d->focusWidget(), Qt::Key_Tab, "\t");
            QCOMPARE(d->focusWidget()->objectName(), QString("BtnCancel"));
            Key(d->focusWidget(), Qt::Key_Return, "\r");
        });
        QCOMPARE(prompt.exec(), int(mrCancel));
        QCOMPARE(Run(prompt, Press::Escape), int(mrCancel));
        QCOMPARE(Run(prompt, Press::Close), int(mrCancel));
    }

    // No title text (the platform would put the program's name in an empty one),
    // the system menu with its close box only, owned by the main window.
    void dialogsWindowFlags() {
        EditorHarness h;
        QVERIFY(h.Start());
        const Dialogs& d = h.Window().GetDialogs();
        for (QDialog* dialog : std::initializer_list<QDialog*>{d.error, d.ok, d.keyPrompt}) {
            const Qt::WindowFlags f = dialog->windowFlags();
            const char* name = qPrintable(dialog->objectName());
            QVERIFY2(f & Qt::CustomizeWindowHint, name);
            QVERIFY2(f & Qt::WindowTitleHint, name);
            QVERIFY2(f & Qt::WindowSystemMenuHint, name);
            QVERIFY2(f & Qt::WindowCloseButtonHint, name);
            QVERIFY2(!(f & Qt::WindowMinimizeButtonHint), name);
            QVERIFY2(!(f & Qt::WindowMaximizeButtonHint), name);
            QVERIFY2(!(f & Qt::WindowContextHelpButtonHint), name);
            // Trimmed, the title is empty, yet it is not empty, so it is whitespace only: a title
            // the platform does not replace with the program's name.
            QCOMPARE(dialog->windowTitle().trimmed(), QString());
            QVERIFY2(!dialog->windowTitle().isEmpty(), name);
            QCOMPARE(dialog->parentWidget(), &h.Window());
        }
        // Only the confirmation is checked for the Tool window type; the error dialog and the key
        // prompt are not.
        QCOMPARE(d.ok->windowType(), Qt::Tool); // the confirmation's tool-window border
    }

    // A window manager that minimises a modal dialog anyway would hide the program
    // with it: the dialog and its window come back at once.
    void aMinimisedDialogComesBack() {
        EditorHarness h;
        QVERIFY(h.Start());
        TFormErrorMessage& error = *h.Window().GetDialogs().error;
        error.SetMessages("m", "r", false, true);
        bool back = false;
        WhenModal([&](QDialog* d) {
            h.Window().setWindowState(Qt::WindowMinimized);
            d->setWindowState(Qt::WindowMinimized);
            // QTRY_VERIFY polls while events are processed, so the restore may come shortly after
            // the minimise.
            QTRY_VERIFY(!(d->windowState() & Qt::WindowMinimized));
            // Records whether the dialog and the main window are both back before the dialog is
            // ended with mrRetry.
            back = d->isVisible() && !(h.Window().windowState() & Qt::WindowMinimized);
            d->done(mrRetry);
        });
        QCOMPARE(error.exec(), int(mrRetry));
        QVERIFY(back);
    }

    // Centred on the window that owns it the first time it shows, and again after
    // the window moved.
    void dialogsComeUpCentredOnTheWindow() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        const Dialogs& d = w.GetDialogs();
        // Two window positions are tried, so each dialog must be placed again after the window has
        // moved.
        for (QPoint at : {QPoint(40, 30), QPoint(150, 90)}) {
            w.move(at);
            for (QDialog* dialog : std::initializer_list<QDialog*>{d.error, d.ok, d.keyPrompt}) {
                QPoint centre;
                WhenModal([&centre](QDialog* shown) {
                    centre = shown->frameGeometry().center();
                    shown->done(mrCancel);
                });
                dialog->exec();
                // The two centres may differ by up to 2 pixels, counting x and y together, which
                // leaves room for rounding.
                QVERIFY2((centre - w.frameGeometry().center()).manhattanLength() <= 2,
                         qPrintable(dialog->objectName()));
            }
        }
    }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
