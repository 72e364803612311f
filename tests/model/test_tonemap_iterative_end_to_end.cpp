// "Iter Tonemapping Kontrast" and "Iter Tonemapping Brillanz" on a photograph
// loaded into a series, each the one entry of a stack at its catalogue
// defaults, with the real kernels on the CPU.
#include "ModelFixture.h"
#include "engine/catalogue/MP_KernelStandIns.h"
#include "model/postprocessing/SPPOperator.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {
// Sky, a textured dark foreground and a bright disc.
uint32_t iterScene(int x, int y)
{
    // sky runs from 1 at row 0 to near 0 at row 239; at y = 120 it is 0.5, so r = 70 + 60 = 130.
    const double sky = 1.0 - y / 240.0;
    double r = 70 + 120 * sky, g = 100 + 110 * sky, b = 150 + 90 * sky;
    if (y > 140) {
        // sin * cos lies in [-1, 1], so t lies in [0, 1] and r in the foreground stays between 25
        // and 70.
        const double t = 0.5 + 0.5 * std::sin(x * 0.5) * std::cos(y * 0.8);
        r = 25 + 45 * t;
        g = 40 + 50 * t;
        b = 20 + 25 * t;
    }
    // A disc of radius about 17.3 (square 300) around (60, 50), set to 250 in each channel.
    if ((x - 60) * (x - 60) + (y - 50) * (y - 50) < 300)
        r = g = b = 250;
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    // Clamped to 0..255 and packed with red in bits 16 to 23, green in 8 to 15, blue in 0 to 7.
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

SPPOperator iterativeAtDefaults(const char* kernel, const char* name)
{
    // Eight slots: four sliders, one more slider, a spline of six x,y pairs whose y values are all
    // 1.0, a combo and a geometry slot.
    return stackEntry(kernel, name,
                      {slot(eSLIDER, {0.0f}), slot(eSLIDER, {0.501f}), slot(eSLIDER, {0.25f}), slot(eSLIDER, {0.0f}),
                       slot(eSLIDER, {0.0f}),
                       slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                       slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})});
}
} // namespace

using ToneMapIterativeEndToEnd = ModelTest;

TEST_F(ToneMapIterativeEndToEnd, BothOperatorsChangeAPhotographDifferently)
{
    FIBITMAP* photo = makeRGB8(320, 240, iterScene);
    // The JPEG is written once and both operators load the same file.
    ASSERT_TRUE(saveBitmap(photo, FIF_JPEG, path("photo.jpg"), JPEG_QUALITYSUPERB));
    FreeImage_Unload(photo);

    std::vector<std::vector<uint16_t>> outputs;
    for (const auto& [kernel, name] : {std::pair{"MP_calcPixelTMitercontrast", "Iter Tonemapping Kontrast"},
                                       std::pair{"MP_calcPixelTMiterbrillance", "Iter Tonemapping Brillanz"}}) {
        // The kernel name must resolve to a real kernel, not one MP_IsKernelStandIn reports.
        EXPECT_FALSE(MP_IsKernelStandIn(kernel)) << kernel;
        const StackRun run = runPictureThroughStack(path("photo.jpg"), {iterativeAtDefaults(kernel, name)});
        ASSERT_FALSE(run.output.empty()) << name;
        // input and output hold three uint16_t channels per pixel, hence i * 3 and the 6-byte
        // memcmp.
        const size_t n = size_t(run.width) * size_t(run.height);
        size_t changed = 0, bornBlack = 0, bornWhite = 0;
        for (size_t i = 0; i < n; ++i) {
            const uint16_t* a = &run.input[i * 3];
            const uint16_t* b = &run.output[i * 3];
            changed += std::memcmp(a, b, 6) != 0;
            const bool inBlack = a[0] == 0 && a[1] == 0 && a[2] == 0;
            const bool inWhite = a[0] == 65535 && a[1] == 65535 && a[2] == 65535;
            // A pixel counts as newly black only when its input was not all zero; pixels already
            // black may stay black.
            bornBlack += !inBlack && b[0] == 0 && b[1] == 0 && b[2] == 0;
            bornWhite += !inWhite && b[0] == 65535 && b[1] == 65535 && b[2] == 65535;
        }
        // For a 320 x 240 run that is more than 38400 of 76800 pixels.
        EXPECT_GT(changed, n / 2) << name << " changes the picture";
        EXPECT_EQ(bornBlack, 0u) << name;
        EXPECT_EQ(bornWhite, 0u) << name;
        outputs.push_back(run.output);
    }
    ASSERT_EQ(outputs.size(), 2u);
    // Whole output buffers are compared, so one differing channel anywhere is enough.
    EXPECT_NE(outputs[0], outputs[1]) << "the two variants differ";
}
