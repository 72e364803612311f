/*
 * Turns fixed pixel sizes into sizes for the current screen class, using the width that
 * MP_UI_GetScreenWidth reports, and finds the largest size over all attached screens.
 */
#include "GUI_Screen.h"

#include "Helper_Numbers.h"

#include "engine/core/MP_State.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace GUI {
int ScaleToScreen(int pixels, float factor)
{
    const int width = MP_UI_GetScreenWidth();
    float extra = 0.0f;
    if (width >= 3840)
        extra = float(pixels) * 0.25f;
    else if (width >= 2560)
        extra = float(pixels) / 12.0f;
    // factor scales only the extra: 24 pixels with factor 1 on a 2560 screen gives extra 2 and
    // result 26.
    return Helper::Round(float(pixels) + extra * factor);
}

int PerScreenClass(int below2560, int from2560, int from3840)
{
    const int width = MP_UI_GetScreenWidth();
    return width >= 3840 ? from3840 : (width >= 2560 ? from2560 : below2560);
}

int UnscaledPixels(int pixels)
{
    return pixels;
}

QSize MaxScreenSize()
{
    QSize result(0, 0);
    // Without a QGuiApplication there are no screens to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return result;
    for (const QScreen* screen : QGuiApplication::screens())
    {
        const QRect geometry = screen->geometry();
        result.setWidth(std::max(result.width(), geometry.width()));
        result.setHeight(std::max(result.height(), geometry.height()));
    }
    return result;
}
} // namespace GUI
