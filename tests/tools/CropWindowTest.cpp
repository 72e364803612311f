// The crop window on the main window of the main road: a photo written by the
// test, the real crop view renderer, real mouse and key events on the view.
#include "tests/mainwindow/MainRoadFixture.h"
#include "tests/common/ModalRun.h"
#include "tests/common/WidgetInput.h"

#include "toolkit/ShortcutRegistry.h"
#include "tools/crop/CCropBottomControls.h"
#include "tools/crop/CCropLabel.h"
#include "tools/crop/CCropSelection.h"
#include "tools/crop/CCropWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include <functional>
#include <limits>

namespace {
// Drags a handle of the view by delta with the left button; the release is
// left out when the drag should still run afterwards.
void DragHandle(CCropLabel* label, int handle, QPoint delta, bool release = true)
{
    // Starts at the handle's current position: a hover move first, then press, a move with the
    // button held, and the release at the end point.
    const QPoint from = label->Selection()->Handle(handle).m_Position;
    SendMouseMove(label, from);
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, from);
    SendMouseMove(label, from + delta, Qt::LeftButton);
    if (release)
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, from + delta);
}

QRect CropOf(const CCropLabel* label) { return label->Selection()->Crop().toRect(); }

// Grabs the whole widget on each call, so it shows what is painted at that moment.
QColor PixelOf(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

// Handle indices as in the geometry rules: 7 and 6 are the right and left edges, 0 the top-left
// corner.
constexpr int kRightEdge = 7;
constexpr int kLeftEdge = 6;
constexpr int kTopLeftCorner = 0;
} // namespace

class CropWindow : public MainRoadFixture
{
protected:
    CCropWindow* Window() const { return m_window->m_pCropWindow; }

    // Runs the window in the mode; `during` acts while it is shown.
    CCropWindow::SResult Run(CCropWindow* window, int mode, const std::function<void()>& during)
    {
        // The result is filled by Show inside the modal run and returned after the window has
        // closed.
        CCropWindow::SResult result;
        CoutCapture quiet;
        EXPECT_TRUE(RunWhileModal(window, [&] { result = window->Show(mode); }, during));
        return result;
    }
};

TEST_F(CropWindow, WithoutAnImageItOpensEmptyAndEscapeReturnsAResetRecord)
{
    bool hadPixmap = true;
    // Nothing is opened, so the window has no image to show.
    const CCropWindow::SResult result = Run(Window(), 1, [&] {
        hadPixmap = !Window()->Label()->pixmap().isNull();
        QTest::keyClick(Window(), Qt::Key_Escape);
    });
    EXPECT_FALSE(hadPixmap);
    EXPECT_EQ(Window()->StatusLabel()->text(), "___EMPTY___");
    EXPECT_TRUE(result.bCancelled);
    const SCropData& data = result.cropData;
    // The reset record: not used, default font and size 1, bottom position, no aspect (-1), preset
    // 0 and the whole image as fractions.
    EXPECT_FALSE(data.bUsed);
    EXPECT_EQ(data.strFont, "Arial");
    EXPECT_EQ(data.iTextSize, 1);
    EXPECT_TRUE(data.bTextBottom);
    EXPECT_FLOAT_EQ(data.fAspect, -1.0f);
    EXPECT_EQ(data.aspect.iPreset, 0);
    EXPECT_FLOAT_EQ(data.rectCrop.left, 0.0f);
    EXPECT_FLOAT_EQ(data.rectCrop.top, 0.0f);
    EXPECT_FLOAT_EQ(data.rectCrop.right, 1.0f);
    EXPECT_FLOAT_EQ(data.rectCrop.bottom, 1.0f);
}

