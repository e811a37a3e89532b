// A file that fills every cell of the Zones, Relays and Keys pages, through the
// window and back: the pages show what the file holds, and unloading them writes
// what the reader and the type rules make of it, byte for byte; an edit through the
// grids reaches the text too.
#include <QTabWidget>

#include "GuiTest.h"
#include "QtText.h"
#include "RichConfig.h"
#include "model/Keys.h"
#include "pages/PageKeys.h"
#include "pages/PageRele.h"
#include "pages/PageShleifs.h"
#include "rules/TypeRules.h"
#include "text/ConfigWriter.h"
#include "text/TextLines.h"
#include "widgets/Editors.h"

using namespace travo;
using namespace travo::test;

namespace {

// Every user holds an alias, a mode, a code and partitions.
T_Command_DEVICE Everything() {
    T_Command_DEVICE d = RichConfig();
    for (int u = 1; u <= kUsers; ++u) {
        d.SetKeyType(u, u % 3);
        d.SetKeyName(u, Cp1251FromUtf8("Юзер") + std::to_string(u));
        d.SetKeyCode(u, "C0DE" + std::to_string(1000 + u));
        d.SetKeyParts(u, PartSet{u % 4 + 1, (u + 1) % 4 + 1});
    }
    d.SetShleifType(3, 7); // in a partition from the file: kept on show, left at the unload
    d.SetShleifPart(3, 2);
    d.SetReleType(1, 10);
    d.SetReleParts(1, PartSet{3, 4}); // a lock with two partitions: the lowest at the unload
    return d;
}

std::string Text(const T_Command_DEVICE& d) {
    TextLines lines;
    WriteConfig(d, lines);
    return JoinLines(lines);
}

} // namespace

class PagesRoundTripTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpGuiTests(); }
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    void everyCellFromTheFileAndBack() {
        const T_Command_DEVICE file = Everything();
        EditorHarness h;
        const QString path = h.Write("all.ini", Text(file));
        QVERIFY(h.Start({path}));
        TForm2& w = h.Window();
        const T_Command_DEVICE& d = h.State().working;

        StringGrid* keys = w.PageOf<PageKeys>().SG_Keys;
        for (int u = 1; u <= kUsers; ++u) {
            QCOMPARE(keys->Cell(1, u), QFromCp1251(d.GetKeyName(u)));
            QCOMPARE(keys->Cell(2, u), QFromCp1251(KeyModeName(u % 3)));
            QCOMPARE(keys->Cell(3, u), QFromCp1251(d.GetKeyCode(u)));
            QCOMPARE(keys->Cell(4, u), QFromCp1251(FormatPartSet(d.GetKeyParts(u))));
        }
        StringGrid* zones = w.PageOf<PageShleifs>().SG_Shleifs;
        QCOMPARE(zones->Cell(3, 1), QFromUtf8("Вход"));
        QCOMPARE(zones->Cell(2, 1), QString("30"));
        QCOMPARE(zones->Cell(4, 2), QString("4"));
        QCOMPARE(zones->Cell(4, 3), QString("2"));
        StringGrid* relays = w.PageOf<PageRele>().SG_Reles;
        QCOMPARE(relays->Cell(3, 1), QString("3-4"));
        QCOMPARE(relays->Cell(3, 4), QString("1-4"));

        w.UnLoad_All();
        T_Command_DEVICE expected = file;
        ApplyUnloadRules(expected);
        QCOMPARE(QFromCp1251(Text(d)), QFromCp1251(Text(expected)));
        QCOMPARE(d.GetShleifPart(3), 0);
        QCOMPARE(d.GetReleParts(1), PartSet{3});
    }

    void editsThroughTheGridsReachTheText() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        QApplication::setActiveWindow(&w);
        w.PagesParam->setCurrentWidget(w.Tab_Keys);
        PageKeys& keys = w.PageOf<PageKeys>();
        QWidget* code = OpenCell(keys.SG_Keys, 3, 17);
        Type(code, "ab12");
        Key(code, Qt::Key_Return, "\r");
        w.PagesParam->setCurrentWidget(w.Tab_Shleifs);
        PageShleifs& zones = w.PageOf<PageShleifs>();
        QWidget* name = OpenCell(zones.SG_Shleifs, 3, 4);
        Type(name, QFromUtf8("Окно"));
        Key(name, Qt::Key_Return, "\r");
        w.UnLoad_All();
        const std::string text = Text(h.State().working);
        // The code is stored in the text in reverse order.
        QVERIFY(text.find("ua17-          .0000000021BA") != std::string::npos);
        QVERIFY(text.find(Cp1251FromUtf8("la4-Окно")) != std::string::npos);
    }
};

QTEST_MAIN(PagesRoundTripTest)
#include "PagesRoundTripTest.moc"
