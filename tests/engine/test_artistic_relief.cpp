// The relief light of the wax picture, the foil and the soft relief against a
// scalar reference of the window, the weights, the cosine and the curve; the
// uniform image, the light in the middle, the narrow image, the panorama
// columns, and the wax picture as a service of other kernels.
#include "ArtisticCellRecords.h"
#include "KernelRunCheck.h"

#include "engine/core/MP_Params.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace artistic_relief_test {

namespace {

using art_cells::run;
using ArtRelief = art_cells::KernelTest;

// Builds the wax and foil record: radius in slider 0, sharpness in slider 1, light position in
// slot 2, and combo slot 3 at mode 0 and 100. The record carries the same scaling values that the
// reference reads back.
RecordBuilder reliefRecord(float radius, float sharpness, float lx, float ly, int radiusRows = -1)
{
    RecordBuilder b;
    b.slider(0, radius).slider(1, sharpness).position(2, lx, ly).combo(3, 0.0f, 100.0f);
    b.lumWeights(0.299f, 0.587f, 0.114f);
    MP_Params& p = b.record();
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 0.5f;
    p.kernel_exponent = 2.0f;
    // This is the same window half-size that referenceLight derives from slider 0. Radius 0.24
    // gives 0.24 × 50 × 0.5 = 6, and radius 0 is held at 1.
    const int ks = std::max(1, int(radius * 50.0f * 1.0f * 0.5f));
    // A non-negative radiusRows fills the width table for that many rows instead of ks. Kernel and
    // reference then run a window of ks rows whose widths come from a smaller radius.
    MP_calcKernelWidths(radiusRows >= 0 ? radiusRows : ks, &p);
    return b;
}

// Builds the soft relief record: sliders 0 to 3 hold radius, sharpness, smoothing and toning, slot
// 4 the light position, slot 5 the toning colour, and combo slot 6 is at mode 0 and 100.
RecordBuilder softRecord(float radius, float sharpness, float smoothing, float toning, float lx, float ly)
{
    RecordBuilder b;
    b.slider(0, radius).slider(1, sharpness).slider(2, smoothing).slider(3, toning).position(4, lx, ly);
    b.colour(5, 0.47f, 0.33f, 0.16f).combo(6, 0.0f, 100.0f).lumWeights(0.299f, 0.587f, 0.114f);
    MP_Params& p = b.record();
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 0.5f;
    p.kernel_exponent = 2.0f;
    // As in reliefRecord, ks is radius × 25, held to at least 1.
    MP_calcKernelWidths(std::max(1, int(radius * 50.0f * 0.5f)), &p);
    return b;
}

// The light value the rules give for centre luminance Lc over `plane`.
float referenceLight(const std::vector<float>& plane, int w, int h, int x, int y, float Lc, const MP_Params& p,
                     float lx, float ly, float scale, float K, float P, bool panorama)
{
    // This ks must match the one the builder passed, because rows run to ±ks while each row's
    // width comes from the lx table.
    const int ks = std::max(1, int(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier));
    // The weight is 0 at the centre, otherwise the sign of j times ks/(|j|+1). With ks 6, j = -2
    // gives -2 and j = 5 gives 1, so near neighbours count most.
    auto wt = [&](int j) { return j == 0 ? 0.0f : (j > 0 ? 1.0f : -1.0f) * (float(ks) / float(std::abs(j) + 1)); };
    float sx = 0, sy = 0, ax = 0, ay = 0;
    // Rows are clipped to the image in both modes; only columns wrap in panorama.
    for (int ky = std::max(-ks, -y); ky <= std::min(ks, h - 1 - y); ++ky) {
        // lx holds each row's half-width, indexed from 500 so that negative offsets fit.
        const int n = p.lx[500 + ky];
        int count = 0;
        for (int kx = -n; kx <= n; ++kx) {
            int col = x + kx;
            // Outside panorama, columns past an edge are skipped rather than clamped, and the
            // normalisers below count only the samples actually taken.
            if (!panorama && (col < 0 || col >= w))
                continue;
            // The double modulo maps a negative column into range: -2 on width 32 becomes 30.
            col = ((col % w) + w) % w;
            // Centre minus neighbour, so a centre brighter than its right-hand neighbours gives a
            // positive sx.
            const float d = Lc - plane[size_t(y + ky) * w + col];
            sx += d * wt(kx);
            sy += d * wt(ky);
            ax += std::fabs(wt(kx));
            ++count;
        }
        // Each sample taken in the row adds |wt(ky)|, so ay stays in step with the samples that
        // fed sy after clipping.
        ay += float(count) * std::fabs(wt(ky));
    }
    // Each sum is divided by the absolute weight it used and scaled by the gain K. With no
    // weighted sample, as on a one-column image, sx is 0 as well, so gx stays 0.
    const float gx = ax > 0 ? sx * K / ax : sx, gy = ay > 0 ? sy * K / ay : sy;
    // The light vector is the position's offset from the image centre times scale, with a fixed
    // height of 0.1.
    const float Lx = (lx - 0.5f) * scale, Ly = (ly - 0.5f) * scale, Lz = 0.1f;
    // Cosine between the normal (gx, gy, 1) and the light; a flat patch with the light in the
    // middle gives exactly 1.
    const float c = (gx * Lx + gy * Ly + Lz) / (sqrtf(gx * gx + gy * gy + 1.0f) * sqrtf(Lx * Lx + Ly * Ly + Lz * Lz));
    // fabs drops the sign, and the value is quantised to a 16-bit index capped at 65535.
    const int i = std::min(65535, int(std::fabs(c * 65535.0f)));
    // The index goes back to 0..1, is raised to P and boosted by 1 + P/2. At c = 1 and P = 1.001
    // the light is 1.5005.
    return std::pow(float(i) * 1.5259022e-05f, P) * (1.0f + P / 2.0f);
}

std::vector<float> lumPlane(const Image& src, const MP_Params& p)
{
    // Luminance weights in 14-bit fixed point; 0.299 becomes 4898.
    const uint32_t kr = uint32_t(int(p.lumr * 16384.0f)), kg = uint32_t(int(p.lumg * 16384.0f)),
                   kb = uint32_t(int(p.lumb * 16384.0f));
    std::vector<float> plane(src.size() / 3);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = float(int32_t(src[i * 3] * kr + src[i * 3 + 1] * kg + src[i * 3 + 2] * kb) >> 14) * 1.5259022e-05f;
    return plane;
}

// The plain paths of the wax picture (wax) and the foil.
Image reliefReference(const Image& src, int w, int h, const MP_Params& p, bool wax, bool panorama)
{
    const std::vector<float> plane = lumPlane(src, p);
    // Sharpness 0..1 gives an exponent of 0.001..2.001; the 0.001 keeps it above zero at sharpness
    // 0.
    const float P = p.p[1][0] * 2.0f + 0.001f;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            // Wax and foil both use scale 1 and gradient gain 10, with the light taken from
            // position slot 2.
            const float t =
                referenceLight(plane, w, h, x, y, plane[i], p, p.p[2][0], p.p[2][1], 1.0f, 10.0f, P, panorama);
            for (int k = 0; k < 3; ++k) {
                const int v = src[i * 3 + k];
                // Wax multiplies each channel by the light and caps it at 65535. Foil keeps the
                // larger of channel and light, so it can only brighten.
                out[i * 3 + k] = wax ? uint16_t(std::min(65535, int(float(v) * t)))
                                     : uint16_t(int(std::clamp(std::max(float(v) * 1.5259022e-05f, t), 0.0f, 1.0f) *
                                                    65535.0f));
            }
        }
    return out;
}

