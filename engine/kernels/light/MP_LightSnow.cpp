// Snow: ten layers of flakes from the sprite atlas of slot 32, from many small
// distant flakes to fewer large near ones, wrapping around the image edges.
// Every row band draws the rows of every flake that fall into it, wrapped
// rows included, so the picture does not depend on the band split.
#include "MP_LightDrawn.h"
#include "MP_LightFrame.h"
#include "MP_LightKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_EffectBlend.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

// The table holds this many blocks of flakes, one per layer, and the draw loop walks snowLayers *
// flakes records.
constexpr int snowLayers = 10;
// Caps the per-layer count and sizes the table, which is 10 * 40000 * 12 int32 values however few
// flakes are used.
constexpr int snowMaxFlakes = 40000;
// Record layout: k[0] size index s, k[1..3] atlas column tiles, k[4..6] atlas row tiles of the
// second lookup, k[7..9] weights, k[10] and k[11] position.
constexpr int snowFields = 12;
// Smallest atlas the lookups fit with 64-pixel tiles: columns reach 7 * 64 + 63 = 511 and 512 + 63
// = 575, rows reach 9 * 64 + 63 = 639.
constexpr int atlasWidth = 576, atlasHeight = 640;

// Filled by MP_calcPixelSnow just before the row pass and reset right after, because the task
// context carries only the kernel context.
struct SnowJob
{
    const uint16_t* atlas = nullptr;
    int atlasStride = 0; // atlas width in pixels
    int flakes = 0;      // n per layer
    const int32_t* table = nullptr;
    uint16_t* image = nullptr;
};
SnowJob snowJob;

// Folds v into 0 .. size - 1 by one addition or subtraction of size.
inline int fold(int v, int size) { return v < 0 ? v + size : (v >= size ? v - size : v); }

// True when the rows y + t .. y + 63 - t, wrapped at the height, meet [first, end).
inline bool flakeMeetsBand(int y, int t, int height, int first, int end)
{
    const int top = y + t, bottom = y + 63 - t; // inclusive, y < height
    // The closed row span [a, b] overlaps the half-open band [first, end).
    auto meets = [&](int a, int b) { return a < end && b >= first; };
    if (bottom < height)
        return meets(top, bottom);
    // The whole trimmed span lies past the last row, so it is tested shifted up by one height.
    if (top >= height)
        return meets(top - height, bottom - height);
    // The span straddles the bottom edge and is split, e.g. height 100, y 90, t 0 tests rows
    // 90..99 and 0..53.
    return meets(top, height - 1) || meets(0, bottom - height);
}

} // namespace

namespace mp_light {

int snowFlakesPerLayer(const MP_Params* params)
{
    // Maps p[0][0] from 0..1 onto 1 % .. 100 % of 40000, e.g. 0.5 at full scale gives (0.495 +
    // 0.01) * 40000 = 20200.
    const float n = (params->p[0][0] * 0.99f + 0.01f) * 40000.0f * params->previewscalingfactor;
    // The clamp keeps the table writes and the draw loop inside snowMaxFlakes records per layer.
    return std::clamp(int(n), 0, snowMaxFlakes);
}

// Writes stride even when it fails; a null result makes the driver skip all drawing.
const uint16_t* snowAtlas(int& stride)
{
    const MP_TextureSlot& t = MP_TextureSlotTable[32];
    stride = t.width;
    if (!t.pixels || t.bytesPerPixel != 6 || t.width < atlasWidth || t.height < atlasHeight)
        return nullptr;
    return static_cast<const uint16_t*>(t.pixels);
}

} // namespace mp_light

