// Time of day and season on the whole road: a photograph file loaded into a
// series and run through a stack with the real kernels on the CPU.
#include "ModelFixture.h"
#include "engine/pixels/MP_Textures.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Statistics.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/SPPOperator.h"
#include "model/series/CExposureSeries.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// A landscape: a bright sky over a textured meadow with a darker tree line.
uint32_t landscape(int x, int y)
{
    double r, g, b;
    if (y < 100) {
        r = 120 + y;
        g = 160 + y * 0.6;
        b = 235 - y * 0.2;
    } else {
        const double t = 0.5 + 0.5 * std::sin(x * 0.31 + y * 0.17) * std::cos(y * 0.53);
        r = 60 + 70 * t;
        g = 110 + 80 * t;
        b = 40 + 30 * t;
        if (y < 130 && (x / 9) % 3 != 0)
            r *= 0.5, g *= 0.5, b *= 0.5;
    }
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

SPPOperator daytime(float hour)
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelDaytime");
    e.Name = QStringLiteral("Tageszeit");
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
    e.Params = {slot(eSLIDER, {0.5f}), slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

// The water reflection at its catalogue defaults.
SPPOperator reflection()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelReflection");
    e.Name = QStringLiteral("Spiegelung");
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
    e.Params = {slot(eSLIDER, {0.0f}),  slot(eSLIDER, {0.0f}), slot(eSLIDER, {0.0f}),
                slot(eSLIDER, {0.75f}), slot(eSLIDER, {0.5f}), slot(eSLIDER, {0.5f}),
                slot(eSLIDER, {0.5f}),
                slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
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

SPPOperator smear(const char* kernel, const char* name, float smoothing, float length, float cohesion)
{
    SPPOperator e;
    e.Kernel = QString::fromLatin1(kernel);
    e.Name = QString::fromUtf8(name);
    e.Params = {slot(eSLIDER, {smoothing}), slot(eSLIDER, {length}), slot(eSLIDER, {cohesion}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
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
        FIBITMAP* photo = makeRGB8(320, 240, landscape);
        ASSERT_TRUE(saveBitmap(photo, FIF_JPEG, path("landscape.jpg"), JPEG_QUALITYSUPERB));
        FreeImage_Unload(photo);
        VecSExp files{SExp{path("landscape.jpg"), nullptr, -1.0f}};
        series.LoadImageFiles(files);
        ASSERT_NE(series.m_pImage, nullptr);
        w = series.m_iWidth;
        h = series.m_iHeight;
        input.assign(series.m_pImage, series.m_pImage + size_t(w) * h * 3);
    }
    void TearDown() override
    {
        CPostProcessing::freeResultBuffers();
        ModelTest::TearDown();
    }

    // Runs the stack; the result, empty when there is none of the input's size.
    std::vector<uint16_t> run(const SPPOperator& op)
    {
        CPostProcessing::prepareResultBuffer(input.data(), w, h, 0, 0, false);
        CPostProcessing pp;
        pp.operators() = {op};
        pp.setChanged(true);
        pp.Process(w, h, false);
        int rw = 0, rh = 0;
        CPostProcessing::resultSize(&rw, &rh);
        const uint16_t* out = CPostProcessing::resultBuffer();
        if (!out || rw != w || rh != h)
            return {};
        return std::vector<uint16_t>(out, out + size_t(w) * h * 3);
    }

    // The preview run of the stack and the preview input it started from.
    std::pair<std::vector<uint16_t>, std::vector<uint16_t>> runPreview(const SPPOperator& op)
    {
        CPostProcessing::prepareResultBuffer(input.data(), w, h, w / 2, h / 2, true);
        int pw = 0, ph = 0;
        CPostProcessing::previewResultSize(&pw, &ph);
        const uint16_t* before = CPostProcessing::previewResultBuffer();
        std::vector<uint16_t> in(before, before + size_t(pw) * ph * 3);
        CPostProcessing pp;
        pp.operators() = {op};
        pp.setChanged(true);
        pp.Process(w, h, true);
        const uint16_t* out = CPostProcessing::previewResultBuffer();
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
    const size_t half = size_t(w) * size_t(h / 2) * 3;
    // Above the horizon only the float round trip can move a sample.
    int upper = 0;
    for (size_t i = 0; i < half; ++i)
        upper = std::max(upper, std::abs(int(out[i]) - int(input[i])));
    EXPECT_LE(upper, 1);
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
        const auto [in, preview] = runPreview(op);
        ASSERT_FALSE(in.empty());
        EXPECT_NE(preview, in);
        EXPECT_EQ(MP_UI_GetAbort(), 0);
    }
}

TEST_F(LightRoad, LightFrameBrightensTheEdgesAndAnEmptySlotChangesNothing)
{
    struct SlotEmptied
    {
        ~SlotEmptied() { MP_UI_FreeTexture(630); }
    } emptied;
    // A light frame: bright towards the texture's edges, dark in its middle.
    constexpr int n = 100;
    MP_UI_AllocTexture(630, n, n, 3, 0);
    auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(630));
    ASSERT_NE(t, nullptr);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int edge = std::min(std::min(x, n - 1 - x), std::min(y, n - 1 - y));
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
    const size_t mid = (size_t(h / 2) * size_t(w) + size_t(w / 2)) * 3;
    EXPECT_GT(int(lit[edge]) - int(input[edge]), 2000);
    EXPECT_LT(std::abs(int(lit[mid]) - int(input[mid])), 2000);

    MP_UI_FreeTexture(630);
    EXPECT_EQ(run(lightFrame()), input);
}
