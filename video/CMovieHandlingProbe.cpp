// Stream probing: every query answers from one cached ffprobe report per
// file and stream, written once into the private temporary folder; frames
// are counted by an ffmpeg stream copy when the report has no frame count.
#include "CMovieHandling.h"

#include "AudioExtractionAhead.h"
#include "CBin.h"
#include "ProbeOutputMemory.h"
#include "SProbeReport.h"
#include "toolkit/Helper_Files.h"
#include "toolkit/Helper_Numbers.h"

#include <QFileInfo>
#include <QThread>

#include <iostream>

namespace {
// The file as ffprobe and ffmpeg receive it: one absolute path, so that a
// name beginning with "-" is never read as an option.
QString probeFileArgument(const QString& file)
{
    // QFileInfo resolves a relative name against the current working directory, so ffprobe and
    // ffmpeg get the same path wherever they are started.
    return QFileInfo(file).absoluteFilePath();
}

bool probeFileExists(const QString& file)
{
    return Helper::FileExists(file);
}

// Builds the ffprobe arguments for one stream selection such as "v:0" or "a:1", with the file
// always last. Example: selection "a:1" without counting gives -v quiet -print_format ini
// -show_entries stream -select_streams a:1 -of default=nokey=0:noprint_wrappers=0 and then the
// absolute path. Counting adds a thread count in front and -count_frames. GetMetric and
// ProbeOutputMemory key on the whole list, so AudioProbesToRun and ProbeAudioStreams build it here
// and their lists match.
QStringList streamProbeArguments(const QString& selection, bool countFrames, const QString& file)
{
    QStringList arguments;
    if (countFrames)
        arguments << "-threads" << CMovieHandling::NumberText(QThread::idealThreadCount());
    arguments << "-v" << "quiet" << "-print_format" << "ini" << "-show_entries" << "stream" << "-select_streams"
              << selection;
    if (countFrames)
        arguments << "-count_frames";
    arguments << "-of" << "default=nokey=0:noprint_wrappers=0" << probeFileArgument(file);
    return arguments;
}

// Reads an integer first and then a real number, truncated toward zero. Anything else gives the
// fallback: "25" gives 25, "12.9" gives 12, "-3.7" gives -3, "N/A" gives fallback.
int probeIntValue(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        return value;
    const double real = text.toDouble(&ok);
    return ok ? static_cast<int>(real) : fallback;
}

// The section under which the format report's stream with this container index is looked up, e.g.
// "streams.stream.2" for index 2.
QString probeStreamSection(int index)
{
    return QString("streams.stream.%1").arg(index);
}
} // namespace

// Empty arguments or an empty cache path fail at once. A report already on disk, or one restored
// from memory, counts as done. With m_bMetricsAtHandOnly set, only such results count and ffprobe
// never runs.
int CMovieHandling::GetMetric(const QStringList& arguments, const QString& cachePath)
{
    if (arguments.isEmpty() || cachePath.isEmpty())
        return eFAILED;
    if (MetricAtHand(arguments, cachePath))
        return eDONE;
    if (m_bMetricsAtHandOnly)
        return eFAILED;
    QByteArray output;
    // RunToFile writes the report into cachePath itself, so KeepMetric is told not to write it
    // again.
    const bool gained = m_pFFprobe->RunToFile(arguments, cachePath, &output);
    return KeepMetric(arguments, cachePath, gained, output, false) ? eDONE : eFAILED;
}

// Never runs ffprobe. It looks first for the report file and then for output that
// ProbeOutputMemory kept under the same ffprobe executable and argument list. That output is
// written back to cachePath, so a removed report file comes back without a run. It returns false
// when neither exists or the write fails.
bool CMovieHandling::MetricAtHand(const QStringList& arguments, const QString& cachePath)
{
    if (Helper::FileExists(cachePath))
        return true;
    const std::optional<QByteArray> kept = ProbeOutputMemory::Find(m_pFFprobe->GetExePath(), arguments);
    if (!kept || !CBin::WriteReport(*kept, cachePath))
        return false;
    std::cout << "CMovieHandling::GetMetric() -> " << cachePath.toStdString() << " successfully gained." << std::endl;
    return true;
}

