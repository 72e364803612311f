/*
 * Checks the de-ghosting steps: the three-valued bitmaps built from an image globally and per
 * local window (0, 1, or 2 for a pixel that casts no vote); MP_CalcDeGhostWeights, which compares
 * an image's bitmap with a reference bitmap and stamps weights into a preview map and a full-size
 * int16 map; and the brushes that stamp or smooth those maps. References are rebuilt here, the
 * local bitmap from histograms over diamond windows and a lone shape-0 stamp on a zero map. The
 * fixture puts back the local, method, panorama and preview-scale settings after each test.
 */
#include "AlignTestImages.h"
#include "EngineFixture.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/kernels/align/MP_AlignServices.h"
#include "engine/steps/MP_BoxBlur.h"

#include <cstring>

#include <cmath>
#include <functional>
#include <random>
#include <thread>

namespace deghost_test {

namespace {

using ScopedInt = AlignSetting<int>;

std::vector<uint16_t> randomImage(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<uint16_t> img(size_t(w) * size_t(h) * 3);
    for (auto& v : img)
        v = uint16_t(rng() & 0xFFFF);
    return img;
}

std::vector<uint8_t> globalBitmap(const std::vector<uint16_t>& img, int w, int h, float* low = nullptr,
                                  float* high = nullptr)
{
    std::vector<uint8_t> b(size_t(w) * size_t(h));
    // low and high, when given, receive the thresholds the global bitmap used.
    MP_CalcDeGhostReferenceMTB(img.data(), b.data(), w, h, low, high);
    return b;
}

// Flips 0 <-> 1 at `count` voting pixels of the rectangle in a copy of the bitmap.
std::vector<uint8_t> flipped(std::vector<uint8_t> b, int w, int x0, int y0, int x1, int y1, int count)
{
    // Pixels already at 2 cast no vote and are neither flipped nor counted, so a rectangle with
    // fewer voters than count flips them all and stops.
    for (int y = y0; y < y1 && count > 0; ++y)
        for (int x = x0; x < x1 && count > 0; ++x) {
            uint8_t& v = b[size_t(y) * size_t(w) + size_t(x)];
            if (v != 2) {
                v = uint8_t(1 - v);
                --count;
            }
        }
    return b;
}

// The local bitmap straight from its description: a 256-bin histogram per
// diamond window, the first bins whose running count exceeds 45 % and 55 %.
std::vector<uint8_t> localReference(const std::vector<uint16_t>& img, int w, int h, int method)
{
    float lr = 0, lg = 0, lb = 0;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    // Weights scaled by 16384; every method yields 0..255: method 0's shift by 22 takes 16-bit
    // channels times 2^14 down to 8 bits, method 1 shifts r + 2g + b (up to 4 x 65535) by 10,
    // method 2 takes the largest channel, method 3 the largest minus the smallest.
    const int wr = int(lr * 16384), wg = int(lg * 16384), wb = int(lb * 16384);
    const int radius[4] = {4, 6, 5, 4};
    const auto value = [&](int x, int y) {
        const uint16_t* p = &img[(size_t(y) * w + size_t(x)) * 3];
        switch (method) {
        case 0: return int((int64_t(p[0]) * wr + int64_t(p[1]) * wg + int64_t(p[2]) * wb) >> 22);
        case 1: return (p[0] + 2 * p[1] + p[2]) >> 10;
        case 2: return std::max({p[0], p[1], p[2]}) >> 8;
        default: return (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]})) >> 8;
        }
    };
    const int r = radius[method];
    std::vector<uint8_t> out(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int hist[256] = {}, n = 0;
            // The diamond: row offset k covers columns within r - |k|, rows and columns clipped at
            // the borders, and n counts the pixels actually inside.
            for (int k = -r; k <= r; ++k)
                if (y + k >= 0 && y + k < h)
                    for (int xx = std::max(0, x - (r - std::abs(k))); xx <= std::min(w - 1, x + (r - std::abs(k)));
                         ++xx, ++n)
                        ++hist[value(xx, y + k)];
            // The first bin whose running count exceeds target; a full radius-4 diamond has n =
            // 41, so the targets are 41 x 45 / 100 = 18 and 41 x 55 / 100 = 22.
            const auto firstAbove = [&](int target) {
                int bin = 0, count = hist[0];
                while (count <= target && bin < 255)
                    count += hist[++bin];
                return bin;
            };
            const int lo = firstAbove(n * 45 / 100), hi = firstAbove(n * 55 / 100);
            const int v = value(x, y);
            // Below the low bin votes 0, above the high bin votes 1, and anything between stays 2.
            uint8_t c = v < lo ? 0 : (v > hi ? 1 : 2);
            // Only method 0 keeps its darkest (v <= 8) and brightest (v >= 248) pixels from
            // voting.
            if (method == 0 && ((c == 0 && v <= 8) || (c == 1 && v >= 248)))
                c = 2;
            out[size_t(y) * w + size_t(x)] = c;
        }
    return out;
}

