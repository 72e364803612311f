#pragma once
// A clock for the widgets' timing that moves on by a fixed step at every
// reading, so each measured frame takes exactly that long. Restores the real
// clock when it goes.
#include "toolkit/GUI_TimeSource.h"

class SteppingClock
{
public:
    SteppingClock()
    {
        GUI::SetTimeSource([this] {
            const double now = m_now;
            m_now += m_step;
            return now;
        });
    }
    ~SteppingClock() { GUI::SetTimeSource({}); }
    SteppingClock(const SteppingClock&) = delete;
    SteppingClock& operator=(const SteppingClock&) = delete;
    void SetStep(double ms) { m_step = ms; }

private:
    double m_now = 5000.0;
    double m_step = 1.0;
};
