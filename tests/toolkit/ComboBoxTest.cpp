/*
 * Tests the combo box's input handling and item styling. A wheel event should scroll a surrounding
 * area unless the box has focus, and a right click in the open list should ask for a context menu
 * instead of choosing. Further tests cover the list-closed signal, the optional marking of the
 * current item, italic unselectable items, swallowed arrow keys and a checked SetCurrentIndex.
 * Most tests fill a box with numbered entries, show and activate it, and check signal spies and
 * captured log lines; heights are checked per screen width.
 */
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_StyleTheme.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/WidgetInput.h"

#include <QAbstractItemView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using GUI::CComboBox;

namespace {
class ComboBox : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
    EngineScreen m_screen;
};

// Adds count entries named by their index, 0 to count-1; with the default of four, valid indices
// are 0 to 3.
void Fill(CComboBox& box, int count = 4)
{
    for (int i = 0; i < count; ++i)
        box.addItem(QString("Eintrag %1").arg(i));
}

// A right click on a point of the open list's viewport.
void RightClick(QAbstractItemView* list, const QPoint& item)
{
    // Press, context menu request and release come in that order; the log checks in the
    // right-click test show the box reacting on the release.
    QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, item);
    // The window system asks for the context menu with the right button.
    QContextMenuEvent request(QContextMenuEvent::Mouse, item, list->viewport()->mapToGlobal(item));
    // The request carries both the viewport position and the matching global position, so the
    // signal's point can be compared with mapToGlobal.
    QApplication::sendEvent(list->viewport(), &request);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, Qt::NoModifier, item);
}

// Counts the keys that reach it.
class KeyCounter : public QWidget
{
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void keyReleaseEvent(QKeyEvent*) override { ++keys; }
};
} // namespace

TEST_F(ComboBox, WheelWithoutFocusScrollsThePanelWithFocusChangesTheItem)
{
    QScrollArea area;
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    auto* box = new CComboBox(panel);
    Fill(*box);
    box->setCurrentIndex(1);
    layout->addWidget(box);
    // The 1000-pixel spacing makes the panel far taller than the 100-pixel area, so the area can
    // scroll.
    layout->addSpacing(1000);
    area.setWidget(panel);
    area.resize(200, 100);
    ShowAndActivate(&area);
    // Focus goes to the area rather than the box, so the first wheel step is expected to reach the
    // scroll area.
    area.setFocus();
    ASSERT_FALSE(box->hasFocus());

    CoutCapture out;
    const QPoint inside(box->width() / 2, box->height() / 2);
    // One downward wheel step: without focus, the box is expected to keep index 1 and the area to
    // scroll.
    SendWheel(box, inside, -1);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
    EXPECT_NE(out.Text().find("GUI::CComboBox::wheelEvent -> Ignored.\n"), std::string::npos);

    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    // With focus, the same step is expected to move to index 2 and leave the scroll position
    // alone.
    const int scrolled = area.verticalScrollBar()->value();
    SendWheel(box, inside, -1);
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(area.verticalScrollBar()->value(), scrolled);
    EXPECT_NE(out.Text().find("GUI::CComboBox::wheelEvent -> Proceed.\n"), std::string::npos);
}

TEST_F(ComboBox, RightReleaseInTheOpenListAsksForAContextMenu)
{
    CComboBox box;
    Fill(box);
    box.setCurrentIndex(0);
    ShowAndActivate(&box);
    QSignalSpy menu(&box, &CComboBox::SigContextMenu);
    QSignalSpy closed(&box, &CComboBox::SigListClosed);
    box.showPopup();
    QAbstractItemView* list = box.view();
    ASSERT_TRUE(list->isVisible());
    // This is the centre of row 2 in the list viewport's coordinates.
    const QPoint item = list->visualRect(list->model()->index(2, 0)).center();

    CoutCapture out;
    RightClick(list, item);

    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu[0][0].toInt(), 2);
    // The signal carries the row and the global position of the click.
    EXPECT_EQ(menu[0][1].toPoint(), list->mapToGlobal(item));
    // The right click neither changes the current item nor closes the list.
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_NE(out.Text().find("GUI::CComboBox::eventFilter() -> MouseButtonRelease.\n"
                              "GUI::CComboBox::eventFilter() -> RightButton.\n"),
              std::string::npos);
    EXPECT_NE(out.Text().find("GUI::CComboBox::OnContextMenu() -> Index: 2\n"), std::string::npos);

    // A left release chooses the item and closes the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_NE(out.Text().find("GUI::CComboBox::eventFilter() -> LeftButton.\n"), std::string::npos);
}

