// Highlight recovery (the blurred highlight mask and its four fixed-point
// iterations) and highlight protection (the repeated colour-preserving
// compression).
#include "ColourTestFixture.h"

#include "engine/core/MP_Tables.h"
#include "engine/kernels/colour/MP_ColourKernels.h"

#include <algorithm>
#include <cmath>

namespace highlight_recovery_test {

namespace {
// Empty subclass of ColourKernelTest that gives the recovery and protection tests their own suite
// name.
class HighlightRecovery : public ColourKernelTest
{
};

// Sliders 0, 1 and 2 take strength, smoothing and contrast, and the layer slot sits after them at
// 3. The reference below reads strength as p[0][0] and contrast as p[2][0].
ColourRecord recoverRecord(float strength, float smoothing, float contrast = 1.0f)
{
    ColourRecord r(3);
    return r.slider(0, strength).slider(1, smoothing).slider(2, contrast);
}

// Slider 0 picks the number of repetitions, slider 1 is the strength read as p[1][0], and slider 2
// is the colour value read as p[2][0] when the table exponent is built. The layer slot is 3, as
// for recovery.
ColourRecord protectRecord(float iteration, float strength, float colour = 0.5f)
{
    ColourRecord r(3);
    return r.slider(0, iteration).slider(1, strength).slider(2, colour);
}

// The recovery's integer steps on one image without blur and without bands:
// the mask plane, then four iterations over the whole image.
Image recoverReference(const Image& src, int w, int h, const ColourRecord& r)
{
    // tm maps a 16-bit luminance to the mask value x^(1 + contrast), and ts squares a channel
    // value. Both are scaled back to 0..65535 and truncated. For example, with contrast 1, i =
    // 32768 gives x ≈ 0.5 and tm ≈ 16384.
    std::vector<int32_t> tm(65536), ts(65536);
    for (int i = 0; i < 65536; ++i) {
        tm[i] = int32_t(std::pow(float(i) * MP_INV65535, 1.0f + r->p[2][0]) * 65535.0f);
        ts[i] = int32_t(std::pow(float(i) * MP_INV65535, 2.0f) * 65535.0f);
    }
    // Luminance weights are held in 14-bit fixed point, where 16384 stands for 1.0. The weighted
    // sum is shifted back by 14 and capped at 65535 before it indexes tm, so weights that sum
    // slightly above 1 cannot index past the table.
    const int64_t wr = int64_t(r->lumr * 16384.0f), wg = int64_t(r->lumg * 16384.0f), wb = int64_t(r->lumb * 16384.0f);
    const int64_t strength = int64_t(r->p[0][0] * 16384.0f);
    // Holds one mask value per pixel. No blur is applied, which only matches the kernel when the
    // smoothing slider is 0.
    std::vector<int32_t> plane(size_t(w) * h);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = tm[std::min<int64_t>(65535, (wr * src[i * 3] + wg * src[i * 3 + 1] + wb * src[i * 3 + 2]) >> 14)];
    // The work image starts as a copy of the source. Each round reads the previous round's output,
    // so the four rounds compound.
    Image img = src;
    for (int round = 0; round < 4; ++round)
        for (size_t i = 0; i < plane.size(); ++i) {
            uint16_t* p = &img[i * 3];
            // d is the weight of the squared tone in 14-bit units. At strength 1 (16384) and a
            // full mask of 65535, it is 16384 * 65535 >> 16 = 16383.
            const int64_t d = (strength * plane[i]) >> 16;
            // v is the table entry at the green-doubled grey (R + 2G + B) / 4, scaled to 14 bits.
            // It blends the toned value q back against the original channel.
            const int64_t v = int64_t(MP_SqrtTable[(p[0] + 2 * p[1] + p[2]) >> 2] * 16384.0f);
            int64_t after[3];
            for (int c = 0; c < 3; ++c) {
                const int64_t q = (ts[p[c]] * d + (16384 - d) * p[c]) >> 14;
                after[c] = (v * q + (16384 - v) * p[c]) >> 14;
            }
            // hh is the square root of the relative spread of the new channels. For a grey result
            // it is 0, so each channel becomes p * mean / u: the source scaled by the change in
            // mean. More colourful results keep more of after.
            const float mx = float(std::max({after[0], after[1], after[2]}));
            const float mn = float(std::min({after[0], after[1], after[2]}));
            const float hh = std::sqrt((mx - mn) / std::max(1.0f, mx));
            // u is floored at 0.001 so that black divides safely. u and mean share the 0.3333
            // factor, so it cancels in mean / u.
            const float u = std::max(0.001f, float(p[0] + p[1] + p[2]) * 0.3333f);
            const float mean = float(after[0] + after[1] + after[2]) * 0.3333f;
            for (int c = 0; c < 3; ++c)
                p[c] = uint16_t(int(std::min(65535.0f, float(p[c]) * (1.0f / u) * (1.0f - hh) * mean + float(after[c]) * hh)));
        }
    return img;
}

// One repetition of the protection on one pixel (channels on 0..1), with
// the colour table T of exponent e.
void protectOnce(float px[3], const std::vector<float>& table, const ColourRecord& r, float strength)
{
    // l is the pixel's luminance. Pixels at or below 0 and at or above 1 return unchanged, which
    // is what keeps black and white fixed in the tests below.
    const float l = r->lumr * px[0] + r->lumg * px[1] + r->lumb * px[2];
    if (l <= 0.0f || l >= 1.0f)
        return;
    // room is the total headroom below white across the three channels. hs blends the
    // headroom-weighted mean of (1 - c) c, scaled by i / l, with 1 - i, where i = strength * l^3.
    const float room = (1.0f - px[0]) + (1.0f - px[1]) + (1.0f - px[2]);
    const float i = strength * l * l * l;
    const float hs = ((1.0f - px[0]) * px[0] + (1.0f - px[1]) * px[1] + (1.0f - px[2]) * px[2]) / room * i / l + (1.0f - i);
    float t[3];
    for (int c = 0; c < 3; ++c)
        t[c] = table[std::clamp(int(px[c] * 65535.0f), 0, 65535)];
    const float sum = t[0] + t[1] + t[2];
    // k rescales the table values so that they sum to the pixel's channel sum, which keeps its
    // overall level. A zero table sum falls back to k = 1.
    const float k = sum > 0.0f ? (px[0] + px[1] + px[2]) / sum : 1.0f;
    // w = l^3 moves bright pixels towards the table term and leaves dark ones on hs * px. For
    // example, l = 0.5 gives w = 0.125.
    const float w = l * l * l;
    for (int c = 0; c < 3; ++c)
        px[c] = std::clamp((1.0f - w) * hs * px[c] + w * std::min(1.0f, k * t[c]), 0.0f, 1.0f);
}

// The protection by its formulas: the exponent of n repetitions, applied
// `passes` times on the 16-bit result of the previous one.
Image protectReference(const Image& src, const ColourRecord& r, int n, int passes)
{
    // The colour value is scaled by sqrt((20 - n) / 20). For n = 1 and colour 0.5: 0.45 * 0.9747 *
    // 0.5 + 0.25 ≈ 0.4693. That is below 0.5, so g becomes ≈ 0.1173 and e ≈ 1.173.
    float g = 0.45f * std::sqrt(float(20 - n) / 20.0f) * r->p[2][0] + 0.25f;
    if (g < 0.5f)
        g *= 0.25f;
    const float e = g >= 0.5f ? 10.0f * (g - 0.375f) : 10.0f * g;
    // Because log(1 + 1) = log 2, this factor brings the table's last entry to 1, so T runs from 0
    // to 1.
    const float factor = 1.0f / std::pow(std::log(2.0f), e);
    std::vector<float> table(65536);
    for (int i = 0; i < 65536; ++i)
        table[i] = std::pow(std::log(float(i) * MP_INV65535 + 1.0f), e) * factor;
    Image img = src;
    // Every pass uses the same exponent of n. Making the pass count a separate argument lets a
    // test check n - 1 and n + 1 passes against a kernel that ran n.
    for (int pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < img.size(); i += 3) {
            float px[3] = {img[i] * MP_INV65535, img[i + 1] * MP_INV65535, img[i + 2] * MP_INV65535};
            const float before[3] = {px[0], px[1], px[2]};
            protectOnce(px, table, r, r->p[1][0]);
            // Only channels that protectOnce changed are stored again. Untouched samples keep
            // their exact value instead of losing a unit through the float round trip and
            // truncation.
            for (int c = 0; c < 3; ++c)
                if (px[c] != before[c])
                    img[i + c] = uint16_t(int(px[c] * 65535.0f));
        }
    return img;
}

// Returns the largest absolute difference over samples. It reads b at a's indices, so b must be at
// least as long as a.
int largestDifference(const Image& a, const Image& b)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

// Bright, mostly light image: highlights for both kernels to work on.
Image brightImage(int w, int h, uint32_t seed)
{
    // Maps each sample v to 32768 + v / 2, which keeps it in 32768..65535, since 65535 gives 32768
    // + 32767.
    Image img = seededImage(w, h, seed);
    for (uint16_t& v : img)
        v = uint16_t(32768 + v / 2);
    return img;
}
} // namespace

// ---- recovery ---------------------------------------------------------------------

TEST_F(HighlightRecovery, StrengthZeroBlackAndGrey)
{
    // At strength 0 each iteration rewrites a channel as c (1 - H) I / u +
    // c H, which truncates to c or one below: over the four iterations a
    // channel may lose one unit per iteration, never more, never gain.
    const Image src = everyValueImage();
    const Image out = runKernel(MP_calcPixelHighlightRecover, recoverRecord(0.0f, 0.5f), src, everyValueSide, everyValueSide);
    size_t moved = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_LE(out[i], src[i]) << "sample " << i;
        ASSERT_GE(out[i] + 4, src[i]) << "sample " << i;
        moved += out[i] + 1 < src[i];
    }
    EXPECT_LT(moved, src.size() / 100) << "more than one unit is rare";

