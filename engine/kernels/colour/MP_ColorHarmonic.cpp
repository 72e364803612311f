// The colour scheme ("Farbschema"): a 17 x 17 x 17 colour table derived from
// a small reference texture (a partial match of each channel's tonal
// distribution, a power from its median, and hues the reference lacks pulled
// towards grey), reshaped by the sliders and laid over the picture.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_ColorLattice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kHarmonicGrid = 17;
constexpr int kHarmonicFirstSlot = 950;
constexpr int kHarmonicLastSlot = 979;
constexpr int kQuantileSlots = 64;
constexpr int kHueBins = 360;

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using MallocPtr = std::unique_ptr<T[], FreeDeleter>;

template <class T>
MallocPtr<T> mallocArray(size_t count)
{
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(count), 1, sizeof(T), &bytes))
        return nullptr;
    return MallocPtr<T>(static_cast<T*>(std::malloc(bytes)));
}

// The smoothed hue weights of the reference: saturation per hue bin, scaled by
// 30 / pixels, smoothed over +-60 bins with ((60 - |j|) / 60)^2, clamped to 0..1.
void harmonicHueWeights(const uint16_t* image, size_t pixels, float smoothed[kHueBins])
{
    float bins[kHueBins] = {};
    for (size_t i = 0; i < pixels; ++i) {
        float h = 0.0f, s = 0.0f, v = 0.0f;
        MP_RGBtoHSV(float(image[3 * i]) / 65535.0f, float(image[3 * i + 1]) / 65535.0f,
                    float(image[3 * i + 2]) / 65535.0f, &h, &s, &v);
        bins[std::clamp(int(h * 359.0f), 0, kHueBins - 1)] += s;
    }
    for (float& b : bins)
        b = b / float(pixels) * 30.0f;
    for (int h = 0; h < kHueBins; ++h) {
        float sum = 0.0f, weights = 0.0f;
        for (int j = -60; j <= 60; ++j) {
            const float w = float(60 - std::abs(j)) / 60.0f;
            sum += w * w * bins[(h + j + kHueBins) % kHueBins];
            weights += w * w;
        }
        smoothed[h] = std::clamp(sum / weights, 0.0f, 1.0f);
    }
}

} // namespace

bool MP_calcImagetoLUT(const uint16_t* image, int width, int height, float* table, int n, int mode)
{
    if (!image || !table || width <= 0 || height <= 0 || n < 2 || n > kQuantileSlots)
        return false;
    // One block of three cumulative histograms.
    MallocPtr<uint32_t> histograms = mallocArray<uint32_t>(size_t(3) * 65536);
    if (!histograms)
        return false;
    std::memset(histograms.get(), 0, size_t(3) * 65536 * sizeof(uint32_t));
    uint32_t* cum[3] = {histograms.get(), histograms.get() + 65536, histograms.get() + 2 * 65536};
    const size_t pixels = size_t(width) * size_t(height);
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            ++cum[c][image[3 * i + size_t(c)]];
    for (int c = 0; c < 3; ++c)
        for (int v = 1; v < 65536; ++v)
            cum[c][v] += cum[c][v - 1];

    // Quantiles: strictly above the threshold below n / 2, at least the
    // threshold from n / 2 on, so q[0] is the smallest value present, q[n / 2]
    // the median and q[n - 1] the largest.
    int q[3][kQuantileSlots];
    for (auto& channel : q)
        std::fill(std::begin(channel), std::end(channel), 65536);
    const int half = n / 2;
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < n; ++k) {
            const uint64_t threshold = uint64_t(k) * uint64_t(pixels) / uint64_t(n - 1);
            for (int v = 0; v < 65536; ++v)
                if (k < half ? cum[c][v] > threshold : cum[c][v] >= threshold) {
                    q[c][k] = v;
                    break;
                }
        }

    float smoothed[kHueBins] = {};
    if (mode == 2)
        harmonicHueWeights(image, pixels, smoothed);

    float power[3];
    for (int c = 0; c < 3; ++c)
        power[c] = (0.5f - float(q[c][half]) / 65536.0f) * 1.1f + 1.0f;

    const float step = 1.0f / float(n - 1);
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const int index[3] = {i, j, k};
                float out[3];
                for (int c = 0; c < 3; ++c) {
                    const float x = float(q[c][index[c]]) * 0.4f / 65536.0f + float(index[c]) * step * 0.6f;
                    out[c] = std::pow(x, power[c]);
                }
                if (mode == 2) {
                    float h = 0.0f, s = 0.0f, v = 0.0f;
                    MP_RGBtoHSV(float(i) * step, float(j) * step, float(k) * step, &h, &s, &v);
                    const float L = 0.299f * out[0] + 0.587f * out[1] + 0.114f * out[2];
                    const float b = std::pow(smoothed[std::clamp(int(h * 359.0f), 0, kHueBins - 1)], 0.25f);
                    for (float& o : out)
                        o = b * o + (1.0f - b) * L;
                }
                float* entry = table + (size_t(k * n + j) * size_t(n) + size_t(i)) * 3;
                std::copy(out, out + 3, entry);
            }
    return true;
}

