// Sigmoid and mean-gradient operators: gains from the signed mean difference
// of the pixel to its surroundings.
#include "MP_TMFrame.h"

#include "engine/core/MP_Tables.h"

namespace mp_tonemap {
namespace {

struct Sigmoid : OpBase
{
    // s.y is not accumulated; the gain rests on the signed sum s.s of centre minus neighbour
    // instead.
    static constexpr bool sumsY = false;
    static constexpr bool sumsSigned = true;
    static void gain(const TMJobContext& c, const Sums& s, const float*, const float* c0b, int Y0, float lum0,
                     bool, Gain& g)
    {
        // ld is the weighted mean of Y0 minus Yn as a fraction of 65535, positive when the pixel
        // is brighter than its surroundings.
        const float ld = s.s / s.w / 65535.0f;
        g.lumdist = lumdistOf(s);
        const float n = std::sqrt(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001f);
        const float st = c.strength;
        // The bracket is 2 where 16 * ld equals 8 * MP_Log2Table[Y0] - 4, and it grows
        // exponentially as ld rises above that.
        const float G = (1.0f - st) + st * 0.5f * (1.0f / n + 1.0f) * lum0 *
                                          (1.0f + std::exp(16.0f * ld - (8.0f * MP_Log2Table[Y0] - 4.0f)));
        for (int i = 0; i < 3; ++i)
            g.ce[i] = c0b[i] * G;
        g.maskIndex = Y0;
    }
};

struct LumMeanGrad : OpBase
{
    static constexpr bool sumsSigned = true;
    static void gain(const TMJobContext& c, const Sums& s, const float*, const float* c0b, int Y0, float, bool,
                     Gain& g)
    {
        const float ld = s.s / s.w / 65535.0f;
        g.lumdist = lumdistOf(s);
        const float ls = s.y / s.w / 65535.0f;
        // Odd mirror: a negative ld takes the negated entry at -ld, so the table is only ever
        // indexed with non-negative values.
        const float grad = ld >= 0.0f ? TMGainLUT[lutIndex(ld * 65535.0f)] : -TMGainLUT[lutIndex(-ld * 65535.0f)];
        const float st = c.strength;
        const float G = (1.0f - st) + st * (1.0f / (ls + 0.01f) + grad);
        for (int i = 0; i < 3; ++i)
            g.ce[i] = c0b[i] * G;
        g.maskIndex = Y0;
    }
};

FrameSpec meanGradSpec()
{
    FrameSpec f;
    f.tables = TablePass::MeanGrad;
    return rowWorkers<LumMeanGrad>(f);
}

const FrameSpec sigmoid = rowWorkers<Sigmoid>(FrameSpec{});
const FrameSpec lumMeanGrad = meanGradSpec();
} // namespace
} // namespace mp_tonemap

MP_TM_FRAME_DRIVER(MP_calcPixelTMsigmoid, mp_tonemap::sigmoid)
MP_TM_FRAME_DRIVER(MP_calcPixelTMlummeangrad, mp_tonemap::lumMeanGrad)
