#include "CStencilPainter.h"

CStencilPainter::CStencilPainter(QWidget* parent) : GUI::CDialog(parent)
{
}

void CStencilPainter::Reset()
{
    // No brush values yet.
}
