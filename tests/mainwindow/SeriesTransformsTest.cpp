// Mirror, flip and quarter turns of the series: every exposure's data moves
// as the transform says, sizes follow, the result is recomputed, the plug-in
// mode refuses the size changes, and the editing states.
#include "MainRoadFixture.h"

#include "app/HDRStatistic.h"
#include "views/HDRExposureDockWidget.h"

#include "engine/core/MP_State.h"

#include <functional>
#include <vector>

namespace {
// A copy of an exposure's interleaved RGB data. At returns a pointer to the three channels of
// pixel (x, y), row-major.
struct SSeriesPicture
{
    int width = 0, height = 0;
    std::vector<uint16_t> pixels;
    const uint16_t* At(int x, int y) const { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
};

SSeriesPicture MasterPicture(const CExposureSeries* series)
{
    const CExposure* master = series->m_vExposures.front();
    SSeriesPicture p;
    p.width = master->m_iWidth;
    p.height = master->m_iHeight;
    // Copies width * height * 3 values, so a later in-place transform cannot change a snapshot
    // taken earlier.
    p.pixels.assign(master->m_pImage, master->m_pImage + size_t(p.width) * size_t(p.height) * 3);
    return p;
}
} // namespace

class SeriesTransforms : public MainRoadFixture
{
};

TEST_F(SeriesTransforms, EveryTransformMovesThePixelsAndRecomputesTheResult)
{
    using Where = std::function<QPoint(int x, int y, int W, int H)>;
    const struct
    {
        void (HDRMainWindow::*slot)();
        const char* counter;
        const char* eventId;
        bool turns;
        // For example, RotateLeft moves (0,0) of the 300 x 200 image to (0, 299) of the 200 x 300
        // result, and RotateRight moves it to (199, 0).
        Where where; // where pixel (x, y) of a W x H image goes
    } cases[] = {
        {&HDRMainWindow::Mirror, "m_iHMirrorClicked", "0412_Mirror", false,
         [](int x, int y, int W, int) { return QPoint(W - 1 - x, y); }},
        {&HDRMainWindow::Flip, "m_iVMirrorClicked", "0413_Flip", false,
         [](int x, int y, int, int H) { return QPoint(x, H - 1 - y); }},
        {&HDRMainWindow::RotateLeft, "m_iRotateLeftClicked", "0415_RotateLeft", true,
         [](int x, int y, int W, int) { return QPoint(y, W - 1 - x); }},
        {&HDRMainWindow::RotateRight, "m_iRotateRightClicked", "0414_RotateRight", true,
         [](int x, int y, int, int H) { return QPoint(H - 1 - y, x); }},
    };
    for (const auto& c : cases) {
        // Each case opens a fresh 300 x 200 image, so the transforms never stack on top of each
        // other.
        Open({Photo("t.png", 300, 200)});
        CExposureSeries* series = m_window->m_pExposureSeries;
        const SSeriesPicture before = MasterPicture(series);
        const int counted = m_window->m_pHDRStatistic->Value(c.counter);
        UsageEventRecorder events;
        ProgressRecorder progress;
        {
            CoutCapture quiet;
            (m_window.get()->*c.slot)();
        }
        const SSeriesPicture after = MasterPicture(series);
        // The quarter turns swap the size to 200 x 300; mirror and flip keep 300 x 200.
        const int W = c.turns ? 200 : 300, H = c.turns ? 300 : 200;
        ASSERT_EQ(after.width, W) << c.eventId;
        ASSERT_EQ(after.height, H) << c.eventId;
        EXPECT_EQ(series->m_iWidth, W) << c.eventId;
        EXPECT_EQ(series->m_iHeight, H) << c.eventId;
        EXPECT_EQ(series->m_iPreviewWidth, W) << c.eventId;
        EXPECT_EQ(series->m_iPreviewHeight, H) << c.eventId;
        bool moved = true;
        // Samples every 7th row and every 5th column, and stops at the first channel that differs.
        for (int y = 0; y < 200 && moved; y += 7)
            for (int x = 0; x < 300 && moved; x += 5) {
                const QPoint to = c.where(x, y, 300, 200);
                for (int k = 0; k < 3; ++k)
                    moved = moved && after.At(to.x(), to.y())[k] == before.At(x, y)[k];
            }
        EXPECT_TRUE(moved) << c.eventId;
        // Each transform must raise its own usage counter by exactly one and record its event ID.
        EXPECT_EQ(m_window->m_pHDRStatistic->Value(c.counter), counted + 1) << c.eventId;
        EXPECT_TRUE(events.events.contains(c.eventId)) << c.eventId;
        EXPECT_TRUE(progress.Titles().contains(c.turns ? "Bilddaten werden gedreht" : "Bilddaten werden gespiegelt"));
        // The series' result and, with the exposure dock hidden, the stack's.
        int rw = 0, rh = 0;
        // The recomputed result must already have the new size.
        CPostProcessing::resultSize(&rw, &rh);
        EXPECT_EQ(QSize(rw, rh), QSize(W, H)) << c.eventId;
        ASSERT_NE(series->m_pImage, nullptr);
        EXPECT_EQ(QSize(series->m_iWidth, series->m_iHeight), QSize(W, H));
    }
}

TEST_F(SeriesTransforms, MirrorTwiceRestoresTheImage)
{
    Open({Photo("m.png", 300, 200)});
    const SSeriesPicture before = MasterPicture(m_window->m_pExposureSeries);
    {
        CoutCapture quiet;
        m_window->Mirror();
        m_window->Mirror();
    }
    // Two horizontal mirrors must give back the exact original data.
    EXPECT_EQ(MasterPicture(m_window->m_pExposureSeries).pixels, before.pixels);
}

TEST_F(SeriesTransforms, InFilterPluginModeOnlyMirrorAndFlipRun)
{
    Open({Photo("f.png", 300, 200)});
    // In FILTER plug-in mode, both turns and the crop change the image size. Each one shows the
    // refusal message and leaves the pixels alone.
    m_window->m_strPluginType = "FILTER";
    const SSeriesPicture before = MasterPicture(m_window->m_pExposureSeries);
    DialogRecorder dialogs;
    for (void (HDRMainWindow::*slot)() : {&HDRMainWindow::RotateLeft, &HDRMainWindow::RotateRight,
                                          &HDRMainWindow::OnImageCrop}) {
        CoutCapture quiet;
        (m_window.get()->*slot)();
    }
    ASSERT_EQ(dialogs.requests.size(), 3u);
    for (const GUI::SDialogRequest& request : dialogs.requests)
        EXPECT_EQ(request.text,
                  "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.");
    EXPECT_EQ(MasterPicture(m_window->m_pExposureSeries).pixels, before.pixels);
    {
        CoutCapture quiet;
        // Flip keeps the size, so it runs without a message and changes the data.
        m_window->Flip();
    }
    EXPECT_EQ(dialogs.requests.size(), 3u);
    EXPECT_NE(MasterPicture(m_window->m_pExposureSeries).pixels, before.pixels);
    // Cleared so the window leaves plug-in mode before the next test.
    m_window->m_strPluginType.clear();
}

TEST_F(SeriesTransforms, WithoutASeriesNothingChanges)
{
    ASSERT_EQ(m_window->m_pExposureSeries, nullptr);
    DialogRecorder dialogs;
    CoutCapture quiet;
    m_window->Mirror();
    m_window->Flip();
    m_window->RotateLeft();
    m_window->RotateRight();
    // With no series, every slot must return without a dialog. The crop also accepts null crop
    // data.
    m_window->CropExposureSeriesFromCropData(nullptr);
    EXPECT_EQ(m_window->m_pExposureSeries, nullptr);
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(SeriesTransforms, TheEditingStatesShowTheSeries)
{
    Open({Photo("e.png", 120, 120)});
    CPostProcessing* stack = m_window->m_pPostProcessing;
    ASSERT_NE(stack, nullptr);
    ASSERT_TRUE(m_window->m_pExposureSeriesDock->isHidden());
    MP_UI_SetEditMode(0);
    // Editing the weight maps sets edit mode 1 but keeps the same stack and the hidden series
    // dock.
    m_window->editWeightMaps();
    EXPECT_EQ(MP_UI_GetEditMode(), 1);
    EXPECT_EQ(m_window->m_pPostProcessing, stack);
    EXPECT_TRUE(m_window->m_pExposureSeriesDock->isHidden());

    MP_UI_SetEditMode(0);
    // Editing the exposure latitude also sets mode 1, but it drops the post-processing stack and
    // shows the series dock.
    m_window->editExposureLatitude();
    EXPECT_EQ(MP_UI_GetEditMode(), 1);
    EXPECT_EQ(m_window->m_pPostProcessing, nullptr);
    EXPECT_FALSE(m_window->m_pExposureSeriesDock->isHidden());
    // Set back to 0 so later tests start in edit mode 0.
    MP_UI_SetEditMode(0);
}
