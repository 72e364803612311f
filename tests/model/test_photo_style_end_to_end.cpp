// "Fotostil: Indian Summer" as a stack entry at its catalogue defaults on a
// photograph-like JPEG: yellow-green pixels change, blue-dominant ones keep
// their words, and every thread count gives the same bytes.
#include "ModelFixture.h"
#include "model/postprocessing/SPPOperator.h"

#include "engine/core/MP_State.h"

#include <cmath>
#include <vector>

namespace {
// Sky above, a yellow-green meadow below, fine texture in both.
uint32_t meadow(int x, int y)
{
    // Above row 100, blue stays at 220 over red 90..120 and green 140..160, so the sky is
    // blue-dominant. Below it, green is always 30 above red (180..220 against 150..190) and blue
    // is only 40..60, so the meadow is yellow-green.
    double r, g, b;
    if (y < 100) {
        r = 90 + y * 0.3;
        g = 140 + y * 0.2;
        b = 220;
    } else {
        const double t = 0.5 + 0.5 * std::sin(x * 0.37) * std::cos(y * 0.51);
        r = 150 + 40 * t;
        g = 180 + 40 * t;
        b = 40 + 20 * t;
    }
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

SPPOperator indianSummerAtDefaults()
{
    // Five sliders at 0.6, 0.55, 0.65, 0 and 0, then the combo and geo slots.
    return stackEntry("MP_calcPixelStyleIndianSummer", "Fotostil: Indian Summer",
                      {slot(eSLIDER, {0.6f}), slot(eSLIDER, {0.55f}), slot(eSLIDER, {0.65f}), slot(eSLIDER, {0.0f}),
                       slot(eSLIDER, {0.0f}), slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})});
}
} // namespace

TEST_F(ModelTest, APhotographThroughIndianSummer)
{
    FIBITMAP* photo = makeRGB8(200, 160, meadow);
    // JPEG is lossy, so the checks below sort pixels by run.input, the picture as the stack read
    // it, not by meadow().
    ASSERT_TRUE(saveBitmap(photo, FIF_JPEG, path("meadow.jpg"), JPEG_QUALITYSUPERB));
    FreeImage_Unload(photo);

    std::vector<uint16_t> first;
    // Each pass restarts the engine with one thread count. Stdout is captured around the restart
    // so that its output stays out of the test log.
    for (int threads : {1, 3, 16}) {
        ::testing::internal::CaptureStdout();
        MP_UI_Release();
        MP_UI_Init("", threads, 1920, 1080);
        ::testing::internal::GetCapturedStdout();
        const StackRun run = runPictureThroughStack(path("meadow.jpg"), {indianSummerAtDefaults()});
        ASSERT_FALSE(run.output.empty());
        // The one-thread run is the reference and the only one whose pixels are sorted. The 3- and
        // 16-thread runs must reproduce its bytes exactly.
        if (first.empty()) {
            first = run.output;
            size_t yellowGreen = 0, changed = 0, blue = 0;
            for (size_t i = 0; i < size_t(run.width) * run.height; ++i) {
                const uint16_t* a = &run.input[i * 3];
                const uint16_t* b = &run.output[i * 3];
                // On the 16-bit scale, a pixel whose blue is at least as high as its red and green
                // is blue-dominant, and all three of its words must come out unchanged.
                if (a[2] >= std::max(a[0], a[1])) {
                    ++blue;
                    EXPECT_TRUE(a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) << i;
                } else if (a[1] > a[0] && a[0] > a[2] + 10000) {
                    ++yellowGreen;
                    changed += a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
                }
            }
            EXPECT_GT(blue, 1000u);
            EXPECT_GT(yellowGreen, 1000u);
            // The arithmetic is integer: with 2000 yellow-green pixels, more than 1800 must have
            // changed.
            EXPECT_GT(changed, yellowGreen * 9 / 10);
        } else {
            EXPECT_TRUE(run.output == first) << threads << " threads";
        }
    }
    ::testing::internal::CaptureStdout();
    // Leaves the engine running with eight threads for the tests that follow.
    MP_UI_Release();
    MP_UI_Init("", 8, 1920, 1080);
    ::testing::internal::GetCapturedStdout();
}
