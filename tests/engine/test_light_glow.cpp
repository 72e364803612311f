// The glow kernels' shared machinery and the Kirlian glow, soft Kirlian blur
// and liquify: the direction pass against a scalar reference, the field's
// properties, transposition, conditioning, the stroke tracer's paths, the
// kernels' neutral settings, area masks, independence of threads and
// buffers, progress and failures.
#include "GlowTestKit.h"
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/kernels/light/MP_LightGlow.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/steps/MP_AreaMasks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace light_glow_test {

namespace {

using glowkit::completeRecord;
using glowkit::leftHalfMask;
using kit::Image;
constexpr const char* kKirlian = "MP_calcPixelKirlian";
constexpr const char* kSoft = "MP_calcPixelSoftKirlian";
// The liquify kernel. Its stroke workers MP_calcPixelFluidKirlian_FieldSlice and _TraceSlice are
// also driven directly below.
constexpr const char* kFluid = "MP_calcPixelFluidKirlian";

// "Glättung" p[0], "Länge" p[1], "Leuchten" p[2], "Original" p[3], "Basis"
// p[4], "Kohäsion" p[5], "Unruhe" p[6], "Farbton" p[7], layer p[8], masks p[9].
RecordBuilder kirlianRecord()
{
    RecordBuilder b;
    b.slider(0, 0.40f).slider(1, 0.50f).slider(2, 0.35f).slider(3, 1.0f).slider(4, 1.0f).slider(5, 0.5f);
    b.slider(6, 0.0f).colour(7, 1.0f, 1.0f, 1.0f).combo(8, 0.0f, 100.0f);
    completeRecord(b.record());
    return b;
}

// "Glättung" p[0], "Länge" p[1], "Kohäsion" p[2], layer p[3], masks p[4].
RecordBuilder smearRecord(bool liquify)
{
    // Liquify and the soft Kirlian blur share one record layout and differ only in these three
    // sliders.
    RecordBuilder b;
    if (liquify)
        b.slider(0, 0.35f).slider(1, 0.748f).slider(2, 0.95f);
    else
        b.slider(0, 0.40f).slider(1, 0.495f).slider(2, 0.25f);
    b.combo(3, 0.0f, 100.0f);
    completeRecord(b.record());
    return b;
}

// Soft discs and bars on a darker ground: structure for strokes to start from.
Image structured(int w, int h, uint32_t seed = 3)
{
    // Random grain of 0 to 1500 on every channel.
    const Image grain = kit::random(w, h, seed, 0, 1500);
    return kit::make(w, h, [&](int x, int y, int c) {
        const float dx = float(x) - float(w) * 0.4f, dy = float(y) - float(h) * 0.5f;
        const bool disc = dx * dx + dy * dy < float(w * h) * 0.03f;
        const bool bar = (x / 7) % 4 == 0 && y > h / 5;
        // Disc 52000, bar 30000, ground 9000, plus 2500 per channel index and grain. The largest
        // value, 52000 + 5000 + 1500 = 58500, stays within 16 bits.
        return (disc ? 52000 : (bar ? 30000 : 9000)) + c * 2500 + grain[(size_t(y) * w + x) * 3 + c];
    });
}

// ---- the direction pass, written from its description ------------------------------------

std::vector<uint16_t> referenceField(const Image& img, int w, int h, int r, const MP_Params& p)
{
    // Luminance weights in fixed point with 14 fraction bits. The neighbour luminances below are
    // shifted back by 14 before scaling.
    const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    std::vector<float> L(size_t(w) * h);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = float((uint32_t(wr) * img[i * 3] + uint32_t(wg) * img[i * 3 + 1] + uint32_t(wb) * img[i * 3 + 2]) >> 14)
               * 1.5259022e-05f;
    // Zero at the centre, otherwise sign(j) × r / (|j| + 1). For example, r = 3 gives 1.0 at j = 2
    // and −1.5 at j = −1.
    auto weight = [r](int j) { return j == 0 ? 0.0f : (j > 0 ? 1.0f : -1.0f) * float(r) / float(std::abs(j) + 1); };
    std::vector<uint16_t> out(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = &img[(size_t(y) * w + x) * 3];
            // The centre's luminance is computed in float, while its neighbours use the
            // fixed-point values of L. Matching bit for bit needs both.
            const float L0 = float(s[0]) * 1.5259022e-05f * p.lumr + float(s[1]) * 1.5259022e-05f * p.lumg
                             + float(s[2]) * 1.5259022e-05f * p.lumb;
            float A = 0, B = 0, T = 0, Wx = 0, Wy = 0;
            int n = 0;
            for (int j = -r; j <= r; ++j) {
                // Rows and columns outside the picture are skipped, and so do not count in n, Wx
                // or Wy.
                if (y + j < 0 || y + j >= h)
                    continue;
                // The half-width of footprint row j comes from the record's lx table, filled by
                // MP_calcKernelWidths. It may be wider than r.
                const int F = p.lx[500 + j];
                float D = 0;
                int c = 0;
                for (int k = -F; k <= F; ++k) {
                    if (x + k < 0 || x + k >= w)
                        continue;
                    const float d = L0 - L[size_t(y + j) * w + x + k];
                    D += d;
                    A += d * weight(k);
                    Wx += std::fabs(weight(k));
                    ++c;
                }
                // The vertical pull weights each row's summed difference by the row's weight. Wy
                // scales that row's weight by its count of pixels.
                B += D * weight(j);
                T += D;
                n += c;
                Wy += float(c) * std::fabs(weight(j));
            }
            // Normalises both pulls by the absolute weights and scales them by 10.
            if (Wx > 0)
                A = A * 10.0f / Wx;
            if (Wy > 0)
                B = B * 10.0f / Wy;
            const float q = n > 0 ? 1.0f / float(n) : 0.0f;
            // Channel 0 is the horizontal pull, channel 1 the mean difference relative to L0
            // halved, and channel 2 the vertical pull, all centred on 0.5.
            const float v[3] = {A + 0.5f, T / (L0 + 0.001f) * q * 0.5f + 0.5f, B + 0.5f};
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * w + x) * 3 + c] = uint16_t(int(std::clamp(v[c], 0.0f, 1.0f) * 65535.0f));
        }
    return out;
}

