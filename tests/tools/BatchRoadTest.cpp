// The batch window as a user works it: opened from the menu "Datei", the
// source and target folders chosen through the folder dialogs, a match mode,
// a format and a preset picked, the run started with "Starten". What counts
// is what lands in the target folder (read back by FreeImage, metadata
// included), what the progress window reports and what the status line says.
#include "BatchRunFixture.h"

#include "tests/common/DamagedImages.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/ExifFixtures.h"
#include "tests/common/ModalRun.h"
#include "tests/mainwindow/FileMenuClick.h"

#include "tools/HDRBatchExposureWidget.h"
#include "tools/HDRBatchWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "views/HDROperatorDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tests/common/BuildPaths.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QThread>
#include <QPushButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cmath>
#include <map>
#include <set>

namespace {
// A 16-bit TIFF photo: a gradient with a bright disc, distinct in every channel.
bool WriteSixteenBitTiff(const QString& path, int width, int height)
{
    // Each pixel has three 16-bit channels, so the file is a 48-bit TIFF.
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    if (!bitmap)
        return false;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < width; ++x) {
            // The disc is centred at 60% of the width and 40% of the height; exp(-r²/400) falls to
            // about 0.37 at a radius of 20 pixels.
            const double dx = x - width * 0.6;
            const double dy = y - height * 0.4;
            const double disc = std::exp(-(dx * dx + dy * dy) / 400.0);
            // Values are capped at 65535; for example, with width 190 the centre pixel x = 114
            // would give red 9000 + 17100 + 40000 = 66100 and is clipped. Blue loses 60 per
            // column, so for the widths up to 200 used here it stays above 18000 and never goes
            // negative.
            line[x].red = WORD(std::min(65535.0, 9000.0 + 150.0 * x + 40000.0 * disc));
            line[x].green = WORD(std::min(65535.0, 12000.0 + 200.0 * y + 30000.0 * disc));
            line[x].blue = WORD(std::min(65535.0, 30000.0 - 60.0 * x + 20000.0 * disc));
        }
    }
    // The TIFF is saved without compression.
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE) != 0;
    FreeImage_Unload(bitmap);
    return saved;
}

// A photo-like JPEG that carries the camera block of the EXIF fixtures
// (model "NIKON D800", taken "2016:03:01 11:59:58", changed "2016:03:01 12:00:00").
bool WriteCameraJpeg(const QString& path, int width, int height)
{
    // The plain photo goes to a temporary sibling file, which is removed right after it is loaded
    // back and before the load result is checked. That way no extra .jpg is left in the folder the
    // batch window scans.
    const QString plain = path + ".plain.jpg";
    if (!WritePhotoLikeImage(plain, width, height))
        return false;
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, QFile::encodeName(plain).constData(), 0);
    QFile::remove(plain);
    if (!bitmap)
        return false;
    // The decoded photo is encoded again by jpegWithExif together with the fixtures' camera EXIF
    // block.
    const std::vector<uint8_t> bytes = jpegWithExif(bitmap, exifCameraBlock());
    FreeImage_Unload(bitmap);
    return WriteFileBytes(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
}

// The text of a metadata tag of the file, empty when it has none.
QString TagText(const QString& path, FREE_IMAGE_MDMODEL model, const char* key)
{
    const QByteArray name = QFile::encodeName(path);
    // FIF_LOAD_NOPIXELS reads only the header and metadata; the format is taken from the file's
    // content.
    FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), FIF_LOAD_NOPIXELS);
    if (!bitmap)
        return QString();
    FITAG* tag = nullptr;
    QString text;
    // strnlen bounds the text by the tag's stored length, so it ends at the first NUL or at that
    // length, whichever comes first.
    if (FreeImage_GetMetadata(model, bitmap, key, &tag) && tag && FreeImage_GetTagValue(tag))
        text = QString::fromUtf8(static_cast<const char*>(FreeImage_GetTagValue(tag)),
                                 qsizetype(strnlen(static_cast<const char*>(FreeImage_GetTagValue(tag)),
                                                   FreeImage_GetTagLength(tag))));
    FreeImage_Unload(bitmap);
    return text;
}

