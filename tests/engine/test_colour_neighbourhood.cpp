// The local white balance and the chromatic aberration (bilateral windows
// over the record's footprint) against scalar references of their grids,
// bounds and weights, and the fixed-point colour space conversion.
#include "ColourTestFixture.h"
#include "KernelRunKit.h"

#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/core/MP_Tables.h"
#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <cmath>

namespace colour_neighbourhood_test {

namespace {

class ColourNeighbourhood : public ColourKernelTest
{
};


// The 14-bit plane luminance of a pixel.
int planeLuminance(const uint16_t* p, const MP_Params& r)
{
    // The weights are the record's lumr, lumg and lumb in 14-bit fixed point, and the sum is
    // shifted right by 14, truncating: with .25, .5, .25 the pixel 50000, 20000, 40000 gives (4096
    // × 50000 + 8192 × 20000 + 4096 × 40000) >> 14 = 32500.
    const uint32_t wr = uint32_t(int(r.lumr * 16384.0f)), wg = uint32_t(int(r.lumg * 16384.0f)),
                   wb = uint32_t(int(r.lumb * 16384.0f));
    return uint16_t(int32_t(p[0] * wr + p[1] * wg + p[2] * wb) >> 14);
}

std::vector<int> planeOf(const Image& src, const MP_Params& r)
{
    // One luminance per pixel, in the same row-major order as the image.
    std::vector<int> plane(src.size() / 3);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = planeLuminance(&src[i * 3], r);
    return plane;
}

// The argument is truncated to an integer and capped at 65535 before scaling, so the weight runs
// from 1 at distance 0 down to e^−1 at the cap and never below.
float expIndex(float v) { return std::exp(-float(v >= 65535.0f ? 65535 : int(v)) / 65535.0f); }

// r.lx holds the half width of each footprint row, indexed by row offset plus 500; the clamp keeps
// it in 0..500.
int lxOf(const MP_Params& r, int d) { return std::clamp(int(r.lx[500 + d]), 0, 500); }

// ---- local white balance --------------------------------------------------------

ColourRecord whitebalanceRecord(int ks, float strength, int loopstep = 1)
{
    ColourRecord r(2);
    // Adding half a unit puts slider × 500 in the middle of ks's unit; loopstep and the multiplier
    // feed the grid step that MP_localWhitebalanceSize reports.
    r.slider(0, (float(ks) + 0.5f) / 500.0f).slider(1, strength);
    r->loopstep = loopstep;
    r->cpu_loopstep_mulitplier = 11.0f;
    return r.footprint(ks);
}

// The Part's window without bands or border split: every column tested.
Image whitebalanceReference(const Image& src, int w, int h, const MP_Params& r, bool panorama)
{
    // The reference takes ks and the step from the same sizing call as the kernel, so it checks
    // the window, not the sizing.
    const MP_WhitebalanceSize size = MP_localWhitebalanceSize(&r);
    const int ks = size.ks, step = size.step;
    // Squared distance is scaled so that dx² + dy² = 2 ks² reaches 65535: for ks = 3, radial =
    // 65535 / 18 ≈ 3641, and the corner (3, 3) lands at about the cap.
    const float radial = 65535.0f / (float(ks) * 2.0f * float(ks));
    // Strength 1 mixes in at most 45% of the correction.
    const float s = r.p[1][0] * 0.45f;
    const std::vector<int> plane = planeOf(src, r);
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int L0 = plane[size_t(y) * w + x];
            int dy0 = -ks;
            // In panorama mode a window cut by the top starts at row 0 itself; otherwise the start
            // stays on the grid from −ks and moves down by whole steps, so the sampled rows keep
            // their spacing.
            if (panorama) {
                if (y - ks < 0)
                    dy0 = -y;
            } else {
                while (y + dy0 < 0)
                    dy0 += step;
            }
            // The bottom is clipped to the last row whatever the grid, and rows never wrap in
            // either mode.
            const int dy1 = y + ks >= h - 1 ? h - 1 - y : ks;
            float sw = 0, sc[3] = {0, 0, 0};
            for (int dy = dy0; dy <= dy1; dy += step) {
                const int lx = lxOf(r, dy);
                int dx0 = -lx, dx1 = lx;
                // Columns are clipped like rows only outside panorama mode; in panorama mode the
                // full span −lx..lx is kept and wrapped below.
                if (!panorama) {
                    while (x + dx0 < 0)
                        dx0 += step;
                    if (x + lx >= w - 1)
                        dx1 = w - 1 - x;
                }
                for (int dx = dx0; dx <= dx1; dx += step) {
                    // Adding w before the second modulo turns negative columns into wrapped ones:
                    // column −2 in a row of 40 becomes 38.
                    const int col = ((x + dx) % w + w) % w;
                    const size_t n = size_t(y + dy) * w + col;
                    const int d = plane[n] - L0;
                    // The range weight 1 / (|d| / 65535 + 0.001) peaks at 1000 for equal
                    // luminance; a negative difference counts one unit less, so d = −1 weighs like
                    // 0.
                    const float range = 1.0f / (float(d >= 0 ? d : -d - 1) * (1.0f / 65535.0f) + 0.001f);
                    const float weight = range * expIndex(float(dx * dx + dy * dy) * radial);
                    sw += weight;
                    for (int c = 0; c < 3; ++c)
                        sc[c] += float(src[n * 3 + c]) * weight;
                }
            }
            const size_t o = (size_t(y) * w + x) * 3;
            // With no tap at all, sw stays 0 and the pixel keeps its source, as the one-column
            // test requires.
            if (!(sw > 0)) {
                std::copy(&src[o], &src[o] + 3, &out[o]);
                continue;
            }
            float a[3];
            for (int c = 0; c < 3; ++c) {
                const float m = sc[c] * (1.0f / sw);
                // Each channel's weighted mean is clamped, truncated to an integer and normalised
                // before squaring.
                const float i = float(int(std::clamp(m, 0.0f, 65535.0f))) / 65535.0f;
                a[c] = i * i;
            }
            const float v = std::max({a[0], a[1], a[2]});
            const float inv = v > 0 ? 1.0f / v : 0.0f;
            // m is 1 plus the mean of the squares taken relative to the largest; a black mean
            // gives inv = 0, m = 1 and f = 1.
            const float m = (a[1] * inv + a[0] * inv + a[2] * inv) * 0.33333f + 1.0f;
            for (int c = 0; c < 3; ++c) {
                // A channel's factor grows with its distance below m: for relative squares 1, 0.5,
                // 0.5, m ≈ 1.667, so the strongest gets 0.444 s + 1 − s and the other two 1.361 s
                // + 1 − s; for grey all three are 1, m = 2 and f = 1.
                const float f = (m - a[c] * inv) * (m - a[c] * inv) * s + (1.0f - s);
                const float e = std::clamp(f * float(src[o + c]) / 65535.0f, 0.0f, 1.0f);
                // The truncation here can lose one unit even when f is 1, which is why neutral
                // cases allow a value one below.
                out[o + c] = uint16_t(int(e * 65535.0f));
            }
        }
    return out;
}

TEST_F(ColourNeighbourhood, WhitebalanceStrengthZeroKeepsEachValueOrOneBelow)
{
    const int w = 37, h = 29;
    const Image src = seededImage(w, h, 4);
    const Image out = runKernel(MP_calcPixelLocalWhitebalance, whitebalanceRecord(4, 0.0f), src, w, h);
    // Strength 0 makes f exactly 1, leaving only the truncation of the float product.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(out[i] == src[i] || out[i] + 1 == src[i]) << i;
}

TEST_F(ColourNeighbourhood, WhitebalanceGreyStaysGreyAndBlackStaysBlack)
{
    for (uint16_t v : {uint16_t(0), uint16_t(1000), uint16_t(30000), uint16_t(65535)}) {
        const Image src = constantImage(20, 15, v, v, v);
        const Image out = runKernel(MP_calcPixelLocalWhitebalance, whitebalanceRecord(3, 1.0f), src, 20, 15);
        for (size_t i = 0; i < out.size(); i += 3) {
            ASSERT_EQ(out[i], out[i + 1]) << v;
            ASSERT_EQ(out[i], out[i + 2]) << v;
            ASSERT_LE(out[i], v) << v;
            // A grey may drop by up to two units but never rise.
            ASSERT_GE(int(out[i]), int(v) - 2) << v;
        }
    }
}

TEST_F(ColourNeighbourhood, WhitebalanceKernelSizeFollowsTheGrid)
{
    ColourRecord r(2);
    r.slider(0, 1.0f);
    r->unit_kernel_multiplier = 0.5f;
    r->cpu_loopstep_mulitplier = 11.0f;
    for (int loopstep : {0, 1, 2, 3}) {
        r->loopstep = loopstep;
        const MP_WhitebalanceSize size = MP_localWhitebalanceSize(r.get());
        // With multiplier 0.5 and slider 1 the window is cut to a multiple of the step at or below
        // 250: loopstep 0 gives step 22 and ks = 250 − 250 % 22 = 242.
        EXPECT_EQ(size.step, loopstep + 22);
        EXPECT_EQ(size.ks, 250 - 250 % (loopstep + 22)) << loopstep;
    }
    // No slider: the smallest window; a cleared record still has a grid.
    r.slider(0, 0.0f)->loopstep = 0;
    // A zero slider still yields ks 1 and step 1, never an empty window.
    EXPECT_EQ(MP_localWhitebalanceSize(r.get()).ks, 1);
    EXPECT_EQ(MP_localWhitebalanceSize(r.get()).step, 1);
    // Beyond the operator's range the window stops at the tables' 500.
    r.slider(0, 40.0f)->unit_kernel_multiplier = 1.0f;
    // Slider 40 with the full multiplier would ask for far more than 500.
    EXPECT_LE(MP_localWhitebalanceSize(r.get()).ks, 500);
}

TEST_F(ColourNeighbourhood, WhitebalanceAgreesWithTheScalarWindow)
{
    const int w = 40, h = 30;
    const Image src = seededImage(w, h, 9);
    struct Case
    {
        int ks, loopstep;
    };
    for (const Case k : {Case{3, 1}, Case{7, 1}, Case{7, 2}})
        for (bool panorama : {false, true}) {
            // The panorama flag is global, so each case sets it before both the kernel and the
            // reference run.
            MP_UI_SetPanoramaMode(panorama);
            const ColourRecord r = whitebalanceRecord(k.ks, 0.8f, k.loopstep);
            const Image out = runKernel(MP_calcPixelLocalWhitebalance, r, src, w, h);
            // One unit of rounding is allowed between the kernel and the scalar window.
            EXPECT_LE(kit::maxDiff(out, whitebalanceReference(src, w, h, *r, panorama)), 1)
                << "ks " << k.ks << ", step " << k.loopstep << (panorama ? ", panorama" : "");
            EXPECT_NE(out, src);
        }
}

TEST_F(ColourNeighbourhood, WhitebalanceRightStripeReachesTheFirstColumnOnlyInPanorama)
{
    const int w = 30, h = 12;
    const Image plain = constantImage(w, h, 30000, 30000, 30000);
    // Only the last column gets a strongly coloured pixel in each row; with ks 4 it can reach
    // column 0 only by wrapping.
    Image striped = plain;
    for (int y = 0; y < h; ++y) {
        uint16_t* p = &striped[(size_t(y) * w + w - 1) * 3];
        p[0] = 60000;
        p[1] = 5000;
    }
    for (bool panorama : {false, true}) {
        MP_UI_SetPanoramaMode(panorama);
        const ColourRecord r = whitebalanceRecord(4, 1.0f);
        const Image a = runKernel(MP_calcPixelLocalWhitebalance, r, plain, w, h);
        const Image b = runKernel(MP_calcPixelLocalWhitebalance, r, striped, w, h);
        bool firstColumnChanged = false;
        for (int y = 0; y < h; ++y)
            for (int c = 0; c < 3; ++c)
                firstColumnChanged |= a[size_t(y) * w * 3 + c] != b[size_t(y) * w * 3 + c];
        EXPECT_EQ(firstColumnChanged, panorama);
    }
}

TEST_F(ColourNeighbourhood, WhitebalancePixelWithoutNeighboursKeepsItsValue)
{
    // One column; the grid -5, -3, ... of step 2 starts at 1, beyond it.
    const int w = 1, h = 6;
    const Image src = seededImage(w, h, 5);
    ColourRecord r = whitebalanceRecord(4, 1.0f, 2);
    // An odd half width of 5 on a grid of step 2 never lands on offset 0, and lx_max is set to
    // match every row.
    for (int d = -500; d <= 500; ++d)
        r->lx[500 + d] = 5;
    r->lx_max = 5;
    ASSERT_EQ(MP_localWhitebalanceSize(r.get()).step, 2);
    EXPECT_EQ(runKernel(MP_calcPixelLocalWhitebalance, r, src, w, h), src);
    ColourRecord blending = r;
    // Blending a result that has no neighbours must give the source as well.
    blending.layer(2, 0.0f, 60.0f);
    EXPECT_EQ(runKernel(MP_calcPixelLocalWhitebalance, blending, src, w, h), src);
}

TEST_F(ColourNeighbourhood, WhitebalanceDriverContract)
{
    const ColourRecord r = whitebalanceRecord(5, 0.9f);
    // 16000 bytes: the luminance plane of 100 x 80 pixels (the scratch is larger).
    expectDriverContract(MP_calcPixelLocalWhitebalance, r, 2, "local white balance", 16000, 12.0f, 60.0f);
    expectMaskedOutPixelsKeepTheSource(MP_calcPixelLocalWhitebalance, r, 2, "local white balance");
}

// ---- chromatic aberration --------------------------------------------------------

ColourRecord aberrationRecord(int radius, float strength)
{
    ColourRecord r(2);
    // The slider sits in the middle of radius's step of 1/30.
    r.slider(0, (float(radius) + 0.5f) / 30.0f).slider(1, strength);
    return r.footprint(radius);
}

Image aberrationReference(const Image& src, int w, int h, const MP_Params& r, bool panorama)
{
    // Unlike the white balance, this window walks every offset with step 1.
    const int R = MP_chromaticAberrationRadius(&r);
    // Strength 1 gives power 20.
    const float power = r.p[1][0] * 20.0f;
    const std::vector<int> plane = planeOf(src, r);
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t o = size_t(y) * w + x;
            const int L0 = plane[o];
            float sw = 0, sd = 0;
            // Rows are clipped to the image in both modes; only columns wrap, and only in panorama
            // mode.
            const int ky0 = std::max(-R, -y), ky1 = y + R >= h - 1 ? h - 1 - y : R;
            for (int ky = ky0; ky <= ky1; ++ky) {
                const int lx = lxOf(r, ky);
                int kx0 = -lx, kx1 = lx;
                if (!panorama) {
                    if (x - lx < 0)
                        kx0 = -x;
                    if (x + lx >= w - 1)
                        kx1 = w - 1 - x;
                }
                for (int kx = kx0; kx <= kx1; ++kx) {
                    const size_t n = size_t(y + ky) * w + size_t(((x + kx) % w + w) % w);
                    const int d = plane[n] - L0;
                    // The range floor is 0.05 here, so equal luminance weighs 20, far flatter than
                    // the white balance's 1000.
                    const float range = 1.0f / (float(d >= 0 ? d : -d - 1) * (1.0f / 65535.0f) + 0.05f);
                    // The distance index reaches 65535 at distance R, so every tap beyond R on the
                    // diagonals gets e^−1.
                    const float weight = range * expIndex(float(kx * kx + ky * ky) * (65535.0f / float(R * R)));
                    int diff = 0;
                    // diff sums the absolute differences of all three channels between the centre
                    // and the tap.
                    for (int c = 0; c < 3; ++c)
                        diff += std::abs(int(src[o * 3 + c]) - int(src[n * 3 + c]));
                    sw += weight;
                    sd += float(diff) * weight;
                }
            }
            // The weighted mean difference is scaled, 0.02 is subtracted so that small differences
            // give s = 0, and power stretches the rest: at strength 1, s reaches 1 once the scaled
            // mean reaches 0.02 + 1 / 20 = 0.07.
            const float s = std::clamp(((sd * 5.085832e-06f) / sw - 0.02f) * power, 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c) {
                // s moves each channel toward the centre's luminance, so s = 1 gives a grey of
                // value L0.
                const float v = float(src[o * 3 + c]) * (1 - s) + float(L0) * s;
                out[o * 3 + c] = uint16_t(int(std::clamp(v, 0.0f, 65535.0f)));
            }
        }
    return out;
}

