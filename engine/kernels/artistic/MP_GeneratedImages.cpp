// Pictures made out of geometry: the Mandelbrot set coloured by escape count
// (also the engine's start-up picture), and the kaleidoscope, which lays the
// photograph over itself turned once per corner about a centre, keeping the
// lighter pixel, and then stretches its contrast.
#include "MP_ArtFrame.h"
#include "MP_ArtHelpers.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

// These file-scope records persist between calls; the Mandelbrot driver fills fractalContext
// through fractalPrepare, and the kaleidoscope resets mirrorContext itself.
mp_artistic::KernelJobContext fractalContext;
TaskFuncParams fractalTask;
mp_artistic::KernelJobContext mirrorContext;

// ---- Mandelbrot -------------------------------------------------------------------------------

enum FractalValue { FractalXMin, FractalXStep, FractalYMin, FractalYStep, FractalOffset, FractalHueR, FractalHueG,
                    FractalHueB };
enum FractalInt { FractalLimit };

// The escape colour of plane point (x0, y0): the hue faded by the escape
// count over a 512-step cycle; black where the orbit stays bounded.
MP_ART_INLINE void fractalColour(const mp_artistic::KernelJobContext& c, float x0, float y0, float e[3])
{
    const int N = c.ints[FractalLimit];
    float zx = 0.0f, zy = 0.0f, zx2 = 0.0f, zy2 = 0.0f;
    float sx = 1.0f, sy = 1.0f;
    int counter = 0, interval = 1, k = 0;
    bool escaped = false;
    while (k < N) {
        // NaN fails this negated test too, so it counts as escaped.
        if (!(zx2 + zy2 < 4.0f)) {
            escaped = true;
            break;
        }
        // zy must use the old zx, so it is updated first; zx then uses the squares from the
        // previous step.
        zy = 2.0f * zx * zy + y0;
        zx = zx2 - zy2 + x0;
        zx2 = zx * zx;
        zy2 = zy * zy;
        // An orbit back at its saved point never escapes.
        if (std::fabs(zx - sx) < 1e-8f && std::fabs(zy - sy) < 1e-8f)
            break;
        // The saved point is refreshed after 1, 2, 3, … steps, so the gap between saves keeps
        // growing and catches cycles of any length.
        if (++counter == interval) {
            counter = 0;
            sx = zx;
            sy = zy;
            ++interval;
        }
        ++k;
    }
    float v = 0.0f;
    if (escaped) {
        // The escape count over 256 plus the offset is folded into a triangle wave of period 2; k
        // = 128 at offset 0 gives s = 0.5, so v = 0.5.
        float s = std::fmod(float(k) * 0.00390625f + c.values[FractalOffset], 2.0f);
        if (s > 1.0f)
            s = 2.0f - s;
        v = 1.0f - s;
    }
    e[0] = c.values[FractalHueR] * v;
    e[1] = c.values[FractalHueG] * v;
    e[2] = c.values[FractalHueB] * v;
}

// The plane point of pixel (x, y); the row nearest the real axis lies on it.
MP_ART_INLINE void fractalPoint(const mp_artistic::KernelJobContext& c, int x, int y, float& x0, float& y0)
{
    x0 = float(x) * c.values[FractalXStep] + c.values[FractalXMin];
    const float yr = float(y) * c.values[FractalYStep] + c.values[FractalYMin];
    // A row within half a step of the real axis is snapped onto it.
    y0 = std::fabs(yr) < c.values[FractalYStep] * 0.5f ? 0.0f : yr;
}

void fractalPlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t*,
                                 uint16_t* dst) {
        float x0, y0, e[3];
        fractalPoint(c, x, y, x0, y0);
        fractalColour(c, x0, y0, e);
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(int(e[k] * 65535.0f));
    });
}

void fractalBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t*, float E[3]) {
        float x0, y0;
        fractalPoint(c, x, y, x0, y0);
        fractalColour(c, x0, y0, E);
    });
}

