// The passes after the frame pass: the source's audio streams are extracted
// and muxed with the encoded video stream into the raw movie, then the
// source's metadata are copied onto it as the finished movie. Both fall back
// rather than fail once the video stream exists.
#include "CMovieHandling.h"

#include "AudioExtractionAhead.h"
#include "CBin.h"
#include "toolkit/HDRProgress.h"
#include "toolkit/Helper_Files.h"

#include <QFile>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <vector>

namespace {
// The most audio streams a job carries over.
constexpr int kMaxAudioStreams = 8;

QString idealThreads()
{
    return QString::number(QThread::idealThreadCount());
}

// One stream's extraction run: the source codec c, the target codec t, the
// work file and the arguments; c, t or the file empty when it is skipped.
struct SAudioExtraction
{
    QString codec;
    QString target;
    QString output;
    QStringList arguments;
    bool copy = false;
};

SAudioExtraction audioExtraction(CMovieHandling& movie, const CMovieHandling::SJob& job, const QString& input,
                                 int stream)
{
    SAudioExtraction run;
    run.codec = movie.GetAudioCodec(input, stream);
    run.target = movie.SrcAudioExtension(job.m_SrcDesc.m_strPath, stream);
    if (run.codec.isEmpty() || run.target.isEmpty())
        return run;
    run.copy = run.codec == run.target;
    run.output = movie.AudioStreamPath(job, stream);
    if (!run.output.isEmpty())
        run.arguments = {"-threads", idealThreads(), "-i", input, "-map", QString("0:a:%1").arg(stream),
                         "-acodec", run.copy ? QStringLiteral("copy") : run.target, "-vn", "-y", run.output};
    return run;
}

// Moves a work file into its next role; an existing target is replaced.
bool moveWorkFile(const QString& from, const QString& to)
{
    return !from.isEmpty() && !to.isEmpty() && std::rename(QFile::encodeName(from).constData(),
                                                           QFile::encodeName(to).constData()) == 0;
}
} // namespace

int CMovieHandling::ProcessAudio(const SJob& job)
{
    std::cout << "CMovieHandling::ProcessAudio()" << std::endl;
    int result = eFAILED;
    if (job.m_SrcDesc.IsValid() && job.m_DstDesc.IsValid()) {
        const QString videoStream = VideoStreamPath(job);
        const QString rawMovie = RawMoviePath(job);
        if (!videoStream.isEmpty() && !rawMovie.isEmpty() && Helper::FileExists(videoStream)) {
            const QString input = SourcePath(job.m_SrcDesc.m_strPath, true);
            if (job.m_DstDesc.m_bCopyAudio && CountStreams(input, 2) > 0) {
                if (m_pProgress) {
                    ProgressSetTitle(tr("MovieHandling Processing Video File (Audio)"));
                    ProgressStepFraction(eSTEP_VIDEOAUDIO, 0.0f);
                }
                // After a stop no further run starts: the fall-back below
                // still makes the raw movie.
                result = ExtractAudio(job) && !m_bAbort && CombineVideoAudio(job) ? eDONE : eFAILED;
                if (m_pProgress)
                    ProgressStepFraction(eSTEP_VIDEOAUDIO, 1.0f);
            }
            if (!Helper::FileExists(rawMovie)) {
                // Done only when the video stream really became the raw movie.
                const bool moved = moveWorkFile(videoStream, rawMovie);
                std::cout << "CMovieHandling::ProcessAudio() -> Audio has been skipped." << std::endl;
                result = moved ? eDONE : eFAILED;
            }
        }
    }
    std::cout << "CMovieHandling::ProcessAudio() -> Ret: " << result << std::endl;
    return result;
}

