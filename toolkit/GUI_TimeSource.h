#pragma once
// The clock the widgets read for their timing rules (double press on a slider
// handle, key repeat). By default it is the engine's time stamp in
// milliseconds; a test replaces it to step time exactly instead of sleeping.
#include <functional>
#include <optional>

namespace GUI {
// Milliseconds on a monotonic clock.
double NowMs();
// An empty function restores the real clock.
void SetTimeSource(std::function<double()> source);

// Lets a key press through only when the interval has passed since the last
// one it let through, so key auto-repeat cannot outrun the calculations.
class CKeyRepeatLimiter
{
public:
    explicit CKeyRepeatLimiter(double intervalMs) : m_dIntervalMs(intervalMs) {}
    bool Pass() { return Pass(m_dIntervalMs); }
    // The same with an interval the owner may change at any time.
    bool Pass(double intervalMs)
    {
        const double now = NowMs();
        if (m_LastMs && now - *m_LastMs < intervalMs)
            return false;
        m_LastMs = now;
        return true;
    }

private:
    double m_dIntervalMs;
    std::optional<double> m_LastMs; // none yet: the first press passes
};
} // namespace GUI
