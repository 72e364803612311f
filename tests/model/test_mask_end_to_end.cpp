// Masked post-processing through the whole road: a photograph file loaded
// into a series, a vignette mask and "Tonemapping Fattal" behind it, with
// the real kernels on the CPU.
#include "ModelFixture.h"
#include "engine/core/MP_State.h"
#include "model/postprocessing/SPPOperator.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {
uint32_t maskScene(int x, int y)
{
    // sky runs from 1 at the top to 0.4 at y = 120; from row 121 on, the ground replaces it.
    const double sky = 1.0 - y / 200.0;
    double r = 70 + 120 * sky, g = 100 + 110 * sky, b = 150 + 90 * sky;
    if (y > 120) {
        // A fine sine-cosine texture gives the tone mapping detail to change.
        const double t = 0.5 + 0.5 * std::sin(x * 0.6) * std::cos(y * 0.8);
        r = 35 + 50 * t;
        g = 50 + 60 * t;
        b = 25 + 25 * t;
    }
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

SPPOperator vignetteMask()
{
    // Radius 0.2 and centre (0.25, 0.5): a spot a quarter of the width from the left and halfway
    // down.
    return stackEntry("MP_calcPixelMaskVignette", "Maske - Vignette",
                      {slot(eSLIDER, {0.2f}), slot(eSLIDER, {0.0f}), slot(eSLIDER, {0.0f}), slot(ePOS, {0.25f, 0.5f}),
                       slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})});
}

// The vignette's working mask as the kernel computes it: open within the
// normalised distance sqrt(2) x 0.2 + 0.01 of (0.25, 0.5).
bool closedAt(int x, int y, int w, int h)
{
    // k ≈ 1 / 0.2928 ≈ 3.42, so a pixel is closed at a normalised distance of 0.2928 or more.
    const float k = 1.0f / (std::sqrt(2.0f) * 0.2f + 0.01f);
    const float dx = (float(x) * (1.0f / float(w)) - 0.25f) * k;
    const float dy = (float(y) * (1.0f / float(h)) - 0.5f) * k;
    // With w = 240 and h = 160, the pixel (60, 80) gives 0 and is open, while x = 180 in the same
    // row gives dx ≈ 1.71, whose square exceeds 1, so it is closed.
    return std::min(1.0f, dx * dx + dy * dy) >= 1.0f;
}
} // namespace

TEST_F(ModelTest, AVignetteMaskLimitsToneMappingToItsSpot)
{
    FIBITMAP* photo = makeRGB8(240, 160, maskScene);
    ASSERT_TRUE(saveBitmap(photo, FIF_JPEG, path("photo.jpg"), JPEG_QUALITYSUPERB));
    FreeImage_Unload(photo);
    // The forced mode is set to 0 first, so that the check after the run shows it returns to that
    // value.
    MP_UI_SetCalcForceMode(0);

    const StackRun masked = runPictureThroughStack(path("photo.jpg"), {vignetteMask(), fattalAtDefaults()});
    ASSERT_FALSE(masked.output.empty());
    const int w = masked.width, h = masked.height;
    EXPECT_EQ(MP_UI_GetMaskBuffer(), nullptr) << "no mask state after the run";
    EXPECT_EQ(MP_UI_GetMaskOriginalImage(), nullptr);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0) << "the forced mode is restored";

    size_t closedChanged = 0, closedPixels = 0, openChanged = 0, openPixels = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool same = std::memcmp(px(masked.input, w, x, y), px(masked.output, w, x, y), 6) == 0;
            if (closedAt(x, y, w, h)) {
                ++closedPixels;
                closedChanged += !same;
            } else {
                ++openPixels;
                openChanged += !same;
            }
        }
    // The spot is small, so most of the frame must lie where the mask is closed.
    EXPECT_GT(closedPixels, size_t(w) * h / 2);
    EXPECT_EQ(closedChanged, 0u) << "where the mask is closed the picture is kept word for word";
    EXPECT_GT(openChanged, openPixels / 2) << "inside the spot tone mapping acts";

    // Behind "Maske entfernen" an operator acts on the whole picture again.
    const StackRun removed =
        runPictureThroughStack(path("photo.jpg"), {vignetteMask(), fattalAtDefaults(),
                                stackEntry("MP_calcPixelMaskRemove", "Maske entfernen", {slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})}),
                                stackEntry("MP_calcPixelNegative", "Negativ", {slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})})});
    ASSERT_EQ(removed.output.size(), masked.output.size());
    for (size_t i = 0; i < masked.output.size(); ++i)
        ASSERT_EQ(removed.output[i], 65535 - masked.output[i]) << i;
    EXPECT_EQ(MP_UI_GetMaskBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
}
