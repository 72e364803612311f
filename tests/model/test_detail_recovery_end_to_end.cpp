// A picture file, constant on the left and textured on the right, run
// through "Entrauschen" at full strength followed by "Details restaurieren" at
// full intensity: the flat left half keeps the denoised value, the textured
// right half comes back closer to the original.
#include "ModelFixture.h"
#include "engine/core/MP_State.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/SPPOperator.h"
#include "model/series/CExposureSeries.h"

#include <cmath>
#include <vector>

namespace {
// Columns left of x = 120 are a flat grey of 120; from 120 on the value swings as 120 +
// 80·sin(1.7x)·cos(1.3y), between 40 and 200, so it stays within a byte. The same value fills all
// three channels, e.g. 120 packs to 0x787878.
uint32_t flatAndTextured(int x, int y)
{
    uint32_t v = 120;
    if (x >= 120)
        v = uint32_t(120 + 80 * std::sin(x * 1.7) * std::cos(y * 1.3));
    return (v << 16) | (v << 8) | v;
}

// Both kernels get a spline whose six points all sit at 1.0 and the same combo slot. The denoiser
// takes the strength in its first slider and ends with a geometry slot. The recovery kernel has a
// fixed 1.0 in its first slider and takes the intensity in its second.
SPPOperator recoveryOperator(const char* kernel, const char* name, float value)
{
    SPPOperator e;
    e.Kernel = QString::fromLatin1(kernel);
    e.Name = QString::fromUtf8(name);
    const SPPParameter spline = slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    if (std::string(kernel) == "MP_calcPixelDeNoiseAverage")
        e.Params = {slot(eSLIDER, {value}), spline, slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    else
        e.Params = {slot(eSLIDER, {1.0f}), slot(eSLIDER, {value}), spline, slot(eCOMBO, {0.0f, 100.0f})};
    return e;
}

std::vector<uint16_t> runStack(const std::vector<uint16_t>& input, int w, int h, const QList<SPPOperator>& ops)
{
    // The result buffer is static: it is filled from the input before each run and freed
    // afterwards, so every stack starts from the same untouched input. The copy is taken before
    // the free so the returned vector does not depend on the buffer.
    CPostProcessing::prepareResultBuffer(input.data(), w, h, 0, 0, false);
    CPostProcessing pp;
    pp.operators() = ops;
    pp.setChanged(true);
    pp.Process(w, h, false);
    const uint16_t* out = CPostProcessing::resultBuffer();
    std::vector<uint16_t> result(out, out + size_t(w) * h * 3);
    CPostProcessing::freeResultBuffers();
    return result;
}

// Mean absolute difference per channel over columns x0 to x1 − 1 of every row. With w = 240, x0 =
// 130 and x1 = 240 it averages h · 110 · 3 values.
double meanDifference(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, int w, int h, int x0, int x1)
{
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + size_t(x)) * 3 + size_t(c);
                sum += std::abs(double(a[i]) - double(b[i]));
            }
    return sum / (double(h) * (x1 - x0) * 3);
}
} // namespace

TEST_F(ModelTest, DetailRecoveryBringsTextureBackAfterDenoising)
{
    SetExposureKernelRunner(nullptr);
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);

    FIBITMAP* picture = makeRGB8(240, 80, flatAndTextured);
    ASSERT_TRUE(saveBitmap(picture, FIF_PNG, path("halves.png")));
    FreeImage_Unload(picture);
    CExposureSeries series;
    VecSExp files{SExp{path("halves.png"), nullptr, -1.0f}};
    series.LoadImageFiles(files);
    ASSERT_NE(series.m_pImage, nullptr);
    const int w = series.m_iWidth, h = series.m_iHeight;
    const std::vector<uint16_t> input(series.m_pImage, series.m_pImage + size_t(w) * h * 3);

    const SPPOperator denoise = recoveryOperator("MP_calcPixelDeNoiseAverage", "Entrauschen", 1.0f);
    const std::vector<uint16_t> denoised = runStack(input, w, h, {denoise});
    const std::vector<uint16_t> recovered =
        runStack(input, w, h, {denoise, recoveryOperator("MP_calcPixelDeNoiseRecover", "Details restaurieren", 1.0f)});
    // Only columns below w/2 − 50 = 70 are checked, well clear of the texture that starts at 120,
    // so a neighbourhood filter sees only flat pixels there. The tolerance of 1 allows for
    // rounding.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2 - 50; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + size_t(x)) * 3 + size_t(c);
                ASSERT_NEAR(recovered[i], denoised[i], 1) << x << "," << y;
            }
    // The texture is measured from w/2 + 10 = 130 on, past its edge at 120: recovery must land
    // nearer the original there than denoising alone.
    EXPECT_LT(meanDifference(recovered, input, w, h, w / 2 + 10, w),
              meanDifference(denoised, input, w, h, w / 2 + 10, w));
}
