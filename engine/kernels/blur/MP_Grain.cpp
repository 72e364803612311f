// Added and fractal film grain. The added grain is a hash of the pixel
// position and one seed, smoothed by a box blur; the fractal grain sums
// layers of white noise made on coarser grids and enlarged. Both draw their
// randomness from generators seeded from a fixed seed and the video frame, so
// a still image gets the same grain on every run and every thread count.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"
#include "MP_GrainPixel.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/steps/MP_BoxBlur.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace mp_blur {
namespace {

// One context shared by the added and the fractal grain; every run refills it through
// beginContext, so a run overwrites whatever the previous grain run left there.
MP_KernelContext grainContext;
// The m of every layer that passed the size test in the last fractal run, in the order they were
// added; it is cleared only once the buffers are in place, so an early return leaves the previous
// run's list for MP_FractalGrainLastLayers.
std::vector<int> fractalLayers;

const MP_KernelContext& grainContextOf(const TaskFuncParams& t)
{
    // Workers receive the context untyped; the cast holds only for jobs whose context points at an
    // MP_KernelContext.
    return *static_cast<const MP_KernelContext*>(t.context);
}

// A blur or resample failure becomes the driver's -1; an abort stays an abort.
int grainStepResult(int r)
{
    // A success is still turned into MP_ABORTED if the user aborted meanwhile; any code other than
    // success or abort, e.g. MP_ZEROPOINTER, is reported as MP_OUTOFMEMORY.
    if (r == MP_SUCCESS)
        return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
    return r == MP_ABORTED ? MP_ABORTED : MP_OUTOFMEMORY;
}

using Malloced = std::unique_ptr<void, decltype(&std::free)>;

// Holds null when MP_SafeBufferSize rejects width × height × bytesPerPixel or when malloc fails;
// the owner frees the block on every return path of the caller.
Malloced grainBuffer(int width, int height, int bytesPerPixel)
{
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), uint64_t(bytesPerPixel), &bytes))
        return Malloced(nullptr, &std::free);
    return Malloced(std::malloc(bytes), &std::free);
}

// The plain and blending workers of the fractal forms: n the field value.
template <GrainSpace space>
MP_BLUR_INLINE void fractalSpaceRows(const MP_KernelContext& c, int ystart, int yend, bool blend)
{
    // Moves the unit value by n × 0.5 × 3.0518509e-05: n = 1000 adds about 0.0153, n = -1000
    // subtracts as much; the result is clamped to 0..1 in spaceGrain.
    const auto shift = [](int n) {
        return [n](float v) { return float(n) * 0.5f * 3.0518509e-05f + v; };
    };
    // Where the field is 0 the pixel keeps its samples: the colour-space
    // round trip would otherwise cost it a unit.
    grainRows(
        c, ystart, yend, blend,
        [&c, &shift](size_t i, const uint16_t* src, uint16_t* out) {
            // The accumulator starts at 0x7F7F = 32639 from the memset of 127 bytes, so n is the
            // signed sum of all noise layers added to that sample.
            const int n = int(c.accumulator[i]) - 32639;
            if (n == 0) {
                copyPixel(src, out);
                return;
            }
            float c2[3];
            // spaceGrain writes the shifted colour to c2 and returns the weight index taken from
            // the value before the grain.
            const int index = spaceGrain<space>(src, shift(n), c2);
            spaceGrainPlain(src, c2, index, out);
        },
        [&c, &shift](size_t i, const uint16_t* src, const float c0[3], float e[3]) {
            const int n = int(c.accumulator[i]) - 32639;
            if (n == 0) {
                // The blending form keeps the unit colour c0 as its effect, so the blend leaves
                // the pixel as it was.
                std::copy(c0, c0 + 3, e);
                return;
            }
            float c2[3];
            const int index = spaceGrain<space>(src, shift(n), c2);
            spaceGrainEffect(c0, c2, index, e);
        });
}

// The same field value goes to red, green and blue; the weight comes from the luminance index of
// the source pixel.
void fractalRGBRows(const MP_KernelContext& c, int ystart, int yend, bool blend)
{
    grainRows(
        c, ystart, yend, blend,
        [&c](size_t i, const uint16_t* src, uint16_t* out) {
            const int n = int(c.accumulator[i]) - 32639;
            const int ns[3] = {n, n, n};
            rgbGrainPlain(src, ns, grainIndex(src, c.grainWeights), out);
        },
        [&c](size_t i, const uint16_t* src, const float*, float e[3]) {
            const int n = int(c.accumulator[i]) - 32639;
            const int ns[3] = {n, n, n};
            rgbGrainEffect(src, ns, grainIndex(src, c.grainWeights), e);
        });
}

