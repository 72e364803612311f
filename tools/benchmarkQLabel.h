#pragma once
// The benchmark window's image label: it shows the last computed frame and
// paints a speedometer over its top left corner, whose needle eases towards
// an angle that grows with the logarithm of the frame rate and whose colour
// runs from red over yellow to green.
#include <QColor>
#include <QImage>
#include <QLabel>

class benchmarkQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit benchmarkQLabel(QWidget* parent);
    ~benchmarkQLabel() override;

    // The angle in degrees (clockwise, 0 straight up) that a frame time calls
    // for; a time of 0 or less counts as 0.001 ms, the fastest reading.
    static float TargetAngle(float frameTimeMs);
    // The needle's colour at an angle: red at -120, yellow at 0, green from +120.
    static QColor NeedleColour(float angle);

    // Kernel time of the last frame in milliseconds; written by the window.
    float m_fFrameTimeMs = 1000.0f;
    QImage m_GaugeImage;
    float m_fTargetAngle = -120.0f;
    float m_fNeedleAngle = -120.0f;

protected:
    // Draws the frame, the gauge face and the needle; each paint closes 7.5 %
    // of the gap between the needle and its target.
    void paintEvent(QPaintEvent* event) override;
};
