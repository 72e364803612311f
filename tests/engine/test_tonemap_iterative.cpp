// The iterative tone mapping: the records its sub-passes get, its progress
// pieces, the local pass against a plain reference, the curve mix, the final
// blend, thread and buffer independence, memory failure and abort.
#include "engine/core/MP_Buffers.h"
#include "AddressSpaceLimit.h"
#include "ProgressRecorder.h"
#include "ToneMapReference.h"
#include "ToneMapTestSupport.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/kernels/tonemap/MP_TMIterative.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <malloc.h>

#include <cmath>
#include <cstring>

namespace tonemap_iterative_test {

namespace {

const char* const kContrast = "MP_calcPixelTMitercontrast";
const char* const kBrilliance = "MP_calcPixelTMiterbrillance";

// Like the frame-test runner, but it also passes the progress step, offset and scale to the
// kernel.
Image16 run(const char* name, const Image16& src, int w, int h, const MP_Params& p, bool inPlace = false,
            int* result = nullptr, int step = -1, float offset = 0.0f, float scale = 1.0f)
{
    Image16 out = inPlace ? src : Image16(src.size(), 0x5a5a);
    const int r = MP_CalcKernelByName(name, w, h, inPlace ? out.data() : src.data(), out.data(), 6, 6, &p, step,
                                      offset, scale);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS) << name;
    return out;
}

// What the driver hands a sub-pass, and when.
struct SubPassCall
{
    // A copy of the sub-pass record, taken when the call is made.
    MP_Params record;
    // Progress offset and scale in force while the sub-pass runs.
    float offset;
    float scale;
};
// Set only while a SubPassRecorder is alive; recordCall writes through it, so the recording
// sub-passes must not run without a recorder.
std::vector<SubPassCall>* recorded = nullptr;
// Zero-based index of the call that raises the abort flag; -1 never matches, since the index is at
// least 0.
int abortOnCall = -1;
bool callRealPass = false;

// Records the call first and raises the abort after it, so the aborting call still counts; unless
// the real pass is asked for, it returns success without touching the image.
int recordCall(int w, int h, const uint16_t* s, uint16_t* img, int bi, int bo, const MP_Params* p, int16_t* plane,
               uint16_t* map, int16_t* temp, MP_TMiterSubPass real)
{
    recorded->push_back({*p, MP_GetKernelProgressOffset(), MP_GetKernelProgressScale()});
    if (int(recorded->size()) - 1 == abortOnCall)
        MP_UI_SetAbort(1);
    return callRealPass ? real(w, h, s, img, bi, bo, p, plane, map, temp) : MP_SUCCESS;
}
int recordDetail(int w, int h, const uint16_t* s, uint16_t* i, int bi, int bo, const MP_Params* p, int16_t* pl,
                 uint16_t* m, int16_t* t)
{
    return recordCall(w, h, s, i, bi, bo, p, pl, m, t, MP_calcPixelSoftDetail_TMiter);
}
int recordContrast(int w, int h, const uint16_t* s, uint16_t* i, int bi, int bo, const MP_Params* p, int16_t* pl,
                   uint16_t* m, int16_t* t)
{
    return recordCall(w, h, s, i, bi, bo, p, pl, m, t, MP_calcPixelSoftContrast_TMiter);
}

// Installs the recording sub-passes for one test.
struct SubPassRecorder
{
    std::vector<SubPassCall> calls;
    // The default recorder stubs both sub-passes and never aborts; the destructor removes the
    // table and clears any abort it set.
    explicit SubPassRecorder(bool real = false, int abortAt = -1)
    {
        recorded = &calls;
        callRealPass = real;
        abortOnCall = abortAt;
        const MP_TMiterSubPasses table{recordDetail, recordContrast};
        MP_TMiterSetSubPassesForTest(&table);
    }
    ~SubPassRecorder()
    {
        MP_TMiterSetSubPassesForTest(nullptr);
        recorded = nullptr;
        MP_UI_SetAbort(0);
    }
};

int maxDiff(const Image16& a, const Image16& b)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

// Checks six curve points with x at 0, 0.2, …, 1.0 in the even slots and the expected y in the odd
// ones.
void expectSpline(const float* slot, const std::vector<float>& y, const std::string& what)
{
    for (int k = 0; k < 6; ++k) {
        EXPECT_FLOAT_EQ(slot[2 * k], 0.2f * float(k)) << what << " x" << k;
        EXPECT_FLOAT_EQ(slot[2 * k + 1], y[size_t(k)]) << what << " y" << k;
    }
}
} // namespace