// With writeReport set, the caller ran ffprobe itself, and the output must be non-empty and
// written out. Only a gained result is stored in memory, so a failed run is never remembered and
// is retried next time.
bool CMovieHandling::KeepMetric(const QStringList& arguments, const QString& cachePath, bool succeeded,
                                const QByteArray& output, bool writeReport)
{
    // A run counts as RunToFile counts it: a successful end with output, the
    // report written whole.
    const bool gained = succeeded && (!writeReport || (!output.isEmpty() && CBin::WriteReport(output, cachePath)));
    if (!gained) {
        std::cout << "CMovieHandling::GetMetric() -> Unable to gain " << cachePath.toStdString() << std::endl;
        return false;
    }
    ProbeOutputMemory::Store(m_pFFprobe->GetExePath(), arguments, output);
    std::cout << "CMovieHandling::GetMetric() -> " << cachePath.toStdString() << " successfully gained." << std::endl;
    return true;
}

// Lists the audio-stream probes whose report is neither on disk nor in memory, each as arguments
// and cache path. MetricAtHand writes any remembered output to its file on the way. The arguments
// are those ProbeAudioStreams passes, so a result stored under them is found there later. The list
// is empty for a missing file, and streams without a cache path are skipped.
std::vector<CAudioExtractionAhead::SProbe> CMovieHandling::AudioProbesToRun(const QString& file)
{
    std::vector<CAudioExtractionAhead::SProbe> probes;
    if (file.isEmpty() || !probeFileExists(file))
        return probes;
    for (int n = 0; n < CountStreams(file, 2); ++n) {
        const QString cache = SrcAudioIni(n);
        const QStringList arguments = streamProbeArguments(QString("a:%1").arg(n), false, file);
        if (!cache.isEmpty() && !MetricAtHand(arguments, cache))
            probes.push_back({arguments, cache});
    }
    return probes;
}

// One report holding both format and streams. Every stream count and stream type query reads it
// back from SrcFormatIni().
int CMovieHandling::ProbeFormat(const QString& file)
{
    if (file.isEmpty() || !probeFileExists(file))
        return eFAILED;
    return GetMetric({"-v", "quiet", "-print_format", "ini", "-show_format", "-show_streams", probeFileArgument(file)},
                     SrcFormatIni());
}

int CMovieHandling::ProbeVideoStream(const QString& file, int stream)
{
    return ProbeVideoReport(file, stream, false);
}

int CMovieHandling::ProbeVideoStreamExt(const QString& file, int stream)
{
    return ProbeVideoReport(file, stream, true);
}

// The stream is the ordinal among video streams, which matches ffprobe's "v:N", and is checked
// against the video-stream count. Counted and uncounted reports use different cache files and
// different arguments, so neither is taken for the other.
int CMovieHandling::ProbeVideoReport(const QString& file, int stream, bool countFrames)
{
    if (file.isEmpty() || !probeFileExists(file) || !Helper::IsValidIndex(stream, CountStreams(file, 0)))
        return eFAILED;
    const QString cache = countFrames ? SrcVideoExtIni(stream) : SrcVideoIni(stream);
    if (cache.isEmpty())
        return eFAILED;
    return GetMetric(streamProbeArguments(QString("v:%1").arg(stream), countFrames, file), cache);
}

// Done when at least one audio stream's report was gained; a file without audio streams fails.
int CMovieHandling::ProbeAudioStreams(const QString& file)
{
    if (file.isEmpty() || !probeFileExists(file))
        return eFAILED;
    bool gained = false;
    for (int n = 0; n < CountStreams(file, 2); ++n) {
        const QString cache = SrcAudioIni(n);
        if (!cache.isEmpty() && GetMetric(streamProbeArguments(QString("a:%1").arg(n), false, file), cache) == eDONE)
            gained = true;
    }
    return gained ? eDONE : eFAILED;
}

bool CMovieHandling::FormatAvailable(const QString& file)
{
    const int result = ProbeFormat(file);
    return result == eDONE || result == eNOTHING_TO_DO;
}

