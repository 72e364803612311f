/*
 * Creates and removes the video handler's three external-program runners (ffprobe, ffmpeg and the
 * audio extraction beside the frame pass), tells whether any of them is busy, opens source and
 * destination files with the system's handler, and handles the user's abort. The destructor and
 * the abort path kill processes until they have ended before anything else happens.
 */
#include "CMovieHandling.h"

#include "AudioExtractionAhead.h"
#include "CBin.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/GUI_SmallDialogs.h"
#include "toolkit/HDRProgressThread.h"
#include "toolkit/Helper_Events.h"
#include "toolkit/Helper_Text.h"

#include <QFileInfo>
#include <QUrl>

#include <iostream>

namespace {
void registerMetaTypes()
{
    // The static initializer runs the registration only once per process, however many handlers
    // are built.
    static const bool done = [] {
        qRegisterMetaType<CMovieHandling::SDstDesc::ECodec>("CMovieHandling::SDstDesc::ECodec");
        qRegisterMetaType<CMovieHandling::SDstDesc::EQuality>("CMovieHandling::SDstDesc::EQuality");
        qRegisterMetaType<CMovieHandling::SDstDesc::EArtefact>("CMovieHandling::SDstDesc::EArtefact");
        return true;
    }();
    (void)done;
}

void killUntilEnded(CBin* runner)
{
    // A kill only asks the process to end, so it is repeated every 100 ms until the state reads
    // NotRunning.
    while (runner->m_pProcess->state() != QProcess::NotRunning) {
        runner->m_pProcess->kill();
        Helper::Sleep(100, true);
    }
}

void openLocalFile(const QString& path)
{
    GUI::OpenUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}
} // namespace

CMovieHandling::CMovieHandling(QObject* parent) : QObject(parent)
{
    registerMetaTypes();
    m_pFFprobe = new CFFprobeBin(this);
    m_pFFmpeg = new CFFmpegBin(this);
    m_pAudioAhead = new CAudioExtractionAhead(this);
    // The program id is read only when the parent is the main window; otherwise it stays empty.
    if (dynamic_cast<HDRMainWindow*>(parent))
        m_strProgrammID = Helper::RemoveWhitespace(HDRMainWindow::GetProgrammID());
    std::cout << "CMovieHandling::CMovieHandling() -> ProgrammID: " << m_strProgrammID.toStdString() << std::endl;
    m_strWorkDir.clear();
}

CMovieHandling::~CMovieHandling()
{
    // Every process has ended before its runner is deleted.
    killUntilEnded(m_pFFprobe);
    killUntilEnded(m_pFFmpeg);
    killUntilEnded(m_pAudioAhead->Runner());
    delete m_pAudioAhead;
    delete m_pFFmpeg;
    delete m_pFFprobe;
}

bool CMovieHandling::IsRunning() const
{
    return m_pFFprobe->m_pProcess->state() != QProcess::NotRunning
        || m_pFFmpeg->m_pProcess->state() != QProcess::NotRunning || m_pAudioAhead->IsRunning();
}

bool CMovieHandling::HasQuality(const SJob& job)
{
    // True only for eCODEC0; every other codec counts as having no quality setting.
    return job.m_DstDesc.m_eCodec == SDstDesc::eCODEC0;
}

void CMovieHandling::ShowUnexpectedError(const QString& code)
{
    GUI::Critical(nullptr, tr("Unerwarteter Fehler"), tr("Ein unerwarteter Fehler ist aufgetreten. Code: %1").arg(code),
                  tr("Ok"), true);
}

void CMovieHandling::OpenSource(const QString& srcPath)
{
    SSrcDesc source;
    source.m_strPath = srcPath;
    if (!source.IsValid())
        return;
    // An empty path opens nothing.
    const QString path = SourcePath(srcPath, false);
    if (!path.isEmpty())
        openLocalFile(path);
}

void CMovieHandling::OpenDst(const SJob& job)
{
    if (DstExists(job))
        openLocalFile(DstPath(job));
}

void CMovieHandling::OnAbort()
{
    std::cout << "CMovieHandling::OnAbort()" << std::endl;
    // The progress window is hidden while the question is open and shown again afterwards,
    // whatever the answer.
    if (m_pProgress)
        m_pProgress->setWindowHidden(true);
    if (GUI::SecurityQuery(qobject_cast<QWidget*>(parent()), tr("Videobearbeitung"),
                           tr("Soll die Videobearbeitung wirklich abgebrochen werden?"), tr("Ja"), tr("Nein"), true,
                           true))
        m_bAbort = true;
    // Tests the flag rather than the answer, so an abort set earlier kills again even when the
    // user now declines.
    if (m_bAbort) {
        // The runs beside the frame pass are ended first: the kills below
        // process events, and an end delivered meanwhile must start no run.
        m_pAudioAhead->Kill();
        killUntilEnded(m_pFFprobe);
        killUntilEnded(m_pFFmpeg);
    }
    if (m_pProgress)
        m_pProgress->setWindowHidden(false);
}