int MP_calcPixelColorHarmonic(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    using namespace mp_colour;
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    const float choice = params->p[0][0] * 29.0f + 0.05f;
    const int slot =
        std::clamp(kHarmonicFirstSlot + (choice > 0.0f ? int(std::min(choice, 29.0f)) : 0), kHarmonicFirstSlot,
                   kHarmonicLastSlot);
    int tw = 0, th = 0;
    const uint16_t* texture = MP_UI_GetTextureRGB48(slot, &tw, &th);
    // An empty reference slot leaves the picture as it was, also when the
    // destination is a buffer of its own.
    if (!texture || tw <= 0 || th <= 0) {
        if (destination != source)
            std::memcpy(destination, source, size_t(width) * size_t(height) * 6);
        return MP_SUCCESS;
    }

    constexpr size_t entries = size_t(kHarmonicGrid) * kHarmonicGrid * kHarmonicGrid * 3;
    MallocPtr<float> reference = mallocArray<float>(entries);
    MallocPtr<float> reshaped = reference ? mallocArray<float>(entries) : nullptr;
    MallocPtr<uint16_t> temporary = reshaped ? mallocArray<uint16_t>(size_t(width) * size_t(height) * 3) : nullptr;
    if (!temporary)
        return MP_OUTOFMEMORY;

    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, 7, params); r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(0.01f);
    if (!MP_calcImagetoLUT(texture, tw, th, reference.get(), kHarmonicGrid, 2))
        return MP_OUTOFMEMORY;
    MP_ReportKernelProgress(0.1f);

    const float intensity = params->p[1][0];
    MP_LatticeAdjustments adjust;
    adjust.strength = intensity;
    adjust.brightness = params->p[2][0];
    adjust.contrast = std::pow(params->p[3][0], 1.0f - intensity * 0.5f);
    adjust.saturation = std::pow(params->p[4][0], 1.0f - intensity * 0.25f);
    adjust.skinProtection = 1.0f - params->p[6][0];
    adjust.skyProtection = 1.0f - params->p[5][0];
    if (const int r = MP_calcLUTtoLUTCalc(kHarmonicGrid, reference.get(), reshaped.get(), adjust); r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(0.2f);

    // Without a blend the table works on the destination in place; with one
    // it works on a copy that the blend lays over the source.
    uint16_t* target = c.blend ? temporary.get() : destination;
    if (target != source)
        std::memcpy(target, source, size_t(width) * size_t(height) * 6);
    if (const int r = MP_calcLUTtoImage(width, height, kHarmonicGrid, reshaped.get(), 0, target); r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(0.6f);
    if (c.blend) {
        c.work = temporary.get();
        if (const int r = MP_calcEffectBlendSlice(c, params, 8); r != MP_SUCCESS)
            return r;
    }
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
