// The video job driver: checks a job, keeps its log, progress display and
// stop button, runs the conversion, frame, audio and metadata passes in turn
// and replaces the destination only with a finished movie.
#include "CMovieHandling.h"

#include "AudioExtractionAhead.h"
#include "CBin.h"
#include "DecoderReport.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/HDRProgress.h"
#include "toolkit/HDRProgressThread.h"
#include "toolkit/HDRProgressWindow.h"
#include "toolkit/Helper_Events.h"
#include "toolkit/Helper_Files.h"
#include "toolkit/Helper_Logging.h"
#include "toolkit/Helper_Numbers.h"
#include "toolkit/Helper_SleepControl.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>

namespace {
// Highest audio stream count a job accepts; the check in ProcessJob lets 0 through 8 pass.
constexpr int kMaxJobAudioStreams = 8;

// A pass counts as succeeded when it did its work or had nothing to do. A job whose source needs
// no conversion (eNOTHING_TO_DO) therefore still goes on to the frame pass.
bool passSucceeded(int result)
{
    return result == CMovieHandling::eDONE || result == CMovieHandling::eNOTHING_TO_DO;
}

// The job log and the kept-awake system, from the start of the job's work to
// its clean-up, on every way out.
class JobSession
{
public:
    // ProcessJob builds this inside a block, so the matching destructor runs on every way out of
    // that block, including the early eFAILED returns after the stream counts.
    JobSession(CMovieHandling& movie) : m_movie(movie)
    {
        Helper::StartLogging("MovieHandling");
        Helper::DiableOSSleep();
    }
    // The caches and work files go first, then the work folder is forgotten. RemoveTmpFiles finds
    // the work files through WorkDir(), so clearing m_strWorkDir earlier would leave them on disk.
    // Logging stops last, so the clean-up's own output is still logged.
    ~JobSession()
    {
        m_movie.RemoveIniFiles();
        m_movie.RemoveTmpFiles();
        m_movie.m_strWorkDir.clear();
        Helper::RestoreOSSleepState();
        Helper::StopLogging(true);
    }
    // A copy would run the clean-up a second time.
    JobSession(const JobSession&) = delete;
    JobSession& operator=(const JobSession&) = delete;

private:
    CMovieHandling& m_movie;
};

// The job's progress object with its stop button; ended, disconnected and
// forgotten on every way out.
class JobProgress
{
public:
    // The raw pointer is published in the movie's m_pProgress, so passes such as ConvertVideo can
    // test m_pProgress before they report a fraction.
    JobProgress(CMovieHandling& movie, int expectedSteps) : m_movie(movie)
    {
        m_pProgress = std::make_unique<HDRProgressThread>(expectedSteps, 500);
        m_movie.m_pProgress = m_pProgress.get();
    }
    ~JobProgress() { End(); }
    JobProgress(const JobProgress&) = delete;
    JobProgress& operator=(const JobProgress&) = delete;
    // A null button is ignored. The connection is kept so that End can undo it.
    void ConnectStop(QPushButton* button, const char* slot)
    {
        if (button)
            m_connection = QObject::connect(button, SIGNAL(clicked()), &m_movie, slot);
    }
    // The stop button is disconnected before the progress object is destroyed, and the movie's
    // pointer is cleared before the reset, so no member is left holding a destroyed object.
    // ProcessJob calls End once itself and the destructor calls it again; the second call finds an
    // invalid connection and an empty pointer.
    void End()
    {
        QObject::disconnect(m_connection);
        m_movie.m_pProgress = nullptr;
        m_pProgress.reset();
    }
    HDRProgressThread* Get() const { return m_pProgress.get(); }

private:
    CMovieHandling& m_movie;
    std::unique_ptr<HDRProgressThread> m_pProgress;
    QMetaObject::Connection m_connection;
};

// The audio extraction started ahead ends with the job's passes, also when
// one of them throws, before the work files are cleaned up.
class JobAudioAhead
{
public:
    // Disarm runs on destruction whether or not Arm was called here.
    JobAudioAhead(CAudioExtractionAhead& ahead, bool armed) : m_ahead(ahead)
    {
        if (armed)
            m_ahead.Arm();
    }
    ~JobAudioAhead() { m_ahead.Disarm(); }
    JobAudioAhead(const JobAudioAhead&) = delete;
    JobAudioAhead& operator=(const JobAudioAhead&) = delete;

private:
    CAudioExtractionAhead& m_ahead;
};

// A null name registers the step without a log line, as for the finalisation step.
void registerJobStep(int step, const char* name)
{
    ProgressRegisterStep(step, 0);
    if (name)
        std::cout << "CMovieHandling::ProcessJob() -> Progress -> '" << name << "' added." << std::endl;
}
} // namespace

