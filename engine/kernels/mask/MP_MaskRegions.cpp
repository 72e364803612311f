// The region and natural colour-range masks: a band around a line, a radial
// spot, skin, everything but skin, sky above a horizon and vegetation green.
// One driver: the mask pass in the band plan of the kernel frame, then (for
// the colour ranges) a 3 x 3 median and the smoothing, the invert flag, the
// intersection and the overlay. Unlike the tone masks nothing is normalised.
#include "MP_MaskDriverSupport.h"
#include "MP_MaskHelpers.h"
#include "MP_MaskKernels.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <cmath>

namespace {
using mp_mask::slider;

// Builds one mask plane per call and merges it into the accumulated mask shown in the overlay.
// Each public entry fills a RegionJob with constants derived from its sliders and hands it to
// runRegion. runRegion supplies the size and the work plane from the mask state, runs the chosen
// row pass through the task context, and then applies the optional pre-inversion, the median and
// blur, the invert slider, the intersection into state.accumulated and the overlay render, in that
// fixed order. The colour-range passes read the interleaved RGB48 source. The gradient and
// vignette passes use only pixel positions.
struct RegionJob
{
    // Interleaved RGB48, three samples per pixel; unused by the gradient and vignette passes.
    const uint16_t* source;
    // One 16-bit mask value per pixel, row-major. runRegion sets it from the mask state, as it
    // does w and h.
    uint16_t* work;
    int w, h;
    float tone;           // colour masks: p0^0.75
    float horizon;        // sky: max(0.001, horizon y)
    float x1, y1, dx, dy; // gradient line
    // invL is the reciprocal of the squared line length, so u in gradientPass is the projection
    // parameter along the line.
    float invL, g, power; // gradient
    float cx, cy, k;      // vignette
};

// Per pixel trunc(factor(y) x weight(hue, saturation, value, tone) x 65535).
template <class Weight, class RowFactor>
void toneRows(const TaskFuncParams& t, Weight&& weight, RowFactor&& rowFactor)
{
    // The band runner passes the RegionJob through the context pointer; every pass only reads it.
    const auto& j = *static_cast<const RegionJob*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y) {
        const size_t row = size_t(y) * size_t(j.w);
        const uint16_t* px = j.source + row * 3;
        uint16_t* out = j.work + row;
        // Evaluated once per row, so the sky fade costs nothing per pixel.
        const float factor = rowFactor(j, y);
        for (int x = 0; x < j.w; ++x, px += 3) {
            float hue, sat, val;
            // Channels are scaled to [0, 1] before the HSV conversion, so the weight functions see
            // normalised hue inputs.
            MP_RGBtoHSV(float(px[0]) * MP_INV65535, float(px[1]) * MP_INV65535, float(px[2]) * MP_INV65535, &hue,
                        &sat, &val);
            out[x] = mp_mask::toMask16(factor * weight(hue, sat, val, j.tone) * 65535.0f);
        }
    }
}

// The sky fades out towards the horizon row and is closed on and below it.
float skyFactor(const RegionJob& j, int y)
{
    // With the row as a fraction of the height and horizon 0.5, the row at 0.25 gives q = 0.5 and
    // q^4 = 0.0625, so the factor is 0.9375.
    const float t = float(y) / float(j.h);
    // Written as a negated comparison, so a NaN horizon also gives 0.
    if (!(j.horizon > t))
        return 0.0f;
    const float q = t / j.horizon;
    const float q2 = q * q;
    return 1.0f - q2 * q2;
}
float wholeImage(const RegionJob&, int) { return 1.0f; }

void skinPass(TaskFuncParams t) { toneRows(t, MP_calcSkinToneWeight, wholeImage); }
void grassPass(TaskFuncParams t) { toneRows(t, MP_calcGrassToneWeight, wholeImage); }
void skyPass(TaskFuncParams t) { toneRows(t, MP_calcSkyToneWeight, skyFactor); }

