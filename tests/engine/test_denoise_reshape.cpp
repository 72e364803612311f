// Erosion and dilation, Doppler, motion-blur reduction and artefact
// reduction: neutral settings, what each does to small images, scalar
// references of their per-pixel steps, progress, blending and area masks,
// independence of threads, bands and buffers, and failures.
#include "DenoiseTestSupport.h"

#include "engine/kernels/denoise/MP_DenoiseReshape.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <set>

namespace {
using kit::Image;

// The five kernel names are passed to kit::run and MP_CalcKernelByName, and reshapeRecord compares
// them as strings to choose how the sliders are filled.
constexpr const char* kErode = "MP_calcPixelErode";
constexpr const char* kDilate = "MP_calcPixelDilate";
constexpr const char* kDoppler = "MP_calcPixelDoppler";
constexpr const char* kDirSharpen = "MP_calcPixelDirSharpen";
constexpr const char* kArtifacts = "MP_calcPixelRemoveArtifacts";
// Used by the tests that must hold for all five kernels: run invariance, area masks and failures.
const char* const kAllReshape[] = {kErode, kDilate, kDoppler, kDirSharpen, kArtifacts};

// Luminance weights .25, .5, .25: the 14-bit plane then equals the float luminance.
void reshapeEvenWeights(MP_Params& p)
{
    // These weights become exactly 4096, 8192 and 4096 in fourteen bits, so reshapePlane agrees
    // with the float sum in the references. For example, channels 100, 200, 300 give (409600 +
    // 1638400 + 1228800) >> 14 = 200, and 25 + 100 + 75 = 200.
    p.lumr = 0.25f;
    p.lumg = 0.5f;
    p.lumb = 0.25f;
}

// Slider p[0], p[1] (and p[2]), a flat spline in slot 2 (not for artefact
// reduction), the layer in slot 3, masks in slot 4.
std::unique_ptr<MP_Params> reshapeRecord(const std::string& name, float p0, float p1, float mode = 0.0f,
                                         float opacity = 100.0f)
{
    // Both scale factors are set to 1; dirSharpenReference reads previewscalingfactor directly, so
    // the motion-blur span here is capped at 500 samples.
    auto p = std::make_unique<MP_Params>(dn::baseRecord());
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    reshapeEvenWeights(*p);
    p->p[0][0] = p0;
    // Motion-blur reduction reads p[1][0..3] as the segment's end points, as fractions of width
    // and height (x1, y1, x2, y2). The default runs from (0.4, 0.55) to (0.6, 0.45).
    if (name == kDirSharpen) {
        p->p[1][0] = 0.4f, p->p[1][1] = 0.55f, p->p[1][2] = 0.6f, p->p[1][3] = 0.45f;
    } else {
        p->p[1][0] = p1;
    }
    // Artefact reduction reads p[2][0] as a plain slider, not a spline. At 0, pow(0, 0.001) is 0
    // and Lv is 65535, so the second pass quantises to the full 16-bit scale. A flat spline of 1
    // gives the other kernels their full effect at every luminance.
    if (name == kArtifacts)
        p->p[2][0] = 0.0f;
    else
        dn::flatSpline(*p, 2, 1.0f);
    // The layer is p[3][0] for the mode and p[3][1] for the opacity. The blending tests use mode
    // 12 at opacity 60.
    p->p[3][0] = mode;
    p->p[3][1] = opacity;
    return p;
}

// Each kernel at moderate settings.
std::unique_ptr<MP_Params> reshapeDefaults(const std::string& name, float mode = 0.0f, float opacity = 100.0f)
{
    // A first slider of 0.25 gives the three passes of fraction 1, 1 and 0.5 that
    // MorphologyPassesMatchTheirScalarReference replays.
    if (name == kErode || name == kDilate)
        return reshapeRecord(name, 0.25f, 0.75f, mode, opacity);
    // A radius slider of 0.223 gives r = int(0.223 * 9 + 1.01) = int(3.017) = 3 in
    // dopplerReference, the square that DopplerTurnsAWhitePixelIntoAWhiteSquare expects.
    if (name == kDoppler)
        return reshapeRecord(name, 0.223f, 0.3f, mode, opacity);
    if (name == kDirSharpen)
        return reshapeRecord(name, 0.5f, 0.0f, mode, opacity);
    // A spread of 0.3 gives n = int(0.3 * 8 + 1) = 3 scales past the first. A dither of 0.4
    // replaces the 0 that reshapeRecord wrote.
    auto p = reshapeRecord(name, 0.3f, 0.3f, mode, opacity);
    p->p[2][0] = 0.4f;
    return p;
}

// True when every sample equals v, and also for an empty image. The failure tests use it to see
// that a destination filled with 7 was not touched.
bool reshapeAll(const Image& img, uint16_t v)
{
    return std::all_of(img.begin(), img.end(), [v](uint16_t s) { return s == v; });
}

// Fixed-point luminance: each weight is truncated to a multiple of 1/16384 before the sum is
// shifted back. With weights summing to 1, 16-bit inputs stay within 0..65535.
int reshapePlane(const uint16_t* s, const MP_Params& p)
{
    return (int(p.lumr * 16384.0f) * s[0] + int(p.lumg * 16384.0f) * s[1] + int(p.lumb * 16384.0f) * s[2]) >> 14;
}

// ---- scalar references ---------------------------------------------------------------

// One erosion or dilation pass of fraction e from `in` (plain, curve m of the record).
Image morphologyPass(const Image& in, int w, int h, const MP_Params& p, bool erode, float e, bool panorama)
{
    // Gaussian falloff from p[1][0]. At 0.75, s = (1.47 + 1) * 0.5 = 1.235, so an edge neighbour
    // weighs exp(-1.235) ≈ 0.29 and a corner exp(-2.47) ≈ 0.085.
    const float s = (p.p[1][0] * 0.98f * 2.0f + 1.0f) * 0.5f;
    const std::vector<float> curve = ref::splineTable(p.p[2]);
    Image out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* v = kit::at(in, w, x, y);
            const float R = v[0], G = v[1], B = v[2];
            // The centre luminance is truncated from floats while neighbours use reshapePlane.
            // With the even weights both give the same integer, so the centre itself never passes
            // the strict test below.
            const int a = int(G * p.lumg + R * p.lumr + B * p.lumb);
            float sum = 0, S[3] = {0, 0, 0};
            // Rows are clamped to the image. Columns wrap through (xx + w) % w in panorama mode
            // and are skipped past the edge otherwise.
            for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy)
                for (int xx = x - 1; xx <= x + 1; ++xx) {
                    if (!panorama && (xx < 0 || xx >= w))
                        continue;
                    const uint16_t* c = kit::at(in, w, (xx + w) % w, yy);
                    const int P = reshapePlane(c, p);
                    // Erosion uses only strictly darker neighbours and dilation only strictly
                    // brighter ones. Equal-luminance pixels add nothing.
                    if (erode ? !(P < a) : !(P > a))
                        continue;
                    // kUnit multiplies both sum and S, so it cancels in S / sum.
                    const float wt = std::exp(-float((xx - x) * (xx - x) + (yy - y) * (yy - y)) * s) * ref::kUnit;
                    sum += wt;
                    for (int ch = 0; ch < 3; ++ch)
                        S[ch] += float(c[ch]) * wt;
                }
            // Writing to a separate image means every pixel of a pass reads the pass's unmodified
            // input.
            uint16_t* o = &out[(size_t(y) * w + x) * 3];
            for (int ch = 0; ch < 3; ++ch) {
                const float V = v[ch];
                // With no qualifying neighbour, the pixel is copied. Otherwise curve[a] mixes the
                // source with the weighted neighbour mean, and e mixes that result with the source
                // again. With curve 1 and e = 0.5, the pixel lands halfway between itself and the
                // mean.
                o[ch] = sum > 0 ? uint16_t(int(((1 - curve[size_t(a)]) * V + S[ch] * (curve[size_t(a)] / sum)) * e +
                                               (1 - e) * V))
                                : v[ch];
            }
        }
    return out;
}

