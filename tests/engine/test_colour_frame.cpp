// The colour kernels' frame: progress cadences of the row passes, the table
// pass bands, the blend decision, the per-pixel blending order and the final
// blend pass.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourFrame.h"
#include "engine/kernels/colour/MP_ColourKernels.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace colour_frame_test {

using namespace mp_colour;

namespace {
// A row worker that does nothing, so that only the frame's progress reports are observed.
void noRows(TaskFuncParams) {}

// A blending worker with the effect e = s^2, through the frame's pixel order.
void squareBlendRows(TaskFuncParams t)
{
    // blendRows gives the worker each source pixel scaled to 0..1 and blends the effect it
    // returns. Squaring makes the effect differ from the source everywhere except 0 and 1.
    blendRows(t, [](const float s[3], float e[3]) {
        for (int i = 0; i < 3; ++i)
            e[i] = s[i] * s[i];
    });
}

// A blending worker whose effect is the pixel itself.
void identityBlendRows(TaskFuncParams t)
{
    // With the effect equal to the source, any change in the output can only come from the frame's
    // blending.
    blendRows(t, [](const float s[3], float e[3]) {
        for (int i = 0; i < 3; ++i)
            e[i] = s[i];
    });
}

// Table bands as started: every entry counted, every band recorded.
std::atomic<int> entryCounts[65536];
std::mutex bandMutex;
std::vector<int> bandEnds;
// A table pass hands each band its entry range as ystart to yend. Each band counts its entries and
// records its end under the mutex.
void countEntries(TaskFuncParams t)
{
    for (int i = t.ystart; i < t.yend; ++i)
        ++entryCounts[i];
    std::lock_guard<std::mutex> lock(bandMutex);
    bandEnds.push_back(t.yend);
}

// A subtractive set far outside the picture: masks are active, and every
// pixel has full area-mask opacity.
ColourRecord& fullMask(ColourRecord& r, int slot)
{
    return r.maskSet(slot, 0, 2, 0.01f, 0.01f, 1.0f, 0.5f, 1.0f, 5.0f, 5.0f);
}

class ColourFrame : public ColourKernelTest
{
};

// The final blend pass of a w x h work image over src by the slots of g.
Image finalBlendPass(const Image& src, const Image& work, int w, int h, const ColourRecord& r, int g)
{
    // dst starts at zero, so samples the pass does not write show up.
    Image dst(src.size(), 0);
    MP_KernelJobContext& c = beginJob(w, h, src.data(), dst.data(), r.get());
    // The context's work field takes a non-const pointer, hence the cast.
    c.work = const_cast<uint16_t*>(work.data());
    EXPECT_EQ(MP_calcEffectBlendSlice(c, r.get(), g), MP_SUCCESS);
    return dst;
}
} // namespace

