#include "HDRImagePreview.h"

#include "toolkit/CProgramState.h"
#include "toolkit/GUI_StyleTheme.h"

#include <QPushButton>

#include <QScrollArea>
#include <QVBoxLayout>

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* toolBar) : QWidget(parent), m_pToolBar(toolBar)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new QScrollArea(this);
    layout->addWidget(m_pScrollArea);
    updateFrameColor(false);
    // The tool bar places it with the preview's tools; the flag follows it.
    m_pPreviewModeButton = new QPushButton(this);
    m_pPreviewModeButton->setCheckable(true);
    m_pPreviewModeButton->setChecked(CProgramState::Instance()->m_bPreviewMode);
    m_pPreviewModeButton->hide();
    connect(m_pPreviewModeButton, &QPushButton::toggled, this,
            [](bool on) { CProgramState::Instance()->m_bPreviewMode = on; });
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

void HDRImagePreview::zoomInClicked() {}
void HDRImagePreview::zoomOutClicked() {}
void HDRImagePreview::fitToScreenClicked() {}
void HDRImagePreview::actualSizeClicked() {}
