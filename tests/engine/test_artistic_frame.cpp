// The driver frame of the mask, geometry and artistic kernels, driven by the
// test inverter: band plan, progress cadence, blend decision, blend step,
// failures and independence of threads and buffers.
#include "AddressSpaceLimit.h"
#include "ArtFrameTestKernel.h"
#include "KernelRecordBuilder.h"
#include "KernelRunCheck.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"
#include "ProgressRecorder.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

namespace artistic_frame_test {

using mp_artistic::Output;

namespace {
// Fixture for the frame tests. SetUp resets the test kernel's counters and sets the kernel
// progress to step -1 with offset 0 and scale 1. TearDown clears the global band-recording and
// per-pixel switches, the abort flag and the UI progress, so one test's settings never reach the
// next.
class ArtFrame : public PixelEngineTest
{
protected:
    void SetUp() override
    {
        PixelEngineTest::SetUp();
        art_test::resetCounts();
        // Step -1 with offset 0 and scale 1 is the baseline; tests that check reports set their
        // own step id, offset and scale before they run.
        MP_SetKernelProgress(-1, 0.0f, 1.0f);
    }
    void TearDown() override
    {
        // These switches are globals of the test kernel, so a test that sets them and then fails
        // would otherwise leave them on for later tests.
        art_test::recordBands = false;
        art_test::byPixel = false;
        // The abort flag is cleared here too, in case a test stops between setting and clearing
        // it.
        MP_UI_SetAbort(0);
        MP_UI_ResetProgress();
        PixelEngineTest::TearDown();
    }
};

// Per-row visit counters for countRows. They are atomic because bands of one pass run on several
// threads at once and each increments its own rows.
struct RowCount
{
    std::vector<std::atomic<int>> rows;
    std::atomic<int> emptyBands{0};
    explicit RowCount(int h) : rows(size_t(h)) {}
};

// Band callback for MP_MT_RunPasses. A band with yend <= ystart counts as empty; otherwise each
// row in [ystart, yend) is incremented once. A row counted twice or not at all shows as a count
// other than 1.
void countRows(TaskFuncParams t)
{
    auto* c = static_cast<RowCount*>(t.context);
    if (t.yend <= t.ystart)
        c->emptyBands.fetch_add(1);
    for (int y = t.ystart; y < t.yend; ++y)
        c->rows[size_t(y)].fetch_add(1);
}

// Lists the end row of each band l = 1..bands in pass k, clamped to h. Example: k 0, 8 bands, 1
// pass and h 1000 give 125, 250, ..., 1000.
std::vector<int> bandEndsOfPass(int k, int bands, int passes, int h)
{
    std::vector<int> ends;
    for (int l = 1; l <= bands; ++l)
        ends.push_back(std::min(h, MP_MT_BandEnd(k, l, bands, passes, h)));
    return ends;
}

// A record for the inverter: normal mode at 100 %, no masks.
std::unique_ptr<MP_Params> plainRecord()
{
    RecordBuilder b;
    b.combo(0, 0.0f, 100.0f);
    return b.build();
}

// Mode 12 at opacity 80 with two area-mask sets in slot 1. Per the BlendDecision cases, any set
// present in slot 1 sends the driver to the blend worker.
std::unique_ptr<MP_Params> maskedRecord()
{
    RecordBuilder b;
    b.combo(0, 12.0f, 80.0f)
        .maskSet(1, 0, {1.0f, 0.5f, 0.4f, 0.3f, 0.6f, 1.0f, 0.4f, 0.5f})
        .maskSet(1, 1, {2.0f, 0.2f, 0.3f, 0.7f, 0.2f, 0.8f, 0.55f, 0.45f});
    return b.build();
}
} // namespace

// ---- band plan ---------------------------------------------------------------------

TEST_F(ArtFrame, BandPlanOfTheExamples)
{
    // With 8 threads, 1000 rows fit in one pass of MP_MT_BandCount(8) bands of 125 rows each.
    EXPECT_EQ(MP_MT_PassCount(1000, 8), 1);
    EXPECT_EQ(bandEndsOfPass(0, MP_MT_BandCount(8), 1, 1000),
              (std::vector<int>{125, 250, 375, 500, 625, 750, 875, 1000}));

    // With 4 threads the same image takes 3 passes. Their 12 bands split 1000 rows into pieces of
    // 83 or 84 rows, since 1000 / 12 is about 83.3.
    ASSERT_EQ(MP_MT_PassCount(1000, 4), 3);
    // start carries over from band to band and from pass to pass. The bands of all passes must
    // therefore tile 0..1000 in order with no gap or overlap, ending exactly at 1000.
    int start = 0, count = 0;
    for (int k = 0; k < 3; ++k)
        for (int end : bandEndsOfPass(k, MP_MT_BandCount(4), 3, 1000)) {
            EXPECT_TRUE(end - start == 83 || end - start == 84) << start << ".." << end;
            start = end;
            ++count;
        }
    EXPECT_EQ(count, 12);
    EXPECT_EQ(start, 1000);
}

// Covers heights from 0 up to ones that need several passes, with thread counts from 1 to 64. Each
// row must be visited exactly once and no band may be empty, including when h is smaller than the
// thread count.
TEST_F(ArtFrame, EveryRowInExactlyOneBandAndNoEmptyBandStarts)
{
    for (int h : {0, 1, 3, 63, 255, 256, 1000, 4001})
        for (int t : {1, 2, 3, 8, 64}) {
            RowCount c(h);
            TaskFuncParams task;
            task.context = &c;
            // Cadence Never keeps progress reporting out of a test that only checks the band plan.
            EXPECT_EQ(MP_MT_RunPasses(countRows, &task, h, t, MP_ProgressCadence::Never), MP_SUCCESS);
            EXPECT_EQ(c.emptyBands.load(), 0) << "h " << h << " T " << t;
            for (int y = 0; y < h; ++y)
                ASSERT_EQ(c.rows[size_t(y)].load(), 1) << "h " << h << " T " << t << " row " << y;
        }
}

TEST_F(ArtFrame, DriverRunsTheBandsOfThePlan)
{
    // The frame cuts by the engine's thread count: 4 threads, 1000 rows.
    const int w = 3, h = 1000;
    const Image src = noiseRGB48(w, h, 5);
    Image out(src.size());
    const auto p = plainRecord();
    art_test::recordBands = true;
    ASSERT_EQ(art_test::invert(Output::Direct, w, h, src.data(), out.data(), p.get()), 0);
    // Bands are recorded from several threads in any order, so the list is copied and sorted by
    // (start, end) before it is compared with the plan.
    std::vector<std::pair<int, int>> seen = art_test::bands;
    std::sort(seen.begin(), seen.end());
    // 12 bands are expected: 3 passes of 4 bands each, the same plan as BandPlanOfTheExamples for
    // 4 threads.
    ASSERT_EQ(seen.size(), 12u);
    int start = 0;
    for (int k = 0, i = 0; k < 3; ++k)
        for (int end : bandEndsOfPass(k, 4, 3, h)) {
            EXPECT_EQ(seen[size_t(i)], std::make_pair(start, end));
            start = end;
            ++i;
        }
}

// ---- table pass ----------------------------------------------------------------------

namespace {
// Collects what runTablePass does over the 65536 entries of a 16-bit table: one atomic visit
// counter per entry and the end of each band. The ends are pushed under the mutex because several
// threads append at once.
struct TableCount
{
    std::vector<std::atomic<int>> entries = std::vector<std::atomic<int>>(65536);
    std::mutex m;
    std::vector<int> ends;
};

// The band end is recorded inside its own lock scope. The counting loop then runs without the
// lock, since each counter is atomic.
void countEntries(TaskFuncParams t)
{
    auto* c = static_cast<TableCount*>(t.context);
    {
        std::lock_guard<std::mutex> lock(c->m);
        c->ends.push_back(t.yend);
    }
    for (int i = t.ystart; i < t.yend; ++i)
        c->entries[size_t(i)].fetch_add(1);
}
} // namespace

// The table pass cuts 65536 entries into one band per engine thread. With 3 threads the ends are
// 21845, 43690 and 65536 (65536 / 3 is about 21845.3). With 64 threads each band is 1024 entries.
// With 1 thread there is a single band.
TEST_F(ArtFrame, TablePassHasOneBandPerThread)
{
    struct Case
    {
        int threads;
        std::vector<int> someEnds;
        size_t bands;
    };
    const Case cases[] = {{3, {21845, 43690, 65536}, 3}, {64, {1024, 2048, 32768, 65536}, 64}, {1, {65536}, 1}};
    for (const Case& k : cases) {
        // The engine is restarted with each case's thread count, because the table pass cuts by
        // the engine's thread count.
        startEngine(k.threads);
        TableCount c;
        TaskFuncParams task;
        task.context = &c;
        mp_artistic::runTablePass(countEntries, task);
        // The ends are sorted so that binary_search can look up the few expected ends of each
        // case.
        std::sort(c.ends.begin(), c.ends.end());
        EXPECT_EQ(c.ends.size(), k.bands) << k.threads;
        for (int e : k.someEnds)
            EXPECT_TRUE(std::binary_search(c.ends.begin(), c.ends.end(), e)) << k.threads << " " << e;
        // Every entry must be visited exactly once, however the bands were cut.
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(c.entries[size_t(i)].load(), 1) << k.threads << " entry " << i;
    }
}

// ---- progress ------------------------------------------------------------------------

TEST_F(ArtFrame, ProgressFollowsTheCadence)
{
    startEngine(1);
    // One thread and 1280 rows give 20 passes. The at lambda below takes each pass as 64 rows, so
    // pass p ends at row (p + 1) * 64.
    const int w = 4, h = 1280; // P = 20
    ASSERT_EQ(MP_MT_PassCount(h, 1), 20);
    const Image src = rampRGB48(w, h);
    Image out(src.size());
    const auto p = plainRecord();
    const float offset = 0.25f, scale = 0.5f;
    // Runs the inverter once under the given cadence with step 9, offset 0.25 and scale 0.5. It
    // checks that every report carries step 9 and returns the reported fractions in order.
    auto reported = [&](MP_ProgressCadence cadence) {
        ProgressRecorder recorder;
        MP_SetKernelProgress(9, offset, scale);
        EXPECT_EQ(art_test::invert(Output::Scratch, w, h, src.data(), out.data(), p.get(), cadence), 0);
        for (const auto& r : recorder.reports)
            EXPECT_EQ(r.step, 9);
        return recorder.fractions();
    };
    // The expected fraction after pass p, mapped through offset and scale. Example: pass 0 gives
    // 0.25 + 0.5 * 64 / 1280 = 0.275.
    auto at = [&](int pass) { return offset + scale * float((pass + 1) * 64) / float(h); };

    // Every8th reports after passes 0, 8 and 16, whose raw fractions are 64/1280 = 0.05, 576/1280
    // = 0.45 and 1088/1280 = 0.85.
    const std::vector<float> every8 = reported(MP_ProgressCadence::Every8th);
    ASSERT_EQ(every8.size(), 3u);
    const float expected8[] = {0.05f, 0.45f, 0.85f};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(every8[i], offset + scale * expected8[i], 1e-6f);

    // Every4th reports after passes 0, 4, 8, 12 and 16, which gives five reports.
    const std::vector<float> every4 = reported(MP_ProgressCadence::Every4th);
    ASSERT_EQ(every4.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(every4[i], at(int(i) * 4));

    // EveryPass reports once for each of the 20 passes.
    const std::vector<float> every = reported(MP_ProgressCadence::EveryPass);
    ASSERT_EQ(every.size(), 20u);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_FLOAT_EQ(every[i], at(int(i)));

    EXPECT_TRUE(reported(MP_ProgressCadence::Never).empty());
}

// With 4 threads, a height of 255 rows is just under 4 * 64. The only report comes at the end,
// with fraction offset + scale = 0.9.
TEST_F(ArtFrame, ALowImageReportsOnceAtTheEnd)
{
    startEngine(4);
    const int w = 5, h = 4 * 64 - 1;
    const Image src = rampRGB48(w, h);
    Image out(src.size());
    const auto p = plainRecord();
    ProgressRecorder recorder;
    MP_SetKernelProgress(2, 0.3f, 0.6f);
    ASSERT_EQ(art_test::invert(Output::Scratch, w, h, src.data(), out.data(), p.get()), 0);
    ASSERT_EQ(recorder.reports.size(), 1u);
    EXPECT_FLOAT_EQ(recorder.reports[0].fraction, 0.3f + 0.6f);
}

// ---- blend decision ----------------------------------------------------------------------

TEST_F(ArtFrame, BlendDecision)
{
    // mode and opacity go into combo slot 0. sets is the number of area-mask sets actually added,
    // geometryNeeded is what the record claims, and blend tells which worker must run.
    struct Case
    {
        const char* what;
        float mode;
        float opacity;
        int sets;          // area-mask sets in slot 1
        int geometryNeeded; // what the record claims
        bool blend;
    };
    // The decision follows the sets actually present, not the record's geometry_needed claim.
    // Modes below 1, including 0.9 and negative ones, count as normal mode, and any opacity under
    // 100 blends.
    const Case cases[] = {
        {"normal, full, no masks", 0.0f, 100.0f, 0, 0, false},
        {"opacity 99", 0.0f, 99.0f, 0, 0, true},
        {"one area-mask set", 0.0f, 100.0f, 1, 1, true},
        {"a set the record does not announce", 0.0f, 100.0f, 1, 0, true},
        {"an announced set that is not there", 0.0f, 100.0f, 0, 5, false},
        {"mode 0.9", 0.9f, 100.0f, 0, 0, false},
        {"negative mode", -3.0f, 100.0f, 0, 0, false},
        {"mode 1", 1.0f, 100.0f, 0, 0, true},
    };
    const int w = 16, h = 9;
    const Image src = noiseRGB48(w, h, 1);
    for (const Case& k : cases) {
        RecordBuilder b;
        b.combo(0, k.mode, k.opacity);
        for (int s = 0; s < k.sets; ++s)
            b.maskSet(1, s, {});
        // The claim is overwritten after the sets are built, so that it can disagree with the sets
        // actually in the record.
        b.record().geometry_needed = k.geometryNeeded;
        const auto p = b.build();
        Image out(src.size());
        // Counters are reset per case, so the band counts reflect only this case's run.
        art_test::resetCounts();
        ASSERT_EQ(art_test::invert(Output::Scratch, w, h, src.data(), out.data(), p.get()), 0) << k.what;
        // Exactly one kind of worker may run: blend bands when blending is expected, plain bands
        // otherwise.
        EXPECT_EQ(art_test::blendBands.load() > 0, k.blend) << k.what;
        EXPECT_EQ(art_test::plainBands.load() > 0, !k.blend) << k.what;
    }
}

// The plain worker must give the exact 16-bit inverse 65535 - v of every word, with no float
// rounding.
TEST_F(ArtFrame, PlainWorkerInvertsExactly)
{
    const int w = 7, h = 5;
    const Image src = noiseRGB48(w, h, 3);
    Image out(src.size());
    const auto p = plainRecord();
    ASSERT_EQ(art_test::invert(Output::Scratch, w, h, src.data(), out.data(), p.get()), 0);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], 65535 - src[i]);
}

