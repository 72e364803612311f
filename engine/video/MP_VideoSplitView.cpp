#include "MP_VideoSplitView.h"

#include "MP_VideoBands.h"

#include <cstddef>

namespace mp_video_split {

struct SplitJob
{
    const uint16_t* before = nullptr;
    uint16_t* after = nullptr;
    int w = 0;
    int mode = 0;
};

// The seam: half the value lifted into the upper half of the range.
void brightenPixel(uint16_t* pixel)
{
    for (int ch = 0; ch < 3; ++ch)
        pixel[ch] = uint16_t((pixel[ch] >> 1) + 32767);
}

void copyPixel(const uint16_t* from, uint16_t* to)
{
    to[0] = from[0], to[1] = from[1], to[2] = from[2];
}

// Before on the left up to the middle column, with the middle two columns
// brightened.
void splitAtMiddle(const uint16_t* before, uint16_t* after, int w)
{
    const int e = int(float(w) * 0.5f);
    for (int i = 0; i <= e; ++i) {
        copyPixel(before + size_t(i) * 3, after + size_t(i) * 3);
        if (i >= e - 1)
            brightenPixel(after + size_t(i) * 3);
    }
}

// The middle half of before on the left, the middle half of after on the
// right. The steps run in this order on purpose: for some widths a copy of the
// second step lands on the seam pixel, and that is the picture shown.
void sideBySide(const uint16_t* before, uint16_t* after, int w)
{
    const int m = int(float(w) * 0.25f);
    const int e = int(float(w) * 0.75f);
    const int k = e - m;
    const int mid = (e + m) / 2;
    if (e - 1 >= m)
        for (int t = 0; t < k; ++t)
            copyPixel(after + size_t(e - 1 - t) * 3, after + size_t(w - 1 - t) * 3);
    for (int i = m; i < e; ++i) {
        copyPixel(before + size_t(i) * 3, after + size_t(i - m) * 3);
        if (i == mid)
            brightenPixel(after + size_t(i) * 3);
    }
}

void splitRows(const SplitJob& job, int first, int end)
{
    for (int y = first; y < end; ++y) {
        const size_t row = size_t(y) * size_t(job.w) * 3;
        if (job.mode == 1)
            splitAtMiddle(job.before + row, job.after + row, job.w);
        else
            sideBySide(job.before + row, job.after + row, job.w);
    }
}

} // namespace mp_video_split

void MP_MT_VideoSplitView(const uint16_t* before, uint16_t* after, int w, int h, int mode)
{
    using namespace mp_video_split;
    if (!before || !after || w <= 0 || h <= 0 || (mode != 1 && mode != 2))
        return;
    const SplitJob job{.before = before, .after = after, .w = w, .mode = mode};
    MP_RunVideoBands<SplitJob, splitRows>(job, h);
}
