#pragma once
// What the fixed panels of the post-processing dock share when they are
// built: their tool tips, the extra width a larger screen gives them and the
// slower key repeat of their sliders.
#include "engine/core/MP_State.h"
#include "toolkit/HDRInnerSlider.h"
#include "toolkit/HDRSlider.h"

#include <QCoreApplication>
#include <QString>

// "<H4><p>" + the translated key + "</p></H4><p></p>".
inline QString PPPanelToolTip(const char* key)
{
    return "<H4><p>" + QCoreApplication::translate("HDRPostProcessingDockWidget", key) + "</p></H4><p></p>";
}

// Whether the screen is 3840 or more pixels wide.
inline bool PPPanelLargeScreen()
{
    return MP_UI_GetScreenWidth() >= 3840;
}

// What a panel is wider than 254 pixels: 50 below 2560, 100 below 3840, else 150.
inline int PPPanelExtraWidth()
{
    const int width = MP_UI_GetScreenWidth();
    return width >= 3840 ? 150 : width >= 2560 ? 100 : 50;
}

// A panel slider takes a key press at most every 400 ms.
inline void PPPanelSlowKeys(HDRSlider* slider)
{
    slider->innerSlider()->m_dKeyInterval = 400.0;
}