    // At nonzero strengths, black stays black. Greys, run with smoothing 0, keep equal channels
    // and never brighten.
    for (float strength : {0.5f, 1.0f}) {
        EXPECT_EQ(onePixel(MP_calcPixelHighlightRecover, recoverRecord(strength, 0.5f), 0, 0, 0),
                  (std::array<int, 3>{0, 0, 0}));
        for (int v : {1000, 40000, 65535}) {
            const auto grey = onePixel(MP_calcPixelHighlightRecover, recoverRecord(strength, 0.0f), v, v, v);
            EXPECT_TRUE(grey[0] == grey[1] && grey[1] == grey[2]) << strength << ", " << v;
            EXPECT_LE(grey[0], v) << strength << ", " << v;
        }
    }
    // A bright grey darkens at full strength; white is the curve's fixed point.
    EXPECT_LT(onePixel(MP_calcPixelHighlightRecover, recoverRecord(1.0f, 0.0f), 60000, 60000, 60000)[0], 55000);
    EXPECT_EQ(onePixel(MP_calcPixelHighlightRecover, recoverRecord(1.0f, 0.0f), 65535, 65535, 65535)[0], 65535);
}

TEST_F(HighlightRecovery, MatchesTheIntegerStepsBitForBit)
{
    // The reference has no blur, so smoothing is 0. The comparison uses ==, so any one-unit
    // difference in any sample fails. Three strengths times two contrasts give six cases.
    const int w = 64, h = 48;
    for (float strength : {0.3f, 0.5f, 1.0f})
        for (float contrast : {1.0f, 0.3f}) {
            ColourRecord r = recoverRecord(strength, 0.0f, contrast);
            r.exactWeights();
            const Image src = brightImage(w, h, 9);
            EXPECT_TRUE(runKernel(MP_calcPixelHighlightRecover, r, src, w, h) == recoverReference(src, w, h, r))
                << strength << ", " << contrast;
        }
}

