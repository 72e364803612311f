#include "CGeometryPainter.h"

#include "toolkit/ShortcutRegistry.h"

CGeometryPainter::CGeometryPainter(QWidget* parent) : GUI::CDialog(parent)
{
}

void CGeometryPainter::CreateShortCuts(ShortcutRegistry* registry)
{
    // The window reads its own group; its shortcut targets arrive with its
    // controls.
    if (registry)
        registry->setGroup("GeometryPainter");
}