// The Doppler filter, plain worker.
Image dopplerReference(const Image& in, int w, int h, const MP_Params& p, bool panorama)
{
    // The radius grows by 9 per slider unit: 0.5 gives int(5.51) = 5 and 1.0 gives 10. The cap of
    // 20 only bites above a slider of about 2.1.
    const int r = std::min(20, int(p.p[0][0] * 9.0f + 1.01f));
    // a mixes the Gaussian with a constant. A sharpness of 0 gives a = 0, so distance is ignored
    // inside the square. A sharpness of 1 gives a pure Gaussian, and 0.3 gives a ≈ 0.405.
    const float sigma = (p.p[1][0] * 0.5f + 0.5f) * float(r), a = std::pow(p.p[1][0], 0.75f);
    const std::vector<float> curve = ref::splineTable(p.p[2]);
    Image out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* v = kit::at(in, w, x, y);
            const float C[3] = {v[0] * ref::kUnit, v[1] * ref::kUnit, v[2] * ref::kUnit};
            const int Lc = int((C[0] * p.lumr + C[1] * p.lumg + C[2] * p.lumb) * 65535.0f);
            float sum = 0, S[3] = {0, 0, 0};
            for (int yy = std::max(0, y - r); yy <= std::min(h - 1, y + r); ++yy)
                for (int xx = x - r; xx <= x + r; ++xx) {
                    if (!panorama && (xx < 0 || xx >= w))
                        continue;
                    // The double modulo keeps the column non-negative even when xx lies further
                    // left than -w + 1 would allow for a single modulo. That happens when r
                    // exceeds the width.
                    const uint16_t* c = kit::at(in, w, ((xx % w) + w) % w, yy);
                    const int P = reshapePlane(c, p);
                    // A neighbour's weight grows with its luminance difference from the centre.
                    // Pixels most unlike the centre therefore dominate, and equal ones, including
                    // the centre, are skipped.
                    if (P == Lc)
                        continue;
                    const float d2 = float((xx - x) * (xx - x) + (yy - y) * (yy - y));
                    const float wt = float(std::abs(P - Lc)) * ((std::exp(-d2 / (sigma * sigma)) * a + (1 - a)) * ref::kUnit);
                    sum += wt;
                    for (int ch = 0; ch < 3; ++ch)
                        S[ch] += float(c[ch]) * wt;
                }
            // The spline is read at the centre's luminance; 0 returns the source.
            const float m = curve[size_t(Lc & 0xFFFF)];
            for (int ch = 0; ch < 3; ++ch) {
                // Without a differing neighbour, as in a uniform image, the pixel keeps its own
                // value.
                const float mu = sum > 0 ? S[ch] * ref::kUnit / sum : C[ch];
                out[(size_t(y) * w + x) * 3 + ch] = uint16_t(int(std::clamp((1 - m) * C[ch] + m * mu, 0.0f, 1.0f) * 65535.0f));
            }
        }
    return out;
}

