// The texture machinery of the structure kernels: slot families, slot rule
// and fetch, the prepared texture, the placement rectangle with its stretch
// pass, and the table and overlay row workers of the light overlays.
#include "MP_LightTexture.h"
#include "MP_LightStructureKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cstring>

namespace mp_light {

namespace {

// One entry per structure kernel: its name, first slot, slot count and bytes per pixel;
// textureFamily matches on the name alone. The first three entries hold RGB48 (6 bytes) and the
// rest 8-bit RGB (3 bytes).
constexpr TextureFamily families[] = {
    {"MP_calcPixelStructureTone", 140, 31, 6},       {"MP_calcPixelStructureDust", 61, 6, 6},
    {"MP_calcPixelStructureLight", 110, 29, 6},      {"MP_calcPixelStructureDouble", 280, 11, 3},
    {"MP_calcPixelStructureGlow", 600, 23, 3},       {"MP_calcPixelLightBorder", 630, 23, 3},
    {"MP_calcPixelFaultExposure", 680, 9, 3},        {"MP_calcPixelStructureFirework", 720, 17, 3},
    {"MP_calcPixelStructureSpot", 740, 23, 3},       {"MP_calcPixelLightWindow", 790, 9, 3},
    {"MP_calcPixelStructureLaser", 930, 11, 3},      {"MP_calcPixelStructureCloth", 4, 6, 3},
    {"MP_calcPixelStructureCrack", 11, 6, 3},        {"MP_calcPixelStructurePaper", 18, 6, 3},
    {"MP_calcPixelStructureMetal", 25, 6, 3},        {"MP_calcPixelStructurePuzzle", 33, 6, 3},
    {"MP_calcPixelStructureLinen", 46, 6, 3},        {"MP_calcPixelStructureStone", 200, 27, 3},
    {"MP_calcPixelStructureVignette", 240, 20, 3},   {"MP_calcPixelStructureFilmframe", 300, 29, 3},
    {"MP_calcPixelStructureProjection", 340, 5, 3},  {"MP_calcPixelStructureWave", 400, 3, 3},
    {"MP_calcPixelAddMicroStructure", 1000, 55, 3},
};

} // namespace

std::span<const TextureFamily> textureFamilies() { return families; }

const TextureFamily& textureFamily(std::string_view kernel)
{
    for (const TextureFamily& f : families)
        if (kernel == f.kernel)
            return f;
    // A name that is not in the table ends the program instead of returning some other family's
    // slots.
    std::abort();
}

// The 0.05 lifts a product that lands just under a whole number, so typ = 3/6 with count 6 still
// picks index 3; e.g. typ 0.5, count 31, base 140 gives 15.55, truncated to 15, slot 155. Typ 1
// reaches base + count, and any v in (-1, 0) truncates to 0, so it picks base.
int textureSlot(float typ, int base, int count)
{
    const float v = typ * float(count) + 0.05f;
    // Beyond +-2^30 no slot can be meant; the check also keeps NaN and the
    // infinities away from the conversion.
    if (!(std::fabs(v) < 1073741824.0f))
        return -1;
    // The sum is formed in 64 bits so a base near the int limit cannot overflow before the bounds
    // test.
    const int64_t slot = int64_t(int(v)) + base;
    return slot >= 0 && slot < MP_TEXTURE_SLOTS ? int(slot) : -1;
}

bool fetchTexture(const TextureFamily& family, float typ, TextureView& view)
{
    // Cleared first, so a false return leaves an empty view rather than a previous slot's data.
    view = TextureView();
    const int slot = textureSlot(typ, family.base, family.count);
    if (slot < 0)
        return false;
    const void* pixels = MP_UI_GetTextureData(slot);
    const int w = MP_UI_GetTextureWidth(slot);
    const int h = MP_UI_GetTextureHeight(slot);
    size_t bytes = 0;
    // The size test uses 6 bytes per pixel for both formats, so it holds for the smaller 8-bit
    // textures too; the computed byte count itself is not kept.
    if (!pixels || w <= 0 || h <= 0 || MP_TextureSlotTable[slot].bytesPerPixel != family.bytesPerPixel ||
        !MP_SafeBufferSize(uint64_t(w), uint64_t(h), 6, &bytes))
        return false;
    view.pixels = pixels;
    view.width = w;
    view.height = h;
    view.bytesPerPixel = family.bytesPerPixel;
    view.slot = slot;
    return true;
}

HeapImage allocImage(int width, int height, bool cleared)
{
    size_t bytes = 0;
    if (width <= 0 || height <= 0 || !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return HeapImage();
    // Holds width x height x 6 bytes; malloc leaves the pixels unset for callers that overwrite
    // every value.
    return HeapImage(static_cast<uint16_t*>(cleared ? std::calloc(bytes, 1) : std::malloc(bytes)));
}

HeapImage widenTexture(const TextureView& texture)
{
    HeapImage copy = allocImage(texture.width, texture.height, false);
    if (!copy)
        return copy;
    // Counts channel values, three per pixel, not bytes.
    const size_t values = size_t(texture.width) * size_t(texture.height) * 3;
    if (texture.bytesPerPixel == 3) {
        const auto* in = static_cast<const uint8_t*>(texture.pixels);
        for (size_t i = 0; i < values; ++i)
            copy[i] = uint16_t(in[i] << 8);
    } else {
        std::memcpy(copy.get(), texture.pixels, values * sizeof(uint16_t));
    }
    return copy;
}

int prepareTexture(const TextureView& texture, float angle, HeapImage& prepared)
{
    prepared = widenTexture(texture);
    if (!prepared)
        return MP_OUTOFMEMORY;
    // Source and destination are the same buffer, so the texture is turned in place.
    const int r = MP_MT_RotateZoomRGB48(texture.width, texture.height, prepared.get(), prepared.get(), angle, 0.5f,
                                        0.0f, 0.5f, 0.5f, 0);
    // On any failure the copy is dropped, so the caller finds `prepared` empty, and every error
    // other than an abort is reported as out of memory.
    if (r != MP_SUCCESS) {
        prepared.reset();
        return r == MP_ABORTED ? MP_ABORTED : MP_OUTOFMEMORY;
    }
    return MP_SUCCESS;
}

int truncHeld(float v)
{
    if (std::isnan(v))
        return 0;
    // For example 3e9 becomes 1073741824 and -2.7 becomes -2.
    return int(std::clamp(v, -1073741824.0f, 1073741824.0f));
}

// The unclipped corners stay in the context because the stretch passes map each pixel through the
// full rectangle; e.g. x0 = -50, x1 = 300 on a 200-wide image keeps rectx0 = -50 but gives columns
// 0..200.
void placeRectangle(MP_KernelJobContext& c, int x0, int x1, int y0, int y1, int& r0, int& r1)
{
    c.rectx0 = x0;
    c.rectx1 = x1;
    c.recty0 = y0;
    c.recty1 = y1;
    c.colfirst = std::clamp(x0, 0, c.width);
    c.colend = std::clamp(x1, 0, c.width);
    r0 = std::clamp(y0, 0, c.height);
    r1 = std::clamp(y1, 0, c.height);
}

int runClippedRows(KernelFile& file, MP_TaskFunc worker, int r0, int r1)
{
    // An empty rectangle runs nothing, but a pending abort is still reported.
    if (r1 <= r0 || file.context.colend <= file.context.colfirst)
        return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
    const int bands = MP_MT_BandCount(MP_UI_GetThreadCount());
    const int64_t span = int64_t(r1) - int64_t(r0);
    TaskFuncParams& task = file.task;
    task.ystart = r0;
    for (int b = 1; b <= bands; ++b) {
        // Band b ends at r0 + b x span / bands, held to the image height; e.g. rows 10..110 in 4
        // bands end at 35, 60, 85 and 110.
        const int end = int(std::min<int64_t>(file.context.height, int64_t(r0) + int64_t(b) * span / bands));
        // When there are more bands than rows some ends repeat; e.g. a span of 2 in 4 bands gives
        // ends r0, r0+1, r0+1, r0+2, and the repeats are skipped.
        if (end > task.ystart) {
            task.yend = end;
            MP_MT_RunTask(worker, &task);
            task.ystart = end;
        }
    }
    // All bands must finish before the abort flag is read and the caller touches the rows.
    MP_MT_WaitAll();
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

namespace {

const MP_KernelJobContext& contextOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_KernelJobContext*>(task.context);
}

// The curve of spline slot `slot` into MP_CurveLUT and the power tables of
// the band's entries.
void overlayTables(const TaskFuncParams& task, int slot, bool second)
{
    const MP_KernelJobContext& c = contextOf(task);
    // Here the band's "rows" are table entries, clipped to the table size.
    const int first = std::max(task.ystart, 0), end = std::min(task.yend, MP_LUT_SIZE);
    if (end <= first)
        return;
    MP_calcSplineLUTFromSlot(first, end, MP_CurveLUT, task.params->p[slot]);
    for (int j = first; j < end; ++j)
        MP_SharedLUT[j] = std::pow(float(j) * MP_INV65535, c.power);
    if (second)
        for (int j = first; j < end; ++j)
            MP_SharedFloatTable2[j] = std::pow(float(j) * MP_INV65535, c.power2);
}

// Clamped first, then truncated; e.g. 0.5 stores 32767.
inline uint16_t store16(float v) { return uint16_t(int(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); }

inline int lutIndex(float v)
{
    const float i = v * 65535.0f;
    // Negative values and NaN (where the test fails) both give entry 0; values at or above the
    // table's end give its last entry.
    return i > 0.0f ? std::min(int(i), MP_LUT_SIZE - 1) : 0;
}

// The overlay rows: the recoloured effect screened over the source with the
// power table, weighted by the masking curve of the source's luminance.
// `window` darkens where the overlay is dark by the second power table.
template <bool blend, bool window>
void overlayRows(const TaskFuncParams& task)
{
    const MP_KernelJobContext& c = contextOf(task);
    const MP_Params& p = *task.params;
    for (int y = task.ystart; y < task.yend; ++y) {
        // The geometry row is looked up only for the blend variant with a geometry set.
        const MP_GeometryRow row = blend && c.geometry ? MP_geometryRow(y) : MP_GeometryRow();
        const size_t base = size_t(y) * size_t(c.width) * 3;
        const uint16_t* src = c.source + base;
        const uint16_t* eff = c.effect + base;
        uint16_t* dst = c.dest + base;
        // Every column of each row is written, not only the clipped rectangle.
        for (int x = 0; x < c.width; ++x, src += 3, eff += 3, dst += 3) {
            float j = 1.0f;
            if (blend && c.geometry) {
                j = MP_geometryOpacity(x, row);
                // Fully outside the geometry, the source pixel is copied untouched and the overlay
                // is skipped.
                if (j <= 0.0f) {
                    dst[0] = src[0];
                    dst[1] = src[1];
                    dst[2] = src[2];
                    continue;
                }
            }
            const float s[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535,
                                float(src[2]) * MP_INV65535};
            // The masking curve, read at the source luminance, decides how much of the overlay
            // shows; m = 0 leaves the pixel as it was.
            const float m = MP_CurveLUT[lutIndex(s[0] * p.lumr + s[1] * p.lumg + s[2] * p.lumb)];
            float o[3] = {float(eff[0]) * MP_INV65535, float(eff[1]) * MP_INV65535, float(eff[2]) * MP_INV65535};
            overlayColour(o, c.hue, c.saturation, true);
            float out[3];
            for (int k = 0; k < 3; ++k) {
                const float ok = o[k] * c.intensity;
                const int i = lutIndex(s[k]);
                // With ok = 0, y1 reduces to s (or to the second table's entry for windows), so a
                // black overlay leaves the plain variant unchanged; the added ok brightens where
                // the overlay is light.
                const float y1 = window ? ok * MP_SharedLUT[i] + (1.0f - ok) * MP_SharedFloatTable2[i] + ok
                                        : ok * MP_SharedLUT[i] + (1.0f - ok) * s[k] + ok;
                out[k] = (1.0f - m) * s[k] + m * y1;
                // Only the top is capped here; store16 clamps the bottom.
                if (out[k] > 1.0f)
                    out[k] = 1.0f;
            }
            if (blend) {
                // The layer method and opacity apply first, then a partial geometry weight mixes
                // toward the source.
                MP_calcLayerMethodOpacity(s, out, c.layertype, c.layeropa);
                if (j < 1.0f)
                    MP_calcGeometryMethodBlend(s, out, j);
            }
            dst[0] = store16(out[0]);
            dst[1] = store16(out[1]);
            dst[2] = store16(out[2]);
        }
    }
}

} // namespace

} // namespace mp_light

using mp_light::contextOf;

void MP_calcTextureStretchSlice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = contextOf(task);
    // Columns per texel across the unclipped rectangle; e.g. a 200-pixel-wide rectangle over a
    // 100-texel texture gives 0.5, so x = 100 samples texel 50.
    const float sx = 1.0f / float(c.rectx1 - c.rectx0) * float(c.texwidth);
    for (int y = task.ystart; y < task.yend; ++y) {
        const float ty = float(y - c.recty0) / float(c.recty1 - c.recty0) * float(c.texheight);
        // Rows whose texture row falls outside [0, texheight - 1) are left as they are, which
        // keeps the bilinear read's second row inside the texture.
        if (!(ty >= 0.0f && ty < float(c.texheight - 1)))
            continue;
        uint16_t* row = c.dest + size_t(y) * size_t(c.width) * 3;
        for (int x = c.colfirst; x < c.colend; ++x) {
            const float tx = float(x - c.rectx0) * sx;
            // Only columns whose texture position lies strictly between 0 and texwidth - 1 are
            // written.
            if (tx > 0.0f && tx < float(c.texwidth - 1))
                MP_sampleBilinearRGB16ToShort(tx, ty, c.texwidth, c.texheight, c.texture, row + size_t(x) * 3);
        }
    }
}

void MP_calcPixelFaultExposure_StretchSlice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = contextOf(task);
    const float w = float(c.samplewidth);
    const float span = float(c.rectx1 - c.rectx0);
    for (int y = task.ystart; y < task.yend; ++y) {
        const float ty = float(y - c.recty0) / float(c.recty1 - c.recty0) * float(c.sampleheight);
        if (!(ty >= 0.0f && ty < float(c.sampleheight - 1)))
            continue;
        uint16_t* row = c.dest + size_t(y) * size_t(c.width) * 3;
        // The columns come from the task's xstart/xend, not from the context's clipped columns,
        // and tx is not bounded here.
        for (int x = task.xstart; x < task.xend; ++x) {
            const float tx = float(x - c.rectx0) * w / span;
            MP_sampleBilinearRGB16ToShort(tx, ty, c.samplewidth, c.sampleheight, c.texture, row + size_t(x) * 3);
        }
    }
}

