// Focus: the sharpness weight, the range weights, the clipped footprint and
// what every kernel of the family must keep.
#include "KernelRunKit.h"
#include "LimitedRun.h"
#include "MaskedRunCheck.h"

#include "engine/kernels/blur/MP_EnhancePixel.h"
#include "engine/steps/MP_LUT.h"

namespace focus_test {

using namespace mp_blur;

namespace {
// Name the dispatcher and kit::run look the kernel up by.
constexpr const char* FOCUS = "MP_calcPixelFocus";

// Fills slot 0 with smoothing, slot 1 with radius, slot 2 with the focus centre and slot 3 index 1
// with 100, then sets the kernel widths from smoothing * 500, at least 1: 0.01 gives 5, 0.0 gives
// 1.
std::unique_ptr<MP_Params> focusRecord(float smoothing = 0.75f, float radius = 0.5f, float cx = 0.5f,
                                       float cy = 0.5f)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = smoothing;
    p->p[1][0] = radius;
    p->p[2][0] = cx;
    p->p[2][1] = cy;
    p->p[3][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, int(smoothing * 500.0f)), p.get());
    return p;
}

// Builds a context holding only size, a centred focus point and focusG, then asks focusSharpness
// for the weight at (x, y).
float sharpness(int w, int h, float g, int x, int y)
{
    MP_KernelContext c;
    c.width = w;
    c.height = h;
    c.focusCentre[0] = 0.5f;
    c.focusCentre[1] = 0.5f;
    c.focusG = g;
    return focusSharpness(c, x, y);
}
} // namespace

using Focus = EngineTest;

TEST_F(Focus, SharpnessWeight)
{
    // 0 to the power 0.33 is 0, so wide is 2; 1 to any power is 1, so narrow is 2 - 1.99 = 0.01.
    const float wide = 2.0f - std::pow(0.0f, 0.33f) * 1.99f;
    const float narrow = 2.0f - std::pow(1.0f, 0.33f) * 1.99f;
    EXPECT_FLOAT_EQ(wide, 2.0f);
    EXPECT_NEAR(narrow, 0.01f, 1e-6f);
    // 1000 x 600: one short side is 600 pixels.
    struct Case
    {
        float g;
        int x, y;
        double a, tolerance;
    } cases[] = {
        {wide, 500, 300, 1.0, 1e-6},          {wide, 500, 900, 16.0 / 25.0, 1e-5},
        {narrow, 500, 300, 1.0, 1e-6},        {narrow, 506, 300, 0.25, 1e-3},
        {narrow, 500, 900, 1e-8, 1e-8},
    };
    // (500, 300) is the centre of 1000 x 600; (500, 900) lies 600 pixels below it, one short side
    // away, where wide gives 16 / 25 and narrow almost 0.
    for (const Case& c : cases)
        EXPECT_NEAR(sharpness(1000, 600, c.g, c.x, c.y), c.a, c.tolerance) << c.x << "," << c.y;
}

