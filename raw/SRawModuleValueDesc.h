#pragma once
// The descriptors of the RAW adjust window's controls: which item a control
// is, the smallest image it works on, the adjustment value it edits and how
// it presents that value. Plain records with public fields, copied member by
// member; Activate is their one virtual operation (and no virtual destructor:
// they are never deleted through a base pointer).
#include "model/SRawModuleData.h"

#include <QString>

#include <cstdint>

struct SRawModuleValueDescBase
{
    virtual void Activate() const {}

    int32_t iItem = -1;
    // The smallest side the full image must have for the control to be
    // active; 0 or less: no limit.
    int32_t iMinImageSize = -1;
};

template <typename E>
struct SRawModuleValueDesc : SRawModuleValueDescBase
{
    SRawModuleValueDesc() = default;
    SRawModuleValueDesc(int32_t item, int32_t minImageSize, E value) : eValue(value)
    {
        iItem = item;
        iMinImageSize = minImageSize;
    }
    // Puts the value in the process-wide list of active values, once.
    void Activate() const override;

    E eValue = E(-1);
};

template <>
void SRawModuleValueDesc<SRawModuleData::EValueFloat>::Activate() const;
template <>
void SRawModuleValueDesc<SRawModuleData::EValueBool>::Activate() const;

struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat>
{
    // The control's integer range and default position, in the unit it shows.
    int32_t iMin = 0;
    int32_t iMax = 0;
    int32_t iDefault = 0;
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc
{
    SRawModuleSliderDesc() = default;
    // The slider table's row form; title, labels and unit come before the
    // gradient, unlike the members.
    SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value, int32_t min, int32_t max,
                         int32_t defaultPosition, const QString& title, const QString& minLabel,
                         const QString& maxLabel, const QString& unit, const QString& gradient,
                         const QString& toolTip);

    // Stops of the groove's horizontal gradient ("stop:0 #3f3f3f, ..."); empty: none.
    QString strGradient;
    QString strTitle;
    // Empty labels show the numbers iMin and iMax.
    QString strMinLabel;
    QString strMaxLabel;
    // Shown after the spin box; not translated.
    QString strUnit;
    QString strToolTip;
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc
{
    QString strStyleSheet;
    QString strToolTip;
};

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool>
{
    bool bDefault = false;
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc
{
    // Carried by the table, read by nothing.
    int32_t iSpare = 0;
    QString strText;
    QString strToolTip;
};

// Layout entries that are no value controls.
struct SRawModuleHeadlineDesc : SRawModuleValueDescBase
{
    SRawModuleHeadlineDesc() { iItem = 108; }
    QString strText;
};

struct SRawModuleSeperatorDesc : SRawModuleValueDescBase
{
    SRawModuleSeperatorDesc() { iItem = 107; }
    int32_t iHeight = 0;
    // A horizontal line in the gap.
    bool bLine = false;
};

struct SRawModuleCustomControlDesc : SRawModuleValueDescBase
{
};

// The normalised value of a control position: (position - iMin) / (iMax -
// iMin) clamped to 0..1, and 0 for an empty range.
float RawModuleNormalizedValue(const SRawModuleValueFloatDesc& desc, int32_t position);
