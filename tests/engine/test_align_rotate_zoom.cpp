/*
 * Exercises the rotation and zoom searches, their equality measures and the warps behind them on
 * rendered 480 × 320 scenes. A test renders a master, builds its bitmap, then runs MP_AlignRotate
 * or MP_AlignZoom through run(). run() seeds the crop bounds with the full frame and leaves the
 * other outputs at sentinels, so fields the search did not write can be spotted. The exposure is
 * warped in place, so tests keep a copy to compare against. A Recorder installs a global probe
 * that collects the candidates a search reports. Align parameters are globals, and each change is
 * made through a Setting held in the block that needs it.
 */
#include "AddressSpaceLimit.h"
#include "AlignTestImages.h"
#include "EngineFixture.h"

#include "engine/core/MP_Types.h"
#include "engine/kernels/align/MP_AlignBitmaps.h"
#include "engine/kernels/align/MP_AlignParams.h"
#include "engine/kernels/align/MP_AlignSearch.h"
#include "engine/kernels/align/MP_AlignServices.h"

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace align_rotate_zoom_test {

namespace {

// Frame size for every test in this file except the two that pass their own smaller or larger
// sizes.
constexpr int W = 480, H = 320;
constexpr float kPi = 3.14159265358979f;

template <typename T>
using Setting = AlignSetting<T>;

std::vector<uint8_t> bitmapOf(const std::vector<uint16_t>& image, int w = W, int h = H)
{
    return alignBitmap(image, w, h);
}

// The scene turned by `degrees` about the image centre: the search must turn
// it back by the same angle.
std::vector<uint16_t> rotatedScene(float degrees, int w = W, int h = H)
{
    // The angle is turned into radians, so 1.8 degrees gives t ≈ 0.0314, c ≈ 0.9995, s ≈ 0.0314.
    const float t = degrees / 180.0f * kPi, c = std::cos(t), s = std::sin(t);
    const float cx = float(w) * 0.5f, cy = float(h) * 0.5f;
    return alignRender(w, h, [=](float x, float y) {
        // Offsets are taken from the image centre so the turn is about it. With the numbers above,
        // a point 100 px right of the centre maps to (cx + 99.95, cy − 3.14).
        const float vx = x - cx, vy = y - cy;
        return std::pair<float, float>(cx + c * vx + s * vy, cy - s * vx + c * vy);
    });
}

// The scene magnified by `factor` about the centre (`factor` below 1 shrinks it).
std::vector<uint16_t> zoomedScene(float factor, int w = W, int h = H)
{
    const float cx = float(w) * 0.5f, cy = float(h) * 0.5f;
    return alignRender(w, h, [=](float x, float y) {
        // An offset is divided by the factor. With 1.02, a point 100 px right of the centre maps
        // to 98.04 px, so the scene shows magnified.
        return std::pair<float, float>(cx + (x - cx) / factor, cy + (y - cy) / factor);
    });
}

// Outputs of one search call. The defaults −99 and −7 are sentinels: a test can tell a field the
// search left alone, for example after stays −7 when no transform wins.
struct Result
{
    int code = -99;
    float before = -7, after = -7;
    int left = -99, top = -99, right = -99, bottom = -99;
};

using Measure = float (*)(const uint8_t*, const uint8_t*, int, int, float, float, float, float);
using Search = int (*)(int, int, uint8_t*, const uint16_t*, uint16_t*, int, int, int, float*, float*, int*, int*,
                       int*, int*, const uint8_t*);

// Bounds start as the full frame (0, 0, W, H), so a search that does not narrow them reports the
// whole image. The defaults are bilinear interpolation, group −1, the search's own scratch and
// pass 1.
Result run(Search search, const std::vector<uint16_t>& master, std::vector<uint16_t>& exposure,
           const uint8_t* bitmap, int interpolation = 1, int group = -1, uint8_t* scratch = nullptr, int pass = 1)
{
    Result r;
    r.left = 0;
    r.top = 0;
    r.right = W;
    r.bottom = H;
    r.code = search(pass, group, scratch, master.data(), exposure.data(), W, H, interpolation, &r.before, &r.after,
                    &r.left, &r.top, &r.right, &r.bottom, bitmap);
    return r;
}

// Records the candidates a search tries.
struct Candidate
{
    // value is passed back into the measures as the angle for rotation and as the factor for zoom;
    // cx and cy are the centre tried.
    int search;
    float value, cx, cy;
};
// Only one Recorder may be alive at a time: record writes through this single pointer, so the
// probe must not fire after the Recorder is gone.
std::vector<Candidate>* g_candidates = nullptr;
void record(int search, float value, float cx, float cy)
{
    g_candidates->push_back({search, value, cx, cy});
}
struct Recorder
{
    std::vector<Candidate> seen;
    Recorder()
    {
        g_candidates = &seen;
        // The probe and the target vector are set together and cleared together in the destructor,
        // so candidates go only into this Recorder's list.
        MP_align_candidate_probe = record;
    }
    ~Recorder()
    {
        MP_align_candidate_probe = nullptr;
        g_candidates = nullptr;
    }
};

} // namespace

using AlignRotateZoom = EngineTest;

TEST_F(AlignRotateZoom, MeasuresOfIdenticalBitmapsAndOfSamplesOutside)
{
    const auto bitmap = bitmapOf(alignRender(W, H));
    // Identity transforms about the centre: angle 0 and factor 1 on identical bitmaps score
    // exactly 1.
    EXPECT_EQ(MP_CalcRotationEquality(bitmap.data(), bitmap.data(), W, H, 0.0f, W / 2.0f, H / 2.0f, 0.0f), 1.0f);
    EXPECT_EQ(MP_CalcZoomEquality(bitmap.data(), bitmap.data(), W, H, 1.0f, W / 2.0f, H / 2.0f, 0.0f), 1.0f);

    // A uniform bitmap turned by 30 degrees: every sample inside matches, so
    // the plain form gives 1 and the early-stopping form counts the samples
    // that fall outside as mismatches.
    const std::vector<uint8_t> uniform(size_t(W) * H, 3);
    {
        // 0.5236 rad is about 30 degrees; with singleskip 0 only samples that land inside are
        // counted.
        Setting<int> plain(MP_align_rotate_singleskip, 0);
        EXPECT_EQ(MP_CalcRotationEquality(uniform.data(), uniform.data(), W, H, 0.5236f, W / 2.0f, H / 2.0f, 0.0f),
                  1.0f);
    }
    // With the default form the samples falling outside lower the score, which the bounds 0.5 and
    // 0.95 pin down.
    const float early =
        MP_CalcRotationEquality(uniform.data(), uniform.data(), W, H, 0.5236f, W / 2.0f, H / 2.0f, 0.0f);
    EXPECT_LT(early, 0.95f);
    EXPECT_GT(early, 0.5f);

    // Transforms that map the whole grid outside: no valid sample, 0.
    for (int skip : {0, 1}) {
        Setting<int> form(MP_align_rotate_singleskip, skip);
        // Turning by pi about a centre five frame sizes away sends every sample outside in both
        // forms, so nothing is counted and the result is 0 rather than a division by zero.
        EXPECT_EQ(MP_CalcRotationEquality(uniform.data(), uniform.data(), W, H, kPi, -5.0f * W, -5.0f * H, 0.0f),
                  0.0f)
            << skip;
    }
    // Zoom by 2 about a centre ten widths to the left likewise leaves no valid sample, whatever
    // the last argument.
    EXPECT_EQ(MP_CalcZoomEquality(uniform.data(), uniform.data(), W, H, 2.0f, -10.0f * W, H / 2.0f, 0.0f), 0.0f);
    EXPECT_EQ(MP_CalcZoomEquality(uniform.data(), uniform.data(), W, H, 2.0f, -10.0f * W, H / 2.0f, 0.5f), 0.0f);
}

TEST_F(AlignRotateZoom, RotatedExposureIsTurnedBack)
{
    const auto master = alignRender(W, H);
    const auto bitmap = bitmapOf(master);
    // Each interpolation gets a fresh rotated exposure, because the search overwrites it.
    for (int interpolation : {1, 0}) {
        auto exposure = rotatedScene(1.8f);
        // The error is taken on the interior with a 40 px margin, so the corners left uncovered by
        // the turn do not count.
        const double unaligned = alignMeanError(master, exposure, W, 40, 40, W - 40, H - 40);
        const Result r = run(MP_AlignRotate, master, exposure, bitmap.data(), interpolation);
        ASSERT_EQ(r.code, MP_SUCCESS) << interpolation;
        // The improvement must exceed 0.001; a marginal gain would not show that the angle was
        // found.
        EXPECT_GT(r.after, r.before + 0.001f);
        // Within the interior the turned-back exposure shows the master.
        // Bilinear sampling errs only where the scene's own interpolation
        // bends; the nearest pixel is up to half a pixel off.
        const double error = alignMeanError(master, exposure, W, 40, 40, W - 40, H - 40);
        // Bilinear must end below 400 and at least 12 times better than unaligned; nearest below
        // 2500 and 2.5 times better.
        EXPECT_LT(error, interpolation ? 400.0 : 2500.0) << interpolation;
        EXPECT_LT(error, unaligned / (interpolation ? 12 : 2.5)) << interpolation;
        // Bounds inside the image, the uncovered corners left out (a turn by
        // 1.8 degrees uncovers about w/2 x sin(1.8) ~ 7.5 px at the sides).
        EXPECT_GE(r.left, 4);
        // The lower limits 4 and 6 show that the crop really excludes the uncovered strips, and
        // the upper limits (left below 20, bottom above H − 20) show that it does not over-crop.
        EXPECT_GE(r.top, 6);
        EXPECT_LE(r.right, W - 4);
        EXPECT_LE(r.bottom, H - 6);
        EXPECT_LT(r.left, 20);
        EXPECT_GT(r.bottom, H - 20);
    }
}

TEST_F(AlignRotateZoom, ExposureDifferingByNoiseStaysAsItIs)
{
    const auto master = alignRender(W, H);
    const auto bitmap = bitmapOf(master);
    auto noisy = master;
    uint32_t h = 1;
    for (auto& v : noisy) {
        // A fixed linear congruential sequence keeps the noise the same on every run. Its top 8
        // bits minus 128 add −128 to +127 per channel, clamped to the 16-bit range.
        h = h * 1664525u + 1013904223u;
        v = uint16_t(std::clamp(int(v) + int(h >> 24) - 128, 0, 65535));
    }
    for (Search search : {Search(MP_AlignRotate), Search(MP_AlignZoom)}) {
        auto exposure = noisy;
        const Result r = run(search, master, exposure, bitmap.data());
        // Either code is accepted, but in both the exposure must stay byte for byte as it was.
        EXPECT_TRUE(r.code == MP_NOALIGNNEEDED || r.code == MP_NOIMPROVEMENT) << r.code;
        EXPECT_EQ(exposure, noisy);
    }
}

TEST_F(AlignRotateZoom, IdentityAsTheBestTransformGivesNoImprovementWithoutAWarp)
{
    // The exposure is the master, and nothing counts as already aligned: no
    // angle or factor beats the identity's full match.
    const auto master = alignRender(W, H);
    const auto bitmap = bitmapOf(master);
    // 1.01 lies above any equality, which tops out at 1, so the already-aligned shortcut cannot
    // fire and the full search runs.
    Setting<float> target(MP_def_pic_percentil_for_equal, 1.01f);
    for (Search search : {Search(MP_AlignRotate), Search(MP_AlignZoom)}) {
        auto exposure = master;
        const Result r = run(search, master, exposure, bitmap.data());
        EXPECT_EQ(r.code, MP_NOIMPROVEMENT);
        // before is the identity's score of 1. after keeps its −7 sentinel and the bounds keep the
        // full frame, so a losing search writes neither.
        EXPECT_EQ(r.before, 1.0f);
        EXPECT_EQ(r.after, -7.0f);
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.bottom, H);
        EXPECT_EQ(exposure, master);
    }
}

