#include "FuzzSoak.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdio>
#include <random>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZR_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZR_SOAK_ASAN 1
#endif
#endif
#if defined(ZR_SOAK_ASAN)
// The sanitizer runtime's, declared here: gcc ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {
// What the process holds: its resident memory. Under AddressSanitizer, whose
// quarantine keeps up to 256 MB of freed memory resident (and its allocator
// the blocks of every size once used), the bytes the allocator has handed
// out and not got back instead.
int64_t heldBytes()
{
#if defined(ZR_SOAK_ASAN)
    return int64_t(__sanitizer_get_current_allocated_bytes());
#else
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
    std::fclose(statm);
    return read ? int64_t(resident) * sysconf(_SC_PAGESIZE) : 0;
#endif
}

// One input: a seed with a few mutations, now and then joined to another.
FuzzBytes mutated(const std::vector<FuzzBytes>& seeds, std::mt19937& rng)
{
    FuzzBytes b = seeds[rng() % seeds.size()];
    const int steps = 1 + int(rng() % 4);
    for (int i = 0; i < steps; ++i) {
        const size_t at = b.empty() ? 0 : rng() % b.size();
        switch (rng() % 5) {
        case 0:
            if (!b.empty())
                b[at] = uint8_t(b[at] ^ (1u << (rng() % 8)));
            break;
        case 1: b.insert(b.begin() + std::ptrdiff_t(at), uint8_t(rng())); break;
        case 2:
            if (!b.empty())
                b.erase(b.begin() + std::ptrdiff_t(at));
            break;
        case 3:
            if (!b.empty())
                b[at] = uint8_t("=[]\n\r,;\"\\0x"[rng() % 12]);
            break;
        default: {
            const FuzzBytes& other = seeds[rng() % seeds.size()];
            if (!other.empty()) {
                const size_t from = rng() % other.size();
                b.insert(b.begin() + std::ptrdiff_t(at), other.begin() + std::ptrdiff_t(from), other.end());
            }
            break;
        }
        }
    }
    return b;
}
} // namespace

FuzzSoakResult soakFuzzTarget(const FuzzTarget& target, int runs, int first)
{
    const std::vector<FuzzBytes> seeds = target.seeds();
    std::mt19937 rng(20261214);
    // Qt's warnings about the values it refuses (a stored variant of an
    // unknown type) would fill the log a hundred thousand times over.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    FuzzSoakResult result;
    for (int i = 0; i < runs && !seeds.empty(); ++i) {
        const FuzzBytes input = mutated(seeds, rng);
        target.run(input.data(), input.size());
        // No event loop runs between the inputs, as in the fuzzer.
        if (i + 1 == first)
            result.heldAfterFirst = heldBytes();
    }
    result.heldAtEnd = heldBytes();
    qInstallMessageHandler(previous);
    return result;
}
