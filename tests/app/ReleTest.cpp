// The Relays page driven through its grid editors: the type rules on the time and
// partitions cells, the two partition editors of one column, the two event boxes
// and the row colours.
#include <QCheckBox>
#include <QTabWidget>

#include "GuiTest.h"
#include "QtText.h"
#include "model/Rele.h"
#include "pages/PageRele.h"
#include "widgets/Editors.h"
#include "widgets/Look.h"

using namespace travo;
using namespace travo::test;

namespace {

// Drives the Relays tab of the editor window through the grid's own editors, and checks both the
// working device model and the grid cells. Each test starts an EditorHarness, then builds a Relays
// helper, which makes the window active, switches to the relay tab and keeps the window, the
// working model, the page and its grid. Values set in the model reach the grid only through
// Redraw_All, and values typed in the page reach the model's defaults only through UnLoad_All. The
// cleanup slot fails a test that leaves queued dialog answers unused.
struct Relays {
    explicit Relays(EditorHarness& h) : w(h.Window()), d(h.State().working) {
        QApplication::setActiveWindow(&w);
        w.PagesParam->setCurrentWidget(w.Tab_Rele);
        page = &w.PageOf<PageRele>();
        grid = page->SG_Reles;
    }
    // Chooses the type at a list position (1..11) for a relay.
    void ChooseType(int rele, int position) {
        // Column 1 is the type cell. The list index is zero-based, so position 11 picks item 10.
        OpenCell(grid, 1, rele);
        QVERIFY(page->TypeEditor->isVisible());
        ChooseItem(page->TypeEditor, position - 1);
        // QTRY_VERIFY retries until its timeout, because the type list may hide only after the
        // choice is processed.
        QTRY_VERIFY(page->TypeEditor->isHidden());
    }
    // The editor the partitions cell opens: the check list, the single choice or none.
    QString PartsEditor(int rele) const {
        // The grid hands back the editor object attached to the partitions cell, or nullptr when
        // that cell takes no edits.
        QObject* e = grid->Object(3, rele);
        if (e == page->PartsEditor) return "check list";
        if (e == page->PartEditor) return "single choice";
        return e ? "other" : "none";
    }

    TForm2& w;
    T_Command_DEVICE& d;
    PageRele* page;
    StringGrid* grid;
};

} // namespace

class ReleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpGuiTests(); }
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    void typeRulesLockFillAndEmptyTheCells() {
        EditorHarness h;
        QVERIFY(h.Start());
        Relays r(h);
        // Relay 2 starts with partitions {2,4} and a zero time, so each rule has something to
        // lock, fill or empty.
        r.d.SetReleType(2, 3);
        r.d.SetReleParts(2, PartSet{2, 4});
        r.d.SetReleDelay(2, 0);
        r.w.Redraw_All();
        struct Step {
            const char* name;
            int position;
            const char* timeCell;
            bool timeEditable;
            const char* partsCell;
            const char* partsEditor;
            std::int32_t code, time;
            PartSet parts;
        };
        // The steps run in order on the same relay, so each one starts from the state the previous
        // step left. The lock cuts {2,4} down to its lowest partition, 2. The last step follows
        // "not used", whose partition set is empty, so it gets {1}.
        const Step steps[] = {
            {"lock: the lowest partition, no time", 11, "", false, "2", "single choice", 10, 0,
             PartSet{2}},
            {"siren 2: a zero time takes the default", 6, "90", true, "2", "check list", 5, 90,
             PartSet{2}},
            {"not used: neither time nor partitions", 1, "", false, "", "none", 0, 0, PartSet{}},
            {"a working type without partitions gets partition 1", 7, "90", true, "1", "check list",
             6, 90, PartSet{1}},
        };
        for (const Step& s : steps) {
            r.ChooseType(2, s.position);
            QVERIFY2(r.d.GetReleType(2) == s.code, s.name);
            QVERIFY2(r.grid->Cell(1, 2) == QFromCp1251(ReleTypeName(s.code)), s.name);
            QVERIFY2(r.grid->Cell(2, 2) == s.timeCell, s.name);
            // A time cell counts as editable exactly when an editor object is attached to it.
            QVERIFY2((r.grid->Object(2, 2) != nullptr) == s.timeEditable, s.name);
            QVERIFY2(r.grid->Cell(3, 2) == s.partsCell, s.name);
            QVERIFY2(r.PartsEditor(2) == s.partsEditor, s.name);
            QVERIFY2(r.d.GetReleDelay(2) == s.time, s.name);
            QVERIFY2(r.d.GetReleParts(2) == s.parts, s.name);
        }
    }

    void thePartitionEditorsOfOneColumn() {
        EditorHarness h;
        QVERIFY(h.Start());
        Relays r(h);
        r.d.SetReleType(1, 4);
        r.d.SetReleParts(1, PartSet{1});
        r.d.SetReleType(3, 10);
        r.d.SetReleParts(3, PartSet{2, 3}); // a lock from a file, bound to two partitions
        r.w.Redraw_All();
        QCOMPARE(r.grid->Cell(3, 3), QString("2-3")); // shown as loaded until the unload

        // The check list: ticks 1 and 3.
        OpenCell(r.grid, 3, 1);
        CheckListBox* list = r.page->PartsEditor;
        QVERIFY(list->isVisible());
        // Item index 0 is partition 1 and index 2 is partition 3, so the relay's {1} shows as the
        // first item ticked.
        QVERIFY(list->Checked(0) && !list->Checked(2));
        // visualItemRect is in viewport coordinates, so the viewport's offset is added before the
        // double click.
        DoubleClick(list, list->visualItemRect(list->item(2)).center() + list->viewport()->pos());
        Key(list, Qt::Key_Return, "\r");
        QCOMPARE(r.d.GetReleParts(1), (PartSet{1, 3}));
        QCOMPARE(r.grid->Cell(3, 1), QString("1,3"));
        // Nothing ticked: an empty set until the unload gives partition 1.
        OpenCell(r.grid, 3, 1);
        list->SetChecked(0, false);
        list->SetChecked(2, false);
        // Escape still writes the unticked set into the model, so it does not roll back the ticks.
        Key(list, Qt::Key_Escape, "\x1b");
        QVERIFY(r.d.GetReleParts(1).Empty());
        QCOMPARE(r.grid->Cell(3, 1), QString());

        // The single choice of a lock.
        OpenCell(r.grid, 3, 3);
        QVERIFY(r.page->PartEditor->isVisible());
        QCOMPARE(r.page->PartEditor->currentIndex(), -1); // "2-3" is no item
        // Index 3 is partition 4, which replaces both loaded partitions.
        ChooseItem(r.page->PartEditor, 3);
        QTRY_VERIFY(r.page->PartEditor->isHidden());
        QCOMPARE(r.d.GetReleParts(3), PartSet{4});
        QCOMPARE(r.grid->Cell(3, 3), QString("4"));

        r.d.SetReleParts(3, PartSet{2, 3});
        // On unload, relay 1's empty set becomes {1} and the lock's {2,3} keeps only its lowest
        // partition.
        r.w.UnLoad_All();
        QCOMPARE(r.d.GetReleParts(1), PartSet{1});
        QCOMPARE(r.d.GetReleParts(3), PartSet{2});
        QCOMPARE(r.grid->Cell(3, 3), QString("2"));
    }

    void theTimeIsTyped() {
        EditorHarness h;
        QVERIFY(h.Start());
        Relays r(h);
        QWidget* time = OpenCell(r.grid, 2, 1); // relay 1 is a siren by default
        QCOMPARE(time, static_cast<QWidget*>(r.page->DelayEditor));
        r.page->DelayEditor->selectAll();
        Type(time, "1234");
        // The time takes three digits at most, so typing 1234 leaves 123.
        QCOMPARE(r.page->DelayEditor->text(), QString("123"));
        Key(time, Qt::Key_Return, "\r");
        QCOMPARE(r.d.GetReleDelay(1), 123);
        OpenCell(r.grid, 2, 1);
        r.page->DelayEditor->clear();
        Key(r.page->DelayEditor, Qt::Key_Return, "\r");
        QCOMPARE(r.d.GetReleDelay(1), 0);
        r.w.UnLoad_All(); // a typed zero becomes the default before the checks
        QCOMPARE(r.d.GetReleDelay(1), 90);
    }

    void theTwoEventBoxes() {
        EditorHarness h;
        QVERIFY(h.Start());
        Relays r(h);
        QVERIFY(!r.page->CB_Rele_ActiveKTS->isChecked()); // the defaults: 0 and 1
        QVERIFY(r.page->CB_Rele_ActiveTamper->isChecked());
        // The clicks toggle both boxes. The model sees them only after the UnLoad_All below.
        Click(r.page->CB_Rele_ActiveKTS, QPoint(8, 11));
        Click(r.page->CB_Rele_ActiveTamper, QPoint(8, 11));
        r.w.UnLoad_All();
        QVERIFY(r.d.GetActiveKTS());
        QVERIFY(!r.d.GetActiveTamper());
        // Redraw_All carries the model back to the box, the reverse of the unload.
        r.d.SetActiveKTS(false);
        r.w.Redraw_All();
        QVERIFY(!r.page->CB_Rele_ActiveKTS->isChecked());
    }

    void rowsAreColouredByType() {
        EditorHarness h;
        QVERIFY(h.Start());
        Relays r(h);
        // Relay n gets types[n-1], and its whole row is expected in expected[n-1].
        const std::int32_t types[] = {0, 5, 9, 10};
        const QColor expected[] = {colors::Window(), colors::GuardType, colors::FireType,
                                   colors::PatrolType};
        for (int rele = 1; rele <= 4; ++rele) r.d.SetReleType(rele, types[rele - 1]);
        r.w.Redraw_All();
        // Moving the focus off the grid keeps the current-cell highlight from covering a row's
        // colour.
        r.w.B_Open->setFocus();
        for (int rele = 1; rele <= 4; ++rele) {
            for (int col = 0; col < 4; ++col) {
                const QImage cell = CellImage(r.grid, col, rele);
                // The sample is taken near the bottom middle of the cell, below the text.
                QCOMPARE(cell.pixelColor(cell.width() / 2, cell.height() - 2), expected[rele - 1]);
            }
        }
    }
};

QTEST_MAIN(ReleTest)
#include "ReleTest.moc"