// What differs between the fractal forms.
struct FractalSpec
{
    // The worker pair chosen once the fractal field is built, by whether the result must be
    // blended.
    MP_TaskFunc plain, blend;
};

int runFractal(const FractalSpec& spec, int width, int height, const uint16_t* source, uint16_t* destination,
               const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    // Seeding comes first: a failure below leaves the generators reseeded.
    MP_seedForVideoFrame(17351);
    // Z = int(p[1][0] × 1000), e.g. 0.25 gives 250, is given with the 8 band states to
    // MP_seedIndexGenerators; the states are copied, never advanced, by the noise workers.
    const int Z = int(params->p[1][0] * 1000.0f);
    uint32_t states[8];
    MP_seedIndexGenerators(8, Z, states);
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;

    // A0 = p0^0.75 × 32766 + 1, capped at 32767: p0 = 0 gives 1, p0 = 1 gives 32767.
    const float A0f = std::pow(params->p[0][0], 0.75f) * 32766.0f + 1.0f;
    const int A0 = A0f >= 32767.0f ? 32767 : int(A0f);
    // N + 1 layers are tried. The per-layer amplitude shrinks with √N: A0 = 32767 and N = 16 give
    // 32767 / (4 + 1) = 6553.
    const int N = int(params->p[2][0] * 50.0f);
    const int a = int(float(A0) / (std::pow(float(N), 0.5f) + 1.0f));

    Malloced noise = grainBuffer(width, height, 2);
    Malloced resampled = grainBuffer(width, height, 6);
    Malloced accumulator = grainBuffer(width, height, 2);
    if (!noise || !resampled || !accumulator)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, 5, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_KernelContext& c = grainContext;
    beginContext(c, width, height, source, destination, params, 4);
    c.amplitude = a;
    c.noise = static_cast<int16_t*>(noise.get());
    c.accumulator = static_cast<uint16_t*>(accumulator.get());
    c.bandStates = states;
    grainWeights(params, c.grainWeights);
    TaskFuncParams job = jobFor(c, params);
    // Builds the grain weight tables from slot p[3], one slice per thread, before any pixel worker
    // reads them.
    runTableSlices(MP_calcPixelFractalGrain_LUTSlice, job, std::max(1, MP_UI_GetThreadCount()));

    // Every sample of the field starts at 32639, the zero point the row workers subtract.
    std::memset(c.accumulator, 127, size_t(width) * size_t(height) * 2);
    fractalLayers.clear();
    // m runs from N down to 0, coarsest grid first. Layer m is a tw × th grid of width/(m+1) ×
    // height/(m+1) and is enlarged to width/m × height/m, the size of layer m-1. E.g. width 1000,
    // height 800, N = 3: layer 3 is 250 × 200, enlarged to 333 × 266; layer 0 is 1000 × 800.
    for (int k = 0; k <= N; ++k) {
        const int m = N - k;
        const int tw = width / std::max(1, m + 1), th = height / std::max(1, m + 1);
        const int uw = width / std::max(1, m), uh = height / std::max(1, m);
        // A layer is used only when both its grid and its enlargement are at least 16 samples on
        // each side.
        if (tw >= 16 && th >= 16 && uw >= 16 && uh >= 16) {
            fractalLayers.push_back(m);
            c.layerWidth = tw;
            c.layerHeight = th;
            // Eight bands of th/8 rows each, e.g. th = 200 gives rows 0..24 for band 0. Each band
            // draws from its own state, so the noise does not depend on how threads take the
            // bands.
            TaskFuncParams band = job;
            band.bandcount = 8;
            for (int l = 0; l < 8; ++l) {
                band.band = l;
                band.ystart = std::max(0, int(float(l) * 0.125f * float(th)));
                band.yend = std::min(th, int(float(l + 1) * 0.125f * float(th)));
                MP_MT_RunTask(MP_calcPixelFractalGrain_NoiseRows, &band);
            }
            // All bands must finish before AddNoise reads c.noise.
            MP_MT_WaitAll();
            int r = grainStepResult(runWaves(MP_calcPixelFractalGrain_AddNoise, job, th, MP_ProgressCadence::Never));
            if (r != MP_SUCCESS)
                return r;
            // Layer 0 is already full size, so only earlier layers are enlarged.
            if (k < N) {
                auto* grid = static_cast<uint16_t*>(resampled.get());
                // The grid is packed with the layer width as stride; enlarging to uw × uh and
                // copying back gives the packed layout the next layer, of width uw, adds onto.
                MP_MT_ResampleGrey16(float(uw), float(uh), float(uw), float(tw), float(th), 0.0f, 0.0f, float(tw),
                                     float(th), c.accumulator, grid);
                if (MP_UI_GetAbort())
                    return MP_ABORTED;
                std::memcpy(c.accumulator, grid, size_t(uw) * size_t(uh) * 2);
            }
        }
        if (k == N)
            reportAt(1.0f);
    }
    // The final pass reads the field at full-image indices, which layer 0 leaves in place.
    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    return runWaves(blend ? spec.blend : spec.plain, job, height, MP_ProgressCadence::Every8th);
}

} // namespace
} // namespace mp_blur

