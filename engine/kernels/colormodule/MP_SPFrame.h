#pragma once
// The frame the selective painter's layer routines share: the update square,
// the column and row maps that pick each pixel's mask value, the regions of
// the scratch map (luminance planes, the blurred source), the band pattern
// they all run on, and the per-pixel walk of the paint effects.

#include "MP_SPEffectJob.h"

#include "engine/core/MP_BandRunner.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The update rectangle in image pixels, ends exclusive.
struct MP_SPRect
{
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// A region of an image kept in the scratch map: only the region's values were
// written by this call, so readers address the region, never the whole image.
struct MP_SPRegion
{
    uint16_t* data = nullptr;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    int channels = 1;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    uint16_t* at(int x, int y) const
    {
        return data + (size_t(y - y0) * size_t(x1 - x0) + size_t(x - x0)) * size_t(channels);
    }
};

// The rectangle widened by margin on every side and clipped to the image.
MP_SPRect MP_SPWiden(const MP_SPRect& r, int margin, int width, int height);

// A float truncated toward zero as the painter's formulas do; NaN gives 0 and
// huge values are limited so that no conversion overflows.
inline int MP_SPTrunc(float v)
{
    if (!(v == v))
        return 0;
    return int(std::clamp(v, -1073741824.0f, 1073741824.0f));
}

// Calls run(begin, end, index) for the non-empty bands of first..end cut into
// `bands` bands whose ends are min(trunc(i x float(end - first) / bands +
// first), end), each starting where the previous ended.
template <class Run>
void MP_SPForEachBand(int first, int end, int bands, Run run)
{
    if (end <= first || bands < 1)
        return;
    const float span = float(end - first);
    int begin = first;
    for (int i = 1; i <= bands; ++i) {
        const int bandEnd = std::min(MP_SPTrunc(float(i) * span / float(bands) + float(first)), end);
        if (bandEnd <= begin)
            continue;
        run(begin, bandEnd, i - 1);
        begin = bandEnd;
    }
}

// Runs worker over the rows first..end cut into `bands` bands whose ends are
// min(trunc(i x float(end - first) / bands + first), end); empty bands are not
// started. task supplies the context and columns; waits for all bands.
void MP_SPRunBands(MP_TaskFunc worker, TaskFuncParams task, int first, int end, int bands);
// The paint effects' count: three bands per engine thread.
int MP_SPEffectBands();

// The luminance of the destination ((R + G + B) x 5461) >> 14 over the
// rectangle widened by margin, written into plane->data as a region of its
// own (rows of the widened width); plane->x0.. receive the region.
void MP_CalcSPLuminanceMap(const SSePa_EffectJob* job, MP_SPRegion* plane, int X0, int Y0, int X1, int Y1,
                           int margin);

// A luminance plane blurred over passes with the 16-bit plane blur of kernel
// size `size`, whose values inside the rectangle equal a blur of the whole
// plane: the plane region is widened by the blur's reach plus `extra`.
// False when the blur failed (no memory, stopped): the plane must not be read.
bool MP_SPBlurredLuminance(const SSePa_EffectJob* job, uint16_t* scratch, const MP_SPRect& rect, int margin,
                           int size, int passes, int extra, MP_SPRegion* plane);

// The timing line of one step while the engine's logging flag is on.
void MP_SPTiming(double stamp, const char* format, ...) __attribute__((format(printf, 2, 3)));

// ---- the per-pixel walk of the paint effects ---------------------------------

// What a paint effect's pixel routine gets: the destination pixel, its mask
// value m (0..65535) and its position.
template <class Pixel>
struct MP_SPEffectWalk
{
    const SSePa_EffectJob* job;
    const uint16_t* mask;
    int x0;
    int x1;
    const int32_t* colMap;
    const int32_t* rowMap;
    const Pixel* pixel;
};

template <class Pixel>
void MP_SPEffectWalkBand(TaskFuncParams t)
{
    const auto& w = *static_cast<const MP_SPEffectWalk<Pixel>*>(t.context);
    const size_t width = w.job->imageWidth;
    const size_t maskWidth = w.job->maskWidth;
    for (int y = t.ystart; y < t.yend; ++y) {
        const uint16_t* maskRow = w.mask + size_t(w.rowMap[y]) * maskWidth;
        uint16_t* d = w.job->resultImage + (size_t(y) * width + size_t(w.x0)) * 3;
        for (int x = w.x0; x < w.x1; ++x, d += 3)
            (*w.pixel)(d, uint32_t(maskRow[w.colMap[x]]), x, y);
    }
}

// Runs pixel(d, m, x, y) over the rectangle of effect n in the effects' bands.
template <class Pixel>
void MP_SPWalkEffect(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1, const int32_t* colMap,
                     const int32_t* rowMap, const Pixel& pixel)
{
    if (X1 <= X0 || Y1 <= Y0)
        return;
    const MP_SPEffectWalk<Pixel> walk{job, job->effectMask[n], X0, X1, colMap, rowMap, &pixel};
    TaskFuncParams task;
    task.context = const_cast<MP_SPEffectWalk<Pixel>*>(&walk);
    MP_SPRunBands(MP_SPEffectWalkBand<Pixel>, task, Y0, Y1, MP_SPEffectBands());
}

// The effect's fixed-point strength e = trunc(a x scale x 16384).
inline int MP_SPStrength(float amount, float scale = 1.0f)
{
    return std::clamp(MP_SPTrunc(amount * scale * 16384.0f), 0, 16384);
}