// Motion-blur reduction, plain: the sampling from the segment's definition.
Image dirSharpenReference(const Image& in, int w, int h, const MP_Params& p, bool panorama)
{
    const float X1 = w * p.p[1][0], Y1 = h * p.p[1][1], X2 = w * p.p[1][2], Y2 = h * p.p[1][3];
    // The sampling starts an eighth of the segment vector before the pixel and covers U = D/8 - S
    // = D/4. For 4000 x 3000 with the default end points, D = (800, -300), so L = int(854.4 / 4) =
    // 213.
    const float Dx = X2 - X1, Dy = Y2 - Y1, Sx = Dx * -0.125f, Sy = Dy * -0.125f;
    const float Ux = Dx * 0.125f - Sx, Uy = Dy * 0.125f - Sy;
    const int L = int(std::sqrt(double(Ux) * Ux + double(Uy) * Uy));
    // The stride k stays 1 until (L - 1000)^0.125 reaches 2, that is, from L = 1256. For L = 1300,
    // 300^0.125 ≈ 2.04, so k = 2.
    const int k = std::max(1, int(std::pow(std::max(float(L - 1000), 0.0f), 0.125f)));
    // The span n is capped by previewscalingfactor * 500, and by L itself. A point segment has L =
    // 0 and still gets one sample.
    const int n = std::max(1, std::min(L, int(p.previewscalingfactor * 500.0f)));
    // The loop takes n/k samples, rounded up. f = k/n times kUnit turns their sum into a
    // unit-range mean; for k = 2 and n = 500, that is 250 samples at 1/250 each.
    const float Ix = Ux * float(k) / float(n), Iy = Uy * float(k) / float(n), f = float(k) / float(n) * ref::kUnit;
    const std::vector<float> curve = ref::splineTable(p.p[2]);
    const float s = p.p[0][0];
    Image out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* v = kit::at(in, w, x, y);
            const float C[3] = {v[0] * ref::kUnit, v[1] * ref::kUnit, v[2] * ref::kUnit};
            float px = x + Sx, py = y + Sy;
            int sum[3] = {0, 0, 0};
            for (int j = 0; j < n; j += k) {
                double col = std::trunc(double(px));
                // Columns are truncated toward zero, then wrapped in panorama mode or clamped.
                // Rows are always clamped.
                col = panorama ? std::fmod(std::fmod(col, w) + w, w) : std::clamp(col, 0.0, double(w - 1));
                const int row = int(std::clamp(std::trunc(double(py)), 0.0, double(h - 1)));
                const uint16_t* c = kit::at(in, w, int(col), row);
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += c[ch];
                px += Ix;
                py += Iy;
            }
            const float Y = C[1] * p.lumg + C[0] * p.lumr + C[2] * p.lumb;
            const float m = curve[size_t(int(Y * 65535.0f) & 0xFFFF)];
            for (int ch = 0; ch < 3; ++ch) {
                const float mu = float(sum[ch]) * f;
                // The push t is the difference to the blur mean raised to 0.65, after truncation
                // to 16 bits. A difference of 0.01 gives about 0.05. A mean that differs from C
                // only by float rounding truncates to 0, so t is 0.
                const float t = std::pow(float(std::min(65535, int(std::fabs(mu - C[ch]) * 65535.0f))) * ref::kUnit, 0.65f);
                // The pixel moves away from the blur mean: down when the mean is at least as
                // bright. When t is 0, pushed equals C.
                const float pushed = mu >= C[ch] ? C[ch] - t : C[ch] + t;
                // The strength s mixes C with pushed, the spline value m mixes that with C, and
                // the result is clamped to the unit range.
                const float r = std::clamp(m * (C[ch] * (1 - s) + pushed * s) + C[ch] * (1 - m), 0.0f, 1.0f);
                out[(size_t(y) * w + x) * 3 + ch] = uint16_t(int(r * 65535.0f));
            }
        }
    return out;
}

