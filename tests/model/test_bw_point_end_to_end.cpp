// A dull, low-contrast photograph file run through a stack holding
// "automatischer Schwarz/Weißpunkt": the stack measures the luminance range
// and the kernel stretches it onto the full scale.
#include "ModelFixture.h"
#include "model/postprocessing/SPPOperator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// A hazy landscape in faint colours: every channel between about 75 and
// 175 of 255.
uint32_t hazyScene(int x, int y)
{
    double r = 140 + 30 * (1.0 - y / 180.0), g = 142 + 30 * (1.0 - y / 180.0), b = 148 + 25 * (1.0 - y / 180.0);
    if (y > 100) {
        const double t = 0.5 + 0.5 * std::sin(x * 0.21) * std::cos(y * 0.37);
        r = 80 + 60 * t;
        g = 82 + 62 * t;
        b = 76 + 56 * t;
    }
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

SPPOperator automaticPoints()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelautomaticbwpoint");
    e.Name = QStringLiteral("automatischer Schwarz/Weißpunkt");
    e.bReadBWPoint = true;
    e.Params = {slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

// The smallest and largest luminance of an image, 0..1.
std::pair<double, double> luminanceRange(const std::vector<uint16_t>& img)
{
    double lo = 1.0, hi = 0.0;
    for (size_t i = 0; i < img.size(); i += 3) {
        const double l = (0.299 * img[i] + 0.587 * img[i + 1] + 0.114 * img[i + 2]) / 65535.0;
        lo = std::min(lo, l);
        hi = std::max(hi, l);
    }
    return {lo, hi};
}
} // namespace

TEST_F(ModelTest, AHazyPhotographThroughTheAutomaticBlackAndWhitePoint)
{
    FIBITMAP* photo = makeRGB8(240, 180, hazyScene);
    ASSERT_TRUE(saveBitmap(photo, FIF_PNG, path("hazy.png")));
    FreeImage_Unload(photo);

    const StackRun run = runPictureThroughStack(path("hazy.png"), {automaticPoints()});
    ASSERT_FALSE(run.output.empty());
    ASSERT_EQ(run.width, 240);
    ASSERT_EQ(run.height, 180);

    const auto [inLow, inHigh] = luminanceRange(run.input);
    ASSERT_GT(inLow, 0.2) << "the picture was loaded dull";
    ASSERT_LT(inHigh, 0.7);
    const auto [outLow, outHigh] = luminanceRange(run.output);
    EXPECT_LT(outLow, 0.05);
    EXPECT_GT(outHigh, 0.95);
}
