// Damaged metadata and damaged picture data: a JPEG whose EXIF, XMP or IPTC
// block is damaged loads its picture without that block and says so once; a
// header declaring a giant picture is refused before any decoder allocates;
// damage the decoder survives opens with a warning.
#include "model/exposure/CExposure.h"
#include "model/exposure/ExifBlockCheck.h"
#include "model/exposure/HeaderReaders.h"
#include "model/exposure/ImageFiles.h"
#include "model/exposure/ImageHeaderCheck.h"
#include "model/exposure/JpegMetadataCheck.h"
#include "model/series/CImageLoader.h"
#include "tests/common/ChildRun.h"
#include "tests/common/DamagedImages.h"
#include "tests/common/ExifFixtures.h"
#include "ModelFixture.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace damaged_metadata_test {

namespace {
using namespace ExifFixtures;
using Bytes = std::vector<uint8_t>;
const QString kMetadataWarning = QStringLiteral("Metadaten beschädigt, ignoriert");
const QString kDataWarning = QStringLiteral("Bilddaten beschädigt");

// Builds a 64 x 48 RGB picture whose bytes depend only on byte index and row, so every run
// produces the same JPEG. For example, byte 10 of row 3 is 70 + 15 + 4 = 89.
FIBITMAP* photo()
{
    FIBITMAP* b = FreeImage_Allocate(64, 48, 24);
    for (int y = 0; y < 48; ++y) {
        BYTE* line = FreeImage_GetScanLine(b, y);
        // x walks bytes, not pixels: 64 pixels of three bytes each.
        for (int x = 0; x < 64 * 3; ++x)
            line[x] = BYTE((x * 7 + y * 5 + (x * y) % 13) & 0xFF);
    }
    return b;
}

// Returns false for a null bitmap or for a different size or depth, so a failed load fails the
// comparison instead of crashing. Rows are compared over FreeImage_GetLine bytes, which leaves any
// row padding out.
bool samePixels(FIBITMAP* a, FIBITMAP* b)
{
    if (!a || !b || FreeImage_GetWidth(a) != FreeImage_GetWidth(b) || FreeImage_GetHeight(a) != FreeImage_GetHeight(b) ||
        FreeImage_GetBPP(a) != FreeImage_GetBPP(b))
        return false;
    const unsigned bytes = FreeImage_GetLine(a);
    for (unsigned y = 0; y < FreeImage_GetHeight(a); ++y)
        if (std::memcmp(FreeImage_GetScanLine(a, int(y)), FreeImage_GetScanLine(b, int(y)), bytes) != 0)
            return false;
    return true;
}

class DamagedMetadataTest : public ModelTest
{
protected:
    // picture is the undamaged source kept for the whole test, and plain holds its JPEG bytes with
    // no added segments. Tests insert blocks into one or the other.
    void SetUp() override
    {
        ModelTest::SetUp();
        picture = photo();
        plain = DamagedImages::savedBytes(picture, FIF_JPEG, JPEG_QUALITYSUPERB);
    }
    // Frees only the source picture; the tests free the bitmaps they load themselves.
    void TearDown() override
    {
        FreeImage_Unload(picture);
        ModelTest::TearDown();
    }
    QString write(const QString& name, const Bytes& bytes)
    {
        const QString p = path(name);
        // EXPECT rather than ASSERT: a failed write is recorded but the path is still returned, so
        // the load that follows fails as well.
        EXPECT_TRUE(writeBytes(p, bytes));
        return p;
    }
    // Loads through the series' loader, as the program opens a photo.
    FIBITMAP* loadAsSeries(const QString& file)
    {
        CImageLoader loader;
        loader.add(file, true);
        loader.run();
        // Qt's value(0) returns nullptr when the loader produced no bitmap, which is how a refused
        // file shows up. Callers free any bitmap it returns.
        return loader.m_vBitmaps.value(0);
    }
    int warnings(const QString& what)
    {
        int n = 0;
        // Records are not cleared here, so the count covers every message since the test's last
        // records.clear().
        for (const QString& t : progress.texts(1))
            n += t.endsWith(": " + what) ? 1 : 0;
        return n;
    }

