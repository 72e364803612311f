/*
 * Tests the tool-view renderers: the crop view, the geometry view and its rectangle, texture
 * thumbnails, the comparison view and the text shadow. Most expectations are rebuilt from
 * MP_DisplayPixel, MP_DisplayGrey and the fitted view rectangle rather than written as constants.
 * ExpectSameForEveryThreadCount restarts the engine at three thread counts and requires identical
 * output from a render lambda. The ToolViews fixture clears the processing flag and every texture
 * slot after each test, so state set by one test does not reach the next.
 */
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/pixels/MP_ToolViews.h"
#include "engine/pixels/MP_ViewRender.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {
using Display = std::vector<uint32_t>;

class ToolViews : public PixelEngineTest
{
protected:
    // Resets the processing flag that the geometry test sets, and frees every texture slot
    // allocated during the test.
    void TearDown() override
    {
        MP_UI_SetProcessingActive(0);
        MP_UI_FreeAllTextures();
        PixelEngineTest::TearDown();
    }
};

// The background colour with the alpha byte forced opaque, as the views write it.
uint32_t Background() { return 0xFF000000u | uint32_t(MP_UI_GetBackgroundColor()); }

uint32_t DimmedGrey(const uint16_t* p)
{
    // A grey from the high bytes weighted 1:2:1, lifted by 32 and halved; for white, (255 + 510 +
    // 255) / 4 = 255, then (255 + 32) / 2 = 143.
    return MP_DisplayGrey((((p[0] >> 8) + 2u * (p[1] >> 8) + (p[2] >> 8)) / 4 + 32) / 2);
}

// Runs `render` for 1, 3 and 64 threads and expects the same output each time.
void ExpectSameForEveryThreadCount(const std::function<Display()>& render)
{
    std::vector<Display> results;
    for (int threads : {1, 3, 64}) {
        ::testing::internal::CaptureStdout();
        // Standard output is captured so the initialisation messages stay out of the test log.
        MP_UI_Init(nullptr, threads, 1920, 1080);
        ::testing::internal::GetCapturedStdout();
        results.push_back(render());
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);
}
} // namespace

TEST_F(ToolViews, CropViewShowsTheCropInColourAndTheRestDimmed)
{
    // A 40 x 20 image in a 50 x 40 view: fitted rectangle 0..50 x 7..32.
    const Image img = patternRGB48(40, 20);
    const int W = 50, H = 40;
    Display out(size_t(W) * H, 0);
    float l = 0, t = 0, r = 0, b = 0;
    // Left and right are passed as null, so only top and bottom are requested; the crop is the
    // whole image.
    ASSERT_EQ(MP_RenderCropView(W, H, out.data(), 40, 20, img.data(), 0, 0, 1, 1, nullptr, &t, nullptr, &b), 1);
    const MP_ViewRect rect = MP_CalcFittedViewRect(W, H, 40, 20);
    EXPECT_FLOAT_EQ(t, float(rect.top) / H);
    EXPECT_FLOAT_EQ(b, float(rect.bottom) / H);
    const float fw = float(rect.right - rect.left), fh = float(rect.bottom - rect.top);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint32_t p = out[size_t(y) * W + x];
            // Rows outside the fitted rectangle are background. Inside it each pixel is the
            // nearest source pixel, and the crop's one-pixel border is drawn in dimmed grey.
            if (y < rect.top || y >= rect.bottom) {
                EXPECT_EQ(p, Background());
                continue;
            }
            // For example, view (25, 7) maps to source column 25 / 50 * 40 = 20 and row 0.
            const uint16_t* s = pixelAt(img, 40, int(float(x - rect.left) / fw * 40), int(float(y - rect.top) / fh * 20));
            const bool edge = x == rect.left || x == rect.right - 1 || y == rect.top || y == rect.bottom - 1;
            EXPECT_EQ(p, edge ? DimmedGrey(s) : MP_DisplayPixel(s[0], s[1], s[2])) << x << "," << y;
        }

    // Left, top and right given: only measured, the view untouched.
    Display untouched(size_t(W) * H, 5);
    ASSERT_EQ(MP_RenderCropView(W, H, untouched.data(), 40, 20, img.data(), 0.2f, 0.2f, 0.8f, 0.8f, &l, &t, &r, &b), 1);
    EXPECT_EQ(untouched, Display(size_t(W) * H, 5));
    // Left and right come out as 0 and 1 because the image fills the view's width.
    EXPECT_FLOAT_EQ(l, 0.0f);
    EXPECT_FLOAT_EQ(r, 1.0f);

    // A null buffer: every given output -1.
    EXPECT_EQ(MP_RenderCropView(W, H, nullptr, 40, 20, img.data(), 0, 0, 1, 1, &l, &t, &r, &b), 0);
    EXPECT_EQ(l, -1.0f);
    EXPECT_EQ(b, -1.0f);
    // A null image also returns 0 and sets the one output that is given to -1.
    EXPECT_EQ(MP_RenderCropView(W, H, out.data(), 40, 20, nullptr, 0, 0, 1, 1, nullptr, &t, nullptr, nullptr), 0);
    EXPECT_EQ(t, -1.0f);

    ExpectSameForEveryThreadCount([&] {
        Display o(size_t(W) * H);
        // An inner crop, so both dimmed and full-colour areas are compared across thread counts.
        MP_RenderCropView(W, H, o.data(), 40, 20, img.data(), 0.1f, 0.3f, 0.7f, 0.9f, nullptr, nullptr, nullptr, nullptr);
        return o;
    });
}

