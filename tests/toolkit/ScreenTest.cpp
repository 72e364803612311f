/*
 * Tests screen scaling. StartEngine initialises the engine with a given screen width and half that
 * height before each ScaleToScreen check, and TearDown releases it. The cases show 26 pixels
 * growing to 28 at a width of 2560 and to 33 at 3840, widths just below those marks scaling like
 * the class below, and a negative factor shrinking 60 to 45 at 3840 while leaving it at 60 at
 * 1920.
 */
#include "toolkit/GUI_Screen.h"

#include "tests/common/QtTestApp.h"
#include "engine/core/MP_State.h"

#include <gtest/gtest.h>

namespace {
class Screen : public ::testing::Test
{
protected:
    void TearDown() override { MP_UI_Release(); }
    static void StartEngine(int width) { MP_UI_Init("", 1, width, width / 2); }
};
} // namespace

TEST_F(Screen, ScaleToScreenByScreenClass)
{
    const struct
    {
        int width, pixels;
        float factor;
        int expected;
    } cases[] = {
        {3840, 26, 1.0f, 33}, {2560, 26, 1.0f, 28}, {1920, 26, 1.0f, 26}, {3840, 60, -1.0f, 45},
        {3839, 24, 1.0f, 26}, {2559, 24, 1.0f, 24}, {3840, 20, 1.5f, 28}, {1920, 60, -1.0f, 60},
    };
    for (const auto& c : cases)
    {
        // Each row restarts the engine with its own width.
        StartEngine(c.width);
        EXPECT_EQ(GUI::ScaleToScreen(c.pixels, c.factor), c.expected) << c.width << " " << c.pixels;
    }
    EXPECT_EQ(GUI::UnscaledPixels(26), 26);
}

TEST_F(Screen, MaxScreenSizeCoversTheScreens)
{
    EnsureQtApp();
    const QSize size = GUI::MaxScreenSize();
    EXPECT_GT(size.width(), 0);
    EXPECT_GT(size.height(), 0);
}
