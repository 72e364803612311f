// The surface structures: a relief texture repeated over the image shifts
// each pixel's image sample and shades it (cloth, cracks, linen, stone,
// paper), normal maps lit from a movable light (metal, waves, puzzle), one
// texture stretched over the image (film frame, projection, vignette), and
// the colour-dependent micro-structure of seven textures. All run on the
// structure driver steps: slot, scratch buffer, blend choice, row passes
// with progress after every fourth pass, copy-out.
#include "MP_LightStructureKernels.h"
#include "MP_LightTexture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using mp_light::MP_KernelJobContext;

// Every worker reads its job through this reference, so a task must carry the structure file's
// context that runSurfaceRows has filled before the row passes start.
const MP_KernelJobContext& surfaceContext(const TaskFuncParams& task)
{
    return *static_cast<const MP_KernelJobContext*>(task.context);
}

// Views a texture as 8-bit texels for the 8-bit samplers; Stone's worker reads its turned copy as
// 16-bit instead.
const uint8_t* surfaceTexels8(const void* p) { return static_cast<const uint8_t*>(p); }

// What a surface driver adds to the shared steps.
struct SurfacePlan
{
    // Name under which textureFamily finds the kernel's textures; runSurface fetches slot p[0][0]
    // of that family.
    const char* kernel = nullptr;
    // Slider slots that prepareBlend reads for the blend choice; drivers whose sliders run further
    // move them (Filmframe 2/3, Metal 5/6, Stone 6/7, micro-structure 9/10).
    int comboSlot = 4;
    int geometrySlot = 5;
    // Row worker used when prepareBlend reports no blending; `blending` is used otherwise.
    MP_TaskFunc plain = nullptr;
    MP_TaskFunc blending = nullptr;
    MP_TaskFunc tables = nullptr; // a table pass before the rows, or none
};

using FillFields = void (*)(MP_KernelJobContext& c, const MP_Params& p);

// The structure driver steps. `texture` overrides the slot's pixels as the
// workers' texture (Stone's turned copy); `fill` sets the kernel's fields.
int runSurfaceRows(const SurfacePlan& plan, int width, int height, const uint16_t* source, uint16_t* destination,
                   const MP_Params* params, const mp_light::TextureView& texture, const void* samples, FillFields fill)
{
    // Scratch image of three 16-bit channels, six bytes a pixel: 4000 x 3000 gives 72,000,000
    // bytes. MP_SafeBufferSize failing, as on an overflowing size, leaves result null and the
    // kernel reports out of memory.
    size_t bytes = 0;
    auto* result = MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes)
                       ? static_cast<uint16_t*>(MP_GetBuffer(bytes))
                       : nullptr;
    if (!result)
        return MP_OUTOFMEMORY;
    mp_light::KernelFile& file = mp_light::structureFile();
    // beginJob sets up the shared structure file for this size before anything else writes into
    // its context.
    mp_light::beginJob(file, params, width, height);
    MP_KernelJobContext& c = file.context;
    bool blend = false;
    // Sets `blend` from the kernel's slots; a failure here returns before any worker runs.
    if (const int r = mp_light::prepareBlend(c, params, plan.comboSlot, plan.geometrySlot, blend); r != MP_SUCCESS)
        return r;
    c.source = source;
    // Workers write into the scratch buffer, and destination is only overwritten by the copy at
    // the end, so a failed or aborted pass leaves destination as it was.
    c.dest = result;
    // The sampled pixels may differ from texture.pixels (Stone passes its turned copy), while the
    // size always comes from the view, so both must share one size.
    c.texture = samples;
    c.samplewidth = texture.width;
    c.sampleheight = texture.height;
    // Runs after the shared fields are set, so a fill may read c.width and c.height (the
    // micro-structure's fineness does).
    fill(c, *params);
    // The table pass must finish before the rows, since the Puzzle and Vignette workers read
    // MP_SharedLUT.
    if (plan.tables)
        if (const int r = mp_light::runTablePass(file, plan.tables); r != MP_SUCCESS)
            return r;
    // Runs the chosen worker over all bands, reporting progress on every fourth pass; an abort or
    // error returns before the copy-out.
    if (const int r = mp_light::runRowPasses(file, blend ? plan.blending : plan.plain, MP_ProgressCadence::Every4th);
        r != MP_SUCCESS)
        return r;
    // Copies the whole scratch image, `bytes` long, into destination.
    std::memcpy(destination, result, bytes);
    return MP_SUCCESS;
}

int runSurface(const SurfacePlan& plan, int width, int height, const uint16_t* source, uint16_t* destination,
               const MP_Params* params, FillFields fill)
{
    bool empty = false;
    // A job that enterDriver marks empty returns its code here with no texture fetched and no rows
    // run.
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty); r != MP_SUCCESS || empty)
        return r;
    mp_light::TextureView texture;
    // Any failure to fetch the texture chosen by "Typ" is reported as out of memory.
    if (!mp_light::fetchTexture(mp_light::textureFamily(plan.kernel), params->p[0][0], texture))
        return MP_OUTOFMEMORY;
    return runSurfaceRows(plan, width, height, source, destination, params, texture, texture.pixels, fill);
}

// Displacements in pixels are multiplied by this factor, so a shift keeps its share of the image
// at the working size.
float surfacePreviewScale(const MP_Params& p) { return p.previewscalingfactor; }

inline void sampleSourceImage(const MP_KernelJobContext& c, float x, float y, float S[3])
{
    // Bilinear sample of the source at a fractional position, on the 0..1 scale that
    // writeUnitPixel and the 65535 factors in the workers expect.
    MP_sampleBilinearRGB16Float(x, y, c.width, c.height, c.source, &S[0], &S[1], &S[2]);
}