// The value of a property (attribute or element) of the file's XMP packet.
QString XmpValue(const QString& path, const QString& qualifiedName)
{
    // A file without XMP gives an empty string, in which the reader finds no elements.
    QXmlStreamReader xml(TagText(path, FIMD_XMP, "XMLPacket"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A property may be written as an element or as an attribute. For each start element the
        // element name is tried first, then its attributes, and the first match in document order
        // wins.
        if (xml.qualifiedName() == qualifiedName)
            return xml.readElementText();
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            if (attribute.qualifiedName() == qualifiedName)
                return attribute.value().toString();
    }
    return QString();
}

// Mean absolute difference 0..1 between two pictures of one size.
double MeanDifference(const LoadedBitmap& a, const LoadedBitmap& b)
{
    // Both pictures are converted to 32-bit float RGB, which FreeImage scales to 0..1 for integer
    // sources, so 8-bit and 16-bit pictures compare on one scale.
    FIBITMAP* first = FreeImage_ConvertToRGBF(a.get());
    FIBITMAP* second = FreeImage_ConvertToRGBF(b.get());
    double sum = 0.0;
    // The size of a is used for both pictures, so b must be at least as large.
    const int w = a.Width();
    const int h = a.Height();
    for (int y = 0; y < h; ++y) {
        const auto* p = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(first, y));
        const auto* q = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(second, y));
        for (int x = 0; x < w; ++x)
            sum += std::fabs(p[x].red - q[x].red) + std::fabs(p[x].green - q[x].green) +
                   std::fabs(p[x].blue - q[x].blue);
    }
    FreeImage_Unload(first);
    FreeImage_Unload(second);
    // The sum is averaged over all three channels of all pixels. A threshold of 0.01 therefore
    // means an average change of about 2.5 levels on an 8-bit scale; empty pictures give 0.
    return w * h > 0 ? sum / (3.0 * w * h) : 0.0;
}

bool AllFinite(const LoadedBitmap& image)
{
    // A missing bitmap, or one that is not float RGB, counts as failing.
    if (!image.get() || FreeImage_GetImageType(image.get()) != FIT_RGBF)
        return false;
    for (int y = 0; y < image.Height(); ++y) {
        const auto* line = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(image.get(), y));
        for (int x = 0; x < image.Width(); ++x)
            if (!std::isfinite(line[x].red) || !std::isfinite(line[x].green) || !std::isfinite(line[x].blue))
                return false;
    }
    return true;
}

