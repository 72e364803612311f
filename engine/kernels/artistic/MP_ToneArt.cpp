// Under-water, black-and-white and solarize: three tone kernels that write the
// target directly. Under-water takes the channels away with depth towards
// the bottom, black-and-white compares each pixel with a percentile of an
// 8-bit luminance disc around it, solarize folds the luminance back on itself.
#include "MP_ArtFrame.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using mp_artistic::KernelJobContext;

// One context and task are shared by under-water, black-and-white and solarize. Each driver fills
// them through its own spec.
KernelJobContext toneContext;
TaskFuncParams toneTask;

// ---- under water ------------------------------------------------------------------

// The three 14-bit channel factors of row y.
MP_ART_INLINE void underWaterFactors(const KernelJobContext& c, int y, int m[3])
{
    // The depth grows by 0.2 from the top row to the bottom, on top of the slider. Slider 0.5 at
    // the last row gives d ≈ 0.7, so k = {1, 0.675, 0.3} and the factors are {0, 5325, 11469}: red
    // is lost first, then green, then blue.
    const float d = float(y) / float(c.height) * 0.2f + c.params->p[0][0];
    const float k[3] = {std::clamp(d * 1.5f, 0.0f, 1.0f), std::clamp((d - 0.25f) * 1.5f, 0.0f, 1.0f),
                        std::clamp((d - 0.5f) * 1.5f, 0.0f, 1.0f)};
    for (int i = 0; i < 3; ++i)
        m[i] = 16384 - int(k[i] * 16384.0f);
}

void underWaterPlain(TaskFuncParams t)
{
    mp_artistic::plainRowSpans(t, [](const KernelJobContext& c, int y, const uint16_t* src, uint16_t* dst) {
        int m[3];
        underWaterFactors(c, y, m);
        // The factors are computed once per row. With each factor between 0 and 16384, the product
        // shifted right by 14 never exceeds the source word.
        for (int x = 0; x < c.width; ++x, src += 3, dst += 3)
            for (int k = 0; k < 3; ++k)
                dst[k] = uint16_t((int(src[k]) * m[k]) >> 14);
    });
}

// Carries a row's factors from the row lambda, which takes only y, to the per-pixel lambda.
struct WaterFactors
{
    int m[3];
};

void underWaterBlend(TaskFuncParams t)
{
    mp_artistic::blendRowsWith(
        t,
        [](const KernelJobContext& c, int y) {
            WaterFactors f;
            underWaterFactors(c, y, f.m);
            return f;
        },
        [](const KernelJobContext&, const WaterFactors& f, int, const uint16_t* src, float E[3]) {
            for (int k = 0; k < 3; ++k)
                E[k] = float((int(src[k]) * f.m[k]) >> 14) * MP_INV65535;
        });
}

// ---- black and white ------------------------------------------------------------

enum BlackWhiteInt { Radius, Step, Panorama };
enum BlackWhiteValue { WhitePoint };
enum BlackWhitePointer { Plane };

// The disc radius from the slider, held to the footprint table's reach.
int blackWhiteRadius(const MP_Params& p)
{
    // The slider is scaled by the preview and unit multipliers. A negative or NaN radius becomes
    // 0.
    const float r = p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier;
    if (!(r >= 0.0f))
        return 0;
    // The cap keeps the footprint lookup p.lx[MP_MAX_KERNEL_HEIGHT + dy] in blackWhiteValue within
    // reach.
    return r >= float(MP_MAX_KERNEL_HEIGHT) ? MP_MAX_KERNEL_HEIGHT : int(r);
}

// The 8-bit luminance of every pixel.
void blackWhitePlaneRows(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    const MP_Params& p = *c.params;
    const int kr = int(p.lumr * 16384.0f), kg = int(p.lumg * 16384.0f), kb = int(p.lumb * 16384.0f);
    uint16_t* plane = static_cast<uint16_t*>(c.pointers[Plane]);
    for (size_t i = size_t(t.ystart) * size_t(c.width); i < size_t(t.yend) * size_t(c.width); ++i) {
        const uint16_t* s = c.source + i * 3;
        const int l = (kr * int(s[0]) + kg * int(s[1]) + kb * int(s[2])) >> 14;
        // The top 8 bits of the 16-bit luminance give a bin from 0 to 255. Masking to 16 bits
        // first keeps the bin under 256 even if the weights sum above 1.
        plane[i] = uint16_t((l & 0xFFFF) >> 8);
    }
}

