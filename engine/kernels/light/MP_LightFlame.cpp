// Fire and smoke: flames and smoke paths rise from the structure of a
// contrast-enhanced copy of the image. Both trace in the transposed frame,
// where rising paths run along rows: flames carry colour into a flame image
// that is added to the image with an aura; smoke lays down a density that
// mixes the smoke colour in.
#include "MP_LightGlow.h"
#include "MP_LightKernels.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/steps/MP_BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace mp_light;

namespace mp_light {

// Each setting comes from one parameter with a fixed linear or square mapping, scaled where needed
// by the preview scaling factor psf. For example, p[2][0] = 0.5 with psf = 1 gives a target of
// 0.25 x 10 x 2 + 0.25 = 5.25.
FireSettings fireSettings(const MP_Params* params)
{
    const float psf = params->previewscalingfactor;
    FireSettings f;
    f.decay = glowDecay(params->p[1][0], psf);
    f.strokeweight = glowStrokeWeight(params->p[2][0], psf);
    f.target = params->p[2][0] * params->p[2][0] * 10.0f * (psf + 1.0f) + 0.25f;
    // Flame and aura intensity trade off on the same parameter: p[3][0] = 0.4 gives a flame
    // intensity of 0.8 and an aura intensity of 0.8, while 0 gives 1.0 and 0.
    f.flameIntensity = 1.0f - params->p[3][0] * 0.5f;
    f.auraIntensity = params->p[3][0] * 2.0f;
    // The parameter is centred so 0.5 means no wind; 0 and 1 give -1.5 and +1.5.
    f.wind = (params->p[4][0] * 2.0f - 1.0f) * 1.5f;
    // The 0.1 offset keeps some steering at p[5][0] = 0, where k is 0.01.
    f.steering = (params->p[5][0] + 0.1f) * 0.1f;
    glowUnitColour(params, 7, f.colr, f.colg, f.colb);
    return f;
}

// The radius grows with the image sides and with sqrt(psf): 1000 x 500 at psf 1 gives 0.2 x 1500 =
// 300. The cap keeps the int conversion in range, and a NaN or non-positive value gives 0, which
// makes MP_calcPixelFire skip the aura pass.
int fireAuraRadius(int width, int height, float psf)
{
    const float a = std::sqrt(psf) * (float(height + width) * 0.2f);
    return a > 0.0f ? int(std::min(a, 1.0e6f)) : 0;
}

// The density parameter is squared after scaling by 1.2, and the decay uses the fixed input 0.5.
// The reseed count is p[6][0] x 100 + 9, so p[6][0] = 0.5 gives 59, clamped to 0..1000.
SmokeSettings smokeSettings(const MP_Params* params)
{
    const float psf = params->previewscalingfactor;
    SmokeSettings s;
    const float density = params->p[2][0] * 1.2f;
    s.strokeweight = glowStrokeWeight(density * density, psf);
    s.decay = glowDecay(0.5f, psf);
    s.wind = (params->p[3][0] * 2.0f - 1.0f) * 1.5f;
    s.pull = (params->p[4][0] + 0.1f) * 0.2f;
    s.swirl = params->p[5][0] + 0.1f;
    s.reseeds = std::clamp(int(params->p[6][0] * 100.0f + 9.0f), 0, 1000);
    return s;
}

// A fixed seed is followed by `reseeds` rounds, each building a new seed from two 15-bit draws.
// The same settings therefore always give the same six frequencies, and each reseed count gives
// its own set. Each g[i] is c[i] x F times a factor between 1.5 and 2.5, where F = pi x swirl /
// (width + height). With width + height = 1000 and swirl 0.6, F is about 0.00188, so g[0] lies
// between about 0.016 and 0.027.
void smokeFrequencies(const SmokeSettings& s, int width, int height, float g[6])
{
    MP_SetRandomSeed(0x12345678u);
    for (int v = 0; v < s.reseeds; ++v) {
        const uint32_t hi = uint32_t(MP_Random() & 0x7fff);
        const uint32_t lo = uint32_t(MP_Random() & 0x7fff);
        MP_SetRandomSeed(hi * 65536u + lo);
    }
    const float F = 1.0f / float(width + height) * 3.1415927f * s.swirl;
    const float c[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    for (int i = 0; i < 6; ++i)
        g[i] = (float(MP_Random() % 32767) / 32767.0f + 1.5f) * c[i] * F;
}

// The flag is held in a function-local static and handed out by reference so it can be set. While
// it is true, MP_calcPixelSmoke allocates no wave table and every wave value is computed directly.
bool& smokeWaveTableFault()
{
    static bool fault = false;
    return fault;
}

} // namespace mp_light

namespace {

// The record of fire's and smoke's contrast pre-pass.
std::unique_ptr<MP_Params> contrastRecord(const MP_Params* params) { return glowSubKernelRecord(params, 0.2f, 0.0f); }

// The opacity of the area masks at the image pixel of frame pixel (x', y').
inline float startOpacity(const MP_KernelJobContext& c, const MP_Params* params, int x, int y)
{
    // Frame pixels are the image's pixels transposed, so the frame's (x, y) and its width and
    // height are passed swapped to address the masks in image coordinates. Without area masks
    // every start gets full opacity.
    return c.geometry ? MP_calcGeometryMethodOpacity(y, x, c.height, c.width, 9, params) : 1.0f;
}

// ---- fire ---------------------------------------------------------------------------------

void fireFinalRows(TaskFuncParams t, bool blend)
{
    // Flames are read in the transposed layout: image pixel (x, y) is frame row x and frame column
    // y, hence the index x x height + y. The source and destination are addressed in image order.
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    const size_t h = size_t(c.height);
    const float I = c.intensity;
    const float* flames = static_cast<const float*>(c.accum);
    glowTransposedTiles(t.ystart, t.yend, c.width, [&](int x, int y) {
        const size_t i = size_t(y) * size_t(c.width) + size_t(x);
        const uint16_t* src = c.source + i * 3;
        const float s[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
        const float* a = flames + (size_t(x) * h + size_t(y)) * 3;
        // The flame is scaled by u, which grows with the flame and shrinks on bright source
        // pixels. For s = (0.2, 0.2, 0.2), I = 1 and a = (0.5, 0.3, 0.1), u = 1.9 / 1.6 = 1.1875
        // and the red channel becomes 0.2 + 0.59 = 0.79.
        const float u = (I * a[0] + I * a[1] + I * a[2] + 1.0f) / (s[0] + s[1] + s[2] + 1.0f);
        float e[3];
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = s[ch] + I * a[ch] * u;
        // With a blend, the layer mode and opacity combine the source and the effect. Otherwise
        // each channel is clamped to [0, 1] so the conversion below stays inside 16 bits.
        if (blend)
            MP_calcLayerMethodOpacity(s, e, c.layertype, c.layeropa);
        else
            for (float& v : e)
                v = std::clamp(v, 0.0f, 1.0f);
        uint16_t* d = c.dest + i * 3;
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = uint16_t(int(e[ch] * 65535.0f));
    });
}

// ---- smoke --------------------------------------------------------------------------------

// E0, E1 (the field's pulls x k) and E2, E3 (the swirl) of image pixel (x, y),
// from the wave table or computed directly.
struct SmokeSteering
{
    // Entry j holds the six values waveValues computes for j. The table has width + height
    // entries: x - y + height runs from 1 to width + height - 1 and x + y from 0 to width + height
    // - 2, so both lookups fit.
    const float* waves = nullptr; // six values per entry, or null
    float g[6] = {};
    float pull = 0.0f, swirl = 0.0f;
    const uint16_t* field = nullptr;
    float* steering = nullptr;
    int width = 0, height = 0;
};
// Task functions receive only TaskFuncParams, so the smoke slices share this global.
// MP_calcPixelSmoke fills it before the wave and steering passes and resets it afterwards.
SmokeSteering smokeSteering;

inline void waveValues(const SmokeSteering& s, int j, float v[6])
{
    if (s.waves) {
        std::copy(s.waves + size_t(j) * 6, s.waves + size_t(j) * 6 + 6, v);
        return;
    }
    const float f = float(j);
    v[0] = -std::sin(f * s.g[0]);
    v[1] = std::cos(f * s.g[1]);
    v[2] = std::sin(f * s.g[2]);
    v[3] = std::cos(f * s.g[3]);
    v[4] = std::sin(f * s.g[4]);
    v[5] = std::cos(f * s.g[5]);
}

// Each task fills the entries in [ystart, yend). A copy with a null table is used so that
// waveValues computes the values instead of reading the table that is being written.
void smokeWaveSlice(TaskFuncParams t)
{
    float* waves = const_cast<float*>(smokeSteering.waves);
    SmokeSteering direct = smokeSteering;
    direct.waves = nullptr;
    for (int j = t.ystart; j < t.yend; ++j)
        waveValues(direct, j, waves + size_t(j) * 6);
}

// The four values are written in the transposed layout (x x height + y), which is the frame index
// of image pixel (x, y). The smoke stroke slice can then read them at its own frame pixel index
// times 4.
void smokeSteeringSlice(TaskFuncParams t)
{
    const SmokeSteering& s = smokeSteering;
    const size_t h = size_t(s.height);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < s.width; ++x) {
            const uint16_t* f = s.field + (size_t(y) * size_t(s.width) + size_t(x)) * 3;
            float wi[6], wj[6];
            waveValues(s, x - y + s.height, wi);
            waveValues(s, x + y, wj);
            float* e = s.steering + (size_t(x) * h + size_t(y)) * 4;
            // Field channels 0 and 2, centred on 0.5 and scaled by the pull, become the row and
            // column speed nudges of the frame.
            e[0] = (float(f[0]) * MP_INV65535 - 0.5f) * s.pull;
            e[1] = (float(f[2]) * MP_INV65535 - 0.5f) * s.pull;
            e[2] = (wi[1] + wj[0] + wi[2]) * 0.333f * s.swirl * 1.4f;
            // The -0.2 offset biases this swirl term. With swirl 1 and all waves 0 it is -0.2 x
            // 1.4 = -0.28.
            e[3] = ((wi[3] + wj[4] + wj[5]) * 0.333f - 0.2f) * s.swirl * 1.4f;
        }
}

} // namespace

// ---- fire ---------------------------------------------------------------------------------

void MP_calcPixelFire_StrokeSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    GlowDepositRun<3> run(*static_cast<GlowDeposits*>(c.accum));
    const int Fw = c.width, Fh = c.height;
    // The stroke budget n and the length scale f (the fourth root of the frame area) feed
    // glowStrokeLength for every start pixel.
    const int n = glowStepBudget(c.strokeweight, c.decay, Fh);
    const float f = std::sqrt(std::sqrt(float(Fw) * float(Fh)));
    const bool fixed = glowFixedPoint(Fw, Fh);
    const float k = c.steering;
    const float target[3] = {c.colr, c.colg, c.colb};
    // The task starts paths only in columns t.band, t.band + bandcount, and so on. A bandcount of
    // 0 is treated as 1.
    const int step = std::max(1, t.bandcount);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = t.band; x < Fw; x += step) {
            const size_t i0 = size_t(y) * size_t(Fw) + size_t(x);
            const uint16_t* start = c.dirfield + i0 * 3;
            // The length comes from field channel 1 and the start's mask opacity. A length that
            // truncates to 0 or less starts no path.
            const float l = glowStrokeLength(start[1], 0.005f, f, float(Fh), startOpacity(c, t.params, x, y), n);
            if (int(l) <= 0)
                continue;
            GlowStroke fl;
            fl.begin(l, c.source + i0 * 3, target, c.strokeweight);
            // The start speed along frame rows is field channel 0, centred on 0.5, plus wind.
            const float vy0 = float(start[0]) * MP_INV65535 - 0.5f + c.wind;
            if (fixed) {
                // Fixed point holds positions and speeds times 32767, so X >> 15 gives the pixel,
                // and -26213 is -0.8 x 32767. The field offsets are added without k because
                // MP_calcPixelFire already scaled the field by k before transposing it.
                int X = int(float(x) * 32767.0f), Y = int(float(y) * 32767.0f);
                int VY = int(vy0 * 32767.0f), VX = -26213;
                for (int s = 0; s < fl.count; ++s) {
                    // Negative coordinates are rejected before the shift is tested, so only
                    // non-negative values are shifted down to a pixel.
                    if (!(X >= 0 && (X >> 15) < Fw && Y >= 0 && (Y >> 15) < Fh))
                        break;
                    const size_t i = size_t(Y >> 15) * size_t(Fw) + size_t(X >> 15);
                    fl.deposit(run, i, c.decay);
                    const uint16_t* p = c.dirfield + i * 3;
                    VY += int(p[0]) - 32767;
                    VX += int(p[2]) - 32767;
                    Y += VY;
                    X += VX;
                }
            } else {
                // Speeds start at -0.8 along frame columns, that is towards image row 0, so paths
                // rise.
                float fx = float(x), fy = float(y), vx = -0.8f, vy = vy0;
                for (int s = 0; s < fl.count; ++s) {
                    // The bound is -1 rather than 0 because int() truncates a coordinate in (-1,
                    // 0) to pixel 0.
                    if (!(fx > -1.0f && fx < float(Fw) && fy > -1.0f && fy < float(Fh)))
                        break;
                    const size_t i = size_t(int(fy)) * size_t(Fw) + size_t(int(fx));
                    fl.deposit(run, i, c.decay);
                    const uint16_t* p = c.dirfield + i * 3;
                    vy = vy + float(int(p[0]) - 32767) * k * MP_INV65535;
                    vx = vx + float(int(p[2]) - 32767) * k * MP_INV65535;
                    fy = fy + vy;
                    fx = fx + vx;
                }
            }
        }
}

