/*
 * Implements the central preview: a scroll area holding a scaled label, with zoom, fit,
 * preview-mode and border-pixel controls placed on the given toolbar or kept hidden as children.
 * The zoom is the slider's value in percent; each path that changes it (buttons, wheel, slider,
 * restore) ends in resizeLabel, which sizes the label to image size times zoom and carries the
 * scroll position over as a fraction. The constructor publishes the preview and its label in
 * globals, and the slots reach into the main window for transforms, project bookkeeping and the
 * radar thumbnail.
 */
#include "HDRImagePreview.h"

#include "HDRPreviewLabel.h"
#include "HDRPreviewScrollArea.h"

#include "app/HDRStatistic.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/HDRTimelineDockWidget.h"
#include "model/series/CExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRSlider.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

HDRImagePreview* g_pImagePreview = nullptr;

namespace {
// Step in percent of the zoom-in and zoom-out buttons.
constexpr int kZoomStep = 25;

bool LargestScreen() { return MP_UI_GetScreenWidth() >= 3840; }

QWidget* MakeToolBarSpacer(QWidget* parent)
{
    auto* spacer = new QWidget(parent);
    spacer->setStyleSheet("QWidget { background: transparent; }");
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return spacer;
}

// A widget added to a QToolBar is shown and hidden through its QAction, so the action is used when
// there is one.
void SetActionVisible(QAction* action, QWidget* widget, bool visible)
{
    if (action)
        action->setVisible(visible);
    else
        widget->setVisible(visible);
}
} // namespace

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* toolBar) : QWidget(parent), m_pToolBar(toolBar)
{
    // The destructor clears this pointer only while it still points here.
    g_pImagePreview = this;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);

    m_pPreviewModeButton = makeToolButton("PreviewMode", tr("Vorschaumodus an/aus"));
    m_pPreviewModeButton->setCheckable(true);
    m_pPreviewModeButton->setChecked(CProgramState::Instance()->m_bPreviewMode);
    m_pShowLimitsButton = makeToolButton("BorderPixel", tr("Grenzpixel anzeigen"));
    m_pShowLimitsButton->setCheckable(true);
    m_pActualSizeButton = makeToolButton("Zoom1to1", tr("Originalgröße"));
    m_pFitButton = makeToolButton("ZoomFit2Screen", tr("passende Größe"));
    m_pFitButton->setCheckable(true);

    const bool largest = LargestScreen();
    // Zoom runs from 5 to 1000 percent, or to 2000 on screens at least 3840 pixels wide, with 100
    // as default.
    m_pZoomSlider = new HDRSlider(nullptr, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), "%", 5,
                                  largest ? 2000 : 1000, 5, 0, true, "", false, 1);
    m_pZoomSlider->setDefaultValue(100);
    m_pZoomSlider->applyValue(100);
    m_pZoomSlider->setFixedWidth(largest ? 300 : 220);
    m_pZoomSlider->m_bResetOnDoublePress = false;

    if (toolBar)
    {
        toolBar->addWidget(MakeToolBarSpacer(toolBar));
        m_pPreviewModeAction = toolBar->addWidget(m_pPreviewModeButton);
        toolBar->addSeparator();
        m_pShowLimitsAction = toolBar->addWidget(m_pShowLimitsButton);
        toolBar->addSeparator();
        toolBar->addWidget(m_pActualSizeButton);
        toolBar->addWidget(m_pZoomSlider);
        toolBar->addWidget(m_pFitButton);
        toolBar->addWidget(MakeToolBarSpacer(toolBar));
    }
    else
    {
        // Kept as children so they are deleted with the preview.
        for (QWidget* control : {static_cast<QWidget*>(m_pPreviewModeButton), static_cast<QWidget*>(m_pShowLimitsButton),
                                 static_cast<QWidget*>(m_pActualSizeButton), static_cast<QWidget*>(m_pZoomSlider),
                                 static_cast<QWidget*>(m_pFitButton)})
        {
            control->setParent(this);
            control->hide();
        }
    }
    // The border-pixel button starts hidden until showShowLimitsButton.
    SetActionVisible(m_pShowLimitsAction, m_pShowLimitsButton, false);

    m_pScrollArea = new _QScrollArea(this);
    row->addWidget(m_pScrollArea);
    m_pLabel = new _QPreviewLabel(m_pScrollArea);
    m_pScrollArea->setWidget(m_pLabel);
    m_pLabel->setScaledContents(true);
    g_pPreviewLabel = m_pLabel;
    updateFrameColor(false);

    if (g_pMainWindow)
    {
        connect(m_pPreviewModeButton, &QPushButton::toggled, g_pMainWindow, &HDRMainWindow::previewModeToggled);
        connect(m_pScrollArea, &_QScrollArea::drawQuit, g_pMainWindow, &HDRMainWindow::weightDrawQuit);
    }
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);
    connect(m_pShowLimitsButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowLimits);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
    connect(m_pFitButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
    // The slider reports a value only when it differs from the last one it
    // reported, not from the zoom that keys and the wheel set meanwhile; the
    // end of an edit and a live drag bring such a value in as well.
    connect(m_pZoomSlider, &HDRSlider::controlFinished, this, &HDRImagePreview::sliderValueUpdated);
    connect(m_pZoomSlider, &HDRSlider::controlUpdated, this, &HDRImagePreview::sliderValueUpdated);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);
    connect(m_pLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);
    // toggled fires only on a change, so the icon for the initial state is set by hand.
    previewModeToggled(m_pPreviewModeButton->isChecked());
}