// Runs the engine's direction pass, with scratch luminance and an output prefilled with 0x7777. b
// is the extra blur argument that FieldOfUniformBlackAndBlurredImages varies.
std::vector<uint16_t> field(const Image& img, int w, int h, int r, int b, const MP_Params& p)
{
    std::vector<float> lum(size_t(w) * h);
    std::vector<uint16_t> out(size_t(w) * h * 3, 0x7777);
    mp_light::KernelFile& file = mp_light::glowFile();
    mp_light::beginJob(file, &p, w, h);
    EXPECT_EQ(mp_light::glowDirectionField(file, w, h, img.data(), lum.data(), out.data(), r, b, &p), MP_SUCCESS);
    return out;
}

class LightGlow : public PixelEngineTest
{
protected:
    void TearDown() override
    {
        // Clears the allocation-fault setting that the failure checks use, so no later test
        // inherits an injected failure.
        mp_light::glowAllocationFault() = 0;
        PixelEngineTest::TearDown();
    }
};

} // namespace

TEST_F(LightGlow, DirectionPassMatchesTheScalarReferenceBitForBit)
{
    constexpr int w = 40, h = 30;
    const Image img = kit::random(w, h, 77);
    for (int r : {1, 3, 12})
        for (int wider : {0, 1}) {
            RecordBuilder b;
            MP_Params& p = b.record();
            completeRecord(p);
            // Footprint rows of radius r, or one wider than r.
            MP_calcKernelWidths(r + wider, &p);
            if (wider) {
                // Confirms that the wider case really widens the footprint beyond r.
                ASSERT_GT(p.lx_max, r);
            }
            EXPECT_EQ(field(img, w, h, r, 0, p), referenceField(img, w, h, r, p)) << "r " << r << " wider " << wider;
        }
}

