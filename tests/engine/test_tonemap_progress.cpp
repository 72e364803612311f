// Progress of the tone-mapping drivers: one report per wave of row bands,
// and the retinex steps up to the end of the span.
#include "ToneMapTestSupport.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_Progress.h"

namespace tonemap_progress_test {

namespace {
struct Recorder : IProgressTarget
{
    std::vector<float> fractions;
    void ProgressSendMessage(int stepId, const QString&, int, float fraction) override
    {
        if (stepId == 5)
            fractions.push_back(fraction);
    }
};

std::vector<float> progressOf(const char* name, int w, int h, const MP_Params& p)
{
    Recorder r;
    ProgressSetCurrent(&r);
    const Image16 src = randomImage(w, h, 2);
    Image16 out(src.size());
    EXPECT_EQ(MP_CalcKernelByName(name, w, h, src.data(), out.data(), 6, 6, &p, 5, 0.25f, 0.5f), MP_SUCCESS);
    ProgressSetCurrent(nullptr);
    return r.fractions;
}
} // namespace

using ToneMapProgress = EngineTest;

TEST_F(ToneMapProgress, OneReportPerWaveOfRowBands)
{
    // Fewer rows than threads x 64: one wave.
    EXPECT_EQ(progressOf("MP_calcPixelTMsigmoid", 16, 100, *toneMapRecord()), std::vector<float>{0.75f});
    // One thread and 200 rows: three waves, the last ending the span.
    restartEngine(1);
    const std::vector<float> f = progressOf("MP_calcPixelTMmeandiff", 16, 200, *toneMapRecord(0.01f));
    ASSERT_EQ(f.size(), 3u);
    EXPECT_TRUE(std::is_sorted(f.begin(), f.end()));
    EXPECT_GT(f[0], 0.25f);
    EXPECT_FLOAT_EQ(f.back(), 0.75f);
}

TEST_F(ToneMapProgress, RetinexReportsEveryScaleAndTheSteps)
{
    auto p = toneMapRecord(0.0f, 0.35f, 0.5f);
    p->p[0][0] = 0.5f; // three scales
    const std::vector<float> r = progressOf("MP_calcPixelRetinex", 40, 30, *p);
    ASSERT_EQ(r.size(), 9u + 4u);
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
    EXPECT_FLOAT_EQ(r[8], 0.25f + 0.5f * 0.7f);
    EXPECT_FLOAT_EQ(r.back(), 0.75f);
    const std::vector<float> l = progressOf("MP_calcPixelLumRetinex", 40, 30, *p);
    ASSERT_EQ(l.size(), 3u + 4u);
    EXPECT_FLOAT_EQ(l.back(), 0.75f);
}

} // namespace tonemap_progress_test
