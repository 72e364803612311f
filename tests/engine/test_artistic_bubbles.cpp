// Bubble tea against a reference of its sphere painter; air and soap bubbles with synthetic 16 x 16 RGB48 textures in slots 40..45:
// fixed seeds, intensity 0, where the stamps land (replaying the generator),
// panorama wrapping, radii truncated to 0, empty slots, the caller's source
// left alone, thread counts, in place and the scratch copy's failure.
#include "ArtisticCellRecords.h"
#include "DrawingKernelRecords.h"
#include "TextureSlotFixture.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_Blend.h"

#include <QThreadPool>

#include <memory>
#include <vector>

namespace {

using drawing::Image;
using ArtBubbles = art_cells::KernelTest;

// Checks three bubble kernels, called by name. The tea kernel is compared with teaReference, which
// restates its cells, spheres and height buffer. The air and soap kernels need the six textures
// that BubbleSlots keeps filled while it lives. stampBoxes replays the seeded random stream to
// predict the squares their stamps cover, and inside tests a pixel against one square. The memory
// tests first warm up the thread pool and keep its threads alive, then run the kernel under a
// memory limit.
const char* const air = "MP_calcPixelAirBubbles";
const char* const soap = "MP_calcPixelSoapBubbles";
const char* const tea = "MP_calcPixelBubble";

// Raster goes on slider 0. Structure goes on slider 1, the weight of each pixel against its cell
// mean. The light position goes on 2, and combo 3 is set to mode 0 and 100, which the gap test
// lowers to 99 as a percentage opacity.
RecordBuilder teaRecord(float raster = 0.25f, float structure = 0.5f, float lx = 0.65f, float ly = 0.35f)
{
    RecordBuilder b = drawing::base();
    b.slider(0, raster).slider(1, structure).position(2, lx, ly).combo(3, 0.0f, 100.0f);
    return b;
}

// The plain sphere painter written from its rules.
Image teaReference(const Image& src, int w, int h, const MP_Params& p)
{
    // The cell size grows with the shorter side: raster 0.25 on 47 x 33 gives cf = 33 x 0.25 x
    // 0.05 + 3 = 3.41 and c = 3, and raster 1 gives cf = 4.65 and c = 4.
    const float cf = std::min(float(w), float(h)) * p.p[0][0] * 0.05f + 3.0f;
    // The 0.05 lifts values just under an integer, so 3.96 becomes 4; step stays at least 1 so the
    // cell loops always advance.
    const int c = int(cf + 0.05f), step = std::max(1, c);
    // The xy of L is measured from the image middle and its z is fixed at 1, so a light at 0.5,
    // 0.5 gives L = (0, 0, 1).
    const float a = p.p[1][0], L[3] = {p.p[2][0] - 0.5f, p.p[2][1] - 0.5f, 1.0f};
    // Pixels that no sphere reaches stay 0, which is why the gaps are black.
    Image out(src.size(), 0);
    // Z keeps the tallest sphere height painted so far at each pixel.
    std::vector<float> Z(size_t(w) * h, 0.0f);
    for (int by = 0; by < h; by += step)
        for (int bx = 0; bx < w; bx += step) {
            // Edge cells are clipped, and the mean below divides by the clipped area.
            const int x1 = std::min(bx + c, w), y1 = std::min(by + c, h);
            long long sum[3] = {};
            for (int y = by; y < y1; ++y)
                for (int x = bx; x < x1; ++x)
                    for (int k = 0; k < 3; ++k)
                        sum[k] += kit::at(src, w, x, y)[k];
            float m[3];
            for (int k = 0; k < 3; ++k)
                m[k] = float(sum[k]) * MP_INV65535 / float((x1 - bx) * (y1 - by));
            // The radius rho is the cell's mean brightness plus 0.5, times a third of cf. A black
            // 3-pixel cell gives about 0.5 and grey 30000 gives about 1.87. kappa widens the scan
            // window past the cell by that share of c.
            const float rho = (m[1] + m[0] + m[2] + 0.5f) * 0.3333f * cf, kappa = (rho / cf) * 0.5f;
            // The centre is the midpoint of the clipped cell, rounded down: the cell 15..17 gives
            // (15 + 18) >> 1 = 16.
            const int cx = (x1 + bx) >> 1, cy = (y1 + by) >> 1;
            for (int y = std::max(0, by - int(float(c) * kappa)); y < std::min(h, int((kappa + 1.0f) * float(c)) + by); ++y)
                for (int x = std::max(0, bx - int(float(c) * kappa)); x < std::min(w, int((kappa + 1.0f) * float(c)) + bx);
                     ++x) {
                    const float dx = float(x - cx), dy = float(y - cy);
                    if (!(rho * rho - dy * dy > 0.0f) || !(dx * dx < rho * rho - dy * dy))
                        continue;
                    // The height falls from 1 at the centre towards 0 at the rim; the 0.001 keeps
                    // the divisor above 0.
                    const float hgt = 1.0f - std::sqrt(dx * dx + dy * dy) * (1.0f / (rho + 0.001f));
                    float& z = Z[size_t(y) * w + x];
                    // The test is strict, so at equal heights the sphere painted earlier keeps the
                    // pixel.
                    if (!(hgt > z))
                        continue;
                    z = hgt;
                    // The normal's xy are the offsets in cell units, and its z is the square root
                    // of the height.
                    const float hz = std::sqrt(hgt), nx = dx * (1.0f / float(c)), ny = dy * (1.0f / float(c));
                    // The dot with L is divided by the normal's length and by the squared length
                    // of L; for L = (0, 0, 1) only hz over the normal's length is left.
                    float s = (nx * L[0] + ny * L[1] + hz * L[2]) /
                              (std::sqrt(nx * nx + ny * ny + hz * hz) * (L[0] * L[0] + L[1] * L[1] + L[2] * L[2]));
                    // The 16th power leaves only a small highlight, and adding hz brightens the
                    // middle: a centre pixel lit from the front reaches 1 + 1 = 2 before clamping.
                    s = std::pow(s, 16.0f);
                    s += hz;
                    for (int k = 0; k < 3; ++k) {
                        // The colour mixes the cell mean and the pixel by the weight a, is scaled
                        // by the shading, clamped to 1 and truncated to a word.
                        const float e = ((1.0f - a) * m[k] + a * float(kit::at(src, w, x, y)[k]) * MP_INV65535) * s;
                        out[(size_t(y) * w + x) * 3 + k] = uint16_t(int(std::min(1.0f, e) * 65535.0f));
                    }
                }
        }
    return out;
}

TEST_F(ArtBubbles, TeaSpheresFollowTheirRules)
{
    const int w = 47, h = 33;
    const Image src = art_cells::pictureLike(w, h);
    // These pairs cover the smallest and the largest cells and both ends of the mean/pixel weight.
    for (const auto& [raster, structure] : {std::pair{0.0f, 0.5f}, std::pair{0.25f, 0.0f}, std::pair{1.0f, 1.0f}}) {
        RecordBuilder b = teaRecord(raster, structure);
        const Image out = kit::run(tea, src, w, h, b.record());
        EXPECT_LE(kit::maxDiff(out, teaReference(src, w, h, b.record())), 1) << raster;
    }
    // Raster 0: 3-pixel cells; a black picture's spheres are a sixth of a
    // cell wide, so the gaps stay black, and the light in front makes a
    // sphere brightest at its centre.
    const Image grey = kit::constant(30, 30, 30000, 30000, 30000);
    // Pixel 16,16 is the centre of the cell 15..17, and its left and upper neighbours lie one
    // pixel off inside the same sphere, so with the light straight down the centre is at least as
    // bright.
    const Image lit = kit::run(tea, grey, 30, 30, teaRecord(0.0f, 0.0f, 0.5f, 0.5f).record());
    EXPECT_GE(kit::at(lit, 30, 16, 16)[0], kit::at(lit, 30, 15, 16)[0]);
    EXPECT_GE(kit::at(lit, 30, 16, 16)[0], kit::at(lit, 30, 16, 15)[0]);
    // A black source gives 0 for every mean and every pixel, so each word is 0 whatever the
    // shading.
    const Image black = kit::run(tea, kit::constant(30, 30, 0, 0, 0), 30, 30, teaRecord(0.0f).record());
    EXPECT_TRUE(std::all_of(black.begin(), black.end(), [](uint16_t v) { return v == 0; }));
}

TEST_F(ArtBubbles, TeaGapsAreBlackOrBlackBlendedOverTheSource)
{
    const int w = 40, h = 30;
    // For raster 0.5, the mean 2000/65535 = 0.03 gives rho = (0.09 + 0.5) x 0.3333 x 3.75 = 0.74,
    // so each 3 x 3 cell paints only its centre pixel.
    const Image src = kit::constant(w, h, 2000, 2000, 2000); // dark: small spheres, wide gaps
    const Image plain = kit::run(tea, src, w, h, teaRecord(0.5f).record());
    RecordBuilder b = teaRecord(0.5f);
    b.combo(3, 0.0f, 99.0f);
    const Image blended = kit::run(tea, src, w, h, b.record());
    int gaps = 0;
    // Only the red word of each pixel is checked, and a 0 in the unblended run marks a gap.
    for (size_t i = 0; i < src.size(); i += 3) {
        if (plain[i] != 0)
            continue;
        ++gaps;
        // The expected gap value repeats the blend by hand, with E set to the gap's black and S to
        // the source, mixed at 99 % opacity.
        float S[3] = {2000 * MP_INV65535, 2000 * MP_INV65535, 2000 * MP_INV65535}, E[3] = {0, 0, 0};
        MP_calcLayerMethodOpacity(S, E, 0, 99.0f * 0.01f);
        MP_calcGeometryMethodBlend(S, E, 1.0f); // the background mixes at D for every D > 0
        EXPECT_EQ(blended[i], int(E[0] * 65535.0f));
    }
    EXPECT_GT(gaps, 0);
}

TEST_F(ArtBubbles, TeaWithoutItsHeightBufferGivesMinusOne)
{
    const int w = 4000, h = 3000; // E 72 MB, heights 48 MB
    // Pool threads never expire, so the warm-up run leaves them started before the limit is set.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    const MP_Params p = teaRecord().record();
    kit::run(tea, kit::random(16, 16, 1), 16, 16, p);
    const Image src(size_t(w) * h * 3, 9);
    // Both headrooms are below the 120 MB that the two buffers need together, so each run must
    // return MP_OUTOFMEMORY.
    for (size_t headroomMB : {8, 100}) {
        Image out(src.size(), 7);
        bool limited = false;
        // withLimitedMemory leaves limited false when it cannot set a limit, and the test is then
        // skipped.
        const int r = kit::withLimitedMemory(headroomMB << 20, &limited, [&] {
            return MP_CalcKernelByName(tea, w, h, src.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        });
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY) << headroomMB;
        // Every word still holds 7, so the target was not written.
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
    }
}

// Keeps slots 40..45 filled with 16 x 16 textures while it lives. The empty-slot test relies on
// the slots being empty again once it is destroyed.
struct BubbleSlots
{
    BubbleSlots()
    {
        for (int k = 0; k < 6; ++k)
            filled.push_back(std::make_unique<TestTextureSlot>(40 + k, 16, 16, 6));
    }
    std::vector<std::unique_ptr<TestTextureSlot>> filled;
};

// Sliders 0..3 take density, size, intensity and emitter spread, and position 4 takes the emitter
// centre. Combo 5 is set to mode 0 and 100, and scale is passed to drawing::base.
RecordBuilder bubbleRecord(float density, float size, float intensity, float emitter, float px = 0.5f,
                           float py = 0.5f, float scale = 1.0f)
{
    RecordBuilder b = drawing::base(scale);
    b.slider(0, density).slider(1, size).slider(2, intensity).slider(3, emitter).position(4, px, py);
    b.combo(5, 0.0f, 100.0f);
    return b;
}

// An inclusive square around a stamp centre, 2R + 1 pixels wide.
struct Box
{
    int x0, y0, x1, y1; // inclusive; columns may lie outside the image
};

// The squares the stamps cover, replayed from the seeded generator.
std::vector<Box> stampBoxes(bool soapy, int w, int h, const MP_Params& p)
{
    // Density 0 still gives 0.01 x 1000 = 10 stamps, and density 1 gives 1000.
    const int K = int((p.p[0][0] * 0.99f + 0.01f) * 1000.0f);
    const float sigma = p.p[1][0] * 0.99f + 0.01f, e = p.p[3][0];
    // Reseeding with each kernel's seed makes the replay read the same numbers as the kernel.
    MP_SetRandomSeed(soapy ? 2251379321u : 305419896u);
    // Maps the low 11 bits to 0..1.
    const auto unit = [](int r) { return float(r & 2047) / 2047.0f; };
    std::vector<Box> boxes;
    for (int k = 0; k < K; ++k) {
        float x, y;
        int R;
        if (soapy) {
            const int r1 = MP_Random(), r2 = MP_Random(), r3 = MP_Random();
            // The unused number is still drawn, so each later stamp reads the same numbers the
            // kernel reads.
            MP_Random();
            x = (unit(r1) - 0.5f) * e + p.p[4][0];
            y = (unit(r2) - 0.5f) * e + p.p[4][1];
            // Size 0.5 (sigma 0.505) with low byte 128 gives int(0.5 x 0.505 x 32) = 8 here, and
            // int(0.5 x 0.505 x 16) = 4 for an air stamp.
            R = int(float(r3 & 255) * 0.00390625f * sigma * p.previewscalingfactor * 16.0f * 2.0f);
        } else {
            const int r1 = MP_Random(), r2 = MP_Random(), r3 = MP_Random(), r4 = MP_Random(), r5 = MP_Random(),
                      r6 = MP_Random();
            MP_Random();
            // Air stamps start within half the spread around the emitter.
            x = (unit(r1) - 0.5f) * (e * 0.5f) + p.p[4][0];
            y = (unit(r2) - 0.5f) * (e * 0.5f) + p.p[4][1];
            float vx = (unit(r3) - 0.5f) * 0.002f, vy = (unit(r4) + 0.1f) * 0.001f;
            // Up to 255 steps: y shrinks by a growing vy, so bubbles rise, while the sideways
            // speed vx decays by 1 % per step.
            for (int s = 0; s < (r5 & 255); ++s) {
                x += vx;
                vx *= 0.99f;
                y -= vy;
                vy += 0.0001f;
            }
            R = int(float(r6 & 255) * 0.00390625f * sigma * p.previewscalingfactor * 16.0f);
        }
        const int bx = int(float(w) * x), by = int(float(h) * y);
        // A radius that truncates to 0 gives no square.
        if (R > 0)
            boxes.push_back({bx - R, by - R, bx + R, by + R});
    }
    return boxes;
}

// y must lie within the box rows; x is tried as is and, in panorama, shifted by -w and by w, so
// only columns wrap.
bool inside(const Box& b, int x, int y, int w, bool panorama)
{
    if (y < b.y0 || y > b.y1)
        return false;
    for (int shift : panorama ? std::vector<int>{0, -w, w} : std::vector<int>{0})
        if (x + shift >= b.x0 && x + shift <= b.x1)
            return true;
    return false;
}

TEST_F(ArtBubbles, StampsLandWhereTheSeededGeneratorPutsThem)
{
    const BubbleSlots filled;
    const int w = 90, h = 70;
    const Image src = kit::random(w, h, 3, 0, 20000);
    for (const char* name : {air, soap}) {
        const bool soapy = name == soap;
        RecordBuilder b = bubbleRecord(0.0f, 0.5f, 0.8f, 0.6f);
        const Image out = kit::run(name, src, w, h, b.record());
        EXPECT_EQ(kit::run(name, src, w, h, b.record()), out) << name; // same every run
        const std::vector<Box> boxes = stampBoxes(soapy, w, h, b.record());
        ASSERT_FALSE(boxes.empty());
        // The first stamp that reaches into the image (air bubbles may rise out).
        const auto first = std::find_if(boxes.begin(), boxes.end(), [&](const Box& q) {
            return q.x1 >= 0 && q.x0 < w && q.y1 >= 0 && q.y0 < h;
        });
        ASSERT_NE(first, boxes.end());
        int changed = 0, inFirst = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // A pixel counts as untouched when all three of its words equal the source.
                if (std::equal(kit::at(out, w, x, y), kit::at(out, w, x, y) + 3, kit::at(src, w, x, y)))
                    continue;
                ++changed;
                inFirst += inside(*first, x, y, w, false);
                // Every changed pixel must lie in a replayed square, and inFirst shows that at
                // least one lies in the first square that reaches the image.
                EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const Box& q) { return inside(q, x, y, w, false); }))
                    << name << " " << x << "," << y;
            }
        EXPECT_GT(changed, 0) << name;
        EXPECT_GT(inFirst, 0) << name;
        // Intensity 0 draws nothing.
        EXPECT_EQ(kit::run(name, src, w, h, bubbleRecord(0.0f, 0.5f, 0.0f, 0.6f).record()), src) << name;
        // Radii that truncate to 0 draw nothing.
        EXPECT_EQ(kit::run(name, src, w, h, bubbleRecord(0.5f, 0.5f, 1.0f, 0.6f, 0.5f, 0.5f, 0.001f).record()), src);
    }
}