TEST_F(LightGlow, FieldOfUniformBlackAndBlurredImages)
{
    constexpr int w = 40, h = 36, r = 12;
    RecordBuilder b;
    MP_Params& p = b.record();
    completeRecord(p);
    // A uniform image has no differences, so both pulls are exactly 32767 away from the border.
    // The contrast channel may drift a few steps because of the float and fixed-point luminances.
    const std::vector<uint16_t> flat = field(kit::constant(w, h, 30000, 30000, 30000), w, h, r, 0, p);
    for (int y = r; y < h - r; ++y)
        for (int x = r; x < w - r; ++x) {
            const uint16_t* f = &flat[(size_t(y) * w + x) * 3];
            ASSERT_EQ(f[0], 32767) << x << "," << y;
            ASSERT_EQ(f[2], 32767) << x << "," << y;
            ASSERT_NEAR(f[1], 32767, 4) << x << "," << y;
        }
    const std::vector<uint16_t> hole = field(kit::impulse(w, h, 20, 18, 40000, 0), w, h, r, 0, p);
    // An expected 0 means the centre is darker than its neighbours: T / (L0 + 0.001) goes strongly
    // negative and clamps to zero.
    EXPECT_EQ(hole[(size_t(18) * w + 20) * 3 + 1], 0);

    const Image img = kit::random(w, h, 5);
    const std::vector<uint16_t> plain = field(img, w, h, r, 0, p);
    const std::vector<uint16_t> blurred = field(img, w, h, r, 2, p);
    bool pullsChanged = false;
    for (size_t i = 0; i < plain.size(); i += 3) {
        // The blur argument changes only the pulls in channels 0 and 2; the contrast channel stays
        // identical.
        ASSERT_EQ(plain[i + 1], blurred[i + 1]) << i / 3;
        pullsChanged = pullsChanged || plain[i] != blurred[i] || plain[i + 2] != blurred[i + 2];
    }
    EXPECT_TRUE(pullsChanged);
}

