#pragma once
// Buffer services beyond the declarations of MP_State.h.
#include <cstddef>
#include <cstdint>

// width x height x bytesPerPixel with an overflow check; false when it does
// not fit in size_t.
bool MP_SafeBufferSize(uint64_t width, uint64_t height, uint64_t bytesPerPixel, size_t* bytes);

// Frees the scratch buffer even while a video runs (engine release).
void MP_FreeScratchBuffer();

// Records a mask-buffer width without touching the buffers (the mask removal
// kernel marks the buffers as released this way).
void MP_UI_SetMaskBufferWidth(int width);

// The preview renderer's conversion block, kept between paints (malloc'ed).
extern void* MP_PreviewConversionBuffer;
void MP_FreePreviewConversionBuffer();

// The image-buffer count for a given amount of available memory: the largest
// n in 2..64 with n x width x height x channels + 65536 bytes fitting, else 1.
int MP_CalcImageBufferCountFor(uint64_t availableBytes, int width, int height, int channels);

// Large blocks the engine keeps after their user released them (the scratch
// buffer, the work buffers of a post-processing run), so that the next run of
// the same size reuses memory that is already mapped instead of faulting in
// fresh pages. Their contents are never relied on. Kept blocks are given back
// when an allocation needs the memory, the image size changes, memory runs
// short, or nothing used them for a while.

// A kept block of at least `bytes` (the smallest that fits), else a fresh
// malloc; when that fails the kept blocks are given back and it is tried once
// more. *capacity receives the block's usable size. Null when no memory.
void* MP_TakeBlock(size_t bytes, size_t* capacity);

// Keeps a released block (from MP_TakeBlock or malloc) of `capacity` bytes for
// reuse; frees it at once when the machine's available memory is short.
void MP_KeepBlock(void* block, size_t capacity);

// Gives every kept block back to the system.
void MP_GiveBackKeptBlocks();

// Gives the kept blocks back when none was taken or kept for at least
// `milliseconds`; true when something was given back.
bool MP_GiveBackKeptBlocksIdleFor(double milliseconds);

// The image size the kept blocks serve: a different size gives them back.
void MP_SetKeptBlocksImageSize(int width, int height);

// Bytes held in kept blocks.
size_t MP_KeptBytes();

// How many blocks MP_TakeBlock had to allocate fresh since the start (what
// benchmarks and tests read to see that a run reused kept memory).
size_t MP_FreshBlockCount();
