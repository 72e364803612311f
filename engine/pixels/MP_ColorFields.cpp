/*
 * Draws colour fields and small pictograms pixel by pixel into a caller's ARGB32 buffer, in which
 * pixel (x, y) lies at y * S + x. Every drawer checks the output pointer and the size before it
 * writes anything. Float channels become bytes through one shared path (channel, rgbOf, pixelOf)
 * that clamps them to 0..1. The style field is computed per pixel by styleColour, and
 * MP_StyleColorFieldFromRGB searches that same function, so a colour read from the field maps back
 * to the point it came from.
 */
#include "MP_ColorFields.h"

#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/steps/MP_ColorWheel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <optional>

namespace mp_color_fields {

constexpr uint32_t kBackground = 0xFF2E2E2Eu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// A stride below the width would make rows overlap, so it refuses. W = 10 with S = 8 gives false,
// and W = 10 with S = 10 gives true.
bool drawable(int W, int H, int S) { return W > 0 && H > 0 && S >= W; }

// The result of a drawing that cannot start: -2 without an output, 0 (nothing
// drawn) for an empty size or a stride below the width.
std::optional<int> refusal(const uint32_t* output, int W, int H, int S)
{
    if (!output)
        return MP_ZEROPOINTER;
    if (!drawable(W, H, S))
        return MP_SUCCESS;
    return std::nullopt;
}

// Zero, negative and NaN values give 0, because NaN > 0 is false. Values above 1 give 255. The
// scaling truncates, so 0.5 becomes 127.5 and then 127.
uint32_t channel(float v) { return v > 0.0f ? uint32_t(std::min(v, 1.0f) * 255.0f) : 0u; }
uint32_t rgbOf(float r, float g, float b) { return (channel(r) << 16) | (channel(g) << 8) | channel(b); }
uint32_t pixelOf(float r, float g, float b) { return 0xFF000000u | rgbOf(r, g, b); }

// The index is computed in size_t so that y * S cannot overflow int on large buffers.
inline uint32_t& at(uint32_t* output, int S, int x, int y) { return output[size_t(y) * size_t(S) + size_t(x)]; }

void fill(uint32_t* output, int W, int H, int S, uint32_t colour)
{
    for (int y = 0; y < H; ++y)
        std::fill_n(&at(output, S, 0, y), W, colour);
}

// The style field's channel values at sector boundaries, out of 256.
constexpr float kStyleTable[3][7] = {{100, 100, 54, 54, 54, 100, 100},
                                     {54, 100, 100, 100, 54, 54, 54},
                                     {54, 54, 54, 100, 100, 100, 54}};

// s maps column k onto six sectors across the width. Each channel interpolates linearly between
// table entries i and i + 1 by the fraction u, and is then pulled towards 0.4 as the row fraction
// f grows. For example, W = 60 and k = 15 give s = 1.5, i = 1 and u = 0.5. The red value is then
// (100 * 0.5 + 100 * 0.5) / 256, about 0.39, on row 0.
void styleColour(int k, int j, int W, int H, int bright, float rgb[3])
{
    const float f = float(j) / float(H);
    const float s = float(k) / float(W) * 6.0f;
    // The clamp keeps i + 1 within the seven table columns.
    const int i = std::clamp(int(s), 0, 5);
    const float u = s - float(i);
    for (int c = 0; c < 3; ++c) {
        const float* T = kStyleTable[c];
        float v = (T[i + 1] * u + T[i] * (1.0f - u)) / 256.0f * (1.0f - f) + 0.4f * f;
        // The brightened value can exceed 1; channel later clamps it to 255.
        if (bright)
            v *= 1.9f;
        rgb[c] = v;
    }
}

} // namespace mp_color_fields

