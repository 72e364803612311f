/*
 * Checks the job model of CMovieHandling without running a conversion. This covers destination and
 * source descriptions, enum and text conversions, quality parameters and settings storage. It also
 * covers the names of cache and work files and their clean-up, the private temporary folder and
 * the opening of results. The last tests cover abort handling and the translated error box. Each
 * test gets its own HOME and TMPDIR from VideoEnvironment and a started engine from EngineScreen.
 * Diagnostic lines written to standard output are captured with CoutCapture and checked as part of
 * the behaviour.
 */
#include "video/CMovieHandling.h"
#include "tests/video/VideoFixtures.h"

#include "mainwindow/HDRMainWindow.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRProgressThread.h"
#include "toolkit/HDRProgressWindow.h"
#include "platform/PlatformPrivateTemp.h"
#include "toolkit/Helper_FileNames.h"
#include "video/CBin.h"

#include "tests/common/CoutCapture.h"
#include "toolkit/GUI_DialogSeam.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/FakeToolkitOptions.h"
#include "tests/common/UrlRecorder.h"
#include "tests/common/BuildPaths.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace video_job_model_test {

using namespace VideoFixtures;
using SDstDesc = CMovieHandling::SDstDesc;

namespace {
// Members are built in declaration order, so HOME, TMPDIR and the Qt application exist before the
// engine screen is made.
class VideoJobModel : public ::testing::Test
{
protected:
    VideoEnvironment m_env;
    EngineScreen m_screen;
};

// A failed ASSERT here returns only from Touch; the calling test goes on. The file gets one byte,
// so it exists and is not empty.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}
} // namespace

TEST_F(VideoJobModel, DestinationPathsKeepInnerDotsAndTakeTheCodecsExtension)
{
    // path goes into SetPath, stored is what GetPath then returns, dir is GetDir, and dst is
    // DstPath with the codec's extension appended.
    struct SCase
    {
        QString path;
        QString stored;
        SDstDesc::ECodec codec;
        QString dst;
        QString dir;
    };
    // Only the last extension of the file name is stripped: "/v/clip.final.mp4" keeps
    // "/v/clip.final" and becomes ".avi" under eCODEC1. A name that starts with a dot keeps that
    // dot.
    const SCase cases[] = {
        {"/v/clip.final.mp4", "/v/clip.final", SDstDesc::eCODEC0, "/v/clip.final.mp4", "/v"},
        {"/v/clip.final.mp4", "/v/clip.final", SDstDesc::eCODEC1, "/v/clip.final.avi", "/v"},
        {".hidden", ".hidden", SDstDesc::eCODEC0, ".hidden.mp4", ""},
        {"/v/w/noext", "/v/w/noext", SDstDesc::eCODEC1, "/v/w/noext.avi", "/v/w"},
        // A dot in a folder's name is no extension.
        {"/v/w.d/noext", "/v/w.d/noext", SDstDesc::eCODEC0, "/v/w.d/noext.mp4", "/v/w.d"},
        {"/v/.hidden", "/v/.hidden", SDstDesc::eCODEC0, "/v/.hidden.mp4", "/v"},
    };
    CMovieHandling movie(nullptr);
    for (const SCase& c : cases) {
        SDstDesc dst;
        dst.SetCodec(c.codec);
        dst.SetPath(c.path);
        EXPECT_EQ(dst.GetPath(), c.stored) << c.path.toStdString();
        EXPECT_EQ(dst.GetDir(), c.dir) << c.path.toStdString();
        EXPECT_EQ(movie.DstPath(CMovieHandling::SJob("", dst)), c.dst) << c.path.toStdString();
    }
    // A default job has no valid destination, so DstPath is empty and the failure is logged.
    CoutCapture out;
    EXPECT_EQ(movie.DstPath(CMovieHandling::SJob()), "");
    EXPECT_NE(out.Text().find("CMovieHandling::SDstDesc::IsValid() -> Failed."), std::string::npos);
}

