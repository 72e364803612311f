// Local contrast without its working memory, with a failed noise pre-pass or
// an abort: an error code, the destination and the record as they were, and
// nothing left allocated.
#include "engine/core/MP_Buffers.h"
#include "AddressSpaceLimit.h"
#include "BlurTestSupport.h"

#include "engine/steps/MP_AreaMasks.h"

#include <malloc.h>

#include <cstring>

namespace local_contrast_failures_test {

namespace {
constexpr int W = 4, H = 1000000; // every plane 8 MB, every image 24 MB

bool untouched(const Image16& dst)
{
    return std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; });
}

// Runs a kernel with the address space limited to `headroom` bytes more than
// in use; false in *limited when the limit cannot be lowered here.
int runLimited(const char* name, const Image16& src, Image16& dst, const MP_Params& p, size_t headroom,
               bool* limited)
{
    // Free memory kept at the top of the heap would serve what the limit
    // should refuse.
    malloc_trim(0);
    AddressSpaceLimit limit(headroom);
    *limited = limit.active();
    if (!*limited)
        return MP_SUCCESS;
    return MP_CalcKernelByName(name, W, H, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}
} // namespace

using LocalContrastFailures = EngineTest;

TEST_F(LocalContrastFailures, MissingBuffersOrAFailedPrePassWriteNothing)
{
    // Large blocks always come from their own mapping (no heap reuse after an
    // earlier free), so each case sees its own allocations fail.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const Image16 src = randomImage(W, H, 4, 1000, 60000);
    Image16 dst(src.size(), 7);
    // Start the pool's threads before the limit is lowered.
    runKernel("MP_calcPixelLocalContrast", randomImage(16, 16, 1), 16, 16, *localContrastRecord(0.01f));
    struct Case
    {
        const char* what;
        const char* kernel;
        size_t headroom;
    } cases[] = {
        {"no mask", "MP_calcPixelLocalContrast", 4u << 20},
        {"no pre-pass image", "MP_calcPixelLocalContrast", 12u << 20},
        {"pre-pass without its plane", "MP_calcPixelLocalContrast", 36u << 20},
        {"Mask operator: no mask", "MP_calcPixelMaskLocalContrast", 4u << 20},
        {"Mask operator: no pre-pass image", "MP_calcPixelMaskLocalContrast", 12u << 20},
        {"Mask operator: pre-pass without its plane", "MP_calcPixelMaskLocalContrast", 36u << 20},
    };
    // The area-mask tables of this size exist before the limit, as after any
    // earlier call at this size.
    ASSERT_EQ(MP_allocGeometryTables(W, H), MP_SUCCESS);
    for (const Case& c : cases) {
        const bool mask = std::strcmp(c.kernel, "MP_calcPixelMaskLocalContrast") == 0;
        auto p = localContrastRecord(0.01f, 0.7f, mask);
        const MP_Params before = *p;
        MP_FreeScratchBuffer();
        const size_t mapped = mallinfo2().hblkhd;
        // Memory another library's threads map for a moment while the limit is
        // set widens it; such a run succeeds and is tried again.
        bool limited = false;
        int r = MP_SUCCESS;
        for (int attempt = 0; attempt < 5 && r == MP_SUCCESS; ++attempt) {
            std::fill(dst.begin(), dst.end(), uint16_t(7));
            r = runLimited(c.kernel, src, dst, *p, c.headroom, &limited);
            if (!limited)
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            MP_FreeScratchBuffer();
        }
        EXPECT_EQ(r, MP_OUTOFMEMORY) << c.what;
        EXPECT_TRUE(untouched(dst)) << c.what;
        EXPECT_EQ(std::memcmp(&before, p.get(), sizeof before), 0) << c.what;
        // Nothing but the engine's scratch block (released above) stays.
        EXPECT_EQ(mallinfo2().hblkhd, mapped) << c.what;
    }
}

TEST_F(LocalContrastFailures, AbortBeforeTheCallLeavesTheDestination)
{
    const int w = 30, h = 20;
    const Image16 src = softStep(w, h);
    for (const char* name : {"MP_calcPixelLocalContrast", "MP_calcPixelMaskLocalContrast"}) {
        auto p = localContrastRecord(0.02f, 0.7f, name[12] == 'M');
        p->p[6][0] = 1.0f; // the Mask operator would show its mask
        Image16 dst(src.size(), 7);
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(name, w, h, src.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << name;
        EXPECT_TRUE(untouched(dst)) << name;
    }
}

} // namespace local_contrast_failures_test
