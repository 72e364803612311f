#pragma once
// The records of the cell, dot, region and streak kernels at their catalogue
// defaults, their test fixture, a photograph-like picture and a call by name
// with the whole image.

#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "PixelTestSupport.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_Progress.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace art_cells {

// The engine at four threads, progress reports going nowhere unless a test
// sets its own step.
class KernelTest : public PixelEngineTest
{
protected:
    void SetUp() override
    {
        PixelEngineTest::SetUp();
        MP_SetKernelProgress(-1, 0.0f, 1.0f);
    }
    void TearDown() override
    {
        MP_UI_ResetProgress();
        PixelEngineTest::TearDown();
    }
};

inline RecordBuilder c64Record(float raster = 0.2222f)
{
    RecordBuilder b;
    b.slider(0, raster).combo(1, 0.0f, 100.0f);
    b.record().previewscalingfactor = 1.0f;
    return b;
}

inline RecordBuilder halftoneRecord(float size = 0.49f, float intensity = 0.5f, float sharpness = 0.5f)
{
    RecordBuilder b;
    b.slider(0, size).slider(1, intensity).slider(2, sharpness).combo(3, 0.0f, 100.0f);
    b.record().previewscalingfactor = 1.0f;
    return b;
}

inline RecordBuilder paintingRecord(float brush = 0.5f, float sharpness = 0.5f)
{
    RecordBuilder b;
    b.slider(0, brush).slider(1, sharpness).combo(2, 0.0f, 100.0f);
    b.record().previewscalingfactor = 1.0f;
    return b;
}

// The masking curve flat at `mask`.
inline RecordBuilder warpRecord(float length = 0.5f, float glow = 0.8f, float cx = 0.5f, float cy = 0.5f,
                                float mask = 1.0f)
{
    RecordBuilder b;
    b.slider(0, length).slider(1, glow).position(2, cx, cy);
    for (int i = 0; i < 6; ++i) {
        b.record().p[3][2 * i] = 0.2f * float(i);
        b.record().p[3][2 * i + 1] = mask;
    }
    b.combo(4, 0.0f, 100.0f).lumWeights(0.299f, 0.587f, 0.114f);
    b.record().previewscalingfactor = 1.0f;
    return b;
}

// One call by name into a target that starts as `fill` (or in place).
inline int call(const std::string& name, const Image& src, Image& out, int w, int h, const MP_Params& p,
                uint16_t fill = 0x5a5a)
{
    out.assign(src.size(), fill);
    return MP_CalcKernelByName(name.c_str(), w, h, src.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

inline Image run(const std::string& name, const Image& src, int w, int h, const MP_Params& p)
{
    Image out;
    EXPECT_EQ(call(name, src, out, w, h, p), 0) << name;
    return out;
}

// A photograph-like picture: soft shapes, edges and a little noise.
inline Image pictureLike(int w, int h)
{
    return makeRGB48(w, h, [=](int x, int y, int c) {
        const float fx = float(x) / float(w), fy = float(y) / float(h);
        const float sky = 52000.0f - 30000.0f * fy;
        const float sun = (fx - 0.3f) * (fx - 0.3f) + (fy - 0.3f) * (fy - 0.3f) < 0.01f ? 12000.0f : 0.0f;
        const float hill = fy > 0.6f + 0.1f * sinf(fx * 9.0f) ? -25000.0f : 0.0f;
        const uint32_t hash = (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 2246822519u) ^ (uint32_t(c) * 3266489917u);
        return int(sky + sun + hill) + int((hash >> 8) % 2000) - 1000 + c * 2500;
    });
}

} // namespace art_cells
