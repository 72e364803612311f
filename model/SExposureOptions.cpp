/*
 * Pushes the three luminance weights to the engine only when none of them is negative.
 */
#include "SExposureOptions.h"

#include "engine/core/MP_Maths.h"

void SExposureOptions::applyLuminanceWeights() const
{
    if (fLumWeights[0] >= 0.0f && fLumWeights[1] >= 0.0f && fLumWeights[2] >= 0.0f)
        MP_UI_SetLuminanceWeights(fLumWeights[0], fLumWeights[1], fLumWeights[2]);
}