using ToneMapIterative = EngineTest;

TEST_F(ToneMapIterative, SubPassRecordsGrowWithTheIteration)
{
    constexpr int W = 24, H = 16;
    const Image16 src = sceneImage(W, H);
    struct Case
    {
        const char* kernel;
        float intensity;
        float strength; // the sub-pass p[1][0]
        float level;    // the local passes' flat mask curve
        std::vector<float> spline;
    };
    // The expected strength and curve differ per kernel: contrast's curve falls from 1 to 0,
    // brilliance's rises and falls; the strengths for intensity 0 and 1 are listed per case.
    const std::vector<Case> cases = {
        {kContrast, 0.0f, 0.505f, 0.4f, {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f}},
        {kContrast, 1.0f, 1.0f, 0.4f, {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f}},
        {kBrilliance, 0.0f, 0.499f, 0.25f, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f}},
        {kBrilliance, 1.0f, 0.4f, 0.25f, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f}},
    };
    for (const Case& c : cases) {
        auto p = toneMapRecord(0.0f, c.intensity);
        const float set[8] = {1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        std::copy(set, set + 8, p->p[7]);
        p->p[6][0] = 3.0f;
        p->p[6][1] = 70.0f;
        p->p[3][0] = 0.3f;
        std::fill(std::begin(p->p[4]), std::end(p->p[4]), 0.25f);
        // A byte copy of the caller's record; memcmp after the run shows the driver works on
        // copies only.
        const MP_Params before = *p;
        SubPassRecorder recorder;
        run(c.kernel, src, W, H, *p);
        EXPECT_EQ(std::memcmp(&before, p.get(), sizeof(MP_Params)), 0) << c.kernel << ": the record was changed";
        // Four iterations, each calling exactly one sub-pass.
        ASSERT_EQ(recorder.calls.size(), 4u) << c.kernel;
        for (int i = 0; i < 4; ++i) {
            const MP_Params& r = recorder.calls[size_t(i)].record;
            const std::string what = std::string(c.kernel) + " iteration " + std::to_string(i);
            // The radius grows with the iteration: 0.75, 1.5, 2.25, 3.0.
            EXPECT_FLOAT_EQ(r.p[0][0], 0.75f * float(i + 1)) << what;
            EXPECT_NEAR(r.p[1][0], c.strength, 1e-6f) << what;
            // Slots 3, 4, 6 and 7 are reset in every sub-pass record: no mode, full opacity, no
            // masks.
            EXPECT_EQ(r.p[3][0], 0.0f) << what;
            EXPECT_EQ(r.p[3][1], 100.0f) << what;
            EXPECT_TRUE(std::all_of(std::begin(r.p[4]), std::end(r.p[4]), [](float v) { return v == 0.0f; })) << what;
            expectSpline(r.p[2], c.spline, what + " sub-pass curve");
            // What the local pass of the same iteration had.
            expectSpline(r.p[5], std::vector<float>(6, c.level), what + " local mask curve");
            EXPECT_EQ(r.p[6][0], 0.0f) << what;
            EXPECT_EQ(r.p[6][1], 100.0f) << what;
            EXPECT_TRUE(std::all_of(std::begin(r.p[7]), std::end(r.p[7]), [](float v) { return v == 0.0f; })) << what;
        }
    }
}

