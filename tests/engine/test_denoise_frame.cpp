// The frame of the denoise and sharpen kernels: rounds of row bands that
// cover every row once, the progress cadences of the drivers, uncapped table
// slices, allocation failure and the abort flag.
#include "DenoiseTestSupport.h"

#include "engine/core/MP_BandRunner.h"

#include <mutex>

namespace denoise_frame_test {

namespace {

// Collects the [ystart, yend) range of every band that logBand receives. The mutex lets band calls
// running on several pool threads append to the one vector.
struct BandLog
{
    std::mutex lock;
    std::vector<std::pair<int, int>> bands;
};

// Task function handed to both runners. It takes the BandLog from the context and records the
// band's range, rows for MP_MT_RunPasses and table entries for MP_MT_RunTableBands.
void logBand(TaskFuncParams t)
{
    auto* log = static_cast<BandLog*>(t.context);
    std::lock_guard<std::mutex> g(log->lock);
    log->bands.emplace_back(t.ystart, t.yend);
}

// Runs the named kernel on a seeded random w x h image with progress id 5, start 0.25 and span
// 0.5. It returns what the recorder for id 5 caught, so each report reads 0.25 + 0.5 * (rows done
// / h).
std::vector<float> progressOf(const char* name, int w, int h, const MP_Params& p)
{
    kit::ProgressRecorder rec(5);
    const kit::Image src = kit::random(w, h, 2);
    kit::Image out(src.size());
    EXPECT_EQ(MP_CalcKernelByName(name, w, h, src.data(), out.data(), 6, 6, &p, 5, 0.25f, 0.5f), MP_SUCCESS);
    return rec.fractions;
}

// Average and sharpen take the single-slider operator record; the two sub-step kernels take the
// two-slider sub-step record.
MP_Params recordFor(const char* name)
{
    if (std::string(name) == dn::kAverage || std::string(name) == dn::kSharpen)
        return dn::operatorRecord(0.5f);
    return dn::subRecord(0.5f, 0.5f);
}

// The four kernels this file drives by name, in the order the loops below visit them.
const char* const allKernels[] = {dn::kAverage, dn::kSubAverage, dn::kSharpen, dn::kSubSharpen};

} // namespace

using DenoiseFrame = EngineTest;

// For each combination of job count, height and thread count, the bands of all rounds together
// must cover [0, height) exactly once. Heights 1 and 63 are shorter than one 64-row band.
TEST_F(DenoiseFrame, EveryRowExactlyOnceAndNoEmptyBand)
{
    for (int jobs : {1, 2})
        for (int height : {1, 63, 385, 1000})
            for (int threads : {1, 3, 16}) {
                // Restarting per combination makes every run use a pool of exactly `threads`
                // threads and `jobs` jobs.
                kit::restartEngine(threads, jobs);
                BandLog log;
                TaskFuncParams t;
                t.context = &log;
                ASSERT_EQ(MP_MT_RunPasses(logBand, &t, height, threads, MP_ProgressCadence::Every4th), MP_SUCCESS);
                // One counter per row. Any row left at 0 was skipped, and any row above 1 was run
                // twice.
                std::vector<int> hits(size_t(height), 0);
                for (const auto& [a, b] : log.bands) {
                    // A band with ystart >= yend would mean a task was started with no rows.
                    EXPECT_LT(a, b) << "an empty band was started";
                    for (int y = a; y < b; ++y)
                        ++hits[size_t(y)];
                }
                EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](int n) { return n == 1; }))
                    << "height " << height << ", threads " << threads << ", jobs " << jobs;
            }
}