// Artefact reduction, both passes (no layer, no masks).
Image artefactReference(const Image& in, int w, int h, const MP_Params& p)
{
    // K shapes the weights W[k] = (1 - k/(2n+1))^(1 + 8(1 - K)). With K = 0.3 the exponent is 6.6,
    // so larger scales fade quickly.
    const float K = p.p[0][0];
    const int n = int(p.p[1][0] * 8.0f + 1.0f);
    // The dither slider sets Lv, the number of quantisation levels. At 1, b = 1 and Lv = 14, so
    // int(v * 14) / 14 leaves at most 15 values. At 0.6, 1 - b ≈ 0.00051 and Lv ≈ 47.5. At 0, Lv =
    // 65535.
    const float b = std::pow(p.p[2][0], 0.001f), Lv = (1 - b) * 65521.0f + 14.0f;
    std::vector<float> W(size_t(n) + 1);
    for (int k = 0; k <= n; ++k)
        W[size_t(k)] = std::pow(1.0f - float(k) / float(2 * n + 1), 1.0f + 8.0f * (1.0f - K));
    Image sm(in.size());
    std::vector<int> flat(size_t(w) * h);
    const float third = 5.085832e-06f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = kit::at(in, w, x, y);
            const float c3 = float(c[0] + c[1] + c[2]) * third;
            float var = 0, S[3] = {0, 0, 0}, Wsum = 0;
            int N = 0, k = 0;
            // Boxes have half-size B = 2^j - 1. The loop stops at the image width or past 2^n,
            // which leaves at most n + 1 boxes, so k never passes the end of W. For n = 3, the
            // boxes are 0, 1, 3 and 7.
            for (int B : {0, 1, 3, 7, 15, 31, 63, 127, 255, 511}) {
                if (B >= w || B > (1 << n))
                    break;
                // The stride H keeps each box near eight samples per axis. B = 7 with H = 2
                // samples the odd offsets -7..7, eight points; B = 15 with H = 4 samples -15..13,
                // again eight, so L = 2B/H + 1 = 8.
                const int H = B < 4 ? 1 : (B < 8 ? 2 : (B < 16 ? 4 : (B < 32 ? 8 : (B < 64 ? 16 : (B < 128 ? 32 : (B < 256 ? 64 : 128))))));
                const int L = 2 * B / H + 1;
                int sum[3] = {0, 0, 0};
                for (int dy = -B; dy <= B; dy += H)
                    for (int dx = -B; dx <= B; dx += H) {
                        // Edges are clamped; this pass never wraps, even in panorama mode.
                        const uint16_t* s = kit::at(in, w, std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1));
                        for (int ch = 0; ch < 3; ++ch)
                            sum[ch] += s[ch];
                        // var gathers squared deviations of each sample's channel mean from the
                        // centre's, over every sample of every box. N counts those samples.
                        const float d = float(s[0] + s[1] + s[2]) * third - c3;
                        var += d * d;
                    }
                // Each box mean is weighted by W[k]. Dividing by Wsum later gives a weighted
                // average of the box means.
                const float wk = W[size_t(k)] / float(L * L);
                for (int ch = 0; ch < 3; ++ch)
                    S[ch] += float(sum[ch]) * wk;
                Wsum += W[size_t(k)];
                N += L * L;
                ++k;
            }
            // flat is near 65535 where the neighbourhood is even and falls with variance. It
            // scales how much quantisation error the second pass passes on.
            flat[size_t(y) * w + x] = int((1.0f - var / float(N)) * 65535.0f);
            // A is the share of the source kept. It reaches 1 once the local deviation reaches 2/3
            // of the unit range, so strong detail survives the smoothing.
            const float A = std::min(1.0f, std::sqrt(var / float(N)) * 1.5f);
            for (int ch = 0; ch < 3; ++ch)
                sm[(size_t(y) * w + x) * 3 + ch] = uint16_t(int(S[ch] / Wsum * (1 - A) + A * float(c[ch])));
        }
    Image out(in.size());
    // The second pass works in row-major order: spread adds to pixels later in the scan, so each
    // pixel must be quantised only after its earlier neighbours have passed on their error.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            int e[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float v = sm[i * 3 + ch] * ref::kUnit;
                const float q = float(int(v * Lv)) * (1.0f / Lv);
                // q rounds down and v is not negative, so e is never negative and the diffusion
                // only brightens. With Lv = 65535, v - q stays below 1/65535, and e truncates to
                // 0.
                e[ch] = int((v - q) * 128.0f);
                out[i * 3 + ch] = uint16_t(int(std::clamp(q, 0.0f, 1.0f) * 65535.0f));
            }
            auto spread = [&](size_t t, int factor) {
                for (int ch = 0; ch < 3; ++ch)
                    sm[t * 3 + ch] = uint16_t(std::min(65535, sm[t * 3 + ch] + ((flat[t] * factor * e[ch]) >> 11)));
            };
            if (x < w - 1)
                spread(i + 1, 7);
            if (x > 1 && y < h - 1)
                spread(i + w - 1, 3);
            if (y < h - 1)
                spread(i + w, 5);
            if (x < w - 1 && y < h - 1)
                spread(i + w + 1, 1);
        }
    return out;
}

} // namespace

using DenoiseReshape = EngineTest;

// ---- erosion and dilation -----------------------------------------------------------

TEST_F(DenoiseReshape, MorphologyRadiusZeroReturnsTheSource)
{
    // A radius of 0 must give exactly the source, not a round-tripped copy.
    constexpr int W = 30, H = 20;
    const Image src = kit::random(W, H, 3);
    for (const char* name : {kErode, kDilate})
        EXPECT_EQ(kit::run(name, src, W, H, *reshapeRecord(name, 0.0f, 0.75f)), src) << name;
}

