// The main road's costs: opening a 24 MP 16-bit TIFF until its processed
// result is shown (the factory preset's stack on the full image), and the
// display end of a run (the copy into the result buffer and
// CPostProcessing::resultPixmap to the shown pixmap) at 24 MP and 1 MP,
// against a memcpy of the same 16-bit image in the same run.
#include "BenchEngine.h"
#include "BenchOffscreenApp.h"

#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/CProgramState.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
constexpr int kWidth24 = 6000;
constexpr int kHeight24 = 4000;
constexpr int kWidth1 = 1200;
constexpr int kHeight1 = 833;

std::vector<uint16_t> RoadImage(int w, int h)
{
    std::vector<uint16_t> pixels(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pixels[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t((x * 37 + y * 61 + c * 9001) % 60000 + 1000);
    return pixels;
}

// A 16-bit RGB TIFF of the size, written once per run.
QString RoadTiff(const QString& folder)
{
    const QString path = folder + "/road24.tif";
    if (QFile::exists(path))
        return path;
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth24, kHeight24);
    for (int y = 0; y < kHeight24; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < kWidth24; ++x)
            line[x] = FIRGB16{WORD((x * 11 + y * 3) % 65535), WORD((x * 5 + y * 7) % 65535), WORD((x + y) % 65535)};
    }
    FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
    return path;
}

void BM_OpenTiff24MPToShownResult(benchmark::State& state)
{
    QTemporaryDir files;
    const QString path = RoadTiff(files.path());
    CProgramState::Instance()->m_bPreviewMode = false;
    // Each iteration replaces the open image without the save question.
    MP_UI_SetAskSaveProject(0);
    {
        QuietStdout quiet;
        HDRMainWindow window(0, QString(), "bench");
        window.show();
        for (auto _ : state)
            window.loadExposureLatitude({path}, true);
    }
    CProgramState::Instance()->m_bPreviewMode = true;
}

// "what" 0: memcpy of the image; 1: copy into the result buffer; 2: that
// copy and the result pixmap.
void BM_DisplayEnd(benchmark::State& state)
{
    const bool large = state.range(0) != 0;
    const int w = large ? kWidth24 : kWidth1;
    const int h = large ? kHeight24 : kHeight1;
    const std::vector<uint16_t> source = RoadImage(w, h);
    std::vector<uint16_t> target(source.size());
    CPostProcessing::prepareResultBuffer(source.data(), w, h, w, h, false);
    for (auto _ : state) {
        switch (state.range(1)) {
        case 0: std::memcpy(target.data(), source.data(), source.size() * 2); break;
        case 1: CPostProcessing::prepareResultBuffer(source.data(), w, h, w, h, false); break;
        default:
            CPostProcessing::prepareResultBuffer(source.data(), w, h, w, h, false);
            benchmark::DoNotOptimize(CPostProcessing::resultPixmap(true, false));
            break;
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size() * 2));
}
} // namespace

BENCHMARK(BM_OpenTiff24MPToShownResult)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DisplayEnd)
    ->ArgNames({"24MP", "what"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