namespace mp_color_fields {
// The wheel's colours, or with weights its luminance as grey.
int drawWheel(uint32_t* output, int W, int H, int S, const float* weights)
{
    // refusal returns an engaged optional only when drawing must not start.
    if (const std::optional<int> refused = refusal(output, W, H, S))
        return *refused;
    for (int i = 0; i < H; ++i)
        for (int j = 0; j < W; ++j) {
            float r, g, b;
            // The wheel is sampled at the column fraction and the row fraction of the pixel.
            MP_ColorWheelToRGB(float(j) / float(W), float(i) / float(H), &r, &g, &b);
            if (weights) {
                // The weights are not normalised, so a sum above 1 saturates at white in channel.
                const float grey = r * weights[0] + g * weights[1] + b * weights[2];
                r = g = b = grey;
            }
            at(output, S, j, i) = pixelOf(r, g, b);
        }
    return MP_SUCCESS;
}
} // namespace mp_color_fields

int MP_DrawColorWheel(uint32_t* output, int W, int H, int S)
{
    return mp_color_fields::drawWheel(output, W, H, S, nullptr);
}

int MP_DrawColorWheelLuminance(uint32_t* output, int W, int H, int S, float wr, float wg, float wb)
{
    using namespace mp_color_fields;
    const float weights[3] = {wr, wg, wb};
    return drawWheel(output, W, H, S, weights);
}

int MP_DrawQualityPictogram(uint32_t* output, int W, int H, int S, float p)
{
    using namespace mp_color_fields;
    if (const std::optional<int> refused = refusal(output, W, H, S))
        return *refused;
    // The cross is drawn after the shape, so it stays visible on top of it.
    fill(output, W, H, S, kBackground);
    const int mid = W / 2;
    // A non-positive or non-finite p skips the shape and leaves only the background and the cross.
    if (p > 0.0f && std::isfinite(p)) {
        const float half = float(H) * 0.5f;
        for (int y = 0; y < H; ++y) {
            // This is a superellipse. e is the normalised distance from the middle row raised to 2
            // / p, and the half-width is W / 2 * (1 - e)^(p / 2). With p = 2, the middle row is
            // half the width on each side and the top row is 0.
            const float e = std::pow(std::fabs(float(y) - half) / half, 2.0f / p);
            const float width = float(W) * 0.5f * std::pow(std::max(0.0f, 1.0f - e), p * 0.5f);
            // A NaN width draws nothing on that row. The clamp keeps the span within the buffer,
            // which covers columns mid - d up to mid + d - 1.
            const int d = std::isfinite(width) ? int(std::clamp(width, 0.0f, float(W))) : 0;
            for (int x = std::max(0, mid - d); x < std::min(W, mid + d); ++x)
                at(output, S, x, y) = kWhite;
        }
    }
    for (int y = 0; y < H; ++y)
        at(output, S, mid, y) = kWhite;
    // The horizontal stroke covers columns 0 to W - 2 of the middle row.
    std::fill_n(&at(output, S, 0, H / 2), W - 1, kWhite);
    return MP_SUCCESS;
}

int MP_DrawOptimizePictogram(uint32_t* output, int W, int H, int S, float p)
{
    using namespace mp_color_fields;
    if (const std::optional<int> refused = refusal(output, W, H, S))
        return *refused;
    fill(output, W, H, S, kBackground);
    for (int x = 0; x < W; ++x) {
        const float b = float(x) / float(W);
        // Each column is filled from top down to the bottom with the grey b. For example, W = H =
        // 100, p = 2 and x = 50 give b = 0.5 and top = 75, so rows 75..99 get the byte 127. With p
        // = 0, b^0 = 1 fills whole columns.
        const float top = (1.0f - std::pow(b, p)) * float(H);
        // A non-finite top leaves the column as background.
        const int first = std::isfinite(top) ? int(std::clamp(top, 0.0f, float(H))) : H;
        for (int y = first; y < H; ++y)
            at(output, S, x, y) = pixelOf(b, b, b);
    }
    return MP_SUCCESS;
}

