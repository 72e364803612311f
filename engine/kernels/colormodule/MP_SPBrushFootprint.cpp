// The brush footprint: the image window around the brush position, smoothed;
// an edge plane inside the brush disk; then either a region grown from the
// centre that stops at edges, or rays from the centre that lose strength at
// edges; finally an optional softening blur.
#include "MP_SPBands.h"
#include "MP_SPBrush.h"

#include "engine/steps/MP_BoxBlur.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The footprint plane, 0..65535 per window pixel, cleared and refilled by every MP_UI_CalcSPBrush
// call that gets past its argument check.
uint16_t MP_SPBrushBuffer[MP_SPBRUSH_SIZE * MP_SPBRUSH_SIZE];

namespace {
constexpr int SPB_S = MP_SPBRUSH_SIZE;
constexpr int SPB_C = MP_SPBRUSH_CENTRE;
constexpr size_t SPB_PIXELS = size_t(SPB_S) * SPB_S;
// Seeds taken per generation and generations of the region growth at most.
constexpr int SPB_SEEDLIMIT = 11311;
// Caps the growth loop. The loop also ends as soon as a generation claims nothing.
constexpr int SPB_MAXGENERATIONS = 1999396;

// Engine-owned working planes, reused by every footprint.
uint16_t SPBWindow[SPB_PIXELS * 3];
// Scratch plane handed to the blur that smooths the window.
uint16_t SPBBlurTemporary[SPB_PIXELS * 3];
// Edge value per window pixel, 65535 outside the edge disk.
uint16_t SPBEdge[SPB_PIXELS];
// 1 beyond the brush radius, 0 free, 2 claimed by the growth.
uint8_t SPBRegion[SPB_PIXELS];
// The seeds of the current and the next generation, swapping roles each generation.
uint16_t SPBSeeds[2][2][SPB_SEEDLIMIT]; // [list][x or y][seed]
// Strength a ray loses on a pixel, indexed by how far the pixel's edge value exceeds E.
uint16_t SPBEdgeCost[65536];
// A steepness is never negative, so the first footprint always builds the table.
float SPBEdgeCostBuiltFor = -1.0f;

struct SPBJob
{
    int x, y, width, height;
    const uint16_t* image;
    int radius;     // R
    int radius2;    // R^2, at least 1
    int edgeRadius; // R', the disk of the edge plane
    int threshold;  // E
    int strength;   // trunc(opacity x 16384) of the rays
    float steepness;
    int rays;
};

// Example: 1.5 gives 1. Both −0.2 and NaN give 0, because every comparison with NaN is false.
float SPBUnit(float v)
{
    return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; // NaN and negatives count as 0
}

// cost(i) = f × 65535 × (i / 65535)^(1 − f / 4), capped at 65535. With f = 1 the exponent is 0.75,
// so i = 4096 costs 8191 and i = 65535 costs 65535. With f = 0 every cost is 0.
void SPBCostRows(const SPBJob& job, int first, int end)
{
    const float f = job.steepness;
    for (int i = first; i < end; ++i) {
        const float cost = f * 65535.0f * std::pow(float(i) * 1.5259022e-5f, 1.0f - 0.25f * f);
        SPBEdgeCost[i] = uint16_t(std::min(65535.0f, cost));
    }
}

// Copies the 1414 × 1414 RGB window centred on (x, y). Coordinates outside the image are clamped,
// so the border pixels repeat there.
void SPBWindowRows(const SPBJob& job, int first, int end)
{
    for (int r = first; r < end; ++r) {
        const int64_t sy = std::clamp<int64_t>(int64_t(job.y) + r - SPB_C, 0, job.height - 1);
        const uint16_t* row = job.image + size_t(sy) * size_t(job.width) * 3;
        uint16_t* out = SPBWindow + size_t(r) * SPB_S * 3;
        for (int c = 0; c < SPB_S; ++c) {
            const int64_t sx = std::clamp<int64_t>(int64_t(job.x) + c - SPB_C, 0, job.width - 1);
            std::copy_n(row + size_t(sx) * 3, 3, out + size_t(c) * 3);
        }
    }
}

// The 12 window pixels at city-block distance 1 or 2: (column, row) offsets.
constexpr int SPBEdgeOffsets[12][2] = {{0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0},
                                       {1, 0},  {2, 0},   {-1, 1}, {0, 1},  {1, 1},  {0, 2}};

// The largest channel difference to the 12 neighbours, rows and columns
// clamped into the window.
uint16_t SPBEdgeValueClamped(int c, int r)
{
    const uint16_t* p = SPBWindow + (size_t(r) * SPB_S + size_t(c)) * 3;
    int edge = 0;
    for (const auto& o : SPBEdgeOffsets) {
        const int nc = std::clamp(c + o[0], 0, SPB_S - 1);
        const int nr = std::clamp(r + o[1], 0, SPB_S - 1);
        const uint16_t* q = SPBWindow + (size_t(nr) * SPB_S + size_t(nc)) * 3;
        for (int k = 0; k < 3; ++k)
            edge = std::max(edge, std::abs(int(p[k]) - int(q[k])));
    }
    return uint16_t(edge);
}

// Columns [c0, c1) of row r where every neighbour lies inside the window:
// the maxima are taken per sample first, which the compiler can vectorise.
void SPBEdgeSpanInterior(int r, int c0, int c1, uint16_t* out)
{
    // Indexed by sample, three per column; only [3 c0, 3 c1) is used.
    uint16_t maxima[SPB_S * 3];
    const uint16_t* row = SPBWindow + size_t(r) * SPB_S * 3;
    const int i0 = 3 * c0, i1 = 3 * c1;
    std::fill(maxima + i0, maxima + i1, uint16_t(0));
    for (const auto& o : SPBEdgeOffsets) {
        const uint16_t* other = row + (std::ptrdiff_t(o[1]) * SPB_S + o[0]) * 3;
        int i = i0;
#ifdef __SSE2__
        // Saturating differences: |a - b| = (a -. b) | (b -. a) and
        // max(m, d) = m + (d -. m), eight samples at a time.
        for (; i + 8 <= i1; i += 8) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(other + i));
            const __m128i d = _mm_or_si128(_mm_subs_epu16(a, b), _mm_subs_epu16(b, a));
            const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(maxima + i));
            // The saturating add cannot overflow, since its sum is max(m, d) ≤ 65535.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(maxima + i), _mm_adds_epu16(m, _mm_subs_epu16(d, m)));
        }
