// The main window's history: its folder, the readers of one entry file and
// the clearing. The program itself writes no entries; the history view reads
// what the folder holds.
#include "mainwindow/HDRMainWindow.h"

#include "HistoryFiles.h"

#include <QSettings>

#include <algorithm>

namespace {
// As many images as the five-digit keys "ImagePath_00000" .. "ImagePath_99999"
// can name; a damaged count must not ask for more.
constexpr int kHistoryMaxImages = 100000;

int HistoryImagesValue(const QString& path, int absent)
{
    const QSettings entry(path, QSettings::IniFormat);
    return std::clamp(entry.value("Images", absent).toInt(), 0, kHistoryMaxImages);
}

QVariant HistoryEntryValue(const QString& path, const QString& key, const QVariant& absent)
{
    const QSettings entry(path, QSettings::IniFormat);
    return entry.value(key, absent);
}
} // namespace

QString HDRMainWindow::historyFolder() const
{
    return HistoryFolderOf(userFolder());
}

QString HDRMainWindow::historyEntryAdded(const QString& path)
{
    const QSettings entry(path, QSettings::IniFormat);
    return entry.value("Date").toString() + ", " + entry.value("Time").toString();
}

int HDRMainWindow::historyEntryImageCount(const QString& path)
{
    return HistoryImagesValue(path, 1);
}

int HDRMainWindow::historyEntryDayNumber(const QString& path)
{
    return HistoryEntryValue(path, "NumberOfDay", 134217727).toInt();
}

QString HDRMainWindow::historyEntryCameraData(const QString& path)
{
    return HistoryEntryValue(path, "CameraData", QString()).toString();
}

int HDRMainWindow::historyEntryWidth(const QString& path)
{
    return HistoryEntryValue(path, "Width", -1).toInt();
}

int HDRMainWindow::historyEntryHeight(const QString& path)
{
    return HistoryEntryValue(path, "Height", -1).toInt();
}

QString HDRMainWindow::historyEntryProjectPath(const QString& path)
{
    return HistoryEntryValue(path, "ProjectPath", QString()).toString();
}

QStringList HDRMainWindow::historyEntryImagePaths(const QString& path)
{
    const QSettings entry(path, QSettings::IniFormat);
    const int count = std::clamp(entry.value("Images", 0).toInt(), 0, kHistoryMaxImages);
    QStringList paths;
    paths.reserve(count);
    for (int i = 0; i < count; ++i)
        paths << entry.value(QString::asprintf("ImagePath_%05d", i)).toString();
    return paths;
}

void HDRMainWindow::clearHistory()
{
    ClearHistoryFolder(historyFolder());
}
