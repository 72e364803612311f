#pragma once
// Runs a kernel call with the address space limited to what is in use plus
// a headroom, so that its larger allocations fail. Earlier tests in the same
// process leave free heap behind and raise malloc's mmap threshold; the run
// therefore trims the heap, puts the threshold back to 128 KB and tries a
// few times while the call still succeeds.
#include "AddressSpaceLimit.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_State.h"

#include <QThreadPool>

#include <malloc.h>

#include <chrono>
#include <functional>
#include <thread>

// The call's last result; false in *limited when the limit cannot be
// lowered here (the caller skips its checks). reset() runs before every
// attempt: it refills the destination and releases (or takes) the engine's
// scratch buffer as the case needs.
// Every pool thread started beforehand and kept: a thread the pool tried to
// start under an address-space limit would never run its band.
inline void startEveryPoolThread()
{
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    TaskFuncParams warm;
    MP_MT_RunSinglePass([](TaskFuncParams) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }, &warm,
                        MP_MT_TASKGROUPS, MP_MT_TASKGROUPS);
}

inline int runStarved(size_t headroom, bool* limited, const std::function<void()>& reset,
                      const std::function<int()>& call)
{
    startEveryPoolThread();
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    int r = 0;
    *limited = false;
    for (int attempt = 0; attempt < 5; ++attempt) {
        reset();
        malloc_trim(0);
        AddressSpaceLimit limit(headroom);
        *limited = limit.active();
        if (!*limited)
            return 0;
        r = call();
        if (r != 0)
            break;
    }
    return r;
}
