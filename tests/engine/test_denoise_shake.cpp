// Shake reduction (luminance and per channel), the local shake reduction and
// the adaptive gradient sharpen: the level schedule, neutral settings, the
// kernel estimation, the sharpen pass against a scalar reference, radii,
// colour direction, panorama, run invariance and failures.
#include "DenoiseTestSupport.h"

#include "engine/core/MP_Buffers.h"
#include "engine/kernels/denoise/MP_DenoiseShake.h"
#include "engine/kernels/mask/MP_MaskHelpers.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace denoise_shake_test {

namespace {

constexpr const char* kShake = "MP_calcPixelKernelSharpen";
constexpr const char* kShakeRGB = "MP_calcPixelKernelRGBSharpen";
constexpr const char* kLocal = "MP_calcPixelLocalKernelSharpen";
constexpr const char* kGradient = "MP_calcPixelGradientSharpen";

// "Verwacklungen reduzieren" at its catalogue defaults, layer in p[7].
MP_Params shakeRecord(float strength = 0.5f)
{
    // The seven sliders are read as follows: p[0] is the shake size, p[2] the strength and p[3]
    // the fineness, as the level-schedule cases vary them. Slot 7 holds the layer at opacity 100.
    MP_Params p = dn::baseRecord();
    p.previewscalingfactor = 1.0f;
    const float v[7] = {0.5f, 0.0f, strength, 0.499f, 0.4975f, 0.75f, 0.5f};
    for (int i = 0; i < 7; ++i)
        p.p[i][0] = v[i];
    p.p[7][1] = 100.0f;
    return p;
}

// The underwater chain's record.
MP_Params underwaterRecord(float sharpen)
{
    MP_Params p = dn::baseRecord();
    p.previewscalingfactor = 1.0f;
    // A smaller shake of 0.2 and fineness of 0.35 give three levels of sizes 10.8, 4.428 and 1.815
    // on a 400 x 400 image.
    const float v[7] = {0.2f, 0.0f, sharpen, 0.35f, 0.5f, 0.75f, 0.9f};
    for (int i = 0; i < 7; ++i)
        p.p[i][0] = v[i];
    p.p[7][1] = 100.0f;
    return p;
}

// The local shake: radius, strength, artefact, noise, layer in p[4].
MP_Params localRecord(float radius, float strength, float artefact = 0.0f, float noise = 0.0f)
{
    MP_Params p = dn::baseRecord();
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    p.p[2][0] = artefact;
    p.p[3][0] = noise;
    p.p[4][1] = 100.0f;
    return p;
}

// "adaptive Bildschärfe" at its defaults, layer in p[6].
MP_Params gradientRecord(float strength = 0.5f, float colour = 0.5f)
{
    MP_Params p = dn::baseRecord();
    p.previewscalingfactor = 1.0f;
    // Here p[0] sets the radius (0 gives 1, 1 gives 25), p[1] the strength and p[5] the colour
    // share. The layer sits in slot 6.
    const float v[6] = {0.5f, strength, 0.5f, 0.75f, 0.75f, colour};
    for (int i = 0; i < 6; ++i)
        p.p[i][0] = v[i];
    p.p[6][1] = 100.0f;
    return p;
}

// Seeded noise smeared horizontally by a 9-pixel box: a horizontal shake.
kit::Image horizontalShake(int w, int h, uint32_t seed)
{
    const kit::Image sharp = kit::random(w, h, seed, 8000, 56000);
    // Each channel is the truncated mean of nine horizontal neighbours, with clamped edges. That
    // blurs along rows only.
    return kit::make(w, h, [&](int x, int y, int c) {
        int s = 0;
        for (int k = -4; k <= 4; ++k)
            s += kit::at(sharp, w, std::clamp(x + k, 0, w - 1), y)[c];
        return s / 9;
    });
}

// Sum of squared horizontal luminance differences.
double horizontalEnergy(const kit::Image& img, int w, int h)
{
    // Squared differences between horizontal neighbours, summed over all three channels.
    // Horizontal blur lowers the sum and horizontal sharpening raises it.
    double e = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const double d = double(kit::at(img, w, x, y)[c]) - double(kit::at(img, w, x - 1, y)[c]);
                e += d * d;
            }
    return e;
}

using Shake = EngineTest;

} // namespace

