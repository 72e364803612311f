// The fog band: density 0, the full width, the texture slot of "Typ", a spot
// where the line's ends meet, bright pixels under "Struktur" 1, the plain
// rows against a scalar reference, an empty slot, blending by area masks,
// independence of threads and buffers, progress and the abort flag.
#include "KernelRecordBuilder.h"
#include "LightTestKit.h"
#include "KernelRunKit.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_AreaMasks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace light_fog_test {

namespace {

using kit::Image;
using lightkit::leftHalfMask;
// The kernel name that kit::run and MP_CalcKernelByName look up; the abort check at the end calls
// MP_calcPixelTiltFog directly instead.
constexpr const char* kFog = "MP_calcPixelTiltFog";

// An 8-bit fog texture in a slot (an engine restart empties the slots, so
// runs across restarts put it in again).
void putFogTexture(int slot, const std::function<int(int x, int y)>& green, int size = 512)
{
    // The loop below writes three bytes per pixel in row-major order, so the slot is filled as an
    // 8-bit, three-channel buffer of size × size pixels.
    MP_UI_AllocTexture(slot, size, size, 3, 0);
    auto* p = static_cast<uint8_t*>(MP_UI_GetTextureData(slot));
    // Only the green byte carries the fog value, and red and blue are fixed at 7. The scalar
    // reference also reads only green, through MP_sampleBilinearGreen8Seamless. The green value is
    // truncated to a byte.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * size + x) * 3 + c] = uint8_t(c == 1 ? green(x, y) : 7);
}

// The fog texture in a slot while alive.
struct FogTexture
{
    // The constructor fills the slot and the destructor frees it, so a test's texture is gone once
    // the test's scope ends.
    FogTexture(int slot, const std::function<int(int x, int y)>& green, int size = 512) : slot(slot)
    {
        putFogTexture(slot, green, size);
    }
    ~FogTexture() { MP_UI_FreeTexture(slot); }
    int slot;
};

// "Typ" p[0], "Breite" p[1], "Dichte" p[2], "Struktur" p[3], line p[4],
// "Farbton" p[5], layer p[6], masks p[7].
RecordBuilder fogRecord(float type = 0.0f, float width = 0.5f, float density = 0.8f, float structure = 0.5f)
{
    // Builds the tilt-fog record. Tests override single entries of it afterwards.
    RecordBuilder b;
    b.slider(0, type).slider(1, width).slider(2, density).slider(3, structure);
    float* line = b.record().p[4];
    // The default line runs across the picture from (0.1, 0.85) to (0.9, 0.85) in normalised
    // coordinates: start u, v in line[0], line[1] and end u, v in line[2], line[3].
    line[0] = 0.1f, line[1] = 0.85f, line[2] = 0.9f, line[3] = 0.85f;
    // A light grey tint of 0.9. Layer mode 0 at opacity 100 is the plain full replacement by the
    // effect, as the frame's blend cases show.
    b.colour(5, 0.9f, 0.9f, 0.9f).combo(6, 0.0f, 100.0f);
    // The scalar reference in PlainRowsMatchTheScalarFormula reads the luminance weights back from
    // the record.
    MP_UI_GetLuminanceWeights(&b.record().lumr, &b.record().lumg, &b.record().lumb);
    return b;
}


// On a 512-pixel texture the largest value is (511 + 511) / 4 = 255, so it fits a byte.
int gradient(int x, int y) { return (x + y) / 4; }

class LightFog : public PixelEngineTest
{
};

} // namespace

// At "Dichte" 0 the output must equal the source bit for bit.
TEST_F(LightFog, ZeroDensityReturnsTheSource)
{
    FogTexture t(520, gradient);
    constexpr int w = 40, h = 30;
    const Image src = kit::random(w, h, 2);
    EXPECT_EQ(kit::run(kFog, src, w, h, fogRecord(0.0f, 0.5f, 0.0f).record()), src);
}

