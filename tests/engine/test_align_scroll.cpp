/*
 * Tests MP_AlignScroll, the whole-pixel shift search, on textured 400 × 300 images. Exposures are
 * built by shifting the master with MP_ShiftRGB48, which repeats edge pixels, and often by
 * re-exposing it so its raw values differ from the master's. scroll() starts the outputs at
 * sentinels and calls the search, which shifts the exposure in place and reports the applied shift
 * through the crop bounds. The group tests check that group indices 0 to 3 on separate threads,
 * and odd indices on the copy and shift helpers, give the same pixels as group −1.
 */
#include "AlignTestImages.h"
#include "EngineFixture.h"
#include "ExposureRecord.h"

#include "engine/core/MP_Types.h"
#include "engine/kernels/align/MP_AlignBitmaps.h"
#include "engine/kernels/align/MP_AlignParams.h"
#include "engine/kernels/align/MP_AlignSearch.h"
#include "engine/kernels/align/MP_AlignServices.h"
#include "engine/kernels/exposure/MP_ReExpose.h"

#include <thread>

namespace align_scroll_test {

namespace {

constexpr int W = 400, H = 300;

std::vector<uint8_t> masterBitmap(const std::vector<uint16_t>& master, int w = W, int h = H)
{
    return alignBitmap(master, w, h);
}

// exposure(x, y) = image(x - dx, y - dy), edges repeated.
std::vector<uint16_t> shifted(const std::vector<uint16_t>& img, int dx, int dy, int w = W, int h = H)
{
    std::vector<uint16_t> out(img.size());
    // The shift is negated because MP_ShiftRGB48 fills out(x, y) from img(x + a, y + b): with dx =
    // 3, out(10, y) comes from img(7, y).
    MP_ShiftRGB48(1, -1, w, h, img.data(), out.data(), -dx, -dy);
    return out;
}

std::vector<uint16_t> reExposed(const std::vector<uint16_t>& img, int w = W, int h = H)
{
    std::vector<uint16_t> out(img.size());
    MP_Params p = exposureRecord(0.5f, 0.3f);
    // The exposure-record parameters produce a re-exposed copy, so the search must match structure
    // rather than raw values.
    MP_calcPixelReExposePicture(w, h, img.data(), out.data(), 6, 6, &p);
    return out;
}

struct ScrollResult
{
    int code;
    float before = -7, after = -7;
    int left = -99, top = -99, right = -99, bottom = -99;
};

ScrollResult scroll(const std::vector<uint16_t>& master, std::vector<uint16_t>& exposure, const uint8_t* bitmap,
                    float radius = 1.0f, int group = -1, uint8_t* scratch = nullptr)
{
    // Value-initialisation sets code to 0; before and after are then put back to the −7 sentinel.
    ScrollResult r{};
    r.before = r.after = -7;
    r.code = MP_AlignScroll(group, scratch, master.data(), exposure.data(), W, H, radius, &r.before, &r.after,
                            &r.left, &r.top, &r.right, &r.bottom, bitmap);
    return r;
}

} // namespace

using AlignScroll = EngineTest;

TEST_F(AlignScroll, ExposureEqualToTheMasterNeedsNoAlignment)
{
    const auto master = alignTexture(W, H);
    const auto bitmap = masterBitmap(master);
    auto exposure = master;
    const ScrollResult r = scroll(master, exposure, bitmap.data());
    EXPECT_EQ(r.code, MP_NOALIGNNEEDED);
    // An identical exposure scores exactly 1 before any search and is left untouched.
    EXPECT_EQ(r.before, 1.0f);
    EXPECT_EQ(exposure, master);
}

TEST_F(AlignScroll, BlackAndFlatExposuresCarryNoInformation)
{
    const auto master = alignTexture(W, H);
    const auto bitmap = masterBitmap(master);
    for (uint16_t v : {uint16_t(0), uint16_t(30000)}) {
        // Both an all-black and a flat mid-grey exposure return MP_NOINFORMATION and stay
        // unchanged.
        auto exposure = alignFlat(W, H, v);
        EXPECT_EQ(scroll(master, exposure, bitmap.data()).code, MP_NOINFORMATION) << v;
        EXPECT_EQ(exposure, alignFlat(W, H, v));
    }
}

TEST_F(AlignScroll, RadiusZeroFindsNoImprovement)
{
    const auto master = alignTexture(W, H);
    const auto bitmap = masterBitmap(master);
    auto exposure = shifted(master, 3, 2);
    const auto kept = exposure;
    // A radius of 0 tries no shift. after keeps its sentinel, yet the bounds are written as the
    // full frame, replacing the −99 start values.
    const ScrollResult r = scroll(master, exposure, bitmap.data(), 0.0f);
    EXPECT_EQ(r.code, MP_NOIMPROVEMENT);
    EXPECT_EQ(r.after, -7.0f);
    EXPECT_EQ(exposure, kept);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, W);
}

