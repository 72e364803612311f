// The presets dock's previews: every box shows the current image processed
// with its preset, computed box by box on the GUI thread by a 20 ms timer.
// Everything that changes the image or the shared settings stops the timer
// before and asks for new previews after.
#include "HDRPresetsDockWidget.h"

#include "HDRPresetGroupBox.h"
#include "PresetFilterButton.h"

#include "engine/core/MP_State.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/series/CExposureSeries.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {
// This is true only when a series exists and it has a preview image.
bool SeriesHasPreview()
{
    return g_pExposureSeries && g_pExposureSeries->m_pPreviewImage;
}
} // namespace

void HDRPresetsDockWidget::createOnePreview()
{
    // The counter stays raised for the whole call, and stopPreviewCalculation waits on it.
    ++m_iPreviewBusy;
    // Hidden, or nothing to show yet: the timer keeps running, nothing is marked.
    if (!isVisible() || !SeriesHasPreview()) {
        --m_iPreviewBusy;
        return;
    }
    QString category;
    // The category comes from the first checked button from index 1 on. Button 0 never sets one,
    // and when nothing past it is checked the category stays empty.
    for (int i = 1; i < m_FilterButtons.size(); ++i) {
        if (m_FilterButtons[i]->isChecked()) {
            category = m_FilterButtons[i]->key();
            break;
        }
    }
    // One of the checked category first, then one of any.
    for (const QString& wanted : {category, QString()}) {
        for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
            if (box->m_bPreviewCalculated)
                continue;
            if (!wanted.isEmpty() && box->m_pPostProcessing->category() != wanted)
                continue;
            box->calculatePreview();
            box->m_bPreviewCalculated = true;
            m_PreviewTimer.start(20);
            break;
        }
    }
    --m_iPreviewBusy;
}

void HDRPresetsDockWidget::stopPreviewCalculation()
{
    // The wait is measured from before the timer stops and lasts at most 2000 ms.
    const double stamp = MP_GetTimeStamp();
    m_PreviewTimer.stop();
    // Above 0 only when called from inside a preview calculation below us.
    while (m_iPreviewBusy > 0 && MP_GetElapsedMs(stamp) < 2000.0) {
    }
}

void HDRPresetsDockWidget::recalculatePreviews(bool bActivate)
{
    stopPreviewCalculation();
    if (m_PresetGroupBoxes.empty())
        return;
    bool anyApplied = false;
    // Every box already applied is selected again. Only if none was applied is the first visible
    // box selected.
    for (auto it = m_PresetGroupBoxes.rbegin(); it != m_PresetGroupBoxes.rend(); ++it) {
        if ((*it)->m_bCalculated) {
            (*it)->setSelected(true);
            anyApplied = true;
        }
    }
    if (!anyApplied) {
        for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
            if (box->m_bVisible) {
                box->setSelected(true);
                break;
            }
        }
    }
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes)
        box->m_bPreviewCalculated = false;

    // The index ends on the last selected box in list order, or 0 when none is selected.
    size_t index = 0;
    for (size_t i = 0; i < m_PresetGroupBoxes.size(); ++i) {
        HDRPresetGroupBox* box = m_PresetGroupBoxes[i];
        if (box->isSelected())
            index = i;
        // Without bActivate, every box's preview is computed here and marked done. With bActivate,
        // only the selected box's preview is computed, and the rest are left to the timer started
        // below.
        if (!bActivate) {
            emit updatePostProcessing(box->m_pPostProcessing, box, true);
            box->m_bPreviewCalculated = true;
        }
    }
    HDRPresetGroupBox* selected = m_PresetGroupBoxes[index];
    if (bActivate) {
        emit updatePostProcessing(selected->m_pPostProcessing, selected, true);
        selected->m_bPreviewCalculated = true;
    }
    emit updatePostProcessing(selected->m_pPostProcessing, selected, false);
    if (bActivate)
        m_PreviewTimer.start(20);

    // Positions read from a project are applied once.
    if (m_iRestoreScrollVerPos >= 0) {
        m_pPresetScrollArea->verticalScrollBar()->setValue(m_iRestoreScrollVerPos);
        m_iRestoreScrollVerPos = -1;
    }
    if (m_iRestoreScrollHorPos >= 0) {
        m_pPresetScrollArea->horizontalScrollBar()->setValue(m_iRestoreScrollHorPos);
        m_iRestoreScrollHorPos = -1;
    }
}

void HDRPresetsDockWidget::ClearAllPreviews()
{
    // The timer is stopped first so no tick computes a preview into a box that has just been
    // cleared.
    m_PreviewTimer.stop();
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes)
        box->clearPreview();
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

void HDRPresetsDockWidget::setGreyScaleForAll(float color, float intensity)
{
    // The values are kept in the dock as well as being set on every preset.
    m_fGreyScaleHue = color;
    m_fGreyScaleIntensity = intensity;
    for (auto it = m_PresetGroupBoxes.rbegin(); it != m_PresetGroupBoxes.rend(); ++it) {
        (*it)->m_pPostProcessing->setGreyScaleColor(color);
        (*it)->m_pPostProcessing->setGreyScaleIntensity(intensity);
    }
}

void HDRPresetsDockWidget::setFilmTypeForAll(int index)
{
    m_iFilmType = index;
    for (auto it = m_PresetGroupBoxes.rbegin(); it != m_PresetGroupBoxes.rend(); ++it)
        (*it)->m_pPostProcessing->setFilmType(index);
}

void HDRPresetsDockWidget::setStructureForAll(int type, float smoothing, float w0, float w1, float w2, float w3,
                                              bool show, int c0, int c1, int c2, int c3)
{
    // Unlike the grey-scale and film-type setters, nothing is stored in the dock itself.
    for (auto it = m_PresetGroupBoxes.rbegin(); it != m_PresetGroupBoxes.rend(); ++it)
        (*it)->m_pPostProcessing->setStructureSettings(type, smoothing, w0, w1, w2, w3, show, c0, c1, c2, c3);
}
