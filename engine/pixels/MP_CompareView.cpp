/*
 * Renders the two-image comparison view and the luminance scale beside it. MP_RenderCompareView
 * fills the background, computes a split column per row and a source column per output column,
 * builds compareMarking for 16-bit luminance, and then runs compareViewRows in bands over the
 * fitted rectangle. compareMarking is state shared by both drawers. Each call rewrites the entries
 * 0..top it reads before using them: 65535 for the view and 255 for the scale.
 */
#include "MP_CompareView.h"

#include "MP_ViewRender.h"

#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace mp_compare_view {

// One flag per 16-bit luminance (the scale uses the first 256 as 8-bit levels).
std::array<uint8_t, 65536> compareMarking{};

// This is the half-width, as a fraction of the range, of the mode 1 bands around lo and hi.
constexpr float kCompareBand = 1.0f / 22.0f;

// This is the UI background colour with alpha forced to 255.
uint32_t compareBackground() { return 0xFF000000u | (uint32_t(MP_UI_GetBackgroundColor()) & 0xFFFFFFu); }

// Marks the levels 0..top for the mode; `scale` selects the scale's rules.
void buildCompareMarking(float lo, float hi, int mode, int top, bool scale)
{
    // The table must be cleared because only levels 0..top are written.
    std::fill(compareMarking.begin(), compareMarking.begin() + top + 1, uint8_t(0));
    const float t = float(top);
    // Example with top = 255, lo = 0.25 and hi = 0.75: a = 63 and b = 191. Mode 2 marks 63..191 in
    // the view and 64..191 on the scale. Mode 1 gives loLow = 52 and loHigh = 74, so it marks the
    // open band 53..73.
    const int a = int(lo * t), b = int(hi * t);
    const int loLow = int((lo - kCompareBand) * t), loHigh = int((lo + kCompareBand) * t);
    const int hiLow = int((hi - kCompareBand) * t), hiHigh = int((hi + kCompareBand) * t);
    for (int v = 0; v <= top; ++v) {
        bool marked = false;
        switch (mode) {
        case 1: marked = (loLow < v && v < loHigh) || (hiLow < v && v < hiHigh); break;
        case 2: marked = scale ? (a < v && v <= b) : (a <= v && v <= b); break;
        case 3: marked = scale ? (v < a || v >= b) : (v <= a || v >= b); break;
        // Mode 0 and any unknown mode mark nothing.
        default: break;
        }
        compareMarking[size_t(v)] = marked ? 1 : 0;
    }
}

struct CompareJob
{
    int W = 0;
    uint32_t* out = nullptr;
    // splits is indexed by y - rect.top and columns by x - rect.left.
    MP_ViewRect rect;
    const uint16_t* sideA = nullptr;
    const uint16_t* sideB = nullptr;
    bool gammaA = false;
    bool gammaB = false;
    bool colour = true;
    int w = 0;
    int h = 0;
    const int* splits = nullptr;   // one per rectangle row
    const int* columns = nullptr;  // source column per rectangle column
};

