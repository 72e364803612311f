#pragma once
// The drivers of the artistic kernels, reached by name through the kernel
// table.

#include "engine/core/MP_Kernel.h"

#define MP_ARTISTIC_DRIVER(name)                                                                      \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn, \
             int bytesPerPixelOut, const MP_Params* params)

// Cells in the nearest colour of a 16-colour home-computer palette.
MP_ARTISTIC_DRIVER(MP_calcPixelC64);
// A raster of dots that grow with the darkness under them.
MP_ARTISTIC_DRIVER(MP_calcPixelHalftone);
// Patches of flat colour grown from seeds around the image centre.
MP_ARTISTIC_DRIVER(MP_calcPixelPainting);
// Light streaks running towards a centre point.
MP_ARTISTIC_DRIVER(MP_calcPixelWarp);
// The luminance lit as a relief: the colour times the light (also a service
// of the painting kernels), every channel lifted to the light, and the soft
// relief toned towards a colour.
MP_ARTISTIC_DRIVER(MP_calcPixelWaxPaint);
MP_ARTISTIC_DRIVER(MP_calcPixelPlastics);
MP_ARTISTIC_DRIVER(MP_calcPixelSoftRelief);
// Regions grown over the luminance, painted in their means and lit as a relief.
MP_ARTISTIC_DRIVER(MP_calcPixelOelbild);
// Layers of brush strokes over the picture, or in watercolour on a white sheet.
MP_ARTISTIC_DRIVER(MP_calcPixelPaintbrush);
MP_ARTISTIC_DRIVER(MP_calcPixelAquaPaintbrush);
// Luminance steps; tiles of hue-turned copies; hue turned by luminance.
MP_ARTISTIC_DRIVER(MP_calcPixelPosterize);
MP_ARTISTIC_DRIVER(MP_calcPixelPopart);
MP_ARTISTIC_DRIVER(MP_calcPixelPsycho);
// Channels taken away with depth; black or white against a neighbourhood
// percentile; the luminance folded back on itself.
MP_ARTISTIC_DRIVER(MP_calcPixelUnderWater);
MP_ARTISTIC_DRIVER(MP_calcPixelBlackWhite);
MP_ARTISTIC_DRIVER(MP_calcPixelColorSolarize);
// One colour kept, the rest grey (and the inverse).
MP_ARTISTIC_DRIVER(MP_calcPixelSinCity);
MP_ARTISTIC_DRIVER(MP_calcPixelInvSinCity);
// A frame of one colour with rounded inner corners.
MP_ARTISTIC_DRIVER(MP_calcPixelBorder);
// Pencil lines through a masking curve, the same lines in the pixel's colour,
// and comic outlines over a solarised, posterised fill.
MP_ARTISTIC_DRIVER(MP_calcPixelPencilPaint);
MP_ARTISTIC_DRIVER(MP_calcPixelColorPencilPaint);
MP_ARTISTIC_DRIVER(MP_calcPixelComicPaint);
// A neighbourhood vote for the mean colour, colour flowing to the brightest
// neighbour, and edges drawn as glowing light.
MP_ARTISTIC_DRIVER(MP_calcPixelOilpaint);
MP_ARTISTIC_DRIVER(MP_calcPixelPointilize);
MP_ARTISTIC_DRIVER(MP_calcPixelLightPaint);
// The Mandelbrot set coloured by escape count, and the picture laid over
// itself turned once per corner.
MP_ARTISTIC_DRIVER(MP_calcPixelMandelbrot);
MP_ARTISTIC_DRIVER(MP_calcPixelKaleidoskop);
// A mosaic of flat-coloured triangles or quadrilaterals snapped to the edges.
MP_ARTISTIC_DRIVER(MP_calcPixelPolygonize);
// A flag stretched over the picture, and football or Halloween motifs
// multiplying it.
MP_ARTISTIC_DRIVER(MP_calcPixelFlags);
MP_ARTISTIC_DRIVER(MP_calcPixelMotiv);
MP_ARTISTIC_DRIVER(MP_calcPixelHWMotiv);
// Shaded spheres on a raster ("bubble tea"), and air and soap bubbles
// scattered around an emitter from six bubble textures.
MP_ARTISTIC_DRIVER(MP_calcPixelBubble);
MP_ARTISTIC_DRIVER(MP_calcPixelAirBubbles);
MP_ARTISTIC_DRIVER(MP_calcPixelSoapBubbles);
// Staggered rows of shaded cube sprites mixed in through a masking curve.
MP_ARTISTIC_DRIVER(MP_calcPixelCubify);
// Mosaics of tiles cut from the picture's own sections or from a theme sheet.
MP_ARTISTIC_DRIVER(MP_calcPixelRiziMosaik);
MP_ARTISTIC_DRIVER(MP_calcPixelThemeMosaik);
