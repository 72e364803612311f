// "Farbschema": the reference slot chosen by "Typ", the table built from the
// reference (quantiles, median power, hue weights), the reshaping values
// passed on, sky protection, empty slots, failed allocations, and the
// driver's thread, in-place and blend behaviour.
#include "ColourTestFixture.h"
#include "TextureSlotFixture.h"

#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/steps/MP_ColorLattice.h"

#include <cmath>

namespace {

// Every table here has 17 grid points per axis with an RGB float triple at each, so kTable is 17 ×
// 17 × 17 × 3 = 14739 floats.
constexpr int kN = 17;
constexpr size_t kTable = size_t(kN) * kN * kN * 3;

// The record at the catalogue defaults: reference slot 950, intensity 1,
// brightness, contrast and colour neutral, both protections off.
ColourRecord harmonicRecord()
{
    ColourRecord r(7);
    // Slider 0 is the Typ the slot test varies and slider 1 the intensity the neutral test zeroes;
    // the sky test shows that slider 5 protects sky blue at 0 and leaves it free at 1.
    r.slider(0, 0.0f).slider(1, 1.0f).slider(2, 0.5f).slider(3, 0.5f).slider(4, 0.5f).slider(5, 1.0f).slider(6, 1.0f);
    return r;
}

// A 50 x 50 reference of warm, saturated colours with some variation.
int warmTexel(int x, int y, int c)
{
    // The offset term runs from −4500 to 4499, so red stays in 47500..56499, green in 25500..34499
    // and blue in 4500..13499, and the clamp never bites; at (0, 0) red is 52000 + 0 − 4500 =
    // 47500.
    const int base[3] = {52000, 30000, 9000};
    return std::clamp(base[c] + ((x * 131 + y * 71 + c * 17) % 9000) - 4500, 0, 65535);
}

// Red varies fastest, then green, then blue: entry(table, 8, 0, 0) starts at float 24, and
// entry(table, 3, 5, k) at ((k × 17 + 5) × 17 + 3) × 3.
const float* entry(const std::vector<float>& table, int r, int g, int b)
{
    return table.data() + (size_t(b * kN + g) * kN + size_t(r)) * 3;
}
} // namespace

class ColourHarmonic : public ColourKernelTest
{
};

TEST_F(ColourHarmonic, TypChoosesTheReferenceSlot)
{
    constexpr int W = 24, H = 16;
    const Image src = seededImage(W, H, 3);
    struct Case
    {
        float typ;
        int slot;
    };
    // The cases pin the mapping from Typ onto slots 950..979: 0 gives the first, 1 the last, and
    // 0.5 gives 964, not 965.
    for (const Case c : {Case{0.0f, 950}, Case{1.0f, 979}, Case{0.5f, 964}}) {
        ColourRecord r = harmonicRecord();
        r.slider(0, c.typ);
        // Only the expected slot filled: the picture changes.
        Image alone;
        {
            // The inner block ends this slot object before the loop below fills all thirty slots,
            // so the two runs see different slot contents.
            TestTextureSlot only(c.slot, 50, 50, 6, warmTexel);
            alone = runKernel(MP_calcPixelColorHarmonic, r, src, W, H);
        }
        EXPECT_NE(alone, src) << "slot " << c.slot;
        // Every slot filled, each with a reference of its own: the same result
        // as with the expected slot alone.
        std::vector<std::unique_ptr<TestTextureSlot>> all;
        // Slots 950 to 979 inclusive are thirty; each other slot gets its own pseudo-random
        // texture, so reading any slot but the expected one would change the result.
        for (int s = 950; s <= 979; ++s)
            all.push_back(std::make_unique<TestTextureSlot>(s, 50, 50, 6, [s, c](int x, int y, int ch) {
                return s == c.slot ? warmTexel(x, y, ch) : ((s * 2377 + ch * 9001 + x * 13 + y * 7) % 65536);
            }));
        EXPECT_EQ(runKernel(MP_calcPixelColorHarmonic, r, src, W, H), alone) << "slot " << c.slot;
    }
}

TEST_F(ColourHarmonic, IntensityZeroWithNeutralSlidersKeepsThePicture)
{
    TestTextureSlot reference(950, 50, 50, 6, warmTexel);
    const Image src = everyValueImage();
    ColourRecord r = harmonicRecord();
    r.slider(1, 0.0f);
    const Image out = runKernel(MP_calcPixelColorHarmonic, r, src, everyValueSide, everyValueSide);
    // Rounding may take a sample one unit below its source, never above it.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(out[i] <= src[i] && src[i] - out[i] <= 1) << "sample " << i << ": " << src[i] << " -> " << out[i];
}

