// Blend pass with area masks and colour-lattice application over a
// 6000 x 4000 RGB48 image, beside a plain copy of that image as the roofline.
#include "engine/steps/MP_Blend.h"
#include "engine/steps/MP_ColorLattice.h"
#include "engine/core/MP_State.h"

#include <QThread>

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {
constexpr int W = 6000;
constexpr int H = 4000;
// Three 16-bit samples per pixel: 6000 × 4000 × 3 = 72,000,000 samples, 144,000,000 bytes per
// image.
constexpr size_t samples = size_t(W) * H * 3;

// A fixed seed gives the same image on every run; each sample keeps the low 16 bits of one
// Mersenne Twister draw.
std::vector<uint16_t> randomImage(unsigned seed)
{
    std::vector<uint16_t> im(samples);
    std::mt19937 rng(seed);
    for (uint16_t& v : im)
        v = uint16_t(rng() & 0xffff);
    return im;
}

// The engine is started only on the first call. Verbosity is set to 0 on every call, so each
// benchmark starts quiet even if something re-enabled it.
void startEngine()
{
    static bool started = false;
    if (!started)
        MP_UI_Init(nullptr, QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    started = true;
}

void setPixels(benchmark::State& state)
{
    // An iteration-invariant rate is multiplied by the iteration count and divided by the elapsed
    // time, so MP/s = 24 × iterations / seconds.
    state.counters["MP/s"] =
        benchmark::Counter(double(W) * H * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_CopyRGB48(benchmark::State& state)
{
    // The image is built before the timed loop. ClobberMemory makes the compiler treat the copied
    // bytes as observed, so the copy is not dropped.
    const std::vector<uint16_t> src = randomImage(1);
    std::vector<uint16_t> dst(samples);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), samples * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    setPixels(state);
}

void BM_BlendPassFourMasks(benchmark::State& state)
{
    startEngine();
    const std::vector<uint16_t> src = randomImage(1);
    const std::vector<uint16_t> eff = randomImage(2);
    std::vector<uint16_t> dst(samples);
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    // The registered argument, 0 or 12, goes into slot [6][0]; rows 6 and 7 are the two indices
    // passed to MP_calcBlendPass below.
    p.p[6][0] = float(state.range(0));
    p.p[6][1] = 70.0f;
    // The four sets of eight floats are copied one after another into p.p[7], filling slots 0 to
    // 31.
    const float sets[4][8] = {{1, 0.2f, 0.3f, 0.3f, 0.7f, 0.9f, 0.4f, 0.6f},
                              {1, 0.3f, 0.2f, 0.8f, 0.1f, 0.6f, 0.7f, 0.3f},
                              {2, 0.1f, 0.1f, 0.5f, 0.2f, 0.5f, 0.45f, 0.6f},
                              {1, 0.1f, 0.4f, 0.1f, 0.9f, 1.0f, 0.1f, 0.5f}};
    for (int i = 0; i < 4; ++i)
        std::memcpy(p.p[7] + 8 * i, sets[i], sizeof sets[i]);
    p.geometry_needed = 4;
    MP_BlendImages im;
    im.source = src.data();
    im.effect = eff.data();
    im.destination = dst.data();
    for (auto _ : state) {
        MP_calcBlendPass(W, H, im, &p, 6, 7);
        benchmark::ClobberMemory();
    }
    setPixels(state);
}

void BM_LatticeApply(benchmark::State& state)
{
    startEngine();
    // There is one RGB triple of floats per lattice node, MP_LATTICE_SIZE³ nodes in all.
    std::vector<float> lattice(size_t(MP_LATTICE_SIZE) * MP_LATTICE_SIZE * MP_LATTICE_SIZE * 3);
    MP_calcIdentityLattice(MP_LATTICE_SIZE, lattice.data());
    // Squaring moves every entry away from the identity lattice, except entries that are exactly 0
    // or 1.
    for (float& v : lattice)
        v = v * v;
    const std::vector<uint16_t> src = randomImage(3);
    std::vector<uint16_t> im = src;
    for (auto _ : state) {
        MP_calcLUTtoImage(W, H, MP_LATTICE_SIZE, lattice.data(), 0, im.data());
        benchmark::ClobberMemory();
    }
    setPixels(state);
}
} // namespace

// UseRealTime reports wall-clock time. The engine was started with all ideal threads, and the
// timing thread's CPU time alone would miss their work.
BENCHMARK(BM_CopyRGB48)->Unit(benchmark::kMillisecond)->UseRealTime();
// Mode 0 (opacity mix only) and mode 12 (soft light).
BENCHMARK(BM_BlendPassFourMasks)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LatticeApply)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
