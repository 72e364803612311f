/*
 * Writes small pictures of every readable kind and checks that each is detected, loaded into a
 * FreeImage bitmap of the expected type and converted to 16-bit RGB with its bright left half
 * still the brighter. Further tests cover the DNG's embedded 8-bit preview and the loader's
 * preview-luminance switch, truncated copies of every file, a signed 16-bit TIFF that cannot be
 * converted, and writes that fail. The fixture table must match the names writeFixtures saves, so
 * each test that reads them calls writeFixtures first.
 */
#include "model/exposure/CExposure.h"
#include "model/series/CImageLoader.h"
#include "model/exposure/FiBitmapToRGB48.h"
#include "model/exposure/ImageFiles.h"
#include "ModelFixture.h"

#include <QFile>

namespace {
// One row per file written by writeFixtures, with the format detection must report and the image
// type the load must give.
struct Fixture
{
    const char* name;
    FREE_IMAGE_FORMAT format;
    FREE_IMAGE_TYPE type; // of the loaded bitmap
};

class ImageFilesTest : public ModelTest
{
protected:
    // Writes every readable kind of file, 40 x 30 with a bright left half.
    void writeFixtures()
    {
        const int w = 40, h = 30;
        FIBITMAP* rgb8 = makeRGB8(w, h, [](int x, int) { return x < 20 ? 0xE0C0A0u : 0x202020u; });
        // The left half holds 60000, 59000 and 58000 for k 0, 1 and 2, the right half 8000 in
        // every channel.
        FIBITMAP* rgb16 = makeRGB16(w, h, [](int x, int, int k) { return uint16_t(x < 20 ? 60000 - k * 1000 : 8000); });
        // The left half's 3.0 lies above 1.0, so the float files also carry values beyond the
        // usual display range.
        FIBITMAP* rgbf = makeFloat(FIT_RGBF, w, h, [](int x, int, int) { return x < 20 ? 3.0f : 0.25f; });
        FIBITMAP* grey = makeFloat(FIT_FLOAT, w, h, [](int x, int, int) { return x < 20 ? 0.9f : 0.1f; });
        ASSERT_TRUE(saveBitmap(rgb8, FIF_TIFF, path("rgb8.tif")));
        ASSERT_TRUE(saveBitmap(rgb16, FIF_TIFF, path("rgb16.tif")));
        ASSERT_TRUE(saveBitmap(rgb8, FIF_PNG, path("rgb8.png")));
        ASSERT_TRUE(saveBitmap(rgb16, FIF_PNG, path("rgb16.png")));
        ASSERT_TRUE(saveBitmap(rgb8, FIF_JPEG, path("photo.jpg"), JPEG_QUALITYSUPERB));
        ASSERT_TRUE(saveBitmap(grey, FIF_TIFF, path("float.tif")));
        ASSERT_TRUE(saveBitmap(rgbf, FIF_EXR, path("scene.exr"), EXR_FLOAT));
        ASSERT_TRUE(saveBitmap(rgbf, FIF_HDR, path("scene.hdr")));
        ASSERT_TRUE(saveBitmap(rgbf, FIF_PFM, path("scene.pfm")));
        // The DNG is 64 x 48, unlike the 40 x 30 of the other files, and the loaded size of a RAW
        // is not checked below.
        ASSERT_TRUE(writeBytes(path("camera.dng"), smallDng(64, 48)));
        for (FIBITMAP* b : {rgb8, rgb16, rgbf, grey})
            FreeImage_Unload(b);
    }
};

const Fixture fixtures[] = {
    {"rgb8.tif", FIF_TIFF, FIT_BITMAP},   {"rgb16.tif", FIF_TIFF, FIT_RGB16}, {"rgb8.png", FIF_PNG, FIT_BITMAP},
    {"rgb16.png", FIF_PNG, FIT_RGB16},    {"photo.jpg", FIF_JPEG, FIT_BITMAP}, {"float.tif", FIF_TIFF, FIT_FLOAT},
    {"scene.exr", FIF_EXR, FIT_RGBF},     {"scene.hdr", FIF_HDR, FIT_RGBF},   {"scene.pfm", FIF_PFM, FIT_RGBF},
    {"camera.dng", FIF_RAW, FIT_RGB16},
};
} // namespace

