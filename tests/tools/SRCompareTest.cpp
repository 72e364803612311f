// The comparison window on its own: images written by the test, the real
// renderer, real mouse and key events on an offscreen screen.
#include "tests/common/ModalRun.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/WidgetInput.h"

#include "toolkit/ShortcutRegistry.h"
#include "tools/srcompare/CSRCompareWindow.h"
#include "tools/srcompare/CSuRe_Image.h"
#include "tools/srcompare/CSuRe_InfoAera.h"
#include "tools/srcompare/CSuRe_PageControls.h"
#include "tools/srcompare/CSuRe_TopControls.h"
#include "tools/srcompare/SuRe_Placement.h"
#include "tests/common/BuildPaths.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
// An RGB48 image whose red and green high bytes tell x and y apart.
std::vector<uint16_t> CoordinateImage(int width, int height, int step)
{
    // Three interleaved 16-bit channels per pixel; the sizes are widened to size_t before
    // multiplying.
    std::vector<uint16_t> pixels(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // For example, x = 2, y = 1 and width 10 start the pixel at element 36.
            uint16_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 3];
            p[0] = uint16_t(x * step);
            p[1] = uint16_t(y * step);
            p[2] = 0x1200;
        }
    return pixels;
}

class SRCompare : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The Qt application must exist before any widget is created.
        EnsureQtApp();
        m_window = std::make_unique<CSRCompareWindow>(nullptr);
    }

    SSRCompareData Data(int ow, int oh, int pw, int ph)
    {
        // The vectors are kept in members so the pointers handed to the window stay valid during
        // Show; steps of 1000 and 300 make original and processed pixels differ.
        m_original = CoordinateImage(ow, oh, 1000);
        m_processed = CoordinateImage(pw, ph, 300);
        SSRCompareData data;
        data.original = m_original.data();
        data.originalWidth = ow;
        data.originalHeight = oh;
        data.processed = m_processed.data();
        data.processedWidth = pw;
        data.processedHeight = ph;
        data.centreX = 0.5f;
        data.centreY = 0.5f;
        return data;
    }

    // Shows the window and runs during() inside the modal run.
    GUI::CDialog::EShowResult ShowWith(const SSRCompareData& data, const std::function<void()>& during)
    {
        GUI::CDialog::EShowResult result = GUI::CDialog::eCONTROLLED_CLOSED;
        EXPECT_TRUE(RunWhileModal(m_window.get(), [&] { result = m_window->Show(&data); }, [&] {
            // An ASSERT here returns only from the lambda, skipping during().
            ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
            during();
        }));
        return result;
    }

    CSuRe_Image* View() const { return m_window->view(); }
    CSuRe_TopControls* Top() const { return m_window->topControls(); }
    // Converts a point in display coordinates into the view widget's coordinates.
    QPoint InWidget(const QPoint& displayPoint) const { return displayPoint + View()->displayOffset(); }

    TempHome m_home;
    std::vector<uint16_t> m_original;
    std::vector<uint16_t> m_processed;
    // Declared last, so the window is destroyed before the pixel vectors it points into.
    std::unique_ptr<CSRCompareWindow> m_window;
};
} // namespace

TEST_F(SRCompare, ShowLogsTheSizesAndReleasesEverythingAfterwards)
{
    const SSRCompareData data = Data(100, 80, 400, 320);
    // Stdout is captured across the whole modal run to catch the log lines of both Show and
    // OnAccept.
    testing::internal::CaptureStdout();
    bool hadImage = false;
    const auto result = ShowWith(data, [&] {
        hadImage = !View()->mainImage().isNull();
        QTest::mouseClick(m_window->pageControls()->acceptButton(), Qt::LeftButton);
    });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CSRCompareWindow::Show()-> Original: 100 / 80    Zoomed: 400 / 320\n"), std::string::npos);
    EXPECT_NE(out.find("CSRCompareWindow::OnAccept()"), std::string::npos);
    EXPECT_EQ(result, GUI::CDialog::eACCEPTED);
    EXPECT_TRUE(hadImage);
    // After accepting, the view holds no images and all three data pointers are null, so nothing
    // refers to the test's vectors.
    EXPECT_FALSE(View()->hasImages());
    EXPECT_EQ(m_window->data().original, nullptr);
    EXPECT_EQ(m_window->data().processed, nullptr);
    EXPECT_EQ(m_window->data().display, nullptr);
    EXPECT_TRUE(m_window->pageControls()->discardButton()->isHidden());
}