// ---- blend step ---------------------------------------------------------------------------

namespace {
// The blend step on one pixel with a fixed effect colour.
std::array<int, 3> step(const mp_artistic::KernelJobContext& c, const MP_GeometryRow& row, int x,
                        const uint16_t src[3], const float effect[3])
{
    // Runs blendStep on one pixel with a callback that writes the fixed effect colour, and returns
    // the three output words as ints for easy comparison.
    uint16_t dst[3];
    mp_artistic::blendStep(c, row, x, src, dst, [&](float E[3]) {
        E[0] = effect[0];
        E[1] = effect[1];
        E[2] = effect[2];
    });
    return {dst[0], dst[1], dst[2]};
}

// A context with only mode and opacity set; its masks field keeps its default, so no area-mask
// opacity applies.
mp_artistic::KernelJobContext blendContext(int mode, float opacity)
{
    mp_artistic::KernelJobContext c;
    c.mode = mode;
    c.opacity = opacity;
    return c;
}
} // namespace

TEST_F(ArtFrame, BlendStepNormalModeAtFullAndHalfOpacity)
{
    const uint16_t src[3] = {1000, 30000, 65535};
    const float E[3] = {0.3f, 0.77f, 0.001f};
    // In normal mode at opacity 1 each output word is the effect times 65535, truncated toward
    // zero.
    const auto full = step(blendContext(0, 1.0f), MP_GeometryRow{}, 0, src, E);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(full[size_t(i)], int(E[i] * 65535.0f));

    const uint16_t s2[3] = {1000, 30001, 65535};
    const uint16_t e2[3] = {3000, 2, 0};
    const float E2[3] = {float(e2[0]) * MP_INV65535, float(e2[1]) * MP_INV65535, float(e2[2]) * MP_INV65535};
    // An effect read from 16-bit words comes back through the float round trip.
    EXPECT_EQ(step(blendContext(0, 1.0f), MP_GeometryRow{}, 0, s2, E2), (std::array<int, 3>{rt(3000), rt(2), 0}));
    // At opacity 0.5 the result is (S * 0.5 + E * 0.5) * 65535, truncated. It stays within 1 of
    // the integer mean; for example, 30001 and 2 give 15001.
    const auto half = step(blendContext(0, 0.5f), MP_GeometryRow{}, 0, s2, E2);
    for (int i = 0; i < 3; ++i) {
        const float S = float(s2[i]) * MP_INV65535;
        EXPECT_EQ(half[size_t(i)], int((S * 0.5f + E2[i] * 0.5f) * 65535.0f));
        EXPECT_NEAR(half[size_t(i)], (s2[i] + e2[i]) / 2, 1);
    }
}

