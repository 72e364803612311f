// The non-local-means denoise kernels on luminance and on the channels:
// window sizes and strengths, neutral settings and invariants, the general
// steps as a scalar reference, denoising that keeps edges, progress,
// independence of threads, bands and buffers, and failures.
#include "DenoiseTestSupport.h"
#include "NLMReference.h"

#include <numeric>

namespace {
using kit::Image;

// Four luminance kernels and three chroma kernels; the helpers below tell them apart by exact name
// or by the "Lum" substring.
constexpr const char* kLumHD = "MP_calcPixelDeNoiseLumHD";
constexpr const char* kLumUHD = "MP_calcPixelDeNoiseLumUHD";
constexpr const char* kLumU2HD = "MP_calcPixelDeNoiseLumU2HD";
constexpr const char* kLumIter = "MP_calcPixelDeNoiseLumIterHD";
constexpr const char* kChromaHD = "MP_calcPixelDeNoiseHD";
constexpr const char* kChromaUHD = "MP_calcPixelDeNoiseUHD";
constexpr const char* kChromaU2HD = "MP_calcPixelDeNoiseU2HD";

bool nlmIsIter(const std::string& name) { return name == kLumIter; }
// Every name containing "Lum" counts as luminance, including the iterating one.
bool nlmIsLum(const std::string& name) { return name.find("Lum") != std::string::npos; }

// The operator's record: strength, quality, spline, layer (HD iter has its
// iteration slider before the spline).
MP_Params nlmRecord(const std::string& name, float s, float q, float curve = 1.0f, float mode = 0.0f,
                    float opacity = 100.0f)
{
    MP_Params p = dn::baseRecord();
    // A preview scaling factor of 1 leaves the filter strength unscaled; the strength test shows
    // 0.25 shrinking it.
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = s;
    p.p[1][0] = q;
    // k shifts every later slot by one for the iterating kernel: spline 3 instead of 2, layer 4
    // instead of 3, masks 5 instead of 4.
    const int k = nlmIsIter(name) ? 1 : 0;
    if (k)
        p.p[2][0] = 0.05f;
    dn::flatSpline(p, 2 + k, curve);
    // The layer slot holds the mode in column 0 and the opacity in column 1; mode 0 at 100 is the
    // plain, unblended case.
    p.p[3 + k][0] = mode;
    p.p[3 + k][1] = opacity;
    return p;
}
int nlmMaskSlot(const std::string& name) { return nlmIsIter(name) ? 5 : 4; }

nlmref::Setup nlmSetup(const std::string& name, const MP_Params& p)
{
    const bool iter = nlmIsIter(name);
    MP_HDSize size = MP_HDSize::HD;
    // The size is chosen by exact name; only the iterating kernel falls through to IterHD, and the
    // other two HD names keep HD.
    if (name == kLumUHD || name == kChromaUHD)
        size = MP_HDSize::UHD;
    else if (name == kLumU2HD || name == kChromaU2HD)
        size = MP_HDSize::U2HD;
    else if (iter)
        size = MP_HDSize::IterHD;
    const bool lum = nlmIsLum(name);
    // The radii come from the quality slider in p[1][0], through the same functions the sizes test
    // checks.
    MP_HDRadii r = lum ? MP_HDLumRadii(size, p.p[1][0]) : MP_HDChromaRadii(size, p.p[1][0]);
    // Chroma's L is capped at 20, which is why the U2HD chroma kernel filters alike once its
    // quality reaches the radius-20 position.
    if (!lum)
        r.L = std::min(r.L, 20);
    const float h = lum ? MP_HDLumStrength(p.p[0][0], p.previewscalingfactor)
                        : MP_HDChromaStrength(p.p[0][0], p.previewscalingfactor);
    // The last three fields equal the layer, mask and spline slots that nlmRecord uses: 3, 4, 2
    // normally, and 4, 5, 3 for the iterating kernel.
    return {r.K, r.L, h, iter ? 4 : 3, iter ? 5 : 4, iter ? 3 : 2};
}

Image nlmReference(const std::string& name, const Image& src, int w, int h, const MP_Params& p, bool blend,
                   bool masks)
{
    return nlmref::run(src, w, h, p, nlmSetup(name, p), nlmIsLum(name), blend, masks);
}

// Population standard deviation of channel ch over columns x0 to x1 and rows y0 to y1, both ends
// exclusive; the mean is returned through the optional pointer.
double nlmDeviation(const Image& img, int w, int x0, int x1, int y0, int y1, int ch, double* mean = nullptr)
{
    std::vector<double> v;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            v.push_back(kit::at(img, w, x, y)[ch]);
    const double m = std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
    double s = 0.0;
    for (double a : v)
        s += (a - m) * (a - m);
    if (mean)
        *mean = m;
    // Divides by the sample count, not by one less.
    return std::sqrt(s / double(v.size()));
}

const char* const kAllNLM[] = {kLumHD, kLumUHD, kLumU2HD, kLumIter, kChromaHD, kChromaUHD, kChromaU2HD};

} // namespace

