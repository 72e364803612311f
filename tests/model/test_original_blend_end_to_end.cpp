// A photograph file loaded into a series and run through a stack of
// "Negativ" and then "Originalbild einblenden" at full intensity: the second
// operator reads the stack's copy of its input, so the picture comes back.
#include "ModelFixture.h"
#include "model/postprocessing/SPPOperator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
uint32_t originalBlendScene(int x, int y)
{
    const double t = 0.5 + 0.5 * std::sin(x * 0.21) * std::cos(y * 0.37);
    // Clamping to 0..255 before the shift keeps one channel from spilling into its neighbour's
    // byte.
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    return (c(30 + 200 * t) << 16) | (c(60 + 150 * (1.0 - y / 200.0)) << 8) | c(20 + 220 * (x / 260.0));
}

SPPOperator negativeEntry()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelNegative");
    e.Name = QStringLiteral("Negativ");
    e.Params = {slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

SPPOperator originalBlendEntry()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelOriginalBlend");
    e.Name = QStringLiteral("Originalbild einblenden");
    // The slider at 1.0 is the full intensity, and the curve's six points, at x 0, 0.2 … 1, all
    // stand at height 1, so the curve is flat.
    e.Params = {slot(eSLIDER, {1.0f}),
                slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}
} // namespace

TEST_F(ModelTest, TheOriginalImageComesBackThroughANegative)
{
    FIBITMAP* photo = makeRGB8(260, 200, originalBlendScene);
    // PNG keeps the scene without compression loss. The bitmap is freed because from here on only
    // the file is read.
    ASSERT_TRUE(saveBitmap(photo, FIF_PNG, path("scene.png")));
    FreeImage_Unload(photo);

    const StackRun negative = runPictureThroughStack(path("scene.png"), {negativeEntry()});
    ASSERT_FALSE(negative.output.empty());
    // Channels are 16-bit, so the negative of a value v is 65535 - v.
    EXPECT_EQ(negative.output[0], 65535 - negative.input[0]) << "the negative alone inverts";

    const StackRun run = runPictureThroughStack(path("scene.png"), {negativeEntry(), originalBlendEntry()});
    ASSERT_FALSE(run.output.empty());
    ASSERT_EQ(run.output.size(), run.input.size());
    int largest = 0;
    for (size_t i = 0; i < run.input.size(); ++i)
        largest = std::max(largest, std::abs(int(run.output[i]) - int(run.input[i])));
    // One step is allowed for rounding. A larger difference on any channel means the second
    // operator did not get the stack's copy of the input.
    EXPECT_LE(largest, 1) << "the stack's input copy reached the kernel";
}
