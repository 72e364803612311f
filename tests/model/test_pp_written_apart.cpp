// A full post-processing run hands a kernel that writes a separate target
// directly (the geometry kernels, the 3 x 3 median) a spare block as its
// target and then takes that block as the result buffer, instead of letting
// the kernel work in place through the scratch buffer and a copy-out. The
// picture is byte for byte the one the kernel gives in place, for every such
// kernel, plain and blended; a stopped pass leaves the picture as it was.
#include "ModelFixture.h"
#include "engine/catalogue/MP_KernelCatalog.h"
#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/catalogue/MP_KernelTable.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/opencl/KernelRunObserver.h"
#include "engine/opencl/OpenCLManager.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"

#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kW = 203, kH = 151;

std::vector<uint16_t> texturedImage()
{
    std::vector<uint16_t> image(size_t(kW) * size_t(kH) * 3);
    uint32_t state = 4711u;
    for (size_t i = 0; i < image.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        const size_t pixel = i / 3;
        image[i] = uint16_t((pixel % size_t(kW)) * 150u + (pixel / size_t(kW)) * 90u + (state >> 23));
    }
    return image;
}

// An entry of the kernel with sliders before its combo slot, a flat curve in
// its curve slot, the combo (mode, opacity) and an empty area-mask slot.
SPPOperator entryOf(const char* kernel, float mode, float opacity)
{
    const int geometry = MP_getGeometryParamIndex(kernel);
    const int spline = MP_getSplineParamIndex(kernel);
    static const float sliders[] = {0.35f, 0.62f, 0.44f, 0.7f, 0.28f, 0.55f, 0.4f, 0.6f};
    QList<SPPParameter> params;
    for (int k = 0; k + 1 < geometry; ++k) {
        if (k == spline)
            params << slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
        else
            params << slot(eSLIDER, {sliders[k % 8], 1.0f - sliders[k % 8]});
    }
    params << slot(eCOMBO, {mode, opacity}) << slot(eGEO, {});
    SPPOperator e = stackEntry(kernel, kernel, {});
    e.Params = params;
    return e;
}

std::vector<std::string> kernelsWritingApart()
{
    std::vector<std::string> names;
    for (const MP_KernelInfo& info : MP_KernelInfoTable())
        if (MP_writesTargetApart(info.name))
            names.emplace_back(info.name);
    return names;
}

class WrittenApart : public StackRunTest
{
protected:
    void TearDown() override
    {
        MP_SetKernelRunObserver({});
        MP_UI_SetAbort(0);
        StackRunTest::TearDown();
    }
    std::vector<uint16_t> run(CPostProcessing& pp, const std::vector<uint16_t>& source)
    {
        CPostProcessing::prepareResultBuffer(source.data(), kW, kH, 0, 0, false);
        pp.Process(kW, kH, false);
        const uint16_t* result = CPostProcessing::resultBuffer();
        return std::vector<uint16_t>(result, result + source.size());
    }
};
} // namespace

TEST_F(WrittenApart, TheCatalogueNamesTheGeometryKernelsAndTheMedian)
{
    const std::vector<std::string> names = kernelsWritingApart();
    EXPECT_EQ(names.size(), size_t(17));
    EXPECT_TRUE(MP_writesTargetApart("MP_calcPixelAddFrame"));
    EXPECT_TRUE(MP_writesTargetApart("MP_calcPixelDeNoiseMedian"));
    EXPECT_FALSE(MP_writesTargetApart("MP_calcPixelNegative"));
    EXPECT_FALSE(MP_writesTargetApart(nullptr));
}

TEST_F(WrittenApart, EveryKernelGivesInTheStackTheBytesOfItsCallInPlace)
{
    const std::vector<uint16_t> source = texturedImage();
    struct Blend
    {
        float mode;
        float opacity;
    };
    for (const std::string& name : kernelsWritingApart()) {
        for (const Blend blend : {Blend{0.0f, 100.0f}, Blend{5.0f, 60.0f}}) {
            const std::string what = name + " mode " + std::to_string(int(blend.mode));
            CPostProcessing pp;
            pp.operators() << entryOf(name.c_str(), blend.mode, blend.opacity);
            // The record as the run hands it to the kernel, and whether the
            // pass wrote apart from the picture.
            std::unique_ptr<MP_Params> record;
            bool apart = false;
            MP_SetKernelRunObserver([&](const SKernelRun& k) {
                if (name == k.name) {
                    record = std::make_unique<MP_Params>(*k.params);
                    apart = k.source != k.destination;
                }
            });
            const std::vector<uint16_t> stacked = run(pp, source);
            MP_SetKernelRunObserver({});
            ASSERT_TRUE(record) << what;
            EXPECT_TRUE(apart) << what;

            std::vector<uint16_t> inPlace = source;
            ASSERT_EQ(OpenCLManager::instance()->executeKernel(name.c_str(), kW, kH, inPlace.data(), inPlace.data(), 6,
                                                               6, record.get(), -1, 0.0f, 0.0f, true, true),
                      MP_SUCCESS)
                << what;
            EXPECT_NE(inPlace, source) << what << " changes the picture";
            EXPECT_EQ(stacked, inPlace) << what;
        }
    }
}

TEST_F(WrittenApart, AStackOfSeveralPassesAgreesWithTheCallsInPlaceAndReusesItsBlocks)
{
    const std::vector<uint16_t> source = texturedImage();
    CPostProcessing pp;
    pp.operators() << entryOf("MP_calcPixelAddFrame", 0.0f, 100.0f)
                   << stackEntry("MP_calcPixelNegative", "Negativ", {slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})})
                   << entryOf("MP_calcPixelDeNoiseMedian", 0.0f, 100.0f)
                   << entryOf("MP_calcPixelRotate", 3.0f, 80.0f);
    std::vector<std::pair<std::string, std::unique_ptr<MP_Params>>> records;
    MP_SetKernelRunObserver(
        [&](const SKernelRun& k) { records.emplace_back(k.name, std::make_unique<MP_Params>(*k.params)); });
    const std::vector<uint16_t> first = run(pp, source);
    MP_SetKernelRunObserver({});
    ASSERT_EQ(records.size(), size_t(4));

    std::vector<uint16_t> expected = source;
    for (const auto& [name, record] : records)
        ASSERT_EQ(OpenCLManager::instance()->executeKernel(name.c_str(), kW, kH, expected.data(), expected.data(), 6, 6,
                                                           record.get(), -1, 0.0f, 0.0f, true, true),
                  MP_SUCCESS)
            << name;
    EXPECT_EQ(first, expected);

    const size_t fresh = MP_FreshBlockCount();
    EXPECT_EQ(run(pp, source), first);
    EXPECT_EQ(MP_FreshBlockCount(), fresh) << "the spare and the scratch block were kept for the second run";
}

TEST_F(WrittenApart, AStoppedPassLeavesThePictureAsItWas)
{
    const std::vector<uint16_t> source = texturedImage();
    CPostProcessing pp;
    pp.operators() << entryOf("MP_calcPixelAddFrame", 0.0f, 100.0f);
    bool aborted = false;
    SPPRunHooks hooks;
    hooks.fullRunAborted = [&] { aborted = true; };
    CPostProcessing::setRunHooks(hooks);
    // The stop request arrives as the pass starts: the runner returns at once.
    MP_SetKernelRunObserver([](const SKernelRun&) { MP_UI_SetAbort(1); });
    const std::vector<uint16_t> result = run(pp, source);
    CPostProcessing::setRunHooks({});
    EXPECT_TRUE(aborted);
    EXPECT_EQ(result, source);
}
