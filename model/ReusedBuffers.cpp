#include "ReusedBuffers.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace {
// One image's full-size buffers with some room for a second size.
constexpr size_t kMostKept = 10;
// Buffers below this size come from the allocator's own free lists anyway.
constexpr size_t kSmallest = size_t(1) << 20;
// The size of the system's large pages.
constexpr uintptr_t kLargePage = uintptr_t(2) << 20;

struct Kept
{
    void* buffer;
    size_t capacity;
};

std::mutex mutex;
std::deque<Kept> kept; // oldest first
int runs = 0;

// A new buffer faults in its memory in large pages where the system gives
// them on request: a 144 MB picture then costs 72 faults instead of 36000.
void* allocate(size_t bytes)
{
    void* buffer = std::malloc(bytes);
    if (buffer && bytes >= 2 * kLargePage) {
        const uintptr_t begin = (uintptr_t(buffer) + kLargePage - 1) & ~(kLargePage - 1);
        const uintptr_t end = (uintptr_t(buffer) + bytes) & ~(kLargePage - 1);
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
    return buffer;
}

void freeAll(std::deque<Kept>& buffers)
{
    for (const Kept& k : buffers)
        std::free(k.buffer);
    buffers.clear();
}
} // namespace

void* ReusedBuffers::Take(size_t bytes)
{
    if (bytes >= kSmallest) {
        const std::lock_guard<std::mutex> lock(mutex);
        // The smallest that fits, and only one that does not waste a quarter.
        auto best = kept.end();
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->capacity >= bytes && it->capacity - bytes <= bytes / 4 &&
                (best == kept.end() || it->capacity < best->capacity))
                best = it;
        if (best != kept.end()) {
            void* buffer = best->buffer;
            kept.erase(best);
            return buffer;
        }
    }
    return allocate(bytes);
}

void ReusedBuffers::Give(void* buffer)
{
    if (!buffer)
        return;
    // The capacity is the allocator's own: right even for a buffer that
    // someone replaced with one of another size.
    const size_t capacity = malloc_usable_size(buffer);
    std::deque<Kept> dropped;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (runs > 0 && capacity >= kSmallest) {
            kept.push_back({buffer, capacity});
            buffer = nullptr;
            while (kept.size() > kMostKept) {
                dropped.push_back(kept.front());
                kept.pop_front();
            }
        }
    }
    std::free(buffer);
    freeAll(dropped);
}

ReusedBuffers::Run::Run()
{
    const std::lock_guard<std::mutex> lock(mutex);
    ++runs;
}

ReusedBuffers::Run::~Run()
{
    std::deque<Kept> dropped;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (--runs == 0)
            dropped.swap(kept);
    }
    freeAll(dropped);
}

size_t ReusedBuffers::KeptCount()
{
    const std::lock_guard<std::mutex> lock(mutex);
    return kept.size();
}
