#pragma once
// The panorama viewer's projection: what a viewer inside a sphere sees of an
// equirectangular 360 x 180 degree RGB48 panorama, rendered in square tiles
// that interpolate the source position linearly and compute it exactly only
// across the left/right seam and near the poles. It follows the view
// renderers' conventions (MP_ViewRender.h); its row bands end at multiples of
// 32 rows, so a view height that is no multiple of 32 leaves its last rows
// unwritten.
#include <cstdint>

// Renders the view at yaw and pitch (radians) and zoom z (larger = narrower
// field of view) into W x H pixels of `output`, whose rows are S pixels
// apart; alpha is 255. Nothing is written when the panorama or the output is
// null, W or H is not positive or S is below W. A panorama of width or height
// 0 or less gives a view of the background colour. No read leaves the
// panorama, whatever the angles and the zoom.
void MP_RenderPanoramaView(float yaw, float pitch, float zoom, int W, int H, int S, int panoramaWidth,
                           int panoramaHeight, const uint16_t* panorama, uint32_t* output);

// The same view with every tile on the exact path: the cost the tiles save,
// for the benchmarks.
void MP_RenderPanoramaViewExact(float yaw, float pitch, float zoom, int W, int H, int S, int panoramaWidth,
                                int panoramaHeight, const uint16_t* panorama, uint32_t* output);
