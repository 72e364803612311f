#pragma once
// The selective painter's whole-mask routines: picking a mask by colour,
// luminance or detail around an image position, pasting one mask into another
// with a boolean combination, and colouring a mask into a 32-bit display image.
// Masks are Grey16 planes (0 not selected, 65535 fully selected); images RGB48.

#include <cstdint>

// Result codes besides those of MP_Types.h.
constexpr int MP_UNKNOWNMASKKIND = -99;

// Channel means of the (2 radius + 1)^2 window around (x, y), every coordinate
// clamped into the image, each sum divided by the window's pixel count
// (integer quotient). A null or empty buffer yields 0; null outputs are skipped.
void MP_CalcRGB48WindowMean(int x, int y, int width, int height, const uint16_t* buffer, int radius, int* mean0,
                            int* mean1, int* mean2);

// Pick routines: every pixel of the image whose distance to the picked place
// lies within the tolerance gets a value falling linearly from 65535 at
// distance 0. Mode 1 overwrites the mask; any other mode keeps the larger of
// old and new value per pixel. The pick position is clamped into the image.
// Return 0, MP_ZEROPOINTER for a null mask or image, MP_NORESOLUTION for an
// empty size, MP_OUTOFMEMORY when the working buffers cannot be had (the mask
// is then unchanged).
int MP_UI_CreateMaskAtPosFromColor(int mode, int x, int y, int width, int height, uint16_t* mask,
                                   const uint16_t* image, float tolerance);
int MP_UI_CreateMaskAtPosFromLuminance(int mode, int x, int y, int width, int height, uint16_t* mask,
                                       const uint16_t* image, float tolerance);
int MP_UI_CreateMaskAtPosFromDetail(int mode, int x, int y, int width, int height, uint16_t* mask,
                                    const uint16_t* image, float tolerance);
// kind 0 luminance, 1 colour, 2 detail; add flag 1 adds to the mask (mode 0),
// anything else replaces it (mode 1). MP_UNKNOWNMASKKIND for another kind.
int MP_UI_CreateMaskAtPos(int kind, int addFlag, int x, int y, int width, int height, uint16_t* mask,
                          const uint16_t* image, float tolerance);

// Per pixel of destination: operation 0 copies the source, 1 keeps the larger,
// 2 the smaller value, 3 writes the absolute difference; any other operation
// changes nothing. Source and destination may be one plane. Returns 0,
// MP_ZEROPOINTER when either mask is null, MP_NORESOLUTION for an empty size.
int MP_MT_CalcSPGrey16PasteBoolean(int operation, int width, int height, const uint16_t* source,
                                   uint16_t* destination);

// Colours the rectangle [x0, x1) x [y0, y1) of the mask (clamped to the mask)
// into destination rows of destinationWidth values, starting at the
// rectangle's corner: each pixel becomes the table entry of its high byte,
// entry i having the level v = trunc((i / 255)^power x 255) (power clamped to
// 0.001 .. 1e9) as alpha and colour level with the alpha flag, else alpha 255;
// each colour channel is then (level x component) >> 8. The rectangle is also
// cut to destinationWidth x destinationHeight, so nothing is written beyond
// the destination. Nothing happens for a null buffer or an empty size.
void MP_MT_ColorizeGrey16ToARGB32(int width, int height, int x0, int y0, int x1, int y1, int destinationWidth,
                                  int destinationHeight, const uint16_t* mask, uint32_t* destination,
                                  int alphaFlag, float power, int red, int green, int blue);
