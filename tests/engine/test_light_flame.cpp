// Fire and smoke: neutral settings, where the flames go, the flame and aura
// passes, the flame tracer against a scalar walk, the smoke's final rows and
// swirl, area masks, independence of threads and buffers, progress and
// failures.
#include "GlowTestKit.h"
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightGlow.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace light_flame_test {

namespace {

using glowkit::completeRecord;
using glowkit::leftHalfMask;
using kit::Image;
constexpr const char* kFire = "MP_calcPixelFire";
constexpr const char* kSmoke = "MP_calcPixelSmoke";

// "Flammen" p[0], "Länge" p[1], "Hitze" p[2], "Aura" p[3], "Wind" p[4],
// "Kohäsion" p[5], "LEER" p[6], "Farbton" p[7], layer p[8], masks p[9].
RecordBuilder fireRecord(float wind = 0.5f)
{
    RecordBuilder b;
    // The wind default of 0.5 is the neutral setting: fireSettings turns it into a wind of exactly
    // 0, so only callers passing 0 or 1 make the flames lean.
    b.slider(0, 0.25f).slider(1, 0.5f).slider(2, 0.4f).slider(3, 0.5f).slider(4, wind).slider(5, 0.5f);
    b.colour(7, 0.7f, 0.22f, 0.05f).combo(8, 0.0f, 100.0f);
    // The builder is returned rather than the record, so a test can still override single sliders,
    // such as the aura in slot 3, before reading record().
    completeRecord(b.record());
    return b;
}

// "Glättung" p[0], "LEER" p[1], "Dichte" p[2], "Wind" p[3], "Kohäsion" p[4],
// "Wirbel" p[5], "Variation" p[6], "Farbton" p[7], layer p[8], masks p[9].
RecordBuilder smokeRecord(float variation = 0.0f)
{
    RecordBuilder b;
    b.slider(0, 0.25f).slider(1, 0.5f).slider(2, 0.75f).slider(3, 0.5f).slider(4, 0.4f).slider(5, 0.7f);
    // Variation defaults to 0; even 0.01 changes the smoke's frequencies and its output, which
    // SmokeRepeatsItselfAndVariesWithVariation relies on.
    b.slider(6, variation).colour(7, 0.1f, 0.1f, 0.1f).combo(8, 0.0f, 100.0f);
    completeRecord(b.record());
    return b;
}

// Any name other than kFire gets the smoke record, so only the two kernel names above belong here.
RecordBuilder recordOf(const std::string& name) { return name == kFire ? fireRecord() : smokeRecord(); }

// A dark image with one bright square.
Image brightSquare(int w, int h, int x0, int y0, int side)
{
    return kit::make(w, h, [=](int x, int y, int c) {
        // The square is bright and slightly warm (60000, 57000, 54000 for channels 0 to 2);
        // outside it (7x + 3y) % 5 runs from 0 to 4, so the background varies between 4000 and
        // 4160 and is never perfectly flat.
        const bool in = x >= x0 && x < x0 + side && y >= y0 && y < y0 + side;
        return in ? 60000 - c * 3000 : 4000 + ((x * 7 + y * 3) % 5) * 40;
    });
}

double addedLight(const Image& out, const Image& src, int w, int x, int y)
{
    // Sums the per-channel gain over R, G and B and clamps at zero, so a pixel that got darker
    // counts as no added light; out 5000, 4200, 4000 over a source of 4000 in each channel gives
    // 1200.
    double s = 0.0;
    for (int c = 0; c < 3; ++c)
        s += double(kit::at(out, w, x, y)[c]) - double(kit::at(src, w, x, y)[c]);
    return std::max(0.0, s);
}

class LightFlame : public PixelEngineTest
{
protected:
    void TearDown() override
    {
        // Both fault switches are reached through references that outlive the test; clearing them
        // here keeps one test's injected failure out of the next test's runs.
        mp_light::glowAllocationFault() = 0;
        mp_light::smokeWaveTableFault() = false;
        PixelEngineTest::TearDown();
    }
};

} // namespace

TEST_F(LightFlame, UniformImagesStartNothingAndComeBackWithinOne)
{
    constexpr int w = 40, h = 32;
    const Image src = kit::constant(w, h, 21000, 30000, 12000);
    for (const char* name : {kFire, kSmoke}) {
        RecordBuilder b = recordOf(name);
        // A flat image must come back with every channel within 1 of the source for both kernels.
        EXPECT_LE(kit::maxDiff(kit::run(name, src, w, h, b.record()), src), 1) << name;
    }
}

TEST_F(LightFlame, FlamesRiseAndLeanWithTheWind)
{
    constexpr int w = 90, h = 80, x0 = 38, y0 = 45, side = 14;
    const Image src = brightSquare(w, h, x0, y0, side);
    // Pins the neutral wind first: slider value 0.5 must become a wind of exactly 0, which makes
    // the k == 0 run below the upright reference.
    EXPECT_EQ(mp_light::fireSettings(&fireRecord(0.5f).record()).wind, 0.0f);
    double centre[2] = {};
    for (int k = 0; k < 3; ++k) {
        // k = 0 is the neutral 0.5, k = 1 wind 0.0 and k = 2 wind 1.0; only the last two fill
        // centre[0] and centre[1].
        const float wind = k == 0 ? 0.5f : (k == 1 ? 0.0f : 1.0f);
        RecordBuilder b = fireRecord(wind);
        // With the aura off only the flame pass adds light, so the light gained around the square
        // comes from flame streaks.
        b.slider(3, 0.0f); // no aura
        const Image out = kit::run(kFire, src, w, h, b.record());
        double above = 0.0, below = 0.0, sum = 0.0, moment = 0.0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The square's own pixels are skipped, as their change says nothing about where
                // flames travel.
                if (x >= x0 && x < x0 + side && y >= y0 && y < y0 + side)
                    continue;
                const double a = addedLight(out, src, w, x, y);
                (y < y0 ? above : below) += a;
                // Rows above y0 count as above, everything from the square's top row down as
                // below; only the rows above feed the x-centroid moment / sum, weighted by how
                // much light each pixel gained.
                if (y < y0) {
                    sum += a;
                    moment += a * x;
                }
            }
        // In still air the light above the square must be more than three times the light below
        // it.
        if (k == 0)
            EXPECT_GT(above, 3.0 * below) << above << " " << below;
        else
            centre[k - 1] = moment / std::max(sum, 1.0);
    }
    // std::max(sum, 1.0) keeps the centroid defined if a run adds no light above. The square's
    // centre column is x0 + side / 2 = 45; wind 0.0 must pull the centroid below 43 and wind 1.0
    // push it above 47, so the two settings lean to opposite sides.
    EXPECT_LT(centre[0], x0 + side / 2.0 - 2.0);
    EXPECT_GT(centre[1], x0 + side / 2.0 + 2.0);
}