TEST_F(ColourNeighbourhood, AberrationEvenColourAndStrengthZeroKeepTheImage)
{
    const int w = 31, h = 23;
    const Image even = constantImage(w, h, 50000, 20000, 9000);
    // An even colour has diff 0 everywhere, so s clamps to 0 at every strength.
    for (float strength : {0.0f, 0.5f, 1.0f}) {
        const Image out = runKernel(MP_calcPixelChromaticAberration, aberrationRecord(2, strength), even, w, h);
        EXPECT_EQ(out, even) << strength;
    }
    const Image noise = seededImage(w, h, 8);
    // Strength 0 gives power 0 and so s = 0, even on noise.
    EXPECT_EQ(runKernel(MP_calcPixelChromaticAberration, aberrationRecord(3, 0.0f), noise, w, h), noise);
    // Through the float path of the blending worker: each value or one below.
    ColourRecord blending = aberrationRecord(3, 0.0f);
    blending.layer(2, 0.0f, 99.0f);
    const Image out = runKernel(MP_calcPixelChromaticAberration, blending, noise, w, h);
    for (size_t i = 0; i < noise.size(); ++i)
        ASSERT_LE(noise[i] - out[i], 1) << i;
}

TEST_F(ColourNeighbourhood, AberrationTurnsAnEdgeOfEqualLuminanceGrey)
{
    // Two colours of luminance 32500 with the weights .25, .5, .25.
    const int w = 24, h = 16;
    // Left is 50000, 20000, 40000 and right 20000, 35000, 40000: 12500 + 10000 + 10000 and 5000 +
    // 17500 + 10000 both give 32500, so the luminance plane is flat and only colour differs.
    const Image src = makeRGB48(w, h, [w](int x, int, int c) {
        static const int left[3] = {50000, 20000, 40000}, right[3] = {20000, 35000, 40000};
        return x < w / 2 ? left[c] : right[c];
    });
    ColourRecord r = aberrationRecord(5, 1.0f);
    r.exactWeights();
    const Image out = runKernel(MP_calcPixelChromaticAberration, r, src, w, h);
    // The two columns beside the edge must become the grey 32500 in every channel, so s reaches 1
    // there.
    for (int y = 0; y < h; ++y)
        for (int x : {w / 2 - 1, w / 2})
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[(size_t(y) * w + x) * 3 + c], 32500) << x << ", " << y;
    // Far from the edge the colour stays.
    EXPECT_EQ(out[0], 50000);
    // Columns 0 and w − 1 lie farther than radius 5 from the edge at w / 2.
    EXPECT_EQ(out[(size_t(w) - 1) * 3], 20000);
}

