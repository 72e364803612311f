// Saving a video whose source is damaged, as a user does it: the clip opened
// with "Video einladen...", saved with "Video speichern...". A frame the
// decoder can still make something of is told as damaged picture data and the
// movie is written; a source whose frames stop coming ends the frame pass with
// the frame named in the progress window, and no message box comes between.
#include "FileMenuClick.h"
#include "MainRoadFixture.h"

#include "tests/common/QtPrinters.h"
#include "tests/video/FramePassFixtures.h"
#include "tests/video/VideoFixtures.h"
#include "video/CMovieHandling.h"

#include <QTemporaryDir>

#include <tuple>

namespace video_damaged_source_test {

using namespace VideoFixtures;

namespace {
// Where the data of each frame of a Motion-JPEG AVI begins: the chunks whose
// data is a JPEG picture, in the order of the file.
struct SFrameChunk
{
    qsizetype header = 0; // the chunk's id
    qsizetype data = 0;
    qsizetype size = 0;
};

std::vector<SFrameChunk> FrameChunks(const QByteArray& avi)
{
    std::vector<SFrameChunk> chunks;
    for (qsizetype at = avi.indexOf("00dc"); at >= 0 && at + 10 < avi.size(); at = avi.indexOf("00dc", at + 4)) {
        const auto* bytes = reinterpret_cast<const uchar*>(avi.constData() + at + 4);
        const qsizetype size = qsizetype(bytes[0]) | qsizetype(bytes[1]) << 8 | qsizetype(bytes[2]) << 16
                             | qsizetype(bytes[3]) << 24;
        if (uchar(avi[at + 8]) == 0xff && uchar(avi[at + 9]) == 0xd8 && at + 8 + size <= avi.size())
            chunks.push_back({at, at + 8, size});
    }
    return chunks;
}

class VideoDamagedSource : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Ten frames of 64 x 48 at ten frames per second, each its own JPEG.
        m_clip = MakeClip(m_work, "whole.avi", "testsrc=duration=1:size=64x48:rate=10", QString(),
                          {"-c:v", "mjpeg", "-q:v", "4", "-frames:v", "10"});
        ASSERT_FALSE(m_clip.isEmpty());
        m_bytes = Read(m_clip);
        m_frames = FrameChunks(m_bytes);
        ASSERT_EQ(m_frames.size(), 10u);
        m_out = m_work + "/out";
        ASSERT_TRUE(QDir().mkpath(m_out));
    }
    void TearDown() override
    {
        CMovieHandling::SetFrameHandlerForTests({});
        MainRoadFixture::TearDown();
    }
    // Opens the clip and saves it with the two entries of "Datei"; the frames
    // the pass handed to the window are counted.
    void OpenAndSave(const QString& clip, const QString& movie)
    {
        m_framesHandled = 0;
        m_dialogs.requests.clear();
        CMovieHandling::SetFrameHandlerForTests([this](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output) {
            ++m_framesHandled;
            m_window->ProcessVideoFrame(source, output);
        });
        m_dialogs.QueuePath(clip);
        ChooseFromFileMenu(*m_window, m_window->loadVideoAct);
        ASSERT_TRUE(m_window->m_bVideoIsLoaded);
        m_dialogs.QueuePath(movie);
        ChooseFromFileMenu(*m_window, m_window->saveResultVideoAct);
    }
    // Only the two file dialogs: no message box opened.
    void ExpectNoMessageBox()
    {
        QStringList titles;
        for (const GUI::SDialogRequest& request : m_dialogs.requests)
            titles << request.title;
        EXPECT_EQ(titles, (QStringList{"Video laden", "Video speichern"}));
    }
    // The messages of the frame pass's step: text and kind.
    std::vector<std::pair<QString, int>> PassMessages()
    {
        std::vector<std::pair<QString, int>> messages;
        for (const auto& [message, overall] : m_progress.Messages())
            if (message.iStepId == CMovieHandling::eSTEP_VIDEOPROCESS && !message.strText.isEmpty())
                messages.emplace_back(message.strText, message.iType);
        return messages;
    }

    // Every warning and error from the first message on: step, text and kind.
    std::vector<std::tuple<int, QString, int>> MessagesFrom(size_t first)
    {
        std::vector<std::tuple<int, QString, int>> messages;
        const auto recorded = m_progress.Messages();
        for (size_t i = first; i < recorded.size(); ++i)
            if (const SMessage& message = recorded[i].first; message.iType != 0)
                messages.emplace_back(message.iStepId, message.strText, message.iType);
        return messages;
    }

