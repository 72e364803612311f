// A photograph under a flat grey veil through a stack holding "Veiling Glare"
// at its catalogue defaults, on the CPU: the veil's lost local contrast comes
// back.
#include "ModelFixture.h"
#include "engine/core/MP_State.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/SPPOperator.h"
#include "model/series/CExposureSeries.h"

#include <cmath>
#include <memory>
#include <vector>

namespace veiling_glare_end_to_end_test {

namespace {
// With the 3-pixel border localDeviation skips, this gives 194 x 144 = 27936 windows.
constexpr int kW = 200, kH = 150;

// Blocks, stripes and a gradient, then 70 % of it over a 30 % grey.
uint32_t veiledScene(int x, int y)
{
    // Three gradients; at x = 100, y = 50 the channels are 120, 115 and 110.
    double v[3] = {60.0 + x * 0.6, 90.0 + y * 0.5, 140.0 - x * 0.3};
    // A checkerboard of 16 x 12 cells, every other cell darkened to 55 %.
    if ((x / 16 + y / 12) % 2)
        for (double& c : v)
            c *= 0.55;
    // Columns with x % 9 of 0 or 1 get a green stripe 60 brighter.
    if (x % 9 < 2)
        v[1] += 60.0;
    uint32_t out = 0;
    for (double c : v)
        out = (out << 8) | uint32_t(std::clamp(0.7 * c + 0.3 * 77.0, 0.0, 255.0));
    return out;
}

SPPOperator veilingGlareAtDefaults()
{
    SPPOperator e;
    // Five slots: two sliders, a spline of six x,y pairs all at y = 1.0, a combo and a geometry
    // slot.
    e.Kernel = QStringLiteral("MP_calcPixelVeilingGlare");
    e.Name = QStringLiteral("Veiling Glare");
    e.Params = {slot(eSLIDER, {0.75f}), slot(eSLIDER, {0.50f}),
                slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

// The mean over the image of each pixel's luminance standard deviation in its 7 x 7 window.
double localDeviation(const std::vector<uint16_t>& img, int w, int h)
{
    std::vector<double> l(size_t(w) * h);
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = 0.299 * img[i * 3] + 0.587 * img[i * 3 + 1] + 0.114 * img[i * 3 + 2];
    double total = 0.0;
    int count = 0;
    // Only pixels whose full 7 x 7 window lies inside the image are measured.
    for (int y = 3; y < h - 3; ++y)
        for (int x = 3; x < w - 3; ++x) {
            double s = 0.0, s2 = 0.0;
            for (int v = -3; v <= 3; ++v)
                for (int u = -3; u <= 3; ++u) {
                    const double a = l[size_t(y + v) * w + x + u];
                    s += a;
                    s2 += a * a;
                }
            // Variance as mean of squares minus square of the mean; max with 0 keeps a tiny
            // negative from rounding out of sqrt.
            total += std::sqrt(std::max(0.0, s2 / 49.0 - (s / 49.0) * (s / 49.0)));
            ++count;
        }
    return total / count;
}

using VeilingGlareEndToEnd = ModelTest;
} // namespace

TEST_F(VeilingGlareEndToEnd, AVeiledPhotographGainsLocalContrast)
{
    // These settings come before loading so the series and the post-processing both run on the
    // CPU.
    SetExposureKernelRunner(nullptr);
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    FIBITMAP* bitmap = makeRGB8(kW, kH, veiledScene);
    // PNG keeps the veiled pixels without compression loss, so only the operator alters their
    // contrast.
    ASSERT_TRUE(saveBitmap(bitmap, FIF_PNG, path("veiled.png"), 0));
    FreeImage_Unload(bitmap);
    auto series = std::make_unique<CExposureSeries>();
    VecSExp files{SExp{path("veiled.png"), nullptr, -1.0f}};
    series->LoadImageFiles(files);
    ASSERT_EQ(series->m_vExposures.size(), 1u);
    ASSERT_TRUE(series->m_pImage);
    const int w = series->m_iWidth, h = series->m_iHeight;
    // The loaded 16-bit image is copied before processing as the baseline for the comparison.
    const std::vector<uint16_t> photo(series->m_pImage, series->m_pImage + size_t(w) * h * 3);

    // The static result buffer is seeded from the photo before Process and freed only after the
    // result is copied out.
    CPostProcessing::prepareResultBuffer(photo.data(), w, h, 0, 0, false);
    CPostProcessing pp;
    pp.operators() = {veilingGlareAtDefaults()};
    pp.setChanged(true);
    pp.Process(w, h, false);
    const uint16_t* res = CPostProcessing::resultBuffer();
    ASSERT_TRUE(res);
    const std::vector<uint16_t> out(res, res + size_t(w) * h * 3);
    CPostProcessing::freeResultBuffers();

    // The mean local deviation must grow by more than 5 %: a baseline of 1000 needs over 1050.
    EXPECT_GT(localDeviation(out, w, h), 1.05 * localDeviation(photo, w, h));
}

} // namespace veiling_glare_end_to_end_test
