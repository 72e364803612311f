/*
 * Checks reading and writing of the style settings in stylecode.ini in a temporary user folder. A
 * missing file gives the first-start look: code 99, colour 0x5F676F, no border, font level 2 and
 * no family, each logged. A file that lacks a key reads zero for it. Written values read back and
 * are stored as plain numbers and a bool. Codes and font levels that the theme cannot use read as
 * the missing-file defaults.
 */
#include "toolkit/GUI_StyleSettings.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/TempHome.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {
// Writes keys straight through QSettings, bypassing WriteStyleSettings, to mimic hand edits; the
// folder is created first so the file can be stored when the settings object is destroyed.
void WriteRaw(const TempHome& home, const QList<QPair<QString, QVariant>>& values)
{
    home.MakeUserFolder();
    QSettings settings(home.UserFolder() + "stylecode.ini", QSettings::IniFormat);
    for (const auto& [key, value] : values)
        settings.setValue(key, value);
}
} // namespace

TEST(StyleSettings, MissingFileGivesTheFirstStartLookAndLogsIt)
{
    TempHome home;
    CoutCapture log;
    const GUI::SStyleSettings s = GUI::ReadStyleSettings();
    EXPECT_EQ(s.code, 99);
    EXPECT_EQ(s.color, 0x5F676F);
    EXPECT_FALSE(s.border);
    EXPECT_EQ(s.fontSize, 2);
    EXPECT_EQ(s.fontFamily, QString());
    const std::string text = log.Text();
    EXPECT_NE(text.find("StyleCodeFromFolderSettings: 99\n"), std::string::npos) << text;
    EXPECT_NE(text.find("StyleColorFromFolderSettings: 5f676f\n"), std::string::npos) << text;
    EXPECT_NE(text.find("StyleBorderFromFolderSettings: 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("StyleFontSizeFromFolderSettings: 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("StyleFontFamilyFromFolderSettings: \n"), std::string::npos) << text;
}

TEST(StyleSettings, AFileWithoutAKeyReadsZeroForIt)
{
    TempHome home;
    WriteRaw(home, {{"stylecolor", 0x123456}});
    CoutCapture log;
    // With a file present, a missing key reads 0 rather than the missing-file default of 99 or 2.
    EXPECT_EQ(StyleCodeFromFolderSettings(), 0);
    EXPECT_EQ(StyleColorFromFolderSettings(), 0x123456);
    EXPECT_FALSE(StyleBorderFromFolderSettings());
    EXPECT_EQ(StyleFontSizeFromFolderSettings(), 0);
    EXPECT_EQ(StyleFontFamilyFromFolderSettings(), QString());
}

TEST(StyleSettings, WrittenValuesReadBackAndBecomeTheThemes)
{
    TempHome home;
    const GUI::SStyleSettings written{4, 0x0C1824, true, 3, "DejaVu Serif"};
    GUI::WriteStyleSettings(written);
    CoutCapture log;
    EXPECT_EQ(GUI::ReadStyleSettings(), written);
    EXPECT_NE(log.Text().find("StyleFontFamilyFromFolderSettings: DejaVu Serif\n"), std::string::npos);
    // Stored as plain numbers and a bool, not as binary blobs.
    QSettings raw(home.UserFolder() + "stylecode.ini", QSettings::IniFormat);
    // 0x0C1824 is stored as its decimal value: 12 * 65536 + 24 * 256 + 36 = 792612.
    EXPECT_EQ(raw.value("stylecolor").toString(), "792612");
    EXPECT_EQ(raw.value("styleborder").toString(), "true");
}

// Values the theme cannot use read as the missing-file defaults.
TEST(StyleSettings, HandEditedValuesOutsideTheThemeReadAsDefaults)
{
    const struct
    {
        QVariant stored;
        int code;
    } codes[] = {{0, 0}, {6, 6}, {99, 99}, {7, 99}, {-1, 99}, {42, 99}, {98, 99}, {"abc", 0}};
    for (const auto& c : codes) {
        // Each row gets its own home, so no earlier file can affect the value read.
        TempHome home;
        WriteRaw(home, {{"stylecode", c.stored}});
        CoutCapture log;
        EXPECT_EQ(StyleCodeFromFolderSettings(), c.code) << c.stored.toString().toStdString();
    }
    const struct
    {
        int stored;
        int level;
    } sizes[] = {{0, 0}, {4, 4}, {5, 2}, {-1, 2}, {100, 2}};
    for (const auto& s : sizes) {
        TempHome home;
        WriteRaw(home, {{"stylefontsize", s.stored}});
        CoutCapture log;
        EXPECT_EQ(StyleFontSizeFromFolderSettings(), s.level) << s.stored;
        EXPECT_NE(log.Text().find("StyleFontSizeFromFolderSettings: " + std::to_string(s.level)), std::string::npos);
    }
}
