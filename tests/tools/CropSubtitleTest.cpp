// The subtitle of a crop record: its size and margin, where the white text
// lands on a rendered black image, the grey box, and the row of controls
// that edits it in the crop window, driven with real key and mouse events.
#include "tests/common/ModalRun.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/WidgetInput.h"
#include "tests/mainwindow/MainRoadFixture.h"

#include "toolkit/GUI_LineEdit.h"
#include "toolkit/GUI_PushButton.h"
#include "tools/crop/CCropBottomControls.h"
#include "tools/crop/CCropLabel.h"
#include "tools/crop/CCropSubtitleControls.h"
#include "tools/crop/CCropWindow.h"
#include "tools/crop/CropSubtitle.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <vector>

namespace {
// Wide ranges, as in the selection tests, so the given edges are used as they are.
SBoundedRect Target(int l, int t, int r, int b)
{
    SBoundedRect rect;
    rect.SetHorizontalRange({-100000, 100000});
    rect.SetVerticalRange({-100000, 100000});
    rect.Set(l, t, r, b);
    return rect;
}

// Opaque black, which LitPixels reads as 0 once the alpha is masked off.
QImage BlackImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return image;
}

// The size defaults to 1, the one the controls show after a reset.
SCropData Subtitle(const QString& text, bool bottom, bool background, int size = 1)
{
    SCropData data;
    data.strText = text;
    data.bTextBottom = bottom;
    data.bTextBackground = background;
    data.iTextSize = size;
    return data;
}

// The box of the pixels that are not black, and whether one of them is a
// light grey or white (small text is smoothed, so its core may not reach 255).
struct SLit
{
    QRect bounds;
    bool white = false;
};

// Scans every pixel; the lit box grows by a 1 x 1 rectangle for each pixel that is not black.
SLit LitPixels(const QImage& image)
{
    SLit lit;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Masking the alpha byte off makes any opaque black pixel compare equal to 0.
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            if (p == 0)
                continue;
            lit.bounds |= QRect(x, y, 1, 1);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            // Only a grey above 160 counts, so a coloured pixel never sets `white`.
            lit.white = lit.white || (r == g && g == b && r > 160);
        }
    return lit;
}

// Where two images of one size differ.
QRect DiffBounds(const QImage& a, const QImage& b)
{
    // Reads `b` at the coordinates of `a`, so both images must have one size.
    QRect diff;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                diff |= QRect(x, y, 1, 1);
    return diff;
}

// The painter is ended before the image is returned so that all drawing is done on it.
QImage Drawn(const SBoundedRect& target, const SCropData& data, bool background, int w = 400, int h = 300)
{
    QImage image = BlackImage(w, h);
    QPainter painter(&image);
    CCropLabel::DrawSubtitle(&painter, target, data, background);
    painter.end();
    return image;
}
} // namespace

class CropSubtitle_ : public ::testing::Test
{
protected:
    // Each test here needs a Qt application for fonts and painting; the temporary home lives as
    // long as the test.
    void SetUp() override { EnsureQtApp(); }
    TempHome m_home;
};

TEST_F(CropSubtitle_, SizeAndMarginFollowTheSmallerSide)
{
    struct SCase
    {
        int w, h, size;
        bool valid;
        float points;
        int margin;
    };
    // The point size is the smaller side divided by 30, times 0.75, 1 or 1.5 for sizes 0, 1 and 2
    // (600 / 30 = 20 at size 1); the margin is the height divided by 20 and never under 1 in these
    // cases, so 600 x 1000 gives 50; sizes 3 and -1 and a zero side are invalid.
    const SCase cases[] = {
        {1000, 600, 1, true, 20.0f, 30}, {1000, 600, 2, true, 30.0f, 30}, {1000, 600, 0, true, 15.0f, 30},
        {30, 30, 0, true, 0.75f, 1},     {600, 1000, 1, true, 20.0f, 50}, {1, 1, 0, true, 0.025f, 1},
        {1000, 600, 3, false, 0, 0},     {1000, 600, -1, false, 0, 0},    {0, 600, 1, false, 0, 0},
        {1000, 0, 1, false, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " size " << c.size);
        SCropData data = Subtitle("Text", true, false, c.size);
        const CropSubtitle::SLayout layout =
            CropSubtitle::LayOut(Target(10, 20, 10 + c.w, 20 + c.h), QSize(2000, 2000), data);
        ASSERT_EQ(layout.valid, c.valid);
        if (!c.valid) {
            // Nothing is drawn either.
            const QImage image = Drawn(Target(10, 20, 10 + c.w, 20 + c.h), data, true);
            EXPECT_TRUE(LitPixels(image).bounds.isEmpty());
            continue;
        }
        EXPECT_FLOAT_EQ(layout.pointSize, c.points);
        EXPECT_DOUBLE_EQ(layout.font.pointSizeF(), double(c.points));
        EXPECT_EQ(layout.margin, c.margin);
        EXPECT_FALSE(layout.font.italic());
        // The text rectangle starts one margin below the target's top, at the target's left edge.
        EXPECT_EQ(layout.textRect.top(), 20 + c.margin);
        EXPECT_EQ(layout.textRect.left(), 10);
    }
}