TEST_F(ColourFrame, RowPassesReportAtTheirCadence)
{
    startEngine(8);
    struct Case
    {
        MP_ProgressCadence cadence;
        std::vector<int> ends; // the rows reached at each report
    };
    // 10000 rows on 8 threads: 19 rounds of 8 bands.
    std::vector<int> everyRound;
    for (int r = 0; r < 19; ++r)
        everyRound.push_back(int(int64_t(r * 8 + 8) * 10000 / 152));
    // Every8th reports after rounds 0, 8 and 16 (72 x 10000 / 152 = 4736, 136 x 10000 / 152 =
    // 8947). Every4th adds rounds 4 and 12, for example 40 x 10000 / 152 = 2631.
    const Case cases[] = {
        {MP_ProgressCadence::Every8th, {526, 4736, 8947}},
        {MP_ProgressCadence::Every4th, {526, 2631, 4736, 6842, 8947}},
        {MP_ProgressCadence::EveryPass, everyRound},
        {MP_ProgressCadence::Never, {}},
    };
    ColourRecord record(1);
    for (const Case& c : cases) {
        // Each report is the offset 0.2 plus the scale 0.5 times the fraction of rows done.
        ProgressLog log(0.2f, 0.5f);
        beginJob(4, 10000, nullptr, nullptr, record.get());
        EXPECT_EQ(runRowPasses(noRows, c.cadence), MP_SUCCESS);
        const std::vector<float> got = log.fractions();
        ASSERT_EQ(got.size(), c.ends.size()) << int(c.cadence);
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_FLOAT_EQ(got[i], float(c.ends[i]) / 10000.0f * 0.5f + 0.2f) << int(c.cadence) << " report " << i;
    }
    EXPECT_EQ(everyRound.back(), 10000);
    {
        ProgressLog log(0.2f, 0.5f);
        beginJob(4, 10000, nullptr, nullptr, record.get());
        // Without a cadence argument the reports match Every8th: 0.2 + 0.5 x 0.0526 = 0.2263, and
        // so on.
        runRowPasses(noRows);
        const std::vector<float> got = log.fractions();
        ASSERT_EQ(got.size(), 3u);
        EXPECT_NEAR(got[0], 0.2263f, 1e-6f);
        EXPECT_NEAR(got[1], 0.4368f, 1e-6f);
        EXPECT_NEAR(got[2], 0.64735f, 1e-6f);
    }
    // Lower than T x 64 rows: one round, one report at scale + offset.
    ProgressLog log(0.2f, 0.5f);
    // 8 x 64 - 1 = 511 rows, so the single report is 0.2 + 0.5 = 0.7.
    beginJob(4, 8 * 64 - 1, nullptr, nullptr, record.get());
    runRowPasses(noRows);
    ASSERT_EQ(log.fractions().size(), 1u);
    EXPECT_FLOAT_EQ(log.fractions()[0], 0.7f);
}

TEST_F(ColourFrame, TablePassBandsCoverEveryEntryOnce)
{
    struct Case
    {
        int threads;
        TableBands bands;
        std::vector<int> ends;
    };
    auto multiples = [](int step) {
        std::vector<int> v;
        for (int e = step; e <= 65536; e += step)
            v.push_back(e);
        return v;
    };
    // UpTo16 caps the bands at 16 of 4096 entries, even on 64 threads, while PerThread gives 64
    // bands of 1024. With 3 threads both give 3 bands: 65536 / 3 = 21845.33 is rounded down, and
    // the last band takes the remainder.
    const Case cases[] = {
        {64, TableBands::UpTo16, multiples(4096)},
        {64, TableBands::PerThread, multiples(1024)},
        {3, TableBands::UpTo16, {21845, 43690, 65536}},
        {3, TableBands::PerThread, {21845, 43690, 65536}},
    };
    ColourRecord record(1);
    for (const Case& c : cases) {
        startEngine(c.threads);
        // The counters and band ends are globals, so they are reset for each case.
        for (auto& n : entryCounts)
            n = 0;
        bandEnds.clear();
        beginJob(1, 1, nullptr, nullptr, record.get());
        runTablePass(countEntries, c.bands);
        std::vector<int> ends = bandEnds;
        // Bands finish in any order, so their ends are sorted before comparing.
        std::sort(ends.begin(), ends.end());
        EXPECT_EQ(ends, c.ends) << c.threads << " threads";
        // Every entry is counted exactly once: none is skipped and none is shared by two bands.
        EXPECT_TRUE(std::all_of(std::begin(entryCounts), std::end(entryCounts), [](const std::atomic<int>& n) {
            return n == 1;
        })) << c.threads << " threads";
    }
}