void MP_calcPixelSnow_DrawSlice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    const SnowJob& job = snowJob;
    const int w = c.width, h = c.height;
    const size_t stride = size_t(job.atlasStride);
    auto green = [&](int row, int col) { return int(job.atlas[(size_t(row) * stride + size_t(col)) * 3 + 1]); };
    // Every band visits every flake of every layer and skips those that miss it, so no flake row
    // depends on which band draws it.
    for (int f = 0; f < snowLayers * job.flakes; ++f) {
        const int32_t* k = job.table + size_t(f) * snowFields;
        const int s = k[0];
        // The tile border trimmed by size, e.g. s 9 gives t 27 and a 10 by 10 core.
        const int t = std::min(31, 3 * s);
        const int x = k[10], y = k[11];
        if (!flakeMeetsBand(y, t, h, task.ystart, task.yend))
            continue;
        for (int j = t; j <= 63 - t; ++j) {
            const int row = fold(y + j, h);
            // Rows outside the band belong to another thread, so bands never write the same row.
            if (row < task.ystart || row >= task.yend)
                continue;
            uint16_t* line = job.image + size_t(row) * size_t(w) * 3;
            for (int col = t; col <= 63 - t; ++col) {
                const int px = fold(x + col, w);
                if (px < 0 || px >= w)
                    continue;
                int64_t Q = 0;
                // Sums three tile products: g and e are halved to 15 bits, multiplied and shifted
                // by 14, then weighted in 14-bit fixed point; g = e = 32767 with weight 16384 add
                // 65532.
                for (int l = 0; l < 3; ++l) {
                    const int64_t g = green(s * 64 + j, k[1 + l] * 64 + col) >> 1;
                    const int64_t e = green(k[4 + l] * 64 + j, 512 + col) >> 1;
                    Q += ((g * e >> 14) * k[7 + l]) >> 14;
                }
                uint16_t* p = line + size_t(px) * 3;
                for (int ch = 0; ch < 3; ++ch)
                    p[ch] = uint16_t(std::min<int64_t>(65535, p[ch] + Q));
            }
        }
    }
}

int MP_calcPixelSnow(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                     const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty);
        r != MP_SUCCESS || empty)
        return r;
    mp_light::KernelFile& file = mp_light::sceneFile();
    mp_light::beginJob(file, params, width, height);
    mp_light::MP_KernelJobContext& c = file.context;
    bool blend = false;
    if (const int r = mp_light::prepareBlend(c, params, 3, 4, blend); r != MP_SUCCESS)
        return r;
    int stride = 0;
    // A null atlas leaves the image undrawn, but the blend still runs.
    const uint16_t* atlas = mp_light::snowAtlas(stride);

    // Through the family's counted allocation, which tests can make fail.
    std::unique_ptr<int32_t[]> table = mp_light::glowAlloc<int32_t>(size_t(snowLayers) * snowMaxFlakes * snowFields);
    mp_light::DrawnEffect drawn;
    // A failed table and failed effect buffers both report MP_OUTOFMEMORY.
    if (!table || !drawn.acquire(width, height, source, destination, blend))
        return MP_OUTOFMEMORY;
    drawn.begin();

    // A fixed seed gives the same flakes on every call with the same parameters.
    MP_SetRandomSeed(0x12345678u);
    const int n = mp_light::snowFlakesPerLayer(params);
    if (atlas) {
        const float psf = params->previewscalingfactor;
        const float size = params->p[1][0] * 0.99f + 0.01f;
        const float I = params->p[2][0] * 5.065918e-06f;
        int32_t* k = table.get();
        for (int layer = 0; layer < snowLayers; ++layer)
            for (int f = 0; f < n; ++f, k += snowFields) {
                int r[12];
                for (int& v : r)
                    v = MP_Random();
                // Layer 0 always gets s 9, the smallest flake; e.g. r 16384, layer 5, scale 1,
                // size 1 give 9 - 2.5, truncated to 6, and max(0) keeps atlas rows in range.
                k[0] = std::max(0, 9 - int(float(r[0]) * (float(layer) * psf) / 32768.0f * size));
                for (int l = 0; l < 3; ++l) {
                    k[1 + l] = r[1 + l] & 7;
                    k[4 + l] = r[4 + l] % 10;
                    // Weight in 14-bit fixed point, undone by the second >> 14 of the draw.
                    k[7 + l] = int(float(r[7 + l]) * I * 16384.0f);
                }
                // Scales the draw by width / 32768 into a column.
                k[10] = int(int64_t(r[10]) * width / 32768);
                k[11] = int(int64_t(r[11]) * height / 32768);
            }
        SnowJob& job = snowJob;
        job = SnowJob();
        job.atlas = atlas;
        job.atlasStride = stride;
        job.flakes = n;
        job.table = table.get();
        job.image = destination;
        // One pass of one band per engine thread.
        mp_light::runRowRange(file, MP_calcPixelSnow_DrawSlice, 0, height, std::max(1, MP_UI_GetThreadCount()));
        // Cleared so no job points at the table after it is freed.
        snowJob = SnowJob();
    }
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    if (!blend)
        return MP_SUCCESS;
    // Runs only when prepareBlend asked for the blend pass.
    return drawn.blend(MP_calcEffectBlendSlice4, params, 3);
}
