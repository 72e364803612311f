// The stencil painter window offscreen: its modal run on an image, the buffers
// of a run, the display images rebuilt only after changes, and the stencils
// kept from one opening to the next until the reset.
#include "tests/tools/StencilPainterFixture.h"

#include "tests/common/CoutCapture.h"

#include <QPushButton>

namespace {

// One way of calling Show: the image pointer and size passed, how the run is ended, and the result
// Show must return.
struct ShowCase
{
    const char* name;
    bool nullImage;
    int width, height;
    int ending; // 0 Escape, 1 "Beenden", 2 controlled close, -1 not shown
    bool result;
};

TEST_F(StencilPainterWindow, ShowReportsHowTheRunEndedAndReleasesItsBuffers)
{
    // The three invalid inputs (ending -1) never open the window, so neither the during-callback
    // nor the return-value log line should happen for them.
    const ShowCase cases[] = {
        {"no image", true, kWidth, kHeight, -1, false},
        {"zero width", false, 0, kHeight, -1, false},
        {"zero height", false, kWidth, 0, -1, false},
        {"Escape", false, kWidth, kHeight, 0, true},
        {"finish button", false, kWidth, kHeight, 1, true},
        {"controlled close", false, kWidth, kHeight, 2, false},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool shown = false, hadBuffers = false;
        CoutCapture log;
        bool result = false;
        // The test expects RunWhileModal to be true only when the window really entered its modal
        // run, which is what the modal check compares.
        const bool modal = RunWhileModal(
            painter.get(),
            [&] { result = painter->Show(c.nullImage ? nullptr : image.data(), c.width, c.height); },
            [&] {
                shown = painter->isVisible();
                // Buffers and both display pixmaps are sampled while the window is open, because
                // the checks after the run expect them to be gone.
                hadBuffers = painter->HasBuffers() && painter->Pixmap(0) && painter->Pixmap(1);
                if (c.ending == 0)
                    QTest::keyClick(painter.get(), Qt::Key_Escape);
                else if (c.ending == 1)
                    QTest::mouseClick(painter->FinishButton(), Qt::LeftButton);
                else
                    painter->CloseControlled();
            });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(modal, c.ending >= 0);
        EXPECT_EQ(shown, c.ending >= 0);
        EXPECT_EQ(hadBuffers, c.ending >= 0);
        // After every case, shown or refused, the painter must hold no buffers and no display
        // image.
        EXPECT_FALSE(painter->HasBuffers());
        EXPECT_EQ(painter->Pixmap(0), nullptr);
        const std::string line = std::string("CStencilPainter::Show() -> Return value: ") + (c.result ? "1" : "0");
        EXPECT_EQ(log.Text().find(line) != std::string::npos, c.ending >= 0) << log.Text();
    }
}

TEST_F(StencilPainterWindow, ZoomAndPanRebuildNoDisplayImageButAStencilChangeDoes)
{
    Run([this] {
        CStencilLabel* view = painter->View();
        ASSERT_TRUE(painter->Pixmap(0));
        // Pixmap(0) was already asked for above, so the first build is counted in base.
        const int base = painter->DisplayRebuilds();
        ASSERT_GE(base, 1);
        const QPoint middle = view->rect().center();
        SendWheel(view, middle, 1);
        SendWheel(view, middle, 1);
        SendMouseMove(view, middle);
        QTest::mousePress(view, Qt::LeftButton, {}, middle);
        SendMouseMove(view, middle + QPoint(30, 20), Qt::LeftButton);
        QTest::mouseRelease(view, Qt::LeftButton, {}, middle + QPoint(30, 20));
        // Asking for both images makes any pending rebuild happen now, so the counter shows
        // whether zoom and pan marked them stale.
        painter->Pixmap(0);
        painter->Pixmap(1);
        // Release after panning asks for no rebuild.
        EXPECT_EQ(painter->DisplayRebuilds(), base);
        // A new stencil changes what is drawn, so the next request must rebuild both images in one
        // step.
        view->Stencils().CreateStencil({0.4, 0.4});
        painter->Pixmap(0);
        painter->Pixmap(1);
        EXPECT_EQ(painter->DisplayRebuilds(), base + 1) << "both images in one rebuild";
    });
}

TEST_F(StencilPainterWindow, StencilsSurviveReopeningAndTheResetEmptiesThem)
{
    Run([this] { painter->View()->Stencils().CreateStencil({0.3, 0.3}); });
    int kept = -1;
    // The second opening sees the stencil created in the first, since the painter object persists
    // between runs.
    Run([&] { kept = painter->View()->Stencils().StencilCount(); });
    EXPECT_EQ(kept, 1);
    // The main window's project reset: a controlled close, then the reset.
    Run([this] { painter->CloseControlled(); });
    // Reset is called after the run has closed, as the main window does.
    painter->Reset();
    EXPECT_EQ(painter->View()->Stencils().StencilCount(), 0);
    EXPECT_EQ(painter->Quality(), CStencilPainter::eGOOD);
}

TEST_F(StencilPainterWindow, EachOpeningStartsOutsideNewStencilModeAtTheInitialZoom)
{
    float zoom = 0.0f;
    Run([this] {
        // The new-stencil mode is switched on by invoking the slot by its name, as a signal would.
        QMetaObject::invokeMethod(painter.get(), "OnSetNewStencil", Q_ARG(bool, true));
        painter->View()->SetZoom(1.0f);
    });
    Run([&] {
        zoom = painter->View()->Zoom();
        EXPECT_FALSE(painter->NewStencilMode());
    });
    // The second opening restored the initial zoom for a 300 x 200 image, which is above the 1.0
    // set before.
    EXPECT_GT(zoom, 1.0f);
}

} // namespace
