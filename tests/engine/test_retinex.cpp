// The retinex kernels: scale table, recursive Gaussian, stretch bounds,
// mixing limits, thread-count and in-place independence.
#include "ToneMapTestSupport.h"

#include "engine/catalogue/MP_Dispatcher.h"

#include <cmath>

namespace retinex_test {

namespace {
std::unique_ptr<MP_Params> retinexRecord(float quality = 0.5f, float intensity = 0.35f, float light = 0.5f,
                                         float mask = 1.0f)
{
    // The first argument to toneMapRecord is overwritten at once by the quality value in p[0][0].
    auto p = toneMapRecord(0.0f, intensity, light, mask);
    p->p[0][0] = quality;
    return p;
}

Image16 run(const char* name, const Image16& src, int w, int h, const MP_Params& p, bool inPlace = false)
{
    // In place, the copy of src is both input and output. Otherwise the 0x5a5a fill exposes any
    // sample the kernel leaves unwritten.
    Image16 out = inPlace ? src : Image16(src.size(), 0x5a5a);
    EXPECT_EQ(MP_CalcKernelByName(name, w, h, inPlace ? out.data() : src.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f),
              MP_SUCCESS)
        << name;
    return out;
}

// Most tests run both the per-channel and the luminance variant.
const char* const retinexNames[] = {"MP_calcPixelRetinex", "MP_calcPixelLumRetinex"};
} // namespace

using Retinex = EngineTest;

TEST_F(Retinex, QualityGivesOneThreeOrFiveScales)
{
    struct Case
    {
        float quality;
        int scales;
    };
    for (const Case c : {Case{0.0f, 1}, Case{0.5f, 3}, Case{1.0f, 5}}) {
        const auto p = retinexRecord(c.quality);
        // The scale count must not depend on the variant: false selects the per-channel settings
        // and true the luminance ones.
        EXPECT_EQ(MP_retinexSettings(p.get(), false).scales, c.scales);
        EXPECT_EQ(MP_retinexSettings(p.get(), true).scales, c.scales);
    }
    float sigma[5];
    // The call returns how many sigmas it wrote. For a 5000 x 300 image with three scales they run
    // from 2 to 127, and the narrowest is 2 in every case shown.
    ASSERT_EQ(MP_calcRetinexScales(5000, 300, 3, sigma), 3);
    EXPECT_FLOAT_EQ(sigma[0], 2.0f);
    EXPECT_FLOAT_EQ(sigma[1], 33.25f);
    EXPECT_FLOAT_EQ(sigma[2], 127.0f);
    ASSERT_EQ(MP_calcRetinexScales(300, 7000, 1, sigma), 1);
    EXPECT_FLOAT_EQ(sigma[0], 2.0f);
    // Under 400 pixels the scale base is 20: the widest of five scales is 12.
    ASSERT_EQ(MP_calcRetinexScales(399, 120, 5, sigma), 5);
    EXPECT_FLOAT_EQ(sigma[4], 12.0f);
    // A 40 x 20 image gets the same widest sigma, 12, as 399 x 120, so below the 400-pixel limit
    // the image size no longer changes the table.
    ASSERT_EQ(MP_calcRetinexScales(40, 20, 5, sigma), 5);
    EXPECT_FLOAT_EQ(sigma[4], 12.0f);
}

TEST_F(Retinex, StretchBoundsOfTheDefaults)
{
    const auto p = retinexRecord();
    const MP_RetinexSettings r = MP_retinexSettings(p.get(), false);
    // Both variants centre their stretch range on 20. The luminance range is wider: 14.25 against
    // 10.5.
    EXPECT_FLOAT_EQ(r.stretchLow, 14.75f);
    EXPECT_FLOAT_EQ(r.stretchHigh, 25.25f);
    const MP_RetinexSettings l = MP_retinexSettings(p.get(), true);
    EXPECT_FLOAT_EQ(l.stretchLow, 12.875f);
    EXPECT_FLOAT_EQ(l.stretchHigh, 27.125f);
    EXPECT_NEAR(l.mixStrength, std::pow(0.35, 0.8), 1e-6);
}

// The filter runs in double precision: a constant line stays constant within
// a thousandth of a unit even at the widest scale.
TEST_F(Retinex, RecursiveFilterKeepsAConstantLineConstant)
{
    for (const double sigma : {2.0, 33.25, 127.0}) {
        const MP_GaussCoefs c = MP_calcGaussCoefs(sigma);
        std::vector<float> line(5000, 257.0f);
        // The filter needs two double work buffers, each three elements longer than the line.
        std::vector<double> w1(line.size() + 3), w2(line.size() + 3);
        MP_RecursiveGaussLineStrided(line.data(), int(line.size()), 1, c, w1.data(), w2.data());
        for (float v : line)
            ASSERT_NEAR(v, 257.0f, 1e-3) << sigma;
    }
    // A strided line (a column) filters the same way.
    const MP_GaussCoefs c = MP_calcGaussCoefs(5.0);
    // b holds the same values as a at a stride of 3, with -1 in the gaps. The results must match
    // exactly, and the gaps must stay untouched.
    std::vector<float> a(100), b(300, -1.0f);
    for (int i = 0; i < 100; ++i)
        a[size_t(i)] = b[size_t(i) * 3] = float((i * 37) % 101);
    std::vector<double> w1(103), w2(103);
    MP_RecursiveGaussLineStrided(a.data(), 100, 1, c, w1.data(), w2.data());
    MP_RecursiveGaussLineStrided(b.data(), 100, 3, c, w1.data(), w2.data());
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a[size_t(i)], b[size_t(i) * 3]);
        ASSERT_EQ(b[size_t(i) * 3 + 1], -1.0f);
    }
}

