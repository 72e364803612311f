/*
 * Checks the style sheets that the toolkit's button-style functions build, reading single rule
 * bodies out of the generated text with Block. The fixture records the engine's UI background
 * colour when it is constructed and writes it back in TearDown, because the checkable style mixes
 * that background into its colours and a case that changes it must not affect later tests. The
 * tests cover the expanded colours for two backgrounds, which argument of the colour style lands
 * in which rule, and that the green and red sheets differ only in their normal gradient.
 */
#include "toolkit/GUI_ButtonStyles.h"

#include "toolkit/GUI_StyleTheme.h"

#include "engine/core/MP_State.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"

#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
// The block of the rule whose selector is exactly selector.
QString Block(const QString& sheet, const QString& selector)
{
    // The selector must follow the start of the text, a closing brace or whitespace, and be
    // followed by " {". This stops it matching the tail of a longer selector. The group captures
    // everything up to the rule's closing brace. If no rule matches, an empty string comes back,
    // so the contains and startsWith checks fail instead of crashing.
    const QRegularExpression rule("(?:^|\\}|\\s)" + QRegularExpression::escape(selector) + " \\{([^}]*)\\}");
    return rule.match(sheet).captured(1);
}

class ButtonStyles : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
    void TearDown() override { MP_UI_SetBackgroundColor(m_savedBackground); }
    EngineScreen m_screen;
    // This is initialised when the fixture is constructed, before SetUp, so it holds the colour in
    // force before any case changes it.
    int m_savedBackground = MP_UI_GetBackgroundColor();
};
} // namespace

TEST_F(ButtonStyles, CheckableStyleMixesTheBackgroundWithGreen)
{
    const struct
    {
        int background;
        const char *normal, *hover;
    } cases[] = {
        {0x232228, "rgb(61, 72, 64)", "rgb(95, 121, 96)"},    // background of style code 0
        {0x989898, "rgb(137, 148, 137)", "rgb(119, 144, 119)"}, // background of style code 3
    };
    // Each case sets the background before building the style. The normal and hover colours then
    // follow the background, while hover:checked and checked are expected to be the same for both
    // backgrounds.
    for (const auto& c : cases) {
        MP_UI_SetBackgroundColor(c.background);
        QPushButton button;
        GUI::SetCheckableButtonStyle(&button);
        const QString sheet = button.styleSheet();
        EXPECT_TRUE(Block(sheet, "QPushButton").contains(QString("background-color: ") + c.normal)) << sheet.toStdString();
        EXPECT_TRUE(Block(sheet, "QPushButton:hover").contains(QString("background-color: ") + c.hover));
        EXPECT_TRUE(Block(sheet, "QPushButton:hover:checked").contains("background-color: rgb(122, 157, 122)"));
        EXPECT_TRUE(Block(sheet, "QPushButton:checked").contains("background-color: rgb(111, 143, 111)"));
        // No STYLE_ placeholder may survive, so the setter expands placeholders before it applies
        // the sheet.
        EXPECT_FALSE(sheet.contains("STYLE_"));
    }
}

TEST_F(ButtonStyles, ColourStyleTakesNormalHoverHoverCheckedAndChecked)
{
    const QString sheet =
        GUI::RGBButtonStyle(QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(10, 11, 12));
    // Going by these checks, the plain rule takes the fourth argument, hover the second,
    // hover:checked the third and checked the first.
    EXPECT_TRUE(Block(sheet, "QPushButton").startsWith(" background-color: rgb(10, 11, 12);")) << sheet.toStdString();
    EXPECT_TRUE(Block(sheet, "QPushButton:hover").contains("rgb(4, 5, 6)"));
    EXPECT_TRUE(Block(sheet, "QPushButton:hover:checked").contains("rgb(7, 8, 9)"));
    EXPECT_TRUE(Block(sheet, "QPushButton:checked").contains("rgb(1, 2, 3)"));
    // One blank between the rules; every rule has the same four properties.
    EXPECT_EQ(sheet.count("} QPushButton"), 5);
    EXPECT_EQ(sheet.count("border-radius: STYLE_BORDERRADIUS-1;"), 6);
}

TEST_F(ButtonStyles, GreenAndRedDifferInTheirNormalGradientOnly)
{
    const QString green = GUI::GreenButtonStyle();
    const QString red = GUI::RedButtonStyle();
    EXPECT_TRUE(Block(green, "QPushButton").contains("stop: 0 #6f8f6f, stop: 1 #5f7f5f"));
    EXPECT_TRUE(Block(red, "QPushButton").contains("stop: 0 #8f6f6f, stop: 1 #7f5f5f"));
    QString redAsGreen = red;
    // replace changes redAsGreen in place and returns it. Swapping the two red stops for the green
    // ones must give the green sheet exactly, so no other character differs.
    EXPECT_EQ(redAsGreen.replace("#8f6f6f", "#6f8f6f").replace("#7f5f5f", "#5f7f5f"), green);
    EXPECT_EQ(green.count("}QPushButton"), 5); // rules follow without a separator

    QPushButton button;
    GUI::SetGreenButtonStyle(&button);
    EXPECT_FALSE(button.styleSheet().isEmpty());
    EXPECT_FALSE(button.styleSheet().contains("STYLE_"));
    GUI::SetRedButtonStyle(nullptr); // ignored
}
