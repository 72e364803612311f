// The synthetic exposure series and the export of the series' exposures:
// questions answered through the dialog seam, files written and read back by
// FreeImage, and the hand-over to an editor script.
#include "SeriesToolsFixture.h"

#include "app/HDRStatistic.h"
#include "model/postprocessing/CPostProcessing.h"
#include "views/HDRExposureDockWidget.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

namespace {
// The gamma table's entry for one value.
uint16_t GammaOf(uint16_t v, float gamma)
{
    // The value is scaled to a fraction, raised to gamma, multiplied by 65535 and truncated toward
    // zero through int32 before narrowing. For 32768 at gamma 2.0 the fraction squared is about
    // 0.2500076, and times 65535 that is about 16384.25, so the entry is 16384.
    return uint16_t(int32_t(std::pow(float(v) * 1.5259022e-05f, gamma) * 65535.0f));
}

// Has std::malloc's signature so it can be installed as HDRMainWindow::s_seriesBufferAllocator;
// returning null on every request drives the series tool into its out-of-memory path.
void* RefuseAllocation(size_t)
{
    return nullptr;
}
} // namespace

// Every test starts from one opened flat 16-bit TIFF of value 32768, which the first test confirms
// through the series preview, so expected pixels follow from a single known input. SetUp aborts
// the test when no exposure series was built from that file.
class SyntheticSeries : public SeriesToolsFixture
{
protected:
    void SetUp() override
    {
        SeriesToolsFixture::SetUp();
        const QString source = m_work + "/flat.tiff";
        ASSERT_TRUE(WriteFlat16(source, 200, 150, 32768));
        Open({source});
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    }
    // Runs the tool with the three answers and "Nein" to the editor question.
    std::string Create(const QString& path, const QString& count, const QString& range, const QString& method,
                       DialogRecorder& dialogs)
    {
        // The recorder hands out answers in queue order, so these must follow the tool's
        // questions: image count, then EV range, then method, with the yes/no editor answer queued
        // last.
        dialogs.answers.push_back(ClickButton(count));
        dialogs.answers.push_back(ClickButton(range));
        dialogs.answers.push_back(ClickButton(method));
        dialogs.QueueAccept(false);
        // Only output written while the capture lives is returned, so it must wrap the call; the
        // tests search this text for the per-image log lines.
        CoutCapture out;
        m_window->createExposureSeries(path);
        return out.Text();
    }
};

TEST_F(SyntheticSeries, AGammaSeriesOfThreeDarkensAndBrightensTheSeriesImage)
{
    // With the dock visible the files are computed from the series image rather than the
    // post-processed result, as the hidden-dock test shows, so 32768 is the real input.
    m_window->m_pExposureSeriesDock->show();
    const uint16_t* source = m_window->m_pExposureSeries->m_pPreviewImage;
    ASSERT_EQ(source[0], 32768);
    DialogRecorder dialogs;
    const std::string log = Create(m_work + "/name.tiff", "Drei", "(-1 .. 0 EV .. +1)", "Gamma Korrektur", dialogs);
    EXPECT_NE(log.find("Creating Gamma: 2.000000"), std::string::npos) << log;
    EXPECT_NE(log.find("Creating Gamma: 0.939"), std::string::npos) << log;
    EXPECT_NE(log.find("Creating Gamma: 0.500000"), std::string::npos) << log;

    // Same order as the log lines, darkest gamma first, so name_01 is the darkest file and name_03
    // the brightest.
    const float gammas[] = {2.0f, 0.93933982f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        const QString name = m_work + QString("/name_0%1.tiff").arg(i + 1);
        SLoadedTiff file(name);
        ASSERT_NE(file.bitmap, nullptr) << name.toStdString();
        EXPECT_EQ(FreeImage_GetImageType(file.bitmap), FIT_RGB16);
        EXPECT_EQ(FreeImage_GetWidth(file.bitmap), unsigned(m_window->m_pExposureSeries->m_iWidth));
        EXPECT_EQ(FreeImage_GetHeight(file.bitmap), unsigned(m_window->m_pExposureSeries->m_iHeight));
        const auto* pixel = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(file.bitmap, 0));
        // A tolerance of one allows for float rounding between this recomputation and the tool's
        // own gamma values.
        EXPECT_NEAR(pixel->red, GammaOf(32768, gammas[i]), 1) << name.toStdString();
    }
    // 16384 is GammaOf(32768, 2.0) from the first file, checked on the green channel as well.
    SLoadedTiff first(m_work + "/name_01.tiff");
    EXPECT_EQ(reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(first.bitmap, 0))->green, 16384);
    // "Drei" yields three files, so the numbering stops at _03.
    EXPECT_FALSE(QFile::exists(m_work + "/name_04.tiff"));
}