TEST_F(HighlightRecovery, PanoramaModeWrapsTheMaskBlur)
{
    // A bright stripe along the right edge on a grey that the mask barely
    // reaches: with the blur wrapping, its mask reaches the left edge.
    const int w = 240, h = 40;
    // Twelve white columns sit at the right edge on a 45000 grey.
    const Image src = makeRGB48(w, h, [w](int x, int, int) { return x >= w - 12 ? 65535 : 45000; });
    const ColourRecord r = recoverRecord(1.0f, 1.0f);
    // Panorama mode is a global setting. It is switched back to 0 for the flat run, which also
    // leaves it off for later tests.
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = runKernel(MP_calcPixelHighlightRecover, r, src, w, h);
    MP_UI_SetPanoramaMode(0);
    const Image flat = runKernel(MP_calcPixelHighlightRecover, r, src, w, h);
    for (int y = 0; y < h; ++y) {
        // left is the first pixel of each row. middle, at column 120, is far from both edges, so
        // the mask there must be the same whether or not the blur wraps.
        const size_t left = size_t(y) * w * 3, middle = (size_t(y) * w + w / 2) * 3;
        EXPECT_LT(wrapped[left], flat[left]) << "row " << y;
        EXPECT_EQ(wrapped[middle], flat[middle]) << "row " << y;
    }
}

