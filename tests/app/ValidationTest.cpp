// The validation run through the real error dialog: each rule of the Indication,
// Partitions and Common pages with each of the dialog's outcomes.
#include <QLabel>
#include <QTabWidget>

#include "GuiTest.h"
#include "QtText.h"
#include "dialogs/FormError.h"
#include "pages/PageCommon.h"
#include "pages/PageIndic.h"
#include "pages/PageParts.h"
#include "pages/PageRele.h"
#include "pages/PageShleifs.h"
#include "widgets/Editors.h"
#include "widgets/Look.h"
#include "widgets/StringGrid.h"

using namespace travo;
using namespace travo::test;

namespace {

// How the error dialog is answered: Default clicks B_Default, Fix clicks B_Cancel, Escape presses
// the Escape key, and Close shuts the window without any button.
enum class Answer { Default, Fix, Escape, Close };

struct Seen {
    // buttons names the visible buttons in a fixed order, such as "default fix" when B_Continue is
    // hidden.
    QString message, recommendation, buttons;
};

// Answers the next error dialog and records what it showed.
void AnswerError(Answer answer, Seen& seen) {
    // answer is captured by value and seen by reference, so seen must live until the dialog has
    // been answered.
    WhenModal([answer, &seen](QDialog* d) {
        auto* e = qobject_cast<TFormErrorMessage*>(d);
        // A failed QVERIFY records the failure and returns from this handler only.
        QVERIFY(e);
        seen.message = e->ST_Message->text();
        seen.recommendation = e->ST_Recomendation->text();
        // Built from each button's hidden state, so the string shows exactly which answers the
        // dialog offered.
        seen.buttons = QString(e->B_Default->isHidden() ? "" : "default ") +
                       (e->B_Continue->isHidden() ? "" : "continue ") +
                       (e->B_Cancel->isHidden() ? "" : "fix");
        switch (answer) {
        case Answer::Default: e->B_Default->click(); break;
        // B_Cancel is the button recorded as "fix" above.
        case Answer::Fix: e->B_Cancel->click(); break;
        // Escape is sent as a key press with its text, and the fix test expects it to act just as
        // Fix does.
        case Answer::Escape: Key(e, Qt::Key_Escape, "\x1b"); break;
        case Answer::Close: e->close(); break;
        }
    });
}

// One validation rule: how to break a clean configuration, the dialog texts and buttons expected,
// and where Fix must leave the page and the focus.
struct Rule {
    const char* name;
    // Changes the working configuration so that this rule fails.
    std::function<void(T_Command_DEVICE&)> breakIt;
    const char* message;
    const char* recommendation;
    // The buttons string as AnswerError builds it; "fix" alone means the dialog offers no default.
    const char* buttons;
    const char* page;
    const char* control;
    // For grid rules, the cell Fix must select; row 0 marks a control that is no grid.
    int row, column; // grid rules
    // Checks the value after Default; nullptr for rules whose dialog has no default button, which
    // the default test skips.
    std::function<bool(TForm2&)> repaired;
};

} // namespace

// Breaks a clean configuration rule by rule, runs Check_All(false) and answers the error dialog in
// each of its ways, then checks the page, focus, grid cell or repaired value that follows.
class ValidationTest : public QObject {
    Q_OBJECT

