// The batch run: every checked series written in every target format, the
// 32-bit fusion, the numbered names, the progress lines with the remaining
// time, the failure report, the stop request and the close paths.
#include "BatchRunFixture.h"

#include "tests/common/PPDefaultEntry.h"
#include "tests/common/UnwritableFolder.h"

#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"

#include "model/ReusedBuffers.h"

#include "toolkit/HDRProgressThread.h"
#include "toolkit/HDRProgressWindow.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <cmath>

// Each case expects the remaining time as spentMs / done × (active − done), in whole seconds,
// rounded down. For {3, 10, 90000} that is 30000 ms × 7 = 210 s, "3 Minuten 30 Sekunden"; for {1,
// 3, 125000} it is 125000 × 2 = 250 s, "4 Minuten 10 Sekunden". 2500 ms gives "2 Sekunden". The
// estimate is left off when under a second remains, when nothing remains, or when nothing is done
// yet.
TEST(BatchRunText, DoneLineWithTheRemainingTime)
{
    // One call of doneLine: series done, series active, milliseconds spent so far, and the exact
    // expected text.
    struct Case
    {
        int done;
        int active;
        double spentMs;
        const char* expected;
    };
    // The 60000 ms case keeps a trailing space after "Minute", because no seconds part follows.
    const Case cases[] = {
        {3, 10, 90000.0, "3/10 abgeschlossen - geschätze Restzeit: 3 Minuten 30 Sekunden"},
        {1, 2, 60000.0, "1/2 abgeschlossen - geschätze Restzeit: 1 Minute "},
        {1, 2, 1000.0, "1/2 abgeschlossen - geschätze Restzeit: 1 Sekunde"},
        {1, 2, 2500.0, "1/2 abgeschlossen - geschätze Restzeit: 2 Sekunden"},
        {2, 3, 1998.0, "2/3 abgeschlossen"},                 // 999 ms remain
        {3, 3, 5000.0, "3/3 abgeschlossen"},                 // nothing remains
        {0, 4, 0.0, "0/4 abgeschlossen"},
        {1, 3, 125000.0, "1/3 abgeschlossen - geschätze Restzeit: 4 Minuten 10 Sekunden"},
    };
    // The streamed numbers name the failing case, since all cases run in one test.
    for (const Case& c : cases)
        EXPECT_EQ(HDRBatchProcessThread::doneLine(c.done, c.active, c.spentMs).toStdString(), c.expected)
            << c.done << "/" << c.active << " after " << c.spentMs;
}

// Gives the run tests their own suite name over the fixture.
class BatchRun : public BatchRunFixture
{
};