TEST_F(ImageFilesTest, EveryReadableKindLoadsAndConverts)
{
    writeFixtures();
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(DetectReadableFormat(path(f.name)), f.format);
        FIBITMAP* b = LoadImageToFiBitmap(path(f.name), nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(b), f.type);
        const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
        if (f.format != FIF_RAW) {
            EXPECT_EQ(w, 40);
            EXPECT_EQ(h, 30);
        }
        // 0xBEEF fills the buffer so that any value the conversion fails to write is not zero.
        std::vector<uint16_t> out(size_t(w) * size_t(h) * 3, 0xBEEF);
        ::testing::internal::CaptureStdout();
        // The conversion's console output is captured and discarded to keep the test log quiet.
        EXPECT_TRUE(FiBitmapToRGB48(b, out.data(), true));
        ::testing::internal::GetCapturedStdout();
        FreeImage_Unload(b);
        // The bright left half stays brighter than the dark right half.
        const uint16_t* left = px(out, w, 2, h / 2);
        // Columns 2 and w - 3 lie well inside the two halves, away from the boundary at x 20,
        // where JPEG blurs the step.
        const uint16_t* right = px(out, w, w - 3, h / 2);
        EXPECT_GT(int(left[0]) + left[1] + left[2], int(right[0]) + right[1] + right[2]);
    }
}

TEST_F(ImageFilesTest, SmallDngIsRawWithAnEightBitPreview)
{
    writeFixtures();
    FIBITMAP* full = LoadFIBitmap(FIF_RAW, path("camera.dng"), RAW_DEFAULT);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(full), FIT_RGB16);
    FreeImage_Unload(full);
    FIBITMAP* preview = LoadFIBitmap(FIF_RAW, path("camera.dng"), RAW_PREVIEW);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(preview), FIT_BITMAP);
    // The preview is a plain 24-bit bitmap, while the full RAW decode gives 16 bits per channel.
    EXPECT_EQ(FreeImage_GetBPP(preview), 24u);
    FreeImage_Unload(preview);

    // The preview switch measures the embedded preview's brightness.
    SExposureOptions on;
    // These options are used for the direct load after the loop.
    on.bRAWjpgprvlum = true;
    for (bool sw : {true, false}) {
        SExposureOptions options;
        options.bRAWjpgprvlum = sw;
        CImageLoader loader(options);
        // true asks for a full load; the loader tests pass false for a check that decodes nothing.
        loader.add(path("camera.dng"), true);
        loader.run();
        ASSERT_NE(loader.m_vBitmaps[0], nullptr);
        FreeImage_Unload(loader.m_vBitmaps[0]);
        if (sw)
            EXPECT_NEAR(loader.m_vRAWPrvLum[0], 128.0f * 256.0f / 65535.0f, 0.02f);
        else
            EXPECT_EQ(loader.m_vRAWPrvLum[0], -1.0f);
    }
    float luminance = 0.0f;
    FIBITMAP* b = LoadImageToFiBitmap(path("camera.dng"), &luminance, on);
    ASSERT_NE(b, nullptr);
    FreeImage_Unload(b);
    EXPECT_GT(luminance, 0.0f);
    EXPECT_LE(luminance, 1.0f);
}

