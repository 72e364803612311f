#pragma once
// The histogram dock: the HDR histogram of the current image.
#include "toolkit/HDRDockWidget.h"

class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRHistogramDockWidget() override;

    void infoText(QString& text) override;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();
};