TEST_F(HighlightRecovery, ReportsAfterEachIteration)
{
    const int w = 40, h = 30;
    const Image src = brightImage(w, h, 4);
    for (const bool blending : {false, true}) {
        ColourRecord r = recoverRecord(0.5f, 0.5f);
        if (blending)
            r.layer(3, 12.0f, 60.0f);
        // The expected fractions are 0.325, 0.45, 0.575 and 0.7: one report per iteration, evenly
        // spread over the span of 0.5 that starts at 0.2, with or without layer blending.
        ProgressLog log(0.2f, 0.5f);
        runKernel(MP_calcPixelHighlightRecover, r, src, w, h);
        const std::vector<float> f = log.fractions();
        ASSERT_EQ(f.size(), 4u) << blending;
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(f[k], 0.2f + 0.5f * 0.25f * float(k + 1)) << blending;
    }
}

TEST_F(HighlightRecovery, RecoveryDriverContract)
{
    const ColourRecord r = recoverRecord(0.8f, 0.5f);
    expectDriverContract(MP_calcPixelHighlightRecover, r, 3, "HighlightRecover", 48000, 12.0f, 60.0f);
    expectMaskedOutPixelsKeepTheSource(MP_calcPixelHighlightRecover, r, 3, "HighlightRecover");
    // The plane (16000 bytes at 100 x 80) missing as well as the work image.
    expectOutOfMemoryLeavesDestination(MP_calcPixelHighlightRecover, r, 16000, 100, 80);
}

// ---- protection -------------------------------------------------------------------

TEST_F(HighlightRecovery, IterationSliderSetsTheRepetitions)
{
    const int w = 50, h = 40;
    const Image src = brightImage(w, h, 12);
    struct Case
    {
        float slider;
        int n;
    };
    // Slider 0 gives 1 repetition, 0.495 gives 5 and 1 gives 10. The kernel must lie within 1 of n
    // passes and more than 20 from n - 1 or n + 1 passes, which pins the count exactly. For n = 1,
    // zero passes is the source itself.
    for (const Case k : {Case{0.495f, 5}, Case{0.0f, 1}, Case{1.0f, 10}}) {
        const ColourRecord r = protectRecord(k.slider, 1.0f);
        const Image out = runKernel(MP_calcPixelHighlightProtect, r, src, w, h);
        EXPECT_LE(largestDifference(out, protectReference(src, r, k.n, k.n)), 1) << k.slider;
        EXPECT_GT(largestDifference(out, protectReference(src, r, k.n, k.n - 1)), 20) << k.slider;
        EXPECT_GT(largestDifference(out, protectReference(src, r, k.n, k.n + 1)), 20) << k.slider;
    }
}