// ---- added grain ---------------------------------------------------------------------

void MP_calcPixelAddGrain_LUTSlice(TaskFuncParams t) { mp_blur::grainTableSlice(t.ystart, t.yend, t.params->p[2]); }

// Each noise value depends only on x, y, the seed and the amplitude, so any split of rows across
// threads gives the same buffer.
void MP_calcPixelAddGrain_NoiseRows(TaskFuncParams t)
{
    const auto& c = mp_blur::grainContextOf(t);
    for (int y = t.ystart; y < t.yend; ++y) {
        int16_t* row = c.noise + size_t(y) * size_t(c.width);
        for (int x = 0; x < c.width; ++x)
            row[x] = mp_blur::addGrainNoise(x, y, c.seed, c.amplitude);
    }
}

namespace mp_blur {
namespace {
// One noise value per pixel, added to all three channels; the weight index comes from the source
// pixel's luminance.
void addGrainRows(const MP_KernelContext& c, int ystart, int yend, bool blend)
{
    grainRows(
        c, ystart, yend, blend,
        [&c](size_t i, const uint16_t* src, uint16_t* out) {
            const int n = c.noise[i];
            const int ns[3] = {n, n, n};
            rgbGrainPlain(src, ns, grainIndex(src, c.grainWeights), out);
        },
        [&c](size_t i, const uint16_t* src, const float*, float e[3]) {
            const int n = c.noise[i];
            const int ns[3] = {n, n, n};
            rgbGrainEffect(src, ns, grainIndex(src, c.grainWeights), e);
        });
}
} // namespace
} // namespace mp_blur

// Defines MP_calcPixelAddGrain_Plain and MP_calcPixelAddGrain_Blend.
MP_GRAIN_WORKER_PAIR(AddGrain, mp_blur::addGrainRows, mp_blur::grainContextOf)

int MP_calcPixelAddGrain(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                         const MP_Params* params)
{
    using namespace mp_blur;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    // The seed is taken before the size check, so even an empty image consumes it.
    const uint32_t S = MP_seedForVideoFrame(0);
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The amplitude grows with the long side: long side 4000 and p0 = 0.5 give 4000 × 16383 / 4000
    // + 1 = 16384.
    const int a = addGrainAmplitude(width, height, params->p[0][0]);
    // ks = long side × p1 × 0.024 - 1, at least 1: long side 2000 and p1 = 0.5 give 23, so three
    // passes; ks below 2 gives one pass.
    const float ks = std::max(float(std::max(width, height)) * (params->p[1][0] * 0.05f) * 0.48f - 1.0f, 1.0f);
    const int passes = ks >= 3.0f ? 3 : (ks >= 2.0f ? 2 : 1);

    Malloced noise = grainBuffer(width, height, 2);
    if (!noise)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, 4, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_KernelContext& c = grainContext;
    beginContext(c, width, height, source, destination, params, 3);
    c.amplitude = a;
    c.seed = S;
    c.noise = static_cast<int16_t*>(noise.get());
    grainWeights(params, c.grainWeights);
    const TaskFuncParams job = jobFor(c, params);
    runTableSlices(MP_calcPixelAddGrain_LUTSlice, job, std::max(1, MP_UI_GetThreadCount()));
    // A failure of the noise pass is returned as it is, not through grainStepResult.
    int r = runWaves(MP_calcPixelAddGrain_NoiseRows, job, height, MP_ProgressCadence::Never);
    if (r != MP_SUCCESS)
        return r;

    // The blur takes the float size in its record in panorama mode; the
    // banded blur its integer part.
    if (c.panorama) {
        // The seamless blur takes its size and pass count in a parameter record of its own and
        // blurs the noise in place.
        std::unique_ptr<MP_Params> blur(new (std::nothrow) MP_Params{});
        if (!blur)
            return MP_OUTOFMEMORY;
        blur->p[0][0] = ks;
        blur->p[1][0] = float(passes);
        r = grainStepResult(MP_BlurShortSeamless(width, height, c.noise, c.noise, 2, 2, blur.get()));
    } else {
        // The banded blur gets the truncated size (23.7 becomes 23), and its result is returned
        // unmapped.
        r = blurPlane16(c.noise, width, height, int(ks), passes, false);
    }
    if (r != MP_SUCCESS)
        return r;
    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    return runWaves(blend ? MP_calcPixelAddGrain_Blend : MP_calcPixelAddGrain_Plain, job, height,
                    MP_ProgressCadence::Every8th);
}