// The plain tail of the workers that limit to 0..1.
inline void writeUnitPixel(const float v[3], uint16_t* dst)
{
    // Each of the three channels goes through store16, which takes the 0..1 scale.
    for (int k = 0; k < 3; ++k)
        dst[k] = mp_light::store16(v[k]);
}

// A value on the 16-bit scale, limited to 0..65535 and truncated.
inline uint16_t storeScaled16(float v) { return uint16_t(int(std::clamp(v, 0.0f, 65535.0f))); }

// The centred tile mapping: one texture across min(width, height) /
// fineness pixels (`stone`: twice that, moved by the offsets).
struct SurfaceTileMap
{
    // sx, sy are texels per image pixel; ox, oy are the texel offsets that put texel 0 at the
    // image centre.
    float sx, sy, ox, oy;
    SurfaceTileMap(const MP_KernelJobContext& c, bool stone)
    {
        // Example: a 2000 x 1000 image, fineness 6 and a 512-texel texture give m 1000, q 0.006,
        // sx 3.072, so one tile spans about 167 pixels and ox is 3072, which maps x 1000 to texel
        // 0.
        const float m = float(std::min(c.width, c.height));
        const float q = stone ? c.fineness / (2.0f * m) : c.fineness / m;
        sx = float(c.samplewidth) * q;
        sy = float(c.sampleheight) * q;
        ox = float(c.width) * 0.5f * sx;
        oy = float(c.height) * 0.5f * sy;
        // Stone's offsets are in tile widths; its drivers set them to -0.5..0.5, so the pattern
        // moves by up to half a tile each way.
        if (stone) {
            ox = ox + float(c.samplewidth) * c.offsetx;
            oy = oy + float(c.sampleheight) * c.offsety;
        }
    }
    // Results are negative left of the centre; the seamless samplers the workers use take them as
    // wrapped tiles.
    float tx(int x) const { return float(x) * sx - ox; }
    float ty(int y) const { return float(y) * sy - oy; }
};

// ---- cloth, cracks, linen, stone --------------------------------------------------------

template <bool blend, bool stone>
void embossRows(const TaskFuncParams& task)
{
    // The tile mapping is built once per band, not per pixel.
    const SurfaceTileMap map(surfaceContext(task), stone);
    mp_light::pixelRows<blend>(task, [&map](const MP_KernelJobContext& c, int x, int y, const float s[3], float j,
                                            uint16_t* dst) {
        // Stone reads the green channel of its turned 16-bit copy, the others the 8-bit texture;
        // either way g is the relief height.
        const float g = stone ? MP_sampleBilinearGreen16Seamless(map.tx(x), map.ty(y), c.samplewidth, c.sampleheight,
                                                                 static_cast<const uint16_t*>(c.texture))
                              : MP_sampleBilinearGreen8Seamless(map.tx(x), map.ty(y), c.samplewidth, c.sampleheight,
                                                                surfaceTexels8(c.texture));
        // Mid-height g 0.5 gives no shift; with displacement 20 and g 0.75, d is 10 and the image
        // is sampled at (x - 10, y + 10).
        const float d = (2.0f * g - 1.0f) * c.displacement;
        float S[3];
        sampleSourceImage(c, float(x) - d, float(y) + d, S);
        // Intensity 0 gives f 1, leaving the shifted image unshaded; with intensity 0.5 and g 0.5
        // (not Stone), f is 0.5 + 0.45 = 0.95.
        const float f = (1.0f - c.intensity) + (stone ? 2.5f : 1.8f) * g * c.intensity;
        if (!blend) {
            // Folding 65535 into f puts the product on the 16-bit scale at once; storeScaled16
            // then limits it to 0..65535 and truncates.
            const float fk = f * 65535.0f;
            for (int k = 0; k < 3; ++k)
                dst[k] = storeScaled16(S[k] * fk);
            return;
        }
        // The blending path keeps the 0..1 scale that blendTail takes.
        float out[3] = {S[0] * f, S[1] * f, S[2] * f};
        mp_light::blendTail(c, s, out, j, dst);
    });
}

template <bool blend>
void paperRows(const TaskFuncParams& task)
{
    const MP_KernelJobContext& ctx = surfaceContext(task);
    const SurfaceTileMap map(ctx, false);
    // The lower limit of 0.001 keeps the maximum above zero for the divisions below.
    const float tint[3] = {std::max(ctx.colr, 0.001f), std::max(ctx.colg, 0.001f), std::max(ctx.colb, 0.001f)};
    const float m = MP_maxf(MP_maxf(tint[0], tint[1]), tint[2]);
    // The tint is normalised to its largest channel and raised by 0.5: tint (1, 0.5, 0) gives
    // (1.5, 1.0, 0.501) times the intensity.
    const float a[3] = {(tint[0] / m + 0.5f) * ctx.intensity, (tint[1] / m + 0.5f) * ctx.intensity,
                        (tint[2] / m + 0.5f) * ctx.intensity};
    mp_light::pixelRows<blend>(task, [&](const MP_KernelJobContext& c, int x, int y, const float s[3], float j,
                                         uint16_t* dst) {
        float T[3];
        // Red and blue of the texture drive the shift, green the shading.
        MP_sampleBilinearRGB8Seamless(map.tx(x), map.ty(y), c.samplewidth, c.sampleheight, surfaceTexels8(c.texture), &T[0],
                                      &T[1], &T[2]);
        float S[3];
        // Red moves the sample along x and blue against y, each by -displacement..+displacement as
        // the texel goes from 0 to 1.
        sampleSourceImage(c, float(x) + (2.0f * T[0] - 1.0f) * c.displacement, float(y) - (2.0f * T[2] - 1.0f) * c.displacement,
                    S);
        float out[3];
        for (int k = 0; k < 3; ++k)
            out[k] = S[k] * (T[1] * a[k] + (1.0f - c.intensity));
        if (blend)
            mp_light::blendTail(c, s, out, j, dst);
        else
            writeUnitPixel(out, dst);
    });
}

