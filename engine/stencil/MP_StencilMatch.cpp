#include "MP_Stencil.h"
#include "MP_StencilMatchJob.h"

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
#include <limits>
#include <memory>
#include <new>

#include <sys/mman.h>

namespace mp_stencil_match {

constexpr float kTwoPi = 6.2831853f;

inline uint32_t DirectionOf(const uint16_t* p)
{
    return uint32_t(MP_ColorDirectionTable[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)]);
}

bool InSearchImage(const MatchJob& job, int x, int y)
{
    return x >= 0 && y >= 0 && x < job.w && y < job.h;
}

// The ring table: o = max(1, density 2 pi rp) angular samples, ring j at
// radius outer rp (t - j - 1)/(t - 1) + inner rp j/(t - 1), offsets truncated
// toward zero. Samples whose target ring-0 point lies outside the image
// compare nothing for any candidate and are left out; the others keep their
// order and get the target's points.
void BuildRings(MatchJob& job, float rp)
{
    const int t = job.rings;
    const float o = std::max(1.0f, MP_StencilSearch.fDensity * kTwoPi * rp);
    job.startBound = float(t) * o * 3.0f * 65535.0f;
    const int count = int(o);
    job.samples.clear();
    job.targetPoints.clear();
    job.reach0 = 0;
    for (int k = 0; k < count; ++k) {
        const float theta = float(k) / o * kTwoPi;
        RingSample sample;
        for (int j = 0; j < t; ++j) {
            const float a = MP_StencilSearch.fOuter * rp * float(t - j - 1) / float(t - 1) +
                            MP_StencilSearch.fInner * rp * float(j) / float(t - 1);
            sample.dx[j] = int(a * std::sin(theta));
            sample.dy[j] = int(a * std::cos(theta));
        }
        if (!InSearchImage(job, job.tx + sample.dx[0], job.ty + sample.dy[0]))
            continue;
        job.samples.push_back(sample);
        job.reach0 = std::max({job.reach0, std::abs(sample.dx[0]), std::abs(sample.dy[0])});
        // Inner rings lie between ring 0 and the centre, so in the image too.
        for (int j = 0; j < t; ++j) {
            const uint16_t* p =
                job.source + (size_t(job.ty + sample.dy[j]) * size_t(job.w) + size_t(job.tx + sample.dx[j])) * 3;
            const uint32_t d = DirectionOf(p);
            job.targetPoints.push_back({p[0], p[1], p[2], int((d >> 16) & 0xFF), int((d >> 8) & 0xFF), int(d & 0xFF)});
        }
    }
}

void PlaneRows(const MatchJob& job, int first, int end)
{
    uint16_t* red = job.planes.values.get() + job.planes.pad;
    uint16_t* direction0 = job.planes.directions.get() + job.planes.pad;
    const ptrdiff_t stride = job.planes.stride;
    for (int y = first; y < end; ++y)
        for (int x = 0; x < job.w; ++x) {
            const ptrdiff_t i = ptrdiff_t(y) * job.w + x;
            const uint16_t* p = job.source + i * 3;
            const uint32_t d = DirectionOf(p);
            for (int c = 0; c < 3; ++c) {
                red[i + c * stride] = p[c];
                direction0[i + c * stride] = uint16_t((d >> (16 - 8 * c)) & 0xFF);
            }
        }
}

// The planes are large, short-lived and read all over: in 2 MB pages where
// the system grants them, which saves most address-translation misses.
uint16_t* AllocatePlaneEntries(size_t entries)
{
    constexpr size_t kLargePage = size_t(2) << 20;
    const size_t bytes = (entries * sizeof(uint16_t) + kLargePage - 1) / kLargePage * kLargePage;
    void* p = std::aligned_alloc(kLargePage, bytes);
    if (p)
        madvise(p, bytes, MADV_HUGEPAGE);
    return static_cast<uint16_t*>(p);
}

