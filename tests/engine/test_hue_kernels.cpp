// The hue kernels: the degree conversion, hue, saturation and value shifts,
// the hue bands, the palette, exact greys, and the driver contract.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/kernels/colour/MP_HueConversion.h"

#include <algorithm>
#include <cmath>

namespace hue_kernels_test {

using mp_colour::MP_HSVdeg;
using mp_colour::MP_HSVdegtoRGB;
using mp_colour::MP_RGBtoHSVdeg;

namespace {
// Empty subclass of ColourKernelTest that names the suite for the hue kernels.
class HueKernels : public ColourKernelTest
{
};

// Sets sliders 0 to count - 1 to the same value and puts the layer slot right after them, as the
// band kernels expect.
ColourRecord sliders(int count, int layerSlot, float value)
{
    ColourRecord r(layerSlot);
    for (int k = 0; k < count; ++k)
        r.slider(k, value);
    return r;
}

// Sliders 0 to 2 are hue, saturation and value. Slot 3 holds a flat six-point curve at the mask
// height, and the layer slot is 4.
ColourRecord hslRecord(float hue, float saturation, float value, float mask = 1.0f)
{
    ColourRecord r(4);
    return r.slider(0, hue).slider(1, saturation).slider(2, value).spline(
        3, {{0, mask}, {0.2f, mask}, {0.4f, mask}, {0.6f, mask}, {0.8f, mask}, {1, mask}});
}

// Sliders 0 to 3 are hue, saturation, value and tolerance. Slot 4 holds the picked colour, and the
// layer slot is 5.
ColourRecord adjustRecord(float hue, float saturation, float value, float tolerance, float r, float g, float b)
{
    ColourRecord rec(5);
    return rec.slider(0, hue).slider(1, saturation).slider(2, value).slider(3, tolerance).colour(4, r, g, b);
}

// Ties a driver to the name the runner and the contract helpers use, its slider count and its
// layer slot.
struct HueDriver
{
    const char* name;
    MP_KernelDriver driver;
    int sliders;
    int layerSlot;
};
// The four band kernels under the names skippedByRunner looks up. Each has as many sliders as its
// layer slot number.
const HueDriver bandDrivers[] = {
    {"MP_calcPixelHueShift", MP_calcPixelHueShift, 6, 6},
    {"MP_calcPixelHueExpose", MP_calcPixelHueExpose, 6, 6},
    {"MP_calcPixelColorPalette", MP_calcPixelColorPalette, 8, 8},
    {"MP_calcPixelColorSpectrum", MP_calcPixelColorSpectrum, 8, 8},
};

// Truncates instead of rounding, so a round trip can land one unit below the original.
std::array<int, 3> rgb16(const float c[3])
{
    return {int(c[0] * 65535.0f), int(c[1] * 65535.0f), int(c[2] * 65535.0f)};
}

MP_HSVdeg hsvOf(const std::array<int, 3>& p)
{
    return MP_RGBtoHSVdeg(p[0] * MP_INV65535, p[1] * MP_INV65535, p[2] * MP_INV65535);
}
} // namespace

// ---- the degree conversion ----------------------------------------------------------

TEST_F(HueKernels, PrimariesAndSecondariesSitOnTheirHues)
{
    // Listed in hue order, so entry k must sit at 60k degrees.
    const float colours[6][3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}};
    for (int k = 0; k < 6; ++k) {
        const MP_HSVdeg hsv = MP_RGBtoHSVdeg(colours[k][0], colours[k][1], colours[k][2]);
        EXPECT_FLOAT_EQ(hsv.hue, 60.0f * float(k)) << k;
        EXPECT_FLOAT_EQ(hsv.saturation, 1.0f) << k;
        EXPECT_FLOAT_EQ(hsv.value, 1.0f) << k;
    }
    const MP_HSVdeg black = MP_RGBtoHSVdeg(0, 0, 0);
    EXPECT_EQ(black.hue, 0.0f);
    EXPECT_EQ(black.saturation, 0.0f);
    EXPECT_EQ(black.value, 0.0f);
}

