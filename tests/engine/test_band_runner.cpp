/*
 * Tests the band runner, which splits a row range into bands and calls a worker once per band with
 * its ystart and yend. The worker countRows tallies, in shared atomic counters, every row it is
 * given and every empty band. This lets the tests prove that single passes, multi-pass runs, task
 * groups and table bands cover each row exactly once. Progress reports are captured by a recorder
 * installed with ProgressSetCurrent and scaled by MP_SetKernelProgress. Abort and band numbering
 * are checked through the same counters.
 */
#include "EngineFixture.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Progress.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace band_runner_test {

namespace {
// The counters are atomics because bands run concurrently on several threads. There is one counter
// per row.
struct Coverage
{
    std::vector<std::atomic<int>> rows;
    std::atomic<int> emptyBands{0};
    std::atomic<int> bands{0};
    explicit Coverage(int h) : rows(size_t(h)) {}
};

void countRows(TaskFuncParams t)
{
    auto* c = static_cast<Coverage*>(t.context);
    c->bands.fetch_add(1);
    if (t.yend <= t.ystart)
        c->emptyBands.fetch_add(1);
    for (int y = t.ystart; y < t.yend; ++y)
        c->rows[size_t(y)].fetch_add(1);
}

// Keeps only the fraction of each report so the tests can compare the sequence.
struct Recorder : IProgressTarget
{
    std::vector<float> fractions;
    void ProgressSendMessage(int, const QString&, int, float fraction) override { fractions.push_back(fraction); }
};
} // namespace

// The heights range from 0 rows up to far more rows than bands, and each is tried with 1 to 64
// threads in both the single-pass and the multi-pass mode.
TEST(BandRunner, EveryRowExactlyOnceAndNoEmptyBand)
{
    const int heights[] = {0, 1, 3, 63, 385, 10000, 199999};
    const int threadCounts[] = {1, 2, 7, 8, 64};
    for (int h : heights)
        for (int t : threadCounts) {
            for (bool passes : {false, true}) {
                Coverage c(h);
                TaskFuncParams task;
                task.context = &c;
                if (passes)
                    EXPECT_EQ(MP_MT_RunPasses(countRows, &task, h, t, false), MP_SUCCESS);
                else
                    MP_MT_RunSinglePass(countRows, &task, h, t);
                EXPECT_EQ(c.emptyBands.load(), 0) << "h " << h << " t " << t;
                for (int y = 0; y < h; ++y)
                    ASSERT_EQ(c.rows[size_t(y)].load(), 1) << "h " << h << " t " << t << " row " << y;
            }
        }
}

// Only bands whose end exceeds the previous end hold rows. Here those are bands 3, 6 and 8, so
// three start.
TEST(BandRunner, SmallHeightSkipsEmptyBands)
{
    // h = 3 with 8 bands: ends 0,0,1,1,1,2,2,3 -> three bands start.
    int ends[8];
    for (int i = 1; i <= 8; ++i)
        ends[i - 1] = MP_MT_BandEnd(0, i, 8, 1, 3);
    EXPECT_EQ(std::vector<int>(ends, ends + 8), (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 3}));
    Coverage c(3);
    TaskFuncParams task;
    task.context = &c;
    MP_MT_RunSinglePass(countRows, &task, 3, 8);
    EXPECT_EQ(c.bands.load(), 3);
}

