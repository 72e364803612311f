// Colour temperature on the whole road: a photograph file loaded into a
// series and run through a stack with the real kernel on the CPU.
#include "ModelFixture.h"

#include "engine/core/MP_State.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/SPPOperator.h"
#include "model/series/CExposureSeries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {
// A portrait-like scene: a neutral grey wall with a soft light fall-off,
// a skin-coloured patch, a pure black frame at the left and pure white at
// the right.
uint32_t warmthScene(int x, int y)
{
    if (x < 8)
        return 0x000000;
    if (x >= 312)
        return 0xffffff;
    double r = 90 + 100 * std::sin(x * 0.01) * std::cos(y * 0.013) + 60;
    double g = r, b = r;
    if (x > 120 && x < 200 && y > 60 && y < 180)
        r += 40, g += 10, b -= 10;
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

SPPOperator colourTemperature(float t)
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelColorTemperature");
    e.Name = QStringLiteral("Farbtemperatur");
    e.Params = {slot(eSLIDER, {t}),
                slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

class ColourTemperatureRoad : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        SetExposureKernelRunner(nullptr);
        MP_UI_SetVerbose(0);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        FIBITMAP* photo = makeRGB8(320, 240, warmthScene);
        ASSERT_TRUE(saveBitmap(photo, FIF_PNG, path("portrait.png")));
        FreeImage_Unload(photo);
        VecSExp files{SExp{path("portrait.png"), nullptr, -1.0f}};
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

    std::array<double, 3> means(const std::vector<uint16_t>& img) const
    {
        std::array<double, 3> m{};
        for (size_t i = 0; i < img.size(); ++i)
            m[i % 3] += img[i];
        for (double& v : m)
            v /= double(img.size() / 3);
        return m;
    }

    CExposureSeries series;
    int w = 0, h = 0;
    std::vector<uint16_t> input;
};
} // namespace

TEST_F(ColourTemperatureRoad, HighestTemperatureWarmsAndKeepsBlackAndWhite)
{
    const std::vector<uint16_t> out = run(colourTemperature(1.0f)); // 14500 K
    ASSERT_EQ(out.size(), input.size());
    const auto before = means(input), after = means(out);
    EXPECT_GT(after[0] - after[2], before[0] - before[2] + 1000.0) << "red against blue";
    for (int y = 0; y < h; y += 7) {
        const uint16_t* black = &out[(size_t(y) * w + 2) * 3];
        const uint16_t* white = &out[(size_t(y) * w + w - 2) * 3];
        const uint16_t* whiteBefore = &input[(size_t(y) * w + w - 2) * 3];
        ASSERT_EQ(input[(size_t(y) * w + 2) * 3], 0);
        // Powers keep 0 and 1 in place; the loaded white sits a little below
        // 1, where the curves move it by well under one per cent.
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(black[ch], 0) << y;
            EXPECT_GT(whiteBefore[ch], 65000) << y;
            EXPECT_NEAR(white[ch], whiteBefore[ch], 0.006 * 65535.0) << y << " channel " << ch;
        }
    }
}
