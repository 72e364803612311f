// The spline picker's compiled-in curve presets: per kind (0 gradation, 1
// effect) eleven curves of six points, stored as the nearest floats of their
// decimals. A preset is applied as 128 points, the points past the sixth
// being (0, 0).
#include "HDRPositionPicker.h"

namespace {
struct SPresetPoint
{
    float x;
    float y;
};

using PresetCurve = SPresetPoint[HDRPositionPicker::SplinePoints];

const PresetCurve kGradationPresets[HDRPositionPicker::PresetCount] = {
    {{0.0f, 0.0f}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1.0f, 1.0f}},     // linear
    {{0.0f, 0.0f}, {0.2f, 0.27f}, {0.4f, 0.52f}, {0.6f, 0.74f}, {0.8f, 0.9f}, {1.0f, 1.0f}},  // over exposed
    {{0.0f, 0.0f}, {0.2f, 0.08f}, {0.4f, 0.2f}, {0.6f, 0.39f}, {0.8f, 0.7f}, {1.0f, 1.0f}},   // under exposed
    {{0.0f, 0.0f}, {0.2f, 0.26f}, {0.4f, 0.45f}, {0.6f, 0.55f}, {0.8f, 0.75f}, {1.0f, 1.0f}}, // compress
    {{0.0f, 0.0f}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1.0f, 1.0f}},   // expand
    {{0.0f, 0.0f}, {0.2f, 0.4f}, {0.4f, 0.49f}, {0.6f, 0.51f}, {0.8f, 0.6f}, {1.0f, 1.0f}},   // compress intense
    {{0.0f, 0.2f}, {0.2f, 0.0f}, {0.4f, 0.3f}, {0.6f, 0.7f}, {0.8f, 1.0f}, {1.0f, 0.8f}},     // overexpand
    {{0.0f, 0.0f}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.65f}, {0.8f, 0.88f}, {1.0f, 1.0f}},   // bright light
    {{0.0f, 0.0f}, {0.2f, 0.12f}, {0.4f, 0.35f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1.0f, 1.0f}},   // deep shadow
    {{0.0f, 0.0f}, {0.2f, 0.16f}, {0.27f, 0.33f}, {0.73f, 0.67f}, {0.8f, 0.84f}, {1.0f, 1.0f}}, // artwork
    {{0.0f, 1.0f}, {0.2f, 0.8f}, {0.4f, 0.6f}, {0.6f, 0.4f}, {0.8f, 0.2f}, {1.0f, 0.0f}},     // inverted
};

const PresetCurve kEffectPresets[HDRPositionPicker::PresetCount] = {
    {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}},      // flat
    {{0.0f, 0.0f}, {0.2f, 0.02f}, {0.4f, 0.04f}, {0.6f, 0.2f}, {0.8f, 0.8f}, {1.0f, 1.0f}},    // lights
    {{0.0f, 0.0f}, {0.2f, 0.15f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.8f, 0.15f}, {1.0f, 0.0f}},  // midtones
    {{0.0f, 1.0f}, {0.2f, 0.8f}, {0.4f, 0.2f}, {0.6f, 0.04f}, {0.8f, 0.02f}, {1.0f, 0.0f}},    // shadows
    {{0.0f, 1.0f}, {0.15f, 0.8f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.85f, 0.8f}, {1.0f, 1.0f}},    // extremes
    {{0.0f, 0.0f}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1.0f, 1.0f}},    // constant low
    {{0.0f, 1.0f}, {0.2f, 0.9f}, {0.4f, 0.65f}, {0.6f, 0.35f}, {0.8f, 0.1f}, {1.0f, 0.0f}},    // cut extremes
    {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 0.8f}, {1.0f, 0.0f}},      // protect light
    {{0.0f, 0.0f}, {0.2f, 0.8f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}},      // protect shadow
    {{0.0f, 0.0f}, {0.2f, 0.8f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 0.8f}, {1.0f, 0.0f}},      // protect light&shadow
    {{0.0f, 0.5f}, {0.2f, 0.9f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 0.9f}, {1.0f, 0.5f}},      // centered
};

// Null outside kinds 0, 1, presets 1..11 and the six stored points.
const SPresetPoint* PresetPoint(int kind, int index, int point)
{
    if (index < 1 || index > HDRPositionPicker::PresetCount || point < 0 || point >= HDRPositionPicker::SplinePoints)
        return nullptr;
    if (kind == 0)
        return &kGradationPresets[index - 1][point];
    if (kind == 1)
        return &kEffectPresets[index - 1][point];
    return nullptr;
}
} // namespace

float HDRPositionPicker::presetX(int kind, int index, int point)
{
    const SPresetPoint* p = PresetPoint(kind, index, point);
    return p ? p->x : 0.0f;
}

float HDRPositionPicker::presetY(int kind, int index, int point)
{
    const SPresetPoint* p = PresetPoint(kind, index, point);
    return p ? p->y : 0.0f;
}
