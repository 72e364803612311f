// The mesh alignment: local misregistration (lens distortion, parallax) is
// corrected by moving the control points of a regular mesh to where a patch of
// the master's bitmap matches the exposure's bitmap best, then warping the
// exposure piecewise linearly, two triangles per mesh cell.

#include "MP_AlignParams.h"
#include "MP_AlignSearch.h"
#include "MP_AlignServices.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_Samplers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// At most 101 x 101 mesh points. The template half size is at most 64, so a patch side of 129
// bytes holds it.
constexpr int kMaxPoints = 101;
constexpr int kMaxHalfSize = 64;
constexpr int kPatchSide = 2 * kMaxHalfSize + 1;

// Regular (x, y) and displaced (dx, dy) positions, row-major with a fixed
// stride, so no mesh ever needs an allocation.
struct Mesh
{
    // Four arrays of 101 * 101 floats, 163216 bytes in all. MP_AlignDetail keeps one mesh on its
    // stack.
    float x[kMaxPoints * kMaxPoints];
    float y[kMaxPoints * kMaxPoints];
    float dx[kMaxPoints * kMaxPoints];
    float dy[kMaxPoints * kMaxPoints];
};

inline int at(int row, int column)
{
    return row * kMaxPoints + column;
}

// Clamps coordinates to the edges, so the template and the five-point probe may reach outside the
// image. Width and height must be at least 1.
inline uint8_t pixel(const uint8_t* bitmap, int width, int height, int x, int y)
{
    return bitmap[size_t(std::clamp(y, 0, height - 1)) * size_t(width) + size_t(std::clamp(x, 0, width - 1))];
}

// Matches a diamond template, one byte every 4 rows and columns cut from the master bitmap around
// a point, against the exposure bitmap at candidate offsets. samples is the template's byte count,
// and minEqual sets the share a match must beat.
struct PointSearch
{
    const uint8_t* master;
    const uint8_t* exposure;
    int width, height, halfSize, samples;
    float minEqual;
    int noChange;
    uint8_t patch[kPatchSide * kPatchSide];

    // Number of template samples (rows every 4 pixels, columns every 4 within
    // the diamond of the row).
    static int countSamples(int t)
    {
        // For t = 10, rows -10, -6, -2, 2, 6, 10 have half widths 0, 4, 8, 8, 4, 0 and take 1, 3,
        // 5, 5, 3, 1 bytes, 18 in all.
        int v = 0;
        for (int oy = -t; oy <= t; oy += 4)
            v += (2 * (t - std::abs(oy)) + 1) / 4 + 1;
        return v;
    }

    // Mismatches of the template at (cx, cy), stopping at limit.
    int mismatches(int cx, int cy, int limit) const
    {
        const int t = halfSize;
        // Returns once the count reaches limit, so the result is exact only below limit.
        int miss = 0;
        for (int oy = -t; oy <= t; oy += 4) {
            const int e = t - std::abs(oy);
            // row points at the template's centre column, so row[ox] with negative ox stays inside
            // the patch.
            const uint8_t* row = patch + size_t(oy + t) * kPatchSide + size_t(t);
            for (int ox = -e; ox <= e; ox += 4)
                if (pixel(exposure, width, height, cx + ox, cy + oy) != row[ox] && ++miss >= limit)
                    return miss;
        }
        return miss;
    }

