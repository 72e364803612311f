#include "model/series/CImageLoader.h"
#include "model/exposure/ImageFiles.h"
#include "ModelFixture.h"
#include "tests/common/RareFormatImages.h"

#include <QFile>

namespace {
class ImageLoaderTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        FIBITMAP* b = makeRGB8(64, 48, [](int x, int y) { return uint32_t(x * 4) << 16 | uint32_t(y * 5); });
        ASSERT_TRUE(saveBitmap(b, FIF_PNG, path("good.png")));
        FreeImage_Unload(b);
        ASSERT_TRUE(writeBytes(path("notes.txt"), {0x13, 0x37, 0x00, 0xFE, 0x42, 0x99, 0x01, 0x02, 0x03, 0x04}));
        const QByteArray text = "this is a text, not a picture\n";
        ASSERT_TRUE(writeBytes(path("fake.jpg"), std::vector<uint8_t>(text.begin(), text.end())));
    }
};
} // namespace

TEST_F(ImageLoaderTest, DetectsByContentThenByName)
{
    EXPECT_EQ(DetectReadableFormat(path("good.png")), FIF_PNG);
    EXPECT_EQ(DetectReadableFormat(path("notes.txt")), FIF_UNKNOWN);
    // The content says nothing, the name says JPEG: readable, but the load fails.
    EXPECT_EQ(DetectReadableFormat(path("fake.jpg")), FIF_JPEG);
}

TEST_F(ImageLoaderTest, LoadsInOrderAndReportsOnlyTheNonImage)
{
    CImageLoader loader;
    for (const char* name : {"good.png", "notes.txt", "fake.jpg"})
        loader.add(path(name), true);
    EXPECT_TRUE(loader.hasUnstartedThreads());
    loader.run();
    EXPECT_FALSE(loader.hasUnstartedThreads());
    EXPECT_TRUE(loader.m_vThreads.isEmpty());
    ASSERT_EQ(loader.m_vBitmaps.size(), 3);
    ASSERT_NE(loader.m_vBitmaps[0], nullptr);
    EXPECT_NE(loader.m_vBitmaps[0], CLoadThread::checkedMarker());
    EXPECT_EQ(FreeImage_GetWidth(loader.m_vBitmaps[0]), 64u);
    EXPECT_EQ(loader.m_vBitmaps[1], nullptr);
    EXPECT_EQ(loader.m_vBitmaps[2], nullptr);
    EXPECT_EQ(loader.m_vRAWPrvLum, (QVector<float>{-1.0f, -1.0f, -1.0f}));
    FreeImage_Unload(loader.m_vBitmaps[0]);

    EXPECT_EQ(progress.texts(2), QStringList{"notes.txt: Datei ist kein Bild"});
    const QStringList info = progress.texts(0);
    EXPECT_EQ(info.first(), "Ladevorgang");
    EXPECT_TRUE(info.contains("Lade Bild: good.png"));
    EXPECT_TRUE(info.contains("Lade Bild: fake.jpg"));
    EXPECT_EQ(progress.titles, QStringList{"Bilder laden"});
    EXPECT_EQ(progress.registered, std::vector<int>{1});
}

TEST_F(ImageLoaderTest, CheckOnlyReturnsTheMarkerAndDecodesNothing)
{
    CImageLoader loader;
    for (const char* name : {"good.png", "notes.txt", "fake.jpg"})
        loader.add(path(name), false);
    loader.run();
    // A text named .jpg is read as far as its header too, so the check refuses
    // it before any current work would be given up for it.
    EXPECT_EQ(loader.m_vBitmaps, (QVector<FIBITMAP*>{CLoadThread::checkedMarker(), nullptr, nullptr}));
    EXPECT_TRUE(progress.texts(0).contains("Prüfe Datei: good.png"));
}

TEST_F(ImageLoaderTest, CheckOnlyTakesAPictKnownByItsNameThroughTheLoadersChecks)
{
    // A damaged PICT moved on by two bytes: its content is no longer
    // recognised, its name still says PICT, and FreeImage's decoder, which
    // has no header-only load, finds the picture all the same.
    RareFormatImages::Bytes shifted = RareFormatImages::damagedPicts().front().second;
    shifted.insert(shifted.begin() + 522, {0, 0});
    ASSERT_TRUE(writeBytes(path("shifted.pct"), shifted));
    EXPECT_EQ(GetFileType(path("shifted.pct")), FIF_UNKNOWN);
    CImageLoader loader;
    loader.add(path("shifted.pct"), false);
    loader.run();
    EXPECT_EQ(loader.m_vBitmaps, QVector<FIBITMAP*>{nullptr});
    EXPECT_EQ(progress.texts(2), QStringList{"shifted.pct: Datei ist kein Bild"});
}

