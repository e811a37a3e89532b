#include "QtFormPdf.h"

#include <QDate>
#include <QGuiApplication>
#include <QPageSize>
#include <cstdio>
#include <memory>

#include "PainterCanvas.h"

using namespace Qt::StringLiterals;

namespace travo::cli {
namespace {

// "Letter / ANSI A" and "Executive (7.5 x 10 in)" as the print dialog shows them,
// "Letter" and "A4" as Qt keys them: letters and digits alone, in any case.
QString Plain(const QString& name) {
    QString plain;
    for (const QChar c : name) {
        if (c.isLetterOrNumber()) plain += c.toLower();
    }
    return plain;
}

std::optional<QPageSize> PageSizeNamed(const std::string& name) {
    const QString wanted = Plain(QString::fromStdString(name));
    if (wanted.isEmpty()) return std::nullopt;
    for (int id = 0; id < QPageSize::LastPageSize; ++id) {
        const auto size = static_cast<QPageSize::PageSizeId>(id);
        const QString shown = QPageSize::name(size);
        if (Plain(QPageSize::key(size)) == wanted || Plain(shown) == wanted ||
            Plain(shown.section(u" / "_qs, 0, 0)) == wanted ||
            Plain(shown.section(u" ("_qs, 0, 0)) == wanted)
            return QPageSize(size);
    }
    return std::nullopt;
}

QString Today() {
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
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

void QtFormPdf::StartQt() {
    if (QCoreApplication::instance()) return;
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

FormPdf::Result QtFormPdf::Make(const T_Command_DEVICE& configuration, const std::string& paper,
                                bool showCodes, std::string& pdf, FormNeeds& needs) {
    StartQt();
    const auto size = PageSizeNamed(paper);
    if (!size) return Result::UnknownPageSize;
    const PrintOptions options{showCodes};
    needs = MeasureFormPdf(*size, configuration, options);
    QByteArray bytes;
    if (MakeFormPdf(*size, configuration, Today(), options, bytes) != PrintResult::Printed)
        return Result::PageTooSmall;
    pdf = bytes.toStdString();
    return Result::Made;
}

std::vector<std::string> QtFormPdf::Papers(const T_Command_DEVICE& configuration) {
    StartQt();
    std::vector<std::string> papers;
    for (int id = 0; id < QPageSize::LastPageSize; ++id) {
        const auto size = static_cast<QPageSize::PageSizeId>(id);
        if (size == QPageSize::Custom) continue;
        if (MeasureFormPdf(QPageSize(size), configuration, {}).Fit())
            papers.push_back(QPageSize::key(size).toStdString());
    }
    return papers;
}

} // namespace travo::cli