// Without a blend the result is clamped; the blended variant applies the layer mode instead.
void MP_calcPixelFire_Slice(TaskFuncParams t) { fireFinalRows(t, false); }
void MP_calcPixelFire_BlendSlice(TaskFuncParams t) { fireFinalRows(t, true); }

int MP_calcPixelFire(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                     const MP_Params* params)
{
    GlowProgressSplit progress;
    GlowStart start;
    bool empty = false;
    // glowStart prepares the contrast image and sample count. When `empty` is set there is nothing
    // to draw, and the result is returned as it stands.
    int result = glowStart(start, progress, MP_calcPixelLocalContrast, contrastRecord, width, height, source,
                           destination, params, empty);
    if (result != MP_SUCCESS || empty)
        return result;
    std::unique_ptr<uint16_t[]> sourceT = glowAlloc<uint16_t>(start.samples);
    GlowDeposits deposits;
    if (!sourceT || !deposits.allocate(start.samples))
        return MP_OUTOFMEMORY;
    const FireSettings fs = fireSettings(params);
    KernelFile& file = glowFile();
    bool blend = false;
    // The direction field is built from the contrast image and blurred by glowFieldBlur.
    result = glowPrePassField(file, start, params, width, height, glowFieldBlur(params), blend);
    if (result != MP_SUCCESS)
        return result;
    std::unique_ptr<uint16_t[]>& field = start.field;

    MP_KernelJobContext& c = file.context;
    // Only the fixed-point path needs the field rescaled by k, since its stroke loop adds raw
    // field offsets.
    if (glowFixedPoint(width, height)) {
        c.width = width;
        c.height = height;
        c.dest = field.get();
        c.steering = fs.steering; // scale k on both pulls, no offset
        MP_MT_RunSinglePass(MP_calcPixelSoftKirlian_FieldSlice, &file.task, height);
    }
    // The contrast image, no longer needed, takes the transposed field.
    uint16_t* fieldT = start.image.get();
    // The source and the field are transposed so rising paths run along frame rows. A failure of
    // either transpose returns before any stroke pass.
    result = glowTranspose(file, width, height, source, sourceT.get());
    if (result == MP_SUCCESS)
        result = glowTranspose(file, width, height, field.get(), fieldT);
    if (result != MP_SUCCESS)
        return result;
    field.reset();

    // The frame's width and height are the image's height and width swapped.
    c.width = height;
    c.height = width;
    c.source = sourceT.get();
    c.dirfield = fieldT;
    c.accum = &deposits;
    c.colr = fs.colr;
    c.colg = fs.colg;
    c.colb = fs.colb;
    c.decay = fs.decay;
    c.strokeweight = fs.strokeweight;
    c.wind = fs.wind;
    c.steering = fs.steering;
    // Strokes cover the frame's height, which is the image width, in 8 bands per thread.
    result = runStrokePasses(file, MP_calcPixelFire_StrokeSlice, width, 8 * MP_UI_GetThreadCount());
    if (result != MP_SUCCESS)
        return result;
    // The transposed source and the field copy are freed before the float flame buffer is made.
    sourceT.reset();
    start.image.reset();

    const float M = deposits.maximum();
    // Deposits are scaled so the largest becomes fs.target. When nothing was deposited (M is 0),
    // the scale is 1.
    float* flames = deposits.toFloats(M > 0.0f ? fs.target / M : 1.0f);
    const int a = fireAuraRadius(width, height, params->previewscalingfactor);
    c.width = width;
    c.height = height;
    c.source = source;
    c.dest = destination;
    c.accum = flames;
    c.intensity = fs.flameIntensity;
    // With an aura, the first pass adds the flames unblended into the destination. The flames are
    // then blurred in place and added again, blended, with the destination as source. With no
    // aura, a single blended pass adds the flames.
    MP_MT_RunSinglePass(a > 0 ? MP_calcPixelFire_Slice : MP_calcPixelFire_BlendSlice, &file.task, height);
    if (a > 0 && !MP_UI_GetAbort()) {
        MP_MT_BlurFloatRGBBuffer(a, 5, height, width, flames, flames, 12, 12);
        c.source = destination;
        c.intensity = fs.auraIntensity;
        MP_MT_RunSinglePass(MP_calcPixelFire_BlendSlice, &file.task, height);
    }
    // An abort during any pass turns the result into MP_ABORTED.
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

// ---- smoke --------------------------------------------------------------------------------

void MP_calcPixelSmoke_StrokeSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    GlowDepositRun<1> run(*static_cast<GlowDeposits*>(c.accum));
    const int Fw = c.width, Fh = c.height;
    const int n = glowStepBudget(c.strokeweight, c.decay, Fh);
    const float f = std::sqrt(std::sqrt(float(Fw) * float(Fh)));
    // Smoke uses a single deposit channel and reads the precomputed steering buffer, not the raw
    // field.
    const int step = std::max(1, t.bandcount);
    // Paths start on the even rows of the frame, whatever rows a pass begins with.
    for (int y = t.ystart + (t.ystart & 1); y < t.yend; y += 2)
        for (int x = t.band; x < Fw; x += step) {
            const size_t i0 = size_t(y) * size_t(Fw) + size_t(x);
            const uint16_t* start = c.dirfield + i0 * 3;
            const float l = glowStrokeLength(start[1], 0.001f, f, float(Fh), startOpacity(c, t.params, x, y), n);
            if (int(l) <= 0)
                continue;
            const int count = int(l);
            // Paths start at the pixel centre, so the lower bound below is 0 rather than -1.
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float vx = -0.8f, vy = float(start[0]) * MP_INV65535 - 0.5f + c.wind;
            // Each deposit is age x P. Age starts at 0, so a path starts invisibly and thickens
            // while P decays.
            float age = 0.0f, P = c.strokeweight;
            // Age reaches about 1 after l steps, the path's full length.
            const float ageStep = 1.0f / l;
            for (int s = 0; s < count; ++s) {
                if (!(fx >= 0.0f && fx < float(Fw) && fy >= 0.0f && fy < float(Fh)))
                    break;
                const size_t i = size_t(int(fy)) * size_t(Fw) + size_t(int(fx));
                const float v = age * P;
                run.add(i, &v);
                P = P * c.decay;
                // Swirl is weighted by age to the fourth: at age 0.5 it acts at 0.0625 strength,
                // and only late in a path does it dominate.
                const float K = age * age;
                age = age + ageStep;
                const float* e = c.floatbuf + i * 4;
                // Speeds are damped by 0.998 each step. The -(1 - K) x 0.008 term keeps young
                // paths rising, and this push fades as age nears 1.
                vy = (vy + e[0] + K * e[2] * K) * 0.998f;
                fy = fy + vy;
                vx = (vx + e[1] + K * e[3] * K) * 0.998f - (1.0f - K) * 0.008f;
                fx = fx + vx;
            }
        }
}

