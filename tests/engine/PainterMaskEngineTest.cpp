// The painter's whole-mask routines: pasting, colouring, picking and the
// picks' working buffer.
#include "AddressSpaceLimit.h"
#include "PainterTestKit.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Types.h"
#include "engine/kernels/colormodule/MP_SPMaskEngine.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_ColorModuleTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace painter_mask_engine_test {

using namespace PainterKit;

namespace {
using PainterPaste = PainterKit::PainterEngineTest;
using PainterColorize = PainterKit::PainterEngineTest;

// Each operation code is run on the same 2 by 2 pair of planes: 0 copies the source, 1 keeps the
// larger value, 2 the smaller, 3 the absolute difference, and 4 or -1 leave the destination as it
// was. For example, operation 3 gives |0-50| = 50, |100-40| = 60, |65535-0| = 65535 and |7-7| = 0.
TEST_F(PainterPaste, OperationsCopyMaximumMinimumDifferenceAndIgnoreOthers)
{
    // The source holds both ends of the 16-bit range, so maximum, minimum and difference are each
    // checked at 0 and 65535.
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
        // The routine writes into the destination in place, so each case starts from a fresh copy.
        Plane d = destination;
        EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(c.operation, 2, 2, source.data(), d.data()), MP_SUCCESS);
        EXPECT_EQ(d, c.expected) << "operation " << c.operation;
    }
}

TEST_F(PainterPaste, DifferenceOfAMaskWithItselfIsZero)
{
    Plane mask = makeMask(31, 17, [](int x, int y) { return uint16_t(x * 2000 + y * 37); });
    // Source and destination are one pointer here, so the difference must work when both are the
    // same plane.
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(3, 31, 17, mask.data(), mask.data()), MP_SUCCESS);
    EXPECT_EQ(mask, Plane(31 * 17, 0));
}

// The null check comes before the size check: a zero width with a null plane still gives
// MP_ZEROPOINTER, and only non-null planes with a zero or negative size give MP_NORESOLUTION.
TEST_F(PainterPaste, NullMaskWinsOverSizeAndEmptySizeIsRefused)
{
    Plane a(4, 9), b(4, 5);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, 2, a.data(), nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 2, 0, nullptr, b.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, 2, a.data(), b.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 2, -1, a.data(), b.data()), MP_NORESOLUTION);
    // Comparing with a fresh Plane(4, 5) shows that none of the refused calls wrote into b.
    EXPECT_EQ(b, Plane(4, 5));
}

TEST_F(PainterPaste, VerboseLineIsPrintedWhateverTheResult)
{
    // Verbose mode is switched off again right after the capture, so later tests print nothing.
    // The call fails on null planes, yet the timing line must still appear.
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
    // The & 0xffff wraps the products into 16 bits, so the values spread over the whole range.
    const Plane source = makeMask(w, h, [](int x, int y) { return uint16_t((x * 1237 + y * 911) & 0xffff); });
    const Plane start = makeMask(w, h, [](int x, int y) { return uint16_t((x * 77 + y * 3001) & 0xffff); });
    // Only operations 0 to 3 write anything, so only these are compared across thread counts.
    for (int operation = 0; operation < 4; ++operation)
        EXPECT_TRUE(sameForThreads<Plane>([&] {
            // Each run copies start again, so every thread count begins from identical data.
            Plane d = start;
            MP_MT_CalcSPGrey16PasteBoolean(operation, w, h, source.data(), d.data());
            return d;
        })) << "operation " << operation;
}

// Builds the expected ARGB word: alpha in the top byte, and each colour scaled by level/256. With
// level 255 and colour 200, 100, 255 this gives 199, 99 and 254, which is 0xffc763fe.
uint32_t colourEntry(uint32_t alpha, uint32_t level, int r, int g, int b)
{
    return alpha << 24 | ((level * uint32_t(r)) >> 8) << 16 | ((level * uint32_t(g)) >> 8) << 8 |
           ((level * uint32_t(b)) >> 8);
}