#endif
        for (; i < i1; ++i) {
            const uint16_t a = row[i], b = other[i];
            maxima[i] = std::max(maxima[i], uint16_t(a > b ? a - b : b - a));
        }
    }
    for (int c = c0; c < c1; ++c)
        out[c] = std::max({maxima[3 * c], maxima[3 * c + 1], maxima[3 * c + 2]});
}

// Only pixels inside the disk of radius R' around the centre get real edge values. Everything else
// stays 65535, which stops the growth and drains rays unless E is 65536. Example: R' = 704 on the
// centre row gives half = 704 and columns [3, 1411).
void SPBEdgeRows(const SPBJob& job, int first, int end)
{
    const int rr = job.edgeRadius;
    for (int r = first; r < end; ++r) {
        uint16_t* out = SPBEdge + size_t(r) * SPB_S;
        const int d = std::abs(r - SPB_C);
        std::fill_n(out, SPB_S, uint16_t(65535));
        if (d > rr)
            continue;
        const int half = int(std::sqrt(double(rr * rr - d * d)));
        const int c0 = SPB_C - half, c1 = SPB_C + half;
        // Spans whose neighbours all lie inside the window take the fast path; the others clamp
        // each neighbour.
        if (r >= 2 && r < SPB_S - 2 && c0 >= 2 && c1 <= SPB_S - 2) {
            if (c1 > c0)
                SPBEdgeSpanInterior(r, c0, c1, out);
            continue;
        }
        for (int c = c0; c < c1; ++c)
            out[c] = SPBEdgeValueClamped(c, r);
    }
}

// Marks every pixel beyond the brush radius as blocked, which keeps the growth inside the disk.
void SPBRegionRows(const SPBJob& job, int first, int end)
{
    for (int r = first; r < end; ++r)
        for (int c = 0; c < SPB_S; ++c) {
            const int dx = c - SPB_C, dy = r - SPB_C;
            SPBRegion[size_t(r) * SPB_S + size_t(c)] = dx * dx + dy * dy > job.radius2 ? 1 : 0;
        }
}

