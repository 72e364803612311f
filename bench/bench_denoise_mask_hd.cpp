// The masked luminance non-local-means kernels at their defaults at 6000 x
// 4000 with one and all threads, against the 144 MB memcpy in the same run;
// the mask side (plane, mask stages, mix and overlay at 100 %) is timed apart
// from the non-local-means rounds. The artefact kernel also runs at 1920 x
// 1080 at the four video levels, (K, L) = (1, 1), (1, 2), (2, 3), (2, 4),
// against the 33 ms of a frame at 30 fps.
#include "BenchKernelImage.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/denoise/MP_DenoiseHD.h"
#include "engine/kernels/mask/MP_MaskHelpers.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int kW = 6000, kH = 4000;

// kind 0 detail denoise, 1 artefacts, 2 detail sharpen, 3 detail denoise at
// K 2, L 10 (quality 1); level 1..4 for the video's artefact records.
std::unique_ptr<MP_Params> maskBenchRecord(int kind, int level = 0)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = kind == 2 ? 0.5f : 0.3f;
    // Quality is 0.112 for artefacts, 1.0 for the K 2, L 10 case (kind 3) and 0.223 otherwise.
    p->p[1][0] = kind == 1 ? 0.112f : (kind == 3 ? 1.0f : 0.223f);
    p->p[2][0] = kind == 1 ? 0.8f : 0.5f;
    p->p[3][0] = kind == 1 ? 0.0f : 0.1f;
    p->p[4][0] = 0.5f;
    // p[5][0] is 1 only for the two detail-denoise kinds, 0 and 3.
    p->p[5][0] = kind == 0 || kind == 3 ? 1.0f : 0.0f;
    if (level > 0) {
        const float s[4] = {0.15f, 0.25f, 0.35f, 0.45f}, q[4] = {0.001f, 0.112f, 0.223f, 0.334f},
                    d[4] = {0.8f, 0.85f, 0.9f, 0.95f};
        p->p[0][0] = s[level - 1];
        p->p[1][0] = q[level - 1];
        p->p[2][0] = d[level - 1];
    }
    // Flat spline in slot 7 at y = 1, with p[8][1] at 100.
    for (int i = 0; i < 6; ++i) {
        p->p[7][2 * i] = 0.2f * float(i);
        p->p[7][2 * i + 1] = 1.0f;
    }
    p->p[8][1] = 100.0f;
    return p;
}

// Kinds 0 and 3 share a driver and differ only in their record. maskLabels must stay parallel to
// this array, and registerAll's bound of 4 must match its length.
const MP_KernelDriver maskDrivers[] = {MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskDeNoiseArtifactsLumHD,
                                       MP_calcPixelMaskHDLumSharpen, MP_calcPixelMaskDeNoiseLumHD};
const char* const maskLabels[] = {"MaskDeNoiseLumHD defaults", "MaskDeNoiseArtifactsLumHD defaults",
                                  "MaskHDLumSharpen defaults", "MaskDeNoiseLumHD K 2, L 10"};

std::vector<uint16_t>& maskOutput(size_t n)
{
    static std::vector<uint16_t> out;
    if (out.size() != n)
        out.assign(n, 0);
    return out;
}

