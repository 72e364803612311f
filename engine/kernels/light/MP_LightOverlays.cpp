// The two-stage light overlays: a light texture, widened, turned and
// stretched into an effect image, is composited over the image sharp (stage
// 0, with the operator's blend mode and opacity) and then, blurred into an
// aura, over that result (stage 1). Light frame, laser beams, light leak,
// window light and glow differ in their slots, rectangle and stage settings.
#include "MP_LightStructureKernels.h"
#include "MP_LightTexture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstring>

namespace {

using mp_light::MP_KernelJobContext;

// What one member does with the shared steps.
struct TwoStagePlan
{
    const char* kernel = nullptr;
    int comboSlot = 8;
    int geometrySlot = 9;
    float angle = 0.5f; // turn argument of the prepared texture
    float power = 1.0f;
    float power2 = 1.0f;
    float hue = 0.0f;
    float saturation = 0.0f;
    float intensity[2] = {0.0f, 0.0f};
    bool keepOpacity = false; // stage 1 keeps the operator's opacity (glow)
    int blurKernel = 0;
    int blurPasses = 4;
    // The rectangle: the texture stretched to the image times `scale`, each
    // axis apart and centred; or, with `atPosition`, kept in its aspect at
    // (posX, posY), `scale` / texture width times its own size.
    float scale = 1.0f;
    bool atPosition = false;
    float posX = 0.5f, posY = 0.5f;
    bool lightLeak = false; // column-range stretch and single-pass stages
    MP_TaskFunc tables = MP_calcTextureOverlayLUTSlice;
    MP_TaskFunc plain = MP_calcTextureOverlaySlice;
    MP_TaskFunc blending = MP_calcTextureOverlayBlendSlice;
};

// Works out the effect rectangle in image pixels, truncates its four edges and hands them to
// placeRectangle, which returns the row range in r0 and r1. Right after this call, runTwoStages
// reads c.colfirst and c.colend as the stretch pass's column range.
void placeTexture(const TwoStagePlan& plan, MP_KernelJobContext& c, int texW, int texH, int& r0, int& r1)
{
    const float w = float(c.width), h = float(c.height);
    float x0, x1, y0, y1;
    if (plan.atPosition) {
        const float cx = w * plan.posX, cy = h * plan.posY;
        // The texture width cancels out, so the rectangle is `scale` pixels wide and keeps the
        // texture's aspect. Example: a 1000x800 image with posX = posY = 0.5, a 200x100 texture
        // and scale 500 give a factor of 2.5, hx = 250 and hy = 125, so the rectangle is x
        // 250..750 and y 275..525.
        const float scale = plan.scale / float(texW);
        const float hx = float(texW) * 0.5f * scale, hy = float(texH) * 0.5f * scale;
        x0 = cx - hx, x1 = hx + cx, y0 = cy - hy, y1 = hy + cy;
    } else {
        // The texture size cancels on each axis, so the half extents are w*scale/2 and h*scale/2.
        // Example: w = 1000 with scale 1.5 gives x -250..1250, so any scale above 1 reaches past
        // the image edges.
        const float hx = float(texW) * 0.5f * (w * plan.scale / float(texW));
        const float hy = float(texH) * 0.5f * (h * plan.scale / float(texH));
        x0 = w * 0.5f - hx, x1 = hx + w * 0.5f, y0 = h * 0.5f - hy, y1 = hy + h * 0.5f;
    }
    mp_light::placeRectangle(c, mp_light::truncHeld(x0), mp_light::truncHeld(x1), mp_light::truncHeld(y0),
                             mp_light::truncHeld(y1), r0, r1);
}

// Runs one compositing stage over the whole image. prepareBlend runs again at each stage so the
// blend settings are read afresh, and stage 1 then overrides them. Returns the first failure code,
// or MP_ABORTED when the single-pass light-leak path sees an abort.
int runStage(const TwoStagePlan& plan, mp_light::KernelFile& file, const MP_Params* params, int stage)
{
    MP_KernelJobContext& c = file.context;
    bool blend = false;
    // Sets `blend` when the operator's settings call for the blending worker rather than the plain
    // one.
    if (const int r = mp_light::prepareBlend(c, params, plan.comboSlot, plan.geometrySlot, blend); r != MP_SUCCESS)
        return r;
    c.intensity = plan.intensity[stage];
    if (stage == 1) {
        // Stage 1 always uses layer type 0, and it uses full opacity unless keepOpacity is set.
        c.layertype = 0;
        if (!plan.keepOpacity)
            c.layeropa = 1.0f;
    }
    // Resets the columns to the full width, because the stretch pass narrowed xstart and xend to
    // the rectangle.
    file.task.xstart = 0;
    file.task.xend = c.width;
    const MP_TaskFunc worker = blend ? plan.blending : plan.plain;
    if (!plan.lightLeak)
        return mp_light::runRowPasses(file, worker, MP_ProgressCadence::Never);
    // For the light leak, all rows run in one pass over bands sized by the thread count. The abort
    // flag is checked only afterwards.
    MP_MT_RunSinglePass(worker, &file.task, c.height, MP_MT_BandCount(MP_UI_GetThreadCount()));
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

// Fixed order: fetch and turn the texture, build the tables, stretch the texture into `effect`,
// composite source with effect into `result` (stage 0), blur `effect` in place, then composite
// result with the blurred effect back into `result` (stage 1). Nothing here writes `destination`
// before the final copy, so every early return leaves it unwritten by this function.
int runTwoStages(const TwoStagePlan& plan, int width, int height, const uint16_t* source, uint16_t* destination,
                 const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty); r != MP_SUCCESS || empty)
        return r;
    mp_light::TextureView texture;
    // The texture is chosen by the kernel's family and by slot 0. A failed fetch is reported as
    // MP_OUTOFMEMORY.
    if (!mp_light::fetchTexture(mp_light::textureFamily(plan.kernel), params->p[0][0], texture))
        return MP_OUTOFMEMORY;
    size_t bytes = 0;
    // `bytes` is width*height*6, one pixel of three 16-bit channels each, with the product checked
    // for overflow.
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return MP_OUTOFMEMORY;
    auto* result = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!result)
        return MP_OUTOFMEMORY;
    mp_light::HeapImage effect = mp_light::allocImage(width, height, true);
    if (!effect)
        return MP_OUTOFMEMORY;
    mp_light::HeapImage prepared;
    // The turn fills the shared float table with its sines, so it runs before
    // the power table is built.
    if (const int r = mp_light::prepareTexture(texture, plan.angle, prepared); r != MP_SUCCESS)
        return r;

    mp_light::KernelFile& file = mp_light::structureFile();
    mp_light::beginJob(file, params, width, height);
    MP_KernelJobContext& c = file.context;
    c.power = plan.power;
    c.power2 = plan.power2;
    c.hue = plan.hue;
    c.saturation = plan.saturation;
    // Builds the tables from the power, hue and saturation values just stored in the context.
    if (const int r = mp_light::runTablePass(file, plan.tables); r != MP_SUCCESS)
        return r;

    int r0 = 0, r1 = 0;
    placeTexture(plan, c, texture.width, texture.height, r0, r1);
    c.texwidth = c.samplewidth = texture.width;
    c.texheight = c.sampleheight = texture.height;
    c.texture = prepared.get();
    c.dest = effect.get();
    file.task.xstart = c.colfirst;
    file.task.xend = c.colend;
    // The light leak uses its own stretch worker. Both workers fill `effect` only over the clipped
    // rows r0..r1.
    if (const int r = mp_light::runClippedRows(
            file, plan.lightLeak ? MP_calcPixelFaultExposure_StretchSlice : MP_calcTextureStretchSlice, r0, r1);
        r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(0.25f);

    c.effect = effect.get();
    c.dest = result;
    c.source = source;
    if (const int r = runStage(plan, file, params, 0); r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(0.5f);
    // Blurs the effect in place with a pixel stride of 6 bytes. Any failure other than an abort is
    // reported as out of memory.
    if (const int r = MP_MT_BlurRGB48Buffer(plan.blurKernel, plan.blurPasses, width, height, effect.get(),
                                            effect.get(), 6, 6);
        r != MP_SUCCESS)
        return r == MP_ABORTED ? MP_ABORTED : MP_OUTOFMEMORY;
    MP_ReportKernelProgress(0.75f);
    // Stage 1 reads the stage 0 result, and c.dest still points at `result`, so it composites in
    // place.
    c.source = result;
    if (const int r = runStage(plan, file, params, 1); r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(1.0f);
    std::memcpy(destination, result, bytes);
    return MP_SUCCESS;
}

// min(width, height) x the factors, left to right in single precision.
int blurKernel(int width, int height, std::initializer_list<float> factors)
{
    // Example: for 1000x800 with factors {0.3, 0.5, 1.5}: 800*0.3 = 240, times 0.5 = 120, times
    // 1.5 = 180, so the result is 180.
    float k = float(std::min(width, height));
    for (float f : factors)
        k *= f;
    return mp_light::truncHeld(k);
}

// Light frame, laser and light leak share their slots; `scale` differs.
TwoStagePlan framePlan(const char* kernel, int width, int height, const MP_Params* params, float scale)
{
    TwoStagePlan plan;
    plan.kernel = kernel;
    // With slot 2 at 0.5 the turn argument is 0, at 0 it is 0.5, and at 1 it is -0.5.
    plan.angle = 1.0f - (params->p[2][0] + 0.5f);
    // Slot 3 at 0.5 gives a power of 1.6. Slot 3 also sets the stage 0 intensity.
    plan.power = params->p[3][0] * 1.2f + 1.0f;
    plan.hue = params->p[5][0] - 0.5f;
    // Maps slot 6 from 0..1 onto -1..1. Slot 5 maps onto a hue offset of -0.5..0.5.
    plan.saturation = 2.0f * params->p[6][0] - 1.0f;
    // `aura` is both the stage 1 intensity and the last blur factor, so an aura of 0 also gives a
    // blur kernel of 0.
    const float aura = params->p[4][0] * 3.0f;
    plan.intensity[0] = params->p[3][0];
    plan.intensity[1] = aura;
    plan.blurKernel = blurKernel(width, height, {0.3f, 0.5f, aura});
    plan.scale = scale;
    return plan;
}

} // namespace

int MP_calcPixelLightBorder(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            const MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    const TwoStagePlan plan =
        framePlan("MP_calcPixelLightBorder", width, height, params, params->p[1][0] * 0.5f + 1.0f);
    return runTwoStages(plan, width, height, source, destination, params);
}

int MP_calcPixelStructureLaser(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    const TwoStagePlan plan =
        framePlan("MP_calcPixelStructureLaser", width, height, params, params->p[1][0] * 0.999f + 1.0f);
    return runTwoStages(plan, width, height, source, destination, params);
}

int MP_calcPixelFaultExposure(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    // The size stays within its slider's 100..150 % whatever a preset holds.
    const float s = params->p[1][0] * 0.5f + 1.0f;
    TwoStagePlan plan =
        framePlan("MP_calcPixelFaultExposure", width, height, params, std::isnan(s) ? 1.0f : std::clamp(s, 1.0f, 1.5f));
    // Only the stretch worker and the two stage workers change. The table worker stays the default
    // overlay one.
    plan.lightLeak = true;
    plan.plain = MP_calcPixelFaultExposure_Slice;
    plan.blending = MP_calcPixelFaultExposure_BlendSlice;
    return runTwoStages(plan, width, height, source, destination, params);
}

int MP_calcPixelLightWindow(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            const MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    TwoStagePlan plan;
    plan.kernel = "MP_calcPixelLightWindow";
    // The window reads its blend settings from slots 6 and 7. Hue and saturation keep their
    // default of 0.
    plan.comboSlot = 6;
    plan.geometrySlot = 7;
    plan.angle = 1.0f - (params->p[2][0] + 0.5f);
    plan.power = params->p[3][0] * 1.2f + 1.0f;
    plan.power2 = params->p[3][0] * 0.8f + 1.0f;
    plan.intensity[0] = params->p[3][0];
    // Both the stage 1 intensity and the blur take a quarter of slot 4. Example: 1000x800 with
    // slot 4 at 1 gives 800*0.3*0.5*0.25 = 30.
    plan.intensity[1] = 0.25f * params->p[4][0];
    plan.blurKernel = blurKernel(width, height, {0.3f, 0.5f, 0.25f, params->p[4][0]});
    plan.scale = params->p[1][0] + 1.0f;
    plan.tables = MP_calcPixelLightWindow_LUTSlice;
    plan.plain = MP_calcPixelLightWindow_Slice;
    plan.blending = MP_calcPixelLightWindow_BlendSlice;
    return runTwoStages(plan, width, height, source, destination, params);
}

int MP_calcPixelStructureGlow(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    TwoStagePlan plan;
    plan.kernel = "MP_calcPixelStructureGlow";
    // Unlike the frame plans, the turn argument has no 0.5 offset here: slot 2 at 0.5 gives 0.5.
    plan.angle = 1.0f - params->p[2][0];
    plan.power = params->p[3][0] * 1.2f + 1.0f;
    plan.hue = params->p[4][0] - 0.5f;
    plan.saturation = 2.0f * params->p[5][0] - 1.0f;
    // Both stages use the same intensity, and stage 1 keeps the operator's opacity.
    plan.intensity[0] = plan.intensity[1] = params->p[3][0];
    plan.keepOpacity = true;
    // The blur kernel is 0.48 times the shorter side, over 3 passes instead of 4.
    plan.blurKernel = blurKernel(width, height, {0.48f});
    plan.blurPasses = 3;
    plan.atPosition = true;
    // The centre is given as fractions of the width and height.
    plan.posX = params->p[6][0];
    plan.posY = params->p[6][1];
    // 0.01 to 2.5 times the larger image side wide, divided by the texture
    // width once the slot is read.
    plan.scale = float(std::max(width, height)) * (params->p[1][0] * 2.49f + 0.01f);
    return runTwoStages(plan, width, height, source, destination, params);
}
