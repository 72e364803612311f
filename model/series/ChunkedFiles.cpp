#include "ChunkedFiles.h"

#include "CThreadList.h"
#include "engine/core/MP_State.h"
#include "model/ModelState.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {
std::atomic<size_t> chunkLimit{kMaxChunkBytes};

QString chunkPath(const QString& path, int index)
{
    return index == 0 ? path : path + QString::number(index);
}

bool compressing() { return MP_UI_GetCompressData() != 0; }

// deflate packs at most about 1032 bytes into one: a claim beyond that for
// the stored bytes cannot be true.
constexpr uint64_t kMaxDeflateRatio = 1032;
constexpr uint64_t kZlibOverhead = 64;

// The size a compressed chunk claims in its four-byte header; false when the
// stored bytes are too few to say or could not expand that far.
bool claimedSize(const QByteArray& header, qint64 storedBytes, size_t* claimed)
{
    if (header.size() < 4 || storedBytes < 4)
        return false;
    const auto* h = reinterpret_cast<const uint8_t*>(header.constData());
    *claimed = (size_t(h[0]) << 24) | (size_t(h[1]) << 16) | (size_t(h[2]) << 8) | h[3];
    return *claimed > 0 && *claimed <= kMaxChunkBytes &&
           uint64_t(*claimed) <= uint64_t(storedBytes) * kMaxDeflateRatio + kZlibOverhead;
}

// What a compressed chunk file expands to; empty when the file is empty, its
// stream is damaged, or it claims more than the `expected` bytes of the whole
// buffer (no chunk of it can hold more): refused before the expander reserves
// the claim, so a damaged header never costs more memory than the buffer.
QByteArray expandChunk(QFile& file, size_t expected)
{
    const QByteArray stored = file.readAll();
    size_t claimed = 0;
    if (!claimedSize(stored, stored.size(), &claimed) || claimed > expected)
        return {};
    QByteArray expanded = qUncompress(stored);
    if (size_t(expanded.size()) != claimed)
        return {};
    return expanded;
}

int writeSequential(const void* buffer, size_t bytes, const QString& path)
{
    if (bytes == 0)
        return 1;
    const size_t limit = ChunkLimit();
    std::vector<StagedChunk> staged;
    for (size_t offset = 0, index = 0; offset < bytes; ++index) {
        const size_t length = std::min(bytes - offset, limit);
        staged.push_back(StageChunk(buffer, offset, length, chunkPath(path, int(index))));
        if (!staged.back())
            return 1; // the chunks staged so far go with their temporary files
        offset += length;
    }
    return CommitChunks(staged) ? 0 : 1;
}

int writeParallel(const void* buffer, size_t bytes, const QString& path)
{
    const size_t threads = size_t(std::max(1, MP_UI_GetThreadCount()));
    const size_t chunk = std::max<size_t>(1, size_t((double(threads - 1) + double(bytes)) / double(threads)));
    const size_t step = std::min(chunk, ChunkLimit());
    const size_t count = (bytes + step - 1) / step;
    CThreadList list(static_cast<int>(count));
    for (size_t offset = 0, index = 0; offset < bytes; ++index) {
        CAlignmentThread* job = list.AddJob(CAlignmentThread::eSAVE_CHUNK);
        job->m_pBuffer = const_cast<void*>(buffer);
        job->m_sPath = chunkPath(path, int(index));
        job->m_iOffset = int64_t(offset);
        job->m_iLength = int(std::min(bytes - offset, step));
        offset += size_t(job->m_iLength);
    }
    list.StartAndWait();
    // The jobs only stage their chunks: all of them are put in place once
    // every one is written, so a failed one leaves the earlier files whole.
    std::vector<StagedChunk> staged;
    for (CAlignmentThread* job : list.jobs()) {
        if (job->m_iResult != 0 || !job->m_pStagedChunk)
            return 1;
        staged.push_back(std::move(job->m_pStagedChunk));
    }
    return CommitChunks(staged) ? 0 : 1;
}
} // namespace

