#pragma once
// Reads an INI file as it is on disk now. QSettings keeps what it parsed of a
// file per path for the whole process and serves it again while the file's
// size and modification time look unchanged: a file of the same size put in
// place by a rename or a copy, or rewritten, within the same time stamp would
// read as the file that was there before. A snapshot parses a private copy of
// the file's current bytes in the program's private temporary folder, at a
// path no other read of this process uses; where no copy can be made (no
// private temporary folder), it reads the file itself as QSettings does.
#include <QSettings>
#include <QString>
#include <QTemporaryFile>

#include <memory>

class CIniSnapshot
{
public:
    explicit CIniSnapshot(const QString& path);
    CIniSnapshot(const CIniSnapshot&) = delete;
    CIniSnapshot& operator=(const CIniSnapshot&) = delete;

    // The file's keys, none when it does not exist; its status as QSettings
    // tells it (a format error for a damaged file). Whatever is written here
    // goes into the copy only.
    QSettings& Settings() { return *m_pSettings; }
    const QSettings& Settings() const { return *m_pSettings; }

private:
    QTemporaryFile m_Copy;
    std::unique_ptr<QSettings> m_pSettings;
};
