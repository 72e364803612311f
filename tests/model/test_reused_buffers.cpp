// The full-size buffers a run over many images hands from one image to the
// next: kept only while a run lasts, handed out only where they fit without
// wasting much, the oldest dropped when too many are kept, all freed at the end.
#include "model/ReusedBuffers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
constexpr size_t kMB = size_t(1) << 20;
}

TEST(ReusedBuffers, OutsideARunNothingIsKept)
{
    void* buffer = ReusedBuffers::Take(8 * kMB);
    ASSERT_NE(buffer, nullptr);
    ReusedBuffers::Give(buffer);
    EXPECT_EQ(ReusedBuffers::KeptCount(), 0u);
    ReusedBuffers::Give(nullptr);
}

TEST(ReusedBuffers, ARunHandsABufferToTheNextImageWhereItFits)
{
    const ReusedBuffers::Run run;
    auto* first = static_cast<unsigned char*>(ReusedBuffers::Take(8 * kMB));
    ASSERT_NE(first, nullptr);
    std::memset(first, 7, 8 * kMB);
    ReusedBuffers::Give(first);
    EXPECT_EQ(ReusedBuffers::KeptCount(), 1u);
    struct Case
    {
        size_t bytes;
        bool reused;
    };
    // 8 MB serves 8 MB and a little less, not a larger buffer, nor one that
    // would waste more than a quarter of it, nor the small buffers.
    for (const Case& c : {Case{9 * kMB, false}, Case{5 * kMB, false}, Case{kMB / 2, false}, Case{8 * kMB, true},
                          Case{7 * kMB, true}}) {
        SCOPED_TRACE(c.bytes);
        void* buffer = ReusedBuffers::Take(c.bytes);
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(buffer == first, c.reused);
        std::memset(buffer, 1, c.bytes); // the whole request is usable
        ReusedBuffers::Give(buffer);
    }
}

TEST(ReusedBuffers, TheOldestAreDroppedAndTheEndOfTheRunFreesAll)
{
    {
        const ReusedBuffers::Run run;
        std::vector<void*> buffers;
        for (int i = 0; i < 25; ++i)
            buffers.push_back(ReusedBuffers::Take(2 * kMB));
        for (void* b : buffers)
            ReusedBuffers::Give(b);
        const size_t kept = ReusedBuffers::KeptCount();
        EXPECT_GT(kept, 0u);
        EXPECT_LT(kept, 25u);
        // A run inside the run ends without freeing the outer run's buffers.
        { const ReusedBuffers::Run inner; }
        EXPECT_EQ(ReusedBuffers::KeptCount(), kept);
    }
    EXPECT_EQ(ReusedBuffers::KeptCount(), 0u);
}
