/*
 * Builds each mask's paint settings from one table row chosen by the mask's type, and turns stored
 * fractions into real brush values. sForIndex copies a row's ranges and defaults and then sets the
 * current values to them. GetBrush maps every fraction onto its range and the size onto the pixel
 * range.
 */
#include "CSePa_PaintParam.h"

#include "SePa_MaskTypes.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {
// Ranges and defaults per mask type; the last row is the fallback's. The
// brush reaches from 1 to 1000 image pixels; opacity, edge detection,
// softness and tolerance use their whole range 0..1.
struct SSePaPaintRow
{
    int minSize;
    int maxSize;
    bool brushMode;
    bool pickMode;
    float size;
    float opacity;
    float edge;
    float softness;
    float tolerance;
};
constexpr SSePaPaintRow SePaPaintTable[SePa_MASKTYPES + 1] = {
    {1, 1000, true, false, 0.1f, 1.0f, 0.5f, 0.5f, 0.25f}, // standard effects
    {1, 1000, true, false, 0.1f, 1.0f, 0.5f, 0.5f, 0.25f}, // composite images
    {1, 1000, true, false, 0.1f, 1.0f, 0.5f, 0.5f, 0.25f}, // textures
    {1, 1000, true, false, 0.1f, 1.0f, 0.5f, 0.5f, 0.25f}, // relief
    {1, 1000, true, false, 0.1f, 1.0f, 0.5f, 0.5f, 0.25f}, // colour filters
    {1, 1000, true, false, 0.1f, 1.0f, 0.5f, 0.5f, 0.25f}, // colourings
    {2, 2, true, false, 0.1f, 1.0f, 0.5f, 0.5f, 0.25f},    // fallback
};

int sePaPaintTypeOfIndex(int index)
{
    // Finds the type whose index run first..first+slotCount-1 holds the index. An index outside
    // every run, such as a negative one, gets the fallback row.
    for (int t = 0; t < SePa_MASKTYPES; ++t) {
        const int first = SePa_MaskTypes[t].firstSubTypeId;
        if (index >= first && index < first + SePa_MaskTypes[t].slotCount)
            return t;
    }
    return SePa_MASKTYPES;
}

float sePaClampUnit(float v)
{
    // NaN becomes 0, since std::clamp would pass it through unchanged.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

float sePaRangeValue(const CSePa_PaintParam::SRange& range, float fraction)
{
    const float lo = std::min(range.lower, range.upper);
    const float hi = std::max(range.lower, range.upper);
    // Reversed ranges work too, because the result is clamped between the smaller and the larger
    // bound. Example: range 0.2..0.8 with fraction 0.5 gives 0.5, and range 0.8..0.2 gives 0.5 as
    // well.
    return std::clamp(range.lower + (range.upper - range.lower) * sePaClampUnit(fraction), lo, hi);
}
} // namespace

CSePa_PaintParam CSePa_PaintParam::sForIndex(int index)
{
    const SSePaPaintRow& row = SePaPaintTable[sePaPaintTypeOfIndex(index)];
    CSePa_PaintParam p;
    p.m_iMinSize = row.minSize;
    p.m_iMaxSize = row.maxSize;
    p.m_bDefaultBrushMode = row.brushMode;
    p.m_bDefaultPickMode = row.pickMode;
    p.m_fDefaultSize = row.size;
    p.m_fDefaultOpacity = row.opacity;
    p.m_fDefaultEdge = row.edge;
    p.m_fDefaultSoftness = row.softness;
    p.m_fDefaultTolerance = row.tolerance;
    // The current values start equal to the defaults just copied, so a fresh parameter and one
    // after SetDefaults look the same.
    p.SetDefaults();
    return p;
}

void CSePa_PaintParam::SetDefaults()
{
    m_bBrushMode = m_bDefaultBrushMode;
    m_bPickMode = m_bDefaultPickMode;
    m_fSize = m_fDefaultSize;
    m_fOpacity = m_fDefaultOpacity;
    m_fEdge = m_fDefaultEdge;
    m_fSoftness = m_fDefaultSoftness;
    m_fTolerance = m_fDefaultTolerance;
}

SSePa_Brush CSePa_PaintParam::GetBrush() const
{
    SSePa_Brush b;
    b.pickKind = m_bPickMode ? 2 : 1;
    b.brushType = m_bBrushMode ? 1 : 2;
    // Example: sizes 1..1000 and size 0.1 give 1 + 999 * 0.1 = 100.9, rounded to 101 pixels and a
    // relative size of 101 / 1414, about 0.071.
    const float pixels = float(m_iMinSize) + float(m_iMaxSize - m_iMinSize) * sePaClampUnit(m_fSize);
    // std::lround takes halves away from zero.
    b.sizePixels = int(std::clamp(std::lround(pixels), long(std::min(m_iMinSize, m_iMaxSize)),
                                  long(std::max(m_iMinSize, m_iMaxSize))));
    b.relativeSize = std::clamp(float(b.sizePixels) / 1414.0f, 0.0f, 1.0f);
    b.opacity = sePaRangeValue(m_Opacity, m_fOpacity);
    b.edge = sePaRangeValue(m_Edge, m_fEdge);
    b.softness = sePaRangeValue(m_Softness, m_fSoftness);
    b.tolerance = sePaRangeValue(m_Tolerance, m_fTolerance);
    return b;
}

void CSePa_PaintParam::SetBrushSizeRel(float size)
{
    std::cout << "CSePa_PaintParam::SetBrushSizeRel() -> " << size << std::endl;
    // Clamped to 0..1 with NaN turned into 0, matching how GetBrush reads every stored fraction.
    m_fSize = sePaClampUnit(size);
}
