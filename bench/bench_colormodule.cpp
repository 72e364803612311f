// The colour module's calculation: MP_UI_CalcCMEffects with 1 and 6 layers
// at 1 MP and 24 MP beside a memcpy of the same image (the pass is one table
// look-up per pixel; each layer also builds its 2,097,152-cell table), the
// table build alone, the cube table of the engine's start, and OpenCV's
// RGB-to-HSV conversion of a float image of the same size where OpenCV is
// installed. The widgets: one selection-image render of a layer's wheel at
// the largest size (a 3840-pixel screen), which runs on every mouse move of a
// drag with real-time update, and the image view's update with bits 0x01,
// 0x02 and 0x40 for a 1 MP result in the dialog over the main window.
#include "BenchEngine.h"

#include "colormodule/CColorControls.h"
#include "colormodule/CColorImage.h"
#include "colormodule/CColorLayer.h"
#include "colormodule/CColorModule.h"
#include "colormodule/CImage.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/CProgramState.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "engine/kernels/colormodule/MP_ColorModule.h"
#include "engine/steps/MP_ColorModuleTables.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#ifdef ZR_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

struct CMBenchSize
{
    int w, h;
};
// Index 0 is 1000 x 1000 (1 MP) and index 1 is 6000 x 4000 (24 MP). Each benchmark's range(0)
// indexes this array, and cmPhoto keeps one image per index in images[2], so the two arrays must
// stay the same length.
constexpr CMBenchSize cmSizes[] = {{1000, 1000}, {6000, 4000}};

// Smooth hue and saturation sweeps with fine noise: every layer finds pixels.
const std::vector<uint16_t>& cmPhoto(int index)
{
    // Each image is built on first use and kept for the rest of the process. The 24 MP one is
    // 72,000,000 values (144 MB), so it is generated once and shared by the copy, the engine and
    // the OpenCV runs.
    static std::vector<uint16_t> images[2];
    std::vector<uint16_t>& px = images[index];
    if (px.empty()) {
        const CMBenchSize s = cmSizes[index];
        px.resize(size_t(s.w) * s.h * 3);
        // The fixed seed gives the same pattern in every run, which keeps results comparable
        // between runs.
        uint32_t seed = 7u;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                seed = seed * 1664525u + 1013904223u;
                // The top 8 bits of the state scale to a noise in 0 .. 0.04, which only red gets.
                // For example, seed >> 24 = 255 gives 0.04.
                const float noise = float(seed >> 24) / 255.0f * 0.04f;
                const float fx = float(x) / float(s.w), fy = float(y) / float(s.h);
                // Red peaks at 0.5 + 0.45 + 0.04 = 0.99, and fmin still caps it at 1 before
                // scaling. Green and blue stay within 0.05 .. 0.95, so their products with 65535
                // fit a uint16_t.
                const float r = 0.5f + 0.45f * std::sin(6.2831855f * fx) + noise;
                const float g = 0.5f + 0.45f * std::sin(6.2831855f * (fx + fy * 0.3f) + 2.1f);
                const float b = 0.5f + 0.45f * std::cos(6.2831855f * fy);
                uint16_t* p = px.data() + (size_t(y) * s.w + x) * 3;
                p[0] = uint16_t(std::fmin(1.0f, r) * 65535.0f);
                p[1] = uint16_t(g * 65535.0f);
                p[2] = uint16_t(b * 65535.0f);
            }
    }
    return px;
}

// Only the first `layers` slots are filled; the rest are left as default-constructed. Layer l
// selects hues l/6 .. l/6 + 0.12 and moves them to l/6 + 0.2. For example, layer 2 takes 0.333 ..
// 0.453 to 0.533, so six layers cover the whole hue circle.
MP_CMParams cmBenchLayers(int layers, const uint16_t* src, uint16_t* dst, CMBenchSize s)
{
    MP_CMParams p;
    p.width = uint32_t(s.w);
    p.height = uint32_t(s.h);
    // The record only points at src and dst, so both must outlive every call that uses it.
    p.source = src;
    p.destination = dst;
    for (int l = 0; l < layers; ++l) {
        p.active[l] = 1;
        p.hueMin[l] = float(l) / 6.0f;
        p.hueMax[l] = float(l) / 6.0f + 0.12f;
        p.satMin[l] = 0.2f;
        p.satMax[l] = 0.9f;
        p.srcValue[l] = 0.6f;
        p.softness[l] = 0.5f;
        p.dstHue[l] = float(l) / 6.0f + 0.2f;
        p.dstSat[l] = 0.6f;
        p.dstValue[l] = 0.7f;
        p.dstSatContrast[l] = 0.4f;
        p.dstValContrast[l] = 0.6f;
    }
    return p;
}

