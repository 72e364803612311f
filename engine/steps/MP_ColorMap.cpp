// The colour-map step and its grow-only buffers.
#include "MP_ColorMap.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/mask/MP_MaskHelpers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
// The step's buffers: luminance plane and detail mask (Grey16), blurred map
// and temporary image (RGB48), all for storedW x storedH pixels.
uint16_t* lumPlane = nullptr;
uint16_t* detailMask = nullptr;
uint16_t* blurredMap = nullptr;
uint16_t* tmpImage = nullptr;
// Size the buffers were allocated for; it is 0 x 0 whenever no buffers are held, so the next
// growBuffers allocates.
int storedW = 0;
int storedH = 0;

// The value of the highest set bit of a group of option bits, or fallback.
template <class T, size_t N>
T optionValue(int word, int firstBit, const T (&values)[N], T fallback)
{
    // Scans from the highest bit of the group down. Example, passes: bits 0x20, 0x40, 0x80 map to
    // 2, 3, 4; a word with 0x20 and 0x80 set gives 4, and one with none of them gives 1.
    for (int k = int(N) - 1; k >= 0; --k)
        if (word & (firstBit << k))
            return values[k];
    return fallback;
}

// Read by mapBand and blendBand; blurred and mask are set only before blendBand runs.
struct MapJob
{
    const uint16_t* source;
    uint16_t* map;
    const uint16_t* blurred;
    const uint16_t* mask;
    int width;
    int exponent;
    uint16_t fixed[3]; // the map without an exponent
};

// With exponent e each channel weight is (v + 0.001)^e, scaled so that the three add up to about
// 32767 and truncated. The 0.001 keeps the sum above 0 for black, which gets equal thirds. Example
// e = 1, pixel (65535, 0, 0): weights 1.001, 0.001, 0.001 give 32701, 32, 32.
void mapBand(TaskFuncParams t)
{
    const MapJob& j = *static_cast<const MapJob*>(t.context);
    const size_t first = size_t(t.ystart) * size_t(j.width);
    const size_t end = size_t(t.yend) * size_t(j.width);
    const uint16_t* p = j.source + first * 3;
    uint16_t* m = j.map + first * 3;
    if (j.exponent == 0) {
        for (size_t i = first; i < end; ++i, m += 3)
            std::memcpy(m, j.fixed, sizeof j.fixed);
        return;
    }
    for (size_t i = first; i < end; ++i, p += 3, m += 3) {
        float w[3];
        for (int c = 0; c < 3; ++c) {
            const float v = float(p[c]) * MP_INV65535 + 0.001f;
            float x = v;
            for (int k = 1; k < j.exponent; ++k)
                x *= v;
            w[c] = x;
        }
        const float sum = w[0] + w[1] + w[2];
        for (int c = 0; c < 3; ++c)
            m[c] = uint16_t(w[c] * 32767.0f / sum);
    }
}

// Detailed pixels (high mask) keep their own map, flat ones take the blurred map.
void blendBand(TaskFuncParams t)
{
    const MapJob& j = *static_cast<const MapJob*>(t.context);
    const size_t first = size_t(t.ystart) * size_t(j.width);
    const size_t end = size_t(t.yend) * size_t(j.width);
    for (size_t i = first; i < end; ++i) {
        // mask >> 1 brings the mask to 0..32767, so the weighted sum fits in 32 bits and >> 15
        // divides by about the full weight.
        const uint32_t f = j.mask[i] >> 1;
        uint16_t* m = j.map + i * 3;
        const uint16_t* b = j.blurred + i * 3;
        for (int c = 0; c < 3; ++c)
            m[c] = uint16_t((f * m[c] + uint32_t(b[c]) * (32767 - f)) >> 15);
    }
}

uint16_t* allocPixels(int w, int h, int channels)
{
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(w), uint64_t(h), uint64_t(channels) * 2, &bytes))
        return nullptr;
    return static_cast<uint16_t*>(std::malloc(bytes));
}

// Makes the buffers hold w x h pixels; they only grow. A failed allocation
// leaves no buffer and no recorded size, so the next call tries again.
void growBuffers(int w, int h)
{
    // Compares areas in 64 bits, not sides: after 100 x 50, a 50 x 100 image reuses the buffers.
    if (int64_t(w) * h <= int64_t(storedW) * storedH)
        return;
    // The old buffers are freed before allocating; their contents are not kept.
    MP_free_TMcalcColmap();
    lumPlane = allocPixels(w, h, 1);
    detailMask = allocPixels(w, h, 1);
    blurredMap = allocPixels(w, h, 3);
    tmpImage = allocPixels(w, h, 3);
    if (lumPlane && detailMask && blurredMap && tmpImage) {
        storedW = w;
        storedH = h;
    } else {
        MP_free_TMcalcColmap();
    }
}
} // namespace

