// The moon: new moon and intensity 0, the tint at the disc's centre, the
// glow, the edge with and without panorama mode, an empty texture slot,
// blending by area masks, independence of threads and buffers, progress and
// the abort flag.
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "LightTestKit.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/pixels/MP_Textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace light_moon_test {

namespace {

using kit::Image;
using lightkit::leftHalfMask;
// Runs the moon kernel by name and as MP_calcPixelMoon on records from moonRecord, with an 8-bit
// picture in texture slot 1. MoonTexture fills the slot on construction and frees it on
// destruction, so a test declares one before running. The thread test instead refills the slot
// inside its record lambda, because the runner restarts the engine, which empties slots. Checks
// compare whole images with the source, channel ratios at the disc centre, pixels beside or across
// the image edge, and progress fractions caught by kit::ProgressRecorder.
constexpr const char* kMoon = "MP_calcPixelMoon";

// A white (or striped) 8-bit moon picture in slot 1 (an engine restart
// empties the slots, so runs across restarts put it in again).
void putMoonTexture(bool striped, int size = 64)
{
    MP_UI_AllocTexture(1, size, size, 3, 0);
    auto* p = static_cast<uint8_t*>(MP_UI_GetTextureData(1));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * size + x) * 3 + c] = uint8_t(striped && (x / 4) % 2 ? 90 : 255);
}

// The moon picture in slot 1 while alive.
struct MoonTexture
{
    explicit MoonTexture(bool striped = false) { putMoonTexture(striped); }
    // Freeing leaves slot 1 empty, which the empty-slot test relies on.
    ~MoonTexture() { MP_UI_FreeTexture(1); }
};

// "Größe" p[0], "Phase" p[1], "Intensität" p[2], "Farbe" p[3], "Leuchten"
// p[4], "Position" p[5], layer p[6], masks p[7].
RecordBuilder moonRecord(float phase = 0.5f, float intensity = 0.8f, float colour = 0.25f, float glow = 0.2f)
{
    RecordBuilder b;
    // Size 0.3 and a centred position throughout, with the layer combo at type 0 and 100 percent.
    // A mask set goes to slot 7 when a test adds one.
    b.slider(0, 0.3f).slider(1, phase).slider(2, intensity).slider(3, colour).slider(4, glow);
    b.position(5, 0.5f, 0.5f).combo(6, 0.0f, 100.0f);
    return b;
}

class LightMoon : public PixelEngineTest
{
};

} // namespace

TEST_F(LightMoon, NewMoonAndNoIntensityLeaveTheImage)
{
    MoonTexture t;
    constexpr int w = 50, h = 40;
    const Image src = kit::random(w, h, 2);
    for (float phase : {0.0f, 1.0f})
        EXPECT_EQ(kit::run(kMoon, src, w, h, moonRecord(phase).record()), src) << phase;
    EXPECT_EQ(kit::run(kMoon, src, w, h, moonRecord(0.5f, 0.0f).record()), src);
}

TEST_F(LightMoon, TintAtTheDiscCentre)
{
    MoonTexture t;
    constexpr int w = 60, h = 60;
    const Image black = kit::constant(w, h, 0, 0, 0);
    // Expected channel ratios to red, written as 8-bit triples; at colour 0.5, green should be
    // 240/255 of red, about 0.941.
    const float want[3][3] = {{255, 255, 255}, {255, 240, 96}, {255, 96, 32}};
    int k = 0;
    for (float colour : {0.0f, 0.5f, 1.0f}) {
        const Image out = kit::run(kMoon, black, w, h, moonRecord(0.5f, 1.0f, colour, 0.0f).record());
        const uint16_t* centre = kit::at(out, w, w / 2, h / 2);
        // A bright red centre keeps the ratios meaningful.
        ASSERT_GT(centre[0], 30000);
        for (int c = 1; c < 3; ++c)
            EXPECT_NEAR(float(centre[c]) / float(centre[0]), want[k][c] / 255.0f, 0.01f) << colour << " " << c;
        ++k;
    }
}

TEST_F(LightMoon, GlowLightsAroundTheDiscMostAtFullMoon)
{
    MoonTexture t;
    constexpr int w = 80, h = 80;
    const Image black = kit::constant(w, h, 0, 0, 0);
    // R = 0.3 x 40 + 1 = 13: (40 + 20, 40) lies outside the disc.
    auto outside = [&](const Image& img) { return kit::at(img, w, 60, 40)[0]; };
    // Glow 0 leaves the outside pixel black. Glow 0.5 lights it, less at phase 0.4 than at the
    // full moon of 0.5.
    EXPECT_EQ(outside(kit::run(kMoon, black, w, h, moonRecord(0.5f, 1.0f, 0.25f, 0.0f).record())), 0);
    const int full = outside(kit::run(kMoon, black, w, h, moonRecord(0.5f, 1.0f, 0.25f, 0.5f).record()));
    const int part = outside(kit::run(kMoon, black, w, h, moonRecord(0.4f, 1.0f, 0.25f, 0.5f).record()));
    EXPECT_GT(full, 0);
    EXPECT_GT(full, part);
}