TEST_F(LightGlow, TranspositionAndBackRestoreTheImage)
{
    // Single rows and single columns are included as edge cases.
    for (auto [w, h] : {std::pair{1, 9}, std::pair{9, 1}, std::pair{7, 5}, std::pair{70, 41}}) {
        const Image img = kit::random(w, h, uint32_t(w * 100 + h));
        Image t(img.size(), 0), back(img.size(), 0);
        mp_light::KernelFile& file = mp_light::glowFile();
        mp_light::beginJob(file, nullptr, w, h);
        ASSERT_EQ(mp_light::glowTranspose(file, w, h, img.data(), t.data()), MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(t[(size_t(x) * h + y) * 3 + 1], kit::at(img, w, x, y)[1]);
        ASSERT_EQ(mp_light::glowTransposeBack(file, w, h, t.data(), back.data()), MP_SUCCESS);
        EXPECT_EQ(back, img) << w << " x " << h;
    }
}

TEST_F(LightGlow, ConditioningCentresAboveTheMiddleAndHoldsTheRange)
{
    for (int v : {0, 1, 20000, 32767, 40000, 65535})
        EXPECT_EQ(mp_light::conditionPull(uint16_t(v), 0.0f, 0.0f), 32769) << v;
    EXPECT_EQ(mp_light::conditionPull(65535, 2.0f, 0.0f), 65535);
    // A gain of 2 keeps 65535 and lifts 0 only to 3.
    EXPECT_EQ(mp_light::conditionPull(0, 2.0f, 0.0f), 3);
    EXPECT_LT(mp_light::conditionPull(32767, 0.5f, 0.15f), 32767 - 4000);
}

TEST_F(LightGlow, LiquifyRaisesStreamlinesOnAFlatField)
{
    // A flat field conditioned as liquify does, in the transposed frame: the
    // streamlines rise, so every mean gathers rows above its pixel.
    constexpr int w = 12, h = 40;
    // Values grow downward, so a mean gathered from rows above a pixel falls below the pixel's own
    // value.
    const Image src = kit::rampY(w, h, 1000, 1000);
    std::vector<uint16_t> flat(size_t(w) * h * 3, 32767);
    RecordBuilder b = smearRecord(true);
    b.slider(2, 0.5f);
    const MP_Params& p = b.record();
    mp_light::KernelFile& file = mp_light::glowFile();
    mp_light::beginJob(file, &p, w, h);
    // Steering 0; the field slice conditions the flat field in place.
    file.context.steering = 0.0f;
    file.context.dest = flat.data();
    MP_MT_RunSinglePass(MP_calcPixelFluidKirlian_FieldSlice, &file.task, h);
    Image srcT(src.size()), fieldT(src.size());
    ASSERT_EQ(mp_light::glowTranspose(file, w, h, src.data(), srcT.data()), MP_SUCCESS);
    ASSERT_EQ(mp_light::glowTranspose(file, w, h, flat.data(), fieldT.data()), MP_SUCCESS);
    std::vector<float> means(size_t(w) * h * 3, -1.0f);
    mp_light::MP_KernelJobContext& c = file.context;
    // Width and height are swapped for the transposed frame.
    c.width = h;
    c.height = w;
    c.source = srcT.data();
    c.dirfield = fieldT.data();
    c.floatbuf = means.data();
    c.steps = 8;
    // Tracing runs over w rows of the transposed frame, with eight steps per stroke.
    ASSERT_EQ(mp_light::runStrokePasses(file, MP_calcPixelFluidKirlian_TraceSlice, w, 4), MP_SUCCESS);
    for (int x = 0; x < w; ++x)
        for (int y = 3; y < h; ++y) {
            const float mean = means[(size_t(x) * h + y) * 3];
            ASSERT_LT(mean, float(kit::at(src, w, x, y)[0])) << x << "," << y;
        }
}

TEST_F(LightGlow, StepBudgetCountsTheWeightDownToTheThreshold)
{
    // The cases fit a threshold of 5e-5. For example, 4e-4 halves to 2e-4, 1e-4 and 5e-5, which is
    // three steps. A decay of 0.999999 hits the cap of 5000.
    EXPECT_EQ(mp_light::glowStepBudget(5.0e-5f, 0.99f, 5000), 0);
    EXPECT_EQ(mp_light::glowStepBudget(1.0e-4f, 0.5f, 5000), 1);
    EXPECT_EQ(mp_light::glowStepBudget(1.0f, 0.999999f, 5000), 5000);
    EXPECT_EQ(mp_light::glowStepBudget(4.0e-4f, 0.5f, 5000), 3);
}

TEST_F(LightGlow, DepositsSumExactlyInAnyOrder)
{
    mp_light::GlowDeposits a, b;
    ASSERT_TRUE(a.allocate(4));
    ASSERT_TRUE(b.allocate(4));
    const float values[] = {1.0e-7f, 0.3f, 2.5e-3f, 0.7f, 1.0e-9f};
    for (float v : values)
        a.add(2, v);
    for (int i = 4; i >= 0; --i)
        b.add(2, values[i]);
    EXPECT_EQ(a.value(2), b.value(2));
    // 1e-7 + 0.3 + 2.5e-3 + 0.7 + 1e-9 ≈ 1.0025.
    EXPECT_NEAR(a.value(2), 1.0025f, 1.0e-6f);
    EXPECT_EQ(a.value(0), 0.0f);
    EXPECT_EQ(a.maximum(), a.value(2));
}

// ---- the Kirlian tracer -------------------------------------------------------------------

namespace {

// Runs the stroke worker on a field that starts one stroke at (sx, sy);
// returns the pixels that got light.
std::set<std::pair<int, int>> strokePixels(int w, int h, int sx, int sy, uint16_t H, uint16_t V, float wind,
                                           float steering = 0.0f)
{
    // All pixels have centred pulls. The start pixel gets the full contrast value and the given H
    // and V pulls.
    std::vector<uint16_t> f(size_t(w) * h * 3, 32767);
    uint16_t* start = &f[(size_t(sy) * w + sx) * 3];
    start[0] = H;
    start[1] = 65535;
    start[2] = V;
    const Image smoothed = kit::constant(w, h, 20000, 20000, 20000);
    // With zero noise and no unrest, the path is deterministic.
    std::vector<int16_t> noise(size_t(w) * h * 2, 0);
    mp_light::GlowDeposits deposits;
    EXPECT_TRUE(deposits.allocate(size_t(w) * h * 3));
    mp_light::KernelFile& file = mp_light::glowFile();
    mp_light::beginJob(file, nullptr, w, h);
    mp_light::MP_KernelJobContext& c = file.context;
    c.smoothed = smoothed.data();
    c.source = smoothed.data();
    c.dirfield = f.data();
    c.noisefield = noise.data();
    c.accum = &deposits;
    c.decay = 0.999f;
    c.strokeweight = 0.01f;
    c.wind = wind;
    c.steering = steering;
    c.unrest = 0.0f;
    EXPECT_EQ(mp_light::runStrokePasses(file, MP_calcPixelKirlian_StrokeSlice, h, 2), MP_SUCCESS);
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (deposits.value((size_t(y) * w + x) * 3) > 0.0f)
                lit.insert({x, y});
    return lit;
}

} // namespace

TEST_F(LightGlow, StillStrokesDepositOnThePixelUpAndLeftOfTheirStart)
{
    // "Basis" at its middle gives no start velocity: the whole stroke lands on
    // one pixel, which the factor 32767 puts one up and one left.
    EXPECT_EQ(mp_light::kirlianSettings(&kirlianRecord().slider(4, 0.5f).record()).wind, 0.0f);
    for (auto [x, y] : {std::pair{5, 7}, std::pair{1, 1}, std::pair{30, 2}}) {
        const auto lit = strokePixels(32, 20, x, y, 32767, 32767, 0.0f);
        // The fixed-point factor 32767 with a shift of 15 moves each coordinate back by one: 5 ×
        // 32767 = 163835, and 163835 >> 15 = 4.
        EXPECT_EQ(lit, (std::set<std::pair<int, int>>{{x - 1, y - 1}})) << x << "," << y;
    }
    // At x = 0 there is nothing to lose: 0 stays 0, while y 4 becomes 3.
    EXPECT_EQ(strokePixels(32, 20, 0, 4, 32767, 32767, 0.0f), (std::set<std::pair<int, int>>{{0, 3}}));
}

TEST_F(LightGlow, StraightStrokesRunToTheBorderAndStop)
{
    // "Kohäsion" at its middle and no unrest: a straight stroke.
    const mp_light::KirlianSettings k = mp_light::kirlianSettings(&kirlianRecord().slider(4, 0.0f).record());
    EXPECT_EQ(k.steering, 0.0f);
    EXPECT_EQ(k.wind, 5.0f);
    constexpr int w = 50, h = 9;
    // vx = 0.5 x 5 = 2.5 pixels per step to the right, from (10, 4).
    const auto lit = strokePixels(w, h, 10, 4, 65535, 32767, 5.0f);
    std::set<std::pair<int, int>> expected;
    const float vx = (65535.0f * 1.5259022e-05f - 0.5f) * 5.0f;
    // 2.5 × 32767 = 81917 per step. The first pixel is 327670 >> 15 = 9, and the row is (4 ×
    // 32767) >> 15 = 3.
    const int VX = int(vx * 32767.0f);
    for (int X = 10 * 32767; (X >> 15) < w; X += VX)
        expected.insert({X >> 15, (4 * 32767) >> 15});
    EXPECT_EQ(lit, expected);
    // The stroke ends within a step of the right border.
    EXPECT_TRUE(lit.count({w - 1, 3}) || lit.count({w - 2, 3}));
}

TEST_F(LightGlow, FloatTracerOfWideFramesChecksEveryPosition)
{
    // A side of 32767 pixels or more: positions in float, every one checked.
    constexpr int w = 32768, h = 2;
    // Started seven pixels from the right edge, so the float path crosses the border within a few
    // steps.
    const auto lit = strokePixels(w, h, w - 7, 1, 65535, 32767, 5.0f);
    std::set<std::pair<int, int>> expected;
    const float vx = (65535.0f * 1.5259022e-05f - 0.5f) * 5.0f;
    // V = 32767 lies just below the middle, so y shrinks slightly with every step and int(y) drops
    // from 1 to 0.
    const float vy = (32767.0f * 1.5259022e-05f - 0.5f) * 5.0f; // a slight rise
    float y = 1.0f;
    for (float x = float(w - 7); x < float(w); x = x + vx, y = y + vy)
        expected.insert({int(x), int(y)});
    EXPECT_EQ(lit, expected);
}

// ---- the kernels --------------------------------------------------------------------------

TEST_F(LightGlow, KirlianOnAUniformImageReturnsTheSmoothedImage)
{
    constexpr int w = 48, h = 40;
    const Image src = kit::constant(w, h, 30000, 30000, 30000);
    RecordBuilder b = kirlianRecord();
    const Image out = kit::run(kKirlian, src, w, h, b.record());
    Image smoothed(src.size());
    ASSERT_EQ(MP_calcPixelImageSmooth(w, h, src.data(), smoothed.data(), 6, 6,
                                      mp_light::kirlianSmoothingRecord(&b.record()).get()),
              MP_SUCCESS);
    // On a uniform image no stroke gets light, so the output is the smoothed image with the same
    // smoothing record, compared after kit::rt.
    EXPECT_EQ(out, kit::rt(smoothed));
}

TEST_F(LightGlow, KirlianNormalisesTheBrightestStrokeToItsTarget)
{
    constexpr int w = 64, h = 48;
    RecordBuilder b = kirlianRecord();
    b.slider(3, 0.0f).slider(2, 0.05f);
    // With "Original" 0 and "Leuchten" 0.05, the brightest stroke is scaled to 0.31, which is
    // about 20316 in 16 bits.
    EXPECT_FLOAT_EQ(mp_light::kirlianSettings(&b.record()).target, 0.31f);
    const Image out = kit::run(kKirlian, structured(w, h), w, h, b.record());
    const int brightest = *std::max_element(out.begin(), out.end());
    EXPECT_NEAR(brightest, int(0.31f * 65535.0f), 1);
}

TEST_F(LightGlow, KirlianSubKernelReportsInTheFirstTenth)
{
    constexpr int w = 40, h = 64;
    const Image src = structured(w, h);
    RecordBuilder b = kirlianRecord();
    kit::ProgressRecorder rec(5);
    Image out(src.size());
    ASSERT_EQ(MP_CalcKernelByName(kKirlian, w, h, src.data(), out.data(), 6, 6, &b.record(), 5, 0.0f, 1.0f),
              MP_SUCCESS);
    std::vector<float> strokes;
    // Reports at or below 0.1 belong to the smoothing sub-kernel and must all come before the
    // first stroke pass.
    for (float f : rec.fractions)
        if (f > 0.1f + 1e-6f)
            strokes.push_back(f);
        else
            EXPECT_TRUE(strokes.empty()) << "sub-kernel report " << f << " after a stroke pass";
    // One report per stroke pass, where a pass covers two rows per thread. The last report reaches
    // 1, and the progress scale is back at 1 afterwards.
    const int passes = std::max(1, h / (2 * MP_UI_GetThreadCount()));
    ASSERT_EQ(int(strokes.size()), passes);
    EXPECT_TRUE(std::is_sorted(strokes.begin(), strokes.end()));
    EXPECT_NEAR(strokes.back(), 1.0f, 1e-6f);
    EXPECT_EQ(MP_GetKernelProgressScale(), 1.0f);
}

TEST_F(LightGlow, SoftKirlianOfLengthZeroReturnsTheSource)
{
    constexpr int w = 30, h = 26;
    const Image src = kit::random(w, h, 9);
    RecordBuilder b = smearRecord(false);
    // At "Länge" 0 the soft Kirlian blur returns the source, compared after kit::rt.
    b.slider(1, 0.0f);
    EXPECT_EQ(kit::run(kSoft, src, w, h, b.record()), kit::rt(src));
}

TEST_F(LightGlow, LiquifyKeepsTheMaskedOutHalfVerbatim)
{
    constexpr int w = 40, h = 30;
    const Image src = structured(w, h);
    RecordBuilder b = smearRecord(true);
    // Masks sit at p[4] for the smear kernels.
    b.maskSet(4, 0, leftHalfMask());
    const MP_Params& p = b.record();
    const Image out = kit::run(kFluid, src, w, h, p);
    ASSERT_EQ(MP_prepareGeometry(w, h, 4, &p), MP_SUCCESS);
    int untouched = 0, changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = kit::at(src, w, x, y);
            const uint16_t* o = kit::at(out, w, x, y);
            const bool same = std::equal(s, s + 3, o);
            if (MP_calcGeometryMethodOpacity(x, y, w, h, 4, &p) <= 0.0f) {
                ASSERT_TRUE(same) << x << "," << y;
                ++untouched;
            } else if (!same) {
                ++changed;
            }
        }
    EXPECT_GT(untouched, 0);
    EXPECT_GT(changed, 0);
}

