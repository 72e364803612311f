#include "CRawModuleRotatePicker.h"

#include "CRawModuleControls.h"
#include "CRawModuleValueControls.h"

#include <QHBoxLayout>

namespace {
constexpr int kRotationSliderItem = 71;
}

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModuleControls* controls, int group,
                                               const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(controls, group, desc), m_pControls(controls)
{
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_pSlider = controls->CreateSlider(kRotationSliderItem, group);
    if (m_pSlider) {
        row->addWidget(m_pSlider);
        connect(m_pSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
}

void CRawModuleRotatePicker::OnControlUpdated()
{
    emit SigControlUpdate();
}
