#pragma once
// Keeping the system awake while a long job runs: an idle inhibition through
// the freedesktop screen-saver service on the session bus. Without a session
// bus or without that service nothing is inhibited.
#include <cstdint>

namespace Platform {
// Asks the session to stay awake. True and the cookie that ends the request
// when the service granted it; false when nothing was inhibited.
bool InhibitSleep(uint32_t* cookie);
// Ends the request that InhibitSleep granted with this cookie.
void ReleaseSleepInhibit(uint32_t cookie);
} // namespace Platform