TEST_F(LightGlow, CohesionSidesSmearADotToOppositeSides)
{
    constexpr int w = 80, h = 21, dx = 40, dy = 10;
    // The dot's effect is isolated by subtracting the run on the plain ramp. The dot's own column
    // is left out of both sides.
    const Image ramp = kit::rampX(w, h, 8000, 300);
    Image dot = ramp;
    for (int c = 0; c < 3; ++c)
        dot[(size_t(dy) * w + dx) * 3 + c] = 65000;
    for (float cohesion : {0.1f, 0.9f}) {
        RecordBuilder b = smearRecord(false);
        // No smoothing and a short length; only the cohesion changes between the two runs.
        b.slider(0, 0.0f).slider(1, 0.3f).slider(2, cohesion);
        const Image a = kit::run(kSoft, ramp, w, h, b.record());
        const Image d = kit::run(kSoft, dot, w, h, b.record());
        long left = 0, right = 0;
        for (int x = 0; x < w; ++x) {
            const long gain = long(kit::at(d, w, x, dy)[1]) - long(kit::at(a, w, x, dy)[1]);
            (x < dx ? left : right) += x == dx ? 0 : gain;
        }
        if (cohesion < 0.5f)
            EXPECT_GT(left, right) << left << " " << right;
        else
            EXPECT_GT(right, left) << left << " " << right;
    }
}

