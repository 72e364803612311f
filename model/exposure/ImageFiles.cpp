#include "ImageFiles.h"

#include "DecoderMessages.h"
#include "ImageHeaderCheck.h"
#include "FiBitmapToRGB48.h"
#include "PngRecovery.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "model/ModelProgress.h"
#include "TiffDirectRead.h"
#include "TiffOrientation.h"
#include "ExposureSizes.h"
#include "engine/pixels/MP_Statistics.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr WORD orientationTagId = 0x0112;
// The custom metadata key of a header whose pixels are read later: its file.
constexpr const char* pixelsLaterKey = "ZavaveRudiz.PixelsLater";

int orientationValue(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return 0;
    if (FreeImage_GetTagCount(tag) < 1 || !FreeImage_GetTagValue(tag))
        return 0;
    if (FreeImage_GetTagType(tag) == FIDT_SHORT)
        return *static_cast<const WORD*>(FreeImage_GetTagValue(tag));
    if (FreeImage_GetTagType(tag) == FIDT_LONG)
        return int(*static_cast<const DWORD*>(FreeImage_GetTagValue(tag)));
    return 0;
}

void setOrientationTag(FIBITMAP* bitmap, WORD orientation)
{
    if (orientation == 0)
        return;
    FITAG* tag = FreeImage_CreateTag();
    if (!tag)
        return;
    const WORD value = orientation;
    FreeImage_SetTagKey(tag, "Orientation");
    FreeImage_SetTagID(tag, orientationTagId);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, sizeof value);
    FreeImage_SetTagValue(tag, &value);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
    FreeImage_DeleteTag(tag);
}
} // namespace

namespace {
// FreeImage's header-only load of a TIFF the direct read takes, marked with
// its file; null when it needs turning upright (that road takes the whole
// picture) or does not load.
FIBITMAP* tiffHeader(const QString& path, int flags)
{
    FIBITMAP* header = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), flags | FIF_LOAD_NOPIXELS);
    if (!header)
        return nullptr;
    if (!ExifOrientationAngle(header))
        setOrientationTag(header, WORD(TiffFileOrientation(path)));
    if (ExifOrientationAngle(header) != 0 ||
        !FreeImage_SetMetadataKeyValue(FIMD_CUSTOM, header, pixelsLaterKey, path.toUtf8().constData())) {
        FreeImage_Unload(header);
        return nullptr;
    }
    return header;
}
} // namespace

FIBITMAP* LoadFIBitmap(FREE_IMAGE_FORMAT format, const QString& path, int flags, SLoadFindings* findings)
{
    // Damaged and hostile files are refused before a decoder can hang on
    // them or allocate for a picture the file cannot hold. Damage a decoder
    // reports but survives leaves the picture loaded, and is told.
    const bool later = (flags & ZR_LOAD_TIFF_PIXELS_LATER) != 0;
    flags &= ~ZR_LOAD_TIFF_PIXELS_LATER;
    DecoderMessageScope messages(path);
    SImageFileCheck check = CheckImageFile(format, path, flags);
    if (check.refused) {
        messages.refuse(format, check.reason);
        return nullptr;
    }
    FIBITMAP* bitmap = nullptr;
    if (later && format == FIF_TIFF && TiffReadsDirectly(path))
        bitmap = tiffHeader(path, flags);
    if (bitmap) {
        // The pixels are decoded later: damage in them is told then.
    } else if (check.metadataRemoved) {
        QByteArray& bytes = check.withoutDamagedMetadata;
        FIMEMORY* memory = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(bytes.data()), DWORD(bytes.size()));
        if (memory) {
            bitmap = FreeImage_LoadFromMemory(format, memory, flags);
            FreeImage_CloseMemory(memory);
        }
    } else {
        bitmap = FreeImage_Load(format, QFile::encodeName(path).constData(), flags);
    }
    // A damaged PNG still opens with the rows before its damage.
    if (!bitmap && format == FIF_PNG && messages.damaged())
        bitmap = RecoverDamagedPng(path);
    if (bitmap && findings) {
        findings->metadataDamaged = check.metadataRemoved;
        findings->dataDamaged = messages.damaged();
    }
    if (bitmap && format == FIF_TIFF && !ExifOrientationAngle(bitmap))
        setOrientationTag(bitmap, WORD(TiffFileOrientation(path)));
    // FreeImage turned the JPEG's pixels but left the tag as the file has it.
    if (bitmap && format == FIF_JPEG && (flags & JPEG_EXIFROTATE) && FreeImage_HasPixels(bitmap) &&
        ExifOrientationValue(bitmap) >= 2)
        setOrientationTag(bitmap, 1);
    return bitmap;
}

