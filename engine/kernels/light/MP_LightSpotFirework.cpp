// The spot light and the firework of the structure kernels. The spot
// sharpens a light shape by a power curve, sets it off-centre on a square
// canvas that turns about the position and adds it in the light's colour;
// the firework shakes a texture's texels apart by a seeded displacement and
// composites it in three stages, sharp and then glowing with two blurs.
#include "MP_LightStructureKernels.h"
#include "MP_LightTexture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using mp_light::MP_KernelJobContext;

// Square canvas the shape is placed and turned on; its half size converts the spot radius below.
constexpr int spotCanvas = 1174;
constexpr int spotCanvasHalf = 587;
// A 1024-wide texture gets ox 75 and fills canvas columns 75..1098.
constexpr int spotTextureEnd = 1099; // the texture's last row and column land before this

const MP_KernelJobContext& spotContext(const TaskFuncParams& task)
{
    return *static_cast<const MP_KernelJobContext*>(task.context);
}

// Scratch buffer for the result; MP_OUTOFMEMORY when it cannot be had.
uint16_t* structureResultBuffer(int width, int height, size_t& bytes)
{
    // bytes is kept for the final copy of the result into destination; an overflowing size gives
    // nullptr.
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return nullptr;
    return static_cast<uint16_t*>(MP_GetBuffer(bytes));
}

// The turn's and blur's failures: an abort stays an abort, anything else is
// the allocation failure of the call.
int turnOrBlurFailure(int r) { return r == MP_ABORTED ? MP_ABORTED : MP_OUTOFMEMORY; }

} // namespace

// Fills the shared table with 65535 * (j / 65535)^spotpower, e.g. power 2 maps 32768 to about
// 16384; bands past MP_LUT_SIZE are clipped.
void MP_calcPixelStructureSpot_LUTSlice(TaskFuncParams task)
{
    const MP_KernelJobContext& c = spotContext(task);
    const int end = std::min(task.yend, MP_LUT_SIZE);
    for (int j = std::max(task.ystart, 0); j < end; ++j)
        MP_SharedIntTable[j] = mp_light::truncHeld(std::pow(float(j) * MP_INV65535, c.spotpower) * 65535.0f);
}

void MP_calcPixelStructureSpot_Slice(TaskFuncParams task)
{
    const MP_KernelJobContext& c = spotContext(task);
    // 15-bit fixed point; factors held to 0..1 so that no product leaves
    // 32 bits whatever a preset holds.
    auto fixed = [](float v) { return int32_t(mp_light::truncHeld(std::clamp(v, 0.0f, 1.0f) * 32767.0f)); };
    const int32_t i15 = fixed(c.intensity);
    const int32_t col15[3] = {fixed(c.colr), fixed(c.colg), fixed(c.colb)};
    for (int y = task.ystart; y < task.yend; ++y) {
        const size_t base = size_t(y) * size_t(c.width) * 3;
        const uint16_t* src = c.source + base;
        const uint16_t* eff = c.effect + base;
        uint16_t* dst = c.dest + base;
        for (int i = 0; i < c.width * 3; ++i) {
            // Three 15-bit products; full intensity and colour with a white effect add 65531, and
            // the sum saturates at 65535.
            const int32_t add = (i15 * ((col15[i % 3] * int32_t(eff[i])) >> 15)) >> 15;
            dst[i] = uint16_t(std::min(int32_t(src[i]) + add, 65535));
        }
    }
}

// The float path for layer modes and geometry masks, with the same additive light as the integer
// slice.
void MP_calcPixelStructureSpot_BlendSlice(TaskFuncParams task)
{
    const MP_KernelJobContext& c = spotContext(task);
    const float col[3] = {c.colr, c.colg, c.colb};
    for (int y = task.ystart; y < task.yend; ++y) {
        const MP_GeometryRow row = c.geometry ? MP_geometryRow(y) : MP_GeometryRow();
        const size_t base = size_t(y) * size_t(c.width) * 3;
        const uint16_t* src = c.source + base;
        const uint16_t* eff = c.effect + base;
        uint16_t* dst = c.dest + base;
        for (int x = 0; x < c.width; ++x, src += 3, eff += 3, dst += 3) {
            float j = 1.0f;
            if (c.geometry) {
                j = MP_geometryOpacity(x, row);
                if (j <= 0.0f) {
                    // Pixels the geometry mask hides keep the source's three channels unchanged.
                    std::memcpy(dst, src, 6);
                    continue;
                }
            }
            const float s[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535,
                                float(src[2]) * MP_INV65535};
            float out[3];
            for (int k = 0; k < 3; ++k)
                out[k] = std::min(s[k] + float(eff[k]) * MP_INV65535 * col[k] * c.intensity, 1.0f);
            // The layer method applies first, then the partial geometry opacity mixes toward the
            // source.
            MP_calcLayerMethodOpacity(s, out, c.layertype, c.layeropa);
            if (j < 1.0f)
                MP_calcGeometryMethodBlend(s, out, j);
            for (int k = 0; k < 3; ++k)
                dst[k] = mp_light::store16(out[k]);
        }
    }
}

