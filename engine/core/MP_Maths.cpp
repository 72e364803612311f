/*
 * Keeps the engine-wide luminance weights and supplies colour-model conversions, tone weights,
 * 16-bit sorting and pixel fetches. The weights are one file-level array, written by
 * MP_UI_SetLuminanceWeights and MP_ResetLuminanceWeights and read by MP_UI_GetLuminanceWeights;
 * every other function works only on its arguments. Hue runs 0..1 for the full circle, and
 * MP_HSVtoRGB wraps a hue before handing it to the inline in-range conversion. The quicksort hands
 * runs shorter than 16 to the insertion sort. The fetches map float coordinates to pixels through
 * a clamping or a wrapping index helper.
 */
#include "MP_Maths.h"

#include "MP_Types.h"

#include <cmath>
#include <utility>

namespace {
float lumWeights[3] = {0.2125f, 0.7154f, 0.0721f};
} // namespace

void MP_UI_GetLuminancePreset(int preset, float* red, float* green, float* blue)
{
    static const float presets[3][3] = {
        {0.3333f, 0.3333f, 0.3333f}, // 1 "Linear"
        {0.2125f, 0.7154f, 0.0721f}, // 2 "HDTV"
        {0.299f, 0.587f, 0.114f},    // 3 "SDTV"
    };
    // Presets are numbered 1..3. Any other number returns at once and leaves all three outputs as
    // they were; a null pointer skips only its own channel.
    if (preset < 1 || preset > 3)
        return;
    const float* w = presets[preset - 1];
    if (red)
        *red = w[0];
    if (green)
        *green = w[1];
    if (blue)
        *blue = w[2];
}

void MP_UI_SetLuminanceWeights(float red, float green, float blue)
{
    // Scales the weights so they add to 1: (2, 1, 1) is stored as (0.5, 0.25, 0.25). A sum of zero
    // or below, or NaN, stores the values unscaled.
    const float sum = red + green + blue;
    if (sum > 0.0f) {
        red /= sum;
        green /= sum;
        blue /= sum;
    }
    lumWeights[0] = red;
    lumWeights[1] = green;
    lumWeights[2] = blue;
}

void MP_UI_GetLuminanceWeights(float* red, float* green, float* blue)
{
    if (red)
        *red = lumWeights[0];
    if (green)
        *green = lumWeights[1];
    if (blue)
        *blue = lumWeights[2];
}

void MP_ResetLuminanceWeights()
{
    // The middle weight takes the extra 0.0001 so the three add to exactly 1.
    lumWeights[0] = 0.3333f;
    lumWeights[1] = 0.3334f;
    lumWeights[2] = 0.3333f;
}

float MP_absf(float x) { return std::fabs(x); }
float MP_logf(float x) { return std::log(x); }
// Change of base: log(8) / log(2) gives 3. MP_logbf does the same with any base b.
float MP_log2f(float x) { return std::log(x) / std::log(2.0f); }
float MP_logbf(float x, float b) { return std::log(x) / std::log(b); }
float MP_expf(float x) { return std::exp(x); }
float MP_sqrtf(float x) { return std::sqrt(x); }
float MP_powf(float x, float y) { return std::pow(x, y); }

float MP_signf(float x)
{
    // Both zeros return 0. A NaN fails both tests and yields -1.
    if (x == 0.0f)
        return 0.0f;
    return x > 0.0f ? 1.0f : -1.0f;
}

MP_Float3* MP_normalize3(MP_Float3* result, MP_Float3* v)
{
    // The vector is normalised in place and then also copied to result. At zero length each
    // component becomes about 1/sqrt(3), a unit vector along the diagonal.
    const float length = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
    if (length > 0.0f) {
        const float inv = 1.0f / length;
        v->x *= inv;
        v->y *= inv;
        v->z *= inv;
    } else {
        v->x = v->y = v->z = 0.57734996f;
    }
    *result = *v;
    return result;
}

void MP_InsertionSortUShort(uint16_t* values, int first, int end)
{
    // The range is half-open [first, end), unlike MP_QuickSortUShort, whose last is inclusive.
    for (int i = first + 1; i < end; ++i) {
        const uint16_t v = values[i];
        int j = i - 1;
        while (j >= first && values[j] > v) {
            values[j + 1] = values[j];
            --j;
        }
        values[j + 1] = v;
    }
}