TEST_F(VideoJobModel, TextConversionsFallBackToTheDefaults)
{
    // Unknown or empty text falls back to the default value, and the match is case sensitive, so
    // "ecodec1" gives eCODEC0. In the other direction, an out-of-range enum is written as its
    // default's name.
    EXPECT_EQ(SDstDesc::TextToQuality("eGOOD"), SDstDesc::eNORMAL);
    EXPECT_EQ(SDstDesc::TextToArtefact(""), SDstDesc::eUNCHANGED);
    EXPECT_EQ(SDstDesc::TextToCodec("eCODEC1"), 1);
    EXPECT_EQ(SDstDesc::TextToCodec("ecodec1"), SDstDesc::eCODEC0);
    EXPECT_EQ(SDstDesc::TextToQuality("eBEST"), SDstDesc::eBEST);
    EXPECT_EQ(SDstDesc::TextToArtefact("eMAXIMAL"), SDstDesc::eMAXIMAL);
    EXPECT_EQ(SDstDesc::CodecToText(static_cast<SDstDesc::ECodec>(5)), "eCODEC0");
    EXPECT_EQ(SDstDesc::QualityToText(static_cast<SDstDesc::EQuality>(-1)), "eNORMAL");
    EXPECT_EQ(SDstDesc::ArtefactToText(SDstDesc::eINTENSIVE), "eINTENSIVE");
    CMovieHandling movie(nullptr);
    // Qt's metatype system must know the three enums by their fully qualified names.
    EXPECT_TRUE(QMetaType::fromName("CMovieHandling::SDstDesc::ECodec").isValid());
    EXPECT_TRUE(QMetaType::fromName("CMovieHandling::SDstDesc::EQuality").isValid());
    EXPECT_TRUE(QMetaType::fromName("CMovieHandling::SDstDesc::EArtefact").isValid());
}

TEST_F(VideoJobModel, QualityParametersByCodecAndQuality)
{
    // Under eCODEC0 each quality index from best (0) to lowest (4) maps to the value at that
    // index. Under eCODEC1 every quality gives -2.
    const int h264[] = {37, 31, 23, 13, 1};
    for (int q = 0; q < 5; ++q) {
        SDstDesc dst;
        dst.m_eQuality = static_cast<SDstDesc::EQuality>(q);
        EXPECT_EQ(dst.GetQualityParam(), h264[q]) << q;
        dst.m_eCodec = SDstDesc::eCODEC1;
        EXPECT_EQ(dst.GetQualityParam(), -2) << q;
    }
    SDstDesc dst;
    dst.m_eQuality = static_cast<SDstDesc::EQuality>(7);
    // An unknown quality (7) or an unknown codec (2) gives -1.
    EXPECT_EQ(dst.GetQualityParam(), -1);
    dst.m_eQuality = SDstDesc::eBEST;
    dst.m_eCodec = static_cast<SDstDesc::ECodec>(2);
    EXPECT_EQ(dst.GetQualityParam(), -1);
}

TEST_F(VideoJobModel, SetCodecResetsTheQualityEvenWhenUnchanged)
{
    // SetCodec resets the quality to eNORMAL even when the codec does not change.
    SDstDesc dst;
    dst.SetQuality(SDstDesc::eBEST);
    dst.SetCodec(SDstDesc::eCODEC0);
    EXPECT_EQ(dst.m_eQuality, SDstDesc::eNORMAL);
    dst.SetQuality(SDstDesc::eLOW);
    dst.SetCodec(SDstDesc::eCODEC1);
    EXPECT_EQ(dst.m_eQuality, SDstDesc::eNORMAL);
    // Only the default codec has an adjustable quality; the eCODEC1 destination from above reports
    // none.
    EXPECT_TRUE(CMovieHandling::HasQuality(CMovieHandling::SJob("", SDstDesc())));
    EXPECT_FALSE(CMovieHandling::HasQuality(CMovieHandling::SJob("", dst)));
}

