// Global tone and channel curves: brightness, contrast and gamma; manual RGB
// points, channel gamma and sigmoid; white balance and colour temperature;
// colour balance and channel exchange.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace channel_curves_test {

namespace {
class ChannelCurves : public ColourKernelTest
{
};

// A six-point curve at one height.
ColourRecord& flatCurve(ColourRecord& r, int slot, float y)
{
    // All six points share height y at x steps of 0.2, so the curve is flat; the records use it as
    // a constant mask.
    return r.spline(slot, {{0.0f, y}, {0.2f, y}, {0.4f, y}, {0.6f, y}, {0.8f, y}, {1.0f, y}});
}

ColourRecord basicToolsRecord(float brightness = 0.5f, float contrast = 0.5f, float gamma = 0.5f, float mask = 1.0f)
{
    ColourRecord r(4);
    r.slider(0, brightness).slider(1, contrast).slider(2, gamma);
    return flatCurve(r, 3, mask);
}

// Red, green and blue take slot pairs 0/1, 2/3 and 4/5, black first. Black 0 and white 1 pass the
// values through.
ColourRecord manualRGBRecord(float black = 0.0f, float white = 1.0f)
{
    ColourRecord r(6);
    for (int ch = 0; ch < 3; ++ch)
        r.slider(2 * ch, black).slider(2 * ch + 1, white);
    return r;
}

ColourRecord threeSliders(float a, float b, float c)
{
    ColourRecord r(3);
    r.slider(0, a).slider(1, b).slider(2, c);
    return r;
}

// Each channel gets value and spread in the same slot pairs as the manual points; spread 0 still
// gives a curve, as SigmoidCurvePoints shows.
ColourRecord sigmoidRecord(float value = 0.5f, float spread = 0.0f)
{
    ColourRecord r(6);
    for (int ch = 0; ch < 3; ++ch)
        r.slider(2 * ch, value).slider(2 * ch + 1, spread);
    return r;
}

ColourRecord whitebalanceRecord(float r0, float g0, float b0)
{
    ColourRecord r(1);
    return r.colour(0, r0, g0, b0);
}

// The temperature is in slot 0 and a flat mask in slot 1. Mask 0 turns the tool off
// (ColorTemperatureMaskAndOrder).
ColourRecord temperatureRecord(float t, float mask = 1.0f)
{
    ColourRecord r(2);
    r.slider(0, t);
    return flatCurve(r, 1, mask);
}

// Every value of the image through `expected`, channel by channel.
void expectEveryValue(const Image& src, const Image& out, const std::function<bool(int, int)>& expected,
                      const char* what)
{
    // An ASSERT inside a helper returns only from the helper, so a failure stops at the first
    // wrong sample and the test still reports it.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(expected(src[i], out[i])) << what << ": " << src[i] << " became " << out[i];
}

// Returns false at the first sample of row y that is lower than its left neighbour, in any
// channel.
bool nonDecreasingChannels(const Image& out, int w, int y)
{
    for (int ch = 0; ch < 3; ++ch)
        for (int x = 1; x < w; ++x)
            if (pixelAt(out, w, x, y)[ch] < pixelAt(out, w, x - 1, y)[ch])
                return false;
    return true;
}

double unit(int v) { return double(v) / 65535.0; }
} // namespace

// ---- neutral settings ------------------------------------------------------------

