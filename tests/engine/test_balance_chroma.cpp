// Chroma balance: the per-pixel iteration on the squares of the channels,
// the logarithmic tone step at an unchanged channel sum, the mask curve, and
// the driver contract.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>

namespace {
// Adds no state to the colour kernel fixture; it only names the suite.
class BalanceChroma : public ColourKernelTest
{
};

// The six spline points at x = 0, 0.2, ..., 1 all sit at height mask, so the mask curve is flat.
// With mask 1 the kernel's result is taken in full; with 0 the source is kept.
ColourRecord chromaRecord(float strength, float iterations, float mask = 1.0f)
{
    ColourRecord r(3);
    return r.slider(0, strength)
        .slider(1, iterations)
        .spline(2, {{0, mask}, {0.2f, mask}, {0.4f, mask}, {0.6f, mask}, {0.8f, mask}, {1, mask}});
}

// The slider value that gives n iterations: (int)(p x 19 + 0.1) + 1 = n.
float iterationSlider(int n) { return float(n - 1) / 19.0f; }

// The kernel's per-pixel steps on tables of its own, for n iterations.
class ChromaReference
{
public:
    // k0 is strength x 0.1. The tone exponent is e = (k0 x 1.5 x n / 20 + 0.125) x 10; for
    // strength 1 and n = 20 that gives (0.15 + 0.125) x 10 = 2.75. Dividing by ln(2)^e makes the
    // table (log2(1 + v))^e, which maps 0 to 0 and 1 to 1.
    ChromaReference(const ColourRecord& r, int n) : r_(r), n_(n), tone_(65536), mask_(65536)
    {
        k0_ = r->p[0][0] * 0.1f;
        const float e = ((k0_ * 1.5f * float(n)) / 20.0f + 0.5f - 0.375f) * 10.0f;
        const float factor = 1.0f / powf(logf(2.0f), e);
        for (int i = 0; i < 65536; ++i)
            tone_[i] = powf(logf(float(i) * MP_INV65535 + 1.0f), e) * factor;
        MP_calcSplineLUTFromSlot(0, 65536, mask_.data(), r->p[2]);
    }
    // f = min(1, 15 l) fades the iteration in for dark pixels: a luminance of 0.04 gives f = 0.6.
    // Each round subtracts k times the squares, then rescales so the luminance returns to t x f,
    // and mixes in 1 - f of the previous channels.
    std::array<double, 3> operator()(const uint16_t* px) const
    {
        const float x[3] = {px[0] * MP_INV65535, px[1] * MP_INV65535, px[2] * MP_INV65535};
        auto lum = [this](const float* v) { return v[1] * r_->lumg + v[0] * r_->lumr + v[2] * r_->lumb; };
        const float l = lum(x);
        const float f = std::min(1.0f, l * 15.0f);
        float c[3] = {x[0], x[1], x[2]};
        for (int it = 0; it < n_; ++it) {
            const float t = lum(c);
            float sq[3], nn[3];
            for (int i = 0; i < 3; ++i)
                sq[i] = c[i] * c[i] + 0.001f;
            // k falls to 0 as the luminance t reaches 1, so near-white pixels barely move.
            const float k = sqrtf((1.0f - t) / (sq[1] * sq[1] + sq[0] * sq[0] + sq[2] * sq[2])) * k0_;
            for (int i = 0; i < 3; ++i)
                nn[i] = std::max(0.001f, c[i] - k * sq[i]);
            const float q = (t * f) / lum(nn);
            for (int i = 0; i < 3; ++i)
                c[i] = std::min(1.0f, nn[i] * q + (1.0f - f) * c[i]);
        }
        float y[3];
        for (int i = 0; i < 3; ++i)
            y[i] = tone_[int(c[i] * 65535.0f)];
        const float s = y[1] + y[0] + y[2];
        // v rescales the toned channels back to the channel sum they had before the tone step.
        // Black, where all three table values are 0, takes v = 1.
        const float v = s > 0.0f ? (c[1] + c[0] + c[2]) / s : 1.0f;
        // The mask weight is looked up by the source luminance, not by the iterated channels.
        const float u = mask_[int(l * 65535.0f)];
        std::array<double, 3> out;
        for (int i = 0; i < 3; ++i)
            out[i] = ((1.0f - u) * x[i] + u * std::min(1.0f, y[i] * v)) * 65535.0;
        return out;
    }

private:
    ColourRecord r_;
    int n_;
    float k0_ = 0.0f;
    std::vector<float> tone_, mask_;
};

// Returns the largest absolute gap over all channels of all pixels between the kernel output and
// the reference.
double largestDeviation(const Image& src, const Image& out, const ChromaReference& ref)
{
    double m = 0.0;
    for (size_t i = 0; i < src.size(); i += 3) {
        const auto want = ref(&src[i]);
        for (int c = 0; c < 3; ++c)
            m = std::max(m, std::fabs(out[i + c] - want[c]));
    }
    return m;
}
} // namespace

