// Speed of the image view (MP_RenderRGB48View) in its plain, gamma and
// show-limits modes on a 24 MP image at 1:1 and into a 1920 x 1280 view, and on
// a 1 MP image at 1:1; held against a memcpy of the 24 MP image (144 MB) in the
// same run and against QImage::scaled (fast) as the peer. Also the picker image
// of the curve type at 383 x 383, which is drawn on every drag step, and the
// comparison view of the compare dock against a copy of its output. The
// panorama viewer's projection from an 8000 x 4000 panorama at 1728 x 864 and
// 3456 x 1728 with one and all threads, beside the same view with every tile
// projected exactly and a copy of its output. And one frame of the variant
// browser with 512 variants of 160 x 107 at 1728 x 864.
#include "BenchEngine.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_CompareView.h"
#include "engine/pixels/MP_PanoramaView.h"
#include "engine/pixels/MP_PickerImage.h"
#include "engine/pixels/MP_ViewRender.h"
#include "views/HDRAlgorithmBrowser.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Size
{
    int w, h;
};
constexpr Size kLarge{6000, 4000};
constexpr Size kSmall{1224, 817};

const std::vector<uint16_t>& image(Size s)
{
    static std::vector<uint16_t> large, small;
    std::vector<uint16_t>& img = s.w == kLarge.w ? large : small;
    if (img.empty()) {
        img.resize(size_t(s.w) * size_t(s.h) * 3);
        for (size_t i = 0; i < img.size(); ++i)
            img[i] = uint16_t(i * 2654435761u >> 16);
    }
    return img;
}

void pixels(benchmark::State& state, size_t n) { state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n)); }

void BM_Memcpy_144MB(benchmark::State& state)
{
    const auto& src = image(kLarge);
    std::vector<uint16_t> dst(src.size(), 1);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(dst.data());
    }
    pixels(state, size_t(kLarge.w) * kLarge.h);
}

// range(0): 0 plain, 1 gamma, 2 show limits; range(1): 0 the 24 MP image at
// 1:1, 1 the 24 MP image into 1920 x 1280, 2 the 1 MP image at 1:1.
void BM_RenderRGB48View(benchmark::State& state)
{
    const int mode = int(state.range(0));
    const int shape = int(state.range(1));
    const Size source = shape == 2 ? kSmall : kLarge;
    const Size view = shape == 1 ? Size{1920, 1280} : source;
    const auto& src = image(source);
    std::vector<uint32_t> out(size_t(view.w) * size_t(view.h), 1);
    MP_UI_SetShowLimits(mode == 2);
    for (auto _ : state) {
        MP_RenderRGB48View(float(view.w), float(view.h), float(view.w), float(source.w), 0, 0, float(source.w),
                           float(source.h), src.data(), out.data(), mode == 1);
        benchmark::DoNotOptimize(out.data());
    }
    MP_UI_SetShowLimits(0);
    pixels(state, size_t(view.w) * view.h);
    static const char* modes[] = {"plain", "gamma", "limits"};
    static const char* shapes[] = {"24MP 1:1", "24MP to 1920x1280", "1MP 1:1"};
    state.SetLabel(std::string(modes[mode]) + ", " + shapes[shape]);
}

