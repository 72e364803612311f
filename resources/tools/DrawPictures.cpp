// Draws the program's own pictures: the check box, combo box and spin box pictures of
// the main style sheet, the six cursors, the start page picture and the
// splash picture. The results are committed; run this again only to change
// them. From the repository root:
//   g++ -std=c++20 -fPIC resources/tools/DrawPictures.cpp -o /tmp/DrawPictures \
//       $(pkg-config --cflags --libs Qt6Gui) && QT_QPA_PLATFORM=offscreen /tmp/DrawPictures .
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>

namespace {
// Pixels left unpainted stay fully transparent in the saved PNG.
QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// On failure it reports on stderr and returns false, so main goes on writing the rest and still
// exits with 1.
bool Save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// ---- check boxes (13 x 13) ---------------------------------------------------
enum class EBoxState { Normal, Hover, Pressed, Disabled };

// The state chooses the frame, fill and tick colours; Normal keeps the defaults set on the next
// line.
QImage CheckBox(bool checked, EBoxState state)
{
    QImage image = Blank(13, 13);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QColor frame(200, 200, 200), fill(40, 40, 44), mark(150, 230, 120);
    switch (state) {
    case EBoxState::Hover: frame = QColor(240, 240, 240); fill = QColor(60, 60, 66); break;
    case EBoxState::Pressed: frame = QColor(150, 150, 150); fill = QColor(25, 25, 28); mark = QColor(110, 190, 90); break;
    case EBoxState::Disabled: frame = QColor(110, 110, 110); fill = QColor(70, 70, 70); mark = QColor(140, 140, 140); break;
    case EBoxState::Normal: break;
    }
    p.setPen(QPen(frame, 1.0));
    p.setBrush(fill);
    // The half-pixel offset puts the 1-pixel frame on pixel centres so it stays sharp. The
    // rectangle 0.5..12.5 fits the 13-pixel image.
    p.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 2, 2);
    if (checked) {
        // The tick is three points stroked with a 2-pixel round-capped pen and no fill.
        QPainterPath tick;
        tick.moveTo(3, 6.5);
        tick.lineTo(5.5, 9.5);
        tick.lineTo(10, 3.5);
        p.setPen(QPen(mark, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    return image;
}

// ---- combo box arrows (10 x 10) ----------------------------------------------
QImage ComboArrow(bool open, bool disabled)
{
    QImage image = Blank(10, 10);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Open is green and closed is light grey; disabled dims each.
    QColor colour = open ? QColor(150, 230, 120) : QColor(220, 220, 220);
    if (disabled)
        colour = open ? QColor(120, 140, 115) : QColor(120, 120, 120);
    QPolygonF triangle;
    // The same downward triangle between y 3 and 8 is used in every state; only the colour
    // differs.
    triangle << QPointF(1, 3) << QPointF(9, 3) << QPointF(5, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(triangle);
    return image;
}

// ---- spin box arrows (7 x 5) -------------------------------------------------
QImage SpinArrow(bool up, bool disabled)
{
    QImage image = Blank(7, 5);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF triangle;
    // Up and down are mirror images within y 0.5..4.5, so each triangle stays inside the 5 rows.
    if (up)
        triangle << QPointF(0, 4.5) << QPointF(7, 4.5) << QPointF(3.5, 0.5);
    else
        triangle << QPointF(0, 0.5) << QPointF(7, 0.5) << QPointF(3.5, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(disabled ? QColor(120, 120, 120) : QColor(220, 220, 220));
    p.drawPolygon(triangle);
    return image;
}

// ---- cursors (32 x 32): white shapes with a black outline ---------------------
void Outline(QPainter& p, const QPainterPath& path, qreal width = 1.5)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(path);
}

// Tip at the lower left (0, 29), bulb at the upper right.
QImage Pipette()
{
    QImage image = Blank(32, 32);
    QPainter p(&image);
    // Moves the origin to the tip at the centre of pixel (0, 29). Rotating by -45 degrees makes
    // the +x axis point up and right, so the pipette lies along the diagonal.
    p.translate(0.5, 29.5);
    p.rotate(-45);
    QPainterPath body;
    // Along that axis the body runs 0..22, the collar 22..26 and the bulb 26..37. 37 times cos 45°
    // is about 26 pixels, so the bulb ends near the upper right corner.
    body.moveTo(0, 0);
    body.lineTo(4, -2);
    body.lineTo(22, -2);
    body.lineTo(22, 2);
    body.lineTo(4, 2);
    body.closeSubpath();
    Outline(p, body);
    QPainterPath collar;
    collar.addRoundedRect(QRectF(22, -4.5, 4, 9), 1, 1);
    Outline(p, collar);
    QPainterPath bulb;
    bulb.addEllipse(QRectF(26, -4, 11, 8));
    // The bulb is filled dark grey, unlike the white that Outline gives.
    p.setBrush(QColor(60, 60, 60));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(bulb);
    return image;
}

// Centre at (16, 15), an open middle so the picked pixel stays visible.
QImage Cross()
{
    QImage image = Blank(32, 32);
    QPainter p(&image);
    // The half-pixel offset centres the strokes on pixel (16, 15).
    const QPointF c(16.5, 15.5);
    // Two passes: a 4-pixel white stroke, then a 1.5-pixel black stroke on top, so the lines show
    // on both light and dark images. Each arm stops 4 pixels short of the centre.
    for (const QColor& colour : {QColor(Qt::white), QColor(Qt::black)}) {
        const qreal w = colour == Qt::white ? 4.0 : 1.5;
        p.setPen(QPen(colour, w, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(c.x(), 1), QPointF(c.x(), c.y() - 4));
        p.drawLine(QPointF(c.x(), c.y() + 4), QPointF(c.x(), 30));
        p.drawLine(QPointF(1, c.y()), QPointF(c.x() - 4, c.y()));
        p.drawLine(QPointF(c.x() + 4, c.y()), QPointF(31, c.y()));
    }
    return image;
}

// Both hands keep their palm around (9, 9), so the hot spot does not move
// when one replaces the other.
QImage Hand(bool open)
{
    QImage image = Blank(32, 32);
    QPainter p(&image);
    QPainterPath hand;
    // Winding fill joins the overlapping finger, thumb and palm rectangles. simplified() then
    // turns them into one outline, so no inner edges are stroked.
    hand.setFillRule(Qt::WindingFill);
    if (open) {
        // The staggered tops make the open fingers uneven. Each finger is 3.5 wide from x 3, so
        // the four span x 3..17.
        const qreal tops[4] = {0.5, -0.5, 0.0, 1.5};
        for (int i = 0; i < 4; ++i)
            hand.addRoundedRect(QRectF(3 + i * 3.5, tops[i], 3.5, 10), 1.7, 1.7);
        hand.addRoundedRect(QRectF(-0.5, 7, 3.5, 7), 1.7, 1.7); // thumb
    } else {
        // The closed fingers are stubs 5 pixels high from y 4, mostly covered by the palm that
        // starts at y 6.
        for (int i = 0; i < 4; ++i)
            hand.addRoundedRect(QRectF(3 + i * 3.5, 4, 3.5, 5), 1.7, 1.7);
    }
    hand.addRoundedRect(QRectF(2.5, 6, 14.5, 12), 4, 4);
    Outline(p, hand.simplified(), 1.2);
    p.setPen(QPen(Qt::black, 0.8));
    // These lines fall on the finger boundaries at x 6.5, 10 and 13.5. They are drawn after the
    // outline so they stay on top.
    for (int i = 1; i < 4; ++i) // gaps between the fingers
        p.drawLine(QPointF(3 + i * 3.5, open ? 4 : 5), QPointF(3 + i * 3.5, open ? 9 : 8.5));
    return image;
}

// Four arrows around (12, 12).
QImage DragDirection()
{
    QImage image = Blank(32, 32);
    QPainter p(&image);
    // The origin moves to the centre of pixel (12, 12).
    p.translate(12.5, 12.5);
    QPainterPath arrows;
    arrows.setFillRule(Qt::WindingFill);
    // One arrow pointing up is rotated by 0, 90, 180 and 270 degrees. Each has a 3-wide shaft and
    // a tip 11.5 from the centre, so the cursor spans about pixels 1..24.
    for (int i = 0; i < 4; ++i) {
        QTransform turn;
        turn.rotate(90 * i);
        QPainterPath arrow;
        arrow.moveTo(-1.5, -1.5);
        arrow.lineTo(-1.5, -7);
        arrow.lineTo(-4.5, -7);
        arrow.lineTo(0, -11.5);
        arrow.lineTo(4.5, -7);
        arrow.lineTo(1.5, -7);
        arrow.lineTo(1.5, -1.5);
        arrow.closeSubpath();
        arrows.addPath(turn.map(arrow));
    }
    // The centre square covers where the four shafts meet, so simplified() yields one closed
    // shape.
    arrows.addRect(QRectF(-2.5, -2.5, 5, 5));
    Outline(p, arrows.simplified(), 1.2);
    return image;
}

// A tipped bucket whose paint runs down to the hot spot (10, 21).
QImage Fill()
{
    QImage image = Blank(32, 32);
    QPainter p(&image);
    // save and restore keep the bucket's translate and rotate away from the drip, which uses plain
    // image coordinates.
    p.save();
    p.translate(19, 12);
    p.rotate(-35);
    QPainterPath bucket;
    bucket.moveTo(-7, -6);
    bucket.lineTo(7, -6);
    bucket.lineTo(5.5, 9);
    bucket.lineTo(-5.5, 9);
    bucket.closeSubpath();
    Outline(p, bucket, 1.4);
    p.setPen(QPen(Qt::black, 1.4));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree, so 0 to 180 * 16 draws the upper half.
    p.drawArc(QRectF(-6, -11, 12, 10), 0, 180 * 16); // handle
    p.restore();
    QPainterPath drip;
    drip.moveTo(12, 8);
    // Two curves run from (12, 8) down to the tip near (10.5, 21.5) and back, forming one closed
    // drop.
    drip.cubicTo(9, 12, 8, 17, 10.5, 21.5);
    drip.cubicTo(13, 17, 13, 12, 12, 8);
    // restore() also dropped the antialiasing that Outline set, so it is set again for the drip.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(QColor(60, 120, 220));
    p.drawPath(drip);
    return image;
}

// ---- start page and splash ---------------------------------------------------
// A sun over layered hills in the tones of a bracketed exposure series.
void Landscape(QPainter& p, const QRectF& area)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The vertical sky runs from dark blue at the top, through orange at 55 %, to a dark tone at
    // the bottom.
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(18, 30, 58));
    sky.setColorAt(0.55, QColor(214, 120, 60));
    sky.setColorAt(1.0, QColor(40, 28, 36));
    p.fillRect(area, sky);
    // The sun sits at the horizontal centre, 55 % down where the sky is orange. Its glow has a
    // radius of 45 % of the height and fades to fully transparent.
    const QPointF sun(area.center().x(), area.top() + area.height() * 0.55);
    QRadialGradient glow(sun, area.height() * 0.45);
    glow.setColorAt(0.0, QColor(255, 240, 200, 255));
    glow.setColorAt(0.12, QColor(255, 214, 130, 230));
    glow.setColorAt(1.0, QColor(255, 160, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, area.height() * 0.45, area.height() * 0.45);
    const QColor layers[3] = {QColor(70, 50, 70), QColor(44, 34, 52), QColor(22, 20, 30)};
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hill;
        // The hill baselines lie at 62, 72 and 82 % of the height. Each later, darker layer is
        // drawn in front of the one before.
        const qreal base = area.top() + area.height() * (0.62 + 0.1 * layer);
        hill.moveTo(area.left(), area.bottom());
        // 65 samples cross the width. sin·cos lies in -1..1, so each point rises 0 to 0.12 of the
        // height above its baseline.
        for (int i = 0; i <= 64; ++i) {
            const qreal x = area.left() + area.width() * i / 64.0;
            const qreal y = base - area.height() * 0.06 * (1.0 + qSin(i * 0.31 + layer * 1.7) * qCos(i * 0.13 + layer));
            hill.lineTo(x, y);
        }
        // Closing along the bottom corners makes each hill a filled area under its curve.
        hill.lineTo(area.right(), area.bottom());
        hill.closeSubpath();
        p.setBrush(layers[layer]);
        p.drawPath(hill);
    }
}

void Title(QPainter& p, const QRectF& area, int pixelSize, const QString& text)
{
    // If the requested family is missing, Qt substitutes another font.
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    // A copy offset by 2, 2 in black at alpha 120 gives a shadow under the light text drawn next.
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(area.translated(2, 2), Qt::AlignHCenter | Qt::AlignTop, text);
    p.setPen(QColor(245, 240, 232));
    p.drawText(area, Qt::AlignHCenter | Qt::AlignTop, text);
}

QImage StartPage()
{
    // The RGB32 image is not filled first, because Landscape's fillRect covers the whole
    // rectangle.
    QImage image(560, 315, QImage::Format_RGB32);
    QPainter p(&image);
    Landscape(p, image.rect());
    Title(p, QRectF(0, 24, 560, 60), 40, "ZavaveRudiz");
    return image;
}

QImage Splash()
{
    QImage image(640, 360, QImage::Format_RGB32);
    QPainter p(&image);
    Landscape(p, image.rect());
    Title(p, QRectF(0, 40, 640, 70), 52, "ZavaveRudiz");
    QFont font("DejaVu Sans");
    font.setPixelSize(18);
    p.setFont(font);
    p.setPen(QColor(240, 230, 215));
    // The subtitle sits just below the 52-pixel title.
    p.drawText(QRectF(0, 108, 640, 30), Qt::AlignHCenter | Qt::AlignTop, "HDR  -  RAW  -  Video");
    return image;
}
} // namespace

int main(int argc, char** argv)
{
    // The application object is needed before fonts and text can be drawn; the header's command
    // runs it offscreen.
    QGuiApplication app(argc, argv);
    // The first argument is the repository root; without it the current directory is used.
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(".");
    const QString res = root + "/resources/";
    bool ok = true;
    const struct
    {
        const char* name;
        bool checked;
        EBoxState state;
    } boxes[] = {
        {"checkbox_checked", true, EBoxState::Normal},
        {"checkbox_checked_disabled", true, EBoxState::Disabled},
        {"checkbox_checked_hover", true, EBoxState::Hover},
        {"checkbox_checked_pressed", true, EBoxState::Pressed},
        {"checkbox_unchecked", false, EBoxState::Normal},
        {"checkbox_unchecked_disabled", false, EBoxState::Disabled},
        {"checkbox_unchecked_hover", false, EBoxState::Hover},
        {"checkbox_unchecked_pressed", false, EBoxState::Pressed},
    };
    // ok &= keeps going after a failure so every picture is attempted. Any failure makes the exit
    // code 1.
    for (const auto& b : boxes)
        ok &= Save(CheckBox(b.checked, b.state), res + "styles/" + b.name + ".png");
    ok &= Save(ComboArrow(false, false), res + "styles/combobox_downarrow.png");
    ok &= Save(ComboArrow(false, true), res + "styles/combobox_downarrow_disabled.png");
    ok &= Save(ComboArrow(true, false), res + "styles/combobox_downarrow_on.png");
    ok &= Save(ComboArrow(true, true), res + "styles/combobox_downarrow_on_disabled.png");
    ok &= Save(SpinArrow(true, false), res + "styles/spinbox_uparrow.png");
    ok &= Save(SpinArrow(true, true), res + "styles/spinbox_uparrow_disabled.png");
    ok &= Save(SpinArrow(false, false), res + "styles/spinbox_downarrow.png");
    ok &= Save(SpinArrow(false, true), res + "styles/spinbox_downarrow_disabled.png");

    ok &= Save(Pipette(), res + "cursor/Cursor_Pipette.png");
    ok &= Save(Cross(), res + "cursor/Cursor_Cross.png");
    ok &= Save(Hand(false), res + "cursor/Cursor_ClosedHand.png");
    ok &= Save(Hand(true), res + "cursor/Cursor_OpenHand.png");
    ok &= Save(DragDirection(), res + "cursor/Cursor_DragDirection.png");
    ok &= Save(Fill(), res + "cursor/Cursor_Fill.png");

    // The two backgrounds go under data/images, not under resources.
    ok &= Save(StartPage(), root + "/data/images/zavaverudizback.png");
    ok &= Save(Splash(), root + "/data/images/zavaverudizstartup.png");
    return ok ? 0 : 1;
}
