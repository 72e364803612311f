// The shared scratch buffer, the mask buffers of a post-processing run and
// the released blocks kept for the next run.
#include "MP_Buffers.h"

#include "MP_State.h"

#include "platform/PlatformMemory.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

uint64_t MP_buffer_size = 0;
void* MP_PreviewConversionBuffer = nullptr;

namespace {
void* scratch = nullptr;
size_t scratchCapacity = 0; // may exceed MP_buffer_size when a kept block was reused

uint16_t* maskOriginal = nullptr;
uint16_t* maskAccumulated = nullptr;
uint16_t* maskWork = nullptr;
int maskWidth = 0;
int maskHeight = 0;
size_t maskPixels = 0;
} // namespace

void* MP_GetBuffer(uint64_t size)
{
    if (size <= MP_buffer_size)
        return scratch;
    if (scratch && size <= scratchCapacity) {
        MP_buffer_size = size;
        return scratch;
    }
    std::free(scratch);
    scratch = nullptr;
    scratchCapacity = 0;
    if (size <= SIZE_MAX)
        scratch = MP_TakeBlock(size_t(size), &scratchCapacity);
    // A failed allocation keeps no size, so a later smaller request can succeed.
    MP_buffer_size = scratch ? size : 0;
    return scratch;
}

void MP_ClearBuffer()
{
    if (MP_UI_GetVideoProcessing())
        return;
    // The block is kept for the next run of the same size; its pages are
    // already mapped, which makes that run much cheaper than a fresh block.
    MP_KeepBlock(scratch, scratchCapacity);
    scratch = nullptr;
    scratchCapacity = 0;
    MP_buffer_size = 0;
}

void MP_FreeScratchBuffer()
{
    std::free(scratch);
    scratch = nullptr;
    scratchCapacity = 0;
    MP_buffer_size = 0;
    MP_GiveBackKeptBlocks();
}

