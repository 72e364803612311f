// The rainbow of the scene kernels: a spectral band on a circle, its hue
// boundaries wobbling along the arc, washed toward white in places and faded
// out at the two cuts of the arc.
#include "MP_LightFrame.h"
#include "MP_LightKernels.h"

#include "engine/core/MP_Maths.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr float rainbowPi = std::numbers::pi_v<float>;

// Spectrum from the inner (violet) to the outer (red) edge, in 256ths.
constexpr uint8_t rainbowRed[23] = {0,   135, 125, 69,  18,  8,   4,   5,   9,   27,  70, 135,
                                    196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0};
constexpr uint8_t rainbowGreen[23] = {0,   2,   6,   21,  57,  118, 183, 229, 248, 253, 254, 254,
                                      252, 247, 234, 209, 172, 126, 83,  49,  26,  12,  0};
constexpr uint8_t rainbowBlue[23] = {0,   127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10,
                                     5,   4,   4,   4,   5,   11,  19,  25,  21,  12, 0};

// The value the rainbow adds to each channel of pixel (x, y), 0..1 scale;
// false where it adds nothing.
bool rainbowAdd(const mp_light::MP_KernelJobContext& c, int x, int y, float add[3])
{
    // With these signs the angle a is 0 to the left of the centre, 0.5 straight above it, and near
    // 1 to the right. Pixels below the centre give a negative a.
    const float dy = c.centreY - float(y);
    const float dx = c.centreX - float(x);
    const float d2 = dx * dx + dy * dy;
    if (!(d2 > c.innerRadius2 && d2 < c.outerRadius2))
        return false;
    const float a = std::atan2(dy, dx) / rainbowPi;
    // Rejected outside [leftCut, 1-rightCut], so anything below the centre is rejected when
    // leftCut >= 0.
    if (a < c.leftCut || a > 1.0f - c.rightCut)
        return false;
    const float b = c.bandShare;
    const float invOuter = c.outerRadius2 > 0.0f ? 1.0f / c.outerRadius2 : 1.0f;
    const float invWidth = b > 0.0f ? 1.0f / (2.0f * b) : 1.0f;
    // t runs from 0 at the inner radius (1-b)*r0 to 1 at the outer radius (1+b)*r0.
    const float t = (std::sqrt(d2 * invOuter) * (1.0f + b) - (1.0f - b)) * invWidth;
    const float e = (std::sin(6.35f * rainbowPi * a) + std::cos(5.39f * rainbowPi * a)) * 0.03f + 1.0f;
    // The exponent e stays within about 1 ± 0.06 and varies along the arc. Bending t around 0.5
    // with it makes the hue boundaries wobble.
    const float v = t > 0.5f ? 0.5f + 0.5f * std::pow((t - 0.5f) * 2.0f, e)
                             : 0.5f - 0.5f * std::pow((0.5f - t) * 2.0f, e);
    const float k = std::clamp(v * 22.0f, 0.0f, 22.0f);
    // Index 65535 at the band's middle (k = 11) and 0 at its edges. Example: k = 5.5 gives 0.5,
    // index 32767, and w ≈ 0.5^0.85 ≈ 0.55 from the table.
    const int index = std::clamp(int((1.0f - std::fabs(k - 11.0f) * 0.0909091f) * 65535.0f), 0, 65535);
    float w = MP_CurveLUT[index];
    float colour[3];
    mp_light::rainbowSpectrum(k, colour);
    // Fades the weight in over 0.1 past the left cut. Example: a = leftCut + 0.05 scales it by
    // 0.5^0.75 ≈ 0.59. The right fade reaches 0 at 1-rightCut, where the angle test rejects.
    if (a < c.leftCut + 0.1f)
        w *= std::pow((a - c.leftCut) * 10.0f, 0.75f);
    if (a > 0.9f - c.rightCut)
        w *= std::pow(1.0f - (a - (0.9f - c.rightCut)) * 10.0f, 0.75f);
    // m, the share washed toward 0.5, is 0.01..0.59 times w and varies along the arc.
    const float m = ((std::sin(7.31f * rainbowPi * a) + std::cos(5.73f * rainbowPi * a)) * 0.5f * 0.29f + 0.3f) * w;
    const float strength = w * c.intensity;
    for (int ch = 0; ch < 3; ++ch)
        add[ch] = ((1.0f - m) * colour[ch] + m * 0.5f) * strength;
    return true;
}

} // namespace

void mp_light::rainbowSpectrum(float k, float rgb[3])
{
    // Held to 0..22 (a NaN to 0), and i to 21 so that i + 1 stays in the
    // table: f = 1 then gives the last entry exactly.
    const float held = k > 0.0f ? std::min(k, 22.0f) : 0.0f;
    const int i = std::min(int(held), 21);
    const float f = held - float(i);
    // Linear interpolation in 256ths. Example: k = 11.25 gives i = 11 and f = 0.25.
    rgb[0] = (f * float(rainbowRed[i + 1]) + (1.0f - f) * float(rainbowRed[i])) / 256.0f;
    rgb[1] = (f * float(rainbowGreen[i + 1]) + (1.0f - f) * float(rainbowGreen[i])) / 256.0f;
    rgb[2] = (f * float(rainbowBlue[i + 1]) + (1.0f - f) * float(rainbowBlue[i])) / 256.0f;
}

