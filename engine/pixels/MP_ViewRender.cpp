/*
 * Converts 16-bit RGB images and weight maps into ARGB32 display views. It also draws the
 * magnifier grid, a cached round brush image and the histogram. The zoomable views share
 * SteppedJob: prepare checks the arguments and works out the source column of every output column
 * once. steppedRows, built for each pixel kind, then maps each output row to a source row and
 * converts pixels with that kind's at(), copying plain 1:1 rows with SSSE3 where the CPU has it.
 * The histogram samples the image into bins, smooths and may cumulate them, scales them to the
 * tallest inner bin, shades the areas, draws the curves and redraws the grid on top.
 * MP_CalcFittedViewRect is the aspect-keeping fit the other view files use.
 */
#include "MP_ViewRender.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_Types.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// m is the width the image would take at the full view height. Example: a 300 x 200 view and a 400
// x 200 image give m = 400 > 300, so t = 150 and the rows run 25..175. Invalid sizes return the
// default-constructed rectangle.
MP_ViewRect MP_CalcFittedViewRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight)
{
    MP_ViewRect r;
    if (viewWidth <= 0 || viewHeight <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return r;
    const int m = int(float(viewHeight) * float(imageWidth) / float(imageHeight));
    if (viewWidth < m) {
        const int t = int(float(viewWidth) * float(imageHeight) / float(imageWidth));
        r.top = (viewHeight - t) / 2;
        r.bottom = r.top + t;
        r.left = 0;
        r.right = viewWidth;
    } else {
        r.left = std::max(0, (viewWidth - m) / 2);
        r.right = r.left + m;
        r.top = 0;
        r.bottom = viewHeight;
    }
    r.left = std::clamp(r.left, 0, viewWidth);
    r.right = std::clamp(r.right, 0, viewWidth);
    r.top = std::clamp(r.top, 0, viewHeight);
    r.bottom = std::clamp(r.bottom, 0, viewHeight);
    return r;
}

namespace mp_view_render {

// What the stepped views (image and weight map) share: the source pixel of
// every output column is looked up once per call, the source row per output row.
struct SteppedJob
{
    // width is the number of output pixels per row and stride the output row pitch. lastRow caps
    // the source row index.
    int width = 0;
    int stride = 0;
    int sourceWidth = 0;
    int lastRow = 0;
    float y0 = 0.0f;
    float y1 = 0.0f;
    float height = 0.0f;
    std::vector<int> columns;
    bool contiguous = false; // columns[j] = columns[0] + j: the view shows source columns 1:1
    const uint16_t* source = nullptr;
    const uint16_t* weights = nullptr;
    const int16_t* ghosts = nullptr;
    uint32_t* output = nullptr;
};

// Sets up the sampling of (x0, y0)-(x1, y1); false when the arguments are refused.
bool prepare(SteppedJob& job, float W, float H, float S, float Ws, float x0, float y0, float x1, float y1,
             const void* source, uint32_t* output)
{
    // Any non-finite argument refuses the call before anything is converted to int.
    for (float v : {W, H, S, Ws, x0, y0, x1, y1})
        if (!std::isfinite(v))
            return false;
    // S < W would make output rows overlap.
    if (!source || !output || W < 1.0f || H < 1.0f || S < W || Ws < 1.0f)
        return false;
    job.width = int(W);
    job.stride = int(S);
    job.sourceWidth = int(Ws);
    job.height = H;
    job.y0 = y0;
    job.y1 = y1;
    // Example: y0 = 0 and y1 = 100 give lastRow 99.
    job.lastRow = std::max(0, int(std::ceil(std::max(y0, y1))) - 1);
    job.output = output;
    // 14-bit fixed point across, accumulated per column as the stepping defines.
    const int64_t step = int64_t((x1 - x0) / W * 16384.0f);
    int64_t at = int64_t(x0 * 16384.0f);
    job.columns.resize(size_t(job.width));
    for (int& column : job.columns) {
        // Columns outside the image are clamped to its edges.
        column = int(std::clamp<int64_t>(at >> 14, 0, job.sourceWidth - 1));
        at += step;
    }
    // Only a step of exactly one pixel with no clamping at either end lets a row be copied as one
    // run.
    job.contiguous = job.columns.back() - job.columns.front() == job.width - 1 && step == 16384;
    return true;
}

inline size_t sourceRowStart(const SteppedJob& job, int i)
{
    // The source row advances (y1 - y0) / height per output row, truncated and clamped to
    // 0..lastRow.
    const int row = std::clamp(int(job.y0 + float(i) * (job.y1 - job.y0) / job.height), 0, job.lastRow);
    return size_t(row) * size_t(job.sourceWidth);
}

#if defined(__x86_64__)
// Eight RGB48 pixels (48 bytes) to eight display pixels with byte shuffles:
// the high bytes of R, G and B move into place, alpha is or-ed in.
__attribute__((target("ssse3"))) int plainRowSsse3(const uint16_t* source, uint32_t* out, int width)
{
    // Destination byte 4k + c of a half takes source byte 6k + (5, 3, 1) for
    // c = 0, 1, 2 (blue, green, red); -1 leaves a zero.
    const __m128i lo0 = _mm_setr_epi8(5, 3, 1, -1, 11, 9, 7, -1, -1, 15, 13, -1, -1, -1, -1, -1);
    // Each iteration loads 48 bytes, eight pixels. Four outputs come from the first two vectors
    // and four from the last two.
    const __m128i lo1 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, 1, -1, -1, -1, 7, 5, 3, -1);
    const __m128i hi1 = _mm_setr_epi8(13, 11, 9, -1, -1, -1, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i hi2 = _mm_setr_epi8(-1, -1, -1, -1, 3, 1, -1, -1, 9, 7, 5, -1, 15, 13, 11, -1);
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
    int j = 0;
    for (; j + 8 <= width; j += 8) {
        const auto* s = reinterpret_cast<const __m128i*>(source + size_t(j) * 3);
        const __m128i x0 = _mm_loadu_si128(s), x1 = _mm_loadu_si128(s + 1), x2 = _mm_loadu_si128(s + 2);
        const __m128i a = _mm_or_si128(_mm_shuffle_epi8(x0, lo0), _mm_shuffle_epi8(x1, lo1));
        const __m128i b = _mm_or_si128(_mm_shuffle_epi8(x1, hi1), _mm_shuffle_epi8(x2, hi2));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), _mm_or_si128(a, alpha));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j + 4), _mm_or_si128(b, alpha));
    }
    // Returns the number of pixels done, a multiple of 8; the caller finishes the rest.
    return j;
}
// The CPU is checked once, when the program starts.
const bool hasSsse3 = __builtin_cpu_supports("ssse3");
#endif