class BatchRoad : public MainRoadFixture
{
protected:
    // Gives each test an empty source folder Fotos and an empty target folder Ergebnisse inside
    // the temporary home. A fatal failure in the base setup ends the setup before the folders are
    // made.
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_source = m_home.Path() + "/Fotos";
        m_target = m_home.Path() + "/Ergebnisse";
        ASSERT_TRUE(QDir().mkpath(m_source));
        ASSERT_TRUE(QDir().mkpath(m_target));
    }
    HDRBatchWindow& B() { return *m_window->m_pBatchWindow; }

    // One use of the window from the menu "Datei"; `work` runs while it is open.
    void Use(QAction* entry, const std::function<void()>& work)
    {
        // RunWhileModal opens the window through the menu entry and runs work while the window is
        // modal. A failed run is reported but does not end the test.
        EXPECT_TRUE(RunWhileModal(&B(), [&] { ChooseFromFileMenu(*m_window, entry); }, work));
    }

    // Polls done, letting the event loop run for up to 20 ms between checks, and gives up after
    // the deadline, two minutes by default.
    static bool WaitFor(const std::function<bool()>& done, int milliseconds = 120000)
    {
        QDeadlineTimer deadline(milliseconds);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    // The status line a finished scan shows, skipped files noted after it.
    bool ScanDone() const
    {
        const QString status = m_window->m_pBatchWindow->m_pStatusLabel->text();
        // A scan ends with one of these two status texts. Notes about skipped files may follow the
        // prefix, so only the start is compared.
        return status.startsWith("Belichtungsreihen anpassen oder Berechnung starten") ||
               status.startsWith("Der Quellordner enthält keine Bilddateien.");
    }
    // Picks an entry of a combo box by its shown text, as a user does.
    static void Pick(GUI::CComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        // A text that is not in the list ends this helper with a fatal failure before any index is
        // set.
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }
    // The source folder chosen through its "..." button; waits for the scan.
    void ChooseSource()
    {
        // The recorder answers the next folder dialog with the queued path, and exactly one dialog
        // must be asked for.
        DialogRecorder dialogs;
        dialogs.QueuePath(m_source);
        {
            // CoutCapture keeps the scan's console output out of the test log while the button is
            // clicked.
            CoutCapture quiet;
            QTest::mouseClick(B().m_pSourceButton, Qt::LeftButton);
        }
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests.front().title, "Quellpfad auswählen");
        // On timeout the last status text is printed.
        ASSERT_TRUE(WaitFor([this] { return ScanDone(); })) << B().m_pStatusLabel->text().toStdString();
    }
    void ChooseTarget()
    {
        DialogRecorder dialogs;
        dialogs.QueuePath(m_target);
        QTest::mouseClick(B().m_pTargetButton, Qt::LeftButton);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        // The chosen folder must appear in the target path edit.
        EXPECT_EQ(B().m_pTargetPathEdit->text(), m_target);
    }
    // Presses "Starten" and waits until the run has ended.
    void Start()
    {
        {
            CoutCapture quiet;
            QTest::mouseClick(B().m_pStartButton, Qt::LeftButton);
        }
        // The run counts as ended only when all four conditions hold. A pending start has not
        // begun running yet, so batchRunning alone could turn false too early.
        ASSERT_TRUE(WaitFor([this] {
            return !B().batchRunning() && !B().m_pProgressThread && B().m_pStartButton->isEnabled() &&
                   !B().m_bStartPending;
        }));
    }
    // The batch run's report lines.
    static QStringList Report(ProgressRecorder& progress)
    {
        QStringList lines;
        // Only messages of the batch run step are kept; messages of other steps are dropped.
        for (const auto& [message, overall] : progress.Messages())
            if (message.iStepId == kBatchRunStep)
                lines << message.strText;
        return lines;
    }
    QStringList Photos(int count)
    {
        QStringList names;
        for (int i = 1; i <= count; ++i) {
            // The names run Foto_01.jpg, Foto_02.jpg and so on, with two digits so they sort in
            // number order. Each photo is 8 pixels wider than the one before it (208, 216, ...).
            const QString name = QString("Foto_%1.jpg").arg(i, 2, 10, QChar('0'));
            EXPECT_TRUE(WritePhotoLikeImage(m_source + "/" + name, 200 + 8 * i, 150));
            names << name;
        }
        return names;
    }
    // Lists files only, sorted by name, which is the order the expected lists below follow.
    QStringList Results() const { return QDir(m_target).entryList(QDir::Files, QDir::Name); }

    QString m_source;
    QString m_target;
};
} // namespace

