// What the relief and painting kernels share: the same bytes for thread
// counts {1, 2, 3, 8, 16} and in place, the caller's record untouched, and a
// failed scratch or working buffer that leaves the target alone.
#include "AddressSpaceLimit.h"
#include "ArtisticCellRecords.h"
#include "KernelRunCheck.h"
#include "TextureSlotFixture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Params.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace artistic_relief_shared_test {

namespace {

using ArtReliefShared = art_cells::KernelTest;

// Takes the builder by value, sets the shared scaling and luminance weights on its record, fills
// the width table for radius rows, and returns the modified copy.
RecordBuilder withWidths(RecordBuilder b, int radius)
{
    MP_Params& p = b.record();
    p.previewscalingfactor = 0.4f;
    p.unit_kernel_multiplier = 0.5f;
    p.kernel_exponent = 2.0f;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    MP_calcKernelWidths(radius, &p);
    return b;
}

// One kernel under test: its name, a factory for a fresh record, and the slot indices of its blend
// combo and its mask set.
struct Kernel
{
    const char* name;
    std::function<RecordBuilder()> record;
    int comboSlot, geometrySlot;
};

const std::vector<Kernel>& kernels()
{
    // The list is built once. Each factory call returns a new builder, so one test's combo or mask
    // does not carry into another.
    static const std::vector<Kernel> all = {
        {"MP_calcPixelWaxPaint",
         [] {
             RecordBuilder b;
             b.slider(0, 0.3f).slider(1, 0.5f).position(2, 0.4f, 0.4f);
             return withWidths(std::move(b), 3);
         },
         3, 4},
        {"MP_calcPixelPlastics",
         [] {
             RecordBuilder b;
             b.slider(0, 0.3f).slider(1, 0.6f).position(2, 0.75f, 0.25f);
             return withWidths(std::move(b), 3);
         },
         3, 4},
        {"MP_calcPixelSoftRelief",
         [] {
             RecordBuilder b;
             b.slider(0, 0.3f).slider(1, 0.75f).slider(2, 0.35f).slider(3, 0.5f).position(4, 0.4f, 0.4f);
             b.colour(5, 0.47f, 0.33f, 0.16f);
             return withWidths(std::move(b), 3);
         },
         6, 7},
        {"MP_calcPixelOelbild",
         [] {
             RecordBuilder b;
             b.slider(0, 0.2f).slider(1, 0.5f).slider(2, 0.3f).position(3, 0.2f, 0.2f);
             return withWidths(std::move(b), 2);
         },
         4, 5},
        {"MP_calcPixelPaintbrush",
         [] {
             RecordBuilder b;
             b.slider(1, 0.0f).slider(2, 0.4f).slider(3, 0.6f).slider(4, 0.5f).slider(5, 0.5f).position(6, 0.6f, 0.4f);
             return withWidths(std::move(b), 1);
         },
         7, 8},
        {"MP_calcPixelAquaPaintbrush",
         [] {
             RecordBuilder b;
             b.slider(1, 0.2f).slider(2, 0.748f).slider(3, 0.75f).slider(4, 0.5f).slider(5, 0.25f).slider(6, 0.5f);
             return withWidths(std::move(b), 1);
         },
         7, 8},
    };
    return all;
}

// Brushes whose coverage falls from the centre, put (again) into their
// slots: an engine restart empties the slot table.
void putBrushes()
{
    for (int slot : {440, 770}) {
        if (!MP_UI_GetTextureData(slot))
            MP_UI_AllocTexture(slot, 16, 16, 6, 0);
        // Only channel 1 of each three-value texel is written.
        uint16_t* t = static_cast<uint16_t*>(MP_UI_GetTextureData(slot));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                t[(size_t(y) * 16 + size_t(x)) * 3 + 1] =
                    uint16_t(std::max(0, 65535 - ((x - 8) * (x - 8) + (y - 8) * (y - 8)) * 1000));
    }
}

TEST_F(ArtReliefShared, SameBytesForEveryThreadCountAndInPlace)
{
    TestTextureSlot brush(440, 16, 16, 6), aqua(770, 16, 16, 6);
    putBrushes();
    const int w = 61, h = 140;
    const Image src = art_cells::pictureLike(w, h);
    for (const Kernel& k : kernels())
        for (bool blended : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (blended ? ", mode 12 at 60 % with a mask" : ""));
            RecordBuilder b = k.record();
            MaskSetValues m;
            m.width = 0.4f;
            m.height = 0.3f;
            // The blended case uses mode 12 at 60 and a 0.4 × 0.3 area mask, so the blend and mask
            // paths also run under every thread count.
            if (blended)
                b.combo(k.comboSlot, 12.0f, 60.0f).maskSet(k.geometrySlot, 0, m);
            else
                b.combo(k.comboSlot, 0.0f, 100.0f);
            const MP_Params& p = b.record();
            // Runs the kernel for each listed thread count and in place, expects identical bytes
            // every time, and returns that result.
            const Image out = expectThreadAndPlaceIndependent(
                [&](const uint16_t* s, uint16_t* d) {
                    // The brushes are put again inside each run, because the slot table can be
                    // emptied between runs.
                    putBrushes();
                    return MP_CalcKernelByName(k.name, w, h, s, d, 6, 6, &p, -1, 0.0f, 1.0f);
                },
                src, &p, {1, 2, 3, 8, 16});
            // The result must differ from the source, so an untouched image cannot pass as thread
            // independent.
            EXPECT_NE(out, src);
        }
}

TEST_F(ArtReliefShared, FailedBufferLeavesTheTargetUntouched)
{
    TestTextureSlot brush(440, 16, 16, 6), aqua(770, 16, 16, 6);
    putBrushes();
    const int w = 3000, h = 2000;
    const Image src = art_cells::pictureLike(w, h);
    for (const Kernel& k : kernels()) {
        SCOPED_TRACE(k.name);
        RecordBuilder b = k.record();
        b.combo(k.comboSlot, 0.0f, 100.0f);
        // The target is filled with 4321 so that any write shows.
        Image out(src.size(), 4321);
        Image small(size_t(4) * 4 * 3, 1000);
        // A small in-place run must succeed first. Freeing the scratch buffer afterwards forces
        // the large run to allocate again.
        ASSERT_EQ(MP_CalcKernelByName(k.name, 4, 4, small.data(), small.data(), 6, 6, &b.record(), -1, 0.0f, 1.0f),
                  0);
        MP_FreeScratchBuffer();
        int r = 0;
        {
            // Address space is held to 1 MiB only inside this block, so the checks below run with
            // the limit lifted.
            AddressSpaceLimit limit(size_t(1) << 20);
            if (!limit.active())
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            // A 3000 × 2000 RGB image at 16 bits needs 36 MB, far past the limit.
            r = MP_CalcKernelByName(k.name, w, h, src.data(), out.data(), 6, 6, &b.record(), -1, 0.0f, 1.0f);
        }
        EXPECT_EQ(r, MP_OUTOFMEMORY);
        // The failed run must leave every value of the target at 4321.
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 4321; }));
    }
}

} // namespace

} // namespace artistic_relief_shared_test
