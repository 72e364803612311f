// The black and white points: the point table of the record's, the sliders'
// or the measured stretch, its half-strength form, and the percentile curve.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourKernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Shares the colour-kernel fixture: runKernel, onePixel, everyValueImage, greyRamp, ProgressLog
// and skippedByRunner all come from ColourKernelTest.
class BWPoints : public ColourKernelTest
{
};

// Builds a record whose only set values are lummin and lummax, the two values the point-table
// drivers below read from the record.
ColourRecord stretchRecord(float lummin, float lummax)
{
    ColourRecord r(0);
    r->lummin = lummin;
    r->lummax = lummax;
    return r;
}

// The point table as the stretch defines it.
int bwPointReference(int v, float lummin, float lummax)
{
    // The width of the stretch; the expected table divides by it.
    const float d = lummax - lummin;
    // A zero, negative or NaN width leaves every value as it is, which is why the "white below
    // black" and "black equals white" cases must come back equal to the source.
    if (!(d > 0.0f))
        return v;
    // The sample is scaled to 0..1, shifted by lummin, stretched by 1/d and clamped. With lummin
    // 0.25 and lummax 0.75, 10000 gives a negative x and clamps to 0, while 60000 gives about 1.33
    // and clamps to 1.
    const float x = std::clamp((1.0f / d) * (float(v) * 1.5259022e-5f - lummin), 0.0f, 1.0f);
    // The result is truncated, not rounded, so a product just under a whole number loses one step;
    // FullRangeIsTheIdentityWithinOneStep depends on this.
    return int(x * 65535.0f);
}

// Red of the every-value image holds value i at pixel i.
int redAt(const Image& img, int i) { return img[size_t(i) * 3]; }
} // namespace

TEST_F(BWPoints, PointTableCases)
{
    struct Case
    {
        const char* what;
        float lummin, lummax;
    };
    // These cover the identity range, an inverted range, an empty range, a symmetric stretch and a
    // very narrow one that is close to a hard step.
    const Case cases[] = {
        {"full range", 0.0f, 1.0f},
        {"white below black", 0.6f, 0.4f},
        {"black equals white", 0.5f, 0.5f},
        {"a quarter off each end", 0.25f, 0.75f},
        {"a narrow middle", 0.499f, 0.501f},
    };
    const Image src = everyValueImage();
    const int side = everyValueSide;
    for (const Case& k : cases) {
        const ColourRecord r = stretchRecord(k.lummin, k.lummax);
        const Image full = runKernel(MP_calcPixelbwpoint, r, src, side, side);
        const Image half = runKernel(MP_calcPixelbwpointHalf, r, src, side, side);
        const Image automatic = runKernel(MP_calcPixelautomaticbwpoint, r, src, side, side);
        // With the same lummin and lummax, the automatic driver must produce exactly the table of
        // the plain driver.
        EXPECT_TRUE(automatic == full) << k.what;
        for (size_t i = 0; i < src.size(); ++i) {
            const int c = src[i];
            ASSERT_EQ(full[i], bwPointReference(c, k.lummin, k.lummax)) << k.what << ", value " << c;
            // Half strength is the floored mean of the full result and the source. For example,
            // source 100 with full 0 gives 50.
            ASSERT_EQ(half[i], (full[i] + c) >> 1) << k.what << ", value " << c;
        }
        // An empty or inverted range must leave both the full and the half form equal to the
        // source, not just within the reference.
        if (!(k.lummax > k.lummin)) {
            EXPECT_TRUE(full == src) << k.what;
            EXPECT_TRUE(half == src) << k.what;
        }
    }
}

TEST_F(BWPoints, FullRangeIsTheIdentityWithinOneStep)
{
    const Image src = everyValueImage();
    const Image out = runKernel(MP_calcPixelbwpoint, stretchRecord(0.0f, 1.0f), src, everyValueSide, everyValueSide);
    int first = -1;
    // Every one of the 65536 values must come out either equal or exactly one below.
    for (int i = 0; i < 65536; ++i) {
        ASSERT_LE(i - redAt(out, i), 1) << i;
        ASSERT_GE(i - redAt(out, i), 0) << i;
        if (first < 0 && redAt(out, i) != i)
            first = i;
    }
    // In float, 257 × 1.5259022e-5 × 65535 falls just under 257 and truncates to 256, so 257 is
    // the first value that moves.
    EXPECT_EQ(first, 257);
    EXPECT_EQ(redAt(out, 257), 256);
}

