// The cubes with a synthetic sprite sheet in slot 3: the picture's own
// pixels at full transparency, the cube means without, uncovered pixels
// through the masking curve, a small slot, a missing slot, threads, in place
// and the area masks.
#include "ArtisticCellRecords.h"
#include "DrawingKernelRecords.h"

#include "engine/pixels/MP_Textures.h"
#include <memory>
#include <tuple>

namespace {

using drawing::Image;
using ArtCubify = art_cells::KernelTest;

const char* const cubify = "MP_calcPixelCubify";

// A 64 x 512 sheet (every band) whose sprites are opaque squares of shading
// 43690 (1.0), or opaque only within `radius` of the window centre.
struct Sprites
{
    explicit Sprites(int width = 64, int height = 512, int radius = 1000)
    {
        MP_UI_AllocTexture(3, width, height, 6, 0);
        uint16_t* t = static_cast<uint16_t*>(MP_UI_GetTextureData(3));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int cy = y % 64;
                const bool opaque = radius >= 1000 || (x - 8) * (x - 8) + (cy - 8) * (cy - 8) <= radius * radius;
                for (int c = 0; c < 3; ++c)
                    t[(size_t(y) * width + x) * 3 + c] = opaque ? 43690 : 0;
            }
    }
    ~Sprites() { MP_UI_FreeTexture(3); }
};

RecordBuilder cubeRecord(float size, float transparency, float border, float mask)
{
    RecordBuilder b = drawing::base();
    b.slider(0, size).slider(1, transparency).slider(2, border).combo(4, 0.0f, 100.0f);
    drawing::curve(b.record(), 3, {0.0f, mask, 0.2f, mask, 0.4f, mask, 0.6f, mask, 0.8f, mask, 1.0f, mask});
    return b;
}

TEST_F(ArtCubify, TransparencyCarriesThePictureAndItsAbsenceTheMeans)
{
    const Sprites sheet;
    const int w = 50, h = 40;
    const Image src = art_cells::pictureLike(w, h);
    // Full sprites and curve 1: the picture itself, shaded by 1.0.
    EXPECT_LE(kit::maxDiff(kit::run(cubify, src, w, h, cubeRecord(0.0f, 1.0f, 0.0f, 1.0f).record()), src), 2);
    // Transparency 0 on a flat picture: every cube's mean is the picture.
    const Image flat = kit::constant(w, h, 30000, 20000, 10000);
    EXPECT_LE(kit::maxDiff(kit::run(cubify, flat, w, h, cubeRecord(0.3f, 0.0f, 0.5f, 1.0f).record()), flat), 2);
    // ... and on the picture the cubes flatten it.
    EXPECT_GT(kit::maxDiff(kit::run(cubify, src, w, h, cubeRecord(0.3f, 0.0f, 0.0f, 1.0f).record()), src), 1000);
    // Curve 0 keeps the source whatever the cubes.
    EXPECT_EQ(kit::run(cubify, src, w, h, cubeRecord(0.3f, 0.0f, 0.0f, 0.0f).record()), kit::rt(src));
}

TEST_F(ArtCubify, UncoveredPixelsAreBlackThroughTheCurve)
{
    // Sprites opaque only within 2 px of (8, 8): with S = 1, Q = 3 and the
    // window centred at 3, the discs never reach most of the picture.
    const Sprites sheet(64, 512, 2);
    const int w = 40, h = 30;
    const Image src = kit::constant(w, h, 40000, 40000, 40000);
    const Image out = kit::run(cubify, src, w, h, cubeRecord(0.0f, 0.0f, 0.0f, 1.0f).record());
    const int black = int(std::count(out.begin(), out.end(), uint16_t(0)));
    EXPECT_EQ(black, int(out.size())); // the discs lie outside every 6 x 6 window
}

TEST_F(ArtCubify, BorderSetsTheHalfCell)
{
    // A sprite with one opaque pixel at its window centre (Q, Q) marks every
    // cell centre: rows of cells 2Q - S apart from y = -2Q, cells 2Q apart
    // from x = -2Q, every other row shifted by Q. S = 1.
    struct Case
    {
        float border;
        int Q;
    };
    const int w = 50, h = 50;
    const Image src = kit::constant(w, h, 40000, 40000, 40000);
    for (const Case k : {Case{0.0f, 3}, Case{1.0f, 11}}) {
        MP_UI_AllocTexture(3, 64, 64, 6, 0);
        uint16_t* t = static_cast<uint16_t*>(MP_UI_GetTextureData(3));
        std::fill(t, t + 64 * 64 * 3, uint16_t(0));
        std::fill(t + (size_t(k.Q) * 64 + k.Q) * 3, t + (size_t(k.Q) * 64 + k.Q) * 3 + 3, uint16_t(43690));
        const Image out = kit::run(cubify, src, w, h, cubeRecord(0.0f, 1.0f, k.border, 1.0f).record());
        MP_UI_FreeTexture(3);
        int parity = 0;
        for (int y = -2 * k.Q; y < h; y += 2 * k.Q - 1, parity ^= 1) {
            if (y < 0)
                continue;
            for (int x = 0; x < w; ++x) {
                const bool centre = (x - (parity * k.Q - 2 * k.Q)) % (2 * k.Q) == 0;
                EXPECT_EQ(kit::at(out, w, x, y)[0] != 0, centre) << k.Q << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(ArtCubify, SmallOrMissingSlots)
{
    const int w = 30, h = 20;
    const Image src = kit::random(w, h, 5);
    {
        // 16 x 16: smaller than the sprite window for the larger cubes.
        const Sprites tiny(16, 16);
        Image out;
        RecordBuilder b = cubeRecord(1.0f, 0.5f, 1.0f, 1.0f);
        EXPECT_EQ(art_cells::call(cubify, src, out, w, h, b.record()), MP_SUCCESS);
    }
    Image out;
    RecordBuilder b = cubeRecord(0.43f, 0.0f, 0.125f, 1.0f);
    EXPECT_EQ(art_cells::call(cubify, src, out, w, h, b.record(), 7), MP_OUTOFMEMORY);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
}

TEST_F(ArtCubify, SameBytesForEveryThreadCountInPlaceAndUnderMasks)
{
    const int w = 61, h = 150;
    const Image src = art_cells::pictureLike(w, h);
    for (int blended : {0, 1}) {
        RecordBuilder b = cubeRecord(0.43f, 0.3f, 0.125f, 0.8f);
        if (blended) {
            MaskSetValues m;
            m.width = 0.5f;
            b.maskSet(5, 0, m).combo(4, 12.0f, 60.0f);
        }
        EXPECT_TRUE(drawing::sameForEveryRunWithTextures(cubify, src, w, h, b.record(), [] { return std::make_unique<Sprites>(); }));
    }
    const Sprites sheet;
    RecordBuilder b = cubeRecord(0.43f, 0.3f, 0.125f, 0.8f);
    EXPECT_TRUE(drawing::sourceKeptOutsideTheMask(cubify, src, w, h, b, 5));
}

} // namespace
