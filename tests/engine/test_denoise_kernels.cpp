// Average denoise, sharpen and their detail-iteration sub-steps: neutral
// settings, invariants on constant images and ramps, scalar references bit
// for bit, what each kernel does to an image, independence of threads, bands
// and buffers, and the two mended faults (values beyond the channel range,
// luminance 0 in a sharpened window).
#include "DenoiseTestSupport.h"

#include "engine/opencl/OpenCLManager.h"

#include <numeric>

namespace denoise_kernels_test {

namespace {
using kit::Image;

// True only if every sample of the image equals v; an empty image counts as true.
bool allEqual(const Image& img, uint16_t v)
{
    return std::all_of(img.begin(), img.end(), [v](uint16_t s) { return s == v; });
}

double deviation(const Image& img, int w, int h, int ch)
{
    // Population standard deviation of channel ch over the interior, without the one-pixel border.
    std::vector<double> v;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            v.push_back(kit::at(img, w, x, y)[ch]);
    const double mean = std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
    double s = 0.0;
    for (double a : v)
        s += (a - mean) * (a - mean);
    return std::sqrt(s / double(v.size()));
}

} // namespace

using DenoiseKernels = EngineTest;

TEST_F(DenoiseKernels, NeutralSettingsGiveTheSourceOrItsRoundTrip)
{
    constexpr int W = 41, H = 29;
    const Image src = kit::random(W, H, 3, 1000, 65535);
    struct Case
    {
        const char* name;
        // The record built by the test support helpers for this case.
        MP_Params p;
        // Averages and sharpen pass through float even when neutral; the neutral sub-steps copy
        // the source.
        bool exact; // bit for bit, else the float round trip rt
    };
    const Case cases[] = {
        {dn::kAverage, dn::operatorRecord(0.5f, 0.0f), false},
        {dn::kAverage, dn::operatorRecord(1.0f, 0.0f), false},
        {dn::kSharpen, dn::operatorRecord(0.0f, 1.0f), false},
        {dn::kSharpen, dn::operatorRecord(0.8f, 0.0f), false},
        {dn::kSubAverage, dn::subRecord(1.0f, 0.0f), true},
        {dn::kSubAverage, dn::subRecord(0.0f, 1.0f), true},
        {dn::kSubSharpen, dn::subRecord(0.0f, 1.0f), true},
    };
    for (const Case& c : cases) {
        const Image out = kit::run(c.name, src, W, H, c.p);
        EXPECT_EQ(out, c.exact ? src : kit::rt(src)) << c.name << " " << c.p.p[0][0] << " " << c.p.p[1][0];
    }
}

TEST_F(DenoiseKernels, TheRunnerSkipsNeutralAverageAndSharpen)
{
    // Both OpenCL allocation limits are set to 0 and no calc mode is forced before the manager is
    // called directly.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    constexpr int W = 20, H = 10;
    const Image src = kit::random(W, H, 4);
    for (const char* name : {dn::kAverage, dn::kSharpen}) {
        for (float slider : {0.001f, 0.5f}) {
            MP_Params p = dn::operatorRecord(slider, 1.0f, 0.001f);
            Image dst(src.size(), 7);
            ::testing::internal::CaptureStdout();
            const int r = OpenCLManager::instance()->executeKernel(name, W, H, src.data(), dst.data(), 6, 6, &p, -1,
                                                                   0.0f, 1.0f);
            ::testing::internal::GetCapturedStdout();
            EXPECT_EQ(r, MP_SUCCESS);
            // A slider of 0.001 must leave the 7-filled destination untouched, which means the
            // kernel was skipped. At 0.5 the kernel must write.
            EXPECT_EQ(allEqual(dst, 7), slider <= 0.001f) << name << " at " << slider;
        }
    }
}

TEST_F(DenoiseKernels, ConstantImagesComeBackWithinOneOfThemselves)
{
    // Sharpen's gain on a flat window is exactly 1, so its float path gives
    // the round trip rt(v). The averages form the window mean with their own
    // constants (1 / (9 x 65535) and 1 / n); that mean lands within one unit
    // of v, sometimes on v where rt(v) is one lower, sometimes one below.
    constexpr int W = 9, H = 7;
    const int greys[] = {0, 1, 257, 12345, 32768, 40000, 65534, 65535};
    auto within1 = [](const Image& out, const Image& src) {
        for (size_t i = 0; i < src.size(); ++i)
            if (std::abs(int(out[i]) - int(src[i])) > 1)
                return false;
        return true;
    };
    for (int v : greys) {
        // Every grey is tried twice, once neutral and once as a colour such as 40000, 24000, 5714
        // for v = 40000.
        for (const Image& src : {kit::constant(W, H, v, v, v), kit::constant(W, H, v, (v * 3) / 5, v / 7)}) {
            for (float s : {0.5f, 1.0f})
                EXPECT_EQ(kit::run(dn::kSharpen, src, W, H, dn::operatorRecord(s)), kit::rt(src))
                    << "sharpen " << v << " at " << s;
            for (float S : {0.0f, 0.1f, 1.0f})
                EXPECT_TRUE(within1(kit::run(dn::kAverage, src, W, H, dn::operatorRecord(S)), src))
                    << "average " << v << " at " << S;
            for (float A : {0.5f, 1.0f})
                EXPECT_TRUE(within1(kit::run(dn::kSubAverage, src, W, H, dn::subRecord(A, A * 0.6f)), src))
                    << "sub-step average " << v << " at " << A;
        }
    }
}

TEST_F(DenoiseKernels, SubSharpenDarkensAFlatWindowByItsEpsilonOnly)
{
    // A flat window gives gain (1 - s) + s Cn / (Cn + 0.001).
    constexpr int W = 6, H = 5;
    MP_Params p = dn::subRecord(1.0f, 0.7f);
    p.lumr = 0.25f, p.lumg = 0.5f, p.lumb = 0.25f;
    for (int v : {100, 5000, 65535}) {
        const Image out = kit::run(dn::kSubSharpen, kit::constant(W, H, v, v, v), W, H, p);
        // Cn is the grey in unit range. For v = 100 it is about 0.0015, so the 0.001 term cuts the
        // gain hard; at 65535 the term barely matters.
        const float Cn = float(v) * 1.5259022e-5f;
        const float lo = float(int64_t(16384) * v) * 4.656684e-10f;
        // The denominator is kept as (lo + 0.5 - lo), which in float need not equal exactly 0.5.
        const float gain = (Cn - lo) / ((lo + 0.5f - lo) * (Cn + 0.001f));
        // The expected value truncates through int, as the kernel's conversion does.
        EXPECT_EQ(out[0], int(float(v) * gain)) << v;
        EXPECT_LT(out[0], v);
    }
}

TEST_F(DenoiseKernels, RampsStayWithinOneAwayFromTheBorder)
{
    constexpr int W = 40, H = 30;
    // Horizontal, vertical and diagonal ramps. The border row and column on each side are excluded
    // from the check below.
    const Image ramps[] = {kit::rampX(W, H), kit::rampY(W, H), kit::rampDiagonal(W, H)};
    for (const Image& src : ramps) {
        std::vector<std::pair<std::string, Image>> outs;
        for (float S : {0.0f, 0.1f, 0.5f, 1.0f})
            outs.emplace_back("average " + std::to_string(S), kit::run(dn::kAverage, src, W, H, dn::operatorRecord(S)));
        outs.emplace_back("sub-step average", kit::run(dn::kSubAverage, src, W, H, dn::subRecord(1.0f, 1.0f)));
        for (const auto& [what, out] : outs)
            for (int y = 1; y < H - 1; ++y)
                for (int x = 1; x < W - 1; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_LE(std::abs(kit::at(out, W, x, y)[c] - kit::at(src, W, x, y)[c]), 1)
                            << what << " at " << x << "," << y;
    }
}

TEST_F(DenoiseKernels, AllFourMatchTheirScalarReferencesBitForBit)
{
    struct Size
    {
        int w, h;
    };
    // The thin and single-pixel sizes make every window reach past the border on several sides.
    const Size sizes[] = {{37, 23}, {1, 9}, {9, 1}, {1, 1}, {2, 5}};
    struct Setting
    {
        const char* what;
        const char* name;
        MP_Params p;
        // Tells the reference whether to apply the area mask the record carries.
        bool masks;
    };
    auto withCurve = [](MP_Params p) {
        dn::wavySpline(p, 1);
        return p;
    };
    // A record that claims area masks while its slots are empty.
    auto staleCount = [](MP_Params p) {
        // Claims five geometries while every mask slot stays empty. The kernel must still take the
        // plain path.
        p.geometry_needed = 5;
        return p;
    };
    auto withMask = [](MP_Params p, int slot) {
        dn::leftHalfMask(p, slot);
        return p;
    };
    const Setting settings[] = {
        {"plain", dn::kAverage, withCurve(dn::operatorRecord(0.3f)), false},
        {"mode 12", dn::kAverage, withCurve(dn::operatorRecord(0.3f, 1.0f, 12.0f, 100.0f)), false},
        {"mode 12 at 60 %", dn::kAverage, withCurve(dn::operatorRecord(0.3f, 1.0f, 12.0f, 60.0f)), false},
        {"left half", dn::kAverage, withMask(withCurve(dn::operatorRecord(0.7f)), 3), true},
        {"mode 0.9 (plain)", dn::kAverage, withCurve(dn::operatorRecord(0.3f, 1.0f, 0.9f, 100.0f)), false},
        {"opacity 99.99 (blending)", dn::kAverage, withCurve(dn::operatorRecord(0.3f, 1.0f, 0.0f, 99.99f)), false},
        {"stale mask count (plain)", dn::kAverage, staleCount(withCurve(dn::operatorRecord(0.3f))), false},
        {"plain", dn::kSharpen, withCurve(dn::operatorRecord(0.9f)), false},
        {"mode 12", dn::kSharpen, withCurve(dn::operatorRecord(0.9f, 1.0f, 12.0f, 100.0f)), false},
        {"mode 12 at 60 %", dn::kSharpen, withCurve(dn::operatorRecord(0.9f, 1.0f, 12.0f, 60.0f)), false},
        {"left half", dn::kSharpen, withMask(withCurve(dn::operatorRecord(0.6f)), 3), true},
        {"opacity 99.99 (blending)", dn::kSharpen, withCurve(dn::operatorRecord(0.9f, 1.0f, 0.0f, 99.99f)), false},
        {"stale mask count (plain)", dn::kSubSharpen, staleCount(dn::subRecord(0.8f, 0.6f)), false},
        {"plain", dn::kSubAverage, dn::subRecord(0.8f, 0.6f), false},
        {"full", dn::kSubAverage, dn::subRecord(1.0f, 1.0f), false},
        {"left half", dn::kSubAverage, withMask(dn::subRecord(0.8f, 0.6f), 2), true},
        {"plain", dn::kSubSharpen, dn::subRecord(0.8f, 0.6f), false},
        {"left half", dn::kSubSharpen, withMask(dn::subRecord(0.8f, 0.6f), 2), true},
    };
    // The seed grows for each case, so no two cases share an image.
    uint32_t seed = 10;
    for (int panorama : {0, 1})
        for (const Size& s : sizes)
            for (const Setting& st : settings) {
                // Set for each case because the kernel and the reference both read the global
                // mode.
                MP_UI_SetPanoramaMode(panorama);
                const Image src = kit::random(s.w, s.h, ++seed);
                const Image out = kit::run(st.name, src, s.w, s.h, st.p);
                const Image expected = dn::reference(st.name, src, s.w, s.h, st.p, panorama != 0, st.masks);
                EXPECT_EQ(out, expected) << st.name << " " << st.what << " " << s.w << "x" << s.h << " panorama "
                                         << panorama << " max diff " << kit::maxDiff(out, expected);
            }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(DenoiseKernels, PixelsOutsideTheAreaMaskAreTheSourceBitForBit)
{
    constexpr int W = 40, H = 12;
    const Image src = kit::random(W, H, 21);
    for (const char* name : {dn::kAverage, dn::kSharpen, dn::kSubAverage, dn::kSubSharpen}) {
        const bool op = std::string(name) == dn::kAverage || std::string(name) == dn::kSharpen;
        MP_Params p = op ? dn::operatorRecord(1.0f) : dn::subRecord(1.0f, 1.0f);
        // Masks the left half: operator records use slot 3 and sub-steps use slot 2.
        dn::leftHalfMask(p, op ? 3 : 2);
        const Image out = kit::run(name, src, W, H, p);
        int changedLeft = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool same = std::equal(kit::at(out, W, x, y), kit::at(out, W, x, y) + 3, kit::at(src, W, x, y));
                // The right half must be the source bit for bit. Pixels changed on the left must
                // number over W x H / 4 = 120 of the 240 pixels there.
                if (x >= W / 2)
                    ASSERT_TRUE(same) << name << " at " << x << "," << y;
                else
                    changedLeft += !same;
            }
        EXPECT_GT(changedLeft, W * H / 4) << name;
    }
}

TEST_F(DenoiseKernels, TheNeighbourCountOfTheSubStepFollowsTheBorder)
{
    // P = A = 1 on a flat image with one bright column at the left border:
    // n = 6 there (no column beyond the border), and on the first row in
    // panorama mode (no row above).
    constexpr int W = 5, H = 4;
    const Image src = kit::make(W, H, [](int x, int, int) { return x == 0 ? 30000 : 6000; });
    const MP_Params p = dn::subRecord(1.0f, 1.0f);
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        const Image out = kit::run(dn::kSubAverage, src, W, H, p);
        // The kernel must match the sub-step reference in both border modes.
        EXPECT_EQ(out, ref::subDeNoiseAverage(src, W, H, p, panorama != 0, false));
    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(DenoiseKernels, AverageDenoiseHalvesTheNoiseOfAFlatGrey)
{
    constexpr int W = 64, H = 64;
    // Gaussian noise of sigma 800 on a grey of 30000, seed 77.
    const Image src = kit::noise(W, H, 77, 30000, 800.0);
    const Image out = kit::run(dn::kAverage, src, W, H, dn::operatorRecord(1.0f));
    for (int c = 0; c < 3; ++c)
        EXPECT_LT(deviation(out, W, H, c), 0.5 * deviation(src, W, H, c)) << c;
}

TEST_F(DenoiseKernels, SharpenSteepensABlurredStepAndKeepsChannelRatios)
{
    constexpr int W = 64, H = 6;
    // A grey step from 10000 to 40000 over eight columns, in the colour 1 : 0.8 : 0.6.
    auto grey = [](int x) { return x < 28 ? 10000 : (x >= 36 ? 40000 : 10000 + (x - 28) * 30000 / 8); };
    // Channel c is scaled by (10 - 2c) / 10, that is 1, 0.8 and 0.6.
    const Image src = kit::make(W, H, [&](int x, int, int c) { return grey(x) * (10 - 2 * c) / 10; });
    const Image out = kit::run(dn::kSharpen, src, W, H, dn::operatorRecord(1.0f));
    auto steepest = [&](const Image& img) {
        int m = 0;
        for (int x = 0; x + 1 < W; ++x)
            m = std::max(m, std::abs(kit::at(img, W, x + 1, 2)[1] - kit::at(img, W, x, 2)[1]));
        return m;
    };
    EXPECT_GT(steepest(out), steepest(src));
    EXPECT_NE(out, kit::rt(src));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t* a = kit::at(src, W, x, y);
            const uint16_t* b = kit::at(out, W, x, y);
            // Pixels clipped at 0 or 65535 lose the ratio, so they are skipped.
            if (b[0] == 65535 || b[0] == 0)
                continue;
            const double gain = double(b[0]) / double(a[0]);
            for (int c = 1; c < 3; ++c)
                EXPECT_LE(std::abs(double(b[c]) - double(a[c]) * gain), 1.0 + double(a[c]) / double(a[0]))
                    << x << "," << y << " channel " << c;
        }
}

TEST_F(DenoiseKernels, SharpenFadeReachesOneAtARangeOf3277)
{
    // A 3 x 3 image whose plane is the red channel: the centre's luminance is
    // the window maximum `range`, one corner is 0, green stays 30000 so that
    // the gain shows without clipping.
    auto centreOut = [](int range) {
        Image src = kit::constant(3, 3, range, 30000, 20000);
        // Corner 0 makes the window minimum 0, so the centre's red value equals the whole window
        // range.
        src[0] = 0;
        MP_Params p = dn::operatorRecord(1.0f);
        p.lumr = 1.0f, p.lumg = 0.0f, p.lumb = 0.0f;
        // Sample 4 x 3 + 1 is green of the centre pixel of the 3 x 3 image.
        return int(kit::run(dn::kSharpen, src, 3, 3, p)[4 * 3 + 1]);
    };
    auto expected = [](int range, float R) {
        // t is the full gain at this range. R, the fade, scales how much of it applies: 1 at 3277
        // and beyond, and 3276 x 0.00030518044 just under 1 at 3276.
        const float t = float(range) / ((float(range) * (1.0f / 65535.0f)) * float((range >> 1) + 32768));
        const float g = (1.0f - 1.0f) + 1.0f * ((1.0f - R) + R * t);
        return int(g * (30000.0f * (1.0f / 65535.0f)) * 65535.0f);
    };
    EXPECT_EQ(centreOut(3277), expected(3277, 1.0f));
    EXPECT_EQ(centreOut(4000), expected(4000, 1.0f));
    const float under = 3276.0f * 0.00030518044f;
    EXPECT_LT(under, 1.0f);
    EXPECT_EQ(centreOut(3276), expected(3276, under));
    EXPECT_LT(centreOut(3276), expected(3276, 1.0f));
}

TEST_F(DenoiseKernels, SameBytesForEveryThreadCountBandCountAndBuffer)
{
    constexpr int W = 53, H = 211;
    const Image src = kit::random(W, H, 31);
    const auto plain = [](const char* name) {
        return [name] {
            return std::string(name) == dn::kAverage || std::string(name) == dn::kSharpen ? dn::operatorRecord(0.6f)
                                                                                           : dn::subRecord(0.9f, 0.8f);
        };
    };
    const auto blended = [](const char* name) {
        return [name] {
            const bool op = std::string(name) == dn::kAverage || std::string(name) == dn::kSharpen;
            // Blend mode 12 at 70 % for the operators, with two mask sets in the kernel's mask
            // slot.
            MP_Params p = op ? dn::operatorRecord(0.6f, 1.0f, 12.0f, 70.0f) : dn::subRecord(0.9f, 0.8f);
            setMaskSet(p, op ? 3 : 2, 0, 1, 0.3f, 0.4f, 0.3f, 0.7f, 0.9f, 0.4f, 0.6f);
            setMaskSet(p, op ? 3 : 2, 1, 2, 0.1f, 0.1f, 0.5f, 0.2f, 0.5f, 0.45f, 0.6f);
            return p;
        };
    };
    for (const char* name : {dn::kAverage, dn::kSharpen, dn::kSubAverage, dn::kSubSharpen}) {
        // Both plain and blended records must give the same bytes across every thread count, band
        // count and buffer.
        EXPECT_TRUE(kit::sameForEveryRun(name, src, W, H, plain(name)));
        EXPECT_TRUE(kit::sameForEveryRun(name, src, W, H, blended(name)));
    }
}

TEST_F(DenoiseKernels, SubStepsAboveOneStayInTheChannelRange)
{
    // The last detail iterations of a tone-mapping 3D value of 20 pass 1 / 0.7.
    constexpr int W = 32, H = 24;
    // Isolated dark dots on bright red on the left, bright red dots on black
    // on the right.
    const Image src = kit::make(W, H, [](int x, int y, int c) {
        const bool dot = x % 4 == 1 && y % 4 == 1;
        const bool left = x < W / 2;
        // Pixels on the left that are not dots, and dots on the right, are bright red (65000,
        // 20000, 20000). All other pixels are near black.
        return (left != dot) ? (c == 0 ? 65000 : 20000) : 300 + c * 200;
    });
    // k is about 1.4286, above 1, which is what pushes the raw formulas out of range.
    const float k = 1.0f / 0.7f;
    const MP_Params p = dn::subRecord(1.0f, k);
    bool averageBelow = false, averageAbove = false, sharpenAbove = false;
    const ref::Geometry g{W, H, false};
    const std::vector<int> l = ref::plane(src, W, H, p);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float v[3];
            ref::subDeNoiseAverageRaw(src, W, H, p, false, x, y, v);
            for (int c = 0; c < 3; ++c) {
                averageBelow |= v[c] < 0.0f;
                averageAbove |= v[c] > 65535.0f;
                sharpenAbove |= ref::subSharpenRaw(src, l, g, p, x, y, c) > 65535.0f;
            }
        }
    // A precondition check: the raw formulas must go below 0 and above 65535 somewhere, or the
    // clamping checks below would prove nothing.
    EXPECT_TRUE(averageBelow && averageAbove && sharpenAbove) << "the case reaches beyond the channel range";
    const Image average = kit::run(dn::kSubAverage, src, W, H, p);
    const Image sharpen = kit::run(dn::kSubSharpen, src, W, H, p);
    // Kernels and references must agree bit for bit before each out-of-range pixel is checked on
    // its own.
    EXPECT_EQ(average, ref::subDeNoiseAverage(src, W, H, p, false, false));
    EXPECT_EQ(sharpen, ref::subSharpen(src, W, H, p, false, false));
    // Where the formula goes below 0 the pixel is black, not the low 16 bits
    // of a negative number (which would turn it white); above 65535 it is white.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float v[3];
            ref::subDeNoiseAverageRaw(src, W, H, p, false, x, y, v);
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * W + x) * 3 + c;
                const float s = ref::subSharpenRaw(src, l, g, p, x, y, c);
                if (v[c] < 0.0f || v[c] > 65535.0f) {
                    EXPECT_EQ(average[i], v[c] < 0.0f ? 0 : 65535) << x << "," << y;
                }
                if (s < 0.0f || s > 65535.0f) {
                    EXPECT_EQ(sharpen[i], s < 0.0f ? 0 : 65535) << x << "," << y;
                }
            }
        }
}