TEST_F(AlignRotateZoom, SelfCongruenceReportsTheSearchesOwnMeasures)
{
    const auto master = alignRender(W, H);
    const auto bitmap = bitmapOf(master);
    // With self congruence the search compares the master bitmap with the exposure's own bitmap
    // under each transform instead of re-measuring a warped image.
    Setting<int> self(MP_align_use_self_congruence, 1);
    const struct
    {
        Search search;
        std::vector<uint16_t> input;
        float identity;
        Measure measure;
    } cases[] = {{MP_AlignRotate, rotatedScene(1.8f), 0.0f, MP_CalcRotationEquality},
                 {MP_AlignZoom, zoomedScene(1.02f), 1.0f, MP_CalcZoomEquality}};
    for (const auto& c : cases) {
        auto exposure = c.input;
        const auto own = bitmapOf(c.input);
        Recorder recorder;
        const Result r = run(c.search, master, exposure, bitmap.data());
        EXPECT_EQ(r.code, MP_SUCCESS);
        // before equals the measure of the master bitmap against the exposure's own bitmap at the
        // identity.
        EXPECT_EQ(r.before, c.measure(bitmap.data(), own.data(), W, H, c.identity, W / 2.0f, H / 2.0f, 0.0f));
        // after is the best candidate's measure, not a new bitmap equality.
        float best = 0.0f;
        // The maximum is taken over every recorded candidate, starting from 0, and must match
        // after exactly.
        for (const Candidate& k : recorder.seen)
            best = std::max(best, c.measure(bitmap.data(), own.data(), W, H, k.value, k.cx, k.cy, 0.0f));
        EXPECT_EQ(r.after, best);
        // The bitmap of the warped result scores differently, which shows that after was not
        // recomputed from it.
        EXPECT_NE(r.after, MP_CalcBitmapEquality(bitmap.data(), bitmapOf(exposure).data(), W, H));
    }
}

