#pragma once
// Previews for the preview tests: a bare preview of a given scroll-area size
// with its tool bar shown beside it, or the main window's preview with the
// zoom keys F5 (in), F6 (out), F7 (fit) and F8 (1:1) configured.
#include "tests/common/FactoryPresetFolder.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_Appearance.h"
#include "toolkit/HDRSlider.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewLabel.h"
#include "views/HDRPreviewScrollArea.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/WidgetInput.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

#include <gtest/gtest.h>

// A pixmap whose pixel (x, y) is (x mod 256, y mod 256, 77).
inline QPixmap PreviewTestRamp(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    return QPixmap::fromImage(image);
}

inline QPixmap PreviewTestFlat(int width, int height, QColor colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

class PreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        // The controls' icons come from the program's icon theme.
        GUI::InitAppearanceResources();
        GUI::SelectIconTheme();
        ASSERT_TRUE(m_home.MakeUserFolder());
        m_savedCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_program.path()));
        ASSERT_TRUE(QDir(m_program.path()).mkpath("settings"));
        // The main window's presets dock needs a factory preset here.
        ASSERT_TRUE(WriteTestFactoryPreset(m_program.path()));
        QFile file(m_program.path() + "/settings/shortcuts.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Other]\nzoomIn=F5\nzoomOut=F6\nzoomFitToScreen=F7\nzoomActualSize=F8\n");
    }
    void TearDown() override
    {
        m_window.reset();
        m_preview.reset();
        m_toolBar.reset();
        QDir::setCurrent(m_savedCurrent);
    }

    // A bare preview whose scroll area is width x height.
    HDRImagePreview* Bare(int width, int height, int screenWidth = 1920)
    {
        m_screen.Set(screenWidth);
        m_toolBar = std::make_unique<QToolBar>();
        m_preview = std::make_unique<HDRImagePreview>(nullptr, m_toolBar.get());
        m_toolBar->show();
        (void)QTest::qWaitForWindowExposed(m_toolBar.get());
        m_preview->resize(width, height);
        m_preview->show();
        (void)QTest::qWaitForWindowExposed(m_preview.get());
        return m_preview.get();
    }

    // The main window's preview, shown and active, so the zoom keys work.
    HDRImagePreview* InWindow(int screenWidth = 1920)
    {
        m_screen.Set(screenWidth);
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        m_window->resize(1200, 900);
        m_window->show();
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        m_window->toolBarImage->show();
        m_window->m_pImagePreview->show();
        return m_window->m_pImagePreview;
    }

    void Key(Qt::Key key) { QTest::keyClick(m_window.get(), key); }

    static void TypeZoom(HDRImagePreview* preview, int z)
    {
        TypeAndCommit(preview->zoomSlider()->spinBox(), QString::number(z));
    }
    static QScrollBar* HBar(HDRImagePreview* p) { return p->scrollArea()->horizontalScrollBar(); }
    static QScrollBar* VBar(HDRImagePreview* p) { return p->scrollArea()->verticalScrollBar(); }

    TempHome m_home;
    QTemporaryDir m_program;
    QString m_savedCurrent;
    EngineScreen m_screen;
    std::unique_ptr<QToolBar> m_toolBar;
    std::unique_ptr<HDRImagePreview> m_preview;
    std::unique_ptr<HDRMainWindow> m_window;
};
