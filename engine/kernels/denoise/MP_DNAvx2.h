#pragma once
// Whether the family's AVX2 lanes run (private to this folder): on machines
// with AVX2 unless switched off for comparisons with the scalar pixels.
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MP_DN_AVX2 1

namespace mp_denoise {

inline bool vectorLanesEnabled = true;

inline bool useAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has && vectorLanesEnabled;
}

} // namespace mp_denoise
#endif
