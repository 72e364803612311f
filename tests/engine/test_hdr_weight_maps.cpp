/*
 * Checks the HDR weight-map kernels, which turn an RGB image of 16-bit channels into one 16-bit
 * weight per pixel, running each by name through weightMapOf. Records come from record(), which
 * zeroes an MP_Params and sets p[1], p[2], p[3], p[5] and the engine's luminance weights, and from
 * hoodRecord(), which adds the radius and calls MP_calcKernelWidths so that p.lx holds the row
 * half-widths the references walk. Four neighbourhood kernels are compared, within two codes,
 * against references written here with direct powers, exponentials and logs; three of them share
 * radius, step and derived values through ReferenceHood. The other tests cover flat images,
 * constant maps, the sampling pattern, borders, the absence of zero weights, equal results for any
 * thread count, abort and allocation failure.
 */
#include "AddressSpaceLimit.h"
#include "EngineFixture.h"
#include "WeightMapTestKit.h"
#include "tests/common/FreshProcessRun.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/steps/MP_LUT.h"
#include "engine/core/MP_Types.h"
#include "engine/kernels/exposure/MP_HDRWeightMaps.h"

#include <malloc.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace hdr_weight_maps_test {

namespace {

using Map = std::vector<uint16_t>;
using Image = std::vector<uint16_t>;

const char* const kPerPixel[] = {"MP_calcPixelHDRaverage",        "MP_calcPixelFastHDRentropy",
                                 "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRabsdist",
                                 "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRdistance",
                                 "MP_calcPixelFastHDRrgrbgb"};

// The record as the HDR method dock fills it, with the engine's luminance weights.
MP_Params record(float p1, float p2, float p3, float p5)
{
    MP_Params p;
    // Zeroing first leaves every field not set here at 0, including the radius p[0][0] and the lx
    // table.
    std::memset(&p, 0, sizeof p);
    p.p[1][0] = p1;
    p.p[2][0] = p2;
    p.p[3][0] = p3;
    p.p[5][0] = p5;
    // The weights are taken from the engine so that the references below weigh channels exactly as
    // the record given to the kernels does.
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    return p;
}

Map run(const char* kernel, const Image& src, int w, int h, const MP_Params& p, int* result = nullptr)
{
    return weightMapOf(kernel, src, w, h, p, result);
}

Image grey(const std::vector<uint16_t>& values)
{
    Image img;
    for (uint16_t v : values)
        img.insert(img.end(), {v, v, v});
    return img;
}

// The smallest grey whose fixed-point luminance (weights trunc(w x 16383))
// is `index`.
uint16_t greyWithIndex(int index)
{
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    const int sum = int(r * 16383) + int(g * 16383) + int(b * 16383);
    // A linear scan over all 16-bit greys; it returns 0 when no grey reaches the index, which the
    // caller rejects with ASSERT_NE.
    for (int v = 0; v < 65536; ++v)
        if ((v * sum) >> 14 == index)
            return uint16_t(v);
    return 0;
}

Image randomImage(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    Image img(size_t(w) * size_t(h) * 3);
    for (auto& v : img)
        v = uint16_t(rng());
    return img;
}

void restart(int threads)
{
    restartEngineQuietly(threads);
}

// The kernels that take a radius, run below with records from hoodRecord().
const char* const kNeighbourhood[] = {"MP_calcPixelHDRdetail",        "MP_calcPixelHDRrgbdetail",
                                      "MP_calcPixelHDRlinear",        "MP_calcPixelHDRlumrgb",
                                      "MP_calcPixelHDRloglinear",     "MP_calcPixelHDRquadriclinear",
                                      "MP_calcPixelHDRsatlig",        "MP_calcPixelHDRlumentropy"};

// A record for the neighbourhood kernels: radius r0 = trunc(p0 x 50), loop
// step loopstep + r0 / multiplier, the footprint of the catalogue radius.
MP_Params hoodRecord(float p0, float p1, float p2, float p3, float p5, int loopstep = 1, float multiplier = 1000.0f)
{
    MP_Params p = record(p1, p2, p3, p5);
    p.p[0][0] = p0;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.loopstep = loopstep;
    p.cpu_loopstep_mulitplier = multiplier;
    p.kernel_exponent = 2.0f;
    // Fills p.lx, the per-row half-widths indexed from 500 + dy that the reference footprints
    // walk; the radius is int(p0 x 50), so p0 0.06 gives 3 and 0.14 gives 7.
    MP_calcKernelWidths(int(p0 * 50.0f), &p);
    return p;
}

// The linear kernel straight from its description, with direct powers.
Map linearReference(const Image& img, int w, int h, const MP_Params& p)
{
    const int r0 = int(p.p[0][0] * 50.0f);
    // The footprint step comes from the engine's own MP_calcLoopstep and is held at 1 or more so
    // that the loops advance.
    const int ls = std::max(1, MP_calcLoopstep(p.loopstep, r0, &p));
    // The radius drops to a multiple of the step (r0 7 with step 3 gives r1 6), and r stays at
    // least 1 for the loop bounds.
    const int r1 = r0 - r0 % ls, r = std::max(r1, 1);
    // Difference exponent: p1 0 gives 1.991, p1 1 gives 0.001, and p1 0.3 gives 0.7 x 1.99 + 0.001
    // = 1.394.
    const float bp = (1.0f - p.p[1][0]) * 1.99f + 0.001f, ev = p.p[5][0], dn = p.p[3][0];
    const float weight = std::pow(p.p[2][0] * 2.0f, 3.0f);
    const int wr = int(p.lumr * 16383), wg = int(p.lumg * 16383), wb = int(p.lumb * 16383);
    const auto L = [&](int x, int y) {
        const uint16_t* s = &img[(size_t(y) * w + size_t(x)) * 3];
        // Integer luminance with weights trunc(w x 16383), shifted down by 14 and cut to 16 bits.
        return int(uint16_t((s[0] * wr + s[1] * wg + s[2] * wb) >> 14));
    };
    // Raises the luminance, on a 0..1 scale, to ev and scales it back to 0..65535 with truncation.
    const auto pg = [&](int l) { return int(std::pow(float(l) * MP_INV65535, ev) * 65535.0f); };
    const auto pw = [&](int d) { return int(std::pow(float(std::abs(d)) * MP_INV65535, bp) * 65535.0f); };
    const float weight3 = (p.p[2][0] * 2.0f) * (p.p[2][0] * 2.0f) * (p.p[2][0] * 2.0f);
    (void)weight;
    Map out(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int o = pg(L(x, y));
            // Day factor: 1 where the powered luminance equals dn, falling linearly with the
            // distance between them on a 0..1 scale.
            const float day = 1.0f - std::fabs(dn - float(o) * MP_INV65535);
            float v;
            // A rounded radius of 2 or more walks the footprint; radius 0 or 1 uses the four
            // direct neighbours instead.
            if (r1 > 1) {
                int64_t sum = 0;
                int n = 0;
                // Rows run from -r to r in steps of ls, cut at the image edges, and each row's
                // columns span that row's half-width from lx.
                for (int dy = std::max(-r, -y); dy <= std::min(r, h - 1 - y); dy += ls) {
                    const int hw = p.lx[500 + dy];
                    for (int dx = std::max(-hw, -x); dx <= std::min(hw, w - 1 - x); dx += ls, ++n)
                        sum += pw(pg(L(x + dx, y + dy)) - o);
                }
                // The mean over the n samples, centre included, taken on the 0..1 scale and scaled
                // by day and the cubed weight.
                v = float(sum) * MP_INV65535 * day / float(n) * weight3;
            } else {
                // Neighbours are clamped into the image, so at a border a missing neighbour is the
                // pixel itself and adds a zero difference.
                const int xs[4] = {std::max(x - 1, 0), std::min(x + 1, w - 1), x, x};
                const int ys[4] = {y, y, std::max(y - 1, 0), std::min(y + 1, h - 1)};
                float sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += float(pw(pg(L(xs[k], ys[k])) - o));
                v = sum / 16383.0f * day * weight3;
            }
            out[size_t(y) * w + size_t(x)] = MP_encodeHDRWeight(v);
        }
    return out;
}

// What the references share: radius, step and derived values of a record,
// the footprint walk, the spatial weight and the four direct neighbours.
struct ReferenceHood
{
    int r1 = 0, r = 1, ls = 1;
    float bp = 1, dn = 0, ev = 1, weight = 1;
    int wr = 0, wg = 0, wb = 0; // trunc(w x 16384)
    explicit ReferenceHood(const MP_Params& p)
    {
        const int r0 = int(p.p[0][0] * 50.0f);
        ls = std::max(1, MP_calcLoopstep(p.loopstep, r0, &p));
        r1 = r0 - r0 % ls;
        r = std::max(r1, 1);
        bp = (1.0f - p.p[1][0]) * 1.99f + 0.001f;
        dn = p.p[3][0];
        ev = p.p[5][0];
        // The cubed doubled weight: p2 0.45 gives 0.9 cubed = 0.729.
        weight = (p.p[2][0] * 2.0f) * (p.p[2][0] * 2.0f) * (p.p[2][0] * 2.0f);
        wr = int(p.lumr * 16384);
        wg = int(p.lumg * 16384);
        wb = int(p.lumb * 16384);
    }
    // f(dy, dx) for every footprint sample of (x, y).
    template <typename F>
    void footprint(const MP_Params& p, int x, int y, int w, int h, F f) const
    {
        // The same walk as in linearReference: rows inside the image in steps of ls, and columns
        // within each row's half-width from lx.
        for (int dy = std::max(-r, -y); dy <= std::min(r, h - 1 - y); dy += ls) {
            const int hw = p.lx[500 + dy];
            for (int dx = std::max(-hw, -x); dx <= std::min(hw, w - 1 - x); dx += ls)
                f(dy, dx);
        }
    }
    float spatial(int dy, int dx) const
    {
        // 1 at the centre, falling to e^-1 at distance r and staying there beyond: with r 3, (0,
        // 3) gives 0.368 and (1, 1) gives exp(-2/9) = 0.80.
        return std::exp(-std::min(1.0f, float(dx * dx + dy * dy) / float(r * r)));
    }
    // The powered luminance of the kernels that weigh it.
    int powered(const Image& img, int w, int x, int y) const
    {
        const uint16_t* q = &img[(size_t(y) * w + size_t(x)) * 3];
        // Luminance is held at 65535 or less, then raised to ev on the 0..1 scale and cut to 16
        // bits.
        const int l = std::min(65535, (q[0] * wr + q[1] * wg + q[2] * wb) >> 14);
        return int(uint16_t(int(std::pow(float(l) * MP_INV65535, ev) * 65535.0f)));
    }
};

// Left, right, up, down, clamped into the image.
void directNeighbours(int x, int y, int w, int h, int xs[4], int ys[4])
{
    const int nx[4] = {std::max(x - 1, 0), std::min(x + 1, w - 1), x, x};
    const int ny[4] = {y, y, std::max(y - 1, 0), std::min(y + 1, h - 1)};
    std::copy(nx, nx + 4, xs);
    std::copy(ny, ny + 4, ys);
}

// The saturation/brightness kernel from its description, with direct powers
// and exponentials.
Map satLigReference(const Image& img, int w, int h, const MP_Params& p)
{
    const ReferenceHood k(p);
    const float bp = k.bp, dn = k.dn, weight = k.weight;
    const int wr = k.wr, wg = k.wg, wb = k.wb;
    const auto px = [&](int x, int y) { return &img[(size_t(y) * w + size_t(x)) * 3]; };
    const auto L = [&](int x, int y) {
        const uint16_t* q = px(x, y);
        return std::min(65535, (q[0] * wr + q[1] * wg + q[2] * wb) >> 14);
    };
    // V is the brightest channel; S is min over max on 0..65535, and 0 for a black pixel so that
    // there is no division by zero.
    const auto V = [&](int x, int y) { return int(std::max({px(x, y)[0], px(x, y)[1], px(x, y)[2]})); };
    const auto S = [&](int x, int y) {
        const int v = V(x, y), mn = std::min({px(x, y)[0], px(x, y)[1], px(x, y)[2]});
        return v == 0 ? 0 : int(float(mn) / float(v) * 65535.0f);
    };
    // Y powers a difference by bp; D is the inverse difference, 1000 at 0 and about 1 at a
    // full-range gap, so near-equal luminances dominate.
    const auto Y = [&](int d) { return std::pow(float(std::abs(d)) * MP_INV65535, bp); };
    const auto D = [&](int d) { return 1.0f / (float(std::abs(d)) * MP_INV65535 + 0.001f); };
    Map out(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int l = L(x, y);
            // The day factor here is taken on the unpowered luminance and scaled by the cubed
            // weight and by 10.
            const float day = (1.0f - std::fabs(dn - float(l) * MP_INV65535)) * weight * 10.0f;
            float s1 = 0, s2 = 0, v;
            if (k.r1 > 1) {
                k.footprint(p, x, y, w, h, [&](int dy, int dx) {
                    const float wgt = k.spatial(dy, dx) * D(l - L(x + dx, y + dy));
                    s1 += wgt;
                    // Each sample adds its powered saturation and brightness differences from the
                    // centre, weighed by distance and by luminance similarity.
                    s2 += wgt * (Y(S(x + dx, y + dy) - S(x, y)) + Y(V(x + dx, y + dy) - V(x, y)));
                });
                v = std::min(s2 * day / s1, 1.0f);
            } else {
                int xs[4], ys[4];
                directNeighbours(x, y, w, h, xs, ys);
                for (int n = 0; n < 4; ++n) {
                    const float b = D(l - L(xs[n], ys[n]));
                    s1 += b;
                    s2 += b * (Y(S(xs[n], ys[n]) - S(x, y)) + Y(V(xs[n], ys[n]) - V(x, y)));
                }
                const float g01 = std::exp(-1.0f);
                // Radius-1 path: the four neighbours weigh e^-1 and the centre weighs D(0) = 1000
                // in the denominator only, since its own differences are 0.
                v = std::min(g01 * s2 * day / (g01 * s1 + 1.0f * D(0)), 1.0f);
            }
            // The square root of the clamped value is mapped to 1..65535; the + 1 keeps 0 out of
            // the map.
            out[size_t(y) * w + size_t(x)] = uint16_t(int(std::sqrt(std::max(v, 0.0f)) * 65534.0f + 1.0f));
        }
    return out;
}

// The fourth-power kernel from its description.
Map quadricReference(const Image& img, int w, int h, const MP_Params& p)
{
    const ReferenceHood k(p);
    const float bp = k.bp, dn = k.dn, weight = k.weight;
    const auto Lp = [&](int x, int y) { return k.powered(img, w, x, y); };
    const auto D = [&](int d) { return 1.0f / (float(std::abs(d)) * MP_INV65535 + 0.001f); };
    // Q4 powers the difference by four times bp and multiplies it by D.
    const auto Q4 = [&](int d) { return std::pow(float(std::abs(d)) * MP_INV65535, bp * 4.0f) * D(d); };
    Map out(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = Lp(x, y);
            // The same day factor on the powered centre luminance, scaled by 150.
            const float day = (1.0f - std::fabs(dn - float(c) * MP_INV65535)) * weight * 150.0f;
            float s1 = 0, s2 = 0;
            if (k.r1 > 1) {
                k.footprint(p, x, y, w, h, [&](int dy, int dx) {
                    const int d = c - Lp(x + dx, y + dy);
                    s1 += k.spatial(dy, dx) * D(d);
                    s2 += k.spatial(dy, dx) * Q4(d);
                });
            } else {
                // Radius-1 path: neighbours only, with no spatial weight and no centre term.
                int xs[4], ys[4];
                directNeighbours(x, y, w, h, xs, ys);
                for (int n = 0; n < 4; ++n) {
                    const int d = c - Lp(xs[n], ys[n]);
                    s1 += D(d);
                    s2 += Q4(d);
                }
            }
            const float v = std::clamp(s2 * day / s1, 0.0f, 1.0f);
            // The eighth root of the clamped ratio is mapped to 1..65535.
            out[size_t(y) * w + size_t(x)] = uint16_t(int(std::pow(v, 0.125f) * 65534.0f + 1.0f));
        }
    return out;
}

// The entropy kernel from its description.
Map lumEntropyReference(const Image& img, int w, int h, const MP_Params& p)
{
    const ReferenceHood k(p);
    const float bp = k.bp, dn = k.dn, weight = k.weight;
    const auto Lp = [&](int x, int y) { return k.powered(img, w, x, y); };
    const auto D = [&](int d) { return 1.0f / (float(std::abs(d)) * MP_INV65535 + 0.001f); };
    // X softens a difference to its 0.1 power; Hn is the p log2 p entropy term of a luminance p on
    // 0..1, which is 0 at both black and white.
    const auto X = [&](int d) { return std::pow(float(std::abs(d)) * MP_INV65535, 0.1f); };
    const auto Hn = [&](int i) { return -float(i) * MP_INV65535 * std::log2(float(i) * MP_INV65535 * 0.999f + 0.001f); };
    const auto Z = [&](float e) {
        // Z caps its entropy at 2, quantizes it in steps of 2/65535 through an integer, and raises
        // the result to bp.
        return std::pow(float(int(std::min(e, 2.0f) * 32767.5f)) * MP_INV65535 * 2.0f, bp);
    };
    Map out(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = Lp(x, y);
            float v;
            if (k.r1 > 1) {
                float s1 = 0, s2 = 0;
                k.footprint(p, x, y, w, h, [&](int dy, int dx) {
                    const int o = Lp(x + dx, y + dy), d = c - o;
                    const float e = std::clamp(Hn(o) + X(d), 0.0f, 2.0f);
                    const float wt = k.spatial(dy, dx) * D(d);
                    s1 += wt;
                    s2 += wt * Z(e);
                });
                // On this path day uses dn as an integer code, int(dn x 65535), against the
                // powered centre; the radius-1 path below uses the float form.
                const float day = 1.0f - float(std::abs(int(dn * 65535.0f) - c)) * MP_INV65535;
                v = day * s2 / s1 * weight;
            } else {
                int xs[4], ys[4];
                directNeighbours(x, y, w, h, xs, ys);
                float sd = 0, sz = 0;
                for (int n = 0; n < 4; ++n) {
                    const int o = Lp(xs[n], ys[n]), d = c - o;
                    sd += D(d);
                    sz += D(d) * Z(Hn(o) + X(d));
                }
                const float g01 = std::exp(-1.0f), centre = D(0);
                const float day = (1.0f - std::fabs(dn - float(c) * MP_INV65535)) * weight;
                // Radius-1 path: neighbours weigh e^-1, and the centre adds its own entropy term
                // with weight D(0) to both sums.
                v = (g01 * sz + centre * Z(Hn(c) + X(0))) * day / (g01 * sd + centre);
            }
            out[size_t(y) * w + size_t(x)] = MP_encodeHDRWeight(std::min(v, 1.0f));
        }
    return out;
}

} // namespace