TEST_F(ChannelCurves, RunnerSkipsNeutralSettings)
{
    struct Case
    {
        const char* name;
        ColourRecord record;
        bool skipped;
    };
    // Mask 0 is skipped whatever the sliders are. A brightness and contrast 0.001 off centre are
    // skipped too, but a gamma 0.003 off is not.
    ColourRecord basicMaskZero = basicToolsRecord(0.5f, 0.5f, 0.5f, 0.0f);
    // Temperature is neutral near 0.35385 and is still skipped at 0.3545 but not at 0.3550. White
    // balance is skipped only when the three components are equal.
    const Case cases[] = {
        {"MP_calcPixelBasicTools", basicToolsRecord(), true},
        {"MP_calcPixelBasicTools", basicMaskZero, true},
        {"MP_calcPixelBasicTools", basicToolsRecord(0.499f, 0.501f, 0.5f, 0.3f), true},
        {"MP_calcPixelBasicTools", basicToolsRecord(0.5f, 0.5f, 0.503f), false},
        {"MP_calcPixelColorTemperature", temperatureRecord(0.35385185f), true},
        {"MP_calcPixelColorTemperature", temperatureRecord(0.3545f), true},
        {"MP_calcPixelColorTemperature", temperatureRecord(0.3550f), false},
        {"MP_calcPixelWhitebalance", whitebalanceRecord(0.4f, 0.4f, 0.4f), true},
        {"MP_calcPixelWhitebalance", whitebalanceRecord(0.4f, 0.41f, 0.4f), false},
        {"MP_calcPixelColorBalance", threeSliders(0.5f, 0.5f, 0.5f), true},
        {"MP_calcPixelColorBalance", threeSliders(0.5f, 0.6f, 0.5f), false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(skippedByRunner(k.name, k.record), k.skipped) << k.name << " p0 " << k.record->p[0][0];
}

TEST_F(ChannelCurves, NeutralSettingsCalledDirectlyKeepEveryValue)
{
    const Image src = everyValueImage();
    const int w = 256, h = 256;
    struct Case
    {
        const char* what;
        MP_KernelDriver driver;
        ColourRecord record;
    };
    // Each of these neutral settings must give rt(v) for every input value.
    const Case roundTrips[] = {
        {"GammaColor", MP_calcPixelGammaColor, threeSliders(0.5f, 0.5f, 0.5f)},
        {"ColorBalance", MP_calcPixelColorBalance, threeSliders(0.5f, 0.5f, 0.5f)},
        {"ManualRGBpoint", MP_calcPixelManualRGBpoint, manualRGBRecord()},
        {"ColorTemperature", MP_calcPixelColorTemperature, temperatureRecord(0.353851852f)},
    };
    for (const Case& k : roundTrips)
        expectEveryValue(src, runKernel(k.driver, k.record, src, w, h), [](int v, int o) { return o == rt(v); },
                         k.what);

    // One more rounding through the gamma table, or the factor 0.99998 of
    // the plain white balance: at most two below.
    const auto atMostTwoBelow = [](int v, int o) { return o <= v && o >= v - 2; };
    // The mask does not matter: at 0, 0.4 or 1, the neutral sliders stay within two below.
    for (float mask : {0.0f, 0.4f, 1.0f})
        expectEveryValue(src, runKernel(MP_calcPixelBasicTools, basicToolsRecord(0.5f, 0.5f, 0.5f, mask), src, w, h),
                         atMostTwoBelow, "BasicTools");
    expectEveryValue(src, runKernel(MP_calcPixelWhitebalance, whitebalanceRecord(1, 1, 1), src, w, h),
                     atMostTwoBelow, "plain Whitebalance");

    // The blending white balance with a white reference has the effect equal
    // to the source, which the frame writes back as the source sample.
    ColourRecord blending = whitebalanceRecord(1, 1, 1);
    // Masks start at slot 2, right after the single colour slot, which makes the white balance a
    // blending one.
    blending.twoOverlappingMasks(2);
    EXPECT_TRUE(runKernel(MP_calcPixelWhitebalance, blending, src, w, h) == src);

    // With all three exchange sliders at 0, the exchange is the identity.
    EXPECT_TRUE(runKernel(MP_calcPixelColorExchange, threeSliders(0, 0, 0), src, w, h) == src);
}

// ---- brightness, contrast and gamma ---------------------------------------------

TEST_F(ChannelCurves, BasicToolsMaskAtZeroLeavesPixels)
{
    const Image src = everyValueImage();
    // The most extreme slider settings are checked under a zero mask and must still give rt(v).
    for (const ColourRecord& r : {basicToolsRecord(1.0f, 0.0f, 0.0f, 0.0f), basicToolsRecord(0.0f, 1.0f, 1.0f, 0.0f)})
        expectEveryValue(src, runKernel(MP_calcPixelBasicTools, r, src, 256, 256),
                         [](int v, int o) { return o == rt(v); }, "mask 0");
}

TEST_F(ChannelCurves, BasicToolsContrastBrightnessAndGammaEnds)
{
    const Image src = seededImage(64, 48, 5);
    // Contrast -100 turns everything into one grey of 0.5^gamma.
    const float gammaSlider = 0.25f;
    // Slider 0.25 gives g = 0.75 × 1.99 + 0.005 = 1.4975. The expected grey uses g squared, about
    // 2.24, so 0.5 becomes roughly 0.21.
    const float g = (1.0f - gammaSlider) * 1.99f + 0.005f;
    const Image grey = runKernel(MP_calcPixelBasicTools, basicToolsRecord(0.5f, 0.0f, gammaSlider), src, 64, 48);
    // Computed in float, in the same order as the kernel, so that the truncated result matches
    // exactly.
    const int expected = int(std::pow(32767.0f * MP_INV65535, g * g) * 65535.0f);
    expectEveryValue(src, grey, [expected](int, int o) { return o == expected; }, "contrast -100");
    EXPECT_NEAR(unit(expected), std::pow(0.5, double(g) * g), 1e-4);

    // Brightness +100 with contrast 1: every channel clamps to 1.
    expectEveryValue(src, runKernel(MP_calcPixelBasicTools, basicToolsRecord(1.0f), src, 64, 48),
                     [](int, int o) { return o == 65535; }, "brightness +100");

    // Gamma at the top is 0.005: 1 of 65535 is lifted to about 62000; at the
    // bottom 1.995^2 = 3.98.
    const auto top = onePixel(MP_calcPixelBasicTools, basicToolsRecord(0.5f, 0.5f, 1.0f), 655, 32768, 0);
    // At gamma slider 1 the exponent is 0.005, so 655 (about 0.01) becomes about 0.977 of full
    // scale. Blue 0 stays 0 because 0 to any positive power is 0.
    EXPECT_NEAR(top[0], std::pow(655.0 / 65535.0, 0.005) * 65535.0, 2.0);
    EXPECT_EQ(top[2], 0);
    const auto bottom = onePixel(MP_calcPixelBasicTools, basicToolsRecord(0.5f, 0.5f, 0.0f), 32768, 32768, 32768);
    // 3.980025 is 1.995 squared, the exponent at gamma slider 0.
    EXPECT_NEAR(unit(bottom[0]), std::pow(32768.0 / 65535.0, 3.980025), 2e-5);
}

TEST_F(ChannelCurves, BasicToolsKeepsAGreyRampGreyAndOrdered)
{
    const int w = 4096, h = 2;
    const Image ramp = greyRamp(w, h);
    // All 27 combinations of brightness, contrast and gamma at 0, 0.5 and 1 must keep the ramp
    // grey and non-decreasing.
    for (float b : {0.0f, 0.5f, 1.0f})
        for (float k : {0.0f, 0.5f, 1.0f})
            for (float g : {0.0f, 0.5f, 1.0f}) {
                const Image out = runKernel(MP_calcPixelBasicTools, basicToolsRecord(b, k, g), ramp, w, h);
                int previous = 0;
                for (int x = 0; x < w; ++x) {
                    const uint16_t* p = pixelAt(out, w, x, 1);
                    ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << b << " " << k << " " << g << " at " << x;
                    ASSERT_GE(int(p[0]), previous) << b << " " << k << " " << g << " at " << x;
                    previous = p[0];
                }
            }
}

// ---- manual RGB points ------------------------------------------------------------

TEST_F(ChannelCurves, ManualRGBpointNearStepBetweenBlackAndWhite)
{
    const Image src = everyValueImage();
    // The black slider at 1 and the white at 0 set each channel's points at 0.499 and 0.501.
    // lummin and lummax are given other values so the test can show the driver neither uses nor
    // changes them.
    ColourRecord r = manualRGBRecord(1.0f, 0.0f);
    r->lummin = 0.125f;
    r->lummax = 0.75f;
    ProgressLog progress;
    const Image out = runKernel(MP_calcPixelManualRGBpoint, r, src, 256, 256); // checks the record is unchanged
    EXPECT_EQ(r->lummin, 0.125f);
    EXPECT_EQ(r->lummax, 0.75f);
    EXPECT_TRUE(progress.fractions().empty()) << "no progress is reported";
    expectEveryValue(src, out,
                     [](int v, int o) {
                         // Inputs between 0.4989 and 0.5011 may land anywhere, which leaves room
                         // for the rounding of the two points.
                         if (unit(v) <= 0.4989)
                             return o == 0;
                         if (unit(v) >= 0.5011)
                             return o == 65535;
                         return true;
                     },
                     "near step");
    // The range between is spread over all values.
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 65000);
    EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](uint16_t v) { return v > 10000 && v < 55000; }));
}