TEST_F(CropSubtitle_, TextLandsInTheBandOfItsPositionAndStaysInTheRectangle)
{
    const SBoundedRect target = Target(40, 30, 360, 270);
    struct SCase
    {
        bool bottom;
        int bandTop, bandBottom;
    };
    // The text is 8 pt on 320 x 240 with a 12 px margin.
    const SCase cases[] = {{true, 210, 270}, {false, 30, 90}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.bottom ? "bottom" : "top");
        const SCropData data = Subtitle("Untertitel", c.bottom, false);
        // The two positions give different alignments; the values are checked as they stand.
        EXPECT_EQ(CropSubtitle::LayOut(target, QSize(400, 300), data).alignment, c.bottom ? 0x44 : 0x24);
        const SLit lit = LitPixels(Drawn(target, data, false));
        ASSERT_FALSE(lit.bounds.isEmpty());
        EXPECT_TRUE(lit.white);
        EXPECT_GE(lit.bounds.top(), c.bandTop);
        EXPECT_LT(lit.bounds.bottom(), c.bandBottom);
        EXPECT_TRUE(target.toRect().contains(lit.bounds));
        // Centred across the width.
        EXPECT_NEAR(lit.bounds.center().x(), 200, 12);
    }
}

TEST_F(CropSubtitle_, TheBoxNeedsTextAndStaysInsideTheRectangle)
{
    // An empty text draws no box, whatever the flags.
    EXPECT_TRUE(LitPixels(Drawn(Target(0, 0, 400, 300), Subtitle("", true, true), true)).bounds.isEmpty());

    // A long text in a narrow rectangle: the box is what drawing it adds,
    // and it is cut at the rectangle.
    const SBoundedRect narrow = Target(150, 100, 210, 220);
    const SCropData longText = Subtitle("Ein sehr langer Untertitel, der nicht in das Rechteck passt", true, true, 2);
    const QImage plain = Drawn(narrow, longText, false);
    // What the box adds is the difference between drawing with and without the background
    // argument.
    const QRect box = DiffBounds(Drawn(narrow, longText, true), plain);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_TRUE(narrow.toRect().contains(box)) << box.x() << "," << box.width();
    EXPECT_EQ(box.left(), 150);
    EXPECT_EQ(box.right(), 209);
    // The text is cut at the rectangle too.
    EXPECT_TRUE(narrow.toRect().contains(LitPixels(plain).bounds));

    // Without the record's flag there is no box either.
    EXPECT_TRUE(DiffBounds(Drawn(narrow, Subtitle(longText.strText, true, false, 2), true), plain).isEmpty());
}

TEST_F(CropSubtitle_, PrintingCoversTheWholeDeviceAndNeverDrawsABox)
{
    QImage image = BlackImage(400, 300);
    const SCropData data = Subtitle("Untertitel", true, true);
    QPainter painter(&image);
    // The record has its background flag set, yet the comparisons below show the print path draws
    // as if the background argument were false.
    CCropWindow::PaintSubtitle(&painter, &data);
    painter.end();
    const SLit lit = LitPixels(image);
    ASSERT_FALSE(lit.bounds.isEmpty());
    EXPECT_TRUE(lit.white);
    // The same as the drawing without a box; with one it would differ.
    const SBoundedRect whole = CropSubtitle::DeviceTarget(&image);
    EXPECT_TRUE(DiffBounds(image, Drawn(whole, data, false)).isEmpty());
    EXPECT_FALSE(DiffBounds(image, Drawn(whole, data, true)).isEmpty());
    // 300 / 20 = 15 px margin under a 10 pt text at the bottom.
    EXPECT_GE(lit.bounds.top(), 240);
    EXPECT_LE(lit.bounds.bottom(), 300 - 15);
    EXPECT_TRUE(CCropWindow::SubtitleReach(&image, &data).contains(lit.bounds));

    // A record without a valid size prints nothing.
    QImage untouched = BlackImage(400, 300);
    // Size 3 is invalid, so the image must stay fully black.
    const SCropData unknown = Subtitle("Untertitel", true, false, 3);
    QPainter second(&untouched);
    CCropWindow::PaintSubtitle(&second, &unknown);
    second.end();
    EXPECT_TRUE(LitPixels(untouched).bounds.isEmpty());
}

