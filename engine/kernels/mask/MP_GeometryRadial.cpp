// The geometry kernels whose displacement depends on the distance from a
// centre: magnet, lens correction, chromatic shift, airbag and twirl.
#include "MP_Geometry.h"
#include "MP_GeometryConventions.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>

// File-local names live in a namespace of their own (the engine builds in
// unity batches).
namespace mp_geometry_radial {
using mp_artistic::DriverSpec;
using mp_artistic::KernelJobContext;
using namespace mp_geometry;

// Every driver below is handed these same two objects, so all five kernels' prepare functions
// write into one shared values array.
KernelJobContext radialContext;
TaskFuncParams radialTask;

// Indices into the context's values array; a slot's meaning depends on the kernel, e.g. S holds
// the lens distance term for lens correction but the overall scale for chromatic shift.
enum Slot { A, SIZE, ZOOM, CX, CY, PX, PY, K, S, RAW, QR, QG, QB, E, TWIST };

// The first component of parameter k, used for one-dimensional sliders; point parameters read both
// components directly.
float slider(const KernelJobContext& c, int k) { return c.params->p[k][0]; }

// ---- Magnet ----------------------------------------------------------------------------------

struct MagnetMap
{
    const KernelJobContext& c;
    // R is the ring radius in pixels, e.g. a 1000 x 800 image with SIZE 0.5 gives R = 400; dy is
    // centre minus row, so the unit vector built from dx, dy points toward the centre.
    float y, dy, R, iz;
    MagnetMap(const KernelJobContext& context, int row)
        : c(context), y(float(row)), dy(context.values[CY] - float(row)),
          R(MP_minf(float(context.width), float(context.height)) * context.values[SIZE]),
          iz(1.0f / context.values[ZOOM])
    {}
    // u = |2t / R - 1| is 1 at the centre and at the ring's edge and 0 halfway, so w = (1 - u^8) R
    // A peaks at t = R / 2: with R = 400 and A = 0.05 the sample moves 20 pixels toward the
    // centre, and a negative A pushes it away.
    bool operator()(int xi, float& sx, float& sy) const
    {
        const float x = float(xi);
        const float dx = c.values[CX] - x;
        float xs = x, ys = y;
        const float d2 = dx * dx + dy * dy;
        if (d2 <= R * R) {
            const float t = std::sqrt(d2);
            // A ring of size 0, or the pixel on the centre, does not move
            // (t x (1 / R) would be 0 x infinity there).
            if (t > 0.0f && R > 0.0f) {
                const float ux = dx * (1.0f / t), uy = dy * (1.0f / t);
                const float u = std::fabs((t * (1.0f / R) - 0.5f) * 2.0f);
                const float u4 = u * u * u * u;
                const float w = (1.0f - u4 * u4) * R * c.values[A];
                xs = w * ux + x;
                ys = w * uy + y;
            }
        }
        // Offsets from the centre are divided by the zoom, so ZOOM 2 halves them and magnifies the
        // image about the centre; every pixel gets a position, hence the true result.
        sx = (xs - c.values[CX]) * iz + c.values[CX];
        sy = (ys - c.values[CY]) * iz + c.values[CY];
        return true;
    }
};

int prepareMagnet(KernelJobContext& c, TaskFuncParams&)
{
    c.values[A] = (slider(c, 0) * 2.0f - 1.0f) * 0.05f;
    c.values[SIZE] = slider(c, 1);
    // ZOOM is at least 1 for a non-negative slider, which keeps iz finite.
    c.values[ZOOM] = slider(c, 2) + 1.0f;
    c.values[CX] = toPixels(c.params->p[3][0], float(c.width));
    c.values[CY] = toPixels(c.params->p[3][1], float(c.height));
    return MP_SUCCESS;
}

// ---- LensCorrection ------------------------------------------------------------------------

// The plain path steps dx along the row as a running sum; the blend path,
// which may skip pixels, computes it at every pixel.
template <bool Running>
struct LensMap
{
    static constexpr bool runsAlongRow = Running;
    const KernelJobContext& c;
    float W, H, o, e, d0, sigma, dy, y;
    // Mutable so the const call operator can advance it: the running form ignores xi and is only
    // right when called once per pixel for x = 0, 1, 2 and so on in order.
    mutable float dx;
    float step;
    LensMap(const KernelJobContext& context, int row) : c(context), W(float(context.width)), H(float(context.height))
    {
        const float raw = c.values[RAW];
        // raw 0.5 gives e = 1; raw 0 gives e = 1 / 1.4, about 0.714, and raw 1 the inverse, 1.4.
        e = 1.0f / (std::pow(std::fabs(raw - 0.5f) * 2.0f, 4.0f) * 0.4f + 1.0f);
        if (raw > 0.5f)
            e = 1.0f / e;
        o = MP_minf(W, H);
        // S stays within [0, 9.5], so d0 lies in [0.5, 10] and is positive for both quotients
        // below.
        d0 = 10.0f - c.values[S];
        // sigma picks the formula: for raw below 0.5, f = r / d0 is at least 1, above 0.5, f = d0
        // / r is at most 1, and at 0.5 f is 1; r never falls below d0 because d0 squared is inside
        // the root.
        sigma = MP_signf(raw - 0.5f);
        y = float(row);
        // Offsets from the lens point in units of the shorter side o, so one pixel step is 1 / o
        // horizontally as well as vertically.
        dy = (y * (1.0f / H) - c.values[PY]) * (H / o);
        dx = (0.0f * (1.0f / W) - c.values[PX]) * (W / o);
        step = (1.0f / W) * (W / o);
    }
    bool operator()(int xi, float& sx, float& sy) const
    {
        const float x = float(xi);
        float ddx;
        if constexpr (Running) {
            ddx = dx;
            dx += step;
        } else {
            ddx = (x * (1.0f / W) - c.values[PX]) * (W / o);
        }
        const float r = std::sqrt(ddx * ddx + dy * dy + d0 * d0);
        const float f = sigma == 0.0f ? 1.0f : (sigma < 0.0f ? r / d0 : d0 / r);
        sx = (x - W * 0.5f) * f * e + W * 0.5f;
        sy = (y - H * 0.5f) * f * e + H * 0.5f;
        return insideLens(sx, sy, W, H);
    }
};

int prepareLens(KernelJobContext& c, TaskFuncParams&)
{
    const float p = slider(c, 0);
    // Example: p = 0.75 gives sqrt(0.5) x 0.5, about 0.354, then S = 0.707^0.25 x 9.5, about 8.71,
    // and d0 about 1.29.
    const float k = MP_signf(p - 0.5f) * std::pow(std::fabs(p - 0.5f) * 2.0f, 0.5f) * 0.5f + 0.5f - 0.5f;
    c.values[K] = k;
    c.values[S] = std::pow(std::fabs(k) * 2.0f, 0.25f) * 9.5f;
    c.values[RAW] = p;
    c.values[PX] = c.params->p[1][0];
    c.values[PY] = c.params->p[1][1];
    return MP_SUCCESS;
}

// ---- ChromaticMove ---------------------------------------------------------------------------

// Channel k of the pixel: the 14-bit bilinear of that channel alone at the
// channel's own scaled position, 0 outside the image.
int chromaticChannel(const KernelJobContext& c, int x, int y, float J, int k)
{
    const float W = float(c.width), H = float(c.height);
    // f = F / sqrt(F^2 + J) is below 1 away from the lens point, so each channel is sampled nearer
    // the image centre, by an amount set by that channel's own Q.
    const float F = (c.values[QR + k] + 10.0f) - c.values[S];
    const float f = F / std::sqrt(F * F + J);
    const float sx = (float(x) - W * 0.5f) * f + W * 0.5f;
    const float sy = (float(y) - H * 0.5f) * f + H * 0.5f;
    // The negated test also rejects NaN positions.
    if (!(sx >= -1.0f && sx < W + 1.0f && sy >= -1.0f && sy < H + 1.0f))
        return 0;
    const int ix = int(sx), iy = int(sy);
    if (ix < 0 || ix >= c.width || iy < 0 || iy >= c.height)
        return 0;
    // 14-bit weights, e.g. fx = 0.25 x 16384 = 4096; with L = 1000 and R = 2000 the result is
    // (1000 x 12288 + 2000 x 4096) >> 14 = 1250.
    const int fx = int((sx - float(ix)) * 16384.0f), fy = int((sy - float(iy)) * 16384.0f);
    // The last column and row repeat the edge pixel instead of reading past it.
    const int ix1 = std::min(ix + 1, c.width - 1), iy1 = std::min(iy + 1, c.height - 1);
    // Interleaved three-channel rows; size_t keeps the offset from overflowing int on large
    // images.
    auto at = [&](int xx, int yy) { return int(c.source[(size_t(yy) * size_t(c.width) + size_t(xx)) * 3 + size_t(k)]); };
    // The two weights sum to 16384, so with channel values up to 65535 each sum stays below 2^31.
    const int L = (at(ix, iy) * (16384 - fy) + at(ix, iy1) * fy) >> 14;
    const int R = (at(ix1, iy) * (16384 - fy) + at(ix1, iy1) * fy) >> 14;
    return (L * (16384 - fx) + R * fx) >> 14;
}

// Computed once per pixel and shared by the three channels.
float chromaticDistance(const KernelJobContext& c, int x, int y)
{
    const float W = float(c.width), H = float(c.height);
    const float o = MP_minf(W, H);
    const float dx = (float(x) * (1.0f / W) - c.values[PX]) * (W / o);
    const float dy = (float(y) * (1.0f / H) - c.values[PY]) * (H / o);
    return dx * dx + dy * dy;
}

void chromaticPlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t*, uint16_t* dst) {
        const float J = chromaticDistance(c, x, y);
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(chromaticChannel(c, x, y, J, k));
    });
}

void chromaticBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t*, float E[3]) {
        const float J = chromaticDistance(c, x, y);
        for (int k = 0; k < 3; ++k)
            E[k] = float(chromaticChannel(c, x, y, J, k)) * MP_INV65535;
    });
}

int prepareChromatic(KernelJobContext& c, TaskFuncParams&)
{
    // The 0.001 keeps s positive at slider 0 (about 3.37); slider 1 gives s of about 8.
    const float g = std::pow(slider(c, 0) + 0.001f, 0.125f);
    const float s = g * 8.0f;
    c.values[S] = s;
    for (int k = 0; k < 3; ++k)
        c.values[QR + k] = slider(c, 1 + k) * 0.25f / (s * 0.125f);
    c.values[PX] = c.params->p[4][0];
    c.values[PY] = c.params->p[4][1];
    return MP_SUCCESS;
}

// ---- Airbag ----------------------------------------------------------------------------------

struct AirbagJob
{
    // The table slices read this through a pointer to prepareAirbag's local, so they must finish
    // before that function returns.
    float exponent, inverseZoom;
};

void airbagTableSlice(TaskFuncParams t)
{
    const auto& j = *static_cast<const AirbagJob*>(t.context);
    // Entry i holds (2i / 65535)^exponent / zoom, e.g. i = 16384 with exponent 1.25 gives
    // 0.5^1.25, about 0.42, divided by the zoom.
    for (int i = std::max(t.ystart, 0); i < std::min(t.yend, MP_LUT_SIZE); ++i)
        MP_SharedLUT[i] = std::pow(float(i) * 2.0f * 1.5259022e-05f, j.exponent) * j.inverseZoom;
}