int fractalPrepare(mp_artistic::KernelJobContext& c, TaskFuncParams&)
{
    const MP_Params& p = *c.params;
    const float n = p.p[0][0] * 9984.0f + 16.0f;
    // The iteration limit runs 16..10000, and a NaN slider also ends at 16.
    c.ints[FractalLimit] = n >= 10000.0f ? 10000 : (n > 16.0f ? int(n) : 16);
    const float Z = (p.p[1][0] * 9900.0f + 100.0f) / 100.0f;
    const float cx = p.p[3][0] * 3.3f - 2.3f, cy = p.p[3][1] * 2.6f - 1.3f;
    // The window is 3.3/Z wide and 2.6/Z high about the centre; at Z = 1 with both centre sliders
    // at 0.5 it spans x −2.3..1.0 and y −1.3..1.3.
    const float xmin = cx - 1.65f / Z, ymin = cy - 1.3f / Z;
    c.values[FractalXMin] = xmin;
    // The x and y steps come from separate spans, so the plane is stretched to fit the image's
    // aspect.
    c.values[FractalXStep] = ((1.65f / Z + cx) - xmin) / float(c.width);
    c.values[FractalYMin] = ymin;
    c.values[FractalYStep] = ((1.3f / Z + cy) - ymin) / float(c.height);
    c.values[FractalOffset] = p.p[2][0] * 2.0f;
    // The 0.001 keeps an all-zero hue from dividing by zero, and dividing by the largest channel
    // lifts it to 1; (0.5, 0.25, 0) becomes about (1, 0.5, 0.002).
    const float hr = p.p[4][2] + 0.001f, hg = p.p[4][3] + 0.001f, hb = p.p[4][4] + 0.001f;
    float m = MP_maxf(MP_maxf(hr, hg), hb);
    if (!(m > 0.0f))
        m = 0.001f;
    c.values[FractalHueR] = hr / m;
    c.values[FractalHueG] = hg / m;
    c.values[FractalHueB] = hb / m;
    return MP_SUCCESS;
}

// ---- kaleidoscope -------------------------------------------------------------------------------

enum MirrorValue { MirrorCentreX, MirrorCentreY, MirrorScale, MirrorTurn, MirrorTwist };
enum MirrorPointer { MirrorInput, MirrorOutput };

// Every pixel becomes the lighter of itself and the sample at its own
// distance from the centre, turned by the pass angle and the twist.
void mirrorRows(TaskFuncParams t)
{
    const mp_artistic::KernelJobContext& c = *static_cast<const mp_artistic::KernelJobContext*>(t.context);
    const uint16_t* in = static_cast<const uint16_t*>(c.pointers[MirrorInput]);
    uint16_t* out = static_cast<uint16_t*>(c.pointers[MirrorOutput]);
    const float cx = c.values[MirrorCentreX], cy = c.values[MirrorCentreY];
    const float scale = c.values[MirrorScale], turn = c.values[MirrorTurn], twist = c.values[MirrorTwist];
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const float dx = float(x) - cx, dy = float(y) - cy;
            const float r = std::sqrt(dx * dx + dy * dy) * scale;
            const float theta = std::atan2(dy, dx);
            // The angle becomes an index into the 65536-entry shared table, and the mask wraps it;
            // the two lookups sit a quarter of the table apart.
            const int i = int((theta + turn + r * twist) * 10430.378f);
            const float u = cx - r * MP_SharedLUT[uint32_t(i) & 0xFFFFu];
            const float v = r * MP_SharedLUT[uint32_t(i + 16384) & 0xFFFFu] + cy;
            int s[3];
            MP_sampleBilinearRGB16SeamlessToInt(u, v, c.width, c.height, in, &s[0], &s[1], &s[2]);
            const size_t at = (size_t(y) * size_t(c.width) + size_t(x)) * 3;
            for (int k = 0; k < 3; ++k)
                out[at + k] = uint16_t(std::max(s[k], int(in[at + k])));
        }
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelMandelbrot)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 5;
    spec.geometrySlot = 6;
    spec.output = mp_artistic::Output::Direct;
    spec.cadence = MP_ProgressCadence::EveryPass;
    spec.plain = fractalPlain;
    spec.blend = fractalBlend;
    spec.prepare = fractalPrepare;
    return mp_artistic::runDriver(spec, fractalContext, fractalTask, width, height, source, destination, params);
}

