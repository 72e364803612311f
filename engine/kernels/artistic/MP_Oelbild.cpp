// The baroque painting: regions grown over a luminance plane from ring seeds
// by a depth-first fill that follows smooth ramps (each step compares with
// the previous pixel, the tolerance falling by one per step), painted in their
// mean colours and then lit as a relief by the wax picture.
#include "MP_ArtisticKernels.h"
#include "MP_Regions.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

using mp_artistic::KernelJobContext;

KernelJobContext oelbildContext;
TaskFuncParams oelbildTask;
std::unique_ptr<int32_t[]> oelbildLabels;
std::unique_ptr<uint16_t[]> oelbildPlane;

enum OelbildPointer { OelbildPlane = mp_artistic::RegionMeans + 1 };

void oelbildPlaneRows(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    uint16_t* plane = static_cast<uint16_t*>(c.pointers[OelbildPlane]);
    for (size_t i = size_t(t.ystart) * size_t(c.width); i < size_t(t.yend) * size_t(c.width); ++i) {
        const uint16_t* s = c.source + i * 3;
        plane[i] = uint16_t((int(s[0]) + 2 * int(s[1]) + int(s[2])) >> 2);
    }
}

// What the fill shares while one region grows, and its 64-bit sums.
struct OelbildFill
{
    const uint16_t* source = nullptr;
    const uint16_t* plane = nullptr;
    int32_t* labels = nullptr;
    int width = 0;
    int height = 0;
    int limit = 1;     // D
    int tolerance = 0; // T
    int32_t region = 0;
    int64_t sum[3] = {};
    int64_t count = 0;
};

struct OelbildCandidate
{
    int x, y, v;
};

// Depth-first: the pixel joins when it differs from the reference by at
// most T - depth; its free neighbours follow in ascending luminance (equal
// values in the fixed order), each compared with this pixel.
template <bool Panorama>
void oelbildFill(OelbildFill& f, int x, int y, int depth, int ref)
{
    if (Panorama) {
        if (x < 0)
            x += f.width;
        else if (x >= f.width)
            x -= f.width;
    }
    if (x < 0 || x >= f.width || y < 0 || y >= f.height || depth >= f.limit)
        return;
    const size_t i = size_t(y) * size_t(f.width) + size_t(x);
    if (f.labels[i] != -1)
        return;
    const int v = f.plane[i];
    if (std::abs(ref - v) > f.tolerance - depth)
        return;
    f.labels[i] = f.region;
    const uint16_t* s = f.source + i * 3;
    f.sum[0] += s[0];
    f.sum[1] += s[1];
    f.sum[2] += s[2];
    ++f.count;

    static constexpr int offsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    OelbildCandidate next[8];
    int n = 0;
    for (const auto& o : offsets) {
        int nx = x + o[0];
        const int ny = y + o[1];
        if (ny < 0 || ny >= f.height)
            continue;
        if (Panorama)
            nx = nx < 0 ? nx + f.width : (nx >= f.width ? nx - f.width : nx);
        else if (nx < 0 || nx >= f.width)
            continue;
        const size_t j = size_t(ny) * size_t(f.width) + size_t(nx);
        if (f.labels[j] != -1)
            continue;
        // Stable insertion by plane value.
        OelbildCandidate cand{nx, ny, f.plane[j]};
        int k = n++;
        while (k > 0 && next[k - 1].v > cand.v) {
            next[k] = next[k - 1];
            --k;
        }
        next[k] = cand;
    }
    for (int k = 0; k < n; ++k)
        oelbildFill<Panorama>(f, next[k].x, next[k].y, depth + 1, v);
}

