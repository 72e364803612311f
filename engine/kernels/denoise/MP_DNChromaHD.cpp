// Non-local means on each channel by itself: a candidate's weight in R, G or
// B comes from the distance of its patch to the pixel's in that channel. The
// denoise kernels move a channel towards its estimate, the sharpen kernel
// away from it. The row workers read only the float copy (R, G, B per
// pixel), so the drivers may run in place.
#include "MP_DNHDFrame.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_AreaMasks.h"

#include <algorithm>
#include <cstdlib>

namespace mp_denoise {
namespace {

// Per channel: the weighted sum of the candidates' values and the weight sum.
struct ChromaSums
{
    float num[3] = {0.0f, 0.0f, 0.0f};
    float den[3] = {0.0f, 0.0f, 0.0f};
};

MP_DN_INLINE void chromaAccumulate(ChromaSums& s, const float* F, const float w[3])
{
    for (int ch = 0; ch < 3; ++ch) {
        s.num[ch] += w[ch] * F[ch];
        s.den[ch] += w[ch];
    }
}

// The general steps: patch and window clipped, each channel's distance
// divided by the weights of the offsets used.
ChromaSums chromaGeneral(const HDJobContext& c, const HDPatchWeights& g, int K, int L, int x, int y)
{
    const int W = c.width, H = c.height;
    const float* F = c.copy;
    const HDClip cl = hdClip(x, y, W, H, K, L);
    float sw = 0.0f;
    for (int v = cl.ky0; v <= cl.ky1; ++v) {
        const int r2 = K - std::abs(v);
        for (int u = std::max(cl.kx0, -r2); u <= std::min(cl.kx1, r2); ++u)
            sw += g.at(u, v);
    }
    ChromaSums s;
    for (int dy = cl.dy0; dy <= cl.dy1; ++dy) {
        const int r = L - std::abs(dy);
        for (int dx = hdFirstColumn(cl, x, r); dx <= hdLastColumn(cl, x, W, r); ++dx) {
            float sd[3] = {0.0f, 0.0f, 0.0f};
            for (int v = cl.ky0; v <= cl.ky1; ++v) {
                const int r2 = K - std::abs(v);
                const float* pr = F + (size_t(y + v) * size_t(W) + size_t(x)) * 3;
                const float* cr = F + (size_t(y + dy + v) * size_t(W) + size_t(x + dx)) * 3;
                for (int u = std::max(cl.kx0, -r2); u <= std::min(cl.kx1, r2); ++u)
                    for (int ch = 0; ch < 3; ++ch) {
                        const float d = cr[3 * u + ch] - pr[3 * u + ch];
                        sd[ch] += g.at(u, v) * (d * d);
                    }
            }
            const float w[3] = {hdWeight(sd[0] / sw * 65535.0f), hdWeight(sd[1] / sw * 65535.0f),
                                hdWeight(sd[2] / sw * 65535.0f)};
            chromaAccumulate(s, F + (size_t(y + dy) * size_t(W) + size_t(x + dx)) * 3, w);
        }
    }
    return s;
}

// The interior road: the pre-normalised unrolled patch, the three scaled
// distances of every candidate into the band's distance array in window
// order, then a second sweep that turns them into weights.
template <int K>
ChromaSums chromaInterior(const HDJobContext& c, const HDUnrolledPatch<K>& patch, int L, int x, int y, float* dist)
{
    constexpr int n = HDUnrolledPatch<K>::count;
    const size_t W = size_t(c.width);
    const float* F = c.copy;
    const float* centre = F + (size_t(y) * W + size_t(x)) * 3;
    long off[n];
    float own[n][3];
    for (int o = 0; o < n; ++o) {
        off[o] = (long(patch.dv[o]) * long(W) + long(patch.du[o])) * 3;
        for (int ch = 0; ch < 3; ++ch)
            own[o][ch] = centre[off[o] + ch];
    }
    float* d3 = dist;
    for (int dy = -L; dy <= L; ++dy) {
        const int r = L - std::abs(dy);
        const float* row = centre + long(dy) * long(W) * 3;
        for (int dx = -r; dx <= r; ++dx) {
            const float* q = row + long(dx) * 3;
            float sd0 = 0.0f, sd1 = 0.0f, sd2 = 0.0f;
            for (int o = 0; o < n; ++o) {
                const float* p = q + off[o];
                const float a = p[0] - own[o][0], b = p[1] - own[o][1], e = p[2] - own[o][2];
                sd0 += patch.wn[o] * (a * a);
                sd1 += patch.wn[o] * (b * b);
                sd2 += patch.wn[o] * (e * e);
            }
            d3[0] = sd0;
            d3[1] = sd1;
            d3[2] = sd2;
            d3 += 3;
        }
    }
    ChromaSums s;
    d3 = dist;
    for (int dy = -L; dy <= L; ++dy) {
        const int r = L - std::abs(dy);
        const float* row = F + (size_t(y + dy) * W + size_t(x)) * 3;
        for (int dx = -r; dx <= r; ++dx) {
            const float w[3] = {hdWeight(d3[0]), hdWeight(d3[1]), hdWeight(d3[2])};
            chromaAccumulate(s, row + long(dx) * 3, w);
            d3 += 3;
        }
    }
    return s;
}

template <bool Blend, bool Sharpen = false>
void chromaRows(const TaskFuncParams& t)
{
    const HDJobContext& c = hdContextOf(t);
    const int W = c.width, H = c.height;
    const int K = std::clamp(c.K, 0, std::min(kHDMaxK, kHDMaxChromaRadius));
    const int L = std::clamp(c.L, 0, kHDMaxChromaRadius);
    const HDPatchWeights g = hdPatchWeights(K, c.a);
    const HDUnrolledPatch<1> patch1(hdPatchWeights(1, c.a));
    const HDUnrolledPatch<2> patch2(hdPatchWeights(2, c.a));
    float* dist = c.distances + size_t(t.band) * c.distanceStride;
    const bool interiorRoad = hdInteriorRoad() && (K == 1 || K == 2);
    hdRows<Blend>(c, 3, t.ystart, t.yend, 0, 1, [&](int x, int y, const float* P, float M[3]) {
        ChromaSums s;
        if (interiorRoad && hdInterior(x, y, W, H, K + L))
            s = K == 1 ? chromaInterior<1>(c, patch1, L, x, y, dist) : chromaInterior<2>(c, patch2, L, x, y, dist);
        else
            s = chromaGeneral(c, g, K, L, x, y);
        if (!(s.den[0] > 0.0f && s.den[1] > 0.0f && s.den[2] > 0.0f))
            return false;
        const float S = hdCurve(c.lumr * P[0] + c.lumg * P[1] + c.lumb * P[2]);
        for (int ch = 0; ch < 3; ++ch) {
            const float N = s.num[ch] / s.den[ch];
            if constexpr (Sharpen) {
                // The plain worker clamps; the layer blend sees the unclamped value.
                const float m = S * ((P[ch] + P[ch]) - N) + (1.0f - S) * P[ch];
                M[ch] = Blend ? m : clamp01(m);
            } else {
                M[ch] = S * N + (1.0f - S) * P[ch];
            }
        }
        return true;
    });
}

// The shared steps of the channel drivers, denoise and sharpen.
int chromaDriver(MP_HDSize size, MP_TaskFunc plain, MP_TaskFunc blended, int width, int height, const uint16_t* source, uint16_t* destination,
                 const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_HDRadii radii = MP_HDChromaRadii(size, params->p[1][0]);
    HDCallSetup setup;
    setup.floatsPerPixel = 3;
    setup.distancesPerCandidate = 3;
    setup.layerSlot = 3;
    setup.maskSlot = 4;
    setup.splineSlot = 2;
    setup.K = std::min(radii.K, kHDMaxChromaRadius);
    setup.L = std::min(radii.L, kHDMaxChromaRadius);
    setup.h = MP_HDChromaStrength(params->p[0][0], params->previewscalingfactor);
    setup.tableWorker = MP_calcHDWeightTableSlice;
    setup.copyWorker = MP_calcHDFloatRGBRows;
    HDJobContext c;
    bool blend = false;
    const int r = beginHDCall(c, &blend, setup, width, height, source, destination, params);
    if (r != MP_SUCCESS)
        return r;
    // Progress after every round for the larger windows, else every 4th;
    // U2HD judges by its radius as the slider gives it.
    const int q = size == MP_HDSize::UHD ? radii.L - 11 : radii.L - 1;
    const bool everyRound = size == MP_HDSize::U2HD ? radii.L >= 5 : q >= 5;
    runShortRounds(blend ? blended : plain, &c, params, everyRound);
    return endHDCall(c);
}

} // namespace
} // namespace mp_denoise