// Here the index is the stream's position in the container, not among video streams. It is checked
// against nb_streams, so with "3" streams index 3 is false.
bool CMovieHandling::IsVideoStream(const QString& file, int index)
{
    if (file.isEmpty() || !FormatAvailable(file))
        return false;
    const SProbeReport report = SProbeReport::Read(SrcFormatIni());
    const QString count = report.Value("format", "nb_streams");
    if (count.isEmpty() || !Helper::IsValidIndex(index, probeIntValue(count, 0)))
        return false;
    return report.Value(probeStreamSection(index), "codec_type") == QLatin1String("video");
}

// The only video stream always qualifies. Among several, a cover picture is told apart by its
// rate, and a present time base decides alone even when an average rate exists.
bool CMovieHandling::IsMainVideoCandidate(const QString& file, int index)
{
    if (!IsVideoStream(file, index))
        return false;
    if (CountStreams(file, 0) == 1)
        return true;
    const SProbeReport report = SProbeReport::Read(SrcFormatIni());
    // A time base of 1/x and an average rate of x frames per second say the
    // same; ffprobe writes the time base no more, the rate always. Either
    // must allow at least one frame per second (a cover picture has 0/0).
    const QString timeBase = report.Value(probeStreamSection(index), "codec_time_base");
    if (!timeBase.isEmpty()) {
        const float x = ParseRate(timeBase);
        // Example: time base "1/25" parses as 0.04, inverted to 25, so the stream qualifies. "0/0"
        // parses as -1, which fails.
        return (x > 0.0f ? 1.0f / x : -1.0f) >= 1.0f;
    }
    const QString averageRate = report.Value(probeStreamSection(index), "avg_frame_rate");
    return !averageRate.isEmpty() && ParseRate(averageRate) >= 1.0f;
}

// Kind 0 counts video streams, 1 main-video candidates and 2 audio streams; any other kind counts
// nothing. Stream sections without a codec_type are skipped, and the count is 0 when no format
// report can be had.
int CMovieHandling::CountStreams(const QString& file, int kind)
{
    if (file.isEmpty() || !FormatAvailable(file))
        return 0;
    const SProbeReport report = SProbeReport::Read(SrcFormatIni());
    const QString countText = report.Value("format", "nb_streams");
    if (countText.isEmpty())
        return 0;
    const int count = probeIntValue(countText, 0);
    int found = 0;
    for (int i = 0; i < count; ++i) {
        const QString type = report.Value(probeStreamSection(i), "codec_type");
        if (type.isEmpty())
            continue;
        if ((kind == 0 && IsVideoStream(file, i)) || (kind == 1 && IsMainVideoCandidate(file, i))
            || (kind == 2 && type == QLatin1String("audio")))
            ++found;
    }
    return found;
}

// Returns the ordinal among video streams, for use as "v:N", not the container index. Example:
// audio at 0, a cover picture at 1 and a 25/1 video at 2 give 1. It returns -1 when there is no
// video or no stream qualifies.
int CMovieHandling::MainVideoStream(const QString& file)
{
    if (file.isEmpty())
        return -1;
    int result = -1;
    const int videoStreams = CountStreams(file, 0);
    if (videoStreams == 1) {
        std::cout << "CMovieHandling::MainVideoStream() -> Video contains only 1 video-stream -> Just taking "
                     "video-stream 0."
                  << std::endl;
        result = 0;
    } else if (videoStreams < 1) {
        std::cout << "CMovieHandling::MainVideoStream() -> Video doesn't contain any video streams." << std::endl;
    } else {
        std::cout << "CMovieHandling::MainVideoStream() -> Video contais " << videoStreams
                  << " video-streams -> Trying to determine the main video-stream." << std::endl;
        const SProbeReport report = SProbeReport::Read(SrcFormatIni());
        const int count = probeIntValue(report.Value("format", "nb_streams"), 0);
        int ordinal = 0;
        // The ordinal counts every video stream passed, also those that do not qualify, and the
        // loop stops at the first candidate.
        for (int i = 0; i < count && result < 0; ++i) {
            if (!IsVideoStream(file, i))
                continue;
            if (IsMainVideoCandidate(file, i))
                result = ordinal;
            ++ordinal;
        }
    }
    std::cout << "CMovieHandling::MainVideoStream(): " << result << std::endl;
    return result;
}