struct AirbagMap
{
    const KernelJobContext& c;
    float W, H, ny;
    AirbagMap(const KernelJobContext& context, int row)
        : c(context), W(float(context.width)), H(float(context.height)),
          ny((1.0f / H) * (float(row) - H * context.values[PY]))
    {}
    bool operator()(int x, float& sx, float& sy) const
    {
        const float nx = (1.0f / W) * (float(x) - W * c.values[PX]);
        const float l = std::sqrt(nx * nx + ny * ny);
        // int(l x 32767) indexes the entry whose argument is about l, so f is about l^(exponent -
        // 1) / zoom and the sample radius becomes l^exponent / zoom; 1e-4 avoids dividing by zero
        // at the centre, where entry 0 is 0.
        const float f = MP_SharedLUT[int(l * 32767.0f) & 0xFFFF] / (l + 1e-4f);
        sx = f * nx * W + W * c.values[PX];
        sy = f * ny * H + H * c.values[PY];
        return true;
    }
};

int prepareAirbag(KernelJobContext& c, TaskFuncParams&)
{
    // The exponent runs from 1 to 1.5 over the slider.
    AirbagJob job{slider(c, 0) * 0.5f + 1.0f, 1.0f / (slider(c, 1) + 1.0f)};
    TaskFuncParams table;
    table.context = &job;
    MP_MT_RunSinglePass(airbagTableSlice, &table, MP_LUT_SIZE, MP_UI_GetThreadCount());
    c.values[E] = job.exponent;
    c.values[ZOOM] = slider(c, 1) + 1.0f;
    c.values[PX] = c.params->p[2][0];
    c.values[PY] = c.params->p[2][1];
    return MP_SUCCESS;
}

