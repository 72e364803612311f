/*
 * Builds the ARGB32 images of the editing tools from 16-bit RGB sources. Each public entry checks
 * its arguments, fills a job record with the output, the source, the sizes, the fitted rectangle
 * and its view settings, and paints the background where the view leaves bars. It then passes the
 * job and a row function to MP_RunViewBands over the thread count. Each row function reads only
 * its job and writes only the rows in its [first, end) range. The text shadow works differently:
 * it darkens a 16-bit image in place, from a summed-area table of the mask that is built before
 * the bands start.
 */
#include "MP_ToolViews.h"

#include "MP_Samplers.h"
#include "MP_Textures.h"
#include "MP_ViewRender.h"

#include "engine/core/MP_Params.h"
#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_AreaMasks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace mp_tool_views {

// The low 24 bits of the UI background colour, with the alpha byte forced to opaque.
uint32_t backgroundPixel() { return 0xFF000000u | (uint32_t(MP_UI_GetBackgroundColor()) & 0xFFFFFFu); }

// int() truncates toward zero, so adding or taking off 0.5 rounds halves away from zero: 2.5 gives
// 3 and -2.5 gives -3.
int roundHalfAway(float v) { return v >= 0.0f ? int(v + 0.5f) : int(v - 0.5f); }

// Fills the half-open block [x0, x1) x [y0, y1) of an image whose rows are stride pixels apart.
void fillRows(uint32_t* out, int stride, int x0, int x1, int y0, int y1, uint32_t colour)
{
    for (int y = y0; y < y1; ++y)
        std::fill(out + size_t(y) * size_t(stride) + size_t(x0), out + size_t(y) * size_t(stride) + size_t(x1),
                  colour);
}

// The background around the fitted rectangle.
void fillBars(uint32_t* out, int W, int H, const MP_ViewRect& r)
{
    const uint32_t bg = backgroundPixel();
    // The top and bottom bars span the full width. The side bars cover only the rows between them,
    // so no corner is filled twice.
    fillRows(out, W, 0, W, 0, r.top, bg);
    fillRows(out, W, 0, W, r.bottom, H, bg);
    fillRows(out, W, 0, r.left, r.top, r.bottom, bg);
    fillRows(out, W, r.right, W, r.top, r.bottom, bg);
}

// A rectangle with no width or no height, for example from a fit that failed, leaves nothing to
// draw.
bool emptyRect(const MP_ViewRect& r) { return r.right <= r.left || r.bottom <= r.top; }

// What the views of a whole RGB48 image in a fitted rectangle share.
struct FittedImageJob
{
    // W is both the view width and the output row stride in pixels; w and h are the source size;
    // src holds interleaved RGB triplets.
    int W = 0;
    uint32_t* out = nullptr;
    int w = 0, h = 0;
    const uint16_t* src = nullptr;
    MP_ViewRect rect;
};

// ---- crop view ----

struct CropJob : FittedImageJob
{
    // Crop bounds in view pixels, exclusive on every side: a pixel is in colour only when it lies
    // strictly between them.
    int cl = 0, ct = 0, cr = 0, cb = 0;
};

// Nearest-neighbour sampling: each view pixel maps to a source pixel by its offset within the
// fitted rectangle.
void cropRows(const CropJob& j, int first, int end)
{
    const float fw = float(j.rect.right - j.rect.left);
    const float fh = float(j.rect.bottom - j.rect.top);
    for (int y = first; y < end; ++y) {
        // For example, a rectangle 100 rows high over h = 400 maps offset 99 to 99 / 100 * 400 =
        // 396. std::min keeps float rounding from going past the last row.
        const int sy = std::min(j.h - 1, int(float(y - j.rect.top) / fh * float(j.h)));
        // The strict tests put the rows ct and cb themselves in the grey outside.
        const bool rowInside = j.ct < y && y < j.cb;
        uint32_t* out = j.out + size_t(y) * size_t(j.W);
        for (int x = j.rect.left; x < j.rect.right; ++x) {
            const int sx = std::min(j.w - 1, int(float(x - j.rect.left) / fw * float(j.w)));
            const uint16_t* p = j.src + (size_t(sy) * size_t(j.w) + size_t(sx)) * 3;
            if (rowInside && j.cl < x && x < j.cr) {
                out[x] = MP_DisplayPixel(p[0], p[1], p[2]);
            } else {
                // The byte luminance (R + 2G + B) / 4, lifted by 32 and halved, gives 0 -> 16 and
                // 255 -> 143.
                const uint32_t grey = (((uint32_t(p[0]) >> 8) + 2 * (uint32_t(p[1]) >> 8) + (uint32_t(p[2]) >> 8)) / 4 + 32) / 2;
                out[x] = MP_DisplayGrey(grey);
            }
        }
    }
}

