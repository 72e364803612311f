// The out-of-memory tests lower the address-space limit and expect a large
// block to need new address space, as it does in a fresh process. After other
// tests of the same process it would not: malloc raises its mmap threshold as
// large blocks are freed (up to 32 MB) and then serves them from free heap,
// and the heaps it reserves for further threads (64 MB each) grow inside their
// reservation; an allocation that failed in one heap is tried again in
// another thread's. So the whole program keeps the start threshold and one
// heap for every thread, and every test meets malloc as a fresh process does.
#include <malloc.h>

namespace {
[[maybe_unused]] const bool mallocStartState =
    mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1 && mallopt(M_ARENA_MAX, 1) == 1;
} // namespace