void MP_free_TMcalcColmap()
{
    for (uint16_t** b : {&lumPlane, &detailMask, &blurredMap, &tmpImage}) {
        std::free(*b);
        *b = nullptr;
    }
    // Resetting the size makes the next growBuffers allocate afresh.
    storedW = 0;
    storedH = 0;
}

void MP_TMcalcColmap(float x, const uint16_t* source, uint16_t* colorMap, int width, int height, int, int)
{
    if (!source || !colorMap || width <= 0 || height <= 0)
        return;
    const int word = MP_UI_GetOptionBits();
    // Option groups: passes from bits 0x20..0x80 (default 1), exponent from 0x100..0x800 (default
    // 0, the fixed luminance map), blur size from 0x1000..0x8000 and detail from 0x10000..0x80000
    // (default 0, off).
    const int passes = optionValue(word, 0x20, {2, 3, 4}, 1);
    const int exponent = optionValue(word, 0x100, {1, 2, 3, 4}, 0);
    const float sizeFactor = optionValue(word, 0x1000, {0.025f, 0.05f, 0.075f, 0.1f}, 0.0f);
    const float detail = optionValue(word, 0x10000, {0.025f, 0.05f, 0.075f, 0.1f}, 0.0f);

    float lum[3];
    MP_UI_GetLuminanceWeights(&lum[0], &lum[1], &lum[2]);
    MapJob job{source, colorMap, nullptr, nullptr, width, exponent, {}};
    for (int c = 0; c < 3; ++c)
        job.fixed[c] = uint16_t(std::clamp(lum[c] * 32767.0f, 0.0f, 32767.0f));
    TaskFuncParams task;
    task.context = &job;
    const int bands = MP_MT_BandCount(MP_UI_GetThreadCount());
    // The unblurred map is always written; without a blur size it is the result.
    MP_MT_RunSinglePass(mapBand, &task, height, bands);

    if (sizeFactor == 0.0f)
        return;
    growBuffers(width, height);
    const int shorter = std::min(width, height);
    // Example 1000 x 800 image, x = 1, size factor 0.05: radius 40. blurRadius is at least passes,
    // so each pass gets r = R / n of at least 1; the cap keeps the int conversion in range.
    const float radius = float(shorter) * (x * sizeFactor);
    const int blurRadius = std::max(passes, radius > 0.0f ? int(std::min(radius, 1.0e9f)) : 0);

    // Without a detail factor the map is blurred in place. If growBuffers failed, tmpImage is null
    // and the map stays unblurred.
    if (detail != 0.0f && lumPlane && detailMask && blurredMap && tmpImage) {
        MP_Params local;
        std::memset(&local, 0, sizeof local);
        local.loopstep = 1;
        local.kernel_exponent = 2.0f;
        local.previewscalingfactor = 1.0f;
        MP_UI_GetLuminanceWeights(&local.lumr, &local.lumg, &local.lumb);
        MP_MT_CalcMaskPlane(source, colorMap, lumPlane, width, height, &local);
        MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, bands, width, height, lumPlane, detailMask, &local);
        const float maskRadius = float(shorter) * detail;
        // The mask is normalised before blurring when it is blurred, and always afterwards.
        if (maskRadius >= 0.001f) {
            MP_MT_NormalizeMask(detailMask, width, height, &local);
            MP_BlurMaskTo(detailMask, width, height, maskRadius, tmpImage);
        }
        MP_MT_NormalizeMask(detailMask, width, height, &local);
        // On failure the map keeps its unblurred values and no blending happens.
        if (MP_MT_BoxBlurPasses(blurRadius, passes, width, height, colorMap, blurredMap, tmpImage) != MP_SUCCESS)
            return;
        job.blurred = blurredMap;
        job.mask = detailMask;
        MP_MT_RunSinglePass(blendBand, &task, height, bands);
    } else if (tmpImage) {
        MP_MT_BoxBlurPasses(blurRadius, passes, width, height, colorMap, colorMap, tmpImage);
    }
}
