#pragma once
// The owner of every selective-painter mask.
#include "SePa_MaskTypes.h"

class CSePa_MaskContainer
{
public:
    // Masks of a type: 15, 8, 16, 1, 8, 8 for types 0..5, else 0.
    static int sMaskCount(int type) { return SePa_MaskSlotCount(type); }
};