TEST_F(PainterColorize, PowerOneMapsFullAndEmptyWithAndWithoutAlpha)
{
    // The level comes from the high byte only: 0x8000 and 0x80ff both give 128.
    const Plane mask{65535, 0, 0x8000, 0x80ff};
    const int r = 200, g = 100, b = 255;
    // The output is prefilled with a value that none of the expected results equal, so a skipped
    // entry would show.
    std::vector<uint32_t> out(4, 0xdeadbeef);
    // The arguments read as mask size, rectangle left, top, right and bottom, destination size,
    // mask, output and an alpha flag. With the flag at 1 the alpha equals the level, so level 0
    // gives all zero. With 0 the alpha is 255, so level 0 gives 0xff000000.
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

// The power bends the level as (level/255)^power × 255. For example 0x8000 has level 128 and power
// 2 gives 64.25, which truncates to 64, and a white component then gives (64 × 255) >> 8.
TEST_F(PainterColorize, PowerShapesTheLevelsAndIsClamped)
{
    const Plane mask{0x8000, 0x0100, 0xff00};
    std::vector<uint32_t> out(3);
    MP_MT_ColorizeGrey16ToARGB32(3, 1, 0, 0, 3, 1, 3, 1, mask.data(), out.data(), 0, 2.0f, 255, 255, 255);
    EXPECT_EQ(out[0] & 0xff, (64u * 255u) >> 8) << "(128/255)^2 x 255 = 64.25";
    // Power 0 counts as 0.001: every level but 0 is almost full.
    MP_MT_ColorizeGrey16ToARGB32(3, 1, 0, 0, 3, 1, 3, 1, mask.data(), out.data(), 0, 0.0f, 0, 0, 256);
    // The level 1 entry gives (1/255)^0.001 × 255, about 253.6, truncated to 253. The blue of 256
    // counts as 255 here.
    EXPECT_EQ(out[1] & 0xff, (int(std::pow(1.0f / 255.0f, 0.001f) * 255.0f) * 255u) >> 8);
    // 0xff00 has level 255, and any power of 1 stays 1, so the level stays 255. Blue 256 clamps to
    // 255, which gives (255 × 255) >> 8 = 254, with alpha 255 because the flag is 0.
    EXPECT_EQ(out[2], 0xff0000feu) << "a component above 255 counts as 255";
}

TEST_F(PainterColorize, RectangleIsClampedToTheMaskAndToTheDestination)
{
    const int w = 4, h = 3;
    // The high byte of each entry is its index y × 4 + x, so each level tells where it came from.
    const Plane mask = makeMask(w, h, [](int x, int y) { return uint16_t((y * 4 + x) << 8); });
    auto level = [](int x, int y) { return uint32_t(y * 4 + x); };
    // The whole mask from a rectangle reaching beyond it.
    std::vector<uint32_t> out(12, 1);
    // The rectangle from (-5, -2) to (100, 9) is clamped to the 4 by 3 mask, so the whole mask
    // lands in the equally sized destination.
    MP_MT_ColorizeGrey16ToARGB32(w, h, -5, -2, 100, 9, w, h, mask.data(), out.data(), 0, 1.0f, 255, 255, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(out[size_t(y * w + x)] & 0xff, (level(x, y) * 255) >> 8);
    // A sub-rectangle lands at the destination's corner.
    std::vector<uint32_t> sub(4, 1);
    // The right and bottom edges are exclusive: (1, 1) to (3, 3) takes columns 1 and 2 and rows 1
    // and 2 into a 2 by 2 destination.
    MP_MT_ColorizeGrey16ToARGB32(w, h, 1, 1, 3, 3, 2, 2, mask.data(), sub.data(), 0, 1.0f, 255, 255, 255);
    EXPECT_EQ(sub[0] & 0xff, (level(1, 1) * 255) >> 8);
    EXPECT_EQ(sub[3] & 0xff, (level(2, 2) * 255) >> 8);
    // A destination smaller than the rectangle takes only what it holds.
    std::vector<uint32_t> small(3, 7);
    // The destination is 2 by 1, so only the first two entries of mask row 0 are written and the
    // third entry keeps its 7.
    MP_MT_ColorizeGrey16ToARGB32(w, h, 0, 0, w, h, 2, 1, mask.data(), small.data(), 0, 1.0f, 255, 255, 255);
    EXPECT_EQ(small[2], 7u);
    EXPECT_NE(small[1], 7u);
    // Null buffers and empty sizes write nothing.
    std::vector<uint32_t> untouched(12, 9);
    // A zero mask width, a zero destination height and a null mask each return before writing.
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
        // The rectangle from (3, 1) to (w, h) is 298 by 66 = 19668 entries, which fits in the
        // 20167 - 300 entries allocated.
        std::vector<uint32_t> out(size_t(w) * size_t(h) - 300);
        MP_MT_ColorizeGrey16ToARGB32(w, h, 3, 1, w, h, w - 3, h - 1, mask.data(), out.data(), 1, 0.7f, 90, 180, 40);
        return out;
    }));
}
} // namespace

