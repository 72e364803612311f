/*
 * Tests of MP_CreateFloatImageFromExposures. Each test builds a job over a 16-bit RGB image with
 * its own weight and ghost maps, runs it into an RGBF FreeImage bitmap, and checks the result. The
 * checks cover normalisation of the means, the gamma, the bottom-up row order, progress reports,
 * error codes, and behaviour when memory runs out. Every test starts with the signed curve table
 * built at 0.6, and the gamma is put back to 2.2 afterwards.
 */
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_FloatImage.h"
#include "engine/steps/MP_LUT.h"
#include "AddressSpaceLimit.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace float_image_test {

namespace {
// Lets Bitmap own a FreeImage bitmap, so each test's bitmaps are unloaded when they go out of
// scope.
struct BitmapDeleter
{
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// Every sample starts at the fill value, -7 by default. A test can then tell whether the function
// wrote a sample or left it alone.
Bitmap RgbfBitmap(int w, int h, float fill = -7.0f)
{
    Bitmap b(FreeImage_AllocateT(FIT_RGBF, w, h));
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(b.get(), y));
        std::fill(line, line + size_t(w) * 3, fill);
    }
    return b;
}

// Channel c of image pixel (x, y): image rows run bottom-up in the bitmap.
float FloatAt(FIBITMAP* b, int h, int x, int y, int c)
{
    return reinterpret_cast<const float*>(FreeImage_GetScanLine(b, h - y - 1))[x * 3 + c];
}

// Samples are gathered in scan-line order. The test only compares whole snapshots for equality, so
// the order does not matter.
std::vector<float> AllFloats(FIBITMAP* b, int w, int h)
{
    std::vector<float> v;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(b, y));
        v.insert(v.end(), line, line + size_t(w) * 3);
    }
    return v;
}

// Records the step id and fraction of each progress message in the order they arrive.
class FloatProgressLog : public IProgressTarget
{
public:
    void ProgressSendMessage(int stepId, const QString&, int, float fraction) override
    {
        reports.emplace_back(stepId, fraction);
    }
    std::vector<std::pair<int, float>> reports;
};

class FloatImage : public PixelEngineTest
{
protected:
    void SetUp() override
    {
        PixelEngineTest::SetUp();
        MP_calcSignedCurveLUT(0.6f);
    }
    void TearDown() override
    {
        // OneExposureComesThroughDividedBy65535 sets the gamma to 1. Later tests compute their
        // expected values with 2.2.
        MP_UI_SetGamma(2.2f);
        PixelEngineTest::TearDown();
    }
    // A job over a w x h image with a weight map and ghost map of its own.
    struct Fixture
    {
        int w, h;
        Image image;
        std::vector<uint16_t> weights;
        std::vector<int16_t> ghosts;
        Bitmap bitmap;
        MP_FloatImageJob job;
        Fixture(int width, int height, Image img)
            : w(width), h(height), image(std::move(img)), weights(size_t(width) * height),
              ghosts(size_t(width) * height), bitmap(RgbfBitmap(width, height))
        {
            for (size_t i = 0; i < weights.size(); ++i) {
                // These give fixed, varied maps without a random source. For i = 1 the weight is
                // 7919, and the ghost is 104729 % 65536 - 32768 = 6425, which keeps it within the
                // int16 range.
                weights[i] = uint16_t(i * 7919 % 65536);
                ghosts[i] = int16_t(int(i * 104729 % 65536) - 32768);
            }
            job.width = w;
            job.height = h;
            job.image = image.data();
            job.weightMap = weights.data();
            job.ghostMap = ghosts.data();
            job.output = bitmap.get();
        }
        // Covers all rows with step id 9, which is the id ProgressRunsThroughBothPasses expects in
        // every report.
        int run() { return MP_CreateFloatImageFromExposures(&job, 0, h, 9); }
    };
};
} // namespace

TEST_F(FloatImage, OneExposureComesThroughDividedBy65535)
{
    MP_UI_SetGamma(1.0f);
    // Means from exactly 0 (pixel 0) to exactly 1 (pixel 1): the normalisation is the identity.
    Image img = noiseRGB48(13, 9, 5);
    // Pixel 0 is black and pixel 1 is white, so the smallest mean is 0 and the largest is 1. The
    // stretch to 0..1 therefore changes nothing.
    std::fill_n(img.begin(), 3, uint16_t(0));
    std::fill_n(img.begin() + 3, 3, uint16_t(65535));
    Fixture f(13, 9, img);
    ASSERT_EQ(f.run(), MP_SUCCESS);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_FLOAT_EQ(FloatAt(f.bitmap.get(), 9, x, y, c), float(pixelAt(img, 13, x, y)[c]) / 65535.0f)
                    << x << "," << y;
    // The first image row lands in the last scan line.
    EXPECT_EQ(reinterpret_cast<const float*>(FreeImage_GetScanLine(f.bitmap.get(), 8))[3], 1.0f);
}

