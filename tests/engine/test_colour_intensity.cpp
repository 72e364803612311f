// Colour intensity and vibrance: the logarithmic power renormalised to the
// channel sum, the mask curve, the lift of the input, and the vibrance
// weights by saturation and hue.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourKernels.h"

#include <algorithm>
#include <cmath>

namespace colour_intensity_test {

namespace {
class ColourIntensity : public ColourKernelTest
{
};

ColourRecord intensityRecord(float strength, float mask = 1.0f)
{
    ColourRecord r(2);
    // Entry 1 is a mask curve flat at mask over six knots, so every pixel sees the same mask
    // value.
    r.slider(0, strength).spline(1, {{0, mask}, {0.2f, mask}, {0.4f, mask}, {0.6f, mask}, {0.8f, mask}, {1, mask}});
    return r;
}

// The lifted input c' as 16-bit value.
int lifted(int c) { return int((float(c) * 1.5259022e-5f * 0.999f + 0.001f) * 65535.0f); }

// Converts a 16-bit result to 0..1 for comparison with the expected fractions.
std::array<double, 3> unit(const std::array<int, 3>& p) { return {p[0] / 65535.0, p[1] / 65535.0, p[2] / 65535.0}; }

// The largest channel change of a result against the lifted input.
double changeOf(const std::array<int, 3>& out, const uint16_t in[3])
{
    // The reference is the lifted input, not the raw one, so the lift alone counts as no change.
    double m = 0.0;
    for (int i = 0; i < 3; ++i)
        m = std::max(m, std::fabs(double(out[i]) - double(lifted(in[i]))));
    return m;
}
} // namespace

TEST_F(ColourIntensity, KnownPixelsAtThreeStrengths)
{
    struct Case
    {
        float strength;
        double strong, weak;
    };
    // The input is 0.8, 0.2, 0.2 of full scale (52428 and 13107 over 65535); a larger strength
    // pushes the strong channel up and the weak ones down, as 0.5625 against 0.4 shows.
    for (const Case k : {Case{0.5f, 0.82, 0.19}, Case{0.5625f, 0.98, 0.11}, Case{0.4f, 0.74, 0.23}}) {
        const auto out = unit(onePixel(MP_calcPixelColorIntensity, intensityRecord(k.strength), 52428, 13107, 13107));
        EXPECT_NEAR(out[0], k.strong, 0.01) << k.strength;
        EXPECT_NEAR(out[1], k.weak, 0.01) << k.strength;
        EXPECT_NEAR(out[2], k.weak, 0.01) << k.strength;
    }
}

TEST_F(ColourIntensity, StrengthZeroTurnsPixelsGreyAtTheirLiftedMean)
{
    const int w = 64, h = 32;
    const Image src = seededImage(w, h, 17);
    const Image out = runKernel(MP_calcPixelColorIntensity, intensityRecord(0.0f), src, w, h);
    for (size_t i = 0; i < src.size(); i += 3) {
        // Each channel of a grey result must sit within two units of the mean of the three lifted
        // samples.
        const double mean = (lifted(src[i]) + lifted(src[i + 1]) + lifted(src[i + 2])) / 3.0;
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out[i + c], mean, 2.0) << i / 3;
    }
}

TEST_F(ColourIntensity, GreyStaysGreyAtAnyStrength)
{
    for (float strength : {0.0f, 0.2f, 0.5f, 0.5625f, 1.0f})
        for (int v : {0, 1000, 32768, 65535}) {
            const auto out = onePixel(MP_calcPixelColorIntensity, intensityRecord(strength), v, v, v);
            EXPECT_EQ(out[0], out[1]) << strength << ", " << v;
            EXPECT_EQ(out[1], out[2]) << strength << ", " << v;
            // A grey result may differ from the lifted value by one unit of rounding.
            EXPECT_NEAR(out[0], lifted(v), 1) << strength << ", " << v;
        }
}

TEST_F(ColourIntensity, MaskCurveZeroGivesTheLiftedInput)
{
    const Image src = everyValueImage();
    const Image out = runKernel(MP_calcPixelColorIntensity, intensityRecord(0.9f, 0.0f), src, everyValueSide, everyValueSide);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], lifted(src[i])) << "sample " << i;
    // The vibrance kernels mix c' and X by W x 65535 and 65535 - W x 65535,
    // which rounds differently by a unit.
    for (MP_KernelDriver driver : {MP_calcPixelColorVibrance, MP_calcPixelSmartColorVibrance}) {
        const Image vib = runKernel(driver, intensityRecord(0.9f, 0.0f), src, everyValueSide, everyValueSide);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(vib[i], lifted(src[i]), 1) << "sample " << i;
    }
    // Black lifts to 65 in each channel: 0.001 × 65535 = 65.535, truncated.
    EXPECT_EQ(onePixel(MP_calcPixelColorIntensity, intensityRecord(0.9f, 0.0f), 0, 0, 0),
              (std::array<int, 3>{65, 65, 65}));
}

