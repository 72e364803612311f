#include "ImageHeaderCheck.h"

#include "ContainerHeaderReaders.h"
#include "PictWalk.h"
#include "ExifBlockCheck.h"
#include "ExrHeaderCheck.h"
#include "HeaderReaders.h"
#include "RasterHeaderReaders.h"
#include "JpegMetadataCheck.h"
#include "engine/core/MP_State.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>

namespace {
bool isPnm(FREE_IMAGE_FORMAT f)
{
    return f == FIF_PBM || f == FIF_PBMRAW || f == FIF_PGM || f == FIF_PGMRAW || f == FIF_PPM || f == FIF_PPMRAW;
}

// The header of a PNM file: magic, width, height and (but for bitmaps) the
// largest value, separated by white space and comments.
struct PnmHeader
{
    int kind = 0; // the digit of "P1" .. "P6"
    int64_t width = 0;
    int64_t height = 0;
    int64_t maxValue = 1;
    qsizetype rasterStart = 0;
};

class PnmReader
{
public:
    explicit PnmReader(const QByteArray& b) : b_(b) {}
    bool number(int64_t* v)
    {
        for (;;) {
            while (at_ < b_.size() && std::isspace(uchar(b_[at_])))
                ++at_;
            if (at_ < b_.size() && b_[at_] == '#') {
                while (at_ < b_.size() && b_[at_] != '\n' && b_[at_] != '\r')
                    ++at_;
                continue;
            }
            break;
        }
        const qsizetype start = at_;
        int64_t n = 0;
        while (at_ < b_.size() && std::isdigit(uchar(b_[at_])) && at_ - start < 12)
            n = n * 10 + (b_[at_++] - '0');
        *v = n;
        return at_ > start && at_ - start < 12;
    }
    qsizetype at_ = 2;

private:
    const QByteArray& b_;
};

bool readPnmHeader(const QByteArray& b, PnmHeader* h)
{
    if (b.size() < 3 || b[0] != 'P' || b[1] < '1' || b[1] > '6')
        return false;
    h->kind = b[1] - '0';
    PnmReader r(b);
    if (!r.number(&h->width) || !r.number(&h->height))
        return false;
    if (h->kind != 1 && h->kind != 4 && !r.number(&h->maxValue))
        return false;
    if (h->width < 1 || h->height < 1 || h->maxValue < 1 || h->maxValue > 65535)
        return false;
    // One white-space character ends the header of a raw file.
    if (r.at_ >= b.size() || !std::isspace(uchar(b[r.at_])))
        return false;
    h->rasterStart = r.at_ + 1;
    return true;
}

// The least number of bytes the raster of a PNM file can take.
int64_t pnmRasterBytes(const PnmHeader& h)
{
    const int64_t samples = h.width * h.height * (h.kind == 3 || h.kind == 6 ? 3 : 1);
    switch (h.kind) {
    case 1: // text bitmap: one digit per pixel, no separators needed
        return samples;
    case 2:
    case 3: // text samples: a digit and a separator each, the last without
        return 2 * samples - 1;
    case 4:
        return (h.width + 7) / 8 * h.height;
    default:
        return samples * (h.maxValue > 255 ? 2 : 1);
    }
}

QByteArray fileStart(const QString& path, qint64 bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

// The file's bytes without a copy while it lives; null for an empty or
// unreadable file.
class MappedFile
{
public:
    explicit MappedFile(const QString& path) : file_(path)
    {
        if (file_.open(QIODevice::ReadOnly) && file_.size() > 0)
            data_ = file_.map(0, file_.size());
    }
    const uint8_t* data() const { return data_; }
    size_t size() const { return data_ ? size_t(file_.size()) : 0; }

private:
    QFile file_;
    uchar* data_ = nullptr;
};

bool readJpegPicture(const JpegScan& scan, DeclaredPicture* out)
{
    if (!scan.hasFrame)
        return false;
    out->width = scan.width;
    out->height = scan.height;
    out->bitsPerPixel = 8 * std::max(scan.components, 1);
    return true;
}

bool readPnmPicture(const QString& path, DeclaredPicture* out)
{
    PnmHeader h;
    if (!readPnmHeader(fileStart(path, 4096), &h))
        return false;
    out->width = h.width;
    out->height = h.height;
    out->bitsPerPixel = (h.kind == 3 || h.kind == 6 ? 3 : 1) * (h.maxValue > 255 ? 16 : 8);
    return true;
}

// GIF: the logical screen size follows the six-byte signature.
bool readGifPicture(const QString& path, DeclaredPicture* out)
{
    const QByteArray b = fileStart(path, 10);
    if (b.size() < 10 || !b.startsWith("GIF"))
        return false;
    out->width = uchar(b[6]) | (uchar(b[7]) << 8);
    out->height = uchar(b[8]) | (uchar(b[9]) << 8);
    out->bitsPerPixel = 32;
    return true;
}
} // namespace

OwnHeaderReader OwnHeaderReaderOf(FREE_IMAGE_FORMAT format)
{
    switch (format) {
    case FIF_KOALA: return ReadKoalaDeclared;
    case FIF_IFF: return ReadIffDeclared;
    case FIF_MNG: return ReadMngDeclared;
    case FIF_WBMP: return ReadWbmpDeclared;
    case FIF_XBM: return ReadXbmDeclared;
    case FIF_DDS: return ReadDdsDeclared;
    case FIF_SGI: return ReadSgiDeclared;
    case FIF_J2K: return ReadJ2kDeclared;
    case FIF_JP2: return ReadJp2Declared;
    case FIF_PICT: return ReadPictDeclared;
    default: return nullptr;
    }
}

bool ReadDeclaredPicture(FREE_IMAGE_FORMAT format, const QString& path, int flags, DeclaredPicture* out)
{
    if (isPnm(format))
        return readPnmPicture(path, out);
    if (format == FIF_GIF)
        return readGifPicture(path, out);
    if (format == FIF_JPEG) {
        const MappedFile file(path);
        JpegScan scan;
        return ScanJpeg(file.data(), file.size(), &scan) && readJpegPicture(scan, out);
    }
    if (format == FIF_PNG) {
        const QByteArray b = fileStart(path, 64);
        return ReadPngDeclared(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()), out);
    }
    if (format == FIF_TIFF || format == FIF_ICO) {
        const MappedFile file(path);
        return format == FIF_TIFF ? ReadTiffDeclared(file.data(), file.size(), out)
                                  : ReadIcoDeclared(file.data(), file.size(), out);
    }
    if (format == FIF_EXR) {
        // FreeImage's header-only load of OpenEXR decodes the pixels anyway.
        ExrDeclared exr;
        if (!ExrHeaderIsComplete(path, &exr))
            return false;
        out->width = exr.width;
        out->height = exr.height;
        out->bitsPerPixel = exr.channels == 1 ? 32 : (exr.channels >= 4 ? 128 : 96);
        return true;
    }
    if (const OwnHeaderReader reader = OwnHeaderReaderOf(format)) {
        const MappedFile file(path);
        return reader(file.data(), file.size(), out);
    }
    if (!FreeImage_FIFSupportsNoPixels(format))
        return false;
    FIBITMAP* header = FreeImage_Load(format, QFile::encodeName(path).constData(), flags | FIF_LOAD_NOPIXELS);
    if (!header)
        return false;
    out->width = FreeImage_GetWidth(header);
    out->height = FreeImage_GetHeight(header);
    out->bitsPerPixel = int(FreeImage_GetBPP(header));
    FreeImage_Unload(header);
    return true;
}

