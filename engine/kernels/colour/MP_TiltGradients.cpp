// Colour and brightness gradients: a tint or a gamma curve faded in with the
// distance from a straight line drawn across the picture (an infinite line
// through two points given as fractions of width and height).
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>

using namespace mp_colour;

namespace {

// The blend worker reads the float curve and the plain worker reads the integer one; the driver
// runs the table pass that matches.
const float* const tiltGammaCurve = MP_SharedLUT;
int32_t* const tiltGammaIntCurve = MP_SharedIntTable;

// The distance of (u, v) from the line through P1 and P2 in fractional
// units; L2 at or below 0 is taken as 0.001 (the point itself for
// coinciding ends).
struct TiltLine
{
    // (ex, ey) runs from P1 to P2, and l2 is its squared length.
    float x1, y1, ex, ey, l2;

    explicit TiltLine(const float* slot) : x1(slot[0]), y1(slot[1]), ex(slot[2] - slot[0]), ey(slot[3] - slot[1])
    {
        l2 = ex * ex + ey * ey;
        if (l2 <= 0.0f)
            l2 = 0.001f;
    }
    MP_COLOUR_INLINE float squaredDistance(float u, float v) const
    {
        // t is the projection onto the line. It is left unclamped, so the line runs on past both
        // ends. Example: P1 (0, 0.5), P2 (1, 0.5) and the point (0.3, 0.8) give t = 0.3, a = 0, b
        // = 0.3 and a squared distance of 0.09.
        const float t = ((u - x1) * ex + (v - y1) * ey) / l2;
        const float a = u - x1 - t * ex, b = v - y1 - t * ey;
        return a * a + b * b;
    }
};

struct TiltColourShape
{
    TiltLine line;
    // width4 is four times the slider value, because the driver already doubles it. A slider of
    // 0.25 gives 1, so the mix is full at a distance of 1; a slider of 0 leaves the mix at 0
    // everywhere.
    float width4, intensity;
    float tint[3];
    float lumr, lumg, lumb;

    TiltColourShape(const MP_KernelJobContext& c, const MP_Params* p)
        : line(c.values.tilt.line), width4(2.0f * c.values.tilt.width), intensity(c.values.tilt.intensity),
          lumr(p->lumr), lumg(p->lumg), lumb(p->lumb)
    {
        tint[0] = c.values.tilt.tint[0], tint[1] = c.values.tilt.tint[1], tint[2] = c.values.tilt.tint[2];
    }
    MP_COLOUR_INLINE float mixOf(float u, float v) const
    {
        return std::min(1.0f, width4 * std::sqrt(line.squaredDistance(u, v)));
    }
    // The gradient on channels of scale `full` (1 or 65535), the luminances
    // on 0..1.
    MP_COLOUR_INLINE void apply(float m, const float in[3], float full, float out[3]) const
    {
        // inv brings both luminances to 0..1 whichever scale the channels use.
        const float inv = full == 1.0f ? 1.0f : MP_INV65535;
        const float lum = (lumr * in[0] + lumg * in[1] + lumb * in[2]) * inv;
        float mixed[3];
        for (int i = 0; i < 3; ++i)
            mixed[i] = (1.0f - m) * in[i] + m * lum * tint[i] * full;
        const float lum2 = (lumr * mixed[0] + lumg * mixed[1] + lumb * mixed[2]) * inv;
        // k scales the mixed pixel so its luminance moves back towards the original, by the amount
        // of the intensity. With lum 0.5, lum2 0.4 and intensity 1, k = 0.5 / 0.401 = 1.25;
        // intensity 0 gives k = 1. The 0.001 keeps a black mix finite.
        const float k = (1.0f - intensity) + intensity * lum / (lum2 + 0.001f);
        for (int i = 0; i < 3; ++i)
            out[i] = std::min(mixed[i] * k, full);
    }
};

struct TiltGammaShape
{
    TiltLine line;
    float softness;

    explicit TiltGammaShape(const MP_KernelJobContext& c) : line(c.values.tilt.line), softness(c.values.tilt.softness) {}
    MP_COLOUR_INLINE float weightOf(float u, float v) const
    {
        // The squared distance raised to softness equals the distance raised to 2 x softness. The
        // driver's softness of 0.5..1.5 for sliders in 0..1 therefore gives a rise from linear to
        // cubic; softness 0.5 makes the weight the distance itself.
        return std::min(1.0f, std::pow(line.squaredDistance(u, v), softness));
    }
};

// The rows of a plain worker: each row starts at u = 0 and adds 1 / W per
// column; v = y / H. pixel(u, v, src, dst) per pixel.
template <class Pixel>
inline void tiltPlainRows(const TaskFuncParams& t, Pixel&& pixel)
{
    const MP_KernelJobContext& c = contextOf(t);
    const float stepU = 1.0f / float(c.width);
    for (int y = t.ystart; y < t.yend; ++y) {
        const float v = float(y) / float(c.height);
        // Row offsets are computed in size_t so that large images do not overflow int.
        const uint16_t* src = c.source + size_t(y) * size_t(c.width) * 3;
        uint16_t* dst = c.destination + size_t(y) * size_t(c.width) * 3;
        float u = 0.0f;
        for (int x = 0; x < c.width; ++x, src += 3, dst += 3, u += stepU)
            pixel(u, v, src, dst);
    }
}

} // namespace

