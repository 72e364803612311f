// Colour-cloud removal, banding removal and colour denoise: window sizes,
// neutral settings, invariants, scalar references of the window and the
// per-pixel steps, what each does to an image, panorama, progress,
// independence of threads, bands and buffers, and failures.
#include "DenoiseTestSupport.h"
#include "WindowReference.h"

#include <numeric>

namespace {
using kit::Image;

constexpr const char* kClouds = "MP_calcPixelColorClouds";
constexpr const char* kBanding = "MP_calcPixelDeNoiseBanding";
constexpr const char* kColour = "MP_calcPixelDeNoiseColor";

// Any name other than colour clouds or banding maps to the colour-denoise reference.
winref::Kind winKind(const std::string& name)
{
    if (name == kClouds)
        return winref::Kind::Clouds;
    return name == kBanding ? winref::Kind::Banding : winref::Kind::Colour;
}

// The operator's record with the footprint the kernel runner fills: radius,
// strength, spline, layer; the loop-step settings (by default loop step 1
// for every window up to 1000 pixels).
MP_Params winRecord(const std::string& name, float radius, float strength, float curve = 1.0f, float mode = 0.0f,
                    float opacity = 100.0f, int loopstep = 1, float multiplier = 1000.0f)
{
    MP_Params p = dn::baseRecord();
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    p.loopstep = loopstep;
    p.cpu_loopstep_mulitplier = multiplier;
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    dn::flatSpline(p, 2, curve);
    p.p[3][0] = mode;
    p.p[3][1] = opacity;
    // The span is the kernel width passed on, floored to at least 1 so a zero radius still gives a
    // window of 1. Colour clouds at radius 0.02 give 0.02 * 500 = 10; colour denoise at radius 0.3
    // gives 0.3 * 50 / 3 = 5.
    const float span = name == kColour ? radius * 50.0f / 3.0f : radius * 500.0f;
    MP_calcKernelWidths(std::max(1, int(span)), &p);
    return p;
}

// Luminance weights .25, .5, .25: the plane and the float luminance agree.
void winEvenWeights(MP_Params& p)
{
    // These weights sum to exactly 1, so in the 14-bit plane they become 4096 + 8192 + 4096 =
    // 16384 and a grey pixel maps to its own value.
    p.lumr = 0.25f;
    p.lumg = 0.5f;
    p.lumb = 0.25f;
}

bool winAll(const Image& img, uint16_t v)
{
    return std::all_of(img.begin(), img.end(), [v](uint16_t s) { return s == v; });
}

int winPlane(const uint16_t* p, const MP_Params& r)
{
    // Fixed-point luminance: each weight is scaled to 14 bits and truncated, and the weighted sum
    // is shifted back. With even weights, (32500, 28750, 30000) gives (4096*32500 + 8192*28750 +
    // 4096*30000) >> 14 = 30000.
    return (int(r.lumr * 16384.0f) * p[0] + int(r.lumg * 16384.0f) * p[1] + int(r.lumb * 16384.0f) * p[2]) >> 14;
}

const char* const kAllWindow[] = {kClouds, kBanding, kColour};

} // namespace

using DenoiseWindow = EngineTest;

