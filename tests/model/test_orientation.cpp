#include "model/series/CImageLoader.h"
#include "model/exposure/ExrHeaderCheck.h"
#include "model/exposure/FiBitmapToRGB48.h"
#include "model/exposure/ImageFiles.h"
#include "ModelFixture.h"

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

TEST_F(OrientationTest, QuarterTurnsAreAppliedOnceInTheirDirection)
{
    FIBITMAP* picture = makeRGB8(40, 20, stored);
    for (uint16_t orientation : {6, 8}) {
        ASSERT_TRUE(writeBytes(path(QString("o%1.jpg").arg(orientation)), jpegWithOrientation(picture, orientation)));
        ASSERT_TRUE(writeBytes(path(QString("o%1.tif").arg(orientation)), tiffWithOrientation(40, 20, orientation, stored)));
    }
    FreeImage_Unload(picture);

    for (const char* ext : {"jpg", "tif"}) {
        for (uint16_t orientation : {6, 8}) {
            const QString name = QString("o%1.%2").arg(orientation).arg(ext);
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
            // The single-file load follows the same switch.
            for (bool sw : {true, false}) {
                SExposureOptions options;
                options.bOrientation = sw;
                FIBITMAP* b = LoadImageToFiBitmap(path(name), nullptr, options);
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(FreeImage_GetWidth(b), sw ? 20u : 40u);
                FreeImage_Unload(b);
            }
        }
    }
}

TEST_F(OrientationTest, RotatedBitmapReadsUprightSoASecondPassChangesNothing)
{
    FIBITMAP* picture = makeRGB8(40, 20, stored);
    ASSERT_TRUE(writeBytes(path("o3.jpg"), jpegWithOrientation(picture, 3)));
    FreeImage_Unload(picture);
    FIBITMAP* b = LoadFIBitmap(FIF_JPEG, path("o3.jpg"), ZR_JPEG_LOAD_FLAGS);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(ExifOrientationAngle(b), 180);
    b = applyExifOrientation(b, true);
    EXPECT_EQ(ExifOrientationAngle(b), 0);
    FIBITMAP* again = applyExifOrientation(b, true);
    EXPECT_EQ(again, b);
    std::vector<uint16_t> img(40 * 20 * 3);
    FiBitmapToRGB48(again, img.data(), false);
    FreeImage_Unload(again);
    const uint16_t* p = px(img, 40, 37, 17);
    EXPECT_GT(p[0], 0xC000) << "upside down: the red block is at the bottom right";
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
