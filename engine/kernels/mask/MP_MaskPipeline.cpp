// The tone, colour and detail masks: one pipeline (mask plane, value pass,
// normalise, smooth, normalise, invert, intersect, normalise the accumulated
// mask, overlay) whose members differ in the measure of their value pass and
// in which sliders they read.
#include "MP_MaskDriverSupport.h"
#include "MP_MaskHelpers.h"
#include "MP_MaskKernels.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_ColorMap.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>
#include <cstdlib>

namespace {
using mp_mask::slider;

// The measure picks the branch of memberValue at compile time, one instantiation of valueBand per
// measure.
enum class Measure { Luminance, Highlights, Midtones, Shadows, Saturation, Color, ChannelR, ChannelG, ChannelB,
                     MinMax, Gradation };
// What fills the working mask before it is normalised.
enum class WorkStage { Values, Detail, NonDetail, Blocks };

// A member of the pipeline: its measure and the slots of its sliders (-1: not read).
struct Member
{
    Measure measure;
    WorkStage stage;
    // Slider slots for the strength, radius, amount, invert and show values.
    int strength, radius, amount, invert, show;
};

struct ValueJob
{
    const uint16_t* source;
    const uint16_t* plane;
    uint16_t* work;
    int w;
    // eps and power shape powerValue. amount is the signed luminance amount passed to
    // MP_MaskLuminanceTerm.
    float eps, power, amount;
    float lo, hi;     // MinMax bounds
    float pick[3];    // the picked colour
};

// trunc((x (1 - eps) + eps)^P x 65535)
inline int powerValue(const ValueJob& j, float x) { return mp_mask::toMask16(std::pow(x * (1.0f - j.eps) + j.eps, j.power) * 65535.0f); }

template <Measure M>
inline int memberValue(const ValueJob& j, const uint16_t* px, int e)
{
    // e is the plane value, so v is the plane brightness on a 0..1 scale. For example, Highlights
    // maps v = 0.75 to 0.5, and Midtones maps 0.5 to 1 and 0 or 1 to 0.
    const float v = float(e) * MP_INV65535;
    if constexpr (M == Measure::Luminance)
        return powerValue(j, v);
    else if constexpr (M == Measure::Highlights)
        return powerValue(j, std::max(0.0f, 2.0f * v - 1.0f));
    else if constexpr (M == Measure::Midtones)
        return powerValue(j, 1.0f - 2.0f * std::fabs(0.5f - v));
    else if constexpr (M == Measure::Shadows)
        return powerValue(j, std::max(0.0f, 1.0f - 2.0f * v));
    else if constexpr (M == Measure::Saturation) {
        const float r = float(px[0]) * MP_INV65535, g = float(px[1]) * MP_INV65535, b = float(px[2]) * MP_INV65535;
        const float hi = std::max(r, std::max(g, b));
        float d = hi - std::min(r, std::min(g, b));
        // A grey pixel gets a small non-zero saturation when it is not black. Black (hi = 0) gives
        // 0.
        if (d <= 0.0f)
            d = 0.001f;
        return powerValue(j, hi == 0.0f ? 0.0f : std::clamp(d / hi, 0.0f, 1.0f));
    } else if constexpr (M == Measure::Color) {
        float sum = 0.0f;
        for (int c = 0; c < 3; ++c) {
            const float d = 1.0f - std::fabs(j.pick[c] - float(px[c]) * MP_INV65535);
            sum += d * d;
        }
        // Closeness to the picked colour per channel is squared, averaged and raised to the 4th
        // power. An exact match gives 1. A difference of 0.5 on all three channels gives 0.25^4 ≈
        // 0.0039.
        const float q = sum / 3.0f;
        const float q2 = q * q;
        return powerValue(j, q2 * q2);
    } else if constexpr (M == Measure::ChannelR || M == Measure::ChannelG || M == Measure::ChannelB) {
        constexpr int c = M == Measure::ChannelR ? 0 : (M == Measure::ChannelG ? 1 : 2);
        // The +1 keeps black from dividing by zero. A neutral grey has share 1/3, so the value is
        // about 0.111.
        const float share = float(px[c]) / float(int(px[0]) + int(px[1]) + int(px[2]) + 1);
        return powerValue(j, share * share);
    } else if constexpr (M == Measure::MinMax)
        return j.lo <= v && v <= j.hi ? 65535 : 0;
    else
        return mp_mask::toMask16(MP_SharedLUT[e] * 65535.0f);
}

template <Measure M>
void valueBand(TaskFuncParams t)
{
    const auto& j = *static_cast<const ValueJob*>(t.context);
    const size_t w = size_t(j.w);
    for (int y = t.ystart; y < t.yend; ++y) {
        const size_t row = size_t(y) * w;
        const uint16_t* plane = j.plane + row;
        const uint16_t* px = j.source + row * 3;
        uint16_t* out = j.work + row;
        for (size_t x = 0; x < w; ++x, px += 3)
            out[x] = uint16_t(MP_MaskLuminanceTerm(memberValue<M>(j, px, plane[x]), plane[x], j.amount, 1.0f));
    }
}

MP_TaskFunc valueWorker(Measure m)
{
    switch (m) {
    case Measure::Luminance: return valueBand<Measure::Luminance>;
    case Measure::Highlights: return valueBand<Measure::Highlights>;
    case Measure::Midtones: return valueBand<Measure::Midtones>;
    case Measure::Shadows: return valueBand<Measure::Shadows>;
    case Measure::Saturation: return valueBand<Measure::Saturation>;
    case Measure::Color: return valueBand<Measure::Color>;
    case Measure::ChannelR: return valueBand<Measure::ChannelR>;
    case Measure::ChannelG: return valueBand<Measure::ChannelG>;
    case Measure::ChannelB: return valueBand<Measure::ChannelB>;
    case Measure::MinMax: return valueBand<Measure::MinMax>;
    // Gradation leaves the switch and falls through to the return below.
    case Measure::Gradation: break;
    }
    return valueBand<Measure::Gradation>;
}

// The exponent of the power value: 1 at s = 0.5, about 4.99 at 0 and 0.002 at 1.
float powerOf(float s)
{
    // The exponent is quadratic either side of 0.5. For example, s = 0.75 gives d = 0.49975 and an
    // exponent of about 0.75.
    if (s >= 0.5f) {
        const float d = (s - 0.5f) * 1.999f;
        return 1.0f - d * d;
    }
    const float d = (0.5f - s) * 1.999f;
    return 1.0f + 4.0f * (d * d);
}

int runPipeline(const Member& m, int width, int height, const uint16_t* source, uint16_t* destination, int bppIn,
                int bppOut, const MP_Params* params)
{
    mp_mask::MaskState state;
    // A mask state that cannot be had for this size counts as a null pointer, and nothing is
    // written.
    if (!params || !source || !destination || !mp_mask::stateFor(width, height, &state))
        return MP_ZEROPOINTER;
    const float s = slider(params, m.strength);
    // Members without a radius slot get 0, which makes the blur below a no-op.
    const float r = m.radius >= 0 ? mp_mask::smoothingRadius(params, slider(params, m.radius)) : 0.0f;
    const float av = slider(params, m.amount) - 0.5f;
    // The amount is signed and quadratic around slider 0.5. Slider 0.75 gives 0.25, slider 1 gives
    // 1, and slider 0 gives -1.
    const float amount = MP_signf(av) * ((std::fabs(av) * 2.0f) * (std::fabs(av) * 2.0f));
    const int invert = mp_mask::invertFlag(slider(params, m.invert));
    const int show = mp_mask::showStrength(slider(params, m.show));

    size_t planeBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes))
        return MP_OUTOFMEMORY;
    uint16_t* colorMap = nullptr;
    // If the colour map's size is rejected or its allocation fails, colorMap stays null and the
    // plane falls back to luminance weights.
    if (MP_UI_GetOptionBits() > 0) {
        size_t mapBytes = 0;
        if (MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &mapBytes))
            colorMap = static_cast<uint16_t*>(std::malloc(mapBytes));
    }
    // The plane buffer is reused later as the work plane of the blur, once the mask has been
    // computed.
    auto* plane = static_cast<uint16_t*>(std::malloc(planeBytes));
    if (!plane) {
        std::free(colorMap);
        return MP_OUTOFMEMORY;
    }
    // Without a colour map the plane is built from the luminance weights.
    if (colorMap && MP_UI_GetOptionBits() > 0)
        MP_TMcalcColmap(0.25f, source, colorMap, width, height, bppIn, bppOut);
    MP_MT_CalcMaskPlane(source, colorMap, plane, width, height, params);

    const int bands = MP_MT_BandCount(MP_UI_GetThreadCount());
    switch (m.stage) {
    case WorkStage::Detail:
        MP_MT_CalcDetailMask(s, amount, 1.0f, 1, bands, width, height, plane, state.work, params);
        break;
    case WorkStage::NonDetail:
        // NonDetail is the detail mask computed at strength 1 - s; its invert flag is also flipped
        // below.
        MP_MT_CalcDetailMask(1.0f - s, amount, 1.0f, 1, bands, width, height, plane, state.work, params);
        break;
    case WorkStage::Blocks:
        // Blocks masks are not blurred; only normalisation follows.
        MP_MT_CalcArtifactMask(s, amount, 1.0f, bands, width, height, plane, state.work, params);
        break;
    case WorkStage::Values: {
        // The picked colour comes from slider 5 and from p[5][1] and p[5][2].
        ValueJob job{source, plane, state.work, width, ((1.0f - s) * 0.99f + 0.01f) * 1e-4f, powerOf(s), amount,
                     0.0f, 0.0f, {slider(params, 5), params->p[5][1], params->p[5][2]}};
        if (m.measure == Measure::MinMax) {
            job.lo = slider(params, 0) * 0.999f;
            job.hi = slider(params, 1) * 0.999f + 0.001f;
            // When the upper slider is below the lower one, the range collapses to a 0.001 band
            // above lo. For example, sliders 0.5 and 0.3 give lo 0.4995 and hi 0.5005.
            if (job.hi <= job.lo)
                job.hi = job.lo + 0.001f;
        }
        // The spline LUT must be built before the worker bands run, because they read it.
        if (m.measure == Measure::Gradation)
            MP_calcSplineLUTFromSlot(0, MP_LUT_SIZE, MP_SharedLUT, params->p[4]);
        TaskFuncParams task;
        task.params = params;
        task.context = &job;
        MP_MT_RunSinglePass(valueWorker(m.measure), &task, height, bands);
        break;
    }
    }

    // Normalising again after the blur stretches the smoothed mask back to the full range.
    MP_MT_NormalizeMask(state.work, width, height, params);
    if (m.stage != WorkStage::Blocks) {
        MP_BlurMaskTo(state.work, width, height, r, plane);
        MP_MT_NormalizeMask(state.work, width, height, params);
    }
    MP_MT_InvertMask(state.work, width, height, m.stage == WorkStage::NonDetail ? !invert : invert, params);
    MP_MT_IntersectMask(state.accumulated, state.work, width, height, params);
    // Normalising the accumulated mask keeps repeated intersections from narrowing the range step
    // by step.
    MP_MT_NormalizeMask(state.accumulated, width, height, params);
    if (m.stage == WorkStage::NonDetail)
        MP_MT_DarkMeanFilter3x3(1, width, height, state.accumulated);
    MP_MT_RenderMaskOverlay(destination, state.accumulated, width, height, show, params);

    std::free(plane);
    std::free(colorMap);
    // The buffers are freed on every path once the plane was allocated; an abort is reported only
    // at the end.
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