// ---- metal, waves, puzzle ----------------------------------------------------------------

// The light terms of a band: A, B, |light|^2 and the shift per slope.
struct SurfaceLightTerms
{
    // Metal and Wave set intensity to 0.4 times their slider, so a is the square root of that
    // slider: slider 1 gives a 1 and b about 0.632. l2 is the squared length of the light
    // (offsetx, offsety, 1).
    float a, b, l2, ds;
    explicit SurfaceLightTerms(const MP_KernelJobContext& c)
        : a(std::sqrt(c.intensity / 0.4f)), b(std::sqrt(c.intensity)),
          l2(c.offsety * c.offsety + c.offsetx * c.offsetx + 1.0f), ds(c.displacement * c.intensity)
    {
    }
    // The cosine between the normal (nx, ny, 1) and the light, 0 from behind.
    float cosine(const MP_KernelJobContext& c, float nx, float ny) const
    {
        // Dot product of the normal (nx, ny, 1) with the light (offsetx, offsety, 1).
        const float v = ny * c.offsety + nx * c.offsetx + 1.0f;
        // A light behind the surface gives 0 rather than a negative cosine.
        return v > 0.0f ? v / std::sqrt((ny * ny + nx * nx + 1.0f) * l2) : 0.0f;
    }
};

template <bool blend, bool wave>
void litRows(const TaskFuncParams& task)
{
    const MP_KernelJobContext& ctx = surfaceContext(task);
    const SurfaceLightTerms light(ctx);
    const SurfaceTileMap map(ctx, false);
    // Waves stretch one texture over the whole image: wx and wy are texels per pixel with no
    // fineness and no centring.
    const float wx = 1.0f / float(ctx.width) * float(ctx.samplewidth);
    const float wy = 1.0f / float(ctx.height) * float(ctx.sampleheight);
    mp_light::pixelRows<blend>(task, [&](const MP_KernelJobContext& c, int x, int y, const float s[3], float j,
                                         uint16_t* dst) {
        float T[3];
        // Metal takes the centred, tiled mapping instead.
        const float tx = wave ? float(x) * wx : map.tx(x), ty = wave ? float(y) * wy : map.ty(y);
        MP_sampleBilinearRGB8Seamless(tx, ty, c.samplewidth, c.sampleheight, surfaceTexels8(c.texture), &T[0], &T[1], &T[2]);
        // A mid texel 0.5 gives a flat normal; 0 and 1 give slopes of +8 and -8.
        const float nx = 8.0f - 16.0f * T[0], ny = 8.0f - 16.0f * T[2];
        float S[3];
        // The image sample is pushed along the slope by ds, the displacement times the intensity.
        sampleSourceImage(c, float(x) - nx * light.ds, float(y) + ny * light.ds, S);
        const float cs = light.cosine(c, nx, ny);
        // Waves take g from the sample's brightness, metal from the texture's green; both map 0..1
        // to -1..1.
        const float g = wave ? (S[0] + S[1] + S[2]) * 0.33333f * 2.0f - 1.0f : 2.0f * T[1] - 1.0f;
        // o pulls the colour towards o itself: at o 0 the sample is kept, at positive o it moves
        // towards white.
        const float o = g * light.b;
        if (wave && !blend) {
            // The plain wave path folds 65535 into the factor and stores directly; the sum is the
            // same K as below.
            const float f = (cs * cs * light.a + (1.0f - c.intensity) + g * c.intensity) * 65535.0f;
            for (int k = 0; k < 3; ++k)
                dst[k] = storeScaled16(((1.0f - o) * S[k] + o) * f);
            return;
        }
        const float K = (1.0f - c.intensity) + g * c.intensity + cs * cs * light.a;
        float out[3];
        for (int k = 0; k < 3; ++k)
            out[k] = ((1.0f - o) * S[k] + o) * K;
        if (blend)
            mp_light::blendTail(c, s, out, j, dst);
        else
            writeUnitPixel(out, dst);
    });
}

template <bool blend>
void puzzleRows(const TaskFuncParams& task)
{
    const MP_KernelJobContext& ctx = surfaceContext(task);
    // Squared length of the light (offsetx, offsety, 1), fixed for the band.
    const float l2 = ctx.offsety * ctx.offsety + ctx.offsetx * ctx.offsetx + 1.0f;
    // The texture is repeated fineness times across each side, scaled separately in x and y, with
    // no centring.
    const float sx = ctx.fineness / float(ctx.width) * float(ctx.samplewidth);
    const float sy = ctx.fineness / float(ctx.height) * float(ctx.sampleheight);
    mp_light::pixelRows<blend>(task, [&](const MP_KernelJobContext& c, int x, int y, const float s[3], float j,
                                         uint16_t* dst) {
        float T[3];
        MP_sampleBilinearRGB8Seamless(float(x) * sx, float(y) * sy, c.samplewidth, c.sampleheight, surfaceTexels8(c.texture),
                                      &T[0], &T[1], &T[2]);
        // Red and blue become slopes in -0.5..0.5 of a normal whose third part is 2, hence the 2
        // and the 4 below.
        const float a = T[0] - 0.5f, b = T[2] - 0.5f;
        const float dot = b * c.offsety + a * c.offsetx + 2.0f;
        const float cosine = dot > 0.0f ? dot / std::sqrt((b * b + a * a + 4.0f) * l2) : 0.0f;
        // The shading factor comes from the power table that the Puzzle table pass filled before
        // the rows.
        const float f = MP_SharedLUT[mp_light::lutIndex(cosine)];
        if (!blend) {
            // The plain path reads the unfiltered source pixel at (x, y) on the 0..65535 scale.
            const uint16_t* v = c.source + (size_t(y) * size_t(c.width) + size_t(x)) * 3;
            // A light from behind forces the factor to 0 here, whatever the table holds at index
            // 0.
            const float fp = dot > 0.0f ? f : 0.0f;
            for (int k = 0; k < 3; ++k)
                dst[k] = storeScaled16(fp * float(v[k]));
            return;
        }
        float out[3] = {f * s[0], f * s[1], f * s[2]};
        mp_light::blendTail(c, s, out, j, dst);
    });
}