// ffprobe's duration in seconds. It is -1 when the report or the value is missing, and a text that
// is no number reads as 0.
float CMovieHandling::GetDuration(const QString& file)
{
    if (file.isEmpty() || !FormatAvailable(file) || !Helper::FileExists(SrcFormatIni()))
        return -1.0f;
    const QString duration = SProbeReport::Read(SrcFormatIni()).Value("FORMAT", "duration");
    return duration.isEmpty() ? -1.0f : duration.toFloat();
}

// Example: "30000/1001" gives 29.97. "25" has one part and gives -1. "0/0" gives -1, a negative
// numerator gives -1, and "a/25" gives 0.
float CMovieHandling::ParseRate(const QString& text)
{
    if (text.isEmpty())
        return -1.0f;
    const QStringList parts = text.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    // An empty side ("/25") is no rate; a side that is no number reads as 0.
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty())
        return -1.0f;
    const float numerator = parts[0].toFloat();
    const float denominator = parts[1].toFloat();
    if (numerator >= 0.0f && denominator > 0.0f)
        return numerator / denominator;
    return -1.0f;
}

// Fills both outputs only on success: the main video stream's ordinal and its uncounted report.
bool CMovieHandling::VideoStreamReport(const QString& file, int* stream, SProbeReport* report)
{
    const int n = MainVideoStream(file);
    if (!Helper::IsValidIndex(n, CountStreams(file, 0)) || ProbeVideoStream(file, n) != eDONE
        || !Helper::FileExists(SrcVideoIni(n)))
        return false;
    *stream = n;
    *report = SProbeReport::Read(SrcVideoIni(n));
    return true;
}

// Unlimited, the r_frame_rate text comes back as it is. Limited, it is rounded: above 480 it
// becomes "30/1" and above 120 it becomes "120/1". So "240/1" becomes "120/1", "1000/1" becomes
// "30/1", and "30000/1001" rounds to 30 and stays. An unreadable rate parses as -1 and is returned
// unchanged.
QString CMovieHandling::GetFrameRate(const QString& file, bool limit)
{
    int stream = -1;
    SProbeReport report;
    if (file.isEmpty() || !VideoStreamReport(file, &stream, &report))
        return QString();
    const QString rate = report.Value("STREAM", "r_frame_rate");
    if (rate.isEmpty() || !limit)
        return rate;
    const int rounded = Helper::Round(ParseRate(rate));
    if (rounded > 480) {
        std::cout << "CMovieHandling::GetFrameRate() -> " << rate.toStdString()
                  << " -> Rate completely out of range -> Set to default." << std::endl;
        return QString("%1/1").arg(30);
    }
    if (rounded > 120) {
        std::cout << "CMovieHandling::GetFrameRate() -> " << rate.toStdString() << " -> Rate too high -> Set to maximum."
                  << std::endl;
        return QString("%1/1").arg(120);
    }
    return rate;
}

QString CMovieHandling::SrcFrameRate(const QString& srcPath, bool limit)
{
    SSrcDesc source;
    source.m_strPath = srcPath;
    if (!source.IsValid())
        return QString();
    const QString rate = GetFrameRate(SourcePath(srcPath, false), limit);
    std::cout << "CMovieHandling::SrcFrameRate() -> Frame-Rate: " << rate.toStdString() << "  = " << ParseRate(rate)
              << " FPS" << std::endl;
    return rate;
}

// A stored nb_frames is used as it is, and one that is no number gives -1. Without one, the frames
// are counted: first by an ffmpeg stream copy, then by a decoding ffprobe count. A count of 0 or
// less from both gives -1.
int CMovieHandling::GetNumFrames(const QString& file)
{
    int stream = -1;
    SProbeReport report;
    if (file.isEmpty() || !VideoStreamReport(file, &stream, &report))
        return -1;
    int frames = -1;
    const QString counted = report.Value("STREAM", "nb_frames");
    if (!counted.isEmpty()) {
        frames = probeIntValue(counted, -1);
    } else {
        std::cout << "CMovieHandling::GetNumFrames() -> Count frames. This may take a while..." << std::endl;
        frames = CountFramesFFmpeg(file, stream);
        if (frames <= 0)
            frames = CountFramesFFprobe(file, stream);
        if (frames <= 0)
            frames = -1;
    }
    std::cout << "CMovieHandling::GetNumFrames() -> Movie contains " << frames << " Frames." << std::endl;
    return frames;
}