TEST(DenoiseWindowSizes, KernelSizeLoopStepAndRadialScale)
{
    MP_Params p = winRecord(kClouds, 0.0f, 0.5f);
    EXPECT_EQ(MP_colorCloudSizes(&p).size, 1);
    // Radius 0.5 gives a span of 250 and so g0 = 250. The multiplier of 11.375 then yields loop
    // step 23 and a size of 230, the values checked below.
    p = winRecord(kClouds, 0.5f, 0.5f, 1.0f, 0.0f, 100.0f, 1, 11.375f);
    const MP_WindowSizes s = MP_colorCloudSizes(&p);
    EXPECT_EQ(s.g0, 250);
    EXPECT_EQ(s.step, 23);
    EXPECT_EQ(s.size, 230);
    EXPECT_FLOAT_EQ(s.radialScale, 65535.0f / (2.0f * 230.0f * 230.0f));
    // Colour denoise: f0 0..3 gives 1 (step 1), 4..7 gives 4, 8..11 gives 8 (step 4).
    struct Case
    {
        int f0, f, step;
    };
    for (const Case c : {Case{0, 1, 1}, Case{3, 1, 1}, Case{4, 4, 4}, Case{7, 4, 4}, Case{8, 8, 4}, Case{11, 8, 4}}) {
        // The radius is chosen so that the span is f0 + 0.5, which truncates to f0. For example,
        // f0 = 4 gives radius 0.27 and span 4.5, so g0 = 4.
        MP_Params q = winRecord(kColour, (float(c.f0) + 0.5f) * 3.0f / 50.0f, 1.0f);
        const MP_WindowSizes cs = MP_deNoiseColorSizes(&q);
        EXPECT_EQ(cs.g0, c.f0);
        EXPECT_EQ(cs.size, c.f) << c.f0;
        EXPECT_EQ(cs.step, c.step) << c.f0;
    }
    // Radius 1 gives a span of 16.67, so g0 = 16. A unit multiplier of 0.5 halves the size to 8.
    MP_Params half = winRecord(kColour, 1.0f, 1.0f);
    half.unit_kernel_multiplier = 0.5f;
    EXPECT_EQ(MP_deNoiseColorSizes(&half).size, 8);
    half.unit_kernel_multiplier = 1.0f;
    EXPECT_EQ(MP_deNoiseColorSizes(&half).size, 16);
    // Sizes beyond the radial table are capped; a cleared loop step counts as 1.
    MP_Params big = winRecord(kClouds, 1.0f, 0.5f);
    big.unit_kernel_multiplier = 40.0f;
    big.loopstep = 0;
    // The radial table caps the size at 500, and the loop step of 0 is accepted without error.
    EXPECT_EQ(MP_colorCloudSizes(&big).size, 500);
}

