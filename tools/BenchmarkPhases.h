#pragma once
// The benchmark's run by elapsed time: five timed phases of 5 seconds, each
// with its kernel, panel and parameter values, then an untimed animation.
// Also the easing of the view towards its panel.
#include "engine/core/MP_Params.h"

namespace Benchmark {
// 0: a frame exactly on a phase bound (0, 5000, ... 25000 ms) runs nothing;
// 1 to 5: the timed phases (exclusive bounds); 6: the untimed animation.
constexpr int kUntimedPhase = 6;
int PhaseAt(double elapsedMs);

// The kernel of a timed phase, nullptr for 0 and the untimed phase.
const char* PhaseKernel(int phase);
// The left edge of the panel a timed phase scrolls to.
float PhasePanel(int phase);

// Writes a timed phase's parameter values for elapsed time t into the record;
// the untimed phase's two kernels have their own writers. Slots not named
// stay as they were (zero in a fresh record).
void SetPhaseParameters(int phase, double t, MP_Params& params);
void SetUntimedRotateParameters(double t, MP_Params& params);
void SetUntimedWarpParameters(double t, MP_Params& params);
// Where the untimed animation's window is at time t: it swings between 3071
// and 0 with a period of about 110 seconds.
float UntimedScrollX(double t);

// One scrolling step after a frame that took e milliseconds: a share of the
// distance by e, at least one pixel, never past the target.
float ScrollTowards(float x, float target, float e);
} // namespace Benchmark
