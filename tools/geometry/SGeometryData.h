#pragma once
// One area-mask shape of an operator's geometry parameter: a soft-edged
// super-ellipse given as fractions of the image, so the same record fits the
// preview, the full-size image and every video frame.
#include "toolkit/Helper_Bounded.h"

enum EGeometryMode { eUNUSED = 0, ePOSITIVE = 1, eNEGATIVE = 2 };

// Which shapes the painter lays over the image as a mask.
enum EGeometryDisplay { eSHOW_NONE = 0, eSHOW_SINGLE = 1, eSHOW_ALL = 2 };

struct SGeometryData
{
    // The floats of one record in the parameter, mode first.
    static constexpr int FloatCount = 8;

    SGeometryData() { Clear(); }
    // Unused with every value 0.
    void Clear();
    bool IsUsed() const { return iMode != eUNUSED; }

    // Value k (1..7) in the order of the record; 0 answers the mode as a float.
    float Float(int k) const;
    // Value k (1..7) clamped into [0, 1]; a value that is not a number is 0.
    void SetFloat(int k, float value);

    int iMode = eUNUSED;
    SBoundedValue<float> halfWidth;
    SBoundedValue<float> halfHeight;
    SBoundedValue<float> sharpness;
    SBoundedValue<float> roundness;
    SBoundedValue<float> intensity;
    SBoundedValue<float> centreX;
    SBoundedValue<float> centreY;
};
