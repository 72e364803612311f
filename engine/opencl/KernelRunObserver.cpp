/*
 * Keeps one kernel-run observer in a function-local static; setting replaces it, and notifying
 * calls it only when it is non-empty.
 */
#include "KernelRunObserver.h"

#include <utility>

namespace {
FKernelRunObserver& KernelRunObserverSlot()
{
    static FKernelRunObserver observer;
    return observer;
}
} // namespace

void MP_SetKernelRunObserver(FKernelRunObserver observer)
{
    KernelRunObserverSlot() = std::move(observer);
}

void MP_NotifyKernelRun(const SKernelRun& run)
{
    if (const FKernelRunObserver& observer = KernelRunObserverSlot())
        observer(run);
}