TEST_F(DenoiseReshape, MorphologyGrowsABlackPixelByOneRingPerPass)
{
    constexpr int W = 15, H = 13, X = 7, Y = 6;
    // A black pixel on a white ground. Radius 0.1 makes one full pass and 0.2 makes two. Each full
    // pass with curve 1 sets every pixel next to a darker one to the mean of its darker
    // neighbours, here 0, so the dark square grows by one ring per pass.
    const Image src = kit::impulse(W, H, X, Y, 65535, 0);
    for (float radius : {0.1f, 0.2f}) {
        const int ring = radius < 0.15f ? 1 : 2;
        const Image out = kit::run(kErode, src, W, H, *reshapeRecord(kErode, radius, 0.75f));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool inside = std::abs(x - X) <= ring && std::abs(y - Y) <= ring;
                if (inside)
                    EXPECT_EQ(kit::at(out, W, x, y)[1], 0) << radius << " " << x << "," << y;
                else
                    EXPECT_GE(kit::at(out, W, x, y)[1], 65534) << radius << " " << x << "," << y;
            }
    }
    // Dilation works on the same image the other way round: the black centre takes the mean of its
    // white neighbours.
    const Image dilated = kit::run(kDilate, src, W, H, *reshapeRecord(kDilate, 0.1f, 0.75f));
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(kit::at(dilated, W, X, Y)[c], 65534);
}

TEST_F(DenoiseReshape, MorphologyPassesMatchTheirScalarReference)
{
    constexpr int W = 31, H = 23;
    const Image src = kit::random(W, H, 11, 5000, 60000);
    for (bool panorama : {false, true})
        for (const char* name : {kErode, kDilate}) {
            // The wavy spline makes curve[a] vary with luminance, so the reference's spline lookup
            // is checked too. The tolerance of 1 allows for float rounding in the chained passes.
            auto p = reshapeRecord(name, 0.25f, 0.6f); // fractions 1, 1, 0.5
            dn::wavySpline(*p, 2);
            Image want = src;
            for (float e : {1.0f, 1.0f, 0.5f})
                want = morphologyPass(want, W, H, *p, name == kErode, e, panorama);
            // Panorama mode is global state; it is reset right after each run so that later runs
            // are not affected.
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            const Image out = kit::run(name, src, W, H, *p);
            MP_UI_SetPanoramaMode(0);
            EXPECT_LE(kit::maxDiff(out, want), 1) << name << " panorama " << panorama;
        }
}

TEST_F(DenoiseReshape, MorphologyWrapsColumnsInPanoramaModeNeverRows)
{
    constexpr int W = 12, H = 10;
    // Column 0 is dark. In panorama mode, the last column's right-hand neighbour wraps to it and
    // erosion darkens that column; without panorama, the last column keeps 50000.
    Image src = kit::constant(W, H, 50000, 50000, 50000);
    for (int y = 0; y < H; ++y)
        for (int c = 0; c < 3; ++c)
            src[(size_t(y) * W) * 3 + size_t(c)] = 2000;
    const auto p = reshapeRecord(kErode, 0.1f, 0.75f);
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = kit::run(kErode, src, W, H, *p);
    MP_UI_SetPanoramaMode(0);
    const Image clamped = kit::run(kErode, src, W, H, *p);
    EXPECT_LT(kit::at(wrapped, W, W - 1, 4)[0], 3000);
    EXPECT_EQ(kit::at(clamped, W, W - 1, 4)[0], 50000);
    // A dark top row does not reach the bottom row in panorama mode.
    Image rows = kit::constant(W, H, 50000, 50000, 50000);
    // Rows never wrap, so a dark top row leaves the bottom row at 50000 even in panorama mode.
    for (int x = 0; x < W; ++x)
        rows[size_t(x) * 3] = rows[size_t(x) * 3 + 1] = rows[size_t(x) * 3 + 2] = 2000;
    MP_UI_SetPanoramaMode(1);
    const Image r = kit::run(kErode, rows, W, H, *p);
    MP_UI_SetPanoramaMode(0);
    for (int x = 0; x < W; ++x)
        EXPECT_EQ(kit::at(r, W, x, H - 1)[0], 50000) << x;
}

// ---- Doppler ----------------------------------------------------------------------------

TEST_F(DenoiseReshape, DopplerKeepsAUniformImageAndASplineOfZero)
{
    constexpr int W = 20, H = 14;
    const Image flat = kit::constant(W, H, 30000, 20000, 41000);
    // In a uniform image no neighbour differs, so every pixel keeps itself.
    EXPECT_LE(kit::maxDiff(kit::run(kDoppler, flat, W, H, *reshapeDefaults(kDoppler)), flat), 1);
    const Image src = kit::random(W, H, 2);
    auto p = reshapeDefaults(kDoppler);
    dn::flatSpline(*p, 2, 0.0f);
    // A spline of 0 returns C exactly. The expected image is kit::rt(src), not src, because the
    // kernel converts to unit floats and truncates back.
    EXPECT_EQ(kit::run(kDoppler, src, W, H, *p), kit::rt(src));
}