TEST_F(ToneMapIterative, EachSubPassReportsInsideItsOwnPiece)
{
    constexpr int W = 64, H = 48;
    const Image16 src = sceneImage(W, H);
    for (const char* kernel : {kContrast, kBrilliance}) {
        ProgressRecorder progress;
        SubPassRecorder recorder(true);
        // The caller's range is 0.2..0.6 at step 5; each iteration gets a tenth, and its sub-pass
        // the second half of it, e.g. iteration 0 spans 0.2..0.3 and its sub-pass 0.25..0.30.
        run(kernel, src, W, H, *toneMapRecord(), false, nullptr, 5, 0.2f, 0.4f);
        ASSERT_EQ(recorder.calls.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(recorder.calls[size_t(i)].offset, 0.25f + 0.1f * float(i), 1e-5f) << kernel << " " << i;
            EXPECT_NEAR(recorder.calls[size_t(i)].scale, 0.05f, 1e-6f) << kernel << " " << i;
        }
        ASSERT_FALSE(progress.reports.empty()) << kernel;
        for (const auto& r : progress.reports) {
            EXPECT_EQ(r.step, 5);
            // No report may pass the top of the caller's range, 0.2 + 0.4.
            EXPECT_LE(r.fraction, 0.6f + 1e-5f) << kernel;
            // Only the sub-passes report: never inside a local pass's piece.
            bool inSubPassPiece = false;
            for (int i = 0; i < 4; ++i)
                inSubPassPiece = inSubPassPiece || (r.fraction >= 0.25f + 0.1f * float(i) - 1e-5f &&
                                                    r.fraction <= 0.3f + 0.1f * float(i) + 1e-5f);
            EXPECT_TRUE(inSubPassPiece) << kernel << " reported " << r.fraction;
        }
        // The caller's progress settings are back after the call.
        EXPECT_FLOAT_EQ(MP_GetKernelProgressOffset(), 0.2f);
        EXPECT_FLOAT_EQ(MP_GetKernelProgressScale(), 0.4f);
    }
}

TEST_F(ToneMapIterative, GainTableStartsAtOneMinusTheStrength)
{
    constexpr int W = 8, H = 8;
    Image16 img = sceneImage(W, H);
    std::vector<uint16_t> plane(size_t(W) * H), map(size_t(W) * H * 3);
    for (const float intensity : {0.0f, 0.501f, 1.0f}) {
        auto p = toneMapRecord(0.0f, intensity);
        ASSERT_EQ(MP_calcPixelTMiter_LocalPass(W, H, img.data(), img.data(), 6, 6, p.get(), plane.data(), map.data()),
                  MP_SUCCESS);
        // a runs from 0.001 to 1; entry 0 is 1 − a, e.g. intensity 1 gives a = 1, entry 0 = 0 and
        // entry 65535 = (1/1)^0.0625 × 1 / 1 = 1.
        const float a = intensity * 0.999f + 0.001f;
        EXPECT_FLOAT_EQ(MP_TMiterGainLUT[0], 1.0f - a);
        for (const int i : {1, 655, 32768, 65535}) {
            const double x = i / 65535.0;
            const double expected = (1.0 - a) + std::pow(x / a, 0.0625) * a * a / x;
            // Relative tolerance, because entries near x = 0 grow as a²/x.
            EXPECT_NEAR(MP_TMiterGainLUT[i], expected, 1e-5 * expected) << "entry " << i;
        }
        // The signed range weights mirror the one-sided ones.
        for (const int d : {0, 1, 300, 65535})
            EXPECT_EQ(MP_SignedRangeWeightLUT[MP_LUT_SIZE + d], MP_SignedRangeWeightLUT[MP_LUT_SIZE - d]);
        EXPECT_EQ(MP_SignedRangeWeightLUT[MP_LUT_SIZE + 300], MP_SharedLUT[300]);
    }
    // Without its buffers the local pass refuses.
    auto p = toneMapRecord();
    // A missing plane or colour map returns -1.
    EXPECT_EQ(MP_calcPixelTMiter_LocalPass(W, H, img.data(), img.data(), 6, 6, p.get(), nullptr, map.data()), -1);
    EXPECT_EQ(MP_calcPixelTMiter_LocalPass(W, H, img.data(), img.data(), 6, 6, p.get(), plane.data(), nullptr), -1);
}

