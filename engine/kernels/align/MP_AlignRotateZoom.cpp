// The rotation and zoom searches: a grid of candidate centres about the image
// centre, a sampled bitmap measure per candidate that can stop once it cannot
// beat the best so far, a refinement of the best coarse candidate, and the row
// warps that apply the winner.

#include "MP_AlignBands.h"
#include "MP_AlignParams.h"
#include "MP_AlignSearch.h"
#include "MP_AlignServices.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_Samplers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr float kPi = 3.14159265358979f;

// The image centre gets the finer sampling rate.
bool isImageCentre(int width, int height, float cx, float cy)
{
    // Both coordinates must lie within 0.001 of width / 2 and height / 2. centreAt(0, ...) yields
    // exactly size * 0.5, so the first grid candidate of each search always gets the finer rate.
    return std::fabs(float(width) * 0.5f - cx) < 0.001f && std::fabs(float(height) * 0.5f - cy) < 0.001f;
}

// Coordinate of centre candidate k (0 = the image centre) along a side.
float centreAt(int k, int steps, int size, float span)
{
    // Offsets run 0, -1, +1, ... up to ±steps, scaled so the outermost one sits steps / (steps +
    // 1) of the way to span * size / 2 from the middle. With steps 2, size 1000 and span 0.5, k =
    // 1 gives -1 / 3 * 1000 * 0.5 * 0.5 + 500 ≈ 416.7 and k = 4 gives ≈ 666.7.
    return float(MP_AlignOffset(k)) / float(steps + 1) * float(size) * span * 0.5f + float(size) * 0.5f;
}

// Centre steps of this pass: with pass reduction one fewer per pass.
int centreSteps(int steps, int pass)
{
    // Pass 1 keeps all steps and pass 2 one fewer, down to 0, where only the image centre is
    // tried. Without reduction every pass uses steps, with negatives clamped to 0.
    return MP_align_pass_reduce == 1 ? std::max(0, steps - pass + 1) : std::max(0, steps);
}

void probe(int search, float value, float cx, float cy)
{
    // The global is read once into a local, so the test and the call use the same pointer.
    if (const MP_AlignCandidateProbe p = MP_align_candidate_probe)
        p(search, value, cx, cy);
}

// Source positions of the four output corners (top-left, top-right,
// bottom-left, bottom-right) under a rotation by angle about (cx, cy).
void rotatedCorners(int width, int height, float angle, float cx, float cy, float corners[8])
{
    // The corners lie at the pixel edges 0 and width / height, in the order of the corners array.
    const float px[4] = {0.0f, float(width), 0.0f, float(width)};
    const float py[4] = {0.0f, 0.0f, float(height), float(height)};
    // In double precision, so that angle 0 gives the corners exactly and the
    // truncated sample positions of the identity are the pixels themselves.
    for (int i = 0; i < 4; ++i) {
        const double dx = double(px[i]) - double(cx), dy = double(py[i]) - double(cy);
        const double r = std::sqrt(dx * dx + dy * dy);
        // Each corner is turned by angle about the centre. With theta = atan2(dy, dx), the next
        // two lines give x = cx + r cos(theta + angle) and y = cy + r sin(theta + angle), because
        // -sin(a - pi / 2) = cos a and cos(a - pi / 2) = sin a.
        const double phi = std::atan2(dy, dx) + double(angle) - 3.14159265358979323846 * 0.5;
        corners[2 * i] = float(double(cx) - r * std::sin(phi));
        corners[2 * i + 1] = float(double(cy) + r * std::cos(phi));
    }
}

// Row y of the quad: its left point and the per-column step.
struct QuadRow
{
    float x, y, stepX, stepY;
};

// Interpolates the left edge between top-left and bottom-left, and the right edge between
// top-right and bottom-right, at t = y / height, then divides their distance by width. For the
// identity corners of a 1000 x 800 image, row 400 gives left (0, 400), right (1000, 400) and steps
// (1, 0), so column x lands on (x, 400).
QuadRow quadRow(const float c[8], int width, int height, int y)
{
    const float t = float(y) / float(height);
    const float lx = c[0] + (c[4] - c[0]) * t, ly = c[1] + (c[5] - c[1]) * t;
    const float rx = c[2] + (c[6] - c[2]) * t, ry = c[3] + (c[7] - c[3]) * t;
    return {lx, ly, (rx - lx) / float(width), (ry - ly) / float(width)};
}