// The stream is copied to the null muxer without decoding, so the frame number ffmpeg reports
// after the run is the count. A negative number becomes 0, which sends GetNumFrames on to the
// ffprobe count.
int CMovieHandling::CountFramesFFmpeg(const QString& file, int stream)
{
    std::cout << "CMovieHandling::CountFramesFFmpeg() -> Video stream: " << stream << std::endl;
    if (file.isEmpty() || !Helper::IsValidIndex(stream, CountStreams(file, 0)))
        return -1;
    const QStringList arguments = {"-threads", NumberText(QThread::idealThreadCount()), "-i", probeFileArgument(file),
                                   "-map", QString("0:v:%1").arg(stream), "-c", "copy", "-f", "null", "-"};
    if (!m_pFFmpeg->Run(arguments, true, true))
        return -1;
    return m_pFFmpeg->m_iFrame < 0 ? 0 : m_pFFmpeg->m_iFrame;
}

// Decodes the stream to count it. The counted report has its own cache file, so a later uncounted
// probe is not slowed down.
int CMovieHandling::CountFramesFFprobe(const QString& file, int stream)
{
    std::cout << "CMovieHandling::CountFramesFFprobe() -> Video stream: " << stream << std::endl;
    if (file.isEmpty() || ProbeVideoStreamExt(file, stream) != eDONE || !Helper::FileExists(SrcVideoExtIni(stream)))
        return -1;
    return probeIntValue(SProbeReport::Read(SrcVideoExtIni(stream)).Value("STREAM", "nb_read_frames"), -1);
}

// Width and height are taken as absolute values. A rotation of exactly 90 or -90 degrees swaps
// them, so the size is as displayed: 1920x1080 with rotation -90 gives 1080x1920, while 180 leaves
// it unchanged.
QSize CMovieHandling::GetVideoSize(const QString& file)
{
    int stream = -1;
    SProbeReport report;
    if (file.isEmpty() || !VideoStreamReport(file, &stream, &report))
        return QSize(-1, -1);
    const QString width = report.Value("STREAM", "width");
    const QString height = report.Value("STREAM", "height");
    if (width.isEmpty() || height.isEmpty())
        return QSize(-1, -1);
    QSize size(std::abs(probeIntValue(width, -1)), std::abs(probeIntValue(height, -1)));
    const QString rotation = report.Value("SIDE_DATA", "rotation");
    if (!rotation.isEmpty()) {
        const int degrees = probeIntValue(rotation, 0);
        if (degrees == 90 || degrees == -90)
            size.transpose();
    }
    return size;
}

// An invalid source gives 0x0, a failed probe -1x-1. Reports on disk are removed first, so none of
// them is reused; output kept in ProbeOutputMemory under the same arguments can still restore one.
QSize CMovieHandling::SrcResolution(const QString& srcPath)
{
    SSrcDesc source;
    source.m_strPath = srcPath;
    if (!source.IsValid())
        return QSize(0, 0);
    RemoveIniFiles();
    RemoveTmpFiles();
    return GetVideoSize(SourcePath(srcPath, false));
}

// The stream is the ordinal among audio streams. All audio streams are probed first, then that
// stream's codec_name is read, empty when it has no report.
QString CMovieHandling::GetAudioCodec(const QString& file, int stream)
{
    if (file.isEmpty() || ProbeAudioStreams(file) != eDONE)
        return QString();
    const QString cache = SrcAudioIni(stream);
    if (!Helper::FileExists(cache))
        return QString();
    return SProbeReport::Read(cache).Value("STREAM", "codec_name");
}

// A codec that AudioCodecExtension does not know falls back to "aac"; no codec gives an empty
// text.
QString CMovieHandling::SrcAudioExtension(const QString& srcPath, int stream)
{
    const QString codec = GetAudioCodec(SourcePath(srcPath, true), stream);
    if (codec.isEmpty())
        return QString();
    const QString known = AudioCodecExtension(codec);
    return known.isEmpty() ? QStringLiteral("aac") : known;
}
