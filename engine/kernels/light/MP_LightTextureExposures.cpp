// The structure kernels that work on the whole exposure: toning by a turned
// colour texture at the pixel's own luminance, a light texture added under a
// masking curve (then stretched to the full range), a second exposure mixed
// in, and dust stamped from a sheet of sixteen tiles.
#include "MP_LightStructureKernels.h"
#include "MP_LightTexture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_EffectBlend.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

using mp_light::MP_KernelJobContext;

const MP_KernelJobContext& exposureContext(const TaskFuncParams& task)
{
    // Every worker of this file receives the structure kernels' job context through the task.
    return *static_cast<const MP_KernelJobContext*>(task.context);
}

// Luminance from the parameter record's channel weights.
inline float pixelLuminance(const MP_Params& p, const float v[3]) { return v[0] * p.lumr + v[1] * p.lumg + v[2] * p.lumb; }

// ---- toning ---------------------------------------------------------------------------

template <bool blend>
void toneRows(const TaskFuncParams& task)
{
    const MP_Params& p = *task.params;
    mp_light::pixelRows<blend>(task, [&p](const MP_KernelJobContext& c, int x, int y, const float s[3], float j,
                                   uint16_t* dst) {
        // At zoom 1 the texture spans the image; below 1 a window of that fraction is read, placed
        // by the offset. E.g. zoom 0.5 and offset 0.5 read from a quarter to three quarters of the
        // texture.
        const float tx = (float(x) / float(c.width) * c.zoom + (1.0f - c.offsetx) * (1.0f - c.zoom)) *
                         float(c.samplewidth);
        const float ty = (float(y) / float(c.height) * c.zoom + (1.0f - c.offsety) * (1.0f - c.zoom)) *
                         float(c.sampleheight);
        float t[3];
        MP_sampleBilinearRGB16Float(tx, ty, c.samplewidth, c.sampleheight, static_cast<const uint16_t*>(c.texture),
                                    &t[0], &t[1], &t[2]);
        const float k = pixelLuminance(p, s);
        const float m = MP_CurveLUT[mp_light::lutIndex(k)];
        mp_light::overlayColour(t, c.hue, c.saturation, false);
        // The turned colour is scaled by the pixel's luminance, so dark pixels take dark tints.
        const float tinted[3] = {t[0] * k, t[1] * k, t[2] * k};
        const float f = pixelLuminance(p, tinted);
        // Rescales the tint so its luminance equals k times the intensity; a tint with zero
        // luminance would divide by zero, so it falls back to the intensity alone.
        const float g = f <= 0.0f ? c.intensity : k / f * c.intensity;
        float out[3];
        for (int i = 0; i < 3; ++i)
            out[i] = tinted[i] * g + (1.0f - c.intensity) * s[i];
        // The 0.001 keeps the divisions below away from zero on black pixels.
        const float e = pixelLuminance(p, out) + 0.001f;
        // Pulls the luminance toward 0.5 by the shadows or highlights amount; e.g. e = 0.2 with
        // shadows 0.5 gives q = (0.1 + 0.25) x 0.999 / 0.2, about 1.75, lifting the luminance to
        // about 0.35.
        const float q = e < 0.5f ? ((1.0f - c.shadows) * e + c.shadows * 0.5f) * 0.999f / e
                                 : ((1.0f - c.highlights) * e + c.highlights * 0.5f) * 0.999f / e;
        for (int i = 0; i < 3; ++i)
            out[i] = ((out[i] + 0.001f) * q) * m + (1.0f - m) * s[i];
        if (!blend) {
            for (int i = 0; i < 3; ++i)
                dst[i] = mp_light::store16(out[i]);
            return;
        }
        // The blend path caps at 1 before the layer blend; the plain path relies on store16's
        // clamp.
        for (float& v : out)
            v = std::min(v, 1.0f);
        mp_light::blendTail(c, s, out, j, dst);
    });
}

// ---- light and second exposure ---------------------------------------------------------