TEST_F(ArtBubbles, PanoramaWrapsColumnsButNotRows)
{
    const BubbleSlots filled;
    const int w = 80, h = 60;
    const Image src = kit::constant(w, h, 1000, 1000, 1000);
    for (const char* name : {air, soap}) {
        // Emitter at the left edge and the top: stamps reach past both.
        RecordBuilder b = bubbleRecord(0.3f, 0.5f, 1.0f, 0.0f, 0.0f, 0.0f);
        const auto rightAndBottom = [&](const Image& out) {
            int right = 0, bottom = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Only red is compared with 1000.
                    const bool changed = kit::at(out, w, x, y)[0] != 1000;
                    right += changed && x >= w - 10;
                    bottom += changed && y >= h - 10;
                }
            return std::make_pair(right, bottom);
        };
        // Panorama mode is global, so it is set back to 0 afterwards for later tests.
        MP_UI_SetPanoramaMode(0);
        const auto plain = rightAndBottom(kit::run(name, src, w, h, b.record()));
        MP_UI_SetPanoramaMode(1);
        const auto wrapped = rightAndBottom(kit::run(name, src, w, h, b.record()));
        MP_UI_SetPanoramaMode(0);
        // Without wrapping, a soap radius of at most int(0.996 x 0.505 x 32) = 16 from column 0
        // cannot reach columns 70..79.
        EXPECT_EQ(plain.first, 0) << name;
        EXPECT_GT(wrapped.first, 0) << name;
        // Rows never wrap, so the bottom ten rows stay unchanged in both modes.
        EXPECT_EQ(plain.second, 0) << name;
        EXPECT_EQ(wrapped.second, 0) << name;
    }
}

