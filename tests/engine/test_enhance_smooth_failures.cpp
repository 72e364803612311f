// The enhancers and smoothers without their working memory: -1, the
// destination as it was, and nothing left allocated.
#include "engine/core/MP_Buffers.h"
#include "LimitedRun.h"
#include "EnhanceSmoothReference.h"

#include "engine/steps/MP_AreaMasks.h"

#include <malloc.h>

namespace enhance_smooth_failures_test {

namespace {
constexpr int W = 4, H = 1000000; // every plane 8 MB, every image 24 MB
} // namespace

using EnhanceSmoothFailures = EngineTest;

TEST_F(EnhanceSmoothFailures, MissingBuffersWriteNothingAndFreeThePlane)
{
    // Large blocks always come from their own mapping, so each case sees its
    // own allocations fail.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const Image16 src = randomImage(W, H, 4, 1000, 60000);
    Image16 dst(src.size(), 7);
    // One unlimited ImageSmooth run on a small image, so that a first call's own setup happens
    // before any limit.
    runKernel("MP_calcPixelImageSmooth", randomImage(16, 16, 1), 16, 16, *imageSmoothRecord(0.01f));
    struct Case
    {
        const char* what;
        const char* kernel;
        std::unique_ptr<MP_Params> record;
        // Bytes allowed beyond what is in use. 4 MB is less than one 8 MB plane, so the plane
        // fails. 14 MB fits the plane but not the 24 MB scratch image.
        size_t headroom;
    } cases[] = {
        {"Enhance: no plane", "MP_calcPixelEnhance", enhanceRecord(0.01f), 4u << 20},
        {"ColorEnhance: no plane", "MP_calcPixelColorEnhance", colorEnhanceRecord(0.01f), 4u << 20},
        {"ArtworkEnhance: no plane", "MP_calcPixelArtworkEnhance", artworkEnhanceRecord(0.01f), 4u << 20},
        {"ImageSmooth: no plane", "MP_calcPixelImageSmooth", imageSmoothRecord(0.01f), 4u << 20},
        {"ImageSmooth: a plane but no scratch image", "MP_calcPixelImageSmooth", imageSmoothRecord(0.01f), 14u << 20},
        {"ChannelSmooth: no plane", "MP_calcPixelChannelSmooth", channelSmoothRecord(0.01f), 4u << 20},
        {"ChannelSmooth: a plane but no scratch image", "MP_calcPixelChannelSmooth", channelSmoothRecord(0.01f),
         14u << 20},
    };
    // The geometry tables are allocated once for the whole image size, before any limited run.
    ASSERT_EQ(MP_allocGeometryTables(W, H), MP_SUCCESS);
    for (const Case& c : cases) {
        // Scratch is freed and the heap trimmed before the baseline is taken, so hblkhd counts
        // only the mappings that outlive the case.
        MP_FreeScratchBuffer();
        malloc_trim(0);
        const size_t mapped = mallinfo2().hblkhd;
        bool limited = false;
        const int r = runWithHeadroom(c.kernel, W, H, src, dst, *c.record, c.headroom, &limited);
        // If no address-space limit could be applied, the failure could not be forced, so the test
        // is skipped.
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY) << c.what;
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << c.what;
        MP_FreeScratchBuffer();
        // After the scratch buffer is freed, the mapped bytes must be back at the baseline. So the
        // failing kernel released any plane it had mapped.
        EXPECT_EQ(mallinfo2().hblkhd, mapped) << c.what;
    }
}

} // namespace enhance_smooth_failures_test