// ---- picks --------------------------------------------------------------------
namespace {
using PainterPick = PainterKit::PainterEngineTest;

// The two colours lie far apart, each with one channel near full and two near zero.
constexpr Rgb kRed{60000, 2000, 1500};
constexpr Rgb kBlue{1000, 3000, 62000};

// The pick runs on a copy of start, so the caller's plane is never changed. With no result pointer
// given, success is expected; with one, the code is passed out unchecked.
Plane pickMask(int kind, int add, int x, int y, int w, int h, const Plane& image, float tolerance,
               const Plane& start, int* result = nullptr)
{
    Plane mask = start;
    const int r = MP_UI_CreateMaskAtPos(kind, add, x, y, w, h, mask.data(), image.data(), tolerance);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS);
    return mask;
}

uint16_t at(const Plane& mask, int w, int x, int y)
{
    return mask[size_t(y) * size_t(w) + size_t(x)];
}

// The expected luminance pick, computed from the working buffer the pick
// leaves cached (asked again with the same image, size and form it is reused).
Plane expectedLuminancePick(int x, int y, int w, int h, const Plane& image, int64_t n)
{
    // The reference is the 7 by 7 window mean at the pick, taken from the blurred plain buffer.
    // Luminance weights the middle channel twice: (c0 + 2 c1 + c2) >> 2. The distance k is the
    // luminance difference shifted down by 2 more. The value falls linearly as 65535 (n - k) / n
    // and is 0 from k = n on. With n = 1 only k = 0 keeps 65535.
    const uint16_t* buffer = MP_UI_AllocCreateMaskBuffer(w, h, image.data(), MP_CREATEMASK_PLAIN);
    int ref[3];
    MP_CalcRGB48WindowMean(x, y, w, h, buffer, 3, &ref[0], &ref[1], &ref[2]);
    const int refLuminance = (ref[2] + 2 * ref[1] + ref[0]) >> 2;
    Plane expected(size_t(w) * h);
    for (size_t i = 0; i < expected.size(); ++i) {
        const uint16_t* p = buffer + i * 3;
        const int64_t k = std::abs(refLuminance - ((p[2] + 2 * p[1] + p[0]) >> 2)) >> 2;
        expected[i] = k < n ? uint16_t((n * 65535 - k * 65535) / n) : 0;
    }
    return expected;
}

TEST_F(PainterPick, ToleranceSetsTheLinearFallOfTheSimilarity)
{
    const int w = 200, h = 20;
    const Plane image = makeImage(w, h, [](int x, int) {
        // Neighbouring columns differ by 64 in every channel, so the luminance differs by 64 and
        // the distance k by 16 per column.
        const uint16_t v = uint16_t(64 * x);
        return Rgb{v, v, v};
    });
    struct Case
    {
        float tolerance;
        int64_t n;
    } cases[] = {{0.0f, 1}, {1.0f, 16383}, {0.5f, 4095}, {0.001f, 1}, {0.1f, 163}};
    for (const Case& c : cases) {
        const Plane mask = pickMask(0, 0, 100, 10, w, h, image, c.tolerance, Plane(size_t(w) * h, 0));
        EXPECT_EQ(mask, expectedLuminancePick(100, 10, w, h, image, c.n)) << "tolerance " << c.tolerance;
        // With n = 1 the pick is all or nothing, and column 90, ten columns from the pick, is
        // already 0.
        if (c.n == 1) {
            for (uint16_t v : mask)
                ASSERT_TRUE(v == 0 || v == 65535) << "tolerance " << c.tolerance;
            EXPECT_EQ(at(mask, w, 90, 10), 0) << "tolerance " << c.tolerance;
        }
    }
    // Tolerance 0 on two flat halves: exactly the half of the picked place.
    const Plane halves = makeImage(w, h, [](int x, int) {
        // The halves differ by 400 in luminance, a distance of 100, so with n = 1 the right half
        // gets 0.
        const uint16_t v = x < 100 ? 20000 : 20400;
        return Rgb{v, v, v};
    });
    // The start plane is all 1, so a replacing pick must overwrite every entry. Columns 97 to 102
    // are skipped below because the blur mixes both halves near the edge.
    const Plane exact = pickMask(0, 0, 30, 10, w, h, halves, 0.0f, Plane(size_t(w) * h, 1));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 97 || x > 102) {
                ASSERT_EQ(at(exact, w, x, y), x < 100 ? 65535 : 0) << x << "," << y;
            }
    // Tolerance 1: a distance near the largest (a full luminance step) still
    // gets a small value.
    const Plane steps = makeImage(w, h, [](int x, int) {
        // The far half lies near the largest possible distance n = 16383, so it keeps only a small
        // value above 0.
        const uint16_t v = x < 100 ? 0 : 65532;
        return Rgb{v, v, v};
    });
    const Plane far = pickMask(0, 0, 10, 10, w, h, steps, 1.0f, Plane(size_t(w) * h, 0));
    EXPECT_EQ(far, expectedLuminancePick(10, 10, w, h, steps, 16383));
    EXPECT_EQ(at(far, w, 10, 10), 65535);
    EXPECT_GT(at(far, w, 190, 10), 0);
    EXPECT_LT(at(far, w, 190, 10), 1000);
}