    // Moves the point at (px, py) to its best match within (rx, ry).
    void run(float& px, float& py, int rx, int ry)
    {
        // The template is cut at the truncated position. Moves add whole offsets to the unrounded
        // start, which keeps its fraction.
        const int g = int(px), f = int(py);
        const int t = halfSize;
        for (int oy = -t; oy <= t; oy += 4) {
            const int e = t - std::abs(oy);
            for (int ox = -e; ox <= e; ox += 4)
                patch[size_t(oy + t) * kPatchSide + size_t(ox + t)] = pixel(master, width, height, g + ox, f + oy);
        }
        // Quick probe: the centre and the bytes two pixels up, down, left and right must all equal
        // the master's before the template is counted.
        static constexpr int kFive[5][2] = {{0, 0}, {0, -2}, {0, 2}, {-2, 0}, {2, 0}};
        uint8_t five[5];
        for (int k = 0; k < 5; ++k)
            five[k] = pixel(master, width, height, g + kFive[k][0], f + kFive[k][1]);

        // A candidate must beat samples * minEqual matches. With 18 samples and 0.9, best is 16
        // and limit 2: one miss (17 matches) passes, two fail. limit stays fixed while best rises.
        int best = int(float(samples) * minEqual);
        const int limit = samples - best;
        const float startX = px, startY = py;
        int unchanged = 0, lastBest = best;
        bool complete = false;
        for (int ky = 0; ky <= ry && !complete; ++ky) {
            const int oy = MP_AlignOffset(ky);
            if (f + oy < 0 || f + oy >= height)
                continue;
            for (int kx = 0; kx <= rx; ++kx) {
                const int ox = MP_AlignOffset(kx);
                if (g + ox < 0 || g + ox >= width)
                    continue;
                const int cx = g + ox, cy = f + oy;
                bool pass = true;
                for (int k = 0; k < 5 && pass; ++k)
                    pass = pixel(exposure, width, height, cx + kFive[k][0], cy + kFive[k][1]) == five[k];
                if (!pass)
                    continue;
                const int miss = mismatches(cx, cy, limit);
                if (miss >= limit)
                    continue;
                const int matches = samples - miss;
                if (matches > best) {
                    best = matches;
                    px = startX + float(ox);
                    py = startY + float(oy);
                    // A perfect match ends the whole search.
                    if (matches == samples) {
                        complete = true;
                        break;
                    }
                }
            }
            // Counted per offset row: with noChange 20 the search stops after 21 successive rows
            // that did not raise best.
            if (best == lastBest) {
                if (++unchanged > noChange)
                    break;
            } else {
                unchanged = 0;
                lastBest = best;
            }
        }
    }
};

// New displacement = the 1-2-1 weighted mean (8 at the centre) of the
// neighbourhood's displacements; border points keep theirs.
void smoothDisplacements(Mesh& mesh, int n)
{
    // Each smoothed point reads its neighbours' unsmoothed offsets from these copies, which take
    // 81608 bytes of stack.
    float ox[kMaxPoints * kMaxPoints], oy[kMaxPoints * kMaxPoints];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            ox[at(i, j)] = mesh.dx[at(i, j)] - mesh.x[at(i, j)];
            oy[at(i, j)] = mesh.dy[at(i, j)] - mesh.y[at(i, j)];
        }
    static constexpr float kWeight[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
    for (int i = 1; i < n - 1; ++i)
        for (int j = 1; j < n - 1; ++j) {
            float sx = 0.0f, sy = 0.0f;
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b) {
                    sx += kWeight[a + 1][b + 1] * ox[at(i + a, j + b)];
                    sy += kWeight[a + 1][b + 1] * oy[at(i + a, j + b)];
                }
            // The weights sum to 20, hence 0.05. A lone offset of 10 at the centre becomes 8 * 10
            // / 20 = 4, and each side neighbour gets 1.
            mesh.dx[at(i, j)] = mesh.x[at(i, j)] + 0.05f * sx;
            mesh.dy[at(i, j)] = mesh.y[at(i, j)] + 0.05f * sy;
        }
}

struct Vertex
{
    float x, y, dx, dy; // regular and displaced position
};

// Exact float comparison. Cells whose corners are all unmoved are not drawn and keep what dst
// held.
inline bool moved(const Vertex& v)
{
    return v.x != v.dx || v.y != v.dy;
}

