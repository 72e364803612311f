// The variant browser driven as a user drives it: variants made by the test,
// frames stepped by hand with the frame timer stopped, real mouse, wheel and
// key events, the real shortcut registry, and modal runs answered from inside.
#include "views/HDRAlgorithmBrowser.h"
#include "views/algorithmviewQLabel.h"
#include "views/algorithmviewQScrollArea.h"

#include "engine/core/MP_State.h"
#include "toolkit/ShortcutRegistry.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/WidgetInput.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {
// A solid 8-bit RGB variant image.
std::vector<uint8_t> SolidVariant(int width, int height, QRgb colour)
{
    // Three bytes per pixel, row after row, with no padding.
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < pixels.size(); i += 3) {
        pixels[i] = uint8_t(qRed(colour));
        pixels[i + 1] = uint8_t(qGreen(colour));
        pixels[i + 2] = uint8_t(qBlue(colour));
    }
    return pixels;
}

// Each test gets a fresh browser in a temporary home with a user folder, while m_screen and
// m_clock last the whole test.
class AlgorithmBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
        m_browser = std::make_unique<HDRAlgorithmBrowser>(nullptr);
    }
    void TearDown() override { m_browser.reset(); }

    // count variants of width x height, variant i in colour i of a small palette.
    void Fill(int count, int width, int height)
    {
        static const QRgb palette[] = {qRgb(220, 40, 40), qRgb(40, 40, 220), qRgb(40, 200, 40), qRgb(200, 200, 40)};
        m_images.clear();
        QStringList names;
        for (int i = 0; i < count; ++i) {
            // The buffers stay in m_images because setVariant keeps the caller's pointer, as the
            // table test checks.
            m_images.push_back(SolidVariant(width, height, palette[i % 4]));
            names << QString("Variante %1").arg(i);
        }
        for (int i = 0; i < count; ++i)
            m_browser->setVariant(m_images[size_t(i)].data(), i, width, height);
        m_browser->setVariantCount(count);
        m_browser->setVariantNames(names);
    }
    // Shown without its timer, so each frame is one the test asks for.
    void Show()
    {
        ShowAndActivate(m_browser.get());
        if (m_browser->frameTimer())
            m_browser->frameTimer()->stop();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            m_browser->calcView();
    }
    // The centre of grid place k at zoom 1 and the centre (0.5, 0.5).
    QPoint CellCentre(int k) const
    {
        // Cell k is counted row by row. In a 2 x 2 grid, k = 3 is column 1 and row 1, at three
        // quarters of the view in each direction.
        const QSize grid = m_browser->grid();
        const QSize view = m_browser->viewSize();
        const int column = k % grid.width(), row = k / grid.width();
        return QPoint(int((column + 0.5f) / float(grid.width()) * float(view.width())),
                      int((row + 0.5f) / float(grid.height()) * float(view.height())));
    }
    QWidget* Label() const { return m_browser->viewLabel(); }
    QImage Picture() const { return m_browser->viewLabel()->pixmap().toImage(); }
    void Hover(QPoint at)
    {
        QTest::mouseMove(Label(), at);
        // A frame follows the move so m_iHoveredVariant reflects the new position.
        m_browser->calcView();
    }

    TempHome m_home;
    EngineScreen m_screen{1920};
    FakeClock m_clock;
    std::unique_ptr<HDRAlgorithmBrowser> m_browser;
    std::vector<std::vector<uint8_t>> m_images;
};
} // namespace

