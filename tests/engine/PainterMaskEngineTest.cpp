// The painter's whole-mask routines: pasting and colouring.
#include "PainterTestKit.h"

#include "engine/core/MP_Types.h"
#include "engine/kernels/colormodule/MP_SPMaskEngine.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace PainterKit;

namespace {
using PainterPaste = PainterEngineTest;
using PainterColorize = PainterEngineTest;

TEST_F(PainterPaste, OperationsCopyMaximumMinimumDifferenceAndIgnoreOthers)
{
    const Plane source{0, 100, 65535, 7};
    const Plane destination{50, 40, 0, 7};
    struct Case
    {
        int operation;
        Plane expected;
    } cases[] = {
        {0, {0, 100, 65535, 7}},
        {1, {50, 100, 65535, 7}},
        {2, {0, 40, 0, 7}},
        {3, {50, 60, 65535, 0}},
        {4, {50, 40, 0, 7}},
        {-1, {50, 40, 0, 7}},
    };
    for (const Case& c : cases) {
        Plane d = destination;
        EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(c.operation, 2, 2, source.data(), d.data()), MP_SUCCESS);
        EXPECT_EQ(d, c.expected) << "operation " << c.operation;
    }
}

TEST_F(PainterPaste, DifferenceOfAMaskWithItselfIsZero)
{
    Plane mask = makeMask(31, 17, [](int x, int y) { return uint16_t(x * 2000 + y * 37); });
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(3, 31, 17, mask.data(), mask.data()), MP_SUCCESS);
    EXPECT_EQ(mask, Plane(31 * 17, 0));
}

TEST_F(PainterPaste, NullMaskWinsOverSizeAndEmptySizeIsRefused)
{
    Plane a(4, 9), b(4, 5);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, 2, a.data(), nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 2, 0, nullptr, b.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, 2, a.data(), b.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 2, -1, a.data(), b.data()), MP_NORESOLUTION);
    EXPECT_EQ(b, Plane(4, 5));
}

TEST_F(PainterPaste, VerboseLineIsPrintedWhateverTheResult)
{
    MP_UI_SetVerbose(1);
    ::testing::internal::CaptureStdout();
    MP_MT_CalcSPGrey16PasteBoolean(0, 1, 1, nullptr, nullptr);
    const std::string log = ::testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    EXPECT_NE(log.find(" ms MP_MT_CalcSPGrey16PasteBoolean \r\n"), std::string::npos) << log;
}

TEST_F(PainterPaste, SameForEveryThreadCount)
{
    const int w = 53, h = 41;
    const Plane source = makeMask(w, h, [](int x, int y) { return uint16_t((x * 1237 + y * 911) & 0xffff); });
    const Plane start = makeMask(w, h, [](int x, int y) { return uint16_t((x * 77 + y * 3001) & 0xffff); });
    for (int operation = 0; operation < 4; ++operation)
        EXPECT_TRUE(sameForThreads<Plane>([&] {
            Plane d = start;
            MP_MT_CalcSPGrey16PasteBoolean(operation, w, h, source.data(), d.data());
            return d;
        })) << "operation " << operation;
}

uint32_t colourEntry(uint32_t alpha, uint32_t level, int r, int g, int b)
{
    return alpha << 24 | ((level * uint32_t(r)) >> 8) << 16 | ((level * uint32_t(g)) >> 8) << 8 |
           ((level * uint32_t(b)) >> 8);
}

TEST_F(PainterColorize, PowerOneMapsFullAndEmptyWithAndWithoutAlpha)
{
    const Plane mask{65535, 0, 0x8000, 0x80ff};
    const int r = 200, g = 100, b = 255;
    std::vector<uint32_t> out(4, 0xdeadbeef);
    MP_MT_ColorizeGrey16ToARGB32(4, 1, 0, 0, 4, 1, 4, 1, mask.data(), out.data(), 1, 1.0f, r, g, b);
    EXPECT_EQ(out[0], colourEntry(255, 255, r, g, b));
    EXPECT_EQ(out[0], 0xffc763feu);
    EXPECT_EQ(out[1], 0x00000000u);
    EXPECT_EQ(out[2], colourEntry(128, 128, r, g, b));
    EXPECT_EQ(out[3], out[2]) << "only the high byte counts";

    MP_MT_ColorizeGrey16ToARGB32(4, 1, 0, 0, 4, 1, 4, 1, mask.data(), out.data(), 0, 1.0f, r, g, b);
    EXPECT_EQ(out[0], colourEntry(255, 255, r, g, b));
    EXPECT_EQ(out[1], 0xff000000u);
    EXPECT_EQ(out[2], colourEntry(255, 128, r, g, b));
}

