#pragma once
// Opening image files through FreeImage with one set of rules: the format from
// the content and then from the name, fixed load flags for JPEG and RAW, the
// brightness of a RAW file's embedded preview, and the EXIF orientation.
// Usable from any thread; no widget is touched (the caller's choices arrive in
// an SExposureOptions record).

#include "model/SExposureOptions.h"

#include <FreeImage.h>
#include <QSize>
#include <QString>

#include <cstdint>

// JPEG files load with accurate decoding and are turned upright by FreeImage
// from their EXIF orientation (all eight, the mirrored ones too), whatever the
// orientation switch says; LoadFIBitmap then marks them upright, so that
// applyExifOrientation never turns them a second time.
constexpr int ZR_JPEG_LOAD_FLAGS = JPEG_ACCURATE | JPEG_EXIFROTATE;

// What a load found wrong in a file it still loaded.
struct SLoadFindings
{
    bool metadataDamaged = false; // damaged metadata blocks were left out
    bool dataDamaged = false;     // the decoder reported damaged picture data
};

// A flag of LoadFIBitmap, never passed on to FreeImage: a TIFF that the direct
// read takes (TiffReadsDirectly) and that needs no turning comes back as its
// header (size and metadata from FreeImage, no pixels), whose pixels the
// exposure reads straight into its own buffer (ReadPixelsLater).
constexpr int ZR_LOAD_TIFF_PIXELS_LATER = 0x40000000;

// Loads through FreeImage after our own checks: a file whose header declares
// more than it or the memory can hold is refused (null); damaged metadata
// blocks of a JPEG are left out (the file then goes to FreeImage from memory).
// `findings`, when given, receives what was damaged in a loaded file.
FIBITMAP* LoadFIBitmap(FREE_IMAGE_FORMAT format, const QString& path, int flags, SLoadFindings* findings = nullptr);
bool SaveFIBitmap(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path, int flags);

// Whether the bitmap is such a header; `path` receives its file.
bool PixelsReadLater(FIBITMAP* bitmap, QString* path = nullptr);
// Reads such a header's pixels into `out` (its width x height x 3 values, top
// row first) as FiBitmapToRGB48 would convert FreeImage's bitmap of the file,
// and posts the damage warning of PostLoadFindings when the decoder reported
// damage. False for any other bitmap, or when the file no longer reads.
bool ReadPixelsLater(FIBITMAP* bitmap, uint16_t* out);
// The bitmap with its pixels: a header's file loaded whole through FreeImage
// (the header is released; null when that load fails), any other as it is.
FIBITMAP* WithPixels(FIBITMAP* bitmap);
// Format from the file's signature.
FREE_IMAGE_FORMAT GetFileType(const QString& path);
// Format from the file name's extension.
FREE_IMAGE_FORMAT GetFIFFromFilename(const QString& path);
// Format by content, then by name; FIF_UNKNOWN when FreeImage cannot read it.
FREE_IMAGE_FORMAT DetectReadableFormat(const QString& path);

// The bitmap's EXIF orientation value (1..8); 0 when it has none. After a
// load it says how the loaded pixels still have to be shown: 1 when they are
// upright (or were turned upright), the file's own value when left as stored.
int ExifOrientationValue(FIBITMAP* bitmap);
// Sets the bitmap's EXIF orientation tag (1..8; other values change nothing).
void SetExifOrientation(FIBITMAP* bitmap, int orientation);
// Whether showing pixels of that orientation swaps their width and height.
bool OrientationSwapsSides(int orientation);
// The size LoadImageToFiBitmap gives the file's picture, read from its header
// alone: swapped for a JPEG whose orientation turns it a quarter (JPEGs are
// always turned upright) and, with the switch on, for a quarter-turned file of
// another format. Empty when the header does not read.
QSize LoadedImageSize(const QString& path, const SExposureOptions& options = SExposureOptions());

// The EXIF orientation as a quarter-turn angle in degrees, counter-clockwise
// as FreeImage_Rotate takes it: 0 when the bitmap has no (or an upright or a
// mirrored) orientation.
int ExifOrientationAngle(FIBITMAP* bitmap);
// Turns the picture upright when the switch is on. The result replaces the
// argument, which is released when a rotated bitmap is returned; the rotated
// bitmap's orientation reads upright, so a second call changes nothing.
FIBITMAP* applyExifOrientation(FIBITMAP* bitmap, bool orientationSwitch);

// Mean luminance 0..1 of a RAW file's embedded preview; -1 when it has none.
float MeasureRawPreviewLuminance(const QString& path);

// Loads a readable file on the caller's thread, without a message; null when
// the file is no readable image. The picture is turned upright as the load
// threads do, when the orientation switch is on. `RAWPrvLum`, when given,
// receives the RAW preview's luminance (with the preview switch on) or -1.
FIBITMAP* LoadImageToFiBitmap(const QString& FilePath, float* RAWPrvLum,
                              const SExposureOptions& options = SExposureOptions(), SLoadFindings* findings = nullptr);

// The warnings of a load that found damage, on the progress step of loading
// (1): the file name, ": " and what was damaged, once each, as warnings the
// user has to read.
void PostLoadFindings(const QString& path, const SLoadFindings& findings);

// Result codes of LoadImageToRGB48.
constexpr int ZR_LOAD_OK = 0;
constexpr int ZR_LOAD_NOBITMAP = -1;
constexpr int ZR_LOAD_NULLBUFFER = -2;
constexpr int ZR_LOAD_BADSIZE = -7;
constexpr int ZR_LOAD_EMPTYPATH = -8;

// Loads a file into the caller's buffer of width x height x 3 values, rescaled
// with Catmull-Rom when its size differs: 0 success, -1 no bitmap (or the
// rescale or the conversion failed), -2 null buffer, -7 width or height below
// 1, -8 empty path.
int LoadImageToRGB48(const QString& path, int width, int height, uint16_t* buffer, bool withProgress);
