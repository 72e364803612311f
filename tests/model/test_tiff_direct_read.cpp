// The common TIFFs reach an exposure on two roads: FreeImage's whole bitmap
// converted into the exposure, or FreeImage's header with the pixels read by
// libtiff straight into the exposure's buffer. Both give the same bytes and
// the same warnings, for every kind of TIFF the direct read takes and for
// the damaged ones, which it leaves to FreeImage.
#include "model/exposure/CExposure.h"
#include "model/exposure/ImageFiles.h"
#include "model/series/CImageLoader.h"
#include "tests/common/DamagedImages.h"
#include "DecoderLogFixture.h"

#include <QFile>
#include <QFileInfo>

#include <tiffio.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// 150 is not a multiple of the 32-wide tiles, and 131 is not a multiple of 48-row tiles or 20-row
// strips, so the edge blocks are partial.
constexpr uint32_t kWidth = 150; // not a multiple of the tile width
constexpr uint32_t kHeight = 131;

struct TiffShape
{
    uint16_t bits;
    uint16_t samples; // 1 grey, 3 RGB, 4 RGBA
    bool tiled;
    uint16_t compression;
    // Used only for 4 samples, where it is written as the EXTRASAMPLES tag.
    uint16_t alphaKind = EXTRASAMPLE_UNASSALPHA;
    // Chooses the big-endian write mode in writeTiff.
    bool bigEndian = false;

    std::string name() const
    {
        // Indexed by samples; the empty entries at 0 and 2 are never used by any shape here.
        const char* kinds[] = {"", "grey", "", "rgb", "rgba"};
        const char* codec = compression == COMPRESSION_LZW        ? "lzw"
                            : compression == COMPRESSION_ADOBE_DEFLATE ? "deflate"
                                                                     : "none";
        // Unique per shape and used as the file name, e.g. 16-rgba-tiles-lzw-associated.tif.
        return std::to_string(bits) + "-" + kinds[samples] + (tiled ? "-tiles-" : "-strips-") + codec +
               (alphaKind == EXTRASAMPLE_ASSOCALPHA ? "-associated" : "") + (bigEndian ? "-mm" : "") + ".tif";
    }
};

// A gradient with noise in every sample, alpha included.
uint32_t sampleAt(uint32_t x, uint32_t y, uint16_t s, uint16_t bits)
{
    // Integer mixing of x, y and the sample index gives each sample its own noise, alpha included.
    const uint32_t noise = (x * 2654435761u ^ (y + 7u * s) * 40503u) >> 7;
    const uint32_t v = x * 401u + y * 257u + s * 9001u + (noise & 0x3ffu);
    // 8-bit samples take bits 3..10 of v; 16-bit samples take the low 16 bits of v*13.
    return bits == 8 ? (v >> 3) & 0xffu : (v * 13u) & 0xffffu;
}