// ---- geometry view ----

struct GeometryJob : FittedImageJob
{
    // overlay is set when geometry data was given; activeShapes when its preparation succeeded and
    // needs shapes; v is the opacity as 0..256.
    bool overlay = false;
    bool activeShapes = false;
    int v = 0;
    const MP_Params* params = nullptr;
};

void geometryRows(const GeometryJob& j, int first, int end)
{
    const int fw = j.rect.right - j.rect.left;
    const int fh = j.rect.bottom - j.rect.top;
    // The buffers are allocated only when there is a mask to fetch, once per band rather than once
    // per row.
    std::vector<float> rowMask(j.activeShapes ? size_t(fw) : 0);
    std::vector<float> rowScratch(rowMask.size());
    for (int y = first; y < end; ++y) {
        const int ry = y - j.rect.top;
        // Dividing by fh + 1 keeps the bilinear coordinate below h. For example, fh = 99 and h =
        // 200 map the last row, 98, to 196.
        const float sy = float(ry) * float(j.h) / float(fh + 1);
        uint32_t* out = j.out + size_t(y) * size_t(j.W);
        // The mask of the whole row at once: each shape walks its own columns.
        if (j.activeShapes)
            MP_geometryRowOpacities(MP_geometryRow(ry), rowMask.data(), rowScratch.data(), fw);
        for (int x = j.rect.left; x < j.rect.right; ++x) {
            const int rx = x - j.rect.left;
            int c[3];
            MP_sampleBilinearRGB16ToInt(float(rx) * float(j.w) / float(fw + 1), sy, j.w, j.h, j.src, &c[0], &c[1],
                                        &c[2]);
            uint32_t d[3];
            // The sampler gives values on the 16-bit scale, so >> 8 gives the display byte.
            if (!j.overlay) {
                for (int k = 0; k < 3; ++k)
                    d[k] = uint32_t(c[k]) >> 8;
            } else if (j.activeShapes) {
                const float m = rowMask[size_t(rx)];
                // The mix is ((256 - v) * c + v * 65535 * m) >> 17: 8 bits undo the weight, 9 more
                // give a byte at half brightness. For example, v = 0 and c = 65535 give 127.
                const int64_t mask = int64_t(j.v) * int64_t(m * 65535.0f);
                for (int k = 0; k < 3; ++k)
                    d[k] = uint32_t(std::min<int64_t>(255, ((256 - j.v) * int64_t(c[k]) + mask) >> 17));
            } else {
                // The same mix with a zero mask.
                for (int k = 0; k < 3; ++k)
                    d[k] = uint32_t(((256 - j.v) * int64_t(c[k])) >> 17);
            }
            out[x] = 0xFF000000u | (d[0] << 16) | (d[1] << 8) | d[2];
        }
    }
}

// ---- texture thumbnail ----

struct TextureJob
{
    // type selects the rendering in textureRows; eightBit chooses 8-bit RGB triplets over 16-bit
    // ones.
    int W = 0;
    uint32_t* out = nullptr;
    MP_ViewRect rect;
    const void* pixels = nullptr;
    int tw = 0, th = 0;
    bool eightBit = false;
    int type = 0;
};

