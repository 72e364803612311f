#pragma once
// The writer's scan-line fill: an RGB48 image (rows top to bottom) into a
// FreeImage bitmap, bottom row first. 8 bits keep the high byte of each
// value (blue, green, red bytes); 16 bits copy red, green, blue unchanged.
// stepId >= 0 reports about twenty fractions 0..0.5 on that progress step.
#include <FreeImage.h>

#include <cstdint>

void FillBitmapFromRGB48(FIBITMAP* bitmap, int depth, const uint16_t* pixels, int width, int height, int stepId);
