// The grain kernels without their working memory: -1, the destination as it
// was, and nothing left allocated.
#include "engine/core/MP_Buffers.h"
#include "LimitedRun.h"
#include "GrainTestSupport.h"
#include "TextureSlotFixture.h"

#include "engine/steps/MP_AreaMasks.h"

#include <malloc.h>

using GrainFailures = EngineTest;

TEST_F(GrainFailures, MissingBuffersWriteNothingAndLeaveNothing)
{
    constexpr int W = 4, H = 1000000; // every plane 8 MB, every image 24 MB
    // With the mmap threshold at 128 KB, every plane-sized buffer gets its own mapping, which the
    // headroom can refuse and which hblkhd counts.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    TestTextureSlot texture(900, 16, 16, 6);
    ASSERT_TRUE(texture.ready());
    const Image16 src = randomImage(W, H, 4, 1000, 60000);
    Image16 dst(src.size(), 7);
    runKernel("MP_calcPixelAddGrain", randomImage(16, 16, 1), 16, 16, *addGrainRecord());
    struct Case
    {
        const char* what;
        const char* kernel;
        std::unique_ptr<MP_Params> record;
        // Margin passed to runWithHeadroom; the cases that name later buffers get more of it.
        size_t headroom;
    } cases[] = {
        {"AddGrain: no noise plane", "MP_calcPixelAddGrain", addGrainRecord(), 4u << 20},
        {"FractalGrain: no noise plane", "MP_calcPixelFractalGrain", fractalGrainRecord(), 4u << 20},
        {"FractalGrain: no resample image", "MP_calcPixelFractalGrain", fractalGrainRecord(), 14u << 20},
        {"FractalGrain: no accumulator", "MP_calcPixelFractalGrain", fractalGrainRecord(), 36u << 20},
        {"FractalHSVGrain: no accumulator", "MP_calcPixelFractalHSVGrain", fractalGrainRecord(), 36u << 20},
        {"AnalogGrain: no layers", "MP_calcPixelAnalogGrain", analogGrainRecord(), 20u << 20},
        {"AnalogHSLGrain: no layers", "MP_calcPixelAnalogHSLGrain", analogGrainRecord(), 20u << 20},
    };
    ASSERT_EQ(MP_allocGeometryTables(W, H), MP_SUCCESS);
    for (const Case& c : cases) {
        MP_FreeScratchBuffer();
        malloc_trim(0);
        // The baseline is taken after freeing scratch and trimming, so only mappings that outlive
        // a run are counted.
        const size_t mapped = mallinfo2().hblkhd;
        bool limited = false;
        const int r = runWithHeadroom(c.kernel, W, H, src, dst, *c.record, c.headroom, &limited);
        // When runWithHeadroom could not apply the limit, no allocation is forced to fail, so the
        // test is skipped.
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY) << c.what;
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << c.what;
        MP_FreeScratchBuffer();
        EXPECT_EQ(mallinfo2().hblkhd, mapped) << c.what;
    }
}
