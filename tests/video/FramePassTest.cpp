/*
 * Tests the frame pass of CMovieHandling::ProcessVideo, where each decoded rgb24 source frame goes
 * with an output buffer to a per-frame hook, and the outputs are encoded into the job's video
 * stream. The fixture opens jobs that write out/result.mp4 in the work folder, and it can rewrite
 * the probe cache so the source claims another frame count. Tests install the hook with
 * SetFrameHandlerForTests and then check the return code (0 or 2 here), the log lines captured
 * from cout, the progress messages, the frame sizes and order, and that no child process outlives
 * an abort, a throw or a failed write. TearDown clears the hook so it cannot carry over into the
 * next test. Two tests call HDRMainWindow::ProcessVideoFrame directly through a subclass that
 * records the pointer form.
 */
#include "video/CMovieHandling.h"

#include "mainwindow/HDRMainWindow.h"
#include "toolkit/HDRProgressThread.h"
#include "toolkit/Helper_ImageBuffer.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/FakeToolkitOptions.h"
#include "tests/common/ProgressRecorder.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/UnwritableFolder.h"
#include "tests/video/FramePassFixtures.h"
#include "tests/video/VideoFixtures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>
#include <unistd.h>

namespace frame_pass_test {

using namespace VideoFixtures;
using SDstDesc = CMovieHandling::SDstDesc;

namespace {
// A hook that touches neither buffer, so whatever the pass put into the output before the call is
// what gets encoded.
void LeaveAlone(Helper::CRGB24Buffer&, Helper::CRGB24Buffer&) {}

class FramePass : public VideoTest
{
protected:
    void TearDown() override
    {
        // An empty handler puts the pass back on its default hook, which
        // UntouchedOutputIsWrittenBlack calls the main window's own hook; without this reset a
        // capturing lambda would outlive the test's locals.
        CMovieHandling::SetFrameHandlerForTests({});
        VideoTest::TearDown();
    }
    // A job on the source with the destination out/result.mp4 of the work
    // folder, opened on the movie object (its work folder set, no caches).
    CMovieHandling::SJob OpenJob(CMovieHandling& movie, const QString& source, const QSize& resolution = QSize(-2, -2))
    {
        SDstDesc dst;
        dst.SetCodec(SDstDesc::eCODEC0);
        dst.SetPath(m_env.Work() + "/out/result.mp4");
        // The default QSize(-2, -2) is invalid, so the destination gets no resolution and keeps
        // the source size.
        if (resolution.isValid())
            dst.SetResolution(resolution);
        // The out folder must exist before the job is opened and before the encoder writes into
        // it.
        QDir().mkpath(m_env.Work() + "/out");
        return movie.OpenJob(source, dst);
    }
    // Probes the source, then states another frame count in its cache.
    void SetCountedFrames(CMovieHandling& movie, const QString& source, int frames)
    {
        // Probing first writes the source's ini cache, so the file opened below exists.
        ASSERT_GT(movie.GetNumFrames(source), 0);
        const QString cache = movie.SrcVideoIni(movie.MainVideoStream(source));
        QFile file(cache);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        // Only the whole nb_frames line is replaced, e.g. nb_frames=50 becomes nb_frames=20 when
        // frames is 20.
        text.replace(QRegularExpression("(?m)^nb_frames=\\d+$"), QString("nb_frames=%1").arg(frames));
        ASSERT_TRUE(WriteTextFile(cache, text.toUtf8()));
        // The count read back must be the edited one, which shows GetNumFrames takes it from the
        // cache and does not probe again.
        ASSERT_EQ(movie.GetNumFrames(source), frames);
    }
    // Runs the pass on the source with the job resolution: the sizes the hook
    // sees and the size of the work file.
    void ExpectFrameSizes(const QString& source, const QSize& resolution, const QSize& sourceSize,
                          const QSize& outputSize)
    {
        CMovieHandling movie(nullptr);
        const CMovieHandling::SJob job = OpenJob(movie, source, resolution);
        QSize seenSource;
        QSize seenOutput;
        CMovieHandling::SetFrameHandlerForTests([&](Helper::CRGB24Buffer& sourceFrame, Helper::CRGB24Buffer& output) {
            seenSource = sourceFrame.GetSize();
            seenOutput = output.GetSize();
        });
        EXPECT_EQ(movie.ProcessVideo(job), 0);
        EXPECT_EQ(seenSource, sourceSize);
        EXPECT_EQ(seenOutput, outputSize);
        // The work file is probed too, so the size the hook saw must also be the size the encoder
        // was given.
        const SStreamFacts facts = ProbeFacts(movie.VideoStreamPath(job));
        EXPECT_EQ(QSize(facts.width, facts.height), outputSize);
        movie.CloseJob(job);
    }
    QString MakeFrames(const QString& name, int frames)
    {
        // The testsrc filter would last 200 frames (8 s at 25 fps); -frames:v stops the clip at
        // exactly the requested count.
        return MakeClip(m_env.Work(), name, "testsrc=duration=8:size=320x240:rate=25", QString(),
                        {"-c:v", "libx264", "-frames:v", QString::number(frames)});
    }
};
} // namespace

TEST_F(FramePass, InvertingHookGivesTheInvertedMovie)
{
    const QString clip = Clip();
    ASSERT_FALSE(clip.isEmpty());
    FakeToolkitOptions options;
    CMovieHandling movie(nullptr);
    const CMovieHandling::SJob job = OpenJob(movie, clip);
    CMovieHandling::SetFrameHandlerForTests(InvertFrame);
    ProgressRecorder recorder;
    // Two steps are registered, 42 and 40; the checks below need step 42 to reach 1.0 and step 40
    // to climb from 0 to 1.
    HDRProgressThread progress(2, 0);
    ProgressRegisterStep(42, 0);
    ProgressRegisterStep(40, 0);
    // The pass reports through this pointer only while it is set; it is cleared again before the
    // local progress thread goes away.
    movie.m_pProgress = &progress;
    CoutCapture out;
    const int result = movie.ProcessVideo(job);
    movie.m_pProgress = nullptr;
    const std::string log = out.Text();
    EXPECT_EQ(result, 0);

    const QString stream = movie.VideoStreamPath(job);
    const SStreamFacts facts = ProbeFacts(stream);
    EXPECT_EQ(facts.codec, "h264");
    EXPECT_EQ(facts.width, 320);
    EXPECT_EQ(facts.height, 240);
    EXPECT_EQ(facts.frames, 50);
    EXPECT_FALSE(facts.audio);
    QByteArray expected = FirstFrame(clip);
    // The expected picture is the source with every byte inverted, e.g. 30 becomes 225; the limit
    // of 4.0 below leaves room for lossy encoding.
    for (char& byte : expected)
        byte = char(255 - static_cast<unsigned char>(byte));
    EXPECT_LT(MeanAbsoluteDifference(FirstFrame(stream), expected), 4.0);

    // 230400 bytes is one 320x240 rgb24 frame (320 * 240 * 3); a read of 0 bytes after the
    // fiftieth frame is how the end of the decoded stream shows in the log.
    EXPECT_NE(log.find("CMovieHandling::ProcessVideo() -> Read aborted -> (0 bytes of 230400 bytes)"),
              std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ProcessVideo() -> errno: "), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ProcessVideo() -> Frames processed: 50"), std::string::npos);
    // 0.2 MB is the same 230400-byte frame size given in megabytes.
    EXPECT_NE(log.find("CMovieHandling::ProcessVideo() -> Src frames Resolution: 320x240   Size: 0.2 MB."),
              std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ProcessVideo() -> Frame-Rate: 25/1  = 25 FPS"), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ProcessVideo() -> Ret: 0"), std::string::npos);

    // The start values lie outside 0..1, so the first step-40 message sets both; rising stays true
    // only while each value is at least the one before it.
    float last40 = -1.0f;
    float first40 = 2.0f;
    bool rising = true;
    bool count42Done = false;
    for (const auto& [message, overall] : recorder.Messages()) {
        if (message.iStepId == 42 && message.fProgress == 1.0f)
            count42Done = true;
        if (message.iStepId != 40)
            continue;
        rising = rising && message.fProgress >= last40;
        first40 = std::min(first40, message.fProgress);
        last40 = message.fProgress;
    }
    EXPECT_TRUE(count42Done);
    EXPECT_TRUE(rising);
    EXPECT_EQ(first40, 0.0f);
    EXPECT_EQ(last40, 1.0f);
    movie.CloseJob(job);
}

