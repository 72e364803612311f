// An image file written here, loaded through FreeImage and prepared with the
// dark-area option: dark pixels are scaled down, bright ones stay.
#include "ModelFixture.h"

#include "engine/core/MP_Maths.h"
#include "model/exposure/CExposure.h"
#include "model/exposure/ImageFiles.h"

#include <cmath>

using ExposurePrePassFile = ModelTest;

TEST_F(ExposurePrePassFile, DarkAreaOptionScalesPixelsDarkerThanMidGrey)
{
    const int W = 64, H = 16;
    // The step of 1024 per column keeps every grey in range while putting columns at both ends of
    // the scale, so some fall below mid grey and some above it.
    const auto grey = [](int x) { return uint16_t(x * 1024 + 500); }; // 500 .. 65012 across the width
    FIBITMAP* written = makeRGB16(W, H, [&](int x, int, int) { return grey(x); });
    const QString file = path("greys.tif");
    ASSERT_TRUE(saveBitmap(written, FIF_TIFF, file));
    FreeImage_Unload(written);

    SExposureOptions o;
    o.bOptimize = true;
    o.bOptimizeDarkGrey = true;
    CExposure e(o);
    FIBITMAP* loaded = LoadImageToFiBitmap(file, nullptr);
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(e.LoadFile(file, loaded));
    ::testing::internal::CaptureStdout();
    // Process replaces the bitmap through the pointer and fills m_pImage; the -1.0f is the same
    // value the load path passes elsewhere, and stdout is captured only to keep the log quiet.
    const bool processed = e.Process(&loaded, -1.0f);
    ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(processed);
    ASSERT_NE(e.m_pImage, nullptr);

    float lr = 0, lg = 0, lb = 0;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    int changed = 0;
    for (int x = 0; x < W; ++x) {
        const double c = grey(x);
        // E is the luminance of a neutral grey as a fraction of full scale; with equal channels
        // the weights simply add up.
        const double E = c * double(lr + lg + lb) / 65535.0;
        double expected = c;
        if (E < 0.5) {
            // F2 is the squared distance below mid grey, doubled: for E = 0.25 it is (0.5 x 2)^2 =
            // 0.25, so expected = 0.75 c + 0.0625. At E >= 0.5 the pixel stays c.
            const double F2 = (0.5 - E) * 2.0 * (0.5 - E) * 2.0;
            expected = (1.0 - F2) * c + E * F2;
        }
        // Row 5 is read, though every row holds the same values; each pixel is three interleaved
        // 16-bit channels.
        const uint16_t* p = e.m_pImage + size_t(5 * W + x) * 3;
        for (int ch = 0; ch < 3; ++ch)
            ASSERT_NEAR(double(p[ch]), expected, 0.01 * c + 3.0) << x << " " << ch;
        // Counts the columns darkened by more than 100 counts, so a pass that changes nothing
        // cannot succeed.
        changed += expected < c - 100.0;
    }
    EXPECT_GT(changed, 20) << "the dark half was darkened";
}
