/*
 * Hands out each control's id and writes the log line for inactive controls.
 */
#include "CRawModuleControl.h"

#include <iostream>

namespace {
// Starts at 0, so the first control made gets id 0.
int g_iRawModuleNextControlId = 0;
}

CRawModuleControlBase::CRawModuleControlBase() : m_iId(g_iRawModuleNextControlId++) {}

void RawModuleLogHiddenControl(int id)
{
    std::cout << "CRawModuleControl::setVisible() -> Hide control " << id << " since it's not active." << std::endl;
}