TEST_F(BatchRoad, EverySeriesOfAScannedFolderIsWrittenAsSixteenBitPngThroughThePreset)
{
    struct Case
    {
        const char* name;
        int count;
        bool sixteenBitTiff;
    };
    // The folders are emptied and made anew for each case, so the second case sees no files from
    // the first.
    for (const Case& c : {Case{"six JPEG photos", 6, false}, Case{"two 16-bit TIFF photos", 2, true}}) {
        SCOPED_TRACE(c.name);
        QDir(m_source).removeRecursively();
        QDir(m_target).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_source) && QDir().mkpath(m_target));
        // A std::map keeps the result names sorted, here in the same order Results() gives,
        // Bild_1.png to Bild_6.png.
        std::map<QString, QString> sources; // result name -> source path
        for (int i = 1; i <= c.count; ++i) {
            const QString base = QString("Bild_%1").arg(i);
            const QString path = m_source + "/" + base + (c.sixteenBitTiff ? ".tif" : ".jpg");
            // Widths of 190, 200 and so on give every source a distinct size at a height of 140.
            ASSERT_TRUE(c.sixteenBitTiff ? WriteSixteenBitTiff(path, 180 + 10 * i, 140)
                                         : WritePhotoLikeImage(path, 180 + 10 * i, 140));
            sources[base + ".png"] = path;
        }
        ProgressRecorder progress;
        QString status;
        Use(m_window->batchProcessingAct, [&] {
            // Einzelbilder makes every photo its own series, so one result per source is expected.
            Pick(B().m_pMatchModeCombo, "Einzelbilder");
            ChooseSource();
            ChooseTarget();
            Pick(B().m_pFormatCombo, "PNG 16-Bit (*.png)");
            ASSERT_GT(B().m_pPPPresetCombo->count(), 0);
            B().m_pPPPresetCombo->setCurrentIndex(0);
            Start();
            status = B().m_pStatusLabel->text();
        });
        const QStringList report = Report(progress);
        // Every source must have loaded; otherwise the whole report is printed.
        EXPECT_FALSE(report.join("\n").contains("konnte nicht geladen werden")) << report.join("\n").toStdString();
        QStringList expected;
        for (const auto& [result, source] : sources)
            expected << result;
        ASSERT_EQ(Results(), expected) << report.join("\n").toStdString();
        for (const auto& [result, source] : sources) {
            SCOPED_TRACE(result.toStdString());
            const LoadedBitmap in(source);
            const LoadedBitmap out(m_target + "/" + result);
            ASSERT_TRUE(out.get());
            EXPECT_EQ(out.Width(), in.Width());
            EXPECT_EQ(out.Height(), in.Height());
            // The result is 16 bits per channel even for the 8-bit JPEG sources.
            EXPECT_EQ(out.BitsPerChannel(), 16);
            // Preset index 0 must alter the picture: the mean channel difference to the source has
            // to exceed 0.01.
            EXPECT_GT(MeanDifference(in, out), 0.01) << "the preset changed the picture";
        }
        // The status counts the written series, one per source here.
        EXPECT_EQ(status.toStdString(),
                  QString("%1 Belichtungsreihe(n) gespeichert.").arg(c.count).toStdString());
    }
}

TEST_F(BatchRoad, TheHDR32RunWritesOneFloatResultPerSeries)
{
    const QStringList photos = Photos(6);
    ProgressRecorder progress;
    // The HDR32 menu entry opens the same window for the float run.
    Use(m_window->batchProcessingHDR32Act, [&] {
        Pick(B().m_pMatchModeCombo, "Einzelbilder");
        ChooseSource();
        ChooseTarget();
        Pick(B().m_pFormatCombo, "Radiance RGBE (*.hdr)");
        Start();
    });
    QStringList expected;
    for (const QString& photo : photos)
        expected << QFileInfo(photo).completeBaseName() + ".hdr";
    // There is one .hdr file per photo, named after the photo's base name.
    ASSERT_EQ(Results(), expected) << Report(progress).join("\n").toStdString();
    for (const QString& photo : photos) {
        const LoadedBitmap in(m_source + "/" + photo);
        const LoadedBitmap out(m_target + "/" + QFileInfo(photo).completeBaseName() + ".hdr");
        // Each result must be float RGB with only finite values and the same size as its source.
        EXPECT_TRUE(AllFinite(out)) << photo.toStdString();
        EXPECT_EQ(out.Width(), in.Width());
        EXPECT_EQ(out.Height(), in.Height());
    }
}

