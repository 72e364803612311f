// The master's metadata in result files: the EXIF block is made upright and
// loses the source's thumbnail, the camera fields become an XMP packet where
// FreeImage keeps no EXIF, and the main window's save gives a result of a
// photo with camera data that data in every format that holds it.
#include "MainRoadFixture.h"

#include "mainwindow/ResultMetadata.h"

#include "tests/common/ExifFixtures.h"

#include <QXmlStreamReader>

#include <cstring>

namespace {
// Copies the bytes into a QByteArray; the size is cast to qsizetype, the size type of that
// constructor.
QByteArray Bytes(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// A TIFF stream whose IFD0 holds an orientation and links to a thumbnail IFD.
std::vector<uint8_t> OrientationWithThumbnail(uint16_t orientation)
{
    using namespace ExifFixtures;
    // Little-endian TIFF header: byte order "II", then 42, then IFD0's offset 8, right after the
    // eight header bytes.
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    put32(t, 8);
    // IFD0 gets two entries and, for now, a zero next-IFD link; the returned offset is where the
    // IFD starts.
    const size_t ifd0 = writeIfd(t, {shortEntry(0x0112, {orientation}), asciiEntry(0x0110, "Kamera")}, 0);
    const size_t ifd1 = writeIfd(t, {longEntry(0x0201, {0}), longEntry(0x0202, {0})});
    // The link follows the 2-byte entry count and two 12-byte entries, so with IFD0 at 8 it sits
    // at 8 + 2 + 24 = 34 and is patched to point at the second IFD.
    set32(t, ifd0 + 2 + 12 * 2, uint32_t(ifd1));
    return t;
}

// The big-endian form of an IFD0 with only the orientation.
QByteArray BigEndianOrientation(uint16_t orientation)
{
    // Offsets checked by the test below: the orientation value sits at bytes 18-19 and the
    // next-IFD link at 22-25.
    const char bytes[] = {'M', 'M', 0, 42, 0, 0, 0, 8,            // header, IFD0 at 8
                          0, 1,                                    // one entry
                          0x01, 0x12, 0, 3, 0, 0, 0, 1,            // Orientation, SHORT, 1
                          char(orientation >> 8), char(orientation & 0xFF), 0, 0,
                          0, 0, 0, 40,                             // next IFD
                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    return QByteArray(bytes, sizeof bytes);
}

// What the little-endian IFD0 of the block says: orientation and next IFD.
std::pair<int, uint32_t> Ifd0(const QByteArray& block)
{
    using namespace ExifFixtures;
    // A leading "Exif\0\0" marker is six bytes and is skipped, so the TIFF offsets count from the
    // byte-order mark.
    const std::vector<uint8_t> t(block.begin() + (block.startsWith("Exif") ? 6 : 0), block.end());
    const size_t ifd = get32(t, 4);
    const size_t entry = entryOf(t, ifd, 0x0112);
    // entryOf gives 0 for an absent tag, which is reported as orientation -1. The value sits 8
    // bytes into the 12-byte entry, after tag, type and count, and the next-IFD link follows the
    // last entry.
    return {entry ? get16(t, entry + 8) : -1, get32(t, ifd + 2 + 12 * get16(t, ifd))};
}

// Encodes a blank 200 x 150 bitmap as JPEG with the camera EXIF block and decodes it again, so
// FreeImage holds the camera tags as metadata. The caller owns the result, which may be null if
// decoding fails.
FIBITMAP* CameraBitmap()
{
    FIBITMAP* bitmap = FreeImage_Allocate(200, 150, 24);
    const std::vector<uint8_t> jpeg = jpegWithExif(bitmap, exifCameraBlock());
    FreeImage_Unload(bitmap);
    FIMEMORY* memory = FreeImage_OpenMemory(const_cast<BYTE*>(jpeg.data()), DWORD(jpeg.size()));
    FIBITMAP* loaded = FreeImage_LoadFromMemory(FIF_JPEG, memory, 0);
    FreeImage_CloseMemory(memory);
    return loaded;
}

QString Attribute(const QByteArray& packet, const QString& qualifiedName)
{
    // Returns the first attribute with that qualified name on any start element, or an empty
    // string when none matches or the XML cannot be parsed.
    QXmlStreamReader xml(packet);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                if (attribute.qualifiedName() == qualifiedName)
                    return attribute.value().toString();
    return QString();
}

QString TagOf(const QString& path, FREE_IMAGE_MDMODEL model, const char* key)
{
    const QByteArray name = QFile::encodeName(path);
    // FIF_LOAD_NOPIXELS reads only the header and metadata. An unloadable file or an absent tag
    // gives an empty string, and the tag text is copied before the bitmap is unloaded.
    FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), FIF_LOAD_NOPIXELS);
    if (!bitmap)
        return QString();
    FITAG* tag = nullptr;
    QString text;
    if (FreeImage_GetMetadata(model, bitmap, key, &tag) && tag)
        text = QString::fromUtf8(FreeImage_TagToString(model, tag));
    FreeImage_Unload(bitmap);
    return text;
}
} // namespace

