#pragma once
// The HDR presets: each names an operator row of the HDR method list and the
// value fractions of that operator's parameter slots 0..4. Rows never
// decrease along the table, so the presets offered for n listed operators are
// a leading run of it.
#include <array>

struct SHDRPreset
{
    const char* name; // translation key in the context "HDROperatorDockWidget"
    int operatorRow;
    std::array<float, 5> fractions;
};

namespace HDRPresetTable
{
constexpr int kCount = 78;
// Preset index -1 answers the no-preset entry (row -1); indexes outside
// -1..kCount-1 answer it too.
const SHDRPreset& entry(int index);
// How many leading presets name a row below operatorCount.
int offeredCount(int operatorCount);
} // namespace HDRPresetTable
