/*
 * Keeps a ring of frame slots allocated on first use, with a raw pointer table that mirrors the
 * owned slots for readers, and hands out one process-wide instance.
 */
#include "VideoFrameHistory.h"

#include <algorithm>
#include <new>

void CVideoFrameHistory::Reset(int length)
{
    Release();
    m_iIndex = 0;
    m_iLength = std::clamp(length, 1, kSlots);
}

void CVideoFrameHistory::Release()
{
    for (int i = 0; i < kSlots; ++i) {
        m_slots[size_t(i)].reset();
        m_slotPointers[size_t(i)] = nullptr;
    }
}

uint16_t* CVideoFrameHistory::CurrentSlot(int w, int h)
{
    if (w <= 0 || h <= 0)
        return nullptr;
    std::unique_ptr<uint16_t[]>& slot = m_slots[size_t(m_iIndex)];
    if (!slot) {
        // The size is fixed at the first allocation; a failed one leaves the slot null, and the
        // next call tries again.
        slot.reset(new (std::nothrow) uint16_t[size_t(w) * size_t(h) * 3]);
        m_slotPointers[size_t(m_iIndex)] = slot.get();
    }
    return slot.get();
}

void CVideoFrameHistory::Advance()
{
    // Length 3 gives 0, 1, 2, 0.
    m_iIndex = (m_iIndex + 1) % m_iLength;
}

int CVideoFrameHistory::AllocatedSlots() const
{
    return int(std::count_if(m_slots.begin(), m_slots.end(), [](const auto& slot) { return slot != nullptr; }));
}

CVideoFrameHistory& VideoFrameHistory()
{
    static CVideoFrameHistory history;
    return history;
}
