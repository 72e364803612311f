// The pencil, coloured-pencil and comic drawings: flat images, the masking
// curve's limits, the comic's normalisation and posterisation, the small
// preview radii, and scalar references of the walk, tables and tails in both
// panorama modes, plain and blended.
#include "ArtisticCellRecords.h"
#include "DrawingKernelRecords.h"

#include "engine/steps/MP_LUT.h"

#include <cmath>
#include <set>

namespace {

using drawing::Image;
using ArtLineDrawing = art_cells::KernelTest;

TEST_F(ArtLineDrawing, FlatImageGivesTheSourceLiftedByTheMaskingCurve)
{
    const int w = 23, h = 17;
    const Image src = kit::constant(w, h, 20000, 31000, 47000);
    for (float v : {1.0f, 0.5f, 0.25f}) {
        SCOPED_TRACE(v);
        const Image plain = kit::run(drawing::pencil, src, w, h, drawing::pencilRecord(0.75f, 0.5f, v).record());
        const Image colour =
            kit::run(drawing::colorPencil, src, w, h, drawing::pencilRecord(0.75f, 0.5f, v).record());
        for (size_t i = 0; i < src.size(); ++i) {
            const float s = float(src[i]) * MP_INV65535;
            ASSERT_EQ(plain[i], int(float(src[i]) * (1.0f - v) + 65535.0f * v)) << i;
            ASSERT_EQ(colour[i], int(std::min(1.0f, (s * 0.0f + 1.0f) * v + s * (1.0f - v)) * 65535.0f)) << i;
        }
        if (v == 1.0f) {
            EXPECT_TRUE(std::all_of(plain.begin(), plain.end(), [](uint16_t x) { return x == 65535; }));
        }
    }
}

TEST_F(ArtLineDrawing, MaskingCurveZeroReturnsTheSource)
{
    const int w = 29, h = 19;
    const Image src = kit::random(w, h, 5);
    EXPECT_EQ(kit::run(drawing::pencil, src, w, h, drawing::pencilRecord(1.0f, 1.0f, 0.0f).record()), src);
    EXPECT_EQ(kit::run(drawing::colorPencil, src, w, h, drawing::pencilRecord(1.0f, 1.0f, 0.0f).record()),
              kit::rt(src));
}

TEST_F(ArtLineDrawing, SmallPreviewScalesKeepTheLeastRadius)
{
    // An isolated pixel sees every sample differ: K = 2 for the pencils and
    // 1 for the comic, whatever the preview scale says; the references use
    // those radii, and a radius of 1 (pencils) or 0 would differ.
    const int w = 21, h = 15;
    const Image src = kit::make(w, h, [](int x, int y, int c) {
        return (x % 4 == 1 && y % 5 == 2) ? 60000 - c * 500 : ((x * 7 + y * 3) % 11) * 900 + c * 700;
    });
    for (const char* name : {drawing::pencil, drawing::colorPencil}) {
        RecordBuilder b = drawing::pencilRecord(0.75f, 0.5f, 1.0f, 0.02f);
        EXPECT_EQ(kit::run(name, src, w, h, b.record()),
                  drawing::pencilReference(src, w, h, b.record(), false, name == drawing::colorPencil))
            << name;
    }
    RecordBuilder c = drawing::comicRecord(0.5f, 0.2f, 0.15f, 0.48f, 0.02f);
    EXPECT_EQ(kit::run(drawing::comic, src, w, h, c.record()), drawing::comicReference(src, w, h, c.record(), false));
}

// The comic's pixel (2, 2) of a 5 x 5 image at radius 1: its four diagonal
// neighbours are its samples.
Image comicCentre(int centre, int r, int g, int b)
{
    return kit::make(5, 5, [=](int x, int y, int c) {
        if (x == 2 && y == 2)
            return centre;
        return c == 0 ? r : (c == 1 ? g : b);
    });
}

// The tail of the comic for a mean colour m, mean weight e and centre lum0.
void comicTail(const float m[3], float e, float ratio, uint16_t out[3])
{
    const float E = (e - 0.5f) * 2.0f;
    const float o = E < 0.0f ? 0.0f : std::pow(E, 0.25f);
    const float V = (1.0f - o) * (1.0f - o);
    for (int k = 0; k < 3; ++k) {
        const float c = (V * std::log2(1.0f + float(drawing::index16(m[k])) * MP_INV65535) + (1.0f - V) * 0.01f) * ratio;
        out[k] = uint16_t(int(std::clamp(c, 0.0f, 1.0f) * 65535.0f));
    }
}

TEST_F(ArtLineDrawing, ComicDarkCentreKeepsTheMeanUnnormalised)
{
    RecordBuilder b = drawing::comicRecord(0.02f);
    const Image src = comicCentre(0, 30000, 20000, 10000);
    const Image out = kit::run(drawing::comic, src, 5, 5, b.record());
    const float m[3] = {float(4 * 30000) / 4.0f / 65535.0f, float(4 * 20000) / 4.0f / 65535.0f,
                        float(4 * 10000) / 4.0f / 65535.0f};
    const int lum1 = drawing::lumPlane(src, b.record())[0];
    const float power = 1.0f - (0.2f * 0.08f + 0.82f) + 0.001f;
    uint16_t expected[3];
    comicTail(m, std::pow(float(lum1) * MP_INV65535, power), 1.0f, expected);
    const uint16_t* got = kit::at(out, 5, 2, 2);
    EXPECT_EQ(got[0], expected[0]);
    EXPECT_EQ(got[1], expected[1]);
    EXPECT_EQ(got[2], expected[2]);
}

TEST_F(ArtLineDrawing, ComicZeroMeanBecomesGreyAtTheSolarisedLevel)
{
    RecordBuilder b = drawing::comicRecord(0.02f, 0.2f, 0.15f, 1.0f);
    const Image src = comicCentre(30000, 0, 0, 0);
    const Image out = kit::run(drawing::comic, src, 5, 5, b.record());
    const int lum0 = drawing::lumPlane(src, b.record())[12];
    const float x = float(lum0) * MP_INV65535;
    const float S = std::fmod(x * (0.15f * 2.0f + 1.0f), 2.0f);
    ASSERT_GT(S, 0.0f);
    ASSERT_LE(S, 1.0f);
    const float steps = (0.3f - 0.3f) * 0.99f + 0.005f;
    const float ratio = std::max(0.001f, x - std::fmod(x, steps)) / std::max(0.001f, x);
    const float power = 1.0f - (0.2f * 0.08f + 0.82f) + 0.001f;
    const float m[3] = {S, S, S};
    uint16_t expected[3];
    comicTail(m, std::pow(float(lum0) * MP_INV65535, power), ratio, expected);
    const uint16_t* got = kit::at(out, 5, 2, 2);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[1], got[2]);
    EXPECT_EQ(got[0], expected[0]);
}

