#pragma once
// Records the progress reports kernels make through ProgressUpdate while it
// is alive (it installs itself as the current progress target).

#include "engine/core/MP_Progress.h"

#include <vector>

struct ProgressRecorder : IProgressTarget
{
    struct Report
    {
        int step;
        float fraction;
    };
    std::vector<Report> reports;

    ProgressRecorder() : previous_(ProgressGetCurrent()) { ProgressSetCurrent(this); }
    ~ProgressRecorder() override { ProgressSetCurrent(previous_); }
    ProgressRecorder(const ProgressRecorder&) = delete;
    ProgressRecorder& operator=(const ProgressRecorder&) = delete;

    void ProgressSendMessage(int stepId, const QString&, int, float fraction) override
    {
        if (fraction >= 0.0f)
            reports.push_back({stepId, fraction});
    }

    std::vector<float> fractions() const
    {
        std::vector<float> f;
        for (const Report& r : reports)
            f.push_back(r.fraction);
        return f;
    }

private:
    IProgressTarget* previous_;
};