TEST_F(Shake, LevelScheduleFollowsTheSlidersAndStaysInsideTheImage)
{
    struct Case
    {
        float shake, fineness;
        MP_Params record;
        int levels, distinct;
        std::vector<float> sizes; // leading sizes, checked to 1e-3
        std::vector<int> radii;   // on a 400 x 400 image
    };
    auto with = [](float shake, float fineness) {
        MP_Params p = shakeRecord();
        p.p[0][0] = shake;
        p.p[3][0] = fineness;
        return p;
    };
    // The default gives five halving sizes from 25.5, and truncation gives radii 25, 12, 6, 3, 1.
    // Full shake and fineness give 17 sizes, but truncation merges some radii into 15 distinct
    // ones. Zero fineness jumps by a factor of five, and zero shake leaves a single level of 1.
    const Case cases[] = {
        {0.5f, 0.499f, shakeRecord(), 5, 5, {25.5f, 12.735f, 6.36f, 3.176f, 1.586f}, {25, 12, 6, 3, 1}},
        {1.0f, 1.0f, with(1.0f, 1.0f), 17, 15, {50.0f, 40.0f, 32.0f}, {50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 1}},
        {1.0f, 0.0f, with(1.0f, 0.0f), 3, 3, {50.0f, 10.0f, 2.0f}, {50, 10, 2}},
        {0.0f, 0.499f, with(0.0f, 0.499f), 1, 1, {1.0f}, {1}},
        {0.2f, 0.35f, underwaterRecord(0.5f), 3, 3, {10.8f, 4.428f, 1.815f}, {10, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shake << " " << c.fineness);
        const MP_ShakeLevels l = MP_shakeLevelSchedule(400, 400, &c.record);
        EXPECT_EQ(int(l.sizes.size()), c.levels);
        EXPECT_EQ(l.distinct, c.distinct);
        for (size_t i = 0; i < c.sizes.size(); ++i)
            EXPECT_NEAR(l.sizes[i], c.sizes[i], 1e-3f) << i;
        EXPECT_EQ(l.radii, c.radii);
        // The strength is shared out over the distinct radii: the default gives 15 * 0.5 / 5 =
        // 1.5.
        EXPECT_FLOAT_EQ(l.strength, 15.0f * c.record.p[2][0] / float(c.distinct));
    }
    // No radius passes a quarter of the width or height, nor the grids' 50.
    MP_Params big = with(1.0f, 1.0f);
    big.previewscalingfactor = 4.0f;
    // previewscalingfactor 4 would push the sizes past the limits. On 400 x 60, radii must stay at
    // or below 15, and on 36 x 400 at or below 9.
    for (auto [w, h] : {std::pair{400, 400}, std::pair{400, 60}, std::pair{36, 400}})
        for (int v : MP_shakeLevelSchedule(w, h, &big).radii) {
            EXPECT_LE(v, std::min({w / 4, h / 4, 50}));
            EXPECT_GE(v, 1);
        }
}

TEST_F(Shake, ZeroStrengthAndFlatImagesLeaveTheImage)
{
    const int w = 48, h = 40;
    const kit::Image src = horizontalShake(w, h, 3);
    for (const char* name : {kShake, kShakeRGB}) {
        SCOPED_TRACE(name);
        EXPECT_LE(kit::maxDiff(kit::run(name, src, w, h, shakeRecord(0.0f)), src), 1);
        // A flat image: every estimated entry equal, no kept entry.
        const kit::Image flat = kit::constant(w, h, 21000, 33000, 12000);
        // On a flat image, every estimated entry is equal and none is kept, so the output must
        // equal the input exactly, not just within one level.
        EXPECT_EQ(kit::run(name, flat, w, h, shakeRecord(1.0f)), flat);
    }
    EXPECT_LE(kit::maxDiff(kit::run(kGradient, src, w, h, gradientRecord(0.0f)), src), 1);
    EXPECT_LE(kit::maxDiff(kit::run(kGradient, kit::constant(w, h, 21000, 33000, 12000), w, h, gradientRecord(1.0f)),
                           kit::constant(w, h, 21000, 33000, 12000)),
              1);
    // The local shake at strength 0 must return the source exactly, whatever its artefact and
    // noise sliders say.
    EXPECT_EQ(kit::run(kLocal, src, w, h, localRecord(0.3f, 0.0f, 0.7f, 0.5f)), src);
}

TEST_F(Shake, ColourShakeKeepsZeroChannels)
{
    const int w = 48, h = 40;
    // Red is 0 everywhere; one pixel has no green.
    const kit::Image shaken = horizontalShake(w, h, 5);
    kit::Image src = kit::make(w, h, [&](int x, int y, int c) { return c == 0 ? 0 : kit::at(shaken, w, x, y)[c]; });
    src[(size_t(20) * w + 17) * 3 + 1] = 0;
    // The test requires a channel that is 0 to stay 0 everywhere, including the single pixel with
    // no green, while the other channels still change.
    const kit::Image out = kit::run(kShakeRGB, src, w, h, shakeRecord(1.0f));
    EXPECT_NE(out, src);
    for (size_t i = 0; i < out.size(); i += 3)
        ASSERT_EQ(out[i], 0) << i / 3;
    EXPECT_EQ(kit::at(out, w, 17, 20)[1], 0);
}

TEST_F(Shake, AHorizontalShakeGivesAHorizontalKernelAndGainsHorizontalDetail)
{
    const int w = 120, h = 100;
    const kit::Image src = horizontalShake(w, h, 11);
    // The kernel of radius 6 estimated from the luminance.
    std::vector<uint16_t> plane(size_t(w) * h), mask(size_t(w) * h);
    MP_Params p = shakeRecord();
    MP_LumPlaneContext lum;
    lum.width = w;
    lum.source = src.data();
    lum.lumPlane16 = plane.data();
    TaskFuncParams t;
    t.params = &p;
    t.context = &lum;
    // The luminance plane and detail mask are built directly here, so the kernel estimation can be
    // run on its own without the full kernel.
    MP_MT_RunSinglePass(MP_calcPixelKernelSharpen_LumPlane, &t, h);
    MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, 4, w, h, plane.data(), mask.data(), &p);
    std::vector<float> grid(101 * 101, 0.0f);
    MP_ShakeJob job;
    job.width = w;
    job.height = h;
    job.radius = 6;
    job.sampleStep = 1;
    job.plane = plane.data();
    job.mask = mask.data();
    // The estimate goes into a 101 x 101 grid centred at index 50, as the sharpen test fills it.
    // Rows run over dy from -6 to 6, through ystart and yend.
    job.estimate = grid.data();
    t.context = &job;
    t.ystart = -6;
    t.yend = 6;
    MP_calcPixelKernelSharpen_KernelRows(t);
    auto kernel = std::make_unique<MP_ShakeKernel>();
    MP_shapeShakeKernel(grid.data(), 6, 4.0f, 0.1f, kernel.get());
    int row = 0, column = 0;
    for (int d = -6; d <= 6; ++d) {
        row += kernel->at(d, 0) > 0 ? 1 : 0;
        column += kernel->at(0, d) > 0 ? 1 : 0;
    }
    // A horizontal shake must keep more entries along the row than along the column, with the
    // centre at the full 255.
    EXPECT_GT(row, column);
    EXPECT_EQ(kernel->at(0, 0), 255);

    const kit::Image out = kit::run(kShake, src, w, h, shakeRecord(1.0f));
    // The full kernel must raise horizontal energy by at least 5 % over the blurred source.
    EXPECT_GT(horizontalEnergy(out, w, h), 1.05 * horizontalEnergy(src, w, h));
}

