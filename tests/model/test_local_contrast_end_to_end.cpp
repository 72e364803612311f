// A photograph file loaded into a series and run through a stack holding
// "Local Contrast" at its catalogue defaults, with the real kernels on the CPU.
#include "ModelFixture.h"
#include "engine/core/MP_State.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/SPPOperator.h"
#include "model/series/CExposureSeries.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace local_contrast_end_to_end_test {

namespace {
// A landscape: sky gradient, textured ground, a house with edges and windows.
uint32_t landscape(int x, int y)
{
    // The sky gradient covers every row first: at y = 0 the colour is 190, 210, 230, and it
    // darkens downward; rows below 140 are then replaced by ground.
    double r = 90 + 100 * (1.0 - y / 240.0), g = 120 + 90 * (1.0 - y / 240.0), b = 170 + 60 * (1.0 - y / 240.0);
    if (y > 140) {
        // Each of the two waves adds at most ±0.25 to 0.5, so t stays in [0, 1].
        const double t = 0.5 + 0.25 * std::sin(x * 0.31 + y * 0.17) + 0.25 * std::cos(x * 0.07 - y * 0.53);
        r = 60 + 60 * t;
        g = 80 + 70 * t;
        b = 40 + 30 * t;
    }
    // The house spans x 121..219 and y 91..179 and covers both sky and ground with grey 200.
    if (x > 120 && x < 220 && y > 90 && y < 180) {
        r = g = b = 200;
        // Windows are 12 × 15 cells where both cell indices are even, darkened to 50, which gives
        // hard edges for local contrast to work on.
        if ((x / 12) % 2 == 0 && (y / 15) % 2 == 0)
            r = g = b = 50;
    }
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

SPPOperator localContrastAtDefaults()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelLocalContrast");
    e.Name = QStringLiteral("Local Contrast");
    e.Params = {slot(eSLIDER, {0.5f}), slot(eSLIDER, {0.5f}),
                slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

// Rec. 601 luma weights, applied to the three 16-bit samples of one pixel.
double luminance(const uint16_t* p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; }

// Mean squared deviation of the luminance from its 3 x 3 mean.
double localVariance(const uint16_t* img, int w, int h)
{
    double total = 0.0;
    // Border pixels are skipped, so the sum is divided by the (w - 2) × (h - 2) interior pixels.
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            double mean = 0.0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    mean += luminance(img + (size_t(y + dy) * w + size_t(x + dx)) * 3);
            // The 3 × 3 mean includes the centre pixel itself.
            const double d = luminance(img + (size_t(y) * w + size_t(x)) * 3) - mean / 9.0;
            total += d * d;
        }
    return total / (double(w - 2) * (h - 2));
}
} // namespace

TEST_F(ModelTest, APhotographThroughLocalContrast)
{
    SetExposureKernelRunner(nullptr);
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);

    FIBITMAP* photo = makeRGB8(320, 240, landscape);
    // PNG is lossless, so the loaded input matches the generator apart from the widening to 16-bit
    // samples.
    ASSERT_TRUE(saveBitmap(photo, FIF_PNG, path("landscape.png")));
    FreeImage_Unload(photo);

    CExposureSeries series;
    VecSExp files{SExp{path("landscape.png"), nullptr, -1.0f}};
    series.LoadImageFiles(files);
    ASSERT_EQ(series.m_vExposures.size(), 1u);
    ASSERT_NE(series.m_pImage, nullptr);
    const int w = series.m_iWidth, h = series.m_iHeight;
    const std::vector<uint16_t> input(series.m_pImage, series.m_pImage + size_t(w) * h * 3);

    // A preview size of zero and false prepare a full-size run only.
    CPostProcessing::prepareResultBuffer(input.data(), w, h, 0, 0, false);
    CPostProcessing pp;
    pp.operators() = {localContrastAtDefaults()};
    pp.setChanged(true);
    pp.Process(w, h, false);

    int rw = 0, rh = 0;
    CPostProcessing::resultSize(&rw, &rh);
    ASSERT_EQ(rw, w);
    ASSERT_EQ(rh, h);
    const uint16_t* out = CPostProcessing::resultBuffer();
    ASSERT_NE(out, nullptr);

    size_t changed = 0;
    double meanIn = 0.0, meanOut = 0.0;
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        // Compares 6 bytes, the three 16-bit samples of one pixel.
        changed += std::memcmp(&input[i * 3], out + i * 3, 6) != 0;
        meanIn += luminance(&input[i * 3]);
        meanOut += luminance(out + i * 3);
    }
    EXPECT_GT(changed, size_t(w) * h / 4) << "local contrast changes the picture";
    // Overall brightness must stay within 2 %, while the next check asks local variance to rise by
    // more than 5 %.
    EXPECT_NEAR(meanOut / meanIn, 1.0, 0.02);
    EXPECT_GT(localVariance(out, w, h), 1.05 * localVariance(input.data(), w, h));
    CPostProcessing::freeResultBuffers();
}

} // namespace local_contrast_end_to_end_test
