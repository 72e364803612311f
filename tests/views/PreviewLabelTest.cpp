/*
 * Tests of the preview label: the navigator thumbnail shown while a zoomed image is dragged, the
 * browser progress texts and how they are painted, the pixmap pixel and colour reported on mouse
 * moves, and the pipette magnifier. Each test builds a bare preview through the fixture, shows a
 * flat or ramp pixmap, and drives the label with synthetic mouse, enter and leave events. It then
 * checks pixels of a grab of the label or the arguments caught by signal spies. PipetteState sets
 * the picking mode and override cursor for one block and restores both when it ends.
 */
#include "PreviewFixture.h"

#include "engine/core/MP_State.h"
#include "toolkit/CGlobalState.h"

#include <QEnterEvent>
#include <QSignalSpy>

namespace {
// The navigator's outer frame corner in the label's picture: the viewport
// point (19, area height - nh - 31) for a square image.
bool NavigatorShown(const HDRImagePreview* preview, int nh)
{
    // The viewport point is mapped into label coordinates because a zoomed label is scrolled
    // inside the viewport. For a 300-high area and nh = 90 the probe is (19, 179), six pixels
    // above and left of the navigator's own origin at (25, 185).
    const _QScrollArea* area = preview->scrollArea();
    const QPoint corner =
        preview->label()->mapFrom(area->viewport(), QPoint(19, area->height() - nh - 31));
    // The grab includes whatever the label paints over the image, so the gray frame pixel is
    // present only while the navigator is being painted.
    const QImage picture = preview->label()->grab().toImage();
    return picture.pixel(corner) == QColor(Qt::gray).rgb();
}

void SendEnter(QWidget* widget)
{
    // The event is sent directly, with local, window and global positions, so no real cursor has
    // to cross the widget.
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(widget->mapToGlobal(QPoint(1, 1))));
    QCoreApplication::sendEvent(widget, &event);
}

void SendLeave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// Sets the picking state of the pipette for one test.
class PipetteState
{
public:
    // Picking mode 4 and the cross cursor stay set only for this object's lifetime. The destructor
    // clears them in reverse order so later checks and tests see no pipette.
    PipetteState()
    {
        QApplication::setOverrideCursor(Qt::CrossCursor);
        g_iPickingMode = 4;
    }
    ~PipetteState()
    {
        g_iPickingMode = 0;
        QApplication::restoreOverrideCursor();
    }
};
} // namespace

