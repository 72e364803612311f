// The selective painter's effect entry and its fifteen paint effects, against
// the plain scalar reference, on the real engine with its band runner.
#include "AddressSpaceLimit.h"
#include "FreeHeapTaken.h"
#include "PainterSceneFixture.h"
#include "tests/common/FreshProcessRun.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <cstring>
#include <malloc.h>
#include <string>
#include <tuple>

namespace {

// Effects held to zero tolerance against the reference in the match tests; every other effect may
// differ from it by 1.
bool isIntegerEffect(int n)
{
    switch (n) {
    case MP_SP_ORIGINALBLEND:
    case MP_SP_COLORINTENSITY:
    case MP_SP_COLORINTENSITY_NEG:
    case MP_SP_BLUR:
    case MP_SP_CONTRAST:
    case MP_SP_CONTRAST_NEG:
    case MP_SP_EFFECTBLEND: return true;
    default: return false;
    }
}

// Effects the variant test skips; each other effect has its driver run with variant 1 and must
// then differ from its standard form by more than 1.
bool hasVariant(int n)
{
    switch (n) {
    case MP_SP_ORIGINALBLEND:
    case MP_SP_COLORSHIFT:
    case MP_SP_BLUR:
    case MP_SP_REDEYES:
    case MP_SP_EFFECTBLEND: return false;
    default: return true;
    }
}

// Calls the driver of effect n over the whole image with the given variant,
// preparing its map from the current destination as the entry does.
void runDriver(PainterScene& s, int n, int variant)
{
    // Column and row maps send each image coordinate to a mask coordinate, floor(maskSize x i /
    // imageSize), clamped into the mask; with W = 16 and maskWidth = 8, column 7 gives 3.5 and
    // reads mask column 3.
    const int W = s.width(), H = s.height();
    std::vector<int32_t> cm(static_cast<size_t>(W)), rm(static_cast<size_t>(H));
    for (int i = 0; i < W; ++i)
        cm[size_t(i)] = std::clamp(int(float(s.job.maskWidth) * float(i) / float(W)), 0, int(s.job.maskWidth) - 1);
    for (int j = 0; j < H; ++j)
        rm[size_t(j)] = std::clamp(int(float(s.job.maskHeight) * float(j) / float(H)), 0, int(s.job.maskHeight) - 1);
    // Three 16-bit channels per pixel: room for a whole-image effect map or blurred source.
    std::vector<uint16_t> scratch(size_t(W) * size_t(H) * 3);
    const MP_SPRect r{0, 0, W, H};
    MP_SPRegion map;
    // Blur reads a blurred copy of the source; every other effect gets an effect map prepared from
    // the current destination, so a failed preparation ends the call through ASSERT_TRUE before
    // any driver runs.
    if (n == MP_SP_BLUR)
        ASSERT_TRUE(MP_SPPrepareBlurredSource(&s.job, r, scratch.data(), &map));
    else
        ASSERT_TRUE(MP_SPPrepareEffectMap(&s.job, n, r, scratch.data(), &map));
    const int32_t* c = cm.data();
    const int32_t* w = rm.data();
    const SSePa_EffectJob* j = &s.job;
    // Effects are picked by literal index 0 to 14, each over the full image from origin 0,0; any
    // other index calls nothing and leaves the destination as it was.
    switch (n) {
    case 0: MP_CalcSPEffects_OriginalBlend(j, n, 0, 0, W, H, c, w); break;
    case 1: MP_CalcSPEffects_Expose_Neg(j, n, 0, 0, W, H, c, w, variant); break;
    case 2: MP_CalcSPEffects_Expose(j, n, 0, 0, W, H, c, w, variant); break;
    case 3: MP_CalcSPEffects_ColorIntensity(j, n, 0, 0, W, H, c, w, variant); break;
    case 4: MP_CalcSPEffects_ColorIntensity_Neg(j, n, 0, 0, W, H, c, w, variant); break;
    case 5: MP_CalcSPEffects_ColorShift(j, n, 0, 0, W, H, c, w); break;
    case 6: MP_CalcSPEffects_Sharpen(j, n, 0, 0, W, H, c, w, &map, variant); break;
    case 7: MP_CalcSPEffects_Blur(j, n, 0, 0, W, H, c, w, &map); break;
    case 8: MP_CalcSPEffects_Details(j, n, 0, 0, W, H, c, w, &map, variant); break;
    case 9: MP_CalcSPEffects_Details_Neg(j, n, 0, 0, W, H, c, w, &map, variant); break;
    case 10: MP_CalcSPEffects_Contrast(j, n, 0, 0, W, H, c, w, variant); break;
    case 11: MP_CalcSPEffects_Contrast_Neg(j, n, 0, 0, W, H, c, w, variant); break;
    case 12: MP_CalcSPEffects_Redeyes(j, n, 0, 0, W, H, c, w); break;
    case 13: MP_CalcSPEffects_Beauty(j, n, 0, 0, W, H, c, w, &map, variant); break;
    case 14: MP_CalcSPEffects_EffectBlend(j, n, 0, 0, W, H, c, w); break;
    default: break;
    }
}

// Stdout is captured around the entry so verbose timing lines come back as a string; the entry's
// return code goes out through code.
std::string quietCall(const SSePa_EffectJob& job, int groups, int* code)
{
    ::testing::internal::CaptureStdout();
    *code = MP_UI_CalcSPEffects(&job, groups);
    return ::testing::internal::GetCapturedStdout();
}

} // namespace