TEST_F(ToneMapIterative, CurveMixFollowsTheMaskCurveAndSkipsAFlatOne)
{
    constexpr int W = 4, H = 1;
    const Image16 src = {0, 0, 0, 65535, 65535, 65535, 1000, 30000, 60000, 40000, 20000, 100};
    const Image16 work = {65535, 65535, 65535, 0, 0, 0, 64000, 100, 20000, 40000, 21000, 50};
    auto p = toneMapRecord();
    // A flat curve at 0.9995 lies above the 0.999 cut, so the mix must return the working image
    // untouched.
    flatCurve(*p, 5, 0.9995f);
    Image16 out = work;
    MP_calcPixelTMiter_CurveMix(W, H, src.data(), out.data(), p.get());
    EXPECT_EQ(out, work) << "a curve above 0.999 everywhere mixes nothing";

    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.9f, 0.6f, 0.5f, 0.8f, 1.0f, 1.0f, 0.2f};
    std::copy(curve, curve + 12, p->p[5]);
    out = work;
    MP_calcPixelTMiter_CurveMix(W, H, src.data(), out.data(), p.get());
    // Luminance weights in fixed point with a 16383 scale, summed and shifted by 14 bits per
    // pixel.
    const int64_t kr = int64_t(p->lumr * 16383.0f), kg = int64_t(p->lumg * 16383.0f), kb = int64_t(p->lumb * 16383.0f);
    for (int x = 0; x < W; ++x) {
        const uint16_t* s = &src[size_t(x) * 3];
        const int64_t L = (kr * s[0] + kg * s[1] + kb * s[2]) >> 14;
        const float m = MP_cubicSpline(float(L) / 65535.0f, curve[0], curve[2], curve[4], curve[6], curve[8], curve[10],
                                       curve[1], curve[3], curve[5], curve[7], curve[9], curve[11], 1);
        // The spline value becomes a 14-bit mix weight: m = 1 gives k = 16384 and the working
        // pixel, m = 0 gives the source pixel.
        const int k = int(m * 16384.0f);
        for (int c = 0; c < 3; ++c) {
            const int64_t v = (int64_t(k) * work[size_t(x) * 3 + c] + int64_t(16384 - k) * s[c]) >> 14;
            // Within one code value of the clamped fixed-point mix, for every pixel and channel.
            EXPECT_NEAR(out[size_t(x) * 3 + c], std::clamp<int64_t>(v, 0, 65535), 1) << "pixel " << x << " channel " << c;
        }
    }
}

TEST_F(ToneMapIterative, FinalPassCopiesBlendsAndKeepsMaskedSourcePixels)
{
    constexpr int W = 40, H = 30;
    const Image16 src = randomImage(W, H, 5, 2000, 60000);
    auto p = toneMapRecord(0.0f, 0.8f);
    const Image16 full = run(kContrast, src, W, H, *p);
    ASSERT_NE(full, src);

    // Opacity 50 %: half way between the source and the full result.
    p->p[6][1] = 50.0f;
    const Image16 half = run(kContrast, src, W, H, *p);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(int(half[i]), (int(src[i]) + int(full[i])) / 2, 1) << "sample " << i;

    // Area masks: where the mask opacity is 0 the source pixel comes out exactly.
    p->p[6][1] = 100.0f;
    const float set[8] = {1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(set, set + 8, p->p[7]);
    p->geometry_needed = 1;
    const Image16 masked = run(kContrast, src, W, H, *p);
    ASSERT_EQ(MP_prepareGeometry(W, H, 7, p.get()), MP_SUCCESS);
    int outside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t(y) * W + size_t(x)) * 3;
            // Where the mask opacity is 0 or less, the three source channels must come out
            // unchanged.
            if (MP_calcGeometryMethodOpacity(x, y, W, H, 7, p.get()) <= 0.0f) {
                ++outside;
                ASSERT_TRUE(std::equal(&src[i], &src[i] + 3, &masked[i])) << x << "," << y;
            }
        }
    EXPECT_GT(outside, W * H / 2);
}

TEST_F(ToneMapIterative, RadiusAndGeometryChooseTheLocalRowPass)
{
    constexpr int W = 30, H = 20;
    const Image16 src = sceneImage(W, H);
    SubPassRecorder recorder; // the sub-passes do not run other tone-mapping passes
    auto p = toneMapRecord();
    run(kBrilliance, src, W, H, *p);
    // Default record (radius 0, no geometry) gives the 3x3 pass; the geometry flag switches to
    // Blend and a radius to General.
    EXPECT_EQ(MP_TMLastRowPass(), MP_TMRowPass::Rows3x3);
    p->geometry_needed = 1;
    run(kBrilliance, src, W, H, *p);
    EXPECT_EQ(MP_TMLastRowPass(), MP_TMRowPass::Blend);
    run(kBrilliance, src, W, H, *toneMapRecord(0.02f));
    EXPECT_EQ(MP_TMLastRowPass(), MP_TMRowPass::General);
}

