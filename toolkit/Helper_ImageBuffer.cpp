/*
 * Sizes image buffers by pixel count and channel count on top of the grow-only buffer, and fills
 * the RGB48 working image with a checkerboard. Every accepted CreateForSize call stores the size,
 * even when the memory is kept. So GetSize describes the image while the capacity may be larger.
 * The templates are compiled here for the four pixel forms the header declares.
 */
#include "Helper_ImageBuffer.h"

#include "Helper_Checkerboard.h"
#include "Helper_Exceptions.h"

#include <QImage>

#include <iostream>
#include <limits>

namespace Helper {
template <typename T, int N>
bool CImageBuffer<T, N>::CreateForSize(const QSize& size, EClearPolicy policy)
{
    if (size.width() <= 0 || size.height() <= 0)
        throw CExceptionInvalidParameter();
    // Formed in 64 bits: a large image must not wrap into a small buffer.
    const uint64_t count = uint64_t(size.width()) * uint64_t(size.height()) * uint64_t(N);
    // Example: 1920x1080x3 is 6220800 elements, while 40000x40000x3 is 4.8 billion and throws.
    if (count > std::numeric_limits<uint32_t>::max())
        throw CExceptionInvalidParameter();
    const bool created = this->tCreate(static_cast<uint32_t>(count), policy);
    m_Size = size;
    return created;
}

template <typename T, int N>
void CImageBuffer<T, N>::Destroy()
{
    // The size is cleared before the base frees the memory, so it never describes freed memory.
    m_Size = QSize(0, 0);
    CGrowingBuffer<T>::Destroy();
}

template class CImageBuffer<unsigned int, 1>;
template class CImageBuffer<unsigned short, 3>;
template class CImageBuffer<unsigned short, 1>;
template class CImageBuffer<unsigned char, 3>;

bool CRGB48Buffer::SetCheckerboard()
{
    std::cout << "CRGB48Buffer::SetCheckerboard()" << std::endl;
    QImage picture(GetSize(), QImage::Format_RGB32);
    if (!FillCheckerboard(picture, 24, QColor(0x58, 0x58, 0x58), QColor(0xA8, 0xA8, 0xA8)))
        return false;
    // RawData skips the clear policy because the loop below overwrites every element.
    unsigned short* out = RawData();
    const int width = GetSize().width();
    const int height = GetSize().height();
    if (!out || height <= 0)
        return true;
    for (int y = 0; y < height; ++y)
    {
        // Reading one scan line at a time skips any row padding of the QImage.
        const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x)
        {
            *out++ = static_cast<unsigned short>(qRed(row[x]) * 257);
            *out++ = static_cast<unsigned short>(qGreen(row[x]) * 257);
            *out++ = static_cast<unsigned short>(qBlue(row[x]) * 257);
        }
    }
    return true;
}
} // namespace Helper
