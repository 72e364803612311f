// The deciding steps of start-up: the installer's language, the link page of
// the first starts and FreeImage's messages.
#include "app/StartupSteps.h"

#include "tests/common/TempHome.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// Only the three exact, case-sensitive arguments map to a locale. Any other string, including the
// lower-case form and the empty string, gives an empty locale.
TEST(StartupSteps, LanguageArgumentsOfTheInstaller)
{
    const struct
    {
        const char* argument;
        const char* locale;
    } cases[] = {{"-Lang_DE", "de_DE"}, {"-Lang_EN", "en_GB"}, {"-Lang_FR", "fr_FR"},
                 {"-Lang_IT", ""},      {"-lang_de", ""},      {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(localeForLanguageArgument(c.argument), QString(c.locale)) << c.argument;
}

// Each call that finds a page raises the "loaded" counter in oem.ini in the user folder. The first
// two calls return the page; the third returns empty but still counts, which leaves 3.
TEST(StartupSteps, TheLinkPageOpensOnTheFirstTwoStartsOnly)
{
    TempHome home;
    QTemporaryDir application;
    QDir().mkpath(application.path() + "/settings");
    QSettings(application.path() + "/settings/link_lumvex_video.ini", QSettings::IniFormat)
        .setValue("openbrowserpage", "https://example.invalid/start,welcome");

    const QString page = "https://example.invalid/start,welcome";
    EXPECT_EQ(linkPageToOpen(application.path()), page);
    EXPECT_EQ(linkPageToOpen(application.path()), page);
    EXPECT_EQ(linkPageToOpen(application.path()), QString());
    EXPECT_EQ(QSettings(home.UserFolder() + "oem.ini", QSettings::IniFormat).value("loaded").toUInt(), 3u);
}

// Neither a missing link file nor an empty page returns anything, and oem.ini is never created.
TEST(StartupSteps, NoLinkFileOrAnEmptyPageCountsNothing)
{
    TempHome home;
    QTemporaryDir application;
    EXPECT_EQ(linkPageToOpen(application.path()), QString());
    QDir().mkpath(application.path() + "/settings");
    QSettings(application.path() + "/settings/link_lumvex_video.ini", QSettings::IniFormat)
        .setValue("openbrowserpage", "");
    EXPECT_EQ(linkPageToOpen(application.path()), QString());
    EXPECT_FALSE(QFile::exists(home.UserFolder() + "oem.ini"));
}

namespace {
// Prints into a temporary file, takes its length from the write position, rewinds and reads it
// back. The string is then cut to the bytes actually read.
std::string PrintedFreeImageMessage(int format, const char* message)
{
    std::FILE* out = std::tmpfile();
    printFreeImageMessage(out, format, message);
    std::string text(size_t(std::ftell(out)), '\0');
    std::rewind(out);
    const size_t read = std::fread(text.data(), 1, text.size(), out);
    std::fclose(out);
    text.resize(read);
    return text;
}
} // namespace

// A known format adds a line with its name and " Format". An unknown number, or one without a
// plugin, prints only the message, and a null message prints as empty.
TEST(StartupSteps, FreeImageMessagesNameKnownFormatsOnly)
{
    EXPECT_EQ(PrintedFreeImageMessage(FIF_PNG, "bad chunk"), "\n*** PNG Format\nbad chunk\n ***\n");
    EXPECT_EQ(PrintedFreeImageMessage(FIF_UNKNOWN, "no format"), "\n*** no format\n ***\n");
    // A number without a plugin has no name to print.
    EXPECT_EQ(PrintedFreeImageMessage(999, "odd"), "\n*** odd\n ***\n");
    EXPECT_EQ(PrintedFreeImageMessage(FIF_UNKNOWN, nullptr), "\n*** \n ***\n");
}
