// The luminance contrast (a blurred, inverted luminance plane) and the two
// relief kernels, light tuner and photo reflector (the luminance read as a
// relief over the record's footprint), against scalar references of their
// Parts' steps. Luminance weights .25, .5, .25 where a figure depends on them.
#include "ColourTestFixture.h"
#include "KernelRunKit.h"

#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/kernels/colour/MP_ColourKernels.h"

#include <cmath>

namespace colour_relief_test {

namespace {

enum class Relief { Tuner, Reflector };

// Tuner maps to MP_calcPixelLightTuner and any other value to MP_calcPixelAddReflector.
MP_KernelDriver driverOf(Relief kind)
{
    return kind == Relief::Tuner ? MP_calcPixelLightTuner : MP_calcPixelAddReflector;
}

// In the reference below, a flat picture has zero footprint gradients, so a flatRun result depends
// only on the light, the exponent and the pixel value.
class ColourRelief : public ColourKernelTest
{
protected:
    // A flat 20 x 15 picture through a relief kernel.
    static Image flatRun(Relief kind, const ColourRecord& r, uint16_t red, uint16_t green, uint16_t blue)
    {
        return runKernel(driverOf(kind), r, constantImage(20, 15, red, green, blue), 20, 15);
    }
};

// The 14-bit fixed-point luminance of a pixel.
int64_t fixedSum(const uint16_t* p, const MP_Params& r)
{
    // Each weight is scaled by 16384 and truncated to an int before the products, so the sum is
    // the luminance in 16-bit units times 16384: with weights .25, .5, .25 a grey of 32768 sums to
    // 32768 x 16384 = 2^29. The int64_t products keep three full-range channels from overflowing
    // int.
    return int64_t(p[0]) * int(r.lumr * 16384.0f) + int64_t(p[1]) * int(r.lumg * 16384.0f) +
           int64_t(p[2]) * int(r.lumb * 16384.0f);
}

std::array<double, 3> unitOf(const Image& img, size_t pixel)
{
    // pixel counts pixels, not samples, and each channel is scaled to 0..1 by 65535.
    return {img[pixel * 3] / 65535.0, img[pixel * 3 + 1] / 65535.0, img[pixel * 3 + 2] / 65535.0};
}

// ---- luminance contrast --------------------------------------------------------------

ColourRecord contrastRecord(float strength, float details, float brightness, float mask = 1.0f)
{
    ColourRecord r(4);
    // Slider 0 is the strength, 1 the details and 2 the brightness; the spline on parameter 3 has
    // the same value at all six knots, so the mask is that constant wherever it is sampled.
    r.slider(0, strength).slider(1, details).slider(2, brightness);
    r.spline(3, {{0, mask}, {0.2f, mask}, {0.4f, mask}, {0.6f, mask}, {0.8f, mask}, {1, mask}});
    return r;
}

// The result steps on the unblurred plane ("Details" 0 on a small image).
Image contrastReference(const Image& src, int w, int h, const MP_Params& r, float mask)
{
    const float s = r.p[0][0];
    // Brightness 0..1 becomes b = 2..0 and then the gamma g: brightness 0 gives b = 2 and g = 8,
    // 0.5 gives b = 1 and g = 1, and 1 gives b = 0 and g = 0.1.
    const float b = (1.0f - r.p[2][0]) * 2.0f;
    const float g = b <= 1.0f ? b * 0.9f + 0.1f : b * b * b;
    // d, the square root of the strength, weights the screen blend at the end.
    const float d = std::sqrt(s);
    Image out(src.size());
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        // The 14-bit-scaled sum shifted by 15 is a 15-bit luminance clamped to 0..32767; the grey
        // of 32768 above gives 2^29 >> 15 = 16384.
        const int64_t l15 = std::clamp<int64_t>(fixedSum(&src[i * 3], r) >> 15, 0, 32767);
        // A positive strength inverts the plane: for that grey m = (32767 - 16384) / 32767, about
        // 0.5; with strength 0 m is the luminance itself.
        const float m = float(s > 0 ? 32767 - l15 : l15) / 32767.0f;
        float c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = src[i * 3 + k] / 65535.0f;
        const float lum = r.lumr * c[0] + r.lumg * c[1] + r.lumb * c[2];
        // Overlay of the luminance with m: a multiply below 0.5, a screen above it.
        const float v = lum < 0.5f ? 2 * lum * m : 1 - 2 * (1 - lum) * (1 - m);
        // The gain runs from 1 at strength 0 to v / lum at strength 0.5; the 0.001 keeps black
        // from dividing by zero and the max keeps the gain from going negative for strengths above
        // 0.5.
        const float f = std::max(0.0f, (1 - 2 * s) + 2 * s * v / (lum + 0.001f));
        for (int k = 0; k < 3; ++k) {
            const float c1 = std::clamp(f * c[k], 0.0f, 1.0f);
            // The scaled channel is truncated to a 16-bit step before the gamma, and the mask
            // blends that result with the untouched channel; mask 1 takes only the gamma result.
            const float t = (1 - mask) * c[k] + mask * std::pow(float(int(c1 * 65535.0f)) / 65535.0f, g);
            // Screen of t over the source, weighted by d against the plain source.
            const float o = d * (1 - (1 - t) * (1 - c[k])) + (1 - d) * c[k];
            // Truncation rather than rounding, which is why the tests allow a difference of 1.
            out[i * 3 + k] = uint16_t(int(std::clamp(o, 0.0f, 1.0f) * 65535.0f));
        }
    }
    return out;
}

TEST_F(ColourRelief, ContrastStrengthZeroBlackAndGrey)
{
    const int w = 48, h = 36;
    const Image src = seededImage(w, h, 31);
    // With strength 0 each sample may only come back as the source or one less.
    const Image out = runKernel(MP_calcPixelLuminanceContrast, contrastRecord(0.0f, 0.5f, 0.5f), src, w, h);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(out[i] == src[i] || out[i] + 1 == src[i]) << i;
    // Red, green and blue are equal and wrap at 65536, so every pixel is a grey and (0, 0) is
    // black.
    const Image greys = makeRGB48(w, h, [](int x, int y, int) { return (x * 1400 + y * 900) % 65536; });
    for (float strength : {0.0f, 0.3f, 0.5f, 0.9f}) {
        const Image g = runKernel(MP_calcPixelLuminanceContrast, contrastRecord(strength, 0.3f, 0.3f), greys, w, h);
        // Grey in must stay grey out at every strength, and black must stay black.
        for (size_t i = 0; i < g.size(); i += 3) {
            ASSERT_EQ(g[i], g[i + 1]) << strength;
            ASSERT_EQ(g[i], g[i + 2]) << strength;
            if (greys[i] == 0) {
                ASSERT_EQ(g[i], 0) << strength;
            }
        }
    }
}

TEST_F(ColourRelief, ContrastFollowsItsStepsOnTheUnblurredPlane)
{
    const int w = 40, h = 30;
    const Image src = seededImage(w, h, 32);
    for (float strength : {0.25f, 0.5f, 0.75f})
        for (float brightness : {0.0f, 0.5f, 1.0f})
            for (float mask : {1.0f, 0.6f}) {
                // Details 0 leaves the plane unblurred, so the per-pixel reference applies and
                // must agree within 1 for each strength, brightness and mask mix.
                ColourRecord r = contrastRecord(strength, 0.0f, brightness, mask);
                r.exactWeights();
                const Image out = runKernel(MP_calcPixelLuminanceContrast, r, src, w, h);
                EXPECT_LE(kit::maxDiff(out, contrastReference(src, w, h, *r, mask)), 1)
                    << strength << ", " << brightness << ", " << mask;
            }
}

TEST_F(ColourRelief, ContrastVectorWalkGivesTheScalarSamples)
{
    // 61 columns: groups of eight and a scalar tail in every band.
    const int w = 61, h = 43;
    Image src = seededImage(w, h, 33);
    // The first ten pixels are black and the last ten white, which puts both ends of the range
    // into the first and last groups of the walk.
    std::fill_n(src.begin(), 30, uint16_t(0));
    std::fill_n(src.end() - 30, 30, uint16_t(65535));
    // Strength 1.3 lies beyond 1, which drives the reference gain into its clamp at 0.
    for (float strength : {0.0f, 0.3f, 0.75f, 1.3f})
        for (float brightness : {0.0f, 0.5f, 1.0f}) {
            const ColourRecord r = contrastRecord(strength, 0.1f, brightness, 0.6f);
            // The scalar walk's output is the expectation, and the vector walk must match it
            // exactly, not within 1.
            MP_ColourSetVectorWalk(false);
            const Image scalar = runKernel(MP_calcPixelLuminanceContrast, r, src, w, h);
            MP_ColourSetVectorWalk(true);
            EXPECT_EQ(runKernel(MP_calcPixelLuminanceContrast, r, src, w, h), scalar) << strength << ", " << brightness;
        }
}

TEST_F(ColourRelief, ContrastRightStripeReachesTheLeftEdgeOnlyInPanorama)
{
    const int w = 64, h = 20;
    const Image plain = constantImage(w, h, 20000, 24000, 18000);
    Image striped = plain;
    for (int y = 0; y < h; ++y)
        std::fill_n(&striped[(size_t(y) * w + w - 1) * 3], 3, uint16_t(65000));
    // The first pixel of some row must change with panorama and of no row without it, so the blur
    // reaches across the left edge only when columns wrap.
    for (bool panorama : {false, true}) {
        MP_UI_SetPanoramaMode(panorama);
        const ColourRecord r = contrastRecord(0.6f, 0.5f, 0.5f);
        const Image a = runKernel(MP_calcPixelLuminanceContrast, r, plain, w, h);
        const Image b = runKernel(MP_calcPixelLuminanceContrast, r, striped, w, h);
        bool leftChanged = false;
        for (int y = 0; y < h; ++y)
            leftChanged |= !std::equal(&a[size_t(y) * w * 3], &a[size_t(y) * w * 3] + 3, &b[size_t(y) * w * 3]);
        EXPECT_EQ(leftChanged, panorama);
    }
}

TEST_F(ColourRelief, ContrastDriverContract)
{
    // The separate destination's content is never read: runKernel fills it
    // with a pattern, and the contract compares with the in-place run.
    const ColourRecord r = contrastRecord(0.6f, 0.2f, 0.4f, 0.8f);
    expectDriverContract(MP_calcPixelLuminanceContrast, r, 4, "luminance contrast", 16000, 12.0f, 60.0f);
    expectMaskedOutPixelsKeepTheSource(MP_calcPixelLuminanceContrast, r, 4, "luminance contrast");
    // Panorama stays on for the thread and in-place check so the wrapping path is covered too.
    MP_UI_SetPanoramaMode(1);
    expectThreadAndInPlaceIndependent(MP_calcPixelLuminanceContrast, r, seededImage(50, 40, 3), 50, 40,
                                      "luminance contrast, panorama");
}

// ---- the relief kernels ------------------------------------------------------------------

// A record whose footprint has K rows; lx filled for lxRadius (K when 0).
ColourRecord reliefRecord(Relief kind, int K, int lxRadius = 0)
{
    // Tuner records have three parameters: slider 0 sets the radius from K, slider 1 at 0.5 gives
    // the reference exponent e = 2 x 0.5 + 0.001 = 1.001, and position 2 places the light at (0.4,
    // 0.4).
    if (kind == Relief::Tuner) {
        ColourRecord r(3);
        r.slider(0, (float(K) + 0.5f) / 50.0f).slider(1, 0.5f).position(2, 0.4f, 0.4f);
        return r.footprint(lxRadius ? lxRadius : K);
    }
    // Reflector records have two parameters, the light position and the colour (0.9, 0.9, 0.6),
    // and take their radius from unit_kernel_multiplier instead of a slider.
    ColourRecord r(2);
    r.position(0, 0.25f, 0.25f).colour(1, 0.9f, 0.9f, 0.6f);
    r->unit_kernel_multiplier = (float(K) + 0.5f) / 25.0f;
    // footprint fills the lx table for lxRadius, or for K when that is 0, so a case can give its
    // rows a half-width different from its row count.
    return r.footprint(lxRadius ? lxRadius : K);
}

// The footprint sums of the Part: bounds tested per column, weights from the formula.
Image reliefReference(Relief kind, const Image& src, int w, int h, const MP_Params& r, bool panorama)
{
    // K comes from the kernel's own row count, so the reference uses the same footprint height as
    // the kernel.
    const int K = kind == Relief::Tuner ? MP_lightTunerRows(&r) : MP_addReflectorRows(&r);
    // The weight is odd in its offset and zero at the centre: exp(-a^2 / K^2) over pi K^2, signed
    // by a. With K = 2 and a = 1 it is exp(-0.25) / (4 pi), about 0.062.
    auto weight = [K](int a) {
        return a == 0 ? 0.0f
                      : (a > 0 ? 1.0f : -1.0f) * std::exp(-float(a * a) / float(K * K)) / (3.14159265f * float(K * K));
    };
    std::vector<float> Y(size_t(w) * h);
    for (size_t i = 0; i < Y.size(); ++i)
        Y[i] = float(fixedSum(&src[i * 3], r) >> 14) / 65535.0f;
    const bool tuner = kind == Relief::Tuner;
    // Exponent of the light term: 2 x sharpness + 0.001 for the tuner, always 4.001 for the
    // reflector.
    const float e = tuner ? 2.0f * r.p[1][0] + 0.001f : 4.001f;
    const float px = tuner ? r.p[2][0] : r.p[0][0], py = tuner ? r.p[2][1] : r.p[0][1];
    // The light vector halves each position's offset from the centre, with height 0.1 for the
    // tuner and 0.15 for the reflector; at (0.4, 0.4) the tuner gets Lx = Ly = -0.05 and L =
    // sqrt(0.015), about 0.1225.
    const float Lx = (px - 0.5f) * 0.5f, Ly = (py - 0.5f) * 0.5f, Lz = tuner ? 0.1f : 0.15f;
    const float L = std::sqrt(Lx * Lx + Ly * Ly + Lz * Lz);
    // col starts at the third value of p[1], where the reflector reads its colour; dividing by the
    // strongest channel plus 0.001 gives that channel nearly full weight. The tuner never uses
    // col.
    const float* col = r.p[1] + 2;
    const float strongest = std::max({col[0], col[1], col[2]}) + 0.001f;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t o = size_t(y) * w + x;
            float sx = 0, nx = 0, sy = 0, ny = 0;
            // Rows are clipped at the top and bottom, and each row's half-width is lx at 500 + ky,
            // clamped to 0..500.
            for (int ky = std::max(-K, -y); ky <= std::min(K, h - 1 - y); ++ky) {
                const int lx = std::clamp(int(r.lx[500 + ky]), 0, 500);
                for (int kx = -lx; kx <= lx; ++kx) {
                    // Without panorama, columns beyond the picture are skipped; with it they wrap,
                    // the double modulo sending x + kx = -1 to w - 1.
                    if (!panorama && (x + kx < 0 || x + kx >= w))
                        continue;
                    // Each sample's difference from the centre feeds both gradients, the x one
                    // weighted by the column offset and the y one by the row offset.
                    const float diff = Y[o] - Y[size_t(y + ky) * w + size_t(((x + kx) % w + w) % w)];
                    sx += diff * weight(kx);
                    // nx and ny total the absolute weights so each gradient is a normalised mean;
                    // a gradient whose weights total 0, such as x with a half-width of 0 in every
                    // row, is 0.
                    nx += std::fabs(weight(kx));
                    sy += diff * weight(ky);
                    ny += std::fabs(weight(ky));
                }
            }
            const float gx = nx > 0 ? sx / nx : 0, gy = ny > 0 ? sy / ny : 0;
            for (int c = 0; c < 3; ++c) {
                const float v = src[o * 3 + c];
                float result;
                if (tuner) {
                    // a is the cosine between the normal (gx, gy, 1) and the light; |a| is
                    // quantised to 16 bits, raised to e, scaled by 1 + e/2 and the product capped
                    // at 65535. Flat at (0.4, 0.4): a = 0.1 / 0.1225 = 0.8165.
                    const float a = (gx * Lx + gy * Ly + Lz) / (std::sqrt(gx * gx + gy * gy + 1) * L);
                    const int i = std::min(65535, int(std::fabs(a) * 65535.0f));
                    result = std::min(65535.0f, v * (std::pow(float(i) / 65535.0f, e) * (1 + e / 2)));
                } else {
                    // a is the cosine between the normal (gx, gy, 0.125) and the light, 0.015625
                    // being 0.125 squared; q also scales with the pixel's luminance, so a black
                    // pixel gains nothing, and each channel caps at 1.
                    const float a = (gx * Lx + gy * Ly + 0.125f * Lz) / (std::sqrt(gx * gx + gy * gy + 0.015625f) * L);
                    const float q = std::pow(std::fabs(a), e) * (1 + e / 2) * Y[o] * 0.95f * L;
                    result = std::min(1.0f, v / 65535.0f + q * col[c] / strongest) * 65535.0f;
                }
                // Truncated again, so kernel and reference may differ by 1.
                out[o * 3 + c] = uint16_t(int(result));
            }
        }
    return out;
}

