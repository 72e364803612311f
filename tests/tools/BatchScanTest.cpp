// The batch source folder: which files a scan keeps and in which order, and
// how loaded images are sorted into series or left out.
#include "tests/tools/BatchWindowFixture.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/FileBytes.h"
#include "tests/common/TempHome.h"
#include "tools/HDRBatchLoadThread.h"
#include "tools/HDRBatchGrouping.h"
#include "tools/HDRBatchScan.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// A real 200 x 150 image in the given format: 8-bit RGB, or 96-bit float RGB.
bool WriteBatchTestImage(const QString& path, FREE_IMAGE_FORMAT format, bool floatPixels)
{
    // The 200 x 150 size is also the default size the window tests use for a normal image, so a
    // file written here counts as large enough to keep.
    FIBITMAP* bitmap = floatPixels ? FreeImage_AllocateT(FIT_RGBF, 200, 150) : FreeImage_Allocate(200, 150, 24);
    if (!bitmap)
        return false;
    for (unsigned y = 0; y < 150; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, static_cast<int>(y));
        for (unsigned x = 0; x < 200; ++x) {
            if (floatPixels) {
                auto* pixel = reinterpret_cast<FIRGBF*>(line) + x;
                // Each pixel is grey, and it brightens from left to right: x = 0 gives 0.25 and x
                // = 199 gives 0.25 + 199/400 = 0.7475, so no pixel is black or white.
                pixel->red = pixel->green = pixel->blue = 0.25f + float(x) / 400.0f;
            } else {
                // Each channel of a 24-bit pixel gets the same byte x, which gives a grey ramp
                // from 0 at the left edge to 199 at the right edge.
                line[3 * x + FI_RGBA_RED] = line[3 * x + FI_RGBA_GREEN] = line[3 * x + FI_RGBA_BLUE] = BYTE(x);
            }
        }
    }
    // FreeImage takes a char* path, so the QString is converted with Qt's local 8-bit file name
    // encoding, and the array must outlive the save call.
    const QByteArray name = QFile::encodeName(path);
    const bool saved = FreeImage_Save(format, bitmap, name.constData(), 0) != 0;
    // The bitmap is unloaded whether or not the save succeeded, so a failed write leaks nothing.
    FreeImage_Unload(bitmap);
    return saved;
}

// Strips the folders, so expected lists can name bare files whatever temporary home the test uses.
QStringList FileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

class BatchScanFolder : public ::testing::Test
{
protected:
    // Builds one folder in which each file tests a rule. Three files have image extensions,
    // y.jpg.bak is a real JPEG whose last extension is not an image one, c.txt is text, and M.png
    // lies in a sub-folder.
    void SetUp() override
    {
        m_folder = m_home.Path() + "/source";
        ASSERT_TRUE(QDir().mkpath(m_folder + "/inner"));
        ASSERT_TRUE(WriteBatchTestImage(m_folder + "/A.JPG", FIF_JPEG, false));
        ASSERT_TRUE(WriteBatchTestImage(m_folder + "/b.jpeg", FIF_JPEG, false));
        ASSERT_TRUE(WriteBatchTestImage(m_folder + "/x.tif32", FIF_TIFF, true));
        ASSERT_TRUE(WriteBatchTestImage(m_folder + "/y.jpg.bak", FIF_JPEG, false));
        ASSERT_TRUE(WriteFileBytes(m_folder + "/c.txt", "not an image"));
        ASSERT_TRUE(WriteBatchTestImage(m_folder + "/inner/M.png", FIF_PNG, false));
    }

    TempHome m_home;
    QString m_folder;
};

} // namespace

TEST_F(BatchScanFolder, KeepsImageExtensionsWithoutRegardToCaseFromZToA)
{
    const SBatchFileList list = listBatchSourceFiles(m_folder, false);
    // The kept files come in descending name order (x, b, A), and the last two show that the
    // extension test ignores case.
    EXPECT_EQ(FileNames(list.files), (QStringList{"x.tif32", "b.jpeg", "A.JPG"}));
    // listedCount is taken before the extension filter: the five top-level files, while the inner
    // folder itself is not counted.
    EXPECT_EQ(list.listedCount, 5);
    // Every kept path is absolute and is joined to the source folder with a single slash.
    for (const QString& path : list.files)
        EXPECT_EQ(path, m_folder + "/" + QFileInfo(path).fileName());
}

