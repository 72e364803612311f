#pragma once
// The histogram dock: the HDR histogram of the current image.
#include "toolkit/HDRDockWidget.h"

class QCheckBox;
class QLabel;

class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRHistogramDockWidget() override;

    void infoText(QString& text) override;

    // The five switches of the histogram: luminance, red, green, blue,
    // "kumulativ"; and the label the histogram is drawn into.
    QCheckBox* m_pLuminanceCheckBox = nullptr;
    QCheckBox* m_pRedCheckBox = nullptr;
    QCheckBox* m_pGreenCheckBox = nullptr;
    QCheckBox* m_pBlueCheckBox = nullptr;
    QCheckBox* m_pCumulativeCheckBox = nullptr;
    QLabel* m_pImageLabel = nullptr;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();
};
