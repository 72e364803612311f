// The first whole road: a photograph file loaded into a series and run
// through a stack holding one tone-mapping operator at its catalogue
// defaults ("Tonemapping Fattal", the two iterative tone mappings), with the
// real kernels on the CPU.
#include "ModelFixture.h"
#include "engine/catalogue/MP_KernelStandIns.h"
#include "model/postprocessing/SPPOperator.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace tonemap_end_to_end_test {

namespace {
// A daylight scene: a sky gradient, a dark foreground, a bright sun disc and
// fine texture, so tone mapping has highlights, shadows and detail to work on.
uint32_t scene(int x, int y)
{
    const double sky = 1.0 - y / 240.0;
    double r = 80 + 120 * sky, g = 110 + 110 * sky, b = 160 + 90 * sky;
    if (y > 150) {
        const double t = 0.5 + 0.5 * std::sin(x * 0.7) * std::cos(y * 0.9);
        r = 30 + 40 * t;
        g = 45 + 50 * t;
        b = 20 + 20 * t;
    }
    if ((x - 240) * (x - 240) + (y - 60) * (y - 60) < 400)
        r = g = b = 255;
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

// The scene as a JPEG run through the stack; expects most pixels changed and
// no pixel newly black or white.
std::vector<uint16_t> expectToneMapped(const QString& file, const SPPOperator& entry)
{
    FIBITMAP* photo = makeRGB8(320, 240, scene);
    EXPECT_TRUE(saveBitmap(photo, FIF_JPEG, file, JPEG_QUALITYSUPERB));
    FreeImage_Unload(photo);

    const StackRun run = runPictureThroughStack(file, {entry});
    EXPECT_FALSE(run.output.empty()) << entry.Name.toStdString();
    const size_t n = size_t(run.width) * size_t(run.height);
    size_t changed = 0, bornBlack = 0, bornWhite = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint16_t* a = &run.input[i * 3];
        const uint16_t* b = &run.output[i * 3];
        changed += std::memcmp(a, b, 6) != 0;
        const bool inBlack = a[0] == 0 && a[1] == 0 && a[2] == 0;
        const bool inWhite = a[0] == 65535 && a[1] == 65535 && a[2] == 65535;
        bornBlack += !inBlack && b[0] == 0 && b[1] == 0 && b[2] == 0;
        bornWhite += !inWhite && b[0] == 65535 && b[1] == 65535 && b[2] == 65535;
    }
    EXPECT_GT(changed, n / 2) << entry.Name.toStdString() << " changes the picture";
    EXPECT_EQ(bornBlack, 0u) << entry.Name.toStdString();
    EXPECT_EQ(bornWhite, 0u) << entry.Name.toStdString();
    return run.output;
}

SPPOperator iterativeAtDefaults(const char* kernel, const char* name)
{
    SPPOperator e = fattalAtDefaults();
    e.Kernel = QString::fromLatin1(kernel);
    e.Name = QString::fromUtf8(name);
    return e;
}
} // namespace

TEST_F(ModelTest, APhotographThroughTonemappingFattal)
{
    expectToneMapped(path("photo.jpg"), fattalAtDefaults());
}

using ToneMapIterativeEndToEnd = ModelTest;

TEST_F(ToneMapIterativeEndToEnd, BothOperatorsChangeAPhotographDifferently)
{
    // Both have the slots and defaults of the frame operators.
    std::vector<std::vector<uint16_t>> outputs;
    for (const auto& [kernel, name] : {std::pair{"MP_calcPixelTMitercontrast", "Iter Tonemapping Kontrast"},
                                       std::pair{"MP_calcPixelTMiterbrillance", "Iter Tonemapping Brillanz"}}) {
        EXPECT_FALSE(MP_IsKernelStandIn(kernel)) << kernel;
        outputs.push_back(expectToneMapped(path("photo.jpg"), iterativeAtDefaults(kernel, name)));
    }
    EXPECT_NE(outputs[0], outputs[1]) << "the two variants differ";
}

} // namespace tonemap_end_to_end_test
