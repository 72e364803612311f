/*
 * Implements the numeric rules declared in the header. These are rounding half away from zero with
 * saturation to int, clamped linear and triangular interpolation, wrapping and alignment of
 * integers, and a fractional phase. Interpolation and wrapping end in Helper::Clamp, so results
 * stay inside the given bounds even for out-of-range parameters.
 */
#include "Helper_Numbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Helper {
namespace {
// Half away from zero in float, without leaving float.
float RoundHalfAway(float x)
{
    // Truncating after adding or subtracting 0.5: 2.5 gives 3, -2.5 gives -3, and 2.4 gives 2.
    return std::trunc(x >= 0.0f ? x + 0.5f : x - 0.5f);
}
} // namespace

int Round(float x)
{
    const float r = RoundHalfAway(x);
    // NaN maps to 0, and values beyond int saturate at its limits instead of being converted
    // directly.
    if (std::isnan(r))
        return 0;
    if (r >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    if (r < -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

float RoundToDecimals(float x, unsigned int n)
{
    if (n > 8)
        return x;
    if (n == 0)
        return float(Round(x));
    const float f = powf(10.0f, float(n));
    // Example: 1.2345 with n = 2 scales to 123.45, rounds to 123 and gives 1.23.
    return RoundHalfAway(x * f) / f;
}

float LogBase(float base, float x)
{
    if (base > 1.0f && x >= 1.0f)
        return std::log(x) / std::log(base);
    return 0.0f;
}

bool InRange(int value, int minimum, int maximum)
{
    return minimum <= value && value <= maximum;
}

bool IsValidIndex(int index, int count)
{
    return count > 0 && index >= 0 && index <= count - 1;
}

bool FuzzyEqual(float a, float b)
{
    // An absolute tolerance of ten float epsilons, the same whatever the size of a and b.
    return std::fabs(a - b) < 1.1920929e-6f;
}

int Interpolate(int a, int b, float t)
{
    // Example: 10, 20 and t 0.25 give 12.5, rounded to 13. A t outside 0..1 still stays between a
    // and b.
    return Clamp(Round(float(a) + float(b - a) * t), a, b);
}

uint16_t InterpolateUShort(uint16_t a, uint16_t b, float t)
{
    return static_cast<uint16_t>(Interpolate(a, b, t));
}

int TriangleInterpolate(int a, int b, float t)
{
    float weight = 0.0f;
    // Outside 0..1 the weight is 0, which gives a; t 0.25 and t 0.75 both give weight 0.5.
    if (t < 0.0f || t > 1.0f)
        weight = 0.0f;
    else if (t <= 0.5f)
        weight = 2.0f * t;
    else
        weight = 1.0f - 2.0f * (t - 0.5f);
    return Clamp(Round(float(a) + float(b - a) * weight), a, b);
}

int Wrap(int value, int low, int high)
{
    const int n = high - low + 1;
    if (n > 0)
    {
        // Example for 0..9 (n 10): -3 gains ceil(0.3)*10 = 10 and becomes 7, while 23 gains
        // floor(-1.4)*10 = -20 and becomes 3.
        if (value < low)
            value += n * int(std::ceil(float(low - value) / float(n)));
        else if (value > high)
            value += n * int(std::floor(float(high - value) / float(n)));
    }
    return Clamp(value, low, high);
}

int AlignToMultiple(int value, int step, bool upward)
{
    if (step <= 0)
        return value;
    const int r = value % step; // carries the sign of value
    // Negative values and exact multiples come back unchanged. Example with step 4: 10 goes up to
    // 12 or down to 8.
    if (r <= 0)
        return value;
    // Upward goes to the next multiple; adding the remainder itself would land
    // between two multiples whenever the step is larger than 2.
    const int result = upward ? value + (step - r) : value - r;
    return result > 0 ? result : 0;
}

int DigitCount(int value)
{
    // Widening before llabs gives INT_MIN a magnitude. 0 counts as one digit and -123 as three.
    long long v = std::llabs(static_cast<long long>(value));
    int digits = 1;
    while (v >= 10)
    {
        v /= 10;
        ++digits;
    }
    return digits;
}

float Phase(float value, float period, float offset)
{
    if (value <= 0.0f || period <= 0.0f)
        return 0.0f;
    float d = value / period;
    // With an offset only the fractional part is kept: 3/2 + 0.25 = 1.75 becomes 0.75. Without
    // one, values past one period clamp to 1.
    if (offset > 0.0f)
    {
        d += offset;
        d -= std::floor(d);
    }
    return Clamp(d, 0.0f, 1.0f);
}
} // namespace Helper
