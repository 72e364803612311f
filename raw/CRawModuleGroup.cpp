/*
 * Adds a control to the group and records its id in the same order.
 */
#include "CRawModuleGroup.h"

void CRawModuleGroup::AddControl(QWidget* control, int controlId)
{
    m_ControlIds.append(controlId);
    addWidget(control);
}