TEST_F(ArtFrame, BlendStepKeepsSourceWordsWhereNothingShows)
{
    const uint16_t src[3] = {257, 0, 65535};
    const float E[3] = {0.9f, 0.5f, 0.1f};
    // Opacity 0: the effect does not show at all.
    EXPECT_EQ(step(blendContext(0, 0.0f), MP_GeometryRow{}, 0, src, E), (std::array<int, 3>{257, 0, 65535}));
    // A layer mode that gives the source back: 257 stays 257, not 256.
    const float same[3] = {float(257) * MP_INV65535, 0.0f, 1.0f};
    EXPECT_EQ(step(blendContext(0, 1.0f), MP_GeometryRow{}, 0, src, same), (std::array<int, 3>{257, 0, 65535}));

    // Area-mask opacity 0 outside a small additive shape.
    const int w = 64, h = 64;
    RecordBuilder b;
    b.maskSet(1, 0, {1.0f, 0.1f, 0.1f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f});
    ASSERT_EQ(MP_prepareGeometry(w, h, 1, &b.record()), MP_SUCCESS);
    // Mode 5 with the prepared geometry: c.masks takes the number of area-mask sets that
    // MP_prepareGeometry found needed, here 1.
    mp_artistic::KernelJobContext c = blendContext(5, 1.0f);
    c.masks = MP_preparedGeometryNeeded();
    ASSERT_EQ(c.masks, 1);
    const MP_GeometryRow corner = MP_geometryRow(0);
    // Pixel (0, 0) lies outside the shape, so its area-mask opacity is exactly 0.
    ASSERT_EQ(MP_geometryOpacity(0, corner), 0.0f);
    bool effectAsked = false;
    uint16_t dst[3];
    // With opacity 0 blendStep must not call the effect callback at all. It only copies the source
    // words, which keeps 257 from turning into 256.
    mp_artistic::blendStep(c, corner, 0, src, dst, [&](float e[3]) {
        effectAsked = true;
        e[0] = e[1] = e[2] = 0.5f;
    });
    EXPECT_FALSE(effectAsked);
    EXPECT_EQ((std::array<int, 3>{dst[0], dst[1], dst[2]}), (std::array<int, 3>{257, 0, 65535}));
}

