#include "GUI_WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace GUI {
namespace {
// A title bar of the common desktops with a large font, and thin borders.
const QMargins kAssumedFrame(4, 36, 4, 4);
} // namespace

QMargins FrameMarginsOf(const QWidget* window)
{
    // A window system may tell a frame thinner than the title bar it draws
    // later (or none before it framed the window): room for a common one is
    // always kept.
    QMargins frame;
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    if (handle && window->testAttribute(Qt::WA_WState_Created))
        frame = handle->frameMargins();
    return QMargins(std::max(frame.left(), kAssumedFrame.left()), std::max(frame.top(), kAssumedFrame.top()),
                    std::max(frame.right(), kAssumedFrame.right()), std::max(frame.bottom(), kAssumedFrame.bottom()));
}

QRect AvailableScreenArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize InsideRoom(const QWidget* window, const QRect& area)
{
    const QMargins frame = FrameMarginsOf(window);
    return QSize(std::max(0, area.width() - frame.left() - frame.right()),
                 std::max(0, area.height() - frame.top() - frame.bottom()));
}

QPoint CentredFramePosition(const QSize& inside, const QMargins& frame, const QRect& area)
{
    const QSize outer(inside.width() + frame.left() + frame.right(), inside.height() + frame.top() + frame.bottom());
    const int x = area.left() + (area.width() - outer.width()) / 2;
    const int y = area.top() + (area.height() - outer.height()) / 2;
    return QPoint(std::max(area.left(), x), std::max(area.top(), y));
}
} // namespace GUI