// ---- film frame, projection, vignette ----------------------------------------------------

template <bool blend>
void filmframeRows(const TaskFuncParams& task)
{
    const MP_KernelJobContext& ctx = surfaceContext(task);
    // The plain path limits the intensity to 0..1; the blending path uses it as set.
    const float i = blend ? ctx.intensity : std::clamp(ctx.intensity, 0.0f, 1.0f);
    // The frame is stretched once over the image, and the sampler is not the seamless one, so it
    // does not tile.
    const float wx = float(ctx.samplewidth) / float(ctx.width);
    mp_light::pixelRows<blend>(task, [&](const MP_KernelJobContext& c, int x, int y, const float s[3], float j,
                                         uint16_t* dst) {
        float T[3];
        MP_sampleBilinearRGB8(float(x) * wx, float(y) / float(c.height) * float(c.sampleheight), c.samplewidth,
                              c.sampleheight, surfaceTexels8(c.texture), &T[0], &T[1], &T[2]);
        float out[3];
        for (int k = 0; k < 3; ++k)
            out[k] = T[k] * s[k] * i + (1.0f - i) * s[k];
        if (blend)
            mp_light::blendTail(c, s, out, j, dst);
        else
            writeUnitPixel(out, dst);
    });
}

template <bool blend>
void projectionRows(const TaskFuncParams& task)
{
    mp_light::pixelRows<blend>(task, [](const MP_KernelJobContext& c, int x, int y, const float s[3], float j,
                                        uint16_t* dst) {
        // u and v are the pixel's place on a 0..1 scale.
        const float u = float(x) * (1.0f / float(c.width)), v = float(y) / float(c.height);
        float t0 = 0.0f, t1 = 0.0f;
        // Reads the texture's first two channels: t0 is the colour laid over the image, t1 steers
        // both the zoom and the light.
        MP_sampleBilinearRGB8Float(u * float(c.samplewidth), v * float(c.sampleheight), c.samplewidth,
                                   c.sampleheight, surfaceTexels8(c.texture), &t0, &t1);
        // Example: slider 1 gives perspective 0, so t1 0 gives d 1 and no zoom, while t1 1 gives d
        // 0.5, which maps 0..1 onto 0.25..0.75 and enlarges the centre.
        const float d = 1.0f / (c.perspective + 1.0f + t1);
        float u2 = (u - 0.5f) * d + 0.5f, v2 = (v - 0.5f) * d + 0.5f;
        // Mirroring flips both axes, turning the projected picture by half a turn.
        if (c.mirror > 0.5f) {
            u2 = 1.0f - u2;
            v2 = 1.0f - v2;
        }
        float P[3] = {0.0f, 0.0f, 0.0f};
        // Points outside the unit square keep P black.
        if (u2 >= 0.0f && u2 < 1.0f && v2 >= 0.0f && v2 < 1.0f)
            sampleSourceImage(c, float(c.width) * u2, float(c.height) * v2, P);
        // L falls from 1 at t1 0 to 0.5 at t1 1.
        const float L = (1.0f - t1) * 0.5f + 0.5f;
        float out[3];
        for (int k = 0; k < 3; ++k)
            out[k] = (P[k] * c.intensity + (1.0f - c.intensity) * t0) * L;
        if (blend)
            mp_light::blendTail(c, s, out, j, dst);
        else
            writeUnitPixel(out, dst);
    });
}

// Keeps the sign, so places left of or above the centre bend like those on the other side.
inline float vignetteSignedPower(float b, float e) { return b >= 0.0f ? std::pow(b, e) : -std::pow(-b, e); }

template <bool blend>
void vignetteRows(const TaskFuncParams& task)
{
    const MP_KernelJobContext& ctx = surfaceContext(task);
    // Offsets 0..1 become 0.25..0: the window covers three quarters of the texture and starts at
    // this point, so offset 0 reads 0.25..1 and offset 1 reads 0..0.75.
    const float ox = (1.0f - ctx.offsetx) * 0.25f, oy = (1.0f - ctx.offsety) * 0.25f;
    // The band is split into one-row tasks so that the texture row ty is worked out once per row.
    for (int y = task.ystart; y < task.yend; ++y) {
        TaskFuncParams row = task;
        row.ystart = y;
        row.yend = y + 1;
        // by runs from -1 at the top to nearly 1 at the bottom.
        const float by = (float(y) / float(ctx.height) - 0.5f) * 2.0f;
        // The row uses pow with the same exponent that fills the table, so both axes bend alike.
        const float ty = ((vignetteSignedPower(by, ctx.amount) * 0.5f + 0.5f) * 0.75f + oy) * float(ctx.sampleheight);
        mp_light::pixelRows<blend>(row, [&](const MP_KernelJobContext& c, int x, int, const float s[3], float j,
                                            uint16_t* dst) {
            const float bx = (float(x) / float(c.width) - 0.5f) * 2.0f;
            // Columns take the Vignette power table, mirrored for the left half.
            const float px = bx >= 0.0f ? MP_SharedLUT[mp_light::lutIndex(bx)] : -MP_SharedLUT[mp_light::lutIndex(-bx)];
            const float tx = ((px * 0.5f + 0.5f) * 0.75f + ox) * float(c.samplewidth);
            // The Int sampler gives the green channel on the 16-bit scale, so MP_INV65535 brings
            // it to 0..1.
            const float v =
                float(MP_sampleBilinearGreen8Int(tx, ty, c.samplewidth, c.sampleheight, surfaceTexels8(c.texture))) *
                MP_INV65535;
            // f is 1 + intensity (v - 1): v 1 keeps the pixel; at v 0, intensity 2 gives -1
            // (stored as 0) and intensity -2 gives 3, which brightens.
            const float f = 1.0f - c.intensity + c.intensity * v;
            if (!blend) {
                // The plain path scales the unfiltered source pixel on the 0..65535 scale.
                const uint16_t* w = c.source + (size_t(y) * size_t(c.width) + size_t(x)) * 3;
                for (int k = 0; k < 3; ++k)
                    dst[k] = storeScaled16(float(w[k]) * f);
                return;
            }
            float out[3];
            for (int k = 0; k < 3; ++k)
                out[k] = std::clamp(s[k] * f, 0.0f, 1.0f);
            mp_light::blendTail(c, s, out, j, dst);
        });
    }
}

} // namespace

