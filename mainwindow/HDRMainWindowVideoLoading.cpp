// Opening a video: its first frame is extracted into the private temporary
// folder and loaded as the image of a new series; the video itself stays
// where it is, and the window remembers it only once the frame has loaded.
#include "HDRMainWindow.h"

#include "app/HDRLastSettings.h"
#include "app/HDRStatistic.h"
#include "toolkit/HDRProgress.h"
#include "toolkit/HDRProgressThread.h"
#include "video/CMovieHandling.h"
#include "video/CVideoDockWidget.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"

#include <QFile>
#include <QSize>

#include <iostream>
#include <memory>

namespace {
struct SVideoFormatEvent
{
    const char* suffix;
    const char* eventId;
};

// In the order in which the suffixes are compared with the end of the path.
constexpr SVideoFormatEvent kVideoFormatEvents[] = {
    {".mpg", "1210_VideoFormatMPG"},   {".mpeg", "1211_VideoFormatMPEG"}, {".mp4", "1212_VideoFormatMP4"},
    {".mp2", "1213_VideoFormatMP2"},   {".mpe", "1214_VideoFormatMPE"},   {".wmv", "1215_VideoFormatWMV"},
    {".asf", "1216_VideoFormatASF"},   {".webm", "1217_VideoFormatWEBM"}, {".vp8", "1218_VideoFormatVP8"},
    {".vp9", "1219_VideoFormatVP9"},   {".avi", "1220_VideoFormatAVI"},   {".flv", "1221_VideoFormatFLV"},
    {".divx", "1222_VideoFormatDIVX"}, {".mov", "1223_VideoFormatMOV"},   {".mkv", "1224_VideoFormatMKV"},
    {".mxf", "1225_VideoFormatMXF"},
};

// The extracted frame image, removed on every way out of the load.
class CFrameImage
{
public:
    explicit CFrameImage(QString path) : m_path(std::move(path)) {}
    ~CFrameImage()
    {
        if (!m_path.isEmpty())
            QFile::remove(m_path);
    }
    CFrameImage(const CFrameImage&) = delete;
    CFrameImage& operator=(const CFrameImage&) = delete;
    const QString& path() const { return m_path; }

private:
    QString m_path;
};
} // namespace

QString HDRMainWindow::videoFormatEventId(const QString& path)
{
    for (const SVideoFormatEvent& entry : kVideoFormatEvents) {
        if (path.endsWith(QLatin1String(entry.suffix), Qt::CaseInsensitive))
            return QString::fromLatin1(entry.eventId);
    }
    return QString();
}

void HDRMainWindow::loadVideo()
{
    loadVideo(QString(), true);
}

void HDRMainWindow::loadVideo(const QString& FilePath, bool bForceNewProject)
{
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(1);
        return;
    }
    QString path = FilePath;
    if (path.isEmpty()) {
        QString filter = HDRLastSettings::getLastVideoFileFilter();
        path = askSingleFileToOpen(tr("Video laden"), m_strVideoFileFilter, filter, QStandardPaths::MoviesLocation);
        HDRLastSettings::setLastVideoFileFilter(filter);
    }
    // The save question comes only once a video was chosen; a cancelled
    // dialog or question keeps the current work.
    if (path.isEmpty())
        return;
    if (bForceNewProject && m_pExposureSeries && !newProject())
        return;
    if (m_pVideoDock)
        m_pVideoDock->Reset();

    QString framePath;
    {
        auto progress = std::make_unique<HDRProgressThread>(1, 0);
        ProgressRegisterStep(1, 0);
        ProgressSetTitle(tr("Videodatei öffnen"));
        ProgressStepFraction(1, 0.0f);
        if (m_pVideoDock)
            m_pVideoDock->m_SrcDesc.m_strPath = path;
        if (m_pMovieHandling) {
            const CMovieHandling::SJob job = m_pMovieHandling->OpenJob(path, CMovieHandling::SDstDesc());
            framePath = m_pMovieHandling->ExtractSrcFrame(job.m_SrcDesc.m_strPath, "bmp", 0, 1000, true,
                                                          QSize(-1, -1));
            m_pMovieHandling->CloseJob(job);
        }
        ProgressStepFraction(1, 1.0f);
    }
    const CFrameImage frame(framePath);

    setEnabled(false);
    if (m_pHDRStatistic)
        m_pHDRStatistic->Update("m_iVideosLoaded", 1);
    trackEvent("1200_VideoLoaded");
    const QString formatEvent = videoFormatEventId(path);
    if (!formatEvent.isEmpty())
        trackEvent(formatEvent);
    loadExposureLatitude(QStringList{frame.path()}, bForceNewProject);

    setEnabled(true);
    if (!m_pExposureSeries) {
        // The frame did not load: nothing names the video, and the window
        // starts an empty project.
        newProject();
        return;
    }
    // Set only now: a video that never opened must not appear in the title
    // or in a saved project.
    m_bVideoIsLoaded = true;
    m_strVideoFilePath = QString(path).replace('\\', '/');
    if (saveResultVideoAct)
        saveResultVideoAct->setEnabled(true);
    updateWindowTitle();
    if (m_pVideoDock) {
        m_pVideoDock->setVisible(m_bVideoIsLoaded);
        m_pVideoDock->raise();
    }
    if (MP_UI_GetVerbose())
        std::cout << "Video loaded: " << (m_bVideoIsLoaded ? 1 : 0)
                  << " - Path: " << m_strVideoFilePath.toStdString() << std::endl;
}
