// Names, folders and clean-up of the video job's temporary files: probe
// caches and extracted frames in the private temporary folder, work files
// beside the destination.
#include "CMovieHandling.h"

#include "platform/PlatformPrivateTemp.h"
#include "toolkit/Helper_FileNames.h"
#include "toolkit/Helper_Files.h"
#include "toolkit/Helper_Text.h"

#include <QDir>
#include <QFileInfo>

#include <iostream>

namespace {
// The template with the id filled in and a "%2" left for the stream number.
QString templateName(const char* pattern, const QString& id)
{
    // Every "%1" becomes the id: id "X" turns "%1_SrcVideo%2" into "X_SrcVideo%2".
    return QString::fromLatin1(pattern).replace(QLatin1String("%1"), id);
}

// A %2 of a name template becomes "?", one character for the stream number.
QString streamWildcard(const QString& name)
{
    // "X_SrcVideo%2" becomes "X_SrcVideo?". The single "?" matches one-digit stream numbers only.
    return QString(name).replace(QLatin1String("%2"), QLatin1String("?"));
}
} // namespace

// An unknown codec gives an empty name, and CodecExtension then gives an empty extension.
QString CMovieHandling::CodecName(const SJob& job)
{
    switch (job.m_DstDesc.m_eCodec) {
    case SDstDesc::eCODEC0:
        return QStringLiteral("mpeg4");
    case SDstDesc::eCODEC1:
        return QStringLiteral("uncompressed");
    }
    return QString();
}

QString CMovieHandling::CodecExtension(const QString& codecName)
{
    if (codecName == QLatin1String("mpeg4"))
        return QStringLiteral("mp4");
    if (codecName == QLatin1String("uncompressed"))
        return QStringLiteral("avi");
    return QString();
}

QString CMovieHandling::DstExtension(const SJob& job)
{
    return CodecExtension(CodecName(job));
}

QString CMovieHandling::AppendCodecExtension(const QString& base, const QString& codecName)
{
    return Helper::JoinWithDot(base, CodecExtension(codecName));
}

// Only these four names pass through as an extension; any other name gives an empty string.
QString CMovieHandling::AudioCodecExtension(const QString& audioCodecName)
{
    static const QStringList known = {"aac", "mp3", "ac3", "dts"};
    return known.contains(audioCodecName) ? audioCodecName : QString();
}

QString CMovieHandling::AppendAudioExtension(const QString& base, const QString& audioCodecName)
{
    return Helper::JoinWithDot(base, AudioCodecExtension(audioCodecName));
}

