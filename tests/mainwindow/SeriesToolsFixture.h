#pragma once
// The main road with a loaded image for the exposure-series tools: answers
// for their multi-button questions, flat 16-bit source images, an editor
// script that writes its arguments to a file, and reading written TIFFs.
#include "MainRoadFixture.h"

#include "app/HDROptionsWindow.h"
#include "toolkit/GUI_LineEdit.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileDevice>
#include <QTest>
#include <QThread>

// The answer that clicks the button of that text in a plain box.
inline GUI::SDialogAnswer ClickButton(const QString& text)
{
    GUI::SDialogAnswer answer(true);
    answer.text = text;
    return answer;
}

// A 16-bit RGB TIFF whose every channel holds `value`.
inline bool WriteFlat16(const QString& path, int width, int height, uint16_t value)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    if (!bitmap)
        return false;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < width; ++x)
            line[x] = FIRGB16{value, value, value};
    }
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE) != 0;
    FreeImage_Unload(bitmap);
    return saved;
}

struct SLoadedTiff
{
    FIBITMAP* bitmap = nullptr;
    explicit SLoadedTiff(const QString& path) : bitmap(FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0))
    {
    }
    ~SLoadedTiff()
    {
        if (bitmap)
            FreeImage_Unload(bitmap);
    }
    SLoadedTiff(const SLoadedTiff&) = delete;
    SLoadedTiff& operator=(const SLoadedTiff&) = delete;
};

class SeriesToolsFixture : public MainRoadFixture
{
protected:
    // An executable script that writes its arguments, one per line, to `out`.
    QString EditorScript(const QString& out)
    {
        const QString path = m_home.Path() + "/editor.sh";
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"%1.part\"\nmv \"%1.part\" \"%1\"\n")
                         .arg(out)
                         .toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }
    void UseEditor(const QString& path)
    {
        HDROptionsWindow* options = g_pHDROptionsWindow;
        ASSERT_NE(options, nullptr);
        options->m_pExternalPathLineEdit[options->m_iExternalIndex]->setText(path);
        ASSERT_EQ(options->currentExternalEditorPath(), path);
    }
    // The file's lines once it exists (bounded wait), empty otherwise.
    static QStringList WaitForLines(const QString& path, int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (!QFile::exists(path) && timer.elapsed() < ms)
            QThread::msleep(20);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
};
