/*
 * Tests the texture slot table. Each slot holds a pixel block with its width, height, bytes per
 * pixel, a value and a needed flag, and the memory total is summed over the filled slots. The
 * tests fill, replace, free and clear slots through the MP_UI calls, then read back the sizes, the
 * data pointer and the MP_TextureSlotTable fields. A slot outside the table reads as -1 or null
 * and ignores writes. Each test starts from the PixelEngineTest fixture, and one test restarts the
 * engine to show that a second start frees the slots.
 */
#include "engine/pixels/MP_Textures.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
class Textures : public PixelEngineTest
{
};

TEST_F(Textures, SlotsOutsideTheTableAreIgnored)
{
    // Slot 1279 is the last valid slot (checked below), so 1280 and 2000 lie past the table and -1
    // lies before it. No call on these slots may reach memory or change the total.
    for (int slot : {-1, 1280, 2000}) {
        EXPECT_EQ(MP_UI_GetTextureWidth(slot), -1) << slot;
        EXPECT_EQ(MP_UI_GetTextureHeight(slot), -1) << slot;
        EXPECT_EQ(MP_UI_GetTextureData(slot), nullptr) << slot;
        MP_UI_SetTextureNeeded(slot, 1);
        EXPECT_EQ(MP_UI_GetTextureNeeded(slot), 0) << slot;
        MP_UI_AllocTexture(slot, 4, 4, 3, 1);
    }
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    MP_UI_SetTextureNeeded(1279, 1);
    EXPECT_EQ(MP_UI_GetTextureNeeded(1279), 1);
}

TEST_F(Textures, AllocFreesTheOldBlockAndRecordsTheSize)
{
    MP_UI_AllocTexture(5, 10, 20, 6, 42);
    ASSERT_NE(MP_UI_GetTextureData(5), nullptr);
    // The memory total is width x height x bytes per pixel: 10 x 20 x 6 = 1200.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 10.0 * 20 * 6);
    MP_UI_AllocTexture(5, 3, 4, 3, 43);
    EXPECT_EQ(MP_UI_GetTextureWidth(5), 3);
    EXPECT_EQ(MP_UI_GetTextureHeight(5), 4);
    EXPECT_EQ(MP_TextureSlotTable[5].value, 43);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 3.0 * 4 * 3);
    // A size that cannot be allocated leaves the slot empty.
    MP_UI_AllocTexture(5, 1 << 30, 1 << 30, 6, 44);
    // The failed request also drops the 3 x 4 block it replaced, so the width reads -1 and the
    // total falls to 0.
    EXPECT_EQ(MP_UI_GetTextureWidth(5), -1);
    EXPECT_EQ(MP_UI_GetTextureData(5), nullptr);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(Textures, FreeEmptiesTheSlot)
{
    MP_UI_AllocTexture(7, 2, 2, 3, 9);
    MP_UI_FreeTexture(7);
    EXPECT_EQ(MP_UI_GetTextureData(7), nullptr);
    EXPECT_EQ(MP_UI_GetTextureWidth(7), -1);
    // Free resets bytesPerPixel to 0 and value to -1. ClearTextureSlots below keeps both.
    EXPECT_EQ(MP_TextureSlotTable[7].bytesPerPixel, 0);
    EXPECT_EQ(MP_TextureSlotTable[7].value, -1);
    MP_UI_FreeTexture(7); // an empty slot stays as it is
    EXPECT_EQ(MP_TextureSlotTable[7].value, -1);
}

TEST_F(Textures, SetTextureTakesTheBlockAndKeepsTheValue)
{
    MP_UI_AllocTexture(9, 2, 2, 3, 77);
    void* block = std::malloc(8 * 8 * 6);
    // The slot takes ownership of block and frees it later through MP_UI_FreeTexture, so the test
    // never frees it itself.
    MP_UI_SetTexture(9, 8, 8, block, 6); // the replaced block is freed
    EXPECT_EQ(MP_UI_GetTextureData(9), block);
    EXPECT_EQ(MP_UI_GetTextureWidth(9), 8);
    EXPECT_EQ(MP_TextureSlotTable[9].value, 77);
    // Setting the same block again must not free it (a later free would be a
    // double free and abort).
    MP_UI_SetTexture(9, 8, 8, block, 6);
    MP_UI_FreeTexture(9);
    EXPECT_EQ(MP_UI_GetTextureData(9), nullptr);
}

TEST_F(Textures, ClearKeepsBytesPerPixelAndValueAndASecondStartFreesTheSlots)
{
    MP_UI_AllocTexture(3, 4, 4, 6, 11);
    MP_UI_SetTextureNeeded(3, 1);
    // Clear drops the blocks, the sizes and the needed flags, but keeps each slot's bytes per
    // pixel and value.
    MP_UI_ClearTextureSlots();
    EXPECT_EQ(MP_UI_GetTextureData(3), nullptr);
    EXPECT_EQ(MP_UI_GetTextureWidth(3), -1);
    EXPECT_EQ(MP_UI_GetTextureNeeded(3), 0);
    EXPECT_EQ(MP_TextureSlotTable[3].bytesPerPixel, 6);
    EXPECT_EQ(MP_TextureSlotTable[3].value, 11);

    MP_UI_AllocTexture(4, 4, 4, 3, 1);
    // Starting the engine again frees slot 4's block, so its data is null and the total is 0.
    startEngine(2);
    EXPECT_EQ(MP_UI_GetTextureData(4), nullptr);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(Textures, MemoryOfLargeTexturesIsCountedBeyondTwoGigabytes)
{
    // The sizes are recorded as given; the block behind them is not read.
    MP_UI_SetTexture(7, 20000, 20000, std::malloc(16), 6);   // 2.4 GB
    MP_UI_SetTexture(8, 40000, 30000, std::malloc(16), 6);   // 7.2 GB: beyond 32 bits
    // The expected sum is built in double: 2.4e9 + 7.2e9 = 9.6e9, well past what a 32-bit int
    // holds.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 20000.0 * 20000 * 6 + 40000.0 * 30000 * 6);
    MP_UI_FreeTexture(7);
    MP_UI_FreeTexture(8);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(Textures, FreeAllKeepsNeededFlags)
{
    MP_UI_AllocTexture(0, 2, 2, 3, 5);
    MP_UI_AllocTexture(1279, 2, 3, 6, 6);
    MP_UI_SetTextureNeeded(1279, 1);
    // 2 x 2 x 3 = 12 for slot 0, plus 2 x 3 x 6 = 36 for slot 1279.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 12.0 + 36.0);
    MP_UI_FreeAllTextures();
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    EXPECT_EQ(MP_UI_GetTextureHeight(1279), -1);
    // Like Clear, FreeAllTextures keeps the needed flag and the value while it drops the block and
    // its sizes.
    EXPECT_EQ(MP_UI_GetTextureNeeded(1279), 1);
    EXPECT_EQ(MP_TextureSlotTable[1279].value, 6);
}
} // namespace
