/*
 * Carries out the print button's three choices for the working configuration: printing on a chosen
 * printer, a preview, or a PDF on A4 saved to a file. Run first unloads the pages into the
 * configuration and takes the date from the clock. It then measures the form against the page
 * before painting, so a sheet that is too small gets an error stating both sizes instead of a job.
 * The print and preview dialogs are reached through PrintDialogs, so they can be replaced.
 */
#include "print/PrintCommand.h"

#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <cmath>

#include "PainterCanvas.h"
#include "QtText.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FormError.h"
#include "dialogs/FormOk.h"
#include "editor/StatusLine.h"
#include "files/FileChooser.h"
#include "files/FileMessages.h"

namespace travo {

// True only when the dialog is accepted; the printer then holds the settings chosen in it.
bool QtPrintDialogs::ChoosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::Preview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
    QPrintPreviewDialog preview(&printer, parent_);
    // paint is captured by reference, which stays valid because exec blocks until the preview
    // closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* p) { paint(p); });
    preview.exec();
}

PrintCommand::PrintCommand(const T_Command_DEVICE& working, std::function<void()> unload,
                           std::function<bool()> codesShown, const Dialogs& dialogs,
                           PrintDialogs& printDialogs, FileChooser& files, Clock clock)
    : working_(working), unload_(std::move(unload)), codesShown_(std::move(codesShown)),
      dialogs_(dialogs), printDialogs_(printDialogs), files_(files), clock_(std::move(clock)) {}

// Carries only whether codes are shown, read again on each call.
PrintOptions PrintCommand::Options() const {
    return {codesShown_()};
}

namespace {

// A length of the form's layout (a tenth of its millimetre, 1/25 inch) in millimetres.
QString Millimetres(double units) {
    // Multiplies by 0.1016 and rounds up, so 1000 units is 101.6 mm, shown as "102".
    return QString::number(static_cast<int>(std::ceil(units * 0.1016)));
}

} // namespace

bool PrintCommand::Fits(QPagedPaintDevice& device) {
    const FormNeeds needs = MeasureFormOn(device, working_, Options());
    // When the form does not fit, Printed shows the sizes and returns false, so Fits returns false
    // in that case.
    return needs.Fit() || Printed(PrintResult::PageTooSmall, needs);
}

QString PrintCommand::Date() const {
    return StatusDate(clock_().date(), QLocale());
}

// Only the Printed result returns true. Both failures fill the error dialog, show it and return
// false.
bool PrintCommand::Printed(PrintResult result, const FormNeeds& needs) {
    switch (result) {
    case PrintResult::Printed: return true;
    case PrintResult::PageTooSmall:
        dialogs_.error->SetMessages(
            QFromUtf8("Лист слишком мал для формы - форма не напечатана"),
            QFromUtf8("Форме нужно ") + Millimetres(needs.width) + QFromUtf8(" × ") +
                Millimetres(needs.height) + QFromUtf8(" мм внутри полей, на листе ") +
                Millimetres(needs.pageWidth) + QFromUtf8(" × ") + Millimetres(needs.pageHeight) +
                QFromUtf8(" мм; выберите лист большего размера"),
            false, true);
        break;
    case PrintResult::DeviceFailed:
        dialogs_.error->SetMessages(QFromUtf8("Ошибка печати - принтер не начал печать"),
                                    QFromUtf8("Проверьте принтер и повторите печать"), false, true);
        break;
    }
    dialogs_.Show(*dialogs_.error);
    return false;
}

void PrintCommand::B_PrintClick(QPushButton* button) {
    QMenu menu(button);
    menu.setObjectName("PrintMenu");
    QAction* print = menu.addAction(QFromUtf8("Печать..."));
    QAction* preview = menu.addAction(QFromUtf8("Предварительный просмотр..."));
    QAction* pdf = menu.addAction(QFromUtf8("Сохранить в PDF..."));
    menu.setActiveAction(print);
    // Above the button: the bar is the window's bottom edge.
    QAction* chosen =
        menu.exec(button->mapToGlobal(QPoint(0, 0)) - QPoint(0, menu.sizeHint().height()));
    if (chosen == print)
        Run(Choice::Print);
    else if (chosen == preview)
        Run(Choice::Preview);
    else if (chosen == pdf)
        Run(Choice::Pdf);
}

void PrintCommand::Run(Choice choice) {
    unload_(); // what the pages hold; the form is printed as it is, valid or not
    const QString date = Date();
    // Nothing is made until a file path is chosen. The form is made on A4, and a result that is
    // too small reports the A4 measurement.
    if (choice == Choice::Pdf) {
        FileRequest request;
        request.filters = {{QFromUtf8("Документ PDF (*.pdf)"), {QStringLiteral("*.pdf")}}};
        request.name = QStringLiteral("config.pdf");
        request.defaultSuffix = QStringLiteral("pdf");
        const std::optional<QString> path = files_.Save(request);
        if (!path) return;
        const QPageSize a4(QPageSize::A4);
        QByteArray pdf;
        if (!Printed(MakeFormPdf(a4, working_, date, Options(), pdf),
                     MeasureFormPdf(a4, working_, Options())))
            return;
        // Written only after the PDF was made. When ReportWriteFault gives false, no done message
        // is shown.
        if (!ReportWriteFault(dialogs_, ReplaceFile(*path, pdf))) return;
        ShowDone(dialogs_, QFromUtf8("Форма сохранена в PDF"));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(PrintJobTitle());
    if (choice == Choice::Preview) {
        // Said before the preview opens; a smaller sheet chosen inside it shows no page.
        if (!Fits(printer)) return;
        // The paint callback runs each time the preview asks for pages. The needs and result of
        // its last run are what is reported after the preview closes.
        bool tooSmall = false;
        FormNeeds needs;
        printDialogs_.Preview(printer, [&](QPrinter* p) {
            needs = MeasureFormOn(*p, working_, Options());
            tooSmall = PaintForm(*p, working_, date, Options()) == PrintResult::PageTooSmall;
        });
        if (tooSmall) Printed(PrintResult::PageTooSmall, needs);
        return;
    }
    if (!printDialogs_.ChoosePrinter(printer)) return;
    printer.setDocName(PrintJobTitle());
    if (!Fits(printer)) return; // no job is started for a sheet the form does not fit
    // needs is left at its default because Fits has already compared the form with this printer's
    // page.
    Printed(PaintForm(printer, working_, date, Options()));
}

} // namespace travo
