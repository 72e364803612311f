#include "platform/PlatformHugePageHeap.h"
#include "tests/common/Sanitizer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {
std::string ThpMode()
{
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::stringstream text;
    text << mode.rdbuf();
    return text.str();
}

struct SMapping
{
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
    long hugeKilobytes = 0;
};

// The mappings of this process with the kilobytes of huge pages in each.
std::vector<SMapping> Mappings()
{
    std::vector<SMapping> mappings;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    while (std::getline(smaps, line)) {
        unsigned long from = 0, to = 0;
        long kilobytes = 0;
        // A mapping's first line: "<from>-<to> <permissions> ..."; its keys follow.
        if (std::sscanf(line.c_str(), "%lx-%lx ", &from, &to) == 2)
            mappings.push_back({from, to, 0});
        else if (!mappings.empty() && std::sscanf(line.c_str(), "AnonHugePages: %ld kB", &kilobytes) == 1)
            mappings.back().hugeKilobytes = kilobytes;
    }
    return mappings;
}

// True when one of the blocks lies in a mapping that holds huge pages.
bool SomeBlockInHugePages(const std::vector<void*>& blocks)
{
    const std::vector<SMapping> mappings = Mappings();
    for (const void* block : blocks) {
        const auto at = reinterpret_cast<std::uintptr_t>(block);
        for (const SMapping& mapping : mappings)
            if (at >= mapping.from && at < mapping.to && mapping.hugeKilobytes >= 2048)
                return true;
    }
    return false;
}

// Runs `work` in a child process, whose heap settings die with it; the
// child's exit code is work's result.
int InChild(int (*work)())
{
    const pid_t child = fork();
    if (child == 0)
        _exit(work());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}
} // namespace

TEST(StartupHeap, HugePagesAreAskedForOnlyWhereTheKernelGivesThemOnRequest)
{
    const struct
    {
        const char* mode;
        bool onRequest;
    } cases[] = {
        {"always [madvise] never\n", true},
        {"[always] madvise never\n", false},
        {"always madvise [never]\n", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Platform::HugePagesOnRequestOnly(c.mode), c.onRequest) << c.mode;
}

TEST(StartupHeap, SmallAllocationsOfTheStartupLandInHugePagesAndStayWhenFreed)
{
#ifdef ZR_UNDER_ASAN
    GTEST_SKIP() << "skipped under AddressSanitizer, whose allocator replaces the glibc heap the reserve sets up";
#endif
    if (!Platform::HugePagesOnRequestOnly(ThpMode()))
        GTEST_SKIP() << "transparent huge pages are not given on request on this machine";
    const int result = InChild([]() -> int {
        if (Platform::BeginStartupHeapReserve(std::size_t(64) << 20) == 0)
            return 1;
        // Widget-sized blocks, 16 MB of them, written as a constructor would.
        std::vector<void*> blocks;
        for (int i = 0; i < 16 * 1024; ++i) {
            blocks.push_back(std::malloc(1000));
            std::memset(blocks.back(), 1, 1000);
        }
        if (!SomeBlockInHugePages(blocks))
            return 2;
        // Freed memory stays with the heap during the start-up.
        void* const end = sbrk(0);
        for (void* block : blocks)
            std::free(block);
        void* const big = std::malloc(4 << 20);
        std::free(big);
        if (sbrk(0) != end)
            return 3;
        Platform::EndStartupHeapReserve();
        return 0;
    });
    EXPECT_EQ(result, 0) << "1: nothing marked, 2: no huge pages, 3: the heap shrank during the start-up";
}