template <typename Pixel>
void steppedRows(const SteppedJob& job, int first, int end)
{
    for (int i = first; i < end; ++i) {
        const size_t base = sourceRowStart(job, i);
        uint32_t* out = job.output + size_t(i) * size_t(job.stride);
        const int* columns = job.columns.data();
        int j = 0;
#if defined(__x86_64__)
        // Only plain pixels take this path, and only with contiguous columns, because the vector
        // code reads consecutive source pixels.
        if constexpr (Pixel::kPlain)
            if (job.contiguous && hasSsse3)
                j = plainRowSsse3(job.source + (base + size_t(columns[0])) * 3, out, job.width);
#endif
        for (; j < job.width; ++j)
            out[j] = Pixel::at(job, base + size_t(columns[j]));
    }
}

struct PlainPixel
{
    static constexpr bool kPlain = true;
    static uint32_t at(const SteppedJob& job, size_t p)
    {
        const uint16_t* s = job.source + p * 3;
        return MP_DisplayPixel(s[0], s[1], s[2]);
    }
};

struct GammaPixel
{
    static constexpr bool kPlain = false;
    static uint32_t at(const SteppedJob& job, size_t p)
    {
        const uint16_t* s = job.source + p * 3;
        return MP_DisplayPixel(MP_ViewGammaLUT[s[0]], MP_ViewGammaLUT[s[1]], MP_ViewGammaLUT[s[2]]);
    }
};

// Highlights from yellow to red, shadows from blue to magenta, grey between.
struct LimitsPixel
{
    static constexpr bool kPlain = false;
    static uint32_t at(const SteppedJob& job, size_t p)
    {
        const uint16_t* s = job.source + p * 3;
        // Weighted luminance (R + 2G + B) / 4.
        const uint32_t level = (uint32_t(s[0]) + 2u * s[1] + s[2]) >> 2;
        if (level >= 0xE000u)
            return 0xFFFF0000u | ((255u - ((level >> 5) - 1792u)) << 8);
        if (level < 0x2000u)
            return 0xFF0000FFu | ((level >> 5) << 16);
        return MP_DisplayGrey(level >> 8);
    }
};

