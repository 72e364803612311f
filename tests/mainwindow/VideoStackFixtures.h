#pragma once
// A stack for the video tests of the main window: one entry whose effect is
// plainly visible in every frame.
#include "model/postprocessing/SPPOperator.h"

#include <initializer_list>

// A stack entry with a plainly visible effect: the negative.
inline SPPOperator VisibleOperator()
{
    auto slot = [](EParamType kind, std::initializer_list<float> values) {
        SPPParameter parameter;
        parameter.eType = kind;
        int i = 0;
        for (float v : values)
            parameter.pfValues[i++] = v;
        return parameter;
    };
    SPPOperator entry;
    entry.Kernel = QStringLiteral("MP_calcPixelNegative");
    entry.Name = QStringLiteral("Negativ");
    entry.Params = {slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return entry;
}