TEST_F(BWPoints, ChannelsClipOnTheirOwnAndGreysStayOrderedGrey)
{
    const ColourRecord r = stretchRecord(0.25f, 0.75f);
    // Each channel is mapped on its own. Red 10000 lies below the black point and green 32768 lies
    // near the middle.
    const auto px = onePixel(MP_calcPixelbwpoint, r, 10000, 32768, 60000);
    EXPECT_EQ(px[0], 0);
    EXPECT_NEAR(px[1], 32769, 2);
    EXPECT_EQ(px[2], 65535);

    const int w = 2048, h = 3;
    // Row 1 of a 2048-wide grey ramp must stay grey and never decrease through the stretch.
    const Image out = runKernel(MP_calcPixelbwpoint, r, greyRamp(w, h), w, h);
    int previous = 0;
    for (int x = 0; x < w; ++x) {
        const uint16_t* p = pixelAt(out, w, x, 1);
        ASSERT_EQ(p[0], p[1]) << x;
        ASSERT_EQ(p[1], p[2]) << x;
        ASSERT_GE(int(p[0]), previous) << x;
        previous = p[0];
    }
}

TEST_F(BWPoints, ManualSlidersAtTheirEndsUseTheNarrowMiddleAndReportOnce)
{
    // The black slider at 1 and the white slider at 0 must give exactly the table of the 0.499 to
    // 0.501 stretch.
    ColourRecord manual(2);
    manual.slider(0, 1.0f).slider(1, 0.0f);
    const Image src = seededImage(64, 48, 5);
    ProgressLog log(0.25f, 0.5f);
    // runKernel also checks that the caller's lummin and lummax stay as they were.
    const Image out = runKernel(MP_calcPixelmanualbwpoint, manual, src, 64, 48);
    EXPECT_TRUE(out == runKernel(MP_calcPixelbwpoint, stretchRecord(0.499f, 0.501f), src, 64, 48));
    ASSERT_EQ(log.fractions().size(), 1u);
    // A single report of 0.75 is expected from a log opened with 0.25 and 0.5.
    EXPECT_FLOAT_EQ(log.fractions()[0], 0.75f);
    // The driver works with its own points; the record still holds 0 and 1 afterwards.
    EXPECT_EQ(manual->lummin, 0.0f);
    EXPECT_EQ(manual->lummax, 1.0f);

    // The other drivers of the family report nothing.
    ColourRecord percent(3);
    percent.slider(1, 0.5f).slider(2, 1.0f);
    runKernel(MP_calcPixelautomaticbwpoint, stretchRecord(0.2f, 0.8f), src, 64, 48);
    runKernel(MP_calcPixelbwpoint, stretchRecord(0.2f, 0.8f), src, 64, 48);
    runKernel(MP_calcPixelbwpointHalf, stretchRecord(0.2f, 0.8f), src, 64, 48);
    runKernel(MP_calcPixelpercentbwpoint, percent, src, 64, 48);
    // Four more drivers have run on the same log, and it must still hold only the manual driver's
    // one entry.
    EXPECT_EQ(log.fractions().size(), 1u);
}

TEST_F(BWPoints, RunnerSkipsManualPointsOnlyAtTheirNeutralSettings)
{
    struct Case
    {
        float black, white, mode;
        bool skipped;
    };
    // Black 0.001, white 0.999 and mode 0.001 still count as neutral. Black 0.002, white 0.998 or
    // mode 1 each make the runner run the driver.
    const Case cases[] = {{0.0f, 1.0f, 0.0f, true},    {0.001f, 0.999f, 0.001f, true}, {0.002f, 1.0f, 0.0f, false},
                          {0.0f, 0.998f, 0.0f, false}, {0.0f, 1.0f, 1.0f, false}};
    for (const Case& k : cases)
        for (bool masks : {false, true}) {
            ColourRecord r(2);
            // The layer slot follows the two sliders. The masks variant lowers the layer's second
            // value to 40 and adds two masks at slot 3, and skipping must not change with it.
            r.slider(0, k.black).slider(1, k.white).layer(2, k.mode, masks ? 40.0f : 100.0f);
            if (masks)
                r.twoOverlappingMasks(3);
            EXPECT_EQ(skippedByRunner("MP_calcPixelmanualbwpoint", r), k.skipped)
                << k.black << ", " << k.white << ", " << k.mode << (masks ? ", masks" : "");
        }
}