// The half-texture coordinate of a pixel: half the texture in each direction
// covers the image, the position picks which half.
inline float halfTextureX(const MP_KernelJobContext& c, int x)
{
    // Half of the texture covers the image; offset 0.5 reads its middle half, offset 1 its first
    // half and offset 0 its second half.
    return (float(x) * (0.5f / float(c.width)) + (1.0f - c.offsetx) * 0.5f) * float(c.samplewidth);
}
inline float halfTextureY(const MP_KernelJobContext& c, int y)
{
    return (float(y) / float(c.height) * 0.5f + (1.0f - c.offsety) * 0.5f) * float(c.sampleheight);
}

template <bool blend>
void lightRows(const TaskFuncParams& task)
{
    const MP_Params& p = *task.params;
    mp_light::pixelRows<blend>(task, [&p](const MP_KernelJobContext& c, int x, int y, const float s[3], float j,
                                   uint16_t* dst) {
        float t[3];
        MP_sampleBilinearRGB16Float(halfTextureX(c, x), halfTextureY(c, y), c.samplewidth, c.sampleheight,
                                    static_cast<const uint16_t*>(c.texture), &t[0], &t[1], &t[2]);
        const float m = MP_CurveLUT[mp_light::lutIndex(pixelLuminance(p, s))];
        mp_light::overlayColour(t, c.hue, c.saturation, true);
        float out[3];
        for (int i = 0; i < 3; ++i)
            out[i] = std::min((1.0f - m) * s[i] + m * (s[i] + c.intensity * t[i]), 1.0f);
        if (blend)
            mp_light::blendTail(c, s, out, j, dst);
        else
            for (int i = 0; i < 3; ++i)
                dst[i] = mp_light::store16(out[i]);
    });
}

template <bool blend>
void doubleRows(const TaskFuncParams& task)
{
    const MP_Params& p = *task.params;
    mp_light::pixelRows<blend>(task, [&p](const MP_KernelJobContext& c, int x, int y, const float s[3], float j,
                                   uint16_t* dst) {
        float t[3];
        // This family's slots are 8-bit, so the 8-bit sampler reads them.
        MP_sampleBilinearRGB8(halfTextureX(c, x), halfTextureY(c, y), c.samplewidth, c.sampleheight,
                              static_cast<const uint8_t*>(c.texture), &t[0], &t[1], &t[2]);
        const float m = MP_CurveLUT[mp_light::lutIndex(pixelLuminance(p, s))];
        // The hue stays as it is; only the saturation shifts.
        mp_light::overlayColour(t, 0.0f, c.saturation, false);
        const float a = c.intensity;
        float out[3];
        for (int i = 0; i < 3; ++i) {
            // The second exposure's contrast is scaled about mid grey.
            const float second = (t[i] - 0.5f) * c.contrast + 0.5f;
            if (blend) {
                out[i] = std::min((1.0f - m) * s[i] + m * ((1.0f - a) * s[i] + a * second), 1.0f);
            } else {
                // The plain path clamps the mix to 0..1 before the mask; the blend path only caps
                // it at 1.
                const float v = std::clamp((1.0f - a) * s[i] + a * second, 0.0f, 1.0f);
                out[i] = (1.0f - m) * s[i] + m * v;
            }
        }
        if (blend)
            mp_light::blendTail(c, s, out, j, dst);
        else
            for (int i = 0; i < 3; ++i)
                dst[i] = mp_light::store16(out[i]);
    });
}

} // namespace

void MP_calcPixelStructureTone_LUTSlice(TaskFuncParams task)
{
    // Fills the masking curve from slot 7; the band range indexes table entries.
    MP_calcSplineLUTFromSlot(task.ystart, task.yend, MP_CurveLUT, task.params->p[7]);
}
void MP_calcPixelStructureTone_Slice(TaskFuncParams task) { toneRows<false>(task); }
void MP_calcPixelStructureTone_BlendSlice(TaskFuncParams task) { toneRows<true>(task); }
void MP_calcPixelStructureLight_Slice(TaskFuncParams task) { lightRows<false>(task); }
void MP_calcPixelStructureLight_BlendSlice(TaskFuncParams task) { lightRows<true>(task); }
void MP_calcPixelStructureDouble_Slice(TaskFuncParams task) { doubleRows<false>(task); }
void MP_calcPixelStructureDouble_BlendSlice(TaskFuncParams task) { doubleRows<true>(task); }

