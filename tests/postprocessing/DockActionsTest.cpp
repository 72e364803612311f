// The small actions of the post-processing dock: the panorama switch and the
// dock's help text.
#include "PPPanelFixture.h"
#include "PPRecordedRuns.h"

#include "engine/core/MP_State.h"

#include <QCheckBox>

using PPDockActions = PPPanelTest;

TEST_F(PPDockActions, ThePanoramaSwitchSetsTheModeAndRecomputesOnce)
{
    RecordedRuns run;
    m_dock->setCurrentPostProcessing(&run.stack);
    QCheckBox* panorama = m_dock->panoramaModeCheckBox();
    ASSERT_NE(panorama, nullptr);
    for (int mode : {1, 0})
    {
        const int before = run.runs;
        panorama->click();
        EXPECT_EQ(MP_UI_GetPanoramaMode(), mode);
        EXPECT_EQ(run.runs - before, 1) << mode;
    }
    m_dock->setCurrentPostProcessing(nullptr);
}

TEST_F(PPDockActions, TheHelpTextIsTheTranslatedKeyWithALineBreak)
{
    QString help;
    m_dock->infoText(help);
    EXPECT_EQ(help, HDRPostProcessingDockWidget::tr("HDRPostProcessingDockWidget lumvexvideo VERSION_NORMAL") + "</br>");
}
