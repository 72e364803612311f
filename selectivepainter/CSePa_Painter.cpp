/*
 * Runs the selective painter's tools on the mask buffers and gathers everything the effect engine
 * needs. SetActive sets the mode (1..5 brush, 6 pick, 8 fill, 0 none). SetBrushAt computes the
 * brush footprint and preview at a position, PaintDab applies it to the selected mask while the
 * stroke is in state 1, and PickAt fills a mask by tolerance. PrepareData collects masks, images
 * and parameters into one job, and CalcResult hands that job to the engine with the brush
 * position. Init must size the result buffer first.
 */
#include "CSePa_Painter.h"

#include "CSePa_MaskContainer.h"
#include "CSePa_PaintControls.h"
#include "CSelectivePainter.h"

#include "engine/core/MP_Types.h"
#include "engine/kernels/colormodule/MP_SPBrush.h"
#include "engine/kernels/colormodule/MP_SPEffects.h"
#include "engine/kernels/colormodule/MP_SPMaskEngine.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/Helper_Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

namespace {
const char* sePaResultName(int rc)
{
    switch (rc) {
    case MP_SUCCESS:
        return "MP_SUCCESS";
    case MP_OUTOFMEMORY:
        return "MP_OUTOFMEMORY";
    case MP_ZEROPOINTER:
        return "MP_ZEROPOINTER";
    default:
        return "___UNKNOWN___";
    }
}

bool sePaIsBrushMode(int mode)
{
    return mode >= 1 && mode <= 5;
}
} // namespace

CSePa_Painter::CSePa_Painter(CSelectivePainter* dialog) : QObject(dialog), m_pDialog(dialog) {}

bool CSePa_Painter::Init(int layerGroups)
{
    // The layer group count is kept even when the image check fails, and CalcResult passes it on.
    m_iLayerGroups = layerGroups;
    int w = 0;
    int h = 0;
    if (!g_pMainWindow || !g_pMainWindow->getResultImage(w, h) || w <= 0 || h <= 0)
        return false;
    try {
        m_Result.CreateForSize(QSize(w, h), Helper::eCP_ON_CREATE);
    } catch (const Helper::CExceptionInvalidParameter&) {
        return false;
    }
    return true;
}

void CSePa_Painter::SetActive(int mode, int dataId)
{
    std::cout << "CSePa_Painter::SetActive() -> Mode: " << mode << " - DataId: " << dataId << std::endl;
    m_iMode = mode;
    // Mode 0 clears the data id so no target outlives the mode.
    m_iDataId = mode == 0 ? -1 : dataId;
}

void CSePa_Painter::SetBrushAt(const QPoint& widgetPos, const QPoint& imagePos)
{
    // Reset first, so every early return leaves no valid brush area, and PaintDab then paints
    // nothing.
    m_BrushArea.Reset();
    if (!sePaIsBrushMode(m_iMode) || !g_pMainWindow)
        return;
    int w = 0;
    int h = 0;
    const uint16_t* image = g_pMainWindow->getResultImage(w, h);
    if (!image || imagePos.x() < 0 || imagePos.y() < 0 || imagePos.x() >= w || imagePos.y() >= h)
        return;
    const SSePa_Brush brush =
        m_pDialog->PaintControls()->GetPaintParam(m_pDialog->SelectedDescription()).GetBrush();
    // The footprint is then read through MP_UI_GetSPBrushBuffer and coloured with the mask display
    // colour into a square preview of MP_SPBRUSH_SIZE pixels a side.
    MP_UI_CalcSPBrush(brush.brushType, imagePos.x(), imagePos.y(), w, h, image, brush.relativeSize, brush.opacity,
                      brush.edge, brush.softness);
    const uint32_t side = uint32_t(MP_SPBRUSH_SIZE);
    m_Preview.tCreate(side * side, Helper::eCP_ON_CREATE);
    uint32_t* pixels = m_Preview.HandleClearPolicy();
    if (!pixels)
        return;
    const QColor colour = m_pDialog->MaskDisplayColor();
    MP_MT_ColorizeGrey16ToARGB32(MP_SPBRUSH_SIZE, MP_SPBRUSH_SIZE, 0, 0, MP_SPBRUSH_SIZE, MP_SPBRUSH_SIZE,
                                 MP_SPBRUSH_SIZE, MP_SPBRUSH_SIZE, MP_UI_GetSPBrushBuffer(), pixels, 1, 0.25f,
                                 colour.red(), colour.green(), colour.blue());
    // Rows are MP_SPBRUSH_SIZE * 4 bytes, the width in 32-bit ARGB pixels.
    const QImage preview(reinterpret_cast<const uchar*>(pixels), MP_SPBRUSH_SIZE, MP_SPBRUSH_SIZE,
                         MP_SPBRUSH_SIZE * 4, QImage::Format_ARGB32);
    m_BrushArea.Set(widgetPos, imagePos, brush.sizePixels, brush.relativeSize, preview);
}