TEST_F(LightMoon, EdgeMoonWrapsOnlyInPanoramaMode)
{
    MoonTexture t;
    constexpr int w = 80, h = 50;
    const Image black = kit::constant(w, h, 0, 0, 0);
    RecordBuilder b = moonRecord(0.5f, 1.0f, 0.0f, 0.0f);
    // The centre at 0.99 of 80 lies near the right edge. Without panorama mode the disc is cut
    // there; with it, the part past the edge shows again at the left.
    b.position(5, 0.99f, 0.5f);
    const Image cut = kit::run(kMoon, black, w, h, b.record());
    EXPECT_EQ(kit::at(cut, w, 2, h / 2)[0], 0);
    EXPECT_GT(kit::at(cut, w, w - 2, h / 2)[0], 0);
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = kit::run(kMoon, black, w, h, b.record());
    MP_UI_SetPanoramaMode(0);
    EXPECT_GT(kit::at(wrapped, w, 2, h / 2)[0], 0);
}

TEST_F(LightMoon, EmptySlotFailsWithoutDrawingOrProgress)
{
    constexpr int w = 20, h = 20;
    const Image src = kit::random(w, h, 1);
    // With an empty slot the call fails before drawing, so the sentinel survives and recorder 3,
    // matching the call's progress argument, hears nothing.
    kit::ProgressRecorder rec(3);
    Image out(src.size(), 0x1234);
    EXPECT_EQ(MP_CalcKernelByName(kMoon, w, h, src.data(), out.data(), 6, 6, &moonRecord().record(), 3, 0.0f, 1.0f),
              MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(src.size(), 0x1234));
    EXPECT_TRUE(rec.fractions.empty());
    MP_UI_AllocTexture(1, 8, 8, 6, 0); // a 16-bit picture is no moon texture
    EXPECT_EQ(MP_calcPixelMoon(w, h, src.data(), out.data(), 6, 6, &moonRecord().record()), MP_OUTOFMEMORY);
    MP_UI_FreeTexture(1);
}

TEST_F(LightMoon, ZeroMaskOpacityKeepsTheSourceVerbatim)
{
    MoonTexture t(true);
    constexpr int w = 40, h = 30;
    const Image src = kit::random(w, h, 23, 0, 30000);
    RecordBuilder b = moonRecord(0.5f, 0.9f, 0.25f, 0.6f);
    b.slider(0, 1.0f).maskSet(7, 0, leftHalfMask());
    const MP_Params& p = b.record();
    lightkit::expectMaskedOutVerbatim(src, kit::run(kMoon, src, w, h, p), w, h, p, 7);
}

TEST_F(LightMoon, SameBytesForEveryThreadCountAndInPlace)
{
    constexpr int w = 45, h = 300;
    const Image src = kit::random(w, h, 5, 0, 40000);
    for (bool panorama : {false, true})
        for (bool blending : {false, true}) {
            // Panorama mode is set outside the record lambda and reset after each pair of runs, so
            // it cannot leak into the next combination or test.
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            EXPECT_TRUE(kit::sameForEveryRun(kMoon, src, w, h, [blending] {
                putMoonTexture(true);
                RecordBuilder b = moonRecord(0.45f, 0.9f, 0.3f, 0.4f);
                b.slider(0, 0.9f).position(5, 0.9f, 0.3f);
                if (blending)
                    b.combo(6, 3.0f, 70.0f).maskSet(7, 0, leftHalfMask());
                return b.record();
            })) << panorama << blending;
            MP_UI_SetPanoramaMode(0);
        }
}

TEST_F(LightMoon, ProgressAfterEveryEighthPassAndAbort)
{
    MoonTexture t;
    constexpr int w = 16, h = 2600; // ten passes at four threads
    const Image src = kit::random(w, h, 3);
    kit::ProgressRecorder rec(5);
    Image out(src.size(), 0x1234);
    ASSERT_EQ(MP_CalcKernelByName(kMoon, w, h, src.data(), out.data(), 6, 6, &moonRecord().record(), 5, 0.0f, 1.0f),
              MP_SUCCESS);
    // Two reports over ten passes, near 1/10 and 9/10 of the range 0 to 1, that is after pass 1
    // and after pass 9, eight passes apart.
    ASSERT_EQ(rec.fractions.size(), 2u);
    EXPECT_NEAR(rec.fractions[0], 0.1f, 0.05f);
    EXPECT_NEAR(rec.fractions[1], 0.9f, 0.05f);
    Image untouched(src.size(), 0x1234);
    MP_UI_SetAbort(1);
    // With the abort flag set the driver returns before writing. The flag is cleared before the
    // check so later tests run normally.
    EXPECT_EQ(MP_calcPixelMoon(w, h, src.data(), untouched.data(), 6, 6, &moonRecord().record()), MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(untouched, Image(src.size(), 0x1234));
}

} // namespace light_moon_test