using DenoiseNLM = EngineTest;

TEST(DenoiseNLMSizes, RadiiAndRoundsFollowTheQualitySlider)
{
    struct Case
    {
        MP_HDSize size;
        float position;
        int K, L, factor;
    };
    // Boundaries are pinned from both sides: HD at 0.099 still has L 1 and at 0.1 has L 2, and UHD
    // switches its round factor from 1 to 2 at position 4.9/9.
    const Case cases[] = {
        {MP_HDSize::HD, 0.0f, 1, 1, 1},     {MP_HDSize::HD, 0.099f, 1, 1, 1},  {MP_HDSize::HD, 0.1f, 1, 2, 1},
        {MP_HDSize::HD, 0.223f, 2, 3, 1},   {MP_HDSize::HD, 1.0f, 2, 10, 1},   {MP_HDSize::UHD, 0.5f, 2, 15, 1},
        {MP_HDSize::UHD, 4.9f / 9.0f, 2, 16, 2}, {MP_HDSize::UHD, 1.0f, 2, 20, 2}, {MP_HDSize::U2HD, 0.0f, 2, 1, 1},
        {MP_HDSize::U2HD, 0.195f, 2, 10, 1}, {MP_HDSize::U2HD, 1.0f, 2, 50, 6}, {MP_HDSize::IterHD, 0.0f, 1, 1, 1},
        {MP_HDSize::IterHD, 0.223f, 1, 3, 1}, {MP_HDSize::IterHD, 1.0f, 1, 10, 1},
        // Positions beyond the slider stay inside the tables.
        {MP_HDSize::HD, 7.0f, 2, 10, 1},    {MP_HDSize::HD, -1.0f, 1, 1, 1},   {MP_HDSize::U2HD, 3.0f, 2, 50, 6},
    };
    for (const Case& c : cases) {
        const MP_HDRadii r = MP_HDLumRadii(c.size, c.position);
        EXPECT_EQ(r.K, c.K) << int(c.size) << " at " << c.position;
        EXPECT_EQ(r.L, c.L) << int(c.size) << " at " << c.position;
        EXPECT_EQ(r.roundFactor, c.factor) << int(c.size) << " at " << c.position;
        const MP_HDRadii chroma = MP_HDChromaRadii(c.size, c.position);
        // Chroma is compared only on L and skips IterHD; its other fields are not pinned here.
        if (c.size != MP_HDSize::IterHD) {
            EXPECT_EQ(chroma.L, c.L);
        }
    }
    // sqrt(24e6) is about 4899, and 4899 / 512 gives R0 = 9; a factor of 6 must give exactly 54.
    const int R0 = MP_HDLumRounds(6000, 4000, 8, 1);
    EXPECT_EQ(R0, int(std::sqrt(24e6f) / 512.0f));
    EXPECT_EQ(MP_HDLumRounds(6000, 4000, 8, 6), 6 * R0);
    // Even a 1 x 1 image gets one round.
    EXPECT_EQ(MP_HDLumRounds(1, 1, 16, 1), 1);
}

