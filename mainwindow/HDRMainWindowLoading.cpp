// Opening images: the dialogs and their start folder, the check pass over the
// paths, the new series with the HDR method dock's operator, the load under a
// progress window whose steps follow the RAW development window's groups, and
// the usage events of the opened format.
#include "HDRMainWindow.h"

#include "DialogStartFolder.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "model/series/CImageLoader.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRProgressThread.h"
#include "views/CCompareDockWidget.h"
#include "views/HDROperatorDockWidget.h"

#include "engine/core/MP_State.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>

#include <algorithm>
#include <limits>
#include <memory>

namespace {
// Pairs a path suffix with the usage event sent when a file of that format is opened.
struct SFormatEvent
{
    const char* suffix;
    const char* eventId;
};

// In the order in which the suffixes are compared with the end of the path:
// ".rwl" stands before the Panasonic row, so it is always Leica's.
constexpr SFormatEvent kFormatEvents[] = {
    {".jpeg", "0051_Format_jpg"},           {".jpg", "0051_Format_jpg"},
    {".jif", "0051_Format_jpg"},            {".jp2", "0052_Format_jp2"},
    {".jxr", "0053_Format_jpgxr"},          {".hdp", "0053_Format_jpgxr"},
    {".wdp", "0053_Format_jpgxr"},          {".tif", "0054_Format_tif"},
    {".tiff", "0054_Format_tif"},           {".tif32", "0054_Format_tif"},
    {".bmp", "0055_Format_bmp"},            {".png", "0056_Format_png"},
    {".psd", "0057_Format_psd"},            {".pcx", "0058_Format_pcx"},
    {".tga", "0059_Format_tga"},            {".koa", "0060_Format_koa"},
    {".iff", "0061_Format_iff"},            {".lbm", "0062_Format_lbm"},
    {".pict", "0063_Format_pict"},          {".pic", "0064_Format_pic"},
    {".pct", "0065_Format_pct"},            {".sgi", "0066_Format_sgi"},
    {".ppm", "0067_Format_ppm"},            {".pcd", "0068_Format_pcd"},
    {".exr", "0071_Format_exr"},            {".hdr", "0072_Format_hdr"},
    {".pfm", "0073_Format_pfm"},            {".dng", "0080_Format_dng"},
    {".cr2", "0081_Format_RawCanon"},       {".crw", "0081_Format_RawCanon"},
    {".raf", "0082_Format_RawFuji"},        {".fff", "0083_Format_RawHasselblad"},
    {".3fr", "0083_Format_RawHasselblad"},  {".rwl", "0084_Format_RawLeica"},
    {".kdc", "0085_Format_RawKodak"},       {".dcr", "0085_Format_RawKodak"},
    {".iiq", "0086_Format_RawMamiya"},      {".mrw", "0087_Format_RawMinolta"},
    {".nef", "0088_Format_RawNikon"},       {".nrw", "0088_Format_RawNikon"},
    {".nrf", "0088_Format_RawNikon"},       {".orf", "0089_Format_RawOlympus"},
    {".rw2", "0090_Format_RawPanasonic"},   {".raw", "0090_Format_RawPanasonic"},
    {".pef", "0091_Format_RawPentax"},      {".x3f", "0092_Format_RawSigma"},
    {".srw", "0093_Format_RawSamsung"},     {".sr2", "0094_Format_RawSony"},
    {".srf", "0094_Format_RawSony"},        {".arw", "0094_Format_RawSony"},
};

// Does nothing when no statistic exists, so callers need not check.
void RaiseCounter(HDRStatistic* statistic, const QString& key, int value)
{
    if (statistic)
        statistic->Update(key, value);
}

} // namespace

// Sizes above the int range are clamped: 5,000,000,000 pixels are reported as 2147483647.
void HDRMainWindow::largestImageLoaded(qint64 pixels)
{
    // The statistic keeps the largest figure it was told.
    RaiseCounter(m_pHDRStatistic, QStringLiteral("m_iLargestImageLoaded"),
                 int(std::min<qint64>(pixels, std::numeric_limits<int>::max())));
}

// The first suffix in table order that ends the path wins, case-insensitively, so "A.JPG" yields
// the jpg event; a path matching no row gets the unknown-format event.
QString HDRMainWindow::formatEventId(const QString& path)
{
    for (const SFormatEvent& entry : kFormatEvents) {
        if (path.endsWith(QLatin1String(entry.suffix), Qt::CaseInsensitive))
            return QString::fromLatin1(entry.eventId);
    }
    return QStringLiteral("0099_Format_unknown");
}