TEST_F(BatchScanFolder, SubfolderImagesOnlyWithTheSubfolderOption)
{
    const struct {
        bool withSubfolders;
        QStringList names;
        int listed;
    } cases[] = {
        {false, {"x.tif32", "b.jpeg", "A.JPG"}, 5},
        {true, {"x.tif32", "M.png", "b.jpeg", "A.JPG"}, 6},
    };
    // With sub-folders, M.png is listed and kept, which raises the count before filtering from 5
    // to 6.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.withSubfolders ? "with sub-folders" : "without sub-folders");
        const SBatchFileList list = listBatchSourceFiles(m_folder, row.withSubfolders);
        EXPECT_EQ(FileNames(list.files), row.names);
        EXPECT_EQ(list.listedCount, row.listed);
    }
}

TEST_F(BatchScanFolder, NoFolderOrAFolderWithoutImagesKeepsNothing)
{
    // An empty path and a missing folder both produce an empty list rather than an error.
    EXPECT_TRUE(listBatchSourceFiles(QString(), true).files.isEmpty());
    EXPECT_TRUE(listBatchSourceFiles(m_folder + "/missing", false).files.isEmpty());
    const QString textOnly = m_home.Path() + "/texts";
    ASSERT_TRUE(QDir().mkpath(textOnly));
    ASSERT_TRUE(WriteFileBytes(textOnly + "/notes.txt", "words"));
    const SBatchFileList list = listBatchSourceFiles(textOnly, false);
    EXPECT_TRUE(list.files.isEmpty());
    // Nothing is kept, but the text file still counts as listed, so callers can tell an empty
    // folder from one without images.
    EXPECT_EQ(list.listedCount, 1);
}

TEST(BatchScan, FiftyExtensionsEachKeptInAnyCase)
{
    // The table holds exactly 50 extensions. Each must match in upper and lower case and only at
    // the end of the path.
    EXPECT_EQ(batchImageExtensions().size(), 50);
    for (const QString& extension : batchImageExtensions()) {
        EXPECT_TRUE(hasBatchImageExtension("/f/IMG" + extension.toUpper())) << extension.toStdString();
        EXPECT_TRUE(hasBatchImageExtension("/f/img" + extension)) << extension.toStdString();
        EXPECT_FALSE(hasBatchImageExtension("/f/img" + extension + ".bak")) << extension.toStdString();
    }
}

namespace {

// Sorts a sequence of image sizes into series as the loading does: a series
// found for the image takes it unless it already holds three images (then the
// image is left out); no series found starts a new one.
struct SGroupingOutcome
{
    std::vector<int> counts;
    int discarded = 0;
};

// Mirrors the loader's rule with a cap of three per series. For example, mode 5 with eight
// same-size images fills one series to 3 because batchSeriesForImage keeps returning it while 3 <
// 5, and the other 5 are discarded.
SGroupingOutcome GroupSizes(const std::vector<std::pair<int, int>>& sizes, int groupSize)
{
    std::vector<SBatchSeriesShape> series;
    SGroupingOutcome outcome;
    for (const auto& [width, height] : sizes) {
        // A negative index means no series fits, and the image then opens a new series with one
        // image whose fourth field is true.
        const int index = batchSeriesForImage(series, groupSize, width, height);
        if (index < 0)
            series.push_back({width, height, 1, true});
        else if (series[size_t(index)].imageCount < 3)
            ++series[size_t(index)].imageCount;
        else
            ++outcome.discarded;
    }
    // The counts are reported in creation order, which the expected tables rely on.
    for (const SBatchSeriesShape& shape : series)
        outcome.counts.push_back(shape.imageCount);
    return outcome;
}

} // namespace

