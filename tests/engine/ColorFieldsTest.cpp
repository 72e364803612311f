/*
 * Tests the mapping between colour-wheel coordinates and RGB in both directions, the engine's
 * precomputed wheel picture, and several routines that paint packed 0xAARRGGBB display pixels: the
 * wheel and its luminance, two pictograms, a temperature scale and a style colour field. Each
 * drawing call takes a buffer, width, height and row stride; expected pixels are recomputed from
 * MP_ColorWheelToRGB or MP_calcColorTemperatureRGB and truncated to 8 bits per channel. The
 * drawing calls are checked to return -2 on a null buffer. The inverse searches are checked by
 * round trips: the found coordinates are turned back into a colour and compared with the one
 * searched for.
 */
#include "engine/core/MP_Tables.h"
#include "engine/pixels/MP_ColorFields.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/steps/MP_ColorWheel.h"
#include "PixelTestFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Display = std::vector<uint32_t>;

// Extract the 8-bit channels of a packed pixel; the alpha byte is ignored.
int red(uint32_t p) { return int((p >> 16) & 0xFF); }
int green(uint32_t p) { return int((p >> 8) & 0xFF); }
int blue(uint32_t p) { return int(p & 0xFF); }

// Coordinates run 0..1 across the wheel with its centre at (0.5, 0.5) and radius 0.5, so (0.5, 0)
// lies on the rim and the corners lie outside; both the rim and the outside give black.
TEST(ColorWheel, KnownPoints)
{
    const struct
    {
        float x, y, r, g, b;
    } cases[] = {
        {0.5f, 0.5f, 1, 1, 1},        // white centre
        {0.5f, 0.0f, 0, 0, 0},        // on the rim
        {0.5f, 0.25f, 0.5f, 0.25f, 0.25f}, // half-saturated red at half value, at the top
        {1.0f, 1.0f, 0, 0, 0},        // outside
        {0.0f, 0.0f, 0, 0, 0},
        {0.75f, 0.5f, 0.375f, 0.5f, 0.25f}, // right: sector 1 at f = 0.5, yellow-green
        {0.5f, 0.75f, 0.25f, 0.5f, 0.5f},   // bottom: cyan
        {0.25f, 0.5f, 0.375f, 0.25f, 0.5f}, // left: blue-violet
    };
    for (const auto& c : cases) {
        float r, g, b;
        MP_ColorWheelToRGB(c.x, c.y, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(g, c.g, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(b, c.b, 1e-5f) << c.x << "," << c.y;
    }
}

TEST(ColorWheel, InverseSearchFindsTheColour)
{
    float x = -1, y = -1;
    MP_ColorWheelFromRGB(1, 1, 1, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
    MP_ColorWheelFromRGB(0, 0, 0, &x, &y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    // The search keeps to a 1/256 grid and looks only 4 steps around the best
    // coarse point, so near the centre, where the colour changes fastest, it
    // may land one step from the best grid point: within 3/255.
    int checked = 0;
    // Sample steps are 0.0131 and 0.0117, giving 75 x 84 = 6300 points; those outside the circle
    // are skipped, leaving about 4900.
    for (float px = 0.02f; px < 1.0f; px += 0.0131f)
        for (float py = 0.02f; py < 1.0f; py += 0.0117f) {
            float want[3];
            MP_ColorWheelToRGB(px, py, &want[0], &want[1], &want[2]);
            const float dx = px - 0.5f, dy = py - 0.5f;
            if (dx * dx + dy * dy > 0.25f)
                continue;
            // Colours are compared rather than coordinates, so the tolerance bounds the colour
            // error of the round trip.
            MP_ColorWheelFromRGB(want[0], want[1], want[2], &x, &y);
            float got[3];
            MP_ColorWheelToRGB(x, y, &got[0], &got[1], &got[2]);
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(got[k], want[k], 3.0f / 255.0f) << px << "," << py << " channel " << k;
            ++checked;
        }
    EXPECT_GT(checked, 4000);
}

class ColorFields : public PixelEngineTest
{
};

TEST_F(ColorFields, EngineColourFieldIsTheWheel)
{
    // Entry (i, j) of MP_ColorWheelPicture is the wheel at x = j / 80, y = i / 80, with each
    // channel truncated to 16 bits.
    for (int i = 0; i < MP_COLORWHEEL_SIZE; ++i)
        for (int j = 0; j < MP_COLORWHEEL_SIZE; ++j) {
            float c[3];
            MP_ColorWheelToRGB(float(j) / 80.0f, float(i) / 80.0f, &c[0], &c[1], &c[2]);
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(MP_ColorWheelPicture[(i * MP_COLORWHEEL_SIZE + j) * 3 + k], uint16_t(c[k] * 65535.0f))
                    << j << "," << i;
        }
}

TEST(ColorFieldDrawing, WheelAndItsLuminance)
{
    Display wheel(40 * 30, 0), grey(40 * 30, 0);
    // A 30 x 30 wheel is drawn into rows 40 pixels apart, so columns 30..39 of each row lie
    // outside the drawn area.
    ASSERT_EQ(MP_DrawColorWheel(wheel.data(), 30, 30, 40), 0);
    ASSERT_EQ(MP_DrawColorWheelLuminance(grey.data(), 30, 30, 40, 0.2f, 0.7f, 0.1f), 0);
    for (int i = 0; i < 30; ++i)
        for (int j = 0; j < 30; ++j) {
            float c[3];
            MP_ColorWheelToRGB(float(j) / 30.0f, float(i) / 30.0f, &c[0], &c[1], &c[2]);
            const uint32_t p = wheel[size_t(i) * 40 + size_t(j)];
            EXPECT_EQ(p, 0xFF000000u | uint32_t(c[0] * 255.0f) << 16 | uint32_t(c[1] * 255.0f) << 8 |
                             uint32_t(c[2] * 255.0f));
            // The grey level is the weighted sum truncated to 8 bits; multiplying by 0x010101
            // copies it into red, green and blue.
            const uint32_t l = uint32_t((c[0] * 0.2f + c[1] * 0.7f + c[2] * 0.1f) * 255.0f);
            EXPECT_EQ(grey[size_t(i) * 40 + size_t(j)], 0xFF000000u | l * 0x010101u);
        }
    // Index 35 is column 35 of row 0, past the 30-pixel width, so it must keep its initial 0.
    EXPECT_EQ(wheel[35], 0u); // beyond the width, inside the stride
    EXPECT_EQ(MP_DrawColorWheel(nullptr, 30, 30, 30), -2);
    EXPECT_EQ(MP_DrawColorWheelLuminance(nullptr, 30, 30, 30, 1, 1, 1), -2);
}

TEST(ColorFieldDrawing, QualityPictogramIsAnEllipseWithACross)
{
    Display out(64 * 64, 0);
    ASSERT_EQ(MP_DrawQualityPictogram(out.data(), 64, 64, 64, 2.0f), 0);
    const auto at = [&](int x, int y) { return out[size_t(y) * 64 + size_t(x)]; };
    for (int x = 0; x < 64; ++x) {
        // Row 32 is the horizontal bar of the cross and column 32 the vertical bar, so row 0 is
        // white only at column 32; the rest is background 0xFF2E2E2E.
        EXPECT_EQ(at(x, 32), 0xFFFFFFFFu) << x;
        EXPECT_EQ(at(x, 0), x == 32 ? 0xFFFFFFFFu : 0xFF2E2E2Eu) << x;
    }
    EXPECT_EQ(at(0, 0), 0xFF2E2E2Eu);
    EXPECT_EQ(at(63, 63), 0xFF2E2E2Eu);
    EXPECT_EQ(at(10, 32 + 10), 0xFFFFFFFFu); // inside the ellipse
    EXPECT_EQ(MP_DrawQualityPictogram(nullptr, 64, 64, 64, 2.0f), -2);
    // An exponent that makes no shape still draws the background and the cross.
    ASSERT_EQ(MP_DrawQualityPictogram(out.data(), 64, 64, 64, 0.0f), 0);
    EXPECT_EQ(at(10, 10), 0xFF2E2E2Eu);
    EXPECT_EQ(at(32, 10), 0xFFFFFFFFu);
}

TEST(ColorFieldDrawing, OptimizePictogramShadesTheAreaUnderTheCurve)
{
    Display out(50 * 40, 0);
    ASSERT_EQ(MP_DrawOptimizePictogram(out.data(), 50, 40, 50, 2.0f), 0);
    for (int x : {0, 10, 25, 49}) {
        const float b = float(x) / 50.0f;
        // Column x has brightness b = x / 50 and is shaded from row (1 - b²) * 40 down; for x =
        // 25, b = 0.5, shading starts at row 30 with grey int(127.5) = 127.
        const int top = int((1.0f - b * b) * 40.0f);
        for (int y = 0; y < 40; ++y)
            EXPECT_EQ(out[size_t(y) * 50 + size_t(x)],
                      y >= top ? 0xFF000000u | uint32_t(b * 255.0f) * 0x010101u : 0xFF2E2E2Eu)
                << x << "," << y;
    }
    EXPECT_EQ(MP_DrawOptimizePictogram(nullptr, 50, 40, 50, 2.0f), -2);
}

TEST(ColorFieldDrawing, TemperatureScaleMarksItsPosition)
{
    const int W = 100;
    Display out(size_t(W) * 4, 0);
    const auto plain = [&](int x, int k) {
        float c[3];
        // Column x stands for 2000 + 8000 * x / W kelvin, the scale's 2000..10000 range spread
        // over the width.
        MP_calcColorTemperatureRGB(2000.0f + 8000.0f * float(x) / float(W), &c[0], &c[1], &c[2]);
        return c[k];
    };
    const auto channels = [&](int x) {
        const uint32_t p = out[size_t(x)];
        return std::vector<int>{red(p), green(p), blue(p)};
    };
    // The return value is the temperature at the marker position: 1.0 gives 10000 and 0.5 gives
    // 2000 + 0.5 * 8000 = 6000.
    EXPECT_FLOAT_EQ(MP_DrawColorTemperatureScale(out.data(), W, 4, W, 2000, 10000, 1.0f), 10000.0f);
    for (int k = 0; k < 3; ++k) {
        // At position 1.0 the marker column 99 is inverted and its neighbour 98 is averaged with
        // 0.7, while column 50 keeps the plain colour.
        EXPECT_EQ(channels(99)[size_t(k)], int((1.0f - plain(99, k)) * 255.0f));
        EXPECT_EQ(channels(98)[size_t(k)], int((plain(98, k) + 0.7f) / 2.0f * 255.0f));
        EXPECT_EQ(channels(50)[size_t(k)], int(plain(50, k) * 255.0f));
    }
    EXPECT_FLOAT_EQ(MP_DrawColorTemperatureScale(out.data(), W, 4, W, 2000, 10000, 0.5f), 6000.0f);
    for (int k = 0; k < 3; ++k) {
        // At position 0.5 the marker column 50 is inverted, column 52 is averaged with 0.3 and
        // column 53 is plain.
        EXPECT_EQ(channels(50)[size_t(k)], int((1.0f - plain(50, k)) * 255.0f));
        EXPECT_EQ(channels(52)[size_t(k)], int((plain(52, k) + 0.3f) / 2.0f * 255.0f));
        EXPECT_EQ(channels(53)[size_t(k)], int(plain(53, k) * 255.0f));
    }
    EXPECT_EQ(out[3 * W + 50], out[50]); // every row is the same
    EXPECT_EQ(MP_DrawColorTemperatureScale(nullptr, W, 4, W, 2000, 10000, 0.5f), -2.0f);
}

TEST(ColorFieldDrawing, StyleFieldColoursMarkerAndInverse)
{
    const int W = 120, H = 60;
    Display out(size_t(W) * H, 0);
    for (int bright : {0, 1}) {
        // A marker outside: the plain field.
        EXPECT_EQ(MP_DrawStyleColorField(out.data(), W, H, W, 2.0f, 0.5f, bright), 0x5F5F5F);
        for (uint32_t p : out) {
            const float limit = bright ? 0.76f * 255.0f : 0.4f * 255.0f;
            EXPECT_LE(red(p), limit);
            EXPECT_LE(green(p), limit);
            EXPECT_LE(blue(p), limit);
        }
    }
    int worst = 0;
    for (int bright : {0, 1})
        for (float mx = 0.01f; mx < 1.0f; mx += 0.037f)
            for (float my = 0.01f; my < 1.0f; my += 0.043f) {
                // The returned colour is the field colour at the marker position; the loop sweeps
                // the marker across the whole field for both brightness variants.
                const int colour = MP_DrawStyleColorField(out.data(), W, H, W, mx, my, bright);
                // The marker: light centre, dark ring.
                const int px = int(float(W) * mx), py = int(float(H) * my);
                EXPECT_EQ(out[size_t(py) * W + size_t(px)], 0xFFE5E5E5u);
                // Near the bottom edge the ring is checked three rows up instead: for my about
                // 0.97, py = 58, 61 is not below 60, so row 55 is used.
                const int ring = py + 3 < H ? py + 3 : py - 3;
                EXPECT_EQ(out[size_t(ring) * W + size_t(px)], 0xFF191919u);
                float fx = -1, fy = -1;
                // The colour is searched back to a position, and redrawing there must return a
                // colour within 1 per channel; worst must also end at 0 overall.
                MP_StyleColorFieldFromRGB(W, H, colour, bright, &fx, &fy);
                const int found = MP_DrawStyleColorField(out.data(), W, H, W, fx, fy, bright);
                for (int shift : {16, 8, 0})
                    worst = std::max(worst, std::abs(((found >> shift) & 0xFF) - ((colour >> shift) & 0xFF)));
                for (int shift : {16, 8, 0})
                    ASSERT_LE(std::abs(((found >> shift) & 0xFF) - ((colour >> shift) & 0xFF)), 1)
                        << mx << "," << my << " bright " << bright;
            }
    EXPECT_EQ(worst, 0) << "a colour taken from the field is found again";
    // A null buffer and a marker at x 1.5 both return the plain value 0x5F5F5F.
    EXPECT_EQ(MP_DrawStyleColorField(nullptr, W, H, W, 0.5f, 0.5f, 0), 0x5F5F5F);
    EXPECT_EQ(MP_DrawStyleColorField(out.data(), W, H, W, 1.5f, 0.5f, 0), 0x5F5F5F);
    float fy = 7;
    // With the x pointer null, the y output keeps its value 7, so nothing is written through it.
    MP_StyleColorFieldFromRGB(W, H, 0x336699, 0, nullptr, &fy);
    EXPECT_EQ(fy, 7.0f);
}

} // namespace
