// Vignette and centre light: brightness by the distance from a chosen
// position, measured with one aspect rule (a circle of the shorter side or
// an ellipse that follows the picture). The vignette follows a lens-like
// falloff and may tint its zone; the centre light bends every channel by a
// power whose exponent depends on the distance.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>

using namespace mp_colour;

namespace {

float* const vignetteFalloff = MP_SharedLUT;

// The scaled offsets of a pixel from the position: dx D and dy E with
// D = (W / m)(1 - a) + a, E = (H / m)(1 - a) + a, m = min(W, H).
struct PositionMetric
{
    float px, py, invW, invH, d, e;

    PositionMetric(const MP_KernelJobContext& c, float x, float y, float aspect)
        : px(x), py(y), invW(1.0f / float(c.width)), invH(1.0f / float(c.height))
    {
        const float m = float(std::min(c.width, c.height));
        d = (float(c.width) / m) * (1.0f - aspect) + aspect;
        e = (float(c.height) / m) * (1.0f - aspect) + aspect;
    }
    // The squared scaled distance of column x in row y.
    MP_COLOUR_INLINE float squared(int x, int y) const
    {
        const float dx = (float(x) * invW - px) * d;
        const float dy = (float(y) * invH - py) * e;
        return dx * dx + dy * dy;
    }
};

struct VignetteShape
{
    PositionMetric metric;
    float strength, lensDistance, weight;
    float tint[3];
    bool tinted;

    explicit VignetteShape(const MP_KernelJobContext& c)
        : metric(c, c.values.vignette.px, c.values.vignette.py, c.values.vignette.aspect)
    {
        const auto& v = c.values.vignette;
        strength = v.strength;
        lensDistance = 2.0f - std::fabs(v.strength);
        weight = std::sqrt(std::fabs(2.0f * v.strength));
        tint[0] = v.tint[0], tint[1] = v.tint[1], tint[2] = v.tint[2];
        tinted = !(tint[0] == tint[1] && tint[1] == tint[2]);
    }

    // The vignette of one pixel (channels on either scale; lum on the same
    // scale). A channel whose result is not a number (an unbounded gain on a
    // zero term) keeps its input.
    MP_COLOUR_INLINE void apply(int x, int y, const float in[3], float lum, float out[3]) const
    {
        const float v = std::sqrt(metric.squared(x, y) + lensDistance * lensDistance);
        const float r = v > 0.0f ? lensDistance / v : 0.0f;
        const float f = vignetteFalloff[lowBitsIndex(r * 65535.0f)];
        const float mixTint = std::clamp((f - 0.25f) * 2.0f, 0.0f, 1.0f);
        const float g = strength > 0.0f ? 1.0f / f : f;
        for (int i = 0; i < 3; ++i) {
            const float t = tinted ? lum * tint[i] * (1.0f - mixTint) + in[i] * mixTint : in[i];
            // Where the gained value is the input (at the position) the mix
            // is the input itself, not its float round trip.
            const float o = g * t == in[i] ? in[i] : (1.0f - weight) * in[i] + weight * g * t;
            out[i] = o == o ? o : in[i];
        }
    }
};

struct CenterLightShape
{
    PositionMetric metric;
    float centre, edge;

    explicit CenterLightShape(const MP_KernelJobContext& c)
        : metric(c, c.values.centerLight.px, c.values.centerLight.py, c.values.centerLight.aspect),
          centre(c.values.centerLight.centre), edge(c.values.centerLight.edge)
    {
    }

    MP_COLOUR_INLINE float exponent(int x, int y) const
    {
        const float d = std::sqrt(metric.squared(x, y));
        if (d < 0.5f)
            return 1.0f - (1.0f - 2.0f * d) * centre;
        const float u = std::min(2.0f * d - 1.0f, 1.0f);
        const float b = 1.0f + u * edge;
        return b * b * b;
    }
};

MP_COLOUR_INLINE void centerLightPixel(const float s[3], float e, float out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(std::pow(s[i], e), 0.0f, 1.0f);
}

} // namespace

