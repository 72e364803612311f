/*
 * Registers pass-through kernel drivers by name before main() runs and answers whether a name is
 * one of them. Each MP_STAND_IN expansion defines a static StandInRecord, whose constructor adds
 * the name to a shared set, and a driver that forwards to copyThrough; MP_IsKernelStandIn reads
 * that set afterwards.
 */
#include "MP_KernelStandIns.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"

#include <cstring>
#include <set>
#include <string_view>

namespace {
// Filled by the stand-in definitions below before main() runs; read only after.
std::set<std::string_view>& standInNames()
{
    // A function-local static exists before any record's constructor uses it, whatever the
    // initialisation order.
    static std::set<std::string_view> names;
    return names;
}

struct StandInRecord
{
    explicit StandInRecord(const char* name) { standInNames().insert(name); }
};

[[maybe_unused]] int copyThrough(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelOut)
{
    if (!source || !destination)
        return MP_ZEROPOINTER;
    MP_ReportKernelProgress(0.0f);
    size_t bytes = 0;
    // Six bytes per pixel are used when bppOut is not positive, so 100x50 copies 30000 bytes; an
    // overflowing size copies nothing yet still succeeds.
    if (width > 0 && height > 0 && source != destination
        && MP_SafeBufferSize(width, height, bytesPerPixelOut > 0 ? bytesPerPixelOut : 6, &bytes))
        std::memmove(destination, source, bytes);
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
} // namespace

// The set's string_view keeps pointing at the literal #name, which lives for the whole program.
#define MP_STAND_IN(name)                                                                          \
    static const StandInRecord standIn_##name(#name);                                              \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int, int bppOut, \
             const MP_Params*)                                                                     \
    {                                                                                              \
        return copyThrough(width, height, source, destination, bppOut);                            \
    }

bool MP_IsKernelStandIn(const char* name)
{
    // A null name returns false before it can reach the string_view lookup.
    return name && standInNames().count(name) > 0;
}

// Exposure pre-passes

// Re-exposure

// Tone mapping

// Colour and tone

// Artistic effects

// Light, scene and structure