using HDRWeightMaps = EngineTest;

// Each listed name must dispatch to a driver of its own, as MP_IsKernelStandIn reports.
TEST_F(HDRWeightMaps, EveryWeightMapKernelRunsItsOwnDriver)
{
    for (const char* k : kPerPixel)
        EXPECT_FALSE(MP_IsKernelStandIn(k)) << k;
    for (const char* k : kNeighbourhood)
        EXPECT_FALSE(MP_IsKernelStandIn(k)) << k;
}

TEST_F(HDRWeightMaps, FlatImagesWeighOneAndTheDifferenceWeightIsEven)
{
    const int w = 20, h = 16;
    const Image flat(size_t(w) * h * 3, 23000);
    // On a flat image every difference is 0, so each kernel, at radius 5 and on the direct path,
    // must give the floor value 1 everywhere.
    for (float p0 : {0.1f, 0.0f})
        for (const char* k : {"MP_calcPixelHDRdetail", "MP_calcPixelHDRrgbdetail", "MP_calcPixelHDRlinear",
                              "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig"})
            EXPECT_EQ(run(k, flat, w, h, hoodRecord(p0, 0.4f, 0.6f, 0.5f, 1.0f)), Map(size_t(w) * h, 1))
                << k << " p0 " << p0;
    run("MP_calcPixelHDRsatlig", flat, w, h, hoodRecord(0.1f, 0.4f, 0.6f, 0.5f, 1.0f));
    // The table is indexed from -65535 to 65535 around the offset; the centre is 1 / 0.001 = 1000,
    // matching D(0) of the references, and the table must be even in the difference.
    const float* d = MP_DiffTableA + 65536;
    EXPECT_FLOAT_EQ(d[0], 1000.0f);
    for (int k : {1, 7, 300, 65535})
        EXPECT_EQ(d[k], d[-k]) << k;
}

