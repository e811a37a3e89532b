#pragma once
// What the printed form is drawn on: a printer's page, a PDF, or a test's record.
// Positions and sizes are device pixels; texts are Windows-1251.
#include <string_view>

namespace travo {

enum class TextStyle { Normal, Bold, BoldUnderline };

class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // The printable page: its size and how far it lies inside the sheet.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual int OffsetX() const = 0;
    virtual int OffsetY() const = 0;
    virtual int DpiX() const = 0;
    virtual int DpiY() const = 0;

    // The form's font, "Courier New" 11 points, in a style.
    virtual int TextWidth(std::string_view text, TextStyle style) = 0;
    virtual int TextHeight(std::string_view text, TextStyle style) = 0;

    // Left-aligned text whose bottom edge is at y, on a transparent background.
    virtual void Text(int x, int y, std::string_view text, TextStyle style) = 0;
    virtual void Line(int x1, int y1, int x2, int y2, int penWidth) = 0;
    // Silver, without outline: the shading of a row.
    virtual void Shade(int left, int top, int right, int bottom) = 0;
    // An outline without fill: the frame of a table.
    virtual void Frame(int left, int top, int right, int bottom, int penWidth) = 0;
    virtual void NewPage() = 0;
};

} // namespace travo