TEST_F(DenoiseReshape, DopplerTurnsAWhitePixelIntoAWhiteSquare)
{
    constexpr int W = 15, H = 15, X = 7, Y = 7;
    // The white centre is the only neighbour that differs for pixels within r = 3, so they take
    // its value. The centre sees only black neighbours and turns black. Pixels farther out see no
    // differing neighbour and stay 0.
    const Image src = kit::impulse(W, H, X, Y, 0, 65535);
    const Image out = kit::run(kDoppler, src, W, H, *reshapeDefaults(kDoppler)); // r = 3
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int v = kit::at(out, W, x, y)[1];
            if (x == X && y == Y)
                EXPECT_LE(v, 1);
            else if (std::abs(x - X) <= 3 && std::abs(y - Y) <= 3)
                EXPECT_GE(v, 65534) << x << "," << y;
            else
                EXPECT_EQ(v, 0) << x << "," << y;
        }
}

TEST_F(DenoiseReshape, DopplerDoublesAStep)
{
    constexpr int W = 24, H = 8, At = 12;
    const Image src = kit::stepEdge(W, H, At, 0, 65535);
    auto p = reshapeDefaults(kDoppler);
    // The engine's own luminance weights replace the even ones here. Within three columns of the
    // edge, each side takes the other side's mean, so the step becomes dark, white, dark, white.
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    const Image out = kit::run(kDoppler, src, W, H, *p);
    for (int x = 0; x < W; ++x) {
        const int v = kit::at(out, W, x, 4)[0];
        if (x < At - 3)
            EXPECT_LE(v, 1) << x;
        else if (x < At)
            EXPECT_GE(v, 65534) << x;
        else if (x < At + 3)
            EXPECT_LT(v, 64) << x;
        else
            EXPECT_GE(v, 65534) << x;
    }
}

TEST_F(DenoiseReshape, DopplerMatchesItsScalarReference)
{
    constexpr int W = 30, H = 22;
    const Image src = kit::random(W, H, 13, 2000, 63000);
    // Sharpness 0 and 1 cover both ends of a: a constant weight and a pure Gaussian.
    for (float sharpness : {0.0f, 1.0f})
        for (bool panorama : {false, true}) {
            auto p = reshapeRecord(kDoppler, 0.5f, sharpness);
            dn::wavySpline(*p, 2);
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            const Image out = kit::run(kDoppler, src, W, H, *p);
            MP_UI_SetPanoramaMode(0);
            EXPECT_LE(kit::maxDiff(out, dopplerReference(src, W, H, *p, panorama)), 1)
                << "Schärfe " << sharpness << " panorama " << panorama;
        }
}

// ---- motion-blur reduction -------------------------------------------------------------

TEST_F(DenoiseReshape, MotionBlurNeutralCasesReturnTheRoundTrippedSource)
{
    constexpr int W = 40, H = 30;
    const Image src = kit::random(W, H, 5);
    auto zero = reshapeDefaults(kDirSharpen);
    // Strength 0 makes pushed weigh nothing. A point segment samples only the pixel itself, so the
    // mean equals C and t is 0.
    zero->p[0][0] = 0.0f;
    auto point = reshapeDefaults(kDirSharpen);
    point->p[1][2] = point->p[1][0], point->p[1][3] = point->p[1][1];
    EXPECT_EQ(kit::run(kDirSharpen, src, W, H, *zero), kit::rt(src));
    EXPECT_EQ(kit::run(kDirSharpen, src, W, H, *point), kit::rt(src));
    // On a flat image, or a horizontal segment over a ramp that changes only from row to row,
    // every sample equals the centre. Any float rounding in the mean then truncates to t = 0.
    const Image flat = kit::constant(W, H, 12345, 30000, 50001);
    EXPECT_EQ(kit::run(kDirSharpen, flat, W, H, *reshapeDefaults(kDirSharpen)), kit::rt(flat));
    auto horizontal = reshapeDefaults(kDirSharpen);
    horizontal->p[1][0] = 0.1f, horizontal->p[1][1] = 0.5f, horizontal->p[1][2] = 0.9f, horizontal->p[1][3] = 0.5f;
    const Image rows = kit::rampY(W, H, 3000, 1500);
    EXPECT_EQ(kit::run(kDirSharpen, rows, W, H, *horizontal), kit::rt(rows));
}

TEST_F(DenoiseReshape, MotionBlurSegmentLengthStepAndSpan)
{
    struct Case
    {
        int w, h;
        float psf, x1, y1, x2, y2;
        int length, step, span;
    };
    // With the reference's formulas: 4000 wide gives L = 213 and n = 213. 2000 wide over the full
    // width gives L = 500, but previewscalingfactor 0.5 caps n at 250. The 5200-pixel segment
    // gives L = 1300, k = 2 and n = 500.
    for (const Case& k : {Case{4000, 3000, 1.0f, 0.4f, 0.55f, 0.6f, 0.45f, 213, 1, 213},
                          Case{2000, 1000, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 500, 1, 250},
                          Case{200, 100, 1.0f, -12.5f, 0.5f, 13.5f, 0.5f, 1300, 2, 500}}) {
        auto p = reshapeDefaults(kDirSharpen);
        p->previewscalingfactor = k.psf;
        p->p[1][0] = k.x1, p->p[1][1] = k.y1, p->p[1][2] = k.x2, p->p[1][3] = k.y2;
        const MP_DirSharpenSegment s = MP_dirSharpenSegment(k.w, k.h, p.get());
        EXPECT_EQ(s.length, k.length) << k.w;
        EXPECT_EQ(s.step, k.step) << k.w;
        EXPECT_EQ(s.span, k.span) << k.w;
    }
}