TEST_F(HueKernels, RoundTripReturnsColoursWithinOneUnit)
{
    std::mt19937 rng(5);
    for (int n = 0; n < 20000; ++n) {
        const uint16_t c[3] = {uint16_t(rng()), uint16_t(rng()), uint16_t(rng())};
        // Exact greys are skipped because their hue carries no information to recover.
        if (c[0] == c[1] && c[1] == c[2])
            continue;
        const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        const MP_HSVdeg hsv = MP_RGBtoHSVdeg(s[0], s[1], s[2]);
        float back[3] = {-1, -1, -1};
        MP_HSVdegtoRGB(hsv.hue, hsv.saturation, hsv.value, back);
        const auto out = rgb16(back);
        for (int i = 0; i < 3; ++i)
            ASSERT_NEAR(out[i], c[i], 1) << c[0] << " " << c[1] << " " << c[2];
    }
}

TEST_F(HueKernels, HuesOf360OrMoreLose360Once)
{
    float yellow[3] = {0, 0, 0};
    // 420 loses one turn and becomes 60, which is yellow.
    MP_HSVdegtoRGB(420.0f, 1.0f, 1.0f, yellow);
    // 60 x 0.016666666 falls just below 1: sextant 0 with f just below 1.
    const auto y = rgb16(yellow);
    EXPECT_EQ(y[0], 65535);
    EXPECT_NEAR(y[1], 65535, 1);
    EXPECT_EQ(y[2], 0);
    // Twice around is still beyond the circle after one turn: the colour given stays.
    float kept[3] = {0.25f, 0.5f, 0.75f};
    MP_HSVdegtoRGB(780.0f, 1.0f, 1.0f, kept);
    EXPECT_EQ(kept[0], 0.25f);
    EXPECT_EQ(kept[2], 0.75f);
    // Saturation 0 is the grey of the value.
    float grey[3] = {0, 0, 0};
    MP_HSVdegtoRGB(200.0f, 0.0f, 0.5f, grey);
    EXPECT_TRUE(grey[0] == 0.5f && grey[1] == 0.5f && grey[2] == 0.5f);
}

// ---- neutral settings -----------------------------------------------------------------

TEST_F(HueKernels, TheRunnerSkipsNeutralSettings)
{
    // 0.499, 0.5 and 0.501 all count as neutral for every listed kernel.
    for (float v : {0.499f, 0.5f, 0.501f}) {
        EXPECT_TRUE(skippedByRunner("MP_calcPixelHSL", hslRecord(v, v, v).layer(4, 0.001f, 100.0f))) << v;
        for (const HueDriver& d : bandDrivers)
            EXPECT_TRUE(skippedByRunner(d.name, sliders(d.sliders, d.layerSlot, v))) << d.name << ", " << v;
    }
    // Saturation 0.6 is far enough from neutral to be run.
    EXPECT_FALSE(skippedByRunner("MP_calcPixelHSL", hslRecord(0.5f, 0.6f, 0.5f)));
    for (const HueDriver& d : bandDrivers)
        EXPECT_FALSE(skippedByRunner(d.name, sliders(d.sliders, d.layerSlot, 0.5f).layer(d.layerSlot, 1.0f, 100.0f)))
            << d.name;
    // AdjustHSL is run even at its centre settings. The next test bounds how much it moves the
    // image.
    EXPECT_FALSE(skippedByRunner("MP_calcPixelAdjustHSL", adjustRecord(0.5f, 0.5f, 0.5f, 0.5f, 1, 0, 0)));
}

TEST_F(HueKernels, AdjustHSLAtItsDefaultsMovesLittle)
{
    const int w = 96, h = 64;
    const Image src = seededImage(w, h, 44);
    const Image out = runKernel(MP_calcPixelAdjustHSL, adjustRecord(0.5f, 0.5f, 0.5f, 0.5f, 1, 0, 0), src, w, h);
    // 66 units is about 0.1 % of the 16-bit range.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], src[i], 66) << i;
}

// ---- hue, saturation and value ---------------------------------------------------------