using PainterEffects = PainterEngineTest;

// A null job, and a copy of the job with each of its three image pointers nulled in turn, must all
// be refused without writing the destination.
TEST_F(PainterEffects, NullJobOrImageReturnsZeroPointerAndTouchesNothing)
{
    PainterScene s(12, 9, 12, 9, 1);
    s.setEffect(MP_SP_CONTRAST, s.makeMask(65535), 1.0f);
    EXPECT_EQ(MP_UI_CalcSPEffects(nullptr, 1), MP_ZEROPOINTER);
    const auto before = s.result;
    for (int which = 0; which < 3; ++which) {
        // Each case nulls one pointer on a copy, so s.job keeps every image for the next case.
        SSePa_EffectJob job = s.job;
        if (which == 0)
            job.seriesImage = nullptr;
        if (which == 1)
            job.sourceImage = nullptr;
        if (which == 2)
            job.resultImage = nullptr;
        EXPECT_EQ(MP_UI_CalcSPEffects(&job, 1), MP_ZEROPOINTER) << which;
        EXPECT_EQ(s.result, before) << which;
    }
}

// Each of the four sides set to zero in turn, on a copy of the job, must be refused as having no
// resolution.
TEST_F(PainterEffects, EmptySidesAreRefusedAndTouchNothing)
{
    PainterScene s(12, 9, 12, 9, 2);
    const auto before = s.result;
    for (auto [w, h, mw, mh] : {std::tuple{0u, 9u, 12u, 9u}, {12u, 0u, 12u, 9u}, {12u, 9u, 0u, 9u}, {12u, 9u, 12u, 0u}}) {
        SSePa_EffectJob job = s.job;
        job.imageWidth = w;
        job.imageHeight = h;
        job.maskWidth = mw;
        job.maskHeight = mh;
        EXPECT_EQ(MP_UI_CalcSPEffects(&job, 1), MP_NORESOLUTION);
        EXPECT_EQ(s.result, before);
    }
}

// A working buffer that cannot be had: -1 and the destination untouched, both
// through the entry's allocator and through a real address-space limit.
TEST_F(PainterEffects, AllocationFailureReturnsOutOfMemoryAndLeavesTheDestination)
{
    PainterScene s(16, 12, 16, 12, 3);
    s.setEffect(MP_SP_DETAILS, s.makeMask(65535), 1.0f);
    const auto before = s.result;
    // Buffers are dropped before and inside the loop, so every call must allocate again through
    // the failing allocator.
    MP_SPReleaseEffectBuffers();
    static int calls;
    calls = 0;
    for (int failAt : {0, 1, 2}) {
        // Statics, because only a lambda without captures converts to the allocator's function
        // pointer.
        static int failing;
        failing = failAt;
        calls = 0;
        MP_SPReleaseEffectBuffers();
        // Counts allocations from 0 and fails exactly the one numbered failAt, so the first,
        // second and third request each fail once across the loop.
        MP_SPSetEffectAllocator([](size_t bytes) -> void* { return calls++ == failing ? nullptr : std::malloc(bytes); });
        EXPECT_EQ(MP_UI_CalcSPEffects(&s.job, 1), MP_OUTOFMEMORY) << failAt;
        EXPECT_EQ(s.result, before) << failAt;
    }
    MP_SPSetEffectAllocator(nullptr);
    MP_SPReleaseEffectBuffers();

    // 2048 x 2048 pixels x 3 channels x 2 bytes = 25,165,824 bytes.
    const int W = 2048, H = 2048; // a 24 MiB scratch map
    // The destination is filled with 7 so any write shows in the final check.
    std::vector<uint16_t> big(size_t(W) * H * 3, 1000), out(size_t(W) * H * 3, 7);
    SSePa_EffectJob job;
    job.imageWidth = W;
    job.imageHeight = H;
    job.maskWidth = 16;
    job.maskHeight = 12;
    job.seriesImage = job.sourceImage = big.data();
    job.resultImage = out.data();
    // The 4 MiB limit is set after the test's own images exist and lies far below the scratch map
    // the entry needs.
    AddressSpaceLimit limit(4u << 20);
    if (!limit.active())
        GTEST_SKIP() << AddressSpaceLimit::skipReason();
    const int code = MP_UI_CalcSPEffects(&job, 1);
    EXPECT_EQ(code, MP_OUTOFMEMORY);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
}

