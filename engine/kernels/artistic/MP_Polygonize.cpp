// The polygon mosaic: a jittered grid of vertices pulled onto the strongest
// luminance edge near each grid point, cut into triangles (or cell-wise
// quadrilaterals), every polygon painted in its exact mean colour, similar
// neighbours merged, the photo's luminance put back in, outlines drawn, the
// result embossed by the wax relief and laid over the input. The geometry
// runs on the caller's thread between band passes.
#include "MP_Polygonize.h"

#include "MP_ArtFrame.h"
#include "MP_ArtHelpers.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/steps/MP_GradientMagnitude.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

namespace mp_artistic::polygon {

// The number of cells on the longer side, Nc, grows with the square of the slider: f = 0 gives 5
// and f = 1 gives 200. The shorter side gets proportionally fewer. For 4000 x 3000 at f = 0.5, Nc
// = int(53.75) = 53, so Kx = 53 and Ky = int(39.75) = 39. The jitter amplitudes are 40% of a cell:
// jx = int(3999 / 53 * 0.4) = 30 and jy = int(2999 / 39 * 0.4) = 30. They are at least 1 because
// jitter takes a remainder by them.
Grid gridFor(int width, int height, float fineness)
{
    const float f = unitSlider(fineness);
    const int Nc = int(f * f * 195.0f + 5.0f);
    const float longer = float(std::max(width, height));
    Grid g;
    g.Kx = int(float(width) / longer * float(Nc));
    g.Ky = int(float(height) / longer * float(Nc));
    g.jx = g.Kx > 0 ? std::max(1, int(float(width - 1) / float(g.Kx) * 0.4f)) : 1;
    g.jy = g.Ky > 0 ? std::max(1, int(float(height - 1) / float(g.Ky) * 0.4f)) : 1;
    return g;
}

namespace {

// Grid line i of K over size pixels, clamped into the image.
int gridLine(int i, int K, int size)
{
    // K must be positive. Line K lands on size - 1, so the first and last lines sit exactly on the
    // image border.
    return std::clamp(int(float(i) / float(K) * float(size - 1)), 0, size - 1);
}

// The search range of grid line i, end exclusive, clamped to 0..size.
void searchRange(int i, int K, int size, int& first, int& end)
{
    // Border lines search only their own pixel, so the outer vertices stay on the image edge. An
    // interior line searches 0.49 of a cell to either side. For i = 1, K = 53, size = 4000 the
    // range is 38..112.
    if (i == K) {
        first = size - 1;
        end = size;
    } else if (i == 0) {
        first = 0;
        end = 1;
    } else {
        first = int((float(i) - 0.49f) / float(K) * float(size - 1));
        end = int((float(i) + 0.49f) / float(K) * float(size - 1));
    }
    first = std::clamp(first, 0, size);
    end = std::clamp(end, 0, size);
}

// An interior grid line moves by up to amplitude - 1 pixels either way.
int jitter(int position, int amplitude, int size)
{
    // Two draws are made: the parity of the first picks the direction, and the second gives a step
    // of 0..amplitude - 1.
    const int r = MP_Random();
    const int step = MP_Random() % amplitude;
    return std::clamp(r % 2 ? position + step : position - step, 0, size - 1);
}

} // namespace

int placeVertices(const uint16_t* edges, int width, int height, const Grid& grid, float* vx, float* vy)
{
    // A fixed seed makes the jitter, and so the mosaic, repeat for the same image and settings.
    MP_SetRandomSeed(305419896u);
    int count = 0;
    for (int l = 0; l <= grid.Ky; ++l)
        for (int c = 0; c <= grid.Kx; ++c) {
            const int ci = gridLine(c, grid.Kx, width), ri = gridLine(l, grid.Ky, height);
            // The start is the edge strength at the unjittered grid point. The jittered position
            // survives only if no pixel in the window is strictly stronger. Otherwise the vertex
            // moves to the first strongest pixel found, scanning rows top to bottom.
            int best = edges[size_t(ri) * size_t(width) + size_t(ci)];
            int x0, x1, y0, y1;
            searchRange(c, grid.Kx, width, x0, x1);
            searchRange(l, grid.Ky, height, y0, y1);
            int X = ci, Y = ri;
            // Only interior lines are jittered; border vertices keep their border coordinate.
            if (c > 0 && c < grid.Kx)
                X = jitter(X, grid.jx, width);
            if (l > 0 && l < grid.Ky)
                Y = jitter(Y, grid.jy, height);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (edges[size_t(y) * size_t(width) + size_t(x)] > best) {
                        best = edges[size_t(y) * size_t(width) + size_t(x)];
                        X = x;
                        Y = y;
                    }
            // Vertices are stored row-major, with Kx + 1 per row, to match makeTriangles. Any
            // beyond MAX_VERTICES are dropped. Dividing by width - 1 and height - 1 needs both to
            // exceed 1, which the caller checks.
            const int v = l * (grid.Kx + 1) + c;
            if (v < MAX_VERTICES) {
                vx[v] = float(X) / float(width - 1);
                vy[v] = float(Y) / float(height - 1);
                count = v + 1;
            }
        }
    return count;
}

// Each cell yields two triangles in a row: (top-left, top-right, bottom-left) and (top-right,
// bottom-right, bottom-left). Triangles 2k and 2k + 1 therefore always form one cell, which the
// quadrilateral labelling in rasterise relies on. At most MAX_TRIANGLES - 1 triangles are written.
int makeTriangles(const Grid& grid, int32_t* triangles)
{
    int n = 0;
    for (int r = 0; r < grid.Ky; ++r)
        for (int c = 0; c < grid.Kx; ++c) {
            const int Q = r * (grid.Kx + 1) + c, S = (r + 1) * (grid.Kx + 1) + c;
            const int32_t pair[6] = {Q, Q + 1, S, Q + 1, S + 1, S};
            for (int k = 0; k < 2 && n < MAX_TRIANGLES - 1; ++k, ++n)
                std::copy(pair + 3 * k, pair + 3 * k + 3, triangles + 3 * n);
        }
    return n;
}

// Scanline fill. A later triangle overwrites an earlier one where they overlap. Pixels that no
// triangle reaches keep whatever label the caller put there. The return value is the largest label
// written, or -1 when count is 0.
int rasterise(const float* vx, const float* vy, const int32_t* triangles, int count, bool quads, int width,
              int height, int32_t* labels)
{
    int largest = -1;
    for (int t = 0; t < count; ++t) {
        const int32_t* v = triangles + 3 * t;
        int X[3], Y[3];
        for (int k = 0; k < 3; ++k) {
            // Scaling by width rather than width - 1 maps a vertex at 1.0 one pixel past the last
            // column; the row and column clamps below keep the writes inside.
            X[k] = int(float(width) * vx[v[k]]);
            Y[k] = int(float(height) * vy[v[k]]);
        }
        // Each edge measured from its end point with the smaller Y.
        int top[3], bottom[3], xtop[3];
        float slope[3];
        bool used[3];
        for (int k = 0; k < 3; ++k) {
            const int a = k, b = (k + 1) % 3;
            // Horizontal edges are skipped, because no row crosses them at a single x.
            used[k] = Y[a] != Y[b];
            const int t0 = Y[a] < Y[b] ? a : b, t1 = Y[a] < Y[b] ? b : a;
            top[k] = Y[t0];
            bottom[k] = Y[t1];
            xtop[k] = X[t0];
            slope[k] = used[k] ? float(X[t1] - X[t0]) / float(Y[t1] - Y[t0]) : 0.0f;
        }
        // In quad mode both triangles of a cell share one label: triangles 6 and 7 both become
        // label 3.
        const int label = quads ? t >> 1 : t;
        largest = std::max(largest, label);
        const int r0 = std::clamp(std::min({Y[0], Y[1], Y[2]}), 0, height);
        const int r1 = std::clamp(std::max({Y[0], Y[1], Y[2]}), 0, height);
        // Rows run from the top vertex up to but not including the bottom one, and columns from lo
        // up to but not including hi. The rightmost and bottom pixels of a triangle are left to
        // its neighbour.
        for (int yr = r0; yr < r1; ++yr) {
            int lo = INT32_MAX, hi = INT32_MIN;
            for (int k = 0; k < 3; ++k)
                if (used[k] && yr >= top[k] && yr <= bottom[k]) {
                    const int xe = int(float(yr - top[k]) * slope[k] + float(xtop[k]));
                    lo = std::min(lo, xe);
                    hi = std::max(hi, xe);
                }
            if (lo > hi)
                continue;
            int32_t* row = labels + size_t(yr) * size_t(width);
            for (int x = std::clamp(lo, 0, width); x < std::clamp(hi, 0, width); ++x)
                row[x] = label;
        }
    }
    return largest;
}

// Greedy merging. Each label that is still its own root absorbs every later root whose mean
// differs from its mean by less than threshold in all three channels. Comparisons use the root's
// mean, not a merged mean. Because remap[m] is set to a smaller root only while m is unmerged,
// every remap value is a root and no chains form. remap needs largest + 1 entries.
void dissolve(const uint16_t* means, int largest, int threshold, int32_t* remap)
{
    for (int k = 0; k <= largest; ++k)
        remap[k] = k;
    for (int k = 0; k <= largest; ++k) {
        if (remap[k] != k)
            continue;
        const uint16_t* a = means + size_t(k) * 3;
        for (int m = k + 1; m <= largest; ++m) {
            if (remap[m] != m)
                continue;
            const uint16_t* b = means + size_t(m) * 3;
            if (std::abs(int(a[0]) - int(b[0])) < threshold && std::abs(int(a[1]) - int(b[1])) < threshold &&
                std::abs(int(a[2]) - int(b[2])) < threshold)
                remap[m] = k;
        }
    }
}

} // namespace mp_artistic::polygon