TEST_F(VideoJobModel, ResolutionIsNormalisedToTheEnginesModulo)
{
    // Sides are brought toward zero to a multiple of two: 1921 x 1081 becomes 1920 x 1080, -3
    // becomes -2 and 0 stays 0.
    EXPECT_EQ(HDRMainWindow::NormaliseVideoResolution(QSize(1921, 1081)), QSize(1920, 1080));
    EXPECT_EQ(HDRMainWindow::NormaliseVideoResolution(QSize(-3, 0)), QSize(-2, 0));
    SDstDesc dst;
    CoutCapture out;
    dst.SetResolution(QSize(1921, 1081));
    EXPECT_EQ(dst.m_iResolution, QSize(1920, 1080));
    EXPECT_NE(out.Text().find("CMovieHandling::SDstDesc()::SetResolution -> Resolution has been normalised "
                              "(1921/1081 -> 1920/1080)."),
              std::string::npos);
    // A size that needs no change writes no normalisation message.
    out.Clear();
    dst.SetResolution(QSize(640, 480));
    EXPECT_EQ(out.Text().find("normalised"), std::string::npos);
}

TEST_F(VideoJobModel, DescriptionsValidity)
{
    const QString source = m_env.Work() + "/clip.mp4";
    Touch(source);
    CoutCapture out;
    // With the second flag set, the default destination makes the job invalid. A source that does
    // not exist is refused and logged.
    EXPECT_TRUE(CMovieHandling::SJob(source, SDstDesc()).IsValid(true, false));
    EXPECT_FALSE(CMovieHandling::SJob(source, SDstDesc()).IsValid(true, true));
    EXPECT_FALSE(CMovieHandling::SJob(source + "x", SDstDesc()).IsValid(true, true));
    EXPECT_NE(out.Text().find("CMovieHandling::SSrcDesc::IsValid() -> Failed."), std::string::npos);
    EXPECT_TRUE(CMovieHandling::SJob().IsValid(false, false));
    // A WMV source, matched whatever the case of the extension, needs conversion only once the
    // file exists; an MP4 source never does here.
    CMovieHandling::SSrcDesc wmv;
    wmv.m_strPath = m_env.Work() + "/old.WMV";
    EXPECT_FALSE(wmv.NeedsConversion());
    Touch(wmv.m_strPath);
    EXPECT_TRUE(wmv.NeedsConversion());
    CMovieHandling::SSrcDesc mp4;
    mp4.m_strPath = source;
    EXPECT_FALSE(mp4.NeedsConversion());
}

TEST_F(VideoJobModel, SettingsLoadMissingAndUnknownValuesAsDefaults)
{
    const QString ini = m_env.Work() + "/job.ini";
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue("DstDesc/m_eCodec", "eCODEC1");
        settings.setValue("DstDesc/m_eQuality", "eSUPER");
        settings.setValue("DstDesc/m_eArtefact", "eSTRONG");
        settings.setValue("DstDesc/m_bFlipX", true);
    }
    QSettings settings(ini, QSettings::IniFormat);
    SDstDesc dst;
    // These presets show that Load overwrites every field. The unknown "eSUPER" becomes eNORMAL,
    // the missing path becomes empty and the missing resolution becomes -2 x -2. The missing
    // copy-audio flag becomes true.
    dst.m_eQuality = SDstDesc::eBEST;
    dst.m_strPath = "/left/over";
    dst.Load(&settings);
    EXPECT_EQ(dst.m_eCodec, SDstDesc::eCODEC1);
    EXPECT_EQ(dst.m_eQuality, SDstDesc::eNORMAL);
    EXPECT_EQ(dst.m_eArtefact, SDstDesc::eSTRONG);
    EXPECT_TRUE(dst.m_bFlipX);
    EXPECT_TRUE(dst.m_bCopyAudio);
    EXPECT_EQ(dst.m_strPath, "");
    EXPECT_EQ(dst.m_iResolution, QSize(-2, -2));

    // A stored resolution is taken as it stands, and an unreadable codec name falls back to
    // eCODEC0.
    settings.setValue("DstDesc/m_iResolution", QSize(0, 720));
    settings.setValue("DstDesc/m_eCodec", "nonsense");
    dst.Load(&settings);
    EXPECT_EQ(dst.m_iResolution, QSize(0, 720));
    EXPECT_EQ(dst.m_eCodec, SDstDesc::eCODEC0);

    CMovieHandling::SSrcDesc src;
    src.m_strPath = "/stale";
    // A source with no stored path loads as empty rather than keeping its old value.
    src.Load(&settings);
    EXPECT_EQ(src.m_strPath, "");
}

