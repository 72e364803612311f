#pragma once
// What the light kernels' tests share: an area mask over the left half and
// the check that pixels the mask leaves alone keep the source verbatim.
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"

#include "engine/steps/MP_AreaMasks.h"

#include <algorithm>

namespace lightkit {

inline MaskSetValues leftHalfMask()
{
    MaskSetValues m;
    m.width = 0.5f;
    m.height = 1.0f;
    m.sharpness = 0.6f;
    m.centerX = 0.0f;
    return m;
}

// Where the area masks of `slot` have opacity 0 the output holds the source
// samples; elsewhere some pixels changed.
inline void expectMaskedOutVerbatim(const kit::Image& src, const kit::Image& out, int w, int h, const MP_Params& p,
                                    int slot)
{
    ASSERT_EQ(MP_prepareGeometry(w, h, slot, &p), MP_SUCCESS);
    int untouched = 0, changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = kit::at(src, w, x, y);
            const bool same = std::equal(s, s + 3, kit::at(out, w, x, y));
            if (MP_calcGeometryMethodOpacity(x, y, w, h, slot, &p) <= 0.0f) {
                ASSERT_TRUE(same) << x << "," << y;
                ++untouched;
            } else {
                changed += !same;
            }
        }
    EXPECT_GT(untouched, 0);
    EXPECT_GT(changed, 0);
}

} // namespace lightkit
