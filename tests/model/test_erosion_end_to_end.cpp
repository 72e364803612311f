// A picture file with a thin dark line, loaded into a series and run through
// a stack holding "Erosion" at its catalogue defaults on the CPU: the line
// grows wider.
#include "ModelFixture.h"
#include "engine/core/MP_State.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/SPPOperator.h"
#include "model/series/CExposureSeries.h"

#include <vector>

namespace {
// Light grey with a one-pixel dark vertical line at x = 80.
uint32_t lineOnGrey(int x, int)
{
    const uint32_t v = x == 80 ? 30 : 200;
    return (v << 16) | (v << 8) | v;
}

SPPOperator erosionAtDefaults()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelErode");
    e.Name = QStringLiteral("Erosion");
    e.Params = {slot(eSLIDER, {0.1f}), slot(eSLIDER, {0.75f}),
                slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

// Columns of row y visibly darker than the grey (51400).
int darkColumns(const uint16_t* img, int w, int y)
{
    int n = 0;
    for (int x = 0; x < w; ++x)
        n += img[(size_t(y) * w + size_t(x)) * 3 + 1] < 49000;
    return n;
}
} // namespace

TEST_F(ModelTest, AThinLineThroughErosionGrowsWider)
{
    SetExposureKernelRunner(nullptr);
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);

    FIBITMAP* picture = makeRGB8(160, 120, lineOnGrey);
    ASSERT_TRUE(saveBitmap(picture, FIF_PNG, path("line.png")));
    FreeImage_Unload(picture);

    CExposureSeries series;
    VecSExp files{SExp{path("line.png"), nullptr, -1.0f}};
    series.LoadImageFiles(files);
    ASSERT_NE(series.m_pImage, nullptr);
    const int w = series.m_iWidth, h = series.m_iHeight;
    const std::vector<uint16_t> input(series.m_pImage, series.m_pImage + size_t(w) * h * 3);
    ASSERT_EQ(darkColumns(input.data(), w, h / 2), 1);

    CPostProcessing::prepareResultBuffer(input.data(), w, h, 0, 0, false);
    CPostProcessing pp;
    pp.operators() = {erosionAtDefaults()};
    pp.setChanged(true);
    pp.Process(w, h, false);
    const uint16_t* out = CPostProcessing::resultBuffer();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(darkColumns(out, w, h / 2), 3);
    CPostProcessing::freeResultBuffers();
}
