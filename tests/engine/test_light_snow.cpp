// Snow: intensity 0, the atlas slot's form, white that saturates, fewer
// flakes in the preview, flakes that wrap past the bottom for every band
// split, blending by area masks, in place against separate buffers, the
// flake table's allocation and the abort flag.
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "LightTestKit.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightGlow.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/pixels/MP_Textures.h"

#include <algorithm>
#include <vector>

namespace light_snow_test {

namespace {

using kit::Image;
using lightkit::leftHalfMask;
constexpr const char* kSnow = "MP_calcPixelSnow";

// A full-size RGB48 atlas in slot 32: discs in the shape cells, flat
// modulation cells (an engine restart empties the slot, so runs across
// restarts put it in again).
void putAtlas(int width = 576, int height = 640, int bytesPerPixel = 6)
{
    MP_UI_AllocTexture(32, width, height, bytesPerPixel, 0);
    if (bytesPerPixel != 6)
        return;
    auto* p = static_cast<uint16_t*>(MP_UI_GetTextureData(32));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int cx = x % 64 - 32, cy = y % 64 - 32;
            const int v = x >= 512 ? 60000 : (cx * cx + cy * cy < 28 * 28 ? 65535 : 0);
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * width + x) * 3 + c] = uint16_t(v);
        }
}

// "Dichte" p[0], "Größe" p[1], "Intensität" p[2], layer p[3], masks p[4].
RecordBuilder snowRecord(float density = 0.05f, float size = 0.495f, float intensity = 0.75f, float psf = 1.0f)
{
    RecordBuilder b;
    b.slider(0, density).slider(1, size).slider(2, intensity).combo(3, 0.0f, 100.0f);
    b.record().previewscalingfactor = psf;
    return b;
}

class LightSnow : public PixelEngineTest
{
protected:
    void TearDown() override
    {
        MP_UI_FreeTexture(32);
        PixelEngineTest::TearDown();
    }
};

} // namespace

TEST_F(LightSnow, ZeroIntensityLeavesTheImage)
{
    putAtlas();
    constexpr int w = 60, h = 40;
    const Image src = kit::random(w, h, 1);
    EXPECT_EQ(kit::run(kSnow, src, w, h, snowRecord(0.05f, 0.5f, 0.0f).record()), src);
    EXPECT_NE(kit::run(kSnow, src, w, h, snowRecord().record()), src);
}

TEST_F(LightSnow, AtlasThatDoesNotFitDrawsNothing)
{
    constexpr int w = 40, h = 30;
    const Image src = kit::random(w, h, 2);
    EXPECT_EQ(kit::run(kSnow, src, w, h, snowRecord().record()), src) << "empty slot";
    putAtlas(576, 640, 3);
    EXPECT_EQ(kit::run(kSnow, src, w, h, snowRecord().record()), src) << "8-bit";
    putAtlas(575, 640);
    EXPECT_EQ(kit::run(kSnow, src, w, h, snowRecord().record()), src) << "575 x 640";
}

TEST_F(LightSnow, NearWhiteStopsAtTheTop)
{
    putAtlas();
    constexpr int w = 50, h = 50;
    const Image bright = kit::constant(w, h, 65000, 65300, 65535);
    const Image out = kit::run(kSnow, bright, w, h, snowRecord(0.3f, 0.9f, 1.0f).record());
    int saturated = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_GE(out[i], bright[i]);
        saturated += out[i] == 65535 && bright[i] < 65535;
    }
    EXPECT_GT(saturated, 0);
}

TEST_F(LightSnow, PreviewHasFewerFlakes)
{
    EXPECT_LT(mp_light::snowFlakesPerLayer(&snowRecord(0.5f, 0.5f, 0.75f, 0.25f).record()),
              mp_light::snowFlakesPerLayer(&snowRecord(0.5f, 0.5f, 0.75f, 1.0f).record()));
    EXPECT_EQ(mp_light::snowFlakesPerLayer(&snowRecord(1.0f).record()), 40000);
}

TEST_F(LightSnow, WrappedFlakesForEveryBandSplitAndInPlace)
{
    // 70 rows: most flakes of 64-row cells wrap past the bottom edge.
    constexpr int w = 90, h = 70;
    const Image src = kit::random(w, h, 5, 0, 30000);
    for (bool blending : {false, true})
        EXPECT_TRUE(kit::sameForEveryRun(kSnow, src, w, h, [blending] {
            putAtlas();
            RecordBuilder b = snowRecord(0.02f, 0.8f);
            if (blending)
                b.combo(3, 3.0f, 70.0f).maskSet(4, 0, leftHalfMask());
            return b.record();
        })) << blending;
}

TEST_F(LightSnow, ZeroMaskOpacityKeepsTheSourceVerbatim)
{
    putAtlas();
    constexpr int w = 40, h = 30;
    const Image src = kit::random(w, h, 23, 0, 30000);
    RecordBuilder b = snowRecord(0.05f, 0.7f, 1.0f);
    b.maskSet(4, 0, leftHalfMask());
    const MP_Params& p = b.record();
    lightkit::expectMaskedOutVerbatim(src, kit::run(kSnow, src, w, h, p), w, h, p, 4);
}

TEST_F(LightSnow, FailuresLeaveTheImage)
{
    putAtlas();
    constexpr int w = 40, h = 30;
    const Image src = kit::random(w, h, 8);
    RecordBuilder b = snowRecord();
    Image out(src.size(), 0x1234);
    mp_light::glowAllocationFault() = 1; // the 19.2 MB flake table
    EXPECT_EQ(MP_calcPixelSnow(w, h, src.data(), out.data(), 6, 6, &b.record()), MP_OUTOFMEMORY);
    mp_light::glowAllocationFault() = 0;
    EXPECT_EQ(out, Image(src.size(), 0x1234));
    kit::ProgressRecorder rec(5);
    ASSERT_EQ(MP_CalcKernelByName(kSnow, w, h, src.data(), out.data(), 6, 6, &b.record(), 5, 0.0f, 1.0f),
              MP_SUCCESS);
    EXPECT_TRUE(rec.fractions.empty()) << "snow reports no progress";
    Image untouched(src.size(), 0x1234);
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_calcPixelSnow(w, h, src.data(), untouched.data(), 6, 6, &b.record()), MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(untouched, Image(src.size(), 0x1234));
}

} // namespace light_snow_test
