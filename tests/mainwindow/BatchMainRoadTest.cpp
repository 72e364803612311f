// The batch run from the main window's menu "Datei": the window opens, a
// folder's series are written with a factory preset into the target folder,
// and the progress shows every series and every file left out.
#include "FileMenuClick.h"
#include "MainRoadFixture.h"
#include "TextureFixture.h"

#include "presets/FactoryPresets.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "engine/pixels/MP_Textures.h"

#include "tests/common/ModalRun.h"

#include "app/HDRStatistic.h"

#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "tools/HDRBatchWindow.h"

#include <QDeadlineTimer>
#include <QGroupBox>
#include <QPushButton>

#include <memory>
#include <vector>

namespace {
// Carries the main-window fixture under the name the batch tests use.
class BatchMainRoad : public MainRoadFixture
{
};

// Loads any file type FreeImage recognises and converts it to 24 bits. Writes its size to width
// and height and returns the mean of all channel bytes. For example, a 200x150 image has its byte
// sum divided by 90000. Returns -1 when loading fails; in that case the size outputs are left
// untouched.
double MeanOfFile(const QString& path, int* width, int* height)
{
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP* loaded = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
    if (!loaded)
        return -1.0;
    // After the conversion every pixel is three bytes, whatever the source format was. The loaded
    // original is freed at once.
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(loaded);
    FreeImage_Unload(loaded);
    *width = int(FreeImage_GetWidth(rgb));
    *height = int(FreeImage_GetHeight(rgb));
    double sum = 0.0;
    for (int y = 0; y < *height; ++y) {
        const BYTE* line = FreeImage_GetScanLine(rgb, y);
        // Reads only width*3 bytes of each scanline, so any padding at the end of a row is left
        // out of the sum.
        for (int x = 0; x < *width * 3; ++x)
            sum += line[x];
    }
    FreeImage_Unload(rgb);
    return sum / (3.0 * *width * *height);
}
} // namespace

TEST_F(BatchMainRoad, MenuEntriesOpenTheWindowInTheirMode)
{
    // Each case pairs a pointer to one of the window's action members with the menu text and the
    // fusion mode the batch window must open in.
    struct Case
    {
        QAction* HDRMainWindow::*action;
        const char* text;
        int fusion;
    };
    for (const Case& c : {Case{&HDRMainWindow::batchProcessingAct, "Stapelverarbeitung...", 0},
                          Case{&HDRMainWindow::batchProcessingHDR32Act, "HDR 32-Bit Stapelverarbeitung...", 1}}) {
        SCOPED_TRACE(c.text);
        // Dereferences the pointer-to-member to get this window's action.
        QAction* entry = (*m_window).*c.action;
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->text(), c.text);
        EXPECT_TRUE(entry->isEnabled());
        EXPECT_FALSE(entry->icon().isNull());
        EXPECT_TRUE(m_window->menuFile()->actions().contains(entry));
        int fusion = -1;
        int browser = -1;
        HDRBatchWindow* batch = m_window->m_pBatchWindow;
        // The first lambda picks the entry from the "Datei" menu, which opens the batch window
        // modally. The second lambda reads the window's modes while it is open.
        EXPECT_TRUE(RunWhileModal(batch, [&] { ChooseFromFileMenu(*m_window, entry); },
                                  [&] {
                                      fusion = batch->fusionMode();
                                      browser = batch->browserMode();
                                  }));
        // "Stapelverarbeitung..." opens fusion mode 0 and the HDR 32-bit entry opens mode 1. Both
        // open browser mode 0.
        EXPECT_EQ(fusion, c.fusion);
        EXPECT_EQ(browser, 0);
    }
    EXPECT_EQ(m_window->batchProcessingAct->shortcut(), QKeySequence("Ctrl+B"));
    EXPECT_EQ(m_window->batchProcessingHDR32Act->shortcut(), QKeySequence("Ctrl+Shift+B"));
}

