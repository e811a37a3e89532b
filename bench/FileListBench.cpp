// The list of a save folder of 1,000 files (500 plain of 545 lines, 500 protected
// of 60 KB), offscreen: from "Открыть" to every row on screen, to every row read
// with the longest pause of the window on the way, and sorting all rows by a column.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "CryptoWriter.h"
#include "QtText.h"
#include "RichConfig.h"
#include "editor/MainForm.h"
#include "files/FileBytes.h"
#include "files/FileList.h"
#include "text/ConfigWriter.h"
#include "text/TextLines.h"
#include "widgets/HintHook.h"

using namespace travo;

namespace {

void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

struct Folder {
    QTemporaryDir dir;
    Folder() {
        TextLines lines;
        WriteConfig(test::RichConfig(), lines);
        const std::string plain = JoinLines(lines);
        test::CryptoFileRecipe recipe;
        recipe.keyText = "bench key";
        recipe.payload = std::string(60 * 1024 - 200, 'x');
        for (int i = 0; i < 500; ++i) {
            const QString n = QString::number(i).rightJustified(3, '0');
            WriteFile(dir.filePath("site-" + n + ".ini"), plain);
            recipe.alias = ("Obj " + n.toStdString() + "      ").substr(0, 10);
            recipe.ident = "00AABBCC0" + n.toStdString();
            WriteFile(dir.filePath("panel-" + n + ".cry"), test::MakeCryptoFile(recipe));
        }
    }
};

struct Editor {
    QTemporaryDir home;
    AppState state;
    std::unique_ptr<TForm2> window;
    Editor() {
        window = std::make_unique<TForm2>(state, QStringList{}, home.path());
        bool started = false;
        QObject::connect(window.get(), &TForm2::startupDone, [&] { started = true; });
        window->show();
        while (!started) QCoreApplication::processEvents();
    }
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

Editor& TheEditor() {
    static Editor editor;
    editor.state.settings.ListModeOpenSave = true;
    editor.state.settings.ListPathSave = PathFromQ(TheFolder().dir.path() + "/");
    return editor;
}

// "Открыть" in list mode until the window has painted the list with every row.
void BM_ListOnScreen(benchmark::State& state) {
    TForm2& w = *TheEditor().window;
    for (auto _ : state) {
        w.B_Open->click();
        w.repaint(); // the list on screen
        state.PauseTiming();
        if (w.ListFileConfig->topLevelItemCount() != 1000) state.SkipWithError("not 1000 rows");
        w.B_CancelOpenList->click();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListOnScreen)->Unit(benchmark::kMillisecond);

// From "Открыть" to the last row read, with the window's own event loop running.
// A probe timer fires whenever the loop is free; the longest gap between two of its
// firings is the longest the window could not answer.
void BM_ListComplete(benchmark::State& state) {
    TForm2& w = *TheEditor().window;
    double longestPause = 0;
    for (auto _ : state) {
        QElapsedTimer sincePoll;
        QTimer probe;
        probe.setInterval(0);
        double pause = 0;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            pause = std::max(pause, sincePoll.nsecsElapsed() / 1e6);
            sincePoll.restart();
        });
        w.B_Open->click();
        sincePoll.start();
        probe.start();
        while (w.TimerTestListConfig->isActive()) QCoreApplication::processEvents();
        probe.stop();
        state.PauseTiming();
        longestPause = std::max(longestPause, pause);
        w.B_CancelOpenList->click();
        state.ResumeTiming();
    }
    state.counters["longest_pause_ms"] = longestPause;
}
BENCHMARK(BM_ListComplete)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the first 100 bytes of every file of the folder, read once.
void BM_ReadHeadsOnce(benchmark::State& state) {
    const QDir folder(TheFolder().dir.path());
    const QStringList names = folder.entryList(QDir::Files);
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const QString& name : names) {
            const auto head = ReadFileBytes(PathFromQ(folder.filePath(name)), 100);
            bytes += head ? head->size() : 0;
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadHeadsOnce)->Unit(benchmark::kMillisecond);

void BM_SortByColumn(benchmark::State& state) {
    TForm2& w = *TheEditor().window;
    w.B_Open->click();
    w.TimerTestListConfig->stop();
    int column = 0;
    for (auto _ : state) w.FileList().ListFileConfigColumnClick(column++ % 4);
    w.B_CancelOpenList->click();
}
BENCHMARK(BM_SortByColumn)->Unit(benchmark::kMillisecond);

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
