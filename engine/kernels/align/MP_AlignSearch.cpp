/*
 * Implements the shared alignment frame and its band kernels for images of three uint16_t values
 * per pixel. A search records its start time at construction. prepare must run first: it points
 * the bitmap, smoothed-bitmap and copy buffers into the caller's scratch or an own allocation,
 * then returns the early results. The search then warps into copy(); accept judges that copy and
 * writes it back, and finish prints the timing line and passes the code through. The copy and
 * shift kernels split rows into bands of the group.
 */
#include "MP_AlignSearch.h"

#include "MP_AlignBands.h"
#include "MP_AlignBitmaps.h"
#include "MP_AlignParams.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

struct AlignCopyJob
{
    const uint16_t* src = nullptr;
    uint16_t* dst = nullptr;
    size_t rowValues = 0;
};

void alignCopyRows(const AlignCopyJob& j, int first, int end)
{
    // Rows are contiguous, so one memcpy covers a whole band.
    std::memcpy(j.dst + size_t(first) * j.rowValues, j.src + size_t(first) * j.rowValues,
                size_t(end - first) * j.rowValues * sizeof(uint16_t));
}

struct AlignShiftJob
{
    const uint16_t* src = nullptr;
    uint16_t* dst = nullptr;
    int width = 0, height = 0, dx = 0, dy = 0;
};

void alignShiftRows(const AlignShiftJob& j, int first, int end)
{
    const size_t w = size_t(j.width);
    // Columns that stay inside the image are copied in one run.
    const int inFirst = std::max(0, -j.dx);
    const int inEnd = std::min(j.width, j.width - j.dx);
    for (int y = first; y < end; ++y) {
        // Rows are clamped the same way, so a shift past the top or bottom repeats the edge row.
        const int sy = std::clamp(y + j.dy, 0, j.height - 1);
        const uint16_t* s = j.src + size_t(sy) * w * 3;
        uint16_t* d = j.dst + size_t(y) * w * 3;
        for (int x = 0; x < std::min(inFirst, j.width); ++x)
            std::memcpy(d + size_t(x) * 3, s, 3 * sizeof(uint16_t));
        if (inEnd > inFirst)
            std::memcpy(d + size_t(inFirst) * 3, s + size_t(inFirst + j.dx) * 3,
                        size_t(inEnd - inFirst) * 3 * sizeof(uint16_t));
        for (int x = std::max(inEnd, inFirst); x < j.width; ++x)
            std::memcpy(d + size_t(x) * 3, s + (w - 1) * 3, 3 * sizeof(uint16_t));
    }
}

} // namespace

// Null by default, so probe() in the rotation and zoom searches calls nothing.
MP_AlignCandidateProbe MP_align_candidate_probe = nullptr;

void MP_MT_CopyRGB48InGroup(int threads, int group, int width, int height, const uint16_t* src, uint16_t* dst)
{
    if (!src || !dst || src == dst || width <= 0 || height <= 0)
        return;
    // A negative group copies the whole image in one call, without bands.
    if (group < 0) {
        std::memcpy(dst, src, size_t(width) * size_t(height) * 3 * sizeof(uint16_t));
        return;
    }
    MP_AlignRunBands<AlignCopyJob, alignCopyRows>(group, threads, {src, dst, size_t(width) * 3}, height);
}

void MP_ShiftRGB48(int threads, int group, int width, int height, const uint16_t* src, uint16_t* dst, int dx, int dy)
{
    if (!src || !dst || src == dst || width <= 0 || height <= 0)
        return;
    MP_AlignRunBands<AlignShiftJob, alignShiftRows>(group, threads, {src, dst, width, height, dx, dy}, height);
}

MP_AlignSearch::MP_AlignSearch(const char* logName, int group, uint8_t* scratch, int width, int height)
    : m_logName(logName), m_group(group), m_width(width), m_height(height), m_scratch(scratch),
      m_start(std::chrono::steady_clock::now())
{
}

MP_AlignSearch::~MP_AlignSearch() = default;

void MP_AlignSearch::buildBitmap(const uint16_t* image, float* low, float* mid, float* high)
{
    MP_CalcMTB(m_group, image, m_bitmap, m_width, m_height, low, mid, high);
    MP_SmoothMTB(m_group, 2, m_width, m_height, m_bitmap, m_smooth);
}

int MP_AlignSearch::prepare(const uint16_t* master, const uint16_t* exposure, const uint8_t* masterBitmap,
                            bool flatTest, float* before)
{
    if (!master || !exposure)
        return MP_ZEROPOINTER;
    // A null master bitmap or an empty size is reported as MP_OUTOFMEMORY.
    if (!masterBitmap || m_width <= 0 || m_height <= 0)
        return MP_OUTOFMEMORY;
    const size_t plane = size_t(m_width) * size_t(m_height);
    uint8_t* base = m_scratch;
    if (!base) {
        // The own buffer holds 8 planes: the bitmap, the smoothed bitmap, and 6 planes for the
        // copy (width x height x 3 values of 2 bytes). A caller's scratch is laid out the same
        // way.
        m_own.reset(new (std::nothrow) uint8_t[8 * plane]);
        if (!m_own)
            return MP_OUTOFMEMORY;
        base = m_own.get();
    }
    m_bitmap = base;
    m_smooth = base + plane;
    m_copy = reinterpret_cast<uint16_t*>(base + 2 * plane);

    float low = 0.0f, mid = 0.0f, high = 0.0f;
    MP_CalcMTB(m_group, exposure, m_bitmap, m_width, m_height, &low, &mid, &high);
    // An exposure whose high value is below 0.001, or whose low value is above 0.999, gives no
    // information. The flat test also rejects one whose three values coincide within 0.0001.
    if (high < 0.001f || low > 0.999f)
        return MP_NOINFORMATION;
    if (flatTest && std::fabs(double(low) - double(mid)) < 0.0001 && std::fabs(double(high) - double(mid)) < 0.0001)
        return MP_NOINFORMATION;
    MP_SmoothMTB(m_group, 2, m_width, m_height, m_bitmap, m_smooth);
    *before = MP_CalcBitmapEquality(masterBitmap, m_bitmap, m_width, m_height);
    if (*before >= MP_def_pic_percentil_for_equal)
        return MP_NOALIGNNEEDED;
    return MP_SUCCESS;
}

int MP_AlignSearch::accept(uint16_t* exposure, const uint8_t* masterBitmap, float before, float* after,
                           const float* ownMeasure)
{
    if (ownMeasure) {
        *after = *ownMeasure;
    } else {
        buildBitmap(m_copy, nullptr, nullptr, nullptr);
        *after = MP_CalcBitmapEquality(masterBitmap, m_bitmap, m_width, m_height);
    }
    // Acceptance needs a gain above the minimum improvement and an absolute level of at least the
    // minimum equality. Without an own measure, buildBitmap has already replaced the exposure's
    // bitmap in bitmap() with the copy's, and it stays there afterwards.
    if (*after > before + MP_align_minimum_improvement && *after >= MP_def_pic_min_equality) {
        MP_MT_CopyRGB48InGroup(MP_UI_GetThreadCount(), m_group, m_width, m_height, m_copy, exposure);
        return MP_SUCCESS;
    }
    return MP_NOIMPROVEMENT;
}

int MP_AlignSearch::finish(int code, const float* before, const float* after)
{
    if (m_logName && MP_UI_GetVerbose()) {
        // Elapsed time since construction, in milliseconds.
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
        std::printf("%s %f -> %f | Time:%9.2f ms \r\n", m_logName, before ? double(*before) : 0.0,
                    after ? double(*after) : 0.0, ms);
    }
    return code;
}