// The list is built when it first opens (boxes are many, lists opened few),
// and its right click is hooked up then: also when a caller had the view built
// before, and only once however often the list opens.
TEST_F(ComboBox, RightReleaseAsksOnceWhenTheListWasBuiltEarlyOrOpenedBefore)
{
    struct SCase
    {
        bool viewAskedFirst;
        int opens;
    };
    // viewAskedFirst builds the view by calling view() before the first open. opens counts every
    // showPopup, including the last, and every case expects exactly one context-menu signal, so
    // the hook must not be added twice.
    for (const SCase c : {SCase{false, 1}, SCase{false, 3}, SCase{true, 1}, SCase{true, 2}}) {
        SCOPED_TRACE(testing::Message() << "view asked first " << c.viewAskedFirst << ", opens " << c.opens);
        CComboBox box;
        Fill(box);
        box.setCurrentIndex(0);
        if (c.viewAskedFirst)
            ASSERT_NE(box.view(), nullptr);
        else
            EXPECT_EQ(box.findChild<QAbstractItemView*>(), nullptr);
        ShowAndActivate(&box);
        QSignalSpy menu(&box, &CComboBox::SigContextMenu);
        // Runs opens - 1 open-close cycles before the final open that takes the right click.
        for (int i = 1; i < c.opens; ++i) {
            box.showPopup();
            box.hidePopup();
        }
        box.showPopup();
        QAbstractItemView* list = box.view();
        ASSERT_TRUE(list->isVisible());
        const QPoint item = list->visualRect(list->model()->index(1, 0)).center();
        RightClick(list, item);
        ASSERT_EQ(menu.count(), 1);
        EXPECT_EQ(menu[0][0].toInt(), 1);
        EXPECT_EQ(box.currentIndex(), 0);
        EXPECT_TRUE(list->isVisible());
        // Closes the list before the box goes out of scope at the end of each pass.
        box.hidePopup();
    }
}

TEST_F(ComboBox, MarkSelectionColoursOnlyTheCurrentItem)
{
    // The second constructor argument turns on colouring of the current item.
    CComboBox box(nullptr, true);
    Fill(box);
    box.setCurrentIndex(1);
    // The select colour is the theme placeholder STYLE_SELECTCOLOR, read as a hexadecimal RGB
    // number.
    const QColor select(QRgb(GUI::StyleTheme().applyStylePlaceholders("STYLE_SELECTCOLOR", GUI::eSTYLE_ALLGROUPS)
                                 .toUInt(nullptr, 16)));
    const auto colours = [&] {
        QList<QVariant> roles;
        for (int i = 0; i < box.count(); ++i)
            roles << box.itemData(i, Qt::ForegroundRole);
        return roles;
    };
    // Only the current row carries a foreground role; every other row holds an invalid QVariant.
    EXPECT_EQ(colours(), (QList<QVariant>{QVariant(), QVariant(select), QVariant(), QVariant()}));
    // Changing the current item moves the colour: row 1 loses it and row 3 gets it.
    box.setCurrentIndex(3);
    EXPECT_EQ(colours(), (QList<QVariant>{QVariant(), QVariant(), QVariant(), QVariant(select)}));
    // Without the flag nothing is coloured.
    CComboBox plain;
    Fill(plain);
    plain.setCurrentIndex(2);
    EXPECT_FALSE(plain.itemData(2, Qt::ForegroundRole).isValid());
}

