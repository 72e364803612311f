// What the four depth-of-field blurs (focus, tilt-shift, bokeh blur and bokeh
// light) must all keep: a constant image stays uniform, the bytes do not
// depend on the thread count or on running in place, pixels outside the area
// masks keep their source under a blend, a missing buffer writes nothing, and
// the abort flag leaves the destination untouched.
#include "KernelRunKit.h"
#include "LimitedRun.h"
#include "MaskedRunCheck.h"
#include "TextureSlotFixture.h"
#include "tests/common/FreshProcessRun.h"

#include "engine/steps/MP_AreaMasks.h"

namespace depth_of_field_test {

namespace {

struct BlurCase
{
    const char* kernel;
    int comboSlot;
    int geometrySlot;
    int textureSlot; // -1: none
    std::function<MP_Params()> record;
    std::vector<size_t> failingHeadrooms; // for a 4 x 1,000,000 image
};

MP_Params baseRecord()
{
    MP_Params p = *runnerRecord(1.0f);
    MP_calcKernelWidths(5, &p);
    return p;
}

const std::vector<BlurCase>& cases()
{
    static const std::vector<BlurCase> all = {
        {"MP_calcPixelFocus", 3, 4, -1,
         [] {
             MP_Params p = baseRecord();
             p.p[0][0] = 0.01f;
             p.p[1][0] = 0.3f;
             p.p[2][0] = p.p[2][1] = 0.5f;
             p.p[3][1] = 100.0f;
             return p;
         },
         {size_t(4) << 20, size_t(14) << 20}},
        {"MP_calcPixelTiltShift", 4, 5, -1,
         [] {
             MP_Params p = baseRecord();
             p.p[0][0] = 0.01f;
             p.p[1][0] = 0.5f;
             p.p[2][0] = 0.7f;
             const float line[4] = {0.1f, 0.4f, 0.9f, 0.6f};
             std::copy(line, line + 4, p.p[3]);
             p.p[4][1] = 100.0f;
             return p;
         },
         {size_t(4) << 20, size_t(14) << 20}},
        {"MP_calcPixelBokehBlur", 6, 7, 68,
         [] {
             MP_Params p = baseRecord();
             p.p[1][0] = 0.5f;
             p.p[2][0] = 0.3f;
             p.p[3][0] = 0.25f;
             p.p[4][0] = 0.4f;
             p.p[5][0] = 0.5f;
             p.p[6][1] = 100.0f;
             return p;
         },
         {size_t(1) << 20, size_t(4) << 20, size_t(7) << 20}},
        {"MP_calcPixelBokehLight", 6, 7, 660,
         [] {
             MP_Params p = baseRecord();
             p.p[1][0] = 0.5f;
             p.p[2][0] = 0.7f;
             p.p[3][0] = 0.625f;
             p.p[4][0] = 0.6f;
             p.p[5][0] = 0.5f;
             p.p[6][1] = 100.0f;
             return p;
         },
         {size_t(1) << 20, size_t(4) << 20, size_t(7) << 20}},
    };
    return all;
}

// An asymmetric shape: a disc with a notch, so a wrong turn shows.
int notchedDisc(int x, int y)
{
    const int dx = x - 6, dy = y - 6;
    return dx * dx + dy * dy <= 30 && !(dx > 1 && dy < -1) ? 60000 : 0;
}

// The case's record, with its shape put into the texture slot (the engine
// restarts between runs and empties the slots).
MP_Params prepared(const BlurCase& c)
{
    if (c.textureSlot >= 0)
        fillTextureSlot(c.textureSlot, 13, 13, notchedDisc);
    return c.record();
}

} // namespace

using DepthOfField = EngineTest;

TEST_F(DepthOfField, ConstantImageStaysUniform)
{
    const int w = 37, h = 29;
    const Image16 flat = kit::constant(w, h, 21000, 33000, 45000);
    for (const BlurCase& c : cases()) {
        const MP_Params p = prepared(c);
        const Image16 out = kit::run(c.kernel, flat, w, h, p);
        for (size_t i = 3; i < out.size(); ++i)
            ASSERT_LE(std::abs(int(out[i]) - int(out[i % 3])), 1) << c.kernel << " at " << i / 3;
    }
}

TEST_F(DepthOfField, SameBytesForEveryThreadCountAndInPlace)
{
    const int w = 61, h = 150;
    const Image16 src = sceneImage(w, h);
    for (const BlurCase& c : cases()) {
        EXPECT_TRUE(kit::sameForEveryRun(c.kernel, src, w, h, [&c] { return prepared(c); })) << c.kernel;
        const auto blended = [&c] {
            MP_Params p = prepared(c);
            p.p[c.comboSlot][0] = 12.0f;
            p.p[c.comboSlot][1] = 60.0f;
            addAreaMask(p, c.geometrySlot, 0.4f, 0.5f, 0.2f);
            return p;
        };
        EXPECT_TRUE(kit::sameForEveryRun(c.kernel, src, w, h, blended)) << c.kernel;
    }
}

TEST_F(DepthOfField, OutsideTheAreaMasksTheSourceStays)
{
    const int w = 64, h = 48;
    const Image16 src = sceneImage(w, h);
    for (const BlurCase& c : cases()) {
        MP_Params p = prepared(c);
        p.p[c.comboSlot][0] = 12.0f;
        p.p[c.comboSlot][1] = 60.0f;
        addAreaMask(p, c.geometrySlot, 0.4f, 0.5f, 0.2f);
        EXPECT_TRUE(outsideMasksBitExact(c.kernel, src, w, h, p, c.geometrySlot));
    }
}

TEST_F(DepthOfField, AbortAndMissingBuffersWriteNothing)
{
    if (!InAFreshProcess())
        return; // this process checked the child, which ran the body
    const int w = 30, h = 20;
    const Image16 src = sceneImage(w, h);
    for (const BlurCase& c : cases()) {
        const MP_Params p = prepared(c);
        Image16 dst(src.size(), 7);
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(c.kernel, w, h, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << c.kernel;
        EXPECT_EQ(dst, Image16(src.size(), 7)) << c.kernel;
    }

    const int W = 4, H = 1000000;
    const Image16 big = kit::random(W, H, 4, 1000, 60000);
    Image16 out(big.size(), 7);
    ASSERT_EQ(MP_allocGeometryTables(W, H), MP_SUCCESS);
    for (const BlurCase& c : cases()) {
        const MP_Params p = prepared(c);
        for (size_t headroom : c.failingHeadrooms) {
            bool limited = false;
            const int r = runWithHeadroom(c.kernel, W, H, big, out, p, headroom, &limited);
            if (!limited)
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            EXPECT_EQ(r, MP_OUTOFMEMORY) << c.kernel << " " << headroom;
            EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }))
                << c.kernel << " " << headroom;
        }
    }
}

TEST_F(DepthOfField, BokehFailsCleanlyWhenTheShapeCannotBeTurned)
{
    // A large shape (35 MB, so every copy of it needs a fresh mapping): the
    // turn's own temporary is the allocation that fails.
    const int w = 16, h = 12;
    const Image16 src = sceneImage(w, h);
    fillTextureSlot(68, 2400, 2400, [](int x, int y) { return (x + y) % 3 ? 65535 : 0; });
    MP_Params p = baseRecord();
    p.p[1][0] = 0.001f;
    p.p[6][1] = 100.0f;
    Image16 out(src.size(), 7);
    bool limited = false;
    const int r = runWithHeadroom("MP_calcPixelBokehBlur", w, h, src, out, p, size_t(50) << 20, &limited);
    if (!limited)
        GTEST_SKIP() << AddressSpaceLimit::skipReason();
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image16(src.size(), 7));
}

} // namespace depth_of_field_test
