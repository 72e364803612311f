// The mask controls' selection side driven by real keys, clicks and right
// clicks: type and subtype selection, the context menu with its moves and
// rename, the order operations, the enabled states and the scroll position.
#include "selectivepainter/CSePa_MaskContainer.h"
#include "selectivepainter/CSePa_MaskControls.h"
#include "selectivepainter/CSelectivePainter.h"

#include "toolkit/GUI_OpacitySlider.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/WidgetInput.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {
// Fixture that opens a fresh shown selective-painter dialog for each test and drives its mask
// controls through real key, mouse and context-menu events while capturing the log.
class MaskControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        // The dialog is built with a 40×30 image size and no parent, so the unique_ptr alone owns
        // and closes it.
        m_dialog = std::make_unique<CSelectivePainter>(nullptr, QSize(40, 30));
        m_dialog->resize(420, 500);
        m_dialog->show();
        // Waiting for exposure means later clicks, popups and scroll ranges act on laid-out,
        // visible widgets.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    }
    CSePa_MaskControls* Controls() const { return m_dialog->MaskControls(); }
    CSePa_MaskContainer* Masks() const { return m_dialog->MaskContainer(); }
    // Chooses a type with the keyboard on the type selector.
    void ChooseType(int type)
    {
        GUI::CComboBox* box = Controls()->TypeBox();
        // Steps one row per key press until the current index equals the requested type, so it
        // relies on the type box's row index being the type number; each step that changes the
        // type also selects row 0 of its list.
        while (box->currentIndex() < type)
            Key(box, Qt::Key_Down);
        while (box->currentIndex() > type)
            Key(box, Qt::Key_Up);
    }
    void Key(QWidget* w, Qt::Key key)
    {
        // Moving the fake clock 500 ms before each key makes the widget treat it as a separate
        // press, not part of a quick key sequence.
        m_clock.Advance(500);
        QTest::keyClick(w, key);
    }
    // Right-clicks row r of the open subtype list; inside the menu runs `inMenu`.
    void RightClickRow(int row, const std::function<void(QMenu*)>& inMenu)
    {
        GUI::CComboBox* box = Controls()->SubTypeBox();
        // The subtype list only has a laid-out view while its popup is open, and the row rectangle
        // below is taken from that view.
        box->showPopup();
        QAbstractItemView* view = box->view();
        const QPoint pos = view->visualRect(view->model()->index(row, 0)).center();
        bool ran = false;
        // The single-shot timer is queued before the event is sent, so if the menu runs its own
        // event loop the timer fires inside it while the menu is shown; captures by reference stay
        // valid because the timer has run by the time this function returns.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ran = menu != nullptr;
            inMenu(menu);
            // Closing a still-open menu ends its event loop so sendEvent returns; an entry chosen
            // by Choose has already closed it.
            if (menu && menu->isVisible())
                menu->close();
        });
        // The menu key over the row: the list asks for its context menu.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, pos, view->mapToGlobal(pos));
        QApplication::sendEvent(view, &event);
        // Without a menu the timer is still pending: run it here, on this frame.
        QApplication::processEvents();
        // Records whether any popup menu appeared, which lets tests check the types for which the
        // list offers no menu; in that case inMenu received a null pointer.
        m_menuOpened = ran;
        box->hidePopup();
    }
    // Moves to the menu entry and presses Return, as the keyboard does.
    static void Choose(QMenu* menu, int entry)
    {
        ASSERT_NE(menu, nullptr);
        // Making the entry active first lets Return trigger that exact action, the way keyboard
        // navigation would.
        menu->setActiveAction(menu->actions()[entry]);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    void ClickActivate()
    {
        QCheckBox* box = Controls()->ActivateBox();
        // The activate box can sit below the visible part of the scroll area, and a click off
        // screen would miss it.
        Controls()->ensureWidgetVisible(box);
        // The click lands 8 px from the left edge, on the check indicator rather than on the label
        // text.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    std::vector<QString> Rows() const
    {
        std::vector<QString> rows;
        for (int r = 0; r < Controls()->SubTypeBox()->count(); ++r)
            rows.push_back(Controls()->SubTypeBox()->itemText(r));
        return rows;
    }

    // Members are built in declaration order and destroyed in reverse, so the dialog goes first
    // while the temporary home, fake clock and log capture it may use still exist.
    TempHome m_home;
    FakeClock m_clock;
    CoutCapture m_log;
    std::unique_ptr<CSelectivePainter> m_dialog;
    bool m_menuOpened = false;
};

TEST_F(MaskControlsTest, ChoosingTheSameTypeAgainDoesNothingUnlessForced)
{
    QSignalSpy updates(Controls(), &CSePa_MaskControls::SigUpdate);
    QSignalSpy selected(Controls(), &CSePa_MaskControls::SigSelected);
    // Type 0 is already current after construction, so without the force flag neither signal
    // fires.
    Controls()->OnTypeSelected(0);
    EXPECT_TRUE(updates.isEmpty());
    EXPECT_TRUE(selected.isEmpty());
    m_log.Clear();
    Controls()->OnTypeSelected(0, true);
    ASSERT_EQ(updates.size(), 1);
    // A forced reselection emits exactly one update, carrying the flag value 16.
    EXPECT_EQ(updates[0][0].value<quint32>(), 16u);
    EXPECT_EQ(selected.size(), 1) << "the list is refilled and row 0 chosen";
    EXPECT_NE(m_log.Text().find("CSePa_MaskControls::OnTypeSelected() -> 0 - Forced: Yes"), std::string::npos);
    // Type 6 lies past the six types 0–5, so even a forced choice emits nothing.
    Controls()->OnTypeSelected(6, true);
    EXPECT_EQ(updates.size(), 1) << "no such type";
}

TEST_F(MaskControlsTest, EveryMaskCanBeChosenFromItsTypesList)
{
    QSignalSpy selected(Controls(), &CSePa_MaskControls::SigSelected);
    QSignalSpy stops(Controls(), &CSePa_MaskControls::SigStopPainting);
    std::set<int> ids;
    // Starting on type 1 makes the first loop pass really change the type to 0; choosing the
    // current type again would emit no selection.
    ChooseType(1);
    for (int type = 0; type < 6; ++type) {
        selected.clear();
        ChooseType(type); // selects row 0
        ASSERT_EQ(Controls()->CurrentType(), type);
        GUI::CComboBox* box = Controls()->SubTypeBox();
        // Each type's list holds as many rows as the container reports masks for that type.
        ASSERT_EQ(box->count(), CSePa_MaskContainer::sMaskCount(type));
        for (int r = 0; r < box->count(); ++r) {
            if (r > 0) {
                selected.clear();
                // Moving down one row selects the next subtype; the first row was already selected
                // by the type change.
                Key(box, Qt::Key_Down);
            }
            ASSERT_FALSE(selected.isEmpty()) << "type " << type << " row " << r;
            const auto d = selected.last()[0].value<CSePa_MaskDescription>();
            EXPECT_EQ(d.Type(), type);
            EXPECT_EQ(d.SubTypeIndex(), r);
            EXPECT_EQ(Masks()->GetSelection(), d) << "the container follows";
            ids.insert(d.SubTypeId());
        }
    }
    // Across all six types the subtype ids are 56 distinct values covering 0 to 55 with no gaps at
    // either end.
    EXPECT_EQ(ids.size(), 56u);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 55);
    EXPECT_FALSE(stops.isEmpty());
}

