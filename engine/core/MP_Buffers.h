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
