#include "CSePa_Painter.h"

#include "CSePa_PaintControls.h"
#include "CSelectivePainter.h"

#include "engine/core/MP_Types.h"
#include "engine/kernels/colormodule/MP_SPBrush.h"
#include "engine/kernels/colormodule/MP_SPEffects.h"
#include "engine/kernels/colormodule/MP_SPMaskEngine.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/Helper_Exceptions.h"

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
    m_iDataId = mode == 0 ? -1 : dataId;
}

void CSePa_Painter::SetBrushAt(const QPoint& widgetPos, const QPoint& imagePos)
{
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
    const QImage preview(reinterpret_cast<const uchar*>(pixels), MP_SPBRUSH_SIZE, MP_SPBRUSH_SIZE,
                         MP_SPBRUSH_SIZE * 4, QImage::Format_ARGB32);
    m_BrushArea.Set(widgetPos, imagePos, brush.sizePixels, brush.relativeSize, preview);
}

int CSePa_Painter::DabSpacing() const
{
    const int size =
        m_pDialog->PaintControls()->GetPaintParam(m_pDialog->SelectedDescription()).GetBrush().sizePixels;
    const int spacing = size / 4;
    return spacing <= 0 ? 1 : std::min(spacing, 5);
}

bool CSePa_Painter::IsDabDue(const QPoint& imagePos) const
{
    if (m_LastDab.x() < 0 || m_LastDab.y() < 0)
        return true;
    const qint64 dx = imagePos.x() - m_LastDab.x();
    const qint64 dy = imagePos.y() - m_LastDab.y();
    const qint64 spacing = DabSpacing();
    return dx * dx + dy * dy >= spacing * spacing;
}

void CSePa_Painter::PrepareData(bool internalUse)
{
    m_Job = SSePa_EffectJob();
    for (int32_t& slot : m_Job.textureSlot)
        slot = -1;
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
    PrepareData(true);
    m_Job.brushX = area.m_ImagePos.x();
    m_Job.brushY = area.m_ImagePos.y();
    m_Job.brushRadius = area.m_fRelativeSize;
    const int rc = MP_UI_CalcSPEffects(&m_Job, m_iLayerGroups);
    std::cout << "CSePa_Painter::CalcResult() -> Calculation: " << sePaResultName(rc) << std::endl;
    return rc;
}