TEST(ResultMetadata, TheExifBlockReadsUprightWithoutTheSourcesThumbnail)
{
    // For each orientation the source must first hold that orientation and a thumbnail link. The
    // rewrite keeps the block's size, sets orientation 1 and clears the link, with or without the
    // Exif prefix.
    for (const uint16_t orientation : {uint16_t(1), uint16_t(3), uint16_t(6), uint16_t(8)}) {
        SCOPED_TRACE(orientation);
        const QByteArray source = QByteArray("Exif\0\0", 6) + Bytes(OrientationWithThumbnail(orientation));
        ASSERT_EQ(Ifd0(source).first, orientation);
        ASSERT_NE(Ifd0(source).second, 0u);
        const QByteArray upright = UprightExifBlock(source);
        EXPECT_EQ(upright.size(), source.size());
        EXPECT_EQ(Ifd0(upright), (std::pair<int, uint32_t>{1, 0u}));
        // Without the prefix the same.
        EXPECT_EQ(Ifd0(UprightExifBlock(Bytes(OrientationWithThumbnail(orientation)))),
                  (std::pair<int, uint32_t>{1, 0u}));
    }
    const QByteArray big = UprightExifBlock(BigEndianOrientation(6));
    EXPECT_EQ(big.mid(18, 2), QByteArray("\0\1", 2));
    EXPECT_EQ(big.mid(22, 4), QByteArray(4, '\0'));
    // What is not understood stays as it was.
    for (const QByteArray& odd : {QByteArray(), QByteArray("Exif\0\0II", 8), QByteArray("Exif\0\0XX*\0\10\0\0\0", 14),
                                  QByteArray("II*\0\377\0\0\0", 8), BigEndianOrientation(6).left(12)})
        EXPECT_EQ(UprightExifBlock(odd), odd) << odd.toHex().toStdString();
}

TEST(ResultMetadata, TheCameraFieldsOfExifMakeAnXmpPacket)
{
    FIBITMAP* camera = CameraBitmap();
    ASSERT_TRUE(camera);
    const QByteArray packet = XmpPacketFromExif(camera);
    FreeImage_Unload(camera);
    EXPECT_EQ(Attribute(packet, "tiff:Make"), "NIKON CORPORATION");
    EXPECT_EQ(Attribute(packet, "tiff:Model"), "NIKON D800");
    // Dates are rewritten from the EXIF form "2016:03:01 11:59:58" into the XMP form with dashes
    // and a T; a bitmap without EXIF and a null pointer both give an empty packet.
    EXPECT_EQ(Attribute(packet, "exif:DateTimeOriginal"), "2016-03-01T11:59:58");
    EXPECT_EQ(Attribute(packet, "xmp:ModifyDate"), "2016-03-01T12:00:00");
    EXPECT_TRUE(packet.startsWith("<?xpacket begin=")) << packet.toStdString();

    FIBITMAP* plain = FreeImage_Allocate(8, 8, 24);
    EXPECT_TRUE(XmpPacketFromExif(plain).isEmpty());
    EXPECT_TRUE(XmpPacketFromExif(nullptr).isEmpty());
    FreeImage_Unload(plain);
}

class ResultMetadataSave : public MainRoadFixture
{
};

TEST_F(ResultMetadataSave, TheSavedResultOfACameraPhotoCarriesItsCameraData)
{
    const QString photo = Photo("Kamera_plain.jpg", 200, 150);
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, QFile::encodeName(photo).constData(), 0);
    ASSERT_TRUE(bitmap);
    const std::vector<uint8_t> jpeg = jpegWithExif(bitmap, exifCameraBlock());
    FreeImage_Unload(bitmap);
    // The plain photo is re-encoded with the camera EXIF block and opened, so the master of the
    // result carries camera data.
    const QString camera = m_work + "/Kamera.jpg";
    Write(camera, Bytes(jpeg));
    Open({camera});
    ASSERT_NE(m_window->m_pPostProcessing, nullptr);

    struct Case
    {
        const char* name;
        bool exif; // the EXIF tags themselves, else the XMP packet
        bool any;  // the format holds metadata at all
    };
    // JPEG keeps the EXIF tags, the TIFF and PNG results carry them as an XMP packet, and JPEG
    // 2000 carries neither.
    for (const Case& c : {Case{"r.jpg", true, true}, Case{"r.tif", false, true}, Case{"r.tiff", false, true},
                          Case{"r.png", false, true}, Case{"r.jp2", false, false}}) {
        SCOPED_TRACE(c.name);
        const QString path = m_work + "/" + c.name;
        {
            CoutCapture quiet;
            ASSERT_TRUE(m_window->saveResultImage(path, false));
        }
        const QString packet = TagOf(path, FIMD_XMP, "XMLPacket");
        if (c.exif) {
            EXPECT_EQ(TagOf(path, FIMD_EXIF_MAIN, "Model"), "NIKON D800");
            EXPECT_EQ(TagOf(path, FIMD_EXIF_EXIF, "DateTimeOriginal"), "2016:03:01 11:59:58");
        } else if (c.any) {
            EXPECT_EQ(Attribute(packet.toUtf8(), "tiff:Model"), "NIKON D800");
            EXPECT_EQ(Attribute(packet.toUtf8(), "exif:DateTimeOriginal"), "2016-03-01T11:59:58");
        } else {
            EXPECT_TRUE(packet.isEmpty());
        }
    }
}
