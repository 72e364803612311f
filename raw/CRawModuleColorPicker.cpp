#include "CRawModuleColorPicker.h"

#include "CRawModuleControls.h"
#include "CRawModuleValueControls.h"

#include <QHBoxLayout>
#include <QLabel>

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls* controls, int group,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(controls, group, desc), m_pControls(controls)
{
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(tr("Farbe"), this), 1);
    row->addSpacing(10);
    // Items 1, 2 and 3: red, green and blue.
    for (int i = 0; i < 3; ++i) {
        m_pSpinBoxes[i] = controls->CreateSpinBox(i + 1, group);
        if (!m_pSpinBoxes[i])
            continue;
        row->addWidget(m_pSpinBoxes[i], 0, Qt::AlignRight);
        connect(m_pSpinBoxes[i], &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
    }
}

void CRawModuleColorPicker::OnControlUpdated()
{
    emit SigControlUpdate();
}