int blackWhitePrepare(KernelJobContext& c, TaskFuncParams& task)
{
    const MP_Params& p = *c.params;
    int r = blackWhiteRadius(p);
    const int q = std::max(1, MP_calcLoopstep(p.loopstep, r, &p));
    // The radius is rounded down to a multiple of the step, with at least 1: r = 37 with q = 4
    // gives 36, and r = 0 gives 1.
    r = std::max(1, r - r % q);
    void* plane = MP_GetBuffer(uint64_t(c.width) * uint64_t(c.height) * 4);
    if (!plane)
        return MP_OUTOFMEMORY;
    c.pointers[Plane] = plane;
    c.ints[Radius] = r;
    c.ints[Step] = q;
    // The panorama mode is read once here, so every row of one call treats the edges the same way.
    c.ints[Panorama] = MP_UI_GetPanoramaMode() ? 1 : 0;
    c.values[WhitePoint] = p.p[1][0];
    // The 8-bit plane must be complete before any row worker reads its neighbours.
    mp_artistic::runSinglePass(blackWhitePlaneRows, task, c.height);
    mp_artistic::runTablePass(MP_calcCurveLUTSliceP2, task);
    return MP_SUCCESS;
}

// Column x + offset wrapped round the width, whatever the offset.
MP_ART_INLINE int wrapColumn(int column, int width)
{
    if (column >= 0 && column < width)
        return column;
    // In C++ % keeps the sign of the column, so with width 100 the column -3 gives -3 and is
    // shifted to 97, while 103 gives 3.
    const int m = column % width;
    return m < 0 ? m + width : m;
}

// The black-or-white value of pixel (x, y) against its disc: 1 when more than
// the white point's share of the samples lie in bins below its luminance.
MP_ART_INLINE float blackWhiteValue(const KernelJobContext& c, int x, int y, float l)
{
    const MP_Params& p = *c.params;
    const uint16_t* plane = static_cast<const uint16_t*>(c.pointers[Plane]);
    const int r = c.ints[Radius], q = c.ints[Step];
    const int w = c.width, h = c.height;
    // A histogram of the 8-bit luminance bins inside the disc. n counts the samples taken.
    int counter[256];
    std::memset(counter, 0, sizeof counter);
    int n = 0;
    int dy = -r;
    // In panorama mode the first row is clamped to row 0. Otherwise it advances in steps of q, so
    // the sampled rows stay on the same grid of offsets from -r.
    if (c.ints[Panorama])
        dy = std::max(-r, -y);
    else
        while (y + dy < 0)
            dy += q;
    for (const int dyEnd = std::min(r, h - 1 - y); dy <= dyEnd; dy += q) {
        const uint16_t* row = plane + size_t(y + dy) * size_t(w);
        // The half-width of the disc at this row offset comes from the footprint table.
        const int L = p.lx[MP_MAX_KERNEL_HEIGHT + dy];
        if (c.ints[Panorama]) {
            for (int i = -L; i <= L; i += q) {
                // Panorama images wrap horizontally, so the columns off either edge are taken from
                // the other side.
                ++counter[row[wrapColumn(x + i, w)]];
                ++n;
            }
        } else {
            int i = -L;
            // Without panorama, columns off the left edge are skipped in steps of q and the run
            // stops at the last column.
            while (x + i < 0)
                i += q;
            for (const int iEnd = std::min(L, w - 1 - x); i <= iEnd; i += q) {
                ++counter[row[x + i]];
                ++n;
            }
        }
    }
    // The first bin J at which the running count exceeds t is found, and the walk stops one past
    // it. With n = 100 and white point 0.3, t = 30: if the count passes 30 in bin 9, J = 10, and
    // the pixel is white when its luminance is at least 10/256.
    const int t = int(float(n) * c.values[WhitePoint]);
    int J = 0, sum = 0;
    // A negative white point leaves J at 0, so every pixel with luminance of at least 0 comes out
    // white.
    if (t >= 0)
        do {
            sum += counter[J];
            ++J;
        } while (sum <= t && J < 256);
    return float(J) * 0.00390625f > l ? 0.0f : 1.0f;
}