TEST(DenoiseNLMSizes, FilterStrengthOfBothFamilies)
{
    // Strength 0.3 gives 0.0081 plus a floor of 0.000001 for luminance, and three times 0.0081 for
    // chroma; at 0.0 only the floor remains.
    EXPECT_NEAR(MP_HDLumStrength(0.3f, 1.0f), 0.008101f, 1e-7f);
    EXPECT_NEAR(MP_HDChromaStrength(0.3f, 1.0f), 0.024301f, 1e-7f);
    // At a preview scale of 0.25 the factor is 0.25 × (1 − 0.866), about 0.0335.
    const float scale = 0.25f * (1.0f - std::sqrt(0.75f));
    EXPECT_NEAR(MP_HDLumStrength(0.3f, 0.25f), 0.0081f * scale + 0.000001f, 1e-8f);
    EXPECT_NEAR(MP_HDChromaStrength(0.3f, 0.25f), 0.0243f * scale + 0.000001f, 1e-8f);
    EXPECT_FLOAT_EQ(MP_HDLumStrength(0.0f, 1.0f), 0.000001f);
}

TEST_F(DenoiseNLM, ChromaU2HDFiltersAlikeFromRadiusTwentyOn)
{
    constexpr int W = 50, H = 46;
    const Image src = kit::random(W, H, 21, 20000, 30000);
    // The position (20 − 1.001) / 49 is the first quality to reach the chroma cap, so the higher
    // qualities 0.6 and 1.0 must give the same bytes, while 0.3 must not.
    const Image first = kit::run(kChromaU2HD, src, W, H, nlmRecord(kChromaU2HD, 0.6f, (20.0f - 1.001f) / 49.0f));
    for (float q : {0.6f, 1.0f})
        EXPECT_EQ(kit::run(kChromaU2HD, src, W, H, nlmRecord(kChromaU2HD, 0.6f, q)), first) << q;
    EXPECT_NE(kit::run(kChromaU2HD, src, W, H, nlmRecord(kChromaU2HD, 0.6f, 0.3f)), first);
}

TEST_F(DenoiseNLM, PixelsOutsideTheMasksAndNeutralCurvesKeepTheSource)
{
    constexpr int W = 40, H = 30;
    const Image src = kit::random(W, H, 5, 0, 65535);
    for (const char* name : kAllNLM) {
        SCOPED_TRACE(name);
        // The spline at 0: the source, or its float round trip.
        const Image flat = kit::run(name, src, W, H, nlmRecord(name, 0.8f, 0.3f, 0.0f));
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_TRUE(flat[i] == src[i] || flat[i] == kit::rt(src[i])) << i;
        // Left-half mask: the right half bit for bit.
        MP_Params p = nlmRecord(name, 0.8f, 0.3f);
        dn::leftHalfMask(p, nlmMaskSlot(name));
        const Image masked = kit::run(name, src, W, H, p);
        int outside = 0;
        for (int y = 0; y < H; ++y)
            for (int x = W / 2 + 2; x < W; ++x) {
                ++outside;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(kit::at(masked, W, x, y)[c], kit::at(src, W, x, y)[c]) << x << "," << y;
            }
        EXPECT_GT(outside, 0);
        EXPECT_NE(masked, src);
        // A 1 x 1 image.
        const Image one = kit::constant(1, 1, 257, 40000, 65535);
        // Even at full strength and quality, one pixel has no neighbours to average with and must
        // stay as it was.
        EXPECT_EQ(kit::run(name, one, 1, 1, nlmRecord(name, 1.0f, 1.0f)), one);
    }
}