TEST_F(ColourNeighbourhood, AberrationAgreesWithTheScalarWindow)
{
    const int w = 40, h = 30;
    const Image src = seededImage(w, h, 12);
    for (int radius : {1, 2, 5})
        for (bool panorama : {false, true}) {
            MP_UI_SetPanoramaMode(panorama);
            const ColourRecord r = aberrationRecord(radius, 0.3f);
            const Image out = runKernel(MP_calcPixelChromaticAberration, r, src, w, h);
            EXPECT_LE(kit::maxDiff(out, aberrationReference(src, w, h, *r, panorama)), 1)
                << "r " << radius << (panorama ? ", panorama" : "");
            EXPECT_NE(out, src);
        }
    // A slider of 0 still measures a 3 x 3 window.
    MP_UI_SetPanoramaMode(0);
    ColourRecord none = aberrationRecord(1, 0.3f);
    none.slider(0, 0.0f);
    EXPECT_EQ(MP_chromaticAberrationRadius(none.get()), 1);
    // The reference uses the kernel's own radius, so the slider-0 case is checked the same way.
    EXPECT_LE(kit::maxDiff(runKernel(MP_calcPixelChromaticAberration, none, src, w, h),
                            aberrationReference(src, w, h, *none, false)),
              1);
}

TEST_F(ColourNeighbourhood, AberrationWrapsColumnsNeverRows)
{
    const int w = 20, h = 8;
    // A colour of luminance 30000 under the weights .25, .5, .25.
    const Image grey = constantImage(w, h, 40000, 25000, 30000);
    // Two differently coloured right columns and a coloured bottom row of the grey's luminance.
    Image right = grey, bottom = grey;
    // Both colours have luminance 10000 + 12500 + 7500 = 30000 and 15000 + 7500 + 7500 = 30000, so
    // the plane is flat and only the colour difference moves s.
    for (int y = 0; y < h; ++y)
        for (int x : {w - 2, w - 1}) {
            uint16_t* p = &right[(size_t(y) * w + x) * 3];
            p[0] = 60000, p[1] = 15000, p[2] = 30000;
        }
    for (int x = 0; x < w; ++x) {
        uint16_t* p = &bottom[(size_t(h - 1) * w + x) * 3];
        p[0] = 60000, p[1] = 15000, p[2] = 30000;
    }
    // Compares column 0 of every row against the grey pixel.
    auto firstColumnChanged = [&](const Image& a) {
        for (int y = 0; y < h; ++y)
            for (int c = 0; c < 3; ++c)
                if (a[size_t(y) * w * 3 + c] != grey[c])
                    return true;
        return false;
    };
    auto topRowChanged = [&](const Image& a) {
        return !std::equal(a.begin(), a.begin() + w * 3, grey.begin());
    };
    for (bool panorama : {false, true}) {
        MP_UI_SetPanoramaMode(panorama);
        ColourRecord r = aberrationRecord(2, 1.0f);
        r.exactWeights();
        EXPECT_EQ(firstColumnChanged(runKernel(MP_calcPixelChromaticAberration, r, right, w, h)), panorama);
        // The coloured row is row h − 1, and the top row must never see it in either mode.
        EXPECT_FALSE(topRowChanged(runKernel(MP_calcPixelChromaticAberration, r, bottom, w, h))) << panorama;
    }
}

