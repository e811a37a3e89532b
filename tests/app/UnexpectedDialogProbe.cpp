// Not a test of its own: a test that meets a dialog it did not expect, run by
// GuardTest to see the guard fail it at once instead of hanging.
#include "GuiTest.h"
#include "QtText.h"
#include "dialogs/FormError.h"

using namespace travo;
using namespace travo::test;

class UnexpectedDialogProbe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { SetUpGuiTests(); }
    void aDialogNobodyAnswers() {
        QWidget owner;
        TFormErrorMessage error(&owner);
        error.SetMessages(QFromUtf8("Нежданное сообщение"), QFromUtf8("Совет"), false, true);
        error.exec();
    }
};

QTEST_MAIN(UnexpectedDialogProbe)
#include "UnexpectedDialogProbe.moc"
