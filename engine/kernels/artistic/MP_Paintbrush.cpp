// The brush strokes: layers of strokes from large to small, each a brush
// texture stretched over a square on a regular grid moved by offsets from a
// per-layer table, painted in the mean colour of the source under the brush.
// The watercolour paints on a white sheet, in each layer only where the
// picture's detail lies in that layer's window.
#include "MP_ArtisticKernels.h"
#include "MP_ArtFrame.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/mask/MP_MaskHelpers.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Paints layers of square brush strokes onto a work image, then hands that image to the shared
// effect finish. Each driver picks a brush texture and seeds the engine generator. It then gives
// brushLayers a plan that sets each layer's half-size, grid step, start and offset table.
// brushLayers runs brushStrokes over the row bands once per layer, so layers paint in order and
// later, smaller strokes lie over earlier ones. The table has 65536 entries because a stroke's
// 16-bit grid hash takes its x offset at one index and its y offset at the mirrored index.
constexpr int brushOffsets = 65536;

// One layer of strokes as the bands read it.
struct BrushLayer
{
    int width = 0;
    int height = 0;
    const uint16_t* source = nullptr;
    // Each band reads and writes only its own rows of this image.
    uint16_t* work = nullptr;
    const uint16_t* texture = nullptr; // RGB48, green is the coverage
    int texW = 0;
    int texH = 0;
    // A stroke centred at (cx, cy) covers cx - half to cx + half - 1, and the same in y.
    int half = 1;        // A, or S for the watercolour
    int step = 2;        // grid step
    int start = -1;      // first grid position
    // At 0 a stroke leaves the work image as it is; at 16384 the covered pixels are mixed fully to
    // the stroke colour before the coverage blend.
    int opacity = 0;     // 14-bit
    const int* offsets = nullptr;
    const uint16_t* detail = nullptr; // watercolour: the detail mask
    // A grid point is painted only when its mask value m satisfies lo <= m < hi.
    int lo = 0, hi = 0;               // watercolour: the layer's window
};

// Stretches the texture over the 2 * half square of the stroke centred at (cx, cy) and returns the
// green of the texel under (x, y). Example: half 10, texW 40, x = cx + 5 gives col = int(15 * 40 /
// 20) = 30. Callers keep x and y inside the square, so row and col stay below texH and texW.
inline int brushTexel(const BrushLayer& b, int x, int y, int cx, int cy)
{
    const float two = float(2 * b.half);
    const int row = int(float(y - cy + b.half) * (float(b.texH) / two));
    const int col = int(float(x - cx + b.half) * (float(b.texW) / two));
    return b.texture[size_t(row) * size_t(b.texW) * 3 + size_t(col) * 3 + 1];
}

