#pragma once
// Holds, while alive, every free heap block of 64 KB or more that earlier
// tests of the same process left behind (malloc serves a large request from
// such a block before it asks for new address space). Made before an
// AddressSpaceLimit, it makes the next large allocations need new space, as
// in a fresh process.
#include "AddressSpaceLimit.h"

#include <cstdlib>
#include <vector>

class FreeHeapTaken
{
public:
    FreeHeapTaken()
    {
        m_held.reserve(4096);
        AddressSpaceLimit noNewSpace(0);
        if (!noNewSpace.active())
            return;
        for (size_t size = size_t(64) << 20; size >= (size_t(64) << 10); size /= 2)
            while (m_held.size() < m_held.capacity()) {
                void* block = std::malloc(size);
                if (!block)
                    break;
                m_held.push_back(block);
            }
    }
    ~FreeHeapTaken()
    {
        for (void* block : m_held)
            std::free(block);
    }
    FreeHeapTaken(const FreeHeapTaken&) = delete;
    FreeHeapTaken& operator=(const FreeHeapTaken&) = delete;

private:
    std::vector<void*> m_held;
};
