// The shared look: the hint table and hint hook, the focus colours by control class,
// the painted button faces, and the key filters as typed into real edit boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

#include "GuiTest.h"
#include "QtText.h"
#include "QtTranslations.h"
#include "dialogs/FormSetKeyFile.h"
#include "pages/PageCommon.h"
#include "pages/PageIndic.h"
#include "pages/PageKeys.h"
#include "pages/PageMode.h"
#include "pages/PageParts.h"
#include "text/Cp1251.h"
#include "widgets/Editors.h"
#include "widgets/Help.h"
#include "widgets/HintHook.h"
#include "widgets/Look.h"
#include "widgets/StringGrid.h"
#include "widgets/Widgets.h"

using namespace travo;
using namespace travo::test;

namespace {

// Fills a pixmap with one colour, so a test can later find the picture inside a painted button
// face by that colour alone.
QPixmap Solid(QColor color, int w, int h) {
    QPixmap p(w, h);
    p.fill(color);
    return p;
}

// A pixel of the window as it is painted now.
QColor Pixel(QWidget& window, QPoint at) {
    // Renders the whole window afresh on each call, so a pixel read right after a focus change
    // already shows the palette and face the new focus gave it.
    return window.grab().toImage().pixelColor(at);
}

// The focus colour, allowing for a style's shading of button faces.
bool IsYellow(QColor c) {
    // Pure yellow (255, 255, 0) passes, as does a shaded one such as (230, 225, 90); white fails
    // on its blue and grey fails on its red and green.
    return c.red() > 200 && c.green() > 200 && c.blue() < 110;
}

// Converts the whole pixmap to an image on each call; the tests read only a few pixels per face.
QColor At(const QPixmap& p, int x, int y) {
    return p.toImage().pixelColor(x, y);
}

// Dark pixels (text) inside a rectangle of a face.
int Ink(const QPixmap& p, QRect r) {
    // The rectangle's right and bottom edges are counted too: QRect(2, 17, 90, 42) covers x 2 to
    // 91 and y 17 to 58.
    const QImage img = p.toImage();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y).lightness() < 80) ++n;
    return n;
}

} // namespace

