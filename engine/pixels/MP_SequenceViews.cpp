/*
 * Renders preview pictures as ARGB32: a frame view mixing two frames and their weight maps, a film
 * strip of scaled thumbnails, and radar views. MP_RenderSequenceView fills a SequenceJob and hands
 * row bands to sequenceRows, which writes only its own output rows. MP_DrawFilmStrip composes the
 * strip in three malloc'd RGB48 buffers, perforates the edges and converts once at the end. The
 * radar functions draw straight into the caller's strided buffer and finish with mixCentreColumn.
 */
#include "MP_SequenceViews.h"

#include "MP_Conversions.h"
#include "MP_Resample.h"
#include "MP_ViewRender.h"

#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace mp_sequence_views {

// ---- frame view ----

struct SequenceJob
{
    // W x H is the source frames' size, w x h the output's; g is the second frame's share on 0 ..
    // 256, d the weight display strength on 0 .. 255.
    int W = 0, H = 0, w = 0, h = 0;
    const uint16_t* image[2] = {};
    const uint16_t* weights[2] = {};
    const int16_t* ghosts[2] = {};
    uint32_t* out = nullptr;
    int64_t g = 0;
    int64_t d = 0;
};

int64_t frameWeight(const SequenceJob& j, int k, size_t p)
{
    // Adding 0x8000 maps the int16 ghost range -32768 .. 32767 onto indices 0 .. 65535; the weight
    // plus twice the curve is then held at 0 or above.
    const int curve = MP_SignedCurveLUT[int(j.ghosts[k][p]) + 0x8000];
    return std::max<int64_t>(0, int64_t(j.weights[k][p]) + 2 * int64_t(curve));
}

void sequenceRows(const SequenceJob& j, int first, int end)
{
    for (int y = first; y < end; ++y) {
        // Nearest source row, scaled by H / h and held below H; h = 256, H = 1024 maps output row
        // 3 to source row 12.
        const size_t row = size_t(std::min(j.H - 1, int(float(y) / float(j.h) * float(j.H)))) * size_t(j.W);
        uint32_t* out = j.out + size_t(y) * size_t(j.w);
        for (int x = 0; x < j.w; ++x) {
            const size_t p = size_t(std::min<int64_t>(j.W - 1, int64_t(x) * j.W / j.w)) + row;
            // The g-mixed weights carry a factor of 256, so >> 16 leaves the mix / 256, then x 3
            // >> 1; both frame weights at 43690 give 170, then 255.
            const int64_t weight = ((((256 - j.g) * frameWeight(j, 0, p) + j.g * frameWeight(j, 1, p)) >> 16) * 3) >> 1;
            uint32_t c[3];
            for (int k = 0; k < 3; ++k) {
                // Frames mixed at 16 bits with g / 256 taken from the second; g = 128 averages
                // them.
                const int64_t blended = (j.g * j.image[1][p * 3 + size_t(k)] + (256 - j.g) * j.image[0][p * 3 + size_t(k)]) >> 8;
                // With d = 0 this is blended >> 8, the 16-bit value brought to 8 bits; as d grows
                // the channel moves toward blended x weight / 256, so weight 256 leaves it
                // unchanged at any d and larger weights brighten it up to 255.
                c[k] = uint32_t(std::min<int64_t>(255, ((((blended * weight) >> 8) * j.d) + (256 - j.d) * blended) >> 16));
            }
            out[x] = 0xFF000000u | (c[0] << 16) | (c[1] << 8) | c[2];
        }
    }
}

// ---- film strip ----

constexpr uint16_t kStripGrey = 0x2E00;

struct FreeDeleter
{
    // Samples come from std::malloc, so they are released with std::free.
    void operator()(uint16_t* p) const { std::free(p); }
};
using Samples = std::unique_ptr<uint16_t[], FreeDeleter>;

