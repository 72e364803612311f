/*
 * Persists the user's look in an INI file of the user folder and copies it into the process-wide
 * theme. Each reader reopens the file through storedValue, checks the value where the theme has
 * fixed ranges, and logs its result. The writer creates the folder and then syncs all five keys.
 */
#include "GUI_StyleSettings.h"

#include "GUI_StyleTheme.h"
#include "Helper_UserFolder.h"

#include <QFile>
#include <QSettings>

#include <iostream>

namespace {
constexpr int kMissingCode = 99;
constexpr int kMissingColor = 0x5F676F;
constexpr int kMissingFontSize = 2;

// The value of key, or the missing-file default when there is no file, or
// the absent-key default when the file lacks the key.
QVariant storedValue(const char* key, const QVariant& withoutFile, const QVariant& withoutKey)
{
    const QString path = GUI::StyleSettingsPath();
    // A missing file gives withoutFile, while an existing file lacking the key gives withoutKey.
    // For example, stylecode reads 99 in the first case and 0 in the second.
    if (!QFile::exists(path))
        return withoutFile;
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(key, withoutKey);
}

bool validStyleCode(int code)
{
    // FreeColorCode is 99, so this check and kMissingCode agree.
    return (code >= 0 && code <= 6) || code == GUI::CStyleTheme::FreeColorCode;
}
} // namespace

int StyleCodeFromFolderSettings()
{
    int code = storedValue("stylecode", kMissingCode, 0).toInt();
    if (!validStyleCode(code))
        code = kMissingCode;
    std::cout << "StyleCodeFromFolderSettings: " << code << std::endl;
    return code;
}

int StyleColorFromFolderSettings()
{
    const int color = storedValue("stylecolor", kMissingColor, 0).toInt();
    // Logged as lowercase hexadecimal without padding; for example, 0x0000FF prints as ff.
    std::cout << "StyleColorFromFolderSettings: " << QString::asprintf("%x", unsigned(color)).toStdString()
              << std::endl;
    return color;
}

bool StyleBorderFromFolderSettings()
{
    // Both defaults are false, so a missing file and a missing key read the same.
    const bool border = storedValue("styleborder", false, false).toBool();
    std::cout << "StyleBorderFromFolderSettings: " << (border ? 1 : 0) << std::endl;
    return border;
}

int StyleFontSizeFromFolderSettings()
{
    int level = storedValue("stylefontsize", kMissingFontSize, 0).toInt();
    if (level < 0 || level > 4)
        level = kMissingFontSize;
    std::cout << "StyleFontSizeFromFolderSettings: " << level << std::endl;
    return level;
}

QString StyleFontFamilyFromFolderSettings()
{
    const QString family = storedValue("stylefontfamily", QString(), QString()).toString();
    std::cout << "StyleFontFamilyFromFolderSettings: " << family.toStdString() << std::endl;
    return family;
}

namespace GUI {
QString StyleSettingsPath()
{
    // The name is concatenated directly, so this relies on UserFolder's result ending in a
    // separator.
    return Helper::UserFolder() + "stylecode.ini";
}

SStyleSettings ReadStyleSettings()
{
    SStyleSettings s;
    s.code = StyleCodeFromFolderSettings();
    s.color = StyleColorFromFolderSettings();
    s.border = StyleBorderFromFolderSettings();
    s.fontSize = StyleFontSizeFromFolderSettings();
    s.fontFamily = StyleFontFamilyFromFolderSettings();
    return s;
}

void WriteStyleSettings(const SStyleSettings& s)
{
    // The folder is created first so QSettings can write the file; sync flushes the keys now
    // rather than when settings is destroyed.
    Helper::MakeUserFolder();
    QSettings settings(StyleSettingsPath(), QSettings::IniFormat);
    settings.setValue("stylecode", s.code);
    settings.setValue("stylecolor", s.color);
    settings.setValue("styleborder", s.border);
    settings.setValue("stylefontsize", s.fontSize);
    settings.setValue("stylefontfamily", s.fontFamily);
    settings.sync();
}

void ApplyStyleSettingsToTheme(const SStyleSettings& s)
{
    CStyleTheme& theme = StyleTheme();
    // Only copies the fields; nothing is expanded again until applyStylePlaceholders is next
    // called.
    theme.m_iStyleCode = s.code;
    theme.m_iStyleColor = s.color;
    theme.m_bBorder = s.border;
    theme.m_iFontSizeLevel = s.fontSize;
    theme.m_strFontFamily = s.fontFamily;
}
} // namespace GUI