// Each exported worker is one instance of a template; Cloth, Crack and Linen all use Cloth's
// blending worker through runCloth.
void MP_calcPixelStructureCloth_Slice(TaskFuncParams task) { embossRows<false, false>(task); }
void MP_calcPixelStructureCloth_BlendSlice(TaskFuncParams task) { embossRows<true, false>(task); }
// Linen's plain worker is the same instance as Cloth's.
void MP_calcPixelStructureLinen_Slice(TaskFuncParams task) { embossRows<false, false>(task); }
void MP_calcPixelStructureStone_Slice(TaskFuncParams task) { embossRows<false, true>(task); }
void MP_calcPixelStructureStone_BlendSlice(TaskFuncParams task) { embossRows<true, true>(task); }
void MP_calcPixelStructurePaper_Slice(TaskFuncParams task) { paperRows<false>(task); }
void MP_calcPixelStructurePaper_BlendSlice(TaskFuncParams task) { paperRows<true>(task); }
void MP_calcPixelStructureMetal_Slice(TaskFuncParams task) { litRows<false, false>(task); }
void MP_calcPixelStructureMetal_BlendSlice(TaskFuncParams task) { litRows<true, false>(task); }
void MP_calcPixelStructureWave_Slice(TaskFuncParams task) { litRows<false, true>(task); }
void MP_calcPixelStructureWave_BlendSlice(TaskFuncParams task) { litRows<true, true>(task); }
void MP_calcPixelStructurePuzzle_Slice(TaskFuncParams task) { puzzleRows<false>(task); }
void MP_calcPixelStructurePuzzle_BlendSlice(TaskFuncParams task) { puzzleRows<true>(task); }
void MP_calcPixelStructureFilmframe_Slice(TaskFuncParams task) { filmframeRows<false>(task); }
void MP_calcPixelStructureFilmframe_BlendSlice(TaskFuncParams task) { filmframeRows<true>(task); }
void MP_calcPixelStructureProjection_Slice(TaskFuncParams task) { projectionRows<false>(task); }
void MP_calcPixelStructureProjection_BlendSlice(TaskFuncParams task) { projectionRows<true>(task); }
void MP_calcPixelStructureVignette_Slice(TaskFuncParams task) { vignetteRows<false>(task); }
void MP_calcPixelStructureVignette_BlendSlice(TaskFuncParams task) { vignetteRows<true>(task); }

// The band's rows are table indices, limited to 0..MP_LUT_SIZE; with intensity 0.5 the exponent is
// 2, so index 32768 holds about 1.2 x 0.25 = 0.3.
void MP_calcPixelStructurePuzzle_LUTSlice(TaskFuncParams task)
{
    const MP_KernelJobContext& c = surfaceContext(task);
    const int end = std::min(task.yend, MP_LUT_SIZE);
    for (int i = std::max(task.ystart, 0); i < end; ++i)
        MP_SharedLUT[i] = 1.2f * std::pow(float(i) * MP_INV65535, 4.0f * c.intensity);
}

// Fills the power table the vignette columns read, with exponent amount (1..2 from the driver).
void MP_calcPixelStructureVignette_LUTSlice(TaskFuncParams task)
{
    const MP_KernelJobContext& c = surfaceContext(task);
    const int end = std::min(task.yend, MP_LUT_SIZE);
    for (int i = std::max(task.ystart, 0); i < end; ++i)
        MP_SharedLUT[i] = std::pow(float(i) * MP_INV65535, c.amount);
}

namespace {

void clothFields(MP_KernelJobContext& c, const MP_Params& p)
{
    // Fineness runs from 1 to 6 tiles per shorter side, and the shift from 0 to 20 pixels times
    // the preview factor.
    c.fineness = 5.0f * p.p[1][0] + 1.0f;
    c.intensity = p.p[2][0];
    c.displacement = 20.0f * p.p[3][0] * surfacePreviewScale(p);
}

// Shared by Cloth, Crack and Linen; the kernel name picks the texture family, and the blending
// worker is always Cloth's.
int runCloth(const char* kernel, MP_TaskFunc plain, int width, int height, const uint16_t* source,
             uint16_t* destination, const MP_Params* params)
{
    SurfacePlan plan;
    plan.kernel = kernel;
    plan.plain = plain;
    plan.blending = MP_calcPixelStructureCloth_BlendSlice;
    return runSurface(plan, width, height, source, destination, params, clothFields);
}

} // namespace

int MP_calcPixelStructureCloth(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    return runCloth("MP_calcPixelStructureCloth", MP_calcPixelStructureCloth_Slice, width, height, source,
                    destination, params);
}