TEST_F(HighlightRecovery, ProtectionKeepsBlackAndWhite)
{
    // Black has luminance 0 and white has luminance 1 at the default weights, so protectOnce
    // returns both unchanged at any strength.
    for (float strength : {0.0f, 0.5f, 1.0f}) {
        EXPECT_EQ(onePixel(MP_calcPixelHighlightProtect, protectRecord(1.0f, strength), 0, 0, 0),
                  (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(onePixel(MP_calcPixelHighlightProtect, protectRecord(1.0f, strength), 65535, 65535, 65535),
                  (std::array<int, 3>{65535, 65535, 65535}));
        // Weights whose float sum falls just below 1 leave white's luminance
        // below 1 with no room below white: it passes through too.
        ColourRecord below = protectRecord(1.0f, strength);
        // These weights sum to 0.9999999.
        below.weights(0.3f, 0.59f, 0.1099999f);
        EXPECT_EQ(onePixel(MP_calcPixelHighlightProtect, below, 65535, 65535, 65535),
                  (std::array<int, 3>{65535, 65535, 65535}));
    }
}

TEST_F(HighlightRecovery, ProtectionAtStrengthZeroIsTheTableTermWeightedByLCubed)
{
    // n = 1: c = sqrt(19 / 20); the colour slider at 0.5 gives g below 0.5.
    const ColourRecord r = protectRecord(0.0f, 0.0f);
    // Traces the exponent for n = 1 and colour 0.5: g ≈ 0.4693 is quartered to ≈ 0.1173, so e ≈
    // 1.173.
    double g = 0.45 * std::sqrt(19.0 / 20.0) * 0.5 + 0.25;
    g = g < 0.5 ? 0.25 * g : g;
    const double e = g >= 0.5 ? 10.0 * (g - 0.375) : 10.0 * g;
    // The table formula in double precision, using log1p(x) = log(1 + x).
    auto t = [e](double x) { return std::pow(std::log1p(x), e) / std::pow(std::log(2.0), e); };
    const int w = 64, h = 32;
    const Image src = seededImage(w, h, 31);
    const Image out = runKernel(MP_calcPixelHighlightProtect, r, src, w, h);
    for (size_t i = 0; i < src.size(); i += 3) {
        const double px[3] = {src[i] / 65535.0, src[i + 1] / 65535.0, src[i + 2] / 65535.0};
        const double l = r->lumr * px[0] + r->lumg * px[1] + r->lumb * px[2];
        // At strength 0, i is 0 and hs is 1, so only the l^3 blend with the normalised table term
        // remains. The tolerance of 2 allows for the float table and truncation.
        const double k = (px[0] + px[1] + px[2]) / (t(px[0]) + t(px[1]) + t(px[2]));
        for (int c = 0; c < 3; ++c) {
            const double want = (1.0 - l * l * l) * px[c] + l * l * l * std::min(1.0, k * t(px[c]));
            ASSERT_NEAR(out[i + c], want * 65535.0, 2.0) << i / 3 << ", " << c;
        }
    }
}

TEST_F(HighlightRecovery, ProtectionWithSeparateBuffersEqualsInPlace)
{
    const int w = 60, h = 45;
    const Image src = brightImage(w, h, 8);
    for (float iteration : {0.495f, 1.0f}) {
        const ColourRecord r = protectRecord(iteration, 0.7f);
        const Image separate = runKernel(MP_calcPixelHighlightProtect, r, src, w, h);
        // runInPlace uses one buffer as both source and destination. Its result must equal the run
        // with separate buffers.
        EXPECT_TRUE(separate == runInPlace(MP_calcPixelHighlightProtect, r, src, w, h)) << iteration;
        // A single repetition must give a different image, so the equality above cannot hold
        // merely because the kernel did nothing.
        EXPECT_FALSE(separate == runKernel(MP_calcPixelHighlightProtect, protectRecord(0.0f, 0.7f), src, w, h));
    }
}

TEST_F(HighlightRecovery, ProtectionDriverContract)
{
    const ColourRecord r = protectRecord(0.3f, 0.8f);
    expectDriverContract(MP_calcPixelHighlightProtect, r, 3, "HighlightProtect", 0, 12.0f, 60.0f);
    expectMaskedOutPixelsKeepTheSource(MP_calcPixelHighlightProtect, r, 3, "HighlightProtect");
}

} // namespace highlight_recovery_test