// With 64-row bands, 385 = 6 x 64 + 1, so there are six bands. The spare row goes to the last
// band, 320..385, which holds 65 rows.
TEST_F(DenoiseFrame, OneThreadAt385RowsRunsSixRoundsAndReportsByCadence)
{
    kit::restartEngine(1);
    BandLog log;
    TaskFuncParams t;
    t.context = &log;
    // Cadence Never is used here because only the band layout is checked.
    MP_MT_RunPasses(logBand, &t, 385, 1, MP_ProgressCadence::Never);
    ASSERT_EQ(log.bands.size(), 6u);
    EXPECT_EQ(log.bands.back(), std::make_pair(320, 385)); // row 384 in the last band of the last round

    // Every 4th round: after rounds 0 and 4, which end at rows 64 and 320.
    const std::vector<float> average = progressOf(dn::kAverage, 8, 385, recordFor(dn::kAverage));
    // Round 5, the last, reports under neither cadence here. Average's every-4th cadence gives
    // exactly two reports.
    ASSERT_EQ(average.size(), 2u);
    EXPECT_FLOAT_EQ(average[0], 0.25f + 0.5f * (64.0f / 385.0f));
    EXPECT_FLOAT_EQ(average[1], 0.25f + 0.5f * (320.0f / 385.0f));
    // Every 8th round: after round 0 only.
    for (const char* name : {dn::kSubAverage, dn::kSharpen, dn::kSubSharpen}) {
        // The other three kernels report every 8th round, so only round 0, which ends at row 64,
        // shows up.
        const std::vector<float> f = progressOf(name, 8, 385, recordFor(name));
        ASSERT_EQ(f.size(), 1u) << name;
        EXPECT_FLOAT_EQ(f[0], 0.25f + 0.5f * (64.0f / 385.0f)) << name;
    }
}

// With 8 threads a round covers 8 x 64 = 512 rows, so 500 rows fit in one round. That round
// reports start + span = 0.25 + 0.5 = 0.75 whatever the cadence.
TEST_F(DenoiseFrame, FewerRowsThanThreadsTimes64ReportOnceAtTheEndForEveryCadence)
{
    // 8 threads: 500 rows are one round.
    for (const char* name : allKernels)
        EXPECT_EQ(progressOf(name, 7, 500, recordFor(name)), std::vector<float>{0.75f}) << name;
    // The same single report must come straight from the runner, with the progress range set by
    // hand instead of by a kernel.
    for (MP_ProgressCadence cadence :
         {MP_ProgressCadence::EveryPass, MP_ProgressCadence::Every4th, MP_ProgressCadence::Every8th}) {
        kit::ProgressRecorder rec(5);
        // Gives the runner its progress id, start and span. This call is needed because no kernel
        // sets them on this path.
        MP_SetKernelProgress(5, 0.25f, 0.5f);
        BandLog log;
        TaskFuncParams t;
        t.context = &log;
        MP_MT_RunPasses(logBand, &t, 500, 8, cadence);
        EXPECT_EQ(rec.fractions, std::vector<float>{0.75f}) << int(cadence);
    }
    // Every round of a tall image reports.
    kit::ProgressRecorder rec(5);
    MP_SetKernelProgress(5, 0.0f, 1.0f);
    BandLog log;
    TaskFuncParams t;
    t.context = &log;
    // 64 x 8 x 5 = 2560 rows make five full 512-row rounds. Under EveryPass each of them reports.
    MP_MT_RunPasses(logBand, &t, 64 * 8 * 5, 8, MP_ProgressCadence::EveryPass);
    EXPECT_EQ(rec.fractions.size(), 5u);
}

// MP_MT_RunTableBands splits a 65536-entry table into exactly `slices` bands. Counts above 16,
// such as 64, are not capped.
TEST_F(DenoiseFrame, TableSlicesBeyondSixteenCoverEveryEntryOnce)
{
    for (int slices : {1, 3, 16, 64}) {
        BandLog log;
        TaskFuncParams t;
        t.context = &log;
        MP_MT_RunTableBands(logBand, &t, 65536, slices, 64);
        // One band per requested slice, with no merging or capping.
        EXPECT_EQ(log.bands.size(), size_t(slices));
        std::vector<int> hits(65536, 0);
        for (const auto& [a, b] : log.bands)
            for (int i = a; i < b; ++i)
                ++hits[size_t(i)];
        EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](int n) { return n == 1; })) << slices;
    }
}

