#pragma once
// The texture machinery of the structure kernels (private to this folder):
// the slot families and the rule by which the "Typ" slider picks a slot, the
// fetch with its format check, the widened and turned copy of a texture, the
// placement rectangle and its stretch pass, and the overlay colour step that
// the overlay rows and the later structure rows share.

#include "MP_LightFrame.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

namespace mp_light {

// One structure kernel's texture family: slots base .. base + count, all
// held in one pixel format (6 bytes per pixel RGB48, 3 bytes 8-bit RGB).
struct TextureFamily
{
    const char* kernel;
    int base;
    int count;
    int bytesPerPixel;
};
std::span<const TextureFamily> textureFamilies();
// The family of a kernel name; the program's own table, so a name that is
// not there is a programming error (std::abort).
const TextureFamily& textureFamily(std::string_view kernel);

// slot = trunc(typ x count + 0.05) + base in single precision, or -1 when that
// lies outside the slot table (or outside int range, or typ is not finite).
int textureSlot(float typ, int base, int count);

// A slot's pixels as the family reads them.
struct TextureView
{
    const void* pixels = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    int slot = -1;
};
// False when the slot is empty, holds another pixel format than the family's
// (an 8-bit slot read as RGB48 would read twice past its pixels) or has no
// usable size.
bool fetchTexture(const TextureFamily& family, float typ, TextureView& view);

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
using HeapImage = std::unique_ptr<uint16_t[], FreeDeleter>;
// width x height RGB48 pixels on the heap, cleared when `cleared`; empty when
// the size overflows or the allocation fails.
HeapImage allocImage(int width, int height, bool cleared);

// A heap copy of a texture widened to RGB48 (8-bit channels x 256, so 255
// becomes 65280; RGB48 texels as they are); empty when it cannot be had.
HeapImage widenTexture(const TextureView& texture);
// The widened copy of a texture (8-bit channels x 256, RGB48 as they are),
// turned in place about its centre with angle argument `angle` (0.5 leaves
// it unturned). MP_SUCCESS, MP_OUTOFMEMORY when the copy or the turn cannot
// have its memory, MP_ABORTED when the turn was stopped.
int prepareTexture(const TextureView& texture, float angle, HeapImage& prepared);

// trunc(v) toward zero, held to +-2^30 so that damaged presets cannot make
// the conversion undefined; NaN gives 0.
int truncHeld(float v);

// Puts the unclipped rectangle into the context and its columns clipped to
// the image into colfirst/colend; r0/r1 receive its rows clipped likewise.
void placeRectangle(MP_KernelJobContext& c, int x0, int x1, int y0, int y1, int& r0, int& r1);

// One pass over the rows [r0, r1) in as many bands as the band plan gives
// per pass, band b ending at r0 + trunc(b x (r1 - r0) / N); empty bands are
// not started. MP_ABORTED when the abort flag kept bands from running.
int runClippedRows(KernelFile& file, MP_TaskFunc worker, int r0, int r1);

constexpr float MP_EPSILON = 0.001f;

// The overlay colour step on a colour 0..1: a hue shift (turns) and a
// saturation shift through HSV. `full` adds the black test before and the
// show-through of the unconverted colour in bright pixels after (saturation
// above 0); without it only the conversion runs, as the toning and double
// exposure rows use it.
inline void overlayColour(float rgb[3], float hue, float saturation, bool full)
{
    const float r = rgb[0], g = rgb[1], b = rgb[2];
    if (full && r == 0.0f && g == 0.0f && b == 0.0f)
        return;
    const float v = std::fmax(r, std::fmax(g, b));
    float delta = v - std::fmin(r, std::fmin(g, b));
    if (delta <= 0.0f)
        delta = MP_EPSILON;
    float h;
    if (v == r)
        h = (g - b) / delta;
    else if (v == g)
        h = (b - r) / delta + 2.0f;
    else
        h = (r - g) / delta + 4.0f;
    h *= 60.0f;
    if (h < 0.0f)
        h += 360.0f;
    float s = delta / v + saturation;
    if (s > 1.0f)
        s = 1.0f;
    if (s < 0.001f)
        s = 0.001f;
    h += hue * 360.0f;
    if (h < 0.0f)
        h += 360.0f;
    if (h >= 360.0f)
        h -= 360.0f;
    const float hh = h * 0.016666666f;
    const float fi = std::floor(hh);
    const float f = hh - fi;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    float out[3] = {r, g, b};
    switch (int(fi)) {
    case 0: out[0] = v, out[1] = t, out[2] = p; break;
    case 1: out[0] = q, out[1] = v, out[2] = p; break;
    case 2: out[0] = p, out[1] = v, out[2] = t; break;
    case 3: out[0] = p, out[1] = q, out[2] = v; break;
    case 4: out[0] = t, out[1] = p, out[2] = v; break;
    case 5: out[0] = v, out[1] = p, out[2] = q; break;
    default: break;
    }
    if (full && saturation > 0.0f) {
        const float m = (r + g + b) * 0.33333f;
        out[0] = (1.0f - m) * out[0] + m * r;
        out[1] = (1.0f - m) * out[1] + m * g;
        out[2] = (1.0f - m) * out[2] + m * b;
    }
    rgb[0] = out[0];
    rgb[1] = out[1];
    rgb[2] = out[2];
}

} // namespace mp_light
