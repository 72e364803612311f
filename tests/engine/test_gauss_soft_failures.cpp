// Gaussian smoothing, the aura, soft contrast, soft detail and the automatic
// black and white point without their working memory: an error code and the
// destination as it was; the soft kernels still report their full step.
#include "engine/core/MP_Buffers.h"
#include "AddressSpaceLimit.h"
#include "FreeHeapTaken.h"
#include "BlurTestSupport.h"

#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/steps/MP_AreaMasks.h"

#include <malloc.h>

namespace gauss_soft_failures_test {

namespace {
constexpr int FW = 4, FH = 1000000; // every plane 8 MB, every image 24 MB

using Driver = std::function<int(const Image16&, Image16&)>;

// Runs `driver` with the address space limited to a little more than in use;
// false in *limited when the limit cannot be lowered here.
int runWithoutMemory(const Driver& driver, const Image16& src, Image16& dst, bool* limited,
                     size_t headroom = 2u << 20)
{
    int r = MP_SUCCESS;
    for (int attempt = 0; attempt < 5 && r == MP_SUCCESS; ++attempt) {
        std::fill(dst.begin(), dst.end(), uint16_t(7));
        MP_FreeScratchBuffer();
        malloc_trim(0);
        const FreeHeapTaken taken;
        AddressSpaceLimit limit(headroom);
        *limited = limit.active();
        if (!*limited)
            return MP_SUCCESS;
        r = driver(src, dst);
    }
    return r;
}
} // namespace

using GaussSoftFailures = EngineTest;

TEST_F(GaussSoftFailures, NoScratchReturnsMinusOneWithNothingWritten)
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const Image16 src = randomImage(FW, FH, 4, 1000, 60000);
    Image16 dst(src.size(), 7);
    // Start the pool's threads and size the area-mask tables first.
    runKernel("MP_calcPixelSoftDetail", randomImage(16, 16, 1), 16, 16, *softRecord(0.5f, 0.9f));
    ASSERT_EQ(MP_allocGeometryTables(FW, FH), MP_SUCCESS);
    auto byName = [](const char* name, std::unique_ptr<MP_Params> p) {
        std::shared_ptr<MP_Params> record(std::move(p));
        return Driver([name, record](const Image16& s, Image16& d) {
            return MP_CalcKernelByName(name, FW, FH, s.data(), d.data(), 6, 6, record.get(), 5, 0.0f, 1.0f);
        });
    };
    struct Case
    {
        const char* what;
        Driver driver;
        bool fullStep;
    } cases[] = {
        {"GaussSmooth", byName("MP_calcPixelGaussSmooth", gaussSmoothRecord(0.3f)), false},
        {"GaussAura", byName("MP_calcPixelGaussAura", auraRecord()), false},
        {"SoftContrast", byName("MP_calcPixelSoftContrast", softRecord(0.5f, 0.9f)), true},
        {"SoftDetail", byName("MP_calcPixelSoftDetail", softRecord(0.5f, 0.9f)), true},
    };
    for (const Case& c : cases) {
        StepProgressRecorder progress(5);
        bool limited = false;
        const int r = runWithoutMemory(c.driver, src, dst, &limited);
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY) << c.what;
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << c.what;
        if (c.fullStep) {
            ASSERT_FALSE(progress.fractions.empty()) << c.what;
            EXPECT_FLOAT_EQ(progress.fractions.back(), 1.0f) << c.what;
        }
    }
}

TEST_F(GaussSoftFailures, BlackAndWhitePointWithoutItsTableWritesNothing)
{
    const Image16 src = randomImage(FW, 1000, 7);
    Image16 dst(src.size(), 7);
    auto p = runnerRecord(1.0f);
    p->p[0][1] = 100.0f;
    p->lummin = 0.2f;
    p->lummax = 0.8f;
    ASSERT_EQ(MP_allocGeometryTables(FW, 1000), MP_SUCCESS);
    bool limited = false;
    const int r = runWithoutMemory(
        [&p](const Image16& s, Image16& d) {
            return MP_calcPixelautomaticbwpoint(FW, 1000, s.data(), d.data(), 6, 6, p.get());
        },
        src, dst, &limited, 16u << 10);
    if (!limited)
        GTEST_SKIP() << AddressSpaceLimit::skipReason();
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    EXPECT_EQ(dst, Image16(src.size(), 7));
}

} // namespace gauss_soft_failures_test