TEST_F(ArtBubbles, EmptySlotsDrawNothingAndTheSourceStaysAlone)
{
    const int w = 40, h = 30;
    const Image src = kit::random(w, h, 8);
    for (const char* name : {air, soap}) {
        // No slot is filled yet, and the image comes back as it was.
        EXPECT_EQ(kit::run(name, src, w, h, bubbleRecord(0.5f, 0.5f, 1.0f, 0.5f).record()), src) << name;
        // A slot of another size counts as missing.
        const BubbleSlots filled;
        // Slot 43 gets an 8 x 8 texture after the others; one wrong-sized slot is enough for
        // nothing to be drawn.
        const TestTextureSlot odd(43, 8, 8, 6);
        // filled and odd end with this pass, so the soap pass again begins with empty slots.
        EXPECT_EQ(kit::run(name, src, w, h, bubbleRecord(0.5f, 0.5f, 1.0f, 0.5f).record()), src) << name;
    }
    const BubbleSlots filled;
    for (const char* name : {air, soap}) {
        const Image before = src;
        Image out(src.size(), 7);
        RecordBuilder b = bubbleRecord(0.5f, 0.5f, 1.0f, 0.5f);
        // src and out are separate buffers here: the source must be unchanged afterwards while the
        // output differs.
        ASSERT_EQ(MP_CalcKernelByName(name, w, h, src.data(), out.data(), 6, 6, &b.record(), -1, 0.0f, 1.0f), 0);
        EXPECT_EQ(src, before) << name;
        EXPECT_NE(out, src) << name;
    }
}

