#pragma once
// The three value controls of the RAW adjust window: a labelled slider, a spin
// box and a check box, each made from a row of its descriptor table. Their
// signals are those of the toolkit widgets.
#include "CRawModuleControl.h"
#include "SRawModuleValueDesc.h"

#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_CheckBox.h"
#include "toolkit/GUI_SpinBoxExt.h"

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    CRawModuleSlider(QWidget* parent, int group, const SRawModuleSliderDesc& desc);
};

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleSpinBox(QWidget* parent, int group, const SRawModuleSpinBoxDesc& desc);
};

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleCheckBox(QWidget* parent, int group, const SRawModuleCheckBoxDesc& desc);
};

// A tool tip of the RAW adjust window: the title in a heading, then the text.
QString RawModuleToolTip(const QString& title, const QString& text = QString());
