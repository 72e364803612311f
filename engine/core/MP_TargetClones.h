#pragma once
// Marks a hot routine to be built twice, for AVX2 and for the x86-64
// baseline; the loader picks one per machine. Not under ThreadSanitizer:
// the loader runs the chooser before the race checker has started, and the
// chooser's instrumented entry then crashes the program at load.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_THREAD__)
#define MP_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define MP_AVX2_CLONES
#endif
