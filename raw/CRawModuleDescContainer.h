/*
 * A fixed-capacity inline buffer plus an over-aligned heap block hold descriptors built in place.
 * Count tracks the constructed ones, and Capacity starts at 256. Copying is disabled, because the
 * inline bytes hold live objects that a byte copy would not construct.
 */
#pragma once
// A table of control descriptors in the order they were added: room for 256
// inside the object, then heap storage that doubles whenever it is full.
// Get answers a default descriptor (item -1) for an index outside the table.
#include <QObject>

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

template <typename T>
class CRawModuleDescContainer : public QObject
{
public:
    static constexpr int kInlineCapacity = 256;

    CRawModuleDescContainer() = default;
    ~CRawModuleDescContainer() override
    {
        // Destroys in reverse order of adding; only heap storage is freed, since the inline buffer
        // is part of the object.
        for (int i = m_iCount - 1; i >= 0; --i)
            std::destroy_at(at(i));
        if (m_pHeap)
            ::operator delete(m_pHeap, std::align_val_t(alignof(T)));
    }
    CRawModuleDescContainer(const CRawModuleDescContainer&) = delete;
    CRawModuleDescContainer& operator=(const CRawModuleDescContainer&) = delete;

    int Count() const { return m_iCount; }
    int Capacity() const { return m_iCapacity; }
    // A returned reference stays valid only until an Add that grows the table moves the
    // descriptors.
    const T& Get(int i) const { return i >= 0 && i < m_iCount ? *at(i) : m_DefaultDesc; }
    void Add(const T& desc)
    {
        // The 257th Add moves all 256 descriptors to a heap block of 512; the 513th moves them to
        // 1024.
        if (m_iCount == m_iCapacity)
            grow();
        ::new (static_cast<void*>(at(m_iCount))) T(desc);
        ++m_iCount;
    }

private:
    // std::launder is needed to reach the objects created by placement new inside the raw byte
    // array.
    T* base() { return m_pHeap ? m_pHeap : std::launder(reinterpret_cast<T*>(m_Inline)); }
    const T* base() const { return m_pHeap ? m_pHeap : std::launder(reinterpret_cast<const T*>(m_Inline)); }
    T* at(int i) { return base() + i; }
    const T* at(int i) const { return base() + i; }
    void grow()
    {
        const int capacity = m_iCapacity * 2;
        T* storage = static_cast<T*>(::operator new(sizeof(T) * size_t(capacity), std::align_val_t(alignof(T))));
        // Each descriptor is copy-constructed into the new block and the old one destroyed, so T
        // needs only a copy constructor.
        for (int i = 0; i < m_iCount; ++i) {
            ::new (static_cast<void*>(storage + i)) T(*at(i));
            std::destroy_at(at(i));
        }
        if (m_pHeap)
            ::operator delete(m_pHeap, std::align_val_t(alignof(T)));
        m_pHeap = storage;
        m_iCapacity = capacity;
    }

    T m_DefaultDesc;
    alignas(T) unsigned char m_Inline[sizeof(T) * kInlineCapacity];
    T* m_pHeap = nullptr;
    int m_iCount = 0;
    int m_iCapacity = kInlineCapacity;
};
