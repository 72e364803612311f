// What the stencil painter's controls do: view switches, the search quality,
// new stencils, the selected stencil's size and source, and the deletions
// that ask first.
#include "CStencilPainter.h"

#include "engine/core/MP_State.h"
#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_OpacityWidgets.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/HDRProgressThread.h"
#include "toolkit/HDRSlider.h"
#include "toolkit/Helper_Events.h"
#include "tools/stencil/CStencilLabel.h"

#include <QCoreApplication>

#include <iostream>

namespace {
// The same step id must be passed to ProgressRegisterStep and to ProgressStepFraction in
// OnRecalcAll.
constexpr int kStencilRecalcStep = 19;
} // namespace

// Applies the size slider's radius to the selected stencil and lets the search place its source
// again. Sorting runs last, after the two calls that still use the index held in selected.
void CStencilPainter::ResizeSelected(bool finished)
{
    CStencilList& list = m_pView->Stencils();
    const int selected = list.SelectedStencil();
    if (selected < 0)
        return;
    SStencil* stencil = list.Slot(selected);
    stencil->m_fRadius = StencilView::RadiusFromFraction(m_Controls.size->ValueFraction());
    stencil->m_bAutoSource = true;
    // While the slider is dragged the circle only changes its size; the source
    // is searched once, on release.
    if (finished) {
        list.FindSource(selected);
        list.RematchOverlapping(selected);
        list.SortByRadius();
    }
}

// Zoom only moves the view, so the display images are not marked for rebuilding.
void CStencilPainter::OnZoomUpdated()
{
    m_pView->SetZoomFraction(m_Controls.zoom->ValueFraction());
    UpdateAll();
}

void CStencilPainter::OnEnableVariation(bool bState)
{
    m_bShowVariation = bState;
    // Changing the variation alters image 0, so both display images are rebuilt on the next Pixmap
    // call.
    m_bRecreateImages = true;
    UpdateAll();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    m_fVariationIntensity = m_Controls.variation->valueFractionClamped();
    m_bRecreateImages = true;
    UpdateAll();
}

void CStencilPainter::OnEnableStencils(bool bState)
{
    m_bStencilsActive = bState;
    m_bRecreateImages = true;
    UpdateAll();
}

void CStencilPainter::OnShowSources(bool bState)
{
    m_bShowSources = bState;
    m_bRecreateImages = true;
    UpdateAll();
}

// Active stencils can sit in any slot, so every slot is visited. The progress fraction is active
// stencils done over count: for example, after 2 of 4 stencils it reports 0.5, also for the empty
// slots that follow.
void CStencilPainter::OnRecalcAll()
{
    CStencilList& list = m_pView->Stencils();
    const int count = list.StencilCount();
    if (count > 0) {
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kStencilRecalcStep, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        const double start = MP_GetTimeStamp();
        int counted = 0;
        for (int i = 0; i < CStencilList::kSlots; ++i) {
            const SStencil* stencil = list.Slot(i);
            if (stencil && stencil->m_bActive) {
                // Stencils with a source placed by hand are skipped by the search.
                list.FindSource(i);
                list.RematchOverlapping(i);
                ++counted;
            }
            ProgressStepFraction(kStencilRecalcStep, float(counted) / float(count));
        }
        std::cout << "OnRecalcAll: " << MP_GetElapsedMs(start) << " ms" << std::endl;
        Helper::Sleep(250, false);
    }
    UpdateAll();
}

void CStencilPainter::OnDeleteAll()
{
    // An empty list returns without asking. If SecurityQuery returns false, nothing is deleted.
    if (m_pView->Stencils().StencilCount() == 0)
        return;
    if (!GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"), tr("Sollen alle Korrekturen wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pView->Stencils().ResetStencils();
    m_bRecreateImages = true;
    UpdateAll();
}

void CStencilPainter::OnNewStencil(bool bState)
{
    // Entering new-stencil mode deselects both handles of every active stencil.
    if (bState)
        for (int i = 0; i < CStencilList::kSlots; ++i)
            if (SStencil* s = m_pView->Stencils().Slot(i); s && s->m_bActive)
                s->m_pTargetHandle->m_bSelected = s->m_pSourceHandle->m_bSelected = false;
    m_bNewStencilMode = bState;
    UpdateAll();
}

void CStencilPainter::OnNewSizeUpdated()
{
    // The radius is stored so that UpdateControls can write it back into the slider; SetTemplate
    // passes it to the list.
    m_fTemplateRadius = StencilView::RadiusFromFraction(m_Controls.newSize->ValueFraction());
    m_pView->Stencils().SetTemplate(true, m_fTemplateRadius);
    UpdateAll();
}

// Called during a drag: the size changes, but the source search waits for OnSizeUpdateFinished.
void CStencilPainter::OnSizeUpdated()
{
    ResizeSelected(false);
    UpdateAll();
}

void CStencilPainter::OnSizeUpdateFinished()
{
    ResizeSelected(true);
    UpdateAll();
}

void CStencilPainter::OnBestMatch()
{
    SetAutoSource(false);
    UpdateAll();
}

void CStencilPainter::OnDeleteSelected()
{
    if (!m_pView->Stencils().HasSelectedStencil())
        return;
    if (!GUI::SecurityQuery(this, tr("Korrektur löschen"), tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pView->Stencils().DeleteSelected();
    UpdateAll();
}

void CStencilPainter::OnFinish() { accept(); }

// Both sliders step, but UpdateControls enables at most one of them: newSize only in new-stencil
// mode, size only outside it.
void CStencilPainter::OnSizePlus()
{
    m_Controls.newSize->SingleStepPlus();
    m_Controls.size->SingleStepPlus();
}

void CStencilPainter::OnSizeMinus()
{
    m_Controls.newSize->SingleStepMinus();
    m_Controls.size->SingleStepMinus();
}

void CStencilPainter::OnQualitySelected(int iIdx)
{
    std::cout << "CStencilPainter::OnQualitySelected(): " << iIdx << std::endl;
    // Out-of-range indices, including -1 for an empty selection, leave the quality unchanged.
    if (iIdx < 0 || iIdx >= m_Controls.quality->count())
        return;
    // Only later searches use the new quality; no source moves now.
    m_eQuality = EQualities(m_Controls.quality->itemData(iIdx).toInt());
}
