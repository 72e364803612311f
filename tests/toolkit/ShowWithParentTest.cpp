/*
 * Compares GUI::SetShownWithParent with a plain setVisible call on an identical child widget,
 * across six start states. After both parents are shown, visibility, the hidden flag, polish state
 * and label geometry must all match. A fresh child that is shown while its parent has never been
 * shown must not be polished before the parent shows. A top-level window must show at once, and a
 * null widget must be accepted.
 */
#include "toolkit/GUI_ShowWithParent.h"

#include "tests/common/QtTestApp.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
// Fresh means neither hide nor show was called on the child before the test.
enum class EStart { Fresh, Hidden, Shown };

// One row: the label for the trace, the child's start state, whether the parent is shown during
// setup, and the visibility asked for.
struct SShowCase
{
    const char* name;
    EStart start;
    bool parentShownFirst;
    bool shown;
};

// A child in a parent, started as the case says.
struct SChild
{
    QWidget parent;
    // The parent is declared first, so it is built before the child and label and owns them
    // through Qt parenting; all three go away with the struct.
    QWidget* child = new QWidget(&parent);
    QLabel* label = new QLabel("Wert", child);

    explicit SChild(const SShowCase& c)
    {
        // The layout gives the label a geometry, which the test compares between the two setups.
        new QVBoxLayout(child);
        child->layout()->addWidget(label);
        if (c.start == EStart::Hidden)
            child->hide();
        else if (c.start == EStart::Shown)
            child->show();
        // The parent is shown only after the child's state is set, so a shown parent sees the
        // child already hidden or shown.
        if (c.parentShownFirst)
            parent.show();
    }
};
} // namespace

// The child ends as setVisible leaves it, and a child of a parent that was
// never shown is not polished before the parent shows.
TEST(ShowWithParent, EndsAsSetVisibleDoesWithoutPolishingEarly)
{
    EnsureQtApp();
    const SShowCase cases[] = {
        {"fresh child shown", EStart::Fresh, false, true},
        {"fresh child hidden", EStart::Fresh, false, false},
        {"hidden child shown again", EStart::Hidden, false, true},
        {"shown child hidden", EStart::Shown, false, false},
        {"hidden child of a shown parent shown", EStart::Hidden, true, true},
        {"child of a shown parent hidden", EStart::Fresh, true, false},
    };
    for (const SShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Two identical setups: one is driven through SetShownWithParent and the other through
        // setVisible as the reference.
        SChild ours(c);
        SChild plain(c);
        GUI::SetShownWithParent(ours.child, c.shown);
        plain.child->setVisible(c.shown);
        // Only in this case has no call yet shown the child within a shown parent, so polishing
        // would come too early.
        if (c.start == EStart::Fresh && !c.parentShownFirst && c.shown) {
            EXPECT_FALSE(ours.child->testAttribute(Qt::WA_WState_Polished));
            EXPECT_FALSE(ours.label->testAttribute(Qt::WA_WState_Polished));
        }
        // Showing both parents lays out and polishes both trees, so the comparisons below see
        // their final state.
        ours.parent.show();
        plain.parent.show();
        EXPECT_EQ(ours.child->isHidden(), !c.shown);
        EXPECT_EQ(ours.child->isVisible(), plain.child->isVisible());
        EXPECT_EQ(ours.label->isVisible(), plain.label->isVisible());
        EXPECT_EQ(ours.child->testAttribute(Qt::WA_WState_Polished),
                  plain.child->testAttribute(Qt::WA_WState_Polished));
        EXPECT_EQ(ours.label->geometry(), plain.label->geometry());
    }
    // A window is shown at once, as setVisible does.
    QWidget window;
    GUI::SetShownWithParent(&window, true);
    EXPECT_TRUE(window.isVisible());
    // A null widget must return without effect or crash.
    GUI::SetShownWithParent(nullptr, true);
}
