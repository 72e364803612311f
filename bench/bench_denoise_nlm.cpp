// The non-local-means denoise kernels on the CPU with all threads, against a
// memcpy of the 24 MP image (144 MB) in the same run: luminance HD at
// (K 2, L 3) and (K 2, L 10) at 1 MP and 24 MP, UHD at L 20 and U2HD at L 50
// at 1 MP, and the channel HD at the same settings and sizes. The sharpen
// kernels on the same estimate follow at their catalogue defaults and at the
// denoise cases' windows, with all threads and (at 1 MP) with one. The
// counters give megapixels and candidates (window positions compared) per
// second.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/denoise/MP_DenoiseHD.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
struct NLMBenchCase
{
    const char* name;
    MP_KernelDriver driver;
    MP_HDSize size;
    bool lum;
    float quality;
    int w, h;
};
const NLMBenchCase nlmCases[] = {
    {"LumHD K2 L3 1MP", MP_calcPixelDeNoiseLumHD, MP_HDSize::HD, true, 0.223f, 1200, 850},
    {"LumHD K2 L10 1MP", MP_calcPixelDeNoiseLumHD, MP_HDSize::HD, true, 1.0f, 1200, 850},
    {"LumHD K2 L3 24MP", MP_calcPixelDeNoiseLumHD, MP_HDSize::HD, true, 0.223f, 6000, 4000},
    {"LumHD K2 L10 24MP", MP_calcPixelDeNoiseLumHD, MP_HDSize::HD, true, 1.0f, 6000, 4000},
    {"LumUHD L20 1MP", MP_calcPixelDeNoiseLumUHD, MP_HDSize::UHD, true, 1.0f, 1200, 850},
    {"LumU2HD L50 1MP", MP_calcPixelDeNoiseLumU2HD, MP_HDSize::U2HD, true, 1.0f, 1200, 850},
    {"ChromaHD K2 L3 1MP", MP_calcPixelDeNoiseHD, MP_HDSize::HD, false, 0.223f, 1200, 850},
    {"ChromaHD K2 L10 1MP", MP_calcPixelDeNoiseHD, MP_HDSize::HD, false, 1.0f, 1200, 850},
    {"ChromaHD K2 L3 24MP", MP_calcPixelDeNoiseHD, MP_HDSize::HD, false, 0.223f, 6000, 4000},
    {"ChromaHD K2 L10 24MP", MP_calcPixelDeNoiseHD, MP_HDSize::HD, false, 1.0f, 6000, 4000},
    {"Sharpen LumHD K2 L3 24MP", MP_calcPixelHDLumSharpen, MP_HDSize::HD, true, 0.223f, 6000, 4000},
    {"Sharpen LumHD K2 L10 24MP", MP_calcPixelHDLumSharpen, MP_HDSize::HD, true, 1.0f, 6000, 4000},
    {"Sharpen LumHD K2 L3 1MP", MP_calcPixelHDLumSharpen, MP_HDSize::HD, true, 0.223f, 1200, 850},
    {"Sharpen LumUHD L15 24MP", MP_calcPixelUHDLumSharpen, MP_HDSize::UHD, true, 0.5f, 6000, 4000},
    {"Sharpen LumUHD L15 1MP", MP_calcPixelUHDLumSharpen, MP_HDSize::UHD, true, 0.5f, 1200, 850},
    {"Sharpen LumU2HD L10 24MP", MP_calcPixelU2HDLumSharpen, MP_HDSize::U2HD, true, 0.195f, 6000, 4000},
    {"Sharpen LumU2HD L10 1MP", MP_calcPixelU2HDLumSharpen, MP_HDSize::U2HD, true, 0.195f, 1200, 850},
    {"Sharpen LumU2HD L50 1MP", MP_calcPixelU2HDLumSharpen, MP_HDSize::U2HD, true, 1.0f, 1200, 850},
    {"Sharpen ChromaHD K2 L3 24MP", MP_calcPixelHDSharpen, MP_HDSize::HD, false, 0.223f, 6000, 4000},
    {"Sharpen ChromaHD K2 L10 24MP", MP_calcPixelHDSharpen, MP_HDSize::HD, false, 1.0f, 6000, 4000},
    {"Sharpen ChromaHD K2 L3 1MP", MP_calcPixelHDSharpen, MP_HDSize::HD, false, 0.223f, 1200, 850},
};

std::vector<uint16_t>& nlmOutput(size_t n)
{
    static std::vector<uint16_t> out;
    if (out.size() != n)
        out.assign(n, 0);
    return out;
}

std::unique_ptr<MP_Params> nlmRecord(float quality)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.3f;
    p->p[1][0] = quality;
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * float(k);
        p->p[2][2 * k + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    return p;
}

void NonLocalMeans(benchmark::State& state)
{
    const NLMBenchCase& k = nlmCases[state.range(0)];
    const bool single = state.range(1) != 0;
    benchStartEngine(single ? 1 : benchAllThreads());
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchImage(k.w, k.h);
    std::vector<uint16_t>& out = nlmOutput(img.size());
    const auto p = nlmRecord(k.quality);
    for (auto _ : state) {
        if (k.driver(k.w, k.h, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    const MP_HDRadii r = k.lum ? MP_HDLumRadii(k.size, k.quality) : MP_HDChromaRadii(k.size, k.quality);
    const int L = k.lum ? r.L : std::min(r.L, 20);
    const double pixels = double(k.w) * double(k.h);
    state.SetLabel(std::string(k.name) + (single ? " 1 thread" : ""));
    state.counters["MP/s"] = benchmark::Counter(pixels * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["Gcand/s"] = benchmark::Counter(pixels * double(2 * L * (L + 1) + 1) * 1e-9,
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

void Memcpy144MB(benchmark::State& state)
{
    std::vector<uint16_t>& img = benchImage(6000, 4000);
    std::vector<uint16_t>& out = nlmOutput(img.size());
    for (auto _ : state) {
        std::memcpy(out.data(), img.data(), img.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(out.data());
    }
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("Memcpy144MB", Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int k = 0; k < int(std::size(nlmCases)); ++k)
        for (int single : {0, 1}) {
            // One thread only where the image is small enough to finish in a run.
            if (single && nlmCases[k].w * nlmCases[k].h > 2000000)
                continue;
            benchmark::RegisterBenchmark("NonLocalMeans", NonLocalMeans)
                ->Args({k, single})
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.5)
                ->UseRealTime();
        }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
