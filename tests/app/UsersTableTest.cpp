// The Keys page's table buttons driven as the installer drives them: the users out
// to a CSV file (codes only when shown) and in from one, through the preview of what
// changes and which rows are refused.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "GuiTest.h"
#include "QtText.h"
#include "dialogs/FormChanges.h"
#include "dialogs/FormError.h"
#include "dialogs/FormOk.h"
#include "files/UsersCsv.h"
#include "pages/PageKeys.h"
#include "text/Cp1251.h"
#include "widgets/StringGrid.h"

using namespace travo;
using namespace travo::test;

namespace {

// What the next dialog said; the list of changes is answered with apply.
struct Seen {
    // message holds the dialog's main text; second holds the recommendation of an ok or error
    // dialog and stays empty for a list of changes.
    QString message, second;
    // Filled in tree order, so a group heading comes before its children and shows empty second
    // and third columns, as in "Ключи |  | ".
    QStringList rows; // of a list of changes: "first | second | third"
    // Read only for a list of changes: true clicks BitBtnWrite and false clicks BitBtnCancel,
    // while ok and error dialogs are always continued.
    bool apply = true;
};

// Registers through WhenModal a handler that records the dialog into seen and then closes it with
// a click, so the modal loop returns and the test goes on. The handler holds seen by reference, so
// seen must outlive the click that opens the dialog. A dialog of none of the three types is
// neither recorded nor clicked here.
void Answer(Seen& seen) {
    WhenModal([&seen](QDialog* d) {
        if (auto* c = qobject_cast<TFormChanges*>(d)) {
            seen.message = c->StaticTextMessage->text();
            // Visits every item, top level and children alike; only the first column is trimmed.
            for (QTreeWidgetItemIterator it(c->TV_Changes); *it; ++it)
                seen.rows << (*it)->text(0).trimmed() + " | " + (*it)->text(1) + " | " +
                                 (*it)->text(2);
            seen.apply ? c->BitBtnWrite->click() : c->BitBtnCancel->click();
        } else if (auto* ok = qobject_cast<TFormOkMessage*>(d)) {
            seen.message = ok->StaticTextMessage->text();
            seen.second = ok->StaticTextRecomendation->text();
            ok->BitBtnContinue->click();
        } else if (auto* e = qobject_cast<TFormErrorMessage*>(d)) {
            seen.message = e->ST_Message->text();
            seen.second = e->ST_Recomendation->text();
            e->B_Continue->click();
        }
    });
}

} // namespace

