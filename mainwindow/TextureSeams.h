#pragma once
// Making a 1024 x 1024 RGB48 texture tileable: half shifts with wrap-around
// and the three edge-matching methods. Every blend uses 14-bit fixed-point
// weights. `image` holds the input and receives the result; `work` is a
// second buffer of the same size.
#include <cstdint>
#include <functional>

constexpr int kTextureSeamEdge = 1024;

// dst = src moved by half the side in x and/or y, with wrap-around.
void TextureHalfShift(const uint16_t* src, uint16_t* dst, bool inX, bool inY);
// Mirror blending of the rows, then of the columns.
void TextureSeamSymmetric(uint16_t* image, uint16_t* work);
// Cross-fade towards the half-shifted image near the borders.
void TextureSeamRadial(uint16_t* image, uint16_t* work);

// The zigzag points of the stencil repair along the cross of the
// half-shifted image: x, y and radius as fractions, 2n entries.
struct STextureSeamPoints
{
    int count = 0;
    float x[200] = {};
    float y[200] = {};
    float radius[200] = {};
};
STextureSeamPoints TextureSeamStencilPoints(float structure);
// Seam repair by patches found with the stencil search; progress receives the
// fractions 0.5 .. 0.8 of the whole operation.
void TextureSeamStencil(uint16_t* image, uint16_t* work, float structure,
                        const std::function<void(float)>& progress);
