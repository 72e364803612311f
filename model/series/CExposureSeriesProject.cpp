// The series as a project participant: its keys in the project file, its
// first exposure's image and ghost map in the data folder's side files.

#include "CExposureSeries.h"

#include "CThreadList.h"
#include "ChunkedFiles.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_ImageCodec.h"
#include "model/ModelProgress.h"
#include "model/ModelState.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <new>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {
constexpr int kSaveStep = 9;
constexpr int kLoadStep = 10;
// Side-file jobs hold about this many bytes per pixel; preview jobs one.
constexpr int kSideFileBytesPerPixel = 14;
// The engine's largest image (what MP_UI_LimitImageSize enforces).
constexpr int kMaxSide = 32767;
constexpr double kMaxPixels = 536870911.0;

QString exposureKey(int index, const char* name)
{
    return QString::asprintf("Exposure%04i/", index) + QLatin1String(name);
}

QString sideFile(const QString& dataPath, const char* pattern, int index)
{
    return dataPath + QDir::separator() + QString::asprintf(pattern, index);
}

QString imageFile(const QString& dataPath, int index) { return sideFile(dataPath, "CMap%04i.dat", index); }
QString ghostMapFile(const QString& dataPath, int index) { return sideFile(dataPath, "MWMap%04i.dat", index); }

// " ... i/n" after a step's text.
QString ofCount(int i, int n) { return QStringLiteral(" ... %1/%2").arg(i).arg(n); }

void printHeader(const char* title)
{
    std::cout << std::string(61, '_') << '\n' << title << std::endl;
}

void printTime(double stamp, const char* what)
{
    std::printf("%11.4f ms %s\n", MP_GetElapsedMs(stamp), what);
    std::fflush(stdout);
}

// The thread list of a pass, sized as the engine estimates (logged only).
int threadEstimate(int width, int height, int bytesPerPixel)
{
    const int n = MP_UI_CalcImageBufferCount(width, height, bytesPerPixel);
    if (MP_UI_GetVerbose() != 0)
        std::cout << "Using up to " << n << " threads at 32BIT" << std::endl;
    return n;
}

// A float of the project; a value that is not a finite number reads as 0.
float readFloat(const QSettings& settings, const QString& key)
{
    const float v = settings.value(key, 0.0f).toFloat();
    return std::isfinite(v) ? v : 0.0f;
}

bool isImageSize(int width, int height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           double(width) * double(height) <= kMaxPixels;
}

// The sizes a project declares for its series.
struct SDeclaredSeries
{
    int count = 0;
    int width = 0, height = 0, previewWidth = 0, previewHeight = 0;
};

SDeclaredSeries declaredSeries(const QSettings& settings)
{
    SDeclaredSeries declared;
    declared.count = settings.value(QStringLiteral("ExposureSeries/Size"), 0).toInt();
    declared.width = settings.value(QStringLiteral("ExposureSeries/Width"), 0).toInt();
    declared.height = settings.value(QStringLiteral("ExposureSeries/Height"), 0).toInt();
    declared.previewWidth = settings.value(QStringLiteral("ExposureSeries/WidthPrev"), 0).toInt();
    declared.previewHeight = settings.value(QStringLiteral("ExposureSeries/HeightPrev"), 0).toInt();
    return declared;
}

// Bytes per pixel a restored exposure and the series then hold: image,
// weight map, ghost map, display buffer and the series' result (the preview
// buffers per preview pixel likewise, without the display buffer).
constexpr uint64_t kLoadedBytesPerPixel = 6 + 2 + 2 + 4 + 6;
constexpr uint64_t kLoadedBytesPerPreviewPixel = 6 + 2 + 2 + 6;

// Whether the declared series can be restored before anything is allocated:
// sizes the engine can hold, memory for them, and side files that declare
// at least the bytes of its image and ghost map (a synthetic exposure's image
// is recomputed, so it has no image file).
bool seriesFits(const SDeclaredSeries& d, const QSettings& settings, const QString& imagePath, const QString& mapPath)
{
    if (d.count < 0)
        return false;
    if (d.count == 0)
        return true;
    if (!isImageSize(d.width, d.height) || !isImageSize(d.previewWidth, d.previewHeight))
        return false;
    const uint64_t pixels = uint64_t(d.width) * uint64_t(d.height);
    const uint64_t previewPixels = uint64_t(d.previewWidth) * uint64_t(d.previewHeight);
    float availableMB = 0.0f;
    MP_UI_GetMemoryStatus(nullptr, &availableMB);
    const double need = double(pixels * kLoadedBytesPerPixel + previewPixels * kLoadedBytesPerPreviewPixel);
    if (need > double(availableMB) * 1048576.0)
        return false;
    const bool synthetic = settings.value(exposureKey(0, "Synthetic"), false).toBool();
    if (!synthetic && DeclaredChunkedBytes(size_t(pixels) * 6, imagePath) < size_t(pixels) * 6)
        return false;
    return DeclaredChunkedBytes(size_t(pixels) * 2, mapPath) >= size_t(pixels) * 2;
}
} // namespace