TEST_F(LightFlame, AuraSliderWeighsTheTwoPasses)
{
    mp_light::FireSettings s = mp_light::fireSettings(&fireRecord().slider(3, 0.0f).record());
    // Aura 0 gives the flame pass full weight 1 and the aura pass none.
    EXPECT_EQ(s.flameIntensity, 1.0f);
    EXPECT_EQ(s.auraIntensity, 0.0f);
    s = mp_light::fireSettings(&fireRecord().slider(3, 1.0f).record());
    // At aura 1 the flame pass drops to half weight while the aura pass rises to 2.
    EXPECT_EQ(s.flameIntensity, 0.5f);
    EXPECT_EQ(s.auraIntensity, 2.0f);
    EXPECT_EQ(mp_light::fireAuraRadius(2, 2, 1.0f), 0);
    // The aura radius is 0 for a 2 by 2 image at full scale and for the 8 by 11 case in the
    // existing comment, and 32 for a 100 by 60 image at full scale.
    EXPECT_EQ(mp_light::fireAuraRadius(8, 11, 0.0625f), 0); // 19 < 5 / sqrt(psf) = 20
    EXPECT_EQ(mp_light::fireAuraRadius(100, 60, 1.0f), 32);
}

TEST_F(LightFlame, FinalRowsMatchTheScalarFormula)
{
    constexpr int w = 23, h = 17;
    const Image src = kit::random(w, h, 41);
    std::vector<float> flames(size_t(w) * h * 3);
    // Values run from 0 to 100 / 97, a little over 1, so some pixels push the unblended result
    // past 1 and reach the clamp.
    for (size_t i = 0; i < flames.size(); ++i)
        flames[i] = float((i * 37) % 101) / 97.0f;
    for (bool blend : {false, true}) {
        Image out(src.size(), 0);
        mp_light::KernelFile& file = mp_light::glowFile();
        // No record is passed; every context field the finishing slices read is set by hand below.
        mp_light::beginJob(file, nullptr, w, h);
        mp_light::MP_KernelJobContext& c = file.context;
        c.source = src.data();
        c.dest = out.data();
        c.accum = flames.data();
        c.intensity = 0.8f;
        // The blend run uses layer type 3 at opacity 0.6, which the reference reproduces with
        // MP_calcLayerMethodOpacity; the plain run keeps type 0 at full opacity.
        c.layertype = blend ? 3 : 0;
        c.layeropa = blend ? 0.6f : 1.0f;
        MP_MT_RunSinglePass(blend ? MP_calcPixelFire_BlendSlice : MP_calcPixelFire_Slice, &file.task, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* sp = kit::at(src, w, x, y);
                // 1.5259022e-05 is 1 / 65535, turning 16-bit channels into the range 0 to 1.
                const float s[3] = {sp[0] * 1.5259022e-05f, sp[1] * 1.5259022e-05f, sp[2] * 1.5259022e-05f};
                // The accumulated flame colour is stored transposed, column by column: pixel (x,
                // y) sits at (x * h + y) * 3.
                const float* a = &flames[(size_t(x) * h + y) * 3];
                const float I = 0.8f;
                // u scales the flame light against the source brightness: with source channels of
                // 0.5 and flame values of 0.5, u = (0.8 * 1.5 + 1) / (1.5 + 1) = 0.88, and each
                // channel becomes 0.5 + 0.8 * 0.5 * 0.88 = 0.852.
                const float u = (I * a[0] + I * a[1] + I * a[2] + 1.0f) / (s[0] + s[1] + s[2] + 1.0f);
                float e[3];
                for (int ch = 0; ch < 3; ++ch)
                    e[ch] = s[ch] + I * a[ch] * u;
                // Blending replaces e in place with the layer result at opacity 0.6; that result
                // is written without the clamp the plain path applies.
                if (blend)
                    MP_calcLayerMethodOpacity(s, e, 3, 0.6f);
                for (int ch = 0; ch < 3; ++ch) {
                    const float v = blend ? e[ch] : std::clamp(e[ch], 0.0f, 1.0f);
                    // Values are truncated, not rounded: 0.852 becomes int(0.852 * 65535) = 55835.
                    ASSERT_EQ(kit::at(out, w, x, y)[ch], uint16_t(int(v * 65535.0f))) << x << "," << y;
                }
            }
    }
}

