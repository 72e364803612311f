#pragma once
// The one video engine object of the application, owned by the main window:
// the job description (source and destination), the program id that
// prefixes every temporary file, the names and folders of those files with
// their clean-up, the runners of ffprobe and ffmpeg, the frame pipes and the
// abort of a running job. Everything runs on the GUI thread.
#include "AudioExtractionAhead.h"

#include <QMetaType>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

class CFFmpegBin;
class CFFprobeBin;
class HDRProgressThread;
class QSettings;
struct SProbeReport;
namespace Helper {
class CRGB24Buffer;
}

class CMovieHandling : public QObject
{
    Q_OBJECT
public:
    // Result codes of the job operations.
    enum EResult { eDONE = 0, eNOTHING_TO_DO = 1, eFAILED = 2, eABORTED = 3 };
    // Progress step ids of a job.
    enum EProgressStep {
        eSTEP_VIDEOCONVERT = 39,
        eSTEP_VIDEOPROCESS = 40,
        eSTEP_VIDEOAUDIO = 41,
        eSTEP_VIDEOCOUNT = 42,
        eSTEP_VIDEOFINALISATION = 43
    };

    struct SSrcDesc
    {
        SSrcDesc() = default;
        void Reset();
        // A non-empty path of an existing file; logs its failure.
        bool IsValid() const;
        // Sources that are converted before processing (".wmv", ".asf").
        bool NeedsConversion() const;
        void Save(QSettings* settings) const;
        void Load(QSettings* settings);

        QString m_strPath;
    };

    struct SDstDesc
    {
        // Signed 32-bit, so that a value read from outside the list is a
        // valid enum value that the users can refuse.
        enum ECodec : int32_t { eCODEC0 = 0, eCODEC1 = 1 };
        enum EQuality : int32_t { eLOWEST = 0, eLOW = 1, eNORMAL = 2, eBETTER = 3, eBEST = 4 };
        enum EArtefact : int32_t { eUNCHANGED = 0, eSLIGHT = 1, eSTRONG = 2, eINTENSIVE = 3, eMAXIMAL = 4 };

        SDstDesc() = default;
        void Reset();
        // Also resets the quality to eNORMAL.
        void SetCodec(ECodec codec);
        void SetQuality(EQuality quality) { m_eQuality = quality; }
        void SetArtefact(EArtefact artefact) { m_eArtefact = artefact; }
        // Stores the path without its extension; the codec adds one later.
        void SetPath(const QString& path);
        QString GetPath() const { return m_strPath; }
        QString GetDir() const;
        // Stores the size normalised to the engine's video modulo.
        void SetResolution(const QSize& size);
        bool IsValid() const;
        // The encoder's quality value: the x264 rate factor for eCODEC0, -2
        // for eCODEC1, -1 outside the table.
        int GetQualityParam() const;

        static QString CodecToText(ECodec codec);
        static QString QualityToText(EQuality quality);
        static QString ArtefactToText(EArtefact artefact);
        static ECodec TextToCodec(const QString& text);
        static EQuality TextToQuality(const QString& text);
        static EArtefact TextToArtefact(const QString& text);

        void Save(QSettings* settings) const;
        void Load(QSettings* settings);

        ECodec m_eCodec = eCODEC0;
        EQuality m_eQuality = eNORMAL;
        EArtefact m_eArtefact = eUNCHANGED;
        bool m_bCopyMetadata = true;
        bool m_bCopyAudio = true;
        bool m_bFlipX = false;
        bool m_bFlipY = false;
        QString m_strPath;
        QSize m_iResolution = QSize(-2, -2);
    };

    struct SJob
    {
        SJob() = default;
        SJob(const QString& srcPath, const SDstDesc& dstDesc);
        bool IsValid(bool checkSrc, bool checkDst) const;

        SSrcDesc m_SrcDesc;
        SDstDesc m_DstDesc;
    };

    explicit CMovieHandling(QObject* parent);
    ~CMovieHandling() override;

    // A process of a runner (or of the audio extraction started ahead) is running.
    bool IsRunning() const;
    static bool HasQuality(const SJob& job);
    // The error box of a failed job run; the code tells where it failed.
    void ShowUnexpectedError(const QString& code);
    void OpenSource(const QString& srcPath);
    void OpenDst(const SJob& job);

