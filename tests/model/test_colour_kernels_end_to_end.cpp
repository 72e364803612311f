// Colour kernels on the whole road: a photograph file run through a stack
// whose entry is built from the operator catalogue, with the real kernels on
// the CPU.
#include "CatalogueEntry.h"
#include "ModelFixture.h"

#include "engine/pixels/MP_Statistics.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {
// A street scene: a warm facade, a blue sky, green shrubs with texture and a
// neutral grey patch (a road sign's back) at 200..260 x 150..200.
uint32_t streetScene(int x, int y)
{
    // Three bands by row: sky above row 70, facade from row 70 to 159, shrubs from row 160 down.
    // Each band sets channel values on a 0..255 scale before packing.
    double r, g, b;
    // In the sky, red rises one step per row and green half a step. Row 0 gives (110, 150, 230)
    // and row 69 gives (179, 184.5, 230).
    if (y < 70) {
        r = 110 + y;
        g = 150 + y * 0.5;
        b = 230;
    } else if (y < 160) {
        // t stays within 0..1, so the facade keeps red at 180..220, green at 120..150 and blue at
        // 80..100. Red is therefore always above green, and green above blue.
        const double t = 0.5 + 0.5 * std::sin(x * 0.2) * std::cos(y * 0.3);
        r = 180 + 40 * t;
        g = 120 + 30 * t;
        b = 80 + 20 * t;
    } else {
        // The diagonal wave gives the shrubs texture, with t in 0..1: red 40..70, green 90..150,
        // blue 30..50.
        const double t = 0.5 + 0.5 * std::sin(x * 0.61 + y * 0.37);
        r = 40 + 30 * t;
        g = 90 + 60 * t;
        b = 30 + 20 * t;
    }
    // The grey patch is drawn over both the facade and the shrubs, because its rows 150..199 cross
    // the band boundary at row 160.
    if (x >= 200 && x < 260 && y >= 150 && y < 200)
        r = g = b = 128;
    // Every band already stays within 0..255. The cast truncates fractions such as 184.5 to 184
    // before the value is packed as 0xRRGGBB.
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

// The largest channel spread inside the grey patch (away from its border,
// where the JPEG blocks mix in the surroundings).
int greyPatchSpread(const std::vector<uint16_t>& img, int w)
{
    // The window is inset 8 columns and 10 rows from the patch's edges. The result is the worst
    // single pixel, so one tinted pixel fails a test; channels (32896, 32896, 32897) give 1.
    int spread = 0;
    for (int y = 160; y < 190; ++y)
        for (int x = 208; x < 252; ++x) {
            const uint16_t* p = px(img, w, x, y);
            spread = std::max(spread, int(std::max({p[0], p[1], p[2]})) - int(std::min({p[0], p[1], p[2]})));
        }
    return spread;
}

// The mean channel spread (largest minus smallest channel) of a picture.
double meanSpread(const std::vector<uint16_t>& img)
{
    // The sum is kept in a double and divided by the pixel count, size / 3, which assumes
    // interleaved RGB triples.
    double sum = 0.0;
    for (size_t i = 0; i < img.size(); i += 3)
        sum += std::max({img[i], img[i + 1], img[i + 2]}) - std::min({img[i], img[i + 1], img[i + 2]});
    return sum / double(img.size() / 3);
}

// Each test gets a fresh JPEG of the street scene under the fixture's path. runPictureThroughStack
// hands back both the loaded input and the processed output, so each test compares the two.
class ColourKernelRoad : public ModelTest
{
protected:
    // A fatal failure here, such as a failed save, skips the test body.
    void SetUp() override
    {
        ModelTest::SetUp();
        FIBITMAP* photo = makeRGB8(320, 240, streetScene);
        ASSERT_TRUE(saveBitmap(photo, FIF_JPEG, path("street.jpg"), JPEG_QUALITYSUPERB));
        FreeImage_Unload(photo);
    }
};
} // namespace

TEST_F(ColourKernelRoad, ExposureAboveTheMiddleBrightensThePhotograph)
{
    // The name check confirms that the catalogue lookup found the expected entry before its first
    // slider is set to 0.6.
    SPPOperator exposure = catalogueEntryAtDefaults("MP_calcPixelExposureValue");
    ASSERT_EQ(exposure.Name, QStringLiteral("Belichtung einstellen"));
    exposure.Params[0].pfValues[0] = 0.6f;
    const StackRun run = runPictureThroughStack(path("street.jpg"), {exposure});
    ASSERT_FALSE(run.output.empty());
    const float before = MP_GetAverageLuminanceFull(float(run.width), float(run.height), run.input.data());
    const float after = MP_GetAverageLuminanceFull(float(run.width), float(run.height), run.output.data());
    // Average luminance must rise by more than a tenth, for example from 100 to above 110.
    EXPECT_GT(after, before * 1.1f);
}