namespace {
// The local pass written plainly: weights from the exponent and quotient, the
// gain from its formula, the fixed-point plane for the neighbours.
Image16 localReference(const Image16& src, int W, int H, const MP_Params& p)
{
    // The half-width and loop step come from the engine's own radius calculation, so the reference
    // walks the same footprint.
    const MP_TMRadius rl = MP_TMcalcRadius(&p);
    const int B = rl.radius;
    const double rs = 1.0 / (double(B) * B);
    const std::vector<int> plane = referencePlane(src, p);
    const double a = p.p[1][0] * 0.999 + 0.001;
    Image16 out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = size_t(y) * W + size_t(x);
            double c0[3];
            for (int k = 0; k < 3; ++k)
                c0[k] = src[3 * i + k] / 65535.0;
            double lum0;
            int Y0;
            RefSums sums;
            // Half-width 1 is the 3x3 case, where edge rows and columns are repeated by clamping.
            if (B == 1) {
                // The 3 x 3 pass: the plane's centre, rows and columns clamped to the image.
                Y0 = plane[i];
                lum0 = Y0 / 65535.0;
                for (int ky = -1; ky <= 1; ++ky)
                    for (int kx = -1; kx <= 1; ++kx) {
                        const int yy = std::clamp(y + ky, 0, H - 1), xx = std::clamp(x + kx, 0, W - 1);
                        const int Yn = plane[size_t(yy) * W + size_t(xx)];
                        const int d = (kx == 0 && ky == 0) ? 0 : std::abs(Y0 - Yn);
                        const double wt = referenceWeight(kx, ky, d, rs);
                        sums.w += wt, sums.d += wt * std::abs(Y0 - Yn), sums.y += wt * Yn;
                    }
            } else {
                // Larger footprints take the centre from the float colour, clamped to 16 bits.
                lum0 = p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2];
                Y0 = std::clamp(int(lum0 * 65535.0), 0, 65535);
                sums = referenceWalk(plane, W, H, x, y, Y0, B, rl.loopStep, p, rs);
            }
            const double ls = sums.y / sums.w, lumdist = sums.d / sums.w / 65535.0;
            // The mean is capped at 65535 and scaled to 0..1; a mean of 0 gives 1 − a, like the
            // gain table's entry 0.
            const double xm = std::min(65535, int(ls)) / 65535.0;
            const double gain = xm > 0 ? (1 - a) + std::pow(xm / a, 0.0625) * a * a / xm : 1 - a;
            double c0b[3];
            referenceToneCompress(p, lum0, c0, c0b);
            double ce[3];
            for (int k = 0; k < 3; ++k)
                ce[k] = gain * c0b[k];
            referenceTail(p, a, c0, c0b, ce, lum0, lumdist, Y0, &out[3 * i]);
        }
    return out;
}
} // namespace

TEST_F(ToneMapIterative, LocalPassAgreesWithAPlainReference)
{
    constexpr int W = 32, H = 32;
    // Plane and map buffers are shared by all runs, and the local pass is called with them
    // directly.
    std::vector<uint16_t> plane(size_t(W) * H), map(size_t(W) * H * 3);
    for (const uint32_t seed : {1u, 2u})
        for (const float radius : {0.0f, 0.02f}) {
            const Image16 src = randomImage(W, H, seed, 500, 65535);
            auto p = toneMapRecord(radius, 0.6f, 0.6f);
            p->tmedgeprotectexp = 0.5f;
            p->tmedgeprotectmul = 0.3f;
            const float curve[12] = {0.0f, 0.1f, 0.2f, 0.4f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.6f};
            std::copy(curve, curve + 12, p->p[5]);
            Image16 out(src.size());
            ASSERT_EQ(MP_calcPixelTMiter_LocalPass(W, H, src.data(), out.data(), 6, 6, p.get(), plane.data(),
                                                   map.data()),
                      MP_SUCCESS);
            // Within two code values, for two seeds and both the 3x3 and the general pass.
            EXPECT_LE(maxDiff(out, localReference(src, W, H, *p)), 2) << "seed " << seed << " radius " << radius;
        }
}

TEST_F(ToneMapIterative, VectorWalkThreadsAndBuffersGiveIdenticalImages)
{
    constexpr int W = 97, H = 61;
    const Image16 src = randomImage(W, H, 17, 300, 65000);
    for (const char* kernel : {kContrast, kBrilliance})
        for (const float radius : {0.0f, 0.03f}) {
            const auto p = toneMapRecord(radius, 0.7f, 0.4f);
            MP_TMSetVectorWalk(false);
            const Image16 scalar = run(kernel, src, W, H, *p);
            // Vector and scalar walks must match; then 1, 3 and 16 threads, out of place and in
            // place, must match the scalar image too.
            MP_TMSetVectorWalk(true);
            EXPECT_EQ(run(kernel, src, W, H, *p), scalar) << kernel << " radius " << radius;
            for (const int threads : {1, 3, 16}) {
                restartEngine(threads);
                EXPECT_EQ(run(kernel, src, W, H, *p), scalar) << kernel << " threads " << threads;
                EXPECT_EQ(run(kernel, src, W, H, *p, true), scalar) << kernel << " in place, threads " << threads;
            }
            // The thread count goes back to 8 before the next scalar image.
            restartEngine(8);
        }
}

