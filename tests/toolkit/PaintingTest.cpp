/*
 * Paints helper shapes onto small white images and checks exact pixels, rows and bounding boxes,
 * then tests text eliding, colour arithmetic, grey conversion and the colour wheel. Paint gives
 * every draw a fresh 32 x 32 white image and a red pen; RowsWith, Untouched and DrawnBounds read
 * the result back against kWhite, kPen and kShadow. Antialiasing stays off, so pixel positions are
 * exact and each colour is pure pen or shadow. The last test hands null and inactive painters,
 * empty shapes and unsuitable images to the same helpers.
 */
#include "toolkit/GUI_Elide.h"
#include "toolkit/GUI_Painting.h"
#include "toolkit/Helper_Colors.h"

#include "tests/common/QtTestApp.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {
const QRgb kWhite = 0xFFFFFFFF;
const QRgb kPen = 0xFFFF0000;
const QRgb kShadow = 0xFF2E2E2E;

class Painting : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
};

// A white 32 x 32 image painted by draw with a red aliased pen of the width.
QImage Paint(const std::function<void(QPainter*)>& draw, int penWidth = 1)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(kPen), penWidth));
    draw(&painter);
    painter.end();
    return image;
}

// Collects the rows of column x that hold exactly colour, which tells line rows apart from shadow
// rows.
std::set<int> RowsWith(const QImage& image, int x, QRgb colour)
{
    std::set<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) == colour)
            rows.insert(y);
    }
    return rows;
}

bool Untouched(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kWhite)
                return false;
        }
    }
    return true;
}

// Unites one-pixel rects of every non-white pixel; an untouched image gives a null rect.
QRect DrawnBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kWhite)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}
} // namespace

TEST_F(Painting, ShadowedLineWidthWidensOnlyTheShadow)
{
    const QLine line(2, 10, 20, 10);
    // Width 0: the shadow has the pen's own width (1), one pixel lower.
    const QImage thin = Paint([&](QPainter* p) { GUI::DrawShadowedLine(p, line, 0); });
    // Column 8 lies inside the line, which runs from x 2 to x 20.
    EXPECT_EQ(RowsWith(thin, 8, kPen), (std::set<int>{10}));
    EXPECT_EQ(RowsWith(thin, 8, kShadow), (std::set<int>{11}));
    // Width 3: the shadow spans three rows around row 11, the line keeps one.
    const QImage wide = Paint([&](QPainter* p) { GUI::DrawShadowedLine(p, line, 3); });
    EXPECT_EQ(RowsWith(wide, 8, kPen), (std::set<int>{10}));
    EXPECT_EQ(RowsWith(wide, 8, kShadow), (std::set<int>{11, 12}));  // row 10 lies under the line
    // Bounds of 10..12 show that the width-3 shadow adds nothing above the line's row.
    EXPECT_EQ(DrawnBounds(wide).top(), 10);
    EXPECT_EQ(DrawnBounds(wide).bottom(), 12);
    // A pen of width 2 gives a shadow of width 2 when the width is 0.
    const QImage pen2 = Paint([&](QPainter* p) { GUI::DrawShadowedLine(p, line, 0); }, 2);
    // The two-pixel line covers one of the two shadow rows, so pen and shadow rows together make
    // three.
    EXPECT_EQ(RowsWith(pen2, 8, kShadow).size() + RowsWith(pen2, 8, kPen).size(), 3u);
}

