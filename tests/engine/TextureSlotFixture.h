#pragma once
// Puts a small synthetic texture into a texture slot for the kernels that
// sample textures, and empties the slot again when it goes out of scope.

#include "engine/pixels/MP_Textures.h"

#include <cstdint>
#include <cstring>
#include <functional>

// Puts an RGB48 texture whose three channels hold value(x, y) into a slot (a
// shape for the kernels that read a mask from the green channel). The slot
// keeps it until it is freed or the engine restarts.
inline void fillTextureSlot(int slot, int width, int height, const std::function<int(int x, int y)>& value)
{
    MP_UI_AllocTexture(slot, width, height, 6, 0);
    auto* data = static_cast<uint16_t*>(MP_UI_GetTextureData(slot));
    if (!data)
        return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                data[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)] = uint16_t(value(x, y));
}

class TestTextureSlot
{
public:
    // bytesPerPixel 6 (RGB48) or 3 (RGB24); a diagonal colour pattern.
    TestTextureSlot(int slot, int width, int height, int bytesPerPixel)
        : TestTextureSlot(slot, width, height, bytesPerPixel,
                          [bytesPerPixel](int x, int y, int c) {
                              const int v = ((x + y) * 37 + c * 85) & 0xFF;
                              return bytesPerPixel == 6 ? v * 257 : v;
                          })
    {
    }
    // Texels from texel(x, y, channel): 0..255 for 8-bit slots, 0..65535 for RGB48.
    TestTextureSlot(int slot, int width, int height, int bytesPerPixel,
                    const std::function<int(int x, int y, int c)>& texel)
        : slot_(slot)
    {
        MP_UI_AllocTexture(slot, width, height, bytesPerPixel, 0);
        void* data = MP_UI_GetTextureData(slot);
        if (!data)
            return;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int v = texel(x, y, c);
                    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c);
                    if (bytesPerPixel == 6)
                        static_cast<uint16_t*>(data)[i] = uint16_t(v);
                    else
                        static_cast<uint8_t*>(data)[i] = uint8_t(v);
                }
    }
    // An RGB48 texture whose three channels hold value(x, y).
    TestTextureSlot(int slot, int width, int height, const std::function<int(int x, int y)>& value) : slot_(slot)
    {
        fillTextureSlot(slot, width, height, value);
    }
    ~TestTextureSlot() { MP_UI_FreeTexture(slot_); }
    TestTextureSlot(const TestTextureSlot&) = delete;
    TestTextureSlot& operator=(const TestTextureSlot&) = delete;

    bool ready() const { return MP_UI_GetTextureData(slot_) != nullptr; }

private:
    int slot_;
};