struct WeightPixel
{
    static constexpr bool kPlain = false;
    static uint32_t at(const SteppedJob& job, size_t p)
    {
        // Adding 0x8000 moves the signed ghost value into 0..65535 for the table index. The weight
        // plus twice the curve value is then scaled to a byte and clamped.
        const int k = MP_SignedCurveLUT[int(job.ghosts[p]) + 0x8000];
        return MP_DisplayGrey(uint32_t(std::clamp((int(job.weights[p]) + 2 * k) >> 8, 0, 255)));
    }
};

template <typename Pixel>
void runStepped(const SteppedJob& job)
{
    // One band task per output row range over the whole view height.
    MP_RunViewBands<SteppedJob, steppedRows<Pixel>>(job, 0, int(job.height), MP_UI_GetThreadCount());
}

// The brush image and the arguments it was built for.
struct BrushCache
{
    uint32_t* pixels = nullptr;
    int w = 0, h = 0, red = 0, green = 0, blue = 0;
    float opacity = 0.0f;
};
// A single cached image shared by all calls; MP_RenderBrushImage replaces it.
BrushCache brush;

} // namespace mp_view_render

void MP_RenderRGB48View(float W, float H, float S, float Ws, float x0, float y0, float x1, float y1,
                        const uint16_t* source, uint32_t* output, int applyGamma)
{
    using namespace mp_view_render;
    SteppedJob job;
    if (!prepare(job, W, H, S, Ws, x0, y0, x1, y1, source, output))
        return;
    job.source = source;
    // The limits display takes precedence over gamma.
    if (MP_UI_GetShowLimits()) {
        runStepped<LimitsPixel>(job);
    } else if (applyGamma) {
        // The table is rebuilt before the bands start, because every GammaPixel reads it.
        MP_calcViewGammaLUT(MP_UI_GetGamma());
        runStepped<GammaPixel>(job);
    } else {
        runStepped<PlainPixel>(job);
    }
}

void MP_RenderWeightMapView(float W, float H, float S, float Ws, float x0, float y0, float x1, float y1,
                            const uint16_t* weights, const int16_t* ghosts, uint32_t* output)
{
    using namespace mp_view_render;
    SteppedJob job;
    // The weights stand as the source for prepare's null check; ghosts are checked here.
    if (!ghosts || !prepare(job, W, H, S, Ws, x0, y0, x1, y1, weights, output))
        return;
    job.weights = weights;
    job.ghosts = ghosts;
    runStepped<WeightPixel>(job);
}

void MP_RenderMagnifierView(int W, int H, int nx, int ny, const uint32_t* block, uint32_t* output)
{
    if (!block || !output || nx <= 0 || ny <= 0 || W <= 0 || H <= 0)
        return;
    // Cells are whole pixels, so leftover columns and rows at the right and bottom stay untouched.
    // Example: W = 100 and nx = 9 give cw = 11, covering 99 columns.
    const int cw = W / nx;
    const int ch = H / ny;
    const uint32_t white = MP_DisplayGrey(255);
    for (int cy = 0; cy < ny; ++cy)
        for (int cx = 0; cx < nx; ++cx) {
            // The middle cell, by nx >> 1 and ny >> 1, gets a white frame.
            const bool centre = cx == nx >> 1 && cy == ny >> 1;
            const uint32_t colour = block[size_t(cy) * size_t(nx) + size_t(cx)] | 0xFF000000u;
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x) {
                    const int X = cx * cw + x;
                    const int Y = cy * ch + y;
                    uint32_t v;
                    // Cell interiors take the block colour. Cell edges are grey 46, or white
                    // around the centre cell, and the outer edge of the view is white.
                    if (x != 0 && y != 0 && x != cw - 1 && y != ch - 1)
                        v = colour;
                    else if (X != 0 && Y != 0 && X != W - 1 && Y != H - 1)
                        v = centre ? white : MP_DisplayGrey(46);
                    else
                        v = white;
                    output[size_t(Y) * size_t(W) + size_t(X)] = v;
                }
        }
}

