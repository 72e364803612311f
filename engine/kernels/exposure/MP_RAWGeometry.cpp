// The RAW geometry: every output pixel is mapped through lens distortion,
// perspective, rotation and zoom, edge warps, aspect and shift to a source
// position and sampled bilinearly there, or black when it lies outside. The
// automatic zoom finds the smallest zoom that leaves no border pixel empty.
#include "MP_PrePasses.h"

#include "MP_ScratchRGB48.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_SamplerCore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {
// Per-call state of the geometry kernel, filled by prepareGeometry and then read by every band.
// During a pass only borderMisses is written, and each band writes its own slot by band number.
// runGeometryPasses keeps that number below MP_MT_TASKGROUPS.
struct GeometryJob
{
    int width = 0;
    int height = 0;
    const uint16_t* source = nullptr;
    uint16_t* scratch = nullptr;
    bool distortion = false;
    bool pincushion = false; // k > 0.5
    // u, q and f shape the radial scale of the lens distortion. q is u squared, so at (cx, cy) the
    // scale is exactly f.
    float u = 10.0f, q = 100.0f, f = 1.0f;
    float angle = 0.0f;
    float zoom = 1.0f;
    float ad = 0.0f, ac = 0.0f;
    float aspect = 0.0f;
    float shiftX = 0.0f, shiftY = 0.0f;
    float cx = 0.0f, cy = 0.0f, m = 1.0f;
    float e[4]{};
    std::array<int, MP_MT_TASKGROUPS> borderMisses{};
};

struct SourcePoint
{
    float x;
    float y;
};

void applyEdgeWarps(const GeometryJob& j, float w, float h, float& x, float& y)
{
    const float e0 = j.e[0], e1 = j.e[1], e2 = j.e[2], e3 = j.e[3];
    if (e0 < 0.0f) {
        y = (2.0f / (2.0f - y / h) - 1.0f) * (-e0) * h + (1.0f + e0) * y;
        const float S = (1.0f - y / h) * w * 0.25f * (-e0);
        x = S + (w - 2.0f * S) * x / w;
    } else if (e0 > 0.0f) {
        y = (1.0f - (2.0f / (y / h + 1.0f) - 1.0f)) * e0 * h + (1.0f - e0) * y;
        const float S = w * 0.25f * e0 * y / h;
        x = S + (w - 2.0f * S) * x / w;
    }
    if (e1 < 0.0f) {
        x = (2.0f / (2.0f - x / w) - 1.0f) * (-e1) * w + (1.0f + e1) * x;
        const float S = (1.0f - x / w) * h * 0.25f * (-e1);
        y = S + (h - 2.0f * S) * y / h;
    } else if (e1 > 0.0f) {
        x = (1.0f - (2.0f / (x / w + 1.0f) - 1.0f)) * e1 * w + (1.0f - e1) * x;
        const float S = h * 0.25f * e1 * x / w;
        y = S + (h - 2.0f * S) * y / h;
    }
    if (e2 < 0.0f)
        y = h - (1.0f + e2 * 0.5f) * (h - y);
    else if (e2 > 0.0f)
        y *= 1.0f - e2 * 0.5f;
    if (e3 < 0.0f)
        x = w - (1.0f + e3 * 0.5f) * (w - x);
    else if (e3 > 0.0f)
        x *= 1.0f - e3 * 0.5f;
}

