/*
 * Builds the hatching and ornament records and recomputes their output with plain loops, for
 * comparison with the kernels. Both references seed the global MP_Random generator with fixed
 * values, so the number and order of draws decide every stroke and every ray frequency. Hatching
 * creates strokes in chunks of up to 65536, paints those wholly inside each quarter band, then
 * paints the rest in one wide band. The ornament builds a 16-bit coverage plane of discs mirrored
 * four ways and across the diagonal; ornamentColour then mixes the slot-7 colour into the source
 * by that plane.
 */
#pragma once
// Scalar references of the hatching and ornament kernels, written from their
// rules and run one step after another on the caller's thread: the generator
// draws, the stroke records and their rows, the deferred strokes; the ray
// steps in 4 x 16 bands, the mirrored discs and the colour pass.

#include "ArtisticCellRecords.h"

#include "engine/core/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art_strokes {

// Sliders 0 to 3 and the combo in slot 4; a previewscalingfactor of 1 leaves Lmax unscaled, since
// its square root is 1.
inline RecordBuilder hatchingRecord(float density = 0.495f, float length = 0.7f, float direction = 0.28f,
                                    float intensity = 0.5f)
{
    RecordBuilder b;
    b.slider(0, density).slider(1, length).slider(2, direction).slider(3, intensity).combo(4, 0.0f, 100.0f);
    b.record().previewscalingfactor = 1.0f;
    return b;
}

// Sliders 0 to 6, white in colour slot 7 and the combo in slot 8; previewscalingfactor multiplies
// the disc radius scale.
inline RecordBuilder ornamentRecord(float length = 0.5f, float radius = 0.4f, float extent = 0.35f,
                                    float rays = 0.75f, float fluctuation = 0.5f, float pull = 0.5f,
                                    float chance = 0.5f)
{
    RecordBuilder b;
    b.slider(0, length).slider(1, radius).slider(2, extent).slider(3, rays).slider(4, fluctuation).slider(5, pull);
    b.slider(6, chance).colour(7, 1.0f, 1.0f, 1.0f).combo(8, 0.0f, 100.0f);
    b.record().previewscalingfactor = 1.0f;
    return b;
}

// ---- hatching ------------------------------------------------------------------------------

struct Stroke
{
    // Y is the top row, X the start column, Iw the weight and L half the stroke length in rows;
    // pending is cleared once the stroke is handled, so a later band never draws it again.
    float Y, X, Iw, L;
    bool pending;
};

inline void hatchStroke(std::vector<uint16_t>& img, int w, int h, float s, Stroke& k)
{
    const int y0 = int(k.Y);
    const float t = 2.0f * k.L;
    const int u = int(t);
    k.pending = false;
    // Strokes wholly below the image or ending above it are dropped, but they are still marked as
    // done.
    if (!(y0 < h && y0 + u >= 0))
        return;
    // The colour is sampled once, at the clamped stroke midpoint (t/2 rows down, t*s/2 columns
    // across), from the picture as earlier strokes left it.
    const int mx = std::clamp(int(t * s * 0.5f + k.X), 0, w - 1);
    const int my = std::clamp(int(t * 0.5f + k.Y), 0, h - 1);
    const uint16_t colour[3] = {img[(size_t(my) * w + mx) * 3], img[(size_t(my) * w + mx) * 3 + 1],
                                img[(size_t(my) * w + mx) * 3 + 2]};
    float x = k.X;
    int row = 0;
    // x moves by the slope s columns on each row.
    for (int y = y0; y < std::min(y0 + u, h - 1); ++y, ++row, x += s) {
        const int xi = int(x);
        // Off-image pixels are skipped, but row and x still advance, so the taper stays tied to
        // the stroke's own start.
        if (xi < 0 || xi >= w || y < 0)
            continue;
        const float q = float(row) * (1.0f / t);
        // The taper rises linearly to 1 at q = 0.8 (0.8 * 1.25), then falls to 0 at q = 1 ((1 -
        // 0.8) * 5 = 1).
        const float taper = q < 0.8f ? q * 1.25f : 1.0f - (q - 0.8f) * 5.0f;
        // The left column's weight is its coverage, 1 minus the fractional part of x.
        const float a = (1.0f - (x - float(xi))) * k.Iw * taper;
        auto paint = [&](int col, int Q) {
            uint16_t* p = &img[(size_t(y) * w + col) * 3];
            for (int c = 0; c < 3; ++c)
                p[c] = uint16_t((p[c] * (16383 - Q) + colour[c] * Q) >> 14);
        };
        paint(xi, int(a * 16383.0f));
        if (xi + 1 < w)
            paint(xi + 1, int((1.0f - a) * k.Iw * taper * 16383.0f));
    }
}