TEST_F(HDRWeightMaps, LinearEqualsItsDescriptionAtRadiusThreeAndOne)
{
    const int w = 24, h = 24;
    for (uint32_t seed : {1u, 2u}) {
        const Image img = randomImage(w, h, seed);
        // p0 0.06 gives radius 3 and the footprint path; p0 0 takes the four-neighbour path.
        for (float p0 : {0.06f, 0.0f}) {
            const MP_Params p = hoodRecord(p0, 0.3f, 0.45f, 0.6f, 0.8f);
            const Map got = run("MP_calcPixelHDRlinear", img, w, h, p), want = linearReference(img, w, h, p);
            // Two codes of slack cover float differences between the kernel and the direct powers
            // here.
            for (size_t i = 0; i < got.size(); ++i)
                ASSERT_NEAR(got[i], want[i], 2) << "p0 " << p0 << " at " << i;
        }
    }
}

TEST_F(HDRWeightMaps, SatLigQuadricAndLumEntropyEqualTheirDescriptionsAtRadiusThreeAndOne)
{
    const int w = 24, h = 24;
    std::mt19937 rng(6);
    Image img(size_t(w) * h * 3);
    for (auto& v : img)
        v = uint16_t(rng());
    for (float p0 : {0.06f, 0.0f}) {
        const MP_Params p = hoodRecord(p0, 0.3f, 0.45f, 0.6f, 0.8f);
        const Map got = run("MP_calcPixelHDRsatlig", img, w, h, p), want = satLigReference(img, w, h, p);
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_NEAR(got[i], want[i], 2) << "p0 " << p0 << " at " << i;
        const Map quadric = run("MP_calcPixelHDRquadriclinear", img, w, h, p);
        const Map quadricWant = quadricReference(img, w, h, p);
        for (size_t i = 0; i < quadric.size(); ++i)
            ASSERT_NEAR(quadric[i], quadricWant[i], 2) << "quadric p0 " << p0 << " at " << i;
        const Map entropy = run("MP_calcPixelHDRlumentropy", img, w, h, p);
        const Map entropyWant = lumEntropyReference(img, w, h, p);
        for (size_t i = 0; i < entropy.size(); ++i)
            ASSERT_NEAR(entropy[i], entropyWant[i], 2) << "lumentropy p0 " << p0 << " at " << i;
    }
}

