/*
 * Builds the shared HSV cube table and keeps one create-mask working buffer. MP_CM_InitHSVTable
 * fills MP_CM_HSVTable plane by plane through MP_RunRowBands. MP_UI_AllocCreateMaskBuffer caches a
 * single buffer keyed by image pointer, width, height and form: on a match it returns the cached
 * buffer; otherwise it releases it, builds the requested form in row bands, box-blurs it in place
 * and records the new key only after every step succeeded. The getters report that key.
 */
#include "MP_ColorModuleTables.h"

#include "MP_BoxBlur.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

uint16_t MP_CM_HSVTable[MP_CM_LEVELS * MP_CM_LEVELS * MP_CM_LEVELS * 3];
uint16_t MP_CM_RGBTable[MP_CM_LEVELS * MP_CM_LEVELS * MP_CM_LEVELS];

namespace {
uint16_t* createMaskBuffer = nullptr;
int createMaskWidth = 0;
// -1 marks that no buffer is cached; the getters return these values as they stand.
int createMaskHeight = -1;
int createMaskForm = -1;
// The picture the buffer was built from: a new picture of the same size must
// not be picked in the old one.
const uint16_t* createMaskImage = nullptr;

struct CreateMaskFormJob
{
    int width;
    int height;
    const uint16_t* image;
    uint16_t* buffer;
};

// Squares each channel, adding 0.001 so that black still has a direction, and scales the triple to
// length 65535. Example: grey pixels give about 37836 per channel; (65535, 0, 0) gives 65534, 65,
// 65. The min keeps rounding from going above 65535.
void CreateMaskChromaticityRows(const CreateMaskFormJob& job, int first, int end)
{
    const size_t from = size_t(first) * size_t(job.width) * 3;
    const size_t to = size_t(end) * size_t(job.width) * 3;
    for (size_t i = from; i < to; i += 3) {
        float c[3];
        for (int k = 0; k < 3; ++k) {
            const float x = float(job.image[i + size_t(k)]) / 65535.0f;
            c[k] = x * x + 0.001f;
        }
        const float length = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        for (int k = 0; k < 3; ++k)
            job.buffer[i + size_t(k)] = uint16_t(std::min(65535.0f * c[k] / length, 65535.0f));
    }
}

// Each sample becomes the mean absolute difference to its 8 neighbours. At the border, indices are
// clamped to the edge, so a 1 x 1 image gives 0; the int sum is at most 8 * 65535.
void CreateMaskDetailRows(const CreateMaskFormJob& job, int first, int end)
{
    const size_t w = size_t(job.width);
    for (int y = first; y < end; ++y) {
        const size_t rows[3] = {size_t(std::max(y - 1, 0)), size_t(y), size_t(std::min(y + 1, job.height - 1))};
        for (int x = 0; x < job.width; ++x) {
            const size_t cols[3] = {size_t(std::max(x - 1, 0)), size_t(x), size_t(std::min(x + 1, job.width - 1))};
            const uint16_t* centre = job.image + (size_t(y) * w + size_t(x)) * 3;
            int sums[3] = {0, 0, 0};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    if (i == 1 && j == 1)
                        continue;
                    const uint16_t* n = job.image + (rows[j] * w + cols[i]) * 3;
                    for (int k = 0; k < 3; ++k)
                        sums[k] += std::abs(int(centre[k]) - int(n[k]));
                }
            uint16_t* out = job.buffer + (size_t(y) * w + size_t(x)) * 3;
            for (int k = 0; k < 3; ++k)
                out[k] = uint16_t(sums[k] / 8);
        }
    }
}

// Box size of the blur after building: larger for larger pictures.
int CreateMaskBlurSize(int width, int height)
{
    // Example: 4000 x 3000 = 12 megapixels gives 4; under 3 gives 2, and 18 or more gives 6.
    const float megapixels = float(double(width) * double(height) / 1000000.0);
    return megapixels < 3.0f ? 2 : megapixels < 18.0f ? 4 : 6;
}
} // namespace