// Every band walks the whole grid, reads the stroke colour from the source
// (never written) and paints only its own rows of the work image.
void brushStrokes(TaskFuncParams t)
{
    const BrushLayer& b = *static_cast<const BrushLayer*>(t.context);
    const int A = b.half;
    const size_t stride = size_t(b.width) * 3;
    // The grid starts before the image and runs to within half of the far edge, so squares that
    // overhang the border are still visited and then clipped.
    for (int gy = b.start; gy < b.height + A; gy += b.step)
        for (int gx = b.start; gx < b.width + A; gx += b.step) {
            if (b.detail) {
                // The mask is read at the grid point clamped into the image, because the first
                // grid points lie left of and above it.
                const int my = std::clamp(gy, 0, b.height - 1), mx = std::clamp(gx, 0, b.width - 1);
                const int m = b.detail[size_t(my) * size_t(b.width) + size_t(mx)];
                if (m < b.lo || m >= b.hi)
                    continue;
            }
            // The hash is a fixed function of gx and gy, so every band draws the same offsets for
            // a stroke. Masking the int to 16 bits keeps it in 0..65535, even for negative grid
            // points.
            const int idx = int(float(gx) * 0.1415926f * 17.0f + float(gy) * 0.71281826f * 31.0f) & 0xFFFF;
            const int cy = gy + b.offsets[65535 - idx], cx = gx + b.offsets[idx];
            const int y0 = std::max(0, cy - A), y1 = std::min(b.height, cy + A);
            const int x0 = std::max(0, cx - A), x1 = std::min(b.width, cx + A);
            if (y1 < t.ystart || y0 > t.yend || x0 >= x1 || y0 >= y1)
                continue;
            // Colour pass: the mean is taken over the whole clipped square, not only the band, so
            // a stroke crossing bands gets one colour. Only pixels under texels of at least 1024
            // count, each channel cut to 13 bits.
            int64_t sum[3] = {0, 0, 0};
            int64_t n = 0;
            for (int y = y0; y < y1; ++y) {
                const uint16_t* s = b.source + size_t(y) * stride;
                for (int x = x0; x < x1; ++x)
                    if (brushTexel(b, x, y, cx, cy) >= 1024) {
                        sum[0] += s[size_t(x) * 3] >> 3;
                        sum[1] += s[size_t(x) * 3 + 1] >> 3;
                        sum[2] += s[size_t(x) * 3 + 2] >> 3;
                        ++n;
                    }
            }
            // When no texel reaches 1024, n stays 0 and the stroke colour is 0 in every channel.
            const int64_t avg[3] = {n ? sum[0] / n : 0, n ? sum[1] / n : 0, n ? sum[2] / n : 0};
            const int64_t op = b.opacity;
            for (int y = std::max(y0, t.ystart); y < std::min(y1, t.yend); ++y) {
                uint16_t* o = b.work + size_t(y) * stride;
                for (int x = x0; x < x1; ++x) {
                    const int64_t K = brushTexel(b, x, y, cx, cy) >> 8;
                    // K is the coverage out of 256; texels below 1024 (K < 4) leave the pixel
                    // alone.
                    if (K < 4)
                        continue;
                    for (int k = 0; k < 3; ++k) {
                        const int64_t out = o[size_t(x) * 3 + size_t(k)];
                        // The pixel is first mixed towards the stroke colour by the opacity out of
                        // 16384; avg * 8 restores the 16-bit range. That result is then blended
                        // with the old pixel by K out of 256. Example: out 40000, avg * 8 = 20000
                        // and op 8192 give mixed 30000; K 128 then gives 35000.
                        const int64_t mixed = (out * (16384 - op) + avg[k] * 8 * op) >> 14;
                        o[size_t(x) * 3 + size_t(k)] = uint16_t((mixed * K + out * (256 - K)) >> 8);
                    }
                }
            }
        }
}

// The brush of a slot: an RGB48 texture, or null.
const uint16_t* brushTexture(int slot, int* w, int* h)
{
    return MP_UI_GetTextureRGB48(slot, w, h);
}

