#pragma once
// Records, images, runners and a footprint reference for the tests of the
// blur and local-contrast family.
#include "ToneMapTestSupport.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_Progress.h"
#include "engine/kernels/blur/MP_BlurKernels.h"

#include <cmath>
#include <functional>

// A record as the kernel runner fills it for the local-contrast operators:
// radius and strength sliders, the Mask operator's defaults, a flat masking
// curve at 1, blend mode 0 at 100 %, no area masks, the runner's footprint.
inline std::unique_ptr<MP_Params> localContrastRecord(float radius = 0.5f, float strength = 0.5f,
                                                      bool maskOperator = false)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    if (maskOperator) {
        p->p[2][0] = 0.5f;
        p->p[3][0] = 0.2f;
        p->p[4][0] = 0.5f;
        flatCurve(*p, 7, 1.0f);
        p->p[8][1] = 100.0f;
    } else {
        flatCurve(*p, 2, 1.0f);
        p->p[3][1] = 100.0f;
    }
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f)), p.get());
    return p;
}

// One additive area-mask set (a soft ellipse) in a geometry slot.
inline void addAreaMask(MP_Params& p, int slot, float cx, float cy, float half = 0.2f)
{
    const float set[8] = {1.0f, half, half, 0.5f, 0.5f, 1.0f, cx, cy};
    std::copy(set, set + 8, p.p[slot]);
}

// A dark-to-bright step at the middle column, softened over `soft` columns,
// with a faint texture so the detail mask has structure everywhere.
inline Image16 softStep(int w, int h, int dark = 16000, int bright = 44000, int soft = 6)
{
    Image16 img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float t = std::clamp((float(x - w / 2) + float(soft) / 2.0f) / float(soft), 0.0f, 1.0f);
            const int v = int(float(dark) + t * float(bright - dark)) + ((x * 37 + y * 91) % 7) * 40;
            uint16_t* px = &img[(size_t(y) * size_t(w) + size_t(x)) * 3];
            px[0] = uint16_t(v);
            px[1] = uint16_t(v * 9 / 10);
            px[2] = uint16_t(v * 8 / 10);
        }
    return img;
}

// The luminance of pixel i with the engine's weights, 0..65535.
inline float luminanceAt(const Image16& img, size_t i)
{
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    return r * img[i * 3] + g * img[i * 3 + 1] + b * img[i * 3 + 2];
}

// Runs a kernel by name from src into a fresh destination (filled with 7).
inline Image16 runKernel(const char* name, const Image16& src, int w, int h, const MP_Params& p,
                         int* result = nullptr)
{
    Image16 out(src.size(), 7);
    const int r = MP_CalcKernelByName(name, w, h, src.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS) << name;
    return out;
}

// The same kernel in place.
inline Image16 runKernelInPlace(const char* name, const Image16& src, int w, int h, const MP_Params& p)
{
    Image16 img = src;
    EXPECT_EQ(MP_CalcKernelByName(name, w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
    return img;
}

// Records the fractions reported for one progress step.
struct StepProgressRecorder : IProgressTarget
{
    explicit StepProgressRecorder(int step)
        : step(step)
    {
        ProgressSetCurrent(this);
    }
    ~StepProgressRecorder() override { ProgressSetCurrent(nullptr); }
    void ProgressSendMessage(int stepId, const QString&, int, float fraction) override
    {
        if (stepId == step)
            fractions.push_back(fraction);
        else
            ++otherSteps;
    }
    int step;
    int otherSteps = 0;
    std::vector<float> fractions;
};

// One sample of a footprint: its offsets and the image column it reads.
struct FootprintSample
{
    int kx, ky, column;
    bool operator==(const FootprintSample& o) const { return kx == o.kx && ky == o.ky && column == o.column; }
};

// The footprint of (x, y) written plainly: rows ky = -k, -k + s, ... (in
// panorama mode from max(-k, -y)) that lie inside the image, columns
// -l .. l in steps of s of half-width l = lx[500 + ky], dropped outside the
// image or, in panorama mode, wrapped around the width.
inline std::vector<FootprintSample> referenceFootprint(int x, int y, int w, int h, int k, int s, const int16_t* lx,
                                                       bool panorama)
{
    std::vector<FootprintSample> out;
    for (int ky = panorama ? std::max(-k, -y) : -k; ky <= k; ky += s) {
        if (y + ky < 0 || y + ky >= h)
            continue;
        const int l = lx[500 + ky];
        for (int kx = -l; kx <= l; kx += s) {
            int column = x + kx;
            if (panorama)
                column = ((column % w) + w) % w;
            else if (column < 0 || column >= w)
                continue;
            out.push_back({kx, ky, column});
        }
    }
    return out;
}