// ---- fractal grain -------------------------------------------------------------------

void MP_calcPixelFractalGrain_LUTSlice(TaskFuncParams t)
{
    mp_blur::grainTableSlice(t.ystart, t.yend, t.params->p[3]);
}

// Rows of one of the 8 bands of the layer grid, from a copy of the band's
// generator state: every layer restarts each band's sequence.
void MP_calcPixelFractalGrain_NoiseRows(TaskFuncParams t)
{
    // The state is copied by value and never written back, so every layer restarts each band's
    // sequence; the mask keeps the band index in 0..7.
    const auto& c = mp_blur::grainContextOf(t);
    uint32_t state = c.bandStates[t.band & 7];
    const int a = c.amplitude;
    for (int y = t.ystart; y < t.yend; ++y) {
        int16_t* row = c.noise + size_t(y) * size_t(c.layerWidth);
        for (int x = 0; x < c.layerWidth; ++x)
            row[x] = int16_t(((mp_blur::drawFrom(state) * a) >> 14) - a);
    }
}

void MP_calcPixelFractalGrain_AddNoise(TaskFuncParams t)
{
    const auto& c = mp_blur::grainContextOf(t);
    // Indices use the layer width as stride, matching the packed layer grid.
    const size_t first = size_t(t.ystart) * size_t(c.layerWidth);
    const size_t end = size_t(t.yend) * size_t(c.layerWidth);
    for (size_t i = first; i < end; ++i)
        c.accumulator[i] = uint16_t(mp_blur::clamp16(int(c.accumulator[i]) + c.noise[i]));
}

MP_GRAIN_WORKER_PAIR(FractalGrain, mp_blur::fractalRGBRows, mp_blur::grainContextOf)
MP_GRAIN_WORKER_PAIR(FractalHSVGrain, mp_blur::fractalSpaceRows<mp_blur::GrainSpace::HSV>, mp_blur::grainContextOf)
MP_GRAIN_WORKER_PAIR(FractalHSLGrain, mp_blur::fractalSpaceRows<mp_blur::GrainSpace::HSL>, mp_blur::grainContextOf)

const std::vector<int>& MP_FractalGrainLastLayers() { return mp_blur::fractalLayers; }

// The three fractal forms share the field; they differ only in the worker pair that adds it to the
// pixels.
int MP_calcPixelFractalGrain(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    return mp_blur::runFractal({MP_calcPixelFractalGrain_Plain, MP_calcPixelFractalGrain_Blend}, width, height,
                               source, destination, params);
}

int MP_calcPixelFractalHSVGrain(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                const MP_Params* params)
{
    return mp_blur::runFractal({MP_calcPixelFractalHSVGrain_Plain, MP_calcPixelFractalHSVGrain_Blend}, width, height,
                               source, destination, params);
}

int MP_calcPixelFractalHSLGrain(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                const MP_Params* params)
{
    return mp_blur::runFractal({MP_calcPixelFractalHSLGrain_Plain, MP_calcPixelFractalHSLGrain_Blend}, width, height,
                               source, destination, params);
}