TEST_F(AlgorithmBrowser, TheCountIsLimitedTo512AndEntriesBeyondItAreHidden)
{
    std::vector<uint8_t> pixel(3, 0);
    m_browser->setVariantCount(600);
    EXPECT_EQ(m_browser->variantCount(), 512);
    EXPECT_EQ(m_browser->visibleVariantCount(), 512);
    m_browser->setVariantCount(3);
    EXPECT_EQ(m_browser->variantCount(), 3);
    // Entries inside the count hold weight 100 and the hidden ones 0.5.
    for (int i = 0; i < HDRAlgorithmBrowser::MaxVariants; ++i)
        ASSERT_FLOAT_EQ(m_browser->variant(i).weight, i < 3 ? 100.0f : 0.5f) << i;

    // A null image and indices outside the table are ignored.
    for (int index : {-1, 512, 100000})
        m_browser->setVariant(pixel.data(), index, 1, 1);
    m_browser->setVariant(nullptr, 2, 1, 1);
    EXPECT_EQ(m_browser->variant(2).image, nullptr);
    // Index 511 is the last valid entry, and the browser stores the caller's pointer itself.
    m_browser->setVariant(pixel.data(), 511, 1, 1);
    EXPECT_EQ(m_browser->variant(511).image, pixel.data());

    m_browser->clearVariants();
    EXPECT_EQ(m_browser->variantCount(), 0);
    for (int i = 0; i < HDRAlgorithmBrowser::MaxVariants; ++i)
        ASSERT_EQ(m_browser->variant(i).image, nullptr) << i;
}

TEST_F(AlgorithmBrowser, VariantsAreLaidOutByTheGridTables)
{
    struct Case
    {
        int count, width, height, columns, rows;
    };
    // Landscape 160 x 107 variants take wider grids, and 172 of them need 20 x 9 = 180 places.
    // Portrait 60 x 90 spreads 11 as 6 x 2.
    for (const Case& c : {Case{5, 160, 107, 3, 2}, Case{19, 160, 107, 5, 4}, Case{172, 160, 107, 20, 9},
                          Case{11, 60, 90, 6, 2}, Case{1, 50, 50, 1, 1}}) {
        Fill(c.count, c.width, c.height);
        m_browser->calcView();
        EXPECT_EQ(m_browser->grid(), QSize(c.columns, c.rows)) << c.count << " of " << c.width << "x" << c.height;
    }
    // Every grid holds its variants, and one fewer variant never needs a larger grid.
    for (bool landscape : {true, false})
        for (int n = 1; n <= 512; ++n) {
            // The table is checked for every count up to the limit in both orientations, including
            // the grid for n - 1 = 0.
            const QSize grid = HDRAlgorithmBrowserGrid(n, landscape);
            ASSERT_GE(grid.width() * grid.height(), n) << n;
            const QSize smaller = HDRAlgorithmBrowserGrid(n - 1, landscape);
            ASSERT_LE(smaller.width() * smaller.height(), grid.width() * grid.height()) << n;
        }
}

