#pragma once
// The EXIF dock: the EXIF data of the current series.
#include "toolkit/HDRDockWidget.h"

class CExposure;

class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExifDockwidget() override;

    void infoText(QString& text) override;

    // The EXIF data of the series' master exposure; until the entry boxes
    // arrive only the exposure is kept.
    void showExposureSeries(CExposure* pExposure) { m_pShownExposure = pExposure; }
    CExposure* shownExposure() const { return m_pShownExposure; }

signals:
    void closeClicked();

private:
    CExposure* m_pShownExposure = nullptr;
};