namespace {

// The flame walk as written, in the transposed frame, summing its deposits
// as the kernel's fixed-point scheme does.
std::vector<int64_t> referenceFlames(int Fw, int Fh, const std::vector<uint16_t>& field, const Image& colours,
                                     const mp_light::MP_KernelJobContext& c, const MP_Params* masks)
{
    std::vector<int64_t> acc(size_t(Fw) * Fh * 3, 0);
    // n is the longest flame, the number of steps before the weight, shrinking by decay each step,
    // falls under 1e-4, capped at Fh; with weight 0.006 and decay 0.995 that is about 817, so the
    // frames below (Fh of 30, 2 and 60) all hit the cap.
    int n = 0;
    for (float wt = c.strokeweight; wt >= 1.0e-4f && n < Fh; wt *= c.decay)
        ++n;
    // f is the fourth root of the frame area; for 40 by 30, sqrt(sqrt(1200)) is about 5.89.
    const float f = std::sqrt(std::sqrt(float(Fw) * float(Fh)));
    // The fixed-point walk is used only when both sides are below 32767; a width of exactly 32767
    // forces the float walk.
    const bool fixed = Fw < 32767 && Fh < 32767;
    for (int y = 0; y < Fh; ++y)
        for (int x = 0; x < Fw; ++x) {
            const uint16_t* st = &field[(size_t(y) * Fw + x) * 3];
            // Length grows with the green channel's distance from the middle: green 32767 gives a
            // slightly negative length and no flame, while green 65535 gives 0.995 * f * Fh, about
            // 176 for the 40 by 30 frame before the cap n.
            float l = (2.0f * std::fabs(st[1] * 1.5259022e-05f - 0.5f) - 0.005f) * f * float(Fh);
            // The mask opacity is read with x and y and the sides swapped, since the frame is the
            // transposed image; opacity 0 removes the start.
            if (masks)
                l = l * MP_calcGeometryMethodOpacity(y, x, Fh, Fw, 9, masks);
            // Flames shorter than one step are dropped; the others take l truncated as their step
            // count.
            if (l < 1.0f)
                continue;
            l = std::min(l, float(n));
            const int count = int(l);
            float col[3], dc[3];
            const float target[3] = {c.colr, c.colg, c.colb};
            for (int ch = 0; ch < 3; ++ch) {
                col[ch] = colours[(size_t(y) * Fw + x) * 3 + ch] * 1.5259022e-05f;
                // The colour ramps from the start pixel's colour toward the target colour in steps
                // of 1 / l of the difference.
                dc[ch] = (target[ch] - col[ch]) * (1.0f / l);
            }
            float P = c.strokeweight;
            // The starting vertical speed is the red channel's offset from the middle plus the
            // wind.
            const float vy0 = st[0] * 1.5259022e-05f - 0.5f + c.wind;
            // Fixed-point positions carry 32767 units per pixel and are read back with >> 15; VX =
            // -26213 is -0.8 in those units, matching the float walk's vx.
            int X = x * 32767, Y = y * 32767, VY = int(vy0 * 32767.0f), VX = -26213;
            float fx = float(x), fy = float(y), vx = -0.8f, vy = vy0;
            for (int s = 0; s < count; ++s) {
                int px, py;
                if (fixed) {
                    // A walk stops at its first step outside the frame.
                    if (X < 0 || (X >> 15) >= Fw || Y < 0 || (Y >> 15) >= Fh)
                        break;
                    px = X >> 15, py = Y >> 15;
                } else {
                    // The float walk accepts positions in (-1, 0), which int() truncates to index
                    // 0.
                    if (!(fx > -1.0f && fx < float(Fw) && fy > -1.0f && fy < float(Fh)))
                        break;
                    px = int(fx), py = int(fy);
                }
                const size_t i = size_t(py) * Fw + px;
                for (int ch = 0; ch < 3; ++ch) {
                    // Each deposit is scaled by 2^32 and summed in 64-bit integers, so the total
                    // does not depend on the order in which walks are added.
                    acc[i * 3 + ch] += int64_t(double(col[ch] * P) * 4294967296.0);
                    col[ch] += dc[ch];
                }
                P *= c.decay;
                // Steering reads the field at the pixel just lit: red turns the vertical speed,
                // blue the horizontal; the fixed-point walk adds the raw 16-bit offset, the float
                // walk scales it by steering / 65535.
                const uint16_t* p = &field[i * 3];
                if (fixed) {
                    VY += p[0] - 32767;
                    VX += p[2] - 32767;
                    Y += VY;
                    X += VX;
                } else {
                    vy = vy + float(p[0] - 32767) * c.steering * 1.5259022e-05f;
                    vx = vx + float(p[2] - 32767) * c.steering * 1.5259022e-05f;
                    fy = fy + vy;
                    fx = fx + vx;
                }
            }
        }
    return acc;
}

// With `masked`, an area mask of opacity 0 covers the left half of the image
// (the upper rows of the frame).
void compareFlameTracer(int Fw, int Fh, uint32_t seed, bool masked = false)
{
    // A field of random pulls around the middle and contrasts at both ends.
    std::vector<uint16_t> field(size_t(Fw) * Fh * 3);
    // Red and blue stay within 2000 of the middle; green keeps its random value for roughly one
    // pixel in three and is otherwise set to the middle, where no flame starts.
    const Image noise = kit::random(Fw, Fh, seed);
    for (size_t i = 0; i < field.size(); i += 3) {
        field[i] = uint16_t(32767 + (noise[i] % 4001) - 2000);
        field[i + 1] = noise[i + 1] % 3 == 0 ? noise[i + 1] : 32767;
        field[i + 2] = uint16_t(32767 + (noise[i + 2] % 4001) - 2000);
    }
    const Image colours = kit::random(Fw, Fh, seed + 1);
    mp_light::GlowDeposits deposits;
    // A failed ASSERT here returns from this helper only, but the calling test is still marked as
    // failed.
    ASSERT_TRUE(deposits.allocate(field.size()));
    mp_light::KernelFile& file = mp_light::glowFile();
    RecordBuilder b;
    if (masked) {
        // The mask is prepared with the sides swapped, Fh by Fw, matching the transposed frame the
        // tracer walks in.
        b.maskSet(9, 0, leftHalfMask());
        ASSERT_EQ(MP_prepareGeometry(Fh, Fw, 9, &b.record()), MP_SUCCESS);
    }
    mp_light::beginJob(file, &b.record(), Fw, Fh);
    mp_light::MP_KernelJobContext& c = file.context;
    // Only the masked run sets the prepared-geometry flag; unmasked runs leave it 0.
    c.geometry = masked ? MP_preparedGeometryNeeded() : 0;
    c.source = colours.data();
    c.dirfield = field.data();
    c.accum = &deposits;
    c.colr = 0.9f, c.colg = 0.3f, c.colb = 0.1f;
    c.decay = 0.995f;
    c.strokeweight = 0.006f;
    c.wind = 0.3f;
    c.steering = 0.06f;
    ASSERT_EQ(mp_light::runStrokePasses(file, MP_calcPixelFire_StrokeSlice, Fh, 8), MP_SUCCESS);
    // The reference reads the same context after the run, so both use identical weight, decay,
    // wind, steering and target colour.
    const std::vector<int64_t> want = referenceFlames(Fw, Fh, field, colours, c, masked ? &b.record() : nullptr);
    size_t lit = 0, litMasked = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        // Deposits must equal the reference exactly: its fixed-point sum divided by 2^32, as a
        // float.
        ASSERT_EQ(deposits.value(i), float(double(want[i]) * (1.0 / 4294967296.0))) << i;
        lit += want[i] != 0;
        // i / 3 is the pixel index in the frame; dividing by Fw gives the frame row, which is an
        // image column.
        const int y = int(i / 3) / Fw; // the image column
        // litMasked counts deposits landing where the mask opacity is 0, that is light carried
        // into the masked area from elsewhere.
        litMasked += want[i] != 0 && masked && MP_calcGeometryMethodOpacity(y, int(i / 3) % Fw, Fh, Fw, 9,
                                                                            &b.record()) <= 0.0f;
    }
    // At least one entry in 40 must be lit, so the exact comparison cannot pass on an empty
    // result.
    EXPECT_GT(lit, want.size() / 40);
    if (masked) {
        // No flame starts where the mask is 0, yet flames from the right cross it.
        for (int y = 0; y < Fh; ++y)
            for (int x = 0; x < Fw; ++x)
                if (MP_calcGeometryMethodOpacity(y, x, Fh, Fw, 9, &b.record()) <= 0.0f)
                    field[(size_t(y) * Fw + x) * 3 + 1] = 32767;
        // Clearing every start under opacity 0 and getting the same deposits shows the mask
        // already stopped those starts; litMasked > 0 shows flames from outside still cross the
        // area.
        const std::vector<int64_t> noMaskedStarts = referenceFlames(Fw, Fh, field, colours, c, &b.record());
        EXPECT_EQ(noMaskedStarts, want);
        EXPECT_GT(litMasked, 0u);
    }
}

} // namespace