// Builds the power table, sharpens the shape onto the canvas, turns it, stretches it into the
// effect image, composites into result and copies that into destination.
int MP_calcPixelStructureSpot(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty); r != MP_SUCCESS || empty)
        return r;
    mp_light::TextureView texture;
    // A missing texture is reported as MP_OUTOFMEMORY.
    if (!mp_light::fetchTexture(mp_light::textureFamily("MP_calcPixelStructureSpot"), params->p[0][0], texture))
        return MP_OUTOFMEMORY;
    size_t bytes = 0;
    uint16_t* result = structureResultBuffer(width, height, bytes);
    if (!result)
        return MP_OUTOFMEMORY;
    mp_light::HeapImage effect = mp_light::allocImage(width, height, true);
    mp_light::HeapImage canvas = mp_light::allocImage(spotCanvas, spotCanvas, true);
    if (!effect || !canvas)
        return MP_OUTOFMEMORY;

    mp_light::KernelFile& file = mp_light::structureFile();
    mp_light::beginJob(file, params, width, height);
    MP_KernelJobContext& c = file.context;
    // p[4][0] 0 gives power 1 and 1 gives power 4.
    c.spotpower = std::pow(params->p[4][0], 0.75f) * 3.0f + 1.0f;
    // The table must be filled before the canvas loop indexes it.
    if (const int r = mp_light::runTablePass(file, MP_calcPixelStructureSpot_LUTSlice); r != MP_SUCCESS)
        return r;

    // The shape, sharpened, with its last row and column on canvas row and
    // column 1098; texels of a larger texture that would land before the
    // canvas are left out.
    const auto* texels = static_cast<const uint8_t*>(texture.pixels);
    const int ox = spotTextureEnd - texture.width, oy = spotTextureEnd - texture.height;
    // Negative offsets, from a texture larger than 1099, start the loops past the texels that
    // would land before the canvas.
    for (int y = std::max(0, -oy); y < texture.height; ++y) {
        const uint8_t* in = texels + size_t(y) * size_t(texture.width) * 3;
        uint16_t* out = canvas.get() + (size_t(y + oy) * spotCanvas) * 3;
        for (int x = std::max(0, -ox); x < texture.width; ++x)
            for (int k = 0; k < 3; ++k)
                out[size_t(x + ox) * 3 + size_t(k)] =
                    uint16_t(MP_SharedIntTable[in[size_t(x) * 3 + size_t(k)] * 256] & 0xFFFF);
    }
    // The canvas is turned in place before stretching, so the turn happens about the canvas rather
    // than the image.
    if (const int r = MP_MT_RotateZoomRGB48(spotCanvas, spotCanvas, canvas.get(), canvas.get(),
                                            params->p[2][0] - 0.125f, 0.5f, 0.0f, 0.5f, 0.5f, 0);
        r != MP_SUCCESS)
        return turnOrBlurFailure(r);

    // Half side of the placed square, e.g. 2000-pixel image, p[1][0] 0 gives 2000 * 0.01 / 1174 *
    // 587 = 10, and 1 gives 3000.
    const float d = float(std::max(width, height)) * (params->p[1][0] * 2.99f + 0.01f) / float(spotCanvas) *
                    float(spotCanvasHalf);
    const float cx = float(width) * params->p[5][0], cy = float(height) * params->p[5][1];
    int r0 = 0, r1 = 0;
    // The rectangle is clipped to the image and the rows it covers come back in r0 and r1.
    mp_light::placeRectangle(c, mp_light::truncHeld(cx - d), mp_light::truncHeld(cx + d),
                             mp_light::truncHeld(cy - d), mp_light::truncHeld(cy + d), r0, r1);
    c.texwidth = c.texheight = spotCanvas;
    c.texture = canvas.get();
    c.dest = effect.get();
    if (const int r = mp_light::runClippedRows(file, MP_calcTextureStretchSlice, r0, r1); r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(0.4f);

    bool blend = false;
    // Its answer picks which slice the row pass below runs.
    if (const int r = mp_light::prepareBlend(c, params, 7, 8, blend); r != MP_SUCCESS)
        return r;
    c.intensity = std::pow(params->p[3][0], 0.8f);
    c.colr = params->p[6][2];
    c.colg = params->p[6][3];
    c.colb = params->p[6][4];
    c.hue = 0.0f;
    c.source = source;
    c.dest = result;
    c.effect = effect.get();
    file.task.xstart = 0;
    file.task.xend = width;
    if (const int r = mp_light::runRowPasses(
            file, blend ? MP_calcPixelStructureSpot_BlendSlice : MP_calcPixelStructureSpot_Slice,
            MP_ProgressCadence::Never);
        r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(0.9f);
    // The passes write only result; destination gets it whole at the end.
    std::memcpy(destination, result, bytes);
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}

// ---- firework -------------------------------------------------------------------------

void MP_calcPixelStructureFirework_StretchSlice(TaskFuncParams task)
{
    const MP_KernelJobContext& c = spotContext(task);
    const float w = float(c.texwidth), h = float(c.texheight);
    const auto* texture = static_cast<const uint16_t*>(c.texture);
    // Texels per image pixel, e.g. a 200-pixel rectangle over a 400-texel texture gives 2.
    const float sx = 1.0f / float(c.rectx1 - c.rectx0) * w;
    const float sy = 1.0f / float(c.recty1 - c.recty0) * h;
    for (int y = task.ystart; y < task.yend; ++y) {
        const float v0 = sy * float(y - c.recty0);
        // Points must lie strictly inside 0 .. size - 1 before and after the shift, so the
        // bilinear neighbour stays in the texture.
        if (!(v0 > 0.0f && v0 < h - 1.0f))
            continue;
        uint16_t* row = c.dest + size_t(y) * size_t(c.width) * 3;
        for (int x = c.colfirst; x < c.colend; ++x) {
            float u = sx * float(x - c.rectx0);
            if (!(u > 0.0f && u < w - 1.0f))
                continue;
            uint16_t shift[2];
            MP_sampleBilinearRG16(u, v0, c.texwidth, c.texheight, c.dispmap, shift);
            // A stored 16384 gives no shift, and about 3277 units move one texel.
            u = u + float(shift[0]) * 3.0518509e-05f * 10.0f - 5.0f;
            if (!(u > 0.0f && u < w - 1.0f))
                continue;
            const float v = v0 + float(shift[1]) * 3.0518509e-05f * 10.0f - 5.0f;
            if (!(v > 0.0f && v < h - 1.0f))
                continue;
            MP_sampleBilinearRGB16ToShort(u, v, c.texwidth, c.texheight, texture, row + size_t(x) * 3);
        }
    }
}

namespace {

// The seeded displacement of every texel: n reseedings, then two draws per
// value (size, sign), stored with the offset 16384.
void fillDisplacement(uint16_t* map, int w, int h, int n)
{
    // Each n reseeds a different number of times, so every value of n gives its own layout.
    MP_SetRandomSeed(0x12345678u);
    for (int i = 0; i < n; ++i) {
        const uint32_t a = uint32_t(MP_Random());
        const uint32_t b = uint32_t(MP_Random());
        MP_SetRandomSeed(a * 32768u + b);
    }
    const size_t texels = size_t(w) * size_t(h);
    for (size_t t = 0; t < texels; ++t)
        for (int k = 0; k < 2; ++k) {
            // Magnitude scales with n: n 0 leaves every texel unshifted, n 1000 reaches 16383,
            // about five texels either way.
            int m = (MP_Random() & 0x3fff) * n / 1000;
            if (MP_Random() & 1)
                m = -m;
            // Only two of the three channels per texel are written.
            map[t * 3 + size_t(k)] = uint16_t(m + 16384);
        }
}

// Blurs the rows [r0, r1) of the effect image as an image of their own.
int blurWindow(uint16_t* effect, int width, int r0, int r1, int kernel)
{
    // An empty window succeeds without blurring.
    if (r1 <= r0)
        return MP_SUCCESS;
    uint16_t* rows = effect + size_t(r0) * size_t(width) * 3;
    // Rows outside the window neither feed the blur nor change.
    return MP_MT_BlurRGB48Buffer(kernel, 3, width, r1 - r0, rows, rows, 6, 6);
}

} // namespace

// Builds the power table and displacement, stretches the shaken texture into the effect image,
// then composites three times, blurring the effect between stages.
int MP_calcPixelStructureFirework(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                  const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty); r != MP_SUCCESS || empty)
        return r;
    mp_light::TextureView texture;
    if (!mp_light::fetchTexture(mp_light::textureFamily("MP_calcPixelStructureFirework"), params->p[0][0], texture))
        return MP_OUTOFMEMORY;
    size_t bytes = 0;
    uint16_t* result = structureResultBuffer(width, height, bytes);
    if (!result)
        return MP_OUTOFMEMORY;
    mp_light::HeapImage effect = mp_light::allocImage(width, height, true);
    mp_light::HeapImage displacement = mp_light::allocImage(texture.width, texture.height, false);
    if (!effect || !displacement)
        return MP_OUTOFMEMORY;
    mp_light::HeapImage prepared;
    // The texture is prepared with 1 - p[2][0] before sampling.
    if (const int r = mp_light::prepareTexture(texture, 1.0f - params->p[2][0], prepared); r != MP_SUCCESS)
        return r;

    mp_light::KernelFile& file = mp_light::structureFile();
    mp_light::beginJob(file, params, width, height);
    MP_KernelJobContext& c = file.context;
    {
        MP_PowerTableJob job;
        job.power = params->p[3][0] * 1.9f * 1.2f + 1.0f;
        TaskFuncParams table;
        table.params = params;
        table.context = &job;
        // The blend slices' power table is built before any pass, and an abort here stops the
        // call.
        MP_MT_RunTableBands(MP_calcPowerTableSlice, &table, MP_LUT_SIZE, MP_UI_GetThreadCount(), MP_MAX_THREADS);
        if (MP_UI_GetAbort())
            return MP_ABORTED;
    }

    // "Zufall" 0..1000; a preset's value beyond it would only spin longer.
    const float variant = params->p[6][0] * 1000.0f;
    // NaN gives 0 reseedings.
    const int n = std::isnan(variant) ? 0 : int(std::clamp(variant, 0.0f, 1000.0f));
    fillDisplacement(displacement.get(), texture.width, texture.height, n);

    // Image pixels per texel, e.g. a 2000-pixel image with p[1][0] 0 and a 400-texel texture gives
    // 0.05.
    const float scale = float(std::max(width, height)) * (params->p[1][0] * 0.39f + 0.01f) / float(texture.width);
    const float cx = float(width) * params->p[7][0], cy = float(height) * params->p[7][1];
    const float hx = float(texture.width) * 0.5f * scale, hy = float(texture.height) * 0.5f * scale;
    int r0 = 0, r1 = 0;
    mp_light::placeRectangle(c, mp_light::truncHeld(cx - hx), mp_light::truncHeld(hx + cx),
                             mp_light::truncHeld(cy - hy), mp_light::truncHeld(hy + cy), r0, r1);
    c.texwidth = c.samplewidth = texture.width;
    c.texheight = c.sampleheight = texture.height;
    c.texture = prepared.get();
    c.dispmap = displacement.get();
    c.dest = effect.get();
    if (const int r = mp_light::runClippedRows(file, MP_calcPixelStructureFirework_StretchSlice, r0, r1);
        r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(0.25f);

    // Blur radius per stage as a share of the smaller side, e.g. 1000 pixels gives 20 and then 60.
    const float share[2] = {0.02f, 0.06f};
    const float progress[3] = {0.5f, 0.75f, 1.0f};
    c.effect = effect.get();
    c.dest = result;
    // Stage 0 composites the sharp effect onto the source; stages 1 and 2 composite the blurred
    // effect onto result with layer type 0.
    for (int k = 0; k < 3; ++k) {
        bool blend = false;
        if (const int r = mp_light::prepareBlend(c, params, 8, 9, blend); r != MP_SUCCESS)
            return r;
        c.intensity = params->p[3][0] * 1.9f;
        c.hue = params->p[4][0] - 0.5f;
        c.saturation = 2.0f * params->p[5][0] - 1.0f;
        if (k > 0)
            c.layertype = 0;
        c.source = k == 0 ? source : result;
        file.task.xstart = 0;
        file.task.xend = width;
        if (const int r = mp_light::runRowPasses(
                file, blend ? MP_calcPixelStructureFirework_BlendSlice : MP_calcPixelStructureFirework_Slice,
                MP_ProgressCadence::Never);
            r != MP_SUCCESS)
            return r;
        if (k < 2) {
            // The window grows by the blur kernel at both ends, stage by stage.
            const int u = mp_light::truncHeld(float(std::min(width, height)) * share[k]);
            // The window grows by the blur radius so the glow spreading past the rectangle is
            // kept.
            r1 = std::min(height, r1 + u);
            r0 = std::max(0, r0 - u);
            if (const int r = blurWindow(effect.get(), width, r0, r1, u); r != MP_SUCCESS)
                return turnOrBlurFailure(r);
        }
        MP_ReportKernelProgress(progress[k]);
    }
    // The stages wrote only result; destination gets it whole here.
    std::memcpy(destination, result, bytes);
    return MP_SUCCESS;
}