TEST(BatchGrouping, FixedGroupSizesTable)
{
    const std::pair<int, int> normal{200, 150}, other{300, 200};
    const struct {
        const char* name;
        int groupSize;
        std::vector<std::pair<int, int>> sizes;
        std::vector<int> counts;
        int discarded;
    } cases[] = {
        {"mode 3, seven images", 3, std::vector<std::pair<int, int>>(7, normal), {3, 3, 1}, 0},
        {"mode 3, two sizes", 3, {normal, other, normal, other, other, normal, normal}, {3, 3, 1}, 0},
        {"mode 3, sizes apart", 3, {normal, other, other, normal}, {2, 2}, 0},
        {"mode 5, eight images", 5, std::vector<std::pair<int, int>>(8, normal), {3}, 5},
        {"single images", 1, std::vector<std::pair<int, int>>(4, normal), {1, 1, 1, 1}, 0},
        {"mode 2, five images", 2, std::vector<std::pair<int, int>>(5, normal), {2, 2, 1}, 0},
    };
    // In mode 3 with two sizes, the normal images fill series 0 and the other images fill series
    // 1. The fourth normal image finds series 0 full at 3 and opens series 2, which gives {3, 3,
    // 1}.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const SGroupingOutcome outcome = GroupSizes(row.sizes, row.groupSize);
        EXPECT_EQ(outcome.counts, row.counts);
        EXPECT_EQ(outcome.discarded, row.discarded);
    }
}

TEST(BatchGrouping, NewestUnfilledSeriesOfTheSameSizeAndNeverOneTakenOut)
{
    std::vector<SBatchSeriesShape> series{
        {200, 150, 1, true}, {300, 200, 1, true}, {200, 150, 1, true}, {200, 150, 3, true}, {200, 150, 1, false}};
    // Series 0 and 2 both match with one image each, and the newest one, index 2, wins. Index 3 is
    // full for mode 3, and index 4 has false as its fourth field.
    EXPECT_EQ(batchSeriesForImage(series, 3, 200, 150), 2);
    EXPECT_EQ(batchSeriesForImage(series, 3, 300, 200), 1);
    // Width and height must match in order: a 150 x 200 image does not join the 200 x 150 series.
    EXPECT_EQ(batchSeriesForImage(series, 3, 150, 200), -1);
    // In mode 1, no series is ever returned, so each image starts its own series.
    EXPECT_EQ(batchSeriesForImage(series, 1, 200, 150), -1);
    // In mode 5, the series holding 3 images is still below the group size, so it is the newest
    // match. Index 4 is skipped even though it is newer.
    EXPECT_EQ(batchSeriesForImage(series, 5, 200, 150), 3);
    EXPECT_EQ(batchSeriesForImage({}, 3, 200, 150), -1);
}

// Images with a luminance below 0.01, or NaN, are too dark, and those at 0.95 or above are too
// bright. Both bounds are checked on either side.
TEST(BatchGrouping, AutomaticModeLuminanceGate)
{
    const struct {
        float luminance;
        std::optional<EBatchSkipReason> skip;
    } cases[] = {
        {0.0f, EBatchSkipReason::TooDark},
        {0.0099f, EBatchSkipReason::TooDark},
        {std::numeric_limits<float>::quiet_NaN(), EBatchSkipReason::TooDark},
        {0.01f, std::nullopt},
        {0.5f, std::nullopt},
        {0.9499f, std::nullopt},
        {0.95f, EBatchSkipReason::TooBright},
        {1.0f, EBatchSkipReason::TooBright},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.luminance);
        EXPECT_EQ(batchLuminanceSkip(row.luminance), row.skip);
    }
}

// ---- through the window ---------------------------------------------------------------

using BatchScanWindow = BatchWindowFixture;

