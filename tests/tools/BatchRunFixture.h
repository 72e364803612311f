#pragma once
// The batch window on a main window, shown without its modal loop, with a
// series list the test builds itself (real group boxes as the series' boxes)
// and source images written by FreeImage: a run is started with a click on
// "Starten" and waited for until the window has reset.
#include "tests/mainwindow/MainRoadFixture.h"

#include "model/GuiThreadCall.h"
#include "tools/HDRBatchWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// A 16-bit RGB PNG with distinct values in every channel.
inline bool WriteSixteenBitPng(const QString& path, int width, int height)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    if (!bitmap)
        return false;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < width; ++x) {
            line[x].red = WORD(300 * x + 7 * y);
            line[x].green = WORD(20000 + 97 * y + x);
            line[x].blue = WORD(65535 - 211 * x - 3 * y);
        }
    }
    const bool saved = FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), 0) != 0;
    FreeImage_Unload(bitmap);
    return saved;
}

// A bitmap read back by FreeImage, released with the object.
class LoadedBitmap
{
public:
    explicit LoadedBitmap(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
        if (format != FIF_UNKNOWN)
            m_bitmap = FreeImage_Load(format, name.constData(), 0);
    }
    ~LoadedBitmap()
    {
        if (m_bitmap)
            FreeImage_Unload(m_bitmap);
    }
    LoadedBitmap(const LoadedBitmap&) = delete;
    LoadedBitmap& operator=(const LoadedBitmap&) = delete;
    FIBITMAP* get() const { return m_bitmap; }
    int Width() const { return m_bitmap ? int(FreeImage_GetWidth(m_bitmap)) : 0; }
    int Height() const { return m_bitmap ? int(FreeImage_GetHeight(m_bitmap)) : 0; }
    int BitsPerChannel() const
    {
        if (!m_bitmap)
            return 0;
        switch (FreeImage_GetImageType(m_bitmap)) {
        case FIT_BITMAP: return int(FreeImage_GetBPP(m_bitmap)) / 3;
        case FIT_RGB16: return 16;
        case FIT_RGBF: return 32;
        default: return -1;
        }
    }
    // Mean of all samples of the first three channels, scaled to 0..1.
    double Mean() const
    {
        double sum = 0.0;
        const int w = Width();
        const int h = Height();
        const FREE_IMAGE_TYPE type = m_bitmap ? FreeImage_GetImageType(m_bitmap) : FIT_UNKNOWN;
        const int bytes = m_bitmap ? int(FreeImage_GetBPP(m_bitmap)) / 8 : 0;
        for (int y = 0; y < h; ++y) {
            const BYTE* line = FreeImage_GetScanLine(m_bitmap, y);
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    sum += type == FIT_RGB16 ? reinterpret_cast<const WORD*>(line)[x * 3 + c] / 65535.0
                                             : line[x * bytes + c] / 255.0;
        }
        return w * h > 0 ? sum / (3.0 * w * h) : 0.0;
    }

private:
    FIBITMAP* m_bitmap = nullptr;
};

class BatchRunFixture : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        m_target = m_home.Path() + "/target";
        ASSERT_TRUE(QDir().mkpath(m_target));
        // No real dialog ever waits for a user: unasked ones are cancelled.
        m_dialogs = std::make_unique<DialogRecorder>();
        CoutCapture quiet;
        B().show();
    }
    void TearDown() override
    {
        {
            CoutCapture quiet;
            B().close();
        }
        m_boxes.clear();
        m_dialogs.reset();
        MainRoadFixture::TearDown();
    }
    HDRBatchWindow& B() { return *m_window->m_pBatchWindow; }

    // A series of the list as the scan would leave it: checked, titled, its files.
    QGroupBox* AddSeries(const QString& title, const QStringList& files)
    {
        auto box = std::make_unique<QGroupBox>(title, B().m_pSeriesWidget);
        box->setCheckable(true);
        box->setChecked(true);
        box->show();
        SBatchRunSeries series;
        series.box = box.get();
        for (const QString& file : files)
            series.files.append(SExp{file, nullptr, -1.0f});
        B().m_vRunSeries.append(series);
        m_boxes.push_back(std::move(box));
        return m_boxes.back().get();
    }
    // The run's target format and folder as a user chooses them; no preset.
    void Choose(const QString& extension, bool withoutPreset = true)
    {
        GUI::CComboBox* formats = B().m_pFormatCombo;
        const int index = formats->findData(extension);
        ASSERT_GE(index, 0) << extension.toStdString();
        formats->setCurrentIndex(index);
        B().m_pTargetPathEdit->clear();
        QTest::keyClicks(B().m_pTargetPathEdit, m_target);
        if (withoutPreset) {
            B().m_pPPPresetCombo->addItem("-", -1);
            B().m_pPPPresetCombo->setCurrentIndex(B().m_pPPPresetCombo->count() - 1);
        }
    }
    // The state the scan of the source folder and its previews leave: the
    // folder is scanned, nothing loads, the previews are done. (A change of
    // either folder field drops the scanned folder unless the source field
    // names one, so this follows the typing.)
    void Scanned()
    {
        B().m_sScannedSourcePath = m_work;
        B().m_bLoading = false;
        B().m_bPreviewsDone = true;
    }
    // Presses "Starten" and waits until the worker ended and the window reset.
    bool StartAndWait(int seconds = 120)
    {
        Scanned();
        CoutCapture quiet;
        QTest::mouseClick(B().m_pStartButton, Qt::LeftButton);
        return WaitForReset(seconds);
    }
    bool WaitForReset(int seconds = 120)
    {
        QDeadlineTimer deadline(seconds * 1000);
        while ((B().batchRunning() || B().m_pProgressThread || !B().m_vRunSeries.isEmpty()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return !B().batchRunning() && !B().m_pProgressThread;
    }
    QStringList Lines(ProgressRecorder& progress, int step = kBatchRunStep)
    {
        QStringList lines;
        for (const auto& [message, overall] : progress.Messages())
            if (message.iStepId == step)
                lines << message.strText;
        return lines;
    }
    // Records the run's lines, and runs `onGui` on the GUI thread, the worker
    // waiting, when the first series is being prepared: what a user does
    // while the run is busy. Ended by EndWatch.
    void WatchFirstPreparation(std::function<void()> onGui)
    {
        m_onGui = std::move(onGui);
        m_watched = false;
        ProgressSetMessageSink([this](const SMessage& message, float) {
            {
                QMutexLocker lock(&m_linesMutex);
                if (message.iStepId == kBatchRunStep)
                    m_lines << message.strText;
            }
            if (m_watched || !message.strText.startsWith("Bildvorbereitung"))
                return;
            m_watched = true;
            RunOnGuiThreadAndWait(m_onGui);
        });
    }
    QStringList EndWatch()
    {
        ProgressSetMessageSink({});
        QMutexLocker lock(&m_linesMutex);
        return m_lines;
    }
    static int TypeOf(ProgressRecorder& progress, const QString& text)
    {
        for (const auto& [message, overall] : progress.Messages())
            if (message.iStepId == kBatchRunStep && message.strText == text)
                return message.iType;
        return -1;
    }

    QString m_target;
    std::vector<std::unique_ptr<QGroupBox>> m_boxes;
    std::unique_ptr<DialogRecorder> m_dialogs;
    std::function<void()> m_onGui;
    std::atomic<bool> m_watched{false};
    QMutex m_linesMutex;
    QStringList m_lines;
};