TEST_F(ColourKernelRoad, ChromaBalanceAtItsDefaultsKeepsGreyGrey)
{
    const SPPOperator chroma = catalogueEntryAtDefaults("MP_calcPixelBalanceChroma");
    ASSERT_EQ(chroma.Name, QStringLiteral("Chrominanz ausgleichen"));
    const StackRun run = runPictureThroughStack(path("street.jpg"), {chroma});
    ASSERT_FALSE(run.output.empty());
    // The input check rules out a tint from the JPEG round trip, so a failure of the output check
    // points at the kernel.
    ASSERT_LE(greyPatchSpread(run.input, run.width), 1) << "the patch is grey in the loaded picture";
    EXPECT_LE(greyPatchSpread(run.output, run.width), 1);
    // This compares the whole buffers, so the defaults must change at least one pixel outside the
    // grey patch.
    EXPECT_FALSE(run.output == run.input) << "the coloured parts change";
}

TEST_F(ColourKernelRoad, LowerSaturationMakesThePhotographPaler)
{
    SPPOperator hsl = catalogueEntryAtDefaults("MP_calcPixelHSL");
    ASSERT_EQ(hsl.Name, QStringLiteral("Farbton Sättigung Belichtung"));
    // Only the second slot is changed. The picture must lose more than a fifth of its mean channel
    // spread while the grey patch stays grey.
    hsl.Params[1].pfValues[0] = 0.25f;
    const StackRun run = runPictureThroughStack(path("street.jpg"), {hsl});
    ASSERT_FALSE(run.output.empty());
    EXPECT_LT(meanSpread(run.output), 0.8 * meanSpread(run.input));
    ASSERT_LE(greyPatchSpread(run.input, run.width), 1);
    EXPECT_LE(greyPatchSpread(run.output, run.width), 1);
}

TEST_F(ColourKernelRoad, VignetteAtItsDefaultsDarkensTheCornersOnly)
{
    const SPPOperator vignette = catalogueEntryAtDefaults("MP_calcPixelVignette");
    ASSERT_EQ(vignette.Name, QStringLiteral("Vignettierung"));
    const StackRun run = runPictureThroughStack(path("street.jpg"), {vignette});
    ASSERT_FALSE(run.output.empty());
    const int w = run.width, h = run.height;
    // The three channels of one pixel are summed as int, so 16-bit values cannot wrap.
    auto sum = [w](const std::vector<uint16_t>& img, int x, int y) {
        const uint16_t* p = px(img, w, x, y);
        return int(p[0]) + int(p[1]) + int(p[2]);
    };
    // Each corner must lose more than a tenth of its channel sum, while the centre pixel stays
    // within one unit per channel.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
        EXPECT_LT(sum(run.output, x, y), sum(run.input, x, y) * 0.9) << x << ", " << y;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(px(run.output, w, w / 2, h / 2)[c], px(run.input, w, w / 2, h / 2)[c], 1) << c;
}

TEST_F(ColourKernelRoad, LightTunerAtItsDefaultsBrightensAndKeepsGreyGrey)
{
    const SPPOperator tuner = catalogueEntryAtDefaults("MP_calcPixelLightTuner");
    ASSERT_EQ(tuner.Name, QStringLiteral("Lichttuner"));
    const StackRun run = runPictureThroughStack(path("street.jpg"), {tuner});
    ASSERT_FALSE(run.output.empty());
    const float before = MP_GetAverageLuminanceFull(float(run.width), float(run.height), run.input.data());
    const float after = MP_GetAverageLuminanceFull(float(run.width), float(run.height), run.output.data());
    // The defaults alone must raise average luminance by more than 5 per cent, with the grey patch
    // kept neutral.
    EXPECT_GT(after, before * 1.05f);
    ASSERT_LE(greyPatchSpread(run.input, run.width), 1) << "the patch is grey in the loaded picture";
    EXPECT_LE(greyPatchSpread(run.output, run.width), 1);
}