// The nearest texture pixel on the 16-bit scale, clamped to the edges.
void fetchNearest(const TextureJob& j, float x, float y, int c[3])
{
    // 16-bit textures go to the shared sampler. 8-bit ones are read here and shifted up, so that
    // 255 becomes 65280 and every type can test one scale.
    if (!j.eightBit) {
        MP_sampleNearestRGB16(x, y, j.tw, j.th, static_cast<const uint16_t*>(j.pixels), &c[0], &c[1], &c[2]);
        return;
    }
    const int ix = std::clamp(int(x), 0, j.tw - 1);
    const int iy = std::clamp(int(y), 0, j.th - 1);
    const uint8_t* p = static_cast<const uint8_t*>(j.pixels) + (size_t(iy) * size_t(j.tw) + size_t(ix)) * 3;
    for (int k = 0; k < 3; ++k)
        c[k] = int(p[k]) << 8;
}

// Green only, on whatever scale the sampler returns; textureRows clamps it to 0..65535.
int bilinearGreen(const TextureJob& j, float x, float y)
{
    return j.eightBit ? MP_sampleBilinearGreen8Int(x, y, j.tw, j.th, static_cast<const uint8_t*>(j.pixels))
                      : MP_sampleBilinearGreen16Int(x, y, j.tw, j.th, static_cast<const uint16_t*>(j.pixels));
}

void textureRows(const TextureJob& j, int first, int end)
{
    const int fw = j.rect.right - j.rect.left;
    const int fh = j.rect.bottom - j.rect.top;
    for (int y = first; y < end; ++y) {
        // The same fh + 1 divisor as the geometry view, which keeps the coordinates inside the
        // texture.
        const float sy = float(y - j.rect.top) * float(j.th) / float(fh + 1);
        uint32_t* out = j.out + size_t(y) * size_t(j.W);
        for (int x = j.rect.left; x < j.rect.right; ++x) {
            const float sx = float(x - j.rect.left) * float(j.tw) / float(fw + 1);
            int c[3];
            switch (j.type) {
            case 1:
                fetchNearest(j, sx, sy, c);
                // The key colour magenta is shown as a checkerboard.
                if (c[0] > 65279 && c[1] == 0 && c[2] > 65279)
                    out[x] = MP_DisplayGrey(((x & 8) == (y & 8)) ? 47 : 79);
                else
                    out[x] = MP_DisplayPixel(uint32_t(c[0]), uint32_t(c[1]), uint32_t(c[2]));
                break;
            case 2:
                fetchNearest(j, sx, sy, c);
                // Adding 0x7FFF and shifting by 9 presses 0..65535 into 63..191. For example,
                // 65535 gives 98302 >> 9 = 191.
                out[x] = 0xFF000000u | ((uint32_t(c[0] + 0x7FFF) >> 9) << 16) | ((uint32_t(c[1] + 0x7FFF) >> 9) << 8) |
                         (uint32_t(c[2] + 0x7FFF) >> 9);
                break;
            case 3:
                fetchNearest(j, sx, sy, c);
                // (R + G) >> 9 is their mean as a byte; two full channels give exactly 255.
                out[x] = MP_DisplayGrey(std::min(255u, uint32_t(c[0] + c[1]) >> 9));
                break;
            default:
                // Type 0 and any unknown type take this path.
                out[x] = MP_DisplayGrey(uint32_t(std::clamp(bilinearGreen(j, sx, sy), 0, 65535)) >> 8);
                break;
            }
        }
    }
}

// ---- super-resolution compare ----

uint32_t sampleCompare(const MP_SRCompareRecord& r, bool second, float x, float y)
{
    // second picks the image that is sampled; x and y are fractions of that image.
    const uint16_t* src = second ? r.second : r.first;
    const int w = second ? r.secondWidth : r.firstWidth;
    const int h = second ? r.secondHeight : r.firstHeight;
    int c[3];
    if (r.interpolation == 1) {
        // Taking off 0.5 aligns the fractions with pixel centres; std::max stops the left and top
        // edges from going negative.
        MP_sampleBilinearRGB16ToInt(std::max(0.0f, float(w) * x - 0.5f), std::max(0.0f, float(h) * y - 0.5f), w, h,
                                    src, &c[0], &c[1], &c[2]);
    } else if (second) {
        MP_sampleNearestRGB16(float(w) * x, float(h) * y, w, h, src, &c[0], &c[1], &c[2]);
    } else {
        // The first image in nearest mode is read directly, with its indices clamped to the image.
        const int col = std::clamp(int(float(w) * x), 0, w - 1);
        const int row = std::clamp(int(float(h) * y), 0, h - 1);
        const uint16_t* p = src + (size_t(row) * size_t(w) + size_t(col)) * 3;
        c[0] = p[0];
        c[1] = p[1];
        c[2] = p[2];
    }
    return MP_DisplayPixel(uint32_t(c[0]), uint32_t(c[1]), uint32_t(c[2]));
}

