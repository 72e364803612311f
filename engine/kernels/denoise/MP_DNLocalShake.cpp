// Local shake reduction: every 2 x 2 block builds a kernel of its own from the
// similarity of the small patches around its first pixel and its neighbours,
// per channel, and its four pixels take the multiplicative unsharp step of
// the shake reduction with that kernel. Tiles of even-aligned rows and
// columns keep each block inside one task.
#include "MP_DNShakeFrame.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/mask/MP_MaskHelpers.h"
#include "engine/steps/MP_ColorMap.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace mp_denoise {
namespace {

// The largest radius of the weight table.
constexpr int kLocalMax = 10;
// The weight table holds 21 × 21 offsets with three channel weights each.
constexpr int kSide = 2 * kLocalMax + 1;

// Four squarings give v¹⁶; for example, 0.9 gives about 0.185.
MP_DN_INLINE float pow16(float v)
{
    v *= v;
    v *= v;
    v *= v;
    return v * v;
}

// The weights of the block's first pixel (x0, y0) for every neighbour inside
// the image: (1 - mean squared patch difference)^16 per channel, over the
// patch offsets for which both patches lie inside the image.
void blockWeights(const MP_ShakeJob& c, int x0, int y0, float (*table)[3])
{
    // The patch radius equals the search radius but is at least 1.
    const int r = c.radius, P = std::max(1, r), w = c.width, h = c.height;
    const uint16_t* img = c.source;
    // The memset leaves a zero weight for each offset that falls outside the image or beyond r.
    std::memset(table, 0, sizeof(float) * 3 * kSide * kSide);
    for (int dy = -r; dy <= r; ++dy) {
        if (y0 + dy < 0 || y0 + dy >= h)
            continue;
        // The patch rows are clipped so that both y0 + py and y0 + dy + py stay inside 0..h−1.
        const int py0 = std::max({-P, -y0, -y0 - dy}), py1 = std::min({P, h - 1 - y0, h - 1 - y0 - dy});
        for (int dx = -r; dx <= r; ++dx) {
            if ((dx == 0 && dy == 0) || x0 + dx < 0 || x0 + dx >= w)
                continue;
            const int px0 = std::max({-P, -x0, -x0 - dx}), px1 = std::min({P, w - 1 - x0, w - 1 - x0 - dx});
            float ssd[3] = {0.0f, 0.0f, 0.0f};
            for (int py = py0; py <= py1; ++py) {
                const uint16_t* a = img + (size_t(y0 + py) * size_t(w) + size_t(x0)) * 3;
                const uint16_t* b = img + (size_t(y0 + dy + py) * size_t(w) + size_t(x0 + dx)) * 3;
                for (int px = px0; px <= px1; ++px)
                    for (int ch = 0; ch < 3; ++ch) {
                        const float d = float(int(a[px * 3 + ch]) - int(b[px * 3 + ch]));
                        ssd[ch] += d * d;
                    }
            }
            // The count of patch positions used is at least 1, so the mean stays defined.
            const float count = float(std::max(1, (px1 - px0 + 1) * (py1 - py0 + 1)));
            float* entry = table[(dy + kLocalMax) * kSide + dx + kLocalMax];
            for (int ch = 0; ch < 3; ++ch)
                entry[ch] = pow16(1.0f - ssd[ch] * 2.3283775e-10f / count);
        }
    }
}

// One pixel with the block's weights: every channel moves away from its
// weighted neighbour mean by the gain, the noise share and the damping.
void localPixel(const MP_ShakeJob& c, int x, int y, const float (*table)[3])
{
    // All four pixels of a block read the table built for the block's first pixel, indexed by
    // offset.
    const int r = c.radius, w = c.width;
    float sw[3] = {0.0f, 0.0f, 0.0f}, swc[3] = {0.0f, 0.0f, 0.0f};
    for (int dy = -r; dy <= r; ++dy) {
        if (y + dy < 0 || y + dy >= c.height)
            continue;
        for (int dx = -r; dx <= r; ++dx) {
            if ((dx == 0 && dy == 0) || x + dx < 0 || x + dx >= w)
                continue;
            const float* k = table[(dy + kLocalMax) * kSide + dx + kLocalMax];
            const uint16_t* n = c.source + (size_t(y + dy) * size_t(w) + size_t(x + dx)) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                sw[ch] += k[ch];
                swc[ch] += k[ch] * float(n[ch]);
            }
        }
    }
    const size_t i = size_t(y) * size_t(w) + size_t(x);
    // The noise share is looked up from the detail mask value of this pixel.
    const float o = MP_ShakeNoiseTable[c.mask[i]];
    for (int ch = 0; ch < 3; ++ch) {
        const float v = float(c.source[i * 3 + size_t(ch)]);
        // The +1 keeps the ratio defined when v is 0. For example, a ratio of 1.1 at strength 0.5
        // gives g = 0.95.
        const float ratio = swc[ch] / (v * sw[ch] + 1.0f);
        const float g = 1.0f - (ratio - 1.0f) * c.strength;
        const float G = g * o + (1.0f - o);
        // The damping grows with the size of the change. With G = 0.95 and v·kUnit = 0.5, 0.975¹⁶
        // ≈ 0.667. At artefact 1 the factor becomes 0.95·0.667 + 0.333 ≈ 0.967.
        const float P16 = pow16(float(1.0 - std::fabs(double((G - 1.0f) * v * kUnit))));
        const float A = P16 * c.artefact + (1.0f - c.artefact);
        const float out = (G * A + (1.0f - A)) * v;
        c.destination[i * 3 + size_t(ch)] = uint16_t(int(out > 0.0f ? (out < 65535.0f ? out : 65535.0f) : 0.0f));
    }
}

