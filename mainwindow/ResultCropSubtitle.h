#pragma once
// The crop and subtitle step of the result image writer: the image is cut to
// the crop record's rectangle and the record's subtitle is burnt in as white
// text with a soft shadow and, when asked, a darkened box behind it. The cut
// is a view into the source: only the rows that hold the subtitle are made
// anew, unless a contiguous image is asked for.
#include <cstdint>
#include <memory>

struct SCropData;

class SCroppedResult
{
public:
    // Whether an image was cut; when not, the writer goes on uncut.
    bool Cut() const { return m_iWidth > 0; }
    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    // Row y (0 .. Height() - 1) of the cut image, RGB48.
    const uint16_t* Row(int y) const;

private:
    friend SCroppedResult CropAndSubtitleResult(const SCropData&, const uint16_t*, int, int, bool);
    const uint16_t* m_pSource = nullptr;
    int m_iSourceWidth = 0;
    int m_iLeft = 0, m_iTop = 0;
    int m_iWidth = 0, m_iHeight = 0;
    // Rows m_iFirstMadeRow .. m_iEndMadeRow - 1 of the cut, made anew.
    std::unique_ptr<uint16_t[]> m_pMadeRows;
    int m_iFirstMadeRow = 0, m_iEndMadeRow = 0;
};

// The cut of the W x H RGB48 source (contiguous: every row made anew, so
// Row(0) starts the whole cut image); not cut for an empty rectangle or too
// little memory (reported on the writer's progress step).
SCroppedResult CropAndSubtitleResult(const SCropData& crop, const uint16_t* source, int W, int H, bool contiguous);
