#include "model/series/CImageLoader.h"
#include "model/exposure/ExrHeaderCheck.h"
#include "model/exposure/FiBitmapToRGB48.h"
#include "model/exposure/ImageFiles.h"
#include "ModelFixture.h"
#include "tests/common/OrientationFixtures.h"

#include <QFile>

namespace {
// A 40 x 20 landscape store: red block at the stored top-left, blue elsewhere.
uint32_t stored(int x, int y) { return x < 8 && y < 6 ? 0xFF0000u : 0x0000FFu; }

class OrientationTest : public ModelTest
{
protected:
    // Loads through the loader threads with the switch; returns the RGB48 picture.
    std::vector<uint16_t> load(const QString& name, bool orientationSwitch, int* w, int* h)
    {
        SExposureOptions options;
        options.bOrientation = orientationSwitch;
        CImageLoader loader(options);
        loader.add(path(name), true);
        loader.run();
        FIBITMAP* b = loader.m_vBitmaps.value(0);
        if (!b)
            return {};
        *w = int(FreeImage_GetWidth(b));
        *h = int(FreeImage_GetHeight(b));
        std::vector<uint16_t> out(size_t(*w) * size_t(*h) * 3);
        FiBitmapToRGB48(b, out.data(), false);
        FreeImage_Unload(b);
        return out;
    }
    static bool red(const std::vector<uint16_t>& img, int w, int x, int y)
    {
        const uint16_t* p = px(img, w, x, y);
        return p[0] > 0xC000 && p[2] < 0x4000;
    }
};
} // namespace

TEST_F(OrientationTest, EveryJpegOrientationLoadsUprightOnceWhateverTheSwitch)
{
    using namespace OrientationFixtures;
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString name = QString("o%1.jpg").arg(orientation);
        ASSERT_TRUE(writeBytes(path(name), OrientedJpeg(orientation)));
        EXPECT_EQ(LoadedImageSize(path(name)), QSize(kUprightWidth, kUprightHeight)) << orientation;
        for (bool sw : {false, true}) {
            SCOPED_TRACE(name.toStdString() + (sw ? " switch on" : " switch off"));
            // The loader threads of a series.
            int w = 0, h = 0;
            const std::vector<uint16_t> img = load(name, sw, &w, &h);
            ASSERT_EQ(w, kUprightWidth);
            ASSERT_EQ(h, kUprightHeight);
            EXPECT_EQ(RedCornersRGB48(img.data(), w, h), 1);
            // The single-file load of textures, masks and the alignment jobs;
            // the pixels say they are upright, so nothing turns them again.
            SExposureOptions options;
            options.bOrientation = sw;
            FIBITMAP* b = LoadImageToFiBitmap(path(name), nullptr, options);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(RedCornersBitmap(b), 1);
            EXPECT_EQ(ExifOrientationValue(b), 1);
            b = applyExifOrientation(b, true);
            EXPECT_EQ(RedCornersBitmap(b), 1);
            FreeImage_Unload(b);
            // A caller's buffer of the upright size.
            std::vector<uint16_t> buffer(size_t(kUprightWidth) * kUprightHeight * 3);
            ASSERT_EQ(LoadImageToRGB48(path(name), kUprightWidth, kUprightHeight, buffer.data(), false), ZR_LOAD_OK);
            EXPECT_EQ(RedCornersRGB48(buffer.data(), kUprightWidth, kUprightHeight), 1);
        }
    }
}