TEST_F(ColourNeighbourhood, AberrationNarrowPanoramaAndStaleTables)
{
    // Three columns under a window of radius 5 wrap several times around.
    MP_UI_SetPanoramaMode(1);
    // With w = 3, offsets up to ±5 wrap more than once; the reference handles this with the double
    // modulo.
    const int w = 3, h = 9;
    const Image src = seededImage(w, h, 21);
    const ColourRecord r = aberrationRecord(5, 0.6f);
    EXPECT_LE(kit::maxDiff(runKernel(MP_calcPixelChromaticAberration, r, src, w, h),
                            aberrationReference(src, w, h, *r, true)),
              1);
    MP_UI_SetPanoramaMode(0);
    // Whatever the shared tables held before, the result is the same.
    const int W = 40, H = 30;
    const Image img = seededImage(W, H, 22);
    const ColourRecord wide = aberrationRecord(2, 0.4f);
    const Image first = runKernel(MP_calcPixelChromaticAberration, wide, img, W, H);
    // Both shared tables are filled with junk values, and the second run must still match the
    // first.
    std::fill(std::begin(MP_RadialWeightTable), std::end(MP_RadialWeightTable), 123.0f);
    std::fill(std::begin(MP_SharedLUT), std::end(MP_SharedLUT), -7.0f);
    EXPECT_EQ(runKernel(MP_calcPixelChromaticAberration, wide, img, W, H), first);
}

