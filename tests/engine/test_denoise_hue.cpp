// Hue smoothing, sky denoise, surface flattening and detail recovery: what
// each does to small images, a scalar reference of their windows on the
// loop-step grid, independence of threads, bands and buffers, and failures.
#include "DenoiseTestSupport.h"

#include "engine/core/MP_Tables.h"
#include "engine/kernels/denoise/MP_DenoiseWindow.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace denoise_hue_test {

namespace {
using kit::Image;

// Registry names of the four hue-family kernels as MP_CalcKernelByName takes them.
constexpr const char* kHue = "MP_calcPixelColorSmooth";
constexpr const char* kSky = "MP_calcPixelSkySmooth";
constexpr const char* kFlatten = "MP_calcPixelDeNoiseFlatten";
constexpr const char* kRecover = "MP_calcPixelDeNoiseRecover";
const char* const kAllHue[] = {kHue, kSky, kFlatten, kRecover};

// The record with the footprint the kernel runner fills: radius slider, the
// second slider, the colour (hue kernels) or spline (the others) in slot 2,
// the layer, the loop step (1 up to 1000 pixels unless given).
std::unique_ptr<MP_Params> hueRecord(const std::string& name, float radius, float p1, float mode = 0.0f,
                                     float opacity = 100.0f, int loopstep = 1, float multiplier = 1000.0f)
{
    // Starts from the base record. The scaling factors set next are fixed at 1 and the exponent at
    // 2 for every test here.
    auto p = std::make_unique<MP_Params>(dn::baseRecord());
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->loopstep = loopstep;
    p->cpu_loopstep_mulitplier = multiplier;
    // Slot 0 holds the radius slider and slot 1 holds the strength or gamma slider that the
    // references read as p[1][0].
    p->p[0][0] = radius;
    p->p[1][0] = p1;
    if (name == kHue || name == kSky) {
        // Hue smoothing targets the colour (1, 1, 1); sky denoise targets (0.39, 0.50, 0.74). The
        // sky test's colour 15600 : 20000 : 29600 is exactly 40000 times the latter.
        const float c[3] = {name == kHue ? 1.0f : 0.39f, name == kHue ? 1.0f : 0.50f, name == kHue ? 1.0f : 0.74f};
        p->p[2][2] = c[0], p->p[2][3] = c[1], p->p[2][4] = c[2];
    } else {
        // Flattening and recovery read a spline from slot 2 instead of a colour. A flat spline at
        // 1 gives T = 1 at every luminance.
        dn::flatSpline(*p, 2, 1.0f);
    }
    p->p[3][0] = mode;
    p->p[3][1] = opacity;
    // The window span is radius x 500 for the hue kernels and radius x 50 for the others. For
    // example, 0.008 gives r = 4 and 0.1 gives 5. The max(1, ...) keeps a radius of 0 at span 1.
    const float span = radius * ((name == kHue || name == kSky) ? 500.0f : 50.0f);
    MP_calcKernelWidths(std::max(1, int(span)), p.get());
    return p;
}

double hueDeviation(const Image& img, int w, int x0, int x1, int y0, int y1, int c)
{
    // Population standard deviation of channel c over [x0, x1) x [y0, y1). The max(0, ...) guards
    // against a slightly negative variance from rounding.
    double sum = 0, sq = 0, n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double v = kit::at(img, w, x, y)[c];
            sum += v, sq += v * v, n += 1;
        }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, sq / n - mean * mean));
}

// Noise of sigma on a colour (r, g, b), the same offset on all channels so
// the hue direction barely moves.
Image hueNoise(int w, int h, uint32_t seed, int r, int g, int b, double sigma)
{
    // A seeded engine makes each image reproducible. The tests reuse one seed for their grey, red
    // and dark images so they share one noise sequence.
    std::mt19937 rng(seed);
    std::normal_distribution<double> d(0.0, sigma);
    return kit::make(w, h, [&](int, int, int c) { return int(std::lround((c == 0 ? r : (c == 1 ? g : b)) + d(rng))); });
}