    // Codecs and extensions.
    static QString CodecName(const SJob& job);
    static QString CodecExtension(const QString& codecName);
    static QString DstExtension(const SJob& job);
    static QString AppendCodecExtension(const QString& base, const QString& codecName);
    static QString AudioCodecExtension(const QString& audioCodecName);
    static QString AppendAudioExtension(const QString& base, const QString& audioCodecName);

    // Folders: the private temporary folder (without the final "/"; empty
    // when it is refused) for probe caches and extracted frames, the work
    // folder beside the destination for the job's work files.
    QString TempPath() const;
    void SetWorkDir(const SJob& job);
    QString WorkDir() const;

    // The name templates with the program id filled in; a "%2" stays for
    // the stream number.
    QString SrcFormatName() const;
    QString SrcVideoName() const;
    QString SrcVideoExtName() const;
    QString SrcAudioName() const;
    QString TmpMovieImageName() const;
    QString TmpConvertedMovieName() const;
    QString TmpVideoStreamName() const;
    QString TmpAudioStreamName() const;
    QString TmpRawMovieName() const;
    QString TmpFinalMovieName() const;

    // Paths; empty when their folder is not available.
    QString SrcFormatIni() const;
    QString SrcVideoIni(int stream) const;
    QString SrcVideoExtIni(int stream) const;
    QString SrcAudioIni(int stream) const;
    QString ConvertedMoviePath() const;
    bool ConvertedMovieExists() const;
    QString VideoStreamPath(const SJob& job) const;
    QString RawMoviePath(const SJob& job) const;
    // The finished movie before it replaces the destination: the metadata
    // pass writes it, the job renames it over the destination at its end.
    QString FinalMoviePath(const SJob& job) const;
    // The work file of audio stream n; empty without a work folder or a
    // target codec.
    QString AudioStreamPath(const SJob& job, int stream);
    QString SourcePath(const QString& srcPath, bool preferConverted) const;
    QString DstPath(const SJob& job) const;
    bool DstExists(const SJob& job) const;

    // Deletes the probe caches of the temporary folder, the work files of the
    // work folder; never the final output or an extracted frame.
    void RemoveIniFiles();
    void RemoveTmpFiles();

    // Frame pipes. The command line's first item is the program; every item
    // reaches it as one argument.
    // With an error file, the program's standard error goes there.
    FILE* OpenPipe(const QStringList& commandLine, const QString& mode, const QString& errorFile = QString());
    // With an error file, the decoder reports there what it found damaged in
    // the source; without one it runs quiet.
    FILE* OpenReadPipe(const QString& srcPath, const QString& rate, bool useRate,
                       const QString& errorFile = QString());
    FILE* OpenWritePipe(const SJob& job, const QString& rate);
    // Closes a pipe of OpenPipe and waits for its program; its exit code.
    static int ClosePipe(FILE* pipe);
    static size_t WriteFrame(const void* bytes, size_t length, FILE* pipe);
    bool SetWriteParam(QStringList& arguments, const SJob& job);
    void SetConvertParam(QStringList& arguments, const SJob& job);
    // No console windows exist here: returns at once.
    static void HideConsoleWindow() {}
    static QString NumberText(int value);
    static QString SizeText(const QSize& size);

    // The whole job: conversion, frame pass, audio and metadata passes; the
    // destination is replaced only when every pass succeeded. eDONE, eFAILED
    // (after an error box with the failing step's code) or eABORTED.
    int ProcessJob(const SJob& job);
    // The source's duration in seconds, -1 for an invalid source.
    float SrcDuration(const SSrcDesc& source);
    // Converts sources that the frame pass cannot read directly into the
    // converted work movie; eNOTHING_TO_DO for the others. Frames the
    // decoder made from damaged data are told in the progress window.
    int ConvertVideo(const SJob& job);
    // The audio pass: the source's audio streams muxed with the video stream
    // into the raw movie, or the video stream alone as the raw movie.
    int ProcessAudio(const SJob& job);
    bool ExtractAudio(const SJob& job);
    // Starts the extraction's runs while the frame pass runs, when the job
    // run armed it; ExtractAudio then takes their results.
    void StartAudioExtractionAhead(const SJob& job);
    bool CombineVideoAudio(const SJob& job);
    // The metadata pass: the raw movie with the source's metadata as the
    // finished movie, or the raw movie itself when that cannot be done.
    int ProcessMetadata(const SJob& job);

