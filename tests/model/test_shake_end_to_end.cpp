// A photograph with a horizontal shake through a stack holding "Verwacklungen
// reduzieren" at its catalogue defaults, on the CPU.
#include "ModelFixture.h"
#include "engine/core/MP_State.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/SPPOperator.h"
#include "model/series/CExposureSeries.h"

#include <cmath>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace shake_end_to_end_test {

namespace {
// The photo's w and h are read back from the series after loading rather than taken from these.
constexpr int kW = 240, kH = 180;

// Seeded blocks and stripes, then a 9-pixel horizontal box: the shake.
std::vector<uint32_t> shakenScene()
{
    // The fixed seed keeps the scene, and with it the energy comparison, the same on every run.
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> d(40, 215);
    std::vector<int> sharp(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // A checkerboard of 12x10 blocks: alternate blocks add 90 on top of a random base of
            // 13..71.
            const int block = d(rng) / 3 + ((x / 12 + y / 10) % 2) * 90;
            for (int c = 0; c < 3; ++c)
                sharp[(size_t(y) * kW + x) * 3 + c] = std::clamp(block + c * 10 + d(rng) / 8, 0, 255);
        }
    // Packed as R<<16 | G<<8 | B.
    std::vector<uint32_t> out(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            int s[3] = {0, 0, 0};
            // Nine taps from -4 to 4; clamping the column repeats the edge pixel at the left and
            // right borders.
            for (int k = -4; k <= 4; ++k)
                for (int c = 0; c < 3; ++c)
                    s[c] += sharp[(size_t(y) * kW + std::clamp(x + k, 0, kW - 1)) * 3 + c];
            // Integer division by 9 averages each channel over the box.
            out[size_t(y) * kW + x] = (uint32_t(s[0] / 9) << 16) | (uint32_t(s[1] / 9) << 8) | uint32_t(s[2] / 9);
        }
    return out;
}

SPPOperator shakeAtDefaults()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelKernelSharpen");
    e.Name = QStringLiteral("Verwacklungen reduzieren");
    // Parameter slots in catalogue order; the test sets only their kinds and default values.
    e.Params = {slot(eSLIDER, {0.50f}), slot(eSLIDER, {0.0f}),    slot(eSLIDER, {0.5f}), slot(eSLIDER, {0.499f}),
                slot(eSLIDER, {0.4975f}), slot(eSLIDER, {0.75f}), slot(eSLIDER, {0.5f}), slot(eCOMBO, {0.0f, 100.0f}),
                slot(eGEO, {})};
    return e;
}

double meanLuminance(const std::vector<uint16_t>& img)
{
    double s = 0.0;
    // Rec. 601 luma weights over each RGB triple.
    for (size_t i = 0; i < img.size(); i += 3)
        s += 0.299 * img[i] + 0.587 * img[i + 1] + 0.114 * img[i + 2];
    return s / double(img.size() / 3);
}

double horizontalEnergy(const std::vector<uint16_t>& img, int w, int h)
{
    double e = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // Squared difference between horizontal neighbours per channel; a blur along x
                // lowers it and sharpening raises it.
                const double d = double(img[(size_t(y) * w + x) * 3 + c]) - double(img[(size_t(y) * w + x - 1) * 3 + c]);
                e += d * d;
            }
    return e;
}

using ShakeEndToEnd = ModelTest;
} // namespace

TEST_F(ShakeEndToEnd, AShakenPhotographGainsHorizontalDetailAndKeepsItsBrightness)
{
    // The kernel runner is cleared and CPU mode forced, so the kernels run on the CPU as the
    // file's header says.
    SetExposureKernelRunner(nullptr);
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const std::vector<uint32_t> scene = shakenScene();
    FIBITMAP* bitmap = makeRGB8(kW, kH, [&](int x, int y) { return scene[size_t(y) * kW + x]; });
    // The scene goes through a PNG so the photo reaches the series through the normal
    // LoadImageFiles path.
    ASSERT_TRUE(saveBitmap(bitmap, FIF_PNG, path("shaken.png"), 0));
    FreeImage_Unload(bitmap);
    auto series = std::make_unique<CExposureSeries>();
    VecSExp files{SExp{path("shaken.png"), nullptr, -1.0f}};
    series->LoadImageFiles(files);
    ASSERT_EQ(series->m_vExposures.size(), 1u);
    ASSERT_TRUE(series->m_pImage);
    const int w = series->m_iWidth, h = series->m_iHeight;
    // A copy of the 16-bit input taken before processing, to compare the result against.
    const std::vector<uint16_t> photo(series->m_pImage, series->m_pImage + size_t(w) * h * 3);

    // The static result buffer is primed with the input before Process and freed once the result
    // is read.
    CPostProcessing::prepareResultBuffer(photo.data(), w, h, 0, 0, false);
    CPostProcessing pp;
    pp.operators() = {shakeAtDefaults()};
    pp.setChanged(true);
    pp.Process(w, h, false);
    const uint16_t* res = CPostProcessing::resultBuffer();
    ASSERT_TRUE(res);
    const std::vector<uint16_t> out(res, res + size_t(w) * h * 3);
    // The result is copied out before freeResultBuffers releases it.
    CPostProcessing::freeResultBuffers();

    EXPECT_NE(out, photo);
    // The output needs at least 5% more horizontal gradient energy than the shaken input.
    EXPECT_GT(horizontalEnergy(out, w, h), 1.05 * horizontalEnergy(photo, w, h));
    // Mean luminance stays within 2% of the input.
    EXPECT_NEAR(meanLuminance(out), meanLuminance(photo), 0.02 * meanLuminance(photo));
}

} // namespace shake_end_to_end_test