TEST_F(Painting, ZeroRadiusDrawsNothing)
{
    const std::function<void(QPainter*)> draws[] = {
        [](QPainter* p) { GUI::DrawCircle(p, QPoint(16, 16), 0); },
        [](QPainter* p) { GUI::DrawCircleF(p, QPointF(16, 16), 0.0f); },
        [](QPainter* p) { GUI::DrawArc(p, QPoint(16, 16), 0, 0, 90); },
        [](QPainter* p) { GUI::DrawArcF(p, QPointF(16, 16), 0.0f, 0.0f, 90.0f); },
        [](QPainter* p) { GUI::DrawShadowedCircle(p, QPoint(16, 16), 0, 2); },
        [](QPainter* p) { GUI::DrawShadowedArc(p, QPoint(16, 16), 0, 0, 90, 2); },
    };
    // Every circle and arc helper, plain or shadowed, skips a radius of 0.
    for (const auto& draw : draws)
        EXPECT_TRUE(Untouched(Paint(draw)));
    // A positive radius does draw, with its shadow.
    const QImage circle = Paint([](QPainter* p) { GUI::DrawShadowedCircle(p, QPoint(16, 16), 5, 0); });
    // QPainter's outline of the corner rect (11, 11)-(21, 21) reaches one pixel past its right edge.
    EXPECT_EQ(circle.pixel(11, 16), kPen);
    EXPECT_EQ(circle.pixel(22, 16), kPen);
    // The shadow is the outline moved one pixel right and down: (22, 16) becomes (23, 17).
    EXPECT_EQ(circle.pixel(23, 17), kShadow);
}

TEST_F(Painting, CrossIsCentredOnTheRoundedCentre)
{
    // 10.5 rounds to 11 and 20.4 to 20; a size of 6 spans 3 each way, giving bounds of 8..14 and
    // 17..23.
    const QImage cross = Paint([](QPainter* p) { GUI::DrawCross(p, QPointF(10.5, 20.4), 6.0f); });
    EXPECT_EQ(DrawnBounds(cross), QRect(QPoint(8, 17), QPoint(14, 23)));
    EXPECT_EQ(cross.pixel(11, 20), kPen);
    // All four corners are set, so the cross is drawn along the diagonals.
    for (const QPoint& corner : {QPoint(8, 17), QPoint(14, 23), QPoint(14, 17), QPoint(8, 23)})
        EXPECT_EQ(cross.pixel(corner), kPen) << corner.x() << "," << corner.y();
    const QImage shadowed = Paint([](QPainter* p) { GUI::DrawShadowedCross(p, QPointF(10.5, 20.4), 6.0f, 0); });
    // The shadow adds one pixel to the right and below, pushing the bounds to (15, 24).
    EXPECT_EQ(DrawnBounds(shadowed), QRect(QPoint(8, 17), QPoint(15, 24)));
    EXPECT_EQ(shadowed.pixel(15, 24), kShadow);
}

TEST_F(Painting, OutlineAndBevelAndText)
{
    const QImage outline = Paint([](QPainter* p) { GUI::DrawRectOutline(p, QRect(2, 2, 10, 10), Qt::blue); });
    // The outline covers exactly the rect's 10 x 10 pixels, ending at 11, and the interior stays
    // white.
    EXPECT_EQ(DrawnBounds(outline), QRect(2, 2, 10, 10));
    EXPECT_EQ(outline.pixel(11, 11), QColor(Qt::blue).rgba());
    EXPECT_EQ(outline.pixel(6, 6), kWhite);

    const QImage bevel = Paint([](QPainter* p) { GUI::DrawBevelFrame(p, QRect(2, 2, 10, 10), Qt::green, Qt::blue); });
    // The first colour goes on the left edge and the second on the right.
    EXPECT_EQ(bevel.pixel(2, 6), QColor(Qt::green).rgba());
    EXPECT_EQ(bevel.pixel(11, 6), QColor(Qt::blue).rgba());

    const QImage text = Paint([](QPainter* p) { GUI::DrawShadowedText(p, 4, 24, "WW"); });
    const QImage plain = Paint([](QPainter* p) { p->drawText(4, 24, "WW"); });
    EXPECT_FALSE(Untouched(text));
    EXPECT_NE(text, plain); // the shadow copy is there as well
}