// Everything one band of the rotation warp needs; quadRows receives it by reference for each band
// of rows.
struct QuadJob
{
    const uint16_t* src = nullptr;
    uint16_t* dst = nullptr;
    int width = 0, height = 0, interpolation = 0;
    float corners[8] = {};
};

// A position whose truncated coordinates fall outside the source is skipped, and dst keeps its
// value there, so callers fill dst beforehand. The bounds test uses the truncated position even
// when sampling bilinearly.
void quadRows(const QuadJob& j, int first, int end)
{
    for (int y = first; y < end; ++y) {
        const QuadRow r = quadRow(j.corners, j.width, j.height, y);
        uint16_t* out = j.dst + size_t(y) * size_t(j.width) * 3;
        for (int x = 0; x < j.width; ++x) {
            const float sx = r.x + float(x) * r.stepX, sy = r.y + float(x) * r.stepY;
            const int ix = int(sx), iy = int(sy);
            if (ix < 0 || iy < 0 || ix >= j.width || iy >= j.height)
                continue;
            if (j.interpolation > 0) {
                MP_sampleBilinearRGB16Table(sx, sy, j.width, j.height, j.src, out + size_t(x) * 3);
            } else {
                const uint16_t* s = j.src + (size_t(iy) * size_t(j.width) + size_t(ix)) * 3;
                std::memcpy(out + size_t(x) * 3, s, 3 * sizeof(uint16_t));
            }
        }
    }
}

