// The soft Kirlian blur and liquify: every pixel becomes the mean colour of a
// streamline that starts at it and follows the image's direction field.
// Liquify pulls twice as hard sideways, rises with a constant pull and traces
// in the transposed frame, where rising streamlines run along rows.
#include "MP_LightGlow.h"
#include "MP_LightKernels.h"

#include "engine/core/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace mp_light;

namespace mp_light {

// The streamline length grows with the square root of the preview scaling factor and is held to
// 1..1e6 steps before the int cast; for example, a factor of 4 and p[1][0] = 0.5 give 2 × 0.5 ×
// 100 = 100 steps. Cohesion maps the slider 0..1 onto −1..1, so 0.5 gives 0 (no steering).
SmearSettings smearSettings(const MP_Params* params)
{
    const float rootPsf = std::sqrt(params->previewscalingfactor);
    SmearSettings s;
    s.length = std::max(1, int(std::min(rootPsf * params->p[1][0] * 100.0f, 1.0e6f)));
    s.cohesion = (params->p[2][0] - 0.5f) * 2.0f;
    return s;
}

} // namespace mp_light

namespace {

// Liquify's constant pull toward the top, in pixels per step per step.
constexpr float liquifyLift = 0.15f;

// The streamline of the frame pixel (x, y): its mean colour into floatbuf.
// The frame is the image (soft Kirlian) or its transpose (liquify); `along`
// and `across` are the field channels that move a streamline along the
// frame's rows and across them.
template <bool Transposed>
void smearStreamline(const MP_KernelJobContext& c, const MP_Params* params, int x, int y)
{
    const int w = c.width, h = c.height;
    // Field channel 0 pushes along image rows and channel 2 across them; in the transposed frame
    // the two swap, so the same loop serves both kernels.
    constexpr int along = Transposed ? 2 : 0;
    constexpr int across = Transposed ? 0 : 2;
    float opacity = 1.0f;
    // The geometry opacity is asked for in image coordinates, so the transposed frame passes (y,
    // x) with the sizes swapped. The opacity scales the streamline length rather than blending the
    // result, so a half-masked pixel traces half as far.
    if (c.geometry != 0)
        opacity = Transposed ? MP_calcGeometryMethodOpacity(y, x, h, w, 4, params)
                             : MP_calcGeometryMethodOpacity(x, y, w, h, 4, params);
    const int count = std::max(1, int(std::min(float(c.steps) * opacity, 1.0e6f)));
    uint32_t sum[3] = {0, 0, 0};
    int k = 0;
    // Fixed-point trace: X and Y carry the position scaled by 32767, and >> 15 takes the pixel.
    // The field was already scaled by the steering in the field pass, so each step only adds the
    // centred field value (32767 means no pull) to the velocity.
    if (glowFixedPoint(w, h)) {
        int X = int((float(x) + 0.5f) * 32767.0f), Y = int((float(y) + 0.5f) * 32767.0f);
        int VX = 0, VY = 0;
        // Bounds are tested before every read, so a streamline stops at the first step outside the
        // frame. The sign tests come first, so a negative position is never shifted.
        while (k < count && X >= 0 && (X >> 15) < w && Y >= 0 && (Y >> 15) < h) {
            const size_t i = size_t(Y >> 15) * size_t(w) + size_t(X >> 15);
            const uint16_t* s = c.source + i * 3;
            sum[0] += s[0];
            sum[1] += s[1];
            sum[2] += s[2];
            ++k;
            const uint16_t* f = c.dirfield + i * 3;
            VX += int(f[along]) - 32767;
            X += VX;
            VY += int(f[across]) - 32767;
            Y += VY;
        }
    } else {
        // Float trace: here the steering is applied per step. In the transposed frame, subtracting
        // liquifyLift along the row moves toward the top of the image; with a flat field the
        // velocity after n steps is −0.15n, so positions drift −0.15, −0.45, −0.9.
        float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
        float vx = 0.0f, vy = 0.0f;
        while (k < count && fx >= 0.0f && fx < float(w) && fy >= 0.0f && fy < float(h)) {
            const size_t i = size_t(int(fy)) * size_t(w) + size_t(int(fx));
            const uint16_t* s = c.source + i * 3;
            sum[0] += s[0];
            sum[1] += s[1];
            sum[2] += s[2];
            ++k;
            const uint16_t* f = c.dirfield + i * 3;
            if (Transposed) {
                vx = vx + (float(int(f[along]) - 32767) * c.steering * MP_INV65535 - liquifyLift);
                vy = vy + float(int(f[across]) - 32767) * c.steering * MP_INV65535 * 2.0f;
            } else {
                vx = vx + float(int(f[along]) - 32767) * c.steering * MP_INV65535;
                vy = vy + float(int(f[across]) - 32767) * c.steering * MP_INV65535;
            }
            fx = fx + vx;
            fy = fy + vy;
        }
    }
    // The mean is stored in frame order, so liquify's buffer is laid out transposed. The start
    // pixel always lies inside the frame, so k is at least 1 and the max only guards the division.
    float* out = c.floatbuf + (size_t(y) * size_t(w) + size_t(x)) * 3;
    const float inv = 1.0f / float(std::max(k, 1));
    out[0] = float(sum[0]) * inv;
    out[1] = float(sum[1]) * inv;
    out[2] = float(sum[2]) * inv;
}

template <bool Transposed>
void smearTraceRows(TaskFuncParams t)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    // Each task takes every bandcount-th column, starting at its band, within its own rows.
    const int step = std::max(1, t.bandcount);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = t.band; x < c.width; x += step)
            smearStreamline<Transposed>(c, t.params, x, y);
}