TEST_F(OrientationTest, OtherFormatsAreTurnedOnlyWithTheSwitchInTheirDirection)
{
    for (uint16_t orientation : {6, 8})
        ASSERT_TRUE(writeBytes(path(QString("o%1.tif").arg(orientation)), tiffWithOrientation(40, 20, orientation, stored)));

    for (uint16_t orientation : {6, 8}) {
        const QString name = QString("o%1.tif").arg(orientation);
        SCOPED_TRACE(name.toStdString());
        int w = 0, h = 0;
        std::vector<uint16_t> img = load(name, true, &w, &h);
        ASSERT_FALSE(img.empty());
        // The portrait stands upright: one quarter turn.
        ASSERT_EQ(w, 20);
        ASSERT_EQ(h, 40);
        if (orientation == 6) {
            // Stored row 0 is the right side, stored column 0 the top.
            EXPECT_TRUE(red(img, w, w - 3, 2));
            EXPECT_FALSE(red(img, w, 2, 2));
            EXPECT_FALSE(red(img, w, 2, h - 3));
        } else {
            // Stored row 0 is the left side, stored column 0 the bottom.
            EXPECT_TRUE(red(img, w, 2, h - 3));
            EXPECT_FALSE(red(img, w, w - 3, 2));
            EXPECT_FALSE(red(img, w, 2, 2));
        }
        // With the switch off the picture stays as stored.
        img = load(name, false, &w, &h);
        ASSERT_EQ(w, 40);
        ASSERT_EQ(h, 20);
        EXPECT_TRUE(red(img, w, 2, 2));
        // The single-file load follows the same switch, and so does the size
        // read from the header alone.
        for (bool sw : {true, false}) {
            SExposureOptions options;
            options.bOrientation = sw;
            FIBITMAP* b = LoadImageToFiBitmap(path(name), nullptr, options);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(FreeImage_GetWidth(b), sw ? 20u : 40u);
            // Turned pixels say so; pixels left as stored keep the file's orientation.
            EXPECT_EQ(ExifOrientationValue(b), sw ? 1 : int(orientation));
            FreeImage_Unload(b);
            EXPECT_EQ(LoadedImageSize(path(name), options), sw ? QSize(20, 40) : QSize(40, 20));
        }
    }
}

TEST_F(OrientationTest, ATurnedJpegReadsUprightSoASecondPassChangesNothing)
{
    using namespace OrientationFixtures;
    ASSERT_TRUE(writeBytes(path("o3.jpg"), OrientedJpeg(3)));
    FIBITMAP* b = LoadFIBitmap(FIF_JPEG, path("o3.jpg"), ZR_JPEG_LOAD_FLAGS);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(ExifOrientationAngle(b), 0);
    EXPECT_EQ(RedCornersBitmap(b), 1);
    FIBITMAP* again = applyExifOrientation(b, true);
    EXPECT_EQ(again, b);
    EXPECT_EQ(RedCornersBitmap(again), 1);
    FreeImage_Unload(again);
    // Without the turning flag the file's pixels and tag come as stored.
    b = LoadFIBitmap(FIF_JPEG, path("o3.jpg"), JPEG_ACCURATE);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(ExifOrientationValue(b), 3);
    EXPECT_EQ(RedCornersBitmap(b), 8);
    FreeImage_Unload(b);
    EXPECT_EQ(applyExifOrientation(nullptr, true), nullptr);
}

TEST_F(OrientationTest, ExrHeaderCheckRefusesCutHeaders)
{
    FIBITMAP* b = makeFloat(FIT_RGBF, 8, 8, [](int, int, int) { return 0.5f; });
    ASSERT_TRUE(saveBitmap(b, FIF_EXR, path("a.exr"), EXR_FLOAT));
    FreeImage_Unload(b);
    EXPECT_TRUE(ExrHeaderIsComplete(path("a.exr")));
    QFile f(path("a.exr"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    for (int keep : {0, 4, 10, 100}) {
        ASSERT_TRUE(writeBytes(path("cut.exr"), std::vector<uint8_t>(bytes.begin(), bytes.begin() + keep)));
        EXPECT_FALSE(ExrHeaderIsComplete(path("cut.exr"))) << keep;
        EXPECT_EQ(LoadFIBitmap(FIF_EXR, path("cut.exr"), 0), nullptr) << keep;
    }
    EXPECT_FALSE(ExrHeaderIsComplete(path("missing.exr")));
}
