// Lens flare and lens glow of the scene kernels: elements (discs, rings,
// halos, a core) around points on the line from the light source through the
// image centre, each shaped by an exponent between diamond and rectangle and
// modulated into rays, added to the source.
#include "MP_LightFrame.h"
#include "MP_LightKernels.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_EffectBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// type selects the radial profile in lensShape, and the tables use types 1 to 5.
struct LensElement
{
    float r, g, b;
    float size; // factor of the radius
    float pos;  // 0 at the light source, 1 at the image centre
    int type;
    float ray; // share of the ray modulation
};

// Positions below 0 lie behind the light source, and positions above 1 lie beyond the image
// centre.
constexpr LensElement flareElements[20] = {
    {0.12f, 0.12f, 0.26f, 0.11f, -0.72f, 3, 0.5f}, {0.12f, 0.28f, 0.16f, 0.04f, -0.55f, 2, 0.2f},
    {0.16f, 0.15f, 0.10f, 0.15f, -0.30f, 1, 0.2f}, {0.80f, 0.80f, 0.80f, 2.00f, 0.00f, 2, 1.0f},
    {0.80f, 0.80f, 0.80f, 2.00f, 0.00f, 5, 0.0f},  {0.08f, 0.04f, 0.04f, 0.43f, 0.00f, 4, 0.3f},
    {0.10f, 0.10f, 0.26f, 0.10f, 0.55f, 3, 0.5f},  {0.12f, 0.12f, 0.26f, 0.20f, 0.60f, 3, 0.5f},
    {0.15f, 0.20f, 0.25f, 0.13f, 0.65f, 3, 0.5f},  {0.18f, 0.17f, 0.12f, 0.11f, 0.90f, 3, 0.5f},
    {0.10f, 0.30f, 0.10f, 0.01f, 1.05f, 2, 0.2f},  {0.10f, 0.20f, 0.10f, 0.02f, 1.20f, 2, 0.2f},
    {0.18f, 0.17f, 0.12f, 0.12f, 1.38f, 3, 0.5f},  {0.18f, 0.17f, 0.12f, 0.17f, 1.53f, 3, 0.5f},
    {0.18f, 0.17f, 0.12f, 0.08f, 1.58f, 3, 0.5f},  {0.08f, 0.14f, 0.06f, 0.09f, 1.82f, 3, 0.5f},
    {0.06f, 0.08f, 0.16f, 0.04f, 1.85f, 2, 0.2f},  {0.19f, 0.17f, 0.04f, 0.28f, 2.30f, 3, 0.5f},
    {0.10f, 0.10f, 0.10f, 0.50f, 2.70f, 4, 0.3f},  {0.09f, 0.05f, 0.03f, 0.90f, 3.30f, 4, 0.3f},
};
// Two white entries at position 0 with size 2: a type 2 disc with full rays and a type 5 core
// without rays.
constexpr LensElement glowElements[2] = {{1.0f, 1.0f, 1.0f, 2.0f, 0.0f, 2, 1.0f},
                                         {1.0f, 1.0f, 1.0f, 2.0f, 0.0f, 5, 0.0f}};

// What a worker derives for one element.
struct LensPlaced
{
    float colour[3];
    float cx, cy;
    float radius;
    // outer and inner are radii raised to q, so they compare directly with |dx|^q + |dy|^q without
    // taking a root. invOuter falls back to 1 when outer is 0.
    float outer, inner, invOuter;
    int firstColumn, lastColumn;
    int type;
    float ray;
};

// q = ((shape - 0.5) x 0.8 + 0.5) x 4: 0.4 diamond, 2 circle, 3.6 rectangle.
float lensExponent(float shape)
{
    // Snapping to exactly 2 lets the slices take their q == 2 path, which squares instead of
    // calling pow. Shape 0.25 gives (-0.2 + 0.5) x 4 = 1.2.
    const float q = ((shape - 0.5f) * 0.8f + 0.5f) * 4.0f;
    return std::fabs(q - 2.0f) < 0.001f ? 2.0f : q;
}