namespace {
// The sharpen formula for one pixel by the book: the kernel's entries inside
// the image, the ratio, gain, noise share, P^16 damping and the clamp, with
// one 32-bit sum or per-row sums added in single precision.
float referenceGain(const MP_ShakeKernel& k, const std::vector<uint16_t>& plane, const std::vector<uint16_t>& mask,
                    int w, int h, int x, int y, float W, float a)
{
    // When the kernel total is at most 65535, the whole weighted sum stays below 65535 squared and
    // fits in 32 bits. Larger kernels sum each row in 32 bits and add the rows in float instead.
    const bool perRow = k.total > 65535;
    uint32_t all = 0, nw = 0;
    float blur = 0.0f;
    for (int dy = -k.radius; dy <= k.radius; ++dy) {
        uint32_t row = 0;
        for (int dx = -k.radius; dx <= k.radius; ++dx) {
            // Entries outside the image and zero entries are skipped, so nw counts only the
            // weights actually used; there is no wrap.
            if (x + dx < 0 || x + dx >= w || y + dy < 0 || y + dy >= h || k.at(dx, dy) == 0)
                continue;
            row += uint32_t(k.at(dx, dy)) * plane[size_t(y + dy) * w + size_t(x + dx)];
            nw += uint32_t(k.at(dx, dy));
        }
        if (perRow)
            blur += float(row);
        all += row;
    }
    if (!perRow)
        blur = float(all);
    const int S = plane[size_t(y) * w + size_t(x)];
    // The ratio of the blurred value to the centre. The + 1 keeps a black centre from dividing by
    // zero.
    const float ratio = blur / ((float(S) + 1.0f) * float(nw));
    const float g = 1.0f - (ratio - 1.0f) * W;
    // The noise share comes from the table that MP_calcPixelKernelSharpen_NoiseLUTSlice filled,
    // indexed by the detail mask.
    const float o = MP_ShakeNoiseTable[mask[size_t(y) * w + size_t(x)]];
    const float G = g * o + (1.0f - o);
    const float P = float(1.0 - std::fabs(double(float(S) * 1.5259022e-5f * (G - 1.0f))));
    // Three squarings of P² give P^16. This damping pulls A towards 1 - a wherever the change G -
    // 1 is large for a bright pixel.
    float P16 = P * P;
    P16 *= P16;
    P16 *= P16;
    P16 *= P16;
    const float A = P16 * a + (1.0f - a);
    return std::max(0.0f, G * A + (1.0f - A));
}
} // namespace

