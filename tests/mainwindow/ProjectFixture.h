#pragma once
// The fixture of the project tests: a main window on a temporary home, a work
// folder, a one-photograph series, small file helpers, the save-as answer and
// the safety questions; and a clicker that continues every progress window
// waiting after an error.
#include "mainwindow/HDRMainWindow.h"

#include "app/HDROptionsWindow.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/HDRProgressWindow.h"

#include "tests/common/ContinueClicker.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>

// Clicks continue on every progress window that waits after an error.
using ProjectErrorClicker = ContinueClicker;

class ProjectFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        m_work = m_home.Path() + "/work";
        ASSERT_TRUE(QDir().mkpath(m_work));
        MP_UI_SetUndoSave(0);
    }
    void TearDown() override
    {
        delete m_window->m_pExposureSeries;
        m_window->m_pExposureSeries = nullptr;
        m_window.reset();
        MP_UI_SetUndoSave(0);
    }
    // A series with one photograph, as loading an image leaves it.
    void LoadImage()
    {
        QImage image(64, 48, QImage::Format_RGB888);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 4, y * 5, 90));
        LoadImage(image);
    }
    // The same with the given photograph.
    void LoadImage(const QImage& image)
    {
        const QString file = m_home.Path() + "/Strand.png";
        ASSERT_TRUE(image.save(file));
        auto* series = new CExposureSeries;
        VecSExp files{SExp{file, nullptr, -1.0f}};
        series->LoadImageFiles(files);
        ASSERT_EQ(series->m_vExposures.size(), 1u);
        m_window->m_pExposureSeries = series;
        m_window->saveProjectAct->setEnabled(true);
        m_window->saveProjectAsAct->setEnabled(true);
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void MakeUndoFolders(const QString& parent, int count, const QByteArray& tag)
    {
        for (int i = 0; i < count; ++i)
            Write(parent + QStringLiteral("/temp%1/undo.dat").arg(i), tag + QByteArray::number(i));
    }
    bool SaveAs(DialogRecorder& dialogs, const QString& answer)
    {
        dialogs.QueuePath(answer);
        m_window->saveProjectAs();
        return !m_window->saveProjectAct->isEnabled();
    }
    void SetSafetyQuestions(bool on) { g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(on); }
    // Every entry below the folder (relative path) with a hash of its bytes.
    static std::map<QString, QByteArray> Snapshot(const QString& folder)
    {
        std::map<QString, QByteArray> files;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QByteArray hash = "<dir>";
            if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
                hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
            files[QDir(folder).relativeFilePath(path)] = hash;
        }
        return files;
    }

    TempHome m_home;
    EngineScreen m_screen;
    std::unique_ptr<HDRMainWindow> m_window;
    QString m_work;
};
