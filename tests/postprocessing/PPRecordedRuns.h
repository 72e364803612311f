#pragma once
// Runs of a stack for the panel tests: every recomputation the dock asks for
// processes the stack on a flat image through the recording kernel runner.
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tests/model/PPRunRecorder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// A recorded run of the dock's current stack for every recomputation.
class RecordedRuns
{
public:
    RecordedRuns()
    {
        pprecord::reset();
        SetExposureKernelRunner(pprecord::recorder);
        m_image.assign(size_t(kWidth) * kHeight * 3, 20000);
        CPostProcessing::prepareResultBuffer(m_image.data(), kWidth, kHeight, 0, 0, false);
        CPostProcessing::prepareResultBuffer(m_image.data(), kWidth, kHeight, 0, 0, true);
        HDRPostProcessingDockWidget::setRecomputeHook([this] {
            ++runs;
            stack.Process(kWidth, kHeight, preview);
        });
    }
    ~RecordedRuns()
    {
        HDRPostProcessingDockWidget::setRecomputeHook({});
        SetExposureKernelRunner(nullptr);
        CPostProcessing::freeResultBuffers();
    }
    bool Ran(const char* kernel) const
    {
        const auto names = pprecord::kernels();
        return std::find(names.begin(), names.end(), kernel) != names.end();
    }
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 30;
    CPostProcessing stack;
    bool preview = false;
    int runs = 0;

private:
    std::vector<uint16_t> m_image;
};
