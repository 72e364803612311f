#pragma once
// The selective painter's job record: the three images, the brush square to
// update and the painted layers (paint effects, composite overlays, relief
// textures) that MP_UI_CalcSPEffects applies through their masks. The caller
// owns the record; the engine only reads it.

#include <cstdint>

constexpr int MP_SP_EFFECT_COUNT = 15;
constexpr int MP_SP_COMPOSITE_COUNT = 8;
constexpr int MP_SP_TEXTURE_COUNT = 16;

// The layer groups of MP_UI_CalcSPEffects.
constexpr int MP_SP_GROUP_EFFECTS = 1;
constexpr int MP_SP_GROUP_COMPOSITES = 4;
constexpr int MP_SP_GROUP_TEXTURES = 8;

// Effect numbers: the index into effectMask, effectActive and effectAmount.
enum MP_SPEffectNumber : int
{
    MP_SP_ORIGINALBLEND = 0,
    MP_SP_EXPOSE_NEG = 1,
    MP_SP_EXPOSE = 2,
    MP_SP_COLORINTENSITY = 3,
    MP_SP_COLORINTENSITY_NEG = 4,
    MP_SP_COLORSHIFT = 5,
    MP_SP_SHARPEN = 6,
    MP_SP_BLUR = 7,
    MP_SP_DETAILS = 8,
    MP_SP_DETAILS_NEG = 9,
    MP_SP_CONTRAST = 10,
    MP_SP_CONTRAST_NEG = 11,
    MP_SP_REDEYES = 12,
    MP_SP_BEAUTY = 13,
    MP_SP_EFFECTBLEND = 14,
};

struct SSePa_EffectJob
{
    int32_t brushX = -1; // brush centre in mask pixels; negative: the whole image
    int32_t brushY = -1;
    float brushRadius = 0.0f; // relative to 1414 mask pixels; half-side trunc(r x 707)
    uint32_t imageWidth = 0;
    uint32_t imageHeight = 0;
    const uint16_t* seriesImage = nullptr; // RGB48, the image before post-processing
    const uint16_t* sourceImage = nullptr; // RGB48, the post-processing result
    uint16_t* resultImage = nullptr;       // RGB48, the destination; may be sourceImage
    uint32_t maskWidth = 0;
    uint32_t maskHeight = 0;

    const uint16_t* effectMask[MP_SP_EFFECT_COUNT] = {};
    int32_t effectActive[MP_SP_EFFECT_COUNT] = {};
    float effectAmount[MP_SP_EFFECT_COUNT] = {};

    const uint16_t* compositeMask[MP_SP_COMPOSITE_COUNT] = {};
    const uint16_t* compositeImage[MP_SP_COMPOSITE_COUNT] = {}; // RGB48 at the mask size
    int32_t compositeActive[MP_SP_COMPOSITE_COUNT] = {};
    float compositeOpacity[MP_SP_COMPOSITE_COUNT] = {};
    float compositeZoom[MP_SP_COMPOSITE_COUNT] = {};
    float compositeScrollH[MP_SP_COMPOSITE_COUNT] = {};
    float compositeScrollV[MP_SP_COMPOSITE_COUNT] = {};
    int32_t compositeTiling[MP_SP_COMPOSITE_COUNT] = {};
    float compositeLuminance[MP_SP_COMPOSITE_COUNT] = {};
    float compositeContrast[MP_SP_COMPOSITE_COUNT] = {};
    float compositeSaturation[MP_SP_COMPOSITE_COUNT] = {};
    int32_t compositeAutoAspect[MP_SP_COMPOSITE_COUNT] = {};
    float compositeAspect[MP_SP_COMPOSITE_COUNT] = {};
    int32_t compositeImageWidth[MP_SP_COMPOSITE_COUNT] = {};
    int32_t compositeImageHeight[MP_SP_COMPOSITE_COUNT] = {};

    const uint16_t* textureMask[MP_SP_TEXTURE_COUNT] = {};
    int32_t textureActive[MP_SP_TEXTURE_COUNT] = {};
    float textureAmount[MP_SP_TEXTURE_COUNT] = {};
    int32_t textureSlot[MP_SP_TEXTURE_COUNT] = {};
    int32_t textureQuality[MP_SP_TEXTURE_COUNT] = {};
    float textureScale[MP_SP_TEXTURE_COUNT] = {};
    float textureScaleH[MP_SP_TEXTURE_COUNT] = {};
    float textureScaleV[MP_SP_TEXTURE_COUNT] = {};
    float textureFadeH[MP_SP_TEXTURE_COUNT] = {};
    float textureFadeV[MP_SP_TEXTURE_COUNT] = {};
    float textureOffsetH[MP_SP_TEXTURE_COUNT] = {};
    float textureOffsetV[MP_SP_TEXTURE_COUNT] = {};
    float textureLuminance[MP_SP_TEXTURE_COUNT] = {};
    float textureContrast[MP_SP_TEXTURE_COUNT] = {};
    float textureGammaR[MP_SP_TEXTURE_COUNT] = {};
    float textureGammaG[MP_SP_TEXTURE_COUNT] = {};
    float textureGammaB[MP_SP_TEXTURE_COUNT] = {};
    float textureColorSource[MP_SP_TEXTURE_COUNT] = {};
    float textureSpecularity[MP_SP_TEXTURE_COUNT] = {};
    float textureStructure[MP_SP_TEXTURE_COUNT] = {};
    float textureDistortH[MP_SP_TEXTURE_COUNT] = {};
    float textureDistortV[MP_SP_TEXTURE_COUNT] = {};
};
