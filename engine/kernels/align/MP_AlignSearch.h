#pragma once
// The frame every alignment search shares: the scratch buffers (the caller's
// 8 x width x height bytes or an own allocation), the preparation of the
// exposure's bitmap with the early results, the acceptance test of a warped
// copy, its write-back and the log line.

#include <chrono>
#include <cstdint>
#include <memory>

// Copies an RGB48 image in bands of the group; group -1 makes one copy call.
void MP_MT_CopyRGB48InGroup(int threads, int group, int width, int height, const uint16_t* src, uint16_t* dst);
// dst(x, y) = src(clamp(x + dx), clamp(y + dy)): edge pixels repeat. Bands of
// the group; src and dst must differ.
void MP_ShiftRGB48(int threads, int group, int width, int height, const uint16_t* src, uint16_t* dst, int dx, int dy);

class MP_AlignSearch
{
public:
    MP_AlignSearch(const char* logName, int group, uint8_t* scratch, int width, int height);
    ~MP_AlignSearch();

    // The null tests, buffers and the exposure's smoothed bitmap. Returns 0 to
    // go on, or the result code; writes before once it is known.
    // flatTest adds the shift search's test for three equal borders.
    int prepare(const uint16_t* master, const uint16_t* exposure, const uint8_t* masterBitmap, bool flatTest,
                float* before);
    // Judges the warped copy() against the master bitmap: writes after and, when
    // accepted, copies it into the exposure. MP_SUCCESS or MP_NOIMPROVEMENT.
    int accept(uint16_t* exposure, const uint8_t* masterBitmap, float before, float* after);
    // Prints the log line (when logging is on) and passes code through.
    int finish(int code, const float* before, const float* after);

    uint8_t* bitmap() const { return m_bitmap; }
    uint16_t* copy() const { return m_copy; }
    int group() const { return m_group; }

private:
    void buildBitmap(const uint16_t* image, float* low, float* mid, float* high);

    const char* m_logName;
    int m_group;
    int m_width;
    int m_height;
    uint8_t* m_scratch;
    std::unique_ptr<uint8_t[]> m_own;
    uint8_t* m_bitmap = nullptr;
    uint8_t* m_smooth = nullptr;
    uint16_t* m_copy = nullptr;
    std::chrono::steady_clock::time_point m_start;
};