// Arguments: kernel, threads (0 = all).
void MaskKernels(benchmark::State& state)
{
    // kind indexes the drivers, the labels and the record alike.
    const int kind = int(state.range(0));
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchEdgeImage(kW, kH);
    std::vector<uint16_t>& out = maskOutput(img.size());
    const auto p = maskBenchRecord(kind);
    for (auto _ : state) {
        if (maskDrivers[kind](kW, kH, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(maskLabels[kind]);
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// The mask side of the detail denoise alone: plane, detail mask, stretch,
// blur, stretch, inversion, the mix and the overlay at 100 %.
void MaskSide(benchmark::State& state)
{
    // The resolved count is kept because the mix stage takes threads directly, while the
    // single-pass stages take bands.
    const int threads = state.range(0) == 0 ? benchAllThreads() : int(state.range(0));
    benchStartEngine(threads);
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchEdgeImage(kW, kH);
    std::vector<uint16_t>& out = maskOutput(img.size());
    std::vector<uint16_t> plane(size_t(kW) * kH), mask(size_t(kW) * kH);
    auto p = maskBenchRecord(0);
    const int bands = MP_MT_BandCount(threads);
    // Fills the entire shared curve table with 1.0 for the rest of the process; the overlay reads
    // it through overlay.curve.
    std::fill(MP_CurveLUT, MP_CurveLUT + MP_LUT_SIZE, 1.0f);
    for (auto _ : state) {
        // Each stage feeds the next through one TaskFuncParams whose context is swapped per stage.
        // The plane must exist before the detail mask, and the mask is normalized, blurred,
        // normalized again and inverted before the mix reads it. The overlay then reads the mix
        // output and the plane.
        MP_LumPlaneContext lum;
        lum.width = kW;
        lum.source = img.data();
        lum.lumPlane16 = plane.data();
        TaskFuncParams t;
        t.params = p.get();
        t.context = &lum;
        MP_MT_RunSinglePass(MP_calcLumPlane16Weighted, &t, kH, bands);
        MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, bands, kW, kH, plane.data(), mask.data(), p.get());
        MP_MT_NormalizeMask(mask.data(), kW, kH, p.get());
        MP_BlurMask(mask.data(), kW, kH, 5.0f);
        MP_MT_NormalizeMask(mask.data(), kW, kH, p.get());
        MP_MT_InvertMask(mask.data(), kW, kH, 1, p.get());
        MP_HDMaskMixJob mix;
        mix.width = kW;
        mix.source = img.data();
        mix.destination = out.data();
        // The mix reads its source and result from the same image and writes only to out.
        mix.result = img.data();
        mix.mask = mask.data();
        mix.gain = 1.225f;
        t.context = &mix;
        // Runs with the thread count and no progress reports, unlike the band-based single passes.
        MP_MT_RunPasses(MP_calcHDMaskMixRows, &t, kH, threads, MP_ProgressCadence::Never);
        MP_MaskBlendJob overlay;
        overlay.strength = 16384;
        overlay.width = kW;
        overlay.height = kH;
        overlay.image = out.data();
        overlay.luminance = plane.data();
        overlay.mask = mask.data();
        overlay.curve = MP_CurveLUT;
        t.context = &overlay;
        MP_MT_RunSinglePass(MP_calcMaskBlendRows, &t, kH, bands);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("mask stages, mix and overlay");
}

// The video's artefact reduction per 1920 x 1080 frame, in place. Argument: level, threads.
void VideoArtifacts(benchmark::State& state)
{
    const int level = int(state.range(0));
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    // Copies the shared edge image so that in-place processing never alters it. Every iteration
    // after the first therefore works on the previous iteration's output.
    std::vector<uint16_t> frame = benchEdgeImage(1920, 1080);
    const auto p = maskBenchRecord(1, level);
    for (auto _ : state) {
        if (MP_calcPixelMaskDeNoiseArtifactsLumHD(1920, 1080, frame.data(), frame.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetLabel("artefact level " + std::to_string(level));
    // One frame per iteration, so the rate equals iterations per second.
    state.counters["frames/s"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}

void registerAll()
{
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    // For each thread setting: the four kernels run one iteration each, the mask side two, and the
    // video levels five with all threads or one with a single thread.
    for (int threads : {0, 1}) {
        for (int k = 0; k < 4; ++k)
            benchmark::RegisterBenchmark("MaskHD", MaskKernels)
                ->Args({k, threads})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->UseRealTime();
        benchmark::RegisterBenchmark("MaskHDSide", MaskSide)
            ->Arg(threads)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2)
            ->UseRealTime();
        for (int level = 1; level <= 4; ++level)
            benchmark::RegisterBenchmark("MaskHDVideo", VideoArtifacts)
                ->Args({level, threads})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(threads == 0 ? 5 : 1)
                ->UseRealTime();
    }
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
