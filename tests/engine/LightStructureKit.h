#pragma once
// What the tests of the structure kernels share: filling a texture slot from
// a texel function without owning it (the thread runner restarts the engine,
// which empties the slots, so tests put textures back before every call) and
// an area mask over the left half of the image.
#include "KernelRecordBuilder.h"

#include "engine/pixels/MP_Textures.h"

#include <cstdint>
#include <functional>

using LightTexel = std::function<int(int x, int y, int c)>;

// Texels 0..255 for 8-bit slots (bpp 3), 0..65535 for RGB48 (bpp 6).
inline void putTexture(int slot, int w, int h, int bpp, const LightTexel& texel)
{
    MP_UI_AllocTexture(slot, w, h, bpp, 0);
    void* data = MP_UI_GetTextureData(slot);
    if (!data)
        return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c);
                if (bpp == 6)
                    static_cast<uint16_t*>(data)[i] = uint16_t(texel(x, y, c));
                else
                    static_cast<uint8_t*>(data)[i] = uint8_t(texel(x, y, c));
            }
}

inline MaskSetValues leftHalfMask()
{
    MaskSetValues m;
    m.width = 0.5f;
    m.height = 1.0f;
    m.sharpness = 0.6f;
    m.centerX = 0.0f;
    return m;
}