QString HDRMainWindow::openDialogStartFolder(const QString& optionFolder) const
{
    return MainDialogStartFolder(optionFolder);
}

// Starts in the option folder, else the remembered folder or fallback; the filter is read and
// written through the reference. The chosen path is remembered only while no option folder is set.
// A cancelled dialog returns an empty path.
QString HDRMainWindow::askSingleFileToOpen(const QString& caption, const QString& filters, QString& filter,
                                           QStandardPaths::StandardLocation fallback)
{
    const QString optionFolder = g_pHDROptionsWindow ? g_pHDROptionsWindow->singlePath() : QString();
    const QString path =
        GUI::ExecOpenFileDialog(this, caption, MainDialogStartFolder(optionFolder, fallback), filters, &filter, {});
    if (!path.isEmpty() && optionFolder.isEmpty())
        HDRLastSettings::setLastSetting(path, "lastDialogPath", true);
    return path;
}

// In filter-plugin mode opening is refused with an info message instead.
void HDRMainWindow::loadImageFromAction(const QString& FilePath, bool bForceNewProject)
{
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(1);
        return;
    }
    loadImage(FilePath, bForceNewProject);
}

void HDRMainWindow::loadImage(const QString& FilePath, bool bForceNewProject)
{
    // The check is repeated here, so direct calls are guarded as well as action calls.
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(1);
        return;
    }
    // The current work is kept until a file was chosen and checked: the save
    // question and the reset come in loadExposureLatitude.
    QString path = FilePath;
    if (path.isEmpty()) {
        QString filter = HDRLastSettings::getLastFileFilter();
        path = askSingleFileToOpen(tr("zavaverudiz pelion Einzelbild laden"), m_strImageFileFilter, filter,
                                   QStandardPaths::PicturesLocation);
        // The filter is stored back even when the dialog was cancelled.
        HDRLastSettings::setLastFileFilter(filter);
    }
    if (path.isEmpty())
        return;
    // The counter and event are sent only once a path exists, whether given or chosen.
    RaiseCounter(m_pHDRStatistic, "m_iSingleImagesLoaded", 1);
    trackEvent("0101_LoadSingleImage");
    loadExposureLatitude(QStringList{path}, bForceNewProject);
}

void HDRMainWindow::loadExposureLatitudeFromAction(const QStringList& FilePaths, bool bForceNewProject)
{
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(1);
        return;
    }
    loadExposureLatitude(FilePaths, bForceNewProject);
}

void HDRMainWindow::loadExposureLatitude(const QStringList& FilePaths, bool bForceNewProject)
{
    QStringList paths = FilePaths;
    // The dialog opens only when no paths were given, and the series counters count only
    // dialog-chosen series.
    if (paths.isEmpty()) {
        const QString optionFolder = g_pHDROptionsWindow ? g_pHDROptionsWindow->seriesPath() : QString();
        QString filter = HDRLastSettings::getLastFileFilter();
        paths = GUI::ExecOpenFileDialogs(this, tr("Bildsequenz laden"), openDialogStartFolder(optionFolder),
                                         m_strImageFileFilter, &filter, {});
        HDRLastSettings::setLastFileFilter(filter);
        if (!paths.isEmpty()) {
            if (optionFolder.isEmpty())
                HDRLastSettings::setLastSetting(paths.first(), "lastDialogPath", true);
            RaiseCounter(m_pHDRStatistic, "m_iExposureSeriesLoaded", 1);
            RaiseCounter(m_pHDRStatistic, "m_iExposureSeriesImagesLoaded", int(paths.size()));
            RaiseCounter(m_pHDRStatistic, "m_iSeriesHighestImageAmount", int(paths.size()));
            trackEvent("0102_LoadImageSeries");
        }
    }
    if (paths.isEmpty())
        return;
    // The format event is taken from the first path alone.
    trackEvent(formatEventId(paths.first()));

    VecSExp files;
    {
        HDRProgressThread progress(1, 1000);
        auto loader = std::make_unique<CImageLoader>();
        for (const QString& path : paths)
            loader->add(path, false);
        // A path passes only when its bitmap slot holds the checked marker; a path with no slot
        // fails, e.g. three paths and two slots drop the third. The progress window closes when
        // this block ends, before any save question.
        loader->run();
        for (qsizetype i = 0; i < paths.size(); ++i) {
            if (i < loader->m_vBitmaps.size() && loader->m_vBitmaps[i] == CLoadThread::checkedMarker())
                files.append(SExp{paths[i], nullptr, -1.0f});
        }
    }
    // Only files that passed the check replace the current work, and only
    // after the save question: a cancelled question or an unreadable file
    // leaves the series, its result and the undo points as they were.
    if (files.isEmpty())
        return;
    // The save question comes only when a new project is forced and a series exists; a false
    // answer from newProject stops the load.
    if (bForceNewProject && m_pExposureSeries && !newProject())
        return;
    loadExposureLatitudeVecSExp(files, bForceNewProject);
}

