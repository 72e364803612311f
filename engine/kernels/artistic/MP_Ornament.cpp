// The ornament: rays of overlapping discs winding away from the corners along
// sums of sines, mirrored into all four corners and drawn again with rows and
// columns exchanged, into a coverage plane through which a colour is painted.
// The ray steps run in a fixed plan of 16 bands per pass, so the picture does
// not depend on the thread count, and every plane update is an atomic maximum.
#include "MP_ArtFrame.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

using mp_artistic::KernelJobContext;

// File-level state shared by the ray tasks and the colour pass. The driver resets and refills it
// on every call.
KernelJobContext ornamentContext;
TaskFuncParams ornamentTask;

// Capacity of the radius and pull tables. The step count is capped to it.
constexpr int ORNAMENT_TABLE = 100000;
// Bands per quarter of the steps. The split depends only on the step count, so the same discs are
// stamped for any thread count.
constexpr int ORNAMENT_STEP_BANDS = 16;
constexpr float ORNAMENT_PI = 3.14159265f;
// Scales the step index both into the sine frequencies and into the slow horizontal drift term s *
// K.
constexpr float ORNAMENT_K = 0.00002f;

enum OrnamentValue { OrnF1, OrnF2, OrnF3, OrnF4, OrnF5, OrnF6, OrnExtent, OrnRays, OrnColourR, OrnColourG, OrnColourB };
enum OrnamentPointer { OrnPlane, OrnRadiusTable, OrnPullTable };

inline void raiseTo(uint16_t* plane, size_t at, uint16_t v) { mp_artistic::raiseAtomic(plane[at], v); }

inline uint16_t planeAt(uint16_t* plane, size_t at)
{
    // A relaxed atomic load lets this pre-check read cells that other tasks are raising. It only
    // skips work; the atomic raises decide the stored value.
    return std::atomic_ref<uint16_t>(plane[at]).load(std::memory_order_relaxed);
}

// One disc of radius r at (X, Y), written as maxima over whole mirror sets,
// and again with rows and columns exchanged.
void ornamentDisc(const KernelJobContext& c, float X, float Y, float r)
{
    uint16_t* plane = static_cast<uint16_t*>(c.pointers[OrnPlane]);
    const int w = c.width, h = c.height;
    // sc maps a squared distance in 0..r² onto the 65536-entry falloff table. Example: r = 10
    // gives sc = 655.35, and d2 = 50 reads entry 32767. The table falls from 65535 at the centre
    // towards 0 at the rim.
    const float sc = 65535.0f / (r * r);
    const int Rr = int(r + 0.5f);
    auto at = [w](int x, int y) { return size_t(y) * size_t(w) + size_t(x); };
    for (int y = std::max(0, int(Y) - Rr); y <= int(Y) + Rr; ++y) {
        const float dy2 = (float(y) - Y) * (float(y) - Y);
        // The negated test also rejects r = 0. That case makes sc infinite but never reaches the
        // table, so the zero radius at the first step stamps nothing.
        if (!(dy2 < r * r))
            continue;
        for (int x = std::max(0, int(X) - Rr); x <= int(X) + Rr; ++x) {
            const float d2 = (float(x) - X) * (float(x) - X) + dy2;
            if (!(d2 < r * r))
                continue;
            const uint16_t v = uint16_t(MP_SharedIntTable[std::min(int(d2 * sc), 65535)]);
            // The loop bounds are clamped only below, so the far edges are tested here. Only the
            // direct position is pre-checked; its three mirrors are raised unconditionally, and
            // the atomic maximum keeps the larger value.
            if (x < w && y < h && planeAt(plane, at(x, y)) < v) {
                raiseTo(plane, at(x, y), v);
                raiseTo(plane, at(w - 1 - x, y), v);
                raiseTo(plane, at(x, h - 1 - y), v);
                raiseTo(plane, at(w - 1 - x, h - 1 - y), v);
            }
            // The transposed copy swaps x and y and needs x < h and y < w. This is what draws the
            // rays along the other axis as well.
            if (x < h && y < w && planeAt(plane, at(y, x)) < v) {
                raiseTo(plane, at(y, x), v);
                raiseTo(plane, at(w - 1 - y, x), v);
                raiseTo(plane, at(y, h - 1 - x), v);
                raiseTo(plane, at(w - 1 - y, h - 1 - x), v);
            }
        }
    }
}