TEST_F(AlignRotateZoom, OneCentreStepTriesNineCentresTheImageCentreFirst)
{
    const auto master = alignRender(W, H);
    const auto bitmap = bitmapOf(master);
    auto exposure = rotatedScene(1.8f);
    // One centre step on each side; the recorded candidates are reduced to their distinct centres
    // in first-seen order.
    Setting<int> centres(MP_align_rotate_centersteps, 1);
    Recorder recorder;
    run(MP_AlignRotate, master, exposure, bitmap.data());
    std::vector<std::pair<float, float>> distinct;
    for (const Candidate& c : recorder.seen) {
        const std::pair<float, float> at(c.cx, c.cy);
        if (std::find(distinct.begin(), distinct.end(), at) == distinct.end())
            distinct.push_back(at);
    }
    // Index 0 is the first centre the search tried, which must be the image centre.
    ASSERT_EQ(distinct.size(), 9u);
    EXPECT_EQ(distinct[0], std::make_pair(W / 2.0f, H / 2.0f));
    // Centres spread over half the image to each side: (c + 1) = 2 parts.
    EXPECT_EQ(distinct[1], std::make_pair(W / 2.0f - W / 4.0f, H / 2.0f));
}

TEST_F(AlignRotateZoom, PassReductionBeyondTheCentreStepsEqualsNoCentreSteps)
{
    const auto master = alignRender(W, H);
    const auto bitmap = bitmapOf(master);
    for (Search search : {Search(MP_AlignRotate), Search(MP_AlignZoom)}) {
        // Rotation gets a turned scene and zoom a magnified one, so each search has something to
        // find.
        auto reduced = search == Search(MP_AlignRotate) ? rotatedScene(1.8f) : zoomedScene(1.02f);
        auto plain = reduced;
        Result a, b;
        {
            Setting<int> reduce(MP_align_pass_reduce, 1);
            // Pass 9 with pass reduction on is compared against pass 1 with both centre-step
            // counts at 0; the test requires both runs to agree on code, score, bounds and warped
            // pixels.
            a = run(search, master, reduced, bitmap.data(), 1, -1, nullptr, 9);
        }
        {
            Setting<int> rc(MP_align_rotate_centersteps, 0);
            Setting<int> zc(MP_align_zoom_centersteps, 0);
            b = run(search, master, plain, bitmap.data());
        }
        EXPECT_EQ(a.code, MP_SUCCESS);
        EXPECT_EQ(a.code, b.code);
        EXPECT_EQ(a.after, b.after);
        EXPECT_EQ(a.left, b.left);
        EXPECT_EQ(reduced, plain);
    }
}

