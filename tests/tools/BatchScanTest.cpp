// The batch source folder: which files a scan keeps and in which order, and
// how loaded images are sorted into series or left out.
#include "tests/common/FileBytes.h"
#include "tests/common/TempHome.h"
#include "tools/HDRBatchGrouping.h"
#include "tools/HDRBatchScan.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// A real 200 x 150 image in the given format: 8-bit RGB, or 96-bit float RGB.
bool WriteBatchTestImage(const QString& path, FREE_IMAGE_FORMAT format, bool floatPixels)
{
    FIBITMAP* bitmap = floatPixels ? FreeImage_AllocateT(FIT_RGBF, 200, 150) : FreeImage_Allocate(200, 150, 24);
    if (!bitmap)
        return false;
    for (unsigned y = 0; y < 150; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, static_cast<int>(y));
        for (unsigned x = 0; x < 200; ++x) {
            if (floatPixels) {
                auto* pixel = reinterpret_cast<FIRGBF*>(line) + x;
                pixel->red = pixel->green = pixel->blue = 0.25f + float(x) / 400.0f;
            } else {
                line[3 * x + FI_RGBA_RED] = line[3 * x + FI_RGBA_GREEN] = line[3 * x + FI_RGBA_BLUE] = BYTE(x);
            }
        }
    }
    const QByteArray name = QFile::encodeName(path);
    const bool saved = FreeImage_Save(format, bitmap, name.constData(), 0) != 0;
    FreeImage_Unload(bitmap);
    return saved;
}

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
    EXPECT_EQ(FileNames(list.files), (QStringList{"x.tif32", "b.jpeg", "A.JPG"}));
    EXPECT_EQ(list.listedCount, 5);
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
    for (const auto& row : cases) {
        SCOPED_TRACE(row.withSubfolders ? "with sub-folders" : "without sub-folders");
        const SBatchFileList list = listBatchSourceFiles(m_folder, row.withSubfolders);
        EXPECT_EQ(FileNames(list.files), row.names);
        EXPECT_EQ(list.listedCount, row.listed);
    }
}

TEST_F(BatchScanFolder, NoFolderOrAFolderWithoutImagesKeepsNothing)
{
    EXPECT_TRUE(listBatchSourceFiles(QString(), true).files.isEmpty());
    EXPECT_TRUE(listBatchSourceFiles(m_folder + "/missing", false).files.isEmpty());
    const QString textOnly = m_home.Path() + "/texts";
    ASSERT_TRUE(QDir().mkpath(textOnly));
    ASSERT_TRUE(WriteFileBytes(textOnly + "/notes.txt", "words"));
    const SBatchFileList list = listBatchSourceFiles(textOnly, false);
    EXPECT_TRUE(list.files.isEmpty());
    EXPECT_EQ(list.listedCount, 1);
}

TEST(BatchScan, FiftyExtensionsEachKeptInAnyCase)
{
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

SGroupingOutcome GroupSizes(const std::vector<std::pair<int, int>>& sizes, int groupSize)
{
    std::vector<SBatchSeriesShape> series;
    SGroupingOutcome outcome;
    for (const auto& [width, height] : sizes) {
        const int index = batchSeriesForImage(series, groupSize, width, height);
        if (index < 0)
            series.push_back({width, height, 1, true});
        else if (series[size_t(index)].imageCount < 3)
            ++series[size_t(index)].imageCount;
        else
            ++outcome.discarded;
    }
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
    EXPECT_EQ(batchSeriesForImage(series, 3, 200, 150), 2);
    EXPECT_EQ(batchSeriesForImage(series, 3, 300, 200), 1);
    EXPECT_EQ(batchSeriesForImage(series, 3, 150, 200), -1);
    EXPECT_EQ(batchSeriesForImage(series, 1, 200, 150), -1);
    EXPECT_EQ(batchSeriesForImage(series, 5, 200, 150), 3);
    EXPECT_EQ(batchSeriesForImage({}, 3, 200, 150), -1);
}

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
