/*
 * Checks the engine's process-wide state after MP_UI_Init: its defaults and start log lines,
 * setters that clamp to ranges, calc-mode fallback driven by per-mode memory limits, progress that
 * only rises, and the grow-only scratch buffer. It also covers the mask buffers, image-size
 * halving, the global and sixteen indexed linear congruential generators, interface colours,
 * look-up tables and pictures, texture release on a second init and on release, and memory, disk
 * and timer reports. Most tests use the EngineTest fixture, whose initLog is searched for start
 * lines. The threads test calls MP_UI_Init and MP_UI_Release itself for each case. Because the
 * state is shared, tests that switch video processing on switch it off and clear the scratch
 * buffer before returning.
 */
#include "EngineFixture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/steps/MP_ColorModuleTables.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_RandomStep.h"
#include "engine/core/MP_SharedSettings.h"
#include "engine/core/MP_Tables.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/pixels/MP_ZoomTable.h"
#include "engine/kernels/align/MP_AlignParams.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using State = EngineTest;

// These are the values left by the fixture's init; the three luminance weights sum to exactly 1.0.
TEST_F(State, InitSetsDefaultsAndLogsTheStartLines)
{
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 4.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetLoopstepMultiplier(), 0.65f);
    EXPECT_FLOAT_EQ(MP_UI_GetUnitKernelMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f);
    EXPECT_FLOAT_EQ(MP_UI_GetVideoFPS(), 30.0f);
    EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 250);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    EXPECT_EQ(MP_UI_GetVideoResolutionModulo(), 2);
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
    EXPECT_EQ(MP_UI_GetMarkerSize(), 4);
    EXPECT_EQ(MP_UI_GetHandleSize(), 4u);
    EXPECT_EQ(MP_UI_GetScreenWidth(), 1920);
    EXPECT_EQ(MP_UI_GetScreenHeight(), 1080);
    EXPECT_EQ(MP_UI_GetOptionBits(), 0);
    EXPECT_EQ(MP_DetailAlignSmoothDisplacement, 1);

    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3333f);
    EXPECT_FLOAT_EQ(g, 0.3334f);
    EXPECT_FLOAT_EQ(b, 0.3333f);

    EXPECT_EQ(MP_StencilSearch.iRings, 5);
    EXPECT_FLOAT_EQ(MP_StencilSearch.fInner, 0.75f);
    EXPECT_FLOAT_EQ(MP_StencilSearch.fOuter, 1.0f);
    EXPECT_FLOAT_EQ(MP_StencilSearch.fDensity, 0.25f);
    EXPECT_EQ(MP_ShakeReductionConstants.size, 50);
    EXPECT_EQ(MP_ShakeReductionConstants.divisor, 93);
    EXPECT_EQ(MP_align_scroll_nochange_y, 30); // quality 1

    // Each log line is matched including its ending, either " \r\n" or "\r\n" as shown.
    EXPECT_NE(initLog.find("MP_UI_SetProgressBarUpdateDelayTime(250) \r\n"), std::string::npos);
    EXPECT_NE(initLog.find("MP_UI_SetVideoResolutionModulo(2) \r\n"), std::string::npos);
    EXPECT_NE(initLog.find("MP_UI_SetAlignMTBSize: 4\r\n"), std::string::npos);
    EXPECT_NE(initLog.find("Align Quality: 1\r\n"), std::string::npos);
    EXPECT_NE(initLog.find("MP_UI_CalcZoomTable: 1\r\n"), std::string::npos);
}

TEST(StateThreads, IdealThreadCountIsClampedTo1And64)
{
    // Requests below 1 (0 and -5) become 1, requests above 64 become 64, and values in range pass
    // through.
    struct Case { int ideal; int expected; } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {12, 12}, {64, 64}, {200, 64}};
    for (const Case& c : cases) {
        ::testing::internal::CaptureStdout();
        MP_UI_Init("", c.ideal, 800, 600);
        MP_UI_Release();
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(MP_UI_GetThreadCount(), c.expected) << "ideal " << c.ideal;
    }
}