namespace {
// The TIFF and PNG encoders report success even when a write failed (a full
// disk), so the file is written through our own procedures, which remember
// every short write; the result counts only when all bytes reached the file.
// From the first failure on, the encoder writes on into nothing and is told
// every write and seek succeeded: the file is lost anyway, and the TIFF
// encoder after a failed page goes on with that page's settings, so the
// thumbnail page that follows was written with the main image's line length,
// reading past the end of its own line buffer.
struct SCheckedFileWrite {
    FILE* file = nullptr;
    bool failed = false;
    // Kept here: after a failed write the stream's own position is unknown.
    long position = 0;
    long end = 0;
};

unsigned DLL_CALLCONV CheckedRead(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto* state = static_cast<SCheckedFileWrite*>(handle);
    if (state->failed)
        return 0;
    const size_t read = std::fread(buffer, size, count, state->file);
    state->position += long(read * size);
    return unsigned(read);
}

unsigned DLL_CALLCONV CheckedWrite(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto* state = static_cast<SCheckedFileWrite*>(handle);
    if (!state->failed && std::fwrite(buffer, size, count, state->file) != count)
        state->failed = true;
    state->position += long(size_t(size) * count);
    state->end = std::max(state->end, state->position);
    return count;
}

int DLL_CALLCONV CheckedSeek(fi_handle handle, long offset, int origin)
{
    auto* state = static_cast<SCheckedFileWrite*>(handle);
    const long base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? state->position : state->end;
    if (offset < -base)
        return -1;
    if (!state->failed && std::fseek(state->file, base + offset, SEEK_SET) != 0)
        state->failed = true;
    state->position = base + offset;
    return 0;
}

long DLL_CALLCONV CheckedTell(fi_handle handle)
{
    return static_cast<SCheckedFileWrite*>(handle)->position;
}
} // namespace

bool SaveFIBitmap(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path, int flags)
{
    if (!bitmap)
        return false;
    // The encoders' chatter (libtiff's unknown tags) goes to the log in one line.
    DecoderMessageScope messages(path);
    SCheckedFileWrite state;
    state.file = std::fopen(QFile::encodeName(path).constData(), "w+b");
    if (!state.file)
        return false;
    FreeImageIO io{CheckedRead, CheckedWrite, CheckedSeek, CheckedTell};
    bool saved = FreeImage_SaveToHandle(format, bitmap, &io, &state, flags) != 0;
    saved = saved && !state.failed && std::fflush(state.file) == 0 && !std::ferror(state.file);
    saved = std::fclose(state.file) == 0 && saved;
    // The TIFF encoder writes orientation 1 whatever the bitmap says; pixels
    // that were not turned upright keep the orientation they are shown with.
    const int orientation = ExifOrientationValue(bitmap);
    if (saved && format == FIF_TIFF && orientation >= 2)
        saved = WriteTiffFileOrientation(path, orientation);
    return saved;
}

bool PixelsReadLater(FIBITMAP* bitmap, QString* path)
{
    FITAG* tag = nullptr;
    if (!bitmap || FreeImage_HasPixels(bitmap) ||
        !FreeImage_GetMetadata(FIMD_CUSTOM, bitmap, pixelsLaterKey, &tag) || !tag ||
        FreeImage_GetTagType(tag) != FIDT_ASCII || !FreeImage_GetTagValue(tag))
        return false;
    if (path)
        *path = QString::fromUtf8(static_cast<const char*>(FreeImage_GetTagValue(tag)));
    return true;
}

