#pragma once
// A print canvas that records what is drawn, with the metrics of a fixed-pitch font:
// every character is the same width, so that a layout can be checked exactly.
#include <string>
#include <vector>

#include "print/PrintCanvas.h"

namespace travo::test {

struct DrawOp {
    int page;
    char kind; // 'T' text, 'L' line, 'S' shade, 'F' frame
    int x1, y1, x2, y2;
    int pen;
    TextStyle style;
    std::string text; // Windows-1251
};

class RecordingCanvas : public PrintCanvas {
public:
    // 250 dpi makes a layout unit one pixel; a character 24 pixels wide, 48 high.
    RecordingCanvas(int width = 2000, int height = 2900, int offset = 40)
        : width_(width), height_(height), offset_(offset) {}

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    int OffsetX() const override { return offset_; }
    int OffsetY() const override { return offset_; }
    int DpiX() const override { return 250; }
    int DpiY() const override { return 250; }
    int TextWidth(std::string_view text, TextStyle) override {
        return static_cast<int>(text.size()) * 24;
    }
    int TextHeight(std::string_view, TextStyle) override { return 48; }
    void Text(int x, int y, std::string_view text, TextStyle style) override {
        ops.push_back({page, 'T', x, y, x, y, 0, style, std::string(text)});
    }
    void Line(int x1, int y1, int x2, int y2, int pen) override {
        ops.push_back({page, 'L', x1, y1, x2, y2, pen, TextStyle::Normal, {}});
    }
    void Shade(int l, int t, int r, int b) override {
        ops.push_back({page, 'S', l, t, r, b, 0, TextStyle::Normal, {}});
    }
    void Frame(int l, int t, int r, int b, int pen) override {
        ops.push_back({page, 'F', l, t, r, b, pen, TextStyle::Normal, {}});
    }
    void NewPage() override { ++page; }

    std::vector<DrawOp> ops;
    int page = 1;

private:
    int width_, height_, offset_;
};

} // namespace travo::test