TEST_F(DenoiseKernels, SharpenWritesBlackWhereTheCentreLuminanceIsZero)
{
    constexpr int W = 5, H = 5;
    Image src = kit::constant(W, H, 20000, 30000, 10000);
    uint16_t* centre = &src[(2 * W + 2) * 3];
    // The centre has red and green 0 and blue 1: its plane value is 0 while its window is not
    // flat.
    centre[0] = 0, centre[1] = 0, centre[2] = 1; // plane value 0, window not flat
    // Modes 0, 12 and 3 must all match the reference, but only mode 0 is checked to write blue 0
    // at the centre.
    for (float mode : {0.0f, 12.0f, 3.0f}) {
        const MP_Params p = dn::operatorRecord(0.7f, 1.0f, mode);
        const Image out = kit::run(dn::kSharpen, src, W, H, p);
        EXPECT_EQ(out, ref::sharpen(src, W, H, p, false, false)) << mode;
        if (mode == 0.0f) {
            EXPECT_EQ(out[(2 * W + 2) * 3 + 2], 0);
        }
    }
    // Outside the area mask the pixel is the source.
    MP_Params p = dn::operatorRecord(0.7f);
    // A small mask region that leaves the centre outside. There the pixel must come back as the
    // source.
    setMaskSet(p, 3, 0, 1, 0.05f, 0.05f, 1.0f, 1.0f, 1.0f, 0.05f, 0.05f);
    const Image out = kit::run(dn::kSharpen, src, W, H, p);
    EXPECT_TRUE(std::equal(centre, centre + 3, &out[(2 * W + 2) * 3]));
}

