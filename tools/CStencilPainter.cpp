/*
 * Records the image pointer and size of each Show call and counts the calls; the result only
 * checks for an image and a positive size.
 */
#include "CStencilPainter.h"

CStencilPainter::CStencilPainter(QWidget* parent) : GUI::CDialog(parent)
{
}

void CStencilPainter::Reset()
{
    // No brush values yet.
}

bool CStencilPainter::Show(uint16_t* image, int width, int height)
{
    ++m_iShowCalls;
    m_pShownImage = image;
    m_iShownWidth = width;
    m_iShownHeight = height;
    return image && width > 0 && height > 0;
}
