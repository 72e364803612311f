// Cubes: staggered rows of cube sprites from texture slot 3, each painted in
// the mean colour of the picture under it (or the picture itself, by the
// transparency) and shaded by the sprite, then mixed with the source by a
// masking curve over the source luminance. The cubes are laid out on the
// caller's thread into the scratch buffer; the mix writes the target.
#include "MP_ArtFrame.h"
#include "MP_ArtHelpers.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cstring>

namespace {

mp_artistic::KernelJobContext cubeContext;
TaskFuncParams cubeTask;

enum CubePointer { CubeImage };

constexpr int CUBE_SLOT = 3;

struct CubeLayout
{
    int S, Q;
    float T;
};

// Cube size S, half cell Q = border + 2S + 1, transparency T.
CubeLayout cubeLayout(const MP_Params& p)
{
    CubeLayout l;
    l.S = std::clamp(int(mp_artistic::unitSlider(p.p[0][0]) * 7.0f + 1.0f), 1, 8);
    const int border = std::clamp(int(mp_artistic::unitSlider(p.p[2][0]) * 8.0f + 0.05f), 0, 8);
    l.Q = border + 2 * l.S + 1;
    l.T = mp_artistic::unitSlider(p.p[1][0]);
    return l;
}

// The sprite words at texture (tx, ty), or null where the sprite is
// transparent or the position lies outside the slot.
const uint16_t* cubeSprite(const MP_TextureSlot& s, int tx, int ty)
{
    if (tx < 0 || ty < 0 || tx >= s.width || ty >= s.height)
        return nullptr;
    const uint16_t* q = static_cast<const uint16_t*>(s.pixels) + (size_t(ty) * size_t(s.width) + size_t(tx)) * 3;
    return q[0] ? q : nullptr;
}

// One cube at cell centre (x, y): the mean under its opaque sprite pixels,
// then those pixels painted, shaded by the sprite (43690 is 1.0).
void paintCube(const mp_artistic::KernelJobContext& c, const MP_TextureSlot& s, const CubeLayout& l, int x, int y,
               uint16_t* K)
{
    const int w = c.width, h = c.height, Q = l.Q, band = 64 * (l.S - 1);
    const int x0 = std::clamp(x - Q, 0, w), x1 = std::clamp(x + Q, 0, w);
    const int y0 = std::clamp(y - Q, 0, h), y1 = std::clamp(y + Q, 0, h);
    int64_t sum[3] = {};
    int64_t k = 0;
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i)
            if (cubeSprite(s, i - x + Q, j - y + Q + band)) {
                const uint16_t* src = c.source + (size_t(j) * size_t(w) + size_t(i)) * 3;
                sum[0] += src[0];
                sum[1] += src[1];
                sum[2] += src[2];
                ++k;
            }
    float mean[3];
    for (int ch = 0; ch < 3; ++ch)
        mean[ch] = k > 0 ? float(sum[ch] / k) : 0.0f;
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) {
            const uint16_t* sprite = cubeSprite(s, i - x + Q, j - y + Q + band);
            if (!sprite)
                continue;
            const size_t at = (size_t(j) * size_t(w) + size_t(i)) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float v = (float(c.source[at + ch]) * l.T + (1.0f - l.T) * mean[ch]) *
                                (float(sprite[ch]) * 2.2888533e-05f);
                K[at + ch] = uint16_t(int(std::min(65535.0f, v)));
            }
        }
}

// Rows of cells from y = -2Q by 2Q - S, staggered by Q every other row.
void layCubes(const mp_artistic::KernelJobContext& c, const MP_TextureSlot& s, const CubeLayout& l, uint16_t* K)
{
    const int Q = l.Q;
    int parity = 0;
    for (int y = -2 * Q; y < c.height + 2 * Q; y += 2 * Q - l.S, parity ^= 1)
        for (int x = parity * Q - 2 * Q; x < c.width + (parity + 2) * Q; x += 2 * Q)
            paintCube(c, s, l, x, y, K);
}

// The cube picture's share m at the source luminance, value on 0..1.
MP_ART_INLINE void cubeValue(const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src, float v[3])
{
    const uint16_t* K = static_cast<const uint16_t*>(c.pointers[CubeImage]) +
                        (size_t(y) * size_t(c.width) + size_t(x)) * 3;
    const float i = (float(src[0]) + float(src[1]) + float(src[2])) * 0.33333f;
    const float m = MP_SharedLUT[i >= 65535.0f ? 65535 : (i > 0.0f ? int(i) : 0)];
    for (int ch = 0; ch < 3; ++ch)
        v[ch] = std::min(1.0f, (float(K[ch]) * m + (1.0f - m) * float(src[ch])) * MP_INV65535);
}

void cubePlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src,
                                 uint16_t* dst) {
        float v[3];
        cubeValue(c, x, y, src, v);
        for (int ch = 0; ch < 3; ++ch)
            dst[ch] = uint16_t(int(v[ch] * 65535.0f));
    });
}

void cubeBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src,
                                 float E[3]) { cubeValue(c, x, y, src, E); });
}

int cubePrepare(mp_artistic::KernelJobContext& c, TaskFuncParams& task)
{
    const MP_TextureSlot& s = MP_TextureSlotTable[CUBE_SLOT];
    if (!s.pixels || s.bytesPerPixel != 6 || s.width < 1 || s.height < 1)
        return MP_OUTOFMEMORY;
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(c.width), uint64_t(c.height), 6, &bytes))
        return MP_OUTOFMEMORY;
    auto* K = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!K)
        return MP_OUTOFMEMORY;
    mp_artistic::runTablePass(MP_calcSplineTableSliceP3, task);
    std::memset(K, 0, bytes);
    layCubes(c, s, cubeLayout(*c.params), K);
    c.pointers[CubeImage] = K;
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelCubify)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 4;
    spec.geometrySlot = 5;
    spec.output = mp_artistic::Output::Direct;
    spec.cadence = MP_ProgressCadence::Every8th;
    spec.plain = cubePlain;
    spec.blend = cubeBlend;
    spec.prepare = cubePrepare;
    return mp_artistic::runDriver(spec, cubeContext, cubeTask, width, height, source, destination, params);
}