bool CMovieHandling::ExtractAudio(const SJob& job)
{
    std::cout << "CMovieHandling::ExtractAudio()" << std::endl;
    if (!job.m_SrcDesc.IsValid() || !job.m_DstDesc.IsValid())
        return false;
    // The probes started beside the frame pass are waited for, not repeated.
    m_pAudioAhead->FinishProbes();
    const QString input = SourcePath(job.m_SrcDesc.m_strPath, true);
    if (!Helper::FileExists(input))
        return false;
    const int streams = CountStreams(input, 2);
    int written = 0;
    for (int j = 0; j < streams && !m_bAbort; ++j) {
        const SAudioExtraction run = audioExtraction(*this, job, input, j);
        if (run.codec.isEmpty() || run.target.isEmpty())
            continue;
        std::cout << "CMovieHandling::ExtractAudio() -> Stream" << j << " -> '." << run.codec.toStdString() << "' -> "
                  << (run.copy ? std::string("Just copy audio stream.")
                               : "Audio stream needs to be converted to -> '" + run.target.toStdString() + "'.")
                  << std::endl;
        if (run.output.isEmpty())
            continue;
        // A run started beside the frame pass is waited for, not repeated.
        bool succeeded = false;
        if (!m_pAudioAhead->Take(run.arguments, &succeeded))
            succeeded = m_pFFmpeg->Run(run.arguments, true, false) && m_pFFmpeg->m_bSuccess;
        if (succeeded)
            ++written;
        else
            Helper::RemoveFileIfExists(run.output);
        if (m_pProgress)
            ProgressStepFraction(eSTEP_VIDEOAUDIO, float(written) / float(streams) * 0.5f);
    }
    if (m_pProgress)
        ProgressStepFraction(eSTEP_VIDEOAUDIO, 0.5f);
    std::cout << "CMovieHandling::ExtractAudio() -> Found " << written << " Stream(s)." << std::endl;
    return written > 0;
}

void CMovieHandling::StartAudioExtractionAhead(const SJob& job)
{
    if (!m_pAudioAhead->IsArmed() || m_bAbort)
        return;
    // The streams' probes run beside the frames too; the runs are made from
    // their reports once they have ended, and a probe that failed is not
    // repeated for them (the audio pass repeats it, as it would have).
    const QString input = SourcePath(job.m_SrcDesc.m_strPath, true);
    const std::vector<CAudioExtractionAhead::SProbe> probes = AudioProbesToRun(input);
    auto probeEnd = [this](const CAudioExtractionAhead::SProbe& probe, bool succeeded, const QByteArray& output) {
        KeepMetric(probe.arguments, probe.report, succeeded, output, true);
    };
    auto makeRuns = [this, job, input] {
        std::vector<QStringList> runs;
        if (!Helper::FileExists(input))
            return runs;
        const bool atHandOnly = m_bMetricsAtHandOnly;
        m_bMetricsAtHandOnly = true;
        const int streams = CountStreams(input, 2);
        for (int j = 0; j < streams; ++j) {
            const SAudioExtraction run = audioExtraction(*this, job, input, j);
            if (!run.arguments.isEmpty())
                runs.push_back(run.arguments);
        }
        m_bMetricsAtHandOnly = atHandOnly;
        if (!runs.empty())
            std::cout << "CMovieHandling::StartAudioExtractionAhead() -> " << runs.size() << " run(s) started."
                      << std::endl;
        return runs;
    };
    m_pAudioAhead->BeginAfterProbes(probes, probeEnd, makeRuns);
}

bool CMovieHandling::CombineVideoAudio(const SJob& job)
{
    std::cout << "CMovieHandling::CombineVideoAudio()" << std::endl;
    const QString videoStream = VideoStreamPath(job);
    const QString rawMovie = RawMoviePath(job);
    if (!Helper::FileExistsNotEmpty(videoStream) || rawMovie.isEmpty() || !m_pFFmpeg->Exists())
        return false;
    QStringList inputs;
    for (int k = 0; k < kMaxAudioStreams; ++k) {
        const QString audio = AudioStreamPath(job, k);
        if (Helper::FileExistsNotEmpty(audio))
            inputs << audio;
    }
    QStringList arguments = {"-threads", idealThreads(), "-i", videoStream};
    for (const QString& audio : inputs)
        arguments << "-i" << audio;
    arguments << "-map" << "0:v";
    for (qsizetype p = 1; p <= inputs.size(); ++p)
        arguments << "-map" << QString("%1:a").arg(p);
    arguments << "-c:v:0" << "copy";
    for (qsizetype q = 0; q < inputs.size(); ++q)
        arguments << QString("-c:a:%1").arg(q) << "copy";
    arguments << "-y" << rawMovie;
    Helper::RemoveFileIfExists(rawMovie);
    if (m_pFFmpeg->Run(arguments, true, false) && m_pFFmpeg->m_bSuccess)
        return true;
    Helper::RemoveFileIfExists(rawMovie);
    std::cout << "CMovieHandling::CombineVideoAudio() -> " << std::endl;
    return false;
}

