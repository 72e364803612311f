// Floyd-Steinberg dithering: levels, the pushed shares at the edges, area
// masks, separate buffers, progress and a missing scratch buffer.
#include "GrainTestSupport.h"
#include "KernelRunKit.h"

#include "engine/steps/MP_AreaMasks.h"

#include <set>

namespace {
constexpr const char* DITHER = "MP_calcPixelDitherFS";

// Repeats each value across all three channels, so each value becomes one grey pixel; greys({a,
// b}) holds six words.
Image16 greys(const std::vector<int>& values)
{
    Image16 img;
    for (int v : values)
        img.insert(img.end(), 3, uint16_t(v));
    return img;
}
} // namespace

using Dither = EngineTest;

// At intensity 0, the in-place result must equal kit::rt of the source, so dithering contributes
// nothing beyond that round trip.
TEST_F(Dither, NoIntensityIsTheRoundTrip)
{
    const int w = 31, h = 17;
    const Image16 src = kit::random(w, h, 3);
    EXPECT_EQ(runKernelInPlace(DITHER, src, w, h, *ditherRecord(0.0f)), kit::rt(src));
}

TEST_F(Dither, FullIntensityGivesThirtyTwoLevels)
{
    const int w = 40, h = 30;
    std::set<uint16_t> levels;
    // The allowed outputs are int(j/32 * 65535) for j = 0..32, which is 33 values including 0 and
    // 65535. For example, j = 8 gives int(16383.75) = 16383 and j = 9 gives int(18431.72) = 18431.
    for (int j = 0; j <= 32; ++j)
        levels.insert(uint16_t(int(float(j) * 0.03125f * 65535.0f)));
    for (const uint16_t v : runKernelInPlace(DITHER, kit::random(w, h, 5), w, h, *ditherRecord(1.0f)))
        ASSERT_TRUE(levels.count(v)) << v;
    // A flat grey of 17084 pushes about the classic share: two levels.
    const Image16 out = runKernelInPlace(DITHER, kit::constant(w, h, 17084, 17084, 17084), w, h, *ditherRecord(1.0f));
    // 17084 lies between the levels for j = 8 and j = 9, so a flat input of that value must
    // produce only those two.
    EXPECT_EQ(std::set<uint16_t>(out.begin(), out.end()), (std::set<uint16_t>{16383, 18431}));
}

TEST_F(Dither, PushesAtTheEdgesOfASmallImage)
{
    // 20000 30000 40000 / 10000 0 50000 at 32 levels. The first pixel pushes
    // 1230 right and 292 below; the second 43 to the lower left (column 0)
    // and 73 lower right; the last column pushes 1342 below and nothing
    // right; the black pixel of the last row receives nothing.
    const Image16 src = greys({20000, 30000, 40000, 10000, 0, 50000});
    const Image16 out = runKernelInPlace(DITHER, src, 3, 2, *ditherRecord(1.0f));
    // Each expected word is a level j/32 truncated: 18431 is j = 9, 30719 is j = 15, 38911 is j =
    // 19, 10239 is j = 5 and 51199 is j = 25.
    EXPECT_EQ(out, greys({18431, 30719, 38911, 10239, 0, 51199}));
}

TEST_F(Dither, AreaMasksAndSeparateBuffers)
{
    const int w = 48, h = 40;
    const Image16 src = kit::random(w, h, 9, 1000, 64000);
    auto p = ditherRecord(0.9f);
    addAreaMask(*p, 2, 0.5f, 0.5f, 0.25f);
    const Image16 out = runKernelInPlace(DITHER, src, w, h, *p);
    // Geometry is prepared after the run so that MP_calcGeometryMethodOpacity can be queried per
    // pixel for the same record and slot 2.
    ASSERT_EQ(MP_prepareGeometry(w, h, 2, p.get()), MP_SUCCESS);
    int outside = 0, partial = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + size_t(x)) * 3;
            const float o = MP_calcGeometryMethodOpacity(x, y, w, h, 2, p.get());
            // Where opacity is 0 or below, all three words must be the exact source, not its round
            // trip.
            if (o <= 0.0f) {
                ++outside;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out[i + size_t(c)], src[i + size_t(c)]);
            } else if (o < 1.0f) {
                // This counts partly covered pixels whose first word differs from the plain round
                // trip; at intensity 0.9 at least one must differ.
                partial += out[i] != kit::rt(src[i]);
            }
        }
    EXPECT_GT(outside, 0);
    EXPECT_GT(partial, 0);
    // Outside pixels push nothing: other values there change nothing inside.
    Image16 other = src;
    // Outside pixels are set to 65535, 58535 and 51535 per channel, far from the source values,
    // before the second run.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (MP_calcGeometryMethodOpacity(x, y, w, h, 2, p.get()) <= 0.0f)
                for (int c = 0; c < 3; ++c)
                    other[(size_t(y) * w + size_t(x)) * 3 + size_t(c)] = uint16_t(65535 - c * 7000);
    const Image16 otherOut = runKernelInPlace(DITHER, other, w, h, *p);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (MP_calcGeometryMethodOpacity(x, y, w, h, 2, p.get()) > 0.0f)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + size_t(x)) * 3 + size_t(c);
                    // Every pixel with opacity above 0 must match the first run, so nothing pushed
                    // from outside pixels reaches them.
                    ASSERT_EQ(otherOut[i], out[i]) << x << "," << y;
                }
    // Separate buffers give the in-place result.
    EXPECT_EQ(kit::run(DITHER, src, w, h, *p), out);
}

TEST_F(Dither, ProgressInTheLastThirtyPerCent)
{
    const int w = 2, h = 3000;
    const Image16 src = kit::random(w, h, 1);
    Image16 img = src;
    kit::ProgressRecorder rec(4);
    ASSERT_EQ(MP_CalcKernelByName(DITHER, w, h, img.data(), img.data(), 6, 6, ditherRecord().get(), 4, 0.0f, 1.0f),
              MP_SUCCESS);
    // The kernel's reports start at 0.7 and then add 0.3 times the fraction of the 3000 rows done,
    // at rows 1024 and 2048. These are 0.8024 and 0.9048.
    const std::vector<float> expected = {0.7f, 0.7f + 1024.0f / 3000.0f * 0.3f, 0.7f + 2048.0f / 3000.0f * 0.3f};
    ASSERT_GE(rec.fractions.size(), expected.size());
    std::vector<float> own(rec.fractions.begin(), rec.fractions.begin() + 3);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(own[i], expected[i], 1e-5f) << i;
    // Reports after the kernel's first three may come from the runner, but none may drop below
    // 0.7.
    for (size_t i = 3; i < rec.fractions.size(); ++i)
        EXPECT_GE(rec.fractions[i], 0.7f) << "a report of the runner after the kernel";
}

TEST_F(Dither, NoScratchBufferWritesNothing)
{
    const int w = 4, h = 1000000;
    const Image16 src = kit::random(w, h, 2, 100, 200);
    Image16 img = src;
    bool limited = false;
    // The 8 MiB limit (8u << 20) is applied to a 4 x 1,000,000 image; where the platform cannot
    // limit memory, the test is skipped instead.
    const int r = kit::withLimitedMemory(8u << 20, &limited, [&] {
        return MP_CalcKernelByName(DITHER, w, h, img.data(), img.data(), 6, 6, ditherRecord().get(), -1, 0.0f, 1.0f);
    });
    if (!limited)
        GTEST_SKIP() << AddressSpaceLimit::skipReason();
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    // On MP_OUTOFMEMORY the image must match the source byte for byte, with no partial rows
    // written.
    EXPECT_EQ(img, src);
}