Plane redBlueWithRedSpot(int w, int h)
{
    // The left half is red and the right half blue, with a 12 by 12 red square centred on column
    // 3w/4 in rows 10 to 21.
    return makeImage(w, h, [w](int x, int y) {
        const bool spot = x >= w * 3 / 4 - 6 && x < w * 3 / 4 + 6 && y >= 10 && y < 22;
        return x < w / 2 || spot ? kRed : kBlue;
    });
}

TEST_F(PainterPick, ColourPickSelectsEveryRedPixelWhereverItLiesAndNothingBlue)
{
    const int w = 120, h = 32;
    const Plane image = redBlueWithRedSpot(w, h);
    // Kind 1 picks by colour at a red place in the left half.
    const Plane mask = pickMask(1, 0, 20, 16, w, h, image, 0.3f, Plane(size_t(w) * h, 0));
    EXPECT_EQ(at(mask, w, 20, 16), 65535);
    EXPECT_EQ(at(mask, w, 5, 3), 65535);
    EXPECT_EQ(at(mask, w, w * 3 / 4, 16), 65535) << "the red spot inside the blue half";
    for (int y = 0; y < h; ++y)
        for (int x = w / 2 + 3; x < w; ++x) {
            // Near the spot, and within 3 columns of the middle edge, the blur mixes red into
            // blue, so a 3-pixel margin around the spot and the first columns of the blue half are
            // left unchecked.
            const bool nearSpot = x >= w * 3 / 4 - 9 && x < w * 3 / 4 + 9 && y >= 7 && y < 25;
            if (!nearSpot) {
                ASSERT_EQ(at(mask, w, x, y), 0) << x << "," << y;
            }
        }
}

// The checkerboard alternates 52768 and 12768, with a mean of 32768 like the flat half. So a
// luminance pick could not tell the halves apart, but a detail pick (kind 2) can.
TEST_F(PainterPick, LuminanceAndDetailPicksSelectTheirOwnPattern)
{
    const int w = 96, h = 24;
    // Left: flat mid grey. Right: a fine checkerboard of the same mean.
    const Plane texture = makeImage(w, h, [w](int x, int y) {
        if (x < w / 2)
            return Rgb{32768, 32768, 32768};
        const uint16_t v = (x + y) % 2 ? 52768 : 12768;
        return Rgb{v, v, v};
    });
    const Plane detail = pickMask(2, 0, 3 * w / 4, h / 2, w, h, texture, 0.5f, Plane(size_t(w) * h, 0));
    EXPECT_EQ(at(detail, w, 3 * w / 4, h / 2), 65535);
    EXPECT_GT(at(detail, w, w - 5, 4), 60000);
    EXPECT_EQ(at(detail, w, 10, h / 2), 0) << "the flat half has no detail";

    // Dark left half, bright right half.
    const Plane halves = makeImage(w, h, [w](int x, int) {
        return x < w / 2 ? Rgb{5000, 6000, 4000} : Rgb{50000, 52000, 48000};
    });
    // Kind 0 picks by luminance. The dark and bright halves are far apart at tolerance 0.5.
    const Plane luminance = pickMask(0, 0, 3 * w / 4, h / 2, w, h, halves, 0.5f, Plane(size_t(w) * h, 0));
    EXPECT_EQ(at(luminance, w, 3 * w / 4, h / 2), 65535);
    EXPECT_EQ(at(luminance, w, w - 1, 0), 65535);
    EXPECT_EQ(at(luminance, w, 10, h / 2), 0);
    EXPECT_EQ(at(luminance, w, 0, h - 1), 0);
}

