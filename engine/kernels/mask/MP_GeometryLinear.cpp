// The geometry kernels whose mapping is a closed formula: offset, trapezoid,
// the two mirrors, horizon, rotation, frame, perspective, shear and stretch.
#include "MP_Geometry.h"
#include "MP_GeometryConventions.h"
#include "MP_GeometryTurn.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/steps/MP_LUT.h"

#include <cmath>

// File-local names live in a namespace of their own (the engine builds in
// unity batches).
namespace mp_geometry_linear {
using mp_artistic::DriverSpec;
using mp_artistic::KernelJobContext;
using namespace mp_geometry;

// Ten geometry drivers built on one pattern: a prepare function turns the sliders of `params->p`
// into the context's value slots (V0..V3, CX, CY, ZOOM), and a map struct built once per output
// row turns each output column into the source position that the shared row workers of
// MP_GeometryConventions.h sample bilinearly. The two mirrors mix each pixel with its reflected
// pixel instead of mapping. Each kernel becomes a DriverSpec through geometrySpec, and
// LINEAR_DRIVER hands every spec, together with the one shared linearContext and linearTask, to
// MP_ART_DRIVER. Offset wraps round the edges; every other mapped kernel blacks out positions
// outside the image.
KernelJobContext linearContext;
TaskFuncParams linearTask;

// Value slots of the context.
enum Slot { V0, V1, V2, V3, CX, CY, ZOOM };

// Reads the first element of parameter k.
float slider(const KernelJobContext& c, int k) { return c.params->p[k][0]; }
// A centre from the position element k, in pixels.
void storeCentre(KernelJobContext& c, int k)
{
    // Fraction times side: 0.5 on a width of 640 gives CX = 320.
    c.values[CX] = toPixels(c.params->p[k][0], float(c.width));
    c.values[CY] = toPixels(c.params->p[k][1], float(c.height));
}

// ---- Offset --------------------------------------------------------------------------------

struct OffsetMap
{
    // The shift in pixels is fixed per row, so a row is a plain translation; the wrapped sampler
    // brings positions past an edge round from the other side.
    float y, wox, hoy;
    OffsetMap(const KernelJobContext& c, int row)
        : y(float(row)), wox(float(c.width) * c.values[V0]), hoy(float(c.height) * c.values[V1])
    {}
    bool operator()(int x, float& sx, float& sy) const
    {
        sx = float(x) + wox;
        sy = y + hoy;
        return true;
    }
};

int prepareOffset(KernelJobContext& c, TaskFuncParams&)
{
    // 1 - s - 0.5 is 0.5 - s: slider 0.5 gives no shift, and slider 0.25 on a width of 400 gives
    // V0 = 0.25, wox = 100, so output x reads source x + 100.
    c.values[V0] = 1.0f - slider(c, 0) - 0.5f;
    c.values[V1] = 1.0f - slider(c, 1) - 0.5f;
    return MP_SUCCESS;
}

// ---- Trapez --------------------------------------------------------------------------------

struct TrapezMap
{
    const KernelJobContext& c;
    float y;
    TrapezMap(const KernelJobContext& context, int row) : c(context), y(float(row)) {}
    bool operator()(int x, float& sx, float& sy) const
    {
        const float W = float(c.width), H = float(c.height);
        const float t0 = c.values[V0], t1 = c.values[V1], b = c.values[V2], d = c.values[V3];
        float X = float(x), Y = y;
        // The sign of t0 picks which edge narrows. For t0 = 1 at Y = H, Y stays H and the margin m
        // is W / 4, so the bottom row reads source W/4 .. 3W/4 and is stretched to the full width,
        // while the top row (m = 0) is unchanged. t1 does the same along the other axis.
        if (t0 < 0.0f) {
            const float s = -t0;
            Y = (2.0f / (2.0f - Y / H) - 1.0f) * s * H + (1.0f - s) * Y;
            const float m = (1.0f - Y / H) * W * 0.25f * s;
            X = (W - m - m) * X / W + m;
        } else if (t0 > 0.0f) {
            Y = (1.0f - (2.0f / (Y / H + 1.0f) - 1.0f)) * t0 * H + (1.0f - t0) * Y;
            const float m = W * 0.25f * t0 * Y / H;
            X = (W - m - m) * X / W + m;
        }
        if (t1 < 0.0f) {
            const float s = -t1;
            X = (2.0f / (2.0f - X / W) - 1.0f) * s * W + (1.0f - s) * X;
            const float m = (1.0f - X / W) * H * 0.25f * s;
            Y = (H - m - m) * Y / H + m;
        } else if (t1 > 0.0f) {
            X = (1.0f - (2.0f / (X / W + 1.0f) - 1.0f)) * t1 * W + (1.0f - t1) * X;
            const float m = H * 0.25f * t1 * X / W;
            Y = (H - m - m) * Y / H + m;
        }
        // b and d scale towards one edge: b = 1 halves Y, so output rows read the top half of the
        // source; a negative value scales towards H or W instead.
        if (b < 0.0f)
            Y = H - (1.0f - (-b) * 0.5f) * (H - Y);
        else if (b > 0.0f)
            Y = Y * (1.0f - b * 0.5f);
        if (d < 0.0f)
            X = W - (1.0f - (-d) * 0.5f) * (W - X);
        else if (d > 0.0f)
            X = X * (1.0f - d * 0.5f);
        sx = X;
        sy = Y;
        return true;
    }
};

int prepareTrapez(KernelJobContext& c, TaskFuncParams&)
{
    // Sliders 0..1 become -1..1, so 0.5 gives 0 and skips that step in the map.
    for (int k = 0; k < 4; ++k)
        c.values[V0 + k] = (slider(c, k) - 0.5f) * 2.0f;
    return MP_SUCCESS;
}

// ---- Mirrors -------------------------------------------------------------------------------

// The mixed colour of a pixel on 0..1: its own unless its mirror position
// 2e - i lies on the mirrored side and inside the image.
template <bool Horizontal>
void mirrorColour(const KernelJobContext& c, int x, int y, const uint16_t* src, float out[3])
{
    // The mirror line e is the centre truncated to an int. The sign of a picks the side that gets
    // the reflection, and |a| is the mix weight.
    const float a = c.values[V0];
    const int e = Horizontal ? int(c.values[CX]) : int(c.values[CY]);
    const int i = Horizontal ? x : y;
    const int size = Horizontal ? c.width : c.height;
    for (int k = 0; k < 3; ++k)
        out[k] = float(src[k]) * MP_INV65535;
    const int m = 2 * e - i;
    const uint16_t* s = nullptr;
    // With e = 100 and a < 0, pixel 90 mixes in pixel 110, if 110 < size. With a > 0, pixels
    // beyond e take from 2e - i, which must be >= 0. At a = 0 neither holds and the pixel keeps
    // its own colour.
    if ((a < 0.0f && i < e && m < size) || (a > 0.0f && i > e && m >= 0))
        s = Horizontal ? c.source + (size_t(y) * size_t(c.width) + size_t(m)) * 3
                       : c.source + (size_t(m) * size_t(c.width) + size_t(x)) * 3;
    if (!s)
        return;
    const float f = a < 0.0f ? -a : a;
    for (int k = 0; k < 3; ++k)
        out[k] = float(s[k]) * f * MP_INV65535 + (1.0f - f) * out[k];
}

template <bool Horizontal>
void mirrorPlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t* src, uint16_t* dst) {
        float colour[3];
        mirrorColour<Horizontal>(c, x, y, src, colour);
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(int(colour[k] * 65535.0f));
    });
}