TEST_F(HueKernels, HSLShiftsAndMasks)
{
    // Full saturation raise on a mid red keeps its hue and value.
    const auto saturated = onePixel(MP_calcPixelHSL, hslRecord(0.5f, 1.0f, 0.5f), 40000, 20000, 20000);
    // The value is kept at 40000, and raising saturation to full drives both lower channels to 0.
    EXPECT_NEAR(saturated[0], 40000, 1);
    EXPECT_EQ(saturated[1], 0);
    EXPECT_EQ(saturated[2], 0);
    // Value at 1 lifts to full brightness, at 0 to black.
    EXPECT_EQ(onePixel(MP_calcPixelHSL, hslRecord(0.5f, 0.5f, 1.0f), 40000, 20000, 20000)[0], 65535);
    EXPECT_EQ(onePixel(MP_calcPixelHSL, hslRecord(0.5f, 0.5f, 0.0f), 40000, 20000, 20000),
              (std::array<int, 3>{0, 0, 0}));
    // Turned by +180 and -180 degrees: the same complementary hue.
    const auto plus = onePixel(MP_calcPixelHSL, hslRecord(1.0f, 0.5f, 0.5f), 50000, 10000, 10000);
    const auto minus = onePixel(MP_calcPixelHSL, hslRecord(0.0f, 0.5f, 0.5f), 50000, 10000, 10000);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(plus[c], minus[c], 1) << c;
    EXPECT_NEAR(hsvOf(plus).hue, 180.0f, 0.1f);
    // A mask curve of 0 keeps the source.
    const Image src = everyValueImage();
    EXPECT_TRUE(runKernel(MP_calcPixelHSL, hslRecord(0.8f, 0.9f, 0.3f, 0.0f), src, everyValueSide, everyValueSide) ==
                src);
    // The saturation offset still tints greys, as the slider intends.
    const auto tinted = onePixel(MP_calcPixelHSL, hslRecord(0.5f, 1.0f, 0.5f), 30000, 30000, 30000);
    // A grey reads as hue 0, so raising its saturation makes it red at the same value.
    EXPECT_NEAR(tinted[0], 30000, 1);
    EXPECT_EQ(tinted[1], 0);
    EXPECT_EQ(tinted[2], 0);
}

TEST_F(HueKernels, AdjustHSLActsNearThePickedColourOnly)
{
    // The picked red itself takes the whole change, a green far away none.
    const ColourRecord r = adjustRecord(0.5f, 0.5f, 1.0f, 0.5f, 1, 0, 0);
    const auto red = onePixel(MP_calcPixelAdjustHSL, r, 65535, 0, 0);
    EXPECT_EQ(red, (std::array<int, 3>{65535, 0, 0})) << "value at 1 already";
    const ColourRecord darker = adjustRecord(0.5f, 0.5f, 0.0f, 0.5f, 1, 0, 0);
    // With value 0 at tolerance 0.5, the picked red keeps three quarters of its level.
    EXPECT_NEAR(onePixel(MP_calcPixelAdjustHSL, darker, 65535, 0, 0)[0], 0.75 * 65535, 1);
    // Pure green is far from the picked red in hue, so it is left exactly as it was.
    EXPECT_EQ(onePixel(MP_calcPixelAdjustHSL, darker, 0, 65535, 0), (std::array<int, 3>{0, 65535, 0}));
}

// ---- hue bands --------------------------------------------------------------------------

TEST_F(HueKernels, BandEdgesBelongToTheBandAboveWithWeightZero)
{
    // Edges lie at 30 + 60k degrees. Each belongs to the band above it with weight 0, and the edge
    // at 330 wraps to band 0. Band centres at 60k have weight 1.
    for (int k = 0; k < 6; ++k) {
        const float edge = 30.0f + 60.0f * float(k);
        float d = -1.0f;
        const int band = mp_colour::MP_hueBandOf(edge, 1.0f / 30.0f, d);
        EXPECT_EQ(band, (k + 1) % 6) << edge;
        EXPECT_NEAR(d, 0.0f, 1e-6f) << edge;
        float centre = -1.0f;
        EXPECT_EQ(mp_colour::MP_hueBandOf(60.0f * float(k), 1.0f / 30.0f, centre), k);
        EXPECT_FLOAT_EQ(centre, 1.0f);
    }
}

TEST_F(HueKernels, HueShiftOfOneBandBy180GivesTheComplement)
{
    const std::array<int, 3> primaries[6] = {{65535, 0, 0}, {65535, 65535, 0}, {0, 65535, 0},
                                             {0, 65535, 65535}, {0, 0, 65535}, {65535, 0, 65535}};
    for (int band = 0; band < 6; ++band) {
        // Only the tested band's slider is moved to 1, which turns that band by 180 degrees.
        ColourRecord r = sliders(6, 6, 0.5f);
        r.slider(band, 1.0f);
        for (int k = 0; k < 6; ++k) {
            const auto out = onePixel(MP_calcPixelHueShift, r, primaries[k][0], primaries[k][1], primaries[k][2]);
            // Three bands on is the complement, so red goes to cyan. Primaries in other bands sit
            // at their own centres and stay where they are.
            const auto& want = k == band ? primaries[(k + 3) % 6] : primaries[k];
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out[c], want[c], 1) << "band " << band << ", colour " << k << ", channel " << c;
        }
        EXPECT_EQ(onePixel(MP_calcPixelHueShift, r, 0, 0, 0), (std::array<int, 3>{0, 0, 0}));
    }
}