TEST_F(ArtLineDrawing, ComicFewestStepsGiveFourLevels)
{
    const Image src = kit::random(16, 16, 3);
    kit::run(drawing::comic, src, 16, 16, drawing::comicRecord(0.5f, 0.2f, 0.15f, 0.0f).record());
    // In thousandths; the lowest step is 0.001 at most (the ratio's floor).
    std::set<int> levels;
    for (int i = 0; i < 65536; ++i) {
        const int level = int(std::lround(float(i) * MP_INV65535 * MP_SharedFloatTable4[i] * 1000.0f));
        levels.insert(level <= 1 ? 0 : level);
    }
    EXPECT_EQ(levels, std::set<int>({0, 302, 604, 906}));
}

TEST_F(ArtLineDrawing, ScalarReferencesAgreeBitForBit)
{
    struct Size
    {
        int w, h, radius;
    };
    // 32 x 24 at radius 3; 5 x 9 at radius 7, whose rows reach past the width.
    for (const Size z : {Size{32, 24, 3}, Size{5, 9, 7}}) {
        const Image src = art_cells::pictureLike(z.w, z.h);
        const Image noisy = kit::random(z.w, z.h, 17, 10000, 40000);
        for (int panorama : {0, 1})
            for (int blended : {0, 1}) {
                SCOPED_TRACE(std::to_string(z.w) + (panorama ? " panorama" : " plain") + (blended ? " blend" : ""));
                MP_UI_SetPanoramaMode(panorama);
                RecordBuilder p = drawing::pencilRecord(0.75f, 0.5f, 1.0f);
                drawing::curve(p.record(), 2, {0.0f, 0.1f, 0.3f, 0.9f, 0.5f, 0.6f, 0.7f, 1.0f, 0.9f, 0.4f, 1.0f, 0.8f});
                RecordBuilder c = drawing::comicRecord(0.5f, 0.2f, 0.6f, 0.48f);
                c.colour(4, 0.8f, 0.1f, 0.3f);
                for (RecordBuilder* b : {&p, &c}) {
                    MP_calcKernelWidths(z.radius, &b->record());
                    if (blended) {
                        MaskSetValues m;
                        m.width = 0.4f;
                        m.height = 0.6f;
                        b->maskSet(b == &p ? 4 : 6, 0, m);
                        b->combo(b == &p ? 3 : 5, 12.0f, 60.0f);
                    }
                }
                for (const Image* img : {&src, &noisy}) {
                    EXPECT_EQ(kit::run(drawing::pencil, *img, z.w, z.h, p.record()),
                              drawing::pencilReference(*img, z.w, z.h, p.record(), panorama, false));
                    EXPECT_EQ(kit::run(drawing::colorPencil, *img, z.w, z.h, p.record()),
                              drawing::pencilReference(*img, z.w, z.h, p.record(), panorama, true));
                    EXPECT_EQ(kit::run(drawing::comic, *img, z.w, z.h, c.record()),
                              drawing::comicReference(*img, z.w, z.h, c.record(), panorama));
                }
            }
    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(ArtLineDrawing, PanoramaWrapsColumnsButNeverRows)
{
    // The first and last columns differ from the rest: in panorama mode the
    // last column's footprint also takes the first columns, so its line value
    // changes. A bright top row never reaches the bottom rows (60 rows, K 25).
    const int w = 12, h = 60;
    const Image sides = kit::make(w, h, [](int x, int, int) { return x == 0 || x == w - 1 ? 60000 : 8000; });
    const Image top = kit::make(w, h, [](int, int y, int) { return y == 0 ? 60000 : 8000; });
    const Image dark = kit::constant(w, h, 8000, 8000, 8000);
    RecordBuilder b = drawing::pencilRecord(1.0f, 1.0f, 1.0f);
    MP_calcKernelWidths(6, &b.record());
    MP_UI_SetPanoramaMode(0);
    const Image sidesPlain = kit::run(drawing::pencil, sides, w, h, b.record());
    MP_UI_SetPanoramaMode(1);
    const Image sidesWrapped = kit::run(drawing::pencil, sides, w, h, b.record());
    const Image topWrapped = kit::run(drawing::pencil, top, w, h, b.record());
    const Image darkWrapped = kit::run(drawing::pencil, dark, w, h, b.record());
    MP_UI_SetPanoramaMode(0);
    EXPECT_NE(kit::at(sidesPlain, w, w - 1, 30)[0], kit::at(sidesWrapped, w, w - 1, 30)[0]);
    EXPECT_TRUE(std::equal(kit::at(topWrapped, w, 0, h - 1), kit::at(topWrapped, w, 0, h - 1) + size_t(w) * 3,
                           kit::at(darkWrapped, w, 0, h - 1)));
    EXPECT_NE(kit::at(topWrapped, w, 3, 0)[0], kit::at(darkWrapped, w, 3, 0)[0]);
}

TEST_F(ArtLineDrawing, HugeUnitMultiplierStaysInsideTheFootprintTable)
{
    // The multiplier is stored unchecked: on an image taller than the
    // footprint table every radius stays at 500 rows (the polygon mosaic's
    // edge window too, whose weight tables end at 500).
    const int w = 3, h = 1200;
    const Image src = kit::random(w, h, 8);
    struct Case
    {
        const char* name;
        RecordBuilder (*make)();
        float atLimit; // the multiplier that gives exactly 500
    };
    const Case cases[] = {
        {drawing::pencil, [] { return drawing::pencilRecord(); }, 20.0f},
        {drawing::colorPencil, [] { return drawing::pencilRecord(); }, 20.0f},
        {drawing::comic, [] { return drawing::comicRecord(1.0f); }, 10.0f},
        {drawing::oil, [] { return drawing::oilRecord(1.0f); }, 1.0f},
        // The polygon mosaic's edge window (hidden radius slider at 1).
        {"MP_calcPixelPolygonize",
         [] {
             RecordBuilder b = drawing::base();
             b.slider(0, 1.0f).slider(1, 0.5f).combo(8, 0.0f, 100.0f);
             return b;
         },
         10.0f},
    };
    for (const Case& k : cases) {
        RecordBuilder huge = k.make(), limit = k.make();
        huge.record().unit_kernel_multiplier = 1.0e6f;
        limit.record().unit_kernel_multiplier = k.atLimit;
        MP_calcKernelWidths(1, &huge.record());
        MP_calcKernelWidths(1, &limit.record());
        EXPECT_EQ(kit::run(k.name, src, w, h, huge.record()), kit::run(k.name, src, w, h, limit.record())) << k.name;
    }
}

} // namespace
