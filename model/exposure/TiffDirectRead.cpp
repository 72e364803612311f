/*
 * Reads a TIFF's first directory with libtiff, takes only the layouts it can copy directly, and
 * decodes their strips or tiles into an RGB48 buffer in bands over several threads.
 * TiffReadsDirectly opens the file once to check the layout and that every block lies inside the
 * file. ReadTiffIntoRGB48 repeats that check, compares the size with the caller's, then hands the
 * units (strips, or rows of tiles) to MP_RunRowBands. Each band opens its own handle, reads the
 * layout again and fails the whole read if it differs. A shared atomic flag lets the other bands
 * stop early, and each unit writes only its own rows of `out`.
 */
#include "TiffDirectRead.h"

#include "DecoderMessages.h"
#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"

#include <QFile>
#include <QFileInfo>

#include <tiffio.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace {
// The picture as the direct read takes it. A unit is a strip, or a row of
// tiles: the rows one band decodes at a time.
struct Layout
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t bits = 0;    // 8 or 16
    uint16_t samples = 0; // 1 grey, 3 RGB, 4 RGB and alpha
    bool tiled = false;
    uint32_t unitRows = 0; // rows per strip, or the tile length
    uint32_t tileWidth = 0;

    // Ceiling division: a height of 100 with 32 rows per unit gives (100 + 31) / 32 = 4 units, the
    // last holding 4 rows. unitRows is never 0 once readLayout has succeeded.
    uint32_t units() const { return (height + unitRows - 1) / unitRows; }
    // For example 16-bit RGBA takes 4 * 2 = 8 bytes, and 8-bit grey takes 1.
    size_t pixelBytes() const { return size_t(samples) * (bits / 8); }
    // Every field is compared, so a band refuses a file whose layout changed in any way since the
    // first check.
    bool operator==(const Layout& o) const
    {
        return width == o.width && height == o.height && bits == o.bits && samples == o.samples &&
               tiled == o.tiled && unitRows == o.unitRows && tileWidth == o.tileWidth;
    }
};

struct TiffCloser
{
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// Read with read() into the caller's memory rather than through a mapping:
// an uncompressed strip then lands in the exposure's buffer in one copy.
TiffHandle openTiff(const QString& path)
{
    return TiffHandle(TIFFOpen(QFile::encodeName(path).constData(), "rm"));
}

// The lossless codecs; the JPEG kinds and the fax codecs stay with FreeImage,
// which treats their colour spaces in its own way.
bool codecTaken(uint16_t compression)
{
    switch (compression) {
    case COMPRESSION_NONE:
    case COMPRESSION_LZW:
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
    case COMPRESSION_PACKBITS:
    case COMPRESSION_ZSTD:
    case COMPRESSION_LZMA:
        // A listed codec still has to be built into libtiff; a file whose codec is missing goes to
        // FreeImage.
        return TIFFIsCODECConfigured(compression) != 0;
    default:
        return false;
    }
}

bool readLayout(TIFF* tif, Layout* out)
{
    uint32_t width = 0, height = 0;
    uint16_t photometric = 0, bits = 0, samples = 0, planar = 0, format = 0, compression = 0, extra = 0;
    uint16_t* extraKinds = nullptr;
    // Width, height and photometric must be present. The other tags fall back to libtiff's
    // defaults.
    if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height) ||
        !TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric))
        return false;
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extra, &extraKinds);
    const bool grey = photometric == PHOTOMETRIC_MINISBLACK && samples == 1;
    // RGBA counts only with exactly one extra sample. Its kind is not checked, and convertRun
    // drops it.
    const bool rgb = photometric == PHOTOMETRIC_RGB && (samples == 3 || (samples == 4 && extra == 1));
    if (!(grey || rgb) || (bits != 8 && bits != 16) || planar != PLANARCONFIG_CONTIG ||
        format != SAMPLEFORMAT_UINT || !codecTaken(compression) || width == 0 || height == 0)
        return false;
    Layout l;
    l.width = width;
    l.height = height;
    l.bits = bits;
    l.samples = samples;
    l.tiled = TIFFIsTiled(tif) != 0;
    if (l.tiled) {
        uint32_t tileWidth = 0, tileLength = 0;
        // libtiff's bytes per tile row must equal tileWidth * pixelBytes, because readTileRow
        // steps through a decoded tile by exactly that amount.
        if (!TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tileWidth) || !TIFFGetField(tif, TIFFTAG_TILELENGTH, &tileLength) ||
            tileWidth == 0 || tileLength == 0 ||
            uint64_t(TIFFTileRowSize64(tif)) != uint64_t(tileWidth) * l.pixelBytes())
            return false;
        l.tileWidth = tileWidth;
        l.unitRows = tileLength;
    } else {
        uint32_t rowsPerStrip = 0;
        TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
        // The same check for strips: readStrip and the conversion assume each line is width *
        // pixelBytes bytes with no padding.
        if (rowsPerStrip == 0 || uint64_t(TIFFScanlineSize64(tif)) != uint64_t(width) * l.pixelBytes())
            return false;
        // A RowsPerStrip above the height means a single strip. Clamping it keeps units() at 1 and
        // keeps height + unitRows - 1 from wrapping in 32 bits.
        l.unitRows = std::min(rowsPerStrip, height);
        // Each unit index readStrip is given must name an existing strip.
        if (TIFFNumberOfStrips(tif) != l.units())
            return false;
    }
    *out = l;
    return true;
}