struct ZoomJob
{
    const uint16_t* src = nullptr;
    uint16_t* dst = nullptr;
    const MP_RowSampleIndex* table = nullptr;
    int width = 0, height = 0, interpolation = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The steps are source pixels per output pixel: with width 1000, x0 -50 and x1 1050, each output
// column advances 1.1 source columns. Every row shares x0 and dx, so the clipping test is made
// once from a row's first and last column. Rows are then kept or skipped by their truncated source
// row alone.
void zoomRows(const ZoomJob& j, int first, int end)
{
    const float dx = (j.x1 - j.x0) / float(j.width), dy = (j.y1 - j.y0) / float(j.height);
    // Rows that start or end outside the source need the clipping samplers.
    const bool clipped = int(std::floor(j.x0)) < 0 || int(std::floor(j.x0 + float(j.width - 1) * dx)) >= j.width;
    for (int y = first; y < end; ++y) {
        const float sy = j.y0 + float(y) * dy;
        const int iy = int(sy);
        if (iy < 0 || iy >= j.height)
            continue;
        uint16_t* out = j.dst + size_t(y) * size_t(j.width) * 3;
        // Nearest path: each pixel is tested on its own, so columns that map left or right of the
        // source keep dst's values.
        if (j.interpolation <= 0) {
            const uint16_t* row = j.src + size_t(iy) * size_t(j.width) * 3;
            for (int x = 0; x < j.width; ++x) {
                const int ix = int(j.x0 + float(x) * dx);
                if (ix >= 0 && ix < j.width)
                    std::memcpy(out + size_t(x) * 3, row + size_t(ix) * 3, 3 * sizeof(uint16_t));
            }
        } else if (j.table) {
            if (clipped)
                MP_sampleRowBilinearRGB16IndexedClip(sy, j.width, j.height, j.src, out, j.table);
            else
                MP_sampleRowBilinearRGB16Indexed(sy, j.width, j.height, j.src, out, j.table);
        } else if (clipped) {
            MP_sampleRowBilinearRGB16TableClip(j.x0, dx, sy, j.width, j.height, j.src, out);
        } else {
            MP_sampleRowBilinearRGB16Table(j.x0, dx, sy, j.width, j.height, j.src, out);
        }
    }
}

// The sampled grid of a measure: the rate per side is the finer one when the
// centre is the image centre.
struct SampleGrid
{
    int sx, sy, columns, rows;
};

// The rate becomes a step of width / rate and height / rate pixels, at least 1. columns and rows
// count the positions 0, step, ... up to the last pixel. With width 1000 and rate 64 the step is
// 15 and there are 999 / 15 + 1 = 67 columns.
SampleGrid sampleGrid(int width, int height, float cx, float cy, int centredRate, int rate)
{
    const int r = std::max(1, isImageCentre(width, height, cx, cy) ? centredRate : rate);
    const int sx = std::max(1, width / r), sy = std::max(1, height / r);
    return {sx, sy, (width - 1) / sx + 1, (height - 1) / sy + 1};
}

// The source rectangle of a zoom by z about (cx, cy).
struct ZoomRect
{
    float x0, y0, x1, y1;
};

// Scales the output corners (0, 0) and (width, height) about (cx, cy) by z. With width 1000 and cx
// 500, z 0.9 gives x0 50 and x1 950, a magnified view. z 1.1 gives x0 -50 and x1 1050, which reach
// past both edges.
ZoomRect zoomRect(int width, int height, float z, float cx, float cy)
{
    return {(0.0f - cx) * z + cx, (0.0f - cy) * z + cy, (float(width) - cx) * z + cx, (float(height) - cy) * z + cy};
}

// The best candidate so far: its measure, its parameter and its centre. A candidate replaces it
// only when its measure is strictly greater.
struct SearchOutcome
{
    float value;
    float parameter; // angle in radians or zoom factor
    float cx, cy;
};

using Measure = float (*)(const uint8_t*, const uint8_t*, int, int, float, float, float, float);

// The frame's preparation; with self congruence the search's own measure of
// the identity (angle 0 or factor 1 about the image centre) stands for the
// bitmap equality before. baseline: that measure, the start of the search.
int prepareSearch(MP_AlignSearch& search, const uint16_t* master, const uint16_t* exposure,
                  const uint8_t* masterBitmap, Measure measure, float identity, float* before, float* baseline)
{
    // Bitmap equality comes first, without the flat test. Without self congruence, every result
    // but success ends here. With it, a "no alignment needed" is judged again by the search's own
    // measure.
    const int code = search.prepare(master, exposure, masterBitmap, false, before);
    const bool self = MP_align_use_self_congruence == 1;
    if (code != MP_SUCCESS && !(code == MP_NOALIGNNEEDED && self))
        return code;
    // The baseline is measured with threshold 0, so no early stop cuts it short.
    const int w = search.width(), h = search.height();
    *baseline = measure(masterBitmap, search.bitmap(), w, h, identity, float(w) * 0.5f, float(h) * 0.5f, 0.0f);
    if (!self)
        return code;
    *before = *baseline;
    // With self congruence, the decision compares the own measure against the same limit prepare
    // applies to bitmap equality. A frame the plain comparison called aligned can therefore still
    // be searched, and the reverse.
    return *before >= MP_def_pic_percentil_for_equal ? MP_NOALIGNNEEDED : MP_SUCCESS;
}

} // namespace

void MP_WarpQuadRGB48(int threads, int group, int width, int height, const uint16_t* src, uint16_t* dst,
                      const float corners[8], int interpolation)
{
    // Null buffers, one buffer for both, or an empty size leave dst unwritten.
    if (!src || !dst || src == dst || width <= 0 || height <= 0)
        return;
    QuadJob job;
    job.src = src;
    job.dst = dst;
    job.width = width;
    job.height = height;
    job.interpolation = interpolation;
    std::memcpy(job.corners, corners, sizeof job.corners);
    MP_AlignRunBands<QuadJob, quadRows>(group, threads, job, height);
}

void MP_WarpZoomRGB48(int threads, int group, int width, int height, const uint16_t* src, uint16_t* dst, float x0,
                      float y0, float x1, float y1, int interpolation)
{
    if (!src || !dst || src == dst || width <= 0 || height <= 0)
        return;
    std::unique_ptr<MP_RowSampleIndex[]> table;
    if (interpolation > 0) {
        // The table is only needed for bilinear sampling. If its allocation fails, the job gets a
        // null table and zoomRows uses the row samplers that work without one.
        table.reset(new (std::nothrow) MP_RowSampleIndex[size_t(width)]);
        if (table)
            MP_calcRowSampleIndex(x0, (x1 - x0) / float(width), width, table.get());
    }
    MP_AlignRunBands<ZoomJob, zoomRows>(group, threads,
                                        {src, dst, table.get(), width, height, interpolation, x0, y0, x1, y1}, height);
}

