/*
 * Checks CStyleTheme::applyStylePlaceholders, which turns STYLE_ placeholders in style sheet text
 * into hex colours, RGB triples, corner radii, font sizes and a font family. The values come from
 * a preset code or a free colour with a border flag, the font level and the screen width set
 * through EngineScreen. The group mask chooses which placeholder groups are replaced, and the
 * engine-colour bit also pushes background and accent colours into the MP_UI_ functions.
 */
#include "toolkit/GUI_StyleTheme.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtPrinters.h"

#include <gtest/gtest.h>

using GUI::CStyleTheme;

namespace {
// Sets only the code, so every other field keeps the theme's default.
CStyleTheme Preset(int code)
{
    CStyleTheme theme;
    theme.m_iStyleCode = code;
    return theme;
}

// FreeColorCode makes the theme derive its colours from m_iStyleColor and, unlike the presets,
// honour the border flag.
CStyleTheme Free(int colour, bool border = false)
{
    CStyleTheme theme;
    theme.m_iStyleCode = CStyleTheme::FreeColorCode;
    theme.m_iStyleColor = colour;
    theme.m_bBorder = border;
    return theme;
}

QString Expand(const CStyleTheme& theme, const char* text, int groups = GUI::eSTYLE_ALLGROUPS)
{
    return theme.applyStylePlaceholders(QString::fromLatin1(text), groups);
}
} // namespace

TEST(StyleTheme, PresetWorkedValues)
{
    EngineScreen screen;
    const struct
    {
        // For code 0 the columns fit fixed factors of the +9 colour 88,85,101: 0.4 gives 232228
        // and 0.8 gives 464450, with fractions dropped (101 * 0.8 = 80.8 gives 50 hex).
        int code;
        const char *background, *text, *main, *background9;
    } cases[] = {
        {0, "232228", "b6b6b6", "464450", "585565"}, {1, "28261e", "b4b4b4", "504d3c", "64614b"},
        {2, "282828", "cacaca", "505050", "656565"}, {3, "989898", "4c4c4c", "bfbfbf", "a9a9a9"},
        {4, "1f1f28", "acacac", "3f3f50", "4f4f64"}, {5, "281b1b", "9e9e9e", "503737", "644545"},
        {6, "28211c", "a8a8a8", "504338", "645446"},
    };
    for (const auto& c : cases) {
        const CStyleTheme theme = Preset(c.code);
        EXPECT_EQ(Expand(theme, "STYLE_BACKGROUND"), c.background) << c.code;
        EXPECT_EQ(Expand(theme, "STYLE_TEXTCOLOR"), c.text) << c.code;
        EXPECT_EQ(Expand(theme, "STYLE_MAINCOLOR"), c.main) << c.code;
        EXPECT_EQ(Expand(theme, "STYLE_BACKGROUND+9"), c.background9) << c.code;
    }
}

TEST(StyleTheme, VariantsAreReplacedBeforeTheirPrefix)
{
    EngineScreen screen;
    const CStyleTheme theme = Preset(0);
    // 88,85,101 at 0.5 is 2c2a32; the plain name must not eat "+2".
    EXPECT_EQ(Expand(theme, "a: #STYLE_BACKGROUND+2; b: #STYLE_BACKGROUND;"), "a: #2c2a32; b: #232228;");
    // An unknown variant keeps its suffix behind the plain value.
    EXPECT_EQ(Expand(theme, "STYLE_BACKGROUND+7"), "232228+7");
    // The RGB form prints decimal channels, so text colour b6 hex appears as 182.
    EXPECT_EQ(Expand(theme, "rgba(STYLE_TEXTRGBCOLOR,102)"), "rgba(182,182,182,102)");
    EXPECT_EQ(Expand(theme, "STYLE_BOXCOLOR-1 STYLE_BORDERCOLOR+2 STYLE_SELECTCOLOR"), "2b2931 201f25 59b02f");
}

TEST(StyleTheme, FreeColoursChooseLightOrDarkByGreyMean)
{
    EngineScreen screen;
    // The free colour's channel mean decides the light or dark look, with 127 on the dark side and
    // 128 on the light side.
    const struct
    {
        int colour;
        const char *probar, *select, *text2;
    } cases[] = {
        {0x7F7F7F, "f1e7df", "59b02f", "ffffff"}, // grey mean 127: dark, text colour saturates
        {0x808080, "212121", "81ff44", "353535"}, // 128: light
        {0x7A7A7A, "f1e7df", "59b02f", "ffffff"}, // 122 * 2.1 = 256.2 saturates
        {0x797979, "f1e7df", "59b02f", "fefefe"}, // 121 * 2.1 = 254.1
    };
    for (const auto& c : cases) {
        const CStyleTheme theme = Free(c.colour);
        EXPECT_EQ(Expand(theme, "STYLE_PROBARTEXTCOL"), c.probar) << std::hex << c.colour;
        EXPECT_EQ(Expand(theme, "STYLE_SELECTCOLOR"), c.select) << std::hex << c.colour;
        EXPECT_EQ(Expand(theme, "STYLE_TEXTCOLOR+2"), c.text2) << std::hex << c.colour;
    }
}