TEST_F(BatchScanWindow, ListsTheImagesOfTheFolderAndItsSubFoldersOnlyWhenAsked)
{
    ASSERT_TRUE(WriteBatchTestImage(m_source + "/A.JPG", FIF_JPEG, false));
    ASSERT_TRUE(WriteBatchTestImage(m_source + "/b.jpeg", FIF_JPEG, false));
    ASSERT_TRUE(WriteBatchTestImage(m_source + "/x.tif32", FIF_TIFF, true));
    ASSERT_TRUE(WriteBatchTestImage(m_source + "/y.jpg.bak", FIF_JPEG, false));
    ASSERT_TRUE(WriteFileBytes(m_source + "/c.txt", "not an image"));
    ASSERT_TRUE(QDir().mkpath(m_source + "/inner"));
    ASSERT_TRUE(WriteBatchTestImage(m_source + "/inner/M.png", FIF_PNG, false));
    // Verbose mode makes the scan print its load path and its file counts before and after the
    // extension filter. The output is captured for the checks below.
    MP_UI_SetVerbose(1);
    std::string printed;
    {
        CoutCapture capture;
        Scan(1);
        printed = capture.Text();
    }
    MP_UI_SetVerbose(0);
    // Series titles are file names without their extension, in the same descending order that
    // listBatchSourceFiles returns.
    EXPECT_EQ(SeriesTitles(), (QStringList{"x", "b", "A"}));
    EXPECT_NE(printed.find("LoadPath: " + m_source.toStdString() + "\n"), std::string::npos);
    EXPECT_NE(printed.find("Batchfiles before Extension Filter: 5\n"), std::string::npos);
    EXPECT_NE(printed.find("Batchfiles after Extension Filter: 3\n"), std::string::npos);

    // Toggling the sub-folder box starts a new scan by itself. WaitUntilReady waits for it before
    // the titles are read.
    QTest::mouseClick(B().m_pRecursiveCheckBox, Qt::LeftButton);
    ASSERT_TRUE(B().m_pRecursiveCheckBox->isChecked());
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_EQ(SeriesTitles(), (QStringList{"x", "M", "b", "A"}));
    // Unchecking the box scans again, and the sub-folder image disappears.
    QTest::mouseClick(B().m_pRecursiveCheckBox, Qt::LeftButton);
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_EQ(SeriesTitles(), (QStringList{"x", "b", "A"}));
}

TEST_F(BatchScanWindow, GroupsTheImagesByMatchMode)
{
    const struct {
        const char* name;
        int mode;
        std::vector<std::pair<int, int>> sizes; // image sizes, one file each
        std::vector<int> counts;                // series sizes, largest first
    } cases[] = {
        {"groups of three", 3, std::vector<std::pair<int, int>>(7, {200, 150}), {3, 3, 1}},
        {"groups of three, two sizes", 3,
         {{200, 150}, {300, 200}, {200, 150}, {300, 200}, {200, 150}, {200, 150}, {300, 200}}, {3, 3, 1}},
        {"groups of five", 5, std::vector<std::pair<int, int>>(8, {200, 150}), {3}},
        {"single images", 1, std::vector<std::pair<int, int>>(4, {200, 150}), {1, 1, 1, 1}},
    };
    int folderNumber = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case gets its own folder, so images from earlier cases never mix into its series.
        const QString folder = m_home.Path() + QString("/folder%1").arg(++folderNumber);
        ASSERT_TRUE(QDir().mkpath(folder));
        for (size_t i = 0; i < row.sizes.size(); ++i)
            ASSERT_TRUE(WriteBatchGreyImage(folder + QString("/IMG_%1.JPG").arg(i), row.sizes[i].first,
                                            row.sizes[i].second, 128));
        // The source field is cleared before each case's folder is scanned.
        PasteSource("");
        Scan(row.mode, folder);
        // With groups of five, eight images give a single series of 3, the same cap that
        // GroupSizes shows with 5 images left out.
        EXPECT_EQ(SeriesSizes(), row.counts);
        // Every series holds images of one size only.
        for (HDRBatchExposureWidget* widget : Series())
            for (CExposure* image : widget->series()->m_vExposures)
                EXPECT_EQ(image->m_iWidth, widget->series()->m_iWidth);
        // Only the two-size case is checked this way. The four 200-wide images give a series of 3
        // and one of 1, and the three 300-wide images give one series of 3. Sorting makes the
        // check independent of the order in which the threads load.
        if (row.mode == 3 && row.sizes.front() != row.sizes[1]) {
            std::vector<std::pair<int, int>> bySize;
            for (HDRBatchExposureWidget* widget : Series())
                bySize.push_back({widget->series()->m_iWidth, widget->imageCount()});
            std::sort(bySize.begin(), bySize.end());
            EXPECT_EQ(bySize, (std::vector<std::pair<int, int>>{{200, 1}, {200, 3}, {300, 3}}));
        }
    }
}

