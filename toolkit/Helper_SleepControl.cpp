#include "Helper_SleepControl.h"

#include "platform/PlatformSleep.h"

#include <iostream>

namespace Helper {
namespace {
// The saved state: whether an inhibition is held and its cookie.
bool g_bSleepSaved = false;
uint32_t g_uiSleepCookie = 0;

std::function<bool(uint32_t*)> g_inhibit;
std::function<void(uint32_t)> g_release;

bool Inhibit(uint32_t* cookie)
{
    return g_inhibit ? g_inhibit(cookie) : Platform::InhibitSleep(cookie);
}

void Release(uint32_t cookie)
{
    if (g_release)
        g_release(cookie);
    else
        Platform::ReleaseSleepInhibit(cookie);
}
} // namespace

void DiableOSSleep()
{
    // A second call while an inhibition is held keeps the first one, so the
    // restore really ends it instead of storing an already-raised state.
    if (!g_bSleepSaved)
    {
        uint32_t cookie = 0;
        if (Inhibit(&cookie))
        {
            g_bSleepSaved = true;
            g_uiSleepCookie = cookie;
        }
    }
    std::cout << "Helper::DiableOSSleep() -> Sleep disabled." << std::endl;
}

void RestoreOSSleepState()
{
    if (!g_bSleepSaved)
        return;
    Release(g_uiSleepCookie);
    g_bSleepSaved = false;
    g_uiSleepCookie = 0;
    std::cout << "Helper::RestoreOSSleepState() -> Sleep state restored." << std::endl;
}

void SetSleepControlForTest(std::function<bool(uint32_t*)> inhibit, std::function<void(uint32_t)> release)
{
    g_inhibit = std::move(inhibit);
    g_release = std::move(release);
}
} // namespace Helper
