#pragma once
// The frame pass with its three stages overlapped: one thread reads decoded
// frames from the decoder's pipe ahead of the processing, another writes the
// processed frames to the encoder's pipe behind it, so that neither ffmpeg
// stands still while the window works on a frame. Frames travel through a few
// fixed buffers handed over in queues, which bounds how far the stages drift
// apart; the order of the frames is kept, and the processing itself stays on
// the calling (window) thread.
#include "toolkit/Helper_ImageBuffer.h"

#include <QSize>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Indices of frame buffers handed from one stage to the next.
class CFrameSlotQueue
{
public:
    void Push(int slot);
    // Waits for the next slot; none once the queue is closed and empty, or
    // cancelled.
    std::optional<int> Pop();
    // No more slots come; those queued are still handed out.
    void Close();
    // No more slots come and those queued are dropped.
    void Cancel();

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<int> m_Slots;
    bool m_bClosed = false;
};

class CFramePassPipeline
{
public:
    // A read or write that moved fewer bytes than a frame has.
    struct SShortTransfer
    {
        bool happened = false;
        size_t bytes = 0;
        int error = 0;
    };

    // Sizes the buffers (throws as CImageBuffer::CreateForSize does) and
    // starts both threads on the open pipes, which outlive the pipeline.
    CFramePassPipeline(FILE* readPipe, FILE* writePipe, const QSize& sourceSize, const QSize& outputSize,
                       int depth = 3);
    // Stops both threads without writing the frames still queued.
    ~CFramePassPipeline();
    CFramePassPipeline(const CFramePassPipeline&) = delete;
    CFramePassPipeline& operator=(const CFramePassPipeline&) = delete;

    // The next decoded frame in order; null at the end of the source (or
    // after a short read). Hand it back with ReleaseSource once processed.
    Helper::CRGB24Buffer* NextSource();
    void ReleaseSource(Helper::CRGB24Buffer* frame);
    // A free output frame to process into, in the order of the frames; null
    // once the encoder's pipe has failed. It holds an earlier frame's output
    // (zeros at first). Hand it over with Send, which queues it for the
    // encoder without a copy; false when the encoder's pipe has failed.
    Helper::CRGB24Buffer* NextOutput();
    bool Send(Helper::CRGB24Buffer* frame);
    bool WriteFailed() const { return m_bWriteFailed.load(); }
    // Stops reading, waits until every queued frame is written (or the
    // writing failed) and returns the number of frames written.
    int Finish();

    // The short read is known once NextSource gave null, the short write
    // after Finish.
    SShortTransfer ShortRead() const { return m_ShortRead; }
    SShortTransfer ShortWrite() const { return m_ShortWrite; }

private:
    void ReadFrames();
    void WriteFrames();
    void Stop(bool writeQueued);

    FILE* m_pReadPipe;
    FILE* m_pWritePipe;
    size_t m_uiSourceBytes;
    size_t m_uiOutputBytes;
    std::vector<std::unique_ptr<Helper::CRGB24Buffer>> m_Sources;
    std::vector<std::unique_ptr<Helper::CRGB24Buffer>> m_Outputs;
    // Their bytes, taken once here: the writer thread only reads them.
    std::vector<const unsigned char*> m_OutputBytes;
    CFrameSlotQueue m_FreeSources;
    CFrameSlotQueue m_ReadSources;
    CFrameSlotQueue m_FreeOutputs;
    CFrameSlotQueue m_FilledOutputs;
    std::atomic<bool> m_bWriteFailed{false};
    std::atomic<int> m_iWritten{0};
    SShortTransfer m_ShortRead;
    SShortTransfer m_ShortWrite;
    std::thread m_Reader;
    std::thread m_Writer;
};
