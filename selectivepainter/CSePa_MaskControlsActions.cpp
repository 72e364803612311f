// The mask controls' slots that change the selected mask, its state or its
// parameters; each recalculates the painter's result before it reports.
#include "CSePa_MaskControls.h"

#include "CSePa_MaskContainer.h"
#include "CSePa_Painter.h"
#include "CSelectivePainter.h"

#include "mainwindow/HDRMainWindow.h"
#include "model/exposure/ImageFiles.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/GUI_SmallDialogs.h"
#include "toolkit/Helper_Exceptions.h"

#include <FreeImage.h>
#include <QFile>

#include <iostream>

// CalcResult runs before the signal, so a receiver of SigUpdate finds the result already
// recalculated; the flags are passed on unchanged.
void CSePa_MaskControls::recalcAndReport(quint32 flags)
{
    m_pDialog->Painter()->CalcResult(SSePa_BrushArea());
    emit SigUpdate(flags);
}

void CSePa_MaskControls::onParamSlider(SSePa_MaskParam::EParam param)
{
    // A parameter outside 0..ePARAM_COUNT-1 is treated like one without a slider, so the array is
    // never indexed out of range and nothing is stored or reported.
    GUI::CSlider* slider = param >= 0 && param < SSePa_MaskParam::ePARAM_COUNT ? m_pParamSliders[size_t(param)]
                                                                              : nullptr;
    if (!slider)
        return;
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    // The slider's fraction, not its raw position, goes into the selected mask's parameter record
    // at the enumerator's index; the recalculation follows even when the value is unchanged.
    masks->GetParam(masks->GetSelection()).m_fParams[param] = slider->ValueFraction();
    recalcAndReport(1);
}

void CSePa_MaskControls::OnActivate()
{
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    TSePa_MaskBuffer& mask = masks->GetMask(masks->GetSelection());
    // A mask without a state object ignores the checkbox, yet the selected mask is still refreshed
    // and the result recalculated.
    if (mask.m_pState)
        mask.m_pState->m_bActive = m_pActivate->isChecked();
    masks->RefreshSelectedMask();
    recalcAndReport(1);
}

void CSePa_MaskControls::OnIntensity()
{
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    TSePa_MaskBuffer& mask = masks->GetMask(masks->GetSelection());
    // Unlike OnActivate, this does not refresh the mask; only the result is recalculated.
    if (mask.m_pState)
        mask.m_pState->m_fIntensity = m_pIntensity->ValueFraction();
    recalcAndReport(1);
}

void CSePa_MaskControls::COM_OnTiling()
{
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    masks->GetParam(masks->GetSelection()).m_bTiling = m_pTiling->isChecked();
    recalcAndReport(1);
}

void CSePa_MaskControls::COM_OnAutoAspect()
{
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    masks->GetParam(masks->GetSelection()).m_bAutoAspect = m_pAutoAspect->isChecked();
    recalcAndReport(1);
}

void CSePa_MaskControls::COM_OnImageClicked()
{
    // A cancelled or failed load leaves the result as it is and emits nothing; a loaded image
    // reports with 17, as flipping and texture selection do.
    if (LoadImage())
        recalcAndReport(17);
}

