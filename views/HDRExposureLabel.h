#pragma once
// The clickable, selectable thumbnail of the exposure box, the preset boxes,
// the undo timeline and the batch window: a framed label of a fixed size whose
// selection is drawn as a style-sheet border. Users write the public switches
// right after construction.
#include <QLabel>

class HDRExposureLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRExposureLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Only while selectable: draws and stores the state.
    void setSelected(bool selected);
    // Draws the state without storing it.
    void applySelectionStyle(bool selected);

    bool m_bSelected = false;
    bool m_bSelectable = true;
    bool m_bKeepSelected = false; // a click on a selected label keeps it selected
    bool m_bClickLocked = false;  // clicks are ignored completely
    int m_iBorderWidth = 2;       // the selected border is this plus 2 pixels wide

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
