// The movie animation: our own QuickTime writer joins the 14 subtitled JPEG
// frames, ffprobe reads the result back, and the work files never touch
// what the user keeps.
#include "AnimationExportFixture.h"

#include "platform/PlatformPrivateTemp.h"
#include "toolkit/Helper_FileNames.h"
#include "video/export/MovieAnimationFile.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>

#include <vector>

namespace {
quint32 movieU32(const QByteArray& bytes, qsizetype offset)
{
    // Atom sizes, counts and table entries in the movie are big-endian 32-bit values.
    return qFromBigEndian<quint32>(bytes.constData() + offset);
}

// Offset of the first atom of the type at or after from (its size field).
qsizetype movieAtomAt(const QByteArray& bytes, const char* type, qsizetype from = 0)
{
    const qsizetype at = bytes.indexOf(type, from);
    // The type follows its 4-byte size, so the atom starts 4 bytes earlier; no match, or a match
    // too close to the start to have a size field, gives -1.
    return at < 4 ? -1 : at - 4;
}

std::vector<quint32> movieFrameSizes(const QByteArray& movie)
{
    const qsizetype stsz = movieAtomAt(movie, "stsz");
    std::vector<quint32> sizes;
    if (stsz < 0)
        return sizes;
    // The stsz entry count is at +16, after size, type, version/flags and the common sample size;
    // the size table starts at +20.
    for (quint32 i = 0; i < movieU32(movie, stsz + 16); ++i)
        sizes.push_back(movieU32(movie, stsz + 20 + 4 * qsizetype(i)));
    return sizes;
}
} // namespace

TEST(MovieAnimationFile, TheMoovAtomHasTheSizesOfItsTable)
{
    std::vector<quint32> sizes;
    for (quint32 i = 0; i < 14; ++i)
        sizes.push_back(1000 + i);
    const QByteArray moov = MovieAnimationMoov(sizes);
    // For 14 frames the moov is 736 bytes; its stsz, for example, is 20 + 14 * 4 = 76.
    ASSERT_EQ(moov.size(), 736);
    struct SCase {
        const char* type;
        quint32 size;
    };
    for (const SCase& c : {SCase{"moov", 736}, SCase{"mvhd", 108}, SCase{"trak", 587}, SCase{"tkhd", 92},
                           SCase{"edts", 36}, SCase{"elst", 28}, SCase{"mdia", 451}, SCase{"mdhd", 32},
                           SCase{"hdlr", 45}, SCase{"minf", 366}, SCase{"vmhd", 20}, SCase{"dinf", 36},
                           SCase{"dref", 28}, SCase{"stbl", 258}, SCase{"stsd", 102}, SCase{"stts", 24},
                           SCase{"stsc", 28}, SCase{"stsz", 76}, SCase{"stco", 20}, SCase{"udta", 33}}) {
        const qsizetype at = movieAtomAt(moov, c.type);
        ASSERT_GE(at, 0) << c.type;
        EXPECT_EQ(movieU32(moov, at), c.size) << c.type;
    }
    // Searching from minf finds the second hdlr, which is 44 bytes, one less than the media
    // handler found first.
    EXPECT_EQ(movieU32(moov, movieAtomAt(moov, "hdlr", movieAtomAt(moov, "minf"))), 44u);
    // The single chunk offset is 36: ftyp (20 bytes) plus wide (8) plus the mdat header (8).
    EXPECT_EQ(movieU32(moov, movieAtomAt(moov, "stco") + 16), 36u);
    EXPECT_EQ(movieFrameSizes(moov), sizes);
    const qsizetype mdhd = movieAtomAt(moov, "mdhd");
    // The mdhd time scale is at +20 and the duration at +24: 14336 / 15360 s is 0.9333 s.
    EXPECT_EQ(movieU32(moov, mdhd + 20), 15360u);
    EXPECT_EQ(movieU32(moov, mdhd + 24), 14336u);
    // The duration field of mvhd sits at the same +24 offset.
    EXPECT_EQ(movieU32(moov, movieAtomAt(moov, "mvhd") + 24), 14000u);
}