// A 40 by 30 frame takes the fixed-point walk.
TEST_F(LightFlame, FlameTracerFollowsTheFixedPointWalk) { compareFlameTracer(40, 30, 17); }

// A 32767 by 2 frame fails the fixed-point size check and walks in float, with n capped at 2
// steps.
TEST_F(LightFlame, FlameTracerOfWideFramesWalksInFloat) { compareFlameTracer(32767, 2, 23); }

// A 30 by 60 frame under the left-half mask, which the transposed frame places over its upper
// rows.
TEST_F(LightFlame, MaskedOutPixelsStartNoFlameButFlamesCrossThem) { compareFlameTracer(30, 60, 29, true); }

TEST_F(LightFlame, SmokeRepeatsItselfAndVariesWithVariation)
{
    constexpr int w = 60, h = 50;
    const Image src = brightSquare(w, h, 20, 28, 12);
    RecordBuilder a = smokeRecord(0.0f);
    const Image first = kit::run(kSmoke, src, w, h, a.record());
    // The same record run twice must give the same bytes.
    EXPECT_EQ(kit::run(kSmoke, src, w, h, a.record()), first);
    EXPECT_NE(first, src);
    RecordBuilder b = smokeRecord(0.01f);
    // A variation of 0.01 must change both the output and the six values smokeFrequencies writes.
    EXPECT_NE(kit::run(kSmoke, src, w, h, b.record()), first);
    float g0[6], g1[6];
    mp_light::smokeFrequencies(mp_light::smokeSettings(&a.record()), w, h, g0);
    mp_light::smokeFrequencies(mp_light::smokeSettings(&b.record()), w, h, g1);
    EXPECT_FALSE(std::equal(g0, g0 + 6, g1));

    // With the wave-table fault switched on, the kernel must still return exactly the bytes of the
    // normal run.
    mp_light::smokeWaveTableFault() = true;
    EXPECT_EQ(kit::run(kSmoke, src, w, h, a.record()), first);
}

