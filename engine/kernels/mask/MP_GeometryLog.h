#pragma once
// The C library's single-precision natural logarithm, eight values at a time.
//
// Mappings that take std::log per pixel must keep the library's floats to the
// last bit (a neighbouring float moves a sample by more than a weight step).
// The lanes follow the library's own evaluation on processors where it takes
// its fused multiply-add form: the argument split into 2^k x z with z near
// one of sixteen table points c, then log(z / c) by a short polynomial in
// double precision, rounded once to float. They take positive normal
// arguments in [2^-4, 2^4) and are checked once against std::log before first
// use; all other values are left to std::log.

#include <cstdint>

namespace mp_geometry {

// Whether the lanes run: AVX2 and FMA, the span lanes on (mp_sampler), and
// the one-time check against std::log passed.
bool logLanes();

// out[k] = std::log(in[k]) for the eight lanes k whose bit is clear in the
// returned mask; the lanes of set bits are left to the caller (their out
// values are unspecified). Without lanes every bit is set.
unsigned logLanes8(const float* in, float* out);

} // namespace mp_geometry
