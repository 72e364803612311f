#pragma once
// The geometry of the polygon mosaic, callable on its own: a jittered grid of
// vertices snapped to the strongest edge near each grid point, the triangles
// of its cells, their rasterisation into a label map and the one-level merge
// of labels of similar mean colour.

#include <cstdint>

namespace mp_artistic::polygon {

constexpr int MAX_VERTICES = 44000;
constexpr int MAX_TRIANGLES = 88000;

struct Grid
{
    int Kx = 0; // cells across
    int Ky = 0; // cells down
    int jx = 1; // jitter amplitudes
    int jy = 1;
};

// Cells along the longer side from the fineness slider, the grid of a
// width x height image.
Grid gridFor(int width, int height, float fineness);

// Vertices l x (Kx + 1) + c as fractions of (width - 1) and (height - 1); the
// engine generator is seeded first. Returns the vertex count.
int placeVertices(const uint16_t* edges, int width, int height, const Grid& grid, float* vx, float* vy);
// Two triangles per cell (vertex index triples). Returns the triangle count.
int makeTriangles(const Grid& grid, int32_t* triangles);
// Rasterises the triangles in list order into labels (label t, or t >> 1 for
// quadrilaterals); pixels no triangle covers keep their label. Returns the
// largest label written, or -1.
int rasterise(const float* vx, const float* vy, const int32_t* triangles, int count, bool quads, int width,
              int height, int32_t* labels);
// remap[k] for labels 0..largest: each label not yet merged collects every
// later unmerged label whose mean differs by less than threshold in all
// three channels.
void dissolve(const uint16_t* means, int largest, int threshold, int32_t* remap);

} // namespace mp_artistic::polygon