TEST_F(VideoJobModel, SettingsRoundTripKeepsEveryFieldInTheStoredOrder)
{
    const QString ini = m_env.Work() + "/job.ini";
    SDstDesc dst;
    dst.m_eCodec = SDstDesc::eCODEC1;
    dst.m_eQuality = SDstDesc::eLOWEST;
    dst.m_eArtefact = SDstDesc::eMAXIMAL;
    dst.m_bCopyMetadata = false;
    dst.m_bCopyAudio = false;
    dst.m_bFlipX = true;
    dst.m_bFlipY = true;
    dst.m_strPath = "/videos/out put";
    dst.m_iResolution = QSize(640, 360);
    CMovieHandling::SSrcDesc src;
    src.m_strPath = "/videos/ä clip.mp4";
    {
        QSettings settings(ini, QSettings::IniFormat);
        src.Save(&settings);
        dst.Save(&settings);
    }
    QSettings settings(ini, QSettings::IniFormat);
    SDstDesc loaded;
    loaded.Load(&settings);
    CMovieHandling::SSrcDesc loadedSrc;
    loadedSrc.Load(&settings);
    EXPECT_EQ(loadedSrc.m_strPath, src.m_strPath);
    EXPECT_EQ(loaded.m_eCodec, dst.m_eCodec);
    EXPECT_EQ(loaded.m_eQuality, dst.m_eQuality);
    EXPECT_EQ(loaded.m_eArtefact, dst.m_eArtefact);
    EXPECT_EQ(loaded.m_bCopyMetadata, dst.m_bCopyMetadata);
    EXPECT_EQ(loaded.m_bCopyAudio, dst.m_bCopyAudio);
    EXPECT_EQ(loaded.m_bFlipX, dst.m_bFlipX);
    EXPECT_EQ(loaded.m_bFlipY, dst.m_bFlipY);
    EXPECT_EQ(loaded.m_strPath, dst.m_strPath);
    EXPECT_EQ(loaded.m_iResolution, dst.m_iResolution);

    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("m_eCodec=eCODEC1"));
    EXPECT_TRUE(text.contains("m_iResolution=@Size(640 360)"));
    EXPECT_TRUE(text.contains("[DstDesc]"));
    EXPECT_TRUE(text.contains("[SrcDesc]"));
}

TEST_F(VideoJobModel, ProgramIdNamesTheTemporaryFilesOnlyUnderTheMainWindow)
{
    // The private temporary folder lies inside this test's own TMPDIR.
    EXPECT_EQ(HDRMainWindow::GetProgrammID(), "020010200");
    const QString temp = Helper::PrivateTempFolder();
    ASSERT_FALSE(temp.isEmpty());
    EXPECT_TRUE(temp.startsWith(m_env.SystemTemp() + "/zavaverudiz-"));
    {
        CoutCapture out;
        // Under a main window the program ID is the prefix of every cache file name.
        HDRMainWindow window(0, QString(), "Linux Test");
        CMovieHandling movie(&window);
        EXPECT_NE(out.Text().find("CMovieHandling::CMovieHandling() -> ProgrammID: 020010200"), std::string::npos);
        EXPECT_EQ(movie.SrcFormatIni(), temp + "020010200_SrcFormat.ini");
        EXPECT_EQ(movie.SrcVideoExtIni(1), temp + "020010200_SrcVideoExt1.ini");
    }
    // Under any other parent the ID is empty, so the names begin with an underscore. TempPath has
    // no trailing slash, while PrivateTempFolder ends with one.
    QObject other;
    CMovieHandling movie(&other);
    EXPECT_EQ(movie.m_strProgrammID, "");
    EXPECT_EQ(movie.SrcFormatIni(), temp + "_SrcFormat.ini");
    EXPECT_EQ(movie.SrcVideoIni(0), temp + "_SrcVideo0.ini");
    EXPECT_EQ(movie.SrcAudioIni(3), temp + "_SrcAudio3.ini");
    EXPECT_EQ(movie.TmpMovieImageName(), "_Tmp_MovieImage");
    EXPECT_EQ(movie.TmpAudioStreamName(), "_Tmp_AudioStream%2");
    EXPECT_EQ(movie.TempPath() + "/", temp);
}

