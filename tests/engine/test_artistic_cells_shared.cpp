// What the cell, dot, region and streak kernels share: the same bytes for
// every thread count and in place, the caller's record untouched, area masks
// that keep the source where their opacity is 0, and allocation failures that
// leave the target alone.
#include "AddressSpaceLimit.h"
#include "ArtisticCellRecords.h"
#include "KernelRunCheck.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_AreaMasks.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace artistic_cells_shared_test {

namespace {

using ArtCellsShared = PixelEngineTest;

// Runs four cell-style kernels through shared checks. Each kernel is described by a Kernel entry
// that names it, builds its record and gives the slots of its blend combo and area mask. Every
// test walks kernels() and checks the output across thread counts and in place, against the mask
// opacity read back after a run, under a lowered address-space limit, and with the abort flag
// raised before the call. The limit and abort tests change global state and restore it before the
// next kernel.
struct Kernel
{
    const char* name;
    std::function<RecordBuilder()> record;
    int comboSlot, geometrySlot;
};

// Built once, but each record lambda builds a fresh record on every call, so tests never share
// one.
const std::vector<Kernel>& kernels()
{
    static const std::vector<Kernel> all = {
        {"MP_calcPixelC64", [] { return art_cells::c64Record(); }, 1, 2},
        {"MP_calcPixelHalftone", [] { return art_cells::halftoneRecord(0.2f); }, 3, 4},
        {"MP_calcPixelPainting", [] { return art_cells::paintingRecord(0.3f, 0.3f); }, 2, 3},
        {"MP_calcPixelWarp", [] { return art_cells::warpRecord(0.3f); }, 4, 5},
    };
    return all;
}

// A mask over part of the image, so some pixels get opacity 0 and others 1.
MaskSetValues smallMask()
{
    MaskSetValues m;
    m.width = 0.3f;
    m.height = 0.4f;
    m.sharpness = 1.0f;
    return m;
}

TEST_F(ArtCellsShared, SameBytesForEveryThreadCountAndInPlace)
{
    const int w = 83, h = 157; // several passes at one thread
    const Image src = art_cells::pictureLike(w, h);
    for (const Kernel& k : kernels())
        for (bool blended : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (blended ? ", mode 12 at 60 % with a mask" : ""));
            RecordBuilder b = k.record();
            // Blended runs use mode 12 at 60 % and put smallMask in the kernel's geometry slot.
            if (blended)
                b.combo(k.comboSlot, 12.0f, 60.0f).maskSet(k.geometrySlot, 0, smallMask());
            const MP_Params& p = b.record();
            const Image out = expectThreadAndPlaceIndependent(
                [&](const uint16_t* s, uint16_t* d) {
                    return MP_CalcKernelByName(k.name, w, h, s, d, 6, 6, &p, -1, 0.0f, 1.0f);
                },
                src, &p);
            EXPECT_NE(out, src);
        }
}

TEST_F(ArtCellsShared, AreaMaskOpacityZeroKeepsTheSourceWords)
{
    const int w = 70, h = 50;
    const Image src = art_cells::pictureLike(w, h);
    for (const Kernel& k : kernels()) {
        SCOPED_TRACE(k.name);
        RecordBuilder b = k.record();
        b.maskSet(k.geometrySlot, 0, smallMask());
        // The unmasked output, expected where the opacity is 1.
        const Image plain = art_cells::run(k.name, src, w, h, k.record().record());
        // The kernel's own preparation is the last one: read its opacities.
        const Image out = art_cells::run(k.name, src, w, h, b.record());
        int kept = 0, changed = 0;
        for (int y = 0; y < h; ++y) {
            const MP_GeometryRow row = MP_geometryRow(y);
            for (int x = 0; x < w; ++x) {
                const float a = MP_geometryOpacity(x, row);
                const size_t i = (size_t(y) * w + x) * 3;
                if (a <= 0.0f) {
                    ++kept;
                    EXPECT_TRUE(std::equal(src.begin() + i, src.begin() + i + 3, out.begin() + i)) << x << "," << y;
                } else if (a >= 1.0f) {
                    ++changed;
                    for (int c = 0; c < 3; ++c)
                        EXPECT_NEAR(out[i + c], plain[i + c], 1) << x << "," << y;
                }
            }
        }
        EXPECT_GT(kept, 0);
        EXPECT_GT(changed, 0);
    }
}

TEST_F(ArtCellsShared, FailedScratchBufferLeavesTheTargetUntouched)
{
    // Above the allocator's largest mmap threshold, so the heap cannot serve
    // the buffer from free space once the address space is limited.
    const int w = 3000, h = 2000;
    const Image src = art_cells::pictureLike(w, h);
    for (const Kernel& k : kernels()) {
        if (std::string(k.name) == "MP_calcPixelC64")
            continue; // takes no buffer
        SCOPED_TRACE(k.name);
        RecordBuilder b = k.record();
        std::vector<unsigned char> before(sizeof(MP_Params));
        std::memcpy(before.data(), &b.record(), sizeof(MP_Params));
        Image out(src.size(), 4321);
        // Start the pool threads before the limit is lowered.
        Image small(size_t(4) * 4 * 3, 1000);
        ASSERT_EQ(MP_CalcKernelByName(k.name, 4, 4, small.data(), small.data(), 6, 6, &b.record(), -1, 0.0f, 1.0f),
                  0);
        // The record's bytes are restored after the warm-up, so the final comparison covers only
        // the limited run.
        std::memcpy(&b.record(), before.data(), sizeof(MP_Params));
        // Freeing the scratch buffer makes the limited run allocate a new one.
        MP_FreeScratchBuffer();
        int r = 0;
        {
            // The limit holds only inside this block and is gone before the checks.
            AddressSpaceLimit limit(size_t(1) << 20);
            if (!limit.active())
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            r = MP_CalcKernelByName(k.name, w, h, src.data(), out.data(), 6, 6, &b.record(), -1, 0.0f, 1.0f);
        }
        EXPECT_EQ(r, MP_OUTOFMEMORY);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 4321; }));
        // The caller's record must be unchanged byte for byte.
        EXPECT_EQ(std::memcmp(before.data(), &b.record(), sizeof(MP_Params)), 0);
    }
}

TEST_F(ArtCellsShared, AbortBeforeTheCallWritesNothing)
{
    const int w = 30, h = 20;
    const Image src = art_cells::pictureLike(w, h);
    for (const Kernel& k : kernels()) {
        Image out(src.size(), 4321);
        // The abort flag is raised before the call and cleared right after, so later kernels and
        // tests run normally.
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(k.name, w, h, src.data(), out.data(), 6, 6, &k.record().record(), -1,
                                          0.0f, 1.0f);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << k.name;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 4321; })) << k.name;
    }
}

} // namespace

} // namespace artistic_cells_shared_test
