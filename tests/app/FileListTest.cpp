// The list of the save folder: filled at once and then two rows a tick, the
// headers of protected files, sorting with its pictures, the ways in and out, and
// files that cannot be read.
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#if !defined(Q_OS_WIN)
#include <sys/stat.h>
#endif

#include "CryptoWriter.h"
#include "GuiTest.h"
#include "QtText.h"
#include "dialogs/FormError.h"
#include "dialogs/FormSaveQuestion.h"
#include "dialogs/FormSetKeyFile.h"
#include "files/FileList.h"
#include "pages/PageCommon.h"
#include "text/Cp1251.h"
#include "widgets/ButtonPictures.h"
#include "widgets/Editors.h"
#include "widgets/Look.h"

using namespace travo;
using namespace travo::test;

namespace {

std::string Protected(const std::string& alias, const std::string& ident,
                      const std::string& payload = "st-50\r\n", const std::string& key = "K") {
    CryptoFileRecipe recipe;
    recipe.keyText = key;
    recipe.alias = alias;
    recipe.ident = ident;
    recipe.payload = payload;
    return MakeCryptoFile(recipe);
}

// A window in list mode over the harness's folder "objects".
struct ListMode {
    explicit ListMode(EditorHarness& h) : h(h) { QDir().mkpath(Folder()); }
    QString Folder() const { return h.Path("objects"); }
    QString Write(const QString& name, const std::string& bytes) const {
        return h.Write("objects/" + name, bytes);
    }
    bool Start() {
        if (!h.Start()) return false;
        h.State().settings.ListModeOpenSave = true;
        h.State().settings.ListPathSave = PathFromQ(Folder() + "/");
        QApplication::setActiveWindow(&h.Window());
        return true;
    }
    void Enter() { h.Window().B_Open->click(); }
    QTreeWidget* List() const { return h.Window().ListFileConfig; }
    QString Cell(int row, int col) const { return List()->topLevelItem(row)->text(col); }
    QStringList Column(int col) const {
        QStringList texts;
        for (int r = 0; r < List()->topLevelItemCount(); ++r) texts << Cell(r, col);
        return texts;
    }
    int Untested() const {
        int n = 0;
        for (int r = 0; r < List()->topLevelItemCount(); ++r)
            n += static_cast<FileRow*>(List()->topLevelItem(r))->tested == -1;
        return n;
    }
    QColor LabelColour() const {
        return h.Window().LabelPozList->palette().color(QPalette::WindowText);
    }
    EditorHarness& h;
};

QImage HeaderPicture(QTreeWidget* list, int column) {
    return list->headerItem()->icon(column).pixmap(16, 16).toImage();
}

QImage Picture(int index) {
    return QIcon(FileListPictures()[static_cast<size_t>(index)]).pixmap(16, 16).toImage();
}

} // namespace

class FileListTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpGuiTests(); }
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    void anEmptyOrMissingFolderGivesAnEmptyList() {
        for (bool missing : {false, true}) {
            EditorHarness h;
            ListMode m(h);
            if (missing) QDir(m.Folder()).removeRecursively();
            QVERIFY(m.Start());
            m.Enter();
            TForm2& w = h.Window();
            QVERIFY(w.ListFileConfig->isVisible());
            QVERIFY(w.PagesParam->isHidden());
            QVERIFY(w.B_Save->isHidden());
            QVERIFY(w.B_CancelOpenList->isVisible());
            QCOMPARE(w.ListFileConfig->topLevelItemCount(), 0);
            QCOMPARE(w.LabelPozList->text(), QFromUtf8("0 из 0"));
            QVERIFY(!w.B_OpenLIst->isEnabled());
            QTRY_VERIFY(!w.TimerTestListConfig->isActive()); // stops at its first tick
            QCOMPARE(m.LabelColour(), w.LabelPozList->palette().color(QPalette::Link));
        }
        // An empty save folder is no folder: nothing of the current one is listed.
        EditorHarness h;
        ListMode m(h);
        QVERIFY(m.Start());
        h.State().settings.ListPathSave.clear();
        const QString here = QDir::currentPath();
        QDir::setCurrent(m.Folder());
        m.Write("here.ini", "st-1\r\n");
        m.Enter();
        QDir::setCurrent(here);
        QCOMPARE(h.Window().ListFileConfig->topLevelItemCount(), 0);
    }

    // Thirty plain files: nine looked at at once, the rest as many a tick as its
    // time allows (one at least); the label turns from red to the link colour when
    // the last is done. Sorting in between changes nothing of the order of reading.
    void thirtyFilesFillByTheTick() {
        EditorHarness h;
        ListMode m(h);
        for (int i = 1; i <= 30; ++i)
            m.Write(QString("f%1.ini").arg(i, 2, 10, QChar('0')), "st-3\r\n");
        m.Write("other.gsm", "st-3\r\n");
        m.Write("UPPER.INI", "st-3\r\n");
        QVERIFY(m.Start());
        TForm2& w = h.Window();
        w.TimerTestListConfig->setInterval(60000); // ticks come from the test below
        m.Enter();
        QCOMPARE(w.ListFileConfig->topLevelItemCount(), 31); // no .gsm
        QCOMPARE(m.Untested(), 31 - 9);
        QCOMPARE(m.LabelColour(), colors::Red);
        QCOMPARE(w.LabelPozList->text(), QFromUtf8("1 из 31"));
        QStringList aliases = m.Column(1);
        QCOMPARE(aliases.count(QString()), 9);
        QCOMPARE(aliases.count("??????????"), 22);
        const QStringList listed = m.Column(3);
        w.FileList().SetTickBudget(std::chrono::nanoseconds(0));
        w.FileList().TimerTestListConfigTimer();
        QCOMPARE(m.Untested(), 21);
        w.FileList().ListFileConfigColumnClick(3); // names descending
        w.FileList().TimerTestListConfigTimer();
        QCOMPARE(m.Untested(), 20);
        // Read in the order they were listed: the two after the first nine.
        QStringList tested;
        for (int i = 0; i < 31; ++i)
            if (m.Cell(i, 1) != "??????????") tested << m.Cell(i, 3);
        tested.sort();
        QStringList first = listed.mid(0, 11);
        first.sort();
        QCOMPARE(tested, first);
        QCOMPARE(m.LabelColour(), colors::Red);
        w.FileList().SetTickBudget(std::chrono::hours(1));
        w.FileList().TimerTestListConfigTimer(); // all the rest in one
        QCOMPARE(m.Untested(), 0);
        QVERIFY(!w.TimerTestListConfig->isActive());
        QCOMPARE(m.LabelColour(), w.LabelPozList->palette().color(QPalette::Link));
        QCOMPARE(m.Column(2).count(QString()), 31);
    }

    void theHeadersOfProtectedFiles() {
        EditorHarness h;
        ListMode m(h);
        m.Write("good.cry", Protected(Cp1251FromUtf8("Склад №3  "), "0123456789AB"));
        m.Write("short.cry", Protected("Short     ", "1234-5678-90"));
        m.Write("foreign.cry", "not a panel's file\r\n0123456789012345678901234567890");
        m.Write("plain.ini", "st-3\r\n");
        QVERIFY(m.Start());
        m.Enter();
        QCOMPARE(m.Cell(0, 3), QString("plain.ini")); // plain files first
        auto rowOf = [&](const QString& name) { return m.Column(3).indexOf(name); };
        QCOMPARE(m.Cell(rowOf("good.cry"), 1), QFromUtf8("Склад №3  "));
        QCOMPARE(m.Cell(rowOf("good.cry"), 2), QString("0123-4567-89AB"));
        QCOMPARE(m.Cell(rowOf("short.cry"), 2), QString("1234-5678-9000"));
        QCOMPARE(m.Cell(rowOf("foreign.cry"), 1), QString());
        QCOMPARE(m.Cell(rowOf("foreign.cry"), 2), QString("0000-0000-0000"));
        const QImage key = Picture(ConfigFileList::kKeyPicture);
        QCOMPARE(m.List()->topLevelItem(rowOf("good.cry"))->icon(0).pixmap(16, 16).toImage(), key);
    }

    // One direction for all columns: the first click sorts downwards, the next click,
    // on any column, upwards; the pictures follow.
    void sortingByColumns() {
        EditorHarness h;
        ListMode m(h);
        m.Write("b.ini", "st-3\r\n");
        m.Write("a.cry", Protected("Zeta      ", "000000000002"));
        m.Write("c.cry", Protected(Cp1251FromUtf8("альфа     "), "000000000001"));
        m.Write("D.ini", "st-3\r\n");
        QVERIFY(m.Start());
        m.Enter();
        QHeaderView* header = m.List()->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(3) + 20, 8));
        QCOMPARE(h.Window().FileList().SortDirection(), -1);
        QCOMPARE(m.Column(3), (QStringList{"D.ini", "c.cry", "b.ini", "a.cry"}));
        QCOMPARE(HeaderPicture(m.List(), 3), Picture(ConfigFileList::kSortedDown));
        QCOMPARE(HeaderPicture(m.List(), 1), Picture(ConfigFileList::kUnsorted));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 20, 8));
        QCOMPARE(h.Window().FileList().SortDirection(), +1);
        // Plain files have empty aliases; Latin before Cyrillic in the code page.
        QCOMPARE(m.Column(3).mid(2), (QStringList{"a.cry", "c.cry"}));
        QCOMPARE(HeaderPicture(m.List(), 1), Picture(ConfigFileList::kSortedUp));
        QCOMPARE(HeaderPicture(m.List(), 3), Picture(ConfigFileList::kUnsorted));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 8, 8));
        QCOMPARE(m.Column(3).mid(0, 2).filter(".ini").size(), 0); // protected first for -1
        // Entering the list again resets the pictures, not the direction.
        h.Window().B_CancelOpenList->click();
        m.Enter();
        QCOMPARE(HeaderPicture(m.List(), 0), Picture(ConfigFileList::kUnsorted));
        QCOMPARE(h.Window().FileList().SortDirection(), -1);
    }

    void openingAPlainRowByEnterOrDoubleClick() {
        for (bool enter : {true, false}) {
            EditorHarness h;
            ListMode m(h);
            const QString file = m.Write("site.ini", "st-51\r\n");
            QVERIFY(m.Start());
            m.Enter();
            TForm2& w = h.Window();
            if (enter) {
                Key(m.List(), Qt::Key_Return, "\r");
            } else {
                const QRect row = m.List()->visualItemRect(m.List()->topLevelItem(0));
                DoubleClick(m.List()->viewport(), row.center());
            }
            QCOMPARE(h.State().working.GetSirena(), 51);
            QVERIFY(m.List()->isHidden());
            QVERIFY(w.PagesParam->isVisible());
            QVERIFY(w.B_Save->isVisible());
            QVERIFY(w.StaticTextStatus->text().startsWith(QFromUtf8("Конфигурация сохраненная (")));
            QVERIFY(w.windowTitle().endsWith(QDir::toNativeSeparators(file)));
        }
        // Nothing selected: Enter does nothing.
        EditorHarness h;
        ListMode m(h);
        m.Write("site.ini", "st-51\r\n");
        QVERIFY(m.Start());
        m.Enter();
        m.List()->clearSelection();
        QVERIFY(!h.Window().B_OpenLIst->isEnabled());
        QCOMPARE(h.Window().LabelPozList->text(), QFromUtf8("0 из 1"));
        Key(m.List(), Qt::Key_Return, "\r");
        QVERIFY(m.List()->isVisible());
        QCOMPARE(h.State().working.GetSirena(), 90);
    }

    // The file column is wider than the list: clicking a name or going down the rows
    // keeps the picture, alias and identifier columns in sight.
    void clickingANameKeepsTheColumnsLeftOfIt() {
        EditorHarness h;
        ListMode m(h);
        for (int i = 0; i < 40; ++i)
            m.Write(QString("site%1.ini").arg(i, 2, 10, QChar('0')), "st-51\r\n");
        QVERIFY(m.Start());
        m.Enter();
        QTreeWidget* list = m.List();
        QVERIFY(list->horizontalScrollBar()->maximum() > 0); // wider than the window
        const QRect name = list->visualItemRect(list->topLevelItem(1));
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {},
            QPoint(list->header()->sectionViewportPosition(3) + 20, name.center().y()));
        QCOMPARE(list->currentItem(), list->topLevelItem(1));
        QCOMPARE(list->horizontalScrollBar()->value(), 0);
        for (int i = 0; i < 38; ++i) QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentItem(), list->topLevelItem(39));
        QVERIFY(list->verticalScrollBar()->value() > 0); // the row gone to is in sight
        QCOMPARE(list->horizontalScrollBar()->value(), 0);
    }

    void openingAProtectedRow() {
        EditorHarness h;
        ListMode m(h);
        m.Write("panel.cry", Protected("Alias     ", "AABBCCDDEEFF", "st-52\r\n", "Key 7"));
        QVERIFY(m.Start());
        m.Enter();
        // The prompt asks (no key confirmed yet); cancelled: the list stays unchanged.
        bool asked = false;
        WhenModal([&](QDialog* d) {
            asked = true;
            static_cast<TFormDialogSetKeyConfig*>(d)->BtnCancel->click();
        });
        h.Window().B_OpenLIst->click();
        QVERIFY(asked);
        QVERIFY(m.List()->isVisible());
        QCOMPARE(m.List()->topLevelItemCount(), 1);
        QCOMPARE(h.State().working.GetSirena(), 90);
        QCOMPARE(m.List()->palette().color(QPalette::Base), colors::Focused);
        // With the key: opened as the panel's configuration.
        WhenModal([](QDialog* d) {
            auto* p = static_cast<TFormDialogSetKeyConfig*>(d);
            p->EditKEYConfig->setText("Key 7");
            p->BtnOK->click();
        });
        h.Window().B_OpenLIst->click();
        QCOMPARE(h.State().working.GetSirena(), 52);
        QVERIFY(m.List()->isHidden());
        QVERIFY(
            h.Window().StaticTextStatus->text().startsWith(QFromUtf8("Конфигурация прибора (")));
    }

    // A file gone between the folder search and its test is marked once and the
    // list completes; opening a plain row that cannot be read says so and stays.
    void filesThatCannotBeRead() {
        EditorHarness h;
        ListMode m(h);
        for (int i = 1; i <= 12; ++i)
            m.Write(QString("p%1.ini").arg(i, 2, 10, QChar('0')), "st-3\r\n");
        for (int i = 1; i <= 11; ++i)
            m.Write(QString("c%1.cry").arg(i, 2, 10, QChar('0')),
                    Protected("A         ", "000000000001"));
        QVERIFY(m.Start());
        h.Window().TimerTestListConfig->setInterval(60000);
        m.Enter();
        QFile::remove(m.Folder() + "/p12.ini"); // untested yet: the tenth plain file and on
        QFile::remove(m.Folder() + "/c11.cry");
        h.Window().TimerTestListConfig->setInterval(50);
        QTRY_VERIFY(!h.Window().TimerTestListConfig->isActive());
        QCOMPARE(m.Untested(), 0);
        const QStringList names = m.Column(3);
        QCOMPARE(m.Cell(names.indexOf("p12.ini"), 1), QFromUtf8("<нет доступа>"));
        QCOMPARE(m.Cell(names.indexOf("c11.cry"), 1), QFromUtf8("<нет доступа>"));

        QFile::remove(m.Folder() + "/p01.ini");
        m.List()->setCurrentItem(m.List()->topLevelItem(names.indexOf("p01.ini")));
        QString said;
        WhenModal([&](QDialog* d) {
            said = static_cast<TFormErrorMessage*>(d)->ST_Message->text();
            d->done(mrRetry);
        });
        h.Window().B_OpenLIst->click();
        QCOMPARE(said, QFromUtf8("Ошибка открытия файла"));
        QVERIFY(m.List()->isVisible());
    }

