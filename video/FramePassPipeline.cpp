/*
 * Each buffer index circles through two queues: a source slot goes from free to read by the reader
 * thread and back through ReleaseSource, an output slot from free to filled by Send and back once
 * the writer thread has sent it. Stop closes or cancels all four queues, which wakes every waiting
 * Pop, then joins both threads.
 */
#include "FramePassPipeline.h"

#include "CMovieHandling.h"

#include <algorithm>
#include <cerrno>

void CFrameSlotQueue::Push(int slot)
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Pushes after a close are dropped, so a slot released during a stop is not handed out
        // again.
        if (m_bClosed)
            return;
        m_Slots.push_back(slot);
    }
    m_Changed.notify_one();
}

std::optional<int> CFrameSlotQueue::Pop()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Changed.wait(lock, [this] { return !m_Slots.empty() || m_bClosed; });
    // With the deque empty here the queue was closed or cancelled, so the stage waiting on it
    // ends.
    if (m_Slots.empty())
        return std::nullopt;
    const int slot = m_Slots.front();
    m_Slots.pop_front();
    return slot;
}

void CFrameSlotQueue::Close()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_bClosed = true;
    }
    m_Changed.notify_all();
}

void CFrameSlotQueue::Cancel()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_bClosed = true;
        m_Slots.clear();
    }
    m_Changed.notify_all();
}

CFramePassPipeline::CFramePassPipeline(FILE* readPipe, FILE* writePipe, const QSize& sourceSize,
                                       const QSize& outputSize, int depth)
    : m_pReadPipe(readPipe), m_pWritePipe(writePipe),
      m_uiSourceBytes(size_t(std::max(0, sourceSize.width())) * size_t(std::max(0, sourceSize.height())) * 3),
      m_uiOutputBytes(size_t(std::max(0, outputSize.width())) * size_t(std::max(0, outputSize.height())) * 3)
{
    // Depth 3 gives three source and three output buffers, so the reader gets at most three frames
    // ahead; a depth of 0 or less still gives one of each.
    const int slotCount = std::max(1, depth);
    for (int i = 0; i < slotCount; ++i) {
        auto frame = std::make_unique<Helper::CRGB24Buffer>();
        // A source frame reaches the processing only once a whole frame was
        // read into it: zeroing it first would be written over unseen.
        frame->CreateForSize(sourceSize, Helper::eCP_NO_CLEAR);
        m_Sources.push_back(std::move(frame));
        auto output = std::make_unique<Helper::CRGB24Buffer>();
        output->CreateForSize(outputSize, Helper::eCP_ON_CREATE);
        m_OutputBytes.push_back(output->HandleClearPolicy());
        m_Outputs.push_back(std::move(output));
        m_FreeSources.Push(i);
        m_FreeOutputs.Push(i);
    }
    // The threads start last, since both use the buffers and queues at once.
    m_Reader = std::thread([this] { ReadFrames(); });
    m_Writer = std::thread([this] { WriteFrames(); });
}

CFramePassPipeline::~CFramePassPipeline()
{
    Stop(false);
}

void CFramePassPipeline::ReadFrames()
{
    for (;;) {
        const std::optional<int> slot = m_FreeSources.Pop();
        if (!slot)
            break;
        // Cleared so that a short read records the error of this fread and not an older one.
        errno = 0;
        const size_t read = std::fread(m_Sources[size_t(*slot)]->HandleClearPolicy(), 1, m_uiSourceBytes,
                                       m_pReadPipe);
        if (read < m_uiSourceBytes) {
            // The clean end of the source lands here too, with bytes 0; a partial frame is never
            // passed on.
            m_ShortRead = {true, read, errno};
            break;
        }
        m_ReadSources.Push(*slot);
    }
    // Close, not Cancel: frames already read still reach NextSource before it gives null.
    m_ReadSources.Close();
}

void CFramePassPipeline::WriteFrames()
{
    for (;;) {
        const std::optional<int> slot = m_FilledOutputs.Pop();
        if (!slot)
            break;
        errno = 0;
        const size_t sent = CMovieHandling::WriteFrame(m_OutputBytes[size_t(*slot)], m_uiOutputBytes,
                                                       m_pWritePipe);
        if (sent < m_uiOutputBytes) {
            m_ShortWrite = {true, sent, errno};
            m_bWriteFailed = true;
            // Cancelling both output queues makes NextOutput give null and drops the frames not
            // yet written.
            m_FreeOutputs.Cancel();
            m_FilledOutputs.Cancel();
            break;
        }
        ++m_iWritten;
        // The buffer is free again only after its bytes are sent, so the caller never overwrites
        // one being written.
        m_FreeOutputs.Push(*slot);
    }
}

Helper::CRGB24Buffer* CFramePassPipeline::NextSource()
{
    const std::optional<int> slot = m_ReadSources.Pop();
    return slot ? m_Sources[size_t(*slot)].get() : nullptr;
}

void CFramePassPipeline::ReleaseSource(Helper::CRGB24Buffer* frame)
{
    for (size_t i = 0; i < m_Sources.size(); ++i) {
        if (m_Sources[i].get() == frame)
            m_FreeSources.Push(int(i));
    }
}

Helper::CRGB24Buffer* CFramePassPipeline::NextOutput()
{
    const std::optional<int> slot = m_FreeOutputs.Pop();
    return slot ? m_Outputs[size_t(*slot)].get() : nullptr;
}

bool CFramePassPipeline::Send(Helper::CRGB24Buffer* frame)
{
    for (size_t i = 0; i < m_Outputs.size(); ++i) {
        if (m_Outputs[i].get() == frame) {
            m_FilledOutputs.Push(int(i));
            // After a failed write the push lands in a cancelled queue and is dropped.
            return !m_bWriteFailed;
        }
    }
    return false;
}

int CFramePassPipeline::Finish()
{
    Stop(true);
    return m_iWritten;
}

void CFramePassPipeline::Stop(bool writeQueued)
{
    // The reader ends after the frame it is reading (the decoder keeps
    // producing until then), the writer after the queue or at once.
    m_FreeSources.Cancel();
    m_ReadSources.Cancel();
    if (writeQueued)
        m_FilledOutputs.Close();
    else
        m_FilledOutputs.Cancel();
    m_FreeOutputs.Cancel();
    // Joining before any member is destroyed keeps the threads off freed buffers; a second Stop,
    // from the destructor after Finish, finds nothing joinable.
    if (m_Reader.joinable())
        m_Reader.join();
    if (m_Writer.joinable())
        m_Writer.join();
}