// Compares master sample (x, y) with the exposure pixel at the truncated rotated position, walking
// each row along the quad from rotatedCorners. With singleskip on, samples that map outside count
// as mismatches, because the share is taken over all columns x rows, and the scan may stop early.
// With singleskip off, the share covers only the samples that land inside.
float MP_CalcRotationEquality(const uint8_t* masterBitmap, const uint8_t* exposureBitmap, int width, int height,
                              float angle, float cx, float cy, float threshold)
{
    if (!masterBitmap || !exposureBitmap || width <= 0 || height <= 0)
        return 0.0f;
    const SampleGrid g =
        sampleGrid(width, height, cx, cy, MP_align_rotate_abtastrate_centered, MP_align_rotate_abtastrate);
    const int sx = g.sx, sy = g.sy, columns = g.columns, rows = g.rows;
    float corners[8];
    rotatedCorners(width, height, angle, cx, cy, corners);
    const bool early = MP_align_rotate_singleskip == 1;
    const int64_t samples = int64_t(columns) * rows;
    // needed is the count of equal samples the share must reach to meet threshold. With 67 x 67
    // samples and threshold 0.8 it is 3591.
    const int64_t needed = int64_t(double(samples) * double(threshold));
    int64_t equal = 0, valid = 0;
    int rowsLeft = rows;
    const size_t w = size_t(width);
    for (int y = 0; y < height; y += sy) {
        const QuadRow r = quadRow(corners, width, height, y);
        const uint8_t* m = masterBitmap + size_t(y) * w;
        for (int x = 0; x < width; x += sx) {
            const int ix = int(r.x + float(x) * r.stepX), iy = int(r.y + float(x) * r.stepY);
            if (ix < 0 || iy < 0 || ix >= width || iy >= height)
                continue;
            ++valid;
            equal += m[x] == exposureBitmap[size_t(iy) * w + size_t(ix)];
        }
        --rowsLeft;
        // Stops when even all remaining rows fully equal, plus two rows of slack, could not reach
        // needed. For example, after 30 rows with 900 equal and 37 rows left, 900 + 39 * 67 = 3513
        // < 3591. The value returned is then below threshold, so a caller passing its best so far
        // never takes it.
        if (early && threshold > 0.0f && equal + int64_t(rowsLeft + 2) * columns < needed)
            break;
    }
    if (early)
        return float(double(equal) / double(std::max<int64_t>(1, samples)));
    // No sample inside the exposure: nothing matches.
    return valid > 0 ? float(double(equal) / double(valid)) : 0.0f;
}

// Master sample (i * sx, k * sy) is compared with the exposure pixel at the truncated zoomed
// position. Sample columns and rows are mapped once each, so the samples inside the source are the
// product of valid columns and valid rows. The share is taken over those samples only.
float MP_CalcZoomEquality(const uint8_t* masterBitmap, const uint8_t* exposureBitmap, int width, int height,
                          float zoom, float cx, float cy, float threshold)
{
    if (!masterBitmap || !exposureBitmap || width <= 0 || height <= 0)
        return 0.0f;
    const SampleGrid g = sampleGrid(width, height, cx, cy, MP_align_zoom_abtastrate_centered, MP_align_zoom_abtastrate);
    const int sx = g.sx, sy = g.sy, columns = g.columns, rows = g.rows;
    const auto [x0, y0, x1, y1] = zoomRect(width, height, zoom, cx, cy);
    // The exposure column of every sample column (-1 outside), and the counts.
    std::unique_ptr<int[]> sourceX(new (std::nothrow) int[size_t(columns)]);
    if (!sourceX)
        return 0.0f;
    int64_t validColumns = 0, validRows = 0;
    for (int i = 0; i < columns; ++i) {
        // The source column of master column i * sx is x0 + i * sx * (x1 - x0) / width. With x0
        // 50, x1 950, width 1000 and sx 15, i = 10 gives 50 + 150 * 0.9 = 185.
        const int ex = int(x0 + float(i) * (x1 - x0) * float(sx) / float(width));
        sourceX[size_t(i)] = ex >= 0 && ex < width ? ex : -1;
        validColumns += sourceX[size_t(i)] >= 0;
    }
    for (int k = 0; k < rows; ++k) {
        const int ey = int(y0 + float(k) * (y1 - y0) * float(sy) / float(height));
        validRows += ey >= 0 && ey < height;
    }
    const int64_t valid = validColumns * validRows;
    // No sample lands in the exposure, so nothing can match.
    if (valid == 0)
        return 0.0f;
    // Very large images are measured row by row to the end.
    const bool early = threshold > 0.0f && width < 30000 && height < 30000;
    // allowed is the number of mismatches the share can absorb at threshold; with valid 4000 and
    // threshold 0.75 it is 1000. Once more mismatches than that are seen, the scan stops and
    // returns the partial equal / valid.
    const int64_t allowed = int64_t(double(1.0f - threshold) * double(valid));
    int64_t equal = 0, mismatches = 0;
    const size_t w = size_t(width);
    for (int k = 0; k < rows; ++k) {
        const int ey = int(y0 + float(k) * (y1 - y0) * float(sy) / float(height));
        if (ey < 0 || ey >= height)
            continue;
        // Master rows are taken directly at k * sy, while the exposure row comes from the zoom
        // mapping.
        const uint8_t* m = masterBitmap + size_t(k) * size_t(sy) * w;
        const uint8_t* e = exposureBitmap + size_t(ey) * w;
        for (int i = 0; i < columns; ++i) {
            const int ex = sourceX[size_t(i)];
            if (ex < 0)
                continue;
            if (m[size_t(i) * size_t(sx)] == e[ex])
                ++equal;
            else
                ++mismatches;
        }
        if (early && mismatches > allowed)
            break;
    }
    return float(double(equal) / double(valid));
}

