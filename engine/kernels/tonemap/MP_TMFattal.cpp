// Fattal and intensity operators: a gain that falls as the surroundings grow
// brighter, and a power curve on the pixel's own luminance.
#include "MP_TMFrame.h"

namespace mp_tonemap {
namespace {

// Two gain policies plugged into the tone-map frame through rowWorkers; the frame supplies the
// neighbourhood sums and the compressed centre colour. Fattal scales the colour by a gain set by
// the mean surrounding luminance and uses the Fattal spec with the scratch colour map. Intense
// raises the scaled colour to a power set by the pixel's own luminance.
struct Fattal : OpBase
{
    static constexpr bool ownCentre = true;
    static float centreLuminance(const TMJobContext& c, size_t i, const float* c0)
    {
        return colourCentreLuminance(c, i, c0);
    }
    static void gain(const TMJobContext& c, const Sums& s, const float*, const float* c0b, int Y0, float, bool,
                     Gain& g)
    {
        const float k = (1.0f / s.w) * (1.0f / 65535.0f);
        const float lumsum = s.y * k;
        g.lumdist = s.d * k;
        const float st = c.strength;
        const float v = lumsum > 0.0f ? (st / lumsum) * std::pow(lumsum / st, g.lumdist + 0.05f) : 0.0f;
        // With strength 0.5, mean luminance 0.25 and lumdist 0, v = 2 x 0.5^0.05, about 1.932, so
        // the gain is about 0.5 + 0.966 = 1.466.
        const float gain = (1.0f - st) + st * v;
        for (int i = 0; i < 3; ++i)
            g.ce[i] = gain * c0b[i];
        g.maskIndex = Y0;
    }
};

struct Intense : OpBase
{
    static constexpr bool sumsY = false;
    static void gain(const TMJobContext& c, const Sums& s, const float*, const float* c0b, int Y0, float lum0,
                     bool, Gain& g)
    {
        g.lumdist = s.d * (1.0f / s.w) * (1.0f / 65535.0f);
        // A zero or negative luminance gives q = 0. The exponent 1.5 - lum0 lowers the power as
        // the pixel brightens.
        const float q = lum0 > 0.0f ? ((c.strength * 0.4f + 0.1f) / lum0) * 1.5f : 0.0f;
        const float e = 1.5f - lum0;
        for (int i = 0; i < 3; ++i)
            g.ce[i] = std::pow(c0b[i] * q, e);
        g.maskIndex = Y0;
    }
};

FrameSpec fattalSpec()
{
    FrameSpec f;
    f.tableSlicesUpTo16 = true;
    f.buffers = Buffers::ScratchColourMap;
    return rowWorkers<Fattal>(f);
}

const FrameSpec fattal = fattalSpec();
const FrameSpec intense = rowWorkers<Intense>(FrameSpec{});
} // namespace
} // namespace mp_tonemap

MP_TM_FRAME_DRIVER(MP_calcPixelTMfattal, mp_tonemap::fattal)
MP_TM_FRAME_DRIVER(MP_calcPixelTMintense, mp_tonemap::intense)
