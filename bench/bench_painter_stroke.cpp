// One pointer move of a paint stroke at 24 MP, as the painter runs it: the
// brush footprint at the pointer, the 1414 x 1414 preview colouring, the dab
// into the mask and the recalculation of the square around the brush, with
// the Expose effect active under the mask. The brush is the paint settings'
// default brush at a size of 0.1. Painting stays live at 30 moves a second
// while one move takes at most 33 ms. Beside it, the colour wheel picture.
#include "BenchEngine.h"

#include "engine/kernels/colormodule/MP_SPBrush.h"
#include "engine/kernels/colormodule/MP_SPEffects.h"
#include "engine/kernels/colormodule/MP_SPMaskEngine.h"
#include "selectivepainter/CSePa_PaintParam.h"
#include "selectivepainter/SePa_ColorWheelImage.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <algorithm>
#include <vector>

namespace {
constexpr int kStrokeW = 6000;
constexpr int kStrokeH = 4000;

struct StrokeScene
{
    std::vector<uint16_t> series = std::vector<uint16_t>(size_t(kStrokeW) * kStrokeH * 3);
    std::vector<uint16_t> source = std::vector<uint16_t>(series.size());
    std::vector<uint16_t> result = std::vector<uint16_t>(series.size());
    std::vector<uint16_t> mask = std::vector<uint16_t>(size_t(kStrokeW) * kStrokeH, 0);
    std::vector<uint32_t> preview = std::vector<uint32_t>(size_t(MP_SPBRUSH_SIZE) * MP_SPBRUSH_SIZE);
    SSePa_EffectJob job;
    SSePa_Brush brush;
    StrokeScene()
    {
        for (int y = 0; y < kStrokeH; ++y)
            for (int x = 0; x < kStrokeW; ++x) {
                uint16_t* p = series.data() + (size_t(y) * kStrokeW + size_t(x)) * 3;
                p[0] = uint16_t((x * 11) & 0xffff);
                p[1] = uint16_t(((x / 64 + y / 64) % 2) * 40000 + 5000);
                p[2] = uint16_t((y * 13) & 0xffff);
            }
        source = series;
        result = series;
        job.imageWidth = job.maskWidth = kStrokeW;
        job.imageHeight = job.maskHeight = kStrokeH;
        job.seriesImage = series.data();
        job.sourceImage = source.data();
        job.resultImage = result.data();
        for (int& slot : job.textureSlot)
            slot = -1;
        job.effectMask[MP_SP_EXPOSE] = mask.data();
        job.effectActive[MP_SP_EXPOSE] = 1;
        job.effectAmount[MP_SP_EXPOSE] = 1.0f;
        CSePa_PaintParam param = CSePa_PaintParam::sForIndex(0);
        param.m_fSize = 0.1f;
        brush = param.GetBrush();
    }
};
} // namespace

static void BM_PainterStrokeMove24MP(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    static StrokeScene s;
    int x = 1000;
    const int y = 2000;
    for (auto _ : state) {
        x = x >= 5000 ? 1000 : x + 5;
        MP_UI_CalcSPBrush(s.brush.brushType, x, y, kStrokeW, kStrokeH, s.source.data(), s.brush.relativeSize,
                          s.brush.opacity, s.brush.edge, s.brush.softness);
        MP_MT_ColorizeGrey16ToARGB32(MP_SPBRUSH_SIZE, MP_SPBRUSH_SIZE, 0, 0, MP_SPBRUSH_SIZE, MP_SPBRUSH_SIZE,
                                     MP_SPBRUSH_SIZE, MP_SPBRUSH_SIZE, MP_UI_GetSPBrushBuffer(), s.preview.data(), 1,
                                     0.25f, 255, 64, 64);
        MP_UI_ApplySPBrushAdd(x, y, kStrokeW, kStrokeH, s.mask.data());
        s.job.brushX = x;
        s.job.brushY = y;
        s.job.brushRadius = s.brush.relativeSize;
        benchmark::DoNotOptimize(MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_EFFECTS));
    }
    state.counters["brush_px"] = s.brush.sizePixels;
}
BENCHMARK(BM_PainterStrokeMove24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// The colour wheel's smooth picture at 400 x 400, drawn point by point with a
// painter and written pixel by pixel (the two give the same image).
static void BM_ColorWheelPoints400(benchmark::State& state)
{
    QImage image(400, 400, QImage::Format_ARGB32);
    for (auto _ : state) {
        image.fill(0);
        SePa_DrawColorWheelPoints(image, QPoint(200, 200), 184, false);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ColorWheelPoints400)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_ColorWheelPixels400(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    std::vector<uint32_t> pixels(400 * 400);
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), 0u);
        SePa_DrawColorWheelPixels(pixels.data(), 400, QPoint(200, 200), 184, false);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_ColorWheelPixels400)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
