// The installation record names the running executable and keeps foreign keys.
#include "app/InstallInfo.h"

#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

TEST(InstallInfo, RecordsTheRunningExecutableAndKeepsOtherKeys)
{
    // applicationFilePath below needs a Qt application object; one is made only if the process has
    // none yet.
    if (!QCoreApplication::instance())
        EnsureQtApp();
    TempHome home;
    const QString path = home.Path() + "/ProjectData/ZavaveRudiz 1.ini";
    // The record path follows the temporary home: its ProjectData folder plus "ZavaveRudiz 1.ini".
    EXPECT_EQ(installInfoPath(), path);
    {
        // The inner scope destroys this QSettings, which writes the old record to disk before
        // writeInstallInfo reads it.
        QDir().mkpath(home.Path() + "/ProjectData");
        QSettings old(path, QSettings::IniFormat);
        old.setValue("Version_Build", 1);
        old.setValue("Path", "/old/place");
        old.setValue("Language", "kept");
    }
    // Path, name and version keys are rewritten, so the old build 1 becomes 3607, while the
    // foreign Language key must stay.
    writeInstallInfo();

    QSettings record(path, QSettings::IniFormat);
    const QFileInfo self(QCoreApplication::applicationFilePath());
    EXPECT_EQ(record.value("Path").toString(), self.absolutePath());
    EXPECT_EQ(record.value("Display_Name").toString(), self.fileName());
    EXPECT_EQ(record.value("Application").toString(), self.absolutePath() + "/" + self.fileName());
    EXPECT_EQ(record.value("Version_Family").toInt(), 20);
    EXPECT_EQ(record.value("Version_Version").toInt(), 2);
    EXPECT_EQ(record.value("Version_Major").toInt(), 1);
    EXPECT_EQ(record.value("Version_Minor").toInt(), 16);
    EXPECT_EQ(record.value("Version_Build").toInt(), 3607);
    EXPECT_EQ(record.value("Language").toString(), "kept");
}
