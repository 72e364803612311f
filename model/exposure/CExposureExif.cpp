// Reading the metadata of an exposure's file: the HTML tables of the EXIF dock,
// the values picked from the tags and the capture time.
#include "CExposure.h"

#include "ExifValues.h"
#include "ImageFiles.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <cstdio>

namespace {
// The models in the order they are read; the makernote's title comes from the
// main info's "Make", and the XMP model is never read. The titles are kept as
// they are; the EXIF dock shows them in the user's language.
struct SExifModel
{
    FREE_IMAGE_MDMODEL model;
    const char* title;
};
constexpr SExifModel kExifModels[] = {
    {FIMD_COMMENTS, QT_TRANSLATE_NOOP("HDRExifDockwidget", "Comments")},
    {FIMD_EXIF_MAIN, QT_TRANSLATE_NOOP("HDRExifDockwidget", "Exif - main info")},
    {FIMD_EXIF_EXIF, QT_TRANSLATE_NOOP("HDRExifDockwidget", "Exif - advanced info")},
    {FIMD_EXIF_GPS, QT_TRANSLATE_NOOP("HDRExifDockwidget", "Exif GPS")},
    {FIMD_EXIF_INTEROP, QT_TRANSLATE_NOOP("HDRExifDockwidget", "Exif interoperability")},
    {FIMD_EXIF_MAKERNOTE, nullptr},
    {FIMD_IPTC, QT_TRANSLATE_NOOP("HDRExifDockwidget", "IPTC/NAA")},
    {FIMD_GEOTIFF, QT_TRANSLATE_NOOP("HDRExifDockwidget", "GEOTIFF")},
};

// Header-only loads where the format allows them; a RAW file gives its
// embedded preview, which carries the camera's metadata.
int exifLoadFlags(FREE_IMAGE_FORMAT format)
{
    if (format == FIF_RAW)
        return RAW_PREVIEW;
    return FreeImage_FIFSupportsNoPixels(format) ? FIF_LOAD_NOPIXELS : 0;
}

bool exifFormat(FREE_IMAGE_FORMAT format)
{
    return format == FIF_JPEG || format == FIF_PNG || format == FIF_TIFF || format == FIF_GIF || format == FIF_RAW;
}

// The bytes of an ASCII tag up to its first NUL, never past its length.
QString tagAscii(FITAG* tag)
{
    const auto* value = static_cast<const char*>(FreeImage_GetTagValue(tag));
    if (!value)
        return QString();
    const QByteArray bytes(value, qsizetype(FreeImage_GetTagLength(tag)));
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}
} // namespace

CExposure::SExifTables CExposure::GetExifTables()
{
    if (!m_bExifLoaded)
        LoadExif();
    return SExifTables{m_mapExifTitles, m_mapExifHtml};
}

void CExposure::LoadExif()
{
    const double start = MP_GetTimeStamp();
    FREE_IMAGE_FORMAT format = GetFileType(m_sFilePath);
    if (format == FIF_UNKNOWN)
        format = GetFIFFromFilename(m_sFilePath);
    if (format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format) && exifFormat(format)) {
        if (FIBITMAP* bitmap = LoadFIBitmap(format, m_sFilePath, exifLoadFlags(format))) {
            // Tables of an earlier read of the file do not outlive it.
            m_mapExifTitles.clear();
            m_mapExifHtml.clear();
            ReadExifTables(bitmap);
            FreeImage_Unload(bitmap);
        }
    }
    m_bExifLoaded = true;
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms LoadExif()\n", MP_GetElapsedMs(start));
}

void CExposure::ReadExifTables(FIBITMAP* bitmap)
{
    if (!bitmap)
        return;
    m_iDpiX = m_iDpiY = 300;
    const auto dpi = [](unsigned dotsPerMetre) { return int(float(dotsPerMetre) / 100.0f * 2.54f + 0.5f); };
    const int d = std::max(dpi(FreeImage_GetDotsPerMeterX(bitmap)), dpi(FreeImage_GetDotsPerMeterY(bitmap)));
    if (d > 0)
        m_iDpiX = m_iDpiY = d;
    for (const SExifModel& m : kExifModels) {
        if (FreeImage_GetMetadataCount(m.model, bitmap) == 0)
            continue;
        QString title = QString::fromLatin1(m.title);
        if (!m.title) {
            FITAG* make = nullptr;
            if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) || !make)
                continue;
            title = ExifText(FreeImage_TagToString(FIMD_EXIF_MAIN, make)) + QStringLiteral(" Makernote");
        }
        ExifHtml(bitmap, title, m.model);
    }
}

void CExposure::ExifHtml(FIBITMAP* bitmap, const QString& title, FREE_IMAGE_MDMODEL model)
{
    FITAG* tag = nullptr;
    FIMETADATA* search = bitmap ? FreeImage_FindFirstMetadata(model, bitmap, &tag) : nullptr;
    if (!search) {
        m_mapExifTitles[unsigned(model)] = QString();
        m_mapExifHtml[unsigned(model)] = QString();
        return;
    }
    QString table = QLatin1String(kExifTableBegin);
    do {
        // FreeImage's text lives in one shared buffer: copy it before the next call.
        const QString value = ExifText(FreeImage_TagToString(model, tag));
        const QString key = ExifText(FreeImage_GetTagKey(tag));
        const QString shown = pickExifValue(key, value);
        const QString description = ExifText(FreeImage_GetTagDescription(tag));
        table += ExifTableRow(key, description.isEmpty() ? value : shown, description);
    } while (FreeImage_FindNextMetadata(search, &tag));
    table += QLatin1String(kExifTableEnd);
    FreeImage_FindCloseMetadata(search);
    m_mapExifTitles[unsigned(model)] = title;
    m_mapExifHtml[unsigned(model)] = table;
}

QString CExposure::pickExifValue(const QString& key, const QString& value)
{
    if (key == QLatin1String("ExposureTime")) {
        const SExifExposureTime time = ParseExifExposureTime(value);
        m_sExposureTime = value;
        m_fExposureTime = time.seconds;
        return time.shown;
    }
    if (key == QLatin1String("XResolution") || key == QLatin1String("YResolution"))
        m_iDpiX = m_iDpiY = ExifDecimal(value);
    else if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832"))
        m_iIso = ExifDecimal(value);
    else if (key == QLatin1String("Make"))
        m_sMake = value;
    else if (key == QLatin1String("Model"))
        m_sModel = value;
    else if (key == QLatin1String("FNumber"))
        m_sFNumber = value;
    else if (key == QLatin1String("FocalLength"))
        m_sFocalLength = value;
    else if (key == QLatin1String("DateTime"))
        m_sDateTime = value;
    else if (key == QLatin1String("DateTimeOriginal"))
        m_sDateTimeOriginal = value;
    else if (key == QLatin1String("GPSLatitudeRef"))
        SetGPS(value, QString(), QString(), QString());
    else if (key == QLatin1String("GPSLongitudeRef"))
        SetGPS(QString(), value, QString(), QString());
    else if (key == QLatin1String("GPSLatitude"))
        SetGPS(QString(), QString(), value, QString());
    else if (key == QLatin1String("GPSLongitude"))
        SetGPS(QString(), QString(), QString(), value);
    return value;
}

void CExposure::ReadExifDateTime(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag) {
        m_iCaptureTime = -1;
        return;
    }
    m_iCaptureTime = ExifDateTimeSeconds(tagAscii(tag));
}