void MP_RenderBrushImage(int w, int h, int red, int green, int blue, float opacity)
{
    using mp_view_render::brush;
    if (w <= 0 || h <= 0)
        return;
    // Same arguments: the cached image is kept. opacity is compared exactly.
    if (brush.pixels && brush.w == w && brush.h == h && brush.red == red && brush.green == green &&
        brush.blue == blue && brush.opacity == opacity)
        return;
    // Resetting before the allocation makes a failed calloc leave no image, so MP_GetBrushImage
    // returns null.
    std::free(brush.pixels);
    brush = {};
    const size_t pixels = size_t(w) * size_t(h);
    uint32_t* image = static_cast<uint32_t*>(std::calloc(pixels, sizeof(uint32_t)));
    if (!image)
        return;
    const uint32_t rgb = (uint32_t(std::clamp(red, 0, 255)) << 16) | (uint32_t(std::clamp(green, 0, 255)) << 8) |
                         uint32_t(std::clamp(blue, 0, 255));
    // The radius is half the larger side, so on a non-square brush the disc is cut by the shorter
    // side.
    const float radius = float(std::max(w, h)) * 0.5f;
    const float r2 = radius * radius;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = float(w) * 0.5f - float(x);
            const float dy = float(h) * 0.5f - float(y);
            const float d2 = dx * dx + dy * dy;
            if (d2 >= r2)
                continue;
            // The expression reduces to (255 - int(d2 / r2 * 255)) >> 3: 31 at the centre, falling
            // toward the edge. It is held at 1 or more, then scaled by opacity and capped at 255;
            // opacity 2 gives 62 at the centre.
            int a = (255 - int((1.0f - (r2 - d2) / r2) * 255.0f)) >> 3;
            a = std::max(a, 1);
            const float scaled = float(a) * opacity;
            a = scaled > 0.0f ? int(std::min(scaled, 255.0f)) : 0;
            image[size_t(y) * size_t(w) + size_t(x)] = (uint32_t(a) << 24) | rgb;
        }
    brush = {image, w, h, red, green, blue, opacity};
}

const uint32_t* MP_GetBrushImage() { return mp_view_render::brush.pixels; }

// ---- the histogram image ----------------------------------------------------

namespace mp_histogram {

constexpr uint32_t kBackground = 0xFF202020u;
constexpr uint32_t kGrid = 0xFF606060u;

// Background, then dotted grid lines; a side below 5 pixels has a step of 0
// and only its edge lines.
void drawGrid(uint32_t* out, int stride, int W, int H, int fullGrid)
{
    // Only the value 1 draws the inner lines; otherwise just the four edges.
    const bool full = fullGrid == 1;
    const int stepY = H / 5;
    const int stepX = W / 5;
    // Lines are dotted, every second pixel.
    auto row = [&](int y) {
        if (!full && y != H - 1 && y != 0)
            return;
        for (int x = 0; x < W; x += 2)
            out[size_t(y) * size_t(stride) + size_t(x)] = kGrid;
    };
    auto column = [&](int x) {
        if (!full && x != W - 1 && x != 0)
            return;
        for (int y = 0; y < H; y += 2)
            out[size_t(y) * size_t(stride) + size_t(x)] = kGrid;
    };
    // Rows are stepped up from the bottom edge, so the lines line up with the base of the bars.
    if (stepY > 0)
        for (int y = H - 1; y >= 0; y -= stepY)
            row(y);
    else
        for (int y : {H - 1, 0})
            row(y);
    if (stepX > 0)
        for (int x = 0; x < W; x += stepX)
            column(x);
    else
        for (int x : {0, W - 1})
            column(x);
}

void fill(uint32_t* out, int stride, int W, int H)
{
    for (int y = 0; y < H; ++y)
        std::fill_n(out + size_t(y) * size_t(stride), size_t(W), kBackground);
}

// Five work arrays of W + 1 counters, freed together.
struct Arrays
{
    // W + 1 counters, because the bins are clamped up to index W.
    int32_t* a[5] = {};
    explicit Arrays(int W)
    {
        for (int32_t*& p : a)
            p = static_cast<int32_t*>(std::calloc(size_t(W) + 1, sizeof(int32_t)));
    }
    ~Arrays()
    {
        for (int32_t* p : a)
            std::free(p);
    }
    bool complete() const { return std::all_of(std::begin(a), std::end(a), [](int32_t* p) { return p; }); }
};

// Maps 0..65535 onto 0..W - 1; for example, W = 256 and v = 65535 give 255. Luminance above 65535
// can reach W.
inline int binOf(int W, uint32_t v) { return int((int64_t(W) * int64_t(v)) >> 16); }

} // namespace mp_histogram