TEST_F(AlignRotateZoom, MagnifiedAndReducedExposuresAreZoomedBack)
{
    const auto master = alignRender(W, H);
    const auto bitmap = bitmapOf(master);
    for (int interpolation : {1, 0}) {
        // Magnifying by 1.02 leaves 1/1.02 ≈ 98.04 % of the width visible. Zooming back uncovers
        // about 0.98 % per side, about 4.7 px of 480, which the bounds (0, 8] and [W − 8, W)
        // bracket.
        auto magnified = zoomedScene(1.02f);
        const double unaligned = alignMeanError(master, magnified, W, 40, 40, W - 40, H - 40);
        const Result r = run(MP_AlignZoom, master, magnified, bitmap.data(), interpolation);
        ASSERT_EQ(r.code, MP_SUCCESS) << interpolation;
        EXPECT_GT(r.after, r.before + 0.001f);
        // The measure truncates sample positions, so the winning centre may sit
        // off the true one by a fraction of a pixel's worth of shift.
        EXPECT_LT(alignMeanError(master, magnified, W, 40, 40, W - 40, H - 40), unaligned / 2) << interpolation;
        // Magnified by 2 % about the centre: about 1 % of each side is lost.
        EXPECT_GT(r.left, 0);
        EXPECT_LE(r.left, 8);
        EXPECT_GT(r.top, 0);
        EXPECT_LT(r.right, W);
        EXPECT_GE(r.right, W - 8);
        EXPECT_LT(r.bottom, H);

        auto reduced = zoomedScene(0.98f);
        const double before = alignMeanError(master, reduced, W, 40, 40, W - 40, H - 40);
        Result q;
        // Odd seed bounds: shrinking by 0.98 is undone by zooming in, which leaves no uncovered
        // border, so the search must leave these values untouched.
        q.left = 7;
        q.top = 8;
        q.right = 9;
        q.bottom = 10;
        q.code = MP_AlignZoom(1, -1, nullptr, master.data(), reduced.data(), W, H, interpolation, &q.before,
                              &q.after, &q.left, &q.top, &q.right, &q.bottom, bitmap.data());
        ASSERT_EQ(q.code, MP_SUCCESS) << interpolation;
        EXPECT_LT(alignMeanError(master, reduced, W, 40, 40, W - 40, H - 40), before / 2) << interpolation;
        EXPECT_EQ(q.left, 7);
        EXPECT_EQ(q.top, 8);
        EXPECT_EQ(q.right, 9);
        EXPECT_EQ(q.bottom, 10);
    }
}

