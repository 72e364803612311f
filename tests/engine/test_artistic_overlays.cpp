// The flag and motif overlays with small synthetic 8-bit textures in their
// slots: intensities, slot choice, the motif's cover and centring, wrapping
// at the right and bottom edge, empty and wrongly formatted slots.
#include "ArtisticCellRecords.h"
#include "DrawingKernelRecords.h"

#include "engine/pixels/MP_Samplers.h"
#include "engine/pixels/MP_Textures.h"

#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

namespace {

using drawing::Image;
using ArtOverlays = art_cells::KernelTest;

const char* const flags = "MP_calcPixelFlags";
const char* const motiv = "MP_calcPixelMotiv";
const char* const hwMotiv = "MP_calcPixelHWMotiv";

// An RGB24 picture in a slot, emptied at the end of the scope.
struct Texture
{
    Texture(int slot, int w, int h, const std::function<int(int x, int y, int c)>& f, int bytes = 3) : slot(slot)
    {
        MP_UI_AllocTexture(slot, w, h, bytes, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + x) * 3 + c;
                    if (bytes == 3)
                        static_cast<uint8_t*>(MP_UI_GetTextureData(slot))[i] = uint8_t(f(x, y, c));
                    else
                        static_cast<uint16_t*>(MP_UI_GetTextureData(slot))[i] = uint16_t(f(x, y, c) * 257);
                }
    }
    ~Texture() { MP_UI_FreeTexture(slot); }
    int slot;
};

RecordBuilder overlayRecord(float type, float intensity)
{
    RecordBuilder b = drawing::base();
    b.slider(0, type).slider(1, intensity).combo(2, 0.0f, 100.0f);
    return b;
}

int texel(int x, int y, int c) { return (x * 29 + y * 53 + c * 71) & 0xFF; }

TEST_F(ArtOverlays, FlagIntensityAndSlotChoice)
{
    const int w = 8, h = 6;
    const Texture flag(360, 8, 6, texel);
    const Image src = kit::random(w, h, 4);
    EXPECT_EQ(kit::run(flags, src, w, h, overlayRecord(0.0f, 0.0f).record()), kit::rt(src));
    const Image full = kit::run(flags, src, w, h, overlayRecord(0.0f, 1.0f).record());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(kit::at(full, w, x, y)[c], texel(x, y, c) * 256, 1) << x << "," << y;
    // "Typ" 1 reads slot 391 (empty here: -1, target untouched; filled: success).
    Image out(src.size(), 7);
    RecordBuilder last = overlayRecord(1.0f, 1.0f);
    EXPECT_EQ(MP_CalcKernelByName(flags, w, h, src.data(), out.data(), 6, 6, &last.record(), -1, 0.0f, 1.0f),
              MP_OUTOFMEMORY);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
    const Texture other(391, 8, 6, [](int, int, int) { return 200; });
    const Image fromLast = kit::run(flags, src, w, h, last.record());
    EXPECT_TRUE(std::all_of(fromLast.begin(), fromLast.end(), [](uint16_t v) { return std::abs(v - 51200) <= 1; }));
}

TEST_F(ArtOverlays, FlagWrapsAtTheRightAndBottomEdge)
{
    // A 4 x 3 flag on 8 x 6: column 7 samples at 3.5, between the flag's last
    // and first columns; row 5 at 2.5, between its last and first rows.
    const int w = 8, h = 6;
    const Texture flag(360, 4, 3, texel);
    const Image src = kit::constant(w, h, 0, 0, 0);
    const Image out = kit::run(flags, src, w, h, overlayRecord(0.0f, 1.0f).record());
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(kit::at(out, w, 7, 0)[c], (texel(3, 0, c) + texel(0, 0, c)) * 128, 2);
        EXPECT_NEAR(kit::at(out, w, 0, 5)[c], (texel(0, 2, c) + texel(0, 0, c)) * 128, 2);
    }
}

TEST_F(ArtOverlays, MotifMultipliesAndCoversTheImageCentred)
{
    // A white motif at intensity 1 scales the source by 65280 / 65535.
    const Texture white(420, 8, 6, [](int, int, int) { return 255; });
    const int w = 12, h = 9;
    const Image src = kit::random(w, h, 6);
    const Image out = kit::run(motiv, src, w, h, overlayRecord(0.0f, 1.0f).record());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], float(src[i]) * 65280.0f / 65535.0f, 1.0f) << i;
    // A picture twice as wide as the motif's shape shows the motif's full
    // width and its middle half in height.
    const Texture rows(480, 8, 6, [](int x, int y, int c) { return y * 40 + x * 3 + c; });
    const int W = 16, H = 6;
    const Image bright = kit::constant(W, H, 65535, 65535, 65535);
    const Image shown = kit::run(hwMotiv, bright, W, H, overlayRecord(0.0f, 1.0f).record());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float u = ((float(x) / float(W) - 0.5f) * 1.0f + 0.5f) * 8.0f;
            const float v = ((float(y) / float(H) - 0.5f) * 0.5f + 0.5f) * 6.0f;
            float f[3];
            MP_sampleBilinearRGB8Seamless(u, v, 8, 6, static_cast<const uint8_t*>(MP_UI_GetTextureData(480)), &f[0],
                                          &f[1], &f[2]);
            EXPECT_NEAR(kit::at(shown, W, x, y)[0], f[0] * 65535.0f, 1.0f) << x << "," << y;
        }
    EXPECT_NEAR(float(kit::at(shown, W, 0, 0)[0]), 60.0f * 256.0f, 2.0f); // row 1.5 of the motif
}

TEST_F(ArtOverlays, EmptyOrDeepSlotsGiveMinusOne)
{
    const int w = 10, h = 8;
    const Image src = kit::random(w, h, 2);
    const Texture deep(420, 8, 6, texel, 6);
    for (const char* name : {flags, motiv, hwMotiv}) {
        Image out(src.size(), 7);
        RecordBuilder b = overlayRecord(0.0f, 0.5f);
        EXPECT_EQ(MP_CalcKernelByName(name, w, h, src.data(), out.data(), 6, 6, &b.record(), -1, 0.0f, 1.0f),
                  MP_OUTOFMEMORY)
            << name;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; })) << name;
    }
}

TEST_F(ArtOverlays, SameBytesForEveryThreadCountInPlaceAndUnderMasks)
{
    const int w = 61, h = 150;
    const Image src = art_cells::pictureLike(w, h);
    for (const char* name : {flags, motiv, hwMotiv})
        for (int blended : {0, 1}) {
            RecordBuilder b = overlayRecord(0.0f, 0.6f);
            if (blended) {
                MaskSetValues m;
                m.width = 0.5f;
                b.maskSet(3, 0, m).combo(2, 12.0f, 60.0f);
            }
            // A restart empties the slots: fill them again each time.
            EXPECT_TRUE(drawing::sameForEveryRunWithTextures(name, src, w, h, b.record(), [] {
                return std::make_tuple(std::make_unique<Texture>(360, 16, 12, texel),
                                       std::make_unique<Texture>(420, 16, 12, texel),
                                       std::make_unique<Texture>(480, 12, 12, texel));
            }));
        }
    // Where the mask's opacity is 0 the source words stay.
    const Texture flag(360, 16, 12, texel), motif(420, 16, 12, texel), halloween(480, 12, 12, texel);
    for (const char* name : {flags, motiv, hwMotiv}) {
        RecordBuilder b = overlayRecord(0.0f, 0.6f);
        EXPECT_TRUE(drawing::sourceKeptOutsideTheMask(name, src, w, h, b, 3));
    }
}

} // namespace