TEST_F(BatchRoad, DamagedAndVanishedFilesAreNamedWithTheirReasonAndTheOthersWritten)
{
    const QStringList photos = Photos(3);
    // This file has a .jpg name but text content, and the scan already skips it.
    ASSERT_TRUE(WriteFileBytes(m_source + "/Kaputt.jpg", "Dies ist Text und kein Bild."));
    ProgressRecorder progress;
    QString scanStatus;
    QString runStatus;
    Use(m_window->batchProcessingAct, [&] {
        Pick(B().m_pMatchModeCombo, "Einzelbilder");
        ChooseSource();
        scanStatus = B().m_pStatusLabel->text();
        ChooseTarget();
        Pick(B().m_pFormatCombo, "Jpeg 8-Bit (*.jpg)");
        // A photo that goes after the scan cannot be loaded by the run.
        ASSERT_TRUE(QFile::remove(m_source + "/" + photos[1]));
        Start();
        runStatus = B().m_pStatusLabel->text();
    });
    // The scan found the three photos and skipped the text file, which the status notes as one
    // skipped file.
    EXPECT_EQ(scanStatus.toStdString(), "Belichtungsreihen anpassen oder Berechnung starten (1 Datei(en) übersprungen)");
    const QStringList report = Report(progress);
    // The run report names the skipped file with its reason and full path. The vanished photo is
    // named with its series name and file name.
    EXPECT_TRUE(report.contains("Datei ist kein Bild: " + m_source + "/Kaputt.jpg")) << report.join("\n").toStdString();
    EXPECT_TRUE(report.contains("Belichtungsreihe konnte nicht geladen werden.: Foto_02 (Foto_02.jpg)"))
        << report.join("\n").toStdString();
    EXPECT_TRUE(report.contains("1 von 3 Belichtungsreihen nicht gespeichert."));
    EXPECT_EQ(Results(), (QStringList{"Foto_01.jpg", "Foto_03.jpg"}));
    // The run status puts the count of unsaved series first and the load failure after it.
    EXPECT_EQ(runStatus.toStdString(), "1 von 3 Belichtungsreihen nicht gespeichert. Belichtungsreihe konnte nicht "
                                       "geladen werden.: Foto_02 (Foto_02.jpg)");
}

TEST_F(BatchRoad, InFiveImageGroupsEveryPhotoIsInASeriesOrListedWithTheGroupSizeReason)
{
    // Eight equal photos go into five-image grouping. The scan places three of them in a series
    // and skips five, since a series holds at most three images.
    for (int i = 1; i <= 8; ++i)
        ASSERT_TRUE(WritePhotoLikeImage(m_source + QString("/Reihe_%1.jpg").arg(i), 200, 150));
    ProgressRecorder progress;
    QString scanStatus;
    std::set<QString> inSeries;
    Use(m_window->batchProcessingAct, [&] {
        Pick(B().m_pMatchModeCombo, "5-Bilder Gruppierung");
        ChooseSource();
        scanStatus = B().m_pStatusLabel->text();
        for (HDRBatchExposureWidget* widget : B().m_vSeriesWidgets)
            for (const SExp& file : widget ? widget->files() : VecSExp())
                inSeries.insert(QFileInfo(file.sPath).fileName());
        ChooseTarget();
        Pick(B().m_pFormatCombo, "TIF 8-Bit (*.tif)");
        Start();
    });
    EXPECT_EQ(inSeries.size(), 3u);
    EXPECT_EQ(scanStatus.toStdString(), "Belichtungsreihen anpassen oder Berechnung starten (5 Bild(er) übersprungen: "
                                        "eine Belichtungsreihe fasst höchstens drei Bilder)");
    const QStringList report = Report(progress);
    for (int i = 1; i <= 8; ++i) {
        const QString name = QString("Reihe_%1.jpg").arg(i);
        const bool listed =
            report.contains("Belichtungsreihe fasst höchstens drei Bilder: " + m_source + "/" + name);
        // EXPECT_NE on two booleans asks for exactly one of them: each photo is either in a series
        // or listed with the group size reason, never both and never neither.
        EXPECT_NE(inSeries.count(name) == 1, listed) << name.toStdString() << "\n" << report.join("\n").toStdString();
    }
    // The single series gives a single result.
    EXPECT_EQ(Results().size(), 1);
}

