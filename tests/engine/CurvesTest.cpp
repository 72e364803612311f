// Power, gamma and signed-curve tables and the cubic spline.
#include "PixelTestFixture.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>

namespace {
// The fixture adds no members. Tests read and poke the engine's tables directly, so a poked entry
// shows whether a later call rewrote the table.
class Curves : public PixelEngineTest
{
};
} // namespace

TEST_F(Curves, GammaTableAndItsCache)
{
    // Argument 0 gives exponent 1.001 and argument 1 gives exponent 2. Entries must equal pow(i /
    // 65535, exponent) exactly.
    ASSERT_EQ(MP_calcGammaLUT(0.0f), MP_SUCCESS);
    for (int i : {0, 1, 1000, 32768, 65535})
        EXPECT_EQ(MP_GammaLUT[i], std::pow(float(i) * MP_INV65535, 1.001f)) << i;
    // Poking an entry and repeating the same argument shows the table is cached, because the -7
    // survives. A different argument rebuilds the table.
    MP_GammaLUT[1000] = -7.0f;
    ASSERT_EQ(MP_calcGammaLUT(0.0f), MP_SUCCESS);
    EXPECT_EQ(MP_GammaLUT[1000], -7.0f); // not rebuilt
    ASSERT_EQ(MP_calcGammaLUT(1.0f), MP_SUCCESS);
    EXPECT_NEAR(MP_GammaLUT[32768], std::pow(32768 * MP_INV65535, 2.0f), 1e-6f);
}

TEST_F(Curves, PowerTableKeepsPairBelowSmallestFactor)
{
    // With power 2 and factor 0.5, entry 40000 is 1 - (40000 / 65535)^2 * 0.5, about 0.81.
    ASSERT_EQ(MP_calcPowerLUT(2.0f, 0.5f), MP_SUCCESS);
    const float kept = MP_PowerLUT[40000];
    EXPECT_NEAR(kept, 1.0f - std::pow(40000 * MP_INV65535, 2.0f) * 0.5f, 1e-6f);
    // A factor of 0.0005 leaves the table as the (2, 0.5) call built it. The 9.0 poke shows that
    // such a call writes nothing, and going back to (2, 0.5) writes the table again.
    ASSERT_EQ(MP_calcPowerLUT(2.0f, 0.0005f), MP_SUCCESS);
    EXPECT_EQ(MP_PowerLUT[40000], kept);
    MP_PowerLUT[40000] = 9.0f;
    ASSERT_EQ(MP_calcPowerLUT(2.0f, 0.0005f), MP_SUCCESS);
    EXPECT_EQ(MP_PowerLUT[40000], 9.0f);
    ASSERT_EQ(MP_calcPowerLUT(2.0f, 0.5f), MP_SUCCESS);
    EXPECT_EQ(MP_PowerLUT[40000], kept);
}

TEST_F(Curves, SignedCurve)
{
    // Strength 0.5 gives the straight line (i - 32768) / 32768 * 32767, truncated, so index 0
    // gives -32767 and index 65535 gives 32766. Strength 0 gives zero everywhere, checked on every
    // 97th entry.
    ASSERT_EQ(MP_calcSignedCurveLUT(0.5f), MP_SUCCESS);
    for (int i : {0, 1000, 32768, 50000, 65535})
        EXPECT_EQ(MP_SignedCurveLUT[i], int16_t(float(i - 32768) * (1.0f / 32768.0f) * 32767.0f)) << i;
    ASSERT_EQ(MP_calcSignedCurveLUT(0.0f), MP_SUCCESS);
    for (int i = 0; i < MP_LUT_SIZE; i += 97)
        ASSERT_EQ(MP_SignedCurveLUT[i], 0);
    ASSERT_EQ(MP_calcSignedCurveLUT(0.9f), MP_SUCCESS);
    EXPECT_EQ(MP_SignedCurveLUT[32768], 0);
    EXPECT_EQ(MP_SignedCurveLUT[0], -32767);
}