void cmSetPixels(benchmark::State& state, CMBenchSize s)
{
    // Items are pixels, so items/s is a pixel rate comparable across the copy, the engine and
    // OpenCV. The MP counter (1 or 24) tells the sizes apart in the report.
    state.SetItemsProcessed(int64_t(state.iterations()) * s.w * s.h);
    state.counters["MP"] = double(s.w) * s.h / 1e6;
}

} // namespace

static void BM_CopyRGB48(benchmark::State& state)
{
    const CMBenchSize s = cmSizes[state.range(0)];
    const std::vector<uint16_t>& src = cmPhoto(int(state.range(0)));
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        // This memcpy of the same cached image is the floor that the one-look-up-per-pixel pass is
        // compared against.
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    cmSetPixels(state, s);
}
BENCHMARK(BM_CopyRGB48)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arguments: size (0: 1 MP, 1: 24 MP), layers, threads (0: all).
static void BM_CalcCMEffects(benchmark::State& state)
{
    // A range(2) of 0 means all threads. Only {1, 1, 1} runs on a single thread: 24 MP with one
    // layer, to set against the {1, 1, 0} all-thread run.
    benchStartEngine(state.range(2) > 0 ? int(state.range(2)) : benchAllThreads());
    // Verbose output is turned off after the start, so the timed loop prints nothing.
    MP_UI_SetVerbose(0);
    const CMBenchSize s = cmSizes[state.range(0)];
    const std::vector<uint16_t>& src = cmPhoto(int(state.range(0)));
    std::vector<uint16_t> dst(src.size());
    const MP_CMParams p = cmBenchLayers(int(state.range(1)), src.data(), dst.data(), s);
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_UI_CalcCMEffects(&p));
    cmSetPixels(state, s);
    state.counters["layers"] = double(state.range(1));
}
BENCHMARK(BM_CalcCMEffects)
    ->Args({0, 1, 0})
    ->Args({0, 6, 0})
    ->Args({1, 1, 0})
    ->Args({1, 6, 0})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

static void BM_CreateRGBTable(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    // The value table is built once outside the loop; only the RGB table build with fixed
    // arguments is timed.
    MP_CM_CreateValueTable(0.6f);
    for (auto _ : state) {
        MP_CM_CreateRGBTable(0.9f, 0.15f, 0.2f, 0.9f, 0.6f, 0.5f, 0);
        // Reading one cell of the global table keeps the build from being discarded as unused.
        benchmark::DoNotOptimize(MP_CM_RGBTable[12345]);
    }
}
BENCHMARK(BM_CreateRGBTable)->Unit(benchmark::kMillisecond)->UseRealTime();

// The cube table of the engine's start, beside the whole start of the engine.
static void BM_InitHSVTable(benchmark::State& state)
{
    for (auto _ : state) {
        // No engine is started here. The table build runs alone, so BM_EngineStart below shows
        // what the rest of the start adds.
        MP_CM_InitHSVTable();
        benchmark::DoNotOptimize(MP_CM_HSVTable[3 * 12345]);
    }
}
BENCHMARK(BM_InitHSVTable)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_EngineStart(benchmark::State& state)
{
    for (auto _ : state) {
        QuietStdout quiet;
        // Each iteration is a full engine start. QuietStdout's scope hides its start-up lines only
        // for that iteration.
        MP_UI_Init(nullptr, benchAllThreads(), 1920, 1080);
    }
}
BENCHMARK(BM_EngineStart)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef ZR_BENCH_OPENCV
static void BM_RGBToHSVOpenCV(benchmark::State& state)
{
    const CMBenchSize s = cmSizes[state.range(0)];
    const std::vector<uint16_t>& src = cmPhoto(int(state.range(0)));
    // The Mat wraps the cached image without copying it and is only read, through convertTo.
    cv::Mat img16(s.h, s.w, CV_16UC3, const_cast<uint16_t*>(src.data()));
    cv::Mat rgb;
    // The conversion to float in 0 .. 1 happens once outside the loop, so only cvtColor is timed.
    img16.convertTo(rgb, CV_32FC3, 1.0 / 65535.0);
    cv::Mat hsv;
    // OpenCV gets the same thread count as the engine runs, so the two are compared on equal
    // terms.
    cv::setNumThreads(benchAllThreads());
    for (auto _ : state) {
        cv::cvtColor(rgb, hsv, cv::COLOR_RGB2HSV);
        benchmark::ClobberMemory();
    }
    cmSetPixels(state, s);
}
BENCHMARK(BM_RGBToHSVOpenCV)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