bool DeclaredPictureIsPlausible(const DeclaredPicture& p, int64_t fileBytes, uint64_t availableBytes)
{
    if (p.width < 1 || p.height < 1 || p.width > INT32_MAX || p.height > INT32_MAX)
        return false;
    const uint64_t pixels = uint64_t(p.width) * uint64_t(p.height); // below 2^62
    const uint64_t bits = uint64_t(std::max(p.bitsPerPixel, 1));
    // Raw bits of the picture against the most any coder packs into the file.
    const unsigned __int128 rawBits = (unsigned __int128)pixels * bits;
    const unsigned __int128 fileBits = (unsigned __int128)uint64_t(std::max<int64_t>(fileBytes, 0)) * 8u;
    if (p.maxCompression > 0 && rawBits > fileBits * uint64_t(p.maxCompression))
        return false;
    // The decoded bitmap, the decoder's own buffers and the RGB48 copy of the loader.
    const uint64_t perPixel = (bits + 7) / 8 + uint64_t(std::max(p.decoderBytesPerPixel, 0)) + 6;
    return pixels <= availableBytes / perPixel;
}

bool PnmRasterIsComplete(const QString& path)
{
    PnmHeader h;
    if (!readPnmHeader(fileStart(path, 4096), &h))
        return false;
    return QFileInfo(path).size() - h.rasterStart >= pnmRasterBytes(h);
}