template <bool Horizontal>
void mirrorBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t* src, float E[3]) {
        // The mixed colour is written straight into E, which blendRows passes on to the frame's
        // blend step.
        mirrorColour<Horizontal>(c, x, y, src, E);
    });
}

int prepareMirror(KernelJobContext& c, TaskFuncParams&)
{
    // Slider 0..1 becomes a = -1..1.
    c.values[V0] = slider(c, 0) * 2.0f - 1.0f;
    storeCentre(c, 1);
    return MP_SUCCESS;
}

// ---- Horizon and Rotate ------------------------------------------------------------------

// Turns about the centre: angle = atan2(dy, dx) + V0 (+ r' x twist for Rotate).
template <bool Twisted>
struct TurnMap
{
    // The angle, twist, zoom and sine table come from the context through turnOf, and the per-row
    // state through TurnRow.
    Turn turn;
    TurnRow row;
    TurnMap(const KernelJobContext& c, int y) : turn(turnOf(c)), row(turn, y) {}
    TurnMap(const TurnMap&) = delete;
    TurnMap& operator=(const TurnMap&) = delete;

    static Turn turnOf(const KernelJobContext& c)
    {
        Turn t;
        t.cx = c.values[CX];
        t.cy = c.values[CY];
        t.angle = c.values[V0];
        t.twist = c.values[V1];
        t.zoom = rotationZoom(c.values[ZOOM]);
        t.twisted = Twisted;
        t.sine = MP_SharedLUT;
        return t;
    }
    // Never black from the map; the worker's inside test decides which positions are black.
    bool operator()(int x, float& sx, float& sy) const
    {
        row.at(x, sx, sy);
        return true;
    }
    // Lets the tiled walk fill a whole span of positions in one call.
    void positions(int x0, int n, float* sx, float* sy) const { turnPositions(row, x0, n, sx, sy); }
};