// Fills what both drivers share: scratch, the field, the streamline buffer,
// and for liquify the transposed source and field, all before any pass.
struct SmearBuffers
{
    // Not owned here: it comes from glowScratch, while the four buffers below are freed with this
    // struct.
    float* lumplane = nullptr;
    std::unique_ptr<uint16_t[]> field;
    std::unique_ptr<float[]> streamlines;
    std::unique_ptr<uint16_t[]> sourceT;
    std::unique_ptr<uint16_t[]> fieldT;

    bool allocate(int width, int height, bool transposed)
    {
        // A zero count ends the allocation, and smear reports it as out of memory.
        const size_t samples = glowCount(width, height, 3);
        if (!samples)
            return false;
        // Any failed allocation returns false and the caller returns MP_OUTOFMEMORY before any
        // pass or job state is touched.
        lumplane = static_cast<float*>(glowScratch(width, height, 4));
        if (!lumplane || !(field = glowAlloc<uint16_t>(samples)) || !(streamlines = glowAlloc<float>(samples)))
            return false;
        if (transposed && (!(sourceT = glowAlloc<uint16_t>(samples)) || !(fieldT = glowAlloc<uint16_t>(samples))))
            return false;
        return true;
    }
};

int smear(bool liquify, int width, int height, const uint16_t* source, uint16_t* destination,
          const MP_Params* params)
{
    bool empty = false;
    int result = enterDriver(width, height, source, destination, params, empty);
    if (result != MP_SUCCESS || empty)
        return result;
    const SmearSettings settings = smearSettings(params);
    const int r = glowRadius(params);
    const int b = glowFieldBlur(params);
    SmearBuffers buffers;
    if (!buffers.allocate(width, height, liquify))
        return MP_OUTOFMEMORY;

    KernelFile& file = glowFile();
    beginJob(file, params, width, height);
    bool blend = false;
    // Blend mode and opacity sit in slots 3 and 4, and this must run before the direction field is
    // built.
    result = prepareBlend(file.context, params, 3, 4, blend);
    if (result != MP_SUCCESS)
        return result;
    MP_KernelJobContext& c = file.context;
    result = glowDirectionField(file, width, height, source, buffers.lumplane, buffers.field.get(), r, b, params);
    if (result != MP_SUCCESS)
        return result;

    const float cohesion = settings.cohesion;
    c.steering = cohesion;
    c.steps = settings.length;
    // The conditioning pass rewrites the field in place through c.dest for the integer trace.
    // Liquify passes twice the steering and the constant lift, matching what the float trace does
    // per step.
    if (glowFixedPoint(width, height)) {
        c.width = width;
        c.height = height;
        c.dest = buffers.field.get();
        MP_MT_RunSinglePass(liquify ? MP_calcPixelFluidKirlian_FieldSlice : MP_calcPixelSoftKirlian_FieldSlice,
                            &file.task, height);
        if (MP_UI_GetAbort())
            return MP_ABORTED;
    }

    const int threads = MP_UI_GetThreadCount();
    if (!liquify) {
        c.width = width;
        c.height = height;
        c.source = source;
        c.dirfield = buffers.field.get();
        c.floatbuf = buffers.streamlines.get();
        result = runStrokePasses(file, MP_calcPixelSoftKirlian_TraceSlice, height, 8 * threads);
    } else {
        // Both source and field are transposed so liquify's rising streamlines run along rows. The
        // untransposed field is freed right after, as only fieldT is read from here on.
        result = glowTranspose(file, width, height, source, buffers.sourceT.get());
        if (result == MP_SUCCESS)
            result = glowTranspose(file, width, height, buffers.field.get(), buffers.fieldT.get());
        if (result != MP_SUCCESS)
            return result;
        buffers.field.reset();
        // The frame is transposed, so width and height swap; the stroke passes then cover the
        // image width as frame rows.
        c.width = height;
        c.height = width;
        c.source = buffers.sourceT.get();
        c.dirfield = buffers.fieldT.get();
        c.floatbuf = buffers.streamlines.get();
        result = runStrokePasses(file, MP_calcPixelFluidKirlian_TraceSlice, width, 32 * threads);
    }
    if (result != MP_SUCCESS)
        return result;

    // Every earlier step may have swapped or repointed the context, so the image's own size and
    // buffers are set back before the blend pass.
    c.width = width;
    c.height = height;
    c.source = source;
    c.dest = destination;
    c.floatbuf = buffers.streamlines.get();
    MP_MT_RunSinglePass(liquify ? MP_calcPixelFluidKirlian_BlendSlice : MP_calcPixelSoftKirlian_BlendSlice,
                        &file.task, height);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

} // namespace