SourcePoint mapGeometry(const GeometryJob& j, float zoom, float x, float y)
{
    const float w = float(j.width), h = float(j.height);
    // The distortion scale depends on the distance from (cx, cy), measured in units of the shorter
    // side, but it is applied around the image middle. Pincushion makes the scale shrink with
    // distance (u / N); barrel makes it grow (N / u).
    if (j.distortion) {
        const float L = (y - j.cy) * j.m, M = (x - j.cx) * j.m;
        const float N = std::sqrt(L * L + j.q + M * M);
        const float s = (j.pincushion ? j.u / N : N / j.u) * j.f;
        x = (x - w * 0.5f) * s + w * 0.5f;
        y = (y - h * 0.5f) * s + h * 0.5f;
    }
    // Q is taken from the x that P has already moved, so the two perspective terms are coupled. A
    // log argument at or below zero gives a non-finite position, which insideSource rejects.
    const float P = std::log(j.ad * (y - j.cy) / h + 1.0f);
    x -= (x - j.cx) * P;
    const float Q = std::log(j.ac * (x - j.cx) / w + 1.0f);
    y -= (y - j.cy) * P;
    y -= (y - j.cy) * Q;
    x -= (x - j.cx) * Q;
    // At the neutral angle 1.5 pi (p[3][0] = 0.5), the cos and sin lines turn the point back onto
    // its own direction, so only the radius changes. The radius is scaled by 0.9995 / zoom, so a
    // zoom above 1 samples nearer the centre and magnifies.
    const float r = std::sqrt((y - j.cy) * (y - j.cy) + (x - j.cx) * (x - j.cx)) * 0.9995f / zoom;
    const float theta = std::atan2(y - j.cy, x - j.cx) + j.angle;
    y = std::cos(theta) * r + j.cy;
    x = j.cx - std::sin(theta) * r;
    applyEdgeWarps(j, w, h, x, y);
    // aspect divides the x offset and multiplies the y offset by aspect + 1, which ranges
    // 0.8..1.2. shift then moves the point by up to 0.2 of the image size.
    return {(x - j.cx) / (j.aspect + 1.0f) + j.cx - w * j.shiftX, (y - j.cy) * (j.aspect + 1.0f) + j.cy - h * j.shiftY};
}

// Non-finite positions (a damaged record) fail every comparison: outside.
inline bool insideSource(const GeometryJob& j, SourcePoint p)
{
    // The upper bounds stop one short of the last column and row, so the integer part plus one is
    // still inside the image.
    return p.x >= 0.0f && p.x < float(j.width - 1) && p.y >= 0.0f && p.y < float(j.height - 1);
}

inline uint16_t geometryStore(float v) { return uint16_t(v * 65535.0f); }

void geometryRows(TaskFuncParams t)
{
    const auto& j = *static_cast<const GeometryJob*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y) {
        // Scratch rows hold width x 3 uint16 values, the same layout as the source.
        uint16_t* o = j.scratch + size_t(y) * size_t(j.width) * 3;
        for (int x = 0; x < j.width; ++x, o += 3) {
            const SourcePoint p = mapGeometry(j, j.zoom, float(x), float(y));
            if (!insideSource(j, p)) {
                o[0] = o[1] = o[2] = 0;
                continue;
            }
            float r, g, b;
            mp_sampler::bilinearUnit3(p.x, p.y, j.width, j.height, j.source, &r, &g, &b);
            o[0] = geometryStore(r);
            o[1] = geometryStore(g);
            o[2] = geometryStore(b);
        }
    }
}

// Counts the uncovered border pixels of the band's rows at the trial zoom
// (handed over in buffer1), stopping after the first row that has one.
void borderRows(TaskFuncParams t)
{
    auto& j = *static_cast<GeometryJob*>(t.context);
    const float zoom = *t.buffer1;
    int misses = 0;
    // Only the first and last rows are walked in full; every other row tests just x = 0 and x =
    // width - 1 (step 1 when width is 1). Stopping early is enough because the search only asks
    // whether any miss exists.
    for (int y = t.ystart; y < t.yend && misses == 0; ++y) {
        const bool fullRow = y == 0 || y == j.height - 1;
        const int step = fullRow ? 1 : std::max(1, j.width - 1);
        for (int x = 0; x < j.width; x += step)
            if (!insideSource(j, mapGeometry(j, zoom, float(x), float(y))))
                ++misses;
    }
    j.borderMisses[size_t(t.band)] = misses;
}

// The geometry's band plan: at most 64 bands a pass. Runs the passes, stops
// early when `stop` says so after a pass, and calls `afterPass` with the rows
// done. Returns MP_ABORTED when the abort flag stopped it.
template <typename Stop, typename AfterPass>
int runGeometryPasses(MP_TaskFunc worker, TaskFuncParams task, int height, Stop stop, AfterPass afterPass)
{
    // ystart carries over between passes, so each pass continues where the last one ended. Bands
    // left empty after clipping to height are skipped. Waiting after each pass makes the row count
    // given to afterPass, and the band counts seen by stop, complete.
    const int threads = std::max(1, MP_UI_GetThreadCount());
    const int bands = std::min(MP_MT_BandCount(threads), MP_MT_TASKGROUPS);
    const int passes = MP_MT_PassCount(height, threads);
    task.ystart = 0;
    task.bandcount = bands;
    for (int k = 0; k < passes; ++k) {
        for (int l = 1; l <= bands; ++l) {
            const int end = std::min(height, MP_MT_BandEnd(k, l, bands, passes, height));
            task.band = l - 1;
            task.yend = end;
            if (end > task.ystart) {
                MP_MT_RunTask(worker, &task);
                task.ystart = end;
            }
        }
        MP_MT_WaitAll();
        if (MP_UI_GetAbort())
            return MP_ABORTED;
        afterPass(task.ystart);
        if (stop())
            break;
    }
    return MP_SUCCESS;
}