TEST_F(AlignRotateZoom, PredictedDirectionTriesOnlyFactorsAboveOne)
{
    const auto master = alignRender(W, H);
    const auto bitmap = bitmapOf(master);
    auto exposure = zoomedScene(1.015f);
    // Guards the premise: factors 1.01 and 1.02 must score measurably against the 1.015 exposure,
    // so a search limited to factors above 1 still has candidates worth finding.
    ASSERT_GT(MP_CalcZoomEquality(bitmap.data(), bitmapOf(exposure).data(), W, H, 1.01f, W / 2.0f, H / 2.0f, 0.0f) +
                  MP_CalcZoomEquality(bitmap.data(), bitmapOf(exposure).data(), W, H, 1.02f, W / 2.0f, H / 2.0f, 0.0f),
              0.01f);
    Setting<int> predict(MP_align_zoom_predict_direction, 1);
    Recorder recorder;
    const Result r = run(MP_AlignZoom, master, exposure, bitmap.data());
    EXPECT_EQ(r.code, MP_SUCCESS);
    ASSERT_FALSE(recorder.seen.empty());
    // With prediction on, every candidate factor the probe records must be above 1.
    for (const Candidate& c : recorder.seen)
        ASSERT_GT(c.value, 1.0f);
}

TEST_F(AlignRotateZoom, FourGroupsAtOnceEqualOneAfterAnother)
{
    const auto master = alignRender(W, H);
    const auto bitmap = bitmapOf(master);
    const std::vector<uint16_t> inputs[4] = {rotatedScene(1.8f), zoomedScene(1.02f), rotatedScene(-1.2f),
                                             zoomedScene(0.985f)};
    for (Search search : {Search(MP_AlignRotate), Search(MP_AlignZoom)}) {
        // Serial runs use group −1, one after another; the parallel copies each get their own
        // group 0 to 3 on its own thread.
        std::vector<std::vector<uint16_t>> serial(inputs, inputs + 4), parallel = serial;
        Result s[4], p[4];
        for (int i = 0; i < 4; ++i)
            s[i] = run(search, master, serial[size_t(i)], bitmap.data());
        std::vector<std::thread> threads;
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([&, i] { p[i] = run(search, master, parallel[size_t(i)], bitmap.data(), 1, i); });
        for (auto& t : threads)
            t.join();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(p[i].code, s[i].code) << i;
            EXPECT_EQ(p[i].after, s[i].after) << i;
            EXPECT_EQ(p[i].left, s[i].left) << i;
            EXPECT_EQ(parallel[size_t(i)], serial[size_t(i)]) << i;
        }
    }
}