TEST_F(ToolViews, GeometryViewHalvesTheImageAndAddsTheMaskInWhite)
{
    const Image img = constantRGB48(32, 32, 0x8000, 0x4000, 0xFF00);
    const int W = 40, H = 32;
    Display out(size_t(W) * H, 0);
    std::vector<float> geometry(MP_MAX_PARAMETERSETS, 0.0f);

    // While processing is active the view draws nothing and returns 0.
    MP_UI_SetProcessingActive(1);
    EXPECT_EQ(MP_RenderGeometryView(W, H, out.data(), 32, 32, img.data(), nullptr, 0, 0.0f), 0);
    MP_UI_SetProcessingActive(0);

    // Without data: the colour; with data but no shape: half brightness.
    ASSERT_EQ(MP_RenderGeometryView(W, H, out.data(), 32, 32, img.data(), nullptr, 0, 0.0f), 1);
    EXPECT_EQ(out[size_t(16) * W + 20], MP_DisplayPixel(0x8000, 0x4000, 0xFF00));
    // The 32-wide image is fitted into the 40-wide view, leaving four bar columns on each side.
    EXPECT_EQ(out[size_t(16) * W + 1], Background()); // the bar
    ASSERT_EQ(MP_RenderGeometryView(W, H, out.data(), 32, 32, img.data(), geometry.data(), int(geometry.size()), 0.0f), 1);
    // Half brightness takes the high bytes 0x80, 0x40 and 0xFF to 0x40, 0x20 and 0x7F.
    EXPECT_EQ(out[size_t(16) * W + 20], 0xFF000000u | (0x40u << 16) | (0x20u << 8) | 0x7Fu);

    // One active shape covering the centre at full overlay opacity: white there.
    MP_Params p = emptyRecord();
    setMaskSet(p, 0, 0, 1, 0.4f, 0.4f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f);
    // The shape lives in set 0 of p, and all MP_MAX_PARAMETERSETS sets starting at p.p[0] are
    // passed.
    ASSERT_EQ(MP_RenderGeometryView(W, H, out.data(), 32, 32, img.data(), p.p[0], MP_MAX_PARAMETERSETS, 1.0f), 1);
    const uint32_t centre = out[size_t(16) * W + 20];
    // The white of the shape is also at half brightness: 0x7F in each channel.
    EXPECT_EQ(centre, 0xFF7F7F7Fu);
    EXPECT_EQ(out[size_t(1) * W + 5], 0xFF000000u); // far from the shape: (256 - 256) * c

    ExpectSameForEveryThreadCount([&] {
        Display o(size_t(W) * H);
        // A partial opacity, so blended overlay values are compared across thread counts.
        MP_RenderGeometryView(W, H, o.data(), 32, 32, img.data(), p.p[0], MP_MAX_PARAMETERSETS, 0.6f);
        return o;
    });
}