// The window on the step grid from its definition: rows from the first on
// the grid (or row 0 in panorama mode) to the last, columns from lx.
template <class Visit>
void hueWalk(const MP_Params& p, int w, int h, int x, int y, int r, int s, bool panorama, Visit&& visit)
{
    // Rows start at -r. In panorama mode they start at the first row inside the image. Otherwise
    // they step up by s, so they stay on the grid: r = 4, s = 3, y = 1 gives ky = -1, the first
    // on-grid row at or below row 0.
    int ky = -r;
    if (panorama)
        ky = std::max(-r, -y);
    else
        while (y + ky < 0)
            ky += s;
    for (; ky <= std::min(r, h - 1 - y); ky += s) {
        // The half-width of row ky comes from the record's lx table, shifted by 500 and clamped to
        // 0..500.
        const int L = std::clamp(int(p.lx[ky + 500]), 0, 500);
        int kx = -L;
        // Outside panorama mode the columns snap onto the grid the same way the rows do. In
        // panorama mode the columns start at -L and wrap instead.
        if (!panorama)
            while (x + kx < 0)
                kx += s;
        // Panorama mode wraps columns by modulo. For example, w = 48, x = 1, kx = -3 gives column
        // 46.
        for (; kx <= (panorama ? L : std::min(L, w - 1 - x)); kx += s)
            visit(ky, kx, size_t(y + ky) * size_t(w) + size_t(((x + kx) % w + w) % w));
    }
}

// Hue smoothing and sky denoise, plain workers.
Image hueReference(const Image& src, int w, int h, const MP_Params& p, bool sky, bool panorama)
{
    // Size, step and radial scale come from the kernel's own size function, so the reference walks
    // the same window.
    const MP_WindowSizes sz = MP_colorCloudSizes(&p);
    // Gamma maps the slider onto (0.002, 2]. Slider 1 gives 2.0 and 0.7 gives (0.6993 + 0.001) x 2
    // = 1.4006.
    const float gamma = (p.p[1][0] * 0.999f + 0.001f) * 2.0f;
    const std::vector<int> plane = ref::plane(src, w, h, p);
    // The target colour gets a 0.001 bias before it is normalised, so a black target still has a
    // length.
    float n[3] = {p.p[2][2] + 0.001f, p.p[2][3] + 0.001f, p.p[2][4] + 0.001f};
    const float nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (float& e : n)
        e /= nl;
    // Folds a negative luminance difference onto the non-negative range: -1 maps to 0 and -5 maps
    // to 4.
    auto mirrored = [](int d) { return d >= 0 ? d : -d - 1; };
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const int A = plane[i];
            float W = 0, E = 0, C[3] = {0, 0, 0};
            hueWalk(p, w, h, x, y, sz.size, sz.step, panorama, [&](int ky, int kx, size_t j) {
                const int d = mirrored(plane[j] - A);
                const float rw = float(kx * kx + ky * ky) * sz.radialScale;
                // The weight is the exponential table at the radial distance, with the index
                // capped at 65535, times the inverse of the luminance difference plus 0.05. Close,
                // similar pixels therefore dominate.
                const float wt = MP_ExpTable[rw < 65535.0f ? int(rw) : 65535] * (1.0f / (float(d) * ref::kUnit + 0.05f));
                W += wt;
                // E collects the weighted difference raised to gamma. Later D = E / W decides how
                // much of the pixel itself survives.
                E += wt * std::pow(float(d) * ref::kUnit, gamma);
                for (int c = 0; c < 3; ++c)
                    C[c] += wt * float(src[j * 3 + size_t(c)]);
            });
            // No window pixel, or a weight sum that is not positive or is NaN, leaves the source
            // pixel: 6 bytes are its three 16-bit channels.
            if (!(W > 0)) {
                std::memcpy(&out[i * 3], &src[i * 3], 6);
                continue;
            }
            const float D = E / W;
            // The weighted colour sum gets the same bias and normalisation as the target. Delta is
            // the L1 distance between the two unit directions.
            float u[3] = {C[0] + 0.001f, C[1] + 0.001f, C[2] + 0.001f};
            const float ul = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
            float delta = 0;
            for (int c = 0; c < 3; ++c)
                delta += std::fabs(n[c] - u[c] / ul);
            // Both forms send delta 0 to 65535, since 3 x 21845 = 65535. Sky falls by 21845 per
            // unit of delta and hue by 65535 / 3.
            const int index = sky ? int((3.0f - delta) * 21845.0f) : int((1.0f - delta * 0.33333f) * 65535.0f);
            // The 24th power makes the match factor H fall off steeply once the window colour
            // leaves the target.
            const float H = std::pow(float(index & 0xFFFF) * ref::kUnit, 24.0f);
            for (int c = 0; c < 3; ++c) {
                const float v = float(src[i * 3 + size_t(c)]) * ref::kUnit;
                // D = 0 takes the window mean colour and D = 1 keeps the pixel. H then blends this
                // result with the untouched value.
                const float sm = (1 - D) * (C[c] / W) * ref::kUnit + D * v;
                out[i * 3 + size_t(c)] = uint16_t(int(std::clamp(sm * H + (1 - H) * v, 0.0f, 1.0f) * 65535.0f));
            }
        }
    return out;
}

