#include "CGeometryPainter.h"

CGeometryPainter::CGeometryPainter(QWidget* parent) : GUI::CDialog(parent)
{
}

void CGeometryPainter::CreateShortCuts(ShortcutRegistry*)
{
    // The painter has no shortcut targets yet.
}