namespace {

namespace pg = mp_artistic::polygon;

// One file-level context, reset at the start of each driver call, reaches every row pass through
// task.context.
mp_artistic::KernelJobContext polygonContext;

// Indices into the context's values and pointers arrays.
enum PolygonValue { PolygonStructure, PolygonOutline, PolygonOutlineR, PolygonOutlineG, PolygonOutlineB };
enum PolygonPointer { PolygonImage, PolygonLabels, PolygonMeans };

// The working buffers of one call; a member left null could not be had.
struct PolygonBuffers
{
    // The image is zero-initialised. Each later buffer is tried only if the one before it
    // succeeded, so checking the last buffer tells whether all exist. The per-label arrays are
    // sized by MAX_TRIANGLES, since no label exceeds a triangle index.
    std::unique_ptr<uint16_t[]> image;
    std::unique_ptr<float[]> plane;
    std::unique_ptr<int32_t[]> labels;
    std::unique_ptr<uint16_t[]> edges;
    std::unique_ptr<float[]> vx, vy;
    std::unique_ptr<int32_t[]> triangles, remap;
    std::unique_ptr<int64_t[]> sums; // R, G, B, count per label
    std::unique_ptr<uint16_t[]> means;

    bool allocate(size_t pixels)
    {
        image.reset(new (std::nothrow) uint16_t[pixels * 3]());
        if (image)
            plane.reset(new (std::nothrow) float[pixels]);
        if (plane)
            labels.reset(new (std::nothrow) int32_t[pixels]);
        if (labels)
            edges.reset(new (std::nothrow) uint16_t[pixels]);
        if (edges)
            vx.reset(new (std::nothrow) float[pg::MAX_VERTICES]);
        if (vx)
            vy.reset(new (std::nothrow) float[pg::MAX_VERTICES]);
        if (vy)
            triangles.reset(new (std::nothrow) int32_t[size_t(pg::MAX_TRIANGLES) * 3]);
        if (triangles)
            remap.reset(new (std::nothrow) int32_t[pg::MAX_TRIANGLES]);
        if (remap)
            sums.reset(new (std::nothrow) int64_t[size_t(pg::MAX_TRIANGLES) * 4]);
        if (sums)
            means.reset(new (std::nothrow) uint16_t[size_t(pg::MAX_TRIANGLES) * 3]);
        return means != nullptr;
    }
    // Everything but the polygon image is freed before the wax relief runs on that image alone.
    void releaseAllButImage()
    {
        plane.reset();
        labels.reset();
        edges.reset();
        vx.reset();
        vy.reset();
        triangles.reset();
        remap.reset();
        sums.reset();
        means.reset();
    }
};

// Exact means of labels 0..largest (64-bit sums; a label without pixels is black).
void polygonMeans(const uint16_t* input, const int32_t* labels, size_t pixels, int largest, int64_t* sums,
                  uint16_t* means)
{
    // Only the entries for labels 0..largest are cleared, so every label in the plane must lie in
    // that range. The division truncates: channels 100, 101 and 103 sum to 304 and give 101.
    std::fill(sums, sums + size_t(largest + 1) * 4, 0);
    for (size_t i = 0; i < pixels; ++i) {
        int64_t* s = sums + size_t(labels[i]) * 4;
        s[0] += input[3 * i];
        s[1] += input[3 * i + 1];
        s[2] += input[3 * i + 2];
        ++s[3];
    }
    for (int k = 0; k <= largest; ++k) {
        const int64_t* s = sums + size_t(k) * 4;
        for (int c = 0; c < 3; ++c)
            means[size_t(k) * 3 + c] = s[3] > 0 ? uint16_t(s[c] / s[3]) : 0;
    }
}

void polygonFillRows(TaskFuncParams t)
{
    const mp_artistic::KernelJobContext& c = *static_cast<const mp_artistic::KernelJobContext*>(t.context);
    const int32_t* labels = static_cast<const int32_t*>(c.pointers[PolygonLabels]);
    const uint16_t* means = static_cast<const uint16_t*>(c.pointers[PolygonMeans]);
    uint16_t* image = static_cast<uint16_t*>(c.pointers[PolygonImage]);
    // Each pixel of the band takes the mean colour of its label.
    for (size_t i = size_t(t.ystart) * size_t(c.width); i < size_t(t.yend) * size_t(c.width); ++i)
        std::copy(means + size_t(labels[i]) * 3, means + size_t(labels[i]) * 3 + 3, image + i * 3);
}

// The input's luminance put back into the flat colours by the share s.
void polygonStructureRows(TaskFuncParams t)
{
    const mp_artistic::KernelJobContext& c = *static_cast<const mp_artistic::KernelJobContext*>(t.context);
    const MP_Params& p = *c.params;
    const float s = c.values[PolygonStructure];
    uint16_t* image = static_cast<uint16_t*>(c.pointers[PolygonImage]);
    for (size_t i = size_t(t.ystart) * size_t(c.width); i < size_t(t.yend) * size_t(c.width); ++i) {
        uint16_t* q = image + i * 3;
        const uint16_t* in = c.source + i * 3;
        // V is the flat colour's luminance and U the input's. Scaling by Y / V moves the flat
        // luminance to the blend Y. With s = 0.5, V = 20000 and U = 30000, Y = 25000 and the ratio
        // is 1.25, so a channel of 60000 clips to 65535. A black pixel stays black because its
        // channels are 0, whatever the ratio.
        const float V = p.lumr * float(q[0]) + p.lumg * float(q[1]) + p.lumb * float(q[2]);
        const float U = p.lumr * float(in[0]) + p.lumg * float(in[1]) + p.lumb * float(in[2]);
        const float Y = U * s + (1.0f - s) * V;
        const float ratio = V > 0.0f ? Y / V : Y / 0.001f;
        for (int k = 0; k < 3; ++k) {
            const float v = float(q[k]) * ratio;
            q[k] = uint16_t(v >= 65535.0f ? 65535 : (v > 0.0f ? int(v) : 0));
        }
    }
}

// Both pixels along a label boundary take the outline colour by strength o.
void polygonOutlineRows(TaskFuncParams t)
{
    const mp_artistic::KernelJobContext& c = *static_cast<const mp_artistic::KernelJobContext*>(t.context);
    const int32_t* labels = static_cast<const int32_t*>(c.pointers[PolygonLabels]);
    uint16_t* image = static_cast<uint16_t*>(c.pointers[PolygonImage]);
    const int w = c.width, h = c.height;
    // The blend uses 14-bit fixed point, with g as the weight kept by the current colour. Outline
    // strength o = 1 gives g = 0, which is the pure outline colour. o = 0.25 gives g = 12288,
    // which keeps three quarters of the current colour.
    const int g = int((1.0f - c.values[PolygonOutline]) * 16384.0f);
    int64_t term[3];
    for (int k = 0; k < 3; ++k)
        term[k] = int64_t(int(c.values[PolygonOutlineR + k] * 65535.0f)) * (16384 - g);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const int32_t L = labels[i];
            // A neighbour outside the image counts as the pixel itself, so the image border is not
            // outlined. Both sides of a label change test true, so lines are two pixels wide.
            // Labels are only read here, so bands can look into each other's rows.
            const bool edge = labels[x > 0 ? i - 1 : i] != L || labels[x + 1 < w ? i + 1 : i] != L ||
                              labels[y > 0 ? i - size_t(w) : i] != L || labels[y + 1 < h ? i + size_t(w) : i] != L;
            if (!edge)
                continue;
            uint16_t* q = image + i * 3;
            for (int k = 0; k < 3; ++k)
                q[k] = uint16_t(std::clamp<int64_t>((int64_t(q[k]) * g + term[k]) >> 14, 0, 65535));
        }
}

