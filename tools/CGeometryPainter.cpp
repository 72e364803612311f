/*
 * Shows the geometry painter for a picker, or hands the request to a responder set through
 * SetShowResponder. That responder stays in force for every later painter until it is replaced.
 */
#include "CGeometryPainter.h"

#include "toolkit/ShortcutRegistry.h"
#include <iostream>

namespace {
CGeometryPainter::ShowResponder& GeometryShowResponder()
{
    // A function-local static, so one responder is shared by all painters and created on first
    // use.
    static CGeometryPainter::ShowResponder responder;
    return responder;
}
} // namespace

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

void CGeometryPainter::SetShowResponder(ShowResponder responder)
{
    GeometryShowResponder() = std::move(responder);
}

bool CGeometryPainter::Show(HDRPositionPicker* picker, const QString& title)
{
    bool result = false;
    if (picker) {
        m_pPicker = picker;
        setWindowTitle(title);
        // An empty responder falls through to the real dialog; the picker and title are set first
        // so both paths see them.
        if (GeometryShowResponder())
            result = GeometryShowResponder()(picker, title);
        else
            result = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
    }
    // Also logged without a picker, when the result stays false.
    std::cout << "CGeometryPainter::Show() -> Return value: " << result << std::endl;
    return result;
}
