#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_SequenceViews.h"
#include "engine/pixels/MP_ViewRender.h"
#include "engine/steps/MP_LUT.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
using Display = std::vector<uint32_t>;

class SequenceViews : public PixelEngineTest
{
protected:
    void SetUp() override
    {
        PixelEngineTest::SetUp();
        MP_calcSignedCurveLUT(0.6f);
        MP_UI_SetAccentColor(0x406080);
    }
};

uint32_t Channel(uint32_t p, int shift) { return (p >> shift) & 0xFFu; }

// One frame: a flat colour, full weights, no ghosts.
struct Frame
{
    Image image;
    std::vector<uint16_t> weights;
    std::vector<int16_t> ghosts;
    Frame(int w, int h, uint16_t grey, uint16_t weight)
        : image(constantRGB48(w, h, grey, grey, grey)), weights(size_t(w) * h, weight), ghosts(size_t(w) * h, 0)
    {
    }
};

Display RenderFrames(const Frame& a, const Frame& b, float blend, float weightDisplay, int smooth)
{
    Display out(size_t(8) * 6, 0);
    EXPECT_EQ(MP_RenderSequenceView(16, 12, a.image.data(), a.weights.data(), a.ghosts.data(), b.image.data(),
                                    b.weights.data(), b.ghosts.data(), 8, 6, out.data(), blend, weightDisplay, 1,
                                    smooth),
              MP_SUCCESS);
    return out;
}
} // namespace

TEST_F(SequenceViews, BlendSnapsUnlessSmoothAndWeightsBrighten)
{
    const Frame a(16, 12, 0x4000, 0x8000);
    const Frame b(16, 12, 0xC000, 0x8000);
    // Off: 0.4 snaps to the first frame.
    EXPECT_EQ(RenderFrames(a, b, 0.4f, 0.0f, 0)[0], MP_DisplayGrey(0x40));
    // On: 102 / 256 of the second.
    const uint32_t mixed = (102u * 0xC000 + 154u * 0x4000) >> 8;
    EXPECT_EQ(RenderFrames(a, b, 0.4f, 0.0f, 1)[0], MP_DisplayGrey(mixed >> 8));
    // Weight display 1: brightened by 1.5 x the normalised weight, capped.
    const int64_t weight = (((256 * int64_t(0x8000 + 2 * MP_SignedCurveLUT[0x8000])) >> 16) * 3) >> 1;
    const uint32_t bright = uint32_t(std::min<int64_t>(255, ((((0x4000 * weight) >> 8) * 255) + 1 * 0x4000) >> 16));
    EXPECT_EQ(RenderFrames(a, b, 0.0f, 1.0f, 0)[0], MP_DisplayGrey(bright));
    EXPECT_NEAR(double(bright), 0x40 * 1.5 * 0.5, 2.0);
    const Frame full(16, 12, 0xF000, 0xFFFF);
    EXPECT_EQ(RenderFrames(full, full, 0.0f, 1.0f, 0)[0], MP_DisplayGrey(255));
}

TEST_F(SequenceViews, FrameViewSamplesNearestAndIsTheSameForEveryThreadCount)
{
    Frame a(16, 12, 0, 0x8000);
    a.image = patternRGB48(16, 12);
    const Frame b(16, 12, 0xC000, 0x8000);
    std::vector<Display> results;
    for (int threads : {1, 3, 64}) {
        startEngine(threads);
        MP_calcSignedCurveLUT(0.6f);
        results.push_back(RenderFrames(a, b, 0.0f, 0.0f, 0));
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);
    // Output pixel (3, 2) of 8 x 6 shows source pixel (6, 4).
    const uint16_t* s = pixelAt(a.image, 16, 6, 4);
    EXPECT_EQ(results[0][2 * 8 + 3], MP_DisplayPixel(s[0], s[1], s[2]));
}