// The painted picture (the plain path: mode 0, 100 %, no masks).
inline std::vector<uint16_t> hatchingReference(const std::vector<uint16_t>& src, int w, int h, const MP_Params& p)
{
    std::vector<uint16_t> img = src;
    // Density maps to 0.01 to 1. At 200 x 100 and density 0.495: 300 * 250 * 0.50005 gives N =
    // 37503.
    const int N = int(float(h + w) * 250.0f * (p.p[0][0] * 0.99f + 0.01f));
    const float Lmax = std::pow(float(h), 0.6f) * (p.p[1][0] * 0.99f + 0.01f) * std::sqrt(p.previewscalingfactor);
    // A direction of 0.5 gives vertical strokes; 0.28 gives (0.28 - 0.5) * 4 = -0.88 columns per
    // row.
    const float s = (p.p[2][0] - 0.5f) * 4.0f;
    MP_SetRandomSeed(305419896u);
    for (int off = 0; off < N; off += 65536) {
        // Chunks hold up to 65536 strokes; the last one ends at N - 1, so N = 37503 gives c =
        // 37502.
        const int e = off + 65536 < N ? off + 65536 : N - 1;
        const int c = e - off;
        std::vector<Stroke> strokes(size_t(std::max(c, 0)));
        for (int i = 0; i < c; ++i) {
            Stroke& k = strokes[size_t(i)];
            // Y spreads evenly from -0.2 h to 1.2 h; three draws per stroke, in the order r1, r2,
            // r3, set X, Iw and L.
            k.Y = (float(i) / float(c + 1) * 1.4f - 0.2f) * float(h);
            const int r1 = MP_Random() & 0x7fff, r2 = MP_Random() & 0x7fff, r3 = MP_Random() & 0x7fff;
            k.X = (float(r1) * (1.0f / 32768.0f) * 1.2f - 0.1f) * float(w);
            k.Iw = float(r2) * (1.0f / 32768.0f) * 0.4f * p.p[3][0];
            // L lies between 0.5 and 1 times Lmax and is never below 1.
            k.L = std::max(1.0f, (float(r3) * (1.0f / 32768.0f) * 0.5f + 0.5f) * Lmax);
            k.pending = true;
        }
        auto band = [&](int first, int end) {
            // A band paints only the pending strokes whose rows fit wholly inside [first, end).
            for (Stroke& k : strokes)
                if (k.pending && int(k.Y) >= first && int(k.Y) + int(2.0f * k.L) < end)
                    hatchStroke(img, w, h, s, k);
        };
        for (int j = 0; j < 4; ++j)
            band(j * h / 4, (j + 1) * h / 4);
        // The wide band from -h to 2h catches the strokes that crossed a quarter border or leave
        // the image.
        band(-h, 2 * h);
    }
    return img;
}

// ---- ornament ------------------------------------------------------------------------------

struct OrnamentPlane
{
    // One coverage value per pixel, row by row, with w and h kept alongside.
    std::vector<uint16_t> plane;
    int w, h;
};