// The second parameter is ignored.
void HDRMainWindow::loadExposureLatitudeVecSExp(VecSExp& vSExp, bool)
{
    // When preparation refuses, the project is reset instead of loading.
    if (!prepareExposureSeries()) {
        newProject();
        return;
    }
    {
        // The progress steps follow the RAW window's load steps, or 3 without that window.
        const int steps = m_pRawDevelopmentWindow ? m_pRawDevelopmentWindow->loadStepCount() : 3;
        HDRProgressThread progress(steps, 0);
        // Damage found in a photo the user opened stays on screen until read.
        progress.holdForWarningsToBeRead();
        // The HDR state is stored before the images are loaded into the series.
        m_pExposureSeries->StoreHDRState();
        m_pExposureSeries->LoadImageFiles(vSExp);
    }
    // When nothing was loaded the series is deleted and the pointer nulled, so
    // prepareExposureSeries creates a fresh one next time.
    if (m_pExposureSeries->m_vExposures.empty()) {
        delete m_pExposureSeries;
        m_pExposureSeries = nullptr;
        return;
    }
    const int motif = m_pRawDevelopmentWindow ? m_pRawDevelopmentWindow->imageType() : 0;
    // The key carries the image type, e.g. type 2 counts "m_iRawDevMotiv2"; without the RAW window
    // type 0 is counted.
    RaiseCounter(m_pHDRStatistic, QStringLiteral("m_iRawDevMotiv%1").arg(motif), 1);
    enterImageLoadedState(false, false);
}

// A new series is created only when none exists. The result is false only when RAW development
// mode is 1, the window exists, its show-again box is checked and it was not confirmed. Options,
// kernel and parameters are copied on every call, to an existing series too.
bool HDRMainWindow::prepareExposureSeries()
{
    bool result = true;
    if (!m_pExposureSeries) {
        if (MP_UI_GetRAWDevelopmentMode() == 1 && m_pRawDevelopmentWindow &&
            m_pRawDevelopmentWindow->m_pShowAgainCheckBox->isChecked())
            result = m_pRawDevelopmentWindow->m_bConfirmed;
        if (m_pHDROperatorDock)
            m_pHDROperatorDock->syncDeghostControls();
        m_pExposureSeries = new CExposureSeries;
    }
    takeRawDevelopmentOptions();
    if (m_pHDROperatorDock) {
        m_pExposureSeries->m_sHDRKernel = m_pHDROperatorDock->currentOperatorKernel();
        // The operator parameters are written starting at the series' first parameter cell.
        m_pHDROperatorDock->currentOperatorParameters(&m_pExposureSeries->m_fHDRParams[0][0]);
    }
    return result;
}

void HDRMainWindow::takeRawDevelopmentOptions()
{
    if (m_pExposureSeries && m_pRawDevelopmentWindow)
        m_pExposureSeries->SetOptions(m_pRawDevelopmentWindow->currentOptions());
}

void HDRMainWindow::loadAndStackImages()
{
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(1);
        return;
    }
    // With an open series, the compare dock's updates stay locked during the reset and are
    // unlocked whatever it returns; a declined reset stops here.
    if (m_pExposureSeries) {
        if (m_pCompareDock)
            m_pCompareDock->SetUpdateLocked(true, false);
        const bool reset = resetProject();
        if (m_pCompareDock)
            m_pCompareDock->SetUpdateLocked(false, false);
        if (!reset)
            return;
    }
    // The MTB align size is saved and set back after stacking, so changes made by stackImages do
    // not last.
    const int mtbSize = MP_UI_GetAlignMTBSize();
    stackImages();
    MP_UI_SetAlignMTBSize(mtbSize);
}
