#include "HDRPostProcessListWidget.h"

#include "HDRPostProcessingDockWidget.h"

HDRPostProcessListWidget::HDRPostProcessListWidget(HDRPostProcessingDockWidget* dock)
    : HDRTonemappingListWidget(dock), m_pDock(dock)
{
}
