// Saving a loaded video from the main window: the whole road from the dialog
// to a movie whose frames went through the stack, with its audio; and what
// the window, the engine and the master image look like after a save that
// worked, failed or was stopped.
#include "MainRoadFixture.h"
#include "VideoStackFixtures.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Conversions.h"
#include "model/series/CExposureSeries.h"
#include "tests/common/UnwritableFolder.h"
#include "tests/video/FramePassFixtures.h"
#include "tests/video/VideoFixtures.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/Helper_ImageBuffer.h"
#include "video/CVideoDockWidget.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <stdexcept>
#include <vector>

// TearDown and the naming cases set and clear the text field at index 3 of this window's path
// fields; TearDown checks the pointer for null first, the test body does not.
extern HDROptionsWindow* g_pHDROptionsWindow;

namespace video_save_test {

using namespace VideoFixtures;

namespace {
// What a save must give back.
struct SWindowState
{
    // State() reads each of these fields before a save and again after it; the engine values come
    // from the MP_UI getters and the master from the series' image.
    int videoProcessing = 0;
    int repaintMs = 0;
    int verbose = 0;
    int frameIndex = 0;
    bool previewMode = false;
    bool enabled = false;
    std::vector<uint16_t> master;

    // The defaulted comparison checks each field in order, and the master samples element by
    // element; ExpectRestored uses it only for the master vector.
    bool operator==(const SWindowState&) const = default;
};

double AudioSeconds(const QString& file)
{
    QByteArray output;
    // nw=1:nk=1 drops the section wrapper and the key, so ffprobe prints only the number, such as
    // "2.000000".
    RunTool("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries", "stream=duration", "-of",
                        "default=nw=1:nk=1", file},
            &output);
    return QString::fromLatin1(output).trimmed().toDouble();
}
} // namespace

// Each test gets a fresh standard clip and an empty "out" folder under the fixture's work folder;
// the saves under test write there.
class VideoSave : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        // The first test expects a save of this clip to give 320x240 h264 with 50 frames and about
        // two seconds of AAC sound.
        m_clip = MakeStandardClip(m_work, "film.mp4");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on m_clip
        // and m_out.
        ASSERT_FALSE(m_clip.isEmpty());
        m_out = m_work + "/out";
        ASSERT_TRUE(QDir().mkpath(m_out));
    }
    void TearDown() override
    {
        // Clears any frame handler a test installed, even one that failed before clearing it
        // itself, so it cannot reach the next test's save.
        CMovieHandling::SetFrameHandlerForTests({});
        // TheDialogNamesTheFile fills field 3 with a results folder; emptying it keeps the next
        // test's dialog and stored path unaffected.
        if (g_pHDROptionsWindow)
            g_pHDROptionsWindow->m_pPathLineEdit[3]->setText(QString());
        MainRoadFixture::TearDown();
    }
    // The clip loaded with a visible stack; the master gets low bytes of its
    // own, which only an exact restore keeps.
    void LoadWithStack()
    {
        CoutCapture quiet;
        m_window->loadVideo(m_clip, true);
        ASSERT_TRUE(m_window->m_bVideoIsLoaded);
        // Replaces the whole operator list with one visible operator and forces an update, so the
        // shown result differs plainly from the clip's own frame.
        m_window->m_pPostProcessing->operators() = {VisibleOperator()};
        m_window->m_pPostProcessing->setForceUpdate(true);
        m_window->updateCurrentPostProcessing();
        CExposureSeries* series = m_window->m_pExposureSeries;
        uint16_t* master = series->m_pMaster->m_pImage;
        // Every fifth sample of width*height*3 keeps its high byte and gets 0x5A as its low byte,
        // for example 0x1234 becomes 0x125A; for 320x240 that is 46080 of 230400 samples.
        for (size_t i = 0; i < size_t(series->m_iWidth) * size_t(series->m_iHeight) * 3; i += 5)
            master[i] = uint16_t((master[i] & 0xFF00) | 0x5A);
    }
    SWindowState State() const
    {
        SWindowState state;
        state.videoProcessing = MP_UI_GetVideoProcessing();
        state.repaintMs = MP_UI_GetProgressBarUpdateDelayTime();
        state.verbose = MP_UI_GetVerbose();
        state.frameIndex = MP_UI_GetVideoFrameIndex();
        state.previewMode = CProgramState::Instance()->m_bPreviewMode;
        state.enabled = m_window->isEnabled();
        const CExposureSeries* series = m_window->m_pExposureSeries;
        // Without a series or master image the vector stays empty, and two such states compare
        // equal.
        if (series && series->m_pMaster && series->m_pMaster->m_pImage)
            state.master.assign(series->m_pMaster->m_pImage,
                                series->m_pMaster->m_pImage + size_t(series->m_iWidth) * series->m_iHeight * 3);
        return state;
    }
    void ExpectRestored(const SWindowState& before)
    {
        const SWindowState after = State();
        // The processing flag and the 250 ms repaint delay are checked as fixed values after any
        // save, whatever they were before; the other fields must match the earlier state.
        EXPECT_EQ(after.videoProcessing, 0);
        EXPECT_EQ(after.repaintMs, 250);
        EXPECT_EQ(after.verbose, before.verbose);
        EXPECT_EQ(after.frameIndex, before.frameIndex);
        EXPECT_EQ(after.previewMode, before.previewMode);
        EXPECT_TRUE(after.enabled);
        // Compared with == inside EXPECT_TRUE, so a mismatch reports one boolean rather than
        // printing every sample.
        EXPECT_TRUE(after.master == before.master);
    }
    // With a path the file dialog is skipped: in the failure cases the only recorded request is
    // the error message.
    void Save(const QString& path = QString())
    {
        CoutCapture quiet;
        if (path.isEmpty())
            m_window->saveVideo();
        else
            m_window->saveVideo(path);
    }

    QTemporaryDir m_tmp;
    ScopedEnv m_tmpEnv{"TMPDIR", QFile::encodeName(m_tmp.path())};
    QString m_clip;
    QString m_out;
};

