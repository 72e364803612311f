#pragma once
// The central result preview: a zoomable view of the current image with the
// image-function tool bar. Its tool buttons report to the main window through
// the signals below.
#include <QWidget>

class QScrollArea;
class QToolBar;

class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    HDRImagePreview(QWidget* parent, QToolBar* toolBar);

    QToolBar* toolBar() const { return m_pToolBar; }
    QScrollArea* scrollArea() const { return m_pScrollArea; }

    // The frame in the theme's colours; ambient uses the image's ambient
    // colour instead of the background (there is no image yet).
    void updateFrameColor(bool ambient);
    bool ambientFrame() const { return m_bAmbient; }
    // Shows the result (false) or the source image (true).
    void OnSwapImage(bool showSource);
    bool showsSource() const { return m_bShowSource; }
    // The zoom in percent and whether the view fits the screen.
    int zoomPercent() const { return m_iZoomPercent; }
    bool fitsToScreen() const { return m_bFitToScreen; }

public slots:
    // The zoom commands: the next multiple of 25 up or down within the zoom
    // range, 100 %, or the fit to the screen. The view follows with the
    // preview's image.
    void zoomInClicked();
    void zoomOutClicked();
    void fitToScreenClicked();
    void actualSizeClicked();

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();

private:
    QToolBar* m_pToolBar = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    bool m_bAmbient = false;
    bool m_bShowSource = false;
    int m_iZoomPercent = 100;
    bool m_bFitToScreen = false;
};
