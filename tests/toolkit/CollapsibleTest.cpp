/*
 * Exercises the collapsible section widget and the stored open and closed states. Each fixture
 * test builds a shown window holding one section titled Radar, with two labels: one registered to
 * fold and one added with the flags true, false, which the tests expect to stay visible. The tests
 * drive the section through header clicks, setExpanded, setCollapsible and setChanged. They then
 * check the arrow icon, the visibility of both labels, the bottom layout margin and the number of
 * collapse signals. A last plain test round-trips the saved states through a temporary home
 * folder.
 */
#include "toolkit/HDRCollapsible.h"

#include "toolkit/GUI_Appearance.h"
#include "toolkit/GUI_CollapsibleStates.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {
class Collapsible : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        GUI::SelectIconTheme();
        // The section is parented to the window before the layout takes it, so the window owns it
        // and deletes it with the fixture; the labels are parented to the section the same way.
        m_section = new HDRCollapsible(&m_window);
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_section);
        m_section->setTitle("Radar");
        m_folding = new QLabel("folds", m_section);
        m_section->addWidget(m_folding);
        m_staying = new QLabel("stays", m_section);
        // With true, false this label is expected to stay visible when the section folds, which
        // the visibility checks in the first test rely on.
        m_section->addWidget(m_staying, true, false);
        // Showing the window is needed because isVisible() only turns true for widgets whose
        // window is shown; every visibility check below depends on it.
        m_window.show();
    }

    void ClickHeader() { QTest::mouseClick(m_section->header(), Qt::LeftButton); }
    // Compares the arrow label's pixmap pixel by pixel with the theme icon of that name rendered
    // at 16x16, so a wrong icon or a wrong size both fail.
    bool ArrowShows(const char* name) const
    {
        return m_section->arrowLabel()->pixmap().toImage() == QIcon::fromTheme(name).pixmap(16, 16).toImage();
    }
    // Reads the bottom margin of the section's main layout, which the tests expect to be 11 while
    // open and 2 while folded.
    int BottomMargin() const { return m_section->mainLayout()->contentsMargins().bottom(); }

    // Members are built in declaration order, so this initialiser runs before m_screen and
    // m_window; Qt needs an application object before any QWidget is constructed.
    QApplication* m_app = EnsureQtApp(); // before the window member
    EngineScreen m_screen;
    QWidget m_window;
    HDRCollapsible* m_section = nullptr;
    QLabel* m_folding = nullptr;
    QLabel* m_staying = nullptr;
};
} // namespace

TEST_F(Collapsible, AClickOnTheHeaderTogglesAndSignalsOnce)
{
    // The spy counts collapse from here on; one emission is expected per toggle, in both
    // directions.
    QSignalSpy collapsed(m_section, &HDRCollapsible::collapse);
    EXPECT_TRUE(m_section->IsOpened());
    EXPECT_TRUE(ArrowShows("CollapsableArrowUp"));
    EXPECT_EQ(BottomMargin(), 11);

    ClickHeader();
    EXPECT_EQ(collapsed.count(), 1);
    EXPECT_FALSE(m_section->IsOpened());
    EXPECT_FALSE(m_folding->isVisible());
    EXPECT_TRUE(m_staying->isVisible()); // not registered as collapsible
    EXPECT_TRUE(ArrowShows("CollapsableArrowDown"));
    EXPECT_EQ(BottomMargin(), 2);

    ClickHeader();
    EXPECT_EQ(collapsed.count(), 2);
    EXPECT_TRUE(m_section->IsOpened());
    EXPECT_TRUE(m_folding->isVisible());
    EXPECT_EQ(BottomMargin(), 11);
}

TEST_F(Collapsible, WithCollapsingOffAClickDoesNothing)
{
    m_section->setCollapsible(false);
    EXPECT_FALSE(m_section->arrowLabel()->isVisible());
    QSignalSpy collapsed(m_section, &HDRCollapsible::collapse);
    ClickHeader();
    // setExpanded(false) is tried with collapsing off too; the checks below expect it to change
    // nothing and emit nothing.
    m_section->setExpanded(false);
    EXPECT_EQ(collapsed.count(), 0);
    EXPECT_TRUE(m_section->IsOpened());
    EXPECT_TRUE(m_folding->isVisible());
    // A bold title is expected while collapsing is off.
    EXPECT_TRUE(m_section->titleLabel()->styleSheet().contains("font-weight: bold"));
}

TEST_F(Collapsible, SetExpandedWithTheCurrentStateStillSignals)
{
    QSignalSpy collapsed(m_section, &HDRCollapsible::collapse);
    // Both calls ask for the state the section already has, yet each is expected to emit collapse.
    m_section->setExpanded(true);
    m_section->setExpanded(true);
    EXPECT_EQ(collapsed.count(), 2);
    m_folding->hide(); // shown again by the repeated opening
    m_section->setExpanded(true);
    EXPECT_TRUE(m_folding->isVisible());
}

