// One batch source file decoded on its own thread: real files written by the
// test, real threads; damaged files end without a bitmap and without a crash.
#include "tests/common/ExifFixtures.h"
#include "tests/common/FileBytes.h"
#include "tests/common/TempHome.h"
#include "tools/HDRBatchLoadThread.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <vector>

namespace {

// Writes a 200 by 150 bitmap of the given FreeImage type and bit depth to path in the given
// format. It returns false when allocation or saving fails, and the bitmap is unloaded whichever
// way saving ends.
bool WriteLoadTestImage(const QString& path, FREE_IMAGE_FORMAT format, FREE_IMAGE_TYPE type, int bpp)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(type, 200, 150, bpp);
    if (!bitmap)
        return false;
    // FreeImage takes a char path, so the name is first encoded in the local file system encoding.
    const QByteArray name = QFile::encodeName(path);
    const bool saved = FreeImage_Save(format, bitmap, name.constData(), 0) != 0;
    FreeImage_Unload(bitmap);
    return saved;
}

} // namespace

TEST(BatchLoadThread, ReadableImagesLoadAndDamagedFilesEndWithoutBitmap)
{
    TempHome home;
    const QString folder = home.Path();
    // There are three readable sources of different depths: a 24-bit JPEG, a 48-bit PNG (three
    // 16-bit channels) and a 96-bit float TIFF under the extension tif32.
    ASSERT_TRUE(WriteLoadTestImage(folder + "/a.jpg", FIF_JPEG, FIT_BITMAP, 24));
    ASSERT_TRUE(WriteLoadTestImage(folder + "/deep.png", FIF_PNG, FIT_RGB16, 48));
    ASSERT_TRUE(WriteLoadTestImage(folder + "/float.tif32", FIF_TIFF, FIT_RGBF, 96));
    ASSERT_TRUE(WriteFileBytes(folder + "/empty.jpg", QByteArray()));
    ASSERT_TRUE(WriteFileBytes(folder + "/words.tif", "this is text, not a picture"));
    // The cut PNG keeps the first third of the deep PNG's bytes. The size check makes sure there
    // is a real file to cut; for example, 600 bytes give a 200-byte fragment.
    const QByteArray png = ReadFileBytes(folder + "/deep.png");
    ASSERT_GT(png.size(), 200);
    ASSERT_TRUE(WriteFileBytes(folder + "/cut.png", png.left(png.size() / 3)));

    const struct {
        const char* name;
        bool loads;
    } cases[] = {
        {"a.jpg", true},      {"deep.png", true},  {"float.tif32", true},
        {"empty.jpg", false}, {"words.tif", false}, {"cut.png", false},
    };
    // Every thread is started before any is waited for, so the six loads run at once. The unique
    // pointers keep each thread alive until the checks below.
    std::vector<std::unique_ptr<HDRBatchLoadThread>> threads;
    for (const auto& row : cases) {
        threads.push_back(std::make_unique<HDRBatchLoadThread>(folder + "/" + row.name, true));
        threads.back()->start(QThread::IdlePriority);
    }
    for (size_t i = 0; i < threads.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // A thread that has not ended after 30 seconds stops the test here instead of hanging it.
        ASSERT_TRUE(threads[i]->wait(QDeadlineTimer(30000)));
        // The path is recorded whether or not the file could be decoded.
        EXPECT_EQ(threads[i]->m_Exp.sPath, folder + "/" + cases[i].name);
        // takeBitmap hands the bitmap over: the thread's own pointer is null afterwards, and the
        // caller unloads the bitmap.
        FIBITMAP* bitmap = threads[i]->takeBitmap();
        EXPECT_EQ(bitmap != nullptr, cases[i].loads);
        EXPECT_EQ(threads[i]->m_Exp.pBitmap, nullptr);
        if (bitmap) {
            EXPECT_EQ(FreeImage_GetWidth(bitmap), 200u);
            EXPECT_EQ(FreeImage_GetHeight(bitmap), 150u);
            FreeImage_Unload(bitmap);
        }
    }
}