struct Maps
{
    // Preview and full-size weight maps, zeroed when constructed.
    std::vector<int16_t> preview, full;
    Maps(int pw, int ph, int fw, int fh) : preview(size_t(pw) * ph), full(size_t(fw) * fh) {}
};

// The single-stamp reference: shape 0 on a zero map.
std::vector<int16_t> stampAlone(int w, int h, float x, float y, float r, float s)
{
    std::vector<int16_t> m(size_t(w) * size_t(h));
    // The reference always stamps with shape 0, set through ScopedInt for this call.
    ScopedInt shape(MP_DeGhostBrushShape, 0);
    MP_StampBrushToMask16(w, h, x, y, m.data(), r, s);
    return m;
}

} // namespace

class DeGhost : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The scale is saved here because some tests change it, and TearDown puts it back.
        savedScale = MP_UI_GetPreviewScalingFactor();
    }
    void TearDown() override
    {
        MP_UI_SetDeGhostLocal(1);
        MP_UI_SetDeGhostLocalMethod(0);
        MP_UI_SetDeGhostPanorama(0);
        MP_UI_SetPreviewScalingFactor(savedScale);
        EngineTest::TearDown();
    }
    float savedScale = 0.0f;
};

TEST_F(DeGhost, NearlyBlackImageVotesNowhereAndStampsNothing)
{
    const int w = 120, h = 90;
    std::vector<uint16_t> img(size_t(w) * h * 3, 0);
    for (size_t i = 0; i < img.size() / 3 * 2 / 5; ++i) // 40 % of the pixels bright
        img[i * 3] = img[i * 3 + 1] = img[i * 3 + 2] = 40000;
    // Sixty percent black and forty percent at 40000: the global bitmap must report thresholds 0
    // and 1 and leave every pixel at 2.
    float low = -1, high = -1;
    const auto b = globalBitmap(img, w, h, &low, &high);
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(high, 1.0f);
    EXPECT_EQ(std::count(b.begin(), b.end(), 2), std::ptrdiff_t(b.size()));

    // The reference says 0 everywhere, but the image's own bitmap has no voter, so nothing can
    // disagree: the test expects result 0, one log line and both maps still zero.
    MP_UI_SetDeGhostLocal(0);
    Maps maps(w, h, 2 * w, 2 * h);
    const std::vector<uint8_t> reference(b.size(), 0);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(MP_CalcDeGhostWeights(w, h, 2 * w, 2 * h, img.data(), reference.data(), maps.preview.data(),
                                    maps.full.data(), 1.0f),
              0);
    const std::string log = ::testing::internal::GetCapturedStdout();
    // The log line is compared exactly, trailing carriage return and newline included.
    EXPECT_EQ(log, "DeGhost MinError: 0.080000 - mtb45: 0.000000 / mtb55: 1.000000 \r\n");
    EXPECT_EQ(std::count(maps.preview.begin(), maps.preview.end(), 0), std::ptrdiff_t(maps.preview.size()));
    EXPECT_EQ(std::count(maps.full.begin(), maps.full.end(), 0), std::ptrdiff_t(maps.full.size()));
}

