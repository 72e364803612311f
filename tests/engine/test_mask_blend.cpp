/*
 * Checks the blend that mixes a result RGB48 buffer with a saved input by a 16-bit mask plane and
 * writes the mix back into the result. One test traces exact values for each mask level; the other
 * checks that missing buffers or a zero width leave the result untouched.
 */
#include "engine/kernels/mask/MP_MaskBlend.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MaskBlend, MixesResultWithSavedInputByTheMask)
{
    struct Case
    {
        uint16_t mask;
        uint16_t saved;
        uint16_t result;
        uint16_t expected;
    };
    // The trailing comments show each channel is (saved × (16384 − m) + result × m) >> 14, with m
    // the mask on a 14-bit scale; 0xFFFF must still keep the result verbatim, though 0xFFFE
    // already gives the top weight 16383.
    const Case cases[] = {
        {0, 1000, 50000, 1000},          // closed: the input comes back exactly
        {0xFFFF, 1000, 50001, 50001},    // open: the result stays verbatim
        {0x8000, 0, 40000, 20000},       // half: m = 8192
        {0xFFFE, 0, 65535, 65531},       // m = 16383: (16383 x 65535) >> 14
        {0x4000, 65535, 0, 49151},       // m = 4096: (12288 x 65535) >> 14
    };
    // Every pixel of the 7 × 5 plane is alike, so a single pixel blended differently fails the
    // assert.
    const int w = 7, h = 5;
    for (const Case& c : cases)
    {
        std::vector<uint16_t> saved(size_t(w * h * 3), c.saved);
        std::vector<uint16_t> result(size_t(w * h * 3), c.result);
        std::vector<uint16_t> mask(size_t(w * h), c.mask);
        MP_MT_BlendRGB48ByMask16(w, h, saved.data(), result.data(), mask.data());
        for (uint16_t v : result)
            ASSERT_EQ(v, c.expected) << "mask " << c.mask;
    }
}

TEST(MaskBlend, NullBuffersLeaveTheResult)
{
    // The mask is all zero, so any blend that did run would replace 7 with the saved 9. Each call
    // lacks one input: the saved buffer, the mask, or a nonzero width.
    std::vector<uint16_t> result(12, 7), saved(12, 9), mask(4, 0);
    MP_MT_BlendRGB48ByMask16(2, 2, nullptr, result.data(), mask.data());
    MP_MT_BlendRGB48ByMask16(2, 2, saved.data(), result.data(), nullptr);
    MP_MT_BlendRGB48ByMask16(0, 2, saved.data(), result.data(), mask.data());
    for (uint16_t v : result)
        EXPECT_EQ(v, 7);
}
