#pragma once
// The texture slot table: 1280 slots in which the main window keeps the
// textures that texture-based kernels sample.
#include <cstdint>

constexpr int MP_TEXTURE_SLOTS = 1280;

struct MP_TextureSlot
{
    void* pixels = nullptr;
    int width = -1;
    int height = -1;
    int bytesPerPixel = 0; // 6 for RGB48 textures, 3 for 8-bit ones
    int value = 0;         // recorded by the loader, read by the thumbnail renderer
    int needed = 0;        // 1: the main window should load this slot
};

extern MP_TextureSlot MP_TextureSlotTable[MP_TEXTURE_SLOTS];

void MP_UI_ClearTextureSlots();
void MP_UI_AllocTexture(int slot, int width, int height, int bytesPerPixel, int value);
void MP_UI_SetTexture(int slot, int width, int height, void* pixels, int bytesPerPixel);
void MP_UI_FreeTexture(int slot);
void MP_UI_FreeAllTextures();
void* MP_UI_GetTextureData(int slot);
int MP_UI_GetTextureWidth(int slot);
int MP_UI_GetTextureHeight(int slot);
// The RGB48 pixels of a slot with its size, or null when the slot is empty,
// outside the table, not 6 bytes per texel or smaller than 1 x 1: reading such
// a block as RGB48 would run past it.
const uint16_t* MP_UI_GetTextureRGB48(int slot, int* width, int* height);
void MP_UI_SetTextureNeeded(int slot, int flag);
int MP_UI_GetTextureNeeded(int slot);
double MP_UI_GetTextureMemory();
