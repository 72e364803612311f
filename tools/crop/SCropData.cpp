#include "SCropData.h"

#include <algorithm>

void SCropAspect::Set(float width, float height, int32_t preset)
{
    fWidth = std::min(std::max(width, 1.0f), 999.99f);
    fHeight = std::min(std::max(height, 1.0f), 999.99f);
    iPreset = preset;
}

void SCropData::Reset()
{
    bUsed = false;
    rectCrop = SBoundedRectF();
    rectCrop.Set(0.0f, 0.0f, 1.0f, 1.0f);
    fAspect = -1.0f;
    fGuideRatio = -1.0f;
    bShowCenter = false;
    bSymmetric = false;
    bSpiralFlipX = false;
    bSpiralFlipY = false;
    iGuideType = 0;
    aspect.fWidth = -1.0f;
    aspect.fHeight = -1.0f;
    aspect.Set(-1.0f, -1.0f, 0);
    bTextBottom = true;
    bTextBackground = false;
    iTextSize = 1;
    strText.clear();
    strFont = QStringLiteral("Arial");
}
