#pragma once
// The per-pixel tail of eight neighbouring interior pixels with AVX2 (private
// to this folder): tone compression, the tail steps and the store of
// finishPixel, lane by lane with the same float operations in the same order
// (no contraction), so the bytes are those of the single-pixel form. Only the
// operator's gain stays one call per pixel (its pow/exp are the library's).
#include "MP_TMWalkAvx2.h"

#ifdef MP_TM_AVX2_WALK
namespace mp_tonemap {

#define MP_TM_FINISH_AVX2 __attribute__((target("avx2"), always_inline)) inline

// lutIndex of eight values: 65535 at or above the top, 0 for negatives and NaN.
MP_TM_FINISH_AVX2 __m256i tmLutIndex8(__m256 v)
{
    // min_ps hands back its second operand for NaN; the mask clears those lanes.
    const __m256i i = _mm256_cvttps_epi32(_mm256_min_ps(v, _mm256_set1_ps(65535.0f)));
    return _mm256_and_si256(i, _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ)));
}

// clamp01 of eight values; NaN stays NaN as in the single form.
MP_TM_FINISH_AVX2 __m256 tmClamp01x8(__m256 v)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 top = _mm256_blendv_ps(v, one, _mm256_cmp_ps(v, one, _CMP_GT_OQ));
    return _mm256_blendv_ps(top, _mm256_setzero_ps(), _mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_LT_OQ));
}

// Channel ch of eight colours held as float[8][3].
MP_TM_FINISH_AVX2 __m256 tmLaneChannel(const float (*colours)[3], int ch)
{
    const __m256i idx = _mm256_setr_epi32(ch, 3 + ch, 6 + ch, 9 + ch, 12 + ch, 15 + ch, 18 + ch, 21 + ch);
    return _mm256_i32gather_ps(&colours[0][0], idx, 4);
}

