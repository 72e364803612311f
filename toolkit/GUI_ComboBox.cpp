/*
 * Extends QComboBox with wheel scrolling only while it has focus, an optional refusal of Up and
 * Down, right-click handling inside the open list, and marking of items. The first showPopup
 * installs this object as the event filter of the list's viewport. The filter eats right-button
 * releases so they do not choose an item, and the view's context-menu request is turned into
 * SigContextMenu with the row and a global position. m_bPopupOpen pairs showPopup with hidePopup,
 * so SigListClosed fires once for each list that was opened.
 */
#include "GUI_ComboBox.h"

#include "GUI_Screen.h"
#include "GUI_StyleColors.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QWheelEvent>

#include <iostream>

namespace GUI {
CComboBox::CComboBox(QWidget* parent, bool markSelection) : QComboBox(parent), m_bMarkSelection(markSelection)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(ScaleToScreen(24, 1.25f));
    // The current item is recoloured on index changes only when marking is asked for here; setting
    // m_bMarkSelection later does not connect this.
    if (markSelection)
        connect(this, &QComboBox::currentIndexChanged, this, &CComboBox::OnCurrentIndexChanged);
}

void CComboBox::SetCurrentIndex(int index, bool block)
{
    if (index < 0 || index >= count())
        return;
    // Blocking is changed only if it differs from the request and is restored afterwards. For
    // example, if signals were unblocked and block is true, setCurrentIndex runs blocked and
    // signals are unblocked again after it.
    const bool found = signalsBlocked();
    if (found != block)
        blockSignals(block);
    setCurrentIndex(index);
    if (signalsBlocked() != found)
        blockSignals(found);
}

void CComboBox::SetItemSelectable(int index, bool selectable)
{
    // Only a QStandardItemModel, the combo box's default model, gives access to items; any other
    // model is left untouched.
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    if (!standard || index < 0 || index >= count())
        return;
    QStandardItem* item = standard->itemFromIndex(standard->index(index, modelColumn(), rootModelIndex()));
    // When nothing changes, fonts are not refreshed and the box is not repainted.
    if (!item || item->isSelectable() == selectable)
        return;
    item->setSelectable(selectable);
    RefreshItemFonts();
    update();
}

void CComboBox::RefreshItemFonts()
{
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    if (!standard)
        return;
    QFont italic = font();
    italic.setItalic(true);
    for (int i = 0; i < count(); ++i) {
        QStandardItem* item = standard->itemFromIndex(standard->index(i, modelColumn(), rootModelIndex()));
        if (item)
            item->setData(item->isSelectable() ? QVariant() : QVariant(italic), Qt::FontRole);
    }
}

void CComboBox::OnCurrentIndexChanged(int iIndex)
{
    QColor selection;
    // If the theme colour does not parse, every item's foreground is cleared and no item is
    // marked.
    const bool parsed = StylePlaceholderColor("STYLE_SELECTCOLOR", selection);
    for (int i = 0; i < count(); ++i) {
        const bool marked = parsed && i == iIndex;
        setItemData(i, marked ? QVariant(selection) : QVariant(), Qt::ForegroundRole);
    }
}

void CComboBox::prepareList()
{
    // Qt builds the list's popup on first use; asking for it in the
    // constructor built one per box, which made windows with many boxes slow
    // to open. The list can only be clicked once it is shown.
    if (m_bListPrepared)
        return;
    m_bListPrepared = true;
    view()->viewport()->installEventFilter(this);
    view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view(), &QWidget::customContextMenuRequested, this, &CComboBox::OnContextMenu);
}

void CComboBox::showPopup()
{
    prepareList();
    m_bPopupOpen = true;
    // Announces the current item as highlighted when the list opens, so listeners start from it
    // before the user moves.
    if (currentIndex() >= 0 && currentIndex() < count())
        emit highlighted(currentIndex());
    QComboBox::showPopup();
}

void CComboBox::hidePopup()
{
    if (m_bPopupOpen)
        emit SigListClosed();
    m_bPopupOpen = false;
    QComboBox::hidePopup();
}

void CComboBox::showEvent(QShowEvent* event)
{
    // At each show the minimum width becomes the contents hint plus 10 pixels; an invalid,
    // negative hint is skipped.
    if (m_bAutoWidth) {
        const QSize hint = minimumSizeHint();
        if (hint.width() >= 0 && hint.height() >= 0)
            setMinimumWidth(hint.width() + 10);
    }
    QComboBox::showEvent(event);
}

void CComboBox::wheelEvent(QWheelEvent* event)
{
    // Without focus the event is ignored and goes on to the parent, so scrolling a panel does not
    // change a box that happens to be under the cursor.
    if (hasFocus()) {
        std::cout << "GUI::CComboBox::wheelEvent -> Proceed." << std::endl;
        QComboBox::wheelEvent(event);
        return;
    }
    std::cout << "GUI::CComboBox::wheelEvent -> Ignored." << std::endl;
    event->ignore();
}

bool CComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        std::cout << "GUI::CComboBox::eventFilter() -> MouseButtonRelease." << std::endl;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            std::cout << "GUI::CComboBox::eventFilter() -> RightButton." << std::endl;
            // Consuming the right-button release keeps the item under it from being chosen; the
            // menu request comes separately through OnContextMenu.
            return true;
        }
        if (mouse->button() == Qt::LeftButton)
            std::cout << "GUI::CComboBox::eventFilter() -> LeftButton." << std::endl;
    }
    return QComboBox::eventFilter(watched, event);
}

void CComboBox::OnContextMenu(const QPoint& rPos)
{
    // A point below the last item gives row -1 and is dropped.
    const int row = view()->indexAt(rPos).row();
    if (row < 0 || row >= count())
        return;
    std::cout << "GUI::CComboBox::OnContextMenu() -> Index: " << row << std::endl;
    emit SigContextMenu(row, view()->mapToGlobal(rPos));
}

bool CComboBox::swallowsKey(const QKeyEvent* event) const
{
    // With m_bArrowKeys cleared, presses and releases of Up and Down are swallowed, so they
    // neither change the item nor reach the parent.
    if (m_bArrowKeys || (event->key() != Qt::Key_Down && event->key() != Qt::Key_Up))
        return false;
    std::cout << "GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or Qt::Key_Up not passed to parent." << std::endl;
    return true;
}

void CComboBox::keyPressEvent(QKeyEvent* event)
{
    if (!swallowsKey(event))
        QComboBox::keyPressEvent(event);
}

void CComboBox::keyReleaseEvent(QKeyEvent* event)
{
    if (!swallowsKey(event))
        QComboBox::keyReleaseEvent(event);
}
} // namespace GUI