namespace {
bool refuse(SImageFileCheck* check, const QString& reason)
{
    check->refused = true;
    check->reason = reason;
    return false;
}

// The declared picture against the file's size and the memory.
bool pictureFits(const DeclaredPicture& picture, const QString& path, SImageFileCheck* check)
{
    float availableMB = 0.0f;
    MP_UI_GetMemoryStatus(nullptr, &availableMB);
    if (!DeclaredPictureIsPlausible(picture, QFileInfo(path).size(), uint64_t(double(availableMB) * 1048576.0)))
        return refuse(check, QString("the header declares %1 x %2 pixels, more than the file can hold or memory can take")
                                 .arg(picture.width)
                                 .arg(picture.height));
    return true;
}

// JPEG: one walk over the markers gives the frame's size and the damaged
// metadata segments, which are cut out of a copy only when there are any.
void checkJpeg(const QString& path, SImageFileCheck* check)
{
    const MappedFile file(path);
    JpegScan scan;
    DeclaredPicture picture;
    if (!ScanJpeg(file.data(), file.size(), &scan) || !readJpegPicture(scan, &picture)) {
        refuse(check, "no JPEG frame header before the first scan");
        return;
    }
    if (!pictureFits(picture, path, check))
        return;
    if (!scan.damagedSegments.empty()) {
        check->metadataRemoved = true;
        check->withoutDamagedMetadata = WithoutRanges(file.data(), file.size(), scan.damagedSegments);
    }
}

// TIFF: FreeImage reads the EXIF and GPS directories the first IFD points
// to. A damaged one is cut off in a copy: its pointer entry gets a tag number
// nothing reads (one below its own, so the entries stay in order).
void checkTiffMetadata(const QString& path, SImageFileCheck* check)
{
    const MappedFile file(path);
    const std::vector<size_t> damaged = DamagedTiffMetadataEntries(file.data(), file.size());
    if (damaged.empty())
        return;
    QByteArray bytes(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    const bool big = bytes[0] == 'M';
    for (size_t at : damaged) {
        auto* entry = reinterpret_cast<uint8_t*>(bytes.data()) + at;
        const unsigned tag = (big ? (entry[0] << 8) | entry[1] : entry[0] | (entry[1] << 8)) - 1;
        entry[big ? 0 : 1] = uint8_t(tag >> 8);
        entry[big ? 1 : 0] = uint8_t(tag);
    }
    check->metadataRemoved = true;
    check->withoutDamagedMetadata = bytes;
}

// PICT: FreeImage unpacks the rows without checking a length, so a damaged
// row writes past its buffers; every row is walked first.
void checkPictRows(const QString& path, SImageFileCheck* check)
{
    const MappedFile file(path);
    if (!PictRowsUnpackAsDeclared(file.data(), file.size()))
        refuse(check, "the packed rows do not unpack to the rows the header declares");
}
} // namespace

SImageFileCheck CheckImageFile(FREE_IMAGE_FORMAT format, const QString& path, int flags)
{
    SImageFileCheck check;
    if (format == FIF_JPEG) {
        checkJpeg(path, &check);
        return check;
    }
    if (isPnm(format) && !PnmRasterIsComplete(path)) {
        refuse(&check, "the file is shorter than the picture its header declares");
        return check;
    }
    DeclaredPicture picture;
    if (!ReadDeclaredPicture(format, path, flags, &picture)) {
        // Our own readers know these headers: one they cannot read is damaged,
        // and so is one FreeImage's header-only load cannot read. OpenEXR's
        // reader trusts its header: an unsound one is never opened.
        if (format == FIF_PNG || format == FIF_TIFF || format == FIF_EXR || format == FIF_ICO ||
            OwnHeaderReaderOf(format) || FreeImage_FIFSupportsNoPixels(format))
            refuse(&check, "the header is incomplete or malformed");
        return check; // no header reader: the decoder alone decides
    }
    if (!pictureFits(picture, path, &check))
        return check;
    if (format == FIF_TIFF)
        checkTiffMetadata(path, &check);
    if (format == FIF_PICT)
        checkPictRows(path, &check);
    return check;
}

bool DeclaredPictureFits(FREE_IMAGE_FORMAT format, const QString& path, int flags, QString* reason)
{
    const SImageFileCheck check = CheckImageFile(format, path, flags);
    *reason = check.reason;
    return !check.refused;
}