TEST_F(ComboBox, UnselectableItemsAreItalic)
{
    CComboBox box;
    Fill(box);
    box.SetItemSelectable(1, false);
    // SetItemSelectable works on the QStandardItemModel that QComboBox uses by default, so the
    // cast is expected to succeed.
    auto* model = qobject_cast<QStandardItemModel*>(box.model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(1)->isSelectable());
    EXPECT_TRUE(box.itemData(1, Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(box.itemData(0, Qt::FontRole).isValid());
    box.SetItemSelectable(1, true);
    EXPECT_FALSE(box.itemData(1, Qt::FontRole).isValid());
    box.SetItemSelectable(9, false); // out of range: nothing
    box.SetItemSelectable(-1, false);

    // With a QStringListModel set instead, SetItemSelectable is expected to change nothing: no
    // font is set and the flags keep ItemIsSelectable.
    CComboBox other;
    QStringListModel list({"a", "b"});
    other.setModel(&list);
    other.SetItemSelectable(1, false);
    EXPECT_FALSE(other.itemData(1, Qt::FontRole).isValid());
    EXPECT_TRUE(list.flags(list.index(1)).testFlag(Qt::ItemIsSelectable));
}

TEST_F(ComboBox, ClearedArrowFlagSwallowsUpAndDown)
{
    KeyCounter parent;
    auto* box = new CComboBox(&parent);
    Fill(*box);
    box->setCurrentIndex(1);
    ShowAndActivate(&parent);
    box->setFocus();
    // With m_bArrowKeys false, Up and Down are expected to do nothing and not to reach the parent,
    // so KeyCounter must stay at 0.
    box->m_bArrowKeys = false;
    CoutCapture out;
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(parent.keys, 0);
    EXPECT_NE(out.Text().find("GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or Qt::Key_Up not passed to parent.\n"),
              std::string::npos);
    // Switched back on, Down moves from index 1 to 2.
    box->m_bArrowKeys = true;
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentIndex(), 2);
}

TEST_F(ComboBox, SetCurrentIndexChecksTheIndexAndKeepsTheBlockingState)
{
    CComboBox box;
    Fill(box, 3);
    box.setCurrentIndex(1);
    QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
    // Index 3 lies past the last of three entries and -1 lies below the first, so both are
    // expected to leave index 1.
    box.SetCurrentIndex(3, false);
    box.SetCurrentIndex(-1, false);
    EXPECT_EQ(box.currentIndex(), 1);
    // true suppresses the signal for this change only, and the unblocked state is restored
    // afterwards.
    box.SetCurrentIndex(0, true);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(box.signalsBlocked());
    box.SetCurrentIndex(2, false);
    EXPECT_EQ(changed.count(), 1);
    // The second argument sets the blocking for the change itself. false lets currentIndexChanged
    // through even though the caller had blocked signals, so the count rises to 2, and the
    // caller's blocked state is kept afterwards.
    box.blockSignals(true);
    box.SetCurrentIndex(1, false);
    EXPECT_TRUE(box.signalsBlocked());
    box.blockSignals(false);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ComboBox, ListClosedOncePerOpenedList)
{
    CComboBox box;
    Fill(box);
    box.setCurrentIndex(2);
    ShowAndActivate(&box);
    QSignalSpy closed(&box, &CComboBox::SigListClosed);
    QSignalSpy highlighted(&box, &QComboBox::highlighted);
    box.showPopup();
    // Opening the list highlights the current row, 2, at least once.
    ASSERT_GE(highlighted.count(), 1);
    EXPECT_EQ(highlighted[0][0].toInt(), 2);
    box.hidePopup();
    // A second hidePopup on a closed list is expected not to emit again.
    box.hidePopup();
    EXPECT_EQ(closed.count(), 1);
    box.showPopup();
    // Escape in the list also closes it and counts as one more close.
    QTest::keyClick(box.view(), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 2);
}

TEST_F(ComboBox, HeightAndAutoWidth)
{
    const struct
    {
        int width;
        int height;
    } cases[] = {{1920, 24}, {2560, 27}, {3840, 32}};
    for (const auto& c : cases) {
        m_screen.Set(c.width);
        CComboBox box;
        EXPECT_EQ(box.height(), c.height) << c.width;
        // m_iTag starts at INT_MIN.
        EXPECT_EQ(box.m_iTag, INT_MIN);
    }
    m_screen.Set(1920);
    CComboBox wide;
    wide.addItem("Ein ziemlich langer Eintrag der Liste");
    // With m_bAutoWidth set, showing the box is expected to set its minimum width to the size hint
    // plus 10 pixels.
    wide.m_bAutoWidth = true;
    wide.show();
    EXPECT_EQ(wide.minimumWidth(), wide.minimumSizeHint().width() + 10);
}