TEST_F(BatchRoad, TheMastersCameraModelAndDatesGoIntoJpegAndTiffResults)
{
    ASSERT_TRUE(WriteCameraJpeg(m_source + "/Kamera.jpg", 200, 150));
    // The source must carry the camera model before the run; otherwise the checks on the results
    // would mean nothing.
    ASSERT_EQ(TagText(m_source + "/Kamera.jpg", FIMD_EXIF_MAIN, "Model"), "NIKON D800");
    QString sourceAfter, targetAfter, presetAfter;
    int presetBefore = -1;
    Use(m_window->batchProcessingAct, [&] {
        Pick(B().m_pMatchModeCombo, "Einzelbilder");
        ChooseSource();
        ChooseTarget();
        Pick(B().m_pFormatCombo, "Jpeg 8-Bit (*.jpg)");
        // The second preset is chosen when there is one, and the first otherwise.
        B().m_pPPPresetCombo->setCurrentIndex(B().m_pPPPresetCombo->count() > 1 ? 1 : 0);
        presetBefore = B().m_pPPPresetCombo->currentIndex();
        Start();
        // A second run in another format is a format choice and one click.
        sourceAfter = B().m_pSourcePathEdit->text();
        targetAfter = B().m_pTargetPathEdit->text();
        presetAfter = B().m_pPPPresetCombo->currentText();
        EXPECT_EQ(B().m_pPPPresetCombo->currentIndex(), presetBefore);
        // The second run writes a 16-bit TIFF beside the JPEG, and the different extensions keep
        // both results.
        Pick(B().m_pFormatCombo, "TIFF 16-Bit (*.tiff)");
        Start();
    });
    EXPECT_EQ(sourceAfter, m_source);
    EXPECT_EQ(targetAfter, m_target);
    EXPECT_FALSE(presetAfter.isEmpty());
    ASSERT_EQ(Results(), (QStringList{"Kamera.jpg", "Kamera.tiff"}));

    const QString jpeg = m_target + "/Kamera.jpg";
    EXPECT_EQ(TagText(jpeg, FIMD_EXIF_MAIN, "Model"), "NIKON D800");
    // DateTime carries the source's change time and DateTimeOriginal its capture time.
    EXPECT_EQ(TagText(jpeg, FIMD_EXIF_MAIN, "DateTime"), "2016:03:01 12:00:00");
    EXPECT_EQ(TagText(jpeg, FIMD_EXIF_EXIF, "DateTimeOriginal"), "2016:03:01 11:59:58");
    // FreeImage keeps a TIFF's XMP packet, not its EXIF tags: there they travel as XMP.
    const QString tiff = m_target + "/Kamera.tiff";
    EXPECT_EQ(XmpValue(tiff, "tiff:Model"), "NIKON D800");
    EXPECT_EQ(XmpValue(tiff, "tiff:Make"), "NIKON CORPORATION");
    // In XMP the dates use the ISO form, with dashes and a T between date and time instead of the
    // EXIF colons.
    EXPECT_EQ(XmpValue(tiff, "exif:DateTimeOriginal"), "2016-03-01T11:59:58");
    EXPECT_EQ(XmpValue(tiff, "xmp:ModifyDate"), "2016-03-01T12:00:00");
    EXPECT_EQ(LoadedBitmap(tiff).BitsPerChannel(), 16);
}