TEST_F(HueKernels, HueExposeDarkensBrightensAndOtherwiseOnlyWeighsByLuminance)
{
    ColourRecord down = sliders(6, 6, 0.5f), up = sliders(6, 6, 0.5f);
    // Slider 2 belongs to the band centred on 120 degrees, which is green.
    down.slider(2, 0.0f);
    up.slider(2, 1.0f);
    EXPECT_EQ(onePixel(MP_calcPixelHueExpose, down, 0, 30000, 0), (std::array<int, 3>{0, 0, 0}));
    // At the band centre with saturation 1 the factor is 2 L / (L + 0.001).
    const float l = up->lumg * 30000 * MP_INV65535;
    EXPECT_NEAR(onePixel(MP_calcPixelHueExpose, up, 0, 30000, 0)[1], 30000 * 2.0f * l / (l + 0.001f), 2.0f);
    EXPECT_EQ(onePixel(MP_calcPixelHueExpose, up, 0, 50000, 0)[1], 65535);

    const int w = 64, h = 40;
    const Image src = seededImage(w, h, 8);
    // With every slider neutral, each channel is still scaled by l / (l + 0.001), so near-black
    // darkens most. At l = 0.001 the factor is one half.
    const ColourRecord zero = sliders(6, 6, 0.5f);
    const Image out = runKernel(MP_calcPixelHueExpose, zero, src, w, h);
    for (size_t i = 0; i < src.size(); i += 3) {
        const float s[3] = {src[i] * MP_INV65535, src[i + 1] * MP_INV65535, src[i + 2] * MP_INV65535};
        const float l = zero->lumr * s[0] + zero->lumg * s[1] + zero->lumb * s[2];
        const float f = l / (l + 0.001f);
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out[i + c], std::min(1.0f, s[c] * f) * 65535.0f, 1.0f) << i / 3;
    }
}

// ---- palette ------------------------------------------------------------------------------

TEST_F(HueKernels, PaletteKeepsHueAndValue)
{
    const int w = 80, h = 50;
    const Image src = seededImage(w, h, 19);
    for (float v : {0.0f, 0.3f, 0.8f, 1.0f}) {
        const Image out = runKernel(MP_calcPixelColorPalette, sliders(8, 8, v), src, w, h);
        for (size_t i = 0; i < src.size(); i += 3) {
            const std::array<int, 3> a{src[i], src[i + 1], src[i + 2]}, b{out[i], out[i + 1], out[i + 2]};
            const MP_HSVdeg before = hsvOf(a), after = hsvOf(b);
            // The largest channel, which is the HSV value, must stay within one unit.
            ASSERT_NEAR(*std::max_element(b.begin(), b.end()), *std::max_element(a.begin(), a.end()), 1) << i / 3;
            // The hue is kept as far as the 16-bit store lets it be measured.
            const int spread = *std::max_element(b.begin(), b.end()) - *std::min_element(b.begin(), b.end());
            // Below a spread of 2000 units, the quantised channels cannot resolve the hue to
            // within 0.1 degrees.
            if (spread > 2000) {
                const float dh = std::fabs(after.hue - before.hue);
                ASSERT_LT(std::min(dh, 360.0f - dh), 0.1f) << i / 3;
            }
        }
    }
    // A zero green channel in this magenta-red stays zero at these slider values.
    for (float v : {0.5f, 0.7f, 1.0f})
        EXPECT_EQ(onePixel(MP_calcPixelColorPalette, sliders(8, 8, v), 50000, 0, 20000)[1], 0) << v;
}