void MP_UI_AllocMaskBuffers(int width, int height)
{
    if (maskOriginal && maskAccumulated && maskWork && width == maskWidth && height == maskHeight)
        return;
    MP_UI_FreeMaskBuffers();
    if (width <= 0 || height <= 0)
        return;
    size_t pixels = 0;
    size_t capacity = 0;
    if (MP_SafeBufferSize(width, height, 6, &pixels)) {
        pixels /= 6;
        maskPixels = pixels;
        maskOriginal = static_cast<uint16_t*>(MP_TakeBlock(pixels * 6, &capacity));
        maskAccumulated = static_cast<uint16_t*>(MP_TakeBlock(pixels * 2, &capacity));
        maskWork = static_cast<uint16_t*>(MP_TakeBlock(pixels * 2, &capacity));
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
    // Kept for the next run: a post-processing run with a mask operator
    // allocates them again at the same size.
    MP_KeepBlock(maskOriginal, maskPixels * 6);
    MP_KeepBlock(maskAccumulated, maskPixels * 2);
    MP_KeepBlock(maskWork, maskPixels * 2);
    maskOriginal = maskAccumulated = maskWork = nullptr;
    maskWidth = maskHeight = 0;
    maskPixels = 0;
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

// ---- kept blocks -------------------------------------------------------------------

namespace {
struct KeptBlock
{
    void* pointer = nullptr;
    size_t capacity = 0;
};
constexpr size_t MOST_KEPT_BLOCKS = 16;
using KeptBlockList = std::array<KeptBlock, MOST_KEPT_BLOCKS>;

// The idle release comes from the interface thread while a run may take or
// keep blocks on its own thread. Nothing allocates while the lock is held, so
// the shortage handler below cannot wait on itself.
std::mutex keptLock;
KeptBlockList keptBlocks;
size_t keptCount = 0;
size_t keptBytes = 0;
size_t freshBlocks = 0;
int keptImageWidth = 0;
int keptImageHeight = 0;
std::chrono::steady_clock::time_point keptLastUse = std::chrono::steady_clock::now();

std::new_handler earlierNewHandler = nullptr;

// Called by holders of the lock only.
KeptBlockList takeAllKept()
{
    KeptBlockList all = keptBlocks;
    keptBlocks = KeptBlockList{};
    keptCount = 0;
    keptBytes = 0;
    return all;
}

void freeKeptList(const KeptBlockList& blocks)
{
    for (const KeptBlock& b : blocks)
        std::free(b.pointer);
}

// An allocation of C++ code anywhere that finds no memory first takes what
// the engine keeps; only when nothing is kept does it go on as before.
void giveBackOnShortage()
{
    if (MP_KeptBytes() > 0) {
        MP_GiveBackKeptBlocks();
        return;
    }
    if (earlierNewHandler)
        earlierNewHandler();
    else
        throw std::bad_alloc();
}

void installShortageHandler()
{
    static std::once_flag once;
    std::call_once(once, [] { earlierNewHandler = std::set_new_handler(giveBackOnShortage); });
}

// Memory is short when less than an eighth of the machine (at least 1 GB)
// is still available: kept blocks would then push others into swapping.
bool memoryIsShort()
{
    Platform::MemoryStatus status;
    if (!Platform::QueryMemoryStatus(&status))
        return false;
    const uint64_t floor = std::max<uint64_t>(uint64_t(1) << 30, status.totalBytes / 8);
    return status.availableBytes < floor;
}
} // namespace

void* MP_TakeBlock(size_t bytes, size_t* capacity)
{
    {
        std::lock_guard<std::mutex> guard(keptLock);
        keptLastUse = std::chrono::steady_clock::now();
        KeptBlock* best = nullptr;
        for (size_t i = 0; i < keptCount; ++i)
            if (keptBlocks[i].capacity >= bytes && (!best || keptBlocks[i].capacity < best->capacity))
                best = &keptBlocks[i];
        if (best) {
            const KeptBlock b = *best;
            *best = keptBlocks[--keptCount];
            keptBlocks[keptCount] = KeptBlock{};
            keptBytes -= b.capacity;
            *capacity = b.capacity;
            return b.pointer;
        }
    }
    void* fresh = std::malloc(std::max<size_t>(bytes, 1));
    if (!fresh && MP_KeptBytes() > 0) {
        MP_GiveBackKeptBlocks();
        fresh = std::malloc(std::max<size_t>(bytes, 1));
    }
    *capacity = fresh ? bytes : 0;
    if (fresh) {
        std::lock_guard<std::mutex> guard(keptLock);
        ++freshBlocks;
    }
    return fresh;
}

void MP_KeepBlock(void* block, size_t capacity)
{
    if (!block)
        return;
    if (memoryIsShort()) {
        std::free(block);
        MP_GiveBackKeptBlocks();
        return;
    }
    installShortageHandler();
    std::unique_lock<std::mutex> guard(keptLock);
    if (keptCount == MOST_KEPT_BLOCKS) {
        guard.unlock();
        std::free(block);
        return;
    }
    keptBlocks[keptCount++] = KeptBlock{block, capacity};
    keptBytes += capacity;
    keptLastUse = std::chrono::steady_clock::now();
}

void MP_GiveBackKeptBlocks()
{
    KeptBlockList all;
    {
        std::lock_guard<std::mutex> guard(keptLock);
        all = takeAllKept();
    }
    freeKeptList(all);
}

bool MP_GiveBackKeptBlocksIdleFor(double milliseconds)
{
    KeptBlockList all;
    {
        std::lock_guard<std::mutex> guard(keptLock);
        const double idle =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - keptLastUse).count();
        if (keptCount == 0 || idle < milliseconds)
            return false;
        all = takeAllKept();
    }
    freeKeptList(all);
    return true;
}

void MP_SetKeptBlocksImageSize(int width, int height)
{
    KeptBlockList all;
    {
        std::lock_guard<std::mutex> guard(keptLock);
        if (width == keptImageWidth && height == keptImageHeight)
            return;
        keptImageWidth = width;
        keptImageHeight = height;
        all = takeAllKept();
    }
    freeKeptList(all);
}

size_t MP_KeptBytes()
{
    std::lock_guard<std::mutex> guard(keptLock);
    return keptBytes;
}

size_t MP_FreshBlockCount()
{
    std::lock_guard<std::mutex> guard(keptLock);
    return freshBlocks;
}
