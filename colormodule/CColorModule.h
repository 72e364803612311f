#pragma once
// The colour module: a dialog that grades the main window's current result in
// up to six colour layers. It holds the image view with its radar and
// histogram, the display switches, the layer list and the page section,
// turns the layers into the engine's record, calculates through a cache and
// carries out every update request in a fixed order.

#include "engine/kernels/colormodule/MP_ColorModule.h"
#include "toolkit/GUI_CDialog.h"
#include "toolkit/Helper_ImageBuffer.h"

#include <QSize>

class QShortcut;

namespace ColorModule {
class CColorControls;
class CDisplayControls;
class CHistogrammControls;
class CImage;
class CImageControls;
class CPageControls;
class CRadarControls;
} // namespace ColorModule

class CColorModule : public GUI::CDialog
{
    Q_OBJECT
public:
    enum ECalcMode { eRESULT = 2, eMASK = 3 };

    explicit CColorModule(QWidget* parent);
    ~CColorModule() override;

    bool IsPicking() const;
    // The record for the layers before iLayerLimit (all for a negative
    // limit); throws Helper::CExceptionInvalidImageMetric when the main
    // window's result and the target differ in size.
    MP_CMParams& PrepareCalcData(int iLayerLimit, bool bMask);
    bool CalcImage(const MP_CMParams& params);
    // Makes the two buffers with the size of the main window's result (and
    // invalidates both caches) when they do not have it yet.
    void EnsureBuffers();

    ColorModule::CColorControls* LayerList() const { return m_pColorControls; }
    ColorModule::CImage* ImageView() const;
    ColorModule::CDisplayControls* DisplayControls() const { return m_pDisplayControls; }
    ColorModule::CRadarControls* RadarControls() const { return m_pRadarControls; }
    ColorModule::CHistogrammControls* HistogrammControls() const { return m_pHistogrammControls; }
    ColorModule::CPageControls* PageControls() const { return m_pPageControls; }
    QShortcut* AbortShortcut() const { return m_pAbortShortcut; }
    Helper::CRGB48Buffer& ResultBuffer() { return m_ResultBuffer; }
    Helper::CRGB48Buffer& MaskSourceBuffer() { return m_MaskSourceBuffer; }

public slots:
    void reject() override;
    void OnAbort();
    void OnClose();
    void OnUpdate(uint uiUpdateFlags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    ColorModule::CImageControls* m_pImageControls = nullptr;
    ColorModule::CRadarControls* m_pRadarControls = nullptr;
    ColorModule::CHistogrammControls* m_pHistogrammControls = nullptr;
    ColorModule::CDisplayControls* m_pDisplayControls = nullptr;
    ColorModule::CColorControls* m_pColorControls = nullptr;
    ColorModule::CPageControls* m_pPageControls = nullptr;
    Helper::CRGB48Buffer m_ResultBuffer;
    Helper::CRGB48Buffer m_MaskSourceBuffer;
    MP_CMParams m_CalcData;
    QShortcut* m_pAbortShortcut = nullptr;
    MP_CMParams m_ResultCache;
    bool m_bResultCacheValid = false;
    MP_CMParams m_MaskCache;
    bool m_bMaskCacheValid = false;
};