bool writeTiff(const QString& path, const TiffShape& shape)
{
    // In libtiff's mode string, b selects big-endian and l selects little-endian byte order.
    TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), shape.bigEndian ? "wb" : "wl");
    if (!tif)
        return false;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, kWidth);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, kHeight);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, shape.bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, shape.samples);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, shape.samples == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, shape.compression);
    // Compressed files also use horizontal prediction, which both readers have to undo.
    if (shape.compression != COMPRESSION_NONE)
        TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    if (shape.samples == 4) {
        const uint16_t kinds[] = {shape.alphaKind};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, kinds);
    }
    // Bytes per pixel: 16-bit RGBA gives 4*16/8 = 8.
    const size_t pixelBytes = size_t(shape.samples) * shape.bits / 8;
    const auto fill = [&](std::vector<uint8_t>& block, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h) {
        block.assign(size_t(w) * h * pixelBytes, 0);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x)
                for (uint16_t s = 0; s < shape.samples; ++s) {
                    // Positions of an edge tile that fall outside the image are written as 0.
                    const uint32_t v = x0 + x < kWidth && y0 + y < kHeight
                                           ? sampleAt(x0 + x, y0 + y, s, shape.bits)
                                           : 0u;
                    // Sample index within the block; 16-bit samples sit at twice this byte offset.
                    const size_t at = (size_t(y) * w + x) * shape.samples + s;
                    if (shape.bits == 8)
                        block[at] = uint8_t(v);
                    else
                        std::memcpy(&block[at * 2], &v, 2); // host order: libtiff swaps for "wb"
                }
    };
    std::vector<uint8_t> block;
    bool ok = true;
    if (shape.tiled) {
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, 32);
        TIFFSetField(tif, TIFFTAG_TILELENGTH, 48);
        // 32x48 tiles: 150x131 needs 5 columns and 3 rows of tiles, with the last ones reaching
        // past the image.
        for (uint32_t y = 0; y < kHeight; y += 48)
            for (uint32_t x = 0; x < kWidth; x += 32) {
                fill(block, x, y, 32, 48);
                // After the first failed write, ok stays false and short-circuit evaluation skips
                // the remaining writes.
                ok = ok && TIFFWriteTile(tif, block.data(), x, y, 0, 0) >= 0;
            }
    } else {
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 20);
        for (uint32_t y = 0, strip = 0; y < kHeight; y += 20, ++strip) {
            // Seven strips of 20 rows, the last one holding 11.
            const uint32_t rows = std::min(20u, kHeight - y);
            fill(block, 0, y, kWidth, rows);
            ok = ok && TIFFWriteEncodedStrip(tif, strip, block.data(), tmsize_t(block.size())) >= 0;
        }
    }
    // Closing writes the directory; the return value covers only the block writes.
    TIFFClose(tif);
    return ok;
}

std::vector<uint8_t> fileBytes(const QString& path)
{
    QFile f(path);
    // An unreadable file gives an empty vector.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    return std::vector<uint8_t>(all.begin(), all.end());
}

// What one road made of a file: whether the loader handed on a header whose
// pixels came later, the exposure's image and preview, and every message.
struct RoadResult
{
    // True when the loader handed on a bitmap whose pixels were still to be read.
    bool header = false;
    // True when Prepare succeeded; image and preview are filled only in that case.
    bool prepared = false;
    std::vector<uint16_t> image;
    std::vector<uint16_t> preview;
    QStringList messages;
};

class TiffDirectRead : public DecoderLogTest
{
protected:
    // The series' road: the loader's threads, then the exposure.
    RoadResult load(const QString& file, bool direct)
    {
        // Messages from the previous road are dropped, so each result holds only its own.
        progress.records.clear();
        RoadResult r;
        CImageLoader loader;
        // Chooses the road: true leaves the TIFF pixels to be read later into the exposure's
        // buffer.
        loader.m_bTiffPixelsLater = direct;
        loader.add(file, true);
        loader.run();
        // Null when the loader produced no bitmap.
        FIBITMAP* bitmap = loader.m_vBitmaps.value(0);
        r.header = PixelsReadLater(bitmap);
        CExposure exposure;
        // This function unloads the bitmap itself only when LoadFile fails.
        if (exposure.LoadFile(file, bitmap)) {
            r.prepared = exposure.Prepare(bitmap, -1.0f);
            if (r.prepared) {
                r.image.assign(exposure.m_pImage,
                               exposure.m_pImage + size_t(exposure.m_iWidth) * size_t(exposure.m_iHeight) * 3);
                r.preview.assign(exposure.m_pPreviewImage,
                                 exposure.m_pPreviewImage +
                                     size_t(exposure.m_iPreviewWidth) * size_t(exposure.m_iPreviewHeight) * 3);
            }
        } else if (bitmap) {
            FreeImage_Unload(bitmap);
        }
        // The direct road tells of damage in the pixels when it reads them,
        // after the loader's own lines.
        r.messages = progress.texts();
        // Sorting makes the comparison independent of when each road emits its lines.
        r.messages.sort();
        return r;
    }