TEST_F(ArtBubbles, SameBytesForEveryThreadCountInPlaceAndUnderMasks)
{
    const int w = 61, h = 150;
    const Image src = art_cells::pictureLike(w, h);
    for (const char* name : {air, soap})
        for (int blended : {0, 1}) {
            RecordBuilder b = bubbleRecord(0.4f, 0.6f, 0.7f, 0.8f);
            // Blended runs add a mask in geometry slot 6 with mode 12 at 60 %; the factory gives
            // the helper its own slots.
            if (blended) {
                MaskSetValues m;
                m.width = 0.5f;
                b.maskSet(6, 0, m).combo(5, 12.0f, 60.0f);
            }
            EXPECT_TRUE(drawing::sameForEveryRunWithTextures(name, src, w, h, b.record(), [] { return std::make_unique<BubbleSlots>(); }));
        }
    const BubbleSlots filled;
    for (const char* name : {air, soap}) {
        RecordBuilder b = bubbleRecord(0.9f, 0.9f, 1.0f, 1.0f);
        EXPECT_TRUE(drawing::sourceKeptOutsideTheMask(name, src, w, h, b, 6));
    }
}

TEST_F(ArtBubbles, InPlaceWithoutTheScratchCopyGivesMinusOne)
{
    const int w = 3000, h = 2000; // the copy takes 36 MB
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    const BubbleSlots filled;
    const MP_Params p = bubbleRecord(0.5f, 0.5f, 1.0f, 0.5f).record();
    // Warm-up run with the textures present, before any limit.
    kit::run(air, kit::random(16, 16, 1), 16, 16, p, true);
    for (const char* name : {air, soap}) {
        Image img(size_t(w) * h * 3, 7);
        bool limited = false;
        // src and dst are the same buffer, so the kernel needs its 36 MB copy, which 8 MB of
        // headroom cannot hold.
        const int r = kit::withLimitedMemory(size_t(8) << 20, &limited, [&] {
            return MP_CalcKernelByName(name, w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        });
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY) << name;
        // When the copy fails, nothing is written and every word is still 7.
        EXPECT_TRUE(std::all_of(img.begin(), img.end(), [](uint16_t v) { return v == 7; })) << name;
    }
}

} // namespace
