#pragma once
// Grow-only buffers with an image size, in the pixel forms of the program, and
// a non-owning view of 16-bit image data.
#include "Helper_GrowingBuffer.h"

#include <QSize>

namespace Helper {
template <typename T, int N>
class CImageBuffer : public CGrowingBuffer<T>
{
public:
    CImageBuffer() = default;
    ~CImageBuffer() override { CImageBuffer::Destroy(); }

    // Sizes the buffer for width x height x N elements and stores the size.
    // Throws CExceptionInvalidParameter for a width or height of 0 or less and
    // for an element count beyond the buffer's 32-bit capacity; the buffer is
    // unchanged then.
    bool CreateForSize(const QSize& size, EClearPolicy policy);
    void Destroy() override;

    QSize GetSize() const { return m_Size; }

private:
    QSize m_Size{0, 0};
};

extern template class CImageBuffer<unsigned int, 1>;
extern template class CImageBuffer<unsigned short, 3>;
extern template class CImageBuffer<unsigned short, 1>;
extern template class CImageBuffer<unsigned char, 3>;

// Display images: one 32-bit value per pixel in QImage::Format_ARGB32 order.
class CARGB32Buffer : public CImageBuffer<unsigned int, 1>
{
};

// Working images: red, green, blue, 0 to 65535 each, interleaved, rows packed.
class CRGB48Buffer : public CImageBuffer<unsigned short, 3>
{
public:
    // Paints the (already sized) buffer as a grey checkerboard; false when the
    // buffer has no size.
    bool SetCheckerboard();
};

// Video frames: red, green, blue, 0 to 255 each, interleaved, rows packed.
class CRGB24Buffer : public CImageBuffer<unsigned char, 3>
{
};
} // namespace Helper

// A view of 16-bit image data owned elsewhere; one or three values per pixel
// is the user's business.
struct SImageView
{
    SImageView() = default;
    SImageView(unsigned short* data, const QSize& size) : m_pData(data), m_Size(size) {}

    void Set(unsigned short* data, const QSize& size)
    {
        m_pData = data;
        m_Size = size;
    }
    bool IsValid() const { return m_pData && m_Size.width() > 0 && m_Size.height() > 0; }

    unsigned short* m_pData = nullptr;
    QSize m_Size{0, 0};
};