// Every strip or tile is named and lies inside the file.
bool blocksInsideFile(TIFF* tif, bool tiled, uint64_t fileBytes)
{
    const uint32_t blocks = tiled ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
    for (uint32_t i = 0; i < blocks; ++i) {
        const uint64_t offset = TIFFGetStrileOffset(tif, i);
        const uint64_t bytes = TIFFGetStrileByteCount(tif, i);
        // The test is written as bytes > fileBytes - offset so that offset + bytes cannot
        // overflow. Testing offset first keeps the subtraction from wrapping. A zero byte count
        // marks a strip that was never written.
        if (bytes == 0 || offset > fileBytes || bytes > fileBytes - offset)
            return false;
    }
    return true;
}

// `pixels` pixels of the file's layout into RGB48.
template <typename Sample, int Shift>
void convertRun(const Sample* s, uint16_t* o, uint32_t pixels, uint16_t samples)
{
    if (samples == 1) {
        for (uint32_t x = 0; x < pixels; ++x, o += 3)
            o[0] = o[1] = o[2] = uint16_t(s[x] << Shift);
        return;
    }
    // With 4 samples, s advances by 4 while only three are copied, which drops the alpha.
    for (uint32_t x = 0; x < pixels; ++x, s += samples, o += 3) {
        o[0] = uint16_t(s[0] << Shift);
        o[1] = uint16_t(s[1] << Shift);
        o[2] = uint16_t(s[2] << Shift);
    }
}

void convertPixels(const void* from, uint16_t* to, uint32_t pixels, const Layout& l)
{
    if (l.bits == 16)
        convertRun<uint16_t, 0>(static_cast<const uint16_t*>(from), to, pixels, l.samples);
    else
        convertRun<uint8_t, 8>(static_cast<const uint8_t*>(from), to, pixels, l.samples);
}

// The same job is handed to every band. path, out and failed point to the caller's locals in
// ReadTiffIntoRGB48.
struct DecodeJob
{
    const QString* path;
    Layout layout;
    uint16_t* out;
    DecoderMessageScope* owner;          // the load's messages, or null
    std::atomic<bool>* failed;           // a block did not decode, or the file changed
};

bool readStrip(TIFF* tif, const Layout& l, uint32_t strip, uint16_t* out, std::vector<uint16_t>& scratch)
{
    // For a height of 100 and 32 rows per strip, strip 3 starts at row 96 and holds 4 rows. Only
    // rows * lineBytes bytes are asked of the decoder.
    const uint32_t row = strip * l.unitRows;
    const uint32_t rows = std::min(l.unitRows, l.height - row);
    const size_t lineBytes = size_t(l.width) * l.pixelBytes();
    uint16_t* first = out + size_t(row) * l.width * 3;
    // 16-bit RGB is already the exposure's layout.
    const bool direct = l.bits == 16 && l.samples == 3;
    // Any other layout is decoded into scratch, which is sized to one strip, and then converted
    // row by row into `out`.
    void* target = direct ? static_cast<void*>(first) : static_cast<void*>(scratch.data());
    if (TIFFReadEncodedStrip(tif, strip, target, tmsize_t(rows * lineBytes)) < 0)
        return false;
    if (!direct)
        for (uint32_t r = 0; r < rows; ++r)
            convertPixels(reinterpret_cast<const uint8_t*>(scratch.data()) + r * lineBytes,
                          first + size_t(r) * l.width * 3, l.width, l);
    return true;
}