// The peer: a 16-bit RGB image scaled to the view with the fast transformation
// and converted to the display format (at 1:1 QImage::scaled would only share
// the image, so there the conversion alone is timed).
void BM_QImageScaledFast(benchmark::State& state)
{
    const int shape = int(state.range(0));
    const Size source = shape == 2 ? kSmall : kLarge;
    const Size view = shape == 1 ? Size{1920, 1280} : source;
    QImage img(source.w, source.h, QImage::Format_RGBX64);
    std::memset(img.bits(), 0x5A, size_t(img.sizeInBytes()));
    for (auto _ : state) {
        QImage shown = img.scaled(view.w, view.h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           .convertToFormat(QImage::Format_ARGB32);
        benchmark::DoNotOptimize(shown.constBits());
    }
    pixels(state, size_t(view.w) * view.h);
}

void BM_DrawPickerImageCurve(benchmark::State& state)
{
    const auto& src = image(kSmall);
    std::vector<uint32_t> out(383 * 383);
    std::vector<float> points(256, 0.0f);
    const float curve[12] = {0, 0, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.65f, 0.8f, 0.85f, 1, 1};
    std::memcpy(points.data(), curve, sizeof curve);
    for (auto _ : state) {
        MP_DrawPickerImage(kSmall.w, kSmall.h, src.data(), 383, 383, out.data(), points.data(), 0x2E00, 0x2E00,
                           0x2E00, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
        benchmark::DoNotOptimize(out.data());
    }
    pixels(state, 383 * 383);
}

// The second side of the comparison: the same size, other values.
const std::vector<uint16_t>& otherImage(Size s)
{
    static std::vector<uint16_t> large, small;
    std::vector<uint16_t>& img = s.w == kLarge.w ? large : small;
    if (img.empty()) {
        img.resize(size_t(s.w) * size_t(s.h) * 3);
        for (size_t i = 0; i < img.size(); ++i)
            img[i] = uint16_t((i + 7919u) * 2246822519u >> 16);
    }
    return img;
}

// range(0): 0 two 24 MP images into the 432 x 432 dock label, 1 two 1 MP
// images into 1920 x 1080; a diagonal line, gamma on one side and marking on,
// as on every mouse move over the dock.
void BM_RenderCompareView(benchmark::State& state)
{
    const bool large = state.range(0) == 0;
    const Size source = large ? kLarge : kSmall;
    const Size view = large ? Size{432, 432} : Size{1920, 1080};
    const auto& a = image(source);
    const auto& b = otherImage(source);
    std::vector<uint32_t> out(size_t(view.w) * size_t(view.h), 1);
    for (auto _ : state) {
        MP_RenderCompareView(view.w, view.h, out.data(), source.w, source.h, a.data(), b.data(), 1, 0, 0.3f, 0.0f,
                             0.6f, 1.0f, 0, 0.2f, 0.8f, 3, 1);
        benchmark::DoNotOptimize(out.data());
    }
    pixels(state, size_t(view.w) * view.h);
    state.SetLabel(large ? "2 x 24MP to 432x432" : "2 x 1MP to 1920x1080");
}

// The roofline of the comparison: copying its output buffer once.
void BM_CopyCompareOutput(benchmark::State& state)
{
    const bool large = state.range(0) == 0;
    const Size view = large ? Size{432, 432} : Size{1920, 1080};
    std::vector<uint32_t> src(size_t(view.w) * size_t(view.h), 3), dst(src.size(), 1);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(dst.data());
    }
    pixels(state, size_t(view.w) * view.h);
    state.SetLabel(large ? "432x432" : "1920x1080");
}

// ---- the panorama viewer's projection ----

constexpr Size kPanorama{8000, 4000};

const std::vector<uint16_t>& panorama()
{
    static std::vector<uint16_t> pano;
    if (pano.empty()) {
        pano.resize(size_t(kPanorama.w) * size_t(kPanorama.h) * 3);
        for (size_t i = 0; i < pano.size(); ++i)
            pano[i] = uint16_t(i * 2246822519u >> 16);
    }
    return pano;
}

Size panoramaView(int64_t shape) { return shape == 0 ? Size{1728, 864} : Size{3456, 1728}; }

// range(0): 0 the view 1728 x 864, 1 3456 x 1728; range(1): 0 one thread, 1
// all; range(2): 0 the tiles, 1 every tile exact. The viewer's start angles,
// a little above the horizon.
void BM_RenderPanoramaView(benchmark::State& state)
{
    const Size view = panoramaView(state.range(0));
    const int threads = state.range(1) == 0 ? 1 : benchAllThreads();
    const bool exact = state.range(2) == 1;
    const auto& pano = panorama();
    std::vector<uint32_t> out(size_t(view.w) * size_t(view.h), 1);
    benchStartEngine(threads);
    for (auto _ : state) {
        if (exact)
            MP_RenderPanoramaViewExact(-1.57f, 0.2f, 1.0f, view.w, view.h, view.w, kPanorama.w, kPanorama.h,
                                       pano.data(), out.data());
        else
            MP_RenderPanoramaView(-1.57f, 0.2f, 1.0f, view.w, view.h, view.w, kPanorama.w, kPanorama.h, pano.data(),
                                  out.data());
        benchmark::DoNotOptimize(out.data());
    }
    benchStartEngine(benchAllThreads());
    pixels(state, size_t(view.w) * view.h);
    state.SetLabel(std::to_string(view.w) + "x" + std::to_string(view.h) + ", " + std::to_string(threads) +
                   (threads == 1 ? " thread" : " threads") + (exact ? ", every tile exact" : ", tiles"));
}

// The roofline of the projection: copying its output once.
void BM_CopyPanoramaOutput(benchmark::State& state)
{
    const Size view = panoramaView(state.range(0));
    std::vector<uint32_t> src(size_t(view.w) * size_t(view.h), 3), dst(src.size(), 1);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(dst.data());
    }
    pixels(state, size_t(view.w) * view.h);
    state.SetLabel(std::to_string(view.w) + "x" + std::to_string(view.h));
}

// An offscreen application on a 1920 x 1080 screen, so the browser's view is
// 1728 x 864 as on a common desktop.
QApplication* BrowserBenchApp()
{
    static QTemporaryFile screens;
    static QApplication* app = nullptr;
    if (app)
        return app;
    if (screens.open()) {
        screens.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    return app;
}

// One frame of the variant browser over 512 grown variants of 160 x 107.
void BM_AlgorithmBrowserFrame(benchmark::State& state)
{
    BrowserBenchApp();
    constexpr int kCount = 512, kWidth = 160, kHeight = 107;
    std::vector<std::vector<uint8_t>> variants(kCount);
    HDRAlgorithmBrowser browser(nullptr);
    QStringList names;
    for (int i = 0; i < kCount; ++i) {
        variants[size_t(i)].assign(size_t(kWidth) * kHeight * 3, uint8_t(i * 37));
        browser.setVariant(variants[size_t(i)].data(), i, kWidth, kHeight);
        names << QString("Variante %1").arg(i);
    }
    browser.setVariantCount(kCount);
    browser.setVariantNames(names);
    for (int i = 0; i < 100; ++i)
        browser.calcView();
    for (auto _ : state)
        browser.calcView();
    pixels(state, size_t(browser.viewSize().width()) * size_t(browser.viewSize().height()));
    state.SetLabel(QString("%1x%2").arg(browser.viewSize().width()).arg(browser.viewSize().height()).toStdString());
}

} // namespace

BENCHMARK(BM_AlgorithmBrowserFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderCompareView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyCompareOutput)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Memcpy_144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderRGB48View)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_QImageScaledFast)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawPickerImageCurve)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderPanoramaView)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CopyPanoramaOutput)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv)
{
    MP_UI_Init(nullptr, int(std::thread::hardware_concurrency()), 1920, 1080);
    MP_UI_SetVerbose(0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
