/*
 * Computes a colour-wheel colour for each pixel and writes it into images in two ways.
 * SePa_ColorWheelColor turns the distance from the centre into a whiteness o, and the angle into a
 * hue blended among red, blue and green, optionally in steps. SePa_DrawColorWheelPixels splits the
 * rows of a raw square buffer into bands through a job struct that sePaWheelRows reads.
 * SePa_DrawColorWheelPoints paints the same colours point by point. Both skip pixels outside the
 * circle.
 */
#include "SePa_ColorWheelImage.h"

#include "engine/core/MP_BandRunner.h"
#include "toolkit/Helper_Colors.h"
#include "toolkit/Helper_Geometry.h"
#include "toolkit/Helper_Numbers.h"

#include <QColor>
#include <QPainter>

#include <cmath>

bool SePa_ColorWheelColor(int x, int y, const QPoint& centre, int radius, bool grating, QRgb& colour)
{
    if (radius < 0)
        return false;
    // o is 1 at the centre and 0 on the rim. With radius 0 the centre pixel gives 0/0, a NaN, and
    // every other pixel gives minus infinity, so nothing is drawn.
    float o = 1.0f - Helper::Distance(QPointF(x, y), QPointF(centre)) / float(radius);
    if (o < 0.0f || std::isnan(o))
        return false;
    if (grating)
        o = std::trunc(o * 5.5f) / 5.0f;
    float a = Helper::NormalizeAngle(Helper::AngleOfLine(QPointF(centre), QPointF(x, y)) - 90.0f);
    if (grating)
        a = float(Helper::Round(std::trunc(a) / 12.0f) * 12);
    const float h = a / 120.0f;
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);
    QColor base = h < 1.0f ? Helper::BlendColors(red, blue, h)
                 : h < 2.0f ? Helper::BlendColors(blue, green, h - 1.0f)
                            : Helper::BlendColors(green, red, h - 2.0f);
    base = Helper::MaximizeColor(base);
    colour = Helper::BlendColors(base, white, o).rgba();
    return true;
}

namespace {
struct SSePaWheelJob
{
    uint32_t* pixels;
    int s;
    QPoint centre;
    int radius;
    bool grating;
};

void sePaWheelRows(TaskFuncParams p)
{
    const auto* job = static_cast<const SSePaWheelJob*>(p.context);
    for (int y = p.ystart; y < p.yend; ++y) {
        // The offset is computed in size_t so that y * s cannot overflow int.
        uint32_t* row = job->pixels + size_t(y) * size_t(job->s);
        for (int x = 0; x < job->s; ++x) {
            QRgb colour;
            if (SePa_ColorWheelColor(x, y, job->centre, job->radius, job->grating, colour))
                row[x] = colour;
        }
    }
}
} // namespace

void SePa_DrawColorWheelPixels(uint32_t* pixels, int s, const QPoint& centre, int radius, bool grating)
{
    if (!pixels || s <= 0 || radius < 0)
        return;
    SSePaWheelJob job{pixels, s, centre, radius, grating};
    TaskFuncParams task;
    task.xend = s;
    task.context = &job;
    MP_MT_RunSinglePass(sePaWheelRows, &task, s);
}

void SePa_DrawColorWheelPoints(QImage& image, const QPoint& centre, int radius, bool grating)
{
    if (image.isNull() || radius < 0)
        return;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QRgb colour;
            if (!SePa_ColorWheelColor(x, y, centre, radius, grating, colour))
                continue;
            painter.setPen(QColor::fromRgba(colour));
            painter.drawPoint(x, y);
        }
}
