#pragma once
// Push buttons of the editing dialogs and docks, and two helpers for buttons.
#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QPushButton>

class QAbstractButton;

namespace GUI {
// Swaps between an enabled and a disabled icon, can draw a coloured frame,
// can suppress its tool tip, reports the pointer entering and leaving, and
// can let wheel events through to its parent while disabled.
class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CPushButton(QWidget* parent = nullptr, bool passWheelWhenDisabled = false);
    CPushButton(const QString& text, QWidget* parent = nullptr, bool passWheelWhenDisabled = false);

    // Take effect at the next show or enable change.
    void SetIcons(const QIcon& enabledIcon, const QIcon& disabledIcon);
    void SetColor(const QColor& colour);
    void SetColorFrame(bool on);
    // An integer the owner keeps with the button (a group id, a slot).
    void SetIndex(int index) { m_iIndex = index; }
    int Index() const { return m_iIndex; }

    bool m_bToolTips = true; // cleared: no tool tip is shown

signals:
    void SigEnter();
    void SigLeave();

protected:
    bool event(QEvent* event) override;

private:
    bool m_bPassWheelWhenDisabled;
    int m_iIndex = -1;
    QColor m_Color = Qt::red;
    QIcon m_EnabledIcon;
    QIcon m_DisabledIcon;
};

// Reports a context-menu request together with its id.
class CContextMenuPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget* parent = nullptr);

    void SetId(int id) { m_iId = id; }
    // On: only a checked button reports.
    void SetCheckedOnly(bool on) { m_bCheckedOnly = on; }

signals:
    void SigContextMenu(int, QPoint);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int m_iId = -1;
    bool m_bCheckedOnly = false;
};

// A checkable button gets the checkable-button style, any other the green one.
void SetButtonStyle(QAbstractButton* button);
// Blocks the button's signals as asked, sets the state, then unblocks them
// (blocking is off afterwards whatever it was before).
void SetChecked(QAbstractButton* button, bool checked, bool blockSignals);
} // namespace GUI
