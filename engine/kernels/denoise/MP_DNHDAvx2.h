#pragma once
// The interior road's distance sweep of the luminance kernels with AVX2
// (private to this folder): eight neighbouring candidates of a window row at
// once, each lane with the scalar sweep's operations in the same order, so
// the distances equal the scalar sweep's bit for bit. Chosen at run time.
#include "MP_DNHDFrame.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MP_HD_AVX2 1

namespace mp_denoise {

// Whether the sweep may take its AVX2 lanes (MP_HDSetVectorLanes).
bool hdVectorLanes();

// The scaled distances of the window's candidates into dist in window order,
// from the context's runs of eight, four runs at a time. `centre` points at
// the pixel in the luminance plane, off[o] and own[o] are the patch's plane
// offsets and the pixel's own luminances. Writes up to kHDVectorSlack
// entries past the last candidate; later runs overwrite the spare lanes of
// earlier ones.
template <int K>
__attribute__((target("avx2"))) void hdLumDistances8(const HDJobContext& c, const float* centre,
                                                      const HDUnrolledPatch<K>& patch, const long* off,
                                                      const float* own, float* dist)
{
    constexpr int n = HDUnrolledPatch<K>::count;
    __m256 wn[n], mine[n];
    for (int o = 0; o < n; ++o) {
        wn[o] = _mm256_set1_ps(patch.wn[o]);
        mine[o] = _mm256_set1_ps(own[o]);
    }
    const HDVectorJob* jobs = c.vectorJobs;
    const int count = c.vectorJobCount;
    int j = 0;
    for (; j + 4 <= count; j += 4) {
        const float* q0 = centre + jobs[j].offset;
        const float* q1 = centre + jobs[j + 1].offset;
        const float* q2 = centre + jobs[j + 2].offset;
        const float* q3 = centre + jobs[j + 3].offset;
        __m256 s0 = _mm256_setzero_ps(), s1 = s0, s2 = s0, s3 = s0;
        for (int o = 0; o < n; ++o) {
            const __m256 d0 = _mm256_sub_ps(_mm256_loadu_ps(q0 + off[o]), mine[o]);
            const __m256 d1 = _mm256_sub_ps(_mm256_loadu_ps(q1 + off[o]), mine[o]);
            const __m256 d2 = _mm256_sub_ps(_mm256_loadu_ps(q2 + off[o]), mine[o]);
            const __m256 d3 = _mm256_sub_ps(_mm256_loadu_ps(q3 + off[o]), mine[o]);
            s0 = _mm256_add_ps(s0, _mm256_mul_ps(wn[o], _mm256_mul_ps(d0, d0)));
            s1 = _mm256_add_ps(s1, _mm256_mul_ps(wn[o], _mm256_mul_ps(d1, d1)));
            s2 = _mm256_add_ps(s2, _mm256_mul_ps(wn[o], _mm256_mul_ps(d2, d2)));
            s3 = _mm256_add_ps(s3, _mm256_mul_ps(wn[o], _mm256_mul_ps(d3, d3)));
        }
        _mm256_storeu_ps(dist + jobs[j].k, s0);
        _mm256_storeu_ps(dist + jobs[j + 1].k, s1);
        _mm256_storeu_ps(dist + jobs[j + 2].k, s2);
        _mm256_storeu_ps(dist + jobs[j + 3].k, s3);
    }
    for (; j < count; ++j) {
        const float* q = centre + jobs[j].offset;
        __m256 sd = _mm256_setzero_ps();
        for (int o = 0; o < n; ++o) {
            const __m256 d = _mm256_sub_ps(_mm256_loadu_ps(q + off[o]), mine[o]);
            sd = _mm256_add_ps(sd, _mm256_mul_ps(wn[o], _mm256_mul_ps(d, d)));
        }
        _mm256_storeu_ps(dist + jobs[j].k, sd);
    }
}

// The second sweep: the weights of the runs' candidates (eight table reads
// at once, spare lanes 0) and their colours added two candidates per
// register: the low half takes the even candidates of each run, the high
// half the odd ones, each in window order; the weight sums by position in
// the run. The scalar sweep (hdLumSums) adds in the same order.
__attribute__((target("avx2"))) inline void hdLumSums8(const HDJobContext& c, const float* pixel,
                                                        const float* dist, float rgb[3], float* z)
{
    const __m256 top = _mm256_set1_ps(65535.0f);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i pairs[4] = {_mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1), _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3),
                              _mm256_setr_epi32(4, 4, 4, 4, 5, 5, 5, 5), _mm256_setr_epi32(6, 6, 6, 6, 7, 7, 7, 7)};
    __m256 acc = _mm256_setzero_ps(), zs = _mm256_setzero_ps();
    for (int j = 0; j < c.vectorJobCount; ++j) {
        const HDVectorJob& job = c.vectorJobs[j];
        __m256i idx = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_loadu_ps(dist + job.k), top));
        idx = _mm256_max_epi32(idx, _mm256_setzero_si256());
        const __m256 valid = _mm256_castsi256_ps(_mm256_cmpgt_epi32(_mm256_set1_epi32(job.count), lane));
        const __m256 w = _mm256_and_ps(_mm256_i32gather_ps(MP_SharedLUT, idx, 4), valid);
        zs = _mm256_add_ps(zs, w);
        const float* p = pixel + job.offset * 4;
        for (int m = 0; 2 * m < job.count; ++m)
            acc = _mm256_add_ps(acc, _mm256_mul_ps(_mm256_permutevar8x32_ps(w, pairs[m]), _mm256_loadu_ps(p + 8 * m)));
    }
    const __m128 sum = _mm_add_ps(_mm256_castps256_ps128(acc), _mm256_extractf128_ps(acc, 1));
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, sum);
    rgb[0] = lanes[0];
    rgb[1] = lanes[1];
    rgb[2] = lanes[2];
    _mm256_storeu_ps(z, zs);
}

} // namespace mp_denoise
#endif
