/*
 * Holds one exposure's sizes, file identity and GPS text, plus four 16-bit maps. The weight maps,
 * at full and preview size, come from ReusedBuffers so a batch can pass them from one image to the
 * next. The ghost-weight maps are zeroed by calloc and kept across AllocateBuffers calls. Sizes
 * must be set first, through LoadFile or setSizes; with sizes still 0, allocation fails and is
 * reported as out of memory. Free helpers turn GPS text into decimal degrees and mirror a colour
 * temperature.
 */
#include "CExposure.h"

#include "ExposureSizes.h"
#include "ImageFiles.h"
#include "engine/core/MP_Buffers.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/pixels/MP_ViewRender.h"
#include "engine/core/MP_Progress.h"
#include "model/ModelProgress.h"
#include "model/ReusedBuffers.h"
#include "engine/core/MP_State.h"
#include "model/ModelState.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

CExposure::CExposure(const SExposureOptions& options) : m_Options(options) {}

// Weight maps go back to ReusedBuffers, while ghost maps, which came from calloc, go straight to
// free; each release must match how that map was allocated.
CExposure::~CExposure()
{
    ReusedBuffers::Give(m_pWeightMap);
    std::free(m_pGhostWeightMap);
    ReusedBuffers::Give(m_pWeightMapPreview);
    std::free(m_pGhostWeightMapPreview);
}

namespace {
// malloc of a 16-bit map of w x h (weights unsigned, ghosts signed); null for
// an empty or oversized map.
template <typename T = uint16_t>
T* allocMap(int w, int h)
{
    size_t bytes = 0;
    // An empty side, or a size that MP_SafeBufferSize refuses, gives null, which AllocateBuffers
    // reports as out of memory.
    if (w <= 0 || h <= 0 || !MP_SafeBufferSize(uint64_t(w), uint64_t(h), 2, &bytes))
        return nullptr;
    return static_cast<T*>(ReusedBuffers::Take(bytes));
}

int16_t* zeroedMap(int w, int h)
{
    size_t bytes = 0;
    if (w <= 0 || h <= 0 || !MP_SafeBufferSize(uint64_t(w), uint64_t(h), 2, &bytes))
        return nullptr;
    return static_cast<int16_t*>(std::calloc(bytes, 1));
}

void zeroMap(int16_t* map, int w, int h)
{
    if (map && w > 0 && h > 0)
        std::memset(map, 0, size_t(w) * size_t(h) * 2);
}
} // namespace

bool CExposure::AllocateBuffers()
{
    // Giving the old weight maps back first lets Take, inside a run, return the same buffers when
    // the size is unchanged.
    ReusedBuffers::Give(m_pWeightMap);
    ReusedBuffers::Give(m_pWeightMapPreview);
    m_pWeightMap = allocMap(m_iWidth, m_iHeight);
    // New ghost-weight maps come zeroed from the system: a series that never
    // removes ghosts (one photo) then never touches their pages, and the
    // zeroing of the first InitMaps has nothing left to do.
    const bool ghostMapsNew = !m_pGhostWeightMap && !m_pGhostWeightMapPreview;
    if (!m_pGhostWeightMap)
        m_pGhostWeightMap = zeroedMap(m_iWidth, m_iHeight);
    m_pWeightMapPreview = allocMap(m_iPreviewWidth, m_iPreviewHeight);
    if (!m_pGhostWeightMapPreview)
        m_pGhostWeightMapPreview = zeroedMap(m_iPreviewWidth, m_iPreviewHeight);
    if (!m_pWeightMap || !m_pGhostWeightMap || !m_pWeightMapPreview || !m_pGhostWeightMapPreview) {
        ReportOutOfMemory();
        return false;
    }
    // Zeroing is skipped only when both ghost maps were allocated just now; otherwise the flag is
    // left as it was.
    if (ghostMapsNew)
        m_bMapsInitialised = true;
    return IExposure::AllocateBuffers();
}

void CExposure::InitMaps()
{
    if (m_bMapsInitialised)
        return;
    zeroMap(m_pGhostWeightMap, m_iWidth, m_iHeight);
    zeroMap(m_pGhostWeightMapPreview, m_iPreviewWidth, m_iPreviewHeight);
    m_bMapsInitialised = true;
}

// Drops the images and the weight maps but keeps the ghost maps; the pointers are nulled so that a
// later Give of them is ignored.
void CExposure::releaseForProcess()
{
    releaseImages();
    ReusedBuffers::Give(m_pWeightMap);
    m_pWeightMap = nullptr;
    ReusedBuffers::Give(m_pWeightMapPreview);
    m_pWeightMapPreview = nullptr;
}

void CExposure::releaseBitmap(FIBITMAP** bitmap)
{
    if (bitmap && *bitmap) {
        FreeImage_Unload(*bitmap);
        *bitmap = nullptr;
    }
}

void CExposure::takeSizes(const QString& path, FIBITMAP* bitmap, float megapixel)
{
    m_sFilePath = path;
    m_sFileName = FileNameOfPath(path);
    setSizes(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)), megapixel);
}

// Even when the preview computation rounds a side below 1, the preview still gets a 1-pixel side,
// so its maps are never refused for an empty side.
void CExposure::setSizes(int width, int height, float megapixel)
{
    m_iWidth = int32_t(width);
    m_iHeight = int32_t(height);
    float pw = 0.0f, ph = 0.0f, scale = 0.0f;
    MP_UI_CalcPreviewSize(float(m_iWidth), float(m_iHeight), megapixel, &pw, &ph, &scale);
    // A preview never has an empty side.
    m_iPreviewWidth = std::max(1, int32_t(pw));
    m_iPreviewHeight = std::max(1, int32_t(ph));
}

