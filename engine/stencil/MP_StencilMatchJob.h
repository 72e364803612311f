#pragma once
// The record one best-match search hands to its tasks, and the search image
// in the planar form they read.
#include "engine/core/MP_BandRunner.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace mp_stencil_match {

// The column interleave is fixed, so the choice among equal candidates is the
// same on every machine whatever its thread count.
constexpr int kMatchBands = 64;
constexpr int kMaxRings = 32;
// Neighbouring bands compared side by side: the candidates x .. x + 15 of a
// row belong to 16 bands and read neighbouring pixels for every ring point.
constexpr int kMatchLanes = 16;
// The columns are cut into at most this many chunks of whole 64-column
// blocks, one task each; a task's pixels stay in its core's cache.
constexpr int kMatchChunks = 64;

// The search image as three 16-bit channel planes and three planes of the
// colour-direction bytes, row by row, each plane with `pad` entries of zeros
// before and after it so that a lane block may read past either end. The
// direction bytes are held in 16 bits: with one lane width for all six
// planes, the compiler compares 16 candidates in full-width vectors.
struct StencilPlanes
{
    struct Free
    {
        void operator()(uint16_t* p) const { std::free(p); }
    };
    ptrdiff_t pad = 0;
    ptrdiff_t stride = 0; // from one plane to the next
    std::unique_ptr<uint16_t[], Free> values;
    std::unique_ptr<uint16_t[], Free> directions;

    const uint16_t* Red() const { return values.get() + pad; }
    const uint16_t* Direction0() const { return directions.get() + pad; }
};

// A target ring point: its channels and colour-direction bytes.
struct TargetPoint
{
    int r, g, b, d0, d1, d2;
};

// One angular sample: the offsets of its rings, ring 0 outermost.
struct RingSample
{
    int dx[kMaxRings] = {};
    int dy[kMaxRings] = {};
};

// The best candidate of one band within one chunk of columns.
struct ChunkBest
{
    float sum = 0.0f;
    int x = -1, y = -1, points = 0;
};

struct MatchJob
{
    const uint16_t* source = nullptr; // the search image, pixel-interleaved
    const uint8_t* mask = nullptr;    // 1 = no source centre here
    int w = 0, h = 0;
    int tx = 0, ty = 0; // target centre in search-image pixels
    int e = 0;          // the circle's reach in pixels
    int rings = 0;
    float startBound = 0.0f;
    StencilPlanes planes;
    // Only the samples whose target ring-0 point lies in the image: the
    // others add nothing to any candidate. Kept in sample order, with the
    // target's points and the plane offsets by sample and ring.
    std::vector<RingSample> samples;
    std::vector<TargetPoint> targetPoints;
    std::vector<ptrdiff_t> offsets;
    int reach0 = 0; // largest ring-0 offset of these samples in either direction
    // When every admissible candidate compares every sample, all share one
    // point count, so a sum that gives a larger mean error than a sum found
    // in any band can win in no band: sums reaching sharedLimit are dropped
    // everywhere.
    bool shareLimit = false;
    std::atomic<float> sharedLimit{0.0f};
    // By band: just above the smallest sum any chunk has found in it. A sum
    // that reaches it is larger than that one and cannot be the band's best.
    std::atomic<float> bandLimit[kMatchBands];
    int chunks = 0; // column chunks
    ChunkBest chunkBest[kMatchChunks][kMatchBands];
};

// Band `band`'s result from its chunk bests: x, y as fractions (negative when
// it has no candidate) and its mean error.
void MergeChunkBests(const MatchJob& job, int band, float& x, float& y, float& meanError);

} // namespace mp_stencil_match

// The band worker: task.band compares the candidates of every band in column
// chunk task.band; task.context is the mp_stencil_match::MatchJob.
void MP_MT_StencilMatchBand(TaskFuncParams task);
