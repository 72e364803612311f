/*
 * Implements the grow-only buffer. tCreate reallocates only when no memory is held or more
 * elements are asked for. HandleClearPolicy hands out the memory after any pending first-use
 * zeroing, and Destroy frees it and resets the state. The template is compiled here for three
 * element types, matching the extern declarations of the header.
 */
#include "Helper_GrowingBuffer.h"

#include <cstring>
#include <iostream>

namespace Helper {
namespace {
const char* PolicyName(EClearPolicy policy)
{
    switch (policy)
    {
    case eCP_NO_CLEAR:
        return "eCP_NO_CLEAR";
    case eCP_ON_CREATE:
        return "eCP_ON_CREATE";
    // eCP_ON_FIRST_USE and any unlisted value share this name.
    default:
        return "eCP_ON_FIRST_USE";
    }
}
} // namespace

template <typename T>
CGrowingBuffer<T>::~CGrowingBuffer()
{
    CGrowingBuffer<T>::Destroy();
}

template <typename T>
bool CGrowingBuffer<T>::tCreate(uint32_t count, EClearPolicy policy)
{
    // A request that fits keeps the memory, the policy and the cleared flag; shrinking never frees
    // anything.
    if (m_pData && count <= m_uiSize)
        return false;
    Destroy();
    m_pData = new T[count];
    m_uiSize = count;
    m_bCleared = false;
    m_eClearPolicy = policy;
    // Bytes are counted in 64 bits because, for example, 4294967295 elements of 4 bytes exceed 32
    // bits.
    const uint64_t bytes = uint64_t(count) * sizeof(T);
    if (policy == eCP_ON_CREATE && count > 0)
    {
        std::memset(m_pData, 0, bytes);
        m_bCleared = true;
    }
    std::cout << "CGrowingBuffer::tCreate() -> Size: " << bytes << " - Clear policy: " << PolicyName(policy)
              << std::endl;
    return true;
}

template <typename T>
T* CGrowingBuffer<T>::HandleClearPolicy()
{
    if (!m_bCleared && m_eClearPolicy == eCP_ON_FIRST_USE)
    {
        std::cout << "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing..." << std::endl;
        // With no memory held nothing is zeroed and the cleared flag stays false.
        if (m_pData && m_uiSize > 0)
        {
            std::memset(m_pData, 0, uint64_t(m_uiSize) * sizeof(T));
            m_bCleared = true;
        }
    }
    return (m_pData && m_uiSize > 0) ? m_pData : nullptr;
}

template <typename T>
void CGrowingBuffer<T>::Destroy()
{
    // When nothing is held it returns without logging, so repeated calls write nothing.
    if (!m_pData && m_uiSize == 0)
        return;
    std::cout << "CGrowingBuffer::Destroy() -> Size: " << uint64_t(m_uiSize) * sizeof(T) << std::endl;
    // Resets to the same policy a new buffer starts with.
    m_eClearPolicy = eCP_ON_CREATE;
    m_bCleared = false;
    m_uiSize = 0;
    delete[] m_pData;
    m_pData = nullptr;
}

template class CGrowingBuffer<unsigned int>;
template class CGrowingBuffer<unsigned short>;
template class CGrowingBuffer<unsigned char>;
} // namespace Helper