TEST_F(LightFog, PlainRowsMatchTheScalarFormula)
{
    FogTexture t(520, gradient);
    constexpr int w = 37, h = 29;
    const Image src = kit::random(w, h, 6);
    // Width 0.3, density 0.9 and structure 0.4; the two 0.9 and 0.4 factors reappear in Q below.
    RecordBuilder b = fogRecord(0.0f, 0.3f, 0.9f, 0.4f);
    float* line = b.record().p[4];
    // A slanted line from (0.2, 0.1) to (0.7, 0.9), so the band crosses the picture diagonally.
    line[0] = 0.2f, line[1] = 0.1f, line[2] = 0.7f, line[3] = 0.9f;
    const MP_Params& p = b.record();
    const Image out = kit::run(kFog, src, w, h, p);
    const auto* tex = static_cast<const uint8_t*>(MP_UI_GetTextureData(520));
    // W = 4 − 4 × 0.3 = 2.8, ex = 0.5, ey = 0.8 and D = 0.25 + 0.64 = 0.89. The band therefore
    // reaches a normalised distance 1 / (2 W) ≈ 0.179 from the line.
    const float W = 4.0f - 4.0f * 0.3f, ex = 0.7f - 0.2f, ey = 0.9f - 0.1f, D = ex * ex + ey * ey;
    int fogged = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = float(x) / float(w), v = float(y) / float(h);
            // The projection parameter onto the line through both ends. It is not clamped to the
            // segment, so every row of the band is plain, with no rounded ends.
            const float lambda = ((u - 0.2f) * ex + (v - 0.1f) * ey) / D;
            const float nx = 0.2f + lambda * ex, ny = 0.1f + lambda * ey;
            // Scaled so that d reaches 1 at the band's edge; from there on the pixel stays as it
            // is.
            const float d = std::sqrt((u - nx) * (u - nx) + (v - ny) * (v - ny)) * 2.0f * W;
            const uint16_t* s = kit::at(src, w, x, y);
            // The texture is stretched over the whole picture: pixel x maps to x × 511 / w,
            // whatever the picture's size.
            const float g = MP_sampleBilinearGreen8Seamless(float(x) * 511.0f / float(w), float(y) * 511.0f / float(h),
                                                            512, 512, tex);
            // Luminance of the source pixel in 0..1, with the record's weights.
            const float l = (float(s[0]) * p.lumr + float(s[1]) * p.lumg + float(s[2]) * p.lumb) / 65535.0f;
            // Texture value, times the structure factor 1 − l × 0.4, times the falloff (1 − d²)
            // scaled by density 0.9.
            const float Q = g * (1.0f - l * 0.4f) * ((1.0f - d * d) * 0.9f);
            for (int c = 0; c < 3; ++c) {
                // Mixes toward the 0.9 tint by Q, truncating to an integer. Outside the band the
                // channel is copied.
                const int want = d >= 1.0f ? s[c] : int((1.0f - Q) * float(s[c]) + Q * 0.9f * 65535.0f);
                ASSERT_EQ(kit::at(out, w, x, y)[c], want) << x << "," << y;
            }
            fogged += d < 1.0f;
        }
    // At least a quarter of the pixels lie in the band and at least one lies outside, so both
    // branches are exercised.
    EXPECT_GT(fogged, w * h / 4);
    EXPECT_LT(fogged, w * h);
}

// Width 1 gives W = 0, so d = 0 everywhere. On black (l = 0) with a constant 255 texture at
// density 1, every channel is about 255/256 × 0.9 × 65535 ≈ 58751.
TEST_F(LightFog, FullWidthCoversThePictureAtFullDensity)
{
    FogTexture t(520, [](int, int) { return 255; });
    constexpr int w = 30, h = 20;
    const Image black = kit::constant(w, h, 0, 0, 0);
    const Image out = kit::run(kFog, black, w, h, fogRecord(0.0f, 1.0f, 1.0f).record());
    const int want = int(255.0f / 256.0f * 0.9f * 65535.0f);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], want, 300) << i;
}

TEST_F(LightFog, TypeChoosesTheSlot)
{
    // The type slider picks one of the slots 520 to 527: 0 gives 520, 0.9 gives 526 and 1 gives
    // 527.
    EXPECT_EQ(mp_light::fogTextureSlot(&fogRecord(1.0f).record()), 527);
    EXPECT_EQ(mp_light::fogTextureSlot(&fogRecord(0.9f).record()), 526);
    EXPECT_EQ(mp_light::fogTextureSlot(&fogRecord(0.0f).record()), 520);
    FogTexture a(527, [](int, int) { return 250; });
    FogTexture b(526, [](int, int) { return 40; });
    constexpr int w = 20, h = 20;
    const Image black = kit::constant(w, h, 0, 0, 0);
    const Image thick = kit::run(kFog, black, w, h, fogRecord(1.0f, 1.0f, 1.0f).record());
    const Image thin = kit::run(kFog, black, w, h, fogRecord(0.9f, 1.0f, 1.0f).record());
    // The textures hold 250 and 40, a ratio of 6.25. Fog on black scales with the texture value,
    // so the thick result exceeds five times the thin one.
    EXPECT_GT(thick[0], 5 * thin[0]);
    EXPECT_GT(thin[0], 0);
}

// When both ends meet, the band becomes a spot around one point. Its radius is a normalised
// distance, so on a 120 × 60 picture it is twice as wide as it is tall.
TEST_F(LightFog, CoincidingEndsMakeAnEllipticalSpot)
{
    FogTexture t(520, [](int, int) { return 255; });
    constexpr int w = 120, h = 60;
    const Image black = kit::constant(w, h, 0, 0, 0);
    RecordBuilder b = fogRecord(0.0f, 0.5f, 1.0f);
    float* line = b.record().p[4];
    line[0] = line[2] = 0.5f;
    line[1] = line[3] = 0.5f;
    const Image out = kit::run(kFog, black, w, h, b.record());
    // The spot reaches a normalised distance 1 / (2 W) = 0.25 from its centre.
    auto fogged = [&](int x, int y) { return kit::at(out, w, x, y)[1] > 0; };
    int across = 0, down = 0;
    for (int x = 0; x < w; ++x)
        across += fogged(x, h / 2);
    for (int y = 0; y < h; ++y)
        down += fogged(w / 2, y);
    // A radius of 0.25 spans 0.5 × 120 = 60 pixels across and 0.5 × 60 = 30 down, within three
    // pixels.
    EXPECT_NEAR(across, w / 2, 3);
    EXPECT_NEAR(down, h / 2, 3);
    EXPECT_FALSE(fogged(0, 0));
}