TEST_F(ArtRelief, UniformImageAtTheDefaults)
{
    // A uniform input makes every difference zero, so gx = gy = 0 and the cosine depends on the
    // light position alone.
    const int w = 20, h = 14, v = 40000;
    const Image src = constantRGB48(w, h, v, v, v);
    struct Case
    {
        const char* kernel;
        float lx, ly, sharpness;
        bool wax;
    };
    for (const Case& k : {Case{"MP_calcPixelWaxPaint", 0.4f, 0.4f, 0.5f, true},
                          Case{"MP_calcPixelPlastics", 0.75f, 0.25f, 0.6f, false}}) {
        SCOPED_TRACE(k.kernel);
        const Image out = run(k.kernel, src, w, h, reliefRecord(0.5f, k.sharpness, k.lx, k.ly).record());
        const float P = k.sharpness * 2.0f + 0.001f;
        const float Lx = k.lx - 0.5f, Ly = k.ly - 0.5f;
        // With zero gradient, c = 0.1/|L|. Wax has L = (-0.1, -0.1, 0.1), |L| = 0.173, c = 0.577,
        // and 0.577^1.001 × 1.5005 ≈ 0.866. Foil has |L| = 0.367, c = 0.272 and P = 1.201, which
        // give about 0.335.
        const float c = 0.1f / sqrtf(Lx * Lx + Ly * Ly + 0.01f);
        const float t = std::pow(float(int(c * 65535.0f)) * 1.5259022e-05f, P) * (1.0f + P / 2.0f);
        // Foil at 40000 keeps the channel, about 0.61, because the light of 0.335 is lower.
        const int expected = k.wax ? int(float(v) * t) : int(std::max(float(v) * 1.5259022e-05f, t) * 65535.0f);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [&](uint16_t o) { return o == expected; })) << expected;
        EXPECT_NEAR(t, k.wax ? 0.866f : 0.335f, 0.001f);
    }
}