TEST_F(FramePass, RotatedClipArrivesUpright)
{
    // The stream is copied unchanged and only gains rotate=90 metadata, so the stored pictures are
    // still 320x240.
    const QString rot = RemuxClip(Clip(), m_env.Work() + "/rot.mp4", {"-c", "copy", "-metadata:s:v:0", "rotate=90"});
    ASSERT_FALSE(rot.isEmpty());
    // Both the source and the output reach the hook as 240x320, with width and height swapped: the
    // rotation has already been applied.
    ExpectFrameSizes(rot, QSize(-2, -2), QSize(240, 320), QSize(240, 320));
}

TEST_F(FramePass, AtLeastHalfTheCountedFramesMustBeWritten)
{
    const struct
    {
        int delivered;
        int counted;
        int result;
    } cases[] = {{10, 20, 0}, {9, 20, 2}, {1, 1, 0}, {10, 19, 0}, {10, 21, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delivered << " of " << c.counted);
        const QString clip = MakeFrames(QString("frames%1.mp4").arg(c.delivered), c.delivered);
        ASSERT_FALSE(clip.isEmpty());
        CMovieHandling movie(nullptr);
        const CMovieHandling::SJob job = OpenJob(movie, clip);
        SetCountedFrames(movie, clip, c.counted);
        CoutCapture out;
        EXPECT_EQ(movie.ProcessVideo(job), c.result);
        // The log gives the real number of frames delivered, whatever the result.
        EXPECT_NE(out.Text().find("Frames processed: " + std::to_string(c.delivered)), std::string::npos);
        movie.CloseJob(job);
    }
}

