#pragma once
// The heap of the start-up in huge pages. Start-up builds thousands of widgets
// whose small allocations fault the heap in 4 KB page by 4 KB page, and on a
// virtual machine every first touch of a page is costly. Where the kernel
// hands out transparent huge pages only on request ("madvise" mode), the heap
// is grown once by a reserve that is marked for huge pages before any page of
// it is touched; the allocations of the start-up then fault in 2 MB at a time.
#include <cstddef>
#include <string>

namespace Platform {
// True when the kernel gives huge pages to marked memory only: thpEnabled is
// the text of /sys/kernel/mm/transparent_hugepage/enabled, e.g.
// "always [madvise] never". With "always" every heap gets them anyway, with
// "never" none can.
bool HugePagesOnRequestOnly(const std::string& thpEnabled);

// Grows the heap by `reserve` bytes marked for huge pages, where that helps.
// The heap keeps the reserve until EndStartupHeapReserve: freeing during the
// start-up does not give it back to the system. Returns the bytes marked (0
// when nothing was done). Call once, at the top of main.
std::size_t BeginStartupHeapReserve(std::size_t reserve);
// The heap gives unused memory back to the system as usual again.
void EndStartupHeapReserve();
} // namespace Platform