TEST_F(SequenceViews, FilmStripPlacesThumbnailsAndPerforates)
{
    // Frames of 20 x 10 in a strip 20 high: fw = 40.
    std::vector<Image> frames;
    for (uint16_t grey : {0x1000, 0x5000, 0x9000, 0xD000})
        frames.push_back(constantRGB48(20, 10, grey, grey, grey));
    std::vector<const uint16_t*> list;
    for (const Image& f : frames)
        list.push_back(f.data());
    const int H = 20;
    auto column = [&](const Display& out, int W, int x) { return out[size_t(10) * W + x]; };

    // fw >= W: one thumbnail at column 0, frame 0.
    Display narrow(size_t(30) * H, 0);
    ASSERT_EQ(MP_DrawFilmStrip(20, 10, 30, H, 4, list.data(), narrow.data(), 0), MP_SUCCESS);
    EXPECT_EQ(column(narrow, 30, 0), MP_DisplayGrey(0x10));
    EXPECT_EQ(column(narrow, 30, 29), MP_DisplayGrey(0x10));

    // q = 2: thumbnails at 0 and W - fw = 50, frames 0 and trunc(50 * 4 / 90) = 2.
    Display two(size_t(90) * H, 0);
    ASSERT_EQ(MP_DrawFilmStrip(20, 10, 90, H, 4, list.data(), two.data(), 0), MP_SUCCESS);
    EXPECT_EQ(column(two, 90, 0), MP_DisplayGrey(0x10));
    EXPECT_EQ(column(two, 90, 39), MP_DisplayGrey(0x10));
    EXPECT_EQ(column(two, 90, 45), MP_DisplayGrey(0x2E)); // between the thumbnails
    EXPECT_EQ(column(two, 90, 50), MP_DisplayGrey(0x90));
    EXPECT_EQ(column(two, 90, 89), MP_DisplayGrey(0x90));

    // Perforation: rows 0..6 and 13..19 grey 0x2E, except the holes in rows
    // 3..5 from each edge at x mod 8 = 2..5.
    for (int y : {0, 3, 4, 5, 6, 14, 15, 16, 19})
        for (int x = 0; x < 40; ++x) {
            const int e = y < 10 ? y : H - 1 - y;
            const bool hole = e >= 3 && e <= 5 && x % 8 >= 2 && x % 8 <= 5;
            EXPECT_EQ(two[size_t(y) * 90 + x], MP_DisplayGrey(hole ? 0x10 : 0x2E)) << x << "," << y;
        }

    // Cross-fade: thumbnail 1 starts at 50: t = 3 * 50 / 90, between frames 1 and 2.
    Display faded(size_t(90) * H, 0);
    ASSERT_EQ(MP_DrawFilmStrip(20, 10, 90, H, 4, list.data(), faded.data(), 1), MP_SUCCESS);
    const float t = 3.0f * 50.0f / 90.0f;
    const uint32_t A = uint32_t((t - 1.0f) * 256.0f);
    EXPECT_EQ(column(faded, 90, 60), MP_DisplayGrey(((A * 0x9000 + (256 - A) * 0x5000) >> 8) >> 8));
}