TEST_F(ArtFrame, BlendStepMixesByTheAreaMaskOpacity)
{
    // One wide set at half strength covers the centre with opacity 0.5.
    const int w = 64, h = 64;
    RecordBuilder b;
    b.maskSet(1, 0, {1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f});
    ASSERT_EQ(MP_prepareGeometry(w, h, 1, &b.record()), MP_SUCCESS);
    const MP_GeometryRow row = MP_geometryRow(32);
    // The centre pixel (32, 32) gets area-mask opacity 0.5 from the wide set.
    const float a = MP_geometryOpacity(32, row);
    ASSERT_NEAR(a, 0.5f, 1e-6f);

    // Layer opacity 0.6 first mixes S * 0.4 + E * 0.6, and the mask opacity 0.5 then averages that
    // with the source. Example: source 65535 with effect 0 gives 0.4 * 65535 = 26214, and (65535 +
    // 26214) / 2 = 45874.5.
    mp_artistic::KernelJobContext c = blendContext(0, 0.6f);
    c.masks = MP_preparedGeometryNeeded();
    const uint16_t src[3] = {1000, 40000, 65535};
    const float E[3] = {0.9f, 0.1f, 0.0f};
    const auto got = step(c, row, 32, src, E);
    for (int i = 0; i < 3; ++i) {
        const float S = float(src[i]) * MP_INV65535;
        const float blended = S * 0.4f + E[i] * 0.6f;
        const float mean = (S * 65535.0f + blended * 65535.0f) * 0.5f;
        EXPECT_NEAR(got[size_t(i)], mean, 1.0f) << i;
    }
}