// Bit 0 is cleared, so 7 becomes 6 and 6 stays 6.
int evenDown(int v) { return v & ~1; }

} // namespace
} // namespace mp_denoise

using namespace mp_denoise;

int MP_localShakeRadius(const MP_Params* params)
{
    // The weight table holds radii up to 10.
    const float r = 9.0f * params->p[0][0] * params->previewscalingfactor + 1.0f + 0.05f;
    // With p0 = 0.5 and a scaling factor of 1, r = 5.55, which gives 5. The radius is capped at
    // 10, and NaN or values below 1 give 1.
    return r >= float(kLocalMax) ? kLocalMax : (r >= 1.0f ? int(r) : 1);
}

void MP_calcPixelLocalKernelSharpen_Tiles(TaskFuncParams t)
{
    const MP_ShakeJob& c = MP_shakeJobOf(t);
    float table[kSide * kSide][3];
    // Blocks step by two from the tile start, which the driver keeps even.
    for (int y0 = t.ystart; y0 < t.yend; y0 += 2)
        for (int x0 = t.xstart; x0 < t.xend; x0 += 2) {
            // Every block starts from its own weights, so the result does not
            // depend on where tiles are cut.
            blockWeights(c, x0, y0, table);
            // Block pixels are clipped to the tile's end, so a block at an odd image edge has one
            // column or one row.
            for (int x = x0; x < std::min(x0 + 2, t.xend); ++x)
                for (int y = y0; y < std::min(y0 + 2, t.yend); ++y) {
                    // Pixels with no mask opacity are skipped, and they keep the source values
                    // copied into the destination.
                    if (c.masks && !(MP_calcGeometryMethodOpacity(x, y, c.width, c.height, 5, t.params) > 0.0f))
                        continue;
                    localPixel(c, x, y, table);
                }
        }
}

