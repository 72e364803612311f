// The libFuzzer entry of one target, named by ZR_FUZZ_TARGET at build time.
#include "FuzzTargets.h"

#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzInit();
    // The loaders log to standard output; libFuzzer reports on standard error.
    std::FILE* quiet = std::freopen("/dev/null", "w", stdout);
    (void)quiet;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzTarget* target = findFuzzTarget(ZR_FUZZ_TARGET);
    target->run(data, size);
    return 0;
}
