/*
 * Tests CWidgetLock as a scope guard. Its constructor takes a widget, the enabled state to hold
 * while it lives and whether to freeze the size. Its destructor restores what the widget had
 * before. Freezing pins both minimum and maximum size to the current size, here 400 x 300. The
 * cases cover unwinding by an exception, earlier states other than enabled, a null widget and a
 * widget freed while locked.
 */
#include "video/CWidgetLock.h"

#include "tests/common/QtTestApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {
// Minimum, maximum and current size all differ, so both a freeze and its undo show up.
std::unique_ptr<QWidget> SizedWidget()
{
    auto widget = std::make_unique<QWidget>();
    widget->setMinimumSize(100, 80);
    widget->setMaximumSize(2000, 1500);
    widget->resize(400, 300);
    return widget;
}
} // namespace

TEST(WidgetLock, DisablesAndFreezesForItsScopeAlsoWhenTheWorkThrows)
{
    EnsureQtApp();
    auto widget = SizedWidget();
    EXPECT_THROW(
        {
            CWidgetLock lock(widget.get(), false, true);
            EXPECT_FALSE(widget->isEnabled());
            EXPECT_EQ(widget->minimumSize(), QSize(400, 300));
            EXPECT_EQ(widget->maximumSize(), QSize(400, 300));
            throw std::runtime_error("extraction failed");
        },
        std::runtime_error);
    EXPECT_TRUE(widget->isEnabled());
    EXPECT_EQ(widget->minimumSize(), QSize(100, 80));
    EXPECT_EQ(widget->maximumSize(), QSize(2000, 1500));
}

TEST(WidgetLock, RestoresTheEarlierStateNotAFixedOne)
{
    EnsureQtApp();
    struct Case { bool before; bool during; bool freeze; };
    // The middle case enables a disabled widget for the scope, so the lock applies the given state
    // instead of always disabling.
    for (const Case& c : {Case{false, false, false}, Case{false, true, true}, Case{true, true, false}})
    {
        auto widget = SizedWidget();
        widget->setEnabled(c.before);
        {
            CWidgetLock lock(widget.get(), c.during, c.freeze);
            EXPECT_EQ(widget->isEnabled(), c.during);
            EXPECT_EQ(widget->maximumSize(), c.freeze ? QSize(400, 300) : QSize(2000, 1500));
        }
        EXPECT_EQ(widget->isEnabled(), c.before);
        EXPECT_EQ(widget->minimumSize(), QSize(100, 80));
        EXPECT_EQ(widget->maximumSize(), QSize(2000, 1500));
    }
}

TEST(WidgetLock, NullOrVanishedWidgetIsHarmless)
{
    EnsureQtApp();
    {
        CWidgetLock lock(nullptr, false, true);
    }
    auto widget = SizedWidget();
    {
        CWidgetLock lock(widget.get(), false, true);
        // The widget is freed while the lock still holds it. Reaching the end means the lock's
        // destructor leaves it alone.
        widget.reset();
    }
    SUCCEED();
}
