// Draws the benchmark window's pictures at build time, so they are ours and
// the same on every machine: the 3840 x 768 source image of five panels (each
// with structure for its phase's kernel: a lit landscape, a geometric pattern,
// fine detail, the colour circle, a street of houses), the 63 x 63 gauge face
// and the five 16 x 16 star pictures (empty, a quarter to full).
// Usage: BenchmarkPictures <folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {
constexpr int kPanel = 768;

float HashNoise(int x, int y)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Panel 1: hills at low sun, with grass, for the structure light.
void DrawLandscape(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, 460);
    sky.setColorAt(0, QColor(28, 52, 120));
    sky.setColorAt(1, QColor(240, 170, 110));
    p.fillRect(0, 0, kPanel, 460, sky);
    QRadialGradient sun(520, 330, 220);
    sun.setColorAt(0, QColor(255, 250, 230, 255));
    sun.setColorAt(0.12, QColor(255, 230, 170, 230));
    sun.setColorAt(1, QColor(255, 200, 120, 0));
    p.fillRect(0, 0, kPanel, 460, sun);
    const QColor hills[] = {QColor(92, 78, 110), QColor(62, 58, 84), QColor(36, 44, 40)};
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath path;
        path.moveTo(0, kPanel);
        for (int x = 0; x <= kPanel; x += 8) {
            const double y = 400 + layer * 90 + 30 * std::sin(x * (0.011 + layer * 0.004) + layer) +
                             12 * std::sin(x * 0.05 + layer * 2.0);
            path.lineTo(x, y);
        }
        path.lineTo(kPanel, kPanel);
        p.fillPath(path, hills[layer]);
    }
    for (int i = 0; i < 2600; ++i) {
        const int x = int(HashNoise(i, 1) * kPanel);
        const int y = 600 + int(HashNoise(i, 2) * 168);
        const int h = 6 + int(HashNoise(i, 3) * 18);
        p.setPen(QPen(QColor(60 + int(HashNoise(i, 4) * 90), 90 + int(HashNoise(i, 5) * 80), 40), 1));
        p.drawLine(x, y, x + int(HashNoise(i, 6) * 6) - 3, y - h);
    }
}

// Panel 2: rings and a chequered grid, where a rotation and twist show.
void DrawGeometry(QPainter& p)
{
    for (int y = 0; y < kPanel; y += 48)
        for (int x = 0; x < kPanel; x += 48)
            p.fillRect(x, y, 48, 48, ((x + y) / 48) % 2 ? QColor(230, 230, 220) : QColor(40, 60, 90));
    p.setPen(Qt::NoPen);
    for (int r = 360; r > 0; r -= 30) {
        p.setBrush(r / 30 % 2 ? QColor(200, 60, 40, 200) : QColor(250, 210, 60, 200));
        p.drawEllipse(QPointF(384, 384), r, r);
    }
    p.setPen(QPen(QColor(20, 20, 20), 5));
    for (int a = 0; a < 360; a += 15)
        p.drawLine(QPointF(384, 384), QPointF(384 + 380 * std::cos(qDegreesToRadians(double(a))),
                                              384 + 380 * std::sin(qDegreesToRadians(double(a)))));
}

// Panel 3: fine detail in soft light, for the local contrast.
void DrawDetail(QImage& image, int left)
{
    for (int y = 0; y < kPanel; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y)) + left;
        for (int x = 0; x < kPanel; ++x) {
            const float soft = 0.5f + 0.3f * std::sin(x * 0.008f) * std::cos(y * 0.006f);
            const float bark = 0.5f + 0.5f * std::sin(x * 0.35f + 4.0f * std::sin(y * 0.03f));
            const float grain = HashNoise(x, y);
            const float v = std::clamp(soft * 0.7f + bark * 0.2f + grain * 0.1f, 0.0f, 1.0f);
            line[x] = qRgb(int(v * 200 + 30), int(v * 170 + 30), int(v * 130 + 20));
        }
    }
}

// Panel 4: the colour circle over a grey ramp, for the hue shift.
void DrawColours(QImage& image, int left)
{
    for (int y = 0; y < kPanel; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y)) + left;
        for (int x = 0; x < kPanel; ++x) {
            const float dx = float(x - 384);
            const float dy = float(y - 384);
            const float r = std::sqrt(dx * dx + dy * dy) / 360.0f;
            if (r > 1.0f) {
                const int g = x * 255 / kPanel;
                line[x] = qRgb(g, g, g);
                continue;
            }
            const float hue = (std::atan2(dy, dx) / float(M_PI) + 1.0f) * 0.5f;
            line[x] = QColor::fromHsvF(hue, std::min(1.0f, r * 1.2f), 0.95f).rgb();
        }
    }
}

