// Photos open and save the way their camera meant them: a JPEG stands upright
// for every EXIF orientation whatever the RAW window's "automatische Drehung"
// says, and its saved result is upright and says so; a TIFF left as stored
// keeps its orientation in the result, so viewers show it as they showed it.
#include "MainRoadFixture.h"

#include "model/exposure/CExposure.h"
#include "model/exposure/ImageFiles.h"
#include "model/exposure/TiffOrientation.h"
#include "raw/HDRRAWDevelopmentWindow.h"

#include "tests/common/OrientationFixtures.h"

#include <QCheckBox>

namespace {
using namespace OrientationFixtures;

class OrientationRoad : public MainRoadFixture
{
protected:
    void OpenWithSwitch(const QString& path, bool orientationSwitch)
    {
        // The switch is hidden in the RAW window; the window's choice is read at the load.
        m_window->m_pRawDevelopmentWindow->m_pOrientationCheckBox->setChecked(orientationSwitch);
        Open({path});
    }
    // The master's full-size pixels: their size and red corners.
    std::pair<QSize, int> Master()
    {
        const CExposure* master = m_window->m_pExposureSeries ? m_window->m_pExposureSeries->m_pMaster : nullptr;
        if (!master || !master->m_pImage)
            return {QSize(), -1};
        return {QSize(master->m_iWidth, master->m_iHeight),
                RedCornersRGB48(master->m_pImage, master->m_iWidth, master->m_iHeight)};
    }
    struct SSaved
    {
        QSize size;
        int redCorners = -1;
        int orientation = -1;
    };
    // Saves the result and reads it back with FreeImage as stored: its size,
    // red corners and orientation tag (a TIFF's from the file's directory).
    SSaved SaveAndReadBack(const QString& name)
    {
        const QString path = m_work + "/" + name;
        {
            CoutCapture quiet;
            if (!m_window->saveResultImage(path, false))
                return {};
        }
        const FREE_IMAGE_FORMAT format = GetFileType(path);
        FIBITMAP* bitmap = FreeImage_Load(format, QFile::encodeName(path).constData(), 0);
        if (!bitmap)
            return {};
        SSaved saved{QSize(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap))),
                     RedCornersBitmap(bitmap),
                     format == FIF_TIFF ? TiffFileOrientation(path) : ExifOrientationValue(bitmap)};
        FreeImage_Unload(bitmap);
        return saved;
    }
};
} // namespace

TEST_F(OrientationRoad, EveryJpegOrientationOpensAndSavesUprightWhateverTheSwitch)
{
    const QSize upright(kUprightWidth, kUprightHeight);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString photo = m_work + QString("/Handy%1.jpg").arg(orientation);
        const std::vector<uint8_t> jpeg = OrientedJpeg(orientation);
        Write(photo, QByteArray(reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size())));
        for (bool orientationSwitch : {false, true}) {
            SCOPED_TRACE(QString("orientation %1, switch %2").arg(orientation).arg(orientationSwitch).toStdString());
            OpenWithSwitch(photo, orientationSwitch);
            EXPECT_EQ(Master(), std::make_pair(upright, 1)) << "the marked corner belongs top left";
            for (const char* extension : {"jpg", "tif"}) {
                SCOPED_TRACE(extension);
                const SSaved saved = SaveAndReadBack(QString("Ergebnis%1_%2.%3")
                                                         .arg(orientation)
                                                         .arg(int(orientationSwitch))
                                                         .arg(extension));
                EXPECT_EQ(saved.size, upright);
                EXPECT_EQ(saved.redCorners, 1);
                EXPECT_EQ(saved.orientation, 1);
            }
        }
    }
}

TEST_F(OrientationRoad, ATiffLeftAsStoredKeepsItsOrientationInTheResult)
{
    const QString scan = m_work + "/Scan.tif";
    const std::vector<uint8_t> tiff = OrientedTiff16(6);
    Write(scan, QByteArray(reinterpret_cast<const char*>(tiff.data()), qsizetype(tiff.size())));
    const QSize stored = StoredSize(6);
    // Orientation 6 stores the upright top-left corner at the bottom left.
    const int storedCorners = 4;

    const struct {
        bool orientationSwitch;
        QSize size;
        int corners;
        int orientation;
    } cases[] = {
        {false, stored, storedCorners, 6},
        {true, QSize(kUprightWidth, kUprightHeight), 1, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.orientationSwitch ? "switch on" : "switch off");
        OpenWithSwitch(scan, row.orientationSwitch);
        EXPECT_EQ(Master(), std::make_pair(row.size, row.corners));
        for (const char* extension : {"tif", "jpg"}) {
            SCOPED_TRACE(extension);
            const QString name = QString("Scan_%1.%2").arg(int(row.orientationSwitch)).arg(extension);
            const SSaved saved = SaveAndReadBack(name);
            EXPECT_EQ(saved.size, row.size);
            EXPECT_EQ(saved.redCorners, row.corners);
            // A JPEG without a tag (the TIFF had no EXIF block to carry) is
            // shown as stored, as with orientation 1.
            EXPECT_EQ(std::max(saved.orientation, 1), row.orientation);
        }
        // A viewer that follows the JPEG's tag shows the result upright.
        FIBITMAP* viewed = LoadFIBitmap(FIF_JPEG, m_work + QString("/Scan_%1.jpg").arg(int(row.orientationSwitch)),
                                        ZR_JPEG_LOAD_FLAGS);
        ASSERT_NE(viewed, nullptr);
        EXPECT_EQ(RedCornersBitmap(viewed), 1);
        FreeImage_Unload(viewed);
    }
}