inline OrnamentPlane ornamentPlaneReference(int w, int h, const MP_Params& p)
{
    const float pi = 3.14159265f, k = 0.00002f;
    OrnamentPlane out{std::vector<uint16_t>(size_t(w) * h, 0), w, h};
    MP_SetRandomSeed(2271560481u);
    // n reseeds follow (chance 0.5 gives n = 5000 and 5001 passes), each building a new seed from
    // two draws.
    const int n = int(p.p[6][0] * 10000.0f);
    for (int i = 0; n >= 0 && i <= n; ++i) {
        const uint32_t a = uint32_t(MP_Random() & 0x7fff), b = uint32_t(MP_Random() & 0x7fff);
        MP_SetRandomSeed((a << 16) + b);
    }
    // Fluctuation 0.5 gives F = 1.05 * 2 = 2.1.
    const float F = (p.p[4][0] * 2.0f + 0.05f) * 2.0f;
    float f[6];
    // Each pair is (range, base), so f[j] lies in [base, base + range] * F.
    const float spread[6][2] = {{0.75f, 0.25f}, {0.75f, 0.25f}, {1.5f, 0.5f}, {1.5f, 0.5f}, {2.0f, 1.0f}, {2.0f, 1.0f}};
    for (int j = 0; j < 6; ++j)
        f[j] = (float(MP_Random() & 0x7fff) / 32767.0f * spread[j][0] + spread[j][1]) * F;
    // Rays 0.75 gives R = 30.35, so 30 rays; E is the extent times 1.5.
    const float E = p.p[2][0] * 1.5f, R = p.p[3][0] * 39.0f + 1.1f;
    // Length 0.5 and extent 0.35 give 0.5 * 50000 * 0.525 + 1 = 13126 steps.
    const float L = p.p[0][0] * 50000.0f * (p.p[2][0] * 1.5f) + 1.0f;
    const int steps = int(L);
    std::vector<float> A(static_cast<size_t>(steps)), B(static_cast<size_t>(steps));
    const float scale = (p.p[1][0] * 49.0f + 1.0f) * p.previewscalingfactor;
    for (int t = 0; t < steps; ++t) {
        const float q = float(t) * (1.0f / L);
        // The radius rises and falls as sqrt(sin(pi q)) and is 0 at the first step; radius 0.4
        // gives a scale of 20.6.
        A[size_t(t)] = std::sqrt(std::max(0.0f, std::sin(q * pi))) * scale;
        // A pull of 0 keeps B at 1; a pull of 1 gives 1 - q^0.25, shrinking the vertical swing
        // toward the end.
        B[size_t(t)] = (1.0f - std::pow(q, 0.25f)) * p.p[5][0] + (1.0f - p.p[5][0]);
    }
    std::vector<int> profile(65536);
    for (int i = 0; i < 65536; ++i)
        profile[size_t(i)] = int(std::sqrt(1.0f - std::sqrt(float(i) * (1.0f / 65535.0f))) * 65535.0f);
    auto at = [&](int x, int y) -> uint16_t& { return out.plane[size_t(y) * w + x]; };
    auto disc = [&](float X, float Y, float r) {
        // sc maps a squared distance in [0, r*r) onto [0, 65535).
        const float sc = 65535.0f / (r * r);
        const int Rr = int(r + 0.5f);
        // Rows and columns are clipped only at 0 here; the upper bounds are checked before each
        // write.
        for (int y = std::max(0, int(Y) - Rr); y <= int(Y) + Rr; ++y) {
            const float dy2 = (float(y) - Y) * (float(y) - Y);
            if (!(dy2 < r * r))
                continue;
            for (int x = std::max(0, int(X) - Rr); x <= int(X) + Rr; ++x) {
                const float d2 = (float(x) - X) * (float(x) - X) + dy2;
                if (!(d2 < r * r))
                    continue;
                const uint16_t v = uint16_t(profile[size_t(std::min(int(d2 * sc), 65535))]);
                // Each pixel keeps its largest value, written with its left-right and top-bottom
                // mirrors.
                if (x < w && y < h && at(x, y) < v)
                    at(x, y) = at(w - 1 - x, y) = at(x, h - 1 - y) = at(w - 1 - x, h - 1 - y) = v;
                // The transposed write (column y, row x) repeats the four mirrors across the
                // diagonal; it needs x < h and y < w.
                if (x < h && y < w && at(y, x) < v)
                    at(y, x) = at(w - 1 - y, x) = at(y, h - 1 - x) = at(w - 1 - y, h - 1 - x) = v;
            }
        }
    };
    // Four quarters of sixteen slices make 64 slices of steps; all rays run over one slice before
    // the next, so discs are drawn slice by slice.
    for (int q = 0; q < 4; ++q)
        for (int j = 0; j < 16; ++j) {
            const int first = int(float(j) * float(steps) / 64.0f + float(q) * 0.25f * float(steps));
            const int end = std::min(steps, int(float(j + 1) * float(steps) / 64.0f + float(q) * 0.25f * float(steps)));
            for (int i = 0; i < int(R); ++i) {
                const float qi = float(i) / R;
                // fi scales each ray's frequencies and grows with the ray index; g scales its
                // amplitude by (qi + 0.5) * E.
                const float fi = (float(i) * 0.5f + 1.9f) * qi + 1.0f;
                const float g = (qi + 0.5f) * E;
                float wv[6];
                for (int m = 0; m < 6; ++m)
                    wv[m] = fi * f[m] * k * pi;
                // The last position is reset for each ray in each slice, so the first step of a
                // slice always draws.
                float lx = -1e8f, ly = -1e8f;
                for (int t = first; t < end; ++t) {
                    const float s = float(t);
                    const float X = (0.4f * std::sin(s * wv[0]) + s * k + 0.2f * std::sin(s * wv[2])
                                     + 0.1f * std::sin(s * wv[4]))
                                    * (g * 0.5f) * float(w);
                    const float Y = (0.2f * std::sin(s * wv[3]) + 0.4f * std::sin(s * wv[1])
                                     + 0.1f * std::sin(s * wv[5]))
                                    * (g * 0.25f) * B[size_t(t)] * float(h);
                    // A disc is drawn only after moving more than half a pixel in x or y.
                    if (!(std::fabs(X - lx) > 0.5f || std::fabs(Y - ly) > 0.5f))
                        continue;
                    disc(X, Y, A[size_t(t)]);
                    lx = X;
                    ly = Y;
                }
            }
        }
    return out;
}

// The plain colour pass through a plane.
inline std::vector<uint16_t> ornamentColour(const std::vector<uint16_t>& src, const OrnamentPlane& pl, const MP_Params& p)
{
    std::vector<uint16_t> out(src.size());
    // The colour comes from entries 2 to 4 of slot 7; white gives 65535 in every channel.
    const int col[3] = {int(p.p[7][2] * 65535.0f), int(p.p[7][3] * 65535.0f), int(p.p[7][4] * 65535.0f)};
    for (size_t i = 0; i < pl.plane.size(); ++i) {
        // Shifting by 2 turns the plane into a 14-bit weight; m = 0 keeps the source word exactly.
        const int m = pl.plane[i] >> 2;
        for (int c = 0; c < 3; ++c)
            out[i * 3 + c] = uint16_t((col[c] * m + src[i * 3 + c] * (16384 - m)) >> 14);
    }
    return out;
}

} // namespace art_strokes