MP_ART_INLINE void blackWhiteEffect(const KernelJobContext& c, int x, int y, const uint16_t* src, float E[3])
{
    const MP_Params& p = *c.params;
    const float s[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
    const float l = s[0] * p.lumr + s[1] * p.lumg + s[2] * p.lumb;
    const float v = blackWhiteValue(c, x, y, l);
    // The curve value at the pixel's luminance is the mix weight: 0 keeps the source, 1 gives pure
    // black or white.
    const float m = MP_CurveLUT[int(l * 65535.0f) & 0xFFFF];
    for (int k = 0; k < 3; ++k)
        E[k] = (1.0f - m) * s[k] + m * v;
}

void blackWhitePlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t* src, uint16_t* dst) {
        float e[3];
        blackWhiteEffect(c, x, y, src, e);
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(int(e[k] * 65535.0f));
    });
}

void blackWhiteBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t* src, float E[3]) {
        blackWhiteEffect(c, x, y, src, E);
    });
}

// ---- solarize ----------------------------------------------------------------------

// The luminance times the strength folded into 0..1, the colour direction
// kept with the brightest channel at the folded value; black, and pixels
// whose fold lands on 0, keep their colour.
MP_ART_INLINE void solarizeEffect(const KernelJobContext& c, const uint16_t* src, float E[3])
{
    const MP_Params& p = *c.params;
    const float s[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
    const float l = p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2];
    // The strength maps the slider to a factor between 0.999 and 5.999, so t stays under 6 and two
    // subtractions of 2 fold it into 0..2. With l = 0.6 and slider 1, t = 3.599, then 1.599, which
    // mirrors to 0.401.
    float t = l * (p.p[0][0] * 5.0f + 0.999f);
    if (t >= 2.0f)
        t -= 2.0f;
    if (t >= 2.0f)
        t -= 2.0f;
    E[0] = s[0];
    E[1] = s[1];
    E[2] = s[2];
    if (!(t > 0.0f && l > 0.0f))
        return;
    if (t > 1.0f)
        t = 2.0f - t;
    // The 0.001 keeps the divisor above zero for black pixels.
    const float k = 1.0f / sqrtf(s[0] * s[0] + s[1] * s[1] + s[2] * s[2] + 0.001f);
    const float d[3] = {k * s[0], k * s[1], k * s[2]};
    const float top = std::max(d[0], std::max(d[1], d[2]));
    if (!(top > 0.0f))
        return;
    // Dividing by the largest component puts the brightest channel exactly at t while keeping the
    // channel ratios.
    for (int i = 0; i < 3; ++i)
        E[i] = d[i] * (t / top);
}

void solarizePlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const KernelJobContext& c, int, int, const uint16_t* src, uint16_t* dst) {
        float e[3];
        solarizeEffect(c, src, e);
        // Weights that sum far above 1 could fold below 0: held to the range.
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(int(std::clamp(e[k], 0.0f, 1.0f) * 65535.0f));
    });
}

void solarizeBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const KernelJobContext& c, int, int, const uint16_t* src, float E[3]) {
        solarizeEffect(c, src, E);
    });
}

// The spec shared by the three kernels. prepare and cadence are left at their defaults unless a
// driver sets them.
mp_artistic::DriverSpec directSpec(int combo, int geometry, MP_TaskFunc plain, MP_TaskFunc blend)
{
    mp_artistic::DriverSpec spec;
    spec.comboSlot = combo;
    spec.geometrySlot = geometry;
    spec.output = mp_artistic::Output::Direct;
    spec.plain = plain;
    spec.blend = blend;
    return spec;
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelUnderWater)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    // Under-water has no prepare step; its factors come straight from the row and the slider.
    const mp_artistic::DriverSpec spec = directSpec(1, 2, underWaterPlain, underWaterBlend);
    return mp_artistic::runDriver(spec, toneContext, toneTask, width, height, source, destination, params);
}

MP_ARTISTIC_DRIVER(MP_calcPixelBlackWhite)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    mp_artistic::DriverSpec spec = directSpec(3, 4, blackWhitePlain, blackWhiteBlend);
    spec.cadence = MP_ProgressCadence::Every4th;
    // Black-and-white needs its prepare step to fill the luminance plane, fix the radius and step,
    // and run the table pass before the rows run.
    spec.prepare = blackWhitePrepare;
    return mp_artistic::runDriver(spec, toneContext, toneTask, width, height, source, destination, params);
}

MP_ARTISTIC_DRIVER(MP_calcPixelColorSolarize)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    const mp_artistic::DriverSpec spec = directSpec(1, 2, solarizePlain, solarizeBlend);
    return mp_artistic::runDriver(spec, toneContext, toneTask, width, height, source, destination, params);
}
