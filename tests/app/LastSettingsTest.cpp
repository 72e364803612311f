/*
 * Tests the store of last-used values that HDRLastSettings keeps as ini files in the per-user
 * folder, and the start-up log that takes over standard output. Each test builds its own TempHome,
 * so the folder and its files start empty and vanish with the test. Only tests that write first
 * call MakeUserFolder; the test of missing files leaves the folder absent on purpose. The last
 * test opens the log on a file of that folder and checks that End gives standard output back.
 */
#include "app/HDRLastSettings.h"

#include "app/StartupLog.h"
#include "tests/common/CoutCapture.h"
#include "tests/common/TempHome.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

TEST(LastSettings, UserFolderFollowsHome)
{
    TempHome home;
    // The folder ends in a slash, so callers append file names to it directly.
    EXPECT_EQ(HDRLastSettings::userFolder(), home.Path() + "/ZavaveRudiz 1/");
}

TEST(LastSettings, SetLastSettingStoresTheFolderWithSlashes)
{
    // Each case gives the input, whether only its folder is kept, and the text expected back.
    const struct
    {
        const char* value;
        bool folderOnly;
        const char* stored;
    } cases[] = {{"D:\\Fotos\\urlaub.jpg", true, "D:/Fotos"},
                 {"D:\\Fotos\\urlaub.jpg", false, "D:/Fotos/urlaub.jpg"},
                 {"urlaub.jpg", true, "urlaub.jpg"},
                 {"/home/u/Bilder/a.png", true, "/home/u/Bilder"}};
    for (const auto& c : cases)
    {
        // A fresh home per case, so no value stored by an earlier case can satisfy the check.
        TempHome home;
        home.MakeUserFolder();
        HDRLastSettings::setLastSetting(c.value, "lastDialogPath", c.folderOnly);
        EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), c.stored) << c.value;
    }
}

TEST(LastSettings, OtherKeysOfTheSharedFileStay)
{
    TempHome home;
    home.MakeUserFolder();
    // The temporary QSettings dies at the end of this statement and writes the file before
    // setLastSetting opens it; lastDialogPath lives in the same lastsaveformat.ini.
    QSettings(home.UserFolder() + "lastsaveformat.ini", QSettings::IniFormat).setValue("lastSavedFormat", "TIFF");
    HDRLastSettings::setLastSetting("/pics/a.jpg", "lastDialogPath", true);
    QSettings file(home.UserFolder() + "lastsaveformat.ini", QSettings::IniFormat);
    EXPECT_EQ(file.value("lastSavedFormat").toString(), "TIFF");
    EXPECT_EQ(file.value("lastDialogPath").toString(), "/pics");
}

TEST(LastSettings, MissingFilesReadEmpty)
{
    TempHome home;
    // The user folder is never made here: reads of absent files give empty strings, not errors.
    EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), "");
    EXPECT_EQ(HDRLastSettings::getLastFileFilter(), "");
    EXPECT_EQ(HDRLastSettings::getLastVideoFileFilter(), "");
}

TEST(LastSettings, FilterStoresAreSeparate)
{
    TempHome home;
    home.MakeUserFolder();
    HDRLastSettings::setLastFileFilter("JPEG (*.jpg)");
    HDRLastSettings::setLastVideoFileFilter("MP4 (*.mp4)");
    EXPECT_EQ(HDRLastSettings::getLastFileFilter(), "JPEG (*.jpg)");
    EXPECT_EQ(HDRLastSettings::getLastVideoFileFilter(), "MP4 (*.mp4)");
    // Each filter kind has its own file, so setting one cannot overwrite the other.
    EXPECT_TRUE(QFile::exists(home.UserFolder() + "lastfilefilter.ini"));
    EXPECT_TRUE(QFile::exists(home.UserFolder() + "lastvideofilefilter.ini"));
}

TEST(StartupLog, ClosedUntilOpenedAndRestoresStandardOutput)
{
    TempHome home;
    home.MakeUserFolder();
    EXPECT_FALSE(g_startupLog.IsActive());
    // CoutCapture watches standard output where it usually goes: the line printed while redirected
    // must reach only the log, and the line printed after End only the capture.
    CoutCapture usual;
    ASSERT_TRUE(g_startupLog.Redirect(home.UserFolder() + "startup.log"));
    std::cout << "Programm-ID: x" << std::endl;
    g_startupLog.End();
    std::cout << "after" << std::endl;
    QFile log(home.UserFolder() + "startup.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "Programm-ID: x\n");
    EXPECT_EQ(usual.Text(), "after\n");
}