TEST_F(PainterEffects, UpdateSquareRules)
{
    // A negative brush position computes the whole image.
    {
        PainterScene s(20, 14, 20, 14, 4);
        // A negative brushX selects the whole image even with a radius that would otherwise be
        // below the minimum.
        s.setEffect(MP_SP_CONTRAST, s.makeMask(-1), 0.8f);
        s.job.brushX = -1;
        s.job.brushY = 5;
        s.job.brushRadius = 0.001f;
        const auto want = s.reference();
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, 1), MP_SUCCESS);
        EXPECT_EQ(s.result, want);
        // Guards against a pass where contrast happened to change nothing.
        EXPECT_NE(s.result, s.source);
    }
    // A radius below 1/707 changes nothing and succeeds.
    {
        PainterScene s(20, 14, 20, 14, 5);
        s.setEffect(MP_SP_CONTRAST, s.makeMask(65535), 1.0f);
        s.job.brushX = 10;
        s.job.brushY = 7;
        // 0.99 / 707 lies just below the 1 / 707 threshold.
        s.job.brushRadius = 0.99f / 707.0f;
        const auto before = s.result;
        EXPECT_EQ(MP_UI_CalcSPEffects(&s.job, 1), MP_SUCCESS);
        EXPECT_EQ(s.result, before);
    }
    // groups 0 only copies the source into the square; outside it the
    // destination keeps every bit.
    {
        PainterScene s(20, 14, 20, 14, 6);
        s.setEffect(MP_SP_CONTRAST, s.makeMask(65535), 1.0f);
        // The square spans brush minus radius to brush plus radius, exclusive: x from 8 - 3 = 5 to
        // 10 and y from 6 - 3 = 3 to 8, as the inside test checks.
        s.setBrush(8, 6, 3);
        const auto before = s.result;
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, 0), MP_SUCCESS);
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 20; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * 20 + size_t(x)) * 3 + size_t(c);
                    // Pixels inside must equal the source, those outside keep the destination's
                    // prior value.
                    const bool inside = x >= 5 && x < 11 && y >= 3 && y < 9;
                    EXPECT_EQ(s.result[i], inside ? s.source[i] : before[i]) << x << "," << y;
                }
    }
}

TEST_F(PainterEffects, OutsideTheSquareEveryEffectLeavesTheDestinationBitIdentical)
{
    PainterScene s(40, 30, 40, 30, 8);
    for (int n = 0; n < MP_SP_EFFECT_COUNT; ++n)
        s.setEffect(n, s.makeMask(-1, uint32_t(n)), 0.7f);
    // Square x 14 to 25 and y 9 to 20, matching the outside test below.
    s.setBrush(20, 15, 6);
    const auto before = s.result;
    const auto want = s.reference();
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, 1), MP_SUCCESS);
    // Inside the square the stacked effects stay within 1 of the reference.
    EXPECT_LE(maxDifference(s.result, want), 1);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if (x < 14 || x >= 26 || y < 9 || y >= 21) {
                for (int c = 0; c < 3; ++c) {
                    ASSERT_EQ(s.result[(size_t(y) * 40 + size_t(x)) * 3 + size_t(c)],
                              before[(size_t(y) * 40 + size_t(x)) * 3 + size_t(c)]);
                }
            }
}

