#pragma once
// A long run of one fuzz target over inputs made from its seeds by small
// deterministic mutations (bytes flipped, inserted, cut, seeds spliced), with
// the process's resident memory measured after a first stretch and at the
// end: a reader that keeps something per input shows as steady growth, which
// libFuzzer's own corpus and the sanitizers' quarantine hide in a fuzzing run.

#include "FuzzTargets.h"

#include <cstdint>

struct FuzzSoakResult
{
    int64_t residentAfterFirst = 0; // bytes, after the first `first` inputs
    int64_t residentAtEnd = 0;
};

FuzzSoakResult soakFuzzTarget(const FuzzTarget& target, int runs, int first);
