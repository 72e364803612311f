// Gradient-luminance operators: gains built from the bilateral mean (lumsum)
// and the bilateral mean difference (lumdist) of the surroundings.
#include "MP_TMFrame.h"

namespace mp_tonemap {
namespace {

struct GradLum : OpBase
{
    static void gain(const TMJobContext& c, const Sums& s, const float*, const float* c0b, int Y0, float lum0,
                     bool is3x3, Gain& g)
    {
        const float k = (1.0f / s.w) * (1.0f / 65535.0f);
        const float lumsum = s.y * k;
        g.lumdist = s.d * k;
        const float p = 1.0f / (lum0 + 0.01f);
        const float v = p * lumsum * g.lumdist;
        const float n = std::sqrt(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001f);
        const float t = c.strength * 0.99f;
        const float gain = v / n + ((1.0f - t) + p * 0.75f * t) * (1.0f - v);
        for (int i = 0; i < 3; ++i)
            g.ce[i] = gain * c0b[i];
        // The general and blend passes index the mask by the float luminance
        // taken back to 16 bits.
        g.maskIndex = is3x3 ? Y0 : int(uint16_t(int(lum0 * 65535.0f)));
    }
};

struct ConstGradLum : OpBase
{
    static void gain(const TMJobContext& c, const Sums& s, const float*, const float* c0b, int Y0, float, bool,
                     Gain& g)
    {
        const float k = (1.0f / s.w) * (1.0f / 65535.0f);
        const float lumsum = s.y * k;
        g.lumdist = s.d * k;
        const float P = std::sqrt(std::sqrt(g.lumdist));
        const float st = c.strength;
        const float gain = (1.0f - st) + st * (P + (1.0f - P) * 0.75f / (lumsum + 0.01f));
        for (int i = 0; i < 3; ++i)
            g.ce[i] = gain * c0b[i];
        g.maskIndex = Y0;
    }
};

const FrameSpec gradLum = rowWorkers<GradLum>(FrameSpec{});
const FrameSpec constGradLum = rowWorkers<ConstGradLum>(FrameSpec{});
} // namespace
} // namespace mp_tonemap

MP_TM_FRAME_DRIVER(MP_calcPixelTMgradlum, mp_tonemap::gradLum)
MP_TM_FRAME_DRIVER(MP_calcPixelTMconstgradlum, mp_tonemap::constGradLum)
