/*
 * Checks the video combine and split-view routines against hand-worked values on tiny images.
 * History turns a list of optional grey values into one-pixel RGB48 frames and a matching pointer
 * array in which empty entries stay null. combineOnePixel gives that array to
 * MP_MT_CombineVideoFrames with a destination prefilled with kUntouched, so any pixel the routine
 * does not write keeps that value. Other tests cover rejected arguments, a pending abort, the cap
 * on how far back the history is read, and identical output at every engine thread count.
 */
#include "engine/core/MP_State.h"
#include "engine/video/MP_CombineVideoFrames.h"
#include "engine/video/MP_VideoSplitView.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace video_frame_combine_test {

namespace {

// Prefilled into destinations: a pixel still holding it in all three channels was not written by
// the routine.
constexpr uint16_t kUntouched = 0x5a5a;

// A frame history of one-pixel frames: every stored slot holds one grey value.
struct History
{
    std::vector<Image> frames;
    // Same length as frames: a nullopt value leaves a default Image and a null pointer here, which
    // is how an empty history slot reaches the combine routine.
    std::vector<const uint16_t*> frameSlots;

    explicit History(const std::vector<std::optional<int>>& values) : frames(values.size()), frameSlots(values.size())
    {
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i]) {
                frames[i] = constantRGB48(1, 1, *values[i], *values[i], *values[i]);
                frameSlots[i] = frames[i].data();
            }
    }
};

// Runs one method over a 1 x 1 history whose slot count is the size of values; newest is the slot
// index taken as the most recent frame.
Image combineOnePixel(const std::vector<std::optional<int>>& values, int newest, int method)
{
    History history(values);
    Image out(3, kUntouched);
    MP_MT_CombineVideoFrames(history.frameSlots.data(), out.data(), 1, 1, newest, int(values.size()), method);
    return out;
}

class VideoFrameCombine : public PixelEngineTest
{
};

struct CombineCase
{
    const char* what;
    std::vector<std::optional<int>> frameSlots;
    int newest;
    int method;
    int expected;
};

TEST_F(VideoFrameCombine, EveryMethodGivesItsValueOnOnePixel)
{
    const auto none = std::nullopt;
    // Each case lists the slots (none for empty), the newest index, the method and the grey every
    // channel must hold. Worked: (1000 + 3001) / 2 truncates to 2000; the recency case with newest
    // 2 weights 1000 by 1 and 2000 by 0.25 and 4000 by 0, giving (1000 + 500) / 1.25 = 1200; with
    // newest 0 the previous slot wraps to slot 2, so the same weights give 1200 again.
    const CombineCase cases[] = {
        {"mean of the two frames stored so far", {1000, 3001, none, none, none}, 1, 1, 2000},
        {"minimum", {10, 300, 20}, 2, 2, 10},
        {"maximum", {10, 300, 20}, 2, 3, 300},
        {"deviation-weighted mean of equal frames", {700, 700, 700}, 0, 4, 700},
        {"deviation-weighted mean leans to the outlier", {0, 0, 0, 60000}, 3, 4, 44810},
        {"similarity-weighted mean of equal frames", {700, 700, 700}, 0, 5, 700},
        {"similarity-weighted mean leans to the majority", {0, 0, 0, 60000}, 3, 5, 7169},
        {"standard deviation of equal frames", {5000, 5000, 5000}, 1, 6, 2072},
        {"median of four takes the upper middle", {10, 20, 30, 40}, 0, 8, 30},
        {"median of three", {10, 30, 20}, 2, 8, 20},
        {"midrange", {0, 65535}, 1, 9, 32767},
        {"recency weight of a single frame", {500}, 0, 10, 500},
        {"recency weights 1, 0.25, 0 newest first", {4000, 2000, 1000}, 2, 10, 1200},
        {"kurtosis of equal frames", {9000, 9000, 9000, 9000}, 3, 11, 0},
        {"kurtosis of two opposite frames", {0, 65535}, 1, 11, 255},
        {"empty slots are skipped", {none, 100, none, 300}, 3, 1, 200},
        {"the newest index wraps below slot 0 to the last slot", {1000, 4000, 2000}, 0, 10, 1200},
    };
    for (const CombineCase& c : cases) {
        const Image out = combineOnePixel(c.frameSlots, c.newest, c.method);
        // Comparing whole images checks that all three channels got the value.
        EXPECT_EQ(out, Image(3, uint16_t(c.expected))) << c.what << ": got " << out[0];
    }
}