int MP_DrawLineARGB32(uint32_t* output, int stride, int width, int height, float x0, float y0, float x1, float y1,
                      int red, int green, int blue)
{
    if (!output)
        return MP_ZEROPOINTER;
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    float length = std::sqrt(dx * dx + dy * dy);
    // This also catches NaN. A zero length becomes 1, so a single point at (x0, y0) is drawn.
    if (!(length > 0.0f))
        length = 1.0f;
    const uint32_t colour = 0xFF000000u | (uint32_t(std::clamp(red, 0, 255)) << 16) |
                            (uint32_t(std::clamp(green, 0, 255)) << 8) | uint32_t(std::clamp(blue, 0, 255));
    // One sample per unit of length, capped at height samples, each at the middle of its unit.
    const int count = int(std::min(float(height), length));
    for (int s = 0; s < count; ++s) {
        const float fx = (float(s) + 0.5f) * dx / length + x0;
        const float fy = (float(s) + 0.5f) * dy / length + y0;
        // The float test drops far-off or NaN samples before int conversion; the integer test then
        // drops -1 < f < 0, which truncates to 0.
        if (!(fx > -1.0f && fx < float(width) && fy > -1.0f && fy < float(height)))
            continue;
        const int px = int(fx);
        const int py = int(fy);
        if (px < 0 || py < 0 || px >= width || py >= height)
            continue;
        output[size_t(py) * size_t(stride) + size_t(px)] = colour;
    }
    return MP_SUCCESS;
}

int MP_CountHistogram(const uint16_t* source, int sourceWidth, int sourceHeight, int width, int32_t* red,
                      int32_t* green, int32_t* blue, int32_t* luminance)
{
    using mp_histogram::binOf;
    if (!source || sourceWidth <= 0 || sourceHeight <= 0 || width <= 0)
        return 0;
    // Every fourth pixel or more, about 150 samples along each side: a width of 3000 gives a step
    // of 20.
    const int sy = std::max(4, sourceHeight / 150);
    const int sx = std::max(4, sourceWidth / 150);
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    // Luminance weights in 8-bit fixed point.
    const int64_t wr = int64_t(lr * 256.0f), wg = int64_t(lg * 256.0f), wb = int64_t(lb * 256.0f);
    // From 16384 bins up, the bins are computed in float.
    const bool wide = width >= 16384;
    const float W = float(width);
    int samples = 0;
    for (int y = 0; y < sourceHeight; y += sy) {
        const uint16_t* row = source + size_t(y) * size_t(sourceWidth) * 3;
        for (int x = 0; x < sourceWidth; x += sx) {
            const uint16_t* p = row + size_t(x) * 3;
            int br, bg, bb, bl;
            if (!wide) {
                br = binOf(width, p[0]);
                bg = binOf(width, p[1]);
                bb = binOf(width, p[2]);
                const int64_t lum = (wr * p[0] + wg * p[1] + wb * p[2]) >> 8;
                bl = binOf(width, uint32_t(std::clamp<int64_t>(lum, 0, 0xFFFFFFFF)));
            } else {
                br = int(W * float(p[0]) / 65536.0f);
                bg = int(W * float(p[1]) / 65536.0f);
                bb = int(W * float(p[2]) / 65536.0f);
                bl = int(W * (lr * float(p[0]) + lg * float(p[1]) + lb * float(p[2])) / 65536.0f);
            }
            // Weights above 1 would reach past the last bin.
            ++red[std::clamp(br, 0, width)];
            ++green[std::clamp(bg, 0, width)];
            ++blue[std::clamp(bb, 0, width)];
            ++luminance[std::clamp(bl, 0, width)];
            ++samples;
        }
    }
    // The number of sampled pixels; every array received the same count.
    return samples;
}

// Example: 300 bins give radius 2; below 50 there is no smoothing.
int MP_HistogramSmoothingRadius(int width) { return width < 50 ? 0 : std::max(1, width / 150); }

void MP_SmoothHistogram(int32_t* bins, int32_t* work, int width, int radius)
{
    if (!bins || !work || width <= 0 || radius <= 0)
        return;
    // A box average over 2 * radius + 1 bins, repeating the edge bins, with every count scaled by
    // 64. The results go to work first, so each average reads unsmoothed bins. Bin W is not
    // touched.
    const int64_t span = 2 * int64_t(radius) + 1;
    for (int i = 0; i < width; ++i) {
        int64_t sum = 0;
        for (int k = -radius; k <= radius; ++k)
            sum += 64 * int64_t(bins[std::clamp(i + k, 0, width - 1)]);
        work[i] = int32_t(sum / span);
    }
    std::copy(work, work + width, bins);
}

void MP_CumulateHistogram(int32_t* bins, int width)
{
    if (!bins)
        return;
    // An in-place prefix sum over bins 0..width - 1.
    for (int i = 1; i < width; ++i)
        bins[i] += bins[i - 1];
}

