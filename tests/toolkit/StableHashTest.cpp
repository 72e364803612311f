/*
 * Checks that Helper::StableStringHash returns fixed values on every run and never sets the top
 * four bits of its 32-bit result.
 */
#include "platform/Helper_StableHash.h"

#include <gtest/gtest.h>

TEST(StableHash, FixedValuesForEveryRun)
{
    const struct
    {
        // The short cases fit multiplying by 16 and adding each character: "a" is 97 and "ab" is
        // 97 * 16 + 98 = 1650.
        const char* text;
        uint32_t hash;
    } cases[] = {{"", 0u},
                 {"a", 97u},
                 {"ab", 1650u},
                 {"MP_calcPixelTMfattal", 78846588u},
                 {"MP_calcPixelSharpen", 10431678u},
                 {"Größe", 5186645u}};
    for (const auto& c : cases)
        EXPECT_EQ(Helper::StableStringHash(QString::fromUtf8(c.text)), c.hash) << c.text;
}

TEST(StableHash, StaysWithin28Bits)
{
    QString text;
    for (int i = 0; i < 200; ++i)
    {
        // Characters counting down from 0xFFFF push the value high, and the mask is checked after
        // each of the 200 lengths.
        text += QChar(0xFFFF - i);
        EXPECT_EQ(Helper::StableStringHash(text) & 0xF0000000u, 0u);
    }
}
