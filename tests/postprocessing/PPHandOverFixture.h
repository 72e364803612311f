#pragma once
// The panel tests whose values go to every preset: the post-processing dock
// of PPPanelTest beside a real presets dock holding one factory preset, both
// in an application folder of their own.
#include "PPPanelFixture.h"

#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"


class PPHandOverTest : public PPAppFolderPanelTest
{
protected:
    void SetUp() override
    {
        PPAppFolderPanelTest::SetUp();
        CPostProcessing preset;
        preset.setDisplayName("Natürlich");
        preset.setCategory("natural");
        ASSERT_TRUE(preset.savePresetTo(m_appFolder.path() + "/settings/lumvexvideopp_v2_natural.ini", false));
        HDRPresetsDockWidget::s_bSkipFirstArrange = true;
        m_presets = std::make_unique<HDRPresetsDockWidget>("Voreinstellungen", nullptr);
        ASSERT_EQ(m_presets->m_PresetGroupBoxes.size(), 1u);
    }
    void TearDown() override
    {
        m_presets.reset();
        PPAppFolderPanelTest::TearDown();
    }
    // The stack of the one preset: what the hand-overs reach.
    const CPostProcessing& PresetStack() const { return *m_presets->m_PresetGroupBoxes[0]->m_pPostProcessing; }

    std::unique_ptr<HDRPresetsDockWidget> m_presets;
};
