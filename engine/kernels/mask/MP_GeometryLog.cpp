// The library logarithm's lanes: the same table, polynomial and fused
// multiply-adds as the library's scalar form, in the same order, so each
// lane's double before the final rounding is the library's.
#include "MP_GeometryLog.h"

#include "engine/pixels/MP_SamplerSpan.h"

#include <cmath>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MP_LOG_LANES 1
#endif

namespace mp_geometry {

#ifdef MP_LOG_LANES
namespace {
#define MP_LOG_TARGET __attribute__((target("avx2,fma")))

// 1 / c and log(c) of the sixteen table points, the polynomial for
// log(1 + r) - r, and log(2).
alignas(32) constexpr double logInvC[16] = {
    0x1.661ec79f8f3bep+0, 0x1.571ed4aaf883dp+0, 0x1.49539f0f010bp+0,  0x1.3c995b0b80385p+0,
    0x1.30d190c8864a5p+0, 0x1.25e227b0b8eap+0,  0x1.1bb4a4a1a343fp+0, 0x1.12358f08ae5bap+0,
    0x1.0953f419900a7p+0, 0x1p+0,               0x1.e608cfd9a47acp-1, 0x1.ca4b31f026aap-1,
    0x1.b2036576afce6p-1, 0x1.9c2d163a1aa2dp-1, 0x1.886e6037841edp-1, 0x1.767dcf5534862p-1,
};
alignas(32) constexpr double logOfC[16] = {
    -0x1.57bf7808caadep-2, -0x1.2bef0a7c06ddbp-2, -0x1.01eae7f513a67p-2, -0x1.b31d8a68224e9p-3,
    -0x1.6574f0ac07758p-3, -0x1.1aa2bc79c81p-3,   -0x1.a4e76ce8c0e5ep-4, -0x1.1973c5a611cccp-4,
    -0x1.252f438e10c1ep-5, 0x0p+0,                0x1.aa5aa5df25984p-5,  0x1.c5e53aa362eb4p-4,
    0x1.526e57720db08p-3,  0x1.bc2860d22477p-3,   0x1.1058bc8a07ee1p-2,  0x1.4043057b6ee09p-2,
};
constexpr double logPoly0 = -0x1.00ea348b88334p-2, logPoly1 = 0x1.5575b0be00b6ap-2,
                 logPoly2 = -0x1.ffffef20a4123p-2;
constexpr double logLn2 = 0x1.62e42fefa39efp-1;
// The argument's bits are taken relative to those of 0.69921875, so that z
// lies in [0.699, 1.398) and its top four mantissa bits pick the table point.
constexpr int logSplit = 0x3f330000;

// Four lanes in double precision: the library's sequence of operations.
MP_LOG_TARGET inline __m128 logHalf(__m128i tmp, __m128i iz)
{
    const __m128i i = _mm_and_si128(_mm_srli_epi32(tmp, 19), _mm_set1_epi32(15));
    // The masked form with a defined source (the plain one trips the
    // compiler's uninitialised-value warning).
    const __m256d all = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    const __m256d invc = _mm256_mask_i32gather_pd(_mm256_setzero_pd(), logInvC, i, all, 8);
    const __m256d logc = _mm256_mask_i32gather_pd(_mm256_setzero_pd(), logOfC, i, all, 8);
    const __m256d k = _mm256_cvtepi32_pd(_mm_srai_epi32(tmp, 23));
    const __m256d z = _mm256_cvtps_pd(_mm_castsi128_ps(iz));
    const __m256d r = _mm256_fmadd_pd(z, invc, _mm256_set1_pd(-1.0));
    const __m256d y0 = _mm256_fmadd_pd(k, _mm256_set1_pd(logLn2), logc);
    const __m256d r2 = _mm256_mul_pd(r, r);
    __m256d y = _mm256_fmadd_pd(r, _mm256_set1_pd(logPoly1), _mm256_set1_pd(logPoly2));
    y = _mm256_fmadd_pd(r2, _mm256_set1_pd(logPoly0), y);
    y = _mm256_fmadd_pd(r2, y, _mm256_add_pd(r, y0));
    return _mm256_cvtpd_ps(y);
}

MP_LOG_TARGET unsigned logLanesAvx2(const float* in, float* out)
{
    const __m256 x = _mm256_loadu_ps(in);
    // Taken: 2^-4 <= x < 2^4 (ordered: not NaN).
    const __m256 taken = _mm256_and_ps(_mm256_cmp_ps(x, _mm256_set1_ps(0x1p-4f), _CMP_GE_OQ),
                                       _mm256_cmp_ps(x, _mm256_set1_ps(0x1p4f), _CMP_LT_OQ));
    const __m256i ix = _mm256_castps_si256(_mm256_and_ps(x, taken));
    // Left lanes become 1 (any normal value would do).
    const __m256i one = _mm256_castps_si256(_mm256_andnot_ps(taken, _mm256_set1_ps(1.0f)));
    const __m256i v = _mm256_or_si256(ix, one);
    const __m256i tmp = _mm256_sub_epi32(v, _mm256_set1_epi32(logSplit));
    const __m256i iz = _mm256_sub_epi32(v, _mm256_and_si256(tmp, _mm256_set1_epi32(int(0xff800000u))));
    const __m128 lo = logHalf(_mm256_castsi256_si128(tmp), _mm256_castsi256_si128(iz));
    const __m128 hi = logHalf(_mm256_extracti128_si256(tmp, 1), _mm256_extracti128_si256(iz, 1));
    _mm256_storeu_ps(out, _mm256_set_m128(hi, lo));
    return unsigned(~_mm256_movemask_ps(taken)) & 0xffu;
}

// 32768 arguments spread over the lanes' range; some 120 of them have a
// library result that is not the float nearest to the true logarithm, so a
// differently rounded method shows.
bool logLanesAgreeWithLibrary()
{
    float in[8], out[8];
    uint32_t bits = 0x3d800000; // 2^-4
    for (int n = 0; n < 4096; ++n) {
        for (int k = 0; k < 8; ++k) {
            std::memcpy(&in[k], &bits, 4);
            bits += 0x8000 + 2 * uint32_t(k) + 1;
            if (bits >= 0x41800000)
                bits -= 0x41800000 - 0x3d800000;
        }
        if (logLanesAvx2(in, out) != 0)
            return false;
        for (int k = 0; k < 8; ++k) {
            const float library = std::log(in[k]);
            if (std::memcmp(&out[k], &library, 4) != 0)
                return false;
        }
    }
    return true;
}
} // namespace
#endif

bool logLanes()
{
#ifdef MP_LOG_LANES
    static const bool usable = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
                               logLanesAgreeWithLibrary();
    return usable && mp_sampler::spanLanes();
#else
    return false;
#endif
}

unsigned logLanes8(const float* in, float* out)
{
#ifdef MP_LOG_LANES
    if (logLanes())
        return logLanesAvx2(in, out);
#else
    (void)in;
    (void)out;
#endif
    return 0xffu;
}

} // namespace mp_geometry

#undef MP_LOG_TARGET
#undef MP_LOG_LANES
