// Lightning and the starry sky: neutral settings, repeatable bolts and skies,
// area masks, the aura, the sky rows against a scalar reference, stars that
// wrap around the edges, twinkling with the video time, independence of
// threads and buffers, progress and failures.
#include "KernelRecordBuilder.h"
#include "LightTestKit.h"
#include "GlowTestKit.h"
#include "KernelRunKit.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/steps/MP_AreaMasks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace light_flash_stars_test {

namespace {

using kit::Image;
using lightkit::leftHalfMask;
constexpr const char* kFlash = "MP_calcPixelFlash";
constexpr const char* kStars = "MP_calcPixelStars";

// "Breite" p[0], "Energie" p[1], "Teilung" p[2], "Aura" p[3], "Dynamik" p[4],
// "Variation" p[5], line "Position" p[6], "Farbton" p[7], layer p[8], masks p[9].
RecordBuilder flashRecord(float energy = 0.75f, float aura = 0.5f, float dynamics = 0.5f)
{
    RecordBuilder b;
    b.slider(0, 0.25f).slider(1, energy).slider(2, 0.2f).slider(3, aura).slider(4, dynamics).slider(5, 0.0f);
    // The position line runs from (0.5, 0.1) to (0.5, 0.8) in image fractions, so the default bolt
    // hangs on the vertical centre line.
    b.record().p[6][0] = 0.5f, b.record().p[6][1] = 0.1f, b.record().p[6][2] = 0.5f, b.record().p[6][3] = 0.8f;
    b.colour(7, 0.31f, 0.31f, 0.35f).combo(8, 0.0f, 100.0f);
    // Full preview scale and the current luminance weights go into the record; the sky test reads
    // those weights back through p.lumr, p.lumg and p.lumb.
    b.record().previewscalingfactor = 1.0f;
    MP_UI_GetLuminanceWeights(&b.record().lumr, &b.record().lumg, &b.record().lumb);
    return b;
}

// "Dichte" p[0], "Größe" p[1], "Himmelschärfe" p[2], "Horizont" p[3],
// "Himmelfarbe" p[4], layer p[5], masks p[6].
RecordBuilder starsRecord(float density = 0.15f, float horizon = 0.5f)
{
    RecordBuilder b;
    // Slot 3 holds the horizon as a fraction of the height: rows above horizon * h are sky, so
    // horizon 0 leaves no sky and 1 makes the whole image sky.
    b.slider(0, density).slider(1, 0.35f).slider(2, 0.5f).position(3, 0.5f, horizon);
    // Slot 4 is the sky colour that each pixel's colour is compared with in
    // EmptySkyDarkensAsTheSkyRowsSay.
    b.colour(4, 0.2f, 0.3f, 0.5f).combo(5, 0.0f, 100.0f);
    b.record().previewscalingfactor = 1.0f;
    MP_UI_GetLuminanceWeights(&b.record().lumr, &b.record().lumg, &b.record().lumb);
    return b;
}

// A dusk photograph: a dark blue sky over a brighter ground.
Image dusk(int w, int h, uint32_t seed = 1)
{
    const Image grain = kit::random(w, h, seed, 0, 800);
    return kit::make(w, h, [&](int x, int y, int c) {
        const int sky[3] = {5000, 8000, 14000}, ground[3] = {26000, 30000, 18000};
        // The top half is a blue sky brightening by 40 per row, the bottom half a brighter flat
        // ground; at y = 10 the sky's blue is 14000 + 400 plus grain, with the grain drawn between
        // 0 and 800.
        return (y < h / 2 ? sky[c] + y * 40 : ground[c]) + grain[(size_t(y) * w + x) * 3 + c];
    });
}


void setVideoSeconds(float seconds)
{
    // At 25 frames per second, 2.6 seconds becomes frame 65.
    MP_UI_SetVideoFPS(25.0f);
    MP_UI_SetVideoFrameIndex(int(std::lround(seconds * 25.0f)));
}

class LightFlashStars : public PixelEngineTest
{
protected:
    void TearDown() override
    {
        // The video frame index outlives the test; resetting it to 0 keeps one test's twinkle time
        // out of the next.
        MP_UI_SetVideoFrameIndex(0);
        PixelEngineTest::TearDown();
    }
};

// True when every pixel within `reach` of (x, y) satisfies pred.
template <class Pred>
bool around(int w, int h, int x, int y, int reach, Pred pred)
{
    // The window is clipped to the image, so near the border only pixels inside it are tested.
    for (int v = std::max(0, y - reach); v <= std::min(h - 1, y + reach); ++v)
        for (int u = std::max(0, x - reach); u <= std::min(w - 1, x + reach); ++u)
            if (!pred(u, v))
                return false;
    return true;
}

} // namespace