// Three sources of the same size, two 8-bit and one 16-bit, are written once in each target
// format. Every result must keep 200×150 and the format's channel depth.
TEST_F(BatchRun, StandardRunWritesEveryFormatAtTheSourcesSize)
{
    const QString jpeg = Photo("a.jpg", 200, 150);
    const QString tiff = Photo("b.tif", 200, 150);
    // The PNG is written by WriteSixteenBitPng, not Photo, so one of the three sources is 16-bit.
    const QString png = m_work + "/c.png";
    ASSERT_TRUE(WriteSixteenBitPng(png, 200, 150));
    struct Case
    {
        const char* extension;
        int bits;
        const char* written; // the file's own suffix
    };
    // ".tif" and ".tiff" are separate combo entries, 8-bit and 16-bit; each is written under its
    // own suffix.
    for (const Case& c : {Case{".tif", 8, ".tif"}, Case{".jpg", 8, ".jpg"}, Case{".tiff", 16, ".tiff"},
                          Case{".png", 16, ".png"}, Case{".jp2", 16, ".jp2"}}) {
        SCOPED_TRACE(c.extension);
        // The target is emptied for each case, so the file count of 3 holds and no name needs a
        // number.
        QDir(m_target).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_target));
        // The series are added again each round, because a finished run empties m_vRunSeries.
        AddSeries("Eins", {jpeg});
        AddSeries("Zwei", {tiff});
        AddSeries("Drei", {png});
        Choose(c.extension);
        // The recorder is created before the click, so it catches every line of the run.
        ProgressRecorder progress;
        ASSERT_TRUE(StartAndWait());
        for (const char* title : {"Eins", "Zwei", "Drei"}) {
            const LoadedBitmap out(m_target + "/" + title + c.written);
            ASSERT_TRUE(out.get()) << title;
            EXPECT_EQ(out.Width(), 200);
            EXPECT_EQ(out.Height(), 150);
            // For an 8-bit result LoadedBitmap reports FIT_BITMAP at 24 bpp, 24 / 3 = 8.
            EXPECT_EQ(out.BitsPerChannel(), c.bits);
        }
        EXPECT_EQ(QDir(m_target).entryList(QDir::Files).size(), 3);
        const QStringList lines = Lines(progress);
        for (const char* title : {"Eins", "Zwei", "Drei"}) {
            EXPECT_TRUE(lines.contains(QString("Bildvorbereitung: ") + title));
            EXPECT_TRUE(lines.contains(QString("Post Processing: ") + title));
            EXPECT_TRUE(lines.contains(QString("Speichere ") + title + c.written));
        }
        // The pattern is anchored at the start only, because a done line may carry the remaining
        // time after the count.
        for (const char* done : {"1/3 abgeschlossen", "2/3 abgeschlossen", "3/3 abgeschlossen"})
            EXPECT_EQ(lines.filter(QRegularExpression(QString("^") + done)).size(), 1) << done;
        // Newest first: the last series of the list is written first.
        EXPECT_LT(lines.indexOf("Speichere Drei" + QString(c.written)), lines.indexOf("Speichere Eins" + QString(c.written)));
        // Not one save in this case may report a file error.
        EXPECT_FALSE(lines.join("\n").contains("Dateifehler"));
        // The window is reset.
        EXPECT_TRUE(B().m_pSourcePathEdit->text().isEmpty());
        EXPECT_TRUE(B().m_vRunSeries.isEmpty());
        // After the reset, preview mode is on again.
        EXPECT_TRUE(CProgramState::Instance()->m_bPreviewMode);
    }
}