TEST_F(VideoJobModel, CodecAndAudioExtensions)
{
    EXPECT_EQ(CMovieHandling::CodecExtension("mpeg4"), "mp4");
    EXPECT_EQ(CMovieHandling::CodecExtension("uncompressed"), "avi");
    EXPECT_EQ(CMovieHandling::CodecExtension("h264"), "");
    EXPECT_EQ(CMovieHandling::AppendCodecExtension("/a/b", "mpeg4"), "/a/b.mp4");
    EXPECT_EQ(CMovieHandling::AppendCodecExtension("", "mpeg4"), "");
    EXPECT_EQ(CMovieHandling::AppendCodecExtension("/a/b", "vp9"), "");
    for (const char* codec : {"aac", "mp3", "ac3", "dts"})
        EXPECT_EQ(CMovieHandling::AudioCodecExtension(codec), codec);
    EXPECT_EQ(CMovieHandling::AudioCodecExtension("vorbis"), "");
    EXPECT_EQ(CMovieHandling::AppendAudioExtension("/a/s0", "mp3"), "/a/s0.mp3");
    EXPECT_EQ(CMovieHandling::AppendAudioExtension("/a/s0", "opus"), "");
}

TEST_F(VideoJobModel, CleanUpsDeleteCachesAndWorkFilesOnly)
{
    HDRMainWindow window(0, QString(), "Linux Test");
    CMovieHandling movie(&window);
    const QString temp = movie.TempPath();
    const QString id = "020010200";
    // RemoveIniFiles should delete only the ID-prefixed _Src*.ini caches in the temporary folder
    // and leave the _Tmp_ files and other names alone.
    const QStringList caches = {id + "_SrcFormat.ini", id + "_SrcVideo0.ini", id + "_SrcVideoExt0.ini",
                                id + "_SrcAudio3.ini"};
    const QStringList kept = {id + "_Tmp_MovieImage.png", "unrelated.ini", id + "_Tmp_VideoStream.mp4"};
    for (const QString& name : caches + kept)
        Touch(temp + "/" + name);

    const QString work = m_env.Work() + "/out";
    ASSERT_TRUE(QDir().mkpath(work));
    const QStringList workFiles = {id + "_Tmp_ConvertedMovie.mp4", id + "_Tmp_VideoStream.mp4",
                                   id + "_Tmp_AudioStream0.aac", id + "_Tmp_RawMovie.mp4"};
    // RemoveTmpFiles deletes only the ID-prefixed work files in the work folder. A name without
    // the stream index, and a cache file that is in the work folder, stay.
    const QStringList workKept = {"result.mp4", id + "_Tmp_AudioStream.aac", id + "_SrcFormat.ini"};
    for (const QString& name : workFiles + workKept)
        Touch(work + "/" + name);

    // Without a work folder nothing is deleted, not even in the current folder.
    const QString previous = QDir::currentPath();
    // The work folder becomes the current directory to show that an unset work folder does not
    // fall back to it. The old directory is restored straight away.
    QDir::setCurrent(work);
    movie.RemoveTmpFiles();
    QDir::setCurrent(previous);
    for (const QString& name : workFiles + workKept)
        EXPECT_TRUE(QFile::exists(work + "/" + name)) << name.toStdString();

    CoutCapture out;
    movie.RemoveIniFiles();
    for (const QString& name : caches)
        EXPECT_FALSE(QFile::exists(temp + "/" + name)) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(temp + "/" + name)) << name.toStdString();

    SDstDesc dst;
    dst.SetPath(work + "/result.mp4");
    // SetWorkDir takes the folder of the destination path.
    movie.SetWorkDir(CMovieHandling::SJob("", dst));
    EXPECT_EQ(movie.WorkDir(), work);
    movie.RemoveTmpFiles();
    for (const QString& name : workFiles)
        EXPECT_FALSE(QFile::exists(work + "/" + name)) << name.toStdString();
    for (const QString& name : workKept)
        EXPECT_TRUE(QFile::exists(work + "/" + name)) << name.toStdString();
    EXPECT_NE(out.Text().find("CMovieHandling::RemoveIniFiles()"), std::string::npos);
    EXPECT_NE(out.Text().find("CMovieHandling::RemoveTmpFiles()"), std::string::npos);
}