void MP_calcPixelSoftKirlian_FieldSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    // The soft kernel gives the same steering to both directions and no lift.
    conditionFieldRows(c.dest, c.width, t.ystart, t.yend, c.steering, 0.0f, c.steering, 0.0f);
}

void MP_calcPixelFluidKirlian_FieldSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    conditionFieldRows(c.dest, c.width, t.ystart, t.yend, 2.0f * c.steering, 0.0f, c.steering, liquifyLift);
}

void MP_calcPixelSoftKirlian_TraceSlice(TaskFuncParams t) { smearTraceRows<false>(t); }
void MP_calcPixelFluidKirlian_TraceSlice(TaskFuncParams t) { smearTraceRows<true>(t); }

void MP_calcPixelSoftKirlian_BlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    // Geometry is not applied here, because the soft kernel folded it into each streamline's
    // length. The stored means are 0..65535 floats, scaled to 0..1 for the layer method.
    const size_t first = size_t(t.ystart) * size_t(c.width), end = size_t(t.yend) * size_t(c.width);
    for (size_t i = first; i < end; ++i) {
        const uint16_t* src = c.source + i * 3;
        const float s[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
        const float* m = c.floatbuf + i * 3;
        float r[3] = {m[0] * MP_INV65535, m[1] * MP_INV65535, m[2] * MP_INV65535};
        MP_calcLayerMethodOpacity(s, r, c.layertype, c.layeropa);
        uint16_t* d = c.dest + i * 3;
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = uint16_t(int(r[ch] * 65535.0f));
    }
}

void MP_calcPixelFluidKirlian_BlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    const size_t h = size_t(c.height);
    for (int y = t.ystart; y < t.yend; ++y) {
        const MP_GeometryRow row = c.geometry ? MP_geometryRow(y) : MP_GeometryRow();
        for (int x = 0; x < c.width; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            // Liquify's means were stored in the transposed frame, so pixel (x, y) reads entry x ×
            // height + y.
            const float* m = c.floatbuf + (size_t(x) * h + size_t(y)) * 3;
            float r[3] = {m[0] * MP_INV65535, m[1] * MP_INV65535, m[2] * MP_INV65535};
            // Unlike the soft blend, this path also passes the per-pixel geometry opacity to the
            // glow blend.
            blendGlowPixel(c, c.geometry ? MP_geometryOpacity(x, row) : 1.0f, c.source + i * 3, r, c.dest + i * 3);
        }
    }
}

int MP_calcPixelSoftKirlian(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            const MP_Params* params)
{
    // Soft Kirlian traces in the image's own frame, while the liquify driver below traces in the
    // transposed one.
    return smear(false, width, height, source, destination, params);
}

int MP_calcPixelFluidKirlian(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    return smear(true, width, height, source, destination, params);
}