bool ReadPixelsLater(FIBITMAP* bitmap, uint16_t* out)
{
    QString path;
    if (!PixelsReadLater(bitmap, &path))
        return false;
    const int width = int(FreeImage_GetWidth(bitmap));
    const int height = int(FreeImage_GetHeight(bitmap));
    SLoadFindings findings;
    bool read = false;
    {
        DecoderMessageScope messages(path);
        read = ReadTiffIntoRGB48(path, width, height, out);
    }
    // Damaged pixels (or a file changed since its header was read): the
    // picture as FreeImage's road makes it, with its warnings.
    if (!read) {
        FIBITMAP* whole = LoadFIBitmap(FIF_TIFF, path, 0, &findings);
        read = whole && int(FreeImage_GetWidth(whole)) == width && int(FreeImage_GetHeight(whole)) == height &&
               FiBitmapToRGB48(whole, out, true);
        if (whole)
            FreeImage_Unload(whole);
    }
    // A picture that did not load is told as such by the caller.
    if (read)
        PostLoadFindings(path, findings);
    return read;
}

FIBITMAP* WithPixels(FIBITMAP* bitmap)
{
    QString path;
    if (!PixelsReadLater(bitmap, &path))
        return bitmap;
    FreeImage_Unload(bitmap);
    return LoadFIBitmap(FIF_TIFF, path, 0);
}

FREE_IMAGE_FORMAT GetFileType(const QString& path)
{
    return FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
}

FREE_IMAGE_FORMAT GetFIFFromFilename(const QString& path)
{
    return FreeImage_GetFIFFromFilename(QFile::encodeName(path).constData());
}