TEST_F(DeGhost, LocalBitmapsEqualTheirDescriptionForEveryMethod)
{
    const int w = 37, h = 29;
    const auto img = randomImage(w, h, 5);
    for (int method = 0; method <= 3; ++method) {
        MP_UI_SetDeGhostLocalMethod(method);
        std::vector<uint8_t> b(size_t(w) * h);
        float low = 0, high = 0;
        MP_CalcDeGhostReferenceMTBLocal(img.data(), b.data(), w, h, &low, &high);
        // Every method reports thresholds 0.45 and 0.55, and its bitmap must equal the description
        // above.
        EXPECT_EQ(low, 0.45f);
        EXPECT_EQ(high, 0.55f);
        EXPECT_EQ(b, localReference(img, w, h, method)) << method;
    }
    // Other methods: no pixel votes.
    MP_UI_SetDeGhostLocalMethod(7);
    std::vector<uint8_t> b(size_t(w) * h, 0);
    MP_CalcDeGhostReferenceMTBLocal(img.data(), b.data(), w, h, nullptr, nullptr);
    EXPECT_EQ(std::count(b.begin(), b.end(), 2), std::ptrdiff_t(b.size()));
}

TEST_F(DeGhost, MethodZeroKeepsTheDarkestAndBrightestUndecided)
{
    // A dark pixel (v <= 8) in a mid-grey field and a bright one (v >= 248):
    // each lies beyond its window's thresholds yet stays 2 with method 0 and
    // votes with method 2.
    const int w = 21, h = 21;
    std::vector<uint16_t> img(size_t(w) * h * 3);
    // A mid-grey field from 20000 to 39999, so method 2's values lie between 78 and 156.
    for (size_t i = 0; i < size_t(w) * h; ++i)
        for (int c = 0; c < 3; ++c)
            img[i * 3 + size_t(c)] = uint16_t(20000 + (i * 977) % 20000);
    const size_t dark = size_t(5) * w + 5, bright = size_t(15) * w + 15;
    for (int c = 0; c < 3; ++c) {
        // At 1000 the dark pixel's method 2 value is 3, and with weights summing to one its method
        // 0 value is also 3; 65535 gives 255.
        img[dark * 3 + size_t(c)] = 1000;
        img[bright * 3 + size_t(c)] = 65535;
    }
    std::vector<uint8_t> b(size_t(w) * h);
    MP_UI_SetDeGhostLocalMethod(0);
    MP_CalcDeGhostReferenceMTBLocal(img.data(), b.data(), w, h, nullptr, nullptr);
    EXPECT_EQ(b[dark], 2);
    EXPECT_EQ(b[bright], 2);
    MP_UI_SetDeGhostLocalMethod(2);
    MP_CalcDeGhostReferenceMTBLocal(img.data(), b.data(), w, h, nullptr, nullptr);
    EXPECT_EQ(b[dark], 0);
    EXPECT_EQ(b[bright], 1);
}

TEST_F(DeGhost, LocalBitmapWithoutItsWorkPlaneIsTheSame)
{
    const int w = 301, h = 203;
    const auto img = randomImage(w, h, 12);
    for (int method = 0; method <= 3; ++method) {
        MP_UI_SetDeGhostLocalMethod(method);
        // The outputs start filled with 9 and 7, so equality shows both calls wrote every byte; no
        // 9 may remain, since the bitmap values are 0, 1 and 2.
        std::vector<uint8_t> with(size_t(w) * h, 9), without(with.size(), 7);
        MP_CalcDeGhostLocalBitmap(img.data(), with.data(), w, h, true);
        MP_CalcDeGhostLocalBitmap(img.data(), without.data(), w, h, false);
        EXPECT_TRUE(with == without) << method;
        EXPECT_EQ(std::count(with.begin(), with.end(), 9), 0);
    }
}