TEST_F(SyntheticSeries, TheEVMethodLogsItsExposureValuesAndParameters)
{
    // Both cases fit param = 0.5 + 0.05 × EV: -6 EV gives 0.5 − 0.3 = 0.2, and +1 EV gives 0.55.
    const struct
    {
        const char* count;
        const char* range;
        std::vector<std::pair<double, double>> logged; // EV, parameter
    } cases[] = {
        {"Fünf", "(-6 .. 0 EV .. +6)", {{-6, 0.2}, {-3, 0.35}, {0, 0.5}, {3, 0.65}, {6, 0.8}}},
        {"Drei", "(-1 .. 0 EV .. +1)", {{-1, 0.45}, {0, 0.5}, {1, 0.55}}},
    };
    // Captures the EV, possibly negative, and the parameter of each "Creating EV" line in log
    // order, so they can be compared position by position with the expected pairs.
    const QRegularExpression line(R"(Creating EV: (-?[0-9.]+) -> param: ([0-9.]+))");
    for (const auto& c : cases) {
        DialogRecorder dialogs;
        const std::string log = Create(m_work + "/ev.tif", c.count, c.range, "Belichtung (EV)", dialogs);
        std::vector<std::pair<double, double>> logged;
        for (auto it = line.globalMatch(QString::fromStdString(log)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            logged.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
        }
        // ASSERT rather than EXPECT because on a count mismatch the index loop below would read
        // past the shorter vector.
        ASSERT_EQ(logged.size(), c.logged.size()) << c.range << "\n" << log;
        for (size_t i = 0; i < logged.size(); ++i) {
            EXPECT_NEAR(logged[i].first, c.logged[i].first, 1e-5) << c.range << " image " << i;
            EXPECT_NEAR(logged[i].second, c.logged[i].second, 1e-6) << c.range << " image " << i;
        }
        // The last numbered file must exist: _05 for the five-image case, _03 for the three-image
        // case.
        EXPECT_TRUE(QFile::exists(m_work + QString("/ev_0%1.tif").arg(c.logged.size()))) << c.range;
    }
    // The brightest file of the EV series is brighter than the darkest.
    SLoadedTiff dark(m_work + "/ev_01.tif"), bright(m_work + "/ev_03.tif");
    // The three-image case ran last and overwrote ev_01 to ev_03, so these two files are its -1 EV
    // and +1 EV images.
    ASSERT_NE(dark.bitmap, nullptr);
    ASSERT_NE(bright.bitmap, nullptr);
    EXPECT_LT(FreeImage_GetScanLine(dark.bitmap, 0)[FI_RGBA_GREEN],
              FreeImage_GetScanLine(bright.bitmap, 0)[FI_RGBA_GREEN]);
}

TEST_F(SyntheticSeries, WithTheExposureDockHiddenTheFilesComeFromThePostProcessedResult)
{
    // The post-processing result is filled with 50000 below so that files taken from it are
    // distinguishable from files taken from the series image.
    uint16_t* result = CPostProcessing::resultBuffer();
    ASSERT_NE(result, nullptr);
    int width = 0, height = 0;
    CPostProcessing::resultSize(&width, &height);
    // Only the width is compared; the fill loop writes three 16-bit values per pixel over width ×
    // height.
    ASSERT_EQ(width, m_window->m_pExposureSeries->m_iWidth);
    // A result that differs from the series image everywhere.
    for (size_t i = 0; i < size_t(width) * size_t(height) * 3; ++i)
        result[i] = 50000;
    // Hidden first, then shown. With the dock hidden the first file's red is GammaOf(50000, 2.0);
    // once shown it comes from the series image, giving GammaOf(32768, 2.0) = 16384.
    for (const bool shown : {false, true}) {
        m_window->m_pExposureSeriesDock->setVisible(shown);
        DialogRecorder dialogs;
        Create(m_work + (shown ? "/shown.tiff" : "/hidden.tiff"), "Drei", "(-1 .. 0 EV .. +1)", "Gamma Korrektur",
               dialogs);
        SLoadedTiff first(m_work + (shown ? "/shown_01.tiff" : "/hidden_01.tiff"));
        ASSERT_NE(first.bitmap, nullptr);
        const auto* pixel = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(first.bitmap, 0));
        EXPECT_EQ(pixel->red, GammaOf(shown ? 32768 : 50000, 2.0f)) << (shown ? "dock shown" : "dock hidden");
    }
}

