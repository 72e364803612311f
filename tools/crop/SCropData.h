#pragma once
// The crop record the crop window edits and returns: the rectangle as
// fractions of the image, the aspect lock and its preset, the composition
// guides and the subtitle. A plain value without widgets, so the image writer
// and the main window can hold one.
#include "toolkit/Helper_Bounded.h"

#include <QString>

#include <cstdint>

struct SCropAspect
{
    SCropAspect() = default;
    // Width and height each limited to [1, 999.99]; the preset as given.
    void Set(float width, float height, int32_t preset);
    // The pair of preset 0..71 (0 free, 1 the image's own aspect); another
    // index leaves the preset as it was with both parts -1.
    void SetPreset(int32_t preset);

    static constexpr int32_t kPresetCount = 72;

    int32_t iPreset = 0;
    // The image's own aspect as a pair whose smaller member is 1.
    float fImageWidth = 1.0f;
    float fImageHeight = 1.0f;
    // The pair of the active preset.
    float fWidth = 1.0f;
    float fHeight = 1.0f;
};

struct SCropData
{
    SCropData() { Reset(); }
    // Every field to its start value; the image aspect pair stays.
    void Reset();

    bool bUsed = false;
    SBoundedRectF rectCrop;
    // Width / height of a locked crop; 0 or less is free.
    float fAspect = -1.0f;
    float fGuideRatio = -1.0f;
    bool bShowCenter = false;
    bool bSymmetric = false;
    bool bSpiralFlipX = false;
    bool bSpiralFlipY = false;
    // 0 no guide, 1 ratio lines, 2 spiral.
    int32_t iGuideType = 0;
    SCropAspect aspect;
    bool bTextBottom = true;
    bool bTextBackground = false;
    // 0 small, 1 medium, 2 large.
    int32_t iTextSize = 1;
    QString strText;
    QString strFont;
};

// The crop fractions made safe for pixel rectangles: each value clamped into
// [0, 1] and a reversed pair put in order; a record with a value that is not
// a number stands for the whole image.
SBoundedRectF SanitizedCropFractions(const SBoundedRectF& fractions);