// Surface flattening, plain worker.
Image flattenReference(const Image& src, int w, int h, const MP_Params& p, bool panorama)
{
    // Gamma maps the slider onto [0.01, 1.5]. For example, 0.75 gives 1.1275.
    const MP_WindowSizes sz = MP_deNoiseFlattenSizes(&p);
    const float gamma = p.p[1][0] * 1.49f + 0.01f;
    const std::vector<float> curve = ref::splineTable(p.p[2]);
    const std::vector<int> plane = ref::plane(src, w, h, p);
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const int A = plane[i];
            long n = 0, S = 0, D = 0;
            hueWalk(p, w, h, x, y, sz.size, sz.step, panorama, [&](int, int, size_t j) {
                // n counts window pixels, S sums their luminance, and D sums their absolute
                // difference from the centre.
                ++n, S += plane[j], D += std::abs(A - plane[j]);
            });
            if (n == 0) {
                std::memcpy(&out[i * 3], &src[i * 3], 6);
                continue;
            }
            const float k = ref::kUnit / float(n), m = float(S) * k;
            // The mean deviation is scaled and then cut to 65535 before the power. This is where
            // large deviations saturate W.
            const float e = float(D) * k * 1048560.0f;
            const float W = std::pow(float(e < 65535.0f ? int(e) : 65535) * ref::kUnit, gamma);
            const float T = curve[size_t(A)];
            // T = 0 gives gain 1, which is the neutral case. Otherwise the gain pulls the pixel
            // toward the window mean m by the share (1 - W).
            const float gain = (1 - T) + T * (W + (1 - W) * m / (float(A) * ref::kUnit + 0.001f));
            for (int c = 0; c < 3; ++c)
                out[i * 3 + size_t(c)] = uint16_t(int(std::min(65535.0f, float(src[i * 3 + size_t(c)]) * gain)));
        }
    return out;
}

