// The Keys page with all 250 users filled, offscreen:
// - painting its whole grid, every row scrolled through, codes masked and shown,
//   beside a QTableWidget of the same rows, columns and texts painted by its
//   default delegate; each reports its slowest frame as well;
// - Redraw_All after loading, beside reading the same configuration's text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>

#include "QtText.h"
#include "RichConfig.h"
#include "editor/MainForm.h"
#include "files/ConfigLoad.h"
#include "model/Keys.h"
#include "pages/PageKeys.h"
#include "text/ConfigWriter.h"
#include "text/TextLines.h"
#include "widgets/HintHook.h"
#include "widgets/StringGrid.h"

using namespace travo;

namespace {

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

std::string AllUsersText() {
    TextLines lines;
    WriteConfig(AllUsers(), lines);
    return JoinLines(lines);
}

// The editor window, once, with the configuration loaded from its text.
struct Editor {
    QTemporaryDir dir;
    AppState state;
    std::unique_ptr<TForm2> window;
    Editor() {
        const QString path = dir.filePath("all.ini");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const std::string text = AllUsersText();
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        window = std::make_unique<TForm2>(state, QStringList{path}, dir.path());
        bool started = false;
        QObject::connect(window.get(), &TForm2::startupDone, [&] { started = true; });
        window->show();
        while (!started) QCoreApplication::processEvents();
        window->PagesParam->setCurrentWidget(window->Tab_Keys);
        QCoreApplication::processEvents();
    }
};

Editor& TheEditor() {
    static Editor editor;
    return editor;
}

// Paints the viewport of a scroll area at every page of its rows into a pixmap, as
// the screen would be painted while the installer scrolls; the slowest frame is
// kept in maxMs.
template <typename Area> void ScrollThrough(Area* area, QPixmap& canvas, double& maxMs) {
    QScrollBar* bar = area->verticalScrollBar();
    for (int value = 0;; value += bar->pageStep()) {
        bar->setValue(std::min(value, bar->maximum()));
        QElapsedTimer frame;
        frame.start();
        area->viewport()->render(&canvas);
        maxMs = std::max(maxMs, frame.nsecsElapsed() / 1e6);
        if (value >= bar->maximum()) break;
    }
}

void PaintKeysGrid(benchmark::State& state, bool shown) {
    PageKeys& page = TheEditor().window->PageOf<PageKeys>();
    if (page.ShowCodes() != shown) page.CB_HideKeyCodes->click();
    StringGrid* grid = page.SG_Keys;
    QPixmap canvas(grid->viewport()->size());
    double maxMs = 0;
    for (auto _ : state) ScrollThrough(grid, canvas, maxMs);
    state.counters["slowest_frame_ms"] = maxMs;
}

void BM_PaintKeysGridMasked(benchmark::State& state) {
    PaintKeysGrid(state, false);
}
BENCHMARK(BM_PaintKeysGridMasked)->Unit(benchmark::kMillisecond);

void BM_PaintKeysGridShown(benchmark::State& state) {
    PaintKeysGrid(state, true);
}
BENCHMARK(BM_PaintKeysGridShown)->Unit(benchmark::kMillisecond);

void BM_PaintTableWidget(benchmark::State& state) {
    const StringGrid* grid = TheEditor().window->PageOf<PageKeys>().SG_Keys;
    QTableWidget table(grid->RowCount() - 1, grid->ColCount() - 1);
    for (int c = 1; c < grid->ColCount(); ++c) {
        table.setHorizontalHeaderItem(c - 1, new QTableWidgetItem(grid->Cell(c, 0)));
        table.setColumnWidth(c - 1, grid->ColWidth(c));
    }
    table.verticalHeader()->setDefaultSectionSize(grid->RowHeight());
    table.verticalHeader()->setFixedWidth(grid->ColWidth(0));
    for (int r = 1; r < grid->RowCount(); ++r) {
        for (int c = 1; c < grid->ColCount(); ++c) {
            const QString text = grid->Cell(c, r); // what the grid shows: the short name
            table.setItem(r - 1, c - 1, new QTableWidgetItem(text.left(text.indexOf('|'))));
        }
    }
    table.resize(grid->size());
    table.show();
    QCoreApplication::processEvents();
    QPixmap canvas(table.viewport()->size());
    double maxMs = 0;
    for (auto _ : state) ScrollThrough(&table, canvas, maxMs);
    state.counters["slowest_frame_ms"] = maxMs;
}
BENCHMARK(BM_PaintTableWidget)->Unit(benchmark::kMillisecond);

void BM_RedrawAll(benchmark::State& state) {
    TForm2& window = *TheEditor().window;
    for (auto _ : state) window.Redraw_All();
}
BENCHMARK(BM_RedrawAll)->Unit(benchmark::kMicrosecond);

// The yardstick of the redraw: reading the same configuration from its text.
void BM_ReadAllUsersText(benchmark::State& state) {
    const std::string text = AllUsersText();
    T_Command_DEVICE d;
    for (auto _ : state) {
        LoadConfigText(d, text);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_ReadAllUsersText)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(new TravoStyle);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    QApplication::setFont(font);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
