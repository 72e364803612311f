#pragma once
// Records, images and engine restarts for the tone-mapping tests.
#include "EngineFixture.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/tonemap/MP_ToneMapping.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

using Image16 = std::vector<uint16_t>;

// The ten local operators in catalogue order.
inline const std::vector<std::string>& toneMapNames()
{
    static const std::vector<std::string> names = {
        "MP_calcPixelTMfattal",     "MP_calcPixelTMmeanlog",   "MP_calcPixelTMmeanexp",
        "MP_calcPixelTMsigmoid",    "MP_calcPixelTMmeandiff",  "MP_calcPixelTMmeanlin",
        "MP_calcPixelTMgradlum",    "MP_calcPixelTMconstgradlum", "MP_calcPixelTMlummeangrad",
        "MP_calcPixelTMintense"};
    return names;
}

// A constant effect curve of value y in spline slot `slot`.
inline void flatCurve(MP_Params& p, int slot, float y)
{
    for (int k = 0; k < 6; ++k) {
        p.p[slot][2 * k] = 0.2f * float(k);
        p.p[slot][2 * k + 1] = y;
    }
}

// A cleared record with the fields the kernel runner fills for every kernel,
// for a kernel of the given loop-step factor.
inline std::unique_ptr<MP_Params> runnerRecord(float loopstepFactor)
{
    auto p = std::make_unique<MP_Params>(MP_Params{});
    p->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->cpu_loopstep_mulitplier = loopstepFactor * MP_UI_GetLoopstepMultiplier() * 17.5f;
    p->gpu_loopstep_mulitplier = p->cpu_loopstep_mulitplier;
    return p;
}

// A record as the kernel runner fills it for a tone-mapping call: the
// operator's sliders, a constant mask curve, blend mode 0 at 100 %, no area
// masks, and the footprint of the radius.
inline std::unique_ptr<MP_Params> toneMapRecord(float radius = 0.0f, float intensity = 0.501f, float light = 0.25f,
                                                float mask = 1.0f)
{
    auto p = runnerRecord(0.9f);
    p->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    p->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    p->p[0][0] = radius;
    p->p[1][0] = intensity;
    p->p[2][0] = light;
    flatCurve(*p, 5, mask);
    p->p[6][0] = 0.0f;
    p->p[6][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f)), p.get());
    return p;
}

inline Image16 randomImage(int w, int h, uint32_t seed, int lo = 0, int hi = 65535)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> dist(lo, hi);
    Image16 img(size_t(w) * size_t(h) * 3);
    for (uint16_t& v : img)
        v = uint16_t(dist(rng));
    return img;
}

// A smooth image with edges: gradients plus a bright block.
inline Image16 sceneImage(int w, int h)
{
    Image16 img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &img[(size_t(y) * size_t(w) + size_t(x)) * 3];
            const bool block = x > w / 3 && x < 2 * w / 3 && y > h / 4 && y < h / 2;
            p[0] = uint16_t(block ? 60000 : 2000 + 50000 * x / std::max(1, w - 1));
            p[1] = uint16_t(block ? 58000 : 3000 + 40000 * y / std::max(1, h - 1));
            p[2] = uint16_t(block ? 50000 : 8000 + (x * 7919 + y * 104729) % 20000);
        }
    return img;
}

inline void restartEngine(int threads)
{
    ::testing::internal::CaptureStdout();
    MP_UI_Release();
    MP_UI_Init("", threads, 1920, 1080);
    ::testing::internal::GetCapturedStdout();
}
