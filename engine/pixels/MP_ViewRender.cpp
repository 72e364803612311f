#include "MP_ViewRender.h"

#include "engine/core/MP_RowBands.h"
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
    for (float v : {W, H, S, Ws, x0, y0, x1, y1})
        if (!std::isfinite(v))
            return false;
    if (!source || !output || W < 1.0f || H < 1.0f || S < W || Ws < 1.0f)
        return false;
    job.width = int(W);
    job.stride = int(S);
    job.sourceWidth = int(Ws);
    job.height = H;
    job.y0 = y0;
    job.y1 = y1;
    job.lastRow = std::max(0, int(std::ceil(std::max(y0, y1))) - 1);
    job.output = output;
    // 14-bit fixed point across, accumulated per column as the stepping defines.
    const int64_t step = int64_t((x1 - x0) / W * 16384.0f);
    int64_t at = int64_t(x0 * 16384.0f);
    job.columns.resize(size_t(job.width));
    for (int& column : job.columns) {
        column = int(std::clamp<int64_t>(at >> 14, 0, job.sourceWidth - 1));
        at += step;
    }
    job.contiguous = job.columns.back() - job.columns.front() == job.width - 1 && step == 16384;
    return true;
}

inline size_t sourceRowStart(const SteppedJob& job, int i)
{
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
    return j;
}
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
        const int k = MP_SignedCurveLUT[int(job.ghosts[p]) + 0x8000];
        return MP_DisplayGrey(uint32_t(std::clamp((int(job.weights[p]) + 2 * k) >> 8, 0, 255)));
    }
};

template <typename Pixel>
void runStepped(const SteppedJob& job)
{
    MP_RunViewBands<SteppedJob, steppedRows<Pixel>>(job, 0, int(job.height), MP_UI_GetThreadCount());
}

// The brush image and the arguments it was built for.
struct BrushCache
{
    uint32_t* pixels = nullptr;
    int w = 0, h = 0, red = 0, green = 0, blue = 0;
    float opacity = 0.0f;
};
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
    if (MP_UI_GetShowLimits()) {
        runStepped<LimitsPixel>(job);
    } else if (applyGamma) {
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
    const int cw = W / nx;
    const int ch = H / ny;
    const uint32_t white = MP_DisplayGrey(255);
    for (int cy = 0; cy < ny; ++cy)
        for (int cx = 0; cx < nx; ++cx) {
            const bool centre = cx == nx >> 1 && cy == ny >> 1;
            const uint32_t colour = block[size_t(cy) * size_t(nx) + size_t(cx)] | 0xFF000000u;
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x) {
                    const int X = cx * cw + x;
                    const int Y = cy * ch + y;
                    uint32_t v;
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
    if (brush.pixels && brush.w == w && brush.h == h && brush.red == red && brush.green == green &&
        brush.blue == blue && brush.opacity == opacity)
        return;
    std::free(brush.pixels);
    brush = {};
    const size_t pixels = size_t(w) * size_t(h);
    uint32_t* image = static_cast<uint32_t*>(std::calloc(pixels, sizeof(uint32_t)));
    if (!image)
        return;
    const uint32_t rgb = (uint32_t(std::clamp(red, 0, 255)) << 16) | (uint32_t(std::clamp(green, 0, 255)) << 8) |
                         uint32_t(std::clamp(blue, 0, 255));
    const float radius = float(std::max(w, h)) * 0.5f;
    const float r2 = radius * radius;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = float(w) * 0.5f - float(x);
            const float dy = float(h) * 0.5f - float(y);
            const float d2 = dx * dx + dy * dy;
            if (d2 >= r2)
                continue;
            int a = (255 - int((1.0f - (r2 - d2) / r2) * 255.0f)) >> 3;
            a = std::max(a, 1);
            const float scaled = float(a) * opacity;
            a = scaled > 0.0f ? int(std::min(scaled, 255.0f)) : 0;
            image[size_t(y) * size_t(w) + size_t(x)] = (uint32_t(a) << 24) | rgb;
        }
    brush = {image, w, h, red, green, blue, opacity};
}

const uint32_t* MP_GetBrushImage() { return mp_view_render::brush.pixels; }

int MP_DrawHistogram(const uint16_t* src, uint32_t* dst, int pitch, int sw, int sh, int tw, int th, bool, bool,
                     bool, bool, bool, int)
{
    if (!src || !dst)
        return -2;
    if (tw <= 0 || th <= 0)
        return 0;
    std::vector<uint32_t> bins(size_t(tw) * 3, 0);
    for (size_t i = 0; i < size_t(sw) * size_t(sh); ++i)
        for (int k = 0; k < 3; ++k)
            ++bins[size_t(k) * size_t(tw) + size_t(src[i * 3 + size_t(k)]) * size_t(tw) / 65536];
    const uint32_t top = std::max<uint32_t>(1, *std::max_element(bins.begin(), bins.end()));
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            uint32_t c = 0xFF202020u;
            for (int k = 0; k < 3; ++k)
                if (uint64_t(bins[size_t(k) * size_t(tw) + size_t(x)]) * uint64_t(th) > uint64_t(th - 1 - y) * top)
                    c |= 0xFFu << (16 - 8 * k);
            dst[size_t(y) * size_t(pitch) + size_t(x)] = c;
        }
    return 0;
}
