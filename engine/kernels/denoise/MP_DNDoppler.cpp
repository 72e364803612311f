// The Doppler filter: each pixel mixed with the mean colour of its square
// window, every neighbour weighted by its spatial weight times its absolute
// luminance difference to the pixel. Equal neighbours do not count, so an
// outlier is pulled toward its surroundings and an edge becomes two.
#include "MP_DNWindow.h"
#include "MP_DenoiseReshape.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace mp_denoise {
namespace {

// Spatial weights in a 41 x 41 layout (radius up to 20).
constexpr int kDopplerSpan = 41;
// Cell (dx, dy) sits at (dy + 20) * 41 + dx + 20, so a pointer to the centre plus dy * 41 + dx
// reaches it.
constexpr int kDopplerCentre = 20;

struct DopplerContext : DNJobContext
{
    // Zero outside the (2R + 1) squared cells the driver fills.
    float weights[kDopplerSpan * kDopplerSpan] = {};
};
const DopplerContext& dopplerContextOf(const TaskFuncParams& t)
{
    return *static_cast<const DopplerContext*>(t.context);
}

// The mixed pixel (0..1) of (x, y) with the source channels c (0..1).
MP_DN_INLINE void dopplerPixel(const DopplerContext& c, const MP_Params* p, int x, int y, const float C[3], float r[3])
{
    const int R = c.radius;
    const float lum = (C[0] * p->lumr + C[1] * p->lumg + C[2] * p->lumb) * 65535.0f;
    // Lc is the pixel's luminance on the plane's 0..65535 scale, compared with each neighbour's
    // plane value P.
    const int Lc = lum > 0.0f ? (lum < 2147483520.0f ? int(lum) : 2147483520) : 0;
    // A neighbour weighs its spatial weight times its luminance difference: with w = 1, P = 30100
    // and Lc = 30000 it weighs 100, and an equal neighbour weighs 0.
    const WindowSums ws = squareWindowSums(c, x, y, R, c.weights + kDopplerCentre * kDopplerSpan + kDopplerCentre,
                                           kDopplerSpan, [Lc](int P, float w) {
                                               return P == Lc ? 0.0f : float(std::abs(P - Lc)) * w;
                                           });
    float mean[3] = {C[0], C[1], C[2]};
    // If every neighbour equals the pixel, the sum is 0 and the mean stays the pixel, so r equals
    // C.
    if (ws.w > 0.0f) {
        mean[0] = ws.r * kUnit / ws.w;
        mean[1] = ws.g * kUnit / ws.w;
        mean[2] = ws.b * kUnit / ws.w;
    }
    // The curve value by luminance, with the index masked to the table's 16-bit range.
    const float m = MP_CurveLUT[Lc & 0xFFFF];
    for (int ch = 0; ch < 3; ++ch)
        r[ch] = (1.0f - m) * C[ch] + m * mean[ch];
}

// Frees the plane on every road out.
struct DopplerPlane
{
    // Allocated with malloc in the driver, so std::free matches it.
    uint16_t* plane = nullptr;
    ~DopplerPlane() { std::free(plane); }
};

} // namespace
} // namespace mp_denoise

void MP_calcPixelDoppler_Rows(TaskFuncParams t)
{
    using mp_denoise::toUnit;
    const mp_denoise::DopplerContext& c = mp_denoise::dopplerContextOf(t);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const size_t i = (size_t(y) * size_t(c.width) + size_t(x)) * 3;
            const float C[3] = {toUnit(c.source[i]), toUnit(c.source[i + 1]), toUnit(c.source[i + 2])};
            float r[3];
            mp_denoise::dopplerPixel(c, t.params, x, y, C, r);
            for (int ch = 0; ch < 3; ++ch)
                c.output[i + size_t(ch)] = mp_denoise::fromUnit(mp_denoise::clamp01(r[ch]));
        }
}

void MP_calcPixelDoppler_RowsBlend(TaskFuncParams t)
{
    const mp_denoise::DopplerContext& c = mp_denoise::dopplerContextOf(t);
    mp_denoise::blendRows(c, t.ystart, t.yend, [&](int x, int y, const float s[3], float r[3]) {
        mp_denoise::dopplerPixel(c, t.params, x, y, s, r);
    });
}

int MP_calcPixelDoppler(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                        const MP_Params* params)
{
    using namespace mp_denoise;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Radius from p[0][0]: values 0..1 give 1..10, so 0.5 gives 5.51 and radius 5; the radius is
    // capped at 20 to fit the weight layout.
    const float quality = params->p[0][0] * 9.0f + 1.01f;
    const int r = quality > 0.0f ? (quality < 20.0f ? int(quality) : 20) : 0;
    const float sigma = (params->p[1][0] * 0.5f + 0.5f) * float(r);
    // a blends the Gaussian with a flat weight: p[1][0] = 0 gives a flat weight of 1 / 65535
    // everywhere, and 1 gives a pure Gaussian; kUnit puts the luminance difference in the
    // predicate on a 0..1 scale.
    const float a = std::pow(params->p[1][0], 0.75f);
    const int threads = std::max(1, MP_UI_GetThreadCount());

    DopplerContext c;
    c.radius = std::min(std::max(r, 0), 20);
    for (int dy = -c.radius; dy <= c.radius; ++dy)
        for (int dx = -c.radius; dx <= c.radius; ++dx)
            c.weights[(dy + kDopplerCentre) * kDopplerSpan + dx + kDopplerCentre] =
                (std::exp(-float(dx * dx + dy * dy) / (sigma * sigma)) * a + (1.0f - a)) * kUnit;

    DopplerPlane plane;
    size_t planeBytes = 0, imageBytes = 0;
    // An overflowing size is reported as out of memory before anything is allocated.
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes) ||
        !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes))
        return MP_OUTOFMEMORY;
    plane.plane = static_cast<uint16_t*>(std::malloc(planeBytes));
    if (!plane.plane)
        return MP_OUTOFMEMORY;
    // scratch comes from MP_GetBuffer; only the plane is released by DopplerPlane.
    uint16_t* scratch = static_cast<uint16_t*>(MP_GetBuffer(imageBytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, 4, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    c.width = width;
    c.height = height;
    c.source = source;
    c.output = scratch;
    c.plane = plane.plane;
    c.masks = MP_preparedGeometryNeeded() > 0;
    c.panorama = MP_UI_GetPanoramaMode() != 0;
    // The plane and the curve table must be ready before the workers read them.
    runLuminancePlane(c, plane.plane, params);
    runTablePass(MP_calcCurveLUTSliceP2, &c, params, threads);
    const Layer layer = fillLayer(c, params, 3);
    const MP_TaskFunc worker = blendCondition(layer, c.masks) ? MP_calcPixelDoppler_RowsBlend : MP_calcPixelDoppler_Rows;
    // Progress is reported every 4th round for a radius above 4, else every 8th.
    const int result = runRoundsOf(worker, &c, params, height, 16,
                                   r > 4 ? MP_ProgressCadence::Every4th : MP_ProgressCadence::Every8th);
    if (result != MP_SUCCESS)
        return result;
    // Copied out only on success; after a failure the destination is untouched.
    std::memcpy(destination, scratch, imageBytes);
    return MP_SUCCESS;
}
