// The preview timer, the per-box preview, and the operations called around
// every change of the image or the shared settings.
#include "PresetsPreviewFixture.h"

#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// Tests cover the presets dock's preview work: the 20 ms timer whose tick, createOnePreview,
// renders a few outdated boxes, the single-box calculatePreview, recalculatePreviews with and
// without activation, restoring a saved scroll position, stopping, the setters that push shared
// settings into every stack, and ClearAllPreviews. The fixtures write presets, load an image
// series and record the dock's emits into `emits` as a box plus a preview flag. `Fresh` lists the
// boxes whose preview flag is set, and `Picture` returns a box's image.
class PresetsTimerTest : public PresetsPreviewTest
{
protected:
    void SetUp() override
    {
        PresetsPreviewTest::SetUp();
        WriteFactory("a", "Eins", "natural");
        WriteFactory("b", "Zwei", "landscape");
        WriteFactory("c", "Drei", "natural");
        WriteFactory("d", "Vier", "landscape");
        // Names a kernel that does not exist, so this box is missing an effect; the tick test
        // shows it still gets a preview.
        Write(FactoryPath("lumvexvideopp_v2_e.ini"), "Kaputt", "natural", QString(), "MP_calcPixelNoSuchKernel");
        LoadSeries();
        dock = MakeDock();
        Record(*dock);
        // Shown, because a hidden dock computes nothing on a tick.
        dock->show();
    }
    std::unique_ptr<HDRPresetsDockWidget> dock;
};
} // namespace

TEST_F(PresetsTimerTest, WithAllCategoriesATickComputesTheFirstTwoOutdated)
{
    // With all categories shown, one tick renders the first two outdated boxes in box order and
    // keeps the timer running.
    dock->createOnePreview();
    EXPECT_EQ(Fresh(*dock), (std::vector<int>{0, 1}));
    EXPECT_FALSE(Picture(dock->presetGroupBox(0)).isNull());
    EXPECT_TRUE(Picture(dock->presetGroupBox(2)).isNull());
    EXPECT_TRUE(dock->m_PreviewTimer.isActive());
    EXPECT_EQ(dock->m_PreviewTimer.interval(), 20);
    dock->createOnePreview();
    // Three ticks in all make 2 + 2 + 1 = 5 fresh boxes.
    dock->createOnePreview();
    // Boxes hidden by a filter or missing an effect are computed as well.
    EXPECT_EQ(Fresh(*dock), (std::vector<int>{0, 1, 2, 3, 4}));
    // m_iPreviewBusy is back to zero after the ticks.
    EXPECT_EQ(dock->m_iPreviewBusy, 0);
}