TEST_F(CropWindow, AspectRecordsAndPresets)
{
    SCropAspect aspect;
    // The width is raised to 1 and the height cut to 999.99, so both are kept within that span
    // here.
    aspect.Set(0.5f, 1500.0f, 5);
    EXPECT_FLOAT_EQ(aspect.fWidth, 1.0f);
    EXPECT_FLOAT_EQ(aspect.fHeight, 999.99f);
    EXPECT_EQ(aspect.iPreset, 5);
    const struct
    {
        int preset;
        float width, height;
    } table[] = {{0, 1, 1}, {2, 1, 1}, {9, 15, 10}, {38, 29.7f, 21}, {52, 15.24f, 10.16f}, {71, 16, 25}};
    for (const auto& row : table) {
        aspect.SetPreset(row.preset);
        EXPECT_EQ(aspect.iPreset, row.preset);
        EXPECT_FLOAT_EQ(aspect.fWidth, row.width) << row.preset;
        EXPECT_FLOAT_EQ(aspect.fHeight, row.height) << row.preset;
    }

    // Preset 1 takes the shown image's own aspect; an unknown preset frees it.
    const struct
    {
        const char* name;
        int width, height;
        float expected;
    } images[] = {{"quer.png", 600, 400, 1.5f}, {"hoch.png", 400, 600, 1.0f / 1.5f}};
    for (const auto& image : images) {
        Open({Photo(image.name, image.width, image.height)});
        CoutCapture quiet;
        Window()->Reset(false, false);
        Window()->SetAspect(1);
        EXPECT_FLOAT_EQ(Window()->CropData().fAspect, image.expected) << image.name;
        Window()->SetAspect(72);
        EXPECT_EQ(Window()->CropData().aspect.iPreset, 1);
        EXPECT_FLOAT_EQ(Window()->CropData().aspect.fWidth, -1.0f);
        EXPECT_FLOAT_EQ(Window()->CropData().fAspect, -1.0f);
    }
}

TEST_F(CropWindow, ApplyIsOnlyPossibleWhileCroppedAndReturnsTheFractions)
{
    Open({Photo("bild.png", 400, 300)});
    CCropLabel* label = Window()->Label();
    QPushButton* apply = Window()->BottomControls()->AcceptButton(1);
    bool enabledAtStart = true, enabledAfterDrag = false, enabledAfterDoubleClick = true;
    QRect whole, afterDoubleClick;
    SBoundedRectF chosen;
    float imageWidth = 0.0f;
    const CCropWindow::SResult result = Run(Window(), 1, [&] {
        EXPECT_EQ(apply->text(), "Übernehmen");
        whole = CropOf(label);
        // Uncropped at the start, so applying is disabled until the drag crops.
        enabledAtStart = apply->isEnabled();
        DragHandle(label, kRightEdge, QPoint(-80, 0));
        enabledAfterDrag = apply->isEnabled();
        EXPECT_EQ(CropOf(label).right(), whole.right() - 80);
        // A double click at the centre of a cropped view returns to the whole image, which
        // disables apply again.
        QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, CropOf(label).center());
        afterDoubleClick = CropOf(label);
        enabledAfterDoubleClick = apply->isEnabled();
        DragHandle(label, kRightEdge, QPoint(-100, 0));
        DragHandle(label, kLeftEdge, QPoint(50, 0));
        chosen = label->Selection()->RelativeCrop();
        // The image width is taken as right minus left, the divisor the fractions below are
        // checked against.
        imageWidth = float(label->Selection()->ImageRect().right - label->Selection()->ImageRect().left);
        QTest::mouseClick(apply, Qt::LeftButton);
    });
    EXPECT_FALSE(enabledAtStart);
    EXPECT_TRUE(enabledAfterDrag);
    EXPECT_EQ(afterDoubleClick, whole);
    EXPECT_FALSE(enabledAfterDoubleClick);
    ASSERT_FALSE(result.bCancelled);
    EXPECT_TRUE(result.cropData.bUsed);
    EXPECT_FLOAT_EQ(result.cropData.fAspect, -1.0f);
    // After the right edge moves 100 in and the left 50, the fractions are 50 / width and (width -
    // 100) / width.
    EXPECT_FLOAT_EQ(chosen.left, 50.0f / imageWidth);
    EXPECT_FLOAT_EQ(chosen.right, (imageWidth - 100.0f) / imageWidth);
    EXPECT_FLOAT_EQ(result.cropData.rectCrop.left, chosen.left);
    EXPECT_FLOAT_EQ(result.cropData.rectCrop.top, 0.0f);
    EXPECT_FLOAT_EQ(result.cropData.rectCrop.right, chosen.right);
    EXPECT_FLOAT_EQ(result.cropData.rectCrop.bottom, 1.0f);
}