TEST_F(VideoJobModel, WorkPathsNeedAnExistingWorkFolder)
{
    CMovieHandling movie(nullptr);
    SDstDesc dst;
    dst.SetPath(m_env.Work() + "/missing/out.mp4");
    const CMovieHandling::SJob job("", dst);
    // The folder of the destination is stored even when it is missing, but WorkDir and the paths
    // built on it stay empty until the folder exists. Without a main window the names carry no ID
    // prefix.
    movie.SetWorkDir(job);
    EXPECT_EQ(movie.m_strWorkDir, m_env.Work() + "/missing");
    EXPECT_EQ(movie.WorkDir(), "");
    EXPECT_EQ(movie.VideoStreamPath(job), "");
    EXPECT_EQ(movie.ConvertedMoviePath(), "");
    QDir().mkpath(m_env.Work() + "/missing");
    EXPECT_EQ(movie.VideoStreamPath(job), m_env.Work() + "/missing/_Tmp_VideoStream.mp4");
    EXPECT_EQ(movie.RawMoviePath(job), m_env.Work() + "/missing/_Tmp_RawMovie.mp4");

    // The converted movie is preferred only while it exists.
    const QString source = m_env.Work() + "/src.wmv";
    Touch(source);
    // With the flag set, SourcePath returns the converted movie instead of the source once that
    // file exists; without the flag it returns the source. A missing source gives an empty path.
    EXPECT_EQ(movie.SourcePath(source, true), source);
    Touch(movie.ConvertedMoviePath());
    EXPECT_EQ(movie.SourcePath(source, true), m_env.Work() + "/missing/_Tmp_ConvertedMovie.mp4");
    EXPECT_EQ(movie.SourcePath(source, false), source);
    EXPECT_EQ(movie.SourcePath(m_env.Work() + "/none.mp4", false), "");

    // A default job clears the stored work folder.
    movie.SetWorkDir(CMovieHandling::SJob());
    EXPECT_EQ(movie.m_strWorkDir, "");
}