TEST_F(BatchRoad, ThePostProcessingPresetLabelShowsWholeInBothLanguages)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "German");
        // The translator is loaded only for the English pass; the German pass uses the
        // untranslated texts.
        QTranslator translator;
        if (english) {
            ASSERT_TRUE(translator.load("translation_en_GB", QString(build_paths::appFolder) + "/translations"));
            QCoreApplication::installTranslator(&translator);
        }
        QString text;
        int width = 0;
        int needed = 0;
        // Every batch window makes the hover zoom label and deletes it with itself.
        QLabel* const zoom = g_pBatchZoomLabel;
        {
            CoutCapture quiet;
            // A separate window is built on the main window's operator and presets docks, shown,
            // and then rejected, so its destructor runs at the end of the block.
            HDRBatchWindow window(m_window.get(), m_window->m_pHDROperatorDock, m_window->m_pPresetsDockWidget);
            window.SetBrowserMode(0);
            window.SetFusionMode(0);
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            text = window.m_pPPPresetLabel->text();
            width = window.m_pPPPresetLabel->width();
            needed = window.m_pPPPresetLabel->fontMetrics().horizontalAdvance(text);
            window.reject();
        }
        // The global pointer is set back to the label it held before this window was made.
        g_pBatchZoomLabel = zoom;
        if (english)
            QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(text, english ? "PP preset:" : "PP Voreinstellung ZAVAVERudiz:");
        // The label must be at least as wide as its text needs in its own font, so nothing is cut
        // off.
        EXPECT_GE(width, needed);
    }
}

TEST_F(BatchRoad, ACutPhotoIsNamedWithItsDamageInTheReportAndStillWritten)
{
    // A photo cut at 60 %: the decoder returns it with its lower part filled.
    const DamagedImages::Bytes whole = DamagedImages::jpegPhoto(256, 192);
    // The cut keeps the first 60% of the bytes; for example, 6,000 of 10,000.
    const DamagedImages::Bytes cut = DamagedImages::cut(whole, whole.size() * 6 / 10);
    ASSERT_TRUE(WriteFileBytes(m_source + "/Angeschnitten.jpg",
                               QByteArray(reinterpret_cast<const char*>(cut.data()), qsizetype(cut.size()))));
    // One intact photo sits beside the damaged one.
    Photos(1);
    ProgressRecorder progress;
    Use(m_window->batchProcessingAct, [&] {
        Pick(B().m_pMatchModeCombo, "Einzelbilder");
        ChooseSource();
        ChooseTarget();
        Pick(B().m_pFormatCombo, "Jpeg 8-Bit (*.jpg)");
        Start();
    });
    const QStringList report = Report(progress);
    // Exactly one report line mentions damage, and it names the cut file with its full path.
    EXPECT_EQ(report.filter("beschädigt"), QStringList{"Bilddaten beschädigt: " + m_source + "/Angeschnitten.jpg"})
        << report.join("\n").toStdString();
    // Both files are written despite the damage, and the cut one keeps its full 256 by 192 size.
    EXPECT_EQ(Results(), (QStringList{"Angeschnitten.jpg", "Foto_01.jpg"}));
    const LoadedBitmap result(m_target + "/Angeschnitten.jpg");
    ASSERT_TRUE(result.get());
    EXPECT_EQ(result.Width(), 256);
    EXPECT_EQ(result.Height(), 192);
}

