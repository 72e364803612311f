/*
 * Implements the value logic of the crop record: the preset table of aspect pairs, the limits on
 * aspect parts, the repair of stored crop fractions and the reset to start values. SetPreset and
 * Reset both go through Set, so its limits apply to every pair they store.
 */
#include "SCropData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {
// Width : height of the presets from 2 on; 0 is free and 1 the image's own.
constexpr std::array<std::pair<float, float>, SCropAspect::kPresetCount - 2> kCropAspectPairs = {{
    {1, 1},         {10, 7},        {7, 10},        {13, 9},       {9, 13},       {13, 10},     {10, 13},
    {15, 10},       {10, 15},       {18, 13},       {13, 18},      {19, 13},      {13, 19},     {24, 18},
    {18, 24},       {30, 20},       {20, 30},       {4, 3},        {3, 4},        {6, 6},       {7, 6},
    {6, 7},         {9, 6},         {6, 9},         {17, 13},      {13, 17},      {28, 28},     {24, 24},
    {11, 8},        {8, 11},        {2, 1},         {1, 2},        {3, 2},        {2, 3},       {4, 3},
    {3, 4},         {29.7f, 21},    {21, 29.7f},    {35.3f, 25},   {25, 35.3f},   {32.4f, 22.9f}, {22.9f, 32.4f},
    {27.2f, 19.2f}, {19.2f, 27.2f}, {16.18f, 10},   {10, 16.18f},  {14.8f, 10},   {10, 14.8f},  {23.5f, 12.5f},
    {12.5f, 23.5f}, {15.24f, 10.16f}, {10.16f, 15.24f}, {17.78f, 12.7f}, {12.7f, 17.78f}, {3, 2}, {2, 3},
    {4, 3},         {3, 4},         {5, 3},         {3, 5},        {5, 4},        {4, 5},       {16, 9},
    {9, 16},        {16, 10},       {10, 16},       {17, 10},      {10, 17},      {25, 16},     {16, 25},
}};
} // namespace

void SCropAspect::Set(float width, float height, int32_t preset)
{
    // Any part under 1, the -1 marker included, becomes 1, and anything above 999.99 is cut down
    // to 999.99.
    fWidth = std::min(std::max(width, 1.0f), 999.99f);
    fHeight = std::min(std::max(height, 1.0f), 999.99f);
    iPreset = preset;
}

void SCropAspect::SetPreset(int32_t preset)
{
    fWidth = -1.0f;
    fHeight = -1.0f;
    // Preset 0 becomes the neutral pair 1:1 and preset 1 copies the image pair. Preset n from 2 on
    // reads table entry n - 2, so 2 gives 1:1 and 71 gives 16:25.
    if (preset == 0)
        Set(1.0f, 1.0f, preset);
    else if (preset == 1)
        Set(fImageWidth, fImageHeight, preset);
    else if (preset > 1 && preset < kPresetCount)
        Set(kCropAspectPairs[size_t(preset - 2)].first, kCropAspectPairs[size_t(preset - 2)].second, preset);
}

SBoundedRectF SanitizedCropFractions(const SBoundedRectF& fractions)
{
    SBoundedRectF result;
    result.Set(0.0f, 0.0f, 1.0f, 1.0f);
    float l = fractions.left, t = fractions.top, r = fractions.right, b = fractions.bottom;
    // A NaN anywhere returns the full-image result set above; infinities are not caught here but
    // clamp to 0 or 1 below.
    if (std::isnan(l) || std::isnan(t) || std::isnan(r) || std::isnan(b))
        return result;
    l = std::clamp(l, 0.0f, 1.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    r = std::clamp(r, 0.0f, 1.0f);
    b = std::clamp(b, 0.0f, 1.0f);
    // Example: (0.8, -0.2, 0.3, 1.4) clamps to (0.8, 0, 0.3, 1) and swaps to (0.3, 0, 0.8, 1). A
    // zero width or height is still allowed.
    if (r < l)
        std::swap(l, r);
    if (b < t)
        std::swap(t, b);
    result.Set(l, t, r, b);
    return result;
}

void SCropData::Reset()
{
    bUsed = false;
    rectCrop = SBoundedRectF();
    rectCrop.Set(0.0f, 0.0f, 1.0f, 1.0f);
    // An aspect and guide ratio of -1 mean a free crop and no ratio lines or spiral, since the
    // guide functions need a positive ratio.
    fAspect = -1.0f;
    fGuideRatio = -1.0f;
    bShowCenter = false;
    bSymmetric = false;
    bSpiralFlipX = false;
    bSpiralFlipY = false;
    iGuideType = 0;
    aspect.fWidth = -1.0f;
    aspect.fHeight = -1.0f;
    // Set lifts the -1 parts to 1, so after Reset the aspect pair is 1:1 with preset 0.
    aspect.Set(-1.0f, -1.0f, 0);
    bTextBottom = true;
    bTextBackground = false;
    iTextSize = 1;
    strText.clear();
    strFont = QStringLiteral("Arial");
}