TEST_F(FloatImage, MeansAreStretchedToZeroAndOneBeforeTheGamma)
{
    // Grey pixels whose means run from 0.1 to 0.6.
    const int w = 6, h = 1;
    Image img(size_t(w) * 3);
    for (int x = 0; x < w; ++x)
        std::fill_n(img.begin() + x * 3, 3, uint16_t((0.1f + 0.1f * float(x)) * 65535.0f));
    Fixture f(w, h, img);
    ASSERT_EQ(f.run(), MP_SUCCESS);
    EXPECT_NEAR(FloatAt(f.bitmap.get(), h, 5, 0, 0), 1.0f, 1e-4f);
    EXPECT_NEAR(FloatAt(f.bitmap.get(), h, 0, 0, 0), 0.0f, 1e-4f);
    // Pixel 2 holds uint16_t(0.3 * 65535) = 19660. Stretched over 0.1..0.6, that gives about 0.4,
    // which is then raised to the power 2.2.
    const float mid = std::pow((float(uint16_t(0.3f * 65535.0f)) / 65535.0f - 0.1f) / 0.5f, 2.2f);
    EXPECT_NEAR(FloatAt(f.bitmap.get(), h, 2, 0, 1), mid, 2e-3f);
}

TEST_F(FloatImage, ProgressRunsThroughBothPasses)
{
    FloatProgressLog log;
    ProgressSetCurrent(&log);
    Fixture f(4, 300, noiseRGB48(4, 300, 2));
    ASSERT_EQ(f.run(), MP_SUCCESS);
    ProgressSetCurrent(nullptr);
    // The first pass maps rows 0, 128 and 256 of 300 onto 0..0.4; for example, 128 / 300 * 0.4 is
    // about 0.171. Then come 0.25 and 0.4. The second pass repeats the row steps offset by 0.4 and
    // ends at 0.8.
    const std::vector<float> expected = {0.0f,        128.0f / 300.0f * 0.4f,        256.0f / 300.0f * 0.4f,
                                         0.25f,       0.4f,
                                         128.0f / 300.0f * 0.4f + 0.4f, 256.0f / 300.0f * 0.4f + 0.4f, 0.8f};
    ASSERT_EQ(log.reports.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.reports[i].first, 9);
        EXPECT_FLOAT_EQ(log.reports[i].second, expected[i]) << i;
    }
}

TEST_F(FloatImage, EqualMeansOnlyClampAndRaiseToTheGamma)
{
    Fixture f(5, 4, constantRGB48(5, 4, 0x4000, 0x8000, 0xC000));
    ASSERT_EQ(f.run(), MP_SUCCESS);
    // The channel values are 0x4000 times 1, 2 and 3. With every mean equal there is no stretch,
    // only the gamma.
    for (int c = 0; c < 3; ++c)
        EXPECT_FLOAT_EQ(FloatAt(f.bitmap.get(), 4, 2, 1, c),
                        std::pow(float(0x4000 * (c + 1)) / 65535.0f, 2.2f));
}

TEST_F(FloatImage, BadInputReturnsItsCodeAndWritesNothing)
{
    Fixture f(6, 5, noiseRGB48(6, 5, 3));
    const std::vector<float> before = AllFloats(f.bitmap.get(), 6, 5);
    Bitmap grey(FreeImage_AllocateT(FIT_FLOAT, 6, 5));
    Bitmap small = RgbfBitmap(6, 4);
    const struct
    {
        const char* what;
        std::function<void(MP_FloatImageJob&)> spoil;
    } cases[] = {
        {"no image", [](MP_FloatImageJob& j) { j.image = nullptr; }},
        {"no weight map", [](MP_FloatImageJob& j) { j.weightMap = nullptr; }},
        {"no ghost map", [](MP_FloatImageJob& j) { j.ghostMap = nullptr; }},
        {"no bitmap", [](MP_FloatImageJob& j) { j.output = nullptr; }},
        {"not RGBF", [&](MP_FloatImageJob& j) { j.output = grey.get(); }},
        {"too small", [&](MP_FloatImageJob& j) { j.output = small.get(); }},
    };
    for (const auto& c : cases) {
        // Each case spoils one field of a copy of the valid job. The step id -1 is passed with
        // every failing call.
        MP_FloatImageJob job = f.job;
        c.spoil(job);
        EXPECT_EQ(MP_CreateFloatImageFromExposures(&job, 0, 5, -1), MP_ZEROPOINTER) << c.what;
    }
    EXPECT_EQ(MP_CreateFloatImageFromExposures(nullptr, 0, 5, -1), MP_ZEROPOINTER);
    // None of the failing calls touched the bitmap.
    EXPECT_EQ(AllFloats(f.bitmap.get(), 6, 5), before);
}

TEST_F(FloatImage, MissingRowMemoryLeavesTheBitmapAsItWas)
{
    // A row of 4 << 20 pixels takes 48 MiB as RGB floats, while the limit below is set to 16 MiB.
    // The fixture's image and maps are allocated before the limit is set.
    const int w = 4 << 20;
    Fixture f(w, 1, constantRGB48(w, 1, 100, 200, 300));
    int r = 0;
    {
        AddressSpaceLimit limit(16u << 20);
        // Skips the test where the limit cannot be applied.
        if (!limit.active())
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        r = f.run();
    }
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    // The first and last samples of the only row still hold the fill value -7.
    EXPECT_EQ(FloatAt(f.bitmap.get(), 1, 0, 0, 0), -7.0f);
    EXPECT_EQ(FloatAt(f.bitmap.get(), 1, w - 1, 0, 2), -7.0f);
}

} // namespace float_image_test
