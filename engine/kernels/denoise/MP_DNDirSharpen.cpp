// Motion-blur reduction: every pixel is pushed away from the mean of the
// image along a segment of the drawn direction (a quarter of the drawn
// length, centred on the pixel) by the difference raised to 0.65, mixed by
// the strength and the masking curve.
#include "MP_DNFrame.h"
#include "MP_DenoiseReshape.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>
#include <cstring>

MP_DirSharpenSegment MP_dirSharpenSegment(int width, int height, const MP_Params* params)
{
    const float* line = params->p[1];
    const float x1 = float(width) * line[0], y1 = float(height) * line[1];
    const float x2 = float(width) * line[2], y2 = float(height) * line[3];
    const float dx = x2 - x1, dy = y2 - y1;
    MP_DirSharpenSegment s;
    s.sx = dx * -0.125f;
    s.sy = dy * -0.125f;
    const float ux = dx * 0.125f - s.sx, uy = dy * 0.125f - s.sy;
    // A line far outside the image (a damaged preset) must not overflow an int.
    const double length = std::sqrt(double(ux) * double(ux) + double(uy) * double(uy));
    s.length = length < 2.0e9 ? int(length) : 2000000000;
    // Up to length 1000 the step is 1; beyond that, samples are spaced by (length - 1000)^0.125,
    // so length 3000 gives 2000^0.125 ≈ 2.58, step 2.
    const float over = MP_maxf(float(s.length - 1000), 0.0f);
    s.step = std::max(1, int(std::pow(over, 0.125f)));
    // At most previewscalingfactor * 500 sample positions and at least 1; a non-positive cap or a
    // zero length leaves span 1.
    const float cap = params->previewscalingfactor * 500.0f;
    s.span = std::max(1, std::min(s.length, cap > 0.0f ? (cap < 2.0e9f ? int(cap) : 2000000000) : 0));
    // Per-sample increment, so that the span / step samples cover the whole quarter vector; in the
    // example, span 200 and step 1 give 1 pixel per sample.
    s.ix = ux * float(s.step) / float(s.span);
    s.iy = uy * float(s.step) / float(s.span);
    // The loop takes ceil(span / step) samples, so this is 1 / count when step divides span; kUnit
    // brings the 16-bit sum to 0..1.
    s.meanFactor = float(s.step) / float(s.span) * mp_denoise::kUnit;
    return s;
}

namespace mp_denoise {
namespace {

struct DirSharpenContext : DNJobContext
{
    MP_DirSharpenSegment segment;
};

// A sample position as a column: truncated toward zero, then wrapped modulo
// the width (panorama) or clamped to the image.
MP_DN_INLINE int sampleColumn(float px, int width, bool panorama)
{
    // Truncation before wrapping maps both -0.5 and 0.5 to column 0; with width 100, -3.2 becomes
    // -3 and wraps to 97. Doubles keep far positions from overflowing an int.
    const double t = std::trunc(double(px));
    if (panorama) {
        double w = std::fmod(t, double(width));
        if (w < 0.0)
            w += double(width);
        return int(w);
    }
    return t <= 0.0 ? 0 : (t >= double(width - 1) ? width - 1 : int(t));
}
MP_DN_INLINE int sampleRow(float py, int height)
{
    const double t = std::trunc(double(py));
    return t <= 0.0 ? 0 : (t >= double(height - 1) ? height - 1 : int(t));
}

} // namespace
} // namespace mp_denoise

// Here MP_CurveLUT holds the push (i / 65535)^0.65 and MP_SharedLUT holds the masking curve from
// p[2].
void MP_calcPixelDirSharpen_LUTSlice(TaskFuncParams t)
{
    for (int i = t.ystart; i < t.yend; ++i)
        MP_CurveLUT[i] = std::pow(float(i) * mp_denoise::kUnit, 0.65f);
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_SharedLUT, t.params->p[2]);
}

void MP_calcPixelDirSharpen_Rows(TaskFuncParams t)
{
    using namespace mp_denoise;
    const auto& c = *static_cast<const DirSharpenContext*>(t.context);
    const MP_DirSharpenSegment& g = c.segment;
    const MP_Params* p = t.params;
    blendRows(c, t.ystart, t.yend, [&](int x, int y, const float C[3], float r[3]) {
        float px = float(x) + g.sx, py = float(y) + g.sy;
        int sum[3] = {0, 0, 0};
        for (int j = 0; j < g.span; j += g.step) {
            const int col = sampleColumn(px, c.width, c.panorama), row = sampleRow(py, c.height);
            const uint16_t* s = c.source + (size_t(row) * size_t(c.width) + size_t(col)) * 3;
            sum[0] += s[0];
            sum[1] += s[1];
            sum[2] += s[2];
            px += g.ix;
            py += g.iy;
        }
        const float Y = C[1] * p->lumg + C[0] * p->lumr + C[2] * p->lumb;
        const float mi = Y * 65535.0f;
        const float m = MP_SharedLUT[(mi > 0.0f ? (mi < 2147483520.0f ? int(mi) : 0) : 0) & 0xFFFF];
        const float s = c.strength;
        for (int ch = 0; ch < 3; ++ch) {
            const float mean = float(sum[ch]) * g.meanFactor;
            // d is the distance to the mean in 16-bit units: mean 0.5 and C 0.6 give d 6553.5 and
            // a push of 0.1^0.65 ≈ 0.224, so the pixel moves up to about 0.824.
            const float d = std::fabs(mean - C[ch]) * 65535.0f;
            const float push = MP_CurveLUT[d < 65535.0f ? int(d) : 65535];
            const float pushed = mean >= C[ch] ? C[ch] - push : C[ch] + push;
            r[ch] = m * (C[ch] * (1.0f - s) + pushed * s) + C[ch] * (1.0f - m);
        }
    });
}

int MP_calcPixelDirSharpen(int width, int height, const uint16_t* source, uint16_t* destination, int,
                           int bytesPerPixelOut, const MP_Params* params)
{
    using namespace mp_denoise;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    uint16_t* scratch = nullptr;
    DirSharpenContext c;
    if (beginCall(c, &scratch, {6, 4, false, true}, width, height, source, destination, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The tables must be ready before any row runs.
    runTablePass(MP_calcPixelDirSharpen_LUTSlice, &c, params, std::max(1, MP_UI_GetThreadCount()));
    fillLayer(c, params, 3);
    c.strength = params->p[0][0];
    c.segment = MP_dirSharpenSegment(width, height, params);
    const int r = runRounds(MP_calcPixelDirSharpen_Rows, &c, params, height, MP_ProgressCadence::EveryPass);
    // On failure the destination is left as it was; on success the scratch, three 16-bit channels
    // per pixel, is copied out.
    if (r != MP_SUCCESS)
        return r;
    std::memcpy(destination, scratch, size_t(width) * size_t(height) * 6);
    (void)bytesPerPixelOut;
    return MP_SUCCESS;
}