int CSePa_Painter::DabSpacing() const
{
    const int size =
        m_pDialog->PaintControls()->GetPaintParam(m_pDialog->SelectedDescription()).GetBrush().sizePixels;
    // The spacing is a quarter of the brush size, at least 1 and at most 5 pixels. Example: size
    // 101 gives 25, capped to 5; size 12 gives 3; size 3 gives 0, raised to 1.
    const int spacing = size / 4;
    return spacing <= 0 ? 1 : std::min(spacing, 5);
}

bool CSePa_Painter::IsDabDue(const QPoint& imagePos) const
{
    // A negative last position means no dab yet, so the first one is due.
    if (m_LastDab.x() < 0 || m_LastDab.y() < 0)
        return true;
    const qint64 dx = imagePos.x() - m_LastDab.x();
    const qint64 dy = imagePos.y() - m_LastDab.y();
    const qint64 spacing = DabSpacing();
    // Squared distances in 64 bits avoid the square root and any overflow. Example: last dab
    // (10,10), spacing 5 and position (13,14) give 9 + 16 = 25, so a dab is due.
    return dx * dx + dy * dy >= spacing * spacing;
}

void CSePa_Painter::PaintDab()
{
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    // Dabs apply only in a brush mode, while the stroke is in state 1 and a mask is selected.
    if (!sePaIsBrushMode(m_iMode) || m_iStrokeState != 1 || !masks->IsSelectionValid())
        return;
    TSePa_MaskBuffer& mask = masks->GetMask(masks->GetSelection());
    if (!mask.IsUsable() || !m_BrushArea.IsValid() || !IsDabDue(m_BrushArea.m_ImagePos))
        return;
    const SSePa_Brush brush = m_pDialog->PaintControls()->GetPaintParam(masks->GetSelection()).GetBrush();
    // Opacity as a 16-bit level, used only by raise and lower. Example: 0.5 gives 32767.5, rounded
    // to 32768.
    const int grey = int(std::clamp(std::lround(brush.opacity * 65535.0f), 0L, 65535L));
    const int x = m_BrushArea.m_ImagePos.x();
    const int y = m_BrushArea.m_ImagePos.y();
    const int w = mask.GetSize().width();
    const int h = mask.GetSize().height();
    uint16_t* values = mask.Values();
    switch (m_iMode) {
    case 1:
        MP_UI_ApplySPBrushAdd(x, y, w, h, values);
        break;
    case 2:
        MP_UI_ApplySPBrushRaise(x, y, w, h, values, grey);
        break;
    case 3:
        MP_UI_ApplySPBrushErase(x, y, w, h, values);
        break;
    case 4:
        MP_UI_ApplySPBrushLower(x, y, w, h, values, grey);
        break;
    // Mode 5 lands here; the guard above keeps other modes out.
    default:
        MP_UI_ApplySPBrushSmooth(x, y, w, h, values);
        break;
    }
    // The mask is marked painted with this area, and then the spacing origin moves to this dab.
    masks->SetSelectedMaskPainted(m_BrushArea);
    ++m_iDabCount;
    m_LastDab = m_BrushArea.m_ImagePos;
}

void CSePa_Painter::PickAt(const QPoint& imagePos, bool preview)
{
    if (m_iMode != 6)
        return;
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    TSePa_MaskBuffer* target = nullptr;
    // A preview picks into the overlay mask. A real pick targets the selected mask, and only while
    // the stroke is in state 2.
    if (preview)
        target = &masks->GetOverlayMask();
    else if (m_iStrokeState == 2 && masks->IsSelectionValid())
        target = &masks->GetMask(masks->GetSelection());
    if (!target || !target->IsUsable() || !g_pMainWindow)
        return;
    int w = 0;
    int h = 0;
    const uint16_t* image = g_pMainWindow->getResultImage(w, h);
    if (!image)
        return;
    // A negative position clears the preview overlay and picks nothing.
    if (imagePos.x() < 0 || imagePos.y() < 0) {
        if (preview)
            masks->ClearOverlayMask();
        return;
    }
    const SSePa_Brush brush = m_pDialog->PaintControls()->GetPaintParam(masks->GetSelection()).GetBrush();
    // Pick kind 1, by colour, is passed as 1 and luminance as 0. The second argument is 0 for a
    // preview and 1 for a real pick.
    MP_UI_CreateMaskAtPos(brush.pickKind == 1 ? 1 : 0, preview ? 0 : 1, imagePos.x(), imagePos.y(),
                          target->GetSize().width(), target->GetSize().height(), target->Values(), image,
                          brush.tolerance);
    if (preview)
        masks->ShowOverlayMask();
    else
        masks->SetSelectedMaskPainted(SSePa_BrushArea());
}