// The planes with their zero margins: a lane block reads up to a lane block
// and a ring's reach (rows and columns) beyond the image.
bool MakePlanes(MatchJob& job)
{
    StencilPlanes& planes = job.planes;
    const ptrdiff_t pixels = ptrdiff_t(job.w) * job.h;
    planes.pad = ptrdiff_t(job.reach0 + 1) * (job.w + 1) + kMatchBands + kMatchLanes;
    planes.stride = pixels + 2 * planes.pad;
    const size_t entries = size_t(planes.stride) * 3;
    planes.values.reset(AllocatePlaneEntries(entries));
    planes.directions.reset(AllocatePlaneEntries(entries));
    if (!planes.values || !planes.directions)
        return false;
    for (int c = 0; c < 3; ++c)
        for (ptrdiff_t margin : {ptrdiff_t(0), planes.pad + pixels}) {
            std::fill_n(planes.values.get() + c * planes.stride + margin, planes.pad, uint16_t(0));
            std::fill_n(planes.directions.get() + c * planes.stride + margin, planes.pad, uint16_t(0));
        }
    MP_RunViewBands<MatchJob, PlaneRows>(job, 0, job.h, MP_UI_GetThreadCount());
    const int t = job.rings;
    job.offsets.resize(job.samples.size() * size_t(t));
    for (size_t k = 0; k < job.samples.size(); ++k)
        for (int j = 0; j < t; ++j)
            job.offsets[k * size_t(t) + size_t(j)] = ptrdiff_t(job.samples[k].dy[j]) * job.w + job.samples[k].dx[j];
    return true;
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
    std::unique_ptr<uint16_t, FreeBuffer> reduced;
    if (scale < 1.0f) {
        reduced.reset(static_cast<uint16_t*>(std::malloc(pixels * 6)));
        if (!reduced)
            return NoMatch(outX, outY, MP_OUTOFMEMORY);
        MP_MT_CropAndScaleRGB48(float(job.w), float(job.h), float(job.w), float(width), float(height), 0.0f, 0.0f,
                                float(width), float(height), image, reduced.get());
    }
    job.source = scale < 1.0f ? reduced.get() : image;
    std::unique_ptr<uint8_t, FreeBuffer> mask(static_cast<uint8_t*>(std::calloc(pixels, 1)));
    if (!mask)
        return NoMatch(outX, outY, MP_OUTOFMEMORY);

    const float fullPixel = 1.0f / float(std::min(width, height));
    for (int i = 0; i < count; ++i)
        MP_StencilMarkCircle(targetX[i], targetY[i], radius[i] + radius[index] + fullPixel, job.w, job.h, mask.get());

    job.mask = mask.get();
    // A target at 1 would sit on the first pixel past the image, and the
    // inner rings of its samples would read beyond it: it is taken on the
    // last column or row.
    job.tx = std::min(int(float(job.w) * targetX[index]), job.w - 1);
    job.ty = std::min(int(float(job.h) * targetY[index]), job.h - 1);
    const float rp = radius[index] * float(std::min(job.w, job.h));
    job.e = int(rp);
    job.rings = std::clamp(MP_StencilSearch.iRings, 2, kMaxRings);
    BuildRings(job, rp);
    // All admissible candidates (x, y in e .. size - e) keep every ring-0
    // point in the image when no ring reaches beyond e.
    job.shareLimit = job.reach0 <= job.e;
    job.sharedLimit.store(std::numeric_limits<float>::infinity());
    for (std::atomic<float>& limit : job.bandLimit)
        limit.store(std::numeric_limits<float>::infinity());

    if (!MakePlanes(job))
        return NoMatch(outX, outY, MP_OUTOFMEMORY);

    job.chunks = std::min(kMatchChunks, (job.w + kMatchBands - 1) / kMatchBands);
    for (int c = 0; c < job.chunks; ++c) {
        TaskFuncParams task;
        task.context = &job;
        task.band = c;
        task.bandcount = job.chunks;
        MP_MT_RunTask(MP_MT_StencilMatchBand, &task);
    }
    MP_MT_WaitAll();
    // A stop that arrived meanwhile may have kept tasks from running.
    if (MP_UI_GetAbort())
        return NoMatch(outX, outY, MP_NOMATCH);

    float bestX[kMatchBands], bestY[kMatchBands], meanError[kMatchBands];
    for (int k = 0; k < kMatchBands; ++k)
        MergeChunkBests(job, k, bestX[k], bestY[k], meanError[k]);
    int chosen = -1;
    for (int k = 0; k < kMatchBands; ++k)
        if (bestX[k] >= 0.0f && bestY[k] >= 0.0f && (chosen < 0 || meanError[k] < meanError[chosen]))
            chosen = k;
    const float error = chosen >= 0 ? meanError[chosen] : 0.0f;
    if (MP_UI_GetVerbose())
        std::printf("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n", MP_GetElapsedMs(stamp),
                    double(radius[index]), double(error), MP_StencilSearch.iRings);
    if (chosen < 0)
        return NoMatch(outX, outY, MP_NOMATCH);
    *outX = bestX[chosen];
    *outY = bestY[chosen];
    return MP_SUCCESS;
}
