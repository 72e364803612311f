// The 16-colour cells: the picture averaged over cells twice as wide as high,
// each cell painted in the nearest palette colour. The walk runs on the
// caller's thread and writes the target directly.
#include "MP_ArtFrame.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"

#include <algorithm>

namespace {

constexpr int c64PaletteSize = 16;
constexpr uint8_t c64Palette[c64PaletteSize][3] = {
    {0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178}, {111, 61, 134},  {88, 141, 67},
    {53, 40, 121},   {184, 199, 111}, {111, 79, 37},  {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149},
};

// Cell height 1..10 from the slider; a damaged value counts as its nearest end.
int c64CellHeight(float slider)
{
    // The slider's 0..1 range maps onto 1..10, and the 0.05 nudge stops a product that lands just
    // under a whole number from truncating one step low; slider 0.5 gives 5.5 + 0.05, so the cell
    // is 5 rows high and 10 columns wide.
    const float c = (slider * 9.0f + 1.0f) + 0.05f;
    // A NaN slider fails this negated test, so it also yields height 1.
    if (!(c >= 1.0f))
        return 1;
    // The clamp comes before the int conversion, so a huge float is never converted out of range.
    return c >= 4096.0f ? 4096 : int(c);
}

// The palette entry nearest to an 8-bit colour; ties keep the lower index.
int c64Nearest(int r, int g, int b)
{
    int best = 0;
    // The start value is above any possible distance, because three squared 8-bit differences
    // total at most 3 × 255² = 195075; the first entry therefore always replaces it.
    int bestDistance = 134217727;
    for (int i = 0; i < c64PaletteSize; ++i) {
        const int dr = r - c64Palette[i][0];
        const int dg = g - c64Palette[i][1];
        const int db = b - c64Palette[i][2];
        const int d = dr * dr + dg * dg + db * db;
        // The strict comparison lets a later entry win only when it is strictly closer.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelC64)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    int started = MP_SUCCESS;
    if (!mp_artistic::callStarts(width, height, source, destination, params, &started))
        return started;
    mp_artistic::BlendChoice choice;
    // Decides whether the cell colour is blended through masks or copied plainly; a failing status
    // is returned unchanged.
    const int r = mp_artistic::decideBlend(width, height, 1, 2, *params, choice);
    if (r != MP_SUCCESS)
        return r;
    mp_artistic::KernelJobContext blend;
    blend.width = width;
    blend.height = height;
    blend.opacity = choice.opacity;
    blend.mode = choice.mode;
    blend.masks = choice.masks;
    blend.params = params;

    // The blend path takes 0..1 floats on the same scale as the 16-bit words of the plain path:
    // 255 becomes 65280 × MP_INV65535, about 0.996.
    float paletteFloat[c64PaletteSize][3];
    for (int i = 0; i < c64PaletteSize; ++i)
        for (int k = 0; k < 3; ++k)
            paletteFloat[i][k] = float(int(c64Palette[i][k]) * 256) * MP_INV65535;

    const int c = c64CellHeight(params->p[0][0]);
    const size_t stride = size_t(width) * 3;
    for (int y0 = 0; y0 < height; y0 += c) {
        const int y1 = std::min(y0 + c, height);
        // Cells are 2c columns wide and c rows high; min clips the last cell of each row and
        // column to the image.
        for (int x0 = 0; x0 < width; x0 += 2 * c) {
            const int x1 = std::min(x0 + 2 * c, width);
            int64_t sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                const uint16_t* s = source + size_t(y) * stride + size_t(x0) * 3;
                for (int x = x0; x < x1; ++x, s += 3) {
                    sum[0] += s[0];
                    sum[1] += s[1];
                    sum[2] += s[2];
                }
            }
            // Neither width nor height of a clipped cell can be zero, so the divisions below are
            // always defined.
            const int64_t n = int64_t(x1 - x0) * int64_t(y1 - y0);
            // The 16-bit mean is shifted down to 8 bits before the palette search; a mean of 32896
            // becomes 128.
            const int e = c64Nearest(int(sum[0] / n) >> 8, int(sum[1] / n) >> 8, int(sum[2] / n) >> 8);
            const uint16_t word[3] = {uint16_t(c64Palette[e][0] * 256), uint16_t(c64Palette[e][1] * 256),
                                      uint16_t(c64Palette[e][2] * 256)};
            for (int y = y0; y < y1; ++y) {
                const size_t first = size_t(y) * stride + size_t(x0) * 3;
                const uint16_t* s = source + first;
                uint16_t* d = destination + first;
                // Without blending, the cell colour is copied over the pixels and the source is
                // not read.
                if (!choice.blend) {
                    for (int x = x0; x < x1; ++x, d += 3)
                        mp_artistic::copyPixel(word, d);
                    continue;
                }
                const MP_GeometryRow lists = mp_artistic::maskRow(blend, y);
                for (int x = x0; x < x1; ++x, s += 3, d += 3)
                    mp_artistic::blendStep(blend, lists, x, s, d, [&](float E[3]) {
                        E[0] = paletteFloat[e][0];
                        E[1] = paletteFloat[e][1];
                        E[2] = paletteFloat[e][2];
                    });
            }
        }
        // Progress is reported only when a cell row ends on a multiple of 1024 rows, but the abort
        // flag is read after every cell row.
        if (y1 % 1024 == 0)
            MP_ReportKernelProgress(float(y1) / float(height));
        if (MP_UI_GetAbort())
            return MP_ABORTED;
    }
    return MP_SUCCESS;
}