#if !defined(Q_OS_WIN)
    // A pipe or a device named like a configuration would stop the window for good
    // when read: it is not listed, and one that takes a listed file's place is not
    // read.
    void pipesAndDevicesAreNeitherListedNorRead() {
        EditorHarness h;
        ListMode m(h);
        const auto fifo = [&](const QString& name) {
            return mkfifo(QFile::encodeName(m.Folder() + "/" + name).constData(), 0644) == 0;
        };
        QVERIFY(fifo("pipe.ini") && fifo("pipe.cry"));
        QVERIFY(QFile::link("/dev/zero", m.Folder() + "/zero.ini"));
        QVERIFY(QDir().mkpath(m.Folder() + "/folder.ini"));
        m.Write("real.ini", "st-3\r\n");
        QVERIFY(QFile::link(m.Folder() + "/real.ini", m.Folder() + "/link.ini"));
        for (int i = 1; i <= 10; ++i) m.Write(QString("later%1.cry").arg(i), "x");
        QVERIFY(m.Start());
        h.Window().TimerTestListConfig->setInterval(60000);
        m.Enter();
        QStringList names = m.Column(3);
        names.sort();
        QCOMPARE(names.filter("later").size(), 10);
        QCOMPARE(names.filter(".ini"), (QStringList{"link.ini", "real.ini"}));
        // Listed as a file, a pipe by the time it is read.
        QFile::remove(m.Folder() + "/later9.cry");
        QVERIFY(fifo("later9.cry"));
        h.Window().TimerTestListConfig->setInterval(50);
        QTRY_VERIFY(!h.Window().TimerTestListConfig->isActive());
        QCOMPARE(m.Untested(), 0);
        QCOMPARE(m.Cell(m.Column(3).indexOf("later9.cry"), 1), QFromUtf8("<нет доступа>"));
    }
