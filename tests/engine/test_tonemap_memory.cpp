// Tone-mapping kernels that cannot get their working memory return -1 and
// leave the destination as it was.
#include "engine/core/MP_Buffers.h"
#include "AddressSpaceLimit.h"
#include "ToneMapTestSupport.h"

#include "engine/catalogue/MP_Dispatcher.h"

namespace tonemap_memory_test {

namespace {
int runLimited(const char* name, const Image16& src, Image16& dst, int w, int h, const MP_Params& p, size_t headroom,
               bool* limited)
{
    MP_FreeScratchBuffer();
    AddressSpaceLimit limit(headroom);
    *limited = limit.active();
    if (!*limited)
        return MP_SUCCESS;
    return MP_CalcKernelByName(name, w, h, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

// Starts the pool's threads before the limit is lowered.
void startPoolThreads()
{
    const Image16 small = randomImage(64, 64, 1);
    Image16 out(small.size());
    ASSERT_EQ(MP_CalcKernelByName("MP_calcPixelRetinex", 64, 64, small.data(), out.data(), 6, 6,
                                  toneMapRecord().get(), -1, 0.0f, 1.0f),
              MP_SUCCESS);
}

bool untouched(const Image16& dst) { return std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }); }
} // namespace

using ToneMapMemory = EngineTest;

TEST_F(ToneMapMemory, FailedAllocationReturnsMinusOneAndWritesNothing)
{
    // Four million pixels: every working buffer needs 8 MB or more.
    constexpr int W = 4, H = 1000000;
    const Image16 src(size_t(W) * H * 3, 30000);
    Image16 dst(src.size(), 7);
    startPoolThreads();
    std::vector<std::string> names = toneMapNames();
    names.insert(names.end(), {"MP_calcPixelRetinex", "MP_calcPixelLumRetinex"});
    for (const std::string& name : names) {
        bool limited = false;
        const int result = runLimited(name.c_str(), src, dst, W, H, *toneMapRecord(), 4u << 20, &limited);
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(result, MP_OUTOFMEMORY) << name;
        EXPECT_TRUE(untouched(dst)) << name;
    }
}

TEST_F(ToneMapMemory, RetinexCoreWithoutItsAccumulatorMixesNothing)
{
    constexpr int W = 4, H = 1000000;
    const Image16 src(size_t(W) * H * 3, 30000);
    Image16 dst(src.size(), 7);
    startPoolThreads();
    // Room for the 24 MB result image, not for the 48 MB accumulator.
    bool limited = false;
    const int result = runLimited("MP_calcPixelRetinex", src, dst, W, H, *toneMapRecord(), 36u << 20, &limited);
    if (!limited)
        GTEST_SKIP() << AddressSpaceLimit::skipReason();
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_TRUE(untouched(dst));
    // With memory back the same call succeeds.
    EXPECT_EQ(MP_CalcKernelByName("MP_calcPixelRetinex", W, H, src.data(), dst.data(), 6, 6, toneMapRecord().get(), -1,
                                  0.0f, 1.0f),
              MP_SUCCESS);
    EXPECT_FALSE(untouched(dst));
}

} // namespace tonemap_memory_test
