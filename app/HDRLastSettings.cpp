/*
 * Keeps last-used values in three INI files in the per-user folder, each read or written through a
 * QSettings object that lives for one statement. A read from a missing file returns an empty
 * string without opening it. The two filter stores use the same key, FileFilter, in separate
 * files.
 */
#include "HDRLastSettings.h"

#include "toolkit/Helper_UserFolder.h"

#include <QFile>
#include <QSettings>

namespace {
// Missing files and keys read as empty strings.
QString ReadValue(const QString& fileName, const QString& key)
{
    const QString path = Helper::UserFolder() + fileName;
    if (!QFile::exists(path))
        return QString();
    return QSettings(path, QSettings::IniFormat).value(key).toString();
}

void WriteValue(const QString& fileName, const QString& key, const QString& value)
{
    // The temporary QSettings is destroyed at the end of the statement, and its destructor writes
    // the value to the file.
    QSettings(Helper::UserFolder() + fileName, QSettings::IniFormat).setValue(key, value);
}

const char* const kLastSaveFormat = "lastsaveformat.ini";
const char* const kLastFileFilter = "lastfilefilter.ini";
const char* const kLastVideoFileFilter = "lastvideofilefilter.ini";
const char* const kFileFilterKey = "FileFilter";
} // namespace

QString HDRLastSettings::userFolder()
{
    return Helper::UserFolder();
}

void HDRLastSettings::setLastSetting(const QString& value, const QString& key, bool folderOnly)
{
    QString text = value;
    // For example, "C:\Pics\a.jpg" becomes "C:/Pics/a.jpg", and with folderOnly it becomes
    // "C:/Pics".
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folderOnly)
    {
        const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            text.truncate(slash);
    }
    WriteValue(kLastSaveFormat, key, text);
}

QString HDRLastSettings::getLastSetting(const QString& key)
{
    return ReadValue(kLastSaveFormat, key);
}

void HDRLastSettings::setLastFileFilter(const QString& filter)
{
    WriteValue(kLastFileFilter, kFileFilterKey, filter);
}

QString HDRLastSettings::getLastFileFilter()
{
    return ReadValue(kLastFileFilter, kFileFilterKey);
}

void HDRLastSettings::setLastVideoFileFilter(const QString& filter)
{
    WriteValue(kLastVideoFileFilter, kFileFilterKey, filter);
}

QString HDRLastSettings::getLastVideoFileFilter()
{
    return ReadValue(kLastVideoFileFilter, kFileFilterKey);
}
