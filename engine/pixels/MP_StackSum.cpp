/*
 * Adds a 16-bit RGB frame into a 32-bit running sum, splitting the rows into bands that run on the
 * engine's thread count. Each band treats its rows as one contiguous run of values. Where SSE2 is
 * built in, it adds eight values at a time, then the rest one by one.
 */
#include "MP_StackSum.h"

#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
struct StackSumJob
{
    uint32_t* sum = nullptr;
    const uint16_t* image = nullptr;
    size_t rowValues = 0;
};

void stackSumRows(const StackSumJob& job, int first, int end)
{
    uint32_t* __restrict s = job.sum + size_t(first) * job.rowValues;
    const uint16_t* __restrict v = job.image + size_t(first) * job.rowValues;
    // A band is contiguous, so its length is 3 x width values per row times its rows. One row of
    // width 5 gives 15 values: one vector step of 8, then 7 scalar adds.
    const size_t n = size_t(end - first) * job.rowValues;
    size_t i = 0;
#if defined(__SSE2__)
    // Eight samples at a time, widened to 32 bits by interleaving with zero.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i samples = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + i));
        auto* low = reinterpret_cast<__m128i*>(s + i);
        auto* high = reinterpret_cast<__m128i*>(s + i + 4);
        _mm_storeu_si128(low, _mm_add_epi32(_mm_loadu_si128(low), _mm_unpacklo_epi16(samples, zero)));
        _mm_storeu_si128(high, _mm_add_epi32(_mm_loadu_si128(high), _mm_unpackhi_epi16(samples, zero)));
    }
#endif
    for (; i < n; ++i)
        s[i] += v[i];
}
} // namespace

int MP_MT_AddRGB48ToSum(int width, int height, uint32_t* sum, const uint16_t* image)
{
    if (!sum || !image)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_RunRowBands<StackSumJob, stackSumRows>({sum, image, size_t(width) * 3}, height, MP_UI_GetThreadCount());
    return MP_SUCCESS;
}