float MP_structureToneZoom(float angle)
{
    // Repeats every quarter turn: angle 0.5 or 0.25 gives 0.95, and angle 0.375 gives f = 0.125,
    // so 0.95 - 0.5 x 0.85 = 0.525.
    const float f = std::fmod(std::fabs(0.5f - angle), 0.25f);
    return 0.95f - (0.5f - std::fabs(0.5f - 4.0f * f)) * 0.85f;
}

int MP_calcPixelStructureTone(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty); r != MP_SUCCESS || empty)
        return r;
    mp_light::TextureView texture;
    // A missing or wrongly formatted texture is reported as out of memory.
    if (!mp_light::fetchTexture(mp_light::textureFamily("MP_calcPixelStructureTone"), params->p[0][0], texture))
        return MP_OUTOFMEMORY;
    // The turn writes into a separate copy, so the slot's pixels are left as they are.
    mp_light::HeapImage turned = mp_light::allocImage(texture.width, texture.height, false);
    if (!turned)
        return MP_OUTOFMEMORY;
    // Straight from the slot into the copy; without the turn's own memory the
    // copy would hold no picture, so that fails the call.
    if (const int r = MP_MT_RotateZoomRGB48(texture.width, texture.height,
                                            static_cast<const uint16_t*>(texture.pixels), turned.get(),
                                            1.0f - params->p[2][0], 0.5f, 0.0f, 0.5f, 0.5f, 0);
        r != MP_SUCCESS)
        return r == MP_ABORTED ? MP_ABORTED : MP_OUTOFMEMORY;

    mp_light::KernelFile& file = mp_light::structureFile();
    mp_light::beginJob(file, params, width, height);
    MP_KernelJobContext& c = file.context;
    bool blend = false;
    if (const int r = mp_light::prepareBlend(c, params, 8, 9, blend); r != MP_SUCCESS)
        return r;
    // The curve must be filled before the rows read MP_CurveLUT.
    if (const int r = mp_light::runTablePass(file, MP_calcPixelStructureTone_LUTSlice); r != MP_SUCCESS)
        return r;
    c.zoom = MP_structureToneZoom(params->p[2][0]);
    // Centred offsets place the zoom window in the middle of the turned texture.
    c.offsetx = c.offsety = 0.5f;
    c.samplewidth = texture.width;
    c.sampleheight = texture.height;
    c.intensity = params->p[1][0];
    // The sliders are centred: hue becomes -0.5..0.5 turns and saturation -1..1.
    c.hue = params->p[3][0] - 0.5f;
    c.saturation = 2.0f * params->p[4][0] - 1.0f;
    c.shadows = params->p[5][0];
    c.highlights = params->p[6][0];
    c.source = source;
    c.dest = destination;
    // The rows read from `turned`, which is freed when this function returns, so the row passes
    // have to end first.
    c.texture = turned.get();
    return mp_light::runRowPasses(file, blend ? MP_calcPixelStructureTone_BlendSlice : MP_calcPixelStructureTone_Slice,
                                  MP_ProgressCadence::Every4th);
}

