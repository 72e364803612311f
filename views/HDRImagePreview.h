#pragma once
// The central result preview: a zoomable view of the current image with the
// image-function tool bar. Its tool buttons report to the main window through
// the signals below.
#include <QWidget>

class QPushButton;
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
    // The checkable preview-mode button: checked while calculations run on
    // the reduced preview image (the program state's preview flag follows it).
    QPushButton* previewModeButton() const { return m_pPreviewModeButton; }

public slots:
    // The zoom commands; their work arrives with the preview's zoom.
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
    QPushButton* m_pPreviewModeButton = nullptr;
    bool m_bAmbient = false;
    bool m_bShowSource = false;
};