const uint16_t* CSePa_Painter::jobMaskValues(TSePa_MaskBuffer& mask)
{
    // A mask without state, or one that is not active, gives null, so the job carries no values
    // for it.
    if (!mask.m_pState || !mask.m_pState->m_bActive)
        return nullptr;
    // Values() applies a pending first-use clearing and says so.
    return mask.Values();
}

void CSePa_Painter::PrepareData(bool internalUse)
{
    // Each job starts from its defaults, and texture slots start from -1, so entries not filled
    // below keep no earlier values.
    m_Job = SSePa_EffectJob();
    for (int32_t& slot : m_Job.textureSlot)
        slot = -1;
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    // Without allocated masks, the mask size stays at the job's default.
    if (masks->AreMasksAllocated()) {
        m_Job.maskWidth = uint32_t(masks->GetMaskSize().width());
        m_Job.maskHeight = uint32_t(masks->GetMaskSize().height());
    }
    auto describe = [](int type, int slot) {
        return slot < 0 ? CSePa_MaskDescription() : CSePa_MaskDescription::sFromSlot(type, slot);
    };
    auto unit = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); };
    using P = SSePa_MaskParam;
    // Effects use slot i of type 0 directly. Composites and textures ask the dialog which slot
    // shows at position i, and -1 there gives an empty description.
    for (int i = 0; i < MP_SP_EFFECT_COUNT; ++i) {
        TSePa_MaskBuffer& mask = masks->GetMask(describe(0, i));
        m_Job.effectMask[i] = jobMaskValues(mask);
        m_Job.effectActive[i] = mask.m_pState && mask.m_pState->m_bActive ? 1 : 0;
        m_Job.effectAmount[i] = mask.m_pState ? unit(mask.m_pState->m_fIntensity) : 0.0f;
    }
    CSePa_ImageContainer& images = m_pDialog->ImageContainer();
    for (int i = 0; i < MP_SP_COMPOSITE_COUNT; ++i) {
        const int slot = m_pDialog->DisplaySlot(1, i);
        const CSePa_MaskDescription d = describe(1, slot);
        TSePa_MaskBuffer& mask = masks->GetMask(d);
        const bool active = mask.m_pState && mask.m_pState->m_bActive;
        m_Job.compositeMask[i] = jobMaskValues(mask);
        // An active composite whose slot image has no content draws the default image instead.
        if (active) {
            CSePa_ImageContainer::SImage* image = &images.GetImage(slot);
            if (!image->m_bHasContent)
                image = &images.GetDefaultImage();
            m_Job.compositeImage[i] = image->m_Buffer.HandleClearPolicy();
        }
        m_Job.compositeActive[i] = active ? 1 : 0;
        m_Job.compositeOpacity[i] = mask.m_pState ? unit(mask.m_pState->m_fIntensity) : 0.0f;
        const SSePa_MaskParam& p = masks->GetParam(d);
        m_Job.compositeZoom[i] = p.Value(P::eCOM_ZOOM);
        m_Job.compositeScrollH[i] = p.Value(P::eCOM_SCROLL_H);
        m_Job.compositeScrollV[i] = p.Value(P::eCOM_SCROLL_V);
        m_Job.compositeTiling[i] = p.m_bTiling ? 1 : 0;
        m_Job.compositeLuminance[i] = p.Value(P::eCOM_LUMINANCE);
        m_Job.compositeContrast[i] = p.Value(P::eCOM_CONTRAST);
        m_Job.compositeSaturation[i] = p.Value(P::eCOM_SATURATION);
        m_Job.compositeAutoAspect[i] = p.m_bAutoAspect ? 1 : 0;
        m_Job.compositeAspect[i] = p.Value(P::eCOM_ASPECT);
        m_Job.compositeImageWidth[i] = p.m_iImageWidth;
        m_Job.compositeImageHeight[i] = p.m_iImageHeight;
    }
    for (int i = 0; i < MP_SP_TEXTURE_COUNT; ++i) {
        const CSePa_MaskDescription d = describe(2, m_pDialog->DisplaySlot(2, i));
        TSePa_MaskBuffer& mask = masks->GetMask(d);
        m_Job.textureMask[i] = jobMaskValues(mask);
        m_Job.textureActive[i] = mask.m_pState && mask.m_pState->m_bActive ? 1 : 0;
        m_Job.textureAmount[i] = mask.m_pState ? unit(mask.m_pState->m_fIntensity) : 0.0f;
        const SSePa_MaskParam& p = masks->GetParam(d);
        m_Job.textureSlot[i] = p.m_iTextureId;
        // The quality bits are copied unchanged into the int32 field, not converted.
        std::memcpy(&m_Job.textureQuality[i], &p.m_uTextureQuality, sizeof(int32_t));
        m_Job.textureScale[i] = p.Value(P::eTXT_SCALE);
        m_Job.textureScaleH[i] = p.Value(P::eTXT_SCALE_H);
        m_Job.textureScaleV[i] = p.Value(P::eTXT_SCALE_V);
        m_Job.textureFadeH[i] = p.Value(P::eTXT_FADE_H);
        m_Job.textureFadeV[i] = p.Value(P::eTXT_FADE_V);
        m_Job.textureOffsetH[i] = p.Value(P::eTXT_OFFSET_H);
        m_Job.textureOffsetV[i] = p.Value(P::eTXT_OFFSET_V);
        m_Job.textureLuminance[i] = p.Value(P::eTXT_LUMINANCE);
        m_Job.textureContrast[i] = p.Value(P::eTXT_CONTRAST);
        m_Job.textureGammaR[i] = p.Value(P::eTXT_GAMMA_R);
        m_Job.textureGammaG[i] = p.Value(P::eTXT_GAMMA_G);
        m_Job.textureGammaB[i] = p.Value(P::eTXT_GAMMA_B);
        m_Job.textureColorSource[i] = p.Value(P::eTXT_COLOR_SOURCE);
        m_Job.textureSpecularity[i] = p.Value(P::eTXT_SPECULARITY);
        m_Job.textureStructure[i] = p.Value(P::eTXT_IMAGE_STRUCTURE);
        m_Job.textureDistortH[i] = p.Value(P::eTXT_DISTORT_H);
        m_Job.textureDistortV[i] = p.Value(P::eTXT_DISTORT_V);
    }
    // External use stops before the image pointers, which keep their job defaults.
    if (!internalUse) {
        std::cout << "CSePa_Painter::PrepareData() -> Prepared for external use." << std::endl;
        return;
    }
    int sw = 0;
    int sh = 0;
    int rw = 0;
    int rh = 0;
    const uint16_t* series = g_pMainWindow ? g_pMainWindow->getSeriesImage(sw, sh) : nullptr;
    const uint16_t* result = g_pMainWindow ? g_pMainWindow->getResultImage(rw, rh) : nullptr;
    // The series and result images must both exist and share their size. Otherwise the image
    // fields stay at their defaults.
    if (series && result && sw == rw && sh == rh) {
        m_Job.seriesImage = series;
        m_Job.sourceImage = result;
        m_Job.resultImage = m_Result.HandleClearPolicy();
        m_Job.imageWidth = uint32_t(m_Result.GetSize().width());
        m_Job.imageHeight = uint32_t(m_Result.GetSize().height());
    }
    std::cout << "CSePa_Painter::PrepareData() -> Prepared for internal use." << std::endl;
}

int CSePa_Painter::CalcResult(const SSePa_BrushArea& area)
{
    if (sePaIsBrushMode(m_iMode))
        std::cout << "CSePa_Painter::CalcResult() -> Brush area only: " << (area.IsValid() ? "Yes" : "No")
                  << std::endl;
    // Data is prepared first, then the brush position and relative size come from the area, so the
    // engine sees both in one job.
    PrepareData(true);
    m_Job.brushX = area.m_ImagePos.x();
    m_Job.brushY = area.m_ImagePos.y();
    m_Job.brushRadius = area.m_fRelativeSize;
    const int rc = MP_UI_CalcSPEffects(&m_Job, m_iLayerGroups);
    std::cout << "CSePa_Painter::CalcResult() -> Calculation: " << sePaResultName(rc) << std::endl;
    // The engine's code is returned as it is; only three codes have names in the log.
    return rc;
}