TEST_F(ChannelCurves, ManualRGBpointChannelsHaveTheirOwnPoints)
{
    ColourRecord r = manualRGBRecord();
    r.slider(0, 1.0f).slider(3, 0.0f); // red black 0.499, green white 0.501
    const auto out = onePixel(MP_calcPixelManualRGBpoint, r, 20000, 40000, 40000);
    // Red 20000 lies below its black point 0.499 and green 40000 above its white point 0.501. Blue
    // keeps the neutral points and so gives rt(40000).
    EXPECT_EQ(out, (std::array<int, 3>{0, 65535, rt(40000)}));
}

TEST_F(ChannelCurves, ManualRGBpointWithoutScratchBufferWritesNothing)
{
    // The allocation made to fail is 3 × 65536 uint16_t values; when it fails, the destination
    // must be left as it was.
    expectOutOfMemoryLeavesDestination(MP_calcPixelManualRGBpoint, manualRGBRecord(0.2f, 0.7f),
                                       3 * 65536 * sizeof(uint16_t));
}

// ---- power tables, channel gamma and colour balance ---------------------------------

TEST_F(ChannelCurves, PowerTablesEndsAndTheStrongerGammaEnd)
{
    // Red slider 1 gives exponent 0.005, green 0.5 leaves full scale unchanged, and blue input 0
    // stays 0 at any positive power.
    const auto stronger = onePixel(MP_calcPixelGammaColor, threeSliders(1.0f, 0.5f, 0.0f), 1, 65535, 0);
    EXPECT_EQ(stronger[0], int(std::pow(1.0f / 65535.0f, 0.005f) * 65535.0f));
    EXPECT_NEAR(stronger[0], 62000, 100);
    EXPECT_EQ(stronger[1], 65535);
    EXPECT_EQ(stronger[2], 0);
    // After that run, each of the three shared power tables maps 0 to 0 and 65535 to 1.
    for (const float* t : {MP_SharedLUT, MP_CurveLUT, MP_SharedFloatTable3}) {
        EXPECT_EQ(t[0], 0.0f);
        EXPECT_EQ(t[65535], 1.0f);
    }

    // Both high ends of the colour balance clamp red's and green's powers to 0.
    const Image src = everyValueImage();
    // With both high ends, the red and green exponents clamp to 0, so their tables hold 1 even at
    // entry 0. Blue ends up with exponent 0.005 and its table keeps 0 at entry 0.
    const Image out = runKernel(MP_calcPixelColorBalance, threeSliders(1.0f, 1.0f, 0.5f), src, 256, 256);
    EXPECT_EQ(MP_SharedLUT[0], 1.0f);
    EXPECT_EQ(MP_CurveLUT[0], 1.0f);
    EXPECT_EQ(MP_SharedLUT[65535], 1.0f);
    EXPECT_EQ(MP_SharedFloatTable3[0], 0.0f);
    for (size_t i = 0; i < src.size(); i += 3) {
        ASSERT_EQ(out[i], 65535);
        ASSERT_EQ(out[i + 1], 65535);
        ASSERT_NEAR(out[i + 2], std::pow(double(src[i + 2]) / 65535.0, 0.005) * 65535.0, 1.5) << src[i + 2];
    }
}