TEST_F(VideoSave, EveryFrameThroughTheStackWithTheAudio)
{
    LoadWithStack();
    // The processed first frame as the window shows it before the save.
    int w = 0;
    int h = 0;
    CPostProcessing::resultSize(&w, &h);
    ASSERT_EQ(QSize(w, h), QSize(320, 240));
    QByteArray shown(w * h * 3, 0);
    MP_MT_ConvertRGB48ToRGB24(w, h, w, h, CPostProcessing::resultBuffer(), reinterpret_cast<uint8_t*>(shown.data()));
    // A difference above 8 from the clip's first frame makes the later check meaningful: a first
    // frame within 4 of "shown" can only come through the stack, not from a copy of the clip.
    ASSERT_GT(MeanAbsoluteDifference(shown, FirstFrame(m_clip)), 8.0);

    const SWindowState before = State();
    UsageEventRecorder usage;
    DialogRecorder dialogs;
    dialogs.QueuePath(m_out + "/Mein Video");
    Save();
    const QString result = m_out + "/Mein Video.mp4";
    ASSERT_TRUE(QFile::exists(result));
    const SStreamFacts facts = ProbeFacts(result);
    EXPECT_EQ(facts.codec, "h264");
    EXPECT_EQ(QSize(facts.width, facts.height), QSize(320, 240));
    EXPECT_EQ(facts.frames, 50);
    EXPECT_EQ(facts.audioStreams, 1);
    EXPECT_EQ(facts.audioCodec, "aac");
    EXPECT_NEAR(AudioSeconds(result), 2.0, 0.1);
    EXPECT_LT(MeanAbsoluteDifference(FirstFrame(result), shown), 4.0);
    EXPECT_TRUE(usage.events.contains("1201_VideoProcessed"));
    // The file dialog was the only one.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    ExpectRestored(before);
    // The dock's destination description takes the size that was written.
    EXPECT_EQ(m_window->m_pVideoDock->m_DstDesc.m_iResolution, QSize(320, 240));
}

