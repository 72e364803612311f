// Artefact reduction: a banded pass smooths each pixel by box means at
// growing scales (radius 0, 1, 3, 7, ...), pulled back toward the pixel as the
// root-mean-square brightness difference to the boxes' samples grows, and
// writes a flatness map; a sequential pass quantises to the "Dither" grid
// and spreads the error to later pixels in Floyd-Steinberg shares weighted by
// their flatness.
#include "MP_DNFrame.h"
#include "MP_DenoiseReshape.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"

#include <cmath>
#include <cstdlib>

namespace mp_denoise {
namespace {

constexpr float kArtefactThird = 5.085832e-06f; // a little below 1 / (3 x 65535)

struct ArtefactContext : DNJobContext
{
    uint16_t* smoothed = nullptr;
    uint16_t* flatness = nullptr;
    float looseness = 0.7f; // 1 - K
    int scales = 3;         // n
};

// The sample step of a box of radius B: 1 below 4, then half the largest
// power of two not above B, at most 256.
int artefactStep(int B)
{
    if (B < 4)
        return 1;
    int h = 2;
    while (h * 4 <= B && h < 256)
        h *= 2;
    return h;
}

struct ArtefactBuffers
{
    uint16_t* smoothed = nullptr;
    uint16_t* flatness = nullptr;
    ~ArtefactBuffers()
    {
        std::free(smoothed);
        std::free(flatness);
    }
};

// The error share of one neighbour: min(65535, v + ((F x factor x e) >> 11)).
MP_DN_INLINE void spreadError(uint16_t* target, int flatness, int factor, const int e[3])
{
    for (int ch = 0; ch < 3; ++ch) {
        const int v = int(target[ch]) + ((flatness * factor * e[ch]) >> 11);
        target[ch] = uint16_t(std::min(65535, v));
    }
}

} // namespace
} // namespace mp_denoise

void MP_calcPixelRemoveArtifacts_Rows(TaskFuncParams t)
{
    using namespace mp_denoise;
    const auto& c = *static_cast<const ArtefactContext*>(t.context);
    const int n = c.scales;
    float W[10];
    for (int k = 0; k <= n; ++k)
        W[k] = std::pow(1.0f - float(k) / float(2 * n + 1), 1.0f + 8.0f * c.looseness);
    const int limit = 1 << n;
    const int w = c.width, h = c.height;
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const uint16_t* centre = c.source + i * 3;
            const float c3 = float(int(centre[0]) + int(centre[1]) + int(centre[2])) * kArtefactThird;
            float var = 0.0f, SR = 0.0f, SG = 0.0f, SB = 0.0f, Wsum = 0.0f;
            int N = 0, B = 0, Q = 0, k = 0;
            while (B < w) {
                const int H = artefactStep(B);
                const int L = 2 * B / H + 1;
                int r = 0, g = 0, b = 0;
                for (int dy = -B; dy <= B; dy += H) {
                    const int row = std::clamp(y + dy, 0, h - 1);
                    const uint16_t* line = c.source + size_t(row) * size_t(w) * 3;
                    for (int dx = -B; dx <= B; dx += H) {
                        const uint16_t* s = line + size_t(std::clamp(x + dx, 0, w - 1)) * 3;
                        r += s[0];
                        g += s[1];
                        b += s[2];
                        const float d = float(int(s[0]) + int(s[1]) + int(s[2])) * kArtefactThird - c3;
                        var += d * d;
                    }
                }
                const float wk = W[k] / float(L * L);
                SR += float(r) * wk;
                SG += float(g) * wk;
                SB += float(b) * wk;
                Wsum += W[k];
                N += L * L;
                Q = Q == 0 ? 1 : 2 * Q;
                B += Q;
                ++k;
                if (B > limit)
                    break;
            }
            c.flatness[i] = uint16_t(int((1.0f - var / float(N)) * 65535.0f));
            const float A = std::min(1.0f, std::sqrt(var / float(N)) * 1.5f);
            uint16_t* out = c.smoothed + i * 3;
            const float S[3] = {SR, SG, SB};
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = uint16_t(int(S[ch] / Wsum * (1.0f - A) + A * float(centre[ch])));
        }
}

