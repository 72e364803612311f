#pragma once
// ZR_UNDER_ASAN is defined in a build with AddressSanitizer, whose shadow
// memory takes the whole address space and whose allocator replaces glibc's:
// tests of address-space limits or of glibc's heap settings skip there.
#if defined(__SANITIZE_ADDRESS__)
#define ZR_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZR_UNDER_ASAN 1
#endif
#endif

// A test's own limit on a wait that the instrumented build, several times
// slower, cannot meet on a loaded machine.
constexpr int ScaledForSanitizer(int milliseconds)
{
#ifdef ZR_UNDER_ASAN
    return milliseconds * 6;
#else
    return milliseconds;
#endif
}
