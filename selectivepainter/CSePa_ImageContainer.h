#pragma once
// The images laid into the composite masks: one RGB48 image per composite
// slot, all of one fixed size, each with a has-content flag, and the default
// image used for a slot without content. Mirroring goes through a scratch
// buffer that the caller sizes before and releases after.
#include "toolkit/Helper_ImageBuffer.h"

#include <QSize>

#include <array>

class CSePa_ImageContainer
{
public:
    static constexpr int eIMAGE_COUNT = 8;

    struct SImage
    {
        Helper::CRGB48Buffer m_Buffer;
        bool m_bHasContent = false;
    };

    // Allocates every slot image and the default image at the size, filled
    // with the checkerboard; false (and not ready) for an empty size or when
    // the memory is not there.
    bool Create(const QSize& size);
    bool IsReady() const { return m_bReady; }
    QSize ImageSize() const { return m_Size; }

    // The image of slot 0..7 while ready, otherwise the emptied fallback.
    SImage& GetImage(int slot);
    // The default image while ready, otherwise the emptied fallback.
    SImage& GetDefaultImage();

    Helper::CRGB48Buffer& Scratch() { return m_Scratch; }
    // Mirrors the slot's image in place, left to right (horizontal) or top to
    // bottom, through the scratch buffer, which must hold the image's size.
    // False when not ready, for a slot outside 0..7 or a scratch of another size.
    bool Mirror(int slot, bool horizontal);

private:
    bool m_bReady = false;
    QSize m_Size{0, 0};
    std::array<SImage, eIMAGE_COUNT> m_Images;
    SImage m_Default;
    SImage m_Fallback;
    Helper::CRGB48Buffer m_Scratch;
};
