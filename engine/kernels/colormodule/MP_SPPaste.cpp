// Pasting one mask into another with a boolean combination.
#include "MP_SPBands.h"
#include "MP_SPMaskEngine.h"

#include "engine/core/MP_Types.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace {
// width is kept as size_t so that row offsets are computed without int overflow.
struct SPPasteJob
{
    int operation;
    size_t width;
    const uint16_t* source;
    uint16_t* destination;
};

// combine receives (source, destination). Element i of both is read before element i is written,
// so pasting a plane onto itself works value by value.
template <class Combine>
void SPPasteSpan(const uint16_t* source, uint16_t* destination, size_t count, Combine combine)
{
    for (size_t i = 0; i < count; ++i)
        destination[i] = combine(source[i], destination[i]);
}

// Rows are packed at width values each, so rows first..end form one contiguous span of (end -
// first) x width values.
void SPPasteRows(const SPPasteJob& job, int first, int end)
{
    const size_t begin = size_t(first) * job.width;
    const size_t count = size_t(end - first) * job.width;
    const uint16_t* s = job.source + begin;
    uint16_t* d = job.destination + begin;
    // An unknown operation leaves the destination untouched.
    switch (job.operation) {
    case 0:
        SPPasteSpan(s, d, count, [](uint16_t a, uint16_t) { return a; });
        break;
    case 1:
        SPPasteSpan(s, d, count, [](uint16_t a, uint16_t b) { return std::max(a, b); });
        break;
    case 2:
        SPPasteSpan(s, d, count, [](uint16_t a, uint16_t b) { return std::min(a, b); });
        break;
    case 3:
        // The subtraction runs in int after promotion. For example a = 100 and b = 300 give 200.
        SPPasteSpan(s, d, count, [](uint16_t a, uint16_t b) { return uint16_t(a > b ? a - b : b - a); });
        break;
    default:
        break;
    }
}

// Null pointers are checked before the size, so a null mask with zero size returns MP_ZEROPOINTER.
int SPPaste(int operation, int width, int height, const uint16_t* source, uint16_t* destination)
{
    if (!source || !destination)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    const SPPasteJob job{operation, size_t(width), source, destination};
    // The band runner splits rows 0..height and hands each band to SPPasteRows with the same job.
    MP_SPRunBands<SPPasteJob, SPPasteRows>(job, 0, height);
    return MP_SUCCESS;
}
} // namespace

int MP_MT_CalcSPGrey16PasteBoolean(int operation, int width, int height, const uint16_t* source,
                                   uint16_t* destination)
{
    // The stamp is taken before the checks, so failing calls are timed as well.
    const double started = MP_GetTimeStamp();
    const int result = SPPaste(operation, width, height, source, destination);
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms MP_MT_CalcSPGrey16PasteBoolean \r\n", MP_GetElapsedMs(started));
    return result;
}