int prepareHorizon(KernelJobContext& c, TaskFuncParams&)
{
    // MP_SharedLUT must hold the sine table before any row reads it through turn.sine, so it is
    // filled here before the pass.
    fillSineTable(MP_calcSinTableSlice, MP_UI_GetThreadCount());
    // Slider 0.5 gives (1 + 0.5 - 0.75) x 2 pi, about 4.712; the whole slider range shifts this by
    // plus or minus 1/36 of a turn, 10 degrees.
    c.values[V0] = (1.0f - (slider(c, 0) - 0.5f) / 18.0f + 0.5f - 0.75f) * 2.0f * 3.1415927f;
    // Zoom 1..2, turned into 0.9995 / z by rotationZoom.
    c.values[ZOOM] = slider(c, 1) + 1.0f;
    storeCentre(c, 2);
    return MP_SUCCESS;
}

int prepareRotate(KernelJobContext& c, TaskFuncParams&)
{
    fillSineTable(MP_calcSinTableSliceB, std::min(16, MP_UI_GetThreadCount()));
    // Slider 0.5 gives -0.25 x 2 pi = -pi/2; the full slider range spans one turn.
    c.values[V0] = (1.0f - slider(c, 0) - 0.75f) * 2.0f * 3.1415927f;
    // Slider 0.5 gives no twist; the twist is divided by the preview scaling factor.
    c.values[V1] = (1.0f - slider(c, 1) - 0.5f) * 0.01f / c.params->previewscalingfactor;
    c.values[ZOOM] = slider(c, 2) + 1.0f;
    storeCentre(c, 3);
    return MP_SUCCESS;
}

// ---- AddFrame ------------------------------------------------------------------------------

struct FrameMap
{
    // Separable: sx depends on the column alone, and sy and rowInside on the row alone; the worker
    // tests sx against the width.
    static constexpr bool separable = true;
    const KernelJobContext& c;
    float e, sy;
    bool rowInside;
    FrameMap(const KernelJobContext& context, int row)
        : c(context), e(rotationZoom(context.values[ZOOM])),
          sy((float(row) - context.values[CY]) * e + context.values[CY]),
          rowInside(sy >= 0.0f && sy < float(context.height))
    {}
    bool operator()(int x, float& sx, float& syOut) const
    {
        sx = (float(x) - c.values[CX]) * e + c.values[CX];
        syOut = sy;
        return rowInside;
    }
};