TEST_F(Retinex, IntensityOrMaskZeroReturnsTheSource)
{
    constexpr int W = 50, H = 40;
    const Image16 src = randomImage(W, H, 21);
    for (const char* name : retinexNames) {
        // Intensity 0, mask 0 or opacity 0 in p[6][1] must each return the source exactly. The
        // default record must change the image, so that the equality checks are not trivially
        // true.
        EXPECT_EQ(run(name, src, W, H, *retinexRecord(0.5f, 0.0f)), src) << name;
        EXPECT_EQ(run(name, src, W, H, *retinexRecord(0.5f, 0.8f, 0.5f, 0.0f)), src) << name;
        auto p = retinexRecord(0.5f, 0.8f);
        p->p[6][1] = 0.0f;
        EXPECT_EQ(run(name, src, W, H, *p), src) << name;
        EXPECT_NE(run(name, src, W, H, *retinexRecord()), src) << name;
    }
}

TEST_F(Retinex, FlatImageGivesTheStretchedRetinexValue)
{
    // On a flat channel value v every blur returns v/256 + 1, so the colour
    // restoration is (ln(128 (v + 1)) - ln(3v + 3)) (ln(v + 1) - ln(v/256 + 1)).
    constexpr int W = 40, H = 30;
    // For v = 20000 the formula gives about 3.75 x 5.53, which is roughly 20.8, before the stretch
    // maps it onto 0..65535.
    const int v = 20000;
    const Image16 src(size_t(W) * H * 3, uint16_t(v));
    const auto p = retinexRecord(0.5f, 1.0f, 0.5f, 1.0f);
    const Image16 out = run("MP_calcPixelRetinex", src, W, H, *p);
    const double x = (std::log(128.0 * (v + 1)) - std::log(3.0 * v + 3)) * (std::log(v + 1.0) - std::log(v / 256.0 + 1));
    const MP_RetinexSettings r = MP_retinexSettings(p.get(), false);
    // The expected output is floored after clamping, and the kernel's result may differ from it by
    // up to two units.
    const double want = std::floor(std::clamp((x - r.stretchLow) * 65535.0 / (r.stretchHigh - r.stretchLow), 0.0, 65535.0));
    for (uint16_t o : out)
        ASSERT_LE(std::abs(double(o) - want), 2.0);
}

TEST_F(Retinex, ThreadCountsAndInPlaceGiveIdenticalImages)
{
    constexpr int W = 70, H = 45;
    const Image16 src = sceneImage(W, H);
    for (const char* name : retinexNames)
        for (const float opacity : {100.0f, 60.0f}) {
            // Quality 1 gives five scales, the most blur work, and it is tested at full and at
            // partial opacity.
            auto p = retinexRecord(1.0f, 0.7f);
            p->p[6][1] = opacity;
            // The single-thread run is the reference. The 3- and 16-thread runs, separate and in
            // place, must reproduce it bit for bit.
            restartEngine(1);
            const Image16 one = run(name, src, W, H, *p);
            for (const int threads : {3, 16}) {
                restartEngine(threads);
                ASSERT_EQ(run(name, src, W, H, *p), one) << name << " threads " << threads;
                ASSERT_EQ(run(name, src, W, H, *p, true), one) << name << " in place";
            }
        }
}

TEST_F(Retinex, AreaMaskOpacityZeroKeepsTheExactSourcePixel)
{
    constexpr int W = 60, H = 40;
    const Image16 src = randomImage(W, H, 13);
    for (const char* name : retinexNames) {
        auto p = retinexRecord(0.5f, 0.9f);
        const float set[8] = {1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        // The eight values in p[7] describe the area mask, and geometry_needed switches it on. The
        // test relies only on both image corners lying outside the shape.
        std::copy(set, set + 8, p->p[7]);
        p->geometry_needed = 1;
        const Image16 out = run(name, src, W, H, *p);
        // The corners lie outside the shape.
        for (const size_t i : {size_t(0), (size_t(H) * W - 1) * 3})
            EXPECT_TRUE(std::equal(&src[i], &src[i] + 3, &out[i])) << name;
        // Guards against a mask that covers nothing, which would pass the corner checks trivially.
        EXPECT_NE(out, src) << name;
    }
}

} // namespace retinex_test
