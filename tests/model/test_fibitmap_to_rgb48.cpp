/*
 * Tests FiBitmapToRGB48, which writes a FreeImage bitmap as interleaved 16-bit RGB with the top
 * row first. Eight-bit samples are shifted left by 8; other 8-bit layouts end up the same way,
 * while 16-bit greys, RGB and RGBA are copied, dropping alpha. Float bitmaps are mapped onto
 * 0..65535 with a gamma-like exponent, and negative or non-finite samples count as zero.
 * Unsupported types and bitmaps without pixels return false and leave the output untouched. The
 * banded multi-threaded path must give the same samples as the single-threaded one for every
 * thread count, except FIT_RGBF, which it normalises.
 */
#include "model/exposure/FiBitmapToRGB48.h"
#include "ModelFixture.h"

#include <cmath>
#include <limits>

namespace fibitmap_to_rgb48_test {

namespace {
class FiBitmapToRGB48Test : public ModelTest
{
protected:
    // Converts and releases the bitmap; the output starts as a sentinel.
    std::vector<uint16_t> convert(FIBITMAP* b, bool mt, bool* converted = nullptr)
    {
        // n is width x height x 3 samples. The vector never has fewer than three, so data() points
        // at real storage even for an empty bitmap.
        const size_t n = size_t(FreeImage_GetWidth(b)) * FreeImage_GetHeight(b) * 3;
        // Every sample starts as 0xBEEF, so a conversion that writes nothing shows up.
        std::vector<uint16_t> out(std::max<size_t>(n, 3), 0xBEEF);
        ::testing::internal::CaptureStdout();
        const bool ok = FiBitmapToRGB48(b, out.data(), mt);
        // The log is kept because the float tests check the printed minimum, maximum and add.
        lastLog = ::testing::internal::GetCapturedStdout();
        if (converted)
            *converted = ok;
        return out;
    }
    std::string lastLog;
};

// Red is (37x + 11y) & 0xFF, green 5x & 0xFF, blue 3y & 0xFF; x = 1, y = 2 gives 0x3B0506.
uint32_t pattern(int x, int y) { return uint32_t((x * 37 + y * 11) & 0xFF) << 16 | uint32_t((x * 5) & 0xFF) << 8 | uint32_t(y * 3 & 0xFF); }
} // namespace

TEST_F(FiBitmapToRGB48Test, EightBitIsShiftedRgbTopDown)
{
    // Top row: red then white; bottom row: blue then black.
    FIBITMAP* b = makeRGB8(2, 2, [](int x, int y) {
        static const uint32_t c[2][2] = {{0xFF0000, 0xFFFFFF}, {0x0000FF, 0x000000}};
        return c[y][x];
    });
    const std::vector<uint16_t> out = convert(b, false);
    FreeImage_Unload(b);
    // Full red is 255 << 8 = 65280, not 65535.
    EXPECT_EQ(out[0], 65280);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(out[3 + k], 65280) << "8-bit white is 255 << 8";
    // With width 2 the bottom row starts at sample 6; its first pixel is blue, so red is 0 and
    // blue is 65280.
    EXPECT_EQ(out[6], 0);
    EXPECT_EQ(out[8], 65280) << "FreeImage's bottom row is the last engine row";
}

TEST_F(FiBitmapToRGB48Test, PaddedLinesOfOddWidthsReadEveryPixel)
{
    // Line pitch is padded to four bytes: 3 pixels take 9 bytes in a 12-byte line.
    for (int w : {1, 2, 3, 5, 7}) {
        FIBITMAP* b = makeRGB8(w, 3, pattern);
        const std::vector<uint16_t> out = convert(b, false);
        FreeImage_Unload(b);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t c = pattern(x, y);
                const uint16_t* p = px(out, w, x, y);
                EXPECT_EQ(p[0], uint16_t((c >> 16 & 0xFF) << 8)) << w << " " << x << "," << y;
                EXPECT_EQ(p[1], uint16_t((c >> 8 & 0xFF) << 8));
                EXPECT_EQ(p[2], uint16_t((c & 0xFF) << 8));
            }
    }
}