TEST(BatchLoadThread, ABitmapNobodyTookIsReleasedWithTheThread)
{
    TempHome home;
    const QString path = home.Path() + "/a.jpg";
    ASSERT_TRUE(WriteLoadTestImage(path, FIF_JPEG, FIT_BITMAP, 24));
    // Here the second argument is false, the setting the third test calls the orientation switch.
    auto thread = std::make_unique<HDRBatchLoadThread>(path, false);
    thread->start();
    ASSERT_TRUE(thread->wait(QDeadlineTimer(30000)));
    // A non-empty full size is the sign that decoding happened.
    ASSERT_FALSE(thread->fullSize().isEmpty()) << "the file was not decoded";
    ASSERT_NE(thread->m_Exp.pBitmap, nullptr);
    // releaseBitmap frees the bitmap inside the thread, so nothing is left for takeBitmap.
    thread->releaseBitmap();
    EXPECT_EQ(thread->m_Exp.pBitmap, nullptr);
    EXPECT_EQ(thread->takeBitmap(), nullptr);
    // A second thread still running when deleted is waited for, not torn down.
    auto running = std::make_unique<HDRBatchLoadThread>(path, false);
    running->start();
    // No wait comes before the reset, so the destructor itself meets a thread that may still be
    // loading.
    running.reset();
}

// A camera-sized JPEG is decoded at a reduced scale for the series preview;
// the thread still reports the picture's own size, upright.
TEST(BatchLoadThread, LargeJpegsDecodeSmallerAndKeepTheirOwnSize)
{
    TempHome home;
    const QString folder = home.Path();
    // 2400 by 1600 is 3,840,000 pixels, above the 16 * 14400 = 230,400 limit of the size check
    // below. 200 by 150 is 30,000 pixels and stays under that limit.
    FIBITMAP* large = FreeImage_Allocate(2400, 1600, 24);
    FIBITMAP* small = FreeImage_Allocate(200, 150, 24);
    ASSERT_TRUE(large && small);
    // Encodes the bitmap as a JPEG carrying an EXIF orientation block and writes the bytes into
    // the folder under the given name.
    const auto write = [&](const QString& name, FIBITMAP* bitmap, uint16_t orientation) {
        const std::vector<uint8_t> bytes = jpegWithExif(bitmap, exifOrientationBlock(orientation));
        return WriteFileBytes(folder + "/" + name, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                              qsizetype(bytes.size())));
    };
    ASSERT_TRUE(write("large.jpg", large, 1));
    // EXIF orientation 6 marks a picture to be turned a quarter turn, so its full size is expected
    // as 1600 by 2400.
    ASSERT_TRUE(write("turned.jpg", large, 6));
    ASSERT_TRUE(write("small.jpg", small, 1));
    FreeImage_Unload(large);
    FreeImage_Unload(small);

    const struct {
        const char* name;
        bool orientationSwitch;
        QSize full;
        // This is the upper bound for the decoded size: half of each side for the large pictures,
        // and the full size for the small one.
        QSize decodedAtMost;
    } cases[] = {
        {"large.jpg", true, {2400, 1600}, {1200, 800}},
        {"turned.jpg", true, {1600, 2400}, {800, 1200}},
        // A JPEG stands upright whatever the switch says.
        {"turned.jpg", false, {1600, 2400}, {800, 1200}},
        {"small.jpg", true, {200, 150}, {200, 150}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.name) + (row.orientationSwitch ? " upright" : " as stored"));
        HDRBatchLoadThread thread(folder + "/" + row.name, row.orientationSwitch);
        thread.start();
        ASSERT_TRUE(thread.wait(QDeadlineTimer(30000)));
        FIBITMAP* bitmap = thread.takeBitmap();
        ASSERT_NE(bitmap, nullptr);
        // The decoded size is read before the bitmap is unloaded.
        const QSize decoded(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
        FreeImage_Unload(bitmap);
        EXPECT_EQ(thread.fullSize(), row.full);
        EXPECT_LE(decoded.width(), row.decodedAtMost.width());
        EXPECT_LE(decoded.height(), row.decodedAtMost.height());
        // Still four source pixels per preview side at least (a preview of 14400 pixels).
        if (row.full.width() * row.full.height() > 16 * 14400) {
            EXPECT_GE(decoded.width() * decoded.height(), 16 * 14400 * 9 / 10);
        }
        // The decoded bitmap must have the same landscape or portrait shape as the full size, so
        // the turned file is decoded upright.
        EXPECT_EQ(decoded.width() > decoded.height(), row.full.width() > row.full.height());
    }
}