TEST_F(ChannelCurves, PowerTableBoostScalesByHalfTheExponent)
{
    // The slice is called directly over the whole 65536-entry range, outside the thread pool.
    // Power 0.6 scales the table by 1 + 0.6/2 = 1.3.
    MP_PowerTableJob job;
    job.power = 0.6f;
    TaskFuncParams t;
    t.context = &job;
    t.ystart = 0;
    t.yend = 65536;
    MP_calcPowerTableBoostSlice(t);
    EXPECT_EQ(MP_SharedLUT[0], 0.0f);
    EXPECT_FLOAT_EQ(MP_SharedLUT[65535], 1.3f);
    EXPECT_FLOAT_EQ(MP_SharedLUT[16384], std::pow(16384.0f / 65535.0f, 0.6f) * 1.3f);
}

TEST_F(ChannelCurves, GammaAboveTheSliderStoresClampedValues)
{
    // A slider above 1.0025 gives a negative power: entry 0 is infinite.
    const Image src = everyValueImage();
    // Slider 1.5 gives a negative power. Every stored value is clamped, so every output is full
    // white.
    const Image out = runKernel(MP_calcPixelGammaColor, threeSliders(1.5f, 1.5f, 1.5f), src, 256, 256);
    expectEveryValue(src, out,
                     [](int, int o) { return o == 65535; }, "negative power");
}

