// The non-local-means sharpen kernels on luminance and on the channels:
// neutral settings and invariants, the general steps as a scalar reference,
// sharpening that steepens edges, radii and rounds, independence of threads,
// bands and buffers, and failures.
#include "DenoiseTestSupport.h"
#include "NLMReference.h"

#include <numeric>

namespace {
using kit::Image;

constexpr const char* kShpLumHD = "MP_calcPixelHDLumSharpen";
constexpr const char* kShpLumUHD = "MP_calcPixelUHDLumSharpen";
constexpr const char* kShpLumU2HD = "MP_calcPixelU2HDLumSharpen";
constexpr const char* kShpChromaHD = "MP_calcPixelHDSharpen";
// The list holds three luminance kernels of different sizes and one channel kernel. Every
// kernel-wide loop below runs over all four.
const char* const kShpAll[] = {kShpLumHD, kShpLumUHD, kShpLumU2HD, kShpChromaHD};

// Only the channel kernel lacks "Lum" in its name.
bool shpIsLum(const std::string& name) { return name.find("Lum") != std::string::npos; }

// The operators' five slots: strength, quality, spline, layer, area masks.
MP_Params shpRecord(float s, float q, float curve = 1.0f, float mode = 0.0f, float opacity = 100.0f)
{
    // The reference reads previewscalingfactor in shpSetup too, so fixing it at 1 keeps both sides
    // on the same strength.
    MP_Params p = dn::baseRecord();
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = s;
    p.p[1][0] = q;
    dn::flatSpline(p, 2, curve);
    p.p[3][0] = mode;
    p.p[3][1] = opacity;
    return p;
}

// Only the UHD and U2HD luminance kernels change size; the channel kernel and the HD luminance
// kernel both map to HD.
MP_HDSize shpSize(const std::string& name)
{
    if (name == kShpLumUHD)
        return MP_HDSize::UHD;
    if (name == kShpLumU2HD)
        return MP_HDSize::U2HD;
    return MP_HDSize::HD;
}

// The patch radius K, search radius L and strength h are derived from the same radius and strength
// functions the kernels use, picked by luminance or channel.
nlmref::Setup shpSetup(const std::string& name, const MP_Params& p)
{
    const bool lum = shpIsLum(name);
    MP_HDRadii r = lum ? MP_HDLumRadii(shpSize(name), p.p[1][0]) : MP_HDChromaRadii(shpSize(name), p.p[1][0]);
    // The channel search radius is capped at 20, so L = 30 becomes 20.
    if (!lum)
        r.L = std::min(r.L, 20);
    const float h = lum ? MP_HDLumStrength(p.p[0][0], p.previewscalingfactor)
                        : MP_HDChromaStrength(p.p[0][0], p.previewscalingfactor);
    return {r.K, r.L, h, 3, 4, 2};
}

Image shpReference(const std::string& name, const Image& src, int w, int h, const MP_Params& p, bool blend)
{
    return nlmref::run(src, w, h, p, shpSetup(name, p), shpIsLum(name), blend, blend, true);
}

// Noise in which no two patches lie within 1/65535 of each other.
Image shpSparseNoise(int w, int h, uint32_t seed) { return kit::random(w, h, seed, 0, 65535); }

} // namespace

using SharpenNLM = EngineTest;