TEST_F(ToolViews, GeometryRectangleAsFloatFractions)
{
    float l, t, r, b;
    // A 4:1 image in a 2:1 view is limited by width: 25 rows high, from 12.5 to 37.5 of 50.
    ASSERT_EQ(MP_CalcGeometryViewRect(100, 50, 400, 100, &l, &t, &r, &b), 1); // wide image
    EXPECT_FLOAT_EQ(l, 0.0f);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(t, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    // A 1:2 image 50 rows high is 25 wide, starting at (100 - 25) / 2 = 37.5.
    ASSERT_EQ(MP_CalcGeometryViewRect(100, 50, 30, 60, &l, &t, &r, &b), 1); // tall image: 25 wide
    EXPECT_FLOAT_EQ(l, 0.375f);
    EXPECT_FLOAT_EQ(r, 0.625f);
    EXPECT_FLOAT_EQ(t, 0.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // A zero image width gives no rectangle.
    EXPECT_EQ(MP_CalcGeometryViewRect(100, 50, 0, 60, &l, &t, &r, &b), 0);
}

TEST_F(ToolViews, TextureThumbnailByType)
{
    const int W = 32, H = 32;
    std::vector<uint16_t> magenta(size_t(16) * 16 * 3);
    for (size_t i = 0; i < magenta.size(); i += 3) {
        magenta[i] = 0xFFFF;
        magenta[i + 1] = 0;
        magenta[i + 2] = 0xFFFF;
    }
    const Image colour = constantRGB48(16, 16, 0x1000, 0x8000, 0xF000);
    std::vector<uint8_t> eight(size_t(16) * 16 * 3, 0);
    for (size_t i = 0; i < eight.size(); i += 3) {
        eight[i] = 10;
        eight[i + 1] = 200;
        eight[i + 2] = 30;
    }
    // The type selects how the texture is shown. Type 1 shows colour, and pure magenta becomes a
    // checkerboard of 8-pixel grey squares (47 and 79). Type 2 shows each channel as (v + 0x7FFF)
    // >> 9, so 0x1000 gives 0x47. Type 0 shows the green high byte as grey. Type 3 shows (red +
    // green) >> 9 as grey, here 0x48.
    const struct
    {
        const char* what;
        void* pixels;
        int bytes;
        int type;
        std::function<uint32_t(int x, int y)> expected;
    } cases[] = {
        {"checkerboard", magenta.data(), 6, 1,
         [](int x, int y) { return MP_DisplayGrey(((x & 8) == (y & 8)) ? 47 : 79); }},
        {"colour", const_cast<uint16_t*>(colour.data()), 6, 1,
         [](int, int) { return MP_DisplayPixel(0x1000, 0x8000, 0xF000); }},
        {"middle", const_cast<uint16_t*>(colour.data()), 6, 2,
         [](int, int) {
             return 0xFF000000u | (((0x1000u + 0x7FFF) >> 9) << 16) | (((0x8000u + 0x7FFF) >> 9) << 8) |
                    ((0xF000u + 0x7FFF) >> 9);
         }},
        {"grey green", const_cast<uint16_t*>(colour.data()), 6, 0, [](int, int) { return MP_DisplayGrey(0x80); }},
        {"grey red and green", const_cast<uint16_t*>(colour.data()), 6, 3,
         [](int, int) { return MP_DisplayGrey((0x1000 + 0x8000) >> 9); }},
        {"8-bit", eight.data(), 3, 1, [](int, int) { return MP_DisplayPixel(10 << 8, 200 << 8, 30 << 8); }},
    };
    for (const auto& c : cases) {
        MP_UI_AllocTexture(7, 16, 16, c.bytes, c.type);
        // The slot shows the case's pixels instead of the buffer it made.
        std::free(MP_TextureSlotTable[7].pixels);
        MP_TextureSlotTable[7].pixels = c.pixels;
        Display out(size_t(W) * H, 0);
        ASSERT_EQ(MP_DrawTextureThumbnail(W, H, out.data(), 7), 1) << c.what;
        // The square texture fills the square view.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(out[size_t(y) * W + x], c.expected(x, y)) << c.what << " " << x << "," << y;
        // The slot no longer points at the case's vector, which the test owns.
        MP_TextureSlotTable[7].pixels = nullptr;
    }
    Display out(16, 0);
    // Slots -1 and 1280 are out of range. In the final call the slot has pixels but the output is
    // null. The buffer must stay untouched through all of these calls.
    EXPECT_EQ(MP_DrawTextureThumbnail(4, 4, out.data(), -1), 0);
    EXPECT_EQ(MP_DrawTextureThumbnail(4, 4, out.data(), 1280), 0);
    EXPECT_EQ(MP_DrawTextureThumbnail(4, 4, out.data(), 8), 0); // empty slot
    MP_TextureSlotTable[7].pixels = magenta.data();
    EXPECT_EQ(MP_DrawTextureThumbnail(4, 4, nullptr, 7), 0);
    MP_TextureSlotTable[7].pixels = nullptr;
    EXPECT_EQ(out, Display(16, 0));
}

TEST_F(ToolViews, CompareViewPutsEachImageOnItsSide)
{
    const Image first = constantRGB48(20, 10, 0x1100, 0x2200, 0x3300);
    const Image second = constantRGB48(40, 20, 0xAA00, 0xBB00, 0xCC00);
    const uint32_t one = MP_DisplayPixel(0x1100, 0x2200, 0x3300);
    const uint32_t two = MP_DisplayPixel(0xAA00, 0xBB00, 0xCC00);
    Display out(size_t(30) * 8, 0);
    MP_SRCompareRecord r;
    r.first = first.data();
    r.firstWidth = 20;
    r.firstHeight = 10;
    r.second = second.data();
    r.secondWidth = 40;
    r.secondHeight = 20;
    r.output = out.data();
    r.outputWidth = 30;
    r.outputHeight = 8;
    r.split = 12;
    const struct
    {
        int mode;
        uint32_t beforeSplit;
        uint32_t fromSplit;
    } cases[] = {{0, two, one}, {1, one, two}, {2, two, one}, {3, one, two}};
    for (const auto& c : cases)
        for (int interpolation : {0, 1}) {
            r.mode = c.mode;
            r.interpolation = interpolation;
            r.x0 = 0.0f;
            r.x1 = c.mode >= 2 ? 0.5f : 1.0f;
            ASSERT_EQ(MP_RenderSRCompareView(&r), MP_SUCCESS);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 30; ++x)
                    ASSERT_EQ(out[size_t(y) * 30 + x], x < 12 ? c.beforeSplit : c.fromSplit)
                        << c.mode << " " << x << "," << y;
        }
    // Side by side, a window reaching past the image shows transparent black.
    r.mode = 2;
    // The window 0.8..1.4 runs past the image's right edge, so the last column is 0. Column 0 is
    // left of the split and comes from the second image.
    r.x0 = 0.8f;
    r.x1 = 1.4f;
    ASSERT_EQ(MP_RenderSRCompareView(&r), MP_SUCCESS);
    EXPECT_EQ(out[29], 0u);
    EXPECT_EQ(out[0], two);
    // The unary plus turns each lambda into a function pointer so that the list has one element
    // type; each spoil nulls one required pointer.
    for (const auto spoil : {+[](MP_SRCompareRecord& x) { x.output = nullptr; },
                             +[](MP_SRCompareRecord& x) { x.first = nullptr; },
                             +[](MP_SRCompareRecord& x) { x.second = nullptr; }}) {
        MP_SRCompareRecord bad = r;
        spoil(bad);
        EXPECT_EQ(MP_RenderSRCompareView(&bad), MP_ZEROPOINTER);
    }
    EXPECT_EQ(MP_RenderSRCompareView(nullptr), MP_ZEROPOINTER);
}

TEST_F(ToolViews, CompareSamplingNearestAndBilinear)
{
    // A 2 x 1 image of black and white, shown 4 pixels wide.
    const Image first = {0, 0, 0, 0xFF00, 0xFF00, 0xFF00};
    Display out(4, 0);
    MP_SRCompareRecord r;
    r.first = r.second = first.data();
    r.firstWidth = r.secondWidth = 2;
    r.firstHeight = r.secondHeight = 1;
    r.output = out.data();
    r.outputWidth = 4;
    r.outputHeight = 1;
    r.split = 0;
    r.mode = 0; // all columns from the split on: the first image
    r.interpolation = 0;
    // Nearest sampling maps output columns 0 and 1 to the black pixel and columns 2 and 3 to the
    // white one.
    ASSERT_EQ(MP_RenderSRCompareView(&r), MP_SUCCESS);
    EXPECT_EQ(out, (Display{MP_DisplayGrey(0), MP_DisplayGrey(0), MP_DisplayGrey(0xFF), MP_DisplayGrey(0xFF)}));
    r.interpolation = 1;
    ASSERT_EQ(MP_RenderSRCompareView(&r), MP_SUCCESS);
    // x = 0.25 samples at 2 * 0.25 - 0.5 = 0: black; x = 0.5 at 0.5: the middle grey.
    EXPECT_EQ(out[1], MP_DisplayGrey(0));
    // Only the green byte of the blended pixel is checked.
    EXPECT_EQ((out[2] >> 8) & 0xFF, 0x7Fu);
}

TEST_F(ToolViews, TextShadowDarkensOnlyNearTheText)
{
    // A 60 x 30 image, the mask covering all of it, a stroke in columns
    // 28..30 and rows 10..19.
    const int w = 60, h = 30;
    Image img = constantRGB48(w, h, 40000, 40000, 40000);
    Image mask(size_t(w) * h * 3, 0);
    for (int y = 10; y < 20; ++y)
        for (int x = 28; x <= 30; ++x)
            mask[(size_t(y) * w + x) * 3] = 1;
    const Image before = img;
    // The call passes the image and mask, the image width, the mask width and height, the text box
    // left, right, top and bottom, then the mask area's left, right, top and bottom.
    MP_PaintTextShadow(img.data(), mask.data(), w, w, h, 28, 31, 10, 20, 0, w, 0, h);
    const auto at = [&](int x, int y) { return pixelAt(img, w, x, y)[0]; };
    // The shadow is darker closer to the stroke and ends five pixels out, because the window is 11
    // x 11.
    EXPECT_LT(at(31, 15), at(35, 15));
    EXPECT_LT(at(35, 15), 40000);
    EXPECT_EQ(at(36, 15), 40000); // 6 pixels away
    EXPECT_EQ(at(30, 15), 40000); // text
    EXPECT_EQ(at(22, 15), 40000); // 6 pixels away on the other side
    // The factor of the pixel beside the stroke: 30 text pixels in its 121.
    EXPECT_EQ(at(31, 15), uint16_t((40000u * uint32_t(float(121 - 30) / 121.0f * 256.0f)) >> 8));
    // Outside the widened box (rows 5..24, columns 23..35) nothing changes.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (y < 5 || y >= 25 || x < 23 || x >= 36) {
                ASSERT_EQ(at(x, y), pixelAt(before, w, x, y)[0]) << x << "," << y;
            }
        }

    // The same for every thread count; nothing without image or mask.
    ExpectSameForEveryThreadCount([&] {
        Image copy = before;
        MP_PaintTextShadow(copy.data(), mask.data(), w, w, h, 28, 31, 10, 20, 0, w, 0, h);
        // The pixels are widened into a Display so the shared thread-count helper can compare
        // them.
        return Display(copy.begin(), copy.end());
    });
    Image untouched = before;
    // Without a mask, or without an image, nothing is written.
    MP_PaintTextShadow(untouched.data(), nullptr, w, w, h, 30, 31, 10, 20, 0, w, 0, h);
    MP_PaintTextShadow(nullptr, mask.data(), w, w, h, 30, 31, 10, 20, 0, w, 0, h);
    EXPECT_EQ(untouched, before);
}

