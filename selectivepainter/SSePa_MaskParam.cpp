#include "SSePa_MaskParam.h"

#include <algorithm>

// min, max and the stored default (the default value as a fraction of the range)
const SSePa_MaskParam::SRange SSePa_MaskParam::sRanges[ePARAM_COUNT] = {
    {0.5f, 1.5f, 0.5f}, // composite zoom
    {-1.0f, 1.0f, 0.5f}, // composite horizontal scroll
    {-1.0f, 1.0f, 0.5f}, // composite vertical scroll
    {0.1f, 1.9f, 0.5f}, // composite luminance
    {0.0f, 1.0f, 0.5f}, // composite contrast
    {0.0f, 1.0f, 0.5f}, // composite saturation
    {0.1f, 1.9f, 0.5f}, // composite aspect
    {1.0f, 20.0f, 0.0f}, // texture scale
    {-1.0f, 1.0f, 0.5f}, // texture horizontal scale
    {-1.0f, 1.0f, 0.5f}, // texture vertical scale
    {-1.0f, 1.0f, 0.5f}, // texture horizontal offset
    {-1.0f, 1.0f, 0.5f}, // texture vertical offset
    {-1.0f, 1.0f, 0.5f}, // texture horizontal fade
    {-1.0f, 1.0f, 0.5f}, // texture vertical fade
    {1.0f, 256.0f, 0.0f}, // texture specularity
    {0.0f, 2.0f, 0.5f}, // texture luminance
    {-1.0f, 1.0f, 0.5f}, // texture contrast
    {0.0f, 1.0f, 0.5f}, // texture gamma red
    {0.0f, 1.0f, 0.5f}, // texture gamma green
    {0.0f, 1.0f, 0.5f}, // texture gamma blue
    {0.0f, 2.0f, 0.2f}, // texture image structure
    {-1.0f, 1.0f, 0.5f}, // texture horizontal distortion
    {-1.0f, 1.0f, 0.5f}, // texture vertical distortion
    {0.0f, 1.0f, 0.5f}, // texture colour source
};

float SSePa_MaskParam::sFractionToValue(EParam param, float fraction)
{
    const SRange& r = sRanges[param];
    if (!(fraction == fraction))
        fraction = 0.0f;
    return std::clamp(r.min + fraction * (r.max - r.min), r.min, r.max);
}

float SSePa_MaskParam::sValueToFraction(EParam param, float value)
{
    const SRange& r = sRanges[param];
    if (!(r.max > r.min) || !(value == value))
        return 0.0f;
    return std::clamp((value - r.min) / (r.max - r.min), 0.0f, 1.0f);
}

float SSePa_MaskParam::sDefaultFraction(EParam param)
{
    return sRanges[param].storedDefault;
}

void SSePa_MaskParam::SetDefaults()
{
    for (int p = 0; p < ePARAM_COUNT; ++p)
        m_fParams[p] = sDefaultFraction(EParam(p));
    m_uTextureQuality = 0;
}

void SSePa_MaskParam::Reset()
{
    m_sImagePath.clear();
    m_bTiling = false;
    m_bAutoAspect = false;
    m_iImageWidth = 0;
    m_iImageHeight = 0;
    m_iTextureId = -1;
    SetDefaults();
}

bool SSePa_MaskParam::operator!=(const SSePa_MaskParam& other) const
{
    if (m_uTextureQuality != other.m_uTextureQuality)
        return true;
    for (int p = 0; p < ePARAM_COUNT; ++p)
        if (!(m_fParams[p] == other.m_fParams[p]))
            return true;
    return false;
}