void gradientPass(TaskFuncParams t)
{
    const auto& j = *static_cast<const RegionJob*>(t.context);
    // Columns are normalised to [0, 1) by adding this step, matching the normalised line
    // coordinates in params->p[3].
    const float step = 1.0f / float(j.w);
    for (int y = t.ystart; y < t.yend; ++y) {
        uint16_t* out = j.work + size_t(y) * size_t(j.w);
        // Vertical offset from the line's first point, in height-normalised units.
        const float ty = float(y) / float(j.h) - j.y1;
        float x = 0.0f;
        for (int xp = 0; xp < j.w; ++xp, x += step) {
            const float ox = x - j.x1;
            // u is the projection parameter of the pixel on the line through (x1, y1) with
            // direction (dx, dy). (px, py) is the perpendicular offset from that line.
            const float u = (ox * j.dx + ty * j.dy) * j.invL;
            const float px = ox - u * j.dx;
            const float py = ty - u * j.dy;
            // The squared distance is raised to power, so v is the distance to the power 2 x
            // power, capped at 1.
            const float v = std::min(1.0f, std::pow(px * px + py * py, j.power));
            // The mask is 1 on the line and 0 where 1 - v <= g. Dividing by 1 - g rescales the
            // rest to the full range. With the slider at 1, g = 0 and power = 1, so the mask is 1
            // - d^2. With the slider at 0, g = 0.99 and power = 0.25, so the mask vanishes beyond
            // d = 0.0001.
            out[xp] = mp_mask::toMask16(MP_maxf(0.0f, 1.0f - v - j.g) / (1.0f - j.g) * 65535.0f);
        }
    }
}

void vignettePass(TaskFuncParams t)
{
    const auto& j = *static_cast<const RegionJob*>(t.context);
    const float invW = 1.0f / float(j.w), invH = 1.0f / float(j.h);
    for (int y = t.ystart; y < t.yend; ++y) {
        uint16_t* out = j.work + size_t(y) * size_t(j.w);
        // x and y are normalised separately, so on a non-square image the falloff is elliptical in
        // pixels.
        const float dyn = (float(y) * invH - j.cy) * j.k;
        for (int x = 0; x < j.w; ++x) {
            const float dxn = (float(x) * invW - j.cx) * j.k;
            // With the slider at 0.5, k is about 1.394. A pixel 0.5 from the centre gives dxn
            // 0.697 and m 0.486, so the mask is 1 - 0.697, about 0.303.
            const float m = std::min(1.0f, dxn * dxn + dyn * dyn);
            out[x] = mp_mask::toMask16((1.0f - std::sqrt(m)) * 65535.0f);
        }
    }
}

// Direct skips the median and blur, so the radius slider of such a member is never read.
enum class Finish { Direct, Smoothed };

// The sliders of a member (-1: not read) and its pass.
struct Region
{
    MP_TaskFunc pass;
    Finish finish;
    // Slider indices passed to slider(); the Direct members pass -1 for radius.
    int radius, invert, show;
    bool invertAfterPass; // protect-skin: everything that is not skin
};