// 10000 rows at 8 threads take 19 passes, so reporting every eighth pass gives three reports,
// after passes 0, 8 and 16.
TEST(BandRunner, PassesReportProgressEveryEighthPass)
{
    EXPECT_EQ(MP_MT_PassCount(10000, 8), 19);
    EXPECT_EQ(MP_MT_PassCount(100, 8), 1);

    Recorder recorder;
    ProgressSetCurrent(&recorder);
    MP_SetKernelProgress(7, 0.0f, 1.0f);
    Coverage c(10000);
    TaskFuncParams task;
    task.context = &c;
    EXPECT_EQ(MP_MT_RunPasses(countRows, &task, 10000, 8, true), MP_SUCCESS);
    // Detaches the recorder before it goes out of scope.
    ProgressSetCurrent(nullptr);

    // Reports after passes 0, 8 and 16: the end row of each of those passes.
    const std::vector<float> expected = {float(MP_MT_BandEnd(0, 8, 8, 19, 10000)) / 10000.0f,
                                         float(MP_MT_BandEnd(8, 8, 8, 19, 10000)) / 10000.0f,
                                         float(MP_MT_BandEnd(16, 8, 8, 19, 10000)) / 10000.0f};
    ASSERT_EQ(recorder.fractions.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(recorder.fractions[i], expected[i]);
}

// 100 rows make a single pass ending at fraction 1, which offset 0.2 and scale 0.5 turn into 0.7.
// Resetting first makes the stored progress reflect only this run.
TEST(BandRunner, ProgressIsScaledByTheKernelSettings)
{
    Recorder recorder;
    ProgressSetCurrent(&recorder);
    MP_UI_ResetProgress();
    MP_SetKernelProgress(3, 0.2f, 0.5f);
    Coverage c(100);
    TaskFuncParams task;
    task.context = &c;
    MP_MT_RunPasses(countRows, &task, 100, 4, true);
    ProgressSetCurrent(nullptr);
    ASSERT_EQ(recorder.fractions.size(), 1u);
    EXPECT_FLOAT_EQ(recorder.fractions[0], 0.7f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.7f);
}

// With the abort flag set, the pass runner reports MP_ABORTED and no entry point starts a band.
// The flag is cleared before the check so later tests run normally.
TEST(BandRunner, AbortStartsNothing)
{
    MP_UI_SetAbort(1);
    Coverage c(1000);
    TaskFuncParams task;
    task.context = &c;
    EXPECT_EQ(MP_MT_RunPasses(countRows, &task, 1000, 8, false), MP_ABORTED);
    MP_MT_RunSinglePass(countRows, &task, 1000, 8);
    MP_MT_RunTask(countRows, &task);
    MP_MT_WaitAll();
    MP_UI_SetAbort(0);
    EXPECT_EQ(c.bands.load(), 0);
}

// Each of the 64 groups gets its own 10 rows. Indices 64 and -1 are refused without running, so
// the band count stays at 64.
TEST(BandRunner, GroupsRunApartAndRefuseBadIndices)
{
    Coverage c(64 * 10);
    std::vector<TaskFuncParams> tasks(64);
    for (int g = 0; g < 64; ++g) {
        tasks[size_t(g)].context = &c;
        tasks[size_t(g)].ystart = g * 10;
        tasks[size_t(g)].yend = g * 10 + 10;
        EXPECT_TRUE(MP_MT_RunTaskInGroup(countRows, &tasks[size_t(g)], g));
    }
    for (int g = 0; g < 64; ++g)
        MP_MT_WaitGroup(g);
    for (int y = 0; y < 640; ++y)
        ASSERT_EQ(c.rows[size_t(y)].load(), 1);

    TaskFuncParams bad;
    bad.context = &c;
    EXPECT_FALSE(MP_MT_RunTaskInGroup(countRows, &bad, 64));
    EXPECT_FALSE(MP_MT_RunTaskInGroup(countRows, &bad, -1));
    EXPECT_EQ(c.bands.load(), 64);
}

// Queues 1000 one-row tasks without waiting in between, more than 256 at once, and requires every
// row to run once.
TEST(BandRunner, MoreThan256PendingBandsGrowTheGroup)
{
    Coverage c(1000);
    TaskFuncParams task;
    task.context = &c;
    for (int i = 0; i < 1000; ++i) {
        task.ystart = i;
        task.yend = i + 1;
        MP_MT_RunTask(countRows, &task);
    }
    MP_MT_WaitAll();
    for (int y = 0; y < 1000; ++y)
        ASSERT_EQ(c.rows[size_t(y)].load(), 1);
}

// The 65536 table entries are split into one band per thread, but never more than 16 bands.
TEST(BandRunner, TableBandsCoverEveryEntry)
{
    for (int t : {1, 3, 16, 64}) {
        Coverage c(65536);
        TaskFuncParams task;
        task.context = &c;
        MP_MT_RunTableBands(countRows, &task, 65536, t);
        EXPECT_EQ(c.bands.load(), std::min(t, 16));
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(c.rows[size_t(i)].load(), 1);
    }
}

namespace {
// Counts hits per band index, so a repeated or out-of-order band number shows up as a count other
// than 1.
struct BandSlots
{
    std::atomic<int> hits[MP_MAX_THREADS] = {};
    std::atomic<int> badCount{0};
};

// Every call must see a band count of 8, the count requested, even when fewer bands start.
void markSlot(TaskFuncParams t)
{
    auto* s = static_cast<BandSlots*>(t.context);
    s->hits[t.band].fetch_add(1);
    if (t.bandcount != 8)
        s->badCount.fetch_add(1);
}
} // namespace

// Started bands are numbered 0, 1, ... so that each can own a result slot.
TEST(BandRunner, SinglePassNumbersTheStartedBands)
{
    BandSlots counts;
    TaskFuncParams task;
    task.context = &counts;
    // After the run, task.band holds the number of started bands: three for 3 rows.
    MP_MT_RunSinglePass(markSlot, &task, 3, 8); // only three bands are not empty
    EXPECT_EQ(task.band, 3);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(counts.hits[i].load(), i < 3 ? 1 : 0) << i;
    EXPECT_EQ(counts.badCount.load(), 0);
}

} // namespace band_runner_test