// ---- Twirl -----------------------------------------------------------------------------------

struct TwirlMap
{
    const KernelJobContext& c;
    float dy, R, e;
    TwirlMap(const KernelJobContext& context, int row)
        : c(context), dy(float(row) - context.values[CY]),
          R(MP_minf(float(context.width), float(context.height)) * context.values[SIZE] * 0.5f),
          e(rotationZoom(context.values[ZOOM]))
    {}
    bool operator()(int x, float& sx, float& sy) const
    {
        const float dx = float(x) - c.values[CX];
        const float r = std::sqrt(dx * dx + dy * dy);
        // Subtracting a quarter turn makes -sin(theta) = cos(phi) and cos(theta) = sin(phi), so
        // with no twist and e = 1 the pixel maps onto itself.
        float theta = std::atan2(dy, dx) - 1.5707964f;
        if (r < R) {
            // The added angle r x TWIST x k^2 is 0 both at the centre and at the edge; e.g. R =
            // 100, r = 50 gives k = 0.5 and 12.5 x TWIST.
            const float k = 1.0f - r / R;
            theta = theta + r * c.values[TWIST] * k * k;
        }
        const int idx = angleIndex(theta);
        sx = -(r * sineAt(MP_SharedLUT, idx)) * e + c.values[CX];
        sy = r * cosineAt(MP_SharedLUT, idx) * e + c.values[CY];
        return true;
    }
};

int prepareTwirl(KernelJobContext& c, TaskFuncParams&)
{
    // airbagTableSlice also writes MP_SharedLUT, which TwirlMap reads, so the twirl's table must
    // be filled in its own prepare before its rows run.
    fillSineTable(MP_calcSinTableSlice, MP_UI_GetThreadCount());
    c.values[SIZE] = slider(c, 0) + 0.001f;
    // Slider 0.5 gives no twist; dividing by previewscalingfactor scales a term that multiplies a
    // radius in pixels.
    c.values[TWIST] = (1.0f - slider(c, 1) - 0.5f) * 0.01f / c.params->previewscalingfactor;
    c.values[ZOOM] = slider(c, 2) + 1.0f;
    c.values[CX] = toPixels(c.params->p[3][0], float(c.width));
    c.values[CY] = toPixels(c.params->p[3][1], float(c.height));
    return MP_SUCCESS;
}

// The first argument matches the parameter entries each prepare reads, e.g. magnet's p[0] to p[3];
// the lens uses the running map for plain rows and the per-pixel one for blends, which may skip
// pixels.
const DriverSpec magnetSpec = geometrySpec(4, prepareMagnet, mappedPlain<MagnetMap>, mappedBlend<MagnetMap>);
const DriverSpec lensSpec = geometrySpec(2, prepareLens, mappedPlain<LensMap<true>>, mappedBlend<LensMap<false>>);
const DriverSpec chromaticSpec = geometrySpec(5, prepareChromatic, chromaticPlain, chromaticBlend);
const DriverSpec airbagSpec = geometrySpec(3, prepareAirbag, mappedPlain<AirbagMap>, mappedBlend<AirbagMap>);
const DriverSpec twirlSpec = geometrySpec(4, prepareTwirl, mappedPlain<TwirlMap>, mappedBlend<TwirlMap>);
} // namespace mp_geometry_radial

#define RADIAL_DRIVER(name, spec) MP_ART_DRIVER(name, mp_geometry_radial::spec, mp_geometry_radial::radialContext, mp_geometry_radial::radialTask)

RADIAL_DRIVER(MP_calcPixelMagnet, magnetSpec)
RADIAL_DRIVER(MP_calcPixelLensCorrection, lensSpec)
RADIAL_DRIVER(MP_calcPixelChromaticMove, chromaticSpec)
RADIAL_DRIVER(MP_calcPixelAirbag, airbagSpec)
RADIAL_DRIVER(MP_calcPixelTwirl, twirlSpec)

#undef RADIAL_DRIVER