TEST_F(PreviewTest, NavigatorOnlyWhileAZoomedImageIsDragged)
{
    // A 400 x 300 area: the navigator of a square image is 90 x 90.
    HDRImagePreview* preview = Bare(400, 300);
    preview->showPixmap(PreviewTestFlat(1000, 1000, Qt::red));
    _QPreviewLabel* label = preview->label();
    // The viewport centre lands at a different label point whenever the 1000 x 1000 image is
    // scrolled, so it is mapped rather than hard-coded.
    const QPoint start = label->mapFrom(preview->scrollArea()->viewport(), QPoint(200, 150));

    EXPECT_FALSE(NavigatorShown(preview, 90));
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_TRUE(NavigatorShown(preview, 90));
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_FALSE(NavigatorShown(preview, 90));

    // Right button: only after 5 pixels, then until the release.
    QTest::mousePress(label, Qt::RightButton, Qt::NoModifier, start);
    EXPECT_FALSE(NavigatorShown(preview, 90));
    // A move of (3, 3) stays below the 5-pixel threshold.
    QTest::mouseMove(label, start + QPoint(3, 3));
    EXPECT_FALSE(NavigatorShown(preview, 90));
    // The point (205, 150) is exactly 5 pixels right of the start, which is enough.
    QTest::mouseMove(label, label->mapFrom(preview->scrollArea()->viewport(), QPoint(205, 150)));
    EXPECT_TRUE(NavigatorShown(preview, 90));
    // Moving back inside the threshold keeps the navigator shown, because only the release ends
    // it.
    QTest::mouseMove(label, label->mapFrom(preview->scrollArea()->viewport(), QPoint(200, 150)));
    EXPECT_TRUE(NavigatorShown(preview, 90));
    QTest::mouseRelease(label, Qt::RightButton, Qt::NoModifier,
                        label->mapFrom(preview->scrollArea()->viewport(), QPoint(200, 150)));
    EXPECT_FALSE(NavigatorShown(preview, 90));

    // An image that fits never shows it. Its navigator would be 90 x 90 too.
    preview->showPixmap(PreviewTestFlat(200, 200, Qt::red));
    // A 200 x 200 image fits the 400 x 300 area, so nothing scrolls and label coordinates can be
    // used directly.
    QTest::mousePress(preview->label(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseMove(preview->label(), QPoint(90, 90));
    EXPECT_FALSE(NavigatorShown(preview, 90));
    QTest::mouseRelease(preview->label(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 90));
}

TEST_F(PreviewTest, NavigatorShowsTheVisiblePartUndarkened)
{
    HDRImagePreview* preview = Bare(400, 300);
    preview->showPixmap(PreviewTestFlat(1000, 1000, QColor(200, 0, 0)));
    QScrollBar* h = HBar(preview);
    QScrollBar* v = VBar(preview);
    // Scrolling to the top-left makes the visible rectangle cover the top-left corner of the
    // thumbnail.
    h->setValue(0);
    v->setValue(0);
    _QPreviewLabel* label = preview->label();
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    const QImage picture = label->grab().toImage();
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // The navigator sits at (25, 300 - 90 - 25) of the viewport; the visible
    // part is the top-left corner of the thumbnail.
    const QPoint origin = label->mapFrom(preview->scrollArea()->viewport(), QPoint(25, 185));
    // (10, 10) lies inside the visible rectangle and keeps the full red of 200. (80, 80) lies
    // outside it and is expected at half that, 100, with 2 levels of slack for scaling.
    const QColor visible = picture.pixel(origin + QPoint(10, 10));
    const QColor darkened = picture.pixel(origin + QPoint(80, 80));
    EXPECT_NEAR(visible.red(), 200, 2);
    EXPECT_NEAR(darkened.red(), 100, 2);
}

// Each case gives the browser mode, the progress fraction and the remaining time, followed by the
// expected lines. The table shows that a zero time drops the time line, zero progress drops the
// dots, and the number of dots grows with the progress.
TEST_F(PreviewTest, BrowserProgressTexts)
{
    const struct
    {
        int mode;
        float p;
        float t;
        QStringList lines;
    } cases[] = {
        {1, 0.5f, 10000.0f,
         {"Vorschaubilder werden erzeugt ...  50%", ". . . . . Bitte einen Moment Geduld . . . . .",
          "verbleibende Berechnungszeit: 12 Sekunden"}},
        {1, 0.25f, 60000.0f,
         {"Vorschaubilder werden erzeugt ...  25%", ". . Bitte einen Moment Geduld . .",
          "verbleibende Berechnungszeit: 3 Minuten 19 Sekunden"}},
        {1, 0.5f, 60000.0f,
         {"Vorschaubilder werden erzeugt ...  50%", ". . . . . Bitte einen Moment Geduld . . . . .",
          "verbleibende Berechnungszeit: 1 Minute 7 Sekunden"}},
        {1, 1.0f, 5000.0f,
         {"Vorschaubilder werden erzeugt ... 100%",
          ". . . . . . . . . . Bitte einen Moment Geduld . . . . . . . . . .",
          "verbleibende Berechnungszeit: 1 Sekunden"}},
        {1, 0.35f, 0.0f, {"Vorschaubilder werden erzeugt ...  35%", ". . . Bitte einen Moment Geduld . . ."}},
        {1, 0.0f, 5000.0f, {"Vorschaubilder werden erzeugt ...   0%", "Bitte einen Moment Geduld"}},
        {2, 0.1f, 0.0f, {"Galerie wird erstellt ...  10%", ". ESC zum abbrechen ."}},
    };
    // Streaming p and t after the check names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(_QPreviewLabel::browserProgressLines(c.mode, c.p, c.t), c.lines) << c.p << " " << c.t;
}

TEST_F(PreviewTest, BrowserProgressIsPaintedOverTheImage)
{
    HDRImagePreview* preview = Bare(400, 300);
    preview->showPixmap(PreviewTestFlat(400, 300, QColor(0, 0, 200)));
    const QImage plain = preview->label()->grab().toImage();
    // The mode, progress and time are set through the engine's UI state, and the next grab
    // repaints the label with them.
    MP_UI_SetBrowserMode(1);
    MP_UI_SetBrowserProgress(0.5f);
    MP_UI_SetBrowserTime(10000.0f);
    const QImage withText = preview->label()->grab().toImage();
    // The mode is reset before the checks so that the last grab and any later test see the label
    // without progress text.
    MP_UI_SetBrowserMode(0);
    int white = 0;
    // The alpha byte is masked off. The flat blue image has no white pixels, so every white pixel
    // counted comes from the text.
    for (int y = 0; y < withText.height(); ++y)
        for (int x = 0; x < withText.width(); ++x)
            if ((withText.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu)
                ++white;
    EXPECT_GT(white, 50);
    EXPECT_NE(plain, withText);
    EXPECT_EQ(preview->label()->grab().toImage(), plain);
}

TEST_F(PreviewTest, MoveReportsThePixmapPixelAndItsColour)
{
    HDRImagePreview* preview = Bare(400, 300);
    preview->showPixmap(PreviewTestRamp(300, 200));
    // At 50 % the 300-pixel-wide ramp gives a 150-pixel label.
    TypeZoom(preview, 50);
    _QPreviewLabel* label = preview->label();
    ASSERT_EQ(label->width(), 150);
    QSignalSpy moves(label, &_QPreviewLabel::moveSignal);
    // At 50 % each label pixel covers two pixmap pixels, so (7, 9) is reported as (14, 18), and
    // the ramp colour there is (14, 18, 77).
    QTest::mouseMove(label, QPoint(7, 9));
    ASSERT_GE(moves.count(), 1);
    EXPECT_EQ(moves.last().at(0).toPoint(), QPoint(14, 18));
    EXPECT_EQ(moves.last().at(1).value<QRgb>() & 0xFFFFFFu, qRgb(14, 18, 77) & 0xFFFFFFu);

    // At 3 / 4 the factor is 4 / 3 and the position truncates.
    TypeZoom(preview, 75);
    // At 75 % the factor is 4/3, so 10 becomes 13.33 and 5 becomes 6.67, which truncate to (13,
    // 6).
    QTest::mouseMove(label, QPoint(10, 5));
    EXPECT_EQ(moves.last().at(0).toPoint(), QPoint(13, 6));
}

TEST_F(PreviewTest, WithoutPixmapOrWidthNothingIsReported)
{
    HDRImagePreview* preview = Bare(400, 300);
    _QPreviewLabel* label = preview->label();
    QSignalSpy moves(label, &_QPreviewLabel::moveSignal);
    QSignalSpy wheels(label, &_QPreviewLabel::wheelZoom);
    // The events are sent straight to the label while it has no pixmap. Neither the move nor the
    // wheel may emit a signal, and the zoom stays at 100.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &move);
    QWheelEvent wheel(QPointF(3, 3), QPointF(3, 3), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(label, &wheel);
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(wheels.count(), 0);
    EXPECT_EQ(preview->zoom(), 100);

    // A pixmap shown at 5 % of one pixel leaves the label without width.
    preview->showPixmap(PreviewTestFlat(10, 10, Qt::red));
    // At 5 % a 10-pixel pixmap is 0.5 pixel wide, which becomes a width of 0.
    TypeZoom(preview, 5);
    ASSERT_EQ(label->width(), 0);
    // The same move event is sent again, now with a pixmap but with no width.
    QCoreApplication::sendEvent(label, &move);
    EXPECT_EQ(moves.count(), 0);
}

TEST_F(PreviewTest, PipetteMagnifierFollowsTheCursorInsideThePixmap)
{
    HDRImagePreview* preview = Bare(400, 300);
    preview->showPixmap(PreviewTestRamp(300, 200));
    _QPreviewLabel* label = preview->label();
    QLabel* magnifier = label->magnifier();
    QSignalSpy leaves(label, &_QPreviewLabel::leaveSignal);

    // Without picking, entering shows nothing.
    SendEnter(label);
    EXPECT_FALSE(magnifier->isVisible());
    EXPECT_TRUE(label->cursorInside());
    SendLeave(label);
    EXPECT_EQ(leaves.count(), 1);
    EXPECT_FALSE(label->cursorInside());

    {
        PipetteState pipette;
        SendEnter(label);
        EXPECT_TRUE(magnifier->isVisible());
        // The magnifier is 105 x 105, so its centre pixel is (52, 52).
        EXPECT_EQ(magnifier->size(), QSize(105, 105));
        // (A null point would mean the label's centre to QTest.)
        QTest::mouseMove(label, QPoint(1, 1));
        // The magnifier sits 10 pixels right of and below the cursor, in global coordinates.
        EXPECT_EQ(magnifier->pos(), label->mapToGlobal(QPoint(1, 1)) + QPoint(10, 10));
        // At the corner the block is centred on (3, 3).
        const QImage shown = magnifier->pixmap().toImage();
        ASSERT_EQ(shown.size(), QSize(105, 105));
        // Near the edge the block is clamped inside the pixmap, so its centre moves inward to (3,
        // 3) instead of (1, 1).
        EXPECT_EQ(shown.pixel(52, 52) & 0xFFFFFFu, qRgb(3, 3, 77) & 0xFFFFFFu);
        // At the far corner on (W - 4, H - 4).
        QTest::mouseMove(label, QPoint(299, 199));
        // qRgb keeps only the low 8 bits of each channel. That makes 296 match the ramp's 296 mod
        // 256, just as the pixmap stores it.
        EXPECT_EQ(magnifier->pixmap().toImage().pixel(52, 52) & 0xFFFFFFu, qRgb(296, 196, 77) & 0xFFFFFFu);
        // Elsewhere on the pixel itself.
        QTest::mouseMove(label, QPoint(40, 30));
        EXPECT_EQ(magnifier->pixmap().toImage().pixel(52, 52) & 0xFFFFFFu, qRgb(40, 30, 77) & 0xFFFFFFu);
        SendLeave(label);
        EXPECT_FALSE(magnifier->isVisible());
        EXPECT_EQ(leaves.count(), 2);

        // A pixmap smaller than the block shows no picture.
        preview->showPixmap(PreviewTestRamp(5, 5));
        SendEnter(label);
        QTest::mouseMove(label, QPoint(2, 2));
        // A 5 x 5 pixmap cannot hold the block, so the magnifier stays visible with a null
        // picture.
        EXPECT_TRUE(magnifier->pixmap().isNull());
        EXPECT_TRUE(magnifier->isVisible());
        SendLeave(label);
    }
    // Without the pipette a move hides it.
    SendEnter(label);
    // The magnifier is shown by hand so that hiding it on a move without the pipette can be
    // observed.
    magnifier->show();
    QTest::mouseMove(label, QPoint(1, 1));
    EXPECT_FALSE(magnifier->isVisible());
}
