// The light effect panel of the post-processing dock: the tone-mapping
// repetition mode and the edge protection it writes into the engine, when it
// recomputes, and what a project load and the batch window do to it.
#include "PPPanelFixture.h"
#include "PPRecordedRuns.h"

#include "engine/core/MP_State.h"
#include "tests/presets/PresetsDockFixture.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

#include <algorithm>

namespace {
class LightEffectPanel : public PPPanelTest
{
protected:
    void SetUp() override
    {
        PPPanelTest::SetUp();
        m_dock->setCurrentPostProcessing(&m_stack);
    }
    void TearDown() override
    {
        MP_UI_SetTonemappingMultipleMode(0);
        MP_UI_SetTMEdgeProtect(0.0f);
        PPPanelTest::TearDown();
    }
    QPushButton* Mode(int mode) const { return m_dock->m_pTonemappingMultipleButtons[size_t(mode)]; }
    HDRSlider* EdgeProtect() const { return m_dock->m_pTonemappingEdgeProtectSlider; }
    std::vector<bool> Checked() const
    {
        return {Mode(0)->isChecked(), Mode(1)->isChecked(), Mode(2)->isChecked()};
    }
    void Click(int mode) { QTest::mouseClick(Mode(mode), Qt::LeftButton); }

    CPostProcessing m_stack;
};
} // namespace

TEST_F(LightEffectPanel, ConstructionWritesDaylightAndNoEdgeProtectionIntoTheEngine)
{
    // Whatever the engine held before, the new panel starts it at mode 0.
    MP_UI_SetTonemappingMultipleMode(2);
    MP_UI_SetTMEdgeProtect(0.7f);
    Build(1920);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.0f);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectExp(), 1.0f);
    EXPECT_EQ(Checked(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(EdgeProtect()->value(), 0);
    EXPECT_TRUE(EdgeProtect()->isHidden());
    auto* box = Member<QGroupBox>("m_pTonemappingMultipleGroupBox");
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(box->title(), "Lichtwirkung");
    EXPECT_EQ(box->minimumWidth(), 304);
    EXPECT_EQ(Mode(0)->text(), "Tageslicht");
    EXPECT_EQ(Mode(1)->text(), "Dämmerung");
    EXPECT_EQ(Mode(2)->text(), "Nacht");
    EXPECT_EQ(Mode(2)->toolTip(), "<H4><p>tooltip Lichtwirkung Nacht</p></H4><p></p>");
    EXPECT_EQ(Mode(0)->height(), 24);
}

TEST_F(LightEffectPanel, AModeButtonRecomputesOnlyWhenTheModeChanges)
{
    Click(2);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(m_recomputed.count, 1);
    EXPECT_TRUE(m_previews.OneStopAndRecalculate());

    // The checked button stays checked and nothing else happens.
    Click(2);
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(m_recomputed.count, 1);
    EXPECT_EQ(m_previews.calls.size(), 2u);

    Click(0);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_EQ(m_recomputed.count, 2);
    EXPECT_EQ(m_previews.calls.size(), 4u);
    EXPECT_TRUE(m_usage.events.isEmpty());
}

TEST_F(LightEffectPanel, EachModeRunsEveryToneMapperOncePlusTheMode)
{
    RecordedRuns run;
    run.stack.operators() << PresetsDockEntry("MP_calcPixelTMfattal", 0.5f);
    m_dock->setCurrentPostProcessing(&run.stack);
    for (const auto& [mode, passes] : {std::pair{2, 3}, std::pair{1, 2}, std::pair{0, 1}}) {
        pprecord::reset();
        Click(mode);
        const auto names = pprecord::kernels();
        EXPECT_EQ(std::count(names.begin(), names.end(), "MP_calcPixelTMfattal"), passes) << mode;
    }
    EXPECT_EQ(run.runs, 3);
}

TEST_F(LightEffectPanel, EdgeProtectionReachesTheEngineAndLeavesThePreviews)
{
    QTest::keyClick(EdgeProtect()->innerSlider(), Qt::Key_End);
    ASSERT_EQ(EdgeProtect()->value(), 100);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectMul(), 1.0f);
    EXPECT_NEAR(MP_UI_GetTMEdgeProtectExp(), 0.3f, 1e-6f);
    EXPECT_EQ(m_recomputed.count, 1);
    EXPECT_TRUE(m_previews.calls.empty());

    // A second key press within 400 ms of the last handled one is dropped.
    m_clock.Advance(399);
    QTest::keyClick(EdgeProtect()->innerSlider(), Qt::Key_Home);
    EXPECT_EQ(EdgeProtect()->value(), 100);
    m_clock.Advance(1);
    QTest::keyClick(EdgeProtect()->innerSlider(), Qt::Key_Home);
    EXPECT_EQ(EdgeProtect()->value(), 0);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.0f);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectExp(), 1.0f);
}

TEST_F(LightEffectPanel, AProjectLoadReturnsToDaylightWithoutRecomputing)
{
    Click(2);
    m_clock.Advance(1000);
    QTest::keyClick(EdgeProtect()->innerSlider(), Qt::Key_End);
    const int before = m_recomputed.count;
    QSettings settings(m_files.path() + "/project.ini", QSettings::IniFormat);
    settings.setValue("PostProcessingDock/TonemappingMultipleMode", 2);
    settings.setValue("PostProcessingDock/TonemappingEdgeProtectExponent", 1.0);
    m_dock->LoadProject(settings, m_files.path());
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_EQ(EdgeProtect()->value(), 0);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.0f);
    EXPECT_EQ(Checked(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(m_recomputed.count, before);
}

TEST_F(LightEffectPanel, AModeSetFromOutsideLeavesTheButtons)
{
    Click(1);
    // As the batch window does while it is open.
    MP_UI_SetTonemappingMultipleMode(0);
    EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false}));
    // Clicking dusk again now changes the engine's mode back: it recomputes.
    const int before = m_recomputed.count;
    Click(1);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 1);
    EXPECT_EQ(m_recomputed.count, before + 1);
}