TEST_F(PainterPick, AddingKeepsTheMaximumAndReplacingKeepsTheLast)
{
    const int w = 64, h = 16;
    // Colour, luminance and detail all change along the rows.
    const Plane image = makeImage(w, h, [](int x, int y) {
        // The largest v is 12 × 63² + 200 × 15 = 50628, so it never wraps. The three channels move
        // differently, so colour, luminance and detail all vary.
        const uint16_t v = uint16_t(12 * x * x + 200 * y);
        return Rgb{v, uint16_t(65535 - v), uint16_t(v / 2)};
    });
    const Plane empty(size_t(w) * h, 0);
    for (int kind = 0; kind < 3; ++kind) {
        const Plane a = pickMask(kind, 0, 10, 5, w, h, image, 0.8f, empty);
        const Plane b = pickMask(kind, 0, 50, 12, w, h, image, 0.8f, empty);
        Plane both = pickMask(kind, 1, 10, 5, w, h, image, 0.8f, empty);
        // With add set to 1 the second pick keeps the larger of its value and the first pick's
        // value at each entry.
        both = pickMask(kind, 1, 50, 12, w, h, image, 0.8f, both);
        Plane maximum(a.size());
        for (size_t i = 0; i < a.size(); ++i)
            maximum[i] = std::max(a[i], b[i]);
        EXPECT_EQ(both, maximum) << "kind " << kind;
        // The result must differ from b alone, so the first pick really contributes.
        EXPECT_NE(both, b) << "kind " << kind;
        // With add 0 the pick overwrites the earlier mask a completely.
        EXPECT_EQ(pickMask(kind, 0, 50, 12, w, h, image, 0.8f, a), b) << "kind " << kind;
        // The mode argument of the routines themselves: 1 replaces, others add.
        Plane viaMode = a;
        // The colour routine's own mode works the other way round to pickMask's flag: 1 replaces
        // and 7 adds.
        ASSERT_EQ(MP_UI_CreateMaskAtPosFromColor(7, 50, 12, w, h, viaMode.data(), image.data(), 0.8f), MP_SUCCESS);
        Plane colourB = empty;
        ASSERT_EQ(MP_UI_CreateMaskAtPosFromColor(1, 50, 12, w, h, colourB.data(), image.data(), 0.8f), MP_SUCCESS);
        for (size_t i = 0; i < a.size(); ++i)
            ASSERT_EQ(viaMode[i], std::max(a[i], colourB[i]));
    }
}

TEST_F(PainterPick, RefusalsLeaveTheMaskAlone)
{
    const int w = 8, h = 8;
    // An image of constant 1000 in every channel. The mask starts at 77 so any write would show.
    const Plane image(size_t(w) * h * 3, 1000);
    Plane mask(size_t(w) * h, 77);
    int r = 0;
    EXPECT_EQ(pickMask(3, 0, 1, 1, w, h, image, 0.5f, mask, &r), mask);
    // An unknown kind, here 3 or -1, returns MP_UNKNOWNMASKKIND, whose value is -99.
    EXPECT_EQ(r, MP_UNKNOWNMASKKIND);
    EXPECT_EQ(r, -99);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(-1, 0, 1, 1, w, h, mask.data(), image.data(), 0.5f), -99);
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(MP_UI_CreateMaskAtPos(kind, 0, 1, 1, w, h, nullptr, image.data(), 0.5f), MP_ZEROPOINTER);
        EXPECT_EQ(MP_UI_CreateMaskAtPos(kind, 0, 1, 1, w, h, mask.data(), nullptr, 0.5f), MP_ZEROPOINTER);
        // A null plane is reported before a zero width, and only a zero width with valid planes
        // gives MP_NORESOLUTION.
        EXPECT_EQ(MP_UI_CreateMaskAtPos(kind, 0, 1, 1, 0, h, nullptr, image.data(), 0.5f), MP_ZEROPOINTER);
        EXPECT_EQ(MP_UI_CreateMaskAtPos(kind, 0, 1, 1, 0, h, mask.data(), image.data(), 0.5f), MP_NORESOLUTION);
    }
    EXPECT_EQ(mask, Plane(size_t(w) * h, 77));
}

