// The libFuzzer entry of one target, named by ZR_FUZZ_TARGET at build time.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzTarget* target = findFuzzTarget(ZR_FUZZ_TARGET);
    target->run(data, size);
    return 0;
}
