// The warp streaks against a scalar reference of the ray, the glow and the
// masking curve; the centre pixel, the curve's ends, the centre's clamps,
// the masking table worker and the progress after every pass.
#include "ArtisticCellRecords.h"
#include "PixelTestFixture.h"
#include "ProgressRecorder.h"

#include "engine/core/MP_Progress.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artistic_warp_test {

namespace {

using art_cells::run;

using ArtWarp = art_cells::KernelTest;

const char* const warp = "MP_calcPixelWarp";

// Turns a centre fraction into a pixel position clamped to 0 … size − 1. The negated comparison
// also sends NaN to 0. For example, size 40 with fraction 1.0 gives 40, clamped to 39; fraction
// −0.5 gives 0; size 32 with fraction 0.5 gives 16.
float centreOf(int size, float fraction)
{
    const float c = float(size) * fraction;
    if (!(c > 0.0f))
        return 0.0f;
    return c >= float(size) ? float(size - 1) : c;
}

// The plain path of the rules, pixel by pixel; `curve` is the masking table.
Image warpReference(const Image& src, int w, int h, const MP_Params& p, const std::vector<float>& curve,
                    int* mostSamples = nullptr)
{
    Image out(src.size());
    // The length slider maps to 1 … 501: length 0 gives L0 = 1 and Lp = 10, length 1 gives L0 =
    // 501 and Lp = 5010.
    const float L0 = p.p[0][0] * 500.0f + 1.0f;
    const int Lp = std::max(1, int(L0 * 10.0f));
    const float g = p.p[1][0];
    const float cx = centreOf(w, p.p[2][0]), cy = centreOf(h, p.p[2][1]);
    // The diagonal is the largest possible distance from the centre. At Lp = 10 it therefore caps
    // n at 10, which the first test relies on.
    const float diag = sqrtf(float(w) * float(w) + float(h) * float(h));
    int most = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = pixelAt(src, w, x, y);
            const float dist = sqrtf((cx - float(x)) * (cx - float(x)) + (cy - float(y)) * (cy - float(y)));
            // The sample count grows with the distance from the centre. With Lp = 10, diag = 74
            // and dist = 37, n = int(10 / 74 × 37) = 5.
            const int n = int(float(Lp) / diag * dist);
            // N keeps the divisor at least 1. The centre pixel, where n is 0, averages only
            // itself.
            const int N = std::max(1, n);
            most = std::max(most, N);
            // The sum starts with the pixel's own colour, so the n − 1 steps below bring it to n
            // samples.
            int sum[3] = {s[0], s[1], s[2]};
            if (n > 1) {
                // Each step moves the sample point the fraction f of its remaining way toward the
                // centre. For example, Lp = 10 and N = 5 give f = 0.0006.
                const float f = float(Lp) * 0.0003f / float(N);
                float px = float(x), py = float(y);
                for (int i = 0; i < n - 1; ++i) {
                    px += (cx - px) * f;
                    py += (cy - py) * f;
                    // The point lies between the pixel and the clamped centre, so truncating it to
                    // integers stays inside the image.
                    const uint16_t* q = pixelAt(src, w, int(px), int(py));
                    for (int k = 0; k < 3; ++k)
                        sum[k] += q[k];
                }
            }
            float c0[3];
            for (int k = 0; k < 3; ++k)
                c0[k] = float(s[k]) * 1.5259022e-05f;
            const float lum = p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2];
            // The pixel's luminance picks an entry of the masking table, clamped to 0 … 65535.
            // That entry v weighs the streak result against the plain source.
            const float v = curve[size_t(std::clamp(int(lum * 65535.0f), 0, 65535))];
            for (int k = 0; k < 3; ++k) {
                const float m = float(sum[k]) / float(N) / 65535.0f;
                // The glow term is capped at 1. At the centre m equals c0, so q becomes min(1,
                // 1.414 c0²), the formula the centre-pixel test uses.
                const float q = std::min(1.0f, (m * m + c0[k] * c0[k]) * 0.707f);
                const float e = v * (g * q + (1.0f - g) * m) + (1.0f - v) * c0[k];
                // The result is truncated, not rounded, so the kernel must truncate the same way
                // to match exactly.
                out[(size_t(y) * w + x) * 3 + k] = uint16_t(int(e * 65535.0f));
            }
        }
    if (mostSamples)
        *mostSamples = most;
    return out;
}