void MP_calcPixelSmoke_BlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    const size_t h = size_t(c.height);
    const float col[3] = {c.colr, c.colg, c.colb};
    const float* density = static_cast<const float*>(c.accum);
    glowTransposedTiles(t.ystart, t.yend, c.width, [&](int x, int y) {
        const size_t i = size_t(y) * size_t(c.width) + size_t(x);
        const uint16_t* src = c.source + i * 3;
        const float s[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
        // Opacity is 1 - sqrt(3 x density). Density 0.12 gives 0.4, mixing 60% of the smoke
        // colour. Density 1/3 or more, or a NaN, gives 0 and the full smoke colour.
        float o = 1.0f - std::sqrt(density[size_t(x) * h + size_t(y)] * 3.0f);
        if (!(o >= 0.0f))
            o = 0.0f;
        float e[3];
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = (1.0f - o) * col[ch] + o * s[ch];
        MP_calcLayerMethodOpacity(s, e, c.layertype, c.layeropa);
        uint16_t* out = c.dest + i * 3;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = uint16_t(int(e[ch] * 65535.0f));
    });
}

int MP_calcPixelSmoke(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                      const MP_Params* params)
{
    GlowProgressSplit progress;
    GlowStart start;
    bool empty = false;
    int result = glowStart(start, progress, MP_calcPixelLocalContrast, contrastRecord, width, height, source,
                           destination, params, empty);
    if (result != MP_SUCCESS || empty)
        return result;
    GlowDeposits deposits;
    // Smoke deposits one value per pixel, a third of the sample count.
    if (!deposits.allocate(start.samples / 3))
        return MP_OUTOFMEMORY;
    const SmokeSettings ss = smokeSettings(params);
    const int b = glowFieldBlur(params);
    KernelFile& file = glowFile();
    bool blend = false;
    // The field is blurred once the steering field's scratch is had.
    result = glowPrePassField(file, start, params, width, height, 0, blend);
    if (result != MP_SUCCESS)
        return result;
    std::unique_ptr<uint16_t[]>& field = start.field;
    // The steering buffer holds four floats (16 bytes) per pixel.
    auto* steering = static_cast<float*>(glowScratch(width, height, 16));
    if (!steering)
        return MP_OUTOFMEMORY;
    if (b > 0)
        MP_MT_BlurRGB48BufferGlow(5 * b, 5, width, height, field.get(), field.get(), 6, 6);

    SmokeSteering& st = smokeSteering;
    // The global is cleared first so no field of a previous run remains.
    st = SmokeSteering();
    smokeFrequencies(ss, width, height, st.g);
    st.pull = ss.pull;
    st.swirl = ss.swirl;
    st.field = field.get();
    st.steering = steering;
    st.width = width;
    st.height = height;
    // The table needs width + height entries to cover every index the steering pass looks up.
    const size_t entries = size_t(width) + size_t(height);
    std::unique_ptr<float[]> waves;
    if (!smokeWaveTableFault())
        waves.reset(new (std::nothrow) float[entries * 6]);
    TaskFuncParams task;
    if (waves) {
        st.waves = waves.get();
        // The table is filled before the steering pass reads it. Without a table, the steering
        // pass computes each value directly.
        MP_MT_RunSinglePass(smokeWaveSlice, &task, int(entries));
    }
    MP_MT_RunSinglePass(smokeSteeringSlice, &task, height);
    // The global is cleared before the table is freed so it keeps no pointer to freed memory.
    st = SmokeSteering();
    waves.reset();

    // The contrast image, no longer needed, takes the transposed field.
    uint16_t* fieldT = start.image.get();
    // Only the field is transposed; smoke reads the source solely in the final blend, in image
    // order.
    result = glowTranspose(file, width, height, field.get(), fieldT);
    if (result != MP_SUCCESS)
        return result;
    field.reset();

    MP_KernelJobContext& c = file.context;
    c.width = height;
    c.height = width;
    c.dirfield = fieldT;
    c.floatbuf = steering;
    c.accum = &deposits;
    c.decay = ss.decay;
    c.strokeweight = ss.strokeweight;
    c.wind = ss.wind;
    result = runStrokePasses(file, MP_calcPixelSmoke_StrokeSlice, width, 8 * MP_UI_GetThreadCount(), 2);
    if (result != MP_SUCCESS)
        return result;
    start.image.reset();

    // Density is kept unscaled and then softened in place before the blend.
    float* density = deposits.toFloats(1.0f);
    MP_BlurFloatPlaneSmoke(2 * b + 6, 3, height, width, density, density, 4, 4);
    c.accum = density;
    c.width = width;
    c.height = height;
    c.source = source;
    c.dest = destination;
    // The smoke colour is parameter 7's components 2 to 4.
    c.colr = params->p[7][2];
    c.colg = params->p[7][3];
    c.colb = params->p[7][4];
    MP_MT_RunSinglePass(MP_calcPixelSmoke_BlendSlice, &file.task, height);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}
