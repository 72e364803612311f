// malloc raises its mmap threshold as large blocks are freed (up to 32 MB) and
// then serves large blocks from free heap without new address space. The
// out-of-memory tests lower the address-space limit and expect a large block
// to need new space, as it does in a fresh process; after other tests of the
// same process it would not. The threshold is fixed at its start value for
// the whole program, so every test meets malloc as a fresh process does.
#include <malloc.h>

namespace {
[[maybe_unused]] const bool fixedThreshold = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1;
} // namespace