// Detail recovery, plain worker: `reference` is the destination on entry.
Image recoverReference(const Image& src, const Image& reference, int w, int h, const MP_Params& p, bool panorama)
{
    // Unlike the others, the plane comes from the destination (`reference`), and the source only
    // supplies the luminance ratio q.
    const MP_WindowSizes sz = MP_deNoiseRecoverSizes(&p);
    const std::vector<float> curve = ref::splineTable(p.p[2]);
    const std::vector<int> plane = ref::plane(reference, w, h, p);
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            float c[3], s[3];
            for (int k = 0; k < 3; ++k)
                c[k] = reference[i * 3 + size_t(k)] * ref::kUnit, s[k] = src[i * 3 + size_t(k)] * ref::kUnit;
            // The centre luminance K uses the record's channel weights on the reference colour and
            // is clamped to a plane index A.
            const float K = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
            const int A = std::clamp(int(K * 65535.0f), 0, 65535);
            float W = 0, Ds = 0;
            hueWalk(p, w, h, x, y, sz.size, sz.step, panorama, [&](int ky, int kx, size_t j) {
                const float rw = float(kx * kx + ky * ky) * sz.radialScale;
                const float wt = MP_ExpTable[rw < 65535.0f ? int(rw) : 65535];
                // Ds accumulates the distance-weighted luminance difference, so Ds / W is a
                // weighted mean deviation.
                W += wt, Ds += wt * float(std::abs(A - plane[j]));
            });
            // With no weight, the pixel keeps the reference colour rather than the source colour.
            if (!(W > 0)) {
                std::memcpy(&out[i * 3], &reference[i * 3], 6);
                continue;
            }
            // A slider of 0 gives d = 0, so the output is the reference colour c. That is why the
            // neutral test expects rt(ref).
            const float d = std::clamp((1 / W) * ref::kUnit * Ds * 4.0f, 0.0f, 1.0f) * p.p[1][0];
            const float S = p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2];
            // K = 0 would divide by zero, so the raw source luminance stands in for the ratio.
            const float q = K > 0 ? S / K : S;
            const float T = curve[size_t(A)];
            for (int k = 0; k < 3; ++k) {
                // A channel of 0 stays 0 because every term carries c[k]. The dark-pixel test
                // relies on this.
                const float n = std::min((1 - d * c[k]) * c[k] + d * c[k] * (q * c[k]), 1.0f);
                out[i * 3 + size_t(k)] = uint16_t(int(std::clamp(n * T + (1 - T) * c[k], 0.0f, 1.0f) * 65535.0f));
            }
        }
    return out;
}