int MP_AlignRotate(int pass, int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width,
                   int height, int interpolation, float* before, float* after, int* left, int* top, int* right,
                   int* bottom, const uint8_t* masterBitmap)
{
    MP_AlignSearch search("AlignRotate", group, scratch, width, height);
    float equalBefore = 0.0f, equalAfter = 0.0f, baseline = 0.0f;
    // The rotation's identity is angle 0. equalBefore is the bitmap equality, or the baseline
    // itself with self congruence.
    int code = prepareSearch(search, master, exposure, masterBitmap, MP_CalcRotationEquality, 0.0f, &equalBefore,
                             &baseline);
    if (code == MP_NOALIGNNEEDED || code == MP_SUCCESS)
        *before = equalBefore;
    if (code != MP_SUCCESS)
        return search.finish(code, &equalBefore, &equalAfter);

    const uint8_t* bitmap = search.bitmap();
    // The search starts from the unrotated image at its centre. Only a candidate measuring
    // strictly above the baseline replaces it.
    SearchOutcome best{baseline, 0.0f, float(width) * 0.5f, float(height) * 0.5f};
    const int c = centreSteps(MP_align_rotate_centersteps, pass);
    const int steps = std::max(1, MP_align_rotate_anglesteps);
    // The coarse stride is the cube root of steps, rounded and at least 1: 27 steps give 3, and
    // 100 steps give 5.
    const int s = std::max(1, int(std::cbrt(float(steps)) + 0.5f));
    const float span = MP_align_rotate_centerspan;
    // Angles grow with the square of j / steps, so small angles are spaced densely. With 27 steps
    // and maxangle 2 degrees, j = 3 gives 2 / 81 ≈ 0.025 degrees and j = 27 gives 2 degrees. e
    // picks the sign.
    const auto angleAt = [&](int e, int j) {
        const float t = float(j) / float(steps);
        return float(e) * t * t * MP_align_rotate_maxangle / 180.0f * kPi;
    };
    // Every centre of the (2c + 1) x (2c + 1) grid is searched in both directions. a = b = 0 comes
    // first, which is the image centre.
    for (int a = 0; a <= 2 * c; ++a) {
        const float cy = centreAt(a, c, height, span);
        for (int b = 0; b <= 2 * c; ++b) {
            const float cx = centreAt(b, c, width, span);
            // Each measurement passes the global best as threshold, so a candidate that cannot
            // beat it may stop early with a lower value. The coarse loop below works on these
            // possibly cut values.
            const auto measure = [&](int e, int j) {
                const float angle = angleAt(e, j);
                probe(0, angle, cx, cy);
                const float v = MP_CalcRotationEquality(masterBitmap, bitmap, width, height, angle, cx, cy, best.value);
                if (v > best.value)
                    best = {v, angle, cx, cy};
                return v;
            };
            for (int e = -1; e <= 1; e += 2) {
                // Coarse pass, cut short when the measure keeps falling well below the start.
                float directionBest = baseline, previous = baseline;
                int bestStep = 0, decreases = 0;
                // Coarse steps are j = s, 2s, ... up to steps. bestStep stays 0 when no step beats
                // the baseline, and the fine pass then covers j = 1 to s - 1, below the first
                // coarse angle. With s 3 and bestStep 6, the fine pass measures j = 4, 5, 7 and 8.
                for (int j = s; j <= steps; j += s) {
                    const float v = measure(e, j);
                    if (v > directionBest) {
                        directionBest = v;
                        bestStep = j;
                    }
                    // Counts consecutive falls. Three falls in a row, with the value under 95% of
                    // the baseline, end this direction. With baseline 0.8, values 0.78, 0.75 and
                    // 0.74 after a peak stop at 0.74 < 0.76.
                    decreases = v < previous ? decreases + 1 : 0;
                    previous = v;
                    if (decreases >= 3 && v < 0.95f * baseline)
                        break;
                }
                // Fine pass between the coarse steps around the direction's best.
                for (int j = std::max(1, bestStep - s + 1); j <= std::min(steps, bestStep + s - 1); ++j)
                    if (j % s != 0)
                        measure(e, j);
            }
        }
    }
    // The comparison is negated so a NaN angle also counts as no improvement. The limit is 0.0001
    // degrees.
    if (!(std::fabs(best.parameter * 180.0f / kPi) > 0.0001f))
        return search.finish(MP_NOIMPROVEMENT, &equalBefore, &equalAfter);

    const int threads = MP_UI_GetThreadCount();
    // The exposure is copied into the work buffer first, because the warp leaves untouched the
    // pixels whose source position falls outside. Those pixels then keep the exposure's own
    // values.
    MP_MT_CopyRGB48InGroup(threads, group, width, height, exposure, search.copy());
    float corners[8];
    rotatedCorners(width, height, best.parameter, best.cx, best.cy, corners);
    MP_WarpQuadRGB48(threads, group, width, height, exposure, search.copy(), corners, interpolation);
    // With self congruence, the best measure becomes the after value and no bitmap of the warped
    // copy is built. accept writes the copy into exposure only on success.
    code = search.accept(exposure, masterBitmap, equalBefore, &equalAfter, MP_align_use_self_congruence == 1
                                                                               ? &best.value
                                                                               : nullptr);
    *after = equalAfter;
    // The crop box takes the innermost corner position on each side, clamped to the image. left is
    // the larger x of top-left and bottom-left, and right the smaller x of top-right and
    // bottom-right; top and bottom follow the same rule.
    if (code == MP_SUCCESS) {
        *left = std::max(0, int(std::max(corners[0], corners[4])));
        *right = std::min(width, int(std::min(corners[2], corners[6])));
        *top = std::max(0, int(std::max(corners[1], corners[3])));
        *bottom = std::min(height, int(std::min(corners[5], corners[7])));
    }
    return search.finish(code, &equalBefore, &equalAfter);
}

