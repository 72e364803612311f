// The toolkit keeps a few objects for the whole run: the progress window's
// remembered placement and the application's cursors. A test that shows a
// progress window or loads the cursors changes them as the program does; the
// next test of the same process starts from the values a fresh process has,
// as it does under ctest.
#include "toolkit/GUI_Cursors.h"
#include "toolkit/GUI_SharedObjects.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <utility>

namespace {
class ToolkitStateGuard : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_position = g_rectProgressWindowPosition;
        m_firstGeometry = g_rectProgressWindowFirstGeometry;
        for (std::size_t i = 0; i < cursors.size(); ++i)
            m_cursors[i] = *cursors[i];
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        g_rectProgressWindowPosition = m_position;
        g_rectProgressWindowFirstGeometry = m_firstGeometry;
        for (std::size_t i = 0; i < cursors.size(); ++i)
            *cursors[i] = std::exchange(m_cursors[i], {});
    }

    static constexpr std::array<GUI::CApplicationCursor*, 6> cursors{
        &GUI::g_cursorPipette,   &GUI::g_cursorCross,         &GUI::g_cursorClosedHand,
        &GUI::g_cursorOpenHand, &GUI::g_cursorDragDirection, &GUI::g_cursorFill};

    QRect m_position;
    QRect m_firstGeometry;
    std::array<GUI::CApplicationCursor, 6> m_cursors;
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ToolkitStateGuard);
    return true;
}();
} // namespace
