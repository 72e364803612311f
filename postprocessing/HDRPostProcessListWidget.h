#pragma once
// The catalogue list of every operator that is not a tone mapper. Besides
// "hinzufügen" its context menu carries the category filter commands, which
// it reports as signals; the dock connects them to its hidden filter buttons.
#include "HDRTonemappingListWidget.h"

#include <array>

class HDRPostProcessingDockWidget;

class HDRPostProcessListWidget : public HDRTonemappingListWidget
{
    Q_OBJECT
public:
    explicit HDRPostProcessListWidget(HDRPostProcessingDockWidget* dock);

    // The action of a filter button (the dock's EFilterButton order).
    QAction* filterAction(int which) const { return m_aFilterActs[size_t(which)]; }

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

public slots:
    void contextClick() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

    HDRPostProcessingDockWidget* m_pDock = nullptr;
    // m_pFilterAllAct, m_pFilterMaskAct, ..., m_pFilterNoneAct.
    std::array<QAction*, 10> m_aFilterActs{};
};
