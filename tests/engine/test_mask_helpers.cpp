#include "BlurReference.h"
#include "EngineFixture.h"

#include "engine/steps/MP_BoxBlur.h"
#include "engine/kernels/mask/MP_MaskHelpers.h"

#include <cmath>
#include <cstring>

namespace {
using Plane = std::vector<uint16_t>;

class MaskHelpers : public EngineTest
{};

MP_Params lumParams()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.3333f;
    p.lumg = 0.3334f;
    p.lumb = 0.3333f;
    return p;
}
} // namespace

TEST_F(MaskHelpers, BandRuleLimitsBandsOnSmallImages)
{
    struct Case { int n; int64_t pixels; int expected; };
    const Case cases[] = {{64, 100000, 8}, {10, 300000, 10}, {13, 300000, 12}, {20, 900000, 16},
                          {40, 1200000, 32}, {40, 2000000, 40}, {4, 1000, 4}, {0, 1000, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(MP_MaskBandCount(c.n, c.pixels), c.expected) << c.n << " " << c.pixels;
}

TEST_F(MaskHelpers, NormalizeStretchesOntoTheFourteenBitRamp)
{
    Plane mask = {1000, 2000, 3000, 1500, 2500, 1000};
    const MP_Params p = lumParams();
    MP_MT_NormalizeMask(mask.data(), 3, 2, &p);
    EXPECT_EQ(mask, (Plane{0, (1000 * 16383 / 2000) * 4, 65532, (500 * 16383 / 2000) * 4, (1500 * 16383 / 2000) * 4, 0}));
    Plane flat(12, 777);
    MP_MT_NormalizeMask(flat.data(), 4, 3, &p);
    EXPECT_EQ(flat, Plane(12, 777));
    // the same for any thread count
    const Plane img = randomPixels(41 * 33, 4, 100, 60000);
    setThreads(1);
    Plane a = img;
    MP_MT_NormalizeMask(a.data(), 41, 33, &p);
    setThreads(64);
    Plane b = img;
    MP_MT_NormalizeMask(b.data(), 41, 33, &p);
    EXPECT_EQ(a, b);
    EXPECT_EQ(*std::min_element(a.begin(), a.end()), 0);
    EXPECT_EQ(*std::max_element(a.begin(), a.end()), 65532);
}

TEST_F(MaskHelpers, BlurMaskToSplitsTheTruncatedRadius)
{
    const int w = 19, h = 13;
    const Plane img = randomPixels(size_t(w) * h, 6);
    Plane tmp(img.size());
    struct Case { float radius; std::vector<int> radii; };
    const Case cases[] = {{0.5f, {}}, {NAN, {}}, {1.0f, {1}}, {1.5f, {}}, {2.0f, {1, 1}}, {7.9f, {3, 3}}};
    for (const Case& c : cases) {
        Plane mask = img;
        MP_BlurMaskTo(mask.data(), w, h, c.radius, tmp.data());
        EXPECT_EQ(mask, referenceBlur(img, w, h, 1, c.radii)) << c.radius;
    }
    // Panorama mode wraps round and spreads trunc(radius) + 1 over the passes.
    MP_UI_SetPanoramaMode(1);
    Plane mask = img;
    MP_BlurMaskTo(mask.data(), w, h, 1.5f, tmp.data());
    EXPECT_EQ(mask, referenceBlur(img, w, h, 1, {1}, true));
    mask = img;
    MP_BlurMaskTo(mask.data(), w, h, 5.0f, tmp.data());
    EXPECT_EQ(mask, referenceBlur(img, w, h, 1, {3, 2}, true));
    MP_UI_SetPanoramaMode(0);
}

// A constant plane has no variance: every pixel gets the curve entry at
// trunc(eps x 2^19).
TEST_F(MaskHelpers, DetailMaskOfAConstantPlane)
{
    const int w = 9, h = 6;
    const Plane plane(size_t(w) * h, 20000);
    for (float s : {0.5f, 0.0f, 1.0f}) {
        Plane out(plane.size(), 1);
        MP_MT_CalcDetailMask(s, 0.0f, 1.0f, 1, 8, w, h, plane.data(), out.data(), nullptr);
        const float eps = ((1.0f - s) * 0.99f + 0.01f) * 1e-4f;
        const int index = int(eps * 524288.0f);
        EXPECT_LE(index, 52);
        const float e = 0.8f - 0.799f * std::pow(0.99f * s, 0.5f);
        const uint16_t expected = uint16_t(std::pow(float(index) * (1.0f / 524288.0f), e) * 65535.0f);
        EXPECT_EQ(out, Plane(plane.size(), expected)) << s;
        // inverted by a negative sign
        MP_MT_CalcDetailMask(s, 0.0f, -1.0f, 0, 8, w, h, plane.data(), out.data(), nullptr);
        EXPECT_EQ(out, Plane(plane.size(), uint16_t(65535 - expected))) << s;
    }
    Plane untouched(4, 3);
    MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, 8, 2, 2, nullptr, untouched.data(), nullptr);
    EXPECT_EQ(untouched, Plane(4, 3));
}

TEST_F(MaskHelpers, DetailMaskRisesWithDetailAndIsThreadIndependent)
{
    const int w = 48, h = 31;
    Plane plane(size_t(w) * h, 30000);
    for (int y = 10; y < 20; ++y)
        for (int x = 20; x < 30; ++x)
            plane[size_t(y) * w + x] = uint16_t(((x + y) % 2) * 60000);
    setThreads(1);
    Plane one(plane.size());
    MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, 1, w, h, plane.data(), one.data(), nullptr);
    EXPECT_GT(one[size_t(15) * w + 25], one[size_t(2) * w + 2]);
    setThreads(8);
    Plane eight(plane.size());
    MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, 16, w, h, plane.data(), eight.data(), nullptr);
    EXPECT_EQ(one, eight);
    // A positive amount opens bright areas on top of the detail value.
    Plane bright(size_t(w) * h, 60000), opened(bright.size()), plain(bright.size());
    MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, 8, w, h, bright.data(), plain.data(), nullptr);
    MP_MT_CalcDetailMask(0.5f, 0.5f, 1.0f, 1, 8, w, h, bright.data(), opened.data(), nullptr);
    EXPECT_EQ(opened[0], std::min(65535, plain[0] + int(float(2 * (60000 - 32768)) * 0.5f)));
}

TEST_F(MaskHelpers, MaskPlaneIsTheLuminanceWithoutAColorMap)
{
    const int w = 5, h = 3;
    const Plane img = randomPixels(size_t(w) * h * 3, 8);
    const MP_Params p = lumParams();
    Plane out(size_t(w) * h);
    MP_UI_SetOptionBits(0x100);
    MP_MT_CalcMaskPlane(img.data(), nullptr, out.data(), w, h, &p);
    for (size_t i = 0; i < out.size(); ++i) {
        const int sum = img[i * 3] * 5460 + img[i * 3 + 1] * 5462 + img[i * 3 + 2] * 5460;
        EXPECT_EQ(out[i], uint16_t(sum >> 14));
    }
    const Plane map(img.size(), 10922);
    MP_MT_CalcMaskPlane(img.data(), map.data(), out.data(), w, h, &p);
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i], uint16_t((img[i * 3] * 10922 + img[i * 3 + 1] * 10922 + img[i * 3 + 2] * 10922) >> 15));
}
