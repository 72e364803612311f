/*
 * Keeps the counters in a fixed array whose positions match the key table, and that table also
 * sets the names in the file. Every public call takes the one mutex. The constructor loads and
 * then saves at once, Update changes one entry and rewrites the whole file, and Value reads one
 * entry. Lookups by name are linear searches over the key table, and a name that is not in it
 * yields index -1.
 */
#include "HDRStatistic.h"

#include <QFile>
#include <QSettings>

#include <algorithm>
#include <limits>

namespace {
// One name per counter, in the array's order; the array type makes exactly CounterCount names
// mandatory. Each name is also the INI key under which its counter is stored.
const std::array<const char*, HDRStatistic::CounterCount> kStatisticKeys = {
    "m_iProgramStarted", "m_iSCPImports", "m_iSCPImagesLoaded", "m_iSCPLogFilesSaved", "m_iSCPZoom100",
    "m_iSCPZoom200", "m_iSCPZoom300", "m_iSCPZoom400", "m_iSCPZoom500", "m_iSCPZoom600", "m_iSCPZoom700",
    "m_iSCPZoom800", "m_iSCPZoom900", "m_iSCPZoom1000", "m_iSCPQuality1", "m_iSCPQuality2", "m_iSCPQuality3",
    "m_iSCPQuality4", "m_iSCPQuality5", "m_iSCPQuality6", "m_iSCPQuality7", "m_iImagesSaved",
    "m_iExposureSeriesLoaded", "m_iSingleImagesLoaded", "m_iVideosLoaded", "m_iLIFImports", "m_iLIFImagesLoaded",
    "m_iProjectsLoaded", "m_iProjectsSaved", "m_iUndoLoaded", "m_iUndoSaved", "m_iImagesExported",
    "m_iExposureSeriesExported", "m_iPanoramaViewerOpened", "m_iHDRPainterOpened", "m_iImageBrowserOpened",
    "m_iBatchProcessingOpened", "m_iDragDropLoadProject", "m_iDragDropLoadImage", "m_iDragDropLoadVideo",
    "m_iDragDropLoadSeries", "m_iDragDropLoadFolder", "m_iImagesFromPlugin", "m_iBenchmarkOpened",
    "m_iHomepageOpened", "m_iHelpOpened", "m_iAboutOpened", "m_iOptionsOpened", "m_iWindowsResetted",
    "m_iHMirrorClicked", "m_iVMirrorClicked", "m_iRotateLeftClicked", "m_iRotateRightClicked",
    "m_iAlignScrollClicked", "m_iAlignRotateClicked", "m_iAlignZoomClicked", "m_iAlignDetailClicked",
    "m_iAlignMikroDetailClicked", "m_iPresetCombinerOpened", "m_iPresetGalleryCreated", "m_iPresetCreated",
    "m_iPresetDeleted", "m_iPresetsImported", "m_iPresetsExported", "m_iAddonImported", "m_iAddonDeleted",
    "m_iExifViewed", "m_iHistogramViewed", "m_iCompareWindowViewed", "m_iBorderPixelViewed",
    "m_iLuminanceMapViewed", "m_iLargestImageLoaded", "m_iExposureSeriesImagesLoaded",
    "m_iSeriesHighestImageAmount", "m_iAnimModeUsed", "m_iHDRDynamicHighUsed", "m_iHDRDynamicOptimalUsed",
    "m_iHDRDynamicCompressedUsed", "m_iHighestPPCalcTime", "m_iPresetRenamed", "m_iPresetResorted",
    "m_iRawDevMotiv0", "m_iRawDevMotiv1", "m_iRawDevMotiv2", "m_iRawDevMotiv3", "m_iRawDevMotiv4",
    "m_iRawDevMotiv5", "m_iRawDevMotiv6", "m_iRawDevMotiv7", "m_iRawDevMotiv8", "m_iRawDevMotiv9",
    "m_iWebAnimCreated", "m_iVideoCreated", "m_iVrmlCreated", "m_iRawWindowOpened", "m_iStencilWindowOpened",
    "m_iSelectivePaintWindowOpened", "m_iColorModuleOpened", "m_iHistoryBrowserOpened",
    "m_iOriginalImageCropOpened", "m_iSequencePlayerOpened", "m_iAnalyseExposureSeries", "m_iHDRstyleConfig",
    "m_iHDRstyleSaved"};

// Counters that keep the largest value passed instead of a sum. Each also appears in
// kStatisticKeys, so their index is never -1.
const char* const kStatisticMaxima[] = {"m_iLargestImageLoaded", "m_iSeriesHighestImageAmount",
                                        "m_iHighestPPCalcTime"};

// Exact, case-sensitive comparison with each name in turn; "m_iSCPImports" gives 1, an unknown
// name gives -1.
int StatisticKeyIndex(const QString& key)
{
    const auto* const found = std::find_if(kStatisticKeys.begin(), kStatisticKeys.end(),
                                           [&key](const char* name) { return key == QLatin1String(name); });
    return found == kStatisticKeys.end() ? -1 : int(found - kStatisticKeys.begin());
}

bool IsStatisticMaximum(const QString& key)
{
    return std::any_of(std::begin(kStatisticMaxima), std::end(kStatisticMaxima),
                       [&key](const char* name) { return key == QLatin1String(name); });
}
} // namespace

