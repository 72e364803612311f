// The picture of the HDR dynamics curve: grid, area and bad arguments.
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_SigmoidCurve.h"

#include "PixelTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace
{
constexpr uint32_t kGrid = 0xFF808080u;
constexpr uint32_t kPadding = 0x12345678u;

class SigmoidCurve : public PixelEngineTest
{
protected:
    void SetUp() override
    {
        PixelEngineTest::SetUp();
        m_savedBackground = MP_UI_GetBackgroundColor();
        MP_UI_SetBackgroundColor(0x2A3B4C);
    }
    void TearDown() override
    {
        MP_UI_SetBackgroundColor(m_savedBackground);
        PixelEngineTest::TearDown();
    }

    // Draws into a w x h picture with `extra` padding pixels after each row.
    std::vector<uint32_t> Draw(int w, int h, float v, int extra = 0)
    {
        m_w = w;
        m_h = h;
        m_stride = w + extra;
        std::vector<uint32_t> pixels(size_t(m_stride) * size_t(h), kPadding);
        EXPECT_EQ(MP_DrawSigmoidCurve(pixels.data(), w, h, m_stride, v), MP_SUCCESS);
        return pixels;
    }
    uint32_t At(const std::vector<uint32_t>& p, int x, int y) const { return p[size_t(y) * size_t(m_stride) + size_t(x)]; }
    static uint32_t AreaColour(int x, int w) { return 0xFF000000u + uint32_t(float(x) / float(w) * 255.0f) * 0x010101u; }
    // Rows of the area in column x, counted from the bottom row up.
    int AreaHeight(const std::vector<uint32_t>& p, int x) const
    {
        int n = 0;
        while (n < m_h && At(p, x, m_h - 1 - n) == AreaColour(x, m_w))
            ++n;
        return n;
    }

    int m_w = 0;
    int m_h = 0;
    int m_stride = 0;
    int m_savedBackground = 0;
};
} // namespace

TEST_F(SigmoidCurve, TheNeutralCurveIsARampOverADottedGrid)
{
    const std::vector<uint32_t> p = Draw(286, 187, 0.5f, 3);
    const uint32_t background = 0xFF2A3B4Cu;
    const std::set<int> gridRows = {186, 139, 93, 46, 0};
    const std::set<int> gridColumns = {0, 71, 142, 213, 285};
    std::vector<int> heights(286);
    for (int x = 0; x < 286; ++x)
        heights[size_t(x)] = AreaHeight(p, x);
    EXPECT_EQ(heights[0], 0);
    EXPECT_EQ(heights[285], 187);
    for (int x = 0; x < 286; ++x) {
        if (x > 0) {
            EXPECT_GE(heights[size_t(x)], heights[size_t(x - 1)]) << x;
        }
        // At v = 0.5 the curve is all but straight.
        EXPECT_LE(std::fabs(float(heights[size_t(x)]) - float(x) * 187.0f / 285.0f), 2.5f) << x;
    }
    // Above the area: the grid where its dots fall, else the background.
    for (int y = 0; y < 187; ++y) {
        for (int x = 0; x < 286; ++x) {
            if (187 - y <= heights[size_t(x)])
                continue;
            const bool dot = (gridRows.count(y) && x % 2 == 0) || (gridColumns.count(x) && y % 2 == 0);
            const uint32_t pixel = At(p, x, y);
            if (dot)
                EXPECT_EQ(pixel, kGrid) << x << "," << y;
            else
                EXPECT_EQ(pixel, background) << x << "," << y;
        }
        for (int x = 286; x < m_stride; ++x)
            EXPECT_EQ(At(p, x, y), kPadding) << "padding of row " << y;
    }
}

TEST_F(SigmoidCurve, TheExtremeValuesMoveTheSteepestRise)
{
    const struct
    {
        float v;
        int firstSteepest; // the 10-column window of the steepest rise starts here or later
        int lastSteepest;  // ... and here or earlier
        int lastWindowRise; // the rise over the last 10 columns is at most this
    } cases[] = {
        {1.0f, 0, 5, 2},       // steepest at the left edge, flat toward the right
        {0.0f, 143, 175, 4},   // steepest right of the centre (t = ln K / s)
        {0.5f, 0, 276, 8},     // the ramp: every window rises alike
    };
    for (const auto& c : cases) {
        const std::vector<uint32_t> p = Draw(286, 187, c.v);
        std::vector<int> rise;
        for (int x = 0; x + 10 < 286; ++x)
            rise.push_back(AreaHeight(p, x + 10) - AreaHeight(p, x));
        const int steepest = int(std::max_element(rise.begin(), rise.end()) - rise.begin());
        EXPECT_GE(steepest, c.firstSteepest) << c.v;
        EXPECT_LE(steepest, c.lastSteepest) << c.v;
        EXPECT_LE(rise.back(), c.lastWindowRise) << c.v;
        EXPECT_EQ(AreaHeight(p, 0), 0) << c.v;
        EXPECT_EQ(AreaHeight(p, 285), 187) << c.v;
    }
}

TEST_F(SigmoidCurve, BadArgumentsDrawNothing)
{
    std::vector<uint32_t> pixels(16, kPadding);
    const struct
    {
        uint32_t* buffer;
        int w, h, stride;
        int result;
    } cases[] = {
        {nullptr, 4, 4, 4, MP_ZEROPOINTER},
        {pixels.data(), 0, 4, 4, MP_NORESOLUTION},
        {pixels.data(), 4, -1, 4, MP_NORESOLUTION},
        {pixels.data(), 4, 4, 3, MP_NORESOLUTION},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MP_DrawSigmoidCurve(c.buffer, c.w, c.h, c.stride, 0.5f), c.result);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kPadding), 16);
    }
    // A single column divides by nothing: the curve's left end, no area; its
    // three rows all carry the horizontal grid.
    std::vector<uint32_t> column(3, kPadding);
    EXPECT_EQ(MP_DrawSigmoidCurve(column.data(), 1, 3, 1, 0.5f), MP_SUCCESS);
    EXPECT_EQ(column, std::vector<uint32_t>(3, kGrid));
}