#endif

    // The position stays between its buttons for any count: smaller type for a long
    // one, never under "Открыть файл" or "Выбрать файл".
    void thePositionStandsBetweenItsButtons() {
        EditorHarness h;
        ListMode m(h);
        for (int i = 1; i <= 1004; ++i) m.Write(QString("c%1.ini").arg(i), "st-3\r\n");
        QVERIFY(m.Start());
        h.Window().TimerTestListConfig->setInterval(60000);
        m.Enter();
        TForm2& w = h.Window();
        m.List()->setCurrentItem(m.List()->topLevelItem(1003));
        QCOMPARE(w.LabelPozList->text(), QFromUtf8("1004 из 1004"));
        QLabel* label = w.LabelPozList;
        const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
        const int textLeft = label->x() + (label->width() - textWidth) / 2;
        QVERIFY(textLeft >= w.B_OpenLIst->geometry().right());
        QVERIFY(textLeft + textWidth <= w.B_OpenDirectly->x());
        QVERIFY(!label->geometry().intersects(w.B_OpenLIst->geometry()));
        QVERIFY(!label->geometry().intersects(w.B_OpenDirectly->geometry()));
    }

    // Reading the plain files for the list touches neither the working
    // configuration nor what the installer typed into the pages.
    void listingLeavesTheEditsAlone() {
        EditorHarness h;
        ListMode m(h);
        m.Write("a.ini", "ks1-fromfile\r\nst-9\r\n");
        QVERIFY(m.Start());
        PageCommon& common = h.Window().PageOf<PageCommon>();
        h.State().working.SetSirena(33);
        h.Window().Redraw_All();
        common.E_Common_KEY->setText("typed");
        bool asked = false;
        WhenModal([&](QDialog* d) { // unsaved edits: the list may go on without saving them
            auto* question = qobject_cast<TFormSaveQuestion*>(d);
            asked = question != nullptr;
            if (question) question->BitBtnDiscard->click();
        });
        m.Enter();
        QVERIFY(asked);
        QTRY_VERIFY(!h.Window().TimerTestListConfig->isActive());
        Key(m.List(), Qt::Key_Escape, "\x1b"); // Esc leaves the list
        QVERIFY(m.List()->isHidden());
        QCOMPARE(common.E_Common_KEY->text(), QString("typed"));
        QCOMPARE(h.State().working.GetSirena(), 33);
        QCOMPARE(h.State().spare.GetSirena(), 9);
    }

    void chooseByHand() {
        EditorHarness h;
        ListMode m(h);
        QVERIFY(m.Start());
        m.Enter();
        h.Window().B_OpenDirectly->click();
        QVERIFY(m.List()->isHidden());
        QVERIFY(h.Window().B_Open->isVisible());
        QCOMPARE(h.Files().requests.size(), size_t(1)); // the open dialog came
    }
};

QTEST_MAIN(FileListTest)
#include "FileListTest.moc"