TEST_F(FramePass, NoCountedFrameOpensNoPipe)
{
    const QString clip = Clip();
    CMovieHandling movie(nullptr);
    const CMovieHandling::SJob job = OpenJob(movie, clip);
    // With a stated count of 0, the pass must return 2 before it opens any pipe, calls the hook or
    // creates the stream file.
    SetCountedFrames(movie, clip, 0);
    int calls = 0;
    CMovieHandling::SetFrameHandlerForTests([&](Helper::CRGB24Buffer&, Helper::CRGB24Buffer&) { ++calls; });
    CoutCapture out;
    EXPECT_EQ(movie.ProcessVideo(job), 2);
    const std::string log = out.Text();
    EXPECT_EQ(log.find("CMovieHandling::OpenPipe()"), std::string::npos);
    EXPECT_EQ(log.find("Frames processed"), std::string::npos);
    EXPECT_EQ(log.find("Src frames Resolution"), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ProcessVideo() -> Ret: 2"), std::string::npos);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(QFile::exists(movie.VideoStreamPath(job)));
    movie.CloseJob(job);
}

TEST_F(FramePass, UntouchedOutputIsWrittenBlack)
{
    const QString clip = Clip();
    const struct
    {
        QSize resolution;
        bool useHook;
        QSize expected;
    } cases[] = {
        // A hook that leaves the output alone.
        {QSize(-2, -2), true, QSize(320, 240)},
        // The main window's own hook with another output size.
        {QSize(160, 120), false, QSize(160, 120)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.width());
        CMovieHandling movie(nullptr);
        const CMovieHandling::SJob job = OpenJob(movie, clip, c.resolution);
        CMovieHandling::SetFrameHandlerForTests(c.useHook ? CMovieHandling::FrameHandler(LeaveAlone)
                                                          : CMovieHandling::FrameHandler());
        std::unique_ptr<HDRMainWindow> window;
        if (!c.useHook) {
            window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
            // Building the window must register it as g_pMainWindow, which the default hook
            // depends on.
            ASSERT_EQ(g_pMainWindow, window.get());
        }
        CoutCapture out;
        EXPECT_EQ(movie.ProcessVideo(job), 0);
        // The window goes away after the pass but before the stream is probed.
        window.reset();
        const QString stream = movie.VideoStreamPath(job);
        const SStreamFacts facts = ProbeFacts(stream);
        EXPECT_EQ(QSize(facts.width, facts.height), c.expected);
        EXPECT_EQ(facts.frames, 50);
        const QByteArray frame = FirstFrame(stream);
        // One rgb24 frame of the expected size, e.g. 160 * 120 * 3 = 57600 bytes; a mean under 2.0
        // against zeros means it is black.
        ASSERT_EQ(frame.size(), c.expected.width() * c.expected.height() * 3);
        EXPECT_LT(MeanAbsoluteDifference(frame, QByteArray(frame.size(), '\0')), 2.0);
        movie.CloseJob(job);
    }
}

TEST_F(FramePass, OddSourceSizes)
{
    // yuv444p lets libx264 encode the odd 321x241 size at all.
    const QString odd = MakeClip(m_env.Work(), "odd.mp4", "testsrc=duration=2:size=321x241:rate=25", QString(),
                                 {"-c:v", "libx264", "-pix_fmt", "yuv444p"});
    ASSERT_FALSE(odd.isEmpty());
    // When 321x241 is asked for, the source reaches the hook at its odd size but the output comes
    // through as 320x240, one pixel less each way.
    ExpectFrameSizes(odd, QSize(321, 241), QSize(321, 241), QSize(320, 240));
    {
        // The encoder refuses odd sizes: a short write, no hang.
        CMovieHandling movie(nullptr);
        const CMovieHandling::SJob job = OpenJob(movie, odd);
        CMovieHandling::SetFrameHandlerForTests(LeaveAlone);
        CoutCapture out;
        // Without a resolution the output keeps the odd source size; the pass must come back with
        // 2 and a write-abort line instead of blocking on the encoder.
        EXPECT_EQ(movie.ProcessVideo(job), 2);
        EXPECT_NE(out.Text().find("CMovieHandling::ProcessVideo() -> write aborted -> ("), std::string::npos);
        EXPECT_TRUE(ChildProcesses().isEmpty()) << ChildProcesses().join(' ').toStdString();
        movie.CloseJob(job);
    }
}

namespace {
// The main window with the pointer form recorded.
class RecordingWindow : public HDRMainWindow
{
public:
    RecordingWindow() : HDRMainWindow(0, QString(), "Linux Test") {}
    using HDRMainWindow::ProcessVideoFrame;
    // Counts each call, stores its six arguments as integers, and notes whether both watched
    // buffers were cleared by the time the call was made, then runs the base processing.
    void ProcessVideoFrame(unsigned char* source, int sourceWidth, int sourceHeight, unsigned char* output,
                           int outputWidth, int outputHeight) override
    {
        ++calls;
        args = {reinterpret_cast<quintptr>(source), quintptr(sourceWidth), quintptr(sourceHeight),
                reinterpret_cast<quintptr>(output), quintptr(outputWidth), quintptr(outputHeight)};
        // bothCleared can only be true when both watch pointers are set.
        bothCleared = watchedSource && watchedOutput && watchedSource->IsCleared() && watchedOutput->IsCleared();
        HDRMainWindow::ProcessVideoFrame(source, sourceWidth, sourceHeight, output, outputWidth, outputHeight);
    }
    int calls = 0;
    std::vector<quintptr> args;
    bool bothCleared = false;
    const Helper::CRGB24Buffer* watchedSource = nullptr;
    const Helper::CRGB24Buffer* watchedOutput = nullptr;
};
} // namespace

TEST_F(FramePass, BufferHookCallsThePointerFormOnlyForTwoFrames)
{
    RecordingWindow window;
    // The kinds of buffer: no memory, memory without a size (0 x 0), a frame.
    enum EKind { eNone, eSizeless, eFrame };
    const struct
    {
        EKind source;
        EKind output;
        QSize outputSize;
        bool called;
    } cases[] = {
        {eNone, eFrame, QSize(4, 2), false},     {eFrame, eNone, QSize(4, 2), false},
        {eSizeless, eFrame, QSize(4, 2), false}, {eFrame, eSizeless, QSize(4, 2), false},
        {eNone, eNone, QSize(4, 2), false},      {eFrame, eFrame, QSize(4, 2), true},
        {eFrame, eFrame, QSize(2, 3), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << " " << c.output << " " << c.outputSize.width());
        // eNone leaves the buffer without memory; the other two kinds allocate with clearing put
        // off until first use.
        auto make = [](Helper::CRGB24Buffer& buffer, EKind kind, const QSize& size) {
            if (kind == eSizeless)
                buffer.tCreate(24, Helper::eCP_ON_FIRST_USE);
            else if (kind == eFrame)
                buffer.CreateForSize(size, Helper::eCP_ON_FIRST_USE);
        };
        Helper::CRGB24Buffer source;
        Helper::CRGB24Buffer output;
        make(source, c.source, QSize(4, 2));
        make(output, c.output, c.outputSize);
        window.calls = 0;
        window.bothCleared = false;
        window.watchedSource = &source;
        window.watchedOutput = &output;
        // For the cases that must not reach the pointer form, the output is filled with 7s first,
        // so any clearing or writing by the buffer hook would show.
        if (!c.called) {
            // An output with content that must stay; the source untouched.
            if (unsigned char* bytes = output.HandleClearPolicy())
                std::fill(bytes, bytes + output.GetCapacity(), 7);
            window.ProcessVideoFrame(source, output);
            EXPECT_EQ(window.calls, 0);
            EXPECT_FALSE(source.IsCleared());
            // The count only runs where a pointer comes back, and it requires that every byte of
            // the capacity is still 7.
            if (const unsigned char* bytes = output.HandleClearPolicy()) {
                EXPECT_EQ(std::count(bytes, bytes + output.GetCapacity(), 7), qsizetype(output.GetCapacity()));
            }
            continue;
        }
        window.ProcessVideoFrame(source, output);
        EXPECT_EQ(window.calls, 1);
        // On a real call the clear-on-first-use policy has been applied to both buffers before the
        // pointer form sees them.
        EXPECT_TRUE(window.bothCleared);
        ASSERT_EQ(window.args.size(), 6u);
        // The pointers passed on are the buffers' own memory, so the pointer form works on them in
        // place.
        EXPECT_EQ(window.args[0], reinterpret_cast<quintptr>(source.HandleClearPolicy()));
        EXPECT_EQ(window.args[1], quintptr(4));
        EXPECT_EQ(window.args[2], quintptr(2));
        EXPECT_EQ(window.args[3], reinterpret_cast<quintptr>(output.HandleClearPolicy()));
        EXPECT_EQ(window.args[4], quintptr(c.outputSize.width()));
        EXPECT_EQ(window.args[5], quintptr(c.outputSize.height()));
    }
}

TEST_F(FramePass, PointerFormWithoutASeriesLeavesTheOutput)
{
    // No series, no master image: nothing to process the frame with, so
    // the output keeps what it held; only the frame counter moves on.
    RecordingWindow window;
    std::vector<unsigned char> source(4 * 2 * 3);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<unsigned char>(i + 1);
    // The counter is read before the calls; it must grow by one for each call even though no
    // output changes.
    const int counter = window.m_iVideoFrameCounter;
    std::vector<unsigned char> output(source.size(), 9);
    window.ProcessVideoFrame(source.data(), 4, 2, output.data(), 4, 2);
    EXPECT_EQ(output, std::vector<unsigned char>(source.size(), 9));
    std::vector<unsigned char> other(2 * 4 * 3, 9);
    // The same 24 bytes in a 2x4 shape must stay untouched as well.
    window.ProcessVideoFrame(source.data(), 4, 2, other.data(), 2, 4);
    EXPECT_EQ(other, std::vector<unsigned char>(2 * 4 * 3, 9));
    EXPECT_EQ(window.m_iVideoFrameCounter, counter + 2);
}

TEST_F(FramePass, AbortAfterTheThirdFrameEndsBothPipes)
{
    const QString clip = Clip();
    FakeToolkitOptions options;
    options.safety = false;
    CMovieHandling movie(nullptr);
    const CMovieHandling::SJob job = OpenJob(movie, clip);
    int frames = 0;
    CMovieHandling::SetFrameHandlerForTests([&](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output) {
        InvertFrame(source, output);
        if (++frames == 3)
            QMetaObject::invokeMethod(&movie, "OnAbort", Qt::DirectConnection);
    });
    CoutCapture out;
    EXPECT_EQ(movie.ProcessVideo(job), 2);
    const std::string log = out.Text();
    EXPECT_EQ(frames, 3);
    EXPECT_NE(log.find("CMovieHandling::ProcessVideo() -> Frames processed: 3"), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ProcessVideo() -> Aborted."), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ProcessVideo() -> Ret: 2"), std::string::npos);
    EXPECT_TRUE(ChildProcesses().isEmpty()) << ChildProcesses().join(' ').toStdString();
    movie.CloseJob(job);
}

