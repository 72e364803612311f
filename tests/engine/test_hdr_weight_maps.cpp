#include "AddressSpaceLimit.h"
#include "EngineFixture.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Types.h"
#include "engine/kernels/exposure/MP_HDRWeightMaps.h"

#include <malloc.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Map = std::vector<uint16_t>;
using Image = std::vector<uint16_t>;

const char* const kPerPixel[] = {"MP_calcPixelHDRaverage",        "MP_calcPixelFastHDRentropy",
                                 "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRabsdist",
                                 "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRdistance",
                                 "MP_calcPixelFastHDRrgrbgb"};

// The record as the HDR method dock fills it, with the engine's luminance weights.
MP_Params record(float p1, float p2, float p3, float p5)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[1][0] = p1;
    p.p[2][0] = p2;
    p.p[3][0] = p3;
    p.p[5][0] = p5;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    return p;
}

Map run(const char* kernel, const Image& src, int w, int h, const MP_Params& p, int* result = nullptr)
{
    Map out(size_t(w) * size_t(h), 0);
    const int r = MP_CalcKernelByName(kernel, w, h, src.data(), out.data(), 6, 2, &p, -1, 0.0f, 1.0f);
    if (result)
        *result = r;
    return out;
}

Image grey(const std::vector<uint16_t>& values)
{
    Image img;
    for (uint16_t v : values)
        img.insert(img.end(), {v, v, v});
    return img;
}

// The smallest grey whose fixed-point luminance (weights trunc(w x 16383))
// is `index`.
uint16_t greyWithIndex(int index)
{
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    const int sum = int(r * 16383) + int(g * 16383) + int(b * 16383);
    for (int v = 0; v < 65536; ++v)
        if ((v * sum) >> 14 == index)
            return uint16_t(v);
    return 0;
}

Image randomImage(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    Image img(size_t(w) * size_t(h) * 3);
    for (auto& v : img)
        v = uint16_t(rng());
    return img;
}

// Starts the engine again, quietly, with another thread count.
void restart(int threads)
{
    ::testing::internal::CaptureStdout();
    MP_UI_Release();
    MP_UI_Init("", threads, 1920, 1080);
    ::testing::internal::GetCapturedStdout();
}

} // namespace

using HDRWeightMaps = EngineTest;

TEST_F(HDRWeightMaps, PerPixelKernelsRunTheirOwnDrivers)
{
    for (const char* k : kPerPixel)
        EXPECT_FALSE(MP_IsKernelStandIn(k)) << k;
}

TEST_F(HDRWeightMaps, AverageIsAConstantWithoutReadingTheSource)
{
    const int w = 7, h = 5;
    const Image a = randomImage(w, h, 1), b = randomImage(w, h, 2);
    const struct
    {
        float p2;
        uint16_t expected;
    } cases[] = {{0.5f, 32768}, {0.0f, 1}, {-0.3f, 1}, {1.0f, 65535}, {1.7f, 65535}};
    for (const auto& c : cases) {
        const MP_Params p = record(0.0f, c.p2, 0.0f, 0.0f);
        const Map first = run("MP_calcPixelHDRaverage", a, w, h, p);
        EXPECT_EQ(first, Map(size_t(w) * h, c.expected)) << c.p2;
        EXPECT_EQ(run("MP_calcPixelHDRaverage", b, w, h, p), first);
    }
    Map out(size_t(w) * h, 0);
    const MP_Params p = record(0.0f, 0.5f, 0.0f, 0.0f);
    EXPECT_EQ(MP_calcPixelHDRaverage(w, h, nullptr, out.data(), 6, 2, &p), MP_SUCCESS);
    EXPECT_EQ(out, Map(size_t(w) * h, 32768));
}

