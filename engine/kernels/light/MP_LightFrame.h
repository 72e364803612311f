#pragma once
// The frame of the light, scene and structure kernels (private to this
// folder): the job context every band of a kernel file reads, the band
// template beside it, the row and table passes on the engine's band runner,
// the blend decision and the inline per-pixel blend of workers that blend
// their effect as they go.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"

#include <cstdint>

namespace mp_light {

// One layout for the glow, scene and structure files. The fields of the final
// blend come first; the kernels' own fields follow.
struct MP_KernelJobContext
{
    int32_t width = 0;
    int32_t height = 0;
    float layeropa = 1.0f; // layer opacity 0..1
    int32_t layertype = 0; // layer blend mode; 0 or less is plain replacement
    const uint16_t* source = nullptr;
    uint16_t* dest = nullptr;
    const uint16_t* effect = nullptr;
    int32_t geometrySlot = -1; // area masks of the blending workers, -1 for none
    int32_t geometry = 0;      // prepared area-mask sets in use

    // Time of day: contrast exponent, brightness exponent, light colour.
    float contrastExponent = 1.0f;
    float brightnessExponent = 1.0f;
    float lightR = 1.0f, lightG = 1.0f, lightB = 1.0f;

    // Water reflection: share of the mirror image, stretch S - 1, ripple
    // setting, horizon row and the video time of the moving ripple.
    float intensity = 0.0f;
    float stretchMinusOne = 0.0f;
    float ripple = 0.0f;
    float horizonY = 0.0f;
    float videoTime = 0.0f;

    // Rainbow: centre, width share b, the squared inner and outer radii and
    // the two cuts of the arc (intensity above).
    float centreX = 0.0f, centreY = 0.0f;
    float bandShare = 0.0f;
    float innerRadius2 = 0.0f, outerRadius2 = 0.0f;
    float leftCut = 0.0f, rightCut = 0.0f;

    // Texture structures: the placed texture, its rectangle (unclipped, and
    // the clipped columns), the table exponents and the colour shifts of the
    // overlay colour step (intensity above).
    int32_t texwidth = 0, texheight = 0;
    int32_t samplewidth = 0, sampleheight = 0;
    const uint16_t* texture = nullptr;
    int32_t rectx0 = 0, rectx1 = 0, recty0 = 0, recty1 = 0;
    int32_t colfirst = 0, colend = 0;
    float power = 1.0f, power2 = 1.0f;
    float hue = 0.0f, saturation = 0.0f;

    // Lens flare and glow: light source as fractions of the image, shape
    // slider, element size, ray count and ray strength (intensity and the
    // light colour above).
    float lensX = 0.0f, lensY = 0.0f;
    float shape = 0.5f;
    float lensSize = 0.0f;
    float rayCount = 3.0f;
    float rayStrength = 0.0f;

    // Glow kernels: footprint radius, stroke colour, weight and motion, the
    // streamline length and the planes the tracers read and write (intensity
    // and the blend fields above).
    int32_t radius = 1;
    float colr = 1.0f, colg = 1.0f, colb = 1.0f;
    float decay = 0.0f;
    float strokeweight = 0.0f;
    float steering = 0.0f;
    float wind = 0.0f;
    float unrest = 0.0f;
    int32_t steps = 1;
    const uint16_t* dirfield = nullptr;
    const int16_t* noisefield = nullptr;
    const uint16_t* smoothed = nullptr;
    float* lumplane = nullptr;
    void* accum = nullptr;
    float* floatbuf = nullptr;
};

// A kernel source file's context and band template: the driver fills both
// before it starts bands, every band gets a copy of the template.
struct KernelFile
{
    MP_KernelJobContext context;
    TaskFuncParams task;
};

// The files of the family.
KernelFile& glowFile();
KernelFile& sceneFile();
KernelFile& structureFile();

// The checks every driver starts with: MP_ZEROPOINTER for a missing image or
// record, MP_ABORTED when the abort flag is set, otherwise MP_SUCCESS with
// `empty` set for an image without pixels (the driver then succeeds at once).
int enterDriver(int width, int height, const uint16_t* source, const uint16_t* destination,
                const MP_Params* params, bool& empty);

// Clears the file's context and template and points the template at the
// context and the operator's record.
void beginJob(KernelFile& file, const MP_Params* params, int width, int height);

// The row passes of a driver on the engine's band plan, reporting progress at
// the given cadence. MP_ABORTED when the abort flag stopped them.
int runRowPasses(KernelFile& file, MP_TaskFunc worker, MP_ProgressCadence cadence);
// The passes of a driver whose bands are vertical strips (xstart..xend, all
// rows), for kernels where every output row reads other rows: the row plan's
// pass count with the strips cut from the width. Progress after passes 0, 8,
// 16, ... at end column / width. MP_ABORTED when the abort flag stopped them.
int runStripPasses(KernelFile& file, MP_TaskFunc worker);
// One table pass over `entries` entries in as many bands as the engine has
// threads. MP_ABORTED when the abort flag kept bands from running.
int runTablePass(KernelFile& file, MP_TaskFunc worker, int entries = 65536);

// The blend choice of a driver: prepares the area masks of geometrySlot and
// decides whether the effect must be blended (mode above 0, opacity below 1
// or area masks in use). Fills layertype, layeropa, geometrySlot and geometry
// of the context. Returns MP_SUCCESS or the preparation's failure code.
int prepareBlend(MP_KernelJobContext& c, const MP_Params* params, int layerSlot, int geometrySlot, bool& blend);

// The blend of one pixel by the context's mode, opacity and area masks: the
// source samples where the mask leaves the pixel alone, the effect's own
// samples where it covers it at full strength in plain replacement, and
// otherwise the blended colour truncated to 16 bits.
inline void blendPixel(const MP_KernelJobContext& c, const MP_GeometryRow& row, int x, const uint16_t* src,
                       const uint16_t effect16[3], uint16_t* dst)
{
    float h = 1.0f;
    if (c.geometry) {
        h = MP_geometryOpacity(x, row);
        if (h <= 0.0f) {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
            return;
        }
    }
    if (h >= 1.0f && c.layertype <= 0 && c.layeropa >= 1.0f) {
        dst[0] = effect16[0];
        dst[1] = effect16[1];
        dst[2] = effect16[2];
        return;
    }
    const float s[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
    float r[3] = {float(effect16[0]) * MP_INV65535, float(effect16[1]) * MP_INV65535,
                  float(effect16[2]) * MP_INV65535};
    MP_calcLayerMethodOpacity(s, r, c.layertype, c.layeropa);
    if (h < 1.0f)
        MP_calcGeometryMethodBlend(s, r, h);
    dst[0] = uint16_t(int(r[0] * 65535.0f));
    dst[1] = uint16_t(int(r[1] * 65535.0f));
    dst[2] = uint16_t(int(r[2] * 65535.0f));
}

} // namespace mp_light