TEST_F(AlignRotateZoom, CallerScratchGivesTheSameResultAndTheLogLines)
{
    const auto master = alignRender(W, H);
    const auto bitmap = bitmapOf(master);
    // Eight bytes per pixel of scratch supplied by the caller, used with group 2.
    std::vector<uint8_t> scratch(size_t(8) * W * H);
    const struct
    {
        Search search;
        std::vector<uint16_t> input;
        const char* line;
    } cases[] = {{MP_AlignRotate, rotatedScene(1.8f), "AlignRotate %f -> %f | Time:"},
                 {MP_AlignZoom, zoomedScene(1.02f), "AlignZoom   %f -> %f | Time:"}};
    for (const auto& c : cases) {
        auto own = c.input, withScratch = c.input;
        const Result a = run(c.search, master, own, bitmap.data());
        MP_UI_SetVerbose(1);
        ::testing::internal::CaptureStdout();
        const Result b = run(c.search, master, withScratch, bitmap.data(), 1, 2, scratch.data());
        const std::string log = ::testing::internal::GetCapturedStdout();
        MP_UI_SetVerbose(0);
        EXPECT_EQ(a.code, MP_SUCCESS) << c.line;
        EXPECT_EQ(b.code, a.code);
        EXPECT_EQ(b.after, a.after);
        EXPECT_EQ(b.top, a.top);
        EXPECT_EQ(own, withScratch) << c.line;
        char expected[96];
        std::snprintf(expected, sizeof expected, c.line, double(b.before), double(b.after));
        // rfind at position 0 tests that the log starts with the formatted line, whose values come
        // from b's own before and after.
        EXPECT_EQ(log.rfind(expected, 0), 0u) << log;
        // Only the time value between the prefix and " ms \r\n" varies, so the test checks the
        // prefix and the suffix alone.
        EXPECT_EQ(log.substr(log.size() - 6), " ms \r\n");
    }
}