TEST_F(HueKernels, SpectrumAtFullLowersTheValueByHalfThePaletteSum)
{
    const ColourRecord full = sliders(8, 8, 1.0f);
    struct Case
    {
        std::array<int, 3> colour;
        double drop;
    };
    // 52428 is 0.8 of full scale, a light grey. The listed drops are measured on the largest
    // channel in the 0..1 range.
    for (const Case k : {Case{{52428, 52428, 52428}, 0.2785}, Case{{65535, 0, 0}, 0.647}, Case{{0, 0, 65535}, 0.5515}}) {
        const auto out = onePixel(MP_calcPixelColorSpectrum, full, k.colour[0], k.colour[1], k.colour[2]);
        const double before = *std::max_element(k.colour.begin(), k.colour.end()) / 65535.0;
        const double after = *std::max_element(out.begin(), out.end()) / 65535.0;
        EXPECT_NEAR(before - after, k.drop, 0.001) << k.colour[0] << " " << k.colour[2];
    }
}

// ---- exact greys ----------------------------------------------------------------------------

TEST_F(HueKernels, ExactGreysStayGrey)
{
    const int greys[] = {0, 1, 257, 1000, 2071, 2072, 30000, 65535};
    std::vector<ColourRecord> records;
    for (float v : {0.0f, 0.2f, 0.8f, 1.0f}) {
        // The picked colour is mid grey at tolerance 0, while hue, saturation and value move in
        // opposite directions.
        ColourRecord adjust = adjustRecord(v, 1.0f - v, v, 0.0f, 0.5f, 0.5f, 0.5f);
        for (int band = 0; band < 6; ++band) {
            ColourRecord r = sliders(6, 6, 0.5f);
            r.slider(band, v);
            for (int g : greys) {
                // Every band, value and grey combination is checked for both per-band kernels.
                for (MP_KernelDriver d : {MP_calcPixelHueShift, MP_calcPixelHueExpose}) {
                    const auto out = onePixel(d, r, g, g, g);
                    ASSERT_TRUE(out[0] == out[1] && out[1] == out[2]) << band << ", " << v << ", grey " << g;
                }
            }
        }
        for (int g : greys) {
            for (MP_KernelDriver d : {MP_calcPixelColorPalette, MP_calcPixelColorSpectrum}) {
                const auto out = onePixel(d, sliders(8, 8, v), g, g, g);
                ASSERT_TRUE(out[0] == out[1] && out[1] == out[2]) << v << ", grey " << g;
            }
            const auto out = onePixel(MP_calcPixelAdjustHSL, adjust, g, g, g);
            ASSERT_TRUE(out[0] == out[1] && out[1] == out[2]) << v << ", grey " << g;
        }
    }
    // HueShift leaves a grey untouched, HueExpose scales it by L / (L + 0.001).
    ColourRecord red = sliders(6, 6, 0.5f);
    // Band 0's slider at 1 is the full turn of red.
    red.slider(0, 1.0f);
    EXPECT_EQ(onePixel(MP_calcPixelHueShift, red, 1000, 1000, 1000), (std::array<int, 3>{1000, 1000, 1000}));
}

// ---- the contract ---------------------------------------------------------------------------

TEST_F(HueKernels, DriverContract)
{
    // All six hue kernels with their names for the contract helpers, their slider counts and their
    // layer slots.
    const HueDriver all[] = {
        {"HSL", MP_calcPixelHSL, 3, 4},
        {"AdjustHSL", MP_calcPixelAdjustHSL, 4, 5},
        {"HueShift", MP_calcPixelHueShift, 6, 6},
        {"HueExpose", MP_calcPixelHueExpose, 6, 6},
        {"ColorPalette", MP_calcPixelColorPalette, 8, 8},
        {"ColorSpectrum", MP_calcPixelColorSpectrum, 8, 8},
    };
    for (const HueDriver& d : all) {
        ColourRecord r(d.layerSlot);
        for (int k = 0; k < d.sliders; ++k)
            r.slider(k, 0.2f + 0.13f * float(k));
        if (d.driver == MP_calcPixelHSL)
            r = hslRecord(0.7f, 0.3f, 0.6f, 0.8f);
        if (d.driver == MP_calcPixelAdjustHSL)
            r = adjustRecord(0.8f, 0.9f, 0.3f, 0.0f, 0.9f, 0.3f, 0.2f);
        expectDriverContract(d.driver, r, d.layerSlot, d.name, 0, 12.0f, 60.0f);
        expectMaskedOutPixelsKeepTheSource(d.driver, r, d.layerSlot, d.name);
    }
}

} // namespace hue_kernels_test