TEST_F(LightGlow, SameBytesForEveryThreadCountAndInPlace)
{
    constexpr int w = 45, h = 70;
    const Image src = structured(w, h, 12);
    for (const char* name : {kKirlian, kSoft, kFluid})
        for (bool blending : {false, true}) {
            EXPECT_TRUE(kit::sameForEveryRun(name, src, w, h, [name, blending] {
                const bool kirlian = std::string(name) == kKirlian;
                RecordBuilder b = kirlian ? kirlianRecord() : smearRecord(std::string(name) == kFluid);
                // Unrest 0.4 and cohesion 0.8 bring the noise field into the Kirlian run.
                if (kirlian)
                    b.slider(6, 0.4f).slider(5, 0.8f);
                if (blending)
                    b.combo(kirlian ? 8 : 3, 3.0f, 70.0f).maskSet(kirlian ? 9 : 4, 0, leftHalfMask());
                return b.record();
            })) << name << (blending ? " blending" : "");
        }
}

TEST_F(LightGlow, SeparateSourceStaysAndFailuresLeaveTheDestination)
{
    constexpr int w = 36, h = 28;
    const Image src = structured(w, h, 4);
    glowkit::checkFailures(kKirlian, src, w, h, kirlianRecord().record(), 4);
    glowkit::checkFailures(kSoft, src, w, h, smearRecord(false).record(), 2);
    glowkit::checkFailures(kFluid, src, w, h, smearRecord(true).record(), 4);
}

} // namespace light_glow_test