TEST_F(LightFlashStars, NeutralSettingsGiveTheSource)
{
    constexpr int w = 48, h = 40;
    const Image src = kit::random(w, h, 4);
    // Lightning is compared with kit::rt of the source, while an empty star sky must return the
    // source itself.
    EXPECT_EQ(kit::run(kFlash, src, w, h, flashRecord(0.0f).record()), kit::rt(src)) << "energy 0";
    RecordBuilder still = flashRecord();
    // Setting the end point equal to the start (0.5, 0.1) gives a line of length 0.
    still.record().p[6][2] = 0.5f, still.record().p[6][3] = 0.1f;
    EXPECT_EQ(kit::run(kFlash, src, w, h, still.record()), kit::rt(src)) << "line of length 0";
    EXPECT_EQ(kit::run(kStars, src, w, h, starsRecord(0.3f, 0.0f).record()), src) << "horizon at the top";
}

TEST_F(LightFlashStars, BoltsRepeatAndVaryWithVariation)
{
    constexpr int w = 80, h = 90;
    const Image src = dusk(w, h);
    RecordBuilder b = flashRecord();
    const Image first = kit::run(kFlash, src, w, h, b.record());
    EXPECT_EQ(kit::run(kFlash, src, w, h, b.record()), first);
    EXPECT_NE(first, kit::rt(src));
    // Even a variation of 0.001 must give a different bolt.
    b.slider(5, 0.001f);
    EXPECT_NE(kit::run(kFlash, src, w, h, b.record()), first);
}

TEST_F(LightFlashStars, WithoutAuraOnlyTheStreaksAddLight)
{
    constexpr int w = 90, h = 80;
    const Image src = dusk(w, h);
    // No wander: the bolt and its forks keep to the vertical line x = 45.
    const Image none = kit::run(kFlash, src, w, h, flashRecord(0.75f, 0.0f, 0.0f).record());
    // Both runs use dynamics 0, so the bolt stays straight and the only difference between them is
    // the aura.
    const Image glow = kit::run(kFlash, src, w, h, flashRecord(0.75f, 0.5f, 0.0f).record());
    int farChanged = 0, farGlow = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Columns within 8 of the centre column 45 hold the bolt and are skipped.
            if (std::abs(x - w / 2) <= 8)
                continue;
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                farChanged += none[i] != kit::rt(src[i]);
                farGlow += glow[i] != kit::rt(src[i]);
            }
        }
    EXPECT_EQ(farChanged, 0);
    // Outside that band no channel may change without aura, while an aura of 0.5 must change more
    // than 1000 channel values.
    EXPECT_GT(farGlow, 1000);
}