TEST_F(SequenceViews, FilmStripWithoutRoomOrFramesIsGreyAndNullsAreRefused)
{
    const Image frame = constantRGB48(1, 400, 0x9000, 0x9000, 0x9000);
    const uint16_t* list[] = {frame.data()};
    const struct
    {
        const char* what;
        int w, h, n;
    } cases[] = {{"frame too tall", 1, 400, 1}, {"zero image", 0, 0, 1}, {"no frames", 20, 10, 0}};
    for (const auto& c : cases) {
        Display out(size_t(16) * 20, 0);
        EXPECT_EQ(MP_DrawFilmStrip(c.w, c.h, 16, 20, c.n, list, out.data(), 0), MP_SUCCESS) << c.what;
        EXPECT_EQ(out[size_t(10) * 16 + 3], MP_DisplayGrey(0x2E)) << c.what;
        EXPECT_EQ(out[size_t(4) * 16 + 3], MP_DisplayGrey(0x2E)) << c.what; // a hole over grey
    }
    Display out(size_t(16) * 20, 0);
    const uint16_t* holes[] = {nullptr};
    EXPECT_EQ(MP_DrawFilmStrip(20, 10, 16, 20, 1, holes, out.data(), 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_DrawFilmStrip(20, 10, 16, 20, 1, nullptr, out.data(), 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_DrawFilmStrip(20, 10, 16, 20, 1, list, nullptr, 0), MP_ZEROPOINTER);
    EXPECT_EQ(out, Display(size_t(16) * 20, 0));
}

TEST_F(SequenceViews, RadarBarsFrameCentreAndHighlight)
{
    // A 6 x 4 image in a 10 x 8 thumbnail: bars of black with alpha 63.
    const Image src = constantRGB48(6, 4, 0x8000, 0x8000, 0x8000);
    const Image res = constantRGB48(6, 4, 0x4000, 0x4000, 0x4000);
    const int W = 10, H = 8;
    Display out(size_t(W) * H, 0);
    ASSERT_EQ(MP_DrawRadarThumbnail(out.data(), W, H, W, 0.5f, 0.5f, 6, 4, src.data(), res.data(), 0, 0), MP_SUCCESS);
    // Rows: top = (4 - 8) / 2 = -2; columns: f = (6 - 10) / 2 = -2.
    EXPECT_EQ(out[size_t(1) * W + 1], 0x3F000000u);
    EXPECT_EQ(out[size_t(3) * W + 3], MP_DisplayGrey(0x80));  // left half: the source
    EXPECT_EQ(out[size_t(3) * W + 6], MP_DisplayGrey(0x40));  // right half: the result
    // The frame is halved and takes the bottom-right alpha (63).
    EXPECT_EQ(out[0], 0x3F000000u);
    const uint32_t accent = uint32_t(MP_UI_GetAccentColor(2));
    auto mixed = [&](uint32_t pixel) {
        uint32_t m = 0xFF000000u;
        for (int s : {16, 8, 0})
            m |= ((Channel(accent, s) >> 1) + (Channel(pixel, s) >> 1)) << s;
        return m;
    };
    EXPECT_EQ(out[size_t(3) * W + 5], mixed(MP_DisplayGrey(0x40))); // the centre column

    // A larger image: the frame halves the colour.
    const Image big = constantRGB48(40, 30, 0x8000, 0x6000, 0x2000);
    ASSERT_EQ(MP_DrawRadarThumbnail(out.data(), W, H, W, 0.5f, 0.5f, 40, 30, big.data(), big.data(), 0, 0), MP_SUCCESS);
    EXPECT_EQ(out[size_t(3) * W], 0xFF000000u | (0x40u << 16) | (0x30u << 8) | 0x10u);
    EXPECT_EQ(out[size_t(3) * W + 2], MP_DisplayPixel(0x8000, 0x6000, 0x2000));

    // Highlight: the three-pixel border dashed in the accent at level 3.
    ASSERT_EQ(MP_DrawRadarThumbnail(out.data(), W, H, W, 0.5f, 0.5f, 40, 30, big.data(), big.data(), 0, 1), MP_SUCCESS);
    const uint32_t accent3 = 0xFF000000u | uint32_t(MP_UI_GetAccentColor(3));
    EXPECT_EQ(out[0], accent3);              // (0 + 0) & 4 == 0
    EXPECT_NE(out[size_t(0) * W + 4], accent3); // (4 + 0) & 4 != 0
    EXPECT_EQ(out[size_t(2) * W + 1], accent3);
    EXPECT_EQ(out[size_t(3) * W + 3], MP_DisplayPixel(0x8000, 0x6000, 0x2000)); // inside the border

    // Below 2 x 2 nothing; nulls refused.
    Display small(4, 7);
    EXPECT_EQ(MP_DrawRadarThumbnail(small.data(), 1, 4, 1, 0.5f, 0.5f, 40, 30, big.data(), big.data(), 0, 0), MP_SUCCESS);
    EXPECT_EQ(small, Display(4, 7));
    EXPECT_EQ(MP_DrawRadarThumbnail(nullptr, W, H, W, 0.5f, 0.5f, 40, 30, big.data(), big.data(), 0, 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_DrawRadarThumbnail(small.data(), 2, 2, 2, 0.5f, 0.5f, 40, 30, nullptr, big.data(), 0, 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_DrawRadarThumbnail(small.data(), 2, 2, 2, 0.5f, 0.5f, 40, 30, big.data(), nullptr, 0, 0), MP_ZEROPOINTER);
    EXPECT_EQ(small, Display(4, 7));
}

TEST_F(SequenceViews, RadarSideBySideCentresANarrowImage)
{
    // Side by side: both halves show the same window; an image narrower than
    // half the thumbnail is centred in each half.
    Image src(size_t(2) * 2 * 3, 0x8000);
    Image res(size_t(2) * 2 * 3, 0x4000);
    const int W = 10, H = 4;
    Display out(size_t(W) * H, 0);
    ASSERT_EQ(MP_DrawRadarThumbnail(out.data(), W, H, W, 0.5f, 0.5f, 2, 2, src.data(), res.data(), 1, 0), MP_SUCCESS);
    // f = (2 - 5) / 2 = -1: columns 1..2 of each half hold the image.
    EXPECT_EQ(out[size_t(2) * W + 2], MP_DisplayGrey(0x80));
    EXPECT_EQ(out[size_t(2) * W + 3], 0x3F000000u);
    EXPECT_EQ(out[size_t(2) * W + 7], MP_DisplayGrey(0x40));
    EXPECT_EQ(out[size_t(2) * W + 8], 0x3F000000u);

    // A wide image: the window is W / 2 columns around the centre in both halves.
    const Image ramp = rampRGB48(100, 4);
    ASSERT_EQ(MP_DrawRadarThumbnail(out.data(), W, H, W, 0.5f, 0.5f, 100, 4, ramp.data(), ramp.data(), 1, 0), MP_SUCCESS);
    EXPECT_EQ(out[size_t(1) * W + 2], out[size_t(1) * W + 7]);
}

TEST_F(SequenceViews, RadarPlaceholderHasTheAccentCentreColumn)
{
    const int W = 9, H = 5, S = 12;
    Display out(size_t(S) * H, 3);
    ASSERT_EQ(MP_DrawRadarPlaceholder(out.data(), W, H, S), MP_SUCCESS);
    const uint32_t bg = 0xFF000000u | uint32_t(MP_UI_GetBackgroundColor());
    const uint32_t accent = uint32_t(MP_UI_GetAccentColor(2));
    uint32_t centre = 0xFF000000u;
    for (int s : {16, 8, 0})
        centre |= ((Channel(accent, s) >> 1) + (Channel(bg, s) >> 1)) << s;
    for (int y = 0; y < H; ++y) {
        EXPECT_EQ(out[size_t(y) * S + 4], centre);
        EXPECT_EQ(out[size_t(y) * S + 0], bg);
        EXPECT_EQ(out[size_t(y) * S + 9], 3u); // beyond the width, inside the stride
    }
    EXPECT_EQ(MP_DrawRadarPlaceholder(nullptr, W, H, S), MP_ZEROPOINTER);
}