TEST_F(ToneMapIterative, FailedAllocationWritesNothingAndReportsNothing)
{
    // Four million pixels: working image, colour map and temporary 24 MB each, the plane 8 MB.
    constexpr int W = 4, H = 1000000;
    // 4 × 1,000,000 pixels × 3 channels × 2 bytes is 24 MB per image-sized buffer; one 16-bit
    // sample per pixel gives the 8 MB plane.
    const Image16 src(size_t(W) * H * 3, 30000);
    Image16 dst(src.size(), 7);
    {
        // The pool's threads start before the limit is lowered.
        const Image16 small = randomImage(64, 64, 1);
        run(kContrast, small, 64, 64, *toneMapRecord());
    }
    const auto p = toneMapRecord();
    // No buffer, the working image only, working image and plane, all but the temporary.
    for (const size_t headroom : {size_t(4) << 20, size_t(28) << 20, size_t(36) << 20, size_t(60) << 20})
        for (const char* kernel : {kContrast, kBrilliance}) {
            ProgressRecorder progress;
            // Memory held from earlier runs is handed back before the limit is set.
            MP_FreeScratchBuffer();
            malloc_trim(0);
            AddressSpaceLimit limit(headroom);
            // Where no limit can be applied, the test is skipped.
            if (!limit.active())
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            const int r = MP_CalcKernelByName(kernel, W, H, src.data(), dst.data(), 6, 6, p.get(), 5, 0.0f, 1.0f);
            EXPECT_EQ(r, MP_OUTOFMEMORY) << kernel << " headroom " << (headroom >> 20) << " MB";
            // A failed run must leave every destination sample at 7 and report no progress above
            // 0.
            EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << kernel;
            for (const auto& rep : progress.reports)
                EXPECT_LE(rep.fraction, 0.0f) << kernel << " reported progress";
        }
}

TEST_F(ToneMapIterative, AbortInTheSecondIterationStopsTheRun)
{
    constexpr int W = 30, H = 20;
    const Image16 src = sceneImage(W, H);
    for (const char* kernel : {kContrast, kBrilliance}) {
        // The flag is raised during the second sub-pass call (index 1); the stubs leave the image
        // alone.
        SubPassRecorder recorder(false, 1);
        int result = 0;
        const Image16 out = run(kernel, src, W, H, *toneMapRecord(), false, &result);
        EXPECT_EQ(result, MP_ABORTED) << kernel;
        // The abort is seen before a third sub-pass starts.
        EXPECT_EQ(recorder.calls.size(), 2u) << kernel << ": no sub-pass after the abort";
        // The destination keeps its 0x5a5a fill: no partial result is copied out.
        EXPECT_EQ(out, Image16(src.size(), 0x5a5a)) << kernel << ": nothing unfinished reaches the destination";
    }
}

TEST_F(ToneMapIterative, BothVariantsRunRealKernelsAtTheirDefaults)
{
    constexpr int W = 48, H = 40;
    Image16 src = sceneImage(W, H);
    std::fill(src.begin(), src.begin() + 3, uint16_t(0)); // a black pixel keeps its value
    const Image16 contrast = run(kContrast, src, W, H, *toneMapRecord());
    const Image16 brilliance = run(kBrilliance, src, W, H, *toneMapRecord());
    EXPECT_FALSE(MP_IsKernelStandIn(kContrast));
    EXPECT_FALSE(MP_IsKernelStandIn(kBrilliance));
    EXPECT_NE(contrast, src);
    EXPECT_NE(brilliance, src);
    // The two variants must also differ from each other, and both keep the black first pixel at 0.
    EXPECT_NE(contrast, brilliance);
    EXPECT_EQ(contrast[0], 0);
    EXPECT_EQ(brilliance[0], 0);
}

} // namespace tonemap_iterative_test