TEST_F(SyntheticSeries, TheEditorIsStartedOnlyAfterYesWithTheWrittenFiles)
{
    // The editor script writes each argument it receives as a line of this file, so an empty read
    // means the editor was never started.
    const QString record = m_home.Path() + "/editor-args.txt";
    UseEditor(EditorScript(record));
    // The export counter must rise only when the editor is actually started.
    const int before = m_window->m_pHDRStatistic->Value("m_iExposureSeriesExported");
    {
        DialogRecorder dialogs;
        Create(m_work + "/no.tiff", "Drei", "(-2 .. 0 EV .. +2)", "Gamma Korrektur", dialogs);
        // The last request must be the editor question, proving that the queued "Nein" answered it
        // and not an earlier prompt.
        EXPECT_EQ(dialogs.requests.back().text,
                  QCoreApplication::translate(
                      "HDRMainWindow", "Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"));
    }
    // Only a short wait, because absence of output is what is tested; the positive check below
    // allows much longer for the external process.
    EXPECT_TRUE(WaitForLines(record, 500).isEmpty());
    EXPECT_EQ(m_window->m_pHDRStatistic->Value("m_iExposureSeriesExported"), before);

    DialogRecorder dialogs;
    dialogs.answers.push_back(ClickButton("Drei"));
    dialogs.answers.push_back(ClickButton("(-2 .. 0 EV .. +2)"));
    dialogs.answers.push_back(ClickButton("Gamma Korrektur"));
    // Same three answers as Create, but "yes" is queued for the editor question.
    dialogs.QueueAccept(true);
    {
        CoutCapture quiet;
        m_window->createExposureSeries(m_work + "/yes.tiff");
    }
    const QStringList arguments = WaitForLines(record, 10000);
    // The editor receives the three written files in numbering order.
    EXPECT_EQ(arguments, QStringList({m_work + "/yes_01.tiff", m_work + "/yes_02.tiff", m_work + "/yes_03.tiff"}));
    EXPECT_EQ(m_window->m_pHDRStatistic->Value("m_iExposureSeriesExported"), before + 1);
}