// One triangle of the mesh whose left edge runs from l0 to l1 and right edge
// from r0 to r1; both edges start on the top row of the cell.
void warpTriangle(const Vertex& l0, const Vertex& l1, const Vertex& r0, const Vertex& r1, const uint16_t* src,
                  uint16_t* dst, int width, int height, int interpolation)
{
    // Rows run from the truncated top to the truncated bottom inclusive, so a cell's bottom row is
    // drawn again by the cell below. Both edges step by the left edge's height.
    const int firstRow = int(l0.y), lastRow = int(l1.y);
    const float span = l1.y - l0.y;
    if (span <= 0.0f)
        return;
    const float slx = (l1.x - l0.x) / span, srx = (r1.x - r0.x) / span;
    const float sldx = (l1.dx - l0.dx) / span, sldy = (l1.dy - l0.dy) / span;
    const float srdx = (r1.dx - r0.dx) / span, srdy = (r1.dy - r0.dy) / span;
    for (int r = firstRow; r <= lastRow; ++r) {
        if (r < 0 || r >= height)
            continue;
        // Edges advance in whole rows from firstRow. With l0.y = 10.6, row 10 has k = 0 and takes
        // the edge's exact top.
        const float k = float(r - firstRow);
        const float lx = l0.x + k * slx, rx = r0.x + k * srx;
        const float ldx = l0.dx + k * sldx, ldy = l0.dy + k * sldy;
        const float rdx = r0.dx + k * srdx, rdy = r0.dy + k * srdy;
        const int x0 = std::max(0, int(lx)), x1 = std::min(int(rx), width - 1);
        if (x1 < x0)
            continue;
        const float w = rx - lx;
        // Source positions step linearly from the left edge's displaced point towards the right
        // one's. A zero-width row keeps a single source point.
        const float stepX = w > 0.0f ? (rdx - ldx) / w : 0.0f, stepY = w > 0.0f ? (rdy - ldy) / w : 0.0f;
        // The source position of the first output column: the left edge's
        // displaced point, less the fraction of the left edge.
        const float sx = ldx + (float(x0) - lx) * stepX, sy = ldy + (float(x0) - lx) * stepY;
        // A row whose first source row lies outside the image stays unwritten.
        if (int(sy) < 0 || int(sy) >= height)
            continue;
        uint16_t* out = dst + size_t(r) * size_t(width) * 3;
        if (interpolation > 0) {
            for (int x = x0; x <= x1; ++x) {
                const float t = float(x - x0);
                MP_sampleBilinearRGB16Table(sx + t * stepX, sy + t * stepY, width, height, src, out + size_t(x) * 3);
            }
        } else {
            // 14-bit fixed point; every position is kept inside the image.
            int64_t fx = int64_t(sx * 16384.0f), fy = int64_t(sy * 16384.0f);
            const int64_t fsx = int64_t(stepX * 16384.0f), fsy = int64_t(stepY * 16384.0f);
            for (int x = x0; x <= x1; ++x, fx += fsx, fy += fsy) {
                const int ix = int(std::clamp<int64_t>(fx >> 14, 0, width - 1));
                const int iy = int(std::clamp<int64_t>(fy >> 14, 0, height - 1));
                std::memcpy(out + size_t(x) * 3, src + (size_t(iy) * size_t(width) + size_t(ix)) * 3,
                            3 * sizeof(uint16_t));
            }
        }
    }
}

} // namespace

// Draws each mesh cell with a moved corner into dst, sampling src at the displaced positions.
// Points are read as x[i * stride + j]. Unmoved cells are skipped, so dst must already hold their
// pixels. Null arrays, dst equal to src, or an empty size draw nothing.
void MP_WarpMeshRGB48(int n, int stride, const float* x, const float* y, const float* dx, const float* dy,
                      const uint16_t* src, uint16_t* dst, int width, int height, int interpolation)
{
    if (!x || !y || !dx || !dy || !src || !dst || src == dst || width <= 0 || height <= 0)
        return;
    const auto vertex = [&](int i, int j) {
        const size_t k = size_t(i) * size_t(stride) + size_t(j);
        return Vertex{x[k], y[k], dx[k], dy[k]};
    };
    for (int i = 0; i + 1 < n; ++i)
        for (int j = 0; j + 1 < n; ++j) {
            const Vertex tl = vertex(i, j), tr = vertex(i, j + 1), bl = vertex(i + 1, j), br = vertex(i + 1, j + 1);
            // Top-left, top-right, bottom-right: the diagonal on the left.
            if (moved(tl) || moved(tr) || moved(br))
                warpTriangle(tl, br, tr, br, src, dst, width, height, interpolation);
            // Top-left, bottom-left, bottom-right: the diagonal on the right.
            if (moved(tl) || moved(bl) || moved(br))
                warpTriangle(tl, bl, tl, br, src, dst, width, height, interpolation);
        }
}