TEST_F(ColourRelief, LightTunerOnFlatAreas)
{
    // A flat picture has zero gradients, so a = Lz / L everywhere and every pixel is scaled by one
    // factor.
    ColourRecord r = reliefRecord(Relief::Tuner, 25);
    // Default light: a = 0.8165, f = 0.8165^1.001 x 1.5005 = 1.2249.
    const Image out = flatRun(Relief::Tuner, r, 32768, 32768, 32768);
    for (uint16_t v : out)
        ASSERT_NEAR(v, 40137, 1);
    // The light straight above: 1 + e/2.
    r.position(2, 0.5f, 0.5f);
    for (uint16_t v : flatRun(Relief::Tuner, r, 20000, 20000, 20000))
        ASSERT_NEAR(v, 20000 * 1.5005, 1);
    // No light sharpness: about 1.0005 at the default light (T almost 1).
    r.position(2, 0.4f, 0.4f).slider(1, 0.0f);
    for (uint16_t v : flatRun(Relief::Tuner, r, 20000, 20000, 20000))
        ASSERT_NEAR(v, 20000 * 1.0003, 3);
    // Black stays black; bright results stop at 65535.
    r.slider(1, 0.5f);
    for (uint16_t v : flatRun(Relief::Tuner, r, 0, 0, 0))
        ASSERT_EQ(v, 0);
    // 60000 x 1.2249 exceeds 65535, so every sample caps.
    for (uint16_t v : flatRun(Relief::Tuner, r, 60000, 60000, 60000))
        ASSERT_EQ(v, 65535);
    // A radius of 0 still has one row above and below.
    r.slider(0, 0.0f);
    EXPECT_EQ(MP_lightTunerRows(r.get()), 1);
}

