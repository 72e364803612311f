#pragma once
// The progress window's remaining-time estimate. The early part of a long
// operation (opening files, starting the engine) rarely runs at the pace of
// the rest, so a straight extrapolation from the start is far off: there is
// no estimate until enough of the work is done, then the pace of the recent
// work is extrapolated and the result smoothed from report to report.
#include <deque>
#include <optional>

class CProgressEstimate
{
public:
    // The least share of the work and the least time before an estimate.
    static constexpr double kMinFraction = 0.10;
    static constexpr double kMinElapsedMs = 2000.0;

    explicit CProgressEstimate(double startMs) : m_dStartMs(startMs) {}

    // A report of the overall fraction (0..1) done at nowMs.
    void Report(double nowMs, double fraction);
    // The estimated milliseconds left at nowMs, counting down between
    // reports; none while too little is done to tell.
    std::optional<double> RemainingMs(double nowMs) const;

private:
    struct SSample
    {
        double ms;
        double fraction;
    };
    double m_dStartMs;
    std::deque<SSample> m_Samples;
    std::optional<double> m_Smoothed; // the estimate at m_dSmoothedAtMs
    double m_dSmoothedAtMs = 0.0;
};
