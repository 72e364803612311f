// Applying the brush footprint to a mask: towards a target value, or towards
// the mask's local box mean.
#include "MP_SPBands.h"
#include "MP_SPBrush.h"

#include "engine/core/MP_Buffers.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
constexpr int SPA_S = MP_SPBRUSH_SIZE;
constexpr int SPA_C = MP_SPBRUSH_CENTRE;

// The part of the brush window over the image: rows [r0, r1) and columns
// [c0, c1) of the window, window pixel (c, r) lying on image pixel
// (c + dx, r + dy).
struct SPAWindow
{
    // Row and column bounds are clamped to 0..1414, so any position, even far outside the image,
    // gives a valid range, possibly an empty one.
    int r0, r1, c0, c1;
    // Kept 64-bit so that x − 707 cannot overflow for extreme positions.
    int64_t dx, dy;
    bool empty() const { return r1 <= r0 || c1 <= c0; }
};

// Example: x = 100 and y = 50 on a 2000 × 1000 image give dx = −607 and dy = −657, with rows [657,
// 1414) and columns [607, 1414). Window row 707 then lies on image row 50.
SPAWindow SPAWindowOver(int x, int y, int width, int height)
{
    SPAWindow w;
    w.dx = int64_t(x) - SPA_C;
    w.dy = int64_t(y) - SPA_C;
    w.r0 = int(std::clamp<int64_t>(-w.dy, 0, SPA_S));
    w.r1 = int(std::clamp<int64_t>(int64_t(height) - w.dy, 0, SPA_S));
    w.c0 = int(std::clamp<int64_t>(-w.dx, 0, SPA_S));
    w.c1 = int(std::clamp<int64_t>(int64_t(width) - w.dx, 0, SPA_S));
    return w;
}

struct SPABlendJob
{
    SPAWindow window;
    size_t width;
    uint16_t* mask;
    int target;
    int direction;
};

// Each brush value is shifted down to a weight of 0..8191 out of 16384, so one pass moves a pixel
// at most half way to the target. With brush 65535, m = 0 and target 65535, the two passes give
// 32763 and then 49147. The result never crosses the target, so the direction test still holds on
// the second pass.
void SPABlendRows(const SPABlendJob& job, int first, int end)
{
    const SPAWindow& w = job.window;
    for (int r = first; r < end; ++r) {
        const uint16_t* brush = MP_SPBrushBuffer + size_t(r) * SPA_S;
        // r + dy and c + dx stay inside the image because the window was clamped to it.
        uint16_t* row = job.mask + size_t(r + w.dy) * job.width;
        for (int c = w.c0; c < w.c1; ++c) {
            const int weight = brush[c] >> 3;
            uint16_t& pixel = row[size_t(c + w.dx)];
            int m = pixel;
            for (int pass = 0; pass < 2; ++pass)
                if ((job.direction == 1 && m < job.target) || (job.direction == -1 && m > job.target))
                    m = ((16384 - weight) * m + weight * job.target) >> 14;
            pixel = uint16_t(m);
        }
    }
}

struct SPASmoothJob
{
    SPAWindow window;
    int width, height;
    int half; // d, the box half-size
    // The copied area of the mask: rows [y0, y1), columns [x0, x1).
    int x0, x1, y0, y1;
    uint16_t* mask;
    uint16_t* copy; // a plane of the mask's size; only the copied area is read
};

// Copies the mask's columns [x0, x1) of rows [first, end) to the same offsets in copy, so both
// planes share the mask's layout.
void SPACopyRows(const SPASmoothJob& job, int first, int end)
{
    const size_t count = size_t(job.x1 - job.x0);
    for (int y = first; y < end; ++y) {
        const size_t at = size_t(y) * size_t(job.width) + size_t(job.x0);
        std::memcpy(job.copy + at, job.mask + at, count * sizeof(uint16_t));
    }
}

