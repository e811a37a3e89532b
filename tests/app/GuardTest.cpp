// A modal dialog that a test does not answer fails that test at once, named, and
// is closed: the test program ends instead of waiting for CTest's timeout.
#include <QProcess>
#include <QProcessEnvironment>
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
        probe.start(QStringLiteral(TRAVO_PROBE_EXE), {});
        QVERIFY(probe.waitForFinished(60000)); // ended by the guard, not killed
        const QString said = QString::fromUtf8(probe.readAll());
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
