/*
 * Checks the engine's whole-image conversions on 48-bit RGB buffers. These are in-place vertical
 * and horizontal flips under several thread counts and with the abort flag set, packing into
 * 32-bit ARGB, and narrowing to and widening from 24-bit RGB with a source row width and the
 * mirror and flip flags. It also checks the band counts for 24-bit work. Expected values are built
 * from the input pattern, so every comparison is exact.
 */
#include "engine/pixels/MP_Conversions.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <gtest/gtest.h>

namespace {
class Conversions : public PixelEngineTest
{
protected:
    // A test that sets the abort flag would leave it set for later tests; clearing it before the
    // base teardown keeps the tests independent.
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        PixelEngineTest::TearDown();
    }
};

TEST_F(Conversions, FlipsSwapAroundTheMiddle)
{
    // With three rows the middle one maps to itself, so row 1 is checked for staying put and rows
    // 0 and 2 for swapping.
    const int w = 5, h = 3;
    const Image src = patternRGB48(w, h);
    Image v = src;
    MP_MT_FlipVerticalRGB48(v.data(), w, h);
    for (int x = 0; x < w; ++x) {
        EXPECT_EQ(pixelAt(v, w, x, 0)[0], pixelAt(src, w, x, 2)[0]);
        EXPECT_EQ(pixelAt(v, w, x, 1)[1], pixelAt(src, w, x, 1)[1]);
        EXPECT_EQ(pixelAt(v, w, x, 2)[2], pixelAt(src, w, x, 0)[2]);
    }
    Image hz = src;
    MP_MT_FlipHorizontalRGB48(hz.data(), w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(pixelAt(hz, w, x, y)[c], pixelAt(src, w, w - 1 - x, y)[c]);
}

TEST_F(Conversions, FlipsTwiceRestoreForEveryThreadCount)
{
    // An odd height of 129 leaves a middle row, and 129 rows do not divide evenly among 6 or 64
    // threads.
    const int w = 64, h = 129;
    const Image src = patternRGB48(w, h);
    for (int threads : {1, 6, 64}) {
        startEngine(threads);
        Image img = src;
        MP_MT_FlipHorizontalRGB48(img.data(), w, h);
        MP_MT_FlipVerticalRGB48(img.data(), w, h);
        // A horizontal flip followed by a vertical one turns the image halfway, so the first
        // sample comes from the last pixel; undoing them in reverse order must restore every byte.
        EXPECT_EQ(pixelAt(img, w, 0, 0)[0], pixelAt(src, w, w - 1, h - 1)[0]);
        MP_MT_FlipVerticalRGB48(img.data(), w, h);
        MP_MT_FlipHorizontalRGB48(img.data(), w, h);
        EXPECT_EQ(img, src) << threads;
    }
    // While the abort flag is set no band flips.
    Image img = src;
    MP_UI_SetAbort(1);
    MP_MT_FlipVerticalRGB48(img.data(), w, h);
    EXPECT_EQ(img, src);
}

TEST_F(Conversions, RGB48ToARGB32TakesTheHighBytes)
{
    // Pixel 0 (0x1234, 0xFFFF, 0x00FF) keeps the high bytes 12, FF, 00 under alpha FF, giving
    // 0xFF12FF00; pixel 1 gives 0xFF00807F.
    const Image src = {0x1234, 0xFFFF, 0x00FF, 0, 0x8000, 0x7FFF};
    std::vector<uint32_t> out(2, 0);
    MP_MT_ConvertRGB48ToARGB32(2, 1, src.data(), out.data());
    EXPECT_EQ(out[0], 0xFF12FF00u);
    EXPECT_EQ(out[1], 0xFF00807Fu);
    // A null source and a zero width must leave out as it was, which the repeated check of out[0]
    // confirms.
    MP_MT_ConvertRGB48ToARGB32(2, 1, nullptr, out.data());
    MP_MT_ConvertRGB48ToARGB32(0, 1, src.data(), out.data());
    EXPECT_EQ(out[0], 0xFF12FF00u);
}

TEST_F(Conversions, RGB24RoundTripAndRowWidth)
{
    const int w = 3, h = 2, sourceWidth = 5;
    const Image src = patternRGB48(sourceWidth, h);
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    // sourceWidth 5 is the row length of src, so only the first 3 pixels of each row are read;
    // green is compared with its high byte.
    MP_MT_ConvertRGB48ToRGB24(w, h, sourceWidth, h, src.data(), rgb.data());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(rgb[(size_t(y) * w + x) * 3 + 1], pixelAt(src, sourceWidth, x, y)[1] >> 8);
    Image back(size_t(w) * h * 3);
    // Widening multiplies each byte by 257, so 255 becomes 65535 and 0 stays 0; with both trailing
    // flags 0 no pixel moves.
    MP_MT_ConvertRGB24ToRGB48(w, h, back.data(), rgb.data(), 0, 0);
    for (size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i], rgb[i] * 257);
    // A source row shorter than the target row is refused.
    std::vector<uint8_t> untouched(rgb.size(), 3);
    MP_MT_ConvertRGB48ToRGB24(w, h, w - 1, h, src.data(), untouched.data());
    EXPECT_EQ(untouched, std::vector<uint8_t>(rgb.size(), 3));
}