TEST_F(BatchMainRoad, ARunFromTheMenuWritesEverySeriesWithThePreset)
{
    QStringList photos;
    for (const char* name : {"Hafen.jpg", "Markt.tif", "Turm.jpg"})
        photos << Photo(name, 200, 150);
    // A .jpg file whose content is not a readable image; the progress must report it as skipped.
    Write(m_work + "/kaputt.jpg", QByteArray("\xFF\xD8\xFF garbage", 12));
    const QString target = m_home.Path() + "/ziel";
    ASSERT_TRUE(QDir().mkpath(target));

    HDRBatchWindow* batch = m_window->m_pBatchWindow;
    // The vector owns the series group boxes, so they live through the whole run and are deleted
    // when the test ends.
    std::vector<std::unique_ptr<QGroupBox>> boxes;
    // Both recorders exist before the run, so they catch every progress message and usage event it
    // sends.
    ProgressRecorder progress;
    UsageEventRecorder usage;
    bool reset = false;
    EXPECT_TRUE(RunWhileModal(batch, [&] { ChooseFromFileMenu(*m_window, m_window->batchProcessingAct); },
                              [&] {
                                  // The series the folder's scan lists, one image each, and its left-out file.
                                  for (const QString& photo : photos) {
                                      auto box = std::make_unique<QGroupBox>(QFileInfo(photo).completeBaseName(),
                                                                             batch->m_pSeriesWidget);
                                      box->setCheckable(true);
                                      box->setChecked(true);
                                      box->show();
                                      // Each series holds one exposure: the photo's path, a null
                                      // pointer and -1.0f.
                                      batch->m_vRunSeries.append(SBatchRunSeries{box.get(), {SExp{photo, nullptr, -1.0f}}});
                                      boxes.push_back(std::move(box));
                                  }
                                  // Finds the format by its visible text; the ASSERT stops the run
                                  // if findText returns -1.
                                  const int png = batch->m_pFormatCombo->findText("PNG 16-Bit (*.png)");
                                  ASSERT_GE(png, 0);
                                  batch->m_pFormatCombo->setCurrentIndex(png);
                                  batch->m_pPPPresetCombo->setCurrentIndex(0);
                                  QTest::keyClicks(batch->m_pTargetPathEdit, target);
                                  // Typing the target without a scanned source empties what a
                                  // scan recorded, so the left-out file is set after it.
                                  batch->m_vSkippedFiles.append(
                                      SBatchSkippedFile{m_work + "/kaputt.jpg", EBatchSkipReason::Unreadable});
                                  // These two fields are what a scan of m_work leaves behind, so
                                  // the start button runs without a new scan.
                                  batch->m_sScannedSourcePath = m_work;
                                  batch->m_bPreviewsDone = true;
                                  QTest::mouseClick(batch->m_pStartButton, Qt::LeftButton);
                                  // Pumps events in 20 ms slices until neither the run nor the
                                  // progress thread is left, for at most 120 seconds.
                                  QDeadlineTimer deadline(120000);
                                  while ((batch->batchRunning() || batch->m_pProgressThread) && !deadline.hasExpired())
                                      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                                  // Checked inside the modal callback: after the run the window
                                  // has no series left and an empty source path.
                                  reset = !batch->batchRunning() && batch->m_vRunSeries.isEmpty() &&
                                          batch->m_pSourcePathEdit->text().isEmpty();
                              }));
    EXPECT_TRUE(reset);
    for (const QString& photo : photos) {
        // Each output is <basename>.png in the target folder, at the photo's 200x150 size. Its
        // mean must differ from the source's mean by more than 1.
        const QString out = target + "/" + QFileInfo(photo).completeBaseName() + ".png";
        int w = 0, h = 0, sw = 0, sh = 0;
        const double mean = MeanOfFile(out, &w, &h);
        ASSERT_GE(mean, 0.0) << out.toStdString();
        EXPECT_EQ(w, 200);
        EXPECT_EQ(h, 150);
        EXPECT_GT(std::fabs(mean - MeanOfFile(photo, &sw, &sh)), 1.0) << "the preset changed it";
    }
    QStringList lines;
    for (const auto& [message, overall] : progress.Messages())
        if (message.iStepId == kBatchRunStep)
            lines << message.strText;
    // Each step "n/3 abgeschlossen" must appear exactly once, as the start of a line.
    for (const char* done : {"1/3 abgeschlossen", "2/3 abgeschlossen", "3/3 abgeschlossen"})
        EXPECT_EQ(lines.filter(QRegularExpression(QString("^") + done)).size(), 1) << done;
    EXPECT_TRUE(lines.contains("Datei ist kein Bild: " + m_work + "/kaputt.jpg"));
    EXPECT_TRUE(lines.contains("1 Datei(en) übersprungen"));
    // Opening from the menu counts once in both the usage events and the statistic.
    EXPECT_EQ(usage.events.count("0203_BatchProcessing"), 1);
    EXPECT_EQ(m_window->m_pHDRStatistic->Value("m_iBatchProcessingOpened"), 1);
}