TEST_F(FramePass, TruncatedSourceEndsWithAResult)
{
    const QString clip = Clip();
    const QString truncated = MakeTruncatedClip(clip, m_env.Work());
    ASSERT_FALSE(truncated.isEmpty());
    CMovieHandling movie(nullptr);
    const CMovieHandling::SJob job = OpenJob(movie, truncated);
    CMovieHandling::SetFrameHandlerForTests(InvertFrame);
    CoutCapture out;
    const int result = movie.ProcessVideo(job);
    // A truncated file yields an unknown number of frames, so either result is accepted; what
    // counts is that the pass ends, logs the same result and leaves no child process.
    EXPECT_TRUE(result == 0 || result == 2) << result;
    EXPECT_NE(out.Text().find("CMovieHandling::ProcessVideo() -> Ret: " + std::to_string(result)), std::string::npos);
    EXPECT_TRUE(ChildProcesses().isEmpty()) << ChildProcesses().join(' ').toStdString();
    movie.CloseJob(job);
}

TEST_F(FramePass, UnwritableDestinationGivesAShortWrite)
{
    const QString clip = Clip();
    CMovieHandling movie(nullptr);
    const CMovieHandling::SJob job = OpenJob(movie, clip);
    // The probes write their caches before the folder closes.
    ASSERT_EQ(movie.GetNumFrames(clip), 50);
    ASSERT_EQ(movie.GetVideoSize(clip), QSize(320, 240));
    CMovieHandling::SetFrameHandlerForTests(InvertFrame);
    CoutCapture out;
    int result = -1;
    {
        // The braces keep the folder unwritable only while the pass runs, so CloseJob afterwards
        // runs on a normal folder.
        UnwritableFolder closed(m_env.Work() + "/out");
        result = movie.ProcessVideo(job);
    }
    EXPECT_EQ(result, 2);
    EXPECT_NE(out.Text().find("CMovieHandling::ProcessVideo() -> write aborted -> ("), std::string::npos);
    EXPECT_TRUE(ChildProcesses().isEmpty()) << ChildProcesses().join(' ').toStdString();
    movie.CloseJob(job);
}