void MP_calcHDChromaDenoiseRows(TaskFuncParams t) { mp_denoise::chromaRows<false>(t); }
void MP_calcHDChromaDenoiseRowsBlend(TaskFuncParams t) { mp_denoise::chromaRows<true>(t); }
void MP_calcHDChromaSharpenRows(TaskFuncParams t) { mp_denoise::chromaRows<false, true>(t); }
void MP_calcHDChromaSharpenRowsBlend(TaskFuncParams t) { mp_denoise::chromaRows<true, true>(t); }

int MP_calcPixelDeNoiseHD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    return mp_denoise::chromaDriver(MP_HDSize::HD, MP_calcHDChromaDenoiseRows, MP_calcHDChromaDenoiseRowsBlend, width, height, source, destination, params);
}
int MP_calcPixelDeNoiseUHD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                           const MP_Params* params)
{
    return mp_denoise::chromaDriver(MP_HDSize::UHD, MP_calcHDChromaDenoiseRows, MP_calcHDChromaDenoiseRowsBlend, width, height, source, destination, params);
}
int MP_calcPixelDeNoiseU2HD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            const MP_Params* params)
{
    return mp_denoise::chromaDriver(MP_HDSize::U2HD, MP_calcHDChromaDenoiseRows, MP_calcHDChromaDenoiseRowsBlend, width, height, source, destination, params);
}

int MP_calcPixelHDSharpen(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    return mp_denoise::chromaDriver(MP_HDSize::HD, MP_calcHDChromaSharpenRows, MP_calcHDChromaSharpenRowsBlend, width,
                                    height, source, destination, params);
}