// points is about the square root of the number of B x B blocks, from 2 to 101: 4000 x 3000 with B
// = 100 gives 1200 blocks and 34 points. halfSize rises from 10 at q = 0 to 64 at q = 1.
MP_MeshLayout MP_CalcMeshLayout(int width, int height, float q, float rf, int B, float f)
{
    const int64_t block = std::max(1, B);
    const int64_t blocks = int64_t(width) * int64_t(height) / (block * block);
    MP_MeshLayout m;
    m.points = std::clamp(int(std::sqrt(double(blocks + 1))), 2, kMaxPoints);
    m.halfSize = std::min(kMaxHalfSize, 10 + int(54.0f * q));
    m.radius = 4 + int(float(width + height) * 0.5f * 0.01f * rf);
    // A bar below 1 keeps limit at 1 or more in PointSearch::run. At 1, limit would be 0 and every
    // candidate would be rejected.
    m.minEqual = std::clamp(f, 0.8f, 0.99999988f);
    return m;
}

int MP_AlignDetail(int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width, int height,
                   int interpolation, float q, float rf, int B, float f, float* before, float* after,
                   const uint8_t* masterBitmap)
{
    const MP_MeshLayout layout = MP_CalcMeshLayout(width, height, q, rf, B, f);
    MP_AlignSearch search(nullptr, group, scratch, width, height);
    float equalBefore = 0.0f, equalAfter = 0.0f;
    // This call produces the exposure bitmap that search.bitmap() returns below. Any code other
    // than MP_SUCCESS returns before the mesh is built.
    int code = search.prepare(master, exposure, masterBitmap, false, &equalBefore);
    if (code == MP_NOALIGNNEEDED || code == MP_SUCCESS)
        *before = equalBefore;
    if (code != MP_SUCCESS)
        return code;

    const int n = layout.points;
    Mesh meshArrays;
    Mesh* mesh = &meshArrays;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int k = at(i, j);
            // Columns run from 0 to width inclusive, while rows are clamped to height - 1. The
            // warp clips columns to width - 1.
            mesh->x[k] = float(j) * float(width) / float(n - 1);
            mesh->y[k] = std::clamp(float(i) * float(height) / float(n - 1), 0.0f, float(height - 1));
            mesh->dx[k] = mesh->x[k];
            mesh->dy[k] = mesh->y[k];
        }
    const float cellW = float(width) / float(n), cellH = float(height) / float(n);
    // Twice the smaller of a quarter cell and the layout radius: a 40-pixel cell with radius 39
    // gives 20.
    const int rx = 2 * std::min(int(cellW * 0.25f), layout.radius);
    const int ry = 2 * std::min(int(cellH * 0.25f), layout.radius);

    // Compares the master's bitmap with the exposure bitmap from prepare. The stop count is the
    // preset's MP_align_detail_nochange.
    PointSearch point{masterBitmap, search.bitmap(), width, height, layout.halfSize,
                      PointSearch::countSamples(layout.halfSize), layout.minEqual, MP_align_detail_nochange, {}};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Border points move only along the border.
            const int rangeY = (i == 0 || i == n - 1) ? 0 : ry;
            const int rangeX = (j == 0 || j == n - 1) ? 0 : rx;
            point.run(mesh->dx[at(i, j)], mesh->dy[at(i, j)], rangeX, rangeY);
        }
    if (MP_DetailAlignSmoothDisplacement)
        smoothDisplacements(*mesh, n);

    // The copy runs before the warp, which then overwrites only the cells of search.copy() that
    // have a moved corner.
    MP_MT_CopyRGB48InGroup(MP_UI_GetThreadCount(), group, width, height, exposure, search.copy());
    MP_WarpMeshRGB48(n, kMaxPoints, mesh->x, mesh->y, mesh->dx, mesh->dy, exposure, search.copy(), width, height,
                     interpolation);
    // after is written whatever accept returns.
    code = search.accept(exposure, masterBitmap, equalBefore, &equalAfter);
    *after = equalAfter;
    return code;
}

// Fixed settings: q = 0 gives template half size 10, rf = 0 gives search radius 4, with 10-pixel
// blocks and a match bar of 0.9.
int MP_AlignMikro(int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width, int height,
                  int interpolation, float* before, float* after, const uint8_t* masterBitmap)
{
    return MP_AlignDetail(group, scratch, master, exposure, width, height, interpolation, 0.0f, 0.0f, 10, 0.9f,
                          before, after, masterBitmap);
}