// The masking curve comes from slot 7, and only the first power table is filled.
void MP_calcTextureOverlayLUTSlice(TaskFuncParams task) { mp_light::overlayTables(task, 7, false); }
// The masking curve comes from slot 5, and the second power table is filled for the window's
// darkening.
void MP_calcPixelLightWindow_LUTSlice(TaskFuncParams task) { mp_light::overlayTables(task, 5, true); }

// The plain and blend overlays; the fault-exposure rows below use the same two variants.
void MP_calcTextureOverlaySlice(TaskFuncParams task) { mp_light::overlayRows<false, false>(task); }
void MP_calcTextureOverlayBlendSlice(TaskFuncParams task) { mp_light::overlayRows<true, false>(task); }
void MP_calcPixelFaultExposure_Slice(TaskFuncParams task) { mp_light::overlayRows<false, false>(task); }
void MP_calcPixelFaultExposure_BlendSlice(TaskFuncParams task) { mp_light::overlayRows<true, false>(task); }
// Only the light window darkens through the second power table.
void MP_calcPixelLightWindow_Slice(TaskFuncParams task) { mp_light::overlayRows<false, true>(task); }
void MP_calcPixelLightWindow_BlendSlice(TaskFuncParams task) { mp_light::overlayRows<true, true>(task); }