// ---- sigmoid --------------------------------------------------------------------------

TEST_F(ChannelCurves, SigmoidCurvePoints)
{
    struct Case
    {
        float value, spread, x, expected;
    };
    // Value 0.5 with spread 0 bends 0.25 and 0.75 symmetrically to 0.235 and 0.765, and spread 1
    // bends them further. Value 1 sends 0.25 to 0.5 at either spread.
    const Case cases[] = {
        {0.5f, 0.0f, 0.5f, 0.5f},    {0.5f, 0.0f, 0.25f, 0.2350f}, {0.5f, 0.0f, 0.75f, 0.7650f},
        {0.5f, 1.0f, 0.25f, 0.1050f}, {0.5f, 1.0f, 0.75f, 0.8950f}, {1.0f, 0.0f, 0.25f, 0.5f},
        {1.0f, 1.0f, 0.25f, 0.5f},
    };
    for (const Case& k : cases) {
        // The input is rounded to the nearest 16-bit sample, and the same grey goes into all three
        // channels, which must agree.
        const uint16_t v = uint16_t(std::lround(k.x * 65535.0f));
        const auto out = onePixel(MP_calcPixelSigmoidColor, sigmoidRecord(k.value, k.spread), v, v, v);
        EXPECT_NEAR(unit(out[0]), k.expected, 0.0002) << k.value << " " << k.spread << " " << k.x;
        EXPECT_EQ(out[0], out[1]);
        EXPECT_EQ(out[0], out[2]);
    }
}

TEST_F(ChannelCurves, SigmoidKeepsARampOrderedAndPassesAFlatCurveThrough)
{
    const Image ramp = everyValueImage();
    // All nine value and spread pairs must keep a 4096-wide ramp non-decreasing in every channel.
    for (float value : {0.0f, 0.5f, 1.0f})
        for (float spread : {0.0f, 0.5f, 1.0f}) {
            const Image out = runKernel(MP_calcPixelSigmoidColor, sigmoidRecord(value, spread), greyRamp(4096, 1),
                                        4096, 1);
            EXPECT_TRUE(nonDecreasingChannels(out, 4096, 0)) << value << " " << spread;
        }
    // A spread of -1/3 makes the steepness 0: no range to normalise over.
    const Image out = runKernel(MP_calcPixelSigmoidColor, sigmoidRecord(0.5f, -1.0f / 3.0f), ramp, 256, 256);
    // The curve must pass the ramp through exactly, not just within rounding.
    EXPECT_TRUE(out == ramp);
}

// ---- white balance and colour temperature ------------------------------------------------