class MovieAnimationExport : public AnimationExportFixture
{
protected:
    // Saves the movie under the answered name; returns the log.
    std::string Save(const QString& answer, const QString& author, const QString& title)
    {
        m_dialogs.QueuePath(answer);
        CoutCapture log;
        m_window->saveAnimationVideo(80, author, title);
        return log.Text();
    }
    // The first frame decoded from the movie's "mdat".
    static QImage FirstFrame(const QByteArray& movie)
    {
        const std::vector<quint32> sizes = movieFrameSizes(movie);
        // The frames begin at offset 36, just after the mdat header, and the first frame's length
        // comes from the stsz table.
        return sizes.empty() ? QImage() : QImage::fromData(movie.mid(36, sizes[0]), "JPG");
    }
    // Light pixels in the bottom quarter, where the photo is dark: the burnt-in caption.
    static int WhiteTextPixels(const QImage& frame)
    {
        int count = 0;
        // For a 600-row frame this checks rows 450 to 599; a pixel counts when all three channels
        // are above 150.
        for (int y = frame.height() * 3 / 4; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QColor c = frame.pixelColor(x, y);
                count += c.red() > 150 && c.green() > 150 && c.blue() > 150;
            }
        return count;
    }
};

TEST_F(MovieAnimationExport, WritesTheMovieOurselvesAndFfprobeReadsIt)
{
    OpenPhoto();
    const int before = Counter("m_iVideoCreated");
    ProgressRecorder progress;
    const std::string log = Save(m_target + "/clip", "Kim", "Harbour");
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].kind, GUI::EDialogKind::SaveFile);
    EXPECT_EQ(m_dialogs.requests[0].title, "Video speichern");
    EXPECT_EQ(m_dialogs.requests[0].filter, ";;Quicktime (*.mov)");
    EXPECT_EQ(Counter("m_iVideoCreated"), before + 1);
    EXPECT_TRUE(progress.Titles().contains("Video"));

    const QString path = m_target + "/clip.mov";
    const QByteArray movie = Read(path);
    // 772 is the 36 bytes before the frame data plus the 736-byte moov, so the file size is 772
    // plus the sum of the frame sizes.
    ASSERT_GT(movie.size(), 772);
    const std::vector<quint32> sizes = movieFrameSizes(movie);
    ASSERT_EQ(sizes.size(), 14u);
    quint64 total = 0;
    for (const quint32 size : sizes)
        total += size;
    EXPECT_EQ(quint64(movie.size()), 772 + total);
    EXPECT_EQ(movie.mid(4, 4), "ftyp");
    EXPECT_EQ(movie.mid(24, 4), "wide");
    EXPECT_EQ(movie.mid(32, 4), "mdat");
    // The mdat size also counts its own 8-byte header.
    EXPECT_EQ(movieU32(movie, 28), total + 8);
    // Each frame is stored as a JPEG, so the data starts with the FF D8 marker.
    EXPECT_EQ(movie.mid(36, 2), QByteArray("\xFF\xD8", 2));
    // The moov follows directly after the last frame.
    EXPECT_EQ(movieAtomAt(movie, "moov", qsizetype(36 + total)), qsizetype(36 + total));
    EXPECT_EQ(movieU32(movie, 36 + qsizetype(total)), 736u);
    EXPECT_EQ(FirstFrame(movie).size(), QSize(800, 600));
    ASSERT_EQ(m_urls.urls.size(), 1u);
    EXPECT_EQ(m_urls.urls[0], QUrl::fromLocalFile(path));
    // Each of the 14 frame work files is reported removed once.
    EXPECT_EQ(QString::fromStdString(log).count("Removed: 1 - "), 14);

    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name,width,height,nb_frames,duration",
                            "-show_entries", "format=duration", "-of", "default=nw=1", path});
    ASSERT_TRUE(probe.waitForFinished(30000));
    const QString report = QString::fromUtf8(probe.readAllStandardOutput());
    const QStringList lines = report.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.count("codec_name=mjpeg"), 1) << report.toStdString();
    EXPECT_TRUE(lines.contains("width=800")) << report.toStdString();
    EXPECT_TRUE(lines.contains("height=600")) << report.toStdString();
    EXPECT_TRUE(lines.contains("nb_frames=14")) << report.toStdString();
    EXPECT_TRUE(lines.contains("duration=14.000000")) << report.toStdString();
    EXPECT_TRUE(lines.contains("duration=0.933333")) << report.toStdString(); // 14336 / 15360 s
}