    RoadResult expectSameOnBothRoads(const QString& file, bool takenDirectly)
    {
        const RoadResult whole = load(file, false);
        const RoadResult direct = load(file, true);
        // The whole-bitmap road never hands on a bare header.
        EXPECT_FALSE(whole.header);
        // The direct road must take the file exactly when the case expects it to.
        EXPECT_EQ(direct.header, takenDirectly);
        EXPECT_EQ(direct.prepared, whole.prepared);
        EXPECT_EQ(direct.image.size(), whole.image.size());
        EXPECT_TRUE(direct.image == whole.image) << "the pixels differ";
        EXPECT_TRUE(direct.preview == whole.preview) << "the previews differ";
        EXPECT_EQ(direct.messages, whole.messages)
            << direct.messages.join(" | ").toStdString() << "\n against " << whole.messages.join(" | ").toStdString();
        // The direct road's result is returned so the caller can inspect its messages.
        return direct;
    }
};
} // namespace

TEST_F(TiffDirectRead, EveryCommonKindGivesTheSameExposureOnBothRoads)
{
    std::vector<TiffShape> shapes;
    // 2 depths x 3 sample counts x strips or tiles x 3 codecs make 36 shapes, before the extra
    // ones.
    for (uint16_t bits : {8, 16})
        for (uint16_t samples : {1, 3, 4})
            for (bool tiled : {false, true})
                for (uint16_t codec : {COMPRESSION_NONE, COMPRESSION_LZW, COMPRESSION_ADOBE_DEFLATE})
                    shapes.push_back({bits, samples, tiled, codec, EXTRASAMPLE_UNASSALPHA, false});
    // Extra shapes: associated alpha in strips and tiles, and big-endian files in strips and
    // tiles.
    shapes.push_back({8, 4, false, COMPRESSION_NONE, EXTRASAMPLE_ASSOCALPHA, false});
    shapes.push_back({16, 4, true, COMPRESSION_LZW, EXTRASAMPLE_ASSOCALPHA, false});
    shapes.push_back({16, 3, false, COMPRESSION_NONE, EXTRASAMPLE_UNASSALPHA, true});
    shapes.push_back({16, 1, true, COMPRESSION_ADOBE_DEFLATE, EXTRASAMPLE_UNASSALPHA, true});
    for (const TiffShape& shape : shapes) {
        SCOPED_TRACE(shape.name());
        const QString file = path(QString::fromStdString(shape.name()));
        ASSERT_TRUE(writeTiff(file, shape));
        // Every shape here must be taken by the direct road.
        expectSameOnBothRoads(file, true);
    }
}

TEST_F(TiffDirectRead, DamagedTiffsGiveTheSameExposureAndWarningsOnBothRoads)
{
    // The warning text for damaged image data.
    const QString damageWarning = QStringLiteral("Bilddaten beschädigt");
    struct Case
    {
        std::string name;
        std::vector<uint8_t> bytes;
        bool takenDirectly; // damage inside a block is found only by decoding it
    };
    std::vector<Case> cases;
    for (bool tiled : {false, true})
        for (uint16_t codec : {COMPRESSION_NONE, COMPRESSION_LZW}) {
            const TiffShape shape{16, 3, tiled, codec, EXTRASAMPLE_UNASSALPHA, false};
            const QString whole = path(QString::fromStdString("whole-" + shape.name()));
            ASSERT_TRUE(writeTiff(whole, shape));
            const std::vector<uint8_t> bytes = fileBytes(whole);
            TIFF* tif = TIFFOpen(QFile::encodeName(whole).constData(), "r");
            ASSERT_NE(tif, nullptr);
            // The middle strip or tile; adding a third of its byte count to its offset points
            // inside its compressed data.
            const uint32_t middle = (tiled ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif)) / 2;
            const uint64_t at = TIFFGetStrileOffset(tif, middle) + TIFFGetStrileByteCount(tif, middle) / 3;
            TIFFClose(tif);
            // Cut: libtiff writes the directory last, so nothing is left to read.
            cases.push_back({"cut-" + shape.name(), DamagedImages::cut(bytes, bytes.size() * 6 / 10), false});
            // Garbage inside a block in the middle, the file otherwise whole.
            std::vector<uint8_t> garbled = bytes;
            // 40 bytes are overwritten with a pattern derived from their offsets.
            for (uint64_t i = at; i < at + 40; ++i)
                garbled[size_t(i)] = uint8_t(i * 151u + 17u);
            // The header and directory stay intact, so the direct road still takes the garbled
            // file.
            cases.push_back({"garbled-" + shape.name(), garbled, true});
        }
    // Its one strip lies past the end of the file: FreeImage's road.
    for (const auto& [name, bytes] : DamagedImages::damagedButDecodable())
        if (QString::fromStdString(name).endsWith(QStringLiteral(".tif")))
            cases.push_back({name, bytes, false});
    // Counted over the direct road's messages across every case.
    int warned = 0;
    int refused = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RoadResult direct = expectSameOnBothRoads(write(c.name, c.bytes), c.takenDirectly);
        warned += direct.messages.join(" ").contains(damageWarning) ? 1 : 0;
        // The text for a file that could not be loaded.
        refused += direct.messages.join(" ").contains(QStringLiteral("Datei konnte nicht geladen werden")) ? 1 : 0;
    }
    // The garbled LZW strips and the strip past the end open with the
    // warning; FreeImage refuses the garbled LZW tiles.
    EXPECT_EQ(warned, 2);
    // At least one refusal is required; the exact number is not fixed.
    EXPECT_GE(refused, 1);
}