TEST_F(BatchScanWindow, AutomaticModeLeavesOutDarkAndBrightImagesAndListsThem)
{
    // The last argument is the grey level. Levels 0 and 255 are the ones expected to fall outside
    // the automatic mode's luminance gate.
    Image("IMG_0001.JPG", 200, 150, 128);
    Image("IMG_0002.JPG", 200, 150, 60);
    Image("IMG_0003.JPG", 200, 150, 0);
    Image("IMG_0004.JPG", 200, 150, 255);
    Scan(0);
    QStringList titles = SeriesTitles();
    // The titles are sorted before the check, so it does not depend on load order. In automatic
    // mode, the title keeps the extension after an underscore.
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"IMG_0001_JPG", "IMG_0002_JPG"}));
    // In automatic mode, two kept images of the same size still form two separate single-image
    // series.
    EXPECT_EQ(SeriesSizes(), (std::vector<int>{1, 1}));
    ASSERT_EQ(B().m_vSkippedFiles.size(), 2);
    for (const SBatchSkippedFile& skipped : B().m_vSkippedFiles)
        EXPECT_EQ(skipped.reason, QFileInfo(skipped.path).fileName() == "IMG_0003.JPG" ? EBatchSkipReason::TooDark
                                                                                          : EBatchSkipReason::TooBright)
            << skipped.path.toStdString();
    // The status line adds the count of skipped files.
    EXPECT_EQ(B().m_pStatusLabel->text().toStdString(), "Belichtungsreihen anpassen oder Berechnung starten (2 Datei(en) übersprungen)");
}

TEST_F(BatchScanWindow, DamagedAndSmallFilesAreLeftOutCountedAndListed)
{
    Image("a_good.jpg");
    // A width of 119 is too small, while the 200 x 150 default is kept.
    Image("b_small.jpg", 119, 150);
    ASSERT_TRUE(WriteFileBytes(m_source + "/c_empty.jpg", QByteArray()));
    ASSERT_TRUE(WritePhotoLikeImage(m_work + "/whole.png", 200, 150));
    const QByteArray png = ReadFileBytes(m_work + "/whole.png");
    // The whole PNG must be over 300 bytes, so the third kept below (over 100 bytes) is a real but
    // truncated file.
    ASSERT_GT(png.size(), 300);
    ASSERT_TRUE(WriteFileBytes(m_source + "/d_cut.png", png.left(png.size() / 3)));
    ASSERT_TRUE(WriteFileBytes(m_source + "/e_text.tif", "only words, no picture"));
    Scan(1);
    EXPECT_EQ(SeriesTitles(), (QStringList{"a_good"}));
    // Every listed file counts as a finished load, the four skipped ones included, so the progress
    // bar still reaches its maximum.
    EXPECT_EQ(B().m_iLoadsDone, 5);
    EXPECT_EQ(B().m_pProgressBar->value(), B().m_pProgressBar->maximum());
    std::map<QString, EBatchSkipReason> reasons;
    for (const SBatchSkippedFile& skipped : B().m_vSkippedFiles)
        reasons[QFileInfo(skipped.path).fileName()] = skipped.reason;
    EXPECT_EQ(reasons, (std::map<QString, EBatchSkipReason>{{"b_small.jpg", EBatchSkipReason::TooSmall},
                                                            {"c_empty.jpg", EBatchSkipReason::Unreadable},
                                                            {"d_cut.png", EBatchSkipReason::Unreadable},
                                                            {"e_text.tif", EBatchSkipReason::Unreadable}}));
    EXPECT_EQ(B().m_pStatusLabel->text().toStdString(), "Belichtungsreihen anpassen oder Berechnung starten (4 Datei(en) übersprungen)");
}

TEST_F(BatchScanWindow, TheListShowsTheSeriesFromAAtTheTopToZAtTheBottom)
{
    Image("C.jpg");
    Image("a.jpg");
    Image("B.jpg");
    Scan(1);
    // The order is C, B, a. Sorting by case-sensitive code points would put a first, so this order
    // shows that case is ignored.
    ASSERT_EQ(SeriesTitles(), (QStringList{"C", "B", "a"}));
    // The short wait lets the layout place the widgets before their positions are read.
    QTest::qWait(20);
    std::vector<HDRBatchExposureWidget*> list = Series();
    // The screen order is the reverse of the list: the last widget (a) is at the top, and the
    // first (C) is at the bottom.
    EXPECT_LT(list[2]->y(), list[1]->y());
    EXPECT_LT(list[1]->y(), list[0]->y());
    EXPECT_EQ(B().m_pSeriesGroup->title(), "Belichtungsreihen: 3");
}

