#include "tools/geometry/SGeometryData.h"

#include <cmath>

void SGeometryData::Clear()
{
    iMode = eUNUSED;
    for (int k = 1; k < FloatCount; ++k)
        SetFloat(k, 0.0f);
}

float SGeometryData::Float(int k) const
{
    switch (k) {
    case 0: return float(iMode);
    case 1: return halfWidth;
    case 2: return halfHeight;
    case 3: return sharpness;
    case 4: return roundness;
    case 5: return intensity;
    case 6: return centreX;
    case 7: return centreY;
    default: return 0.0f;
    }
}

void SGeometryData::SetFloat(int k, float value)
{
    // A damaged preset or project may carry NaN: clamping lets it through,
    // and the mask and the pixel mapping must never see it.
    if (std::isnan(value))
        value = 0.0f;
    switch (k) {
    case 1: halfWidth = value; break;
    case 2: halfHeight = value; break;
    case 3: sharpness = value; break;
    case 4: roundness = value; break;
    case 5: intensity = value; break;
    case 6: centreX = value; break;
    case 7: centreY = value; break;
    default: break;
    }
}
