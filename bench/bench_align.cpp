// The alignment bitmaps and the shift search at 24 MP (and 1 MP for the
// search), beside a plain memcpy of the 144 MB RGB48 image in the same run.
#include "BenchQuietStdout.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/align/MP_AlignBitmaps.h"
#include "engine/kernels/align/MP_AlignParams.h"
#include "engine/kernels/align/MP_AlignSearch.h"
#include "engine/kernels/align/MP_AlignServices.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <vector>

namespace {

std::vector<uint16_t> texture(int w, int h)
{
    std::vector<uint16_t> img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Blocks whose size divides no sampling step of the search.
            uint32_t v = uint32_t(x / 7) * 2654435761u ^ uint32_t(y / 5) * 40503u;
            v ^= v >> 11;
            v *= 0x9E3779B1u;
            const uint16_t g = uint16_t(1500 + (v >> 8) % 60000u);
            uint16_t* p = &img[(size_t(y) * size_t(w) + size_t(x)) * 3];
            p[0] = p[1] = p[2] = g;
        }
    return img;
}

struct Engine
{
    Engine()
    {
        QuietStdout quiet;
        MP_UI_Init(nullptr, QThread::idealThreadCount(), 1920, 1080);
        MP_UI_SetVerbose(0);
    }
};

Engine& engine()
{
    static Engine e;
    return e;
}

struct Frame
{
    int w, h;
    std::vector<uint16_t> master, exposure;
    std::vector<uint8_t> bitmap, scratch;
    Frame(int width, int height) : w(width), h(height), master(texture(width, height))
    {
        engine();
        exposure.resize(master.size());
        // The exposure shows the scene 17 columns right and 9 rows up.
        MP_ShiftRGB48(MP_UI_GetThreadCount(), 0, w, h, master.data(), exposure.data(), -17, 9);
        bitmap.resize(size_t(w) * size_t(h));
        scratch.resize(bitmap.size());
        MP_CalcMTB(-1, master.data(), bitmap.data(), w, h, nullptr, nullptr, nullptr);
        MP_SmoothMTB(-1, 2, w, h, bitmap.data(), scratch.data());
    }
};

Frame& large()
{
    static Frame f(6000, 4000);
    return f;
}

Frame& small()
{
    static Frame f(1200, 840);
    return f;
}

void BM_Memcpy24MP(benchmark::State& state)
{
    Frame& f = large();
    std::vector<uint16_t> out(f.master.size());
    for (auto _ : state) {
        std::memcpy(out.data(), f.master.data(), f.master.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_CalcMTB24MP(benchmark::State& state)
{
    Frame& f = large();
    const int group = int(state.range(0));
    std::vector<uint8_t> mtb(f.bitmap.size());
    for (auto _ : state)
        MP_CalcMTB(group, f.master.data(), mtb.data(), f.w, f.h, nullptr, nullptr, nullptr);
}

void BM_SmoothMTB24MP(benchmark::State& state)
{
    Frame& f = large();
    const int group = int(state.range(0));
    std::vector<uint8_t> mtb(f.bitmap.size()), s(mtb.size());
    MP_CalcMTB(-1, f.master.data(), mtb.data(), f.w, f.h, nullptr, nullptr, nullptr);
    for (auto _ : state)
        MP_SmoothMTB(group, 2, f.w, f.h, mtb.data(), s.data());
}

void runScroll(benchmark::State& state, Frame& f)
{
    MP_UI_SetAlignQuality(int(state.range(0)));
    std::vector<uint16_t> work(f.exposure.size());
    int code = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), f.exposure.data(), work.size() * sizeof(uint16_t));
        state.ResumeTiming();
        float before = 0, after = 0;
        int l, t, r, b;
        code = MP_AlignScroll(0, nullptr, f.master.data(), work.data(), f.w, f.h, 1.0f, &before, &after, &l, &t, &r,
                              &b, f.bitmap.data());
    }
    state.counters["code"] = code;
}

void BM_AlignScroll1MP(benchmark::State& state) { runScroll(state, small()); }
void BM_AlignScroll24MP(benchmark::State& state) { runScroll(state, large()); }

} // namespace

BENCHMARK(BM_Memcpy24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CalcMTB24MP)->Arg(-1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SmoothMTB24MP)->Arg(-1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignScroll1MP)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignScroll24MP)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