// Seeds ring by ring around the centre in row order; each region's mean goes
// into the means as soon as it is grown. MP_ABORTED when stopped.
int oelbildSegment(OelbildFill& f, bool panorama, uint16_t* means)
{
    const int w = f.width, h = f.height, cx = w >> 1, cy = h >> 1;
    const int rings = (std::max(w, h) >> 1) + 1;
    for (int r = 0; r < rings; ++r) {
        for (int y = std::max(0, cy - r); y <= std::min(h - 1, cy + r); ++y) {
            const bool edgeRow = std::abs(y - cy) == r;
            for (int x = std::max(0, cx - r); x <= std::min(w - 1, cx + r); ++x) {
                if (!edgeRow && std::abs(x - cx) != r)
                    continue;
                if (f.labels[size_t(y) * size_t(w) + size_t(x)] != -1)
                    continue;
                f.sum[0] = f.sum[1] = f.sum[2] = 0;
                f.count = 0;
                const int v = f.plane[size_t(y) * size_t(w) + size_t(x)];
                if (panorama)
                    oelbildFill<true>(f, x, y, 0, v);
                else
                    oelbildFill<false>(f, x, y, 0, v);
                mp_artistic::regionMean(f.sum, f.count, means + size_t(f.region) * 3);
                ++f.region;
            }
        }
        if (r % 511 == 0)
            MP_ReportKernelProgress(float(r) / float(rings) * 0.5f);
        if (MP_UI_GetAbort())
            return MP_ABORTED;
    }
    return MP_SUCCESS;
}

int oelbildPrepare(KernelJobContext& c, TaskFuncParams& task)
{
    const MP_Params& p = *c.params;
    int r = mp_artistic::regionBuffers(c, oelbildLabels);
    if (r != MP_SUCCESS)
        return r;
    const size_t pixels = size_t(c.width) * size_t(c.height);
    oelbildPlane.reset(new (std::nothrow) uint16_t[pixels]);
    if (!oelbildPlane)
        return MP_OUTOFMEMORY;
    c.pointers[OelbildPlane] = oelbildPlane.get();
    mp_artistic::runSinglePass(oelbildPlaneRows, task, c.height);

    const float psf = std::clamp(p.previewscalingfactor, 0.0f, 1.0f);
    const float brush = std::clamp(p.p[1][0], 0.0f, 1.0f), sharpness = std::clamp(p.p[2][0], 0.0f, 1.0f);
    OelbildFill f;
    f.source = c.source;
    f.plane = oelbildPlane.get();
    f.labels = oelbildLabels.get();
    f.width = c.width;
    f.height = c.height;
    f.limit = std::clamp(int(powf(brush, 1.2f) * 1000.0f * (psf * psf) + 1.0f), 1, 1001);
    f.tolerance = int(sharpness * 0.04f * 3.0f * 65535.0f);
    return oelbildSegment(f, MP_UI_GetPanoramaMode() != 0,
                          static_cast<uint16_t*>(c.pointers[mp_artistic::RegionMeans]));
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelOelbild)
{
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 4;
    spec.geometrySlot = 5;
    spec.output = mp_artistic::Output::Direct;
    spec.cadence = MP_ProgressCadence::Never;
    spec.plain = mp_artistic::regionPlain;
    spec.blend = mp_artistic::regionBlend;
    spec.prepare = oelbildPrepare;
    int r = mp_artistic::runDriver(spec, oelbildContext, oelbildTask, width, height, source, destination, params);
    oelbildLabels.reset();
    oelbildPlane.reset();
    if (r != MP_SUCCESS || width <= 0 || height <= 0)
        return r;
    MP_ReportKernelProgress(0.75f);

    // The relief: the wax picture lit from the light source moved towards
    // the centre, with the same layer mode, opacity and area masks.
    auto relief = std::make_unique<MP_Params>(*params);
    relief->p[1][0] = 0.5f;
    relief->p[2][0] = params->p[3][0] * 0.3f + 0.35f;
    relief->p[2][1] = params->p[3][1] * 0.3f + 0.35f;
    relief->p[3][0] = float(mp_artistic::layerMode(params->p[4][0]));
    relief->p[3][1] = params->p[4][1] * 0.01f * 100.0f;
    std::copy(params->p[5], params->p[5] + MP_MAX_PARAMETERSETS, relief->p[4]);
    return MP_calcPixelWaxPaint(width, height, destination, destination, bytesPerPixelIn, bytesPerPixelOut,
                                relief.get());
}