// finishPixel of the general and 3 x 3 passes (no blend) for the eight pixels
// from src/out on, whose sums s are complete.
template <class Op, Pass P>
__attribute__((target("avx2"))) void finishPixels8(const TMJobContext& c, const uint16_t* src, uint16_t* out, const float (*c0)[3],
                              const int* Y0, const float* lum0, const Sums* s)
{
    static_assert(P != Pass::Blend, "the blend pass finishes one pixel at a time");
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 full = _mm256_set1_ps(65535.0f);
    const __m256 l0 = _mm256_loadu_ps(lum0);
    __m256 c0v[3];
    for (int ch = 0; ch < 3; ++ch)
        c0v[ch] = tmLaneChannel(c0, ch);

    // T1: tone compression where the luminance lies above 1 - v.
    const float v = c.lightCompression * 0.99f + 0.01f;
    const __m256 over = _mm256_sub_ps(l0, _mm256_set1_ps(1.0f - v));
    const __m256 compress = _mm256_cmp_ps(over, _mm256_setzero_ps(), _CMP_GT_OQ);
    const __m256 t = _mm256_div_ps(over, _mm256_set1_ps(v));
    const __m256 rest = _mm256_sub_ps(one, t);
    __m256 c0b[3];
    float c0bPlanes[3][8];
    for (int ch = 0; ch < 3; ++ch) {
        const __m256 gamma = _mm256_i32gather_ps(MP_GammaLUT, tmLutIndex8(_mm256_mul_ps(c0v[ch], full)), 4);
        const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(t, gamma), _mm256_mul_ps(rest, c0v[ch]));
        c0b[ch] = _mm256_blendv_ps(c0v[ch], mixed, compress);
        _mm256_storeu_ps(c0bPlanes[ch], c0b[ch]);
    }

    // The operator's gain, one pixel at a time.
    Gain g[8];
    bool live[8];
    for (int k = 0; k < 8; ++k) {
        live[k] = s[k].w > 0.0f;
        if (!live[k]) {
            g[k] = Gain{}; // kept as the source pixel; any value serves the lanes
            continue;
        }
        const float c0bk[3] = {c0bPlanes[0][k], c0bPlanes[1][k], c0bPlanes[2][k]};
        Op::gain(c, s[k], c0[k], c0bk, Y0[k], lum0[k], P == Pass::Rows3x3, g[k]);
    }
    __m256 ce[3];
    for (int ch = 0; ch < 3; ++ch)
        ce[ch] = _mm256_setr_ps(g[0].ce[ch], g[1].ce[ch], g[2].ce[ch], g[3].ce[ch], g[4].ce[ch], g[5].ce[ch],
                                g[6].ce[ch], g[7].ce[ch]);

    // T3 to T6 as in tail().
    const __m256 lce = tmClamp01x8(
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(c.lumr), ce[0]), _mm256_mul_ps(_mm256_set1_ps(c.lumg), ce[1])),
                      _mm256_mul_ps(_mm256_set1_ps(c.lumb), ce[2])));
    const __m256 S = _mm256_sub_ps(one, _mm256_mul_ps(_mm256_set1_ps(0.7f), lce));
    const __m256 u = _mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(0.5f), l0), _mm256_set1_ps(2.0f));
    const __m256 u3 = _mm256_mul_ps(_mm256_mul_ps(u, u), u);
    const __m256 t6 = _mm256_mul_ps(u3, u3);
    const __m256 dc = _mm256_sub_ps(one, t6);
    const __m256 keep = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, S), dc), t6);
    const __m256 sdc = _mm256_mul_ps(S, dc);
    for (int ch = 0; ch < 3; ++ch)
        ce[ch] = _mm256_add_ps(_mm256_mul_ps(sdc, ce[ch]), _mm256_mul_ps(keep, c0b[ch]));
    if (c.edgeProtect) {
        const __m256 lumdist = _mm256_setr_ps(g[0].lumdist, g[1].lumdist, g[2].lumdist, g[3].lumdist, g[4].lumdist,
                                              g[5].lumdist, g[6].lumdist, g[7].lumdist);
        const __m256i at = tmLutIndex8(_mm256_mul_ps(_mm256_mul_ps(lumdist, _mm256_set1_ps(c.strength)), full));
        const __m256 e = _mm256_i32gather_ps(MP_PowerLUT, at, 4);
        const __m256 ne = _mm256_sub_ps(one, e);
        for (int ch = 0; ch < 3; ++ch)
            ce[ch] = _mm256_add_ps(_mm256_mul_ps(e, ce[ch]), _mm256_mul_ps(ne, c0b[ch]));
    }
    const __m256i maskAt = _mm256_setr_epi32(g[0].maskIndex, g[1].maskIndex, g[2].maskIndex, g[3].maskIndex,
                                             g[4].maskIndex, g[5].maskIndex, g[6].maskIndex, g[7].maskIndex);
    const __m256 m = _mm256_i32gather_ps(
        MP_SplineLUT, _mm256_min_epi32(_mm256_max_epi32(maskAt, _mm256_setzero_si256()), _mm256_set1_epi32(65535)), 4);
    const __m256 nm = _mm256_sub_ps(one, m);
    for (int ch = 0; ch < 3; ++ch)
        ce[ch] = _mm256_add_ps(_mm256_mul_ps(m, ce[ch]), _mm256_mul_ps(nm, c0v[ch]));

    // T7 as in store(..., true).
    const int nan = _mm256_movemask_ps(_mm256_or_ps(
        _mm256_or_ps(_mm256_cmp_ps(ce[0], ce[0], _CMP_UNORD_Q), _mm256_cmp_ps(ce[1], ce[1], _CMP_UNORD_Q)),
        _mm256_cmp_ps(ce[2], ce[2], _CMP_UNORD_Q)));
    alignas(32) int32_t quantised[3][8];
    int same[3];
    for (int ch = 0; ch < 3; ++ch) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(quantised[ch]),
                           _mm256_cvttps_epi32(_mm256_mul_ps(tmClamp01x8(ce[ch]), full)));
        same[ch] = _mm256_movemask_ps(_mm256_cmp_ps(ce[ch], c0v[ch], _CMP_EQ_OQ));
    }
    for (int k = 0; k < 8; ++k) {
        const uint16_t* sk = src + k * 3;
        uint16_t* ok = out + k * 3;
        if (!live[k] || ((nan >> k) & 1)) {
            copyPixel(sk, ok);
            continue;
        }
        for (int ch = 0; ch < 3; ++ch)
            ok[ch] = ((same[ch] >> k) & 1) ? sk[ch] : uint16_t(quantised[ch][k]);
    }
}

#undef MP_TM_FINISH_AVX2
} // namespace mp_tonemap
#endif