TEST_F(SyntheticSeries, CancelAtAnyQuestionOrWithoutASeriesWritesNothing)
{
    // cancelled counts the questions answered before the cancel: 0 cancels the count question, 1
    // the range, and 2 the method. At 3 the save dialog is cancelled by returning an empty path,
    // since the empty argument makes the tool ask for a file name.
    for (int cancelled = 0; cancelled < 4; ++cancelled) {
        DialogRecorder dialogs;
        const QString answers[] = {"Elf", "(-4 .. 0 EV .. +4)", "Gamma Korrektur"};
        for (int i = 0; i < cancelled && i < 3; ++i)
            dialogs.answers.push_back(ClickButton(answers[i]));
        if (cancelled < 3)
            dialogs.answers.push_back(ClickButton("Abbrechen"));
        else
            dialogs.QueuePath(QString()); // the save dialog cancelled
        CoutCapture quiet;
        m_window->createExposureSeries(QString());
        // One request per answered question plus the cancelled one, so nothing was asked after the
        // cancel.
        EXPECT_EQ(int(dialogs.requests.size()), cancelled + 1) << cancelled;
    }
    // None of the four runs may have written a first file.
    EXPECT_TRUE(QDir(m_work).entryList({"*_01*"}).isEmpty());

    // The save dialog offers the three formats with 16-bit TIFF chosen.
    DialogRecorder dialogs;
    // Called without a path this time, so request index 3 is the save dialog.
    for (const QString& a : {QString("Drei"), QString("(-1 .. 0 EV .. +1)"), QString("Gamma Korrektur")})
        dialogs.answers.push_back(ClickButton(a));
    dialogs.QueuePath(m_work + "/ohne");
    dialogs.QueueAccept(false);
    {
        CoutCapture quiet;
        m_window->createExposureSeries();
    }
    ASSERT_GE(dialogs.requests.size(), 4u);
    EXPECT_EQ(dialogs.requests[3].filter, "Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)");
    EXPECT_EQ(dialogs.requests[3].selectedFilter, "TIFF 16-Bit (*.tiff)");
    // A name typed without an extension takes that of the chosen type.
    EXPECT_TRUE(QFile::exists(m_work + "/ohne_01.tiff"));

    {
        CoutCapture quiet;
        // After a new project there is either no series or an empty one; both tools must then
        // return before asking anything or writing a file.
        ASSERT_TRUE(m_window->newProject());
    }
    ASSERT_TRUE(!m_window->m_pExposureSeries || m_window->m_pExposureSeries->m_vExposures.empty());
    // Nothing is queued, so any request logged here would fail the check below.
    DialogRecorder none;
    m_window->createExposureSeries(m_work + "/empty.tiff");
    m_window->exportExposureSeries(m_work + "/empty.tiff");
    EXPECT_TRUE(none.requests.empty());
    EXPECT_FALSE(QFile::exists(m_work + "/empty_01.tiff"));
}

TEST_F(SyntheticSeries, AWorkingImageThatCannotBeAllocatedWritesNoFile)
{
    ProgressRecorder progress;
    // Swapped in for the run and restored right after it, before any check, so later tests
    // allocate with std::malloc again.
    HDRMainWindow::s_seriesBufferAllocator = RefuseAllocation;
    DialogRecorder dialogs;
    Create(m_work + "/kein.tiff", "Drei", "(-1 .. 0 EV .. +1)", "Gamma Korrektur", dialogs);
    HDRMainWindow::s_seriesBufferAllocator = std::malloc;
    EXPECT_FALSE(QFile::exists(m_work + "/kein_01.tiff"));
    // Progress step 18 carries the out-of-memory message, and only the three questions were asked:
    // no path dialog because a path was given, and no editor question.
    EXPECT_TRUE(HasMessage(progress, 18, "Nicht genug Arbeitsspeicher vorhanden."));
    // No files, so no editor question either.
    EXPECT_EQ(dialogs.requests.size(), 3u);
}

// ---- export ----

TEST_F(SyntheticSeries, TheExportWritesRGBAFilesWhoseFirstExposureIsOpaque)
{
    const QString record = m_home.Path() + "/editor-args.txt";
    UseEditor(EditorScript(record));
    {
        CoutCapture quiet;
        // The opened image gives a single exposure, so only s_01.tiff is written and handed to the
        // editor.
        m_window->exportExposureSeries(m_work + "/s.tiff");
    }
    SLoadedTiff sixteen(m_work + "/s_01.tiff");
    ASSERT_NE(sixteen.bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(sixteen.bitmap), FIT_RGBA16);
    for (unsigned y = 0; y < FreeImage_GetHeight(sixteen.bitmap); ++y) {
        const auto* line = reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(sixteen.bitmap, int(y)));
        for (unsigned x = 0; x < FreeImage_GetWidth(sixteen.bitmap); ++x)
            ASSERT_EQ(line[x].alpha, 65535) << x << "," << y;
    }
    // The flat input's 32768 reaches the export unchanged, whereas the synthetic series applies
    // gammas to it.
    EXPECT_EQ(reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(sixteen.bitmap, 0))->red, 32768);
    // Exported files go to the editor without a question.
    EXPECT_EQ(WaitForLines(record, 10000), QStringList({m_work + "/s_01.tiff"}));

    {
        CoutCapture quiet;
        // The .tif suffix selects the 8-bit writer: a 32-bit bitmap with alpha 255 and red 128,
        // the high byte of 32768.
        m_window->exportExposureSeries(m_work + "/e.tif");
    }
    SLoadedTiff eight(m_work + "/e_01.tif");
    ASSERT_NE(eight.bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(eight.bitmap), FIT_BITMAP);
    EXPECT_EQ(FreeImage_GetBPP(eight.bitmap), 32u);
    EXPECT_EQ(FreeImage_GetScanLine(eight.bitmap, 0)[FI_RGBA_ALPHA], 255);
    EXPECT_EQ(FreeImage_GetScanLine(eight.bitmap, 0)[FI_RGBA_RED], 128);
}