TEST_F(DeGhost, OneDifferingBlockIsStampedOnceIntoBothMaps)
{
    const int pw = 160, ph = 120, fw = 640, fh = 480;
    MP_UI_SetDeGhostLocal(0);
    // The preview is a quarter of the full size in each direction.
    MP_UI_SetPreviewScalingFactor(0.25f);
    const auto img = randomImage(pw, ph, 9);
    const auto own = globalBitmap(img, pw, ph);
    // 51 of the 256 pixels of the block at (48, 32) disagree: d / n ~ 0.2.
    const auto reference = flipped(own, pw, 48, 32, 64, 48, 51);
    Maps maps(pw, ph, fw, fh);
    ::testing::internal::CaptureStdout();
    const int result = MP_CalcDeGhostWeights(pw, ph, fw, fh, img.data(), reference.data(), maps.preview.data(),
                                             maps.full.data(), 1.0f);
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(result, 1);
    // sigma = -(51 / 256)^0.25, about -0.668; the stamp's radius in the preview is 66.
    const float sigma = -std::pow(51.0f / 256.0f, 0.25f);
    const float cx = 56, cy = 40;
    // Centre: E^2 x L with L = 32767 sigma / 66^2, about -21900.
    const int16_t centre = maps.preview[size_t(cy) * pw + size_t(cx)];
    // The expected centre repeats the float steps, E^2 times 32767 sigma / E^2, so the rounding
    // matches exactly.
    EXPECT_EQ(centre, int16_t(float(66 * 66) * (32767.0f * sigma / (66.0f * 66.0f))));
    EXPECT_NEAR(centre, -21912, 30);
    // One stamp, nothing else: the smaller blocks inside were skipped.
    EXPECT_EQ(maps.preview, stampAlone(pw, ph, cx, cy, 66.0f, sigma));
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > 66 * 66) {
                ASSERT_EQ(maps.preview[size_t(y) * pw + size_t(x)], 0) << x << "," << y;
            }
    // The full map gets the same stamp with centre and radius divided by the scale: (224, 160) and
    // 264.
    EXPECT_EQ(maps.full, stampAlone(fw, fh, cx / 0.25f, cy / 0.25f, 66.0f / 0.25f, sigma));

    // Without a usable scaling factor the maps' own ratio scales the stamp.
    MP_UI_SetPreviewScalingFactor(0.0f);
    Maps again(pw, ph, fw, fh);
    ::testing::internal::CaptureStdout();
    MP_CalcDeGhostWeights(pw, ph, fw, fh, img.data(), reference.data(), again.preview.data(), again.full.data(), 1.0f);
    ::testing::internal::GetCapturedStdout();
    // With scale 0 the maps' ratio, 160 / 640 = 0.25, must give the same full map.
    EXPECT_EQ(again.full, maps.full);
}

TEST_F(DeGhost, PanoramaStampContinuesOnTheOtherSide)
{
    const int pw = 1000, ph = 60, fw = 2000, fh = 120;
    MP_UI_SetDeGhostLocal(0);
    MP_UI_SetDeGhostPanorama(1);
    MP_UI_SetPreviewScalingFactor(0.5f);
    const auto img = randomImage(pw, ph, 3);
    const auto own = globalBitmap(img, pw, ph);
    // Three disagreeing pixels in each half of the 4 x 4 block at rows 4..7,
    // columns 0..3: only the 4-pixel blocks see enough of them (s 0.5: the
    // share must exceed 0.11).
    auto reference = flipped(own, pw, 0, 4, 4, 6, 3);
    reference = flipped(reference, pw, 0, 6, 4, 8, 3);
    Maps maps(pw, ph, fw, fh);
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(MP_CalcDeGhostWeights(pw, ph, fw, fh, img.data(), reference.data(), maps.preview.data(),
                                    maps.full.data(), 0.5f),
              1);
    ::testing::internal::GetCapturedStdout();
    // Marks each column that holds any non-zero preview weight.
    std::vector<bool> changed(pw, false);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
            if (maps.preview[size_t(y) * pw + size_t(x)] != 0)
                changed[size_t(x)] = true;
    // The brush touches columns 0..23 and 981..999; at its rim (columns 23
    // and 981 on the centre row) the added value truncates to 0.
    for (int x = 0; x < pw; ++x)
        EXPECT_EQ(changed[size_t(x)], x <= 22 || x >= 982) << x;
}