TEST_F(State, SettersClampToTheirRanges)
{
    // Ranges shown: gamma 0.01..9.99, compression level 0..5, preview scaling at most 1, TM3d
    // value at least 0, and fusion level at most 31.
    MP_UI_SetGamma(0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 0.01f);
    MP_UI_SetGamma(12.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 9.99f);
    MP_UI_SetCompressionLevel(-3);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 0);
    MP_UI_SetCompressionLevel(9);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 5);
    MP_UI_SetPreviewScalingFactor(1.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
    MP_UI_SetTM3dValue(-4);
    EXPECT_EQ(MP_UI_GetTM3dValue(), 0);
    MP_UI_SetFusionLevel(40.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetFusionLevel(), 31.0f);

    ::testing::internal::CaptureStdout();
    // A delay of 0 is replaced by 250, and the setter prints the value it stores, not the one
    // requested.
    MP_UI_SetProgressBarUpdateDelayTime(0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "MP_UI_SetProgressBarUpdateDelayTime(250) \r\n");
    EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 250);

    // For input 1.0 the setter returns 0.7 and stores a multiplier of 1.0 and an exponent of 0.3.
    const float e = MP_UI_SetTMEdgeProtect(1.0f);
    EXPECT_FLOAT_EQ(e, 0.7f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExp(), 0.3f);
}

TEST_F(State, CalcModeFallsBackToModesWithMemory)
{
    // Asking for a mode whose memory limit is 0 falls back to OpenCL CPU when that mode has
    // memory, and to CPU otherwise. The OpenCL CPU mode also falls back to CPU when its own limit
    // is 0.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1073741824.0);
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);

    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);

    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 2.0e9);
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_GPU);
    // Out-of-range values 0 and 7 leave the current mode unchanged.
    MP_UI_SetCalcMode(0);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_GPU);
    MP_UI_SetCalcMode(7);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_GPU);

    // The maximum picture size is the allocation limit divided by 12 and then by one million,
    // about 166.67 for 2e9.
    EXPECT_DOUBLE_EQ(MP_UI_GetMaxPictureSize(MP_CALCMODE_OPENCL_GPU), 2.0e9 / 12.0 / 1000000.0);
}

TEST_F(State, ProgressNeverGoesDownUntilReset)
{
    // SetProgress returns the stored value. A lower value leaves it unchanged, values above 1 are
    // clamped to 1, and only ResetProgress brings it back to 0.
    MP_UI_ResetProgress();
    MP_UI_SetProgress(0.5f);
    EXPECT_FLOAT_EQ(MP_UI_SetProgress(0.3f), 0.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.5f);
    MP_UI_SetProgress(1.7f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);
    MP_UI_ResetProgress();
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.0f);
}

TEST_F(State, ScratchBufferGrowsOnlyAndRecoversFromAFailedRequest)
{
    // A zero request with no buffer gives null. Later smaller or zero requests return the same
    // block, and MP_buffer_size keeps the largest size, 100.
    EXPECT_EQ(MP_GetBuffer(0), nullptr);
    void* a = MP_GetBuffer(100);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(MP_GetBuffer(50), a);
    EXPECT_EQ(MP_GetBuffer(0), a);
    EXPECT_EQ(MP_buffer_size, 100u);

    // A request no allocator can meet fails and keeps no size behind.
    EXPECT_EQ(MP_GetBuffer(uint64_t(1) << 62), nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);
    EXPECT_NE(MP_GetBuffer(64), nullptr);

    MP_UI_SetVideoProcessing(1);
    MP_ClearBuffer();
    EXPECT_EQ(MP_buffer_size, 64u); // video frames keep it
    MP_UI_SetVideoProcessing(0);
    // With video processing off, ClearBuffer frees the buffer and the size returns to 0.
    MP_ClearBuffer();
    EXPECT_EQ(MP_buffer_size, 0u);
}