TEST_F(Curves, SplinePassesThroughInnerPoints)
{
    // The arguments are the value, then 0, the four inner knots and 1, then six values and a clamp
    // flag. Inner knot x[k] must map to y[k + 1]; y[0] and y[5] belong to the end knots.
    const float x[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    const float y[6] = {0.0f, 0.3f, 0.7f, 0.5f, 0.9f, 1.0f};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(MP_cubicSpline(x[k], 0, x[0], x[1], x[2], x[3], 1, y[0], y[1], y[2], y[3], y[4], y[5], 0),
                    y[k + 1], 1e-5f);
    // The ends are taken at -0.01 and 1.01.
    const float at0 = MP_cubicSpline(0.0f, 0, x[0], x[1], x[2], x[3], 1, y[0], y[1], y[2], y[3], y[4], y[5], 0);
    // The value at 0 is only near y[0] because the end knot sits at -0.01. Past 1.01 the value is
    // exactly y[5].
    EXPECT_NEAR(at0, y[0], 0.05f);
    EXPECT_EQ(MP_cubicSpline(1.5f, 0, x[0], x[1], x[2], x[3], 1, y[0], y[1], y[2], y[3], y[4], y[5], 0), y[5]);
}

TEST_F(Curves, SplineTableMatchesCurveAndCoefficients)
{
    const float x[4] = {0.1f, 0.35f, 0.5f, 0.9f};
    const float y[6] = {0.1f, 0.2f, 0.9f, 0.4f, 0.6f, 0.8f};
    std::vector<float> table(MP_LUT_SIZE, -1.0f);
    // The table is filled in two ranges split at 30000. The -1 fill makes any sampled entry that
    // was skipped fail the exact comparison with the clamped spline below.
    MP_calcSplineLUT(0, 30000, table.data(), x[0], x[1], x[2], x[3], y[0], y[1], y[2], y[3], y[4], y[5]);
    MP_calcSplineLUT(30000, MP_LUT_SIZE, table.data(), x[0], x[1], x[2], x[3], y[0], y[1], y[2], y[3], y[4],
                     y[5]);
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    // Seven knots result: -0.02 and -0.01 before the inner four, and 1.01 after them. a[3] holds
    // y[2], the value at inner knot x[1].
    MP_calcSplineCoefficients(x[0], x[1], x[2], x[3], y[0], y[1], y[2], y[3], y[4], y[5], &p);
    EXPECT_EQ(p.xp[0], -0.02f);
    EXPECT_EQ(p.xp[1], -0.01f);
    EXPECT_EQ(p.xp[6], 1.01f);
    EXPECT_EQ(p.a[3], y[2]);
    EXPECT_EQ(p.b[6], 0.0f);
    for (int i = 0; i < MP_LUT_SIZE; i += 511) {
        const float v = MP_cubicSpline(float(i) * MP_INV65535, 0, x[0], x[1], x[2], x[3], 1, y[0], y[1], y[2],
                                       y[3], y[4], y[5], 1);
        ASSERT_EQ(table[i], v) << i;
        ASSERT_GE(table[i], 0.0f);
        ASSERT_LE(table[i], 1.0f);
    }
}

TEST_F(Curves, EqualValuesAndEqualKnots)
{
    // Six equal values: that value, even outside 0..1 without the clamp.
    EXPECT_EQ(MP_cubicSpline(0.3f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 0), 1.5f);
    // Equal knots give finite values everywhere.
    std::vector<float> table(MP_LUT_SIZE);
    // Two knots at 0.5 leave a zero-width interval, yet every table entry must be finite. The same
    // holds for all seven coefficient sets when all four knots coincide.
    MP_calcSplineLUT(0, MP_LUT_SIZE, table.data(), 0.2f, 0.5f, 0.5f, 0.8f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f);
    for (int i = 0; i < MP_LUT_SIZE; ++i)
        ASSERT_TRUE(std::isfinite(table[i])) << i;
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    MP_calcSplineCoefficients(0.3f, 0.3f, 0.3f, 0.3f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, &p);
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(std::isfinite(p.b[i]) && std::isfinite(p.c[i]) && std::isfinite(p.d[i])) << i;
}

TEST_F(Curves, CurveSliceUsesSlotOne)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    const float pts[12] = {0, 0.0f, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 0.9f, 0.9f, 1, 1.0f};
    // The slice takes its points from slot 1. Here these are six (x, y) pairs on the identity
    // line, so entry i should be close to i / 65535.
    std::copy(pts, pts + 12, p.p[1]);
    TaskFuncParams task;
    task.params = &p;
    MP_MT_RunTableBands(MP_calcCurveLUTSlice, &task);
    EXPECT_NEAR(MP_CurveLUT[32768], 0.5f, 1e-3f);
    EXPECT_NEAR(MP_CurveLUT[16384], 0.25f, 1e-3f);
}

TEST_F(Curves, PowerTableSliceFillsSharedTable)
{
    MP_PowerTableJob job;
    // The power reaches the slice through the task's context pointer. The result lands in the
    // shared table and must match pow(i / 65535, 3) exactly.
    job.power = 3.0f;
    TaskFuncParams task;
    task.context = &job;
    MP_MT_RunTableBands(MP_calcPowerTableSlice, &task);
    EXPECT_EQ(MP_SharedLUT[65535], std::pow(65535 * MP_INV65535, 3.0f));
    EXPECT_EQ(MP_SharedLUT[20000], std::pow(20000 * MP_INV65535, 3.0f));
}