// With no preset chosen, a 16-bit PNG written as PNG or TIFF must keep every sample unchanged.
TEST_F(BatchRun, SixteenBitSourceComesBackPixelIdenticalWithoutPreset)
{
    const QString png = m_work + "/c.png";
    ASSERT_TRUE(WriteSixteenBitPng(png, 200, 150));
    for (const char* extension : {".png", ".tiff"}) {
        SCOPED_TRACE(extension);
        QDir(m_target).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_target));
        AddSeries("Bild", {png});
        Choose(extension);
        ASSERT_TRUE(StartAndWait());
        // The source is read back after the run; this also shows the run did not alter it.
        const LoadedBitmap source(png);
        const LoadedBitmap out(m_target + "/Bild" + extension);
        ASSERT_TRUE(out.get());
        // The image type is asserted first, because the loop below reads the scan lines as
        // FIRGB16.
        ASSERT_EQ(FreeImage_GetImageType(out.get()), FIT_RGB16);
        int differing = 0;
        for (int y = 0; y < 150; ++y) {
            const auto* a = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(source.get(), y));
            const auto* b = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(out.get(), y));
            for (int x = 0; x < 200; ++x)
                differing += a[x].red != b[x].red || a[x].green != b[x].green || a[x].blue != b[x].blue;
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(BatchRun, SeriesOfDifferentSizesInOneRunEachComeOutWhole)
{
    // One run hands its full-size buffers from one series to the next: a
    // larger one serves the smaller series, the same size the third. Every
    // result holds its own source's pixels in full, 16-bit exact and 8-bit
    // as the high bytes.
    struct Source
    {
        const char* title;
        int width;
        int height;
    };
    // The middle size, 720×560, is smaller than 800×600 in both dimensions, so a larger buffer is
    // handed to it.
    const Source sources[] = {{"Gross", 800, 600}, {"Kleiner", 720, 560}, {"Wieder", 800, 600}};
    QStringList files;
    for (const Source& s : sources) {
        files << m_work + "/" + s.title + ".png";
        ASSERT_TRUE(WriteSixteenBitPng(files.back(), s.width, s.height));
    }
    for (const char* extension : {".png", ".tif"}) {
        SCOPED_TRACE(extension);
        QDir(m_target).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_target));
        // Listed oldest first: the run starts with the last one.
        for (int i = 2; i >= 0; --i)
            AddSeries(sources[i].title, {files[i]});
        Choose(extension);
        ASSERT_TRUE(StartAndWait());
        // Once the run has ended, no reused buffer may still be held.
        EXPECT_EQ(ReusedBuffers::KeptCount(), 0u) << "the run's buffers outlive it";
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(sources[i].title);
            const LoadedBitmap source(files[i]);
            const LoadedBitmap out(m_target + "/" + sources[i].title + extension);
            ASSERT_TRUE(out.get());
            ASSERT_EQ(out.Width(), sources[i].width);
            ASSERT_EQ(out.Height(), sources[i].height);
            // PNG keeps 16 bits, ".tif" is the 8-bit entry.
            const bool sixteen = QString(extension) == ".png";
            ASSERT_EQ(out.BitsPerChannel(), sixteen ? 16 : 8);
            int differing = 0;
            for (int y = 0; y < sources[i].height; ++y) {
                const auto* a = reinterpret_cast<const WORD*>(FreeImage_GetScanLine(source.get(), y));
                const BYTE* b = FreeImage_GetScanLine(out.get(), y);
                for (int x = 0; x < sources[i].width; ++x)
                    for (int c = 0; c < 3; ++c) {
                        // 8-bit results are compared with the high byte of each source sample. For
                        // example, green at (0,0) is 20000, and 20000 >> 8 = 78.
                        const int expected = sixteen ? a[3 * x + c] : a[3 * x + c] >> 8;
                        // 8-bit FreeImage pixels are indexed through the FI_RGBA_* offsets,
                        // because their byte order need not be R, G, B; 16-bit pixels are always
                        // R, G, B.
                        const int byte = c == 0 ? FI_RGBA_RED : c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE;
                        // A 16-bit line is read as WORD samples at 3x + c, the same layout
                        // WriteSixteenBitPng used.
                        const int got = sixteen ? reinterpret_cast<const WORD*>(b)[3 * x + c] : b[3 * x + byte];
                        differing += expected != got;
                    }
            }
            EXPECT_EQ(differing, 0);
        }
    }
}

TEST_F(BatchRun, FactoryPresetChangesEveryResult)
{
    const QString jpeg = Photo("a.jpg", 200, 150);
    AddSeries("Bild", {jpeg});
    // Passing false keeps the "-" entry out, so index 0 stays a real preset.
    Choose(".png", false);
    ASSERT_GT(B().m_pPPPresetCombo->count(), 0);
    B().m_pPPPresetCombo->setCurrentIndex(0);
    ASSERT_TRUE(StartAndWait());
    const LoadedBitmap source(jpeg);
    const LoadedBitmap out(m_target + "/Bild.png");
    ASSERT_TRUE(out.get());
    EXPECT_GT(std::fabs(out.Mean() - source.Mean()), 0.005);
}