TEST_F(TiffDirectRead, OtherTiffsStayWithFreeImage)
{
    // 8-bit single-sample pictures that are no plain grey: a palette and white
    // as 0.
    const auto writeSingleSample = [](const QString& file, uint16_t photometric) {
        // Opened with w alone, so libtiff's default byte order applies.
        TIFF* tif = TIFFOpen(QFile::encodeName(file).constData(), "w");
        if (!tif)
            return false;
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, kWidth);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, kHeight);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, photometric);
        // A single strip holds the whole image.
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, kHeight);
        std::vector<uint16_t> red(256), green(256), blue(256);
        for (int i = 0; i < 256; ++i) {
            // A 256-entry colour map scaled to 16 bits by 257, written only for the palette file.
            red[size_t(i)] = uint16_t(i * 257);
            green[size_t(i)] = uint16_t((255 - i) * 257);
            blue[size_t(i)] = uint16_t((i * 7 % 256) * 257);
        }
        if (photometric == PHOTOMETRIC_PALETTE)
            TIFFSetField(tif, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
        std::vector<uint8_t> pixels(size_t(kWidth) * kHeight);
        // Pixel values are i*31 mod 251, so only indices 0..250 occur.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint8_t(i * 31 % 251);
        const bool ok = TIFFWriteEncodedStrip(tif, 0, pixels.data(), tmsize_t(pixels.size())) >= 0;
        TIFFClose(tif);
        return ok;
    };
    const QString paletteFile = path("palette.tif"), whiteFile = path("min-is-white.tif");
    ASSERT_TRUE(writeSingleSample(paletteFile, PHOTOMETRIC_PALETTE));
    ASSERT_TRUE(writeSingleSample(whiteFile, PHOTOMETRIC_MINISWHITE));
    // Float samples.
    FIBITMAP* rgb = FreeImage_AllocateT(FIT_RGBF, 160, 130);
    ASSERT_NE(rgb, nullptr);
    const QString floatFile = path("float.tif");
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, rgb, QFile::encodeName(floatFile).constData(), TIFF_NONE));
    FreeImage_Unload(rgb);
    // A picture to turn upright.
    const QString turned = path("turned.tif");
    ASSERT_TRUE(writeTiff(turned, {16, 3, false, COMPRESSION_NONE, EXTRASAMPLE_UNASSALPHA, false}));
    // r+ opens the file so its directory can be changed.
    TIFF* tif = TIFFOpen(QFile::encodeName(turned).constData(), "r+");
    ASSERT_NE(tif, nullptr);
    // A right-top orientation means the picture needs turning.
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_RIGHTTOP);
    // Rewrites the directory so that the new orientation tag is stored.
    TIFFRewriteDirectory(tif);
    TIFFClose(tif);
    for (const QString& file : {paletteFile, whiteFile, floatFile, turned}) {
        SCOPED_TRACE(file.toStdString());
        // None of these four may take the direct road, yet both roads must still agree.
        expectSameOnBothRoads(file, false);
    }
}
