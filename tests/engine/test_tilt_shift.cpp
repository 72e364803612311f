// Tilt-shift: the colour and blur tables, the sharp line, the channel-sum
// keeping colour step and the blur off the line.
#include "BlurTestSupport.h"
#include "KernelRunKit.h"

#include "engine/steps/MP_LUT.h"

namespace {
constexpr const char* TILT = "MP_calcPixelTiltShift";

// A horizontal sharp line through row `lineRow` of an image `h` rows high
// unless a line is given.
std::unique_ptr<MP_Params> tiltRecord(float radius = 0.01f, float width = 0.5f, float colour = 0.5f,
                                      std::array<float, 4> line = {0.1f, 0.4f, 0.9f, 0.6f})
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = radius;
    p->p[1][0] = width;
    p->p[2][0] = colour;
    std::copy(line.begin(), line.end(), p->p[3]);
    p->p[4][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f)), p.get());
    return p;
}

// Grey values: the colour curve keeps a grey pixel as it is.
Image16 greyNoise(int w, int h, uint32_t seed)
{
    const Image16 r = kit::random(w, h, seed, 2000, 63000);
    return kit::make(w, h, [&](int x, int y, int) { return kit::at(r, w, x, y)[0]; });
}
} // namespace

using TiltShift = EngineTest;

TEST_F(TiltShift, ColourCurveAndBlurTables)
{
    const int w = 16, h = 12;
    const Image16 src = kit::random(w, h, 3);
    runKernel(TILT, src, w, h, *tiltRecord());
    // The default "Farbe" gives c = 1.25: close to the identity, from 0 to 1.
    EXPECT_EQ(MP_SharedLUT[0], 0.0f);
    EXPECT_FLOAT_EQ(MP_SharedLUT[65535], 1.0f);
    float worst = 0.0f;
    for (int i = 1; i < 65536; ++i) {
        ASSERT_GE(MP_SharedLUT[i], MP_SharedLUT[i - 1]) << i;
        worst = std::max(worst, std::fabs(MP_SharedLUT[i] - float(i) / 65535.0f));
    }
    EXPECT_LT(worst, 0.017f);
    // V = t^e with e = 0.5 x 3.99 + 0.001.
    EXPECT_EQ(MP_CurveLUT[0], 0.0f);
    EXPECT_NEAR(MP_CurveLUT[32768], std::pow(32768.0 / 65535.0, 1.996), 1e-5);
    EXPECT_FLOAT_EQ(MP_CurveLUT[65535], 1.0f);
}

TEST_F(TiltShift, OnTheLineOnlyTheColourCurveActs)
{
    const int w = 48, h = 40;
    const std::array<float, 4> line = {0.0f, 0.5f, 1.0f, 0.5f}; // row 20
    // Grey pixels on the line come back unchanged; those far from it are blurred.
    const Image16 grey = greyNoise(w, h, 5);
    const Image16 out = runKernel(TILT, grey, w, h, *tiltRecord(0.01f, 0.5f, 0.5f, line));
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
            ASSERT_LE(std::abs(int(kit::at(out, w, x, 20)[c]) - int(kit::at(grey, w, x, 20)[c])), 1) << x;
    int blurred = 0;
    for (int x = 0; x < w; ++x)
        blurred += std::abs(int(kit::at(out, w, x, 0)[0]) - int(kit::at(grey, w, x, 0)[0])) > 100;
    EXPECT_GT(blurred, w / 2);

    // A coloured pixel on the line gets only the colour curve, with the
    // channel sum kept: min(U[v] x K, 1).
    const Image16 colour = kit::random(w, h, 6, 1000, 60000);
    const Image16 tinted = runKernel(TILT, colour, w, h, *tiltRecord(0.01f, 0.5f, 0.8f, line));
    for (int x = 0; x < w; ++x) {
        const uint16_t* s = kit::at(colour, w, x, 20);
        float m[3], u[3];
        for (int c = 0; c < 3; ++c) {
            m[c] = float(s[c]) * MP_INV65535;
            u[c] = MP_SharedLUT[int(m[c] * 65535.0f)];
        }
        const float K = (m[0] + m[1] + m[2]) / (u[0] + u[1] + u[2]);
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(kit::at(tinted, w, x, 20)[c], uint16_t(int(std::min(u[c] * K, 1.0f) * 65535.0f))) << x;
    }
}

TEST_F(TiltShift, ColourZeroMakesGreyAndBlackStaysBlack)
{
    const int w = 40, h = 30;
    Image16 src = kit::random(w, h, 8, 0, 65535);
    std::fill_n(src.begin() + (size_t(15) * w + 7) * 3, 3, uint16_t(0)); // a black pixel on the line
    const std::array<float, 4> line = {0.0f, 0.5f, 1.0f, 0.5f};          // row 15
    const Image16 out = runKernel(TILT, src, w, h, *tiltRecord(0.01f, 0.5f, 0.0f, line));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* o = kit::at(out, w, x, y);
            ASSERT_LE(std::abs(int(o[0]) - int(o[1])), 1) << x << "," << y;
            ASSERT_LE(std::abs(int(o[0]) - int(o[2])), 1) << x << "," << y;
        }
    // On the line the grey is the mean of the source's channels.
    for (int x = 0; x < w; ++x) {
        const uint16_t* s = kit::at(src, w, x, 15);
        const double mean = (double(s[0]) + s[1] + s[2]) / 3.0;
        ASSERT_LE(std::fabs(kit::at(out, w, x, 15)[1] - mean), 1.5) << x;
    }
    EXPECT_EQ(kit::at(out, w, 7, 15)[0], 0);
    const Image16 black = kit::constant(w, h, 0, 0, 0);
    for (float colour : {0.0f, 0.5f, 1.0f})
        EXPECT_EQ(runKernel(TILT, black, w, h, *tiltRecord(0.01f, 0.5f, colour)), black) << colour;
}

TEST_F(TiltShift, PointLineAndNarrowestBand)
{
    const int w = 40, h = 40;
    // P1 = P2: the distance is measured from P1; a constant image stays
    // constant and the pixel at P1 is not blurred.
    const Image16 flat = kit::constant(w, h, 30000, 30000, 30000);
    const std::array<float, 4> point = {0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_LE(kit::maxDiff(runKernel(TILT, flat, w, h, *tiltRecord(0.02f, 0.5f, 0.5f, point)), flat), 1);
    const Image16 grey = greyNoise(w, h, 9);
    const Image16 out = runKernel(TILT, grey, w, h, *tiltRecord(0.02f, 0.5f, 0.5f, point));
    EXPECT_LE(std::abs(int(kit::at(out, w, 20, 20)[0]) - int(kit::at(grey, w, 20, 20)[0])), 1);

    // "Breite" at its minimum: every pixel off the line becomes close to its
    // footprint mean; a chequerboard of 0 and 65535 greys out, the line keeps it.
    const Image16 board = kit::make(w, h, [](int x, int y, int) { return (x + y) % 2 ? 65535 : 0; });
    const std::array<float, 4> line = {0.0f, 0.5f, 1.0f, 0.5f}; // row 20
    const Image16 soft = runKernel(TILT, board, w, h, *tiltRecord(0.004f, 0.0f, 0.5f, line));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int v = kit::at(soft, w, x, y)[0];
            if (y == 20)
                ASSERT_LE(std::abs(v - int(kit::at(board, w, x, y)[0])), 1) << x;
            else
                ASSERT_TRUE(v > 16000 && v < 49000) << x << "," << y << ": " << v;
        }
}