TEST_F(ColourHarmonic, TableFromQuantilesAndMedianPower)
{
    constexpr int W = 50, H = 50;
    constexpr int N = W * H;
    // Red: a ramp of distinct values; green: median exactly 32768; blue: one value.
    std::vector<int> red(N);
    for (int i = 0; i < N; ++i)
        red[size_t(i)] = 1000 + i * 20;
    // Because 7 and 2500 share no factor, (i × 7) % N visits every index once, so the red plane
    // holds each ramp value exactly once.
    const Image ref = makeRGB48(W, H, [&](int x, int y, int c) {
        const int i = y * W + x;
        if (c == 0)
            return red[size_t((i * 7) % N)]; // shuffled, so order in the image does not matter
        // Pixels 0..1249 are 32768 and the rest 41250..42499, so the sorted value at N / 2 − 1 =
        // 1249 is 32768.
        if (c == 1)
            return i < N / 2 ? 32768 : 40000 + i;
        return 12345;
    });
    std::vector<float> table(kTable);
    ASSERT_TRUE(MP_calcImagetoLUT(ref.data(), W, H, table.data(), kN, 0));

    // The expected entry mixes the quantile (40%) with the grid position (60%) and raises the sum
    // to the channel's power: green at index 8 with q = 32768 is 0.2 + 0.3 = 0.5 under the power
    // 1.
    auto expected = [](int q, int index, float e) {
        return std::pow(float(q) * 0.4f / 65536.0f + float(index) / 16.0f * 0.6f, e);
    };
    // Red: q[0] the smallest, q[16] the largest, q[8] the median (the value at N / 2 - 1 in order).
    const float eR = (0.5f - float(red[N / 2 - 1]) / 65536.0f) * 1.1f + 1.0f;
    EXPECT_FLOAT_EQ(entry(table, 0, 0, 0)[0], expected(red.front(), 0, eR));
    // The largest red is 1000 + 2499 × 20 = 50980.
    EXPECT_FLOAT_EQ(entry(table, 16, 0, 0)[0], expected(red.back(), 16, eR));
    EXPECT_FLOAT_EQ(entry(table, 8, 0, 0)[0], expected(red[N / 2 - 1], 8, eR));
    // Green: the median 32768 gives the power 1.
    EXPECT_FLOAT_EQ(entry(table, 0, 8, 0)[1], 32768.0f * 0.4f / 65536.0f + 0.5f * 0.6f);
    // Blue: one value, every quantile equal; the grid index acts through the 0.6 share only.
    const float eB = (0.5f - 12345.0f / 65536.0f) * 1.1f + 1.0f;
    // 12345 / 65536 ≈ 0.188, so the blue power is about 1.343 at every grid index; the red and
    // green indices 3 and 5 are arbitrary.
    for (int k = 0; k < kN; ++k)
        EXPECT_FLOAT_EQ(entry(table, 3, 5, k)[2], expected(12345, k, eB)) << "blue index " << k;

    // Refusals: a null image, a grid above 64.
    EXPECT_FALSE(MP_calcImagetoLUT(nullptr, W, H, table.data(), kN, 2));
    EXPECT_FALSE(MP_calcImagetoLUT(ref.data(), W, H, table.data(), 65, 2));
}

TEST_F(ColourHarmonic, AGreyReferenceTurnsEveryPixelGrey)
{
    // Each channel carries the same value (y × 50 + x) × 26, a grey ramp from 0 to 2499 × 26 =
    // 64974.
    TestTextureSlot reference(950, 50, 50, 6, [](int x, int y, int) { return (y * 50 + x) * 26; });
    constexpr int W = 64, H = 48;
    const Image src = seededImage(W, H, 9);
    const Image out = runKernel(MP_calcPixelColorHarmonic, harmonicRecord(), src, W, H);
    for (size_t i = 0; i < out.size(); i += 3)
        ASSERT_TRUE(out[i] == out[i + 1] && out[i + 1] == out[i + 2]) << "pixel " << i / 3;
    // Grey inputs are checked as well as the coloured seeded image.
    const Image greys = greyRamp(W, H);
    const Image greyOut = runKernel(MP_calcPixelColorHarmonic, harmonicRecord(), greys, W, H);
    for (size_t i = 0; i < greyOut.size(); i += 3)
        ASSERT_TRUE(greyOut[i] == greyOut[i + 1] && greyOut[i + 1] == greyOut[i + 2]) << "pixel " << i / 3;
}

TEST_F(ColourHarmonic, DefaultsPassOnRaisedContrastAndColour)
{
    TestTextureSlot reference(950, 50, 50, 6, warmTexel);
    const Image src = everyValueImage();
    const Image out = runKernel(MP_calcPixelColorHarmonic, harmonicRecord(), src, everyValueSide, everyValueSide);

    int tw = 0, th = 0;
    // The chain the driver runs is rebuilt by hand from the same texture: image to table,
    // reshaping, then the table applied to a copy of the source.
    const uint16_t* texture = MP_UI_GetTextureRGB48(950, &tw, &th);
    ASSERT_NE(texture, nullptr);
    std::vector<float> ref(kTable), reshaped(kTable);
    ASSERT_TRUE(MP_calcImagetoLUT(texture, tw, th, ref.data(), kN, 2));
    // The third and fourth values are the ones the driver is expected to pass on at the default
    // sliders.
    ASSERT_EQ(MP_calcLUTtoLUTCalc(kN, ref.data(), reshaped.data(), 1.0f, 0.5f, 0.7071f, 0.5946f, 0.5f, 0.5f, 0.5f,
                                  0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f),
              MP_SUCCESS);
    Image direct = src;
    ASSERT_EQ(MP_calcLUTtoImage(everyValueSide, everyValueSide, kN, reshaped.data(), 0, direct.data()), MP_SUCCESS);
    int worst = 0;
    // worst is the largest per-sample difference between the driver and the hand-built chain.
    for (size_t i = 0; i < out.size(); ++i)
        worst = std::max(worst, std::abs(int(out[i]) - int(direct[i])));
    EXPECT_LE(worst, 2) << "the driver passes on 0.7071 and 0.5946 at the defaults";
    EXPECT_NE(out, src);
}