TEST_F(ColourFrame, BlendDecisionFollowsLayerAndPreparedMasks)
{
    struct Case
    {
        const char* what;
        float mode, opacity;
        bool set;     // an area-mask set in slot 2
        int needed;   // what the record's geometry_needed claims
        bool blend;
    };
    // Only the integer part of the mode counts. A mode other than normal, an opacity below 100 or
    // an active set makes the layer blend, while geometry_needed alone neither turns masks on nor
    // keeps them off.
    const Case cases[] = {
        {"mode 0, 100 %", 0.0f, 100.0f, false, 0, false},
        {"mode 0.9 truncates to normal", 0.9f, 100.0f, false, 0, false},
        {"mode 1", 1.0f, 100.0f, false, 0, true},
        {"opacity 99.9", 0.0f, 99.9f, false, 0, true},
        {"one active set", 0.0f, 100.0f, true, 1, true},
        {"geometry_needed 5 over a cleared slot", 0.0f, 100.0f, false, 5, false},
        {"a set while geometry_needed is 0", 0.0f, 100.0f, true, 0, true},
    };
    for (const Case& c : cases) {
        ColourRecord r(1);
        r.layer(1, c.mode, c.opacity);
        if (c.set)
            r.maskSet(2, 4, 1, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f);
        // geometry_needed is overwritten after the set is written, so a case can contradict the
        // slot's contents.
        r->geometry_needed = c.needed;
        MP_KernelJobContext& ctx = beginJob(40, 30, nullptr, nullptr, r.get());
        ASSERT_EQ(prepareLayer(ctx, 1, r.get()), MP_SUCCESS) << c.what;
        EXPECT_EQ(ctx.blend != 0, c.blend) << c.what;
        EXPECT_EQ(ctx.masks != 0, c.set) << c.what;
    }
}

TEST_F(ColourFrame, MasksInTheSlotActWhateverGeometryNeededSays)
{
    const int w = 64, h = 48;
    const Image src = seededImage(w, h, 5);
    ColourRecord claimed(1);
    claimed.spline(0, {{0, 0}, {0.2f, 0.3f}, {0.4f, 0.55f}, {0.6f, 0.75f}, {0.8f, 0.9f}, {1, 1}})
        .maskSet(2, 0, 1, 0.4f, 0.4f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f);
    // unclaimed keeps the set but says no geometry is needed, and noMasks clears slot 2 entirely.
    ColourRecord unclaimed = claimed;
    unclaimed->geometry_needed = 0;
    ColourRecord noMasks = claimed;
    std::fill(std::begin(noMasks->p[2]), std::end(noMasks->p[2]), 0.0f);
    noMasks->geometry_needed = 0;

    // Row pass of a kernel.
    const Image withMasks = runKernel(MP_calcPixelGradationLagrange, claimed, src, w, h);
    // The set in the slot acts even when geometry_needed is 0, and clearing the slot changes the
    // result.
    EXPECT_TRUE(runKernel(MP_calcPixelGradationLagrange, unclaimed, src, w, h) == withMasks);
    EXPECT_FALSE(runKernel(MP_calcPixelGradationLagrange, noMasks, src, w, h) == withMasks);

    // Final blend pass over a work image.
    const Image work = seededImage(w, h, 6);
    auto finalPass = [&](const ColourRecord& r) { return finalBlendPass(src, work, w, h, r, 2); };
    const Image finalWithMasks = finalPass(claimed);
    EXPECT_TRUE(finalPass(unclaimed) == finalWithMasks);
    // With the slot cleared, the final pass returns the work image unchanged, while the mask makes
    // it differ.
    EXPECT_TRUE(finalPass(noMasks) == work);
    EXPECT_FALSE(finalWithMasks == work);
}