TEST_F(VideoSave, FailedStoppedOrDamagedSavesRestoreEverything)
{
    LoadWithStack();
    // Every block below compares with this one state, so each block must leave the window as it
    // found it for the next.
    const SWindowState before = State();
    {
        SCOPED_TRACE("unwritable folder");
        DialogRecorder dialogs;
        {
            // The folder is locked only inside this scope. The save must fail with a single
            // message carrying "Code:" and leave no file.
            UnwritableFolder locked(m_out);
            Save(m_out + "/locked.mp4");
        }
        EXPECT_FALSE(QFile::exists(m_out + "/locked.mp4"));
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_TRUE(dialogs.requests[0].text.contains("Code:")) << dialogs.requests[0].text.toStdString();
        ExpectRestored(before);
    }
    {
        SCOPED_TRACE("stopped");
        DialogRecorder dialogs;
        int frames = 0;
        // The handler wraps each frame's real processing. On the third frame it queues a Yes
        // before calling OnAbort directly and synchronously inside the frame loop, so any question
        // that call raises finds its answer waiting.
        CMovieHandling::SetFrameHandlerForTests([&](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output) {
            m_window->ProcessVideoFrame(source, output);
            if (++frames == 3) {
                dialogs.QueueAccept(true);
                QMetaObject::invokeMethod(m_window->m_pMovieHandling, "OnAbort", Qt::DirectConnection);
            }
        });
        Save(m_out + "/stopped.mp4");
        CMovieHandling::SetFrameHandlerForTests({});
        // Exactly three frames means no frame was processed after the stop.
        EXPECT_EQ(frames, 3);
        EXPECT_FALSE(QFile::exists(m_out + "/stopped.mp4"));
        ExpectRestored(before);
    }
    {
        SCOPED_TRACE("damaged source");
        const QString damaged = m_work + "/damaged.mp4";
        Write(damaged, "Dies ist kein Video.\n");
        const QString loaded = m_window->m_strVideoFilePath;
        // Points the source at a text file so only the save's reading fails; the real path goes
        // back before the checks, so the next block saves the loaded clip again.
        m_window->m_strVideoFilePath = damaged;
        DialogRecorder dialogs;
        Save(m_out + "/damaged.mp4");
        m_window->m_strVideoFilePath = loaded;
        EXPECT_FALSE(QFile::exists(m_out + "/damaged.mp4"));
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_TRUE(dialogs.requests[0].text.endsWith("0101")) << dialogs.requests[0].text.toStdString();
        ExpectRestored(before);
    }
    {
        SCOPED_TRACE("thrown");
        DialogRecorder dialogs;
        int frames = 0;
        // The exception on the third frame must pass out of saveVideo, and the job must still end
        // closed, with no file and a restored state.
        CMovieHandling::SetFrameHandlerForTests([&](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output) {
            m_window->ProcessVideoFrame(source, output);
            if (++frames == 3)
                throw std::runtime_error("frame failed");
        });
        {
            CoutCapture quiet;
            EXPECT_THROW(m_window->saveVideo(m_out + "/thrown.mp4"), std::runtime_error);
        }
        CMovieHandling::SetFrameHandlerForTests({});
        EXPECT_FALSE(QFile::exists(m_out + "/thrown.mp4"));
        EXPECT_FALSE(m_window->m_pMovieHandling->m_bJobOpen);
        ExpectRestored(before);
    }
    // No block leaves any file in "out", partial outputs included.
    EXPECT_TRUE(QDir(m_out).entryList(QDir::Files).isEmpty()) << QDir(m_out).entryList(QDir::Files).join(' ').toStdString();
}

