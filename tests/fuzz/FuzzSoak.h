#pragma once
// A long run of one fuzz target over inputs made from its seeds by small
// deterministic mutations (bytes flipped, inserted, cut, seeds spliced), with
// the memory the process holds measured after a first stretch and at the
// end: a reader that keeps something per input shows as steady growth, which
// AddressSanitizer's quarantine hides in a fuzzing run.

#include "FuzzTargets.h"

#include <cstdint>

struct FuzzSoakResult
{
    // Bytes: resident, or allocated and not freed under AddressSanitizer.
    int64_t heldAfterFirst = 0; // after the first `first` inputs
    int64_t heldAtEnd = 0;
};

FuzzSoakResult soakFuzzTarget(const FuzzTarget& target, int runs, int first);