TEST_F(BatchRun, APresetWithTimeOfDayDarkensEveryResult)
{
    HDRPostProcessingDockWidget& dock = *m_window->m_pPostProcessingDockWidget;
    int daytime = -1;
    // The loop stops at the first operator whose kernel matches.
    for (int i = 0; i < dock.operatorCount() && daytime < 0; ++i)
        if (dock.operatorDescriptor(i).Kernel == "MP_calcPixelDaytime")
            daytime = i;
    ASSERT_GE(daytime, 0);
    // The operator starts from its default parameters; only the time of day is changed below.
    SPPOperator entry = PPDefaultEntry(dock, daytime);
    entry.Params[0].pfValues[0] = 0.1f; // "Uhrzeit" near midnight
    const QString jpeg = Photo("a.jpg", 200, 150);
    const QString tiff = Photo("b.tif", 200, 150);
    AddSeries("Eins", {jpeg});
    AddSeries("Zwei", {tiff});
    Choose(".tif", false);
    B().m_pPPPresetCombo->setCurrentIndex(0);
    // The combo's data for a preset is an index into m_PresetGroupBoxes.
    const int box = B().m_pPPPresetCombo->currentData().toInt();
    CPostProcessing* stack = m_window->m_pPresetsDockWidget->m_PresetGroupBoxes[size_t(box)]->m_pPostProcessing;
    // The chosen preset's stack is replaced by the one time-of-day operator.
    stack->operators() = {entry};
    ASSERT_TRUE(StartAndWait());
    for (const QString& name : {QString("Eins"), QString("Zwei")}) {
        const LoadedBitmap out(m_target + "/" + name + ".tif");
        const LoadedBitmap source(name == "Eins" ? jpeg : tiff);
        ASSERT_TRUE(out.get()) << name.toStdString();
        // Every result must be darker than its source by more than 0.02 in mean.
        EXPECT_LT(out.Mean(), source.Mean() - 0.02) << name.toStdString();
    }
}

// Two series with the same title, and an existing Bild.tif in the target.
TEST_F(BatchRun, NumberedNamesNeverOverwriteAnExistingFile)
{
    const QString first = Photo("a.jpg", 200, 150);
    const QString second = Photo("b.jpg", 200, 150);
    // A text file with the target's name, not an image.
    Write(m_target + "/Bild.tif", "old");
    AddSeries("Bild", {first});
    AddSeries("Bild", {second});
    Choose(".tif");
    ASSERT_TRUE(StartAndWait());
    // The existing file keeps its bytes: the run writes beside it, not over it.
    EXPECT_EQ(Read(m_target + "/Bild.tif"), QByteArray("old"));
    // Because Bild.tif is taken, numbering starts at _0, and the second series gets _1.
    EXPECT_TRUE(LoadedBitmap(m_target + "/Bild_0.tif").get());
    EXPECT_TRUE(LoadedBitmap(m_target + "/Bild_1.tif").get());
    EXPECT_EQ(QDir(m_target).entryList(QDir::Files).size(), 3);

    // With Bild.tif, Bild_0.tif and Bild_1.tif present, the first free name is Bild_2.tif; a name
    // not yet taken stays plain.
    EXPECT_EQ(HDRBatchProcessThread::freeOutputName(m_target, "Bild", ".tif"), "Bild_2.tif");
    EXPECT_EQ(HDRBatchProcessThread::freeOutputName(m_target, "Neu", ".tif"), "Neu.tif");
}