TEST_F(DenoiseKernels, VectorAndScalarLanesGiveTheSameImage)
{
    // Widths around the group of eight and the column chunks, flat and
    // luminance-0 pixels among random ones, both border modes.
    for (const char* name : {dn::kSharpen, dn::kAverage})
        for (int panorama : {0, 1})
            for (int w : {7, 8, 9, 17, 520, 1030, 2100}) {
                constexpr int H = 5;
                MP_UI_SetPanoramaMode(panorama);
                Image src = kit::random(w, H, uint32_t(w + panorama));
                // Every fifth pixel of row 2 gets luminance 0 with non-zero blue.
                for (int x = 0; x < w; x += 5) {
                    uint16_t* p = &src[(size_t(2) * w + x) * 3];
                    p[0] = p[1] = 0, p[2] = 1; // luminance 0, blue not 0
                }
                // The left half of row 0 is set flat to 20000, so flat windows occur.
                for (int x = 0; x < w / 2; ++x)
                    std::fill_n(&src[x * 3], 3, uint16_t(20000));
                MP_Params p = dn::operatorRecord(0.8f);
                dn::wavySpline(p, 1);
                // The scalar lanes run first, then the vector lanes. Both must match each other
                // and the reference.
                MP_DNSetVectorLanes(false);
                const Image scalar = kit::run(name, src, w, H, p);
                MP_DNSetVectorLanes(true);
                const Image vector = kit::run(name, src, w, H, p);
                EXPECT_EQ(scalar, vector) << name << " " << w << " panorama " << panorama << " max diff "
                                          << kit::maxDiff(scalar, vector);
                EXPECT_EQ(vector, dn::reference(name, src, w, H, p, panorama != 0, false)) << name << " " << w;
            }
    MP_UI_SetPanoramaMode(0);
}

} // namespace denoise_kernels_test
