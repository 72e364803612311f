// The mean-based operators: the pixel against the bilateral mean of its
// surroundings (mean colour, logarithm ratio, quotient, exponent).
#include "MP_TMFrame.h"

#include "engine/core/MP_Tables.h"

namespace mp_tonemap {
namespace {

// Replaces the colour by the local mean colour, scaled by how much brighter
// the pixel is than its surroundings.
struct MeanDiff : OpBase
{
    static constexpr bool sumsColour = true;
    static void startSums(Sums& s, bool is3x3)
    {
        const float start = is3x3 ? 0.0f : 0.01f;
        s.r = s.g = s.b = start;
    }
    static void gain(const TMJobContext& c, const Sums& s, const float*, const float* c0b, int Y0, float lum0,
                     bool, Gain& g)
    {
        const float f = (1.0f / s.w) * (1.0f / 65535.0f);
        g.lumdist = s.d * f;
        const float lumsum = s.y * f;
        const float ca[3] = {s.r * f, s.g * f, s.b * f};
        const float k = 1.0f / std::sqrt(std::sqrt(ca[1] * ca[0] * ca[2] + 0.001f));
        const float st = c.strength;
        const float r = (lum0 + 0.001f) / (lumsum + 0.001f) * st;
        for (int i = 0; i < 3; ++i)
            g.ce[i] = c0b[i] * (1.0f - st) + r * k * ca[i];
        g.maskIndex = Y0;
    }
};

// Scales the colour by (log2(1 + a) / log2(1 + mean))^a from the gain table.
struct MeanLog : OpBase
{
    static void gain(const TMJobContext&, const Sums& s, const float*, const float* c0b, int Y0, float, bool,
                     Gain& g)
    {
        g.lumdist = lumdistOf(s);
        const float Ym = s.y / s.w;
        const float q = TMGainLUT[lutIndex(Ym)];
        for (int i = 0; i < 3; ++i)
            g.ce[i] = c0b[i] * q;
        g.maskIndex = Y0;
    }
};

// Scales the colour by (lum0 + 1) / (mean - detail + 1), normalised by the
// colour's length.
struct MeanLin : OpBase
{
    static constexpr bool sumsQ = true;
    static void gain(const TMJobContext& c, const Sums& s, const float*, const float* c0b, int Y0, float lum0,
                     bool, Gain& g)
    {
        g.lumdist = lumdistOf(s);
        const float lumsum = s.y / s.w / 65535.0f;
        const float det = s.q / s.w;
        const float m = clamp01(lumsum - det);
        const float n = std::sqrt(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001f);
        const float st = c.strength;
        const float k = st * (lum0 + 1.0f) / (n * (m + 1.0f)) + (1.0f - st);
        for (int i = 0; i < 3; ++i)
            g.ce[i] = c0b[i] * k;
        g.maskIndex = Y0;
    }
};

// Scales the colour by ((a + lum0) 0.75 / mean)^(1.5 a).
struct MeanExp : OpBase
{
    static void gain(const TMJobContext& c, const Sums& s, const float*, const float* c0b, int Y0, float lum0,
                     bool, Gain& g)
    {
        g.lumdist = lumdistOf(s);
        const float lumsum = s.y / s.w / 65535.0f;
        const float a = 0.999f * c.strength;
        const float q = lumsum > 0.0f ? std::pow((a + lum0) * 0.75f / lumsum, 1.5f * a) : 1.0f;
        for (int i = 0; i < 3; ++i)
            g.ce[i] = c0b[i] * q;
        g.maskIndex = Y0;
    }
};

FrameSpec meanDiffSpec()
{
    FrameSpec f;
    f.layout = Layout::A;
    f.strength = Strength::MeanDiff;
    f.tables = TablePass::RangeThenSpline;
    return rowWorkers<MeanDiff>(f);
}

FrameSpec gaussianSpec(TablePass tables)
{
    FrameSpec f;
    f.gaussian = true;
    f.tables = tables;
    return f;
}

const FrameSpec meanDiff = meanDiffSpec();
const FrameSpec meanLog = rowWorkers<MeanLog>(gaussianSpec(TablePass::MeanLog));
const FrameSpec meanLin = rowWorkers<MeanLin>(gaussianSpec(TablePass::Common));
const FrameSpec meanExp = rowWorkers<MeanExp>(gaussianSpec(TablePass::Common));
} // namespace
} // namespace mp_tonemap

MP_TM_FRAME_DRIVER(MP_calcPixelTMmeandiff, mp_tonemap::meanDiff)
MP_TM_FRAME_DRIVER(MP_calcPixelTMmeanlog, mp_tonemap::meanLog)
MP_TM_FRAME_DRIVER(MP_calcPixelTMmeanlin, mp_tonemap::meanLin)
MP_TM_FRAME_DRIVER(MP_calcPixelTMmeanexp, mp_tonemap::meanExp)
