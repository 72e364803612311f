// The stages that combine masks with each other or with the image: the
// intersection into the accumulated mask, the show-mask overlay and the 8 x 8
// block mask.
#include "MP_MaskHelpers.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {
// The band job of the intersection: both planes hold one sample per pixel, `w` samples to a row.
struct IntersectJob
{
    uint16_t* accumulated;
    const uint16_t* mask;
    int w;
};

void intersectBand(TaskFuncParams t)
{
    // Rows [ystart, yend) are one run of samples here, so the band walks them as a single flat
    // range. Taking the smaller sample keeps a pixel open only as far as both masks open it.
    const auto& j = *static_cast<const IntersectJob*>(t.context);
    const size_t first = size_t(t.ystart) * size_t(j.w);
    const size_t end = size_t(t.yend) * size_t(j.w);
    for (size_t i = first; i < end; ++i)
        j.accumulated[i] = std::min(j.accumulated[i], j.mask[i]);
}

struct OverlayJob
{
    uint16_t* image;
    const uint16_t* mask;
    int w;
    uint32_t strength;
};

// Each channel moves towards the mask value: v = (px x keep + strength x mask) >> 14. With
// strength 8192, px 0 and mask 65535 this gives 536862720 >> 14 = 32767. The sum never passes
// 65535 x 16384, so it fits in 32 bits.
void overlayBand(TaskFuncParams t)
{
    const auto& j = *static_cast<const OverlayJob*>(t.context);
    const uint32_t keep = 16384u - j.strength;
    const size_t first = size_t(t.ystart) * size_t(j.w);
    const size_t end = size_t(t.yend) * size_t(j.w);
    for (size_t i = first; i < end; ++i) {
        const uint32_t m = j.strength * j.mask[i];
        uint16_t* px = j.image + i * 3;
        for (int c = 0; c < 3; ++c) {
            const uint32_t v = (px[c] * keep + m) >> 14;
            px[c] = uint16_t(int(float(v) * MP_INV65535 * 65535.0f));
        }
    }
}

struct BlockJob
{
    const uint16_t* plane;
    uint16_t* out;
    int w;
    float amount, sign;
    uint16_t base[8][8]; // the block value at (x & 7, y & 7)
};

void blockBand(TaskFuncParams t)
{
    // Only the row and column within the 8 x 8 block select the base value. The base and the plane
    // sample are then combined by MP_MaskLuminanceTerm.
    const auto& j = *static_cast<const BlockJob*>(t.context);
    const size_t w = size_t(j.w);
    for (int y = t.ystart; y < t.yend; ++y) {
        const uint16_t* e = j.plane + size_t(y) * w;
        uint16_t* out = j.out + size_t(y) * w;
        const uint16_t* base = j.base[y & 7];
        for (size_t x = 0; x < w; ++x)
            out[x] = uint16_t(MP_MaskLuminanceTerm(base[x & 7], e[x], j.amount, j.sign));
    }
}
} // namespace

void MP_MT_IntersectMask(uint16_t* accumulated, const uint16_t* mask, int width, int height, const MP_Params* params)
{
    if (!accumulated || !mask || width <= 0 || height <= 0)
        return;
    IntersectJob job{accumulated, mask, width};
    TaskFuncParams task;
    task.params = params;
    task.context = &job;
    MP_MT_RunSinglePass(intersectBand, &task, height, MP_MaskStageBands(width, height));
}

void MP_MT_RenderMaskOverlay(uint16_t* destination, const uint16_t* mask, int width, int height, int strength,
                             const MP_Params* params)
{
    // A strength below 3 draws nothing. The cap at 16384 keeps `keep` from going negative when
    // strength is larger.
    if (strength < 3 || !destination || !mask || width <= 0 || height <= 0)
        return;
    OverlayJob job{destination, mask, width, uint32_t(std::min(strength, 16384))};
    TaskFuncParams task;
    task.params = params;
    task.context = &job;
    MP_MT_RunSinglePass(overlayBand, &task, height, MP_MaskStageBands(width, height));
}

void MP_MT_CalcArtifactMask(float strength, float amount, float sign, int bands, int width, int height,
                            const uint16_t* plane, uint16_t* out, const MP_Params* params)
{
    if (!plane || !out || width <= 0 || height <= 0)
        return;
    BlockJob job{plane, out, width, amount, sign, {}};
    // The value depends on the position within the block only: 64 powers.
    const float power = (1.0f - strength) * 7.0f + 1.0f;
    const float corner = std::sqrt(2.0f) * 3.5f;
    for (int by = 0; by < 8; ++by)
        for (int bx = 0; bx < 8; ++bx) {
            const float dx = float(bx) - 3.5f, dy = float(by) - 3.5f;
            const float d = std::sqrt(dx * dx + dy * dy) / corner;
            const float v = std::pow(d, power) * 65535.0f;
            job.base[by][bx] = v >= 0.0f ? uint16_t(std::min(v, 65535.0f)) : 0; // NaN closes
        }
    TaskFuncParams task;
    task.params = params;
    task.context = &job;
    // The pixel count is formed in 64 bits, so width x height cannot overflow int before the band
    // count is chosen.
    MP_MT_RunSinglePass(blockBand, &task, height, MP_MaskBandCount(bands, int64_t(width) * height));
}