TEST_F(SRCompare, ANullTitleFallsBackInTheLoadedLanguage)
{
    struct Case
    {
        bool english;
        const char* title;
    } cases[] = {{true, "Compare view"}, {false, "Vergleichsansicht"}};
    for (const Case& c : cases) {
        QTranslator english;
        if (c.english) {
            // The en_GB translation is loaded from the application's translations folder; without
            // it, the untranslated German fallback title is expected.
            ASSERT_TRUE(english.load("translation_en_GB", QString(build_paths::appFolder) + "/translations"));
            QCoreApplication::installTranslator(&english);
        }
        SSRCompareData data = Data(10, 8, 40, 32);
        QString title;
        ShowWith(data, [&] { title = m_window->windowTitle(); });
        // Removing the translator before the next case keeps the German case free of the
        // translation.
        if (c.english)
            QCoreApplication::removeTranslator(&english);
        EXPECT_EQ(title, QString::fromUtf8(c.title));
    }
}

TEST_F(SRCompare, TextsSurviveTheRoundTripAndCaptionsFollowTheDisplayType)
{
    SSRCompareData data = Data(10, 8, 40, 32);
    data.title = u"Vergleichsansicht";
    data.originalCaption = u"Größe vorher";
    data.processedCaption = u"Größer nachher";
    QString title, left1, right1, left0, right0;
    ShowWith(data, [&] {
        title = m_window->windowTitle();
        left1 = m_window->infoArea()->leftLabel()->text();
        right1 = m_window->infoArea()->rightLabel()->text();
        // Switching to type 0 swaps the captions: the processed caption moves to the left label
        // and the original caption to the right.
        QTest::mouseClick(Top()->displayButton(0), Qt::LeftButton);
        left0 = m_window->infoArea()->leftLabel()->text();
        right0 = m_window->infoArea()->rightLabel()->text();
    });
    EXPECT_EQ(title, QString::fromUtf8("Vergleichsansicht"));
    EXPECT_EQ(left1, QString::fromUtf8("Größe vorher"));
    EXPECT_EQ(right1, QString::fromUtf8("Größer nachher"));
    EXPECT_EQ(left0, QString::fromUtf8("Größer nachher"));
    EXPECT_EQ(right0, QString::fromUtf8("Größe vorher"));
}

TEST_F(SRCompare, WithoutImagesOnlyTheCheckerboardShows)
{
    struct Case
    {
        bool images;
        int pw, ph;
    } cases[] = {{false, 400, 320}, {true, 0, 0}};
    for (const Case& c : cases) {
        // At least 1 x 1 is allocated so the pixel vectors are never empty, then the real sizes
        // are written; one case has no pixels, the other a processed size of zero.
        SSRCompareData data = Data(10, 8, std::max(c.pw, 1), std::max(c.ph, 1));
        data.processedWidth = c.pw;
        data.processedHeight = c.ph;
        if (!c.images)
            data.original = data.processed = nullptr;
        bool radar = true, image = true;
        bool placed = true;
        const auto result = ShowWith(data, [&] {
            radar = View()->radarApplies() || Top()->radarButton()->isEnabled();
            image = !View()->mainImage().isNull();
            placed = !View()->visiblePart().isEmpty() || !View()->radarRect().isEmpty();
            QTest::mouseClick(m_window->pageControls()->acceptButton(), Qt::LeftButton);
        });
        EXPECT_EQ(result, GUI::CDialog::eACCEPTED);
        EXPECT_FALSE(radar);
        EXPECT_FALSE(image);
        // Neither radar, main image, visible part nor radar rect may appear, only the
        // checkerboard.
        EXPECT_FALSE(placed) << "nothing but the checkerboard";
    }
}

