// The result image writer: every image file of the program goes through
// here. The extension alone chooses format and depth (8, 16 or 32 bits per
// channel); the buffer is filled into a FreeImage bitmap scan line by scan
// line (bottom row first), the options' file-format choices are applied, a
// small thumbnail goes into the TIFF and JPEG files, and the file is written
// under a temporary name in its folder and renamed into place, so that a
// failed save never harms a previous file of that name.
#include "HDRMainWindow.h"
#include "ResultImageFill.h"
#include "ResultCropSubtitle.h"
#include "ResultMetadata.h"

#include "app/HDROptionsWindow.h"
#include "model/ReusedBuffers.h"
#include "model/exposure/ImageFiles.h"
#include "toolkit/CProgramState.h"
#include "toolkit/HDRProgress.h"
#include "toolkit/HDRSlider.h"
#include "toolkit/GUI_ComboBox.h"
#include "views/HDROperatorDockWidget.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_FloatImage.h"
#include "engine/pixels/MP_FreeImageBuffers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <FreeImage.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <atomic>
#include <cstdio>
#include <iostream>

namespace {
// The progress step of every report of the writer.
constexpr int kWriterStep = 4;

struct SWriterEntry
{
    const char* extension;
    int depth; // 8, 16 or 32
    FREE_IMAGE_FORMAT format;
    bool thumbnail;
    const char* savedExtension; // replaces the extension in the saved name; null keeps it
    const char* message;
};

// In the order the path's end is compared in: at most one entry matches.
const SWriterEntry kWriterEntries[] = {
    {".tif", 8, FIF_TIFF, true, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert.")},
    {".pn8", 8, FIF_PNG, false, ".png", QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert.")},
    {".jpg", 8, FIF_JPEG, true, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert.")},
    {".tiff", 16, FIF_TIFF, true, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert.")},
    {".png", 16, FIF_PNG, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert.")},
    {".jp2", 16, FIF_JP2, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert.")},
    {".ppm", 16, FIF_PPMRAW, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert.")},
    {".hdr", 32, FIF_HDR, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
    {".exr", 32, FIF_EXR, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
    {".tif32", 32, FIF_TIFF, false, ".tif", QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
    {".pfm", 32, FIF_PFM, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
};

const SWriterEntry* WriterEntryFor(const QString& path)
{
    const QString lower = path.toLower();
    for (const SWriterEntry& entry : kWriterEntries)
        if (lower.endsWith(QLatin1String(entry.extension)))
            return &entry;
    return nullptr;
}

// The saved name: the internal extensions are replaced at the end only, so a
// folder whose name holds the same letters stays as it is.
QString SavedPathFor(const QString& path, const SWriterEntry& entry)
{
    if (!entry.savedExtension)
        return path;
    return path.left(path.size() - qsizetype(std::strlen(entry.extension))) + QLatin1String(entry.savedExtension);
}

int TiffFlags(int index)
{
    switch (index) {
    case 0: return TIFF_NONE;
    case 1: return TIFF_PACKBITS;
    case 2: return TIFF_DEFLATE;
    case 3: return TIFF_LZW;
    default: return 0;
    }
}

int PngFlags(int index)
{
    switch (index) {
    case 0: return PNG_Z_NO_COMPRESSION;
    case 1: return PNG_Z_BEST_SPEED;
    case 2: return PNG_Z_DEFAULT_COMPRESSION;
    case 3: return PNG_Z_BEST_COMPRESSION;
    default: return 0;
    }
}

int FlagsFor(const SWriterEntry& entry, const SImageFileOptions& options, int quality)
{
    switch (entry.format) {
    case FIF_TIFF:
        return TiffFlags(options.tiffCompression);
    case FIF_PNG:
        if (entry.depth == 8 && MP_UI_GetBrowserMode() != 0)
            return PNG_Z_NO_COMPRESSION;
        return PngFlags(options.pngCompression) | (options.pngInterlaced ? PNG_INTERLACED : 0);
    case FIF_JPEG: {
        int jpegQuality = quality;
        if (quality < 1 || quality > 99)
            jpegQuality = int(std::clamp(options.jpegQualityFraction * 90.0f + 10.0f, 1.0f, 100.0f));
        return jpegQuality | (options.jpegOptimize ? JPEG_OPTIMIZE : 0) |
               (options.jpegProgressive ? JPEG_PROGRESSIVE : 0);
    }
    case FIF_EXR:
        return EXR_NONE;
    default:
        return 0;
    }
}

// 8 bits: blue, green, red high bytes; 16 bits: red, green, blue copied.
// Scan line j takes source row height - 1 - j. The bytes that pad the line
// to its pitch are zeroed: the bitmap's memory was not.
void FillScanLine(FIBITMAP* bitmap, int depth, const uint16_t* row, int j, int width)
{
    BYTE* line = FreeImage_GetScanLine(bitmap, j);
    const size_t used = size_t(width) * (depth == 8 ? 3 : 6);
    std::memset(line + used, 0, FreeImage_GetPitch(bitmap) - used);
    if (depth == 8) {
        for (int x = 0; x < width; ++x, row += 3, line += 3) {
            line[FI_RGBA_RED] = BYTE(row[0] >> 8);
            line[FI_RGBA_GREEN] = BYTE(row[1] >> 8);
            line[FI_RGBA_BLUE] = BYTE(row[2] >> 8);
        }
    } else {
        std::memcpy(line, row, used);
    }
}

// rowOf(y) gives image row y.
template <typename RowOf>
struct FillJob
{
    FIBITMAP* bitmap;
    int depth;
    const RowOf* rowOf;
    int width;
    int height;
    int first; // scan line of the slice's first band row
};

template <typename RowOf>
void FillRows(const FillJob<RowOf>& job, int from, int to)
{
    for (int j = job.first + from; j < job.first + to; ++j)
        FillScanLine(job.bitmap, job.depth, (*job.rowOf)(job.height - 1 - j), j, job.width);
}

// Banded over the engine's threads, in twenty slices so that the progress
// moves as before.
template <typename RowOf>
void FillBitmapRows(FIBITMAP* bitmap, int depth, const RowOf& rowOf, int width, int height, int stepId)
{
    const int step = height / 20 + 1;
    const int bands = MP_MT_BandCount(MP_UI_GetThreadCount());
    for (int first = 0; first < height; first += step) {
        if (stepId >= 0)
            ProgressStepFraction(stepId, float(first) / float(height) * 0.5f);
        const int rows = std::min(step, height - first);
        const FillJob<RowOf> job{bitmap, depth, &rowOf, width, height, first};
        MP_RunRowBands<FillJob<RowOf>, FillRows<RowOf>>(job, rows, std::max(1, std::min(bands, rows)));
    }
}
} // namespace

void FillBitmapFromRGB48(FIBITMAP* bitmap, int depth, const uint16_t* pixels, int width, int height, int stepId)
{
    FillBitmapRows(
        bitmap, depth, [pixels, width](int y) { return pixels + size_t(y) * size_t(width) * 3; }, width, height,
        stepId);
}

namespace {
// FreeImage's bitmap over memory of its caller (FreeImage 3.17 and later;
// not every packaging declares it, so it is looked up).
using AllocateForBits = FIBITMAP* (*)(BYTE*, unsigned, FREE_IMAGE_TYPE, int, int, unsigned, unsigned, unsigned,
                                      unsigned);
AllocateForBits allocateForBits()
{
    static const auto found = reinterpret_cast<AllocateForBits>(dlsym(RTLD_DEFAULT, "FreeImage_AllocateHeaderForBits"));
    return found;
}

// The writer's bitmap. FreeImage zeroes every bitmap it allocates, which the
// fill then overwrites whole; the 8- and 16-bit bitmaps therefore lie in
// memory of our own (in a batch run the previous image's, already faulted in).
class WriterBitmap
{
public:
    WriterBitmap(FREE_IMAGE_TYPE type, int width, int height, int depth)
    {
        const unsigned bpp = depth == 8 ? 24 : depth == 16 ? 48 : 0;
        const size_t pitch = (size_t(width) * bpp / 8 + 3) & ~size_t(3);
        size_t bytes = 0;
        if (bpp && allocateForBits() && MP_SafeBufferSize(pitch, uint64_t(height), 1, &bytes) &&
            pitch <= 0xffffffffu)
            m_bits = ReusedBuffers::Take(bytes);
        if (m_bits)
            m_bitmap =
                allocateForBits()(static_cast<BYTE*>(m_bits), unsigned(pitch), type, width, height, bpp, 0, 0, 0);
        else
            m_bitmap = FreeImage_AllocateT(type, width, height, depth == 8 ? 24 : 0);
    }
    ~WriterBitmap()
    {
        if (m_bitmap)
            FreeImage_Unload(m_bitmap);
        ReusedBuffers::Give(m_bits);
    }
    WriterBitmap(const WriterBitmap&) = delete;
    WriterBitmap& operator=(const WriterBitmap&) = delete;
    FIBITMAP* get() const { return m_bitmap; }

private:
    void* m_bits = nullptr;
    FIBITMAP* m_bitmap = nullptr;
};

// A sibling name in the target's folder that no other writer uses at once.
QString TemporarySibling(const QString& savedPath)
{
    static std::atomic<unsigned> counter{0};
    const QFileInfo info(savedPath);
    return info.path() + QStringLiteral("/.") + info.fileName() +
           QStringLiteral(".%1-%2.part").arg(QCoreApplication::applicationPid()).arg(counter.fetch_add(1));
}

bool SaveBitmapAtomically(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& savedPath, int flags)
{
    const QString temporary = TemporarySibling(savedPath);
    if (!::SaveFIBitmap(format, bitmap, temporary, flags)) {
        QFile::remove(temporary);
        return false;
    }
    // rename() replaces a previous file in one step.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(savedPath).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}
} // namespace

SImageFileOptions SImageFileOptions::FromOptionsWindow()
{
    SImageFileOptions options;
    const HDROptionsWindow* window = g_pHDROptionsWindow;
    if (!window)
        return options;
    if (window->m_pTiffCompressionComboBox)
        options.tiffCompression = window->m_pTiffCompressionComboBox->currentIndex();
    if (window->m_pPngCompressionComboBox)
        options.pngCompression = window->m_pPngCompressionComboBox->currentIndex();
    if (window->m_pPngInterlacedCheckBox)
        options.pngInterlaced = window->m_pPngInterlacedCheckBox->isChecked();
    if (window->m_pJpegQualitySlider)
        options.jpegQualityFraction = window->m_pJpegQualitySlider->valueFraction();
    if (window->m_pJpegOptimizeCheckBox)
        options.jpegOptimize = window->m_pJpegOptimizeCheckBox->isChecked();
    if (window->m_pJpegProgressiveCheckBox)
        options.jpegProgressive = window->m_pJpegProgressiveCheckBox->isChecked();
    return options;
}

bool HDRMainWindow::writeImageFile(const QString& path, const uint16_t* pixels, int quality, bool fromSeries,
                                   const float* preparedImage, int width, int height, const SCropData* crop,
                                   const SResultSource& metadataSource)
{
    return writeImageFile(path, pixels, quality, fromSeries, preparedImage, width, height, crop,
                          SImageFileOptions::FromOptionsWindow(), metadataSource);
}

bool HDRMainWindow::writeImageFile(const QString& path, const uint16_t* pixels, int quality, bool fromSeries,
                                   const float* preparedImage, int width, int height, const SCropData* crop,
                                   const SImageFileOptions& options, const SResultSource& metadataSource)
{
    MP_ClearBuffer();
    const SWriterEntry* entry = WriterEntryFor(path);
    if (!entry)
        return false;
    // A crop record cuts the image and burns in its subtitle; the 32-bit
    // formats are then built from the cut 16-bit pixels, which they need in
    // one piece.
    SCroppedResult cropped;
    if (!crop) {
        if (MP_UI_GetVerbose())
            std::cout << "CropData=NULL" << std::endl;
    } else if (pixels) {
        fromSeries = false;
        cropped = CropAndSubtitleResult(*crop, pixels, width, height, entry->depth == 32);
        if (cropped.Cut()) {
            width = cropped.Width();
            height = cropped.Height();
            pixels = cropped.Row(0);
        }
    }
    if (width <= 0 || height <= 0 || (!pixels && !(fromSeries && entry->depth == 32))) {
        // Nothing to write (a series without a depth map): no file.
        reportWriteOutcome(path, false);
        return false;
    }
    const FREE_IMAGE_TYPE type = entry->depth == 8 ? FIT_BITMAP : entry->depth == 16 ? FIT_RGB16 : FIT_RGBF;
    const WriterBitmap owned(type, width, height, entry->depth);
    FIBITMAP* bitmap = owned.get();
    if (!bitmap) {
        ProgressSendMessage(kWriterStep, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        return false;
    }

    bool filled = true;
    if (entry->depth != 32 && cropped.Cut()) {
        FillBitmapRows(
            bitmap, entry->depth, [&cropped](int y) { return cropped.Row(y); }, width, height, kWriterStep);
    } else if (entry->depth != 32) {
        FillBitmapFromRGB48(bitmap, entry->depth, pixels, width, height, kWriterStep);
    } else if (fromSeries && preparedImage) {
        std::cout << "--> 32bit image from prepared buffer \r\n" << std::flush;
        MP_MT_ConvertRGBFloatToFIRGBF(width, height, bitmap, preparedImage);
    } else if (fromSeries) {
        std::cout << "--> 32bit image from HDR fusion \r\n" << std::flush;
        filled = fillFromSeriesFusion(bitmap, width, height);
    } else if (pixels) {
        std::cout << "--> 32bit image from 16-bit image \r\n" << std::flush;
        MP_MT_ConvertRGB48ToFIRGBF(width, height, bitmap, pixels);
    } else {
        filled = false;
    }

    ProgressSendMessage(kWriterStep, path + " " + tr(entry->message), 0, 0.5f);
    bool written = false;
    if (filled) {
        if (entry->thumbnail) {
            if (FIBITMAP* thumbnail = FreeImage_MakeThumbnail(bitmap, 100, TRUE)) {
                FreeImage_SetThumbnail(bitmap, thumbnail);
                FreeImage_Unload(thumbnail);
            }
        }
        CopySourceMetadata(bitmap, entry->format, metadataSource);
        written = SaveBitmapAtomically(entry->format, bitmap, SavedPathFor(path, *entry),
                                       FlagsFor(*entry, options, quality));
    }
    reportWriteOutcome(path, written);
    return written;
}

bool HDRMainWindow::fillFromSeriesFusion(FIBITMAP* bitmap, int width, int height)
{
    CExposureSeries* series = m_pExposureSeries;
    if (!series)
        return false;
    const bool preview = CProgramState::Instance()->m_bPreviewMode;
    CExposure* active = nullptr;
    for (CExposure* exposure : series->m_vExposures)
        if (exposure->m_bActive)
            active = exposure;
    if (!active)
        return false;
    MP_FloatImageJob job;
    job.width = preview ? series->m_iPreviewWidth : series->m_iWidth;
    job.height = preview ? series->m_iPreviewHeight : series->m_iHeight;
    job.image = preview ? active->m_pPreviewImage : active->m_pImage;
    job.weightMap = preview ? active->m_pWeightMapPreview : active->m_pWeightMap;
    job.ghostMap = preview ? active->m_pGhostWeightMapPreview : active->m_pGhostWeightMap;
    job.output = bitmap;
    if (job.width != width || job.height != height)
        return false;
    return MP_CreateFloatImageFromExposures(&job, 0, job.height, kWriterStep) == MP_SUCCESS;
}

void HDRMainWindow::reportWriteOutcome(const QString& path, bool written)
{
    if (written)
        ProgressSendMessage(kWriterStep, tr("Speichern erfolgreich"), 0, 1.0f);
    else
        ProgressMessage(kWriterStep, tr("Dateifehler:") + " " + path + " " + tr("konnte nicht erstellt werden"), 2);
}

bool HDRMainWindow::writeHdrImageFile(const QString& path, int width, int height, FIBITMAP* bitmap)
{
    (void)width;
    (void)height;
    MP_ClearBuffer();
    const SWriterEntry* entry = WriterEntryFor(path);
    if (!entry || entry->depth != 32)
        return false;
    if (!bitmap) {
        ProgressSendMessage(kWriterStep, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        return false;
    }
    std::cout << "Saving " << path.toLatin1().constData() << std::endl;
    ProgressSendMessage(kWriterStep, path + " " + tr(entry->message), 0, 0.5f);
    // The float TIFF is always LZW-compressed here; the options are not read.
    const int flags = entry->format == FIF_TIFF ? TIFF_LZW : entry->format == FIF_EXR ? EXR_NONE : 0;
    const bool written = SaveFIBitmap(entry->format, bitmap, SavedPathFor(path, *entry), flags);
    reportWriteOutcome(path, written);
    return written;
}

bool HDRMainWindow::SaveFIBitmap(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path, int flags)
{
    return SaveBitmapAtomically(format, bitmap, path, flags);
}

bool HDRMainWindow::writeJpgImageFile(const QString& path, const uint16_t* pixels, int flags, int width, int height)
{
    // Runs on several alignment threads at once: it touches no shared buffer
    // of the engine and reports nothing.
    if (!path.toLower().endsWith(QLatin1String(".jpg")) || !pixels || width <= 0 || height <= 0)
        return false;
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_BITMAP, width, height, 24);
    if (!bitmap)
        return false;
    FillBitmapFromRGB48(bitmap, 8, pixels, width, height, -1);
    const bool written = SaveBitmapAtomically(FIF_JPEG, bitmap, path, flags);
    FreeImage_Unload(bitmap);
    return written;
}

bool HDRMainWindow::isWritableImageName(const QString& fileName)
{
    return WriterEntryFor(fileName) != nullptr;
}

QString HDRMainWindow::savedImagePath(const QString& path)
{
    const SWriterEntry* entry = WriterEntryFor(path);
    return entry ? SavedPathFor(path, *entry) : path;
}
