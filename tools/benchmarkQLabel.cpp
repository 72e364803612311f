/*
 * Paints the benchmark frame scaled to the label with a speed gauge over it: the frame time set
 * from outside gives a target angle, and each paint moves the needle 7.5% of the way toward it,
 * coloured from red through yellow to green as it swings right.
 */
#include "benchmarkQLabel.h"

#include "engine/core/MP_Maths.h"

#include <QPainter>
#include <QPolygonF>

// The pictures are compiled into the static library: registered by hand.
// (Outside any namespace, as the resource's initialiser is global.)
static void InitBenchmarkPictures()
{
    Q_INIT_RESOURCE(benchmark_pictures);
}

namespace {
struct SNeedleStop
{
    int r, g, b;
};
constexpr SNeedleStop kNeedleStops[3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
} // namespace

benchmarkQLabel::benchmarkQLabel(QWidget* parent) : QLabel(parent)
{
    InitBenchmarkPictures();
    setMouseTracking(false);
    m_GaugeImage = QImage(":/images/Tacho.png");
}

benchmarkQLabel::~benchmarkQLabel() = default;

float benchmarkQLabel::TargetAngle(float frameTimeMs)
{
    // A frame time of zero or below is read as 0.001 ms, so the division stays finite.
    const float time = frameTimeMs > 0.0f ? frameTimeMs : 0.001f;
    return 10.0f * MP_logbf(1000.0f / time + 1.0f, 1.35f) - 120.0f;
}

QColor benchmarkQLabel::NeedleColour(float angle)
{
    // -120 degrees gives f = 0 (red), 0 gives 1 (yellow), +120 gives 2, clamped to 1.9999 so i + 1
    // stays within the three stops. For example 60 degrees gives f = 1.5, halfway from yellow to
    // green: (127, 255, 0).
    const float f = MP_clampf((angle + 120.0f) / 240.0f * 2.0f, 0.0f, 1.9999f);
    const int i = int(f);
    const float a = f - float(i);
    const SNeedleStop& from = kNeedleStops[i];
    const SNeedleStop& to = kNeedleStops[i + 1];
    return QColor(int(float(to.r) * a + float(from.r) * (1.0f - a)), int(float(to.g) * a + float(from.g) * (1.0f - a)),
                  int(float(to.b) * a + float(from.b) * (1.0f - a)));
}

void benchmarkQLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QPixmap frame = pixmap();
    // Without a frame yet the gauge is painted alone.
    if (!frame.isNull()) {
        // Source mode lets the frame replace the label's contents instead of blending with them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(QRect(0, 0, width(), height()), frame, QRect(0, 0, frame.width(), frame.height()));
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(QPoint(4, 4), m_GaugeImage);

    m_fTargetAngle = TargetAngle(m_fFrameTimeMs);
    // Moving 7.5% of the remaining distance per paint smooths the needle; it settles only if
    // paints keep coming.
    m_fNeedleAngle = m_fNeedleAngle + (m_fTargetAngle - m_fNeedleAngle) * 0.075f;

    painter.setPen(QPen(QColor(16, 16, 16), 1, Qt::SolidLine));
    painter.setBrush(QBrush(NeedleColour(m_fNeedleAngle), Qt::SolidPattern));
    painter.translate(m_GaugeImage.width() / 2 + 4, m_GaugeImage.height() / 2 + 4);
    painter.rotate(m_fNeedleAngle);
    // The pivot is the gauge image's centre, offset by the same 4 pixels it is drawn at; the
    // needle's tip is 26 pixels above it.
    const QPointF needle[4] = {{0, -26}, {-5, 10}, {0, 5}, {5, 10}};
    painter.drawPolygon(needle, 4, Qt::OddEvenFill);
}
