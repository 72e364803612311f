#pragma once
// What a file's header declares, checked before any decoder sees the pixels:
// a picture the file cannot hold, or one whose decode would not fit in memory,
// is refused instead of handed to a decoder that would allocate and fill it.

#include <FreeImage.h>
#include <QByteArray>
#include <QString>

#include <cstdint>

// No decoder compresses a picture beyond this many raw bits per file bit
// (deflate stays below 1032:1, LZW and the JPEG entropy coders far below).
constexpr int64_t ZR_MAX_COMPRESSION = 4096;

// The size a header declares; bitsPerPixel as the decoded bitmap has it.
struct DeclaredPicture
{
    int64_t width = 0;
    int64_t height = 0;
    int bitsPerPixel = 0;
    // Raw bits per file bit the format can reach at most; 0: no bound (a
    // JPEG 2000 stream holds a flat picture of any size in a few hundred
    // bytes, so only the memory check bounds it).
    int64_t maxCompression = ZR_MAX_COMPRESSION;
    // Memory per pixel the decoder holds besides the bitmap it returns.
    int decoderBytesPerPixel = 0;
};

// The header of the file in the given format: from a small reader of our own
// for JPEG (the frame header), PNG (IHDR), TIFF (the first IFD), ICO, PNM, GIF,
// OpenEXR and the formats FreeImage has no header-only load for (KOALA, IFF,
// MNG, WBMP, XBM, DDS, SGI, J2K, JP2, PICT), from FreeImage's header-only load
// for the others. False when the header cannot be read (or the format has no reader).
bool ReadDeclaredPicture(FREE_IMAGE_FORMAT format, const QString& path, int flags, DeclaredPicture* out);

// Our reader of the file's bytes for a format FreeImage cannot read the size
// of without decoding; null for the other formats.
using OwnHeaderReader = bool (*)(const uint8_t* data, size_t size, DeclaredPicture* out);
OwnHeaderReader OwnHeaderReaderOf(FREE_IMAGE_FORMAT format);

// Whether a file of fileBytes can hold the declared picture even at its
// format's best compression, and whether the full-size decode and the
// loader's RGB48 buffer fit in availableBytes.
bool DeclaredPictureIsPlausible(const DeclaredPicture& picture, int64_t fileBytes, uint64_t availableBytes);

// PNM files hold their raster as it is (or as text): false when the file is
// shorter than its header's raster or the header is malformed.
bool PnmRasterIsComplete(const QString& path);

// What the check of one file before its load found.
struct SImageFileCheck
{
    bool refused = false;
    QString reason; // why it was refused, for the log
    // Damaged metadata blocks were found: the picture is to be loaded from
    // `withoutDamagedMetadata`, the file's bytes without those blocks.
    bool metadataRemoved = false;
    QByteArray withoutDamagedMetadata;
};

// The whole check of one file before its load: the declared size against
// the file and the memory, and for JPEG the metadata blocks.
SImageFileCheck CheckImageFile(FREE_IMAGE_FORMAT format, const QString& path, int flags);

// The size part of that check: false refuses the file; `reason` receives why.
bool DeclaredPictureFits(FREE_IMAGE_FORMAT format, const QString& path, int flags, QString* reason);
