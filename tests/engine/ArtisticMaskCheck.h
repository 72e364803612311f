#pragma once
// What the artistic kernel tests check of area masks: a small sharp mask set,
// and that every pixel whose prepared mask opacity is 0 keeps its source words.

#include "KernelRecordBuilder.h"
#include "PixelTestSupport.h"

#include "engine/steps/MP_AreaMasks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace art_masks {

inline MaskSetValues smallMask()
{
    MaskSetValues m;
    m.width = 0.3f;
    m.height = 0.4f;
    m.sharpness = 1.0f;
    return m;
}

struct MaskedCount
{
    int kept = 0;    // pixels of mask opacity 0
    int changed = 0; // other pixels that differ from the source
};

// Reads the opacities of the last prepared masks: call it right after the kernel.
inline MaskedCount expectSourceWhereMasked(const Image& src, const Image& out, int w, int h)
{
    MaskedCount n;
    for (int y = 0; y < h; ++y) {
        const MP_GeometryRow row = MP_geometryRow(y);
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + x) * 3;
            const bool same = std::equal(src.begin() + i, src.begin() + i + 3, out.begin() + i);
            if (MP_geometryOpacity(x, row) <= 0.0f) {
                ++n.kept;
                EXPECT_TRUE(same) << x << "," << y;
            } else {
                n.changed += !same;
            }
        }
    }
    return n;
}

} // namespace art_masks
