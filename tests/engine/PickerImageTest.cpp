#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Tables.h"
#include "engine/pixels/MP_DrawRGB48.h"
#include "engine/pixels/MP_PickerImage.h"
#include "engine/pixels/MP_ViewRender.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"
#include "PixelTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <vector>

namespace {

using Display = std::vector<uint32_t>;
constexpr int BG = 0x2E00;
constexpr uint32_t kBackground = 0xFF2E2E2Eu;
constexpr uint32_t kLightGrey = 0xFFCBCBCBu; // 52000 >> 8 = 203

enum Type { Position, Line, LinePoint, Curve, Colour };

class PickerImage : public PixelEngineTest
{
protected:
    // Draws the picker image of one type on the plain background.
    int draw(Type type, std::vector<float> points, int W = 101, int H = 101, int style = 0, int channel = 0,
             int diagonal = 0)
    {
        points.resize(256, 0.0f);
        out.assign(size_t(W) * size_t(H), 0);
        this->W = W;
        return MP_DrawPickerImage(0, 0, nullptr, W, H, out.data(), points.data(), BG, BG, BG, 1, 0,
                                  type == Position, type == Line, type == LinePoint, type == Curve, type == Colour,
                                  style, channel, diagonal);
    }
    uint32_t at(int x, int y) const { return out[size_t(y) * size_t(W) + size_t(x)]; }
    // Pixels that are neither background nor on the dotted 4 x 4 grid of a 101 x 101 label.
    std::set<std::pair<int, int>> overlay() const
    {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < 101; ++y)
            for (int x = 0; x < 101; ++x) {
                const bool gridLine = x % 25 == 0 || y % 25 == 0;
                if (at(x, y) != kBackground && !gridLine)
                    s.insert({x, y});
            }
        return s;
    }

    Display out;
    int W = 0;
};

// The diagonal y = x through six points (x, y) with y = 0 at the bottom.
std::vector<float> diagonalCurve() { return {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}; }

TEST_F(PickerImage, PositionAtTheCornerHasItsHandleOneInside)
{
    ASSERT_EQ(MP_UI_GetHandleSize(), 4u);
    ASSERT_EQ(draw(Position, {0, 0}), 0);
    EXPECT_EQ(at(1, 1), 0xFFFFFFFFu);   // handle centre
    EXPECT_EQ(at(4, 3), 0xFFFFFFFFu);   // inside
    EXPECT_EQ(at(5, 1), 0xFF3F3F3Fu);   // border 4 to the right of (1, 1)
    EXPECT_EQ(at(1, 5), 0xFF3F3F3Fu);   // and below
    EXPECT_NE(at(5, 5), 0xFF3F3F3Fu);   // its corner is left out
    EXPECT_EQ(at(7, 0), 0xFFFFFFFFu);   // the cross, cut at the top edge
    EXPECT_EQ(at(0, 7), 0xFFFFFFFFu);   // and at the left edge
    EXPECT_EQ(at(6, 1), kBackground);
    // A larger handle setting draws a larger handle.
    MP_UI_SetHandleSize(6);
    ASSERT_EQ(draw(Position, {0.5f, 0.5f}), 0);
    EXPECT_EQ(at(50 + 6, 50 + 2), 0xFF3F3F3Fu);
    EXPECT_EQ(at(50 + 5, 50 + 2), 0xFFFFFFFFu);
}

TEST_F(PickerImage, LineWithCoincidingEndsDrawsOnlyGridAndHandles)
{
    ASSERT_EQ(draw(Line, {0.3f, 0.3f, 0.3f, 0.3f}), 0);
    for (const auto& [x, y] : overlay()) {
        EXPECT_LE(std::abs(x - 30), 4) << x << "," << y;
        EXPECT_LE(std::abs(y - 30), 4) << x << "," << y;
    }
    EXPECT_EQ(at(30, 30), 0xFFFFFFFFu);
    EXPECT_EQ(at(0, 0), 0xFFBFBFBFu); // outer grid dot
    // Two distinct points: a thick line through them across the whole label.
    ASSERT_EQ(draw(Line, {0.2f, 0.5f, 0.4f, 0.5f}), 0);
    EXPECT_EQ(at(2, 51), kLightGrey);
    EXPECT_EQ(at(99, 49), kLightGrey);
    EXPECT_EQ(at(40, 50), 0xFFFFFFFFu);
}

TEST_F(PickerImage, LineWithAPointDrawsTheTriangleWithoutGrid)
{
    ASSERT_EQ(draw(LinePoint, {0.1f, 0.1f, 0.9f, 0.1f, 0.5f, 0.9f}), 0);
    EXPECT_EQ(at(50, 10), kLightGrey);
    EXPECT_EQ(at(0, 0), kBackground); // no grid
    EXPECT_EQ(at(50, 90), 0xFFFFFFFFu);
}

