// The blur machinery built for the x86-64 baseline only, whatever the test
// machine offers, against the direct window sums: the engine picks the AVX2
// build where it can, so the baseline build would otherwise go untested here.
#define MP_BLUR_BASELINE_ONLY
#include "engine/steps/MP_BoxBlurCore.h"

#include "BlurReference.h"
#include "EngineFixture.h"

namespace {
// A norm type of its own keeps these instantiations apart from the engine's.
struct BaselineNorm : MP_BoxBlurCore::FixedNorm<uint32_t>
{
    using FixedNorm::FixedNorm;
};

template <int C, unsigned Mask>
using BaselineBlur =
    MP_BoxBlurCore::Blur<uint16_t, uint32_t, C, Mask, MP_BoxBlurCore::Edge::Replicate, BaselineNorm, BaselineNorm>;

using BaselineRGB48 = BaselineBlur<3, 7u>;
using BaselinePlane = BaselineBlur<1, 1u>;

class BoxBlurBaseline : public EngineTest
{};
} // namespace

TEST_F(BoxBlurBaseline, OneSweepAndTwoStagePassesMatchTheDirectSums)
{
    struct Case { int w, h, r, n; };
    for (const Case c : {Case{300, 90, 7, 2}, Case{33, 12, 9, 1}, Case{700, 260, 50, 1}}) {
        const auto img = randomPixels(size_t(c.w) * c.h * 3, 77u + unsigned(c.r));
        const auto expected = referenceBlur(img, c.w, c.h, 3, std::vector<int>(size_t(c.n), c.r));
        std::vector<uint16_t> out(img.size());
        const int r = c.r;
        const auto plan = [r](int) { return r; };
        ASSERT_EQ(BaselineRGB48::run(img.data(), out.data(), nullptr, c.w, c.h, c.n, plan, 0, 4), MP_SUCCESS);
        EXPECT_EQ(out, expected) << c.w << "x" << c.h;
        const auto plane = randomPixels(size_t(c.w) * c.h, 5);
        std::vector<uint16_t> pout(plane.size());
        ASSERT_EQ(BaselinePlane::run(plane.data(), pout.data(), nullptr, c.w, c.h, c.n, plan, 0, 0), MP_SUCCESS);
        EXPECT_EQ(pout, referenceBlur(plane, c.w, c.h, 1, std::vector<int>(size_t(c.n), c.r)));
    }
}