std::vector<float> curveOf(const MP_Params& p)
{
    std::vector<float> t(65536);
    // The masking table is built from spline slot 3 over the full 65536 entries.
    MP_calcSplineLUTFromSlot(0, 65536, t.data(), p.p[3]);
    return t;
}

// The masking spline wavy between 0.2 and 0.9.
void wavySpline(MP_Params& p)
{
    // The even entries are x, running 0, 0.2, 0.45, 0.6, 0.8, 1.0. The odd entries are y, running
    // 0.2, 0.9, 0.3, 0.8, 0.5, 0.7, so the curve stays between 0.2 and 0.9.
    const float pts[12] = {0.0f, 0.2f, 0.2f, 0.9f, 0.45f, 0.3f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.7f};
    std::copy(pts, pts + 12, p.p[3]);
}

TEST_F(ArtWarp, MatchesTheRayRulesAtEveryLength)
{
    const int w = 61, h = 43;
    const Image src = art_cells::pictureLike(w, h);
    for (float length : {0.0f, 0.5f, 1.0f})
        for (bool wavy : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + (wavy ? " wavy" : " flat"));
            // As the reference reads the record, the second argument is the glow weight and the
            // next two are the centre fractions.
            RecordBuilder b = art_cells::warpRecord(length, 0.8f, 0.37f, 0.62f);
            if (wavy)
                wavySpline(b.record());
            int most = 0;
            const Image expected = warpReference(src, w, h, b.record(), curveOf(b.record()), &most);
            // The comparison is exact; the kernel must reproduce the reference bit for bit.
            EXPECT_EQ(run(warp, src, w, h, b.record()), expected);
            // Length 0 gives Lp = 10, so no pixel can take more than 10 samples. The longer
            // lengths must go above 10, which proves the streak loop ran.
            if (length == 0.0f) {
                EXPECT_LE(most, 10);
            } else {
                EXPECT_GT(most, 10);
            }
        }
}

TEST_F(ArtWarp, CentrePixelKeepsItsOwnColourWithTheGlow)
{
    const int w = 32, h = 20; // the centre (16, 10) is a pixel
    const Image src = noiseRGB48(w, h, 9);
    for (float mask : {1.0f, 0.4f})
        for (float g : {0.0f, 0.8f, 1.0f}) {
            const Image out = run(warp, src, w, h, art_cells::warpRecord(0.5f, g, 0.5f, 0.5f, mask).record());
            for (int k = 0; k < 3; ++k) {
                const float c0 = float(pixelAt(src, w, 16, 10)[k]) * 1.5259022e-05f;
                // At the centre the distance is 0, so N is 1 and the mean is the pixel itself. The
                // tolerance of 1 allows for truncation.
                const float e = mask * (g * std::min(1.0f, 1.414f * c0 * c0) + (1.0f - g) * c0) + (1.0f - mask) * c0;
                EXPECT_NEAR(pixelAt(out, w, 16, 10)[k], e * 65535.0f, 1.0f) << mask << " " << g;
            }
        }
}

TEST_F(ArtWarp, MaskingCurveEndsGiveSourceOrStreaks)
{
    const int w = 45, h = 33;
    const Image src = art_cells::pictureLike(w, h);
    // The fifth argument 0 should turn the masking weight off. The result then is c0 scaled back
    // to 16 bits, and because 1.5259022e-05 × 65535 falls just short of 1, truncation can come out
    // one below the source word.
    const Image kept = run(warp, src, w, h, art_cells::warpRecord(0.5f, 0.8f, 0.5f, 0.5f, 0.0f).record());
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_TRUE(kept[i] == src[i] || kept[i] + 1 == src[i]) << i;

    RecordBuilder full = art_cells::warpRecord(0.5f, 0.8f, 0.5f, 0.5f, 1.0f);
    const Image streaks = run(warp, src, w, h, full.record());
    // A full mask is checked against a flat table of ones, so every pixel takes the streak result.
    EXPECT_EQ(streaks, warpReference(src, w, h, full.record(), std::vector<float>(65536, 1.0f)));
    // The streaks must differ from the source by more than 1000 somewhere, or the comparison above
    // would prove little.
    EXPECT_GT(kit::maxDiff(streaks, src), 1000);
}