TEST_F(PickerImage, StraightCurveIsLightGrey)
{
    ASSERT_EQ(draw(Curve, diagonalCurve()), 0);
    for (int x : {30, 50, 70}) {
        const int row = 101 - int(101.0f * (float(x) / 101.0f + 1.0f / 303.0f));
        EXPECT_EQ(at(x, row), kLightGrey) << x;
    }
}

TEST_F(PickerImage, CurveAboveOneShowsTheClipColourOnTheTopRow)
{
    ASSERT_EQ(draw(Curve, {0, 0, 0.2f, 0.5f, 0.4f, 1.3f, 0.6f, 1.3f, 0.8f, 0.9f, 1, 1}), 0);
    const uint32_t clip = 0xFF000000u | (52000u >> 8) << 16 | (22000u >> 8) << 8 | (16000u >> 8);
    int onTop = 0;
    for (int x = 0; x < 101; ++x)
        onTop += at(x, 0) == clip;
    EXPECT_GT(onTop, 10);
    // Below 0 the other clip colour, at the bottom of the picture.
    ASSERT_EQ(draw(Curve, {0, 0, 0.2f, -0.3f, 0.4f, -0.3f, 0.6f, 0.5f, 0.8f, 0.9f, 1, 1}), 0);
    const uint32_t low = 0xFF000000u | (16000u >> 8) << 16 | (16000u >> 8) << 8 | (52000u >> 8);
    int onBottom = 0;
    for (int x = 0; x < 101; ++x)
        onBottom += at(x, 100) == low;
    EXPECT_GT(onBottom, 10);
}

TEST_F(PickerImage, GradientStripTicksAndTints)
{
    // A flat curve high up keeps the handles off the strip.
    const std::vector<float> high = {0, 0.8f, 0.2f, 0.8f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.8f, 1, 0.8f};
    ASSERT_EQ(draw(Curve, high, 110, 80), 0);
    // The strip is rows 68..79: the separator row, then the ramp with ticks
    // (row 75 is clear of the dotted 5 x 5 grid).
    const uint32_t separator = at(3, 68);
    const std::set<int> ticks = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    for (int x = 0; x < 110; ++x) {
        if (x != 0 && x != 21 && x != 43 && x != 65 && x != 87 && x != 109) {
            EXPECT_EQ(at(x, 68), separator) << x;
        }
        if (ticks.count(x))
            EXPECT_EQ(at(x, 75), separator) << x;
        else
            EXPECT_EQ(at(x, 75), MP_DisplayGrey(uint32_t((255 * int(float(x) / 110.0f * 65535.0f)) >> 16))) << x;
    }
    // Channel 1 tints the ramp red; channel 5 makes it quadratic, without ticks.
    ASSERT_EQ(draw(Curve, high, 110, 80, 0, 1), 0);
    const int n = int(55.0f / 110.0f * 65535.0f);
    EXPECT_EQ(at(55, 75), MP_DisplayPixel(uint32_t(255 * n >> 8), uint32_t(96 * n >> 8), uint32_t(64 * n >> 8)));
    ASSERT_EQ(draw(Curve, high, 110, 80, 0, 5), 0);
    const int q = int(0.5f * 0.5f * 65535.0f);
    EXPECT_EQ(at(55, 75), MP_DisplayPixel(uint32_t(255 * q >> 8), uint32_t(96 * q >> 8), uint32_t(64 * q >> 8)));
    EXPECT_NE(at(10, 75), separator);
}

TEST_F(PickerImage, CurvePictureShowsTheCurveOnTheLuminance)
{
    // A flat curve at 0.5 on a mid-grey picture: N = (0.5 * 0.9 + L / 65535 * 0.1) * 32767.
    ASSERT_EQ(draw(Curve, {0, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 0.5f, 1, 0.5f}), 0);
    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    const int64_t l = (int64_t(wr * 16384.0f) * BG + int64_t(wg * 16384.0f) * BG + int64_t(wb * 16384.0f) * BG) >> 14;
    const int n = int((0.5f * 0.9f + float(l) / 65535.0f * 0.1f) * 32767.0f);
    EXPECT_EQ(at(12, 12), MP_DisplayGrey(uint32_t(n) >> 8));
    // The kernels' shared table is left alone.
    MP_SharedLUT[7] = 123.0f;
    draw(Curve, diagonalCurve());
    EXPECT_EQ(MP_SharedLUT[7], 123.0f);
}

