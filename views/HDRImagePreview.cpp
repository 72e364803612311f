#include "HDRImagePreview.h"

#include "toolkit/GUI_StyleTheme.h"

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
