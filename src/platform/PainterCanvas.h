#pragma once
// The printed form on paper or in a PDF: QPainter on a printer or a PDF writer, in
// "Courier New" 11 points (Liberation Mono stands in where it is missing).
#include <QFont>
#include <QPageSize>
#include <QPoint>
#include <QRect>
#include <QString>

#include "FileWriter.h"
#include "model/Device.h"
#include "print/PrintCanvas.h"
#include "print/PrintForm.h"

class QPagedPaintDevice;
class QPainter;

namespace travo {

class PainterCanvas : public PrintCanvas {
public:
    // The painter paints on the device; the device's page layout is the printable page.
    PainterCanvas(QPainter& painter, QPagedPaintDevice& device);

    int PageWidth() const override { return page_.width(); }
    int PageHeight() const override { return page_.height(); }
    int OffsetX() const override { return offset_.x(); }
    int OffsetY() const override { return offset_.y(); }
    int DpiX() const override;
    int DpiY() const override;
    int TextWidth(std::string_view text, TextStyle style) override;
    int TextHeight(std::string_view text, TextStyle style) override;
    void Text(int x, int y, std::string_view text, TextStyle style) override;
    void Line(int x1, int y1, int x2, int y2, int penWidth) override;
    void Shade(int left, int top, int right, int bottom) override;
    void Frame(int left, int top, int right, int bottom, int penWidth) override;
    void NewPage() override;

private:
    const QFont& Font(TextStyle style) const;
    QPainter& painter_;
    QPagedPaintDevice& device_;
    QRect page_;
    QPoint offset_;
    QFont normal_, bold_, underlined_;
};

// The job's title, as the printer's queue shows it.
QString PrintJobTitle();
// The form on a paged device: begins the document, draws, ends it. Nothing is
// painted when the page is too small.
PrintResult PaintForm(QPagedPaintDevice& device, const T_Command_DEVICE& configuration,
                      const QString& date);
// The form as a PDF file, 5 mm inside the sheet; fault says how writing the file went.
PrintResult WriteFormPdf(const QString& path, const QPageSize& pageSize,
                         const T_Command_DEVICE& configuration, const QString& date,
                         WriteFault& fault);

} // namespace travo
