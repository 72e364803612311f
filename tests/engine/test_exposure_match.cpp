// Exposure matching, the single-threaded exposure routines, the signed map
// scaling and the merge-record rows.
#include "AddressSpaceLimit.h"
#include "EngineFixture.h"
#include "ExposureRecord.h"

#include "engine/kernels/align/MP_AlignServices.h"
#include "engine/kernels/exposure/MP_ReExpose.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/steps/MP_LUT.h"

#include <cmath>
#include <vector>

namespace {
using MatchImage = std::vector<uint16_t>;

// A grey ramp across the width from 0.35 to 0.65, of weighted luminance
// about 0.5 (a ramp over the whole range could not be pulled to 0.3: the
// weighted mean favours the mid-tones).
MatchImage matchGreyRamp(int w, int h)
{
    MatchImage img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] = uint16_t(22937 + x * 19661 / (w - 1));
    return img;
}

MatchImage matchReExposed(const MatchImage& in, int w, int h, float u)
{
    MatchImage out(in.size());
    const MP_Params p = exposureRecord(0.5f, u);
    EXPECT_EQ(MP_ReExposeRGB48(w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}

// Finds the one setting u (on the 1/128 grid the search uses) that turns `from` into `to`.
bool matchCommonSetting(const MatchImage& from, const MatchImage& to, int w, int h, float* found)
{
    // u runs over 0.5 ± hh/128 for hh = 1..127, the minus side first; hh = 64 on the minus side
    // gives 0.25. The first u whose re-exposure equals `to` exactly is the one returned.
    for (int hh = 1; hh <= 127; ++hh)
        for (float sign : {-1.0f, 1.0f}) {
            const float u = 0.5f + sign * float(hh) * 0.5f / 64.0f;
            if (matchReExposed(from, w, h, u) == to) {
                *found = u;
                return true;
            }
        }
    return false;
}
} // namespace

using ExposureMatch = EngineTest;

TEST_F(ExposureMatch, ReExposeEqualsTheReExposureKernelWordForWord)
{
    // 21846 pixels make 65538 samples. Clamped at 65535, they cover every 16-bit level once, plus
    // two more at 65535.
    MatchImage in(21846 * 3);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = uint16_t(std::min<size_t>(i, 65535));
    // The grid includes exposure settings outside 0..1 (-0.4 and 1.4). Both the separate-buffer
    // and the in-place routine must equal the kernel at every setting.
    for (float a : {0.0f, 0.3f, 0.5f, 1.0f})
        for (float b : {-0.4f, 0.0f, 0.25f, 0.5f, 0.9f, 1.4f}) {
            const MP_Params p = exposureRecord(a, b);
            MatchImage kernel(in.size()), routine(in.size());
            ASSERT_EQ(MP_calcPixelReExposePicture(21846, 1, in.data(), kernel.data(), 6, 6, &p), MP_SUCCESS);
            ASSERT_EQ(MP_ReExposeRGB48(21846, 1, in.data(), routine.data(), 6, 6, &p), MP_SUCCESS);
            EXPECT_EQ(routine, kernel) << a << " " << b;
            MatchImage inPlace = in;
            MP_ReExposeRGB48(21846, 1, inPlace.data(), inPlace.data(), 6, 6, &p);
            EXPECT_EQ(inPlace, kernel) << "in place";
        }
}

TEST_F(ExposureMatch, GainCopiesMultipliesAndDividesByEleven)
{
    const MatchImage in = {0, 1, 11, 100, 5000, 5958, 5959, 30000, 65535};
    const auto gained = [&](float p) {
        MatchImage out(in.size());
        const MP_Params record = exposureRecord(0.5f, p);
        EXPECT_EQ(MP_ApplyExposureGainRGB48(3, 1, in.data(), out.data(), 6, 6, &record), MP_SUCCESS);
        return out;
    };
    EXPECT_EQ(gained(0.5f), in);
    // Setting 1 multiplies by 11 and saturates. 5958·11 = 65538, so it clips to 65535, while 5000
    // gives 55000.
    EXPECT_EQ(gained(1.0f), (MatchImage{0, 11, 121, 1100, 55000, 65535, 65535, 65535, 65535}));
    const MatchImage divided = gained(0.0f);
    for (size_t i = 0; i < in.size(); ++i) {
        // Setting 0 divides by 11, and the result lies within 1 below the exact quotient. For
        // example, 100 gives 9 against 9.09.
        EXPECT_LE(double(divided[i]), double(in[i]) / 11.0) << in[i];
        EXPECT_GT(double(divided[i]) + 1.0, double(in[i]) / 11.0 - 1e-3) << in[i];
    }
    MatchImage inPlace = in;
    const MP_Params record = exposureRecord(0.5f, 1.0f);
    MP_ApplyExposureGainRGB48(3, 1, inPlace.data(), inPlace.data(), 6, 6, &record);
    EXPECT_EQ(inPlace, gained(1.0f)) << "in place";
}

TEST_F(ExposureMatch, GainLuminanceWeighsTheGainedChannels)
{
    const MatchImage grey(size_t(7 * 3) * 3, 13107); // 0.2, odd width: groups of four and a rest
    const MP_Params neutral = exposureRecord(0.5f, 0.5f), double_ = exposureRecord(0.5f, 0.55f);
    // The expected value uses the channel weights cut to 12-bit integers, the same rounding the
    // checks assume the routine uses. 13107 is 0.2 of 65535, and the record at 0.55 gives twice
    // that, 0.4.
    const float w = float(int(neutral.lumr * 4096.0f) + int(neutral.lumg * 4096.0f) + int(neutral.lumb * 4096.0f));
    EXPECT_NEAR(MP_GetExposureGainLuminance(7, 3, grey.data(), &neutral), 0.2f * w / 4096.0f, 1e-4f);
    EXPECT_NEAR(MP_GetExposureGainLuminance(7, 3, grey.data(), &double_), 0.4f * w / 4096.0f, 1e-4f);
}

TEST_F(ExposureMatch, ReExposeMatchWithinToleranceChangesNothing)
{
    MatchImage image = matchGreyRamp(64, 48), preview = matchGreyRamp(32, 24);
    const MatchImage image0 = image, preview0 = preview;
    // A target 0.0005 away from the start falls within the match tolerance. The call returns 0 and
    // leaves both images alone.
    EXPECT_EQ(MP_MatchExposureReExpose(64, 48, 32, 24, 0.5f, 0.5005f, image.data(), preview.data()), 0);
    EXPECT_EQ(image, image0);
    EXPECT_EQ(preview, preview0);
}

TEST_F(ExposureMatch, ReExposeMatchReachesTheTargetWithOneCommonSetting)
{
    const int W = 400, H = 300, PW = 200, PH = 150;
    const MatchImage image0 = matchGreyRamp(W, H), preview0 = matchGreyRamp(PW, PH);
    const float start = MP_GetWeightedAverageLuminance(float(PW), float(PH), preview0.data());
    ASSERT_NEAR(start, 0.5f, 0.01f);
    for (float target : {0.3f, 0.7f}) {
        MatchImage image = image0, preview = preview0;
        ASSERT_EQ(MP_MatchExposureReExpose(W, H, PW, PH, start, target, image.data(), preview.data()), 0);
        EXPECT_NEAR(MP_GetWeightedAverageLuminance(float(PW), float(PH), preview.data()), target, 0.01f) << target;
        float u = 0.0f;
        // The preview must come from one setting on the search grid. The full image must then
        // equal a re-exposure with that same setting, and the setting lies below 0.5 exactly when
        // the target is darker.
        ASSERT_TRUE(matchCommonSetting(preview0, preview, PW, PH, &u)) << target;
        EXPECT_EQ(image, matchReExposed(image0, W, H, u)) << "the full image took the preview's setting";
        EXPECT_EQ(target < start, u < 0.5f);
    }
}

TEST_F(ExposureMatch, ReExposeMatchWithoutMemoryReturnsMinusOneAndChangesNothing)
{
#ifdef ZR_UNDER_ASAN
    GTEST_SKIP() << "no address-space limit under the sanitizer";
#endif
    const int PW = 6000, PH = 4000; // quarter copies of 2 x 9 MB
    MatchImage image(size_t(16) * 16 * 3, 20000), preview(size_t(PW) * PH * 3, 20000);
    const MatchImage image0 = image;
    int result = 0;
    {
        // The limit lives only in this block, so the checks below can allocate freely. The call
        // must fail with -1 before it writes to either image.
        AddressSpaceLimit limit(4 << 20);
        result = MP_MatchExposureReExpose(16, 16, PW, PH, 0.3f, 0.7f, image.data(), preview.data());
    }
    EXPECT_EQ(result, -1);
    EXPECT_EQ(image, image0);
    for (uint16_t v : preview)
        ASSERT_EQ(v, 20000);
}

TEST_F(ExposureMatch, GainMatchEndsAtTheEndsOfItsRange)
{
    const int W = 40, H = 30;
    const MatchImage image0 = matchGreyRamp(W, H), preview0 = matchGreyRamp(W, H);
    struct Case
    {
        float target, gain;
    } cases[] = {{5.0f, 1.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        MatchImage image = image0, preview = preview0;
        ASSERT_EQ(MP_MatchExposureGain(W, H, W, H, 0.5f, c.target, image.data(), preview.data()), 0);
        MatchImage expected(image0.size());
        const MP_Params p = exposureRecord(0.5f, c.gain);
        MP_ApplyExposureGainRGB48(W, H, image0.data(), expected.data(), 6, 6, &p);
        EXPECT_EQ(image, expected) << c.target;
        EXPECT_EQ(preview, expected) << c.target;
    }
    MatchImage image = image0, preview = preview0;
    EXPECT_EQ(MP_MatchExposureGain(W, H, W, H, 0.5f, 0.5f, image.data(), preview.data()), 0);
    EXPECT_EQ(image, image0) << "already at the target";
}

TEST_F(ExposureMatch, GreySixteenAveragesTheWindowsAroundEveryFourthPixel)
{
    const int SW = 400, SH = 300, TW = 100, TH = 75;
    std::vector<int16_t> src(size_t(SW) * SH);
    for (int y = 0; y < SH; ++y)
        for (int x = 0; x < SW; ++x)
            src[size_t(y) * SW + size_t(x)] = int16_t(x * 150 + y * 13 - 32000 + (x * y) % 7);
    std::vector<int16_t> dst(size_t(TW) * TH, 12345);
    MP_CropAndScaleGrey16(TW, TH, TW, SW, SH, 0, 0, SW, SH, src.data(), dst.data());
    for (int i = 0; i < TH; ++i)
        for (int k = 0; k < TW; ++k) {
            int64_t sum = 0;
            int count = 0;
            // Each output pixel averages the 5×5 source window around (4k, 4i), cut at the edges,
            // so (0, 0) averages 9 pixels. The average is the float reciprocal of the count times
            // the sum, truncated to int.
            for (int y = std::max(0, 4 * i - 2); y <= std::min(SH - 1, 4 * i + 2); ++y)
                for (int x = std::max(0, 4 * k - 2); x <= std::min(SW - 1, 4 * k + 2); ++x, ++count)
                    sum += src[size_t(y) * SW + size_t(x)];
            ASSERT_EQ(dst[size_t(i) * TW + size_t(k)], int16_t(int((1.0f / float(count)) * float(sum))))
                << i << " " << k;
        }
    EXPECT_LT(dst[0], 0) << "negative values stay negative";

    std::vector<int16_t> untouched(16, 7);
    // A null source, a zero width and a zero height each leave the destination as it was.
    MP_CropAndScaleGrey16(4, 4, 4, SW, SH, 0, 0, SW, SH, nullptr, untouched.data());
    MP_CropAndScaleGrey16(0, 4, 4, SW, SH, 0, 0, SW, SH, src.data(), untouched.data());
    MP_CropAndScaleGrey16(4, 0, 4, SW, SH, 0, 0, SW, SH, src.data(), untouched.data());
    EXPECT_EQ(untouched, std::vector<int16_t>(16, 7));
    std::vector<int16_t> outside(4, 7);
    MP_CropAndScaleGrey16(2, 2, 2, SW, SH, 1000, 1000, 1100, 1100, src.data(), outside.data());
    EXPECT_EQ(outside, std::vector<int16_t>(4, 0)) << "a window wholly outside gives 0";
}

TEST_F(ExposureMatch, LuminanceMapEndsAreMagentaAndTheLastRampEntry)
{
    // out starts at 7, so any sample left unwritten would show.
    MatchImage image = {0, 0, 0, 65535, 65535, 65535}, out(6, 7);
    MP_HDRMergeRecord r;
    r.width = 2;
    r.height = 1;
    r.planes.push_back({image.data(), nullptr, nullptr});
    r.output = out.data();
    MP_CalcLuminanceMapRows(&r, 0, 1);
    // The expected values fix the colour at both ends of the map: a black pixel and a white one.
    EXPECT_EQ(out, (MatchImage{65535, 0, 65535, 65535, 1279, 0}));
    MP_HDRMergeRecord empty = r;
    empty.planes.clear();
    MatchImage before = out;
    MP_CalcLuminanceMapRows(&empty, 0, 1);
    EXPECT_EQ(out, before) << "a record without exposures renders nothing";
}

TEST_F(ExposureMatch, BlendRowsGiveTheImageForAnyWeightAndGhostMap)
{
    const int W = 64, H = 4;
    MatchImage image(size_t(W) * H * 3);
    std::vector<uint16_t> weights(size_t(W) * H);
    std::vector<int16_t> ghosts(size_t(W) * H);
    // The hashed values only spread the image, weights and ghosts over their ranges, so no pattern
    // in them can hide an error.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint16_t((i * 2654435761u) & 0xFFFF);
    for (size_t i = 0; i < weights.size(); ++i) {
        weights[i] = uint16_t((i * 40503u) & 0xFFFF);
        ghosts[i] = int16_t(int((i * 7919u) & 0xFFFF) - 32768);
    }
    // The signed curve table is filled before the blend rows read it.
    MP_calcSignedCurveLUT(0.5f);
    MatchImage out(image.size());
    MP_HDRMergeRecord r;
    r.width = W;
    r.height = H;
    r.planes.push_back({image.data(), weights.data(), ghosts.data()});
    r.output = out.data();
    // With a single exposure, any weight and ghost must give back the image within 4.
    MP_BlendMergeRowsIfOutput(&r, 0, H);
    for (size_t i = 0; i < image.size(); ++i)
        ASSERT_LE(std::abs(int(out[i]) - int(image[i])), 4) << i;

    // Weight 0 with ghost 0, or with the most negative ghost: the floor of 32 gives the image exactly.
    for (int16_t ghost : {int16_t(0), int16_t(-32767)}) {
        std::fill(weights.begin(), weights.end(), 0);
        std::fill(ghosts.begin(), ghosts.end(), ghost);
        MP_BlendMergeRows(&r, 0, H);
        EXPECT_EQ(out, image) << ghost;
    }
    MP_HDRMergeRecord noOutput = r;
    noOutput.output = nullptr;
    std::fill(out.begin(), out.end(), 7);
    // Without an output buffer, the IfOutput variant must write nothing, so the 7 fill stays.
    MP_BlendMergeRowsIfOutput(&noOutput, 0, H);
    EXPECT_EQ(out, MatchImage(out.size(), 7));
}

TEST_F(ExposureMatch, WeightRowsWriteAConstantPlane)
{
    const int W = 5, H = 3;
    MatchImage image(size_t(W) * H * 3, 1000);
    std::vector<uint16_t> weights(size_t(W) * H, 999);
    std::vector<int16_t> ghosts(size_t(W) * H, -5), plane(size_t(W) * H, 3);
    MP_HDRMergeRecord r;
    r.width = W;
    r.height = H;
    r.planes.push_back({image.data(), weights.data(), ghosts.data()});
    r.outputPlane = plane.data();
    // With start row 0 and the last flag 1, every entry of the plane is 0xFFFF.
    MP_CalcMergeWeightRows(&r, 0, H, 1);
    for (int16_t v : plane)
        ASSERT_EQ(uint16_t(v), 0xFFFF);
    // Starting at row 1 with the flag 0 writes 0 to rows 1 and 2 only. Row 0 keeps its 0xFFFF,
    // which shows the row range starts at the given row.
    MP_CalcMergeWeightRows(&r, 1, H, 0);
    for (size_t i = 0; i < plane.size(); ++i)
        ASSERT_EQ(uint16_t(plane[i]), i < size_t(W) ? 0xFFFF : 0) << "only rows 1 and 2";
}
