// The selection of a colour layer: the value weights, the weight of every
// colour cube cell for one window, and the same weight of a single colour.
#include "MP_ColorModule.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_ColorModuleTables.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// 2 pi as the float the hue softness is divided by.
constexpr float cmTwoPi = 6.2831855f;

struct CMValueTableJob
{
    float threshold = 0.0f;
};

// The weight of a value v below the threshold: 1 - c^4, c the distance
// below the threshold relative to it; 1 at and above the threshold.
inline float cmValueWeight(float threshold, float v)
{
    const float c = threshold > v ? (threshold - v) / std::fmax(0.001f, threshold) : 0.0f;
    return 1.0f - c * c * c * c;
}

void cmValueTableBand(TaskFuncParams t)
{
    const float threshold = static_cast<const CMValueTableJob*>(t.context)->threshold;
    for (int i = t.ystart; i < t.yend; ++i)
        MP_SharedLUT[i] = cmValueWeight(threshold, float(i) / 65535.0f);
}

// A window prepared for the cube walk: rotated so that it never wraps.
struct CMRGBTableJob
{
    float hueMin, hueMax, satMin, satMax;
    float sm, A;   // saturation and hue softness
    float offset;  // added to every hue (then brought below 1)
    int inverted;
};

CMRGBTableJob cmPrepareWindow(float hueMin, float hueMax, float satMin, float satMax, float softness,
                              int inverted)
{
    CMRGBTableJob j{};
    j.sm = softness * 0.5f;
    j.A = j.sm / cmTwoPi;
    j.satMin = satMin;
    j.satMax = satMax;
    j.inverted = inverted;
    float o = 0.0f;
    bool rotated = false;
    if (hueMin > hueMax || j.A + hueMax >= 1.0f) {
        o = j.A + 1.0f - hueMin;
        rotated = true;
    } else if (hueMin - j.A < 0.0f) {
        o = j.A - hueMin;
        rotated = true;
    }
    if (rotated) {
        hueMax += o;
        if (hueMax >= 1.0f)
            hueMax -= 1.0f;
        hueMin = j.A;
    }
    j.hueMin = hueMin;
    j.hueMax = hueMax;
    j.offset = o;
    return j;
}

// The soft-edge weight of a colour outside the hard window but inside the
// soft one, before squaring: the hue or saturation ramp, whichever is lower
// where both apply.
float cmSoftWeight(float h, float s, float hueMin, float hueMax, float satMin, float satMax, float sm,
                   float A)
{
    float ws = 0.0f;
    if (s < satMin)
        ws = 1.0f - (satMin - s) / sm;
    else if (s > satMax)
        ws = 1.0f - (s - satMax) / sm;
    float wh = 0.0f;
    if (h < hueMin)
        wh = 1.0f - (hueMin - h) / A;
    else if (h > hueMax)
        wh = 1.0f - (h - hueMax) / A;
    float w;
    if (wh > 0.0f)
        w = (ws > 0.0f && ws <= wh) ? ws : wh;
    else
        w = ws;
    return w * w;
}

void cmRGBTableBand(TaskFuncParams t)
{
    const CMRGBTableJob& j = *static_cast<const CMRGBTableJob*>(t.context);
    const size_t perLevel = size_t(MP_CM_LEVELS) * MP_CM_LEVELS;
    for (int r = t.ystart; r < t.yend; ++r) {
        const size_t first = size_t(r) * perLevel;
        for (size_t cell = first; cell < first + perLevel; ++cell) {
            const uint16_t* hsv = MP_CM_HSVTable + cell * 3;
            float h = float(hsv[0]) / 65535.0f + j.offset;
            if (h >= 1.0f)
                h -= 1.0f;
            const float s = float(hsv[1]) / 65535.0f;
            float w;
            if (h < j.hueMin - j.A || h > j.hueMax + j.A || s < j.satMin - j.sm || s > j.satMax + j.sm) {
                w = 0.0f;
            } else {
                if (j.hueMin <= h && h <= j.hueMax && j.satMin <= s && s <= j.satMax)
                    w = 1.0f;
                else
                    w = cmSoftWeight(h, s, j.hueMin, j.hueMax, j.satMin, j.satMax, j.sm, j.A);
                w *= MP_SharedLUT[hsv[2]];
            }
            if (j.inverted)
                w = 1.0f - w;
            MP_CM_RGBTable[cell] = uint16_t(w * 65535.0f);
        }
    }
}

} // namespace

void MP_CM_CreateValueTable(float threshold)
{
    CMValueTableJob job{threshold};
    TaskFuncParams task;
    task.context = &job;
    const int n = MP_UI_GetThreadCount();
    int begin = 0;
    // Every band starts, also an empty one.
    for (int band = 1; band <= n; ++band) {
        const int end = std::min(MP_LUT_SIZE, int(double(band) * 65536.0 / n));
        task.ystart = begin;
        task.yend = end;
        task.band = band - 1;
        task.bandcount = n;
        MP_MT_RunTask(cmValueTableBand, &task);
        begin = std::max(begin, end);
    }
    MP_MT_WaitAll();
}

void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float srcValue,
                          float softness, int inverted)
{
    (void)srcValue; // its weights are already in the value table
    CMRGBTableJob job = cmPrepareWindow(hueMin, hueMax, satMin, satMax, softness, inverted);
    TaskFuncParams task;
    task.context = &job;
    const int n = MP_UI_GetThreadCount();
    int begin = 0;
    for (int band = 1; band <= n; ++band) {
        const int end = std::min(MP_CM_LEVELS, int(double(band) * 128.0 / n));
        if (end <= begin)
            continue;
        task.ystart = begin;
        task.yend = end;
        task.band = band - 1;
        task.bandcount = n;
        MP_MT_RunTask(cmRGBTableBand, &task);
        begin = end;
    }
    MP_MT_WaitAll();
}

float MP_CM_GetColorWeight(float r, float g, float b, float hueMin, float hueMax, float satMin,
                           float satMax, float threshold, float softness, int inverted, int debug)
{
    float h, s, v;
    MP_RGBtoHSV(r, g, b, &h, &s, &v);
    if (debug) {
        std::printf("-------------------------------------------------------------------- \r\n");
        std::printf("In -> h:(%f,%f), s:(%f,%f), v:%f - sm:%f \r\n", double(hueMin), double(hueMax),
                    double(satMin), double(satMax), double(v), double(softness));
        std::printf("   -> rgb(%f,%f,%f) -> hsv(%f,%f,%f) \r\n", double(r), double(g), double(b),
                    double(h), double(s), double(v));
    }
    if (hueMin > hueMax) {
        h = h + 1.0f - hueMin;
        if (h >= 1.0f)
            h -= 1.0f;
        hueMax = hueMax + 1.0f - hueMin;
        hueMin = 0.0f;
    }
    float w;
    if (hueMin <= h && h <= hueMax && satMin <= s && s <= satMax) {
        w = 1.0f;
    } else if (softness <= 0.0f) {
        w = 0.0f;
    } else {
        const float sm = softness * 0.5f;
        const float A = sm / cmTwoPi;
        if (h > A + hueMax)
            h -= 1.0f;
        if (h < hueMin - A)
            h += 1.0f;
        if (hueMin - A < h && h < hueMax + A && satMin - sm < s && s < satMax + sm)
            w = cmSoftWeight(h, s, hueMin, hueMax, satMin, satMax, sm, A);
        else
            w = 0.0f;
    }
    if (w > 0.0f && threshold > v)
        w *= cmValueWeight(threshold, v);
    return inverted ? 1.0f - w : w;
}
