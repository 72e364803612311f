// The fog band: textured fog along a line, strongest on it, fading to the
// band's edges and thinner over bright parts of the picture.
#include "MP_LightFrame.h"
#include "MP_LightKernels.h"

#include "engine/pixels/MP_Samplers.h"
#include "engine/pixels/MP_Textures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Slices read the fog settings from this global, which MP_calcPixelTiltFog fills before its row
// passes.
struct FogJob
{
    float band = 0.0f;      // W: the band reaches a normalised distance 1 / (2 W)
    float density = 0.0f;
    float structure = 0.0f; // how much brightness thins the fog
    float x1 = 0.0f, y1 = 0.0f, ex = 0.0f, ey = 0.0f, D = 0.001f;
    float colour[3] = {};
    const uint8_t* texture = nullptr;
    int tw = 0, th = 0;
};
FogJob fogJob;

// The fog's share Q at pixel (x, y) and the band distance d.
inline float fogShare(const mp_light::MP_KernelJobContext& c, const MP_Params* p, int x, int y, const uint16_t* s,
                      float& d)
{
    const FogJob& f = fogJob;
    const float u = float(x) / float(c.width), v = float(y) / float(c.height);
    // lambda projects the normalised pixel onto the line (D is the squared direction length), and
    // d scales the distance by 2W. With W = 2, d reaches 1, the band edge, at distance 0.25.
    const float lambda = ((u - f.x1) * f.ex + (v - f.y1) * f.ey) / f.D;
    const float nx = f.x1 + lambda * f.ex, ny = f.y1 + lambda * f.ey;
    const float dist = std::sqrt((u - nx) * (u - nx) + (v - ny) * (v - ny));
    d = dist * 2.0f * f.band;
    // The texture is stretched once over the whole image.
    const float g = MP_sampleBilinearGreen8Seamless(float(x) * float(f.tw - 1) / float(c.width),
                                                    float(y) * float(f.th - 1) / float(c.height), f.tw, f.th,
                                                    f.texture);
    const float l = (float(s[0]) * p->lumr + float(s[1]) * p->lumg + float(s[2]) * p->lumb) / 65535.0f;
    // For g = 1, brightness 0.5, structure 1, d = 0.5 and density 0.8, Q = 0.5 x 0.75 x 0.8 = 0.3.
    return g * (1.0f - l * f.structure) * ((1.0f - d * d) * f.density);
}

} // namespace

namespace mp_light {

int fogTextureSlot(const MP_Params* params)
{
    // p[0][0] picks one of 8 slots from 520: 0.5 gives int(3.55) = 3, which is slot 523.
    return 520 + std::clamp(int(params->p[0][0] * 7.0f + 0.05f), 0, 7);
}

const uint8_t* sceneTexture8(int slot, int minWidth, int minHeight)
{
    if (slot < 0 || slot >= MP_TEXTURE_SLOTS)
        return nullptr;
    const MP_TextureSlot& t = MP_TextureSlotTable[slot];
    // Only a loaded 3-byte-per-pixel texture at least as large as requested, and at least 1 x 1,
    // is returned.
    if (!t.pixels || t.bytesPerPixel != 3 || t.width < std::max(1, minWidth) || t.height < std::max(1, minHeight))
        return nullptr;
    return static_cast<const uint8_t*>(t.pixels);
}

} // namespace mp_light

void MP_calcPixelTiltFog_Slice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    for (int y = task.ystart; y < task.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const size_t i = (size_t(y) * size_t(c.width) + size_t(x)) * 3;
            const uint16_t* s = c.source + i;
            uint16_t* out = c.dest + i;
            float d = 0.0f;
            const float Q = fogShare(c, task.params, x, y, s, d);
            if (!(d < 1.0f)) {
                // Outside the band the pixel's six bytes are copied; memmove allows source and
                // destination to be the same buffer.
                std::memmove(out, s, 6);
                continue;
            }
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = uint16_t(int((1.0f - Q) * float(s[ch]) + Q * fogJob.colour[ch] * 65535.0f));
        }
}

void MP_calcPixelTiltFog_BlendSlice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    for (int y = task.ystart; y < task.yend; ++y) {
        const MP_GeometryRow masks = c.geometry ? MP_geometryRow(y) : MP_GeometryRow();
        for (int x = 0; x < c.width; ++x) {
            const size_t i = (size_t(y) * size_t(c.width) + size_t(x)) * 3;
            const uint16_t* s = c.source + i;
            const float h = c.geometry ? MP_geometryOpacity(x, masks) : 1.0f;
            float e[3] = {0.0f, 0.0f, 0.0f};
            // Where the masks give no opacity the effect stays black, and blendEffectPixel still
            // writes the pixel.
            if (h > 0.0f) {
                // Outside the band the fog's share is 0, the layer mode still acts.
                float d = 0.0f;
                float Q = fogShare(c, task.params, x, y, s, d);
                if (!(d < 1.0f))
                    Q = 0.0f;
                for (int ch = 0; ch < 3; ++ch)
                    e[ch] = (1.0f - Q) * (float(s[ch]) * MP_INV65535) + Q * fogJob.colour[ch];
            }
            mp_light::blendEffectPixel(c, h, s, e, c.dest + i);
        }
    }
}

int MP_calcPixelTiltFog(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                        const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty);
        r != MP_SUCCESS || empty)
        return r;
    const int slot = mp_light::fogTextureSlot(params);
    const uint8_t* texture = mp_light::sceneTexture8(slot, 1, 1);
    if (!texture) {
        // No fog texture: the picture stays as it is, also in a separate destination.
        if (destination != source)
            std::memcpy(destination, source, size_t(width) * size_t(height) * 6);
        return MP_SUCCESS;
    }
    FogJob& f = fogJob;
    f = FogJob();
    f.texture = texture;
    f.tw = MP_TextureSlotTable[slot].width;
    f.th = MP_TextureSlotTable[slot].height;
    // p[1][0] = 1 gives W = 0, so d is 0 everywhere and the whole image is fogged at full density.
    f.band = 4.0f - 4.0f * params->p[1][0];
    f.density = params->p[2][0];
    f.structure = params->p[3][0];
    f.x1 = params->p[4][0];
    f.y1 = params->p[4][1];
    f.ex = params->p[4][2] - f.x1;
    f.ey = params->p[4][3] - f.y1;
    f.D = f.ex * f.ex + f.ey * f.ey;
    // A zero-length or NaN direction falls back to D = 0.001 so the projection never divides by 0.
    if (!(f.D > 0.0f))
        f.D = 0.001f;
    f.colour[0] = params->p[5][2];
    f.colour[1] = params->p[5][3];
    f.colour[2] = params->p[5][4];

    mp_light::KernelFile& file = mp_light::sceneFile();
    mp_light::beginJob(file, params, width, height);
    mp_light::MP_KernelJobContext& c = file.context;
    c.source = source;
    c.dest = destination;
    bool blend = false;
    if (const int r = mp_light::prepareBlend(c, params, 6, 7, blend); r != MP_SUCCESS)
        return r;
    return mp_light::runRowPasses(file, blend ? MP_calcPixelTiltFog_BlendSlice : MP_calcPixelTiltFog_Slice,
                                  MP_ProgressCadence::Every8th);
}