template <int N>
void placeElements(const mp_light::MP_KernelJobContext& c, const LensElement (&table)[N], float q, bool innerRing,
                   LensPlaced (&out)[N])
{
    // Each light channel gets 0.001, so a black light still has length and becomes an even grey of
    // 0.577 per channel instead of dividing by zero. The unit colour is then scaled by intensity.
    const float len = std::sqrt((c.lightR + 0.001f) * (c.lightR + 0.001f) + (c.lightG + 0.001f) * (c.lightG + 0.001f) +
                                (c.lightB + 0.001f) * (c.lightB + 0.001f));
    const float colour[3] = {(c.lightR + 0.001f) / len * c.intensity, (c.lightG + 0.001f) / len * c.intensity,
                             (c.lightB + 0.001f) / len * c.intensity};
    const float w = float(c.width), h = float(c.height);
    for (int k = 0; k < N; ++k) {
        const LensElement& e = table[k];
        LensPlaced& p = out[k];
        p.colour[0] = e.r * colour[0];
        p.colour[1] = e.g * colour[1];
        p.colour[2] = e.b * colour[2];
        // Linear from the light position at pos 0 to the centre at pos 1. For width 1000, lensX
        // 0.2 and pos 2: 2 x (500 - 200) + 200 = 800.
        p.cx = e.pos * (w / 2.0f - w * c.lensX) + w * c.lensX;
        p.cy = e.pos * (h / 2.0f - h * c.lensY) + h * c.lensY;
        // The 0.5 and 2 cancel, so the radius is min(width, height) x size x lensSize.
        p.radius = 0.5f * float(std::min(c.width, c.height)) * e.size * 2.0f * c.lensSize;
        p.outer = std::pow(p.radius, q);
        // Only type 4 elements get a hole, at 0.85 of the radius, and only when innerRing is set;
        // the glow passes false.
        p.inner = innerRing && e.type == 4 ? std::pow(0.85f * p.radius, q) : 0.0f;
        p.invOuter = p.outer > 0.0f ? 1.0f / p.outer : 1.0f;
        // Column bounds let the row loop skip an element without computing its distance.
        p.firstColumn = int(p.cx - p.radius);
        p.lastColumn = int(p.cx + p.radius);
        p.type = e.type;
        p.ray = e.ray;
    }
}

// Rings brightest at nine tenths of the radius.
inline float lensRing(float t) { return t < 0.9f ? t / 0.9f : 1.0f - (t - 0.9f) * 10.0f; }

// s is 1 at the element centre and 0 at its edge when m is 1. Types 1 and 3 are rings, and types 2
// and the default fall off as s squared and s to the fourth. Type 4 is a thin rim, nonzero only
// for s up to 0.1 and peaking at 0.05.
inline float lensShape(int type, float s)
{
    switch (type) {
    case 1:
        return lensRing(1.0f - s);
    case 2:
        return s * s;
    case 3:
        return lensRing(1.0f - std::pow(s * s * s, 0.25f));
    case 4: {
        const float t = 1.0f - s;
        if (t < 0.9f)
            return 0.0f;
        return t < 0.95f ? (t - 0.9f) * 20.0f : 1.0f - (t - 0.95f) * 20.0f;
    }
    default:
        return s * s * s * s;
    }
}

inline void lensAdd(const mp_light::MP_KernelJobContext& c, const LensPlaced& e, float dx, float dy, float d,
                    float px[3])
{
    const float a = std::atan2(dy, dx);
    // sin(angle x rayCount) becomes 0.5 plus or minus 0.5 x rayStrength, then is mixed with 1 by
    // the ray share, so ray 0 gives m = 1 and no rays. For q = 2, 1 - sqrt(d x invOuter) is 1 - r
    // / radius.
    const float m = (std::sin(a * c.rayCount) * c.rayStrength * 0.5f + 0.5f) * e.ray + (1.0f - e.ray);
    const float v = lensShape(e.type, m * (1.0f - std::sqrt(d * e.invOuter)));
    px[0] += v * e.colour[0];
    px[1] += v * e.colour[1];
    px[2] += v * e.colour[2];
}

inline void lensStart(const uint16_t* src, float px[3])
{
    px[0] = float(src[0]) * MP_INV65535;
    px[1] = float(src[1]) * MP_INV65535;
    px[2] = float(src[2]) * MP_INV65535;
}

inline void lensWrite(const float px[3], uint16_t* dst)
{
    for (int k = 0; k < 3; ++k)
        dst[k] = uint16_t(int(std::clamp(px[k], 0.0f, 1.0f) * 65535.0f));
}

// Shared driver for flare and glow. It loads the scene context, runs the row slices and, when
// blending, mixes the result over a saved copy of the source.
int runLens(int width, int height, const uint16_t* source, uint16_t* destination, const MP_Params* params, bool glow)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty);
        r != MP_SUCCESS || empty)
        return r;

    mp_light::KernelFile& file = mp_light::sceneFile();
    mp_light::beginJob(file, params, width, height);
    mp_light::MP_KernelJobContext& c = file.context;
    c.intensity = glow ? params->p[0][0] : 2.0f * params->p[0][0];
    c.lensSize = params->p[1][0];
    if (!glow && MP_UI_GetVideoProcessing()) {
        // The flare breathes slightly from frame to frame of a video.
        const float t = MP_UI_GetVideoTime();
        // Each wave swings by 0.5 percent, so the size varies by at most 1 percent before the
        // clamp to 0..2.
        c.lensSize = std::clamp((1.0f + 0.005f * std::cos(0.83f * t) + 0.005f * std::sin(0.97f * t)) * c.lensSize,
                                0.0f, 2.0f);
    }
    c.shape = params->p[2][0];
    // The flare rounds the ray count down to a whole number from 3 to 50; p[3][0] = 1 gives
    // int(47.47) + 3 = 50. A whole count makes sin(a x rayCount) agree where atan2 wraps from pi
    // to -pi.
    c.rayCount = glow ? params->p[3][0] * 47.0f + 3.0f : float(int((params->p[3][0] + 0.01f) * 47.0f)) + 3.0f;
    c.rayStrength = params->p[4][0];
    c.lensX = params->p[5][0];
    c.lensY = params->p[5][1];
    c.lightR = params->p[6][2];
    c.lightG = params->p[6][3];
    c.lightB = params->p[6][4];

    const size_t pixels = size_t(width) * size_t(height);
    // Six bytes per pixel hold three 16-bit channels.
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(uint64_t(pixels) * 6));
    if (!scratch)
        return MP_OUTOFMEMORY;
    bool blend = false;
    if (const int prepared = mp_light::prepareBlend(c, params, 7, 8, blend); prepared != MP_SUCCESS)
        return prepared;
    // The source is kept for the blend (in place it is overwritten first).
    if (blend || glow)
        std::memcpy(scratch, source, pixels * 6);

    c.source = source;
    c.dest = destination;
    const int r = mp_light::runRowPasses(file, glow ? MP_calcPixelLensGlow_Slice : MP_calcPixelLensFlare_Slice,
                                         MP_ProgressCadence::EveryPass);
    // Without a blend, destination already holds the final image.
    if (r != MP_SUCCESS || !blend)
        return r;
    // Mixes the effect in destination over the saved source and writes back to destination, using
    // the blend parameters from index 7.
    MP_BlendImages images;
    images.source = scratch;
    images.effect = destination;
    images.destination = destination;
    return MP_calcEffectBlendSlice8(width, height, images, params, 7);
}

} // namespace