// ---- failures ---------------------------------------------------------------------------

TEST_F(ArtFrame, AllocationFailureLeavesTargetAndRecordUntouched)
{
    // Each case names an output form and an image size whose buffer is too big for the headroom.
    // release frees the engine's cached buffer, so that the run has to allocate it again while the
    // limit is active.
    struct Case
    {
        const char* what;
        Output form;
        int width, height;
        size_t headroom;
        void (*release)();
    };
    const Case cases[] = {
        // Blocks above the allocator's largest mmap threshold (32 MB), so that
        // in a process of its own (as ctest runs it) the heap cannot serve them
        // from free space. A 36 MB scratch buffer:
        {"no scratch buffer", Output::Scratch, 3000, 2000, size_t(1) << 20, [] { MP_FreeScratchBuffer(); }},
        // area-mask tables of 45 MB per set for 5.6 million columns:
        {"no mask tables", Output::Direct, 5600000, 1, size_t(1) << 20, [] { MP_freeGeometryTables(); }},
    };
    for (const Case& k : cases) {
        const Image src = noiseRGB48(k.width, k.height, 7);
        Image out(src.size(), 4321);
        const auto p = maskedRecord();
        // A raw byte copy of the record, used to check that a failing run leaves every byte of the
        // record unchanged.
        std::vector<unsigned char> before(sizeof(MP_Params));
        std::memcpy(before.data(), p.get(), sizeof(MP_Params));
        // Start the pool threads before the limit is lowered.
        Image small(size_t(4) * 4 * 3);
        ASSERT_EQ(art_test::invert(Output::Direct, 4, 4, small.data(), small.data(), p.get()), 0);
        // Frees the buffer cached by the small run, so the next run cannot reuse it.
        k.release();
        art_test::resetCounts();
        int r = 0;
        {
            // The address-space limit applies only inside this block and is lifted before the
            // checks below. Where the platform cannot set it, the test is skipped.
            AddressSpaceLimit limit(k.headroom);
            if (!limit.active())
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            r = art_test::invert(k.form, k.width, k.height, src.data(), out.data(), p.get());
        }
        // A failed allocation must return MP_OUTOFMEMORY before any band runs. The target must
        // keep its fill of 4321 and the record must stay byte-identical.
        EXPECT_EQ(r, MP_OUTOFMEMORY) << k.what;
        EXPECT_EQ(art_test::plainBands + art_test::blendBands, 0) << k.what;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 4321; })) << k.what;
        EXPECT_EQ(std::memcmp(before.data(), p.get(), sizeof(MP_Params)), 0) << k.what;
    }
}