int MP_calcPixelStructureCrack(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    // Cracks differ from cloth only by their texture family.
    return runCloth("MP_calcPixelStructureCrack", MP_calcPixelStructureCloth_Slice, width, height, source,
                    destination, params);
}

int MP_calcPixelStructureLinen(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    return runCloth("MP_calcPixelStructureLinen", MP_calcPixelStructureLinen_Slice, width, height, source,
                    destination, params);
}

int MP_calcPixelStructureStone(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty); r != MP_SUCCESS || empty)
        return r;
    mp_light::TextureView texture;
    if (!mp_light::fetchTexture(mp_light::textureFamily("MP_calcPixelStructureStone"), params->p[0][0], texture))
        return MP_OUTOFMEMORY;
    // widenTexture makes the 48-bit copy the turn reads; `turned` receives the result at the
    // texture's size.
    mp_light::HeapImage widened = mp_light::widenTexture(texture);
    mp_light::HeapImage turned = mp_light::allocImage(texture.width, texture.height, false);
    if (!widened || !turned)
        return MP_OUTOFMEMORY;
    // Wrapped at the edges, so the turned copy has no black corners and
    // still tiles; without the turn's own memory it would hold no picture.
    if (const int r = MP_MT_RotateZoomRGB48(texture.width, texture.height, widened.get(), turned.get(),
                                            0.5f * params->p[4][0] + 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 1);
        r != MP_SUCCESS)
        return r == MP_ABORTED ? MP_ABORTED : MP_OUTOFMEMORY;
    SurfacePlan plan;
    plan.kernel = "MP_calcPixelStructureStone";
    // Stone uses p[4] for the turn and p[5] for the offsets, so its blend slots move to 6 and 7.
    plan.comboSlot = 6;
    plan.geometrySlot = 7;
    plan.plain = MP_calcPixelStructureStone_Slice;
    plan.blending = MP_calcPixelStructureStone_BlendSlice;
    // The view supplies the size and the turned copy the texels; the two share width and height.
    return runSurfaceRows(plan, width, height, source, destination, params, texture, turned.get(),
                          [](MP_KernelJobContext& c, const MP_Params& p) {
                              // Fineness runs 1..4, halved again by Stone's tile mapping.
                              c.fineness = 3.0f * p.p[1][0] + 1.0f;
                              c.intensity = p.p[2][0];
                              c.displacement = 20.0f * p.p[3][0] * surfacePreviewScale(p);
                              c.offsetx = p.p[5][0] - 0.5f;
                              c.offsety = p.p[5][1] - 0.5f;
                          });
}

int MP_calcPixelStructurePaper(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    SurfacePlan plan;
    plan.kernel = "MP_calcPixelStructurePaper";
    plan.plain = MP_calcPixelStructurePaper_Slice;
    plan.blending = MP_calcPixelStructurePaper_BlendSlice;
    return runSurface(plan, width, height, source, destination, params, [](MP_KernelJobContext& c, const MP_Params& p) {
        c.fineness = 5.0f * p.p[1][0] + 1.0f;
        c.intensity = p.p[2][0];
        // The shift reaches 30 pixels and follows p[2], the same slider as the intensity.
        c.displacement = 30.0f * p.p[2][0] * surfacePreviewScale(p);
        // The tint is read from entries 2..4 of slot p[3].
        c.colr = p.p[3][2];
        c.colg = p.p[3][3];
        c.colb = p.p[3][4];
    });
}

int MP_calcPixelStructureMetal(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    SurfacePlan plan;
    plan.kernel = "MP_calcPixelStructureMetal";
    plan.comboSlot = 5;
    plan.geometrySlot = 6;
    plan.plain = MP_calcPixelStructureMetal_Slice;
    plan.blending = MP_calcPixelStructureMetal_BlendSlice;
    return runSurface(plan, width, height, source, destination, params, [](MP_KernelJobContext& c, const MP_Params& p) {
        c.fineness = 1.5f * p.p[1][0] + 1.0f;
        // Scaled by 0.4 so that SurfaceLightTerms gives a the square root of the slider.
        c.intensity = 0.4f * p.p[2][0];
        c.displacement = 16.0f * p.p[3][0] * surfacePreviewScale(p);
        c.offsetx = p.p[4][0] - 0.5f;
        c.offsety = p.p[4][1] - 0.5f;
    });
}

int MP_calcPixelStructureWave(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    SurfacePlan plan;
    plan.kernel = "MP_calcPixelStructureWave";
    plan.plain = MP_calcPixelStructureWave_Slice;
    plan.blending = MP_calcPixelStructureWave_BlendSlice;
    return runSurface(plan, width, height, source, destination, params, [](MP_KernelJobContext& c, const MP_Params& p) {
        // Waves set no fineness, since their worker stretches the texture once over the image.
        c.intensity = 0.4f * p.p[1][0];
        c.displacement = 256.0f * p.p[2][0] * surfacePreviewScale(p);
        c.offsetx = p.p[3][0] - 0.5f;
        c.offsety = p.p[3][1] - 0.5f;
    });
}

int MP_calcPixelStructurePuzzle(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                const MP_Params* params)
{
    SurfacePlan plan;
    plan.kernel = "MP_calcPixelStructurePuzzle";
    plan.plain = MP_calcPixelStructurePuzzle_Slice;
    plan.blending = MP_calcPixelStructurePuzzle_BlendSlice;
    // Puzzle needs its power table before the rows.
    plan.tables = MP_calcPixelStructurePuzzle_LUTSlice;
    return runSurface(plan, width, height, source, destination, params, [](MP_KernelJobContext& c, const MP_Params& p) {
        c.fineness = 3.0f * p.p[1][0] + 1.0f;
        c.intensity = p.p[2][0];
        c.offsetx = p.p[3][0] - 0.5f;
        c.offsety = p.p[3][1] - 0.5f;
    });
}

