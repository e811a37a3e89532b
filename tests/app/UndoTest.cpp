// Undo and redo as the installer uses them: Ctrl+Z and Ctrl+Y on the window, the
// small buttons beside the tabs; what comes back, on which page, with which focus.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "GuiTest.h"
#include "QtText.h"
#include "dialogs/FormOk.h"
#include "dialogs/FormSaveQuestion.h"
#include "model/Shleif.h"
#include "pages/PageCommon.h"
#include "pages/PageKeys.h"
#include "pages/PageRele.h"
#include "pages/PageShleifs.h"
#include "pages/UserSearch.h"
#include "text/Cp1251.h"
#include "widgets/Editors.h"

using namespace travo;
using namespace travo::test;

namespace {

void CtrlZ(TForm2& w) {
    QApplication::setActiveWindow(&w); // as the window manager does once a dialog closed
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Z,
                    Qt::ControlModifier);
}

void CtrlY(TForm2& w) {
    QApplication::setActiveWindow(&w);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Y,
                    Qt::ControlModifier);
}

// Chooses a zone's type from its cell's list (position 1..15), as by mouse.
void ChooseZoneType(TForm2& w, int zone, int position) {
    PageShleifs& page = w.PageOf<PageShleifs>();
    w.PagesParam->setCurrentWidget(w.Tab_Shleifs);
    OpenCell(page.SG_Shleifs, 1, zone);
    ChooseItem(page.TypeEditor, position - 1);
    QTRY_VERIFY(page.TypeEditor->isHidden());
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpGuiTests(); }
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    // A zone made a patrol zone loses its delay and its partition by the type rule;
    // Ctrl+Z from another page brings all three back, on the Zones page, on its cell.
    void aTypeChangeIsUndoneWithWhatItsRuleChanged() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        T_Command_DEVICE& d = h.State().working;
        QApplication::setActiveWindow(&w);
        w.PagesParam->setCurrentWidget(w.Tab_Shleifs);
        d.SetShleifType(2, 1);
        d.SetShleifDelay(2, 45);
        d.SetShleifPart(2, 3);
        w.Redraw_All();
        w.History().Reset(); // as if opened so
        QVERIFY(!w.History().B_Undo->isEnabled());
        StringGrid* grid = w.PageOf<PageShleifs>().SG_Shleifs;
        const auto partitionCell = [&] { // as drawn with the grid's focus elsewhere
            w.B_Open->setFocus();
            grid->SetCurrent(1, 1);
            QCoreApplication::processEvents(); // the page laid out as it is shown
            return CellImage(grid, 4, 2).convertToFormat(QImage::Format_RGB32);
        };
        const QImage before = partitionCell();

        ChooseZoneType(w, 2, 14); // patrol
        QCOMPARE(d.GetShleifType(2), shleif_type::Patrol);
        QCOMPARE(d.GetShleifPart(2), 0);
        QVERIFY(w.History().B_Undo->isEnabled());
        w.PagesParam->setCurrentWidget(w.Tab_Keys);
        w.PageOf<PageKeys>().SG_Keys->setFocus();

        CtrlZ(w);
        QCOMPARE(d.GetShleifType(2), 1);
        QCOMPARE(d.GetShleifDelay(2), 45);
        QCOMPARE(d.GetShleifPart(2), 3);
        QCOMPARE(w.PagesParam->currentWidget(), w.Tab_Shleifs);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        QCOMPARE(grid->Row(), 2);
        QCOMPARE(grid->Cell(1, 2), QFromCp1251(ShleifTypeName(1)));
        QCOMPARE(grid->Cell(2, 2), QString("45"));
        QCOMPARE(grid->Cell(4, 2), QString("3"));
        QCOMPARE(partitionCell(), before); // as the installer saw it before
        QVERIFY(!w.History().B_Undo->isEnabled());

        grid->setFocus();
        CtrlY(w);
        QCOMPARE(d.GetShleifType(2), shleif_type::Patrol);
        QCOMPARE(grid->Cell(4, 2), QString());
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // nothing left
        QCOMPARE(d.GetShleifType(2), shleif_type::Patrol);
        w.History().B_Undo->click();
        QCOMPARE(d.GetShleifType(2), 1);
    }

    // A field's value is a step once the field is left, and typing not yet left is one
    // too: Ctrl+Z in a field undoes the configuration's steps; redo goes forward.
    void fieldsAndCheckBoxes() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        T_Command_DEVICE& d = h.State().working;
        QApplication::setActiveWindow(&w);
        PageCommon& common = w.PageOf<PageCommon>();
        PageRele& rele = w.PageOf<PageRele>();
        const std::string password = d.GetPassword();
        const bool kts = d.GetActiveKTS();

        w.PagesParam->setCurrentWidget(w.Tab_Common);
        common.E_Common_Password->setFocus();
        common.E_Common_Password->selectAll();
        Type(common.E_Common_Password, "4321");
        QTest::keyClick(common.E_Common_Password, Qt::Key_Tab); // left: stored
        QCOMPARE(d.GetPassword(), std::string("4321"));

        w.PagesParam->setCurrentWidget(w.Tab_Rele);
        rele.CB_Rele_ActiveKTS->setFocus();
        QTest::keyClick(rele.CB_Rele_ActiveKTS, Qt::Key_Space);
        QCOMPARE(rele.CB_Rele_ActiveKTS->isChecked(), !kts);

        CtrlZ(w); // the check box, where it is
        QCOMPARE(d.GetActiveKTS(), kts);
        QCOMPARE(rele.CB_Rele_ActiveKTS->isChecked(), kts);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(rele.CB_Rele_ActiveKTS));
        CtrlZ(w); // the password, back on the Common page
        QCOMPARE(d.GetPassword(), password);
        QCOMPARE(common.E_Common_Password->text(), QFromCp1251(password));
        QCOMPARE(w.PagesParam->currentWidget(), w.Tab_Common);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(common.E_Common_Password));
        CtrlY(w); // from inside the field, which has nothing of its own to redo
        QCOMPARE(d.GetPassword(), std::string("4321"));
        QCOMPARE(common.E_Common_Password->text(), QString("4321"));

        // Typing not yet left is a step too: the page's fields have no undo of their own.
        common.E_Common_Password->setFocus();
        common.E_Common_Password->end(false);
        Type(common.E_Common_Password, "9");
        CtrlZ(w);
        QCOMPARE(common.E_Common_Password->text(), QString("4321"));
        QCOMPARE(d.GetPassword(), std::string("4321"));
        CtrlZ(w);
        QCOMPARE(d.GetPassword(), password);
    }

    // The users' search holds no configuration: Ctrl+Z typed in it, where the Keys tab
    // puts the focus, undoes the last change, and the search keeps its text.
    void undoFromTheSearchField() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        T_Command_DEVICE& d = h.State().working;
        QApplication::setActiveWindow(&w);
        PageRele& rele = w.PageOf<PageRele>();
        QLineEdit* search = w.PageOf<PageKeys>().Search->E_Keys_Find;
        const bool kts = d.GetActiveKTS();

        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(search));
        Type(search, "12");
        w.PagesParam->setCurrentWidget(w.Tab_Rele);
        rele.CB_Rele_ActiveKTS->setFocus();
        QTest::keyClick(rele.CB_Rele_ActiveKTS, Qt::Key_Space);
        QTRY_COMPARE(d.GetActiveKTS(), !kts);

        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(search));
        QTest::keyClick(search, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(d.GetActiveKTS(), kts);
        QCOMPARE(w.PagesParam->currentWidget(), w.Tab_Rele); // shown where it was undone
        QCOMPARE(search->text(), QString("12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(d.GetActiveKTS(), !kts);
    }

    // The unsaved-changes question agrees with what undo restored; opening a file
    // forgets the history; "По-умолчанию" is one step.
    void theQuestionTheDefaultsAndOpening() {
        EditorHarness h;
        const QString file = h.Write("site.ini", "st-30\r\nks1-k\r\n");
        QVERIFY(h.Start({file}));
        TForm2& w = h.Window();
        T_Command_DEVICE& d = h.State().working;
        QApplication::setActiveWindow(&w);
        ChooseZoneType(w, 1, 14);
        CtrlZ(w);
        w.B_Open->click(); // no question, nothing is left changed: the open dialog
        QCOMPARE(h.Files().requests.size(), size_t(1));
        CtrlY(w);
        bool asked = false;
        WhenModal([&](QDialog* dialog) {
            asked = qobject_cast<TFormSaveQuestion*>(dialog) != nullptr;
            dialog->reject();
        });
        w.B_Open->click();
        QVERIFY(asked);
        QCOMPARE(h.Files().requests.size(), size_t(1));

        // The reset is one step, and the window says where the configuration came from
        // as it goes back and forth: the file, or the defaults.
        const QString title = w.windowTitle(), status = w.StaticTextStatus->text();
        QVERIFY(title.endsWith(QStringLiteral("site.ini")));
        WhenModal(
            [](QDialog* dialog) { static_cast<TFormOkMessage*>(dialog)->BitBtnContinue->click(); });
        w.B_Default->click();
        QCOMPARE(d.GetSirena(), T_Command_DEVICE().GetSirena());
        const QString defaultsStatus = w.StaticTextStatus->text();
        QVERIFY(defaultsStatus != status);
        QVERIFY(w.windowTitle() != title);
        CtrlZ(w); // the whole reset at once
        QCOMPARE(d.GetSirena(), 30);
        QCOMPARE(d.GetShleifType(1), shleif_type::Patrol);
        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(w.StaticTextStatus->text(), status);
        CtrlY(w);
        QCOMPARE(w.StaticTextStatus->text(), defaultsStatus);
        CtrlZ(w);
        QCOMPARE(w.StaticTextStatus->text(), status);

        h.Files().answers = {file};
        WhenModal([](QDialog* dialog) {
            static_cast<TFormSaveQuestion*>(dialog)->BitBtnDiscard->click();
        });
        w.B_Open->click();
        QVERIFY(!w.History().CanUndo());
        QVERIFY(!w.History().CanRedo());
        QVERIFY(!w.History().B_Undo->isEnabled());
        CtrlZ(w);
        QCOMPARE(d.GetSirena(), 30);
    }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
