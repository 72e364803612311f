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

// The rotation warp: output row y samples the line from the left edge point
// (top-left corner to bottom-left corner at y / height) to the right edge
// point, output column x at left + x * (right - left) / width. corners holds
// the source positions of the output corners top-left, top-right,
// bottom-left, bottom-right as x, y pairs. interpolation > 0 samples
// bilinearly, else the truncated position; pixels whose position falls
// outside src keep what dst held. Bands of the group; src and dst must differ.
void MP_WarpQuadRGB48(int threads, int group, int width, int height, const uint16_t* src, uint16_t* dst,
                      const float corners[8], int interpolation);
// The zoom warp: dst(x, y) = src(x0 + x * (x1 - x0) / width, y0 + y * (y1 - y0)
// / height). With interpolation > 0 whole rows are sampled bilinearly through
// a column table (or without one when it cannot be had), else the nearest
// pixel by truncation. Rows and pixels that map outside src keep what dst
// held. Bands of the group; src and dst must differ.
void MP_WarpZoomRGB48(int threads, int group, int width, int height, const uint16_t* src, uint16_t* dst, float x0,
                      float y0, float x1, float y1, int interpolation);
// The mesh warp: every cell of an n x n mesh (position arrays of row stride
// `stride`, regular x, y and displaced dx, dy) as two triangles, top-left /
// top-right / bottom-right and top-left / bottom-left / bottom-right; output
// pixels of a triangle sample src linearly between its displaced corners,
// bilinearly with interpolation > 0, else the nearest pixel. Every sample
// position is kept inside src. Triangles whose corners did not move keep what
// dst held. Runs in the calling thread; src and dst must differ.
void MP_WarpMeshRGB48(int n, int stride, const float* x, const float* y, const float* dx, const float* dy,
                      const uint16_t* src, uint16_t* dst, int width, int height, int interpolation);

// Search offsets from a counter k = 0, 1, 2, ...: 0, -1, +1, -2, +2, ...
inline int MP_AlignOffset(int k)
{
    const int d = (k + 1) / 2;
    return (k & 1) ? -d : d;
}

// Watches the candidates of the rotation (search 0: angle in radians) and
// zoom (search 1: factor) searches with their centre. Null (the default)
// watches nothing; set it only while no other search runs.
using MP_AlignCandidateProbe = void (*)(int search, float value, float cx, float cy);
extern MP_AlignCandidateProbe MP_align_candidate_probe;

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
    // A search that reports its own measure passes it as ownMeasure; after is
    // then that value and no bitmap of the copy is built.
    int accept(uint16_t* exposure, const uint8_t* masterBitmap, float before, float* after,
               const float* ownMeasure = nullptr);
    // Prints the log line (when logging is on and the search has a log name)
    // and passes code through.
    int finish(int code, const float* before, const float* after);

    uint8_t* bitmap() const { return m_bitmap; }
    uint16_t* copy() const { return m_copy; }
    int group() const { return m_group; }
    int width() const { return m_width; }
    int height() const { return m_height; }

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