// strength, radius, amount, invert, show
constexpr Member detailMember{Measure::Luminance, WorkStage::Detail, 0, 1, 2, 3, 4};
constexpr Member nonDetailMember{Measure::Luminance, WorkStage::NonDetail, 0, 1, 2, 3, 4};
constexpr Member artifactMember{Measure::Luminance, WorkStage::Blocks, 0, -1, 2, 3, 4};
// MinMax reads sliders 0 and 1 as its bounds, so its other slots move up by two.
constexpr Member minMaxMember{Measure::MinMax, WorkStage::Values, -1, 2, 3, 4, 5};
// Gradation keeps its spline in p[4], so its sliders start at slot 0.
constexpr Member gradationMember{Measure::Gradation, WorkStage::Values, -1, 0, 1, 2, 3};
constexpr Member valueMember(Measure m) { return Member{m, WorkStage::Values, 0, 1, 2, 3, 4}; }
} // namespace

// Each driver is a thin wrapper that passes its member description to runPipeline.
#define MP_MASK_PIPELINE(name, member)                                                                          \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,        \
             int bytesPerPixelOut, const MP_Params* params)                                                    \
    {                                                                                                           \
        return runPipeline(member, width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut,       \
                           params);                                                                             \
    }

MP_MASK_PIPELINE(MP_calcPixelMaskDetail, detailMember)
MP_MASK_PIPELINE(MP_calcPixelMaskNonDetail, nonDetailMember)
MP_MASK_PIPELINE(MP_calcPixelMaskLuminance, valueMember(Measure::Luminance))
MP_MASK_PIPELINE(MP_calcPixelMaskSaturation, valueMember(Measure::Saturation))
MP_MASK_PIPELINE(MP_calcPixelMaskColor, valueMember(Measure::Color))
MP_MASK_PIPELINE(MP_calcPixelMaskHighlights, valueMember(Measure::Highlights))
MP_MASK_PIPELINE(MP_calcPixelMaskMidtones, valueMember(Measure::Midtones))
MP_MASK_PIPELINE(MP_calcPixelMaskShadows, valueMember(Measure::Shadows))
MP_MASK_PIPELINE(MP_calcPixelMaskChannelR, valueMember(Measure::ChannelR))
MP_MASK_PIPELINE(MP_calcPixelMaskChannelG, valueMember(Measure::ChannelG))
MP_MASK_PIPELINE(MP_calcPixelMaskChannelB, valueMember(Measure::ChannelB))
MP_MASK_PIPELINE(MP_calcPixelMaskMinMax, minMaxMember)
MP_MASK_PIPELINE(MP_calcPixelMaskGradation, gradationMember)
MP_MASK_PIPELINE(MP_calcPixelMaskArtifacts, artifactMember)

int MP_calcPixelMaskRemove(int, int, const uint16_t*, uint16_t*)
{
    // Frees the mask state, ending the masked section; later operators run unmasked.
    MP_UI_FreeMaskBuffers();
    return MP_SUCCESS;
}