bool CExposure::LoadFile(const QString& path, FIBITMAP* bitmap)
{
    // A bitmap without pixels is accepted only when PixelsReadLater says they come later; a null
    // or zero-sized bitmap reports step 1 with message type 2 and fails.
    if (!bitmap || (!FreeImage_HasPixels(bitmap) && !PixelsReadLater(bitmap)) || FreeImage_GetWidth(bitmap) == 0 ||
        FreeImage_GetHeight(bitmap) == 0) {
        ModelProgress::Message(1, FileNameOfPath(path) + QStringLiteral(": ") + IExposure::tr("Datei konnte nicht geladen werden."), 2);
        return false;
    }
    takeSizes(path, bitmap, MP_UI_GetPreviewMegapixel());
    m_iPixelOrientation = std::max(1, ExifOrientationValue(bitmap));
    return true;
}

QPixmap CExposure::GetWeightmapPixmap(int boxWidth, int boxHeight)
{
    // The preview switch picks which map pair and size to draw; a null map or an empty size gives
    // an empty pixmap.
    const bool preview = ModelState::PreviewMode();
    const uint16_t* weights = preview ? m_pWeightMapPreview : m_pWeightMap;
    const int16_t* ghosts = preview ? m_pGhostWeightMapPreview : m_pGhostWeightMap;
    const int sw = preview ? m_iPreviewWidth : m_iWidth;
    const int sh = preview ? m_iPreviewHeight : m_iHeight;
    if (!weights || !ghosts || sw <= 0 || sh <= 0)
        return QPixmap();
    int width = boxWidth, height = boxHeight;
    const bool requested = FitSizeIntoBox(width, height, unsigned(sw), unsigned(sh));
    MP_UI_LimitImageSize(width, height, &width, &height);
    uint32_t* display = DisplayBufferFor(size_t(width) * size_t(height));
    if (!display)
        return QPixmap();
    MP_RenderWeightMapView(float(width), float(height), float(width), float(sw), 0.0f, 0.0f, float(sw), float(sh),
                           weights, ghosts, display);
    if (!requested)
        SetPreviewBackgroundFromDisplay(width, height);
    return DisplayBufferToPixmap(width, height);
}

void CExposure::SetGPS(QString latitudeRef, QString longitudeRef, QString latitude, QString longitude)
{
    // Only a lone lower-case n, s, w or e is upper-cased; any other reference, such as N or North,
    // is kept unchanged. Empty arguments leave the stored fields as they were.
    const auto reference = [](const QString& r) {
        return (r == QLatin1String("n") || r == QLatin1String("s") || r == QLatin1String("w") ||
                r == QLatin1String("e"))
                   ? r.toUpper()
                   : r;
    };
    if (!latitudeRef.isEmpty())
        m_sGPSLatitudeRef = reference(latitudeRef);
    if (!longitudeRef.isEmpty())
        m_sGPSLongitudeRef = reference(longitudeRef);
    if (!latitude.isEmpty())
        m_sGPSLatitude = latitude;
    if (!longitude.isEmpty())
        m_sGPSLongitude = longitude;
}

// Splits degrees:minutes:seconds.fraction at the first two colons and the next dot, and reads each
// part as an integer (0 if it is not a number). The fraction counts as hundredths of a second:
// 48:8:30.5 gives 48 + 8/60 + 30/3600 + 5/360000, about 48.14168. Text without a colon is read as
// whole degrees.
QString GPSTextToDecimal(const QString& text)
{
    if (text.isEmpty())
        return QString();
    const int c1 = text.indexOf(QLatin1Char(':'));
    const int c2 = c1 < 0 ? -1 : text.indexOf(QLatin1Char(':'), c1 + 1);
    const int dot = c2 < 0 ? -1 : text.indexOf(QLatin1Char('.'), c2 + 1);
    const auto number = [](const QString& part) { return float(part.trimmed().toInt()); };
    const float d = number(c1 < 0 ? text : text.left(c1));
    const float m = c1 < 0 ? 0.0f : number(text.mid(c1 + 1, c2 < 0 ? -1 : c2 - c1 - 1));
    const float s = c2 < 0 ? 0.0f : number(text.mid(c2 + 1, dot < 0 ? -1 : dot - c2 - 1));
    const float f = dot < 0 ? 0.0f : number(text.mid(dot + 1));
    const float value = d + m / 60.0f + s / 3600.0f + f / 360000.0f;
    return QString::asprintf("%.8f", double(value));
}

QString CExposure::GetGPSLatitudeDecimal() const { return GPSTextToDecimal(m_sGPSLatitude); }
QString CExposure::GetGPSLongitudeDecimal() const { return GPSTextToDecimal(m_sGPSLongitude); }

// Mirrors a temperature across about 6485 K on the scale 1000 to 16500 K, stretching the span
// below that pivot onto the span above and the reverse. So 1000 K becomes 16500 K, and values just
// under 16500 K come out close to 1000 K. 16500 itself, anything outside the scale and NaN are
// returned unchanged.
float MirrorColorTemperature(float kelvin)
{
    if (!(kelvin >= 1000.0f && kelvin < 16500.0f))
        return kelvin;
    const float c0 = 0.353851854801178f;
    const float rest = 0.646148145198822f;
    float c = (kelvin - 1000.0f) / 15500.0f;
    if (c < c0)
        c = c0 + (c0 - c) / c0 * rest;
    else
        c = c0 - (c - c0) / rest * c0;
    return c * 15500.0f + 1000.0f;
}