// A preset whose kernel reads a texture: the run loads it on the GUI thread
// before the worker starts, so the batch result has it.
class BatchTextures : public TextureFixture
{
};

TEST_F(BatchTextures, TheChosenPresetsTexturesAreLoadedBeforeTheWorkerRuns)
{
    const QString photo = Photo("Hafen.jpg", 200, 150);
    const QString target = m_home.Path() + "/ziel";
    ASSERT_TRUE(QDir().mkpath(target));
    // Writes a 1000x1000 16-bit texture that the LightBorder kernel can read.
    ASSERT_TRUE(WriteImage(ProgramTextures() + "li_border01.tif", 1000, 1000,
                           [](int x, int y) {
                               // This makes a checkerboard of 50-pixel squares. At (0,0), v is 0
                               // and blue is 65535. At (60,10), (1+0)%2 is 1, so v is 60000 and
                               // blue is 5535.
                               const uint16_t v = uint16_t(((x / 50 + y / 50) % 2) * 60000);
                               return std::array<uint16_t, 3>{v, v, uint16_t(65535 - v)};
                           },
                           false));
    HDRBatchWindow& batch = *m_window->m_pBatchWindow;
    {
        // Shows the window with its printed output caught, so nothing reaches the test log.
        CoutCapture quiet;
        batch.show();
    }
    // The combo's item data is the index of a group box in the presets dock. That box's stack is
    // then rebuilt.
    const int box = batch.m_pPPPresetCombo->itemData(0).toInt();
    CPostProcessing* stack = m_window->m_pPresetsDockWidget->m_PresetGroupBoxes[size_t(box)]->m_pPostProcessing;
    QString error;
    const SFactoryPreset preset{"texture_test.ini", 1, "Textur", "natural", "", {{"MP_calcPixelLightBorder", {{0, 0.0f}}}}};
    // Replaces the first preset's stack with a one-operator preset that runs
    // MP_calcPixelLightBorder.
    ASSERT_TRUE(BuildFactoryPreset(preset, *stack, &error)) << error.toStdString();
    // Clears both the window's record of tried slots and the engine's slots, so the slot checked
    // below starts empty and only the run can fill it.
    m_window->m_TriedTextureSlots.clear();
    MP_UI_ClearTextureSlots();
    ASSERT_EQ(MP_TextureSlotTable[630].pixels, nullptr);

    QGroupBox series("Hafen", batch.m_pSeriesWidget);
    series.setCheckable(true);
    series.setChecked(true);
    series.show();
    batch.m_vRunSeries.append(SBatchRunSeries{&series, {SExp{photo, nullptr, -1.0f}}});
    // Chooses the format by its item data ".png" rather than by its text.
    batch.m_pFormatCombo->setCurrentIndex(batch.m_pFormatCombo->findData(".png"));
    batch.m_pPPPresetCombo->setCurrentIndex(0);
    QTest::keyClicks(batch.m_pTargetPathEdit, target);
    batch.m_sScannedSourcePath = m_work;
    batch.m_bPreviewsDone = true;
    {
        CoutCapture quiet;
        QTest::mouseClick(batch.m_pStartButton, Qt::LeftButton);
        QDeadlineTimer deadline(120000);
        while ((batch.batchRunning() || batch.m_pProgressThread) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The window is closed inside the same quiet scope as the run.
        batch.close();
    }
    // The slot was empty before the start, so a non-null pointer here means the run loaded it.
    EXPECT_NE(MP_TextureSlotTable[630].pixels, nullptr) << "loaded for the run";
    int w = 0, h = 0;
    EXPECT_GE(MeanOfFile(target + "/Hafen.png", &w, &h), 0.0);
    EXPECT_EQ(w, 200);
}