TEST_F(DenoiseWindow, NeutralSettingsKeepTheSource)
{
    constexpr int W = 30, H = 22;
    const Image src = kit::random(W, H, 3, 0, 65535);
    for (const char* name : kAllWindow) {
        SCOPED_TRACE(name);
        // A spline flattened to 0 must return the source byte for byte.
        EXPECT_EQ(kit::run(name, src, W, H, winRecord(name, 0.02f, 0.7f, 0.0f)), src);
        MP_Params p = winRecord(name, 0.02f, 0.7f);
        dn::leftHalfMask(p, 4);
        const Image masked = kit::run(name, src, W, H, p);
        // The check starts two columns right of the middle, leaving room at the edge of the
        // left-half mask.
        for (int y = 0; y < H; ++y)
            for (int x = W / 2 + 2; x < W; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(kit::at(masked, W, x, y)[c], kit::at(src, W, x, y)[c]) << x << "," << y;
        // Proves that the left half did change, so the check above cannot pass on a no-op.
        EXPECT_NE(masked, src);
    }
    // Colour denoise at zero strength also leaves the source unchanged.
    EXPECT_EQ(kit::run(kColour, src, W, H, winRecord(kColour, 0.5f, 0.0f)), src);
}

TEST_F(DenoiseWindow, ConstantImagesAndRampsStayWithinOne)
{
    constexpr int W = 48, H = 40;
    for (const char* name : {kClouds, kBanding}) {
        SCOPED_TRACE(name);
        MP_Params p = winRecord(name, 0.01f, 1.0f); // g = 5 at loop step 1
        // Even weights make the plane luminance agree with the float luminance, which keeps a flat
        // image within 1.
        winEvenWeights(p);
        const Image flat = kit::constant(W, H, 4000, 30000, 52000);
        EXPECT_LE(kit::maxDiff(kit::run(name, flat, W, H, p), flat), 1);
        for (const Image& ramp : {kit::rampX(W, H, 3000, 250), kit::rampY(W, H, 3000, 250),
                                  kit::rampDiagonal(W, H, 3000, 150)}) {
            const Image out = kit::run(name, ramp, W, H, p);
            int worst = 0;
            // An 8-pixel border is skipped, because windows there are cut off by the image edge
            // and a ramp need not stay within 1.
            for (int y = 8; y < H - 8; ++y)
                for (int x = 8; x < W - 8; ++x)
                    for (int c = 0; c < 3; ++c)
                        worst = std::max(worst, std::abs(int(kit::at(out, W, x, y)[c]) - int(kit::at(ramp, W, x, y)[c])));
            EXPECT_LE(worst, 1);
        }
    }
}

TEST_F(DenoiseWindow, WindowAndPixelStepsAsTheReference)
{
    constexpr int W = 40, H = 30;
    const Image src = kit::noise(W, H, 5, 30000, 3000.0);
    for (const char* name : kAllWindow)
        for (int loopstep : {1, 2})
            for (bool panorama : {false, true})
                for (int variant = 0; variant < 3; ++variant) {
                    SCOPED_TRACE(std::string(name) + " step " + std::to_string(loopstep) + (panorama ? " panorama" : "") +
                                 " variant " + std::to_string(variant));
                    // Panorama mode is global engine state; it is reset after the loops so later
                    // tests run without it.
                    MP_UI_SetPanoramaMode(panorama ? 1 : 0);
                    // Colour clouds and banding: g0 = 10; colour denoise: f = 4 (step 4).
                    const float radius = std::string(name) == kColour ? 0.3f : 0.02f;
                    // Variant 0 is the plain operator, variant 1 adds layer mode 12 at opacity 60,
                    // and variant 2 also adds the left-half mask. The reference gets the same
                    // choices through its last two flags.
                    MP_Params p = winRecord(name, radius, 0.8f, 1.0f, variant == 1 ? 12.0f : 0.0f,
                                            variant == 1 ? 60.0f : 100.0f, loopstep, 100.0f);
                    dn::wavySpline(p, 2);
                    if (variant == 2)
                        dn::leftHalfMask(p, 4);
                    const Image out = kit::run(name, src, W, H, p);
                    EXPECT_LE(kit::maxDiff(out, winref::run(winKind(name), src, W, H, p, panorama, variant > 0, variant == 2)), 1);
                    EXPECT_NE(out, src);
                }
    MP_UI_SetPanoramaMode(0);
    // Colour denoise on an image narrower than the band count.
    kit::restartEngine(8, 2);
    const Image narrow = kit::noise(3, 30, 6, 30000, 3000.0);
    const MP_Params p = winRecord(kColour, 0.3f, 1.0f);
    EXPECT_LE(kit::maxDiff(kit::run(kColour, narrow, 3, 30, p), winref::run(winref::Kind::Colour, narrow, 3, 30, p, false, false, false)), 1);
    // Restores the engine so the remaining checks run with the usual setup.
    kit::restartEngine(8);
    // g = 1 at loop step 3: the first row's and the first column's windows are empty.
    MP_Params empty = winRecord(kClouds, 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, 3);
    const Image out = kit::run(kClouds, src, W, H, empty);
    for (int x = 0; x < W; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(kit::at(out, W, x, 0)[c], kit::at(src, W, x, 0)[c]);
    for (int y = 0; y < H; ++y)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(kit::at(out, W, 0, y)[c], kit::at(src, W, 0, y)[c]);
    // Apart from the untouched first row and first column, the result still matches the reference.
    EXPECT_LE(kit::maxDiff(out, winref::run(winref::Kind::Clouds, src, W, H, empty, false, false, false)), 1);
}

TEST_F(DenoiseWindow, ColourCloudsSmoothChromaAndKeepLuminance)
{
    constexpr int W = 60, H = 50;
    std::mt19937 rng(7);
    std::normal_distribution<double> n(0.0, 2500.0);
    MP_Params p = winRecord(kClouds, 0.02f, 1.0f);
    winEvenWeights(p);
    // Constant plane luminance 30000: red moves, green makes up for it.
    Image noisy(size_t(W) * H * 3);
    for (size_t i = 0; i < noisy.size(); i += 3) {
        noisy[i] = uint16_t(30000 + int(std::lround(n(rng))));
        noisy[i + 2] = 30000;
        // Green is solved from 0.25R + 0.5G + 0.25B = 30000, so only chroma varies. For example, R
        // = 32500 and B = 30000 give G = 28750.
        noisy[i + 1] = uint16_t((4 * 30000 - int(noisy[i]) - int(noisy[i + 2])) / 2);
    }
    const Image out = kit::run(kClouds, noisy, W, H, p);
    // The mean of |R - G| over all pixels, used as a measure of how much chroma noise is left.
    auto spread = [&](const Image& img) {
        double s = 0;
        for (size_t i = 0; i < img.size(); i += 3)
            s += std::abs(double(img[i]) - double(img[i + 1]));
        return s / double(img.size() / 3);
    };
    EXPECT_LT(spread(out), 0.5 * spread(noisy));
    for (size_t i = 0; i < out.size(); i += 3)
        ASSERT_NEAR(winPlane(&out[i], p), winPlane(&noisy[i], p), 0.01 * winPlane(&noisy[i], p));
    // Pixels whose window differs from them by a mean luminance difference
    // above 2048 (single dots on a plain ground) keep their colours (P = 1).
    const Image dots = kit::make(W, H, [](int x, int y, int c) {
        // Bright dots sit where x and y are both 6 modulo 12; every other pixel is darker ground.
        return (x % 12 == 6 && y % 12 == 6) ? 50000 + c * 500 : 15000 - c * 700;
    });
    const Image kept = kit::run(kClouds, dots, W, H, p);
    int checked = 0;
    for (int y = 6; y < H; y += 12)
        for (int x = 6; x < W; x += 12, ++checked)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(kit::at(kept, W, x, y)[c], kit::at(dots, W, x, y)[c], 1) << x << "," << y;
    // Guards against the loops above checking no dot at all.
    EXPECT_GT(checked, 0);
}

TEST_F(DenoiseWindow, BandingFlattensAStaircase)
{
    constexpr int W = 256, H = 24;
    // A staircase in which each 32-column band is 64 levels above the one before.
    const Image stairs = kit::make(W, H, [](int x, int, int) { return 20000 + (x / 32) * 64; });
    MP_Params p = winRecord(kBanding, 1.0f, 0.5f);
    p.previewscalingfactor = 0.05f; // g0 = 25
    // The widths are computed again, because winRecord computed them with a preview scaling of 1.
    MP_calcKernelWidths(25, &p);
    const Image out = kit::run(kBanding, stairs, W, H, p);
    int worst = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 1; x < W; ++x)
            worst = std::max(worst, std::abs(int(kit::at(out, W, x, y)[1]) - int(kit::at(out, W, x - 1, y)[1])));
    // Neighbouring columns may differ by at most 16, a quarter of the 64-level step in the input.
    EXPECT_LE(worst, 16);
}

TEST_F(DenoiseWindow, ColourDenoiseTurnsLuminanceZeroBlack)
{
    constexpr int W = 12, H = 10;
    Image src = kit::random(W, H, 8, 20000, 40000);
    for (int c = 0; c < 3; ++c)
        src[(size_t(4) * W + 5) * 3 + size_t(c)] = 0;
    const Image out = kit::run(kColour, src, W, H, winRecord(kColour, 0.3f, 1.0f));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(kit::at(out, W, 5, 4)[c], 0);
}

TEST_F(DenoiseWindow, PanoramaWrapsColumnsNeverRows)
{
    constexpr int W = 20, H = 12;
    Image src = kit::constant(W, H, 20000, 20000, 20000);
    for (int y = 0; y < H; ++y)
        src[(size_t(y) * W) * 3] = 40000; // a red column at x = 0
    MP_Params p = winRecord(kClouds, 0.05f, 1.0f); // g = 25, wider than the image
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = kit::run(kClouds, src, W, H, p);
    MP_UI_SetPanoramaMode(0);
    const Image clipped = kit::run(kClouds, src, W, H, p);
    // With wrapping, column 19 borders the red column at x = 0. It must come out redder than
    // green, and more so than when columns are clipped.
    EXPECT_GT(kit::at(wrapped, W, 19, 5)[0], kit::at(wrapped, W, 19, 5)[1]);
    EXPECT_GT(int(kit::at(wrapped, W, 19, 5)[0]) - int(kit::at(wrapped, W, 19, 5)[1]),
              int(kit::at(clipped, W, 19, 5)[0]) - int(kit::at(clipped, W, 19, 5)[1]));
    // Rows: a red row at the top tints the bottom row no more in panorama mode than without.
    Image rows = kit::constant(W, H, 20000, 20000, 20000);
    for (int x = 0; x < W; ++x)
        rows[size_t(x) * 3] = 40000;
    MP_UI_SetPanoramaMode(1);
    const Image r1 = kit::run(kClouds, rows, W, H, winRecord(kClouds, 0.008f, 1.0f)); // g = 4
    MP_UI_SetPanoramaMode(0);
    for (int x = 0; x < W; ++x)
        EXPECT_LE(std::abs(int(kit::at(r1, W, x, H - 1)[0]) - int(kit::at(r1, W, x, H - 1)[1])), 1) << x;
}

TEST_F(DenoiseWindow, ProgressAfterEveryRoundOrEveryFourth)
{
    kit::restartEngine(1);
    constexpr int W = 16, H = 385;
    const Image src = kit::random(W, H, 2, 10000, 50000);
    for (const char* name : kAllWindow) {
        kit::ProgressRecorder rec(5);
        const MP_Params p = winRecord(name, 0.01f, 0.5f);
        Image out(src.size());
        // The progress argument 5 matches the one given to the recorder; without progress the runs
        // below pass -1.
        EXPECT_EQ(MP_CalcKernelByName(name, W, H, src.data(), out.data(), 6, 6, &p, 5, 0.0f, 1.0f), MP_SUCCESS);
        // On this 385-row image, colour denoise reports progress twice and the other two operators
        // six times.
        EXPECT_EQ(rec.fractions.size(), std::string(name) == kColour ? 2u : 6u) << name;
        ASSERT_FALSE(rec.fractions.empty());
        if (std::string(name) != kColour) {
            // Only the window operators are required to finish their progress at exactly 1.
            EXPECT_FLOAT_EQ(rec.fractions.back(), 1.0f);
        }
    }
    kit::restartEngine(8);
}

TEST_F(DenoiseWindow, SameBytesForEveryThreadCountBandCountAndBuffer)
{
    constexpr int W = 33, H = 41;
    const Image src = kit::noise(W, H, 12, 25000, 3000.0);
    for (const char* name : kAllWindow)
        for (bool blend : {false, true})
            EXPECT_TRUE(kit::sameForEveryRun(name, src, W, H, [&] {
                // The factory builds a fresh record for each run that sameForEveryRun compares.
                MP_Params p = winRecord(name, std::string(name) == kColour ? 0.5f : 0.02f, 0.7f, 1.0f,
                                        blend ? 12.0f : 0.0f, blend ? 60.0f : 100.0f);
                if (blend)
                    dn::leftHalfMask(p, 4);
                return p;
            })) << name << (blend ? " blend" : "");
}

TEST_F(DenoiseWindow, MissingMemoryAndAbortLeaveTheDestination)
{
    {
        // Buffers above 32 MB come fresh from the system: the scratch buffer
        // of 105 MB, the plane of 35 MB.
        constexpr int W = 4600, H = 3800;
        // The scratch buffer is 4600 * 3800 * 3 * 2 = 104,880,000 bytes, and the plane is 4600 *
        // 3800 * 2 = 34,960,000 bytes. Both headrooms are too small for the scratch buffer.
        const Image src(size_t(W) * H * 3, 1000);
        for (const char* name : kAllWindow)
            for (size_t headroom : {size_t(8) << 20, size_t(48) << 20}) {
                const MP_Params p = winRecord(name, 0.002f, 0.5f);
                // Filled with 7 so that any write to the destination is detected.
                Image dst(src.size(), 7);
                bool limited = false;
                const int r = kit::withLimitedMemory(headroom, &limited, [&] {
                    return MP_CalcKernelByName(name, W, H, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
                });
                if (!limited)
                    GTEST_SKIP() << AddressSpaceLimit::skipReason();
                EXPECT_EQ(r, MP_OUTOFMEMORY) << name << " " << headroom;
                EXPECT_TRUE(winAll(dst, 7)) << name;
            }
    }
    constexpr int W = 30, H = 20;
    const Image src = kit::random(W, H, 4);
    for (const char* name : kAllWindow) {
        const MP_Params p = winRecord(name, 0.02f, 0.5f);
        Image dst(src.size(), 7);
        // The abort flag is set before the call and cleared right after it, so later runs are not
        // aborted.
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(name, W, H, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << name;
        EXPECT_TRUE(winAll(dst, 7)) << name;
    }
}