TEST_F(DeGhost, RoundStampValuesAndLimits)
{
    const int w = 200, h = 200;
    ScopedInt shape(MP_DeGhostBrushShape, 0);
    std::vector<int16_t> m(size_t(w) * h);
    // Radius 64, strength -0.5: the centre gets 0.5 x 32767 truncated, -16383; 32 pixels out it is
    // 0.75 of that, -12287, a fall-off of 1 - (d / r)^2, and at 65 out (beyond r) or 64 above (on
    // the rim) it is 0.
    MP_StampBrushToMask16(w, h, 100, 100, m.data(), 64, -0.5f);
    EXPECT_EQ(m[size_t(100) * w + 100], -16383);
    EXPECT_EQ(m[size_t(100) * w + 132], -12287);
    EXPECT_EQ(m[size_t(100) * w + 165], 0);
    EXPECT_EQ(m[size_t(36) * w + 100], 0);
    // Three more stamps add to the same pixels, and the total stops at -32767.
    for (int i = 0; i < 3; ++i)
        MP_StampBrushToMask16(w, h, 100, 100, m.data(), 64, -0.5f);
    EXPECT_EQ(m[size_t(100) * w + 100], -32767);

    std::vector<int16_t> small(size_t(9) * 9, 5);
    // A radius of 0.7 changes nothing, nor do stamps centred off the map whose radius doesn't
    // reach it, and a null map must be accepted.
    MP_StampBrushToMask16(9, 9, 4, 4, small.data(), 0.7f, 1.0f);
    EXPECT_EQ(small, std::vector<int16_t>(81, 5));
    MP_StampBrushToMask16(9, 9, 40, 4, small.data(), 10.0f, 1.0f);
    MP_StampBrushToMask16(9, 9, -20, -20, small.data(), 10.0f, 1.0f);
    EXPECT_EQ(small, std::vector<int16_t>(81, 5));
    MP_StampBrushToMask16(9, 9, 4, 4, nullptr, 10.0f, 1.0f);
}

TEST_F(DeGhost, EveryShapeTouchesItsPixelsWithItsValues)
{
    // E, the half-size in pixels, is 10 for a radius of 10.5, and the centre (20.6, 20.3) is
    // expected to act as (20, 20).
    const int w = 41, h = 41, X = 20, Y = 20, E = 10;
    const float r = 10.5f, s = 0.8f;
    // Per shape, which offsets change and by how much over the map's 100: 1 a square falling off
    // with the larger offset, 2 a flat square at a quarter strength, 3 a diamond at half strength,
    // 4 and 5 half-height and half-width rectangles, 6 and 7 opposite flat triangles, 8 and 9 bars
    // one eighth as thick.
    const struct
    {
        int shape;
        std::function<bool(int, int)> touched;
        std::function<float(int, int)> value;
    } shapes[] = {
        {1, [](int dx, int dy) { return std::abs(dx) <= E && std::abs(dy) <= E; },
         [&](int dx, int dy) { return (1 - std::max(std::abs(dx), std::abs(dy)) / r) * s * 32767; }},
        {2, [](int dx, int dy) { return std::abs(dx) <= E && std::abs(dy) <= E; },
         [&](int, int) { return s * 0.25f * 32767; }},
        {3, [](int dx, int dy) { return std::abs(dx) + std::abs(dy) < E; },
         [&](int dx, int dy) { return (1 - float(std::abs(dx) + std::abs(dy)) / E) * s * 0.5f * 32767; }},
        {4, [](int dx, int dy) { return std::abs(dx) <= E && std::abs(dy) <= E / 2; },
         [&](int dx, int dy) { return (1 - std::max(std::abs(dx), 2 * std::abs(dy)) / r) * s * 32767; }},
        {5, [](int dx, int dy) { return std::abs(dx) <= E / 2 && std::abs(dy) <= E; },
         [&](int dx, int dy) { return (1 - std::max(2 * std::abs(dx), std::abs(dy)) / r) * s * 32767; }},
        {6, [](int dx, int dy) { return dy >= -(E >> 1) && dy <= (E >> 1) - 1 && std::abs(dx) <= dy + (E >> 1); },
         [&](int, int) { return s * 0.25f * 32767; }},
        {7, [](int dx, int dy) { return dy >= -(E >> 1) && dy <= (E >> 1) - 1 && std::abs(dx) <= (E >> 1) - dy; },
         [&](int, int) { return s * 0.25f * 32767; }},
        {8, [](int dx, int dy) { return std::abs(dx) <= E && std::abs(dy) <= E / 8; },
         [&](int dx, int dy) { return (1 - std::max(std::abs(dx), 8 * std::abs(dy)) / r) * s * 32767; }},
        {9, [](int dx, int dy) { return std::abs(dx) <= E / 8 && std::abs(dy) <= E; },
         [&](int dx, int dy) { return (1 - std::max(8 * std::abs(dx), std::abs(dy)) / r) * s * 32767; }},
    };
    for (const auto& c : shapes) {
        ScopedInt shape(MP_DeGhostBrushShape, c.shape);
        std::vector<int16_t> m(size_t(w) * h, 100);
        MP_StampBrushToMask16(w, h, float(X) + 0.6f, float(Y) + 0.3f, m.data(), r, s);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int dx = x - X, dy = y - Y;
                const int expected = c.touched(dx, dy) ? 100 + int(c.value(dx, dy)) : 100;
                ASSERT_EQ(m[size_t(y) * w + size_t(x)], expected) << "shape " << c.shape << " at " << dx << "," << dy;
            }
    }
}