TEST_F(PresetsTimerTest, TheCheckedCategoryComesFirst)
{
    dock->m_FilterButtons[4]->click(); // landscape
    dock->createOnePreview();
    EXPECT_EQ(Fresh(*dock), (std::vector<int>{0, 1}));
    dock->createOnePreview();
    // After two ticks both landscape boxes, indexes 1 and 3, are fresh.
    EXPECT_EQ(Fresh(*dock), (std::vector<int>{0, 1, 2, 3}));
    // Its boxes are fresh: one other box a tick.
    dock->createOnePreview();
    EXPECT_EQ(Fresh(*dock), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(PresetsTimerTest, NothingWhileHiddenThenOnWhereTheListStood)
{
    dock->createOnePreview();
    dock->hide();
    // A tick while hidden changes nothing.
    dock->createOnePreview();
    EXPECT_EQ(Fresh(*dock), (std::vector<int>{0, 1}));
    dock->show();
    dock->createOnePreview();
    // Shown again, the next tick goes on with boxes 2 and 3.
    EXPECT_EQ(Fresh(*dock), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(PresetsTimerTest, WithNothingOutdatedTheTimerKeepsRunning)
{
    // Every box is marked fresh, so a tick finds nothing to render, yet the timer stays active.
    for (HDRPresetGroupBox* box : dock->m_PresetGroupBoxes)
        box->m_bPreviewCalculated = true;
    dock->m_PreviewTimer.start(20);
    dock->createOnePreview();
    EXPECT_TRUE(dock->m_PreviewTimer.isActive());
    EXPECT_TRUE(Picture(dock->presetGroupBox(0)).isNull());
}

TEST_F(PresetsTimerTest, WithoutASeriesNothingIsComputedOrMarked)
{
    // Without a series no box is rendered or marked, not even through calculatePreview.
    delete m_pSeries;
    m_pSeries = nullptr;
    dock->createOnePreview();
    EXPECT_TRUE(Fresh(*dock).empty());
    dock->presetGroupBox(0)->calculatePreview();
    EXPECT_TRUE(Picture(dock->presetGroupBox(0)).isNull());
}

TEST_F(PresetsTimerTest, TheTimerItselfFillsTheList)
{
    dock->m_PreviewTimer.start(20);
    QElapsedTimer clock;
    clock.start();
    // The running timer drives the ticks through the event loop; the loop gives up after 20 s, and
    // each pass waits at most 20 ms.
    while (Fresh(*dock).size() < 5 && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(Fresh(*dock).size(), 5u);
}

TEST_F(PresetsPreviewTest, APreviewIsTheFittedImageThroughTheStackNeverEnlarged)
{
    WriteFactory("a", "Fattal", "natural");
    {
        CPostProcessing empty;
        empty.setDisplayName("Leer");
        empty.setCategory("natural");
        // A stack with no operators, so its preview is the plain fitted image and differs from the
        // Fattal one.
        ASSERT_TRUE(empty.savePresetTo(FactoryPath("lumvexvideopp_v2_b.ini"), false));
    }
    LoadSeries();
    auto dock = MakeDock();
    for (HDRPresetGroupBox* box : dock->m_PresetGroupBoxes)
        box->calculatePreview();
    const QImage fattal = Picture(dock->presetGroupBox(0));
    const QImage plain = Picture(dock->presetGroupBox(1));
    // Worked: 300 → 207 scales by 0.69, and 400 × 0.69 = 276, which fits the width of 284.
    EXPECT_EQ(fattal.size(), QSize(276, 207)); // 400 x 300 into 284 x 207
    EXPECT_EQ(plain.size(), fattal.size());
    EXPECT_NE(fattal, plain);
    // calculatePreview does not set m_bPreviewCalculated.
    EXPECT_FALSE(dock->presetGroupBox(0)->m_bPreviewCalculated); // the callers mark

    delete m_pSeries;
    m_pSeries = nullptr;
    // A smaller series: the preview keeps the series' preview size instead of growing to width
    // 276.
    LoadSeries(120, 90);
    dock->presetGroupBox(1)->calculatePreview();
    const QSize small(m_pSeries->m_iPreviewWidth, m_pSeries->m_iPreviewHeight);
    ASSERT_LT(small.width(), 276);
    EXPECT_EQ(Picture(dock->presetGroupBox(1)).size(), small);
}

namespace {
class PresetsRecalculateTest : public PresetsPreviewTest
{
protected:
    void SetUp() override
    {
        PresetsPreviewTest::SetUp();
        for (int i = 0; i < 6; ++i)
            WriteFactory(QString::number(i), QString("Box %1").arg(i), i % 2 ? "landscape" : "natural");
        LoadSeries();
        dock = MakeDock();
        Record(*dock);
    }
    std::unique_ptr<HDRPresetsDockWidget> dock;
};
} // namespace

TEST_F(PresetsRecalculateTest, WithoutASelectionTheFirstVisibleBoxIsChosenAndApplied)
{
    dock->m_FilterButtons[4]->setChecked(true);
    dock->m_FilterButtons[0]->setChecked(false);
    // The buttons were set without a click, so the filter is applied here.
    dock->setAllVisibleStates(); // box 1 is the first visible
    dock->recalculatePreviews(true);
    // Box 1 gets two emits, a preview first and then the application with the preview flag false.
    ASSERT_EQ(emits.size(), 2u);
    EXPECT_EQ(emits[0].box, dock->presetGroupBox(1));
    EXPECT_TRUE(emits[0].preview);
    EXPECT_EQ(emits[1].box, dock->presetGroupBox(1));
    EXPECT_FALSE(emits[1].preview);
    EXPECT_EQ(SelectedIndex(*dock), 1);
    // Only the applied box is rendered at once; the rest is left to the timer, started at 20 ms.
    EXPECT_EQ(Fresh(*dock), std::vector<int>{1});
    EXPECT_TRUE(dock->m_PreviewTimer.isActive());
    EXPECT_EQ(dock->m_PreviewTimer.interval(), 20);
}

TEST_F(PresetsRecalculateTest, EveryAppliedBoxIsSelectedAndTheLastReapplied)
{
    // m_bCalculated marks applied boxes: each one is selected, and the last one, box 5, is applied
    // again.
    dock->presetGroupBox(2)->m_bCalculated = true;
    dock->presetGroupBox(5)->m_bCalculated = true;
    dock->recalculatePreviews(true);
    EXPECT_TRUE(dock->presetGroupBox(2)->isSelected());
    EXPECT_TRUE(dock->presetGroupBox(5)->isSelected());
    ASSERT_EQ(emits.size(), 2u);
    EXPECT_EQ(emits[1].box, dock->presetGroupBox(5));
}

TEST_F(PresetsRecalculateTest, WithoutAVisibleBoxTheFirstIsReapplied)
{
    // No filter button checked, so no box is visible: box 0 is applied again but nothing is
    // selected.
    dock->m_FilterButtons[0]->setChecked(false);
    dock->setAllVisibleStates();
    dock->recalculatePreviews(true);
    ASSERT_EQ(emits.size(), 2u);
    EXPECT_EQ(emits[1].box, dock->presetGroupBox(0));
    EXPECT_EQ(SelectedIndex(*dock), -1);
}

TEST_F(PresetsRecalculateTest, WithoutActivationEveryBoxIsRenderedAndTheTimerStaysStopped)
{
    dock->m_PreviewTimer.start(20);
    // Without activation all six boxes are rendered in order, followed by one application emit,
    // and the running timer is stopped.
    dock->recalculatePreviews(false);
    ASSERT_EQ(emits.size(), 7u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(emits[size_t(i)].box, dock->presetGroupBox(i));
        EXPECT_TRUE(emits[size_t(i)].preview);
        EXPECT_FALSE(Picture(dock->presetGroupBox(i)).isNull());
    }
    EXPECT_FALSE(emits[6].preview);
    EXPECT_EQ(Fresh(*dock).size(), 6u);
    EXPECT_FALSE(dock->m_PreviewTimer.isActive());
}

TEST_F(PresetsRecalculateTest, ProjectScrollPositionsAreAppliedOnce)
{
    dock->resize(332, 400);
    dock->show();
    dock->arrangePresetGroupBoxes();
    QCoreApplication::processEvents();
    QScrollBar* bar = dock->m_pPresetScrollArea->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 40);
    // A pending position as a loaded project sets it: it is applied once and reset to -1, so a
    // later recalculation keeps the user's position 10.
    dock->m_iRestoreScrollVerPos = 40;
    dock->recalculatePreviews(true);
    EXPECT_EQ(bar->value(), 40);
    EXPECT_EQ(dock->m_iRestoreScrollVerPos, -1);
    bar->setValue(10);
    dock->recalculatePreviews(true);
    EXPECT_EQ(bar->value(), 10);
}

TEST_F(PresetsRecalculateTest, StoppingOutsideACalculationReturnsAtOnce)
{
    dock->m_PreviewTimer.start(20);
    QElapsedTimer clock;
    clock.start();
    // Outside a calculation, stopping returns within 500 ms and stops the timer.
    dock->stopPreviewCalculation();
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_FALSE(dock->m_PreviewTimer.isActive());
}

TEST_F(PresetsRecalculateTest, SharedSettingsChangeEveryStackButNoFileOrFlag)
{
    std::vector<QByteArray> before;
    for (const HDRPresetGroupBox* box : dock->m_PresetGroupBoxes)
        before.push_back(Bytes(box->m_pPostProcessing->filePath()));
    // Only box 3 is fresh beforehand; the three setters change neither flags nor files.
    dock->presetGroupBox(3)->m_bPreviewCalculated = true;
    dock->setGreyScaleForAll(0.3f, 0.7f);
    dock->setFilmTypeForAll(2);
    dock->setStructureForAll(4, 0.5f, 1.0f, 0.5f, 0.25f, 0.0f, true, 0x112233, 0x445566, 0x778899, 0xAABBCC);
    for (size_t i = 0; i < dock->m_PresetGroupBoxes.size(); ++i) {
        const CPostProcessing* stack = dock->m_PresetGroupBoxes[i]->m_pPostProcessing;
        EXPECT_FLOAT_EQ(stack->greyScaleColor(), 0.3f);
        EXPECT_FLOAT_EQ(stack->greyScaleIntensity(), 0.7f);
        EXPECT_EQ(stack->filmType(), 2);
        EXPECT_EQ(stack->structureType(), 4);
        EXPECT_FLOAT_EQ(stack->structureSmoothing(), 0.5f);
        // Index 3 is the fourth colour passed to setStructureForAll.
        EXPECT_EQ(stack->structureColor(3), 0xAABBCCu);
        EXPECT_EQ(Bytes(stack->filePath()), before[i]);
    }
    EXPECT_EQ(Fresh(*dock), std::vector<int>{3});
}

TEST_F(PresetsRecalculateTest, ClearingStopsTheTimerAndEmptiesThePicturesOnly)
{
    dock->recalculatePreviews(false);
    dock->m_PreviewTimer.start(20);
    // The pictures are emptied and the timer stopped, while each box's flag stays set.
    dock->ClearAllPreviews();
    EXPECT_FALSE(dock->m_PreviewTimer.isActive());
    for (const HDRPresetGroupBox* box : dock->m_PresetGroupBoxes) {
        EXPECT_TRUE(Picture(box).isNull());
        EXPECT_TRUE(box->m_bPreviewCalculated);
    }
}