// With structure 1, the factor 1 − l × 1 of the reference formula cancels all fog on white, so the
// picture must come back unchanged.
TEST_F(LightFog, FullStructureLeavesWhiteFogless)
{
    FogTexture t(520, [](int, int) { return 200; });
    constexpr int w = 20, h = 20;
    const Image white = kit::constant(w, h, 65535, 65535, 65535);
    EXPECT_EQ(kit::run(kFog, white, w, h, fogRecord(0.0f, 1.0f, 1.0f, 1.0f).record()), white);
}

TEST_F(LightFog, EmptySlotLeavesThePicture)
{
    constexpr int w = 20, h = 16;
    const Image src = kit::random(w, h, 3);
    // With nothing in slot 520, the kernel still writes the source into the separate destination.
    EXPECT_EQ(kit::run(kFog, src, w, h, fogRecord().record()), src) << "copied into a separate destination";
    // A 4 × 4 texture is used at its own size, not assumed to be 512.
    FogTexture wide(520, gradient, 4); // an 8-bit slot of another size still serves
    EXPECT_NE(kit::run(kFog, src, w, h, fogRecord(0.0f, 1.0f).record()), src);
    // A slot allocated with 6 instead of 3 is refused. Type 1/7 selects slot 521, and the picture
    // is kept.
    MP_UI_AllocTexture(521, 8, 8, 6, 0); // 16-bit: not a fog texture
    EXPECT_EQ(kit::run(kFog, src, w, h, fogRecord(1.0f / 7.0f, 1.0f).record()), src);
    // Freed by hand, because this slot has no FogTexture owner.
    MP_UI_FreeTexture(521);
}

TEST_F(LightFog, ZeroMaskOpacityKeepsTheSourceVerbatim)
{
    FogTexture t(520, gradient);
    constexpr int w = 40, h = 30;
    const Image src = kit::random(w, h, 23);
    RecordBuilder b = fogRecord(0.0f, 0.9f, 1.0f);
    // Masks sit at p[7]; the checks cover the masked-out part, which must match the source bit for
    // bit.
    b.maskSet(7, 0, leftHalfMask());
    const MP_Params& p = b.record();
    lightkit::expectMaskedOutVerbatim(src, kit::run(kFog, src, w, h, p), w, h, p, 7);
}

TEST_F(LightFog, SameBytesForEveryThreadCountAndInPlace)
{
    constexpr int w = 45, h = 300;
    const Image src = kit::random(w, h, 5);
    for (bool blending : {false, true})
        EXPECT_TRUE(kit::sameForEveryRun(kFog, src, w, h, [blending] {
            // The texture is put in inside the record factory, because the engine restarts between
            // runs and each restart empties the slots.
            putFogTexture(520, gradient);
            RecordBuilder b = fogRecord(0.0f, 0.6f);
            if (blending)
                b.combo(6, 3.0f, 70.0f).maskSet(7, 0, leftHalfMask());
            return b.record();
        })) << blending;
}

TEST_F(LightFog, ProgressAfterEveryEighthPassAndAbort)
{
    FogTexture t(520, gradient);
    constexpr int w = 16, h = 2600; // ten passes at four threads
    const Image src = kit::random(w, h, 3);
    RecordBuilder b = fogRecord();
    kit::ProgressRecorder rec(5);
    // The destination is prefilled with 0x1234; the abort check later relies on the same pattern.
    Image out(src.size(), 0x1234);
    // Run as step 5 over the span 0 to 1, matching the ProgressRecorder(5) above.
    ASSERT_EQ(MP_CalcKernelByName(kFog, w, h, src.data(), out.data(), 6, 6, &b.record(), 5, 0.0f, 1.0f), MP_SUCCESS);
    // Reports come after passes 0 and 8 of the ten. Their band ends lie near 1/10 and 9/10 of the
    // height.
    ASSERT_EQ(rec.fractions.size(), 2u);
    EXPECT_NEAR(rec.fractions[0], 0.1f, 0.05f);
    EXPECT_NEAR(rec.fractions[1], 0.9f, 0.05f);
    Image untouched(src.size(), 0x1234);
    // With the abort flag already set, the kernel must return MP_ABORTED and write nothing. The
    // flag is cleared again at once so later runs are not stopped.
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_calcPixelTiltFog(w, h, src.data(), untouched.data(), 6, 6, &b.record()), MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(untouched, Image(src.size(), 0x1234));
}

} // namespace light_fog_test