TEST_F(FiBitmapToRGB48Test, OtherBitmapLayoutsGoThroughTwentyFourBits)
{
    // 0xF8 red and 0xFC green survive 565 exactly; in 555 green drops to 0xF8, which still clears
    // the 0xF000 bound after the shift.
    FIBITMAP* rgb = makeRGB8(6, 4, [](int x, int) { return x < 3 ? 0xF80000u : 0x00FC00u; });
    struct Case
    {
        const char* name;
        FIBITMAP* b;
    } cases[] = {
        {"565", FreeImage_ConvertTo16Bits565(rgb)},
        {"555", FreeImage_ConvertTo16Bits555(rgb)},
        {"32", FreeImage_ConvertTo32Bits(rgb)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.b, nullptr) << c.name;
        const std::vector<uint16_t> out = convert(c.b, false);
        FreeImage_Unload(c.b);
        // Ranges rather than exact values, since the converted forms may fill the low bits
        // differently.
        EXPECT_GE(out[0], 0xF000) << c.name;
        EXPECT_LE(out[1], 0x0800) << c.name;
        EXPECT_EQ(out[2], 0) << c.name;
        const uint16_t* right = px(out, 6, 5, 3);
        EXPECT_LE(right[0], 0x0800) << c.name;
        EXPECT_GE(right[1], 0xF000) << c.name;
    }
    // An 8-bit grey ramp: a palette bitmap becomes grey RGB.
    FIBITMAP* grey = FreeImage_ConvertToGreyscale(rgb);
    const std::vector<uint16_t> out = convert(grey, false);
    FreeImage_Unload(grey);
    EXPECT_EQ(out[0], out[1]);
    EXPECT_EQ(out[1], out[2]);
    FreeImage_Unload(rgb);
}

TEST_F(FiBitmapToRGB48Test, SixteenBitTypesCopyExactly)
{
    FIBITMAP* rgb16 = makeRGB16(5, 3, [](int x, int y, int k) { return uint16_t(x * 1000 + y * 100 + k * 7 + 65000 * (x == 4)); });
    std::vector<uint16_t> out = convert(rgb16, false);
    FreeImage_Unload(rgb16);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(px(out, 5, x, y)[k], uint16_t(x * 1000 + y * 100 + k * 7 + 65000 * (x == 4)));

    FIBITMAP* grey = FreeImage_AllocateT(FIT_UINT16, 3, 2);
    for (int y = 0; y < 2; ++y) {
        auto* line = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(grey, 1 - y));
        for (int x = 0; x < 3; ++x)
            line[x] = uint16_t(65535 - x - 10 * y);
    }
    out = convert(grey, false);
    FreeImage_Unload(grey);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(px(out, 3, x, y)[k], uint16_t(65535 - x - 10 * y));

    FIBITMAP* rgba = FreeImage_AllocateT(FIT_RGBA16, 2, 1);
    auto* p = reinterpret_cast<FIRGBA16*>(FreeImage_GetScanLine(rgba, 0));
    p[0] = {1, 2, 3, 4};
    p[1] = {65535, 6, 7, 8};
    out = convert(rgba, false);
    FreeImage_Unload(rgba);
    // Alpha 4 and 8 are dropped; only R, G, B of each pixel remain.
    EXPECT_EQ(out, (std::vector<uint16_t>{1, 2, 3, 65535, 6, 7}));
}