TEST_F(MaskControlsTest, ARowReportsTheMaskThenStopsPainting)
{
    ChooseType(2);
    std::vector<std::string> order;
    QObject::connect(Controls(), &CSePa_MaskControls::SigSelected, Controls(), [&](CSePa_MaskDescription d) {
        order.push_back("selected " + std::to_string(d.Type()) + "/" + std::to_string(d.SubTypeId()));
    });
    QObject::connect(Controls(), &CSePa_MaskControls::SigStopPainting, Controls(), [&] { order.push_back("stop"); });
    Key(Controls()->SubTypeBox(), Qt::Key_Down);
    Key(Controls()->SubTypeBox(), Qt::Key_Down);
    // Each row change emits the selection first and then the stop signal. Type 2's rows 1 and 2
    // map to ids 24 and 25.
    EXPECT_EQ(order, (std::vector<std::string>{"selected 2/24", "stop", "selected 2/25", "stop"}));
    EXPECT_NE(m_log.Text().find("OCSePa_MaskControls::OnSubTypeSelected() -> Type: 2   Index: 2"), std::string::npos);
}

TEST_F(MaskControlsTest, TheContextMenuOpensForCompositesTexturesAndColourings)
{
    for (int type : {0, 1, 2, 3, 4, 5}) {
        ChooseType(type);
        RightClickRow(0, [](QMenu*) {});
        // Only types 1, 2 and 5 open a menu on a row; for the others the timer runs with a null
        // menu.
        EXPECT_EQ(m_menuOpened, type == 1 || type == 2 || type == 5) << "type " << type;
    }
    ChooseType(2);
    const int last = Controls()->SubTypeBox()->count() - 1;
    std::vector<bool> enabledFirst, enabledLast;
    RightClickRow(0, [&](QMenu* menu) {
        for (QAction* a : menu->actions())
            enabledFirst.push_back(a->isEnabled());
    });
    RightClickRow(last, [&](QMenu* menu) {
        for (QAction* a : menu->actions())
            enabledLast.push_back(a->isEnabled());
    });
    // On the first row the first two entries are off, and on the last row entries 2 and 3 are off,
    // because the row cannot move further that way. Entry 4, rename, is on in both cases.
    EXPECT_EQ(enabledFirst, (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(enabledLast, (std::vector<bool>{true, true, false, false, true}));
}

TEST_F(MaskControlsTest, MovingFromTheMenuReordersTheList)
{
    ChooseType(5);
    const std::vector<QString> before = Rows();
    // Entry 0 moves row 2 to the top: rows A,B,C,D become C,A,B,D, and the display order then
    // starts with subtype index 2.
    RightClickRow(2, [](QMenu* menu) { Choose(menu, 0); }); // to the top
    std::vector<QString> expected = before;
    expected.erase(expected.begin() + 2);
    expected.insert(expected.begin(), before[2]);
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(Controls()->DisplayOrder(5)[0], 2);
    // Entry 2 swaps the new first row with the one below it.
    RightClickRow(0, [](QMenu* menu) { Choose(menu, 2); }); // one down
    std::swap(expected[0], expected[1]);
    EXPECT_EQ(Rows(), expected);
}

TEST_F(MaskControlsTest, OrderOperations)
{
    struct Case
    {
        const char* what;
        std::function<bool(CSePa_MaskControls*)> op;
        std::vector<int32_t> front; // the first entries afterwards
    };
    // Type 4 starts as 0, 1, 2, 3, ... 7.
    const Case cases[] = {
        {"2 to 0", [](auto* c) { return c->SetSubTypeItemPos(4, 2, 0); }, {2, 0, 1, 3}},
        {"2 to the end", [](auto* c) { return c->SetSubTypeItemPos(4, 2, 7); }, {0, 1, 3, 4, 5, 6, 7, 2}},
        {"same place", [](auto* c) { return c->SetSubTypeItemPos(4, 2, 2); }, {0, 1, 2, 3}},
        {"beyond", [](auto* c) { return c->SetSubTypeItemPos(4, 2, 8); }, {0, 1, 2, 3}},
        {"last down", [](auto* c) { return c->ShiftSubTypeItem(4, 7, +1); }, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"first up", [](auto* c) { return c->ShiftSubTypeItem(4, 0, -1); }, {0, 1, 2, 3}},
        {"no direction", [](auto* c) { return c->ShiftSubTypeItem(4, 3, 0); }, {0, 1, 2, 3}},
        {"1 down", [](auto* c) { return c->ShiftSubTypeItem(4, 1, +1); }, {0, 2, 1, 3}},
        {"1 up", [](auto* c) { return c->ShiftSubTypeItem(4, 1, -1); }, {1, 0, 2, 3}},
    };
    for (const Case& c : cases) {
        // Each case gets its own dialog so it starts from type 4's default order 0…7 and earlier
        // cases cannot affect it.
        auto dialog = std::make_unique<CSelectivePainter>(nullptr, QSize(8, 8));
        c.op(dialog->MaskControls());
        const std::vector<int32_t>& order = dialog->MaskControls()->DisplayOrder(4);
        // Only the leading entries listed in the case are compared, so short expectations ignore
        // the untouched tail.
        EXPECT_EQ(std::vector<int32_t>(order.begin(), order.begin() + std::ptrdiff_t(c.front.size())), c.front)
            << c.what;
    }
    // Type 4 has eight rows, so index 8 is out of range, and type 7 does not exist; both map to
    // -1.
    EXPECT_EQ(Controls()->MapToSubTypeIdx(4, 8), -1);
    EXPECT_EQ(Controls()->MapToSubTypeIdx(7, 0), -1);
    // An unknown type yields this fixed placeholder name instead of failing.
    EXPECT_EQ(Controls()->SubTypeName(9, 0), "___UNKNOWN___");
}

TEST_F(MaskControlsTest, RenamingAsksAndAnEmptyAnswerKeepsTheName)
{
    DialogRecorder dialogs;
    ChooseType(1);
    const QString old = Rows()[1];
    // The first queued answer is accepted but carries an empty text, which must leave the row name
    // unchanged.
    GUI::SDialogAnswer empty(true, {}, {}, QString());
    dialogs.answers.push_back(empty);
    RightClickRow(1, [](QMenu* menu) { Choose(menu, 4); });
    ASSERT_EQ(dialogs.requests.size(), 1u);
    // The recorder captures the request, so its title and the proposed text, the current row name,
    // can be checked.
    EXPECT_EQ(dialogs.requests[0].title, "Maske umbenennen");
    EXPECT_EQ(dialogs.requests[0].proposedText, old);
    EXPECT_EQ(Rows()[1], old);
    dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, "Himmel"));
    RightClickRow(1, [](QMenu* menu) { Choose(menu, 4); });
    EXPECT_EQ(Rows()[1], "Himmel");
}