    FIBITMAP* picture = nullptr;
    Bytes plain;
};
} // namespace

TEST_F(DamagedMetadataTest, DamagedExifIsLeftOutAndThePictureLoadsAsWithoutIt)
{
    FIBITMAP* reference = loadAsSeries(write("plain.jpg", plain));
    ASSERT_NE(reference, nullptr);
    // Each damaged block must fail the EXIF check on its own. Its file must then load with the
    // reference's pixels, no EXIF main or EXIF-EXIF tags, exactly one metadata warning naming the
    // file, and no picture-data warning.
    for (const auto& [name, block] : damagedExifBlocks()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ExifStreamIsSound(block.data(), block.size()));
        // Cleared for each block, so every count belongs to this file alone.
        progress.records.clear();
        const QString file = write(QString::fromStdString(name) + ".jpg", jpegWithExif(picture, block));
        FIBITMAP* loaded = loadAsSeries(file);
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(samePixels(loaded, reference));
        EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, loaded), 0u);
        EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, loaded), 0u);
        EXPECT_EQ(warnings(kMetadataWarning), 1) << progress.texts().join(" | ").toStdString();
        EXPECT_TRUE(progress.texts(1).contains(QFileInfo(file).fileName() + ": " + kMetadataWarning));
        EXPECT_EQ(warnings(kDataWarning), 0);
        FreeImage_Unload(loaded);
    }
    FreeImage_Unload(reference);
}

TEST_F(DamagedMetadataTest, TheExifTablesOfAFileWithADamagedBlockAreEmpty)
{
    // The EXIF dock's tables come from the same checked load, without pixels.
    CExposure sound;
    sound.m_sFilePath = write("camera.jpg", jpegWithExif(picture, exifCameraBlock()));
    // The sound file sets the baseline: its tables are not empty, so the empty results below come
    // from the damage.
    EXPECT_FALSE(sound.GetExifTables().html.isEmpty());
    for (const auto& [name, block] : damagedExifBlocks()) {
        SCOPED_TRACE(name);
        CExposure e;
        e.m_sFilePath = write(QString::fromStdString(name) + ".jpg", jpegWithExif(picture, block));
        EXPECT_TRUE(e.GetExifTables().html.isEmpty());
    }
}

TEST_F(DamagedMetadataTest, SoundExifKeepsItsTablesAndTheOrientationIsAppliedOnce)
{
    const Bytes camera = exifCameraBlock();
    EXPECT_TRUE(ExifStreamIsSound(camera.data(), camera.size()));
    FIBITMAP* loaded = loadAsSeries(write("camera.jpg", jpegWithExif(picture, camera)));
    ASSERT_NE(loaded, nullptr);
    FITAG* make = nullptr;
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_MAIN, loaded, "Make", &make));
    EXPECT_STREQ(static_cast<const char*>(FreeImage_GetTagValue(make)), "NIKON CORPORATION");
    EXPECT_GT(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, loaded), 0u);
    EXPECT_GT(FreeImage_GetMetadataCount(FIMD_EXIF_GPS, loaded), 0u);
    FreeImage_Unload(loaded);

    // Orientation 6: stored a quarter turn off; loaded upright, 48 x 64.
    const Bytes turned = exifOrientationBlock(6);
    FIBITMAP* upright = loadAsSeries(write("turned.jpg", jpegWithExif(picture, turned)));
    ASSERT_NE(upright, nullptr);
    // The 64 x 48 source comes back as 48 x 64. The angle read from the loaded bitmap is 0, so no
    // second turn is pending.
    EXPECT_EQ(FreeImage_GetWidth(upright), 48u);
    EXPECT_EQ(FreeImage_GetHeight(upright), 64u);
    EXPECT_EQ(ExifOrientationAngle(upright), 0);
    FreeImage_Unload(upright);
    // Records were never cleared in this test, so neither load produced a metadata warning.
    EXPECT_EQ(warnings(kMetadataWarning), 0);
}