TEST_F(BatchScanWindow, RescansOfMatchModeFolderAndDialog)
{
    Images(12);
    SelectMatchMode(1);
    PasteSource(m_source);
    // The test waits until some series exist but loading has not finished, so the mode change
    // below hits a running scan.
    ASSERT_TRUE(WaitFor([this] { return B().m_vSeriesWidgets.size() >= 2; }));
    ASSERT_TRUE(B().m_bLoading);
    // QPointer goes null when its object is deleted, which lets the checks below prove that the
    // threads and widgets are destroyed.
    std::vector<QPointer<HDRBatchLoadThread>> threads(B().m_vLoadThreads.begin(), B().m_vLoadThreads.end());
    std::vector<QPointer<HDRBatchExposureWidget>> widgets(B().m_vSeriesWidgets.begin(), B().m_vSeriesWidgets.end());
    // Changing the match mode while loading: every load thread and series goes, the scan starts again.
    SelectMatchMode(2);
    for (const QPointer<HDRBatchLoadThread>& thread : threads)
        EXPECT_TRUE(thread.isNull());
    for (const QPointer<HDRBatchExposureWidget>& widget : widgets)
        EXPECT_TRUE(widget.isNull());
    ASSERT_TRUE(WaitUntilReady());
    // Twelve images in pairs give six series of two.
    EXPECT_EQ(SeriesSizes(), std::vector<int>(6, 2));

    // The same folder again, or a change of the target field, does nothing.
    widgets.assign(B().m_vSeriesWidgets.begin(), B().m_vSeriesWidgets.end());
    PasteSource(m_source);
    QTest::keyClicks(B().m_pTargetPathEdit, "/tmp");
    QTest::qWait(20);
    // After loading, the twelve finished load threads stay in the list. The unchanged source and
    // the target edit started no new scan.
    EXPECT_TRUE(B().m_vLoadThreads.size() == 12 && !B().m_bLoading);
    for (const QPointer<HDRBatchExposureWidget>& widget : widgets)
        EXPECT_FALSE(widget.isNull());

    // Chosen again through the folder dialog, it is scanned again.
    {
        DialogRecorder dialogs;
        // The recorder answers the folder dialog with the same path. Choosing a folder through the
        // dialog scans even when the path is unchanged.
        dialogs.QueuePath(m_source);
        QTest::mouseClick(B().m_pSourceButton, Qt::LeftButton);
    }
    for (const QPointer<HDRBatchExposureWidget>& widget : widgets)
        EXPECT_TRUE(widget.isNull());
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_EQ(SeriesSizes(), std::vector<int>(6, 2));

    // A path that names no folder empties the list.
    PasteSource("relative/folder");
    EXPECT_TRUE(Series().empty());
    EXPECT_TRUE(B().m_vLoadThreads.isEmpty());
    EXPECT_EQ(B().m_pSeriesGroup->title(), "Belichtungsreihen");
    EXPECT_EQ(B().m_pStatusLabel->text().toStdString(), "Bitte gültigen Quell & Zielordner wählen...");
}

TEST_F(BatchScanWindow, AFolderWithoutImagesStartsNoThread)
{
    ASSERT_TRUE(WriteFileBytes(m_source + "/notes.txt", "text"));
    // The start button is disabled first, so the check at the end proves that the scan's ending
    // enables it.
    B().m_pStartButton->setEnabled(false);
    SelectMatchMode(1);
    PasteSource(m_source);
    EXPECT_EQ(B().m_pStatusLabel->text().toStdString(), "Der Quellordner enthält keine Bilddateien.");
    EXPECT_TRUE(B().m_vLoadThreads.isEmpty());
    EXPECT_EQ(B().m_pPreviewsThread, nullptr);
    // Loading every image and keeping none ends the same way, with the start button ready.
    Image("dark.jpg", 200, 150, 0);
    B().m_pStartButton->setEnabled(false);
    SelectMatchMode(0);
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_TRUE(Series().empty());
    EXPECT_EQ(B().m_pPreviewsThread, nullptr);
    EXPECT_EQ(B().m_pStatusLabel->text().toStdString(), "Der Quellordner enthält keine Bilddateien. (1 Datei(en) übersprungen)");
    EXPECT_EQ(B().m_pStartButton->text(), "Starten");
    // Ending with no kept images still restores the start button's text and enables it.
    EXPECT_TRUE(B().m_pStartButton->isEnabled());
}
