#include "HDRBatchWindow.h"

HDRBatchWindow::HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock,
                               HDRPresetsDockWidget* presetsDock)
    : QDialog(parent), m_pOperatorDock(operatorDock), m_pPresetsDock(presetsDock)
{
}