// Clamps a slider to 0..1; NaN fails v > 0 and becomes 0.
inline float brushSlider(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

// The engine generator seeded as both kernels seed it, then reseeded n times.
void brushSeed(float slider)
{
    // A fixed seed is followed by n = slider * 1000 reseeds from two 15-bit draws, so one slider
    // value always gives one stroke pattern. A slider of 0 keeps the fixed seed.
    MP_SetRandomSeed(305419896u);
    const int n = int(brushSlider(slider) * 1000.0f);
    for (int i = 0; i < n; ++i) {
        const uint32_t a = uint32_t(MP_Random() & 0x7fff), b = uint32_t(MP_Random() & 0x7fff);
        MP_SetRandomSeed((a << 16) + b);
    }
}

// What a stroke driver needs besides its layer plan.
struct BrushCall
{
    int width, height;
    const uint16_t* source;
    uint16_t* destination;
    const MP_Params* params;
};

// The layers: plan(l, layer, offsets) sets the layer's size, window and
// offsets; the bands run over `threads` bands. Then the final blend or copy.
template <class Plan>
int brushLayers(const BrushCall& call, BrushLayer& layer, int layers, Plan&& plan)
{
    // One table serves every layer. The plan overwrites it before each layer, and layer.offsets
    // points into it only while this function runs.
    std::unique_ptr<int[]> offsets(new (std::nothrow) int[brushOffsets]);
    if (!offsets)
        return MP_OUTOFMEMORY;
    layer.offsets = offsets.get();
    TaskFuncParams task;
    task.params = call.params;
    task.context = &layer;
    for (int l = 0; l < layers; ++l) {
        // The plan runs on the caller's thread, so its generator draws happen in layer order,
        // before that layer's bands start.
        plan(l, layer, offsets.get());
        MP_MT_RunSinglePass(brushStrokes, &task, call.height, MP_UI_GetThreadCount());
        // Abort is checked only between layers; a layer that has started always finishes.
        if (MP_UI_GetAbort())
            return MP_ABORTED;
        // Progress is reported every fourth layer, up to 0.9 of the kernel. With 20 layers, layer
        // 0 reports 0.045 and layer 16 reports 0.765.
        if (l % 4 == 0)
            MP_ReportKernelProgress(float(l + 1) / float(layers) * 0.9f);
    }
    return mp_artistic::finishEffect(MP_calcEffectBlendSlice8, 7, 8, call.width, call.height, call.source,
                                     layer.work, call.destination, call.params);
}

struct BrushBuffers
{
    std::unique_ptr<uint16_t[]> work, plane, detail;
};

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelPaintbrush)
{
    int started = MP_SUCCESS;
    if (!mp_artistic::callStarts(width, height, source, destination, params, &started))
        return started;
    const MP_Params& p = *params;
    BrushLayer layer;
    // Brush slots 440 to 471 come from the first slider; the added 0.05 keeps a slider of exactly
    // k / 31 from truncating to k - 1. Example: 0.5 gives int(15.55) = 15, so slot 455.
    layer.texture = brushTexture(int(brushSlider(p.p[0][0]) * 31.0f + 0.05f) + 440, &layer.texW, &layer.texH);
    const size_t pixels = size_t(width) * size_t(height);
    BrushBuffers buffers;
    if (layer.texture)
        buffers.work.reset(new (std::nothrow) uint16_t[pixels * 3]);
    // A missing texture and a failed allocation both return MP_OUTOFMEMORY.
    if (!layer.texture || !buffers.work)
        return MP_OUTOFMEMORY;
    mp_artistic::BlendChoice choice;
    int r = mp_artistic::decideBlend(width, height, 7, 8, p, choice);
    if (r != MP_SUCCESS)
        return r;
    layer.width = width;
    layer.height = height;
    layer.source = source;
    layer.work = buffers.work.get();
    layer.opacity = int(brushSlider(p.p[3][0]) * 16384.0f);
    // The work image starts as the source, so strokes paint over the picture.
    MP_MT_CopyRGB48(source, layer.work, width, height);
    brushSeed(p.p[4][0]);

    // This gives 5 to 100 layers.
    const int t = int(brushSlider(p.p[1][0]) * 95.0f + 5.0f);
    // The largest half-size is three texture widths times the size slider and the preview scale. A
    // size slider of 0 gives half 1 after clamping.
    const float size = float(layer.texW) * (brushSlider(p.p[2][0]) * p.previewscalingfactor) * 3.0f;
    r = brushLayers(BrushCall{width, height, source, destination, params}, layer, t,
                    [&](int l, BrushLayer& b, int* offsets) {
                        // The half-size falls linearly from size towards size * 0.2. Example: size
                        // 96 and t 5 give half 96 on layer 0, and shrink 0.36 with half 34 on
                        // layer 4.
                        const float shrink = 1.0f - float(l) / float(t) * 0.8f;
                        b.half = std::clamp(int(shrink * size), 1, 1 << 20);
                        // A step of 2 * half lays the squares edge to edge; the offsets drawn
                        // below scatter them.
                        b.step = 2 * b.half;
                        b.start = -b.half;
                        for (int j = 0; j < brushOffsets; ++j)
                            offsets[j] = MP_Random() % (2 * b.half) - b.half;
                    });
    // finishEffect has already used the work image, so it is freed before the relief runs.
    buffers.work.reset();
    // A relief strength at or below 0.01, or NaN, ends the call here, as does any failure.
    if (r != MP_SUCCESS || !(p.p[5][0] > 0.01f))
        return r;

    // The relief: the wax picture lit from "Position" at a fixed radius and
    // sharpness, the relief strength as its opacity, under the same masks.
    auto relief = std::make_unique<MP_Params>(p);
    relief->p[0][0] = 0.1f;
    relief->p[1][0] = 0.5f;
    relief->p[2][0] = p.p[6][0];
    relief->p[2][1] = p.p[6][1];
    relief->p[3][0] = 0.0f;
    relief->p[3][1] = p.p[5][0] * 100.0f;
    std::copy(p.p[8], p.p[8] + MP_MAX_PARAMETERSETS, relief->p[4]);
    return MP_calcPixelWaxPaint(width, height, destination, destination, bytesPerPixelIn, bytesPerPixelOut,
                                relief.get());
}