void compareRows(const MP_SRCompareRecord& r, int first, int end)
{
    const float outW = float(r.outputWidth);
    // The per-column step of the side-by-side modes. Because x0 and x1 arrive doubled, each half
    // covers the window once.
    const float step = (r.x1 - r.x0) / outW;
    for (int j = first; j < end; ++j) {
        const float y = r.y0 + (r.y1 - r.y0) / float(r.outputHeight) * float(j);
        uint32_t* out = r.output + size_t(j) * size_t(r.outputWidth);
        for (int k = 0; k < r.outputWidth; ++k) {
            bool second;
            float x;
            switch (r.mode) {
            // Mode 0 shows the second image left of the split column. Mode 1 shows it from the
            // split onward, with both images at the same x.
            case 0:
                second = k < r.split;
                x = r.x0 + (r.x1 - r.x0) / outW * float(k);
                break;
            case 1:
                second = k >= r.split;
                x = r.x0 + (r.x1 - r.x0) / outW * float(k);
                break;
            // In modes 2 and 3 the half after the split starts again at x0. For example, with
            // outputWidth 200, split 100 and x 0..2, column 150 in mode 2 samples the first image
            // at x = 0.5.
            case 2:
                second = k < r.split;
                x = second ? r.x0 + float(k) * step : r.x0 + float(k - r.split) * step;
                break;
            default:
                second = k >= r.split;
                x = second ? r.x0 + float(k - r.split) * step : r.x0 + float(k) * step;
                break;
            }
            // Only the side-by-side modes can step past the image; those columns become fully
            // transparent black.
            if (r.mode >= 2 && (x < 0.0f || x > 1.0f)) {
                out[k] = 0;
                continue;
            }
            out[k] = sampleCompare(r, second, x, y);
        }
    }
}

// ---- text shadow ----

constexpr int kShadowRadius = 5;

struct ShadowJob
{
    uint16_t* image = nullptr;
    const uint16_t* mask = nullptr;
    int imageWidth = 0, maskWidth = 0, maskHeight = 0;
    int areaLeft = 0, areaTop = 0;
    // The image column range [c0, c1) to shade.
    int c0 = 0, c1 = 0;
    // Text counts of the mask rectangle [mx0, mx0 + cols) x [my0, my0 + rows)
    // as a summed-area table of (rows + 1) x (cols + 1) entries.
    const int32_t* sums = nullptr;
    int mx0 = 0, my0 = 0, cols = 0;
};

// Four-corner sum over the inclusive mask box. Its bounds must lie inside the table rectangle that
// starts at mx0 and my0.
int32_t textCount(const ShadowJob& j, int x0, int y0, int x1, int y1)
{
    // Inclusive mask bounds to table indices.
    const int a = x0 - j.mx0, b = y0 - j.my0, c = x1 - j.mx0 + 1, d = y1 - j.my0 + 1;
    const size_t stride = size_t(j.cols) + 1;
    return j.sums[size_t(d) * stride + size_t(c)] - j.sums[size_t(b) * stride + size_t(c)] -
           j.sums[size_t(d) * stride + size_t(a)] + j.sums[size_t(b) * stride + size_t(a)];
}

