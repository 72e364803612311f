// The box resample's whole-number path against the general weighted path:
// the same bytes for factors 2 and 3 (also mixed and on crops), odd sizes
// whose last boxes leave the source, one-row targets, wider target pitches,
// 1.5 (the bilinear path, untouched) and 1, 3 and 8 threads.
#include "EngineFixture.h"
#include "KernelRunKit.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using kit::Image;

struct Scale
{
    int sw, sh;     // source
    int tw, th;     // target
    float x0, y0, x1, y1;
    int pitch;      // target row pitch in pixels
};

std::string describe(const Scale& s)
{
    return std::to_string(s.sw) + "x" + std::to_string(s.sh) + " -> " + std::to_string(s.tw) + "x" +
           std::to_string(s.th) + " from (" + std::to_string(s.x0) + ", " + std::to_string(s.y0) + ") pitch " +
           std::to_string(s.pitch);
}

using CropFn = void (*)(float, float, float, float, float, float, float, float, float, const uint16_t*, uint16_t*);

Image scaled(CropFn fn, const Scale& s, const Image& src)
{
    Image out(size_t(s.pitch) * size_t(s.th) * 3, 0xABCD);
    fn(float(s.tw), float(s.th), float(s.pitch), float(s.sw), float(s.sh), s.x0, s.y0, s.x1, s.y1, src.data(),
       out.data());
    return out;
}

struct GeneralPath
{
    GeneralPath() { MP_SetIntegerBoxPath(false); }
    ~GeneralPath() { MP_SetIntegerBoxPath(true); }
};

class ResampleIntegerBox : public EngineTest
{
};
} // namespace

TEST_F(ResampleIntegerBox, SameBytesAsTheGeneralPath)
{
    const Scale scales[] = {
        {6000 / 50, 4000 / 50, 60, 40, 0, 0, 120, 80, 60},   // 2:1
        {101, 51, 50, 25, 0, 0, 101, 51, 50},                 // odd source: 2.02, the general path
        {101, 51, 50, 25, 0, 0, 100, 50, 50},                 // 2:1 of the even part
        {99, 30, 33, 10, 0, 0, 99, 30, 33},                   // 3:1
        {100, 31, 33, 10, 0, 0, 99, 30, 35},                  // 3:1, a wider target pitch
        {60, 40, 30, 10, 0, 0, 60, 40, 30},                   // 2 across, 4 down
        {90, 40, 20, 10, 3, 1, 63, 41, 20},                   // 3:1 crop whose last row leaves the source
        {64, 2, 32, 1, 0, 0, 64, 2, 32},                      // one target row
        {5, 4, 2, 2, 1, 0, 5, 4, 2},                          // narrower than a vector
        {33, 17, 17, 8, 0, 0, 34, 16, 17},                    // the last column's box leaves the source
        {1100, 6, 550, 3, 0, 0, 1100, 6, 550},                // 2:1 over several column passes
        {1541, 7, 513, 2, 1, 0, 1540, 6, 520},                // 3:1 over several passes, a crop
        {90, 60, 60, 40, 0, 0, 90, 60, 60},                   // 1.5: bilinear
        {90, 60, 30, 20, 0.5f, 0, 90.5f, 60, 30},             // 3:1 off the pixel grid: general
    };
    for (const Scale& s : scales) {
        SCOPED_TRACE(describe(s));
        const Image src = kit::random(s.sw, s.sh, uint32_t(s.sw * 7 + s.sh));
        // Extremes in every channel: the whole-number sums reach their largest values.
        const Image white = kit::constant(s.sw, s.sh, 65535, 65535, 65535);
        for (const Image* img : {&src, &white}) {
            kit::restartEngine(1);
            Image reference, referenceSingle;
            {
                GeneralPath general;
                reference = scaled(MP_MT_CropAndScaleRGB48, s, *img);
                referenceSingle = scaled(MP_CropAndScaleRGB48, s, *img);
            }
            ASSERT_EQ(referenceSingle, reference);
            for (int threads : {1, 3, 8}) {
                kit::restartEngine(threads);
                ASSERT_EQ(scaled(MP_MT_CropAndScaleRGB48, s, *img), reference) << threads << " threads";
                ASSERT_EQ(scaled(MP_MT_ScaleBoxAverageRGB48, s, *img),
                          [&] {
                              GeneralPath general;
                              return scaled(MP_MT_ScaleBoxAverageRGB48, s, *img);
                          }())
                    << threads << " threads, box path called directly";
            }
            ASSERT_EQ(scaled(MP_CropAndScaleRGB48, s, *img), reference);
        }
    }
    kit::restartEngine(8);
}