TEST_F(CropWindow, DoubleClicksOutsideTheCropOrOnAnUncroppedViewDoNothing)
{
    Open({Photo("bild.png", 400, 300)});
    CCropLabel* label = Window()->Label();
    Run(Window(), 1, [&] {
        const QRect whole = CropOf(label);
        // On the uncropped view a double click changes nothing.
        QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, whole.center());
        EXPECT_EQ(CropOf(label), whole);
        EXPECT_FALSE(label->Selection()->IsCropped());
        DragHandle(label, kRightEdge, QPoint(-120, 0));
        const QRect cropped = CropOf(label);
        // A double click 40 pixels right of the crop lies outside it and changes nothing.
        QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(cropped.right() + 40, cropped.center().y()));
        EXPECT_EQ(CropOf(label), cropped);
        EXPECT_TRUE(label->Selection()->IsCropped());
    });
}

TEST_F(CropWindow, NoHandleIsPaintedWhileOneIsDragged)
{
    Open({Photo("bild.png", 400, 300)});
    CCropLabel* label = Window()->Label();
    const int u = Window()->Unit();
    Run(Window(), 1, [&] {
        // A point inside the arm of the top-left bracket, away from its border.
        const QPoint corner = label->Selection()->Handle(kTopLeftCorner).m_Position + QPoint(2 * u, -u / 2);
        const QColor idle(160, 160, 160);
        EXPECT_EQ(PixelOf(label, corner), idle);
        // No release is sent, so the drag is still running while the pixel is read.
        DragHandle(label, kRightEdge, QPoint(-60, 0), false);
        EXPECT_TRUE(label->Selection()->IsDragging());
        EXPECT_NE(PixelOf(label, corner), idle);
        const QPoint at = label->Selection()->Handle(kRightEdge).m_Position;
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(PixelOf(label, corner), idle);
    });
}

TEST_F(CropWindow, SymmetricResizingIsReadFromTheRecord)
{
    Open({Photo("bild.png", 400, 300)});
    CCropLabel* label = Window()->Label();
    Run(Window(), 1, [&] {
        const QRect whole = CropOf(label);
        DragHandle(label, kRightEdge, QPoint(-100, 0));
        // The double click restores the whole crop before the flag is set, so the symmetric drag
        // starts from the full image.
        QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, CropOf(label).center());
        // The flag is changed in the window's record while it is shown; the next drag reads it
        // from there.
        Window()->EditCropData().bSymmetric = true;
        DragHandle(label, kRightEdge, QPoint(-40, 0));
        const QRect both = CropOf(label);
        // Mirrored about the centre as an integer quotient.
        const int centre = (whole.left() + whole.right()) / 2;
        EXPECT_EQ(both.right(), whole.right() - 40);
        EXPECT_EQ(both.left(), 2 * centre - both.right());
        // The mirrored left edge may be off by one through the integer centre, hence 39 rather
        // than 40.
        EXPECT_GE(both.left(), whole.left() + 39);
    });
}

TEST_F(CropWindow, ACancelledCropStaysInTheWindowButTheNextOpeningStartsUncropped)
{
    Open({Photo("bild.png", 400, 300)});
    CCropLabel* label = Window()->Label();
    const CCropWindow::SResult first = Run(Window(), 1, [&] {
        DragHandle(label, kRightEdge, QPoint(-100, 0));
        QTest::mouseClick(Window()->BottomControls()->CancelButton(1), Qt::LeftButton);
    });
    EXPECT_TRUE(first.bCancelled);
    EXPECT_FALSE(first.cropData.bUsed);
    // The window's own record keeps the cancelled crop, with a right fraction well under 0.9,
    // while the returned result reports it unused.
    EXPECT_TRUE(Window()->CropData().bUsed);
    EXPECT_LT(Window()->CropData().rectCrop.right, 0.9f);

    bool croppedAtStart = true, applyEnabled = true;
    const CCropWindow::SResult second = Run(Window(), 1, [&] {
        croppedAtStart = label->Selection()->IsCropped();
        applyEnabled = Window()->BottomControls()->AcceptButton(1)->isEnabled();
        QTest::keyClick(Window(), Qt::Key_Escape);
    });
    // The next opening still starts uncropped, with apply disabled.
    EXPECT_FALSE(croppedAtStart);
    EXPECT_FALSE(applyEnabled);
    EXPECT_TRUE(second.bCancelled);
}