// At strength 0, k0 and hence k are 0, so nn equals c and q equals f. Each round then gives c = f
// c + (1 - f) c = c. Only the tone step acts, and it keeps the channel sum.
TEST_F(BalanceChroma, StrengthZeroKeepsChannelSumsBlackAndGrey)
{
    const int w = 64, h = 48;
    Image src = seededImage(w, h, 21);
    for (uint16_t& v : src)
        v = uint16_t(3000 + v / 2); // nothing clips, nothing below the floor
    const Image out = runKernel(MP_calcPixelBalanceChroma, chromaRecord(0.0f, 0.49f), src, w, h);
    for (size_t i = 0; i < src.size(); i += 3) {
        const int before = src[i] + src[i + 1] + src[i + 2];
        const int after = out[i] + out[i + 1] + out[i + 2];
        ASSERT_NEAR(after, before, 4) << i / 3;
    }
    EXPECT_FALSE(out == src) << "the tone step redistributes the channels";

    // Equal channels get equal tone values, so v x y gives back the grey. Each channel must stay
    // within 1 of the input for any strength.
    for (float strength : {0.0f, 0.5f, 1.0f}) {
        EXPECT_EQ(onePixel(MP_calcPixelBalanceChroma, chromaRecord(strength, 0.49f), 0, 0, 0),
                  (std::array<int, 3>{0, 0, 0}));
        for (int v : {700, 20000, 50000, 65535}) {
            const auto grey = onePixel(MP_calcPixelBalanceChroma, chromaRecord(strength, 0.49f), v, v, v);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(grey[c], v, 1) << strength << ", " << v;
        }
    }
}

// A flat mask of 0 makes u zero, so the output must equal the source bit for bit across every
// value.
TEST_F(BalanceChroma, MaskCurveZeroKeepsTheSource)
{
    const Image src = everyValueImage();
    EXPECT_TRUE(runKernel(MP_calcPixelBalanceChroma, chromaRecord(1.0f, 1.0f, 0.0f), src, everyValueSide,
                          everyValueSide) == src);
}

// (int)(p x 19 + 0.1) + 1 gives 20 for 1.0, 1 for 0.0 and 10 for 0.49, since 9.31 + 0.1 truncates
// to 9. The second check pins the count: the next lower count, or 2 for a single round, must
// differ by more than 5.
TEST_F(BalanceChroma, IterationSliderEnds)
{
    const int w = 40, h = 30;
    const Image src = seededImage(w, h, 2);
    struct Case
    {
        float slider;
        int n;
    };
    for (const Case k : {Case{1.0f, 20}, Case{0.0f, 1}, Case{0.49f, 10}}) {
        const ColourRecord r = chromaRecord(1.0f, k.slider);
        const Image out = runKernel(MP_calcPixelBalanceChroma, r, src, w, h);
        EXPECT_LE(largestDeviation(src, out, ChromaReference(r, k.n)), 1.0) << k.slider;
        EXPECT_GT(largestDeviation(src, out, ChromaReference(r, k.n == 1 ? 2 : k.n - 1)), 5.0) << k.slider;
    }
}

TEST_F(BalanceChroma, FollowsThePerPixelStepsOnRandomPixels)
{
    const int w = 70, h = 50;
    const Image src = seededImage(w, h, 77);
    for (float strength : {0.0f, 0.5f, 1.0f})
        for (int n : {1, 10, 20}) {
            const ColourRecord r = chromaRecord(strength, iterationSlider(n));
            const Image out = runKernel(MP_calcPixelBalanceChroma, r, src, w, h);
            EXPECT_LE(largestDeviation(src, out, ChromaReference(r, n)), 1.0) << strength << ", " << n;
        }
}

// These weights sum to 1.1, so white's luminance exceeds 1; white must still come back as white.
TEST_F(BalanceChroma, WeightsSummingAboveOnePassWhiteThrough)
{
    ColourRecord r = chromaRecord(1.0f, 1.0f);
    r.weights(0.4f, 0.5f, 0.2f);
    EXPECT_EQ(onePixel(MP_calcPixelBalanceChroma, r, 65535, 65535, 65535), (std::array<int, 3>{65535, 65535, 65535}));
}

TEST_F(BalanceChroma, ReportsAfterEveryRound)
{
    startEngine(2);
    const int w = 8, h = 2 * 64 * 5; // five rounds at two threads
    const Image src = seededImage(w, h, 1);
    ProgressLog log(0.1f, 0.8f);
    runKernel(MP_calcPixelBalanceChroma, chromaRecord(0.5f, 0.49f), src, w, h);
    const std::vector<float> f = log.fractions();
    ASSERT_EQ(f.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(f[k], 0.1f + 0.8f * float(k + 1) / 5.0f);
    // Switches the engine back to four threads after the two-thread run.
    startEngine(4);
}

// The second check runs the kernel with masked-out areas and requires those pixels to keep their
// source values.
TEST_F(BalanceChroma, DriverContract)
{
    const ColourRecord r = chromaRecord(0.8f, 0.3f);
    expectDriverContract(MP_calcPixelBalanceChroma, r, 3, "BalanceChroma", 0, 12.0f, 60.0f);
    expectMaskedOutPixelsKeepTheSource(MP_calcPixelBalanceChroma, r, 3, "BalanceChroma");
}
