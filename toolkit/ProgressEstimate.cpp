#include "ProgressEstimate.h"

#include <algorithm>

namespace {
// How much of each new raw estimate enters the shown one.
constexpr double kSmoothing = 0.3;
// The pace is taken over the last quarter of the elapsed time, at least this
// long: late enough to leave a slow start out, long enough to even out steps.
constexpr double kMinWindowMs = 1000.0;
} // namespace

void CProgressEstimate::Report(double nowMs, double fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (!m_Samples.empty() && fraction < m_Samples.back().fraction)
        return; // the overall fraction only grows; a smaller one is a stale report
    m_Samples.push_back({nowMs, fraction});
    const double elapsed = nowMs - m_dStartMs;
    const double window = std::max(kMinWindowMs, elapsed / 4.0);
    // Keep one sample at or before the window's start to measure from.
    while (m_Samples.size() > 2 && m_Samples[1].ms <= nowMs - window)
        m_Samples.pop_front();
    if (fraction < kMinFraction || elapsed < kMinElapsedMs)
        return;
    const SSample& from = m_Samples.front();
    const double done = fraction - from.fraction;
    const double span = nowMs - from.ms;
    if (done <= 0.0 || span <= 0.0)
        return;
    const double raw = (1.0 - fraction) * span / done;
    if (!m_Smoothed) {
        m_Smoothed = raw;
    } else {
        const double predicted = std::max(0.0, *m_Smoothed - (nowMs - m_dSmoothedAtMs));
        m_Smoothed = predicted + kSmoothing * (raw - predicted);
    }
    m_dSmoothedAtMs = nowMs;
}

std::optional<double> CProgressEstimate::RemainingMs(double nowMs) const
{
    if (!m_Smoothed)
        return std::nullopt;
    return std::max(0.0, *m_Smoothed - (nowMs - m_dSmoothedAtMs));
}
