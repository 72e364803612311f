// The frame pass: ffmpeg decodes the source into raw RGB24 frames on one
// pipe, the main window turns each into an output frame, and a second ffmpeg
// encodes the output frames into the video-stream work file.
#include "CMovieHandling.h"
#include "DecoderReport.h"
#include "FramePassPipeline.h"

#include "mainwindow/HDRMainWindow.h"
#include "toolkit/HDRProgress.h"
#include "toolkit/Helper_Events.h"
#include "toolkit/Helper_ImageBuffer.h"
#include "toolkit/Helper_Numbers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>

namespace {
CMovieHandling::FrameHandler& passTestFrameHandler()
{
    static CMovieHandling::FrameHandler handler;
    return handler;
}

// A frame pipe that is closed (and its ffmpeg waited for) when the pass
// leaves early by an exception; the normal path closes it in order itself.
class PassFramePipe
{
public:
    explicit PassFramePipe(FILE* pipe) : m_pPipe(pipe) {}
    ~PassFramePipe() { Close(); }
    PassFramePipe(const PassFramePipe&) = delete;
    PassFramePipe& operator=(const PassFramePipe&) = delete;
    FILE* Get() const { return m_pPipe; }
    void Reset(FILE* pipe)
    {
        Close();
        m_pPipe = pipe;
    }
    // The exit code of the pipe's program; -1 when no pipe was open.
    int Close()
    {
        int code = -1;
        if (m_pPipe)
            code = CMovieHandling::ClosePipe(m_pPipe);
        m_pPipe = nullptr;
        return code;
    }

private:
    FILE* m_pPipe;
};

// The bytes of one RGB24 frame of the size; none beyond what one frame
// buffer can hold (a 32-bit count of bytes).
std::optional<uint64_t> passFrameBytes(const QSize& size)
{
    const uint64_t bytes = uint64_t(size.width()) * uint64_t(size.height()) * 3u;
    if (bytes > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    return bytes;
}

float passBufferMegabytes(uint64_t bytes)
{
    return Helper::RoundToDecimals(float(double(bytes) / (1024.0 * 1024.0)), 1);
}

void reportPassStep(const CMovieHandling& movie, int step, float fraction)
{
    if (movie.m_pProgress)
        ProgressStepFraction(step, fraction);
}

void logPassResult(int result)
{
    std::cout << "CMovieHandling::ProcessVideo() -> Ret: " << result << std::endl;
}

} // namespace

void CMovieHandling::SetFrameHandlerForTests(FrameHandler handler)
{
    passTestFrameHandler() = std::move(handler);
}

int CMovieHandling::ProcessVideo(const SJob& job)
{
    std::cout << "CMovieHandling::ProcessVideo()" << std::endl;
    m_bPassFailureTold = false;
    if (!job.m_SrcDesc.IsValid() || !job.m_DstDesc.IsValid()) {
        logPassResult(eFAILED);
        return eFAILED;
    }
    if (m_pProgress)
        ProgressSetTitle(tr("MovieHandling Processing Video File (Video)"));
    reportPassStep(*this, CMovieHandling::eSTEP_VIDEOCOUNT, 0.0f);
    reportPassStep(*this, CMovieHandling::eSTEP_VIDEOPROCESS, 0.0f);

    const QString input = SourcePath(job.m_SrcDesc.m_strPath, true);
    const QString rate = GetFrameRate(input, true);
    std::cout << "CMovieHandling::ProcessVideo() -> Frame-Rate: " << rate.toStdString() << "  = " << ParseRate(rate)
              << " FPS" << std::endl;
    const QString rawRate = GetFrameRate(input, false);
    const int expected = rate == rawRate ? GetNumFrames(input) : Helper::Round(GetDuration(input) * ParseRate(rate));
    reportPassStep(*this, CMovieHandling::eSTEP_VIDEOCOUNT, 1.0f);

    const QSize sourceSize = GetVideoSize(input);
    const QSize outputSize = DstResolution(job);
    if (expected < 1 || sourceSize.width() < 1 || sourceSize.height() < 1 || outputSize.width() < 1
        || outputSize.height() < 1) {
        logPassResult(eFAILED);
        return eFAILED;
    }

    // The frames live in the pipeline's buffers; these are the sizes each holds.
    const std::optional<uint64_t> sourceFrameBytes = passFrameBytes(sourceSize);
    const std::optional<uint64_t> outputFrameBytes = passFrameBytes(outputSize);
    if (!sourceFrameBytes || !outputFrameBytes) {
        logPassResult(eFAILED);
        return eFAILED;
    }
    std::cout << "CMovieHandling::ProcessVideo() -> Src frames Resolution: " << sourceSize.width() << "x"
              << sourceSize.height() << "   Size: " << passBufferMegabytes(*sourceFrameBytes) << " MB." << std::endl;
    std::cout << "CMovieHandling::ProcessVideo() -> Dst frames Resolution: " << outputSize.width() << "x"
              << outputSize.height() << "   Size: " << passBufferMegabytes(*outputFrameBytes) << " MB." << std::endl;

    // Declared so that an early exit closes the read pipe first: its ffmpeg
    // ends by the broken pipe and never holds up the encoder's end.
    PassFramePipe writePipe(nullptr);
    // What the decoder reports about the source while it decodes.
    const CDecoderReport decoderReport(TempPath(), CDecoderReport::eSTANDARD_ERROR,
                                       "CMovieHandling::ProcessVideo() -> Decoder: ");
    PassFramePipe readPipe(OpenReadPipe(job.m_SrcDesc.m_strPath, rate, rate != rawRate, decoderReport.Path()));
    writePipe.Reset(OpenWritePipe(job, rate));
    const bool pipesOpen = readPipe.Get() && writePipe.Get();
    const size_t sourceBytes = size_t(*sourceFrameBytes);
    const size_t outputBytes = size_t(*outputFrameBytes);
    const FrameHandler& handler = passTestFrameHandler();
    int written = 0;
    int processed = 0;
    bool sourceEnded = false; // the loop ended because no further frame came
    bool writeFailed = false;
    if (pipesOpen && !m_bAbort) {
        // Declared after the pipes: its threads end before the pipes close.
        std::unique_ptr<CFramePassPipeline> stages;
        try {
            stages = std::make_unique<CFramePassPipeline>(readPipe.Get(), writePipe.Get(), sourceSize, outputSize);
        } catch (const std::exception&) {
            logPassResult(eFAILED);
            return eFAILED;
        }
        for (;;) {
            Helper::CRGB24Buffer* frame = stages->NextSource();
            bool goOn = true;
            if (!frame) {
                const CFramePassPipeline::SShortTransfer read = stages->ShortRead();
                std::cout << "CMovieHandling::ProcessVideo() -> Read aborted -> (" << read.bytes << " bytes of "
                          << sourceBytes << " bytes)" << std::endl;
                std::cout << "CMovieHandling::ProcessVideo() -> errno: " << read.error << std::endl;
                goOn = false;
                sourceEnded = true;
            } else {
                // The frame is processed straight into the buffer the writer
                // sends, so no frame is copied in this thread.
                Helper::CRGB24Buffer* output = stages->NextOutput();
                if (output) {
                    if (handler)
                        handler(*frame, *output);
                    else if (g_pMainWindow)
                        g_pMainWindow->ProcessVideoFrame(*frame, *output);
                }
                stages->ReleaseSource(frame);
                if (output && stages->Send(output)) {
                    ++processed;
                    reportPassStep(*this, CMovieHandling::eSTEP_VIDEOPROCESS, float(processed) / float(expected));
                    // Both ffmpeg are under way now: the audio extraction
                    // (when the job armed it) need not wait for their end.
                    if (processed == 1)
                        StartAudioExtractionAhead(job);
                } else {
                    goOn = false;
                }
            }
            Helper::ProcessPendingEvents();
            if (!goOn || m_bAbort || stages->WriteFailed())
                break;
        }
        written = stages->Finish();
        const CFramePassPipeline::SShortTransfer write = stages->ShortWrite();
        writeFailed = write.happened || stages->WriteFailed();
        if (write.happened) {
            std::cout << "CMovieHandling::ProcessVideo() -> write aborted -> (" << write.bytes << " bytes of "
                      << outputBytes << " bytes)" << std::endl;
            std::cout << "CMovieHandling::ProcessVideo() -> errno: " << write.error << std::endl;
        }
    }
    if (pipesOpen)
        std::cout << "CMovieHandling::ProcessVideo() -> Frames processed: " << written << std::endl;
    const int decoderExit = readPipe.Close();
    writePipe.Close();

    // The decoder either gave up on a frame (it ends with an error) or
    // delivered too few of the frames counted: the pass ends at the first
    // frame that did not come, and says so where the user watches the pass.
    const QStringList decoderLines = decoderReport.Lines();
    const int needed = std::max(1, Helper::Round(float(expected) * 0.5f));
    const bool sourceFailed = sourceEnded && !m_bAbort && !writeFailed
                              && (decoderExit != 0 || processed < needed);
    const QString sourceName = QFileInfo(job.m_SrcDesc.m_strPath).fileName();
    int result = eFAILED;
    if (m_bAbort) {
        std::cout << "CMovieHandling::ProcessVideo() -> Aborted." << std::endl;
    } else if (sourceFailed) {
        std::cout << "CMovieHandling::ProcessVideo() -> Decoder exit: " << decoderExit << std::endl;
        ProgressMessage(CMovieHandling::eSTEP_VIDEOPROCESS,
                        sourceName + ": " + tr("Videobild %1 kann nicht gelesen werden").arg(processed + 1), 2);
        m_bPassFailureTold = true;
    } else if (written >= needed && QFileInfo::exists(VideoStreamPath(job))) {
        result = eDONE;
    }
    // Frames decoded from damaged data pass on as the decoder made them.
    if (!m_bPassFailureTold && !m_bDamageTold && !decoderLines.isEmpty())
        ProgressMessage(CMovieHandling::eSTEP_VIDEOPROCESS,
                        sourceName + ": " + QCoreApplication::translate("CLoadThread", "Bilddaten beschädigt"), 1);
    reportPassStep(*this, CMovieHandling::eSTEP_VIDEOPROCESS, 1.0f);
    logPassResult(result);
    return result;
}