TEST_F(AlignRotateZoom, NullInputsLeaveTheExposureAlone)
{
    const auto master = alignRender(W, H);
    const auto bitmap = bitmapOf(master);
    const auto input = rotatedScene(1.8f);
    for (Search search : {Search(MP_AlignRotate), Search(MP_AlignZoom)}) {
        auto exposure = input;
        float b = 0, a = 0;
        int l = 0, t = 0, r = W, bo = H;
        // A null master or a null exposure gives MP_ZEROPOINTER; a null bitmap gives
        // MP_OUTOFMEMORY. In every case the exposure is left unchanged.
        EXPECT_EQ(search(1, -1, nullptr, nullptr, exposure.data(), W, H, 1, &b, &a, &l, &t, &r, &bo, bitmap.data()),
                  MP_ZEROPOINTER);
        EXPECT_EQ(search(1, -1, nullptr, master.data(), nullptr, W, H, 1, &b, &a, &l, &t, &r, &bo, bitmap.data()),
                  MP_ZEROPOINTER);
        EXPECT_EQ(search(1, -1, nullptr, master.data(), exposure.data(), W, H, 1, &b, &a, &l, &t, &r, &bo, nullptr),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(exposure, input);
    }
}

TEST_F(AlignRotateZoom, FailedScratchAllocationWarpsNothing)
{
#ifdef ZR_UNDER_ASAN
    GTEST_SKIP() << "no address-space limit under the sanitizer";
#endif
    // The scratch (77 MB) is larger than a thread's malloc arena can serve.
    const int w = 4000, h = 2400;
    // Flat master and exposure (1000 and 2000) make any write to the exposure easy to count.
    const std::vector<uint16_t> master(size_t(w) * h * 3, 1000);
    const std::vector<uint8_t> bitmap(size_t(w) * h, 1);
    std::vector<uint16_t> exposure(master.size(), 2000);
    // The mesh search shares the frame; it has no crop bounds.
    const Search detail = [](int, int group, uint8_t* scratch, const uint16_t* m, uint16_t* e, int width, int height,
                             int interpolation, float* b, float* a, int*, int*, int*, int*, const uint8_t* mtb) {
        return MP_AlignDetail(group, scratch, m, e, width, height, interpolation, 0.5f, 1.0f, 64, 0.9f, b, a, mtb);
    };
    for (Search search : {Search(MP_AlignRotate), Search(MP_AlignZoom), detail}) {
        float b = -7, a = -7;
        int l = 0, t = 0, r = w, bo = h, code = 0;
        {
            // Freed heap memory would otherwise serve the scratch.
            malloc_trim(0);
            // 4u << 20 is 4 MiB. The limit lives only in this block, so the checks and vector work
            // below run without it.
            AddressSpaceLimit limit(4u << 20);
            // GTEST_SKIP here returns from the whole test, not just this loop round.
            if (!limit.active())
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            code = search(1, -1, nullptr, master.data(), exposure.data(), w, h, 1, &b, &a, &l, &t, &r, &bo,
                          bitmap.data());
        }
        EXPECT_EQ(code, MP_OUTOFMEMORY);
        EXPECT_EQ(r, w);
        // Every value must still be 2000: a failed allocation must warp nothing.
        EXPECT_EQ(std::count(exposure.begin(), exposure.end(), uint16_t(2000)), std::ptrdiff_t(exposure.size()));
    }
}

TEST_F(AlignRotateZoom, WarpsLeavePixelsFromOutsideAsTheyWere)
{
    const int w = 64, h = 48;
    const auto src = alignRender(w, h);
    const std::vector<uint16_t> fill(src.size(), 4321);
    for (int interpolation : {0, 1}) {
        // Identity corners copy; corners shifted by 10 columns leave the right strip.
        const float identity[8] = {0, 0, float(w), 0, 0, float(h), float(w), float(h)};
        auto dst = fill;
        MP_WarpQuadRGB48(4, 0, w, h, src.data(), dst.data(), identity, interpolation);
        EXPECT_EQ(dst, src) << interpolation;
        const float shifted[8] = {10, 0, float(w + 10), 0, 10, float(h), float(w + 10), float(h)};
        dst = fill;
        MP_WarpQuadRGB48(4, -1, w, h, src.data(), dst.data(), shifted, interpolation);
        for (int y = 0; y < h; ++y) {
            // Corners moved right by 10 columns: output column 5 shows source column 15, and the
            // last column maps to 73, outside the 64-wide source, so it keeps the fill 4321.
            EXPECT_EQ(dst[(size_t(y) * w + 5) * 3], src[(size_t(y) * w + 15) * 3]);
            EXPECT_EQ(dst[(size_t(y) * w + w - 1) * 3], 4321);
        }
        dst = fill;
        // A zoom rectangle equal to the frame is the identity.
        MP_WarpZoomRGB48(4, 3, w, h, src.data(), dst.data(), 0, 0, float(w), float(h), interpolation);
        EXPECT_EQ(dst, src) << interpolation;
        dst = fill;
        // The rectangle reaches 16 px and 12 px beyond each side. Pixel 0 then samples outside and
        // keeps the fill, while the centre, at (−16 + 80) / 2 = 32 and (−12 + 60) / 2 = 24, maps
        // to itself.
        MP_WarpZoomRGB48(4, 3, w, h, src.data(), dst.data(), -16, -12, float(w + 16), float(h + 12), interpolation);
        EXPECT_EQ(dst[0], 4321);
        EXPECT_EQ(dst[(size_t(h / 2) * w + w / 2) * 3 + 1], src[(size_t(h / 2) * w + w / 2) * 3 + 1]);
    }
}

} // namespace align_rotate_zoom_test