TEST_F(ColourNeighbourhood, AberrationDriverContract)
{
    const ColourRecord r = aberrationRecord(3, 0.7f);
    expectDriverContract(MP_calcPixelChromaticAberration, r, 2, "chromatic aberration", 64000, 12.0f, 60.0f);
    expectMaskedOutPixelsKeepTheSource(MP_calcPixelChromaticAberration, r, 2, "chromatic aberration");
}

// ---- colour space conversion ------------------------------------------------------

// The matrices the exposure pre-pass passes (D50).
constexpr float srgbToXyz[9] = {.4360747f, .3850649f, .1430804f, .2225045f, .7168786f,
                                .0606169f, .0139322f, .0971045f, .7141733f};
constexpr float adobeToXyz[9] = {.6097559f, .2052401f, .1492240f, .3111242f, .6256560f,
                                 .0632197f, .0194811f, .0608902f, .7448387f};
constexpr float prophotoToXyz[9] = {.7976749f, .1351917f, .0313534f, .2880402f, .7118741f, .0000857f, 0, 0, .8252100f};
constexpr float xyzToSrgb[9] = {3.1338561f, -1.6168667f, -.4906146f, -.9787684f, 1.9161415f,
                                .0334540f, .0719453f, -.2289914f, 1.4052427f};