Samples allocateSamples(size_t count)
{
    // At least one element is requested, so a zero count still yields a real buffer and a null
    // result means the allocation failed.
    return Samples(static_cast<uint16_t*>(std::malloc(std::max<size_t>(1, count) * sizeof(uint16_t))));
}

// The top and bottom 7 rows grey, except the holes: rows 3..5 from each
// edge at columns 2..5 of every 8.
void perforate(uint16_t* strip, int W, int H)
{
    // Rows e and H - 1 - e are painted together; e < H keeps short strips in range, and below 14
    // rows the two sets overlap and are painted twice with the same grey.
    for (int e = 0; e < 7 && e < H; ++e) {
        for (const int y : {e, H - 1 - e}) {
            uint16_t* row = strip + size_t(y) * size_t(W) * 3;
            const bool holeRow = e >= 3 && e <= 5;
            for (int x = 0; x < W; ++x) {
                // Hole pixels are skipped, so the thumbnail or background already there shows
                // through.
                if (holeRow && (x % 8) >= 2 && (x % 8) <= 5)
                    continue;
                std::fill_n(row + size_t(x) * 3, 3, kStripGrey);
            }
        }
    }
}

// ---- radar ----

constexpr uint32_t kOutsideImage = 0x3F000000u;

uint32_t mixWithAccent(uint32_t pixel, uint32_t accent)
{
    uint32_t out = 0xFF000000u;
    for (const int shift : {16, 8, 0})
        out |= ((((accent >> shift) & 0xFFu) >> 1) + (((pixel >> shift) & 0xFFu) >> 1)) << shift;
    return out;
}

void mixCentreColumn(uint32_t* output, int width, int height, int stride)
{
    const uint32_t accent = uint32_t(MP_UI_GetAccentColor(2));
    const int x = width / 2;
    for (int y = 0; y < height; ++y) {
        uint32_t& p = output[size_t(y) * size_t(stride) + size_t(x)];
        p = mixWithAccent(p, accent);
    }
}

uint32_t imagePixel(const uint16_t* image, int w, int h, int x, int y)
{
    // Pixels outside the w x h image get kOutsideImage instead of a read.
    if (x < 0 || y < 0 || x >= w || y >= h)
        return kOutsideImage;
    const uint16_t* p = image + (size_t(y) * size_t(w) + size_t(x)) * 3;
    return MP_DisplayPixel(p[0], p[1], p[2]);
}

} // namespace mp_sequence_views

int MP_RenderSequenceView(int W, int H, const uint16_t* image1, const uint16_t* weights1, const int16_t* ghosts1,
                          const uint16_t* image2, const uint16_t* weights2, const int16_t* ghosts2, int w, int h,
                          uint32_t* output, float blend, float weightDisplay, int displayMode, int smoothBlend)
{
    using namespace mp_sequence_views;
    (void)displayMode; // 1, the only display mode
    if (!image1 || !weights1 || !ghosts1 || !image2 || !weights2 || !ghosts2 || !output || W <= 0 || H <= 0 ||
        w <= 0 || h <= 0)
        return MP_ZEROPOINTER;
    float b = blend;
    // Without smoothBlend the mix snaps: below 0.5 shows image1 alone, otherwise image2.
    if (!smoothBlend)
        b = b < 0.5f ? 0.0f : 1.0f;
    SequenceJob job;
    job.W = W;
    job.H = H;
    job.w = w;
    job.h = h;
    job.image[0] = image1;
    job.image[1] = image2;
    job.weights[0] = weights1;
    job.weights[1] = weights2;
    job.ghosts[0] = ghosts1;
    job.ghosts[1] = ghosts2;
    job.out = output;
    // g reaches 256 so that 1.0 gives image2 alone; d stops at 255, so the unweighted term 256 - d
    // never drops to zero.
    job.g = int64_t(std::clamp(b, 0.0f, 1.0f) * 256.0f);
    job.d = int64_t(std::clamp(weightDisplay, 0.0f, 1.0f) * 255.0f);
    MP_RunViewBands<SequenceJob, sequenceRows>(job, 0, h, MP_UI_GetThreadCount());
    return MP_SUCCESS;
}

