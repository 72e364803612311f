/*
 * Builds the colour dialog: an image view on the left, the radar, histogram, display and
 * colour-layer sections on the right, and a page row below. The image view and every section send
 * SigUpdate to OnUpdate, which passes the flags to each part in a fixed order and makes the result
 * and mask buffers match the main window's image. Calculations go through PrepareCalcData, which
 * fills one shared parameter record, and then CalcImage, which skips the work when that record
 * equals the last one for the same mode. An Escape shortcut ends a colour pick and starts
 * disabled.
 */
#include "CColorModule.h"

#include "CColorControls.h"
#include "CColorLayer.h"
#include "CDisplayControls.h"
#include "CHistogrammControls.h"
#include "CImage.h"
#include "CRadarControls.h"
#include "CSectionFrame.h"

#include "mainwindow/HDRMainWindow.h"
#include "engine/core/MP_Types.h"
#include "toolkit/GUI_SmallDialogs.h"
#include "toolkit/Helper_Exceptions.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <iostream>

using namespace ColorModule;

namespace {
// The main window's current post-processing result, or null.
uint16_t* colorModuleSourceImage(int& width, int& height)
{
    // Dimensions are zeroed first, so callers see 0 by 0 when there is no main window.
    width = height = 0;
    if (!g_pMainWindow)
        return nullptr;
    return g_pMainWindow->getResultImage(width, height);
}
} // namespace

CColorModule::CColorModule(QWidget* parent) : GUI::CDialog(parent)
{
    m_pImageControls = new CImageControls(this, this);
    m_pRadarControls = new CRadarControls(this, this, true);
    m_pHistogrammControls = new CHistogrammControls(this, this, true);
    m_pDisplayControls = new CDisplayControls(this, this, true);
    m_pColorControls = new CColorControls(this, this, true);
    m_pPageControls = new CPageControls(this, this, true);

    auto* columns = new QHBoxLayout();
    columns->addWidget(m_pImageControls, 1);
    auto* side = new QVBoxLayout();
    side->addWidget(m_pRadarControls);
    side->addWidget(m_pHistogrammControls);
    side->addWidget(m_pDisplayControls);
    side->addWidget(m_pColorControls, 1);
    columns->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(m_pPageControls);

    // Escape ends a running pick; without one it reaches the dialog.
    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Starts disabled; a layer turns it on when a pick begins.
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CColorModule::OnAbort);

    // The four sections share CSectionFrame's signal; the colour controls and the image view
    // connect their own.
    for (CSectionFrame* section : std::initializer_list<CSectionFrame*>{
             m_pRadarControls, m_pHistogrammControls, m_pDisplayControls, m_pPageControls})
        connect(section, &CSectionFrame::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pColorControls, &CColorControls::SigUpdate, this, &CColorModule::OnUpdate);
    CImage* view = ImageView();
    connect(view, &CImage::SigUpdate, this, &CColorModule::OnUpdate);
    // The image view sends picked colours to the colour controls and the mouse colour to the
    // histogram. It also keeps zoom in step with the radar in both directions.
    connect(view, &CImage::SigSetSrcColor, m_pColorControls, &CColorControls::OnSetSrcColor);
    connect(view, &CImage::SigSetDstColor, m_pColorControls, &CColorControls::OnSetDstColor);
    connect(view, &CImage::SigMouseColor, m_pHistogrammControls, &CHistogrammControls::OnSetMouseColor);
    connect(view, &CImage::SigSetZoomArea, m_pRadarControls->Radar(), &CRadarImage::OnSetZoomArea);
    connect(m_pRadarControls->Radar(), &CRadarImage::SigWheel, view, &CImage::OnWheel);
    connect(m_pRadarControls->Radar(), &CRadarImage::SigSetZoomCenter, view, &CImage::OnSetZoomCenter);
    connect(m_pRadarControls->OneToOneButton(), &QPushButton::clicked, view, &CImage::OnZoom1To1);
}

CColorModule::~CColorModule() = default;

CImage* CColorModule::ImageView() const { return m_pImageControls->Image(); }

void CColorModule::showEvent(QShowEvent* event)
{
    // A result that changed while the dialog was closed is calculated anew.
    m_bResultCacheValid = false;
    m_bMaskCacheValid = false;
    GUI::CDialog::showEvent(event);
    // The full update runs after the base class has handled the show.
    OnUpdate(0xFF);
}

void CColorModule::EnsureBuffers()
{
    int w = 0, h = 0;
    // Returns early when there is no source image. Both buffers are recreated when either one's
    // size differs or either has no capacity, for example when the result grows from 1280x720 to
    // 1920x1080. The caches are then invalidated because the new buffers hold no result.
    if (!colorModuleSourceImage(w, h) || w <= 0 || h <= 0)
        return;
    const QSize size(w, h);
    if (m_ResultBuffer.GetSize() == size && m_MaskSourceBuffer.GetSize() == size && m_ResultBuffer.GetCapacity() > 0
        && m_MaskSourceBuffer.GetCapacity() > 0)
        return;
    m_ResultBuffer.CreateForSize(size, Helper::eCP_ON_CREATE);
    m_MaskSourceBuffer.CreateForSize(size, Helper::eCP_ON_CREATE);
    m_bResultCacheValid = false;
    m_bMaskCacheValid = false;
}