// Panel 5: a street of houses with windows, edges for the pencil.
void DrawHouses(QPainter& p)
{
    p.fillRect(0, 0, kPanel, kPanel, QColor(190, 210, 230));
    p.fillRect(0, 600, kPanel, 168, QColor(90, 90, 95));
    for (int i = 0; i < 6; ++i) {
        const int x = 10 + i * 126;
        const int top = 220 + int(HashNoise(i, 9) * 200);
        p.fillRect(x, top, 116, 600 - top, QColor::fromHsv(20 + i * 37, 90, 200));
        QPolygon roof;
        roof << QPoint(x - 6, top) << QPoint(x + 58, top - 70) << QPoint(x + 122, top);
        p.setBrush(QColor(140, 50, 40));
        p.setPen(QPen(QColor(30, 30, 30), 3));
        p.drawPolygon(roof);
        for (int wy = top + 20; wy < 560; wy += 60)
            for (int wx = x + 14; wx < x + 100; wx += 46) {
                p.fillRect(wx, wy, 28, 36, QColor(60, 80, 110));
                p.drawRect(wx, wy, 28, 36);
            }
    }
}

QImage SourceImage()
{
    QImage image(5 * kPanel, kPanel, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        DrawLandscape(p);
        p.translate(kPanel, 0);
        DrawGeometry(p);
        p.translate(3 * kPanel, 0);
        DrawHouses(p);
    }
    DrawDetail(image, 2 * kPanel);
    DrawColours(image, 3 * kPanel);
    return image;
}

// The speedometer's face: a dark dial with an arc from red over yellow to
// green between -120 and +120 degrees, ticks and the pivot's ring.
QImage GaugeFace()
{
    QImage image(63, 63, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 200, 200), 1.5));
    p.setBrush(QColor(20, 20, 24, 220));
    p.drawEllipse(QRectF(1, 1, 61, 61));
    const QPointF centre(31.5, 31.5);
    for (int a = -120; a < 120; a += 4) {
        const float f = float(a + 120) / 240.0f;
        const QColor c = f < 0.5f ? QColor(255, int(510 * f), 0) : QColor(int(510 * (1 - f)), 255, 0);
        p.setPen(QPen(c, 4, Qt::SolidLine, Qt::FlatCap));
        // Qt's angles run anticlockwise from three o'clock; the gauge's clockwise from twelve.
        p.drawArc(QRectF(6, 6, 51, 51), int((90 - a - 4) * 16), 4 * 16);
    }
    p.setPen(QPen(QColor(235, 235, 235), 1.2));
    for (int a = -120; a <= 120; a += 30) {
        const double r = qDegreesToRadians(double(a));
        p.drawLine(centre + QPointF(20 * std::sin(r), -20 * std::cos(r)),
                   centre + QPointF(27 * std::sin(r), -27 * std::cos(r)));
    }
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(centre, 4, 4);
    return image;
}

// A five-pointed star filled from the left up to the fraction.
QImage Star(double fraction)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 3.2 : 7.5;
        const double a = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF point(8 + r * std::cos(a), 8.4 + r * std::sin(a));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(star, QColor(110, 110, 110));
    p.setClipRect(QRectF(0, 0, 16 * fraction, 16));
    p.fillPath(star, QColor(255, 200, 30));
    p.setClipping(false);
    p.setPen(QPen(QColor(60, 45, 0), 0.8));
    p.drawPath(star);
    return image;
}

bool SavePicture(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: BenchmarkPictures <folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;
    bool ok = SavePicture(SourceImage(), folder + "/Benchmark1.png");
    ok = SavePicture(GaugeFace(), folder + "/Tacho.png") && ok;
    const struct
    {
        const char* name;
        double fraction;
    } stars[] = {{"Star000", 0.0}, {"Star025", 0.25}, {"Star050", 0.5}, {"Star075", 0.75}, {"Star100", 1.0}};
    for (const auto& star : stars)
        ok = SavePicture(Star(star.fraction), folder + "/" + star.name + ".png") && ok;
    return ok ? 0 : 1;
}