void shadowRows(const ShadowJob& j, int first, int end)
{
    for (int y = first; y < end; ++y) {
        // my is the mask row of image row y; rows outside the mask are skipped.
        const int my = y - j.areaTop;
        if (my < 0 || my >= j.maskHeight)
            continue;
        for (int x = j.c0; x < j.c1; ++x) {
            const int mx = x - j.areaLeft;
            if (mx < 0 || mx >= j.maskWidth || x < 0 || x >= j.imageWidth)
                continue;
            // Text pixels, with a non-zero first channel, stay unchanged.
            if (j.mask[(size_t(my) * size_t(j.maskWidth) + size_t(mx)) * 3] != 0)
                continue;
            // The 11 x 11 window is clipped to the mask, so near the mask edges t is smaller than
            // 121.
            const int wx0 = std::max(0, mx - kShadowRadius), wx1 = std::min(j.maskWidth - 1, mx + kShadowRadius);
            const int wy0 = std::max(0, my - kShadowRadius), wy1 = std::min(j.maskHeight - 1, my + kShadowRadius);
            const int n = textCount(j, wx0, wy0, wx1, wy1);
            if (n == 0)
                continue;
            const int t = (wx1 - wx0 + 1) * (wy1 - wy0 + 1);
            // The share of non-text pixels out of 256. For example, t = 121 and n = 33 give 88 /
            // 121 * 256 = 186, which leaves the pixel at about 73 %.
            const uint32_t factor = uint32_t(float(t - n) / float(t) * 256.0f);
            uint16_t* p = j.image + (size_t(y) * size_t(j.imageWidth) + size_t(x)) * 3;
            for (int k = 0; k < 3; ++k)
                p[k] = uint16_t((uint32_t(p[k]) * factor) >> 8);
        }
    }
}

} // namespace mp_tool_views

int MP_RenderCropView(int W, int H, uint32_t* output, int w, int h, const uint16_t* source, float x0, float y0,
                      float x1, float y1, float* left, float* top, float* right, float* bottom)
{
    using namespace mp_tool_views;
    // Any outputs that were given are marked -1 so the caller can tell the call was refused.
    if (!output || !source || W <= 0 || H <= 0 || w <= 0 || h <= 0) {
        for (float* o : {left, top, right, bottom})
            if (o)
                *o = -1.0f;
        return 0;
    }
    // bottom plays no part here: left, top and right alone select measuring.
    const bool measureOnly = left && top && right;
    const MP_ViewRect rect = MP_CalcFittedViewRect(W, H, w, h);
    if (!measureOnly) {
        // The whole view is filled first; cropRows then paints only the fitted rectangle.
        std::fill(output, output + size_t(W) * size_t(H), backgroundPixel());
        if (!emptyRect(rect)) {
            CropJob job;
            job.W = W;
            job.out = output;
            job.w = w;
            job.h = h;
            job.src = source;
            job.rect = rect;
            // The spans are one pixel short, so a fraction of 1 lands on the last column or row.
            // Example: with fw = 100, x0 = 0 and x1 = 1 give cl = 0 and cr = 100, so columns 1..99
            // are in colour.
            const float fw = float(rect.right - rect.left - 1);
            const float fh = float(rect.bottom - rect.top - 1);
            job.cl = rect.left + roundHalfAway(fw * x0) - (x0 >= 0.5f ? 1 : 0);
            job.ct = rect.top + roundHalfAway(fh * y0) - (y0 >= 0.5f ? 1 : 0);
            job.cr = rect.left + roundHalfAway(fw * x1) + (x1 <= 0.5f ? 1 : 0);
            job.cb = rect.top + roundHalfAway(fh * y1) + (y1 <= 0.5f ? 1 : 0);
            MP_RunViewBands<CropJob, cropRows>(job, rect.top, rect.bottom, MP_UI_GetThreadCount());
        }
    }
    // The rectangle is reported whether or not it was drawn.
    if (left)
        *left = float(rect.left) / float(W);
    if (top)
        *top = float(rect.top) / float(H);
    if (right)
        *right = float(rect.right) / float(W);
    if (bottom)
        *bottom = float(rect.bottom) / float(H);
    return 1;
}