TEST_F(ColourHarmonic, HimmelblauAtZeroProtectsSkyBlue)
{
    TestTextureSlot reference(950, 50, 50, 6, warmTexel);
    // Hue 0.599 at full saturation and value.
    const Image sky = constantImage(8, 8, 0, uint16_t(std::lround((1.0 - 0.594) * 65535.0)), 65535);
    // For the sky pixel, red is 0 and blue full, so the HSV hue is (4 − g) / 6 for the green share
    // g = 1 − 0.594 = 0.406, which gives (4 − 0.406) / 6 ≈ 0.599.
    auto change = [&](float himmelblau) {
        ColourRecord r = harmonicRecord();
        r.slider(5, himmelblau);
        const Image out = runKernel(MP_calcPixelColorHarmonic, r, sky, 8, 8);
        // m is the largest change of any sample against the sky image.
        int m = 0;
        for (size_t i = 0; i < out.size(); ++i)
            m = std::max(m, std::abs(int(out[i]) - int(sky[i])));
        return m;
    };
    const int free = change(1.0f), protectedChange = change(0.0f);
    // The unprotected change must exceed 1000, and the protected one must be less than a fifth of
    // it.
    EXPECT_GT(free, 1000);
    EXPECT_LT(protectedChange * 5, free);
}

TEST_F(ColourHarmonic, AnEmptySlotGivesTheUnchangedPicture)
{
    constexpr int W = 20, H = 12;
    const Image src = seededImage(W, H, 4);
    // No TestTextureSlot exists here, so slot 950 is empty and both the copying run and the
    // in-place run must return the source unchanged.
    EXPECT_EQ(runKernel(MP_calcPixelColorHarmonic, harmonicRecord(), src, W, H), src);
    EXPECT_EQ(runInPlace(MP_calcPixelColorHarmonic, harmonicRecord(), src, W, H), src);
}

TEST_F(ColourHarmonic, FailedAllocationsReturnMinusOneAndWriteNothing)
{
    TestTextureSlot reference(950, 50, 50, 6, warmTexel);
    {
        // SCOPED_TRACE labels any failure with the allocation that call aims at.
        SCOPED_TRACE("the tables");
        expectOutOfMemoryLeavesDestination(MP_calcPixelColorHarmonic, harmonicRecord(), 40000, 100, 80);
    }
    {
        SCOPED_TRACE("the temporary image");
        expectOutOfMemoryLeavesDestination(MP_calcPixelColorHarmonic, harmonicRecord(), 100000, 200, 200);
    }
    {
        SCOPED_TRACE("the histograms");
        expectOutOfMemoryLeavesDestination(MP_calcPixelColorHarmonic, harmonicRecord(), 500000, 100, 80);
    }
}

TEST_F(ColourHarmonic, ThreadsInPlaceBlendAndAbort)
{
    // 173 and 211 are primes, so neither 3 nor 16 threads split the rows evenly.
    constexpr int w = 173, h = 211;
    const Image src = seededImage(w, h, 11);
    ColourRecord blending = harmonicRecord();
    blending.layer(7, 5.0f, 70.0f).twoOverlappingMasks(8);
    for (const ColourRecord& r : {harmonicRecord(), blending}) {
        Image reference;
        for (int threads : {1, 3, 16}) {
            startEngine(threads); // a restart empties the texture slots
            // The slot is filled after each restart, and this object lives to the end of the
            // iteration.
            TestTextureSlot slot(950, 50, 50, 6, warmTexel);
            const Image out = runKernel(MP_calcPixelColorHarmonic, r, src, w, h);
            // The single-thread run of each record becomes the reference for 3 and 16 threads and
            // for every in-place run.
            if (reference.empty())
                reference = out;
            EXPECT_NE(out, src);
            EXPECT_TRUE(out == reference) << threads << " threads";
            EXPECT_TRUE(runInPlace(MP_calcPixelColorHarmonic, r, src, w, h) == reference)
                << "in place, " << threads << " threads";
        }
        startEngine(4);
        TestTextureSlot slot(950, 50, 50, 6, warmTexel);
        expectAbortLeavesDestination(MP_calcPixelColorHarmonic, r, "Farbschema");
    }
    // The loop's slot objects are gone by now, so slot 950 is filled again before the mask check.
    TestTextureSlot slot(950, 50, 50, 6, warmTexel);
    expectMaskedOutPixelsKeepTheSource(MP_calcPixelColorHarmonic, harmonicRecord(), 7, "Farbschema");
}
