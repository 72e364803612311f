// The brush drawing: regions grown from seeds taken in square rings around
// the image centre by a fill whose paths are bounded in length and whose
// colour tolerance shrinks along every path; each region is then painted in
// its mean colour. Seeding and filling run on the caller's thread, the output
// in the frame's bands, writing the target directly.
#include "MP_ArtisticKernels.h"
#include "MP_Regions.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

mp_artistic::KernelJobContext paintingContext;
TaskFuncParams paintingTask;
std::unique_ptr<int32_t[]> paintingLabels;

// What the recursive fill shares: the image, the labels, the seed's colour
// and the running sums of the region being filled (64-bit, so a large flat
// region keeps its exact colour).
struct PaintingFill
{
    const uint16_t* source = nullptr;
    int32_t* labels = nullptr;
    int width = 0;
    int height = 0;
    int seed[3] = {};
    int limit = 1;
    int64_t sum[3] = {};
    int64_t count = 0;
};

inline size_t paintingIndex(const PaintingFill& f, int x, int y) { return size_t(y) * size_t(f.width) + size_t(x); }

// Labels (x, y) when its colour is within the tolerance of the seed's.
inline bool paintingTake(PaintingFill& f, int x, int y, int index, float tolerance)
{
    const uint16_t* p = f.source + paintingIndex(f, x, y) * 3;
    const int t = int(tolerance);
    if (std::abs(f.seed[0] - int(p[0])) > t || std::abs(f.seed[1] - int(p[1])) > t ||
        std::abs(f.seed[2] - int(p[2])) > t)
        return false;
    f.labels[paintingIndex(f, x, y)] = index;
    f.sum[0] += p[0];
    f.sum[1] += p[1];
    f.sum[2] += p[2];
    ++f.count;
    return true;
}

inline bool paintingFree(const PaintingFill& f, int x, int y) { return f.labels[paintingIndex(f, x, y)] == -1; }

// The fill: up, left, right, then down the column. Steps and tolerance go by
// value into every branch, so the limit bounds each path's length (and the
// recursion's depth). In panorama mode columns wrap round the left and right
// edges; rows never wrap.
template <bool Panorama>
void paintingFill(PaintingFill& f, int x, int y, int index, int steps, float tolerance)
{
    if (steps >= f.limit)
        return;
    for (;;) {
        if (!paintingTake(f, x, y, index, tolerance))
            return;
        ++steps;
        tolerance *= 0.998f;
        if (y - 1 >= 0 && paintingFree(f, x, y - 1))
            paintingFill<Panorama>(f, x, y - 1, index, steps, tolerance);
        if (Panorama) {
            const int left = x - 1 < 0 ? x - 1 + f.width : x - 1;
            const int right = x + 1 >= f.width ? x + 1 - f.width : x + 1;
            if (paintingFree(f, left, y))
                paintingFill<Panorama>(f, left, y, index, steps, tolerance);
            if (paintingFree(f, right, y))
                paintingFill<Panorama>(f, right, y, index, steps, tolerance);
        } else {
            if (x - 1 >= 0 && paintingFree(f, x - 1, y))
                paintingFill<Panorama>(f, x - 1, y, index, steps, tolerance);
            if (x + 1 < f.width && paintingFree(f, x + 1, y))
                paintingFill<Panorama>(f, x + 1, y, index, steps, tolerance);
        }
        ++y;
        if (y >= f.height || !paintingFree(f, x, y) || steps >= f.limit)
            return;
    }
}

// Seeds in square rings around the centre, each seed filled at once; every
// finished region's mean colour (truncated) goes into means. MP_ABORTED when
// the abort flag stopped it.
int paintingSegment(PaintingFill& f, float tolerance, bool panorama, uint16_t* means)
{
    const int w = f.width, h = f.height;
    const int cx = w >> 1, cy = h >> 1;
    const int rings = (std::max(w, h) >> 1) + 1;
    int32_t next = 0;
    for (int m = 0; m < rings; ++m) {
        const int ya = std::max(0, cy - m), yb = std::min(cy + m, h - 1);
        const int xa = std::max(0, cx - m), xb = std::min(cx + m, w - 1);
        for (int y = ya; y <= yb; ++y) {
            const int step = (y == ya || y == yb) ? 1 : std::max(1, 2 * m);
            for (int x = xa; x <= xb; x += step) {
                if (!paintingFree(f, x, y) || std::max(std::abs(x - cx), std::abs(y - cy)) != m)
                    continue;
                const uint16_t* s = f.source + paintingIndex(f, x, y) * 3;
                f.seed[0] = s[0];
                f.seed[1] = s[1];
                f.seed[2] = s[2];
                f.sum[0] = f.sum[1] = f.sum[2] = 0;
                f.count = 0;
                if (panorama)
                    paintingFill<true>(f, x, y, next, 0, tolerance);
                else
                    paintingFill<false>(f, x, y, next, 0, tolerance);
                // The seed always joins its own region (difference 0).
                mp_artistic::regionMean(f.sum, f.count, means + size_t(next) * 3);
                ++next;
            }
        }
        if (m % 511 == 0)
            MP_ReportKernelProgress(float(m) / float(rings));
        if (MP_UI_GetAbort())
            return MP_ABORTED;
    }
    return MP_SUCCESS;
}

// Path limit 1..1001 and start tolerance 0..39321 from the sliders; values
// that are not numbers count as 0.
int paintingLimit(float brush, float previewScale)
{
    const float b = brush > 0.0f ? std::min(brush, 1.0f) : 0.0f;
    const float s = previewScale > 0.0f ? std::min(previewScale, 1.0f) : 0.0f;
    const float a = powf(b, 1.2f) * 1000.0f * (s * s) + 1.0f;
    return std::clamp(int(a), 1, 1001);
}

float paintingTolerance(float sharpness)
{
    const float t = sharpness > 0.0f ? std::min(sharpness, 1.0f) : 0.0f;
    return t * 0.6f * 65535.0f;
}

int paintingPrepare(mp_artistic::KernelJobContext& c, TaskFuncParams&)
{
    const int r = mp_artistic::regionBuffers(c, paintingLabels);
    if (r != MP_SUCCESS)
        return r;
    PaintingFill f;
    f.source = c.source;
    f.labels = paintingLabels.get();
    f.width = c.width;
    f.height = c.height;
    f.limit = paintingLimit(c.params->p[0][0], c.params->previewscalingfactor);
    return paintingSegment(f, paintingTolerance(c.params->p[1][0]), MP_UI_GetPanoramaMode() != 0,
                           static_cast<uint16_t*>(c.pointers[mp_artistic::RegionMeans]));
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelPainting)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 2;
    spec.geometrySlot = 3;
    spec.output = mp_artistic::Output::Direct;
    spec.cadence = MP_ProgressCadence::Never;
    spec.plain = mp_artistic::regionPlain;
    spec.blend = mp_artistic::regionBlend;
    spec.prepare = paintingPrepare;
    const int r = mp_artistic::runDriver(spec, paintingContext, paintingTask, width, height, source, destination,
                                         params);
    paintingLabels.reset();
    return r;
}