TEST_F(Focus, TablesFootprintAndEdges)
{
    const int w = 40, h = 30;
    const Image16 flat = kit::constant(w, h, 20000, 30000, 40000);
    auto p = focusRecord(0.0f, 0.0f);
    EXPECT_LE(kit::maxDiff(runKernel(FOCUS, flat, w, h, *p), flat), 1);
    // The difference table is indexed at 65536 plus the sample difference: 4 for no difference,
    // 0.8 at either extreme of plus or minus 65535.
    EXPECT_FLOAT_EQ(MP_DiffTableA[65536], 4.0f);
    EXPECT_FLOAT_EQ(MP_DiffTableA[65536 + 65535], 0.8f);
    EXPECT_FLOAT_EQ(MP_DiffTableA[65536 - 65535], 0.8f);
    // k = 1: a pixel takes only its 3 x 3 neighbours.
    const Image16 dot = kit::impulse(w, h, 20, 15, 30000, 32000);
    const Image16 out = runKernel(FOCUS, dot, w, h, *focusRecord(0.0f, 0.0f, 0.0f, 0.0f));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (std::abs(x - 20) > 1 || std::abs(y - 15) > 1) {
                ASSERT_LE(std::abs(int(kit::at(out, w, x, y)[0]) - 30000), 1) << x << "," << y;
            }
        }
    EXPECT_GT(kit::at(out, w, 21, 15)[0], 30001);
    // Neighbours differing by 65535 barely mix.
    const Image16 edge = kit::stepEdge(w, h, w / 2, 0, 65535);
    // A smoothing of 0.01 gives a width of 5, yet the pixel just left of the step edge stays under
    // a quarter of white.
    const Image16 sharp = runKernel(FOCUS, edge, w, h, *focusRecord(0.01f, 0.0f, 0.0f, 0.0f));
    EXPECT_LT(kit::at(sharp, w, w / 2 - 1, 10)[0], 65535 / 4);
    // Panorama mode does not wrap: the left edge does not see the right one.
    Image16 bright = kit::constant(w, h, 10000, 10000, 10000);
    for (int y = 0; y < h; ++y)
        std::fill_n(bright.begin() + (size_t(y) * w + size_t(w - 1)) * 3, 3, uint16_t(60000));
    MP_UI_SetPanoramaMode(1);
    const Image16 wrapped = runKernel(FOCUS, bright, w, h, *focusRecord(0.01f, 0.0f, 1.0f, 1.0f));
    MP_UI_SetPanoramaMode(0);
    EXPECT_LE(std::abs(int(kit::at(wrapped, w, 0, 10)[0]) - 10000), 1);
    // One pixel wide or high.
    for (auto [iw, ih] : {std::pair{1, 17}, std::pair{23, 1}}) {
        const Image16 thin = kit::random(iw, ih, 4);
        const Image16 o = runKernel(FOCUS, thin, iw, ih, *focusRecord(0.02f, 0.0f));
        EXPECT_NE(o, thin) << iw << "x" << ih;
    }
}

TEST_F(Focus, SameForEveryRunMaskedFailingAndAborted)
{
    const int w = 60, h = 140;
    const Image16 src = sceneImage(w, h);
    EXPECT_TRUE(kit::sameForEveryRun(FOCUS, src, w, h, [] { return *focusRecord(0.01f, 0.3f); }));
    const auto blended = [] {
        MP_Params p = *focusRecord(0.01f, 0.3f);
        p.p[3][0] = 12.0f;
        p.p[3][1] = 60.0f;
        addAreaMask(p, 4, 0.4f, 0.5f, 0.2f);
        return p;
    };
    EXPECT_TRUE(kit::sameForEveryRun(FOCUS, src, w, h, blended));
    // Pixels outside area mask 4 must equal the source exactly.
    EXPECT_TRUE(outsideMasksBitExact(FOCUS, src, w, h, blended(), 4));

    Image16 dst(src.size(), 7);
    // With abort set, the run returns MP_ABORTED and leaves the destination filled with 7.
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_CalcKernelByName(FOCUS, w, h, src.data(), dst.data(), 6, 6, focusRecord(0.01f).get(), -1, 0.0f, 1.0f),
              MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(dst, Image16(src.size(), 7));

    const int W = 4, H = 1000000;
    const Image16 big = kit::random(W, H, 4, 1000, 60000);
    Image16 out(big.size(), 7);
    // The geometry tables for 4 x 1000000 are allocated before any run with limited memory.
    ASSERT_EQ(MP_allocGeometryTables(W, H), MP_SUCCESS);
    // With 4 MiB and then 14 MiB of headroom the run must fail with MP_OUTOFMEMORY and write
    // nothing; where no limit can be applied the test is skipped.
    for (size_t headroom : {size_t(4) << 20, size_t(14) << 20}) {
        bool limited = false;
        const int r = runWithHeadroom(FOCUS, W, H, big, out, *focusRecord(0.01f), headroom, &limited);
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY) << headroom;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; })) << headroom;
    }
}

TEST_F(Focus, VectorWalkGivesTheScalarBytes)
{
    const int w = 77, h = 41;
    const Image16 src = kit::random(w, h, 9, 500, 65000);
    // Smoothing 0, 0.008 and 0.03 give widths 1, 4 and 15, so the vector and scalar walks are
    // compared at several footprints.
    for (float smoothing : {0.0f, 0.008f, 0.03f}) {
        const auto p = focusRecord(smoothing, 0.4f, 0.3f, 0.6f);
        MP_BlurSetVectorWalk(false);
        const Image16 scalar = runKernel(FOCUS, src, w, h, *p);
        MP_BlurSetVectorWalk(true);
        EXPECT_EQ(runKernel(FOCUS, src, w, h, *p), scalar) << smoothing;
    }
}

} // namespace focus_test
