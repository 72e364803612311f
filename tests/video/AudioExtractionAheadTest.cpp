#include "video/AudioExtractionAhead.h"
#include "video/CBin.h"
#include "video/CMovieHandling.h"

#include "toolkit/Helper_Events.h"
#include "toolkit/Helper_ImageBuffer.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/FakeToolkitOptions.h"
#include "tests/video/FramePassFixtures.h"
#include "tests/video/VideoFixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace audio_extraction_ahead_test {

using namespace VideoFixtures;
using SDstDesc = CMovieHandling::SDstDesc;

namespace {
// A stand-in program folder/name that records its arguments as a recording
// tool does, then runs each argument through the case branches (sh `case`
// items on "$a"), and ends with the tail ("$last" is the last argument).
SRecordingTool ChoosyTool(const QString& folder, const QString& name, const QByteArray& branches,
                          const QByteArray& tail)
{
    SRecordingTool tool{folder + "/" + name, folder + "/" + name + ".args"};
    QDir().mkpath(folder);
    const QByteArray args = QFile::encodeName(tool.argsFile);
    const QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + args + "'; done\n"
                              "printf '%s\\n' '" + kRunEnd.toLatin1() + "' >> '" + args + "'\n"
                              "for a in \"$@\"; do\n  case \"$a\" in\n" + branches + "  esac\n  last=\"$a\"\ndone\n" + tail;
    if (!WriteTextFile(tool.path, script))
        return {};
    QFile::setPermissions(tool.path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return tool;
}

// An ffmpeg that records its arguments and fails when one of them is
// "fail", sleeps a minute when one is "slow", else succeeds.
SRecordingTool ChoosyFFmpeg(const QString& folder)
{
    return ChoosyTool(folder, "ffmpeg", "    fail) exit 1 ;;\n    slow) exec sleep 60 ;;\n", "exit 0\n");
}

// An ffprobe that records its arguments, prints "report of" and its last
// argument, fails when an argument is "fail", and when one is "gated" waits
// for the file "gate" beside it before it ends.
SRecordingTool GatedFFprobe(const QString& folder)
{
    const QByteArray gate = QFile::encodeName(folder + "/gate");
    return ChoosyTool(folder, "ffprobe",
                      "    fail) exit 1 ;;\n    gated) while [ ! -e '" + gate + "' ]; do sleep 0.05; done ;;\n",
                      "printf 'report of %s\\n' \"$last\"\nexit 0\n");
}

class AudioExtractionAhead : public VideoTest
{
protected:
    void SetUp() override
    {
        m_tool = ChoosyFFmpeg(m_env.Work() + "/bin");
        ASSERT_FALSE(m_tool.path.isEmpty());
        m_path = std::make_unique<ScopedEnv>("PATH", PathWithFirst(m_env.Work() + "/bin"));
    }
    void TearDown() override
    {
        m_path.reset();
        CMovieHandling::SetFrameHandlerForTests({});
        VideoTest::TearDown();
    }

    SRecordingTool m_tool;
    std::unique_ptr<ScopedEnv> m_path;
};

struct STaken
{
    bool queued = false;
    bool succeeded = false;
};

STaken Take(CAudioExtractionAhead& ahead, const QStringList& arguments)
{
    STaken taken;
    taken.queued = ahead.Take(arguments, &taken.succeeded);
    return taken;
}
} // namespace

TEST_F(AudioExtractionAhead, RunsOneAfterAnotherAndEachTellsItsOwnResult)
{
    CAudioExtractionAhead ahead(nullptr);
    ahead.Arm();
    ahead.Begin({{"first"}, {"fail"}, {"third"}});
    // The last is taken first: it waits for the two before it.
    const STaken third = Take(ahead, {"third"});
    EXPECT_TRUE(third.queued);
    EXPECT_TRUE(third.succeeded);
    const STaken failed = Take(ahead, {"fail"});
    EXPECT_TRUE(failed.queued);
    EXPECT_FALSE(failed.succeeded);
    EXPECT_TRUE(Take(ahead, {"first"}).succeeded);
    // A run that was never queued is the caller's to start.
    EXPECT_FALSE(Take(ahead, {"other"}).queued);
    EXPECT_EQ(RecordedRuns(m_tool), (QList<QStringList>{{"first"}, {"fail"}, {"third"}}));
    EXPECT_FALSE(ahead.IsRunning());
}

TEST_F(AudioExtractionAhead, NothingStartsUnlessArmedAndOnlyOncePerArming)
{
    CAudioExtractionAhead ahead(nullptr);
    ahead.Begin({{"early"}});
    EXPECT_FALSE(Take(ahead, {"early"}).queued);
    ahead.Arm();
    ahead.Begin({{"first"}});
    ahead.Begin({{"again"}});
    EXPECT_TRUE(Take(ahead, {"first"}).succeeded);
    EXPECT_FALSE(Take(ahead, {"again"}).queued);
    ahead.Disarm();
    EXPECT_FALSE(Take(ahead, {"first"}).queued);
    EXPECT_EQ(RecordedRuns(m_tool), (QList<QStringList>{{"first"}}));
}

TEST_F(AudioExtractionAhead, AKillEndsTheRunAndFailsThoseNotEnded)
{
    CAudioExtractionAhead ahead(nullptr);
    ahead.Arm();
    ahead.Begin({{"done"}, {"slow"}, {"never"}});
    EXPECT_TRUE(Take(ahead, {"done"}).succeeded);
    QElapsedTimer waited;
    waited.start();
    while (RecordedRuns(m_tool).size() < 2 && waited.elapsed() < 10000)
        QTest::qWait(20);
    ASSERT_TRUE(ahead.IsRunning());
    // The runner's kill waits for the end with events processed: the killed
    // run's end is delivered while Kill() still runs. No run may start from
    // it, not even one killed again before it could record itself.
    int starts = 0;
    QObject::connect(ahead.Runner()->m_pProcess, &QProcess::started, [&starts] { ++starts; });
    ahead.Kill();
    EXPECT_FALSE(ahead.IsRunning());
    Helper::ProcessPendingEvents();
    EXPECT_FALSE(ahead.IsRunning());
    EXPECT_EQ(starts, 0);
    const STaken slow = Take(ahead, {"slow"});
    EXPECT_TRUE(slow.queued);
    EXPECT_FALSE(slow.succeeded);
    EXPECT_FALSE(Take(ahead, {"never"}).succeeded);
    EXPECT_TRUE(Take(ahead, {"done"}).succeeded);
    EXPECT_EQ(RecordedRuns(m_tool).size(), 2);
}

struct SProbeEnd
{
    QString report;
    bool succeeded = false;
    QByteArray output;
    bool operator==(const SProbeEnd&) const = default;
};

TEST_F(AudioExtractionAhead, ProbesRunBesideTheCallerAndTheRunsAreMadeAfterTheirEnds)
{
    const SRecordingTool probe = GatedFFprobe(m_env.Work() + "/bin");
    ASSERT_FALSE(probe.path.isEmpty());
    CAudioExtractionAhead ahead(nullptr);
    ahead.Arm();
    std::vector<SProbeEnd> ends;
    int endsBeforeRuns = -1;
    ahead.BeginAfterProbes(
        {{{"gated", "a"}, "a.ini"}, {{"fail"}, "fail.ini"}, {{"b"}, "b.ini"}},
        [&](const CAudioExtractionAhead::SProbe& p, bool succeeded, const QByteArray& output) {
            ends.push_back({p.report, succeeded, output});
        },
        [&] {
            endsBeforeRuns = int(ends.size());
            return std::vector<QStringList>{{"first"}};
        });
    // The first probe waits at its gate, and the caller does not wait for it.
    EXPECT_TRUE(ahead.IsRunning());
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(endsBeforeRuns, -1);
    ASSERT_TRUE(WriteTextFile(m_env.Work() + "/bin/gate", "open"));
    EXPECT_TRUE(Take(ahead, {"first"}).succeeded);
    EXPECT_EQ(ends, (std::vector<SProbeEnd>{{"a.ini", true, "report of a\n"},
                                            {"fail.ini", false, ""},
                                            {"b.ini", true, "report of b\n"}}));
    EXPECT_EQ(endsBeforeRuns, 3);
    EXPECT_EQ(RecordedRuns(probe), (QList<QStringList>{{"gated", "a"}, {"fail"}, {"b"}}));
    EXPECT_EQ(RecordedRuns(m_tool), (QList<QStringList>{{"first"}}));
    EXPECT_FALSE(ahead.IsRunning());
}

TEST_F(AudioExtractionAhead, AKillWhileAProbeRunsBeginsNoRun)
{
    const SRecordingTool probe = GatedFFprobe(m_env.Work() + "/bin");
    ASSERT_FALSE(probe.path.isEmpty());
    CAudioExtractionAhead ahead(nullptr);
    ahead.Arm();
    int ends = 0;
    bool runsMade = false;
    ahead.BeginAfterProbes({{{"gated"}, "a.ini"}, {{"b"}, "b.ini"}},
                           [&](const CAudioExtractionAhead::SProbe&, bool, const QByteArray&) { ++ends; },
                           [&] {
                               runsMade = true;
                               return std::vector<QStringList>{{"first"}};
                           });
    ASSERT_TRUE(ahead.IsRunning());
    ahead.Kill();
    EXPECT_FALSE(ahead.IsRunning());
    ahead.FinishProbes();
    EXPECT_FALSE(Take(ahead, {"first"}).queued);
    // The killed probe's end was delivered inside the kill.
    Helper::ProcessPendingEvents();
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(runsMade);
    // The killed probe may have been stopped before it recorded itself.
    EXPECT_FALSE(RecordedRuns(probe).contains(QStringList{"b"}));
    EXPECT_TRUE(RecordedRuns(m_tool).isEmpty());
}

// The real ffmpeg again: the extraction of a job's audio stream is done
// while the frames still pass, and the movie gets the stream as before.
class AudioExtractionDuringTheFramePass : public VideoTest
{
protected:
    void TearDown() override
    {
        CMovieHandling::SetFrameHandlerForTests({});
        VideoTest::TearDown();
    }
    SDstDesc DstDesc()
    {
        SDstDesc dst;
        dst.SetCodec(SDstDesc::eCODEC0);
        dst.SetPath(m_env.Work() + "/out/result.mp4");
        QDir().mkpath(m_env.Work() + "/out");
        return dst;
    }
    QStringList AudioWorkFiles() const
    {
        return QDir(m_env.Work() + "/out").entryList({"*_Tmp_AudioStream*"}, QDir::Files);
    }
    // A whole job on the standard clip, every frame inverted and then handed
    // to afterFrame with its number; no box may show.
    void RunJob(CMovieHandling& movie, const SDstDesc& dst, const std::function<void(int frame)>& afterFrame)
    {
        const QString clip = Clip();
        ASSERT_FALSE(clip.isEmpty());
        FakeToolkitOptions options;
        DialogRecorder dialogs;
        int frames = 0;
        CMovieHandling::SetFrameHandlerForTests([&](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output) {
            InvertFrame(source, output);
            afterFrame(++frames);
        });
        CMovieHandling::SJob job = movie.OpenJob(clip, dst);
        EXPECT_EQ(movie.ProcessJob(job), 0);
        movie.CloseJob(job);
        EXPECT_TRUE(dialogs.requests.empty());
    }
};

TEST_F(AudioExtractionDuringTheFramePass, TheAudioWorkFileIsWrittenBeforeTheLastFrame)
{
    CMovieHandling movie(nullptr);
    bool extractedDuringPass = false;
    RunJob(movie, DstDesc(), [&](int frame) {
        if (frame != 45)
            return;
        QElapsedTimer waited;
        waited.start();
        while (!movie.m_pAudioAhead->IsArmed() || movie.IsRunning() || AudioWorkFiles().isEmpty()) {
            if (waited.elapsed() > 10000)
                return;
            QTest::qWait(20);
        }
        extractedDuringPass = QFileInfo(m_env.Work() + "/out/" + AudioWorkFiles().first()).size() > 0;
    });
    EXPECT_TRUE(extractedDuringPass);
    const SStreamFacts facts = ProbeFacts(m_env.Work() + "/out/result.mp4");
    EXPECT_EQ(facts.frames, 50);
    EXPECT_EQ(facts.audioStreams, 1);
    EXPECT_EQ(facts.audioCodec, "aac");
    EXPECT_TRUE(AudioWorkFiles().isEmpty());
    EXPECT_FALSE(movie.IsRunning());
}

TEST_F(AudioExtractionDuringTheFramePass, AFramePassOnItsOwnExtractsNothing)
{
    const QString clip = Clip();
    ASSERT_FALSE(clip.isEmpty());
    FakeToolkitOptions options;
    CMovieHandling movie(nullptr);
    CMovieHandling::SetFrameHandlerForTests(InvertFrame);
    const CMovieHandling::SJob job = movie.OpenJob(clip, DstDesc());
    EXPECT_EQ(movie.ProcessVideo(job), 0);
    EXPECT_FALSE(movie.IsRunning());
    EXPECT_TRUE(AudioWorkFiles().isEmpty());
    movie.CloseJob(job);
}

// The user stops the save while the audio pass extracts the second of two
// streams: the first stream's file is there, but neither the mux nor the
// metadata run may start after the stop.
TEST_F(AudioExtractionDuringTheFramePass, AStopDuringTheAudioPassStartsNoLaterRun)
{
    const QString clip = MakeWithFFmpeg(
        m_env.Work(), "two_streams.mp4",
        {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=duration=2:size=320x240:rate=25", "-f", "lavfi", "-i",
         "sine=frequency=440:duration=2", "-f", "lavfi", "-i", "sine=frequency=660:duration=2", "-map", "0", "-map",
         "1", "-map", "2", "-c:v", "libx264", "-c:a", "aac", "-shortest"});
    ASSERT_FALSE(clip.isEmpty());
    const QString bin = m_env.Work() + "/bin";
    const QString marker = bin + "/second_stream_started";
    const SRecordingTool tool = ChoosyTool(bin, "ffmpeg",
                                           "    0:a:1) : > '" + QFile::encodeName(marker) + "'; exec sleep 60 ;;\n",
                                           "exec '" + QFile::encodeName(RealTool("ffmpeg")) + "' \"$@\"\n");
    ASSERT_FALSE(tool.path.isEmpty());
    const ScopedEnv path("PATH", PathWithFirst(bin));
    FakeToolkitOptions options;
    options.safety = false;
    DialogRecorder dialogs;
    CMovieHandling movie(nullptr);
    CMovieHandling::SetFrameHandlerForTests(InvertFrame);
    const CMovieHandling::SJob job = movie.OpenJob(clip, DstDesc());
    ASSERT_EQ(movie.ProcessVideo(job), 0);
    const qsizetype before = RecordedRuns(tool).size();
    // The stop comes while the pass waits for the second stream's run.
    QTimer stop;
    QObject::connect(&stop, &QTimer::timeout, [&] {
        if (!movie.m_bAbort && QFileInfo::exists(marker))
            QMetaObject::invokeMethod(&movie, "OnAbort", Qt::DirectConnection);
    });
    stop.start(10);
    movie.ProcessAudio(job);
    movie.ProcessMetadata(job);
    stop.stop();
    EXPECT_TRUE(movie.m_bAbort);
    EXPECT_FALSE(movie.IsRunning());
    const QList<QStringList> runs = RecordedRuns(tool).mid(before);
    ASSERT_EQ(runs.size(), 2) << "a run started after the stop";
    EXPECT_TRUE(runs[0].contains("0:a:0"));
    EXPECT_TRUE(runs[1].contains("0:a:1"));
    EXPECT_TRUE(dialogs.requests.empty());
    movie.CloseJob(job);
}

TEST_F(AudioExtractionDuringTheFramePass, WithoutAudioWantedNoExtractionRuns)
{
    CMovieHandling movie(nullptr);
    bool armed = false;
    SDstDesc dst = DstDesc();
    dst.m_bCopyAudio = false;
    RunJob(movie, dst, [&](int) { armed = armed || movie.m_pAudioAhead->IsArmed(); });
    EXPECT_FALSE(armed);
    EXPECT_FALSE(ProbeFacts(m_env.Work() + "/out/result.mp4").audio);
}

} // namespace audio_extraction_ahead_test