TEST_F(HDRWeightMaps, StepSevenByThreeSamplesEveryThirdRow)
{
    // r0 7, loop step 1 + 7 / 3 = 3: rows -6, -3, 0, 3, 6 of the footprint.
    const int w = 21, h = 31, x = 10, y = 15;
    const MP_Params p = hoodRecord(0.14f, 0.3f, 0.5f, 0.5f, 1.0f, 1, 3.0f);
    ASSERT_EQ(int(0.14f * 50.0f), 7);
    const Image img = randomImage(w, h, 5);
    const uint16_t base = run("MP_calcPixelHDRlinear", img, w, h, p)[size_t(y) * w + x];
    for (int dy = -7; dy <= 7; ++dy) {
        // The whole row changes: the sampled columns of a row depend on its width.
        Image changed = img;
        // Flipping the top bit of every channel changes the row's luminance by about half the
        // range.
        for (int xx = 0; xx < w; ++xx)
            for (int c = 0; c < 3; ++c)
                changed[(size_t(y + dy) * w + size_t(xx)) * 3 + size_t(c)] ^= 0x8000;
        const uint16_t v = run("MP_calcPixelHDRlinear", changed, w, h, p)[size_t(y) * w + x];
        // Only rows at multiples of 3 within r1 6 are sampled; row 0 holds the centre and is not
        // checked, and rows -7 and 7 lie outside r1.
        if (dy % 3 == 0 && dy != 0 && std::abs(dy) <= 6) {
            EXPECT_NE(v, base) << dy;
        } else if (dy != 0) {
            EXPECT_EQ(v, base) << dy;
        }
    }
}