TEST_F(LightFlashStars, MaskedOutStretchesOfTheBoltStayDark)
{
    constexpr int w = 100, h = 60;
    const Image src = dusk(w, h);
    RecordBuilder plain = flashRecord(0.75f, 0.0f, 0.3f);
    MP_Params& pp = plain.record();
    // This line crosses the image at mid-height from x 0.05 to 0.95, so part of the bolt runs
    // through the masked right side.
    pp.p[6][0] = 0.05f, pp.p[6][1] = 0.5f, pp.p[6][2] = 0.95f, pp.p[6][3] = 0.5f; // across the image
    RecordBuilder masked = flashRecord(0.75f, 0.0f, 0.3f);
    std::copy(pp.p[6], pp.p[6] + 4, masked.record().p[6]);
    // A subtractive set over the right part: opacity 0 there, exactly 1 far from it.
    MaskSetValues hard = leftHalfMask();
    hard.mode = 2.0f;
    hard.width = 0.3f;
    hard.sharpness = 1.0f;
    hard.centerX = 1.0f;
    masked.maskSet(9, 0, hard);
    const MP_Params& mp = masked.record();
    const Image lit = kit::run(kFlash, src, w, h, pp);
    const Image out = kit::run(kFlash, src, w, h, mp);
    // The geometry is prepared here only for the opacity lookups below, after both runs.
    ASSERT_EQ(MP_prepareGeometry(w, h, 9, &mp), MP_SUCCESS);
    auto opacity = [&](int x, int y) { return MP_calcGeometryMethodOpacity(x, y, w, h, 9, &mp); };
    // A pixel is judged only if its whole neighbourhood up to 8 pixels away shares one opacity, so
    // light spreading across the mask edge counts for neither side.
    constexpr int reach = 8;
    int hidden = 0, kept = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = kit::at(src, w, x, y);
            if (around(w, h, x, y, reach, [&](int u, int v) { return opacity(u, v) <= 0.0f; })) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(kit::at(out, w, x, y)[c], kit::rt(s[c])) << x << "," << y;
                // hidden counts pixels the unmasked run lit but the masked run had to leave as
                // they were, proving the mask hid a lit stretch.
                hidden += kit::at(lit, w, x, y)[0] != kit::rt(s[0]);
            } else if (around(w, h, x, y, reach, [&](int u, int v) { return opacity(u, v) >= 1.0f; })) {
                // Where the whole neighbourhood is fully open, the output may differ from the
                // unmasked run by at most 1.
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(kit::at(out, w, x, y)[c], kit::at(lit, w, x, y)[c], 1) << x << "," << y;
                kept += kit::at(lit, w, x, y)[0] != kit::rt(s[0]);
            }
        }
    // Both counts must be positive, so neither branch passes merely because the bolt missed its
    // region.
    EXPECT_GT(hidden, 0);
    EXPECT_GT(kept, 0);
}

TEST_F(LightFlashStars, FailedLightBufferEndsTheProgressRange)
{
    constexpr int w = 60, h = 50;
    const Image src = dusk(w, h);
    RecordBuilder b = flashRecord();
    Image out(src.size(), 0x1234);
    kit::ProgressRecorder rec(4);
    mp_light::glowAllocationFault() = 1; // the light buffer
    EXPECT_EQ(MP_CalcKernelByName(kFlash, w, h, src.data(), out.data(), 6, 6, &b.record(), 4, 0.0f, 1.0f),
              MP_OUTOFMEMORY);
    // This fixture's TearDown does not clear the glow fault, so it is cleared right after the
    // failing call.
    mp_light::glowAllocationFault() = 0;
    // The failed allocation must leave the 0x1234 fill untouched, and the last progress report
    // must still reach 1.
    EXPECT_EQ(out, Image(src.size(), 0x1234));
    ASSERT_FALSE(rec.fractions.empty());
    EXPECT_FLOAT_EQ(rec.fractions.back(), 1.0f);
}

