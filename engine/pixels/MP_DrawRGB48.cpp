/*
 * Draws lines, handles, a dotted grid and a spline curve into RGB48 buffers of three 16-bit
 * samples per pixel. Canvas bounds-checks each access, so pixels outside the buffer are skipped
 * and never written. walkLine and walkHandle produce the coordinates, and lambdas decide whether
 * to set or blend them. MP_DrawSplineCurveRGB48 combines the grid, the curve and six blended
 * handles.
 */
#include "MP_DrawRGB48.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace mp_draw_rgb48 {

struct Canvas
{
    uint16_t* pixels;
    int width, height, stride;

    // The stride is counted in pixels. The result is null outside width x height.
    uint16_t* at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return nullptr;
        return pixels + (size_t(y) * size_t(stride) + size_t(x)) * 3;
    }
    void set(int x, int y, int r, int g, int b) const
    {
        if (uint16_t* p = at(x, y)) {
            p[0] = uint16_t(std::clamp(r, 0, 65535));
            p[1] = uint16_t(std::clamp(g, 0, 65535));
            p[2] = uint16_t(std::clamp(b, 0, 65535));
        }
    }
};

// NaN gives 0. The clamp keeps the int conversion defined, and the conversion truncates towards
// zero.
int toInt(float v) { return std::isnan(v) ? 0 : int(std::clamp(v, -1.0e9f, 1.0e9f)); }

// Calls plot(x, y) at every step of the line from (x0, y0) to (x1, y1).
template <typename Plot>
void walkLine(float x0, float y0, float x1, float y1, Plot plot)
{
    // Non-finite endpoints draw nothing.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    const float dx = x1 - x0, dy = y1 - y0;
    float length = std::sqrt(dx * dx + dy * dy);
    // A zero length becomes 1, so the start point is plotted once.
    if (!(length > 0.0f))
        length = 1.0f;
    const int steps = toInt(length);
    for (int s = 0; s < steps; ++s) {
        // Samples lie at the centres of unit steps. For (0,0)-(3,4), length 5 plots (0,0), (0,1),
        // (1,2), (2,2) and (2,3); the end point is not plotted.
        const float t = float(s) + 0.5f;
        plot(toInt(x0 + dx / length * t), toInt(y0 + dy / length * t));
    }
}

// Calls paint(pixel, value) for every pixel of the handle at (x, y).
template <typename Paint>
void walkHandle(const Canvas& c, float x, float y, int d, Paint paint)
{
    // The canvas must be at least 3 x 3 for the centre clamp below to have a range.
    if (c.width < 3 || c.height < 3 || !std::isfinite(x) || !std::isfinite(y))
        return;
    // The centre is kept one pixel inside the border.
    const int cx = std::clamp(toInt(x), 1, c.width - 2);
    const int cy = std::clamp(toInt(y), 1, c.height - 2);
    d = std::clamp(d, 0, 1024);
    for (int j = -d; j <= d; ++j)
        for (int i = -d; i <= d; ++i) {
            const bool edgeX = std::abs(i) == d, edgeY = std::abs(j) == d;
            // Corners are skipped when d > 0. The border gets 0x3FFF and the interior 0xFFFF. For
            // example, d = 2 gives 12 border pixels around a 3 x 3 interior. d = 0 paints one
            // pixel with the border value.
            if (edgeX && edgeY && d > 0)
                continue;
            if (uint16_t* p = c.at(cx + i, cy + j))
                paint(p, edgeX || edgeY ? 0x3FFF : 0xFFFF);
        }
}

} // namespace mp_draw_rgb48

int MP_DrawLineRGB48(uint16_t* buffer, int W, int H, float x0, float y0, float x1, float y1, int red, int green,
                     int blue)
{
    using namespace mp_draw_rgb48;
    if (!buffer)
        return MP_ZEROPOINTER;
    // The stride equals W here.
    const Canvas c{buffer, W, H, W};
    walkLine(x0, y0, x1, y1, [&](int x, int y) { c.set(x, y, red, green, blue); });
    return MP_SUCCESS;
}

int MP_BlendLineRGB48(uint16_t* buffer, int W, int H, float x0, float y0, float x1, float y1, int red, int green,
                      int blue, float opacity)
{
    using namespace mp_draw_rgb48;
    if (!buffer)
        return MP_ZEROPOINTER;
    const Canvas c{buffer, W, H, W};
    const float colour[3] = {float(red), float(green), float(blue)};
    walkLine(x0, y0, x1, y1, [&](int x, int y) {
        // The blended value is clamped to 0..65535 before it is stored.
        if (uint16_t* p = c.at(x, y))
            for (int k = 0; k < 3; ++k)
                p[k] = uint16_t(std::clamp(float(p[k]) * (1.0f - opacity) + colour[k] * opacity, 0.0f, 65535.0f));
    });
    return MP_SUCCESS;
}

