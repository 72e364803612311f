// Colour denoise ("Entrauschen (Farbe)"): the bilateral average colour of a
// small window, given the pixel's own luminance and mixed with the pixel by
// the strength; no detail protection, the luminance weights alone keep the
// edges. Column tiles of one round share its rows; the workers write the
// scratch buffer, copied out at the end.
#include "MP_DNWindow.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_Spline.h"

namespace mp_denoise {
namespace {

// Rows [ystart, yend) and columns [xstart, xend) of the tile, each pixel
// through pixel(i, src, out, centre, sums); an empty window keeps the pixel.
template <class Pixel>
MP_DN_INLINE void colorTile(const TaskFuncParams& t, Pixel&& pixel)
{
    const DNJobContext& c = dnContextOf(t);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = t.xstart; x < t.xend; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            pixel(x, y, i);
        }
}

void colorPlain(const TaskFuncParams& t)
{
    const DNJobContext& c = dnContextOf(t);
    const float s = c.strength;
    colorTile(t, [&](int x, int y, size_t i) {
        const uint16_t* src = c.source + i * 3;
        uint16_t* out = c.output + i * 3;
        const int centre = c.plane[i];
        const WindowSums w = windowSums<WindowRange::Signed>(c, x, y, centre);
        if (!(w.w > 0.0f)) {
            copyPixel(src, out);
            return;
        }
        const float A[3] = {w.r / w.w, w.g / w.w, w.b / w.w};
        const float m = MP_CurveLUT[centre];
        const float k = float(centre) / (c.lumr * A[0] + c.lumg * A[1] + c.lumb * A[2] + 0.001f) * s * m;
        const float keep = (1.0f - m) + (1.0f - s) * m;
        for (int ch = 0; ch < 3; ++ch) {
            const float v = float(src[ch]) * keep + k * A[ch];
            out[ch] = uint16_t(int(v < 65535.0f ? v : 65535.0f));
        }
    });
}

void colorBlend(const TaskFuncParams& t)
{
    const DNJobContext& c = dnContextOf(t);
    const float s = c.strength;
    int maskY = -1;
    MP_GeometryRow maskRow;
    colorTile(t, [&](int x, int y, size_t i) {
        if (c.masks && y != maskY) {
            maskRow = MP_geometryRow(y);
            maskY = y;
        }
        blendPixel(c, maskRow, x, c.source + i * 3, c.output + i * 3, [&](const float S[3], float N[3]) {
            const int centre = c.plane[i];
            const WindowSums w = windowSums<WindowRange::Signed>(c, x, y, centre);
            if (!(w.w > 0.0f))
                return false;
            const float A[3] = {w.r / w.w * (1.0f / 65535.0f), w.g / w.w * (1.0f / 65535.0f),
                                w.b / w.w * (1.0f / 65535.0f)};
            const float q = s * (float(centre) / 65535.0f) / (c.lumr * A[0] + c.lumg * A[1] + c.lumb * A[2] + 0.001f);
            const float m = MP_CurveLUT[centre];
            for (int ch = 0; ch < 3; ++ch) {
                N[ch] = std::min(1.0f, A[ch] * q + (1.0f - s) * S[ch]);
                if (m < 1.0f)
                    N[ch] = m * N[ch] + (1.0f - m) * S[ch];
            }
            return true;
        });
    });
}

} // namespace
} // namespace mp_denoise

// Curve and the mirrored difference weights: entries 65536 + i and 65535 - i
// hold 1 / (i / 65535 + 0.001).
void MP_calcPixelDeNoiseColor_LUTSlice(TaskFuncParams t)
{
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[2]);
    for (int i = t.ystart; i < t.yend; ++i) {
        const float v = 1.0f / (float(i) * (1.0f / 65535.0f) + 0.001f);
        MP_DiffTableA[65536 + i] = v;
        MP_DiffTableA[65535 - i] = v;
    }
}

void MP_calcPixelDeNoiseColor_Tiles(TaskFuncParams t) { mp_denoise::colorPlain(t); }
void MP_calcPixelDeNoiseColor_TilesBlend(TaskFuncParams t) { mp_denoise::colorBlend(t); }

int MP_calcPixelDeNoiseColor(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    namespace dn = mp_denoise;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    dn::DNJobContext c;
    uint16_t* scratch = nullptr;
    uint16_t* plane = nullptr;
    if (dn::beginWindowCall(c, &scratch, &plane, MP_deNoiseColorSizes(params), width, height, source, destination,
                            params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const dn::Layer layer = dn::fillLayer(c, params, 3);
    c.strength = params->p[1][0];
    dn::runTablePass(MP_calcPixelDeNoiseColor_LUTSlice, &c, params, std::clamp(MP_UI_GetThreadCount(), 1, 16));
    const MP_TaskFunc worker =
        dn::blendCondition(layer, c.masks) ? MP_calcPixelDeNoiseColor_TilesBlend : MP_calcPixelDeNoiseColor_Tiles;
    const int r = dn::runTiledRounds(worker, &c, params);
    return dn::endWindowCall(r, scratch, plane, destination, width, height);
}