TEST_F(Painting, MousePredicates)
{
    EXPECT_TRUE(GUI::IsLeftButton(Qt::LeftButton));
    EXPECT_FALSE(GUI::IsLeftButton(Qt::RightButton));
    EXPECT_TRUE(GUI::IsRightButton(Qt::RightButton));
    // IsLeftButtonHeld accepts any combination of buttons that includes the left one.
    EXPECT_TRUE(GUI::IsLeftButtonHeld(Qt::LeftButton | Qt::RightButton));
    EXPECT_FALSE(GUI::IsLeftButtonHeld(Qt::RightButton));
    QPixmap empty;
    QPixmap one(1, 1);
    // HasPixmap is false both for null and for an empty pixmap.
    EXPECT_FALSE(GUI::HasPixmap(nullptr));
    EXPECT_FALSE(GUI::HasPixmap(&empty));
    EXPECT_TRUE(GUI::HasPixmap(&one));
}

TEST_F(Painting, ElideMiddle)
{
    const struct
    {
        int n;
        const char* expected;
    } cases[] = {{5, "ab...fgh"}, {1, ""}, {0, ""}, {-4, ""}, {8, "abcdefgh"}, {20, "abcdefgh"}, {2, "a...h"}};
    // n counts the characters kept, and the odd one goes to the end: 5 keeps "ab" and "fgh", 2
    // keeps "a" and "h"; below 2 the result is empty, and 8 or more returns the text whole.
    for (const auto& c : cases)
        EXPECT_EQ(GUI::ElideMiddle("abcdefgh", "...", c.n), QString(c.expected)) << c.n;
}

TEST_F(Painting, ElideToWidth)
{
    const QFont font;
    const QFontMetrics metrics(font);
    const int average = metrics.averageCharWidth();
    // Two average character widths are held back from the width: one pixel less leaves no room
    // even for "a", while the text's advance plus that margin returns the text whole.
    EXPECT_EQ(GUI::ElideToWidth("a", "...", font, 2 * average - 1), QString(""));
    EXPECT_EQ(GUI::ElideToWidth("a", "...", font, -5), QString(""));
    const QString text = "Eine sehr lange Überschrift";
    EXPECT_EQ(GUI::ElideToWidth(text, "...", font, 2 * average + metrics.horizontalAdvance(text)), text);
    const int width = 2 * average + metrics.horizontalAdvance(text) / 2;
    const QString elided = GUI::ElideToWidth(text, "...", font, width);
    EXPECT_TRUE(elided.contains("..."));
    // The elided text fits the width minus that margin and keeps a leading part of the original.
    EXPECT_LE(metrics.horizontalAdvance(elided), width - 2 * average);
    EXPECT_TRUE(text.startsWith(elided.left(elided.indexOf("..."))));
}

TEST_F(Painting, ColorArithmetic)
{
    // ColorDistance sums the absolute channel differences: 3 x 255 = 765 for black to white, and
    // 10 + 10 + 0 = 20 for the second pair.
    EXPECT_EQ(Helper::ColorDistance(Qt::black, Qt::white), 765);
    EXPECT_EQ(Helper::ColorDistance(QColor(10, 20, 30), QColor(20, 10, 30)), 20);
    // MaximizeColor scales until the largest channel is 255: a factor of 2.55 turns 50, 100, 25
    // into 127.5, 255, 63.75, rounded to 128, 255, 64; black has no channel to scale and stays
    // black.
    EXPECT_EQ(Helper::MaximizeColor(QColor(50, 100, 25)).rgba(), QColor(128, 255, 64).rgba());
    EXPECT_EQ(Helper::MaximizeColor(QColor(Qt::black)).rgba(), QColor(Qt::black).rgba());
    const QColor hsv = QColor::fromHsv(10, 100, 100);
    EXPECT_EQ(Helper::MaximizeColor(hsv), hsv); // not an RGB colour: unchanged
    // Alpha is blended too: 0 to 255 at 0.5 gives 127.5, rounded to 128; a factor of 2 stops at
    // the second colour.
    EXPECT_EQ(Helper::BlendColors(QColor(0, 0, 0, 0), QColor(100, 200, 50, 255), 0.5f), QColor(50, 100, 25, 128));
    EXPECT_EQ(Helper::BlendColors(QColor(0, 0, 0), QColor(100, 100, 100), 2.0f), QColor(100, 100, 100));
    // PulseColor reaches the second colour halfway and is back at the first at 1.
    EXPECT_EQ(Helper::PulseColor(QColor(0, 0, 0), QColor(100, 200, 50), 0.5f), QColor(100, 200, 50));
    EXPECT_EQ(Helper::PulseColor(QColor(0, 0, 0), QColor(100, 200, 50), 1.0f), QColor(0, 0, 0));
}