TEST_F(DenoiseNLM, ConstantImagesAndRampsStayWithinOne)
{
    constexpr int W = 64, H = 60;
    for (const char* name : kAllNLM) {
        SCOPED_TRACE(name);
        const Image flat = kit::constant(W, H, 1234, 30001, 60000);
        EXPECT_LE(kit::maxDiff(kit::run(name, flat, W, H, nlmRecord(name, 1.0f, 0.5f)), flat), 1);
    }
    // Ramps, farther than K + L from the borders, for every HD quality index
    // and a few of the larger windows.
    struct Case
    {
        const char* name;
        float q;
    };
    std::vector<Case> cases;
    // Positions (q + 0.2) / 9 run from about 0.022 to 1.022; the last lies past the slider end,
    // which the sizes test shows stays inside the tables.
    for (int q = 0; q <= 9; ++q) {
        cases.push_back({kLumHD, (float(q) + 0.2f) / 9.0f});
        cases.push_back({kChromaHD, (float(q) + 0.2f) / 9.0f});
    }
    cases.push_back({kLumUHD, 1.0f});
    cases.push_back({kLumU2HD, 0.6f});
    cases.push_back({kChromaUHD, 0.5f});
    for (const Case& c : cases) {
        const MP_Params p = nlmRecord(c.name, 1.0f, c.q);
        const nlmref::Setup s = nlmSetup(c.name, p);
        // Each side gets a margin of K + L + 1, which leaves a 6 x 5 interior; only that interior
        // is compared with the ramp.
        const int margin = s.K + s.L + 1;
        const int w = 2 * margin + 6, h = 2 * margin + 5;
        for (const Image& ramp : {kit::rampX(w, h, 3000, 250), kit::rampY(w, h, 3000, 250),
                                  kit::rampDiagonal(w, h, 3000, 150)})
            EXPECT_LE(nlmref::interiorDiff(kit::run(c.name, ramp, w, h, p), ramp, w, h, margin), 1)
                << c.name << " K " << s.K << " L " << s.L;
    }
}

TEST_F(DenoiseNLM, GeneralStepsAsTheReference)
{
    struct Shape
    {
        int w, h;
    };
    // The shapes include a single column, a single row and 4 x 4, all smaller than most windows,
    // so the border steps are tested.
    const Shape small[] = {{24, 20}, {1, 9}, {9, 1}, {4, 4}};
    for (const char* name : {kLumHD, kChromaHD, kLumIter}) {
        SCOPED_TRACE(name);
        for (const Shape& sh : small)
            for (bool blend : {false, true}) {
                const Image src = kit::random(sh.w, sh.h, uint32_t(sh.w * 31 + sh.h), 0, 65535);
                // The blended case uses mode 12 at 60 % with a left-half mask, so mixing and
                // masking both pass through the reference.
                MP_Params p = nlmRecord(name, 0.9f, 1.0f, 1.0f, blend ? 12.0f : 0.0f, blend ? 60.0f : 100.0f);
                dn::wavySpline(p, nlmIsIter(name) ? 3 : 2);
                if (blend)
                    dn::leftHalfMask(p, nlmMaskSlot(name));
                const Image out = kit::run(name, src, sh.w, sh.h, p);
                const Image expected = nlmReference(name, src, sh.w, sh.h, p, blend, blend);
                EXPECT_LE(kit::maxDiff(out, expected), 1) << sh.w << "x" << sh.h << (blend ? " blend" : "");
            }
    }
    // A larger image: mostly the interior road.
    constexpr int W = 96, H = 96;
    const Image noisy = kit::noise(W, H, 9, 30000, 2500.0);
    for (const char* name : {kLumHD, kChromaHD, kLumUHD}) {
        MP_Params p = nlmRecord(name, 0.6f, 1.0f);
        dn::wavySpline(p, 2);
        const Image out = kit::run(name, noisy, W, H, p);
        EXPECT_LE(kit::maxDiff(out, nlmReference(name, noisy, W, H, p, false, false)), 1) << name;
        EXPECT_NE(out, noisy);
        // The global switch is turned off only for one run and turned back on before the
        // comparison, so later tests keep the default path.
        MP_HDSetInteriorRoad(false);
        const Image general = kit::run(name, noisy, W, H, p);
        MP_HDSetInteriorRoad(true);
        EXPECT_LE(kit::maxDiff(out, general), 1) << name;
    }
}

TEST_F(DenoiseNLM, VectorAndScalarInteriorRoadsGiveTheSameBytes)
{
    constexpr int W = 83, H = 71;
    const Image src = kit::noise(W, H, 31, 30000, 6000.0);
    for (const char* name : {kLumHD, kLumUHD, kLumU2HD, kLumIter})
        for (float q : {0.0f, 0.15f, 0.5f, 1.0f})
            for (bool blend : {false, true}) {
                MP_Params p = nlmRecord(name, 0.8f, q, 1.0f, blend ? 3.0f : 0.0f);
                dn::wavySpline(p, nlmIsIter(name) ? 3 : 2);
                const Image vector = kit::run(name, src, W, H, p);
                // The vector lanes are switched off for one run and back on right after; the bytes
                // must match exactly here, with no one-step allowance.
                MP_HDSetVectorLanes(false);
                const Image scalar = kit::run(name, src, W, H, p);
                MP_HDSetVectorLanes(true);
                EXPECT_EQ(vector, scalar) << name << " at " << q << (blend ? " blend" : "");
                // A kernel that left the image untouched would also match itself, so each output
                // must differ from the source.
                EXPECT_NE(vector, src);
            }
}

