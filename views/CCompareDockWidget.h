#pragma once
// The compare dock: the source and the result side by side.
#include <QDockWidget>

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // Refreshes the view when the dock is visible; whether it did.
    bool UpdateIfVisible();
    // Floating: at least 282 plus a margin by screen width in both
    // directions, then fitted to its contents; docked: exactly that size.
    void applySizeRule();
    // Split position, mode check boxes and counters back to their start.
    void resetView();
    // Locks or unlocks updates; unlocking with refresh refreshes a visible dock.
    void SetUpdateLocked(bool lock, bool refresh);
    bool updateLocked() const { return m_bUpdateLocked; }
    int refreshCount() const { return m_iRefreshCount; }

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_bUpdateLocked = false;
    int m_iRefreshCount = 0;
};