TEST_F(SRCompare, ScrollLimitsAndCentring)
{
    struct Case
    {
        int type, W, H, viewW, viewH;
        QPoint lowest, highest;
        int farX; // the offset that puts the last image column on the anchor
    } cases[] = {
        // Split: each image edge can reach the centre line of the display.
        {0, 1000, 800, 600, 400, QPoint(300 - 1000, 400 - 800), QPoint(300, 0), 300 - 999},
        {1, 1000, 800, 600, 400, QPoint(300 - 1000, 400 - 800), QPoint(300, 0), 300 - 999},
        // Side by side: the region never leaves the image.
        {2, 1000, 800, 600, 400, QPoint(300 - 1000, 400 - 800), QPoint(0, 0), 300 - 1000},
        {3, 1000, 800, 600, 400, QPoint(300 - 1000, 400 - 800), QPoint(0, 0), 300 - 1000},
        // Narrower than half the view: the display area is 2W wide.
        {1, 200, 100, 600, 400, QPoint(0, 0), QPoint(200, 0), 200 - 199},
    };
    for (const Case& c : cases) {
        const QRect display = SuReDisplayArea(c.W, c.H, c.viewW, c.viewH);
        const SSuReScrollLimits limits = SuReScrollLimits(c.type, c.W, c.H, display.width(), display.height());
        EXPECT_EQ(QPoint(limits.lowestX, limits.lowestY), c.lowest) << c.type << " " << c.W;
        EXPECT_EQ(QPoint(limits.highestX, limits.highestY), c.highest) << c.type << " " << c.W;
        // Far left and far right: the centre stops where the limits say.
        const SSuReCentring far = SuReSetCenter(c.type, c.W, c.H, display, QPointF(1.0, 0.5), {});
        EXPECT_EQ(far.offset.x(), c.farX) << c.type << " " << c.W;
        EXPECT_GE(far.offset.x(), c.lowest.x());
        // Centre x = 0.0 pins the offset at the highest limit.
        const SSuReCentring near = SuReSetCenter(c.type, c.W, c.H, display, QPointF(0.0, 0.5), {});
        EXPECT_EQ(near.offset.x(), c.highest.x()) << c.type << " " << c.W;
    }
    // A narrow image: 2W wide display area and its middle on the line.
    const QRect display = SuReDisplayArea(200, 100, 600, 400);
    EXPECT_EQ(display, QRect(0, 0, 400, 100));
    const SSuReCentring middle = SuReSetCenter(1, 200, 100, display, QPointF(0.5, 0.5), {});
    // With offset 100, image column 100 (the middle of 200) lands on 200, the centre line of the
    // 400-wide display.
    EXPECT_EQ(middle.offset.x() + 100, display.width() / 2);
    EXPECT_DOUBLE_EQ(middle.centre.x(), 0.5);
}

TEST_F(SRCompare, DraggingFarLeftBringsTheRightEdgeToTheLine)
{
    SSRCompareData data = Data(50, 40, 1500, 200);
    QRect placed, display;
    ShowWith(data, [&] {
        display = View()->displayArea();
        // The drag starts 5 pixels right of the centre line, and six moves of 400 take it 2400
        // pixels left, far more than the 1500-wide image.
        const QPoint start = InWidget(QPoint(display.width() / 2 + 5, display.height() / 2));
        SendMouseMove(View(), start);
        QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 6; ++step)
            SendMouseMove(View(), start - QPoint(step * 400, 0), Qt::LeftButton);
        QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, start - QPoint(2400, 0));
        // placed.right() is the offset plus 1499, the image's last column in display coordinates.
        placed = QRect(QPoint(0, 0), QSize(1500, 200)).translated(View()->scrollOffset());
    });
    // The last image column lies on the centre line, none beyond it.
    EXPECT_EQ(placed.right(), display.width() / 2);
}

