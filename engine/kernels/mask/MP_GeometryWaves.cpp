// The geometry kernels whose displacement is not a closed function of the
// position: crossing waves that move with the animation counter and the video
// time, a pane of structured glass lit from a light position, and a random
// scattering repeated pass after pass that gives the same picture for the
// same video frame on every run.
#include "MP_Geometry.h"
#include "MP_GeometryConventions.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RandomSeeds.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

// File-local names live in a namespace of their own (the engine builds in
// unity batches).
namespace mp_geometry_waves {
using mp_artistic::DriverSpec;
using mp_artistic::KernelJobContext;
using namespace mp_geometry;

KernelJobContext wavesContext;
TaskFuncParams wavesTask;

float slider(const KernelJobContext& c, int k) { return c.params->p[k][0]; }

// ---- WaveDistort ----------------------------------------------------------------------------

enum WaveSlot { FX, FY, AX, AY, ZOOM };

// The reflection curve of p[5] into MP_SharedLUT, SIN into MP_CurveLUT and
// COS into MP_SharedFloatTable3, for the band's entries.
void waveTableSlice(TaskFuncParams t)
{
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_SharedLUT, t.params->p[5]);
    for (int i = t.ystart; i < t.yend; ++i) {
        const float a = float(i) * 1.5259022e-05f * 3.1415927f * 2.0f;
        MP_CurveLUT[i] = std::sin(a);
        MP_SharedFloatTable3[i] = std::cos(a);
    }
}

