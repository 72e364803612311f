#pragma once
// The picture of the painter's colour wheel, smooth (image 0) or in steps
// (image 1), and the place of the wheel's current colour on it.
#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/Helper_GrowingBuffer.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <array>

class CSePa_ColorWheelLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CSePa_ColorWheelLabel(QWidget* parent);

    // Renders both images when the label grew; throws
    // Helper::CExceptionInvalidParameter for a label without area.
    void CreateImage();
    void SetCurrentColorPos();

    const QImage& Image(int grating) const { return m_Images[size_t(grating == 1 ? 1 : 0)]; }
    int Radius() const { return m_iRadius; }
    QPoint Centre() const { return m_Centre; }
    QPoint CurrentColorPos() const { return m_CurrentColorPos; }

    QColor m_CurrentColor{0, 0, 0}; // the wheel's current colour
    int m_iGrating = 0;

signals:
    void SigColorSelect(QColor colour);

protected:
    // A label without area keeps its old pictures (the renderer throws for it).
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A click on the wheel picks the colour under the pointer.
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPoint m_CurrentColorPos{0, 0};
    int m_iRadius = 0;
    std::array<Helper::CGrowingBuffer<unsigned int>, 2> m_Buffers;
    std::array<QSize, 2> m_BufferSizes;
    std::array<QImage, 2> m_Images;
    QPoint m_Centre{0, 0};
};