TEST_F(DenoiseReshape, MotionBlurSamplingMatchesItsScalarReference)
{
    struct Case
    {
        const char* what;
        int w, h;
        float x1, y1, x2, y2;
    };
    for (const Case& k : {Case{"default line", 64, 48, 0.4f, 0.55f, 0.6f, 0.45f},
                          Case{"vertical line", 64, 48, 0.5f, 0.1f, 0.5f, 0.9f},
                          Case{"5200-pixel line outside the image", 200, 100, -12.5f, 0.5f, 13.5f, 0.5f}}) {
        const Image src = kit::random(k.w, k.h, 23, 3000, 62000);
        for (bool panorama : {false, true}) {
            auto p = reshapeDefaults(kDirSharpen);
            p->p[0][0] = 0.8f;
            p->p[1][0] = k.x1, p->p[1][1] = k.y1, p->p[1][2] = k.x2, p->p[1][3] = k.y2;
            dn::wavySpline(*p, 2);
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            const Image out = kit::run(kDirSharpen, src, k.w, k.h, *p);
            MP_UI_SetPanoramaMode(0);
            EXPECT_LE(kit::maxDiff(out, dirSharpenReference(src, k.w, k.h, *p, panorama)), 1)
                << k.what << " panorama " << panorama;
        }
    }
}

// ---- artefact reduction -----------------------------------------------------------------

TEST_F(DenoiseReshape, ArtefactsDitherZeroKeepsAUniformImageAndDitherOneLeavesFifteenLevels)
{
    constexpr int W = 40, H = 30;
    const Image flat = kit::constant(W, H, 30000, 20000, 41000);
    // With dither 0 the second pass moves nothing, as e truncates to 0. A uniform image then keeps
    // its value to within one level.
    EXPECT_LE(kit::maxDiff(kit::run(kArtifacts, flat, W, H, *reshapeRecord(kArtifacts, 0.3f, 0.3f)), flat), 1);
    auto p = reshapeRecord(kArtifacts, 0.3f, 0.3f);
    p->p[2][0] = 1.0f;
    const Image out = kit::run(kArtifacts, kit::rampDiagonal(W, H, 1000, 700), W, H, *p);
    for (int c = 0; c < 3; ++c) {
        std::set<int> levels;
        for (size_t i = size_t(c); i < out.size(); i += 3)
            levels.insert(out[i]);
        EXPECT_LE(levels.size(), 15u) << c;
    }
}

TEST_F(DenoiseReshape, ArtefactsSpreadAWhitePixelOverItsCloseNeighboursOnly)
{
    constexpr int W = 31, H = 31, X = 15, Y = 15;
    const Image src = kit::impulse(W, H, X, Y, 0, 65535);
    // The B = 7 box samples only odd offsets and the B = 3 box reaches at most three columns, so X
    // + 4 never sees the white pixel and stays 0.
    const Image out = kit::run(kArtifacts, src, W, H, *reshapeRecord(kArtifacts, 0.3f, 0.3f));
    EXPECT_GE(kit::at(out, W, X, Y)[0], 65534);
    EXPECT_NEAR(kit::at(out, W, X + 1, Y)[0] / 65535.0, 0.023, 0.004);
    EXPECT_NEAR(kit::at(out, W, X + 2, Y)[0] / 65535.0, 0.0013, 0.0004);
    EXPECT_EQ(kit::at(out, W, X + 4, Y)[0], 0);
}

TEST_F(DenoiseReshape, ArtefactsMatchTheirScalarReference)
{
    constexpr int W = 70, H = 50;
    const Image src = kit::noise(W, H, 29, 30000, 4000.0);
    // Spreads of 0, 0.3 and 1 give n = 1, 3 and 9. At 70 pixels wide, the boxes stop at B = 63
    // because 127 is not below the width. Equality is exact, byte for byte.
    for (float spread : {0.0f, 0.3f, 1.0f}) {
        auto p = reshapeRecord(kArtifacts, 0.3f, spread);
        p->p[2][0] = 0.6f;
        EXPECT_EQ(kit::run(kArtifacts, src, W, H, *p), artefactReference(src, W, H, *p)) << "Streuung " << spread;
    }
}

// ---- all five ---------------------------------------------------------------------------

TEST_F(DenoiseReshape, SameBytesForEveryThreadCountBandCountAndBuffer)
{
    constexpr int W = 33, H = 41;
    const Image src = kit::noise(W, H, 12, 25000, 5000.0);
    for (const char* name : kAllReshape)
        for (bool blend : {false, true})
            EXPECT_TRUE(kit::sameForEveryRun(name, src, W, H, [&] {
                // The blend variant adds layer mode 12 at opacity 60 and a left-half mask in slot
                // 4, so the masked and blended path is compared across runs too.
                auto p = reshapeDefaults(name, blend ? 12.0f : 0.0f, blend ? 60.0f : 100.0f);
                if (blend)
                    dn::leftHalfMask(*p, 4);
                return *p;
            })) << name << (blend ? " blend" : "");
}

