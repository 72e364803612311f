/*
 * Tests the mask helper stages one at a time against formulas or scalar references: the band rule,
 * normalisation onto a 14-bit ramp scaled by 4, the split box blur, the detail mask with its
 * cached curve, the luminance plane and term, the overlay, the block mask, intersection, and the 3
 * × 3 median and dark-mean filters. Every test runs on the EngineTest fixture, and several compare
 * bytes across thread counts set by setThreads. The failure cases cover zero sizes, null pointers
 * and an address-space limit that makes the scratch allocation fail.
 */
#include "BlurReference.h"
#include "EngineFixture.h"

#include "engine/steps/MP_BoxBlur.h"
#include "engine/kernels/mask/MP_MaskBlend.h"
#include "engine/kernels/mask/MP_MaskHelpers.h"

#include "AddressSpaceLimit.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Types.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {
using Plane = std::vector<uint16_t>;

// Adds nothing to EngineTest; it only gives these tests their own suite name.
class MaskHelpers : public EngineTest
{};

// The whole record is zeroed, so every field other than the three luminance weights is 0; the
// weights add up to 1.0.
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
    // The expected counts show the requested n is capped by a limit that grows with the pixel
    // count (8 at 100000 pixels, 12 at 300000, 16 at 900000, 32 at 1200000, at least 40 at
    // 2000000). A request under the cap is kept, and 0 still gives one band.
    struct Case { int n; int64_t pixels; int expected; };
    const Case cases[] = {{64, 100000, 8}, {10, 300000, 10}, {13, 300000, 12}, {20, 900000, 16},
                          {40, 1200000, 32}, {40, 2000000, 40}, {4, 1000, 4}, {0, 1000, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(MP_MaskBandCount(c.n, c.pixels), c.expected) << c.n << " " << c.pixels;
}

TEST_F(MaskHelpers, NormalizeStretchesOntoTheFourteenBitRamp)
{
    // The minimum 1000 maps to 0 and the maximum 3000 to 16383 × 4 = 65532. For example, 2000
    // gives 1000 × 16383 / 2000 = 8191 in integers, and 8191 × 4 = 32764.
    Plane mask = {1000, 2000, 3000, 1500, 2500, 1000};
    const MP_Params p = lumParams();
    MP_MT_NormalizeMask(mask.data(), 3, 2, &p);
    EXPECT_EQ(mask, (Plane{0, (1000 * 16383 / 2000) * 4, 65532, (500 * 16383 / 2000) * 4, (1500 * 16383 / 2000) * 4, 0}));
    // A flat plane has no range to stretch, so it must come back exactly as it was.
    Plane flat(12, 777);
    MP_MT_NormalizeMask(flat.data(), 4, 3, &p);
    EXPECT_EQ(flat, Plane(12, 777));
    // the same for any thread count
    const Plane img = randomPixels(41 * 33, 4, 100, 60000);
    // The plane is odd-sized and runs on 1 and then 64 threads. The minimum and maximum must be
    // found over the whole plane either way, so both runs agree and reach 0 and 65532.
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

TEST_F(MaskHelpers, NormalizeMaskHoldsForNarrowAndFullRanges)
{
    const MP_Params p = lumParams();
    // Ranges of 1, 2 and 65535: the table entries of a narrow range are far
    // beyond an int before they are limited (the sanitizer build reports an
    // overflow there).
    struct Case { int lo, hi; };
    const Case cases[] = {{0, 1}, {40000, 40001}, {65534, 65535}, {100, 102}, {0, 65535}};
    for (const Case& c : cases) {
        Plane mask;
        for (int v = c.lo; v <= c.hi; ++v)
            mask.push_back(uint16_t(v));
        // The maximum is pushed a second time, so the plane holds a duplicate top value and its
        // last element must come out as 65532.
        mask.push_back(uint16_t(c.hi));
        Plane expected;
        for (uint16_t v : mask)
            expected.push_back(uint16_t(std::clamp<int64_t>(int64_t(v - c.lo) * 16383 / (c.hi - c.lo) * 4, 0, 65535)));
        // Each case is normalised as a single row: the width is the element count and the height
        // is 1.
        MP_MT_NormalizeMask(mask.data(), int(mask.size()), 1, &p);
        EXPECT_EQ(mask, expected) << c.lo << ".." << c.hi;
        EXPECT_EQ(mask.front(), 0) << c.lo << ".." << c.hi;
        EXPECT_EQ(mask.back(), 65532) << c.lo << ".." << c.hi;
    }
}

TEST_F(MaskHelpers, BlurMaskToSplitsTheTruncatedRadius)
{
    const int w = 19, h = 13;
    const Plane img = randomPixels(size_t(w) * h, 6);
    // Scratch plane of the same size as the mask, handed to the blur as its working area.
    Plane tmp(img.size());
    struct Case { float radius; std::vector<int> radii; };
    // Each radius is compared with a reference box blur using the listed pass radii. An empty list
    // means no pass, as for 0.5 and NaN.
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
    // Since eps is at most 1e-4, the index stays at or below 1e-4 × 524288 ≈ 52.4. Here s = 0
    // gives index 52, s = 0.5 gives 26 (eps = 0.505e-4), and s = 1 gives 0.
    for (float s : {0.5f, 0.0f, 1.0f}) {
        Plane out(plane.size(), 1);
        // Amount 0, sign +1 and rebuild flag 1, so the curve is built for this s; the stage runs
        // with a null params record.
        MP_MT_CalcDetailMask(s, 0.0f, 1.0f, 1, 8, w, h, plane.data(), out.data(), nullptr);
        const float eps = ((1.0f - s) * 0.99f + 0.01f) * 1e-4f;
        const int index = int(eps * 524288.0f);
        EXPECT_LE(index, 52);
        // The curve exponent is 0.8 at s = 0 and falls as s grows, down to 0.8 − 0.799 × √0.99 ≈
        // 0.005 at s = 1.
        const float e = 0.8f - 0.799f * std::pow(0.99f * s, 0.5f);
        const uint16_t expected = uint16_t(std::pow(float(index) * (1.0f / 524288.0f), e) * 65535.0f);
        EXPECT_EQ(out, Plane(plane.size(), expected)) << s;
        // inverted by a negative sign
        MP_MT_CalcDetailMask(s, 0.0f, -1.0f, 0, 8, w, h, plane.data(), out.data(), nullptr);
        EXPECT_EQ(out, Plane(plane.size(), uint16_t(65535 - expected))) << s;
    }
    // A null input plane must leave the output as it was.
    Plane untouched(4, 3);
    MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, 8, 2, 2, nullptr, untouched.data(), nullptr);
    EXPECT_EQ(untouched, Plane(4, 3));
}

TEST_F(MaskHelpers, DetailMaskRisesWithDetailAndIsThreadIndependent)
{
    const int w = 48, h = 31;
    Plane plane(size_t(w) * h, 30000);
    // A 10 × 10 checkerboard of 0 and 60000 sits inside a flat 30000 plane. Its pixel (25, 15)
    // must score higher than the flat pixel (2, 2).
    for (int y = 10; y < 20; ++y)
        for (int x = 20; x < 30; ++x)
            plane[size_t(y) * w + x] = uint16_t(((x + y) % 2) * 60000);
    setThreads(1);
    Plane one(plane.size());
    MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, 1, w, h, plane.data(), one.data(), nullptr);
    EXPECT_GT(one[size_t(15) * w + 25], one[size_t(2) * w + 2]);
    // Eight threads and a different fifth argument (16 against 1) must still give identical bytes.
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
        // The float weights 0.3333, 0.3334 and 0.3333 appear truncated to 1/16384 steps as 5460,
        // 5462 and 5460, and the sum is shifted down by 14 bits. For example, a grey 16384 gives
        // 16382.
        const int sum = img[i * 3] * 5460 + img[i * 3 + 1] * 5462 + img[i * 3 + 2] * 5460;
        EXPECT_EQ(out[i], uint16_t(sum >> 14));
    }
    // With a colour map, the map supplies three weights per pixel on a 15-bit scale. At 10922 each
    // they add up to 32766, just under one.
    const Plane map(img.size(), 10922);
    MP_MT_CalcMaskPlane(img.data(), map.data(), out.data(), w, h, &p);
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i], uint16_t((img[i * 3] * 10922 + img[i * 3 + 1] * 10922 + img[i * 3 + 2] * 10922) >> 15));
}