TEST_F(Conversions, MirrorAndFlipTurnTheFrameHalfway)
{
    const int w = 4, h = 3;
    std::vector<uint8_t> frame(size_t(w) * h * 3);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = uint8_t(i * 5 + 1);
    frame[0] = 255;
    Image out(frame.size());
    // With both flags set, pixel (x, y) comes from (w-1-x, h-1-y), so frame[0] = 255 lands in the
    // last pixel as 65535.
    MP_MT_ConvertRGB24ToRGB48(w, h, out.data(), frame.data(), 1, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(pixelAt(out, w, x, y)[c], frame[(size_t(h - 1 - y) * w + (w - 1 - x)) * 3 + c] * 257);
    EXPECT_EQ(pixelAt(out, w, w - 1, h - 1)[0], 65535);
}

TEST_F(Conversions, RGB24BandCounts)
{
    // The expected counts rise 8, 16, 32, 64 with the second argument at a first argument of 64,
    // and the small case returns the first argument 6.
    EXPECT_EQ(MP_RGB24BandCount(64, 200000), 8);
    EXPECT_EQ(MP_RGB24BandCount(64, 400000), 16); // no step of 12
    EXPECT_EQ(MP_RGB24BandCount(64, 1200000), 32);
    EXPECT_EQ(MP_RGB24BandCount(64, 2000000), 64);
    EXPECT_EQ(MP_RGB24BandCount(6, 100), 6);
}
} // namespace

TEST_F(Conversions, RGB24ConversionsAreExactForEveryRowLength)
{
    // Rows shorter than, equal to and longer than the wide steps, with tails.
    for (const int w : {5, 16, 21, 37, 130}) {
        SCOPED_TRACE(w);
        const int h = 3;
        std::vector<uint8_t> frame(size_t(w) * h * 3);
        for (size_t i = 0; i < frame.size(); ++i)
            frame[i] = uint8_t(i * 7 + 3);
        // Pinning the extreme bytes checks that 255 widens to 65535 and 0 to 0.
        frame[1] = 255;
        frame[2] = 0;
        Image wide(frame.size());
        for (const int flip : {0, 1}) {
            // With the mirror flag 0 and flip 1 only the row order reverses, which the expected
            // index follows.
            MP_MT_ConvertRGB24ToRGB48(w, h, wide.data(), frame.data(), 0, flip);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(pixelAt(wide, w, x, y)[c],
                                  frame[(size_t(flip ? h - 1 - y : y) * w + x) * 3 + c] * 257);
        }
        Image source = patternRGB48(w + 2, h);
        for (size_t i = 0; i < source.size(); ++i)
            source[i] = uint16_t(source[i] ^ (i * 2654435761u));
        std::vector<uint8_t> narrow(frame.size());
        // The source is two pixels wider than the target, so each row must skip its last two
        // pixels.
        MP_MT_ConvertRGB48ToRGB24(w, h, w + 2, h, source.data(), narrow.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(narrow[(size_t(y) * w + x) * 3 + c], pixelAt(source, w + 2, x, y)[c] >> 8);
    }
}
