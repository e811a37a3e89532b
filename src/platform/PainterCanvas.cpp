/*
 * Measures and draws the printed form through Qt. DeviceCanvas only measures pages and text on a
 * paged device; PainterCanvas adds drawing on a QPainter bound to that device. Text arrives as
 * Windows-1251 and is converted to Unicode on each call. The PDF functions wrap a QPdfWriter
 * around a memory buffer with one shared page setup and go through the same measure-then-paint
 * path.
 */
#include "PainterCanvas.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "text/Cp1251.h"

namespace travo {
namespace {

QString FromCp1251(std::string_view text) {
    return QString::fromStdString(Cp1251ToUtf8(text));
}

QFont FormFont(bool bold, bool underline) {
    // Fixed pitch at 11 points; the TypeWriter hint lets Qt choose another monospaced face when
    // this one is absent.
    QFont font(QStringLiteral("Courier New"), 11);
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace

DeviceCanvas::DeviceCanvas(QPagedPaintDevice& device)
    : device_(device), normal_(FormFont(false, false)), bold_(FormFont(true, false)),
      underlined_(FormFont(true, true)) {
    const QPageLayout layout = device.pageLayout();
    const int dpi = device.logicalDpiX();
    const QRect full = layout.fullRectPixels(dpi);
    page_ = layout.paintRectPixels(dpi);
    // The printable area's offset from the sheet's corner, in device pixels at the X resolution.
    // With 5 mm margins at 600 dpi this is about 118 pixels in each direction.
    offset_ = page_.topLeft() - full.topLeft();
    // The painter's origin is the printable area's corner.
    page_.moveTo(0, 0);
}

int DeviceCanvas::DpiX() const {
    return device_.logicalDpiX();
}

int DeviceCanvas::DpiY() const {
    return device_.logicalDpiY();
}

const QFont& DeviceCanvas::Font(TextStyle style) const {
    switch (style) {
    case TextStyle::Bold: return bold_;
    case TextStyle::BoldUnderline: return underlined_;
    case TextStyle::Normal: break;
    }
    return normal_;
}

int DeviceCanvas::TextWidth(std::string_view text, TextStyle style) {
    // Measured against the device itself, so widths are in the device's pixels and not the
    // screen's.
    return QFontMetrics(Font(style), &device_).horizontalAdvance(FromCp1251(text));
}

int DeviceCanvas::TextHeight(std::string_view text, TextStyle style) {
    return QFontMetrics(Font(style), &device_).boundingRect(FromCp1251(text)).height();
}

void PainterCanvas::Text(int x, int y, std::string_view text, TextStyle style) {
    painter_.setFont(Font(style));
    painter_.setPen(Qt::black);
    const QFontMetrics metrics(Font(style), &device_);
    // drawText puts the baseline at the given y; moving it up by the descent puts the text's
    // lowest pixels on y.
    painter_.drawText(QPoint(x, y - metrics.descent()), FromCp1251(text)); // y is the bottom
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2, int penWidth) {
    painter_.setPen(QPen(Qt::black, penWidth));
    painter_.drawLine(x1, y1, x2, y2);
}

void PainterCanvas::Shade(int left, int top, int right, int bottom) {
    // A QRect built from two corners includes both, so the right column and the bottom row are
    // painted too.
    painter_.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), QColor(192, 192, 192));
}

void PainterCanvas::Frame(int left, int top, int right, int bottom, int penWidth) {
    painter_.setPen(QPen(Qt::black, penWidth));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void PainterCanvas::NewPage() {
    device_.newPage();
}

QString PrintJobTitle() {
    return QString::fromUtf8("ТРАВО ВАРНОТ 18кГц 4");
}

FormNeeds MeasureFormOn(QPagedPaintDevice& device, const T_Command_DEVICE& configuration,
                        const PrintOptions& options) {
    DeviceCanvas canvas(device);
    return MeasureForm(configuration, canvas, options);
}

PrintResult PaintForm(QPagedPaintDevice& device, const T_Command_DEVICE& configuration,
                      const QString& date, const PrintOptions& options) {
    if (!MeasureFormOn(device, configuration, options).Fit()) return PrintResult::PageTooSmall;
    QPainter painter;
    if (!painter.begin(&device)) return PrintResult::DeviceFailed;
    PainterCanvas canvas(painter, device);
    // A date the code page cannot hold prints as an empty text and does not fail the job.
    const std::string dateText = Utf8ToCp1251(date.toStdString()).value_or(std::string());
    const PrintResult result = PrintConfiguration(configuration, canvas, dateText, options);
    // Ending the painter finishes the document; for a PDF writer the buffer holds a complete file
    // only after this call.
    painter.end();
    return result;
}

namespace {

void SetUpPdf(QPdfWriter& pdf, const QPageSize& pageSize) {
    pdf.setTitle(PrintJobTitle());
    pdf.setCreator(QStringLiteral("travo4gsm"));
    // At 600 dots per inch, every form coordinate, font metric and offset is scaled to this value,
    // so measuring and painting must share this setup.
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                  QPageLayout::Millimeter));
}

} // namespace

PrintResult MakeFormPdf(const QPageSize& pageSize, const T_Command_DEVICE& configuration,
                        const QString& date, const PrintOptions& options, QByteArray& pdf) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    SetUpPdf(writer, pageSize);
    const PrintResult result = PaintForm(writer, configuration, date, options);
    // A refused or failed form leaves pdf empty, never holding a partial document.
    pdf = result == PrintResult::Printed ? buffer.data() : QByteArray();
    return result;
}

FormNeeds MeasureFormPdf(const QPageSize& pageSize, const T_Command_DEVICE& configuration,
                         const PrintOptions& options) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    SetUpPdf(writer, pageSize);
    // No painter is begun on this writer, so it only measures and draws no page.
    return MeasureFormOn(writer, configuration, options);
}

} // namespace travo
