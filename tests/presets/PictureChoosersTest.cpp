// The three picture chooser windows, shown offscreen and clicked as a user
// does: the chosen picture's index, the close without a click, the rows, the
// texts and the pictures from the icon theme per screen class.
#include "presets/HDRGradientWindow.h"
#include "presets/HDRGrainDefaultWindow.h"
#include "presets/HDRTMStyleWindow.h"
#include "toolkit/GUI_Appearance.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Maps 0 to the TMStyle window, 1 to the GrainDefault window and every other value to the Gradient
// window, each with no parent. The which fields of the case tables below use these numbers.
std::unique_ptr<HDRPictureChooserWindow> MakeChooser(int which)
{
    if (which == 0)
        return std::make_unique<HDRTMStyleWindow>(nullptr);
    if (which == 1)
        return std::make_unique<HDRGrainDefaultWindow>(nullptr);
    return std::make_unique<HDRGradientWindow>(nullptr);
}

class PictureChoosers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        // The icon theme is selected before each test, so that the choosers' buttons find their
        // theme icons.
        GUI::SelectIconTheme();
    }
    // Both are members, so they stay in place for the whole test; the screen starts 1920 wide.
    TempHome m_home;
    EngineScreen m_screen{1920};
};
} // namespace

// Checks each chooser's button count, a selection of -1 before any click, and the clicked index as
// the selection with the window hidden afterwards. The chooser is then shown again and closed with
// close(). The selection must be -1 again, so a choice does not carry over into the next showing.
// The counts are 5 for TMStyle, 2 for GrainDefault and 56 for Gradient.
TEST_F(PictureChoosers, AClickChoosesAndAnyOtherCloseLeavesMinusOne)
{
    const struct
    {
        int which;
        int count;
        int clicked;
    } cases[] = {{0, 5, 3}, {1, 2, 1}, {2, 56, 8}};
    for (const auto& c : cases) {
        const auto chooser = MakeChooser(c.which);
        ASSERT_EQ(int(chooser->widgets().buttons.size()), c.count);
        chooser->show();
        EXPECT_EQ(chooser->selection(), -1);
        QTest::mouseClick(chooser->widgets().buttons[size_t(c.clicked)], Qt::LeftButton);
        EXPECT_EQ(chooser->selection(), c.clicked) << c.which;
        EXPECT_FALSE(chooser->isVisible());

        // Shown again and closed by its close button: nothing was chosen.
        chooser->show();
        // QWidget::close returns true when the window accepted the close.
        EXPECT_TRUE(chooser->close());
        EXPECT_EQ(chooser->selection(), -1) << c.which;
    }
}

// The 56 gradient buttons sit in rows of eight. Buttons 1 to 7 share the row of button 0, and
// button 8 starts a lower row at button 0's x. The last row, buttons 48 to 55, lies below the row
// that starts at 40.
TEST_F(PictureChoosers, TheNinthGradientStartsTheSecondRowOfEight)
{
    HDRGradientWindow window(nullptr);
    window.show();
    const std::vector<QPushButton*>& buttons = window.widgets().buttons;
    ASSERT_EQ(buttons.size(), 56u);
    for (size_t i = 1; i < 8; ++i)
        EXPECT_EQ(buttons[i]->y(), buttons[0]->y()) << i;
    EXPECT_GT(buttons[8]->y(), buttons[7]->y());
    EXPECT_EQ(buttons[8]->x(), buttons[0]->x());
    EXPECT_EQ(buttons[55]->y(), buttons[48]->y());
    EXPECT_GT(buttons[48]->y(), buttons[40]->y());
    QTest::mouseClick(buttons[8], Qt::LeftButton);
    EXPECT_EQ(window.selection(), 8);

    // "Schließen" closes without a choice.
    window.show();
    // Clicking the chooser's own close button must hide the window and leave -1 as the selection.
    QTest::mouseClick(window.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.selection(), -1);
}

// For each chooser, checks the title, the fonts of the question and name labels, the button size,
// the start of each tooltip, the theme icon name and the row layout. Each check runs at widths
// 3839 and 3840, one on each side of the screen-class boundary. questionPx and namePx hold the
// pixel sizes for class 0 and class 1, and zeros mark a chooser without those labels.
TEST_F(PictureChoosers, TitlesTextsAndPicturesPerScreenClass)
{
    const struct
    {
        int which;
        const char* title;
        const char* iconFormat;
        QSize size;
        int questionPx[2];
        int namePx[2];
        int perRow;
    } cases[] = {
        {0, "Select a TMStyle Preset", "TMStyle%02d", {370, 250}, {16, 24}, {14, 20}, 3},
        {1, "Select a GrainDefault Preset", "graindefault_%02d", {504, 384}, {18, 24}, {15, 20}, 2},
        {2, "Select a Gradient Preset", "Gradient%02d", {72, 72}, {0, 0}, {0, 0}, 8},
    };
    for (const int width : {3839, 3840}) {
        m_screen.Set(width);
        // Class 1 starts at 3840 wide, so 3839 is the widest class-0 screen.
        const int cls = width >= 3840 ? 1 : 0;
        for (const auto& c : cases) {
            const auto chooser = MakeChooser(c.which);
            const SPictureChooserWidgets& w = chooser->widgets();
            EXPECT_EQ(chooser->windowTitle(), c.title);
            // Only a chooser with label sizes has a question label and one name label per button;
            // the gradient chooser has neither.
            if (c.questionPx[0] > 0) {
                ASSERT_NE(w.question, nullptr);
                EXPECT_EQ(w.question->styleSheet(), QString("QLabel { font: bold %1px; }").arg(c.questionPx[cls]));
                ASSERT_EQ(w.names.size(), w.buttons.size());
                for (QLabel* name : w.names)
                    EXPECT_EQ(name->styleSheet(), QString("QLabel { font: bold %1px; }").arg(c.namePx[cls]));
            } else {
                EXPECT_EQ(w.question, nullptr);
                EXPECT_TRUE(w.names.empty());
            }
            chooser->show();
            for (size_t i = 0; i < w.buttons.size(); ++i) {
                QPushButton* button = w.buttons[i];
                EXPECT_EQ(button->size(), c.size);
                EXPECT_TRUE(button->toolTip().startsWith("<H4><p>"));
                // Icon names are numbered from 1 with two digits. So button 0 of the TMStyle
                // chooser needs TMStyle01, and button 9 of the gradient chooser needs Gradient10.
                const QString name = QString::asprintf(c.iconFormat, int(i) + 1);
                ASSERT_TRUE(QIcon::hasThemeIcon(name)) << name.toStdString();
                EXPECT_FALSE(button->icon().isNull()) << name.toStdString();
                const QImage picture = button->icon().pixmap(c.size).toImage();
                EXPECT_EQ(picture.size(), c.size) << name.toStdString();
                // A button that does not start a row must be at the height of the button before
                // it. With three per row, buttons 1 and 2 follow button 0, and button 3 starts a
                // new row and is skipped.
                if (i % size_t(c.perRow) != 0) {
                    EXPECT_EQ(button->y(), w.buttons[i - 1]->y()) << name.toStdString();
                }
            }
            // Closed before the next case, and the chooser is destroyed at the end of the loop
            // body.
            chooser->close();
        }
    }
}
