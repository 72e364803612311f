#pragma once
// A small tmpfs mounted for one test (needs root) and unmounted at its end:
// a real device that runs full, by space or by inodes, where the test says.
#include <QByteArray>
#include <QFile>
#include <QStorageInfo>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

class SmallFileSystem
{
public:
    SmallFileSystem()
    {
        if (geteuid() != 0 || !m_dir.isValid())
            return;
        m_bMounted = mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                           "size=8m,nr_inodes=10000,mode=0700") == 0;
    }
    ~SmallFileSystem()
    {
        if (m_bMounted)
            umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return m_bMounted; }
    QString Path() const { return m_dir.path(); }
    // Lets the file system hold only `more` inodes beyond those in use.
    bool LimitInodes(unsigned long more)
    {
        struct statvfs info {};
        if (statvfs(QFile::encodeName(Path()).constData(), &info) != 0)
            return false;
        const unsigned long used = info.f_files - info.f_ffree;
        const QByteArray options = "size=8m,nr_inodes=" + QByteArray::number(qulonglong(used + more));
        return mount("tmpfs", QFile::encodeName(Path()).constData(), "tmpfs", MS_REMOUNT, options.constData()) == 0;
    }
    // Fills the file system until `left` bytes stay free (up to a block more).
    bool Fill(qint64 left)
    {
        QFile filler(Path() + "/filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        const QByteArray block(4096, 'f');
        QStorageInfo storage(Path());
        while (storage.bytesAvailable() > left + block.size()) {
            if (filler.write(block) != block.size())
                return false;
            filler.flush();
            storage.refresh();
        }
        return true;
    }
    // Fills the file system to its last byte: nothing more can be written.
    bool FillUp()
    {
        if (!Fill(0))
            return false;
        QFile filler(Path() + "/filler-last");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        return QStorageInfo(Path()).bytesAvailable() == 0;
    }
    // Removes what Fill and FillUp wrote.
    void Empty()
    {
        QFile::remove(Path() + "/filler");
        QFile::remove(Path() + "/filler-last");
    }

private:
    QTemporaryDir m_dir;
    bool m_bMounted = false;
};