// Drives the export and import buttons of PageKeys on a started editor window and answers each
// dialog they open through Answer.
class UsersTableTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpGuiTests(); }
    // Fails the test when DropPendingAnswers reports answers left over, that is, a dialog the test
    // prepared for never came.
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    void exportWithAndWithoutCodes() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        PageKeys& keys = w.PageOf<PageKeys>();
        w.PagesParam->setCurrentWidget(w.Tab_Keys);
        // User 3's code is stored short; the file with codes holds it padded with zeros to twelve
        // characters, 1A2B00000000, which the loop's last check looks for.
        h.State().working.SetKeyCode(3, "1A2B");
        // The first round exports with codes hidden, and the second clicks CB_HideKeyCodes to show
        // them; the same harness is kept, so the box's state carries into the second round.
        for (bool shown : {false, true}) {
            if (shown) Click(keys.CB_HideKeyCodes, QPoint(8, 11));
            const QString file = h.Path(shown ? "with.csv" : "without.csv");
            // The path handed back when the page asks for a file name to save to.
            h.Files().answers = {file};
            Seen seen;
            Answer(seen);
            Click(keys.B_Keys_Export, QPoint(20, 10));
            QCOMPARE(seen.message, QFromUtf8("Операция выполнена"));
            QCOMPARE(seen.second, shown ? QFromUtf8("Пользователи записаны в таблицу с кодами")
                                        : QFromUtf8("Пользователи записаны в таблицу без кодов"));
            // The written bytes must equal ExportUsersCsv for the same configuration and the same
            // shown flag.
            QCOMPARE(ReadBytes(file),
                     QByteArray::fromStdString(ExportUsersCsv(h.State().working, shown)));
            QCOMPARE(ReadBytes(file).contains("1A2B00000000"), shown);
        }
        // Checked once after the loop, on the last file request: the dialog offers only *.csv.
        QCOMPARE(h.Files().requests.back().filters[0].patterns, QStringList{"*.csv"});
    }

    void importThroughThePreview() {
        const std::string table = "№;Пользователь;Режим работы;Код управления;Разделы\r\n"
                                  "7;Петров;Патруль;ab;2-3\r\n"
                                  "8;Сидоров;начальник;;\r\n";
        // The preview's tree holds user 7's four changes under Ключи and the refused row under its
        // own heading. The code shows as twelve asterisks even though the table gave "ab".
        const QStringList rows = {QFromUtf8("Ключи |  | "),
                                  QFromUtf8("Пользователь 7: псевдоним | (пусто) | Петров"),
                                  QFromUtf8("Пользователь 7: режим | Постановка/Снятие | Патруль"),
                                  QFromUtf8("Пользователь 7: код | (пусто) | ************"),
                                  QFromUtf8("Пользователь 7: разделы | 1 | 2-3"),
                                  QFromUtf8("Отклонённые строки |  | "),
                                  QFromUtf8("Строка 3: режим «начальник» неизвестен |  | ")};
        // One run cancels and one applies, each on a fresh harness, so nothing from the cancelled
        // run reaches the applied one.
        for (bool apply : {false, true}) {
            EditorHarness h;
            QVERIFY(h.Start());
            TForm2& w = h.Window();
            w.PagesParam->setCurrentWidget(w.Tab_Keys);
            PageKeys& keys = w.PageOf<PageKeys>();
            h.Files().answers = {h.Write("users.csv", table)};
            Seen seen;
            seen.apply = apply;
            Answer(seen);
            Click(keys.B_Keys_Import, QPoint(20, 10));
            // The message counts four settings and one refused row, whether the installer then
            // applies or cancels.
            QCOMPARE(seen.message,
                     QFromUtf8("Из таблицы будут изменены настройки (4), строк отклонено: 1"));
            QCOMPARE(seen.rows, rows);
            const T_Command_DEVICE& d = h.State().working;
            // Names are stored in CP1251, hence the conversion. The code is upper-cased and padded
            // to twelve characters: ab becomes AB0000000000.
            QCOMPARE(d.GetKeyName(7), apply ? Cp1251FromUtf8("Петров") : std::string());
            QCOMPARE(d.GetKeyCode(7), apply ? std::string("AB0000000000") : std::string());
            // Column 1, row 7 of the keys grid: the grid must show the import too, not only the
            // configuration.
            QCOMPARE(keys.SG_Keys->Cell(1, 7), apply ? QFromUtf8("Петров") : QString());
            QCOMPARE(d.GetKeyName(8), std::string()); // the refused row changes nothing
            // The whole import is one step to undo; a cancelled one none.
            QCOMPARE(w.History().CanUndo(), apply);
            // Undo is called after a cancelled run as well, where there is nothing to undo, and
            // everything must still read empty.
            w.History().Undo();
            QCOMPARE(d.GetKeyName(7), std::string());
            QCOMPARE(d.GetKeyCode(7), std::string());
            QCOMPARE(keys.SG_Keys->Cell(1, 7), QString());
            QVERIFY(!w.History().CanUndo());
        }
    }

    // Long texts stand whole: wrapped in their column, and the item's tip shows them
    // through the program's own hints (which once swallowed every item's tip).
    void longTextsAreShownWhole() {
        EditorHarness h;
        QVERIFY(h.Start());
        // Uses the window's own changes dialog, filled directly with one difference instead of
        // through an import.
        TFormChanges& list = *h.Window().GetDialogs().changes;
        const std::string version =
            Cp1251FromUtf8("Varnoth-Config GSM4 soft v.3.0 сборка для объекта «Склад №3»");
        // The third field of the difference lands in column 1, the column measured below.
        list.ShowDifferences({{Page::Common, Cp1251FromUtf8("Версия устройства"), version, "v2"}});
        list.show();
        // The difference is the first child of the first top-level item, its page's group.
        QTreeWidgetItem* row = list.TV_Changes->topLevelItem(0)->child(0);
        QVERIFY(row);
        const QRect rect = list.TV_Changes->visualItemRect(row);
        const QFontMetrics metrics = list.TV_Changes->fontMetrics();
        // A precondition: if the text fitted its column, neither the wrap nor the tip would prove
        // anything.
        QVERIFY2(metrics.horizontalAdvance(QFromCp1251(version)) > list.TV_Changes->columnWidth(1),
                 "the value is wider than its column");
        // A wrapped value makes its row at least two font lines high.
        QVERIFY2(rect.height() >= 2 * metrics.height(), "the value wraps onto a second line");
        // 10 pixels into column 1, at the row's vertical centre, so the hover falls on the long
        // value.
        const QPoint at(list.TV_Changes->columnViewportPosition(1) + 10, rect.center().y());
        // A tooltip event sent to the viewport as a hover would send it; QToolTip::text then gives
        // what was shown.
        QHelpEvent help(QEvent::ToolTip, at, list.TV_Changes->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.TV_Changes->viewport(), &help);
        QCOMPARE(QToolTip::text(), QFromCp1251(version));
        list.hide();
    }

    // gone.csv is never written, so the import cannot open it and an error dialog replaces the
    // preview.
    void aTableThatCannotBeReadIsSaid() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        w.PagesParam->setCurrentWidget(w.Tab_Keys);
        h.Files().answers = {h.Path("gone.csv")};
        Seen seen;
        Answer(seen);
        Click(w.PageOf<PageKeys>().B_Keys_Import, QPoint(20, 10));
        QCOMPARE(seen.message, QFromUtf8("Ошибка открытия файла"));
    }
};

QTEST_MAIN(UsersTableTest)
#include "UsersTableTest.moc"
