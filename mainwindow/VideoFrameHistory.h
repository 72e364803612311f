#pragma once
// The frames a video save keeps for combining: up to 1000 slots of the master
// image's size, allocated on first use, the slot the next frame goes into and
// the history length. Lives from the first frame that needs it to the end of
// the save; nothing carries over to the next save.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class CVideoFrameHistory
{
public:
    static constexpr int kSlots = 1000;

    // Frees every slot and starts again at slot 0 with length n (1..1000).
    void Reset(int length);
    // Frees every slot.
    void Release();
    // The current slot, allocated for w x h pixels when it is still empty;
    // null when it cannot be had.
    uint16_t* CurrentSlot(int w, int h);
    void Advance();
    const uint16_t* const* Slots() const { return m_slotPointers.data(); }
    int Index() const { return m_iIndex; }
    int Length() const { return m_iLength; }
    int AllocatedSlots() const;

private:
    std::array<std::unique_ptr<uint16_t[]>, kSlots> m_slots;
    std::array<const uint16_t*, kSlots> m_slotPointers{};
    int m_iIndex = 0;
    int m_iLength = 1;
};

// The one history of the main window's video code.
CVideoFrameHistory& VideoFrameHistory();
