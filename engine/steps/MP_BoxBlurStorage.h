#pragma once
// Storage of the box blurs: plain malloc'ed buffers and the temporary image
// that the engine keeps between blurs.

#include "engine/core/MP_Buffers.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace MP_BoxBlurCore {

// malloc'ed storage of width x height x channels values that frees itself;
// data is null when the size overflows or the allocation fails.
template <class T>
struct Buffer
{
    T* data = nullptr;
    Buffer(int w, int h, int channels)
    {
        size_t bytes = 0;
        if (w > 0 && h > 0 && MP_SafeBufferSize(uint64_t(w), uint64_t(h), uint64_t(channels) * sizeof(T), &bytes))
            data = static_cast<T*>(std::malloc(bytes));
    }
    ~Buffer() { std::free(data); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
};

// The temporary image of a blur. The engine keeps one grow-only buffer for it,
// so that a blur does not pay for fresh pages on every call; a call that finds
// the buffer in use by another thread allocates its own. data is null when the
// size overflows or the allocation fails.
class Temporary
{
public:
    Temporary(int w, int h, size_t bytesPerPixel);
    ~Temporary();
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    template <class T>
    T* as() const
    {
        return static_cast<T*>(data);
    }

private:
    void* data = nullptr;
    bool shared = false;
};

} // namespace MP_BoxBlurCore
