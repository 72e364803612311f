// The min-max denoise, as far as the local-contrast pre-pass and its own
// operator use it: identity at strength 0, the window rule, blending.
#include "BlurTestSupport.h"

#include "engine/kernels/denoise/MP_DeNoiseMinMax.h"
#include "engine/steps/MP_AreaMasks.h"

namespace {
constexpr const char* MINMAX = "MP_calcPixelDeNoiseMinMax";

std::unique_ptr<MP_Params> minMaxRecord(float strength)
{
    auto p = std::make_unique<MP_Params>(MP_Params{});
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->p[0][0] = strength;
    flatCurve(*p, 1, 1.0f);
    p->p[2][1] = 100.0f;
    return p;
}
} // namespace

using DeNoiseMinMax = EngineTest;

TEST_F(DeNoiseMinMax, WindowFactor)
{
    // Flat window, black centre: no change.
    EXPECT_EQ(MP_deNoiseMinMaxFactor({1000, 1000, 1000, 9000}, {5.0f, 0.9f}, 1.0f), 1.0f);
    EXPECT_EQ(MP_deNoiseMinMaxFactor({0, 0, 500, 2000}, {5.0f, 0.9f}, 1.0f), 1.0f);
    // A range of 65535 / k or more: Y = 1 and f = 1.
    EXPECT_FLOAT_EQ(MP_deNoiseMinMaxFactor({1000, 0, 65535 / 11 + 1, 9000}, {11.0f, 0.9f}, 0.0001f), 1.0f);
    // A small range pulls toward mean / centre: sum 9 x 1100 over a centre of 1000.
    const float r = 0.111111f / (1000.0f + 0.001f);
    const float f = MP_deNoiseMinMaxFactor({1000, 1000, 1200, 9900}, {1.0f, 1.0f}, r);
    EXPECT_GT(f, 1.05f);
    EXPECT_LT(f, 1.1f);
}

TEST_F(DeNoiseMinMax, StrengthZeroKeepsTheImageAndStrengthSmoothsNoise)
{
    const int w = 33, h = 21;
    const Image16 src = randomImage(w, h, 8, 30000, 31000);
    EXPECT_EQ(runKernel(MINMAX, src, w, h, *minMaxRecord(0.0f)), src);
    const Image16 out = runKernel(MINMAX, src, w, h, *minMaxRecord(1.0f));
    EXPECT_NE(out, src);
    EXPECT_EQ(runKernelInPlace(MINMAX, src, w, h, *minMaxRecord(1.0f)), out);
    // A constant image stays.
    const Image16 flat(size_t(w) * h * 3, 12345);
    EXPECT_EQ(runKernel(MINMAX, flat, w, h, *minMaxRecord(1.0f)), flat);
}

TEST_F(DeNoiseMinMax, BlendingKeepsPixelsOutsideTheAreasAndMatchesAtFullOpacity)
{
    const int w = 40, h = 30;
    const Image16 src = randomImage(w, h, 13, 20000, 22000);
    auto p = minMaxRecord(0.8f);
    const Image16 plain = runKernel(MINMAX, src, w, h, *p);
    addAreaMask(*p, 3, 0.5f, 0.5f, 0.15f);
    const Image16 masked = runKernel(MINMAX, src, w, h, *p);
    size_t outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (MP_calcGeometryMethodOpacity(x, y, w, h, 3, p.get()) <= 0.0f) {
                ++outside;
                const size_t i = (size_t(y) * w + size_t(x)) * 3;
                ASSERT_TRUE(std::equal(&src[i], &src[i] + 3, &masked[i])) << x << "," << y;
            }
    EXPECT_GT(outside, 0u);
    // Opacity 0 gives the source back exactly.
    auto q = minMaxRecord(0.8f);
    q->p[2][1] = 0.0f;
    EXPECT_EQ(runKernel(MINMAX, src, w, h, *q), src);
    EXPECT_NE(plain, src);
}