// Fusion mode 1 makes the run write 32-bit float results in the float formats.
TEST_F(BatchRun, FusionRunWritesFiniteFloatImagesInEveryFormat)
{
    const QString jpeg = Photo("a.jpg", 200, 150);
    B().SetFusionMode(1);
    // The format combo is filled again, so it offers the float formats of the new mode.
    B().FillFormatCombo();
    struct Case
    {
        const char* extension;
        const char* written;
    };
    // ".tif32" is a combo entry of its own, but the file is written with a plain ".tif" suffix.
    for (const Case& c : {Case{".hdr", "Bild.hdr"}, Case{".exr", "Bild.exr"}, Case{".tif32", "Bild.tif"},
                          Case{".pfm", "Bild.pfm"}}) {
        SCOPED_TRACE(c.extension);
        // FreeImage cannot read this text file, so a loadable result below proves it was replaced,
        // not numbered beside it.
        Write(m_target + "/" + c.written, "old");
        AddSeries("Bild", {jpeg});
        Choose(c.extension, false);
        ProgressRecorder progress;
        ASSERT_TRUE(StartAndWait());
        const LoadedBitmap out(m_target + "/" + c.written);
        ASSERT_TRUE(out.get()) << "the old file is overwritten by a readable one";
        // FIT_RGBF: three float channels, the 32 the LoadedBitmap maps it to.
        EXPECT_EQ(FreeImage_GetImageType(out.get()), FIT_RGBF);
        EXPECT_EQ(out.Width(), 200);
        EXPECT_EQ(out.Height(), 150);
        int nonFinite = 0;
        for (int y = 0; y < 150; ++y) {
            const auto* line = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(out.get(), y));
            for (int x = 0; x < 200; ++x)
                nonFinite += !std::isfinite(line[x].red) || !std::isfinite(line[x].green) || !std::isfinite(line[x].blue);
        }
        EXPECT_EQ(nonFinite, 0);
        // The save line names the combo's extension, here ".tif32", not the written suffix.
        EXPECT_TRUE(Lines(progress).contains(QString("Speichere Bild") + c.extension));
        EXPECT_FALSE(Lines(progress).join("\n").contains("Zu wenig Arbeitsspeicher"));
    }
    // The normal mode and its formats are restored after the loop.
    B().SetFusionMode(0);
    B().FillFormatCombo();
}

// An unchecked series writes nothing but is still hidden; the done count covers only checked
// series.
TEST_F(BatchRun, UncheckedSeriesIsSkippedButHiddenAndTheFractionAdvances)
{
    const QString a = Photo("a.jpg", 200, 150);
    const QString b = Photo("b.jpg", 200, 150);
    QGroupBox* first = AddSeries("Eins", {a});
    QGroupBox* second = AddSeries("Zwei", {b});
    // "Zwei" is the newest, so the run meets it first.
    second->setChecked(false);
    Choose(".jpg");
    ProgressRecorder progress;
    ASSERT_TRUE(StartAndWait());
    EXPECT_TRUE(QFile::exists(m_target + "/Eins.jpg"));
    EXPECT_FALSE(QFile::exists(m_target + "/Zwei.jpg"));
    EXPECT_TRUE(first->isHidden());
    EXPECT_TRUE(second->isHidden());
    // One checked series, so the count is 1/1, not 1/2.
    EXPECT_TRUE(Lines(progress).contains("1/1 abgeschlossen"));
    // Step fractions 0.5 (the unchecked newest) then 1.
    std::vector<float> overall;
    // Only lines with a fraction of zero or more are kept here.
    for (const auto& [message, fraction] : progress.Messages())
        if (message.iStepId == kBatchRunStep && message.fProgress >= 0.0f)
            overall.push_back(message.fProgress);
    ASSERT_GE(overall.size(), 2u);
    EXPECT_FLOAT_EQ(overall.front(), 0.5f);
    EXPECT_FLOAT_EQ(overall.back(), 1.0f);
}

// A series whose file vanished fails by name while the next series is still written; files the
// scan left out are reported as warnings.
TEST_F(BatchRun, FailuresAreReportedByNameAndTheRunGoesOn)
{
    const QString gone = Photo("gone.jpg", 200, 150);
    const QString kept = Photo("kept.jpg", 200, 150);
    AddSeries("Kept", {kept});
    AddSeries("Gone", {gone});
    // The file is removed after listing, so the series names a file that no longer exists.
    ASSERT_TRUE(QFile::remove(gone));
    // Typing the target while no source folder is scanned empties what a
    // scan recorded; the scan's left-out files are set after it.
    Choose(".png");
    // Skipped files are added only after Choose, because typing the target would clear them.
    B().m_vSkippedFiles.append(SBatchSkippedFile{m_work + "/broken.jpg", EBatchSkipReason::Unreadable});
    B().m_vSkippedFiles.append(SBatchSkippedFile{m_work + "/tiny.jpg", EBatchSkipReason::TooSmall});
    ProgressRecorder progress;
    ASSERT_TRUE(StartAndWait());
    EXPECT_TRUE(QFile::exists(m_target + "/Kept.png"));
    EXPECT_FALSE(QFile::exists(m_target + "/Gone.png"));
    // Type 2 is used for lost series and for the summary, type 1 for skipped files.
    EXPECT_EQ(TypeOf(progress, "Belichtungsreihe konnte nicht geladen werden.: Gone (gone.jpg)"), 2);
    EXPECT_EQ(TypeOf(progress, "Datei ist kein Bild: " + m_work + "/broken.jpg"), 1);
    EXPECT_EQ(TypeOf(progress, "Bild ist zu klein: " + m_work + "/tiny.jpg"), 1);
    EXPECT_EQ(TypeOf(progress, "1 von 2 Belichtungsreihen nicht gespeichert."), 2);
    EXPECT_EQ(TypeOf(progress, "2 Datei(en) übersprungen"), 1);
    // The failed series still counts as done: 2/2.
    EXPECT_TRUE(Lines(progress).contains("2/2 abgeschlossen"));
}