TEST_F(Shake, SharpenPassMatchesTheScalarFormulaBitForBit)
{
    const int w = 37, h = 29;
    const kit::Image src = kit::random(w, h, 21, 1000, 64000);
    std::vector<uint16_t> plane(size_t(w) * h), mask(size_t(w) * h);
    for (size_t i = 0; i < plane.size(); ++i) {
        plane[i] = src[i * 3 + 1];
        // Multiplying by 7919 modulo 65536 scatters the mask values so that many table entries are
        // read.
        mask[i] = uint16_t((i * 7919) % 65536);
    }
    MP_Params p = shakeRecord();
    setMaskSet(p, 8, 0, 1, 0.5f, 0.6f, 1.0f, 1.0f, 1.0f, 0.4f, 0.5f);
    ASSERT_EQ(MP_prepareGeometry(w, h, 8, &p), MP_SUCCESS);
    MP_ShakeJob job;
    job.noise = 0.6f;
    TaskFuncParams t;
    t.params = &p;
    t.context = &job;
    t.ystart = 0;
    t.yend = 65536;
    // One call over 0..65536 fills the whole noise table for noise 0.6 before the sharpen rows
    // read it.
    MP_calcPixelKernelSharpen_NoiseLUTSlice(t);

    // A sparse kernel (one 32-bit sum) and a dense one (per-row sums).
    for (int dense = 0; dense < 2; ++dense) {
        auto k = std::make_unique<MP_ShakeKernel>();
        const int v = dense ? 16 : 4;
        std::vector<float> grid(101 * 101, 0.0f);
        for (int dy = -v; dy <= v; ++dy)
            for (int dx = -v; dx <= v; ++dx)
                grid[size_t((dy + 50) * 101 + dx + 50)] = dense ? 1.0f - 0.01f * float(std::abs(dx) + std::abs(dy))
                                                                : (dy == 0 || dx == 1 ? 1.0f - 0.1f * float(std::abs(dx)) : 0.2f);
        MP_shapeShakeKernel(grid.data(), v, dense ? 0.5f : 3.0f, dense ? 0.6f : 0.1f, k.get());
        // The sparse 4-radius kernel must stay at a total of 65535 or below and the dense
        // 16-radius one above it, so both summing paths of referenceGain are covered.
        ASSERT_EQ(k->total > 65535, dense == 1) << k->total;
        ASSERT_GT(k->kept, 1);
        for (int masked = 0; masked < 2; ++masked) {
            SCOPED_TRACE(testing::Message() << "dense " << dense << " masked " << masked);
            kit::Image out = src;
            job.width = w;
            job.height = h;
            job.strength = 1.7f;
            job.artefact = 0.6f;
            job.source = out.data();
            // Source and destination are the same buffer, so the in-place case is checked. The
            // three bands run one after another on this thread.
            job.destination = out.data();
            job.plane = plane.data();
            job.mask = mask.data();
            job.kernel = k.get();
            t.ystart = 0;
            t.yend = h;
            t.bandcount = 3;
            for (int b = 0; b < 3; ++b) {
                t.band = b;
                (masked ? MP_calcPixelKernelSharpen_RowsMasked : MP_calcPixelKernelSharpen_Rows)(t);
            }
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // The masked variant leaves pixels with opacity below 0.001 as they were.
                    const bool skip = masked && MP_calcGeometryMethodOpacity(x, y, w, h, 8, &p) < 0.001f;
                    const float Q = referenceGain(*k, plane, mask, w, h, x, y, 1.7f, 0.6f);
                    for (int c = 0; c < 3; ++c) {
                        const int s = kit::at(src, w, x, y)[c];
                        // The expected value is the source times the gain, truncated and capped at
                        // 65535.
                        const int e = skip ? s : int(std::min(65535.0f, float(s) * Q));
                        ASSERT_EQ(kit::at(out, w, x, y)[c], e) << x << "," << y << " " << c;
                    }
                }
        }
    }
}

