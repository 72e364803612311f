#include "HDRImagePreview.h"

#include "toolkit/GUI_StyleTheme.h"

#include "engine/core/MP_State.h"

#include <QScrollArea>
#include <QVBoxLayout>

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* toolBar) : QWidget(parent), m_pToolBar(toolBar)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new QScrollArea(this);
    layout->addWidget(m_pScrollArea);
    updateFrameColor(false);
}

void HDRImagePreview::updateFrameColor(bool ambient)
{
    m_bAmbient = ambient;
    // Without an image the ambient colour is the background's.
    m_pScrollArea->setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(
        "QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }",
        GUI::eSTYLE_BACKGROUND | GUI::eSTYLE_BORDERCOLOR));
}

void HDRImagePreview::OnSwapImage(bool showSource)
{
    m_bShowSource = showSource;
}

namespace {
// The zoom range in percent: 5 to 1000, to 2000 on screens from 3840 pixels.
int PreviewMaximumZoom()
{
    return MP_UI_GetScreenWidth() < 3840 ? 1000 : 2000;
}
} // namespace

void HDRImagePreview::zoomInClicked()
{
    m_iZoomPercent = qBound(5, (m_iZoomPercent / 25 + 1) * 25, PreviewMaximumZoom());
    m_bFitToScreen = false;
}

void HDRImagePreview::zoomOutClicked()
{
    m_iZoomPercent = qBound(5, (m_iZoomPercent - 1) / 25 * 25, PreviewMaximumZoom());
    m_bFitToScreen = false;
}
void HDRImagePreview::fitToScreenClicked()
{
    // The fitting zoom follows from the image, which arrives with the view.
    m_bFitToScreen = true;
}

void HDRImagePreview::actualSizeClicked()
{
    m_iZoomPercent = 100;
    m_bFitToScreen = false;
}
