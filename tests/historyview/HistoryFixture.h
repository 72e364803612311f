#pragma once
// History entries as the history view finds them: settings files written
// into the history folder of the temporary HOME, each with a thumbnail
// written beside it through FreeImage.
#include "historyview/HistoryFiles.h"

#include <FreeImage.h>
#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace HistoryFixture {
using Keys = std::vector<std::pair<QString, QVariant>>;

inline qint64 Today()
{
    return QDate::currentDate().toJulianDay();
}

// A plain picture of one colour, written as PNG through FreeImage.
inline bool WriteThumbnail(const QString& path, QSize size, unsigned char red, unsigned char green,
                           unsigned char blue)
{
    FIBITMAP* bitmap = FreeImage_Allocate(size.width(), size.height(), 24);
    if (!bitmap)
        return false;
    for (int y = 0; y < size.height(); ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < size.width(); ++x) {
            line[x * 3 + FI_RGBA_RED] = red;
            line[x * 3 + FI_RGBA_GREEN] = green;
            line[x * 3 + FI_RGBA_BLUE] = blue;
        }
    }
    const bool saved = FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), 0) != 0;
    FreeImage_Unload(bitmap);
    return saved;
}

// The entry file with its keys at the top level, through the settings library.
inline bool WriteEntry(const QString& path, const Keys& keys)
{
    QDir().mkpath(QFileInfo(path).path());
    QSettings entry(path, QSettings::IniFormat);
    for (const auto& [key, value] : keys)
        entry.setValue(key, value);
    entry.sync();
    return entry.status() == QSettings::NoError;
}

// An entry of image paths dated with the day number (none when 0 days back
// is not wanted: pass a null variant) and a green 4:3 thumbnail beside it.
inline bool WriteImageEntry(const QString& folder, const QString& name, const QStringList& imagePaths,
                            const QVariant& dayNumber, QSize thumbnail = QSize(64, 48))
{
    Keys keys{{"Images", int(imagePaths.size())}};
    for (int i = 0; i < imagePaths.size(); ++i)
        keys.emplace_back(QString::asprintf("ImagePath_%05d", i), imagePaths[i]);
    if (dayNumber.isValid())
        keys.emplace_back("NumberOfDay", dayNumber);
    const QString path = folder + name;
    return WriteEntry(path, keys) &&
           (thumbnail.isEmpty() || WriteThumbnail(HistoryThumbnailPath(path), thumbnail, 40, 200, 60));
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace HistoryFixture
