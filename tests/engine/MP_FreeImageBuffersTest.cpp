/*
 * Checks the conversions between FreeImage bitmaps and the engine's 48-bit RGB buffers in both
 * directions, and also the noise estimate and frame accumulation. Bitmaps live in a unique_ptr
 * whose deleter unloads them, so every test exit releases them. Float bitmaps are read by
 * stretching their minimum to 0 and their maximum to 65535 through a curve whose exponent the
 * tests pin for two ranges. In every direction engine row 0 is the bitmap's last scan line.
 * Refused inputs show up as output buffers that keep their fill value.
 */
#include "engine/pixels/MP_FreeImageBuffers.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace mp_free_image_buffers_test {

namespace {
struct BitmapDeleter
{
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

Bitmap allocate(FREE_IMAGE_TYPE type, int w, int h, int bpp)
{
    // Callers pass the bits of one pixel: 96 for FIT_RGBF and 48 for FIT_RGB16.
    return Bitmap(FreeImage_AllocateT(type, w, h, bpp));
}

float* floatLine(FIBITMAP* b, int line) { return reinterpret_cast<float*>(FreeImage_GetScanLine(b, line)); }

class FreeImageBuffers : public PixelEngineTest
{
};

// Fills a float bitmap; value(x, line, channel).
template <typename F>
Bitmap floatBitmap(int w, int h, F value)
{
    Bitmap b = allocate(FIT_RGBF, w, h, 96);
    for (int line = 0; line < h; ++line)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                floatLine(b.get(), line)[x * 3 + c] = value(x, line, c);
    return b;
}

Image readFloat(FIBITMAP* b, int w, int h)
{
    // 0xABCD marks samples the conversion did not write.
    Image out(size_t(w) * h * 3, 0xABCD);
    MP_MT_ConvertFIRGBFToRGB48(w, h, b, int(FreeImage_GetPitch(b)), out.data());
    return out;
}

TEST_F(FreeImageBuffers, FlatFloatImageMapsToZero)
{
    // All samples are equal, so minimum and maximum match and every output is 0.
    Bitmap b = floatBitmap(5, 4, [](int, int, int) { return 0.5f; });
    for (uint16_t v : readFloat(b.get(), 5, 4))
        EXPECT_EQ(v, 0);
}

TEST_F(FreeImageBuffers, FloatRangeSetsTheExponent)
{
    // Line 0 holds the minimum 0 and the maximum; the middle value shows the curve.
    struct Case
    {
        float maximum;
        float add;
    } cases[] = {{1.0f, 0.0f}, {100.0f, 1.7237f}};
    for (const Case& c : cases) {
        Bitmap b = floatBitmap(3, 2, [&](int x, int, int) { return x == 0 ? 0.0f : (x == 1 ? c.maximum / 2 : c.maximum); });
        const Image out = readFloat(b.get(), 3, 2);
        // For maximum 1 the middle value comes out near 0.5 raised to 1/2.2, times 65535, about
        // 47820. For maximum 100 the extra 1.7237 in the exponent's denominator is pinned to
        // within 2 units.
        const double expected = std::pow(0.5, 1.0 / (2.2 + c.add)) * 65535.0;
        // out[3] is pixel 1 of engine row 0; both scan lines hold the same values, so row order
        // does not matter here.
        EXPECT_NEAR(out[3], expected, 2.0) << c.maximum;
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(out[6], 65535);
    }
}

TEST_F(FreeImageBuffers, NegativeFloatsBecomeZeroInTheBitmapToo)
{
    Bitmap b = floatBitmap(2, 2, [](int x, int line, int) { return x == 0 && line == 1 ? -3.0f : 2.0f + x; });
    const Image out = readFloat(b.get(), 2, 2);
    // Reading writes the clamp back into the bitmap: the -3 is 0 afterwards.
    EXPECT_EQ(floatLine(b.get(), 1)[0], 0.0f);
    EXPECT_EQ(out[0], 0);     // engine row 0 is scan line 1
    EXPECT_EQ(out[3], 65535); // the maximum 3
    // NaN in the bitmap stores 0, not an undefined conversion.
    floatLine(b.get(), 0)[1] = std::nanf("");
    EXPECT_EQ(readFloat(b.get(), 2, 2)[(size_t(1) * 2) * 3 + 1], 0);
}

TEST_F(FreeImageBuffers, EightBitBitmapsByteOrderAndRows)
{
    for (int bpp : {24, 32}) {
        Bitmap b(FreeImage_Allocate(3, 2, bpp));
        // step is 3 bytes at 24 bits and 4 at 32; the fourth byte of a 32-bit pixel is not set.
        const int step = bpp / 8;
        for (int line = 0; line < 2; ++line) {
            BYTE* s = FreeImage_GetScanLine(b.get(), line);
            for (int x = 0; x < 3; ++x) {
                s[x * step + 0] = BYTE(10 * x + line); // blue
                s[x * step + 1] = 255;                  // green
                s[x * step + 2] = BYTE(100 + x);        // red
            }
        }
        Image out(3 * 2 * 3);
        MP_MT_ConvertFIBitmapToRGB48(3, 2, b.get(), 0, out.data());
        EXPECT_EQ(out[0], 100 << 8) << bpp;
        EXPECT_EQ(out[1], 65280) << bpp;
        EXPECT_EQ(out[2], (0 + 1) << 8) << bpp; // row 0 is the last scan line
        EXPECT_EQ(pixelAt(out, 3, 2, 1)[2], 20 << 8) << bpp;
    }
    // Palette bitmaps are not read.
    Bitmap grey(FreeImage_Allocate(3, 2, 8));
    // The fill of 9 shows that nothing was written for the 8-bit bitmap.
    Image out(3 * 2 * 3, 9);
    MP_MT_ConvertFIBitmapToRGB48(3, 2, grey.get(), 0, out.data());
    EXPECT_EQ(out, Image(3 * 2 * 3, 9));
}

TEST_F(FreeImageBuffers, SixteenBitScanLinesAreFlipped)
{
    const int w = 4, h = 3;
    Bitmap b = allocate(FIT_RGB16, w, h, 48);
    for (int line = 0; line < h; ++line) {
        auto* s = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(b.get(), line));
        for (int i = 0; i < w * 3; ++i)
            s[i] = uint16_t(line * 1000 + i);
    }
    Image out(size_t(w) * h * 3);
    MP_MT_ConvertFIRGB16ToRGB48(w, h, b.get(), int(FreeImage_GetPitch(b.get())), out.data());
    EXPECT_EQ(out[0], 2000);
    EXPECT_EQ(pixelAt(out, w, 3, 2)[2], 11);
    // A size beyond the bitmap, or a float bitmap, is refused.
    Image untouched(size_t(w) * (h + 1) * 3, 5);
    // h + 1 rows exceed the 3-line bitmap.
    MP_MT_ConvertFIRGB16ToRGB48(w, h + 1, b.get(), int(FreeImage_GetPitch(b.get())), untouched.data());
    Bitmap f = allocate(FIT_RGBF, w, h, 96);
    MP_MT_ConvertFIRGB16ToRGB48(w, h, f.get(), int(FreeImage_GetPitch(f.get())), untouched.data());
    EXPECT_EQ(untouched, Image(untouched.size(), 5));
}

TEST_F(FreeImageBuffers, WritingFloatBitmapsAppliesTheGamma)
{
    const int w = 2, h = 2;
    // Engine row 0 is white; row 1 has 0 at x = 0 and 32768 at x = 1.
    const Image src = makeRGB48(w, h, [](int x, int y, int) { return y == 0 ? 65535 : (x ? 32768 : 0); });
    Bitmap b = allocate(FIT_RGBF, w, h, 96);
    MP_MT_ConvertRGB48ToFIRGBF(w, h, b.get(), src.data());
    EXPECT_FLOAT_EQ(floatLine(b.get(), 1)[0], 1.0f); // engine row 0 is the last scan line
    // 32768 is written as (32768 / 65535) raised to 2.2, about 0.218.
    EXPECT_NEAR(floatLine(b.get(), 0)[3], std::pow(32768.0 / 65535.0, 2.2), 1e-6);
    EXPECT_EQ(floatLine(b.get(), 0)[0], 0.0f);

    const std::vector<float> rgb = {0.5f, 0.25f, 1.0f, 0.0f, 2.0f, 0.1f, 0, 0, 0, 0, 0, 0};
    MP_UI_SetGamma(1.0f);
    MP_MT_ConvertRGBFloatToFIRGBF(w, h, b.get(), rgb.data());
    EXPECT_FLOAT_EQ(floatLine(b.get(), 1)[4], 2.0f);
    MP_UI_SetGamma(2.0f);
    MP_MT_ConvertRGBFloatToFIRGBF(w, h, b.get(), rgb.data());
    // At gamma 2, 0.5 becomes 0.25, which is 0.5 squared.
    EXPECT_FLOAT_EQ(floatLine(b.get(), 1)[0], 0.25f);
}

// Reference noise estimate, straight from its definition.
double referenceNoise(const Image& img, int w, int h, int step)
{
    // s sums the three channels of a pixel.
    auto s = [&](int x, int y) {
        const uint16_t* p = pixelAt(img, w, x, y);
        return double(p[0]) + p[1] + p[2];
    };
    double sum = 0.0;
    // Each sampled interior point adds the absolute response of the 3x3 kernel 1 -2 1 / -2 4 -2 /
    // 1 -2 1, which is 0 on flat and linear areas.
    for (int y = 1; y < h - 1; y += step)
        for (int x = 1; x < w - 1; x += step)
            sum += std::fabs(s(x - 1, y - 1) - 2 * s(x, y - 1) + s(x + 1, y - 1) - 2 * s(x - 1, y) + 4 * s(x, y) -
                             2 * s(x + 1, y) + s(x - 1, y + 1) - 2 * s(x, y + 1) + s(x + 1, y + 1));
    // For 97 x 131 at step 1 this is (95 - 2) x (129 - 2) x 6 = 70866.
    const double denominator = double(((w - 2) / step - 2) * ((h - 2) / step - 2) * 6);
    // 0.33333 averages the three channels and dividing by 65535 brings samples to 0..1 before the
    // fixed factors are applied.
    return std::sqrt(3.14159265358979 / 2.0) * (sum * 0.33333 / 65535.0) / denominator * 10.0;
}

TEST_F(FreeImageBuffers, NoiseEstimate)
{
    const int w = 97, h = 131;
    const Image flat = makeRGB48(w, h, [](int, int, int) { return 30000; });
    EXPECT_EQ(MP_MT_EstimateDeNoise(w, h, flat.data(), 1), 0.0f);
    // A fixed pattern in 0..4095 gives a nonzero estimate without any random seed.
    const Image noisy = makeRGB48(w, h, [](int x, int y, int c) { return (x * 7919 + y * 104729 + c * 31) % 4096; });
    for (int step : {1, 2, 5}) {
        const double expected = referenceNoise(noisy, w, h, step);
        const float first = MP_MT_EstimateDeNoise(w, h, noisy.data(), step);
        EXPECT_NEAR(first, expected, expected * 1e-5) << step;
        for (int threads : {1, 3, 64}) {
            startEngine(threads);
            // Every thread count must return exactly the float of the first run, not just a close
            // value.
            EXPECT_EQ(MP_MT_EstimateDeNoise(w, h, noisy.data(), step), first) << step << " " << threads;
        }
    }
    // Step 0 must behave as step 1.
    EXPECT_EQ(MP_MT_EstimateDeNoise(w, h, noisy.data(), 0), MP_MT_EstimateDeNoise(w, h, noisy.data(), 1));
    // Too small to sample: a factor of the denominator is 0 or negative (at 3
    // pixels both are, and their product would be positive).
    for (int size : {3, 4})
        EXPECT_EQ(MP_MT_EstimateDeNoise(size, size, noisy.data(), 1), 0.0f) << size;
    // 3 x 9 gives the factors -1 and 5, a negative product; 5 x 5 gives 1 x 1, so it is sampled
    // and the estimate is positive.
    EXPECT_EQ(MP_MT_EstimateDeNoise(3, 9, noisy.data(), 1), 0.0f);
    EXPECT_GT(MP_MT_EstimateDeNoise(5, 5, noisy.data(), 1), 0.0f);
}

TEST_F(FreeImageBuffers, AccumulatingAFrameTwiceDoublesIt)
{
    const int w = 33, h = 17;
    const Image frame = patternRGB48(w, h);
    // The int32 sums hold two frames, at most 2 x 65535 per sample.
    std::vector<int32_t> sum(frame.size(), 0);
    MP_MT_AccumulateRGB48(w, h, frame.data(), sum.data());
    MP_MT_AccumulateRGB48(w, h, frame.data(), sum.data());
    for (size_t i = 0; i < frame.size(); ++i)
        ASSERT_EQ(sum[i], 2 * int32_t(frame[i]));
}
} // namespace

} // namespace mp_free_image_buffers_test