    std::vector<Rule> Rules() {
        // Each break lies just outside the range its recommendation names: 0 below 1..999, 1000
        // above 0..999, 181 above 0..180, a four-character password where five are needed. Every
        // repaired value is 90.
        return {
            {"indicator time", [](auto& d) { d.SetExtIndic(0); },
             "Недопустимая величина времени работы выносного индикатора",
             "Время работы выносного индикатора должно находится в диапазоне 1..999сек.",
             "default fix", "Tab_Indic", "E_Indic_ExtIndic", 0, 0,
             [](TForm2& w) { return w.PageOf<PageIndic>().E_Indic_ExtIndic->text() == "90"; }},
            {"siren time", [](auto& d) { d.SetSirena(1000); },
             "Недопустимая величина времени работы сирены",
             "Время работы сирены должно находится в диапазоне 0..999сек.", "default fix",
             "Tab_Indic", "E_Indic_Sirena", 0, 0,
             [](TForm2& w) { return w.PageOf<PageIndic>().E_Indic_Sirena->text() == "90"; }},
            {"exit delay", [](auto& d) { d.SetPartDelay(3, 181); },
             "Недопустимая величина времени выхода для раздела 3.",
             "Задержка времени выхода может быть задана в диапазоне 0..180 секунд", "default fix",
             "Tab_Parts", "SG_Parts", 3, 1,
             [](TForm2& w) {
                 // The delay is checked both in the configuration and in cell (1, 3) of the
                 // partitions grid, so a grid still showing 181 fails.
                 return w.Working().GetPartDelay(3) == 90 &&
                        w.PageOf<PageParts>().SG_Parts->Cell(1, 3) == "90";
             }},
            {"short password", [](auto& d) { d.SetPassword("1234"); },
             "Пароль администратора должен иметь длину 5 символов",
             "Введите 5 символов пароля администратора", "fix", "Tab_Common", "E_Common_Password",
             0, 0, nullptr},
            {"no key", [](auto& d) { d.SetCryptoKey(""); },
             "Не задан ключ шифрования файла конфигурации",
             "Для защиты информации в приборе следует задать ключ шифрования", "fix", "Tab_Common",
             "E_Common_KEY", 0, 0, nullptr},
            {"zone delay",
             [](auto& d) {
                 d.SetShleifType(2, 1);
                 d.SetShleifDelay(2, 181);
             },
             "Недопустимая величина времени задержки сработки по шлейфу 2.",
             "Задержка сработки по шлейфу может быть задана в диапазоне 1..180 секунд",
             "default fix", "Tab_Shleifs", "SG_Shleifs", 2, 2,
             [](TForm2& w) { return w.Working().GetShleifDelay(2) == 90; }},
            {"two control zones",
             [](auto& d) {
                 // Zones 1 and 3 are both of type 15 on partition 2; the focus is expected on zone
                 // 1's row, the first of the two.
                 d.SetShleifType(1, 15);
                 d.SetShleifPart(1, 2);
                 d.SetShleifType(3, 15);
                 d.SetShleifPart(3, 2);
             },
             "Для раздела задано больше одного управляющего шлейфа.",
             "Измените тип шлейфа или номер закрепленного раздела", "fix", "Tab_Shleifs",
             "SG_Shleifs", 1, 1, nullptr},
            {"a control zone and keys", // the default users control partition 1
             [](auto& d) { d.SetShleifType(4, 15); },
             "Для управления разделом задан ключ и управляющий шлейф.",
             "Одновременное управление разделом при помощи шлейфа и ключа недопустимо", "fix",
             "Tab_Shleifs", "SG_Shleifs", 4, 1, nullptr},
            {"relay time",
             [](auto& d) {
                 // Relay 3 gets type 5 and a delay of 1000, one above the 1..999 range.
                 d.SetReleType(3, 5);
                 d.SetReleDelay(3, 1000);
             },
             "Недопустимая величина времени работы реле.",
             "Время работы может быть задано в диапазоне 1..999 секунд", "default fix", "Tab_Rele",
             "SG_Reles", 3, 2, [](TForm2& w) { return w.Working().GetReleDelay(3) == 90; }},
            {"duplicate codes",
             [](auto& d) {
                 // Users 5 and 9 share code 12; the focus is expected on user 5's row, the first
                 // of the two, in column 3.
                 d.SetKeyCode(5, "12");
                 d.SetKeyCode(9, "12");
             },
             "Для двух или более пользователей заданы одинаковые коды управления",
             "Следует удалить дублирующиеся коды управления", "fix", "Tab_Keys", "SG_Keys", 5, 3,
             nullptr},
        };
    }

