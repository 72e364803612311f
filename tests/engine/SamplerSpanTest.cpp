// The bilinear span against the per-pixel sampler: every pixel of a run,
// with and without the vector lanes, at positions inside, on and outside the
// edges, for images down to one pixel.
#include "engine/pixels/MP_SamplerSpan.h"
#include "engine/pixels/MP_Samplers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace sampler_span_test {

namespace {
// The per-pixel rule the span follows: inside the image the clamped sample,
// black elsewhere.
std::vector<uint16_t> perPixel(const std::vector<float>& sx, const std::vector<float>& sy, int w, int h,
                               const std::vector<uint16_t>& img)
{
    std::vector<uint16_t> out(sx.size() * 3, 0);
    for (size_t i = 0; i < sx.size(); ++i)
        if (sx[i] >= 0.0f && sx[i] < float(w) && sy[i] >= 0.0f && sy[i] < float(h))
            MP_sampleBilinearRGB16ToShort(sx[i], sy[i], w, h, img.data(), &out[3 * i]);
    return out;
}

std::vector<uint16_t> noiseImage(int w, int h, std::mt19937& rng)
{
    std::vector<uint16_t> img(size_t(w) * h * 3);
    std::uniform_int_distribution<int> value(0, 65535);
    for (uint16_t& v : img)
        v = uint16_t(value(rng));
    return img;
}

struct LanesOff
{
    LanesOff() { mp_sampler::spanLanesEnabled = false; }
    ~LanesOff() { mp_sampler::spanLanesEnabled = true; }
};
} // namespace

TEST(SamplerSpan, EveryPixelAsThePerPixelSamplerWithAndWithoutLanes)
{
    std::mt19937 rng(11);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const int sizes[][2] = {{1, 1}, {1, 5}, {7, 1}, {5, 3}, {33, 17}, {64, 9}};
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        std::vector<uint16_t> img = noiseImage(w, h, rng);
        // Corners of the image's extremes in every third pixel.
        img[0] = 65535;
        img[img.size() - 1] = 65535;
        for (int n : {1, 7, 8, 9, 16, 17, 64}) {
            std::uniform_real_distribution<float> px(-2.0f, float(w) + 2.0f), py(-2.0f, float(h) + 2.0f);
            std::vector<float> sx(n), sy(n);
            for (int i = 0; i < n; ++i) {
                sx[i] = px(rng);
                sy[i] = py(rng);
                switch (i % 9) {
                case 1: sx[i] = std::floor(sx[i]); break;                       // whole positions
                case 2: sx[i] = float(w); break;                                // exactly the right edge
                case 3: sx[i] = std::nextafter(float(w), 0.0f); sy[i] = std::nextafter(float(h), 0.0f); break;
                case 4: sx[i] = -0.0f; sy[i] = 0.0f; break;
                case 5: sy[i] = nan; break;
                case 6: sx[i] = -inf; break;
                case 7: sx[i] = float(w - 1); sy[i] = float(h - 1); break;      // the last pixel itself
                default: break;
                }
            }
            const std::vector<uint16_t> expected = perPixel(sx, sy, w, h, img);
            std::vector<uint16_t> lanes(size_t(n) * 3, 0x5a5a), scalar(size_t(n) * 3, 0x5a5a);
            MP_sampleBilinearSpanRGB16(sx.data(), sy.data(), n, w, h, img.data(), lanes.data());
            {
                LanesOff off;
                MP_sampleBilinearSpanRGB16(sx.data(), sy.data(), n, w, h, img.data(), scalar.data());
            }
            EXPECT_EQ(lanes, expected) << w << " x " << h << ", run of " << n;
            EXPECT_EQ(scalar, expected) << w << " x " << h << ", run of " << n;
        }
    }
}

TEST(SamplerSpan, TakesItsLanesWhereTheProcessorHasThem)
{
#if defined(__x86_64__)
    EXPECT_EQ(mp_sampler::spanLanes(), __builtin_cpu_supports("avx2") != 0);
#endif
    LanesOff off;
    EXPECT_FALSE(mp_sampler::spanLanes());
}

// The lanes read each cell's rows sixteen bytes at a time; the cases are the
// places where that read holds something other than the cell's right pixel
// (the last column: the next row's first pixel; the last row: the row
// itself again) and the weights' extremes, on images large enough that the
// lanes run (only the image's last two pixels are left to the scalar form).
TEST(SamplerSpan, LanesGiveThePerPixelSampleAtTheEdgesAndWeightExtremes)
{
    std::mt19937 rng(5);
    const int sizes[][2] = {{2, 9}, {3, 3}, {13, 7}, {40, 1}, {1, 40}, {101, 37}};
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        std::vector<uint16_t> img = noiseImage(w, h, rng);
        std::uniform_int_distribution<int> col(0, w - 1), row(0, h - 1);
        const float below1 = std::nextafter(1.0f, 0.0f);
        const float fractions[] = {0.0f, 0.5f, 1.0f / 16384.0f, below1, 0.25f, 0.9999f};
        const int n = 64;
        for (int round = 0; round < 40; ++round) {
            std::vector<float> sx(n), sy(n);
            for (int i = 0; i < n; ++i) {
                int cx = col(rng), cy = row(rng);
                switch ((i / 8 + round) % 5) {
                case 0: cx = w - 1; break;              // the last column
                case 1: cy = h - 1; break;              // the last row
                case 2: cx = w - 1; cy = h - 1; break;  // the last pixel
                case 3: cx = std::max(0, w - 2); cy = h - 1; break;
                default: break;
                }
                sx[i] = float(cx) + fractions[(i + 3 * round) % 6];
                sy[i] = float(cy) + fractions[(i / 6 + round) % 6];
                if (sx[i] >= float(w))
                    sx[i] = std::nextafter(float(w), 0.0f);
                if (sy[i] >= float(h))
                    sy[i] = std::nextafter(float(h), 0.0f);
            }
            const std::vector<uint16_t> expected = perPixel(sx, sy, w, h, img);
            std::vector<uint16_t> lanes(size_t(n) * 3 + 3, 0x5a5a);
            MP_sampleBilinearSpanRGB16(sx.data(), sy.data(), n, w, h, img.data(), lanes.data());
            EXPECT_EQ(lanes[size_t(n) * 3], 0x5a5a) << "written past the run";
            lanes.resize(size_t(n) * 3);
            ASSERT_EQ(lanes, expected) << w << " x " << h << ", round " << round;
        }
    }
}

} // namespace sampler_span_test