MP_ARTISTIC_DRIVER(MP_calcPixelAquaPaintbrush)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    int started = MP_SUCCESS;
    if (!mp_artistic::callStarts(width, height, source, destination, params, &started))
        return started;
    const MP_Params& p = *params;
    BrushLayer layer;
    // Brush slots 770 to 785 come from the first slider, rounded as in the oil brush.
    layer.texture = brushTexture(int(brushSlider(p.p[0][0]) * 15.0f + 0.05f) + 770, &layer.texW, &layer.texH);
    const size_t pixels = size_t(width) * size_t(height);
    BrushBuffers buffers;
    if (layer.texture) {
        buffers.work.reset(new (std::nothrow) uint16_t[pixels * 3]);
        buffers.plane.reset(new (std::nothrow) uint16_t[pixels]);
        buffers.detail.reset(new (std::nothrow) uint16_t[pixels]);
    }
    if (!layer.texture || !buffers.work || !buffers.plane || !buffers.detail)
        return MP_OUTOFMEMORY;
    mp_artistic::BlendChoice choice;
    int r = mp_artistic::decideBlend(width, height, 7, 8, p, choice);
    if (r != MP_SUCCESS)
        return r;

    MP_LumPlaneContext lum;
    lum.width = width;
    lum.source = source;
    lum.lumPlane16 = buffers.plane.get();
    TaskFuncParams task;
    task.params = params;
    task.context = &lum;
    // Builds a luminance plane of the source, then a normalised detail mask of it from the fourth
    // slider; each layer paints only where this mask falls in its window.
    MP_MT_RunSinglePass(MP_calcLumPlane16Weighted, &task, height);
    MP_MT_CalcDetailMask(p.p[3][0], 0.0f, 1.0f, 1, MP_MT_BandCount(MP_UI_GetThreadCount()), width, height,
                         buffers.plane.get(), buffers.detail.get(), params);
    MP_MT_NormalizeMask(buffers.detail.get(), width, height, params);

    layer.width = width;
    layer.height = height;
    layer.source = source;
    layer.work = buffers.work.get();
    layer.detail = buffers.detail.get();
    // Opacity runs from 163 to 16384 out of 16384; the 0.01 floor keeps every layer visible.
    layer.opacity = int((brushSlider(p.p[2][0]) * 0.99f + 0.01f) * 16384.0f);
    // Setting every byte to 0xFF makes each channel 65535, a white sheet.
    std::memset(layer.work, 0xFF, pixels * 6);
    brushSeed(p.p[6][0]);

    // This gives 2 to 21 layers.
    const int t = int(brushSlider(p.p[1][0]) * 19.0f + 2.0f);
    const float G = float(t) * 0.25f * (1.0f - brushSlider(p.p[5][0]) * 0.9f);
    const float fineness = brushSlider(p.p[4][0]) + 1.0f;
    const float size = float(layer.texW) * p.previewscalingfactor;
    return brushLayers(BrushCall{width, height, source, destination, params}, layer, t,
                       [&](int l, BrushLayer& b, int* offsets) {
                           const float shrink = powf(1.0f - float(l) / float(t) * 0.99f, fineness);
                           // The minimum of 2 keeps half / 2 at least 1, so the grid step advances
                           // and the modulo below never divides by zero.
                           b.half = std::clamp(int(shrink * size), 2, 1 << 20);
                           b.step = b.half / 2;
                           b.start = -b.half;
                           // Example: t 10 and G 2.5 give layer 0 the masks from -16383 to 22937
                           // and layer 1 from -9830 to 29490. Neighbouring windows overlap, and
                           // the first and last windows reach past the mask's range.
                           b.lo = int((float(l) - G) / float(t) * 65535.0f);
                           b.hi = int((float(l + 1) + G) / float(t) * 65535.0f);
                           for (int j = 0; j < brushOffsets; ++j)
                               offsets[j] = MP_Random() % (b.half / 2) - b.half / 4;
                       });
}
