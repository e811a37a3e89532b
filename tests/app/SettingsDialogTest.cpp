// The settings dialog through "Настройки", its mask example and filters, the folder
// chooser over drives of the test's own, and the real file dialog driven once.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTreeWidget>

#include "GuiTest.h"
#include "QtText.h"
#include "dialogs/FormConfig.h"
#include "dialogs/FormError.h"
#include "dialogs/FormPathTree.h"
#include "files/FileChooser.h"
#include "text/Cp1251.h"
#include "widgets/Editors.h"
#include "widgets/HintHook.h"
#include "widgets/Look.h"

using namespace travo;
using namespace travo::test;

namespace {

QString Example(TDialogConfig& d) {
    return d.ST_Example->text();
}

} // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpGuiTests(); }
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    // A fresh store's settings as the dialog shows them, then every control changed
    // and stored through "Применить".
    void roundTripThroughTheStore() {
        EditorHarness h;
        QVERIFY(h.Start());
        TForm2& w = h.Window();
        WhenModal([&](QDialog* dialog) {
            auto& d = *static_cast<TDialogConfig*>(dialog);
            QCOMPARE(d.focusWidget(), static_cast<QWidget*>(d.B_Cancel));
            QVERIFY(d.RB_OpenNormal->isChecked());
            QVERIFY(!d.E_SavePath->isEnabled()); // normal mode: no save folder
            QVERIFY(d.CB_SaveMask->isChecked());
            QVERIFY(d.ME_PortTM->isHidden());
            QCOMPARE(Example(d), QFromUtf8("GSM4_ПСЕВДОНИМN_AAAABBBBCCCC.ini"));
            QCOMPARE(d.GB_SaveMask->palette().color(QPalette::WindowText), colors::Maroon);
            d.RB_OpenList->click();
            QVERIFY(d.E_SavePath->isEnabled());
            d.E_SavePath->clear();
            Type(d.E_SavePath, "/a/very/long/folder/name");
            QCOMPARE(d.E_SavePath->text(), QString("/a/very/long/fol")); // 16 typed at most
            d.E_SavePath->setText("/srv/objects");
            d.E_MaskPref->selectAll();
            Type(d.E_MaskPref, "A?B\\C*");
            QCOMPARE(d.E_MaskPref->text(), QString("ABC")); // no sign a file name cannot hold
            d.E_MaskDelimiter[0]->selectAll();
            Type(d.E_MaskDelimiter[0], "-+");
            QCOMPARE(d.E_MaskDelimiter[0]->text(), QString("-"));
            d.RB_Mask[1][0]->click(); // element 2 "Пусто"
            QCOMPARE(Example(d), QString("ABC-AAAABBBBCCCC.ini"));
            d.CB_HideHint->click();
            d.B_OK->click();
        });
        w.B_Config->click();
        const TParamWork& s = h.State().settings;
        QVERIFY(s.ListModeOpenSave);
        QCOMPARE(QFromPath(s.ListPathSave), QString("/srv/objects") + QDir::separator());
        QCOMPARE(s.MaskPref, std::string("ABC"));
        QCOMPARE(s.MaskDelim1, std::string("-"));
        QCOMPARE(s.MaskIdent[1], std::uint8_t(0));
        QVERIFY(s.HideHint);
        QVERIFY(!w.Hints().HintsShown());
        QCOMPARE(s.PortTM, 123); // the hidden port's initial text
        // Stored: the store, opened afresh, reads it all back.
        QtSettingsStore store(
            std::make_unique<QSettings>(h.Path("settings.ini"), QSettings::IniFormat));
        TParamWork back;
        LoadSettings(store, back);
        QCOMPARE(back.MaskPref, std::string("ABC"));
        QCOMPARE(back.MaskIdent, s.MaskIdent);
        QVERIFY(back.ListModeOpenSave);
        QVERIFY(back.HideHint);
        QCOMPARE(back.ListPathSave, s.ListPathSave);
    }

    void cancellingKeepsTheSettingsButNotTheHintSwitch() {
        EditorHarness h;
        QVERIFY(h.Start());
        WhenModal([](QDialog* dialog) {
            auto& d = *static_cast<TDialogConfig*>(dialog);
            d.CB_HideHint->click(); // hints off at once
            d.CB_SaveMask->click();
            QVERIFY(!d.GB_SaveMask->isEnabled());
            QCOMPARE(d.GB_SaveMask->palette().color(QPalette::WindowText), QColor(Qt::gray));
            d.E_SavePath->setText("");
            d.B_Cancel->click();
        });
        h.Window().B_Config->click();
        QVERIFY(!h.State().settings.HideHint);
        QVERIFY(h.State().settings.MaskMode);
        QVERIFY(!h.Window().Hints().HintsShown()); // not undone by "Отказаться"
    }

    void theMaskExample() {
        EditorHarness h;
        QVERIFY(h.Start());
        TDialogConfig& d = *h.Window().GetDialogs().config;
        d.SetSettings(h.State().settings);
        QString all, edges;
        WhenModal([&](QDialog*) {
            for (int g = 0; g < 4; ++g) d.RB_Mask[static_cast<size_t>(g)][0]->click();
            all = Example(d);
            d.RB_Mask[1][2]->click(); // element 2: alias
            d.RB_Mask[3][4]->click(); // element 4: suffix
            d.E_MaskSuff->setText("END");
            d.E_MaskDelimiter[1]->setText("#");
            edges = Example(d);
            d.B_Cancel->click();
        });
        d.exec();
        QCOMPARE(all, QString(".ini"));
        QCOMPARE(edges, QFromUtf8("ПСЕВДОНИМN#END.ini")); // delimiter 2, element 3 empty
    }

    void anEmptyFolderBecomesTheSeparatorAndAFailedStoreIsSaid() {
        EditorHarness h;
        QVERIFY(h.Start());
        WhenModal([](QDialog* dialog) {
            auto& d = *static_cast<TDialogConfig*>(dialog);
            d.E_SavePath->setText("");
            d.B_OK->click();
        });
        h.Window().B_Config->click();
        QCOMPARE(QFromPath(h.State().settings.ListPathSave), QString(QDir::separator()));

        // A store that cannot be written: a file where its folder should be.
        h.State().store = std::make_unique<QtSettingsStore>(
            std::make_unique<QSettings>(h.Write("blocker", "x") + "/s.ini", QSettings::IniFormat));
        WhenModal([](QDialog* dialog) { static_cast<TDialogConfig*>(dialog)->B_OK->click(); });
        QString said;
        connect(
            h.Window().GetDialogs().config, &QDialog::finished, this,
            [&] {
                WhenModal([&](QDialog* d) {
                    said = static_cast<TFormErrorMessage*>(d)->ST_Message->text();
                    d->done(mrRetry);
                });
            },
            Qt::SingleShotConnection);
        h.Window().B_Config->click();
        QCOMPARE(said, QFromUtf8("Ошибка записи параметров работы - параметры не сохранены"));
    }

    // The folder chooser over a tree of the test's own: folders with sub-folders
    // show an expand button, a second expansion reads the folder again, and the
    // chosen folder comes back with the system's separator.
    void theFolderChooser() {
        EditorHarness h;
        const QString root = h.Path("drive");
        const QString folderA = root + QDir::separator() + "a" + QDir::separator();
        QDir().mkpath(root + "/a/inner");
        QDir().mkpath(root + "/b");
        h.Drives().drives = {{root + QDir::separator(), "/drive", DriveKind::Removable}};
        QVERIFY(h.Start());
        TFormSelectPathTree& chooser = *h.Window().GetDialogs().pathTree;
        QTreeWidget* tree = chooser.TV_Path;
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* drive = tree->topLevelItem(0);
        QCOMPARE(drive->text(0), QString("/drive"));
        QCOMPARE(drive->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
        drive->setExpanded(true);
        QCOMPARE(drive->childCount(), 2);
        QCOMPARE(drive->child(0)->text(0), QString("a"));
        QCOMPARE(drive->child(0)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
        QCOMPARE(drive->child(1)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
        QDir().mkpath(root + "/c");
        drive->setExpanded(false);
        drive->setExpanded(true);
        QCOMPARE(drive->childCount(), 3);

        // "Применить" before any choice keeps the caller's folder.
        chooser.SelectedPath = "/kept/";
        WhenModal([&](QDialog*) { chooser.BtnOK->click(); });
        QCOMPARE(chooser.exec(), int(mrOk));
        QCOMPARE(chooser.SelectedPath, QString("/kept/"));
        WhenModal([&](QDialog*) {
            QTreeWidgetItem* a = tree->topLevelItem(0)->child(0);
            tree->setCurrentItem(a);
            QCOMPARE(chooser.StaticText_TempPath->text(), folderA);
            chooser.BtnOK->click();
        });
        QCOMPARE(chooser.exec(), int(mrOk));
        QCOMPARE(chooser.SelectedPath, folderA);

        // From the settings dialog: the folder lands in its field.
        WhenModal([&](QDialog* dialog) {
            auto& d = *static_cast<TDialogConfig*>(dialog);
            d.RB_OpenList->click();
            WhenModal([&](QDialog*) { chooser.BtnOK->click(); });
            d.B_SavePath->click();
            QCOMPARE(d.E_SavePath->text(), folderA);
            d.B_Cancel->click();
        });
        h.Window().B_Config->click();
    }

    // Qt's own file dialog, driven as the installer does: a name typed, Enter.
    void theRealFileDialogs() {
        EditorHarness h;
        QVERIFY(h.Start());
        const QString existing = h.Write("site.ini", "st-1\r\n");
        QtFileChooser chooser(&h.Window());
        FileRequest open;
        open.filters = {{QFromUtf8("Конфигурация прибора (*.ini)"), {"*.ini"}}};
        open.folder = QFromPath(h.Dir().Path());
        QStringList shownFilters;
        WhenModal([&](QDialog* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            QVERIFY(dialog);
            shownFilters = dialog->nameFilters();
            auto* name = d->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            name->setText("site.ini");
            Key(name, Qt::Key_Return, "\r");
        });
        QCOMPARE(chooser.Open(open), std::optional<QString>(existing));
        QCOMPARE(shownFilters.size(), 1);
        QVERIFY(shownFilters[0].startsWith(QFromUtf8("Конфигурация прибора (*.ini)")));

        FileRequest save = open;
        save.name = "new.ini";
        save.defaultSuffix = "ini";
        WhenModal([&](QDialog* d) {
            auto* name = d->findChild<QLineEdit*>("fileNameEdit");
            name->setText("other");
            Key(name, Qt::Key_Return, "\r");
        });
        QCOMPARE(chooser.Save(save), std::optional<QString>(h.Path("other.ini")));
        WhenModal([](QDialog* d) { d->reject(); });
        QCOMPARE(chooser.Save(save), std::nullopt);

        // Choosing "*.cry" in the type list turns the proposed name into a .cry, and
        // a name typed without a suffix gets that type's: the type decides how the
        // file is written.
        save.filters.push_back({QFromUtf8("Шифрованная конфигурация (*.cry)"), {"*.cry"}});
        save.filters.push_back({QFromUtf8("Все (*.ini, *.cry)"), {"*.ini", "*.cry"}});
        for (const bool typeAName : {false, true}) {
            WhenModal([&](QDialog* d) {
                auto* types = d->findChild<QComboBox*>("fileTypeCombo");
                auto* name = d->findChild<QLineEdit*>("fileNameEdit");
                QVERIFY(types && name);
                types->setFocus();
                Key(types, Qt::Key_Down); // the type list, as the keyboard moves in it
                QCOMPARE(types->currentIndex(), 1);
                QCOMPARE(name->text(), QString("new.cry"));
                Key(types, Qt::Key_Down); // two patterns: their first, or the request's
                Key(types, Qt::Key_Up);
                QCOMPARE(types->currentIndex(), 1);
                if (typeAName) name->setText("plain");
                name->setFocus();
                Key(name, Qt::Key_Return, "\r");
            });
            QCOMPARE(chooser.Save(save).value_or("cancelled"),
                     h.Path(typeAName ? "plain.cry" : "new.cry"));
        }
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "SettingsDialogTest.moc"
