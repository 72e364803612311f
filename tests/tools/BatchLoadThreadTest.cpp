// One batch source file decoded on its own thread: real files written by the
// test, real threads; damaged files end without a bitmap and without a crash.
#include "tests/common/FileBytes.h"
#include "tests/common/TempHome.h"
#include "tools/HDRBatchLoadThread.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <vector>

namespace {

bool WriteLoadTestImage(const QString& path, FREE_IMAGE_FORMAT format, FREE_IMAGE_TYPE type, int bpp)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(type, 200, 150, bpp);
    if (!bitmap)
        return false;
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
    ASSERT_TRUE(WriteLoadTestImage(folder + "/a.jpg", FIF_JPEG, FIT_BITMAP, 24));
    ASSERT_TRUE(WriteLoadTestImage(folder + "/deep.png", FIF_PNG, FIT_RGB16, 48));
    ASSERT_TRUE(WriteLoadTestImage(folder + "/float.tif32", FIF_TIFF, FIT_RGBF, 96));
    ASSERT_TRUE(WriteFileBytes(folder + "/empty.jpg", QByteArray()));
    ASSERT_TRUE(WriteFileBytes(folder + "/words.tif", "this is text, not a picture"));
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
    std::vector<std::unique_ptr<HDRBatchLoadThread>> threads;
    for (const auto& row : cases) {
        threads.push_back(std::make_unique<HDRBatchLoadThread>(folder + "/" + row.name, true));
        threads.back()->start(QThread::IdlePriority);
    }
    for (size_t i = 0; i < threads.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_TRUE(threads[i]->wait(QDeadlineTimer(30000)));
        EXPECT_EQ(threads[i]->m_Exp.sPath, folder + "/" + cases[i].name);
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
    auto thread = std::make_unique<HDRBatchLoadThread>(path, false);
    thread->start();
    ASSERT_TRUE(thread->wait(QDeadlineTimer(30000)));
    ASSERT_NE(thread->m_Exp.pBitmap, nullptr);
    thread->releaseBitmap();
    EXPECT_EQ(thread->m_Exp.pBitmap, nullptr);
    EXPECT_EQ(thread->takeBitmap(), nullptr);
    // A second thread still running when deleted is waited for, not torn down.
    auto running = std::make_unique<HDRBatchLoadThread>(path, false);
    running->start();
    running.reset();
}
