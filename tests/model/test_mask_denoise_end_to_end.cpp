// A photograph with a noisy flat sky over strongly textured ground through a
// stack holding "Mask Entrauschen Luminance (HD)" at its catalogue defaults,
// on the CPU: the sky is denoised, the texture kept.
#include "ModelFixture.h"
#include "engine/core/MP_State.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/SPPOperator.h"
#include "model/series/CExposureSeries.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace mask_denoise_end_to_end_test {

namespace {
constexpr int kW = 160, kH = 120;

SPPOperator maskDenoiseAtDefaults()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelMaskDeNoiseLumHD");
    e.Name = QStringLiteral("Mask Entrauschen Luminance (HD)");
    e.Params = {slot(eSLIDER, {0.3f}),  slot(eSLIDER, {0.223f}), slot(eSLIDER, {0.50f}), slot(eSLIDER, {0.10f}),
                slot(eSLIDER, {0.50f}), slot(eSLIDER, {1.00f}),  slot(eSLIDER, {0.00f}),
                slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

double deviation(const std::vector<uint16_t>& img, int w, int y0, int y1)
{
    double s = 0.0, s2 = 0.0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const double v = img[(size_t(y) * w + x) * 3 + c];
                s += v;
                s2 += v * v;
                ++n;
            }
    return std::sqrt(std::max(0.0, s2 / n - (s / n) * (s / n)));
}

using MaskDenoiseEndToEnd = ModelTest;
} // namespace

TEST_F(MaskDenoiseEndToEnd, TheSkyLosesItsNoiseAndTheTextureStays)
{
    SetExposureKernelRunner(nullptr);
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    // 16-bit TIFF: sigma 300 on the sky, 8000 on the ground.
    std::mt19937 rng(21);
    std::normal_distribution<double> d(0.0, 1.0);
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, kW, kH);
    ASSERT_TRUE(bitmap);
    for (int y = 0; y < kH; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, kH - 1 - y));
        for (int x = 0; x < kW; ++x) {
            const bool sky = y < kH / 2;
            const double base = sky ? 40000.0 : 28000.0, sigma = sky ? 300.0 : 8000.0;
            auto v = [&] { return WORD(std::clamp(std::lround(base + sigma * d(rng)), 0L, 65535L)); };
            row[x].red = v();
            row[x].green = v();
            row[x].blue = v();
        }
    }
    ASSERT_TRUE(saveBitmap(bitmap, FIF_TIFF, path("sky.tif"), 0));
    FreeImage_Unload(bitmap);
    auto series = std::make_unique<CExposureSeries>();
    VecSExp files{SExp{path("sky.tif"), nullptr, -1.0f}};
    series->LoadImageFiles(files);
    ASSERT_EQ(series->m_vExposures.size(), 1u);
    ASSERT_TRUE(series->m_pImage);
    const int w = series->m_iWidth, h = series->m_iHeight;
    const std::vector<uint16_t> photo(series->m_pImage, series->m_pImage + size_t(w) * h * 3);

    CPostProcessing::prepareResultBuffer(photo.data(), w, h, 0, 0, false);
    CPostProcessing pp;
    pp.operators() = {maskDenoiseAtDefaults()};
    pp.setChanged(true);
    pp.Process(w, h, false);
    const uint16_t* res = CPostProcessing::resultBuffer();
    ASSERT_TRUE(res);
    const std::vector<uint16_t> out(res, res + size_t(w) * h * 3);
    CPostProcessing::freeResultBuffers();

    // Rows near the horizon see both areas in their windows and masks. White
    // noise of sigma 8000 has pixels of low local variance by chance: the
    // inverted mask lets about a sixth of the denoise through there.
    EXPECT_LT(deviation(out, w, 0, h / 2 - 8), 0.5 * deviation(photo, w, 0, h / 2 - 8));
    const double texture = deviation(photo, w, h / 2 + 8, h);
    EXPECT_NEAR(deviation(out, w, h / 2 + 8, h), texture, 0.2 * texture);
}

} // namespace mask_denoise_end_to_end_test
