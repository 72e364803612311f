#pragma once
// How the kernel runner cuts an image: in one piece, or in strips of
// MP_KERNELSTRIPE_HEIGHT output rows that carry R rows of margin above and
// below. Pure functions, so the arithmetic is tested without a device.

// One strip: which image rows go to the device and which of them are computed.
struct MP_Strip
{
    int outputRow = 0;   // F: first image row this strip computes
    int uploadRow = 0;   // image row of the block's first row (the record's y_offset)
    int uploadRows = 0;  // G: rows held in the device buffers
    int computeRow = 0;  // first computed row within the block
    int computeRows = 0; // rows computed
};

// Number of strips for an image height (0 for a height of 0 or less).
int MP_stripCount(int height);
// Strip s (0-based) of an image of the given height for a margin of R rows
// (0 <= R <= MP_MAX_KERNEL_HEIGHT). The block starts R rows above F (row 0 at
// most) and ends R rows below the last computed row (the last image row at most).
MP_Strip MP_planStrip(int s, int height, int R);

enum class MP_Cut { Whole, Strips, Cpu };

// The runner's choice of cut for a call in `mode`: the whole image when it is
// lower than R + 500 rows, when the kernel moves pixels, or when source and
// result fit into 0.9 of the mode's allocation limit; otherwise strips in an
// OpenCL mode (only for R up to MP_MAX_KERNEL_HEIGHT) and the CPU otherwise.
MP_Cut MP_chooseCut(int mode, bool geometryKernel, int width, int height, int bytesPerPixelIn,
                    int bytesPerPixelOut, int R, double allocationLimit);
