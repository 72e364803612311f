#pragma once
// The timeline dock: the undo points of the work as a row of thumbnails. For
// now it holds no points; clearing the selection is counted, because the
// change marks of the work call it.
#include <QDockWidget>
#include <QStringList>

#include <cstdint>

class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit HDRTimelineDockWidget(QWidget* parent);

    // Number of undo points shown.
    int count() const { return int(m_slTitles.size()); }
    // Adds the entry of undo point index with its 160 x 120 thumbnail and
    // title; selected marks the current point.
    void addEntry(const std::uint16_t* thumbnail, int index, const QString& title, bool selected);
    QString entryTitle(int index) const { return m_slTitles.value(index); }
    // Removes every undo point from the dock.
    void clear();
    // Deselects the selected undo point.
    void clearSelection();
    int clearSelectionCalls() const { return m_iClearSelectionCalls; }

signals:
    void SigClosed();

private:
    int m_iClearSelectionCalls = 0;
    QStringList m_slTitles;
};