// A target that cannot be written to fails every save, and leaves the file already there
// untouched.
TEST_F(BatchRun, AReadOnlyTargetReportsEveryFileAndKeepsWhatWasThere)
{
    const QString a = Photo("a.jpg", 200, 150);
    const QString b = Photo("b.jpg", 200, 150);
    Write(m_target + "/Alt.jpg", "previous");
    AddSeries("Eins", {a});
    AddSeries("Zwei", {b});
    Choose(".jpg");
    ProgressRecorder progress;
    {
        // The folder is writable again at the end of the block, so the checks below can list and
        // read it.
        UnwritableFolder unwritable(m_target);
        ASSERT_TRUE(StartAndWait());
    }
    EXPECT_EQ(QDir(m_target).entryList(QDir::Files), QStringList{"Alt.jpg"});
    EXPECT_EQ(Read(m_target + "/Alt.jpg"), QByteArray("previous"));
    // Each file is reported by full path as a type 2 line.
    for (const char* name : {"Eins.jpg", "Zwei.jpg"})
        EXPECT_EQ(TypeOf(progress, "Dateifehler: " + m_target + "/" + name + " konnte nicht erstellt werden"), 2)
            << name;
    EXPECT_EQ(TypeOf(progress, "2 von 2 Belichtungsreihen nicht gespeichert."), 2);
}

TEST_F(BatchRun, StopPressedTwiceEndsAfterTheCurrentSeries)
{
    const QString a = Photo("a.jpg", 200, 150);
    const QString b = Photo("b.jpg", 200, 150);
    const QString c = Photo("c.jpg", 200, 150);
    AddSeries("Eins", {a});
    AddSeries("Zwei", {b});
    AddSeries("Drei", {c});
    Choose(".jpg");
    // The user presses the stop button twice while the first series is prepared.
    WatchFirstPreparation([this] {
        // Both clicks reach the same button while the worker waits on this call.
        QPushButton* stop = B().m_pProgressThread->progressWindow()->stopButton();
        QTest::mouseClick(stop, Qt::LeftButton);
        QTest::mouseClick(stop, Qt::LeftButton);
    });
    // The result is kept and the watch is ended before any ASSERT, so the sink is removed even if
    // one fails.
    const bool ended = StartAndWait();
    const QStringList lines = EndWatch();
    ASSERT_TRUE(ended);
    ASSERT_TRUE(m_watched);
    // A second press adds no second "Wird abgebrochen" line.
    EXPECT_EQ(lines.filter("Wird abgebrochen").size(), 1);
    // "Drei", the newest, was being prepared and is finished; the two older series are never
    // started.
    EXPECT_TRUE(QFile::exists(m_target + "/Drei.jpg"));
    EXPECT_FALSE(QFile::exists(m_target + "/Zwei.jpg"));
    EXPECT_FALSE(QFile::exists(m_target + "/Eins.jpg"));
    EXPECT_TRUE(B().m_pSourcePathEdit->text().isEmpty());
    EXPECT_TRUE(B().m_vRunSeries.isEmpty());
    // A stop leaves the window open, unlike Escape in the next test.
    EXPECT_TRUE(B().isVisible());
}