int MP_calcPixelStructureFilmframe(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                   const MP_Params* params)
{
    SurfacePlan plan;
    plan.kernel = "MP_calcPixelStructureFilmframe";
    plan.comboSlot = 2;
    plan.geometrySlot = 3;
    plan.plain = MP_calcPixelStructureFilmframe_Slice;
    plan.blending = MP_calcPixelStructureFilmframe_BlendSlice;
    return runSurface(plan, width, height, source, destination, params,
                      [](MP_KernelJobContext& c, const MP_Params& p) { c.intensity = p.p[1][0]; });
}

int MP_calcPixelStructureProjection(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                    const MP_Params* params)
{
    SurfacePlan plan;
    plan.kernel = "MP_calcPixelStructureProjection";
    plan.plain = MP_calcPixelStructureProjection_Slice;
    plan.blending = MP_calcPixelStructureProjection_BlendSlice;
    return runSurface(plan, width, height, source, destination, params, [](MP_KernelJobContext& c, const MP_Params& p) {
        c.intensity = 0.8f * p.p[1][0] + 0.1f;
        // Slider 0 gives 1 - sqrt(0.1), about 0.684, and slider 1 gives 0, the strongest zoom by
        // t1.
        c.perspective = 1.0f - std::sqrt(0.9f * p.p[2][0] + 0.1f);
        c.mirror = p.p[3][0];
    });
}

int MP_calcPixelStructureVignette(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                  const MP_Params* params)
{
    SurfacePlan plan;
    plan.kernel = "MP_calcPixelStructureVignette";
    plan.plain = MP_calcPixelStructureVignette_Slice;
    plan.blending = MP_calcPixelStructureVignette_BlendSlice;
    plan.tables = MP_calcPixelStructureVignette_LUTSlice;
    return runSurface(plan, width, height, source, destination, params, [](MP_KernelJobContext& c, const MP_Params& p) {
        // Intensity runs -2..2, and the exponent 1..2.
        c.intensity = 4.0f * p.p[1][0] - 2.0f;
        c.amount = p.p[2][0] + 1.0f;
        c.offsetx = p.p[3][0];
        c.offsety = p.p[3][1];
    });
}

// ---- micro-structure --------------------------------------------------------------------

namespace {

// One structure's value at a pixel: three samples at its scales, minus the
// mid-grey 3 x 32768.
struct MicroMap
{
    // The same centred mapping as SurfaceTileMap without Stone's changes; w and h are the shared
    // texture size.
    float sx, sy, cx, cy;
    int w, h;
    int value(const void* texture, const float (&scales)[3], int x, int y) const
    {
        int sum = 0;
        for (float a : scales)
            sum += MP_sampleBilinearGreen8SeamlessInt(float(x) * sx * a - cx, float(y) * sy * a - cy, w, h,
                                                      surfaceTexels8(texture));
        // The Int sampler works on the 16-bit scale, so three mid-grey samples make 98304 and a
        // flat texture adds nothing.
        return sum - 98304;
    }
};

// Three scales for the texture laid over grey pixels; each colour band below has its own three.
constexpr float neutralScales[3] = {1.01f, 0.43f, 2.71f};
struct MicroBand
{
    float centre;
    float scales[3];
};
// Band centres lie every 60 degrees in the order of the weight sliders: red, yellow, green, cyan,
// blue, magenta.
constexpr MicroBand microBands[6] = {
    {0.0f, {0.97f, 0.59f, 2.93f}},   {60.0f, {1.07f, 0.53f, 2.77f}},  {120.0f, {1.03f, 0.47f, 2.63f}},
    {180.0f, {0.89f, 0.37f, 3.13f}}, {240.0f, {1.09f, 0.31f, 2.91f}}, {300.0f, {1.13f, 0.61f, 3.07f}},
};

// The band's weight at hue H (degrees), 0 outside its window.
float microBandWeight(int band, float h)
{
    // The red band wraps round 0: hue 10 and hue 350 both weigh 1 - 10/55, about 0.82.
    if (band == 0) {
        float w = 0.0f;
        if (h < 55.0f)
            w = 1.0f - h / 55.0f;
        else if (h > 305.0f)
            w = 1.0f - (360.0f - h) / 55.0f;
        // Weights under 0.001 count as 0, so that band's texture is not sampled.
        return w >= 0.001f ? w : 0.0f;
    }
    const float c = microBands[band].centre;
    // Windows are 110 degrees wide and 60 apart, so they overlap: hue 90 weighs about 0.45 in
    // yellow and in green.
    if (!(h > c - 55.0f && h < c + 55.0f))
        return 0.0f;
    return 1.0f - std::fabs(c - h) / 55.0f;
}

template <bool blend>
void microRows(const TaskFuncParams& task)
{
    const MP_KernelJobContext& ctx = surfaceContext(task);
    // Fineness here is max(width, height) / 2000, so one texture spans min / fineness pixels about
    // the centre.
    const float m = float(std::min(ctx.width, ctx.height));
    const float q = ctx.fineness / m;
    MicroMap map;
    map.sx = float(ctx.samplewidth) * q;
    map.sy = float(ctx.sampleheight) * q;
    map.cx = float(ctx.width) * 0.5f * map.sx;
    map.cy = float(ctx.height) * 0.5f * map.sy;
    map.w = ctx.samplewidth;
    map.h = ctx.sampleheight;
    // The six colour textures in band order; ctx.texture holds the neutral one.
    const void* textures[6] = {ctx.texture2, ctx.texture3, ctx.texture4, ctx.texture5, ctx.texture6, ctx.texture7};
    const float weights[6] = {ctx.weightred,  ctx.weightyellow, ctx.weightgreen,
                              ctx.weightcyan, ctx.weightblue,   ctx.weightmagenta};
    mp_light::pixelRows<blend>(task, [&](const MP_KernelJobContext& c, int x, int y, const float s[3], float j,
                                         uint16_t* dst) {
        // Brightness of the pixel on the 0..1 scale.
        const float g0 = (s[0] + s[1] + s[2]) * 0.333333f;
        float sum = 0.0f;
        // Eight neighbours, repeated at the image edges, give sd, the root mean square brightness
        // difference.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0)
                    continue;
                const int nx = std::clamp(x + dx, 0, c.width - 1), ny = std::clamp(y + dy, 0, c.height - 1);
                const uint16_t* n = c.source + (size_t(ny) * size_t(c.width) + size_t(nx)) * 3;
                const float d = float(int(n[0]) + int(n[1]) + int(n[2])) * 0.333333f * MP_INV65535 - g0;
                sum += d * d;
            }
        const float sd = std::sqrt(0.125f * sum);
        // ao is 1 at sd 0.5 and 0 at sd 0 or 1: sd 0.25 gives about 0.707, so a flat area gets no
        // structure.
        const float ao = std::sqrt(std::max(0.0f, 1.0f - std::fabs(0.5f - sd) * 2.0f));
        float hue = 0.0f, sat = 0.0f, val = 0.0f;
        MP_RGBtoHSV(s[0], s[1], s[2], &hue, &sat, &val);
        const float h = hue * 360.0f;
        const float sqrtV = std::sqrt(val), sqrtS = std::sqrt(sat);
        // The neutral texture is weighted by 1 - sat^(1/8): full on grey pixels, none at full
        // saturation.
        float n = c.amount * c.weightbase * (1.0f - std::sqrt(std::sqrt(sqrtS))) *
                  float(map.value(c.texture, neutralScales, x, y));
        for (int b = 0; b < 6; ++b) {
            const float w = microBandWeight(b, h);
            if (w != 0.0f)
                n += w * c.amount * weights[b] * sqrtS * float(map.value(textures[b], microBands[b].scales, x, y));
        }
        // n is on the 16-bit scale and is brought to 0..1 before it moves the value.
        const float v1 = val + n * sqrtV * ao * MP_INV65535;
        // The change is pulled back towards the old value by e: a change of 0.04 gives e 0.2 and a
        // final change of 0.032.
        const float e = std::sqrt(std::fabs(v1 - val));
        const float v2 = MP_clampf((1.0f - e) * v1 + e * val, 0.0f, 1.0f);
        float out[3];
        // Hue goes back to 0..1 with the saturation kept.
        MP_HSVtoRGB(h / 360.0f, sat, v2, &out[0], &out[1], &out[2]);
        if (blend)
            mp_light::blendTail(c, s, out, j, dst);
        else
            writeUnitPixel(out, dst);
    });
}

} // namespace

