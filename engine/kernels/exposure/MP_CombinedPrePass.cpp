// The combined pre-pass: an edge-aware 3 x 3 noise reduction, the dark-area
// step, a white balance and two matrices, folded into one pass over the pixels.
#include "MP_PrePasses.h"

#include "MP_ScratchRGB48.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
struct PrePassJob
{
    int width = 0;
    int height = 0;
    bool panorama = false;
    const uint16_t* source = nullptr;
    uint16_t* scratch = nullptr;
    float n = -1.0f, U = 0.0f, g = 0.0f;
    float d = 0.0f;
    float wr = 1.0f, wg = 1.0f, wb = 1.0f, W = 2.0f;
    float m1[9]{}, m2[9]{};
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    int qr = 0, qg = 0, qb = 0;
};

// Non-finite values (a damaged record) store as black.
inline uint16_t prePassStore(float v) { return uint16_t(v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f); }

inline int prePassLevel(const PrePassJob& j, const uint16_t* p)
{
    return (int(p[0]) * j.qr + int(p[1]) * j.qg + int(p[2]) * j.qb) >> 14;
}

// The 14-bit levels of one source row, so that every level is computed once
// per row rather than once per neighbour.
void prePassRowLevels(const PrePassJob& j, int y, int* out)
{
    const uint16_t* row = j.source + size_t(y) * size_t(j.width) * 3;
    for (int x = 0; x < j.width; ++x)
        out[x] = prePassLevel(j, row + size_t(x) * 3);
}

// Scales the pixel's level towards the mean of its 3 x 3 neighbourhood when
// the neighbourhood is flat; busy neighbourhoods keep the pixel. `levels`
// holds the rows above, at and below the pixel (null outside the image).
void prePassDenoise(const PrePassJob& j, int x, const int* const* levels, float* c)
{
    const int y0 = int((c[0] * j.lumr + c[1] * j.lumg + c[2] * j.lumb) / 65535.0f * 65535.0f);
    int sum = 0, count = 0, lo = 65535, hi = 0;
    for (int r = 0; r < 3; ++r) {
        const int* row = levels[r];
        if (!row)
            continue;
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            if (xx < 0 || xx >= j.width) {
                if (!j.panorama)
                    continue;
                xx = (xx + j.width) % j.width;
            }
            const int l = row[xx];
            sum += l;
            ++count;
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
    }
    if (hi - lo <= 0)
        return;
    const float k = std::min(((1.0f - j.U) * 10.0f + 1.0f) * float(hi - lo) / 65535.0f, 1.0f);
    const float K = 1.0f - k;
    const float L = (float(sum) / float(count) / 65535.0f) / (float(y0) / 65535.0f + 0.001f);
    for (int i = 0; i < 3; ++i)
        c[i] = (1.0f - j.g) * c[i] + j.g * (L * K * c[i] + k * c[i]);
}

void prePassRows(TaskFuncParams t)
{
    const auto& j = *static_cast<const PrePassJob*>(t.context);
    const bool denoise = j.n >= 0.0f;
    std::vector<int> levelRows(size_t(j.width) * 3);
    int* rows[3] = {levelRows.data(), levelRows.data() + j.width, levelRows.data() + 2 * size_t(j.width)};
    if (denoise) {
        if (t.ystart > 0)
            prePassRowLevels(j, t.ystart - 1, rows[0]);
        prePassRowLevels(j, t.ystart, rows[1]);
    }
    for (int y = t.ystart; y < t.yend; ++y) {
        if (denoise && y + 1 < j.height)
            prePassRowLevels(j, y + 1, rows[2]);
        const int* const levels[3] = {y > 0 ? rows[0] : nullptr, rows[1], y + 1 < j.height ? rows[2] : nullptr};
        const uint16_t* s = j.source + size_t(y) * size_t(j.width) * 3;
        uint16_t* o = j.scratch + size_t(y) * size_t(j.width) * 3;
        for (int x = 0; x < j.width; ++x, s += 3, o += 3) {
            float c[3] = {float(s[0]), float(s[1]), float(s[2])};
            if (denoise)
                prePassDenoise(j, x, levels, c);
            // Dark areas: the added term is on the 0..1 scale, so in effect
            // dark pixels are scaled by 1 - d F^2.
            const float E = (c[0] * j.lumr + c[1] * j.lumg + c[2] * j.lumb) / 65535.0f;
            if (E < 0.5f) {
                const float F = (0.5f - E) * 2.0f, F2 = F * F;
                for (float& v : c)
                    v = (1.0f - j.d) * v + j.d * ((1.0f - F2) * v + E * F2);
            }
            c[0] *= j.W - j.wr;
            c[1] *= j.W - j.wg;
            c[2] *= j.W - j.wb;
            float X[3], Y[3];
            for (int r = 0; r < 3; ++r)
                X[r] = j.m1[r * 3] * c[0] + j.m1[r * 3 + 1] * c[1] + j.m1[r * 3 + 2] * c[2];
            for (int r = 0; r < 3; ++r)
                Y[r] = j.m2[r * 3] * X[0] + j.m2[r * 3 + 1] * X[1] + j.m2[r * 3 + 2] * X[2];
            o[0] = prePassStore(Y[0]);
            o[1] = prePassStore(Y[1]);
            o[2] = prePassStore(Y[2]);
        }
        std::rotate(rows, rows + 1, rows + 3);
    }
}
} // namespace

int MP_calcPixelCombinedPrePass(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                const MP_Params* params)
{
    return MP_runThroughScratchRGB48(width, height, source, destination, params, [&](uint16_t* scratch) {
        PrePassJob j;
        j.width = width;
        j.height = height;
        j.panorama = MP_UI_GetPanoramaMode() != 0;
        j.source = source;
        j.scratch = scratch;
        j.n = params->p[0][0];
        j.U = std::pow(j.n, 4.0f);
        j.g = j.n >= 0.0f ? std::pow(j.n, 0.25f) : 0.0f;
        j.d = params->p[1][0];
        j.wr = params->p[2][0];
        j.wg = params->p[2][1];
        j.wb = params->p[2][2];
        j.W = (j.wr + j.wg + j.wb) * 0.33333f + 1.0f;
        std::copy_n(params->p[3], 9, j.m1);
        std::copy_n(params->p[4], 9, j.m2);
        j.lumr = params->lumr;
        j.lumg = params->lumg;
        j.lumb = params->lumb;
        j.qr = int(j.lumr * 16383.0f);
        j.qg = int(j.lumg * 16383.0f);
        j.qb = int(j.lumb * 16383.0f);
        TaskFuncParams task;
        task.context = &j;
        task.params = params;
        return MP_MT_RunPasses(prePassRows, &task, height, MP_UI_GetThreadCount(), MP_ProgressCadence::Never);
    });
}