TEST_F(PainterEffects, StrengthZeroOrOnFlagTwoSkipsTheLayer)
{
    // Four cases: zero strength, flag 2, flag 0 and a negative strength, each with every effect
    // set at full mask.
    for (auto [amount, active] : {std::pair{0.0f, 1}, {1.0f, 2}, {1.0f, 0}, {-0.5f, 1}}) {
        PainterScene s(16, 10, 16, 10, 9);
        for (int n = 0; n < MP_SP_EFFECT_COUNT; ++n)
            s.setEffect(n, s.makeMask(65535), amount, active);
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, 1), MP_SUCCESS);
        // The destination ends up equal to the source in every case.
        EXPECT_EQ(s.result, s.source) << amount << " " << active;
    }
}

TEST_F(PainterEffects, HalfWidthMaskServesTwoImageColumnsPerMaskColumn)
{
    // 16 image columns over 8 mask columns.
    PainterScene s(16, 6, 8, 6, 10);
    std::vector<uint16_t> mask(8 * 6, 0);
    for (int y = 0; y < 6; ++y)
        mask[size_t(y) * 8 + 3] = 65535; // mask column 3: image columns 6 and 7
    s.setEffect(MP_SP_CONTRAST_NEG, mask, 1.0f);
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, 1), MP_SUCCESS);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 16; ++x) {
            // Only the first channel of each pixel is checked.
            const size_t i = (size_t(y) * 16 + size_t(x)) * 3;
            if (x == 6 || x == 7) {
                // At full mask this effect pulls the value to the middle; compare its known values
                // below, where 0 becomes 32765.
                EXPECT_NEAR(s.result[i], 32767, 2) << x;
            } else {
                EXPECT_EQ(s.result[i], s.source[i]) << x;
            }
        }
}

// Every effect alone, over masks of 0, 32768, 65535 and mixed values and two
// strengths: integer effects equal the reference exactly, float ones within 1.
TEST_F(PainterEffects, EveryEffectMatchesTheReference)
{
    for (int n = 0; n < MP_SP_EFFECT_COUNT; ++n)
        for (int maskValue : {0, 32768, 65535, -1})
            for (float amount : {1.0f, 0.45f}) {
                // A fresh scene per combination, seeded per effect.
                PainterScene s(29, 21, 29, 21, uint32_t(100 + n));
                s.setEffect(n, s.makeMask(maskValue, uint32_t(n)), amount);
                const auto want = s.reference();
                ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, 1), MP_SUCCESS);
                const int tolerance = isIntegerEffect(n) ? 0 : 1;
                EXPECT_LE(maxDifference(s.result, want), tolerance)
                    << "effect " << n << " mask " << maskValue << " amount " << amount;
                // EffectBlend is excluded because it shows the series image where the mask is 0.
                if (maskValue == 0 && n != MP_SP_EFFECTBLEND) {
                    EXPECT_EQ(s.result, s.source) << "effect " << n << " changed an unpainted pixel";
                }
            }
}

TEST_F(PainterEffects, EveryVariantFormulaMatchesTheReference)
{
    for (int n = 0; n < MP_SP_EFFECT_COUNT; ++n) {
        if (!hasVariant(n))
            continue;
        PainterScene s(25, 19, 25, 19, uint32_t(200 + n));
        s.setEffect(n, s.makeMask(-1, uint32_t(n)), 0.9f);
        // Destination starts from the source, so the driver and both references begin from the
        // same image.
        s.result = s.source;
        spref::Image want = s.result;
        // Reference with variant 1 and, next, with variant 0 over the whole image.
        spref::applyEffect(s.job, n, 1, {0, 0, 25, 19}, want);
        spref::Image standard = s.result;
        spref::applyEffect(s.job, n, 0, {0, 0, 25, 19}, standard);
        // The driver is called directly, bypassing the entry, with variant 1.
        runDriver(s, n, 1);
        EXPECT_LE(maxDifference(s.result, want), isIntegerEffect(n) ? 0 : 1) << "variant of effect " << n;
        // Makes sure the variant is a distinct formula rather than an equal one.
        EXPECT_GT(maxDifference(want, standard), 1) << "the variant of effect " << n << " equals the standard";
    }
}

