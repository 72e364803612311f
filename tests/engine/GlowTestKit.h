#pragma once
// What the glow kernels' tests share: the record as the kernel runner
// completes it, an area mask over the left half, and the failure checks
// (every allocation in turn, then the abort flag).
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "LightTestKit.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightGlow.h"

#include <algorithm>
#include <string>

namespace glowkit {

using lightkit::leftHalfMask;

// Full size unless psf says otherwise, the engine's unit multiplier 0.5 and
// the footprint of radius trunc(25 x psf) x 0.5.
inline void completeRecord(MP_Params& p, float psf = 1.0f)
{
    p.previewscalingfactor = psf;
    p.unit_kernel_multiplier = 0.5f;
    p.kernel_exponent = 4.0f;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    MP_calcKernelWidths(std::max(1, int(float(int(psf * 25.0f)) * 0.5f)), &p);
}


// With separate buffers the source stays; each allocation in turn fails
// with -1 and the destination untouched (at least minFailures of them); the
// abort flag gives MP_ABORTED, destination untouched.
inline void checkFailures(const char* name, const kit::Image& src, int w, int h, const MP_Params& p,
                          int minFailures)
{
    SCOPED_TRACE(name);
    const kit::Image untouched(src.size(), 0x5a5a);
    kit::Image copy = src;
    int r = 0;
    const kit::Image good = kit::run(name, copy, w, h, p, false, &r);
    ASSERT_EQ(r, MP_SUCCESS);
    EXPECT_EQ(copy, src);
    EXPECT_NE(good, src);
    int failures = 0;
    for (int n = 1; n < 20; ++n) {
        mp_light::glowAllocationFault() = n;
        const kit::Image out = kit::run(name, src, w, h, p, false, &r);
        const bool reached = mp_light::glowAllocationFault() == 0;
        mp_light::glowAllocationFault() = 0;
        if (!reached) {
            EXPECT_EQ(r, MP_SUCCESS);
            EXPECT_EQ(out, good);
            break;
        }
        ++failures;
        EXPECT_EQ(r, MP_OUTOFMEMORY) << n;
        EXPECT_EQ(out, untouched) << n;
    }
    EXPECT_GE(failures, minFailures);
    MP_UI_SetAbort(1);
    const kit::Image aborted = kit::run(name, src, w, h, p, false, &r);
    MP_UI_SetAbort(0);
    EXPECT_EQ(r, MP_ABORTED);
    EXPECT_EQ(aborted, untouched);
}

} // namespace glowkit