TEST_F(Painting, ConvertToGrey)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(32, 64, 96, 7));
    image.setPixel(1, 0, qRgba(255, 255, 255, 255));
    ASSERT_TRUE(Helper::ConvertToGrey(image));
    // The weights 11, 16 and 5 sum to 32, so the shift by 5 keeps white at 255; here (352 + 1024 +
    // 480) >> 5 = 58, and alpha is kept.
    const int g = (11 * 32 + 16 * 64 + 5 * 96) >> 5;
    EXPECT_EQ(image.pixel(0, 0), qRgba(g, g, g, 7));
    EXPECT_EQ(image.pixel(1, 0), qRgba(255, 255, 255, 255));
    // Formats of fewer bits are refused, not read as 32-bit words.
    QImage small(3, 3, QImage::Format_Grayscale8);
    small.fill(9);
    const QImage before = small;
    EXPECT_FALSE(Helper::ConvertToGrey(small));
    EXPECT_EQ(small, before);
}

TEST_F(Painting, ColorWheelRadiiAndRefusals)
{
    const QRgb marker = 0x12345678;
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(marker);
    // The outer radius is half the shorter side less the margin, 50 / 2 - 10 = 15; the pair gives
    // the saturation at the rim and at the centre, as the checks below show.
    ASSERT_TRUE(Helper::DrawColorWheel(image, 10.0f, 0.0f, {1.0f, 0.0f}, 1.0f, false, true));
    // Centre (50, 25), outer radius 15.
    EXPECT_NE(image.pixel(65, 25), marker);
    // With the sixth argument false, pixels past the rim keep the marker.
    EXPECT_EQ(image.pixel(66, 25), marker);
    EXPECT_NE(image.pixel(50, 10), marker);
    EXPECT_EQ(image.pixel(50, 9), marker);
    EXPECT_EQ(QColor(image.pixel(65, 25)).hsvSaturation(), 255); // full at the rim
    EXPECT_EQ(QColor(image.pixel(50, 25)).hsvSaturation(), 0);   // grey at the centre
    EXPECT_EQ(QColor(image.pixel(50, 25)).value(), 255);

    // An inner radius beyond the outer one is refused and nothing changes.
    QImage ring(100, 50, QImage::Format_ARGB32);
    ring.fill(marker);
    const QImage before = ring;
    EXPECT_FALSE(Helper::DrawColorWheel(ring, 10.0f, 20.0f, {1.0f, 0.0f}, 1.0f, true, true));
    EXPECT_EQ(ring, before);

    // Equal radii: a one-pixel ring at the outer saturation, no division by zero.
    ASSERT_TRUE(Helper::DrawColorWheel(ring, 10.0f, 15.0f, {0.6f, 0.0f}, 1.0f, false, true));
    // Only distance 15 is drawn: x 64 and x 66 keep the marker.
    EXPECT_EQ(ring.pixel(64, 25), marker);
    EXPECT_EQ(ring.pixel(66, 25), marker);
    ASSERT_NE(ring.pixel(65, 25), marker);
    EXPECT_NEAR(QColor(ring.pixel(65, 25)).hsvSaturationF(), 0.6, 0.01);

    // Fill: transparent black outside the wheel when not opaque.
    QImage filled(40, 40, QImage::Format_ARGB32);
    filled.fill(marker);
    // A margin of 6 on 40 x 40 gives an outer radius of 14 around (20, 20), with an inner radius
    // of 5.
    ASSERT_TRUE(Helper::DrawColorWheel(filled, 6.0f, 5.0f, {1.0f, 0.1f}, 1.0f, true, false));
    EXPECT_EQ(filled.pixel(0, 0), 0x00000000u);
    EXPECT_EQ(filled.pixel(20, 20), 0x00000000u); // inside the inner radius
}

