// The frame pipes: ffmpeg decoding the source into raw rgb24 frames on one
// pipe and encoding processed frames from another, each started with an
// argument list (no shell), plus the encoder and conversion arguments.
#include "CMovieHandling.h"

#include "CBin.h"
#include "platform/PlatformProcessPipe.h"
#include "toolkit/Helper_Text.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <iostream>

namespace {
// Paths are made absolute, so that a name beginning with "-" is never read
// as an option.
QString absolutePath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// The line as it is logged: the program and every path in double quotes.
QString displayLine(const QStringList& commandLine)
{
    // The first item is quoted, as is every item beginning with "/".
    QStringList shown;
    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        const QString& item = commandLine[i];
        shown << (i == 0 || item.startsWith(QLatin1Char('/')) ? Helper::Quoted(item) : item);
    }
    return shown.join(QLatin1Char(' '));
}

// The handle's address as a number, only for the log.
QString pipeHandleText(const FILE* pipe)
{
    return QString::number(reinterpret_cast<quintptr>(pipe));
}
} // namespace

// Returns null for an empty line. The first item is the program and the rest are its arguments,
// each in file-name encoding. A mode beginning with 'w' opens a write pipe, any other a read pipe.
// An empty errorFile passes an empty name.
FILE* CMovieHandling::OpenPipe(const QStringList& commandLine, const QString& mode, const QString& errorFile)
{
    std::cout << "CMovieHandling::OpenPipe() -> " << Helper::Quoted(displayLine(commandLine)).toStdString()
              << std::endl;
    if (commandLine.isEmpty())
        return nullptr;
    QList<QByteArray> arguments;
    for (qsizetype i = 1; i < commandLine.size(); ++i)
        arguments << QFile::encodeName(commandLine[i]);
    const Platform::EPipeMode pipeMode = mode.startsWith(QLatin1Char('w')) ? Platform::EPipeMode::Write
                                                                            : Platform::EPipeMode::Read;
    FILE* pipe = Platform::OpenProcessPipe(QFile::encodeName(commandLine.first()), arguments, pipeMode,
                                           errorFile.isEmpty() ? QByteArray() : QFile::encodeName(errorFile));
    // Runs after every start, also when the pipe could not be opened.
    HideConsoleWindow();
    if (pipe) {
        std::cout << "CMovieHandling::OpenPipe() -> File position: " << static_cast<long long>(std::ftell(pipe))
                  << std::endl;
    }
    return pipe;
}

// Reads the converted movie when one exists. Errors are logged at "error" level only when
// errorFile is given, otherwise "quiet". Each rgb24 frame on stdout is width×height×3 bytes, so
// 1920x1080 gives 6220800 bytes.
FILE* CMovieHandling::OpenReadPipe(const QString& srcPath, const QString& rate, bool useRate, const QString& errorFile)
{
    if (rate.isEmpty() || !m_pFFmpeg->Exists())
        return nullptr;
    const QString source = SourcePath(srcPath, true);
    if (source.isEmpty())
        return nullptr;
    QStringList commandLine = {m_pFFmpeg->GetExePath(), "-threads", NumberText(QThread::idealThreadCount()),
                               "-v", errorFile.isEmpty() ? "quiet" : "error", "-i", absolutePath(source),
                               "-f", "image2pipe"};
    if (useRate)
        commandLine << "-r" << rate;
    commandLine << "-vcodec" << "rawvideo" << "-pix_fmt" << "rgb24" << "-";
    FILE* pipe = OpenPipe(commandLine, "rb", errorFile);
    std::cout << "CMovieHandling::OpenReadPipe(): " << pipeHandleText(pipe).toStdString() << std::endl;
    return pipe;
}