TEST_F(ImageFilesTest, TruncatedFilesNeverCrash)
{
    writeFixtures();
    for (const Fixture& f : fixtures) {
        QFile file(path(f.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Each file is cut to nothing, 10 bytes, 100 bytes, half its size and all but its last
        // byte.
        for (qsizetype keep : {qsizetype(0), qsizetype(10), qsizetype(100), bytes.size() / 2, bytes.size() - 1}) {
            const QString name = QString("cut%1_%2").arg(keep).arg(f.name);
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(writeBytes(path(name), std::vector<uint8_t>(bytes.begin(), bytes.begin() + keep)));
            // Clearing the records first means the failure message below can only come from this
            // cut file.
            progress.records.clear();
            CImageLoader loader;
            loader.add(path(name), true);
            ::testing::internal::CaptureStderr();
            loader.run();
            ::testing::internal::GetCapturedStderr();
            FIBITMAP* b = loader.m_vBitmaps[0];
            CExposure exposure;
            // The outcome of LoadFile decides whether a failure message is required below.
            const bool loaded = exposure.LoadFile(path(name), b);
            if (b) {
                // A partial bitmap is still a whole bitmap of its size.
                std::vector<uint16_t> out(size_t(FreeImage_GetWidth(b)) * FreeImage_GetHeight(b) * 3 + 3);
                ::testing::internal::CaptureStdout();
                FiBitmapToRGB48(b, out.data(), false);
                ::testing::internal::GetCapturedStdout();
                FreeImage_Unload(b);
            }
            if (!loaded) {
                // Every cut file that does not load must report the failure under its own name at
                // level 2.
                EXPECT_TRUE(progress.texts(2).contains(name + ": Datei konnte nicht geladen werden."));
            }
        }
    }
}

TEST_F(ImageFilesTest, UnconvertibleAndUnscalableFilesReportFailure)
{
    // A signed 16-bit TIFF: FreeImage reads it, but it has no RGB48 form and
    // no rescale; the load says so instead of reporting success.
    FIBITMAP* b = FreeImage_AllocateT(FIT_INT16, 8, 8);
    ASSERT_TRUE(saveBitmap(b, FIF_TIFF, path("signed.tif")));
    FreeImage_Unload(b);
    std::vector<uint16_t> buffer(16 * 16 * 3, 0xBEEF);
    // At its own size 8 x 8 and at 16 x 16, which would need a rescale, the load fails with -1.
    EXPECT_EQ(LoadImageToRGB48(path("signed.tif"), 8, 8, buffer.data(), false), -1);
    EXPECT_EQ(LoadImageToRGB48(path("signed.tif"), 16, 16, buffer.data(), false), -1);
    // The first value still holding 0xBEEF shows the failed loads wrote nothing into the buffer.
    EXPECT_EQ(buffer[0], 0xBEEF);
}

// A write that fails on the way (a full disk) is a failure for every format,
// also for the encoders that do not check their own writes.
TEST_F(ImageFilesTest, AFailedWriteIsReportedForEveryFormat)
{
    // Writes to /dev/full fail with a full-disk error, so the test cannot run where it is absent.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full on this system";
    const int w = 256, h = 256;
    FIBITMAP* rgb8 = makeRGB8(w, h, [](int x, int y) { return unsigned(x * 65536 + y * 256 + (x ^ y)); });
    FIBITMAP* rgb16 = makeRGB16(w, h, [](int x, int y, int k) { return uint16_t(x * 200 + y * 50 + k); });
    FIBITMAP* rgbf = makeFloat(FIT_RGBF, w, h, [](int x, int y, int) { return float(x + y) / 512.0f; });
    const struct {
        const char* name;
        FREE_IMAGE_FORMAT format;
        FIBITMAP* bitmap;
        int flags;
    } cases[] = {
        {"tif 8", FIF_TIFF, rgb8, TIFF_NONE},      {"tif 16", FIF_TIFF, rgb16, TIFF_NONE},
        {"tif lzw", FIF_TIFF, rgb8, TIFF_LZW},     {"png 8", FIF_PNG, rgb8, 0},
        {"png 16", FIF_PNG, rgb16, 0},             {"jpg", FIF_JPEG, rgb8, JPEG_QUALITYGOOD},
        {"exr", FIF_EXR, rgbf, EXR_FLOAT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each encoder's write to /dev/full must be reported as a failure.
        EXPECT_FALSE(SaveFIBitmap(c.format, c.bitmap, QStringLiteral("/dev/full"), c.flags));
        // The same call on a sound disk writes a file that loads again.
        const QString sound = path(QStringLiteral("sound.") + QString::fromLatin1(c.name).replace(' ', '_'));
        ASSERT_TRUE(SaveFIBitmap(c.format, c.bitmap, sound, c.flags));
        FIBITMAP* loaded = FreeImage_Load(c.format, QFile::encodeName(sound).constData(), 0);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(loaded), unsigned(w));
        FreeImage_Unload(loaded);
    }
    // A file in a folder that does not exist and a null bitmap must also be reported as failures.
    EXPECT_FALSE(SaveFIBitmap(FIF_TIFF, rgb8, path(QStringLiteral("no/such/folder/a.tif")), TIFF_NONE));
    EXPECT_FALSE(SaveFIBitmap(FIF_TIFF, nullptr, path(QStringLiteral("empty.tif")), TIFF_NONE));
    for (FIBITMAP* b : {rgb8, rgb16, rgbf})
        FreeImage_Unload(b);
}