TEST_F(ChannelCurves, WhitebalanceFactorsFromTheReference)
{
    // Green's factor stays 1, red's is raised to 1.21 and blue's lowered to 0.81 for the 0.8, 0.9,
    // 1.0 reference.
    const auto out = onePixel(MP_calcPixelWhitebalance, whitebalanceRecord(0.8f, 0.9f, 1.0f), 40000, 40000, 40000);
    EXPECT_NEAR(out[0] / 40000.0, 1.21, 1e-3);
    EXPECT_NEAR(out[1] / 40000.0, 1.0, 1e-3);
    EXPECT_NEAR(out[2] / 40000.0, 0.81, 1e-3);

    // A pure red reference gives large shifts: red 45000 drops to about 5000, green rises to about
    // 64000, and blue clips at full white.
    const auto red = onePixel(MP_calcPixelWhitebalance, whitebalanceRecord(1.0f, 0.0f, 0.0f), 45000, 36000, 45000);
    EXPECT_NEAR(red[0], 5000, 2);
    EXPECT_NEAR(red[1], 64000, 2);
    EXPECT_EQ(red[2], 65535);
}

TEST_F(ChannelCurves, ColorTemperaturePowersAtBothEnds)
{
    struct Case
    {
        float t, red, green, blue;
    };
    // Each case gives the temperature slider and the exponents expected for red, green and blue.
    for (const Case& k : {Case{0.0f, 1.525f, 1.0f, 0.525f}, Case{1.0f, 0.54f, 0.83f, 1.31f}}) {
        // This is run only to fill the three shared tables. Each exponent is then read back as
        // log(table) / log(x) at entry 30000.
        onePixel(MP_calcPixelColorTemperature, temperatureRecord(k.t), 1, 2, 3);
        const double x = 30000.0 / 65535.0;
        EXPECT_NEAR(std::log(MP_SharedLUT[30000]) / std::log(x), k.red, 1e-4) << k.t;
        EXPECT_NEAR(std::log(MP_CurveLUT[30000]) / std::log(x), k.green, 1e-4) << k.t;
        EXPECT_NEAR(std::log(MP_SharedFloatTable3[30000]) / std::log(x), k.blue, 1e-4) << k.t;
    }
}

TEST_F(ChannelCurves, ColorTemperatureMaskAndOrder)
{
    const Image src = everyValueImage();
    // Temperature 1 with a zero mask must still give rt(v).
    expectEveryValue(src, runKernel(MP_calcPixelColorTemperature, temperatureRecord(1.0f, 0.0f), src, 256, 256),
                     [](int v, int o) { return o == rt(v); }, "mask 0");
    for (float t : {0.0f, 0.2f, 0.7f, 1.0f}) {
        const Image out = runKernel(MP_calcPixelColorTemperature, temperatureRecord(t), greyRamp(4096, 1), 4096, 1);
        EXPECT_TRUE(nonDecreasingChannels(out, 4096, 0)) << t;
    }
}

// ---- channel exchange --------------------------------------------------------------

