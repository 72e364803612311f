#pragma once
// The drop-down list of the windows and docks: takes the wheel only with the
// keyboard focus, reports a right click in the open list as a context-menu
// request instead of choosing the item, can mark the current item in the
// theme's selection colour, shows items that cannot be chosen in italics,
// can refuse Up and Down, and can widen itself to its contents.
#include <QComboBox>
#include <QPoint>

#include <climits>

namespace GUI {
class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr, bool markSelection = false);

    // Only for 0 <= index < count; the signal blocking is left as it was found.
    void SetCurrentIndex(int index, bool blockSignals);
    // Only for a valid index of a QStandardItemModel.
    void SetItemSelectable(int index, bool selectable);
    void RefreshItemFonts();

    // Owners set these right after construction.
    bool m_bMarkSelection = false;
    bool m_bArrowKeys = true; // cleared: Up and Down are swallowed
    bool m_bPopupOpen = false;
    bool m_bAutoWidth = false; // the minimum width follows the contents
    int m_iTag = INT_MIN;      // for the owner's use; never read here

signals:
    void SigListClosed();
    void SigContextMenu(int, QPoint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    void showPopup() override;
    void hidePopup() override;

private slots:
    void OnCurrentIndexChanged(int iIndex);
    void OnContextMenu(const QPoint& rPos);

private:
    // True when the key event must not be passed on.
    bool swallowsKey(const QKeyEvent* event) const;
    // Hooks the open list's right click up, once, before the list first shows.
    void prepareList();

    bool m_bListPrepared = false;
};
} // namespace GUI
