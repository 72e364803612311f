// The undo level of the work. The undo points themselves, their icons and
// limits arrive with the undo-point commands.
#include "HDRMainWindow.h"

#include <QAction>

void HDRMainWindow::setUndoLevel(int level)
{
    m_iUndoLevel = level < 0 ? -1 : level;
    if (getUndoAct)
        getUndoAct->setEnabled(m_iUndoLevel >= 0);
}

void HDRMainWindow::checkUndoSpace(bool ask)
{
    (void)ask;
}
