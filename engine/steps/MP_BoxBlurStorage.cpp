/*
 * Lends blurs one shared, grow-only temporary buffer guarded by a mutex: a Temporary that wins
 * try_lock borrows it and holds the lock until destruction, otherwise mallocs its own;
 * MP_FreeBlurTemporary frees the shared buffer under the lock.
 */
#include "MP_BoxBlur.h"
#include "MP_BoxBlurStorage.h"

#include <mutex>

namespace {
std::mutex temporaryLock;
void* temporaryData = nullptr;
size_t temporaryBytes = 0;
} // namespace

MP_BoxBlurCore::Temporary::Temporary(int w, int h, size_t bytesPerPixel)
{
    size_t bytes = 0;
    if (w <= 0 || h <= 0 || !MP_SafeBufferSize(uint64_t(w), uint64_t(h), bytesPerPixel, &bytes))
        return;
    // try_lock, not lock, so a concurrent blur never waits and allocates privately instead.
    if (temporaryLock.try_lock()) {
        if (bytes > temporaryBytes) {
            std::free(temporaryData);
            temporaryData = std::malloc(bytes);
            // A failed allocation keeps no size, so a smaller request can succeed.
            temporaryBytes = temporaryData ? bytes : 0;
        }
        if (temporaryData) {
            data = temporaryData;
            shared = true;
            return;
        }
        temporaryLock.unlock();
    }
    data = std::malloc(bytes);
}

MP_BoxBlurCore::Temporary::~Temporary()
{
    // Releases the lock taken in the constructor, so a borrowing Temporary must die on the thread
    // that built it.
    if (shared)
        temporaryLock.unlock();
    else
        std::free(data);
}

void MP_FreeBlurTemporary()
{
    const std::lock_guard<std::mutex> guard(temporaryLock);
    std::free(temporaryData);
    temporaryData = nullptr;
    temporaryBytes = 0;
}