HDRImagePreview::~HDRImagePreview()
{
    if (g_pImagePreview == this)
        g_pImagePreview = nullptr;
}

QPushButton* HDRImagePreview::makeToolButton(const QString& icon, const QString& toolTip)
{
    // The parent is the toolbar, which may be null; without a toolbar the constructor reparents
    // the button to the preview.
    auto* button = new QPushButton(m_pToolBar);
    const int side = LargestScreen() ? 48 : 40;
    button->setFixedSize(side, side);
    button->setIcon(QIcon::fromTheme(icon));
    button->setToolTip("<H4><p>" + toolTip + "</p></H4><p></p>");
    return button;
}

int HDRImagePreview::zoom() const { return m_pZoomSlider->value(); }

bool HDRImagePreview::previewModeButtonVisible() const
{
    // A widget in a toolbar is judged by its action; otherwise by whether it was hidden
    // explicitly.
    return m_pPreviewModeAction ? m_pPreviewModeAction->isVisible() : !m_pPreviewModeButton->isHidden();
}

// ---- zoom -------------------------------------------------------------------

void HDRImagePreview::applyZoom(int z) { m_pZoomSlider->applyValue(z); }

// Any user zoom ends fit mode and keeps the scroll position as a fraction.
void HDRImagePreview::zoomChangedByUser()
{
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomOutClicked()
{
    const int z = zoom();
    // Snaps down to a multiple of 25, one step further when already on one: 130 becomes 125, 125
    // becomes 100.
    int lower = (z / kZoomStep) * kZoomStep;
    if (lower == z)
        lower -= kZoomStep;
    applyZoom(lower);
    zoomChangedByUser();
}

void HDRImagePreview::zoomInClicked()
{
    // Goes to the next multiple of 25 above: 130 and 125 both become 150.
    applyZoom((zoom() / kZoomStep + 1) * kZoomStep);
    zoomChangedByUser();
}

void HDRImagePreview::actualSizeClicked()
{
    m_pZoomSlider->resetToDefault();
    zoomChangedByUser();
}

void HDRImagePreview::sliderValueUpdated() { zoomChangedByUser(); }

void HDRImagePreview::wheelZoom(qint32 iDelta, QPoint iPos)
{
    // One step per event, whatever the size of the turn; single precision.
    const float d = float(iDelta) / 120.0f;
    const int z = zoom();
    if (d < 0.0f)
    {
        const int next = int(float(z) * 0.9090909f);
        applyZoom(next == z ? z - 1 : next);
    }
    else if (d > 0.0f)
    {
        const int next = int(float(z) * 1.101f);
        applyZoom(next == z ? z + 1 : next);
    }
    zoomChangedByUser();
    updateRadar(iPos);
}

void HDRImagePreview::fitToScreenClicked()
{
    // No image yet (or an empty one): nothing to fit, the zoom stays.
    if (m_iImageWidth > 0 && m_iImageHeight > 0)
    {
        const float a = float(m_pScrollArea->width());
        const float b = float(m_pScrollArea->height());
        const float w = float(m_iImageWidth);
        const float h = float(m_iImageHeight);
        // The limiting side decides the scale. A 800 x 600 area and a 4000 x 2000 image give 1.33
        // against 2, so s is 800 / 4000 = 0.2 and the zoom int(19.8) = 19; 99 rather than 100
        // leaves the picture one percent under the exact fit. resizeLabel(false) then centres it.
        const float s = a / b >= w / h ? b / h : a / w;
        applyZoom(int(99.0f * s));
    }
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    // A resize of the scroll area refits only while fit is on.
    if (m_pFitButton->isChecked())
        fitToScreenClicked();
}

void HDRImagePreview::switchFitToScreenOn()
{
    fitToScreenClicked();
    m_pFitButton->setChecked(true);
}

void HDRImagePreview::setFitToScreen(bool fit)
{
    // Refits whenever the requested state differs from the stored flag; showPixmap sets that flag
    // back to false.
    if (fit != m_bHistogramShown)
        fitToScreenClicked();
    m_bHistogramShown = fit;
}

void HDRImagePreview::doubleClick()
{
    // click() runs the buttons' own slots and toggles the checkable fit button.
    if (m_pFitButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitButton->click();
}

void HDRImagePreview::resizeLabel() { resizeLabel(true); }

// Each scroll bar's value is kept as a fraction of its maximum, or 0.5 (the centre) when the
// position is not kept or the bar has no range. A value of 300 of 600 gives 0.5; after the resize
// a new maximum of 1600 gives 800.
void HDRImagePreview::resizeLabel(bool bKeepScrollBarPos)
{
    QScrollBar* bars[] = {m_pScrollArea->horizontalScrollBar(), m_pScrollArea->verticalScrollBar()};
    float fractions[] = {0.5f, 0.5f};
    if (bKeepScrollBarPos)
        for (int i = 0; i < 2; ++i)
            if (bars[i]->maximum() > 0)
                fractions[i] = float(bars[i]->value()) / float(bars[i]->maximum());

    const float scale = float(zoom()) / 100.0f;
    m_pLabel->resize(std::max(0, int(float(m_iImageWidth) * scale)), std::max(0, int(float(m_iImageHeight) * scale)));
    for (int i = 0; i < 2; ++i)
        bars[i]->setValue(int(float(bars[i]->maximum()) * fractions[i]));
}

void HDRImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY)
{
    // The drag is the scroll position at its start plus the mouse offset.
    m_pScrollArea->horizontalScrollBar()->setValue(int(uiScrollStartX) + iDeltaX);
    m_pScrollArea->verticalScrollBar()->setValue(int(uiScrollStartY) + iDeltaY);
    // The navigator sits at a fixed place of the viewport: a moved label
    // must be painted whole, not only where it was uncovered.
    m_pLabel->update();
}

// ---- showing ------------------------------------------------------------------

void HDRImagePreview::showPixmap(const QPixmap& pixmap)
{
    // When the new picture leaves the label size unchanged, same dimensions at the same zoom, the
    // old scroll position is put back over the centring that resizeLabel(false) applied.
    const QSize labelSize = m_pLabel->size();
    const int scrollX = m_pScrollArea->horizontalScrollBar()->value();
    const int scrollY = m_pScrollArea->verticalScrollBar()->value();
    m_iImageWidth = pixmap.width();
    m_iImageHeight = pixmap.height();
    m_pLabel->setPixmap(pixmap);
    updateFrameColor(m_bFrameAmbient);
    resizeLabel(false);
    if (m_pLabel->size() == labelSize)
    {
        m_pScrollArea->horizontalScrollBar()->setValue(scrollX);
        m_pScrollArea->verticalScrollBar()->setValue(scrollY);
    }
    m_bHistogramShown = false;
}

void HDRImagePreview::clearImage()
{
    // The zoom returns to its default of 100 and fit mode ends.
    m_pLabel->clear();
    m_pLabel->adjustSize();
    m_pZoomSlider->resetToDefault();
    m_pFitButton->setChecked(false);
}

void HDRImagePreview::updateFrameColor(bool bAmbient)
{
    // The flag is kept so showPixmap can pass it again.
    m_bFrameAmbient = bAmbient;
    m_pScrollArea->setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(
        "QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }", 0x7fffffff));
}