TEST_F(MaskControlsTest, ACompositeWithoutImageKeepsItsSlidersDisabled)
{
    ChooseType(1);
    // Activating a composite mask switches the type stack to its page.
    ClickActivate();
    ASSERT_TRUE(Masks()->IsSelectedMaskActive());
    EXPECT_EQ(Controls()->TypeStack()->currentIndex(), 2) << "the composite page";
    GUI::CSlider* zoom = Controls()->ParamSlider(SSePa_MaskParam::eCOM_ZOOM);
    // With no image path, zoom and flipping stay disabled while the thumbnail stays clickable so
    // an image can be chosen.
    EXPECT_FALSE(zoom->Bar()->isEnabled());
    EXPECT_FALSE(Controls()->FlipButton(false)->isEnabled());
    EXPECT_TRUE(Controls()->ImageThumbnail()->isEnabled());
    Masks()->GetParam(Masks()->GetSelection()).m_sImagePath = "/some/picture.png";
    // The path is written straight into the container, so Update is called by hand to recompute
    // the enabled states.
    Controls()->Update(0);
    EXPECT_TRUE(zoom->Bar()->isEnabled());
    EXPECT_TRUE(Controls()->FlipButton(false)->isEnabled());
    ClickActivate();
    // A second click deactivates the mask, and the stack falls back to page 0.
    EXPECT_EQ(Controls()->TypeStack()->currentIndex(), 0) << "inactive: the empty page";
}

TEST_F(MaskControlsTest, TheScrollPositionComesBackAfterDisablingUnlessTheRangeChanged)
{
    // Shrinking the dialog to 200 px high gives the controls a scroll range larger than 150, so
    // 120 is a real position.
    m_dialog->resize(420, 200);
    QApplication::processEvents();
    QScrollBar* bar = Controls()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 150);
    bar->setValue(120);
    // Disabling stores the current scroll position, and re-enabling restores it even though the
    // bar was moved to 0 in between.
    Controls()->setEnabled(false);
    bar->setValue(0);
    Controls()->setEnabled(true);
    EXPECT_EQ(bar->value(), 120);
    EXPECT_NE(m_log.Text().find("CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored."),
              std::string::npos);
    Controls()->setEnabled(false);
    bar->setValue(0);
    // Once the range grows by 10 the stored position no longer applies, so enabling leaves the bar
    // at 0.
    bar->setRange(0, bar->maximum() + 10);
    Controls()->setEnabled(true);
    EXPECT_EQ(bar->value(), 0);
}
} // namespace
