#pragma once
// Grow-only heap buffers: asked for at least n elements before every use, they
// reallocate only when they must grow, so repeated paints of the same or a
// smaller image allocate nothing. Every allocation and release writes one line
// to std::cout with its size in bytes.
#include <cstdint>

namespace Helper {
enum EClearPolicy : int32_t
{
    eCP_NO_CLEAR = 0,     // fresh memory is left as allocated
    eCP_ON_CREATE = 1,    // fresh memory is zeroed when allocated
    eCP_ON_FIRST_USE = 2, // fresh memory is zeroed by the first HandleClearPolicy
};

class CGrowingBufferBase
{
};

template <typename T>
class CGrowingBuffer : public CGrowingBufferBase
{
public:
    CGrowingBuffer() = default;
    virtual ~CGrowingBuffer();
    CGrowingBuffer(const CGrowingBuffer&) = delete;
    CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;

    // Makes sure at least count elements are held; true when new memory was
    // allocated (the old contents are gone then), false when the memory was
    // kept unchanged (contents, policy and cleared state included).
    bool tCreate(uint32_t count, EClearPolicy policy);
    // The element access: applies a pending first-use clearing; null when no
    // memory or a zero-length array is held.
    T* HandleClearPolicy();
    // Frees the memory and resets the buffer.
    virtual void Destroy();

    uint32_t GetCapacity() const { return m_uiSize; }
    EClearPolicy GetClearPolicy() const { return m_eClearPolicy; }
    bool IsCleared() const { return m_bCleared; }

protected:
    // The memory without applying the clear policy.
    T* RawData() const { return m_pData; }

private:
    EClearPolicy m_eClearPolicy = eCP_ON_CREATE;
    bool m_bCleared = false;
    uint32_t m_uiSize = 0; // capacity in elements
    T* m_pData = nullptr;
};

extern template class CGrowingBuffer<unsigned int>;
extern template class CGrowingBuffer<unsigned short>;
extern template class CGrowingBuffer<unsigned char>;
} // namespace Helper