ColourRecord conversionRecord(const float* m1, const float* m2)
{
    ColourRecord r(2);
    // p[3] gets the first matrix and p[4] the second, each as nine coefficients row by row.
    std::copy(m1, m1 + 9, r->p[3]);
    std::copy(m2, m2 + 9, r->p[4]);
    return r;
}

std::array<int, 3> converted(const float* m1, const float* m2, uint16_t r, uint16_t g, uint16_t b)
{
    const Image src = constantImage(1, 1, r, g, b);
    Image out(3);
    // The kernel is called directly on one pixel; 6 is the byte length of its only row, three
    // 16-bit samples, for both source and destination.
    EXPECT_EQ(MP_calcPixelColorSpaceConversion(1, 1, src.data(), out.data(), 6, 6, conversionRecord(m1, m2).get()),
              MP_SUCCESS);
    return {out[0], out[1], out[2]};
}

TEST_F(ColourNeighbourhood, ConversionKnownWhitesAndBlack)
{
    using P = std::array<int, 3>;
    // White through the fixed-point matrices need not stay at 65535; these triples pin the
    // rounding.
    EXPECT_EQ(converted(adobeToXyz, xyzToSrgb, 65535, 65535, 65535), (P{65535, 65364, 65315}));
    EXPECT_EQ(converted(prophotoToXyz, xyzToSrgb, 65535, 65535, 65535), (P{65528, 65369, 65495}));
    EXPECT_EQ(converted(srgbToXyz, xyzToSrgb, 65535, 65535, 65535), (P{65456, 65489, 65390}));
    // Black maps to black for every source matrix.
    for (const float* m1 : {srgbToXyz, adobeToXyz, prophotoToXyz})
        EXPECT_EQ(converted(m1, xyzToSrgb, 0, 0, 0), (P{0, 0, 0}));
}