int MP_DrawHistogram(const uint16_t* source, uint32_t* output, int stride, int sourceWidth, int sourceHeight,
                     int width, int height, bool showLuminance, bool showRed, bool showGreen, bool showBlue,
                     bool cumulative, int fullGrid)
{
    using namespace mp_histogram;
    if (!output)
        return MP_ZEROPOINTER;
    const int W = width;
    const int H = height;
    // An empty or too narrow target draws nothing but still reports success.
    if (W <= 0 || H <= 0 || stride < W)
        return MP_SUCCESS;
    fill(output, stride, W, H);
    drawGrid(output, stride, W, H, fullGrid);
    // Without a source, the background and grid are drawn and MP_ZEROPOINTER is returned.
    if (!source || sourceWidth <= 0 || sourceHeight <= 0)
        return MP_ZEROPOINTER;

    Arrays arrays(W);
    if (!arrays.complete())
        return MP_OUTOFMEMORY;
    int32_t* red = arrays.a[0];
    int32_t* green = arrays.a[1];
    int32_t* blue = arrays.a[2];
    int32_t* lum = arrays.a[3];
    int32_t* work = arrays.a[4];
    MP_CountHistogram(source, sourceWidth, sourceHeight, W, red, green, blue, lum);

    const int r = MP_HistogramSmoothingRadius(W);
    int32_t* const all[4] = {red, green, blue, lum};
    const bool shown[4] = {showRed, showGreen, showBlue, showLuminance};
    for (int32_t* bins : all) {
        MP_SmoothHistogram(bins, work, W, r);
        if (cumulative)
            MP_CumulateHistogram(bins, W);
    }

    // The edge bins hold the clipped pixels; they would flatten the rest.
    int64_t top = 0;
    // Only bins from radius + 1 to W - radius - 2 set the scale.
    const int first = r + 1;
    const int last = std::max(first, W - r - 2);
    for (int k = 0; k < 4; ++k)
        if (shown[k])
            for (int i = first; i <= std::min(last, W); ++i)
                top = std::max<int64_t>(top, all[k][i]);
    // At least 1 to keep the division finite.
    const float G = float(std::max<int64_t>(top, 1));
    const float fH = float(H);

    for (int x = 0; x < W; ++x) {
        int tops[4];
        for (int k = 0; k < 4; ++k)
            tops[k] = shown[k] ? H - int(float(all[k][x]) / G * fH) : H;
        // Brightness rises with the column, from 0 to about 254.
        const uint32_t m = uint32_t(float(x) / float(W) * 255.0f);
        const int highest = std::max(0, std::min({tops[0], tops[1], tops[2], tops[3]}));
        const int lumTop = std::max(0, tops[3]);
        // Above the luminance bar, m is added to each colour channel whose bar covers the row,
        // over the background and grid already there.
        for (int y = highest; y < std::min(lumTop, H); ++y) {
            uint32_t& p = output[size_t(y) * size_t(stride) + size_t(x)];
            uint32_t c[3] = {(p >> 16) & 0xFFu, (p >> 8) & 0xFFu, p & 0xFFu};
            for (int k = 0; k < 3; ++k)
                if (y >= tops[k])
                    c[k] = std::min(255u, c[k] + m);
            p = 0xFF000000u | (c[0] << 16) | (c[1] << 8) | c[2];
        }
        // The luminance bar covers everything under it in its own grey m.
        for (int y = lumTop; y < H; ++y)
            output[size_t(y) * size_t(stride) + size_t(x)] = MP_DisplayGrey(m);
    }

    static constexpr int kCurveColours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    // The 0.9 bias lifts a curve point one row above the bar top it belongs to.
    auto curveY = [&](const int32_t* bins, int i) { return fH - float(int(float(bins[i]) / G * fH - 0.9f)); };
    // Luminance, white, is drawn last and lies over the colour curves.
    for (int k = 0; k < 4; ++k) {
        if (!shown[k])
            continue;
        for (int x = 0; x + 1 < W; ++x)
            MP_DrawLineARGB32(output, stride, W, H, float(x), curveY(all[k], x), float(x + 1),
                              curveY(all[k], x + 1), kCurveColours[k][0], kCurveColours[k][1], kCurveColours[k][2]);
    }

    // Redrawn last so the grid lines stay visible over the bars and curves.
    drawGrid(output, stride, W, H, fullGrid);
    return MP_SUCCESS;
}