namespace {
struct SHSVTableJob
{
};

// Planes first..end-1 of the cube (the red level); every cell depends on its
// levels alone, so the bands give the same table for any thread count.
void hsvTablePlanes(const SHSVTableJob&, int first, int end)
{
    // Level 127 maps to 1.0, so the levels span 0..1.
    const float step = 0.007874016f; // 1/127
    // Cells are written in order from the start of plane first, three samples each; the hue,
    // saturation and value stores truncate.
    uint16_t* cell = MP_CM_HSVTable + size_t(first) * MP_CM_LEVELS * MP_CM_LEVELS * 3;
    for (int i = first; i < end; ++i)
        for (int j = 0; j < MP_CM_LEVELS; ++j)
            for (int k = 0; k < MP_CM_LEVELS; ++k, cell += 3) {
                float h, s, v;
                MP_RGBtoHSV(float(i) * step, float(j) * step, float(k) * step, &h, &s, &v);
                cell[0] = uint16_t(h * 65535.0f);
                cell[1] = uint16_t(s * 65535.0f);
                cell[2] = uint16_t(v * 65535.0f);
            }
}
} // namespace

void MP_CM_InitHSVTable()
{
    MP_RunRowBands<SHSVTableJob, hsvTablePlanes>(SHSVTableJob{}, MP_CM_LEVELS, MP_UI_GetThreadCount());
}

void MP_UI_ReleaseCreateMaskBuffer()
{
    std::free(createMaskBuffer);
    createMaskBuffer = nullptr;
    createMaskWidth = 0;
    createMaskHeight = -1;
    createMaskForm = -1;
    createMaskImage = nullptr;
    if (MP_UI_GetVerbose() == 1)
        std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}

// Width is 0 and height and form are -1 while nothing is cached.
int MP_UI_GetCreateMaskBufferWidth() { return createMaskWidth; }
int MP_UI_GetCreateMaskBufferHeight() { return createMaskHeight; }
int MP_UI_GetCreateMaskBufferForm() { return createMaskForm; }

uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const uint16_t* image, int form)
{
    // A hit also needs the same image pointer, not just the same size and form.
    if (createMaskBuffer && width == createMaskWidth && height == createMaskHeight && form == createMaskForm &&
        image == createMaskImage)
        return createMaskBuffer;
    // The cache is dropped before validation, so any failed call leaves nothing cached.
    MP_UI_ReleaseCreateMaskBuffer();
    size_t bytes = 0;
    // Six bytes per pixel: three 16-bit samples.
    if (!image || width <= 0 || height <= 0 || form < MP_CREATEMASK_PLAIN || form > MP_CREATEMASK_DETAIL ||
        !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return nullptr;
    uint16_t* buffer = static_cast<uint16_t*>(std::malloc(bytes));
    if (!buffer)
        return nullptr;
    const CreateMaskFormJob job{width, height, image, buffer};
    const int bands = MP_UI_GetThreadCount();
    // bytes / 2 is width * height * 3 samples.
    if (form == MP_CREATEMASK_PLAIN)
        std::copy_n(image, bytes / 2, buffer);
    else if (form == MP_CREATEMASK_CHROMATICITY)
        MP_RunViewBands<CreateMaskFormJob, CreateMaskChromaticityRows>(job, 0, height, bands);
    else
        MP_RunViewBands<CreateMaskFormJob, CreateMaskDetailRows>(job, 0, height, bands);
    const int blurSize = CreateMaskBlurSize(width, height);
    // Blurs in place; on failure the new buffer is freed and the cache stays empty.
    if (MP_MT_BlurRGB48Buffer(blurSize, 2, width, height, buffer, buffer, 6, 6) != MP_SUCCESS) {
        std::free(buffer);
        return nullptr;
    }
    // The key is recorded only once the buffer is complete.
    createMaskBuffer = buffer;
    createMaskWidth = width;
    createMaskHeight = height;
    createMaskForm = form;
    createMaskImage = image;
    if (MP_UI_GetVerbose() == 1)
        std::printf("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", blurSize);
    return buffer;
}
