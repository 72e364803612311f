#pragma once
// The paint settings of one mask: the brush size range in pixels, the ranges
// of opacity, edge detection, softness and tolerance, the brush and pick mode
// flags, and the current and default values as fractions 0..1 of the ranges.
#include <cstdint>

// The brush a paint parameter describes, in real values.
struct SSePa_Brush
{
    int pickKind = 1;  // 2 by luminance, 1 by colour
    int brushType = 2; // 1 rays, 2 region growth
    int sizePixels = 0;
    float relativeSize = 0.0f; // size in pixels / 1414, 0..1
    float opacity = 0.0f;
    float edge = 0.0f;
    float softness = 0.0f;
    float tolerance = 0.0f;
};

class CSePa_PaintParam
{
public:
    // The settings of paint parameter index 0..56 (type order, 56 the
    // fallback) from the one table of ranges and defaults.
    static CSePa_PaintParam sForIndex(int index);

    SSePa_Brush GetBrush() const;
    void SetBrushSizeRel(float size);
    // Mode flags and values to their defaults; ranges stay.
    void SetDefaults();

    struct SRange
    {
        float lower;
        float upper;
    };

    int m_iMinSize = 2;
    int m_iMaxSize = 2;
    SRange m_Opacity{0.0f, 1.0f};
    SRange m_Edge{0.0f, 1.0f};
    SRange m_Softness{0.0f, 1.0f};
    SRange m_Tolerance{0.0f, 1.0f};
    bool m_bBrushMode = true; // rays footprint, else region growth
    bool m_bPickMode = false; // pick by luminance, else by colour
    float m_fSize = 0.0f;
    float m_fOpacity = 0.0f;
    float m_fEdge = 0.0f;
    float m_fSoftness = 0.0f;
    float m_fTolerance = 0.0f;
    bool m_bDefaultBrushMode = true;
    bool m_bDefaultPickMode = false;
    float m_fDefaultSize = 0.0f;
    float m_fDefaultOpacity = 0.0f;
    float m_fDefaultEdge = 0.0f;
    float m_fDefaultSoftness = 0.0f;
    float m_fDefaultTolerance = 0.0f;
};

// The number of paint parameters: one per mask of the six types, then the fallback.
constexpr int SePa_PAINTPARAM_COUNT = 57;
constexpr int SePa_PAINTPARAM_FALLBACK = 56;