TEST_F(CropWindow, ReturnAndEnterDoNothingEscapeRejects)
{
    Open({Photo("bild.png", 400, 300)});
    CCropLabel* label = Window()->Label();
    bool afterReturn = false, afterEnter = false, afterEscape = true;
    const CCropWindow::SResult result = Run(Window(), 1, [&] {
        DragHandle(label, kRightEdge, QPoint(-100, 0));
        // The enabled accept button would take Return and Enter itself.
        QPushButton* apply = Window()->BottomControls()->AcceptButton(1);
        // With focus on the enabled apply button, Return and Enter would reach it first if the
        // window let them.
        apply->setFocus();
        QTest::keyClick(apply, Qt::Key_Return);
        afterReturn = Window()->isVisible();
        QTest::keyClick(apply, Qt::Key_Enter);
        afterEnter = Window()->isVisible();
        QTest::keyClick(Window(), Qt::Key_Escape);
        afterEscape = Window()->isVisible();
    });
    EXPECT_TRUE(afterReturn);
    EXPECT_TRUE(afterEnter);
    EXPECT_FALSE(afterEscape);
    EXPECT_TRUE(result.bCancelled);
}

TEST_F(CropWindow, AControlledCloseReturnsTheCancelledResult)
{
    Open({Photo("bild.png", 400, 300)});
    const CCropWindow::SResult result = Run(Window(), 1, [&] {
        DragHandle(Window()->Label(), kRightEdge, QPoint(-100, 0));
        // Closing from code after a drag still returns the reset record, with the right fraction
        // at 1.
        Window()->CloseControlled();
    });
    EXPECT_TRUE(result.bCancelled);
    EXPECT_FALSE(result.cropData.bUsed);
    EXPECT_FLOAT_EQ(result.cropData.rectCrop.right, 1.0f);
}

