// The 17 x 17 x 17 colour lattice: applied to images and computed from another.
#include "PixelTestFixture.h"
#include "engine/steps/MP_ColorLattice.h"

#include <random>
#include <vector>

namespace color_lattice_test {

namespace {
// Lattice side used by every test except the two-node one.
constexpr int N = MP_LATTICE_SIZE;
// n³ nodes of three floats each; from BrightnessEnds, the identity gives node (i, j, k) the values
// (i, j, k) / (n - 1), with the first index varying fastest.
std::vector<float> identity(int n)
{
    std::vector<float> l(size_t(n) * n * n * 3);
    MP_calcIdentityLattice(n, l.data());
    return l;
}

std::vector<uint16_t> randomImage(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<uint16_t> im(size_t(w) * h * 3);
    for (uint16_t& v : im)
        v = uint16_t(rng() & 0xffff);
    // The first pixel is forced to 0, 65535 and 257, so the two extremes are always among the
    // samples.
    im[0] = 0;
    im[1] = 65535;
    im[2] = 257;
    return im;
}

class ColorLattice : public PixelEngineTest
{
};
} // namespace

TEST_F(ColorLattice, IdentityChangesNoSampleByMoreThanOne)
{
    const std::vector<float> lat = identity(N);
    const std::vector<uint16_t> before = randomImage(131, 77, 7);
    std::vector<uint16_t> im = before;
    // Interpolation through the identity lattice may move a sample by one unit but no more.
    ASSERT_EQ(MP_calcLUTtoImage(131, 77, N, lat.data(), 0, im.data()), MP_SUCCESS);
    for (size_t i = 0; i < im.size(); ++i)
        ASSERT_LE(std::abs(int(im[i]) - int(before[i])), 1) << i;
}

TEST_F(ColorLattice, TwoNodeLatticeInterpolatesLinearly)
{
    // Inverting corners: out = 1 - in, linear between the eight corners.
    std::vector<float> lat = identity(2);
    for (float& v : lat)
        v = 1.0f - v;
    std::vector<uint16_t> im = {0, 32768, 65535};
    ASSERT_EQ(MP_calcLUTtoImage(1, 1, 2, lat.data(), 0, im.data()), MP_SUCCESS);
    EXPECT_EQ(im[0], 65535);
    // 32768 maps to 1 - 32768/65535, about 0.499992, times 65535 about 32767, allowed to differ by
    // one.
    EXPECT_NEAR(im[1], 32767, 1);
    EXPECT_EQ(im[2], 0);
}

TEST_F(ColorLattice, SameResultForEveryThreadCount)
{
    std::vector<float> lat = identity(N);
    // Squaring every node makes the mapping non-linear, so interpolation results vary across the
    // image.
    for (size_t i = 0; i < lat.size(); ++i)
        lat[i] = lat[i] * lat[i];
    const std::vector<uint16_t> before = randomImage(50, 40, 9);
    std::vector<uint16_t> a = before, b = before;
    startEngine(1);
    ASSERT_EQ(MP_calcLUTtoImage(50, 40, N, lat.data(), 12, a.data()), MP_SUCCESS);
    startEngine(6);
    // The threads argument of the engine must not change any output sample.
    ASSERT_EQ(MP_calcLUTtoImage(50, 40, N, lat.data(), 12, b.data()), MP_SUCCESS);
    EXPECT_EQ(a, b);
}

TEST_F(ColorLattice, NeutralCalculation)
{
    std::vector<float> source = identity(N);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = source[i] * 0.5f + 0.1f;
    std::vector<float> dst(source.size(), -1.0f);
    MP_LatticeAdjustments neutral;
    ASSERT_EQ(MP_calcLUTtoLUTCalc(N, source.data(), dst.data(), neutral), MP_SUCCESS);
    // Default adjustments reproduce the source lattice within 1e-6.
    for (size_t i = 0; i < dst.size(); ++i)
        ASSERT_NEAR(dst[i], source[i], 1e-6f) << i;
    neutral.strength = 0.0f;
    ASSERT_EQ(MP_calcLUTtoLUTCalc(N, source.data(), dst.data(), neutral), MP_SUCCESS);
    // Strength 0 yields the identity lattice exactly, whatever the source holds.
    EXPECT_EQ(dst, identity(N));
}

TEST_F(ColorLattice, BrightnessEnds)
{
    const std::vector<float> source = identity(N);
    std::vector<float> dst(source.size());
    MP_LatticeAdjustments a;
    a.brightness = 0.0f;
    ASSERT_EQ(MP_calcLUTtoLUTCalc(N, source.data(), dst.data(), a), MP_SUCCESS);
    // Node (4, 8, 12): V = 12/16, each channel times V^2.
    const size_t idx = ((size_t(12) * N + 8) * N + 4) * 3;
    const float v = 12.0f / 16.0f;
    // Brightness 0: 0.25 * 0.75² = 0.140625.
    EXPECT_NEAR(dst[idx], 4.0f / 16.0f * v * v, 1e-6f);
    a.brightness = 1.0f;
    ASSERT_EQ(MP_calcLUTtoLUTCalc(N, source.data(), dst.data(), a), MP_SUCCESS);
    const float m = 0.75f * v;
    // Brightness 1: m = 0.75 * 0.75 = 0.5625, so the channel becomes 0.25 * 0.4375 + 0.5625 =
    // 0.671875.
    EXPECT_NEAR(dst[idx], 4.0f / 16.0f * (1 - m) + m, 1e-6f);
}

} // namespace color_lattice_test