// The rays over the steps [ystart, yend); each band starts from a far-away
// last position, so its first step always stamps.
void ornamentRays(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    const float* A = static_cast<const float*>(c.pointers[OrnRadiusTable]);
    const float* B = static_cast<const float*>(c.pointers[OrnPullTable]);
    const float R = c.values[OrnRays];
    const float E = c.values[OrnExtent];
    const float wf = float(c.width), hf = float(c.height);
    // Each ray differs only through its index i: q runs over 0..1, f raises its frequencies with
    // i, and g widens its reach from 0.5 to 1.5 times the extent.
    for (int i = 0; i < int(R); ++i) {
        const float q = float(i) / R;
        const float f = (float(i) * 0.5f + 1.9f) * q + 1.0f;
        const float g = (q + 0.5f) * E;
        float w[6];
        for (int j = 0; j < 6; ++j)
            w[j] = f * c.values[OrnF1 + j] * ORNAMENT_K * ORNAMENT_PI;
        float lastX = -1e8f, lastY = -1e8f;
        for (int step = t.ystart; step < t.yend; ++step) {
            const float s = float(step);
            // X and Y are sine sums in image fractions scaled by the frame size. Y is further
            // multiplied by the pull table, which draws later steps towards the top edge.
            const float X = (0.4f * sinf(s * w[0]) + s * ORNAMENT_K + 0.2f * sinf(s * w[2]) + 0.1f * sinf(s * w[4]))
                            * (g * 0.5f) * wf;
            const float Y = (0.2f * sinf(s * w[3]) + 0.4f * sinf(s * w[1]) + 0.1f * sinf(s * w[5])) * (g * 0.25f)
                            * B[step] * hf;
            // A step whose centre moved no more than half a pixel on both axes since the last
            // stamped disc is skipped.
            if (!(std::fabs(X - lastX) > 0.5f || std::fabs(Y - lastY) > 0.5f))
                continue;
            ornamentDisc(c, X, Y, A[step]);
            lastX = X;
            lastY = Y;
        }
    }
}

MP_ART_INLINE int ornamentColumns(const TaskFuncParams& t) { return t.xend; }

void ornamentPlain(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    const uint16_t* plane = static_cast<const uint16_t*>(c.pointers[OrnPlane]);
    const int col[3] = {int(c.values[OrnColourR] * 65535.0f), int(c.values[OrnColourG] * 65535.0f),
                        int(c.values[OrnColourB] * 65535.0f)};
    for (int y = 0; y < c.height; ++y)
        for (int x = t.xstart; x < ornamentColumns(t); ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            // Coverage is reduced to a 14-bit weight, and colour and source mix in fixed point.
            // Example: full coverage gives m = 16383, so a colour of 1 over a black pixel yields
            // (65535 x 16383) >> 14 = 65531.
            const int m = plane[i] >> 2;
            for (int k = 0; k < 3; ++k)
                c.target[i * 3 + k] = uint16_t((col[k] * m + int(c.source[i * 3 + k]) * (16384 - m)) >> 14);
        }
}

void ornamentBlend(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    const uint16_t* plane = static_cast<const uint16_t*>(c.pointers[OrnPlane]);
    const float colour[3] = {c.values[OrnColourR], c.values[OrnColourG], c.values[OrnColourB]};
    for (int y = 0; y < c.height; ++y) {
        const MP_GeometryRow lists = mp_artistic::maskRow(c, y);
        for (int x = t.xstart; x < ornamentColumns(t); ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            const uint16_t* src = c.source + i * 3;
            mp_artistic::blendStep(c, lists, x, src, c.target + i * 3, [&](float E[3]) {
                // Coverage in 0..1 mixes the source with the chosen colour. The blend step then
                // applies mode, opacity and masks.
                const float v = float(plane[i]) * MP_INV65535;
                for (int k = 0; k < 3; ++k)
                    E[k] = (1.0f - v) * (float(src[k]) * MP_INV65535) + v * colour[k];
            });
        }
    }
}