int MP_calcPixelLocalKernelSharpen(int width, int height, const uint16_t* source, uint16_t* destination,
                                   int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_OUTOFMEMORY;
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    size_t imageBytes = 0, planeBytes = 0;
    // Empty or overflowing sizes return success without touching the destination.
    if (width <= 0 || height <= 0 || !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes) ||
        !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes))
        return MP_SUCCESS;
    const int threads = std::max(1, MP_UI_GetThreadCount());
    const bool withColorMap = MP_UI_GetOptionBits() >= 1;

    ShakePlanes b; // the luminance plane, the detail mask, the colour map
    const bool taken = b.take(planeBytes, imageBytes, withColorMap);
    auto* scratch = taken ? static_cast<uint16_t*>(MP_GetBuffer(imageBytes)) : nullptr;
    if (!scratch)
        return MP_OUTOFMEMORY;
    // Workers read the scratch copy, so in-place calls see unchanged input. The destination starts
    // as the source, so skipped pixels stay as they were.
    std::memcpy(scratch, source, imageBytes);
    if (destination != source)
        std::memcpy(destination, source, imageBytes);

    MP_ShakeJob c;
    c.width = width;
    c.height = height;
    c.radius = MP_localShakeRadius(params);
    c.strength = params->p[1][0];
    c.artefact = params->p[2][0];
    c.noise = params->p[3][0];
    const Layer layer = layerOf(params, 4);
    c.blendMode = layer.mode;
    c.opacity = layer.opacity;
    c.source = scratch;
    c.destination = destination;
    c.mask = b.second;
    TaskFuncParams task;
    task.params = params;
    task.context = &c;
    MP_MT_RunTableBands(MP_calcPixelKernelSharpen_NoiseLUTSlice, &task, 65536, threads);

    if (withColorMap)
        MP_TMcalcColmap(params->p[0][0], scratch, b.colorMap, width, height, bytesPerPixelIn, bytesPerPixelOut);
    MP_LumPlaneContext lum;
    lum.width = width;
    lum.source = scratch;
    lum.lumPlane16 = b.first;
    lum.colorMap = b.colorMap;
    TaskFuncParams plane = task;
    plane.context = &lum;
    // The luminance plane feeds the detail mask in b.second, which is then normalised. localPixel
    // reads that mask as c.mask.
    MP_MT_RunSinglePass(MP_calcPixelKernelSharpen_LumPlane, &plane, height, threads);
    MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, threads, width, height, b.first, b.second, params);
    MP_MT_NormalizeMask(b.second, width, height, params);
    if (MP_UI_GetAbort())
        return MP_ABORTED;

    if (MP_prepareGeometry(width, height, 5, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    c.masks = MP_preparedGeometryNeeded() > 0;
    const int B = MP_MT_BandCount(threads);
    // This is roughly height/threads rounds; for example, 3000 rows on 8 threads give 375.
    const int R = std::max(1, int(float(height) / float(threads * 64) * 64.0f));
    for (int j = 0; j < R; ++j) {
        const int y0 = evenDown(std::min(height, int(float(j) / float(R) * float(height))));
        // Row bounds are evened down so no block spans two rounds, and the last round always runs
        // to the height.
        const int y1 = j == R - 1 ? height : evenDown(std::min(height, int(float(j + 1) / float(R) * float(height))));
        if (y1 > y0) {
            task.ystart = y0;
            task.yend = y1;
            task.bandcount = B;
            for (int k = 0; k < B; ++k) {
                task.xstart = evenDown(std::min(width, int(float(k) / float(B) * float(width))));
                // Column bands are evened down as well, and the last band always reaches the
                // width.
                task.xend = k == B - 1 ? width : evenDown(std::min(width, int(float(k + 1) / float(B) * float(width))));
                task.band = k;
                if (task.xend > task.xstart)
                    MP_MT_RunTask(MP_calcPixelLocalKernelSharpen_Tiles, &task);
            }
        }
        // Each round finishes before the abort check and the progress report.
        MP_MT_WaitAll();
        if (MP_UI_GetAbort())
            return MP_ABORTED;
        MP_ReportKernelProgress(float(j + 1) / float(R));
    }

    if (MP_prepareGeometry(width, height, 5, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    c.masks = MP_preparedGeometryNeeded() > 0;
    // When no layer blend is needed, the destination already holds the result.
    if (!blendCondition(layer, c.masks))
        return MP_SUCCESS;
    c.processed = destination;
    TaskFuncParams blend;
    blend.params = params;
    blend.context = &c;
    return MP_MT_RunPassesOf(MP_calcPixelKernelSharpen_BlendRows, &blend, height, threads,
                             std::max(1, height / (threads * 64)), MP_ProgressCadence::Never);
}