namespace {
// Records, at each thread start message, which threads have finished.
class WaveProbe : public RecordingProgress
{
public:
    CImageLoader* loader = nullptr;
    std::vector<std::pair<QString, int>> startedWithFinished;
    void ProgressMessage(int stepId, const QString& text, int type) override
    {
        if (loader && text.startsWith("Lade Bild: ")) {
            int finished = 0;
            int running = 0;
            for (CLoadThread* t : loader->m_vThreads) {
                finished += t->isFinished() ? 1 : 0;
                running += t->isRunning() ? 1 : 0;
            }
            maxRunning = std::max(maxRunning, running);
            startedWithFinished.emplace_back(text, finished);
        }
        RecordingProgress::ProgressMessage(stepId, text, type);
    }
    int maxRunning = 0;
};
} // namespace

TEST_F(ImageLoaderTest, FiveFilesOnFourThreadsStartTheFifthAfterTheFirstWave)
{
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(QFile::copy(path("good.png"), path(QString("f%1.png").arg(i))));
    WaveProbe probe;
    ProgressSetCurrent(&probe);
    CImageLoader loader;
    loader.m_iMaxThreads = 4;
    probe.loader = &loader;
    for (int i = 0; i < 5; ++i)
        loader.add(path(QString("f%1.png").arg(i)), true);
    loader.run();
    ProgressSetCurrent(&progress);
    ASSERT_EQ(probe.startedWithFinished.size(), 5u);
    // A tiny file may finish before the fourth thread starts, so only the
    // wave boundary itself is certain.
    EXPECT_EQ(probe.startedWithFinished[4].first, "Lade Bild: f4.png");
    EXPECT_EQ(probe.startedWithFinished[4].second, 4) << "the fifth starts when the first wave is done";
    EXPECT_LE(probe.maxRunning, 4);
    for (FIBITMAP* b : loader.m_vBitmaps) {
        ASSERT_NE(b, nullptr);
        FreeImage_Unload(b);
    }
}

TEST_F(ImageLoaderTest, LoadImageToRGB48ResultCodes)
{
    std::vector<uint16_t> buffer(32 * 24 * 3, 0xBEEF);
    EXPECT_EQ(LoadImageToRGB48("", 32, 24, nullptr, false), -2) << "a null buffer comes first";
    EXPECT_EQ(LoadImageToRGB48(path("good.png"), 0, 24, buffer.data(), false), -7);
    EXPECT_EQ(LoadImageToRGB48(path("good.png"), 32, -1, buffer.data(), false), -7);
    EXPECT_EQ(LoadImageToRGB48("", 32, 24, buffer.data(), false), -8);
    EXPECT_EQ(LoadImageToRGB48(path("notes.txt"), 32, 24, buffer.data(), false), -1);
    EXPECT_EQ(LoadImageToRGB48(path("fake.jpg"), 32, 24, buffer.data(), false), -1);
    EXPECT_EQ(buffer[0], 0xBEEF);
    EXPECT_TRUE(progress.records.empty()) << "no progress without the progress flag";

    // A picture of another size is rescaled to the requested one.
    ASSERT_EQ(LoadImageToRGB48(path("good.png"), 32, 24, buffer.data(), true), 0);
    EXPECT_NE(buffer[0], 0xBEEF);
    EXPECT_NE(buffer.back(), 0xBEEF);
    // Left column red is near 0, the right is bright; the blue rises downwards.
    EXPECT_LT(buffer[0], 0x1000);
    EXPECT_GT(buffer[(31) * 3], 0xE000);
    EXPECT_GT(buffer[(23 * 32) * 3 + 2], buffer[2]);
    EXPECT_EQ(progress.titles, QStringList{"Bild einladen"});
    ASSERT_FALSE(progress.records.empty());
    EXPECT_FLOAT_EQ(progress.records.back().fraction, 1.0f);

    // At its own size the picture is converted as it is.
    std::vector<uint16_t> full(64 * 48 * 3, 0);
    ASSERT_EQ(LoadImageToRGB48(path("good.png"), 64, 48, full.data(), false), 0);
    EXPECT_EQ(px(full, 64, 10, 7)[0], uint16_t(40 << 8));
    EXPECT_EQ(px(full, 64, 10, 7)[2], uint16_t(35 << 8));
}