namespace {
// Every frame of the file as rgb24, one array per frame of the given size.
std::vector<QByteArray> AllFrames(const QString& file, const QSize& size)
{
    QByteArray output;
    // The whole file is decoded to raw rgb24 on standard output in a single run.
    RunTool("ffmpeg", {"-v", "error", "-i", file, "-f", "rawvideo", "-pix_fmt", "rgb24", "-"}, &output);
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 3;
    std::vector<QByteArray> frames;
    // The output is cut into pieces of width * height * 3 bytes; any incomplete tail is dropped.
    for (qsizetype at = 0; at + bytes <= output.size(); at += bytes)
        frames.push_back(output.mid(at, bytes));
    return frames;
}

double MeanValue(const QByteArray& frame)
{
    double sum = 0.0;
    for (const char byte : frame)
        sum += static_cast<unsigned char>(byte);
    // An empty frame returns -1, which no mean of real byte values can equal.
    return frame.isEmpty() ? -1.0 : sum / double(frame.size());
}
} // namespace

TEST_F(FramePass, FramesKeepTheirOrderWhileTheStagesOverlap)
{
    const QString clip = Clip();
    const std::vector<QByteArray> decoded = AllFrames(clip, QSize(320, 240));
    ASSERT_EQ(decoded.size(), 50u);
    CMovieHandling movie(nullptr);
    const CMovieHandling::SJob job = OpenJob(movie, clip);
    int calls = 0;
    std::vector<int> wrongSources;
    CMovieHandling::SetFrameHandlerForTests([&](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output) {
        const size_t bytes = size_t(decoded[0].size());
        // The source of call n must match decoded frame n byte for byte; any call after the
        // fiftieth counts as wrong as well.
        if (calls >= int(decoded.size())
            || std::memcmp(source.HandleClearPolicy(), decoded[size_t(calls)].constData(), bytes) != 0)
            wrongSources.push_back(calls);
        // Frame n leaves flat at 5 n; a slow frame now and then lets the
        // reader run ahead and the writer fall behind.
        std::memset(output.HandleClearPolicy(), 5 * calls, bytes);
        // Calls 3, 10, 17 and so on each sleep 40 ms.
        if (calls % 7 == 3)
            QThread::msleep(40);
        ++calls;
    });
    CoutCapture out;
    EXPECT_EQ(movie.ProcessVideo(job), 0);
    EXPECT_EQ(calls, 50);
    EXPECT_TRUE(wrongSources.empty()) << wrongSources.size() << " frames out of place";
    const std::vector<QByteArray> written = AllFrames(movie.VideoStreamPath(job), QSize(320, 240));
    ASSERT_EQ(written.size(), 50u);
    for (size_t n = 0; n < written.size(); ++n)
        EXPECT_NEAR(MeanValue(written[n]), 5.0 * double(n), 2.0) << "frame " << n;
    movie.CloseJob(job);
}

TEST_F(FramePass, AFrameThatThrowsEndsBothPipesAndTheThreads)
{
    const QString clip = Clip();
    CMovieHandling movie(nullptr);
    const CMovieHandling::SJob job = OpenJob(movie, clip);
    int calls = 0;
    CMovieHandling::SetFrameHandlerForTests([&](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output) {
        InvertFrame(source, output);
        if (++calls == 5)
            throw std::runtime_error("frame failed");
    });
    CoutCapture out;
    // The exception leaves ProcessVideo unchanged; no hook call follows the fifth, and both pipes'
    // processes must be gone.
    EXPECT_THROW(movie.ProcessVideo(job), std::runtime_error);
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(ChildProcesses().isEmpty()) << ChildProcesses().join(' ').toStdString();
    movie.CloseJob(job);
}

} // namespace frame_pass_test
