// Hue smoothing and sky denoise: the edge-aware mean of the window (weights
// by distance and by luminance difference, used the more the smaller the
// window's differences are), taken by how close the direction of the
// window's mean colour is to the chosen colour's. The workers write the
// scratch buffer, copied out at the end.
#include "MP_DNWindow.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"

#include <cmath>

namespace mp_denoise {
namespace {

struct HueSmoothContext : DNJobContext
{
    float gamma = 1.0f;
    MP_Float3 hue{0.57734996f, 0.57734996f, 0.57734996f}; // the chosen colour's unit vector
};
const HueSmoothContext& hueContextOf(const TaskFuncParams& t)
{
    return *static_cast<const HueSmoothContext*>(t.context);
}

// How the match index is computed: the hue smoothing's, or the sky's plain
// worker's (equal in exact arithmetic, a table step apart in float).
enum class HueIndex { Hue, Sky };

// The smoothed pixel f (0..1) of (x, y) with the source channels v (0..1);
// false for an empty window.
template <HueIndex Index>
MP_DN_INLINE bool hueSmoothPixel(const HueSmoothContext& c, int x, int y, int centre, const float v[3], float f[3])
{
    const WindowSums s = windowSums<WindowRange::SignedShared>(c, x, y, centre);
    if (!(s.w > 0.0f))
        return false;
    const float D = s.wd / s.w;
    const float C[3] = {s.r, s.g, s.b};
    float u[3] = {s.r + 0.001f, s.g + 0.001f, s.b + 0.001f};
    const float length = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (float& e : u)
        e /= length;
    const float delta = std::fabs(c.hue.x - u[0]) + std::fabs(c.hue.y - u[1]) + std::fabs(c.hue.z - u[2]);
    const float e = Index == HueIndex::Hue ? (1.0f - delta * 0.33333f) * 65535.0f : (3.0f - delta) * 21845.0f;
    const int index = e > 0.0f ? (e < 2147483520.0f ? int(e) : 0) : (e > -2147483520.0f ? int(e) : 0);
    const float H = MP_CurveLUT[index & 0xFFFF];
    for (int ch = 0; ch < 3; ++ch) {
        const float sm = (1.0f - D) * (C[ch] / s.w) * kUnit + D * v[ch];
        f[ch] = sm * H + (1.0f - H) * v[ch];
    }
    return true;
}

template <HueIndex Index>
void hueSmoothRows(const TaskFuncParams& t)
{
    const HueSmoothContext& c = hueContextOf(t);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            const uint16_t* src = c.source + i * 3;
            uint16_t* out = c.output + i * 3;
            const float v[3] = {toUnit(src[0]), toUnit(src[1]), toUnit(src[2])};
            float f[3];
            if (!hueSmoothPixel<Index>(c, x, y, c.plane[i], v, f)) { // an empty window keeps the pixel
                copyPixel(src, out);
                continue;
            }
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = fromUnit(clamp01(f[ch]));
        }
}

int hueSmoothDriver(bool sky, int width, int height, const uint16_t* source, uint16_t* destination,
                    const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int threads = std::max(1, MP_UI_GetThreadCount());
    HueSmoothContext c;
    uint16_t* scratch = nullptr;
    uint16_t* plane = nullptr;
    if (beginWindowCall(c, &scratch, &plane, MP_colorCloudSizes(params), width, height, source, destination, params,
                        threads) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const Layer layer = fillLayer(c, params, 3);
    c.gamma = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    MP_Float3 chosen{params->p[2][2] + 0.001f, params->p[2][3] + 0.001f, params->p[2][4] + 0.001f};
    MP_normalize3(&c.hue, &chosen);
    runTablePass(MP_calcPixelColorSmooth_LUTSlice, &c, params, threads);
    MP_TaskFunc worker = sky ? MP_calcPixelSkySmooth_Rows : MP_calcPixelColorSmooth_Rows;
    if (blendCondition(layer, c.masks))
        worker = MP_calcPixelColorSmooth_RowsBlend;
    const int r = runRounds(worker, &c, params, height, MP_ProgressCadence::EveryPass);
    return endWindowCall(r, scratch, plane, destination, width, height);
}

} // namespace
} // namespace mp_denoise

void MP_calcPixelColorSmooth_LUTSlice(TaskFuncParams t)
{
    const float gamma = mp_denoise::hueContextOf(t).gamma;
    for (int i = t.ystart; i < t.yend; ++i) {
        const float x = float(i) * mp_denoise::kUnit;
        const float g = std::pow(x, gamma);
        MP_SharedLUT[65536 + i] = g;
        MP_SharedLUT[65535 - i] = g;
        MP_CurveLUT[i] = std::pow(x, 24.0f);
        const float r = 1.0f / (x + 0.05f);
        MP_DiffTableA[65536 + i] = r;
        MP_DiffTableA[65535 - i] = r;
    }
}

void MP_calcPixelColorSmooth_Rows(TaskFuncParams t) { mp_denoise::hueSmoothRows<mp_denoise::HueIndex::Hue>(t); }
void MP_calcPixelSkySmooth_Rows(TaskFuncParams t) { mp_denoise::hueSmoothRows<mp_denoise::HueIndex::Sky>(t); }

void MP_calcPixelColorSmooth_RowsBlend(TaskFuncParams t)
{
    using namespace mp_denoise;
    const HueSmoothContext& c = hueContextOf(t);
    blendRows(c, t.ystart, t.yend, [&](int x, int y, const float v[3], float f[3]) {
        return hueSmoothPixel<HueIndex::Hue>(c, x, y, c.plane[size_t(y) * size_t(c.width) + size_t(x)], v, f);
    });
}

int MP_calcPixelColorSmooth(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            const MP_Params* params)
{
    return mp_denoise::hueSmoothDriver(false, width, height, source, destination, params);
}

int MP_calcPixelSkySmooth(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    return mp_denoise::hueSmoothDriver(true, width, height, source, destination, params);
}