// The colour pass over column bands cut as the frame cuts rows.
void ornamentColourPass(MP_TaskFunc worker, int width, int height)
{
    const int threads = MP_UI_GetThreadCount();
    const int passes = MP_MT_PassCount(height, threads);
    const int bands = MP_MT_BandCount(threads);
    int first = 0;
    for (int k = 0; k < passes; ++k) {
        // Bands within a pass cover disjoint column ranges. The max keeps a band from starting
        // before the previous one ended.
        for (int l = 1; l <= bands; ++l) {
            const int end = MP_MT_BandEnd(k, l, bands, passes, width);
            ornamentTask.xstart = first;
            ornamentTask.xend = std::max(first, end);
            ornamentTask.ystart = 0;
            ornamentTask.yend = height;
            MP_MT_RunTask(worker, &ornamentTask);
            first = std::max(first, end);
        }
        // Each pass is finished before the next starts.
        MP_MT_WaitAll();
    }
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelOrnament)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    int started = MP_SUCCESS;
    if (!mp_artistic::callStarts(width, height, source, destination, params, &started))
        return started;
    const MP_Params& p = *params;
    uint16_t* plane = static_cast<uint16_t*>(MP_GetBuffer(uint64_t(width) * uint64_t(height) * 2));
    // The tables are allocated only after the plane is obtained, so a single check on B covers all
    // three.
    std::unique_ptr<float[]> A(plane ? new (std::nothrow) float[ORNAMENT_TABLE] : nullptr);
    std::unique_ptr<float[]> B(A ? new (std::nothrow) float[ORNAMENT_TABLE] : nullptr);
    if (!B)
        return MP_OUTOFMEMORY;

    // The fixed seed is stepped n + 1 times, each new seed built from two 15-bit draws. The
    // seventh slider therefore selects a reproducible random state. Example: 0.0003 gives n = 3
    // and four reseeds.
    MP_SetRandomSeed(2271560481u);
    const int n = int(p.p[6][0] * 10000.0f);
    for (int i = 0; n >= 0 && i <= n; ++i) {
        const uint32_t a = uint32_t(MP_Random() & 0x7fff), b = uint32_t(MP_Random() & 0x7fff);
        MP_SetRandomSeed((a << 16) + b);
    }

    mp_artistic::BlendChoice choice;
    int r = mp_artistic::decideBlend(width, height, 8, 9, p, choice);
    if (r != MP_SUCCESS)
        return r;
    // The plane is cleared only after the blend decision succeeded. Zero coverage leaves the
    // source colour unchanged in both colour passes.
    std::memset(plane, 0, size_t(width) * size_t(height) * 2);

    KernelJobContext& c = ornamentContext;
    c = KernelJobContext{};
    c.width = width;
    c.height = height;
    c.opacity = choice.opacity;
    c.mode = choice.mode;
    c.masks = choice.masks;
    c.params = params;
    c.source = source;
    c.target = destination;
    // F runs from 0.1 to 4.1. The six frequencies are drawn as [0.25, 1.0] x F for the first pair,
    // [0.5, 2.0] x F for the second and [1, 3] x F for the third.
    const float F = (p.p[4][0] * 2.0f + 0.05f) * 2.0f;
    const float spread[6][2] = {{0.75f, 0.25f}, {0.75f, 0.25f}, {1.5f, 0.5f}, {1.5f, 0.5f}, {2.0f, 1.0f}, {2.0f, 1.0f}};
    for (int j = 0; j < 6; ++j)
        c.values[OrnF1 + j] = (float(MP_Random() & 0x7fff) / 32767.0f * spread[j][0] + spread[j][1]) * F;
    c.values[OrnExtent] = p.p[2][0] * 1.5f;
    // int(R) gives 1 to 40 rays for a slider between 0 and 1.
    c.values[OrnRays] = p.p[3][0] * 39.0f + 1.1f;
    c.values[OrnColourR] = p.p[7][2];
    c.values[OrnColourG] = p.p[7][3];
    c.values[OrnColourB] = p.p[7][4];

    // L grows with both length and extent. Example: 0.5 and 0.5 give 0.5 x 50000 x 0.75 + 1 =
    // 18751 steps.
    const float L = p.p[0][0] * 50000.0f * (p.p[2][0] * 1.5f) + 1.0f;
    // Damaged sliders could ask for more steps than the tables hold.
    const int steps = L >= float(ORNAMENT_TABLE) ? ORNAMENT_TABLE : std::max(0, int(L));
    const float discScale = (p.p[1][0] * 49.0f + 1.0f) * p.previewscalingfactor;
    const float pull = p.p[5][0];
    for (int t = 0; t < steps; ++t) {
        const float q = float(t) * (1.0f / L);
        // The disc radius is zero at both ends of the path and reaches discScale at the middle
        // step (q = 0.5). discScale is 1 to 50 pixels times the preview scaling.
        A[t] = sqrtf(std::max(0.0f, sinf(q * ORNAMENT_PI))) * discScale;
        // The pull factor starts at 1 and falls towards 1 - pull at the last step. With pull 0 it
        // stays 1 throughout.
        B[t] = (1.0f - powf(q, 0.25f)) * pull + (1.0f - pull);
    }
    // The shared table is refilled with the disc falloff on every call, before any ray task reads
    // it.
    for (int i = 0; i < MP_LUT_SIZE; ++i)
        MP_SharedIntTable[i] = int(sqrtf(1.0f - sqrtf(float(i) * (1.0f / 65535.0f))) * 65535.0f);
    c.pointers[OrnPlane] = plane;
    c.pointers[OrnRadiusTable] = A.get();
    c.pointers[OrnPullTable] = B.get();
    ornamentTask = TaskFuncParams{};
    ornamentTask.params = params;
    ornamentTask.context = &c;

    // Four quarters of 16 bands each, with a wait after each quarter, so at most 16 ray tasks run
    // together. Example: 18751 steps make the first band cover steps 0 to 291.
    const float bands = float(ORNAMENT_STEP_BANDS * 4);
    for (int q = 0; q < 4; ++q) {
        const float from = float(q) * 0.25f * float(steps);
        for (int j = 0; j < ORNAMENT_STEP_BANDS; ++j) {
            ornamentTask.ystart = int(float(j) * float(steps) / bands + from);
            ornamentTask.yend = std::min(steps, int(float(j + 1) * float(steps) / bands + from));
            MP_MT_RunTask(ornamentRays, &ornamentTask);
        }
        MP_MT_WaitAll();
        MP_ReportKernelProgress(float(q + 1) * 0.25f);
    }
    // Abort is checked only between the ray stage and the colour pass, and again once the colour
    // pass ends.
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    ornamentColourPass(choice.blend ? ornamentBlend : ornamentPlain, width, height);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}