TEST_F(HDRWeightMaps, TableValuesOfThePerPixelKernels)
{
    const uint16_t mid = greyWithIndex(32767);
    ASSERT_NE(mid, 0);
    // Black, index 32767, white (L = 65527), and a brightest channel of 24108.
    Image img = grey({0, mid, 65535});
    img.insert(img.end(), {24108, 1000, 2000});
    const int w = 4, h = 1;
    const struct
    {
        const char* kernel;
        float p1;
        uint16_t black, middle, white;
    } cases[] = {
        {"MP_calcPixelFastHDRentropy", 0.0f, 32768, 32768, 5},
        {"MP_calcPixelFastHDRabsdist", 0.0f, 32768, 39321, 6559},
        {"MP_calcPixelFastHDRdistance", 0.5f, 1, 32768, 12},
    };
    for (const auto& c : cases) {
        const Map m = run(c.kernel, img, w, h, record(c.p1, 0.5f, 0.5f, 1.0f));
        EXPECT_EQ(m[0], c.black) << c.kernel;
        EXPECT_EQ(m[1], c.middle) << c.kernel;
        EXPECT_EQ(m[2], c.white) << c.kernel;
    }
    const Map m = run("MP_calcPixelFastHDRmaxentropy", img, w, h, record(0.0f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(m[0], 1);
    EXPECT_EQ(m[2], 48);
    EXPECT_EQ(m[3], 33713);
    // The brightest-channel twin of absdist reads the same table by M.
    const Map rgb = run("MP_calcPixelFastHDRrgbabsdist", img, w, h, record(0.0f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(rgb[0], 32768);
    EXPECT_EQ(rgb[3], run("MP_calcPixelFastHDRabsdist", grey({24108}), 1, 1, record(0.0f, 0.5f, 0.5f, 1.0f))[0]);
}

TEST_F(HDRWeightMaps, RgrbgbWeighsChannelDifferencesByTheThirdChannel)
{
    // p[1][0] 1: the difference exponent is 0.001, so any difference weighs
    // about 1 and none weighs 0; p[5][0] 1, p[3][0] 0.5.
    const Image img = {0, 0, 0, 40000, 10000, 10000};
    const Map m = run("MP_calcPixelFastHDRrgrbgb", img, 2, 1, record(1.0f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(m[0], 1) << "no difference: A[0] = 0";
    float lr = 0, lg = 0, lb = 0;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    const int wr = int(lr * 16384), wg = int(lg * 16384), wb = int(lb * 16384);
    const int a = (30000 * wb + 30000 * wg + 0 * wr) >> 14;
    const int l = (40000 * wr + 10000 * wg + 10000 * wb) >> 14;
    const float A = std::pow(float(a) * MP_INV65535, 0.001f);
    const float B = (1.0f - std::fabs(0.5f - float(l) * MP_INV65535)) * 1.0f;
    EXPECT_EQ(m[1], MP_encodeHDRWeight(std::min(A * B, 1.0f)));
}

TEST_F(HDRWeightMaps, WeightZeroGivesOneAndNoMapEverHoldsZero)
{
    const int w = 33, h = 21;
    const Image img = randomImage(w, h, 4);
    for (const char* k : kPerPixel)
        EXPECT_EQ(run(k, img, w, h, record(0.3f, 0.0f, 0.7f, 1.0f)), Map(size_t(w) * h, 1)) << k;
    std::mt19937 rng(8);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (int trial = 0; trial < 6; ++trial) {
        const MP_Params p = record(u(rng), u(rng), u(rng), u(rng));
        const Image any = randomImage(w, h, uint32_t(20 + trial));
        for (const char* k : kPerPixel) {
            const Map m = run(k, any, w, h, p);
            EXPECT_EQ(std::count(m.begin(), m.end(), 0), 0) << k << " trial " << trial;
        }
    }
}

TEST_F(HDRWeightMaps, EveryRowIsWrittenInOneOrMorePassesForAnyThreadCount)
{
    const int threads = MP_UI_GetThreadCount();
    // One pass below T x 64 rows, two at 2 x T x 64; heights that no band count divides.
    for (int h : {threads * 64 - 1, 2 * threads * 64, 2 * threads * 64 + 7, 13}) {
        const int w = 5;
        const Image img = randomImage(w, h, uint32_t(h));
        for (const char* k : kPerPixel) {
            const MP_Params p = record(0.2f, 0.6f, 0.4f, 0.9f);
            const Map many = run(k, img, w, h, p);
            EXPECT_EQ(std::count(many.begin(), many.end(), 0), 0) << k << " h " << h;
            restart(1);
            EXPECT_EQ(run(k, img, w, h, p), many) << k << " h " << h;
            restart(threads);
        }
    }
}

TEST_F(HDRWeightMaps, AbortReturnsAbortedAndAWeightMapWithoutItsTableWritesNothing)
{
    const int w = 16, h = 16;
    const Image img = randomImage(w, h, 3);
    MP_UI_SetAbort(1);
    for (const char* k : kPerPixel) {
        Map out(size_t(w) * h, 7);
        const MP_Params p = record(0.2f, 0.6f, 0.4f, 0.9f);
        EXPECT_EQ(MP_CalcKernelByName(k, w, h, img.data(), out.data(), 6, 2, &p, -1, 0.0f, 1.0f), MP_ABORTED) << k;
        EXPECT_EQ(out, Map(size_t(w) * h, 7)) << k;
    }
    MP_UI_SetAbort(0);

#ifndef ZR_UNDER_ASAN
    // The 128 KB table must come from a fresh mapping, which the lowered
    // limit refuses.
    using Driver = int (*)(int, int, const uint16_t*, uint16_t*, int, int, const MP_Params*);
    const Driver drivers[] = {MP_calcPixelFastHDRentropy, MP_calcPixelFastHDRmaxentropy, MP_calcPixelFastHDRabsdist,
                              MP_calcPixelFastHDRrgbabsdist, MP_calcPixelFastHDRdistance};
    // The pool's threads start before the limit is lowered.
    run("MP_calcPixelFastHDRentropy", img, w, h, record(0.2f, 0.6f, 0.4f, 0.9f));
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_TOP_PAD, 0);
    for (const Driver driver : drivers) {
        Map out(size_t(w) * h, 7);
        const MP_Params p = record(0.2f, 0.6f, 0.4f, 0.9f);
        MP_ClearBuffer();
        malloc_trim(0);
        int result = 0;
        {
            AddressSpaceLimit limit(100 * 1024);
            if (!limit.active())
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            result = driver(w, h, img.data(), out.data(), 6, 2, &p);
        }
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        EXPECT_EQ(out, Map(size_t(w) * h, 7));
    }
#endif
}