TEST_F(VideoSave, TheDialogNamesTheFile)
{
    // Naming needs no long movie: ten frames show that the whole clip is written.
    m_clip = MakeClip(m_work, "film.mp4", "testsrc=duration=0.4:size=320x240:rate=25", "sine=frequency=440:duration=0.4",
                      {"-c:v", "libx264", "-c:a", "aac", "-shortest"});
    ASSERT_FALSE(m_clip.isEmpty());
    const int frames = ProbeFacts(m_clip).frames;
    // 0.4 s at 25 frames per second gives 10 frames; each written file must hold the same count.
    ASSERT_EQ(frames, 10);
    // Without a loaded video nothing happens.
    {
        DialogRecorder dialogs;
        // No video is loaded yet in this test, so saving must show no dialog at all.
        Save();
        EXPECT_TRUE(dialogs.requests.empty());
    }
    {
        CoutCapture quiet;
        m_window->loadVideo(m_clip, true);
    }
    // "own path" answers with the loaded clip itself and gets "film 2.mp4" beside it; ".mov" is
    // written as ".mp4"; a cancel writes nothing; with a results folder set, no last dialog path
    // is stored.
    const struct
    {
        const char* name;
        QString answer; // empty: cancelled
        QString written;
        QString resultsFolder;
    } cases[] = {
        {"own path", m_clip, m_work + "/film 2.mp4", QString()},
        {"typed .mov", m_out + "/typed.mov", m_out + "/typed.mp4", QString()},
        {"cancelled", QString(), QString(), QString()},
        {"results folder set", m_out + "/kept.mp4", m_out + "/kept.mp4", m_work},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each case so the stored-path checks see only this case's save.
        HDRLastSettings::setLastSetting(QString(), "lastDialogPath", false);
        g_pHDROptionsWindow->m_pPathLineEdit[3]->setText(c.resultsFolder);
        UsageEventRecorder usage;
        DialogRecorder dialogs;
        if (c.answer.isEmpty())
            dialogs.QueueAccept(false);
        else
            dialogs.QueuePath(c.answer);
        // Both folders are listed because the first case writes into m_work and the others into
        // m_out.
        const QStringList filesBefore = QDir(m_out).entryList(QDir::Files) + QDir(m_work).entryList(QDir::Files);
        Save();
        ASSERT_FALSE(dialogs.requests.empty());
        EXPECT_EQ(dialogs.requests[0].title, "Video speichern");
        if (c.written.isEmpty()) {
            EXPECT_EQ(QDir(m_out).entryList(QDir::Files) + QDir(m_work).entryList(QDir::Files), filesBefore);
            EXPECT_FALSE(usage.events.contains("1201_VideoProcessed"));
            EXPECT_TRUE(HDRLastSettings::getLastSetting("lastDialogPath").isEmpty());
        } else {
            EXPECT_EQ(ProbeFacts(c.written).frames, frames);
            const QString stored = HDRLastSettings::getLastSetting("lastDialogPath");
            if (c.resultsFolder.isEmpty())
                EXPECT_EQ(stored, QFileInfo(c.answer).absolutePath());
            else
                EXPECT_TRUE(stored.isEmpty()) << stored.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(m_out + "/typed.mov"));
    // The source itself is untouched.
    EXPECT_EQ(ProbeFacts(m_clip).frames, frames);
}

namespace {
// SHA-256 of the whole file, or an empty array if it cannot be opened, so the hash comparisons
// detect a change to any byte.
QByteArray FileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}
} // namespace