// Grows breadth-first from the centre through four-neighbours, claiming each free pixel whose edge
// value is below E. A claimed pixel gets opacity × 65535 × (R² − d²) / R², which falls to 0 at the
// radius: R = 100, opacity 1 and d = 50 give 49151. The centre is claimed whatever its edge value.
void SPBGrowRegion(const SPBJob& job, float opacity)
{
    const float scale = opacity * 65535.0f / float(job.radius2);
    const size_t centre = size_t(SPB_C) * SPB_S + SPB_C;
    MP_SPBrushBuffer[centre] = uint16_t(opacity * 65535.0f);
    SPBRegion[centre] = 2;
    int current = 0;
    int count = 1;
    SPBSeeds[current][0][0] = SPB_C;
    SPBSeeds[current][1][0] = SPB_C;
    static constexpr int steps[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}}; // above, left, right, below
    for (int generation = 0; generation < SPB_MAXGENERATIONS && count > 0; ++generation) {
        const int next = 1 - current;
        int taken = 0;
        for (int i = 0; i < count; ++i) {
            const int sx = SPBSeeds[current][0][i], sy = SPBSeeds[current][1][i];
            for (const auto& s : steps) {
                const int nx = sx + s[0], ny = sy + s[1];
                // Once a generation has taken SPB_SEEDLIMIT seeds, further neighbours are skipped
                // unmarked, so a later seed can still claim them.
                if (nx < 0 || ny < 0 || nx >= SPB_S || ny >= SPB_S || taken >= SPB_SEEDLIMIT)
                    continue;
                const size_t at = size_t(ny) * SPB_S + size_t(nx);
                if (SPBRegion[at] != 0 || int(SPBEdge[at]) >= job.threshold)
                    continue;
                SPBRegion[at] = 2;
                const int dx = nx - SPB_C, dy = ny - SPB_C;
                MP_SPBrushBuffer[at] = uint16_t(float(job.radius2 - dx * dx - dy * dy) * scale);
                SPBSeeds[next][0][taken] = uint16_t(nx);
                SPBSeeds[next][1][taken] = uint16_t(ny);
                ++taken;
            }
        }
        // The lists swap roles here.
        current = next;
        count = taken;
    }
}

// Rays of neighbouring bands cross the same pixels: raising by an atomic
// maximum keeps the footprint the same for every band split.
void SPBRaise(int c, int r, uint16_t v)
{
    if (c < 0 || r < 0 || c >= SPB_S || r >= SPB_S)
        return;
    std::atomic_ref<uint16_t> cell(MP_SPBrushBuffer[size_t(r) * SPB_S + size_t(c)]);
    uint16_t old = cell.load(std::memory_order_relaxed);
    while (old < v && !cell.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
    }
}

// Raises the pixel and its four direct neighbours.
void SPBRaiseCross(int c, int r, uint16_t v)
{
    SPBRaise(c, r, v);
    SPBRaise(c, r - 1, v);
    SPBRaise(c - 1, r, v);
    SPBRaise(c + 1, r, v);
    SPBRaise(c, r + 1, v);
}

// Bands split the ray indices. Ray i points at angle 2π i / rays from straight up, with its end
// (dx, dy) truncated toward zero. It walks one pixel per step in 16.16 fixed point and loses 65536
// / length per step, so on a flat image it fades to 0 near the radius. Example: R = 100 and i = 0
// give dx = 0, dy = −100, a step of (0, −65536) and a fall of 655.
void SPBRayRows(const SPBJob& job, int first, int end)
{
    for (int i = first; i < end; ++i) {
        const float angle = float(i) / float(job.rays) * 3.1415927f * 2.0f;
        const int dx = -int(std::sin(angle) * float(job.radius));
        const int dy = -int(std::cos(angle) * float(job.radius));
        int s = 65535;
        // Small radii can truncate both components to 0. R = 1 gives 6 rays, and the one at π / 3
        // has sin 0.87 and cos 0.5, both truncating to 0; such a ray marks only the centre.
        if (dx == 0 && dy == 0) {
            SPBRaiseCross(SPB_C, SPB_C, uint16_t((s * job.strength) >> 14));
            continue;
        }
        const float length = std::sqrt(float(dx * dx + dy * dy));
        const int stepX = int(65536.0f * (float(dx) / length));
        const int stepY = int(65536.0f * (float(dy) / length));
        const int fall = int(65536.0f / length);
        int64_t col = int64_t(SPB_C) << 16, row = int64_t(SPB_C) << 16;
        for (;;) {
            const int c = int(col >> 16), r = int(row >> 16);
            // The truncated steps may carry a long ray past the window's edge.
            if (c < 0 || r < 0 || c >= SPB_S || r >= SPB_S)
                break;
            // strength is opacity × 16384, so (s × strength) >> 14 scales s by the opacity.
            SPBRaiseCross(c, r, uint16_t((int64_t(s) * job.strength) >> 14));
            const int edge = SPBEdge[size_t(r) * SPB_S + size_t(c)];
            // Only the excess over E is charged. E is positive, so the index stays within
            // 1..65535.
            if (edge > job.threshold)
                s -= SPBEdgeCost[edge - job.threshold];
            s -= fall;
            if (s <= 0)
                break;
            col += stepX;
            row += stepY;
        }
    }
}
} // namespace

