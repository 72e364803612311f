// Pictures from a texture slot laid over the photograph: a flag stretched
// over the whole image and mixed in by an intensity, or a motif scaled to
// cover the image (aspect kept, centred) multiplying the photograph. The
// slots hold 8-bit RGB pictures; a slot of another format counts as empty.
#include "MP_ArtFrame.h"
#include "MP_ArtisticKernels.h"

#include "engine/pixels/MP_Samplers.h"
#include "engine/pixels/MP_Textures.h"

#include <algorithm>

namespace {

mp_artistic::KernelJobContext overlayContext;
TaskFuncParams overlayTask;

enum OverlayValue { OverlayIntensity, OverlayScaleX, OverlayScaleY };
enum OverlayInt { OverlayTextureWidth, OverlayTextureHeight };
enum OverlayPointer { OverlayTexture };

// The slots a kernel chooses from.
struct OverlayKind
{
    int first, last;
};

MP_ART_INLINE void overlaySample(const mp_artistic::KernelJobContext& c, float u, float v, float f[3])
{
    MP_sampleBilinearRGB8Seamless(u, v, c.ints[OverlayTextureWidth], c.ints[OverlayTextureHeight],
                                  static_cast<const uint8_t*>(c.pointers[OverlayTexture]), &f[0], &f[1], &f[2]);
}

// The flag stretched over the image in each direction, mixed in by k.
MP_ART_INLINE void flagEffect(const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src, float e[3])
{
    const float tw = float(c.ints[OverlayTextureWidth]), th = float(c.ints[OverlayTextureHeight]);
    float f[3];
    overlaySample(c, float(x) * ((1.0f / float(c.width)) * 1.0f * tw), float(y) * ((1.0f / float(c.height)) * 1.0f * th),
                  f);
    const float k = c.values[OverlayIntensity];
    for (int i = 0; i < 3; ++i)
        e[i] = (1.0f - k) * (float(src[i]) * MP_INV65535) + f[i] * k;
}

// The motif covering the image, centred, multiplying the photograph by k.
MP_ART_INLINE void motifEffect(const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src, float e[3])
{
    const float tw = float(c.ints[OverlayTextureWidth]), th = float(c.ints[OverlayTextureHeight]);
    const float u = ((float(x) / float(c.width) - 0.5f) * c.values[OverlayScaleX] + 0.5f) * tw;
    const float v = ((float(y) / float(c.height) - 0.5f) * c.values[OverlayScaleY] + 0.5f) * th;
    float f[3];
    overlaySample(c, u, v, f);
    const float k = c.values[OverlayIntensity];
    for (int i = 0; i < 3; ++i) {
        const float s = float(src[i]) * MP_INV65535;
        e[i] = (1.0f - k) * s + f[i] * s * k;
    }
}

template <void (*Effect)(const mp_artistic::KernelJobContext&, int, int, const uint16_t*, float*)>
void overlayPlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src,
                                 uint16_t* dst) {
        float e[3];
        Effect(c, x, y, src, e);
        for (int i = 0; i < 3; ++i)
            dst[i] = uint16_t(int(e[i] * 65535.0f));
    });
}

template <void (*Effect)(const mp_artistic::KernelJobContext&, int, int, const uint16_t*, float*)>
void overlayBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src,
                                 float E[3]) { Effect(c, x, y, src, E); });
}

// The slot's 8-bit picture, or -1 when the slot is empty or of another format.
int overlayPrepare(mp_artistic::KernelJobContext& c, const OverlayKind& kind)
{
    const MP_Params& p = *c.params;
    const float pick = p.p[0][0] > 0.0f ? std::min(p.p[0][0], 1.0f) : 0.0f;
    const int slot = kind.first + int(pick * float(kind.last - kind.first) + 0.05f);
    const MP_TextureSlot& s = MP_TextureSlotTable[slot];
    if (!s.pixels || s.bytesPerPixel != 3 || s.width < 1 || s.height < 1)
        return MP_OUTOFMEMORY;
    c.pointers[OverlayTexture] = s.pixels;
    c.ints[OverlayTextureWidth] = s.width;
    c.ints[OverlayTextureHeight] = s.height;
    c.values[OverlayIntensity] = p.p[1][0];
    const float ia = float(c.width) / float(c.height), ta = float(s.width) / float(s.height);
    c.values[OverlayScaleX] = ia >= ta ? 1.0f : ia / ta;
    c.values[OverlayScaleY] = ia >= ta ? ta / ia : 1.0f;
    return MP_SUCCESS;
}

int overlayPrepareFlags(mp_artistic::KernelJobContext& c, TaskFuncParams&) { return overlayPrepare(c, {360, 391}); }
int overlayPrepareMotiv(mp_artistic::KernelJobContext& c, TaskFuncParams&) { return overlayPrepare(c, {420, 429}); }
int overlayPrepareHWMotiv(mp_artistic::KernelJobContext& c, TaskFuncParams&)
{
    return overlayPrepare(c, {480, 497});
}

int overlayDriver(int (*prepare)(mp_artistic::KernelJobContext&, TaskFuncParams&), bool motif, int width,
                  int height, const uint16_t* source, uint16_t* destination, const MP_Params* params)
{
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 2;
    spec.geometrySlot = 3;
    spec.output = mp_artistic::Output::Scratch;
    spec.cadence = MP_ProgressCadence::Every4th;
    spec.plain = motif ? overlayPlain<motifEffect> : overlayPlain<flagEffect>;
    spec.blend = motif ? overlayBlend<motifEffect> : overlayBlend<flagEffect>;
    spec.prepare = prepare;
    return mp_artistic::runDriver(spec, overlayContext, overlayTask, width, height, source, destination, params);
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelFlags)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    return overlayDriver(overlayPrepareFlags, false, width, height, source, destination, params);
}

MP_ARTISTIC_DRIVER(MP_calcPixelMotiv)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    return overlayDriver(overlayPrepareMotiv, true, width, height, source, destination, params);
}

MP_ARTISTIC_DRIVER(MP_calcPixelHWMotiv)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    return overlayDriver(overlayPrepareHWMotiv, true, width, height, source, destination, params);
}