TEST_F(BWPoints, PercentilesOfAUniformGreySendItNearlyWhite)
{
    ColourRecord r(3);
    r.slider(0, 0.0f).slider(1, 0.5f).slider(2, 1.0f);
    // Every sample of a flat mid-grey comes out close to 65404, well above its input.
    const Image out = runKernel(MP_calcPixelpercentbwpoint, r, constantImage(30, 20, 32768, 32768, 32768), 30, 20);
    for (uint16_t v : out)
        ASSERT_NEAR(v, 65404, 3);
}

TEST_F(BWPoints, PercentilesOfARampPutTheMedianAtHalfAndBlackenTheShadows)
{
    ColourRecord r(3);
    // With the median slider at 0.5 on a 1000-wide ramp, the middle column maps near half and the
    // last column near white.
    r.slider(0, 0.0f).slider(1, 0.5f).slider(2, 1.0f).exactWeights();
    const int w = 1000, h = 4;
    const Image ramp = greyRamp(w, h);
    const Image out = runKernel(MP_calcPixelpercentbwpoint, r, ramp, w, h);
    EXPECT_NEAR(pixelAt(out, w, w / 2, 0)[0] / 65535.0, 0.5, 0.01);
    EXPECT_NEAR(pixelAt(out, w, w - 1, 0)[0] / 65535.0, 1.0, 0.002);

    // The shadow slider at 1 puts the shadow point at the 33rd percentile.
    r.slider(0, 1.0f);
    // The 33rd percentile of 1000 columns is near column 330. The test leaves columns 325 to 335
    // unchecked for the histogram's rounding; below that, all three channels must be 0.
    const Image shadows = runKernel(MP_calcPixelpercentbwpoint, r, ramp, w, h);
    for (int x = 0; x < w; ++x) {
        const uint16_t* p = pixelAt(shadows, w, x, 2);
        if (x < 325) {
            ASSERT_EQ(p[0] | p[1] | p[2], 0) << x;
        }
        if (x > 335) {
            ASSERT_GT(p[0], 0) << x;
        }
    }
}

TEST_F(BWPoints, PercentileWeightsAboveOneStayInsideTheHistogram)
{
    // A direct caller may pass weights the engine would have normalised.
    for (float weight : {1.0f, 40.0f, -3.0f}) {
        // Weights 40 and -3 push almost every index outside 0..65535. Weight 1 still adds three
        // channels, so many pixels reach the top bin.
        ColourRecord r(3);
        r.slider(0, 0.2f).slider(1, 0.5f).slider(2, 0.8f).weights(weight, weight, weight);
        const Image src = seededImage(120, 90, 8);
        std::vector<uint32_t> counts(65536);
        ASSERT_EQ(MP_calcpercentbwpointHistogram(120, 90, src.data(), r.get(), counts.data()), MP_SUCCESS);
        // Every index is clamped to the table.
        std::vector<uint32_t> expected(65536);
        // A 14-bit fixed-point weight: 1.0 becomes 16383, so the sum of three channels is scaled
        // by 16383/16384 and then clamped to the table.
        const int64_t wi = int64_t(weight * 16383.0f);
        for (size_t i = 0; i < src.size(); i += 3) {
            const int64_t v = ((int64_t(src[i]) + src[i + 1] + src[i + 2]) * wi) >> 14;
            ++expected[size_t(std::clamp<int64_t>(v, 0, 65535))];
        }
        EXPECT_TRUE(counts == expected) << weight;
        // Positive weights pile pixels into the top bin; the negative weight pushes them into bin
        // 0.
        EXPECT_GT(counts[weight > 0.0f ? 65535 : 0], 1000u) << weight;
        // The whole driver must also complete on these out-of-range weights.
        runKernel(MP_calcPixelpercentbwpoint, r, src, 120, 90);
    }
}

TEST_F(BWPoints, PercentileHistogramDoesNotDependOnTheThreadCount)
{
    ColourRecord r(3);
    const Image src = seededImage(211, 173, 4);
    std::vector<uint32_t> reference(65536), counts(65536);
    // One thread gives the reference histogram. The odd 211 × 173 size splits unevenly among 3, 16
    // and 64 threads, and every split must count the same.
    startEngine(1);
    ASSERT_EQ(MP_calcpercentbwpointHistogram(211, 173, src.data(), r.get(), reference.data()), MP_SUCCESS);
    for (int threads : {3, 16, 64}) {
        startEngine(threads);
        ASSERT_EQ(MP_calcpercentbwpointHistogram(211, 173, src.data(), r.get(), counts.data()), MP_SUCCESS);
        EXPECT_TRUE(counts == reference) << threads;
    }
}
