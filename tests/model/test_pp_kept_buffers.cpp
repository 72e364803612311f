// A full post-processing run keeps the engine's scratch block and its own work
// blocks (the input copy, the mask buffers) for the next run of the same size:
// the second run allocates nothing fresh and gives the same bytes, even when
// the kept blocks hold garbage. Another image size, short memory and idleness
// give the kept blocks back.
#include "ModelFixture.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "tests/engine/AddressSpaceLimit.h"

#include <malloc.h>

#include <cstring>
#include <memory>
#include <vector>

namespace pp_kept_buffers_test {

namespace {
constexpr int kW = 240, kH = 180;

const SPPParameter flatSpline = slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});

// A mask operator (mask buffers), a denoise (the scratch block), a negative
// blended back by the mask, and a blend of the run's input (the input copy).
std::vector<SPPOperator> stackWithEveryWorkBlock()
{
    return {stackEntry("MP_calcPixelMaskLuminance", "Maske Luminanz",
                       {slot(eSLIDER, {0.5f}), slot(eSLIDER, {0.5f}), slot(eSLIDER, {0.5f}), slot(eSLIDER, {0.5f}),
                        slot(eSLIDER, {0.5f}), slot(eSLIDER, {0.5f})}),
            stackEntry("MP_calcPixelDeNoiseLumHD", "Entrauschen Luminanz (HD)",
                       {slot(eSLIDER, {0.4f}), slot(eSLIDER, {0.223f}), flatSpline, slot(eCOMBO, {0.0f, 100.0f}),
                        slot(eGEO, {})}),
            stackEntry("MP_calcPixelNegative", "Negativ", {slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})}),
            stackEntry("MP_calcPixelOriginalBlend", "Originalbild einblenden",
                       {slot(eSLIDER, {0.5f}), flatSpline, slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})})};
}

std::vector<uint16_t> texturedImage(int w, int h)
{
    std::vector<uint16_t> image(size_t(w) * size_t(h) * 3);
    uint32_t state = 12345u;
    for (size_t i = 0; i < image.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        const size_t pixel = i / 3;
        image[i] = uint16_t((pixel % size_t(w)) * 200u + (state >> 22));
    }
    return image;
}

class KeptBuffers : public StackRunTest
{
protected:
    void SetUp() override
    {
        StackRunTest::SetUp();
        const std::vector<SPPOperator> stack = stackWithEveryWorkBlock();
        pp.operators() = QList<SPPOperator>(stack.begin(), stack.end());
    }
    // One full run over the image from its start; the result.
    std::vector<uint16_t> run(const std::vector<uint16_t>& source, int w, int h)
    {
        CPostProcessing::prepareResultBuffer(source.data(), w, h, 0, 0, false);
        pp.Process(w, h, false);
        const uint16_t* result = CPostProcessing::resultBuffer();
        return std::vector<uint16_t>(result, result + size_t(w) * size_t(h) * 3);
    }
    CPostProcessing pp;
};

// Fills every kept block that fits the image with garbage.
void spoilKeptBlocks(int w, int h)
{
    std::vector<std::pair<void*, size_t>> taken;
    for (size_t bytes : {size_t(w) * size_t(h) * 6, size_t(w) * size_t(h) * 2, size_t(w) * size_t(h) * 2}) {
        size_t capacity = 0;
        void* block = MP_TakeBlock(bytes, &capacity);
        ASSERT_NE(block, nullptr);
        std::memset(block, 0xA5, capacity);
        taken.emplace_back(block, capacity);
    }
    for (const auto& [block, capacity] : taken)
        MP_KeepBlock(block, capacity);
    if (MP_buffer_size > 0)
        std::memset(MP_GetBuffer(0), 0x5A, size_t(MP_buffer_size));
}
} // namespace

TEST_F(KeptBuffers, SecondRunOfTheSameStackAllocatesNothingFreshAndGivesTheSameBytes)
{
    const std::vector<uint16_t> source = texturedImage(kW, kH);
    const std::vector<uint16_t> first = run(source, kW, kH);
    ASSERT_NE(first, source) << "the stack changes the picture";
    EXPECT_GT(MP_KeptBytes(), size_t(0)) << "the input copy and the mask buffers are kept";
    EXPECT_GT(MP_buffer_size, 0u) << "the scratch block stays until the next run";

    spoilKeptBlocks(kW, kH);
    const size_t fresh = MP_FreshBlockCount();
    const std::vector<uint16_t> second = run(source, kW, kH);
    EXPECT_EQ(MP_FreshBlockCount(), fresh) << "the second run reused every block";
    EXPECT_EQ(second, first);

    // With everything given back the run allocates afresh and still agrees.
    MP_FreeScratchBuffer();
    EXPECT_EQ(MP_KeptBytes(), size_t(0));
    EXPECT_EQ(run(source, kW, kH), first);
    EXPECT_GT(MP_FreshBlockCount(), fresh);
}

TEST_F(KeptBuffers, AnotherImageSizeGivesTheKeptBlocksBack)
{
    run(texturedImage(kW, kH), kW, kH);
    run(texturedImage(kW, kH), kW, kH);
    ASSERT_GT(MP_KeptBytes(), size_t(0));

    // A smaller image: the kept blocks would fit, but they belong to the old size.
    const size_t fresh = MP_FreshBlockCount();
    run(texturedImage(kW / 2, kH / 2), kW / 2, kH / 2);
    EXPECT_GE(MP_FreshBlockCount(), fresh + 3) << "the input copy and the mask buffers were made anew";
    // The input copy (6 bytes a pixel) and the three mask buffers (10).
    EXPECT_LE(MP_KeptBytes(), size_t(kW / 2) * size_t(kH / 2) * 16) << "only blocks of the new size are kept";
}

TEST_F(KeptBuffers, ShortMemoryAndIdlenessGiveTheKeptBlocksBack)
{
    // Big enough that the allocation below cannot succeed without them.
    constexpr int W = 2000, H = 1500;
    run(texturedImage(W, H), W, H);
    MP_ClearBuffer();
    const size_t kept = MP_KeptBytes();
    ASSERT_GE(kept, size_t(W) * size_t(H) * 10);

    {
        // Freed heap memory would let the allocation succeed without them.
        malloc_trim(0);
        AddressSpaceLimit limit(size_t(8) << 20);
        if (!limit.active())
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        // An allocation anywhere in the program takes the kept memory.
        std::unique_ptr<char[]> elsewhere(new char[kept - (size_t(4) << 20)]);
        // Stored where the compiler must keep it, so the allocation is made.
        static char* volatile seen = nullptr;
        seen = elsewhere.get();
        EXPECT_NE(seen, nullptr);
        EXPECT_EQ(MP_KeptBytes(), size_t(0));
    }

    run(texturedImage(W, H), W, H);
    MP_ClearBuffer();
    ASSERT_GT(MP_KeptBytes(), size_t(0));
    EXPECT_FALSE(MP_GiveBackKeptBlocksIdleFor(60000.0)) << "just used: kept";
    EXPECT_GT(MP_KeptBytes(), size_t(0));
    EXPECT_TRUE(MP_GiveBackKeptBlocksIdleFor(0.0));
    EXPECT_EQ(MP_KeptBytes(), size_t(0));
}

} // namespace pp_kept_buffers_test