// Decodes each tile across one tile row into scratch in full. Only the top `rows` rows and the
// first `columns` columns are copied, which cuts off the padding of edge tiles. With a width of
// 1000 and 256-pixel tiles, x runs 0, 256, 512, 768, and the last tile gives 232 columns.
bool readTileRow(TIFF* tif, const Layout& l, uint32_t unit, uint16_t* out, std::vector<uint16_t>& scratch)
{
    const uint32_t y = unit * l.unitRows;
    const uint32_t rows = std::min(l.unitRows, l.height - y);
    const size_t tileRowBytes = size_t(l.tileWidth) * l.pixelBytes();
    for (uint32_t x = 0; x < l.width; x += l.tileWidth) {
        const tmsize_t bytes = tmsize_t(scratch.size() * sizeof(uint16_t));
        if (TIFFReadEncodedTile(tif, TIFFComputeTile(tif, x, y, 0, 0), scratch.data(), bytes) < 0)
            return false;
        const uint32_t columns = std::min(l.tileWidth, l.width - x);
        for (uint32_t r = 0; r < rows; ++r)
            convertPixels(reinterpret_cast<const uint8_t*>(scratch.data()) + r * tileRowBytes,
                          out + (size_t(y + r) * l.width + x) * 3, columns, l);
    }
    return true;
}

// One band: its own handle on the file (a libtiff handle serves one thread),
// its messages joined to the load's.
void decodeUnits(const DecodeJob& job, int from, int to)
{
    std::optional<DecoderMessageScope> messages;
    if (job.owner)
        messages.emplace(*job.owner);
    TiffHandle tif = openTiff(*job.path);
    Layout l;
    // A file changed since the first check reads a different layout, and the band then fails the
    // whole read rather than decode with stale sizes.
    if (!tif || !readLayout(tif.get(), &l) || !(l == job.layout)) {
        job.failed->store(true);
        return;
    }
    const uint64_t blockBytes = l.tiled ? uint64_t(TIFFTileSize64(tif.get())) : uint64_t(TIFFStripSize64(tif.get()));
    // An odd block size is rounded up to whole 16-bit values.
    std::vector<uint16_t> scratch(size_t((blockBytes + 1) / 2));
    // The flag is read before each unit, so every band stops soon after any unit fails.
    for (int u = from; u < to && !job.failed->load(); ++u) {
        const bool read = l.tiled ? readTileRow(tif.get(), l, uint32_t(u), job.out, scratch)
                                  : readStrip(tif.get(), l, uint32_t(u), job.out, scratch);
        if (!read)
            job.failed->store(true);
    }
}
} // namespace

bool TiffReadsDirectly(const QString& path)
{
    TiffHandle tif = openTiff(path);
    Layout l;
    // A negative size is taken as 0, so every block then fails the inside-file check.
    return tif && readLayout(tif.get(), &l) &&
           blocksInsideFile(tif.get(), l.tiled, uint64_t(std::max<qint64>(0, QFileInfo(path).size())));
}

bool ReadTiffIntoRGB48(const QString& path, int width, int height, uint16_t* out)
{
    if (!out || width <= 0 || height <= 0)
        return false;
    Layout layout;
    {
        // This handle is closed at the end of the block, before the bands open their own.
        TiffHandle tif = openTiff(path);
        if (!tif || !readLayout(tif.get(), &layout) ||
            !blocksInsideFile(tif.get(), layout.tiled, uint64_t(std::max<qint64>(0, QFileInfo(path).size()))))
            return false;
    }
    // The caller's buffer is sized from width and height, so the file must match them exactly.
    if (layout.width != uint32_t(width) || layout.height != uint32_t(height))
        return false;
    std::atomic<bool> failed{false};
    const DecodeJob job{&path, layout, out, DecoderMessageScope::current(), &failed};
    const int units = int(layout.units());
    // Since the height is nonzero, units is at least 1, so the bounds of the clamp stay ordered
    // and there are never more bands than units.
    MP_RunRowBands<DecodeJob, decodeUnits>(job, units, std::clamp(MP_UI_GetThreadCount(), 1, units));
    // FreeImage keeps what libtiff left in its strip buffer for a strip that
    // failed; only FreeImage's own road gives that picture.
    return !failed.load();
}
