#include "PlatformHugePageHeap.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define ZR_HEAP_RESERVE 1
#endif

namespace Platform {
namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
// glibc's own growth step of the heap, restored after the start-up.
constexpr int kDefaultTopPad = 128 * 1024;
bool g_tried = false;
bool g_reserved = false;
} // namespace

bool HugePagesOnRequestOnly(const std::string& thpEnabled)
{
    return thpEnabled.find("[madvise]") != std::string::npos;
}

std::size_t BeginStartupHeapReserve(std::size_t reserve)
{
#ifdef ZR_HEAP_RESERVE
    if (g_tried)
        return 0;
    g_tried = true;
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string thpEnabled((std::istreambuf_iterator<char>(mode)), std::istreambuf_iterator<char>());
    if (!HugePagesOnRequestOnly(thpEnabled))
        return 0;
    // The ceilings glibc's own thresholds climb to once large blocks were
    // freed (any setting here fixes them): blocks up to 32 MB come from the
    // heap and are reused, larger ones are mapped on their own.
    g_reserved = true;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // The next growth of the heap takes the whole reserve at once and keeps it.
    mallopt(M_TOP_PAD, int(reserve));
    // A block larger than the free room at the heap's end makes it grow.
    const std::size_t room = mallinfo2().keepcost;
    if (room > (std::size_t(16) << 20))
        return 0;
    char* const before = static_cast<char*>(sbrk(0));
    void* const grow = std::malloc(room + (std::size_t(1) << 20));
    char* const after = static_cast<char*>(sbrk(0));
    std::size_t marked = 0;
    if (grow && after > before) {
        // From the first whole huge page past the block's header to the end.
        const auto first = (reinterpret_cast<std::uintptr_t>(grow) + kHugePage) & ~(kHugePage - 1);
        const auto end = reinterpret_cast<std::uintptr_t>(after);
        if (end > first && madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE) == 0)
            marked = end - first;
    }
    std::free(grow);
    return marked;
#else
    (void)reserve;
    return 0;
#endif
}

void EndStartupHeapReserve()
{
#ifdef ZR_HEAP_RESERVE
    if (!g_reserved)
        return;
    mallopt(M_TOP_PAD, kDefaultTopPad);
    g_reserved = false;
#endif
}
} // namespace Platform
