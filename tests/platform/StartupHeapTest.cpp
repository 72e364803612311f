#include "platform/PlatformHugePageHeap.h"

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

// Kilobytes of huge pages in the mapping of this process that holds `address`.
long HugePageKilobytesAt(const void* address)
{
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        unsigned long from = 0, to = 0;
        // A mapping's first line: "<from>-<to> <permissions> ..."; its keys follow.
        if (std::sscanf(line.c_str(), "%lx-%lx ", &from, &to) == 2) {
            inside = at >= from && at < to;
            continue;
        }
        long kilobytes = 0;
        if (inside && std::sscanf(line.c_str(), "AnonHugePages: %ld kB", &kilobytes) == 1)
            return kilobytes;
    }
    return 0;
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
        if (HugePageKilobytesAt(blocks[blocks.size() / 2]) < 2048)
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
