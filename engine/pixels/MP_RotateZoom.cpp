// The rotate-twist-zoom transform of RGB48 images about a centre.
#include "MP_Resample.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_RowBands.h"
#include "MP_SamplerCore.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Fills only the part of the band that lies inside the table, so a band reaching past MP_LUT_SIZE
// or below 0 writes just its valid entries, and an empty band writes none.
void MP_calcSinTableSlice(TaskFuncParams t)
{
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int k = std::max(t.ystart, 0); k < end; ++k)
        MP_SharedLUT[k] = std::sin(float(k) * (1.0f / 65535.0f) * 2.0f * 3.1415927f);
}

void MP_calcSinTableSliceB(TaskFuncParams t)
{
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int k = std::max(t.ystart, 0); k < end; ++k)
        MP_SharedLUT[k] = std::sin(float(k) * 9.5875264e-05f);
}

namespace {
// Shared by every row band: each band reads the same source and writes its own rows of out, which
// is the temporary image rather than dst.
struct RotateJob
{
    int width, height;
    const uint16_t* src;
    uint16_t* out;
    float angle, twist, lenScale, cx, cy;
    bool seamless;
};

// Index into the sine table: the truncated angle in table steps, modulo 65536
// (negative values wrap). A non-finite angle (a zoom of -1 makes the centre
// NaN) reads entry 0.
int sineIndex(float a)
{
    // 10430.378 is 65536 / (2 pi), so a quarter turn (pi/2) gives about 16384 table steps.
    const float v = a * 10430.378f;
    // Values too large for int64, and NaN, would make the conversion undefined.
    if (!(std::fabs(v) < 9.0e18f))
        return 0;
    // The mask keeps the low 16 bits, so -1 wraps to 65535.
    return int(int64_t(v) & 0xFFFF);
}

// Scales a 0..1 sample back to 16 bits by truncation: 1.0 gives 65535.
uint16_t store(float v) { return uint16_t(v * 65535.0f); }

void rotateRows(const RotateJob& j, int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        uint16_t* out = j.out + size_t(y) * size_t(j.width) * 3;
        const float dy = float(y) - j.cy;
        for (int x = 0; x < j.width; ++x, out += 3) {
            const float dx = float(x) - j.cx;
            const float len = std::sqrt(dx * dx + dy * dy) * j.lenScale;
            const float a = std::atan2(dy, dx) + j.angle + len * j.twist;
            const int i = sineIndex(a);
            // Adding 16384 steps (a quarter turn) to the index reads the cosine. The source point
            // lies at distance len from the centre, at angle a.
            const float sx = j.cx - len * MP_SharedLUT[i];
            const float sy = j.cy + len * MP_SharedLUT[(i + 16384) & 0xFFFF];
            float r, g, b;
            if (j.seamless) {
                // Wrapping gives every position a source pixel, so no pixel turns black here.
                mp_sampler::seamlessUnit3(sx, sy, j.width, j.height, j.src, &r, &g, &b);
            } else if (sx >= 0.0f && sx < float(j.width) && sy >= 0.0f && sy < float(j.height)) {
                mp_sampler::bilinearUnit3(sx, sy, j.width, j.height, j.src, &r, &g, &b);
            } else {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            out[0] = store(r);
            out[1] = store(g);
            out[2] = store(b);
        }
    }
}
} // namespace

int MP_MT_RotateZoomRGB48(int width, int height, const uint16_t* src, uint16_t* dst, float angle, float twist,
                          float zoom, float centerX, float centerY, int seamless)
{
    if (!src || !dst)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return MP_OUTOFMEMORY;
    // The whole result goes to a separate buffer first because src and dst may be the same and
    // every row reads arbitrary source pixels.
    uint16_t* temp = static_cast<uint16_t*>(std::malloc(bytes));
    if (!temp)
        return MP_OUTOFMEMORY;

    TaskFuncParams task;
    // The sine table must be complete before any row is transformed.
    MP_MT_RunSinglePass(MP_calcSinTableSlice, &task, MP_LUT_SIZE, MP_UI_GetThreadCount());

    const float z = zoom + 1.0f;
    // With angle 0.5 and twist 0.5, angle becomes -pi/2 and twist 0. Then sx = cx + len cos(theta)
    // and sy = cy + len sin(theta), which is the pixel itself scaled by 0.9995 / (zoom + 1).
    RotateJob job{width,
                  height,
                  src,
                  temp,
                  (angle - 0.75f) * 2.0f * 3.1415927f,
                  ((1.0f - twist) - 0.5f) * 0.01f,
                  (1.0f / z) * 0.9995f,
                  centerX * float(width),
                  centerY * float(height),
                  seamless != 0};
    const int result = MP_RunRowPasses<RotateJob, rotateRows>(job, height);
    // An aborted transform leaves the target as it was.
    if (result == MP_SUCCESS)
        std::memcpy(dst, temp, bytes);
    std::free(temp);
    return result;
}