TEST_F(SyntheticSeries, AnExposureAfterTheFirstCarriesItsWeightsAsAlpha)
{
    // Weight plus ghost weight, clamped; upright rows.
    const unsigned w = 3, h = 2;
    // Alpha is weight plus ghost weight, clamped to 0..65535: 100+50 = 150, 60000+10000 = 70000 →
    // 65535, 30000−30000 = 0, 0−5 → 0, 500+0 = 500, and 65535+100 → 65535. The trailing 1 marks an
    // exposure after the first.
    const std::vector<uint16_t> rgb(size_t(w) * h * 3, 40000);
    const std::vector<uint16_t> weights = {100, 60000, 30000, 0, 500, 65535};
    const std::vector<int16_t> ghosts = {50, 10000, -30000, -5, 0, 100};
    ASSERT_TRUE(
        m_window->writeExposureImageFile(m_work + "/w.tiff", rgb.data(), weights.data(), ghosts.data(), w, h, 1));
    SLoadedTiff file(m_work + "/w.tiff");
    ASSERT_NE(file.bitmap, nullptr);
    const auto* top = reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(file.bitmap, 1));
    const auto* bottom = reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(file.bitmap, 0));
    EXPECT_EQ(top[0].alpha, 150);
    EXPECT_EQ(top[1].alpha, 65535);
    EXPECT_EQ(top[2].alpha, 0);
    EXPECT_EQ(bottom[0].alpha, 0);
    EXPECT_EQ(bottom[1].alpha, 500);
    EXPECT_EQ(bottom[2].alpha, 65535);
    // Any other extension writes nothing.
    EXPECT_FALSE(
        m_window->writeExposureImageFile(m_work + "/w.png", rgb.data(), weights.data(), ghosts.data(), w, h, 1));
    EXPECT_FALSE(QFile::exists(m_work + "/w.png"));
}

TEST_F(SyntheticSeries, AFailedWriteHandsNothingToTheEditorAndFilterModeOnlyExplains)
{
    const QString record = m_home.Path() + "/editor-args.txt";
    UseEditor(EditorScript(record));
    ProgressRecorder progress;
    {
        CoutCapture quiet;
        // The parent folder does not exist, so the write fails.
        m_window->exportExposureSeries(m_home.Path() + "/missing-folder/x.tiff");
    }
    EXPECT_TRUE(WaitForLines(record, 500).isEmpty());
    // A step-4 message beginning with "Dateifehler:" must report the failed write; one such
    // message is enough.
    bool reported = false;
    for (const auto& [message, overall] : progress.Messages())
        reported |= message.iStepId == 4 && message.strText.startsWith("Dateifehler:");
    EXPECT_TRUE(reported);

    // In filter plug-in mode the export only explains why it cannot run.
    m_window->m_strPluginType = "FILTER";
    DialogRecorder dialogs;
    m_window->exportExposureSeries(m_work + "/f.tiff");
    m_window->m_strPluginType.clear();
    // Exactly one request, the explanation, with no question or save dialog.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].text,
              QCoreApplication::translate("HDRMainWindow", "Während des Filter-Plugin-Modus können Bilddaten nur "
                                                           "exklusiv an das Filter-Plugin versandt werden."));
    EXPECT_FALSE(QFile::exists(m_work + "/f_01.tiff"));
}