// A scalar detail mask in the stage's own arithmetic: interior columns see
// the rows above the first and below the last as repeats, border columns only
// the neighbours that exist.
// The curve may have been built for another strength (curveStrength).
static Plane referenceDetail(const Plane& plane, int w, int h, float s, float curveStrength)
{
    // eps puts a floor under every detail value and follows s, while the exponent e follows
    // curveStrength; this lets a curve left over from another strength be modelled.
    const float eps = ((1.0f - s) * 0.99f + 0.01f) * 1e-4f;
    const float e = 0.8f - 0.799f * std::pow(0.99f * curveStrength, 0.5f);
    // Binomial 3 × 3 weights summing to 16, used for the variance only; the mean is unweighted.
    static const int wt[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
    auto at = [&](int x, int y) { return int(plane[size_t(y) * w + x]); };
    Plane out(plane.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float val;
            // For an interior column, rows beyond the plane are clamped to the edge row, so the
            // window always holds nine values.
            if (x > 0 && x < w - 1) {
                int v[3][3];
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        sum += v[dy + 1][dx + 1] = at(x + dx, std::clamp(y + dy, 0, h - 1));
                // 0.11111111f is 1/9, and 1.4552359e-11 is 1/(65535² × 16). Together they put the
                // weighted squared deviation in unit range and divide it by the weight sum 16.
                const float mean = float(sum) * 0.11111111f;
                auto sq = [mean](int a) { return (mean - float(a)) * (mean - float(a)); };
                // The nine terms are added in a fixed order written out by hand, because the order
                // of float additions can change the last bit.
                const float var = sq(v[0][0]) + 2.0f * sq(v[0][1]) + sq(v[0][2]) + 2.0f * sq(v[1][0])
                                + 4.0f * sq(v[1][1]) + 2.0f * sq(v[1][2]) + sq(v[2][0]) + 2.0f * sq(v[2][1])
                                + sq(v[2][2]);
                val = var * ((1.0f - eps) * 1.4552359e-11f) + eps;
            } else {
                // For a border column, only neighbours inside the plane count, each with its
                // binomial weight, and the mean is taken over those present.
                std::vector<std::pair<int, int>> present; // value, weight
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (y + dy >= 0 && y + dy < h && x + dx >= 0 && x + dx < w) {
                            present.emplace_back(at(x + dx, y + dy), wt[dy + 1][dx + 1]);
                            sum += at(x + dx, y + dy);
                        }
                const float mean = float(sum) / float(present.size());
                float var = 0.0f;
                int weights = 0;
                for (auto [v, k] : present) {
                    var += float(k) * (mean - float(v)) * (mean - float(v));
                    weights += k;
                }
                // Same scaling as the interior branch, written as 1/65535 twice, but divided by
                // the weights actually present. For example, the corner of a plane larger than one
                // pixel has four neighbours weighing 4 + 2 + 2 + 1 = 9.
                val = var * 1.5259022e-05f * 1.5259022e-05f / float(weights) * (1.0f - eps) + eps;
            }
            // The value indexes a curve of 2^19 = 524288 entries; masking with 0x7FFFF keeps only
            // the low 19 bits.
            const int index = int(val * 524288.0f) & 0x7FFFF;
            // The curve entry is index / 2^19 raised to e, scaled to 16 bits and capped at 65535.
            out[size_t(y) * w + x] = uint16_t(std::min(std::pow(float(index) * (1.0f / 524288.0f), e) * 65535.0f, 65535.0f));
        }
    return out;
}

TEST_F(MaskHelpers, DetailMaskOfOnePixelWideOrHighPlanesReadsOnlyExistingNeighbours)
{
    struct Case { int w, h; };
    // At width 1 every pixel takes the border branch. At height 1 the interior pixels see their
    // own row three times.
    for (const Case c : {Case{1, 5}, Case{5, 1}, Case{7, 6}}) {
        const Plane plane = randomPixels(size_t(c.w) * c.h, 21, 0, 65535);
        Plane out(plane.size());
        MP_MT_CalcDetailMask(0.3f, 0.0f, 1.0f, 1, 8, c.w, c.h, plane.data(), out.data(), nullptr);
        EXPECT_EQ(out, referenceDetail(plane, c.w, c.h, 0.3f, 0.3f)) << c.w << " x " << c.h;
    }
}

TEST_F(MaskHelpers, DetailCurveIsRebuiltOnlyForANewStrength)
{
    const int w = 16, h = 12;
    const Plane plane = randomPixels(size_t(w) * h, 5);
    auto detail = [&](float s, int rebuild) {
        Plane out(plane.size());
        MP_MT_CalcDetailMask(s, 0.0f, 1.0f, rebuild, 8, w, h, plane.data(), out.data(), nullptr);
        return out;
    };
    // The curve is rebuilt for 0.2, then for 0.9. Going back to 0.2 with the rebuild flag set must
    // reproduce the first bytes.
    const Plane first = detail(0.2f, 1);
    const Plane second = detail(0.9f, 1);
    EXPECT_NE(first, second);
    EXPECT_EQ(detail(0.2f, 1), first) << "back to the first strength";
    // Leaves the cached curve at strength 0.9 for the call that follows.
    detail(0.9f, 1);
    // Without the rebuild flag the curve of 0.9 stays; eps follows s.
    EXPECT_EQ(detail(0.2f, 0), referenceDetail(plane, w, h, 0.2f, 0.9f));
    EXPECT_EQ(first, referenceDetail(plane, w, h, 0.2f, 0.2f));
}

TEST_F(MaskHelpers, LuminanceTermOpensBrightOrDarkAreas)
{
    // The cases show the term is added to the base and limited to 0..65535, and a negative sign
    // returns 65535 minus the result. A positive amount adds only where e is above the middle, a
    // negative one only where it is below.
    struct Case { int base, e; float amount, sign; int expected; };
    const Case cases[] = {
        {0, 49152, 1.0f, 1.0f, 32768},     // 2 x (49152 - 32768)
        {0, 0, -1.0f, 1.0f, 65534},        // (0 - 65534) x -1
        {0, 49152, 1.0f, -1.0f, 65535 - 32768},
        {1000, 20000, 1.0f, 1.0f, 1000},   // dark pixel, positive amount: nothing added
        {1000, 50000, 0.0f, 1.0f, 1000},   // no amount: the base
        {1000, 50000, 0.0f, -1.0f, 64535}, // no amount, negative sign: inverted base
        {60000, 65535, 1.0f, 1.0f, 65535}, // limited to 65535
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_MaskLuminanceTerm(c.base, c.e, c.amount, c.sign), c.expected) << c.base << " " << c.e;
}

TEST_F(MaskHelpers, MaskPlaneClampsWeightsThatSumAboveOne)
{
    // Two pixels, white and grey 30000. Weights of 0.5 each add up to 1.5, so white would reach
    // 98302 and must stop at 65535, while grey gives 30000 × 1.5 = 45000.
    const Plane white = {65535, 65535, 65535, 30000, 30000, 30000};
    Plane out(2);
    MP_Params p = lumParams();
    p.lumr = p.lumg = p.lumb = 0.5f; // 1.5 in all: the plain sum would wrap
    MP_MT_CalcMaskPlane(white.data(), nullptr, out.data(), 2, 1, &p);
    EXPECT_EQ(out, (Plane{65535, 45000}));
    // The weights −0.5 + 0.25 + 0.25 add up to 0, so both pixels must come out 0 rather than some
    // large wrapped value.
    p.lumr = -0.5f;
    p.lumg = p.lumb = 0.25f;
    MP_MT_CalcMaskPlane(white.data(), nullptr, out.data(), 2, 1, &p);
    EXPECT_EQ(out, (Plane{0, 0})) << "a negative sum closes instead of wrapping";
}

namespace {
// The median of the 3 x 3 window with borders repeated.
Plane referenceMedian(const Plane& m, int w, int h)
{
    Plane out(m.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::vector<uint16_t> v;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    v.push_back(m[size_t(std::clamp(y + dy, 0, h - 1)) * w + size_t(std::clamp(x + dx, 0, w - 1))]);
            // Position 4 of the nine values is the median; nth_element places the right value
            // there without sorting the rest.
            std::nth_element(v.begin(), v.begin() + 4, v.end());
            out[size_t(y) * w + x] = v[4];
        }
    return out;
}
} // namespace

TEST_F(MaskHelpers, StagesOnSmallCases)
{
    const int w = 13, h = 9;
    const Plane mask = randomPixels(size_t(w) * h, 17);
    const Plane image = randomPixels(size_t(w) * h * 3, 18);
    const MP_Params p = lumParams();

    // Overlay: strength 2 draws nothing, 16384 shows the plain grey mask.
    Plane img = image;
    MP_MT_RenderMaskOverlay(img.data(), mask.data(), w, h, 2, &p);
    EXPECT_EQ(img, image);
    MP_MT_RenderMaskOverlay(img.data(), mask.data(), w, h, 16384, &p);
    for (size_t i = 0; i < mask.size(); ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(img[i * 3 + c], uint16_t(int(float(mask[i]) * 1.5259022e-5f * 65535.0f))) << i;
    img = image;
    MP_MT_RenderMaskOverlay(img.data(), mask.data(), w, h, 4096, &p);
    // At strength 4096, a quarter of 16384, each channel is mixed as (image × 12288 + mask × 4096)
    // >> 14 and then goes through the same float step.
    EXPECT_EQ(img[0], uint16_t(int(float((image[0] * 12288u + 4096u * mask[0]) >> 14) * 1.5259022e-5f * 65535.0f)));

    // Block mask at strength 1 (P = 1), amount 0: d x 65535.
    const int bw = 19, bh = 17;
    const Plane flat(size_t(bw) * bh, 30000);
    Plane blocks(flat.size());
    MP_MT_CalcArtifactMask(1.0f, 0.0f, 1.0f, 8, bw, bh, flat.data(), blocks.data(), &p);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            // d is the distance from the centre (3.5, 3.5) of the pixel's 8 × 8 block, divided by
            // the half-diagonal 3.5√2. For (3, 3) it is 0.7071 / 4.9497 = 1/7, and 65535 / 7 gives
            // 9362.
            const double d = std::hypot((x & 7) - 3.5, (y & 7) - 3.5) / (std::sqrt(2.0) * 3.5);
            ASSERT_NEAR(blocks[size_t(y) * bw + x], d * 65535.0, 1.0) << x << " " << y;
        }
    // The block corners at 0, 8 and 16 are fully open; a 19 × 17 plane leaves partial blocks at
    // the right and bottom edges.
    for (int y : {0, 8, 16})
        for (int x : {0, 8, 16}) {
            EXPECT_EQ(blocks[size_t(y) * bw + x], 65535);
            // The +3 pixel is checked only where it lies inside the plane, so it is skipped for
            // the corners at 16.
            if (x + 3 < bw && y + 3 < bh) {
                EXPECT_EQ(blocks[size_t(y + 3) * bw + x + 3], 9362);
            }
        }

    // Intersection keeps the smaller value.
    Plane acc = randomPixels(mask.size(), 19);
    const Plane before = acc;
    MP_MT_IntersectMask(acc.data(), mask.data(), w, h, &p);
    for (size_t i = 0; i < acc.size(); ++i)
        ASSERT_EQ(acc[i], std::min(before[i], mask[i]));

    // The median is exact; the dark mean never changes a dark value.
    Plane med = mask;
    EXPECT_EQ(MP_MT_MedianFilter3x3(1, w, h, med.data()), MP_SUCCESS);
    EXPECT_EQ(med, referenceMedian(mask, w, h));
    med = mask;
    // Two median passes must equal the exact median applied twice, so the second pass reads the
    // whole output of the first.
    EXPECT_EQ(MP_MT_MedianFilter3x3(2, w, h, med.data()), MP_SUCCESS);
    EXPECT_EQ(med, referenceMedian(referenceMedian(mask, w, h), w, h));
    Plane dark = mask;
    EXPECT_EQ(MP_MT_DarkMeanFilter3x3(1, w, h, dark.data()), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t c = mask[size_t(y) * w + x];
            bool darker = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    darker |= mask[size_t(std::clamp(y + dy, 0, h - 1)) * w + size_t(std::clamp(x + dx, 0, w - 1))] < c;
            const uint16_t v = dark[size_t(y) * w + x];
            if (darker) {
                EXPECT_LT(v, c);
            } else {
                EXPECT_EQ(v, c) << "a dark value stays";
            }
        }
    // One bright pixel among darker ones: (c + sum) / (1 + count).
    Plane spot = {100, 100, 100, 100, 1000, 100, 100, 100, 100};
    MP_MT_DarkMeanFilter3x3(1, 3, 3, spot.data());
    // Four neighbours count 16 times and four count 8 times, so the result is (1000 + 100 × 96) /
    // 97 = 109.
    EXPECT_EQ(spot[4], (1000 + 100 * (4 * 16 + 4 * 8)) / (1 + 4 * 16 + 4 * 8));
}

TEST_F(MaskHelpers, FilterResultCodes)
{
    const Plane mask = randomPixels(30, 3);
    Plane m = mask;
    // Zero passes succeed and leave the plane alone. Zero or negative sizes give MP_NORESOLUTION
    // and null planes give MP_ZEROPOINTER, and none of these failures changes m.
    EXPECT_EQ(MP_MT_DarkMeanFilter3x3(0, 6, 5, m.data()), MP_SUCCESS);
    EXPECT_EQ(m, mask) << "no passes change nothing";
    EXPECT_EQ(MP_MT_DarkMeanFilter3x3(1, 0, 5, m.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_MedianFilter3x3(1, 6, -1, m.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_DarkMeanFilter3x3(1, 6, 5, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_MedianFilter3x3(1, 6, 5, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(m, mask);

    // Without a scratch buffer nothing changes.
    const int w = 2000, h = 2000;
    const Plane big = randomPixels(size_t(w) * h, 4);
    Plane bigMask = big;
    // The shared scratch buffer is freed first, so the filters must allocate it again. That
    // allocation fails for a 2000 × 2000 plane under the 1 MiB address-space limit.
    MP_FreeScratchBuffer();
    int darkResult = 0, medianResult = 0;
    {
        // The limit lasts only for this block, so it is lifted before the results are checked.
        AddressSpaceLimit limit(1 << 20);
        // The test is skipped where the platform cannot limit the address space.
        if (!limit.active())
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        darkResult = MP_MT_DarkMeanFilter3x3(1, w, h, bigMask.data());
        medianResult = MP_MT_MedianFilter3x3(1, w, h, bigMask.data());
    }
    EXPECT_EQ(darkResult, MP_OUTOFMEMORY);
    EXPECT_EQ(medianResult, MP_OUTOFMEMORY);
    EXPECT_EQ(bigMask, big);
}

TEST_F(MaskHelpers, AnImageWithoutPixelsChangesNothing)
{
    Plane mask = randomPixels(12, 7), acc = randomPixels(12, 8), out = randomPixels(12, 9);
    Plane img = randomPixels(36, 10);
    const Plane m0 = mask, a0 = acc, o0 = out, i0 = img;
    const MP_Params p = lumParams();
    // Zero width and then zero height, passed to every stage; none of them may write anything.
    for (auto [w, h] : {std::pair{0, 4}, std::pair{3, 0}}) {
        MP_MT_CalcMaskPlane(img.data(), nullptr, out.data(), w, h, &p);
        MP_MT_CalcDetailMask(0.5f, 0.5f, 1.0f, 1, 8, w, h, mask.data(), out.data(), &p);
        MP_MT_CalcArtifactMask(0.5f, 0.5f, 1.0f, 8, w, h, mask.data(), out.data(), &p);
        MP_MT_NormalizeMask(mask.data(), w, h, &p);
        MP_MT_InvertMask(mask.data(), w, h, 1, &p);
        MP_MT_IntersectMask(acc.data(), mask.data(), w, h, &p);
        MP_MT_RenderMaskOverlay(img.data(), mask.data(), w, h, 16384, &p);
        MP_BlurMask(mask.data(), w, h, 5.0f);
        MP_BlurMaskTo(mask.data(), w, h, 5.0f, out.data());
        MP_MT_BlendRGB48ByMask16(w, h, img.data(), img.data(), mask.data());
    }
    EXPECT_EQ(mask, m0);
    EXPECT_EQ(acc, a0);
    EXPECT_EQ(out, o0);
    EXPECT_EQ(img, i0);
}

TEST_F(MaskHelpers, StagesGiveTheSameBytesForEveryThreadCount)
{
    const int w = 67, h = 45;
    const Plane image = randomPixels(size_t(w) * h * 3, 30);
    const Plane mask0 = randomPixels(size_t(w) * h, 31);
    const MP_Params p = lumParams();
    std::vector<Plane> reference;
    // Thread counts 1, 3 and 16. The nine planes of the first run become the reference for the
    // later runs.
    for (int threads : {1, 3, 16}) {
        setThreads(threads);
        std::vector<Plane> results;
        Plane plane(mask0.size()), detail(mask0.size()), blocks(mask0.size());
        MP_MT_CalcMaskPlane(image.data(), nullptr, plane.data(), w, h, &p);
        // The fifth argument grows with the thread count (3 × threads), so it must not change the
        // bytes either.
        MP_MT_CalcDetailMask(0.4f, 0.3f, 1.0f, 1, 3 * threads, w, h, plane.data(), detail.data(), &p);
        MP_MT_CalcArtifactMask(0.4f, -0.3f, 1.0f, 3 * threads, w, h, plane.data(), blocks.data(), &p);
        Plane m = mask0;
        MP_MT_NormalizeMask(m.data(), w, h, &p);
        MP_MT_InvertMask(m.data(), w, h, 1, &p);
        Plane acc = detail;
        MP_MT_IntersectMask(acc.data(), m.data(), w, h, &p);
        Plane img = image;
        MP_MT_RenderMaskOverlay(img.data(), acc.data(), w, h, 9000, &p);
        Plane med = mask0, dark = mask0;
        MP_MT_MedianFilter3x3(3, w, h, med.data());
        MP_MT_DarkMeanFilter3x3(2, w, h, dark.data());
        Plane blended = image;
        // randomPixels with the same arguments supplies the saved input each run, so every run
        // blends the same data.
        MP_MT_BlendRGB48ByMask16(w, h, randomPixels(image.size(), 32).data(), blended.data(), mask0.data());
        results = {plane, detail, blocks, m, acc, img, med, dark, blended};
        if (reference.empty())
            reference = results;
        else
            for (size_t k = 0; k < results.size(); ++k)
                EXPECT_EQ(results[k], reference[k]) << "stage " << k << " at " << threads << " threads";
    }
}