    // The frame pass: decodes the job's source frame by frame, hands every
    // frame to the main window's frame hook and encodes the output frames
    // into the video-stream work file. eDONE when at least half the expected
    // frames (at least one) were written, else eFAILED (also after an abort).
    // A source whose frames cannot all be decoded fails the pass with the
    // frame named in the progress window; frames the decoder still returned
    // from damaged data are told there as a warning.
    int ProcessVideo(const SJob& job);
    // Replaces the main window's frame hook for tests; an empty function
    // gives the hook back.
    using FrameHandler = std::function<void(Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output)>;
    static void SetFrameHandlerForTests(FrameHandler handler);

    // Jobs: caches and work files are removed when a job opens and closes.
    SJob OpenJob(const QString& srcPath, const SDstDesc& dstDesc);
    void CloseJob(const SJob& job);

    // Probes: each report is written once into its cache and read from there
    // until the next clean-up. Result codes eDONE or eFAILED.
    int GetMetric(const QStringList& arguments, const QString& cachePath);
    // The report is in its cache, or written there from a kept output.
    bool MetricAtHand(const QStringList& arguments, const QString& cachePath);
    // Takes the end of a probe run as GetMetric does: the output kept and
    // written to the cache (writeReport; else the run wrote it), the line
    // logged. Whether the report was gained.
    bool KeepMetric(const QStringList& arguments, const QString& cachePath, bool succeeded, const QByteArray& output,
                    bool writeReport);
    // The audio streams' probes of the file whose reports are not at hand.
    std::vector<CAudioExtractionAhead::SProbe> AudioProbesToRun(const QString& file);
    int ProbeFormat(const QString& file);
    int ProbeVideoStream(const QString& file, int stream);
    int ProbeVideoStreamExt(const QString& file, int stream);
    int ProbeAudioStreams(const QString& file);

    // Queries on the caches. Stream index: among all streams; video and
    // audio ordinals: among the streams of that kind. Kinds of CountStreams:
    // 0 video, 1 usable video, 2 audio.
    bool IsVideoStream(const QString& file, int index);
    bool IsMainVideoCandidate(const QString& file, int index);
    int CountStreams(const QString& file, int kind);
    int MainVideoStream(const QString& file);
    float GetDuration(const QString& file);
    static float ParseRate(const QString& text);
    QString GetFrameRate(const QString& file, bool limit);
    QString SrcFrameRate(const QString& srcPath, bool limit);
    int GetNumFrames(const QString& file);
    int CountFramesFFmpeg(const QString& file, int stream);
    int CountFramesFFprobe(const QString& file, int stream);
    QSize GetVideoSize(const QString& file);
    QSize SrcResolution(const QString& srcPath);
    // The output size of a job: its own when positive, else the source's.
    QSize DstResolution(const SJob& job);
    QString GetAudioCodec(const QString& file, int stream);
    QString SrcAudioExtension(const QString& srcPath, int stream);

    // One frame at the position (ms) as an image file in the private
    // temporary folder; retried earlier near the end of the video. Empty
    // when no frame could be extracted.
    QString ExtractFrame(const QString& file, const QString& extension, int position, int maxReduction,
                         bool accurateSeek, const QSize& size);
    // The same on the source of the open job, keeping the system awake.
    QString ExtractSrcFrame(const QString& srcPath, const QString& extension, int position, int maxReduction,
                            bool accurateSeek, const QSize& size);

    bool m_bAbort = false;
    // Probes answer only from their caches and kept outputs: no ffprobe runs.
    bool m_bMetricsAtHandOnly = false;
    // The last frame pass told its failure in the progress window itself, so
    // the job adds no error box for it.
    bool m_bPassFailureTold = false;
    // The source's damaged picture data was told in this job already (by
    // the conversion, which decoded the source), so no later pass repeats it.
    bool m_bDamageTold = false;
    bool m_bJobOpen = false;
    QString m_strWorkDir;
    QString m_strProgrammID;
    CFFprobeBin* m_pFFprobe = nullptr;
    CFFmpegBin* m_pFFmpeg = nullptr;
    CAudioExtractionAhead* m_pAudioAhead = nullptr;
    HDRProgressThread* m_pProgress = nullptr;

private slots:
    void OnAbort();

private:
    QString TempFilePath(const QString& name, int stream, const QString& extension) const;
    // The report of video stream n, counted frames included when asked.
    int ProbeVideoReport(const QString& file, int stream, bool countFrames);
    // ProbeFormat gave its cache.
    bool FormatAvailable(const QString& file);
    // The main video stream's ordinal and its report; false when unknown.
    bool VideoStreamReport(const QString& file, int* stream, SProbeReport* report);
};

Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::ECodec)
Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::EQuality)
Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::EArtefact)
