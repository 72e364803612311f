/*
 * Writes where the running program lives and which version it is into a fixed INI file under the
 * home folder, creating that folder first when it is missing.
 */
#include "InstallInfo.h"

#include "ProgramIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString installInfoPath()
{
    return QDir::homePath() + "/ProjectData/" + "ZavaveRudiz" + " 1" + ".ini";
}

void writeInstallInfo()
{
    // Forward slashes on every platform, so "Application" can be joined with "/".
    const QString folder = QDir::fromNativeSeparators(QCoreApplication::applicationDirPath());
    // The running executable itself: a scan of the folder for program files
    // would also find helpers that live beside it.
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QString displayName = executable;
    // Four characters are the length of ".exe", so "Tool.exe" is shown as "Tool"; other names stay
    // whole.
    if (displayName.endsWith(".exe", Qt::CaseInsensitive))
        displayName.chop(4);

    // The folder must exist before the settings store can write the file into it.
    QDir().mkpath(QFileInfo(installInfoPath()).path());
    QSettings record(installInfoPath(), QSettings::IniFormat);
    record.setValue("Path", folder);
    record.setValue("Display_Name", displayName);
    record.setValue("Application", folder + "/" + executable);
    record.setValue("Version_Family", Program::VersionFamily);
    record.setValue("Version_Version", Program::VersionVersion);
    record.setValue("Version_Major", Program::VersionMajor);
    record.setValue("Version_Minor", Program::VersionMinor);
    record.setValue("Version_Build", Program::VersionBuild);
    record.sync();
}
