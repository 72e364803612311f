#pragma once
// The batch window of a real main window, shown on a temporary home: image
// folders written through FreeImage, a source folder pasted into its field
// with real key events, and waits for the real load and preview threads.
#include "tests/mainwindow/MainRoadFixture.h"

#include "tools/HDRBatchExposureWidget.h"
#include "tools/HDRBatchWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"

#include "engine/core/MP_State.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

// A uniform picture of one grey value in the format of the path's suffix.
inline bool WriteBatchGreyImage(const QString& path, int width, int height, int grey)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (!bitmap)
        return false;
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            // A little texture keeps the encoders honest without moving the mean.
            const int value = std::clamp(grey + ((x + y) % 2 == 0 ? 1 : -1) * (grey > 0 && grey < 255 ? 2 : 0), 0, 255);
            line[3 * x + FI_RGBA_RED] = line[3 * x + FI_RGBA_GREEN] = line[3 * x + FI_RGBA_BLUE] = BYTE(value);
        }
    }
    const QByteArray name = QFile::encodeName(path);
    FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(name.constData());
    const bool saved = format != FIF_UNKNOWN && FreeImage_Save(format, bitmap, name.constData(), 0) != 0;
    FreeImage_Unload(bitmap);
    return saved;
}

class BatchWindowFixture : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_source = m_home.Path() + "/source";
        ASSERT_TRUE(QDir().mkpath(m_source));
        B().SetBrowserMode(0);
        B().SetFusionMode(0);
        B().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&B()));
    }
    void TearDown() override
    {
        if (m_window && B().isVisible())
            B().reject();
        MainRoadFixture::TearDown();
    }

    HDRBatchWindow& B() { return *m_window->m_pBatchWindow; }

    QString Image(const QString& name, int width = 200, int height = 150, int grey = 128)
    {
        const QString path = m_source + "/" + name;
        EXPECT_TRUE(WriteBatchGreyImage(path, width, height, grey)) << path.toStdString();
        return path;
    }
    // Numbered camera files IMG_0001.JPG ... of one size.
    void Images(int count, int width = 200, int height = 150, int first = 1)
    {
        for (int i = first; i < first + count; ++i)
            Image(QString("IMG_%1.JPG").arg(i, 4, 10, QChar('0')), width, height);
    }

    // Pasted into the source field, as a user puts a path in (typing it key
    // by key passes through prefixes that name no folder).
    void PasteSource(const QString& text)
    {
        GUI::CLineEdit* edit = B().m_pSourcePathEdit;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    void SelectMatchMode(int mode)
    {
        GUI::CComboBox* combo = B().m_pMatchModeCombo;
        combo->setCurrentIndex(combo->findData(mode));
    }

    static bool WaitFor(const std::function<bool()>& done, int milliseconds = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > milliseconds)
                return false;
            QTest::qWait(5);
        }
        return true;
    }
    // The loading and the previews are over.
    bool WaitUntilReady()
    {
        return WaitFor([this] { return !B().m_bLoading && B().m_bPreviewsDone; });
    }
    // Scans the folder in the match mode and waits until it is ready.
    void Scan(int mode, const QString& folder = QString())
    {
        SelectMatchMode(mode);
        PasteSource(folder.isEmpty() ? m_source : folder);
        ASSERT_TRUE(WaitUntilReady()) << B().m_pStatusLabel->text().toStdString();
    }

    // The series still in the list, oldest first.
    std::vector<HDRBatchExposureWidget*> Series()
    {
        std::vector<HDRBatchExposureWidget*> list;
        for (HDRBatchExposureWidget* widget : B().m_vSeriesWidgets)
            if (widget && !widget->takenOut())
                list.push_back(widget);
        return list;
    }
    std::vector<int> SeriesSizes()
    {
        std::vector<int> sizes;
        for (HDRBatchExposureWidget* widget : Series())
            sizes.push_back(widget->imageCount());
        std::sort(sizes.rbegin(), sizes.rend());
        return sizes;
    }
    QStringList SeriesTitles()
    {
        QStringList titles;
        for (HDRBatchExposureWidget* widget : Series())
            titles << widget->title();
        return titles;
    }

    QString m_source;
};
