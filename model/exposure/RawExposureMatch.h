#pragma once
// Matching a developed RAW image to the brightness of the camera's embedded
// preview: the white level the linear decode leaves unused, and the search of
// the re-exposure value whose mean luminance meets the preview's.

#include <cstdint>

// The re-exposure values the match may use; the search stops at either end.
inline constexpr float kRawMatchLowest = 0.01f;
inline constexpr float kRawMatchHighest = 1.0f;
// The search ends once the mean is this close to the target (relative).
inline constexpr float kRawMatchTolerance = 0.03f;
// At most this many kernel runs over the preview-sized image.
inline constexpr int kRawMatchMaxRuns = 8;
// The white stretch never amplifies more than three stops of headroom.
inline constexpr float kRawMatchMaxStretch = 8.0f;

// The first estimate: 0.5 + 0.5 sign(d) |d|^0.175 with d = target - current,
// clamped to the match's range.
float RawMatchFirstEstimate(float target, float current);

// The brightest tone of an RGB48 image as a share of the full scale: the
// channel maximum that all but one pixel in ten thousand stay at or below,
// so that a few hot pixels do not set it. 0 for an empty or black image.
float RawWhiteLevel(const uint16_t* pixels, int width, int height);

// Stretches every channel in place by 1 / white, clipped at the full scale
// (the engine's black-and-white point with a black point of 0).
void StretchToWhiteLevel(uint16_t* pixels, int width, int height, float white);

struct SRawMatch
{
    float value = 0.5f;     // the re-exposure value found (p[1][0] from 0.5)
    float luminance = 0.0f; // the mean luminance it gives on the searched image
    int runs = 0;           // kernel runs spent
};

// Searches the re-exposure value from `first` whose mean luminance of
// `pixels` (re-exposed from 0.5, into a scratch copy) lies within the
// tolerance of `target`: a bracketed secant with bisection, at most
// kRawMatchMaxRuns runs. A target beyond the reach of the range ends at the
// clamp that comes nearest. `pixels` is left unchanged.
SRawMatch RefineRawExposure(const uint16_t* pixels, int width, int height, float target, float first);
