/*
 * Checks the MP_Params record: its fixed byte layout and size, and MP_calcKernelWidths, which
 * fills the per-row half-width table lx centred at index 500 and sets lx_max. It also checks
 * MP_calcLoopstep, called with a plain divisor and with a record.
 */
#include "engine/core/MP_Params.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

TEST(Params, LayoutMatchesTheDeviceRecord)
{
    // Fixed offsets and a fixed size pin the layout, so adding, removing or reordering a field
    // fails here.
    EXPECT_EQ(offsetof(MP_Params, p), 480u);
    EXPECT_EQ(offsetof(MP_Params, lx), 11744u);
    EXPECT_EQ(offsetof(MP_Params, lx_max), 13746u);
    EXPECT_EQ(sizeof(MP_Params), 13768u);
}

namespace {
struct WidthCase
{
    int radius;
    float exponent;
    std::vector<int> halfWidths; // for dy = 0, 1, 2, ...
    int widest;
};

// Width checks can pass only for entries MP_calcKernelWidths actually wrote, including the zeros
// expected past the radius.
MP_Params cleared()
{
    MP_Params params;
    std::memset(&params, 0x5A, sizeof params); // garbage that must be overwritten
    return params;
}
} // namespace

TEST(Params, KernelWidthsFollowTheSuperquadric)
{
    // Each case lists the half-widths for dy = 0 upward, mirrored around index 500. For example,
    // radius 0 gives a single row of half-width 1, and exponent 1.0 gives the disc row pattern 5,
    // 5, 5, 5, 3, 1.
    const WidthCase cases[] = {
        {3, 2.0f, {3, 1, 1, 1}, 3},
        {4, 4.0f, {5, 1, 1, 1, 1}, 5},
        {0, 4.0f, {1}, 1},
        {5, 1.0f, {5, 5, 5, 5, 3, 1}, 5}, // a disc
    };
    for (const WidthCase& c : cases) {
        MP_Params params = cleared();
        params.kernel_exponent = c.exponent;
        MP_calcKernelWidths(c.radius, &params);
        for (size_t dy = 0; dy < c.halfWidths.size(); ++dy) {
            EXPECT_EQ(params.lx[500 + dy], c.halfWidths[dy]) << "r " << c.radius << " dy " << dy;
            EXPECT_EQ(params.lx[500 - dy], c.halfWidths[dy]) << "r " << c.radius << " dy -" << dy;
        }
        // The row just outside the radius must be written as zero.
        EXPECT_EQ(params.lx[500 + c.radius + 1], 0);
        EXPECT_EQ(params.lx_max, c.widest);
    }
}

TEST(Params, KernelWidthsAtTheTableLimits)
{
    MP_Params params = cleared();
    params.kernel_exponent = 2.0f;
    // Radius 500 reaches both table ends, indices 0 and 1000. Radius 501 no longer fits: the whole
    // table is zeroed and lx_max reports the radius.
    MP_calcKernelWidths(500, &params);
    EXPECT_NE(params.lx[0], 0);
    EXPECT_NE(params.lx[1000], 0);
    EXPECT_GT(params.lx_max, 400);

    MP_calcKernelWidths(501, &params);
    for (int i = 0; i <= 1000; ++i)
        ASSERT_EQ(params.lx[i], 0);
    EXPECT_EQ(params.lx_max, 501);
}

TEST(Params, LoopstepWidensWithTheKernel)
{
    EXPECT_EQ(MP_calcLoopstep(1, 100, 11.375f), 10);
    EXPECT_EQ(MP_calcLoopstep(2, 10, 7.0875f), 3);
    // A divisor below 1 (a record that never saw the runner) counts as 1.
    EXPECT_EQ(MP_calcLoopstep(1, 10, 0.0f), 11);
    EXPECT_EQ(MP_calcLoopstep(1, 10, -3.0f), 11);
    MP_Params params{};
    // 0.65 * 17.5 = 11.375, the same multiplier as the first call, so the record overload must
    // give the same 10.
    params.cpu_loopstep_mulitplier = 0.65f * 17.5f;
    EXPECT_EQ(MP_calcLoopstep(1, 100, &params), 10);
}