TEST_F(DeGhost, WeightsStampRoundWhateverTheBrushSettingAlsoInParallel)
{
    const int pw = 160, ph = 120, fw = 320, fh = 240;
    MP_UI_SetDeGhostLocal(0);
    MP_UI_SetPreviewScalingFactor(0.5f);
    ScopedInt shape(MP_DeGhostBrushShape, 3);
    const auto img = randomImage(pw, ph, 21);
    const auto own = globalBitmap(img, pw, ph);
    const auto reference = flipped(flipped(own, pw, 16, 16, 32, 32, 60), pw, 96, 64, 112, 80, 70);
    // Two serial and two parallel runs, each on its own zeroed maps; parallel is copied from
    // serial before anything is stamped.
    std::vector<Maps> serial(2, Maps(pw, ph, fw, fh)), parallel = serial;
    ::testing::internal::CaptureStdout();
    for (auto& m : serial)
        MP_CalcDeGhostWeights(pw, ph, fw, fh, img.data(), reference.data(), m.preview.data(), m.full.data(), 0.7f);
    std::vector<std::thread> jobs;
    for (auto& m : parallel)
        jobs.emplace_back([&] {
            MP_CalcDeGhostWeights(pw, ph, fw, fh, img.data(), reference.data(), m.preview.data(), m.full.data(), 0.7f);
        });
    for (auto& j : jobs)
        j.join();
    ::testing::internal::GetCapturedStdout();
    // The engine's shape setting must still read 3 afterwards.
    EXPECT_EQ(MP_DeGhostBrushShape, 3);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(parallel[i].preview, serial[i].preview);
        EXPECT_EQ(parallel[i].full, serial[i].full);
    }
    // Round stamps, one per block, whatever the engine's shape.
    std::vector<int16_t> round(size_t(pw) * ph);
    {
        ScopedInt roundShape(MP_DeGhostBrushShape, 0);
        // The blocks at columns 16..31, rows 16..31 and columns 96..111, rows 64..79 give stamps
        // at (24, 24) and (104, 72), each of radius 66 with strength -s times the block's share to
        // the quarter power.
        MP_StampBrushToMask16(pw, ph, 24, 24, round.data(), 66, -0.7f * std::pow(60.0f / 256.0f, 0.25f));
        MP_StampBrushToMask16(pw, ph, 104, 72, round.data(), 66, -0.7f * std::pow(70.0f / 256.0f, 0.25f));
    }
    EXPECT_EQ(serial[0].preview, round);
}