TEST_F(DenoiseNLM, LuminanceDenoisesAndKeepsTheEdge)
{
    constexpr int W = 80, H = 60, step = 40;
    std::mt19937 rng(17);
    std::normal_distribution<double> n(0.0, 1500.0);
    // Every channel gets its own noise draw, in call order; the step is at x = 40, between 20000
    // and 40000.
    const Image src = kit::make(W, H, [&](int x, int, int) {
        return (x < step ? 20000 : 40000) + int(std::lround(n(rng)));
    });
    const Image out = kit::run(kLumHD, src, W, H, nlmRecord(kLumHD, 0.3f, 0.223f));
    for (int side = 0; side < 2; ++side) {
        // Five columns next to the step and next to the borders are left out of each side's
        // region.
        const int x0 = side == 0 ? 5 : step + 5, x1 = side == 0 ? step - 5 : W - 5;
        double meanIn = 0.0, meanOut = 0.0;
        const double before = nlmDeviation(src, W, x0, x1, 5, H - 5, 1, &meanIn);
        const double after = nlmDeviation(out, W, x0, x1, 5, H - 5, 1, &meanOut);
        EXPECT_LT(after, 0.5 * before) << "side " << side;
        // The columns next to the step stay with their side.
        const int col = side == 0 ? step - 1 : step;
        double colMean = 0.0;
        nlmDeviation(out, W, col, col + 1, 5, H - 5, 1, &colMean);
        // The columns beside the step must keep within 5 % of 20000, so within 1000, of their own
        // side's source mean, not drift to the other side.
        EXPECT_LT(std::abs(colMean - meanIn), 0.05 * 20000.0) << "side " << side;
    }
}

TEST_F(DenoiseNLM, ChromaDenoisesEachChannelByItself)
{
    constexpr int W = 80, H = 60, step = 40;
    std::mt19937 rng(3);
    std::normal_distribution<double> n(0.0, 1500.0);
    const Image src = kit::make(W, H, [&](int x, int, int c) {
        // The draw is made for every channel, so the random sequence does not depend on the
        // branch; only channels 1 and 2 use it.
        const int noise = int(std::lround(n(rng)));
        return c == 0 ? (x < step ? 15000 : 45000) : 30000 + noise;
    });
    const Image out = kit::run(kChromaHD, src, W, H, nlmRecord(kChromaHD, 0.3f, 0.223f));
    for (int side = 0; side < 2; ++side) {
        const int x0 = side == 0 ? 5 : step + 5, x1 = side == 0 ? step - 5 : W - 5;
        for (int c : {1, 2})
            EXPECT_LT(nlmDeviation(out, W, x0, x1, 5, H - 5, c), 0.5 * nlmDeviation(src, W, x0, x1, 5, H - 5, c))
                << "side " << side << " channel " << c;
    }
    for (int y = 0; y < H; ++y) {
        // Channel 0 is a noise-free step, and it must stay within one on both sides of the edge
        // while the other channels are smoothed.
        EXPECT_LE(std::abs(int(kit::at(out, W, step - 1, y)[0]) - 15000), 1) << y;
        EXPECT_LE(std::abs(int(kit::at(out, W, step, y)[0]) - 45000), 1) << y;
    }
}

