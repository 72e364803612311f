#include "IniSnapshot.h"

#include "platform/PlatformPrivateTemp.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>

namespace {
// The number in each copy's name keeps it apart from every earlier copy of
// this process, whose parsed content QSettings may still hold. Empty when the
// program has no private temporary folder.
QString CopyTemplate()
{
    static std::atomic<quint64> s_iCopies{0};
    const QString folder = Helper::PrivateTempFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("ini-snapshot-%1-XXXXXX.ini").arg(++s_iCopies);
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

CIniSnapshot::CIniSnapshot(const QString& path)
{
    const QString copyTemplate = CopyTemplate();
    m_Copy.setFileTemplate(copyTemplate);
    const bool copied = !copyTemplate.isEmpty() && CopyBytes(path, m_Copy);
    m_pSettings = std::make_unique<QSettings>(copied ? m_Copy.fileName() : path, QSettings::IniFormat);
}
