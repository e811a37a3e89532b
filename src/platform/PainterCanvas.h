#pragma once
// The printed form on paper or in a PDF: QPainter on a printer or a PDF writer, in
// "Courier New" 11 points (Liberation Mono stands in where it is missing).
#include <QByteArray>
#include <QFont>
#include <QPageSize>
#include <QPoint>
#include <QRect>
#include <QString>

#include "model/Device.h"
#include "print/PrintCanvas.h"
#include "print/PrintForm.h"

class QPagedPaintDevice;
class QPainter;

namespace travo {

// The form's metrics on a paged device, without drawing: what is measured before a
// job is started.
class DeviceCanvas : public PrintCanvas {
public:
    explicit DeviceCanvas(QPagedPaintDevice& device);

    int PageWidth() const override { return page_.width(); }
    int PageHeight() const override { return page_.height(); }
    int OffsetX() const override { return offset_.x(); }
    int OffsetY() const override { return offset_.y(); }
    int DpiX() const override;
    int DpiY() const override;
    int TextWidth(std::string_view text, TextStyle style) override;
    int TextHeight(std::string_view text, TextStyle style) override;
    void Text(int, int, std::string_view, TextStyle) override {}
    void Line(int, int, int, int, int) override {}
    void Shade(int, int, int, int) override {}
    void Frame(int, int, int, int, int) override {}
    void NewPage() override {}

protected:
    const QFont& Font(TextStyle style) const;
    QPagedPaintDevice& device_;

private:
    QRect page_;
    QPoint offset_;
    QFont normal_, bold_, underlined_;
};

class PainterCanvas : public DeviceCanvas {
public:
    // The painter paints on the device; the device's page layout is the printable page.
    PainterCanvas(QPainter& painter, QPagedPaintDevice& device)
        : DeviceCanvas(device), painter_(painter) {}

    void Text(int x, int y, std::string_view text, TextStyle style) override;
    void Line(int x1, int y1, int x2, int y2, int penWidth) override;
    void Shade(int left, int top, int right, int bottom) override;
    void Frame(int left, int top, int right, int bottom, int penWidth) override;
    void NewPage() override;

private:
    QPainter& painter_;
};

// The job's title, as the printer's queue shows it.
QString PrintJobTitle();
// What the form needs of the device's page.
FormNeeds MeasureFormOn(QPagedPaintDevice& device, const T_Command_DEVICE& configuration,
                        const PrintOptions& options);
// The form on a paged device: measures it, and only when it fits begins the document
// (a printer's job), draws, ends it; a refused page starts no job.
PrintResult PaintForm(QPagedPaintDevice& device, const T_Command_DEVICE& configuration,
                      const QString& date, const PrintOptions& options = {});
// The form as a PDF, 5 mm inside the sheet, made whole in memory.
PrintResult MakeFormPdf(const QPageSize& pageSize, const T_Command_DEVICE& configuration,
                        const QString& date, const PrintOptions& options, QByteArray& pdf);
// What the form needs of a sheet for its PDF.
FormNeeds MeasureFormPdf(const QPageSize& pageSize, const T_Command_DEVICE& configuration,
                         const PrintOptions& options);

} // namespace travo