TEST_F(DenoiseNLM, EveryRoundReportsAlsoWhenEmpty)
{
    kit::restartEngine(1);
    constexpr int W = 60000, H = 3;
    const Image src = kit::random(W, H, 8, 20000, 22000);
    const MP_Params p = nlmRecord(kLumHD, 0.3f, 0.0f);
    // This 60000 x 3 image takes 6 rounds, so six progress reports are expected.
    EXPECT_EQ(MP_HDLumRounds(W, H, 1, 1), 6);
    kit::ProgressRecorder rec(5);
    Image out(src.size(), 0);
    EXPECT_EQ(MP_CalcKernelByName(kLumHD, W, H, src.data(), out.data(), 6, 6, &p, 5, 0.25f, 0.5f), MP_SUCCESS);
    ASSERT_EQ(rec.fractions.size(), 6u);
    for (size_t k = 0; k < 6; ++k)
        EXPECT_FLOAT_EQ(rec.fractions[k], float(k + 1) / 6.0f * 0.5f + 0.25f);
    EXPECT_NE(out, Image(src.size(), 0));
    kit::restartEngine(8);
}

TEST_F(DenoiseNLM, SameBytesForEveryThreadCountBandCountAndBuffer)
{
    constexpr int W = 37, H = 45;
    const Image src = kit::noise(W, H, 12, 25000, 3000.0);
    for (const char* name : kAllNLM)
        for (bool blend : {false, true})
            EXPECT_TRUE(kit::sameForEveryRun(name, src, W, H, [&] {
                MP_Params p = nlmRecord(name, 0.7f, 0.6f, 1.0f, blend ? 12.0f : 0.0f, blend ? 60.0f : 100.0f);
                if (blend)
                    dn::leftHalfMask(p, nlmMaskSlot(name));
                return p;
            })) << name << (blend ? " blend" : "");
}

TEST_F(DenoiseNLM, MissingMemoryAndAbortLeaveTheDestination)
{
    // The float copy cannot be had.
    {
        // The limit is 8 MiB, but even one float per pixel of 3,000,000 pixels takes 12,000,000
        // bytes.
        constexpr int W = 2000, H = 1500;
        const Image src(size_t(W) * H * 3, 1000);
        for (const char* name : {kLumHD, kChromaHD}) {
            Image dst(src.size(), 7);
            bool limited = false;
            const MP_Params p = nlmRecord(name, 0.5f, 0.5f);
            const int r = kit::withLimitedMemory(8u << 20, &limited, [&] {
                return MP_CalcKernelByName(name, W, H, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
            });
            // The test is skipped where the memory limit could not be applied.
            if (!limited)
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            EXPECT_EQ(r, MP_OUTOFMEMORY) << name;
            // The destination must still hold 7 in every sample after the failure.
            EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << name;
        }
    }
    // The distance arrays cannot be had (the float copy is already there).
    {
        kit::restartEngine(16, 2);
        constexpr int W = 20, H = 20;
        const Image src = kit::random(W, H, 2);
        const MP_Params p = nlmRecord(kLumU2HD, 0.5f, 1.0f);
        // A small window grows the scratch buffer for the float copy.
        kit::run(kLumU2HD, src, W, H, nlmRecord(kLumU2HD, 0.5f, 0.0f));
        Image dst(src.size(), 7);
        int r = 0;
        {
            // Under the limit, what the heap still holds is taken first.
            AddressSpaceLimit limit(0);
            if (!limit.active())
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            std::vector<void*> held;
            // Up to 65536 blocks of 64 KiB, 4 GiB at most, are taken until malloc fails, so the
            // kernel finds nothing left.
            while (held.size() < 65536)
                if (void* q = std::malloc(64 << 10))
                    held.push_back(q);
                else
                    break;
            r = MP_CalcKernelByName(kLumU2HD, W, H, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
            // The blocks are freed inside the scope, before the expectations, so a failed check
            // cannot leave the heap exhausted.
            for (void* q : held)
                std::free(q);
        }
        EXPECT_EQ(r, MP_OUTOFMEMORY);
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));
        kit::restartEngine(8);
    }
    // Abort before the call.
    constexpr int W = 30, H = 20;
    const Image src = kit::random(W, H, 4);
    for (const char* name : kAllNLM) {
        const MP_Params p = nlmRecord(name, 0.5f, 0.5f);
        Image dst(src.size(), 7);
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(name, W, H, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        // The abort flag is global and is cleared right after the call, before any expectation can
        // end the test with it still set.
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << name;
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << name;
    }
}