TEST_F(VideoFrameCombine, HeatMapRampsFromDarkGreyAndLeavesStrongDisagreementAlone)
{
    // Method 7 on three equal frames gives a dark grey with a raised third channel; each channel
    // may differ by 1.
    const Image calm = combineOnePixel({3000, 3000, 3000}, 0, 7);
    EXPECT_NEAR(calm[0], 15728, 1);
    EXPECT_NEAR(calm[1], 15728, 1);
    EXPECT_NEAR(calm[2], 18339, 1);

    // Frames at both ends of the range disagree beyond the ramp: the pixel
    // keeps what it held.
    EXPECT_EQ(combineOnePixel({0, 65535}, 1, 7), Image(3, kUntouched));
}

TEST_F(VideoFrameCombine, NothingIsWrittenForBadInputOrMethodsOutsideTheTable)
{
    // Two stored slots, so each call below is valid except for the one argument its name gives.
    History history({{100}, {200}});
    Image out(3, kUntouched);
    const Image before = out;
    const uint16_t* const* frameSlots = history.frameSlots.data();
    struct Call
    {
        const char* what;
        const uint16_t* const* history;
        uint16_t* destination;
        int w, h, newest, frames, method;
    };
    // The base call is history, out, 1 x 1, newest 1, two slots, method 1; every entry changes
    // only one of these.
    const Call calls[] = {
        {"null history", nullptr, out.data(), 1, 1, 1, 2, 1},
        {"null destination", frameSlots, nullptr, 1, 1, 1, 2, 1},
        {"zero width", frameSlots, out.data(), 0, 1, 1, 2, 1},
        {"zero height", frameSlots, out.data(), 1, 0, 1, 2, 1},
        {"method 0", frameSlots, out.data(), 1, 1, 1, 2, 0},
        {"negative method", frameSlots, out.data(), 1, 1, 1, 2, -3},
        {"method 12 keeps the destination", frameSlots, out.data(), 1, 1, 1, 2, 12},
        {"no slots", frameSlots, out.data(), 1, 1, 0, 0, 1},
        {"newest index past the history", frameSlots, out.data(), 1, 1, 2, 2, 1},
        {"negative newest index", frameSlots, out.data(), 1, 1, -1, 2, 1},
    };
    for (const Call& c : calls) {
        MP_MT_CombineVideoFrames(c.history, c.destination, c.w, c.h, c.newest, c.frames, c.method);
        // The same destination is reused, so each call must leave it exactly as it was before the
        // first call.
        EXPECT_EQ(out, before) << c.what;
    }
}

TEST_F(VideoFrameCombine, AHistoryWithoutAStoredFrameKeepsTheDestination)
{
    // Every method from 1 to 11 is tried with all three slots empty.
    for (int method = 1; method <= 11; ++method)
        EXPECT_EQ(combineOnePixel({std::nullopt, std::nullopt, std::nullopt}, 1, method), Image(3, kUntouched))
            << "method " << method;
}