int MP_calcPixelStructureLight(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty); r != MP_SUCCESS || empty)
        return r;
    mp_light::TextureView texture;
    if (!mp_light::fetchTexture(mp_light::textureFamily("MP_calcPixelStructureLight"), params->p[0][0], texture))
        return MP_OUTOFMEMORY;
    // The black and white point that follows needs its table from the
    // scratch buffer; asked for first, so that a missing one fails the call
    // before anything is written.
    if (!MP_GetBuffer(uint64_t(MP_LUT_SIZE) * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    // The black and white point's own record: the caller's stays as it is.
    auto points = std::make_unique<MP_Params>(*params);

    mp_light::KernelFile& file = mp_light::structureFile();
    mp_light::beginJob(file, params, width, height);
    MP_KernelJobContext& c = file.context;
    bool blend = false;
    if (const int r = mp_light::prepareBlend(c, params, 6, 7, blend); r != MP_SUCCESS)
        return r;
    if (const int r = mp_light::runTablePass(file, MP_calcSplineLUTWorker); r != MP_SUCCESS)
        return r;
    c.source = source;
    c.dest = destination;
    c.texture = texture.pixels;
    c.samplewidth = texture.width;
    c.sampleheight = texture.height;
    c.intensity = params->p[1][0];
    c.hue = params->p[2][0] - 0.5f;
    c.saturation = 2.0f * params->p[3][0] - 1.0f;
    c.offsetx = params->p[4][0];
    c.offsety = params->p[4][1];
    if (const int r = mp_light::runRowPasses(
            file, blend ? MP_calcPixelStructureLight_BlendSlice : MP_calcPixelStructureLight_Slice,
            MP_ProgressCadence::Every4th);
        r != MP_SUCCESS)
        return r;

    // Parameters 0 to 10 of the copy are cleared, and then only the fields the black and white
    // point reads are set.
    for (int i = 0; i <= 10; ++i)
        std::fill(std::begin(points->p[i]), std::end(points->p[i]), 0.0f);
    // Truncates parameter 6's value.
    points->p[0][0] = float(int(params->p[6][0]));
    // Carries this kernel's layer opacity across as a percentage.
    points->p[0][1] = c.layeropa * 100.0f;
    // The masking curve from slot 7 becomes the copy's slot 1.
    std::copy(std::begin(params->p[7]), std::end(params->p[7]), points->p[1]);
    // The range is measured on the light-added result, not on the source.
    MP_MT_GetLuminanceMinMax(float(width), float(height), destination, &points->lummin, &points->lummax);
    // Runs in place on the destination.
    return MP_calcPixelautomaticbwpoint(width, height, destination, destination, 6, 6, points.get());
}

int MP_calcPixelStructureDouble(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty); r != MP_SUCCESS || empty)
        return r;
    const mp_light::TextureFamily& family = mp_light::textureFamily("MP_calcPixelStructureDouble");
    mp_light::TextureView texture;
    if (!mp_light::fetchTexture(family, params->p[0][0], texture))
        return MP_OUTOFMEMORY;
    mp_light::HeapImage work = mp_light::allocImage(texture.width, texture.height, false);
    size_t bytes = 0;
    // The result goes to a scratch buffer and reaches the destination only after every row pass
    // has succeeded.
    uint16_t* result = MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes)
                           ? static_cast<uint16_t*>(MP_GetBuffer(bytes))
                           : nullptr;
    if (!work || !result)
        return MP_OUTOFMEMORY;
    // Only the family's first slot takes this path.
    if (texture.slot == family.base) {
        // The first type mixes the image with itself: the image, scaled to
        // the slot's size, replaces the slot's texture (high bytes).
        MP_MT_CropAndScaleRGB48(float(texture.width), float(texture.height), float(texture.width), float(width),
                                float(height), 0.0f, 0.0f, float(width), float(height), source, work.get());
        // Writes into the slot itself, so the slot holds the scaled image after this call; the
        // rows then sample it through texture.pixels.
        auto* texels = static_cast<uint8_t*>(MP_UI_GetTextureData(texture.slot));
        const size_t values = size_t(texture.width) * size_t(texture.height) * 3;
        for (size_t i = 0; i < values; ++i)
            texels[i] = uint8_t(work[i] >> 8);
    }

    mp_light::KernelFile& file = mp_light::structureFile();
    mp_light::beginJob(file, params, width, height);
    MP_KernelJobContext& c = file.context;
    bool blend = false;
    if (const int r = mp_light::prepareBlend(c, params, 6, 7, blend); r != MP_SUCCESS)
        return r;
    if (const int r = mp_light::runTablePass(file, MP_calcSplineLUTWorker); r != MP_SUCCESS)
        return r;
    c.source = source;
    c.dest = result;
    c.texture = texture.pixels;
    c.samplewidth = texture.width;
    c.sampleheight = texture.height;
    // Intensity reaches at most 0.75 of the second exposure; contrast runs 0..2.
    c.intensity = 0.75f * params->p[1][0];
    c.contrast = 2.0f * params->p[2][0];
    c.saturation = 2.0f * params->p[3][0] - 1.0f;
    c.offsetx = params->p[4][0];
    c.offsety = params->p[4][1];
    if (const int r = mp_light::runRowPasses(
            file, blend ? MP_calcPixelStructureDouble_BlendSlice : MP_calcPixelStructureDouble_Slice,
            MP_ProgressCadence::Every4th);
        r != MP_SUCCESS)
        return r;
    std::memcpy(destination, result, bytes);
    return MP_SUCCESS;
}

