// A photograph file loaded into a series and run through a stack holding
// "Gradationskurve" with an S-curve, with the real kernel on the CPU.
#include "ModelFixture.h"
#include "model/postprocessing/SPPOperator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace gradation_end_to_end_test {

namespace {
// A landscape with a neutral grey card in its lower left: sky, hills with
// texture, and the card at (20..79, 160..219).
bool onCard(int x, int y) { return x >= 20 && x < 80 && y >= 160 && y < 220; }

uint32_t scene(int x, int y)
{
    if (onCard(x, y))
        return (118u << 16) | (118u << 8) | 118u;
    double r = 70 + 130 * (1.0 - y / 240.0), g = 100 + 120 * (1.0 - y / 240.0), b = 190 - 40 * (y / 240.0);
    if (y > 130) {
        const double t = 0.5 + 0.5 * std::sin(x * 0.3) * std::cos(y * 0.45);
        r = 40 + 60 * t;
        g = 70 + 80 * t;
        b = 25 + 30 * t;
    }
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

SPPOperator gradationSCurve()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelGradationLagrange");
    e.Name = QStringLiteral("Gradationskurve");
    e.Params = {slot(eSPLINE, {0.0f, 0.0f, 0.2f, 0.15f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.85f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}
} // namespace

TEST_F(ModelTest, APhotographThroughAGradationCurve)
{
    FIBITMAP* photo = makeRGB8(320, 240, scene);
    ASSERT_TRUE(saveBitmap(photo, FIF_JPEG, path("landscape.jpg"), JPEG_QUALITYSUPERB));
    FreeImage_Unload(photo);

    const StackRun run = runPictureThroughStack(path("landscape.jpg"), {gradationSCurve()});
    ASSERT_FALSE(run.output.empty());
    const int w = run.width, h = run.height;
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 240);

    size_t changed = 0, bornBlack = 0, bornWhite = 0;
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        const uint16_t* a = &run.input[i * 3];
        const uint16_t* b = &run.output[i * 3];
        changed += std::memcmp(a, b, 6) != 0;
        bornBlack += (a[0] | a[1] | a[2]) != 0 && (b[0] | b[1] | b[2]) == 0;
        bornWhite += (a[0] & a[1] & a[2]) != 65535 && (b[0] & b[1] & b[2]) == 65535;
    }
    EXPECT_GT(changed, size_t(w) * h / 2) << "the curve changes the picture";
    EXPECT_EQ(bornBlack, 0u);
    EXPECT_EQ(bornWhite, 0u);

    // The card's inside (away from compression edges) stays neutral and,
    // lying below the middle grey, gets darker.
    for (int y = 170; y < 210; y += 7)
        for (int x = 30; x < 70; x += 7) {
            const uint16_t* in = px(run.input, w, x, y);
            const uint16_t* o = px(run.output, w, x, y);
            ASSERT_TRUE(in[0] == in[1] && in[1] == in[2]) << "the card was loaded neutral";
            EXPECT_EQ(o[0], o[1]) << x << ", " << y;
            EXPECT_EQ(o[1], o[2]) << x << ", " << y;
            EXPECT_LT(o[0], in[0]) << x << ", " << y;
        }
}

} // namespace gradation_end_to_end_test