TEST_F(ArtWarp, CentreIsClampedIntoTheImage)
{
    const int w = 40, h = 30;
    const Image src = art_cells::pictureLike(w, h);
    // 1.0 is the last column and row; a negative position from a damaged
    // preset counts as 0 and reads nothing outside the image.
    const Image last = run(warp, src, w, h, art_cells::warpRecord(1.0f, 0.8f, 1.0f, 1.0f).record());
    // The fractions (w − 1) / w and (h − 1) / h land on the last column and row, which is where
    // 1.0 is clamped.
    RecordBuilder atLast = art_cells::warpRecord(1.0f, 0.8f, float(w - 1) / float(w), float(h - 1) / float(h));
    EXPECT_EQ(last, run(warp, src, w, h, atLast.record()));
    const Image negative = run(warp, src, w, h, art_cells::warpRecord(1.0f, 0.8f, -0.5f, -3.0f).record());
    EXPECT_EQ(negative, run(warp, src, w, h, art_cells::warpRecord(1.0f, 0.8f, 0.0f, 0.0f).record()));
}

TEST_F(ArtWarp, OnePixelImage)
{
    const Image src = constantRGB48(1, 1, 40000, 20000, 60000);
    const Image out = run(warp, src, 1, 1, art_cells::warpRecord().record());
    for (int k = 0; k < 3; ++k) {
        const float c0 = float(src[size_t(k)]) * 1.5259022e-05f;
        // The expected value assumes the default record has glow 0.8 and a mask of 1. With one
        // pixel the distance is 0, so the mean is the pixel itself.
        EXPECT_NEAR(out[size_t(k)], (0.8f * std::min(1.0f, 1.414f * c0 * c0) + 0.2f * c0) * 65535.0f, 1.0f);
    }
}

TEST_F(ArtWarp, SplineTableWorkerFillsTheSharedTableAsTheSplineDoes)
{
    RecordBuilder b = art_cells::warpRecord();
    wavySpline(b.record());
    // Filled with −1 so that any entry the worker misses fails the comparison.
    std::fill(MP_SharedLUT, MP_SharedLUT + MP_LUT_SIZE, -1.0f);
    for (int threads : {1, 5, 16, 64}) {
        TaskFuncParams task;
        task.params = &b.record();
        // The table is split into bands over the given thread count; 64 threads gives many small
        // bands.
        MP_MT_RunTableBands(MP_calcSplineTableSliceP3, &task, MP_LUT_SIZE, threads);
        std::vector<float> expected(65536);
        // The direct call gets the inner x values (indices 2, 4, 6, 8) and all six y values (odd
        // indices). The first and last x are not passed.
        MP_calcSplineLUT(0, 65536, expected.data(), b.record().p[3][2], b.record().p[3][4], b.record().p[3][6],
                         b.record().p[3][8], b.record().p[3][1], b.record().p[3][3], b.record().p[3][5],
                         b.record().p[3][7], b.record().p[3][9], b.record().p[3][11]);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), MP_SharedLUT)) << threads;
        // Refilled so each thread count starts from an unwritten table.
        std::fill(MP_SharedLUT, MP_SharedLUT + MP_LUT_SIZE, -1.0f);
    }
}

TEST_F(ArtWarp, ReportsAfterEveryOfEightTimesThePasses)
{
    // One thread, so the passes and their reports follow a known sequence.
    startEngine(1);
    const int w = 6, h = 200; // 200 / 64 x 8 = 25 passes (the frame would make 3 x 8)
    const Image src = rampRGB48(w, h);
    ProgressRecorder recorder;
    Image out(src.size());
    // Step 3 is given so that this kernel's own reports can be picked out below.
    ASSERT_EQ(MP_CalcKernelByName(warp, w, h, src.data(), out.data(), 6, 6, &art_cells::warpRecord().record(), 3,
                                  0.0f, 1.0f),
              0);
    std::vector<float> own;
    for (const auto& r : recorder.reports)
        if (r.step == 3)
            own.push_back(r.fraction);
    std::vector<float> expected;
    for (int k = 0; k < 25; ++k)
        expected.push_back(float(MP_MT_BandEnd(k, 1, 1, 25, h)) / float(h));
    // The dispatcher may add its own reports at the ends.
    for (float f : expected)
        EXPECT_NE(std::find(own.begin(), own.end(), f), own.end()) << f;
    // Apart from the 25 pass reports, at most two extra reports are allowed.
    EXPECT_LE(own.size(), expected.size() + 2);
}

} // namespace

} // namespace artistic_warp_test
