/*
 * Fills MP_ZoomTable with 256 weights in 14-bit fixed point (0..16384), taken from one of six
 * curves of t = i / 255, each point-symmetric about the midpoint; any other type zeroes the table.
 */
#include "MP_ZoomTable.h"

#include "engine/core/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

int MP_ZoomTable[256];

void MP_UI_CalcZoomTable(int type)
{
    const float pi = 3.1415927f;
    for (int i = 0; i < 256; ++i) {
        const float t = float(i) / 255.0f;
        const float u = t - 0.5f;
        const float s = u > 0.0f ? 1.0f : (u < 0.0f ? -1.0f : 0.0f);
        const float a = 2.0f * std::fabs(u);
        float w;
        switch (type) {
        case 1: w = t; break;
        case 2: w = (s * std::sqrt(a) + 1.0f) * 0.5f; break;
        case 3: w = (s * std::pow(a, 0.333f) + 1.0f) * 0.5f; break;
        case 4: w = (std::sin(u * pi) + 1.0f) * 0.5f; break;
        case 5: w = (std::sin(s * std::sqrt(a) * 0.5f * pi) + 1.0f) * 0.5f; break;
        case 6: w = (std::sin(s * std::pow(a, 0.333f) * 0.5f * pi) + 1.0f) * 0.5f; break;
        default: w = 0.0f; break;
        }
        // Clamped before scaling, so for every type from 1 to 6, i = 0 gives 0 and i = 255 gives
        // 16384.
        MP_ZoomTable[i] = int(std::clamp(w, 0.0f, 1.0f) * 16384.0f);
    }
    if (MP_UI_GetVerbose())
        std::printf("MP_UI_CalcZoomTable: %d\r\n", type);
}