TEST_F(DamagedMetadataTest, IptcAndXmpBlocksAreCheckedLikeExif)
{
    const std::vector<std::pair<uint8_t, std::string>> records = {{5, "Title"}, {80, "Author"}};
    // APP13 (0xED) carries the Photoshop IPTC resource and APP1 (0xE1) the XMP packet, as JPEG
    // assigns those markers. A sound file keeps both, with XMP as a single tag.
    const Bytes sound = withSegment(withSegment(plain, 0xED, photoshopIptc(records)), 0xE1, xmpPayload());
    FIBITMAP* kept = loadAsSeries(write("sound-iptc-xmp.jpg", sound));
    ASSERT_NE(kept, nullptr);
    EXPECT_GT(FreeImage_GetMetadataCount(FIMD_IPTC, kept), 0u);
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_XMP, kept), 1u);
    FreeImage_Unload(kept);
    EXPECT_EQ(warnings(kMetadataWarning), 0);

    const struct
    {
        const char* name;
        uint8_t marker;
        Bytes payload;
    } damaged[] = {
        {"iptc-record-past-the-block.jpg", 0xED, photoshopIptc(records, 40)},
        {"iptc-extended-length.jpg", 0xED, photoshopIptc({{5, std::string(2, 'x')}}, 0x8000)},
        {"xmp-without-packet.jpg", 0xE1, text("http://ns.adobe.com/xap/1.0/", 28)},
        {"app1-of-three-bytes.jpg", 0xE1, text("Exi", 3)},
    };
    // The reference is not asserted. If it is null, samePixels returns false, so each case fails
    // rather than crashes.
    FIBITMAP* reference = loadAsSeries(write("plain.jpg", plain));
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        // Cleared for each case, so exactly one metadata warning is expected from this file.
        progress.records.clear();
        FIBITMAP* loaded = loadAsSeries(write(d.name, withSegment(plain, d.marker, d.payload)));
        EXPECT_TRUE(samePixels(loaded, reference));
        EXPECT_EQ(warnings(kMetadataWarning), 1);
        FreeImage_Unload(loaded);
    }
    FreeImage_Unload(reference);
}

TEST_F(DamagedMetadataTest, ADamagedExifDirectoryOfATiffIsCutOff)
{
    const Bytes sound = tiffWithExif(false), damaged = tiffWithExif(true);
    // The checker reports one bad entry in the damaged TIFF and none in the sound one, before any
    // load.
    EXPECT_TRUE(DamagedTiffMetadataEntries(sound.data(), sound.size()).empty());
    EXPECT_EQ(DamagedTiffMetadataEntries(damaged.data(), damaged.size()).size(), 1u);

    FIBITMAP* kept = loadAsSeries(write("sound.tif", sound));
    ASSERT_NE(kept, nullptr);
    EXPECT_GT(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, kept), 0u);
    EXPECT_EQ(warnings(kMetadataWarning), 0);
    FIBITMAP* cut = loadAsSeries(write("damaged.tif", damaged));
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(samePixels(cut, kept));
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, cut), 0u);
    // This count is cumulative, but the sound load added nothing. The single warning therefore
    // comes from the damaged file, whose EXIF directory was dropped while its pixels still match.
    EXPECT_EQ(warnings(kMetadataWarning), 1);
    FreeImage_Unload(kept);
    FreeImage_Unload(cut);
}

TEST_F(DamagedMetadataTest, TheExifFreeImageWritesIntoATiffOrAJpegIsSound)
{
    // A photo with camera EXIF saved as TIFF and JPEG by FreeImage, as results are saved.
    FIBITMAP* camera = loadAsSeries(write("camera.jpg", jpegWithExif(picture, exifCameraBlock())));
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(SaveFIBitmap(FIF_TIFF, camera, path("result.tif"), TIFF_DEFAULT));
    ASSERT_TRUE(SaveFIBitmap(FIF_JPEG, camera, path("result.jpg"), JPEG_QUALITYGOOD));
    FreeImage_Unload(camera);
    FIBITMAP* jpeg = loadAsSeries(path("result.jpg"));
    ASSERT_NE(jpeg, nullptr);
    EXPECT_GT(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, jpeg), 0u);
    FreeImage_Unload(jpeg);
    QFile f(path("result.tif"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray tiff = f.readAll();
    // The TIFF that FreeImage wrote must raise no entry; otherwise the check above would strip its
    // EXIF when it is reopened.
    EXPECT_TRUE(
        DamagedTiffMetadataEntries(reinterpret_cast<const uint8_t*>(tiff.constData()), size_t(tiff.size())).empty());
    // Cleared so that the camera and JPEG loads above do not count towards the TIFF reload.
    progress.records.clear();
    FIBITMAP* reloaded = loadAsSeries(path("result.tif"));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_GT(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, reloaded), 0u);
    EXPECT_EQ(warnings(kMetadataWarning), 0);
    FreeImage_Unload(reloaded);
}

