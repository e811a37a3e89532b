#include "QtFormPdf.h"

#include <QDate>
#include <QGuiApplication>
#include <QPageSize>
#include <cstdio>
#include <memory>

#include "PainterCanvas.h"

namespace travo::cli {
namespace {

std::optional<QPageSize> PageSizeNamed(const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto size = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(size).compare(wanted, Qt::CaseInsensitive) == 0) return QPageSize(size);
    }
    return std::nullopt;
}

} // namespace

namespace {

// Qt's notes (a missing runtime folder and the like) are no concern of a script.
void Quiet(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "travo4gsm-cli: %s\n", qPrintable(text));
}

} // namespace

QtFormPdf::QtFormPdf() = default;
QtFormPdf::~QtFormPdf() = default;

FormPdf::Result QtFormPdf::Write(const T_Command_DEVICE& configuration, const std::string& path,
                                 const std::string& pageSize, WriteFault& fault) {
    if (!QCoreApplication::instance()) {
        qInstallMessageHandler(Quiet);
#if defined(Q_OS_WIN)
        // Windows's own platform finds the system's fonts (the offscreen one has none
        // there); FreeType measures them as on Linux, so the form breaks into the same pages.
        const char* platform = "windows:fontengine=freetype";
#else
        const char* platform = "offscreen"; // no display needed
#endif
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", platform);
        static int argc = 1;
        static char name[] = "travo4gsm-cli";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    const auto size = PageSizeNamed(pageSize);
    if (!size) return Result::UnknownPageSize;
    fault = WriteFault::None;
    const PrintResult printed =
        WriteFormPdf(QString::fromStdString(path), *size, configuration,
                     QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), fault);
    if (printed == PrintResult::PageTooSmall) return Result::PageTooSmall;
    if (printed != PrintResult::Printed || fault != WriteFault::None) return Result::CannotWrite;
    return Result::Written;
}

} // namespace travo::cli