int MP_calcPixelRemoveArtifacts(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                const MP_Params* params)
{
    using namespace mp_denoise;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float K = params->p[0][0];
    const float spread = params->p[1][0] * 8.0f + 1.0f;
    // The scale count stays within 1..9 for a damaged record too.
    const int n = spread >= 1.0f ? (spread < 9.0f ? int(spread) : 9) : 1;
    const float b = std::pow(params->p[2][0], 0.001f);
    const float Lv = (1.0f - b) * 65521.0f + 14.0f;

    size_t imageBytes = 0, planeBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes) ||
        !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes))
        return MP_OUTOFMEMORY;
    ArtefactBuffers buf;
    buf.smoothed = static_cast<uint16_t*>(std::malloc(imageBytes));
    buf.flatness = static_cast<uint16_t*>(std::malloc(planeBytes));
    if (!buf.smoothed || !buf.flatness)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, 4, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // Both passes read the source and the second writes the destination, so
    // separate buffers give what the in-place call gives.
    ArtefactContext c;
    c.width = width;
    c.height = height;
    c.source = source;
    c.smoothed = buf.smoothed;
    c.flatness = buf.flatness;
    c.looseness = 1.0f - K;
    c.scales = n;
    c.masks = MP_preparedGeometryNeeded() > 0;
    fillLayer(c, params, 3);

    // The first pass reports into 0.7 of the step.
    const int step = MP_GetKernelProgressStep();
    const float offset = MP_GetKernelProgressOffset(), scale = MP_GetKernelProgressScale();
    MP_SetKernelProgress(step, offset, scale * 0.7f);
    const int first = runRounds(MP_calcPixelRemoveArtifacts_Rows, &c, params, height, MP_ProgressCadence::EveryPass);
    MP_SetKernelProgress(step, offset, scale);
    // Rows of an unfinished first pass were never written: the image stays as it was.
    if (first != MP_SUCCESS)
        return first;

    const size_t w = size_t(width);
    for (int y = 0; y < height; ++y) {
        const MP_GeometryRow row = c.masks ? MP_geometryRow(y) : MP_GeometryRow{};
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * w + size_t(x);
            const uint16_t* src = source + i * 3;
            uint16_t* px = destination + i * 3;
            float J = 1.0f;
            if (c.masks) {
                J = MP_geometryOpacity(x, row);
                if (!(J > 0.0f)) { // outside the area masks: the source as it is
                    copyPixel(src, px);
                    continue;
                }
            }
            const float C[3] = {toUnit(src[0]), toUnit(src[1]), toUnit(src[2])};
            const uint16_t* sm = buf.smoothed + i * 3;
            float q[3];
            int e[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float v = toUnit(sm[ch]);
                q[ch] = float(int(v * Lv)) * (1.0f / Lv);
                e[ch] = int((v - q[ch]) * 128.0f);
            }
            const bool right = x < width - 1, below = y < height - 1;
            if (right)
                spreadError(buf.smoothed + (i + 1) * 3, buf.flatness[i + 1], 7, e);
            if (below && x > 1)
                spreadError(buf.smoothed + (i + w - 1) * 3, buf.flatness[i + w - 1], 3, e);
            if (below)
                spreadError(buf.smoothed + (i + w) * 3, buf.flatness[i + w], 5, e);
            if (right && below)
                spreadError(buf.smoothed + (i + w + 1) * 3, buf.flatness[i + w + 1], 1, e);
            blendTail(C, q, c.blendMode, c.opacity, J, px);
        }
        if (y % 1024 == 0)
            MP_ReportKernelProgress(float(y) / float(height) * 0.3f + 0.7f);
    }
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
