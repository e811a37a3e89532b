// The Common, Modes and Indication pages: redraw, edit, unload; the siren chooser;
// labels and spinners; the focus memory of the pages and GotoItem.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include "GuiTest.h"
#include "QtText.h"
#include "pages/PageCommon.h"
#include "pages/PageIndic.h"
#include "pages/PageMode.h"
#include "text/Cp1251.h"
#include "widgets/Editors.h"
#include "widgets/StringGrid.h"
#include "widgets/Widgets.h"

using namespace travo;
using namespace travo::test;

// Qt Test runs each private slot below as one case, calling cleanup after each. Every case builds
// its own EditorHarness, so no window or device state carries from one case to the next.
class PagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpGuiTests(); }
    // DropPendingAnswers must return 0 after every case, so a case that leaves anything pending
    // fails in its own cleanup.
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    // Values set on the working device reach the edits through Redraw_All. Typing then goes
    // through each edit's filter. The device changes only at UnLoad_All, which stores what the
    // edits kept.
    void commonPageRoundTrip() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        T_Command_DEVICE& d = h.State().working;
        // The key is stored as CP1251 bytes and the edit is compared with a UTF-8 QString, so the
        // redraw converts between the two encodings.
        d.SetCryptoKey(Cp1251FromUtf8("ключ 1"));
        d.SetCryptoKeyOld("old");
        d.SetPassword("12345");
        w.Redraw_All();
        PageCommon& c = w.PageOf<PageCommon>();
        QCOMPARE(c.E_Common_KEY->text(), QFromUtf8("ключ 1"));
        QCOMPARE(c.E_Common_KEYOld->text(), QString("old"));
        QCOMPARE(c.E_Common_Password->text(), QString("12345"));
        c.E_Common_KEY->setFocus();
        c.E_Common_KEY->clear();
        // The key edit's filter keeps Cyrillic letters and the space but drops "-", "ё" and "!",
        // so "Новый ключ-ё!" ends as "Новый ключ".
        Type(c.E_Common_KEY, QFromUtf8("Новый ключ-ё!"));
        QCOMPARE(c.E_Common_KEY->text(), QFromUtf8("Новый ключ")); // no "-", "ё" or "!"
        c.E_Common_Password->clear();
        // The password edit takes digits only, so the letter in "12a34" is dropped and "1234"
        // remains.
        Type(c.E_Common_Password, "12a34");
        QCOMPARE(c.E_Common_Password->text(), QString("1234"));
        c.E_Common_KEYOld->clear();
        // Before this call the typed text lives only in the edits, and d still holds the old
        // values. An emptied old-key box unloads as an empty string.
        w.UnLoad_All();
        QCOMPARE(d.GetCryptoKey(), Cp1251FromUtf8("Новый ключ"));
        QCOMPARE(d.GetCryptoKeyOld(), "");
        QCOMPARE(d.GetPassword(), "1234");
        // The key edit caps input at 32 characters and the password edit at 5.
        QCOMPARE(c.E_Common_KEY->MaxLength(), 32);
        QCOMPARE(c.E_Common_Password->MaxLength(), 5);
    }

    // The mode group boxes belong to PageMode but are parented to the Common tab. The guard group
    // sits at or below the password edit, and the common group sits below the guard group.
    void modeGroupsLiveOnTheCommonPage() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        PageMode& m = w.PageOf<PageMode>();
        QCOMPARE(m.GB_Mode_GuardDevice->parentWidget(), w.Tab_Common);
        QCOMPARE(m.GB_Mode_Common->parentWidget(), w.Tab_Common);
        QVERIFY(m.GB_Mode_GuardDevice->y() >=
                w.PageOf<PageCommon>().E_Common_Password->geometry().bottom());
        QVERIFY(m.GB_Mode_Common->y() > m.GB_Mode_GuardDevice->geometry().bottom());
        QCOMPARE(m.CB_Mode_LockNoIP->text(),
                 QFromUtf8("Запрещена постановка на охрану при отсутствии связи с УТ"));

        T_Command_DEVICE& d = h.State().working;
        // A fresh harness starts with this box ticked, so the start state is checked before d is
        // changed and redrawn.
        QVERIFY(m.CB_Mode_LockNoIP->isChecked());
        d.SetLockNoIP(false);
        d.SetUnlockMode(false);
        d.SetEnterEnable(true);
        d.SetLogEnable(false);
        d.SetPowerOffMode(1);
        d.SetAccel(5);
        w.Redraw_All();
        QVERIFY(!m.CB_Mode_LockNoIP->isChecked());
        QVERIFY(!m.CB_Mode_UnlockMode->isChecked());
        QVERIFY(m.CB_Mode_EnterEnable->isChecked());
        QCOMPARE(m.CB_Mode_PowerOffMode->currentIndex(), 1);
        // The label mirrors the slider as " (n)" with a leading space. The loop shows that
        // setValue alone updates it for 0 to 5, with no redraw.
        QCOMPARE(m.L_Mode_Accel2->text(), QString(" (5)"));
        for (int v = 0; v <= 5; ++v) {
            m.TB_Mode_Accel->setValue(v);
            QCOMPARE(m.L_Mode_Accel2->text(), QString(" (%1)").arg(v));
        }
        m.CB_Mode_LogEnable->setChecked(true);
        m.CB_Mode_PowerOffMode->setCurrentIndex(0);
        m.TB_Mode_Accel->setValue(2);
        w.UnLoad_All();
        QVERIFY(d.GetLogEnable());
        QCOMPARE(d.GetPowerOffMode(), 0);
        QCOMPARE(d.GetAccel(), 2);
        // LockNoIP was cleared on d and shown unticked, so the unload writes the shown state back
        // and keeps it false.
        QVERIFY(!d.GetLockNoIP());
    }

    // Focusing the power-off combo paints both of its labels yellow, 255,255,0, in the Window
    // palette role. Moving focus to the key edit takes the yellow off the first label.
    void powerOffLabelsLightUpWithTheirList() {
        EditorHarness h;
        QVERIFY(h.Start());
        PageMode& m = h.Window().PageOf<PageMode>();
        h.Window().activateWindow();
        m.CB_Mode_PowerOffMode->setFocus();
        QCOMPARE(m.L_Mode_PowerOffMode1->palette().color(QPalette::Window), QColor(255, 255, 0));
        QCOMPARE(m.L_Mode_PowerOffMode2->palette().color(QPalette::Window), QColor(255, 255, 0));
        h.Window().PageOf<PageCommon>().E_Common_KEY->setFocus();
        QVERIFY(m.L_Mode_PowerOffMode1->palette().color(QPalette::Window) != QColor(255, 255, 0));
    }

    void indicationPageRoundTrip() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        PageIndic& p = w.PageOf<PageIndic>();
        T_Command_DEVICE& d = h.State().working;
        d.SetExtIndic(15);
        d.SetIndicZone(3);
        d.SetIntZummer(4);
        d.SetSirena(0);
        d.SetSirenaParts(PartSet{1, 3, 4});
        w.Redraw_All();
        QCOMPARE(p.E_Indic_ExtIndic->text(), QString("15"));
        QCOMPARE(p.UD_Indic_ExtIndic->Position(), 15);
        // The zone combo holds "нет раздела" at index 0 and four partitions after it, five items
        // in all, so zone 3 reads "раздел 3".
        QCOMPARE(p.CB_Indic_Zone->currentText(), QFromUtf8("раздел 3"));
        QCOMPARE(p.L_Indic_IntZummer_3->text(), QString(" (4)"));
        QCOMPARE(p.E_Indic_Sirena->text(), QString("0"));
        // The partitions {1,3,4} print as "1,3-4": the run 3,4 collapses into a range, and the
        // lone 1 stays as it is.
        QCOMPARE(p.SG_Indic_Sirena_Parts->Cell(0, 0), QString("1,3-4"));
        QCOMPARE(p.CB_Indic_Zone->count(), 5);
        QCOMPARE(p.CB_Indic_Zone->itemText(0), QFromUtf8("нет раздела"));

        p.E_Indic_ExtIndic->clear();
        p.E_Indic_Sirena->selectAll();
        // The paste replaces the selected "0" with "7x7". The filter drops the "x", leaving "77".
        Paste(p.E_Indic_Sirena, "7x7"); // the change filter keeps the digits
        QCOMPARE(p.E_Indic_Sirena->text(), QString("77"));
        for (int v = 0; v <= 4; ++v) {
            p.TB_Indic_IntZummer->setValue(v);
            QCOMPARE(p.L_Indic_IntZummer_3->text(), QString(" (%1)").arg(v));
        }
        w.UnLoad_All();
        // The cleared ExtIndic box unloads as 0. The siren partitions come from the chooser, not
        // the unload, so they keep {1,3,4}.
        QCOMPARE(d.GetExtIndic(), 0); // an empty box stores 0
        QCOMPARE(d.GetSirena(), 77);
        QCOMPARE(d.GetIntZummer(), 4);
        QCOMPARE(d.GetSirenaParts(), (PartSet{1, 3, 4})); // untouched by the unload

        // Choosing "нет раздела" stores 0 at once.
        w.activateWindow();
        // The Indication tab is made current before the combo is focused. Home moves the combo to
        // index 0, and the combo writes 0 to d without an UnLoad_All.
        w.PagesParam->setCurrentWidget(w.Tab_Indic);
        p.CB_Indic_Zone->setFocus();
        Key(p.CB_Indic_Zone, Qt::Key_Home);
        QCOMPARE(p.CB_Indic_Zone->currentIndex(), 0);
        QCOMPARE(d.GetIndicZone(), 0);
    }

    // The partition cell opens a CheckListBox over the grid. Escape, a press elsewhere and Enter
    // each close it and store the ticks in both the grid cell and d.
    void sirenChooserOpensAndCloses() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        w.activateWindow();
        w.PagesParam->setCurrentWidget(w.Tab_Indic);
        PageIndic& p = w.PageOf<PageIndic>();
        StringGrid* grid = p.SG_Indic_Sirena_Parts;
        CheckListBox* list = p.SirenaPartsList;
        T_Command_DEVICE& d = h.State().working;
        grid->setFocus();

        // Keys other than Enter are discarded; Enter opens.
        Key(grid, Qt::Key_A, "a");
        QVERIFY(list->isHidden());
        Key(grid, Qt::Key_Return, "\r");
        QVERIFY(list->isVisible());
        // The list is as wide as the grid and four times the grid height plus 2 tall. It sits 2 px
        // up and left of the grid's top-left corner in the tab's coordinates, and it has three
        // columns.
        QCOMPARE(list->width(), grid->width());
        QCOMPARE(list->height(), 4 * (grid->height() + 2));
        QCOMPARE(list->pos(), grid->mapTo(w.Tab_Indic, QPoint(0, 0)) - QPoint(2, 2));
        QCOMPARE(list->Columns(), 3);
        // Ticks 1, 3 and 4; Escape stores them all the same.
        list->SetChecked(0, true);
        list->SetChecked(2, true);
        list->SetChecked(3, true);
        Key(list, Qt::Key_Escape, "\x1b");
        QVERIFY(list->isHidden());
        QCOMPARE(grid->Cell(0, 0), QString("1,3-4"));
        QCOMPARE(d.GetSirenaParts(), (PartSet{1, 3, 4}));

        // A click opens and reads the ticks back; a press elsewhere closes and stores.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton);
        QVERIFY(list->isVisible());
        QVERIFY(list->Checked(0) && !list->Checked(1) && list->Checked(2) && list->Checked(3));
        list->SetChecked(0, false);
        list->SetChecked(2, false);
        list->SetChecked(3, false);
        // A click on another control closes the list. With nothing ticked, the cell is empty and
        // the stored PartSet is empty.
        QTest::mouseClick(p.E_Indic_ExtIndic, Qt::LeftButton);
        QVERIFY(list->isHidden());
        QCOMPARE(grid->Cell(0, 0), QString());
        QVERIFY(d.GetSirenaParts().Empty());

        // A double click toggles an item; Enter closes.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton);
        QVERIFY(list->isVisible());
        // Item 1 is partition 2.
        const QRect second = list->visualItemRect(list->item(1));
        // A real double click: a click, then the double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QVERIFY(list->Checked(1));
        Key(list, Qt::Key_Return, "\r");
        QCOMPARE(grid->Cell(0, 0), QString("2"));
        QCOMPARE(d.GetSirenaParts(), PartSet{2});
    }

    // The test looks for the FocusLabel tied to E_Indic_Sirena whose text starts with "Время".
    // Clicking that label moves focus to the edit only while the edit is enabled.
    void labelsAndSpinnersFocusTheirBox() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        w.activateWindow();
        w.PagesParam->setCurrentWidget(w.Tab_Indic);
        PageIndic& p = w.PageOf<PageIndic>();
        FocusLabel* label = nullptr;
        for (auto* l : w.Tab_Indic->findChildren<FocusLabel*>()) {
            if (l->FocusControl() == p.E_Indic_Sirena && l->text().startsWith(QFromUtf8("Время")))
                label = l;
        }
        QVERIFY(label);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), p.E_Indic_Sirena);
        p.E_Indic_ExtIndic->setFocus();
        p.E_Indic_Sirena->setEnabled(false);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), p.E_Indic_ExtIndic); // disabled: no focus
        p.E_Indic_Sirena->setEnabled(true);

        p.E_Indic_Sirena->setText("998");
        // Focus moves to the edit on the press, before the release. The release steps 998 to 999,
        // and later clicks stay at the top value, 999.
        QTest::mousePress(p.UD_Indic_Sirena->UpButton(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), p.E_Indic_Sirena);
        QTest::mouseRelease(p.UD_Indic_Sirena->UpButton(), Qt::LeftButton);
        QCOMPARE(p.E_Indic_Sirena->text(), QString("999"));
        p.UD_Indic_Sirena->UpButton()->click();
        QCOMPARE(p.E_Indic_Sirena->text(), QString("999")); // the spinner stops at 999
        // One down click from the fresh harness state shows 89 in the ExtIndic edit.
        p.UD_Indic_ExtIndic->DownButton()->click();
        QCOMPARE(p.E_Indic_ExtIndic->text(), QString("89"));
    }

    // Each page remembers its last focused control and restores it whenever its tab becomes
    // current again.
    void pagesRememberTheirFocus() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        w.activateWindow();
        PageCommon& c = w.PageOf<PageCommon>();
        w.PagesParam->setCurrentWidget(w.Tab_Common);
        c.E_Common_Password->setFocus();
        w.PagesParam->setCurrentWidget(w.Tab_Indic);
        w.PageOf<PageIndic>().E_Indic_Sirena->setFocus();
        w.PagesParam->setCurrentWidget(w.Tab_Common);
        QCOMPARE(QApplication::focusWidget(), c.E_Common_Password);
        w.PagesParam->setCurrentWidget(w.Tab_Indic);
        QCOMPARE(QApplication::focusWidget(), w.PageOf<PageIndic>().E_Indic_Sirena);

        // A mode control is remembered by no page: the Common page keeps the password.
        w.PagesParam->setCurrentWidget(w.Tab_Common);
        // A PageMode control on the Common tab is not recorded as the Common page's focus. After
        // leaving and returning, the password edit is still the one restored.
        w.PageOf<PageMode>().CB_Mode_LogEnable->setFocus();
        w.PagesParam->setCurrentWidget(w.Tab_Parts);
        w.PagesParam->setCurrentWidget(w.Tab_Common);
        QCOMPARE(QApplication::focusWidget(), c.E_Common_Password);

        // A remembered control that became disabled empties the slot.
        c.E_Common_Password->setEnabled(false);
        w.PagesParam->setCurrentWidget(w.Tab_Parts);
        w.PagesParam->setCurrentWidget(w.Tab_Common);
        c.E_Common_Password->setEnabled(true);
        c.E_Common_KEY->setFocus();
        w.PagesParam->setCurrentWidget(w.Tab_Parts);
        w.PagesParam->setCurrentWidget(w.Tab_Common);
        QCOMPARE(QApplication::focusWidget(), c.E_Common_KEY);
    }

    // GotoItem steps forward one tab at a time, wrapping round, until it reaches the target. Each
    // step fires currentChanged, so passed records the path.
    void gotoItemWalksForwardToThePage() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        w.activateWindow();
        QStringList passed;
        connect(w.PagesParam, &QTabWidget::currentChanged, this,
                [&](int i) { passed << w.PagesParam->widget(i)->objectName(); });
        w.PagesParam->setCurrentWidget(w.Tab_Parts);
        // This drops the change caused by the setup switch to Tab_Parts, leaving only the steps
        // GotoItem takes.
        passed.clear();
        w.GotoItem(w.Tab_Indic, w.PageOf<PageIndic>().E_Indic_Sirena);
        // Forwards from Разделы, past the hidden pages, round to Индикация.
        QCOMPARE(passed,
                 (QStringList{"Tab_Shleifs", "Tab_Rele", "Tab_Keys", "Tab_Common", "Tab_Indic"}));
        // After the walk, GotoItem focuses the control it was given on the target page.
        QCOMPARE(QApplication::focusWidget(), w.PageOf<PageIndic>().E_Indic_Sirena);
    }
};

QTEST_MAIN(PagesTest)
#include "PagesTest.moc"