int CMovieHandling::ProcessMetadata(const SJob& job)
{
    std::cout << "CMovieHandling::ProcessMetadata()" << std::endl;
    int result = eFAILED;
    if (!job.m_SrcDesc.IsValid() || !job.m_DstDesc.IsValid()) {
        std::cout << "CMovieHandling::ProcessMetadata() -> Ret: " << result << std::endl;
        return result;
    }
    if (m_pProgress) {
        ProgressSetTitle(tr("MovieHandling Processing Video File (Finalisation)"));
        ProgressStepFraction(eSTEP_VIDEOFINALISATION, 0.0f);
    }
    const QString source = SourcePath(job.m_SrcDesc.m_strPath, false);
    const QString rawMovie = RawMoviePath(job);
    const QString finalMovie = FinalMoviePath(job);
    if (Helper::FileExists(source) && Helper::FileExists(rawMovie) && !finalMovie.isEmpty()) {
        // After a stop neither the probes nor the run start; the raw movie is
        // renamed as without metadata.
        if (job.m_DstDesc.m_bCopyMetadata && m_pFFmpeg->Exists() && !m_bAbort) {
            const int videoStreams = CountStreams(source, 0);
            const int audioStreams = CountStreams(source, 2);
            const bool copyAudio = job.m_DstDesc.m_bCopyAudio && audioStreams > 0;
            QStringList arguments = {"-i", rawMovie, "-i", source};
            if (videoStreams > 0)
                arguments << "-map" << "0:v";
            if (copyAudio)
                arguments << "-map" << "0:a";
            arguments << "-map_chapters" << "-1" << "-map_metadata" << "1";
            std::cout << "CMovieHandling::ProcessMetadata() -> Num video-streams: " << videoStreams << std::endl;
            if (videoStreams == 1) {
                arguments << "-map_metadata:s:v:0" << "1:s:v:0" << "-metadata:s:v:0" << "rotate=0";
                std::cout << "CMovieHandling::ProcessMetadata() -> Possible rotation has been removed." << std::endl;
            }
            std::cout << "CMovieHandling::ProcessMetadata() -> Num audio-streams: " << audioStreams << std::endl;
            for (int i = 0; i < audioStreams; ++i)
                arguments << QString("-map_metadata:s:a:%1").arg(i) << QString("1:s:a:%1").arg(i);
            if (videoStreams > 0)
                arguments << "-c:v" << "copy";
            if (copyAudio)
                arguments << "-c:a" << "copy";
            Helper::RemoveFileIfExists(finalMovie);
            arguments << finalMovie;
            // A failed run's partial file must not pass for the finished movie.
            if (!m_pFFmpeg->Run(arguments, true, false) || !m_pFFmpeg->m_bSuccess)
                Helper::RemoveFileIfExists(finalMovie);
            std::cout << "CMovieHandling::ProcessMetadata() -> Metadata have been included." << std::endl;
            result = eDONE;
        }
        if (!Helper::FileExists(finalMovie)) {
            moveWorkFile(rawMovie, finalMovie);
            std::cout << "CMovieHandling::ProcessMetadata() -> Metadata have been skipped." << std::endl;
            result = Helper::FileExists(finalMovie) ? eDONE : eFAILED;
        }
    }
    if (m_pProgress)
        ProgressStepFraction(eSTEP_VIDEOFINALISATION, 1.0f);
    std::cout << "CMovieHandling::ProcessMetadata() -> Ret: " << result << std::endl;
    return result;
}