TEST_F(PainterPick, PositionOutsideTheImageIsClampedIntoIt)
{
    const int w = 40, h = 30;
    const Plane image = makeImage(w, h, [](int x, int y) {
        return Rgb{uint16_t(1500 * x), uint16_t(2000 * y), uint16_t(700 * (x + y))};
    });
    const Plane empty(size_t(w) * h, 0);
    struct Case
    {
        int x, y, insideX, insideY;
    } cases[] = {{-50, 1000, 0, h - 1}, {w, -1, w - 1, 0}, {1 << 30, 5, w - 1, 5}};
    for (int kind = 0; kind < 3; ++kind)
        for (const Case& c : cases)
            EXPECT_EQ(pickMask(kind, 0, c.x, c.y, w, h, image, 0.4f, empty),
                      pickMask(kind, 0, c.insideX, c.insideY, w, h, image, 0.4f, empty))
                << "kind " << kind << " at " << c.x << "," << c.y;
}

TEST_F(PainterPick, EveryPickIsTheSameForEveryThreadCount)
{
    const int w = 123, h = 77;
    const Plane image = makeImage(w, h, [](int x, int y) {
        return Rgb{uint16_t((x * 977 + y * 131) & 0xffff), uint16_t((x * x * 13 + y * 7001) & 0xffff),
                   uint16_t((x * 5 + y * y * 17) & 0xffff)};
    });
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_TRUE(sameForThreads<Plane>([&] {
            // The start value 100 means a replacing pick must overwrite every entry in every run.
            return pickMask(kind, 0, 60, 40, w, h, image, 0.7f, Plane(size_t(w) * h, 100));
        })) << "kind " << kind;
}

TEST_F(PainterPick, WindowMeanClampsItsCoordinatesAndDividesByTheWindow)
{
    const int w = 10, h = 10;
    const Plane buffer = makeImage(w, h, [](int x, int y) {
        return Rgb{uint16_t(x + 10 * y), uint16_t(1000), uint16_t(100 * x)};
    });
    int m0 = -1, m1 = -1, m2 = -1;
    // Radius 3 gives a 7 by 7 window, clamped at the edges and always divided by 49. The third
    // channel sums 100 × 6 × 7 = 4200 over the window, which gives 85.
    MP_CalcRGB48WindowMean(0, 0, w, h, buffer.data(), 3, &m0, &m1, &m2);
    // Clamped columns and rows 0,0,0,0,1,2,3: sum of x + 10 y is 7 x 6 + 70 x 6.
    EXPECT_EQ(m0, 462 / 49);
    EXPECT_EQ(m1, 1000);
    EXPECT_EQ(m2, (100 * 6 * 7) / 49);
    MP_CalcRGB48WindowMean(w - 1, h - 1, w, h, buffer.data(), 3, &m0, nullptr, nullptr);
    // Columns 6,7,8,9,9,9,9 and rows likewise: sum of x is 7 x 57, of 10 y 70 x 57.
    EXPECT_EQ(m0, (7 * 57 + 70 * 57) / 49);
    // Radius 0 is the single pixel (4, 4), so x + 10 y gives 4 + 40 = 44.
    MP_CalcRGB48WindowMean(4, 4, w, h, buffer.data(), 0, &m0, &m1, &m2);
    EXPECT_EQ(m0, 44);
    // A null buffer sets all three means to 0.
    MP_CalcRGB48WindowMean(4, 4, w, h, nullptr, 3, &m0, &m1, &m2);
    EXPECT_EQ(m0, 0);
    EXPECT_EQ(m1, 0);
    EXPECT_EQ(m2, 0);
}
} // namespace

