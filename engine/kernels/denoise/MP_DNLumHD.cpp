// Non-local means on luminance: a candidate's weight comes from the distance
// of its luminance patch to the pixel's, and R, G and B are averaged with it.
// The denoise kernels move a pixel towards that estimate, the sharpen kernels
// away from it; both share the estimate and differ only in the tail. The row
// workers read only the float copy (R, G, B, L per pixel), so the drivers may
// run in place.
#include "MP_DNHDAvx2.h"
#include "MP_DNHDFrame.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_AreaMasks.h"

#include <algorithm>
#include <cstdlib>

#include <immintrin.h>

namespace mp_denoise {
namespace {

// The weighted colour sum of one pixel's candidates and their weight sum.
struct LumSums
{
    float r = 0.0f, g = 0.0f, b = 0.0f, z = 0.0f;
};

MP_DN_INLINE void lumAccumulate(LumSums& s, const float* F, float w)
{
    s.r += w * F[0];
    s.g += w * F[1];
    s.b += w * F[2];
    s.z += w;
}

// The general steps: patch and window clipped, the distance normalised by
// the weights of the offsets used.
LumSums lumGeneral(const HDJobContext& c, const HDPatchWeights& g, int K, int L, int x, int y)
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
    const float scale = 65535.0f / sw;
    LumSums s;
    for (int dy = cl.dy0; dy <= cl.dy1; ++dy) {
        const int r = L - std::abs(dy);
        for (int dx = hdFirstColumn(cl, x, r); dx <= hdLastColumn(cl, x, W, r); ++dx) {
            float sd = 0.0f;
            for (int v = cl.ky0; v <= cl.ky1; ++v) {
                const int r2 = K - std::abs(v);
                const float* pr = F + (size_t(y + v) * size_t(W) + size_t(x)) * 4 + 3;
                const float* cr = F + (size_t(y + dy + v) * size_t(W) + size_t(x + dx)) * 4 + 3;
                for (int u = std::max(cl.kx0, -r2); u <= std::min(cl.kx1, r2); ++u) {
                    const float d = cr[4 * u] - pr[4 * u];
                    sd += g.at(u, v) * (d * d);
                }
            }
            lumAccumulate(s, F + (size_t(y + dy) * size_t(W) + size_t(x + dx)) * 4, hdWeight(scale * sd));
        }
    }
    return s;
}

// The interior road: the pre-normalised unrolled patch, the scaled distances
// of the window's candidates into the band's distance array in window order
// (from the contiguous luminance plane, eight candidates at once where AVX2
// is there), then a second sweep that turns them into weights and adds the
// candidates' colours in the same order.
template <int K>
LumSums lumInterior(const HDJobContext& c, const HDUnrolledPatch<K>& patch, int L, int x, int y, float* dist)
{
    constexpr int n = HDUnrolledPatch<K>::count;
    const long W = long(c.width);
    const float* centre = c.lumPlane + (size_t(y) * size_t(W) + size_t(x));
    long off[n];
    float own[n];
    for (int o = 0; o < n; ++o) {
        off[o] = long(patch.dv[o]) * W + long(patch.du[o]);
        own[o] = centre[off[o]];
    }
#ifdef MP_HD_AVX2
    if (hdVectorLanes()) {
        hdLumDistances8<K>(c, centre, patch, off, own, dist);
    } else
#endif
    {
        int k = 0;
        for (int dy = -L; dy <= L; ++dy) {
            const int r = L - std::abs(dy);
            const float* row = centre + long(dy) * W;
            for (int dx = -r; dx <= r; ++dx) {
                const float* q = row + dx;
                float sd = 0.0f;
                for (int o = 0; o < n; ++o) {
                    const float d = q[off[o]] - own[o];
                    sd += patch.wn[o] * (d * d);
                }
                dist[k++] = sd;
            }
        }
    }
    LumSums s;
    float z[8];
    const float* pixel = c.copy + (size_t(y) * size_t(W) + size_t(x)) * 4;
#ifdef MP_HD_AVX2
    if (hdVectorLanes()) {
        float rgb[3];
        hdLumSums8(c, pixel, dist, rgb, z);
        s.r = rgb[0], s.g = rgb[1], s.b = rgb[2];
    } else
#endif
    {
        // The vector sweep's order: within each run of eight, even and odd
        // candidates in two sums (R, G, B and the unused L as four lanes),
        // the weights by position in the run.
        __m128 acc[2] = {_mm_setzero_ps(), _mm_setzero_ps()};
        for (int t = 0; t < 8; ++t)
            z[t] = 0.0f;
        for (int j = 0; j < c.vectorJobCount; ++j) {
            const HDVectorJob& job = c.vectorJobs[j];
            const float* p = pixel + job.offset * 4;
            for (int t = 0; t < job.count; ++t) {
                const float w = hdWeight(dist[job.k + t]);
                acc[t & 1] = _mm_add_ps(acc[t & 1], _mm_mul_ps(_mm_set1_ps(w), _mm_loadu_ps(p + 4 * t)));
                z[t] += w;
            }
        }
        alignas(16) float lanes[4];
        _mm_store_ps(lanes, _mm_add_ps(acc[0], acc[1]));
        s.r = lanes[0], s.g = lanes[1], s.b = lanes[2];
    }
    s.z = ((z[0] + z[1]) + (z[2] + z[3])) + ((z[4] + z[5]) + (z[6] + z[7]));
    return s;
}

// What a row worker does with the estimate: denoise mixes the pixel S with
// the estimate by the curve value v; sharpen pushes S away from it by 1.2 of
// their difference and mixes that with S by v. The plain sharpen workers
// clamp, the blending ones hand the unclamped value to the layer blend.
enum class LumTail { Denoise, Sharpen };

template <LumTail Tail, bool Blend>
MP_DN_INLINE void lumTail(const LumSums& s, float v, const float* S, float M[3])
{
    if constexpr (Tail == LumTail::Denoise) {
        const float vz = v / s.z;
        M[0] = (1.0f - v) * S[0] + vz * s.r;
        M[1] = (1.0f - v) * S[1] + vz * s.g;
        M[2] = (1.0f - v) * S[2] + vz * s.b;
    } else {
        const float iz = 1.0f / s.z;
        const float N[3] = {s.r * iz, s.g * iz, s.b * iz};
        for (int ch = 0; ch < 3; ++ch) {
            const float t = 2.0f * S[ch] - N[ch];
            const float sharp = t + 0.2f * (t - S[ch]);
            const float m = sharp * v + (1.0f - v) * S[ch];
            M[ch] = Blend ? m : clamp01(m);
        }
    }
}

template <int K, bool Blend, LumTail Tail = LumTail::Denoise>
void lumRows(const TaskFuncParams& t)
{
    const HDJobContext& c = hdContextOf(t);
    const int W = c.width, H = c.height;
    const int L = std::clamp(c.L, 0, kHDMaxLumL);
    const HDPatchWeights g = hdPatchWeights(K, c.a);
    const HDUnrolledPatch<K> patch(g);
    float* dist = c.distances + size_t(t.band) * c.distanceStride;
    const bool interiorRoad = hdInteriorRoad();
    hdRows<Blend>(c, 4, t.ystart, t.yend, t.xstart, std::max(1, t.bandcount),
                  [&](int x, int y, const float* S, float M[3]) {
                      const LumSums s = interiorRoad && hdInterior(x, y, W, H, K + L)
                                            ? lumInterior<K>(c, patch, L, x, y, dist)
                                            : lumGeneral(c, g, K, L, x, y);
                      if (!(s.z > 0.0f))
                          return false;
                      const float v = hdCurve((c.lumg * S[1] + c.lumr * S[0]) + c.lumb * S[2]);
                      lumTail<Tail, Blend>(s, v, S, M);
                      return true;
                  });
}

// The rows workers of a driver: plain and blending, K = 1 and K = 2.
struct LumWorkers
{
    MP_TaskFunc plain1, plain2, blend1, blend2;
};
constexpr LumWorkers kLumDenoiseWorkers{MP_calcHDLumDenoiseRows1, MP_calcHDLumDenoiseRows2,
                                        MP_calcHDLumDenoiseRowsBlend1, MP_calcHDLumDenoiseRowsBlend2};
constexpr LumWorkers kLumSharpenWorkers{MP_calcHDLumSharpenRows1, MP_calcHDLumSharpenRows2,
                                        MP_calcHDLumSharpenRowsBlend1, MP_calcHDLumSharpenRowsBlend2};

// The shared steps of the luminance drivers, denoise and sharpen.
int lumDriver(MP_HDSize size, const LumWorkers& workers, int width, int height, const uint16_t* source,
              uint16_t* destination, const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const bool iter = size == MP_HDSize::IterHD;
    const MP_HDRadii radii = MP_HDLumRadii(size, params->p[1][0]);
    HDCallSetup setup;
    setup.floatsPerPixel = 4;
    setup.lumPlane = true;
    setup.layerSlot = iter ? 4 : 3;
    setup.maskSlot = iter ? 5 : 4;
    setup.splineSlot = iter ? 3 : 2;
    setup.K = radii.K;
    setup.L = std::min(radii.L, kHDMaxLumL);
    setup.h = MP_HDLumStrength(params->p[0][0], params->previewscalingfactor);
    setup.tableWorker = MP_calcHDWeightTableSliceSlot;
    setup.copyWorker = MP_calcHDFloatRGBLRows;
    HDJobContext c;
    bool blend = false;
    const int r = beginHDCall(c, &blend, setup, width, height, source, destination, params);
    if (r != MP_SUCCESS)
        return r;
    const MP_TaskFunc worker = radii.K == 1 ? (blend ? workers.blend1 : workers.plain1)
                                            : (blend ? workers.blend2 : workers.plain2);
    const int rounds = MP_HDLumRounds(width, height, MP_UI_GetThreadCount(), radii.roundFactor);
    runInterleavedRounds(worker, &c, params, rounds);
    return endHDCall(c);
}

} // namespace
} // namespace mp_denoise

