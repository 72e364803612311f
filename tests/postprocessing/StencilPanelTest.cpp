// The stencil panel of the post-processing dock on the real main window with
// an opened photo: the active button switches the engine's stencil, and the
// open button computes the result without the stencil, hands it to the
// painter and brings the stencil and the user's preview mode back.
#include "PPPanelFixture.h"

#include "tests/common/ModalRun.h"
#include "tests/mainwindow/MainRoadFixture.h"

#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "engine/core/MP_State.h"
#include "tools/stencil/CStencilPainter.h"
#include "views/HDRImagePreview.h"

#include <QCheckBox>
#include <QPushButton>

namespace
{
// One recomputation the dock asked for: the stencil flag it ran with and
// how often the painter had been shown by then.
struct SStencilRecompute {
    // Value of MP_UI_GetStencilActive() when the hook fired. The tests compare it as 1 for on and
    // 0 for off.
    int stencil;
    // Snapshot of m_shows.count. Comparing it with the count taken before OpenPainter tells
    // whether a recompute ran before the painter was shown or after.
    int painterCalls;
    // The defaulted equality lets EXPECT_EQ compare whole recorded vectors, entry by entry and in
    // order.
    bool operator==(const SStencilRecompute&) const = default;
};

// Counts how often the painter window was shown.
class SPainterShows : public QObject
{
public:
    int count = 0;

protected:
    // Returning false only observes the event: it still reaches the painter, so showing and the
    // modal run go on unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++count;
        return false;
    }
};
} // namespace

// Fixture on the real main window. It keeps the dock and the painter, counts how often the painter
// is shown, and saves and restores the engine's stencil flag, which lives outside the window.
class StencilPanel : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        // Read before any test clicks, so TearDown can restore it and one test's clicks do not set
        // the next test's starting value.
        m_savedStencil = MP_UI_GetStencilActive();
        m_dock = m_window->m_pPostProcessingDockWidget;
        ASSERT_NE(m_dock, nullptr);
        m_painter = m_window->m_pStencilPainter;
        ASSERT_NE(m_painter, nullptr);
        // Installed before any test acts, so every show of the painter from here on is counted.
        m_painter->installEventFilter(&m_shows);
    }
    // Opens a photo and records the recomputations of its stack from then on.
    void OpenPhoto()
    {
        Open({Photo("stencil.png")});
        ASSERT_NE(m_dock->currentPostProcessing(), nullptr) << "the opened photo has a current stack";
        // The hook is set only after the photo is open, so the recomputations caused by opening it
        // are not recorded. Each entry pairs the engine's stencil at that moment with the number
        // of shows so far.
        HDRPostProcessingDockWidget::setRecomputeHook([this] {
            m_recomputes.push_back({MP_UI_GetStencilActive(), m_shows.count});
        });
    }
    void TearDown() override
    {
        // The static hook is cleared first because its lambda captures this fixture, which is gone
        // after TearDown.
        HDRPostProcessingDockWidget::setRecomputeHook({});
        // Brings back the flag read in SetUp, whatever the test clicked.
        MP_UI_SetStencilActive(m_savedStencil);
        MainRoadFixture::TearDown();
    }
    QCheckBox* AutoUndoBox() const { return m_window->m_pOptionsWindow->m_pAutoUndoStencilCheckBox; }
    void OpenPainter()
    {
        // Keeps the painter's console output out of the test log.
        CoutCapture quiet;
        // The painter runs modally; the run ends it as a user would.
        RunWhileModal(m_painter, [this] { QTest::mouseClick(m_dock->m_pStencilOpenButton, Qt::LeftButton); });
    }
    QPushButton* PreviewModeButton() const { return m_window->m_pImagePreview->previewModeButton(); }
    // Application statistic counter read by key. The preview-mode test expects it to grow by
    // exactly one per opening.
    int Opened() const { return m_window->m_pHDRStatistic->Value("m_iStencilWindowOpened"); }

    HDRPostProcessingDockWidget* m_dock = nullptr;
    CStencilPainter* m_painter = nullptr;
    SPainterShows m_shows;
    std::vector<SStencilRecompute> m_recomputes;
    UsageEventRecorder m_usage;
    // 1 is what TearDown restores if SetUp stops before the engine value is read.
    int m_savedStencil = 1;
};

