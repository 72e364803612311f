#pragma once
// The catalogue list of every operator that is not a tone mapper. Besides
// "hinzufügen" its context menu carries the category filter commands, which
// it reports as signals; the dock connects them to its hidden filter buttons.
#include "HDRTonemappingListWidget.h"

class HDRPostProcessingDockWidget;

class HDRPostProcessListWidget : public HDRTonemappingListWidget
{
    Q_OBJECT
public:
    explicit HDRPostProcessListWidget(HDRPostProcessingDockWidget* dock);

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    void contextFilterPanorama();
    void contextFilterNone();

protected:
    HDRPostProcessingDockWidget* m_pDock = nullptr;
};