// The path the job writes is the one checked: a name typed without its
// extension never replaces the loaded video nor another video unasked.
TEST_F(VideoSave, NoSaveReplacesAVideoUnasked)
{
    m_clip = MakeClip(m_work, "clip.mp4", "testsrc=duration=0.4:size=320x240:rate=25", "sine=frequency=440:duration=0.4",
                      {"-c:v", "libx264", "-c:a", "aac", "-shortest"});
    ASSERT_FALSE(m_clip.isEmpty());
    // 0.2 s at 25 frames per second gives this clip 5 frames and no sound; 10 frames after the Ja
    // case shows that it was replaced by the loaded clip's save.
    const QString other = MakeClip(m_work, "other.mp4", "testsrc2=duration=0.2:size=160x120:rate=25", QString(),
                                   {"-c:v", "libx264"});
    ASSERT_FALSE(other.isEmpty());
    {
        CoutCapture quiet;
        m_window->loadVideo(m_clip, true);
    }
    ASSERT_TRUE(m_window->m_bVideoIsLoaded);
    const QByteArray clipHash = FileHash(m_clip);
    const QByteArray otherHash = FileHash(other);
    const QStringList filesBefore = QDir(m_work).entryList(QDir::Files, QDir::Name);
    HDRLastSettings::setLastSetting(m_work + "/x", "lastDialogPath", true);

    {
        SCOPED_TRACE("the loaded video's name without its extension");
        DialogRecorder dialogs;
        // "clip" plus ".mp4" is the loaded video. It is written as "clip 2.mp4" without any
        // question, and the clip's bytes stay the same.
        dialogs.QueuePath(m_work + "/clip");
        Save();
        ASSERT_EQ(dialogs.requests.size(), 1u) << dialogs.requests.back().text.toStdString();
        EXPECT_EQ(dialogs.requests[0].startPath, m_work + "/Mein Video.mp4");
        EXPECT_TRUE(FileHash(m_clip) == clipHash);
        EXPECT_EQ(ProbeFacts(m_work + "/clip 2.mp4").frames, 10);
    }
    {
        SCOPED_TRACE("another video's name without its extension, answered with Nein");
        DialogRecorder dialogs;
        dialogs.QueuePath(m_work + "/other");
        // The No answers the overwrite question: "other.mp4" keeps its hash, nothing is processed,
        // and only the earlier "clip 2.mp4" is new in the folder.
        dialogs.QueueAccept(false);
        UsageEventRecorder usage;
        Save();
        ASSERT_EQ(dialogs.requests.size(), 2u);
        EXPECT_EQ(dialogs.requests[1].kind, GUI::EDialogKind::MessageBox);
        EXPECT_EQ(dialogs.requests[1].text, "Datei existiert bereits. Überschreiben?");
        EXPECT_TRUE(FileHash(other) == otherHash);
        EXPECT_FALSE(usage.events.contains("1201_VideoProcessed"));
        QStringList expected = filesBefore + QStringList{"clip 2.mp4"};
        expected.sort();
        EXPECT_EQ(QDir(m_work).entryList(QDir::Files, QDir::Name), expected);
    }
    {
        SCOPED_TRACE("another video's name with another extension, answered with Ja");
        DialogRecorder dialogs;
        // ".mov" becomes ".mp4", so the question concerns "other.mp4"; after Ja that file holds
        // the 10-frame result and "other.mov" never exists.
        dialogs.QueuePath(m_work + "/other.mov");
        dialogs.QueueAccept(true);
        Save();
        ASSERT_EQ(dialogs.requests.size(), 2u);
        EXPECT_EQ(dialogs.requests[1].text, "Datei existiert bereits. Überschreiben?");
        EXPECT_FALSE(FileHash(other) == otherHash);
        EXPECT_EQ(ProbeFacts(other).frames, 10);
        EXPECT_FALSE(QFile::exists(m_work + "/other.mov"));
    }
    {
        SCOPED_TRACE("the proposal is a free name");
        // Occupying the proposed name makes the proposal move to the next free name, "Mein
        // Video_1.mp4"; the dialog is then cancelled.
        Write(m_work + "/Mein Video.mp4", "besetzt");
        DialogRecorder dialogs;
        dialogs.QueueAccept(false);
        Save();
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].startPath, m_work + "/Mein Video_1.mp4");
    }
    // After all four saves the loaded clip is still byte for byte the same.
    EXPECT_TRUE(FileHash(m_clip) == clipHash);
}

TEST_F(VideoSave, TheDockReturnsToTheBottomAndHides)
{
    CVideoDockWidget* dock = m_window->m_pVideoDock;
    m_window->ShowVideoDock(true);
    EXPECT_TRUE(dock->isVisible());
    dock->setFloating(true);
    ASSERT_TRUE(dock->isFloating());
    // A floating dock goes back to the bottom area; ShowVideoDock(false) then hides it.
    m_window->ResetVideoDock();
    EXPECT_FALSE(dock->isFloating());
    EXPECT_EQ(m_window->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    m_window->ShowVideoDock(false);
    EXPECT_FALSE(dock->isVisible());
}

} // namespace video_save_test