// Abort set before the call: both output forms must return MP_ABORTED without running a band,
// writing the target or sending a progress report.
TEST_F(ArtFrame, AbortBeforeTheCallRunsNothing)
{
    const int w = 40, h = 300;
    const Image src = noiseRGB48(w, h, 9);
    for (Output form : {Output::Scratch, Output::Direct}) {
        Image out(src.size(), 77);
        const auto p = maskedRecord();
        ProgressRecorder recorder;
        MP_SetKernelProgress(1, 0.0f, 1.0f);
        art_test::resetCounts();
        MP_UI_SetAbort(1);
        const int r = art_test::invert(form, w, h, src.data(), out.data(), p.get());
        // The flag is cleared right after the call, so the next form and later tests start without
        // an abort.
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED);
        EXPECT_EQ(art_test::plainBands + art_test::blendBands, 0);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 77; }));
        EXPECT_TRUE(recorder.reports.empty());
    }
}

// A zero width, a zero height or both must return 0 in both output forms. The target keeps its
// fill of 55, no report is sent and no band runs.
TEST_F(ArtFrame, EmptyImageReturnsZeroAndWritesNothing)
{
    Image out(30, 55);
    const Image src(30, 1);
    const auto p = maskedRecord();
    ProgressRecorder recorder;
    MP_SetKernelProgress(1, 0.0f, 1.0f);
    // No scratch block cached: a request of 0 bytes would have failed.
    MP_FreeScratchBuffer();
    for (auto [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{0, 0}})
        for (Output form : {Output::Scratch, Output::Direct})
            EXPECT_EQ(art_test::invert(form, w, h, src.data(), out.data(), p.get()), 0);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 55; }));
    EXPECT_TRUE(recorder.reports.empty());
    EXPECT_EQ(art_test::plainBands + art_test::blendBands, 0);
}

// ---- independence of threads and buffers ---------------------------------------------------

TEST_F(ArtFrame, InverterIsIndependentOfThreadsAndBuffers)
{
    // Width 37 and height 1100 are odd sizes that need several passes. Every combination of output
    // form, per-pixel mode and record runs through expectThreadAndPlaceIndependent, which returns
    // the agreed result.
    const int w = 37, h = 1100;
    const Image src = noiseRGB48(w, h, 11);
    for (Output form : {Output::Scratch, Output::Direct})
        for (bool byPixel : {false, true})
            for (bool masked : {false, true}) {
                art_test::byPixel = byPixel;
                const auto p = masked ? maskedRecord() : plainRecord();
                const Image result = expectThreadAndPlaceIndependent(
                    [&](const uint16_t* s, uint16_t* d) { return art_test::invert(form, w, h, s, d, p.get()); },
                    src, p.get());
                ASSERT_FALSE(result.empty());
                // Unmasked runs must still be the exact inverse. A masked run is only required to
                // change the image.
                if (!masked)
                    for (size_t i = 0; i < src.size(); ++i)
                        ASSERT_EQ(result[i], 65535 - src[i]);
                else
                    EXPECT_NE(result, src);
            }
}

} // namespace artistic_frame_test