// ---- colour gradient ---------------------------------------------------------------

void MP_calcTiltColorSlice(TaskFuncParams t)
{
    const TiltColourShape shape(contextOf(t), t.params);
    tiltPlainRows(t, [&shape](float u, float v, const uint16_t* src, uint16_t* dst) {
        const float in[3] = {float(src[0]), float(src[1]), float(src[2])};
        float out[3];
        // The plain worker passes full = 65535, while the blend worker passes 1 for its 0..1
        // channels.
        shape.apply(shape.mixOf(u, v), in, 65535.0f, out);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeRaw(out[i], src[i]);
    });
}

void MP_calcTiltColorBlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const TiltColourShape shape(c, t.params);
    const float invW = 1.0f / float(c.width);
    blendRowsAt(t, [&](int x, int y, const float s[3], float e[3]) {
        shape.apply(shape.mixOf(float(x) * invW, float(y) / float(c.height)), s, 1.0f, e);
    });
}

// ---- brightness gradient -------------------------------------------------------------

void MP_calcTiltGammaTableSlice(TaskFuncParams t)
{
    const float g = contextOf(t).values.tilt.gamma;
    const int end = std::min(t.yend, MP_LUT_SIZE);
    // Index 0 is evaluated as 1, so entry 0 equals entry 1. Example: a gamma of 2 maps index 256
    // to (256 / 65535)^2 x 65535, about 1.
    for (int i = t.ystart; i < end; ++i)
        tiltGammaIntCurve[i] = int32_t(std::pow(float(std::max(1, i)) / 65535.0f, g) * 65535.0f);
}

void MP_calcTiltGammaSlice(TaskFuncParams t)
{
    const TiltGammaShape shape(contextOf(t));
    tiltPlainRows(t, [&shape](float u, float v, const uint16_t* src, uint16_t* dst) {
        // q is the weight in 1/16384 units. Example: weight 0.25 gives q = 4096, and a value of
        // 10000 with a curve entry of 2000 gives (2000 x 4096 + 10000 x 12288) >> 14 = 8000.
        const int32_t q = int32_t(shape.weightOf(u, v) * 16384.0f);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeFixed((int64_t(tiltGammaIntCurve[src[i]]) * q + int64_t(src[i]) * (16384 - q)) >> 14);
    });
}

void MP_calcTiltGammaBlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const TiltGammaShape shape(c);
    const float invW = 1.0f / float(c.width);
    blendRowsAt(t, [&](int x, int y, const float s[3], float e[3]) {
        const float k = shape.weightOf(float(x) * invW, float(y) / float(c.height));
        for (int i = 0; i < 3; ++i)
            e[i] = (1.0f - k) * s[i] + k * tiltGammaCurve[clampedIndex(s[i] * 65535.0f)];
    });
}

// ---- drivers -------------------------------------------------------------------------

int MP_calcPixelTiltColor(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    auto& v = c.values.tilt;
    v.width = 2.0f * params->p[0][0];
    v.intensity = params->p[1][0];
    std::copy(params->p[2], params->p[2] + 4, v.line);
    v.tint[0] = params->p[3][2];
    v.tint[1] = params->p[3][3];
    v.tint[2] = params->p[3][4];
    if (const int r = prepareLayer(c, 4, params); r != MP_SUCCESS)
        return r;
    return runRowPasses(workerFor(c, MP_calcTiltColorSlice, MP_calcTiltColorBlendSlice));
}

int MP_calcPixelTiltGamma(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    auto& v = c.values.tilt;
    // g0 runs from 1.9 at p = 0 to 0.1 at p = 1, and only values above 1 are cubed. p = 0.25 gives
    // 1.45 and a gamma of 3.05; p = 0.5 gives exactly 1.
    const float g0 = (1.0f - params->p[0][0]) * 1.8f + 0.1f;
    v.gamma = g0 > 1.0f ? g0 * g0 * g0 : g0;
    v.softness = (2.0f * params->p[1][0] + 1.0f) * 0.5f;
    std::copy(params->p[2], params->p[2] + 4, v.line);
    if (const int r = prepareLayer(c, 3, params); r != MP_SUCCESS)
        return r;
    // Each path fills the table its worker reads, from the same gamma.
    if (c.blend) {
        MP_PowerTableJob job;
        job.power = v.gamma;
        runTablePass(MP_calcPowerTableSlice, TableBands::PerThread, &job);
    } else {
        runTablePass(MP_calcTiltGammaTableSlice, TableBands::PerThread);
    }
    return runRowPasses(workerFor(c, MP_calcTiltGammaSlice, MP_calcTiltGammaBlendSlice));
}