TEST_F(FiBitmapToRGB48Test, FloatNormalisation)
{
    // A constant picture has no range: every sample becomes 0 and the log shows add 0.
    FIBITMAP* constant = makeFloat(FIT_FLOAT, 4, 4, [](int, int, int) { return 0.5f; });
    std::vector<uint16_t> out = convert(constant, false);
    FreeImage_Unload(constant);
    for (uint16_t v : out)
        EXPECT_EQ(v, 0);
    EXPECT_NE(lastLog.find("-> add: 0.000000"), std::string::npos) << lastLog;

    // Samples 0..4: add = ln(ln 4 + 1), exponent 1 / (2.2 + add).
    FIBITMAP* ramp = makeFloat(FIT_FLOAT, 5, 1, [](int x, int, int) { return float(x); });
    out = convert(ramp, false);
    FreeImage_Unload(ramp);
    const float add = std::log(std::log(4.0f) + 1.0f);
    EXPECT_NEAR(add, 0.8697f, 1e-4f);
    const float exponent = 1.0f / (2.2f + add);
    EXPECT_EQ(out[0], 0);
    // Sample 4 is the maximum and becomes 65535. Sample 2 is half the range, and 0.5 raised to 1 /
    // 3.0697, about 0.798, gives roughly 52290; a grey float fills all three channels, so out[6]
    // equals out[7].
    EXPECT_EQ(out[12], 65535);
    EXPECT_EQ(out[6], uint16_t(std::pow(0.5f, exponent) * 65535.0f));
    EXPECT_EQ(out[6], out[7]);
    EXPECT_NE(lastLog.find("Min: 0.000000 | Max: 4.000000 -> add: 0.869"), std::string::npos) << lastLog;
}

TEST_F(FiBitmapToRGB48Test, FloatRgbOnOneThreadSaturatesWithoutNormalising)
{
    FIBITMAP* b = makeFloat(FIT_RGBF, 3, 1, [](int x, int, int k) {
        const float v[3] = {0.5f, 2.0f, -1.0f};
        return k == 0 ? v[x] : 0.25f;
    });
    const std::vector<uint16_t> out = convert(b, false);
    FreeImage_Unload(b);
    // On one thread FIT_RGBF is not normalised: 0.5^(1/2.2) is about 0.7297, roughly 47820; 2.0
    // saturates to 65535 and -1.0 drops to 0.
    EXPECT_EQ(out[0], uint16_t(std::pow(0.5f, 1.0f / 2.2f) * 65535.0f));
    EXPECT_EQ(out[3], 65535);
    EXPECT_EQ(out[6], 0);
}

TEST_F(FiBitmapToRGB48Test, NegativeAndNonFiniteFloatsCountAsZero)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    FIBITMAP* b = makeFloat(FIT_RGBAF, 4, 1, [&](int x, int, int) {
        const float v[4] = {-3.0f, nan, inf, 2.0f};
        return v[x];
    });
    const std::vector<uint16_t> out = convert(b, false);
    FreeImage_Unload(b);
    // -3, NaN and infinity all become 0, so 2.0 is the maximum and fills all three channels with
    // 65535.
    EXPECT_EQ(out, (std::vector<uint16_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 65535, 65535, 65535}));

    // The banded float RGB form likewise.
    FIBITMAP* rgbf = makeFloat(FIT_RGBF, 4, 1, [&](int x, int, int) {
        const float v[4] = {-3.0f, nan, inf, 2.0f};
        return v[x];
    });
    // The banded FIT_RGBF path normalises, but with the same minimum 0 and maximum 2 the samples
    // match.
    EXPECT_EQ(convert(rgbf, true), (std::vector<uint16_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 65535, 65535, 65535}));
    FreeImage_Unload(rgbf);
}