TEST_F(ToolViews, TextShadowEqualsTheWindowCount)
{
    // A running count must give what counting every 11 x 11 window gives.
    const int w = 40, h = 24, aL = 3, aT = 2, mw = 34, mh = 20;
    Image img = noiseRGB48(w, h, 11);
    Image mask(size_t(mw) * mh * 3, 0);
    // Sixty scattered text cells; any nonzero first channel counts as text, and positions may
    // repeat.
    for (int i = 0; i < 60; ++i)
        mask[(size_t((i * 7) % mh) * mw + size_t((i * 13) % mw)) * 3] = 9;
    Image expected = img;
    for (int y = std::max(0, aT); y < aT + mh; ++y)
        for (int x = aL; x < aL + mw; ++x) {
            const int mx = x - aL, my = y - aT;
            if (mask[(size_t(my) * mw + mx) * 3])
                continue;
            // t counts the window cells left after clipping to the mask bounds, and n counts the
            // text cells among them; at mask corner (0, 0) the window is 6 x 6 = 36 cells.
            int n = 0, t = 0;
            for (int yy = std::max(0, my - 5); yy <= std::min(mh - 1, my + 5); ++yy)
                for (int xx = std::max(0, mx - 5); xx <= std::min(mw - 1, mx + 5); ++xx) {
                    ++t;
                    n += mask[(size_t(yy) * mw + xx) * 3] ? 1 : 0;
                }
            // The factor is truncated, and a window with no text gives 256, leaving the pixel
            // unchanged after the shift by 8.
            const uint32_t factor = uint32_t(float(t - n) / float(t) * 256.0f);
            for (int c = 0; c < 3; ++c) {
                uint16_t& v = expected[(size_t(y) * w + x) * 3 + c];
                v = uint16_t((uint32_t(v) * factor) >> 8);
            }
        }
    // The text box is the whole mask, so every row and column is reached.
    MP_PaintTextShadow(img.data(), mask.data(), w, mw, mh, aL, aL + mw, aT, aT + mh, aL, aL + mw, aT, aT + mh);
    EXPECT_EQ(img, expected);
}
