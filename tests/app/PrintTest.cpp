// "Печать" through its menu: the print dialog, the preview and the PDF, with the
// printer standing in a PDF file; a page too small is refused; the real dialogs
// driven once.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QTimer>

#include "GuiTest.h"
#include "QtText.h"
#include "dialogs/FormError.h"
#include "dialogs/FormOk.h"
#include "pages/PageKeys.h"
#include "print/PrintCommand.h"

using namespace travo;
using namespace travo::test;

namespace {

// The print dialog and the preview as a test answers them: the printer prints into
// a PDF file, on the page size given.
class FilePrinter : public PrintDialogs {
public:
    explicit FilePrinter(QString file) : file_(std::move(file)) {}
    bool ChoosePrinter(QPrinter& printer) override {
        ++chosen;
        if (!accept) return false;
        SetUp(printer);
        return true;
    }
    void Preview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override {
        ++previews;
        SetUp(printer);
        paint(&printer);
    }
    bool accept = true;
    QPageSize page{QPageSize::A4};
    int chosen = 0, previews = 0;

private:
    void SetUp(QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file_);
        printer.setPageSize(page);
    }
    QString file_;
};

// Chooses an entry of the print menu as soon as it pops up.
void WhenMenu(const QString& entry) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        timer->stop();
        timer->deleteLater();
        for (QAction* a : menu->actions()) {
            if (a->text() == entry) {
                menu->setActiveAction(a);
                Key(menu, Qt::Key_Return, "\r");
                return;
            }
        }
        menu->close();
    });
    timer->start();
}

bool IsPdf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-" && f.size() > 10000;
}

struct Printing {
    explicit Printing(EditorHarness& h) : printer(new FilePrinter(h.Path("printed.pdf"))) {
        h.State().print.reset(printer);
    }
    FilePrinter* printer;
};

} // namespace

class PrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpGuiTests(); }
    void cleanup() { QCOMPARE(DropPendingAnswers(), 0); }

    // No validation: a configuration without a key prints all the same.
    void printingThroughTheMenu() {
        EditorHarness h;
        Printing p(h);
        QVERIFY(h.Start());
        WhenMenu(QFromUtf8("Печать..."));
        h.Window().B_Print->click();
        QCOMPARE(p.printer->chosen, 1);
        QVERIFY(IsPdf(h.Path("printed.pdf")));

        p.printer->accept = false; // the print dialog cancelled: nothing printed
        QFile::remove(h.Path("printed.pdf"));
        WhenMenu(QFromUtf8("Печать..."));
        h.Window().B_Print->click();
        QVERIFY(!QFile::exists(h.Path("printed.pdf")));
    }

    void thePreviewAndThePdf() {
        EditorHarness h;
        Printing p(h);
        QVERIFY(h.Start());
        WhenMenu(QFromUtf8("Предварительный просмотр..."));
        h.Window().B_Print->click();
        QCOMPARE(p.printer->previews, 1);
        QVERIFY(IsPdf(h.Path("printed.pdf")));

        h.Files().answers = {h.Path("site.pdf")};
        QString said;
        WhenModal([&](QDialog* d) {
            said = static_cast<TFormOkMessage*>(d)->StaticTextRecomendation->text();
            static_cast<TFormOkMessage*>(d)->BitBtnContinue->click();
        });
        WhenMenu(QFromUtf8("Сохранить в PDF..."));
        h.Window().B_Print->click();
        QCOMPARE(said, QFromUtf8("Форма сохранена в PDF"));
        QVERIFY(IsPdf(h.Path("site.pdf")));
        QCOMPARE(h.Files().requests.back().filters.at(0).patterns, QStringList{"*.pdf"});
    }

    void theFormTakesWhatThePagesHold() {
        EditorHarness h;
        Printing p(h);
        QVERIFY(h.Start());
        h.State().working.SetSirena(5);
        h.Window().Redraw_All();
        Find<QLineEdit>(&h.Window(), "E_Indic_Sirena")->setText("321"); // typed, not yet stored
        h.Window().Printing().Run(PrintCommand::Choice::Print);
        QCOMPARE(h.State().working.GetSirena(), 321);
    }

    // A sheet narrower than the widest table (A5) or tiny is refused before any job
    // or preview starts, saying what the form needs.
    void aPageTooSmallIsRefused() {
        for (const QPageSize& page :
             {QPageSize(QPageSize::A5), QPageSize(QSizeF(30, 30), QPageSize::Millimeter)}) {
            for (const auto choice : {PrintCommand::Choice::Print, PrintCommand::Choice::Preview}) {
                EditorHarness h;
                Printing p(h);
                p.printer->page = page;
                QVERIFY(h.Start());
                QString said, advice;
                WhenModal([&](QDialog* d) {
                    said = static_cast<TFormErrorMessage*>(d)->ST_Message->text();
                    advice = static_cast<TFormErrorMessage*>(d)->ST_Recomendation->text();
                    d->done(mrRetry);
                });
                h.Window().Printing().Run(choice);
                QCOMPARE(said, QFromUtf8("Лист слишком мал для формы - форма не напечатана"));
                QVERIFY2(advice.startsWith(QFromUtf8("Форме нужно ")), qPrintable(advice));
                QVERIFY(!QFile::exists(h.Path("printed.pdf"))); // no job, no page
                // A sheet chosen inside the preview is said when the preview closes.
                QCOMPARE(p.printer->previews, choice == PrintCommand::Choice::Preview ? 1 : 0);
            }
        }
    }

    // While "Показывать коды" is not ticked the form shows no code, no key and no
    // password; ticked, it shows them.
    void codesFollowTheKeysPage() {
        for (const bool shown : {false, true}) {
            EditorHarness h;
            Printing p(h);
            QVERIFY(h.Start());
            h.State().working.SetKeyCode(7, "1A2B3C");
            h.State().working.SetCryptoKey("site key");
            h.State().working.SetPassword("24680");
            h.Window().Redraw_All();
            if (shown) h.Window().PageOf<PageKeys>().CB_HideKeyCodes->click();
            h.Files().answers = {h.Path("form.pdf")};
            WhenModal([](QDialog* d) { static_cast<TFormOkMessage*>(d)->BitBtnContinue->click(); });
            h.Window().Printing().Run(PrintCommand::Choice::Pdf);
            QProcess text;
            text.start(QStringLiteral("pdftotext"), {h.Path("form.pdf"), QStringLiteral("-")});
#if defined(Q_OS_WIN)
            if (!text.waitForStarted(30000))
                QSKIP("no pdftotext among this system's programs: the Linux run reads the form");
#endif
            QVERIFY(text.waitForFinished(30000));
            const QString printed = QString::fromUtf8(text.readAllStandardOutput());
            QVERIFY(printed.contains(QStringLiteral("007")));
            QCOMPARE(printed.contains(QStringLiteral("1A2B3C000000")), shown);
            QCOMPARE(printed.contains(QStringLiteral("site key")), shown);
            QCOMPARE(printed.contains(QStringLiteral("24680")), shown);
            QCOMPARE(printed.contains(QStringLiteral("************")), !shown);
        }
    }

    // Qt's own print dialog and preview, as the installer meets them.
    void theRealPrintDialog() {
#if defined(Q_OS_WIN)
        QSKIP("Windows's own print dialog is no Qt window a test can drive, and it refuses a "
              "PDF printer");
#endif
        EditorHarness h;
        QVERIFY(h.Start());
        QtPrintDialogs dialogs(&h.Window());
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(h.Path("real.pdf"));
        bool wasPrintDialog = false;
        WhenModal([&](QDialog* d) {
            wasPrintDialog = qobject_cast<QPrintDialog*>(d) != nullptr;
            d->reject();
        });
        QVERIFY(!dialogs.ChoosePrinter(printer));
        QVERIFY(wasPrintDialog);
    }

    void theRealPreview() {
        EditorHarness h;
        QVERIFY(h.Start());
        QtPrintDialogs dialogs(&h.Window());
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(h.Path("real.pdf"));
        int painted = 0;
        WhenModal([&](QDialog* d) {
            QVERIFY(qobject_cast<QPrintPreviewDialog*>(d));
            QTRY_VERIFY(painted > 0);
            d->reject();
        });
        dialogs.Preview(printer, [&](QPrinter*) { ++painted; });
        QVERIFY(painted > 0);
    }
};

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