// ---- the working buffer ----------------------------------------------------------
namespace {
using PainterWorkingBuffer = PainterKit::PainterEngineTest;

std::string verbosePick(int kind, const Plane& image, int w, int h, Plane* mask)
{
    MP_UI_SetVerbose(1);
    ::testing::internal::CaptureStdout();
    // Every pick is at (1, 1) with tolerance 0.5 and replaces the mask. Verbose output is captured
    // so the log shows whether the working buffer was built again.
    EXPECT_EQ(MP_UI_CreateMaskAtPos(kind, 0, 1, 1, w, h, mask->data(), image.data(), 0.5f), MP_SUCCESS);
    const std::string log = ::testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    return log;
}

bool rebuilt(const std::string& log)
{
    // A rebuild prints the release of the old buffer together with the new allocation's line, so
    // the two must appear together.
    const bool released = log.find("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n") != std::string::npos;
    const bool built = log.find("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: ") != std::string::npos;
    EXPECT_EQ(released, built) << log;
    return built;
}

TEST_F(PainterWorkingBuffer, ReusedForTheSameImageSizeAndFormOnly)
{
    const int w = 30, h = 20;
    const Plane first = makeImage(w, h, [](int x, int y) { return Rgb{uint16_t(x * 2000), uint16_t(y * 3000), 9}; });
    Plane second = first; // the same picture in another place
    // The flipped first value makes second differ from first in content as well as in place.
    second[0] ^= 0xffff;
    Plane mask(size_t(w) * h);
    const std::string firstLog = verbosePick(1, first, w, h, &mask);
    EXPECT_TRUE(rebuilt(firstLog));
    EXPECT_NE(firstLog.find("MP_UI_CreateMaskAtPosFromColor "), std::string::npos);
    EXPECT_NE(firstLog.find(" ms \r\n"), std::string::npos);
    // A colour pick (kind 1) leaves the buffer in chromaticity form, and a luminance pick (kind 0)
    // leaves it in plain form.
    EXPECT_EQ(MP_UI_GetCreateMaskBufferForm(), MP_CREATEMASK_CHROMATICITY);
    EXPECT_FALSE(rebuilt(verbosePick(1, first, w, h, &mask))) << "same image, size and form";
    EXPECT_TRUE(rebuilt(verbosePick(0, first, w, h, &mask))) << "another form";
    EXPECT_EQ(MP_UI_GetCreateMaskBufferForm(), MP_CREATEMASK_PLAIN);
    EXPECT_TRUE(rebuilt(verbosePick(0, second, w, h, &mask))) << "another image of the same size";
    EXPECT_TRUE(rebuilt(verbosePick(0, second, w - 1, h, &mask))) << "another size";
    // The same image, size and form a second time reuse the buffer.
    EXPECT_FALSE(rebuilt(verbosePick(0, second, w - 1, h, &mask)));

    // A pick on the new picture reads the new picture, never the cached old one.
    Plane fromCache(size_t(w) * h), fresh(size_t(w) * h);
    MP_UI_CreateMaskAtPos(2, 0, 0, 0, w, h, fromCache.data(), first.data(), 0.2f);
    // The detail pick on second follows one on first, and must match a pick made after the cache
    // was emptied.
    MP_UI_CreateMaskAtPos(2, 0, 0, 0, w, h, fromCache.data(), second.data(), 0.2f);
    MP_UI_ReleaseCreateMaskBuffer();
    MP_UI_CreateMaskAtPos(2, 0, 0, 0, w, h, fresh.data(), second.data(), 0.2f);
    EXPECT_EQ(fromCache, fresh);

    ::testing::internal::CaptureStdout();
    MP_UI_ReleaseCreateMaskBuffer();
    ::testing::internal::GetCapturedStdout();
    // After release the width reads 0, and the height and form read -1.
    EXPECT_EQ(MP_UI_GetCreateMaskBufferWidth(), 0);
    EXPECT_EQ(MP_UI_GetCreateMaskBufferHeight(), -1);
    EXPECT_EQ(MP_UI_GetCreateMaskBufferForm(), -1);
}

TEST_F(PainterWorkingBuffer, BlurSizeGrowsWithTheMegapixels)
{
    struct Case
    {
        int w, h, blurSize;
    } cases[] = {{2999, 1000, 2}, {3000, 1000, 4}, {5999, 3000, 4}, {6000, 3000, 6}};
    for (const Case& c : cases) {
        const Plane image(size_t(c.w) * size_t(c.h) * 3, 4000);
        MP_UI_SetVerbose(1);
        ::testing::internal::CaptureStdout();
        EXPECT_NE(MP_UI_AllocCreateMaskBuffer(c.w, c.h, image.data(), MP_CREATEMASK_PLAIN), nullptr);
        const std::string log = ::testing::internal::GetCapturedStdout();
        MP_UI_SetVerbose(0);
        EXPECT_NE(log.find("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: " + std::to_string(c.blurSize) +
                           " \r\n"),
                  std::string::npos)
            << c.w << "x" << c.h << ": " << log;
        ::testing::internal::CaptureStdout();
        // Each case releases its buffer, so the next case builds its own and large buffers do not
        // stay in memory.
        MP_UI_ReleaseCreateMaskBuffer();
        ::testing::internal::GetCapturedStdout();
    }
}

// Each form as built, then blurred as the working buffer is (kernel size 2
// below 3 megapixels, two passes).
Plane blurredForm(int w, int h, Plane form)
{
    // Source and destination are the same plane, so the blur runs in place on the copy passed in.
    EXPECT_EQ(MP_MT_BlurRGB48Buffer(2, 2, w, h, form.data(), form.data(), 6, 6), MP_SUCCESS);
    return form;
}

TEST_F(PainterWorkingBuffer, FormsAreBuiltThenBlurred)
{
    const int w = 9, h = 7;
    const Plane image = makeImage(w, h, [](int x, int y) {
        return Rgb{uint16_t(65535 - 5000 * x), uint16_t(y * 9000), uint16_t(x == 4 && y == 3 ? 40000 : 100)};
    });
    const size_t n = size_t(w) * h * 3;
    // Each result is copied out at once, because the next allocation for another form rebuilds the
    // buffer.
    auto built = [&](int form) {
        const uint16_t* b = MP_UI_AllocCreateMaskBuffer(w, h, image.data(), form);
        EXPECT_NE(b, nullptr);
        return b ? Plane(b, b + n) : Plane();
    };
    EXPECT_EQ(built(MP_CREATEMASK_PLAIN), blurredForm(w, h, image));

    // Chromaticity squares each channel scaled to 0 to 1, adds 0.001 and divides by the vector's
    // length, so black still gives a nonzero length. The result is then scaled to 65535.
    Plane chroma(n);
    for (size_t i = 0; i < n; i += 3) {
        float c[3];
        for (int k = 0; k < 3; ++k) {
            const float x = float(image[i + size_t(k)]) / 65535.0f;
            c[k] = x * x + 0.001f;
        }
        const float length = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        for (int k = 0; k < 3; ++k)
            chroma[i + size_t(k)] = uint16_t(65535.0f * c[k] / length);
    }
    EXPECT_EQ(built(MP_CREATEMASK_CHROMATICITY), blurredForm(w, h, chroma));

    // Detail is the mean absolute difference from the 8 neighbours, channel by channel, with
    // coordinates clamped at the edges. The centre term is 0, so the sum is divided by 8.
    Plane detail(n);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k) {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int u = std::clamp(x + dx, 0, w - 1), v = std::clamp(y + dy, 0, h - 1);
                        sum += std::abs(int(image[size_t(y * w + x) * 3 + size_t(k)]) -
                                        int(image[size_t(v * w + u) * 3 + size_t(k)]));
                    }
                detail[size_t(y * w + x) * 3 + size_t(k)] = uint16_t(sum / 8);
            }
    EXPECT_EQ(built(MP_CREATEMASK_DETAIL), blurredForm(w, h, detail));

    // Form 3, a zero width and a null image each give null. Afterwards no buffer is held, so the
    // width reads 0.
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(w, h, image.data(), 3), nullptr);
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(0, h, image.data(), 0), nullptr);
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(w, h, nullptr, 0), nullptr);
    EXPECT_EQ(MP_UI_GetCreateMaskBufferWidth(), 0);
}

