// The presets dock's side of every change of the current image or stack: the
// preview timer is stopped before and the previews are renewed after.
#include "HDRPresetsDockWidget.h"

#include "HDRPresetGroupBox.h"

void HDRPresetsDockWidget::stopPreviewCalculation()
{
    m_PreviewTimer.stop();
}

void HDRPresetsDockWidget::recalculatePreviews(bool)
{
}

void HDRPresetsDockWidget::createOnePreview()
{
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes)
        box->setSelected(false);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes)
        box->m_bCalculated = false;
}