int prepareFrame(KernelJobContext& c, TaskFuncParams&)
{
    // Zoom 0.5..1, so e = 0.9995 / z runs from 1.999 (slider 0: the image at half size inside a
    // black frame) down to 0.9995 (slider 1: slightly enlarged).
    c.values[ZOOM] = slider(c, 0) * 0.5f + 0.5f;
    storeCentre(c, 1);
    return MP_SUCCESS;
}

// ---- Perspective ---------------------------------------------------------------------------

struct PerspectiveMap
{
    const KernelJobContext& c;
    float h, gy, delta;
    PerspectiveMap(const KernelJobContext& context, int row) : c(context)
    {
        // iz = ZOOM = 1 / (slider + 1). The row is zoomed about cy, then pulled towards cy by h =
        // log(1 + V0 x (gy - cy) / H); with V0 = 0, h = log 1 = 0 and the row only zooms.
        const float cy = c.values[CY], iz = c.values[ZOOM];
        gy = (float(row) - cy) * iz + cy;
        h = std::log((gy - cy) * (1.0f / float(c.height)) * c.values[V0] + 1.0f);
        gy = gy - (gy - cy) * h;
        delta = gy - cy;
    }
    bool operator()(int x, float& sx, float& sy) const
    {
        const float cx = c.values[CX];
        float l = (float(x) - cx) * c.values[ZOOM] + cx;
        l = l - (l - cx) * h;
        // The column gets the same treatment with V1. Its m also moves sy by delta x m, so the
        // source row depends on the column and the map is not separable.
        const float m = std::log((l - cx) * (1.0f / float(c.width)) * c.values[V1] + 1.0f);
        sx = l - (l - cx) * m;
        sy = gy - delta * m;
        return true;
    }
};

int preparePerspective(KernelJobContext& c, TaskFuncParams&)
{
    c.values[V0] = -(slider(c, 0) - 0.5f);
    c.values[V1] = -(slider(c, 1) - 0.5f);
    c.values[ZOOM] = plainZoom(slider(c, 2) + 1.0f);
    storeCentre(c, 3);
    return MP_SUCCESS;
}

// ---- Scissor and Stretch -----------------------------------------------------------------

struct ScissorMap
{
    const KernelJobContext& c;
    float dy;
    ScissorMap(const KernelJobContext& context, int row) : c(context), dy(float(row) - context.values[CY]) {}
    bool operator()(int x, float& sx, float& sy) const
    {
        const float W = float(c.width), H = float(c.height), iz = c.values[ZOOM];
        const float dx = float(x) - c.values[CX];
        // A shear: V0 = 0.5 at dy = H / 2 shifts sx by a quarter of the width before the zoom.
        sx = (dx + dy * (1.0f / H) * c.values[V0] * W) * iz + c.values[CX];
        sy = (dx * (1.0f / W) * c.values[V1] * H + dy) * iz + c.values[CY];
        return true;
    }
};

struct StretchMap
{
    static constexpr bool separable = true;
    const KernelJobContext& c;
    float dy;
    StretchMap(const KernelJobContext& context, int row) : c(context), dy(float(row) - context.values[CY]) {}
    bool operator()(int x, float& sx, float& sy) const
    {
        const float iz = c.values[ZOOM];
        const float dx = float(x) - c.values[CX];
        // V0 and V1 run over -0.5..0.5, so each axis scales distances from the centre by 0.5..1.5
        // before the zoom.
        sx = (dx * c.values[V0] + dx) * iz + c.values[CX];
        sy = (dy * c.values[V1] + dy) * iz + c.values[CY];
        return true;
    }
};

