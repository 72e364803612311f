// Loading and preparing a 24 MP picture of each main kind (8-bit JPEG, 16-bit
// TIFF, float EXR), and the bitmap-to-RGB48 conversion on its own.
#include "BenchQuietStdout.h"
#include "model/exposure/CExposure.h"
#include "model/exposure/FiBitmapToRGB48.h"
#include "model/exposure/ImageFiles.h"
#include "model/exposure/ImageHeaderCheck.h"
#include "engine/core/MP_State.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <vector>

namespace {
// 24 megapixels per image, used both for the files and for the MP/s counters.
constexpr int W = 6000;
constexpr int H = 4000;

// Starts the engine, then writes one synthetic 24 MP picture per kind into a temporary directory.
// Qt removes that directory, with the files, when the object is destroyed.
struct Files
{
    QTemporaryDir dir;
    QString jpeg, tiff, exr;
    Files()
    {
        MP_UI_Init("", QThread::idealThreadCount(), 1920, 1080);
        jpeg = dir.filePath("p.jpg");
        tiff = dir.filePath("p.tif");
        exr = dir.filePath("p.exr");
        FIBITMAP* rgb16 = FreeImage_AllocateT(FIT_RGB16, W, H);
        FIBITMAP* rgbf = FreeImage_AllocateT(FIT_RGBF, W, H);
        for (int y = 0; y < H; ++y) {
            auto* a = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(rgb16, y));
            auto* b = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(rgbf, y));
            for (int x = 0; x < W; ++x) {
                // The green channel is v XOR 0x5555 and blue is 65535 - v, so the three channels
                // differ.
                const uint16_t v = uint16_t((x * 7 + y * 13) & 0xFFFF);
                a[x] = {v, uint16_t(v ^ 0x5555), uint16_t(65535 - v)};
                // Red in the float image runs from 0 to just under 4, so the EXR holds values
                // above 1.
                b[x] = {float(x) / W * 4.0f, float(y) / H, 0.5f};
            }
        }
        // The JPEG is written from a 24-bit copy of the 16-bit bitmap, so all three files share
        // one pattern.
        FIBITMAP* rgb8 = FreeImage_ConvertTo24Bits(rgb16);
        SaveFIBitmap(FIF_JPEG, rgb8, jpeg, JPEG_QUALITYGOOD);
        SaveFIBitmap(FIF_TIFF, rgb16, tiff, TIFF_NONE);
        SaveFIBitmap(FIF_EXR, rgbf, exr, EXR_FLOAT);
        for (FIBITMAP* b : {rgb8, rgb16, rgbf})
            FreeImage_Unload(b);
    }
};

// A function-local static, so the files are written only once, on the first call from any
// benchmark, and removed at program exit.
Files& files()
{
    static Files f;
    return f;
}

const QString& fileFor(int kind)
{
    Files& f = files();
    // Kind 0 is JPEG, 1 is TIFF, and any other value is EXR.
    return kind == 0 ? f.jpeg : (kind == 1 ? f.tiff : f.exr);
}

const char* nameOf(int kind) { return kind == 0 ? "jpeg8" : (kind == 1 ? "tiff16" : "exrfloat"); }

// Load through FreeImage, then the exposure's preparation (conversion, preview).
void BM_LoadAndPrepare(benchmark::State& state)
{
    const QString& path = fileFor(int(state.range(0)));
    state.SetLabel(nameOf(int(state.range(0))));
    {
        // Output is muted only while the loop runs; counters and labels are set after it.
        QuietStdout quiet;
        for (auto _ : state) {
            // Each iteration includes the file load, a fresh CExposure, LoadFile and Prepare, so
            // all of them are inside the timing.
            FIBITMAP* b = LoadImageToFiBitmap(path, nullptr);
            CExposure e;
            e.LoadFile(path, b);
            benchmark::DoNotOptimize(e.Prepare(b, -1.0f));
        }
    }
    state.counters["MP/s"] = benchmark::Counter(double(W) * H / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoadAndPrepare)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The conversion alone, on one thread and banded.
void BM_FiBitmapToRGB48(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const bool banded = state.range(1) != 0;
    state.SetLabel(std::string(nameOf(kind)) + (banded ? " banded" : " single"));
    // The bitmap is loaded once, before the loop, so only the conversion is timed.
    FIBITMAP* b = LoadImageToFiBitmap(fileFor(kind), nullptr);
    std::vector<uint16_t> out(size_t(W) * H * 3);
    {
        QuietStdout quiet;
        for (auto _ : state)
            benchmark::DoNotOptimize(FiBitmapToRGB48(b, out.data(), banded));
    }
    FreeImage_Unload(b);
    state.counters["MP/s"] = benchmark::Counter(double(W) * H / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
// 3 kinds × {single, banded} gives six runs.
BENCHMARK(BM_FiBitmapToRGB48)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The checks of a file's header before its load (goal: at most 1 ms on 24 MP).
void BM_HeaderCheck(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const QString& path = fileFor(kind);
    state.SetLabel(nameOf(kind));
    // The format is detected once, outside the loop, so only the header check itself is timed.
    const FREE_IMAGE_FORMAT format = DetectReadableFormat(path);
    QString reason;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeclaredPictureFits(format, path, 0, &reason));
    }
}
// Reported in microseconds, since a header check is far shorter than a load.
BENCHMARK(BM_HeaderCheck)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The 16-bit TIFF loaded as before the header checks: FreeImage straight away.
void BM_TiffLoadUnchecked(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(fileFor(1));
    for (auto _ : state) {
        // FreeImage is called directly, with no checks, as the baseline for the checked loader
        // below.
        FIBITMAP* b = FreeImage_Load(FIF_TIFF, path.constData(), 0);
        benchmark::DoNotOptimize(b);
        FreeImage_Unload(b);
    }
}
BENCHMARK(BM_TiffLoadUnchecked)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same file through the loader with its checks.
void BM_TiffLoadChecked(benchmark::State& state)
{
    const QString& path = fileFor(1);
    for (auto _ : state) {
        // The same TIFF through LoadFIBitmap; the gap to the unchecked run is the cost of the
        // checks.
        FIBITMAP* b = LoadFIBitmap(FIF_TIFF, path, 0);
        benchmark::DoNotOptimize(b);
        FreeImage_Unload(b);
    }
}
BENCHMARK(BM_TiffLoadChecked)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
