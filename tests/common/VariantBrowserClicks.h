#pragma once
// Chooses a variant of the running variant browser as a user does: the
// pointer moved over the variant's cell, then a double click on it.
#include "views/HDRAlgorithmBrowser.h"
#include "views/algorithmviewQLabel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

inline void DoubleClickBrowserVariant(HDRAlgorithmBrowser* browser, int chosen)
{
    browser->calcView();
    const QSize grid = browser->grid();
    const QSize view = browser->viewSize();
    const QPoint at(int((chosen % grid.width() + 0.5f) / float(grid.width()) * float(view.width())),
                    int((chosen / grid.width() + 0.5f) / float(grid.height()) * float(view.height())));
    QWidget* label = browser->viewLabel();
    // A move as the window system delivers it, whichever window lies on top.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(label->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&move);
    qApp->notify(label, &move);
    browser->calcView();
    QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, at);
}