// ---- dust -----------------------------------------------------------------------------

namespace {
// 128-pixel tiles, sixteen of them on a 4 x 4 sheet; green values of 65000 and above count as no
// dust.
constexpr int dustTile = 128;
constexpr int dustTiles = 16;
constexpr int dustMaxParticles = 128;
constexpr int dustWhite = 65000;
} // namespace

void MP_calcPixelStructureDust_DrawSlice(TaskFuncParams task)
{
    const MP_KernelJobContext& c = exposureContext(task);
    // The particle's side in pixels; a zero or negative size draws nothing.
    const int n = mp_light::truncHeld(c.fineness * float(dustTile));
    if (n <= 0)
        return;
    const int half = n >> 1;
    // Sheet pixels per particle pixel; e.g. n = 64 gives 2.
    const float step = float(dustTile) / float(n);
    const auto* texture = static_cast<const uint16_t*>(c.texture);
    const int dark = mp_light::truncHeld(c.intensity * 1024.0f);
    const int light = mp_light::truncHeld(-c.intensity * 1024.0f);
    for (int i = 0; i < c.particles; ++i) {
        // Particle i uses tile i mod 16: its column is i & 3 and its row is (i >> 2) & 3.
        const int t = i & 15;
        const float tileX = float((i & 3) * dustTile), tileY = float(((i >> 2) & 3) * dustTile);
        const int left = c.posx[i] - half, top = c.posy[i] - half;
        // Rows are clipped to this band, so bands never write each other's rows, and columns are
        // clipped to the image.
        const int jFirst = std::max(0, task.ystart - top), jEnd = std::min(n, task.yend - top);
        const int kFirst = std::max(0, -left), kEnd = std::min(n, c.width - left);
        for (int j = jFirst; j < jEnd; ++j) {
            // Rows the mask marks as clear of dust are skipped without sampling.
            if (!c.rowmask[t * dustTile + std::min(int(float(j) * step), dustTile - 1)])
                continue;
            const float ty = float(j) / float(n) * float(dustTile) + tileY;
            uint16_t* row = c.dest + (size_t(top + j) * size_t(c.width)) * 3;
            for (int k = kFirst; k < kEnd; ++k) {
                const int v =
                    MP_sampleBilinearGreen16Int(float(k) * step + tileX, ty, c.samplewidth, c.sampleheight, texture);
                if (v >= dustWhite)
                    continue;
                uint16_t* px = row + size_t(left + k) * 3;
                for (int ch = 0; ch < 3; ++ch) {
                    const int value = px[ch];
                    if (c.intensity >= 0.0f) {
                        // In 1/1024 steps: with intensity 1, a black texel (v = 0) gives f = 0, so
                        // the pixel goes black, and v = 65535 gives f = 1023, leaving it almost as
                        // it was.
                        const int f = ((dark * v) >> 16) - dark + 1024;
                        px[ch] = uint16_t((value * f) >> 10);
                    } else {
                        // A negative intensity lightens instead: with light = 1024 and v = 0 the
                        // result is 65000 plus the old value, capped at 65535.
                        const int r = ((((dustWhite - v) + value) * light) >> 10) + (((1024 - light) * value) >> 10);
                        px[ch] = uint16_t(std::min(r, 65535));
                    }
                }
            }
        }
    }
}

