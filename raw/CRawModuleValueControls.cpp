/*
 * Each constructor hands its descriptor's fields to the CRawModuleControl base. The slider passes
 * its title, min and max labels, unit, range and the narrow spin-box width; the spin box passes
 * only its range; the check box passes nothing beyond group and descriptor.
 */
#include "CRawModuleValueControls.h"

namespace {
// The spin box beside a RAW slider's bar is narrow: the values are short.
constexpr int kRawSliderSpinBoxWidth = 40;
}

CRawModuleSlider::CRawModuleSlider(QWidget* parent, int group, const SRawModuleSliderDesc& desc)
    : CRawModuleControl(group, desc, parent, desc.strTitle, desc.strMinLabel, desc.strMaxLabel, desc.strUnit,
                        desc.iMin, desc.iMax, kRawSliderSpinBoxWidth)
{
}

CRawModuleSpinBox::CRawModuleSpinBox(QWidget* parent, int group, const SRawModuleSpinBoxDesc& desc)
    : CRawModuleControl(group, desc, parent, desc.iMin, desc.iMax)
{
}

CRawModuleCheckBox::CRawModuleCheckBox(QWidget* parent, int group, const SRawModuleCheckBoxDesc& desc)
    : CRawModuleControl(group, desc, parent)
{
}

QString RawModuleToolTip(const QString& title, const QString& text)
{
    // With the default empty text only the heading and an empty paragraph remain.
    return "<H4><p>" + title + "</p></H4><p></p>" + text;
}