FREE_IMAGE_FORMAT DetectReadableFormat(const QString& path)
{
    FREE_IMAGE_FORMAT format = GetFileType(path);
    if (format == FIF_UNKNOWN)
        format = GetFIFFromFilename(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return FIF_UNKNOWN;
    return format;
}


int ExifOrientationValue(FIBITMAP* bitmap)
{
    const int value = bitmap ? orientationValue(bitmap) : 0;
    return value >= 1 && value <= 8 ? value : 0;
}

void SetExifOrientation(FIBITMAP* bitmap, int orientation)
{
    if (bitmap && orientation >= 1 && orientation <= 8)
        setOrientationTag(bitmap, WORD(orientation));
}

bool OrientationSwapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

QSize LoadedImageSize(const QString& path, const SExposureOptions& options)
{
    const FREE_IMAGE_FORMAT format = DetectReadableFormat(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsNoPixels(format))
        return QSize();
    FIBITMAP* header = LoadFIBitmap(format, path, FIF_LOAD_NOPIXELS);
    if (!header)
        return QSize();
    QSize size(int(FreeImage_GetWidth(header)), int(FreeImage_GetHeight(header)));
    const bool swapped = format == FIF_JPEG ? OrientationSwapsSides(ExifOrientationValue(header))
                                            : options.bOrientation && std::abs(ExifOrientationAngle(header)) == 90;
    FreeImage_Unload(header);
    if (swapped)
        size.transpose();
    return size;
}

int ExifOrientationAngle(FIBITMAP* bitmap)
{
    if (!bitmap)
        return 0;
    // Orientation 3: stored upside down. 6: row 0 is the right side, so the
    // picture turns a quarter clockwise. 8: row 0 is the left side, a quarter
    // counter-clockwise. FreeImage_Rotate turns counter-clockwise.
    switch (orientationValue(bitmap)) {
    case 3:
        return 180;
    case 6:
        return -90;
    case 8:
        return 90;
    default:
        return 0;
    }
}

FIBITMAP* applyExifOrientation(FIBITMAP* bitmap, bool orientationSwitch)
{
    if (!orientationSwitch || !bitmap)
        return bitmap;
    const int angle = ExifOrientationAngle(bitmap);
    if (angle == 0)
        return bitmap;
    FIBITMAP* rotated = FreeImage_Rotate(bitmap, double(angle), nullptr);
    if (!rotated)
        return bitmap;
    FreeImage_CloneMetadata(rotated, bitmap);
    setOrientationTag(rotated, 1);
    FreeImage_Unload(bitmap);
    return rotated;
}

float MeasureRawPreviewLuminance(const QString& path)
{
    FIBITMAP* preview = LoadFIBitmap(FIF_RAW, path, RAW_PREVIEW);
    if (!preview)
        return -1.0f;
    const unsigned w = FreeImage_GetWidth(preview);
    const unsigned h = FreeImage_GetHeight(preview);
    size_t bytes = 0;
    float luminance = -1.0f;
    if (FreeImage_HasPixels(preview) && w > 0 && h > 0 && MP_SafeBufferSize(w, h, 6, &bytes)) {
        auto* buffer = static_cast<uint16_t*>(std::malloc(bytes));
        if (buffer && FiBitmapToRGB48(preview, buffer, false))
            luminance = MP_UI_GetAverageLuminance(float(w), float(h), buffer);
        std::free(buffer);
    }
    FreeImage_Unload(preview);
    return luminance;
}

FIBITMAP* LoadImageToFiBitmap(const QString& FilePath, float* RAWPrvLum, const SExposureOptions& options,
                              SLoadFindings* findings)
{
    if (RAWPrvLum)
        *RAWPrvLum = -1.0f;
    const FREE_IMAGE_FORMAT format = DetectReadableFormat(FilePath);
    FIBITMAP* bitmap = nullptr;
    switch (format) {
    case FIF_UNKNOWN:
        return nullptr;
    case FIF_JPEG:
        bitmap = LoadFIBitmap(format, FilePath, ZR_JPEG_LOAD_FLAGS, findings);
        break;
    case FIF_RAW:
        if (options.bRAWjpgprvlum && RAWPrvLum) {
            options.applyLuminanceWeights();
            *RAWPrvLum = MeasureRawPreviewLuminance(FilePath);
        }
        bitmap = LoadFIBitmap(format, FilePath, RAW_DEFAULT, findings);
        break;
    default:
        bitmap = LoadFIBitmap(format, FilePath, 0, findings);
        break;
    }
    return applyExifOrientation(bitmap, options.bOrientation);
}

void PostLoadFindings(const QString& path, const SLoadFindings& findings)
{
    const QString name = FileNameOfPath(path) + QStringLiteral(": ");
    if (findings.metadataDamaged)
        ModelProgress::WarningToBeRead(
            1, name + QCoreApplication::translate("CLoadThread", "Metadaten beschädigt, ignoriert"));
    if (findings.dataDamaged)
        ModelProgress::WarningToBeRead(1, name + QCoreApplication::translate("CLoadThread", "Bilddaten beschädigt"));
}

namespace {
// The progress calls of LoadImageToRGB48; silent without progress.
struct LoadProgress
{
    bool on;
    void fraction(float f) const
    {
        if (on)
            ProgressStepFraction(1, f);
    }
};
} // namespace

int LoadImageToRGB48(const QString& path, int width, int height, uint16_t* buffer, bool withProgress)
{
    if (!buffer)
        return ZR_LOAD_NULLBUFFER;
    if (width < 1 || height < 1)
        return ZR_LOAD_BADSIZE;
    if (path.isEmpty())
        return ZR_LOAD_EMPTYPATH;
    const LoadProgress progress{withProgress};
    if (withProgress) {
        ModelProgress::RegisterStep(1, 0);
        ModelProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild einladen"));
    }
    progress.fraction(0.0f);
    SLoadFindings findings;
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr, SExposureOptions(), &findings);
    if (withProgress)
        PostLoadFindings(path, findings);
    progress.fraction(0.7f);
    if (!bitmap) {
        progress.fraction(1.0f);
        return ZR_LOAD_NOBITMAP;
    }
    bool converted = false;
    if (int(FreeImage_GetWidth(bitmap)) == width && int(FreeImage_GetHeight(bitmap)) == height) {
        converted = FiBitmapToRGB48(bitmap, buffer, false);
    } else if (FIBITMAP* scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM)) {
        progress.fraction(0.9f);
        converted = FiBitmapToRGB48(scaled, buffer, false);
        FreeImage_Unload(scaled);
    }
    progress.fraction(0.99f);
    FreeImage_Unload(bitmap);
    progress.fraction(1.0f);
    return converted ? ZR_LOAD_OK : ZR_LOAD_NOBITMAP;
}
