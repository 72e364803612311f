// The box blur forms: each one picks its sample type, channels, edges and
// radius plan and hands the passes to the shared running-sum machinery.
#include "MP_BoxBlur.h"

#include "MP_BoxBlurCore.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <cmath>

using namespace MP_BoxBlurCore;

namespace {
using BlurS16 = Blur<int16_t, int32_t, 1, 1u, Edge::Replicate, FixedNorm<int32_t>, FixedNorm<int32_t>>;
using BlurS16Wrap = Blur<int16_t, int32_t, 1, 1u, Edge::Wrap, FixedNorm<int32_t>, FixedNorm<int32_t>>;
using BlurU16 = Blur<uint16_t, uint32_t, 1, 1u, Edge::Replicate, FixedNorm<uint32_t>, FixedNorm<uint32_t>>;
using BlurU16Wrap = Blur<uint16_t, uint32_t, 1, 1u, Edge::Wrap, FixedNorm<uint32_t>, FixedNorm<uint32_t>>;
using BlurRGB48 = Blur<uint16_t, uint32_t, 3, 7u, Edge::Replicate, FixedNorm<uint32_t>, FixedNorm<uint32_t>>;
using BlurGlow = Blur<uint16_t, uint32_t, 3, 5u, Edge::Replicate, FixedNorm<uint32_t>, FixedNorm<uint32_t>>;
using BlurSmoke = Blur<float, float, 1, 1u, Edge::Replicate, ScaleNorm, PositiveScaleNorm>;
using BlurFloatRGB = Blur<float, float, 3, 7u, Edge::Replicate, RawNorm, SquareScaleNorm>;

// Calling passes 0 bands to the runner; Banded passes a band count derived from the thread
// setting.
enum class Threads { Calling, Banded };

// A float parameter as an int, truncated toward zero; NaN counts as 0 and
// huge values are limited so that the radius plans cannot overflow.
int truncParam(float v)
{
    // Only NaN compares unequal to itself.
    if (!(v == v))
        return 0;
    // Limits to plus or minus 2^30, then truncates: 3.9 gives 3, -2.7 gives -2.
    return int(std::clamp(v, -1073741824.0f, 1073741824.0f));
}

// Radius plans: the radius of pass i. Once a plan gives 0, it stays 0.
struct EvenPlan // s / n for every pass
{
    // s = 10 over n = 3 gives radius 3 each pass, 9 in all.
    int r;
    int operator()(int) const { return r; }
};

struct SpreadPlan // per pass min(remaining, per), the size used up from the left
{
    int size;
    int per;
    int operator()(int i) const
    {
        // 64-bit arithmetic so i * per cannot overflow; size 10 with per 4 gives radii 4, 4, 2,
        // then 0.
        const int64_t remaining = int64_t(size) - int64_t(i) * per;
        return int(std::clamp<int64_t>(remaining, 0, per));
    }
};

// The common frame of the multi-pass forms. callerTmp is used when ownTmp is
// false; an empty image has already been refused by the forms that refuse it.
template <class B, class Plan>
int blurForm(int n, int w, int h, const typename B::Sample* source, typename B::Sample* target, const Plan& plan,
             Threads threads, bool ownTmp = true, typename B::Sample* callerTmp = nullptr)
{
    using T = typename B::Sample;
    // A pass count below 1 is an error, while an empty image succeeds without touching the target.
    if (n < 1)
        return MP_EMPTYIMAGE;
    if (w <= 0 || h <= 0)
        return MP_SUCCESS;
    if (!source || !target)
        return MP_ZEROPOINTER;
    if (!ownTmp && !callerTmp)
        return MP_OUTOFMEMORY;
    const int bands = threads == Threads::Banded ? MP_MT_BandCount(MP_UI_GetThreadCount()) : 0;
    // A null temporary lets the runner supply its own.
    return B::run(source, target, ownTmp ? static_cast<T*>(nullptr) : callerTmp, w, h, n, plan, 0, bands);
}

int rgb48Form(int s, int n, int w, int h, const uint16_t* source, uint16_t* target, bool ownTmp,
              uint16_t* callerTmp)
{
    // Unlike blurForm, an empty image is an error here; n is checked before s / n is taken.
    if (w <= 0 || h <= 0)
        return MP_EMPTYIMAGE;
    if (n < 1)
        return MP_EMPTYIMAGE;
    return blurForm<BlurRGB48>(n, w, h, source, target, EvenPlan{s / n}, Threads::Banded, ownTmp, callerTmp);
}

template <class B>
int shortParamsForm(int w, int h, const int16_t* source, int16_t* target, const MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    const int n = truncParam(params->p[1][0]);
    // The radius is the float quotient truncated, and is only taken when n is at least 1: p[0][0]
    // = 10, p[1][0] = 3 gives 3.
    const int r = n >= 1 ? truncParam(params->p[0][0] / params->p[1][0]) : 0;
    return blurForm<B>(n, w, h, source, target, EvenPlan{r}, Threads::Calling);
}

// One pass in one direction, straight from the source into the target.
int rgb48SinglePass(int r, int w, int h, const uint16_t* source, uint16_t* target, bool vertical)
{
    if (w <= 0 || h <= 0)
        return MP_EMPTYIMAGE;
    if (!source || !target)
        return MP_ZEROPOINTER;
    // The radius is capped at w - 1; a width of 1 or a radius of 0 or less becomes a plain copy.
    r = std::min(r, w - 1);
    if (r <= 0) {
        BlurRGB48::copy(source, target, w, h);
        return MP_SUCCESS;
    }
    const int bands = MP_MT_BandCount(MP_UI_GetThreadCount());
    if (!vertical)
        return BlurRGB48::horizontal(source, target, w, h, r, r, bands) ? MP_SUCCESS : MP_ABORTED;
    // Running sums for the vertical pass are allocated per call; a failed allocation returns
    // MP_OUTOFMEMORY.
    Buffer<uint32_t> sums(w, 1, 3);
    if (!sums.data)
        return MP_OUTOFMEMORY;
    return BlurRGB48::vertical(source, target, sums.data, w, h, r, r, bands) ? MP_SUCCESS : MP_ABORTED;
}
} // namespace

