// The in-place cell editors: opening, placing, every way of closing, the combo's
// description window, the check list's layout rules and the users grid's tuning.
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "GuiTest.h"
#include "QtText.h"
#include "pages/PageCommon.h"
#include "pages/PageIndic.h"
#include "pages/PageParts.h"
#include "text/Cp1251.h"
#include "widgets/GridEditors.h"
#include "widgets/Look.h"

using namespace travo;
using namespace travo::test;

namespace {

// Opens the parts page of a started harness window, takes that page's grid and its delay editor,
// gives the grid the focus and makes column 1, row 2 current, so that Return typed into the grid
// opens the editor on that cell.
struct PartsGrid {
    explicit PartsGrid(EditorHarness& h) : w(h.Window()), d(h.State().working) {
        w.activateWindow();
        w.PagesParam->setCurrentWidget(w.Tab_Parts);
        grid = w.PageOf<PageParts>().SG_Parts;
        editor = w.PageOf<PageParts>().DelayEditor;
        grid->setFocus();
        // Column 1, row 2 is the cell every parts test edits; its stored value is read back
        // through GetPartDelay(2).
        grid->SetCurrent(1, 2);
    }
    TForm2& w;
    T_Command_DEVICE& d;
    StringGrid* grid;
    MaskEdit* editor;
};

// A grid of its own on a plain parent, for the editor kinds no page of this build uses.
struct Bench {
    // Declared first, so it is built before the editors and the grid that take it as their parent;
    // the grid is deleted as its child.
    QWidget parent;
    GridEditors editors{&parent};
    StringGrid* grid = new StringGrid(&parent);
    explicit Bench(int rows = 5) {
        parent.resize(600, 400);
        // Five columns; with the default of 5 rows, row 0 is left out and the tests bind editors
        // to rows 1 to 4.
        grid->SetSize(5, rows);
        for (int c = 0; c < 5; ++c) grid->SetColWidth(c, 100);
        // 520 wide holds the five 100-wide columns; the grid ends at y 140, leaving the rest of
        // the 400-high parent free for a check list to open below.
        grid->setGeometry(10, 10, 520, 130);
        parent.show();
        // Widgets take the keyboard focus only in the active window, so setFocus and the focus
        // checks depend on this.
        QApplication::setActiveWindow(&parent);
    }
};

QPoint CentreOf(QWidget* w) {
    return w->rect().center();
}

QPoint CellCentre(StringGrid* grid, int col, int row) {
    return grid->CellRect(col, row).center();
}

QPoint ItemCentre(QListWidget* list, int row) {
    // visualItemRect is in viewport coordinates; adding the viewport's offset gives list
    // coordinates, which Click maps on to the top-level window.
    return list->visualItemRect(list->item(row)).center() + list->viewport()->pos();
}

} // namespace

class GridTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpGuiTests(); }
    // An answer queued by WhenModal that no dialog used fails the test here, and it is deleted so
    // it cannot answer a dialog in the next test.
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    void opensByEnterSpaceAndDoubleClick() {
        EditorHarness h;
        QVERIFY(h.Start());
        PartsGrid g(h);
        Key(g.grid, Qt::Key_Return, "\r");
        QVERIFY(g.editor->isVisible());
        QCOMPARE(QApplication::focusWidget(), g.editor);
        const QRect cell = g.grid->CellRect(1, 2);
        // The editor sits in the grid's parent coordinates, one pixel inside the cell's top-left
        // corner and one pixel wider and taller than the cell.
        QCOMPARE(g.editor->geometry(),
                 QRect(g.grid->x() + cell.left() + 1, g.grid->y() + cell.top() + 1,
                       cell.width() + 1, cell.height() + 1));
        QCOMPARE(g.editor->text(), QString("90"));
        Key(g.editor, Qt::Key_Escape, "\x1b");
        QVERIFY(g.editor->isHidden());
        // Space opens the editor just as Return does.
        Key(g.grid, Qt::Key_Space, " ");
        QVERIFY(g.editor->isVisible());
        Key(g.editor, Qt::Key_Escape, "\x1b");
        const QPoint third = g.grid->CellRect(1, 3).center() - g.grid->viewport()->pos();
        // The single click makes row 3 current first, and the double click then opens the editor
        // on that row.
        QTest::mouseClick(g.grid->viewport(), Qt::LeftButton, {}, third);
        QTest::mouseDClick(g.grid->viewport(), Qt::LeftButton, {}, third);
        QVERIFY(g.editor->isVisible());
        QCOMPARE(g.grid->Row(), 3);
        Key(g.editor, Qt::Key_Return, "\r");
        // Another key, or a cell without editor, opens nothing.
        Key(g.grid, Qt::Key_A, "a");
        QVERIFY(g.editor->isHidden());
    }

    // Every way of closing the editor, Escape included, stores what was typed in both the saved
    // value and the grid cell.
    void everyClosingPathKeepsTheTypedValue() {
        EditorHarness h;
        QVERIFY(h.Start());
        PartsGrid g(h);
        struct Path {
            const char* name;
            std::function<void(PartsGrid&)> close;
        };
        const Path paths[] = {
            {"enter", [](PartsGrid& g) { Key(g.editor, Qt::Key_Return, "\r"); }},
            {"escape", [](PartsGrid& g) { Key(g.editor, Qt::Key_Escape, "\x1b"); }},
            {"click elsewhere",
             [](PartsGrid& g) {
                 // A press on the first tab of the page bar lands on a widget outside both the
                 // grid and the editor.
                 QTabBar* bar = g.w.PagesParam->tabBar();
                 QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
             }},
            {"click on another cell",
             [](PartsGrid& g) {
                 QTest::mouseClick(g.grid->viewport(), Qt::LeftButton, {},
                                   g.grid->CellRect(1, 4).center() - g.grid->viewport()->pos());
             }},
            {"tab away", [](PartsGrid& g) { Key(g.editor, Qt::Key_Tab, "\t"); }},
        };
        // Each path types the next number, 101 to 105, so a path that stored nothing would fail on
        // a stale value.
        int value = 100;
        for (const Path& path : paths) {
            // Focus and current cell are restored because earlier paths move them: the click on
            // another cell makes row 4 current, and Tab moves the focus.
            g.grid->setFocus();
            g.grid->SetCurrent(1, 2);
            Key(g.grid, Qt::Key_Return, "\r");
            QVERIFY2(g.editor->isVisible(), path.name);
            // Selecting first makes the typed number replace the cell's text instead of joining
            // it.
            g.editor->selectAll();
            Type(g.editor, QString::number(++value));
            path.close(g);
            QVERIFY2(g.editor->isHidden(), path.name);
            QCOMPARE(g.d.GetPartDelay(2), value);
            QCOMPARE(g.grid->Cell(1, 2), QString::number(value));
        }
        // The click that closed the editor did not go on to the tab it hit.
        QCOMPARE(g.w.PagesParam->currentWidget(), g.w.Tab_Parts);
    }

    void typingIsFilteredAndAnEmptyCellStoresZero() {
        EditorHarness h;
        QVERIFY(h.Start());
        PartsGrid g(h);
        Key(g.grid, Qt::Key_Return, "\r");
        g.editor->selectAll();
        Type(g.editor, QFromUtf8("1a-.ё2345"));
        // Only digits get in, and no more than three of them: the digits after 3 are dropped.
        QCOMPARE(g.editor->text(), QString("123"));
        g.editor->selectAll();
        Paste(g.editor, "4x5");
        // A paste is filtered the same way, and the caret ends after the two digits kept.
        QCOMPARE(g.editor->text(), QString("45"));
        QCOMPARE(g.editor->cursorPosition(), 2);
        g.editor->clear();
        // An empty editor stores 0, and the cell then shows "0".
        Key(g.editor, Qt::Key_Return, "\r");
        QCOMPARE(g.d.GetPartDelay(2), 0);
        QCOMPARE(g.grid->Cell(1, 2), QString("0"));
    }

    void openingHidesTheWarningTip() {
        EditorHarness h;
        QVERIFY(h.Start());
        PartsGrid g(h);
        int hidden = 0;
        g.w.Grids().SetWarningTipHider([&] { ++hidden; });
        Key(g.grid, Qt::Key_Return, "\r");
        // The hider runs exactly once for a single opening.
        QCOMPARE(hidden, 1);
    }

    void bindingToEditorLists() {
        Bench b;
        // The object list is kept in row 0 of column 3, as the last check below shows; the check
        // list and the combo for that column are built from it.
        EditorList* list = b.editors.SG_Create_ObjectList(b.grid, 3);
        CheckListBox* check = b.editors.SG_Create_CheckListBox(b.grid, list, 3);
        GridCombo* combo = b.editors.SG_Create_ComboBox(b.grid, list, 3);
        // SG_Edit_Enable takes the row and then the column, while Object takes the column and then
        // the row.
        b.editors.SG_Edit_Enable(EditorKind::Combo, b.grid, 1, 3);
        b.editors.SG_Edit_Enable(EditorKind::CheckList, b.grid, 2, 3);
        // Column 3 has no digit editor, so the cell is left with no object.
        b.editors.SG_Edit_Enable(EditorKind::Digit, b.grid, 3, 3); // none of that kind
        // No kind asked for also leaves the cell with no object.
        b.editors.SG_Edit_Enable(std::nullopt, b.grid, 4, 3);
        QCOMPARE(b.grid->Object(3, 1), combo);
        QCOMPARE(b.grid->Object(3, 2), check);
        QCOMPARE(b.grid->Object(3, 3), nullptr);
        QCOMPARE(b.grid->Object(3, 4), nullptr);
        QCOMPARE(b.grid->Object(3, 0), list);
        // A single editor is bound whatever kind is asked for.
        MaskEdit* text = b.editors.SG_Create_TextEdit(b.grid, 1);
        b.editors.SG_Edit_Enable(EditorKind::Hex, b.grid, 1, 1);
        QCOMPARE(b.grid->Object(1, 1), text);
        // GridOf maps an editor back to its grid; OpenedForGrid is false because this editor has
        // not been opened.
        QCOMPARE(b.editors.GridOf(text), b.grid);
        QVERIFY(!b.editors.OpenedForGrid(text));
    }

    void comboOpensWithItsDescriptionBeside() {
        Bench b;
        GridCombo* combo = b.editors.SG_Create_ComboBox(b.grid, nullptr, 1);
        // The text before the bar is the item's name and the text after it is its description; "3"
        // has no bar.
        combo->SetItems(
            {QFromUtf8("первый|описание первого"), QFromUtf8("второй|строка 1\nстрока 2"), "3"});
        // -2 is neither an index nor -1, so it shows whether the exit handler ran at all.
        int chosen = -2;
        b.editors.SetExitHandler(combo, [&] { chosen = combo->currentIndex(); });
        for (int r = 1; r <= 4; ++r) b.editors.SG_Edit_Enable(EditorKind::Combo, b.grid, r, 1);
        // The cell holds the second item's whole text, so that item is the one selected.
        b.grid->SetCell(1, 1, QFromUtf8("второй|строка 1\nстрока 2"));
        // This cell matches no item, for the second opening below.
        b.grid->SetCell(1, 2, QFromUtf8("нет такого"));
        b.grid->setFocus();
        b.grid->SetCurrent(1, 1);
        b.editors.SG_Open_Edit(b.grid);
        QVERIFY(combo->isVisible());
        QCOMPARE(combo->currentIndex(), 1);  // the item whose whole text is the cell's
        QVERIFY(combo->view()->isVisible()); // entering the combo opened its list
        QLabel* hint = b.editors.DescriptionWindow();
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QFromUtf8("строка 1\nстрока 2"));
        // The description window is placed to the right of where the list begins on the screen.
        QVERIFY(hint->x() > combo->view()->mapToGlobal(QPoint(0, 0)).x());
        Key(combo->view(), Qt::Key_Down);     // the highlight moves, the description follows
        QCOMPARE(hint->text(), QString("3")); // no bar: the item text itself
        Key(combo->view(), Qt::Key_Up);
        Key(combo->view(), Qt::Key_Up);
        QCOMPARE(hint->text(), QFromUtf8("описание первого"));
        // Return in the open list picks the highlighted first item; the combo then hides, the
        // description goes with it, and the focus goes back to the grid.
        Key(combo->view(), Qt::Key_Return, "\r"); // a choice closes the list
        QTRY_VERIFY(combo->isHidden());
        QVERIFY(hint->isHidden());
        QCOMPARE(chosen, 0);
        QCOMPARE(QApplication::focusWidget(), b.grid);

        b.grid->SetCurrent(1, 2);
        b.editors.SG_Open_Edit(b.grid);
        QCOMPARE(combo->currentIndex(), -1); // no match selects nothing
        QCOMPARE(combo->currentText(), QString());
        Key(combo->view(), Qt::Key_Escape, "\x1b");
        QTRY_VERIFY(combo->isHidden());
        QCOMPARE(chosen, -1); // Esc keeps what the cell held: nothing
    }

    // A range in a cell checks the list's own items only: "3-2147483647" once counted
    // through every number to the largest and past it, and never ended.
    void aRangeBeyondTheListChecksItsItems() {
        // The list has four items, so every number above 4 names no item.
        Bench b;
        CheckListBox* box = b.editors.SG_Create_CheckListBox(b.grid, nullptr, 2);
        box->SetItems({"1", "2", "3", "4"});
        for (int r = 1; r <= 4; ++r) b.editors.SG_Edit_Enable(EditorKind::CheckList, b.grid, r, 2);
        // An open range starting inside the list and running to the largest int, a range starting
        // at the smallest int, and a single number past the end.
        for (const char* cell : {"3-2147483647", "-2147483648-2", "2147483647"}) {
            b.grid->SetCell(2, 1, cell);
            b.grid->setFocus();
            b.grid->SetCurrent(2, 1);
            b.editors.SG_Open_Edit(b.grid);
            QVERIFY(box->isVisible());
            QStringList on;
            for (int i = 0; i < box->count(); ++i)
                if (box->Checked(i)) on << QString::number(i + 1);
            // Only the first cell checks anything, items 3 and 4; the other two check nothing.
            const QString expected = QString(cell) == "3-2147483647" ? "3,4" : "";
            QCOMPARE(on.join(','), expected);
            // Escape closes the list before the next cell is tried.
            Key(box, Qt::Key_Escape, "\x1b");
        }
    }

    void checkListFollowsTheCellAndTheRoomLeft() {
        Bench b;
        CheckListBox* box = b.editors.SG_Create_CheckListBox(b.grid, nullptr, 2);
        box->SetItems({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                       "15", "16"});
        QString stored;
        // Records the checked items as one-based numbers joined by commas, which is what the cell
        // would store.
        b.editors.SetExitHandler(box, [&] {
            QStringList on;
            for (int i = 0; i < box->count(); ++i)
                if (box->Checked(i)) on << QString::number(i + 1);
            stored = on.join(',');
        });
        for (int r = 1; r <= 4; ++r) b.editors.SG_Edit_Enable(EditorKind::CheckList, b.grid, r, 2);
        // 20 is past the sixteen items and is ignored, so items 1, 3 and 4 are checked.
        b.grid->SetCell(2, 1, "1,3-4,20");
        b.grid->setFocus();
        b.grid->SetCurrent(2, 1);
        b.editors.SG_Open_Edit(b.grid);
        QVERIFY(box->isVisible());
        QVERIFY(box->Checked(0) && !box->Checked(1) && box->Checked(2) && box->Checked(3));
        QCOMPARE(box->count(), 16);
        // The room below the cell is half the parent's height left after one row; with a 24-pixel
        // row, for instance, that is (400 - 24) / 2 = 188.
        const int half = (b.parent.height() - b.grid->CellRect(2, 1).height()) / 2;
        QCOMPARE(box->height(), half); // sixteen items do not fit: two columns in half the room
        QCOMPARE(box->Columns(), 2);
        Key(box, Qt::Key_Return, "\r");
        // Return stores the checked items, and the number past the list is gone.
        QCOMPARE(stored, QString("1,3,4"));

        // Near the bottom of the parent the list opens upwards, ending at the cell.
        b.grid->move(10, b.parent.height() - 120);
        // Four items fit in one column.
        box->SetItems({"1", "2", "3", "4"});
        b.grid->SetCurrent(2, 4);
        b.editors.SG_Open_Edit(b.grid);
        // The cell in the parent's coordinates, where the list is placed.
        const QRect cell = b.grid->CellRect(2, 4).translated(b.grid->pos());
        QCOMPARE(box->Columns(), 1);
        // The list's lower edge meets the cell's lower edge, counted with the same one-pixel shift
        // the editors use.
        QCOMPARE(box->geometry().bottom() + 1, cell.top() + 1 + cell.height());
        Key(box, Qt::Key_Escape, "\x1b");
        QVERIFY(box->isHidden());
    }

    // The grid's before-open hook runs on each opening, before the editor shows, and can both
    // adjust the editor and give it a starting text.
    void aGridsTuningRunsBeforeItsEditorOpens() {
        Bench b;
        MaskEdit* name = b.editors.SG_Create_TextEdit(b.grid, 1);
        MaskEdit* code = b.editors.SG_Create_HexEdit(b.grid, 3);
        for (int r = 1; r <= 4; ++r) {
            b.editors.SG_Edit_Enable(EditorKind::Text, b.grid, r, 1);
            b.editors.SG_Edit_Enable(EditorKind::Hex, b.grid, r, 3);
        }
        QStringList seen;
        // The hook gets the editor, column and row; a non-empty return becomes the editor's
        // starting text, and an empty one leaves the cell's text.
        b.editors.SetBeforeOpen(b.grid, [&](QWidget* editor, int col, int row) {
            seen << QString("%1:%2").arg(col).arg(row);
            // Row 2 gets a maximum length of 9 and every other row 10, so the check below shows
            // the hook ran for this opening.
            if (editor == name) name->SetMaxLength(row == 2 ? 9 : 10);
            return col == 3 && row == 3 ? QString("1234") : QString();
        });
        // A twelve-digit value, for the opening whose hook returns nothing.
        b.grid->SetCell(3, 4, "000000000000");
        b.grid->setFocus();
        b.grid->SetCurrent(1, 2);
        b.editors.SG_Open_Edit(b.grid);
        QCOMPARE(name->MaxLength(), 9);
        Key(name, Qt::Key_Escape, "\x1b");
        b.grid->SetCurrent(3, 3);
        b.editors.SG_Open_Edit(b.grid);
        QCOMPARE(code->text(), QString("1234")); // the tuning's starting text
        Type(code, "ab*g");
        // Lower-case hex letters become upper case; the star and the g are dropped.
        QCOMPARE(code->text(), QString("AB")); // hexadecimal, in upper case
        Key(code, Qt::Key_Escape, "\x1b");
        b.grid->SetCurrent(3, 4);
        b.editors.SG_Open_Edit(b.grid);
        QCOMPARE(code->text(), QString("000000000000")); // no starting text: the cell's
        Key(code, Qt::Key_Escape, "\x1b");
        // The hook ran once per opening, in the order the cells were opened.
        QCOMPARE(seen, (QStringList{"1:2", "3:3", "3:4"}));
    }

    // Presses as the window system delivers them, to the top-level window first: one
    // inside an open editor keeps it open, one outside closes it and keeps the value.
    void editorsSurviveClicksInside() {
        {
            EditorHarness h;
            QVERIFY(h.Start());
            PartsGrid g(h);
            Key(g.grid, Qt::Key_Return, "\r");
            g.editor->selectAll();
            Type(g.editor, "12");
            // A click near the left edge puts the caret before "12", so typing 1 makes 112.
            Click(g.editor, QPoint(3, g.editor->height() / 2)); // to move the caret
            QVERIFY(g.editor->isVisible());
            QCOMPARE(QApplication::focusWidget(), g.editor);
            QCOMPARE(g.editor->cursorPosition(), 0);
            Type(g.editor, "1");
            // A press on another cell closes the editor and stores 112.
            Click(g.grid->viewport(), CellCentre(g.grid, 1, 4) - g.grid->viewport()->pos());
            QVERIFY(g.editor->isHidden());
            QCOMPARE(g.d.GetPartDelay(2), 112);
        }
        {
            EditorHarness h;
            QVERIFY(h.Start());
            TForm2& w = h.Window();
            w.activateWindow();
            w.PagesParam->setCurrentWidget(w.Tab_Indic);
            PageIndic& p = w.PageOf<PageIndic>();
            CheckListBox* list = p.SirenaPartsList;
            // A click at the centre of this grid opens its check list.
            Click(p.SG_Indic_Sirena_Parts, CentreOf(p.SG_Indic_Sirena_Parts));
            QVERIFY(list->isVisible());
            Click(list, ItemCentre(list, 1));
            QVERIFY(list->isVisible());
            // A single click only moves the highlight; the double click ticks the second item, and
            // the list stays open.
            DoubleClick(list, ItemCentre(list, 1)); // a double click ticks "Раздел 2"
            QVERIFY(list->isVisible());
            QVERIFY(list->Checked(1));
            DoubleClick(list, ItemCentre(list, 3));
            // A press on another widget closes the list; the double-clicked items 2 and 4
            // (one-based) are stored.
            Click(p.E_Indic_ExtIndic, CentreOf(p.E_Indic_ExtIndic));
            QVERIFY(list->isHidden());
            QCOMPARE(h.State().working.GetSirenaParts(), (PartSet{2, 4}));
        }
        {
            Bench b;
            CheckListBox* box = b.editors.SG_Create_CheckListBox(b.grid, nullptr, 2);
            box->SetItems({"1", "2", "3", "4"});
            QString stored;
            b.editors.SetExitHandler(box, [&] {
                stored.clear();
                for (int i = 0; i < box->count(); ++i)
                    if (box->Checked(i)) stored += QString::number(i + 1);
            });
            b.editors.SG_Edit_Enable(EditorKind::CheckList, b.grid, 1, 2);
            b.grid->setFocus();
            b.grid->SetCurrent(2, 1);
            b.editors.SG_Open_Edit(b.grid);
            DoubleClick(box, ItemCentre(box, 2));
            QVERIFY(box->isVisible());
            QVERIFY(box->Checked(2));
            // The parent's lower-right corner is outside the grid, which ends at x 530 and y 140.
            Click(&b.parent, QPoint(590, 390));
            QVERIFY(box->isHidden());
            QCOMPARE(stored, QString("3"));
        }
        {
            Bench b;
            GridCombo* combo = b.editors.SG_Create_ComboBox(b.grid, nullptr, 1);
            combo->SetItems({"1", "2", "3", "4"});
            int chosen = -1;
            b.editors.SetExitHandler(combo, [&] { chosen = combo->currentIndex(); });
            b.editors.SG_Edit_Enable(EditorKind::Combo, b.grid, 1, 1);
            b.grid->setFocus();
            b.grid->SetCurrent(1, 1);
            b.editors.SG_Open_Edit(b.grid);
            QAbstractItemView* view = combo->view();
            QTRY_VERIFY(view->isVisible());
            const QPoint third = view->visualRect(combo->model()->index(2, 0)).center();
            // One click on the third item chooses it, closes the combo and passes index 2 to the
            // exit handler.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, third);
            QTRY_VERIFY(combo->isHidden());
            QCOMPARE(chosen, 2);
        }
    }

    // The rows moving under an open editor end the edit: the value goes to the row
    // the editor was showing, and no editor is ever left over another row.
    void scrollingEndsTheEditOfTheRowShown() {
        struct Scroll {
            const char* name;
            std::function<void(Bench&, MaskEdit*)> scroll;
        };
        const Scroll scrolls[] = {
            {"wheel",
             [](Bench& b, MaskEdit*) {
                 // One notch of negative delta scrolls down, pressed near the bottom of the
                 // viewport.
                 Wheel(b.grid->viewport(), QPoint(50, b.grid->viewport()->height() - 5), -1);
             }},
            {"scroll bar", [](Bench& b, MaskEdit*) { b.grid->verticalScrollBar()->setValue(6); }},
            {"page down in the editor",
             [](Bench&, MaskEdit* edit) { Key(edit, Qt::Key_PageDown); }},
            {"page down in the grid",
             [](Bench& b, MaskEdit*) {
                 b.grid->setFocus(); // the edit ends as the grid takes the focus
                 Key(b.grid, Qt::Key_PageDown);
             }},
        };
        for (const Scroll& s : scrolls) {
            Bench b(31);
            MaskEdit* edit = b.editors.SG_Create_DigitEdit(b.grid, 1);
            std::vector<std::pair<int, QString>> stored;
            // The handler writes to whatever row is current when it runs, so it also checks that
            // the current row is still 3 when the edit ends.
            b.editors.SetExitHandler(edit, [&] {
                stored.emplace_back(b.grid->Row(), edit->text());
                b.grid->SetCell(1, b.grid->Row(), edit->text());
            });
            for (int r = 1; r < 31; ++r) b.editors.SG_Edit_Enable(EditorKind::Digit, b.grid, r, 1);
            QVERIFY(b.grid->verticalScrollBar()->maximum() > 0);
            b.grid->setFocus();
            b.grid->SetCurrent(1, 3);
            Key(b.grid, Qt::Key_Return, "\r");
            QVERIFY2(edit->isVisible(), s.name);
            edit->selectAll();
            Type(edit, "77");
            s.scroll(b, edit);
            // Some of these paths may leave the editor open; then it must still sit over the
            // current row's cell.
            if (edit->isVisible()) {
                // Still open: then still exactly over its own cell.
                const QRect cell = b.grid->CellRect(1, b.grid->Row()).translated(b.grid->pos());
                QVERIFY2(!cell.isEmpty(), s.name);
                // The same one-pixel shift the editor has when it first opens.
                QCOMPARE(edit->geometry().topLeft(), cell.topLeft() + QPoint(1, 1));
                Key(edit, Qt::Key_Return, "\r");
            }
            QVERIFY2(edit->isHidden(), s.name);
            // Exactly one exit, for row 3, carrying the typed 77.
            QCOMPARE(stored, (std::vector<std::pair<int, QString>>{{3, "77"}}));
            // No other row received the value.
            for (int r = 1; r < 31; ++r)
                QVERIFY2(b.grid->Cell(1, r) == (r == 3 ? "77" : ""), s.name);
        }
    }
};

QTEST_MAIN(GridTest)
#include "GridTest.moc"