TEST_F(SRCompare, TheRadarAppliesPlacesAndRecentres)
{
    // A small image is seen whole: no radar.
    SSRCompareData small = Data(10, 8, 60, 40);
    bool smallRadar = true;
    // A 60 x 40 image fits the view, so the radar button stays disabled.
    ShowWith(small, [&] { smallRadar = Top()->radarButton()->isEnabled(); });
    EXPECT_FALSE(smallRadar);

    SSRCompareData data = Data(100, 80, 2000, 1600);
    ShowWith(data, [&] {
        ASSERT_TRUE(Top()->radarButton()->isEnabled());
        const QRect radar = View()->radarRect();
        EXPECT_EQ(radar.left(), 42) << "type 1: over the original on the left";
        // A press in the radar recentres there.
        const QPoint at = radar.topLeft() + QPoint(radar.width() / 4, radar.height() / 2);
        QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_NEAR(View()->centre().x(), 0.25, 0.01);
        EXPECT_NEAR(View()->centre().y(), 0.5, 0.02);
        // A double click on the frame margin keeps the centre, elsewhere it goes to the middle.
        const QPointF before = View()->centre();
        // A point 2 pixels inside the radar frame lies in its margin, so the double click must
        // leave the centre where it was.
        QTest::mouseDClick(View(), Qt::LeftButton, Qt::NoModifier, View()->radarFrame().topLeft() + QPoint(2, 2));
        EXPECT_EQ(View()->centre(), before);
        QTest::mouseDClick(View(), Qt::LeftButton, Qt::NoModifier, View()->viewArea().topLeft() + QPoint(30, 30));
        EXPECT_NEAR(View()->centre().x(), 0.5, 0.001);
        EXPECT_NEAR(View()->centre().y(), 0.5, 0.001);
        // Types 0 and 2 put it 29 pixels from the view area's right edge.
        for (int type : {0, 2}) {
            QTest::mouseClick(Top()->displayButton(type), Qt::LeftButton);
            const QRect right = View()->radarRect();
            // For types 0 and 2 the radar's left edge is the view area's width minus 1, minus its
            // own width, minus 29.
            EXPECT_EQ(right.left(), View()->viewArea().width() - 1 - right.width() - 29) << type;
        }
        QTest::mouseClick(Top()->displayButton(3), Qt::LeftButton);
        EXPECT_EQ(View()->radarRect().left(), 42);
    });
}

TEST_F(SRCompare, ControlsEmitTheUpdateFlags)
{
    SSRCompareData data = Data(10, 8, 40, 32);
    ShowWith(data, [&] {
        QSignalSpy spy(Top(), &CSuRe_TopControls::SigUpdate);
        struct Step
        {
            std::function<void()> act;
            quint32 flags;
        } steps[] = {
            {[&] { QTest::mouseClick(Top()->displayButton(0), Qt::LeftButton); }, 0x10u}, // 1 -> 0
            {[&] { QTest::mouseClick(Top()->displayButton(2), Qt::LeftButton); }, 0x12u}, // 0 -> 2
            {[&] { QTest::mouseClick(Top()->displayButton(3), Qt::LeftButton); }, 0x10u}, // 2 -> 3
            {[&] { QTest::mouseClick(Top()->displayButton(1), Qt::LeftButton); }, 0x12u}, // 3 -> 1
            {[&] { QTest::mouseClick(Top()->zoomButton(), Qt::LeftButton); }, 0xC0u},
            {[&] { QTest::mouseClick(Top()->zoomButton(), Qt::LeftButton); }, 0x01u},
        };
        for (size_t i = 0; i < std::size(steps); ++i) {
            spy.clear();
            steps[i].act();
            ASSERT_EQ(spy.count(), 1) << i;
            EXPECT_EQ(spy.at(0).at(0).value<quint32>(), steps[i].flags) << i;
        }
        // After the second zoom click zoom is off, so the zoom mode buttons are disabled; a third
        // click turns zoom on and enables both.
        EXPECT_FALSE(Top()->zoomModeButton(0)->isEnabled());
        QTest::mouseClick(Top()->zoomButton(), Qt::LeftButton);
        EXPECT_TRUE(Top()->zoomModeButton(0)->isEnabled());
        EXPECT_TRUE(Top()->zoomModeButton(1)->isEnabled());
        QTest::mouseClick(Top()->zoomModeButton(1), Qt::LeftButton);
        EXPECT_EQ(Top()->zoomMode(), 1);
    });
    // Every opening starts at type 1 with zoom off.
    ShowWith(data, [&] {
        EXPECT_EQ(Top()->displayType(), 1);
        EXPECT_TRUE(Top()->displayButton(1)->isChecked());
        EXPECT_FALSE(Top()->zoomEnabled());
    });
}

