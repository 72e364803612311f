// Image loading from bytes: written to a temporary file and loaded through
// LoadImageToRGB48, as the program loads every picture.
#include "FuzzTargets.h"

#include "model/exposure/ImageFiles.h"
#include "tests/common/DamagedImages.h"
#include "tests/common/ExifFixtures.h"
#include "tests/common/RareFormatImages.h"

#include <QFile>

namespace {
void loadAs(const QString& name, const uint8_t* data, size_t size)
{
    const QString path = QFile::decodeName(fuzzFolder()) + "/" + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    std::vector<uint16_t> buffer(32 * 24 * 3);
    LoadImageToRGB48(path, 32, 24, buffer.data(), false);
}
} // namespace

void fuzzImageLoad(const uint8_t* data, size_t size)
{
    loadAs("input", data, size);
    // WBMP has no signature: bytes of no known content are also loaded as a
    // file named for it, as the loader finds its format by the name.
    if (GetFileType(QFile::decodeName(fuzzFolder()) + "/input") == FIF_UNKNOWN)
        loadAs("input.wbmp", data, size);
}

std::vector<FuzzBytes> imageLoadSeeds()
{
    using namespace DamagedImages;
    std::vector<FuzzBytes> seeds = {exrFile(ExrShape{}), jpegPhoto(48, 32), ppm16(8, 6),
                                    pngDeclaring(16, 16), tiffDeclaring(16, 4, 200)};
    FIBITMAP* b = FreeImage_Allocate(12, 8, 24);
    for (FREE_IMAGE_FORMAT f : {FIF_PNG, FIF_TIFF, FIF_BMP, FIF_TARGA})
        seeds.push_back(savedBytes(b, f, 0));
    FreeImage_Unload(b);
    // Camera-style JPEGs with EXIF (with maker note, GPS and a thumbnail),
    // IPTC and XMP blocks: the metadata readers get their share of the inputs.
    FIBITMAP* photo = FreeImage_Allocate(24, 16, 24);
    seeds.push_back(jpegWithExif(photo, exifCameraBlock()));
    seeds.push_back(jpegWithExif(photo, exifOrientationBlock(6)));
    seeds.push_back(jpegWithExif(photo, ExifFixtures::exifWithThumbnail(jpegPhoto(16, 12))));
    seeds.push_back(tiffWithExif(false));
    const std::vector<uint8_t> plain = savedBytes(photo, FIF_JPEG, JPEG_QUALITYNORMAL);
    seeds.push_back(ExifFixtures::withSegment(
        ExifFixtures::withSegment(plain, 0xED, ExifFixtures::photoshopIptc({{5, "Title"}, {80, "Author"}})), 0xE1,
        ExifFixtures::xmpPayload()));
    FreeImage_Unload(photo);
    FIBITMAP* hdr = FreeImage_AllocateT(FIT_RGBF, 12, 8);
    for (FREE_IMAGE_FORMAT f : {FIF_HDR, FIF_PFM, FIF_EXR})
        seeds.push_back(savedBytes(hdr, f, 0));
    FreeImage_Unload(hdr);
    // The formats only our own header readers size before the decoder runs.
    for (const RareFormatImages::RareFormat& f : RareFormatImages::rareFormats())
        seeds.push_back(f.sound);
    // PICT's other pixel maps, whose rows our walk checks before the decoder.
    seeds.push_back(RareFormatImages::pictDirect(16, 8));
    seeds.push_back(RareFormatImages::pictDirect16(16, 8));
    return seeds;
}
