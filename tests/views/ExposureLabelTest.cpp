/*
 * Tests the clickable exposure thumbnail label on its own, without a dock. Emitted connects to the
 * clicked and doubleClicked signals and returns the order in which they fire during one action.
 * ShowsSelection and ShowsPlainBorder tell the selected and unselected looks apart by the border
 * widths in the label's style sheet. The tests cover how clicks, setSelected and the label's
 * switch fields change selection and style. They also check the label's fixed size for each screen
 * class and its enter and leave signals.
 */
#include "views/HDRExposureLabel.h"

#include "DockFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {
QStringList Emitted(HDRExposureLabel& label, const std::function<void()>& act)
{
    // Both signals go into one list, so the order across the two is visible, which a separate
    // QSignalSpy per signal would not show.
    QStringList order;
    QObject::connect(&label, &HDRExposureLabel::clicked, [&order] { order << "clicked"; });
    QObject::connect(&label, &HDRExposureLabel::doubleClicked, [&order] { order << "doubleClicked"; });
    act();
    return order;
}

bool ShowsSelection(const HDRExposureLabel& label)
{
    // A 4px border marks selection. A 1px border with a gradient marks a label that was clicked
    // and then unselected, as opposed to the empty style sheet before any click.
    return label.styleSheet().contains("border-width: 4px");
}
bool ShowsPlainBorder(const HDRExposureLabel& label)
{
    return label.styleSheet().contains("border-width: 1px") && label.styleSheet().contains("qlineargradient");
}
} // namespace

using ExposureLabelTest = DockTest;

TEST_F(ExposureLabelTest, APlainLabelTogglesItsSelectionWithEachClick)
{
    HDRExposureLabel label(nullptr);
    EXPECT_TRUE(label.styleSheet().isEmpty()) << "no style before the first click";
    QSignalSpy clicks(&label, &HDRExposureLabel::clicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_TRUE(label.m_bSelected);
    EXPECT_TRUE(ShowsSelection(label)) << label.styleSheet().toStdString();
    EXPECT_FALSE(label.styleSheet().contains("STYLE_")) << "placeholders are expanded";
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_FALSE(label.m_bSelected);
    EXPECT_TRUE(ShowsPlainBorder(label)) << label.styleSheet().toStdString();
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ExposureLabelTest, TheSwitchesDecideWhatAClickChanges)
{
    {
        HDRExposureLabel label(nullptr);
        // With m_bKeepSelected, every click selects again instead of toggling, and each click
        // still emits.
        label.m_bKeepSelected = true;
        QSignalSpy clicks(&label, &HDRExposureLabel::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        QTest::mouseClick(&label, Qt::LeftButton);
        QTest::mouseClick(&label, Qt::LeftButton);
        EXPECT_TRUE(label.m_bSelected) << "kept selected";
        EXPECT_TRUE(ShowsSelection(label));
        EXPECT_EQ(clicks.count(), 3);
    }
    {
        HDRExposureLabel label(nullptr);
        // m_bClickLocked stops a click from emitting or changing the selection, but a direct
        // setSelected still applies and restyles the label.
        label.m_bClickLocked = true;
        QSignalSpy clicks(&label, &HDRExposureLabel::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_FALSE(label.m_bSelected);
        EXPECT_TRUE(label.styleSheet().isEmpty());
        label.setSelected(true);
        EXPECT_TRUE(label.m_bSelected) << "setSelected still works";
        EXPECT_TRUE(ShowsSelection(label));
    }
    {
        HDRExposureLabel label(nullptr);
        // With m_bSelectable false, a click still emits, but neither the click nor setSelected
        // changes the selection or the style sheet.
        label.m_bSelectable = false;
        QSignalSpy clicks(&label, &HDRExposureLabel::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        label.setSelected(true);
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_FALSE(label.m_bSelected);
        EXPECT_TRUE(label.styleSheet().isEmpty()) << "the border never changes";
    }
}

TEST_F(ExposureLabelTest, ADoubleClickEmitsTwoClicksThenTheDoubleClickAndEndsAsItBegan)
{
    HDRExposureLabel label(nullptr);
    // The press and release make one click, and the double click adds a second click before
    // doubleClicked. The two clicks toggle the selection twice, so the label ends unselected, as
    // it started.
    const QStringList order = Emitted(label, [&label] {
        QTest::mousePress(&label, Qt::LeftButton);
        QTest::mouseRelease(&label, Qt::LeftButton);
        QTest::mouseDClick(&label, Qt::LeftButton);
    });
    EXPECT_EQ(order, QStringList({"clicked", "clicked", "doubleClicked"}));
    EXPECT_FALSE(label.m_bSelected);
}

TEST_F(ExposureLabelTest, TheClickDecidesAfterASlotThatUnselects)
{
    HDRExposureLabel label(nullptr);
    // The slot clears the selection while clicked is being emitted, yet the label ends selected,
    // so the click's own selection change must land after its signal.
    QObject::connect(&label, &HDRExposureLabel::clicked, [&label] { label.setSelected(false); });
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_TRUE(label.m_bSelected);
    EXPECT_TRUE(ShowsSelection(label));
}

TEST_F(ExposureLabelTest, TheSizeFollowsTheScreenClass)
{
    const struct
    {
        int screen;
        QSize size;
    } cases[] = {{1920, {129, 78}}, {2560, {154, 97}}, {3840, {179, 116}}};
    for (const auto& c : cases) {
        m_screen.Set(c.screen);
        HDRExposureLabel label(nullptr);
        EXPECT_EQ(label.minimumSize(), c.size) << c.screen;
        EXPECT_EQ(label.maximumSize(), c.size) << c.screen;
    }
}

TEST_F(ExposureLabelTest, EnteringAndLeavingAreReported)
{
    HDRExposureLabel label(nullptr);
    QSignalSpy entered(&label, &HDRExposureLabel::entered);
    QSignalSpy left(&label, &HDRExposureLabel::left);
    // The enter and leave events are sent directly, without moving the cursor; each must produce
    // exactly one signal.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&label, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
}
