// The panel-disk chooser over the system's own drive list: the root and the fixed
// disks never, a removable drive as the installer sees it. Under wine,
// scripts/test-windows.sh declares a drive letter removable and names it in
// TRAVO_REMOVABLE_DRIVE ("P:").
#include <QListWidget>

#include "Drives.h"
#include "GuiTest.h"
#include "QtText.h"
#include "dialogs/FormLogicalDisks.h"
#include "dialogs/ModalDialog.h"

using namespace travo;
using namespace travo::test;

namespace {

QStringList ChooserItems(DriveList& drives) {
    TFormLogicalDisks chooser(nullptr, drives);
    QStringList items;
    WhenModal([&](QDialog*) {
        for (int i = 0; i < chooser.ListBoxDisks->count(); ++i)
            items << chooser.ListBoxDisks->item(i)->text();
        chooser.BtnCancel->click();
    });
    chooser.exec();
    return items;
}

} // namespace

class SystemDrivesTest : public QObject {
    Q_OBJECT

private slots:
    void theRemovableDrivesAloneInTheSystemsOrder() {
        auto drives = SystemDrives();
        QStringList removable, others;
        for (const Drive& d : drives->Drives())
            (d.kind == DriveKind::Removable ? removable : others)
                << QStringLiteral("Disk ") + d.name + QFromUtf8(" [сменный диск]");
        QVERIFY(!others.isEmpty()); // the system's own disk at least
        QCOMPARE(ChooserItems(*drives), removable);
    }

    void aDeclaredRemovableDriveIsOffered() {
        const QString declared = qEnvironmentVariable("TRAVO_REMOVABLE_DRIVE");
        if (declared.isEmpty())
            QSKIP("no drive declared removable for this run (TRAVO_REMOVABLE_DRIVE)");
        auto drives = SystemDrives();
        const QStringList items = ChooserItems(*drives);
        QVERIFY2(items.contains(QStringLiteral("Disk ") + declared + QFromUtf8(" [сменный диск]")),
                 qPrintable(items.join(", ")));
        bool found = false;
        for (const Drive& d : drives->RemovableDisks()) {
            if (d.name != declared) continue;
            found = true;
#if defined(Q_OS_WIN)
            QCOMPARE(d.root, declared + "\\");
#endif
        }
        QVERIFY(found);
    }
};

QTEST_MAIN(SystemDrivesTest)
#include "SystemDrivesTest.moc"
