// The border: a frame of one colour, a share of the longer side thick on all
// four sides, whose inner corners fade into the frame colour along a power
// curve. The workers write the target directly.
#include "MP_ArtFrame.h"
#include "MP_ArtisticKernels.h"

#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>

namespace {

using mp_artistic::KernelJobContext;

// One context and one task at file scope, handed to runDriver on every call, so all calls of the
// driver share them.
KernelJobContext borderContext;
TaskFuncParams borderTask;

// Indices into c.values, filled by borderPrepare; FrameR, FrameG and FrameB must stay consecutive
// because borderBlend reads FrameR + k.
enum BorderValue { Exponent, Width, FrameR, FrameG, FrameB };

// The corner curve (i / 65535)^e.
void borderTableSlice(TaskFuncParams t)
{
    // Each slice fills the shared table entries ystart..yend - 1; with the lowest exponent 0.1,
    // entry 32768 gets about 0.5^0.1 = 0.933.
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    for (int i = t.ystart; i < t.yend; ++i)
        MP_SharedLUT[i] = powf(float(i) * MP_INV65535, c.values[Exponent]);
}

int borderPrepare(KernelJobContext& c, TaskFuncParams& task)
{
    const MP_Params& p = *c.params;
    // A slider of 0..1 gives an exponent of 0.1..0.35 and a frame thickness of 0.001..0.321 of the
    // longer side; the frame colour stays in 0..1.
    c.values[Exponent] = p.p[0][0] * 0.25f + 0.1f;
    c.values[Width] = p.p[1][0] * 0.32f + 0.001f;
    c.values[FrameR] = p.p[2][2];
    c.values[FrameG] = p.p[2][3];
    c.values[FrameB] = p.p[2][4];
    // The table must be filled before the workers run, since borderPixel reads MP_SharedLUT for
    // every pixel that is neither frame nor plain source.
    mp_artistic::runTablePass(borderTableSlice, task);
    return MP_SUCCESS;
}

// What a pixel becomes: the frame colour, the source as it is, or the source
// faded by L into the frame colour.
enum class BorderPixel { Frame, Source, Mixed };

struct BorderRow
{
    float ty = 0.0f;
    float tyPower = 0.0f; // ty^e, once per row
    bool frame = false;
};

// Written as a negated range test so that NaN counts as outside too.
MP_ART_INLINE bool outsideUnit(float t) { return !(t >= 0.0f && t <= 1.0f); }

BorderRow borderRow(const KernelJobContext& c, int y)
{
    const float w = float(c.width), h = float(c.height), m = std::min(w, h);
    BorderRow r;
    // Distance of the row from the nearer top or bottom edge as a share of the height, less the
    // frame thickness (w * Width / m times h is Width times the longer side). Example 1000x500,
    // Width 0.1: a 100-pixel frame, and row 50 gives 0.102 - 0.2 = -0.098, a frame row.
    r.ty = 0.5f - std::fabs(float(c.height - 1 - y) / h - 0.5f) - w * c.values[Width] / m;
    r.frame = outsideUnit(r.ty);
    if (!r.frame)
        r.tyPower = powf(r.ty, c.values[Exponent]);
    return r;
}

MP_ART_INLINE BorderPixel borderPixel(const KernelJobContext& c, const BorderRow& row, int x, float* L)
{
    if (row.frame)
        return BorderPixel::Frame;
    const float w = float(c.width), h = float(c.height), m = std::min(w, h);
    // The same for the column, with h in place of w, so the frame is equally thick in pixels on
    // all sides.
    const float tx = 0.5f - std::fabs(float(c.width - 1 - x) / w - 0.5f) - h * c.values[Width] / m;
    if (outsideUnit(tx))
        return BorderPixel::Frame;
    // The exponent is 0.1 or less only when the slider is 0 or below; then the inside is the
    // untouched source with no fade.
    if (c.values[Exponent] <= 0.1f)
        return BorderPixel::Source;
    // tx is at most 0.5 here, so the index stays below 32768. s = ty^e + tx^e and L = s^8: with e
    // = 0.35, tx = 0.01 and ty = 0.4, s = 0.925 and L = 0.54; at tx = ty = 0.01, L is about
    // 0.0006, nearly the frame colour; once s reaches 1 the source is kept.
    const float s = std::clamp(row.tyPower + MP_SharedLUT[int(tx * 65535.0f)], 0.0f, 1.0f);
    const float s2 = s * s;
    const float s4 = s2 * s2;
    *L = s4 * s4;
    return BorderPixel::Mixed;
}

void borderPlain(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    const float colour[3] = {c.values[FrameR], c.values[FrameG], c.values[FrameB]};
    const uint16_t frame[3] = {uint16_t(int(colour[0] * 65535.0f)), uint16_t(int(colour[1] * 65535.0f)),
                               uint16_t(int(colour[2] * 65535.0f))};
    for (int y = t.ystart; y < t.yend; ++y) {
        const BorderRow row = borderRow(c, y);
        const size_t first = size_t(y) * size_t(c.width) * 3;
        const uint16_t* src = c.source + first;
        uint16_t* dst = c.target + first;
        for (int x = 0; x < c.width; ++x, src += 3, dst += 3) {
            float L = 1.0f;
            switch (borderPixel(c, row, x, &L)) {
            case BorderPixel::Frame:
                mp_artistic::copyPixel(frame, dst);
                break;
            case BorderPixel::Source:
                mp_artistic::copyPixel(src, dst);
                break;
            case BorderPixel::Mixed:
                for (int k = 0; k < 3; ++k)
                    dst[k] = uint16_t(int(float(src[k]) * L + (1.0f - L) * colour[k] * 65535.0f));
                break;
            }
        }
    }
}

void borderBlend(TaskFuncParams t)
{
    // The same three pixel kinds, but E is filled with 0..1 floats instead of 16-bit samples being
    // written.
    mp_artistic::blendRowsWith(t, borderRow,
                               [](const KernelJobContext& c, const BorderRow& row, int x, const uint16_t* src,
                                  float E[3]) {
                                   float L = 1.0f;
                                   const BorderPixel kind = borderPixel(c, row, x, &L);
                                   for (int k = 0; k < 3; ++k) {
                                       const float colour = c.values[FrameR + k];
                                       const float s = float(src[k]) * MP_INV65535;
                                       E[k] = kind == BorderPixel::Frame    ? colour
                                              : kind == BorderPixel::Source ? s
                                                                            : L * s + (1.0f - L) * colour;
                                   }
                               });
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelBorder)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 3;
    spec.geometrySlot = 4;
    // Direct: the workers write the target themselves.
    spec.output = mp_artistic::Output::Direct;
    spec.plain = borderPlain;
    spec.blend = borderBlend;
    spec.prepare = borderPrepare;
    return mp_artistic::runDriver(spec, borderContext, borderTask, width, height, source, destination, params);
}