TEST_F(AlgorithmBrowser, DeleteFadesCompressRemovesAndTheGridReflows)
{
    Fill(1, 160, 107);
    Show();
    // Delete works on the selected variant, which is set directly here.
    m_browser->m_iSelectedVariant = 0;
    m_browser->shortcutDelete();
    EXPECT_FLOAT_EQ(m_browser->variant(0).weight, 100.0f) << "the only full variant stays";

    Fill(3, 160, 107);
    m_browser->calcView();
    EXPECT_EQ(m_browser->grid(), QSize(2, 2));
    m_browser->m_iSelectedVariant = 1;
    m_browser->shortcutDelete();
    // Eighty frames bring the fading weight near 25, and a faded variant enables compress.
    Frames(80);
    EXPECT_NEAR(m_browser->variant(1).weight, 25.0f, 0.1f);
    EXPECT_TRUE(m_browser->compressButton()->isEnabled());
    // Delete again restores it at once.
    m_browser->shortcutDelete();
    EXPECT_FLOAT_EQ(m_browser->variant(1).weight, 100.0f);
    m_browser->calcView();
    EXPECT_FALSE(m_browser->compressButton()->isEnabled());

    // The third delete starts a fresh fade that compress then removes. The selection moves off the
    // removed variant.
    m_browser->shortcutDelete();
    m_browser->calcView();
    QTest::mouseClick(m_browser->compressButton(), Qt::LeftButton);
    EXPECT_LT(m_browser->variant(1).weight, 25.0f);
    EXPECT_EQ(m_browser->m_iSelectedVariant, 0) << "the first full variant is selected instead";
    // After 60 frames two variants remain and the grid shrinks from 2 x 2 to 2 x 1.
    Frames(60);
    EXPECT_EQ(m_browser->visibleVariantCount(), 2);
    EXPECT_EQ(m_browser->grid(), QSize(2, 1));
    EXPECT_FALSE(m_browser->compressButton()->isEnabled());

    // Reset brings the removed variant back at full weight.
    QTest::mouseClick(m_browser->resetButton(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(m_browser->variant(1).weight, 100.0f);
}

TEST_F(AlgorithmBrowser, OnlyAClickThatStaysWithinFourPixelsSelects)
{
    Fill(4, 160, 107);
    Show();
    m_browser->calcView();
    struct Case
    {
        int dx, dy;
        bool selects;
    };
    // A move of 4 on both axes still selects although it is over 5 pixels away diagonally, so each
    // axis is bounded on its own. A move of 5 on either axis cancels the click.
    for (const Case& c : {Case{0, 0, true}, Case{4, 4, true}, Case{-4, 0, true}, Case{5, 0, false},
                          Case{0, -5, false}}) {
        m_browser->m_iSelectedVariant = 0;
        const QPoint at = CellCentre(3);
        Hover(at);
        ASSERT_EQ(m_browser->m_iHoveredVariant, 3);
        QTest::mousePress(Label(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(Label(), at + QPoint(c.dx, c.dy));
        m_browser->calcView();
        QTest::mouseRelease(Label(), Qt::LeftButton, Qt::NoModifier, at + QPoint(c.dx, c.dy));
        EXPECT_EQ(m_browser->m_iSelectedVariant, c.selects ? 3 : 0) << c.dx << "," << c.dy;
        // Each case starts again from the initial view.
        m_browser->shortcutToStart();
    }
}

TEST_F(AlgorithmBrowser, HoldingTheRightButtonShowsTheSelectedVariantInGreen)
{
    Fill(2, 160, 107);
    Show();
    Frames(60);
    // After 60 frames variant 1 has fully grown, so its colour fills its cell centre.
    ASSERT_FLOAT_EQ(m_browser->variant(1).growth, 1.0f);
    m_browser->m_iSelectedVariant = 0;
    const QPoint over = CellCentre(1);
    Hover(over);
    // Variant 1 is blue in the palette and variant 0 red.
    const QRgb own = Picture().pixel(over);
    EXPECT_EQ(qBlue(own), 220) << "variant 1 itself";

    // The caption box of the hovered variant: green pixels only while comparing.
    const QSize view = m_browser->viewSize();
    auto greenInCaption = [&] {
        const QImage picture = Picture();
        int green = 0;
        // The search band is a tenth of the view high and centred 0.45 x 107 pixels above the cell
        // centre, near the top of the 107 high variant.
        const int top = std::max(0, over.y() - int(0.45f * 107) - int(0.05f * view.height()));
        for (int y = top; y < std::min(view.height(), top + int(0.1f * view.height())); ++y)
            for (int x = 0; x < view.width(); ++x)
                green += picture.pixel(x, y) == qRgb(128, 255, 128);
        return green;
    };
    EXPECT_EQ(greenInCaption(), 0);

    // While the right button is held, the hovered cell shows the selected variant 0 and a green
    // caption. Releasing it restores both.
    QTest::mousePress(Label(), Qt::RightButton, Qt::NoModifier, over);
    Hover(over);
    m_browser->calcView();
    const QRgb compared = Picture().pixel(over);
    EXPECT_EQ(qRed(compared), 220) << "the selected variant's image";
    EXPECT_EQ(qBlue(compared), 40);
    EXPECT_GT(greenInCaption(), 0);

    QTest::mouseRelease(Label(), Qt::RightButton, Qt::NoModifier, over);
    m_browser->calcView();
    EXPECT_EQ(qBlue(Picture().pixel(over)), 220);
    EXPECT_EQ(greenInCaption(), 0);
}

TEST_F(AlgorithmBrowser, TheWheelZoomsFromOneToTheVariantsOwnPixelSize)
{
    Fill(4, 400, 267);
    Show();
    Frames(40);
    const QSize view = m_browser->viewSize();
    // Each cell of the 2 x 2 grid gets half the view. fit is how far a 400 x 267 variant must
    // shrink to fit one cell, and the maximum zoom is its inverse with 5 percent slack.
    const float fit = std::min(float(view.width() / 2) / 400.0f, float(view.height() / 2) / 267.0f);
    EXPECT_FLOAT_EQ(m_browser->maximumZoom(), 1.0f / fit / 0.95f);
    ASSERT_GT(m_browser->maximumZoom(), 1.2f) << "the view must show the variants reduced";

    const QPoint at = CellCentre(0);
    // One notch is 120 wheel units, each worth speed x 0.0001 of zoom.
    SendWheel(Label(), at, 1);
    EXPECT_NEAR(m_browser->zoomTarget(), 1.0f + 120.0f * m_browser->speed() * 0.0001f, 1e-5f);
    for (int i = 0; i < 40; ++i)
        SendWheel(Label(), at, 1);
    EXPECT_FLOAT_EQ(m_browser->zoomTarget(), m_browser->maximumZoom());

    // Centred and followed to the end, variant 0 covers its own 400 pixels across.
    m_browser->shortcutMoveLeft();
    m_browser->shortcutMoveUp();
    // The 300 frames let the view settle on the new zoom and centre.
    Frames(300);
    const QImage picture = Picture();
    const int y = view.height() / 2;
    int red = 0;
    for (int x = 0; x < view.width(); ++x)
        red += picture.pixel(x, y) == qRgb(220, 40, 40);
    // At maximum zoom the variant shows at its own pixel size, so about 400 red pixels cross the
    // middle row.
    EXPECT_NEAR(red, 400, 2);

    for (int i = 0; i < 60; ++i)
        SendWheel(Label(), at, -1);
    EXPECT_FLOAT_EQ(m_browser->zoomTarget(), 1.0f);
}

TEST_F(AlgorithmBrowser, VariantsSmallerThanTheirCellsKeepTheZoomAtOne)
{
    // Four variants of 160 x 107 fit their cells unreduced: zooming in has nothing to show.
    Fill(4, 160, 107);
    Show();
    Frames(10);
    // The maximum zoom is below 1 here and the target never goes below 1, so neither the wheel nor
    // the shortcut can change it.
    ASSERT_LT(m_browser->maximumZoom(), 1.0f);
    SendWheel(Label(), CellCentre(0), 1);
    EXPECT_FLOAT_EQ(m_browser->zoomTarget(), 1.0f);
    m_browser->shortcutZoomIn();
    EXPECT_FLOAT_EQ(m_browser->zoomTarget(), 1.0f);
}

TEST_F(AlgorithmBrowser, CloseLeavesNoChoiceDoubleClickChoosesAndAbortGivesMinusTwo)
{
    Fill(4, 160, 107);
    enum class Answer { Close, DoubleClick, Abort };
    struct Case
    {
        Answer answer;
        int chosen;
        int result;
    };
    for (const Case& c : {Case{Answer::Close, -1, QDialog::Rejected}, Case{Answer::DoubleClick, 2, QDialog::Accepted},
                          Case{Answer::Abort, -2, QDialog::Rejected}}) {
        // The single shot fires inside exec's own event loop, so the answer comes while the dialog
        // runs modally. The lambda reads c by reference, which holds because exec returns before
        // the next case.
        QTimer::singleShot(0, m_browser.get(), [&] {
            if (c.answer == Answer::Close) {
                // The exit button closes without a choice, leaving -1.
                QTest::mouseClick(m_browser->exitButton(), Qt::LeftButton);
            } else if (c.answer == Answer::Abort) {
                // abort leaves -2 as the chosen variant and rejects.
                m_browser->abort();
            } else {
                const QPoint at = CellCentre(2);
                Hover(at);
                // The double click on cell 2 chooses it and accepts. The release follows as a real
                // mouse would send it.
                QTest::mouseDClick(Label(), Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseRelease(Label(), Qt::LeftButton, Qt::NoModifier, at);
            }
        });
        const int result = m_browser->exec();
        EXPECT_EQ(m_browser->m_iChosenVariant, c.chosen) << int(c.answer);
        EXPECT_EQ(result, c.result) << int(c.answer);
        EXPECT_EQ(m_browser->frameTimer(), nullptr) << "done removes the timer";
        EXPECT_FALSE(m_browser->isVisible());
    }
}

TEST_F(AlgorithmBrowser, TheTimerIntervalFollowsTheMeasuredFrameTime)
{
    Fill(4, 160, 107);
    MP_UI_SetVerbose(1);
    struct Case
    {
        double frameMs; // each timed frame; the measure is 1.5 times it
        int interval;
    };
    // Intervals step at multiples of 16.5 ms of measure. 15 gives 16 but 16.5 gives 33, 31.5 gives
    // 33 but 33 gives 50, 48 gives 50 but 49.5 gives 66, and 64.5 gives 66 but 66 gives 100. 100
    // is the ceiling for anything slower.
    for (const Case& c : {Case{10.0, 16}, Case{11.0, 33}, Case{21.0, 33}, Case{22.0, 50}, Case{32.0, 50},
                          Case{33.0, 66}, Case{43.0, 66}, Case{44.0, 100}, Case{200.0, 100}}) {
        // Every reading of the clock is half a frame later, so each timed frame takes frameMs.
        double now = 0.0;
        // The clock advances by frameMs on every read, and show times its frames through this
        // source.
        GUI::SetTimeSource([&] { return now += c.frameMs; });
        CoutCapture out;
        m_browser->show();
        // The source returns a constant again before anything else reads it.
        GUI::SetTimeSource([] { return 0.0; });
        ASSERT_NE(m_browser->frameTimer(), nullptr);
        EXPECT_EQ(m_browser->frameTimer()->interval(), c.interval) << c.frameMs;
        EXPECT_TRUE(m_browser->frameTimer()->isActive());
        const std::string text = out.Text();
        // With verbose on, show prints the measure after Synctime, followed by a part with " to ".
        EXPECT_NE(text.find("Synctime " + QString::number(c.frameMs * 1.5).toStdString()), std::string::npos)
            << text;
        EXPECT_NE(text.find(" to "), std::string::npos) << text;
        // done removes the timer, so the next show makes and times a new one.
        m_browser->done(QDialog::Rejected);
    }
    MP_UI_SetVerbose(0);
    CoutCapture quiet;
    m_browser->show();
    // With verbose off, show prints nothing of the timing.
    EXPECT_EQ(quiet.Text().find("Synctime"), std::string::npos);
    m_browser->done(QDialog::Rejected);
}

TEST_F(AlgorithmBrowser, TheTwelveShortcutsComeFromTheRegistryGroup)
{
    QTemporaryDir dir;
    QFile file(dir.path() + "/shortcuts.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The browser's group names all twelve actions, one per line. [Other] holds a zoomIn of its
    // own.
    file.write("[HDRAlgorithmBrowser]\nzoomIn=I\nzoomOut=O\nmoveLeft=Qt::Key_Left\nmoveRight=Qt::Key_Right\n"
               "moveUp=Qt::Key_Up\nmoveDown=Qt::Key_Down\ntoStart=S\ntoCenter=C\nselect=Qt::Key_Enter\n"
               "delete=Del\ncompress=K\nreset=R\n"
               "[Other]\nzoomIn=Z\n");
    file.close();
    Fill(4, 400, 267); // a 2 x 2 grid: centre margins 0.25
    {
        // The registry lives only for this block, and the created shortcuts outlive it.
        ShortcutRegistry registry(file.fileName());
        m_browser->createShortcuts(&registry);
    }
    Show();
    m_browser->calcView();
    // One zoom step goes half way from 1 to the maximum zoom.
    const float step = (m_browser->maximumZoom() - 1.0f) * 0.5f;
    struct Case
    {
        int key;
        float zoom, cx, cy;
    };
    // With a 2 x 2 grid the move keys jump the centre between 0.25 and 0.75: Left raises cx and Up
    // raises cy. After zooming out and in again, Down alone moves only cy, and S restores zoom 1
    // and the centre.
    const Case keys[] = {
        {Qt::Key_I, 1.0f + step, 0.5f, 0.5f},  {Qt::Key_Left, 1.0f + step, 0.75f, 0.5f},
        {Qt::Key_Up, 1.0f + step, 0.75f, 0.75f}, {Qt::Key_Right, 1.0f + step, 0.25f, 0.75f},
        {Qt::Key_Down, 1.0f + step, 0.25f, 0.25f}, {Qt::Key_C, 1.0f + step, 0.5f, 0.5f},
        {Qt::Key_O, 1.0f, 0.5f, 0.5f},          {Qt::Key_I, 1.0f + step, 0.5f, 0.5f},
        {Qt::Key_Down, 1.0f + step, 0.5f, 0.25f}, {Qt::Key_S, 1.0f, 0.5f, 0.5f},
    };
    for (const Case& c : keys) {
        QTest::keyClick(m_browser.get(), Qt::Key(c.key));
        EXPECT_FLOAT_EQ(m_browser->zoomTarget(), c.zoom) << c.key;
        EXPECT_FLOAT_EQ(m_browser->centreX(), c.cx) << c.key;
        EXPECT_FLOAT_EQ(m_browser->centreY(), c.cy) << c.key;
    }

    m_browser->m_iSelectedVariant = 1;
    QTest::keyClick(m_browser.get(), Qt::Key_Delete);
    // Delete starts the fade at once, one step below full weight.
    EXPECT_FLOAT_EQ(m_browser->variant(1).weight, 99.999f);
    m_browser->calcView();
    // After a frame, compress pulls the fading variant below 25, and R then resets it to 100.
    QTest::keyClick(m_browser.get(), Qt::Key_K);
    EXPECT_LT(m_browser->variant(1).weight, 25.0f);
    QTest::keyClick(m_browser.get(), Qt::Key_R);
    EXPECT_FLOAT_EQ(m_browser->variant(1).weight, 100.0f);

    // Select takes the hovered variant and closes the dialog.
    Hover(CellCentre(3));
    // Enter chooses the hovered variant, not the selected one, and closes the dialog.
    QTest::keyClick(m_browser.get(), Qt::Key_Enter);
    EXPECT_EQ(m_browser->m_iChosenVariant, 3);
    EXPECT_FALSE(m_browser->isVisible());
}

TEST_F(AlgorithmBrowser, MissingNamesAndEmptyImagesShowAsPlaceholders)
{
    std::vector<uint8_t> pixels(160 * 107 * 3, 200);
    // Variant 0 has no width, variant 1 no height, and only one name is given for the two.
    m_browser->setVariant(pixels.data(), 0, 0, 107);
    m_browser->setVariant(pixels.data(), 1, 160, 0);
    m_browser->setVariantCount(2);
    m_browser->setVariantNames({"nur einer"});
    Show();
    Frames(10);
    EXPECT_EQ(m_browser->visibleVariantCount(), 2);
    // With no usable image the maximum zoom stays at 2.2.
    EXPECT_FLOAT_EQ(m_browser->maximumZoom(), 2.2f) << "no fit is taken from an empty image";
    SendWheel(Label(), CellCentre(0), 1);
    EXPECT_GT(m_browser->zoomTarget(), 1.0f) << "the zoom still works";
    EXPECT_LE(m_browser->zoomTarget(), 2.2f);

    // A third variant with an image but no name is drawn with an empty caption.
    m_browser->setVariant(pixels.data(), 2, 160, 107);
    m_browser->setVariantCount(3);
    m_browser->shortcutToStart();
    Frames(60);
    const QPoint at = CellCentre(2);
    // The grey 200 image shows at cell 2's centre once it has grown for 60 frames.
    EXPECT_EQ(Picture().pixel(at), qRgb(200, 200, 200));
}
