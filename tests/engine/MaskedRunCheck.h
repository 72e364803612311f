#pragma once
// Runs a kernel by name with a record whose area masks are set and checks
// that every pixel outside them keeps its source samples bit for bit, and
// that some pixel inside changes.
#include "BlurTestSupport.h"

#include "engine/steps/MP_AreaMasks.h"

inline ::testing::AssertionResult outsideMasksBitExact(const char* kernel, const Image16& src, int w, int h,
                                                       MP_Params p, int geometrySlot)
{
    const Image16 out = runKernel(kernel, src, w, h, p);
    if (MP_prepareGeometry(w, h, geometrySlot, &p) != MP_SUCCESS)
        return ::testing::AssertionFailure() << "the area masks cannot be prepared";
    int outside = 0, changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + size_t(x)) * 3;
            if (MP_calcGeometryMethodOpacity(x, y, w, h, geometrySlot, &p) <= 0.0f) {
                ++outside;
                for (int c = 0; c < 3; ++c)
                    if (out[i + size_t(c)] != src[i + size_t(c)])
                        return ::testing::AssertionFailure() << kernel << " changed (" << x << ", " << y << ")";
            } else {
                changed += out[i] != src[i];
            }
        }
    if (outside == 0 || changed == 0)
        return ::testing::AssertionFailure() << kernel << ": " << outside << " outside, " << changed << " changed";
    return ::testing::AssertionSuccess();
}