TEST_F(MovieAnimationExport, TheMovSuffixIsAddedOnlyWhenMissing)
{
    OpenPhoto(320, 240);
    struct SCase {
        QString answer;
        QString written;
    };
    // The suffix check ignores case: clip.MOV is kept as it is, and only a name without the suffix
    // gets .mov added.
    for (const SCase& c : {SCase{"clip.MOV", "clip.MOV"}, SCase{"clip", "clip.mov"}, SCase{"a.mov", "a.mov"}}) {
        Save(m_target + "/" + c.answer, "", "");
        EXPECT_TRUE(QFile::exists(m_target + "/" + c.written)) << c.answer.toStdString();
    }
    // The two clip files both exist side by side, since their names differ only in case.
    EXPECT_EQ(Tree(m_target), QStringList({"a.mov", "clip.MOV", "clip.mov"}));
}

TEST_F(MovieAnimationExport, TheCaptionIsBurntIntoTheFrames)
{
    OpenPhoto();
    Save(m_target + "/with.mov", "Kim", "Harbour");
    Save(m_target + "/without.mov", "", "");
    // The caption is drawn only when author or title is given: more than 20 light pixels with it,
    // none without.
    EXPECT_GT(WhiteTextPixels(FirstFrame(Read(m_target + "/with.mov"))), 20);
    EXPECT_EQ(WhiteTextPixels(FirstFrame(Read(m_target + "/without.mov"))), 0);
}

TEST_F(MovieAnimationExport, WorkFilesStayPrivateAndTheUsersFilesAreUntouched)
{
    OpenPhoto();
    // A home folder holding files named like the work frames, which must not be overwritten.
    const QString userFolder = QDir::homePath() + "/ZavaveRudiz 1";
    ASSERT_TRUE(QDir().mkpath(userFolder));
    for (const char* name : {"0000.jpg", "0013.jpg"})
        Write(userFolder + "/" + name, QByteArray("the user's own ") + name);
    const std::string log = Save(m_target + "/clip.mov", "", "");
    EXPECT_EQ(Read(userFolder + "/0000.jpg"), "the user's own 0000.jpg");
    EXPECT_EQ(Read(userFolder + "/0013.jpg"), "the user's own 0013.jpg");
    // Each removal names a work file of one fresh private folder, gone with it.
    const QRegularExpression removal("^Removed: 1 - (.*)$", QRegularExpression::MultilineOption);
    QStringList removed;
    for (QRegularExpressionMatchIterator it = removal.globalMatch(QString::fromStdString(log)); it.hasNext();)
        removed << it.next().captured(1);
    ASSERT_EQ(removed.size(), 14) << log;
    // All the work files must lie in one folder under the private temp folder.
    const QString workFolder = QFileInfo(removed.first()).absolutePath();
    EXPECT_TRUE(workFolder.startsWith(Helper::PrivateTempFolder())) << workFolder.toStdString();
    for (int n = 0; n < 14; ++n)
        EXPECT_EQ(removed[n], workFolder + QStringLiteral("/%1.jpg").arg(n, 4, 10, QChar('0')));
    // The work folder is removed along with its files.
    EXPECT_FALSE(QFileInfo::exists(workFolder));
}

TEST_F(MovieAnimationExport, AFailedWriteKeepsTheEarlierMovieAndOpensNothing)
{
    OpenPhoto(320, 240);
    const QString path = m_target + "/clip.mov";
    const QByteArray earlier("an earlier movie of the user");
    Write(path, earlier);
    const QString privateFolder = Helper::PrivateTempFolder();
    m_dialogs.QueuePath(path);
    {
        CoutCapture quiet;
        // The frame writer fails (files cannot grow), and so would the movie.
        UnwritableFolder locked(m_target);
        m_window->saveAnimationVideo(80, "", "");
    }
    // The earlier file keeps its content, nothing is opened, and no extra file is left behind in
    // the target.
    EXPECT_EQ(Read(path), earlier);
    EXPECT_TRUE(m_urls.urls.empty());
    EXPECT_EQ(Tree(m_target), QStringList({"clip.mov"}));
    EXPECT_FALSE(privateFolder.isEmpty());
}

TEST_F(MovieAnimationExport, ACancelledDialogWritesAndCountsNothing)
{
    OpenPhoto(320, 240);
    const int before = Counter("m_iVideoCreated");
    // The dialog is declined: one request was made, yet nothing is counted, written or opened.
    m_dialogs.QueueAccept(false);
    m_window->saveAnimationVideo(80, "Kim", "Harbour");
    EXPECT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(Counter("m_iVideoCreated"), before);
    EXPECT_TRUE(Tree(m_target).isEmpty());
    EXPECT_TRUE(m_urls.urls.empty());
}
