#pragma once
// The window walker of the bilateral window kernels (private to this
// folder): rows and columns of a superquadric window subsampled by the loop
// step, clipped at the image, or with wrapped columns in panorama mode
// (rows are clamped, never wrapped), each sample weighted by a range weight
// of its luminance difference times the radial weight of its offset. Also
// the drivers' start (plane, scratch buffer, masks, luminance and radial
// passes) and the tiled row pass.

#include "MP_DNFrame.h"
#include "MP_DenoiseWindow.h"

#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <cstdlib>

namespace mp_denoise {

// The sums of one window: weights, weighted luminance differences (or
// weighted difference powers) and weighted channel values (0..65535).
struct WindowSums
{
    float w = 0.0f, wd = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
};

// How a window sample is weighted by its luminance difference d = n - c:
// Absolute reads the range weight MP_DiffTableA[65536 + |d|] and sums
// w x |d|; Signed reads MP_DiffTableA[65536 + d] (the mirrored table);
// SignedPower reads it too and sums w x MP_DiffTableB[65536 + d];
// SignedShared the same with MP_SharedLUT[65536 + d].
enum class WindowRange { Absolute, Signed, SignedPower, SignedShared };

// The first offset of the grid -size, -size + step, ... at which pos + offset >= 0.
MP_DN_INLINE int firstOnGrid(int size, int pos, int step)
{
    if (pos - size >= 0)
        return -size;
    return -size + ((size - pos + step - 1) / step) * step;
}

// Walks the window of (x, y): rows -size..size on the step grid (in
// panorama mode the first row is the image's row 0 whenever the window
// reaches above it), row ky spanning -lx[ky]..lx[ky] on the grid, columns
// clamped to the image or wrapped. visit(ky, kx, j) for each sample, j its
// pixel index.
template <class Visit>
MP_DN_INLINE void walkWindow(const DNJobContext& c, int x, int y, Visit&& visit)
{
    const int g = c.radius, h = c.loopStep, W = c.width, H = c.height;
    const int r1 = y + g >= H - 1 ? H - 1 - y : g;
    const int r0 = c.panorama ? (y - g < 0 ? -y : -g) : firstOnGrid(g, y, h);
    for (int ky = r0; ky <= r1; ky += h) {
        int L = c.lx[ky + MP_MAX_KERNEL_HEIGHT];
        L = L < 0 ? 0 : (L > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : L);
        const size_t rowBase = size_t(y + ky) * size_t(W);
        if (c.panorama) {
            // Modulo: a half-width wider than the image needs nothing special.
            for (int kx = -L; kx <= L; kx += h) {
                int col = (x + kx) % W;
                visit(ky, kx, rowBase + size_t(col < 0 ? col + W : col));
            }
        } else {
            const int last = std::min(L, W - 1 - x);
            for (int kx = firstOnGrid(L, x, h); kx <= last; kx += h)
                visit(ky, kx, rowBase + size_t(x + kx));
        }
    }
}

// The radial weight of offset (ky, kx).
MP_DN_INLINE float radialWeight(int ky, int kx)
{
    return MP_RadialWeightTable[size_t(ky + MP_MAX_KERNEL_HEIGHT) * MP_RADIAL_TABLE_SIZE + size_t(kx + MP_MAX_KERNEL_HEIGHT)];
}

// The window of (x, y) around the centre luminance c, each sample weighted
// as Range says times its radial weight.
template <WindowRange Range>
MP_DN_INLINE WindowSums windowSums(const DNJobContext& c, int x, int y, int centre)
{
    const float* range = MP_DiffTableA + 65536;
    const float* second = (Range == WindowRange::SignedShared ? MP_SharedLUT : MP_DiffTableB) + 65536;
    (void)second;
    WindowSums s;
    walkWindow(c, x, y, [&](int ky, int kx, size_t j) {
        const int n = c.plane[j];
        float w;
        if constexpr (Range == WindowRange::SignedPower || Range == WindowRange::SignedShared) {
            w = range[n - centre] * radialWeight(ky, kx);
            s.wd += w * second[n - centre];
        } else if constexpr (Range == WindowRange::Signed) {
            w = range[n - centre] * radialWeight(ky, kx);
        } else {
            const int d = std::abs(centre - n);
            w = range[d] * radialWeight(ky, kx);
            s.wd += w * float(d);
        }
        const uint16_t* p = c.source + j * 3;
        s.w += w;
        s.r += w * float(p[0]);
        s.g += w * float(p[1]);
        s.b += w * float(p[2]);
    });
    return s;
}

// The square window of radius R around (x, y): rows clamped to the image,
// columns clamped or, in panorama mode, wrapped. Each cell's weight is
// cellWeight(P, spatial) with P its plane value and spatial its entry of the
// caller's table (`spatial` points at the table's centre, rows `stride`
// apart); a weight of 0 leaves the cell out.
template <class CellWeight>
MP_DN_INLINE WindowSums squareWindowSums(const DNJobContext& c, int x, int y, int R, const float* spatial, int stride,
                                         CellWeight&& cellWeight)
{
    const int y0 = std::max(0, y - R), y1 = std::min(c.height - 1, y + R);
    int x0 = x - R, x1 = x + R;
    if (!c.panorama) {
        x0 = std::max(0, x0);
        x1 = std::min(c.width - 1, x1);
    }
    WindowSums s;
    for (int yy = y0; yy <= y1; ++yy) {
        const float* wrow = spatial + (yy - y) * stride;
        const size_t rowBase = size_t(yy) * size_t(c.width);
        for (int xx = x0; xx <= x1; ++xx) {
            const int col = c.panorama ? (xx % c.width + c.width) % c.width : xx;
            const float w = cellWeight(int(c.plane[rowBase + size_t(col)]), wrow[xx - x]);
            if (!(w > 0.0f))
                continue;
            const uint16_t* p = c.source + (rowBase + size_t(col)) * 3;
            s.w += w;
            s.r += float(p[0]) * w;
            s.g += float(p[1]) * w;
            s.b += float(p[2]) * w;
        }
    }
    return s;
}

// A plane luminance or a float one as a clamped 16-bit table index.
MP_DN_INLINE int windowIndex(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

// The driver's start: the plane, the scratch buffer and the area masks of
// slot 4 (MP_OUTOFMEMORY when any fails: nothing written, the plane freed),
// then the context's sizes, the luminance plane and the radial weights for
// rows -size..size and every column the window reaches, in `radialSlices`
// slices (0: min(16, threads)). The caller frees *plane.
int beginWindowCall(DNJobContext& c, uint16_t** scratch, uint16_t** plane, const MP_WindowSizes& sizes, int width,
                    int height, const uint16_t* source, uint16_t* destination, const MP_Params* params,
                    int radialSlices = 0);

// The driver's end: the scratch buffer copied out unless the row pass was
// aborted; the plane freed.
int endWindowCall(int result, uint16_t* scratch, uint16_t* plane, uint16_t* destination, int width, int height);

// The tiled row pass of colour denoise: rounds of about threads x 64 rows,
// each cut into band-count column tiles (empty ones not started), a report
// after every 4th round.
int runTiledRounds(MP_TaskFunc worker, const DNJobContext* c, const MP_Params* params);

} // namespace mp_denoise