TEST_F(SRCompare, PixelsOfTheSplitAndSideBySideTypes)
{
    // 200 x 160 is narrower than half the view: the image's middle lies on the line.
    SSRCompareData data = Data(50, 40, 200, 160);
    ShowWith(data, [&] {
        QTest::mouseClick(Top()->displayButton(0), Qt::LeftButton);
        const QImage image = View()->mainImage().copy();
        ASSERT_EQ(image.width(), 200);
        const int split = m_window->data().splitColumn;
        ASSERT_EQ(split, 99);
        const int row = 80;
        // Left of the split, type 0 shows the processed image: red is the high byte of column x
        // 300, e.g. column 37 gives 11100 >> 8 = 43.
        for (int column : {0, 37, split - 1}) {
            const QRgb pixel = image.pixel(column, row);
            EXPECT_EQ(qAlpha(pixel), 0xFF);
            // The renderer's float steps may truncate to the left neighbour.
            const int red = qRed(pixel);
            EXPECT_TRUE(red == (column * 300) >> 8 || red == ((column - 1) * 300) >> 8) << column << " " << red;
            EXPECT_EQ(qGreen(pixel), (row * 300) >> 8) << column;
            EXPECT_EQ(qBlue(pixel), 0x12);
        }
        for (int column : {split, 150, 199}) {
            // Right of the split the original shows, scaled from 200 to 50 columns: column 150 is
            // original x 37, red 37000 >> 8 = 144; row 80 is original y 20, green 78.
            const int originalX = column * 50 / 200;
            EXPECT_NEAR(qRed(image.pixel(column, row)), (originalX * 1000) >> 8, 4) << column;
            EXPECT_EQ(qGreen(image.pixel(column, row)), (row * 40 / 160 * 1000) >> 8) << column;
        }
        // Side by side: both halves show the same region, processed left for type 2.
        QTest::mouseClick(Top()->displayButton(2), Qt::LeftButton);
        const QImage sides = View()->mainImage().copy();
        ASSERT_EQ(sides.width(), 400);
        const int half = m_window->data().splitColumn;
        ASSERT_EQ(half, 199);
        // In type 2 the processed half is on the left: column 50 gives 15000 >> 8 = 58, and column
        // 299, 100 columns into the right half, is original x 25, giving 97.
        EXPECT_EQ(qRed(sides.pixel(50, row)), (50 * 300) >> 8);
        EXPECT_EQ(qRed(sides.pixel(half + 100, row)), (25 * 1000) >> 8);
    });
}

TEST_F(SRCompare, ToggleZoomComesFromTheShortcutsFile)
{
    const QString file = m_home.Path() + "/shortcuts.ini";
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The file binds toggleZoom in the SRCompareWindow section to Z.
    ini.write("[SRCompareWindow]\ntoggleZoom=Z\n");
    ini.close();
    {
        ShortcutRegistry registry(file);
        // The shortcuts are created while the registry still exists; it is destroyed at the end of
        // the block.
        m_window->CreateShortCuts(&registry);
    }
    SSRCompareData data = Data(10, 8, 40, 32);
    bool before = true, after = false;
    ShowWith(data, [&] {
        // The key click reaches the window's shortcut only when the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        before = Top()->zoomButton()->isChecked();
        QTest::keyClick(m_window.get(), Qt::Key_Z);
        after = Top()->zoomButton()->isChecked();
    });
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
}

