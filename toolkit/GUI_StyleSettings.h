#pragma once
// The look the user chose, kept in "stylecode.ini" of the per-user folder:
// style code, style colour, border flag, font size level and font family.
// The file is the authority: the style menus read it again on every choice.
#include <QString>

// Each reader returns one stored value and logs it on one line. A missing
// file gives 99, 0x5F676F, false, 2 and ""; a file without the key gives 0,
// 0, false, 0 and "". A hand-edited code outside 0..6 and 99 reads as 99, a
// font size level outside 0..4 as 2: the theme knows no other values.
int StyleCodeFromFolderSettings();
int StyleColorFromFolderSettings();
bool StyleBorderFromFolderSettings();
int StyleFontSizeFromFolderSettings();
QString StyleFontFamilyFromFolderSettings();

namespace GUI {
struct SStyleSettings
{
    int code = 99;
    int color = 0x5F676F;
    bool border = false;
    int fontSize = 2;
    QString fontFamily;

    bool operator==(const SStyleSettings&) const = default;
};

// "<home>/ZavaveRudiz 1/stylecode.ini".
QString StyleSettingsPath();
// The five readers in their order (five log lines).
SStyleSettings ReadStyleSettings();
// Writes all five keys; write failures are not reported.
void WriteStyleSettings(const SStyleSettings& settings);
// Makes the settings those of the process-wide theme.
void ApplyStyleSettingsToTheme(const SStyleSettings& settings);
} // namespace GUI
