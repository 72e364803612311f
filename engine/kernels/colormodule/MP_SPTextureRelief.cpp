// The reliefs of the texture layers: the slopes of the image's blurred
// luminance, and the grey and slopes of a texture from its slot.
#include "MP_SPEffects.h"
#include "MP_SPTexture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Textures.h"

#include <cstdlib>
#include <cstring>

namespace {
struct SPGradientBand
{
    const MP_SPRegion* plane;
    MP_SPRegion slopes;
    float scale;
    int lastX, lastY;
};

void spGradientRows(TaskFuncParams t)
{
    const auto& b = *static_cast<const SPGradientBand*>(t.context);
    const MP_SPRegion& L = *b.plane;
    auto at = [&L](int x, int y) { return int(*L.at(x, y)); };
    for (int y = t.ystart; y < t.yend; ++y) {
        // Clamped, not wrapped: the opposite edge was not made by this call.
        const int up = std::max(y - 1, 0);
        const int down = std::min(y + 1, b.lastY);
        uint16_t* pair = b.slopes.at(b.slopes.x0, y);
        for (int x = b.slopes.x0; x < b.slopes.x1; ++x, pair += 2) {
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, b.lastX);
            const int gx = (at(right, up) + at(right, y) + at(right, down)) - (at(left, up) + at(left, y) + at(left, down));
            const int gy = (at(left, down) + at(x, down) + at(right, down)) - (at(left, up) + at(x, up) + at(right, up));
            pair[0] = uint16_t((MP_SPTrunc(float(gx) * b.scale) >> 4) + 32768);
            pair[1] = uint16_t((MP_SPTrunc(float(gy) * b.scale) >> 4) + 32768);
        }
    }
}

struct SPTextureBand
{
    MP_SPTexture texture;
    const uint8_t* source; // the slot's pixels
    int bytesPerPixel;
    const int32_t* wrap; // column c + tw of -tw..2tw-1 maps to c mod tw
    int radius;
    int32_t* rowSums;    // per band: 2 x tw window column sums, or null
};

// Pass 1: the grey byte of every texel (and the 8-bit copy of a 6-byte slot).
void spTextureGreyRows(TaskFuncParams t)
{
    const auto& b = *static_cast<const SPTextureBand*>(t.context);
    const size_t tw = size_t(b.texture.width);
    for (int y = t.ystart; y < t.yend; ++y)
        for (size_t x = 0; x < tw; ++x) {
            const size_t i = (size_t(y) * tw + x) * 3;
            int rgb[3];
            for (int c = 0; c < 3; ++c)
                rgb[c] = b.bytesPerPixel == 6 ? reinterpret_cast<const uint16_t*>(b.source)[i + size_t(c)] >> 8
                                              : b.source[i + size_t(c)];
            if (b.bytesPerPixel == 6)
                for (int c = 0; c < 3; ++c)
                    const_cast<uint8_t*>(b.texture.texels)[i + size_t(c)] = uint8_t(rgb[c]);
            b.texture.relief[i + 1] = uint8_t((rgb[0] + rgb[1] + rgb[2]) / 3);
        }
}

// Pass 2: the slopes of the grey bytes over a window of 2r + 1 texels,
// wrapped around the texture's edges: sx sums the window's columns right of
// the texel minus those left of it, sy its rows below minus those above.
void spTextureSlopeRows(TaskFuncParams t)
{
    const auto& b = *static_cast<const SPTextureBand*>(t.context);
    const int tw = b.texture.width;
    const int th = b.texture.height;
    const int r = b.radius;
    const uint8_t* g = b.texture.relief + 1;
    // The window stays within one texture width on either side unless the
    // texture is narrower than the window.
    const bool narrow = r >= tw;
    auto column = [&](int x) { return narrow ? (x % tw + tw) % tw : b.wrap[x + tw]; };
    auto grey = [&](int x, int y) { return int(g[(size_t(y) * size_t(tw) + size_t(column(x))) * 3]); };
    auto store = [&](int x, int y, int sx, int sy) {
        uint8_t* texel = b.texture.relief + (size_t(y) * size_t(tw) + size_t(x)) * 3;
        texel[0] = uint8_t(std::clamp(sx >> (r + 1), -127, 127) + 128);
        texel[2] = uint8_t(std::clamp(sy >> (r + 1), -127, 127) + 128);
    };
    if (!b.rowSums) {
        for (int y = t.ystart; y < t.yend; ++y)
            for (int x = 0; x < tw; ++x) {
                int sx = 0, sy = 0;
                for (int dy = -r; dy <= r; ++dy) {
                    const int yy = ((y + dy) % th + th) % th;
                    int right = 0, left = 0;
                    for (int dx = 1; dx <= r; ++dx) {
                        right += grey(x + dx, yy);
                        left += grey(x - dx, yy);
                    }
                    sx += right - left;
                    const int row = right + left + grey(x, yy);
                    sy += dy > 0 ? row : dy < 0 ? -row : 0;
                }
                store(x, y, sx, sy);
            }
        return;
    }
    // The same sums, slid along: the window's column sums (all rows, and rows
    // below minus rows above) move down one row per texture row, and the
    // horizontal sums move right one column per texel. Integer sums, so the
    // result is exactly that of the direct sums.
    int32_t* all = b.rowSums + size_t(t.band) * 2 * size_t(tw);
    int32_t* diff = all + tw;
    auto g8 = [&](int x, int y) { return int(g[(size_t((y % th + th) % th) * size_t(tw) + size_t(x)) * 3]); };
    for (int x = 0; x < tw; ++x) {
        int sum = 0, below = 0;
        for (int dy = -r; dy <= r; ++dy) {
            const int v = g8(x, t.ystart + dy);
            sum += v;
            below += dy > 0 ? v : dy < 0 ? -v : 0;
        }
        all[x] = sum;
        diff[x] = below;
    }
    for (int y = t.ystart; y < t.yend; ++y) {
        if (y > t.ystart)
            for (int x = 0; x < tw; ++x) {
                const int entering = g8(x, y + r), leaving = g8(x, y - r - 1);
                all[x] += entering - leaving;
                diff[x] += entering - g8(x, y) - g8(x, y - 1) + leaving;
            }
        int right = 0, left = 0, across = diff[0];
        for (int d = 1; d <= r; ++d) {
            right += all[column(d)];
            left += all[column(-d)];
            across += diff[column(d)] + diff[column(-d)];
        }
        for (int x = 0; x < tw; ++x) {
            if (x > 0) {
                right += all[column(x + r)] - all[x];
                left += all[x - 1] - all[column(x - 1 - r)];
                across += diff[column(x + r)] - diff[column(x - 1 - r)];
            }
            store(x, y, right - left, across);
        }
    }
}
} // namespace