// Over an image of runs of one colour and single pixels, each pixel of the
// curve picture shows the luminance formula of its own colour: a pixel takes
// the result of the one before it only where both are equal.
TEST_F(PickerImage, CurveLuminanceFollowsEveryPixelOfAnImage)
{
    constexpr int S = 64;
    // Neighbouring entries mostly differ in one channel, twice in blue, the
    // channel that weighs least; all eight differ in luminance.
    const uint16_t palette[][3] = {{0, 0, 0},
                                   {0x8000, 0, 0},
                                   {0x8000, 0x8000, 0},
                                   {0x8000, 0x8000, 0x8000},
                                   {0xFFFF, 0x8000, 0x8000},
                                   {0xFFFF, 0xFFFF, 0x8000},
                                   {0xFFFF, 0xFFFF, 0xFFFF},
                                   {0x4000, 0x4000, 0x4000}};
    constexpr size_t kColours = std::size(palette);
    std::vector<uint16_t> image(size_t(S) * S * 3);
    uint32_t seed = 12345;
    size_t colour = 0;
    for (size_t i = 0; i < size_t(S) * S; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Half the pixels repeat the one before, the others take a neighbour's
        // colour in the palette, so single-channel changes follow each other.
        if ((seed >> 16) & 1)
            colour = (colour + 1 + ((seed >> 20) & 1) * (kColours - 2)) % kColours;
        std::memcpy(&image[i * 3], palette[colour], 3 * sizeof(uint16_t));
    }
    std::vector<float> points = diagonalCurve();
    points.resize(256, 0.0f);
    out.assign(size_t(S) * S, 0);
    W = S;
    // Without a type the picture is the image itself, pixel for pixel.
    ASSERT_EQ(MP_DrawPickerImage(S, S, image.data(), S, S, out.data(), points.data(), BG, BG, BG, 0, 1, 0, 0, 0, 0,
                                 0, 0, 0, 0),
              0);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const uint16_t* c = &image[(size_t(y) * S + size_t(x)) * 3];
            ASSERT_EQ(at(x, y), MP_DisplayPixel(c[0], c[1], c[2])) << x << "," << y;
        }

    ASSERT_EQ(MP_DrawPickerImage(S, S, image.data(), S, S, out.data(), points.data(), BG, BG, BG, 0, 1, 0, 0, 0, 1,
                                 0, 0, 0, 0),
              0);
    float table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = MP_cubicSpline(float(i) / 255.0f, points[0], points[2], points[4], points[6], points[8], points[10],
                                  points[1], points[3], points[5], points[7], points[9], points[11], 1);
    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    const int64_t r14 = int64_t(wr * 16384.0f), g14 = int64_t(wg * 16384.0f), b14 = int64_t(wb * 16384.0f);
    std::set<uint32_t> shades;
    int compared = 0;
    // Away from the dotted 5 x 5 grid, the strip of the bottom rows and the
    // curve with its handles along the diagonal.
    std::set<int> gridColumns, gridRows;
    for (int i = 0; i <= 5; ++i) {
        gridColumns.insert(int(float(i) * float(S - 1) / 5.0f));
        gridRows.insert(int(float(S - 1) - float(i) * float(S - 1) / 5.0f));
    }
    for (int y = 0; y < S - 12; ++y)
        for (int x = 0; x < S; ++x) {
            if (gridColumns.count(x) || gridRows.count(y) || std::abs(x + y - S) <= 12)
                continue;
            const uint16_t* c = &image[(size_t(y) * S + size_t(x)) * 3];
            const int64_t l = std::clamp<int64_t>((r14 * c[0] + g14 * c[1] + b14 * c[2]) >> 14, 0, 65535);
            const uint16_t n = uint16_t((table[l >> 8] * 0.9f + float(l) / 65535.0f * 0.1f) * 32767.0f);
            ASSERT_EQ(at(x, y), MP_DisplayPixel(n, n, n)) << x << "," << y;
            shades.insert(at(x, y));
            ++compared;
        }
    EXPECT_GT(compared, S * S / 3);
    EXPECT_EQ(shades.size(), kColours); // every colour of the palette shows apart
}

TEST_F(PickerImage, ColourTypeFillsTheCornerDiamonds)
{
    ASSERT_EQ(draw(Colour, {0.5f, 0.5f, 0.25f, 0.5f, 1.0f}), 0);
    const uint32_t chosen = MP_DisplayPixel(uint32_t(0.25f * 65535.0f), uint32_t(0.5f * 65535.0f), 65535u);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {29, 0}, {100 - 3, 2}, {2, 100 - 3},
                                                               {97, 97}, {100, 100}, {85, 100}})
        EXPECT_EQ(at(x, y), chosen) << x << "," << y;
    EXPECT_NE(at(16, 16), chosen); // |i| + |j| = 32 > 30
    // Elsewhere the wheel: white near the middle, under the handle.
    EXPECT_EQ(at(50, 50), 0xFFFFFFFFu);
    EXPECT_NE(at(50, 30), chosen);
}