void SetChunkLimit(size_t bytes) { chunkLimit = bytes == 0 ? kMaxChunkBytes : std::min(bytes, kMaxChunkBytes); }
size_t ChunkLimit() { return chunkLimit; }

StagedChunk StageChunk(const void* buffer, size_t offset, size_t length, const QString& path)
{
    if (!buffer || path.isEmpty())
        return {};
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return {};
    const char* bytes = static_cast<const char*>(buffer) + offset;
    QByteArray packed;
    if (compressing()) {
        packed = qCompress(reinterpret_cast<const uchar*>(bytes), qsizetype(length),
                           std::clamp(MP_UI_GetCompressionLevel(), 0, 9));
        if (packed.isEmpty())
            return {};
        bytes = packed.constData();
        length = size_t(packed.size());
    }
    // The save file's commit does not report a flush that failed (a full
    // disk takes a small chunk whole into the buffer and then nothing of it),
    // so the write, the flush, the sync to the disk and the size the file has
    // there are each checked before the file may take the path.
    struct stat written {};
    if (file->write(bytes, qint64(length)) != qint64(length) || !file->flush() || ::fsync(file->handle()) != 0 ||
        ::fstat(file->handle(), &written) != 0 || uint64_t(written.st_size) != uint64_t(length))
        return {}; // the save file removes what it wrote
    // Committed or dropped by whichever thread collects it.
    file->moveToThread(nullptr);
    return file;
}

bool CommitChunks(std::vector<StagedChunk>& chunks)
{
    // One that was not written keeps every earlier chunk in place.
    bool committed = std::all_of(chunks.begin(), chunks.end(), [](const StagedChunk& c) { return c != nullptr; });
    for (StagedChunk& chunk : chunks)
        committed = committed && chunk->commit();
    chunks.clear();
    return committed;
}

int WriteChunk(const void* buffer, size_t offset, size_t length, const QString& path)
{
    std::vector<StagedChunk> staged;
    staged.push_back(StageChunk(buffer, offset, length, path));
    return staged.back() && CommitChunks(staged) ? 0 : 1;
}

int WriteChunkedFile(const void* buffer, size_t bytes, const QString& path)
{
    if ((!buffer && bytes > 0) || path.isEmpty())
        return 1;
    return ModelState::ParallelChunkWrites() ? writeParallel(buffer, bytes, path)
                                             : writeSequential(buffer, bytes, path);
}

size_t ReadChunkedFile(void* buffer, size_t bytes, const QString& path)
{
    if (!buffer || path.isEmpty())
        return 0;
    auto* out = static_cast<char*>(buffer);
    size_t placed = 0;
    for (int index = 0; placed < bytes; ++index) {
        QFile file(chunkPath(path, index));
        if (!file.open(QIODevice::ReadOnly))
            break;
        size_t take = 0;
        if (compressing()) {
            const QByteArray chunk = expandChunk(file, bytes);
            take = std::min(size_t(chunk.size()), bytes - placed);
            std::memcpy(out + placed, chunk.constData(), take);
        } else {
            take = size_t(std::max<qint64>(0, file.read(out + placed, qint64(bytes - placed))));
        }
        if (take == 0)
            break;
        placed += take;
    }
    return placed;
}

size_t DeclaredChunkedBytes(size_t bytes, const QString& path)
{
    size_t declared = 0;
    for (int index = 0; declared < bytes && !path.isEmpty(); ++index) {
        QFile file(chunkPath(path, index));
        if (!file.open(QIODevice::ReadOnly))
            break;
        size_t chunk = 0;
        if (!compressing())
            chunk = size_t(std::max<qint64>(0, file.size()));
        else if (!claimedSize(file.read(4), file.size(), &chunk))
            break;
        if (chunk == 0)
            break;
        declared += chunk;
    }
    return declared;
}
