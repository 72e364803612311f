#pragma once
// A read cursor over a file's bytes for our header readers: every read is
// checked against the end, and a read past it leaves the cursor failed
// instead of touching memory beyond the file.

#include <cstddef>
#include <cstdint>

class HeaderCursor
{
public:
    HeaderCursor(const uint8_t* data, size_t size, size_t at = 0) : data_(data), size_(data ? size : 0), at_(at) {}

    bool ok() const { return ok_ && at_ <= size_; }
    size_t at() const { return at_; }
    size_t size() const { return size_; }
    size_t left() const { return at_ <= size_ ? size_ - at_ : 0; }
    const uint8_t* here() const { return data_ + at_; }
    bool has(uint64_t bytes) const { return ok() && left() >= bytes; }

    // Unsigned big- or little-endian values of 1 to 8 bytes; 0 past the end.
    uint64_t be(int bytes) { return read(bytes, true); }
    uint64_t le(int bytes) { return read(bytes, false); }
    uint8_t byte() { return uint8_t(read(1, true)); }

    // Moves forward; a move past the end fails the cursor.
    bool skip(uint64_t bytes)
    {
        if (!has(bytes))
            return fail();
        at_ += size_t(bytes);
        return true;
    }
    bool seek(uint64_t to)
    {
        if (!ok() || to > size_)
            return fail();
        at_ = size_t(to);
        return true;
    }
    bool fail()
    {
        ok_ = false;
        return false;
    }

private:
    uint64_t read(int bytes, bool big)
    {
        if (!has(uint64_t(bytes))) {
            fail();
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) {
            const uint64_t b = data_[at_ + size_t(i)];
            v |= big ? b << (8 * (bytes - 1 - i)) : b << (8 * i);
        }
        at_ += size_t(bytes);
        return v;
    }

    const uint8_t* data_;
    size_t size_;
    size_t at_;
    bool ok_ = true;
};
