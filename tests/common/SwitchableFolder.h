#pragma once
// A folder whose writes a test switches off and on, also for root, who
// ignores permissions: run as root the folder becomes a small file system of
// its own (empty at first) that is remounted read-only; otherwise the folder
// loses its write permission. Deleting and creating files in it then fail.
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <unistd.h>

class SwitchableFolder
{
public:
    explicit SwitchableFolder(const QString& folder) : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_permissions = QFile(folder).permissions();
        if (geteuid() == 0)
            m_bMounted = mount("tmpfs", Name(), "tmpfs", 0, "size=16m,mode=0755") == 0;
    }
    ~SwitchableFolder()
    {
        SetWritable(true);
        if (m_bMounted)
            umount2(Name(), MNT_DETACH);
    }
    SwitchableFolder(const SwitchableFolder&) = delete;
    SwitchableFolder& operator=(const SwitchableFolder&) = delete;

    // False when writes could not be switched off here (root without mounts).
    bool Usable() const { return geteuid() != 0 || m_bMounted; }
    bool SetWritable(bool writable)
    {
        if (m_bMounted)
            return mount("tmpfs", Name(), "tmpfs", MS_REMOUNT | (writable ? 0 : MS_RDONLY), "size=16m") == 0;
        return QFile(m_folder).setPermissions(writable ? m_permissions
                                                       : QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }

private:
    const char* Name()
    {
        m_name = QFile::encodeName(m_folder);
        return m_name.constData();
    }

    QString m_folder;
    QByteArray m_name;
    QFileDevice::Permissions m_permissions;
    bool m_bMounted = false;
};
