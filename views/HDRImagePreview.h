#pragma once
// The central result preview: the image the application presents, zoomable
// from 5 to 1000 % (2000 % on the largest screens), fitted to the window on
// request, scrolled by dragging, swapped with its source while the right
// button is held. Its controls (preview mode, show limits, 1:1, zoom slider,
// fit) sit in the main window's preview tool bar. It renders nothing itself:
// callers hand it finished pixmaps.
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class HDRSlider;
class QAction;
class QPushButton;
class QToolBar;
class _QPreviewLabel;
class _QScrollArea;

class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    HDRImagePreview(QWidget* parent, QToolBar* toolBar);
    ~HDRImagePreview() override;

    QToolBar* toolBar() const { return m_pToolBar; }
    _QScrollArea* scrollArea() const { return m_pScrollArea; }
    _QPreviewLabel* label() const { return m_pLabel; }

    void showPixmap(const QPixmap& pixmap);
    // No pixmap, zoom 100 %, fit off.
    void clearImage();
    void markProjectChanged(bool changed);
    void hidePreviewModeButton();
    void resetButtons();
    void showShowLimitsButton();
    void hideShowLimitsButton();
    void setRunAbortedFlag(bool aborted) { m_bRunAborted = aborted; }
    bool runAborted() const { return m_bRunAborted; }
    // Zoom, fit and scroll position, kept while another window or mode
    // changes them.
    void saveViewState();
    void restoreViewState();
    void setFitToScreen(bool fit);
    void switchFitToScreenOn();

    // The zoom in percent.
    int zoom() const;
    bool histogramShown() const { return m_bHistogramShown; }
    bool ambientFrame() const { return m_bFrameAmbient; }
    // Size in pixels of the pixmap last shown; -1 before the first.
    int imageWidth() const { return m_iImageWidth; }
    int imageHeight() const { return m_iImageHeight; }
    bool previewModeButtonVisible() const;

    // The controls, for the windows that style them.
    QPushButton* previewModeButton() const { return m_pPreviewModeButton; }
    QPushButton* showLimitsButton() const { return m_pShowLimitsButton; }
    QPushButton* actualSizeButton() const { return m_pActualSizeButton; }
    QPushButton* fitButton() const { return m_pFitButton; }
    HDRSlider* zoomSlider() const { return m_pZoomSlider; }

public slots:
    void zoomOutClicked();
    void zoomInClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void doubleClick();
    void previewModeToggled(bool bEnabled);
    void sliderValueUpdated();
    void resizeLabel(bool bKeepScrollBarPos);
    void resizeLabel();
    void updateFrameColor(bool bAmbient);
    void updateShowLimits();
    void updateStatusBar(QPoint pos, QRgb rgb);
    void OnSwapImage(bool bSource);
    // Forward to the main window's transforms of the same name.
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushOpacitySliderUpdated();
    void brushSliderUpdated();

private:
    QPushButton* makeToolButton(const QString& icon, const QString& toolTip);
    // Sets the zoom; the slider clamps it to its range.
    void applyZoom(int z);
    // A zoom change by the user: fit off, label resized around the same
    // relative scroll position.
    void zoomChangedByUser();
    // Tells the radar of the post-processing dock where the cursor is.
    void updateRadar(QPoint pixmapPosition);

    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    QPushButton* m_pShowLimitsButton = nullptr;
    QAction* m_pShowLimitsAction = nullptr;
    HDRSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    QPushButton* m_pFitButton = nullptr;
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pLabel = nullptr;
    int m_iImageWidth = -1;
    int m_iImageHeight = -1;
    bool m_bHistogramShown = false;
    bool m_bFrameAmbient = false;
    bool m_bSavedFit = false;
    float m_fSavedZoom = 0.0f;
    float m_fSavedScrollX = 0.0f;
    float m_fSavedScrollY = 0.0f;
    QToolBar* m_pToolBar = nullptr;
    bool m_bRunAborted = false;
};

// The one image preview; null before the main window builds it.
extern HDRImagePreview* g_pImagePreview;
