// Rain: slanted light-grey streaks of random place and length, spread over
// the height of the image and wrapping around its edges. Drops are drawn by
// column groups that never share a pixel within a phase, so the picture does
// not depend on the threads.
#include "MP_LightDrawn.h"
#include "MP_LightFrame.h"
#include "MP_LightKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_EffectBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Per-drop arrays for count drops, shared by the draw tasks through the global below. The driver
// sets it before drawing and resets it afterwards.
struct RainJob
{
    int count = 0;      // N
    float slant = 0.0f; // s: columns per row
    const float* x = nullptr;
    const float* strength = nullptr;
    const float* length = nullptr;
    const int32_t* group = nullptr;
    uint16_t* image = nullptr;
};
RainJob rainJob;

} // namespace

namespace mp_light {

// Example: for 1000x800 with slot 0 at 1, d = 1 and the count is 1800*50 = 90000. The length is
// height^0.6 times 0.01..1, and the slant maps slot 2 onto (slot-0.5)*2 columns per row.
RainSettings rainSettings(int width, int height, const MP_Params* params)
{
    RainSettings r;
    const float d = params->p[0][0] * 0.99f + 0.01f;
    r.count = std::clamp(int(std::min(float(width + height) * 50.0f * d, 2.0e9f)), 0, 1 << 30);
    r.length = std::pow(float(height), 0.6f) * (params->p[1][0] * 0.99f + 0.01f);
    r.slant = (params->p[2][0] - 0.5f) * 2.0f;
    return r;
}

int rainGroup(int width, float x, float length)
{
    const int A = int(x) - int(length) - 1, B = int(x) + int(length) + 1;
    const int q = width / 4, half = width / 2;
    if (A >= 0 && B < q)
        return 0;
    if (A >= q && B < 2 * width / 4)
        return 1;
    if (A >= 2 * width / 4 && B < 3 * width / 4)
        return 2;
    if (A >= 3 * width / 4 && B < width)
        return 3;
    if (A >= 0 && B < half)
        return 10;
    if (A >= half && B < width)
        return 11;
    return -1;
}

} // namespace mp_light

// Each task draws only the drops whose group matches its band. The drops are scanned in index
// order, so the result does not depend on timing.
void MP_calcPixelRain_DrawSlice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    const RainJob& r = rainJob;
    const int w = c.width, h = c.height;
    const float rowStep = float(h) / float(r.count);
    for (int v = 0; v < r.count; ++v) {
        if (r.group[v] != task.band)
            continue;
        // Spreads the starting rows evenly over the height by drop index.
        int row = int(float(v) * rowStep) % h;
        const int n = int(r.length[v]);
        float x = r.x[v];
        const float g = r.strength[v] * 16384.0f;
        for (int i = 0; i < n; ++i) {
            const float t = float(i) / r.length[v];
            // The weight ramps from 0 to 1 over the first 80 % of the streak and falls back to 0
            // over the rest. Example: t = 0.9 gives 0.5.
            const float f = t < 0.8f ? t * 1.25f : 1.0f - (t - 0.8f) * 5.0f;
            if (x < 0.0f)
                x += float(w);
            if (x >= float(w))
                x -= float(w);
            int col = int(x);
            const float phi = x - float(col);
            if (col >= w) // a sum that rounded up to the width
                col -= w;
            const int weights[2] = {int((1.0f - phi) * f * g), int(phi * f * g)};
            // The right neighbour of the last column wraps to column 0.
            const int cols[2] = {col, col + 1 < w ? col + 1 : 0};
            uint16_t* line = r.image + size_t(row) * size_t(w) * 3;
            for (int k = 0; k < 2; ++k) {
                uint16_t* p = line + size_t(cols[k]) * 3;
                const int64_t wk = weights[k];
                for (int ch = 0; ch < 3; ++ch)
                    p[ch] = uint16_t((int64_t(p[ch]) * (16384 - wk) + wk * 52428) >> 14);
            }
            // Rows wrap to the top, and x moves by the slant on each row.
            row = row + 1 < h ? row + 1 : 0;
            x += r.slant;
        }
    }
}

int MP_calcPixelRain(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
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
    // Blend settings come from slots 4 and 5.
    if (const int r = mp_light::prepareBlend(c, params, 4, 5, blend); r != MP_SUCCESS)
        return r;
    const mp_light::RainSettings rs = mp_light::rainSettings(width, height, params);
    mp_light::DrawnEffect drawn;
    if (!drawn.acquire(width, height, source, destination, blend))
        return MP_OUTOFMEMORY;
    const size_t n = size_t(rs.count);
    std::unique_ptr<float[]> xs = mp_light::glowAlloc<float>(n), strength = mp_light::glowAlloc<float>(n),
                             length = mp_light::glowAlloc<float>(n);
    std::unique_ptr<int32_t[]> group = mp_light::glowAlloc<int32_t>(n);
    if (!xs || !strength || !length || !group)
        return MP_OUTOFMEMORY;
    drawn.begin();

    // The fixed seed draws the same drops on every run with the same settings and size.
    MP_SetRandomSeed(0x12345678u);
    const float transparency = params->p[3][0];
    for (size_t i = 0; i < n; ++i) {
        const float r1 = float(MP_Random()), r2 = float(MP_Random()), r3 = float(MP_Random());
        xs[i] = r1 * (float(width) / 32768.0f);
        strength[i] = r2 * (1.0f - transparency) * 1.2207031e-05f;
        // The length is 0.5 to 1 times the settings' length, and at least 1.
        length[i] = std::max(1.0f, (r3 / 32768.0f * 0.5f + 0.5f) * rs.length);
        group[i] = mp_light::rainGroup(width, xs[i], length[i]);
    }
    RainJob& job = rainJob;
    job = RainJob();
    job.count = rs.count;
    job.slant = rs.slant;
    job.x = xs.get();
    job.strength = strength.get();
    job.length = length.get();
    job.group = group.get();
    job.image = destination;
    TaskFuncParams& task = file.task;
    // Groups in one phase cover disjoint columns, so they run together. Each phase is waited for
    // before the next starts, and the wrapping group -1 runs alone.
    for (const auto& phase : {std::initializer_list<int>{0, 1, 2, 3}, {10, 11}, {-1}}) {
        for (int g : phase) {
            task.band = g;
            MP_MT_RunTask(MP_calcPixelRain_DrawSlice, &task);
        }
        MP_MT_WaitAll();
    }
    // Clears the global so it holds no pointers to the freed arrays or to destination.
    rainJob = RainJob();
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    if (!blend)
        return MP_SUCCESS;

    // Progress is reported only when the blend succeeds.
    const int r = drawn.blend(MP_calcEffectBlendSlice5b, params, 4);
    if (r == MP_SUCCESS)
        MP_ReportKernelProgress(1.0f);
    return r;
}