bool CSePa_MaskControls::LoadImage()
{
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    const CSePa_MaskDescription d = masks->GetSelection();
    // Only type 1 masks carry an image, and g_pMainWindow must exist to ask for the path; an empty
    // path means no file was chosen.
    if (!d.IsValid() || d.Type() != 1 || !g_pMainWindow)
        return false;
    const QString path = g_pMainWindow->getImageOpenName();
    if (path.isEmpty())
        return false;
    SSePa_MaskParam& P = masks->GetParam(d);
    P.m_sImagePath = path;
    CSePa_ImageContainer::SImage& image = m_pDialog->ImageContainer().GetImage(d.SubTypeIndex());
    uint16_t* pixels = image.m_Buffer.HandleClearPolicy();
    const QSize size = image.m_Buffer.GetSize();
    // The file is read into the subtype's existing buffer at that buffer's size, so a buffer
    // without pixels or without area cannot take it.
    if (!pixels || size.width() <= 0 || size.height() <= 0)
        return false;
    int rc = LoadImageToRGB48(path, size.width(), size.height(), pixels, true);
    int fileWidth = 0;
    int fileHeight = 0;
    // The file's size as the loader gave it (a JPEG turned upright).
    const QSize fileSize = rc == 0 ? LoadedImageSize(path) : QSize();
    // The recorded size is the file's own when the loader reports one, else the buffer's. For
    // example, a 2000×1500 file read into a 1024×768 buffer records 2000 and 1500, while an empty
    // reported size records 1024 and 768.
    if (rc == 0 && !fileSize.isEmpty()) {
        fileWidth = fileSize.width();
        fileHeight = fileSize.height();
    } else if (rc == 0) {
        fileWidth = size.width();
        fileHeight = size.height();
    }
    if (rc == 0) {
        P.m_iImageWidth = fileWidth;
        P.m_iImageHeight = fileHeight;
        image.m_bHasContent = true;
    }
    std::cout << "CSePa_MaskControls::LoadImage() -> ";
    // Only the log tells the failure codes apart; the caller learns just success or failure.
    switch (rc) {
    case 0:
        std::cout << QString("Size: %1 / %2   File: %3").arg(P.m_iImageWidth).arg(P.m_iImageHeight).arg(path).toStdString();
        break;
    case -8:
        std::cout << "MP_NOPATH";
        break;
    case -7:
        std::cout << "MP_NORESOLUTION";
        break;
    case -2:
        std::cout << "MP_ZEROPOINTER";
        break;
    case -1:
        std::cout << "MP_OUTOFMEMORY";
        break;
    default:
        std::cout << "___UNKNOWN___";
        break;
    }
    std::cout << std::endl;
    return rc == 0;
}

void CSePa_MaskControls::flipImage(bool horizontal)
{
    std::cout << (horizontal ? "CSePa_MaskControls::COM_OnImageFlipX()" : "CSePa_MaskControls::COM_OnImageFlipY()")
              << std::endl;
    const CSePa_MaskDescription d = m_pDialog->MaskContainer()->GetSelection();
    // Only type 1 masks hold an image to mirror.
    if (!d.IsValid() || d.Type() != 1)
        return;
    CSePa_ImageContainer& images = m_pDialog->ImageContainer();
    try {
        // The scratch buffer is created at the image's size without clearing and exists only
        // around the Mirror call. When the container is not ready, nothing is mirrored, but the
        // result is still recalculated and reported.
        if (images.IsReady()) {
            images.Scratch().CreateForSize(images.GetImage(d.SubTypeIndex()).m_Buffer.GetSize(), Helper::eCP_NO_CLEAR);
            images.Mirror(d.SubTypeIndex(), horizontal);
            images.Scratch().Destroy();
        }
    } catch (const Helper::CExceptionInvalidParameter& e) {
        GUI::SystemError(e);
        return;
    }
    recalcAndReport(17);
}

void CSePa_MaskControls::TXT_OnTextureClicked()
{
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    // This only announces the current texture id and changes nothing; TXT_OnSelect is the slot
    // that stores a chosen index.
    emit SigSelectTexture(masks->GetParam(masks->GetSelection()).m_iTextureId);
}

void CSePa_MaskControls::TXT_OnSelect(int iTextureIdx)
{
    std::cout << "CSePa_MaskControls::TXT_OnSelect() -> Index: " << iTextureIdx << std::endl;
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    // The index is stored as the texture id exactly as given, then the result is recalculated and
    // reported with 17.
    masks->GetParam(masks->GetSelection()).m_iTextureId = iTextureIdx;
    recalcAndReport(17);
}

void CSePa_MaskControls::Common_OnDefaults()
{
    std::cout << "CSePa_MaskControls::Common_OnDefaults()" << std::endl;
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    // Nothing happens without allocated masks and a valid selection, or when the user answers no;
    // SetDefaults then touches only the selected parameter record.
    if (!masks->AreMasksAllocated() || !masks->IsSelectionValid())
        return;
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    masks->GetParam(masks->GetSelection()).SetDefaults();
    recalcAndReport(1);
}

void CSePa_MaskControls::RemoveImage()
{
    const CSePa_MaskDescription d = m_pDialog->MaskContainer()->GetSelection();
    if (!d.IsValid() || d.Type() != 1)
        return;
    CSePa_ImageContainer::SImage& image = m_pDialog->ImageContainer().GetImage(d.SubTypeIndex());
    // The buffer is overwritten with a checkerboard rather than freed, so its size stays for the
    // next load. This method neither recalculates nor reports; OnRemove does that after it.
    if (!image.m_Buffer.HandleClearPolicy() || image.m_Buffer.GetSize().isEmpty())
        return;
    std::cout << "CSePa_MaskControls::RemoveImage()" << std::endl;
    image.m_Buffer.SetCheckerboard();
    image.m_bHasContent = false;
}