class CropSubtitleControls : public MainRoadFixture
{
protected:
    // The crop window belongs to the main window the fixture builds.
    CCropWindow* Window() const { return m_window->m_pCropWindow; }
    CCropSubtitleControls* Controls() const { return Window()->SubtitleControls(); }

    // Show runs modally, so `during` must close the window; every use here ends with Escape or a
    // closing button, and console output is captured to keep the run quiet.
    void Run(int mode, const std::function<void()>& during)
    {
        CoutCapture quiet;
        EXPECT_TRUE(RunWhileModal(Window(), [&] { Window()->Show(mode); }, during));
    }
};

TEST_F(CropSubtitleControls, TypingUpdatesTheTextAtEveryKeyAndAsksForAnUpdate)
{
    QSignalSpy updates(Controls(), &CCropSubtitleControls::SigUpdate);
    std::vector<QString> seen;
    // The lambda reads the window's record when the signal fires, so `seen` proves the record
    // already holds each new text at that moment.
    QObject::connect(Controls(), &CCropSubtitleControls::SigUpdate, Controls(),
                     [&] { seen.push_back(Window()->CropData().strText); });
    bool shown = false;
    Run(0, [&] {
        shown = Controls()->isVisible();
        QTest::keyClicks(Controls()->TextField(), "Bild");
        QTest::keyClick(Window(), Qt::Key_Escape);
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(seen, (std::vector<QString>{"B", "Bi", "Bil", "Bild"}));
    ASSERT_EQ(updates.count(), 4);
    // Every text update carries the same argument, 3.
    for (const auto& args : updates)
        EXPECT_EQ(args.at(0).toUInt(), 3u);
    // The record keeps it for the next opening, which shows it again.
    EXPECT_EQ(Window()->CropData().strText, "Bild");
    // Opening the window again must fill the field from the kept record.
    QString shownAgain;
    Run(0, [&] {
        shownAgain = Controls()->TextField()->text();
        QTest::keyClick(Window(), Qt::Key_Escape);
    });
    EXPECT_EQ(shownAgain, "Bild");
}

TEST_F(CropSubtitleControls, ButtonsSetSizePositionAndBackground)
{
    QSignalSpy updates(Controls(), &CCropSubtitleControls::SigUpdate);
    Run(0, [&] {
        QTest::mouseClick(Controls()->SizeButton(2), Qt::LeftButton);
        EXPECT_EQ(Window()->CropData().iTextSize, 2);
        QTest::mouseClick(Controls()->SizeButton(0), Qt::LeftButton);
        EXPECT_EQ(Window()->CropData().iTextSize, 0);
        QTest::mouseClick(Controls()->PositionButton(1), Qt::LeftButton);
        EXPECT_FALSE(Window()->CropData().bTextBottom);
        QTest::mouseClick(Controls()->PositionButton(0), Qt::LeftButton);
        EXPECT_TRUE(Window()->CropData().bTextBottom);
        QTest::mouseClick(Controls()->BackgroundButton(), Qt::LeftButton);
        EXPECT_TRUE(Window()->CropData().bTextBackground);
        QTest::keyClick(Window(), Qt::Key_Escape);
    });
    // Five clicks, five updates.
    EXPECT_EQ(updates.count(), 5);

    // Unknown ids change nothing but still ask for an update.
    updates.clear();
    // The slots are called directly with ids that match no button.
    Controls()->OnSizeChanged(7);
    Controls()->OnPositionChanged(-1);
    EXPECT_EQ(Window()->CropData().iTextSize, 0);
    EXPECT_TRUE(Window()->CropData().bTextBottom);
    EXPECT_EQ(updates.count(), 2);
}

TEST_F(CropSubtitleControls, ResetClearsAndFillingFromARecordIsSilent)
{
    Run(0, [&] {
        QTest::keyClicks(Controls()->TextField(), "Text");
        QTest::mouseClick(Controls()->BackgroundButton(), Qt::LeftButton);
        QTest::mouseClick(Controls()->SizeButton(2), Qt::LeftButton);
        QTest::mouseClick(Controls()->PositionButton(1), Qt::LeftButton);
        // The Reset button resets the record and the controls.
        QTest::mouseClick(Window()->BottomControls()->ResetButton(), Qt::LeftButton);
        QTest::keyClick(Window(), Qt::Key_Escape);
    });
    EXPECT_TRUE(Controls()->TextField()->text().isEmpty());
    EXPECT_TRUE(Window()->CropData().strText.isEmpty());
    EXPECT_FALSE(Controls()->BackgroundButton()->isChecked());
    EXPECT_TRUE(Controls()->PositionButton(0)->isChecked());
    EXPECT_FALSE(Controls()->PositionButton(1)->isChecked());
    EXPECT_TRUE(Controls()->SizeButton(1)->isChecked());
    EXPECT_FALSE(Controls()->SizeButton(2)->isChecked());

    QSignalSpy updates(Controls(), &CCropSubtitleControls::SigUpdate);
    const SCropData record = Subtitle("Gespeichert", false, true, 0);
    // Filling the controls from a record must emit nothing and leave the window's record alone.
    Controls()->SetFromCropData(record);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(Controls()->TextField()->text(), "Gespeichert");
    EXPECT_TRUE(Controls()->BackgroundButton()->isChecked());
    EXPECT_TRUE(Controls()->PositionButton(1)->isChecked());
    EXPECT_FALSE(Controls()->PositionButton(0)->isChecked());
    EXPECT_TRUE(Controls()->SizeButton(0)->isChecked());
    EXPECT_FALSE(Controls()->SizeButton(1)->isChecked());
    // Only the controls changed: the window's record is untouched.
    EXPECT_TRUE(Window()->CropData().strText.isEmpty());
}

TEST_F(CropSubtitleControls, EachModeShowsItsButtonsAndOnlyModeZeroTheSubtitleRow)
{
    struct SCase
    {
        int mode;
        QString accept;
        bool subtitles;
    };
    const SCase cases[] = {{0, "Speichern", true}, {1, "Übernehmen", false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mode);
        QString visibleAccept;
        // Each flag starts at the value the test does not expect, so a `during` that never ran
        // fails.
        bool acceptEnabled = false, subtitlesShown = !c.subtitles, cancelShown = false;
        Run(c.mode, [&] {
            CCropBottomControls* bottom = Window()->BottomControls();
            // Both modes' accept buttons exist; the text is taken from whichever is visible.
            for (int mode : {0, 1})
                if (bottom->AcceptButton(mode)->isVisible())
                    visibleAccept = bottom->AcceptButton(mode)->text();
            acceptEnabled = bottom->AcceptButton(c.mode)->isEnabled();
            cancelShown = bottom->CancelButton(c.mode)->isVisible();
            subtitlesShown = Controls()->isVisible();
            QTest::keyClick(Window(), Qt::Key_Escape);
        });
        EXPECT_EQ(visibleAccept, c.accept);
        EXPECT_TRUE(cancelShown);
        EXPECT_EQ(subtitlesShown, c.subtitles);
        // Mode 0 saves at once; mode 1 waits for a crop.
        EXPECT_EQ(acceptEnabled, c.mode == 0);
    }
}

TEST_F(CropSubtitleControls, ThePreviewFollowsTheTextInsideTheCrop)
{
    // Without an opened photo there would be no view image for the text to land on.
    Open({Photo("bild.png", 400, 300)});
    CCropLabel* label = Window()->Label();
    QImage before, after;
    QRect view;
    Run(0, [&] {
        before = label->grab().toImage();
        QTest::keyClicks(Controls()->TextField(), "MMMMMM");
        after = label->grab().toImage();
        view = label->ViewImageRect().toRect();
        QTest::keyClick(Window(), Qt::Key_Escape);
    });
    ASSERT_EQ(before.size(), after.size());
    const QRect changed = DiffBounds(before, after);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_TRUE(view.contains(changed));
    // The default position is the bottom, so every changed pixel lies below the view's centre.
    EXPECT_GT(changed.top(), view.center().y());
    EXPECT_TRUE(LitPixels(after.copy(changed)).white);
}
