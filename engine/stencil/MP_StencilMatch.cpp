#include "MP_Stencil.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_SharedSettings.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_Resample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace mp_stencil_match {

// The column interleave is fixed, so the choice among equal candidates is the
// same on every machine whatever its thread count.
constexpr int kMatchBands = 64;
constexpr int kMaxRings = 32;
constexpr float kTwoPi = 6.2831853f;

struct RingSample
{
    int dx0 = 0, dy0 = 0;          // ring 0 (outermost) offset
    int inner[kMaxRings - 1] = {}; // rings 1.. as index differences from ring 0
};

struct MatchJob
{
    const uint16_t* image = nullptr; // the search image
    const uint8_t* mask = nullptr;   // 1 = no source centre here
    int w = 0, h = 0;
    int tx = 0, ty = 0; // target centre in search-image pixels
    int e = 0;          // the circle's reach in pixels
    int rings = 0;
    float samplesFloat = 0.0f;
    std::vector<RingSample> samples;
    // Per search, computed once: each pixel's colour direction, and the
    // target's ring points (colour and direction) by sample and ring.
    std::vector<uint32_t> directions;
    struct TargetPoint
    {
        int r, g, b;
        uint32_t direction;
    };
    std::vector<TargetPoint> targetPoints; // samples x rings
    std::vector<uint8_t> targetInside;     // by sample: its ring-0 point lies in the image
    int reach0 = 0;                        // largest ring-0 offset in either direction
    // Results by band: best x, y (fractions, negative when none) and mean error.
    float bestX[kMatchBands] = {};
    float bestY[kMatchBands] = {};
    float meanError[kMatchBands] = {};
};

uint32_t DirectionOf(const uint16_t* p)
{
    return uint32_t(MP_ColorDirectionTable[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)]);
}

int DirectionError(uint32_t a, uint32_t b)
{
    return std::abs(int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF)) +
           std::abs(int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF)) + std::abs(int(a & 0xFF) - int(b & 0xFF));
}

void BuildRings(MatchJob& job, float rp)
{
    const int t = job.rings;
    const float o = std::max(1.0f, MP_StencilSearch.fDensity * kTwoPi * rp);
    job.samplesFloat = o;
    const int count = int(o);
    job.samples.assign(size_t(count), RingSample());
    for (int k = 0; k < count; ++k) {
        const float theta = float(k) / o * kTwoPi;
        RingSample& sample = job.samples[size_t(k)];
        for (int j = 0; j < t; ++j) {
            const float a = MP_StencilSearch.fOuter * rp * float(t - j - 1) / float(t - 1) +
                            MP_StencilSearch.fInner * rp * float(j) / float(t - 1);
            const int dx = int(a * std::sin(theta));
            const int dy = int(a * std::cos(theta));
            if (j == 0) {
                sample.dx0 = dx;
                sample.dy0 = dy;
            } else {
                sample.inner[j - 1] = ((dy - sample.dy0) * job.w + (dx - sample.dx0)) * 3;
            }
        }
    }
}

bool InSearchImage(const MatchJob& job, int x, int y)
{
    return x >= 0 && y >= 0 && x < job.w && y < job.h;
}

// The same point error as PointError, against a prepared target point.
int PreparedPointError(const MatchJob::TargetPoint& p, const uint16_t* q, uint32_t qDirection)
{
    return std::abs(p.r - int(q[0])) + std::abs(p.g - int(q[1])) + std::abs(p.b - int(q[2])) +
           256 * DirectionError(p.direction, qDirection);
}