int prepareScissor(KernelJobContext& c, TaskFuncParams&)
{
    // V0 grows with its slider while V1 falls with its own.
    c.values[V0] = slider(c, 0) - 0.5f;
    c.values[V1] = 1.0f - slider(c, 1) - 0.5f;
    c.values[ZOOM] = plainZoom(slider(c, 2) + 1.0f);
    storeCentre(c, 3);
    return MP_SUCCESS;
}

int prepareStretch(KernelJobContext& c, TaskFuncParams&)
{
    c.values[V0] = 1.0f - slider(c, 0) - 0.5f;
    c.values[V1] = 1.0f - slider(c, 1) - 0.5f;
    c.values[ZOOM] = plainZoom(slider(c, 2) + 1.0f);
    storeCentre(c, 3);
    return MP_SUCCESS;
}

// Wraps a map into the plain and blend workers with the given outside rule.
template <class Map, Outside O = Outside::Black>
DriverSpec mapped(int combo, int prepare(KernelJobContext&, TaskFuncParams&))
{
    DriverSpec spec = geometrySpec(combo, prepare, mappedPlain<Map, O>, mappedBlend<Map, O>);
    // Every pixel is mapped on its own, so any band plan gives the same
    // bytes; two bands per thread and pass keep all threads busy on a
    // shared machine.
    spec.bandFactor = 2;
    return spec;
}

// Mirrors have combo slot 2 and masks in slot 3, like the other geometry kernels, but keep the
// default band plan.
DriverSpec mirror(bool horizontal)
{
    return geometrySpec(2, prepareMirror, horizontal ? mirrorPlain<true> : mirrorPlain<false>,
                        horizontal ? mirrorBlend<true> : mirrorBlend<false>);
}

// The number is the combo slot; geometrySpec puts the area masks in the next slot.
const DriverSpec offsetSpec = mapped<OffsetMap, Outside::Wrap>(2, prepareOffset);
const DriverSpec trapezSpec = mapped<TrapezMap>(4, prepareTrapez);
const DriverSpec horMirrorSpec = mirror(true);
const DriverSpec verMirrorSpec = mirror(false);
const DriverSpec horizonSpec = mapped<TurnMap<false>>(3, prepareHorizon);
const DriverSpec rotateSpec = mapped<TurnMap<true>>(4, prepareRotate);
const DriverSpec frameSpec = mapped<FrameMap>(2, prepareFrame);
const DriverSpec perspectiveSpec = mapped<PerspectiveMap>(4, preparePerspective);
const DriverSpec scissorSpec = mapped<ScissorMap>(4, prepareScissor);
const DriverSpec stretchSpec = mapped<StretchMap>(4, prepareStretch);
} // namespace mp_geometry_linear

// Every driver shares linearContext and linearTask.
#define LINEAR_DRIVER(name, spec) MP_ART_DRIVER(name, mp_geometry_linear::spec, mp_geometry_linear::linearContext, mp_geometry_linear::linearTask)

LINEAR_DRIVER(MP_calcPixelOffset, offsetSpec)
LINEAR_DRIVER(MP_calcPixelTrapez, trapezSpec)
LINEAR_DRIVER(MP_calcPixelHorMirror, horMirrorSpec)
LINEAR_DRIVER(MP_calcPixelVerMirror, verMirrorSpec)
LINEAR_DRIVER(MP_calcPixelHorizon, horizonSpec)
LINEAR_DRIVER(MP_calcPixelRotate, rotateSpec)
LINEAR_DRIVER(MP_calcPixelAddFrame, frameSpec)
LINEAR_DRIVER(MP_calcPixelPerspective, perspectiveSpec)
LINEAR_DRIVER(MP_calcPixelScissor, scissorSpec)
LINEAR_DRIVER(MP_calcPixelStretch, stretchSpec)

#undef LINEAR_DRIVER
