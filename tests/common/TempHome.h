#pragma once
// Points HOME at a fresh temporary folder for one test and restores it after,
// so no test touches a real per-user folder.
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

class TempHome
{
public:
    TempHome() : m_saved(qgetenv("HOME")) { qputenv("HOME", m_dir.path().toLocal8Bit()); }
    ~TempHome() { qputenv("HOME", m_saved); }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString Path() const { return m_dir.path(); }
    QString UserFolder() const { return m_dir.path() + "/ZavaveRudiz 1/"; }
    bool MakeUserFolder() const { return QDir().mkpath(UserFolder()); }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};