TEST_F(VideoFrameCombine, ALongerHistoryIsReadOnlyOverItsLast1000Slots)
{
    // The caller's array holds exactly the 1000 slots that may be read;
    // anything beyond them would be read past its end.
    std::vector<std::optional<int>> values;
    // Slot k holds grey k, so the mean and maximum show which slots were read.
    for (int k = 0; k < MP_VIDEO_HISTORY_MAX; ++k)
        values.push_back(k);
    History history(values);
    Image out(3, kUntouched);
    // 5000 slots are claimed, but only the 1000 ending at the newest are read: their mean 499.5
    // truncates to 499, and method 3 then gives 999.
    MP_MT_CombineVideoFrames(history.frameSlots.data(), out.data(), 1, 1, MP_VIDEO_HISTORY_MAX - 1, 5000, 1);
    EXPECT_EQ(out, Image(3, 499)); // (0 + ... + 999) / 1000
    MP_MT_CombineVideoFrames(history.frameSlots.data(), out.data(), 1, 1, MP_VIDEO_HISTORY_MAX - 1, 5000, 3);
    EXPECT_EQ(out, Image(3, 999));
}

TEST_F(VideoFrameCombine, APendingAbortRunsNoBand)
{
    History history({{100}, {200}});
    Image out(3, kUntouched);
    // The abort flag is set before both routines and cleared right after them, so it cannot reach
    // later tests.
    MP_UI_SetAbort(1);
    MP_MT_CombineVideoFrames(history.frameSlots.data(), out.data(), 1, 1, 1, 2, 1);
    Image after = constantRGB48(4, 1, 9, 9, 9);
    const Image before = constantRGB48(4, 1, 1, 1, 1);
    MP_MT_VideoSplitView(before.data(), after.data(), 4, 1, 1);
    MP_UI_SetAbort(0);
    EXPECT_EQ(out, Image(3, kUntouched));
    EXPECT_EQ(after, constantRGB48(4, 1, 9, 9, 9));
}

// ---- thread counts ----

Image randomFrame(int w, int h, std::mt19937& random)
{
    // Three uint16 channels per pixel, each uniform over the whole 16-bit range.
    Image image(size_t(w) * size_t(h) * 3);
    std::uniform_int_distribution<int> value(0, 65535);
    for (uint16_t& v : image)
        v = uint16_t(value(random));
    return image;
}

TEST_F(VideoFrameCombine, ResultsAreTheSameForEveryThreadCount)
{
    const int w = 23, h = 37;
    std::mt19937 random(7);
    std::vector<Image> frames;
    for (int k = 0; k < 7; ++k)
        frames.push_back(randomFrame(w, h, random));
    std::vector<const uint16_t*> frameSlots;
    for (size_t k = 0; k < frames.size(); ++k)
        frameSlots.push_back(k == 2 ? nullptr : frames[k].data());
    const Image start = randomFrame(w, h, random);
    const Image before = randomFrame(w, h, random);

    auto runAll = [&] {
        std::vector<Image> results;
        for (int method = 1; method <= 11; ++method) {
            Image out = start;
            // Newest is slot 4 of 7, so the history read wraps past slot 0.
            MP_MT_CombineVideoFrames(frameSlots.data(), out.data(), w, h, 4, int(frameSlots.size()), method);
            results.push_back(out);
        }
        for (int mode = 1; mode <= 2; ++mode) {
            Image after = start;
            MP_MT_VideoSplitView(before.data(), after.data(), w, h, mode);
            results.push_back(after);
        }
        return results;
    };
    // The reference comes from one thread; 3 and 64 threads must match it for every routine.
    startEngine(1);
    const std::vector<Image> reference = runAll();
    for (int threads : {3, 64}) {
        startEngine(threads);
        const std::vector<Image> results = runAll();
        for (size_t i = 0; i < results.size(); ++i)
            EXPECT_EQ(results[i], reference[i]) << "routine " << i << " at " << threads << " threads";
    }
    // Without this, a method that wrote nothing would match the reference at every thread count
    // and still pass.
    for (size_t i = 0; i < 11; ++i)
        EXPECT_NE(reference[i], start) << "method " << i + 1 << " wrote nothing";
}