TEST_F(HDRWeightMaps, RadiusOneBorderColumnsMatchInnerOnes)
{
    // Columns 0..2 equal in every row: column 0 (its left neighbour itself)
    // and column 1 see the same neighbourhood.
    const int w = 9, h = 6;
    Image img = randomImage(w, h, 11);
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + size_t(x)) * 3 + size_t(c)] = img[(size_t(y) * w) * 3 + size_t(c)];
    for (const char* k : {"MP_calcPixelHDRsatlig", "MP_calcPixelHDRlumentropy"}) {
        // With p0 0 the four-neighbour path runs; columns 0 and 1 then read only values from
        // columns 0 to 2, which are equal, so their weights must match.
        const Map m = run(k, img, w, h, hoodRecord(0.0f, 0.3f, 0.6f, 0.5f, 1.0f));
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(m[size_t(y) * w], m[size_t(y) * w + 1]) << k << " row " << y;
    }
}

TEST_F(HDRWeightMaps, AverageIsAConstantWithoutReadingTheSource)
{
    const int w = 7, h = 5;
    const Image a = randomImage(w, h, 1), b = randomImage(w, h, 2);
    const struct
    {
        float p2;
        uint16_t expected;
    } cases[] = {{0.5f, 32768}, {0.0f, 1}, {-0.3f, 1}, {1.0f, 65535}, {1.7f, 65535}};
    // p2 0.5 gives 32768, and values at or below 0, or at or above 1, clamp to 1 and 65535.
    for (const auto& c : cases) {
        const MP_Params p = record(0.0f, c.p2, 0.0f, 0.0f);
        const Map first = run("MP_calcPixelHDRaverage", a, w, h, p);
        EXPECT_EQ(first, Map(size_t(w) * h, c.expected)) << c.p2;
        // A second random source must give the same map, so the source is not read.
        EXPECT_EQ(run("MP_calcPixelHDRaverage", b, w, h, p), first);
    }
    Map out(size_t(w) * h, 0);
    const MP_Params p = record(0.0f, 0.5f, 0.0f, 0.0f);
    // A null source is accepted and still fills the map with 32768.
    EXPECT_EQ(MP_calcPixelHDRaverage(w, h, nullptr, out.data(), 6, 2, &p), MP_SUCCESS);
    EXPECT_EQ(out, Map(size_t(w) * h, 32768));
}