TEST_F(VideoJobModel, PrivateFolderIsMadeForTheUserAlone)
{
    const QString folder = Helper::PrivateTempFolder();
    // The folder is named after the effective user ID and must have mode 0700. lstat does not
    // follow links, so the check sees the folder itself. A second call returns the same path.
    ASSERT_EQ(folder, m_env.SystemTemp() + "/zavaverudiz-" + QString::number(geteuid()) + "/");
    struct stat info {};
    ASSERT_EQ(lstat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(Helper::PrivateTempFolder(), folder);
}

TEST_F(VideoJobModel, PlantedLinkOrOpenFolderIsRefusedAndNothingIsWritten)
{
    // A symbolic link in place of the private folder is refused and logged. Every path built on
    // the folder is then empty, and RemoveIniFiles does not touch the file in the link's target.
    const QString name = m_env.SystemTemp() + "/zavaverudiz-" + QString::number(geteuid());
    const QString target = m_env.Work() + "/planted";
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(QFile::link(target, name));
    CMovieHandling movie(nullptr);
    Touch(target + "/_SrcFormat.ini");
    {
        CoutCapture out;
        EXPECT_EQ(Helper::PrivateTempFolder(), "");
        EXPECT_NE(out.Text().find("symbolic link"), std::string::npos);
        EXPECT_EQ(movie.TempPath(), "");
        EXPECT_EQ(movie.SrcFormatIni(), "");
        movie.RemoveIniFiles();
    }
    EXPECT_TRUE(QFile::exists(target + "/_SrcFormat.ini"));

    ASSERT_TRUE(QFile::remove(name));
    ASSERT_TRUE(QDir().mkdir(name));
    // A real folder that others may write to is refused as well, and nothing is written into it.
    ASSERT_EQ(chmod(QFile::encodeName(name).constData(), 0777), 0);
    CoutCapture out;
    EXPECT_EQ(Helper::PrivateTempFolder(), "");
    EXPECT_NE(out.Text().find("open to other users"), std::string::npos);
    EXPECT_EQ(movie.SrcFormatIni(), "");
    EXPECT_EQ(QDir(name).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

    // A plain file in its place is refused too.
    ASSERT_TRUE(QDir().rmdir(name));
    Touch(name);
    EXPECT_EQ(Helper::PrivateTempFolder(), "");
}

TEST_F(VideoJobModel, OpenDstOpensOnlyAnExistingResult)
{
    // UrlRecorder keeps the URLs that would be opened, so the tests can count them.
    UrlRecorder urls;
    CMovieHandling movie(nullptr);
    SDstDesc dst;
    dst.SetPath(m_env.Work() + "/result.mp4");
    const CMovieHandling::SJob job("", dst);
    // OpenDst opens nothing while the result file is missing, and the local file's URL once it
    // exists. OpenSource follows the same rule.
    movie.OpenDst(job);
    EXPECT_TRUE(urls.urls.empty());
    Touch(m_env.Work() + "/result.mp4");
    EXPECT_TRUE(movie.DstExists(job));
    movie.OpenDst(job);
    ASSERT_EQ(urls.urls.size(), 1u);
    EXPECT_EQ(urls.urls[0], QUrl::fromLocalFile(m_env.Work() + "/result.mp4"));

    movie.OpenSource(m_env.Work() + "/none.mp4");
    EXPECT_EQ(urls.urls.size(), 1u);
    movie.OpenSource(m_env.Work() + "/result.mp4");
    ASSERT_EQ(urls.urls.size(), 2u);
    EXPECT_TRUE(urls.urls[1].isLocalFile());
}

namespace {
// A lavfi run of ffmpeg that lasts far longer than any test.
void StartLongRun(CMovieHandling& movie)
{
    // -re reads the 600 s lavfi source at its own rate and the null muxer discards the output, so
    // the run stays alive until it is killed.
    ASSERT_TRUE(movie.m_pFFmpeg->Run({"-v", "quiet", "-re", "-f", "lavfi", "-i", "testsrc=duration=600", "-f", "null",
                                      "-"},
                                     false, false));
    ASSERT_TRUE(movie.IsRunning());
}
} // namespace

TEST_F(VideoJobModel, AbortWithoutConfirmationKillsTheRun)
{
    FakeToolkitOptions options;
    // With safety off, OnAbort kills the run without asking. invokeMethod with DirectConnection
    // calls it by name and returns once it has finished.
    options.safety = false;
    CMovieHandling movie(nullptr);
    StartLongRun(movie);
    CoutCapture out;
    QMetaObject::invokeMethod(&movie, "OnAbort", Qt::DirectConnection);
    EXPECT_TRUE(movie.m_bAbort);
    EXPECT_FALSE(movie.IsRunning());
    EXPECT_NE(out.Text().find("CMovieHandling::OnAbort()"), std::string::npos);
}

TEST_F(VideoJobModel, AbortDeclinedKillsNothingAndTheProgressWindowComesBack)
{
    FakeToolkitOptions options;
    // The responder is reset when the test leaves this scope, also when an ASSERT ends it early.
    struct SResponderReset
    {
        ~SResponderReset() { GUI::SetDialogResponder({}); }
    } responderReset;
    std::vector<GUI::SDialogRequest> requests;
    CMovieHandling movie(nullptr);
    HDRProgressThread progress(1, 0);
    ASSERT_NE(progress.progressWindow(), nullptr);
    ASSERT_TRUE(progress.progressWindow()->isVisible());
    movie.m_pProgress = &progress;
    bool hiddenDuringQuestion = false;
    // The answer declines the abort. The responder also notes whether the progress window was
    // hidden while the question was open.
    GUI::SetDialogResponder([&](const GUI::SDialogRequest& request) {
        requests.push_back(request);
        hiddenDuringQuestion = !progress.progressWindow()->isVisible();
        return GUI::SDialogAnswer(false);
    });
    StartLongRun(movie);
    QMetaObject::invokeMethod(&movie, "OnAbort", Qt::DirectConnection);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "Videobearbeitung");
    EXPECT_EQ(requests[0].text, "Soll die Videobearbeitung wirklich abgebrochen werden?");
    EXPECT_TRUE(hiddenDuringQuestion);
    EXPECT_TRUE(progress.progressWindow()->isVisible());
    EXPECT_FALSE(movie.m_bAbort);
    EXPECT_TRUE(movie.IsRunning());

    // An abort confirmed earlier still kills, whatever the answer.
    movie.m_bAbort = true;
    QMetaObject::invokeMethod(&movie, "OnAbort", Qt::DirectConnection);
    EXPECT_FALSE(movie.IsRunning());
    // progress is declared after movie and is destroyed first, so movie must not keep a pointer to
    // it.
    movie.m_pProgress = nullptr;
}

namespace {
struct SBoxTexts
{
    QString title;
    QString text;
    QStringList buttons;
};

// Loads the named translation from the application folder and captures the error box through the
// dialog responder. It reads the buttons when the widget is a QMessageBox and checks the critical
// icon. The translator and the responder are removed before returning, because the local
// translator dies with this function.
SBoxTexts ShownError(const char* language)
{
    QTranslator translator;
    EXPECT_TRUE(translator.load(QString("translation_%1").arg(language), QString(build_paths::appFolder) + "/translations"));
    QCoreApplication::installTranslator(&translator);
    SBoxTexts shown;
    GUI::SetDialogResponder([&](const GUI::SDialogRequest& request) {
        shown.title = request.title;
        shown.text = request.text;
        if (auto* box = qobject_cast<QMessageBox*>(request.widget)) {
            for (QAbstractButton* button : box->buttons())
                shown.buttons << button->text();
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
        }
        return GUI::SDialogAnswer(true);
    });
    CMovieHandling movie(nullptr);
    movie.ShowUnexpectedError("0130");
    GUI::SetDialogResponder({});
    QCoreApplication::removeTranslator(&translator);
    return shown;
}
} // namespace

// The code "0130" is passed through unchanged into the translated text.
TEST_F(VideoJobModel, UnexpectedErrorBoxInEnglishAndGerman)
{
    const SBoxTexts english = ShownError("en_GB");
    EXPECT_EQ(english.title, "Unexpected error");
    EXPECT_EQ(english.text, "An unexpected error has occurred. Code: 0130");
    EXPECT_EQ(english.buttons, QStringList({"Ok"}));
    const SBoxTexts german = ShownError("de_DE");
    EXPECT_EQ(german.title, "Unerwarteter Fehler");
    EXPECT_EQ(german.text, "Ein unerwarteter Fehler ist aufgetreten. Code: 0130");
    EXPECT_EQ(german.buttons, QStringList({"Ok"}));
}

} // namespace video_job_model_test