// Example: an edge of 0.5 gives f ≈ 0.891.
float MP_SPBrushEdgeSteepness(float edge)
{
    edge = SPBUnit(edge);
    return edge < 0.001f ? 0.0f : std::pow(edge, 0.166f);
}

int MP_SPBrushEdgeThreshold(float edge)
{
    const float f = MP_SPBrushEdgeSteepness(edge);
    return f < 0.001f ? 65536 : int((1.0f - f) * 16384.0f + (1.0f - 0.99f * f) * 2048.0f);
}

uint16_t* MP_UI_GetSPBrushBuffer()
{
    return MP_SPBrushBuffer;
}

// Each step reads the plane the step before it wrote: window, smoothing, edge plane, then
// footprint and the softening blur.
void MP_UI_CalcSPBrush(int type, int x, int y, int width, int height, const uint16_t* image, float size,
                       float opacity, float edge, float softness)
{
    if ((type != MP_SPBRUSH_RAYS && type != MP_SPBRUSH_REGION) || !image || width <= 0 || height <= 0)
        return;
    size = SPBUnit(size);
    opacity = SPBUnit(opacity);
    edge = SPBUnit(edge);
    softness = SPBUnit(softness);

    SPBJob job{};
    job.x = x;
    job.y = y;
    job.width = width;
    job.height = height;
    job.image = image;
    // Example: size 0.5 gives R = 352 and R' = 352. R is at least 1 even for size 0.
    job.radius = std::max(1, int(size * float(MP_SPBRUSH_MAXRADIUS)));
    job.radius2 = std::max(1, job.radius * job.radius);
    job.edgeRadius = std::max(1, int(size * 704.0f));
    job.steepness = MP_SPBrushEdgeSteepness(edge);
    const float f = job.steepness;
    job.threshold = MP_SPBrushEdgeThreshold(edge);
    job.strength = int(opacity * 16384.0f);

    // The cost table is rebuilt only when the steepness differs from the last one built.
    if (f != SPBEdgeCostBuiltFor) {
        MP_SPRunBands<SPBJob, SPBCostRows>(job, 0, 65536);
        SPBEdgeCostBuiltFor = f;
    }

    MP_SPRunBands<SPBJob, SPBWindowRows>(job, 0, SPB_S);
    // The smoothed band covers rows [709 − R, 705 + R): none for R of 1 or 2, and rows 4..1409 for
    // R = 705.
    const int firstSmoothed = std::min(709 - job.radius, SPB_C);
    const int smoothedRows = 2 * (SPB_C - firstSmoothed);
    if (smoothedRows > 0) {
        uint16_t* rows = SPBWindow + size_t(firstSmoothed) * SPB_S * 3;
        MP_MT_BlurRGB48BufferTmp(4, 1, SPB_S, smoothedRows, rows, rows, 6, 6, SPBBlurTemporary);
    }
    MP_SPRunBands<SPBJob, SPBEdgeRows>(job, 0, SPB_S);

    // Both footprint paths write only the pixels they claim or raise, so the plane has to start at
    // 0.
    std::memset(MP_SPBrushBuffer, 0, sizeof MP_SPBrushBuffer);
    if (type == MP_SPBRUSH_REGION) {
        MP_SPRunBands<SPBJob, SPBRegionRows>(job, 0, SPB_S);
        SPBGrowRegion(job, opacity);
    } else {
        // One ray per pixel of circumference: R = 100 gives 628 rays.
        job.rays = int(float(job.radius) * 6.2831855f);
        MP_SPRunBands<SPBJob, SPBRayRows>(job, 0, job.rays);
    }

    // k = softness^1.5 × R / 10, truncated. Softness 1 with R = 705 gives 70, and softness 0.5
    // with R = 100 gives 3; when k is 0, no blur runs.
    const int k = int(std::pow(softness, 1.5f) * float(job.radius) * 0.1f);
    if (k == 1)
        MP_MT_BlurUnsignedShortBufferKernelSize(1, 1, SPB_S, SPB_S, MP_SPBrushBuffer, MP_SPBrushBuffer, 2, 2);
    else if (k >= 2)
        MP_MT_BlurUnsignedShortBufferKernelSize(k, 2, SPB_S, SPB_S, MP_SPBrushBuffer, MP_SPBrushBuffer, 2, 2);
}