// With 4 MB of headroom every kernel must fail with MP_OUTOFMEMORY. It must then leave both the
// destination and the parameter record exactly as they were.
TEST_F(DenoiseFrame, AllocationFailureReturnsMinusOneAndTouchesNothing)
{
    // Four million pixels: the scratch image needs 24 MB, the luminance plane 8 MB.
    constexpr int W = 4, H = 1000000;
    // 4 x 1000000 pixels x 3 channels of 16 bits = 24 MB of source, every sample 30000.
    const kit::Image src(size_t(W) * H * 3, 30000);
    kit::Image warm(src.size());
    ASSERT_EQ(MP_CalcKernelByName(dn::kSharpen, 64, 64, src.data(), warm.data(), 6, 6, &*std::make_unique<MP_Params>(
                                      dn::operatorRecord(0.5f)), -1, 0.0f, 1.0f),
              MP_SUCCESS); // starts the pool's threads before the limit
    for (const char* name : allKernels) {
        // The destination is filled with 7 so that any write shows up in the check below.
        kit::Image dst(src.size(), 7);
        auto p = std::make_unique<MP_Params>(recordFor(name));
        // Operator kernels keep their area mask in slot 3 and sub-steps in slot 2, the same slots
        // the other tests use.
        dn::leftHalfMask(*p, std::string(name) == dn::kAverage || std::string(name) == dn::kSharpen ? 3 : 2);
        // A byte copy of the record taken before the call. The memcmp below compares it against
        // the record after the failed call.
        const auto before = std::make_unique<MP_Params>(*p);
        bool limited = false;
        const int r = kit::withLimitedMemory(4u << 20, &limited, [&] {
            return MP_CalcKernelByName(name, W, H, src.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        });
        // If the address-space limit could not be installed, no allocation would fail, so the test
        // is skipped instead of failed.
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY) << name;
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << name;
        EXPECT_EQ(std::memcmp(p.get(), before.get(), sizeof(MP_Params)), 0) << name;
    }
    // With memory back a smaller call succeeds.
    kit::Image dst(size_t(64) * 64 * 3);
    // After the limit is lifted, a 64 x 64 call must work again. This shows that the failed calls
    // left nothing behind in the engine.
    EXPECT_EQ(MP_CalcKernelByName(dn::kAverage, 64, 64, src.data(), dst.data(), 6, 6,
                                  &*std::make_unique<MP_Params>(dn::operatorRecord(0.5f)), -1, 0.0f, 1.0f),
              MP_SUCCESS);
}

// With the abort flag raised before the call, each kernel returns MP_ABORTED and the destination
// keeps the 7 it was filled with.
TEST_F(DenoiseFrame, AbortFlagBeforeTheCallLeavesTheDestinationAndSaysSo)
{
    const kit::Image src = kit::random(40, 300, 9);
    for (const char* name : allKernels) {
        const MP_Params p = recordFor(name);
        MP_UI_SetAbort(1);
        int r = 0;
        const kit::Image out = kit::run(name, src, 40, 300, p, false, &r, 7);
        // The flag is cleared right after the call so that the next kernel and later tests are not
        // aborted.
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << name;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; })) << name;
    }
}

// A width or height of 0 must return MP_SUCCESS without reading or writing pixels. That is why
// 30-sample buffers are enough here.
TEST_F(DenoiseFrame, EmptyImagesReturnAtOnce)
{
    const kit::Image src(30, 1);
    for (const char* name : allKernels) {
        const MP_Params p = recordFor(name);
        kit::Image dst(30, 7);
        EXPECT_EQ(MP_CalcKernelByName(name, 0, 5, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_EQ(MP_CalcKernelByName(name, 5, 0, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << name;
    }
}

} // namespace denoise_frame_test