    QTemporaryDir m_tmp;
    ScopedEnv m_tmpEnv{"TMPDIR", QFile::encodeName(m_tmp.path())};
    QString m_clip;
    QByteArray m_bytes;
    std::vector<SFrameChunk> m_frames;
    QString m_out;
    int m_framesHandled = 0;
    ProgressRecorder m_progress;
    DialogRecorder m_dialogs;
};
} // namespace

TEST_F(VideoDamagedSource, AFrameOfDamagedDataIsToldAndTheMovieIsWritten)
{
    // The third frame keeps its start of picture, but its data is gone.
    QByteArray damaged = m_bytes;
    const SFrameChunk& third = m_frames[2];
    for (qsizetype i = third.data + 2; i < third.data + third.size - 2; ++i)
        damaged[i] = char(0x5a);
    const QString clip = m_work + "/Urlaub.avi";
    Write(clip, damaged);
    OpenAndSave(clip, m_out + "/Urlaub.mp4");

    const auto messages = PassMessages();
    EXPECT_EQ(messages, (std::vector<std::pair<QString, int>>{{"Urlaub.avi: Bilddaten beschädigt", 1}}));
    ExpectNoMessageBox();
    ASSERT_TRUE(QFile::exists(m_out + "/Urlaub.mp4"));
    // The frame the decoder could not make stands in by its neighbour: the movie keeps its length.
    EXPECT_EQ(ProbeFacts(m_out + "/Urlaub.mp4").frames, 10);
    EXPECT_EQ(m_framesHandled, 10);
}

TEST_F(VideoDamagedSource, ASourceWhoseThirdFrameIsMissingEndsThePassWithTheFrameNamed)
{
    // The file ends where the third frame would begin.
    const QString clip = m_work + "/Abgeschnitten.avi";
    Write(clip, m_bytes.left(m_frames[2].header));
    OpenAndSave(clip, m_out + "/Abgeschnitten.mp4");

    const auto messages = PassMessages();
    EXPECT_EQ(messages,
              (std::vector<std::pair<QString, int>>{{"Abgeschnitten.avi: Videobild 3 kann nicht gelesen werden", 2}}));
    ExpectNoMessageBox();
    EXPECT_EQ(m_framesHandled, 2) << "the pass went on past the missing frame";
    EXPECT_FALSE(QFile::exists(m_out + "/Abgeschnitten.mp4"));
    EXPECT_TRUE(m_window->isEnabled());
}

TEST_F(VideoDamagedSource, AWholeSourceGivesNoMessage)
{
    OpenAndSave(m_clip, m_out + "/Ganz.mp4");
    EXPECT_TRUE(PassMessages().empty());
    ExpectNoMessageBox();
    EXPECT_EQ(ProbeFacts(m_out + "/Ganz.mp4").frames, 10);
}

TEST_F(VideoDamagedSource, AConvertedSourceTellsItsDamagedFramesAndTheMovieIsWritten)
{
    // A WMV is converted before its frames pass: the decoder meets the
    // damage in the conversion, and the pass reads the converted movie.
    const QString whole = MakeClip(m_work, "Ganz.wmv", "testsrc=duration=1:size=160x120:rate=10", QString(),
                                   {"-c:v", "wmv2", "-frames:v", "10"});
    ASSERT_FALSE(whole.isEmpty());
    QByteArray damagedBytes = Read(whole);
    damagedBytes.replace(damagedBytes.size() / 2, 64, QByteArray(64, char(0x5a)));
    const QString damaged = m_work + "/Urlaub.wmv";
    Write(damaged, damagedBytes);
    using Messages = std::vector<std::tuple<int, QString, int>>;
    const struct
    {
        QString clip;
        Messages told;
    } cases[] = {
        {whole, {}},
        {damaged, {{CMovieHandling::eSTEP_VIDEOCONVERT, "Urlaub.wmv: Bilddaten beschädigt", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip.toStdString());
        const size_t first = m_progress.Messages().size();
        const QString movie = m_out + "/" + QFileInfo(c.clip).completeBaseName() + ".mp4";
        OpenAndSave(c.clip, movie);
        EXPECT_EQ(MessagesFrom(first), c.told);
        ExpectNoMessageBox();
        ASSERT_TRUE(QFile::exists(movie));
        EXPECT_EQ(ProbeFacts(movie).frames, 10);
    }
}

} // namespace video_damaged_source_test