// Returns -1.0f for an invalid source, otherwise whatever GetDuration reports for its path.
float CMovieHandling::SrcDuration(const SSrcDesc& source)
{
    if (!source.IsValid())
        return -1.0f;
    return GetDuration(source.m_strPath);
}

// Returns eFAILED for an invalid or unopened job, eABORTED when the large-file question is
// declined or the stop button was pressed, and eDONE only after every pass succeeded and the
// finished movie has replaced the destination.
int CMovieHandling::ProcessJob(const SJob& job)
{
    std::cout << "CMovieHandling::ProcessJob()" << std::endl;
    std::cout << "CMovieHandling::ProcessJob() -> Src: " << job.m_SrcDesc.m_strPath.toStdString() << std::endl;
    std::cout << "CMovieHandling::ProcessJob() -> Dst: " << DstPath(job).toStdString() << std::endl;
    const bool sourceValid = job.m_SrcDesc.IsValid();
    const bool dstValid = job.m_DstDesc.IsValid();
    if (!sourceValid || !dstValid || !m_bJobOpen) {
        std::cout << "CMovieHandling::ProcessJob() -> Either job is invalid or not open." << std::endl;
        return eFAILED;
    }
    // Only the eCODEC1 destination asks for confirmation. Declining returns before any logging,
    // sleep control or file clean-up has started.
    if (job.m_DstDesc.m_eCodec == SDstDesc::eCODEC1
        && !GUI::SecurityQuery(qobject_cast<QWidget*>(parent()), tr("Videobearbeitung"),
                               tr("Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie "
                                  "wirklich fortfahren?"),
                               tr("Ja"), tr("Nein"), true, true))
        return eABORTED;

    // result stays eFAILED unless the stop flag turns it into eABORTED, or all passes and the
    // rename succeed.
    int result = eFAILED;
    {
        // The session is scoped to this block, so its clean-up has finished before the return at
        // the end.
        JobSession session(*this);
        // The earlier destination stays until a finished movie replaces it.
        SetWorkDir(job);
        // Leftovers of an earlier run are removed before the source is probed again.
        RemoveIniFiles();
        RemoveTmpFiles();
        const QString input = job.m_SrcDesc.m_strPath;
        const int videoStreams = CountStreams(input, 0);
        const int mainStreams = CountStreams(input, 1);
        const int audioStreams = CountStreams(input, 2);
        std::cout << "CMovieHandling::ProcessJob() -> video-stream(s): " << videoStreams << std::endl;
        std::cout << "CMovieHandling::ProcessJob() -> main-video-stream(s): " << mainStreams << std::endl;
        std::cout << "CMovieHandling::ProcessJob() -> audio-stream(s): " << audioStreams << std::endl;
        // Exactly one main video stream is required; zero or several end the job.
        if (mainStreams != 1) {
            std::cout << "CMovieHandling::ProcessJob() -> Only " << 1 << " - " << 8 << " video streams are supported."
                      << std::endl;
            ShowUnexpectedError("0101");
            return eFAILED;
        }
        // Counts outside 0 through 8 are rejected, negative ones included.
        if (audioStreams < 0 || audioStreams > kMaxJobAudioStreams) {
            std::cout << "CMovieHandling::ProcessJob() -> Only " << 0 << " - " << 8 << " audio streams are supported."
                      << std::endl;
            ShowUnexpectedError("0201");
            return eFAILED;
        }

        // These flags are reset for each job, so a stop or a failure notice from an earlier job
        // does not carry over.
        m_bAbort = false;
        m_bPassFailureTold = false;
        m_bDamageTold = false;
        const bool conversion = job.m_SrcDesc.NeedsConversion();
        const bool audio = audioStreams > 0;
        // Expected steps are 2, plus one for a conversion and one for audio. A source needing
        // conversion and holding audio gives 4; one needing neither gives 2.
        JobProgress progress(*this, 2 + (conversion ? 1 : 0) + (audio ? 1 : 0));
        ProgressSetTitle(tr("MovieHandling Processing Video File"));
        // Steps are registered in the order the passes run below.
        if (conversion)
            registerJobStep(CMovieHandling::eSTEP_VIDEOCONVERT, "CATEGORY_VIDEOCONVERT");
        registerJobStep(CMovieHandling::eSTEP_VIDEOCOUNT, "CATEGORY_VIDEOCOUNT");
        registerJobStep(CMovieHandling::eSTEP_VIDEOPROCESS, "CATEGORY_VIDEOPROCESS");
        if (audio)
            registerJobStep(CMovieHandling::eSTEP_VIDEOAUDIO, "CATEGORY_VIDEOAUDIO");
        registerJobStep(CMovieHandling::eSTEP_VIDEOFINALISATION, nullptr);
        // Without a progress window there is no stop button to connect.
        if (HDRProgressWindow* window = progress.Get()->progressWindow())
            progress.ConnectStop(window->enableCancel(false), SLOT(OnAbort()));

        // The frame pass starts the audio extraction beside it when the audio
        // pass will extract.
        JobAudioAhead audioAhead(*m_pAudioAhead, job.m_DstDesc.m_bCopyAudio && audio);
        int converted = ConvertVideo(job);
        // The probe caches describe the source file. After a conversion, later passes prefer the
        // converted movie, so the caches are dropped.
        if (converted == eDONE)
            RemoveIniFiles();
        // Each pass runs only if the one before it succeeded. A pass that is skipped keeps
        // eFAILED, which lets the chain below name the first failing pass.
        int video = eFAILED;
        int sound = eFAILED;
        int metadata = eFAILED;
        if (passSucceeded(converted))
            video = ProcessVideo(job);
        if (passSucceeded(video))
            sound = ProcessAudio(job);
        if (passSucceeded(sound))
            metadata = ProcessMetadata(job);

        // The progress window is closed and any tool process still running is stopped before a
        // message is shown. The stop button leaves ConvertVideo's loop without waiting for ffmpeg.
        // The audio extraction is disarmed here, and again by audioAhead's destructor.
        progress.End();
        m_pFFprobe->Kill();
        m_pFFmpeg->Kill();
        m_pAudioAhead->Disarm();

        // The first matching case wins. A stop outranks any failure, and only the earliest failing
        // pass is reported.
        if (m_bAbort) {
            std::cout << "CMovieHandling::ProcessJob() -> Aborted." << std::endl;
            result = eABORTED;
        } else if (!passSucceeded(converted)) {
            ShowUnexpectedError("0030");
        } else if (!passSucceeded(video)) {
            // A frame the decoder could not read is named in the progress window.
            if (!m_bPassFailureTold)
                ShowUnexpectedError("0130");
        } else if (!passSucceeded(sound)) {
            ShowUnexpectedError("0230");
        } else if (!passSucceeded(metadata)) {
            ShowUnexpectedError("0330");
        } else {
            result = eDONE;
        }
        // The finished movie sits in the work folder, which is the destination's own folder, so
        // this is a rename within one folder. If it fails, the earlier destination stays as it
        // was, the job fails, and the session's clean-up removes the finished movie with the other
        // work files.
        if (result == eDONE) {
            // The finished movie replaces the destination in one step.
            const QString finished = FinalMoviePath(job);
            if (std::rename(QFile::encodeName(finished).constData(), QFile::encodeName(DstPath(job)).constData())
                != 0) {
                std::cout << "CMovieHandling::ProcessJob() -> Destination couldn't be replaced." << std::endl;
                ShowUnexpectedError("0330");
                result = eFAILED;
            }
        }
    }
    // By now the session's destructor has removed the work files and restored logging and sleep
    // state.
    return result;
}