TEST_F(PainterEffects, KnownValuesAtFullStrength)
{
    struct Case
    {
        int effect;
        uint16_t in[3];
        uint16_t series[3];
        int out[3]; // -1: not checked here
    };
    // Integer mean of three channels; gy = 91000 / 3 = 30333.
    auto grey = [](int r, int g, int b) { return (r + g + b) / 3; };
    const int gy = grey(1000, 30000, 60000);
    // With full mask the weight 16383 falls on the series or effect value and 1 on the input,
    // shifted right by 14: (16383 x 50000 + 1000) >> 14 = 49997.
    const Case cases[] = {
        {MP_SP_ORIGINALBLEND, {1000, 2000, 3000}, {50000, 40000, 30000},
         {(16383 * 50000 + 1000) >> 14, (16383 * 40000 + 2000) >> 14, (16383 * 30000 + 3000) >> 14}},
        {MP_SP_CONTRAST_NEG, {0, 65535, 32767}, {0, 0, 0}, {32765, 32769, 32767}},
        {MP_SP_COLORINTENSITY_NEG, {1000, 30000, 60000}, {0, 0, 0},
         {(1000 + 16383 * gy) >> 14, (30000 + 16383 * gy) >> 14, (60000 + 16383 * gy) >> 14}},
        {MP_SP_EXPOSE, {0, 0, 0}, {0, 0, 0}, {11630, 11630, 11630}},
        {MP_SP_EFFECTBLEND, {1234, 5678, 9999}, {1, 2, 3}, {1234, 5678, 9999}},
        // Red at most half the mean of green and blue stays.
        {MP_SP_REDEYES, {10000, 40000, 40000}, {0, 0, 0}, {10000, 40000, 40000}},
        // Red beyond 1.8333 times the mean becomes the mean (at w = 16383).
        {MP_SP_REDEYES, {60000, 20000, 10000}, {0, 0, 0},
         {(int(0.5f * (20000 * spref::inv + 10000 * spref::inv) * 65535.0f) * 16383 + 60000) >> 14, 20000, 10000}},
    };
    for (const Case& c : cases) {
        // Every one of the 6 pixels gets the same input and series values, and only the first
        // pixel's three channels are checked.
        PainterScene s(3, 2, 3, 2, 11);
        for (size_t p = 0; p < 6; ++p)
            for (int k = 0; k < 3; ++k) {
                s.source[p * 3 + size_t(k)] = c.in[k];
                s.series[p * 3 + size_t(k)] = c.series[k];
            }
        s.setEffect(c.effect, s.makeMask(65535), 1.0f);
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, 1), MP_SUCCESS);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(int(s.result[size_t(k)]), c.out[k]) << "effect " << c.effect << " channel " << k;
    }
}

TEST_F(PainterEffects, EffectBlendShowsTheSeriesImageWhereUnpainted)
{
    PainterScene s(10, 8, 10, 8, 12);
    s.setEffect(MP_SP_EFFECTBLEND, s.makeMask(0), 1.0f);
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, 1), MP_SUCCESS);
    // Mask 0 with EffectBlend must reproduce the series image exactly.
    EXPECT_EQ(s.result, s.series); // (o x 16384) >> 14 = o
}

TEST_F(PainterEffects, RedeyesNeverWritesGreenOrBlue)
{
    PainterScene s(23, 17, 23, 17, 13);
    s.setEffect(MP_SP_REDEYES, s.makeMask(-1), 1.0f);
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, 1), MP_SUCCESS);
    int changed = 0;
    for (size_t p = 0; p < s.result.size(); p += 3) {
        EXPECT_EQ(s.result[p + 1], s.source[p + 1]);
        EXPECT_EQ(s.result[p + 2], s.source[p + 2]);
        // Counts pixels whose red changed, so the test fails if Redeyes did nothing at all.
        changed += s.result[p] != s.source[p];
    }
    EXPECT_GT(changed, 0);
}

// On a flat area the pixel equals its neighbourhood: Beauty's factor lifts it
// a little, its common factor's 0.001 term pulls it down a little more, and
// the plane blur's fixed-point sums read the neighbourhood slightly dark; the
// net change is small and the same over the whole area.
TEST_F(PainterEffects, BeautyChangesAFlatAreaOnlySlightly)
{
    // Flat images at dark, middle and bright levels, fully masked.
    for (int level : {5000, 30000, 60000}) {
        PainterScene s(30, 30, 30, 30, 14);
        for (auto& v : s.source)
            v = uint16_t(level);
        s.setEffect(MP_SP_BEAUTY, s.makeMask(65535), 1.0f);
        const auto want = s.reference();
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, 1), MP_SUCCESS);
        EXPECT_LE(maxDifference(s.result, want), 1);
        for (uint16_t v : s.result) {
            // Each value must move, stay within 3% of the level (900 at 30000) and equal the first
            // pixel's value.
            EXPECT_NE(v, level);
            EXPECT_NEAR(v, level, level * 3 / 100) << level;
            EXPECT_EQ(v, s.result[0]);
        }
    }
}

