// The small actions of the post-processing dock: the panorama switch, the
// filter section's button row and the dock's help text.
#include "PPPanelFixture.h"
#include "PPRecordedRuns.h"

#include "engine/core/MP_State.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/HDRCollapsible.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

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

TEST_F(PPDockActions, TheFilterSectionsButtonRowKeepsNoSpacingOrMarginsWhenFoldedAndOpened)
{
    HDRCollapsible* section = m_dock->postProcessArea();
    QHBoxLayout* row = m_dock->filterButtonRow();
    ASSERT_NE(row, nullptr);
    // The row is the section's first content, above the search field.
    const int rowAt = section->mainLayout()->indexOf(row);
    ASSERT_GE(rowAt, 0);
    EXPECT_LT(section->mainLayout()->indexOf(section->header()), rowAt);
    EXPECT_LT(rowAt, section->mainLayout()->indexOf(m_dock->filterSearchEdit()));
    for (int which = 0; which < HDRPostProcessingDockWidget::eFilterCount; ++which)
        EXPECT_EQ(row->indexOf(m_dock->filterButton(which)), which);

    // The section is hidden in every editing mode; shown here to be clicked.
    section->show();
    QApplication::processEvents();
    ASSERT_TRUE(section->IsOpened());
    for (bool openAfter : {false, true, false, true}) {
        // Spacing and margins the row might have been given meanwhile.
        row->setSpacing(6);
        row->setContentsMargins(3, 4, 5, 6);
        QTest::mouseClick(section->header(), Qt::LeftButton);
        ASSERT_EQ(section->IsOpened(), openAfter);
        EXPECT_EQ(row->spacing(), 0) << openAfter;
        EXPECT_EQ(row->contentsMargins(), QMargins()) << openAfter;
        QApplication::processEvents();
        for (int which = 0; which < HDRPostProcessingDockWidget::eFilterCount; ++which)
            EXPECT_FALSE(m_dock->filterButton(which)->isVisible()) << which;
        // The row of hidden buttons takes no room: the search field follows the header.
        if (openAfter) {
            EXPECT_EQ(m_dock->filterSearchEdit()->geometry().top(), section->header()->geometry().bottom() + 1);
        }
    }
}