TEST_F(LightFlame, SmokeDensityMixesTheSmokeColourIn)
{
    constexpr int w = 8, h = 6;
    const Image src = kit::random(w, h, 2);
    std::vector<float> density(size_t(w) * h);
    // Density is stored column by column (x * h + y): columns 0 to 2 get none, 3 to 5 get 1/3 and
    // 6 and 7 get 0.9.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            density[size_t(x) * h + y] = x < 3 ? 0.0f : (x < 6 ? 1.0f / 3.0f : 0.9f);
    Image out(src.size(), 0);
    mp_light::KernelFile& file = mp_light::glowFile();
    mp_light::beginJob(file, nullptr, w, h);
    mp_light::MP_KernelJobContext& c = file.context;
    c.source = src.data();
    c.dest = out.data();
    c.accum = density.data();
    c.colr = 0.25f, c.colg = 0.5f, c.colb = 0.75f;
    MP_MT_RunSinglePass(MP_calcPixelSmoke_BlendSlice, &file.task, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                // Columns without density keep kit::rt of the source; both densities used in the
                // other columns must give the pure smoke colour, 0.25, 0.5 and 0.75 times 65535,
                // truncated.
                const int want = x < 3 ? kit::rt(kit::at(src, w, x, y)[ch]) : int((0.25f + 0.25f * ch) * 65535.0f);
                ASSERT_EQ(kit::at(out, w, x, y)[ch], want) << x << "," << y;
            }

    // On the kernel: black smoke only darkens, the default grey lifts black.
    constexpr int W = 60, H = 50;
    const Image img = brightSquare(W, H, 20, 28, 12);
    RecordBuilder black = smokeRecord();
    black.colour(7, 0.0f, 0.0f, 0.0f);
    const Image dark = kit::run(kSmoke, img, W, H, black.record());
    const Image grey = kit::run(kSmoke, img, W, H, smokeRecord().record());
    bool darkened = false, lifted = false;
    for (size_t i = 0; i < img.size(); ++i) {
        // Black smoke may never raise a channel above kit::rt of the source, and must lower at
        // least one by more than 1.
        ASSERT_LE(dark[i], kit::rt(img[i]));
        darkened = darkened || dark[i] + 1 < img[i];
        // The default grey must lift at least one dark channel, below 5000, by more than 100.
        lifted = lifted || (img[i] < 5000 && grey[i] > img[i] + 100);
    }
    EXPECT_TRUE(darkened);
    EXPECT_TRUE(lifted);
}