TEST_F(ColourRelief, ReflectorOnFlatAreas)
{
    // Flat at luminance 0.5: Lx = Ly = -0.125, Lz = 0.15, L = 0.2318 and a = 0.647, so q =
    // 0.647^4.001 x 3.0005 x 0.5 x 0.95 x 0.2318, about 0.0579, times 0.9 / 0.901 for red and
    // green and 0.6 / 0.901 for blue.
    ColourRecord r = reliefRecord(Relief::Reflector, 25);
    r.exactWeights();
    // Default direction and colour on luminance 0.5: +.0578 red and green, +.0385 blue.
    const Image out = flatRun(Relief::Reflector, r, 32768, 32768, 32768);
    const auto c = unitOf(out, 0);
    const double y0 = 32768 / 65535.0;
    EXPECT_NEAR(c[0] - y0, 0.0578, 0.0002);
    EXPECT_NEAR(c[1] - y0, 0.0578, 0.0002);
    EXPECT_NEAR(c[2] - y0, 0.0385, 0.0002);
    // Straight towards the reflector: q = 0.4276 Y0 (times the colour).
    r.position(0, 0.5f, 0.5f).colour(1, 1.0f, 1.0f, 1.0f);
    const auto centre = unitOf(flatRun(Relief::Reflector, r, 20000, 20000, 20000), 0);
    // With the light centred Lx = Ly = 0 and a = 1, so q = 3.0005 x 0.95 x 0.15 x Y = 0.4276 Y,
    // then divided by the strongest channel 1.001.
    const double q = 0.4276 * (20000 / 65535.0) * (1.0 / 1.001);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(centre[k] - 20000 / 65535.0, q, 0.0002);
    // A white reflector adds neutral light to a coloured pixel.
    const Image tinted = flatRun(Relief::Reflector, r, 30000, 20000, 10000);
    // A white colour gives every channel the same weight, and the pixel has one luminance, so each
    // channel gains the same amount.
    EXPECT_EQ(tinted[0] - 30000, tinted[1] - 20000);
    EXPECT_EQ(tinted[1] - 20000, tinted[2] - 10000);
    // Black pixels and a black reflector leave the picture as it is.
    const Image noise = seededImage(30, 20, 40);
    Image dark = noise;
    // Every twentieth pixel is made black; its luminance is 0, so its q is 0 and it must stay
    // black.
    for (size_t i = 0; i < dark.size(); i += 60)
        std::fill_n(&dark[i], 3, uint16_t(0));
    const Image darkOut = runKernel(MP_calcPixelAddReflector, r, dark, 30, 20);
    for (size_t i = 0; i < dark.size(); i += 60)
        ASSERT_TRUE(darkOut[i] == 0 && darkOut[i + 1] == 0 && darkOut[i + 2] == 0) << i;
    // A black colour zeroes q x col in every channel, and the 0.001 in strongest keeps that from
    // dividing by zero.
    r.colour(1, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(runKernel(MP_calcPixelAddReflector, r, noise, 30, 20), noise);
    // Its rows follow the preview: 12 at full size with the usual multiplier.
    r->unit_kernel_multiplier = 0.5f;
    EXPECT_EQ(MP_addReflectorRows(r.get()), 12);
}

TEST_F(ColourRelief, FootprintSumsAgreeWithTheScalarReference)
{
    const int w = 40, h = 30;
    const Image src = seededImage(w, h, 41);
    struct Case
    {
        Relief kind;
        int K, lxRadius;
    };
    // Row counts from 1 to 12, plus two cases whose lx half-width (6 and 8) is wider than their
    // row count.
    const Case cases[] = {{Relief::Tuner, 1, 0},     {Relief::Tuner, 2, 0},     {Relief::Tuner, 5, 0},
                          {Relief::Tuner, 2, 6},     {Relief::Reflector, 1, 0}, {Relief::Reflector, 2, 0},
                          {Relief::Reflector, 5, 0}, {Relief::Reflector, 12, 0}, {Relief::Reflector, 3, 8}};
    for (const Case& k : cases)
        for (bool panorama : {false, true}) {
            MP_UI_SetPanoramaMode(panorama);
            const ColourRecord r = reliefRecord(k.kind, k.K, k.lxRadius);
            const Image out = runKernel(driverOf(k.kind), r, src, w, h);
            EXPECT_LE(kit::maxDiff(out, reliefReference(k.kind, src, w, h, *r, panorama)), 1)
                << (k.kind == Relief::Tuner ? "tuner" : "reflector") << " K " << k.K << ", lx for " << k.lxRadius
                << (panorama ? ", panorama" : "");
        }
}

TEST_F(ColourRelief, RowsAreClippedAndColumnsWrapInPanorama)
{
    const int w = 24, h = 8;
    const Image base = seededImage(w, h, 42);
    Image bottom = base, right = base;
    // With K = 2 and 8 rows, the top row's footprint reaches row 2 at most, so a white bottom row
    // must leave it unchanged with or without panorama.
    std::fill_n(&bottom[size_t(h - 1) * w * 3], w * 3, uint16_t(65535));
    for (int y = 0; y < h; ++y)
        std::fill_n(&right[(size_t(y) * w + w - 1) * 3], 3, uint16_t(65535));
    for (Relief kind : {Relief::Tuner, Relief::Reflector})
        for (bool panorama : {false, true}) {
            MP_UI_SetPanoramaMode(panorama);
            const ColourRecord r = reliefRecord(kind, 2);
            const Image a = runKernel(driverOf(kind), r, base, w, h);
            const Image b = runKernel(driverOf(kind), r, bottom, w, h);
            EXPECT_TRUE(std::equal(a.begin(), a.begin() + w * 3, b.begin())) << "top row, panorama " << panorama;
            const Image c = runKernel(driverOf(kind), r, right, w, h);
            bool firstColumnChanged = false;
            for (int y = 0; y < h; ++y)
                firstColumnChanged |= !std::equal(&a[size_t(y) * w * 3], &a[size_t(y) * w * 3] + 3, &c[size_t(y) * w * 3]);
            // The white rightmost column reaches the first column only through panorama's column
            // wrap.
            EXPECT_EQ(firstColumnChanged, panorama);
        }
}

TEST_F(ColourRelief, LightAboveABrightDiscGivesASymmetricResult)
{
    const int w = 41, h = 31, cx = 20, cy = 15;
    const Image disc = makeRGB48(w, h, [](int x, int y, int) {
        const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        // A bright disc of radius 6, a ring out to radius 8 and a dark surround, all symmetric
        // about (cx, cy).
        return d2 <= 36 ? 60000 : (d2 <= 64 ? 35000 : 12000);
    });
    for (Relief kind : {Relief::Tuner, Relief::Reflector}) {
        ColourRecord r = reliefRecord(kind, 3);
        // With the light straight above, Lx = Ly = 0 and the result depends only on the gradient's
        // length, so point and mirror images about the centre must agree within 1 over the 25 x 25
        // square.
        r.position(kind == Relief::Tuner ? 2 : 0, 0.5f, 0.5f).exactWeights();
        const Image out = runKernel(driverOf(kind), r, disc, w, h);
        // The disc must change something, or the symmetry check would hold trivially.
        EXPECT_NE(out, disc);
        int worst = 0;
        for (int y = cy - 12; y <= cy + 12; ++y)
            for (int x = cx - 12; x <= cx + 12; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int v = out[(size_t(y) * w + x) * 3 + c];
                    worst = std::max(worst, std::abs(v - out[(size_t(2 * cy - y) * w + 2 * cx - x) * 3 + c]));
                    worst = std::max(worst, std::abs(v - out[(size_t(y) * w + 2 * cx - x) * 3 + c]));
                    worst = std::max(worst, std::abs(v - out[(size_t(2 * cy - y) * w + x) * 3 + c]));
                }
        EXPECT_LE(worst, 1);
    }
}

TEST_F(ColourRelief, RadiiBeyondTheSlidersStayInsideTheTables)
{
    const int w = 30, h = 20;
    const Image src = seededImage(w, h, 43);
    ColourRecord tuner = reliefRecord(Relief::Tuner, 5);
    tuner.slider(0, 40.0f).footprint(500);
    // A slider of 40 and a multiplier of 40 lie far beyond the usual range; the row count must
    // stop at 499 and the footprint at 500.
    EXPECT_EQ(MP_lightTunerRows(tuner.get()), 499);
    ColourRecord reflector = reliefRecord(Relief::Reflector, 5);
    reflector->unit_kernel_multiplier = 40.0f;
    reflector.footprint(500);
    EXPECT_EQ(MP_addReflectorRows(reflector.get()), 499);
    // A record whose lx claims more than the tables hold.
    for (int d = -500; d <= 500; ++d)
        reflector->lx[500 + d] = 30000;
    // The reference clamps every half-width to 500, and each kernel must match it within 1.
    for (const auto& [kind, r] : {std::pair{Relief::Tuner, tuner}, std::pair{Relief::Reflector, reflector}}) {
        const Image out = runKernel(driverOf(kind), r, src, w, h);
        EXPECT_LE(kit::maxDiff(out, reliefReference(kind, src, w, h, *r, false)), 1);
    }
}

TEST_F(ColourRelief, DriverContracts)
{
    for (Relief kind : {Relief::Tuner, Relief::Reflector}) {
        const ColourRecord r = reliefRecord(kind, 3);
        // layer matches the parameter count each record is built with: 3 for the tuner, 2 for the
        // reflector.
        const int layer = kind == Relief::Tuner ? 3 : 2;
        const char* what = kind == Relief::Tuner ? "light tuner" : "reflector";
        // 32000 bytes: the float plane of 100 x 80 pixels.
        expectDriverContract(driverOf(kind), r, layer, what, 32000, 12.0f, 60.0f);
        expectMaskedOutPixelsKeepTheSource(driverOf(kind), r, layer, what);
        MP_UI_SetPanoramaMode(1);
        expectThreadAndInPlaceIndependent(driverOf(kind), r, seededImage(50, 40, 4), 50, 40, what);
        // Panorama goes back off so the next kind's contract checks run without it.
        MP_UI_SetPanoramaMode(0);
    }
}

TEST(ColourReliefCatalogue, NoLongerStandIns)
{
    for (const char* name : {"MP_calcPixelLuminanceContrast", "MP_calcPixelLightTuner", "MP_calcPixelAddReflector"})
        EXPECT_FALSE(MP_IsKernelStandIn(name)) << name;
}

} // namespace

} // namespace colour_relief_test
