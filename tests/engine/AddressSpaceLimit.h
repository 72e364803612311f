#pragma once
#include "tests/common/Sanitizer.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

// Lowers the address-space limit of the process to its present size plus
// `headroom` bytes while alive, so that the next large allocations fail.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(size_t headroom)
    {
#ifdef ZR_UNDER_ASAN
        // The sanitizer's shadow memory takes terabytes of address space: no
        // limit can be lowered under it.
        (void)headroom;
        return;
#endif
        getrlimit(RLIMIT_AS, &saved_);
        long pages = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(f);
        }
        rlimit lowered = saved_;
        lowered.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + headroom;
        active_ = pages > 0 && setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~AddressSpaceLimit() { if (active_) setrlimit(RLIMIT_AS, &saved_); }
    bool active() const { return active_; }
    // Why a test that needs the limit skips when it is not active.
    static const char* skipReason()
    {
#ifdef ZR_UNDER_ASAN
        return "skipped under AddressSanitizer, which needs the whole address space";
#else
        return "the address-space limit cannot be lowered here";
#endif
    }

private:
    rlimit saved_{};
    bool active_ = false;
};