void PrepareTarget(MatchJob& job)
{
    const int t = job.rings;
    const size_t n = job.samples.size();
    job.targetPoints.assign(n * size_t(t), MatchJob::TargetPoint{0, 0, 0, 0});
    job.targetInside.assign(n, 0);
    job.reach0 = 0;
    for (size_t k = 0; k < n; ++k) {
        const RingSample& s = job.samples[k];
        job.reach0 = std::max({job.reach0, std::abs(s.dx0), std::abs(s.dy0)});
        const int ax = job.tx + s.dx0, ay = job.ty + s.dy0;
        if (!InSearchImage(job, ax, ay))
            continue;
        job.targetInside[k] = 1;
        const size_t pixel = size_t(ay) * size_t(job.w) + size_t(ax);
        for (int j = 0; j < t; ++j) {
            const std::ptrdiff_t offset = j == 0 ? 0 : s.inner[j - 1] / 3;
            const uint16_t* p = job.image + (std::ptrdiff_t(pixel) + offset) * 3;
            job.targetPoints[k * size_t(t) + size_t(j)] = {p[0], p[1], p[2],
                                                           job.directions[size_t(std::ptrdiff_t(pixel) + offset)]};
        }
    }
}

void DirectionRows(const MatchJob& job, int first, int end)
{
    auto& directions = const_cast<std::vector<uint32_t>&>(job.directions);
    for (int y = first; y < end; ++y)
        for (int x = 0; x < job.w; ++x) {
            const size_t pixel = size_t(y) * size_t(job.w) + size_t(x);
            directions[pixel] = DirectionOf(job.image + pixel * 3);
        }
}

void MatchBand(TaskFuncParams task)
{
    MatchJob& job = *static_cast<MatchJob*>(task.context);
    const int band = task.band;
    const int t = job.rings;
    const size_t n = job.samples.size();
    float bound = float(t) * job.samplesFloat * 3.0f * 65535.0f;
    int bestX = -1, bestY = -1, bestPoints = 0;
    for (int y = job.e; y + job.e < job.h; ++y) {
        const bool rowInside = y - job.reach0 >= 0 && y + job.reach0 < job.h;
        for (int x = band; x < job.w; x += kMatchBands) {
            if (x - job.e < 0 || x + job.e >= job.w || job.mask[size_t(y) * size_t(job.w) + size_t(x)])
                continue;
            // Away from the borders every ring-0 point of the candidate lies
            // in the image and needs no check.
            const bool inside = rowInside && x - job.reach0 >= 0 && x + job.reach0 < job.w;
            float sum = 0.0f;
            int points = 0;
            bool abandoned = false;
            for (size_t k = 0; k < n; ++k) {
                const RingSample& s = job.samples[k];
                const int bx = x + s.dx0, by = y + s.dy0;
                if (!job.targetInside[k] || (!inside && !InSearchImage(job, bx, by)))
                    continue;
                const std::ptrdiff_t pixel = std::ptrdiff_t(by) * job.w + bx;
                const MatchJob::TargetPoint* p = &job.targetPoints[k * size_t(t)];
                int error = PreparedPointError(p[0], job.image + pixel * 3, job.directions[size_t(pixel)]);
                for (int j = 1; j < t; ++j) {
                    const std::ptrdiff_t q = pixel + s.inner[j - 1] / 3;
                    error += PreparedPointError(p[j], job.image + q * 3, job.directions[size_t(q)]);
                }
                points += t;
                sum += float(error);
                if (sum >= bound) {
                    abandoned = true;
                    break;
                }
            }
            if (!abandoned && sum < bound) {
                bound = sum;
                bestX = x;
                bestY = y;
                bestPoints = points;
            }
        }
    }
    job.bestX[band] = bestX < 0 ? -1.0f : float(bestX) / float(job.w);
    job.bestY[band] = bestY < 0 ? -1.0f : float(bestY) / float(job.h);
    job.meanError[band] = bestPoints > 0 ? bound / 65535.0f / 3.0f / float(bestPoints) : bound;
}

struct FreeBuffer
{
    void operator()(void* p) const { std::free(p); }
};

int NoMatch(float* outX, float* outY, int code)
{
    *outX = -1.0f;
    *outY = -1.0f;
    return code;
}

} // namespace mp_stencil_match