HDRStatistic::HDRStatistic(QString folder) : m_sFolder(std::move(folder))
{
    // Load and Save take no lock of their own, so the constructor holds it as every other caller
    // of Save does.
    const QMutexLocker lock(&m_mutex);
    Load();
    // Writing back right after loading creates the file on a first start and adds any key the file
    // lacked, with the zero it started from.
    Save();
}

HDRStatistic::~HDRStatistic() = default;

const std::array<const char*, HDRStatistic::CounterCount>& HDRStatistic::Keys()
{
    return kStatisticKeys;
}

void HDRStatistic::Update(const QString& key, int value)
{
    // Batch workers update from their threads as the GUI thread does.
    const QMutexLocker lock(&m_mutex);
    const int index = StatisticKeyIndex(key);
    // Maxima are tested before the index. With 5000 stored, 4000 returns without saving and 6000
    // stores 6000.
    if (IsStatisticMaximum(key)) {
        if (m_aCounters[size_t(index)] >= value)
            return;
        m_aCounters[size_t(index)] = value;
    } else if (index >= 0) {
        // A damaged file may hold a value near the limit: a sum stops there
        // instead of overflowing.
        const qint64 sum = qint64(m_aCounters[size_t(index)]) + value;
        m_aCounters[size_t(index)] =
            int(std::clamp<qint64>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    // Reached for sums, for new maxima and for keys that name no counter alike.
    Save();
}

int HDRStatistic::Value(const QString& key) const
{
    const QMutexLocker lock(&m_mutex);
    const int index = StatisticKeyIndex(key);
    return index < 0 ? 0 : m_aCounters[size_t(index)];
}

// Same lookup as Value but without locking; the caller must already hold m_mutex, as ToHtml does.
int HDRStatistic::CounterLocked(const char* key) const
{
    const int index = StatisticKeyIndex(QLatin1String(key));
    return index < 0 ? 0 : m_aCounters[size_t(index)];
}

void HDRStatistic::Load()
{
    // Without a file the counters keep their zero start.
    if (!QFile::exists(FilePath()))
        return;
    const QSettings settings(FilePath(), QSettings::IniFormat);
    for (size_t i = 0; i < kStatisticKeys.size(); ++i) {
        const QString key = kStatisticKeys[i];
        // A key that is missing from the file leaves its counter as it was.
        if (settings.contains(key))
            m_aCounters[i] = settings.value(key).toInt(); // not a number: 0
    }
}

void HDRStatistic::Save()
{
    // The settings store writes through a temporary file that replaces the
    // old one, so a failed write keeps the previous counters.
    QSettings settings(FilePath(), QSettings::IniFormat);
    // Fixed header values are written again on every save, ahead of the counters.
    settings.setValue("Title", "This values are generated for support and debug purposes.");
    settings.setValue("VERSION_FAMILY", "ZavaveRudiz pelion");
    settings.setValue("VERSION", 200);
    settings.setValue("VERSION_MAJOR", 1);
    settings.setValue("VERSION_MINOR", 16);
    settings.setValue("VERSION_BUILD", 3607);
    // Every counter is written, not only the one that changed.
    for (size_t i = 0; i < kStatisticKeys.size(); ++i)
        settings.setValue(kStatisticKeys[i], m_aCounters[i]);
    settings.sync();
}