TEST_F(Shake, LocalShakeRadiusReachAndAreaMasks)
{
    MP_Params p = localRecord(0.0f, 1.0f);
    // The radius grows from 1 to 10 over the slider. A previewscalingfactor of 3 still stops at
    // 10.
    EXPECT_EQ(MP_localShakeRadius(&p), 1);
    p.p[0][0] = 1.0f;
    EXPECT_EQ(MP_localShakeRadius(&p), 10);
    p.previewscalingfactor = 3.0f;
    EXPECT_EQ(MP_localShakeRadius(&p), 10); // the weight table's limit

    // An impulse changes exactly the pixels within r of it.
    const int w = 41, h = 41;
    const kit::Image src = kit::impulse(w, h, 20, 20, 20000, 40000);
    // A change of more than 5 counts as reached. The farthest changed pixel, measured along x or
    // y, must equal the radius.
    for (auto [slider, r] : {std::pair{0.0f, 1}, std::pair{1.0f, 10}}) {
        const kit::Image out = kit::run(kLocal, src, w, h, localRecord(slider, 1.0f));
        int reach = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x != 20 || y != 20) && std::abs(int(kit::at(out, w, x, y)[0]) - 20000) > 5)
                    reach = std::max({reach, std::abs(x - 20), std::abs(y - 20)});
        EXPECT_EQ(reach, r) << slider;
    }

    // Outside the area masks the source stays.
    const kit::Image noisy = kit::random(w, h, 4, 10000, 50000);
    MP_Params m = localRecord(0.3f, 1.0f, 0.5f, 0.5f);
    setMaskSet(m, 5, 0, 1, 0.3f, 0.3f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f);
    const kit::Image out = kit::run(kLocal, noisy, w, h, m);
    // Geometry is prepared after the run so that MP_calcGeometryMethodOpacity can be asked about
    // each pixel.
    ASSERT_EQ(MP_prepareGeometry(w, h, 5, &m), MP_SUCCESS);
    int outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!(MP_calcGeometryMethodOpacity(x, y, w, h, 5, &m) > 0.0f)) {
                ++outside;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(kit::at(out, w, x, y)[c], kit::at(noisy, w, x, y)[c]);
            }
    EXPECT_GT(outside, 0);
    EXPECT_NE(out, noisy);
}

TEST_F(Shake, GradientSharpenRadiusColourAndPanorama)
{
    MP_Params p = gradientRecord();
    p.p[0][0] = 0.0f;
    EXPECT_EQ(MP_gradientSharpenRadius(&p), 1);
    p.p[0][0] = 1.0f;
    EXPECT_EQ(MP_gradientSharpenRadius(&p), 25);

    const int w = 60, h = 44;
    // Coloured, structured, with a black pixel in bright surroundings.
    kit::Image src = kit::make(w, h, [](int x, int y, int c) {
        const double t = 0.5 + 0.45 * std::sin(x * 0.5) * std::cos(y * 0.3);
        return int((c == 0 ? 50000 : (c == 1 ? 30000 : 15000)) * t) + 2000;
    });
    for (int c = 0; c < 3; ++c)
        src[(size_t(22) * w + 30) * 3 + size_t(c)] = 0;
    const kit::Image out = kit::run(kGradient, src, w, h, gradientRecord(1.0f, 1.0f));
    EXPECT_NE(out, src);
    // The black pixel has all channels at 0, and after sharpening its three channels must still be
    // equal.
    EXPECT_EQ(kit::at(out, w, 30, 22)[0], kit::at(out, w, 30, 22)[1]);
    EXPECT_EQ(kit::at(out, w, 30, 22)[1], kit::at(out, w, 30, 22)[2]);
    int checked = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = kit::at(src, w, x, y);
            const uint16_t* o = kit::at(out, w, x, y);
            // Pixels with a red source of 0, or any output channel clipped at 0 or 65535, are left
            // out because the ratio test cannot hold there. More than half the pixels must still
            // be checked.
            if (s[0] == 0 || std::any_of(o, o + 3, [](uint16_t v) { return v == 0 || v == 65535; }))
                continue;
            ++checked;
            // Same direction: each channel is the red one times the source's
            // ratio, within the 16-bit rounding of both.
            for (int c = 1; c < 3; ++c)
                EXPECT_NEAR(double(o[c]), double(o[0]) * double(s[c]) / double(s[0]), 2.5) << x << "," << y;
        }
    EXPECT_GT(checked, w * h / 2);

    // Panorama mode changes nothing: the edges never see each other.
    MP_UI_SetPanoramaMode(1);
    const kit::Image pano = kit::run(kGradient, src, w, h, gradientRecord(1.0f, 0.5f));
    MP_UI_SetPanoramaMode(0);
    // Panorama mode must give the same bytes as the plain run.
    EXPECT_EQ(pano, kit::run(kGradient, src, w, h, gradientRecord(1.0f, 0.5f)));
}