int MP_StencilFindBestMatch(float scale, int count, int index, const float* targetX, const float* targetY,
                            const float* radius, int width, int height, const uint16_t* image, float* outX, float* outY)
{
    using namespace mp_stencil_match;
    const double stamp = MP_GetTimeStamp();
    if (!targetX || !targetY || !radius || !outX || !outY || !image)
        return MP_ZEROPOINTER;
    if (index < 0 || index >= count || width <= 0 || height <= 0)
        return NoMatch(outX, outY, MP_NOMATCH);
    if (!(targetX[index] >= 0.0f && targetX[index] <= 1.0f && targetY[index] >= 0.0f && targetY[index] <= 1.0f))
        return NoMatch(outX, outY, MP_NOMATCH);
    // A search asked for while a stop is pending would start no band.
    if (MP_UI_GetAbort())
        return NoMatch(outX, outY, MP_NOMATCH);

    float ws = float(width), hs = float(height);
    if (scale < 1.0f) {
        const float limit = (0.1f + 0.9f * scale) * float(width) * float(height);
        while (ws * hs > limit) {
            ws *= 0.99f;
            hs *= 0.99f;
        }
    }
    MatchJob job;
    job.w = std::max(1, int(ws));
    job.h = std::max(1, int(hs));
    const size_t pixels = size_t(job.w) * size_t(job.h);
    std::unique_ptr<uint16_t, FreeBuffer> search(static_cast<uint16_t*>(std::malloc(pixels * 6)));
    std::unique_ptr<uint8_t, FreeBuffer> mask(static_cast<uint8_t*>(std::calloc(pixels, 1)));
    if (!search || !mask)
        return NoMatch(outX, outY, MP_OUTOFMEMORY);
    if (scale < 1.0f)
        MP_MT_CropAndScaleRGB48(float(job.w), float(job.h), float(job.w), float(width), float(height), 0.0f, 0.0f,
                                float(width), float(height), image, search.get());
    else
        std::memcpy(search.get(), image, pixels * 6);

    const float fullPixel = 1.0f / float(std::min(width, height));
    for (int i = 0; i < count; ++i)
        MP_StencilMarkCircle(targetX[i], targetY[i], radius[i] + radius[index] + fullPixel, job.w, job.h, mask.get());

    job.image = search.get();
    job.mask = mask.get();
    job.tx = int(float(job.w) * targetX[index]);
    job.ty = int(float(job.h) * targetY[index]);
    const float rp = radius[index] * float(std::min(job.w, job.h));
    job.e = int(rp);
    job.rings = std::clamp(MP_StencilSearch.iRings, 2, kMaxRings);
    BuildRings(job, rp);
    job.directions.resize(pixels);
    MP_RunViewBands<MatchJob, DirectionRows>(job, 0, job.h, MP_UI_GetThreadCount());
    PrepareTarget(job);

    for (int k = 0; k < kMatchBands; ++k) {
        TaskFuncParams task;
        task.context = &job;
        task.band = k;
        task.bandcount = kMatchBands;
        job.bestX[k] = job.bestY[k] = -1.0f;
        MP_MT_RunTask(MatchBand, &task);
    }
    MP_MT_WaitAll();
    // A stop that arrived meanwhile may have kept bands from running.
    if (MP_UI_GetAbort())
        return NoMatch(outX, outY, MP_NOMATCH);

    int chosen = -1;
    for (int k = 0; k < kMatchBands; ++k)
        if (job.bestX[k] >= 0.0f && job.bestY[k] >= 0.0f && (chosen < 0 || job.meanError[k] < job.meanError[chosen]))
            chosen = k;
    const float error = chosen >= 0 ? job.meanError[chosen] : 0.0f;
    if (MP_UI_GetVerbose())
        std::printf("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n", MP_GetElapsedMs(stamp),
                    double(radius[index]), double(error), MP_StencilSearch.iRings);
    if (chosen < 0)
        return NoMatch(outX, outY, MP_NOMATCH);
    *outX = job.bestX[chosen];
    *outY = job.bestY[chosen];
    return MP_SUCCESS;
}