TEST_F(SRCompare, TheLoupeFollowsTheMouseByItsMode)
{
    SSRCompareData data = Data(100, 80, 2000, 1600);
    ShowWith(data, [&] {
        // Type 0 keeps the overview on the right, away from the probed corner.
        QTest::mouseClick(Top()->displayButton(0), Qt::LeftButton);
        QTest::mouseClick(Top()->zoomButton(), Qt::LeftButton);
        QTest::mouseClick(Top()->zoomModeButton(1), Qt::LeftButton);
        const QRect view = View()->viewArea();
        struct Case
        {
            QPoint at;
            bool leftOfMouse, aboveMouse;
        } cases[] = {
            {view.topLeft() + QPoint(20, 20), false, false},
            {QPoint(view.right() - 20, view.top() + 20), true, false},
            {QPoint(view.left() + 20, view.bottom() - 20), false, true},
        };
        for (const Case& c : cases) {
            SendMouseMove(View(), c.at);
            ASSERT_TRUE(View()->loupeDrawn()) << c.at.x() << "," << c.at.y();
            const QRect frame = View()->loupeFrame();
            EXPECT_EQ(frame.right() < c.at.x(), c.leftOfMouse) << c.at.x() << "," << c.at.y();
            EXPECT_EQ(frame.bottom() < c.at.y(), c.aboveMouse) << c.at.x() << "," << c.at.y();
        }
        // Leaving the view hides it.
        QEvent leave(QEvent::Leave);
        // A plain Leave event sent to the view must hide the loupe.
        QApplication::sendEvent(View(), &leave);
        EXPECT_FALSE(View()->loupeDrawn());
    });
}

TEST_F(SRCompare, AtTheImagesLeftEdgeTheLoupeShowsCheckerboardAndKeepsItsSplit)
{
    SSRCompareData data = Data(100, 80, 2000, 1600);
    ShowWith(data, [&] {
        QTest::mouseClick(Top()->displayButton(0), Qt::LeftButton);
        QTest::mouseClick(Top()->zoomButton(), Qt::LeftButton);
        // Bring the image's left edge to the centre line, then hover just right of it.
        const QRect display = View()->displayArea();
        const QPoint start = InWidget(QPoint(display.width() / 2, display.height() / 2));
        QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, start);
        // Dragging 2400 pixels right runs into the limit, putting the image's left edge on the
        // centre line, as the assert checks.
        SendMouseMove(View(), start + QPoint(1200, 0), Qt::LeftButton);
        SendMouseMove(View(), start + QPoint(2400, 0), Qt::LeftButton);
        QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, start + QPoint(2400, 0));
        ASSERT_EQ(View()->scrollOffset().x(), display.width() / 2);
        const QPoint at = InWidget(QPoint(display.width() / 2 + 3, display.height() / 2));
        SendMouseMove(View(), at);
        ASSERT_TRUE(View()->loupeShown());
        const QRect frame = View()->loupeFrame();
        const QRect image = View()->loupeImageRect();
        // Left of the image edge the loupe shows checkerboard, so the image starts shift pixels
        // into the frame.
        const int shift = image.left() - frame.left();
        EXPECT_GT(shift, 0) << "the loupe's left part is checkerboard";
        const int loupeWidth = frame.width() - 12;
        // The loupe's inner width is the frame width less 12; the split within the image plus
        // shift must land on the middle of that width.
        EXPECT_EQ(View()->loupeSplitColumn() + shift, loupeWidth / 2);
        // A running drag hides it.
        QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, at);
        SendMouseMove(View(), at + QPoint(-5, 0), Qt::LeftButton);
        // While a drag is moving the loupe is hidden, and releasing the button brings it back.
        EXPECT_FALSE(View()->loupeDrawn());
        QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, at + QPoint(-5, 0));
        EXPECT_TRUE(View()->loupeDrawn());
    });
}
