#pragma once
// The timeline dock: the undo points of the work as a row of thumbnails. For
// now it holds no points; clearing the selection is counted, because the
// change marks of the work call it.
#include <QDockWidget>

class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit HDRTimelineDockWidget(QWidget* parent);

    // Number of undo points shown.
    int count() const { return 0; }
    // Removes every undo point from the dock.
    void clear();
    // Deselects the selected undo point.
    void clearSelection();
    int clearSelectionCalls() const { return m_iClearSelectionCalls; }

signals:
    void SigClosed();

private:
    int m_iClearSelectionCalls = 0;
};