bool CColorModule::IsPicking() const
{
    return m_pColorControls->IsPickingSrc() || m_pColorControls->IsPickingDst();
}

// Rebuilds the shared m_CalcData and returns a reference to it, so a later call overwrites what an
// earlier caller holds. A negative iLayerLimit takes every layer; otherwise only layers below the
// limit are used, so a limit of 2 fills slots 0 and 1. Inactive layers and those at or beyond
// MP_CM_MAXLAYERS are skipped.
MP_CMParams& CColorModule::PrepareCalcData(int iLayerLimit, bool bMask)
{
    const QVector<SLayerSettings> layers = m_pColorControls->GetLayerData();
    Helper::CRGB48Buffer& target = bMask ? m_MaskSourceBuffer : m_ResultBuffer;
    int w = 0, h = 0;
    uint16_t* source = colorModuleSourceImage(w, h);

    MP_CMParams& p = m_CalcData;
    p = MP_CMParams();
    p.mode = bMask ? eMASK : eRESULT;
    for (int i = 0; i < layers.size() && i < MP_CM_MAXLAYERS; ++i) {
        if (!(iLayerLimit < 0 || i < iLayerLimit) || !layers[i].m_bActive)
            continue;
        const SLayerSettings& s = layers[i];
        p.active[i] = 1;
        p.hueMin[i] = s.m_fSrcHueMin;
        p.hueMax[i] = s.m_fSrcHueMax;
        p.satMin[i] = s.m_fSrcSatMin;
        p.satMax[i] = s.m_fSrcSatMax;
        p.srcValue[i] = s.m_fSrcVal;
        p.softness[i] = s.m_fSrcSoftness;
        p.inverted[i] = s.m_bInverted ? 1 : 0;
        p.dstHue[i] = s.m_fDstHue;
        p.dstSat[i] = s.m_fDstSat;
        p.dstValue[i] = s.m_fDstVal;
        p.dstSatContrast[i] = s.m_fDstSatContrast;
        p.dstValContrast[i] = s.m_fDstValContrast;
    }
    const QSize targetSize = target.GetSize();
    uint16_t* targetData = target.GetCapacity() > 0 ? target.HandleClearPolicy() : nullptr;
    // Image pointers and size are filled in only when the source and the target both exist with a
    // positive size. A target whose size differs from the source throws.
    if (source && w > 0 && h > 0 && targetData && targetSize.width() > 0 && targetSize.height() > 0) {
        if (targetSize != QSize(w, h))
            throw Helper::CExceptionInvalidImageMetric();
        p.width = uint32_t(w);
        p.height = uint32_t(h);
        p.source = source;
        p.destination = targetData;
    }
    return p;
}

bool CColorModule::CalcImage(const MP_CMParams& params)
{
    // A mode other than result or mask has no cache and returns true without calculating. A failed
    // calculation returns false and leaves the cache and its flag as they were.
    MP_CMParams* cache = nullptr;
    bool* valid = nullptr;
    if (params.mode == eRESULT) {
        cache = &m_ResultCache;
        valid = &m_bResultCacheValid;
    } else if (params.mode == eMASK) {
        cache = &m_MaskCache;
        valid = &m_bMaskCacheValid;
    }
    if (!cache || (*valid && MP_CM_IsSameParams(*cache, params))) {
        std::cout << "CColorModule::CalcImage() -> Calculation skipped since data haven't changed." << std::endl;
        return true;
    }
    if (MP_UI_CalcCMEffects(&params) != MP_SUCCESS)
        return false;
    *cache = params;
    *valid = true;
    return true;
}

void CColorModule::OnUpdate(uint uiUpdateFlags)
{
    m_pRadarControls->Update(uiUpdateFlags);
    m_pDisplayControls->Refresh();
    m_pDisplayControls->UpdateEnabled();
    m_pColorControls->Update(uiUpdateFlags);
    // The buffers are ensured after the sections have updated and before the image view, whose
    // std::exception errors are shown as a system error.
    EnsureBuffers();
    try {
        ImageView()->Update(uiUpdateFlags);
    } catch (const std::exception& error) {
        GUI::SystemError(error);
    }
    m_pHistogrammControls->Update(uiUpdateFlags);
    m_pPageControls->UpdateEnabled();
}

void CColorModule::OnAbort()
{
    std::cout << "CColorModule;:OnAbort()" << std::endl;
    // Escape stops picking only when a pick is running.
    if (IsPicking())
        m_pColorControls->StopPicking();
}

void CColorModule::OnClose() { accept(); }

void CColorModule::reject() { GUI::CDialog::reject(); }
