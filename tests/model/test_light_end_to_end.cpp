// Time of day and season on the whole road: a photograph file loaded into a
// series and run through a stack with the real kernels on the CPU.
#include "ModelFixture.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/pixels/MP_Textures.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/SPPOperator.h"
#include "model/series/CExposureSeries.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace light_end_to_end_test {

namespace {
// A landscape: a bright sky over a textured meadow with a darker tree line.
uint32_t landscape(int x, int y)
{
    double r, g, b;
    // Rows 0 to 99 are sky: red climbs from 120 to 219 and green from 160 to about 219, while blue
    // falls from 235 to about 215.
    if (y < 100) {
        r = 120 + y;
        g = 160 + y * 0.6;
        b = 235 - y * 0.2;
    } else {
        // The product of sine and cosine lies in [-1, 1], so t stays in [0, 1] and the meadow
        // channels stay within 60–130, 110–190 and 40–70.
        const double t = 0.5 + 0.5 * std::sin(x * 0.31 + y * 0.17) * std::cos(y * 0.53);
        r = 60 + 70 * t;
        g = 110 + 80 * t;
        b = 40 + 30 * t;
        // Rows 100 to 129 form the tree line: columns fall into bands 9 wide, and two bands out of
        // every three are halved, so x = 0..8 stays and x = 9..26 is darkened.
        if (y < 130 && (x / 9) % 3 != 0)
            r *= 0.5, g *= 0.5, b *= 0.5;
    }
    // Clamping before the cast keeps each channel in 0..255, and the cast truncates, so 219.6
    // becomes 219.
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    // Packs red, green and blue into one word at 8 bits each, red highest.
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

// The slider carries the hour as a fraction of the day: the night test passes 0.1 and reads it as
// 2.4 o'clock, which is 0.1 × 24.
SPPOperator daytime(float hour)
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelDaytime");
    e.Name = QStringLiteral("Tageszeit");
    // The spline holds six (x, y) points, all at y = 1.0, which is a flat curve at full strength;
    // every operator built here ends with the combo {0, 100} and an empty geometry slot.
    e.Params = {slot(eSLIDER, {hour}),
                slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

SPPOperator yeartime()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelYeartime");
    e.Name = QStringLiteral("Jahreszeit");
    // One slider at its midpoint and no curve; the test that uses it only asks for a full-size
    // result.
    e.Params = {slot(eSLIDER, {0.5f}), slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

// The water reflection at its catalogue defaults.
SPPOperator reflection()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelReflection");
    e.Name = QStringLiteral("Spiegelung");
    // The position lies at the image centre; the reflection test expects rows above the middle to
    // stay within one unit and the lower half to change.
    e.Params = {slot(eSLIDER, {0.5f}), slot(eSLIDER, {0.25f}),     slot(eSLIDER, {0.25f}),
                slot(ePOS, {0.5f, 0.5f}), slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

// "Lichtrahmen" at its catalogue defaults with a full curve.
SPPOperator lightFrame()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelLightBorder");
    e.Name = QStringLiteral("Lichtrahmen");
    // Seven sliders and the same flat curve as the daytime operator; the test that uses it fills
    // texture slot 630 and shows that with that slot freed the result equals the input.
    e.Params = {slot(eSLIDER, {0.0f}),  slot(eSLIDER, {0.0f}), slot(eSLIDER, {0.0f}),
                slot(eSLIDER, {0.75f}), slot(eSLIDER, {0.5f}), slot(eSLIDER, {0.5f}),
                slot(eSLIDER, {0.5f}),
                slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

// "Struktur (Licht)" at its catalogue defaults with a rising curve.
SPPOperator structureLight()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelStructureLight");
    e.Name = QStringLiteral("Struktur (Licht)");
    // The curve rises by 0.2 per point from (0, 0.2) to (0.8, 1.0) and stays at 1.0 at x = 1.
    e.Params = {slot(eSLIDER, {0.0f}),      slot(eSLIDER, {0.5f}),     slot(eSLIDER, {0.5f}),
                slot(eSLIDER, {0.5f}),      slot(ePOS, {0.5f, 0.5f}),
                slot(eSPLINE, {0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

// "Struktur (Stoffe)" at its catalogue defaults.
SPPOperator cloth()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelStructureCloth");
    e.Name = QStringLiteral("Struktur (Stoffe)");
    // The cloth test supplies the weave in texture slot 4 and compares against a run without it.
    e.Params = {slot(eSLIDER, {0.0f}), slot(eSLIDER, {0.10f}), slot(eSLIDER, {0.5f}), slot(eSLIDER, {0.25f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

// The three offered glow operators at their catalogue defaults.
SPPOperator kirlian()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelKirlian");
    e.Name = QStringLiteral("Kirlian Leuchten");
    e.Params = {slot(eSLIDER, {0.40f}), slot(eSLIDER, {0.50f}),   slot(eSLIDER, {0.35f}),
                slot(eSLIDER, {1.00f}), slot(eSLIDER, {1.00f}),   slot(eSLIDER, {0.50f}),
                slot(eSLIDER, {0.00f}), slot(eCOLOR, {0.0f, 0.0f, 1.0f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

// Builds the two Kirlian variants that take three sliders; the display name is decoded as UTF-8 so
// that a non-ASCII letter, such as the ü in "Verflüssigen", survives.
SPPOperator smear(const char* kernel, const char* name, float smoothing, float length, float cohesion)
{
    SPPOperator e;
    e.Kernel = QString::fromLatin1(kernel);
    e.Name = QString::fromUtf8(name);
    e.Params = {slot(eSLIDER, {smoothing}), slot(eSLIDER, {length}), slot(eSLIDER, {cohesion}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

// Fire and smoke at their catalogue defaults (hidden sliders included).
SPPOperator fire()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelFire");
    e.Name = QStringLiteral("Feuer");
    e.Params = {slot(eSLIDER, {0.25f}), slot(eSLIDER, {0.50f}), slot(eSLIDER, {0.40f}),
                slot(eSLIDER, {0.50f}), slot(eSLIDER, {0.50f}), slot(eSLIDER, {0.50f}),
                slot(eSLIDER, {0.00f}), slot(eCOLOR, {0.0f, 0.0f, 0.7f, 0.22f, 0.05f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

SPPOperator smoke()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelSmoke");
    e.Name = QStringLiteral("Rauch");
    e.Params = {slot(eSLIDER, {0.25f}), slot(eSLIDER, {0.50f}), slot(eSLIDER, {0.75f}),
                slot(eSLIDER, {0.50f}), slot(eSLIDER, {0.40f}), slot(eSLIDER, {0.70f}),
                slot(eSLIDER, {0.00f}), slot(eCOLOR, {0.0f, 0.0f, 0.1f, 0.1f, 0.1f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

SPPOperator rain()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelRain");
    e.Name = QStringLiteral("Regen");
    e.Params = {slot(eSLIDER, {0.495f}), slot(eSLIDER, {0.40f}), slot(eSLIDER, {0.39f}),
                slot(eSLIDER, {0.50f}), slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

SPPOperator snow()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelSnow");
    e.Name = QStringLiteral("Schnee");
    // The snow test installs the flake atlas in slot 32 before it runs this operator.
    e.Params = {slot(eSLIDER, {0.495f}), slot(eSLIDER, {0.495f}), slot(eSLIDER, {0.75f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

// A synthetic flake atlas of the loader's form in slot 32: discs in the
// shape cells, flat modulation cells.
void putSnowAtlas()
{
    // Slot 32 gets 576 × 640 pixels at 6 bytes each, read as three 16-bit channels: nine columns
    // and ten rows of 64-pixel cells.
    MP_UI_AllocTexture(32, 576, 640, 6, 0);
    auto* a = static_cast<uint16_t*>(MP_UI_GetTextureData(32));
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 576; ++x) {
            // cx and cy are the offsets from the centre of the 64-pixel cell, each in -32..31.
            const int cx = x % 64 - 32, cy = y % 64 - 32;
            // From column 512 on, the ninth cell column is a flat 50000; elsewhere there is a disc
            // of radius 20, so x = 40, y = 40 gives 64 + 64 = 128 < 400 and the value 65535, while
            // x = 5, y = 5 gives 1458 and zero.
            const uint16_t v = x >= 512 ? 50000 : (cx * cx + cy * cy < 20 * 20 ? 65535 : 0);
            for (int c = 0; c < 3; ++c)
                a[(size_t(y) * 576 + x) * 3 + c] = v;
        }
}

class LightRoad : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        SetExposureKernelRunner(nullptr);
        MP_UI_SetVerbose(0);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        // The landscape is written as JPEG and loaded back, so the reference is the decoded
        // picture with its compression loss, not the generator's values.
        FIBITMAP* photo = makeRGB8(320, 240, landscape);
        ASSERT_TRUE(saveBitmap(photo, FIF_JPEG, path("landscape.jpg"), JPEG_QUALITYSUPERB));
        FreeImage_Unload(photo);
        VecSExp files{SExp{path("landscape.jpg"), nullptr, -1.0f}};
        series.LoadImageFiles(files);
        // A fatal assertion here ends SetUp, and Google Test then skips the test body.
        ASSERT_NE(series.m_pImage, nullptr);
        // Width and height come from the series rather than from the 320 × 240 the photo was made
        // with.
        w = series.m_iWidth;
        h = series.m_iHeight;
        // Keeps an unchanged copy of the loaded samples, three per pixel; it is the source of
        // every run and the reference that results are compared with.
        input.assign(series.m_pImage, series.m_pImage + size_t(w) * h * 3);
    }
    void TearDown() override
    {
        // The result buffers are reached through static calls, not through a per-run object, so
        // they are released here once per test, before the base class tears down.
        CPostProcessing::freeResultBuffers();
        ModelTest::TearDown();
    }

    // Runs the stack; the result, empty when there is none of the input's size.
    std::vector<uint16_t> run(const SPPOperator& op)
    {
        // A preview size of zero and false prepare a full-size run only.
        CPostProcessing::prepareResultBuffer(input.data(), w, h, 0, 0, false);
        CPostProcessing pp;
        pp.operators() = {op};
        pp.setChanged(true);
        pp.Process(w, h, false);
        int rw = 0, rh = 0;
        CPostProcessing::resultSize(&rw, &rh);
        const uint16_t* out = CPostProcessing::resultBuffer();
        // A missing buffer or a size other than the input's gives an empty vector, which each test
        // rejects before it compares anything.
        if (!out || rw != w || rh != h)
            return {};
        // Copies the samples out, so a later run that refills the buffer leaves this result
        // intact; the repeat-run tests depend on that.
        return std::vector<uint16_t>(out, out + size_t(w) * h * 3);
    }

    // The preview of the stack's result in a box of half the size.
    std::vector<uint16_t> previewOfStack(const SPPOperator& op)
    {
        // Asks for a preview box of half the width and height, 160 × 120 for the 320 × 240 photo.
        CPostProcessing::prepareResultBuffer(input.data(), w, h, w / 2, h / 2, true);
        CPostProcessing pp;
        pp.operators() = {op};
        pp.setChanged(true);
        pp.Process(w, h, true);
        int pw = 0, ph = 0;
        // The size is read back instead of assumed, and a non-positive size returns empty, as a
        // missing buffer does.
        CPostProcessing::previewResultSize(&pw, &ph);
        const uint16_t* out = CPostProcessing::previewResultBuffer();
        if (!out || pw <= 0 || ph <= 0)
            return {};
        return std::vector<uint16_t>(out, out + size_t(pw) * size_t(ph) * 3);
    }

    // The preview run of the stack and the preview input it started from.
    std::pair<std::vector<uint16_t>, std::vector<uint16_t>> runPreview(const SPPOperator& op)
    {
        CPostProcessing::prepareResultBuffer(input.data(), w, h, w / 2, h / 2, true);
        int pw = 0, ph = 0;
        CPostProcessing::previewResultSize(&pw, &ph);
        // The same accessor is read again for the result, so the preview input is copied out
        // before Process runs.
        const uint16_t* before = CPostProcessing::previewResultBuffer();
        std::vector<uint16_t> in(before, before + size_t(pw) * ph * 3);
        CPostProcessing pp;
        pp.operators() = {op};
        pp.setChanged(true);
        pp.Process(w, h, true);
        const uint16_t* out = CPostProcessing::previewResultBuffer();
        // The result is cut to the input's length so that both vectors match sample for sample.
        return {in, std::vector<uint16_t>(out, out + in.size())};
    }

    CExposureSeries series;
    int w = 0, h = 0;
    std::vector<uint16_t> input;
};
} // namespace

TEST_F(LightRoad, NightHourDarkensThePhotograph)
{
    const std::vector<uint16_t> out = run(daytime(0.1f)); // 2.4 o'clock
    ASSERT_FALSE(out.empty());
    // Mean luminance over the whole frame, for the loaded photo and for the night result.
    const float before = MP_GetAverageLuminanceFull(float(w), float(h), input.data());
    const float after = MP_GetAverageLuminanceFull(float(w), float(h), out.data());
    EXPECT_LT(after, before);
}

TEST_F(LightRoad, SeasonAtItsDefaultRuns)
{
    const std::vector<uint16_t> out = run(yeartime());
    ASSERT_FALSE(out.empty());
}

TEST_F(LightRoad, ReflectionChangesOnlyTheLowerHalf)
{
    const std::vector<uint16_t> out = run(reflection());
    ASSERT_FALSE(out.empty());
    // The sample count of the first h / 2 rows: 120 × 320 × 3 = 115200 for the 240-row photo.
    const size_t half = size_t(w) * size_t(h / 2) * 3;
    // Above the horizon only the float round trip can move a sample.
    int upper = 0;
    for (size_t i = 0; i < half; ++i)
        upper = std::max(upper, std::abs(int(out[i]) - int(input[i])));
    EXPECT_LE(upper, 1);
    // At least one sample below the middle must differ.
    EXPECT_FALSE(std::equal(out.begin() + std::ptrdiff_t(half), out.end(), input.begin() + std::ptrdiff_t(half)));
}

TEST_F(LightRoad, GlowOperatorsChangeThePhotographAtPreviewAndFullSize)
{
    const SPPOperator ops[] = {kirlian(),
                               smear("MP_calcPixelSoftKirlian", "Kirlian Weichzeichnung", 0.40f, 0.495f, 0.25f),
                               smear("MP_calcPixelFluidKirlian", "Verflüssigen", 0.35f, 0.748f, 0.95f)};
    for (const SPPOperator& op : ops) {
        SCOPED_TRACE(op.Kernel.toStdString());
        const std::vector<uint16_t> out = run(op);
        ASSERT_FALSE(out.empty());
        EXPECT_NE(out, input);
        // The preview is compared with its own preview input, because it differs in size from the
        // full picture.
        const auto [in, preview] = runPreview(op);
        ASSERT_FALSE(in.empty());
        EXPECT_NE(preview, in);
        // No run may leave the abort flag set.
        EXPECT_EQ(MP_UI_GetAbort(), 0);
    }
}

TEST_F(LightRoad, LightFrameBrightensTheEdgesAndAnEmptySlotChangesNothing)
{
    // The destructor frees slot 630 on every way out of the test, including the early return from
    // a failed ASSERT.
    struct SlotEmptied
    {
        ~SlotEmptied() { MP_UI_FreeTexture(630); }
    } emptied;
    // A light frame: bright towards the texture's edges, dark in its middle.
    constexpr int n = 100;
    // 100 × 100 pixels at 3 bytes each, which is 8-bit RGB.
    MP_UI_AllocTexture(630, n, n, 3, 0);
    auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(630));
    ASSERT_NE(t, nullptr);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // edge is the distance to the nearest border: 0 on the border and 49 at the centre.
            const int edge = std::min(std::min(x, n - 1 - x), std::min(y, n - 1 - y));
            // Brightness falls by 12 per pixel inward: 255 on the border, 3 at distance 21 and 0
            // from 22 on.
            const int v = std::max(0, 255 - edge * 12);
            for (int c = 0; c < 3; ++c)
                t[(size_t(y) * n + size_t(x)) * 3 + size_t(c)] = uint8_t(c == 2 ? v / 2 : v);
        }
    const std::vector<uint16_t> lit = run(lightFrame());
    ASSERT_FALSE(lit.empty());
    EXPECT_NE(lit, input);
    long brighter = 0;
    for (size_t i = 0; i < lit.size(); ++i)
        brighter += lit[i] > input[i];
    EXPECT_GT(brighter, long(lit.size() / 4));
    // Near the top edge the frame lights the image, in the middle hardly.
    const size_t edge = (size_t(3) * size_t(w) + size_t(w / 2)) * 3;
    // The red sample of the centre pixel, (120 × 320 + 160) × 3 for the 320 × 240 photo.
    const size_t mid = (size_t(h / 2) * size_t(w) + size_t(w / 2)) * 3;
    EXPECT_GT(int(lit[edge]) - int(input[edge]), 2000);
    EXPECT_LT(std::abs(int(lit[mid]) - int(input[mid])), 2000);

    // With the slot empty, the same operator must give back the input sample for sample.
    MP_UI_FreeTexture(630);
    EXPECT_EQ(run(lightFrame()), input);
}

TEST_F(LightRoad, FireSmokeAndRainChangeThePhotographTheSameWayTwice)
{
    for (const SPPOperator& op : {fire(), smoke(), rain()}) {
        SCOPED_TRACE(op.Kernel.toStdString());
        const std::vector<uint16_t> first = run(op);
        ASSERT_FALSE(first.empty());
        EXPECT_NE(first, input);
        // A second run must match the first exactly, so the result may not vary from run to run.
        EXPECT_EQ(run(op), first);
    }
}

TEST_F(LightRoad, SnowWithAnAtlasIsTheSameTwice)
{
    putSnowAtlas();
    const std::vector<uint16_t> first = run(snow());
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, input);
    EXPECT_EQ(run(snow()), first);
    // Frees the atlas so that later tests start with slot 32 empty.
    MP_UI_FreeTexture(32);
}

TEST_F(LightRoad, StructureLightGivesTheSameBytesTwice)
{
    struct SlotEmptied
    {
        ~SlotEmptied() { MP_UI_FreeTexture(110); }
    } emptied;
    // A light texture (RGB48): warm light from the upper left.
    constexpr int n = 64;
    // 64 × 64 pixels at 6 bytes each, RGB48.
    MP_UI_AllocTexture(110, n, n, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTextureData(110));
    ASSERT_NE(t, nullptr);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            for (int c = 0; c < 3; ++c)
                t[(size_t(y) * n + size_t(x)) * 3 + size_t(c)] =
                    uint16_t(std::max(0, 60000 - (x + y) * 500) * (3 - c) / 3);
    const std::vector<uint16_t> first = run(structureLight());
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, input);
    EXPECT_EQ(run(structureLight()), first);
}

TEST_F(LightRoad, ClothChangesThePhotographAtPreviewAndFullSize)
{
    struct SlotEmptied
    {
        ~SlotEmptied() { MP_UI_FreeTexture(4); }
    } emptied;
    // A woven relief, 8-bit.
    constexpr int n = 64;
    // An 8-bit relief of 64 × 64 pixels in slot 4.
    MP_UI_AllocTexture(4, n, n, 3, 0);
    auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(4));
    ASSERT_NE(t, nullptr);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            for (int c = 0; c < 3; ++c)
                t[(size_t(y) * n + size_t(x)) * 3 + size_t(c)] =
                    uint8_t(128 + int(90.0 * std::sin(x * 0.4) * std::cos(y * 0.4)));
    const std::vector<uint16_t> full = run(cloth());
    ASSERT_FALSE(full.empty());
    long changed = 0;
    for (size_t i = 0; i < full.size(); ++i)
        changed += full[i] != input[i];
    // More than half of the samples must change at full size.
    EXPECT_GT(changed, long(full.size() / 2));
    // At preview size against the same preview without the texture (the
    // kernel then leaves the image as it is).
    const std::vector<uint16_t> preview = previewOfStack(cloth());
    ASSERT_FALSE(preview.empty());
    // Emptying the slot before the second preview gives the comparison run; the guard's destructor
    // frees the slot again at the end.
    MP_UI_FreeTexture(4);
    const std::vector<uint16_t> untouched = previewOfStack(cloth());
    ASSERT_EQ(preview.size(), untouched.size());
    EXPECT_NE(preview, untouched);
}

} // namespace light_end_to_end_test