float MP_DrawColorTemperatureScale(uint32_t* output, int W, int H, int S, float t0, float t1, float m)
{
    using namespace mp_color_fields;
    if (!output)
        return float(MP_ZEROPOINTER);
    // The marked temperature is returned even when nothing is drawn.
    const float marked = t0 + (t1 - t0) * m;
    if (!drawable(W, H, S))
        return marked;
    const float position = float(W) * m;
    // The lower clamp is -3 so that for m below 0 the marker and its four neighbours all fall off
    // the image (c + 2 = -1). The upper clamp keeps the marker on the last column.
    const int c = std::isfinite(position) ? int(std::clamp(position, -3.0f, float(W - 1))) : -3;
    for (int x = 0; x < W; ++x) {
        float v[3];
        MP_calcColorTemperatureRGB(t0 + (t1 - t0) * float(x) / float(W), &v[0], &v[1], &v[2]);
        // The marker column is inverted. The two columns left of it are pulled halfway towards 0.7
        // and the two right of it towards 0.3.
        for (float& k : v) {
            if (x == c)
                k = 1.0f - k;
            else if (x == c - 2 || x == c - 1)
                k = (k + 0.7f) / 2.0f;
            else if (x == c + 1 || x == c + 2)
                k = (k + 0.3f) / 2.0f;
        }
        const uint32_t pixel = pixelOf(v[0], v[1], v[2]);
        for (int y = 0; y < H; ++y)
            at(output, S, x, y) = pixel;
    }
    return marked;
}

int MP_DrawStyleColorField(uint32_t* output, int W, int H, int S, float x, float y, int bright)
{
    using namespace mp_color_fields;
    // This value is returned when the output is null, the size cannot be drawn, or the marker lies
    // outside the field.
    constexpr int kOutside = 0x5F5F5F;
    if (!output)
        return kOutside;
    if (!drawable(W, H, S))
        return kOutside;
    const float fx = float(W) * x, fy = float(H) * y;
    const bool inside = fx >= 0.0f && fy >= 0.0f && fx < float(W) && fy < float(H);
    // -100 keeps every |k - mx| at 100 or more, so no marker is painted.
    const int mx = inside ? int(fx) : -100, my = inside ? int(fy) : -100;
    int result = kOutside;
    for (int j = 0; j < H; ++j)
        for (int k = 0; k < W; ++k) {
            float v[3];
            styleColour(k, j, W, H, bright, v);
            // The colour is read before the marker overwrites v, so the result is the field colour
            // and not the marker's.
            if (k == mx && j == my)
                result = int(rgbOf(v[0], v[1], v[2]));
            const int ax = std::abs(k - mx), ay = std::abs(j - my);
            // The marker is a 7 x 7 square: a light 5 x 5 core inside a dark one-pixel ring.
            if (ax < 4 && ay < 4)
                v[0] = v[1] = v[2] = ax <= 2 && ay <= 2 ? 0.9f : 0.1f;
            at(output, S, k, j) = pixelOf(v[0], v[1], v[2]);
        }
    return result;
}

void MP_StyleColorFieldFromRGB(int W, int H, int rgb, int bright, float* x, float* y)
{
    using namespace mp_color_fields;
    if (!x || !y)
        return;
    // Compared as the display bytes the field shows, so a colour taken from the
    // field is found again exactly.
    const int want[3] = {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF};
    // Because the comparison is strict, the first pixel in row-major order wins a tie.
    int best = std::numeric_limits<int>::max();
    // When W or H is not positive the loops do not run, and the result is the centre (0.5, 0.5).
    float bx = 0.5f, by = 0.5f;
    for (int j = 0; j < H; ++j)
        for (int k = 0; k < W; ++k) {
            float v[3];
            styleColour(k, j, W, H, bright, v);
            int d = 0;
            for (int c = 0; c < 3; ++c)
                d += std::abs(int(channel(v[c])) - want[c]);
            if (d < best) {
                best = d;
                // The point returned is the centre of the best pixel.
                bx = (float(k) + 0.5f) / float(W);
                by = (float(j) + 0.5f) / float(H);
            }
        }
    *x = bx;
    *y = by;
}