int MP_DrawFilmStrip(int w, int h, int W, int H, int n, const uint16_t* const* frames, uint32_t* output,
                     int crossFade)
{
    using namespace mp_sequence_views;
    if (!output || W <= 0 || H <= 0 || (n > 0 && !frames))
        return MP_ZEROPOINTER;
    for (int i = 0; i < n; ++i)
        if (!frames[i])
            return MP_ZEROPOINTER;

    // Thumbnail width keeping the w : h aspect at strip height H; H = 90 with a 1920 x 1080 frame
    // gives fw = 160.
    const int fw = (w > 0 && h > 0) ? int(float(H) * float(w) / float(h)) : 0;
    const size_t stripSamples = size_t(W) * size_t(H) * 3;
    const size_t frameSamples = size_t(std::max(0, fw)) * size_t(H) * 3;
    const Samples strip = allocateSamples(stripSamples);
    const Samples first = allocateSamples(frameSamples);
    const Samples second = allocateSamples(frameSamples);
    if (!strip || !first || !second)
        return MP_OUTOFMEMORY;
    std::fill_n(strip.get(), stripSamples, kStripGrey);

    // A frame too tall for a column of the strip, or no frame at all, leaves
    // the strip empty.
    if (fw > 0 && n > 0) {
        const int q = W / fw;
        // At least one thumbnail is drawn even when fw exceeds W; it is then cut at the strip's
        // right edge.
        const int thumbnails = std::max(1, q);
        // With three or more, starts spread evenly from 0 to W - fw; W = 800, fw = 160 gives q =
        // 5, divisor 4, starts 0, 160, 320, 480, 640. Two thumbnails start at 0 and W - fw.
        const float divisor = q >= 3 ? float(q - 1) : 1.0f;
        auto scale = [&](int index, uint16_t* into) {
            MP_MT_CropAndScaleRGB48(float(fw), float(H), float(fw), float(w), float(h), 0.0f, 0.0f, float(w),
                                    float(h), frames[index], into);
        };
        for (int i = 0; i < thumbnails; ++i) {
            const int start = int(float(i) / divisor * float(W - fw));
            if (!crossFade) {
                // Frame index in proportion to the start column; n = 10 with the starts above
                // picks frames 0, 2, 4, 6, 8.
                scale(std::min(n - 1, int(int64_t(start) * n / W)), first.get());
            } else {
                // Fractional frame position: n = 10, start = 160, W = 800 gives t = 1.8, frames 1
                // and 2, A = 204 of 256 toward frame 2. With one frame, a and b are both 0.
                const float t = float(std::max(n - 1, 1)) * float(start) / float(W);
                const int a = std::min(n - 1, int(t));
                const int b = std::min(n - 1, int(t) + 1);
                const uint32_t A = uint32_t(std::clamp((t - float(a)) * 256.0f, 0.0f, 256.0f));
                scale(a, first.get());
                scale(b, second.get());
                // The blend goes back into first, which is then copied like an unfaded thumbnail.
                for (size_t s = 0; s < frameSamples; ++s)
                    first[s] = uint16_t((A * second[s] + (256 - A) * first[s]) >> 8);
            }
            // Columns are clipped to the strip; the offset x0 - start skips any part of the
            // thumbnail left of column 0.
            const int x0 = std::max(0, start);
            const int x1 = std::min(W, start + fw);
            for (int y = 0; y < H && x1 > x0; ++y)
                std::copy_n(first.get() + (size_t(y) * size_t(fw) + size_t(x0 - start)) * 3, size_t(x1 - x0) * 3,
                            strip.get() + (size_t(y) * size_t(W) + size_t(x0)) * 3);
        }
    }
    // Perforation comes after the thumbnails so it overlays their top and bottom rows.
    perforate(strip.get(), W, H);
    MP_MT_ConvertRGB48ToARGB32(W, H, strip.get(), output);
    return MP_SUCCESS;
}