TEST_F(Collapsible, RegisteredLayoutsLoseAndRegainTheirMargins)
{
    // Layouts registered while open are expected to lose their margins on folding and to get back
    // the ones they had when registered.
    auto* early = new QHBoxLayout();
    early->setContentsMargins(3, 4, 5, 6);
    m_section->addLayout(early);
    auto* fixed = new QHBoxLayout();
    fixed->setContentsMargins(7, 7, 7, 7);
    // false keeps this layout out of the margin handling, so its 7-pixel margins survive the fold.
    m_section->addLayout(fixed, false);

    m_section->setExpanded(false);
    EXPECT_EQ(early->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(fixed->contentsMargins(), QMargins(7, 7, 7, 7));

    // Registered while closed: opening gives it its registration margins.
    auto* late = new QHBoxLayout();
    late->setContentsMargins(1, 2, 3, 4);
    m_section->addLayout(late);
    m_section->setExpanded(true);
    EXPECT_EQ(early->contentsMargins(), QMargins(3, 4, 5, 6));
    EXPECT_EQ(late->contentsMargins(), QMargins(1, 2, 3, 4));
}

TEST_F(Collapsible, CollapsingOffOpensAndOnReturnsToTheRememberedState)
{
    // Turning collapsing off while folded is expected to open the section, and turning it back on
    // returns to the folded state set before.
    m_section->setExpanded(false);
    m_section->setCollapsible(false);
    EXPECT_TRUE(m_section->IsOpened());
    EXPECT_TRUE(m_folding->isVisible());
    m_section->setCollapsible(true);
    EXPECT_FALSE(m_section->IsOpened());
    EXPECT_FALSE(m_folding->isVisible());
    EXPECT_TRUE(m_section->arrowLabel()->isVisible());

    // The remembered state follows setExpanded: opened here, it stays opened across an off-on
    // cycle.
    m_section->setExpanded(true);
    m_section->setCollapsible(false);
    m_section->setCollapsible(true);
    EXPECT_TRUE(m_section->IsOpened());
}

TEST_F(Collapsible, AChangedSectionShowsTheSecondArrows)
{
    m_section->setExpanded(false);
    // setChanged swaps the arrow for its _Changed variant, and the header click then shows the up
    // variant, so both flags combine.
    m_section->setChanged(true);
    EXPECT_TRUE(ArrowShows("CollapsableArrowDown_Changed"));
    EXPECT_FALSE(ArrowShows("CollapsableArrowDown"));
    ClickHeader();
    EXPECT_TRUE(ArrowShows("CollapsableArrowUp_Changed"));
    m_section->setChanged(false);
    EXPECT_TRUE(ArrowShows("CollapsableArrowUp"));
}

TEST_F(Collapsible, TitleWidthFollowsTheScreenClass)
{
    const struct
    {
        int screen, width;
    } cases[] = {{1920, 245}, {2559, 245}, {2560, 290}, {3839, 290}, {3840, 335}};
    for (const auto& c : cases) {
        m_screen.Set(c.screen);
        // A new section is built after each screen change, so the title width is read at
        // construction; equal minimum and maximum mean a fixed width.
        HDRCollapsible section(nullptr);
        EXPECT_EQ(section.titleLabel()->minimumWidth(), c.width) << c.screen;
        EXPECT_EQ(section.titleLabel()->maximumWidth(), c.width) << c.screen;
    }
}

TEST_F(Collapsible, ToolTipMovesToTheTitle)
{
    m_section->setToolTip("Hilfe");
    // The tip is moved, not copied: the title gets it and the section's own tool tip ends up
    // empty.
    m_section->moveToolTipToHeader();
    EXPECT_EQ(m_section->titleLabel()->toolTip(), "Hilfe");
    EXPECT_EQ(m_section->toolTip(), QString());
}

TEST(CollapsibleStates, SaveHasAndLoadRoundTrip)
{
    // The checks below expect no stored key at the start; home.UserFolder() is where
    // collapsibles.ini is expected to appear.
    TempHome home;
    EXPECT_TRUE(GUI::LoadCollapsibleState("PostProcessingDock/Radar")); // never written: open
    EXPECT_FALSE(GUI::HasCollapsibleState("PostProcessingDock/Radar"));
    GUI::SaveCollapsibleState("PostProcessingDock/Radar", false);
    EXPECT_TRUE(GUI::HasCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_FALSE(GUI::LoadCollapsibleState("PostProcessingDock/Radar"));
    // Saving again under the same key overwrites the stored value.
    GUI::SaveCollapsibleState("PostProcessingDock/Radar", true);
    EXPECT_TRUE(GUI::LoadCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_TRUE(QFile::exists(home.UserFolder() + "collapsibles.ini"));

    GUI::SaveCollapsibleState("", false); // an empty key writes nothing
    EXPECT_FALSE(GUI::HasCollapsibleState(""));
    EXPECT_TRUE(GUI::LoadCollapsibleState(""));
}