TEST(StyleTheme, BlackAndSmallChannelsKeepLeadingZeros)
{
    EngineScreen screen;
    const CStyleTheme black = Free(0x000000);
    // Scaling zero stays zero, and every hex value keeps six digits.
    EXPECT_EQ(Expand(black, "STYLE_BACKGROUND+9 STYLE_MAINCOLOR+5 STYLE_TEXTCOLOR-9 STYLE_TEXTCOLOR"),
              "000000 000000 000000 000000");
    EXPECT_EQ(CStyleTheme::colorToHex(0, 0, 15, 1.0f), "00000f");
    // Scaled channels are capped at 255: 200 * 2.0 = 400 gives ff.
    EXPECT_EQ(CStyleTheme::colorToHex(200, 200, 200, 2.0f), "ffffff");
    EXPECT_EQ(CStyleTheme::colorToRGBString(91, 91, 91, 2.0f), "182,182,182");
}

TEST(StyleTheme, CornerRadiiFollowTheBorderFlagOfFreeColoursOnly)
{
    EngineScreen screen;
    const char* radii = "STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS-2 STYLE_BORDERRADIUS-1 STYLE_BORDERRADIUS+1 "
                        "STYLE_BORDERRADIUS";
    // With a border the radii run 4, 5, 5, 6, 6 px; without one they are 0, 0, 1, 6, 1, so only +1
    // is the same either way.
    EXPECT_EQ(Expand(Free(0x585565, true), radii), "4px 5px 5px 6px 6px");
    EXPECT_EQ(Expand(Free(0x585565, false), radii), "0px 0px 1px 6px 1px");
    CStyleTheme preset = Preset(2);
    preset.m_bBorder = true; // ignored by the presets
    // Presets give the borderless radii even with the flag set.
    EXPECT_EQ(Expand(preset, radii), "0px 0px 1px 6px 1px");
}

TEST(StyleTheme, FontSizesFollowLevelAndScreenClass)
{
    EngineScreen screen(1920);
    CStyleTheme theme = Preset(0);
    const char* fonts = "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX";
    // The theme is reused and only width and level change per row; 3840 is the first wide width,
    // and level 5 is out of range, so the placeholders are left unchanged.
    const struct
    {
        int width, level;
        const char* expected;
    } cases[] = {
        {1920, 2, "17px 14px 14px 13px"}, {3840, 2, "21px 18px 16px 14px"}, {3839, 0, "11px 10px 10px 11px"},
        {3840, 4, "28px 20px 20px 16px"}, {1920, 3, "20px 16px 15px 13px"}, {1920, 5, fonts},
    };
    for (const auto& c : cases) {
        screen.Set(c.width);
        theme.m_iFontSizeLevel = c.level;
        EXPECT_EQ(Expand(theme, fonts), c.expected) << c.width << " " << c.level;
    }
}

TEST(StyleTheme, FontFamilyAndEmptyMask)
{
    EngineScreen screen;
    CStyleTheme theme = Preset(0);
    EXPECT_EQ(Expand(theme, "font-family: \"STYLE_FONTFAMILY\";"), "font-family: \"\";");
    theme.m_strFontFamily = "DejaVu Sans";
    // Mask 0: only the font placeholders change.
    EXPECT_EQ(Expand(theme, "STYLE_BACKGROUND STYLE_FONTSIZEMENU STYLE_FONTFAMILY", 0),
              "STYLE_BACKGROUND 17px DejaVu Sans");
}

TEST(StyleTheme, EngineColoursOnlyWithBit27)
{
    EngineScreen screen;
    MP_UI_SetBackgroundColor(0x123456);
    MP_UI_SetAccentColor(0x654321);
    // Without the engine-colour bit, expanding leaves the engine's background and accent colours
    // untouched.
    Expand(Preset(0), "STYLE_BACKGROUND", GUI::eSTYLE_ALLGROUPS & ~GUI::eSTYLE_ENGINECOLORS);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x123456);
    EXPECT_EQ(MP_UI_GetAccentColor(1), 0x654321);

    // Empty text still pushes the preset's background and accent to the engine when the bit is
    // set; for preset 0 the background equals STYLE_BACKGROUND.
    Expand(Preset(0), "", GUI::eSTYLE_ENGINECOLORS);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x232228);
    EXPECT_EQ(MP_UI_GetAccentColor(1), 0xAFAFAF);

    Expand(Preset(3), "", GUI::eSTYLE_ALLGROUPS);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x989898);
    EXPECT_EQ(MP_UI_GetAccentColor(1), 0x5F5F5F);
}

TEST(StyleTheme, UnknownStyleCodeFallsBackToTheFirstPreset)
{
    EngineScreen screen;
    CStyleTheme theme = Preset(42);
    theme.m_bBorder = true;
    // Code 42 gives preset 0's background and its borderless 1px radius, so the border flag has no
    // effect here.
    EXPECT_EQ(Expand(theme, "STYLE_BACKGROUND STYLE_BORDERRADIUS"), "232228 1px");
}