TEST_F(StencilPanel, TheActiveButtonSwitchesTheStencilAndRecomputesOnce)
{
    OpenPhoto();
    // Created after the photo is open, so only the clicks below could add preview calls.
    PPPresetPreviewCounter previews;
    EXPECT_FALSE(m_dock->m_pStencilActiveButton->icon().isNull());
    EXPECT_TRUE(m_dock->m_pStencilActiveButton->isChecked());
    EXPECT_EQ(MP_UI_GetStencilActive(), 1);
    // Three clicks starting from on go to off, on and off. Each must flip both the engine flag and
    // the check state and recompute exactly once, with 0 painter shows.
    for (int expected : {0, 1, 0}) {
        m_recomputes.clear();
        QTest::mouseClick(m_dock->m_pStencilActiveButton, Qt::LeftButton);
        EXPECT_EQ(MP_UI_GetStencilActive(), expected);
        EXPECT_EQ(m_dock->m_pStencilActiveButton->isChecked(), expected == 1);
        EXPECT_EQ(m_recomputes, (std::vector<SStencilRecompute>{{expected, 0}}));
    }
    EXPECT_TRUE(previews.calls.empty()) << "the preset previews are not touched";
}

TEST_F(StencilPanel, OpeningInPreviewModeComputesWithoutStencilAndLeavesTheStencilOn)
{
    OpenPhoto();
    ASSERT_TRUE(CProgramState::Instance()->m_bPreviewMode);
    // The user switched the stencil off before: the painter leaves it on.
    QTest::mouseClick(m_dock->m_pStencilActiveButton, Qt::LeftButton);
    ASSERT_EQ(MP_UI_GetStencilActive(), 0);

    struct Case {
        bool autoUndo;
        int undoPoints;
    };
    // Auto-undo off adds no undo point and on adds one. The third case expects 1 because
    // undoBefore is taken once before the loop: the point from the second case stays and no new
    // one is added.
    const Case cases[] = {{false, 0}, {true, 1}, {false, 1}};
    const int undoBefore = m_window->m_iUndoLevel;
    // Running count. Each pass pre-increments it, so every opening must add exactly one.
    int opened = Opened();
    for (const Case& c : cases) {
        AutoUndoBox()->setChecked(c.autoUndo);
        m_recomputes.clear();
        m_usage.events.clear();
        // Shows before this opening, so the recompute expectations are relative to it.
        const int calls = m_shows.count;
        OpenPainter();

        EXPECT_EQ(m_window->m_iUndoLevel - undoBefore, c.undoPoints) << c.autoUndo;
        EXPECT_EQ(Opened(), ++opened) << "the statistic counts every opening";
        EXPECT_TRUE(m_usage.events.contains("0403_SensorCorrection"));
        ASSERT_EQ(m_shows.count, calls + 1);
        // On the first pass calls is 0. That gives {0,0}, the recompute with the stencil off while
        // the painter is not yet shown, and then {1,1}, after one show with the stencil back on.
        EXPECT_EQ(m_recomputes, (std::vector<SStencilRecompute>{{0, calls}, {1, calls + 1}}))
            << "once without the stencil before the painter, once with it after";

        int width = 0;
        int height = 0;
        // The painter must hold the window's result buffer itself: the same pointer, width and
        // height.
        uint16_t* result = m_window->getResultImage(width, height);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(m_painter->Image().data, result);
        EXPECT_EQ(m_painter->Image().width, width);
        EXPECT_EQ(m_painter->Image().height, height);
        EXPECT_GT(width * height, 0);

        // Preview mode was on before opening and stays on.
        EXPECT_TRUE(CProgramState::Instance()->m_bPreviewMode);
        EXPECT_TRUE(m_dock->m_pStencilActiveButton->isChecked());
        EXPECT_EQ(MP_UI_GetStencilActive(), 1);
    }
}

