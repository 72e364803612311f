#pragma once
// A byte buffer as a set of chunk files and back: chunk 0 is the base path
// itself, chunk i the base path followed by i. Each chunk holds a consecutive
// range of the buffer, zlib-compressed through qCompress at the engine's
// level while the engine's compression switch is on, raw otherwise.

#include <QSaveFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// No chunk holds more bytes than this, so every compressor input stays
// below 0x70000000.
constexpr size_t kMaxChunkBytes = 0x6FFFFFFF;

// The chunk limit the writers use: kMaxChunkBytes unless a test lowered it
// (0 restores it).
void SetChunkLimit(size_t bytes);
size_t ChunkLimit();

// Bytes [offset, offset + length) of the buffer written as the chunk file of
// the path under a temporary name beside it, each write, the flush, the sync
// to the disk and the file's size there checked; null when any of them
// failed (no file is left then). Committed, it takes the path; dropped, it
// removes itself and an earlier file of the path stays as it was. It may be
// made on one thread and committed or dropped on another.
using StagedChunk = std::unique_ptr<QSaveFile>;
StagedChunk StageChunk(const void* buffer, size_t offset, size_t length, const QString& path);

// Puts every staged chunk at its path, in order, and empties the list; false
// when one is null (then none is put in place) or a rename failed (the
// chunks before it are in place then).
bool CommitChunks(std::vector<StagedChunk>& chunks);

// Writes bytes [offset, offset + length) of the buffer to the path: staged,
// then committed. 0 on success, 1 when the file cannot be written (an earlier
// file of the path is then kept byte for byte).
int WriteChunk(const void* buffer, size_t offset, size_t length, const QString& path);

// The whole buffer as chunk files: in the parallel mode (ModelState's
// parallel chunk writes) one chunk per engine thread written by a nested
// thread list, else chunks of the limit one after another. The chunks are
// all staged before any is committed, so a failed one leaves the earlier
// chunk files as they were. 0 when every chunk was written, 1 otherwise
// (also for 0 bytes in the sequential mode).
int WriteChunkedFile(const void* buffer, size_t bytes, const QString& path);

// Fills the buffer from the chunk files in order, whatever split they were
// written with, and returns how many bytes it placed: fewer than asked when a
// chunk is missing, empty or damaged, or claims more than the whole `bytes`
// (refused before anything is expanded). Never writes past `bytes`.
size_t ReadChunkedFile(void* buffer, size_t bytes, const QString& path);

// What the chunk files declare they hold, read from their headers (their
// sizes when uncompressed) without expanding anything; counting stops once
// `bytes` are reached, so chunks left from an earlier, larger write do not
// count. A chunk that cannot hold its claim ends the count.
size_t DeclaredChunkedBytes(size_t bytes, const QString& path);