TEST_F(BatchRun, WhileRunningControlsAreOffAndEscapeStopsBeforeClosing)
{
    const QString a = Photo("a.jpg", 200, 150);
    const QString b = Photo("b.jpg", 200, 150);
    AddSeries("Eins", {a});
    AddSeries("Zwei", {b});
    Choose(".jpg");
    // The run is started by a direct click, so the scanned state must be set here.
    Scanned();
    std::vector<bool> enabledDuring;
    bool visibleAfterEscape = false;
    // The checks run on the GUI thread while the worker waits at the first preparation.
    WatchFirstPreparation([&] {
        // Eight controls; each must be disabled while the run is busy.
        for (QWidget* w : std::initializer_list<QWidget*>{B().m_pPPPresetCombo, B().m_pHDRPresetCombo,
                                                          B().m_pMatchModeCombo, B().m_pSourcePathEdit,
                                                          B().m_pTargetPathEdit, B().m_pDefaultButton,
                                                          B().m_pSeriesWidget, B().m_pStartButton})
            enabledDuring.push_back(w->isEnabled());
        QTest::keyClick(&B(), Qt::Key_Escape);
        // Read right after Escape, before the worker has ended.
        visibleAfterEscape = B().isVisible();
    });
    {
        CoutCapture quiet;
        QTest::mouseClick(B().m_pStartButton, Qt::LeftButton);
        QDeadlineTimer deadline(120000);
        // The loop waits for the window to hide, because Escape closes it once the worker has
        // ended.
        while (B().isVisible() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    const QStringList lines = EndWatch();
    ASSERT_TRUE(m_watched);
    EXPECT_EQ(enabledDuring, std::vector<bool>(8, false));
    EXPECT_TRUE(visibleAfterEscape) << "the window stays until the worker ended";
    EXPECT_FALSE(B().isVisible());
    EXPECT_FALSE(B().batchRunning());
    EXPECT_EQ(lines.filter("Wird abgebrochen").size(), 1);
    // The newest series, being prepared at Escape, is finished; the older one is not written.
    EXPECT_TRUE(QFile::exists(m_target + "/Zwei.jpg"));
    EXPECT_FALSE(QFile::exists(m_target + "/Eins.jpg"));
    // Shown again to check that the controls were enabled once more after the close.
    B().show();
    EXPECT_TRUE(B().m_pStartButton->isEnabled());
    EXPECT_TRUE(B().m_pSourcePathEdit->isEnabled());
}

TEST_F(BatchRun, StartWithAnEmptyListAsksForTheSourceAndWaitsForThePreviews)
{
    // A local recorder answers the folder request with m_work.
    DialogRecorder dialogs;
    dialogs.QueuePath(m_work);
    B().m_pTargetPathEdit->setText(m_target);
    {
        CoutCapture quiet;
        QTest::mouseClick(B().m_pStartButton, Qt::LeftButton);
    }
    // With an empty list, Start asks for the source folder first.
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests.front().title, "Quellpfad auswählen");
    EXPECT_EQ(B().m_pSourcePathEdit->text(), m_work);

    // Listed while the previews still run: the start waits, then the end of
    // the previews starts the run.
    const QString a = Photo("a.jpg", 200, 150);
    AddSeries("Bild", {a});
    Scanned();
    // Previews still running: Start only marks a pending start.
    B().m_bPreviewsDone = false;
    {
        CoutCapture quiet;
        QTest::mouseClick(B().m_pStartButton, Qt::LeftButton);
    }
    EXPECT_TRUE(B().m_bStartPending);
    EXPECT_FALSE(B().m_pStartButton->isEnabled());
    EXPECT_EQ(B().m_pStartButton->text(), "starte...");
    EXPECT_FALSE(B().batchRunning());
    // The previews are declared done, then StartBatch is called, as the end of the previews would
    // do.
    B().m_bPreviewsDone = true;
    {
        CoutCapture quiet;
        B().StartBatch();
        ASSERT_TRUE(WaitForReset());
    }
    // The extension is taken from the combo's current entry, since Choose was not called here.
    EXPECT_TRUE(LoadedBitmap(m_target + "/Bild" + B().m_pFormatCombo->currentData().toString()).get() ||
                QDir(m_target).entryList(QDir::Files).size() == 1);
    EXPECT_FALSE(B().m_bStartPending);
    EXPECT_TRUE(CProgramState::Instance()->m_bPreviewMode);
}

// A relative path, a folder that does not exist, and an empty field each lead to one target
// request and no run.
TEST_F(BatchRun, ATargetFolderThatIsMissingOrRelativeAsksAndStartsNothing)
{
    const QString a = Photo("a.jpg", 200, 150);
    for (const QString& target : {QString("relative/folder"), m_home.Path() + "/missing", QString()}) {
        SCOPED_TRACE(target.toStdString());
        AddSeries("Bild", {a});
        B().m_pTargetPathEdit->setText(target);
        Scanned();
        DialogRecorder dialogs;
        // A false answer cancels the request.
        dialogs.defaultAnswer = GUI::SDialogAnswer(false);
        {
            CoutCapture quiet;
            QTest::mouseClick(B().m_pStartButton, Qt::LeftButton);
        }
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests.front().title, "Zielpfad auswählen");
        EXPECT_FALSE(B().batchRunning());
        EXPECT_FALSE(B().m_pProgressThread);
        // No run happened, so nothing reset the list; it is cleared for the next case.
        B().m_vRunSeries.clear();
    }
}