TEST_F(StencilPanel, OpeningOutsidePreviewModeSwitchesToItForThePainterAndBack)
{
    OpenPhoto();
    std::vector<std::pair<bool, int>> toggles; // preview mode, painter calls by then
    // Each toggle records the new state and the painter shows so far, so the preview-mode switches
    // can be ordered around the painter.
    QObject::connect(PreviewModeButton(), &QPushButton::toggled, PreviewModeButton(),
                     [&](bool on) { toggles.emplace_back(on, m_shows.count); });
    {
        CoutCapture quiet;
        // Switching preview mode off prints output, which is captured here.
        PreviewModeButton()->setChecked(false);
    }
    ASSERT_FALSE(CProgramState::Instance()->m_bPreviewMode);
    // Drops the toggle from switching preview off, so only the toggles of the opening remain.
    toggles.clear();
    const int calls = m_shows.count;

    OpenPainter();
    ASSERT_EQ(m_shows.count, calls + 1);
    // calls, then calls + 1: preview mode goes on before the painter is shown and off again after
    // it.
    EXPECT_EQ(toggles, (std::vector<std::pair<bool, int>>{{true, calls}, {false, calls + 1}}));
    EXPECT_FALSE(CProgramState::Instance()->m_bPreviewMode);
    EXPECT_EQ(MP_UI_GetStencilActive(), 1);
}

// Mended: without a result (no image opened) the painter does not open, and
// the preview mode still returns to the user's choice.
TEST_F(StencilPanel, WithoutAResultThePreviewModeStillComesBack)
{
    {
        CoutCapture quiet;
        PreviewModeButton()->setChecked(false);
    }
    ASSERT_FALSE(CProgramState::Instance()->m_bPreviewMode);
    int width = -1;
    int height = -1;
    // No photo is opened in this test, so there is no result image.
    ASSERT_EQ(m_window->getResultImage(width, height), nullptr);
    // The stencil is off both in the engine and on the button. The checks below then show that the
    // opening turns it back on even though no painter opens.
    MP_UI_SetStencilActive(0);
    m_dock->m_pStencilActiveButton->setChecked(false);

    OpenPainter();
    EXPECT_EQ(m_shows.count, 0) << "the painter does not open without an image";
    EXPECT_EQ(m_painter->Image().data, nullptr);
    EXPECT_FALSE(CProgramState::Instance()->m_bPreviewMode) << "the user's preview mode is back";
    EXPECT_FALSE(PreviewModeButton()->isChecked());
    EXPECT_TRUE(m_dock->m_pStencilActiveButton->isChecked());
    EXPECT_EQ(MP_UI_GetStencilActive(), 1);
}

TEST_F(StencilPanel, TheInfoSlotAnswersOnlyItsInfoButtons)
{
    DialogRecorder dialogs;
    // A direct call has no sender and the unnamed button below has no info name. As these cases
    // show, the slot answers by the sender's object name.
    m_dock->combinedRAWSelectiveStencilInfoButtonClicked();
    QPushButton other(m_dock);
    QObject::connect(&other, &QPushButton::clicked, m_dock,
                     &HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked);
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_TRUE(dialogs.requests.empty()) << "no info button, no box";

    QPushButton info(m_dock);
    // Only with this object name does the slot open a box.
    info.setObjectName("m_pStencilPainterInfoButton");
    QObject::connect(&info, &QPushButton::clicked, m_dock,
                     &HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked);
    info.show();
    QTest::mouseClick(&info, Qt::LeftButton);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "combinedRAWSelectiveStencil Info Message Box Title");
    EXPECT_EQ(dialogs.requests[0].text, "combinedRAWSelectiveStencil Info StencilPainter Message Text");
}