void HDRImagePreview::OnSwapImage(bool bSource)
{
    if (!g_pMainWindow)
        return;
    // Goes through showPixmap, so a picture of the same size keeps its scroll position.
    showPixmap(bSource ? g_pMainWindow->sourcePixmap() : g_pMainWindow->resultPixmap());
}

// ---- buttons ------------------------------------------------------------------

void HDRImagePreview::previewModeToggled(bool bEnabled)
{
    m_pPreviewModeButton->setIcon(QIcon::fromTheme(bEnabled ? "PreviewMode" : "PreviewMode_off"));
}

void HDRImagePreview::updateShowLimits()
{
    const bool checked = m_pShowLimitsButton->isChecked();
    // The engine gets the state as 0 or 1; the statistic and the tracking event are recorded only
    // on switching on.
    MP_UI_SetShowLimits(checked ? 1 : 0);
    if (checked && g_pMainWindow)
    {
        if (g_pMainWindow->m_pHDRStatistic)
            g_pMainWindow->m_pHDRStatistic->Update("m_iBorderPixelViewed", 1);
        g_pMainWindow->trackEvent("0303_BorderPixel");
    }
    emit showLimitsClicked();
}

void HDRImagePreview::hidePreviewModeButton()
{
    SetActionVisible(m_pPreviewModeAction, m_pPreviewModeButton, false);
}