int MP_DrawThickLineRGB48(uint16_t* buffer, int W, int H, float x0, float y0, float x1, float y1, int red,
                          int green, int blue)
{
    using namespace mp_draw_rgb48;
    if (!buffer)
        return MP_ZEROPOINTER;
    const Canvas c{buffer, W, H, W};
    walkLine(x0, y0, x1, y1, [&](int x, int y) {
        // Each step sets a 3 x 3 square.
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i)
                c.set(x + i, y + j, red, green, blue);
    });
    return MP_SUCCESS;
}

int MP_DrawHandleRGB48(float x, float y, int W, int H, int stride, int d, uint16_t* buffer)
{
    using namespace mp_draw_rgb48;
    if (!buffer)
        return MP_ZEROPOINTER;
    walkHandle(Canvas{buffer, W, H, stride}, x, y, d, [](uint16_t* p, int v) {
        p[0] = p[1] = p[2] = uint16_t(v);
    });
    return MP_SUCCESS;
}

int MP_BlendHandleRGB48(float x, float y, int W, int H, int stride, int d, uint16_t* buffer, float opacity)
{
    using namespace mp_draw_rgb48;
    if (!buffer)
        return MP_ZEROPOINTER;
    // The opacity becomes a fixed-point weight 0..256. For example, 0.5 gives 128, which blends
    // 0xFFFF over 0 to 32767.
    const int a = std::isfinite(opacity) ? int(std::clamp(opacity, 0.0f, 1.0f) * 256.0f) : 0;
    walkHandle(Canvas{buffer, W, H, stride}, x, y, d, [a](uint16_t* p, int v) {
        for (int k = 0; k < 3; ++k)
            p[k] = uint16_t((a * v + int(p[k]) * (256 - a)) >> 8);
    });
    return MP_SUCCESS;
}

int MP_DrawGridRGB48(uint16_t* buffer, int W, int H, int stride, int n)
{
    using namespace mp_draw_rgb48;
    if (!buffer)
        return MP_ZEROPOINTER;
    if (n <= 0 || W <= 0 || H <= 0)
        return MP_SUCCESS;
    const Canvas c{buffer, W, H, stride};
    const auto dot = [&](int x, int y, bool outer) {
        if (uint16_t* p = c.at(x, y))
            for (int k = 0; k < 3; ++k)
                p[k] = outer ? 0xBFFF : uint16_t(float(p[k]) * 0.5f + 24575.625f);
    };
    for (int i = 0; i <= n; ++i) {
        const bool outer = i == 0 || i == n;
        // Rows count from the bottom. For example, H = 101 and n = 5 give rows 100, 80, ..., 0.
        const int row = int(float(H - 1) - float(i) * float(H - 1) / float(n));
        const int column = int(float(i) * float(W - 1) / float(n));
        // Every second pixel is drawn, which makes the lines dotted.
        for (int x = 0; x < W; x += 2)
            dot(x, row, outer);
        for (int y = 0; y < H; y += 2)
            dot(column, y, outer);
    }
    return MP_SUCCESS;
}

int MP_DrawSplineCurveRGB48(uint16_t* buffer, int W, int H, int stride, const float* points, int channel)
{
    using namespace mp_draw_rgb48;
    if (!buffer || !points)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    MP_DrawGridRGB48(buffer, W, H, stride, 5);
    const Canvas c{buffer, W, H, stride};
    const float* p = points;
    // channel is clamped to 0..7 and masked with 3, so 5 tints like 1, and 4 like 0.
    const int tint = std::clamp(channel, 0, 7) & 3;
    // Three samples per column make steep parts look continuous.
    const int samples = 3 * W;
    for (int i = 0; i < samples; ++i) {
        // points holds six interleaved x, y pairs. The six x values go in first, then the six y
        // values.
        const float v = MP_cubicSpline(float(i) / float(samples), p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3],
                                       p[5], p[7], p[9], p[11], 0);
        int rgb[3] = {52000, 52000, 52000};
        if (v < 0.0f)
            rgb[0] = rgb[1] = 16000;
        else if (v > 1.0f)
            rgb[1] = 22000, rgb[2] = 16000;
        // Channels 1, 2, 3 keep their own colour at full strength.
        for (int k = 0; k < 3; ++k)
            if (tint != 0 && k != tint - 1)
                rgb[k] /= 2;
        // v = 1 maps to row 0, and v = 0 maps to row H, clamped to H - 1.
        const int row = std::clamp(H - toInt(float(H) * v), 0, H - 1);
        const int column = std::min(W - 1, i / 3);
        for (int r = row - 1; r <= row + 1; ++r)
            c.set(column, std::clamp(r, 0, H - 1), rgb[0], rgb[1], rgb[2]);
    }
    // The handle size is limited to 1024 before the int conversion.
    const int d = int(std::min(MP_UI_GetHandleSize(), 1024u));
    for (int k = 0; k < 6; ++k)
        MP_BlendHandleRGB48(float(W) * p[2 * k], float(H - toInt(float(H) * p[2 * k + 1])), W, H, stride, d, buffer,
                            0.5f);
    return MP_SUCCESS;
}