float searchAutomaticZoom(GeometryJob& j, const MP_Params* params)
{
    // A halving search over the zoom. A covered trial records A and steps down; an uncovered one
    // steps up, and each step is half the last. Trace: 5.01 covered goes to 0.01; 0.01 uncovered
    // goes to 2.51; 2.51 covered goes to 1.26; and so on for 20 trials. If no trial is covered,
    // the result stays 5.01.
    float A = 5.01f, s = 5.0f, best = 5.01f;
    for (int trial = 0; trial < 20; ++trial) {
        j.borderMisses.fill(0);
        TaskFuncParams task;
        task.context = &j;
        task.params = params;
        task.buffer1 = &A;
        const auto misses = [&j] {
            int n = 0;
            for (int v : j.borderMisses)
                n += v;
            return n;
        };
        // The stop test ends the passes as soon as any band has reported a miss.
        runGeometryPasses(borderRows, task, j.height, [&] { return misses() != 0; }, [](int) {});
        float step = std::fabs(s);
        if (misses() == 0) {
            best = A;
            step = -step;
        }
        A += step;
        s = step * 0.5f;
    }
    return best;
}

void prepareGeometry(GeometryJob& j, const MP_Params& p)
{
    // k = 0.5 switches distortion off; otherwise spread = 2 |k - 0.5|. Example k = 0.75: spread
    // 0.5, t about 8.71, u about 1.29, v = 1 / 1.025, and since this is pincushion, f = 1.025.
    const float k = p.p[0][0];
    const float spread = 2.0f * std::fabs(k - 0.5f);
    const float t = 9.5f * std::pow(spread, 0.125f);
    j.distortion = k != 0.5f;
    j.pincushion = k > 0.5f;
    j.u = 10.0f - std::fabs(t);
    j.q = j.u * j.u;
    const float v = 1.0f / (0.4f * std::pow(spread, 4.0f) + 1.0f);
    j.f = j.pincushion ? 1.0f / v : v;
    // p[3][0] over 0..1 swings the angle by up to 20 degrees either side of 1.5 pi.
    j.angle = (0.75f - (p.p[3][0] - 0.5f) / 9.0f) * 2.0f * 3.14159265f;
    j.zoom = p.p[4][0] + 1.0f;
    j.ad = p.p[1][0] - 0.5f;
    j.ac = p.p[2][0] - 0.5f;
    j.aspect = (p.p[5][0] - 0.5f) * 2.0f * 0.2f;
    j.shiftX = (p.p[6][0] - 0.5f) * 2.0f * 0.2f;
    j.shiftY = (p.p[6][1] - 0.5f) * 2.0f * 0.2f;
    j.cx = p.p[7][0] * float(j.width);
    j.cy = p.p[7][1] * float(j.height);
    j.m = 1.0f / float(std::min(j.width, j.height));
    // p[9][i] = 0.5 gives e = 0, no warp; p[9][i] = 0 and 1 give 1 and -1.
    for (int i = 0; i < 4; ++i)
        j.e[i] = (0.5f - p.p[9][i]) * 2.0f;
}
} // namespace

int MP_calcPixelRAWGeometry(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            const MP_Params* params)
{
    return MP_runThroughScratchRGB48(width, height, source, destination, params, [&](uint16_t* scratch) {
        GeometryJob j;
        j.width = width;
        j.height = height;
        j.source = source;
        j.scratch = scratch;
        prepareGeometry(j, *params);
        const float automatic = params->p[8][0];
        // The automatic zoom needs a finite p[8][0] with magnitude at least 1. The zoom found
        // replaces the 1 in p[4][0] + 1.
        if (std::isfinite(automatic) && std::fabs(automatic) >= 1.0f)
            j.zoom = params->p[4][0] + searchAutomaticZoom(j, params);
        TaskFuncParams task;
        task.context = &j;
        task.params = params;
        // Progress is reported after each pass as rows done / height.
        return runGeometryPasses(geometryRows, task, height, [] { return false; }, [height](int done) {
            MP_ReportKernelProgress(float(done) / float(height));
        });
    });
}
