#pragma once
// Rounding, clamping and interpolation rules shared by the widgets and jobs.
// Rounding is half away from zero; clamping accepts its bounds in either order.
#include <cstdint>

namespace Helper {
// x clamped between a and b, whichever of them is the smaller.
template <typename T>
T Clamp(T x, T a, T b)
{
    if (b < a)
    {
        const T t = a;
        a = b;
        b = t;
    }
    return x < a ? a : (b < x ? b : x);
}

int Round(float x);                              // 2.5 -> 3, -2.5 -> -3
float RoundToDecimals(float x, unsigned int n);  // n > 8: unchanged
float LogBase(float base, float x);              // 0 unless base > 1 and x >= 1
bool InRange(int value, int minimum, int maximum);
bool IsValidIndex(int index, int count);
bool FuzzyEqual(float a, float b);
int Interpolate(int a, int b, float t);
uint16_t InterpolateUShort(uint16_t a, uint16_t b, float t);
int TriangleInterpolate(int a, int b, float t);  // a at t = 0 and 1, b at t = 0.5
int Wrap(int value, int low, int high);          // wraps into [low, high]
int AlignToMultiple(int value, int step, bool upward);
int DigitCount(int value);
float Phase(float value, float period, float offset);
} // namespace Helper