TEST_F(BatchRoad, AScanStoppedMidwayStartsAfreshAndAStartPressedMeanwhileRunsOnTheNewScan)
{
    // Photos large enough that reading the folder one at a time takes a while.
    QStringList expected;
    for (int i = 1; i <= 12; ++i) {
        const QString name = QString("Foto_%1.jpg").arg(i, 2, 10, QChar('0'));
        // The photos are 648 to 736 pixels wide and 480 high.
        ASSERT_TRUE(WritePhotoLikeImage(m_source + "/" + name, 640 + 8 * i, 480));
        expected << name;
    }
    // Events one batch at a time, so the scan is caught while it reads.
    const auto waitStepwise = [](const std::function<bool()>& done) {
        QDeadlineTimer deadline(120000);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::msleep(1);
        }
        return true;
    };
    ProgressRecorder progress;
    int loadedAtTheStop = -1;
    bool runningBeforeTheNewScan = true;
    Use(m_window->batchProcessingAct, [&] {
        Pick(B().m_pMatchModeCombo, "Einzelbilder");
        ChooseTarget();
        Pick(B().m_pFormatCombo, "Jpeg 8-Bit (*.jpg)");
        DialogRecorder dialogs;
        dialogs.QueuePath(m_source);
        {
            CoutCapture quiet;
            QTest::mouseClick(B().m_pSourceButton, Qt::LeftButton);
        }
        // Waits until the scan is loading and has read at least two files.
        ASSERT_TRUE(waitStepwise([this] { return B().m_bLoading && B().m_iLoadsDone >= 2; }));
        // "Starten" while the folder is read: the run waits for the scan.
        {
            CoutCapture quiet;
            QTest::mouseClick(B().m_pStartButton, Qt::LeftButton);
        }
        // A start pressed during the scan waits for the scan, so the run must not be running yet.
        runningBeforeTheNewScan = B().batchRunning();
        EXPECT_EQ(B().m_pStartButton->text(), "starte...");
        // The scan stopped midway by a change of its options, and made anew.
        loadedAtTheStop = B().m_iLoadsDone;
        {
            CoutCapture quiet;
            // Toggling the recursive option changes the scan's options, which stops the running
            // scan and starts a new one.
            QTest::mouseClick(B().m_pRecursiveCheckBox, Qt::LeftButton);
        }
        // Any sign of the run starting before the new scan makes the check at the end fail.
        runningBeforeTheNewScan = runningBeforeTheNewScan || B().batchRunning();
        ASSERT_TRUE(WaitFor([this] {
            return !B().batchRunning() && !B().m_pProgressThread && B().m_pStartButton->isEnabled() &&
                   !B().m_bStartPending;
        }));
    });
    EXPECT_FALSE(runningBeforeTheNewScan);
    EXPECT_GE(loadedAtTheStop, 2);
    EXPECT_LT(loadedAtTheStop, 12) << "the scan had ended before the stop";
    // All twelve photos are written, so the pending start ran on the complete new scan.
    EXPECT_EQ(Results(), expected) << Report(progress).join("\n").toStdString();
}

TEST_F(BatchRoad, TheFilmTypeChosenInTheDockReachesTheResultsOfTheRun)
{
    Photos(1);
    // The film type combo lives in the post-processing dock, not in the batch window.
    GUI::CComboBox* films = m_window->m_pPostProcessingDockWidget->m_pFilmTypComboBox;
    ASSERT_NE(films, nullptr);
    // One run without a film type, one with the film type the user picked;
    // the worker reads what the dock held when "Starten" was pressed.
    std::vector<std::unique_ptr<LoadedBitmap>> results;
    for (const char* film : {"Kein Filmtyp", "Hafenblau"}) {
        SCOPED_TRACE(film);
        // The target is emptied on each pass, so Results() sees only this run's file.
        QDir(m_target).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_target));
        {
            CoutCapture quiet;
            Pick(films, film);
        }
        Use(m_window->batchProcessingAct, [&] {
            Pick(B().m_pMatchModeCombo, "Einzelbilder");
            ChooseSource();
            ChooseTarget();
            Pick(B().m_pFormatCombo, "PNG 16-Bit (*.png)");
            B().m_pPPPresetCombo->setCurrentIndex(0);
            Start();
        });
        ASSERT_EQ(Results(), QStringList{"Foto_01.png"});
        // Each result is kept loaded for the comparison after the loop.
        results.push_back(std::make_unique<LoadedBitmap>(m_target + "/Foto_01.png"));
        ASSERT_TRUE(results.back()->get());
    }
    // The two results must differ by more than 0.01 in mean channel difference.
    EXPECT_GT(MeanDifference(*results[0], *results[1]), 0.01) << "the film type did not reach the run";
    {
        CoutCapture quiet;
        // The dock's film type is set back to the first entry for later tests.
        films->setCurrentIndex(0);
    }
}
