// The texture kernels at 24 MP (6000 x 4000 RGB48) with 1 and all threads,
// against a 144 MB memcpy in the same run, at their defaults: the flag and
// the football motif (1024 x 768 8-bit pictures), the cubes (a 512 x 512
// sprite sheet), bubble tea, air and soap bubbles (six 128 x 128 RGB48
// bubbles), the photo mosaic and the theme mosaic (a 384 x 384 sheet), all
// from synthetic textures put into their slots.
#include "BenchKernelImage.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/pixels/MP_Textures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int W = 6000, H = 4000;

void putPicture(int slot, int w, int h)
{
    if (MP_UI_GetTextureData(slot))
        return;
    MP_UI_AllocTexture(slot, w, h, 3, 0);
    uint8_t* t = static_cast<uint8_t*>(MP_UI_GetTextureData(slot));
    for (size_t i = 0; i < size_t(w) * h * 3; ++i)
        t[i] = uint8_t((i * 2654435761u) >> 24);
}

void putDeep(int slot, int w, int h, bool sprite)
{
    if (MP_UI_GetTextureData(slot))
        return;
    MP_UI_AllocTexture(slot, w, h, 6, 0);
    uint16_t* t = static_cast<uint16_t*>(MP_UI_GetTextureData(slot));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int dx = x - w / 2, dy = y - h / 2;
                t[(size_t(y) * w + x) * 3 + c] = sprite ? uint16_t(43690)
                                                        : uint16_t(std::max(0, 65535 - (dx * dx + dy * dy) * 16));
            }
}

const char* const names[] = {"MP_calcPixelFlags",      "MP_calcPixelMotiv",       "MP_calcPixelCubify",
                             "MP_calcPixelBubble",     "MP_calcPixelAirBubbles",  "MP_calcPixelSoapBubbles",
                             "MP_calcPixelRiziMosaik", "MP_calcPixelThemeMosaik"};

std::unique_ptr<MP_Params> record(int k)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->previewscalingfactor = 1.0f;
    switch (k) {
    case 0:
    case 1:
        p->p[1][0] = 0.25f;
        p->p[2][1] = 100.0f;
        break;
    case 2:
        p->p[0][0] = 0.43f;
        p->p[2][0] = 0.125f;
        for (int i = 0; i < 6; ++i) {
            p->p[3][2 * i] = 0.2f * float(i);
            p->p[3][2 * i + 1] = 1.0f;
        }
        p->p[4][1] = 100.0f;
        break;
    case 3:
        p->p[0][0] = 0.25f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.65f;
        p->p[2][1] = 0.35f;
        p->p[3][1] = 100.0f;
        break;
    case 6: // photo mosaic: fineness 0.75, sections 0.56 (n 6), toning 0.5
        p->p[0][0] = 0.75f;
        p->p[1][0] = 0.56f;
        p->p[2][0] = 0.5f;
        p->p[3][1] = 100.0f;
        break;
    case 7: // theme mosaic: slot 540, fineness 0.75, toning 0.5
        p->p[1][0] = 0.75f;
        p->p[2][0] = 0.5f;
        p->p[3][1] = 100.0f;
        break;
    default:
        p->p[0][0] = 0.495f;
        p->p[1][0] = k == 4 ? 0.495f : 0.8f;
        p->p[2][0] = k == 4 ? 0.3f : 0.5f;
        p->p[3][0] = k == 4 ? 0.1f : 1.0f;
        p->p[4][0] = p->p[4][1] = 0.5f;
        p->p[5][1] = 100.0f;
        break;
    }
    return p;
}

// Args: kernel, threads (0 all).
void Overlay(benchmark::State& state)
{
    const int k = int(state.range(0));
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    putPicture(360, 1024, 768);
    putPicture(420, 1024, 768);
    putDeep(3, 512, 512, true);
    putDeep(540, 384, 384, false);
    for (int s = 40; s < 46; ++s)
        putDeep(s, 128, 128, false);
    std::vector<uint16_t>& img = benchImage(W, H);
    static std::vector<uint16_t> out(img.size());
    auto p = record(k);
    for (auto _ : state) {
        if (MP_CalcKernelByName(names[k], W, H, img.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(names[k]);
    if (k >= 6) {
        // Cells of max(5, trunc(size x f)) pixels; 20 n^2 or 180 tiles.
        const float f = k == 6 ? (1.0f - 0.75f) * 0.022f + 0.008f : (1.0f - 0.75f) * 0.026f + 0.004f;
        const int cw = std::max(5, int(float(W) * f)), ch = std::max(5, int(float(H) * f));
        state.counters["cells"] = double((W + cw - 1) / cw) * double((H + ch - 1) / ch);
        state.counters["tiles"] = k == 6 ? 20.0 * 6 * 6 : 180.0;
    }
    state.counters["MP/s"] = benchmark::Counter(double(W) * H * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}
} // namespace

BENCHMARK(benchMemcpy144MB)->Name("Memcpy144MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Overlay)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_MAIN();
