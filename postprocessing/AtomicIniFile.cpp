#include "AtomicIniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {
// The earlier file's bytes into the copy; nothing to copy for a new file or
// one that is no INI file (it has no keys to keep, and is replaced whole).
bool CopyEarlierContent(const QString& path, QTemporaryFile& copy)
{
    if (!QFileInfo::exists(path) || QSettings(path, QSettings::IniFormat).status() != QSettings::NoError)
        return true;
    QFile earlier(path);
    if (!earlier.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = earlier.readAll();
    return copy.write(content) == content.size() && copy.flush();
}

bool ReplaceWith(const QString& path, const QString& source)
{
    QFile written(source);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = written.readAll();
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    // A buffered write fails only when flushed; commit() would not say so.
    if (target.write(content) != content.size() || !target.flush())
    {
        target.cancelWriting();
        return false;
    }
    return target.commit();
}
} // namespace

bool WriteIniFileAtomically(const QString& path, const std::function<void(QSettings&)>& writer)
{
    const QFileInfo target(path);
    QTemporaryFile copy(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
    if (!copy.open() || !CopyEarlierContent(path, copy))
        return false;
    copy.close();
    {
        QSettings settings(copy.fileName(), QSettings::IniFormat);
        if (settings.status() != QSettings::NoError)
            return false;
        writer(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    return ReplaceWith(path, copy.fileName());
}