// Only the left part is recursed; the right part continues in the loop. A run of fewer than 16
// values goes to the insertion sort, with last + 1 as its end.
void MP_QuickSortUShort(uint16_t* values, int first, int last)
{
    if (first >= last)
        return;
    while (last - first >= 16) {
        const uint16_t pivot = values[(first + last) / 2];
        int i = first;
        int j = last;
        for (;;) {
            while (values[i] < pivot)
                ++i;
            while (values[j] > pivot)
                --j;
            if (i > j)
                break;
            std::swap(values[i], values[j]);
            ++i;
            --j;
            if (i > j)
                break;
        }
        if (first < j)
            MP_QuickSortUShort(values, first, j);
        // Once i reaches last, the right part holds at most one value and is already in place.
        if (i >= last)
            return;
        first = i;
    }
    MP_InsertionSortUShort(values, first, last + 1);
}

void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v)
{
    // The swaps move the largest channel into r, and k collects the hue offset of each swap. For
    // (0, 1, 0), r and g swap, k becomes -1/3, chroma is 1, and h = |-1/3| = 1/3. The 1e-20 terms
    // give grey (chroma 0) a hue and saturation of 0 instead of a division by zero.
    float k = 0.0f;
    if (g < b) {
        std::swap(g, b);
        k = -1.0f;
    }
    if (r < g) {
        std::swap(r, g);
        k = -1.0f / 3.0f - k;
    }
    const float chroma = r - (g < b ? g : b);
    *h = std::fabs(k + (g - b) / (6.0f * chroma + 1e-20f));
    *s = chroma / (r + 1e-20f);
    *v = r;
}

void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b)
{
    // Hues outside [0, 1) wrap onto the circle; a hue that is not a number
    // counts as red.
    if (!(h >= 0.0f && h < 1.0f)) {
        // 1.25 becomes 0.25 and -0.25 becomes 0.75. A tiny negative hue such as -1e-9 rounds to
        // 1.0f after the subtraction, so the next test maps it to 0.
        h = std::isfinite(h) ? h - std::floor(h) : 0.0f;
        if (h >= 1.0f)
            h = 0.0f;
    }
    MP_HSVtoRGBInRange(h, s, v, r, g, b);
}

void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l)
{
    const float mi = std::fmin(r, std::fmin(g, b));
    const float ma = std::fmax(r, std::fmax(g, b));
    *l = (ma + mi) * 0.5f;
    if (ma == mi) {
        *h = 0.0f;
        *s = 0.0f;
        return;
    }
    const float d = ma - mi;
    *s = *l > 0.5f ? d / (2.0f - ma - mi) : d / (ma + mi);
    float hue;
    if (r == ma)
        hue = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (g == ma)
        hue = (b - r) / d + 2.0f;
    else
        hue = (r - g) / d + 4.0f;
    *h = hue / 6.0f;
}

float MP_hue2rgb(float p, float q, float t)
{
    // The hue is wrapped by only one turn, which covers the h ± 1/3 that MP_HSLtoRGB passes for h
    // in [0, 1].
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b)
{
    if (s == 0.0f) {
        *r = *g = *b = l;
        return;
    }
    // q and p are the highest and lowest channel values. For h = 0, s = 1, l = 0.5: q = 1, p = 0,
    // and the channels come out as (1, 0, 0).
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    *r = MP_hue2rgb(p, q, h + 1.0f / 3.0f);
    *g = MP_hue2rgb(p, q, h);
    *b = MP_hue2rgb(p, q, h - 1.0f / 3.0f);
}

float MP_calcSkinToneWeight(float h, float s, float v, float t)
{
    // The hue is shifted up by 0.03, wrapping past 1, and tested against a window centred on
    // 0.113. Its half-width w grows from 0.0565 at t = 0 to 0.113 at t = 1.
    float hs = h + 0.03f;
    if (hs >= 1.0f)
        hs -= 1.0f;
    const float w = (0.5f * t + 0.5f) * 0.113f;
    if (!(hs >= 0.113f - w && hs <= 0.113f + w))
        return 0.0f;
    float a = 1.0f - std::fabs(0.113f - hs) / w;
    const float d = std::fabs(0.35f - s);
    if (s < 0.35f)
        a *= std::sqrt(1.0f - d / 0.35f);
    else
        a *= 1.0f - d / 0.65f;
    if (v < 0.6f)
        a *= 1.0f - std::fabs(0.6f - v) / 0.6f;
    // The exponent falls from 1 at t = 0 to 0.15 at t = 1, pulling weights below 1 up toward 1.
    return std::pow(a, (1.0f - t) * 0.85f + 0.15f);
}

