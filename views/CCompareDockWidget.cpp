#include "CCompareDockWidget.h"

#include "engine/core/MP_State.h"

#include <QCloseEvent>

#include <iostream>

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags) : QDockWidget(parent, flags)
{
    setWindowTitle(tr("Compare Window"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
}

bool CCompareDockWidget::UpdateIfVisible()
{
    if (!isVisible())
        return false;
    // The views arrive with the dock; refreshing counts for now.
    ++m_iRefreshCount;
    return true;
}

void CCompareDockWidget::resetView()
{
    m_iRefreshCount = 0;
}

void CCompareDockWidget::SetUpdateLocked(bool lock, bool refresh)
{
    if (lock == m_bUpdateLocked)
        return;
    m_bUpdateLocked = lock;
    std::cout << "CCompareDockWidget::SetUpdateLocked(): " << lock << std::endl;
    if (!lock && refresh)
        UpdateIfVisible();
}

void CCompareDockWidget::applySizeRule()
{
    const int screenWidth = MP_UI_GetScreenWidth();
    const int side = 282 + (screenWidth < 2560 ? 50 : screenWidth < 3840 ? 100 : 150);
    if (isFloating()) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(side, side);
        adjustSize();
        return;
    }
    setFixedSize(side, side);
}

void CCompareDockWidget::closeEvent(QCloseEvent* event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}
