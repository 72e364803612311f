#pragma once
// Records and the engine fixture for the denoise and sharpen tests.
#include "DenoiseReference.h"
#include "EngineFixture.h"
#include "KernelRunKit.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_Maths.h"
#include "engine/kernels/denoise/MP_DenoiseSharpen.h"

#include <cstring>

namespace dn {

constexpr const char* kAverage = "MP_calcPixelDeNoiseAverage";
constexpr const char* kSubAverage = "MP_calcPixelSubDeNoiseAverage";
constexpr const char* kSharpen = "MP_calcPixelSharpen";
constexpr const char* kSubSharpen = "MP_calcPixelSubSharpen";

inline MP_Params baseRecord()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    return p;
}

// Six points at x = 0, 0.2, ..., 1 with the given values.
inline void spline(MP_Params& p, int slot, std::initializer_list<float> ys)
{
    int k = 0;
    for (float y : ys) {
        p.p[slot][2 * k] = 0.2f * float(k);
        p.p[slot][2 * k + 1] = y;
        ++k;
    }
}
inline void flatSpline(MP_Params& p, int slot, float y) { spline(p, slot, {y, y, y, y, y, y}); }
// A curve that varies with luminance, for the references.
inline void wavySpline(MP_Params& p, int slot) { spline(p, slot, {0.2f, 0.9f, 0.5f, 1.0f, 0.7f, 0.4f}); }

// "Entrauschen" and "Schärfen": slider, spline "Maskierung", layer, masks in slot 3.
inline MP_Params operatorRecord(float slider, float curve = 1.0f, float mode = 0.0f, float opacity = 100.0f)
{
    MP_Params p = baseRecord();
    p.p[0][0] = slider;
    flatSpline(p, 1, curve);
    p.p[2][0] = mode;
    p.p[2][1] = opacity;
    return p;
}

// The sub-steps: p[0][0] amount or strength, p[1][0] pull or window weight, masks in slot 2.
inline MP_Params subRecord(float p0, float p1)
{
    MP_Params p = baseRecord();
    p.p[0][0] = p0;
    p.p[1][0] = p1;
    return p;
}

// A hard-edged area mask over the left half of the image in `slot`.
inline void leftHalfMask(MP_Params& p, int slot) { setMaskSet(p, slot, 0, 1, 0.48f, 4.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.5f); }

// The reference of a kernel by name.
inline kit::Image reference(const std::string& name, const kit::Image& src, int w, int h, const MP_Params& p,
                            bool panorama, bool masks)
{
    if (name == kAverage)
        return ref::deNoiseAverage(src, w, h, p, panorama, masks);
    if (name == kSubAverage)
        return ref::subDeNoiseAverage(src, w, h, p, panorama, masks);
    if (name == kSharpen)
        return ref::sharpen(src, w, h, p, panorama, masks);
    return ref::subSharpen(src, w, h, p, panorama, masks);
}

} // namespace dn