// The two unnamed int arguments are not read; radius and pass count come from p[0][0] and p[1][0].
int MP_BlurShortParams(int w, int h, const int16_t* source, int16_t* target, int, int, const MP_Params* params)
{
    return shortParamsForm<BlurS16>(w, h, source, target, params);
}

int MP_BlurShortSeamless(int w, int h, const int16_t* source, int16_t* target, int, int, const MP_Params* params)
{
    return shortParamsForm<BlurS16Wrap>(w, h, source, target, params);
}

int MP_BlurUnsignedShortSeamless(int w, int h, const uint16_t* source, uint16_t* target, int, int,
                                 const MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    const int s = std::max(0, truncParam(params->p[0][0]));
    const int n = truncParam(params->p[1][0]);
    // A negative size counts as 0; s = 10, n = 3 gives per = 3 and radii 3, 3, 3, 1.
    const int per = n >= 1 ? (s + 1) / n : 0;
    return blurForm<BlurU16Wrap>(n, w, h, source, target, SpreadPlan{s, per}, Threads::Calling);
}

int MP_MT_BlurShortBuffer(int s, int n, int w, int h, const int16_t* source, int16_t* target, int, int)
{
    return blurForm<BlurS16>(n, w, h, source, target, EvenPlan{n >= 1 ? s / n : 0}, Threads::Banded);
}

int MP_MT_BlurShortBufferTmp(int s, int n, int w, int h, const int16_t* source, int16_t* target, int, int,
                             int16_t* tmp)
{
    return blurForm<BlurS16>(n, w, h, source, target, EvenPlan{n >= 1 ? s / n : 0}, Threads::Banded, false, tmp);
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int s, int n, int w, int h, const uint16_t* source, uint16_t* target,
                                            int, int)
{
    s = std::max(0, s);
    // Rounds per up, in 64 bits: s = 10, n = 3 gives per = 4 and radii 4, 4, 2.
    const int per = n >= 1 ? int((int64_t(s) + n - 1) / n) : 0;
    return blurForm<BlurU16>(n, w, h, source, target, SpreadPlan{s, per}, Threads::Banded);
}

int MP_MT_BlurUnsignedShortBufferKernelSizeTmp(int s, int n, int w, int h, const uint16_t* source,
                                               uint16_t* target, int, int, uint16_t* tmp)
{
    // This form uses an even plan instead: s = 10, n = 3 gives radius 3 for each pass.
    return blurForm<BlurU16>(n, w, h, source, target, EvenPlan{n >= 1 ? s / n : 0}, Threads::Banded, false, tmp);
}

int MP_MT_BlurRGB48Buffer(int s, int n, int w, int h, const uint16_t* source, uint16_t* target, int, int)
{
    return rgb48Form(s, n, w, h, source, target, true, nullptr);
}

int MP_MT_BlurRGB48BufferTmp(int s, int n, int w, int h, const uint16_t* source, uint16_t* target, int, int,
                             uint16_t* tmp)
{
    return rgb48Form(s, n, w, h, source, target, false, tmp);
}

int MP_MT_BlurRGB48Horizontal(int r, int w, int h, const uint16_t* source, uint16_t* target)
{
    return rgb48SinglePass(r, w, h, source, target, false);
}

int MP_MT_BlurRGB48Vertical(int r, int w, int h, const uint16_t* source, uint16_t* target)
{
    return rgb48SinglePass(r, w, h, source, target, true);
}

int MP_MT_BlurRGB48BufferGlow(int s, int n, int w, int h, const uint16_t* source, uint16_t* target, int, int)
{
    return blurForm<BlurGlow>(n, w, h, source, target, EvenPlan{n >= 1 ? s / n : 0}, Threads::Banded);
}

int MP_BlurFloatPlaneSmoke(int s, int n, int w, int h, const float* source, float* target, int, int)
{
    // Runs in the calling thread, with no bands.
    return blurForm<BlurSmoke>(n, w, h, source, target, EvenPlan{n >= 1 ? s / n : 0}, Threads::Calling);
}

int MP_MT_BlurFloatRGBBuffer(int s, int n, int w, int h, const float* source, float* target, int, int)
{
    return blurForm<BlurFloatRGB>(n, w, h, source, target, EvenPlan{n >= 1 ? s / n : 0}, Threads::Banded);
}