TEST_F(DeGhost, BlurBrush)
{
    const int w = 100, h = 80;
    {
        ScopedInt shape(MP_DeGhostBrushShape, 0);
        std::vector<int16_t> m(size_t(w) * h, 0);
        // A single pixel at -32767 under shape 0.
        m[size_t(40) * w + 50] = -32767;
        // The blurred patch's centre, as the brush computes it.
        std::vector<int16_t> patch(size_t(90) * 90, 0);
        patch[size_t(45) * 90 + 45] = -32767;
        MP_Params p;
        std::memset(&p, 0, sizeof p);
        p.p[0][0] = 35;
        p.p[1][0] = 1;
        MP_BlurShortParams(90, 90, patch.data(), patch.data(), 2, 2, &p);
        MP_SmoothBrushMask16(w, h, 50, 40, m.data(), 10.0f);
        // The centre must take the patch's blurred centre value, and nothing at distance 10 or
        // more may change.
        EXPECT_EQ(m[size_t(40) * w + 50], patch[size_t(45) * 90 + 45]);
        EXPECT_NE(m[size_t(40) * w + 50], -32767);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x - 50) * (x - 50) + (y - 40) * (y - 40) >= 100) {
                    ASSERT_EQ(m[size_t(y) * w + size_t(x)], 0) << x << "," << y;
                }
        // Outside the map, or a negative radius: nothing changes.
        const auto kept = m;
        MP_SmoothBrushMask16(w, h, -50, 40, m.data(), 10.0f);
        MP_SmoothBrushMask16(w, h, 50, 40, m.data(), -3.0f);
        EXPECT_EQ(m, kept);
    }
    {
        // Shape 2 on a constant map: half the blurred patch blended in. The
        // landed box blur moves a constant by a few units, so the map moves by
        // half of that and no more.
        ScopedInt shape(MP_DeGhostBrushShape, 2);
        for (int16_t c : {int16_t(-1234), int16_t(1234)}) {
            std::vector<int16_t> m(size_t(w) * h, c);
            MP_SmoothBrushMask16(w, h, 30, 30, m.data(), 12.0f);
            const int n = 2 * 12 + 70;
            std::vector<int16_t> patch(size_t(n) * n, c);
            MP_Params p;
            std::memset(&p, 0, sizeof p);
            p.p[0][0] = 35;
            p.p[1][0] = 1;
            MP_BlurShortParams(n, n, patch.data(), patch.data(), 2, 2, &p);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int dx = x - 30, dy = y - 30;
                    const bool inside = std::abs(dx) <= 12 && std::abs(dy) <= 12;
                    const int b = patch[size_t(dy + 47) * n + size_t(dx + 47)];
                    // Inside the 25 x 25 square the map is an even blend of c and the blurred
                    // patch; outside it stays c, and no pixel moves by more than 8.
                    ASSERT_EQ(m[size_t(y) * w + size_t(x)], inside ? int(0.5f * c + 0.5f * b) : c) << x << "," << y;
                    ASSERT_LE(std::abs(m[size_t(y) * w + size_t(x)] - c), 8);
                }
        }
    }
    {
        // Near the left border the margin comes from the right side with the
        // panorama flag, from the repeated first column without it.
        ScopedInt shape(MP_DeGhostBrushShape, 2);
        std::vector<int16_t> m(size_t(w) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = w - 20; x < w; ++x)
                m[size_t(y) * w + size_t(x)] = -20000;
        auto plain = m, wrapped = m;
        MP_SmoothBrushMask16(w, h, 5, 40, plain.data(), 4.0f);
        EXPECT_EQ(plain, m) << "the repeated first column is 0 like its neighbours";
        // With panorama the right columns' -20000 comes in: (5, 40) must turn negative while (20,
        // 40), beyond the radius, stays 0.
        MP_UI_SetDeGhostPanorama(1);
        MP_SmoothBrushMask16(w, h, 5, 40, wrapped.data(), 4.0f);
        EXPECT_LT(wrapped[size_t(40) * w + 5], 0);
        EXPECT_EQ(wrapped[size_t(40) * w + 20], 0);
    }
}

} // namespace deghost_test
