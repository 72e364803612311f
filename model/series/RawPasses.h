#pragma once
// The pass table of the RAW development chain: which kernel runs, when, at
// which cost weight and with which parameter slots. The chain walks it in
// order; a pass whose condition is false is skipped. Some passes need the
// driver's help: the brilliance blend and the luminance weights that are
// pushed again before the clarity and sharpening passes.

#include "model/SRawModuleData.h"

#include "engine/core/MP_Params.h"

#include <cstdint>
#include <span>

namespace RawPasses {

// What a pass's condition and slot writer read: the value block, the denoise
// quality q, the size ratio s of the buffer to the series' full image, and
// the image being developed.
struct Context
{
    const SRawModuleData& values;
    float q;
    float s;
    int width;
    int height;
    const uint16_t* image;

    float v(int id) const { return *values.ValueFloat(id); }
    // Whether the value differs from its neutral value by 0.001 or more.
    bool set(int id, float neutral) const;
};

enum class Extra { None, Brilliance, PushLuminance };

struct Pass
{
    const char* kernel;
    bool (*condition)(const Context&);
    float (*weight)(const Context&);
    void (*writeSlots)(const Context&, MP_Params&);
    Extra extra;
};

// The 44 passes in chain order.
std::span<const Pass> Table();

// The weight of the effects no pass of the chain runs but the progress
// total counts.
float UnprocessedWeight(const Context& c);

// The neutral value of the colour temperature: 5700 K on 1000..14500 K.
constexpr float kNeutralTemperature = 0.34814814f;
// |v - neutral| at or above this counts as set.
constexpr float kSetThreshold = 0.001f;

} // namespace RawPasses