// Each task places the 20 elements itself from the read-only context, so workers share no
// placement state.
void MP_calcPixelLensFlare_Slice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    const float q = lensExponent(c.shape);
    LensPlaced elements[20];
    placeElements(c, flareElements, q, true, elements);
    for (int y = task.ystart; y < task.yend; ++y) {
        // Only the elements whose vertical extent covers the row, in table order.
        int listed[20];
        float dys[20], dyqs[20];
        int n = 0;
        for (int k = 0; k < 20; ++k) {
            const LensPlaced& e = elements[k];
            if (e.cy - e.radius <= float(y) && float(y) <= e.cy + e.radius) {
                listed[n] = k;
                dys[n] = e.cy - float(y);
                // dy^q is computed once per row and element, and pow is skipped when q is 2.
                dyqs[n] = q == 2.0f ? dys[n] * dys[n] : std::pow(std::fabs(dys[n]), q);
                ++n;
            }
        }
        const size_t base = size_t(y) * size_t(c.width);
        for (int x = 0; x < c.width; ++x) {
            float px[3];
            lensStart(c.source + (base + size_t(x)) * 3, px);
            for (int j = 0; j < n; ++j) {
                const LensPlaced& e = elements[listed[j]];
                if (x < e.firstColumn || x > e.lastColumn)
                    continue;
                const float dx = e.cx - float(x);
                const float d = q == 2.0f ? dx * dx + dyqs[j] : std::pow(std::fabs(dx), q) + dyqs[j];
                // The strict bounds leave out pixels exactly on the outer edge and those inside or
                // on the inner hole.
                if (!(e.inner < d && d < e.outer))
                    continue;
                lensAdd(c, e, dx, dys[j], d, px);
            }
            lensWrite(px, c.dest + (base + size_t(x)) * 3);
        }
    }
}

// With only two elements, each task decides once whether an element's vertical span touches its
// rows, then tests every pixel of those rows against outer. There are no column bounds or inner
// hole here.
void MP_calcPixelLensGlow_Slice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    const float q = lensExponent(c.shape);
    LensPlaced elements[2];
    placeElements(c, glowElements, q, false, elements);
    bool listed[2];
    for (int k = 0; k < 2; ++k)
        listed[k] = float(task.ystart) <= elements[k].cy + elements[k].radius &&
                    elements[k].cy - elements[k].radius < float(task.yend);
    for (int y = task.ystart; y < task.yend; ++y) {
        const size_t base = size_t(y) * size_t(c.width);
        for (int x = 0; x < c.width; ++x) {
            float px[3];
            lensStart(c.source + (base + size_t(x)) * 3, px);
            for (int k = 0; k < 2; ++k) {
                if (!listed[k])
                    continue;
                const LensPlaced& e = elements[k];
                const float dx = e.cx - float(x);
                const float dy = e.cy - float(y);
                // pow is called here even when q is 2.
                const float d = std::pow(std::fabs(dy), q) + std::pow(std::fabs(dx), q);
                if (d < e.outer)
                    lensAdd(c, e, dx, dy, d, px);
            }
            lensWrite(px, c.dest + (base + size_t(x)) * 3);
        }
    }
}

// The byte sizes are unused, because the slices read and write three 16-bit channels per pixel.
int MP_calcPixelLensFlare(int width, int height, const uint16_t* source, uint16_t* destination,
                          int /*bytesPerPixelIn*/, int /*bytesPerPixelOut*/, const MP_Params* params)
{
    return runLens(width, height, source, destination, params, false);
}

int MP_calcPixelLensGlow(int width, int height, const uint16_t* source, uint16_t* destination,
                         int /*bytesPerPixelIn*/, int /*bytesPerPixelOut*/, const MP_Params* params)
{
    return runLens(width, height, source, destination, params, true);
}