namespace {
// A single QApplication on the offscreen platform serves the whole process. argc and argv are
// static because QApplication keeps references to them for its lifetime. Later calls set the
// variable again, but only the first construction reads it.
QApplication* cmBenchApp()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return app;
}
} // namespace

static void BM_WheelRender3840(benchmark::State& state)
{
    cmBenchApp();
    {
        QuietStdout quiet;
        MP_UI_Release();
        // The engine is restarted with a 3840 x 2160 screen so the wheel renders at its largest
        // size. It is restarted at 1920 x 1080 at the end, so later benchmarks see the usual
        // screen.
        MP_UI_Init(nullptr, benchAllThreads(), 3840, 2160);
    }
    MP_UI_SetVerbose(0);
    {
        QuietStdout quiet;
        CColorModule dialog(nullptr);
        dialog.LayerList()->OnAddLayer();
        ColorModule::CColorLayer* layer = dialog.LayerList()->Layers().last();
        layer->Settings().m_bActive = true;
        ColorModule::CColorImage* wheel = layer->ColorWheel();
        wheel->UpdateImage(); // the shared pictures and buffer
        // The side counter records the wheel's actual width in the report.
        state.counters["side"] = double(wheel->width());
        for (auto _ : state) {
            // Alternating the softness between 0.3 and 0.5 gives every render changed settings, as
            // each mouse move of a drag does.
            layer->Settings().m_fSrcSoftness = layer->Settings().m_fSrcSoftness > 0.4f ? 0.3f : 0.5f;
            benchmark::DoNotOptimize(wheel->UpdateImage());
        }
    }
    {
        QuietStdout quiet;
        MP_UI_Init(nullptr, benchAllThreads(), 1920, 1080);
    }
}
BENCHMARK(BM_WheelRender3840)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arguments: the update flags.
static void BM_ImageViewUpdate1MP(benchmark::State& state)
{
    cmBenchApp();
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    QTemporaryDir home;
    // A temporary HOME gives the main window a fresh folder for its files. The folder is created
    // before the window is built.
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.path() + "/ZavaveRudiz 1");
    const QString saved = QDir::currentPath();
    // The current directory moves to ../bin beside the executable while the window lives. It is
    // restored once the window and dialog are destroyed.
    QDir::setCurrent(QCoreApplication::applicationDirPath() + "/../bin");
    const QString path = home.path() + "/view.png";
    // A 1000 x 1000 hue and saturation sweep is saved and loaded as the photo, so the result image
    // is 1 MP.
    QImage photo(1000, 1000, QImage::Format_RGB888);
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1000; ++x)
            photo.setPixelColor(x, y, QColor::fromHsvF(float(x) / 1000.0f, float(y) / 1000.0f, 0.9f));
    photo.save(path);
    {
        QuietStdout quiet;
        HDRMainWindow window(0, QString(), "bench");
        window.show();
        window.loadExposureLatitude({path}, true);
        CColorModule dialog(&window);
        dialog.show();
        dialog.LayerList()->OnAddLayer();
        ColorModule::CColorLayer* layer = dialog.LayerList()->Layers().last();
        layer->Settings().m_bActive = true;
        layer->Settings().m_bShowModifiedMask = true;
        // One update with all eight low bits set brings the view up to date before timing starts.
        dialog.OnUpdate(0xFF);
        const uint flags = uint(state.range(0));
        for (auto _ : state) {
            // A changed destination misses both caches, as a slider edit does.
            layer->Settings().m_fDstHue = layer->Settings().m_fDstHue > 0.5f ? 0.2f : 0.7f;
            dialog.ImageView()->Update(flags);
        }
        int w = 0, h = 0;
        // The MP counter comes from the main window's actual result, which should be 1.
        window.getResultImage(w, h);
        state.counters["MP"] = double(w) * h / 1e6;
    }
    QDir::setCurrent(saved);
}
// 0x43 is 0x01 | 0x02 | 0x40, the three bits together in one update.
BENCHMARK(BM_ImageViewUpdate1MP)->Arg(0x01)->Arg(0x02)->Arg(0x40)->Arg(0x43)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
