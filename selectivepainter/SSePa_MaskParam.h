#pragma once
// The composite-image and texture parameters every mask slot carries. Each
// float parameter is kept as a fraction 0..1 of its range; the range table
// below is the one declaration of ranges and defaults, read by the reset and
// by the conversion back to real values.
#include <QString>

#include <cstdint>

struct SSePa_MaskParam
{
    // The 24 float parameters in record order: 7 of the composite image,
    // then 17 of the texture.
    enum EParam : int32_t
    {
        eCOM_ZOOM,
        eCOM_SCROLL_H,
        eCOM_SCROLL_V,
        eCOM_LUMINANCE,
        eCOM_CONTRAST,
        eCOM_SATURATION,
        eCOM_ASPECT,
        eTXT_SCALE,
        eTXT_SCALE_H,
        eTXT_SCALE_V,
        eTXT_OFFSET_H,
        eTXT_OFFSET_V,
        eTXT_FADE_H,
        eTXT_FADE_V,
        eTXT_SPECULARITY,
        eTXT_LUMINANCE,
        eTXT_CONTRAST,
        eTXT_GAMMA_R,
        eTXT_GAMMA_G,
        eTXT_GAMMA_B,
        eTXT_IMAGE_STRUCTURE,
        eTXT_DISTORT_H,
        eTXT_DISTORT_V,
        eTXT_COLOR_SOURCE,
        ePARAM_COUNT
    };

    struct SRange
    {
        float min;
        float max;
        float storedDefault; // the default value as a fraction of the range
    };
    static const SRange sRanges[ePARAM_COUNT];

    // Record kinds the composite and texture pages accept.
    static constexpr int32_t eKIND_COMPOSITE = 2;
    static constexpr int32_t eKIND_TEXTURE = 3;

    SSePa_MaskParam() { Reset(); }

    // Real value of a stored fraction: min + s (max - min), clamped to the
    // range (a NaN fraction counts as 0). The painter's data preparation and
    // the controls use this one conversion.
    static float sFractionToValue(EParam param, float fraction);
    // Stored form of a real value: clamp((v - min) / (max - min), 0, 1), 0
    // for an empty range or a NaN value.
    static float sValueToFraction(EParam param, float value);
    // The stored default fraction of a parameter.
    static float sDefaultFraction(EParam param);

    float Value(EParam param) const { return sFractionToValue(param, m_fParams[param]); }

    // Every float parameter to its stored default and the further texture
    // value to 0; kind, path, flags, image size and texture id are kept.
    void SetDefaults();
    // The complete reset: path emptied, flags false, image size 0, texture id
    // -1, then the defaults.
    void Reset();
    // True when a float parameter (exact comparison, NaN differs) or the
    // further texture value differs; path, flags, size and id are ignored.
    bool operator!=(const SSePa_MaskParam& other) const;

    int32_t m_iKind = 0;
    QString m_sImagePath;
    bool m_bTiling = false;
    bool m_bAutoAspect = false;
    int32_t m_iImageWidth = 0;
    int32_t m_iImageHeight = 0;
    int32_t m_iTextureId = -1;
    // Copied bit for bit into the effect input textureQuality; no control edits it.
    uint32_t m_uTextureQuality = 0;
    float m_fParams[ePARAM_COUNT] = {};
};
