/*
 * Keeps two square wheel pictures, selected by m_iGrating as 0 or 1, in owned buffers sized to the
 * label's shorter side. Both are rebuilt on every resize. The label paints the selected picture
 * and reports the colour under a left click on an opaque pixel. SetCurrentColorPos finds where a
 * colour lies in the current picture as the mean position of its closest-matching pixels, so it
 * needs CreateImage to have filled the pictures first.
 */
#include "CSePa_ColorWheelLabel.h"

#include "SePa_ColorWheelImage.h"

#include "toolkit/Helper_Colors.h"
#include "toolkit/Helper_Exceptions.h"
#include "toolkit/Helper_Numbers.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(QWidget* parent) : GUI::CBaseLabel(parent) {}

void CSePa_ColorWheelLabel::CreateImage()
{
    std::cout << "CSePa_ColorWheelLabel::CreateImage()" << std::endl;
    // Both pictures are built in one pass; k == 1 asks SePa_DrawColorWheelPixels for the second
    // picture.
    for (int k = 0; k < 2; ++k) {
        const int s = std::min(width(), height());
        // A label with no area throws; resizeEvent and CSePa_ColorWheel::OnGrating catch it.
        if (s < 1)
            throw Helper::CExceptionInvalidParameter();
        const bool grown = m_Buffers[size_t(k)].tCreate(uint32_t(s) * uint32_t(s), Helper::eCP_ON_CREATE);
        m_BufferSizes[size_t(k)] = QSize(s, s);
        // When tCreate reports false, the stored picture and its pixels are kept and only the
        // recorded size is updated.
        if (!grown)
            continue;
        unsigned int* pixels = m_Buffers[size_t(k)].HandleClearPolicy();
        std::memset(pixels, 0, size_t(s) * size_t(s) * sizeof(unsigned int));
        // This QImage wraps the buffer without copying, with rows of s * 4 bytes, so the member
        // buffer must outlive it.
        m_Images[size_t(k)] = QImage(reinterpret_cast<uchar*>(pixels), s, s, s * 4, QImage::Format_ARGB32);
        // The radius leaves a margin of 16 pixels. For example, s = 200 gives a radius of 84.
        m_iRadius = s / 2 - 16;
        m_Centre = QPoint(width() / 2, height() / 2);
        // Written pixel by pixel rather than drawn point by point: the same picture, many times faster.
        SePa_DrawColorWheelPixels(pixels, s, m_Centre, m_iRadius, k == 1);
    }
    // The marker is found again on the new pixels.
    SetCurrentColorPos();
}

void CSePa_ColorWheelLabel::SetCurrentColorPos()
{
    m_CurrentColorPos = QPoint(0, 0);
    QColor colour = m_CurrentColor;
    // Black, or a grating other than 0 or 1, leaves the position at (0, 0).
    if ((colour.red() <= 0 && colour.green() <= 0 && colour.blue() <= 0) || (m_iGrating != 0 && m_iGrating != 1))
        return;
    if (m_iGrating == 1)
        colour = Helper::MaximizeColor(colour);
    const QImage& image = m_Images[size_t(m_iGrating)];
    int best = INT_MAX;
    long long count = 0, sumX = 0, sumY = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Transparent pixels lie outside the wheel and never match.
            if (qAlpha(row[x]) == 0)
                continue;
            // The distance is the sum of absolute channel differences. For example, (200, 100, 50)
            // against (190, 110, 50) gives 20.
            const int d = std::abs(colour.red() - qRed(row[x])) + std::abs(colour.green() - qGreen(row[x])) +
                          std::abs(colour.blue() - qBlue(row[x]));
            // A closer pixel restarts the sums and an equal one adds to them, so the result is the
            // centroid of all tied pixels. Ties at x 10 and 13 give 11.5, which is then rounded.
            if (d < best) {
                best = d;
                count = 1;
                sumX = x;
                sumY = y;
            } else if (d == best) {
                ++count;
                sumX += x;
                sumY += y;
            }
        }
    }
    // count stays 0 only when the picture has no opaque pixel, and the position then stays (0, 0).
    if (count > 0) {
        m_CurrentColorPos = QPoint(Helper::Round(float(sumX) / float(count)), Helper::Round(float(sumY) / float(count)));
        std::cout << "CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: " << best
                  << std::endl;
    }
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent* event)
{
    GUI::CBaseLabel::resizeEvent(event);
    try {
        CreateImage();
    } catch (const Helper::CExceptionInvalidParameter& e) {
        std::cout << "CSePa_ColorWheelLabel::resizeEvent() -> " << e.what() << std::endl;
    }
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage& image = Image(m_iGrating);
    // Before the first successful CreateImage the picture is null and nothing is painted.
    if (!image.isNull())
        painter.drawImage(0, 0, image);
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent* event)
{
    const QImage& image = Image(m_iGrating);
    const QPoint p = event->position().toPoint();
    // Other buttons, points outside the picture and transparent pixels outside the wheel are
    // ignored.
    if (event->button() != Qt::LeftButton || !image.valid(p) || qAlpha(image.pixel(p)) == 0)
        return;
    emit SigColorSelect(image.pixelColor(p));
}
