#include "MP_LuminancePlanes.h"

#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Tables.h"

#include <algorithm>

float MP_RadialWeightTable[MP_RADIAL_TABLE_SIZE * MP_RADIAL_TABLE_SIZE];

namespace {
struct FixedWeights
{
    int32_t r, g, b;
};

FixedWeights fixedWeights(const MP_Params* params)
{
    if (!params)
        return {0, 0, 0};
    return {int32_t(params->lumr * 16384.0f), int32_t(params->lumg * 16384.0f), int32_t(params->lumb * 16384.0f)};
}

// The weighted sum in 32-bit two's complement (products of at most 65535 by a
// weight; out-of-range weights wrap instead of being undefined), shifted
// arithmetically.
inline int32_t weightedSum(const uint16_t* p, uint32_t wr, uint32_t wg, uint32_t wb, int shift)
{
    return int32_t(uint32_t(p[0]) * wr + uint32_t(p[1]) * wg + uint32_t(p[2]) * wb) >> shift;
}

void lumRows(const MP_LumPlaneContext& c, int y0, int y1, FixedWeights w)
{
    const size_t first = size_t(y0) * size_t(c.width);
    const size_t end = size_t(y1) * size_t(c.width);
    const uint16_t* p = c.source + first * 3;
    for (size_t i = first; i < end; ++i, p += 3)
        c.lumPlane16[i] = uint16_t(weightedSum(p, uint32_t(w.r), uint32_t(w.g), uint32_t(w.b), 14));
}
} // namespace

void MP_calcRadialWeightRows(TaskFuncParams t)
{
    const auto& c = *static_cast<const MP_LumPlaneContext*>(t.context);
    const int R = std::clamp(c.radius, 0, MP_MAX_KERNEL_HEIGHT);
    const int y0 = std::max(t.ystart, -R);
    const int y1 = std::min(t.yend, R);
    const int C = c.columns < 0 ? R : std::min(c.columns, MP_MAX_KERNEL_HEIGHT);
    for (int dy = y0; dy <= y1; ++dy) {
        float* row = MP_RadialWeightTable + size_t(dy + MP_MAX_KERNEL_HEIGHT) * MP_RADIAL_TABLE_SIZE
                   + MP_MAX_KERNEL_HEIGHT;
        for (int dx = -C; dx <= C; ++dx) {
            const float v = float(dy * dy + dx * dx) * c.scale;
            // NaN and negative scales fall to entry 0; the top is limited to the table.
            const int i = v >= 65535.0f ? 65535 : (v > 0.0f ? int(v) : 0);
            row[dx] = MP_ExpTable[i];
        }
    }
}

void MP_calcLumPlane16(TaskFuncParams t)
{
    const auto& c = *static_cast<const MP_LumPlaneContext*>(t.context);
    lumRows(c, t.ystart, t.yend, fixedWeights(t.params));
}

void MP_calcLumPlane16Weighted(TaskFuncParams t)
{
    const auto& c = *static_cast<const MP_LumPlaneContext*>(t.context);
    if (!c.colorMap || MP_UI_GetOptionBits() <= 0) {
        lumRows(c, t.ystart, t.yend, fixedWeights(t.params));
        return;
    }
    const size_t first = size_t(t.ystart) * size_t(c.width);
    const size_t end = size_t(t.yend) * size_t(c.width);
    const uint16_t* p = c.source + first * 3;
    const uint16_t* m = c.colorMap + first * 3;
    for (size_t i = first; i < end; ++i, p += 3, m += 3)
        c.lumPlane16[i] = uint16_t(weightedSum(p, m[0], m[1], m[2], 15));
}

void MP_calcLumPlaneFloat(TaskFuncParams t)
{
    const auto& c = *static_cast<const MP_LumPlaneContext*>(t.context);
    const FixedWeights w = fixedWeights(t.params);
    const size_t first = size_t(t.ystart) * size_t(c.width);
    const size_t end = size_t(t.yend) * size_t(c.width);
    const uint16_t* p = c.source + first * 3;
    for (size_t i = first; i < end; ++i, p += 3)
        c.lumPlaneFloat[i] =
            float(weightedSum(p, uint32_t(w.r), uint32_t(w.g), uint32_t(w.b), 14)) * MP_INV65535;
}

void MP_MT_CalcRadialWeightTable(int radius, float scale, int bands, int columns)
{
    MP_LumPlaneContext c;
    c.radius = std::clamp(radius, 0, MP_MAX_KERNEL_HEIGHT);
    c.scale = scale;
    c.columns = columns;
    const int R = c.radius;
    bands = std::max(1, bands);
    TaskFuncParams task;
    task.context = &c;
    task.ystart = -R;
    for (int k = 1; k <= bands; ++k) {
        const int end = std::min(R, -R + int(int64_t(k) * (2 * R + 1) / bands));
        if (end > task.ystart || (k == bands && task.ystart == -R)) {
            task.yend = end;
            MP_MT_RunTask(MP_calcRadialWeightRows, &task);
            task.ystart = end;
        }
    }
    MP_MT_WaitAll();
}