int prepareWave(KernelJobContext& c, TaskFuncParams& task)
{
    const float tv = MP_UI_GetVideoTime();
    const float pi = 3.1415927f;
    c.values[FX] = c.params->p[0][0] * 3.0f * 2.0f * pi + std::sin(tv * 0.29f * pi) * 0.09f * 3.0f;
    c.values[FY] = c.params->p[1][0] * 3.0f * 2.0f * pi + std::cos(tv * 0.23f * pi) * 0.09f * 3.0f;
    c.values[AX] = c.params->p[2][0] * 0.1f + std::sin(tv * 0.37f * pi) * 0.09f * 0.1f;
    c.values[AY] = c.params->p[3][0] * 0.1f + std::cos(tv * 0.43f * pi) * 0.09f * 0.1f;
    c.values[ZOOM] = 1.0f / (slider(c, 4) + 1.0f);
    MP_MT_RunSinglePass(waveTableSlice, &task, MP_LUT_SIZE, std::max(1, MP_UI_GetThreadCount()));
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

// The index factors of a band: table entries per unit of (x + y) and the like.
struct WaveFactors
{
    float F1, F1y, F3, F3y, F17, F21y;
    explicit WaveFactors(const KernelJobContext& c)
    {
        const float iw = 1.0f / float(c.width), ih = 1.0f / float(c.height);
        const float fx = c.values[FX], fy = c.values[FY];
        F1 = iw * fx / 6.2831855f * 65535.0f;
        F1y = ih * fy / 6.2831855f * 65535.0f;
        F3 = iw * fx * 3.0f / 6.2831855f * 65535.0f;
        F3y = ih * fy * 3.0f / 6.2831855f * 65535.0f;
        F17 = iw * fx * 1.7f / 6.2831855f * 65535.0f;
        F21y = ih * fy * 2.1f / 6.2831855f * 65535.0f;
    }
};

// The effect colour of pixel (x, y): the displaced sample, brightened on the
// crests through the reflection curve of its luminance, capped at 1. False
// when the displaced position lies outside (the colour is black).
inline bool waveColour(const KernelJobContext& c, const MP_Params& p, const WaveFactors& f, int xi, int yi,
                       float E[3])
{
    const float* SIN = MP_CurveLUT;
    const float* COS = MP_SharedFloatTable3;
    const float W = float(c.width), H = float(c.height);
    const float iw = 1.0f / W, ih = 1.0f / H;
    const float ax = c.values[AX], ay = c.values[AY], z = c.values[ZOOM];
    const float t = p.anim_count;
    const float x = float(xi), y = float(yi);
    const float sx = (((W * ax * SIN[tableIndex16((float(xi + yi) + t * 5.0f) * f.F1)] + x) * iw - 0.5f) * z + 0.5f) * W;
    const float sy = (((H * ay * COS[tableIndex16((float(yi - xi) - t * 6.7f) * f.F1y)] + y) * ih - 0.5f) * z + 0.5f) * H;
    if (!inside(sx, sy, W, H))
        return false;
    float col[3];
    MP_sampleBilinearRGB16Float(sx, sy, c.width, c.height, c.source, &col[0], &col[1], &col[2]);
    const float L = col[1] * p.lumg + col[0] * p.lumr + col[2] * p.lumb;
    // A second point shifted by the luminance drives the shimmer; it is not sampled.
    const float Y = y - L * H * 0.1f;
    const float X = L * W * 0.1f + x;
    const float sx2 =
        (((W * ax * SIN[tableIndex16(((Y + X) + t * 2.1f) * f.F3)] * 1.5f + X) * iw - 0.5f) * z + 0.5f) * W;
    const float sy2 =
        (((H * ay * COS[tableIndex16(((Y - X) - t * 2.5f) * f.F3y)] * 1.5f + Y) * ih - 0.5f) * z + 0.5f) * H;
    // Luminance weights that sum past 1 would reach past the curve.
    const float M = MP_SharedLUT[std::clamp(int(L * 65535.0f), 0, 65535)];
    float q = 1.0f
            - std::fabs(COS[tableIndex16(((sy2 - sx2) + t * 1.9f) * f.F21y)]
                        + SIN[tableIndex16(((sy2 + sx2) - t * 1.3f) * f.F17)])
                  * 0.5f;
    q = q * q;
    const float R = q * q * 0.5f + 0.001f + 1.0f;
    for (int k = 0; k < 3; ++k)
        E[k] = std::min(R * col[k] * M + (1.0f - M) * col[k], 1.0f);
    return true;
}

void wavePlain(TaskFuncParams t)
{
    const auto& c = *static_cast<const KernelJobContext*>(t.context);
    const WaveFactors f(c);
    const MP_Params& p = *t.params;
    mp_artistic::plainRows(t, [&f, &p](const KernelJobContext& ctx, int x, int y, const uint16_t*, uint16_t* dst) {
        float E[3];
        if (!waveColour(ctx, p, f, x, y, E)) {
            black(dst);
            return;
        }
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(int(E[k] * 65535.0f));
    });
}

void waveBlend(TaskFuncParams t)
{
    const auto& c = *static_cast<const KernelJobContext*>(t.context);
    const WaveFactors f(c);
    const MP_Params& p = *t.params;
    mp_artistic::blendRows(t, [&f, &p](const KernelJobContext& ctx, int x, int y, const uint16_t*, float E[3]) {
        if (!waveColour(ctx, p, f, x, y, E))
            E[0] = E[1] = E[2] = 0.0f;
    });
}

// ---- GlasStruct -----------------------------------------------------------------------------

enum GlassSlot { SCALE, REFRACTION, LIGHTX, LIGHTY };

// The texture of slot 2, fetched by the driver before anything else.
struct GlassTexture
{
    const uint16_t* pixels = nullptr;
    int width = 0;
    int height = 0;
} glassTexture;

int prepareGlass(KernelJobContext& c, TaskFuncParams&)
{
    c.values[SCALE] = slider(c, 0) * 2.5f + 0.1f;
    c.values[REFRACTION] = slider(c, 1);
    c.values[LIGHTX] = c.params->p[2][0] - 0.5f;
    c.values[LIGHTY] = c.params->p[2][1] - 0.5f;
    return MP_SUCCESS;
}

// The colour seen through the glass at (x, y), lit from the light position;
// not clamped.
inline void glassColour(const KernelJobContext& c, int xi, int yi, float E[3])
{
    const float W = float(c.width), H = float(c.height);
    const float s = c.values[SCALE], b = c.values[REFRACTION];
    const float lx = c.values[LIGHTX], ly = c.values[LIGHTY];
    const GlassTexture& tex = glassTexture;
    // The texture stretched to the image, repeated s times, its corner (0, 0)
    // at the image centre.
    const float axs = (1.0f / W) * s * float(tex.width);
    const float ays = (1.0f / H) * s * float(tex.height);
    const float ux = float(xi) * axs - W * 0.5f * axs;
    const float uy = float(yi) * ays - H * 0.5f * ays;
    float T[3];
    MP_sampleBilinearRGB16SeamlessFloat(ux, uy, tex.width, tex.height, tex.pixels, &T[0], &T[1], &T[2]);
    // Red gives the horizontal slope, blue the vertical one.
    const float nx = -(T[0] * 4.0f - 2.0f);
    const float ny = -(T[2] * 4.0f - 2.0f);
    const float d = ny * ly + nx * lx + 1.0f;
    const float I = d <= 0.0f ? 0.0f : d / std::sqrt((ny * ny + nx * nx + 1.0f) * (ly * ly + lx * lx + 1.0f));
    float col[3];
    MP_sampleBilinearRGB16Float((T[0] - 0.5f) * W * 0.05f * b + float(xi), (T[2] - 0.5f) * H * 0.05f * b + float(yi),
                                c.width, c.height, c.source, &col[0], &col[1], &col[2]);
    const float L = (I - 0.5f) * b * b + 1.0f;
    for (int k = 0; k < 3; ++k)
        E[k] = col[k] * L;
}

void glassPlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t*, uint16_t* dst) {
        float E[3];
        glassColour(c, x, y, E);
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(int(std::clamp(E[k], 0.0f, 1.0f) * 65535.0f));
    });
}

void glassBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t*, float E[3]) {
        glassColour(c, x, y, E);
    });
}

const DriverSpec waveSpec = geometrySpec(6, prepareWave, wavePlain, waveBlend, MP_ProgressCadence::Every4th);
const DriverSpec glassSpec = geometrySpec(3, prepareGlass, glassPlain, glassBlend, MP_ProgressCadence::Every4th);

// ---- Dissolve -------------------------------------------------------------------------------

// The band of a dissolve pass: rows [ystart, yend) from `from` into `to`,
// stepping a copy of the state of the generator of its band index.
struct DissolveJob
{
    const uint16_t* from = nullptr;
    uint16_t* to = nullptr;
    int width = 0;
    int height = 0;
    int keep = 0; // c = int(g x 256), the share of the pixel's own colour in 1/256
    uint32_t seeds[16] = {};
};

constexpr int DISSOLVE_BANDS = 16;
// Two steps of s = s x 214013 + 2531011 at once (modulo 2^32).
constexpr uint32_t TWO_STEPS_A = 214013u * 214013u;
constexpr uint32_t TWO_STEPS_C = 2531011u * 214013u + 2531011u;

void dissolveBand(TaskFuncParams t)
{
    const auto& job = *static_cast<const DissolveJob*>(t.context);
    // 0 twice as often as any other step.
    static constexpr int O[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    uint32_t seed = job.seeds[t.band];
    const int W = job.width, H = job.height, keep = job.keep;
    for (int y = t.ystart; y < t.yend; ++y) {
        const uint16_t* own = job.from + size_t(y) * size_t(W) * 3;
        uint16_t* out = job.to + size_t(y) * size_t(W) * 3;
        for (int x = 0; x < W; ++x, own += 3, out += 3) {
            // Two steps of the generator; the second is taken from the old
            // state directly, so the steps do not wait for each other.
            const uint32_t first = seed * 214013u + 2531011u;
            seed = seed * TWO_STEPS_A + TWO_STEPS_C;
            const int ox = O[(first >> 16) & 7];
            const int oy = O[(seed >> 16) & 7];
            const int sx = std::clamp(x + ox, 0, W - 1), sy = std::clamp(y + oy, 0, H - 1);
            const uint16_t* S = job.from + (size_t(sy) * size_t(W) + size_t(sx)) * 3;
            if (keep == 0) {
                out[0] = S[0];
                out[1] = S[1];
                out[2] = S[2];
            } else {
                for (int k = 0; k < 3; ++k)
                    out[k] = uint16_t((int(S[k]) * (256 - keep) + int(own[k]) * keep) >> 8);
            }
        }
    }
}

using FreedImage = std::unique_ptr<uint16_t, decltype(&std::free)>;

int dissolve(int width, int height, const uint16_t* source, uint16_t* target, const MP_Params* params)
{
    int started = MP_SUCCESS;
    if (!mp_artistic::callStarts(width, height, source, target, params, &started))
        return started;
    const int passes = int(params->p[0][0] * 49.0f * params->previewscalingfactor + 1.0f);
    const int draws = int(params->p[1][0] * 100.0f);
    const float g = std::pow(params->p[2][0], 1.0f) * 0.25f;

    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return MP_OUTOFMEMORY;
    FreedImage A(static_cast<uint16_t*>(std::malloc(bytes)), &std::free);
    if (!A)
        return MP_OUTOFMEMORY;
    FreedImage B(static_cast<uint16_t*>(std::malloc(bytes)), &std::free);
    if (!B)
        return MP_OUTOFMEMORY;

    // The same pattern for the same frame on every run: the engine generator
    // from the fixed seed, stepped on by the frames of the video time.
    MP_seedForVideoFrame(0);
    DissolveJob job;
    job.width = width;
    job.height = height;
    job.keep = std::clamp(int(g * 256.0f), 0, 256);
    TaskFuncParams task;
    task.params = params;
    task.context = &job;
    const uint16_t* last = source;
    for (int i = 0; i < passes; ++i) {
        MP_seedIndexGenerators(DISSOLVE_BANDS, draws, job.seeds);
        job.from = i == 0 ? source : (i % 2 ? B.get() : A.get());
        job.to = i % 2 ? A.get() : B.get();
        // 16 bands whatever the thread count, so the pattern is the same for every count.
        task.ystart = 0;
        for (int j = 1; j <= DISSOLVE_BANDS; ++j) {
            task.yend = std::min(int(float(j) * float(height) * 0.0625f), height);
            if (task.yend <= task.ystart)
                continue;
            task.band = j - 1;
            MP_MT_RunTask(dissolveBand, &task);
            task.ystart = task.yend;
        }
        MP_MT_WaitAll();
        if (MP_UI_GetAbort())
            return MP_ABORTED;
        MP_ReportKernelProgress(float(i + 1) * 0.9f / float(passes));
        last = job.to;
    }
    const int r = mp_artistic::finishEffect(MP_calcEffectBlendSlice4b, 3, 4, width, height, source, last, target,
                                            params);
    if (r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}

} // namespace mp_geometry_waves

MP_ART_DRIVER(MP_calcPixelWaveDistort, mp_geometry_waves::waveSpec, mp_geometry_waves::wavesContext,
              mp_geometry_waves::wavesTask)

int MP_calcPixelGlasStruct(int width, int height, const uint16_t* source, uint16_t* target, int, int,
                           const MP_Params* params)
{
    using namespace mp_geometry_waves;
    // The glass comes first: without an RGB48 texture in slot 2 nothing runs.
    GlassTexture tex;
    tex.pixels = MP_UI_GetTextureRGB48(2, &tex.width, &tex.height);
    if (!tex.pixels)
        return MP_OUTOFMEMORY;
    glassTexture = tex;
    return mp_artistic::runDriver(glassSpec, wavesContext, wavesTask, width, height, source, target, params);
}

int MP_calcPixelDissolve(int width, int height, const uint16_t* source, uint16_t* target, int, int,
                         const MP_Params* params)
{
    return mp_geometry_waves::dissolve(width, height, source, target, params);
}
