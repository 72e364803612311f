// Edge-preserving smoothing on the whole road: a photograph file loaded into
// a series and run through a stack with the operator at its catalogue
// defaults, on the CPU.
#include "ModelFixture.h"

#include "engine/core/MP_State.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/SPPOperator.h"
#include "model/series/CExposureSeries.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {
// A soft light fall-off with a dark block, sprinkled with grain.
uint32_t grainyScene(int x, int y)
{
    // The generator is static, so its sequence continues across calls; the grain is repeatable
    // only because the picture is built once per process in the same pixel order.
    static std::mt19937 rng(77);
    std::normal_distribution<double> grain(0.0, 9.0);
    double v = 120 + 60 * std::sin(x * 0.02) * std::cos(y * 0.015);
    // The dark block covers x 101 to 179 and y 51 to 149, giving the picture edges that smoothing
    // should keep.
    if (x > 100 && x < 180 && y > 50 && y < 150)
        v -= 70;
    auto c = [](double u) { return uint32_t(std::clamp(u, 0.0, 255.0)); };
    // Green and blue are scaled to 0.9 and 0.8 of red's level, and each channel draws its own
    // grain.
    return (c(v + grain(rng)) << 16) | (c(v * 0.9 + grain(rng)) << 8) | c(v * 0.8 + grain(rng));
}

SPPOperator edgePreservingSmooth()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelImageSmooth");
    e.Name = QStringLiteral("kantenerhaltende Weichzeichnung");
    e.Params = {slot(eSLIDER, {0.5f}), slot(eSLIDER, {0.25f}),
                slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

// Sums the absolute four-neighbour Laplacian over the inner pixels and all channels; grain raises
// this sum and smoothing lowers it.
double laplacian(const std::vector<uint16_t>& img, int w, int h)
{
    double s = 0.0;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            for (int c = 0; c < 3; ++c) {
                // The image is interleaved RGB, so a channel of pixel (xx, yy) sits at (yy * w +
                // xx) * 3 + c.
                const auto at = [&](int xx, int yy) { return double(img[(size_t(yy) * w + size_t(xx)) * 3 + size_t(c)]); };
                s += std::fabs(4 * at(x, y) - at(x - 1, y) - at(x + 1, y) - at(x, y - 1) - at(x, y + 1));
            }
    return s;
}
} // namespace

class ImageSmoothRoad : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // No kernel runner is set and the calculation mode is CPU, so the operator runs on the
        // CPU.
        SetExposureKernelRunner(nullptr);
        MP_UI_SetVerbose(0);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        FIBITMAP* photo = makeRGB8(320, 240, grainyScene);
        ASSERT_TRUE(saveBitmap(photo, FIF_PNG, path("grainy.png")));
        FreeImage_Unload(photo);
        VecSExp files{SExp{path("grainy.png"), nullptr, -1.0f}};
        series.LoadImageFiles(files);
        ASSERT_NE(series.m_pImage, nullptr);
        w = series.m_iWidth;
        h = series.m_iHeight;
        // The loaded pixels are copied before processing, so the comparisons below do not depend
        // on the series' buffer.
        input.assign(series.m_pImage, series.m_pImage + size_t(w) * h * 3);
    }
    void TearDown() override
    {
        // The result buffers are freed here, so each test starts without a result buffer left
        // over.
        CPostProcessing::freeResultBuffers();
        ModelTest::TearDown();
    }

    CExposureSeries series;
    int w = 0, h = 0;
    std::vector<uint16_t> input;
};

TEST_F(ImageSmoothRoad, DefaultsSmoothAndStayInRange)
{
    CPostProcessing::prepareResultBuffer(input.data(), w, h, 0, 0, false);
    CPostProcessing pp;
    pp.operators() = {edgePreservingSmooth()};
    pp.setChanged(true);
    pp.Process(w, h, false);
    int rw = 0, rh = 0;
    CPostProcessing::resultSize(&rw, &rh);
    ASSERT_EQ(rw, w);
    ASSERT_EQ(rh, h);
    const uint16_t* result = CPostProcessing::resultBuffer();
    ASSERT_NE(result, nullptr);
    const std::vector<uint16_t> out(result, result + size_t(w) * h * 3);
    // Smoothing must cut the grain measure by at least 30 percent.
    EXPECT_LT(laplacian(out, w, h), 0.7 * laplacian(input, w, h));
    // Each channel is a mix of the channel's own values.
    for (int c = 0; c < 3; ++c) {
        // Records each channel's lowest and highest value before and after the operator.
        uint16_t lo = 65535, hi = 0, outLo = 65535, outHi = 0;
        for (size_t i = size_t(c); i < input.size(); i += 3) {
            lo = std::min(lo, input[i]), hi = std::max(hi, input[i]);
            outLo = std::min(outLo, out[i]), outHi = std::max(outHi, out[i]);
        }
        // The low end may fall one unit below the input's minimum; the high end must not exceed
        // the input's maximum.
        EXPECT_GE(int(outLo), int(lo) - 1) << c;
        EXPECT_LE(outHi, hi) << c;
    }
}
