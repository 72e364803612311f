#pragma once
// One selective-painter mask: a Grey16 plane (0 not selected, 65535 fully
// selected) with its size, the display form and the mask's state.
#include "CSePa_MaskState.h"

#include "toolkit/Helper_ImageBuffer.h"

#include <QSize>

#include <cstdint>

class TSePa_MaskBuffer : public Helper::CImageBuffer<unsigned short, 1>
{
public:
    using SPixel = uint16_t;

    // The number of values (width x height).
    uint32_t ValueCount() const;
    // Data, a non-zero value count within the memory, positive width and height.
    bool IsUsable() const;
    // The values, cleared first when the clear policy asks for it; null when
    // the buffer holds no memory.
    SPixel* Values() { return HandleClearPolicy(); }
    const SPixel* ConstValues() { return HandleClearPolicy(); }
    // Frees the values: size 0 x 0.
    void Empty() { Destroy(); }

    // Draw the mask image with the mask's level as alpha (else opaque).
    bool m_bTransparentDisplay = true;
    CSePa_MaskState* m_pState = nullptr;
};