TEST_F(PickerImage, RefusesMissingBuffers)
{
    std::vector<float> points(256, 0.5f);
    Display out(100, 7);
    EXPECT_EQ(MP_DrawPickerImage(0, 0, nullptr, 10, 10, nullptr, points.data(), BG, BG, BG, 1, 0, 1, 0, 0, 0, 0, 0,
                                 0, 0),
              -2);
    EXPECT_EQ(MP_DrawPickerImage(0, 0, nullptr, 10, 10, out.data(), nullptr, BG, BG, BG, 1, 0, 1, 0, 0, 0, 0, 0, 0,
                                 0),
              -2);
    for (uint32_t p : out)
        EXPECT_EQ(p, 7u);
}

TEST_F(PickerImage, ImageIsScaledUnderTheOverlay)
{
    std::vector<uint16_t> image(size_t(20) * 20 * 3, 0x8000);
    std::vector<float> points(256, 0.0f);
    out.assign(size_t(40) * 40, 0);
    W = 40;
    ASSERT_EQ(MP_DrawPickerImage(20, 20, image.data(), 40, 40, out.data(), points.data(), BG, BG, BG, 0, 1, 0, 0, 0,
                                 0, 0, 0, 0, 0),
              0);
    EXPECT_EQ(at(20, 20), 0xFF808080u);
    // Without an image the cleared buffer stays black.
    ASSERT_EQ(MP_DrawPickerImage(20, 20, nullptr, 40, 40, out.data(), points.data(), BG, BG, BG, 0, 1, 0, 0, 0, 0, 0,
                                 0, 0, 0),
              0);
    EXPECT_EQ(at(20, 20), 0xFF000000u);
}

TEST(DrawRGB48, PrimitivesOnASmallBuffer)
{
    std::vector<uint16_t> buf(size_t(10) * 10 * 3, 0);
    const auto px = [&](int x, int y) { return buf[(size_t(y) * 10 + size_t(x)) * 3]; };
    // A horizontal line of length 6: the pixels at 1.5, 2.5, ... 6.5.
    ASSERT_EQ(MP_DrawLineRGB48(buf.data(), 10, 10, 1, 3, 7, 3, 100, 100, 100), 0);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(px(x, 3), x >= 1 && x <= 6 ? 100 : 0) << x;
    // Blending half of 300 over 100.
    ASSERT_EQ(MP_BlendLineRGB48(buf.data(), 10, 10, 1, 3, 7, 3, 300, 300, 300, 0.5f), 0);
    EXPECT_EQ(px(2, 3), 200);
    // Off the buffer: skipped, no crash.
    ASSERT_EQ(MP_DrawThickLineRGB48(buf.data(), 10, 10, -50, -50, 60, 60, 9, 9, 9), 0);
    EXPECT_EQ(px(5, 4), 9);
    EXPECT_EQ(px(9, 0), 0);
    // The blended handle: (a * 0xFFFF + c * (256 - a)) >> 8 with a = 128.
    std::fill(buf.begin(), buf.end(), 1000);
    ASSERT_EQ(MP_BlendHandleRGB48(5, 5, 10, 10, 10, 2, buf.data(), 0.5f), 0);
    EXPECT_EQ(px(5, 5), (128 * 0xFFFF + 1000 * 128) >> 8);
    EXPECT_EQ(px(7, 5), (128 * 0x3FFF + 1000 * 128) >> 8);
    EXPECT_EQ(px(7, 7), 1000);
    // The grid's inner lines go half way to 0xBFFF.
    ASSERT_EQ(MP_DrawGridRGB48(buf.data(), 10, 10, 10, 3), 0);
    EXPECT_EQ(px(0, 0), 0xBFFF);
    EXPECT_EQ(px(2, 0), 0xBFFF); // row 0 is outer
    EXPECT_EQ(px(3, 0), uint16_t(1000 * 0.5f + 24575.625f)); // column 3 is inner, row 0 dots even columns
    EXPECT_EQ(px(3, 2), uint16_t(1000 * 0.5f + 24575.625f));
    EXPECT_EQ(px(3, 1), 1000);   // every second pixel only
    for (auto r : {MP_DrawLineRGB48(nullptr, 1, 1, 0, 0, 1, 1, 0, 0, 0),
                   MP_BlendLineRGB48(nullptr, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1),
                   MP_DrawThickLineRGB48(nullptr, 1, 1, 0, 0, 1, 1, 0, 0, 0),
                   MP_DrawHandleRGB48(0, 0, 1, 1, 1, 1, nullptr), MP_BlendHandleRGB48(0, 0, 1, 1, 1, 1, nullptr, 1),
                   MP_DrawGridRGB48(nullptr, 1, 1, 1, 1), MP_DrawSplineCurveRGB48(nullptr, 1, 1, 1, nullptr, 0)})
        EXPECT_EQ(r, -2);
}

} // namespace