TEST_F(AlignScroll, ShiftedDarkerExposureIsShiftedBack)
{
    const auto master = alignTexture(W, H);
    const auto bitmap = masterBitmap(master);
    auto exposure = reExposed(shifted(master, 3, 2));
    const auto expected = reExposed(master);
    const ScrollResult r = scroll(master, exposure, bitmap.data());
    ASSERT_EQ(r.code, MP_SUCCESS);
    EXPECT_GT(r.after, r.before);
    // The bounds carry the shift applied to move the exposure back: built with (3, 2), they come
    // out as (−3, −2, W − 3, H − 2).
    EXPECT_EQ(r.left, -3);
    EXPECT_EQ(r.top, -2);
    EXPECT_EQ(r.right, W - 3);
    EXPECT_EQ(r.bottom, H - 2);
    // A 5 px margin covers the 3 px and 2 px of repeated edges. Inside it a whole-pixel shift is
    // exact, so every channel equals the re-exposed master.
    for (int y = 5; y < H - 5; ++y)
        for (int x = 5; x < W - 5; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * W + size_t(x)) * 3 + size_t(c);
                ASSERT_EQ(exposure[i], expected[i]) << x << "," << y;
            }
}

TEST_F(AlignScroll, NullInputsLeaveTheExposureAlone)
{
    const auto master = alignTexture(W, H);
    const auto bitmap = masterBitmap(master);
    auto exposure = shifted(master, 3, 2);
    const auto kept = exposure;
    float b = 0, a = 0;
    int l, t, r, bo;
    // As with rotation and zoom, a null image gives MP_ZEROPOINTER and a null bitmap
    // MP_OUTOFMEMORY, and the exposure is left unchanged.
    EXPECT_EQ(MP_AlignScroll(-1, nullptr, nullptr, exposure.data(), W, H, 1, &b, &a, &l, &t, &r, &bo, bitmap.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_AlignScroll(-1, nullptr, master.data(), nullptr, W, H, 1, &b, &a, &l, &t, &r, &bo, bitmap.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_AlignScroll(-1, nullptr, master.data(), exposure.data(), W, H, 1, &b, &a, &l, &t, &r, &bo, nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(exposure, kept);
}

TEST_F(AlignScroll, CallerScratchGivesTheSameResultAndLogsItsLine)
{
    const auto master = alignTexture(W, H);
    const auto bitmap = masterBitmap(master);
    auto own = reExposed(shifted(master, -4, 3));
    auto withScratch = own;
    std::vector<uint8_t> scratch(size_t(8) * W * H);
    const ScrollResult a = scroll(master, own, bitmap.data());
    MP_UI_SetVerbose(1);
    ::testing::internal::CaptureStdout();
    const ScrollResult b = scroll(master, withScratch, bitmap.data(), 1.0f, 2, scratch.data());
    const std::string log = ::testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    EXPECT_EQ(a.code, MP_SUCCESS);
    EXPECT_EQ(b.code, a.code);
    EXPECT_EQ(b.before, a.before);
    EXPECT_EQ(b.after, a.after);
    // Built with a shift of (−4, 3), the bounds report left 4 and top −3, the negated shift.
    EXPECT_EQ(b.left, 4);
    EXPECT_EQ(b.top, -3);
    EXPECT_EQ(own, withScratch);
    char expected[64];
    std::snprintf(expected, sizeof expected, "AlignScroll %f -> %f | Time:", double(b.before), double(b.after));
    EXPECT_EQ(log.rfind(expected, 0), 0u) << log;
    EXPECT_EQ(log.substr(log.size() - 6), " ms \r\n");
}

TEST_F(AlignScroll, FourExposuresOnFourGroupsMatchOneAfterAnother)
{
    const auto master = alignTexture(W, H);
    const auto bitmap = masterBitmap(master);
    // The (0, 0) entry keeps an exposure that is only re-exposed, which must fare the same on a
    // group thread as serially.
    const int shifts[4][2] = {{3, 2}, {-5, 1}, {0, -6}, {0, 0}};
    std::vector<std::vector<uint16_t>> serial, parallel;
    for (const auto& s : shifts)
        serial.push_back(reExposed(shifted(master, s[0], s[1])));
    parallel = serial;
    ScrollResult serialResults[4], parallelResults[4];
    for (int i = 0; i < 4; ++i)
        serialResults[i] = scroll(master, serial[size_t(i)], bitmap.data());
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            parallelResults[i] = scroll(master, parallel[size_t(i)], bitmap.data(), 1.0f, i);
        });
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(parallelResults[i].code, serialResults[i].code) << i;
        EXPECT_EQ(parallelResults[i].left, serialResults[i].left) << i;
        EXPECT_EQ(parallel[size_t(i)], serial[size_t(i)]) << i;
    }
    // The first exposure, shifted by (3, 2), must really be aligned, so the equality checks above
    // do not pass on results that all failed.
    EXPECT_EQ(serialResults[0].code, MP_SUCCESS);
}

TEST_F(AlignScroll, CopyInGroupAndShiftRepeatEdges)
{
    const int w = 7, h = 5;
    const auto img = alignTexture(w, h);
    // Group −1, 0 and large indices 9 and 70 must all give a plain copy and the same shifted
    // pixels.
    for (int group : {-1, 0, 9, 70}) {
        std::vector<uint16_t> out(img.size());
        MP_MT_CopyRGB48InGroup(4, group, w, h, img.data(), out.data());
        EXPECT_EQ(out, img) << group;
        MP_ShiftRGB48(4, group, w, h, img.data(), out.data(), 2, -1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    // Shifting by (2, −1) reads img(x + 2, y − 1). On this 7 × 5 image, columns 5
                    // and 6 and row 0 read clamped, repeated edge pixels.
                    const int sx = std::clamp(x + 2, 0, w - 1), sy = std::clamp(y - 1, 0, h - 1);
                    ASSERT_EQ(out[size_t(y * w + x) * 3 + size_t(c)], img[size_t(sy * w + sx) * 3 + size_t(c)]);
                }
    }
}

} // namespace align_scroll_test