TEST_F(ColourFrame, BlendingOrderMixesClampsAndKeepsMaskedPixels)
{
    const int w = everyValueSide, h = everyValueSide;
    const Image src = everyValueImage();
    auto run = [&](const ColourRecord& r) {
        // 0x5a5a marks any sample the row passes never write.
        Image dst(src.size(), 0x5a5a);
        MP_KernelJobContext& c = beginJob(w, h, src.data(), dst.data(), r.get());
        EXPECT_EQ(prepareLayer(c, 1, r.get()), MP_SUCCESS);
        EXPECT_EQ(runRowPasses(squareBlendRows), MP_SUCCESS);
        return dst;
    };

    // Mode 0 at 50 %: trunc(clamp(.5 s + .5 e) x 65535), e = s^2 != s.
    ColourRecord half(1);
    half.layer(1, 0.0f, 50.0f);
    const Image mixed = run(half);
    size_t wrong = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        const float s = float(src[i]) * MP_INV65535;
        // Where s x s equals s, at 0 and 1, the effect and the source agree, and the mix proves
        // nothing.
        if (s * s == s)
            continue;
        // The expected value is the 50 % mix, clamped and truncated: s = 0.5 gives 0.375 x 65535 =
        // 24575.6, stored as 24575.
        const float o = std::clamp(s * 0.5f + s * s * 0.5f, 0.0f, 1.0f);
        wrong += mixed[i] != uint16_t(int(o * 65535.0f));
    }
    EXPECT_EQ(wrong, 0u);

    // Area-mask opacity 0 gives the source bit for bit; inside, the effect.
    ColourRecord masked(1);
    masked.maskSet(2, 0, 1, 0.3f, 0.3f, 0.8f, 0.5f, 1.0f, 0.5f, 0.5f);
    const Image out = run(masked);
    MP_KernelJobContext& c = beginJob(w, h, src.data(), nullptr, masked.get());
    ASSERT_EQ(prepareLayer(c, 1, masked.get()), MP_SUCCESS);
    size_t outside = 0, inside = 0, outsideKept = 0, insideChanged = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + x) * 3;
            const bool same = std::equal(&out[i], &out[i] + 3, &src[i]);
            // Pixels at opacity 0 or below must keep the source bit for bit. Inside the set most
            // pixels change, though on some the effect may round back to the source.
            if (MP_calcGeometryMethodOpacity(x, y, w, h, 2, masked.get()) <= 0.0f) {
                ++outside;
                outsideKept += same;
            } else {
                ++inside;
                insideChanged += !same;
            }
        }
    // Requiring more than 1000 outside pixels keeps the check from passing with nothing to check.
    EXPECT_GT(outside, 1000u);
    EXPECT_EQ(outsideKept, outside);
    EXPECT_GT(insideChanged, inside / 2);
}

TEST_F(ColourFrame, WhatTheLayerLeavesAloneKeepsItsBits)
{
    // The float round trip loses a unit on 512 of the 65536 values.
    int lossy = 0;
    // rt loses a unit on 512 values, so a blend that sent untouched samples through it could not
    // return them all exactly.
    for (int v = 0; v < 65536; ++v)
        lossy += rt(v) != v;
    EXPECT_EQ(lossy, 512);

    // An effect equal to the pixel, mixed at 50 % and under a soft mask,
    // gives every source sample back.
    const Image src = everyValueImage();
    ColourRecord r(1);
    r.layer(1, 0.0f, 50.0f).maskSet(2, 0, 1, 0.6f, 0.6f, 0.2f, 0.5f, 0.8f, 0.5f, 0.5f);
    Image dst(src.size(), 0x5a5a);
    MP_KernelJobContext& c = beginJob(everyValueSide, everyValueSide, src.data(), dst.data(), r.get());
    ASSERT_EQ(prepareLayer(c, 1, r.get()), MP_SUCCESS);
    // Both the 50 % mix and the soft mask must be active, so that the exact result comes from the
    // blending path.
    ASSERT_TRUE(c.blend && c.masks);
    EXPECT_EQ(runRowPasses(identityBlendRows), MP_SUCCESS);
    EXPECT_TRUE(dst == src);
}