bool CExposureSeries::SaveProject(QSettings& settings, const QString& dataPath)
{
    ModelProgress::Message(kSaveStep, tr("Speichere Projektdatei."), 0);
    const int count = int(m_vExposures.size());
    settings.setValue(QStringLiteral("ExposureSeries/Size"), uint(count));
    settings.setValue(QStringLiteral("ExposureSeries/Width"), uint(m_iWidth));
    settings.setValue(QStringLiteral("ExposureSeries/Height"), uint(m_iHeight));
    settings.setValue(QStringLiteral("ExposureSeries/WidthPrev"), uint(m_iPreviewWidth));
    settings.setValue(QStringLiteral("ExposureSeries/HeightPrev"), uint(m_iPreviewHeight));
    settings.setValue(QStringLiteral("ExposureSeries/ScalingFactor"), double(MP_UI_GetPreviewScalingFactor()));

    const double stamp = MP_GetTimeStamp();
    printHeader("Save Project");
    MP_ClearBuffer();
    CThreadList list(threadEstimate(m_iWidth, m_iHeight, kSideFileBytesPerPixel));

    QFile::remove(imageFile(dataPath, 0));
    QFile::remove(ghostMapFile(dataPath, 0));
    if (count > 0) {
        const CExposure* e = m_vExposures.front();
        settings.setValue(exposureKey(0, "FileName"), e->GetFileName());
        settings.setValue(exposureKey(0, "FilePath"), e->m_sFilePath);
        settings.setValue(exposureKey(0, "Active"), e->m_bActive);
        settings.setValue(exposureKey(0, "Master"), e->m_bMaster);
        settings.setValue(exposureKey(0, "Dark"), e->m_bDark);
        settings.setValue(exposureKey(0, "Flat"), e->m_bFlat);
        settings.setValue(exposureKey(0, "Synthetic"), e->m_bSynthetic);
        settings.setValue(exposureKey(0, "GlobalWeight"), double(e->m_fGlobalWeight));
        settings.setValue(exposureKey(0, "ExposureValue"), double(e->m_fExposureValue));
        settings.setValue(exposureKey(0, "AvgLuminance"), double(e->m_fAvgLuminance));

        CAlignmentThread* job = list.AddJob(CAlignmentThread::eSAVE_SIDEFILES);
        job->m_pExposure = m_vExposures.front();
        job->m_sFile = imageFile(dataPath, 0);
        job->m_sFile2 = ghostMapFile(dataPath, 0);
        job->m_iGroup = 0;
        // The exposure is the master of every later result: it is stored with
        // the exact steps only, never the rounding DCT of the save mode, and
        // the key tells a load how.
        job->m_iCodecMode = MP_CODEC_LOSSLESS_STEPS;
        settings.setValue(exposureKey(0, "ImageCodec"), job->m_iCodecMode);
        ModelProgress::MessageAt(kSaveStep, tr("Belichtungsreihenbild wird komprimiert") + ofCount(1, count), 0,
                                 0.75f / float(count));
    }

    ModelProgress::Message(kSaveStep, tr("Bitte Geduld"), 1);
    list.StartAndWait();
    bool failed = false;
    for (const CAlignmentThread* job : list.jobs())
        if (job->m_iResult != 0) {
            failed = true;
            ModelProgress::Message(kSaveStep,
                                   tr("Dateifehler:") + QLatin1Char(' ') + tr("Eine Datei konnte nicht geschrieben werden"),
                                   2);
        }
    if (!failed)
        ModelProgress::Message(kSaveStep, tr("Projekt gespeichert"), 0);
    printTime(stamp, "Save Project time");
    return !failed;
}

qint64 CExposureSeries::ProjectBytes() const
{
    if (m_vExposures.empty())
        return 0;
    // The side files at most: a compressed chunk may come out a little
    // larger than its raw bytes when the image does not compress.
    const CExposure* e = m_vExposures.front();
    const qint64 pixels = qint64(std::max(0, e->m_iWidth)) * qint64(std::max(0, e->m_iHeight));
    const qint64 raw = pixels * ((e->m_bSynthetic ? 0 : 6) + 2);
    return raw + raw / 100 + 4096;
}

void CExposureSeries::abandonLoad(const std::vector<CExposure*>& restored)
{
    for (CExposure* e : restored) {
        m_vExposures.erase(std::remove(m_vExposures.begin(), m_vExposures.end(), e), m_vExposures.end());
        if (m_pMaster == e)
            m_pMaster = nullptr;
        delete e;
    }
    ModelProgress::Message(kLoadStep, tr("Projekt could not be loaded"), 2);
}