MP_ARTISTIC_DRIVER(MP_calcPixelKaleidoskop)
{
    int started = MP_SUCCESS;
    size_t samples = 0;
    if (!mp_artistic::callStartsWithSamples(width, height, source, destination, params, &samples, &started))
        return started;
    auto record = std::unique_ptr<MP_Params>(new (std::nothrow) MP_Params(*params));
    auto A = mp_artistic::ownSamples(samples);
    // B is allocated only when A succeeded, so one test covers both.
    auto B = A ? mp_artistic::ownSamples(samples) : nullptr;
    if (!record || !A || !B)
        return MP_OUTOFMEMORY;

    const MP_Params& p = *params;
    // Between 3 and 16 turned copies are laid over the picture.
    const int n = std::clamp(int(mp_artistic::unitSlider(p.p[0][0]) * 13.0f + 3.05f + 0.001f), 3, 16);
    const float z = std::pow(mp_artistic::unitSlider(p.p[2][0]), 1.8f) + 1.0f;
    const float s = p.previewscalingfactor;
    const float pi = 3.1415927f;
    mp_artistic::KernelJobContext& c = mirrorContext;
    c = mp_artistic::KernelJobContext{};
    c.width = width;
    c.height = height;
    c.params = params;
    c.source = source;
    c.values[MirrorCentreX] = float(width) * p.p[4][0];
    c.values[MirrorCentreY] = float(height) * p.p[4][1];
    c.values[MirrorScale] = (1.0f / z) * 0.9995f;
    // A preview scale that is not positive gives no twist, so the division is skipped.
    c.values[MirrorTwist] = s > 0.0f ? ((1.0f - mp_artistic::unitSlider(p.p[1][0])) - 0.5f) * 0.0007f / s : 0.0f;
    // The base turn depends on the copy count, and it advances with video time.
    c.values[MirrorTurn] = (1.0f - (0.5f / float(n) * 2.0f + 0.5f) - 0.75f) * 2.0f * pi + MP_UI_GetVideoTime() * 0.37f;
    TaskFuncParams task;
    task.xend = width;
    task.params = params;
    task.context = &c;
    // The shared table is filled before any mirror pass reads it.
    mp_artistic::runTablePass(MP_calcSinTableSliceB, task);

    const uint16_t* last = source;
    // Buffers alternate between passes: pass j reads the previous output, with the source first,
    // and writes B when j is even and A when j is odd.
    for (int j = 0; j < n; ++j) {
        c.pointers[MirrorInput] = const_cast<uint16_t*>(last);
        uint16_t* out = j % 2 ? A.get() : B.get();
        c.pointers[MirrorOutput] = out;
        const int r = mp_artistic::runPasses(mirrorRows, task, height, MP_ProgressCadence::Never);
        if (r != MP_SUCCESS)
            return r;
        last = out;
        // The mirror passes cover progress up to 0.8, and the stretch and blend cover the rest.
        MP_ReportKernelProgress(float(j + 1) * 0.8f / float(n));
    }

    // The contrast stretch on a copy of the record; its failure ends the call
    // before anything reaches the target.
    record->p[0][0] = mp_artistic::unitSlider(p.p[3][0]) * 0.99f + 0.01f;
    record->p[1][0] = 0.0f;
    record->p[1][1] = 100.0f;
    std::memset(record->p[2], 0, sizeof(record->p[2]));
    const int stretched = mp_artistic::withoutProgress(
        [&] { return MP_calcPixelWeighedBW(width, height, last, A.get(), 6, 6, record.get()); });
    if (stretched != MP_SUCCESS)
        return stretched;
    MP_ReportKernelProgress(0.9f);
    // The stretched picture in A is blended with the source into the target.
    const int r = mp_artistic::finishEffect(MP_calcEffectBlendSlice6, 5, 6, width, height, source, A.get(),
                                            destination, params);
    if (r == MP_SUCCESS)
        MP_ReportKernelProgress(1.0f);
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    return r;
}
