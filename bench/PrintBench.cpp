// The printed form of a configuration with all 250 users filled, laid out and drawn
// onto a PDF, beside the floor: QPainter alone drawing the same number of text runs
// over the same number of pages.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include "PainterCanvas.h"
#include "RecordingCanvas.h"
#include "RichConfig.h"
#include "model/Keys.h"
#include "print/PrintForm.h"
#include "text/Cp1251.h"

using namespace travo;

namespace {

// Every user slot from 1 to kUsers is filled, so the form takes its longest layout. For example, u
// = 5 gives type 2, the name "Юзер5" in CP1251, code "C0DE1005" and parts {2, 3}.
T_Command_DEVICE AllUsers() {
    T_Command_DEVICE d = test::RichConfig();
    for (int u = 1; u <= kUsers; ++u) {
        d.SetKeyType(u, u % 3);
        d.SetKeyName(u, Cp1251FromUtf8("Юзер") + std::to_string(u));
        d.SetKeyCode(u, "C0DE" + std::to_string(1000 + u));
        d.SetKeyParts(u, PartSet{u % 4 + 1, (u + 1) % 4 + 1});
    }
    return d;
}

// Both benchmarks and TextRuns use this set-up, so their metrics, pages and run positions agree:
// 600 dpi, A4 portrait, 5 mm margins.
void SetUp(QPdfWriter& pdf) {
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
}

// The form's text runs, as the layout draws them with the real metrics.
std::vector<test::DrawOp> TextRuns(const T_Command_DEVICE& d) {
    // The PDF goes to a memory buffer, so no disk writes are involved.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    SetUp(pdf);
    QPainter painter(&pdf);
    PainterCanvas real(painter, pdf);
    // The real metrics, recorded: a canvas that counts and draws nothing.
    struct Counting : test::RecordingCanvas {
        // The layout gets its page size, offsets, resolution and text measures from a real
        // PainterCanvas, so it breaks lines and pages as when printing. The drawing calls are only
        // recorded by RecordingCanvas.
        PainterCanvas& real;
        explicit Counting(PainterCanvas& r) : real(r) {}
        int PageWidth() const override { return real.PageWidth(); }
        int PageHeight() const override { return real.PageHeight(); }
        int OffsetX() const override { return real.OffsetX(); }
        int OffsetY() const override { return real.OffsetY(); }
        int DpiX() const override { return real.DpiX(); }
        int DpiY() const override { return real.DpiY(); }
        int TextWidth(std::string_view t, TextStyle s) override { return real.TextWidth(t, s); }
        int TextHeight(std::string_view t, TextStyle s) override { return real.TextHeight(t, s); }
    } counting(real);
    // This is the same date BM_FormToPdf gives PaintForm, so the runs match what it draws.
    PrintConfiguration(d, counting, "11.12.2026");
    std::vector<test::DrawOp> runs;
    // Only ops of kind 'T', the text runs, are kept; other recorded ops are dropped.
    for (const auto& op : counting.ops)
        if (op.kind == 'T') runs.push_back(op);
    return runs;
}

void BM_FormToPdf(benchmark::State& state) {
    const T_Command_DEVICE d = AllUsers();
    const auto runs = TextRuns(d);
    // Pages count from 1, as the floor loop's start shows, so the page of the last run is the page
    // count.
    const int pages = runs.back().page;
    for (auto _ : state) {
        // A new buffer and writer each iteration time the whole document, including the writer's
        // set-up.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        SetUp(pdf);
        PaintForm(pdf, d, QStringLiteral("11.12.2026"));
        benchmark::DoNotOptimize(buffer.data().size());
    }
    state.counters["pages"] = pages;
    state.counters["runs"] = static_cast<double>(runs.size());
    // The rate flag multiplies by iterations and divides by time, giving pages per second, and
    // kInvert turns that into seconds per page: 3 pages at 30 ms per iteration gives 0.01 s.
    state.counters["per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FormToPdf)->Unit(benchmark::kMillisecond);

// The same runs, fonts and pages drawn by QPainter alone: no layout, no rules.
void BM_TextRunsFloor(benchmark::State& state) {
    const auto runs = TextRuns(AllUsers());
    std::vector<QString> texts;
    // The texts are converted once, outside the loop, so the floor times drawing only.
    for (const auto& r : runs) texts.push_back(QString::fromStdString(Cp1251ToUtf8(r.text)));
    // The fonts are indexed by run style: 0 plain, 1 bold, 2 bold and underlined.
    QFont fonts[3];
    for (int s = 0; s < 3; ++s) {
        fonts[s] = QFont(QStringLiteral("Courier New"), 11);
        fonts[s].setStyleHint(QFont::TypeWriter);
        fonts[s].setBold(s > 0);
        fonts[s].setUnderline(s == 2);
    }
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        SetUp(pdf);
        QPainter painter(&pdf);
        int page = 1;
        for (size_t i = 0; i < runs.size(); ++i) {
            // Runs come in layout order, so a change of page means the next page; the writer opens
            // page 1 itself.
            if (runs[i].page != page) {
                pdf.newPage();
                page = runs[i].page;
            }
            painter.setFont(fonts[static_cast<int>(runs[i].style)]);
            painter.drawText(runs[i].x1, runs[i].y1, texts[i]);
        }
        // Ending the painter finishes the PDF before the buffer size is read.
        painter.end();
        benchmark::DoNotOptimize(buffer.data().size());
    }
    state.counters["runs"] = static_cast<double>(runs.size());
}
BENCHMARK(BM_TextRunsFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen needs no display; fonts and QPdfWriter need a gui application, but no widgets are
    // used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