inline uint32_t comparePixel(const uint16_t* s, bool gamma, bool hatch, bool colour)
{
    uint32_t r = s[0], g = s[1], b = s[2];
    // The marking is looked up with the luminance (r + 2g + b) / 4 of the raw 16-bit samples,
    // before gamma. The result stays within 0..65535.
    const bool invert = hatch && compareMarking[(r + 2u * g + b) >> 2];
    if (gamma) {
        r = MP_ViewGammaLUT[r];
        g = MP_ViewGammaLUT[g];
        b = MP_ViewGammaLUT[b];
    }
    // Gamma is applied before the reduction to 8 bits; the inversion is applied after it.
    r >>= 8;
    g >>= 8;
    b >>= 8;
    if (invert) {
        r = 255u - r;
        g = 255u - g;
        b = 255u - b;
    }
    if (!colour)
        return MP_DisplayGrey((r + g + b) / 3u);
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

void compareViewRows(const CompareJob& job, int y0, int y1)
{
    const MP_ViewRect& r = job.rect;
    const float fh = float(r.bottom - r.top);
    for (int y = y0; y < y1; ++y) {
        // The clamp keeps the split inside the rectangle. Columns left of c show side A and
        // columns from c on show side B.
        const int c = std::clamp(job.splits[y - r.top], r.left, r.right - 1);
        // Rows map nearest-down onto the source. The min guards against rounding up to row h.
        const int sy = std::min(job.h - 1, int(float(y - r.top) / fh * float(job.h)));
        const size_t rowBase = size_t(sy) * size_t(job.w);
        uint32_t* out = job.out + size_t(y) * size_t(job.W);
        for (int x = r.left; x < r.right; ++x) {
            const bool a = x < c;
            const uint16_t* s = (a ? job.sideA : job.sideB) + (rowBase + size_t(job.columns[x - r.left])) * 3;
            // These are two crossing diagonal families with period 4. (0,0), (1,1) and (2,0) are
            // hatched, while (1,0) is not.
            const bool hatch = (x & 3) == (y & 3) || ((x + y) & 3) == 2;
            out[x] = comparePixel(s, a ? job.gammaA : job.gammaB, hatch, job.colour);
        }
    }
}

// The split column of every rectangle row for the line (x1, y1)-(x2, y2).
void fillCompareSplits(int* splits, const MP_ViewRect& r, float x1, float y1, float x2, float y2)
{
    // Ordering by y makes (x1, y1) the upper endpoint.
    if (y2 < y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int fw = r.right - r.left, fh = r.bottom - r.top;
    const int firstRow = int(float(fh - 1) * y1);
    // For a near-horizontal line, the rows above firstRow show only side A (split at the right)
    // and the rest show only side B.
    if (std::fabs(y2 - y1) <= 0.01f) {
        for (int k = 0; k < fh; ++k)
            splits[k] = k < firstRow ? r.right : r.left;
        return;
    }
    const int a = r.left + int(float(fw - 1) * x1);
    if (std::fabs(x2 - x1) <= 0.01f) {
        std::fill(splits, splits + fh, a);
        return;
    }
    const int b = r.left + int(float(fw - 1) * x2);
    // The split moves linearly from a at firstRow to b at firstRow + d and is extrapolated beyond.
    // For example, fh = fw = 101 with (0.2, 0.1)-(0.6, 0.9) gives firstRow = 10, a = 20, b = 60
    // and d = 79.
    const int d = int(float(fh - 1) * y2) - firstRow - 1;
    const float s = d > 0 ? 1.0f / float(d) : 1.0f;
    for (int k = 0; k < fh; ++k) {
        const float n = float(k - firstRow);
        splits[k] = int((1.0f - n * s) * float(a) + n * s * float(b));
    }
}

} // namespace mp_compare_view

int MP_CalcCompareViewRect(int W, int H, int w, int h, float* left, float* top, float* right, float* bottom)
{
    const MP_ViewRect r = MP_CalcFittedViewRect(W, H, w, h);
    // Dividing by 1 for a view without pixels avoids a division by zero.
    const float fW = W > 0 ? float(W) : 1.0f, fH = H > 0 ? float(H) : 1.0f;
    if (left)
        *left = float(r.left) / fW;
    if (top)
        *top = float(r.top) / fH;
    if (right)
        *right = float(r.right) / fW;
    if (bottom)
        *bottom = float(r.bottom) / fH;
    return 1;
}

int MP_RenderCompareView(int W, int H, uint32_t* output, int w, int h, const uint16_t* first,
                         const uint16_t* second, int gammaFirst, int gammaSecond, float x1, float y1, float x2,
                         float y2, int swap, float lo, float hi, int mode, int colour)
{
    using namespace mp_compare_view;
    if (!output || W <= 0 || H <= 0)
        return 0;
    const MP_ViewRect r = MP_CalcFittedViewRect(W, H, w, h);
    const int fw = r.right - r.left, fh = r.bottom - r.top;
    // The whole output is filled before the image checks, so a missing image still leaves the
    // background.
    std::fill(output, output + size_t(W) * size_t(H), compareBackground());
    if (!first || !second)
        return 0;
    if (fw <= 0 || fh <= 0)
        return 1;
    std::unique_ptr<int[]> splits(new (std::nothrow) int[size_t(fh)]);
    std::unique_ptr<int[]> columns(new (std::nothrow) int[size_t(fw)]);
    if (!splits || !columns)
        return 0;
    fillCompareSplits(splits.get(), r, x1, y1, x2, y2);
    for (int k = 0; k < fw; ++k)
        columns[size_t(k)] = std::min(w - 1, int(int64_t(k) * w / fw));
    buildCompareMarking(lo, hi, mode, 65535, false);
    // The shared gamma table is built once, before the bands read it, and only when some side uses
    // it.
    if (gammaFirst || gammaSecond)
        MP_calcViewGammaLUT(MP_UI_GetGamma());

    CompareJob job;
    job.W = W;
    job.out = output;
    job.rect = r;
    // swap exchanges the images together with their gamma flags.
    job.sideA = swap ? second : first;
    job.sideB = swap ? first : second;
    job.gammaA = (swap ? gammaSecond : gammaFirst) != 0;
    job.gammaB = (swap ? gammaFirst : gammaSecond) != 0;
    job.colour = colour != 0;
    job.w = w;
    job.h = h;
    job.splits = splits.get();
    job.columns = columns.get();
    MP_RunViewBands<CompareJob, compareViewRows>(job, r.top, r.bottom, MP_UI_GetThreadCount());
    return 1;
}

int MP_DrawLuminanceScale(int W, int H, uint32_t* output, float lo, float hi, int mode, int phase)
{
    using namespace mp_compare_view;
    if (!output || W <= 0 || H <= 0)
        return 0;
    buildCompareMarking(lo, hi, mode, 255, true);
    std::vector<uint8_t> ticks(size_t(W), 0);
    for (int k = 1; k <= 10; ++k) {
        // Ten ticks sit at k * W / 11. For example, W = 110 gives columns 10, 20, ..., 100. The
        // first and last columns never carry a tick.
        const int x = int(int64_t(k) * W / 11);
        if (x > 0 && x < W - 1)
            ticks[size_t(x)] = 1;
    }
    for (int x = 0; x < W; ++x) {
        // c runs from 0 up to at most 254, because x < W.
        const uint32_t c = uint32_t(int64_t(x) * 255 / W);
        // Mode 0 compresses the ramp into 63..126.
        const uint32_t e = mode == 0 ? (c >> 2) + 63u : c;
        // Tick columns run against the ramp: c = 0 gives 151 and c = 254 gives 24.
        const uint32_t f = ticks[size_t(x)] ? (303u - c) >> 1 : e;
        // Marked levels mix f with the inverse of c in the ratio 176 to 80 out of 256.
        const uint32_t hatch = compareMarking[c] ? (176u * f + 80u * (255u - c)) >> 8 : e;
        const int a = x % 6, b = 5 - ((x + 1) % 6);
        for (int y = 0; y < H; ++y) {
            // The double modulo keeps the row phase in 0..5 even for a negative phase, giving two
            // diagonals with period 6.
            const int p = (((phase + y) % 6) + 6) % 6;
            output[size_t(y) * size_t(W) + size_t(x)] = MP_DisplayGrey(a == p || b == p ? hatch : f);
        }
    }
    return 1;
}