TEST_F(PainterWorkingBuffer, AllocationFailureReturnsOutOfMemoryAndLeavesTheMask)
{
    const int w = 4000, h = 3000;
    const Plane image(size_t(w) * h * 3, 3000);
    Plane mask(size_t(w) * h, 123);
    // The first pass frees the scratch buffer, so the scratch allocation fails. The second pass
    // gets an image-sized scratch buffer first (3 channels × 2 bytes = 6 bytes per pixel), so the
    // working buffer's allocation fails instead.
    for (bool scratchReady : {false, true}) {
        MP_FreeScratchBuffer();
        if (scratchReady) {
            ASSERT_NE(MP_GetBuffer(uint64_t(w) * h * 6), nullptr);
        }
        int result = 0;
        {
            // The limit of 32 MiB is far below a 4000 by 3000 image, and it is lifted at the end
            // of the block, before the checks run.
            AddressSpaceLimit limit(32u << 20);
            if (!limit.active())
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            result = MP_UI_CreateMaskAtPos(1, 0, 5, 5, w, h, mask.data(), image.data(), 0.5f);
        }
        EXPECT_EQ(result, MP_OUTOFMEMORY) << (scratchReady ? "working buffer" : "scratch buffer");
        // A failed pick leaves no buffer held, so width and height read 0 and -1.
        EXPECT_EQ(MP_UI_GetCreateMaskBufferWidth(), 0);
        EXPECT_EQ(MP_UI_GetCreateMaskBufferHeight(), -1);
        // Every 997th entry is sampled to show that the failed pick never wrote into the 12 000
        // 000-entry mask.
        for (size_t i = 0; i < mask.size(); i += 997)
            ASSERT_EQ(mask[i], 123);
    }
}
} // namespace

} // namespace painter_mask_engine_test