void CSePa_MaskControls::OnRemove()
{
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    if (!masks->AreMasksAllocated() || !masks->IsSelectionValid())
        return;
    TSePa_MaskBuffer& mask = masks->GetMask(masks->GetSelection());
    // The ownership flag is read before Reset clears the state. It decides both which question is
    // shown and whether the parameter record is reset as well.
    const bool owns = mask.m_pState && mask.m_pState->m_bOwnsSettings;
    const QString question = owns ? tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?")
                                  : tr("Soll die untergeordnete Maske wirklich gelöscht werden?");
    if (!GUI::SecurityQuery(this, tr("Maske Löschen"), question, tr("Ja"), tr("Nein"), true, true))
        return;
    // The image, parameter caches, undo/redo history and mask pixels are dropped before the state
    // reset; a mask without its own settings keeps its parameter record.
    RemoveImage();
    ResetParamCaches();
    masks->ForgetUndoRedo();
    masks->ClearSelectedMask();
    if (mask.m_pState) {
        mask.m_pState->Reset();
        // The reset state keeps what the container made the mask: its own settings.
        mask.m_pState->m_bOwnsSettings = owns;
    }
    if (owns)
        masks->GetParam(masks->GetSelection()).Reset();
    recalcAndReport(1);
}

void CSePa_MaskControls::OnUndo()
{
    std::cout << "CSePa_MaskControls::OnUndo()" << std::endl;
    // When UndoRedo(0) fails, only a report with 0 follows, without recalculation.
    if (m_pDialog->MaskContainer()->UndoRedo(0))
        recalcAndReport(1);
    else
        emit SigUpdate(0);
}

void CSePa_MaskControls::OnRedo()
{
    std::cout << "CSePa_MaskControls::OnRedo()" << std::endl;
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    TSePa_MaskBuffer& mask = masks->GetMask(masks->GetSelection());
    // Redo runs step by step here. It needs a redo step and a usable mask, calls ClearUndoRedo
    // with false where the editing actions pass true, takes the step and copies its values into
    // the mask.
    if (masks->CanUndoRedo(1) && mask.IsUsable()) {
        masks->ClearUndoRedo(false);
        TSePa_MaskBuffer* step = masks->TakeUndoRedo(1);
        if (step && CSePa_MaskContainer::sCopyMaskValues(mask, *step)) {
            if (mask.m_pState)
                mask.m_pState->m_bHasContent = true;
            // The mask image is rebuilt over a default brush area before recalculation; any failed
            // check above falls through to a report with 0.
            masks->UpdateMaskImage(SSePa_BrushArea());
            recalcAndReport(1);
            return;
        }
    }
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnInvert()
{
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    // Invert, clear, paste and load each call ClearUndoRedo(true) before they change the mask.
    masks->ClearUndoRedo(true);
    masks->InvertSelectedMask();
    recalcAndReport(1);
}

void CSePa_MaskControls::OnClear()
{
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    masks->ClearUndoRedo(true);
    masks->ClearSelectedMask();
    recalcAndReport(1);
}

void CSePa_MaskControls::OnPaste(int iCopyMode)
{
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    masks->ClearUndoRedo(true);
    // Modes 0..3 match the four paste buttons; any other value pastes nothing and reports with 0.
    if (iCopyMode < 0 || iCopyMode > 3) {
        emit SigUpdate(0);
        return;
    }
    // A paste the container rejects reports with 0 and skips recalculation.
    if (masks->PasteToSelectedMask(iCopyMode))
        recalcAndReport(1);
    else
        emit SigUpdate(0);
}

void CSePa_MaskControls::OnLoad()
{
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    masks->ClearUndoRedo(true);
    if (masks->LoadToSelectedMask())
        recalcAndReport(1);
    else
        emit SigUpdate(0);
}

void CSePa_MaskControls::OnCopy()
{
    // Copying and saving leave the mask unchanged, so they report with 0 and do not recalculate.
    m_pDialog->MaskContainer()->CopySelectedMask();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnSave()
{
    m_pDialog->MaskContainer()->SaveSelectedMask();
    emit SigUpdate(0);
}