void MP_calcPixelRegenbogen_LUTSlice(TaskFuncParams task)
{
    // Fills the curve table with j/65535 raised to 0.85. rainbowAdd reads it, so this must run
    // before the row passes.
    for (int j = task.ystart; j < task.yend; ++j)
        MP_CurveLUT[j] = std::pow(float(j) / 65535.0f, 0.85f);
}

// Outside the band the pixel is copied. Inside it, the add is scaled to 16 bits and saturated at
// 65535.
void MP_calcPixelRegenbogen_Slice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    for (int y = task.ystart; y < task.yend; ++y) {
        const size_t base = size_t(y) * size_t(c.width);
        for (int x = 0; x < c.width; ++x) {
            const uint16_t* src = c.source + (base + size_t(x)) * 3;
            uint16_t* dst = c.dest + (base + size_t(x)) * 3;
            float add[3];
            if (!rainbowAdd(c, x, y, add)) {
                // memmove keeps the copy correct even if source and destination are the same
                // buffer.
                std::memmove(dst, src, 6);
                continue;
            }
            for (int ch = 0; ch < 3; ++ch)
                dst[ch] = uint16_t(std::min(int(src[ch]) + int(add[ch] * 65535.0f), 65535));
        }
    }
}

// Every pixel gets an effect value, with an add of 0 outside the band, and blendPixel mixes it
// with the source under the row's geometry masks.
void MP_calcPixelRegenbogen_BlendSlice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    for (int y = task.ystart; y < task.yend; ++y) {
        const MP_GeometryRow masks = c.geometry ? MP_geometryRow(y) : MP_GeometryRow();
        const size_t base = size_t(y) * size_t(c.width);
        for (int x = 0; x < c.width; ++x) {
            const uint16_t* src = c.source + (base + size_t(x)) * 3;
            float add[3] = {0.0f, 0.0f, 0.0f};
            rainbowAdd(c, x, y, add);
            uint16_t effect[3];
            for (int ch = 0; ch < 3; ++ch)
                effect[ch] = uint16_t(int(std::min(float(src[ch]) * MP_INV65535 + add[ch], 1.0f) * 65535.0f));
            mp_light::blendPixel(c, masks, x, src, effect, c.dest + (base + size_t(x)) * 3);
        }
    }
}

int MP_calcPixelRegenbogen(int width, int height, const uint16_t* source, uint16_t* destination,
                           int /*bytesPerPixelIn*/, int /*bytesPerPixelOut*/, const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty);
        r != MP_SUCCESS || empty)
        return r;

    mp_light::KernelFile& file = mp_light::sceneFile();
    mp_light::beginJob(file, params, width, height);
    mp_light::MP_KernelJobContext& c = file.context;
    c.source = source;
    c.dest = destination;
    c.intensity = params->p[0][0];
    // The 0.5 and 2 cancel, so r0 is the longer side times slot 1. Example: 1000x800 with slot 1
    // at 0.5 gives 500, and a band share of 0.1 gives radii 450..550.
    const float r0 = 0.5f * float(std::max(width, height)) * 2.0f * params->p[1][0];
    c.bandShare = params->p[2][0] * 0.24f + 0.01f;
    const float inner = (1.0f - c.bandShare) * r0;
    const float outer = (1.0f + c.bandShare) * r0;
    c.innerRadius2 = inner * inner;
    c.outerRadius2 = outer * outer;
    c.leftCut = params->p[3][0] * 0.4f;
    // Both cuts range over 0..0.4 for slots in 0..1. The right cut falls as slot 4 rises.
    c.rightCut = 0.5f - (params->p[4][0] * 0.4f + 0.1f);
    c.centreX = float(width) * params->p[5][0];
    // The centre sits 0.3 of the height below slot 5's vertical fraction.
    c.centreY = float(height) * (params->p[5][1] + 0.3f);
    bool blend = false;
    // The context's rainbow fields are already set when the blend settings are read from slots 6
    // and 7.
    if (const int prepared = mp_light::prepareBlend(c, params, 6, 7, blend); prepared != MP_SUCCESS)
        return prepared;

    if (const int tables = mp_light::runTablePass(file, MP_calcPixelRegenbogen_LUTSlice); tables != MP_SUCCESS)
        return tables;
    // Progress is reported on every eighth pass.
    return mp_light::runRowPasses(file, blend ? MP_calcPixelRegenbogen_BlendSlice : MP_calcPixelRegenbogen_Slice,
                                  MP_ProgressCadence::Every8th);
}