int MP_AlignZoom(int pass, int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width,
                 int height, int interpolation, float* before, float* after, int* left, int* top, int* right,
                 int* bottom, const uint8_t* masterBitmap)
{
    MP_AlignSearch search("AlignZoom  ", group, scratch, width, height);
    float equalBefore = 0.0f, equalAfter = 0.0f, baseline = 0.0f;
    const float midX = float(width) * 0.5f, midY = float(height) * 0.5f;
    int code =
        prepareSearch(search, master, exposure, masterBitmap, MP_CalcZoomEquality, 1.0f, &equalBefore, &baseline);
    if (code == MP_NOALIGNNEEDED || code == MP_SUCCESS)
        *before = equalBefore;
    if (code != MP_SUCCESS)
        return search.finish(code, &equalBefore, &equalAfter);

    const uint8_t* bitmap = search.bitmap();
    // Starts from factor 1 at the image centre with the baseline measure.
    SearchOutcome best{baseline, 1.0f, midX, midY};
    const auto measure = [&](float z, float cx, float cy, float threshold) {
        return MP_CalcZoomEquality(masterBitmap, bitmap, width, height, z, cx, cy, threshold);
    };
    // Each factor is measured against the best so far, so it may be cut short, and it replaces the
    // best only when strictly greater.
    const auto tryFactor = [&](float z, float cx, float cy) {
        probe(1, z, cx, cy);
        const float v = measure(z, cx, cy, best.value);
        if (v > best.value)
            best = {v, z, cx, cy};
    };

    // Direction: +1 only factors below 1, -1 only above, 0 both.
    int onlySign = 0;
    if (MP_align_zoom_predict_direction == 1) {
        // The prediction measures in full (threshold 0) at the image centre only, two factors on
        // each side of 1. v sums the two below 1 and w the two above.
        const float v = measure(0.99f, midX, midY, 0.0f) + measure(0.98f, midX, midY, 0.0f);
        const float w = measure(1.01f, midX, midY, 0.0f) + measure(1.02f, midX, midY, 0.0f);
        // Sums within 0.005 of each other leave both directions open.
        if (std::fabs(v - w) >= 0.005f)
            onlySign = v > w ? 1 : -1;
    }
    const int c = centreSteps(MP_align_zoom_centersteps, pass);
    const int steps = std::max(1, MP_align_zoom_steps);
    const float percent = MP_align_zoom_percent;
    for (int a = 0; a <= 2 * c; ++a) {
        const float cy = centreAt(a, c, height, MP_align_zoom_centerspan);
        for (int b = 0; b <= 2 * c; ++b) {
            const float cx = centreAt(b, c, width, MP_align_zoom_centerspan);
            for (int n = 0; n <= 2 * steps; ++n) {
                const int i = MP_AlignOffset(n);
                // Offset 0 is the identity, already measured as the baseline, so it is skipped.
                if (i == 0 || (onlySign > 0 && i < 0) || (onlySign < 0 && i > 0))
                    continue;
                // Positive i gives factors below 1. With percent 0.04 and steps 4, i = 1 gives
                // 0.99 and i = -4 gives 1.04.
                tryFactor(1.0f - float(i) * percent / float(steps), cx, cy);
            }
        }
    }
    const float coarse = best.parameter;
    // The fine step is a steps-th of the coarse step percent / steps, and offsets ±1 to ±(steps -
    // 1) fill the gap to the coarse neighbours. With percent 0.04 and steps 4 the fine step is
    // 0.0025, so a coarse 0.98 is followed by factors from 0.9725 to 0.9875. The direction
    // prediction does not restrict this pass.
    const float fineStep = percent / (float(steps) * float(steps));
    // The fine pass keeps the winner's centre and tries no other.
    const float fineX = best.cx, fineY = best.cy;
    for (int n = 0; n <= 2 * steps - 2; ++n) {
        const int d = MP_AlignOffset(n);
        if (d != 0)
            tryFactor(coarse - float(d) * fineStep, fineX, fineY);
    }
    const float z = best.parameter;
    // Factors within 0.0001 of 1, and NaN, count as no improvement.
    if (!(std::fabs(z - 1.0f) > 0.0001f))
        return search.finish(MP_NOIMPROVEMENT, &equalBefore, &equalAfter);

    const int threads = MP_UI_GetThreadCount();
    const auto [x0, y0, x1, y1] = zoomRect(width, height, z, best.cx, best.cy);
    // Below 1 every output pixel comes from inside the exposure.
    if (z > 1.0f)
        MP_MT_CopyRGB48InGroup(threads, group, width, height, exposure, search.copy());
    MP_WarpZoomRGB48(threads, group, width, height, exposure, search.copy(), x0, y0, x1, y1, interpolation);
    code = search.accept(exposure, masterBitmap, equalBefore, &equalAfter,
                         MP_align_use_self_congruence == 1 ? &best.value : nullptr);
    *after = equalAfter;
    // Only a factor above 1 reaches past the image, so only then is the crop box set. With width
    // 1000, best centre 500 and z 1.1, x0 is -50 and x1 is 1050, which gives left 50 and right
    // 950.
    if (code == MP_SUCCESS && z > 1.0f) {
        *left = int(-x0);
        *right = width - int(x1 - float(width));
        *top = int(-y0);
        *bottom = height - int(y1 - float(height));
    }
    return search.finish(code, &equalBefore, &equalAfter);
}
