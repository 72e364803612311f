// The gradient window: the centre's float luminance against the plane, each
// offset weighted by its signed distance weight, normalised by the absolute
// weights; edges clamped, never wrapped.
#include "MP_GradientMagnitude.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>

namespace {

// The gradient magnitude min(1, |Gx| + |Gy|) of pixel (x, y).
inline float gradientMagnitude(const MP_GradientMagnitudeJob& j, const MP_Params* p, int x, int y)
{
    // Pixel (x, y) starts at index y * width + x, three 16-bit samples per pixel.
    const uint16_t* s = j.source + (size_t(y) * size_t(j.width) + size_t(x)) * 3;
    // Each sample is scaled to 0..1 and weighted by the record's luminance weights, which gives
    // the centre value c that every neighbour is compared against.
    const float c = float(s[0]) * MP_INV65535 * p->lumr + float(s[1]) * MP_INV65535 * p->lumg +
                    float(s[2]) * MP_INV65535 * p->lumb;
    // Both pointers sit on the centre entry, so Ts[d] and Ta[d] are indexed directly by a signed
    // offset d.
    const float* Ts = MP_DistanceWeights + MP_DISTANCE_WEIGHTS_CENTRE;
    const float* Ta = MP_DistanceWeightsAbs + MP_DISTANCE_WEIGHTS_CENTRE;
    const int R = j.radius;
    // The row range is cut at the image edges: at y = 0 with R = 3, dy runs 0..3, so edge windows
    // shrink instead of wrapping.
    const int dy0 = std::max(-R, -y), dy1 = std::min(R, j.height - 1 - y);
    float hx = 0.0f, hy = 0.0f, nx = 0.0f, ny = 0.0f;
    for (int dy = dy0; dy <= dy1; ++dy) {
        // The row's half-width comes from the record's lx at dy + 500 and is limited to 0..500, so
        // a bad entry cannot run past the weight tables.
        const int A = std::clamp(int(p->lx[dy + MP_MAX_KERNEL_HEIGHT]), 0, MP_MAX_KERNEL_HEIGHT);
        const int dx0 = std::max(-A, -x), dx1 = std::min(A, j.width - 1 - x);
        const float* row = j.plane + size_t(y + dy) * size_t(j.width) + size_t(x);
        const float wy = Ts[dy];
        for (int dx = dx0; dx <= dx1; ++dx) {
            // The difference from the centre is weighted horizontally by the column's weight and
            // vertically by the row's weight.
            const float d = c - row[dx];
            hx += d * Ts[dx];
            hy += d * wy;
            // nx adds |w(dx)| for every visited sample, across all rows, so it grows with the
            // window's actual area.
            nx += Ta[dx];
        }
        // ny adds |w(dy)| once for each sample in the row.
        ny += float(dx1 - dx0 + 1) * Ta[dy];
    }
    // Each sum is normalised by its absolute weights and scaled by 5. When every weight is 0
    // (radius 0), the raw sum is kept, and that sum is 0.
    const float gx = nx > 0.0f ? hx * 5.0f / nx : hx;
    const float gy = ny > 0.0f ? hy * 5.0f / ny : hy;
    // |Gx| + |Gy| is non-negative and is capped at 1, so g stays in 0..1.
    return std::min(1.0f, std::fabs(gx) + std::fabs(gy));
}

// Complement selects 1 - g at compile time, so both mask workers share this one loop.
template <bool Complement>
void gradientMaskRows(const TaskFuncParams& t)
{
    const auto& j = *static_cast<const MP_GradientMagnitudeJob*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < j.width; ++x) {
            const float g = gradientMagnitude(j, t.params, x, y);
            // A NaN luminance (a damaged record's weights) reads entry 0.
            const float e = (Complement ? 1.0f - g : g) * 65535.0f;
            // g in 0..1 gives e in 0..65535. Truncation maps g = 0.5 to e = 32767.5 and then to
            // index 32767.
            const int i = e > 0.0f ? int(e) : 0;
            // The mask entry is the table value times 65535, truncated to 16 bits.
            j.mask[size_t(y) * size_t(j.width) + size_t(x)] = uint16_t(int(MP_SharedLUT[std::min(i, 65535)] * 65535.0f));
        }
}

} // namespace

void MP_calcGradientMagnitudeSlice(TaskFuncParams t) { gradientMaskRows<false>(t); }
void MP_calcPixelGradientSoften_MaskRows(TaskFuncParams t) { gradientMaskRows<true>(t); }

void MP_fillGradientWeights(int radius, int reach)
{
    // reach is limited to 0..500, so writes stay inside the 1001-entry tables.
    const int m = std::clamp(reach, 0, MP_MAX_KERNEL_HEIGHT);
    for (int d = -m; d <= m; ++d) {
        // For radius 4, d = -3 gives -1 and d = 1 gives 2. d = 0 gives 0, so the centre offset
        // adds nothing.
        const float w = MP_signf(float(d)) * float(radius) / float(std::abs(d) + 1);
        MP_DistanceWeights[MP_DISTANCE_WEIGHTS_CENTRE + d] = w;
        MP_DistanceWeightsAbs[MP_DISTANCE_WEIGHTS_CENTRE + d] = std::fabs(w);
    }
}
