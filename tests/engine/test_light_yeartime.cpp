// The season kernel: the settings it hands to the three colour kernels, its
// copy or blend of their result, and its failure paths.
#include "AddressSpaceLimit.h"
#include "KernelRecordBuilder.h"
#include "KernelRunCheck.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/kernels/light/MP_LightKernels.h"

#include <cstring>
#include <memory>
#include <vector>

namespace light_yeartime_test {

namespace {

// Image size most tests use; the out-of-memory test and the thread test pass their own sizes
// through runYeartime.
constexpr int W = 48, H = 36;

// What each colour kernel was handed.
struct Call
{
    // Source pointer the season kernel handed over, compared with the test's buffers to show which
    // image each step read.
    const uint16_t* source;
    // Destination pointer handed over; the three steps are expected to share one destination that
    // is not the caller's output.
    uint16_t* destination;
    // A heap copy of the settings made at call time, so the checks see the values the step was
    // given, whatever the kernel does with its working record afterwards.
    std::unique_ptr<MP_Params> record;
};
// Recorded calls in the order they happen; SetUp and TearDown clear it, so index 0, 1 and 2 are
// the palette, temperature and light/shadow steps of a single run.
std::vector<Call> calls;

// Simple per-pixel stand-ins that change the image, so that copies and blends
// of their result can be told from the source.
void changeEach(int w, int h, const uint16_t* s, uint16_t* d, int (*f)(int))
{
    // Three samples per pixel; the size_t product keeps large sizes such as 2000 x 1500 x 3 from
    // overflowing int.
    for (size_t i = 0; i < size_t(w) * size_t(h) * 3; ++i)
        d[i] = uint16_t(f(s[i]));
}
// Copies *p, so the pointer must be valid; returning MP_SUCCESS lets the chain go on to the next
// step.
int recordCall(const uint16_t* s, uint16_t* d, const MP_Params* p)
{
    calls.push_back({s, d, std::make_unique<MP_Params>(*p)});
    return MP_SUCCESS;
}
int paletteStep(int w, int h, const uint16_t* s, uint16_t* d, int, int, const MP_Params* p)
{
    // XOR with a nonzero constant changes every sample value, so the output can always be told
    // from the source.
    changeEach(w, h, s, d, [](int v) { return v ^ 0x0FF0; });
    return recordCall(s, d, p);
}
int temperatureStep(int w, int h, const uint16_t* s, uint16_t* d, int, int, const MP_Params* p)
{
    // Halves and adds 1000: 40000 becomes 21000, 0 becomes 1000.
    changeEach(w, h, s, d, [](int v) { return v / 2 + 1000; });
    return recordCall(s, d, p);
}
int lightShadowStep(int w, int h, const uint16_t* s, uint16_t* d, int, int, const MP_Params* p)
{
    // Scales by 1.5 with a clamp: 30000 becomes 45000, while 50000 would be 75000 and is held at
    // 65535.
    changeEach(w, h, s, d, [](int v) { return std::min(65535, v * 3 / 2); });
    return recordCall(s, d, p);
}
// Writes nothing and returns MP_OUTOFMEMORY, letting a test see whether the season kernel stops
// and passes the code on.
int failingStep(int, int, const uint16_t*, uint16_t*, int, int, const MP_Params*) { return MP_OUTOFMEMORY; }

// Calls the season kernel directly, passing 6, 6 as the other tests here do through
// MP_CalcKernelByName; the defaults give the 48 x 36 image.
int runYeartime(const uint16_t* s, uint16_t* d, const MP_Params& p, int w = W, int h = H)
{
    return MP_calcPixelYeartime(w, h, s, d, 6, 6, &p);
}

} // namespace

class LightYeartime : public PixelEngineTest
{
protected:
    void SetUp() override
    {
        PixelEngineTest::SetUp();
        // The order here is the order the tests expect in calls.
        mp_light::yeartimeSteps() = {paletteStep, temperatureStep, lightShadowStep};
        calls.clear();
    }
    void TearDown() override
    {
        mp_light::yeartimeSteps() = mp_light::defaultYeartimeSteps();
        calls.clear();
        PixelEngineTest::TearDown();
    }
};

TEST_F(LightYeartime, ColourKernelsGetTheInterpolatedSeason)
{
    const Image src = noiseRGB48(W, H, 21);
    RecordBuilder b;
    MaskSetValues m;
    m.centerX = 0.3f;
    // Season slider 0.3 in slot 0, the combo 0 / 100 in slot 1 and a mask set in slot 2; moving
    // the mask's centre gives its slot non-default bytes that the copies below can be matched
    // against.
    b.slider(0, 0.3f).combo(1, 0.0f, 100.0f).maskSet(2, 0, m);
    const MP_Params& p = b.record();
    // A byte copy taken before the run; the memcmp after the run shows the kernel changes its own
    // copy of the settings, not the caller's record.
    const MP_Params before = p;
    Image out(src.size());
    ASSERT_EQ(runYeartime(src.data(), out.data(), p), MP_SUCCESS);
    EXPECT_EQ(std::memcmp(&before, &p, sizeof(MP_Params)), 0) << "the operator's record changed";
    ASSERT_EQ(calls.size(), 3u);

    // 0.3 x 4 x 0.9999 = 1.19988: season 1, about a fifth of the way to season 2.
    const float f = 0.3f * 4.0f * 0.9999f - 1.0f;
    EXPECT_NEAR(f, 0.2f, 0.001f);
    // Linear blend between two seasons' values with weight f; with f about 0.2, palette row 2
    // gives 0.2 x 0.62 + 0.8 x 0.80, about 0.764.
    auto at = [f](float q1, float q2) { return f * q2 + (1.0f - f) * q1; };
    // Each row holds one palette value for season 1 and one for season 2.
    const float palette[8][2] = {{0.50f, 0.50f}, {0.55f, 0.57f}, {0.80f, 0.62f}, {0.85f, 0.58f},
                                 {0.55f, 0.50f}, {0.50f, 0.50f}, {0.50f, 0.50f}, {0.50f, 0.50f}};
    const MP_Params& pal = *calls[0].record;
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(pal.p[i][0], at(palette[i][0], palette[i][1])) << "palette row " << i;
    // The palette step finds the combo in slot 8 and, in slot 9, the bytes of the caller's mask
    // set from slot 2.
    EXPECT_EQ(pal.p[8][0], 0.0f);
    EXPECT_EQ(pal.p[8][1], 100.0f);
    EXPECT_EQ(std::memcmp(pal.p[9], p.p[2], sizeof p.p[2]), 0);
    // The palette step reads the caller's source directly.
    EXPECT_EQ(calls[0].source, src.data());
    EXPECT_NE(calls[0].destination, out.data()); // a temporary image

    const MP_Params& temp = *calls[1].record;
    // Temperature blends 0.40 and 0.50, about 0.42, and gets a flat spline of six points (x from 0
    // to 1 in steps of 0.2, y always 1), with the combo in slot 2 and the mask in slot 3.
    EXPECT_FLOAT_EQ(temp.p[0][0], at(0.40f, 0.50f));
    const float spline[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(temp.p[1][i], spline[i]) << "spline value " << i;
    EXPECT_EQ(temp.p[2][0], 0.0f);
    EXPECT_EQ(temp.p[2][1], 100.0f);
    EXPECT_EQ(std::memcmp(temp.p[3], p.p[2], sizeof p.p[2]), 0);
    // Temperature then works in place on the palette step's temporary image.
    EXPECT_EQ(calls[1].source, calls[0].destination);
    EXPECT_EQ(calls[1].destination, calls[0].destination);

    const MP_Params& ls = *calls[2].record;
    // Light/shadow gets fixed values around the blended highlights (0.45 to 0.50, about 0.46),
    // with the combo in slot 4 and the mask in slot 5.
    EXPECT_EQ(ls.p[0][0], 1.0f);
    EXPECT_EQ(ls.p[1][0], 0.0f);
    EXPECT_FLOAT_EQ(ls.p[2][0], at(0.45f, 0.50f));
    EXPECT_EQ(ls.p[3][0], 0.5f);
    EXPECT_EQ(ls.p[4][0], 0.0f);
    EXPECT_EQ(ls.p[4][1], 100.0f);
    EXPECT_EQ(std::memcmp(ls.p[5], p.p[2], sizeof p.p[2]), 0);
    // All three write to the temporary; copying or blending it onto out is left to the season
    // kernel itself.
    EXPECT_EQ(calls[2].destination, calls[0].destination);
}

TEST_F(LightYeartime, JanuaryAndLateDecemberAlike)
{
    // Late December is 0.04 % short of the table's end, January its start.
    const mp_light::YeartimeSeason jan = mp_light::yeartimeSeason(0.0f);
    // At 1.0 the kernel's fraction lands just short of the table's end, which is expected to equal
    // its start, so each value must lie within 5e-4 of January's.
    const mp_light::YeartimeSeason dec = mp_light::yeartimeSeason(1.0f);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(jan.palette[i], dec.palette[i], 5e-4f) << i;
    EXPECT_NEAR(jan.temperature, dec.temperature, 5e-4f);
    EXPECT_NEAR(jan.highlights, dec.highlights, 5e-4f);
    // At 0.0 the weight is zero, so January returns the first season's values exactly.
    EXPECT_FLOAT_EQ(jan.palette[0], 0.25f);
    EXPECT_FLOAT_EQ(jan.temperature, 0.28f);
    EXPECT_FLOAT_EQ(jan.highlights, 0.10f);
}

TEST_F(LightYeartime, PlainLayerGivesTheThreeKernelsResult)
{
    const Image src = noiseRGB48(W, H, 22);
    for (bool catalogueKernels : {false, true}) {
        if (catalogueKernels)
            mp_light::yeartimeSteps() = mp_light::defaultYeartimeSteps();
        RecordBuilder b;
        b.slider(0, 0.62f).combo(1, 0.0f, 100.0f);
        const MP_Params& p = b.record();
        calls.clear();
        // Filled with 0x5A5A so any sample the kernel leaves unwritten would show in the
        // comparison.
        Image out(src.size(), 0x5A5A);
        ASSERT_EQ(runYeartime(src.data(), out.data(), p), MP_SUCCESS);
        // The same kernels by hand, on the season's settings.
        const mp_light::YeartimeSteps steps = mp_light::yeartimeSteps();
        const mp_light::YeartimeSeason season = mp_light::yeartimeSeason(0.62f);
        // One record copy is reused for all three steps, each step overwriting the slots it reads,
        // matching the records the first test recorded.
        auto copy = std::make_unique<MP_Params>(p);
        for (int i = 0; i < 8; ++i)
            copy->p[i][0] = season.palette[i];
        copy->p[8][0] = 0.0f;
        copy->p[8][1] = 100.0f;
        Image byHand(src.size());
        // Palette from the source into byHand; the next two steps run in place on byHand, as the
        // kernel runs them on its temporary.
        ASSERT_EQ(steps.palette(W, H, src.data(), byHand.data(), 6, 6, copy.get()), MP_SUCCESS);
        copy->p[0][0] = season.temperature;
        for (int i = 0; i < 6; ++i) {
            // Six spline points with x = 0.2 i and y = 1: i = 3 gives (0.6, 1).
            copy->p[1][2 * i] = 0.2f * float(i);
            copy->p[1][2 * i + 1] = 1.0f;
        }
        copy->p[2][0] = 0.0f;
        copy->p[2][1] = 100.0f;
        // The caller's mask slot 2 moves to slot 3 for temperature and to slot 5 for light/shadow.
        std::memcpy(copy->p[3], p.p[2], sizeof p.p[2]);
        ASSERT_EQ(steps.temperature(W, H, byHand.data(), byHand.data(), 6, 6, copy.get()), MP_SUCCESS);
        copy->p[0][0] = 1.0f;
        copy->p[1][0] = 0.0f;
        copy->p[2][0] = season.highlights;
        copy->p[3][0] = 0.5f;
        copy->p[4][0] = 0.0f;
        copy->p[4][1] = 100.0f;
        std::memcpy(copy->p[5], p.p[2], sizeof p.p[2]);
        ASSERT_EQ(steps.lightShadow(W, H, byHand.data(), byHand.data(), 6, 6, copy.get()), MP_SUCCESS);
        // Opacity 100 without a mask, so the kernel's output must equal the plain chain byte for
        // byte.
        EXPECT_EQ(out, byHand) << (catalogueKernels ? "catalogue kernels" : "test kernels");
    }
}

TEST_F(LightYeartime, OpacityAndMasksBlendOverTheSource)
{
    const Image src = noiseRGB48(W, H, 23);
    RecordBuilder b;
    b.slider(0, 0.5f).combo(1, 0.0f, 0.0f);
    Image out(src.size());
    // Second combo value 0: the result must equal the source in every sample.
    ASSERT_EQ(runYeartime(src.data(), out.data(), b.record()), MP_SUCCESS);
    EXPECT_EQ(out, src); // opacity 0 keeps every sample
    MaskSetValues m;
    m.width = 0.3f;
    m.sharpness = 1.0f;
    // Full combo with a narrow, sharp mask: the corner pixel (6 bytes, three 16-bit samples) must
    // stay the source's, and the centre must change.
    b.combo(1, 0.0f, 100.0f).maskSet(2, 0, m);
    ASSERT_EQ(runYeartime(src.data(), out.data(), b.record()), MP_SUCCESS);
    EXPECT_EQ(std::memcmp(pixelAt(out, W, 0, 0), pixelAt(src, W, 0, 0), 6), 0); // outside the mask
    EXPECT_NE(std::memcmp(pixelAt(out, W, W / 2, H / 2), pixelAt(src, W, W / 2, H / 2), 6), 0);
}

TEST_F(LightYeartime, SameBytesForEveryThreadCountAndInPlace)
{
    const Image src = noiseRGB48(W, 130, 24);
    // Both the plain path and a blended one with a mask (combo 12 / 70) must give the same bytes
    // for every thread count and in place; the 130-row image gives the threads more rows to split.
    for (bool blending : {false, true}) {
        RecordBuilder b;
        b.slider(0, 0.4f).combo(1, blending ? 12.0f : 0.0f, blending ? 70.0f : 100.0f);
        if (blending)
            b.maskSet(2, 0, MaskSetValues());
        const MP_Params& p = b.record();
        expectThreadAndPlaceIndependent([&](const uint16_t* s, uint16_t* d) { return runYeartime(s, d, p, W, 130); },
                                        src, &p);
    }
}

TEST_F(LightYeartime, FailuresLeaveTheTargetUntouched)
{
    const Image src = noiseRGB48(W, H, 25);
    RecordBuilder b;
    b.slider(0, 0.5f).combo(1, 0.0f, 100.0f);
    // Filled with 0x1234; out starts as a copy, and each failure must leave it equal to untouched.
    const Image untouched(src.size(), 0x1234);
    Image out = untouched;
    // A colour kernel that fails ends the run with its code.
    mp_light::yeartimeSteps().lightShadow = failingStep;
    EXPECT_EQ(runYeartime(src.data(), out.data(), b.record()), MP_OUTOFMEMORY);
    EXPECT_EQ(out, untouched);
    mp_light::yeartimeSteps().lightShadow = lightShadowStep;
    // Abort set before the call.
    MP_UI_SetAbort(1);
    // Called through the catalogue by name with the abort flag already set; the call must return
    // MP_ABORTED without writing.
    EXPECT_EQ(MP_CalcKernelByName("MP_calcPixelYeartime", W, H, src.data(), out.data(), 6, 6, &b.record(), -1,
                                  0.0f, 1.0f),
              MP_ABORTED);
    // Cleared again so later runs in this process are not aborted.
    MP_UI_SetAbort(0);
    EXPECT_EQ(out, untouched);
}

TEST_F(LightYeartime, TemporaryImageThatCannotBeHadReturnsMinusOne)
{
    // 2000 x 1500 x 3 samples x 2 bytes = 18,000,000 bytes, well above the 4 MiB limit below.
    const int w = 2000, h = 1500; // an 18 MB temporary image
    const Image src = noiseRGB48(w, h, 26);
    Image out(src.size(), 0x4321);
    RecordBuilder b;
    b.slider(0, 0.5f).combo(1, 0.0f, 100.0f);
    int r;
    {
        // The limit holds only inside this block, so it is lifted before the checks; where it
        // cannot be set, the test is skipped.
        AddressSpaceLimit limit(4u << 20);
        if (!limit.active())
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        r = runYeartime(src.data(), out.data(), b.record(), w, h);
    }
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    // No colour step was called, so the failure comes before the chain starts, and out keeps
    // 0x4321 in every sample.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(std::count(out.begin(), out.end(), uint16_t(0x4321)), std::ptrdiff_t(out.size()));
}

} // namespace light_yeartime_test
