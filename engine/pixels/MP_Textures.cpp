/*
 * Keeps a fixed global table of texture slots, each owning the pixel block it holds and releasing
 * it with std::free. Slots are filled by allocation here or by handing in a block, emptied by the
 * free functions and read through the getters. Every entry point ignores slot numbers outside the
 * table. The needed flag survives freeing and is cleared only by MP_UI_ClearTextureSlots or a new
 * flag.
 */
#include "MP_Textures.h"

#include "engine/core/MP_Buffers.h"

#include <cstdlib>

MP_TextureSlot MP_TextureSlotTable[MP_TEXTURE_SLOTS];

namespace {
// The unsigned cast rejects negatives in the same comparison, because -1 becomes a huge value.
bool validSlot(int slot) { return unsigned(slot) < unsigned(MP_TEXTURE_SLOTS); }

// bytesPerPixel and value are left as they were; only MP_UI_FreeTexture resets them.
void emptySlot(MP_TextureSlot& s)
{
    s.pixels = nullptr;
    s.width = -1;
    s.height = -1;
}
} // namespace

void MP_UI_ClearTextureSlots()
{
    // A second engine start must not leak what the slots still hold.
    for (MP_TextureSlot& s : MP_TextureSlotTable) {
        std::free(s.pixels);
        emptySlot(s);
        s.needed = 0;
    }
}

void MP_UI_AllocTexture(int slot, int width, int height, int bytesPerPixel, int value)
{
    if (!validSlot(slot))
        return;
    // The old block is freed first, so a failing size check or allocation leaves the slot empty.
    MP_UI_FreeTexture(slot);
    size_t bytes = 0;
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0 || !MP_SafeBufferSize(width, height, bytesPerPixel, &bytes))
        return;
    // The block's contents are uninitialised.
    void* pixels = std::malloc(bytes);
    if (!pixels)
        return;
    MP_TextureSlot& s = MP_TextureSlotTable[slot];
    s.pixels = pixels;
    s.width = width;
    s.height = height;
    s.bytesPerPixel = bytesPerPixel;
    s.value = value;
}

void MP_UI_SetTexture(int slot, int width, int height, void* pixels, int bytesPerPixel)
{
    if (!validSlot(slot))
        return;
    MP_TextureSlot& s = MP_TextureSlotTable[slot];
    // The slot takes ownership and later frees the block with std::free, so the block must come
    // from malloc. Handing in the block the slot already holds keeps it.
    if (s.pixels && s.pixels != pixels)
        std::free(s.pixels);
    s.pixels = pixels;
    s.width = width;
    s.height = height;
    s.bytesPerPixel = bytesPerPixel;
}

void MP_UI_FreeTexture(int slot)
{
    if (!validSlot(slot))
        return;
    MP_TextureSlot& s = MP_TextureSlotTable[slot];
    if (!s.pixels)
        return;
    std::free(s.pixels);
    emptySlot(s);
    s.bytesPerPixel = 0;
    s.value = -1;
}

void MP_UI_FreeAllTextures()
{
    for (MP_TextureSlot& s : MP_TextureSlotTable) {
        std::free(s.pixels);
        emptySlot(s);
    }
}

void* MP_UI_GetTextureData(int slot) { return validSlot(slot) ? MP_TextureSlotTable[slot].pixels : nullptr; }
int MP_UI_GetTextureWidth(int slot) { return validSlot(slot) ? MP_TextureSlotTable[slot].width : -1; }
int MP_UI_GetTextureHeight(int slot) { return validSlot(slot) ? MP_TextureSlotTable[slot].height : -1; }
const uint16_t* MP_UI_GetTextureRGB48(int slot, int* width, int* height)
{
    if (!validSlot(slot))
        return nullptr;
    const MP_TextureSlot& s = MP_TextureSlotTable[slot];
    // Six bytes per texel are three 16-bit channels. Callers must pass valid width and height
    // pointers whenever a slot qualifies.
    if (!s.pixels || s.bytesPerPixel != 6 || s.width < 1 || s.height < 1)
        return nullptr;
    *width = s.width;
    *height = s.height;
    return static_cast<const uint16_t*>(s.pixels);
}
void MP_UI_SetTextureNeeded(int slot, int flag)
{
    if (validSlot(slot))
        MP_TextureSlotTable[slot].needed = flag;
}
int MP_UI_GetTextureNeeded(int slot) { return validSlot(slot) ? MP_TextureSlotTable[slot].needed : 0; }

double MP_UI_GetTextureMemory()
{
    // Each slot in 64 bits: one large texture alone passes 2 GB.
    uint64_t total = 0;
    // For example, a single 20000 x 20000 texture at 6 bytes per texel adds 2.4e9 bytes.
    for (const MP_TextureSlot& s : MP_TextureSlotTable)
        if (s.pixels && s.width > 0 && s.height > 0 && s.bytesPerPixel > 0)
            total += uint64_t(s.width) * uint64_t(s.height) * uint64_t(s.bytesPerPixel);
    return double(total);
}
