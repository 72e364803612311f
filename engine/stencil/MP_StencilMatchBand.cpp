// The candidate comparison of the best-match search. Each band keeps the
// first candidate in scan order with the smallest error sum, abandoning a
// candidate as soon as its running sum reaches the best sum so far.
//
// The running sum only grows, so a candidate is abandoned exactly when its
// whole sum reaches the bound. What a band keeps is therefore fixed by the
// sums alone: the columns may be cut into chunks whose bests are merged by
// sum and then scan order, and the candidates of neighbouring bands in a
// row, which read neighbouring pixels, may be compared side by side, sample
// by sample, each against its band's bound at the start of the block, until
// at most one of them is left. Each sum is still added up in sample order,
// so it is the same float as one added up candidate by candidate.
#include "MP_StencilMatchJob.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#define MP_STENCIL_INLINE __attribute__((always_inline)) inline

namespace mp_stencil_match {
namespace {

float StencilMeanError(float sum, int points) { return sum / 65535.0f / 3.0f / float(points); }

void LowerLimit(std::atomic<float>& limit, float value)
{
    float current = limit.load(std::memory_order_relaxed);
    while (value < current && !limit.compare_exchange_weak(current, value, std::memory_order_relaxed)) {
    }
}

// The smallest sum whose mean error exceeds that of `sum` (both over
// `points`), published as the shared limit when it is lower. Gives up (keeps
// the limit) where the means collapse, as they do for a sum of 0.
void LowerSharedLimit(MatchJob& job, float sum, int points)
{
    const float mean = StencilMeanError(sum, points);
    float above = sum;
    for (int step = 0; step < 64 && !(StencilMeanError(above, points) > mean); ++step)
        above = std::nextafter(above, std::numeric_limits<float>::infinity());
    if (StencilMeanError(above, points) > mean)
        LowerLimit(job.sharedLimit, above);
}

// The bests of the bands in the task's chunk so far.
struct ChunkScan
{
    MatchJob& job;
    float bound[kMatchBands];
    ChunkBest best[kMatchBands];
};

// A candidate that was not abandoned becomes its band's best when its sum is
// strictly below the best so far (the first one wins ties).
void OfferCandidate(ChunkScan& scan, int x, int y, float sum, int points)
{
    const int band = x % kMatchBands;
    if (!(sum < scan.bound[band]))
        return;
    scan.bound[band] = sum;
    scan.best[band] = {sum, x, y, points};
    LowerLimit(scan.job.bandLimit[band], std::nextafter(sum, std::numeric_limits<float>::infinity()));
    if (scan.job.shareLimit && points > 0)
        LowerSharedLimit(scan.job, sum, points);
}

float SharedLimit(const MatchJob& job)
{
    return job.shareLimit ? job.sharedLimit.load(std::memory_order_relaxed) : std::numeric_limits<float>::infinity();
}

// What a candidate of the band must stay below: the chunk's best, what any
// chunk found in the band, and the shared limit.
inline float CandidateLimit(const ChunkScan& scan, int band, float shared)
{
    return std::min({scan.bound[band], scan.job.bandLimit[band].load(std::memory_order_relaxed), shared});
}

// Point error: the channel differences plus 256 times the colour-direction
// byte differences.
MP_STENCIL_INLINE int StencilPointErrorAt(const MatchJob& job, const TargetPoint& p, ptrdiff_t i)
{
    const uint16_t* v = job.planes.Red() + i;
    const uint16_t* d = job.planes.Direction0() + i;
    const ptrdiff_t s = job.planes.stride;
    return std::abs(p.r - int(v[0])) + std::abs(p.g - int(v[s])) + std::abs(p.b - int(v[2 * s])) +
           256 * (std::abs(p.d0 - int(d[0])) + std::abs(p.d1 - int(d[s])) + std::abs(p.d2 - int(d[2 * s])));
}

// Adds samples first.. of candidate (x, y) to sum in order; false as soon as
// the sum reaches limit. With Check, a sample whose ring-0 point leaves the
// image adds and counts nothing.
template <bool Check>
MP_STENCIL_INLINE bool AddStencilSamples(const MatchJob& job, int x, int y, size_t first, float limit, float& sum,
                                         int& points)
{
    const int t = job.rings;
    const ptrdiff_t base = ptrdiff_t(y) * job.w + x;
    for (size_t k = first; k < job.samples.size(); ++k) {
        if (Check) {
            const int bx = x + job.samples[k].dx[0], by = y + job.samples[k].dy[0];
            if (bx < 0 || by < 0 || bx >= job.w || by >= job.h)
                continue;
        }
        const ptrdiff_t* offset = &job.offsets[k * size_t(t)];
        const TargetPoint* p = &job.targetPoints[k * size_t(t)];
        int error = 0;
        for (int j = 0; j < t; ++j)
            error += StencilPointErrorAt(job, p[j], base + offset[j]);
        points += t;
        sum += float(error);
        if (sum >= limit)
            return false;
    }
    return true;
}

// A candidate near the border, whose ring-0 points may leave the image.
void BorderCandidate(ChunkScan& scan, int x, int y, float shared)
{
    float sum = 0.0f;
    int points = 0;
    if (AddStencilSamples<true>(scan.job, x, y, 0, CandidateLimit(scan, x % kMatchBands, shared), sum, points))
        OfferCandidate(scan, x, y, sum, points);
}

// The error of one sample for the L candidates from pixel `base` on.
template <int L>
MP_STENCIL_INLINE void LaneSampleErrors(const MatchJob& job, const ptrdiff_t* offset, const TargetPoint* p,
                                        ptrdiff_t base, int32_t* __restrict error)
{
    const ptrdiff_t s = job.planes.stride;
    for (int l = 0; l < L; ++l)
        error[l] = 0;
    for (int j = 0; j < job.rings; ++j) {
        const uint16_t* __restrict v = job.planes.Red() + base + offset[j];
        const uint16_t* __restrict d = job.planes.Direction0() + base + offset[j];
        const TargetPoint q = p[j];
        for (int l = 0; l < L; ++l) {
            const int colour =
                std::abs(q.r - int(v[l])) + std::abs(q.g - int(v[s + l])) + std::abs(q.b - int(v[2 * s + l]));
            const int direction =
                std::abs(q.d0 - int(d[l])) + std::abs(q.d1 - int(d[s + l])) + std::abs(q.d2 - int(d[2 * s + l]));
            error[l] += colour + 256 * direction;
        }
    }
}

// The candidates x0 .. x0 + L - 1 of row y, one per band.
template <int L>
MP_STENCIL_INLINE void ScanLaneBlock(ChunkScan& scan, int x0, int y, bool rowInside)
{
    const MatchJob& job = scan.job;
    const float inf = std::numeric_limits<float>::infinity();
    const float shared = SharedLimit(job);
    float sum[L], limit[L];
    int live = 0;
    for (int l = 0; l < L; ++l) {
        const int x = x0 + l;
        sum[l] = inf;
        limit[l] = CandidateLimit(scan, x % kMatchBands, shared);
        if (x - job.e < 0 || x + job.e >= job.w || job.mask[size_t(y) * size_t(job.w) + size_t(x)])
            continue;
        // Interior candidates keep every ring-0 point in the image.
        if (rowInside && x - job.reach0 >= 0 && x + job.reach0 < job.w) {
            sum[l] = 0.0f;
            ++live;
        } else {
            BorderCandidate(scan, x, y, shared);
        }
    }
    if (live == 0)
        return;
    const int t = job.rings;
    const size_t n = job.samples.size();
    const ptrdiff_t base = ptrdiff_t(y) * job.w + x0;
    size_t k = 0;
    for (; k < n && live > 1; ++k) {
        int32_t error[L];
        LaneSampleErrors<L>(job, &job.offsets[k * size_t(t)], &job.targetPoints[k * size_t(t)], base, error);
        live = 0;
        for (int l = 0; l < L; ++l) {
            sum[l] += float(error[l]);
            live += int(sum[l] < limit[l]);
        }
    }
    // The last live candidate goes on alone.
    if (live == 1 && k < n)
        for (int l = 0; l < L; ++l)
            if (sum[l] < limit[l]) {
                int points = 0;
                AddStencilSamples<false>(job, x0 + l, y, k, limit[l], sum[l], points);
                break;
            }
    const int points = t * int(n);
    for (int l = 0; l < L; ++l)
        if (sum[l] < limit[l])
            OfferCandidate(scan, x0 + l, y, sum[l], points);
}

// Rows in order, each from left to right through the chunk's columns.
template <int L> MP_STENCIL_INLINE void ScanStencilChunk(ChunkScan& scan, int firstColumn, int endColumn)
{
    const MatchJob& job = scan.job;
    for (int y = job.e; y + job.e < job.h; ++y) {
        const bool rowInside = y - job.reach0 >= 0 && y + job.reach0 < job.h;
        for (int x0 = firstColumn; x0 < endColumn; x0 += L)
            ScanLaneBlock<L>(scan, x0, y, rowInside);
    }
}

__attribute__((target("avx2"))) void ScanStencilChunkAvx2(ChunkScan& scan, int firstColumn, int endColumn)
{
    ScanStencilChunk<kMatchLanes>(scan, firstColumn, endColumn);
}
void ScanStencilChunkPlain(ChunkScan& scan, int firstColumn, int endColumn)
{
    ScanStencilChunk<kMatchLanes>(scan, firstColumn, endColumn);
}

} // namespace

// Band k's best: the smallest of the chunk bests, the first in scan order
// (row, then column) among equal sums; the mean error over the winner's
// compared points.
void MergeChunkBests(const MatchJob& job, int band, float& x, float& y, float& meanError)
{
    ChunkBest best{job.startBound, -1, -1, 0};
    for (int c = 0; c < job.chunks; ++c) {
        const ChunkBest& b = job.chunkBest[c][band];
        const bool earlier = b.y < best.y || (b.y == best.y && b.x < best.x);
        if (b.x >= 0 && (best.x < 0 || b.sum < best.sum || (b.sum == best.sum && earlier)))
            best = b;
    }
    x = best.x < 0 ? -1.0f : float(best.x) / float(job.w);
    y = best.y < 0 ? -1.0f : float(best.y) / float(job.h);
    meanError = best.points > 0 ? StencilMeanError(best.sum, best.points) : best.sum;
}

} // namespace mp_stencil_match

void MP_MT_StencilMatchBand(TaskFuncParams task)
{
    using namespace mp_stencil_match;
    MatchJob& job = *static_cast<MatchJob*>(task.context);
    const int chunk = task.band;
    ChunkScan scan{job, {}, {}};
    std::fill(std::begin(scan.bound), std::end(scan.bound), job.startBound);
    const int blocks = (job.w + kMatchBands - 1) / kMatchBands;
    const int firstColumn = blocks * chunk / job.chunks * kMatchBands;
    const int endColumn = std::min(job.w, blocks * (chunk + 1) / job.chunks * kMatchBands);
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        ScanStencilChunkAvx2(scan, firstColumn, endColumn);
    else
        ScanStencilChunkPlain(scan, firstColumn, endColumn);
    std::copy(std::begin(scan.best), std::end(scan.best), job.chunkBest[chunk]);
}

#undef MP_STENCIL_INLINE