// Returns eNOTHING_TO_DO when the source needs no conversion, eFAILED on an invalid job or
// unusable input, and eABORTED after a stop. It returns eDONE otherwise, also when the ffmpeg run
// itself failed.
int CMovieHandling::ConvertVideo(const SJob& job)
{
    std::cout << "CMovieHandling::ConvertVideo()" << std::endl;
    // The damage notice is cleared for every run.
    m_bDamageTold = false;
    auto done = [](int result) {
        std::cout << "CMovieHandling::ConvertVideo() -> Ret: " << result << std::endl;
        return result;
    };
    if (!job.m_SrcDesc.IsValid() || !job.m_DstDesc.IsValid())
        return done(eFAILED);
    if (!job.m_SrcDesc.NeedsConversion()) {
        std::cout << "CMovieHandling::ConvertVideo() -> Not necessary." << std::endl;
        return done(eNOTHING_TO_DO);
    }
    std::cout << "CMovieHandling::ConvertVideo() -> Converting..." << std::endl;
    // Progress is reported only while ProcessJob's JobProgress exists; otherwise m_pProgress is
    // null.
    if (m_pProgress) {
        ProgressSetTitle(tr("MovieHandling Processing Video File (Converting)"));
        ProgressStepFraction(CMovieHandling::eSTEP_VIDEOCONVERT, 0.0f);
    }
    // false: the original source is converted, never an earlier converted movie.
    const QString input = SourcePath(job.m_SrcDesc.m_strPath, false);
    if (!Helper::FileExists(input))
        return done(eFAILED);
    const float duration = GetDuration(input);
    const QString rate = GetFrameRate(input, true);
    const QString output = ConvertedMoviePath();
    std::cout << "CMovieHandling::ConvertVideo() -> Frame-Rate: " << rate.toStdString() << "  = " << ParseRate(rate)
              << " FPS" << std::endl;
    // A duration of zero or less, an unreadable rate or a missing work folder ends the pass.
    if (duration <= 0.0f || rate.isEmpty() || output.isEmpty())
        return done(eFAILED);
    // Expected frame count: a rate of 25 fps over 10.0 s gives 250 frames, and the loop divides
    // ffmpeg's frame counter by this.
    const int expected = Helper::Round(ParseRate(rate) * duration);
    // The "-r" after the input applies to the output, so the converted movie keeps the source's
    // rate.
    QStringList arguments = {"-threads", NumberText(QThread::idealThreadCount()), "-loglevel", "repeat", "-i", input,
                             "-r", rate};
    SetConvertParam(arguments, job);
    arguments << "-y" << output;
    // The run's own output is read for its frame counter; its errors (what
    // the decoder found damaged) go to a report of their own.
    const CDecoderReport decoderReport(TempPath(), CDecoderReport::eREPORT_FILE,
                                       "CMovieHandling::ConvertVideo() -> Decoder: ");
    // The report variable is set only for this start and cleared right after, so later runs of the
    // same tool do not write into this report.
    m_pFFmpeg->SetRunVariable(CDecoderReport::ReportVariable(), decoderReport.ReportSetting());
    const bool started = m_pFFmpeg->Run(arguments, false, true);
    m_pFFmpeg->SetRunVariable(QString(), QString());
    if (!started)
        return done(eFAILED);
    // Polls every 100 ms. With 250 expected frames and the counter at 125, the step shows 0.5. A
    // counter still negative before its first report is shown as 0.
    while (!m_bAbort && m_pFFmpeg->m_pProcess->state() != QProcess::NotRunning) {
        if (expected > 0 && m_pProgress)
            ProgressStepFraction(CMovieHandling::eSTEP_VIDEOCONVERT, float(std::max(m_pFFmpeg->m_iFrame, 0)) / float(expected));
        Helper::Sleep(100, true);
    }
    // The step is set complete on every way out of the loop, also after a stop.
    if (m_pProgress)
        ProgressStepFraction(CMovieHandling::eSTEP_VIDEOCONVERT, 1.0f);
    if (m_bAbort) {
        std::cout << "CMovieHandling::ConvertVideo() -> Aborted." << std::endl;
        return done(eABORTED);
    }
    // A failed run's partial movie must not be read as the source: without
    // it the later passes read the source itself.
    if (!m_pFFmpeg->m_bSuccess) {
        Helper::RemoveFileIfExists(output);
        std::cout << "CMovieHandling::ConvertVideo() -> Conversion failed -> The source is read directly." << std::endl;
    } else if (!decoderReport.Lines().isEmpty()) {
        // The converted movie holds the frames as the decoder made them from
        // the damaged data; the frame pass reads that movie and finds nothing.
        ProgressMessage(CMovieHandling::eSTEP_VIDEOCONVERT,
                        QFileInfo(job.m_SrcDesc.m_strPath).fileName() + ": "
                            + QCoreApplication::translate("CLoadThread", "Bilddaten beschädigt"),
                        1);
        // Records that the damage has been shown for this conversion.
        m_bDamageTold = true;
    }
    // A failed run also returns eDONE, because the later passes read the source instead.
    return done(eDONE);
}