TEST_F(Shake, SameBytesForEveryThreadCountAndInPlace)
{
    const int w = 70, h = 52;
    const kit::Image src = horizontalShake(w, h, 8);
    EXPECT_TRUE(kit::sameForEveryRun(kShake, src, w, h, [] { return shakeRecord(1.0f); }));
    EXPECT_TRUE(kit::sameForEveryRun(kShakeRGB, src, w, h, [] { return underwaterRecord(0.8f); }));
    EXPECT_TRUE(kit::sameForEveryRun(kLocal, src, w, h, [] {
        MP_Params p = localRecord(0.2f, 0.8f, 0.5f, 0.3f);
        // Layer mode 12 at opacity 60 sends the local shake through its final blend.
        p.p[4][0] = 12.0f;
        p.p[4][1] = 60.0f;
        return p;
    }));
    EXPECT_TRUE(kit::sameForEveryRun(kGradient, src, w, h, [] {
        MP_Params p = gradientRecord(0.7f);
        dn::leftHalfMask(p, 7);
        return p;
    }));
    // With area masks and a layer, through the final blend.
    EXPECT_TRUE(kit::sameForEveryRun(kShake, src, w, h, [] {
        MP_Params p = shakeRecord(1.0f);
        p.p[7][0] = 12.0f;
        p.p[7][1] = 60.0f;
        dn::leftHalfMask(p, 8);
        return p;
    }));
}

TEST_F(Shake, AbortAndMissingMemoryLeaveTheDestination)
{
    const int w = 48, h = 40;
    const kit::Image src = horizontalShake(w, h, 9);
    const std::pair<const char*, MP_Params> calls[] = {
        {kShake, shakeRecord()}, {kShakeRGB, shakeRecord()}, {kLocal, localRecord(0.2f, 0.5f)}, {kGradient, gradientRecord()}};
    for (const auto& [name, record] : calls) {
        SCOPED_TRACE(name);
        MP_UI_SetAbort(1);
        int r = 0;
        // The output starts filled with 7; an aborted run must return MP_ABORTED and leave all of
        // it.
        const kit::Image out = kit::run(name, src, w, h, record, false, &r, 7);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
    }

    // Four million pixels: planes of 8 MB, the scratch image of 24 MB.
    constexpr int W = 4, H = 1000000;
    // A 4 x 1000000 image keeps each plane at 8 MB and the scratch image at 24 MB, both above the
    // 4 MB limit below.
    const kit::Image big(size_t(W) * H * 3, 30000);
    kit::Image warm(size_t(64) * 64 * 3);
    ASSERT_EQ(MP_CalcKernelByName(kShake, 64, 64, big.data(), warm.data(), 6, 6, &*std::make_unique<MP_Params>(shakeRecord()),
                                  -1, 0.0f, 1.0f),
              MP_SUCCESS); // starts the pool's threads before the limit
    for (const auto& [name, record] : calls) {
        SCOPED_TRACE(name);
        kit::Image dst(big.size(), 7);
        auto p = std::make_unique<MP_Params>(record);
        bool limited = false;
        // With only 4 MB of headroom, each kernel must fail with MP_OUTOFMEMORY and leave the
        // destination filled with 7.
        const int r = kit::withLimitedMemory(4u << 20, &limited, [&] {
            return MP_CalcKernelByName(name, W, H, big.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        });
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY);
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));
    }
}

} // namespace denoise_shake_test