void HDRImagePreview::resetButtons()
{
    // Back to the start state: preview button shown and in line with the program state, fit and
    // border pixels off, the engine's border flag cleared and its button hidden.
    SetActionVisible(m_pPreviewModeAction, m_pPreviewModeButton, true);
    m_pPreviewModeButton->setChecked(CProgramState::Instance()->m_bPreviewMode);
    m_pFitButton->setChecked(false);
    m_pShowLimitsButton->setChecked(false);
    MP_UI_SetShowLimits(0);
    SetActionVisible(m_pShowLimitsAction, m_pShowLimitsButton, false);
}

void HDRImagePreview::showShowLimitsButton() { SetActionVisible(m_pShowLimitsAction, m_pShowLimitsButton, true); }

void HDRImagePreview::hideShowLimitsButton()
{
    // The engine's flag is cleared too, so a hidden button never leaves border pixels on.
    m_pShowLimitsButton->setChecked(false);
    MP_UI_SetShowLimits(0);
    SetActionVisible(m_pShowLimitsAction, m_pShowLimitsButton, false);
}

// ---- project and view state ---------------------------------------------------

void HDRImagePreview::markProjectChanged(bool changed)
{
    // The aborted-run flag is cleared on every call, changed or not. Each change enables saving
    // and counts; the third change since the counter was last reset, and every one after it,
    // clears the timeline selection.
    setRunAbortedFlag(false);
    if (!changed || !g_pMainWindow)
        return;
    HDRMainWindow* window = g_pMainWindow;
    if (window->saveProjectAct)
        window->saveProjectAct->setEnabled(true);
    ++window->m_iChangesSinceUndo;
    if (window->m_iChangesSinceUndo > 2 && window->m_pTimelineDock)
        window->m_pTimelineDock->clearSelection();
}

void HDRImagePreview::saveViewState()
{
    m_bSavedFit = m_pFitButton->isChecked();
    // The zoom is stored as a fraction and the scroll positions as absolute values.
    m_fSavedZoom = m_pZoomSlider->valueFraction();
    m_fSavedScrollX = float(m_pScrollArea->horizontalScrollBar()->value());
    m_fSavedScrollY = float(m_pScrollArea->verticalScrollBar()->value());
}

void HDRImagePreview::restoreViewState()
{
    // A fitted picture stays fitted, at the zoom it had: the window is back
    // at its size, and a layout still settling must not change the fit.
    if (m_bSavedFit) {
        m_pZoomSlider->setValueFraction(m_fSavedZoom);
        resizeLabel(true);
        m_pFitButton->setChecked(true);
        return;
    }
    // The absolute scroll values are written after zoomChangedByUser so they replace the fraction
    // it carried over.
    m_pZoomSlider->setValueFraction(m_fSavedZoom);
    zoomChangedByUser();
    m_pScrollArea->horizontalScrollBar()->setValue(int(m_fSavedScrollX));
    m_pScrollArea->verticalScrollBar()->setValue(int(m_fSavedScrollY));
}

// ---- cursor report ------------------------------------------------------------

void HDRImagePreview::updateStatusBar(QPoint pos, QRgb) { updateRadar(pos); }

void HDRImagePreview::updateRadar(QPoint pixmapPosition)
{
    if (!g_pMainWindow || !g_pMainWindow->m_pPostProcessingDockWidget || !g_pMainWindow->m_pExposureSeries)
        return;
    const CExposureSeries* series = g_pMainWindow->m_pExposureSeries;
    const bool preview = CProgramState::Instance()->m_bPreviewMode;
    // The size in use depends on preview mode; a zero or negative size returns before the
    // division.
    const int wi = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const int hi = preview ? series->m_iPreviewHeight : series->m_iHeight;
    if (wi <= 0 || hi <= 0)
        return;
    // The pixel centre is normalised: x = 0 in a 400-pixel-wide image gives 0.00125.
    g_pMainWindow->m_pPostProcessingDockWidget->updateRadarThumbnail(
        (float(pixmapPosition.x()) + 0.5f) / float(wi), (float(pixmapPosition.y()) + 0.5f) / float(hi));
}

// ---- transforms ---------------------------------------------------------------

void HDRImagePreview::updateMirror()
{
    // Each transform is left to the main window and does nothing without one.
    if (g_pMainWindow)
        g_pMainWindow->Mirror();
}

void HDRImagePreview::updateFlip()
{
    if (g_pMainWindow)
        g_pMainWindow->Flip();
}

void HDRImagePreview::updateRotateLeft()
{
    if (g_pMainWindow)
        g_pMainWindow->RotateLeft();
}

void HDRImagePreview::updateRotateRight()
{
    if (g_pMainWindow)
        g_pMainWindow->RotateRight();
}