TEST_F(DamagedMetadataTest, AThumbnailOfTheExifBlockIsCheckedAsAPicture)
{
    const Bytes small = DamagedImages::jpegPhoto(16, 12);
    const Bytes sound = exifWithThumbnail(small);
    // The third argument checks the embedded thumbnail as a picture. A thumbnail declaring 45594 x
    // 63952 fails that check even though the EXIF around it comes from the same builder.
    EXPECT_TRUE(ExifStreamIsSound(sound.data(), sound.size(), JpegThumbnailIsSound));
    const Bytes giant = exifWithThumbnail(DamagedImages::jpegDeclaring(45594, 63952, JPEG_PROGRESSIVE));
    EXPECT_FALSE(ExifStreamIsSound(giant.data(), giant.size(), JpegThumbnailIsSound));

    FIBITMAP* loaded = loadAsSeries(write("giant-thumbnail.jpg", jpegWithExif(picture, giant)));
    ASSERT_NE(loaded, nullptr);
    // The main picture still loads, with the thumbnail dropped and one metadata warning.
    EXPECT_EQ(FreeImage_GetThumbnail(loaded), nullptr);
    EXPECT_EQ(warnings(kMetadataWarning), 1);
    FreeImage_Unload(loaded);
}

TEST_F(DamagedMetadataTest, AGiantProgressiveFrameIsRefusedBeforeAnyDecoderAllocates)
{
    // The header declares 45594 x 63952, about 2.9 billion pixels or about 8.7 GB at three bytes
    // each, in fewer than 1000 bytes.
    const Bytes giant = DamagedImages::jpegDeclaring(45594, 63952, JPEG_PROGRESSIVE | JPEG_QUALITYNORMAL);
    EXPECT_LT(giant.size(), 1000u);
    const QString file = write("giant.jpg", giant);
    DeclaredPicture declared;
    // The declared size is read from the header alone, without decoding.
    ASSERT_TRUE(ReadDeclaredPicture(FIF_JPEG, file, 0, &declared));
    EXPECT_EQ(declared.width, 45594);
    EXPECT_EQ(declared.height, 63952);

    const ChildRun::Result r = ChildRun::run(
        [&] {
            std::vector<uint16_t> buffer(64 * 48 * 3);
            return int64_t(LoadImageToRGB48(file, 64, 48, buffer.data(), false));
        },
        20000);
    // The load runs in a child process, and the test requires that it finished.
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.value, ZR_LOAD_NOBITMAP);
    // A few milliseconds, but the bound stays loose for a busy machine; a
    // decoder that allocated for the frame would take many seconds.
    EXPECT_LT(r.milliseconds, 2000);
    // Memory growth must stay under 100 MiB (100 << 20 bytes), far below what the declared frame
    // would need.
    EXPECT_LT(r.grownBytes, int64_t(100) << 20);
    std::printf("giant progressive frame refused in %lld ms, %lld kB more memory\n", (long long)r.milliseconds,
                (long long)(r.grownBytes >> 10));

    // The series' loader refuses it with the load's failure.
    EXPECT_EQ(loadAsSeries(file), nullptr);
}