void MP_calcPixelAddMicroStructure_Slice(TaskFuncParams task) { microRows<false>(task); }
void MP_calcPixelAddMicroStructure_BlendSlice(TaskFuncParams task) { microRows<true>(task); }

int MP_calcPixelAddMicroStructure(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                  const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty); r != MP_SUCCESS || empty)
        return r;
    const mp_light::TextureFamily& family = mp_light::textureFamily("MP_calcPixelAddMicroStructure");
    mp_light::TextureView set[7];
    // The seven textures are consecutive members of the family, all chosen by the same "Typ".
    for (int i = 0; i < 7; ++i) {
        const mp_light::TextureFamily member{family.kernel, family.base + i, family.count, family.bytesPerPixel};
        // The workers read all seven with the first one's size: a set whose
        // textures differ is refused.
        if (!mp_light::fetchTexture(member, params->p[0][0], set[i]) || set[i].width != set[0].width ||
            set[i].height != set[0].height)
            return MP_OUTOFMEMORY;
    }
    // The fill is a plain function pointer, so its lambda cannot capture; the six pointers reach
    // it through this static array, which each call sets before running the rows.
    static const void* further[6];
    for (int i = 0; i < 6; ++i)
        further[i] = set[i + 1].pixels;
    SurfacePlan plan;
    plan.kernel = family.kernel;
    // p[1] to p[8] are the amount and weights, so the blend slots are 9 and 10.
    plan.comboSlot = 9;
    plan.geometrySlot = 10;
    plan.plain = MP_calcPixelAddMicroStructure_Slice;
    plan.blending = MP_calcPixelAddMicroStructure_BlendSlice;
    return runSurfaceRows(plan, width, height, source, destination, params, set[0], set[0].pixels,
                          [](MP_KernelJobContext& c, const MP_Params& p) {
                              // A 4000-pixel long side gives fineness 2.
                              c.fineness = float(std::max(c.width, c.height)) / 2000.0f;
                              // Amount runs 0..3, rising slowly at low settings.
                              c.amount = 3.0f * std::pow(p.p[1][0], 1.5f);
                              // The weights scale with the square root of the preview factor.
                              const float e = std::sqrt(p.previewscalingfactor);
                              c.weightbase = 6.0f * p.p[2][0] * e;
                              c.weightred = 6.0f * p.p[3][0] * e;
                              c.weightyellow = 6.0f * p.p[4][0] * e;
                              c.weightgreen = 6.0f * p.p[5][0] * e;
                              c.weightcyan = 6.0f * p.p[6][0] * e;
                              c.weightblue = 6.0f * p.p[7][0] * e;
                              c.weightmagenta = 6.0f * p.p[8][0] * e;
                              c.texture2 = further[0];
                              c.texture3 = further[1];
                              c.texture4 = further[2];
                              c.texture5 = further[3];
                              c.texture6 = further[4];
                              c.texture7 = further[5];
                          });
}