int MP_DrawRadarPlaceholder(uint32_t* output, int width, int height, int stride)
{
    using namespace mp_sequence_views;
    if (!output)
        return MP_ZEROPOINTER;
    // A non-positive size or a stride shorter than a row draws nothing but still reports success.
    if (width <= 0 || height <= 0 || stride < width)
        return MP_SUCCESS;
    const uint32_t bg = 0xFF000000u | (uint32_t(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
    for (int y = 0; y < height; ++y)
        std::fill_n(output + size_t(y) * size_t(stride), size_t(width), bg);
    mixCentreColumn(output, width, height, stride);
    return MP_SUCCESS;
}

int MP_DrawRadarThumbnail(uint32_t* output, int W, int H, int stride, float cx, float cy, int w, int h,
                          const uint16_t* source, const uint16_t* result, int mode, int highlight)
{
    using namespace mp_sequence_views;
    if (!output || !source || !result)
        return MP_ZEROPOINTER;
    // The frame needs a first and a last row and column.
    if (W < 2 || H < 2 || stride < W)
        return MP_SUCCESS;

    // An image shorter than H gets a negative top, centring it with kOutsideImage above and below;
    // otherwise the window centres on cy x h, clamped inside: h = 1000, H = 200, cy = 0.5 gives
    // 400.
    const int top = h < H ? (h - H) / 2 : std::clamp(int(float(h) * cy - float(H) * 0.5f), 0, h - H);
    const int half = W / 2;
    int f;
    // Mode 1 shows the same half-width window of source and result side by side; other modes show
    // one W-wide window, left half from source, right from result. W = 200, w = 1000, cx = 0.5
    // gives f = 450 in mode 1, else 400.
    if (mode == 1)
        f = w < half ? (w - half) / 2 : std::min(w - half, std::max(0, int(float(w) * cx - float(W) * 0.25f)));
    else
        f = w < W ? (w - W) / 2 : std::min(w - W, std::max(0, int(float(w) * cx - float(W) * 0.5f)));

    for (int y = 0; y < H; ++y) {
        uint32_t* out = output + size_t(y) * size_t(stride);
        for (int j = 0; j < W; ++j) {
            const bool left = j < half;
            const int column = mode == 1 ? f + (left ? j : j - half) : f + j;
            out[j] = imagePixel(left ? source : result, w, h, column, top + y);
        }
    }

    // The frame, halved in brightness, with the alpha of the last pixel drawn.
    const uint32_t alpha = output[size_t(H - 1) * size_t(stride) + size_t(W - 1)] & 0xFF000000u;
    auto halve = [&](int x, int y) {
        uint32_t& p = output[size_t(y) * size_t(stride) + size_t(x)];
        // Shifting the whole pixel and masking with 0x7F7F7F halves each channel without carrying
        // a bit into the next.
        p = alpha | ((p >> 1) & 0x7F7F7Fu);
    };
    for (int x = 0; x < W; ++x) {
        halve(x, 0);
        halve(x, H - 1);
    }
    // Side columns skip rows 0 and H - 1 so no corner is halved twice.
    for (int y = 1; y < H - 1; ++y) {
        halve(0, y);
        halve(W - 1, y);
    }
    // Mixed after the frame, so the centre column's end pixels carry both, and the whole column
    // turns opaque.
    mixCentreColumn(output, W, H, stride);

    if (highlight) {
        const uint32_t accent = 0xFF000000u | (uint32_t(MP_UI_GetAccentColor(3)) & 0xFFFFFFu);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool border = x < 3 || y < 3 || x >= W - 3 || y >= H - 3;
                // Dashed three-pixel border: (x + y) & 4 gives runs of four drawn and four skipped
                // along each diagonal.
                if (border && ((x + y) & 4) == 0)
                    output[size_t(y) * size_t(stride) + size_t(x)] = accent;
            }
    }
    return MP_SUCCESS;
}