TEST_F(ColourFrame, FullMaskAtNormalModeMatchesThePlainWorker)
{
    const int w = 120, h = 90;
    const Image src = seededImage(w, h, 17);
    ColourRecord plain(1);
    plain.spline(0, {{0, 0}, {0.2f, 0.15f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.85f}, {1, 1}});
    ColourRecord blending = plain;
    // A full mask at normal mode takes the blending path, which may still differ from the plain
    // worker by at most one unit per sample.
    fullMask(blending, 2);
    const Image a = runKernel(MP_calcPixelGradationLagrange, plain, src, w, h);
    const Image b = runKernel(MP_calcPixelGradationLagrange, blending, src, w, h);
    int most = 0;
    for (size_t i = 0; i < a.size(); ++i)
        most = std::max(most, std::abs(int(a[i]) - int(b[i])));
    EXPECT_LE(most, 1);
    // The spline must change the image, or the two runs could agree trivially.
    EXPECT_FALSE(a == src);
}

TEST_F(ColourFrame, FinalBlendPassUsesTheSlotsOfG)
{
    const int w = 80, h = 60;
    const Image src = seededImage(w, h, 21);
    const Image work = seededImage(w, h, 22);
    auto finalPass = [&](const ColourRecord& r, int g) { return finalBlendPass(src, work, w, h, r, g); };

    // Mode 0, 100 % and full mask opacity: the work image bit for bit.
    ColourRecord full(1);
    full.layer(1, 0.0f, 100.0f);
    fullMask(full, 2);
    EXPECT_TRUE(finalPass(full, 2) == work);

    // A set in slot 9 acts for g = 9 (layer slot 8), not for g = 2.
    ColourRecord nine(1);
    nine.layer(1, 0.0f, 100.0f).layer(8, 0.0f, 100.0f).maskSet(9, 0, 1, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f);
    // With g = 2 there is no set in mask slot 2, so the work image comes back unchanged.
    EXPECT_TRUE(finalPass(nine, 2) == work);
    const Image masked = finalPass(nine, 9);
    EXPECT_FALSE(masked == work);
    EXPECT_TRUE(std::equal(masked.begin(), masked.begin() + 3, src.begin())) << "the corner lies outside the set";
}

TEST_F(ColourFrame, AbortBeforeTheCallLeavesTheDestination)
{
    const int w = 50, h = 40;
    const Image src = seededImage(w, h, 1);
    ColourRecord r(1);
    r.spline(0, {{0, 0}, {0.2f, 0.3f}, {0.4f, 0.5f}, {0.6f, 0.7f}, {0.8f, 0.9f}, {1, 1}});
    ColourRecord blending = r;
    blending.layer(1, 3.0f, 60.0f).twoOverlappingMasks(2);
    for (MP_KernelDriver driver : {MP_calcPixelGradationLagrange, MP_calcPixelLogGradationLagrange})
        for (const ColourRecord* rec : {&r, &blending}) {
            // Abort is set before the call and cleared right after it, so it cannot reach later
            // runs.
            MP_UI_SetAbort(1);
            int result = 0;
            const Image out = runKernel(driver, *rec, src, w, h, &result);
            MP_UI_SetAbort(0);
            EXPECT_EQ(result, MP_ABORTED);
            // Every sample must still hold 0x5a5a, for the plain record and the blending record
            // alike.
            EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 0x5a5a; }));
        }
}

TEST_F(ColourFrame, ImagesWithoutPixelsReturnAtOnce)
{
    ColourRecord r(1);
    r.spline(0, {{0, 0}, {0.2f, 0.3f}, {0.4f, 0.5f}, {0.6f, 0.7f}, {0.8f, 0.9f}, {1, 1}}).twoOverlappingMasks(2);
    std::vector<uint16_t> src(300, 1000), dst(300, 7);
    for (MP_KernelDriver driver : {MP_calcPixelGradationLagrange, MP_calcPixelLogGradationLagrange})
        for (auto [w, h] : {std::pair{0, 10}, std::pair{10, 0}, std::pair{0, 0}}) {
            ProgressLog log(0.1f, 0.5f);
            // An image with no pixels returns success without touching dst and without reporting
            // progress.
            EXPECT_EQ(driver(w, h, src.data(), dst.data(), 6, 6, r.get()), MP_SUCCESS);
            EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));
            EXPECT_TRUE(log.fractions().empty());
        }
}

} // namespace colour_frame_test
