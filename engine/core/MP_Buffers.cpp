// The shared scratch buffer and the mask buffers of a post-processing run.
#include "MP_Buffers.h"

#include "MP_State.h"

#include <cstdlib>
#include <cstring>

uint64_t MP_buffer_size = 0;
void* MP_PreviewConversionBuffer = nullptr;

namespace {
void* scratch = nullptr;

uint16_t* maskOriginal = nullptr;
uint16_t* maskAccumulated = nullptr;
uint16_t* maskWork = nullptr;
int maskWidth = 0;
int maskHeight = 0;
} // namespace

void* MP_GetBuffer(uint64_t size)
{
    if (size <= MP_buffer_size)
        return scratch;
    std::free(scratch);
    scratch = size <= SIZE_MAX ? std::malloc(size_t(size)) : nullptr;
    // A failed allocation keeps no size, so a later smaller request can succeed.
    MP_buffer_size = scratch ? size : 0;
    return scratch;
}

void MP_ClearBuffer()
{
    if (MP_UI_GetVideoProcessing())
        return;
    MP_FreeScratchBuffer();
}

void MP_FreeScratchBuffer()
{
    std::free(scratch);
    scratch = nullptr;
    MP_buffer_size = 0;
}

void MP_UI_AllocMaskBuffers(int width, int height)
{
    if (maskOriginal && maskAccumulated && maskWork && width == maskWidth && height == maskHeight)
        return;
    MP_UI_FreeMaskBuffers();
    if (width <= 0 || height <= 0)
        return;
    size_t pixels = 0;
    if (MP_SafeBufferSize(width, height, 1, &pixels)) {
        maskOriginal = static_cast<uint16_t*>(std::malloc(pixels * 6));
        maskAccumulated = static_cast<uint16_t*>(std::malloc(pixels * 2));
        maskWork = static_cast<uint16_t*>(std::malloc(pixels * 2));
    }
    if (!maskOriginal || !maskAccumulated || !maskWork) {
        MP_UI_FreeMaskBuffers();
        return;
    }
    maskWidth = width;
    maskHeight = height;
    // The accumulated mask starts fully open.
    std::memset(maskAccumulated, 0xFF, pixels * 2);
}

void MP_UI_FreeMaskBuffers()
{
    std::free(maskOriginal);
    std::free(maskAccumulated);
    std::free(maskWork);
    maskOriginal = maskAccumulated = maskWork = nullptr;
    maskWidth = maskHeight = 0;
}

uint16_t* MP_UI_GetMaskOriginalImage() { return maskOriginal; }
uint16_t* MP_UI_GetMaskBuffer() { return maskAccumulated; }
uint16_t* MP_UI_GetMaskWorkBuffer() { return maskWork; }
int MP_UI_GetMaskBufferWidth() { return maskWidth; }
int MP_UI_GetMaskBufferHeight() { return maskHeight; }
void MP_UI_SetMaskBufferWidth(int width) { maskWidth = width; }

bool MP_SafeBufferSize(uint64_t width, uint64_t height, uint64_t bytesPerPixel, size_t* bytes)
{
    if (width == 0 || height == 0 || bytesPerPixel == 0) {
        *bytes = 0;
        return true;
    }
    const uint64_t limit = uint64_t(SIZE_MAX);
    if (width > limit / height || width * height > limit / bytesPerPixel)
        return false;
    *bytes = size_t(width * height * bytesPerPixel);
    return true;
}

void MP_FreePreviewConversionBuffer()
{
    std::free(MP_PreviewConversionBuffer);
    MP_PreviewConversionBuffer = nullptr;
}
