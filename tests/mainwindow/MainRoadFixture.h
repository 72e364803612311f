#pragma once
// The fixture of the main road: a main window on a temporary home in the
// application folder (its factory presets, the first one starting with
// Fattal's tone mapping), photo-like images written through FreeImage, the
// progress, usage-event and dialog recorders, and a clicker that continues
// every progress window that waits after an error.
#include "mainwindow/HDRMainWindow.h"

#include "ProjectFixture.h"

#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/CProgramState.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/ExifFixtures.h"
#include "tests/common/FileBytes.h"
#include "tests/common/ProgressRecorder.h"
#include "tests/common/UsageEventRecorder.h"
#include "tests/common/BuildPaths.h"

#include <FreeImage.h>
#include <QDir>
#include <QImage>

#include <cmath>
#include <memory>

// A photo-like picture: a sky gradient with a bright sun over a dark, noisy
// foreground, written by FreeImage in the format of the path's suffix.
inline bool WritePhotoLikeImage(const QString& path, int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (!bitmap)
        return false;
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const float v = float(y) / float(height);
            const float dx = float(x) / float(width) - 0.7f;
            const float dy = v - 0.3f;
            const float sun = std::exp(-(dx * dx + dy * dy) * 60.0f);
            const unsigned noise = (unsigned(x) * 2654435761u ^ unsigned(y) * 40503u) % 23u;
            float r, g, b;
            if (v < 0.6f) {
                r = 40.0f + 180.0f * v + 215.0f * sun;
                g = 70.0f + 140.0f * v + 185.0f * sun;
                b = 160.0f + 40.0f * v + 95.0f * sun;
            } else {
                r = 18.0f + float(noise);
                g = 30.0f + float(noise) * 1.5f;
                b = 10.0f + float(noise) * 0.5f;
            }
            line[FI_RGBA_RED] = BYTE(std::min(255.0f, r));
            line[FI_RGBA_GREEN] = BYTE(std::min(255.0f, g));
            line[FI_RGBA_BLUE] = BYTE(std::min(255.0f, b));
            line += 3;
        }
    }
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(name.constData());
    const bool saved = format != FIF_UNKNOWN && FreeImage_Save(format, bitmap, name.constData(), 0) != 0;
    FreeImage_Unload(bitmap);
    return saved;
}

class MainRoadFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        // Its timer needs the application, which the first test of a program makes here.
        m_clicker = std::make_unique<ProjectErrorClicker>();
        ASSERT_TRUE(m_home.MakeUserFolder());
        m_savedFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(build_paths::appFolder));
        CProgramState::Instance()->m_bPreviewMode = true;
        CProgramState::Instance()->m_bRealTimeMode = true;
        // Opening over open work asks nothing here, as from the command line.
        m_savedAsk = MP_UI_GetAskSaveProject();
        MP_UI_SetAskSaveProject(0);
        {
            CoutCapture quiet;
            m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        }
        m_window->show();
        m_work = m_home.Path() + "/work";
        ASSERT_TRUE(QDir().mkpath(m_work));
    }
    void TearDown() override
    {
        {
            CoutCapture quiet;
            m_window.reset();
        }
        CProgramState::Instance()->m_bPreviewMode = true;
        CProgramState::Instance()->m_bRealTimeMode = true;
        QDir::setCurrent(m_savedFolder);
        MP_UI_SetAskSaveProject(m_savedAsk);
    }
    // Writes a photo-like image into the work folder and returns its path.
    QString Photo(const QString& name, int width = 320, int height = 240)
    {
        const QString path = m_work + "/" + name;
        EXPECT_TRUE(WritePhotoLikeImage(path, width, height)) << path.toStdString();
        return path;
    }
    // A photograph whose JPEG carries a camera's main, advanced and GPS metadata.
    QString ExifPhoto(const QString& name = "Kamera.jpg")
    {
        const QString plain = Photo("plain.png");
        FIBITMAP* bitmap = FreeImage_Load(FIF_PNG, QFile::encodeName(plain).constData(), 0);
        const std::vector<uint8_t> bytes = jpegWithExif(bitmap, exifCameraBlock(false));
        FreeImage_Unload(bitmap);
        const QString path = m_work + "/" + name;
        Write(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
        return path;
    }
    // Opens the image as a command or the command line would.
    void Open(const QStringList& paths)
    {
        CoutCapture quiet;
        m_window->loadExposureLatitude(paths, true);
    }
    bool HasMessage(ProgressRecorder& progress, int step, const QString& text)
    {
        for (const auto& [message, overall] : progress.Messages())
            if (message.iStepId == step && message.strText == text)
                return true;
        return false;
    }
    static void Write(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(WriteFileBytes(path, bytes)); }
    static QByteArray Read(const QString& path) { return ReadFileBytes(path); }
    static QImage PixmapImage(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }

    TempHome m_home;
    EngineScreen m_screen;
    std::unique_ptr<ProjectErrorClicker> m_clicker;
    std::unique_ptr<HDRMainWindow> m_window;
    QString m_work;
    QString m_savedFolder;
    int m_savedAsk = 0;
};
