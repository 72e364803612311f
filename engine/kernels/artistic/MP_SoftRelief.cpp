// The soft relief: the sharp luminance of each pixel against its smoothed
// surroundings lit as a relief, the shaded colour then toned towards a tone
// colour while its luminance is kept.
#include "MP_ArtisticKernels.h"
#include "MP_ReliefLight.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_BoxBlur.h"

#include <memory>
#include <new>

namespace {

using mp_artistic::KernelJobContext;

// Per-call state shared by the prepare step and the row workers of this kernel; the driver hands
// both to runDriver.
KernelJobContext softReliefContext;
TaskFuncParams softReliefTask;
// Owned 16-bit luminance plane. softReliefPrepare allocates it and MP_calcPixelSoftRelief releases
// it after runDriver returns, so it only lives for one call.
std::unique_ptr<int16_t[]> softReliefPlane16;

// These start one past mp_artistic::ReliefPower so this kernel's own values never overwrite the
// slots the relief helpers use in c.values.
enum SoftReliefValue { SoftToning = mp_artistic::ReliefPower + 1, SoftToneR, SoftToneG, SoftToneB };
// Likewise one past ReliefPlane, so the 16-bit plane and the relief's float plane sit in separate
// pointer slots.
enum SoftReliefPointer { SoftPlane16 = mp_artistic::ReliefPlane + 1 };

// s = (kr R + kg G + kb B) >> 15 with the 14-bit weights: luminance x 32767.
void softReliefPlane16Rows(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    const MP_Params& p = *c.params;
    // The channel weights are scaled by 16384, so a white pixel with weights summing to 1 gives
    // (16384 x 65535) >> 15 = 32767. Holding the sum in 64 bits keeps it from overflowing before
    // the shift.
    const int64_t kr = int64_t(p.lumr * 16384.0f), kg = int64_t(p.lumg * 16384.0f), kb = int64_t(p.lumb * 16384.0f);
    int16_t* plane = static_cast<int16_t*>(c.pointers[SoftPlane16]);
    for (size_t i = size_t(t.ystart) * size_t(c.width); i < size_t(t.yend) * size_t(c.width); ++i) {
        const uint16_t* s = c.source + i * 3;
        plane[i] = int16_t((kr * s[0] + kg * s[1] + kb * s[2]) >> 15);
    }
}

void softReliefToFloat(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    // The blurred 16-bit plane is read back as floats, with 32767 mapping to about 0.99997. The
    // relief code reads the float plane through the ReliefPlane slot.
    const int16_t* s = static_cast<const int16_t*>(c.pointers[SoftPlane16]);
    float* f = static_cast<float*>(c.pointers[mp_artistic::ReliefPlane]);
    for (size_t i = size_t(t.ystart) * size_t(c.width); i < size_t(t.yend) * size_t(c.width); ++i)
        f[i] = float(s[i]) / 32768.0f;
}

int softReliefPrepare(KernelJobContext& c, TaskFuncParams& task)
{
    const MP_Params& p = *c.params;
    const size_t pixels = size_t(c.width) * size_t(c.height);
    // The float plane is 4 bytes per pixel. The 16-bit plane is only allocated once the float
    // buffer has been obtained, and the function fails with MP_OUTOFMEMORY if either one is
    // missing.
    float* plane = static_cast<float*>(MP_GetBuffer(uint64_t(pixels) * 4));
    softReliefPlane16.reset(plane ? new (std::nothrow) int16_t[pixels] : nullptr);
    if (!plane || !softReliefPlane16)
        return MP_OUTOFMEMORY;
    c.pointers[mp_artistic::ReliefPlane] = plane;
    c.pointers[SoftPlane16] = softReliefPlane16.get();
    // The luminance has to be in the 16-bit plane before the blur reads it.
    mp_artistic::runSinglePass(softReliefPlane16Rows, task, c.height);

    // Two box passes of half-width r, wrapping round all edges; a blur that
    // fails leaves the plane as it is.
    const int longer = std::max(c.width, c.height);
    // The radius follows the longer side: a 2000-pixel side with the slider at 1 gives int(2000 x
    // 0.051 x 0.5) = 51. With the slider at 0 it gives 1, and any side under 1000 pixels gives 0,
    // which skips the blur.
    const int r = int(float(longer) * (p.p[2][0] * 0.05f + 0.001f) * 0.5f);
    if (r > 0) {
        // The blur takes its width and pass count from a private copy of the parameters, so the
        // caller's params stay unchanged.
        auto local = std::make_unique<MP_Params>(p);
        local->p[0][0] = float(2 * r);
        local->p[1][0] = 2.0f;
        MP_BlurShortSeamless(c.width, c.height, softReliefPlane16.get(), softReliefPlane16.get(), 2, 2, local.get());
    }
    // The float conversion runs only after the blur, so the relief reads the smoothed plane, or
    // the unsmoothed one when r is 0.
    mp_artistic::runSinglePass(softReliefToFloat, task, c.height);

    c.values[SoftToning] = p.p[3][0];
    c.values[SoftToneR] = p.p[5][2];
    c.values[SoftToneG] = p.p[5][3];
    c.values[SoftToneB] = p.p[5][4];
    mp_artistic::reliefTables(c, task, mp_artistic::reliefKernelSize(p), p.p[4][0], p.p[4][1], 0.95f, 40.0f,
                              p.p[1][0] * 1.5f + 0.001f);
    // Abort is checked once, after all the passes. A cancel raised during them still ends the call
    // with MP_ABORTED.
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

// v + tone as a unit direction (the diagonal where it has no length).
inline void softReliefDirection(const float v[3], const float tone[3], float d[3])
{
    const float u[3] = {v[0] + tone[0], v[1] + tone[1], v[2] + tone[2]};
    const float n2 = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
    if (!(n2 > 0.0f)) {
        // This is roughly 1/sqrt(3), the unit grey diagonal. The test also catches a NaN length.
        d[0] = d[1] = d[2] = 0.57734996f;
        return;
    }
    const float n = sqrtf(n2);
    for (int k = 0; k < 3; ++k)
        d[k] = u[k] / n;
}

MP_ART_INLINE void softReliefEffect(const KernelJobContext& c, int x, int y, const uint16_t* src, float e[3])
{
    const MP_Params& p = *c.params;
    const float c0[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
    // The relief light at (x, y) scales the pixel's own colour, so the shading keeps the hue.
    const float light = mp_artistic::reliefLight(c, x, y, mp_artistic::reliefLuminance(p, c0));
    const float s[3] = {light * c0[0], light * c0[1], light * c0[2]};
    const float a = c.values[SoftToning];
    const float tone[3] = {c.values[SoftToneR], c.values[SoftToneG], c.values[SoftToneB]};
    float d[3];
    softReliefDirection(s, tone, d);
    // k1 rescales the tone direction so its luminance matches the shaded colour's, weighted by the
    // toning a; the 0.001 keeps the divisor above zero. With a = 0 both k1 and k2 vanish and e is
    // just s clamped.
    const float k1 = mp_artistic::reliefLuminance(p, s) / (mp_artistic::reliefLuminance(p, d) + 0.001f) * a;
    const float m[3] = {k1 * d[0] + (1.0f - a) * s[0], k1 * d[1] + (1.0f - a) * s[1], k1 * d[2] + (1.0f - a) * s[2]};
    // A second round starts from the first mix, which pulls the result further along the tone
    // direction while its luminance is still matched.
    softReliefDirection(m, tone, d);
    const float k2 = mp_artistic::reliefLuminance(p, m) / (mp_artistic::reliefLuminance(p, d) + 0.001f) * a;
    for (int k = 0; k < 3; ++k)
        e[k] = std::clamp(k2 * d[k] + (1.0f - a) * s[k], 0.0f, 1.0f);
}

void softReliefPlain(TaskFuncParams t)
{
    // softReliefEffect already clamps e to 0..1, so 1.0 converts to exactly 65535.
    mp_artistic::plainRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t* src, uint16_t* dst) {
        float e[3];
        softReliefEffect(c, x, y, src, e);
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(int(e[k] * 65535.0f));
    });
}

void softReliefBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t* src, float E[3]) {
        softReliefEffect(c, x, y, src, E);
    });
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelSoftRelief)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 6;
    spec.geometrySlot = 7;
    spec.output = mp_artistic::Output::Direct;
    spec.cadence = MP_ProgressCadence::EveryPass;
    spec.plain = softReliefPlain;
    spec.blend = softReliefBlend;
    spec.prepare = softReliefPrepare;
    const int r = mp_artistic::runDriver(spec, softReliefContext, softReliefTask, width, height, source, destination,
                                         params);
    // The plane is released whether runDriver succeeded, failed or was aborted.
    softReliefPlane16.reset();
    return r;
}
