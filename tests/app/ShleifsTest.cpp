// The Zones page driven through its grid editors: the type rules on the delay and
// partition cells, the alias, the alarm repeats, the row colours and the hints.
#include <QComboBox>
#include <QTabWidget>

#include "GuiTest.h"
#include "QtText.h"
#include "model/Shleif.h"
#include "pages/PageShleifs.h"
#include "text/Cp1251.h"
#include "widgets/Editors.h"
#include "widgets/Help.h"
#include "widgets/HintHook.h"
#include "widgets/Look.h"
#include "widgets/Widgets.h"

using namespace travo;
using namespace travo::test;

namespace {

// Drives the Zones tab of the editor window through its grid editors, and checks the working model
// against the grid cells. The Zones helper makes the window active, switches to the zones tab and
// keeps the window, the model, the page and the grid. Tests set values in the model and push them
// to the grid with Redraw_All. They act through the cell editors, combo boxes and focus, then read
// the model back, often after UnLoad_All, which applies the type rules and defaults. The cleanup
// slot fails a test that leaves queued dialog answers unused.
struct Zones {
    explicit Zones(EditorHarness& h) : w(h.Window()), d(h.State().working) {
        QApplication::setActiveWindow(&w);
        w.PagesParam->setCurrentWidget(w.Tab_Shleifs);
        page = &w.PageOf<PageShleifs>();
        grid = page->SG_Shleifs;
    }
    // Opens the type list of a zone and chooses the type at a list position (1..15).
    void ChooseType(int zone, int position) {
        // Column 1 holds the type. The position is 1-based, while ChooseItem takes a zero-based
        // index.
        OpenCell(grid, 1, zone);
        QVERIFY(page->TypeEditor->isVisible());
        ChooseItem(page->TypeEditor, position - 1);
        QTRY_VERIFY(page->TypeEditor->isHidden());
    }
    // A cell counts as editable exactly when the grid has an editor object attached to it.
    bool Editable(int col, int zone) const { return grid->Object(col, zone) != nullptr; }

    TForm2& w;
    T_Command_DEVICE& d;
    PageShleifs* page;
    StringGrid* grid;
};

} // namespace

class ShleifsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpGuiTests(); }
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    void theGridAndItsEditors() {
        EditorHarness h;
        QVERIFY(h.Start());
        Zones z(h);
        QCOMPARE(z.grid->ColCount(), 5);
        // There are five rows: the header row 0 and one row for each of zones 1 to 4.
        QCOMPARE(z.grid->RowCount(), 5);
        const int widths[] = {37, 404, 134, 112, 67};
        for (int c = 0; c < 5; ++c) QCOMPARE(z.grid->ColWidth(c), widths[c]);
        QCOMPARE(z.grid->Cell(1, 0), QFromUtf8("Тип шлейфа"));
        QCOMPARE(z.grid->Cell(0, 4), QString("4"));
        // The type list has 15 items, and index 13 is the patrol entry.
        QCOMPARE(z.page->TypeEditor->count(), 15);
        QCOMPARE(z.page->TypeEditor->itemText(13), QFromUtf8("ПАТРУЛЬ"));
        QCOMPARE(z.page->PartEditor->count(), 4);
        // The name takes eight characters at most and the delay three digits.
        QCOMPARE(z.page->NameEditor->MaxLength(), 8);
        QCOMPARE(z.page->DelayEditor->MaxLength(), 3);
        QCOMPARE(z.page->CB_Shleif_AlarmRepeat->count(), 10);
        QCOMPARE(z.page->CB_Shleif_AlarmRepeat->itemText(0), QFromUtf8("Все"));
    }

    // Each step chooses a type for zone 1 and looks at what the rules made of it.
    void typeRulesLockFillAndEmptyTheCells() {
        EditorHarness h;
        QVERIFY(h.Start());
        Zones z(h);
        struct Step {
            const char* name;
            int position;
            const char* delayCell;
            bool delayEditable;
            const char* partCell;
            bool partEditable;
            std::int32_t code, delay;
            int part;
        };
        // The steps run in order on zone 1, each starting where the last one ended. List positions
        // do not map linearly to type codes: position 3 stores 16 and position 1 stores 7. The
        // fire step comes after patrol has emptied the partition, so partition 1 is filled in.
        const Step steps[] = {
            {"with delay: a zero delay takes the default", 2, "90", true, "1", true, 1, 90, 1},
            {"without delay: emptied and locked", 4, "", false, "1", true, 2, 0, 1},
            {"patrol: no partition", 14, "", false, "", false, 14, 0, 0},
            {"fire: a zone without partition joins partition 1", 9, "", false, "1", true, 8, 0, 1},
            {"fixed delay", 3, "90", true, "1", true, 16, 90, 1},
            {"not used: no partition", 1, "", false, "", false, 7, 0, 0},
            {"control", 15, "", false, "1", true, 15, 0, 1},
        };
        for (const Step& s : steps) {
            z.ChooseType(1, s.position);
            QCOMPARE(z.d.GetShleifType(1), s.code);
            QVERIFY2(z.grid->Cell(1, 1) == QFromCp1251(ShleifTypeName(s.code)), s.name);
            QVERIFY2(z.grid->Cell(2, 1) == s.delayCell, s.name);
            QVERIFY2(z.Editable(2, 1) == s.delayEditable, s.name);
            QVERIFY2(z.grid->Cell(4, 1) == s.partCell, s.name);
            QVERIFY2(z.Editable(4, 1) == s.partEditable, s.name);
            QVERIFY2(z.d.GetShleifDelay(1) == s.delay, s.name);
            QVERIFY2(z.d.GetShleifPart(1) == s.part, s.name);
            // After each choice the focus returns to the grid. The check retries because that
            // return may be deferred.
            QTRY_COMPARE(QApplication::focusWidget(), z.grid);
        }
    }

    void theDelayAndTheAliasAreTyped() {
        EditorHarness h;
        QVERIFY(h.Start());
        Zones z(h);
        z.d.SetShleifType(2, 1);
        z.d.SetShleifDelay(2, 30);
        z.w.Redraw_All();
        QWidget* delay = OpenCell(z.grid, 2, 2);
        QCOMPARE(delay, static_cast<QWidget*>(z.page->DelayEditor));
        QCOMPARE(z.page->DelayEditor->text(), QString("30"));
        z.page->DelayEditor->selectAll();
        // A typed zero is stored as 0 and stays 0 until the unload applies the default.
        Type(delay, "0");
        Key(delay, Qt::Key_Return, "\r");
        QCOMPARE(z.d.GetShleifDelay(2), 0);
        QCOMPARE(z.grid->Cell(2, 2), QString("0"));
        z.w.UnLoad_All(); // a zero delay of a delay type becomes the default
        QCOMPARE(z.d.GetShleifDelay(2), 90);
        QCOMPARE(z.grid->Cell(2, 2), QString("90"));

        QWidget* name = OpenCell(z.grid, 3, 2);
        QCOMPARE(name, static_cast<QWidget*>(z.page->NameEditor));
        z.page->NameEditor->clear();
        // Blanks and minus signs are dropped and the text is cut to eight characters, so this
        // input becomes the eight characters checked below.
        Type(name, QFromUtf8("Дверь 12-a345")); // no blank, no minus; eight at most
        QCOMPARE(z.page->NameEditor->text(), QFromUtf8("Дверь12a"));
        // Escape still stores the typed name. The model keeps it as a Cp1251 string.
        Key(name, Qt::Key_Escape, "\x1b");
        QCOMPARE(z.d.GetShleifName(2), Cp1251FromUtf8("Дверь12a"));
        QCOMPARE(z.grid->Cell(3, 2), QFromUtf8("Дверь12a"));
    }

    void thePartitionCell() {
        EditorHarness h;
        QVERIFY(h.Start());
        Zones z(h);
        z.d.SetShleifType(3, 2);
        z.d.SetShleifPart(3, 2);
        // A zone not used that its file places in partition 4 shows it, and opens.
        z.d.SetShleifType(4, 7);
        z.d.SetShleifPart(4, 4);
        z.w.Redraw_All();
        QCOMPARE(z.grid->Cell(4, 3), QString("2"));
        QCOMPARE(z.grid->Cell(4, 4), QString("4"));
        QVERIFY(z.Editable(4, 4));

        OpenCell(z.grid, 4, 3);
        QVERIFY(z.page->PartEditor->isVisible());
        // The partition list is zero-based, so index 1 stands for the cell's partition 2.
        QCOMPARE(z.page->PartEditor->currentIndex(), 1); // the cell's partition
        // Index 2 stores partition 3.
        ChooseItem(z.page->PartEditor, 2);
        QTRY_VERIFY(z.page->PartEditor->isHidden());
        QCOMPARE(z.d.GetShleifPart(3), 3);
        QCOMPARE(z.grid->Cell(4, 3), QString("3"));

        OpenCell(z.grid, 4, 4);
        // Zone 4 is not used, so any choice from the list empties the cell and stores partition 0.
        ChooseItem(z.page->PartEditor, 0);
        QTRY_VERIFY(z.page->PartEditor->isHidden());
        QCOMPARE(z.grid->Cell(4, 4), QString()); // whatever is chosen: emptied
        QCOMPARE(z.d.GetShleifPart(4), 0);
    }

    void aZoneNotUsedLeavesItsPartitionAtTheUnload() {
        EditorHarness h;
        QVERIFY(h.Start());
        Zones z(h);
        z.d.SetShleifType(2, 7);
        z.d.SetShleifPart(2, 3);
        z.d.SetShleifType(3, 5);
        z.d.SetShleifPart(3, 0);
        z.d.SetShleifDelay(3, 40); // a delay from the file, for a type without one
        z.w.Redraw_All();
        QCOMPARE(z.grid->Cell(4, 3), QString()); // no partition shows nothing
        // On unload, a zone that is not used loses partition 3 and drops to 0. Zone 3's type gets
        // partition 1 in place of 0, and its delay of 40 is cleared.
        z.w.UnLoad_All();
        QCOMPARE(z.d.GetShleifPart(2), 0);
        QCOMPARE(z.d.GetShleifPart(3), 1);
        QCOMPARE(z.d.GetShleifDelay(3), 0);
        QCOMPARE(z.grid->Cell(4, 2), QString());
        QCOMPARE(z.grid->Cell(4, 3), QString("1"));
    }

    void alarmRepeats() {
        // Each pair holds a stored value and the list index it shows at. 12 is beyond the list, so
        // it shows index 0 and the unload stores 0.
        const std::pair<std::int32_t, int> shown[] = {{0, 0}, {5, 5}, {9, 9}, {12, 0}};
        for (auto [value, index] : shown) {
            EditorHarness h;
            QVERIFY(h.Start());
            Zones z(h);
            z.d.SetAlarmRepeat(value);
            z.w.Redraw_All();
            QCOMPARE(z.page->CB_Shleif_AlarmRepeat->currentIndex(), index);
            z.w.UnLoad_All();
            QCOMPARE(z.d.GetAlarmRepeat(), index); // "Все" stores 0
        }
        EditorHarness h;
        QVERIFY(h.Start());
        Zones z(h);
        QComboBox* list = z.page->CB_Shleif_AlarmRepeat;
        list->setFocus();
        // While the list has the focus, both labels beside it take the focused colour.
        QCOMPARE(z.page->L_Shleif_AlarmRepeat1->palette().color(
                     z.page->L_Shleif_AlarmRepeat1->backgroundRole()),
                 colors::Focused);
        QCOMPARE(z.page->L_Shleif_AlarmRepeat2->palette().color(
                     z.page->L_Shleif_AlarmRepeat2->backgroundRole()),
                 colors::Focused);
        // Two Down keys from index 0 select index 2, which the unload stores as 2.
        Key(list, Qt::Key_Down);
        Key(list, Qt::Key_Down);
        z.grid->setFocus();
        // Moving the focus to the grid turns the label's background fill off again.
        QVERIFY(!z.page->L_Shleif_AlarmRepeat2->autoFillBackground());
        z.w.UnLoad_All();
        QCOMPARE(z.d.GetAlarmRepeat(), 2);
    }

    // Every cell of a row, the number column included, in its type's colour; the
    // current cell light yellow while the grid has the focus.
    void rowsAreColouredByType() {
        EditorHarness h;
        QVERIFY(h.Start());
        Zones z(h);
        z.d.SetShleifType(1, 7);
        z.d.SetShleifType(2, 16);
        z.d.SetShleifType(3, 10);
        z.d.SetShleifType(4, 14);
        z.w.Redraw_All();
        // The focus is moved off the grid so the light-yellow current cell does not cover a row's
        // colour.
        z.w.B_Open->setFocus();
        const QColor expected[] = {colors::Window(), colors::GuardType, colors::FireType,
                                   colors::PatrolType};
        for (int zone = 1; zone <= 4; ++zone) {
            for (int col = 0; col < 5; ++col) {
                const QImage cell = CellImage(z.grid, col, zone);
                // Below the text, which stands at the top of the cell.
                QCOMPARE(cell.pixelColor(cell.width() / 2, cell.height() - 2), expected[zone - 1]);
            }
        }
        z.grid->setFocus();
        // The current cell is sampled at its left edge near the bottom. The type cell (1,3) in the
        // same row keeps zone 3's fire colour.
        z.grid->SetCurrent(2, 3);
        const QImage current = CellImage(z.grid, 2, 3);
        QCOMPARE(current.pixelColor(2, current.height() - 2), colors::LightYellow);
        QCOMPARE(CellImage(z.grid, 1, 3).pixelColor(2, 20), colors::FireType);
    }

    void columnHints() {
        EditorHarness h;
        QVERIFY(h.Start());
        Zones z(h);
        QRect area;
        // CellRect gives grid coordinates, so the viewport's offset is subtracted before the hint
        // is looked up.
        auto hintAt = [&](int col) {
            return z.w.Hints().HintAt(z.grid->viewport(),
                                      z.grid->CellRect(col, 2).center() - z.grid->viewport()->pos(),
                                      &area);
        };
        QCOMPARE(hintAt(1), QFromUtf8(FindHelp(help::ShleifType)->text));
        QCOMPARE(hintAt(2), QFromUtf8(FindHelp(help::ShleifDelay)->text));
        QCOMPARE(hintAt(4), QFromUtf8(FindHelp(help::ShleifPart)->text));
        // The number column has no hint of its own and shows the hint of the whole grid.
        QCOMPARE(hintAt(0), QFromUtf8(FindHelp(help::ShleifsGrid)->text));
    }
};

QTEST_MAIN(ShleifsTest)
#include "ShleifsTest.moc"