TEST_F(ColourIntensity, BlendingTakesTheLiftedInputAsItsBase)
{
    // At opacity 0 the layer shows its base: the lifted input, not the source.
    ColourRecord r = intensityRecord(0.9f);
    // Opacity 0 shows only the base, so the expected triple is the lifted input: 0 becomes 65 and
    // 65535 stays 65535.
    r.layer(2, 0.0f, 0.0f);
    for (MP_KernelDriver driver : {MP_calcPixelColorIntensity, MP_calcPixelColorVibrance, MP_calcPixelSmartColorVibrance})
        EXPECT_EQ(onePixel(driver, r, 0, 30000, 65535), (std::array<int, 3>{65, lifted(30000), 65535}));

    // Where the area masks leave a pixel alone its source samples are kept.
    ColourRecord masked = intensityRecord(0.9f);
    masked.maskSet(3, 0, 1, 0.1f, 0.1f, 1.0f, 0.5f, 1.0f, 0.9f, 0.9f);
    const int w = 40, h = 30;
    const Image src = seededImage(w, h, 6);
    for (MP_KernelDriver driver : {MP_calcPixelColorIntensity, MP_calcPixelColorVibrance, MP_calcPixelSmartColorVibrance}) {
        const Image out = runKernel(driver, masked, src, w, h);
        // The first 3 × w samples are the top row.
        EXPECT_TRUE(std::equal(out.begin(), out.begin() + 3 * w, src.begin())) << "the top row lies outside";
        EXPECT_FALSE(out == src) << "the set's inside changes";
    }
}

TEST_F(ColourIntensity, VibranceSparesSaturatedOrangeAndTakesNineTenthsOfPaleBlue)
{
    const float strength = 0.75f;
    const ColourRecord r = intensityRecord(strength);
    // Fully saturated orange is where vibrance should barely act; intensity must change it by more
    // than 1000 for the comparison to mean anything.
    const uint16_t orange[3] = {65535, 32768, 0};
    const double intensityOrange = changeOf(onePixel(MP_calcPixelColorIntensity, r, orange[0], orange[1], orange[2]), orange);
    const double vibranceOrange = changeOf(onePixel(MP_calcPixelColorVibrance, r, orange[0], orange[1], orange[2]), orange);
    ASSERT_GT(intensityOrange, 1000.0);
    EXPECT_LT(vibranceOrange, intensityOrange / 10.0);

    // Hue 210, saturation 0.2, value 0.8.
    const uint16_t blue[3] = {uint16_t(0.64 * 65535), uint16_t(0.72 * 65535), uint16_t(0.8 * 65535)};
    // For the pale blue, max 0.8 and min 0.64 give saturation 0.16 / 0.8 = 0.2; blue is largest,
    // so the hue is 60 × (4 + (0.64 − 0.72) / 0.16) = 60 × 3.5 = 210 degrees.
    const auto intensity = onePixel(MP_calcPixelColorIntensity, r, blue[0], blue[1], blue[2]);
    const auto vibrance = onePixel(MP_calcPixelColorVibrance, r, blue[0], blue[1], blue[2]);
    // Each channel's vibrance change must be nine tenths of its intensity change, so the weight
    // scales the whole shift alike in all three channels.
    for (int c = 0; c < 3; ++c) {
        const double di = intensity[c] - lifted(blue[c]);
        const double dv = vibrance[c] - lifted(blue[c]);
        ASSERT_GT(std::fabs(di), 500.0) << c;
        EXPECT_NEAR(dv / di, 0.9, 0.01) << c;
    }
}

TEST_F(ColourIntensity, SmartVibranceSparesStrongColoursAboveHalfAndGreysBelow)
{
    // Red 65535, 3000, 0 is strongly saturated; at strength 0.8, above half, smart vibrance may
    // change it by less than 2% of the intensity change.
    const uint16_t red[3] = {65535, 3000, 0};
    const ColourRecord strong = intensityRecord(0.8f);
    const double intensityRed = changeOf(onePixel(MP_calcPixelColorIntensity, strong, red[0], red[1], red[2]), red);
    ASSERT_GT(intensityRed, 500.0);
    EXPECT_LT(changeOf(onePixel(MP_calcPixelSmartColorVibrance, strong, red[0], red[1], red[2]), red),
              intensityRed * 0.02);

    // A near grey at strength 0.2, below half, must move by under 5% of the intensity change,
    // while plain vibrance moves it by more than half of it.
    const uint16_t nearGrey[3] = {33500, 32768, 32300};
    const ColourRecord weak = intensityRecord(0.2f);
    const double intensityGrey =
        changeOf(onePixel(MP_calcPixelColorIntensity, weak, nearGrey[0], nearGrey[1], nearGrey[2]), nearGrey);
    ASSERT_GT(intensityGrey, 200.0);
    EXPECT_LT(changeOf(onePixel(MP_calcPixelSmartColorVibrance, weak, nearGrey[0], nearGrey[1], nearGrey[2]), nearGrey),
              intensityGrey * 0.05);
    // The plain vibrance takes most of that change.
    EXPECT_GT(changeOf(onePixel(MP_calcPixelColorVibrance, weak, nearGrey[0], nearGrey[1], nearGrey[2]), nearGrey),
              intensityGrey * 0.5);
}

} // namespace colour_intensity_test
