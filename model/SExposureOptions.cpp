#include "SExposureOptions.h"

#include "MP_Maths.h"

void SExposureOptions::applyLuminanceWeights() const
{
    MP_UI_SetLuminanceWeights(fLumWeights[0], fLumWeights[1], fLumWeights[2]);
}
