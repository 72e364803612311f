// Sin City and its inverse: pixels near a key colour keep a curved colour,
// the others turn to the grey of a gradation curve of their luminance (the
// inverse the other way round). Both write the target directly; the blend
// worker has its own order (layer mode, opacity, clamp, then area mask).
#include "MP_ArtFrame.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_Maths.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>

namespace {

using mp_artistic::KernelJobContext;

KernelJobContext sinCityContext;
TaskFuncParams sinCityTask;

enum SinCityValue { Power, Scale, KeyR, KeyG, KeyB };
enum SinCityInt { Inverse };

// Both curves of a band of entries: the grey curve of parameter 0 into the
// shared table, (log2(1 + i / 65535))^3 into the curve table.
void sinCityTableSlice(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_SharedLUT, t.params->p[0]);
    for (int i = t.ystart; i < t.yend; ++i)
        MP_CurveLUT[i] = powf(logf(float(i) * MP_INV65535 + 1.0f), c.values[Power]) * c.values[Scale];
}

int sinCityPrepare(KernelJobContext& c, TaskFuncParams& task)
{
    const MP_Params& p = *c.params;
    const double ln2 = std::log(2.0);
    c.values[Power] = 3.0f;
    c.values[Scale] = 1.0f / float(ln2 * ln2 * ln2);
    c.values[KeyR] = p.p[1][2];
    c.values[KeyG] = p.p[1][3];
    c.values[KeyB] = p.p[1][4];
    mp_artistic::runTablePass(sinCityTableSlice, task);
    return MP_SUCCESS;
}

MP_Float3 keyDirection(const KernelJobContext& c)
{
    MP_Float3 v{c.values[KeyR] + 0.001f, c.values[KeyG] + 0.001f, c.values[KeyB] + 0.001f};
    MP_Float3 n;
    MP_normalize3(&n, &v);
    return n;
}

MP_ART_INLINE int curveIndex(float v) { return int(v * 65535.0f) & 0xFFFF; }

// The effect colour on 0..1 of a pixel given on 0..1.
MP_ART_INLINE void sinCityEffect(const KernelJobContext& c, const MP_Float3& n, const float s[3], float E[3])
{
    const MP_Params& p = *c.params;
    const float v[3] = {s[0] + 0.001f, s[1] + 0.001f, s[2] + 0.001f};
    const float a = sqrtf(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    const float inv = 1.0f / a;
    const float dir[3] = {v[0] * inv, v[1] * inv, v[2] * inv};
    const float delta = (std::fabs(n.y - dir[1]) + std::fabs(n.x - dir[0]) + std::fabs(n.z - dir[2])) * 0.333333f;
    const float cc[3] = {MP_CurveLUT[curveIndex(s[0])], MP_CurveLUT[curveIndex(s[1])], MP_CurveLUT[curveIndex(s[2])]};
    const float sum = cc[0] + cc[1] + cc[2];
    const float k = sum > 0.0f ? (s[0] + s[1] + s[2]) / sum : 1.0f;
    const float kept[3] = {std::min(cc[0] * k, 1.0f), std::min(cc[1] * k, 1.0f), std::min(cc[2] * k, 1.0f)};
    const float g = MP_SharedLUT[curveIndex(p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2])];
    if (!c.ints[Inverse]) {
        float w = 1.0f - delta;
        w *= w;
        w *= w;
        w *= w;
        for (int i = 0; i < 3; ++i)
            E[i] = kept[i] * w + (1.0f - w) * g;
    } else {
        const float K = std::max(delta * 1.2f - 0.2f, 0.0f);
        float w = (1.0f - K) * (1.0f - K);
        w *= w;
        for (int i = 0; i < 3; ++i)
            E[i] = (1.0f - w) * kept[i] + w * g;
    }
}

void sinCityPlain(TaskFuncParams t)
{
    const MP_Float3 n = keyDirection(*static_cast<const KernelJobContext*>(t.context));
    mp_artistic::plainRows(t, [&n](const KernelJobContext& c, int, int, const uint16_t* src, uint16_t* dst) {
        const float s[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
        float e[3];
        sinCityEffect(c, n, s, e);
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(int(e[k] * 65535.0f));
    });
}

// Layer mode, opacity and clamp first, the area mask last; where the mask or
// the opacity leaves the source, and in every channel that comes out as its
// source value, the source words stay.
void sinCityBlend(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    const MP_Float3 n = keyDirection(c);
    for (int y = t.ystart; y < t.yend; ++y) {
        const MP_GeometryRow lists = mp_artistic::maskRow(c, y);
        const size_t row = size_t(y) * size_t(c.width) * 3;
        const uint16_t* src = c.source + row;
        uint16_t* dst = c.target + row;
        for (int x = 0; x < c.width; ++x, src += 3, dst += 3) {
            const float m = c.masks ? MP_geometryOpacity(x, lists) : 1.0f;
            if (!(m > 0.0f) || !(c.opacity > 0.0f)) {
                mp_artistic::copyPixel(src, dst);
                continue;
            }
            const uint16_t keep[3] = {src[0], src[1], src[2]};
            const float s[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535,
                                float(src[2]) * MP_INV65535};
            float e[3];
            sinCityEffect(c, n, s, e);
            if (c.mode > 0)
                MP_calcLayerMethod(s, e, c.mode);
            const float o = c.opacity;
            for (int k = 0; k < 3; ++k) {
                if (o < 1.0f)
                    e[k] = (1.0f - o) * s[k] + o * e[k];
                e[k] = std::clamp(e[k], 0.0f, 1.0f);
                if (m < 1.0f)
                    e[k] = (1.0f - m) * s[k] + m * e[k];
                dst[k] = e[k] == s[k] ? keep[k] : uint16_t(int(e[k] * 65535.0f));
            }
        }
    }
}

int sinCityPrepareKey(KernelJobContext& c, TaskFuncParams& task)
{
    c.ints[Inverse] = 0;
    return sinCityPrepare(c, task);
}

int sinCityPrepareInverse(KernelJobContext& c, TaskFuncParams& task)
{
    c.ints[Inverse] = 1;
    return sinCityPrepare(c, task);
}

mp_artistic::DriverSpec sinCitySpec(int (*prepare)(KernelJobContext&, TaskFuncParams&))
{
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 2;
    spec.geometrySlot = 3;
    spec.output = mp_artistic::Output::Direct;
    spec.plain = sinCityPlain;
    spec.blend = sinCityBlend;
    spec.prepare = prepare;
    return spec;
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelSinCity)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    return mp_artistic::runDriver(sinCitySpec(sinCityPrepareKey), sinCityContext, sinCityTask, width, height, source,
                                  destination, params);
}

MP_ARTISTIC_DRIVER(MP_calcPixelInvSinCity)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    return mp_artistic::runDriver(sinCitySpec(sinCityPrepareInverse), sinCityContext, sinCityTask, width, height,
                                  source, destination, params);
}
