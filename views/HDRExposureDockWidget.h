#pragma once
// The exposure dock: the images of the current series. A project participant.
#include "toolkit/HDRDockWidget.h"
#include "model/IProject.h"

class CExposureSeries;

class HDRExposureDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExposureDockWidget() override;

    void infoText(QString& text) override;

    // The exposure box of the series and its title; until the box arrives
    // only the title and the shown series are kept.
    void showExposureSeries(CExposureSeries* pSeries, bool bRefreshOnly);
    CExposureSeries* shownSeries() const { return m_pShownSeries; }
    void resetLabelHighlights() {}
    void resetDisplayMode(CExposureSeries*) {}
    void ResetPresetToIndex(int) {}
    void scrollToTop() {}

    void SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

private:
    CExposureSeries* m_pShownSeries = nullptr;
};
