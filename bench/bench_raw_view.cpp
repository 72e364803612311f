// The large RAW preview's display path for a 24 MP development: ShowBuffer
// (RGB48 to ARGB32 and the pixmap), DrawImage into a 2000 x 1300 image area
// with and without the display gamma pass, and a whole paint of the view
// fitted and at 100 % (every pointer move repaints). Held against a banded
// copy of the 24 MP RGB48 image (144 MB) in the same run as the roofline.
#include "BandedCopy.h"
#include "BenchOffscreenApp.h"

#include "raw/CRawModuleImage.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {
constexpr int kRawViewWidth = 6000;
constexpr int kRawViewHeight = 4000;

std::vector<uint16_t>& RawViewResult()
{
    static std::vector<uint16_t> result;
    if (result.empty()) {
        result.resize(size_t(kRawViewWidth) * kRawViewHeight * 3);
        for (size_t i = 0; i < result.size(); ++i)
            result[i] = uint16_t(i * 2654435761u >> 16);
    }
    return result;
}

// A view with a 2000 x 1300 image area showing the 24 MP result, painted once
// so that its canvas and overlay exist. Without a window: no grid, no lock.
// It lives until the process ends (after the application object).
CRawModuleImage& RawView()
{
    static CRawModuleImage* view = nullptr;
    if (!view) {
        view = new CRawModuleImage(nullptr);
        view->resize(2006, 1306);
        view->ShowBuffer({RawViewResult().data(), QSize(kRawViewWidth, kRawViewHeight)});
        view->grab();
    }
    return *view;
}

void RawViewPixels(benchmark::State& state, int64_t count)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
}

void BM_CopyRoofline_24MP(benchmark::State& state)
{
    const std::vector<uint16_t>& source = RawViewResult();
    std::vector<uint16_t> copy(source.size(), 1);
    for (auto _ : state) {
        bandedCopy(source.data(), copy.data(), kRawViewWidth, kRawViewHeight, MP_UI_GetThreadCount());
        benchmark::DoNotOptimize(copy.data());
    }
    RawViewPixels(state, int64_t(kRawViewWidth) * kRawViewHeight);
}
BENCHMARK(BM_CopyRoofline_24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowBuffer_24MP(benchmark::State& state)
{
    CRawModuleImage& view = RawView();
    const SRawModuleBufferDesc desc{RawViewResult().data(), QSize(kRawViewWidth, kRawViewHeight)};
    for (auto _ : state) {
        view.ShowBuffer(desc);
        benchmark::DoNotOptimize(view.pixmap().cacheKey());
    }
    RawViewPixels(state, int64_t(kRawViewWidth) * kRawViewHeight);
}
BENCHMARK(BM_ShowBuffer_24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg 0: brightness at the middle (no gamma pass); 1: the brightest setting.
void BM_DrawImage_2000x1300(benchmark::State& state)
{
    CRawModuleImage& view = RawView();
    view.SetZoom(1.0f);
    view.SetBrightness(state.range(0) ? 1.0f : 0.5f);
    view.UpdateImageRect();
    for (auto _ : state) {
        QPainter painter(&view.m_Canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        view.DrawImage(painter);
    }
    view.SetBrightness(0.5f);
    RawViewPixels(state, int64_t(view.m_Overlay.width()) * view.m_Overlay.height());
}
BENCHMARK(BM_DrawImage_2000x1300)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The view's paint event into a window-sized image, as a backing store gets
// it. Arg 0: fitted; 1: 100 % around the centre.
void BM_Paint(benchmark::State& state)
{
    CRawModuleImage& view = RawView();
    if (state.range(0))
        view.ZoomTo(QPointF(0.5, 0.5), 1.0f);
    else
        view.SetZoom(1.0f);
    QImage backingStore(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        view.render(&backingStore);
    view.SetZoom(1.0f);
    RawViewPixels(state, int64_t(view.width()) * view.height());
}
BENCHMARK(BM_Paint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
