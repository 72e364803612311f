#pragma once
// One loaded image of a series: filled from a FreeImage bitmap, prepared once,
// with its file's path and metadata, its role flags, the values the project
// stores for it and four per-pixel weight maps.

#include "IExposure.h"
#include "model/SExposureOptions.h"

#include <FreeImage.h>
#include <QMap>
#include <QString>

class CExposure : public IExposure
{
public:
    explicit CExposure(const SExposureOptions& options = SExposureOptions());
    ~CExposure() override;

    bool AllocateBuffers() override;
    void InitMaps() override;
    // Reads sizes and names only; false (with a message) for a null bitmap.
    virtual bool LoadFile(const QString& path, FIBITMAP* bitmap);
    // Allocates, converts and prepares the pixels; the bitmap is released in
    // every outcome.
    virtual bool Prepare(FIBITMAP* bitmap, float rawPreviewLuminance);
    // The preparation of the pixels; releases *bitmap and sets it to null.
    virtual bool Process(FIBITMAP** bitmap, float rawPreviewLuminance);

    float ReExpose(float value);
    void ReExposeToRawPreview(float rawPreviewLuminance);
    bool ReExposeFrom(CExposure* source, float value);
    bool Reload();
    QPixmap GetWeightmapPixmap(int boxWidth, int boxHeight);

    // Geometry of the picture, its ghost-weight map and their previews; the
    // weight maps are not transformed. Crop keeps [left, right) x [top, bottom)
    // and refuses (false, nothing changed) a rectangle that is empty or not
    // inside the image; false after the crop when an enlarged preview buffer
    // could not be had (the previews are then missing until rebuilt).
    bool Crop(int left, int top, int right, int bottom, bool rebuildPreviews);
    // The quarter turns go through a temporary picture: `scratch`, when
    // given, holds at least width x height x 6 bytes; without one a buffer is
    // allocated, and when that fails nothing changes (false). Mirroring and
    // flipping swap in place. `group` is the band runner's task group of the
    // rows (-1: this thread).
    bool RotateLeft(void* scratch = nullptr, int group = -1);
    bool RotateRight(void* scratch = nullptr, int group = -1);
    bool Mirror(void* scratch = nullptr, int group = -1);
    bool Flip(void* scratch = nullptr, int group = -1);
    // The preview image from the full image and the preview ghost-weight map
    // from the full one, each only when both of its buffers exist.
    void BuildPreviews(bool image, bool ghostMap);

    QString GetFileName() const { return m_sFileName; }
    void SetGPS(QString latitudeRef, QString longitudeRef, QString latitude, QString longitude);
    QString GetGPSLatitudeDecimal() const;
    QString GetGPSLongitudeDecimal() const;

    // Metadata of the file: one HTML table and its title per FreeImage
    // metadata model, and the values picked from the tags. The tables are read
    // from the file at the first request after a load (LoadExif).
    struct SExifTables
    {
        const QMap<unsigned, QString>& titles;
        const QMap<unsigned, QString>& html;
    };
    SExifTables GetExifTables();
    void LoadExif();
    void ReadExifTables(FIBITMAP* bitmap);
    void ExifHtml(FIBITMAP* bitmap, const QString& title, FREE_IMAGE_MDMODEL model);
    // Seconds since 1980 of the bitmap's main-info "DateTime"; -1 without one.
    void ReadExifDateTime(FIBITMAP* bitmap);
    QString GetMake() const { return m_sMake; }
    QString GetModel() const { return m_sModel; }
    QString GetFilePath() const { return m_sFilePath; }

    // The options the preparation and reloading read; the owner refreshes
    // them from the GUI thread before a preparation.
    void SetOptions(const SExposureOptions& options) { m_Options = options; }
    const SExposureOptions& Options() const { return m_Options; }

    QString m_sFilePath;
    QString m_sFileName;
    // The EXIF orientation the pixels are shown with: 1 when they are upright
    // or were turned upright at the load, the file's own value when they were
    // left as stored; a result made of them carries it.
    int m_iPixelOrientation = 1;
    QMap<unsigned, QString> m_mapExifTitles;
    QMap<unsigned, QString> m_mapExifHtml;
    bool m_bExifLoaded = false;
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    int64_t m_iCaptureTime = -1;
    int32_t m_iIso = -1;
    int32_t m_iDpiX = 0;
    int32_t m_iDpiY = 0;
    QString m_sMake;
    QString m_sModel;
    QString m_sFNumber;
    float m_fExposureTime = 0.0f;
    QString m_sExposureTime;
    QString m_sGPSLatitudeRef;
    QString m_sGPSLongitudeRef;
    QString m_sGPSLatitude;
    QString m_sGPSLongitude;
    QString m_sDateTime;
    QString m_sDateTimeOriginal;
    QString m_sFocalLength;
    uint16_t* m_pWeightMap = nullptr;
    int16_t* m_pGhostWeightMap = nullptr;
    uint16_t* m_pWeightMapPreview = nullptr;
    int16_t* m_pGhostWeightMapPreview = nullptr;
    bool m_bMapsInitialised = false;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bSyntheticPreview = false;

protected:
    // Sizes and names from the bitmap with a preview of at most `megapixel`.
    void takeSizes(const QString& path, FIBITMAP* bitmap, float megapixel);
    // The image's size and the preview size made from it.
    void setSizes(int width, int height, float megapixel);
    // Frees the image, the preview and both HDR weight maps.
    void releaseForProcess();
    static void releaseBitmap(FIBITMAP** bitmap);
    // Sets the field that a tag of this key picks; returns the text its
    // table row shows.
    QString pickExifValue(const QString& key, const QString& value);
    // Brings the full image's mean luminance to `target` (white stretch, then
    // the searched re-exposure); sets m_fAvgLuminance, returns the value used.
    float matchRawPreview(float target, float loadedLuminance);

    SExposureOptions m_Options;
};

// Decimal degrees of a GPS text "D:M:S.F" (F hundredths of a second) in single
// precision with eight decimals; "" for an empty text. Missing parts count 0.
QString GPSTextToDecimal(const QString& text);

// The white-balance temperature mirrored about 6484.70 K for 1000 <= T < 16500.
float MirrorColorTemperature(float kelvin);
