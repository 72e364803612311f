#include "IniSnapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>

namespace {
// The number in each copy's name keeps it apart from every earlier copy of
// this process, whose parsed content QSettings may still hold.
QString CopyTemplate()
{
    static std::atomic<quint64> s_iCopies{0};
    return QDir::tempPath() + QStringLiteral("/ini-snapshot-%1-XXXXXX.ini").arg(++s_iCopies);
}

bool CopyBytes(const QString& path, QTemporaryFile& copy)
{
    if (!copy.open())
        return false;
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError || copy.write(bytes) != bytes.size() || !copy.flush())
            return false;
    }
    copy.close();
    return true;
}
} // namespace

CIniSnapshot::CIniSnapshot(const QString& path) : m_Copy(CopyTemplate())
{
    const bool copied = CopyBytes(path, m_Copy);
    m_pSettings = std::make_unique<QSettings>(copied ? m_Copy.fileName() : path, QSettings::IniFormat);
}