TEST_F(ColourNeighbourhood, ConversionClampsOutOfGamutColours)
{
    // A saturated ProPhoto green lies outside sRGB: red and blue below 0.
    const auto g = converted(prophotoToXyz, xyzToSrgb, 0, 65535, 0);
    EXPECT_EQ(g[0], 0);
    EXPECT_EQ(g[2], 0);
    EXPECT_GT(g[1], 60000);
    // A bright Adobe red above white: red clamps at 65535.
    EXPECT_EQ(converted(adobeToXyz, xyzToSrgb, 65535, 0, 0)[0], 65535);
    // Large coefficients clamp instead of wrapping.
    const float diagonal40[9] = {40, 0, 0, 0, 40, 0, 0, 0, 40};
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    using P = std::array<int, 3>;
    // A factor of 40 on white must stop at 65535 instead of wrapping round.
    EXPECT_EQ(converted(diagonal40, identity, 65535, 65535, 65535), (P{65535, 65535, 65535}));
    const float huge[9] = {3e9f, -3e9f, 1e30f, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(converted(huge, identity, 65535, 100, 7)[0], 65535);
    // Coefficients are fixed point: NaN becomes 0, and a huge negative value becomes the negative
    // limit; the two matrix entries pin the scale and the rounding.
    EXPECT_EQ(MP_colorSpaceCoefficient(std::nanf("")), 0);
    EXPECT_EQ(MP_colorSpaceCoefficient(-1e20f), -MP_COLOR_SPACE_COEFFICIENT_LIMIT);
    EXPECT_EQ(MP_colorSpaceCoefficient(.4360747f), 446);
    EXPECT_EQ(MP_colorSpaceCoefficient(-.4906146f), -502);
}

TEST_F(ColourNeighbourhood, ConversionVectorWalkGivesTheScalarSamples)
{
    const Image src = everyValueImage();
    const float diagonal40[9] = {40, 0, 0, 0, 40, 0, 0, 0, 40};
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const float negative[9] = {-2.5f, 1.25f, 0.5f, 3.0f, -1.0f, 0.0f, 0.1f, 0.2f, -0.3f};
    struct Case
    {
        const float *m1, *m2;
    };
    // The cases include negative coefficients and coefficients large enough to clamp, in both
    // matrix positions.
    for (const Case k : {Case{adobeToXyz, xyzToSrgb}, Case{prophotoToXyz, xyzToSrgb}, Case{srgbToXyz, xyzToSrgb},
                         Case{negative, xyzToSrgb}, Case{diagonal40, identity}, Case{xyzToSrgb, negative}}) {
        const ColourRecord r = conversionRecord(k.m1, k.m2);
        // The walk switch is global: the scalar result is taken first, and the vector one must
        // match it sample for sample.
        MP_ColourSetVectorWalk(false);
        const Image scalar = runKernel(MP_calcPixelColorSpaceConversion, r, src, everyValueSide, everyValueSide);
        MP_ColourSetVectorWalk(true);
        EXPECT_EQ(runKernel(MP_calcPixelColorSpaceConversion, r, src, everyValueSide, everyValueSide), scalar);
    }
}

TEST_F(ColourNeighbourhood, ConversionContract)
{
    const ColourRecord r = conversionRecord(adobeToXyz, xyzToSrgb);
    const Image src = everyValueImage();
    expectThreadAndInPlaceIndependent(MP_calcPixelColorSpaceConversion, r, src, everyValueSide, everyValueSide,
                                      "conversion");
    expectAbortLeavesDestination(MP_calcPixelColorSpaceConversion, r, "conversion");
    // No progress is reported.
    ProgressLog log;
    // The ProgressLog records the fractions reported while it lives; this run must leave it empty.
    runKernel(MP_calcPixelColorSpaceConversion, r, src, everyValueSide, everyValueSide);
    EXPECT_TRUE(log.fractions().empty());
}

} // namespace

TEST(ColourNeighbourhoodCatalogue, NoLongerStandIns)
{
    for (const char* name : {"MP_calcPixelLocalWhitebalance", "MP_calcPixelChromaticAberration",
                             "MP_calcPixelColorSpaceConversion"})
        EXPECT_FALSE(MP_IsKernelStandIn(name)) << name;
}

} // namespace colour_neighbourhood_test