// Details_Neg after Details sees what Details left: both on equals two calls.
TEST_F(PainterEffects, DetailsNegativeSeesTheImageDetailsLeft)
{
    // Both effects in one call, against Details alone followed by Details_Neg on its output; same
    // seed and mask seeds in all three scenes.
    PainterScene both(41, 33, 41, 33, 15);
    both.setEffect(MP_SP_DETAILS, both.makeMask(-1, 1), 0.9f);
    both.setEffect(MP_SP_DETAILS_NEG, both.makeMask(-1, 2), 0.8f);
    ASSERT_EQ(MP_UI_CalcSPEffects(&both.job, 1), MP_SUCCESS);

    PainterScene first(41, 33, 41, 33, 15);
    first.setEffect(MP_SP_DETAILS, first.makeMask(-1, 1), 0.9f);
    ASSERT_EQ(MP_UI_CalcSPEffects(&first.job, 1), MP_SUCCESS);
    PainterScene second(41, 33, 41, 33, 15);
    // The source vector is replaced, which may move its buffer, so the job's image pointers are
    // bound again before use.
    second.source = first.result;
    second.bindImages();
    second.setEffect(MP_SP_DETAILS_NEG, second.makeMask(-1, 2), 0.8f);
    ASSERT_EQ(MP_UI_CalcSPEffects(&second.job, 1), MP_SUCCESS);
    EXPECT_EQ(both.result, second.result);
    // Shows that Details_Neg changed the image, so the equality above is not trivial.
    EXPECT_NE(both.result, first.result);
}

// A square reads the luminance planes and the blurred source only where this
// call wrote them: its result equals the reference, which computes them over
// the whole image, at the corners and in the middle, as an in-place call too.
TEST_F(PainterEffects, SquareCallsEqualTheWholePlaneReference)
{
    struct Spot
    {
        int x, y, r;
    };
    // Brush spots at the top-left corner, the bottom-right corner of the 61 x 45 image, the middle
    // and near the top-right corner.
    for (Spot spot : {Spot{0, 0, 4}, Spot{60, 44, 5}, Spot{30, 22, 3}, Spot{59, 2, 7}})
        for (bool inPlace : {false, true}) {
            PainterScene s(61, 45, 61, 45, 16);
            for (int n = 0; n < MP_SP_EFFECT_COUNT; ++n)
                s.setEffect(n, s.makeMask(-1, uint32_t(n)), 0.6f);
            s.setBrush(spot.x, spot.y, spot.r);
            // In place: source and result are the same buffer, so the entry reads what it writes.
            if (inPlace) {
                s.source = s.result;
                s.bindImages();
                s.job.resultImage = s.source.data();
            }
            const auto want = s.reference();
            ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, 1), MP_SUCCESS);
            // In place, the answer lies in source, the buffer the job writes to.
            EXPECT_LE(maxDifference(inPlace ? s.source : s.result, want), 1) << spot.x << "," << spot.y;
        }
}

TEST_F(PainterEffects, ThreadCountsAndPrefilledBuffersGiveIdenticalResults)
{
    // One scene run with a given thread count and buffer fill, optionally inside a square only.
    auto run = [](int threads, int fill, bool square) {
        setThreads(threads);
        MP_UI_SetVerbose(0);
        // Static so the captureless allocator lambda can read it.
        static int filler;
        filler = fill;
        // Buffers are dropped so the next call allocates through the filling allocator.
        MP_SPReleaseEffectBuffers();
        MP_SPSetEffectAllocator([](size_t bytes) -> void* {
            void* p = std::malloc(bytes);
            if (p)
                std::memset(p, filler, bytes);
            return p;
        });
        PainterScene s(83, 57, 83, 57, 17);
        for (int n = 0; n < MP_SP_EFFECT_COUNT; ++n)
            s.setEffect(n, s.makeMask(-1, uint32_t(n)), 0.75f);
        if (square)
            s.setBrush(70, 50, 9);
        EXPECT_EQ(MP_UI_CalcSPEffects(&s.job, 1), MP_SUCCESS);
        MP_SPSetEffectAllocator(nullptr);
        return s.result;
    };
    for (bool square : {false, true}) {
        // The single-thread, zero-filled run is the baseline for all others.
        const auto base = run(1, 0, square);
        for (int threads : {3, 16})
            for (int fill : {0, 0xFF})
                EXPECT_EQ(run(threads, fill, square), base) << threads << " " << fill << " " << square;
        // Fill alone, without more threads, must not change the result either.
        EXPECT_EQ(run(1, 0xFF, square), base);
    }
}

