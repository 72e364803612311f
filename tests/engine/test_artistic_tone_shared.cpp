// What the posterize, pop-art, psychedelic, under-water, black-and-white,
// solarize, Sin City and border kernels share: the same bytes for every
// thread count and in place, the caller's record untouched, area masks that
// keep the source words where their opacity is 0, a scratch buffer that
// cannot be had leaving the target alone, and the abort flag.
#include "AddressSpaceLimit.h"
#include "ArtisticMaskCheck.h"
#include "ArtisticToneRecords.h"
#include "KernelRunCheck.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_AreaMasks.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace artistic_tone_shared_test {

namespace {

using ArtToneShared = PixelEngineTest;

struct Kernel
{
    const char* name;
    std::function<RecordBuilder()> record;
    int comboSlot, geometrySlot;
    bool scratch; // takes the scratch buffer
};

const std::vector<Kernel>& kernels()
{
    static const std::vector<Kernel> all = {
        {"MP_calcPixelPosterize", [] { return art_tone::posterizeRecord(); }, 1, 2, false},
        {"MP_calcPixelPopart", [] { return art_tone::popartRecord(0.3f, 0.4f, 0.6f, 0.3f, 0.7f); }, 5, 6, true},
        {"MP_calcPixelPsycho", [] { return art_tone::psychoRecord(0.6f, 0.6f, 0.4f, 0.8f); }, 4, 5, true},
        {"MP_calcPixelUnderWater", [] { return art_tone::underWaterRecord(); }, 1, 2, false},
        {"MP_calcPixelBlackWhite", [] { return art_tone::blackWhiteRecord(0.012f, 0.5f, 0.9f, 2); }, 3, 4, true},
        {"MP_calcPixelColorSolarize", [] { return art_tone::solarizeRecord(); }, 1, 2, false},
        {"MP_calcPixelSinCity", [] { return art_tone::sinCityRecord(); }, 2, 3, false},
        {"MP_calcPixelInvSinCity", [] { return art_tone::sinCityRecord(); }, 2, 3, false},
        {"MP_calcPixelBorder", [] { return art_tone::borderRecord(0.5f, 0.1f, 0.9f, 0.3f, 0.1f); }, 3, 4, false},
    };
    return all;
}

using art_masks::smallMask;

TEST_F(ArtToneShared, SameBytesForEveryThreadCountAndInPlace)
{
    // At this size even one thread runs the kernel in several passes, so the pass boundaries are
    // checked as well.
    const int w = 83, h = 157; // several passes at one thread
    const Image src = art_cells::pictureLike(w, h);
    for (const Kernel& k : kernels())
        for (bool blended : {false, true}) {
            // The trace names the kernel and, for the blended case, the mode, opacity and mask, so
            // a failure shows which of the 18 combinations broke.
            SCOPED_TRACE(std::string(k.name) + (blended ? ", mode 12 at 60 % with a mask" : ""));
            RecordBuilder b = k.record();
            // The blend mode and opacity go into the kernel's own combo slot and the mask set into
            // its geometry slot, at mask index 0.
            if (blended)
                b.combo(k.comboSlot, 12.0f, 60.0f).maskSet(k.geometrySlot, 0, smallMask());
            // The lambda below captures this reference, so the builder has to stay alive for the
            // whole call.
            const MP_Params& p = b.record();
            const Image out = expectThreadAndPlaceIndependent(
                [&](const uint16_t* s, uint16_t* d) {
                    return MP_CalcKernelByName(k.name, w, h, s, d, 6, 6, &p, -1, 0.0f, 1.0f);
                },
                src, &p);
            // Checks that the kernel really changed the picture. An output equal to the source
            // would make the thread-count and in-place comparison pass without proving anything.
            EXPECT_NE(out, src);
        }
}

TEST_F(ArtToneShared, AreaMaskOpacityZeroKeepsTheSourceWords)
{
    const int w = 70, h = 50;
    const Image src = art_cells::pictureLike(w, h);
    for (const Kernel& k : kernels()) {
        SCOPED_TRACE(k.name);
        RecordBuilder b = k.record();
        // Only the area mask is set here, with no blend mode, so the masked pixels should come
        // straight from the source.
        b.maskSet(k.geometrySlot, 0, smallMask());
        // Takes a raw byte copy of the whole record. The end pointer is one past the record, so
        // the copy holds exactly sizeof(MP_Params) bytes.
        const std::vector<unsigned char> before(reinterpret_cast<const unsigned char*>(&b.record()),
                                                reinterpret_cast<const unsigned char*>(&b.record() + 1));
        const Image out = art_cells::run(k.name, src, w, h, b.record());
        // A byte-for-byte comparison catches any write the kernel makes to the caller's record,
        // including writes to padding.
        EXPECT_EQ(std::memcmp(before.data(), &b.record(), sizeof(MP_Params)), 0);
        const art_masks::MaskedCount n = art_masks::expectSourceWhereMasked(src, out, w, h);
        // Both counts must be positive, so the mask has to cover some pixels and leave others for
        // the kernel to change.
        EXPECT_GT(n.kept, 0);
        EXPECT_GT(n.changed, 0);
    }
}

TEST_F(ArtToneShared, MissingScratchBufferLeavesTheTargetUntouched)
{
    // Above the allocator's largest mmap threshold, so the heap cannot serve
    // the buffer from free space once the address space is limited.
    const int w = 3000, h = 2000;
    const Image src = art_cells::pictureLike(w, h);
    for (const Kernel& k : kernels()) {
        // Only kernels that take the scratch buffer can fail for lack of it.
        if (!k.scratch)
            continue;
        SCOPED_TRACE(k.name);
        RecordBuilder b = k.record();
        // Filled with the sentinel 4321 so that any write to the target shows up as a different
        // word.
        Image out(src.size(), 4321);
        // Start the pool threads before the limit is lowered.
        Image small(size_t(4) * 4 * 3, 1000);
        // A 4 × 4 run done in place. Its result is thrown away; the call's only job is to happen
        // before the limit.
        ASSERT_EQ(MP_CalcKernelByName(k.name, 4, 4, small.data(), small.data(), 6, 6, &b.record(), -1, 0.0f, 1.0f),
                  0);
        // Releases the scratch buffer so the large run has to allocate it again while the limit is
        // in force.
        MP_FreeScratchBuffer();
        int r = 0;
        {
            // A limit of 1 MiB, far below the 3000 × 2000 × 3 words (36,000,000 bytes) of one
            // image. The block ends the limit before the expectations and before the next kernel.
            AddressSpaceLimit limit(size_t(1) << 20);
            // The skip ends the whole test, so the remaining scratch kernels are not tried either.
            if (!limit.active())
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            r = MP_CalcKernelByName(k.name, w, h, src.data(), out.data(), 6, 6, &b.record(), -1, 0.0f, 1.0f);
        }
        EXPECT_EQ(r, MP_OUTOFMEMORY);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 4321; }));
    }
}

TEST_F(ArtToneShared, AbortBeforeTheCallWritesNothing)
{
    const int w = 30, h = 20;
    const Image src = art_cells::pictureLike(w, h);
    for (const Kernel& k : kernels()) {
        Image out(src.size(), 4321);
        RecordBuilder b = k.record();
        // The flag is set before the call starts, so the kernel should fail without writing a
        // single word.
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(k.name, w, h, src.data(), out.data(), 6, 6, &b.record(), -1, 0.0f, 1.0f);
        // Clearing the flag straight after the call keeps it from aborting the next kernel in the
        // loop or a later test.
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << k.name;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 4321; })) << k.name;
    }
}

} // namespace

} // namespace artistic_tone_shared_test
