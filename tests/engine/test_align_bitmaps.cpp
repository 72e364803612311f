/*
 * Tests the alignment bitmaps: MP_CalcMTB sorts each pixel's luminance into a few classes,
 * MP_SmoothMTB averages the classes over a window, and the equality functions compare two bitmaps.
 * Most calls are made both inline (group -1) and with a group index, and the results must agree.
 * Class counts and luminance weights are engine settings changed through MP_UI_ calls before the
 * bitmap is built, so they must be set first. A reference smoother written here checks
 * MP_SmoothMTB for radius 2.
 */
#include "AlignTestImages.h"
#include "EngineFixture.h"

#include "engine/kernels/align/MP_AlignBitmaps.h"
#include "engine/kernels/align/MP_AlignParams.h"

#include <algorithm>
#include <random>

namespace align_bitmaps_test {

namespace {

// Bitmap filled with 0xEE before the call, so a pixel the call never writes stays visible. With t
// given, its three floats receive the call's three extra outputs; without it all three pointers
// are null.
std::vector<uint8_t> bitmapOf(const std::vector<uint16_t>& img, int w, int h, int group, float* t = nullptr)
{
    std::vector<uint8_t> mtb(size_t(w) * size_t(h), 0xEE);
    MP_CalcMTB(group, img.data(), mtb.data(), w, h, t ? t : nullptr, t ? t + 1 : nullptr, t ? t + 2 : nullptr);
    return mtb;
}

// The 4-tap window x-1 .. x+2 (clamped) in both directions, as a reference.
std::vector<uint8_t> smoothReference(const std::vector<uint8_t>& b, int w, int h)
{
    std::vector<uint8_t> hp(b.size()), out(b.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int s = 0;
            for (int k = x - 1; k <= x + 2; ++k)
                s += b[size_t(y * w + std::clamp(k, 0, w - 1))];
            hp[size_t(y * w + x)] = uint8_t(s / 4);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int s = 0;
            for (int k = y - 1; k <= y + 2; ++k)
                s += hp[size_t(std::clamp(k, 0, h - 1) * w + x)];
            out[size_t(y * w + x)] = uint8_t(s / 4);
        }
    return out;
}

} // namespace

using AlignBitmaps = EngineTest;

// A flat grey image and a flat black one both put every pixel into class 3 with three equal
// outputs; for black those outputs are 0, for grey they only need to be positive, marked by border
// -1.
TEST_F(AlignBitmaps, UniformGreyAndBlackGiveTheHighestClassWithEqualBorders)
{
    struct Case { uint16_t grey; float border; } cases[] = {{30000, -1.0f}, {0, 0.0f}};
    for (const Case& c : cases) {
        float t[3] = {-1, -1, -1};
        const auto mtb = bitmapOf(alignFlat(50, 40, c.grey), 50, 40, -1, t);
        EXPECT_TRUE(std::all_of(mtb.begin(), mtb.end(), [](uint8_t v) { return v == 3; })) << c.grey;
        EXPECT_EQ(t[0], t[1]);
        EXPECT_EQ(t[1], t[2]);
        if (c.border >= 0.0f)
            EXPECT_EQ(t[0], c.border);
        else
            EXPECT_GT(t[0], 0.0f);
    }
}

// Every column is a single grey, x * 160, rising to 63840 at column 399, so each column has its
// own value; only the last 20 of 400 columns, 5 %, reach class 1.
TEST_F(AlignBitmaps, TwoClassVariantMarksOnlyTheBrightestTwentyOfFourHundredColumns)
{
    MP_UI_SetAlignMTBSize(2);
    const int w = 400, h = 10;
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[size_t(y * w + x) * 3 + c] = uint16_t(x * 160);
    const auto mtb = bitmapOf(img, w, h, -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(mtb[size_t(y * w + x)], x >= 380 ? 1 : 0) << x;
}

// Dark and bright are neighbouring grey indices; dark covers every tenth pixel, 100 of 1000, and
// the whole image must still end up in class 3.
TEST_F(AlignBitmaps, BorderReadBackFromItsFractionPutsTheDarkTenthInTheTopClass)
{
    const int w = 100, h = 10;
    std::vector<uint16_t> img(size_t(w) * h * 3);
    const uint16_t dark = greyForIndex(1024), bright = greyForIndex(1025);
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 3; ++c)
            img[size_t(i) * 3 + c] = i % 10 == 0 ? dark : bright;
    const auto mtb = bitmapOf(img, w, h, -1);
    EXPECT_TRUE(std::all_of(mtb.begin(), mtb.end(), [](uint8_t v) { return v == 3; }));
}

TEST_F(AlignBitmaps, SixClassVariantUsesSixClasses)
{
    MP_UI_SetAlignMTBSize(6);
    const auto mtb = bitmapOf(alignTexture(120, 90), 120, 90, 3);
    EXPECT_EQ(*std::max_element(mtb.begin(), mtb.end()), 5);
    EXPECT_EQ(*std::min_element(mtb.begin(), mtb.end()), 0);
}

// The same image in groups 7 and 64 must give the inline bitmap, and group 7 smoothing must match
// inline smoothing; s is reused as scratch for both calls.
TEST_F(AlignBitmaps, SameBitmapInlineAndInAGroup)
{
    const auto img = alignTexture(333, 211);
    const auto inline_ = bitmapOf(img, 333, 211, -1);
    EXPECT_EQ(bitmapOf(img, 333, 211, 7), inline_);
    EXPECT_EQ(bitmapOf(img, 333, 211, 64), inline_);
    std::vector<uint8_t> a = inline_, b = inline_, s(a.size());
    MP_SmoothMTB(-1, 2, 333, 211, a.data(), s.data());
    MP_SmoothMTB(7, 2, 333, 211, b.data(), s.data());
    EXPECT_EQ(a, b);
}

// Overrides the fixture's thread count so each instance starts the engine with 1, 3 or 16 threads.
class AlignBitmapThreads : public EngineTest, public ::testing::WithParamInterface<int>
{
protected:
    int threads() const override { return GetParam(); }
};

TEST_P(AlignBitmapThreads, BitmapDoesNotDependOnTheThreadCount)
{
    const auto img = alignTexture(257, 199, 3);
    auto reference = bitmapOf(img, 257, 199, -1);
    std::vector<uint8_t> s(reference.size());
    MP_SmoothMTB(-1, 2, 257, 199, reference.data(), s.data());
    auto mtb = bitmapOf(img, 257, 199, 5);
    MP_SmoothMTB(5, 2, 257, 199, mtb.data(), s.data());
    // The group's bands differ with the thread count; the inline run does not.
    EXPECT_EQ(mtb, reference);
    // No 0xEE left means every pixel was written.
    EXPECT_EQ(std::count(reference.begin(), reference.end(), 0xEE), 0);
}
INSTANTIATE_TEST_SUITE_P(Threads, AlignBitmapThreads, ::testing::Values(1, 3, 16));

// Random classes 0..3 from a fixed seed, so every run checks the same bitmaps; the 3 x 3 case has
// a window of 4 taps wider than the image, so clamping covers every tap.
TEST_F(AlignBitmaps, SmoothingEqualsTheFourTapReference)
{
    struct Case { int w, h, group; } cases[] = {{64, 48, -1}, {64, 48, 2}, {3, 3, -1}};
    std::mt19937 rng(11);
    for (const Case& c : cases) {
        std::vector<uint8_t> b(size_t(c.w * c.h)), s(b.size());
        for (auto& v : b)
            v = uint8_t(rng() % 4);
        const auto expected = smoothReference(b, c.w, c.h);
        MP_SmoothMTB(c.group, 2, c.w, c.h, b.data(), s.data());
        EXPECT_EQ(b, expected) << c.w << "x" << c.h;
    }
}

TEST_F(AlignBitmaps, GeneralSmoothingLeavesAOnePixelWideBitmapAndSumsWideRadiiExactly)
{
    std::vector<uint8_t> column = {0, 3, 1, 2, 3}, s(5);
    const auto kept = column;
    // A bitmap one pixel wide must come back unchanged from the radius-2 smoothing.
    MP_SmoothMTB(-1, 2, 1, 5, column.data(), s.data());
    EXPECT_EQ(column, kept);

    // Radius 32 on a bitmap of 5s: 64 x 5 overflows eight bits; the mean stays 5.
    std::vector<uint8_t> fives(size_t(100 * 100), 5), s2(fives.size());
    MP_SmoothMTB(-1, 32, 100, 100, fives.data(), s2.data());
    EXPECT_TRUE(std::all_of(fives.begin(), fives.end(), [](uint8_t v) { return v == 5; }));
}

TEST_F(AlignBitmaps, Equalities)
{
    const int w = 97, h = 61;
    const auto img = alignTexture(w, h);
    auto mtb = bitmapOf(img, w, h, -1);
    std::vector<uint8_t> s(mtb.size()), other(mtb.size());
    MP_SmoothMTB(-1, 2, w, h, mtb.data(), s.data());
    // A bitmap against itself scores exactly 1 in all three measures; MP_CalcMTBEquality also
    // takes scratch and the source image.
    EXPECT_EQ(MP_CalcBitmapEquality(mtb.data(), mtb.data(), w, h), 1.0f);
    EXPECT_EQ(MP_CalcBitmapEqualityFull(mtb.data(), mtb.data(), w, h), 1.0f);
    EXPECT_EQ(MP_CalcMTBEquality(4, mtb.data(), s.data(), other.data(), img.data(), w, h), 1.0f);

    // A 3 x 3 pair compares only (0, 0).
    uint8_t a[9] = {1, 0, 0, 0, 0, 0, 0, 0, 0}, b[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(MP_CalcBitmapEquality(a, b, 3, 3), 1.0f);
    b[0] = 2;
    EXPECT_EQ(MP_CalcBitmapEquality(a, b, 3, 3), 0.0f);
    EXPECT_FLOAT_EQ(MP_CalcBitmapEqualityFull(a, a, 3, 3), 1.0f);

    // A null bitmap or a zero width or height scores 0.
    EXPECT_EQ(MP_CalcBitmapEquality(nullptr, b, 3, 3), 0.0f);
    EXPECT_EQ(MP_CalcBitmapEqualityFull(a, nullptr, 3, 3), 0.0f);
    EXPECT_EQ(MP_CalcBitmapEquality(a, b, 0, 3), 0.0f);
    EXPECT_EQ(MP_CalcBitmapEqualityFull(a, b, 3, 0), 0.0f);

    // The reversed pixel order is the bitmap turned by 180 degrees, so the rotated score is
    // exactly 1 and the straight one falls below 1. With a null first bitmap the outputs keep
    // their -1.
    std::vector<uint8_t> turned(mtb.rbegin(), mtb.rend());
    float straight = -1, rotated = -1;
    MP_MT_CompareBitmapsRotated180(mtb.data(), turned.data(), w, h, &straight, &rotated);
    EXPECT_EQ(rotated, 1.0f);
    EXPECT_LT(straight, 1.0f);
    straight = rotated = -1;
    MP_MT_CompareBitmapsRotated180(nullptr, turned.data(), w, h, &straight, &rotated);
    EXPECT_EQ(straight, -1.0f);
}

TEST_F(AlignBitmaps, EmptyImageWritesNothing)
{
    uint8_t mtb[4] = {9, 9, 9, 9};
    const uint16_t px[3] = {1, 2, 3};
    // Width 0 with height 4 must leave the destination untouched.
    MP_CalcMTB(-1, px, mtb, 0, 4, nullptr, nullptr, nullptr);
    EXPECT_EQ(mtb[0], 9);
}

TEST_F(AlignBitmaps, LuminanceIndexIsClampedForWeightsOutsideTheUsualRange)
{
    // Red 1.5, green and blue -0.25: pure red reaches past the top bin, pure
    // green below the bottom one; both land on the table's ends.
    MP_UI_SetLuminanceWeights(1.5f, -0.25f, -0.25f);
    const int w = 40, h = 10;
    std::vector<uint16_t> img(size_t(w) * h * 3, 0);
    // Odd pixels are pure red, even ones pure green; red lands in class 3 and green in class 1,
    // and the outputs are 0 and 1 at the table's ends.
    for (int i = 0; i < w * h; ++i)
        img[size_t(i) * 3 + (i % 2 ? 0 : 1)] = 65535;
    float t[3];
    const auto mtb = bitmapOf(img, w, h, 1, t);
    for (int i = 0; i < w * h; ++i)
        ASSERT_EQ(mtb[size_t(i)], i % 2 ? 3 : 1) << i;
    EXPECT_EQ(t[0], 0.0f);
    EXPECT_EQ(t[2], 1.0f);
}

} // namespace align_bitmaps_test
