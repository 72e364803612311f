// The wax picture and the foil: the luminance lit as a relief. The wax
// picture multiplies the colour by the light value, the foil lifts every
// channel to at least the light value. The wax picture is also a service of
// the painting kernels, which call its driver on their own records.
#include "MP_ArtisticKernels.h"
#include "MP_ReliefLight.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_LuminancePlanes.h"

namespace {

using mp_artistic::KernelJobContext;

// Shared by the wax and foil drivers, which both pass them to runDriver.
KernelJobContext reliefContext;
TaskFuncParams reliefTask;

// The float luminance plane in the scratch buffer, then the tables.
int reliefPlaneAndTables(KernelJobContext& c, TaskFuncParams& task, float power)
{
    const MP_Params& p = *c.params;
    // One float per pixel, kept in the scratch buffer and reached by the workers through
    // ReliefPlane.
    float* plane = static_cast<float*>(MP_GetBuffer(uint64_t(c.width) * uint64_t(c.height) * 4));
    if (!plane)
        return MP_OUTOFMEMORY;
    MP_LumPlaneContext lum;
    lum.width = c.width;
    lum.source = c.source;
    lum.lumPlaneFloat = plane;
    // The luminance pass runs on a copy of the task with its own context, so the caller's task
    // still points at the kernel context for the table passes.
    TaskFuncParams pass = task;
    pass.context = &lum;
    MP_MT_RunSinglePass(MP_calcLumPlaneFloat, &pass, c.height);
    c.pointers[mp_artistic::ReliefPlane] = plane;
    // Scale 1 keeps each light offset within -0.5..0.5 of the slider centre for slider values in
    // 0..1.
    mp_artistic::reliefTables(c, task, mp_artistic::reliefKernelSize(p), p.p[2][0], p.p[2][1], 1.0f, 10.0f, power);
    // An abort raised during the passes is reported only after the tables are built.
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

// Both kernels: exponent P = p[1][0] x 2 + 0.001, light from p[2], gain 10.
int reliefPrepare(KernelJobContext& c, TaskFuncParams& task)
{
    // Slider 0 gives exponent 0.001, slider 1 gives 2.001.
    return reliefPlaneAndTables(c, task, c.params->p[1][0] * 2.0f + 0.001f);
}

inline float planeAt(const KernelJobContext& c, int x, int y)
{
    return static_cast<const float*>(c.pointers[mp_artistic::ReliefPlane])[size_t(y) * size_t(c.width) + size_t(x)];
}

void waxPlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t* src, uint16_t* dst) {
        // The centre luminance comes from the plane; the colour is scaled by the light and capped
        // at 65535.
        const float light = mp_artistic::reliefLight(c, x, y, planeAt(c, x, y));
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(std::min(65535, int(float(src[k]) * light)));
    });
}

void waxBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t* src, float E[3]) {
        const float c0[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
        // The blend path takes the centre luminance from the source pixel itself, while the
        // neighbours still come from the plane.
        const float light = mp_artistic::reliefLight(c, x, y, mp_artistic::reliefLuminance(*c.params, c0));
        for (int k = 0; k < 3; ++k)
            E[k] = light * c0[k];
    });
}

MP_ART_INLINE void plasticsEffect(const KernelJobContext& c, int x, int y, const uint16_t* src, float e[3])
{
    const float light = mp_artistic::reliefLight(c, x, y, planeAt(c, x, y));
    for (int k = 0; k < 3; ++k)
        e[k] = std::max(float(src[k]) * MP_INV65535, light);
}

void plasticsPlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t* src, uint16_t* dst) {
        float e[3];
        plasticsEffect(c, x, y, src, e);
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(int(std::clamp(e[k], 0.0f, 1.0f) * 65535.0f));
    });
}

void plasticsBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t* src, float E[3]) {
        plasticsEffect(c, x, y, src, E);
    });
}

// Both relief drivers share slots, direct output and a progress report on every pass; only the
// workers differ, and the prepare step is the same.
mp_artistic::DriverSpec reliefSpec(MP_TaskFunc plain, MP_TaskFunc blend,
                                   int (*prepare)(KernelJobContext&, TaskFuncParams&))
{
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 3;
    spec.geometrySlot = 4;
    spec.output = mp_artistic::Output::Direct;
    spec.cadence = MP_ProgressCadence::EveryPass;
    spec.plain = plain;
    spec.blend = blend;
    spec.prepare = prepare;
    return spec;
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelWaxPaint)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    return mp_artistic::runDriver(reliefSpec(waxPlain, waxBlend, reliefPrepare), reliefContext, reliefTask, width,
                                  height, source, destination, params);
}

MP_ARTISTIC_DRIVER(MP_calcPixelPlastics)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    return mp_artistic::runDriver(reliefSpec(plasticsPlain, plasticsBlend, reliefPrepare), reliefContext,
                                  reliefTask, width, height, source, destination, params);
}