// Runs detail recovery with `reference` in the destination.
Image runRecover(const Image& src, const Image& reference, int w, int h, const MP_Params& p)
{
    // The kernel reads the destination, so the output buffer starts as a copy of `reference`.
    Image out = reference;
    EXPECT_EQ(MP_CalcKernelByName(kRecover, w, h, src.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
    return out;
}

} // namespace

using DenoiseHue = EngineTest;

// With radius 0.008 the span is 4. Deviations are taken in green, 4 pixels in from every border.
// The all-ones target matches grey and dark grey, while red must keep at least 95 % of its noise.
TEST_F(DenoiseHue, HueSmoothingSmoothsGreyAndLeavesRed)
{
    constexpr int W = 48, H = 32;
    const auto p = hueRecord(kHue, 0.008f, 1.0f); // r = 4
    const Image grey = hueNoise(W, H, 3, 30000, 30000, 30000, 600.0);
    const Image red = hueNoise(W, H, 3, 50000, 3000, 3000, 600.0);
    const Image dark = hueNoise(W, H, 3, 8000, 8000, 8000, 600.0);
    const Image g = kit::run(kHue, grey, W, H, *p), r = kit::run(kHue, red, W, H, *p), d = kit::run(kHue, dark, W, H, *p);
    EXPECT_LT(hueDeviation(g, W, 4, W - 4, 4, H - 4, 1), 0.5 * hueDeviation(grey, W, 4, W - 4, 4, H - 4, 1));
    EXPECT_LT(hueDeviation(d, W, 4, W - 4, 4, H - 4, 1), 0.5 * hueDeviation(dark, W, 4, W - 4, 4, H - 4, 1));
    EXPECT_GE(hueDeviation(r, W, 4, W - 4, 4, H - 4, 1), 0.95 * hueDeviation(red, W, 4, W - 4, 4, H - 4, 1));
}

TEST_F(DenoiseHue, AnEqualLuminanceWindowOfTheChosenHueTakesItsMeanColour)
{
    // Plane luminance constant (red and blue trade against each other) and
    // the window's mean colour grey: D = 0, H = 1.
    constexpr int W = 9, H = 9;
    auto p = hueRecord(kHue, 0.004f, 0.5f); // r = 2
    // With weights 0.25 / 0.5 / 0.25, red and blue moving by ±800 in opposite directions give a
    // luminance of 0.25 (30000 + t) + 15000 + 0.25 (30000 - t) = 30000 at every pixel.
    p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
    const Image src = kit::make(W, H, [](int x, int y, int c) {
        const int t = ((x + y) % 2) ? 800 : -800;
        return c == 0 ? 30000 + t : (c == 2 ? 30000 - t : 30000);
    });
    const Image out = kit::run(kHue, src, W, H, *p);
    // The checkerboard's mean colour is grey, so at the centre red and blue must end up within 800
    // of each other.
    EXPECT_LT(std::abs(int(kit::at(out, W, 4, 4)[0]) - int(kit::at(out, W, 4, 4)[2])), 800);
    EXPECT_LE(kit::maxDiff(out, hueReference(src, W, H, *p, false, false)), 1);
}

TEST_F(DenoiseHue, SkyDenoiseSmoothsTheSkyColourOnly)
{
    constexpr int W = 48, H = 32;
    const auto p = hueRecord(kSky, 0.008f, 1.0f);
    // This image sits on the record's sky colour. Grey and orange lie away from it and must keep
    // more than 90 % and 99 % of their noise.
    const Image sky = hueNoise(W, H, 5, 15600, 20000, 29600, 400.0);
    const Image grey = hueNoise(W, H, 5, 30000, 30000, 30000, 400.0);
    const Image orange = hueNoise(W, H, 5, 60000, 36000, 18000, 400.0);
    auto ratio = [&](const Image& in) {
        const Image out = kit::run(kSky, in, W, H, *p);
        return hueDeviation(out, W, 4, W - 4, 4, H - 4, 1) / hueDeviation(in, W, 4, W - 4, 4, H - 4, 1);
    };
    EXPECT_LT(ratio(sky), 0.5);
    EXPECT_GT(ratio(grey), 0.9);
    EXPECT_GT(ratio(orange), 0.99);
    // The blending worker (opacity 99 %) picks the match entry a table step apart at most.
    const Image plain = kit::run(kSky, sky, W, H, *p);
    // Opacity 99 sends the kernel through its blending worker. Its result may differ from the
    // plain run by at most 300.
    const Image blend = kit::run(kSky, sky, W, H, *hueRecord(kSky, 0.008f, 1.0f, 0.0f, 99.0f));
    EXPECT_LE(kit::maxDiff(plain, blend), 300);
}

TEST_F(DenoiseHue, FlatteningNeutralAndFlatCases)
{
    constexpr int W = 30, H = 20;
    const Image src = kit::random(W, H, 7, 20000, 40000);
    auto zero = hueRecord(kFlatten, 1.0f, 0.75f);
    // A spline of 0 gives T = 0 and so gain 1, which makes the output the source bit for bit.
    dn::flatSpline(*zero, 2, 0.0f);
    EXPECT_EQ(kit::run(kFlatten, src, W, H, *zero), src);
    // A constant image: gain (1 - T) + T m / (L + 0.001) with m = L.
    const Image flat = kit::constant(W, H, 30000, 20000, 10000);
    const auto p = hueRecord(kFlatten, 0.1f, 0.75f);
    const int A = ref::plane(flat, W, H, *p)[0];
    const float L = float(A) * ref::kUnit;
    const MP_WindowSizes sz = MP_deNoiseFlattenSizes(p.get());
    int n = 0;
    // Counts the window at (10, 10) with the same walk the reference uses, so m is formed with the
    // kernel's float steps.
    hueWalk(*p, W, H, 10, 10, sz.size, sz.step, false, [&](int, int, size_t) { ++n; });
    // S = A x n scaled by kUnit / n, matching the order of operations in flattenReference. A plain
    // L can differ in the last bit.
    const float m = float(A * n) * (ref::kUnit / float(n));
    const float T = ref::splineTable(p->p[2])[size_t(A)];
    const float gain = (1.0f - T) + T * m / (L + 0.001f);
    const Image out = kit::run(kFlatten, flat, W, H, *p);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(kit::at(out, W, 10, 10)[c], int(std::min(65535.0f, float(kit::at(flat, W, 0, 0)[c]) * gain)));
    // A deviation of 4096 or more: gain 1.
    const Image checker = kit::make(W, H, [](int x, int y, int) { return ((x + y) % 2) ? 20000 : 40000; });
    // A checkerboard of 20000 / 40000 has a large luminance deviation everywhere, which saturates
    // W and leaves the image unchanged.
    EXPECT_EQ(kit::run(kFlatten, checker, W, H, *hueRecord(kFlatten, 0.1f, 0.75f)), checker);
    EXPECT_EQ(MP_deNoiseFlattenSizes(hueRecord(kFlatten, 0.0f, 0.75f).get()).size, 1);
}

TEST_F(DenoiseHue, RecoveryNeutralCases)
{
    constexpr int W = 30, H = 20;
    const Image src = kit::random(W, H, 9, 5000, 60000);
    const Image ref = kit::random(W, H, 10, 5000, 60000);
    const auto p = hueRecord(kRecover, 0.2f, 1.0f);
    // With the extra flag set, the kernel must stay within one unit of the source.
    EXPECT_LE(kit::maxDiff(kit::run(kRecover, src, W, H, *p, true), src), 1);
    EXPECT_EQ(runRecover(src, ref, W, H, *hueRecord(kRecover, 0.2f, 0.0f)), kit::rt(ref));
    Image dark = ref;
    // A black pixel at (5, 5) has c = 0 in every channel, so recovery must write 0 there.
    dark[(size_t(5) * W + 5) * 3] = dark[(size_t(5) * W + 5) * 3 + 1] = dark[(size_t(5) * W + 5) * 3 + 2] = 0;
    const Image out = runRecover(src, dark, W, H, *p);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(kit::at(out, W, 5, 5)[c], 0);
}

TEST_F(DenoiseHue, KernelsMatchTheirScalarReferenceOnTheStepGrid)
{
    constexpr int W = 48, H = 32;
    const Image src = kit::noise(W, H, 21, 28000, 5000.0);
    const Image reference = kit::noise(W, H, 22, 30000, 3000.0);
    // Step 3 comes last. With r = 1 it skips every row and column above or left of the grid start;
    // the first row at y = 0 is ky = 2, which is beyond r.
    for (int step : {1, 2, 4, 3})
        for (bool panorama : {false, true}) {
            // Loop step `step` from loopstep (the multiplier keeps the quotient 0);
            // step 3 with radius 1 leaves the top row and left column empty.
            const float hueRadius = step == 3 ? 0.002f : 0.012f, flatRadius = step == 3 ? 0.02f : 0.12f;
            SCOPED_TRACE("step " + std::to_string(step) + (panorama ? ", panorama" : ""));
            // The mode is global, so it is set for each case and reset at the end of the
            // iteration.
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            for (const char* name : {kHue, kSky}) {
                // The multiplier of 1000 keeps the step equal to the loopstep value for these
                // small images.
                const auto p = hueRecord(name, hueRadius, 0.7f, 0.0f, 100.0f, step, 1000.0f);
                EXPECT_LE(kit::maxDiff(kit::run(name, src, W, H, *p), hueReference(src, W, H, *p, name == kSky, panorama)), 1)
                    << name;
            }
            auto f = hueRecord(kFlatten, flatRadius, 0.7f, 0.0f, 100.0f, step, 1000.0f);
            dn::wavySpline(*f, 2);
            EXPECT_LE(kit::maxDiff(kit::run(kFlatten, src, W, H, *f), flattenReference(src, W, H, *f, panorama)), 1);
            if (step == 4 || step == 3) {
                // The recovery record keeps loop step 1; only its radius, 1 for step 3 and 10
                // otherwise, follows the step case.
                auto r = hueRecord(kRecover, step == 3 ? 0.02f : 0.2f, 0.8f);
                dn::wavySpline(*r, 2);
                EXPECT_LE(kit::maxDiff(runRecover(src, reference, W, H, *r),
                                       recoverReference(src, reference, W, H, *r, panorama)),
                          1);
            }
            MP_UI_SetPanoramaMode(0);
        }
}

TEST_F(DenoiseHue, SameBytesForEveryThreadCountBandCountAndBuffer)
{
    constexpr int W = 33, H = 41;
    const Image src = kit::noise(W, H, 12, 25000, 3000.0);
    for (const char* name : kAllHue)
        for (bool blend : {false, true}) {
            auto prepare = [&] {
                // Spline kernels get radius 0.2 (span 10); hue kernels get 0.016 (span 8). Blend
                // mode 12 at 60 % with a left-half mask in slot 4 exercises the blending worker.
                auto p = hueRecord(name, std::string(name) == kFlatten || std::string(name) == kRecover ? 0.2f : 0.016f,
                                   0.7f, blend ? 12.0f : 0.0f, blend ? 60.0f : 100.0f);
                if (blend)
                    dn::leftHalfMask(*p, 4);
                return *p;
            };
            // sameForEveryRun can vary the buffers, but recovery's output depends on the
            // destination's contents, so only threads and jobs vary here.
            if (std::string(name) == kRecover) {
                // Detail recovery reads the destination: threads and bands only.
                Image first;
                for (int threads : {1, 3, 16})
                    for (int jobs : {1, 2}) {
                        kit::restartEngine(threads, jobs);
                        // Each run starts its destination from the same round trip of the source,
                        // so runs differ only in threading.
                        const Image out = runRecover(src, kit::rt(src), W, H, prepare());
                        if (first.empty())
                            first = out;
                        EXPECT_EQ(out, first) << threads << " " << jobs << (blend ? " blend" : "");
                    }
                // Puts back the 8-thread pool that the other tests expect.
                kit::restartEngine(8);
                continue;
            }
            EXPECT_TRUE(kit::sameForEveryRun(name, src, W, H, prepare)) << name << (blend ? " blend" : "");
        }
}

TEST_F(DenoiseHue, ProgressMissingMemoryAndAbort)
{
    {
        kit::restartEngine(1);
        // With one thread, 385 rows make six 64-row rounds. Every hue kernel reports each round,
        // ending at 0.2 + 0.4 = 0.6.
        const Image src = kit::random(16, 385, 2);
        for (const char* name : kAllHue) {
            kit::ProgressRecorder rec(5);
            const auto p = hueRecord(name, 0.004f, 0.5f);
            Image out(src.size());
            EXPECT_EQ(MP_CalcKernelByName(name, 16, 385, src.data(), out.data(), 6, 6, p.get(), 5, 0.2f, 0.4f),
                      MP_SUCCESS);
            EXPECT_EQ(rec.fractions.size(), 6u) << name;
            ASSERT_FALSE(rec.fractions.empty());
            EXPECT_NEAR(rec.fractions.back(), 0.6f, 1e-6f) << name;
        }
        kit::restartEngine(8);
    }
    {
        // 4600 x 3800 = 17480000 pixels, so one three-channel 16-bit image is about 105 MB. Both
        // headrooms lie below it.
        constexpr int W = 4600, H = 3800;
        const Image src(size_t(W) * H * 3, 1000);
        for (const char* name : kAllHue)
            for (size_t headroom : {size_t(8) << 20, size_t(48) << 20}) {
                // Flattening needs only a plane in the scratch buffer, which 48 MB hold.
                if (std::string(name) == kFlatten && headroom > (size_t(40) << 20))
                    continue;
                const auto p = hueRecord(name, 0.002f, 0.5f);
                Image dst(src.size(), 7);
                bool limited = false;
                // Every kernel must fail cleanly under each headroom, returning MP_OUTOFMEMORY and
                // leaving the 7-filled destination unwritten.
                const int r = kit::withLimitedMemory(headroom, &limited, [&] {
                    return MP_CalcKernelByName(name, W, H, src.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
                });
                if (!limited)
                    GTEST_SKIP() << AddressSpaceLimit::skipReason();
                EXPECT_EQ(r, MP_OUTOFMEMORY) << name << " " << (headroom >> 20);
                EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << name;
            }
    }
    const Image src = kit::random(30, 20, 4);
    for (const char* name : kAllHue) {
        const auto p = hueRecord(name, 0.02f, 0.5f);
        Image dst(src.size(), 7);
        // The flag is raised before the call and cleared right after, so only this call sees it.
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(name, 30, 20, src.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << name;
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << name;
    }
}

} // namespace denoise_hue_test
