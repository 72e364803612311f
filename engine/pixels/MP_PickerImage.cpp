/*
 * Draws the picker's label picture and returns it as ARGB32: MP_DrawPickerImage checks its
 * arguments, takes a grow-only RGB48 buffer, fills it with the background colour or black,
 * optionally scales the image over it, draws at most one overlay and converts every pixel with
 * MP_DisplayPixel. Picture bundles that buffer with its size and handle size, and every drawing
 * helper works through it. Points arrive as fractions of the label and are scaled by W and H. The
 * buffer is shared by all calls, so each call overwrites the previous picture.
 */
#include "MP_PickerImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_DrawRGB48.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_ViewRender.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

namespace mp_picker_image {

constexpr int kLightGrey = 52000;
constexpr float kPi = 3.14159265f;

// Three samples per pixel, rows W pixels apart; handle is the handle size passed to
// MP_DrawHandleRGB48.
struct Picture
{
    uint16_t* pixels;
    int W, H;
    int handle;

    // No bounds check, so callers keep x in 0..W-1 and y in 0..H-1.
    uint16_t* at(int x, int y) const { return pixels + (size_t(y) * size_t(W) + size_t(x)) * 3; }
    size_t count() const { return size_t(W) * size_t(H); }

    // A white plus whose arms reach 8 pixels either side of the point, so each stroke spans 17
    // pixels.
    void cross(float x, float y) const
    {
        MP_DrawLineRGB48(pixels, W, H, x, y - 8.0f, x, y + 8.0f, 0xFFFF, 0xFFFF, 0xFFFF);
        MP_DrawLineRGB48(pixels, W, H, x - 8.0f, y, x + 8.0f, y, 0xFFFF, 0xFFFF, 0xFFFF);
    }
    void crossAndHandle(float x, float y) const
    {
        cross(x, y);
        MP_DrawHandleRGB48(x, y, W, H, W, handle, pixels);
    }
    // The whole w x h source is scaled to cover the whole picture, replacing what was drawn
    // before.
    void scaleOver(const uint16_t* source, int w, int h) const
    {
        MP_CropAndScaleRGB48(float(W), float(H), float(W), float(w), float(h), 0.0f, 0.0f, float(w), float(h), source,
                             pixels);
    }
};

// The grid is drawn first so the style can cover it; style 1 returns early and gets no cross or
// handle, style 2 hides the grid under the fractal, style 3 adds a horizontal line through the
// point.
void drawPosition(const Picture& p, const float* pts, int style)
{
    const float px = float(p.W) * pts[0], py = float(p.H) * pts[1];
    MP_DrawGridRGB48(p.pixels, p.W, p.H, p.W, 4);
    switch (style) {
    case 1: {
        // A sun: black rays in 64 directions, yellow ones in 16 over them.
        const auto rays = [&](int count, int r, int g, int b) {
            for (int k = 0; k < count; ++k) {
                const float a = float(k) * 2.0f * kPi / float(count);
                // Truncating to int puts each ray's outer end on a whole-pixel offset of at most 9
                // from the point.
                MP_DrawLineRGB48(p.pixels, p.W, p.H, px + float(int(std::sin(a) * 9.0f)),
                                 py + float(int(std::cos(a) * 9.0f)), px, py, r, g, b);
            }
        };
        rays(64, 0, 0, 0);
        rays(16, 0xFFFF, 0xFFFF, 0);
        return;
    }
    case 2:
        p.scaleOver(MP_FractalPicture, MP_FRACTAL_SIZE, MP_FRACTAL_SIZE);
        break;
    case 3:
        MP_DrawThickLineRGB48(p.pixels, p.W, p.H, 0.0f, py, float(p.W), py, kLightGrey, kLightGrey, kLightGrey);
        break;
    default:
        break;
    }
    p.crossAndHandle(px, py);
}

void drawLine(const Picture& p, const float* pts)
{
    const float ax = float(p.W) * pts[0], ay = float(p.H) * pts[1];
    const float bx = float(p.W) * pts[2], by = float(p.H) * pts[3];
    MP_DrawGridRGB48(p.pixels, p.W, p.H, p.W, 4);
    const float dx = bx - ax, dy = by - ay;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The line through both points reaches past the edges; coinciding points
    // define no line.
    if (length > 0.0f) {
        // Each end moves 1000 pixels further along the line: points 10 apart give k = 100, so each
        // end shifts by 100 times the 10-pixel difference.
        const float k = 1000.0f / length;
        MP_DrawThickLineRGB48(p.pixels, p.W, p.H, ax - k * dx, ay - k * dy, bx + k * dx, by + k * dy, kLightGrey,
                              kLightGrey, kLightGrey);
    }
    MP_DrawHandleRGB48(ax, ay, p.W, p.H, p.W, p.handle, p.pixels);
    MP_DrawHandleRGB48(bx, by, p.W, p.H, p.W, p.handle, p.pixels);
}

// A triangle through the three points pts[0..5], with a handle on each corner.
void drawLineWithPoint(const Picture& p, const float* pts)
{
    float x[3], y[3];
    for (int k = 0; k < 3; ++k) {
        x[k] = float(p.W) * pts[2 * k];
        y[k] = float(p.H) * pts[2 * k + 1];
    }
    for (int k = 0; k < 3; ++k)
        MP_DrawLineRGB48(p.pixels, p.W, p.H, x[k], y[k], x[(k + 1) % 3], y[(k + 1) % 3], kLightGrey, kLightGrey,
                         kLightGrey);
    for (int k = 0; k < 3; ++k)
        MP_DrawHandleRGB48(x[k], y[k], p.W, p.H, p.W, p.handle, p.pixels);
}

// The curve's effect on the picture's luminance, at half brightness.
void drawCurveLuminance(const Picture& p, const float* table)
{
    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    // The weights in 14-bit fixed point, so the weighted sum shifted right by 14 is the luminance:
    // a weight of 0.25 becomes 4096.
    const int64_t r14 = int64_t(wr * 16384.0f), g14 = int64_t(wg * 16384.0f), b14 = int64_t(wb * 16384.0f);
    // Most of a picture is runs of one colour (the plain background), so a
    // pixel equal to the one before it takes that one's result.
    uint16_t last[3] = {0, 0, 0};
    uint16_t lastResult = 0;
    bool known = false;
    for (size_t i = 0; i < p.count(); ++i) {
        uint16_t* c = p.pixels + i * 3;
        // known forces the first pixel to be computed whatever last holds.
        if (!known || c[0] != last[0] || c[1] != last[1] || c[2] != last[2]) {
            std::memcpy(last, c, sizeof last);
            // l >> 8 picks one of the 256 table entries; the result mixes 90 % curve with 10 %
            // luminance, scaled to 32767, so l = 65535 with table[255] = 1 gives 32767.
            const int64_t l = std::clamp<int64_t>((r14 * c[0] + g14 * c[1] + b14 * c[2]) >> 14, 0, 65535);
            const float n = (table[l >> 8] * 0.9f + float(l) / 65535.0f * 0.1f) * 32767.0f;
            lastResult = uint16_t(n);
            known = true;
        }
        c[0] = c[1] = c[2] = lastResult;
    }
}

// The gradient strip of the bottom 12 rows: the ramp the curve is applied to.
void drawCurveStrip(const Picture& p, int channel)
{
    // channel & 3 picks the tint; channels 4..7 reuse it with a quadratic ramp and no ticks.
    constexpr int kTint[4][3] = {{255, 255, 255}, {255, 96, 64}, {96, 255, 96}, {96, 96, 255}};
    const int* tint = kTint[channel & 3];
    const bool quadratic = channel >= 4;
    // Pictures shorter than 12 rows get the strip over all their rows.
    const int top = std::max(0, p.H - 12);
    for (int y = top; y < p.H; ++y)
        for (int x = 0; x < p.W; ++x) {
            uint16_t* c = p.at(x, y);
            // Computed from the grey left by drawCurveLuminance: 0 gives 38911, 32767 gives 22527,
            // so the line stands out against the grey below it.
            const uint16_t separator = uint16_t((77823 - int(c[0])) >> 1);
            bool tick = false;
            for (int k = 1; k <= 10 && !quadratic; ++k)
                tick = tick || x == k * p.W / 11;
            if (y == top || tick) {
                c[0] = c[1] = c[2] = separator;
                continue;
            }
            const float b = float(x) / float(p.W);
            const int n = quadratic ? int(b * b * 65535.0f) : int(b * 65535.0f);
            for (int k = 0; k < 3; ++k)
                c[k] = uint16_t((tint[k] * n) >> 8);
        }
}

void drawCurve(const Picture& p, const float* pts, int channel, int diagonal)
{
    // The picker redraws while kernels run on other threads, so the curve
    // table is its own rather than the kernels' shared one.
    float table[256];
    // 256 samples at i / 255; the spline takes the six x values from the even indices of pts and
    // the six y values from the odd ones.
    for (int i = 0; i < 256; ++i)
        table[i] = MP_cubicSpline(float(i) / 255.0f, pts[0], pts[2], pts[4], pts[6], pts[8], pts[10], pts[1], pts[3],
                                  pts[5], pts[7], pts[9], pts[11], 1);
    drawCurveLuminance(p, table);
    drawCurveStrip(p, channel);
    if (diagonal)
        MP_BlendLineRGB48(p.pixels, p.W, p.H, 0.0f, float(p.H), float(p.W), 0.0f, 0xFFFF, 0xFFFF, 0xFFFF, 0.4f);
    MP_DrawSplineCurveRGB48(p.pixels, p.W, p.H, p.W, pts, channel);
}

void drawColor(const Picture& p, const float* pts)
{
    p.scaleOver(MP_ColorWheelPicture, MP_COLORWHEEL_SIZE, MP_COLORWHEEL_SIZE);
    uint16_t chosen[3];
    for (int k = 0; k < 3; ++k)
        chosen[k] = uint16_t(MP_clampf(pts[2 + k], 0.0f, 1.0f) * 65535.0f);
    // Quarter diamonds of the chosen colour in the four corners.
    const int corners[4][2] = {{0, 0}, {p.W, 0}, {0, p.H}, {p.W, p.H}};
    // Each diamond holds the offsets with |i| + |j| at most 30 around a corner; the bounds check
    // keeps only the quarter inside the picture.
    for (const auto& corner : corners)
        for (int i = -30; i <= 30; ++i)
            for (int j = -30 + std::abs(i); j <= 30 - std::abs(i); ++j) {
                const int x = corner[0] + j, y = corner[1] + i;
                if (x >= 0 && y >= 0 && x < p.W && y < p.H)
                    std::memcpy(p.at(x, y), chosen, sizeof chosen);
            }
    p.crossAndHandle(float(p.W) * pts[0], float(p.H) * pts[1]);
}

// The picture is drawn in a buffer of its own that only grows, so redraws do
// not allocate; the engine's shared scratch buffer may be in use by a kernel
// running on another thread while the picker redraws. Null when it cannot grow.
uint16_t* pictureBuffer(size_t samples)
{
    // Static, so it keeps its largest size; a failed resize leaves the old buffer as it was and
    // returns null.
    static std::vector<uint16_t> buffer;
    if (buffer.size() < samples) {
        try {
            buffer.resize(samples);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    return buffer.data();
}

} // namespace mp_picker_image

int MP_DrawPickerImage(int w, int h, const uint16_t* image, int W, int H, uint32_t* output, const float* points,
                       int backgroundRed, int backgroundGreen, int backgroundBlue, int fillBackground,
                       int drawImage, int typePosition, int typeLine, int typeLinePoint, int typeCurve,
                       int typeColor, int markerStyle, int curveChannel, int diagonal)
{
    using namespace mp_picker_image;
    // The same code as a failed buffer, -2 per the header.
    if (!output || !points || W <= 0 || H <= 0)
        return MP_ZEROPOINTER;
    uint16_t* pixels = pictureBuffer(size_t(W) * size_t(H) * 3);
    if (!pixels)
        return MP_ZEROPOINTER;
    // Clamping to 1024 keeps the unsigned handle size inside int.
    const Picture p{pixels, W, H, int(std::min(MP_UI_GetHandleSize(), 1024u))};

    // The picture starts as the background colour, or black without one.
    if (fillBackground) {
        // Each channel is clamped to 0..65535 before the cast so out-of-range values do not wrap.
        const uint16_t background[3] = {uint16_t(std::clamp(backgroundRed, 0, 65535)),
                                        uint16_t(std::clamp(backgroundGreen, 0, 65535)),
                                        uint16_t(std::clamp(backgroundBlue, 0, 65535))};
        for (size_t i = 0; i < p.count(); ++i)
            std::memcpy(pixels + i * 3, background, sizeof background);
    } else {
        std::memset(pixels, 0, p.count() * 3 * sizeof(uint16_t));
    }
    if (drawImage && image && w > 0 && h > 0)
        p.scaleOver(image, w, h);

    // The first set flag wins in the order position, line, line with point, curve, colour; with
    // none set the picture keeps only the background and the image.
    if (typePosition)
        drawPosition(p, points, markerStyle);
    else if (typeLine)
        drawLine(p, points);
    else if (typeLinePoint)
        drawLineWithPoint(p, points);
    else if (typeCurve)
        drawCurve(p, points, std::clamp(curveChannel, 0, 7), diagonal);
    else if (typeColor)
        drawColor(p, points);

    // The output has W x H pixels with stride W, matching the buffer's layout.
    for (size_t i = 0; i < p.count(); ++i)
        output[i] = MP_DisplayPixel(pixels[i * 3], pixels[i * 3 + 1], pixels[i * 3 + 2]);
    return MP_SUCCESS;
}
