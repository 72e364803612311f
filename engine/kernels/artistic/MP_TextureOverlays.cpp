// Pictures from a texture slot laid over the photograph: a flag stretched
// over the whole image and mixed in by an intensity, or a motif scaled to
// cover the image (aspect kept, centred) multiplying the photograph. The
// slots hold 8-bit RGB pictures; a slot of another format counts as empty.
#include "MP_ArtFrame.h"
#include "MP_ArtisticKernels.h"

#include "engine/pixels/MP_SamplerCore.h"
#include "engine/pixels/MP_Textures.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

mp_artistic::KernelJobContext overlayContext;
TaskFuncParams overlayTask;

enum OverlayValue { OverlayIntensity, OverlayScaleX, OverlayScaleY };
enum OverlayInt { OverlayTextureWidth, OverlayTextureHeight };
enum OverlayPointer { OverlayTexture, OverlayColumns, OverlayRows };

// The texture position of every image column and row: both overlays place a
// texel by the column and the row alone, so the wrapped sampler axes are
// computed once per call instead of once per pixel (the same sampler core, so
// the same values).
std::unique_ptr<mp_sampler::Axis[]> overlayColumns;
std::unique_ptr<mp_sampler::Axis[]> overlayRows;

// The slots a kernel chooses from.
struct OverlayKind
{
    int first, last;
    bool motif;
};

// The wrapped bilinear texel of pixel (x, y) on 0..1.
MP_ART_INLINE void overlaySample(const mp_artistic::KernelJobContext& c, int x, int y, float f[3])
{
    const mp_sampler::Axis& ax = static_cast<const mp_sampler::Axis*>(c.pointers[OverlayColumns])[x];
    const mp_sampler::Axis& ay = static_cast<const mp_sampler::Axis*>(c.pointers[OverlayRows])[y];
    const mp_sampler::Cell cell = mp_sampler::makeCell(ax, ay, c.ints[OverlayTextureWidth],
                                                       mp_sampler::fractionWeight(ax.frac),
                                                       mp_sampler::fractionWeight(ay.frac));
    mp_sampler::blendUnit3<6>(static_cast<const uint8_t*>(c.pointers[OverlayTexture]), cell, &f[0], &f[1], &f[2]);
}

// The flag stretched over the image in each direction, mixed in by k.
MP_ART_INLINE void flagEffect(const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src, float e[3])
{
    float f[3];
    overlaySample(c, x, y, f);
    const float k = c.values[OverlayIntensity];
    for (int i = 0; i < 3; ++i)
        e[i] = (1.0f - k) * (float(src[i]) * MP_INV65535) + f[i] * k;
}

// The motif covering the image, centred, multiplying the photograph by k.
MP_ART_INLINE void motifEffect(const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src, float e[3])
{
    float f[3];
    overlaySample(c, x, y, f);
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

// The texture position of image column or row i of size: the flag
// stretches, the motif covers with the scale factor and is centred.
float overlayPosition(bool motif, int i, int size, float texture, float scale)
{
    if (!motif)
        return float(i) * ((1.0f / float(size)) * 1.0f * texture);
    return ((float(i) / float(size) - 0.5f) * scale + 0.5f) * texture;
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
    overlayColumns.reset(new (std::nothrow) mp_sampler::Axis[size_t(c.width)]);
    overlayRows.reset(new (std::nothrow) mp_sampler::Axis[size_t(c.height)]);
    if (!overlayColumns || !overlayRows)
        return MP_OUTOFMEMORY;
    for (int x = 0; x < c.width; ++x)
        overlayColumns[size_t(x)] = mp_sampler::wrapAxis(
            overlayPosition(kind.motif, x, c.width, float(s.width), c.values[OverlayScaleX]), s.width);
    for (int y = 0; y < c.height; ++y)
        overlayRows[size_t(y)] = mp_sampler::wrapAxis(
            overlayPosition(kind.motif, y, c.height, float(s.height), c.values[OverlayScaleY]), s.height);
    c.pointers[OverlayColumns] = overlayColumns.get();
    c.pointers[OverlayRows] = overlayRows.get();
    return MP_SUCCESS;
}

int overlayPrepareFlags(mp_artistic::KernelJobContext& c, TaskFuncParams&) { return overlayPrepare(c, {360, 391, false}); }
int overlayPrepareMotiv(mp_artistic::KernelJobContext& c, TaskFuncParams&) { return overlayPrepare(c, {420, 429, true}); }
int overlayPrepareHWMotiv(mp_artistic::KernelJobContext& c, TaskFuncParams&)
{
    return overlayPrepare(c, {480, 497, true});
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
    const int r = mp_artistic::runDriver(spec, overlayContext, overlayTask, width, height, source, destination, params);
    overlayColumns.reset();
    overlayRows.reset();
    return r;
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