// Returns MP_ZEROPOINTER on missing params, missing destination or no mask state, and otherwise
// MP_ABORTED or MP_SUCCESS. The w, h and work fields of the caller's job are overwritten.
int runRegion(const Region& r, RegionJob job, int width, int height, uint16_t* destination, const MP_Params* params)
{
    mp_mask::MaskState state;
    if (!params || !destination || !mp_mask::stateFor(width, height, &state))
        return MP_ZEROPOINTER;
    job.work = state.work;
    job.w = width;
    job.h = height;
    TaskFuncParams task;
    task.params = params;
    task.context = &job;
    // Rows are split across the thread count. The pass writes only state.work, so bands never
    // overlap.
    MP_MT_RunPasses(r.pass, &task, height, MP_UI_GetThreadCount(), MP_ProgressCadence::Never);
    if (r.invertAfterPass)
        MP_MT_InvertMask(state.work, width, height, 1, params);
    if (r.finish == Finish::Smoothed) {
        // Without a scratch buffer the mask stays unfiltered.
        MP_MT_MedianFilter3x3(1, width, height, state.work);
        MP_BlurMask(state.work, width, height, mp_mask::smoothingRadius(params, slider(params, r.radius)));
    }
    // The user's invert slider applies after the smoothing to every member, the Direct ones
    // included.
    MP_MT_InvertMask(state.work, width, height, mp_mask::invertFlag(slider(params, r.invert)), params);
    // The work mask is combined into state.accumulated, and only the accumulated mask reaches the
    // overlay.
    MP_MT_IntersectMask(state.accumulated, state.work, width, height, params);
    MP_MT_RenderMaskOverlay(destination, state.accumulated, width, height,
                            mp_mask::showStrength(slider(params, r.show)), params);
    // Abort is polled once here, after all the steps have run.
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

RegionJob toneJob(const uint16_t* source, const MP_Params* params)
{
    RegionJob job{};
    job.source = source;
    if (params)
        job.tone = std::pow(slider(params, 0), 0.75f);
    return job;
}

// The colour ranges read radius, invert and show from sliders 1, 2 and 3 and always finish
// Smoothed.
int colourRange(MP_TaskFunc pass, bool invertAfterPass, int width, int height, const uint16_t* source,
                uint16_t* destination, const MP_Params* params)
{
    if (!source)
        return MP_ZEROPOINTER;
    return runRegion(Region{pass, Finish::Smoothed, 1, 2, 3, invertAfterPass}, toneJob(source, params), width,
                     height, destination, params);
}
} // namespace

int MP_calcPixelMaskSkin(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                         const MP_Params* params)
{
    return colourRange(skinPass, false, width, height, source, destination, params);
}

int MP_calcPixelMaskProtectSkin(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                const MP_Params* params)
{
    // Same skin pass as MP_calcPixelMaskSkin; the mask is inverted straight after the pass.
    return colourRange(skinPass, true, width, height, source, destination, params);
}

int MP_calcPixelMaskGrass(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    return colourRange(grassPass, false, width, height, source, destination, params);
}

int MP_calcPixelMaskSky(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                        const MP_Params* params)
{
    if (!source)
        return MP_ZEROPOINTER;
    RegionJob job = toneJob(source, params);
    if (params)
        job.horizon = MP_maxf(0.001f, params->p[4][1]);
    return runRegion(Region{skyPass, Finish::Smoothed, 1, 2, 3, false}, job, width, height, destination, params);
}

int MP_calcPixelMaskGradient(int width, int height, const uint16_t*, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    RegionJob job{};
    if (params) {
        const float e = slider(params, 0);
        const float* line = params->p[3];
        job.x1 = line[0];
        job.y1 = line[1];
        job.dx = line[2] - line[0];
        job.dy = line[3] - line[1];
        float L = job.dx * job.dx + job.dy * job.dy;
        // For a degenerate line, dx and dy are 0, so u is 0 and the mask measures the distance to
        // the point (x1, y1) instead.
        if (L <= 0.0f)
            L = 0.001f;
        job.invL = 1.0f / L;
        // As the slider rises, g drops from 0.99 to 0 and power grows from 0.25 to 1, widening the
        // band.
        job.g = 0.99f - e * 0.99f;
        job.power = e * 0.75f + 0.25f;
    }
    return runRegion(Region{gradientPass, Finish::Direct, -1, 1, 2, false}, job, width, height, destination, params);
}

int MP_calcPixelMaskVignette(int width, int height, const uint16_t*, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    RegionJob job{};
    if (params) {
        // The added 0.01 keeps k finite at slider 0, where k becomes 100. The sqrt(2) scale lets a
        // slider of 1 reach about the image corners from the centre.
        job.k = 1.0f / (std::sqrt(2.0f) * slider(params, 0) + 0.01f);
        job.cx = params->p[3][0];
        job.cy = params->p[3][1];
    }
    return runRegion(Region{vignettePass, Finish::Direct, -1, 1, 2, false}, job, width, height, destination, params);
}
