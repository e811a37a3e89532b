// A modal dialog that a test does not answer fails that test at once, named, and
// is closed: the test program ends instead of waiting for CTest's timeout.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class GuardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anUnexpectedDialogFailsTheTestAndIsClosed() {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        // Its report in a file: under wine a Windows program's output to a pipe is lost.
        QTemporaryDir dir;
        const QString report = dir.filePath(QStringLiteral("report.txt"));
        probe.start(QStringLiteral(TRAVO_PROBE_EXE),
                    {QStringLiteral("-o"), report + QStringLiteral(",txt")});
        QVERIFY(probe.waitForFinished(60000)); // ended by the guard, not killed
        QFile file(report);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString said = QString::fromUtf8(probe.readAll() + file.readAll());
        QVERIFY2(probe.exitCode() != 0, qPrintable(said));
        QVERIFY2(
            said.contains(QStringLiteral("FAIL!  : UnexpectedDialogProbe::aDialogNobodyAnswers()")),
            qPrintable(said));
        QVERIFY2(
            said.contains(QStringLiteral("a dialog the test did not expect: TFormErrorMessage")),
            qPrintable(said));
        QVERIFY2(said.contains(QString::fromUtf8("Нежданное сообщение")), qPrintable(said));
    }
};

QTEST_MAIN(GuardTest)
#include "GuardTest.moc"