TEST_F(DamagedMetadataTest, OurHeaderReadersAgreeWithTheFilesFreeImageWrites)
{
    const struct
    {
        FREE_IMAGE_FORMAT format;
        int flags;
        int bpp;
        int bitsExpected;
    } cases[] = {
        {FIF_PNG, 0, 24, 24},
        {FIF_PNG, 0, 32, 32},
        {FIF_TIFF, TIFF_NONE, 24, 24},
        {FIF_TIFF, TIFF_LZW, 8, 8},
        {FIF_JPEG, JPEG_QUALITYNORMAL, 24, 24},
        {FIF_JPEG, JPEG_PROGRESSIVE, 8, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(FreeImage_GetFormatFromFIF(c.format)) + " " + std::to_string(c.bpp));
        FIBITMAP* b = FreeImage_Allocate(37, 23, c.bpp);
        // Filling the 8-bit bitmap's palette with grey levels 0..255 keeps the saved files
        // greyscale, and their headers must report 8 bits.
        if (c.bpp == 8) {
            RGBQUAD* palette = FreeImage_GetPalette(b);
            for (int i = 0; i < 256; ++i)
                palette[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
        }
        // Every case overwrites the same file; the format comes from the case, not from the file
        // name.
        const QString file = write("header.img", DamagedImages::savedBytes(b, c.format, c.flags));
        FreeImage_Unload(b);
        DeclaredPicture d;
        ASSERT_TRUE(ReadDeclaredPicture(c.format, file, 0, &d));
        EXPECT_EQ(d.width, 37);
        EXPECT_EQ(d.height, 23);
        EXPECT_EQ(d.bitsPerPixel, c.bitsExpected);
    }
    // Cut headers are unreadable, so the load refuses them.
    const Bytes png = DamagedImages::pngDeclaring(10, 10);
    DeclaredPicture d;
    // 20 bytes end just after the PNG IHDR width and before its height, so the header cannot be
    // read.
    EXPECT_FALSE(ReadPngDeclared(png.data(), 20, &d));
    const Bytes tiff = DamagedImages::tiffDeclaring(10, 10, 400);
    // A cut of 30 bytes is refused, while the whole TIFF reads.
    EXPECT_FALSE(ReadTiffDeclared(tiff.data(), 30, &d));
    EXPECT_TRUE(ReadTiffDeclared(tiff.data(), tiff.size(), &d));
}

TEST_F(DamagedMetadataTest, DamagedPictureDataOpensWithAWarningOnce)
{
    const Bytes intact = DamagedImages::jpegPhoto(256, 192);
    // Zero a run in the middle of the entropy-coded data (after the scan header).
    Bytes damaged = intact;
    size_t sos = 0;
    // Searches from index 2, past the start-of-image marker, for the first start-of-scan marker
    // 0xFF 0xDA. A result of 0 means none was found.
    for (size_t i = 2; i + 1 < damaged.size() && !sos; ++i)
        if (damaged[i] == 0xFF && damaged[i + 1] == 0xDA)
            sos = i;
    ASSERT_GT(sos, 0u);
    // Zeroing starts a third of the way into the bytes after the scan marker. A 20000-byte file
    // with the marker at 600 has bytes 7066 to 7365 zeroed.
    const size_t from = sos + (damaged.size() - sos) / 3;
    std::fill(damaged.begin() + long(from), damaged.begin() + long(from + 300), uint8_t(0));

    std::vector<uint16_t> buffer(256 * 192 * 3);
    EXPECT_EQ(LoadImageToRGB48(write("intact.jpg", intact), 256, 192, buffer.data(), true), ZR_LOAD_OK);
    EXPECT_EQ(warnings(kDataWarning), 0);
    const QString file = write("zeroed.jpg", damaged);
    EXPECT_EQ(LoadImageToRGB48(file, 256, 192, buffer.data(), true), ZR_LOAD_OK);
    // Records were not cleared after the intact load, which produced no warning, so this single
    // warning comes from the zeroed file.
    EXPECT_EQ(warnings(kDataWarning), 1) << progress.texts().join(" | ").toStdString();
    EXPECT_TRUE(progress.texts(1).contains("zeroed.jpg: " + kDataWarning));

    // The series' loader says it once as well, and the picture opens.
    progress.records.clear();
    FIBITMAP* loaded = loadAsSeries(file);
    ASSERT_NE(loaded, nullptr);
    FreeImage_Unload(loaded);
    // Records were cleared before this load, so the series' loader also reports the damage exactly
    // once and reports no metadata damage.
    EXPECT_EQ(warnings(kDataWarning), 1);
    EXPECT_EQ(warnings(kMetadataWarning), 0);
}

} // namespace damaged_metadata_test