TEST_F(Painting, BadInputIsRefusedWithoutACrash)
{
    QImage nullImage;
    QPainter inactive; // a painter on no device
    QPainter* painters[] = {nullptr, &inactive};
    const QPoint points[3] = {QPoint(0, 0), QPoint(5, 0), QPoint(0, 5)};
    // Both a null painter and a painter on no device must pass through every helper without
    // drawing or crashing.
    for (QPainter* p : painters) {
        GUI::DrawRectOutline(p, QRect(0, 0, 5, 5), Qt::red);
        GUI::DrawBevelFrame(p, QRect(0, 0, 5, 5), Qt::red, Qt::blue);
        GUI::DrawPolygon(p, points, 3);
        GUI::DrawCircle(p, QPoint(5, 5), 3);
        GUI::DrawCircleF(p, QPointF(5, 5), 3.0f);
        GUI::DrawArc(p, QPoint(5, 5), 3, 0, 90);
        GUI::DrawArcF(p, QPointF(5, 5), 3.0f, 0.0f, 90.0f);
        GUI::DrawCross(p, QPointF(5, 5), 4.0f);
        GUI::DrawShadowedLine(p, QLine(0, 0, 5, 5), 2);
        GUI::DrawShadowedCircle(p, QPoint(5, 5), 3, 2);
        GUI::DrawShadowedArc(p, QPoint(5, 5), 3, 0, 90, 2);
        GUI::DrawShadowedArcInRect(p, QRect(0, 0, 5, 5), 0, 90, 2);
        GUI::DrawShadowedCross(p, QPointF(5, 5), 4.0f, 2);
        GUI::DrawShadowedText(p, 1, 1, "x");
    }
    // Empty and negative shapes on a real painter.
    const QImage none = Paint([&](QPainter* p) {
        GUI::DrawPolygon(p, nullptr, 3);
        GUI::DrawPolygon(p, points, 0);
        GUI::DrawPolygon(p, points, -2);
        GUI::DrawRectOutline(p, QRect(QPoint(10, 10), QPoint(5, 5)), Qt::red);
        GUI::DrawBevelFrame(p, QRect(QPoint(10, 10), QPoint(5, 5)), Qt::red, Qt::blue);
        GUI::DrawCircle(p, QPoint(5, 5), -3);
        GUI::DrawCircleF(p, QPointF(5, 5), -3.0f);
        GUI::DrawArc(p, QPoint(5, 5), -3, 0, 90);
        GUI::DrawShadowedCircle(p, QPoint(5, 5), -3, 2);
    });
    // Null points, zero or negative counts, inverted rects and negative radii all leave the image
    // white.
    EXPECT_TRUE(Untouched(none));

    EXPECT_FALSE(Helper::ConvertToGrey(nullImage));
    EXPECT_FALSE(Helper::DrawColorWheel(nullImage, 0.0f, 0.0f, {1.0f, 0.0f}, 1.0f, true, true));
    QImage tiny(4, 4, QImage::Format_ARGB32);
    // 4 / 2 - 10 leaves no positive outer radius.
    EXPECT_FALSE(Helper::DrawColorWheel(tiny, 10.0f, 0.0f, {1.0f, 0.0f}, 1.0f, true, true)); // outer <= 0
    QImage rgb16(20, 20, QImage::Format_RGB16);
    EXPECT_FALSE(Helper::DrawColorWheel(rgb16, 0.0f, 0.0f, {1.0f, 0.0f}, 1.0f, true, true));
    // A negative margin counts as none, a negative inner radius as 0.
    QImage wheel(20, 20, QImage::Format_ARGB32);
    wheel.fill(0);
    // An out-of-range margin, inner radius and saturations still produce a drawn wheel.
    EXPECT_TRUE(Helper::DrawColorWheel(wheel, -5.0f, -3.0f, {2.0f, -1.0f}, 1.0f, false, true));
    EXPECT_NE(wheel.pixel(10, 10), 0u);
    EXPECT_EQ(GUI::ElideToWidth(QString(), "...", QFont(), 500), QString());
}