// Each private slot is a separate Qt test function; the GUI set-up runs once before the first, and
// the pending-answer check runs after each.
class LookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpGuiTests(); }
    // An answer still queued here means the modal dialog it waited for never opened; failing now
    // ties that to this test rather than to the next one that opens a dialog.
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    void theHintTable() {
        // Every context of the hint table in the order the table yields them; comparing whole
        // vectors catches a missing, extra or reordered entry at once.
        const std::vector<int> order = {
            1,    10,   11,   12,   13,   14,   15,   16,   100,  101,  102,  103,  104,  105,
            106,  107,  108,  109,  200,  210,  211,  212,  213,  214,  220,  221,  222,  223,
            224,  230,  231,  232,  233,  234,  235,  240,  241,  242,  300,  310,  311,  312,
            320,  321,  322,  333,  334,  335,  336,  400,  410,  500,  510,  511,  512,  513,
            514,  520,  600,  610,  611,  612,  613,  621,  622,  700,  710,  711,  712,  713,
            714,  800,  810,  811,  812,  801,  820,  821,  822,  830,  831,  832,  900,  910,
            911,  912,  1000, 1011, 1012, 1020, 1021, 1022, 1100, 1110, 1111, 1112, 1113, 1114,
            1120, 1121, 1122, 1123, 1124, 1200, 1201, 1210, 1211, 1212, 1213, 1220, 1221, 1222,
            1223, 1224, 1225, 1300, 1301, 1302, 1310, 1311, 1312, 1313, 1314, 1315, 1320, 1321,
            1322, 1323, 1340, 1341, 1342, 1343, 1344, 2000, 2001, 2002, 2003, 2004, 2005, 2006,
            2007, 2100, 2110, 2111, 2112, 2113, 2114, 2120, 2121, 2122, 2123, 2124, 2125, 2130};
        // Guards the literal itself, so that an edit of the list above cannot silently drop or add
        // a context.
        QCOMPARE(order.size(), size_t(154));
        std::vector<int> contexts;
        for (const auto& r : HelpTable()) {
            contexts.push_back(r.context);
            // The context number is the failure message, naming which entry has an empty text.
            QVERIFY2(!r.text.empty(), std::to_string(r.context).c_str());
            QVERIFY(Utf8ToCp1251(r.text).has_value()); // every hint fits the code page
        }
        QCOMPARE(contexts, order);
        // A few hints quoted in full, CR breaks included, and compared byte for byte with the
        // table's text.
        const std::pair<int, const char*> quoted[] = {
            {10, "Открытие имеющегося конфигурационного файла:\r- из памяти прибора (при "
                 "подключении прибора к компьютеру по интерфейсу USB)\r- из любого каталога в "
                 "котором он ранее был сохранен."},
            {16, "Список файлов конфигурации, размещенных в заданном каталоге\rОтображаются Файлы "
                 "конфигурации с расширениями INI и CRY\rДля выбранных корнфигураций возможно "
                 "выполнять сортировку по столбцам"},
            {101, "Задается ключ шифрования, используемый прибором для ограничения доступа к файлу "
                  "конфигурации.\rПредставляет собой последовательность от 1-го до 32-х любых "
                  "символов\rЗапрашивается при открытии конфигуратором файла *.CRY"},
            {512, "Задержка формирования сигнала \"ТРЕВОГА\" при нарушении шлейфа.\rЗадается "
                  "только для шлейфов с типом \"с задержкой\""},
            {713, "Код, соответствующий данному пользователю\rСимволы кодов брелков iButton "
                  "вводятся в порядке обратном из начертанию на брелке\rКоды, набираемые на "
                  "клавиатуре прибора или ЮКФ-ТМ, дополняются символами \"0\" до 12-и"},
            {2001, "Скрывает всплывающие подсказки"},
        };
        for (const auto& [context, text] : quoted)
            QCOMPARE(FindHelp(context)->text, std::string_view(text));
        // A context absent from the table gives a null pointer, not an empty entry.
        QCOMPARE(FindHelp(17), nullptr);
    }

    void setHelpHintKeepsAHintForAnUnknownContext() {
        QWidget w;
        w.setToolTip("own");
        // An unknown context leaves the widget's own tooltip in place and records no context (0).
        SetHelpHint(&w, 99999);
        QCOMPARE(w.toolTip(), QString("own"));
        QCOMPARE(HelpContext(&w), 0);
        SetHelpHint(&w, 2001);
        QCOMPARE(w.toolTip(), QFromUtf8("Скрывает всплывающие подсказки"));
        QCOMPARE(HelpContext(&w), 2001);
        SetHelpHint(&w, 10); // CR breaks become line breaks of the hint
        QVERIFY(w.toolTip().contains('\n'));
    }

    void tabsAndGridColumnsHaveTheirHints() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        HintHook& hook = w.Hints();
        QTabBar* bar = w.PagesParam->tabBar();
        QRect area;
        const int indic = w.PagesParam->indexOf(w.Tab_Indic);
        const int parts = w.PagesParam->indexOf(w.Tab_Parts);
        // HintAt returns the text and fills area with the rectangle the hint belongs to; for a tab
        // that is the tab's own rectangle, and the Indic and Parts tabs map to contexts 300 and
        // 400.
        QCOMPARE(hook.HintAt(bar, bar->tabRect(indic).center(), &area),
                 QFromUtf8(FindHelp(300)->text));
        QCOMPARE(area, bar->tabRect(indic));
        QCOMPARE(hook.HintAt(bar, bar->tabRect(parts).center(), &area),
                 QFromUtf8(FindHelp(400)->text));

        w.PagesParam->setCurrentWidget(w.Tab_Parts);
        StringGrid* grid = w.PageOf<PageParts>().SG_Parts;
        // The cell rectangle is in the grid's coordinates; subtracting the viewport's position
        // gives the same point in the viewport's own coordinates, where the hook is asked.
        const QPoint delay = grid->CellRect(1, 2).center() - grid->viewport()->pos();
        // The delay column of the parts grid carries its own context, 410.
        QCOMPARE(hook.HintAt(grid->viewport(), delay, &area), QFromUtf8(FindHelp(410)->text));
        const QPoint number = grid->CellRect(0, 2).center() - grid->viewport()->pos();
        // The number column has no editor: the hint of the grid, here the page's.
        QCOMPARE(hook.HintAt(grid->viewport(), number, &area), QFromUtf8(FindHelp(400)->text));
        // A plain widget outside any grid or tab bar gives the hint of its own context, 10 for the
        // open button.
        QCOMPARE(hook.HintAt(w.B_Open, QPoint(5, 5), &area), QFromUtf8(FindHelp(10)->text));
    }

    void theHideHintsSwitchSilencesEveryHint() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        w.activateWindow();
        // Sends the tooltip help event synchronously, as the window system does once the wake-up
        // delay has passed, so the test does not wait that delay.
        auto ask = [&](QWidget* target, QPoint pos) {
            QHelpEvent e(QEvent::ToolTip, pos, target->mapToGlobal(pos));
            QApplication::sendEvent(target, &e);
        };
        ask(w.B_Save, QPoint(10, 10));
        QVERIFY(QToolTip::isVisible()); // shown at once, so the check below needs no wait
        QCOMPARE(QToolTip::text(), QFromUtf8(FindHelp(13)->text));
        // Waits until the first tooltip is really gone, so that the final check cannot be
        // satisfied, or failed, by a leftover one.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // With hints switched off, neither a button nor a tab of the tab bar shows anything.
        w.Hints().SetHintsShown(false);
        ask(w.B_Save, QPoint(10, 10));
        QTabBar* bar = w.PagesParam->tabBar();
        ask(bar, bar->tabRect(2).center());
        QVERIFY(!QToolTip::isVisible()); // a hint is shown at once or never
    }

    void hintsWaitASecond() {
        // The style reports a wake-up delay of 1000 ms, the second a hint waits before it appears.
        TravoStyle style;
        QCOMPARE(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, nullptr, nullptr), 1000);
    }

    void focusColoursOfTheEditsAndLists() {
        QWidget parent;
        QLineEdit edit(&parent), readOnly(&parent);
        readOnly.setReadOnly(true);
        QComboBox combo(&parent);
        QListWidget list(&parent);
        QPushButton button(&parent);
        QScrollBar other(&parent);
        // Compared exactly here, unlike IsYellow, because palette colours are read directly and no
        // style shading applies.
        const QColor yellow(255, 255, 0);
        struct Case {
            QWidget* w;
            QPalette::ColorRole role;
            QColor normal;
        };
        // Each case gives the palette role that changes and the colour it returns to: read-only
        // edits go back to the button face, other edits and lists to the window colour, and a
        // button uses its Button role rather than Base.
        const Case cases[] = {
            {&edit, QPalette::Base, colors::Window()},
            {&readOnly, QPalette::Base, colors::ButtonFace()},
            {&combo, QPalette::Base, colors::Window()},
            {&list, QPalette::Base, colors::Window()},
            {&button, QPalette::Button, colors::ButtonFace()}, // a button without a picture
        };
        for (const Case& c : cases) {
            SetFocusColor(c.w, true);
            QCOMPARE(c.w->palette().color(c.role), yellow);
            SetFocusColor(c.w, false);
            QCOMPARE(c.w->palette().color(c.role), c.normal);
        }
        // A scroll bar is a class the focus colour does not handle: its whole palette must stay
        // equal to what it was before.
        const QPalette before = other.palette();
        SetFocusColor(&other, true);
        QCOMPARE(other.palette(), before);
    }

    // What the installer sees: the focused control painted yellow, one row per
    // control class, and nothing left behind once the focus moves on.
    void theFocusedControlIsPaintedYellow() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        w.activateWindow();
        PageCommon& common = w.PageOf<PageCommon>();
        PageMode& mode = w.PageOf<PageMode>();
        PageIndic& indic = w.PageOf<PageIndic>();
        PageKeys& keys = w.PageOf<PageKeys>();
        struct Case {
            const char* name;
            QWidget* page;
            QWidget* focus;
            QWidget* painted; // where the yellow shows
        };
        // Each case names the page to show, the control to focus and the control where the yellow
        // appears; for the power-off drop-down that is its label, not the list itself.
        const Case cases[] = {
            {"edit", w.Tab_Common, common.E_Common_KEY, common.E_Common_KEY},
            {"check box", w.Tab_Common, mode.CB_Mode_LogEnable, mode.CB_Mode_LogEnable},
            {"track bar", w.Tab_Common, mode.TB_Mode_Accel, mode.TB_Mode_Accel},
            {"label of a list", w.Tab_Common, mode.CB_Mode_PowerOffMode, mode.L_Mode_PowerOffMode1},
            {"drop-down list", w.Tab_Indic, indic.CB_Indic_Zone, indic.CB_Indic_Zone},
            {"one-cell grid", w.Tab_Indic, indic.SG_Indic_Sirena_Parts,
             indic.SG_Indic_Sirena_Parts},
            {"a plain button", w.Tab_Keys, keys.B_Keys_Export, keys.B_Keys_Export},
        };
        for (const Case& c : cases) {
            w.PagesParam->setCurrentWidget(c.page);
            // Focus is parked on the open button first, so each case starts from an unfocused,
            // non-yellow control.
            w.B_Open->setFocus();
            // A point of the control's own background, right of any text it holds.
            const QPoint spot =
                c.painted->mapTo(&w, QPoint(c.painted->width() - 4, c.painted->height() / 2));
            const QColor before = Pixel(w, spot);
            QVERIFY2(!IsYellow(before), c.name);
            // Tab as the reason, as when the installer moves there by keyboard.
            c.focus->setFocus(Qt::TabFocusReason);
            QVERIFY2(IsYellow(Pixel(w, spot)), c.name);
            w.B_Open->setFocus();
            // Once focus moves away the same pixel must be exactly what it was before, not merely
            // no longer yellow.
            QVERIFY2(Pixel(w, spot) == before, c.name); // no band of another colour stays
        }
    }

    // Tab goes through the Keys page's controls below the grid from left to right.
    void theKeysPagesButtonsInTabOrder() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        w.PagesParam->setCurrentWidget(w.Tab_Keys);
        PageKeys& keys = w.PageOf<PageKeys>();
        // Starts on the check box; two Tab presses must reach export then import, and the x
        // positions confirm this is left to right.
        keys.CB_HideKeyCodes->setFocus(Qt::TabFocusReason);
        QStringList order;
        for (int i = 0; i < 2; ++i) {
            Key(QApplication::focusWidget(), Qt::Key_Tab, "\t");
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"B_Keys_Export", "B_Keys_Import"}));
        QVERIFY(keys.B_Keys_Export->x() < keys.B_Keys_Import->x());
    }

    void theKeyPromptsFieldIsYellowWhenFocused() {
        EditorHarness h;
        QVERIFY(h.Start());
        // The answer runs once the prompt is shown: it waits for the field to take the focus,
        // samples its pixel, then cancels, which lets exec return; the flag is read only after
        // that.
        TFormDialogSetKeyConfig& prompt = *h.Window().GetDialogs().keyPrompt;
        bool yellow = false;
        WhenModal([&yellow](QDialog* d) {
            auto* field = static_cast<TFormDialogSetKeyConfig*>(d)->EditKEYConfig;
            QApplication::setActiveWindow(d);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
            yellow = IsYellow(d->grab().toImage().pixelColor(
                field->mapTo(d, QPoint(field->width() - 4, field->height() / 2))));
            d->done(mrCancel);
        });
        prompt.exec();
        QVERIFY(yellow);
    }

    void buttonFacesPlacePictureAndCaption() {
        QWidget parent;
        const std::vector<QPixmap> pictures = {Solid(Qt::blue, 20, 10), Solid(Qt::blue, 20, 10)};
        const std::vector<QString> captions = {"Open", "Save"};
        // The tag picks a picture and caption by its absolute value minus one (see the caption
        // check below); the last argument puts the picture above the caption when true and left of
        // it when false.
        PictureButton above(&parent, 1, true), left(&parent, 2, false);
        above.resize(100, 67);
        left.resize(250, 49);
        const FaceSource faces = MakeFaces(pictures, captions);
        for (PictureButton* b : {&above, &left}) b->SetFaceSource(faces);
        const QColor face(200, 220, 240);

        // The glyph is six pixels smaller than the button each way: 100 by 67 gives 94 by 61, and
        // 250 by 49 gives 244 by 43.
        PaintButtonGlyph(&above, pictures, face, "Open");
        QPixmap g = above.Glyph();
        QCOMPARE(g.size(), QSize(94, 61));
        QCOMPARE(above.text(), QString());
        // The two outer pixel rows and columns are the picture background; the face colour starts
        // at (2, 2).
        QCOMPARE(At(g, 0, 0), PictureBackground()); // the two-pixel frame
        QCOMPARE(At(g, 1, 60), PictureBackground());
        QCOMPARE(At(g, 2, 2), face);
        // The 20-pixel picture is centred: (94 - 20) / 2 = 37, its top row at y 6, with face just
        // left of and just above it.
        QCOMPARE(At(g, (94 - 20) / 2, 6), QColor(Qt::blue)); // centred, 6 from the top
        QCOMPARE(At(g, (94 - 20) / 2 - 1, 6), face);
        QCOMPARE(At(g, (94 - 20) / 2, 5), face);
        // The caption sits below the picture (which ends at y 15), and the band above the picture
        // holds no ink.
        QVERIFY(Ink(g, QRect(2, 17, 90, 42)) > 0); // the caption under the picture
        QCOMPARE(Ink(g, QRect(2, 2, 90, 4)), 0);

        PaintButtonGlyph(&left, pictures, face, "Save");
        g = left.Glyph();
        QCOMPARE(g.size(), QSize(244, 43));
        // In the side layout the picture starts at x 4, and (43 - 10) / 2 + 1 = 17 is its first
        // row.
        QCOMPARE(At(g, 4, (43 - 10) / 2 + 1), QColor(Qt::blue)); // left, centred in height
        QCOMPARE(At(g, 3, (43 - 10) / 2 + 1), face);
        // The caption is looked for from x 36 (21 + 20 - 5) across 60 pixels; from x 150 on the
        // face stays blank.
        QVERIFY(Ink(g, QRect(43 / 2 + 20 - 5, 2, 60, 39)) > 0); // the caption right of it
        QCOMPARE(Ink(g, QRect(150, 2, 90, 39)), 0);

        // With no caption the picture moves to the middle of the face: x 37, y 25.
        PaintButtonGlyph(&above, pictures, face, QString()); // no caption: centred
        QCOMPARE(At(above.Glyph(), (94 - 20) / 2, (61 - 10) / 2), QColor(Qt::blue));
    }

    void aMissingPictureGetsARedFrame() {
        QWidget parent;
        const std::vector<QPixmap> pictures = {Solid(Qt::blue, 20, 10)};
        const std::vector<QString> captions = {"One", "Two", "Three"};
        const QColor face(200, 220, 240);
        // Tag 3 asks for a third picture where only one exists, and -1 is negative; both must draw
        // the red frame, and the caption is still chosen by the absolute value: 3 gives the third,
        // -1 the first.
        for (int tag : {3, -1}) {
            PictureButton b(&parent, tag, true);
            b.resize(100, 67);
            b.SetFaceSource(MakeFaces(pictures, captions));
            PaintButtonNormal(&b);
            const QPixmap g = b.Glyph();
            QCOMPARE(At(g, 0, 0), QColor(Qt::red));
            QCOMPARE(At(g, 1, 1), QColor(Qt::red));
            QCOMPARE(At(g, 93, 60), QColor(Qt::red));
            // Inside the frame the face keeps the normal button colour that PaintButtonNormal
            // paints.
            QCOMPARE(At(g, 2, 2), colors::ButtonFace());
            QVERIFY(Ink(g, QRect(2, 2, 90, 57)) > 0); // the caption is still painted
            QCOMPARE(b.Caption(), captions[size_t(std::abs(tag)) - 1]);
        }
    }

    void theYellowFaceFollowsTheFocus() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        w.activateWindow();
        // A point of the face inside the frame and above the picture, so it shows the face colour
        // only.
        auto inner = [](PictureButton* b) { return At(b->Glyph(), 10, 3); };
        w.B_Open->setFocus();
        QCOMPARE(inner(w.B_Open), QColor(255, 255, 0));
        // Tab from the open button lands on the print button: its face turns yellow and the open
        // button's returns to the normal face.
        Key(w.B_Open, Qt::Key_Tab, "\t");
        QCOMPARE(QApplication::focusWidget(), w.B_Print);
        QCOMPARE(inner(w.B_Print), QColor(255, 255, 0));
        QCOMPARE(inner(w.B_Open), colors::ButtonFace());
        QCOMPARE(w.B_Print->Caption(), QFromUtf8("Печать"));
        QCOMPARE(w.B_SaveToDevice->Caption(), QFromUtf8("В устройство..."));
    }

    void keyFiltersOverEveryPrintableCode() {
        QWidget parent;
        parent.show();
        QApplication::setActiveWindow(&parent);
        // A fresh edit box for each filter kind, shown and focused so that typed keys reach it.
        for (FilterKind kind : {FilterKind::Digits, FilterKind::Text, FilterKind::TextSpace,
                                FilterKind::Phone, FilterKind::Hex, FilterKind::HexStar}) {
            MaskEdit edit(&parent);
            edit.SetKeyFilter(&FilterSet(kind));
            edit.show();
            edit.setFocus();
            // Each code page code from 32 to 255 is converted to its Unicode character and typed
            // as one key; whether the box accepted it must agree with the filter's own Accepts for
            // that byte.
            for (int code = 32; code < 256; ++code) {
                if (code == 0x7F || code == 0x98) continue; // not printable
                const QString ch = QFromUtf8(Cp1251ToUtf8(std::string(1, static_cast<char>(code))));
                edit.clear();
                Key(&edit, Qt::Key_unknown, ch);
                const bool accepted = edit.text() == ch;
                QVERIFY2(accepted == FilterSet(kind).Accepts(static_cast<unsigned char>(code)),
                         qPrintable(QString("kind %1 code %2").arg(int(kind)).arg(code)));
            }
            // Clipboard shortcuts come as control characters: all dropped.
            edit.clear();
            // Ctrl+V arrives as the control character 0x16, which no filter lets into the text.
            Key(&edit, Qt::Key_V, "\x16");
            QCOMPARE(edit.text(), QString());
        }
    }

    // Qt's own texts speak Russian like the rest: the edit boxes' context menu.
    void qtsOwnTextsAreRussian() {
        // Returns true only when Qt's translations were loaded and installed.
        QVERIFY(InstallQtTranslations());
        QLineEdit edit;
        edit.setText("x");
        // The standard context menu belongs to the caller, so the unique pointer deletes it at the
        // end of the test.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) texts << a->text();
        // At least six non-separator actions, each checked for English words and for at least one
        // Cyrillic character.
        QVERIFY(texts.size() >= 6);
        for (const QString& t : texts) {
            QVERIFY2(!t.contains("Undo") && !t.contains("Paste") && !t.contains("Select"),
                     qPrintable(t));
            QVERIFY2(std::any_of(t.begin(), t.end(),
                                 [](QChar c) { return c.script() == QChar::Script_Cyrillic; }),
                     qPrintable(t));
        }
    }

    // What the installer pastes is cleaned; what the program sets (a value read from
    // a file) stays whole, so that saving never changes it behind his back.
    void changeFiltersCleanWhatIsPastedOnly() {
        MaskEdit edit(nullptr);
        // TextSpace as the change filter, with a limit of eight characters.
        edit.SetChangeFilter(&FilterSet(FilterKind::TextSpace));
        edit.SetMaxLength(8);
        // Pasting drops what the filter refuses (here the ё, the hyphen and the dot) and inserts
        // the rest: seven characters, with the cursor after the last.
        Paste(&edit, QFromUtf8("Ключ ё-1.Z"));
        QCOMPARE(edit.text(), QFromUtf8("Ключ 1Z"));
        QCOMPARE(edit.cursorPosition(), 7);
        // Only one more character fits under the limit of eight, so of "abc" just "a" is kept.
        Paste(&edit, "abc"); // at most eight characters
        QCOMPARE(edit.text(), QFromUtf8("Ключ 1Za"));
        // Text set by the program bypasses both the filter and the length limit: all nineteen
        // characters stay.
        edit.setText(QFromUtf8("key-1.ё, a long one"));
        QCOMPARE(edit.text(), QFromUtf8("key-1.ё, a long one"));
        // Changing the filter does not filter again the text already in the box.
        edit.SetChangeFilter(&FilterSet(FilterKind::Phone));
        QCOMPARE(edit.text(), QFromUtf8("key-1.ё, a long one"));
    }
};

// Creates the QApplication and runs every private slot of the class in declaration order, cleanup
// after each.
QTEST_MAIN(LookTest)
#include "LookTest.moc"
