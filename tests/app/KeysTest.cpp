// The Keys page driven through its grid editors: the code paths (completed,
// starred, masked, revealed, refused as a duplicate), the alias limit and the
// mode's mark, the partitions, and what the installer sees of each.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include "GuiTest.h"
#include "QtText.h"
#include "model/Keys.h"
#include "pages/PageKeys.h"
#include "pages/UserSearch.h"
#include "text/Cp1251.h"
#include "widgets/Editors.h"
#include "widgets/Look.h"

using namespace travo;
using namespace travo::test;

namespace {

struct Keys {
    explicit Keys(EditorHarness& h) : w(h.Window()), d(h.State().working) {
        QApplication::setActiveWindow(&w);
        w.PagesParam->setCurrentWidget(w.Tab_Keys);
        page = &w.PageOf<PageKeys>();
        grid = page->SG_Keys;
    }
    // Types a code for a user through the code editor and closes it with Enter.
    void TypeCode(int user, const QString& code) {
        QWidget* editor = OpenCell(grid, 3, user);
        QCOMPARE(editor, static_cast<QWidget*>(page->CodeEditor));
        page->CodeEditor->selectAll();
        Key(editor, Qt::Key_Delete);
        Type(editor, code);
        Key(editor, Qt::Key_Return, "\r");
    }
    // The code cell as drawn while the grid has not the focus.
    QImage CodeCell(int user) {
        w.B_Open->setFocus();
        return CellImage(grid, 3, user);
    }

    TForm2& w;
    T_Command_DEVICE& d;
    PageKeys* page;
    StringGrid* grid;
};

} // namespace

class KeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpGuiTests(); }
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    void theGrid() {
        EditorHarness h;
        QVERIFY(h.Start());
        Keys k(h);
        QCOMPARE(k.grid->RowCount(), 251);
        QCOMPARE(k.grid->RowHeight(), 24);
        QCOMPARE(k.grid->Cell(0, 250), QString("250"));
        QCOMPARE(k.grid->Cell(3, 0), QFromUtf8("Код управления"));
        QCOMPARE(k.page->ModeEditor->count(), 3);
        QCOMPARE(k.page->CodeEditor->MaxLength(), 12);
        QVERIFY(!k.page->CB_HideKeyCodes->isChecked());
        QVERIFY(k.page->ST_MessText->isHidden());
    }

    // Four hexadecimal digits are stored with eight zeros; the cell shows a mask, or,
    // with the codes shown or as the current cell, the digits and eight red zeros.
    void aShortCodeIsCompletedMaskedAndRevealed() {
        EditorHarness h;
        QVERIFY(h.Start());
        Keys k(h);
        k.TypeCode(5, "1a2b");
        QCOMPARE(k.d.GetKeyCode(5), std::string("1A2B00000000"));
        QCOMPARE(k.grid->Cell(3, 5), QString("1A2B00000000"));

        const QImage masked = k.CodeCell(5);
        QVERIFY(DarkPixels(masked) > 0);
        QCOMPARE(RedPixels(masked), 0);
        Click(k.page->CB_HideKeyCodes, QPoint(8, 11));
        QVERIFY(k.page->ShowCodes());
        const QImage shown = k.CodeCell(5);
        QVERIFY(RedPixels(shown) > 0);
        QVERIFY(shown != masked);
        // The red zeros follow the digits, right of them.
        int lastInk = -1, firstRed = shown.width();
        for (int x = 0; x < shown.width(); ++x)
            for (int y = 0; y < shown.height(); ++y) {
                const QColor c = shown.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                    firstRed = std::min(firstRed, x);
                else if (c.lightness() < 80)
                    lastInk = std::max(lastInk, x);
            }
        QVERIFY(lastInk > 0);
        QVERIFY(lastInk < firstRed);
        Click(k.page->CB_HideKeyCodes, QPoint(8, 11));
        QVERIFY(!k.page->ShowCodes());

        // The current cell of the focused grid is the revealed one, on light yellow.
        k.grid->setFocus();
        k.grid->SetCurrent(3, 5);
        const QImage revealed = CellImage(k.grid, 3, 5);
        QVERIFY(RedPixels(revealed) > 0);
        QCOMPARE(revealed.pixelColor(1, revealed.height() - 2), colors::LightYellow);
        // The editor opens with the digits only.
        OpenCell(k.grid, 3, 5);
        QCOMPARE(k.page->CodeEditor->text(), QString("1A2B"));
        Key(k.page->CodeEditor, Qt::Key_Escape, "\x1b");
    }

    void anyStarMakesTwelveStarsThatSeveralUsersMayHold() {
        EditorHarness h;
        QVERIFY(h.Start());
        Keys k(h);
        k.TypeCode(2, "12*4");
        k.TypeCode(3, "*");
        QCOMPARE(k.d.GetKeyCode(2), std::string(12, '*'));
        QCOMPARE(k.d.GetKeyCode(3), std::string(12, '*'));
        QVERIFY(k.page->ST_MessText->isHidden());
        Click(k.page->CB_HideKeyCodes, QPoint(8, 11));
        const QImage shown = k.CodeCell(2);
        Click(k.page->CB_HideKeyCodes, QPoint(8, 11));
        QCOMPARE(k.CodeCell(2), shown); // stars whether codes are shown or not
        QCOMPARE(RedPixels(shown), 0);
    }

    void emptyAndZeroCodes() {
        EditorHarness h;
        QVERIFY(h.Start());
        Keys k(h);
        k.d.SetKeyCode(4, "000000000000");
        k.w.Redraw_All();
        QCOMPARE(DarkPixels(k.CodeCell(4)), 0); // twelve zeros: nothing while hidden
        QCOMPARE(DarkPixels(k.CodeCell(8)), 0); // an empty code: nothing
        Click(k.page->CB_HideKeyCodes, QPoint(8, 11));
        QVERIFY(RedPixels(k.CodeCell(4)) > 0); // twelve red zeros
        QCOMPARE(DarkPixels(k.CodeCell(8)), 0);
        OpenCell(k.grid, 3, 4);
        QCOMPARE(k.page->CodeEditor->text(), QString("000000000000"));
        Key(k.page->CodeEditor, Qt::Key_Return, "\r");
        QCOMPARE(k.d.GetKeyCode(4), std::string("000000000000"));
        k.TypeCode(8, "");
        QCOMPARE(k.d.GetKeyCode(8), std::string());
    }

    void aCodeAnotherUserHoldsIsRefusedWithANote() {
        EditorHarness h;
        QVERIFY(h.Start());
        Keys k(h);
        k.d.SetKeyCode(3, "ABC");
        k.d.SetKeyCode(7, "DEF");
        k.w.Redraw_All();
        k.TypeCode(7, "abc");
        QCOMPARE(k.d.GetKeyCode(7), std::string("DEF000000000")); // kept
        QCOMPARE(k.grid->Cell(3, 7), QString("DEF000000000"));
        QLabel* note = k.page->ST_MessText;
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QFromUtf8("Повтор (ключ №3)"));
        QCOMPARE(note->geometry(), k.grid->CellRect(3, 7).translated(k.grid->pos() + QPoint(1, 1)));
        QCOMPARE(k.w.T_HideToolTip->interval(), 2000);
        QVERIFY(k.w.T_HideToolTip->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(note->isHidden(), 4000); // the timer hides it
        QVERIFY(!k.w.T_HideToolTip->isActive());

        k.TypeCode(7, "abc");
        QVERIFY(note->isVisible());
        OpenCell(k.grid, 1, 9); // opening any editor hides it at once
        QVERIFY(note->isHidden());
        Key(QApplication::focusWidget(), Qt::Key_Escape, "\x1b");
        k.TypeCode(3, "abc"); // the user's own code again: accepted
        QCOMPARE(k.d.GetKeyCode(3), std::string("ABC000000000"));
        QVERIFY(note->isHidden());
    }

    void duplicatesFromAFileAreRefusedForTheHigherUser() {
        EditorHarness h;
        QVERIFY(h.Start());
        Keys k(h);
        k.d.SetKeyCode(3, "5555");
        k.d.SetKeyCode(7, "5555");
        k.w.Redraw_All();
        k.TypeCode(7, "5555");
        QCOMPARE(k.page->ST_MessText->text(), QFromUtf8("Повтор (ключ №3)"));
        k.TypeCode(3, "5555");
        QVERIFY(k.page->ST_MessText->isHidden()); // opening the editor hid it; no new note
        QCOMPARE(k.d.GetKeyCode(3), std::string("555500000000"));
    }

    void theAliasLeavesRoomForTheModesMark() {
        EditorHarness h;
        QVERIFY(h.Start());
        Keys k(h);
        QWidget* name = OpenCell(k.grid, 1, 10);
        QCOMPARE(name, static_cast<QWidget*>(k.page->NameEditor));
        QCOMPARE(k.page->NameEditor->MaxLength(), 10);
        Type(name, QFromUtf8("Иванов1234567"));
        QCOMPARE(k.page->NameEditor->text(), QFromUtf8("Иванов1234"));
        Key(name, Qt::Key_Return, "\r");
        QCOMPARE(k.d.GetKeyName(10), Cp1251FromUtf8("Иванов1234"));

        struct Step {
            int mode;
            const char* stored; // the first text: mark and alias
            const char* shown;
            int limit;
        };
        const Step steps[] = {
            {1, "!Иванов123", "Иванов123", 9}, // the mark takes the last character's place
            {2, "*Иванов123", "Иванов123", 9},
            {0, "Иванов123", "Иванов123", 10}, // no mark; the alias unchanged
        };
        for (const Step& s : steps) {
            OpenCell(k.grid, 2, 10);
            QVERIFY(k.page->ModeEditor->isVisible());
            ChooseItem(k.page->ModeEditor, s.mode);
            QTRY_VERIFY(k.page->ModeEditor->isHidden());
            QCOMPARE(k.d.GetKeyType(10), s.mode);
            QCOMPARE(k.d.Commands(kind::User)[9].GetText(1), Cp1251FromUtf8(s.stored));
            QCOMPARE(k.grid->Cell(1, 10), QFromUtf8(s.shown));
            QCOMPARE(k.grid->Cell(2, 10), QFromCp1251(KeyModeName(s.mode)));
            OpenCell(k.grid, 1, 10);
            QCOMPARE(k.page->NameEditor->MaxLength(), s.limit);
            Key(k.page->NameEditor, Qt::Key_Escape, "\x1b");
        }
    }

    // An alias may hold a bar: it is shown whole, as it is stored, where a type's
    // "name|description" shows its name alone.
    void anAliasWithABarIsShownWhole() {
        EditorHarness h;
        QVERIFY(h.Start());
        Keys k(h);
        k.d.SetKeyName(5, "Ab|Cd");
        k.d.SetKeyName(6, "Ab");
        k.w.Redraw_All();
        QCOMPARE(k.grid->Cell(1, 5), QString("Ab|Cd"));
        QVERIFY(DarkPixels(CellImage(k.grid, 1, 5)) > DarkPixels(CellImage(k.grid, 1, 6)) + 20);
    }

    void partitionsAndRowColours() {
        EditorHarness h;
        QVERIFY(h.Start());
        Keys k(h);
        OpenCell(k.grid, 4, 12);
        CheckListBox* list = k.page->PartsEditor;
        QVERIFY(list->isVisible());
        // As tall as its four items and its frame: no empty band below the last.
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        QCOMPARE(list->height(), last.bottom() + 1 + 2 * list->frameWidth());
        list->SetChecked(0, false);
        list->SetChecked(1, true);
        list->SetChecked(3, true);
        Key(list, Qt::Key_Return, "\r");
        QCOMPARE(k.d.GetKeyParts(12), (PartSet{2, 4}));
        QCOMPARE(k.grid->Cell(4, 12), QString("2,4"));

        k.d.SetKeyType(1, 1);
        k.d.SetKeyType(2, 2);
        k.w.Redraw_All();
        k.w.B_Open->setFocus();
        const std::pair<int, QColor> rows[] = {
            {1, colors::FireType}, {2, colors::PatrolType}, {3, colors::GuardType}};
        for (const auto& [user, colour] : rows) {
            for (int col = 0; col < 5; ++col) {
                const QImage cell = CellImage(k.grid, col, user);
                QCOMPARE(cell.pixelColor(cell.width() / 2, cell.height() - 2), colour);
            }
        }
    }

    // The last users are reached by scrolling, and their cells edit the right user.
    void theLastUsersAfterScrolling() {
        EditorHarness h;
        QVERIFY(h.Start());
        Keys k(h);
        k.grid->setFocus();
        Key(k.grid, Qt::Key_End);
        QCOMPARE(k.grid->Row(), 250);
        QVERIFY(k.grid->verticalScrollBar()->value() > 200);
        k.TypeCode(250, "FF");
        QCOMPARE(k.d.GetKeyCode(250), std::string("FF0000000000"));
        QCOMPARE(k.grid->Cell(3, 250), QString("FF0000000000"));
    }

    // Ctrl+F from another page brings the Keys page and its search field; typing goes
    // to the first user found, Enter and F3 to the next, Shift+F3 back, round the
    // end; found rows are framed, none hidden or renumbered.
    void findingAUser() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        T_Command_DEVICE& d = h.State().working;
        for (int u = 1; u <= kUsers; ++u)
            d.SetKeyName(u, Cp1251FromUtf8("Жилец ") + std::to_string(u));
        d.SetKeyName(37, Cp1251FromUtf8("Склад 1"));
        d.SetKeyName(142, Cp1251FromUtf8("СКЛАД 2"));
        d.SetKeyName(201, Cp1251FromUtf8("склады"));
        d.SetKeyCode(90, "ABCD00000000");
        w.Redraw_All();
        QApplication::setActiveWindow(&w);
        w.PagesParam->setCurrentWidget(w.Tab_Common);
        PageKeys& page = w.PageOf<PageKeys>();
        QLineEdit* field = page.Search->E_Keys_Find;
        StringGrid* grid = page.SG_Keys;

        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(w.PagesParam->currentWidget(), w.Tab_Keys);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        Type(field, QFromUtf8("склад"));
        QCOMPARE(grid->Row(), 37);
        QCOMPARE(page.Search->ST_Keys_Found->text(), QFromUtf8("1 из 3"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(grid->Row(), 142);
        QTest::keyClick(field, Qt::Key_F3);
        QCOMPARE(grid->Row(), 201);
        QVERIFY(grid->verticalScrollBar()->value() > 150); // scrolled to it
        QTest::keyClick(field, Qt::Key_F3);
        QCOMPARE(grid->Row(), 37); // round to the first
        QTest::keyClick(field, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(grid->Row(), 201);
        QCOMPARE(page.Search->ST_Keys_Found->text(), QFromUtf8("3 из 3"));
        // Down goes into the grid on the row found; F3 works from there too.
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        QTest::keyClick(grid, Qt::Key_F3);
        QCOMPARE(grid->Row(), 37);

        // Framed in the grid as drawn: a found row's cell differs from the same cell
        // once nothing is found; rows keep their numbers and their count.
        const auto framePixels = [&](int row) {
            const QImage cell = CellImage(grid, 1, row);
            int n = 0;
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x) n += cell.pixelColor(x, y) == colors::Found;
            return n;
        };
        grid->SetCurrent(3, 150); // 142 in sight, not the current row
        grid->SetCurrent(3, 140);
        QVERIFY(!grid->CellRect(1, 142).isEmpty());
        QVERIFY(framePixels(142) > 2 * grid->ColWidth(1) - 10); // a line above, one below
        QCOMPARE(framePixels(141), 0);
        field->clear();
        QCOMPARE(page.Search->ST_Keys_Found->text(), QString());
        QCOMPARE(framePixels(142), 0);
        QCOMPARE(grid->RowCount(), kUsers + 1);
        for (int u = 1; u <= kUsers; ++u) QCOMPARE(grid->Cell(0, u), QString::number(u));

        // A number goes to its user first (aliases holding it are found too), a
        // partition, and a code only while codes are shown.
        field->setText("90");
        QCOMPARE(grid->Row(), 90);
        QCOMPARE(page.Search->ST_Keys_Found->text(), QFromUtf8("1 из 2")); // "Жилец 190"
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(grid->Row(), 190);
        d.SetKeyParts(77, PartSet{3});
        for (int u = 1; u <= kUsers; ++u)
            if (u != 77) d.SetKeyParts(u, PartSet{1});
        w.Redraw_All();
        field->setText(QFromUtf8("р 3"));
        QCOMPARE(grid->Row(), 77);
        QCOMPARE(page.Search->ST_Keys_Found->text(), QFromUtf8("1 из 1"));
        field->setText("abcd");
        QCOMPARE(page.Search->ST_Keys_Found->text(), QFromUtf8("не найдено"));
        page.CB_HideKeyCodes->click(); // found now, but not gone to: the count says so
        QCOMPARE(page.Search->ST_Keys_Found->text(), QFromUtf8("найдено: 1"));
        QVERIFY(page.Search->IsMatch(90));
        QTest::keyClick(field, Qt::Key_F3);
        QCOMPARE(grid->Row(), 90);
        QCOMPARE(page.Search->ST_Keys_Found->text(), QFromUtf8("1 из 1"));
        page.CB_HideKeyCodes->click();
        QVERIFY(!page.Search->IsMatch(90));
        // An alias renamed through its editor is found at once.
        field->setText(QFromUtf8("Новый"));
        QCOMPARE(page.Search->ST_Keys_Found->text(), QFromUtf8("не найдено"));
        page.Keys_SaveName(12, QFromUtf8("Новый жилец"));
        QVERIFY(page.Search->IsMatch(12));
    }
};

QTEST_MAIN(KeysTest)
#include "KeysTest.moc"