TEST_F(HDRWeightMaps, TableValuesOfThePerPixelKernels)
{
    // The middle grey is the smallest one whose luminance index is 32767; 0 would mean none
    // exists.
    const uint16_t mid = greyWithIndex(32767);
    ASSERT_NE(mid, 0);
    // Black, index 32767, white (L = 65527), and a brightest channel of 24108.
    Image img = grey({0, mid, 65535});
    img.insert(img.end(), {24108, 1000, 2000});
    const int w = 4, h = 1;
    const struct
    {
        const char* kernel;
        float p1;
        uint16_t black, middle, white;
    } cases[] = {
        {"MP_calcPixelFastHDRentropy", 0.0f, 32768, 32768, 5},
        {"MP_calcPixelFastHDRabsdist", 0.0f, 32768, 39321, 6559},
        {"MP_calcPixelFastHDRdistance", 0.5f, 1, 32768, 12},
    };
    for (const auto& c : cases) {
        // Each kernel runs with p2 and p3 at 0.5 and p5 at 1, and only p1 varies by case.
        const Map m = run(c.kernel, img, w, h, record(c.p1, 0.5f, 0.5f, 1.0f));
        EXPECT_EQ(m[0], c.black) << c.kernel;
        EXPECT_EQ(m[1], c.middle) << c.kernel;
        EXPECT_EQ(m[2], c.white) << c.kernel;
    }
    const Map m = run("MP_calcPixelFastHDRmaxentropy", img, w, h, record(0.0f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(m[0], 1);
    EXPECT_EQ(m[2], 48);
    EXPECT_EQ(m[3], 33713);
    // The brightest-channel twin of absdist reads the same table by M.
    const Map rgb = run("MP_calcPixelFastHDRrgbabsdist", img, w, h, record(0.0f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(rgb[0], 32768);
    EXPECT_EQ(rgb[3], run("MP_calcPixelFastHDRabsdist", grey({24108}), 1, 1, record(0.0f, 0.5f, 0.5f, 1.0f))[0]);
}

TEST_F(HDRWeightMaps, RgrbgbWeighsChannelDifferencesByTheThirdChannel)
{
    // p[1][0] 1: the difference exponent is 0.001, so any difference weighs
    // about 1 and none weighs 0; p[5][0] 1, p[3][0] 0.5.
    const Image img = {0, 0, 0, 40000, 10000, 10000};
    const Map m = run("MP_calcPixelFastHDRrgrbgb", img, 2, 1, record(1.0f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(m[0], 1) << "no difference: A[0] = 0";
    float lr = 0, lg = 0, lb = 0;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    const int wr = int(lr * 16384), wg = int(lg * 16384), wb = int(lb * 16384);
    // The three channel differences are 30000, 30000 and 0; each is weighed by the luminance
    // weight of the channel it leaves out: R-G by blue, R-B by green, G-B by red.
    const int a = (30000 * wb + 30000 * wg + 0 * wr) >> 14;
    const int l = (40000 * wr + 10000 * wg + 10000 * wb) >> 14;
    const float A = std::pow(float(a) * MP_INV65535, 0.001f);
    // Day factor with dn 0.5 on the pixel's luminance, with ev 1 leaving it as is.
    const float B = (1.0f - std::fabs(0.5f - float(l) * MP_INV65535)) * 1.0f;
    EXPECT_EQ(m[1], MP_encodeHDRWeight(std::min(A * B, 1.0f)));
}

TEST_F(HDRWeightMaps, WeightZeroGivesOneAndNoMapEverHoldsZero)
{
    const int w = 33, h = 21;
    const Image img = randomImage(w, h, 4);
    // p2 0 zeroes the weight, so every per-pixel map is the floor value 1.
    for (const char* k : kPerPixel)
        EXPECT_EQ(run(k, img, w, h, record(0.3f, 0.0f, 0.7f, 1.0f)), Map(size_t(w) * h, 1)) << k;
    // The same holds for the neighbourhood kernels at p0 0.08 and at 0.
    for (float p0 : {0.08f, 0.0f})
        for (const char* k : kNeighbourhood)
            EXPECT_EQ(run(k, img, w, h, hoodRecord(p0, 0.3f, 0.0f, 0.7f, 1.0f)), Map(size_t(w) * h, 1))
                << k << " p0 " << p0;
    std::mt19937 rng(8);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    // Random records over six trials: no kernel may write a 0, whatever the settings.
    for (int trial = 0; trial < 6; ++trial) {
        const MP_Params p = record(u(rng), u(rng), u(rng), u(rng));
        const Image any = randomImage(w, h, uint32_t(20 + trial));
        for (const char* k : kPerPixel) {
            const Map m = run(k, any, w, h, p);
            EXPECT_EQ(std::count(m.begin(), m.end(), 0), 0) << k << " trial " << trial;
        }
        // p0 below 0.2 keeps the radius under 10.
        const MP_Params hp = hoodRecord(u(rng) * 0.2f, u(rng), u(rng), u(rng), u(rng));
        for (const char* k : kNeighbourhood) {
            const Map m = run(k, any, w, h, hp);
            EXPECT_EQ(std::count(m.begin(), m.end(), 0), 0) << k << " trial " << trial;
        }
    }
}

TEST_F(HDRWeightMaps, EveryRowIsWrittenInOneOrMorePassesForAnyThreadCount)
{
    const int threads = MP_UI_GetThreadCount();
    // One pass below T x 64 rows, two at 2 x T x 64; heights that no band count divides.
    for (int h : {threads * 64 - 1, 2 * threads * 64, 2 * threads * 64 + 7, 13}) {
        const int w = 5;
        const Image img = randomImage(w, h, uint32_t(h));
        std::vector<const char*> all(std::begin(kPerPixel), std::end(kPerPixel));
        all.insert(all.end(), std::begin(kNeighbourhood), std::end(kNeighbourhood));
        for (const char* k : all) {
            const MP_Params p = hoodRecord(0.06f, 0.2f, 0.6f, 0.4f, 0.9f);
            // The run at the full thread count is the reference for the single-thread run.
            const Map many = run(k, img, w, h, p);
            EXPECT_EQ(std::count(many.begin(), many.end(), 0), 0) << k << " h " << h;
            restart(1);
            EXPECT_EQ(run(k, img, w, h, p), many) << k << " h " << h;
            // Restores the original count before the next kernel.
            restart(threads);
        }
    }
}

TEST_F(HDRWeightMaps, AbortReturnsAbortedAndAWeightMapWithoutItsTableWritesNothing)
{
    // Abort and allocator settings are process-wide, so the body runs only in the fresh child and
    // the parent returns here.
    if (!InAFreshProcess())
        return; // this process checked the child, which ran the body
    const int w = 16, h = 16;
    const Image img = randomImage(w, h, 3);
    // With abort raised before the call, every kernel must return MP_ABORTED and leave out at its
    // fill value 7.
    MP_UI_SetAbort(1);
    std::vector<const char*> all(std::begin(kPerPixel), std::end(kPerPixel));
    all.insert(all.end(), std::begin(kNeighbourhood), std::end(kNeighbourhood));
    for (const char* k : all) {
        Map out(size_t(w) * h, 7);
        const MP_Params p = hoodRecord(0.06f, 0.2f, 0.6f, 0.4f, 0.9f);
        EXPECT_EQ(MP_CalcKernelByName(k, w, h, img.data(), out.data(), 6, 2, &p, -1, 0.0f, 1.0f), MP_ABORTED) << k;
        EXPECT_EQ(out, Map(size_t(w) * h, 7)) << k;
    }
    // Cleared before the allocation checks, which expect MP_OUTOFMEMORY rather than MP_ABORTED.
    MP_UI_SetAbort(0);

#ifndef ZR_UNDER_ASAN
    // The 128 KB table must come from a fresh mapping, which the lowered
    // limit refuses.
    using Driver = int (*)(int, int, const uint16_t*, uint16_t*, int, int, const MP_Params*);
    const Driver drivers[] = {MP_calcPixelFastHDRentropy, MP_calcPixelFastHDRmaxentropy, MP_calcPixelFastHDRabsdist,
                              MP_calcPixelFastHDRrgbabsdist, MP_calcPixelFastHDRdistance};
    // The pool's threads start before the limit is lowered.
    run("MP_calcPixelFastHDRentropy", img, w, h, record(0.2f, 0.6f, 0.4f, 0.9f));
    // A 64 KB threshold sends the 128 KB table to mmap, and a top pad of 0 keeps the heap from
    // growing with slack it could reuse.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_TOP_PAD, 0);
    for (const Driver driver : drivers) {
        Map out(size_t(w) * h, 7);
        const MP_Params p = record(0.2f, 0.6f, 0.4f, 0.9f);
        // With scratch freed and the heap trimmed, no cached memory is left that is large enough
        // for the table.
        MP_FreeScratchBuffer();
        malloc_trim(0);
        int result = 0;
        {
            // The limit lives only in this block, so the expectations below run with it lifted.
            AddressSpaceLimit limit(100 * 1024);
            if (!limit.active())
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            // Probes whether a 128 KB allocation now fails; if freed memory still serves it, the
            // driver cannot be made to fail.
            if (!allocationFails(65536 * 2))
                GTEST_SKIP() << "freed memory still serves the table";
            result = driver(w, h, img.data(), out.data(), 6, 2, &p);
        }
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        EXPECT_EQ(out, Map(size_t(w) * h, 7));
    }
#endif
}

TEST_F(HDRWeightMaps, NeighbourhoodKernelsWithoutTheirPlanesWriteNothing)
{
#ifdef ZR_UNDER_ASAN
    GTEST_SKIP() << "no address-space limit under the sanitizer";
#endif
    // Ten million pixels: the 8-byte planes (80 MB) exceed any free memory
    // or thread arena.
    constexpr int w = 4, h = 2500000;
    // Ten million pixels at 3 channels make a 60 MB source, allocated before any limit.
    const Image src(size_t(w) * h * 3, 30000);
    Map out(size_t(w) * h, 7);
    // An 8 x 8 run before the limit, so the pool starts without it, as in the abort test.
    run("MP_calcPixelHDRlinear", randomImage(8, 8, 1), 8, 8, hoodRecord(0.0f, 0.3f, 0.5f, 0.5f, 1.0f));
    const MP_Params p = hoodRecord(0.0f, 0.3f, 0.5f, 0.5f, 1.0f);
    for (const char* k : {"MP_calcPixelHDRdetail", "MP_calcPixelHDRlumrgb", "MP_calcPixelHDRloglinear",
                          "MP_calcPixelHDRsatlig"}) {
        MP_FreeScratchBuffer();
        malloc_trim(0);
        int result = 0;
        {
            // A 16 MB limit, under the 80 MB that the planes need.
            AddressSpaceLimit limit(16u << 20);
            if (!limit.active())
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            // Probes an allocation of the planes' size: w x h x 8 = 80 MB.
            if (!allocationFails(size_t(w) * h * 8))
                GTEST_SKIP() << "freed memory still serves the planes";
            result = MP_CalcKernelByName(k, w, h, src.data(), out.data(), 6, 2, &p, -1, 0.0f, 1.0f);
        }
        EXPECT_EQ(result, MP_OUTOFMEMORY) << k;
        // No output pixel may have left its fill value 7.
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; })) << k;
    }
}

} // namespace hdr_weight_maps_test