    // A window with a clean configuration, broken by one rule.
    bool Prepare(EditorHarness& h, const Rule& rule) {
        if (!h.Start()) return false;
        h.Window().activateWindow();
        // The key is set before the break, so the "no key" rule can still clear it, and every
        // other rule runs with the key rule satisfied.
        h.State().working.SetCryptoKey("key");
        rule.breakIt(h.State().working);
        // Redraw_All puts the broken values onto the pages, so the UnLoad_All each test runs next
        // reads the break back instead of undoing it.
        h.Window().Redraw_All();
        // Every run starts with Tab_Indic in front, so a change of page after Fix, or none after
        // Close, can be seen.
        h.Window().PagesParam->setCurrentWidget(h.Window().Tab_Indic);
        return true;
    }

private slots:
    void initTestCase() { SetUpGuiTests(); }
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    // "Исправить" finds its field through the page table: every field a rule can
    // name is a widget of its fault's page, by the control name the rules use.
    void everyFieldIsAWidgetOfItsPage() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        // Each field's control must exist, carry the field's name as its objectName and sit inside
        // the tab of the page FieldPage names.
        for (Field f : AllFields()) {
            QWidget* control = w.FieldControl(f);
            QVERIFY2(control, FieldName(f));
            QCOMPARE(control->objectName(), QString(FieldName(f)));
            QVERIFY2(w.PageById(FieldPage(f)).Tab()->isAncestorOf(control), FieldName(f));
        }
    }

    void aCleanConfigurationPassesWithoutADialog() {
        EditorHarness h;
        QVERIFY(h.Start());
        h.State().working.SetCryptoKey("key");
        h.Window().Redraw_All();
        h.Window().UnLoad_All();
        // Only the crypto key is added to the defaults, and that alone passes every rule.
        QVERIFY(h.Window().Check_All(false));
    }

    // Fix and Escape alike must stop the run, show the rule's texts and buttons, bring its page to
    // the front and focus its control.
    void fixTakesTheInstallerToTheField() {
        for (const Rule& rule : Rules()) {
            for (Answer answer : {Answer::Fix, Answer::Escape}) {
                // A fresh harness for each rule and answer, so no fault, page or focus carries
                // over.
                EditorHarness h;
                QVERIFY(Prepare(h, rule));
                TForm2& w = h.Window();
                Seen seen;
                AnswerError(answer, seen);
                w.UnLoad_All();
                QVERIFY2(!w.Check_All(false), rule.name);
                QCOMPARE(seen.message, QFromUtf8(rule.message));
                QCOMPARE(seen.recommendation, QFromUtf8(rule.recommendation));
                QCOMPARE(seen.buttons, QString(rule.buttons));
                QCOMPARE(w.PagesParam->currentWidget()->objectName(), QString(rule.page));
                QVERIFY(w.focusWidget());
                QCOMPARE(w.focusWidget()->objectName(), QString(rule.control));
                // Only grid rules (row above 0) check the selected cell; the grid is found by the
                // control name the rule gives.
                if (rule.row > 0) {
                    auto* grid = Find<StringGrid>(&w, rule.control);
                    QCOMPARE(grid->Row(), rule.row);
                    QCOMPARE(grid->Col(), rule.column);
                }
            }
        }
    }

    // Close fails the run as well, but Tab_Indic stays in front and the focus stays where Prepare
    // left it.
    void closingTheDialogStopsWithoutMovingTheFocus() {
        for (const Rule& rule : Rules()) {
            EditorHarness h;
            QVERIFY(Prepare(h, rule));
            TForm2& w = h.Window();
            // Taken after Prepare has activated the window and before the check starts.
            QWidget* before = w.focusWidget();
            Seen seen;
            AnswerError(Answer::Close, seen);
            w.UnLoad_All();
            QVERIFY2(!w.Check_All(false), rule.name);
            QCOMPARE(w.PagesParam->currentWidget(), w.Tab_Indic);
            QCOMPARE(w.focusWidget(), before);
        }
    }

    void aDefaultRepairsTheValueAndTheRunGoesOn() {
        for (const Rule& rule : Rules()) {
            // Rules without a repaired check offer no default, so they are skipped.
            if (!rule.repaired) continue;
            EditorHarness h;
            QVERIFY(Prepare(h, rule));
            TForm2& w = h.Window();
            Seen seen;
            AnswerError(Answer::Default, seen);
            w.UnLoad_All();
            // With the only fault repaired by Default, the run goes on to its end and passes.
            QVERIFY2(w.Check_All(false), rule.name);
            QVERIFY2(rule.repaired(w), rule.name);
        }
    }

    // A value set to its default shows at once in its grid, whatever page is in
    // front: the grid once kept the faulty value while the configuration held 90.
    void thePartitionsGridIsRedrawnWhateverPageShows() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        h.State().working.SetCryptoKey("key");
        // 200 lies above the 0..180 range, so the exit-delay rule fires for partition 2.
        h.State().working.SetPartDelay(2, 200);
        w.Redraw_All();
        Seen seen;
        AnswerError(Answer::Default, seen);
        // Default is the only answer registered, and it clears the only fault, so the check
        // passes.
        QVERIFY(w.Check_All(false));
        QCOMPARE(w.PageOf<PageParts>().SG_Parts->Cell(1, 2),
                 QString("90")); // another page on show
        QCOMPARE(seen.message, QFromUtf8("Недопустимая величина времени выхода для раздела 2."));
        // Broken again and checked with Tab_Parts in front, the other case; the grid must show 90
        // here too.
        h.State().working.SetPartDelay(2, 200);
        w.PagesParam->setCurrentWidget(w.Tab_Parts);
        AnswerError(Answer::Default, seen);
        QVERIFY(w.Check_All(false));
        QCOMPARE(w.PageOf<PageParts>().SG_Parts->Cell(1, 2), QString("90"));
    }

    // The Zones grid and the Relays grid, too, are redrawn after a default whatever
    // page is in front.
    void theZonesGridIsRedrawnWhateverPageShows() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        T_Command_DEVICE& d = h.State().working;
        d.SetCryptoKey("key");
        // Zone 1's delay of 181 exceeds 1..180, and relay 2's delay of 1000 exceeds 1..999: two
        // faults and two dialogs, one after the other.
        d.SetShleifType(1, 1);
        d.SetShleifDelay(1, 181);
        d.SetReleType(2, 4);
        d.SetReleDelay(2, 1000);
        w.Redraw_All();
        StringGrid* zones = w.PageOf<PageShleifs>().SG_Shleifs;
        StringGrid* relays = w.PageOf<PageRele>().SG_Reles;
        Seen zone, relay;
        AnswerError(Answer::Default, zone);
        // The relay's answer is registered only when the first dialog finishes, and the connection
        // is dropped after one call, so each answer meets its own dialog in turn.
        connect(
            w.GetDialogs().error, &QDialog::finished, this,
            [&] { AnswerError(Answer::Default, relay); }, Qt::SingleShotConnection);
        QVERIFY(w.Check_All(false));
        QCOMPARE(d.GetShleifDelay(1), 90);
        // In both grids the delay sits in column 2 of the item's row.
        QCOMPARE(zones->Cell(2, 1), QString("90")); // another page on show
        QCOMPARE(relays->Cell(2, 2), QString("90"));
        // Only the zone is broken again, so one dialog answers the second check, this time with
        // Tab_Shleifs in front.
        d.SetShleifDelay(1, 181);
        w.PagesParam->setCurrentWidget(w.Tab_Shleifs);
        AnswerError(Answer::Default, zone);
        QVERIFY(w.Check_All(false));
        QCOMPARE(zones->Cell(2, 1), QString("90"));
    }

    void aDefaultStaysAndTheRunGoesOnToTheNextFault() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        w.activateWindow();
        T_Command_DEVICE& d = h.State().working;
        d.SetCryptoKey("key");
        // ExtIndic 0 breaks the indicator rule, which offers a default; users 3 and 9 sharing code
        // 12 break the duplicate rule, which offers only Fix.
        d.SetExtIndic(0);
        d.SetKeyCode(3, "12");
        d.SetKeyCode(9, "12");
        w.Redraw_All();
        Seen first, second;
        AnswerError(Answer::Default, first);
        // The second answer is registered when the first dialog finishes, and only while no second
        // message has been recorded.
        connect(
            w.GetDialogs().error, &QDialog::finished, this,
            [&] {
                if (second.message.isEmpty()) AnswerError(Answer::Fix, second);
            },
            Qt::SingleShotConnection);
        w.UnLoad_All();
        // Fix on the second dialog makes the whole run fail and brings Tab_Keys to the front.
        QVERIFY(!w.Check_All(false));
        QCOMPARE(first.buttons, QString("default fix"));
        QCOMPARE(second.message,
                 QFromUtf8("Для двух или более пользователей заданы одинаковые коды управления"));
        QCOMPARE(second.buttons, QString("fix"));
        QCOMPARE(d.GetExtIndic(), 90); // set by the first dialog, kept after the second
        QCOMPARE(w.PagesParam->currentWidget(), w.Tab_Keys);
    }

    void aValueTooLongForItsBoxStaysWhole() {
        // The box limits typing to three digits; a file's 1000 must still reach the check.
        EditorHarness h;
        QVERIFY(h.Start());
        h.State().working.SetCryptoKey("key");
        h.State().working.SetSirena(1000);
        h.Window().Redraw_All();
        // The box shows all four digits after the redraw, and UnLoad_All reads 1000 back
        // unchanged, so the check sees the faulty value rather than a cut 100.
        QCOMPARE(h.Window().PageOf<PageIndic>().E_Indic_Sirena->text(), QString("1000"));
        h.Window().UnLoad_All();
        QCOMPARE(h.State().working.GetSirena(), 1000);
    }

    void passwordBoundaries() {
        // An empty password and one of exactly five characters both pass, while the short-password
        // rule fires on the four characters of "1234".
        for (const char* ok : {"", "12345"}) {
            EditorHarness h;
            QVERIFY(h.Start());
            h.State().working.SetCryptoKey("key");
            h.State().working.SetPassword(ok);
            h.Window().Redraw_All();
            h.Window().UnLoad_All();
            QVERIFY(h.Window().Check_All(false));
        }
    }
};

QTEST_MAIN(ValidationTest)
#include "ValidationTest.moc"
