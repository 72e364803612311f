// Floyd-Steinberg dithering: each channel is cut to a few levels and the
// remainder is pushed onto the unprocessed neighbours (7 right, 3 lower left,
// 5 below, 1 lower right), in proportion to the neighbour's own brightness.
// Each pixel depends on its predecessors in scan order, so the kernel runs on
// the calling thread, in place on the destination.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"

#include <cmath>
#include <cstring>

namespace mp_blur {
namespace {

// W += (V e k) >> 11, the 32-bit sum capped at 65535.
MP_BLUR_INLINE void pushShare(uint16_t& w, int V, int e, int k)
{
    const int v = int(w) + ((V * e * k) >> 11);
    w = uint16_t(v > 65535 ? 65535 : v);
}

} // namespace
} // namespace mp_blur

int MP_calcPixelDitherFS(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                         int, const MP_Params* params)
{
    using namespace mp_blur;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float u = (1.0f - std::pow(params->p[0][0], 0.001f)) * 65503.0f + 32.0f;
    const float inv = 1.0f / u;
    const int blendMode = int(params->p[1][0]);
    const float opacity = params->p[1][1] * 0.01f;
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return MP_OUTOFMEMORY;
    auto* W = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!W)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, 2, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    // The image is read from the destination; a caller with two buffers gets
    // its source dithered, as in place, rather than what the destination held.
    (void)bytesPerPixelIn;
    if (source != destination)
        std::memcpy(destination, source, bytes);
    std::memcpy(W, destination, bytes);

    const bool geometry = MP_preparedGeometryNeeded() != 0;
    uint16_t* D = destination;
    const size_t w = size_t(width);
    for (int y = 0; y < height; ++y) {
        MP_GeometryRow areas;
        if (geometry)
            areas = MP_geometryRow(y);
        const bool lastRow = y == height - 1;
        for (int x = 0; x < width; ++x) {
            const size_t i = (size_t(y) * w + size_t(x)) * 3;
            float o[3];
            unitColour(D + i, o);
            float m = 1.0f;
            if (geometry) {
                // Outside the masks the pixel keeps its samples (no round
                // trip) and pushes nothing.
                m = MP_geometryOpacity(x, areas);
                if (m <= 0.0f)
                    continue;
            }
            float e[3];
            for (int k = 0; k < 3; ++k) {
                const float s = float(W[i + size_t(k)]) * MP_INV65535;
                const float q = float(int(s * u)) * inv;
                const int rest = int((s - q) * 512.0f);
                e[k] = q;
                if (x < width - 1)
                    pushShare(W[i + 3 + size_t(k)], D[i + 3 + size_t(k)], rest, 7);
                if (!lastRow) {
                    const size_t below = i + w * 3 + size_t(k);
                    if (x >= 1)
                        pushShare(W[below - 3], D[below - 3], rest, 3);
                    pushShare(W[below], D[below], rest, 5);
                    if (x < width - 1)
                        pushShare(W[below + 3], D[below + 3], rest, 1);
                }
            }
            MP_calcLayerMethodOpacity(o, e, blendMode, opacity);
            if (m < 1.0f)
                MP_calcGeometryMethodBlend(o, e, m);
            for (int k = 0; k < 3; ++k)
                D[i + size_t(k)] = uint16_t(int(e[k] * 65535.0f));
        }
        if (y % 1024 == 0)
            reportAt(float(y) / float(height) * 0.3f + 0.7f);
    }
    return MP_SUCCESS;
}
