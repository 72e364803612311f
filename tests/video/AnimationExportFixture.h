/*
 * Opens a generated photo of a given size in the main window and makes an exports folder under the
 * home path, which OpenPhoto stores in m_target. Tests must call OpenPhoto first, because m_target
 * stays empty until then. The other helpers read the window's statistic counters, check exported
 * files and list what an export wrote.
 */
#pragma once
// The main window with a 1003 x 600 photo opened, a folder to export into
// and the dialog, address and progress recorders of the animation exports.
#include "tests/mainwindow/MainRoadFixture.h"

#include "app/HDRStatistic.h"
#include "tests/common/UnwritableFolder.h"
#include "tests/common/UrlRecorder.h"

#include <FreeImage.h>
#include <QDir>
#include <QDirIterator>
#include <QSize>

class AnimationExportFixture : public MainRoadFixture
{
protected:
    void OpenPhoto(int width = 1003, int height = 600)
    {
        Open({Photo("animation.png", width, height)});
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        m_target = m_home.Path() + "/exports";
        ASSERT_TRUE(QDir().mkpath(m_target));
    }
    int Counter(const char* key) const { return m_window->m_pHDRStatistic->Value(key); }
    static QSize JpegSize(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        // A file that is not a JPEG, or one that FreeImage cannot load, gives an invalid empty
        // QSize, so a comparison with an expected size fails instead of crashing.
        if (FreeImage_GetFileType(name.constData(), 0) != FIF_JPEG)
            return {};
        FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, name.constData(), 0);
        if (!bitmap)
            return {};
        const QSize size(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
        FreeImage_Unload(bitmap);
        return size;
    }
    // Everything below the folder, relative, sorted.
    static QStringList Tree(const QString& folder)
    {
        QStringList entries;
        // Hidden entries and subfolders are listed too, and folders appear as entries of their
        // own. Sorting makes the result comparable with a fixed list.
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << QDir(folder).relativeFilePath(it.next());
        entries.sort();
        return entries;
    }

    DialogRecorder m_dialogs;
    UrlRecorder m_urls;
    QString m_target;
};