TEST_F(ChannelCurves, ColorExchangeSwapsAndMixes)
{
    struct Case
    {
        float a, b, c;
        std::array<int, 3> expected;
    };
    // On pixel (1000, 20000, 50000): a = 1 swaps red and green, and b = 1 rotates the channels. a
    // = 0.5 sets red and green both to their mean 10500. c = 1 swaps green and blue. All three at
    // 1 equal b alone.
    const Case cases[] = {
        {1, 0, 0, {20000, 1000, 50000}}, {0, 1, 0, {50000, 20000, 1000}}, {1, 1, 1, {50000, 20000, 1000}},
        {0.5f, 0, 0, {10500, 10500, 50000}}, {0, 0, 1, {1000, 50000, 20000}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(onePixel(MP_calcPixelColorExchange, threeSliders(k.a, k.b, k.c), 1000, 20000, 50000), k.expected)
            << k.a << " " << k.b << " " << k.c;

    // The exchange only moves and mixes channels, so a grey pixel stays grey at every setting.
    const Image ramp = greyRamp(512, 2);
    for (float a : {0.0f, 0.3f, 1.0f})
        for (float b : {0.2f, 0.7f})
            for (float c : {0.0f, 0.9f}) {
                const Image out = runKernel(MP_calcPixelColorExchange, threeSliders(a, b, c), ramp, 512, 2);
                for (size_t i = 0; i < out.size(); i += 3)
                    ASSERT_TRUE(out[i] == out[i + 1] && out[i + 1] == out[i + 2]) << a << " " << b << " " << c;
            }
}

TEST_F(ChannelCurves, ColorExchangeOutsideItsRangeClampsInsteadOfWrapping)
{
    // Slider 2 gives red -1 × 1000 + 2 × 60000 = 119000, which clips to 65535. Green gives -58000,
    // which clips to 0. Blue 30000 is untouched.
    const auto out = onePixel(MP_calcPixelColorExchange, threeSliders(2.0f, 0.0f, 0.0f), 1000, 60000, 30000);
    // R = -1 x 1000 + 2 x 60000, G = -1 x 60000 + 2 x 1000.
    EXPECT_EQ(out, (std::array<int, 3>{65535, 0, 30000}));
}

// ---- every driver ----------------------------------------------------------------------

TEST_F(ChannelCurves, EveryDriverIndependentOfThreadsAndInPlaceAndHonoursAbort)
{
    struct Case
    {
        const char* what;
        MP_KernelDriver driver;
        ColourRecord record;
        int layer;
    };
    // The green white point is lowered to 0.3, so the channels differ.
    ColourRecord manual = manualRGBRecord(0.2f, 0.6f);
    manual.slider(3, 0.3f);
    ColourRecord basic = basicToolsRecord(0.6f, 0.7f, 0.3f);
    // A non-flat mask curve, so the blend varies across the image.
    basic.spline(3, {{0.0f, 0.2f}, {0.2f, 0.5f}, {0.4f, 0.9f}, {0.6f, 0.7f}, {0.8f, 0.4f}, {1.0f, 1.0f}});
    ColourRecord temperature = temperatureRecord(0.8f);
    temperature.spline(1, {{0.0f, 1.0f}, {0.2f, 0.5f}, {0.4f, 0.9f}, {0.6f, 0.7f}, {0.8f, 0.4f}, {1.0f, 0.1f}});
    // Each layer slot is the first slot after the tool's own parameters: 4 for the basic tools, 6
    // for manual points and sigmoid, 1 for white balance, and so on.
    const Case cases[] = {
        {"BasicTools", MP_calcPixelBasicTools, basic, 4},
        {"ManualRGBpoint", MP_calcPixelManualRGBpoint, manual, 6},
        {"GammaColor", MP_calcPixelGammaColor, threeSliders(0.2f, 0.6f, 0.9f), 3},
        {"SigmoidColor", MP_calcPixelSigmoidColor, sigmoidRecord(0.3f, 0.7f), 6},
        {"Whitebalance", MP_calcPixelWhitebalance, whitebalanceRecord(0.9f, 0.7f, 0.5f), 1},
        {"ColorTemperature", MP_calcPixelColorTemperature, temperature, 2},
        {"ColorBalance", MP_calcPixelColorBalance, threeSliders(0.3f, 0.8f, 0.55f), 3},
        {"ColorExchange", MP_calcPixelColorExchange, threeSliders(0.3f, 0.6f, 0.2f), 3},
    };
    const int w = 61, h = 47;
    const Image src = seededImage(w, h, 9);
    for (const Case& k : cases) {
        expectThreadAndInPlaceIndependent(k.driver, k.record, src, w, h, k.what);
        ColourRecord blending = k.record;
        // The blending copy gets the layer at that slot and two masks just after it.
        blending.layer(k.layer, 3.0f, 70.0f).twoOverlappingMasks(k.layer + 1);
        expectThreadAndInPlaceIndependent(k.driver, blending, src, w, h, k.what);
        // Outside both mask sets the pixels keep their source samples.
        const Image out = runKernel(k.driver, blending, src, w, h);
        // The first pixel lies outside both masks, so its three samples must equal the source.
        EXPECT_TRUE(std::equal(out.begin(), out.begin() + 3, src.begin())) << k.what;
        // Both the plain record and the blending record must leave the destination untouched when
        // aborted.
        expectAbortLeavesDestination(k.driver, k.record, k.what);
        expectAbortLeavesDestination(k.driver, blending, k.what);
    }
}

} // namespace channel_curves_test