TEST_F(SharpenNLM, PixelsOutsideTheMasksAndNeutralSettingsKeepTheSource)
{
    constexpr int W = 40, H = 30;
    const Image src = shpSparseNoise(W, H, 5);
    // A sample passes if it equals the source or kit::rt of the source, and the first sample that
    // does neither is reported.
    const auto sourceOrRoundTrip = [&](const Image& out) {
        for (size_t i = 0; i < src.size(); ++i)
            if (!(out[i] == src[i] || out[i] == kit::rt(src[i])))
                return ::testing::AssertionFailure() << "sample " << i << ": " << out[i] << " from " << src[i];
        return ::testing::AssertionSuccess();
    };
    for (const char* name : kShpAll) {
        SCOPED_TRACE(name);
        // The spline at 0.
        EXPECT_TRUE(sourceOrRoundTrip(kit::run(name, src, W, H, shpRecord(0.8f, 0.3f, 0.0f))));
        // Strength 0 on noise: only the pixel itself is a candidate.
        EXPECT_TRUE(sourceOrRoundTrip(kit::run(name, src, W, H, shpRecord(0.0f, 0.3f, 1.0f))));
        // Left-half mask: the right half bit for bit.
        MP_Params p = shpRecord(0.8f, 0.3f);
        dn::leftHalfMask(p, 4);
        const Image masked = kit::run(name, src, W, H, p);
        // Starting at W/2 + 2 skips two columns beside the mask edge. The EXPECT_NE after the loop
        // shows that the masked left half did change.
        for (int y = 0; y < H; ++y)
            for (int x = W / 2 + 2; x < W; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(kit::at(masked, W, x, y)[c], kit::at(src, W, x, y)[c]) << x << "," << y;
        EXPECT_NE(masked, src);
        // A 1 x 1 image.
        const Image one = kit::constant(1, 1, 257, 40000, 65535);
        // A single pixel has no neighbours, so even full strength and quality must return it
        // exactly.
        EXPECT_EQ(kit::run(name, one, 1, 1, shpRecord(1.0f, 1.0f)), one);
    }
}

TEST_F(SharpenNLM, ConstantImagesAndRampsStayWithinOne)
{
    constexpr int W = 64, H = 60;
    for (const char* name : kShpAll) {
        SCOPED_TRACE(name);
        // Samples are interleaved, so i % 3 picks the channel's level.
        const int v[3] = {1234, 30001, 60000};
        const Image flat = kit::constant(W, H, v[0], v[1], v[2]);
        const Image out = kit::run(name, flat, W, H, shpRecord(1.0f, 0.5f));
        for (size_t i = 0; i < out.size(); ++i) {
            // A flat image may only lose up to one step below its round-trip value and never rise
            // above the source.
            ASSERT_LE(out[i], v[i % 3]) << i;
            ASSERT_GE(out[i], kit::rt(v[i % 3]) - 1) << i;
        }
    }
    // Ramps, farther than K + L from the borders: the estimate is the pixel.
    struct Case
    {
        const char* name;
        float q;
    };
    std::vector<Case> cases;
    for (int q = 0; q <= 9; ++q) {
        // Positions (q + 0.2) / 9 run from about 0.022 to about 1.022. The last lies past 1, which
        // the panorama test shows is treated as 1.
        cases.push_back({kShpLumHD, (float(q) + 0.2f) / 9.0f});
        cases.push_back({kShpChromaHD, (float(q) + 0.2f) / 9.0f});
    }
    cases.push_back({kShpLumUHD, 0.5f});
    cases.push_back({kShpLumU2HD, 0.195f});
    for (const Case& c : cases) {
        const MP_Params p = shpRecord(1.0f, c.q);
        const nlmref::Setup s = shpSetup(c.name, p);
        // A margin of K + L + 1 keeps every compared pixel's patch and search window off the
        // border. The image sizes leave a 6 by 5 interior.
        const int margin = s.K + s.L + 1;
        const int w = 2 * margin + 6, h = 2 * margin + 5;
        for (const Image& ramp : {kit::rampX(w, h, 3000, 250), kit::rampY(w, h, 3000, 250),
                                  kit::rampDiagonal(w, h, 3000, 150)})
            EXPECT_LE(nlmref::interiorDiff(kit::run(c.name, ramp, w, h, p), ramp, w, h, margin), 1)
                << c.name << " K " << s.K << " L " << s.L;
    }
}

TEST_F(SharpenNLM, GeneralStepsAsTheReference)
{
    struct Shape
    {
        int w, h;
    };
    // A one-pixel-wide column and a 4 by 4 image put almost every pixel on a border.
    const Shape small[] = {{24, 20}, {1, 9}, {4, 4}};
    for (const char* name : kShpAll) {
        SCOPED_TRACE(name);
        for (const Shape& sh : small)
            for (bool blend : {false, true}) {
                // The seed comes from the shape, so each shape gets its own noise.
                const Image src = kit::random(sh.w, sh.h, uint32_t(sh.w * 31 + sh.h), 0, 65535);
                MP_Params p = shpRecord(0.9f, name == kShpLumU2HD ? 0.1f : 1.0f, 1.0f, blend ? 12.0f : 0.0f,
                                        blend ? 60.0f : 100.0f);
                dn::wavySpline(p, 2);
                // The blend runs add soft light at 60 % and a left-half area mask to the curved
                // spline.
                if (blend)
                    dn::leftHalfMask(p, 4);
                const Image out = kit::run(name, src, sh.w, sh.h, p);
                EXPECT_LE(kit::maxDiff(out, shpReference(name, src, sh.w, sh.h, p, blend)), 1)
                    << sh.w << "x" << sh.h << (blend ? " blend" : "");
            }
    }
    // A larger image, mostly on the interior road: the sharpening multiplies
    // the estimate's float rounding by 2.2.
    constexpr int W = 96, H = 96;
    const Image noisy = kit::noise(W, H, 9, 30000, 2500.0);
    for (const char* name : kShpAll) {
        MP_Params p = shpRecord(0.6f, name == kShpLumU2HD ? 0.195f : 1.0f);
        dn::wavySpline(p, 2);
        const Image out = kit::run(name, noisy, W, H, p);
        // This comparison allows 2, not 1, per the note above.
        EXPECT_LE(kit::maxDiff(out, shpReference(name, noisy, W, H, p, false)), 2) << name;
        EXPECT_NE(out, noisy) << name;
    }
}

TEST_F(SharpenNLM, BlendModeSeesTheUnclampedValue)
{
    // Bright pixels among darker ones overshoot past white; soft light
    // (mode 12) at 30 % gives a lower value from the clamped one than from
    // the unclamped one, and the reference takes the unclamped one.
    constexpr int W = 24, H = 20;
    // Sources stay at or below 50000.
    const Image src = kit::random(W, H, 77, 0, 50000);
    const MP_Params p = shpRecord(1.0f, 1.0f, 1.0f, 12.0f, 30.0f);
    for (const char* name : kShpAll)
        EXPECT_LE(kit::maxDiff(kit::run(name, src, W, H, p), shpReference(name, src, W, H, p, true)), 1) << name;
}

TEST_F(SharpenNLM, BlurredStepGetsSteeper)
{
    constexpr int W = 60, H = 40, step = 30;
    // A soft step over six columns between `lo` and `hi`.
    const auto softStep = [&](int lo, int hi) {
        // Columns from step - 3 to step + 3 climb in six equal parts. For lo 10000 and hi 50000, x
        // = 28 gives d = 1 and the value 10000 + 40000 / 6, which is 16666.
        return kit::make(W, H, [=](int x, int, int) { return lo + std::clamp(x - (step - 3), 0, 6) * (hi - lo) / 6; });
    };
    const Image soft = softStep(10000, 50000);
    const Image out = kit::run(kShpLumHD, soft, W, H, shpRecord(1.0f, 0.223f));
    for (int y = 3; y < H - 3; ++y) {
        // Two columns below the middle must drop and two above must rise, which is what steeper
        // means here.
        EXPECT_LT(kit::at(out, W, step - 2, y)[1], kit::at(soft, W, step - 2, y)[1]) << y;
        EXPECT_GT(kit::at(out, W, step + 2, y)[1], kit::at(soft, W, step + 2, y)[1]) << y;
    }
    // From black to white: the overshoot is clamped, so the ends of the
    // step stay black and white.
    const Image full = softStep(0, 65535);
    for (const char* name : kShpAll) {
        const Image sharp = kit::run(name, full, W, H, shpRecord(1.0f, 0.223f));
        for (int y = 0; y < H; ++y)
            for (int c = 0; c < 3; ++c) {
                // Column step - 4 has d = 0 and is pure black. Column step + 4 has d = 7, clamped
                // to 6, and is pure white, so both ends must stay exact after the clamp.
                ASSERT_EQ(kit::at(sharp, W, step - 4, y)[c], 0) << name << " row " << y;
                ASSERT_EQ(kit::at(sharp, W, step + 4, y)[c], 65535) << name << " row " << y;
            }
    }
    // One estimate moves all three channels of a grey image alike.
    const Image grey = kit::make(W, H, [&](int x, int y, int) { return 20000 + ((x * 7 + y * 13) % 11) * 900; });
    for (const char* name : {kShpLumHD, kShpLumUHD, kShpLumU2HD}) {
        const Image g = kit::run(name, grey, W, H, shpRecord(1.0f, 0.5f));
        EXPECT_NE(g, grey) << name;
        // Every pixel's three samples must still be equal after sharpening.
        for (size_t i = 0; i < g.size(); i += 3)
            ASSERT_TRUE(g[i] == g[i + 1] && g[i] == g[i + 2]) << name << " pixel " << i / 3;
    }
}

TEST_F(SharpenNLM, ChromaSharpensEachChannelByItself)
{
    constexpr int W = 60, H = 40, step = 30;
    // Only channel 0 carries the soft step; channels 1 and 2 are constant at 30000 and 20000.
    const Image src = kit::make(W, H, [&](int x, int, int c) {
        if (c != 0)
            return c == 1 ? 30000 : 20000;
        const int d = std::clamp(x - (step - 3), 0, 6);
        return 15000 + d * 30000 / 6;
    });
    const Image out = kit::run(kShpChromaHD, src, W, H, shpRecord(1.0f, 0.223f));
    for (int y = 3; y < H - 3; ++y) {
        EXPECT_LT(kit::at(out, W, step - 2, y)[0], kit::at(src, W, step - 2, y)[0]) << y;
        EXPECT_GT(kit::at(out, W, step + 2, y)[0], kit::at(src, W, step + 2, y)[0]) << y;
    }
    for (size_t i = 0; i < out.size(); i += 3) {
        // The flat channels must stay within one of their level.
        ASSERT_LE(std::abs(int(out[i + 1]) - 30000), 1) << i / 3;
        ASSERT_LE(std::abs(int(out[i + 2]) - 20000), 1) << i / 3;
    }
}

TEST_F(SharpenNLM, RadiiRoundsAndReports)
{
    // For U2HD, quality 0 gives L = 1 and quality 1 gives L = 50, the ends of the catalogue's 1 to
    // 50 range.
    EXPECT_EQ(MP_HDLumRadii(MP_HDSize::U2HD, 0.0f).L, 1);
    const MP_HDRadii wide = MP_HDLumRadii(MP_HDSize::U2HD, 1.0f);
    EXPECT_EQ(wide.L, 50);
    // Rounds scale linearly with the round factor, which is 6 at full U2HD quality.
    EXPECT_EQ(MP_HDLumRounds(6000, 4000, 8, wide.roundFactor), 6 * MP_HDLumRounds(6000, 4000, 8, 1));
    // For UHD the round factor steps from 1 to 2 between quality 4/9 and 5/9.
    EXPECT_EQ(MP_HDLumRadii(MP_HDSize::UHD, 4.0f / 9.0f).roundFactor, 1);
    EXPECT_EQ(MP_HDLumRadii(MP_HDSize::UHD, 5.0f / 9.0f).roundFactor, 2);

    // The engine runs on one thread here and returns to eight at the end.
    kit::restartEngine(1);
    constexpr int W = 60000, H = 3;
    const Image src = kit::random(W, H, 8, 20000, 22000);
    const MP_Params p = shpRecord(0.3f, 0.0f);
    // The recorder and the call share the value 5. The call also passes start 0.25 and span 0.5,
    // so the six recorded fractions must end at 0.25 + 0.5 = 0.75.
    kit::ProgressRecorder rec(5);
    Image out(src.size(), 0);
    EXPECT_EQ(MP_CalcKernelByName(kShpLumHD, W, H, src.data(), out.data(), 6, 6, &p, 5, 0.25f, 0.5f), MP_SUCCESS);
    ASSERT_EQ(rec.fractions.size(), 6u);
    EXPECT_FLOAT_EQ(rec.fractions.back(), 0.75f);
    kit::restartEngine(8);
}

TEST_F(SharpenNLM, PanoramaModeAndOutOfRangeQualityPositions)
{
    constexpr int W = 30, H = 24;
    const Image src = kit::noise(W, H, 14, 30000, 4000.0);
    for (const char* name : kShpAll) {
        SCOPED_TRACE(name);
        const MP_Params p = shpRecord(0.7f, 0.4f);
        const Image plain = kit::run(name, src, W, H, p);
        // Panorama mode is switched off right after the run, so the quality checks below and the
        // later kernels run without it.
        MP_UI_SetPanoramaMode(1);
        const Image pano = kit::run(name, src, W, H, p);
        MP_UI_SetPanoramaMode(0);
        EXPECT_EQ(pano, plain);
        // Quality positions are clamped to 0 to 1: -1 must match 0 and 2 must match 1.
        EXPECT_EQ(kit::run(name, src, W, H, shpRecord(0.7f, -1.0f)), kit::run(name, src, W, H, shpRecord(0.7f, 0.0f)));
        EXPECT_EQ(kit::run(name, src, W, H, shpRecord(0.7f, 2.0f)), kit::run(name, src, W, H, shpRecord(0.7f, 1.0f)));
    }
}

TEST_F(SharpenNLM, SameBytesForEveryThreadCountBandCountAndBuffer)
{
    constexpr int W = 37, H = 45;
    const Image src = kit::noise(W, H, 12, 25000, 3000.0);
    for (const char* name : kShpAll)
        for (bool blend : {false, true})
            EXPECT_TRUE(kit::sameForEveryRun(name, src, W, H, [&] {
                // The lambda builds a fresh record for every run that sameForEveryRun makes.
                MP_Params p = shpRecord(0.7f, 0.6f, 1.0f, blend ? 12.0f : 0.0f, blend ? 60.0f : 100.0f);
                if (blend)
                    dn::leftHalfMask(p, 4);
                return p;
            })) << name << (blend ? " blend" : "");
}

TEST_F(SharpenNLM, MissingMemoryAndAbortLeaveTheDestination)
{
    {
        constexpr int W = 2000, H = 1500;
        // The source alone is 2000 × 1500 × 3 × 2 bytes, about 18 MB, far above the 8 MiB
        // (8,388,608 byte) limit.
        const Image src(size_t(W) * H * 3, 1000);
        for (const char* name : {kShpLumHD, kShpChromaHD}) {
            Image dst(src.size(), 7);
            bool limited = false;
            const MP_Params p = shpRecord(0.5f, 0.5f);
            const int r = kit::withLimitedMemory(8u << 20, &limited, [&] {
                return MP_CalcKernelByName(name, W, H, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
            });
            // If the limit could not be applied, GTEST_SKIP ends the whole test here.
            if (!limited)
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            EXPECT_EQ(r, MP_OUTOFMEMORY) << name;
            // Filling the destination with 7 shows whether the failed call wrote any sample.
            EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << name;
        }
    }
    constexpr int W = 30, H = 20;
    const Image src = kit::random(W, H, 4);
    for (const char* name : kShpAll) {
        const MP_Params p = shpRecord(0.5f, 0.5f);
        Image dst(src.size(), 7);
        // The abort flag is set before the call and cleared right after it, so later runs go
        // through.
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(name, W, H, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << name;
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << name;
    }
}