// Every box sum is taken from column sums of the box's rows and their
// running total: the same integers as summing the box pixel by pixel.
void SPASmoothRows(const SPASmoothJob& job, int first, int end)
{
    const SPAWindow& w = job.window;
    const size_t width = size_t(job.width);
    // Image columns whose box reaches into the window's columns.
    const int xFirst = std::max(int(w.c0 + w.dx) - job.half, 0);
    const int xEnd = std::min(int(w.c1 + w.dx) + job.half, job.width);
    // running[k + 1] holds the sum of the column sums from xFirst to xFirst + k. At most 1426
    // columns × 13 rows × 65535 fits in 32 bits.
    std::vector<uint32_t> running(size_t(xEnd - xFirst) + 1);
    for (int r = first; r < end; ++r) {
        const uint16_t* brush = MP_SPBrushBuffer + size_t(r) * SPA_S;
        const int Y = int(r + w.dy);
        // Boxes are cut off at the image edges.
        const int top = std::max(Y - job.half, 0), bottom = std::min(Y + job.half, job.height - 1);
        running[0] = 0;
        for (int X = xFirst; X < xEnd; ++X) {
            uint32_t column = 0;
            for (int j = top; j <= bottom; ++j)
                column += job.copy[size_t(j) * width + size_t(X)];
            running[size_t(X - xFirst) + 1] = running[size_t(X - xFirst)] + column;
        }
        for (int c = w.c0; c < w.c1; ++c) {
            const int u = brush[c];
            // For these pixels u / 8 is 0, so the pixel would not change.
            if (u <= 7)
                continue;
            const int X = int(c + w.dx);
            const int left = std::max(X - job.half, 0), right = std::min(X + job.half, job.width - 1);
            const uint32_t sum = running[size_t(right - xFirst) + 1] - running[size_t(left - xFirst)];
            // The divisor counts only the box pixels inside the image: half-size 4 at an image
            // corner gives a 5 × 5 box of 25.
            const int mean = int(sum / uint32_t((bottom - top + 1) * (right - left + 1)));
            uint16_t& pixel = job.mask[size_t(Y) * width + size_t(X)];
            // Reads come from copy and writes go to mask, so pixels smoothed already never feed
            // another box. The result therefore does not depend on how the rows are split into
            // bands.
            pixel = uint16_t(((16384 - u / 8) * int(pixel) + mean * (u / 8)) >> 14);
        }
    }
}
} // namespace

// A null mask or an empty size does nothing, and a window lying wholly off the image runs no
// bands.
void MP_UI_ApplySPBrush(int x, int y, int width, int height, uint16_t* mask, uint16_t target, int direction)
{
    if (!mask || width <= 0 || height <= 0)
        return;
    const SPABlendJob job{SPAWindowOver(x, y, width, height), size_t(width), mask, target, direction};
    if (!job.window.empty())
        MP_SPRunBands<SPABlendJob, SPABlendRows>(job, job.window.r0, job.window.r1);
}

void MP_UI_ApplySPBrushAdd(int x, int y, int width, int height, uint16_t* mask)
{
    MP_UI_ApplySPBrush(x, y, width, height, mask, 65535, 1);
}

void MP_UI_ApplySPBrushErase(int x, int y, int width, int height, uint16_t* mask)
{
    MP_UI_ApplySPBrush(x, y, width, height, mask, 0, -1);
}

void MP_UI_ApplySPBrushRaise(int x, int y, int width, int height, uint16_t* mask, int value)
{
    // Values outside 0..65535 are clamped first, so 70000 becomes 65535.
    MP_UI_ApplySPBrush(x, y, width, height, mask, uint16_t(std::clamp(value, 0, 65535)), 1);
}

void MP_UI_ApplySPBrushLower(int x, int y, int width, int height, uint16_t* mask, int value)
{
    MP_UI_ApplySPBrush(x, y, width, height, mask, uint16_t(std::clamp(value, 0, 65535)), -1);
}

void MP_UI_ApplySPBrushSmooth(int x, int y, int width, int height, uint16_t* mask)
{
    size_t bytes = 0;
    // MP_SafeBufferSize gives the byte size of a width × height plane of two-byte samples; if it
    // fails, nothing happens.
    if (!mask || width <= 0 || height <= 0 || !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &bytes))
        return;
    const float megapixels = float(double(width) * double(height) / 1000000.0);
    // Example: a 4000 × 3000 image has 12 megapixels and uses a half-size of 5.
    const int d = megapixels < 8.0f ? 4 : megapixels < 33.0f ? 5 : 6;
    auto* copy = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!copy)
        return;
    SPASmoothJob job{};
    job.window = SPAWindowOver(x, y, width, height);
    if (job.window.empty())
        return;
    job.width = width;
    job.height = height;
    job.half = d;
    // The copied area is the brush window widened by the box half-size and clamped to the image.
    job.x0 = int(std::clamp<int64_t>(int64_t(x) - d - SPA_C, 0, width));
    job.x1 = int(std::clamp<int64_t>(int64_t(x) + d + SPA_C, 0, width));
    job.y0 = int(std::clamp<int64_t>(int64_t(y) - d - SPA_C, 0, height));
    job.y1 = int(std::clamp<int64_t>(int64_t(y) + d + SPA_C, 0, height));
    job.mask = mask;
    job.copy = copy;
    // The copy pass runs before the smoothing pass, whose means are read only from copy.
    MP_SPRunBands<SPASmoothJob, SPACopyRows>(job, job.y0, job.y1);
    MP_SPRunBands<SPASmoothJob, SPASmoothRows>(job, job.window.r0, job.window.r1);
}
