#pragma once
// Quarter turns, mirroring and flipping of one image buffer (RGB48 or Grey16)
// through a temporary copy, cut into tiles so that the transposes stay in the
// cache. The rows of the result run in bands in one task group of the band
// runner (-1: on the calling thread), so several jobs may transform their own
// buffers at once, each in its own group.

#include <cstddef>
#include <cstdint>

enum class EImageTransform
{
    RotateLeft,  // old (x, y) -> (y, W - 1 - x)
    RotateRight, // old (x, y) -> (H - 1 - y, x)
    Mirror,      // old (x, y) -> (W - 1 - x, y)
    Flip         // old (x, y) -> (x, H - 1 - y)
};

// Transforms `buffer` (width x height pixels of bytesPerPixel 2 or 6) in
// place. A quarter turn goes through `temp`, which holds at least
// width x height x bytesPerPixel bytes, and leaves a height x width buffer;
// mirroring and flipping swap in place and need none. Null or empty buffers
// (or a missing temp of a turn) are left alone.
bool ImageTransformNeedsBuffer(EImageTransform transform);
// A buffer for whole pictures (null when it cannot be had), and its release.
void* AllocTransformBuffer(size_t bytes);
void FreeTransformBuffer(void* buffer);

void TransformImageBuffer(EImageTransform transform, void* buffer, int width, int height, int bytesPerPixel,
                          void* temp, int group);
