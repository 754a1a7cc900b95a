// The automatic recognition on a 1920 x 1080 screenshot: a program's window with a level of
// 20 x 30 cells of 32 pixels on a desktop, or of 8 x 10 cells in flat colours, whose grid takes
// the longest search. The whole --recognize command (reading the PNG
// file, the grid, the recognition with the tiles of the built-in, the drawn and the shipped
// skins) should stay within 200 ms;
// the grid and the recognition of the decoded picture are measured on their own too.

#include "Recog_/AutoGrid.h"
#include "Recog_/LevelRecognition.h"
#include "Recog_/PictureFile.h"
#include "Recog_/RecognizeCommand.h"

#include "Recog_/ForeignScreenshot.h"
#include "Recog_/SyntheticLevel.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <filesystem>
#include <sstream>

namespace {

using namespace lodrin;

// A program's window with the level drawn in the look at (300, 120) on a 1920 x 1080 desktop.
QImage Desktop(const std::vector<std::string>& level, test::TileLook look) {
    QImage desktop(1920, 1080, QImage::Format_RGB32);
    desktop.fill(QColor(58, 110, 165));
    QPainter painter(&desktop);
    painter.drawImage(QPoint(300, 120), test::ForeignScreenshot(level, look, 32));
    return desktop;
}

// The level of 20 x 30 cells with bevelled tiles; and a level of 8 x 10 flat tiles, whose
// few lines leave the grid to the search for a small board in a large picture.
const std::vector<std::string> LargeLevel = test::RandomLayout(20, 30, 2024);
const std::vector<std::string> SmallLevel = test::RandomLayout(8, 10, 7);

struct BenchPicture {
    std::string File;
    RgbPicture Decoded;
};

const BenchPicture& Picture(bool small) {
    const auto make = [](const std::vector<std::string>& level, test::TileLook look,
                         const char* name) {
        const QImage desktop = Desktop(level, look);
        const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
        desktop.save(QString::fromStdString(file.string()));
        return BenchPicture{file.string(), RgbPictureFromImage(desktop)};
    };
    static const BenchPicture large =
        make(LargeLevel, test::TileLook::Bevelled, "lodrin_auto_recog_bench.png");
    static const BenchPicture smallOne =
        make(SmallLevel, test::TileLook::GridLines, "lodrin_auto_recog_bench_small.png");
    return small ? smallOne : large;
}

// The whole command on the large level (state.range(0) == 0) or the small one.
void BM_RecognizeCommand(benchmark::State& state) {
    const bool small = state.range(0) != 0;
    const std::string& path = Picture(small).File;
    const std::vector<std::string>& level = small ? SmallLevel : LargeLevel;
    std::ostringstream firstOut, firstErr;
    if (RunRecognizeCommand(path, LODRIN_SKINS_DIR, firstOut, firstErr) != 0 ||
        firstOut.str().size() != level.size() * (level[0].size() + 1)) {
        state.SkipWithError("the screenshot's level was not recognised");
        return;
    }
    for (auto _ : state) {
        std::ostringstream out, err;
        benchmark::DoNotOptimize(RunRecognizeCommand(path, LODRIN_SKINS_DIR, out, err));
    }
}
BENCHMARK(BM_RecognizeCommand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AutoGrid(benchmark::State& state) {
    const RgbPicture& picture = Picture(state.range(0) != 0).Decoded;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindAutoGrid(picture));
    }
}
BENCHMARK(BM_AutoGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RecognizeLevel(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            RecognizeLevel(Picture(false).Decoded, std::vector<ReferenceTile>()));
    }
}
BENCHMARK(BM_RecognizeLevel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
