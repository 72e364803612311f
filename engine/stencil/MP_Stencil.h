#pragma once
// Stencil retouching: a circular patch of the image (the source) is copied
// softly onto a defect (the target). The routines find the best source for a
// target, apply a whole stencil list, and show the image's local variation so
// that spots stand out. Coordinates are fractions of the image width and
// height; a radius is a fraction of the shorter side.
#include <cstdint>

constexpr int MP_STENCIL_MAX = 200;

// The form in which a caller hands its stencils to the engine.
struct SStencilArrays
{
    uint32_t count = 0;
    float targetX[MP_STENCIL_MAX] = {};
    float targetY[MP_STENCIL_MAX] = {};
    float sourceX[MP_STENCIL_MAX] = {};
    float sourceY[MP_STENCIL_MAX] = {};
    float radius[MP_STENCIL_MAX] = {};

    void Clear() { *this = SStencilArrays(); }
};

// Sets MP_StencilSearch by quality: below 0, 0 and 100 fast; 1 good; 2
// excellent; 3 and 4 reach beyond the stencil; 99 coarse; any other quality
// leaves the values as they are.
void MP_StencilSetSearchPreset(int quality);

// The best source for entry `index` of the list, written as fractions to
// outX/outY. scale below 1 searches a reduced copy. Returns MP_SUCCESS,
// MP_OUTOFMEMORY or MP_NOMATCH (outputs -1), or MP_ZEROPOINTER (outputs
// untouched). The result does not depend on the thread count.
int MP_StencilFindBestMatch(float scale, int count, int index, const float* targetX, const float* targetY,
                            const float* radius, int width, int height, const uint16_t* image, float* outX,
                            float* outY);

// Copies every entry whose four coordinates lie in [0, 1] from sourceImage
// onto destination, in list order (later entries win where targets overlap).
// Sources are always read from sourceImage, which may be destination itself.
void MP_StencilApply(int count, const float* targetX, const float* targetY, const float* radius, const float* sourceX,
                     const float* sourceY, int width, int height, uint16_t* destination, const uint16_t* sourceImage);

// One soft circle: weight (1 - (d/R)^4) in 12-bit fixed point, the centre
// taking the source, the rim keeping the destination. MP_ZEROPOINTER for a
// missing buffer.
int MP_StencilCopyCircle(float targetX, float targetY, float radius, float sourceX, float sourceY, int width,
                         int height, uint16_t* destination, const uint16_t* sourceImage);

// Marks (sets to 1) the pixels strictly inside the circle; a radius of 0 or
// less marks the centre pixel. MP_ZEROPOINTER for a null mask.
int MP_StencilMarkCircle(float centreX, float centreY, float radius, int width, int height, uint8_t* mask);

// The local gradient strength in grey, replacing 245/256 (intensity 0) to all
// (intensity 1) of the image, then stretched to the full range. input and
// output may be the same buffer.
void MP_StencilShowVariation(float intensity, int width, int height, const uint16_t* input, uint16_t* output);