TEST_F(LightFlashStars, EmptySkyDarkensAsTheSkyRowsSay)
{
    constexpr int w = 30, h = 40;
    const Image src = dusk(w, h, 9);
    RecordBuilder b = starsRecord(0.0f, 0.6f);
    const MP_Params& p = b.record();
    const Image out = kit::run(kStars, src, w, h, p);
    // Sky rows lie above 0.6 * 40 = 24; rows from 24 down must keep the source exactly.
    const float H = 0.6f * float(h);
    // 0.001 is added before normalising, so a black pixel or sky colour still has a direction.
    MP_Float3 v = {0.2f + 0.001f, 0.3f + 0.001f, 0.5f + 0.001f}, sky;
    MP_normalize3(&sky, &v);
    // Slider value 0.5 gives the exponent 0.5 * 46 + 1 = 24, so only pixels whose colour direction
    // lies close to the sky's get a large T.
    const float P = 0.5f * 46.0f + 1.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* sp = kit::at(src, w, x, y);
            for (int c = 0; c < 3; ++c) {
                int want = sp[c];
                if (float(y) < H) {
                    const float s[3] = {sp[0] * 1.5259022e-05f, sp[1] * 1.5259022e-05f, sp[2] * 1.5259022e-05f};
                    MP_Float3 a = {s[0] + 0.001f, s[1] + 0.001f, s[2] + 0.001f}, an;
                    MP_normalize3(&an, &a);
                    const float diff = (std::fabs(sky.x - an.x) + std::fabs(sky.y - an.y) + std::fabs(sky.z - an.z)) *
                                       0.33333f;
                    // 1 - diff is quantised to 16 bits before the power is taken.
                    const float T = std::pow(float(int((1.0f - diff) * 65535.0f)) / 65535.0f, P);
                    const float lum = s[0] * p.lumr + s[1] * p.lumg + s[2] * p.lumb;
                    // The weight falls linearly from 1 at the top row to 0 at the horizon, so row
                    // 12 gets half, and the 1 - lum² factor spares bright pixels.
                    const float wgt = (H - float(y)) / H * T * (1.0f - lum * lum);
                    // With density 0 there are no stars, so sky pixels only mix toward black by
                    // wgt and are truncated.
                    want = int(((1.0f - wgt) * s[c] + wgt * 0.0f) * 65535.0f);
                }
                ASSERT_EQ(kit::at(out, w, x, y)[c], want) << x << "," << y << "," << c;
            }
        }
}

namespace {

// The first star of the sky: its centre and radius at video time t, from
// the kernel's two seeded sequences.
struct FirstStar
{
    int cx, cy;
    float rho;
};
FirstStar firstStar(int w, int h, float size, float t)
{
    // Reseeding makes the result independent of earlier random draws; the first two draws give the
    // twinkle phase, in 0 to 2π, and frequency.
    MP_SetRandomSeed(1450709556u);
    const float phase = float(MP_Random()) / 32767.0f * 3.1415927f * 2.0f;
    const float freq = float(MP_Random()) / 32767.0f;
    MP_SetRandomSeed(305419896u);
    const float fx = float(MP_Random()) / 32767.0f, fy = float(MP_Random()) / 32767.0f;
    // Three draws are skipped, so the size comes from the sixth draw after the position seed, kept
    // to 14 bits.
    MP_Random(), MP_Random(), MP_Random();
    const float z = float(MP_Random() & 0x3fff);
    // The twinkle factor (tw + 1) * 0.25 + 0.5 runs from 0.5 to 1, so time changes the radius but
    // not the centre.
    const float tw = std::sin(t * freq * 2.2f + phase);
    // The radius is at most 40 * size, reached when z nears 16384 and the twinkle factor is 1.
    return {int(float(w) * fx), int(float(h) * fy), z / 16384.0f * size * ((tw + 1.0f) * 0.25f + 0.5f) * 40.0f};
}

// One star on a black sky: where the star image shows through the whole sky.
RecordBuilder oneStar(float size)
{
    // Horizon 1 makes the whole image sky, and a black sky colour leaves only the star visible.
    RecordBuilder b = starsRecord(0.01f, 1.0f);
    b.slider(1, size).colour(4, 0.0f, 0.0f, 0.0f);
    return b;
}

} // namespace