// Raw frames carry no header, so size, pixel format and rate are given before "-i -". Written
// frames must be exactly width×height×3 bytes. "-an" keeps audio out of the stream file.
FILE* CMovieHandling::OpenWritePipe(const SJob& job, const QString& rate)
{
    const QSize size = DstResolution(job);
    if (rate.isEmpty() || !m_pFFmpeg->Exists() || size.width() < 1 || size.height() < 1)
        return nullptr;
    const QString streamPath = VideoStreamPath(job);
    if (streamPath.isEmpty())
        return nullptr;
    QStringList commandLine = {m_pFFmpeg->GetExePath(), "-threads", NumberText(QThread::idealThreadCount()),
                               "-v", "quiet", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", SizeText(size),
                               "-r", rate, "-i", "-"};
    // A codec or quality that SetWriteParam rejects starts no process.
    if (!SetWriteParam(commandLine, job))
        return nullptr;
    commandLine << "-an" << "-y" << absolutePath(streamPath);
    FILE* pipe = OpenPipe(commandLine, "wb");
    std::cout << "CMovieHandling::OpenWritePipe(): " << pipeHandleText(pipe).toStdString() << std::endl;
    return pipe;
}

int CMovieHandling::ClosePipe(FILE* pipe)
{
    return Platform::CloseProcessPipe(pipe);
}

// The pipe is flushed before writing. A null argument or failed flush returns 0; otherwise the
// count fwrite wrote is returned, which callers can compare with length.
size_t CMovieHandling::WriteFrame(const void* bytes, size_t length, FILE* pipe)
{
    if (!bytes || !pipe || std::fflush(pipe) != 0)
        return 0;
    return std::fwrite(bytes, 1, length, pipe);
}

// eCODEC0 needs a quality of at least 0, used as the "-crf" value. eCODEC1 writes raw rgba. Any
// other codec returns false.
bool CMovieHandling::SetWriteParam(QStringList& arguments, const SJob& job)
{
    const SDstDesc::ECodec codec = job.m_DstDesc.m_eCodec;
    const int quality = job.m_DstDesc.GetQualityParam();
    std::cout << "CMovieHandling::SetWriteParam() -> Codec: " << static_cast<int>(codec)
              << "   Quality parameter: " << quality << std::endl;
    switch (codec) {
    case SDstDesc::eCODEC0:
        if (quality < 0)
            return false;
        arguments << "-c:v" << "libx264" << "-pix_fmt" << "yuv420p" << "-crf" << NumberText(quality);
        return true;
    case SDstDesc::eCODEC1:
        arguments << "-c:v" << "rawvideo" << "-pix_fmt" << "rgba";
        return true;
    }
    return false;
}

// Quality 2 picks medium/main with 128k audio. A quality outside 0 through 4 adds no encoder
// arguments.
void CMovieHandling::SetConvertParam(QStringList& arguments, const SJob& job)
{
    struct SPreset
    {
        const char* preset;
        const char* profile;
        const char* audioBitRate;
        const char* logLine;
    };
    static const SPreset fast = {"fast", "baseline", "96k", "Preset fast / Profile baseline."};
    static const SPreset medium = {"medium", "main", "128k", "Preset medium / Profile main."};
    static const SPreset slow = {"slow", "high", "192k", "Preset slow / Profile high."};
    // By quality, from eLOWEST to eBEST.
    static const SPreset* const byQuality[] = {&fast, &medium, &medium, &slow, &slow};
    const int quality = job.m_DstDesc.m_eQuality;
    if (quality < 0 || quality > 4)
        return;
    const SPreset& chosen = *byQuality[quality];
    std::cout << "CMovieHandling::ConvertVideo() -> " << chosen.logLine << std::endl;
    arguments << "-vcodec" << "libx264" << "-preset" << chosen.preset << "-profile:v" << chosen.profile << "-acodec"
              << "aac" << "-b:a" << chosen.audioBitRate;
}

QString CMovieHandling::NumberText(int value)
{
    return QString::number(value);
}

// A 1920 by 1080 size gives "1920x1080".
QString CMovieHandling::SizeText(const QSize& size)
{
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

// A chosen resolution is used when both sides are at least 1; otherwise the video size of the
// converted or source movie is used. An invalid job gives -1 by -1, which OpenWritePipe rejects.
QSize CMovieHandling::DstResolution(const SJob& job)
{
    if (!job.m_SrcDesc.IsValid())
        return QSize(-1, -1);
    if (!job.m_DstDesc.IsValid())
        return QSize(-1, -1);
    if (job.m_DstDesc.m_iResolution.width() >= 1 && job.m_DstDesc.m_iResolution.height() >= 1)
        return job.m_DstDesc.m_iResolution;
    return GetVideoSize(SourcePath(job.m_SrcDesc.m_strPath, true));
}