TEST_F(DenoiseReshape, PixelsOutsideTheAreaMaskKeepTheirSource)
{
    constexpr int W = 40, H = 20;
    const Image src = kit::noise(W, H, 31, 30000, 6000.0);
    for (const char* name : kAllReshape) {
        auto p = reshapeDefaults(name, 12.0f, 60.0f);
        setMaskSet(*p, 4, 0, 1.0f, 0.3f, 0.4f, 1.0f, 4.0f, 1.0f, 0.25f, 0.5f);
        const Image out = kit::run(name, src, W, H, *p);
        int outside = 0, changed = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Any pixel with positive opacity counts as inside. Outside pixels must keep their
                // source bytes exactly, and at least one inside pixel must change.
                if (MP_calcGeometryMethodOpacity(x, y, W, H, 4, p.get()) > 0.0f) {
                    changed += std::memcmp(kit::at(out, W, x, y), kit::at(src, W, x, y), 6) != 0;
                    continue;
                }
                ++outside;
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(kit::at(out, W, x, y)[c], kit::at(src, W, x, y)[c]) << name << " " << x << "," << y;
            }
        EXPECT_GT(outside, 0) << name;
        EXPECT_GT(changed, 0) << name;
    }
}

TEST_F(DenoiseReshape, ProgressEndsAtTheStepsEnd)
{
    // One thread makes the number and order of progress reports fixed; the engine goes back to
    // eight threads at the end.
    kit::restartEngine(1);
    constexpr int W = 16, H = 385;
    const Image src = kit::random(W, H, 2);
    {
        kit::ProgressRecorder rec(5);
        const auto p = reshapeRecord(kErode, 0.1f, 0.75f);
        Image out(src.size());
        // Radius 0.1 makes one pass. Within the range starting at 0.2 with width 0.4, it reports
        // 0.4 and then 0.6, the end of the range.
        EXPECT_EQ(MP_CalcKernelByName(kErode, W, H, src.data(), out.data(), 6, 6, p.get(), 5, 0.2f, 0.4f), MP_SUCCESS);
        ASSERT_EQ(rec.fractions.size(), 2u);
        EXPECT_NEAR(rec.fractions[0], 0.4f, 1e-6f);
        EXPECT_NEAR(rec.fractions[1], 0.6f, 1e-6f);
    }
    {
        kit::ProgressRecorder rec(5);
        const auto p = reshapeDefaults(kDirSharpen);
        Image out(src.size());
        EXPECT_EQ(MP_CalcKernelByName(kDirSharpen, W, H, src.data(), out.data(), 6, 6, p.get(), 5, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(rec.fractions.size(), 6u); // six rounds at one thread and 385 rows
        ASSERT_FALSE(rec.fractions.empty());
        EXPECT_FLOAT_EQ(rec.fractions.back(), 1.0f);
    }
    {
        kit::ProgressRecorder rec(5);
        const auto p = reshapeDefaults(kArtifacts);
        Image out(src.size());
        EXPECT_EQ(MP_CalcKernelByName(kArtifacts, W, H, src.data(), out.data(), 6, 6, p.get(), 5, 0.2f, 0.4f),
                  MP_SUCCESS);
        ASSERT_GE(rec.fractions.size(), 7u);
        // The first of the two passes takes 70 % of the range, so its last report is 0.2 + 0.28 =
        // 0.48. The second pass ends at 0.6 and never goes past it.
        EXPECT_NEAR(rec.fractions[5], 0.2f + 0.7f * 0.4f, 1e-6f); // the first pass's last round
        EXPECT_NEAR(rec.fractions.back(), 0.6f, 1e-6f);
        for (float f : rec.fractions)
            EXPECT_LE(f, 0.6f + 1e-6f);
    }
    kit::restartEngine(8);
}

TEST_F(DenoiseReshape, MissingMemoryAndAbortLeaveTheDestination)
{
    {
        // Buffers above 32 MB come fresh from the system: images of 105 MB,
        // planes of 35 MB (48 MB hold a plane, never an image).
        constexpr int W = 4600, H = 3800;
        // 4600 x 3800 x 3 x 2 bytes is about 105 MB per image, and one 16-bit plane is about 35
        // MB. Headrooms of 8 and 48 MB both fall short of a whole image.
        const Image src(size_t(W) * H * 3, 1000);
        for (const char* name : kAllReshape)
            for (size_t headroom : {size_t(8) << 20, size_t(48) << 20}) {
                const auto p = reshapeDefaults(name);
                Image dst(src.size(), 7);
                bool limited = false;
                const int r = kit::withLimitedMemory(headroom, &limited, [&] {
                    return MP_CalcKernelByName(name, W, H, src.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
                });
                // Where the address space cannot be limited, the rest of the test is skipped.
                if (!limited)
                    GTEST_SKIP() << AddressSpaceLimit::skipReason();
                EXPECT_EQ(r, MP_OUTOFMEMORY) << name << " " << (headroom >> 20);
                EXPECT_TRUE(reshapeAll(dst, 7)) << name;
            }
    }
    constexpr int W = 30, H = 20;
    const Image src = kit::random(W, H, 4);
    for (const char* name : kAllReshape) {
        const auto p = reshapeDefaults(name);
        Image dst(src.size(), 7);
        // The abort flag is global; it is cleared right after the call so the following kernels
        // run. An aborted run must return MP_ABORTED without writing the destination.
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(name, W, H, src.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << name;
        EXPECT_TRUE(reshapeAll(dst, 7)) << name;
    }
}