// ---- split view ----

// A one-row image whose pixels hold the given grey values.
Image row(const std::vector<int>& values)
{
    // Each grey value fills all three channels of one pixel.
    Image image;
    for (int v : values)
        image.insert(image.end(), 3, uint16_t(v));
    return image;
}

// The seam brightening the split view applies: half the value plus 32767, so bright(0) = 32767 and
// bright(65535) = 65534.
constexpr int bright(int v)
{
    return (v >> 1) + 32767;
}

struct SplitCase
{
    const char* what;
    int mode;
    std::vector<int> before, after, expected;
};

TEST_F(VideoFrameCombine, SplitViewModesPlaceBothImagesWithTheirSeam)
{
    // In mode 1, column 0 is before's 0, columns 1 and 2 are before's 0 and 65535 brightened, and
    // column 3 keeps after's 103. In mode 2, on 8 columns, the left half gets before's columns 2
    // to 5 and the right half gets after's columns 2 to 5, whose first pixel is brightened.
    const SplitCase cases[] = {
        {"mode 1: left three columns from before, two seam columns",
         1,
         {0, 0, 65535, 7},
         {100, 101, 102, 103},
         {0, 32767, 65534, 103}},
        {"mode 2: middle halves side by side, seam at column 4",
         2,
         {10, 11, 12, 13, 14, 15, 16, 17},
         {20, 21, 22, 23, 24, 25, 26, 27},
         {12, 13, 14, 15, bright(22), 23, 24, 25}},
        {"mode 2 on 7 columns: a later copy covers the seam",
         2,
         {10, 11, 12, 13, 14, 15, 16},
         {20, 21, 22, 23, 24, 25, 26},
         {11, 12, 13, 14, 22, 23, 24}},
        {"mode 0 changes nothing", 0, {1, 2, 3, 4}, {5, 6, 7, 8}, {5, 6, 7, 8}},
        {"a negative mode changes nothing", -1, {1, 2, 3, 4}, {5, 6, 7, 8}, {5, 6, 7, 8}},
        {"mode 3 changes nothing", 3, {1, 2, 3, 4}, {5, 6, 7, 8}, {5, 6, 7, 8}},
    };
    for (const SplitCase& c : cases) {
        const Image before = row(c.before);
        Image after = row(c.after);
        const int w = int(c.before.size());
        MP_MT_VideoSplitView(before.data(), after.data(), w, 1, c.mode);
        EXPECT_EQ(after, row(c.expected)) << c.what;
    }

    Image after = row({5, 6});
    // Without a before image the after image stays as it was.
    MP_MT_VideoSplitView(nullptr, after.data(), 2, 1, 1);
    EXPECT_EQ(after, row({5, 6})) << "no before image";
}

TEST_F(VideoFrameCombine, SplitViewOfOneColumnWritesInsideItsRows)
{
    // One column exercises seam positions that fall at the edge of a one-pixel row.
    const int h = 3;
    const Image before = constantRGB48(1, h, 1000, 1000, 1000);
    // Three rows of one pixel, followed by guard pixels that must stay.
    Image after = constantRGB48(1, h + 2, 4000, 4000, 4000);
    for (int mode : {1, 2}) {
        Image out = after;
        MP_MT_VideoSplitView(before.data(), out.data(), 1, h, mode);
        for (size_t i = size_t(h) * 3; i < out.size(); ++i)
            ASSERT_EQ(out[i], 4000) << "mode " << mode << " wrote past the rows";
        // Mode 1 writes bright(1000) = 33267 into each row, while mode 2 leaves after's 4000.
        const uint16_t expected = mode == 1 ? uint16_t(bright(1000)) : uint16_t(4000);
        for (size_t i = 0; i < size_t(h) * 3; ++i)
            EXPECT_EQ(out[i], expected) << "mode " << mode;
    }
}

} // namespace

} // namespace video_frame_combine_test