TEST_F(PainterEffects, TimingLinesNameEveryStepWhileLogging)
{
    PainterScene s(20, 20, 20, 20, 18);
    s.setEffect(MP_SP_DETAILS, s.makeMask(65535), 1.0f);
    s.setEffect(MP_SP_BLUR, s.makeMask(65535), 1.0f);
    // Verbose logging is turned on only for the first call and off again before the second.
    MP_UI_SetVerbose(1);
    int code = 0;
    const std::string log = quietCall(s.job, 1, &code);
    MP_UI_SetVerbose(0);
    EXPECT_EQ(code, MP_SUCCESS);
    // Each timing line ends with a name and a CR LF pair.
    EXPECT_NE(log.find(" ms - MP_CalcSPEffects_Details \r\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" ms - MP_CalcSPEffects_Blur \r\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" ms - MP_UI_CalcSPEffects Full \r\n"), std::string::npos) << log;
    // With logging off the same call prints nothing.
    EXPECT_EQ(quietCall(s.job, 1, &code), "");
}

// A plane blur that cannot get its temporary skips the effect that needs it
// instead of reading the scratch map's old contents.
TEST_F(PainterEffects, AFailedBlurSkipsItsEffect)
{
    if (!InAFreshProcess())
        return; // this process checked the child, which ran the body
    // Freed large blocks go back to the system, so the blur's next temporary
    // needs fresh address space.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    const int W = 1024, H = 1024;
    PainterScene s(W, H, 64, 64, 19);
    s.setEffect(MP_SP_DETAILS, s.makeMask(65535), 1.0f);
    s.setEffect(MP_SP_CONTRAST, s.makeMask(65535), 1.0f);
    // The first call puts the working buffers in place, so the limited call below needs only the
    // blur temporary.
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, 1), MP_SUCCESS); // working buffers now in place
    // The blur temporary is freed so the next call must allocate it again.
    MP_FreeBlurTemporary();
    spref::Image contrastOnly = s.result;
    {
        PainterScene c(W, H, 64, 64, 19);
        c.setEffect(MP_SP_CONTRAST, c.makeMask(65535), 1.0f);
        contrastOnly = c.reference();
    }
    const FreeHeapTaken taken;
    // A 1 MiB limit, too small for a fresh temporary of the 1024 x 1024 blur.
    AddressSpaceLimit limit(1u << 20);
    if (!limit.active())
        GTEST_SKIP() << AddressSpaceLimit::skipReason();
    const int code = MP_UI_CalcSPEffects(&s.job, 1);
    EXPECT_EQ(code, MP_SUCCESS);
    // Details is skipped entirely, leaving exactly the Contrast-only image.
    EXPECT_EQ(s.result, contrastOnly);
}

// A stop request is reported as such, never as success, and the destination
// outside the square keeps every bit.
TEST_F(PainterEffects, AStopRequestIsReportedAsAborted)
{
    PainterScene s(30, 20, 30, 20, 20);
    s.setEffect(MP_SP_DETAILS, s.makeMask(65535), 1.0f);
    s.setBrush(10, 10, 4);
    const auto before = s.result;
    // The stop request is set before the call and cleared right after so later tests run normally.
    MP_UI_SetAbort(1);
    const int code = MP_UI_CalcSPEffects(&s.job, 1);
    MP_UI_SetAbort(0);
    EXPECT_EQ(code, MP_ABORTED);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            if (x < 6 || x >= 14 || y < 6 || y >= 14) {
                const size_t i = (size_t(y) * 30 + size_t(x)) * 3;
                // 6 bytes: the pixel's three 16-bit channels.
                ASSERT_EQ(std::memcmp(&s.result[i], &before[i], 6), 0);
            }
}