// The trailing slash is dropped so callers can join with "/" without doubling it.
QString CMovieHandling::TempPath() const
{
    QString folder = Helper::PrivateTempFolder();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

// The work folder is the destination's folder; an invalid destination leaves no work folder.
void CMovieHandling::SetWorkDir(const SJob& job)
{
    if (!job.m_DstDesc.IsValid()) {
        m_strWorkDir.clear();
        return;
    }
    m_strWorkDir = job.m_DstDesc.GetDir();
}

// Empty when unset or when the folder does not exist. Callers treat empty as having no work files.
QString CMovieHandling::WorkDir() const
{
    if (m_strWorkDir.isEmpty() || !QFileInfo(m_strWorkDir).isDir())
        return QString();
    return m_strWorkDir;
}

QString CMovieHandling::SrcFormatName() const { return templateName("%1_SrcFormat", m_strProgrammID); }
QString CMovieHandling::SrcVideoName() const { return templateName("%1_SrcVideo%2", m_strProgrammID); }
QString CMovieHandling::SrcVideoExtName() const { return templateName("%1_SrcVideoExt%2", m_strProgrammID); }
QString CMovieHandling::SrcAudioName() const { return templateName("%1_SrcAudio%2", m_strProgrammID); }
QString CMovieHandling::TmpMovieImageName() const { return templateName("%1_Tmp_MovieImage", m_strProgrammID); }
QString CMovieHandling::TmpConvertedMovieName() const
{
    return templateName("%1_Tmp_ConvertedMovie", m_strProgrammID);
}
QString CMovieHandling::TmpVideoStreamName() const { return templateName("%1_Tmp_VideoStream", m_strProgrammID); }
QString CMovieHandling::TmpAudioStreamName() const
{
    return templateName("%1_Tmp_AudioStream%2", m_strProgrammID);
}
QString CMovieHandling::TmpRawMovieName() const { return templateName("%1_Tmp_RawMovie", m_strProgrammID); }
QString CMovieHandling::TmpFinalMovieName() const { return templateName("%1_Tmp_FinalMovie", m_strProgrammID); }

// A negative stream keeps the name as it is, for names without "%2". SrcVideoIni(1) with id "X"
// gives "<temp>/X_SrcVideo1.ini".
QString CMovieHandling::TempFilePath(const QString& name, int stream, const QString& extension) const
{
    const QString folder = TempPath();
    if (folder.isEmpty())
        return QString();
    QString fileName = name;
    if (stream >= 0)
        fileName.replace(QLatin1String("%2"), QString::number(stream));
    return folder + "/" + fileName + "." + extension;
}

QString CMovieHandling::SrcFormatIni() const { return TempFilePath(SrcFormatName(), -1, "ini"); }
QString CMovieHandling::SrcVideoIni(int stream) const { return TempFilePath(SrcVideoName(), stream, "ini"); }
QString CMovieHandling::SrcVideoExtIni(int stream) const { return TempFilePath(SrcVideoExtName(), stream, "ini"); }
QString CMovieHandling::SrcAudioIni(int stream) const { return TempFilePath(SrcAudioName(), stream, "ini"); }

// The converted movie is always ".mp4", whatever the destination codec.
QString CMovieHandling::ConvertedMoviePath() const
{
    const QString folder = WorkDir();
    return folder.isEmpty() ? QString() : folder + "/" + TmpConvertedMovieName() + ".mp4";
}

bool CMovieHandling::ConvertedMovieExists() const
{
    return Helper::FileExists(ConvertedMoviePath());
}

QString CMovieHandling::VideoStreamPath(const SJob& job) const
{
    const QString folder = WorkDir();
    return folder.isEmpty() ? QString() : folder + "/" + TmpVideoStreamName() + "." + DstExtension(job);
}

QString CMovieHandling::RawMoviePath(const SJob& job) const
{
    const QString folder = WorkDir();
    return folder.isEmpty() ? QString() : folder + "/" + TmpRawMovieName() + "." + DstExtension(job);
}

QString CMovieHandling::FinalMoviePath(const SJob& job) const
{
    const QString folder = WorkDir();
    return folder.isEmpty() ? QString() : folder + "/" + TmpFinalMovieName() + "." + DstExtension(job);
}

// The extension comes from the source's audio codec for this stream; an empty one gives no path.
QString CMovieHandling::AudioStreamPath(const SJob& job, int stream)
{
    const QString folder = WorkDir();
    const QString codec = SrcAudioExtension(job.m_SrcDesc.m_strPath, stream);
    if (folder.isEmpty() || codec.isEmpty())
        return QString();
    return folder + "/" + QString(TmpAudioStreamName()).replace(QLatin1String("%2"), QString::number(stream)) + "."
         + codec;
}

// With preferConverted, an existing converted movie wins. Otherwise the source path is returned if
// valid, else empty.
QString CMovieHandling::SourcePath(const QString& srcPath, bool preferConverted) const
{
    if (preferConverted && ConvertedMovieExists())
        return ConvertedMoviePath();
    SSrcDesc source;
    source.m_strPath = srcPath;
    return source.IsValid() ? srcPath : QString();
}

// The destination path with the codec's extension joined on.
QString CMovieHandling::DstPath(const SJob& job) const
{
    if (!job.m_DstDesc.IsValid())
        return QString();
    return AppendCodecExtension(job.m_DstDesc.GetPath(), CodecName(job));
}

bool CMovieHandling::DstExists(const SJob& job) const
{
    return Helper::FileExists(DstPath(job));
}

// The filters match every cache of this id, for example "X_SrcFormat*.ini" and "X_SrcVideo?*.ini".
void CMovieHandling::RemoveIniFiles()
{
    std::cout << "CMovieHandling::RemoveIniFiles()" << std::endl;
    const QString folder = TempPath();
    if (folder.isEmpty())
        return;
    const QStringList filters = {SrcFormatName() + "*.ini", streamWildcard(SrcVideoName()) + "*.ini",
                                 streamWildcard(SrcVideoExtName()) + "*.ini", streamWildcard(SrcAudioName()) + "*.ini"};
    Helper::RemoveMatchingFiles(QDir(folder), filters);
}

void CMovieHandling::RemoveTmpFiles()
{
    std::cout << "CMovieHandling::RemoveTmpFiles()" << std::endl;
    // Without a work folder nothing is searched: the current folder is not ours.
    const QString folder = WorkDir();
    if (folder.isEmpty())
        return;
    // ".*" matches any extension, so work files of every destination codec are removed.
    const QStringList filters = {TmpConvertedMovieName() + ".*", TmpVideoStreamName() + ".*",
                                 streamWildcard(TmpAudioStreamName()) + ".*", TmpRawMovieName() + ".*",
                                 TmpFinalMovieName() + ".*"};
    Helper::RemoveMatchingFiles(QDir(folder), filters);
}