float MP_calcSkyToneWeight(float h, float s, float v, float t)
{
    const float w = (0.5f * t + 0.5f) * 0.125f;
    if (h < 0.6f - w || h > 0.6f + w)
        return 0.0f;
    float a = 1.0f - std::fabs(0.6f - h) / w;
    const float d = std::fabs(0.7f - s);
    if (s < 0.7f)
        a *= 1.0f - d / 0.7f;
    else
        a *= std::sqrt(1.0f - d / 0.3f);
    // Brightness ramps linearly from v = 0.1 and fades more steeply below 0.45. At v = 0.275, f is
    // 0.5, so b is multiplied by 0.25.
    float b = 0.0f;
    if (v >= 0.1f) {
        b = (v - 0.1f) * a / 0.9f;
        if (v < 0.45f) {
            const float f = (v - 0.1f) / 0.35f;
            b = b * f * f;
        }
    }
    return std::pow(b, (1.0f - t) * 0.8f + 0.2f);
}

float MP_calcGrassToneWeight(float h, float s, float v, float t)
{
    const float w = (0.5f * t + 0.5f) * 0.173f;
    if (h < 0.31f - w || h > 0.31f + w)
        return 0.0f;
    float b = 0.0f;
    // Saturation at or below 0.025, or brightness at or below 0.03, gives a weight of 0.
    // Brightness enters as a fourth root.
    if (s > 0.025f)
        b = (1.0f - std::fabs(0.31f - h) / w) * std::sqrt((s - 0.025f) / 0.975f);
    if (v > 0.03f)
        b *= std::sqrt(std::sqrt((v - 0.03f) / 0.97f));
    else
        b = 0.0f;
    return std::pow(b, (1.0f - t) * 0.8f + 0.2f);
}

namespace {
int clampedIndex(float c, int size)
{
    // NaN gives 0. Values beyond the int range are pinned to an edge before the conversion, which
    // truncates toward zero: -0.5 gives 0 and 3.7 gives 3.
    int i = std::isnan(c) ? 0 : (c >= 2147483520.0f ? size - 1 : (c <= -2147483520.0f ? 0 : int(c)));
    return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

int wrappedIndex(float c, int size)
{
    // Infinite or NaN coordinates give 0. With size 10, c = -3.2 truncates to -3 and wraps to 7.
    if (!std::isfinite(c))
        return 0;
    // Far coordinates reduce in one step instead of looping.
    if (std::fabs(c) > 10.0f * float(size))
        c = std::fmod(c, float(size));
    int i = int(c);
    while (i < 0)
        i += size;
    while (i >= size)
        i -= size;
    return i;
}
} // namespace

void MP_fetchRGB8Clamped(float x, float y, int width, int height, const uint8_t* pixels, int* r, int* g, int* b)
{
    // Pixels are three values each, with a row stride of width * 3. The 8-bit samples are shifted
    // into the 16-bit scale, so 255 becomes 65280.
    const uint8_t* p = pixels + (size_t(clampedIndex(y, height)) * width + clampedIndex(x, width)) * 3;
    *r = p[0] << 8;
    *g = p[1] << 8;
    *b = p[2] << 8;
}

void MP_fetchRGB16Clamped(float x, float y, int width, int height, const uint16_t* pixels, int* r, int* g, int* b)
{
    const uint16_t* p = pixels + (size_t(clampedIndex(y, height)) * width + clampedIndex(x, width)) * 3;
    *r = p[0];
    *g = p[1];
    *b = p[2];
}

MP_Float3 MP_fetchRGB16Wrapped(float x, float y, int width, int height, const uint16_t* pixels)
{
    // An empty size or null image gives black. Samples are scaled by MP_INV65535.
    if (width <= 0 || height <= 0 || !pixels)
        return {0.0f, 0.0f, 0.0f};
    const uint16_t* p = pixels + (size_t(wrappedIndex(y, height)) * width + wrappedIndex(x, width)) * 3;
    return {p[0] * MP_INV65535, p[1] * MP_INV65535, p[2] * MP_INV65535};
}