int MP_CalcGeometryViewRect(int W, int H, int w, int h, float* left, float* top, float* right, float* bottom)
{
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return 0;
    const float fW = float(W), fH = float(H);
    // l is the width the image would take at the full view height.
    const float l = float(w) * fH / float(h);
    float rl, rt, rr, rb;
    // Example: a 200 x 100 view and a 400 x 400 image give l = 100, so the outputs are left 0.25
    // and right 0.75.
    if (fW >= l) {
        rl = (fW - l) * 0.5f;
        rr = rl + l;
        rt = 0.0f;
        rb = fH;
    } else {
        const float t = fW * float(h) / float(w);
        rt = (fH - t) * 0.5f;
        rb = rt + t;
        rl = 0.0f;
        rr = fW;
    }
    // Both clamps keep the fractions inside 0..1 for extreme sizes.
    rl = std::max(0.0f, rl);
    rt = std::max(0.0f, rt);
    if (left)
        *left = std::min(fW, rl) / fW;
    if (top)
        *top = std::min(fH, rt) / fH;
    if (right)
        *right = std::min(fW, rr) / fW;
    if (bottom)
        *bottom = std::min(fH, rb) / fH;
    return 1;
}

int MP_RenderGeometryView(int W, int H, uint32_t* output, int w, int h, const uint16_t* source,
                          const float* geometry, int geometryCount, float opacity)
{
    using namespace mp_tool_views;
    // Nothing is drawn while processing is active.
    if (MP_UI_GetProcessingActive() || !output || !source || W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return 0;
    const MP_ViewRect rect = MP_CalcFittedViewRect(W, H, w, h);
    fillBars(output, W, H, rect);
    if (emptyRect(rect))
        return 1;
    const int fw = rect.right - rect.left;
    const int fh = rect.bottom - rect.top;

    // The parameter block is allocated on the heap and zeroed, so every slot beyond the copied
    // geometry is 0. It lives until the bands have finished.
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    GeometryJob job;
    job.W = W;
    job.out = output;
    job.w = w;
    job.h = h;
    job.src = source;
    job.rect = rect;
    job.params = params.get();
    if (geometry && geometryCount > 0) {
        // At most MP_MAX_PARAMETERSETS floats are copied into slot 0.
        std::copy(geometry, geometry + std::min(geometryCount, MP_MAX_PARAMETERSETS), params->p[0]);
        job.overlay = true;
        // The geometry is prepared for the size of the fitted rectangle before the bands run.
        // geometryRows asks for row opacities only when this succeeded and some shapes are needed.
        job.activeShapes = MP_prepareGeometry(fw, fh, 0, params.get()) == MP_SUCCESS && MP_preparedGeometryNeeded() > 0;
        // Opacity 1 gives 256 and 0.5 gives 128.
        job.v = int(std::clamp(opacity, 0.0f, 1.0f) * 256.0f);
    }
    MP_RunViewBands<GeometryJob, geometryRows>(job, rect.top, rect.bottom, MP_UI_GetThreadCount());
    return 1;
}

int MP_DrawTextureThumbnail(int W, int H, uint32_t* output, int slot)
{
    using namespace mp_tool_views;
    if (!output || slot < 0 || slot >= MP_TEXTURE_SLOTS || W <= 0 || H <= 0)
        return 0;
    const MP_TextureSlot& texture = MP_TextureSlotTable[slot];
    if (!texture.pixels || texture.width <= 0 || texture.height <= 0)
        return 0;
    TextureJob job;
    job.W = W;
    job.out = output;
    job.rect = MP_CalcFittedViewRect(W, H, texture.width, texture.height);
    job.pixels = texture.pixels;
    job.tw = texture.width;
    job.th = texture.height;
    // Three bytes per pixel means 8-bit RGB; any other value is treated as 16-bit.
    job.eightBit = texture.bytesPerPixel == 3;
    job.type = texture.value;
    fillBars(output, W, H, job.rect);
    if (!emptyRect(job.rect))
        MP_RunViewBands<TextureJob, textureRows>(job, job.rect.top, job.rect.bottom, MP_UI_GetThreadCount());
    return 1;
}

int MP_RenderSRCompareView(const MP_SRCompareRecord* record)
{
    using namespace mp_tool_views;
    if (!record || !record->output || !record->first || !record->second || record->outputWidth <= 0 ||
        record->outputHeight <= 0 || record->firstWidth <= 0 || record->firstHeight <= 0 ||
        record->secondWidth <= 0 || record->secondHeight <= 0)
        return MP_ZEROPOINTER;
    // The record itself is the job; its rows 0..outputHeight are split into bands.
    MP_RunViewBands<MP_SRCompareRecord, compareRows>(*record, 0, record->outputHeight, MP_UI_GetThreadCount());
    return MP_SUCCESS;
}

void MP_PaintTextShadow(uint16_t* image, const uint16_t* mask, int imageWidth, int maskWidth, int maskHeight,
                        int textLeft, int textRight, int textTop, int textBottom, int areaLeft, int areaRight,
                        int areaTop, int areaBottom)
{
    using namespace mp_tool_views;
    if (!image || !mask || imageWidth <= 0 || maskWidth <= 0 || maskHeight <= 0)
        return;
    ShadowJob job;
    job.image = image;
    job.mask = mask;
    job.imageWidth = imageWidth;
    job.maskWidth = maskWidth;
    job.maskHeight = maskHeight;
    job.areaLeft = areaLeft;
    job.areaTop = areaTop;
    // The text box grows by the shadow radius and is clamped to the area.
    const int r0 = std::min(std::max(textTop - kShadowRadius, areaTop), areaBottom);
    const int r1 = std::min(std::max(textBottom + kShadowRadius, areaTop), areaBottom);
    // std::max keeps the clamp bounds in order even when the area is given reversed.
    job.c0 = std::clamp(textLeft - kShadowRadius, areaLeft, std::max(areaLeft, areaRight));
    job.c1 = std::clamp(textRight + kShadowRadius, areaLeft, std::max(areaLeft, areaRight));
    if (r1 <= r0 || job.c1 <= job.c0)
        return;

    // A running count of text pixels over the mask rectangle the windows can
    // reach: every 11 x 11 window then costs four look-ups.
    job.mx0 = std::clamp(job.c0 - areaLeft - kShadowRadius, 0, maskWidth - 1);
    // Columns c0..c1 - 1 and rows r0..r1 - 1 become mask coordinates, widened by the radius and
    // clamped to the mask. Every window shadowRows asks for then lies in this rectangle.
    const int mx1 = std::clamp(job.c1 - 1 - areaLeft + kShadowRadius, 0, maskWidth - 1);
    job.my0 = std::clamp(r0 - areaTop - kShadowRadius, 0, maskHeight - 1);
    const int my1 = std::clamp(r1 - 1 - areaTop + kShadowRadius, 0, maskHeight - 1);
    job.cols = mx1 - job.mx0 + 1;
    const int rows = my1 - job.my0 + 1;
    if (job.cols <= 0 || rows <= 0)
        return;
    std::vector<int32_t> sums;
    // If the table cannot be allocated, nothing is painted.
    try {
        sums.assign((size_t(rows) + 1) * (size_t(job.cols) + 1), 0);
    } catch (const std::bad_alloc&) {
        return;
    }
    const size_t stride = size_t(job.cols) + 1;
    // Each entry is the entry above plus the running sum of its row. Row 0 and column 0 stay zero,
    // so textCount needs no edge tests.
    for (int y = 0; y < rows; ++y) {
        int32_t running = 0;
        const uint16_t* m = mask + (size_t(job.my0 + y) * size_t(maskWidth) + size_t(job.mx0)) * 3;
        for (int x = 0; x < job.cols; ++x) {
            running += m[size_t(x) * 3] != 0 ? 1 : 0;
            sums[size_t(y + 1) * stride + size_t(x + 1)] = sums[size_t(y) * stride + size_t(x + 1)] + running;
        }
    }
    job.sums = sums.data();
    // The table vector outlives the band run, since the call returns only when the bands are done.
    MP_RunViewBands<ShadowJob, shadowRows>(job, r0, r1, MP_UI_GetThreadCount());
}