TEST_F(State, MaskBuffersAreAllOrNothingAndStartOpen)
{
    // Allocating 7 x 5 gives 35 mask words, each starting at 0xFFFF.
    MP_UI_AllocMaskBuffers(7, 5);
    ASSERT_NE(MP_UI_GetMaskBuffer(), nullptr);
    ASSERT_NE(MP_UI_GetMaskWorkBuffer(), nullptr);
    ASSERT_NE(MP_UI_GetMaskOriginalImage(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 7);
    EXPECT_EQ(MP_UI_GetMaskBufferHeight(), 5);
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(MP_UI_GetMaskBuffer()[i], 0xFFFF);

    // Same size: buffers and contents stay.
    uint16_t* mask = MP_UI_GetMaskBuffer();
    mask[3] = 17;
    MP_UI_AllocMaskBuffers(7, 5);
    EXPECT_EQ(MP_UI_GetMaskBuffer()[3], 17);

    MP_UI_FreeMaskBuffers();
    EXPECT_EQ(MP_UI_GetMaskBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 0);
    EXPECT_EQ(MP_UI_GetMaskBufferHeight(), 0);

    // A size no allocator can meet leaves all three null.
    MP_UI_AllocMaskBuffers(2000000000, 2000000000);
    EXPECT_EQ(MP_UI_GetMaskOriginalImage(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 0);
}

TEST_F(State, LimitImageSizeHalvesOversizedImages)
{
    int w = 0, h = 0;
    // 40000 x 20000 is halved once to 20000 x 10000, and the divisor becomes 2.
    MP_UI_LimitImageSize(40000, 20000, &w, &h);
    EXPECT_EQ(w, 20000);
    EXPECT_EQ(h, 10000);
    EXPECT_EQ(MP_UI_GetImageDivisor(), 2);

    // Small images leave the divisor as it was.
    MP_UI_LimitImageSize(100, 100, &w, &h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(MP_UI_GetImageDivisor(), 2);

    // 30000 x 30000 is also halved once to 15000 with divisor 2, while 4000 x 3000 sets the
    // divisor back to 1.
    MP_UI_LimitImageSize(30000, 30000, &w, &h);
    EXPECT_EQ(w, 15000);
    EXPECT_EQ(h, 15000);
    EXPECT_EQ(MP_UI_GetImageDivisor(), 2);
    MP_UI_LimitImageSize(4000, 3000, &w, &h);
    EXPECT_EQ(MP_UI_GetImageDivisor(), 1);
}

TEST_F(State, SixteenIndexedGeneratorsKeepTheirOwnStates)
{
    for (int i = 0; i < 16; ++i)
        MP_SetRandomSeedAt(i, uint32_t(i + 1));
    // Seeding 8..15 leaves 0..7 alone: each index draws from its own seed.
    for (int i = 0; i < 16; ++i) {
        // The first draw of seed s is bits 16..30 of s*214013 + 2531011. For s = 1 that state is
        // 2745024, and 2745024 >> 16 = 41.
        uint32_t s = uint32_t(i + 1) * 214013u + 2531011u;
        EXPECT_EQ(MP_RandomAt(i), (int32_t(s) >> 16) & 0x7FFF) << i;
    }
    // 21 modulo 16 is 5, so this call reseeds generator 5 with 1, and its next draw is 41.
    MP_SetRandomSeedAt(16 + 5, 1);
    EXPECT_EQ(MP_RandomAt(5), 41) << "the index is taken modulo 16";
}

TEST_F(State, RandomGeneratorsFollowTheLinearCongruence)
{
    MP_SetRandomSeed(1);
    EXPECT_EQ(MP_Random(), 41);
    MP_SetRandomSeedAt(3, 1);
    EXPECT_EQ(MP_RandomAt(3), 41);
    for (int i = 0; i < 1000; ++i) {
        const int v = MP_Random();
        // Every draw must lie in 0..32767, the 15 bits kept by the mask.
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
    MP_SetRandomSeed(1);
    MP_ReseedRandom(); // the state becomes 41
    const int afterReseed = MP_Random();
    MP_SetRandomSeed(41);
    EXPECT_EQ(afterReseed, MP_Random());
}

TEST_F(State, AdvanceRandomKeepsTheOutputAsTheNewSeed)
{
    // seed 1 -> 41; seed 41 -> (41 * 214013 + 2531011) >> 16 & 0x7fff = 172.
    struct Case
    {
        uint32_t seed;
        int steps;
        uint32_t expectedSeed;
    };
    // Seed 0 gives 2531011 >> 16 = 38, so one advance from 0 must leave the generator as if seeded
    // with 38.
    for (const Case& c : {Case{1, 1, 41}, Case{1, 2, 172}, Case{0, 1, 38}}) {
        MP_SetRandomSeed(c.seed);
        for (int i = 0; i < c.steps; ++i)
            MP_AdvanceRandom();
        const int next = MP_Random();
        MP_SetRandomSeed(c.expectedSeed);
        EXPECT_EQ(next, MP_Random()) << c.seed << " after " << c.steps;
    }
}

TEST_F(State, InterfaceColours)
{
    // With accent 0xAFAFAF, index 0 returns 0x575757, index 1 the accent itself, and indexes 2 and
    // 3 white.
    MP_UI_SetAccentColor(0xAFAFAF);
    EXPECT_EQ(MP_UI_GetAccentColor(2), 0xFFFFFF);
    EXPECT_EQ(MP_UI_GetAccentColor(0), 0x575757);
    EXPECT_EQ(MP_UI_GetAccentColor(1), 0xAFAFAF);
    EXPECT_EQ(MP_UI_GetAccentColor(3), 0xFFFFFF);

    MP_UI_SetBackgroundColor(0x2E2E2E);
    // (30 * 0x2E + 70 * channel) / 100 per channel.
    EXPECT_EQ(MP_UI_GetHighlightColor(), ((30 * 46 + 70 * 255) / 100 << 16) | ((30 * 46 + 70 * 133) / 100 << 8) |
                                             ((30 * 46 + 70 * 40) / 100));
    // At scale 100, each channel of background 0x2E2E2E becomes (46 + 60) * 50 / 100 = 53. Scales
    // below the range clamp to black and scales above it clamp to white.
    const int t = (46 + 60) * 50 / 100;
    EXPECT_EQ(MP_UI_GetBackgroundColorScaled(100), (t << 16) | (t << 8) | t);
    EXPECT_EQ(MP_UI_GetBackgroundColorScaled(-5), 0);
    EXPECT_EQ(MP_UI_GetBackgroundColorScaled(5000), 0xFFFFFF);
}

TEST_F(State, VideoTimeDividesByAtLeastAThousandth)
{
    // At 0 fps the divisor is raised to 0.001, so 90 frames give 90000; at 30 fps they give 3.0.
    MP_UI_SetVideoFrameIndex(90);
    MP_UI_SetVideoFPS(0.0f);
    EXPECT_NEAR(MP_UI_GetVideoTime(), 90000.0f, 0.5f);
    MP_UI_SetVideoFPS(30.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetVideoTime(), 3.0f);
}

TEST_F(State, LookUpTablesAndPictures)
{
    // ExpTable runs from 1 at index 0 to exp(-1) at 65535, and Log2Table has a floor of 0.001 at
    // index 0.
    EXPECT_FLOAT_EQ(MP_ExpTable[0], 1.0f);
    EXPECT_FLOAT_EQ(MP_ExpTable[65535], float(std::exp(-1.0)));
    EXPECT_FLOAT_EQ(MP_SqrtTable[65535], 1.0f);
    EXPECT_FLOAT_EQ(MP_FourthRootTable[16384], float(std::sqrt(std::sqrt(double(16384.0f / 65535.0f)))));
    EXPECT_FLOAT_EQ(MP_Log2Table[0], 0.001f);
    EXPECT_FLOAT_EQ(MP_Log2Table[65535], 1.0f);
    // SignedClampTable is indexed at 65536 + v and returns v clamped to ±32767. For example, v =
    // -100 gives -100, v = 40000 gives 32767, and index 0 gives -32767.
    EXPECT_EQ(MP_SignedClampTable[0], -32767);
    EXPECT_EQ(MP_SignedClampTable[65536], 0);
    EXPECT_EQ(MP_SignedClampTable[65536 + 40000], 32767);
    EXPECT_EQ(MP_SignedClampTable[65536 - 100], -100);

    EXPECT_EQ(MP_ColorDirectionTable[0], 0);
    // Pure red cell: full red, nothing else.
    EXPECT_EQ(MP_ColorDirectionTable[31 * 1024], int(255.0f * (31.0f / 32.0f) / (31.0f / 32.0f + 0.001f)) << 16);

    EXPECT_EQ(MP_ZoomTable[0], 0);
    EXPECT_EQ(MP_ZoomTable[255], 16384);

    // The colour wheel is white in the middle and black in the corners.
    const uint16_t* centre = MP_ColorWheelPicture + (40 * 80 + 40) * 3;
    EXPECT_EQ(centre[0], 65535);
    EXPECT_EQ(centre[1], 65535);
    EXPECT_EQ(centre[2], 65535);
    EXPECT_EQ(MP_ColorWheelPicture[0], 0);

    // The colour-module table holds the HSV triple of each cube cell.
    const uint16_t* red = MP_CM_HSVTable + (127 * 128 * 128) * 3;
    EXPECT_EQ(red[0], 0);
    EXPECT_EQ(red[1], 65535);
    EXPECT_EQ(red[2], 65535);
    const uint16_t* blue = MP_CM_HSVTable + 127 * 3;
    EXPECT_NEAR(blue[0], 43690, 1);
}

TEST_F(State, SecondInitFreesTheTexturesItClearsAndReleaseFreesAll)
{
    MP_UI_AllocTexture(5, 4, 4, 6, 9);
    ASSERT_NE(MP_UI_GetTextureData(5), nullptr);
    MP_UI_SetTextureNeeded(5, 1);
    ::testing::internal::CaptureStdout();
    // A second init must free slot 5's data, reset its width to -1 and clear its needed flag.
    MP_UI_Init("", 4, 800, 600);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_UI_GetTextureData(5), nullptr);
    EXPECT_EQ(MP_UI_GetTextureWidth(5), -1);
    EXPECT_EQ(MP_UI_GetTextureNeeded(5), 0);

    MP_UI_AllocTexture(6, 2, 2, 3, 1);
    ::testing::internal::CaptureStdout();
    // Release must free the texture left in slot 6 and log the release of the create-mask buffer.
    // That buffer's width becomes 0 and its height -1.
    MP_UI_Release();
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_UI_GetTextureData(6), nullptr);
    EXPECT_NE(log.find("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n"), std::string::npos);
    EXPECT_EQ(MP_UI_GetCreateMaskBufferWidth(), 0);
    EXPECT_EQ(MP_UI_GetCreateMaskBufferHeight(), -1);
}

// While video processing is on, Release keeps the 256-byte scratch buffer; the test then turns
// video off and clears the buffer so later tests start empty.
TEST_F(State, ReleaseKeepsTheScratchBufferWhileAVideoRuns)
{
    ASSERT_NE(MP_GetBuffer(256), nullptr);
    MP_UI_SetVideoProcessing(1);
    ::testing::internal::CaptureStdout();
    MP_UI_Release();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_buffer_size, 256u);
    MP_UI_SetVideoProcessing(0);
    MP_ClearBuffer();
}

TEST(ImageBufferCount, CountsAgainstAvailableMemory)
{
    // One unit is a 1000 x 1000 image at 3 bytes per pixel. The cases show that two images need at
    // least 2*unit + 65536 available, and one byte less gives 1. The count never drops below 1 and
    // is capped at 64.
    const uint64_t unit = 1000ull * 1000 * 3;
    struct Case { uint64_t available; int expected; } cases[] = {
        {0, 1},
        {2 * unit + 65535, 1},
        {2 * unit + 65536, 2},
        {10 * unit + 65536 + 5, 10},
        {1000 * unit, 64},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_CalcImageBufferCountFor(c.available, 1000, 1000, 3), c.expected) << c.available;
    EXPECT_GE(MP_UI_CalcImageBufferCount(100, 100, 3), 1);
    EXPECT_LE(MP_UI_CalcImageBufferCount(100, 100, 3), 64);
}

TEST(MemoryAndDisk, StatusIsReportedInTheEnginesUnits)
{
    float total = 0.0f, available = 0.0f;
    MP_UI_GetMemoryStatus(&total, &available);
    EXPECT_GT(total, 0.0f);
    EXPECT_GE(available, 1024.0f);
    // Null output pointers are accepted.
    MP_UI_GetMemoryStatus(nullptr, nullptr);

    double totalGB = 0.0, freeGB = 0.0;
    MP_UI_GetDiskSpace("/", &totalGB, &freeGB);
    EXPECT_GT(totalGB, 0.0);
    EXPECT_GE(freeGB, 0.0);
    EXPECT_LE(freeGB, totalGB);
    // An empty path reports -1 for both totals.
    MP_UI_GetDiskSpace("", &totalGB, &freeGB);
    EXPECT_EQ(totalGB, -1.0);
    EXPECT_EQ(freeGB, -1.0);
}

TEST(Stopwatch, MeasuresElapsedMilliseconds)
{
    MP_TimerStart();
    const double stamp = MP_GetTimeStamp();
    // Writing each result to a volatile sink keeps the loop from being removed, so some time
    // passes between the stamp and the checks.
    volatile double sink = 0.0;
    for (int i = 0; i < 100000; ++i)
        sink = sink + std::sqrt(double(i));
    EXPECT_GE(MP_TimerElapsedMs(), 0.0);
    EXPECT_GE(MP_GetElapsedMs(stamp), 0.0);
    EXPECT_LT(MP_GetElapsedMs(stamp), 60000.0);
}