TEST_F(BatchRun, AWindowDeletedDuringARunStopsAndWaitsForTheWorker)
{
    const QString a = Photo("a.jpg", 200, 150);
    const QString b = Photo("b.jpg", 200, 150);
    // The global is restored at the end, once the second window is gone.
    QLabel* const savedZoom = g_pBatchZoomLabel;
    auto* second = new HDRBatchWindow(m_window.get(), m_window->m_pHDROperatorDock, m_window->m_pPresetsDockWidget);
    // The QPointer turns null when the second window is deleted.
    QPointer<HDRBatchWindow> alive(second);
    // The boxes have no parent, so they outlive the deleted window.
    std::vector<std::unique_ptr<QGroupBox>> boxes;
    for (const QString& file : {a, b}) {
        boxes.push_back(std::make_unique<QGroupBox>(QFileInfo(file).completeBaseName()));
        boxes.back()->setCheckable(true);
        boxes.back()->setChecked(true);
        boxes.back()->show();
        // The titles are the file base names, so results are named a.jpg and b.jpg.
        second->m_vRunSeries.append(SBatchRunSeries{boxes.back().get(), {SExp{file, nullptr, -1.0f}}});
    }
    const int jpg = second->m_pFormatCombo->findData(".jpg");
    ASSERT_GE(jpg, 0);
    second->m_pFormatCombo->setCurrentIndex(jpg);
    second->m_pTargetPathEdit->setText(m_target);
    // The delete is queued on the second window, so it runs later in the event loop, not inside
    // the sink's call.
    WatchFirstPreparation([&] { QTimer::singleShot(0, second, [second] { delete second; }); });
    {
        CoutCapture quiet;
        second->StartBatch();
        QDeadlineTimer deadline(120000);
        // The loop waits until the window has been deleted.
        while (alive && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EndWatch();
    g_pBatchZoomLabel = savedZoom;
    EXPECT_FALSE(alive);
    // The series in work is finished; the next one is not started.
    EXPECT_TRUE(QFile::exists(m_target + "/b.jpg"));
    EXPECT_FALSE(QFile::exists(m_target + "/a.jpg"));
    // No progress object may be left once the window is gone.
    EXPECT_FALSE(ProgressObjectExists());
}