int MP_calcPixelStructureDust(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty); r != MP_SUCCESS || empty)
        return r;
    mp_light::TextureView texture;
    if (!mp_light::fetchTexture(mp_light::textureFamily("MP_calcPixelStructureDust"), params->p[0][0], texture))
        return MP_OUTOFMEMORY;
    // The row flags read all sixteen tiles directly: a smaller sheet would
    // be read past its end.
    if (texture.width < 4 * dustTile || texture.height < 4 * dustTile)
        return MP_OUTOFMEMORY;
    size_t bytes = 0;
    uint16_t* scratch = MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes)
                            ? static_cast<uint16_t*>(MP_GetBuffer(bytes))
                            : nullptr;
    if (!scratch)
        return MP_OUTOFMEMORY;

    mp_light::KernelFile& file = mp_light::structureFile();
    mp_light::beginJob(file, params, width, height);
    MP_KernelJobContext& c = file.context;
    bool blend = false;
    if (const int r = mp_light::prepareBlend(c, params, 6, 7, blend); r != MP_SUCCESS)
        return r;

    // A fixed seed, advanced n times by reseeding from two draws, makes each variant value p[4]
    // give the same scatter on every call.
    MP_SetRandomSeed(0x12345678u);
    const float variant = params->p[4][0] * 1000.0f;
    const int n = std::isnan(variant) ? 0 : int(std::clamp(variant, 0.0f, 1000.0f));
    for (int i = 0; i < n; ++i) {
        const uint32_t a = uint32_t(MP_Random() & 0x7fff);
        const uint32_t b = uint32_t(MP_Random() & 0x7fff);
        MP_SetRandomSeed(a * 65536u + b);
    }

    // Rebuilt on every call before the draw pass reads it.
    static int32_t rowmask[dustTiles * dustTile];
    const auto* texels = static_cast<const uint16_t*>(texture.pixels);
    auto rowHasDust = [&](int t, int j) {
        const int y = (t >> 2) * dustTile + j;
        const uint16_t* row = texels + (size_t(y) * size_t(texture.width) + size_t((t & 3) * dustTile)) * 3;
        for (int x = 0; x < dustTile; ++x)
            if (row[size_t(x) * 3 + 1] < dustWhite)
                return true;
        return false;
    };
    for (int t = 0; t < dustTiles; ++t)
        for (int j = 0; j < dustTile; ++j)
            rowmask[t * dustTile + j] = rowHasDust(t, j) || (j < dustTile - 1 && rowHasDust(t, j + 1)) ? 1 : 0;

    const float density = params->p[1][0] * 127.0f + 1.0f;
    // Parameter 1 maps 0..1 onto 1..128 particles, and NaN gives 1.
    const int particles = std::isnan(density) ? 1 : int(std::clamp(density, 1.0f, float(dustMaxParticles)));
    static int32_t posx[256], posy[256];
    for (int i = 0; i < particles; ++i) {
        // A random place plus a shift of p[5] times the image size, wrapped once; e.g. width 1000,
        // fraction 0.8 and shift 0.3 give 1100, which wraps to 100.
        int x = mp_light::truncHeld(float(MP_Random() & 0x7fff) / 32767.0f * float(width) +
                                    float(width) * params->p[5][0]);
        if (x >= width)
            x -= width;
        int y = mp_light::truncHeld(float(MP_Random() & 0x7fff) / 32767.0f * float(height) +
                                    float(height) * params->p[5][1]);
        if (y >= height)
            y -= height;
        posx[i] = x;
        posy[i] = y;
    }

    // Particles are drawn in place over a copy of the source: into scratch when blending,
    // otherwise straight into the destination.
    uint16_t* target = blend ? scratch : destination;
    // The copy is skipped when the destination is the source.
    if (target != source)
        std::memcpy(target, source, bytes);
    c.samplewidth = texture.width;
    c.sampleheight = texture.height;
    c.texture = texture.pixels;
    // Parameter 3 becomes -1..1: positive values darken and negative values lighten.
    c.intensity = std::clamp(2.0f * params->p[3][0] - 1.0f, -1.0f, 1.0f);
    // The particle size scales with the larger image side; e.g. 1280 pixels with parameter 2 at
    // 0.5 gives fineness 1, so particles are 128 pixels across.
    c.fineness = float(std::max(width, height)) * params->p[2][0] / 640.0f;
    c.particles = particles;
    c.posx = posx;
    c.posy = posy;
    c.rowmask = rowmask;
    c.dest = target;
    // Without a blend, the draw pass's result is already in the destination.
    if (const int r = mp_light::runRowPasses(file, MP_calcPixelStructureDust_DrawSlice, MP_ProgressCadence::Never);
        r != MP_SUCCESS || !blend)
        return r;
    MP_BlendImages images;
    images.source = source;
    images.effect = scratch;
    images.destination = destination;
    // Mixes the source and the dusted scratch into the destination by the blend parameters from
    // index 6.
    return MP_calcEffectBlendSlice7b(width, height, images, params, 6);
}
