// The panorama viewer's frames and controls: speeds are radians per 30 ms and
// every step is scaled by the frame time e / 30, so the view turns, slows and
// zooms at the same pace whatever the timer interval.
#include "HDRPanoramaView.h"

#include "panoviewWidgets.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_PanoramaView.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/CThreadSafePixmap.h"
#include "toolkit/GUI_TimeSource.h"

#include <QImage>
#include <QPushButton>

#include <cmath>

namespace {
constexpr float kPanoramaHalfPi = 1.57079632679489661923f;
constexpr float kPanoramaPiF = 3.14159265358979323846f;
} // namespace

void HDRPanoramaView::calcView()
{
    const double start = GUI::NowMs();
    const float e = m_fFrameTime;
    if (std::fabs(m_fZoom - m_fZoomTarget) < 0.01f && std::fabs(m_fYawSpeed) < 0.0001f &&
        std::fabs(m_fPitchSpeed) < 0.0001f && !m_bForceRender && !m_bAutomatic)
        return;

    m_fYaw += e * m_fYawSpeed / 30.0f;
    m_fPitch += e * m_fPitchSpeed / 30.0f;
    if (m_fPitch <= -1.5707963f) {
        m_fPitch = -kPanoramaHalfPi;
        m_fPitchSpeed = 0.0f;
    }
    if (m_fPitch >= 1.5707963f) {
        m_fPitch = kPanoramaHalfPi;
        m_fPitchSpeed = 0.0f;
    }
    if (m_bAutomatic) {
        m_iFrameCounter += 2;
        const float t = float(m_iFrameCounter);
        m_fYaw = std::cos(t * 1.3f * 0.000179f * e / 30.0f) * kPanoramaPiF * 0.7721f +
                 std::sin(t * 1.3f * 0.000473f * e / 30.0f) * kPanoramaPiF;
        m_fPitch = std::cos(t * 1.2f * 0.0037f * e / 30.0f) * 0.12f + std::sin(t * 1.2f * 0.0017f * e / 30.0f) * 0.12f;
    } else {
        const float friction = 1.0f - e * 0.05f / 30.0f;
        m_fYawSpeed *= friction;
        m_fPitchSpeed *= friction;
    }
    m_fZoom += (m_fZoomTarget - m_fZoom) * 0.1f * e / 30.0f;

    renderFrame();
    m_pPictureLabel->m_fRenderTime = float(GUI::NowMs() - start);
    m_bForceRender = false;
}

// Without an image the view is emptied rather than left on the picture of an
// earlier one; without the scratch buffer the last picture stays.
void HDRPanoramaView::renderFrame()
{
    int width = 0;
    int height = 0;
    const uint16_t* source = g_pMainWindow ? g_pMainWindow->getDisplayedSourceImage(width, height) : nullptr;
    if (!source) {
        if (!m_pPictureLabel->pixmap().isNull())
            m_pPictureLabel->clear();
        return;
    }
    auto* buffer = static_cast<uint32_t*>(MP_GetBuffer(uint64_t(m_iViewWidth) * uint64_t(m_iViewHeight) * 4));
    if (!buffer)
        return;
    MP_RenderPanoramaView(m_fYaw, m_fPitch, m_fZoom, m_iViewWidth, m_iViewHeight, m_iViewWidth, width, height, source,
                          buffer);
    // A copy: the pixmap would otherwise share the scratch buffer, which the
    // engine reuses and frees while the picture is still shown.
    const QImage image = QImage(reinterpret_cast<const uchar*>(buffer), m_iViewWidth, m_iViewHeight,
                                m_iViewWidth * 4, QImage::Format_RGB32)
                             .copy();
    const CThreadSafePixmap pixmap(&image);
    m_pPictureLabel->setPixmap(pixmap.m_Pixmap);
}

void HDRPanoramaView::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    const float s = std::sqrt(m_fZoom);
    m_fYawSpeed = float(iDeltaX) / (m_bMouseHorizontalInvert ? -15000.0f : 15000.0f) / s;
    m_fPitchSpeed = float(iDeltaY) / (m_bMouseVertikalInvert ? 7500.0f : -7500.0f) / s;
    m_bAutomatic = false;
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::wheelZoom(qint32 iDelta)
{
    m_fZoomTarget = (float(iDelta) * 0.004f + 1.0f) * m_fZoom;
    if (m_fZoomTarget < 0.5f)
        m_fZoomTarget = 0.5f;
    if (m_fZoomTarget > 5.0f)
        m_fZoomTarget = 5.0f;
    m_bAutomatic = false;
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::autoClicked()
{
    if (m_pAutoButton->isChecked()) {
        m_bAutomatic = true;
        m_fZoomTarget = 1.0f;
        m_fYawSpeed = 0.0f;
        m_fPitchSpeed = 0.0f;
    } else {
        m_bAutomatic = false;
    }
}
