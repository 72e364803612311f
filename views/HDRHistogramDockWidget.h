#pragma once
// The histogram dock: five switches that choose the curves (luminance, red,
// green, blue, cumulative) and the picture of the histogram. The dock draws
// nothing itself: the main window reads the switches, renders the picture at
// the label's size and hands it over; a click on the picture asks for the
// enlarged histogram in the preview.
#include "toolkit/HDRDockWidget.h"

#include <QLabel>

class QCheckBox;

// A label that reports every mouse press, whatever the button.
class _QLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRHistogramDockWidget() override;

    void infoText(QString& text) override;
    void setHistogramPixmap(const QPixmap& pixmap);

    // The five switches in their order on screen, and the picture.
    QCheckBox* m_pLuminanceCheckBox = nullptr;
    QCheckBox* m_pRedCheckBox = nullptr;
    QCheckBox* m_pGreenCheckBox = nullptr;
    QCheckBox* m_pBlueCheckBox = nullptr;
    QCheckBox* m_pCumulativeCheckBox = nullptr;
    _QLabel* m_pImageLabel = nullptr;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

public slots:
    void checkBoxToggled();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
};