bool CExposureSeries::ProjectReadable(const QSettings& settings, const QString& dataPath)
{
    const SDeclaredSeries declared = declaredSeries(settings);
    if (declared.count < 1 || !seriesFits(declared, settings, imageFile(dataPath, 0), ghostMapFile(dataPath, 0)))
        return false;
    // The side files are read once into scratch memory: a file cut short or
    // damaged inside its stream shows only when it is expanded.
    const size_t pixels = size_t(declared.width) * size_t(declared.height);
    try {
        if (!settings.value(exposureKey(0, "Synthetic"), false).toBool()) {
            std::vector<uint8_t> image(pixels * 6);
            if (ReadChunkedFile(image.data(), image.size(), imageFile(dataPath, 0)) != image.size())
                return false;
        }
        std::vector<uint8_t> map(pixels * 2);
        return ReadChunkedFile(map.data(), map.size(), ghostMapFile(dataPath, 0)) == map.size();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void CExposureSeries::LoadProject(QSettings& settings, const QString& dataPath)
{
    ModelProgress::Message(kLoadStep, tr("Lade Projektdatei."), 0);
    const SDeclaredSeries declared = declaredSeries(settings);

    const double loadStamp = MP_GetTimeStamp();
    printHeader("Load Project");
    MP_ClearBuffer();

    // Sizes the engine could never hold, more than the memory, or side files
    // that do not declare the pictures' bytes come from a damaged project:
    // refused before anything is allocated or changed.
    if (!seriesFits(declared, settings, imageFile(dataPath, 0), ghostMapFile(dataPath, 0))) {
        abandonLoad({});
        return;
    }
    const int count = declared.count;
    m_iWidth = declared.width;
    m_iHeight = declared.height;
    m_iPreviewWidth = declared.previewWidth;
    m_iPreviewHeight = declared.previewHeight;
    MP_UI_SetPreviewScalingFactor(readFloat(settings, QStringLiteral("ExposureSeries/ScalingFactor")));

    // The exposures this load made; the side files go into these alone, even
    // in a series that was not fresh.
    std::vector<CExposure*> restored;
    for (int i = 0; i < std::min(count, 1); ++i) {
        auto* e = new CExposure;
        m_vExposures.push_back(e);
        restored.push_back(e);
        e->m_sFileName = settings.value(exposureKey(i, "FileName")).toString();
        e->m_sFilePath = settings.value(exposureKey(i, "FilePath")).toString();
        e->m_bActive = settings.value(exposureKey(i, "Active"), false).toBool();
        e->m_bMaster = settings.value(exposureKey(i, "Master"), false).toBool();
        e->m_bDark = settings.contains(exposureKey(i, "Dark")) && settings.value(exposureKey(i, "Dark")).toBool();
        e->m_bFlat = settings.contains(exposureKey(i, "Flat")) && settings.value(exposureKey(i, "Flat")).toBool();
        e->m_bSynthetic = settings.value(exposureKey(i, "Synthetic"), false).toBool();
        e->m_fGlobalWeight = readFloat(settings, exposureKey(i, "GlobalWeight"));
        e->m_fExposureValue = readFloat(settings, exposureKey(i, "ExposureValue"));
        e->m_fAvgLuminance = readFloat(settings, exposureKey(i, "AvgLuminance"));
        e->m_iWidth = m_iWidth;
        e->m_iHeight = m_iHeight;
        e->m_iPreviewWidth = m_iPreviewWidth;
        e->m_iPreviewHeight = m_iPreviewHeight;
        if (!e->AllocateBuffers()) {
            abandonLoad(restored);
            return;
        }
        e->InitMaps();
        if (e->m_bMaster)
            m_pMaster = e;
    }

    {
        CThreadList list(threadEstimate(m_iWidth, m_iHeight, kSideFileBytesPerPixel));
        for (int i = 0; i < int(restored.size()); ++i) {
            CAlignmentThread* job = list.AddJob(CAlignmentThread::eLOAD_SIDEFILES);
            job->m_pExposure = restored[size_t(i)];
            job->m_sFile = imageFile(dataPath, i);
            job->m_sFile2 = ghostMapFile(dataPath, i);
            job->m_iGroup = i;
            // Projects without the key stored the image with the save mode.
            job->m_iCodecMode = settings.value(exposureKey(i, "ImageCodec"), ModelState::SaveMode()).toInt();
            ModelProgress::MessageAt(kLoadStep, tr("Belichtungsreihenbild wird dekomprimiert") + ofCount(i + 1, count),
                                     0, float(i + 1) * 0.8f / float(count));
        }
        ModelProgress::Message(kLoadStep, tr("Bitte Geduld"), 1);
        list.StartAndWait();
        // A side file that did not fill its buffer leaves nothing to show.
        for (const CAlignmentThread* job : list.jobs())
            if (job->m_iResult != 0) {
                abandonLoad(restored);
                return;
            }
    }
    ModelProgress::MessageAt(kLoadStep, tr("Erzeuge Previewbilder"), 0, 0.8f);
    printTime(loadStamp, "time for Load");

    const double previewStamp = MP_GetTimeStamp();
    {
        CThreadList list(threadEstimate(m_iWidth, m_iHeight, 1));
        for (CExposure* e : m_vExposures)
            list.AddJob(CAlignmentThread::eBUILD_PREVIEW_AFTER_LOAD)->m_pExposure = e;
        list.StartAndWait();
    }
    ModelProgress::MessageAt(kLoadStep, tr("Erzeuge synthetische Bilder"), 0, 0.92f);
    UpdateSyntheticExposures();
    ModelProgress::MessageAt(kLoadStep, tr("Projekt geladen"), 0, 1.0f);
    printTime(previewStamp, "Zoom Previews");
}