void MP_calcHDLumDenoiseRows1(TaskFuncParams t) { mp_denoise::lumRows<1, false>(t); }
void MP_calcHDLumDenoiseRows2(TaskFuncParams t) { mp_denoise::lumRows<2, false>(t); }
void MP_calcHDLumDenoiseRowsBlend1(TaskFuncParams t) { mp_denoise::lumRows<1, true>(t); }
void MP_calcHDLumDenoiseRowsBlend2(TaskFuncParams t) { mp_denoise::lumRows<2, true>(t); }

using mp_denoise::LumTail;
void MP_calcHDLumSharpenRows1(TaskFuncParams t) { mp_denoise::lumRows<1, false, LumTail::Sharpen>(t); }
void MP_calcHDLumSharpenRows2(TaskFuncParams t) { mp_denoise::lumRows<2, false, LumTail::Sharpen>(t); }
void MP_calcHDLumSharpenRowsBlend1(TaskFuncParams t) { mp_denoise::lumRows<1, true, LumTail::Sharpen>(t); }
void MP_calcHDLumSharpenRowsBlend2(TaskFuncParams t) { mp_denoise::lumRows<2, true, LumTail::Sharpen>(t); }

int MP_calcPixelDeNoiseLumHD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    return mp_denoise::lumDriver(MP_HDSize::HD, mp_denoise::kLumDenoiseWorkers, width, height, source, destination, params);
}
int MP_calcPixelDeNoiseLumUHD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    return mp_denoise::lumDriver(MP_HDSize::UHD, mp_denoise::kLumDenoiseWorkers, width, height, source, destination, params);
}
int MP_calcPixelDeNoiseLumU2HD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    return mp_denoise::lumDriver(MP_HDSize::U2HD, mp_denoise::kLumDenoiseWorkers, width, height, source, destination, params);
}
int MP_calcPixelDeNoiseLumIterHD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                 const MP_Params* params)
{
    return mp_denoise::lumDriver(MP_HDSize::IterHD, mp_denoise::kLumDenoiseWorkers, width, height, source, destination, params);
}

int MP_calcPixelHDLumSharpen(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    return mp_denoise::lumDriver(MP_HDSize::HD, mp_denoise::kLumSharpenWorkers, width, height, source, destination,
                                 params);
}
int MP_calcPixelUHDLumSharpen(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    return mp_denoise::lumDriver(MP_HDSize::UHD, mp_denoise::kLumSharpenWorkers, width, height, source, destination,
                                 params);
}
int MP_calcPixelU2HDLumSharpen(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    return mp_denoise::lumDriver(MP_HDSize::U2HD, mp_denoise::kLumSharpenWorkers, width, height, source, destination,
                                 params);
}