TEST_F(ArtRelief, LightInTheMiddleClampsTheWaxPicture)
{
    const Image src = constantRGB48(9, 7, 50000, 30000, 65535);
    const Image out = run("MP_calcPixelWaxPaint", src, 9, 7, reliefRecord(0.5f, 0.5f, 0.5f, 0.5f).record());
    const float t = 1.0f + 1.001f / 2.0f; // c = 1: the largest boost
    // At t = 1.5005, the channels 50000 and 65535 overflow and are capped, while 30000 becomes
    // int(30000 × 1.5005) = 45015.
    EXPECT_EQ(pixelAt(out, 9, 4, 3)[0], 65535);
    EXPECT_EQ(pixelAt(out, 9, 4, 3)[1], int(30000.0f * t));
    EXPECT_EQ(pixelAt(out, 9, 4, 3)[2], 65535);
}

TEST_F(ArtRelief, WindowsMatchTheRulesAtEdgesAndInPanorama)
{
    const int w = 32, h = 24;
    const Image src = noiseRGB48(w, h, 21);
    struct Case
    {
        float radius;
        int rows; // lx filled for this radius
    };
    // Radius 0 is ks = 1 (three rows); radius 0.24 is ks = 6 with lx for 3.
    for (const Case& k : {Case{0.0f, 1}, Case{0.24f, 3}, Case{0.24f, 6}})
        for (bool wax : {true, false})
            for (bool panorama : {false, true}) {
                SCOPED_TRACE(std::to_string(k.radius) + " " + std::to_string(k.rows) + (wax ? " wax" : " foil") +
                             (panorama ? " panorama" : ""));
                // Panorama is a global setting; it is reset after the loops so that later tests
                // start without it.
                MP_UI_SetPanoramaMode(panorama ? 1 : 0);
                // Kernel and reference both read this record's lx table, so a table filled for 3
                // rows under ks 6 is checked the same way by both.
                RecordBuilder b = reliefRecord(k.radius, 0.6f, 0.3f, 0.8f, k.rows);
                const Image out = run(wax ? "MP_calcPixelWaxPaint" : "MP_calcPixelPlastics", src, w, h, b.record());
                // The reference must match byte for byte, edge pixels and wrapped columns
                // included.
                EXPECT_EQ(out, reliefReference(src, w, h, b.record(), wax, panorama));
            }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(ArtRelief, OnePixelWideImageHasNoHorizontalGradient)
{
    const int h = 30;
    // Rows brighten by 1500 each while columns are constant, so only a vertical gradient exists.
    const Image src = makeRGB48(1, h, [](int, int y, int c) { return 10000 + y * 1500 + c * 100; });
    RecordBuilder b = reliefRecord(0.2f, 0.5f, 0.9f, 0.5f); // light along x only
    // With gx = 0 and Ly = 0 the cosine is that of a flat surface tilted by gy
    // only: the reference agrees and the light depends on the row alone.
    EXPECT_EQ(run("MP_calcPixelWaxPaint", src, 1, h, b.record()), reliefReference(src, 1, h, b.record(), true, false));
}

TEST_F(ArtRelief, WaxPictureAsAService)
{
    const int w = 40, h = 30;
    const Image src = noiseRGB48(w, h, 4);
    RecordBuilder b = reliefRecord(0.3f, 0.5f, 0.3f, 0.3f);
    // A record whose masks are all zero runs the plain path whatever its
    // geometry_needed says.
    const Image plain = run("MP_calcPixelWaxPaint", src, w, h, b.record());
    // The geometry flag is set after the plain run, and the output must stay identical.
    b.record().geometry_needed = 5;
    EXPECT_EQ(run("MP_calcPixelWaxPaint", src, w, h, b.record()), plain);
    // The plain path must also equal the scalar reference.
    EXPECT_EQ(plain, reliefReference(src, w, h, b.record(), true, false));
}

// ---- soft relief ------------------------------------------------------------------

Image softReference(const Image& src, int w, int h, const MP_Params& p)
{
    // The same 14-bit weights as lumPlane, but the products are summed in 64 bits.
    const uint32_t kr = uint32_t(int(p.lumr * 16384.0f)), kg = uint32_t(int(p.lumg * 16384.0f)),
                   kb = uint32_t(int(p.lumb * 16384.0f));
    std::vector<float> plane(size_t(w) * h);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = float(int16_t((int64_t(src[i * 3]) * kr + int64_t(src[i * 3 + 1]) * kg +
                                  int64_t(src[i * 3 + 2]) * kb) >> 15)) / 32768.0f;
    // For soft relief, sharpness spans an exponent of 0.001..1.501, and a is the toning share from
    // slider 3.
    const float P = p.p[1][0] * 1.5f + 0.001f, a = p.p[3][0];
    // The toning colour comes from entries 2 to 4 of slot 5.
    const float tone[3] = {p.p[5][2], p.p[5][3], p.p[5][4]};
    auto lum = [&](const float* v) { return p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2]; };
    // Gives the unit direction of a colour shifted by the tone; a zero vector falls back to equal
    // components.
    auto dir = [&](const float* v, float* d) {
        const float u[3] = {v[0] + tone[0], v[1] + tone[1], v[2] + tone[2]};
        const float n2 = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
        for (int k = 0; k < 3; ++k)
            d[k] = n2 > 0 ? u[k] / sqrtf(n2) : 0.57734996f;
    };
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            float c0[3];
            for (int k = 0; k < 3; ++k)
                c0[k] = float(src[i * 3 + k]) * 1.5259022e-05f;
            // The centre luminance here is the float luminance of the source colour, not the plane
            // value. Soft relief uses scale 0.95, gain 40, and never panorama.
            const float t = referenceLight(plane, w, h, x, y, lum(c0), p, p.p[4][0], p.p[4][1], 0.95f, 40.0f, P, false);
            const float s[3] = {t * c0[0], t * c0[1], t * c0[2]};
            float d[3];
            dir(s, d);
            // k1 scales the toned direction to s's luminance, times a; the 0.001 keeps a dark
            // direction from dividing by zero.
            const float k1 = lum(s) / (lum(d) + 0.001f) * a;
            // m mixes a of the toned direction with 1 - a of the shaded colour. The second pass
            // tones m again and mixes it once more with s, not with m.
            const float m[3] = {k1 * d[0] + (1 - a) * s[0], k1 * d[1] + (1 - a) * s[1], k1 * d[2] + (1 - a) * s[2]};
            dir(m, d);
            const float k2 = lum(m) / (lum(d) + 0.001f) * a;
            for (int k = 0; k < 3; ++k)
                out[i * 3 + k] = uint16_t(int(std::clamp(k2 * d[k] + (1 - a) * s[k], 0.0f, 1.0f) * 65535.0f));
        }
    return out;
}

TEST_F(ArtRelief, SoftReliefWithoutSmoothingFollowsTheRules)
{
    const int w = 36, h = 28; // below 2000 px: "Glättung" 0 gives r = 0
    const Image src = noiseRGB48(w, h, 8);
    RecordBuilder b = softRecord(0.3f, 0.75f, 0.0f, 0.5f, 0.4f, 0.4f);
    const Image out = run("MP_calcPixelSoftRelief", src, w, h, b.record());
    // Without smoothing, the kernel must match the reference exactly.
    EXPECT_EQ(out, softReference(src, w, h, b.record()));
    // On a larger image smoothing changes the neighbours, so the picture.
    const Image large = noiseRGB48(120, 40, 8);
    // 120 × 40 = 4800 px is above the 2000 px named above, so smoothing 1 must change the output.
    EXPECT_NE(run("MP_calcPixelSoftRelief", large, 120, 40, softRecord(0.3f, 0.75f, 1.0f, 0.5f, 0.4f, 0.4f).record()),
              run("MP_calcPixelSoftRelief", large, 120, 40, softRecord(0.3f, 0.75f, 0.0f, 0.5f, 0.4f, 0.4f).record()));
}

} // namespace

} // namespace artistic_relief_test
