/*
 * Checks the re-exposure and synthetic-exposure kernels on one-row images that hold every 16-bit
 * value, comparing the results with exact counts and values. Most calls go through reExpose, which
 * prefills the destination with 0xABCD so any sample the kernel skips shows up, and which asserts
 * MP_SUCCESS. Two tests change engine state that later tests share: the thread test re-initialises
 * the engine with one thread and then restores eight, and the abort test must clear the abort flag
 * before it ends.
 */
#include "EngineFixture.h"

#include "ExposureRecord.h"
#include "engine/kernels/exposure/MP_ReExpose.h"

#include <cstring>
#include <vector>

namespace reexpose_test {

namespace {
// Every test gets its parameters through this helper, so the two slider values are the only
// settings that vary.
MP_Params record(float p00, float p10) { return exposureRecord(p00, p10); }

// Every 16-bit value once, as 21846 pixels of three channels (two spare
// samples repeat the top values).
std::vector<uint16_t> allValues()
{
    // 21846 pixels hold 65538 samples; indices 65536 and 65537 are clamped to 65535 by the min, so
    // sample i holds value i for every i below 65536.
    std::vector<uint16_t> v(21846 * 3);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = uint16_t(std::min<size_t>(i, 65535));
    return v;
}

std::vector<uint16_t> reExpose(const std::vector<uint16_t>& in, float a, float b)
{
    // The 0xABCD fill makes a sample the kernel never writes visible as a wrong value.
    std::vector<uint16_t> out(in.size(), 0xABCD);
    MP_Params p = record(a, b);
    EXPECT_EQ(MP_calcPixelReExposePicture(int(in.size() / 3), 1, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}
} // namespace

using ReExpose = EngineTest;

TEST_F(ReExpose, NeutralSettingsLowerExactly512ValuesByOne)
{
    const std::vector<uint16_t> in = allValues();
    const std::vector<uint16_t> out = reExpose(in, 0.5f, 0.5f);
    int lowered = 0;
    // Only the first 65536 samples are checked, and sample v holds value v, so each loop step
    // tests one input value.
    for (int v = 0; v < 65536; ++v) {
        const int d = int(in[size_t(v)]) - int(out[size_t(v)]);
        ASSERT_TRUE(d == 0 || d == 1) << v;
        lowered += d;
    }
    // The neutral pair lowers exactly 512 of the 65536 values by one; 257 -> 256 is one of them,
    // and both ends stay fixed.
    EXPECT_EQ(lowered, 512);
    EXPECT_EQ(out[257], 256);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[65535], 65535);
}

TEST_F(ReExpose, BlackAndWhiteStayForEverySetting)
{
    // One pixel whose channels are black, white and black, run through a 6 x 6 grid of slider
    // pairs.
    const std::vector<uint16_t> in = {0, 65535, 0};
    for (float a : {0.0f, 0.01f, 0.3f, 0.5f, 0.8f, 1.0f})
        for (float b : {0.0f, 0.01f, 0.3f, 0.5f, 0.8f, 1.0f}) {
            const std::vector<uint16_t> out = reExpose(in, a, b);
            EXPECT_EQ(out[0], 0) << a << " " << b;
            EXPECT_EQ(out[1], 65535) << a << " " << b;
        }
}

TEST_F(ReExpose, DarkeningLosesTheLowestValuesForGood)
{
    const std::vector<uint16_t> in = allValues();
    // A strong darkening maps the inputs 0 to 88 onto 0. Because they share one output, swapping
    // the sliders to brighten again cannot separate them, and they stay 0.
    const std::vector<uint16_t> dark = reExpose(in, 0.5f, 0.01f);
    for (int v = 0; v <= 88; ++v)
        ASSERT_EQ(dark[size_t(v)], 0) << v;
    EXPECT_GT(dark[89], 0);
    const std::vector<uint16_t> back = reExpose(dark, 0.01f, 0.5f);
    for (int v = 0; v <= 88; ++v)
        ASSERT_EQ(back[size_t(v)], 0) << v;
}

TEST_F(ReExpose, ThereAndBackMovesNoValueByMoreThanTwo)
{
    const std::vector<uint16_t> in = allValues();
    // The slider pair is swapped for the way back, which should undo the change to within two
    // units.
    const std::vector<uint16_t> back = reExpose(reExpose(in, 0.5f, 0.8f), 0.8f, 0.5f);
    for (size_t i = 0; i < 65536; ++i)
        ASSERT_LE(std::abs(int(back[i]) - int(in[i])), 2) << i;
    // Brighter means higher values in the middle.
    EXPECT_GT(reExpose(in, 0.5f, 1.0f)[30000], 30000);
    EXPECT_LT(reExpose(in, 0.5f, 0.0f)[30000], 30000);
}

TEST_F(ReExpose, InPlaceAndThreadCountGiveTheSameImage)
{
    const int w = 37, h = 53;
    std::vector<uint16_t> in(size_t(w) * h * 3);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = uint16_t((i * 2654435761u) >> 16);
    // The first letter of the name picks the kernel that run calls.
    for (const char* kernel : {"re", "syn"}) {
        MP_Params p = record(0.3f, 0.7f);
        auto run = [&](const uint16_t* s, uint16_t* d) {
            return kernel[0] == 'r' ? MP_calcPixelReExposePicture(w, h, s, d, 6, 6, &p)
                                    : MP_calcPixelSyntheticExposePicture(w, h, s, d, 6, 6, &p);
        };
        std::vector<uint16_t> separate(in.size());
        ASSERT_EQ(run(in.data(), separate.data()), MP_SUCCESS);
        std::vector<uint16_t> inPlace = in;
        // The same buffer serves as source and destination, and the result must match the
        // separate-buffer run.
        ASSERT_EQ(run(inPlace.data(), inPlace.data()), MP_SUCCESS);
        EXPECT_EQ(inPlace, separate) << kernel;

        ::testing::internal::CaptureStdout();
        // Re-initialises the engine with one thread. The banner it prints is captured and
        // discarded.
        MP_UI_Init("", 1, 1920, 1080);
        ::testing::internal::GetCapturedStdout();
        std::vector<uint16_t> single(in.size());
        ASSERT_EQ(run(in.data(), single.data()), MP_SUCCESS);
        EXPECT_EQ(single, separate) << kernel;
        ::testing::internal::CaptureStdout();
        // Restores eight threads so that later tests run with the usual engine.
        MP_UI_Init("", 8, 1920, 1080);
        ::testing::internal::GetCapturedStdout();
    }
}

TEST_F(ReExpose, AbortLeavesTheDestinationAndSaysSo)
{
    std::vector<uint16_t> in(300, 1000), out(300, 7);
    MP_Params p = record(0.5f, 0.9f);
    // With the abort flag set, both kernels must return MP_ABORTED without writing any sample, so
    // every sample of out stays 7.
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_calcPixelReExposePicture(10, 10, in.data(), out.data(), 6, 6, &p), MP_ABORTED);
    EXPECT_EQ(MP_calcPixelSyntheticExposePicture(10, 10, in.data(), out.data(), 6, 6, &p), MP_ABORTED);
    // Cleared before the check so that a failure does not leave the flag set for later tests.
    MP_UI_SetAbort(0);
    EXPECT_EQ(out, std::vector<uint16_t>(300, 7));
}

// One grey case: the first slider value, the input for all three channels, and the output expected
// in each of them.
struct SyntheticCase
{
    float s;
    uint16_t in;
    uint16_t expected;
};

TEST_F(ReExpose, SyntheticExposureOnGreyPixels)
{
    const SyntheticCase cases[] = {
        {1.0f, 0, 32767},     // L = 0.001, index 65, gain ~100, plus 0.5
        {0.0f, 65535, 57343}, // index clamped, gain 1, minus 0.125
        {1.0f, 65535, 65535}, // clamped at 1
        {0.0f, 0, 0},         // clamped at 0
    };
    for (const SyntheticCase& c : cases) {
        std::vector<uint16_t> in(3, c.in), out(3, 1);
        MP_Params p = record(c.s, 0.0f);
        ASSERT_EQ(MP_calcPixelSyntheticExposePicture(1, 1, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_EQ(out, std::vector<uint16_t>(3, c.expected)) << c.s << " " << c.in;
    }
}

TEST_F(ReExpose, SyntheticExposureAtHalfKeepsTheImageUpToOneUnit)
{
    const std::vector<uint16_t> in = allValues();
    std::vector<uint16_t> out(in.size());
    MP_Params p = record(0.5f, 0.0f);
    // Only a drop is bounded here: no value may fall by more than one unit.
    ASSERT_EQ(MP_calcPixelSyntheticExposePicture(int(in.size() / 3), 1, in.data(), out.data(), 6, 6, &p),
              MP_SUCCESS);
    for (size_t i = 0; i < in.size(); ++i)
        ASSERT_LE(int(in[i]) - int(out[i]), 1) << i;
    // At 0.5 the constants describe an identity: no brightening, a factor of 1 and nothing added.
    const MP_SyntheticExposeConstants k = MP_syntheticExposeConstants(0.5f);
    EXPECT_FALSE(k.brighten);
    EXPECT_EQ(k.vex, 1.0f);
    EXPECT_EQ(k.vadd, 0.0f);
}

} // namespace reexpose_test