TEST_F(FiBitmapToRGB48Test, UnsupportedTypesAndEmptyBitmapsWriteNothing)
{
    // Signed 16-bit, 32-bit integer, double and complex types are refused, and the sentinel stays
    // everywhere.
    for (FREE_IMAGE_TYPE type : {FIT_INT16, FIT_UINT32, FIT_INT32, FIT_DOUBLE, FIT_COMPLEX}) {
        FIBITMAP* b = FreeImage_AllocateT(type, 2, 2);
        bool converted = true;
        const std::vector<uint16_t> out = convert(b, false, &converted);
        FreeImage_Unload(b);
        EXPECT_FALSE(converted) << type;
        for (uint16_t v : out)
            EXPECT_EQ(v, 0xBEEF);
    }
    // A header-only load has no pixels.
    FIBITMAP* picture = makeRGB8(4, 4, pattern);
    ASSERT_TRUE(saveBitmap(picture, FIF_PNG, path("h.png")));
    FreeImage_Unload(picture);
    // FIF_LOAD_NOPIXELS reads only the header, so the bitmap has a size but no pixels to convert.
    FIBITMAP* header = FreeImage_Load(FIF_PNG, path("h.png").toUtf8().constData(), FIF_LOAD_NOPIXELS);
    ASSERT_NE(header, nullptr);
    // 48 = 4 x 4 x 3 samples, the size the header claims.
    std::vector<uint16_t> out(48, 0xBEEF);
    EXPECT_FALSE(FiBitmapToRGB48(header, out.data(), true));
    FreeImage_Unload(header);
    for (uint16_t v : out)
        EXPECT_EQ(v, 0xBEEF);
}

// Every thread count and both paths give the same samples, except FIT_RGBF,
// whose banded form normalises.
class FiBitmapThreadsTest : public FiBitmapToRGB48Test, public ::testing::WithParamInterface<int>
{
};

TEST_P(FiBitmapThreadsTest, BandedEqualsSingleThreaded)
{
    // The engine is set up with the thread count under test before converting.
    MP_UI_Init("", GetParam(), 1920, 1080);
    // Odd sizes keep the bands uneven, and with 64 threads there are more threads than the 29
    // rows.
    const int w = 37, h = 29;
    const auto makers = std::vector<std::function<FIBITMAP*()>>{
        [&] { return makeRGB8(w, h, pattern); },
        [&] {
            FIBITMAP* rgb = makeRGB8(w, h, pattern);
            FIBITMAP* rgba = FreeImage_ConvertTo32Bits(rgb);
            FreeImage_Unload(rgb);
            return rgba;
        },
        [&] { return makeRGB16(w, h, [](int x, int y, int k) { return uint16_t(x * 977 + y * 131 + k); }); },
        [&] { return makeFloat(FIT_FLOAT, w, h, [](int x, int y, int) { return float(x * y) * 0.01f; }); },
        [&] { return makeFloat(FIT_RGBAF, w, h, [](int x, int y, int k) { return float(x + y + k) * 0.3f; }); },
    };
    for (size_t i = 0; i < makers.size(); ++i) {
        FIBITMAP* a = makers[i]();
        // Two identical bitmaps are made, so each path gets its own untouched input.
        FIBITMAP* b = makers[i]();
        const std::vector<uint16_t> single = convert(a, false);
        const std::vector<uint16_t> banded = convert(b, true);
        FreeImage_Unload(a);
        FreeImage_Unload(b);
        EXPECT_EQ(single, banded) << "maker " << i;
    }
    // FIT_RGBF: the banded form normalises over the three channels like FIT_RGBAF.
    FIBITMAP* rgbf = makeFloat(FIT_RGBF, w, h, [](int x, int y, int k) { return float(x + y + k) * 0.3f; });
    // The alpha of 100 is larger than any colour sample, at most (36 + 28 + 2) x 0.3 = 19.8, yet
    // the results must match: FIT_RGBAF normalises over the three colour channels only.
    FIBITMAP* rgbaf = makeFloat(FIT_RGBAF, w, h, [](int x, int y, int k) { return k == 3 ? 100.0f : float(x + y + k) * 0.3f; });
    const std::vector<uint16_t> banded = convert(rgbf, true);
    const std::vector<uint16_t> reference = convert(rgbaf, false);
    FreeImage_Unload(rgbf);
    FreeImage_Unload(rgbaf);
    EXPECT_EQ(banded, reference);
}

// One thread, a few, a typical core count, and more threads than rows.
INSTANTIATE_TEST_SUITE_P(Threads, FiBitmapThreadsTest, ::testing::Values(1, 3, 8, 64));

} // namespace fibitmap_to_rgb48_test
