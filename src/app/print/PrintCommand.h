#pragma once
// "Печать": the form of the working configuration on a printer, in a preview from
// which it can be printed, or as a PDF file.
#include <QDateTime>
#include <functional>

#include "print/PrintForm.h"

class QPagedPaintDevice;
class QPrinter;
class QPushButton;
class QWidget;

namespace travo {

class FileChooser;
class T_Command_DEVICE;
struct Dialogs;

// The print dialog and the preview; tests stand in for them.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // The printer chosen and set up, or false when the installer cancelled.
    virtual bool ChoosePrinter(QPrinter& printer) = 0;
    // Shows the pages that paint draws; the installer may print from there.
    virtual void Preview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) = 0;
};

class QtPrintDialogs : public PrintDialogs {
public:
    explicit QtPrintDialogs(QWidget* parent) : parent_(parent) {}
    bool ChoosePrinter(QPrinter& printer) override;
    void Preview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override;

private:
    QWidget* parent_;
};

class PrintCommand {
public:
    using Clock = std::function<QDateTime()>;
    // unload: writes the pages into the working configuration (no validation);
    // codesShown: whether the Keys page shows the codes, and so the form too.
    PrintCommand(const T_Command_DEVICE& working, std::function<void()> unload,
                 std::function<bool()> codesShown, const Dialogs& dialogs,
                 PrintDialogs& printDialogs, FileChooser& files, Clock clock);

    enum class Choice { Print, Preview, Pdf };
    // B_PrintClick: a small menu under the button offers the three; Enter takes the
    // first, "Печать...".
    void B_PrintClick(QPushButton* button);
    void Run(Choice choice);

private:
    QString Date() const;
    PrintOptions Options() const;
    // False, after saying so with what the form needs, when the page was too small.
    bool Printed(PrintResult result, const FormNeeds& needs = {});
    // Before a job starts: true when the form fits the device's page; otherwise says so.
    bool Fits(QPagedPaintDevice& device);

    const T_Command_DEVICE& working_;
    std::function<void()> unload_;
    std::function<bool()> codesShown_;
    const Dialogs& dialogs_;
    PrintDialogs& printDialogs_;
    FileChooser& files_;
    Clock clock_;
};

} // namespace travo