TEST_F(PainterColorize, PowerShapesTheLevelsAndIsClamped)
{
    const Plane mask{0x8000, 0x0100, 0xff00};
    std::vector<uint32_t> out(3);
    MP_MT_ColorizeGrey16ToARGB32(3, 1, 0, 0, 3, 1, 3, 1, mask.data(), out.data(), 0, 2.0f, 255, 255, 255);
    EXPECT_EQ(out[0] & 0xff, (64u * 255u) >> 8) << "(128/255)^2 x 255 = 64.25";
    // Power 0 counts as 0.001: every level but 0 is almost full.
    MP_MT_ColorizeGrey16ToARGB32(3, 1, 0, 0, 3, 1, 3, 1, mask.data(), out.data(), 0, 0.0f, 0, 0, 256);
    EXPECT_EQ(out[1] & 0xff, (int(std::pow(1.0f / 255.0f, 0.001f) * 255.0f) * 255u) >> 8);
    EXPECT_EQ(out[2], 0xff0000feu) << "a component above 255 counts as 255";
}

TEST_F(PainterColorize, RectangleIsClampedToTheMaskAndToTheDestination)
{
    const int w = 4, h = 3;
    const Plane mask = makeMask(w, h, [](int x, int y) { return uint16_t((y * 4 + x) << 8); });
    auto level = [](int x, int y) { return uint32_t(y * 4 + x); };
    // The whole mask from a rectangle reaching beyond it.
    std::vector<uint32_t> out(12, 1);
    MP_MT_ColorizeGrey16ToARGB32(w, h, -5, -2, 100, 9, w, h, mask.data(), out.data(), 0, 1.0f, 255, 255, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(out[size_t(y * w + x)] & 0xff, (level(x, y) * 255) >> 8);
    // A sub-rectangle lands at the destination's corner.
    std::vector<uint32_t> sub(4, 1);
    MP_MT_ColorizeGrey16ToARGB32(w, h, 1, 1, 3, 3, 2, 2, mask.data(), sub.data(), 0, 1.0f, 255, 255, 255);
    EXPECT_EQ(sub[0] & 0xff, (level(1, 1) * 255) >> 8);
    EXPECT_EQ(sub[3] & 0xff, (level(2, 2) * 255) >> 8);
    // A destination smaller than the rectangle takes only what it holds.
    std::vector<uint32_t> small(3, 7);
    MP_MT_ColorizeGrey16ToARGB32(w, h, 0, 0, w, h, 2, 1, mask.data(), small.data(), 0, 1.0f, 255, 255, 255);
    EXPECT_EQ(small[2], 7u);
    EXPECT_NE(small[1], 7u);
    // Null buffers and empty sizes write nothing.
    std::vector<uint32_t> untouched(12, 9);
    MP_MT_ColorizeGrey16ToARGB32(0, h, 0, 0, w, h, w, h, mask.data(), untouched.data(), 0, 1.0f, 1, 1, 1);
    MP_MT_ColorizeGrey16ToARGB32(w, h, 0, 0, w, h, w, 0, mask.data(), untouched.data(), 0, 1.0f, 1, 1, 1);
    MP_MT_ColorizeGrey16ToARGB32(w, h, 0, 0, w, h, w, h, nullptr, untouched.data(), 0, 1.0f, 1, 1, 1);
    EXPECT_EQ(untouched, std::vector<uint32_t>(12, 9));
}

TEST_F(PainterColorize, SameForEveryThreadCount)
{
    const int w = 301, h = 67;
    const Plane mask = makeMask(w, h, [](int x, int y) { return uint16_t((x * 217 + y * 1009) & 0xffff); });
    EXPECT_TRUE(sameForThreads<std::vector<uint32_t>>([&] {
        std::vector<uint32_t> out(size_t(w) * size_t(h) - 300);
        MP_MT_ColorizeGrey16ToARGB32(w, h, 3, 1, w, h, w - 3, h - 1, mask.data(), out.data(), 1, 0.7f, 90, 180, 40);
        return out;
    }));
}
} // namespace