// ---- vignette workers ------------------------------------------------------------

void MP_calcVignetteTableSlice(TaskFuncParams t)
{
    const float k = 3.0f * contextOf(t).values.vignette.sharpness;
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int i = t.ystart; i < end; ++i)
        vignetteFalloff[i] = std::pow(float(i) / 65535.0f, k);
}

void MP_calcVignetteSlice(TaskFuncParams t)
{
    const VignetteShape shape(contextOf(t));
    const MP_Params* p = t.params;
    plainRowsAt(t, [&shape, p](int x, int y, const uint16_t* src, uint16_t* dst) {
        const float in[3] = {std::max(1.0f, float(src[0])), std::max(1.0f, float(src[1])), std::max(1.0f, float(src[2]))};
        const float lum = p->lumr * in[0] + p->lumg * in[1] + p->lumb * in[2];
        float out[3];
        shape.apply(x, y, in, lum, out);
        for (int i = 0; i < 3; ++i)
            dst[i] = out[i] == in[i] && float(src[i]) == in[i] ? src[i] : storeRaw(out[i], src[i]);
    });
}

void MP_calcVignetteBlendSlice(TaskFuncParams t)
{
    const VignetteShape shape(contextOf(t));
    const MP_Params* p = t.params;
    blendRowsAt(t, [&shape, p](int x, int y, const float s[3], float e[3]) {
        shape.apply(x, y, s, p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2], e);
    });
}

// ---- centre light workers ----------------------------------------------------------

void MP_calcCenterLightSlice(TaskFuncParams t)
{
    const CenterLightShape shape(contextOf(t));
    plainRowsAt(t, [&shape](int x, int y, const uint16_t* src, uint16_t* dst) {
        float s[3], out[3];
        unitPixel(src, s);
        const float e = shape.exponent(x, y);
        if (e == 1.0f) {
            copyPixel(src, dst);
            return;
        }
        centerLightPixel(s, e, out);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeUnit(out[i], src[i]);
    });
}

void MP_calcCenterLightBlendSlice(TaskFuncParams t)
{
    const CenterLightShape shape(contextOf(t));
    blendRowsAt(t, [&shape](int x, int y, const float s[3], float e[3]) { centerLightPixel(s, shape.exponent(x, y), e); });
}

// ---- drivers -----------------------------------------------------------------------

int MP_calcPixelVignette(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                         const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    auto& v = c.values.vignette;
    v.strength = (params->p[0][0] - 0.5f) * 3.9f;
    const float q = 5.0f * params->p[1][0] + 1.0f;
    v.sharpness = q * q;
    v.aspect = params->p[2][0];
    v.px = params->p[3][0];
    v.py = params->p[3][1];
    v.tint[0] = params->p[4][2];
    v.tint[1] = params->p[4][3];
    v.tint[2] = params->p[4][4];
    if (const int r = prepareLayer(c, 5, params); r != MP_SUCCESS)
        return r;
    runTablePass(MP_calcVignetteTableSlice, TableBands::PerThread);
    return runRowPasses(workerFor(c, MP_calcVignetteSlice, MP_calcVignetteBlendSlice), MP_ProgressCadence::Every4th);
}

int MP_calcPixelCenterLight(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    auto& v = c.values.centerLight;
    v.centre = 2.0f * params->p[0][0] - 1.0f;
    v.edge = (1.0f - params->p[1][0]) * 2.0f - 1.0f;
    v.aspect = params->p[2][0];
    v.px = params->p[3][0];
    v.py = params->p[3][1];
    if (const int r = prepareLayer(c, 4, params); r != MP_SUCCESS)
        return r;
    return runRowPasses(workerFor(c, MP_calcCenterLightSlice, MP_calcCenterLightBlendSlice),
                        MP_ProgressCadence::Every4th);
}