void MP_CalcGradientFromLuminanceMap(const SSePa_EffectJob* job, const MP_SPRegion* plane, int X0, int Y0, int X1,
                                     int Y1, int margin, float scale, MP_SPRegion* slopes)
{
    const MP_SPRect r = MP_SPWiden({X0, Y0, X1, Y1}, margin, int(job->imageWidth), int(job->imageHeight));
    slopes->x0 = r.x0;
    slopes->y0 = r.y0;
    slopes->x1 = std::max(r.x0, r.x1);
    slopes->y1 = std::max(r.y0, r.y1);
    slopes->channels = 2;
    if (r.empty())
        return;
    SPGradientBand band{plane, *slopes, scale, int(job->imageWidth) - 1, int(job->imageHeight) - 1};
    TaskFuncParams task;
    task.context = &band;
    MP_SPRunBands(spGradientRows, task, r.y0, r.y1, std::max(1, MP_UI_GetThreadCount()));
}

bool MP_SPTextureOfSlot(int slot, int* width, int* height, const void** pixels, int* bytesPerPixel)
{
    if (slot < 0 || slot >= MP_TEXTURE_SLOTS)
        return false;
    const MP_TextureSlot& s = MP_TextureSlotTable[slot];
    if (!s.pixels || s.width < 1 || s.height < 1 || (s.bytesPerPixel != 3 && s.bytesPerPixel != 6))
        return false;
    *width = s.width;
    *height = s.height;
    *pixels = s.pixels;
    *bytesPerPixel = s.bytesPerPixel;
    return true;
}

uint8_t* MP_CalcSPTextureUVMap(const SSePa_EffectJob* job, int n, MP_SPTexture* texture)
{
    int tw = 0, th = 0, bpp = 0;
    const void* pixels = nullptr;
    if (!MP_SPTextureOfSlot(job->textureSlot[n], &tw, &th, &pixels, &bpp))
        return nullptr;
    size_t reliefBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(tw), uint64_t(th), 3, &reliefBytes))
        return nullptr;
    // A 6-byte slot's 8-bit copy follows the relief map in the same buffer.
    auto* relief = static_cast<uint8_t*>(MP_GetBuffer(bpp == 6 ? 2 * uint64_t(reliefBytes) : reliefBytes));
    if (!relief)
        return nullptr;
    SPTextureBand band{{bpp == 6 ? relief + reliefBytes : static_cast<const uint8_t*>(pixels), relief, tw, th},
                       static_cast<const uint8_t*>(pixels), bpp, nullptr, tw >= 500 ? 4 : 3, nullptr};
    TaskFuncParams task;
    task.context = &band;
    const int bands = std::max(1, MP_UI_GetThreadCount());
    MP_SPRunBands(spTextureGreyRows, task, 0, th, bands);
    size_t wrapBytes = 0;
    auto* wrap = MP_SafeBufferSize(uint64_t(tw), 3, sizeof(int32_t), &wrapBytes)
                     ? static_cast<int32_t*>(MP_SPAllocate(wrapBytes))
                     : nullptr;
    if (wrap) {
        for (int i = 0; i < 3 * tw; ++i)
            wrap[i] = i % tw;
        band.wrap = wrap;
        // Column sums per band when memory allows; the direct sums otherwise.
        size_t sumBytes = 0;
        if (MP_SafeBufferSize(uint64_t(tw), uint64_t(bands) * 2, sizeof(int32_t), &sumBytes))
            band.rowSums = static_cast<int32_t*>(MP_SPAllocate(sumBytes));
        MP_SPRunBands(spTextureSlopeRows, task, 0, th, bands);
        std::free(band.rowSums);
        std::free(wrap);
    } else {
        // Without the wrap table the slopes stay flat rather than keeping the
        // buffer's old contents.
        for (size_t i = 0; i < reliefBytes; i += 3)
            relief[i] = relief[i + 2] = 128;
    }
    if (texture)
        *texture = band.texture;
    return relief;
}