TEST_F(CropWindow, MoveKeysComeFromTheShortcutsFile)
{
    const QString file = m_home.Path() + "/shortcuts.ini";
    // moveDown has an empty key and moveUp no line at all.
    Write(file, "[CropWindow]\nmoveLeft=Qt::Key_Left\nmoveRight=Qt::Key_Right\nmoveDown=\n");
    Open({Photo("bild.png", 400, 300)});
    auto window = std::make_unique<CCropWindow>(m_window.get());
    {
        // The registry goes out of scope before the window runs, so the shortcuts must work
        // without it.
        ShortcutRegistry registry(file);
        window->CreateShortCuts(&registry);
    }
    // moveUp has no line and moveDown no key: only the two others, each three times.
    EXPECT_EQ(window->Label()->findChildren<QShortcut*>().size(), 6);
    CCropLabel* label = window->Label();
    Run(window.get(), 1, [&] {
        // Key events only reach the view once its window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        DragHandle(label, kRightEdge, QPoint(-100, 0));
        const QRect start = CropOf(label);
        const int imageRight = label->Selection()->ImageRect().right;
        const struct
        {
            Qt::KeyboardModifiers modifiers;
            Qt::Key key;
            int dx;
        } steps[] = {{Qt::ControlModifier, Qt::Key_Right, 10},
                     {Qt::ShiftModifier, Qt::Key_Right, 15},
                     {Qt::NoModifier, Qt::Key_Right, 16},
                     {Qt::ShiftModifier, Qt::Key_Left, 11}};
        for (const auto& step : steps) {
            QTest::keyClick(label, step.key, step.modifiers);
            EXPECT_EQ(CropOf(label), start.translated(step.dx, 0)) << step.dx;
        }
        // Twenty Ctrl steps would move 200 pixels; the crop stops at the image's right edge and
        // keeps its width.
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(label, Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(CropOf(label).right(), imageRight);
        EXPECT_EQ(CropOf(label).width(), start.width());
    });
}

TEST_F(CropWindow, TheStatusShowsPixelsAndMegapixels)
{
    const struct
    {
        int width, height;
        const char* text;
    } table[] = {{2000, 1500, "2000 x 1500  Pixel  (3 Megapixel)"},
                 {100, 100, "100 x 100  Pixel  (0.01 Megapixel)"},
                 {20, 20, "20 x 20  Pixel  (0.0004 Megapixel)"},
                 {400, 300, "400 x 300  Pixel  (0.12 Megapixel)"},
                 {0, 0, "0 x 0  Pixel  (0 Megapixel)"}};
    for (const auto& row : table)
        EXPECT_EQ(CCropWindow::StatusText(row.width, row.height), row.text);

    Open({Photo("bild.png", 400, 300)});
    CCropLabel* label = Window()->Label();
    QLabel* status = Window()->StatusLabel();
    // The status label may take at most 90 % of the window width, rounded.
    const int limit = Helper::Round(0.9f * float(Window()->width()));
    QString uncropped;
    int wide = 0, afterCrop = 0;
    Run(Window(), 1, [&] {
        uncropped = status->text();
        // A large font asks for more room than the window allows.
        QFont big = Window()->font();
        big.setPointSize(40);
        Window()->setFont(big);
        Window()->UpdateStatus();
        wide = status->width();
        Window()->setFont(QFont());
        DragHandle(label, kRightEdge, QPoint(-150, 0));
        // Once widened to the limit, the label stays that wide after the font is restored and the
        // crop changes its text.
        afterCrop = status->width();
        SCropData shown;
        shown.rectCrop = label->Selection()->RelativeCrop();
        int w = 0, h = 0;
        // Turns the view's fractions into pixels of the 400 x 300 photo; the 150 pixel drag on the
        // right leaves the full height.
        m_window->CalcCropSizeFromCropData(&shown, &w, &h);
        EXPECT_LT(w, 350);
        EXPECT_EQ(h, 300);
        EXPECT_EQ(status->text(), CCropWindow::StatusText(w, h));
    });
    EXPECT_EQ(uncropped, "400 x 300  Pixel  (0.12 Megapixel)");
    EXPECT_EQ(wide, limit);
    EXPECT_EQ(afterCrop, wide);
}

TEST_F(CropWindow, DamagedFractionsAreMadeSafeBeforePixelsAreComputed)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float l, t, r, b;
        float el, et, er, eb;
    } table[] = {{nan, 0.2f, 0.5f, 0.6f, 0, 0, 1, 1},
                 {0.2f, 0.3f, 0.6f, nan, 0, 0, 1, 1},
                 {-0.5f, 0.25f, 1.5f, 2.0f, 0, 0.25f, 1, 1},
                 {0.75f, 0.8f, 0.25f, 0.1f, 0.25f, 0.1f, 0.75f, 0.8f}};
    for (const auto& row : table) {
        SBoundedRectF damaged;
        // Fields filled as a damaged project would leave them: no range check.
        damaged.left = SBoundedValue<float>(row.l, -10.0f, 10.0f);
        damaged.top = SBoundedValue<float>(row.t, -10.0f, 10.0f);
        damaged.right = SBoundedValue<float>(row.r, -10.0f, 10.0f);
        damaged.bottom = SBoundedValue<float>(row.b, -10.0f, 10.0f);
        const SBoundedRectF safe = SanitizedCropFractions(damaged);
        EXPECT_FLOAT_EQ(safe.left, row.el);
        EXPECT_FLOAT_EQ(safe.top, row.et);
        EXPECT_FLOAT_EQ(safe.right, row.er);
        EXPECT_FLOAT_EQ(safe.bottom, row.eb);
    }

    // A record with equal fractions still crops one pixel, never none.
    SCropData line;
    line.rectCrop.Set(0.5f, 0.25f, 0.5f, 0.25f);
    int l = 0, r = 0, t = 0, b = 0, w = 0, h = 0;
    // Equal fractions start at 0.5 x 400 = 200 and 0.25 x 300 = 75, and width and height are
    // raised to 1.
    HDRMainWindow::CalcCropRectFromCropData(&line, 400, 300, &l, &r, &t, &b, &w, &h);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(l, 200);
    EXPECT_EQ(t, 75);

    // The window's record with NaN fractions gives the whole image's size.
    Open({Photo("bild.png", 400, 300)});
    SCropData nanRecord;
    // Only the left fraction is NaN, yet the whole 400 x 300 comes back.
    nanRecord.rectCrop.left = SBoundedValue<float>(nan, 0.0f, 1.0f);
    m_window->CalcCropSizeFromCropData(&nanRecord, &w, &h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
}