void polygonBlendRows(TaskFuncParams t)
{
    // The polygon image, scaled to 0..1, is handed to blendRows as the effect colour of each
    // pixel.
    mp_artistic::blendRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t*, float E[3]) {
        const uint16_t* q = static_cast<const uint16_t*>(c.pointers[PolygonImage]) +
                            (size_t(y) * size_t(c.width) + size_t(x)) * 3;
        E[0] = float(q[0]) * MP_INV65535;
        E[1] = float(q[1]) * MP_INV65535;
        E[2] = float(q[2]) * MP_INV65535;
    });
}

// Steps 2 to 14: the polygon image of the input. MP_SUCCESS or MP_ABORTED.
int polygonImage(mp_artistic::KernelJobContext& c, TaskFuncParams& task, PolygonBuffers& b)
{
    const MP_Params& p = *c.params;
    const int w = c.width, h = c.height;
    const size_t pixels = size_t(w) * size_t(h);
    // The edge kernel radius comes from slider 0, scaled by the preview and unit factors and
    // clamped to 1..MP_MAX_KERNEL_HEIGHT. At 0.1 with both factors 1, ks = 5 and ke = 5. m is the
    // larger of ke and lx_max, under the same cap.
    const float ks = p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier;
    const int ke = ks >= float(MP_MAX_KERNEL_HEIGHT) ? MP_MAX_KERNEL_HEIGHT : (ks > 1.0f ? int(ks) : 1);
    const int m = std::min(MP_MAX_KERNEL_HEIGHT, std::max(ke, int(p.lx_max)));

    MP_PowerTableJob root;
    root.power = 0.5f;
    TaskFuncParams t = task;
    t.context = &root;
    MP_MT_RunTableBands(MP_calcPowerTableSlice, &t, MP_LUT_SIZE, MP_UI_GetThreadCount(), 64);
    MP_LumPlaneContext lum;
    lum.width = w;
    lum.source = c.source;
    lum.lumPlaneFloat = b.plane.get();
    t.context = &lum;
    // The luminance plane fills b.plane. The gradient magnitude then turns it into the edge mask
    // that placeVertices searches.
    mp_artistic::runSinglePass(MP_calcPixelGradientHDSharpen_LumPlaneFloat, t, h);
    MP_fillGradientWeights(ke, m);
    MP_GradientMagnitudeJob edges;
    edges.width = w;
    edges.height = h;
    edges.radius = ke;
    edges.source = c.source;
    edges.plane = b.plane.get();
    edges.mask = b.edges.get();
    t.context = &edges;
    if (mp_artistic::runPasses(MP_calcGradientMagnitudeSlice, t, h, MP_ProgressCadence::Never) != MP_SUCCESS)
        return MP_ABORTED;
    MP_ReportKernelProgress(0.25f);

    // Geometry on this thread. An image without a grid cell, or one pixel
    // wide or high, is one polygon.
    const pg::Grid grid = pg::gridFor(w, h, p.p[1][0]);
    // A value of 1 gives int(4.01) = 4, which selects quadrilaterals; 0 gives 3, which selects
    // triangles.
    const bool quads = int(p.p[3][0] + 3.01f) >= 4;
    // Label 0 covers pixels outside every triangle, and the whole image when no grid is built.
    std::fill(b.labels.get(), b.labels.get() + pixels, 0);
    int largest = 0;
    if (grid.Kx > 0 && grid.Ky > 0 && w > 1 && h > 1) {
        pg::placeVertices(b.edges.get(), w, h, grid, b.vx.get(), b.vy.get());
        MP_ReportKernelProgress(0.3f);
        const int count = pg::makeTriangles(grid, b.triangles.get());
        // rasterise returns -1 without triangles; clamping keeps largest usable as an array bound.
        largest = std::max(0, pg::rasterise(b.vx.get(), b.vy.get(), b.triangles.get(), count, quads, w, h,
                                            b.labels.get()));
    }
    MP_ReportKernelProgress(0.35f);
    polygonMeans(c.source, b.labels.get(), pixels, largest, b.sums.get(), b.means.get());
    MP_ReportKernelProgress(0.4f);
    // Slider 6 at 0.5 gives a threshold of 2048 in 16-bit units. After merging, the means are
    // recomputed over the merged regions. Labels that were absorbed get black means, but no pixel
    // refers to them any more.
    const float thr = mp_artistic::unitSlider(p.p[6][0]) * 16.0f * 256.0f;
    if (int(thr) > 0) {
        pg::dissolve(b.means.get(), largest, int(thr), b.remap.get());
        for (size_t i = 0; i < pixels; ++i)
            b.labels[i] = b.remap[size_t(b.labels[i])];
        polygonMeans(c.source, b.labels.get(), pixels, largest, b.sums.get(), b.means.get());
    }

    // The pointers must be set before the fill pass, which reads labels and means and writes the
    // image.
    c.pointers[PolygonImage] = b.image.get();
    c.pointers[PolygonLabels] = b.labels.get();
    c.pointers[PolygonMeans] = b.means.get();
    mp_artistic::runSinglePass(polygonFillRows, task, h);
    MP_ReportKernelProgress(0.43f);
    c.values[PolygonStructure] = mp_artistic::unitSlider(p.p[5][0]);
    if (c.values[PolygonStructure] > 0.0f &&
        mp_artistic::runPasses(polygonStructureRows, task, h, MP_ProgressCadence::Never) != MP_SUCCESS)
        return MP_ABORTED;
    MP_ReportKernelProgress(0.47f);
    // The outline strength is scaled by the preview factor and capped at 1. Slider 7's third to
    // fifth entries give the outline RGB.
    c.values[PolygonOutline] = std::min(1.0f, mp_artistic::unitSlider(p.p[4][0]) * p.previewscalingfactor);
    for (int k = 0; k < 3; ++k)
        c.values[PolygonOutlineR + k] = MP_clampf(p.p[7][2 + k], 0.0f, 1.0f);
    if (c.values[PolygonOutline] > 0.0f)
        mp_artistic::runSinglePass(polygonOutlineRows, task, h);
    MP_ReportKernelProgress(0.5f);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelPolygonize)
{
    int started = MP_SUCCESS;
    size_t samples = 0;
    // When this returns false, started holds the driver's result.
    if (!mp_artistic::callStartsWithSamples(width, height, source, destination, params, &samples, &started))
        return started;
    PolygonBuffers b;
    // A private copy of the parameters is rewritten for the wax relief, so the caller's parameters
    // are left unchanged.
    auto local = std::unique_ptr<MP_Params>(new (std::nothrow) MP_Params(*params));
    if (!local || !b.allocate(samples / 3))
        return MP_OUTOFMEMORY;

    // The input is the caller's source; the target is written only at the end.
    mp_artistic::KernelJobContext& c = polygonContext;
    c = mp_artistic::KernelJobContext{};
    c.width = width;
    c.height = height;
    c.params = params;
    c.source = source;
    TaskFuncParams task;
    task.xend = width;
    task.params = params;
    task.context = &c;
    // Only the source is read here; destination is not touched until the final blend or copy.
    int r = polygonImage(c, task, b);
    if (r != MP_SUCCESS)
        return r;
    b.releaseAllButImage();

    // A positive slider 2 embosses the polygon image in place with the wax paint driver. The
    // driver uses fixed settings, with the slider value passed as its second parameter. It runs
    // inside withoutProgress, and this driver reports 0.85 itself afterwards.
    const float R = params->p[2][0];
    if (R > 0.0f) {
        MP_Params& q = *local;
        q.p[0][0] = 0.25f;
        q.p[1][0] = R;
        q.p[2][0] = q.p[2][1] = 0.42f;
        q.p[3][0] = 0.0f;
        q.p[3][1] = 100.0f;
        std::fill(q.p[4], q.p[4] + MP_MAX_PARAMETERSETS, 0.0f);
        q.geometry_needed = 0;
        MP_calcKernelWidths(int(params->previewscalingfactor * 12.5f * params->unit_kernel_multiplier), &q);
        uint16_t* image = b.image.get();
        r = mp_artistic::withoutProgress(
            [&] { return MP_calcPixelWaxPaint(width, height, image, image, bytesPerPixelIn, bytesPerPixelOut, &q); });
        if (r != MP_SUCCESS)
            return r;
    }
    MP_ReportKernelProgress(0.85f);

    mp_artistic::BlendChoice choice;
    // Parameter slots 8 and 9 decide whether the result is blended over the input by mode, opacity
    // and masks, or copied straight into destination.
    r = mp_artistic::decideBlend(width, height, 8, 9, *params, choice);
    if (r != MP_SUCCESS)
        return r;
    if (choice.blend) {
        c.mode = choice.mode;
        c.opacity = choice.opacity;
        c.masks = choice.masks;
        c.target = destination;
        c.pointers[PolygonImage] = b.image.get();
        r = mp_artistic::runPasses(polygonBlendRows, task, height, MP_ProgressCadence::Never);
        if (r != MP_SUCCESS)
            return r;
    } else {
        MP_MT_CopyRGB48(b.image.get(), destination, width, height);
    }
    MP_ReportKernelProgress(1.0f);
    // An abort raised during the last pass still turns the result into MP_ABORTED.
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}
