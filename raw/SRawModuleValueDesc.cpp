/*
 * Binds each value type's Activate to its registration call and builds slider descriptors from a
 * value descriptor plus range, default and texts. RawModuleNormalizedValue maps an integer control
 * position into 0..1 using the descriptor's range.
 */
#include "SRawModuleValueDesc.h"

#include "model/RawModuleContent.h"

#include <algorithm>

template <>
void SRawModuleValueDesc<SRawModuleData::EValueFloat>::Activate() const
{
    RegisterActiveFloat(eValue);
}

template <>
void SRawModuleValueDesc<SRawModuleData::EValueBool>::Activate() const
{
    RegisterActiveBool(eValue);
}

SRawModuleSliderDesc::SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value,
                                           int32_t min, int32_t max, int32_t defaultPosition, const QString& title,
                                           const QString& minLabel, const QString& maxLabel, const QString& unit,
                                           const QString& gradient, const QString& toolTip)
    : strGradient(gradient), strTitle(title), strMinLabel(minLabel), strMaxLabel(maxLabel), strUnit(unit),
      strToolTip(toolTip)
{
    // Only the item, the image-size limit and the value are taken from the value descriptor.
    iItem = value.iItem;
    iMinImageSize = value.iMinImageSize;
    eValue = value.eValue;
    iMin = min;
    iMax = max;
    iDefault = defaultPosition;
}

float RawModuleNormalizedValue(const SRawModuleValueFloatDesc& desc, int32_t position)
{
    // An empty or inverted range would divide by zero or flip the sign, so it yields 0.
    if (desc.iMax <= desc.iMin)
        return 0.0f;
    // For example, with iMin 0 and iMax 200, position 50 gives 0.25, and position 250 clamps to 1.
    const float value = float(position - desc.iMin) / float(desc.iMax - desc.iMin);
    return std::clamp(value, 0.0f, 1.0f);
}