TEST_F(LightFlame, SameBytesForEveryThreadCountAndInPlace)
{
    constexpr int w = 45, h = 70;
    const Image src = brightSquare(w, h, 15, 40, 10);
    for (const char* name : {kFire, kSmoke})
        for (bool blending : {false, true})
            EXPECT_TRUE(kit::sameForEveryRun(name, src, w, h, [name, blending] {
                RecordBuilder b = recordOf(name);
                if (blending)
                    b.combo(8, 3.0f, 70.0f).maskSet(9, 0, leftHalfMask());
                return b.record();
            })) << name << (blending ? " blending" : "");
}

TEST_F(LightFlame, SeparateSourceStaysAndFailuresLeaveTheDestination)
{
    constexpr int w = 36, h = 28;
    const Image src = brightSquare(w, h, 12, 14, 8);
    glowkit::checkFailures(kFire, src, w, h, fireRecord().record(), 5);
    glowkit::checkFailures(kSmoke, src, w, h, smokeRecord().record(), 5);
}

TEST_F(LightFlame, PrePassReportsFirstThenEveryStrokePass)
{
    constexpr int w = 96, h = 40;
    const Image src = brightSquare(w, h, 30, 20, 10);
    for (const char* name : {kFire, kSmoke}) {
        SCOPED_TRACE(name);
        RecordBuilder b = recordOf(name);
        kit::ProgressRecorder rec(7);
        Image out(src.size());
        const float offset = 0.2f, scale = 0.5f;
        ASSERT_EQ(MP_CalcKernelByName(name, w, h, src.data(), out.data(), 6, 6, &b.record(), 7, offset, scale),
                  MP_SUCCESS);
        std::vector<float> passes;
        // Reports at or below offset + 0.1 * scale (0.25 here) belong to the pre-pass and must all
        // come before any stroke-pass report.
        for (float f : rec.fractions)
            if (f > offset + 0.1f * scale + 1e-6f)
                passes.push_back(f);
            else
                EXPECT_TRUE(passes.empty()) << "pre-pass report " << f << " after a stroke pass";
        // The pass count comes from the width and thread count, P = max(1, int(w / (8 *
        // threads))); 96 columns on 4 threads give 3 passes.
        const int P = std::max(1, int(float(w) / float(8 * MP_UI_GetThreadCount())));
        ASSERT_EQ(int(passes.size()), P);
        for (int l = 1; l <= P; ++l) {
            // The stroke passes fill the top 90 % of the range: pass l reports end / w * 0.45 +
            // 0.25, so the last pass reaches offset + scale = 0.7.
            const int end = std::min(w, int(float(l) / float(P) * float(w)));
            EXPECT_FLOAT_EQ(passes[size_t(l - 1)], float(end) / float(w) * (scale * 0.9f) + (offset + scale * 0.1f));
        }
        // After the run the kernel's progress offset, scale and step must still hold the caller's
        // values.
        EXPECT_EQ(MP_GetKernelProgressOffset(), offset);
        EXPECT_EQ(MP_GetKernelProgressScale(), scale);
        EXPECT_EQ(MP_GetKernelProgressStep(), 7);
    }
}

} // namespace light_flame_test