TEST_F(LightFlashStars, StarsWrapAroundTheEdges)
{
    constexpr int w = 16, h = 16;
    const Image black = kit::constant(w, h, 0, 0, 0);
    const FirstStar star = firstStar(w, h, 1.0f, 0.0f);
    // The test needs a star wider than the 16-pixel image; with size 1 its radius can reach 40.
    ASSERT_GT(star.rho, 10.0f) << "the first star must be wider than the image for this test";
    const Image out = kit::run(kStars, black, w, h, oneStar(1.0f).record());
    bool left = false, right = false, top = false, bottom = false;
    for (int i = 0; i < w; ++i) {
        // Green above 0 along the first and last columns, the top row and row h - 2 shows the star
        // reaching across all four edges.
        left = left || kit::at(out, w, 0, i)[1] > 0;
        right = right || kit::at(out, w, w - 1, i)[1] > 0;
        top = top || kit::at(out, w, i, 0)[1] > 0;
        bottom = bottom || kit::at(out, w, i, h - 2)[1] > 0;
    }
    EXPECT_TRUE(left && right && top && bottom);

    // Dense and large on a tiny image: every star stays inside.
    RecordBuilder dense = starsRecord(1.0f, 1.0f);
    // Full density and size on the 16 by 16 image must still change the output.
    dense.slider(1, 1.0f);
    EXPECT_NE(kit::run(kStars, dusk(w, h), w, h, dense.record()), dusk(w, h));
}

TEST_F(LightFlashStars, VideoTimeChangesStarSizesNotPlaces)
{
    constexpr int w = 70, h = 60;
    const Image black = kit::constant(w, h, 0, 0, 0);
    RecordBuilder b = oneStar(0.8f);
    const Image still = kit::run(kStars, black, w, h, b.record());
    EXPECT_EQ(kit::run(kStars, black, w, h, b.record()), still);
    setVideoSeconds(0.0f);
    const Image t0 = kit::run(kStars, black, w, h, b.record());
    setVideoSeconds(2.6f);
    const Image t1 = kit::run(kStars, black, w, h, b.record());
    EXPECT_NE(t0, t1);
    auto brightest = [&](const Image& img) {
        size_t best = 0;
        for (size_t i = 1; i < img.size() / 3; ++i)
            if (img[i * 3 + 1] > img[best * 3 + 1])
                best = i;
        return best;
    };
    // Twinkling changes only the size, so the brightest green pixel stays put and lies within 1
    // pixel of the first star's centre.
    EXPECT_EQ(brightest(t0), brightest(t1));
    const FirstStar s = firstStar(w, h, 0.8f, 0.0f);
    const int bx = int(brightest(t0) % w), by = int(brightest(t0) / w);
    EXPECT_LE(std::abs(bx - s.cx), 1);
    EXPECT_LE(std::abs(by - s.cy), 1);
}

TEST_F(LightFlashStars, ZeroMaskOpacityKeepsTheSourceVerbatim)
{
    constexpr int w = 40, h = 30;
    const Image src = dusk(w, h, 3);
    RecordBuilder b = starsRecord(0.5f, 0.8f);
    b.slider(1, 0.8f).maskSet(6, 0, leftHalfMask());
    const MP_Params& p = b.record();
    // The check reads mask slot 6, where the stars' record keeps its masks.
    lightkit::expectMaskedOutVerbatim(src, kit::run(kStars, src, w, h, p), w, h, p, 6);
}

TEST_F(LightFlashStars, SameBytesForEveryThreadCountAndInPlace)
{
    constexpr int w = 45, h = 150;
    const Image src = dusk(w, h, 5);
    for (bool blending : {false, true}) {
        EXPECT_TRUE(kit::sameForEveryRun(kFlash, src, w, h, [blending] {
            RecordBuilder b = flashRecord();
            if (blending)
                b.combo(8, 3.0f, 70.0f).maskSet(9, 0, leftHalfMask());
            return b.record();
        })) << "lightning " << blending;
        EXPECT_TRUE(kit::sameForEveryRun(kStars, src, w, h, [blending] {
            RecordBuilder b = starsRecord(0.4f, 0.7f);
            if (blending)
                b.combo(5, 3.0f, 70.0f).maskSet(6, 0, leftHalfMask());
            return b.record();
        })) << "stars " << blending;
    }
}

TEST_F(LightFlashStars, FailuresLeaveTheDestination)
{
    constexpr int w = 50, h = 40;
    const Image src = dusk(w, h, 8);
    glowkit::checkFailures(kFlash, src, w, h, flashRecord().record(), 2);
    glowkit::checkFailures(kStars, src, w, h, starsRecord(0.4f, 0.7f).record(), 2);
}

} // namespace light_flash_stars_test
